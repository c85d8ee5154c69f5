// Code tables of the Uniprime layout: occurrences of each format and those both share, with
// their texts, remittance codes and the reason texts by occurrence kind.
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_motivos_bradesco400.h"
#include "banking/boleto/core/fx_ocorrencias_compartilhadas.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/uniprime/core/fx_banco_uniprime.h"

namespace banking {

namespace {

using CodTipo = CodigoTipo<TFxTipoOcorrencia>;

const CodigoTexto kTextos240[] = {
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
    {40, "40-Confirmação da Alteração do Número do Título Dado pelo Beneficiario"},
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

const CodigoTexto kTextos400[] = {
    {10, "10-Baixado Conforme Instruções da Agência"},
    {15, "15-Liquidação em Cartório"},
    {16, "16-Titulo Pago em Cheque - Vinculado"},
    {18, "18-Acerto de Depositária"},
    {21, "21-Acerto do Controle do Participante"},
    {22, "22-Titulo com Pagamento Cancelado"},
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

const CodTipo kRetornoComum[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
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

const CodigoTexto kTextosComum[] = {
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {6, "06-Liquidação Normal"},
    {9, "09-Baixado Automaticamente via Arquivo"},
    {11, "11-Em Ser - Arquivo de Títulos Pendentes"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Vencimento Alterado"},
    {17, "17-Liquidação após baixa ou Título não registrado"},
    {19, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {23, "23-Entrada do Título em Cartório"},
    {28, "28-Débito de tarifas/custas"},
    {29, "29-Ocorrências do Pagador"},
    {30, "30-Alteração de Outros Dados Rejeitados"},
    {35, "35-Desagendamento do débito automático"},
    {73, "73-Confirmação Recebimento Pedido de Negativação"},
};

const CodTipo kRemessa[] = {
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

// The movement codes the remittance writes.
const CodTipo kMovimento[] = {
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
    {20, toRemessaAlterarValorTitulo},
    {23, toRemessaTransferenciaCarteira},
    {24, toRemessaDevTransferenciaCarteira},
    {31, toRemessaOutrasOcorrencias},
};

// Uniprime's own wording of the reasons the shared table words for Bradesco.
const MotivoProprio kMotivosProprios[] = {
    {toRetornoBaixaRejeitada, 42, "42-Codigo para baixa/devolucao invalido"},
    {toRetornoComandoRecusado, 28, "28-Código de desconto inválido"},
    {toRetornoDebitoTarifas, 13, "13-Tarifa titulo pago no Uniprime"},
    {toRetornoDebitoTarifas, 110, "110-Tarifa reg/pagto Uniprime"},
};

std::span<const CodTipo> DoFormato(const TFxBoleto& boleto) {
    return boleto.LayoutRemessa == c240 ? std::span<const CodTipo>(TiposRetornoBradesco240())
                                        : std::span<const CodTipo>(TiposRetornoBradesco400());
}

}  // namespace

TFxTipoOcorrencia TFxBancoUniprime::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({DoFormato(FxBoleto()), kRetornoComum}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

QString TFxBancoUniprime::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(
        CodigoDoTipo<TFxTipoOcorrencia>({DoFormato(FxBoleto()), kRetornoComum}, tipo).value_or(2));
}

QString TFxBancoUniprime::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // A kind the tables lack has no text (never the text of code 02).
    const auto codigo =
        CodigoDoTipo<TFxTipoOcorrencia>({DoFormato(FxBoleto()), kRetornoComum}, tipo);
    if (!codigo) {
        return tipo == toRetornoOutrasOcorrencias ? QStringLiteral("Outras Ocorrências")
                                                  : QString();
    }
    const bool c240 = FxBoleto().LayoutRemessa == banking::c240;
    return TextoDoCodigo(
        {c240 ? std::span<const CodigoTexto>(kTextos240) : std::span<const CodigoTexto>(kTextos400),
         kTextosComum},
        *codigo);
}

QString TFxBancoUniprime::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    // A code the kind's table lacks is written whole ("123 - Outros Motivos").
    return MotivoBradesco400(tipo, codMotivo, kMotivosProprios);
}

TFxTipoOcorrencia TFxBancoUniprime::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({kRemessa}, codOcorrencia).value_or(toRemessaRegistrar);
}

QString TFxBancoUniprime::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(CodigoDoTipo<TFxTipoOcorrencia>({kMovimento}, tipo).value_or(1));
}

}  // namespace banking
