// Code tables of the MoneyPlus layout: return occurrences of each format and their texts, the
// remittance movements of each format, and the reasons (Bradesco's, with the bank's reason 76
// of a confirmed entry).
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_motivos_bradesco400.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/moneyplus/core/fx_banco_moneyplus.h"

namespace banking {

namespace {

using CodTipo = CodigoTipo<TFxTipoOcorrencia>;

constexpr CodTipo kOcorrencias240[] = {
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
    {36, toRetornoConfirmacaoEmailSMS},
    {37, toRetornoEmailSMSRejeitado},
    {38, toRetornoAlterarPrazoLimiteRecebimento},
    {39, toRetornoDispensarPrazoLimiteRecebimento},
    {40, toRetornoAlteracaoSeuNumero},
    {41, toRetornoAcertoControleParticipante},
    {42, toRetornoRecebimentoInstrucaoAlterarNomeSacado},
    {43, toRetornoAlterarSacadorAvalista},
    {44, toRetornoChequeDevolvido},
    {45, toRetornoChequeCompensado},
    {47, toRetornoProtestoImediatoFalencia},
    // The bank's table reads this return code as the remittance kind of the same instruction.
    {48, toRemessaTransferenciaCarteira},
    {49, toRetornoTipoCobrancaAlterado},
    {50, toRetornoChequePendenteCompensacao},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
    {53, toRetornoTituloDDARecusadoCIP},
    {54, toRetornoBaixaTituloNegativadoSemProtesto},
    {73, toRetornoConfirmacaoRecebPedidoNegativacao},
};

constexpr CodigoTexto kDescricoes240[] = {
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
    {73, "73-Confirmação Recebimento Pedido de Negativação"},
};

constexpr CodTipo kOcorrencias400[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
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
    {25, toRetornoProtestoImediatoFalencia},
    {27, toRetornoBaixaRejeitada},
    {28, toRetornoDebitoTarifas},
    {29, toRetornoOcorrenciasDoSacado},
    {30, toRetornoAlteracaoOutrosDadosRejeitada},
    {32, toRetornoComandoRecusado},
    {33, toRetornoRecebimentoInstrucaoAlterarDados},
    {34, toRetornoRetiradoDeCartorio},
    {35, toRetornoDesagendamentoDebitoAutomatico},
    {40, toRetornoEstornoPagamento},
    {55, toRetornoTituloSustadoJudicialmente},
    {68, toRetornoAcertoDadosRateioCredito},
    {69, toRetornoCancelamentoDadosRateio},
    {73, toRetornoConfirmacaoRecebPedidoNegativacao},
    {74, toRetornoConfirmacaoPedidoExclNegativacao},
};

constexpr CodigoTexto kDescricoes400[] = {
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {6, "06-Liquidação Normal"},
    {9, "09-Baixado Automaticamente via Arquivo"},
    {10, "10-Baixado Conforme Instruções da Agência"},
    {11, "11-Em Ser - Arquivo de Títulos Pendentes"},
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
    {24, "24-Entrada Rejeitada por CEP Irregular"},
    {25, "25-Confirmação Recebimento Instrução de Protesto Falimentar"},
    {27, "27-Baixa Rejeitada"},
    {28, "28-Débito de tarifas/custas"},
    {29, "29-Ocorrências do Pagador"},
    {30, "30-Alteração de Outros Dados Rejeitados"},
    {32, "32-Instrução Rejeitada"},
    {33, "33-Confirmação Pedido Alteração Outros Dados"},
    {34, "34-Retirado de Cartório e Manutenção Carteira"},
    {35, "35-Desagendamento do débito automático"},
    {40, "40-Estorno de Pagamento"},
    {55, "55-Sustado Judicial"},
    {68, "68-Acerto dos Dados do Rateio de Crédito"},
    {69, "69-Cancelamento dos Dados do Rateio"},
    {73, "73-Confirmação Recebimento Pedido de Negativação"},
    {74, "74-Confirmação Pedido de Exclusão de Negatativação"},
};

constexpr CodTipo kRemessa240[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaConcederDesconto},
    {8, toRemessaCancelarDesconto},
    {9, toRemessaProtestar},
    {10, toRemessaCancelarInstrucaoProtestoBaixa},
    {11, toRemessaCancelarInstrucaoProtesto},
    {13, toRemessaDispensarJuros},
    {15, toRemessaDispensarMulta},
    {31, toRemessaAlterarNomeEnderecoSacado},
    {45, toRemessaNegativacaoSemProtesto},
    {46, toRemessaBaixaTituloNegativadoSemProtesto},
};

constexpr CodTipo kRemessa400[] = {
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

// The movement codes read back, the same for both formats.
constexpr CodTipo kRemessaLida[] = {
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

constexpr MotivoProprio kMotivosProprios[] = {
    {toRetornoRegistroConfirmado, 76,
     "76-Pagador Eletrônico DDA (NOVO)- Esse motivo somente será disponibilizado no arquivo "
     "retorno para as empresas cadastradas nessa condição"},
};

}  // namespace

TFxTipoOcorrencia TFxBancoBradescoMoneyPlus::CodOcorrenciaToTipo(int codOcorrencia) {
    const bool c240 = FxBoleto().LayoutRemessa == banking::c240;
    return (c240 ? TipoDoCodigo<TFxTipoOcorrencia>({kOcorrencias240}, codOcorrencia)
                 : TipoDoCodigo<TFxTipoOcorrencia>({kOcorrencias400}, codOcorrencia))
        .value_or(toRetornoOutrasOcorrencias);
}

// The code of a kind in the active format's table; "02" for a kind it lacks.
QString TFxBancoBradescoMoneyPlus::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    const bool c240 = FxBoleto().LayoutRemessa == banking::c240;
    const auto codigo = c240 ? CodigoDoTipo<TFxTipoOcorrencia>({kOcorrencias240}, tipo)
                             : CodigoDoTipo<TFxTipoOcorrencia>({kOcorrencias400}, tipo);
    return CodigoDoisDigitos(codigo.value_or(2));
}

// The text of the kind's code; a kind the active table lacks has no text (never the text of
// "02"), and the kind of an unlisted code reads as other occurrences.
QString TFxBancoBradescoMoneyPlus::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras Ocorrências");
    }
    const bool c240 = FxBoleto().LayoutRemessa == banking::c240;
    if (c240) {
        const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({kOcorrencias240}, tipo);
        return codigo ? TextoDoCodigo({kDescricoes240}, *codigo) : QString();
    }
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({kOcorrencias400}, tipo);
    return codigo ? TextoDoCodigo({kDescricoes400}, *codigo) : QString();
}

QString TFxBancoBradescoMoneyPlus::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                                int codMotivo) {
    return MotivoBradesco400(tipo, codMotivo, kMotivosProprios);
}

// The generic readers pass the reason as read: a number has the text of its code.
QString TFxBancoBradescoMoneyPlus::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                                const QString& codMotivo) {
    const int codigo = CodigoNumerico(codMotivo, -1);
    return codigo < 0 ? QString() : CodMotivoRejeicaoToDescricao(tipo, codigo);
}

TFxTipoOcorrencia TFxBancoBradescoMoneyPlus::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({kRemessaLida}, codOcorrencia)
        .value_or(toRemessaRegistrar);
}

QString TFxBancoBradescoMoneyPlus::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    const bool c240 = FxBoleto().LayoutRemessa == banking::c240;
    const auto codigo = c240 ? CodigoDoTipo<TFxTipoOcorrencia>({kRemessa240}, tipo)
                             : CodigoDoTipo<TFxTipoOcorrencia>({kRemessa400}, tipo);
    return CodigoDoisDigitos(codigo.value_or(1));
}

}  // namespace banking
