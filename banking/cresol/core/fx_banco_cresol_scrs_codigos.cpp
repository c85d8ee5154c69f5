// Cresol SC/RS code tables: the return occurrences of the Bradesco form by format, the
// remittance movements and the reason texts by occurrence kind.
#include <span>

#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_motivos_bradesco400.h"
#include "banking/boleto/core/fx_motivos_compartilhados.h"
#include "banking/boleto/core/fx_ocorrencias_bradesco_formatos.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/cresol/core/fx_banco_cresol_scrs.h"

namespace banking {

namespace {

constexpr CodigoTipo<TFxTipoOcorrencia> kMovimentosRemessa[] = {
    {2, toRemessaBaixar},
    {3, toRemessaProtestoFinsFalimentares},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaAlterarControleParticipante},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {10, toRemessaCancelarInstrucaoProtestoBaixa},
    {11, toRemessaCancelarInstrucaoProtesto},
    {22, toRemessaTransfCessaoCreditoIDProd10},
    {23, toRemessaTransferenciaCarteira},
    {24, toRemessaDevTransferenciaCarteira},
    {31, toRemessaOutrasOcorrencias},
    {68, toRemessaAcertarRateioCredito},
    {69, toRemessaCancelarRateioCredito},
};

// Reasons of a text code ("A1", "G2"), compared whole.
struct MotivoTexto {
    const char* codigo;
    const char* texto;
};

constexpr MotivoTexto kMotivosRecusaTexto[] = {
    {"A1", "A1-Rejeição da alteração do número controle do participante"},
    {"A2", "A2-Rejeição da alteração dos dados do sacado"},
    {"A3", "A3-Rejeição da alteração dos dados do sacador/avalista"},
    {"A4", "A4-Sacado DDA"},
    {"A5", "A5-Registro Rejeitado - Título já Liquidado"},
    {"A6", "A6-Código do Convenente Inválido ou Encerrado"},
    {"A7", "A7-Título se já encontra na situação Pretendida"},
    {"A8", "A8-Valor do Abatimento inválido para cancelamento"},
    {"A9", "A9-Não autoriza pagamento parcial"},
    {"B1", "B1-Autoriza recebimento parcial"},
};

constexpr CodigoTexto kMotivosRecusa[] = {
    {0, "00-Ocorrência aceita, entrada confirmada"},
    {1, "01-Código do Banco Inválido"},
    {2, "02-Código do Registro Detalhe Inválido"},
    {3, "03-Código do Segmento Inválido"},
    {4, "04-Código de Movimento Não Permitido para Carteira"},
    {5, "05-Código de Movimento Inválido"},
    {6, "06-Tipo/Número de Inscrição do Cedente Inválidos"},
    {7, "07-Agência/Conta/DV Inválido"},
    {8, "08-Nosso Número Inválido"},
    {9, "09-Nosso Número Duplicado"},
    {10, "10-Carteira Inválida"},
    {11, "11-Forma de Cadastramento do Título Inválido"},
    {12, "12-Tipo de Documento Inválido"},
    {13, "13-Identificação de Emissão do Bloqueto Inválida"},
    {14, "14-Identificação da Distribuição do Bloqueto Inválida"},
    {15, "15-Características da Cobrança Incompatíveis"},
    {16, "16-Data de Vencimento Inválida"},
    {17, "17-Data de Vencimento Anterior a Data de Emissão"},
    {18, "18-Vencimento Fora do Prazo de Operação"},
    {19, "19-Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias"},
    {20, "20-Valor do Título Inválido"},
    {21, "21-Espécie do Título Inválida"},
    {22, "22-Espécie do Título Não Permitida para a Carteira"},
    {23, "23-Aceite Inválido"},
    {24, "24-Data de Emissão Inválida"},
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
    {43, "43-Prazo para Baixa/Devolução Inválida"},
    {44, "44-Código da Moeda Inválido"},
    {45, "45-Nome do Sacado Não Informado"},
    {46, "46-Tipo/Número de Inscrição do Sacado Inválido"},
    {47, "47-Endereço do Sacado Não Informado"},
    {48, "48-CEP Inválido"},
    {49, "49-CEP Sem Praça de Cobrança (Não Localizado)"},
    {50, "50-CEP Referente a um Banco Correspondente"},
    {51, "51-CEP imcompatível com a Unidade da Federação"},
    {52, "52-Registro de Título já liquidado Cart. 17"},
    {53, "53-Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},
    {54, "54-Sacador/Avalista Não Informado"},
    {55, "55-Nosso Número no Banco Correspondente Não Informado"},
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
    {67, "67-Dados para Débito incompatível com a Identificação da Emissão do Bloqueto"},
    {68, "68-Débito Automático Agendado"},
    {69, "69-Débito Não Agendado - Erro nos Dados da Remessa"},
    {70, "70-Débito Não Agendado - Sacado Não Consta do Cadastro de Autorizante"},
    {71, "71-Débito Não Agendado - Cedente Não Autorizado pelo Sacado"},
    {72, "72-Débito Não Agendado - Cedente Não Participa da Modalidade Débito Automático"},
    {73, "73-Débito Não Agendado - Código de Moeda Diferente de Reao (R$)"},
    {74, "74-Débito Não Agendado - Data Vencimento Inválida"},
    {75, "75-Débito Não Agendado, Conforme seu Pedido, Título Não Registrado"},
    {76, "76-Débito Não Agendado, Tipo/Num. Inscrição do Debitado, Inválido"},
    {77, "77-Transferência para Desconto Não Permitida para a Cateira do Título"},
    {78, "78-Data Inferior ou Igual ao Vencimento para Débito Automático"},
    {79, "79-Data Juros de Mora Inválido"},
    {80, "80-Data do Desconto Inválida"},
    {81, "81-Tentativas de Débito Esgotadas - Baixado"},
    {82, "82-Tentativas de Débito Esgotadas - Pendente"},
    {83, "83-Limite Excedido"},
    {84, "84-Número Autorização Inexistente"},
    {85, "85-Título com Pagamento Vinculado"},
    {86, "86-Seu Número Inválido"},
    {87, "87-e-mail/SMS enviado"},
    {88, "88-e-mail Lido"},
    {89, "89-e-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto"},
    {90, "90-e-mail devolvido - caixa postal cheia"},
    {91, "91-e-mail/número do celular do sacado não informado"},
    {92, "92-Sacado optante por Bloqueto Eletrônico - e-mail não enviado"},
    {93, "93-Código para emissão de bloqueto não permite envio de e-mail"},
    {94, "94-Código da Carteira inválido para envio e-mail"},
    {95, "95-Contrato não permite o envio de e-mail"},
    {96, "96-Número de contrato inválido"},
    {97, "97-Rejeição da alteração do prazo limite de recebimento"},
    {98, "98-Rejeição de dispensa de prazo limite de recebimento"},
    {99, "99-Rejeição da alteração do número do título dado pelo cedente"},
};

constexpr CodigoTexto kMotivosLiquidacao[] = {
    {0, "00-Ocorrência aceita, liquidação normal"},
    {1, "01-Por Saldo"},
    {2, "02-Por Conta"},
    {3, "03-Liquidação no Guichê de Caixa em Dinheiro"},
    {4, "04-Compensação Eletrônica"},
    {5, "05-Compensação Convencional"},
    {6, "06-Por Meio Eletrônico"},
    {7, "07-Após Feriado Local"},
    {8, "08-Em Cartório"},
    {9, "09-Comandada Banco"},
    {10, "10-Comandada Cliente Arquivo"},
    {11, "11-Comandada Cliente On-line"},
    {12, "12-Decurso Prazo - Cliente"},
    {13, "13-Decurso Prazo - Banco"},
    {14, "14-Protestado"},
    {15, "15-Título Excluído"},
    {30, "30-Liquidação no Guichê de Caixa em Cheque"},
    {31, "31-Liquidação em banco correspondente"},
    {32, "32-Liquidação Terminal de Auto-Atendimento"},
    {33, "33-Liquidação na Internet (Home banking)"},
    {34, "34-Liqudado Office Banking"},
    {35, "35-Liquidado Correspondente em Dinheiro"},
    {36, "36-Liquidado Correspondente em Cheque"},
    {37, "37-Liquidado por meio de Central de Atendimento (Telefone)"},
};

constexpr CodigoTexto kMotivosBaixaRejeitada[] = {
    {0, "00-Ocorrência aceita, baixa rejeitada"},
    {4, "04-Codigo de ocorrencia nao permitido para a carteira"},
    {7, "07-Agencia\\Conta\\Digito invalidos"},
    {8, "08-Nosso numero invalido"},
    {10, "10-Carteira invalida"},
    {15, "15-Carteira\\Agencia\\Conta\\NossoNumero invalidos"},
    {40, "40-Titulo com ordem de protesto emitido"},
    {42, "42-Codigo para baixa/devolucao via Telebradesco invalido"},
    {60, "60-Movimento para titulo nao cadastrado"},
    {77, "70-Transferencia para desconto nao permitido para a carteira"},
    {85, "85-Titulo com pagamento vinculado"},
};

constexpr MotivoTexto kMotivosCartorio[] = {
    {"G2", "G2-Título aceito: sem a assinatura do sacado"},
    {"G3", "G3-Título aceito: rasurado ou rasgado"},
    {"G4", "G4-Título aceito: falta título(agência cedente deverá enviá-lo)"},
    {"G6", "G6-Título aceito: sem endosso ou cedente irregular"},
    {"G7", "G7-Título aceito: valor por extenso diferente do valor numérico"},
};

constexpr MotivoTexto kMotivosExclusaoNegativacao[] = {
    {"N1", "N1-Decurso de Prazo"},
    {"N2", "N2-Determinação Judicial"},
    {"N3", "N3-Solicitação de Empresa Conveniada"},
    {"N4", "N4-Devolução de Comunicado pelos Correios"},
    {"N5", "N5-Diversos"},
};

constexpr MotivoTexto kMotivosInfOutros[] = {
    {"N4", "N4-Devolução de Comunicado pelos Correios"},
    {"N5", "N5-Diversos"},
};

const char* PorTexto(std::span<const MotivoTexto> tabela, const QString& codigo) {
    for (const MotivoTexto& m : tabela) {
        if (codigo == QLatin1String(m.codigo)) {
            return m.texto;
        }
    }
    return nullptr;
}

// The code zero-filled to two characters and kept whole when longer.
QString CodigoDoMotivo(const QString& codigo) {
    return codigo.rightJustified(2, QChar('0'));
}

QString OutrosMotivos(const QString& codigo) {
    return CodigoDoMotivo(codigo) + QStringLiteral(" - Outros Motivos");
}

// The text of a numeric reason in `tabela`, or the other-reasons text.
QString Numerico(std::span<const CodigoTexto> tabela, const QString& codigo) {
    const int n = CodigoNumerico(codigo, -1);
    if (n >= 0) {
        if (const CodigoTexto* linha = LinhaDoCodigo({tabela}, n)) {
            return QString::fromUtf8(linha->texto);
        }
    }
    return OutrosMotivos(codigo);
}

// The text of one code at `codigo` when it is that number, else the other-reasons text.
QString Unico(int numero, const char* texto, const QString& codigo) {
    return CodigoNumerico(codigo, -1) == numero ? QString::fromUtf8(texto) : OutrosMotivos(codigo);
}

}  // namespace

TFxTipoOcorrencia TFxBancoCresolSCRS::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoOcorrenciaBradesco(FxBoleto().LayoutRemessa, codOcorrencia);
}

QString TFxBancoCresolSCRS::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    return CodigoOcorrenciaBradesco(FxBoleto().LayoutRemessa, tipo);
}

QString TFxBancoCresolSCRS::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    return DescricaoOcorrenciaBradesco(FxBoleto().LayoutRemessa, tipo);
}

TFxTipoOcorrencia TFxBancoCresolSCRS::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({kMovimentosRemessa}, codOcorrencia)
        .value_or(toRemessaRegistrar);
}

QString TFxBancoCresolSCRS::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                         const QString& codMotivo) {
    const QString& c = codMotivo;
    switch (tipo) {
        case toRetornoAbatimentoCancelado:
            return Unico(0, "00-Ocorrência aceita, abatimento cancelado", c);
        case toRetornoAbatimentoConcedido:
            return Unico(0, "00-Ocorrência aceita, abatimento concedido", c);
        case toRetornoAlteracaoDadosRejeitados:
        case toRetornoAlteracaoOutrosDadosRejeitada:
        case toRetornoComandoRecusado:
        case toRetornoInstrucaoRejeitada:
        case toRetornoRegistroConfirmado:
        case toRetornoRegistroRecusado:
            if (const char* texto = PorTexto(kMotivosRecusaTexto, c)) {
                return QString::fromUtf8(texto);
            }
            return Numerico(kMotivosRecusa, c);
        case toRetornoBaixadoInstAgencia:
            return Numerico(MotivosBradesco400(toRetornoBaixadoInstAgencia), c);
        case toRetornoBaixadoViaArquivo:
        case toRetornoLiquidado:
        case toRetornoLiquidadoAposBaixaOuNaoRegistro:
            return Numerico(kMotivosLiquidacao, c);
        case toRetornoBaixaRejeitada:
            return Numerico(kMotivosBaixaRejeitada, c);
        case toRetornoDebitoTarifas:
            return Numerico(MotivosTarifas(), c);
        case toRetornoDesagendamentoDebitoAutomatico:
            return Numerico(MotivosBradesco400(toRetornoDesagendamentoDebitoAutomatico), c);
        case toRetornoEntradaEmCartorio:
            if (const char* texto = PorTexto(kMotivosCartorio, c)) {
                return QString::fromUtf8(texto);
            }
            return OutrosMotivos(c);
        case toRetornoEntradaRejeitaCEPIrregular:
            return Unico(48, "48-CEP irregular", c);
        case toRetornoLiquidadoEmCartorio:
            return Unico(0, "00-Ocorrência aceita, liquidação em cartório", c);
        case toRetornoOcorrenciasDoSacado:
            if (c == QLatin1String("M2")) {
                return QStringLiteral("M2-Não reconhecimento da dívida pelo sacado");
            }
            switch (CodigoNumerico(c, -1)) {
                case 78:
                    return QStringLiteral("78-Sacado alega que faturamento e indevido");
                case 116:
                    return QStringLiteral("116-Sacado aceita/reconhece o faturamento");
                default:
                    return OutrosMotivos(c);
            }
        case toRetornoRecebimentoInstrucaoProtestar:
            if (c == QLatin1String("A")) {
                return QStringLiteral("A-Aceito");
            }
            if (c == QLatin1String("D")) {
                return QStringLiteral("D-Desprezado");
            }
            return OutrosMotivos(c);
        case toRetornoRecebimentoInstrucaoSustarProtesto:
            return Unico(0, "00-Ocorrência aceita, sustação de protesto", c);
        case toRetornoVencimentoAlterado:
            return Unico(0, "00-Ocorrência aceita, vencimento alterado", c);
        case toRetornoEntradaNegativacaoRejeitada:
        case toRetornoExclusaoNegativacaoRejeitada:
            if (c == QLatin1String("S1")) {
                return QStringLiteral("S1 – Rejeitado pela empresa de negativação parceira.");
            }
            return CodigoDoMotivo(c) + QStringLiteral(" - Motivos não identificados");
        case toRetornoExcusaoNegativacaoOutrosMotivos:
            if (const char* texto = PorTexto(kMotivosExclusaoNegativacao, c)) {
                return QString::fromUtf8(texto);
            }
            return OutrosMotivos(c);
        case toRetornoOcorrenciaInfOutrosMotivos:
            if (const char* texto = PorTexto(kMotivosInfOutros, c)) {
                return QString::fromUtf8(texto);
            }
            return OutrosMotivos(c);
        default:
            return CodigoDoMotivo(c) + QStringLiteral(" - Motivos não identificados");
    }
}

}  // namespace banking
