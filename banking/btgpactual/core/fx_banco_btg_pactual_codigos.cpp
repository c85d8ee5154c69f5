// BTG Pactual code tables: return occurrences and their texts, rejection, settlement and fee
// reasons.
#include "banking/boleto/core/fx_motivos_compartilhados.h"
#include "banking/btgpactual/core/fx_banco_btg_pactual.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

namespace {

constexpr CodigoTipo<TFxTipoOcorrencia> kOcorrencias[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {9, toRetornoBaixaAutomatica},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoBaixadoFrancoPagamento},
    {17, toRetornoLiquidadoSemRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, toRetornoEntradaEmCartorio},
    {24, toRetornoRetiradoDeCartorio},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {27, toRetornoAlteracaoUsoCedente},
    {28, toRetornoDebitoTarifas},
    {29, toRetornoOcorrenciasDoSacado},
    {30, toRetornoAlteracaoDadosRejeitados},
    {33, toRetornoAcertoDadosRateioCredito},
    {34, toRetornoCancelamentoDadosRateio},
    {35, toRetornoDesagendamentoDebitoAutomatico},
    {36, toRetornoConfirmacaoEmailSMS},
    {37, toRetornoEmailSMSRejeitado},
    {38, toRetornoAlterarPrazoLimiteRecebimento},
    {39, toRetornoDispensarPrazoLimiteRecebimento},
    {40, toRetornoAlteracaoSeuNumero},
    {41, toRetornoAcertoControleParticipante},
    {42, toRetornoDadosAlterados},
    {43, toRetornoAlterarSacadorAvalista},
    {44, toRetornoChequeDevolvido},
    {45, toRetornoChequeCompensado},
    {46, toRetornoProtestoSustado},
    {47, toRetornoProtestoImediatoFalencia},
    {48, toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca},
    {49, toRetornoTipoCobrancaAlterado},
    {50, toRetornoChequePendenteCompensacao},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
    {53, toRetornoTituloDDARecusadoCIP},
    {54, toRetornoBaixaTituloNegativadoSemProtesto},
    {55, toRetornoConfirmacaoPedidoDispensaMulta},
    {56, toRetornoConfirmacaoPedidoCobrancaMulta},
    {57, toRetornoRecebimentoInstrucaoAlterarJuros},
    {58, toRetornoAlterarDataDesconto},
    {59, toRetornoConfirmacaoPedidoAlteracaoBeneficiarioTitulo},
    {60, toRetornoRecebimentoInstrucaoDispensarJuros},
    {61, toRetornoConfirmacaoAlteracaoValorNominal},
    {62, toRetornoTituloSustadoJudicialmente},
    {63, toRetornoTituloSustadoJudicialmente},
    {64, toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual},
    {65, toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual},
};

// The bank's texts; the codes it gives none for carry FEBRABAN's text of the movement code.
constexpr CodigoTexto kDescricoes[] = {
    {2, "02 – Entrada confirmada"},
    {3, "03 – Entrada Rejeitada"},
    {4, "04 – Transferência de Carteira/Entrada"},
    {5, "05 – Transferência de Carteira/Baixa"},
    {6, "06 – Liquidação"},
    {7, "07 – Confirmação do Recebimento da Instrução de Desconto"},
    {8, "08 – Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, "09 – Baixa"},
    {11, "11 – Títulos em Carteira (em ser)"},
    {12, "12 – Confirmação Recebimento Instrução de Abatimento"},
    {13, "13 – Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, "14 – Confirmação Recebimento Instrução Alteração de Vencimento"},
    {15, "15 – Franco de Pagamento"},
    {17, "17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, "19 – Confirmação Recebimento Instrução de Protesto"},
    {20, "20 – Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, "23 – Remessa a Cartório"},
    {24, "24 – Retirada de Cartório e Manutenção em Carteira"},
    {25, "25 – Protestado e Baixado"},
    {26, "26 – Instrução Rejeitada"},
    {27, "27 – Confirmação do Pedido de Alteração de Outros Dados"},
    {28, "28 – Débito de Tarifas/Custas"},
    {29, "29 – Ocorrências do Sacado"},
    {30, "30 – Alteração de Dados Rejeitada"},
    {33, "33 – Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, "34 – Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {35, "35 – Confirmação do Desagendamento do Débito Automático"},
    {36, "36 – Confirmação de Envio de E-mail/SMS"},
    {37, "37 – Envio de E-mail/SMS Rejeitado"},
    {38, "38 – Confirmação de Alteração do Prazo Limite de Recebimento"},
    {39, "39 – Confirmação de Dispensa de Prazo Limite de Recebimento"},
    {40, "40 – Confirmação da Alteração do Número do Título Dado pelo Beneficiário"},
    {41, "41 – Confirmação da Alteração do Número Controle do Participante"},
    {42, "42 – Confirmação da Alteração dos Dados do Pagador"},
    {43, "43 – Confirmação da Alteração dos Dados do Sacador/Avalista"},
    {44, "44 – Título pago com cheque devolvido"},
    {45, "45 – Título pago com cheque compensado"},
    {46, "46 – Instrução para Cancelar Protesto Confirmada"},
    {47, "47 – Instrução para Protesto para Fins Falimentares Confirmada"},
    {48, "48 – Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
    {49, "49 – Alteração de Contrato de Cobrança"},
    {50, "50 – Título pago com cheque pendente de compensação"},
    {51, "51 – Título DDA Reconhecido pelo Pagador"},
    {52, "52 – Título DDA Não Reconhecido pelo Pagador"},
    {53, "53 – Título DDA Recusado pela CIP"},
    {54, "54 – Confirmação da Instrução de Baixa de Título Negativado sem Protesto"},
    {55, "55 – Confirmação de Pedido de Dispensa de Multa"},
    {56, "56 – Confirmação do Pedido de Cobrança de Multa"},
    {57, "57 – Confirmação do Pedido de Alteração de Cobrança de Juros"},
    {58, "58 – Confirmação do Pedido de Alteração do Valor/Data de Desconto"},
    {59, "59 – Confirmação do Pedido de Alteração do Beneficiário do Título"},
    {60, "60 – Confirmação do Pedido de Dispensa de Juros de Mora"},
    {61, "61 – Confirmação de Alteração do Valor Nominal do Título"},
    {63, "63 – Título Sustado Judicialmente"},
    {64, "64 – Confirmação de Alteração do Valor Mínimo/Percentual"},
    {65, "65 – Confirmação de Alteração do Valor Máximo/Percentual"},
};

constexpr CodigoTexto kMotivosRejeicao[] = {
    {1, "01-Código do Banco Inválido"},
    {2, "02-Código do Registro Detalhe Inválido"},
    {3, "03-Código do Segmento Inválido"},
    {4, "04-Código de Movimento Não Permitido para Carteira"},
    {5, "05-Código de Movimento Inválido"},
    {6, "06-Tipo/Número de Inscrição do Beneficiário Inválidos"},
    {7, "07-Agência/Conta/DV Inválido"},
    {8, "08-Nosso Número Inválido"},
    {9, "09-Nosso Número Duplicado"},
    {10, "10-Carteira Inválida"},
    {11, "11-Forma de Cadastramento do Título Inválido"},
    {12, "12-Tipo de Documento Inválido"},
    {13, "13-Identificação da Emissão do Boleto de Pagamento Inválida"},
    {14, "14-Identificação da Distribuição do Boleto de Pagamento Inválida"},
    {15, "15-Características da Cobrança Incompatíveis"},
    {16, "16-Data de Vencimento Inválida"},
    {17, "17-Data de Vencimento Anterior a Data de Emissão"},
    {18, "18-Vencimento Fora do Prazo de Operação"},
    {19, "19-Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias"},
    {20, "20-Valor do Título Inválido"},
    {21, "21-Espécie do Título Inválida"},
    {22, "22-Espécie do Título Não Permitida para a Carteira"},
    {23, "23-Aceite Inválido"},
    {24, "24-Data da Emissão Inválida"},
    {25, "25-Data da Emissão Posterior a Data de Entrada"},
    {26, "26-Código de Juros de Mora Inválido"},
    {27, "27-Valor/Taxa de Juros de Mora Inválido"},
    {28, "28-Código do Desconto Inválido"},
    {29, "29-Valor do Desconto Maior ou Igual ao Valor do Título"},
    {30, "30-Desconto a Conceder Não Confere"},
    {31, "31-Concessão de Desconto - Já Existe Desconto Anterior"},
    {32, "32-Valor do IOF Inválido"},
    {33, "33-Valor do Abatimento Inválido"},
    {34, "34-Valor do Abatimento Maior ou Igual ao Valor do Título"},
    {35, "35-Valor a Conceder Não Confere"},
    {36, "36-Concessão de Abatimento - Já Existe Abatimento Anterior"},
    {37, "37-Código para Protesto Inválido"},
    {38, "38-Prazo para Protesto Inválido"},
    {39, "39-Pedido de Protesto Não Permitido para o Título"},
    {40, "40-Título com Ordem de Protesto Emitida"},
    {41, "41-Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
    {42, "42-Código para Baixa/Devolução Inválido"},
    {43, "43-Prazo para Baixa/Devolução Inválido"},
    {44, "44-Código da Moeda Inválido"},
    {45, "45-Nome do Pagador Não Informado"},
    {46, "46-Tipo/Número de Inscrição do Pagador Inválidos"},
    {47, "47-Endereço do Pagador Não Informado"},
    {48, "48-CEP Inválido"},
    {49, "49-CEP Sem Praça de Cobrança (Não Localizado)"},
    {50, "50-CEP Referente a um Banco Correspondente"},
    {51, "51-CEP incompatível com a Unidade da Federação"},
    {52, "52-Unidade da Federação Inválida"},
    {53, "53-Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},
    {54, "54-Sacador/Avalista Não Informado"},
    {55, "55-Nosso número no Banco Correspondente Não Informado"},
    {56, "56-Código do Banco Correspondente Não Informado"},
    {57, "57-Código da Multa Inválido"},
    {58, "58-Data da Multa Inválida"},
    {59, "59-Valor/Percentual da Multa Inválido"},
    {60, "60-Movimento para Título Não Cadastrado"},
    {61, "61-Alteração da Agência Cobradora/DV Inválida"},
    {62, "62-Tipo de Impressão Inválido"},
    {63, "63-Entrada para Título já Cadastrado"},
    {64, "64-Número da Linha Inválido"},
    {65, "65-Código do Banco para Débito Inválido"},
    {66, "66-Agência/Conta/DV para Débito Inválido"},
    {67, "67-Dados para Débito incompatível com a Identificação da Emissão do Boleto de Pagamento"},
    {68, "68-Débito Automático Agendado"},
    {69, "69-Débito Não Agendado - Erro nos Dados da Remessa"},
    {70, "70-Débito Não Agendado - Pagador Não Consta do Cadastro de Autorizante"},
    {71, "71-Débito Não Agendado - Beneficiário Não Autorizado pelo Pagador"},
    {72, "72-Débito Não Agendado - Beneficiário Não Participa da Modalidade Débito"},
    {73, "73-Débito Não Agendado - Código de Moeda Diferente de Real (R$)"},
    {74, "74-Débito Não Agendado - Data Vencimento Inválida"},
    {75, "75-Débito Não Agendado, Conforme seu Pedido, Título Não Registrado"},
    {76, "76-Débito Não Agendado, Tipo/Num. Inscrição do Debitado, Inválido"},
    {77, "77-Transferência para Desconto Não Permitida para a Carteira do Título"},
    {78, "78-Data Inferior ou Igual ao Vencimento para Débito Automático"},
    {79, "79-Data Juros de Mora Inválido"},
    {80, "80-Data do Desconto Inválida"},
    {81, "81-Tentativas de Débito Esgotadas - Baixado"},
    {82, "82-Tentativas de Débito Esgotadas - Pendente"},
    {83, "83-Limite Excedido"},
    {84, "84-Número Autorização Inexistente"},
    {85, "85-Título com Pagamento Vinculado"},
    {86, "86-Seu Número Inválido"},
    {87, "87--mail/SMS enviado"},
    {88, "88--mail Lido"},
    {89,
     "89--mail/SMS devolvido - endereço de e-mail ou número do celular incorreto ‘90’= e-mail "
     "devolvido - caixa postal cheia"},
    {91, "91--mail/número do celular do Pagador não informado"},
    {92, "92-agador optante por Boleto de Pagamento Eletrônico - e-mail não enviado"},
    {93, "93-ódigo para emissão de Boleto de Pagamento não permite envio de e-mail"},
    {94, "94-ódigo da Carteira inválido para envio e-mail."},
    {95, "95-ntrato não permite o envio de e-mail"},
    {96, "96-úmero de contrato inválido"},
    {97,
     "97-Rejeição da alteração do prazo limite de recebimento (a data deve ser informada no campo "
     "28.3.p)"},
    {98, "98-Rejeição de dispensa de prazo limite de recebimento"},
    {99, "99-Rejeição da alteração do número do título dado pelo Beneficiário"},
};

QString MotivoNumerado(int codigo) {
    return QStringLiteral("%1 - Motivo %1").arg(CodigoDoisDigitos(codigo));
}

}  // namespace

TFxTipoOcorrencia TFxBancoBTGPactual::CodOcorrenciaToTipo(int codOcorrencia) {
    if (codOcorrencia <= 0) {
        return toTipoOcorrenciaNenhum;
    }
    return TipoDoCodigo<TFxTipoOcorrencia>({kOcorrencias}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

QString TFxBancoBTGPactual::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    if (tipo == toRetornoTituloSustadoJudicialmente) {
        return QStringLiteral("63");
    }
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({kOcorrencias}, tipo);
    return codigo ? CodigoDoisDigitos(*codigo) : QString();
}

QString TFxBancoBTGPactual::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras ocorrências");
    }
    const QString codigo = TipoOcorrenciaToCod(tipo);
    return codigo.isEmpty() ? QString() : TextoDoCodigo({kDescricoes}, codigo.toInt());
}

QString TFxBancoBTGPactual::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                         const QString& codMotivo) {
    return CodMotivoRejeicaoToDescricao(tipo, CodigoNumerico(codMotivo, 0));
}

QString TFxBancoBTGPactual::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    switch (tipo) {
        case toRetornoAlteracaoDadosRejeitados:
        case toRetornoInstrucaoRejeitada:
        case toRetornoRegistroConfirmado:
        case toRetornoRegistroRecusado: {
            const QString texto = TextoDoCodigo({kMotivosRejeicao}, codMotivo);
            return texto.isEmpty() ? QStringLiteral("XX-Outros motivos") : texto;
        }
        case toRetornoBaixaAutomatica:
        case toRetornoLiquidado:
        case toRetornoLiquidadoSemRegistro: {
            const QString texto = TextoDoCodigo({MotivosLiquidacao240()}, codMotivo);
            return texto.isEmpty() ? MotivoNumerado(codMotivo) : texto;
        }
        case toRetornoDebitoTarifas: {
            const QString texto = TextoDoCodigo({MotivosTarifas()}, codMotivo);
            return texto.isEmpty() ? MotivoNumerado(codMotivo) : texto;
        }
        default:
            return QString();
    }
}

}  // namespace banking
