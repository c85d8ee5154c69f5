#include "banking/sofisa/core/fx_sofisa_codigos.h"

namespace banking {

namespace {

constexpr CodigoTipo<TFxTipoOcorrencia> kOcorrencias[] = {
    {2, toRetornoEntradaConfirmadaNaCip},
    {3, toRetornoRemessaRejeitada},
    {6, toRetornoLiquidado},
    {10, toRetornoLiquidado},
    {8, toRetornoLiquidadoEmCartorio},
    {9, toRetornoBaixaAutomatica},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoBaixaRejeitada},
    {16, toRetornoInstrucaoRejeitada},
    {19, toRetornoConfInstrucaoProtesto},
    {20, toRetornoConfInstrucaoSustacaoProtesto},
    {22, toRetornoAlteracaoSeuNumero},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoRecebimentoInstrucaoNaoProtestar},
    {28, toRetornoDebitoTarifas},
    {40, toRetornoDebitoTarifas},
    {43, toRetornoBaixaPorProtesto},
};

constexpr CodigoTexto kTextos[] = {
    {2, "Entrada Confirmada"},
    {5, "Campo Livre Alterado"},
    {6, "Liquidação Normal"},
    {8, "Liquidação em Cartório"},
    {9, "Baixa Automática"},
    {10, "Baixa por ter sido liquidado"},
    {12, "Confirma Abatimento"},
    {13, "Abatimento Cancelado"},
    {14, "Vencimento Alterado"},
    {19, "Confirma Recebimento de Ordem de Protesto"},
    {20, "Confirma Recebimento de Ordem de Sustação"},
    {22, "Seu número alterado"},
    {23, "Título enviado para cartório"},
    {24, "Confirma recebimento de ordem de não protestar"},
    {40, "Tarifa de Entrada (debitada na Liquidação)"},
    {43, "Baixado por ter sido protestado"},
};

}  // namespace

std::span<const CodigoTipo<TFxTipoOcorrencia>> OcorrenciasRetornoSofisa() {
    return kOcorrencias;
}

std::span<const CodigoTexto> TextosOcorrenciaSofisa() {
    return kTextos;
}

}  // namespace banking
