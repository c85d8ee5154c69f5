// Code tables of the MoneyPlus layout: return occurrences of each format and their texts, the
// remittance movements of each format, and the reasons (Bradesco's, with the bank's reason 76
// of a confirmed entry).
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_motivos_bradesco400.h"
#include "banking/boleto/core/fx_ocorrencias_bradesco400.h"
#include "banking/boleto/core/fx_ocorrencias_bradesco_familia.h"
#include "banking/boleto/core/fx_ocorrencias_compartilhadas.h"
#include "banking/boleto/core/fx_tabela_em_trechos.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/moneyplus/core/fx_banco_moneyplus.h"

namespace banking {

namespace {

using CodTipo = CodigoTipo<TFxTipoOcorrencia>;

// Rows are searched by code to get a kind and by kind to get a code, and in the second search the
// first row with that kind answers. Row 46 therefore stands out of numeric order, between 19 and
// 20, which also carries it along in the stretch from 2 to 35 that Ocorrencias240 cuts. Sorting
// the rows would drop 46 from that stretch and make toRetornoRecebimentoInstrucaoSustarProtesto
// answer 20, a code with no text in Descricoes240.
constexpr CodTipo kOcorrencias240Proprios[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {9, toRetornoBaixadoViaArquivo},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoBaixadoFrancoPagamento},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    // Codes 20 and 46 confirm the same instruction; the kind answers as 46 (listed first).
    {46, toRetornoRecebimentoInstrucaoSustarProtesto},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoRetiradoDeCartorio},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoComandoRecusado},
    {27, toRetornoRecebimentoInstrucaoAlterarDados},
    {28, toRetornoDebitoTarifas},
    {29, toRetornoOcorrenciasDoSacado},
    {30, toRetornoAlteracaoOutrosDadosRejeitada},
    {33, toRetornoAcertoDadosRateioCredito},
    {34, toRetornoCancelamentoDadosRateio},
    {35, toRetornoDesagendamentoDebitoAutomatico},
    {73, toRetornoConfirmacaoRecebPedidoNegativacao},
};

// Bradesco's CNAB 240 codes 36 to 45 and 47 to 54 (its table reads return code 48 as the
// remittance kind of the same instruction).
std::span<const CodTipo> Ocorrencias240() {
    const std::span<const CodTipo> bradesco = TiposRetornoBradesco240();
    // The stretches must not overlap: 46 already comes with the own rows, so Bradesco's stop at 45
    // and resume at 47. The joined table is static because the returned span only refers to its
    // rows; it is built on the first call and reused afterwards.
    static const auto linhas =
        JuntarTrechos<CodTipo>({Trecho(kOcorrencias240Proprios, 2, 35), Trecho(bradesco, 36, 45),
                                Trecho(bradesco, 47, 54), Trecho(kOcorrencias240Proprios, 73, 73)});
    return linhas;
}

// Only a code that some kind answers with needs a text. Code 20 has none, because its kind answers
// as 46, whose text comes from Bradesco's table. Code 40 is the reverse case: its text is here,
// while its kind can only come from Bradesco's stretch 36 to 45 in Ocorrencias240.
constexpr CodigoTexto kDescricoes240Proprios[] = {
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {4, "04-Transferência de Carteira/Entrada"},
    {5, "05-Transferência de Carteira/Baixa"},
    {6, "06-Liquidação Normal"},
    {7, "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, "09-Baixado Automaticamente via Arquivo"},
    {11, "11-Em Ser - Arquivo de Títulos Pendentes"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Vencimento Alterado"},
    {15, "15-Franco de Pagamento"},
    {17, "17-Liquidação após baixa ou Título não registrado"},
    {19, "19-Confirmação Recebimento Instrução de Protesto"},
    {23, "23-Entrada do Título em Cartório"},
    {24, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, "25-Protestado e Baixado"},
    {26, "26-Instrução Rejeitada"},
    {27, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, "28-Débito de tarifas/custas"},
    {29, "29-Ocorrências do Pagador"},
    {30, "30-Alteração de Outros Dados Rejeitados"},
    {33, "33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, "34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {35, "35-Desagendamento do débito automático"},
    {40, "40-Confirmação da Alteração do Número do Título Dado pelo Beneficiario"},
    {73, "73-Confirmação Recebimento Pedido de Negativação"},
};

// Bradesco's CNAB 240 texts from 36 on, but for 40.
std::span<const CodigoTexto> Descricoes240() {
    const std::span<const CodigoTexto> bradesco = TextosRetorno240Bradesco();
    // Bradesco's texts are cut on both sides of 40 so that the bank's own wording is the only row
    // for that code. A code added to Ocorrencias240 needs a text in one of these stretches too.
    static const auto linhas = JuntarTrechos<CodigoTexto>(
        {Trecho(kDescricoes240Proprios, 2, 35), Trecho(bradesco, 36, 39),
         Trecho(kDescricoes240Proprios, 40, 40), Trecho(bradesco, 41, 54),
         Trecho(kDescricoes240Proprios, 73, 73)});
    return linhas;
}

// The same kind can have another number than in CNAB 240: the correction of the credit split is 68
// here and 33 there, its cancellation 69 here and 34 there. The reverse also happens: 27 is a
// rejected write-off here and a confirmed change of data there. Rows must not be copied from one
// format's table to the other.
constexpr CodTipo kOcorrencias400Proprios[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {25, toRetornoProtestoImediatoFalencia},
    {27, toRetornoBaixaRejeitada},
    {28, toRetornoDebitoTarifas},
    {29, toRetornoOcorrenciasDoSacado},
    {40, toRetornoEstornoPagamento},
    {55, toRetornoTituloSustadoJudicialmente},
    {68, toRetornoAcertoDadosRateioCredito},
    {69, toRetornoCancelamentoDadosRateio},
    {73, toRetornoConfirmacaoRecebPedidoNegativacao},
    {74, toRetornoConfirmacaoPedidoExclNegativacao},
};

// The correspondent layouts' codes 06 to 24 and 30 to 35.
std::span<const CodTipo> Ocorrencias400() {
    const std::span<const CodTipo> correspondentes = OcorrenciasRetornoBradesco400();
    // Kept in a static, as in Ocorrencias240, since the span handed out does not own the rows.
    static const auto linhas = JuntarTrechos<CodTipo>(
        {Trecho(kOcorrencias400Proprios, 2, 3), Trecho(correspondentes, 6, 24),
         Trecho(kOcorrencias400Proprios, 25, 29), Trecho(correspondentes, 30, 35),
         Trecho(kOcorrencias400Proprios, 40, 74)});
    return linhas;
}

// Kinds and texts are split at different points. Codes 06 to 11 and 24 take their kind from the
// shared table but their text from here, while 12 to 23 and 30 to 35 take both from the shared
// tables. Moving a limit in Ocorrencias400 therefore does not mean moving the same one in
// Descricoes400.
constexpr CodigoTexto kDescricoes400Proprios[] = {
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {6, "06-Liquidação Normal"},
    {9, "09-Baixado Automaticamente via Arquivo"},
    {10, "10-Baixado Conforme Instruções da Agência"},
    {11, "11-Em Ser - Arquivo de Títulos Pendentes"},
    {24, "24-Entrada Rejeitada por CEP Irregular"},
    {25, "25-Confirmação Recebimento Instrução de Protesto Falimentar"},
    {27, "27-Baixa Rejeitada"},
    {28, "28-Débito de tarifas/custas"},
    {29, "29-Ocorrências do Pagador"},
    {40, "40-Estorno de Pagamento"},
    {55, "55-Sustado Judicial"},
    {68, "68-Acerto dos Dados do Rateio de Crédito"},
    {69, "69-Cancelamento dos Dados do Rateio"},
    {73, "73-Confirmação Recebimento Pedido de Negativação"},
    {74, "74-Confirmação Pedido de Exclusão de Negatativação"},
};

// The correspondent layouts' texts of 12 to 23 and 30 to 35.
std::span<const CodigoTexto> Descricoes400() {
    const std::span<const CodigoTexto> correspondentes = DescricoesOcorrenciaBradesco400();
    static const auto linhas = JuntarTrechos<CodigoTexto>(
        {Trecho(kDescricoes400Proprios, 2, 11), Trecho(correspondentes, 12, 23),
         Trecho(kDescricoes400Proprios, 24, 29), Trecho(correspondentes, 30, 35),
         Trecho(kDescricoes400Proprios, 40, 74)});
    return linhas;
}

// Movement 01 has no row here: a registration gets its code from the fallback in
// TipoOcorrenciaToCodRemessa. Row 2 is cut apart from rows 10 to 46 so that Sulcredi's stretch
// fits between them.
constexpr CodTipo kRemessa240Proprios[] = {
    {2, toRemessaBaixar},
    {10, toRemessaCancelarInstrucaoProtestoBaixa},
    {11, toRemessaCancelarInstrucaoProtesto},
    {13, toRemessaDispensarJuros},
    {15, toRemessaDispensarMulta},
    {31, toRemessaAlterarNomeEnderecoSacado},
    {45, toRemessaNegativacaoSemProtesto},
    {46, toRemessaBaixaTituloNegativadoSemProtesto},
};

// Sulcredi's CNAB 240 movements 04 to 09, and the bank's own.
std::span<const CodTipo> Remessa240() {
    static const auto linhas = JuntarTrechos<CodTipo>({Trecho(kRemessa240Proprios, 2, 2),
                                                       Trecho(MovimentosRemessa240Sulcredi(), 4, 9),
                                                       Trecho(kRemessa240Proprios, 10, 46)});
    return linhas;
}

// Each row ties a text to a pair of kind and reason, so 76 reads this way for a confirmed entry
// only. Wording that belongs to this bank alone goes here and not into the shared table, which
// would change the answers of the other layouts that read it.
constexpr MotivoProprio kMotivosProprios[] = {
    {toRetornoRegistroConfirmado, 76,
     "76-Pagador Eletrônico DDA (NOVO)- Esse motivo somente será disponibilizado no arquivo "
     "retorno para as empresas cadastradas nessa condição"},
};

}  // namespace

// The table is picked on each call from the current LayoutRemessa, so the format has to be set
// before codes are read. Code 24, for example, is an entry rejected for its CEP in CNAB 400 and a
// title withdrawn from the notary in CNAB 240. A code outside the table does not fail: it becomes
// toRetornoOutrasOcorrencias.
TFxTipoOcorrencia TFxBancoBradescoMoneyPlus::CodOcorrenciaToTipo(int codOcorrencia) {
    // The enumerator needs its namespace: a bare c240 would name the local being declared and read
    // it before it has a value.
    const bool c240 = FxBoleto().LayoutRemessa == banking::c240;
    return (c240 ? TipoDoCodigo<TFxTipoOcorrencia>({Ocorrencias240()}, codOcorrencia)
                 : TipoDoCodigo<TFxTipoOcorrencia>({Ocorrencias400()}, codOcorrencia))
        .value_or(toRetornoOutrasOcorrencias);
}

// The code of a kind in the active format's table; "02" for a kind it lacks.
QString TFxBancoBradescoMoneyPlus::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    const bool c240 = FxBoleto().LayoutRemessa == banking::c240;
    const auto codigo = c240 ? CodigoDoTipo<TFxTipoOcorrencia>({Ocorrencias240()}, tipo)
                             : CodigoDoTipo<TFxTipoOcorrencia>({Ocorrencias400()}, tipo);
    // "02" is thus the answer both for toRetornoRegistroConfirmado and for a missing kind, such as
    // toRetornoBaixaPorProtesto in CNAB 400. TipoOcorrenciaToDescricao tells the two apart, as it
    // gives the missing kind an empty text.
    return CodigoDoisDigitos(codigo.value_or(2));
}

// The text of the kind's code; a kind the active table lacks has no text (never the text of
// "02"), and the kind of an unlisted code reads as other occurrences.
QString TFxBancoBradescoMoneyPlus::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // This is the kind CodOcorrenciaToTipo falls back to, so it stands for many codes and its text
    // is fixed before any lookup by code.
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras Ocorrências");
    }
    const bool c240 = FxBoleto().LayoutRemessa == banking::c240;
    if (c240) {
        // The code is searched here directly and not through TipoOcorrenciaToCod, whose fallback
        // to 2 would describe a missing kind as a confirmed entry.
        const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({Ocorrencias240()}, tipo);
        return codigo ? TextoDoCodigo({Descricoes240()}, *codigo) : QString();
    }
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({Ocorrencias400()}, tipo);
    return codigo ? TextoDoCodigo({Descricoes400()}, *codigo) : QString();
}

QString TFxBancoBradescoMoneyPlus::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                                int codMotivo) {
    // LayoutRemessa is not consulted here: both formats pass through the same reasons, with the
    // bank's own rows handed in beside them.
    return MotivoBradesco400(tipo, codMotivo, kMotivosProprios);
}

// The generic readers pass the reason as read: a number has the text of its code.
QString TFxBancoBradescoMoneyPlus::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                                const QString& codMotivo) {
    // -1 marks a reason that gives no number; it ends as an empty text and does not reach the
    // numeric overload.
    const int codigo = CodigoNumerico(codMotivo, -1);
    return codigo < 0 ? QString() : CodMotivoRejeicaoToDescricao(tipo, codigo);
}

// One table serves both formats here, unlike in TipoOcorrenciaToCodRemessa, so the two methods
// need not be inverses of each other. An unlisted code, such as 55, reads as a registration.
TFxTipoOcorrencia TFxBancoBradescoMoneyPlus::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({MovimentosRemessaBradesco()}, codOcorrencia)
        .value_or(toRemessaRegistrar);
}

QString TFxBancoBradescoMoneyPlus::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    const bool c240 = FxBoleto().LayoutRemessa == banking::c240;
    // The formats number the same instruction apart: toRemessaCancelarInstrucaoProtesto is 11 in
    // Remessa240 and 19 in the CNAB 400 table.
    const auto codigo = c240 ? CodigoDoTipo<TFxTipoOcorrencia>({Remessa240()}, tipo)
                             : CodigoDoTipo<TFxTipoOcorrencia>({CodigosRemessaBradesco400()}, tipo);
    // The fallback supplies the registration code in CNAB 240 and also answers for a kind the
    // table lacks: toRemessaDispensarMulta is "15" in CNAB 240 but "01" in CNAB 400.
    return CodigoDoisDigitos(codigo.value_or(1));
}

}  // namespace banking
