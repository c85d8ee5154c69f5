// Code tables of the Unicred RS layout: occurrences (both formats), remittance codes by
// format, and the reason texts of each format by occurrence kind.
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_motivos_bradesco400.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/unicred/core/fx_banco_unicred_rs.h"

namespace banking {

namespace {

using CodTipo = CodigoTipo<TFxTipoOcorrencia>;

const CodTipo kRetorno[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {9, toRetornoBaixadoViaArquivo},
    {10, toRetornoBaixadoInstAgencia},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoLiquidadoEmCartorio},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, toRetornoAcertoControleParticipante},
    {24, toRetornoEntradaRejeitaCEPIrregular},
    {27, toRetornoBaixaRejeitada},
    {30, toRetornoAlteracaoOutrosDadosRejeitada},
    {32, toRetornoInstrucaoRejeitada},
    {33, toRetornoRecebimentoInstrucaoAlterarDados},
};

const CodigoTexto kDescricoes[] = {
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {6, "06-Liquidação Normal"},
    {9, "09-Baixado Automaticamente via Arquivo"},
    {10, "10-Baixado conforme instruções da Agência"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Vencimento Alterado"},
    {15, "15-Liquidação em Cartório"},
    {19, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, "21-Confirma Recebimento de Instrução de Não Protestar"},
    {24, "24-Entrada rejeitada por CEP Irregular"},
    {27, "27-Baixa Rejeitada"},
    {30, "30-Alteração de Outros Dados Rejeitados"},
    {32, "32-Instrução Rejeitada"},
    {33, "33-Confirmação Pedido Alteração Outros Dados"},
};

const CodTipo kRemessaLida[] = {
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

const CodTipo kRemessa240[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {9, toRemessaProtestar},
    {25, toRemessaCancelarInstrucaoProtestoBaixa},
    {11, toRemessaCancelarInstrucaoProtesto},
    {22, toRemessaAlterarControleParticipante},
    {23, toRemessaAlterarDadosPagador},
};

const CodTipo kRemessa400[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {10, toRemessaNaoProtestar},
    {18, toRemessaCancelarInstrucaoProtestoBaixa},
    {19, toRemessaCancelarInstrucaoProtesto},
    {31, toRemessaOutrasOcorrencias},
    {45, toRemessaPedidoNegativacao},
    {46, toRemessaExcluirNegativacaoBaixar},
    {47, toRemessaExcluirNegativacaoManterEmCarteira},
};

const CodigoTexto k240Confirmado[] = {{0, "00-Ocorrencia aceita"}};

const CodigoTexto k240Recusado[] = {
    {1, "01 - Código do Banco Inválido"},
    {4, "04-Código de Movimento não permitido para a carteira"},
    {5, "05-Código de Movimento Inválido"},
    {6, "06-Número de Inscrição do Beneficiário Inválido"},
    {7, "07-Agência - Conta Inválida"},
    {8, "08-Nosso Número Inválido"},
    {9, "09-Nosso Número Duplicado"},
    {10, "10-Carteira inválida"},
    {12, "12-Tipo de Documento Inválido"},
    {15, "15-Data de Vencimento inferior a 5 dias uteis para remessa gráfica"},
    {16, "16-Data de Vencimento Inválida"},
    {17, "17-Data de Vencimento Anterior à Data de Emissão"},
    {18, "18-Vencimento fora do Prazo de Operação"},
    {20, "20-Valor do Título Inválido"},
    {24, "24-Data de Emissão Inválida"},
    {25, "25-Data de Emissão Posterior à data de Entrega"},
    {26, "26-Código de juros inválido"},
    {27, "27–Valor de juros inválido"},
    {28, "28–Código de Desconto inválido"},
    {29, "29–Valor de Desconto inválido"},
    {30, "30-Alteração de Dados Rejeitada"},
    {33, "33-Valor de Abatimento Inválido"},
    {34, "34-Valor do Abatimento Maior ou Igual ao Valor do título"},
    {37, "37-Código para Protesto Inválido"},
    {38, "38-Prazo para Protesto Inválido"},
    {39, "39-Pedido de Protesto Não Permitido para o Título"},
    {40, "40-Título com Ordem de Protesto Emitida"},
    {41, "41-Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
    {45, "45-Nome Sacado nao informado"},
    {46, "46-Número de Inscrição do Pagador Inválido"},
    {47, "47-Endereço do Pagador Não Informado"},
    {48, "48-CEP Inválido"},
    {52, "52-Unidade Federativa Inválida"},
    {57, "57–Código de Multa inválido"},
    {58, "58–Data de Multa inválido"},
    {59, "59–Valor / percentual de Multa inválido"},
    {60, "60-Movimento para Título não Cadastrado"},
    {63, "63-Entrada para Título já cadastrado"},
    {79, "79–Data de Juros inválida"},
    {80, "80–Data de Desconto inválida"},
    {86, "86-Seu Número Inválido"},
};

const CodigoTexto k400BaixadoInstAgencia[] = {{0, "00-Baixado comandada"}};

const CodigoTexto k400BaixaRejeitada[] = {
    {4, "04-Codigo de ocorrencia nao permitido para a carteira"},
    {7, "07-Agencia\\Conta\\Digito invalidos"},
    {8, "08-Nosso numero invalido"},
    {10, "10-Carteira invalida"},
    {15, "15-Carteira\\Agencia\\Conta\\NossoNumero invalidos"},
    {40, "40-Titulo com ordem de protesto emitido"},
    {60, "60-Movimento para titulo nao cadastrado"},
    // The bank's own text of reason 77 carries the number 70.
    {77, "70-Transferencia para desconto nao permitido para a carteira"},
    {85, "85-Titulo com pagamento vinculado"},
};

const CodigoTexto k400CepIrregular[] = {{0, "00-CEP invalido"}};

const CodigoTexto k400InstrucaoRejeitada[] = {
    {1, "01-Código do Banco inválido"},
    {2, "02-Código do registro detalhe inválido"},
    {4, "04-Código de ocorrência não permitido para a carteira"},
    {5, "05-Código de ocorrência não numérico"},
    {7, "07-Agência/Conta/dígito inválidos"},
    {8, "08-Nosso número inválido"},
    {10, "10-Carteira inválida"},
    {15, "15-Características da cobrança incompatíveis"},
    {16, "16-Data de vencimento inválida"},
    {17, "17-Data de vencimento anterior a data de emissão"},
    {18, "18-Vencimento fora do prazo de operação"},
    {20, "20-Valor do título inválido"},
    {21, "21-Espécie do Título inválida"},
    {22, "22-Espécie não permitida para a carteira"},
    {24, "24-Data de emissão inválida"},
    {28, "28-Código de desconto inválido"},
    {29, "29-Valor do desconto maior/igual ao valor do Título"},
    {30, "30-Desconto a conceder não confere"},
    {31, "31-Concessão de desconto - Já existe desconto anterior"},
    {33, "33-Valor do abatimento inválido"},
    {34, "34-Valor do abatimento maior/igual ao valor do Título"},
    {36, "36-Concessão abatimento - Já existe abatimento anterior"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido de protesto não permitido para o Título"},
    {40, "40-Título com ordem de protesto emitido"},
    {41, "41-Pedido cancelamento/sustação para Título sem instrução de protesto"},
    {42, "42-Código para baixa/devolução inválido"},
    {45, "45-Nome do Sacado não informado"},
    {46, "46-Tipo/número de inscrição do Sacado inválidos"},
    {47, "47-Endereço do Sacado não informado"},
    {48, "48-CEP Inválido"},
    {60, "60-Movimento para Título não cadastrado"},
    {85, "85-Título com pagamento vinculado"},
    {86, "86-Seu número inválido"},
};

const CodigoTexto k400Confirmado[] = {{0, "00-Ocorrencia aceita"}};

const CodigoTexto k400Recusado[] = {
    {2, "02-Codigo do registro detalhe invalido"},
    {3, "03-Codigo da Ocorrencia Invalida"},
    {4, "04-Codigo da Ocorrencia nao permitida para a carteira"},
    {5, "05-Codigo de Ocorrencia nao numerico"},
    {7, "07-Agencia\\Conta\\Digito invalido"},
    {8, "08-Nosso numero invalido"},
    {9, "09-Nosso numero duplicado"},
    {10, "10-Carteira invalida"},
    {16, "16-Data de vencimento invalida"},
    {18, "18-Vencimento fora do prazo de operacao"},
    {20, "20-Valor do titulo invalido"},
    {21, "21-Especie do titulo invalida"},
    {22, "22-Especie nao permitida para a carteira"},
    {24, "24-Data de emissao invalida"},
    {38, "38-Prazo para protesto invalido"},
    {44, "44-Agencia cedente nao prevista"},
    {45, "45-Nome Sacado nao informado"},
    {46, "46-Tipo/numero inscricao sacado invalido"},
    {47, "47-Endereco sacado nao informado"},
    {48, "48-CEP invalido"},
    {63, "63-Entrada para titulo ja cadastrado"},
};

}  // namespace

TFxTipoOcorrencia TFxBancoUnicredRS::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({kRetorno}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

QString TFxBancoUnicredRS::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(CodigoDoTipo<TFxTipoOcorrencia>({kRetorno}, tipo).value_or(2));
}

QString TFxBancoUnicredRS::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras Ocorrências");
    }
    // A kind without a code of its own has no text (never the text of code 02).
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({kRetorno}, tipo);
    return codigo ? TextoDoCodigo({kDescricoes}, *codigo) : QString();
}

QString TFxBancoUnicredRS::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    if (FxBoleto().LayoutRemessa == c240) {
        switch (tipo) {
            case toRetornoRegistroConfirmado:
                return TextoMotivoOuOutros(k240Confirmado, codMotivo);
            case toRetornoRegistroRecusado:
                return TextoMotivoOuOutros(k240Recusado, codMotivo);
            default:
                return {};
        }
    }
    switch (tipo) {
        case toRetornoAlteracaoOutrosDadosRejeitada:
            return TextoMotivoOuOutros(MotivosAlteracaoRejeitadaResumida400(), codMotivo);
        case toRetornoBaixadoInstAgencia:
            return TextoMotivoOuOutros(k400BaixadoInstAgencia, codMotivo);
        case toRetornoBaixadoViaArquivo:
            return TextoMotivoOuOutros(MotivosBradesco400(toRetornoBaixadoViaArquivo), codMotivo);
        case toRetornoBaixaRejeitada:
            return TextoMotivoOuOutros(k400BaixaRejeitada, codMotivo);
        case toRetornoEntradaRejeitaCEPIrregular:
            return TextoMotivoOuOutros(k400CepIrregular, codMotivo);
        case toRetornoInstrucaoRejeitada:
            return TextoMotivoOuOutros(k400InstrucaoRejeitada, codMotivo);
        case toRetornoLiquidado:
            return TextoMotivoOuOutros(MotivosBradesco400(toRetornoLiquidado), codMotivo);
        case toRetornoLiquidadoEmCartorio:
            return TextoMotivoOuOutros(MotivosBradesco400(toRetornoLiquidadoEmCartorio), codMotivo);
        case toRetornoRegistroConfirmado:
            return TextoMotivoOuOutros(k400Confirmado, codMotivo);
        case toRetornoRegistroRecusado:
            return TextoMotivoOuOutros(k400Recusado, codMotivo);
        default:
            return CodigoDoisDigitos(codMotivo) + QStringLiteral(" - Outros Motivos");
    }
}

QString TFxBancoUnicredRS::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                        const QString& codMotivo) {
    // The generic readers pass the code as read: a number goes to the table.
    const int codigo = CodigoNumerico(codMotivo, -1);
    return codigo >= 0 ? CodMotivoRejeicaoToDescricao(tipo, codigo) : QString();
}

TFxTipoOcorrencia TFxBancoUnicredRS::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({kRemessaLida}, codOcorrencia)
        .value_or(toRemessaRegistrar);
}

QString TFxBancoUnicredRS::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    const bool c240 = FxBoleto().LayoutRemessa == banking::c240;
    return CodigoDoisDigitos(
        CodigoDoTipo<TFxTipoOcorrencia>(
            {c240 ? std::span<const CodTipo>(kRemessa240) : std::span<const CodTipo>(kRemessa400)},
            tipo)
            .value_or(1));
}

}  // namespace banking
