// Code tables of the Banese layout: return occurrences and their texts, remittance movements and
// the reasons of each occurrence kind.
#include "banking/banese/core/fx_banco_banese.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_ocorrencias_compartilhadas.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

namespace {

// Banestes' codes; codes 29 and 33 to 35 are read only from a CNAB 240 return.
SegmentosTipo<TFxTipoOcorrencia> Ocorrencias(bool c240) {
    // The CNAB 240 table is the shared list taken whole, as one segment. The arrays are static, so
    // they outlive the call and a result that merely refers to them stays valid.
    static const std::span<const CodigoTipo<TFxTipoOcorrencia>> k240[] = {TiposRetornoBanestes()};
    // CNAB 400 reads the same list with gaps. The bounds are inclusive, so 2 to 28, 30 alone and
    // 40 to 99 remain, while 29 and 31 to 39 drop out. A code left out is unknown in both
    // directions: it yields no kind of its own, and no kind yields it.
    static const std::span<const CodigoTipo<TFxTipoOcorrencia>> k400[] = {
        Trecho(TiposRetornoBanestes(), 2, 28), Trecho(TiposRetornoBanestes(), 30, 30),
        Trecho(TiposRetornoBanestes(), 40, 99)};
    return c240 ? SegmentosTipo<TFxTipoOcorrencia>(k240) : SegmentosTipo<TFxTipoOcorrencia>(k400);
}

// Texts by return code, for both layouts. The rows for 29 and 33 to 35 do no harm in CNAB 400,
// because a kind is first turned into a code through Ocorrencias, which offers those codes only
// for CNAB 240. A code that the segments map to a kind of its own needs a row here as well;
// without one its description comes out empty, which the test over codes 0 to 99 catches for CNAB
// 400.
constexpr CodigoTexto kDescricoes[] = {
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {4, "04-Transferência de Carteira - Entrada"},
    {5, "05-Transferencia Carteira - Baixa"},
    {6, "06-Liquidação"},
    {7, "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, "09-Baixa"},
    {11, "11-Título em Carteira(Em Ser)"},
    {12, "12-Confirmação do Recebimento de Instruções de Abatimento"},
    {13, "13-Confirmação do Recebimento de Instrução de Cancelamento de Abatimento"},
    {14, "14-Confirmação do Recebimento de Instrução de Alteração de Vencimento"},
    {17, "17-Liquidação após Baixa ou Liquidação de Título não Registrado"},
    {19, "19-Confirmação de Recebimento de Instrução de Protesto"},
    {20, "20-Confirmação de Recebimento de Instrução de Sustação/Cancelamento de Protesto"},
    {21, "21-Solicitação de Segunda Via de Instrumento de Protesto"},
    {22, "22-Segunda Via de Instrumento de Protesto Emitida pelo Cartório"},
    {23, "23-Remessa a Cartório"},
    {24, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, "25-Protestado e Baixado"},
    {26, "26-Instrução Rejeitada"},
    {27, "27-Confirmação do Pedido de Alteração Outros Dados"},
    {28, "28-Débito de Tarifas/Custas"},
    {29, "29-Ocorrência do Sacado"},
    {30, "30-Alteração de Outros Dados Rejeitada"},
    {33, "33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, "34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {35, "35-Confirmação do Cancelamento do Débito Automático Agendado"},
    {40, "40-Confirmação da Alteração do Número do Título Dado pelo Cedente"},
    {42, "42-Confirmação da Alteração dos Dados do Sacado"},
    {43, "43-Confirmação da Alteração dos Dados do Sacador Avalista"},
    {51, "51-Título DDA Reconhecido pelo Sacado"},
    {52, "52-Título DDA Não Reconhecido pelo Sacado"},
    {53, "53-Título DDA Recusado pela CIP"},
    {98, "98-Instrução de Protesto Processada"},
    {99, "99-Remessa Rejeitada"},
};

// Reasons of a refused entry, from 1 to 68 without gaps. A reason outside the list still gets a
// text through TextoMotivoOuOutros: 8 gives "NOSSO NUMERO INVALIDO", while 77 gives "77 - Outros
// Motivos".
constexpr CodigoTexto kMotivosRecusa[] = {
    {1, "CODIGO DO BANCO INVALIDO"},
    {2, "CODIGO DO REGISTRO DETALHE INVALIDO"},
    {3, "CODIGO DE SEGMENTO INVALIDO"},
    {4, "CODIGO DE MOVIMENTO NÃO PERMITIDO PARA CARTEIRA"},
    {5, "CODIGO DE MOVIMENTO INVALIDO"},
    {6, "TIPO/NUMERO DE INCRIÇÃO DO CEDENTE INVALIDO"},
    {7, "AGENCIA/CONTA/DV INVALIDO"},
    {8, "NOSSO NUMERO INVALIDO"},
    {9, "NOSSO NUMERO DUPLICADO"},
    {10, "CARTEIRA INVALIDA"},
    {11, "FORMA DE CADASTRAMENTO DE TITULO INVALIDA"},
    {12, "TIPO DE DOCUMENTO INVALIDO"},
    {13, "IDENTIFICAÇÃO DA EMISSAO DE BOLETA INVALIDA"},
    {14, "IDENTIFICAÇÃO DA DISTRIBUIÇAO DA BOLETA INVALIDA"},
    {15, "CARACTERISTICAS DA COBRANÇA INCOMPATIVEIS"},
    {16, "DATA DE VENCIMENTO INVALIDA"},
    {17, "DATA DE VENCIMENTO ANTERIOR A DATA DE EMISSAO"},
    {18, "VENCIMENTO FORA DO PRAZO DE OPERAÇÃO"},
    {19, "TITULOS A CARGO DE BANCOS CORRESPODENTES COM VENCIMENTO INFERIOR A XX DIAS"},
    {20, "VALOR DO TITULO INVALIDO"},
    {21, "ESPECIE DO TITULO INVALIDO"},
    {22, "ESPECIE DO TITULO NAO PERMITIDO PARA A CARTEIRA"},
    {23, "ACEITE INVALIDO"},
    {24, "DATA DA EMISSÃO INVALIDA"},
    {25, "DATA DA EMISSÃO POSTERIOR A DATA DE ENTRADA"},
    {26, "CODIGO DE JUROS E MORA INVALIDO"},
    {27, "VALOR/TAXA JUROS INVALIDO"},
    {28, "CODIGO DO DESCONTO INVALIDO"},
    {29, "VALOR DO DESCONTO MAIOR OU IGUAL VALOR DO TITULO"},
    {30, "DESCONTO A CONCEDER NAO CONFERE"},
    {31, "CONCESSÃO DE DESCONTO - JA EXISTE DESCONTO ANTERIOR"},
    {32, "VALOR DO IOF INVALIDO"},
    {33, "VALOR DO ABATIMENTO INVALIDO"},
    {34, "VALOR DO ABATIMENTO MAIOR OU IGUAL AO TITULO"},
    {35, "VALOR A CONCEDER NAO CONFERE"},
    {36, "CONCESSÃO DE ABATIMENTO - JA EXISTE ABATIMENTO ANTERIOR"},
    {37, "CODIGO PARA PROTESTO INVALIDO"},
    {38, "PRAZO PARA PROTESTO INVALIDO"},
    {39, "PEDIDO DE PROTESTO NAO PERMITIDO PARA O TITULO"},
    {40, "TITULO COM ORDEM DE PROTESTO EMITIDA"},
    {41, "PEDIDO CANCELAMENTO/SUSTAÇÃO PARA TITULO SEM INSTRUÇÃO DE PROTESTO"},
    {42, "CODIGO PARA BAIXA/DEVOLUÇÃO INVALIDO"},
    {43, "PRAZO PARA BAIXA/DEVOLUÇÃO INVALIDO"},
    {44, "CODIGO DA MOEDA INVALIDO"},
    {45, "NOME DO SACADO NAO INFORMADO"},
    {46, "TIPO/NUMERO DE INSCRIÇÃO DO SACADO INVALIDO"},
    {47, "ENDEREÇO DO SACADO NÃO INFORMADO"},
    {48, "CEP INVALIDO"},
    {49, "CEP SEM PRAÇA DE COBRANÇA (NAO LOCALIZADO)"},
    {50, "CEP REFERENTE A UM BANCO CORRESPODENTE"},
    {51, "CEP INCOMPATIVEL COM A UNIDADE DA FEDERAÇÃO"},
    {52, "UNIDADE DA FEDERAÇÃO INVALIDA"},
    {53, "TIPO/NUMERO INSCRIÇÃO DO SACADOR/AVALISTA INVALIDO"},
    {54, "SACADOR AVALISTA NAO INFORMADO"},
    {55, "NOSSO NUMERO NO BANCO CORRESPODENTE NAO INFORMADO"},
    {56, "CODIGO DO BANCO CORRESPODENTE NAO INFORMADO"},
    {57, "CODIGO DA MULTA INVALIDO"},
    {58, "DATA DA MULTA INVALIDA"},
    {59, "VALOR PERCENTUAL DA MULTA INVALIDA"},
    {60, "MOVIMENTO PARA TITULO NAO CADASTRADO"},
    {61, "ALTERAÇÃO DA AGÊNCIA COBRADORA DV INVALIDO"},
    {62, "TIPO IMPRESSÃO INVALIDA"},
    {63, "ENTRADA TITULO JA CADASTRADO"},
    {64, "NUMERO LINHA INVALIDO"},
    {65, "CODIGO BANCO PARA DEBITO INVALIDO"},
    {66, "AGENCIA / CC /DV PARA DEBITO INVALIDO"},
    {67, "DADOS PARA DEBITO INCOMPATIVEL COM A IDENTIFICACAO DA EMISSAO DO BOLETO"},
    {68, "DEBITO AUTOMATICO AGENDADO"},
};

// A reason code has a meaning only together with the occurrence kind: 4 is "COMPENSAÇÃO
// ELETRONICA" for a settled title, but "TARIFA DE PROTESTO" for a fee. The tables must therefore
// stay apart.
constexpr CodigoTexto kMotivosLiquidacao[] = {
    {1, "POR SALDO"},
    {2, "POR CONTA"},
    {3, "NO PROPRIO BANCO"},
    {4, "COMPENSAÇÃO ELETRONICA"},
    {5, "COMPENSAÇÃO CONVENCIONAL"},
    {6, "POR MEIO ELETRÔNICO"},
    {7, "DEPOIS DE FERIADO LOCAL"},
    {8, "EM CARTÓRIO"},
};

// The numbers carry on from the settlement reasons, 9 after 8, yet each table is searched alone: a
// write-off with reason 5 does not find the settlement text but falls to the one for unlisted
// reasons.
constexpr CodigoTexto kMotivosBaixa[] = {
    {9, "COMANDADA BANCO"},           {10, "COMANDADA CLIENTE ARQUIVO"},
    {11, "COMANDADA CLIENTE ONLINE"}, {12, "DECURSO PRAZO CLIENTE"},
    {13, "DECURSO PRAZO BANCO"},      {14, "PROTESTADO"},
    {15, "TITULO EXCLUIDO"},
};

constexpr CodigoTexto kMotivosTarifa[] = {
    {1, "TARIFAS DE EXTRATO DE POSIÇÃO"},
    {2, "TAFIFA DE MANUTENÇÃO DE TITULO VENCIDA"},
    {3, "TARIFA DE SUSTAÇÃO"},
    {4, "TARIFA DE PROTESTO"},
    {5, "TARIFA DE OUTRAS INSTRUÇOES"},
    {6, "TARIFA DE OUTRAS OCORRENCIAS"},
    {7, "TARIFA DE ENVIO DE DUPLICATA AO SACADO"},
    {8, "CUSTAS DE PROTESTO"},
    {9, "CUSTAS DE SUSTAÇÃO DE PROTESTO"},
    {10, "CUSTAS DE CARTÓRIO DISTRIBUIDOR"},
    {11, "CUSTAS DE EDITAL"},
    {12, "TARIFA SOBRE DEVOLUCAO E TITULO VENCIDO"},
    {13, "TARIFA SOBRE REGISTRO COBRADO NA BAIXA"},
    {14, "TARIFA SOBRE REAPRESENTAÇÃO AUTOMATICA"},
    {15, "TARIFA SOBRE RATEIO DE CRÉDITO"},
    {16, "TARIFA SOBRE INFORMAÇÃO VIA FAX"},
    {17, "TARIFA SOBRE PRORROGAÇÃO DE VENCIMENTO"},
    {18, "TARIFA SOBRE ALTERAÇÃO DE ABATIMENTO/DESCONTO"},
    {19, "TARIFA SOBRE ARQUIVO MENSAL"},
    {20, "TARIFA EMISSÃO BOLETO EMITIDO PELO BANCO"},
};

// Movement codes by kind, kept apart from the return codes because a number differs by direction:
// 9 orders a protest here, but is "09-Baixa" in a return. A kind without a row goes out as 01, so
// a new movement needs its row before it is used. The search is by kind, so the order of the rows
// (20 before 18) has no effect.
constexpr CodigoTipo<TFxTipoOcorrencia> kRemessa400[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {20, toRemessaCancelarInstrucaoProtestoBaixa},
    {18, toRemessaCancelarInstrucaoProtesto},
    {31, toRemessaOutrasOcorrencias},
};

// Reverse lookup in the table of the current layout. It returns an empty optional instead of a
// default because its two callers differ: TipoOcorrenciaToCod answers 02 for a kind without a
// code, TipoOcorrenciaToDescricao gives no text.
std::optional<int> CodigoDoTipoBanese(const TFxBoleto& b, TFxTipoOcorrencia tipo) {
    return CodigoDoTipo<TFxTipoOcorrencia>(Ocorrencias(b.LayoutRemessa == c240), tipo);
}

}  // namespace

// LayoutRemessa also decides how return codes are read, so it must be set before they are
// translated: 29 gives toRetornoOcorrenciasDoSacado with c240, but toRetornoOutrasOcorrencias with
// c400. An unlisted code is not an error; it takes that catch-all kind.
TFxTipoOcorrencia TFxBancoBanese::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>(Ocorrencias(FxBoleto().LayoutRemessa == c240),
                                           codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

// A kind that the layout has no code for comes out as 02, so a caller cannot tell it from a
// confirmed entry by this result alone.
QString TFxBancoBanese::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(CodigoDoTipoBanese(FxBoleto(), tipo).value_or(2));
}

QString TFxBancoBanese::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // The catch-all is answered before any lookup, since it stands for many codes and not for one.
    // CodOcorrenciaToTipo returns it for unlisted codes, and this branch keeps those from showing
    // an empty text.
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras Ocorrências");
    }
    // A kind without a code of its own has no text (never "02-Entrada Confirmada").
    const auto codigo = CodigoDoTipoBanese(FxBoleto(), tipo);
    return codigo ? TextoDoCodigo({kDescricoes}, *codigo) : QString();
}

// The kind picks the table and the code picks the row: 14 is "PROTESTADO" for toRetornoBaixado,
// but a fault in the slip's distribution field for a refused entry.
QString TFxBancoBanese::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    std::span<const CodigoTexto> tabela;
    switch (tipo) {
        case toRetornoRegistroRecusado:
        case toRetornoEntradaRejeitadaCarne:
            tabela = kMotivosRecusa;
            break;
        case toRetornoLiquidado:
            tabela = kMotivosLiquidacao;
            break;
        case toRetornoBaixado:
            tabela = kMotivosBaixa;
            break;
        case toRetornoTarifaOcorrencias:
            tabela = kMotivosTarifa;
            break;
        default:
            // Kinds without a reason table get an empty text, not "Outros Motivos". A confirmed
            // entry with reason 05 thus keeps its code and has a blank description.
            return QString();
    }
    return TextoMotivoOuOutros(tabela, codMotivo);
}

// Uses kRemessa400 whatever LayoutRemessa holds, unlike TipoOcorrenciaToCod, whose table follows
// the layout.
QString TFxBancoBanese::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(CodigoDoTipo<TFxTipoOcorrencia>({kRemessa400}, tipo).value_or(1));
}

// Describes the payment channel, which is not the settlement reason of kMotivosLiquidacao: 2 is
// "Casa Lotérica" here and "POR CONTA" there. Codes outside 2 to 8 give an empty string, with no
// "Outros Motivos" fallback.
QString TFxBancoBanese::CodigoLiquidacaoDescricao(int codigo) {
    static const CodigoTexto kCanais[] = {
        {2, "Casa Lotérica"},
        {3, "Agências CAIXA"},
        {4, "Compensação Eletrônica"},
        {5, "Compensação Convencional"},
        {6, "Internet Banking"},
        {7, "Correspondente Bancário"},
        {8, "Em Cartório"},
    };
    return TextoDoCodigo({kCanais}, codigo);
}

}  // namespace banking
