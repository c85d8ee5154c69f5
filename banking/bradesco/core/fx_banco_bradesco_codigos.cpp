// Code tables of the Bradesco layout. Several differ between CNAB 400 and CNAB 240; the format
// is the component's layout at the time of the call. Texts come from the bank's CNAB 400
// manual and the FEBRABAN CNAB 240 movement codes; a reason that has a text in the bank's
// tables but whose wording is not given here is written "NN-Motivo NN".
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_ocorrencias_compartilhadas.h"
#include "banking/bradesco/core/fx_banco_bradesco.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

namespace {

using CodTipo = CodigoTipo<TFxTipoOcorrencia>;
using CodTexto = CodigoTexto;
using Tipos = std::span<const CodTipo>;
using Textos = std::span<const CodTexto>;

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

// Kind to code: as the tables above, except that the common code of a liquidation is 06.
const CodTipo kCodigoComum[] = {
    {13, toRetornoAbatimentoCancelado},
    {12, toRetornoAbatimentoConcedido},
    {30, toRetornoAlteracaoOutrosDadosRejeitada},
    {9, toRetornoBaixadoViaArquivo},
    {73, toRetornoConfirmacaoRecebPedidoNegativacao},
    {28, toRetornoDebitoTarifas},
    {35, toRetornoDesagendamentoDebitoAutomatico},
    {23, toRetornoEncaminhadoACartorio},
    {6, toRetornoLiquidado},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {29, toRetornoOcorrenciasDoSacado},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {3, toRetornoRegistroRecusado},
    {11, toRetornoTituloEmSer},
    {14, toRetornoVencimentoAlterado},
};

const CodTexto kDescricao240[] = {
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

const CodTexto kDescricao400[] = {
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

const CodTexto kDescricaoComum[] = {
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

}  // namespace

TFxTipoOcorrencia TFxBancoBradesco::CodOcorrenciaToTipo(int codOcorrencia) {
    const Tipos formato = FxBoleto().LayoutRemessa == c240 ? Tipos(TiposRetornoBradesco240())
                                                           : Tipos(TiposRetornoBradesco400());
    return TipoDoCodigo<TFxTipoOcorrencia>({formato, kRetornoComum}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

QString TFxBancoBradesco::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    const Tipos formato = FxBoleto().LayoutRemessa == c240 ? Tipos(TiposRetornoBradesco240())
                                                           : Tipos(TiposRetornoBradesco400());
    const std::optional<int> codigo =
        CodigoDoTipo<TFxTipoOcorrencia>({formato, kCodigoComum}, tipo);
    return codigo ? CodigoDoisDigitos(*codigo) : QStringLiteral("02");
}

QString TFxBancoBradesco::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // The code of the kind in the tables of either direction. A kind without a code of its own
    // has no text: the code "02" it is given must not lend it the text of an entry confirmed.
    const bool c240Ativo = FxBoleto().LayoutRemessa == c240;
    const Tipos formato =
        c240Ativo ? Tipos(TiposRetornoBradesco240()) : Tipos(TiposRetornoBradesco400());
    const std::optional<int> codigo =
        CodigoDoTipo<TFxTipoOcorrencia>({formato, kCodigoComum, kRetornoComum}, tipo);
    if (!codigo) {
        return {};
    }
    const Textos textos = c240Ativo ? Textos(kDescricao240) : Textos(kDescricao400);
    return TextoDoCodigo({textos, kDescricaoComum}, *codigo);
}

TFxTipoOcorrencia TFxBancoBradesco::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    static const CodTipo kTabela[] = {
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
    return TipoDoCodigo<TFxTipoOcorrencia>({kTabela}, codOcorrencia).value_or(toRemessaRegistrar);
}

QString TFxBancoBradesco::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    // Code in CNAB 240 and in CNAB 400; 0 where the format has none.
    struct Linha {
        TFxTipoOcorrencia tipo;
        int c240;
        int c400;
    };
    static const Linha kTabela[] = {
        {toRemessaBaixar, 2, 2},
        {toRemessaProtestoFinsFalimentares, 0, 3},
        {toRemessaConcederAbatimento, 4, 4},
        {toRemessaCancelarAbatimento, 5, 5},
        {toRemessaAlterarVencimento, 6, 6},
        {toRemessaConcederDesconto, 7, 0},
        {toRemessaAlterarControleParticipante, 0, 7},
        {toRemessaCancelarDesconto, 8, 0},
        {toRemessaAlterarNumeroControle, 0, 8},
        {toRemessaProtestar, 9, 9},
        {toRemessaCancelarInstrucaoProtestoBaixa, 10, 18},
        {toRemessaCancelarInstrucaoProtesto, 11, 19},
        {toRemessaDispensarJuros, 13, 0},
        {toRemessaDispensarMulta, 15, 0},
        {toRemessaAlterarValorTitulo, 0, 20},
        {toRemessaTransferenciaCarteira, 0, 23},
        {toRemessaDevTransferenciaCarteira, 0, 24},
        {toRemessaAlterarNomeEnderecoSacado, 31, 0},
        {toRemessaOutrasOcorrencias, 0, 31},
        {toRemessaNegativacaoSemProtesto, 45, 0},
        {toRemessaBaixaTituloNegativadoSemProtesto, 46, 0},
    };
    const bool c240Ativo = FxBoleto().LayoutRemessa == c240;
    for (const Linha& l : kTabela) {
        if (l.tipo == tipo) {
            const int codigo = c240Ativo ? l.c240 : l.c400;
            if (codigo > 0) {
                return CodigoDoisDigitos(codigo);
            }
            break;
        }
    }
    return QStringLiteral("01");
}

}  // namespace banking
