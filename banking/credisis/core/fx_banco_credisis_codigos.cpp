// Code tables of the CrediSIS layout: return occurrences and their texts by file format, the
// remittance movements and the reasons of each occurrence kind.
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_motivos_compartilhados.h"
#include "banking/boleto/core/fx_ocorrencias_compartilhadas.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/credisis/core/fx_banco_credisis.h"

namespace banking {

namespace {

constexpr CodigoTipo<TFxTipoOcorrencia> kOcorrencias240[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado},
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
    {44, toRetornoChequeDevolvido},
    {50, toRetornoChequePendenteCompensacao},
};

constexpr CodigoTipo<TFxTipoOcorrencia> kOcorrencias400[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoComandoRecusado},
    {5, toRetornoLiquidadoSemRegistro},
    {6, toRetornoLiquidado},
    {7, toRetornoLiquidadoPorConta},
    {8, toRetornoLiquidadoSaldoRestante},
    {9, toRetornoBaixaAutomatica},
    {10, toRetornoBaixaSolicitada},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoLiquidadoEmCartorio},
    {16, toRetornoConfirmacaoAlteracaoJurosMora},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoDebitoEmConta},
    {21, toRetornoNomeSacadoAlterado},
    {22, toRetornoEnderecoSacadoAlterado},
    {23, toRetornoEntradaEmCartorio},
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
    {44, toRetornoChequeDevolvido},
    {46, toRetornoChequePendenteCompensacao},
    {72, toRetornoTipoCobrancaAlterado},
    {96, toRetornoDespesasProtesto},
    {97, toRetornoDespesasSustacaoProtesto},
    {98, toRetornoDebitoCustasAntecipadas},
};

constexpr CodigoTexto kDescricoes400[] = {
    {2, "02-Confirmação de Entrada de Título"},
    {3, "03-Comando recusado"},
    {5, "05-Liquidado sem registro"},
    {6, "06-Liquidação Normal"},
    {7, "07-Liquidação por Conta"},
    {8, "08-Liquidação por Saldo"},
    {9, "09-Baixa de Título"},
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

constexpr CodigoTexto kMotivosBaixa400[] = {
    {0, "00-Solicitada pelo cliente"},
    {14, "14-Protestado"},
    {15, "15-Protestado"},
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

constexpr CodigoTexto kMotivosTipoCobranca400[] = {
    {0, "00-Transferência de título de cobrança simples para descontada ou vice-versa"},
    {52, "52-Reembolso de título vendor ou descontado"},
};

constexpr CodigoTexto kMotivosLiquidacao240[] = {
    {1, "Por saldo"},
    {2, "Parcial"},
    {3, "No proprio banco"},
    {4, "Compensacao eletronica"},
    {5, "Compensacao convencional"},
    {6, "Por meio eletronico"},
    {7, "Apos feriado local"},
    {8, "Em cartorio"},
    {9, "Comandada banco"},
    {10, "Comandada cliente arquivo"},
    {11, "Comandada cliente on-line"},
    {12, "Decurso prazo - cliente"},
    {13, "Decurso prazo - banco"},
    {30, "Liquidação no Guichê de Caixa em cheque"},
};

constexpr CodigoTexto kMotivosBaixa240[] = {
    {0, "00-Solicitada pelo cliente"},
    {14, "14-Protestado"},
    {15, "15-Título Excluído"},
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

constexpr CodigoTexto kMotivosRecusa240[] = {
    {1, "Codigo do banco invalido"},
    {2, "Codigo do registro detalhe invalido"},
    {3, "Codigo do segmento invalido"},
    {4, "Codigo do movimento nao permitido para carteira"},
    {5, "Codigo de movimento invalido"},
    {6, "Tipo/numero de inscricao do cedente Invalidos"},
    {7, "Agencia/Conta/DV invalido"},
    {8, "Nosso numero invalido"},
    {9, "Nosso numero duplicado"},
    {10, "Carteira invalida"},
    {11, "Forma de cadastramento do titulo invalido"},
    {12, "Tipo de documento invalido"},
    {13, "Identificacao da emissao do bloqueto invalida"},
    {14, "Identificacao da distribuicao do bloqueto invalida"},
    {15, "Caracteristicas da cobranca incompativeis"},
    {16, "Data de vencimento invalida"},
    {17, "Data de vencimento anterior a data de emissao"},
    {18, "Vencimento fora do prazo de operacao"},
    {19, "Titulo a cargo de Bancos Correspondentes com vencimento inferior XX dias"},
    {20, "Valor do titulo invalido"},
    {21, "Especie do titulo invalida"},
    {22, "Especie nao permitida para a carteira"},
    {23, "Aceite invalido"},
    {24, "Data da emissao invalida"},
    {25, "Data da emissao posterior a data"},
    {26, "Codigo de juros de mora invalido"},
    {27, "Valor/Taxa de juros de mora invalido"},
    {28, "Codigo do desconto invalido"},
    {29, "Valor do desconto maior ou igual ao valor do titulo "},
    {30, "Desconto a conceder nao confere"},
    {31, "Concessao de desconto - ja existe desconto anterior"},
    {32, "Valor do IOF invalido"},
    {33, "Valor do abatimento invalido"},
    {34, "Valor do abatimento maior ou igual ao valor do titulo"},
    {35, "Abatimento a conceder nao confere"},
    {36, "Concessao de abatimento - ja existe abatimento anterior"},
    {37, "Codigo para protesto invalido"},
    {38, "Prazo para protesto invalido"},
    {39, "Pedido de protesto nao permitido para o titulo"},
    {40, "Titulo com ordem de protesto emitida"},
    {41, "Pedido de cancelamento/sustacao para titulos sem instrucao de protesto"},
    {42, "Codigo para baixa/devolucao invalido"},
    {43, "Prazo para baixa/devolucao invalido"},
    {44, "Codigo da moeda invalido"},
    {45, "Nome do sacado nao informado"},
    {46, "Tipo/numero de inscricao do sacado invalidos"},
    {47, "Endereco do sacado nao informado"},
    {48, "CEP invalido"},
    {49, "CEP sem praca de cobranca /nao localizado"},
    {50, "CEP referente a um Banco Correspondente"},
    {51, "CEP incompativel com a unidade da federacao"},
    {52, "Unidade da federacao invalida"},
    {53, "Tipo/numero de inscricao do sacador/avalista invalidos"},
    {54, "Sacador/Avalista nao informado"},
    {55, "Nosso numero no Banco Correspondente nao informado"},
    {56, "Codigo do Banco Correspondente nao informado"},
    {57, "Codigo da multa invalido"},
    {58, "Data da multa invalida"},
    {59, "Valor/Percentual da multa invalido"},
    {60, "Movimento para titulo nao cadastrado"},
    {61, "Alteracao da agencia cobradora/dv invalida"},
    {62, "Tipo de impressao invalido"},
    {63, "Entrada para titulo ja cadastrado"},
    {64, "Numero da linha invalido"},
    {65, "Codigo do banco para debito invalido"},
    {66, "Agencia/conta/DV para debito invalido"},
    {67, "Dados para debito incompativel com a identificacao da emissao do bloqueto"},
    {88, "Arquivo em duplicidade"},
    {99, "Contrato inexistente"},
};

constexpr CodigoTipo<TFxTipoOcorrencia> kRemessa400[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaAlterarControleParticipante},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {10, toRemessaCancelarInstrucaoProtestoBaixa},
    {10, toRemessaCancelarInstrucaoProtesto},
    {11, toRemessaDispensarJuros},
    {12, toRemessaAlterarNomeEnderecoSacado},
    {31, toRemessaOutrasOcorrencias},
    {32, toRemessaCancelarDesconto},
    {40, toRemessaAlterarModalidade},
};

constexpr CodigoTipo<TFxTipoOcorrencia> kRemessa240[] = {
    {50, toRemessaBaixar},
    {51, toRemessaCancelarInstrucao},
    {31, toRemessaAlterarDadosEmissaoBloqueto},
};

bool Cnab240(const TFxBoleto& b) {
    return b.LayoutRemessa == c240;
}

}  // namespace

TFxTipoOcorrencia TFxBancoCredisis::CodOcorrenciaToTipo(int codOcorrencia) {
    const auto tipo = Cnab240(FxBoleto())
                          ? TipoDoCodigo<TFxTipoOcorrencia>({kOcorrencias240}, codOcorrencia)
                          : TipoDoCodigo<TFxTipoOcorrencia>({kOcorrencias400}, codOcorrencia);
    return tipo.value_or(toRetornoOutrasOcorrencias);
}

QString TFxBancoCredisis::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    const auto codigo = Cnab240(FxBoleto())
                            ? CodigoDoTipo<TFxTipoOcorrencia>({kOcorrencias240}, tipo)
                            : CodigoDoTipo<TFxTipoOcorrencia>({kOcorrencias400}, tipo);
    return CodigoDoisDigitos(codigo.value_or(2));
}

QString TFxBancoCredisis::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras Ocorrências");
    }
    // A kind without a code of its own has no text (never the text of "02").
    const bool cnab240 = Cnab240(FxBoleto());
    const auto codigo = cnab240 ? CodigoDoTipo<TFxTipoOcorrencia>({kOcorrencias240}, tipo)
                                : CodigoDoTipo<TFxTipoOcorrencia>({kOcorrencias400}, tipo);
    if (!codigo) {
        return QString();
    }
    return cnab240 ? TextoDoCodigo({TextosRetorno240AmazoniaCrediSIS()}, *codigo)
                   : TextoDoCodigo({kDescricoes400}, *codigo);
}

QString TFxBancoCredisis::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    std::span<const CodigoTexto> tabela;
    std::span<const CodigoTexto> outra;
    if (Cnab240(FxBoleto())) {
        switch (tipo) {
            case toRetornoLiquidado:
            case toRetornoLiquidadoSemRegistro:
                tabela = kMotivosLiquidacao240;
                break;
            case toRetornoBaixaAutomatica:
                // Both groups: their codes do not overlap.
                tabela = kMotivosLiquidacao240;
                outra = kMotivosBaixa240;
                break;
            case toRetornoBaixaSolicitada:
            case toRetornoDebitoEmConta:
                tabela = kMotivosBaixa240;
                break;
            case toRetornoDebitoTarifas:
                tabela = MotivosTarifas();
                break;
            case toRetornoRegistroConfirmado:
                tabela = MotivosConfirmacaoEntrada();
                break;
            case toRetornoRegistroRecusado:
                tabela = kMotivosRecusa240;
                break;
            default:
                return QString();
        }
    } else {
        switch (tipo) {
            case toRetornoBaixaAutomatica:
            case toRetornoBaixaSolicitada:
            case toRetornoDebitoEmConta:
                tabela = kMotivosBaixa400;
                break;
            case toRetornoComandoRecusado:
                tabela = MotivosComandoRecusado400();
                break;
            case toRetornoLiquidado:
            case toRetornoLiquidadoEmCartorio:
            case toRetornoLiquidadoPorConta:
            case toRetornoLiquidadoSaldoRestante:
            case toRetornoLiquidadoSemRegistro:
                tabela = MotivosLiquidacao400();
                break;
            case toRetornoRegistroConfirmado:
                tabela = MotivosConfirmacaoEntrada();
                break;
            case toRetornoTipoCobrancaAlterado:
            case toRetornoTituloPagoEmCheque:
                tabela = kMotivosTipoCobranca400;
                break;
            default:
                return QString();
        }
    }
    if (!outra.empty() && LinhaDoCodigo({outra}, codMotivo) != nullptr) {
        return TextoDoCodigo({outra}, codMotivo);
    }
    // A code the kind's group lacks is written whole.
    return TextoMotivoOuOutros(tabela, codMotivo);
}

QString TFxBancoCredisis::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    const auto codigo = Cnab240(FxBoleto()) ? CodigoDoTipo<TFxTipoOcorrencia>({kRemessa240}, tipo)
                                            : CodigoDoTipo<TFxTipoOcorrencia>({kRemessa400}, tipo);
    return CodigoDoisDigitos(codigo.value_or(1));
}

}  // namespace banking
