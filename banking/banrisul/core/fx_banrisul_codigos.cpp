// Code tables of the Banrisul layout: return occurrence codes (their meaning differs between
// CNAB 240 and CNAB 400), occurrence texts, remittance codes and the reason texts by occurrence
// kind. A reason listed for a kind whose wording is not carried here is written "NN - Motivo
// NN"; any other code "NN - Outros Motivos".
#include "banking/banrisul/core/fx_banrisul.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

namespace {

using CodTipo = CodigoTipo<TFxTipoOcorrencia>;

// Read in both directions: CodOcorrenciaToTipo searches by code and TipoOcorrenciaToCod by type,
// so a type should stay on one row here, or the way back from type to code becomes ambiguous. 999
// keeps the in-transit occurrence, whose text begins with "AB"; having three digits, it cannot
// collide with a two-digit code.
const CodTipo kRetorno240[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteira},
    {5, toRetornoReembolsoDevolucaoDescontoVendor},
    {6, toRetornoLiquidado},
    {7, toRetornoLiquidadoParcialmente},
    {9, toRetornoBaixado},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoProtestoImediatoFalencia},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoInstrucaoCancelada},
    {23, toRetornoEntradaEmCartorio},
    {24, toRetornoReservado},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {27, toRetornoDadosAlterados},
    {28, toRetornoDebitoTarifas},
    {30, toRetornoAlteracaoDadosRejeitados},
    {999, toRetornoEmTransito},
};

// The same number can name another event than in kRetorno240: 25 is a write-off by protest there
// and a return here, where write-off by protest is 40. A row copied from one table to the other
// therefore has to be checked for both its number and its type.
const CodTipo kRetorno400[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoBaixaLiquidadoEdital},
    {6, toRetornoLiquidado},
    {7, toRetornoLiquidadoParcialmente},
    {8, toRetornoLiquidadoSaldoRestante},
    {10, toRetornoBaixadoInstAgencia},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoLiquidadoEmCartorio},
    {16, toRetornoDadosAlterados},
    {18, toRetornoAlteracaoInstrucao},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoInstrucaoCancelada},
    {21, toRetornoAguardandoAutorizacaoProtestoEdital},
    {22, toRetornoProtestoSustado},
    {23, toRetornoEntradaEmCartorio},
    {25, toRetornoBaixadoPorDevolucao},
    {26, toRetornoDevolvidoPeloCartorio},
    {30, toRetornoCobrancaCreditar},
    {31, toRetornoTransitoPagoCartorio},
    {32, toRetornoReembolsoTransferenciaDescontoVendor},
    {33, toRetornoReembolsoDevolucaoDescontoVendor},
    {34, toRetornoReembolsoNaoEfetuado},
    {40, toRetornoBaixaPorProtesto},
    {41, toRetornoDespesasProtesto},
    {42, toRetornoRecebimentoInstrucaoAlterarDados},
    {43, toRetornoRelacaoDeTitulos},
    {44, toRetornoDebitoMensalTarifasManutencaoTitulosVencidos},
    {45, toRetornoSustacaoEnvioCartorio},
    {46, toRetornoDebitoTarifas},
    {47, toRetornoPagadorDDA},
    {68, toRetornoAcertoDadosRateioCredito},
    {69, toRetornoCancelamentoDadosRateio},
    {999, toRetornoEmTransito},
};

// Code 7 has no text because TipoOcorrenciaToCod answers "02" for a partial settlement in this
// layout, so the description lookup does not arrive here with 7. The other codes of kRetorno240
// each have a row, and a code added there needs one here too, since the 240 branch has no
// substitute text.
const CodigoTexto kDescricoes240[] = {
    {2, "02–Entrada Confirmada"},
    {3, "03–Entrada Rejeitada"},
    {4, "04–Transferência de Carteira/Entrada"},
    {5, "05–Reembolso e Devolução Desconto e Vendor"},
    {6, "06–Liquidação"},
    {9, "09–Baixa"},
    {11, "11–Títulos em Carteira (em Ser)"},
    {12, "12–Confirmação Recebimento Instrução de Abatimento"},
    {13, "13–Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, "14–Confirmação Recebimento Instrução Alteração de Vencimento"},
    {15, "15–Protesto Imediato por Falência"},
    {17, "17–Liquidação após Baixa ou Liquidação Título não Registrado"},
    {19, "19–Confirmação Recebimento Instrução de Protesto"},
    {20, "20–Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, "23–Remessa a Cartório (Aponte em Cartório)"},
    {24, "24–Reservado"},
    {25, "25–Protestado e Baixado (Baixa por ter sido Protestado)"},
    {26, "26–Instrução Rejeitada"},
    {27, "27–Confirmação do Pedido de Alteração de Outros Dados"},
    {28, "28–Débito de Tarifas/Custo"},
    {30, "30–Alteração de Dados Rejeitada"},
    {999, "AB – Cobrança a Creditar (em trânsito)*"},
};

// Holds a text for each code of kRetorno400 except 999, which is how an in-transit title comes to
// be described as "Outras ocorrências". Some texts use a long dash after the number and others a
// hyphen; the tests compare them exactly, so the punctuation is part of the value.
const CodigoTexto kDescricoes400[] = {
    {2, "02–Confirmação de entrada"},
    {3, "03–Entrada Rejeitada"},
    {4, "04-Baixa de Título Liquidado por Edital"},
    {6, "06-Liquidação Normal"},
    {7, "07-Liquidação Parcial"},
    {8, "08-Baixa por Pagamento, Liquidação pelo Saldo"},
    {10, "10-Baixado Conforme Instruções"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Vencimento Alterado"},
    {15, "15-Pagamento em Cartório"},
    {16, "16-Alteração de Dados"},
    {18, "18-Alteração de Instruções"},
    {19, "19-Confirmação de Instrução Protesto"},
    {20, "20-Confirmação de Instrução para Sustar Protesto"},
    {21, "21-Aguardando Autorização para Protesto por Edital"},
    {22, "22-Protesto Sustado por Alteração de Vencimento e Prazo de Cartório"},
    {23, "23-Confirmação da Entrada em Cartório"},
    {25, "25-Devolução, Liquidado Anteriormente"},
    {26, "26-Devolvido pelo Cartório – Erro de Informação"},
    {30, "30-Cobrança a Creditar (Liquidação em Trânsito)"},
    {31, "31-Título em Trânsito Pago em Cartório"},
    {32, "32-Reembolso e Transferência Desconto e Vendor ou Carteira em Garantia"},
    {33, "33-Reembolso e Devolução Desconto e Vendor"},
    {34, "34-Reembolso não Efetuado por Falta de Saldo"},
    {40, "40-Baixa de Títulos Protestados"},
    {41, "41-Despesa de Aponte"},
    {42, "42-Alteração de Título"},
    {43, "43-Relação de Títulos"},
    {44, "44-Manutenção Mensal"},
    {45, "45-Sustação de Cartório e Envio de Título a Cartório"},
    {46, "46-Fornecimento de Formulário Pré-Impresso"},
    {47, "47-Confirmação de Entrada-Pagador DDA"},
    {68, "68-Acerto dos Dados do Rateio de Crédito"},
    {69, "69-Cancelamento dos Dados do Rateio"},
};

// A nullptr row is not a spare one: 2 is listed and gives "02 - Motivo 02", while 3 is not and
// gives "03 - Outros Motivos". Deleting such a row changes the text shown. Where a wording is
// present it carries its own number, as in "08-...".
const CodigoTexto kRejeicao[] = {
    {1, "01-Código do Banco inválido"},
    {2, nullptr},
    {4, nullptr},
    {5, nullptr},
    {8, "08-Nosso Número inválido"},
    {9, nullptr},
    {10, nullptr},
    {15, nullptr},
    {16, nullptr},
    {17, nullptr},
    {18, nullptr},
    {20, nullptr},
    {21, nullptr},
    {23, nullptr},
    {24, nullptr},
    {25, nullptr},
    {26, nullptr},
    {27, nullptr},
    {28, nullptr},
    {29, nullptr},
    {30, nullptr},
    {32, nullptr},
    {33, nullptr},
    {34, nullptr},
    {37,
     "37-Código para protesto inválido - rejeita o título se o campo for diferente de branco,0,1 "
     "ou 3"},
    {38, nullptr},
    {39, nullptr},
    {40, nullptr},
    {41, nullptr},
    {42,
     "42-Código para baixa/devolução ou instrução inválido - verifica se o código é branco,0,1 ou "
     "2"},
    {43, nullptr},
    {44, nullptr},
    {45, nullptr},
    {46, nullptr},
    {47, nullptr},
    {48, nullptr},
    {49, nullptr},
    {50, nullptr},
    {52, nullptr},
    {53, nullptr},
    {54, nullptr},
    {57, nullptr},
    {58, nullptr},
    {59, nullptr},
    {60, nullptr},
    {62, nullptr},
    {63, nullptr},
    {79, nullptr},
    {80, nullptr},
    {81, nullptr},
    {83, nullptr},
    {84, nullptr},
    {86, nullptr},
};
// These wordings carry no number, so reason 9 reads just "Comandado Banco". The letter reason "AA"
// of a write-off cannot be a row of this numeric table and is answered in the text overload of
// CodMotivoRejeicaoToDescricao.
const CodigoTexto kBaixado[] = {
    {9, "Comandado Banco"},
    {10, "Comandado cliente Arquivo"},
    {11, "Comandado cliente On-Line"},
    {12, "Decurso prazo - cliente"},
};
// Runs from 1 to 11 without a gap, so 12 is the first reason above it to get "12 - Outros
// Motivos". As with write-offs, "AA" is handled before the lookup.
const CodigoTexto kTarifas[] = {
    {1, "Tarifa de extrato de posição"},
    {2, nullptr},
    {3, nullptr},
    {4, nullptr},
    {5, nullptr},
    {6, nullptr},
    {7, nullptr},
    {8, "Custas de protesto"},
    {9, nullptr},
    {10, nullptr},
    {11, "Reservado"},
};
// Serves both the normal settlement and the settlement after write-off or without registration; a
// change of wording here shows in both.
const CodigoTexto kLiquidado[] = {
    {1, "Por saldo - Reservado"},
    {2, "Por conta (parcial)"},
    {3, "No próprio banco"},
    {4, "Compensação Eletrônica"},
    {5, "Compensação Convencional"},
    {6, "Por meio Eletrônico"},
    {7, "Reservado"},
    {8, "Em Cartório"},
};
// The list has gaps: 93 gives "93 - Motivo 93", but 94 is not a row and gives "94 - Outros
// Motivos".
const CodigoTexto kEmSer[] = {
    {70, nullptr},
    {76, nullptr},
    {77, nullptr},
    {78, nullptr},
    {79, nullptr},
    {80, nullptr},
    {90, "Protesto sustado por solicitação do cedente"},
    {91, nullptr},
    {92, nullptr},
    {93, nullptr},
    {95, nullptr},
    {97, "Título em cartório"},
};

// Code 1, registration, is left out on purpose of the lookups: both directions fall back to it,
// toRemessaRegistrar one way and 1 the other. The two fallbacks must keep matching each other.
const CodTipo kRemessa[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {9, toRemessaProtestar},
    {10, toRemessaSustarProtesto},
    {16, toRemessaAlterarNumeroDiasProtesto},
};

}  // namespace

// Turns the code of a return record into a type, using the table of the layout set in
// LayoutRemessa, which therefore has to match the file being read. Code 4 is a portfolio transfer
// under CNAB 240 and a write-off of a title settled by edital otherwise. A code without a row
// becomes toRetornoOutrasOcorrencias instead of an error.
TFxTipoOcorrencia TFxBanrisul::CodOcorrenciaToTipo(int codOcorrencia) {
    // The qualification is needed: the local c240 is already in scope inside its own initializer,
    // so a bare c240 there would read the bool being initialised and not the layout constant.
    const bool c240 = FxBoleto().LayoutRemessa == banking::c240;
    // The tables differ in length, so without the explicit spans the conditional would turn both
    // arrays into plain pointers and lose their sizes.
    return TipoDoCodigo<TFxTipoOcorrencia>({c240 ? std::span<const CodTipo>(kRetorno240)
                                                 : std::span<const CodTipo>(kRetorno400)},
                                           codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

// Not an exact inverse of CodOcorrenciaToTipo: a partial settlement under CNAB 240 and types
// without a row come out as "02", which reads back as a confirmed registration.
QString TFxBanrisul::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    // Answered before the table in both layouts, so that 999 does not go through the two-digit
    // formatting below.
    if (tipo == toRetornoEmTransito) {
        return QStringLiteral("999");
    }
    const bool c240 = FxBoleto().LayoutRemessa == banking::c240;
    // Under CNAB 240 code 7 is read as a partial settlement, yet the type is given back as "02".
    // This has to come before the table lookup, which would find 7; with the 400 table the type
    // does give "07".
    if (c240 && tipo == toRetornoLiquidadoParcialmente) {
        return QStringLiteral("02");
    }
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>(
        {c240 ? std::span<const CodTipo>(kRetorno240) : std::span<const CodTipo>(kRetorno400)},
        tipo);
    // toRetornoPagadorDDA, for example, has a row only in the 400 table, so under CNAB 240 it
    // takes the fallback 2 and gives "02".
    return CodigoDoisDigitos(codigo.value_or(2));
}

// Goes from type to code and from code to text, so the special cases of TipoOcorrenciaToCod carry
// over: a type the layout does not list is described with the text of code 2.
QString TFxBanrisul::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    const int codigo = TipoOcorrenciaToCod(tipo).toInt();
    if (FxBoleto().LayoutRemessa == c240) {
        return TextoDoCodigo({kDescricoes240}, codigo);
    }
    const QString texto = TextoDoCodigo({kDescricoes400}, codigo);
    // Of the codes in kRetorno400 only 999 reaches this substitute, as the others have a text. The
    // 240 branch above returns its lookup unchanged.
    return texto.isEmpty() ? QStringLiteral("Outras ocorrências") : texto;
}

// The type has to be known first because the same number means different things: 8 is an invalid
// nosso número in a rejection, protest costs among the fees and "Em Cartório" in a settlement.
QString TFxBanrisul::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    switch (tipo) {
        case toRetornoAlteracaoDadosRejeitados:
        case toRetornoInstrucaoRejeitada:
        case toRetornoRegistroRecusado:
            return TextoMotivoOuOutros(kRejeicao, codMotivo);
        case toRetornoBaixado:
            return TextoMotivoOuOutros(kBaixado, codMotivo);
        case toRetornoDebitoTarifas:
            return TextoMotivoOuOutros(kTarifas, codMotivo);
        case toRetornoLiquidado:
        case toRetornoLiquidadoAposBaixaOuNaoRegistro:
            return TextoMotivoOuOutros(kLiquidado, codMotivo);
        case toRetornoTituloEmSer:
            return TextoMotivoOuOutros(kEmSer, codMotivo);
        default:
            // Types without a reason table still show the number, so a confirmed registration with
            // reason 1 gives "01 - Outros Motivos".
            return CodigoDoisDigitos(codMotivo) + QStringLiteral(" - Outros Motivos");
    }
}

// Takes the reason as it stands in the file. Letter codes are settled here by exact,
// case-sensitive comparison after trimming, and the rest goes on to the numeric overload.
QString TFxBanrisul::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                  const QString& codMotivo) {
    const QString codigo = codMotivo.trimmed();
    if (codigo == QLatin1String("AA")) {
        if (tipo == toRetornoBaixado) {
            return QStringLiteral("Baixa por pagamento");
        }
        if (tipo == toRetornoDebitoTarifas) {
            return QStringLiteral("Tarifa de formulário Pré-Impresso");
        }
    }
    if (codigo == QLatin1String("A4") && tipo == toRetornoRegistroConfirmado) {
        return QStringLiteral("Sacado DDA");
    }
    // Also reached by "AA" or "A4" on a type that gives them no meaning. None of the reason tables
    // lists 0, so a reason that CodigoNumerico turns into 0 ends as "00 - Outros Motivos".
    return CodMotivoRejeicaoToDescricao(tipo, CodigoNumerico(codigo, 0));
}

// The remittance codes have a single table, whatever the layout. Code 1 and unlisted codes such as
// 7 both come out as toRemessaRegistrar.
TFxTipoOcorrencia TFxBanrisul::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({kRemessa}, codOcorrencia).value_or(toRemessaRegistrar);
}

// The way back: toRemessaSustarProtesto gives "10", and a type without a row, registration
// included, gives "01".
QString TFxBanrisul::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(CodigoDoTipo<TFxTipoOcorrencia>({kRemessa}, tipo).value_or(1));
}

}  // namespace banking
