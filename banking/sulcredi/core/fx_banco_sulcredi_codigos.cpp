// Sulcredi code tables: remittance and return occurrences, descriptions and reasons.
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/sulcredi/core/fx_banco_sulcredi.h"

#include "banking/boleto/core/fx_motivos_bradesco400.h"

namespace banking {

namespace {

constexpr CodigoTipo<TFxTipoOcorrencia> kRemessa[] = {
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

constexpr CodigoTipo<TFxTipoOcorrencia> kRetorno[] = {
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
    {27, toRetornoBaixaRejeitada},
    {28, toRetornoDebitoTarifas},
    {29, toRetornoOcorrenciasDoSacado},
    {30, toRetornoAlteracaoOutrosDadosRejeitada},
    {32, toRetornoComandoRecusado},
    {33, toRetornoRecebimentoInstrucaoAlterarDados},
    {34, toRetornoRetiradoDeCartorio},
    {35, toRetornoDesagendamentoDebitoAutomatico},
    {99, toRetornoRegistroRecusado},
};

constexpr CodigoTexto kDescricoes[] = {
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
    {40, "40-Estorno de Pagamento"},
    {55, "55-Sustado Judicial"},
    {68, "68-Acerto dos dados do rateio de Crédito"},
    {69, "69-Cancelamento dos dados do rateio"},
};

constexpr CodigoTexto kMotivosLiquidadoAposBaixaOuNaoRegistro[] = {
    {0, "00-Pago com dinheiro"},
    {15, "15-Pago com cheque"},
};

// Sulcredi's reasons are Bradesco's CNAB 400 ones, but for a settlement after a write-off
// (its automatic-debit texts).
std::span<const CodigoTexto> MotivosSulcredi(TFxTipoOcorrencia tipo) {
    if (tipo == toRetornoLiquidadoAposBaixaOuNaoRegistro) {
        return kMotivosLiquidadoAposBaixaOuNaoRegistro;
    }
    return MotivosBradesco400(tipo);
}

}  // namespace

TFxTipoOcorrencia TFxBancoSulcredi::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({kRemessa}, codOcorrencia).value_or(toRemessaRegistrar);
}

QString TFxBancoSulcredi::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(CodigoDoTipo<TFxTipoOcorrencia>({kRemessa}, tipo).value_or(1));
}

TFxTipoOcorrencia TFxBancoSulcredi::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({kRetorno}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

// A kind without a code of the bank has none (never another kind's code).
QString TFxBancoSulcredi::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({kRetorno}, tipo);
    return codigo ? CodigoDoisDigitos(*codigo) : QString();
}

QString TFxBancoSulcredi::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras ocorrências");
    }
    const QString codigo = TipoOcorrenciaToCod(tipo);
    return codigo.isEmpty() ? QString() : TextoDoCodigo({kDescricoes}, codigo.toInt());
}

QString TFxBancoSulcredi::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                       const QString& codMotivo) {
    return CodMotivoRejeicaoToDescricao(tipo, CodigoNumerico(codMotivo, 0));
}

// A code without a text keeps its whole number: "116 - Outros Motivos".
QString TFxBancoSulcredi::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    const QString texto = TextoDoCodigo({MotivosSulcredi(tipo)}, codMotivo);
    if (!texto.isEmpty()) {
        return texto;
    }
    return CodigoDoisDigitos(codMotivo) + QStringLiteral(" - Outros Motivos");
}

}  // namespace banking
