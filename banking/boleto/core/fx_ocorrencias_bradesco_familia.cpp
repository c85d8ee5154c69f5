// The return occurrence and remittance movement tables of the Bradesco layout that the layouts
// on its form (Uniprime, Sisprime, MoneyPlus, Unicred RS, BOCOM BBM) read too.
#include "banking/boleto/core/fx_ocorrencias_bradesco_familia.h"

#include <vector>

#include "banking/boleto/core/fx_tabela_em_trechos.h"

namespace banking {

namespace {

using CodTipo = CodigoTipo<TFxTipoOcorrencia>;

// Codes 6 and 66 both mean toRetornoLiquidado, so going from code to kind loses which of them was
// read; 6 stands first for a search from kind to code that stops at the first match. The 18 codes
// are the same, in the same order, as in kDescricaoComum, and a row added here needs its text
// there.
const CodTipo kRetornoComum[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {66, toRetornoLiquidado},
    {9, toRetornoBaixadoViaArquivo},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, toRetornoEncaminhadoACartorio},
    {28, toRetornoDebitoTarifas},
    {29, toRetornoOcorrenciasDoSacado},
    {30, toRetornoAlteracaoOutrosDadosRejeitada},
    {35, toRetornoDesagendamentoDebitoAutomatico},
    {73, toRetornoConfirmacaoRecebPedidoNegativacao},
};

// The texts of the codes that only the CNAB 240 form has beside the shared ones. None of these
// codes occurs in kDescricaoComum, so the two tables can be searched one after the other in either
// order without one hiding the other.
const CodigoTexto kDescricao240[] = {
    {4, "04-Transferência de Carteira/Entrada"},
    {5, "05-Transferência de Carteira/Baixa"},
    {7, "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {15, "15-Franco de Pagamento"},
    {24, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, "25-Protestado e Baixado"},
    {26, "26-Instrução Rejeitada"},
    {27, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {33, "33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, "34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {36, "36-Confirmação de Envio de E-mail/SMS"},
    {37, "37-Envio de E-mail/SMS Rejeitado"},
    {38, "38-Confirmação de Alteração do Prazo Limite de Recebimento"},
    {39, "39-Confirmação de Dispensa de Prazo Limite de Recebimento"},
    {40, "40-Confirmação da Alteração do Número do Título Dado pelo Beneficiário"},
    {41, "41-Confirmação da Alteração do Número Controle do Participante"},
    {42, "42-Confirmação da Alteração dos Dados do Pagador"},
    {43, "43-Confirmação da Alteração dos Dados do Sacador/Avalista"},
    {44, "44-Título Pago com Cheque Devolvido"},
    {45, "45-Título Pago com Cheque Compensado"},
    {46, "46-Instrução para Cancelar Protesto Confirmada"},
    {47, "47-Instrução para Protesto para Fins Falimentares Confirmada"},
    {48, "48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
    {49, "49-Alteração de Contrato de Cobrança"},
    {50, "50-Título Pago com Cheque Pendente de Liquidação"},
    {51, "51-Título DDA Reconhecido pelo Pagador"},
    {52, "52-Título DDA não Reconhecido pelo Pagador"},
    {53, "53-Título DDA recusado pela CIP"},
    {54, "54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto"},
};

// Several numbers also stand in kDescricao240 with another meaning: 15 is "Liquidação em Cartório"
// here and "Franco de Pagamento" there, and 40 is a reversed payment here and a changed title
// number there. The format therefore has to be known before a text is looked up, and the two
// tables must not be joined.
const CodigoTexto kDescricao400[] = {
    {10, "10-Baixado Conforme Instruções da Agência"},
    {15, "15-Liquidação em Cartório"},
    {16, "16-Título Pago em Cheque - Vinculado"},
    {18, "18-Acerto de Depositária"},
    {21, "21-Acerto do Controle do Participante"},
    {22, "22-Título Com Pagamento Cancelado"},
    {24, "24-Entrada Rejeitada por CEP Irregular"},
    {25, "25-Confirmação Recebimento Instrução de Protesto Falimentar"},
    {27, "27-Baixa Rejeitada"},
    {32, "32-Instrução Rejeitada"},
    {33, "33-Confirmação Pedido Alteração Outros Dados"},
    {34, "34-Retirado de Cartório e Manutenção Carteira"},
    {40, "40-Estorno de Pagamento"},
    {55, "55-Sustado Judicial"},
    {68, "68-Acerto dos Dados do Rateio de Crédito"},
    {69, "69-Cancelamento dos Dados do Rateio"},
    {74, "74-Confirmação Pedido de Exclusão de Negatativação"},
};

// Code 66 carries the text of code 6 with its "06" prefix, so both print alike; the prefix of a
// text is thus no proof of the code it was found under.
const CodigoTexto kDescricaoComum[] = {
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {6, "06-Liquidação Normal"},
    {66, "06-Liquidação Normal"},
    {9, "09-Baixado Automaticamente via Arquivo"},
    {11, "11-Em Ser - Arquivo de Títulos Pendentes"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Vencimento Alterado"},
    {17, "17-Liquidação após Baixa ou Título não Registrado"},
    {19, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {23, "23-Entrada do Título em Cartório"},
    {28, "28-Débito de tarifas/custas"},
    {29, "29-Ocorrências do Pagador"},
    {30, "30-Alteração de Outros Dados Rejeitados"},
    {35, "35-Desagendamento do Débito Automático"},
    {73, "73-Confirmação Recebimento Pedido de Negativação"},
};

// The rows stay in code order because CodigosRemessaBradesco400 cuts runs out of this table by
// their first and last code. A row added between 2 and 19 or between 23 and 31 is therefore
// written as well as read; one added outside those runs is only read. Code 1 has no row, so a
// reader has to settle for itself what an unlisted code means.
const CodTipo kMovimentosRemessa[] = {
    {2, toRemessaBaixar},
    {3, toRemessaProtestoFinsFalimentares},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaAlterarControleParticipante},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {18, toRemessaCancelarInstrucaoProtestoBaixa},
    {19, toRemessaCancelarInstrucaoProtesto},
    {22, toRemessaTransfCessaoCreditoIDProd10},
    {23, toRemessaTransferenciaCarteira},
    {24, toRemessaDevTransferenciaCarteira},
    {31, toRemessaOutrasOcorrencias},
    {68, toRemessaAcertarRateioCredito},
    {69, toRemessaCancelarRateioCredito},
};

// What the remittance writes for a kind: the movements read back, but for 20 (the title's value
// altered) in place of 22 and without the apportionment codes 68 and 69.
const CodTipo kAlteracaoValorTitulo[] = {{20, toRemessaAlterarValorTitulo}};

// The CNAB 240 movements of the remittance, by code.
const CodTipo kMovimentosRemessa240[] = {
    {1, toRemessaRegistrar},
    {2, toRemessaBaixar},
    {3, toRemessaProtestoFinsFalimentares},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaConcederDesconto},
    {8, toRemessaCancelarDesconto},
    {9, toRemessaProtestar},
    {10, toRemessaSustarProtestoBaixarTitulo},
    {11, toRemessaSustarProtestoManterCarteira},
    {12, toRemessaAlterarJurosMora},
    {13, toRemessaDispensarJuros},
    {14, toRemessaAlterarMulta},
    {15, toRemessaDispensarMulta},
    {16, toRemessaAlterarDesconto},
    {17, toRemessaNaoConcederDesconto},
    {18, toRemessaAlterarValorAbatimento},
    {19, toRemessaAlterarPrazoLimiteRecebimento},
    {20, toRemessaDispensarPrazoLimiteRecebimento},
    {21, toRemessaAlterarNumeroTituloBeneficiario},
    {22, toRemessaAlterarNumeroControle},
    {23, toRemessaAlterarDadosPagador},
    {24, toRemessaAlterarDadosSacadorAvalista},
    {30, toRemessaRecusaAlegacaoPagador},
    {31, toRemessaAlterarOutrosDados},
    {33, toRemessaAlterarDadosRateioCredito},
    {34, toRemessaPedidoCancelamentoDadosRateioCredito},
    {35, toRemessaPedidoDesagendamentoDebietoAutom},
    {40, toRemessaAlterarProtestoDevolucao},
    {42, toRemessaAlterarEspecieTitulo},
    {43, toRemessaTransferenciaCarteira},
    {44, toRemessaAlterarContratoCobran},
    {45, toRemessaNegativacaoSemProtesto},
    {46, toRemessaBaixaTituloNegativadoSemProtesto},
    {47, toRemessaAlterarValorTitulo},
    {48, toRemessaAlterarValorMinimo},
    {49, toRemessaAlterarValorMaximo},
    {61, toRemessaHibrido},
};

}  // namespace

// This table gives kinds and no texts; a text comes from TextosRetornoComunsBradesco by the same
// code. Codes that belong to one format alone are absent from both, so a caller has to add that
// format's own rows.
std::span<const CodigoTipo<TFxTipoOcorrencia>> TiposRetornoComunsBradesco() {
    return kRetornoComum;
}

std::span<const CodigoTexto> TextosRetornoComunsBradesco() {
    return kDescricaoComum;
}

// Meant to be read together with the shared texts: code 2, for example, is not in this table but
// in kDescricaoComum.
std::span<const CodigoTexto> TextosRetorno240Bradesco() {
    return kDescricao240;
}

std::span<const CodigoTexto> TextosRetorno400Bradesco() {
    return kDescricao400;
}

// This is the reading direction. For writing, CodigosRemessaBradesco400 holds a different set of
// rows, so the two cannot stand in for each other: 22, 68 and 69 are found here and not there, 20
// there and not here.
std::span<const CodigoTipo<TFxTipoOcorrencia>> MovimentosRemessaBradesco() {
    return kMovimentosRemessa;
}

std::span<const CodigoTipo<TFxTipoOcorrencia>> CodigosRemessaBradesco400() {
    // Joined once, on the first call, and kept in a static because the returned span only points
    // at the rows; with an ordinary local it would refer to freed memory as soon as the function
    // returned. The language makes this first initialization run once even when threads call
    // together.
    static const auto linhas =
        JuntarTrechos<CodTipo>({Trecho(kMovimentosRemessa, 2, 19), kAlteracaoValorTitulo,
                                Trecho(kMovimentosRemessa, 23, 31)});
    // The joined table has 14 rows: 10 for the codes 2 to 9, 18 and 19, then 20, then 23, 24 and
    // 31. toRemessaAlterarValorTitulo is thus written as 20, while
    // toRemessaTransfCessaoCreditoIDProd10 has no row to be written from.
    return linhas;
}

std::span<const CodigoTipo<TFxTipoOcorrencia>> MovimentosRemessa240Sulcredi() {
    // These codes are not those of the CNAB 400 table above, even where the numbers agree: 7
    // grants a discount here and alters the participant's control there, and 31 alters other data
    // here and stands for other occurrences there. This table does list code 1, a new title, and
    // names a different kind in each row, so one table serves for reading and for writing.
    return kMovimentosRemessa240;
}

}  // namespace banking
