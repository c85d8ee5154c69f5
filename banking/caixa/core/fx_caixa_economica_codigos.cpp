// Code tables of the Caixa layout. The occurrence and reason tables differ between CNAB 240 and
// CNAB 400; the format is the component's layout at the time of the call. Texts are the bank's
// (CNAB 240 and CNAB 400 manuals of the registered collection); a reason of a table whose
// wording is not carried here is written "NN - Motivo NN".
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/caixa/core/fx_caixa_economica.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

namespace {

using CodTipo = CodigoTipo<TFxTipoOcorrencia>;

const CodTipo kRetorno240[] = {
    {1, toRetornoSolicitacaoImpressaoTituloConfirmada},
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {9, toRetornoBaixado},
    {12, toRetornoRecebimentoInstrucaoConcederAbatimento},
    {13, toRetornoRecebimentoInstrucaoCancelarAbatimento},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoRetiradoDeCartorio},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {27, toRetornoAlteracaoUsoCedente},
    {28, toRetornoDebitoTarifas},
    {30, toRetornoAlteracaoOutrosDadosRejeitada},
    {35, toRetornoConfirmacaoInclusaoBancoSacado},
    {36, toRetornoConfirmacaoAlteracaoBancoSacado},
    {37, toRetornoConfirmacaoExclusaoBancoSacado},
    {38, toRetornoEmissaoBloquetoBancoSacado},
    {39, toRetornoManutencaoSacadoRejeitada},
    {40, toRetornoEntradaTituloBancoSacadoRejeitada},
    {41, toRetornoManutencaoBancoSacadoRejeitada},
    {44, toRetornoBaixaOuLiquidacaoEstornada},
    {45, toRetornoRecebimentoInstrucaoAlterarDados},
    {46, toRetornoLiquidadoOnLine},
    {47, toRetornoEstornoLiquidacaoOnLine},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
    {53, toRetornoTituloDDARecusadoCIP},
    {61, toRetornoConfirmacaoAlteracaoValorNominal},
    {62, toRetornoConfirmacaoAlteracaoValorpercentualMinimoMaximo},
};

const CodTipo kRetorno400[] = {
    {1, toRetornoRegistroConfirmado},
    {2, toRetornoBaixaManualConfirmada},
    {3, toRetornoAbatimentoConcedido},
    {4, toRetornoAbatimentoCancelado},
    {5, toRetornoVencimentoAlterado},
    {6, toRetornoAlteracaoUsoCedente},
    {7, toRetornoPrazoProtestoAlterado},
    {8, toRetornoPrazoDevolucaoAlterado},
    {9, toRetornoDadosAlterados},
    {10, toRetornoAlteracaoReemissaoBloquetoConfirmada},
    {11, toRetornoAlteracaoOpcaoProtestoParaDevolucaoConfirmada},
    {12, toRetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada},
    {20, toRetornoTituloEmSer},
    {21, toRetornoLiquidado},
    {22, toRetornoLiquidadoEmCartorio},
    {23, toRetornoBaixadoPorDevolucao},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoEncaminhadoACartorio},
    {27, toRetornoProtestoSustado},
    {28, toRetornoEstornoProtesto},
    {29, toRetornoProtestoOuSustacaoEstornado},
    {30, toRetornoRecebimentoInstrucaoAlterarDados},
    {31, toRetornoTarifaDeManutencaoDeTitulosVencidos},
    {32, toRetornoOutrasTarifasAlteracao},
    {33, toRetornoEstornoBaixaLiquidacao},
    {34, toRetornoDebitoTarifas},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
    {53, toRetornoTituloDDARecusadoCIP},
    {99, toRetornoRegistroRecusado},
};

// Rejections of the CNAB 240 file (the FEBRABAN reasons the bank keeps, and its own).
const CodigoTexto kRejeicao240[] = {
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
    {13, "13-Identificação da Emissão do Bloqueto Inválida"},
    {14, "14-Identificação da Distribuição do Bloqueto Inválida"},
    {15, "15-Características da Cobrança Incompatíveis"},
    {16, "16-Data de Vencimento Inválida"},
    {17, "17-Data de Vencimento Anterior a Data de Emissão"},
    {18, "18-Vencimento Fora do Prazo de Operação"},
    {20, "20-Valor do Título Inválido"},
    {21, "21-Espécie do Título Inválida"},
    {22, "22-Espécie Não Permitida para a Carteira"},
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
    {35, "35-Abatimento a Conceder Não Confere"},
    {36, "36-Concessão de Abatimento - Já Existe Abatimento Anterior"},
    {37, "37-Código para Protesto Inválido"},
    {38, "38-Prazo para Protesto Inválido"},
    {39, "39-Pedido de Protesto Não Permitido para o Título"},
    {40, "40-Título com Ordem de Protesto Emitida"},
    {41, "41-Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
    {42, "42-Código para Baixa/Devolução Inválido"},
    {43, "43-Prazo para Baixa/Devolução Inválido"},
    {44, "44-Código da Moeda Inválido"},
    {45, "45-Nome do Sacado Não Informado"},
    {46, "46-Tipo/Número de Inscrição do Sacado Inválidos"},
    {47, "47-Endereço do Sacado Não Informado"},
    {48, "48-CEP Inválido"},
    {49, "49-CEP Sem Praça de Cobrança (Não Localizada)"},
    {50, "50-CEP Referente a um Banco Correspondente"},
    {51, "51-CEP incompatível com a Unidade da Federação"},
    {52, "52-Unidade da Federação Inválida"},
    {53, "53-Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},
    {54, "54-Sacador/Avalista Não Informado"},
    {57, "57-Código da Multa Inválido"},
    {58, "58-Data da Multa Inválida"},
    {59, "59-Valor/Percentual da Multa Inválido"},
    {60, "60-Movimento para Título Não Cadastrado. Erro genérico para as situações:"},
    {63, "63-Entrada para Título já Cadastrado"},
    {73, "73-Código do Cedente inválido"},
    {79, "79-Data Juros de Mora Inválido"},
    {80, "80-Data do Desconto Inválida"},
    {81, "81-Literal REMESSA-TESTE - Válido só p/ fase testes"},
    {82, "82-Literal REMESSA-TESTE - Obrigatório p/ fase testes"},
    {88, "88-Número da remessa menor/igual remessa anterior"},
    {99, "99-Código de DDD inválido"},
};

// Settlement channel of a liquidation or write-off (CNAB 240).
const CodigoTexto kLiquidacao240[] = {
    {2, "02-Casa Lotérica"},
    {3, "03-Agências CAIXA"},
    {4, "04-Compensação Eletrônica"},
    {5, "05-Compensação Convencional"},
    {6, "06-Internet Banking"},
    {7, "07-Correspondente Bancário"},
    {8, "08-Em Cartório"},
    {9, "09-Comandada Banco"},
    {10, "10-Comandada Cliente via Arquivo"},
    {11, "11-Comandada Cliente On-line"},
    {12, "12-Decurso Prazo - Cliente"},
    {13, "13-Decurso Prazo - Banco"},
    {14, "14-Protestado"},
};

// Fees and costs debited (CNAB 240, occurrence 28).
const CodigoTexto kTarifas240[] = {
    {1, "01-Tarifa de Extrato de Posição"},
    {2, "02-Tarifa de Manutenção de Título Vencido"},
    {3, "03-Tarifa de Sustação"},
    {4, "04-Tarifa de Protesto"},
    {5, "05-Tarifa de Outras Instruções"},
    {6, "06-Tarifa de Outras Ocorrências"},
    {7, "07-Tarifa de Envio de Duplicata ao Sacado"},
    {8, "08-Custas de Protesto"},
    {9, "09-Custas de Sustação de Protesto"},
    {10, "10-Custas do Cartório Distribuidor"},
    {11, "11-Custas de Edital"},
    {12, nullptr},
    {13, nullptr},
    {14, nullptr},
    {15, "15-Banco de Sacados"},
    {16, nullptr},
    {17, "17-Entrega Aviso Disp Bloqueto via e-amail ao sacado (s/ emissão Bloqueto)"},
    {18, nullptr},
    {19, nullptr},
    {20, nullptr},
    {21, nullptr},
    {31, nullptr},
    {42, nullptr},
    {45, "45-Emissão de 2ª via de Bloqueto Cobrança Registrada"},
};

// Rejections of the CNAB 400 file (texts without the code).
const CodigoTexto kRejeicao400[] = {
    {1, "Remessa sem registro tipo 0"},
    {2, "Identificação inválida da Empresa na CAIXA"},
    {12, "Número de Remessa já Processada"},
    {16, "Identificação da empresa no Registro tipo 0 difere da identificação no Registro Tipo 1"},
    {24, "Nosso Número inválido para Cobrança Registrada emissão Beneficiário (14)"},
    {25, "Dígito do Nosso Número não confere"},
    {53, "“USO DA EMPRESA” obrigatório"},
    {54, "Remessa sem registro tipo 9"},
    {56, "Identificacao inválida da empresa na CAIXA"},
    {57, "Identificacao inválida da empresa na CAIXA"},
    {58, "Identificacao inválida da empresa na CAIXA"},
    {59, "Identificacao inválida da empresa na CAIXA"},
    {66, "E-mail inválido"},
    {71, "Reenvio de SMS diferente de SMS ou SMS e postagem inválido"},
};

const CodigoTexto kLiquidacao400[] = {
    {2, "02-Unidade Lotérica"},
    {3, "03-Agências CAIXA"},
    {4, "04-Compensação Eletrônica"},
    {6, "06-Internet Banking"},
    {7, "07-Correspondente CAIXAqui"},
    {8, "08-Em Cartório"},
    {9, "09-Comandada Banco"},
    {10, "10-Comandada Cliente via Arquivo"},
    {11, "11-Comandada Cliente On-line"},
};

// The fee of maintaining an overdue title by the movement it came with.
const CodigoTexto kTarifas400[] = {
    {1, "01-Entrada de Título"},
    {2, "02-Pedido de Baixa"},
    {3, "03-Concessão de Abatimento"},
    {4, "04-Cancelamento de Abatimento"},
    {5, "05-Alteração de Vencimento"},
    {6, "06-Alteração do Uso da Empresa"},
    {7, "07-Alteração do Prazo de Protesto"},
    {8, "08-Alteração do Prazo de Devolução"},
    {9, "09-Alteração de Outros Dados"},
    {10, "10-Alteração de Dados com Emissão / Emissão de Bloqueto"},
    {11, "11-Alteração da opção de Protesto para Devolução"},
    {12, "12-Alteração da opção de Devolução para Protesto"},
};

QString MotivoGenerico(int codigo) {
    return QStringLiteral("%1 - Motivo %1").arg(CodigoDoisDigitos(codigo));
}

QString OutrosMotivos(int codigo) {
    return CodigoDoisDigitos(codigo) + QStringLiteral(" - Outros Motivos");
}

// The text of a code in a table whose codes run over `minimo`..`maximo` (or are the rows of
// the table): the bank's text, or the placeholder of a reason whose wording is not carried.
QString TextoOuGenerico(std::span<const CodigoTexto> tabela, int codigo, int minimo, int maximo) {
    if (const CodigoTexto* linha = LinhaDoCodigo({tabela}, codigo)) {
        return linha->texto != nullptr ? QString::fromUtf8(linha->texto) : MotivoGenerico(codigo);
    }
    return codigo >= minimo && codigo <= maximo ? MotivoGenerico(codigo) : QString();
}

}  // namespace

TFxTipoOcorrencia TFxCaixaEconomica::CodOcorrenciaToTipo(int codOcorrencia) {
    const auto tipo = FxBoleto().LayoutRemessa == c240
                          ? TipoDoCodigo<TFxTipoOcorrencia>({kRetorno240}, codOcorrencia)
                          : TipoDoCodigo<TFxTipoOcorrencia>({kRetorno400}, codOcorrencia);
    return tipo.value_or(toTipoOcorrenciaNenhum);
}

QString TFxCaixaEconomica::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    const bool cnab240 = FxBoleto().LayoutRemessa == c240;
    switch (tipo) {
        case toRetornoRegistroConfirmado:
        case toRetornoInstrucaoRejeitada:
        case toRetornoAlteracaoOutrosDadosRejeitada:
            if (!cnab240) {
                return {};
            }
            [[fallthrough]];
        case toRetornoRegistroRecusado:
            if (cnab240) {
                const QString texto = TextoOuGenerico(kRejeicao240, codMotivo, 1, 99);
                return texto.isEmpty() ? OutrosMotivos(codMotivo) : texto;
            }
            return TextoOuGenerico(kRejeicao400, codMotivo, 1, 71);
        case toRetornoBaixado:
        case toRetornoLiquidado: {
            const QString texto =
                TextoDoCodigo({cnab240 ? std::span<const CodigoTexto>(kLiquidacao240)
                                       : std::span<const CodigoTexto>(kLiquidacao400)},
                              codMotivo);
            return texto.isEmpty() ? OutrosMotivos(codMotivo) : texto;
        }
        case toRetornoDebitoTarifas:
            if (!cnab240) {
                return {};
            }
            {
                const QString texto = TextoOuGenerico(kTarifas240, codMotivo, 0, -1);
                return texto.isEmpty() ? OutrosMotivos(codMotivo) : texto;
            }
        case toRetornoTarifaDeManutencaoDeTitulosVencidos:
            return cnab240 ? QString() : TextoOuGenerico(kTarifas400, codMotivo, 0, -1);
        default:
            return {};
    }
}

QString TFxCaixaEconomica::CodigoLiquidacao_Descricao(int codLiquidacao) {
    static const char* const kCanais[] = {"Casa Lotérica",
                                          "Agências CAIXA",
                                          "Compensação Eletrônica",
                                          "Compensação Convencional",
                                          "Internet Banking",
                                          "Correspondente Bancário",
                                          "Em Cartório",
                                          "Comandada Banco",
                                          "Comandada Cliente via Arquivo",
                                          "Comandada Cliente On-line",
                                          "Decurso Prazo - Cliente",
                                          "Decurso Prazo - Banco",
                                          "Protestado"};
    if (codLiquidacao < 2 || codLiquidacao > 14) {
        return {};
    }
    return QString::fromUtf8(kCanais[codLiquidacao - 2]);
}

QString TFxCaixaEconomica::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    if (FxBoleto().LayoutRemessa == c400) {
        switch (tipo) {
            case toRemessaBaixar:
                return QStringLiteral("02");
            case toRemessaConcederAbatimento:
                return QStringLiteral("03");
            case toRemessaCancelarAbatimento:
                return QStringLiteral("04");
            case toRemessaAlterarVencimento:
                return QStringLiteral("05");
            case toRemessaAlterarUsoEmpresa:
                return QStringLiteral("06");
            case toRemessaAlterarPrazoProtesto:
                return QStringLiteral("07");
            case toRemessaAlterarPrazoDevolucao:
                return QStringLiteral("08");
            case toRemessaAlterarOutrosDados:
                return QStringLiteral("09");
            case toRemessaAlterarDadosEmissaoBloqueto:
                return QStringLiteral("10");
            case toRemessaAlterarProtestoDevolucao:
                return QStringLiteral("11");
            case toRemessaAlterarDevolucaoProtesto:
                return QStringLiteral("12");
            case toRemessaAlterarValorTitulo:
                return QStringLiteral("13");
            default:
                return QStringLiteral("01");
        }
    }
    switch (tipo) {
        case toRemessaBaixar:
            return QStringLiteral("02");
        case toRemessaConcederAbatimento:
            return QStringLiteral("04");
        case toRemessaCancelarAbatimento:
            return QStringLiteral("05");
        case toRemessaAlterarVencimento:
            return QStringLiteral("06");
        case toRemessaConcederDesconto:
            return QStringLiteral("07");
        case toRemessaCancelarDesconto:
            return QStringLiteral("08");
        case toRemessaProtestar:
            return QStringLiteral("09");
        case toRemessaCancelarInstrucaoProtestoBaixa:
            return QStringLiteral("10");
        case toRemessaCancelarInstrucaoProtesto:
            return QStringLiteral("11");
        case toRemessaAlterarJurosMora:
            return QStringLiteral("12");
        case toRemessaDispensarJuros:
            return QStringLiteral("13");
        case toRemessaAlterarMulta:
            return QStringLiteral("14");
        case toRemessaDispensarMulta:
            return QStringLiteral("15");
        case toRemessaAlterarDesconto:
            return QStringLiteral("16");
        case toRemessaNaoConcederDesconto:
            return QStringLiteral("17");
        case toRemessaAlterarValorAbatimento:
            return QStringLiteral("18");
        case toRemessaAlterarNomeEnderecoSacado:
        case toRemessaAlterarPrazoDevolucao:
            return QStringLiteral("31");
        case toRemessaAlterarDadosRateioCredito:
            return QStringLiteral("33");
        case toRemessaPedidoCancelamentoDadosRateioCredito:
            return QStringLiteral("34");
        case toRemessaAlterarDadosPagador:
            return QStringLiteral("37");
        case toRemessaAlterarValorTitulo:
            return QStringLiteral("47");
        default:
            return QStringLiteral("01");
    }
}

}  // namespace banking
