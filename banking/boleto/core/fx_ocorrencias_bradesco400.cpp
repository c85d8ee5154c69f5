// The occurrence and movement tables of the Bradesco-numbered correspondent layouts.
#include "banking/boleto/core/fx_ocorrencias_bradesco400.h"

namespace banking {

namespace {

using CodTipo = CodigoTipo<TFxTipoOcorrencia>;

// Codes 3 and 99 both stand for toRetornoRegistroRecusado, yet kDescricoes has a text for 3 only;
// 3 is listed ahead of 99, which matters to a search from kind to code that takes the first match.
// The rows are not in code order throughout, so nothing may search this table by halving.
const CodTipo kRetorno[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {99, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {9, toRetornoBaixadoViaArquivo},
    {10, toRetornoBaixadoInstAgencia},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoLiquidadoEmCartorio},
    {16, toRetornoTituloPagoEmCheque},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {18, toRetornoAcertoDepositaria},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, toRetornoAcertoControleParticipante},
    {22, toRetornoTituloPagamentoCancelado},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoEntradaRejeitaCEPIrregular},
    {27, toRetornoBaixaRejeitada},
    {28, toRetornoDebitoTarifas},
    {30, toRetornoAlteracaoOutrosDadosRejeitada},
    {32, toRetornoComandoRecusado},
    {33, toRetornoRecebimentoInstrucaoAlterarDados},
    {34, toRetornoRetiradoDeCartorio},
    {35, toRetornoDesagendamentoDebitoAutomatico},
    {29, toRetornoOcorrenciasDoSacado},
};

// Has a text for each code of kRetorno except 99, 27 texts for 28 rows. The two-digit code is part
// of the text itself, so a changed code has to be changed in both places of the row.
const CodigoTexto kDescricoes[] = {
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {6, "06-Liquidação normal"},
    {9, "09-Baixado Automaticamente via Arquivo"},
    {10, "10-Baixado conforme instruções da Agência"},
    {11, "11-Em Ser - Arquivo de Títulos pendentes"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Vencimento Alterado"},
    {15, "15-Liquidação em Cartório"},
    {16, "16-Titulo Pago em Cheque - Vinculado"},
    {17, "17-Liquidação após baixa ou Título não registrado"},
    {18, "18-Acerto de Depositária"},
    {19, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, "21-Acerto do Controle do Participante"},
    {22, "22-Titulo com Pagamento Cancelado"},
    {23, "23-Entrada do Título em Cartório"},
    {24, "24-Entrada rejeitada por CEP Irregular"},
    {27, "27-Baixa Rejeitada"},
    {28, "28-Débito de tarifas/custas"},
    {29, "29-Ocorrências do Sacado"},
    {30, "30-Alteração de Outros Dados Rejeitados"},
    {32, "32-Instrução Rejeitada"},
    {33, "33-Confirmação Pedido Alteração Outros Dados"},
    {34, "34-Retirado de Cartório e Manutenção Carteira"},
    {35, "35-Desagendamento do débito automático"},
};

// There is no row for code 1, a new title: the two lookups below supply it as their fallback.
const CodTipo kRemessa[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {18, toRemessaCancelarInstrucaoProtestoBaixa},
    {19, toRemessaCancelarInstrucaoProtesto},
    {31, toRemessaOutrasOcorrencias},
};

}  // namespace

std::span<const CodigoTipo<TFxTipoOcorrencia>> OcorrenciasRetornoBradesco400() {
    // The span refers to the array itself, which lives as long as the program, so callers may keep
    // it. The same holds for the two accessors that follow.
    return kRetorno;
}

std::span<const CodigoTexto> DescricoesOcorrenciaBradesco400() {
    return kDescricoes;
}

std::span<const CodigoTipo<TFxTipoOcorrencia>> MovimentosRemessaBradesco400() {
    return kRemessa;
}

TFxTipoOcorrencia TipoRemessaBradesco400(int codigo) {
    // Code 9 gives toRemessaProtestar; 1 and an unlisted code such as 7 both give
    // toRemessaRegistrar, so a caller cannot tell an unknown movement from a new title by the
    // result.
    return TipoDoCodigo<TFxTipoOcorrencia>({kRemessa}, codigo).value_or(toRemessaRegistrar);
}

QString CodigoRemessaBradesco400(TFxTipoOcorrencia tipo) {
    // toRemessaProtestar gives 9 and so "09"; toRemessaRegistrar has no row and takes the fallback
    // 1, written "01". Another kind without a row is written "01" too and reads back as a new
    // title.
    return CodigoDoisDigitos(CodigoDoTipo<TFxTipoOcorrencia>({kRemessa}, tipo).value_or(1));
}

QString DescricaoTipoRetorno(std::span<const CodigoTipo<TFxTipoOcorrencia>> tipos,
                             std::span<const CodigoTexto> textos, TFxTipoOcorrencia tipo) {
    // Has to come before the lookup: kRetorno, for one, has no row for this kind, so with that
    // table it would end in the empty text below.
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras Ocorrências");
    }
    // The missing code is kept as missing here, with no fallback number as in
    // CodigoRemessaBradesco400, because a default would fetch the text of an unrelated occurrence.
    // With the tables above, toRetornoLiquidado gives 6 and then "06-Liquidação normal".
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({tipos}, tipo);
    return codigo ? TextoDoCodigo({textos}, *codigo) : QString();
}

}  // namespace banking
