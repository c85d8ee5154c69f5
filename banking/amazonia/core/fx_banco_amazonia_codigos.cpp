// Code tables of the Banco da Amazônia layout: occurrences of each format and those both share,
// their texts, and the motive texts by occurrence kind.
#include "banking/amazonia/core/fx_banco_amazonia.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_motivos_compartilhados.h"
#include "banking/boleto/core/fx_ocorrencias_compartilhadas.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

namespace {

using CodTipo = CodigoTipo<TFxTipoOcorrencia>;

const CodTipo kRetorno240[] = {
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {9, toRetornoBaixaAutomatica},
    {15, toRetornoBaixadoFrancoPagamento},
    {17, toRetornoLiquidadoSemRegistro},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {24, toRetornoRetiradoDeCartorio},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {27, toRetornoAlteracaoUsoCedente},
    {28, toRetornoDebitoTarifas},
    {29, toRetornoOcorrenciasDoSacado},
    {30, toRetornoAlteracaoDadosRejeitados},
    {50, toRetornoChequePendenteCompensacao},
};

const CodTipo kRetorno400[] = {
    {5, toRetornoLiquidadoSemRegistro},
    {7, toRetornoLiquidadoPorConta},
    {8, toRetornoLiquidadoSaldoRestante},
    {10, toRetornoBaixaSolicitada},
    {15, toRetornoLiquidadoEmCartorio},
    {16, toRetornoConfirmacaoAlteracaoJurosMora},
    {20, toRetornoDebitoEmConta},
    {21, toRetornoNomeSacadoAlterado},
    {22, toRetornoEnderecoSacadoAlterado},
    {24, toRetornoProtestoSustado},
    {25, toRetornoJurosDispensados},
    {28, toRetornoManutencaoTituloVencido},
    {31, toRetornoDescontoConcedido},
    {32, toRetornoDescontoCancelado},
    {33, toRetornoDescontoRetificado},
    {34, toRetornoAlterarDataDesconto},
    {35, toRetornoRecebimentoInstrucaoAlterarJuros},
    {36, toRetornoRecebimentoInstrucaoDispensarJuros},
    {37, toRetornoDispensarIndexador},
    {38, toRetornoDispensarPrazoLimiteRecebimento},
    {39, toRetornoAlterarPrazoLimiteRecebimento},
    {46, toRetornoChequePendenteCompensacao},
    {72, toRetornoTipoCobrancaAlterado},
    {96, toRetornoDespesasProtesto},
    {97, toRetornoProtestoSustado},
    {98, toRetornoDebitoCustasAntecipadas},
};

// Kinds whose code in the file differs from the first code that reads as them.
const CodTipo kCodigo400[] = {
    {97, toRetornoDespesasSustacaoProtesto},
};

const CodTipo kRetornoComum[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {23, toRetornoEntradaEmCartorio},
    {44, toRetornoChequeDevolvido},
};

const CodigoTexto kTextos400[] = {
    {2, "02-Confirmação de Entrada de Título"},
    {3, "03-Comando recusado"},
    {5, "05-Liquidado sem registro"},
    {6, "06-Liquidação Normal"},
    {7, "07-Liquidação por Conta"},
    {8, "08-Liquidação por Saldo"},
    {10, "10-Baixa Solicitada"},
    {11, "11-Titulos em Ser"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Alteração de Vencimento do Titulo"},
    {15, "15-Liquidação em Cartório"},
    {16, "16-Confirmação de alteração de juros de mora"},
    {19, "19-Confirmação de recebimento de instruções para protesto"},
    {20, "20-Débito em Conta"},
    {21, "21-Alteração do Nome do Sacado"},
    {22, "22-Alteração do Endereço do Sacado"},
    {23, "23-Indicação de encaminhamento a cartório"},
    {24, "24-Sustar Protesto"},
    {25, "25-Dispensar Juros"},
    {28, "28-Manutenção de titulo vencido"},
    {31, "31-Conceder desconto"},
    {32, "32-Não conceder desconto"},
    {33, "33-Retificar desconto"},
    {34, "34-Alterar data para desconto"},
    {35, "35-Cobrar multa"},
    {36, "36-Dispensar multa"},
    {37, "37-Dispensar indexador"},
    {38, "38-Dispensar prazo limite para recebimento"},
    {39, "39-Alterar prazo limite para recebimento"},
    {44, "44-Título pago com cheque devolvido"},
    {46, "46-Título pago com cheque, aguardando compensação"},
    {72, "72-Alteração de tipo de cobrança"},
    {96, "96-Despesas de Protesto"},
    {97, "97-Despesas de Sustação de Protesto"},
    {98, "98-Débito de Custas Antecipadas"},
};

const CodigoTexto kMotivoBaixado[] = {
    {0, "00-Solicitada pelo cliente"},
    {14, "14-Protestado"},
    {18, "18-Por alteração de carteira"},
    {19, "19-Débito automático"},
    {31, "31-Liquidado anteriormente"},
    {32, "32-Habilitado em processo"},
    {33, "33-Incobrável por nosso intermédio"},
    {34, "34-Transferido para créditos em liquidação"},
    {46, "46-Por alteração da variação"},
    {47, "47-Por alteração da variação"},
    {51, "51-Acerto"},
    {90, "90-Baixa automática"},
};

const CodigoTexto kMotivoTipoCobrancaAlterado[] = {
    {0, "00-Transferência de título de cobrança simples para descontada ou vice-versa"},
    {52, "52-Reembolso de título vendor ou descontado"},
};

const CodigoTexto kBaixado15_400[] = {{15, "15-Protestado"}};
const CodigoTexto kBaixado15_240[] = {{15, "15-Título Excluído"}};

bool Em240(const TFxBoleto& boleto) {
    return boleto.LayoutRemessa == c240;
}

}  // namespace

TFxTipoOcorrencia TFxBancoAmazonia::CodOcorrenciaToTipo(int codOcorrencia) {
    const auto doFormato = Em240(FxBoleto()) ? std::span<const CodTipo>(kRetorno240)
                                             : std::span<const CodTipo>(kRetorno400);
    return TipoDoCodigo<TFxTipoOcorrencia>({doFormato, kRetornoComum}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

QString TFxBancoAmazonia::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    const std::optional<int> codigo =
        Em240(FxBoleto())
            ? CodigoDoTipo<TFxTipoOcorrencia>({kRetorno240, kRetornoComum}, tipo)
            : CodigoDoTipo<TFxTipoOcorrencia>({kCodigo400, kRetorno400, kRetornoComum}, tipo);
    return CodigoDoisDigitos(codigo.value_or(2));
}

QString TFxBancoAmazonia::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // A kind the tables lack has no text (never the text of code 02).
    const bool c240 = Em240(FxBoleto());
    const std::optional<int> codigo =
        c240 ? CodigoDoTipo<TFxTipoOcorrencia>({kRetorno240, kRetornoComum}, tipo)
             : CodigoDoTipo<TFxTipoOcorrencia>({kCodigo400, kRetorno400, kRetornoComum}, tipo);
    if (!codigo) {
        return tipo == toRetornoOutrasOcorrencias ? QStringLiteral("Outras Ocorrências")
                                                  : QString();
    }
    return TextoDoCodigo({c240 ? std::span<const CodigoTexto>(TextosRetorno240AmazoniaCrediSIS())
                               : std::span<const CodigoTexto>(kTextos400)},
                         *codigo);
}

QString TFxBancoAmazonia::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    switch (tipo) {
        case toRetornoBaixado:
        case toRetornoBaixaSolicitada:
        case toRetornoDebitoEmConta:
            return TextoDoCodigo({Em240(FxBoleto()) ? std::span<const CodigoTexto>(kBaixado15_240)
                                                    : std::span<const CodigoTexto>(kBaixado15_400),
                                  kMotivoBaixado},
                                 codMotivo);
        case toRetornoComandoRecusado:
            return TextoDoCodigo({MotivosComandoRecusado400()}, codMotivo);
        case toRetornoDebitoTarifas:
            return TextoDoCodigo({MotivosTarifas()}, codMotivo);
        case toRetornoLiquidado:
        case toRetornoLiquidadoAposBaixaOuNaoRegistro:
        case toRetornoLiquidadoEmCartorio:
        case toRetornoLiquidadoPorConta:
        case toRetornoLiquidadoSemRegistro:
        case toRetornoTituloPagoEmCheque:
            return TextoDoCodigo({MotivosLiquidacao400()}, codMotivo);
        case toRetornoRegistroConfirmado:
            return TextoDoCodigo({MotivosConfirmacaoEntrada()}, codMotivo);
        case toRetornoTipoCobrancaAlterado:
            return TextoDoCodigo({kMotivoTipoCobrancaAlterado}, codMotivo);
        default:
            return {};
    }
}

}  // namespace banking
