/*
 * Translates the numeric codes of CNAB 400 files into occurrence kinds and display texts, from
 * constant arrays handed out as spans. Return codes have two arrays, one of kinds and one of
 * texts, linked by nothing but the code, so a reader looks the same number up in both. Remittance
 * movements have a third array with a numbering of its own. Nothing here searches or checks: a
 * code without a row is for the caller to handle.
 */
#include "banking/boleto/core/fx_ocorrencias_cobranca710.h"

namespace banking {

namespace {

// Holds the same 36 codes as kTextos, in the same order; a code added to one needs its row in the
// other, or it would have a kind without a text. Each kind stands in one row, so going from a kind
// back to its code gives one answer.
constexpr CodigoTipo<TFxTipoOcorrencia> kTipos[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoAlteracaoDadosNovaEntrada},
    {5, toRetornoAlteracaoDadosBaixa},
    {6, toRetornoLiquidado},
    {7, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {8, toRetornoLiquidadoEmCartorio},
    {9, toRetornoBaixaSimples},
    {10, toRetornoBaixadoViaArquivo},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoBaixaRejeitada},
    {16, toRetornoInstrucaoRejeitada},
    {17, toRetornoAlteracaoDadosRejeitados},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, toRetornoConfInstrucaoNaoProtestar},
    {23, toRetornoEncaminhadoACartorio},
    {32, toRetornoBaixaPorProtesto},
    {35, toRetornoAlegacaoDoSacado},
    {36, toRetornoCustasEdital},
    {37, toRetornoCustasSustacaoJudicial},
    {38, toRetornoSustadoJudicial},
    {65, toRetornoChequePendenteCompensacao},
    {69, toRetornoChequeDevolvido},
    {71, toRetornoEstornoProtesto},
    {72, toRetornoBaixaAutomatica},
    {74, toRetornoConfirmacaoCancelamentoBaixaAutomatica},
    {75, toRetornoLiquidadoParcialmente},
    {90, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
    {95, toRetornoAlteracaoUsoCedente},
    {96, toRetornoTarifaExtratoPosicao},
    {97, toRetornoCustasSustacao},
    {98, toRetornoTarifaInstrucao},
    {99, toRetornoCustasProtesto},
};

// Pefisa's table leaves 72 and 74 without a text: they are worded by their kinds.
constexpr CodigoTexto kTextos[] = {
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {4, "04-Alteração de Dados (Entrada)"},
    {5, "05-Alteração de Dados (Baixa)"},
    {6, "06-Liquidação Normal"},
    {7, "07-Liquidação após Baixa"},
    {8, "08-Liquidação em Cartório"},
    {9, "09-Baixa Simples"},
    {10, "10-Baixa comandada do cliente arquivo"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Vencimento Alterado"},
    {15, "15-Baixa rejeitada"},
    {16, "16-Instrução rejeitada"},
    {17, "17-Alterações de dados rejeitados"},
    {19, "19-Confirma instrução de protesto"},
    {20, "20-Confirma instruão de sustação de protesto"},
    {21, "21-Confirma instrução de não protestar"},
    {23, "23-Protesto enviado a cartório"},
    {32, "32-Baixa por ter sido protestado"},
    {35, "35-Alegações do sacado"},
    {36, "36-Custas de Edital"},
    {37, "37-Custas de sustação judicial"},
    {38, "38-Título sustado judicialmente"},
    {65, "65-Pagamento com Cheque - Aguardando compensação"},
    {69, "69-Cancelamento de Liquidação por Cheque Devolvido"},
    {71, "71-Protesto cancelado pelo Cartório"},
    {72, "72-Baixa automática"},
    {74, "74-Confirmação do cancelamento da baixa automática"},
    {75, "75-Pagamento Parcial"},
    {90, "90-Instrução de Protesto Rejeitada"},
    {95, "95-Troca Uso Empresa"},
    {96, "96-Emissão Extrato Mov. Carteira"},
    {97, "97-Tarifa de sustação de protesto"},
    {98, "98-Tarifa de protesto"},
    {99, "99-Custas de protesto"},
};

// Numbers overlap with the return codes but mean something else: 2 is toRemessaBaixar here and
// toRetornoRegistroConfirmado in kTipos, and 9 asks for a protest here while it reports a simple
// write-off there. The direction of the file has to be known before a table is chosen.
constexpr CodigoTipo<TFxTipoOcorrencia> kRemessa[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaAlterarUsoEmpresa},
    {9, toRemessaProtestar},
    {10, toRemessaNaoProtestar},
    {18, toRemessaCancelarInstrucaoProtestoBaixa},
    {19, toRemessaCancelarInstrucaoProtesto},
    {31, toRemessaOutrasOcorrencias},
    {34, toRemessaBaixaporPagtoDiretoCedente},
    {90, toRemessaOutrasAlteracoes},
};

}  // namespace

std::span<const CodigoTipo<TFxTipoOcorrencia>> TiposRetorno710() {
    return kTipos;
}

std::span<const CodigoTipo<TFxTipoOcorrencia>> MovimentosRemessa710() {
    return kRemessa;
}

// Each text already begins with its two-digit code ("06-Liquidação Normal"), so putting the code
// in front again would show it twice.
std::span<const CodigoTexto> TextosRetorno710() {
    return kTextos;
}

}  // namespace banking
