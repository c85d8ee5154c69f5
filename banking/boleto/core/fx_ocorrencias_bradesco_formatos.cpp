// The return occurrence tables by format of the layouts on Bradesco's form.
#include "banking/boleto/core/fx_ocorrencias_bradesco_formatos.h"

#include <array>
#include <span>

#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

namespace {

// The occurrences that CNAB 240 has beyond the shared kOcorrencias, each row joining code, kind
// and text so that one search finds all three. No code here repeats one of kOcorrencias, and a new
// row has to keep to that, or it would hide the shared row. The kind of code 46 does repeat, being
// that of the shared code 20 too; Grupos settles which one wins.
constexpr OcorrenciaBradesco kOcorrencias240[] = {
    {4, toRetornoTransferenciaCarteiraEntrada, "04-Transferência de Carteira/Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, "05-Transferência de Carteira/Baixa"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto,
     "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto,
     "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {15, toRetornoBaixadoFrancoPagamento, "15-Franco de Pagamento"},
    {24, toRetornoRetiradoDeCartorio, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {26, toRetornoComandoRecusado, "26-Instrução Rejeitada"},
    {27, toRetornoRecebimentoInstrucaoAlterarDados,
     "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {33, toRetornoAcertoDadosRateioCredito,
     "33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, toRetornoCancelamentoDadosRateio,
     "34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {36, toRetornoConfirmacaoEmailSMS, "36-Confirmação de Envio de E-mail/SMS"},
    {37, toRetornoEmailSMSRejeitado, "37-Envio de E-mail/SMS Rejeitado"},
    {38, toRetornoAlterarPrazoLimiteRecebimento,
     "38-Confirmação de Alteração do Prazo Limite de Recebimento"},
    {39, toRetornoDispensarPrazoLimiteRecebimento,
     "39-Confirmação de Dispensa de Prazo Limite de Recebimento"},
    {40, toRetornoAlteracaoSeuNumero,
     "40-Confirmação da Alteração do Número do Título Dado pelo Beneficiario"},
    {41, toRetornoAcertoControleParticipante,
     "41-Confirmação da Alteração do Número Controle do Participante"},
    {42, toRetornoRecebimentoInstrucaoAlterarNomeSacado,
     "42-Confirmação da Alteração dos Dados do Pagador"},
    {43, toRetornoAlterarSacadorAvalista,
     "43-Confirmação da Alteração dos Dados do Sacador/Avalista"},
    {44, toRetornoChequeDevolvido, "44-Título Pago com Cheque Devolvido"},
    {45, toRetornoChequeCompensado, "45-Título Pago com Cheque Compensado"},
    {46, toRetornoRecebimentoInstrucaoSustarProtesto,
     "46-Instrução para Cancelar Protesto Confirmada"},
    {47, toRetornoProtestoImediatoFalencia,
     "47-Instrução para Protesto para Fins Falimentares Confirmada"},
    {48, toRemessaTransferenciaCarteira,
     "48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
    {49, toRetornoTipoCobrancaAlterado, "49-Alteração de Contrato de Cobrança"},
    {50, toRetornoChequePendenteCompensacao, "50-Título Pago com Cheque Pendente de Liquidação"},
    {51, toRetornoTituloDDAReconhecidoPagador, "51-Título DDA Reconhecido pelo Pagador"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA não Reconhecido pelo Pagador"},
    {53, toRetornoTituloDDARecusadoCIP, "53-Título DDA recusado pela CIP"},
    {54, toRetornoBaixaTituloNegativadoSemProtesto,
     "54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto"},
};

// The CNAB 400 counterpart of kOcorrencias240. The same kind can have another number in each
// format: toRetornoComandoRecusado is 32 here and 26 there,
// toRetornoRecebimentoInstrucaoAlterarDados 33 here and 27 there. These codes do not overlap with
// those of kOcorrencias either.
constexpr OcorrenciaBradesco kOcorrencias400[] = {
    {10, toRetornoBaixadoInstAgencia, "10-Baixado Conforme Instruções da Agência"},
    {15, toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {16, toRetornoTituloPagoEmCheque, "16-Titulo Pago em Cheque - Vinculado"},
    {18, toRetornoAcertoDepositaria, "18-Acerto de Depositária"},
    {21, toRetornoAcertoControleParticipante, "21-Acerto do Controle do Participante"},
    {22, toRetornoTituloPagamentoCancelado, "22-Titulo com Pagamento Cancelado"},
    {24, toRetornoEntradaRejeitaCEPIrregular, "24-Entrada Rejeitada por CEP Irregular"},
    {25, toRetornoProtestoImediatoFalencia,
     "25-Confirmação Recebimento Instrução de Protesto Falimentar"},
    {27, toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {32, toRetornoComandoRecusado, "32-Instrução Rejeitada"},
    {33, toRetornoRecebimentoInstrucaoAlterarDados, "33-Confirmação Pedido Alteração Outros Dados"},
    {34, toRetornoRetiradoDeCartorio, "34-Retirado de Cartório e Manutenção Carteira"},
    {40, toRetornoEstornoPagamento, "40-Estorno de Pagamento"},
    {55, toRetornoTituloSustadoJudicialmente, "55-Sustado Judicial"},
    {68, toRetornoAcertoDadosRateioCredito, "68-Acerto dos Dados do Rateio de Crédito"},
    {69, toRetornoCancelamentoDadosRateio, "69-Cancelamento dos Dados do Rateio"},
    {74, toRetornoConfirmacaoPedidoExclNegativacao,
     "74-Confirmação Pedido de Exclusão de Negatativação"},
};

// Searched for both formats, so an edit here reaches CNAB 240 and CNAB 400 at once; a code whose
// meaning differs between them belongs in the two tables above instead. Code 66, which
// kRetornoComum takes as a settlement, has no row here.
constexpr OcorrenciaBradesco kOcorrencias[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, "06-Liquidação Normal"},
    {9, toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {11, toRetornoTituloEmSer, "11-Em Ser - Arquivo de Títulos Pendentes"},
    {12, toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro,
     "17-Liquidação após baixa ou Título não registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar,
     "19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {23, toRetornoEncaminhadoACartorio, "23-Entrada do Título em Cartório"},
    {28, toRetornoDebitoTarifas, "28-Débito de tarifas/custas"},
    {29, toRetornoOcorrenciasDoSacado, "29-Ocorrências do Pagador"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {35, toRetornoDesagendamentoDebitoAutomatico, "35-Desagendamento do débito automático"},
    {73, toRetornoConfirmacaoRecebPedidoNegativacao,
     "73-Confirmação Recebimento Pedido de Negativação"},
};

// The format's own group, then the shared one.
std::array<std::span<const OcorrenciaBradesco>, 2> Grupos(TFxLayoutRemessa formato) {
    // Only c240 is tested for, so another value of the format gets the CNAB 400 group. The order
    // inside the pair is what a search by kind depends on: with c240,
    // toRetornoRecebimentoInstrucaoSustarProtesto is met first as 46 in the format's own group,
    // and the shared 20 is not reached; with the CNAB 400 group it is 20.
    if (formato == c240) {
        return {std::span<const OcorrenciaBradesco>(kOcorrencias240), kOcorrencias};
    }
    return {std::span<const OcorrenciaBradesco>(kOcorrencias400), kOcorrencias};
}

}  // namespace

// Gives the row of a code in the format, or null if neither group lists it: code 15 is
// toRetornoBaixadoFrancoPagamento with c240 and toRetornoLiquidadoEmCartorio in CNAB 400. The row
// belongs to the static tables, so the pointer stays valid for the whole program and must not be
// deleted.
const OcorrenciaBradesco* OcorrenciaBradescoPorCodigo(TFxLayoutRemessa formato, int codigo) {
    for (std::span<const OcorrenciaBradesco> grupo : Grupos(formato)) {
        // Taken by reference, since the address of the row is returned; a copy made for the loop
        // would be gone by the time the caller looked at it.
        for (const OcorrenciaBradesco& o : grupo) {
            if (o.codigo == codigo) {
                return &o;
            }
        }
    }
    return nullptr;
}

// The same search by kind, where the first match counts, own group before shared. A code turned
// into a kind and back need not come out the same: with c240, code 20 gives a kind whose row is
// that of code 46.
const OcorrenciaBradesco* OcorrenciaBradescoPorTipo(TFxLayoutRemessa formato,
                                                    TFxTipoOcorrencia tipo) {
    for (std::span<const OcorrenciaBradesco> grupo : Grupos(formato)) {
        for (const OcorrenciaBradesco& o : grupo) {
            if (o.tipo == tipo) {
                return &o;
            }
        }
    }
    return nullptr;
}

TFxTipoOcorrencia TipoOcorrenciaBradesco(TFxLayoutRemessa formato, int codigo) {
    const OcorrenciaBradesco* o = OcorrenciaBradescoPorCodigo(formato, codigo);
    // A code without a row becomes toRetornoOutrasOcorrencias, so the caller gets a kind for
    // whatever number the file holds, but the number itself is not kept.
    return o != nullptr ? o->tipo : toRetornoOutrasOcorrencias;
}

QString CodigoOcorrenciaBradesco(TFxLayoutRemessa formato, TFxTipoOcorrencia tipo) {
    const OcorrenciaBradesco* o = OcorrenciaBradescoPorTipo(formato, tipo);
    // A kind without a row is written as "02", the code of a confirmed entry.
    // toRetornoOutrasOcorrencias has no row, so it takes this path, and reading its "02" back
    // gives toRetornoRegistroConfirmado.
    return o != nullptr ? CodigoDoisDigitos(o->codigo) : QStringLiteral("02");
}

QString DescricaoOcorrenciaBradesco(TFxLayoutRemessa formato, TFxTipoOcorrencia tipo) {
    // Answered before the search, because none of the three tables has a row for this kind and the
    // search would end in an empty text.
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras Ocorrências");
    }
    const OcorrenciaBradesco* o = OcorrenciaBradescoPorTipo(formato, tipo);
    // Unlike the code above, the text has no default: a kind without a row gives a null QString,
    // so a caller can tell it from a known one. The literals hold accented letters as UTF-8, hence
    // fromUtf8; reading the bytes as Latin-1 would turn each such letter into two characters.
    return o != nullptr ? QString::fromUtf8(o->texto) : QString();
}

}  // namespace banking
