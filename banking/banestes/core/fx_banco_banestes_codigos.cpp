// Code tables of the Banestes layout: occurrence codes (the same in both formats), the
// remittance codes of each format, the occurrence texts "NN-Texto" and the reason texts by
// occurrence kind. A reason listed whose wording is not carried here is written "NN - Motivo
// NN".
#include "banking/banestes/core/fx_banco_banestes.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_ocorrencias_compartilhadas.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

namespace {

using CodTipo = CodigoTipo<TFxTipoOcorrencia>;

// Two kinds of gap matter here. A row with nullptr is a reason that exists without wording, while
// a number with no row at all, such as 87 to 91, is unlisted. For a refused registration 19
// therefore reads "19 - Motivo 19", but 90 reads "90 - Outros Motivos". Deleting a nullptr row
// moves its code from the first text to the second.
const CodigoTexto kRejeicao[] = {
    {1, "CODIGO DO BANCO INVALIDO"},
    {2, "CÓDIGO DO REGISTRO DETALHE INVÁLIDO"},
    {3, "CÓDIGO DO SEGMENTO INVÁLIDO"},
    {4, "CÓDIGO DE MOVIMENTO NÃO PERMITIDO PARA CARTEIRA"},
    {5, "CÓDIGO DE MOVIMENTO INVÁLIDO"},
    {6, "TIPO/NÚMERO DE INSCRIÇÃO DO BENEFICIÁRIO INVÁLIDOS"},
    {7, "AGÊNCIA/CONTA/DV INVÁLIDO"},
    {8, "NOSSO NUMERO INVALIDO"},
    {9, "NOSSO NÚMERO DUPLICADO"},
    {10, "CARTEIRA INVÁLIDA"},
    {11, "FORMA DE CADASTRAMENTO DO TÍTULO INVÁLIDO"},
    {12, "TIPO DE DOCUMENTO INVÁLIDO"},
    {13, "IDENTIFICAÇÃO DA EMISSÃO DO BOLETO INVÁLIDA"},
    {14, "IDENTIFICAÇÃO DA DISTRIBUIÇÃO DO BOLETO INVÁLIDA"},
    {15, "CARACTERÍSTICAS DA COBRANÇA INCOMPATÍVEIS"},
    {16, "DATA DE VENCIMENTO INVÁLIDA"},
    {17, "DATA DE VENCIMENTO ANTERIOR À DATA DE EMISSÃO"},
    {18, "VENCIMENTO FORA DO PRAZO DE OPERAÇÃO"},
    {19, nullptr},
    {20, "VALOR DO TÍTULO INVÁLIDO"},
    {21, "ESPÉCIE DO TÍTULO INVÁLIDA"},
    {22, "ESPÉCIE DO TÍTULO NÃO PERMITIDA PARA A CARTEIRA"},
    {23, "ACEITE INVÁLIDO"},
    {24, "DATA DA EMISSÃO INVÁLIDA"},
    {25, "DATA DA EMISSÃO POSTERIOR À DATA DE ENTRADA"},
    {26, "CÓDIGO DE JUROS DE MORA INVÁLIDO"},
    {27, "VALOR/TAXA DE JUROS DE MORA INVÁLIDO"},
    {28, "CÓDIGO DO DESCONTO INVÁLIDO"},
    {29, "VALOR DO DESCONTO MAIOR OU IGUAL AO VALOR DO TÍTULO"},
    {30, "DESCONTO A CONCEDER NÃO CONFERE"},
    {31, "CONCESSÃO DE DESCONTO - JÁ EXISTE DESCONTO ANTERIOR"},
    {32, "VALOR DO IOF INVÁLIDO"},
    {33, "VALOR DO ABATIMENTO INVÁLIDO"},
    {34, "VALOR DO ABATIMENTO MAIOR OU IGUAL AO VALOR DO TÍTULO"},
    {35, "VALOR A CONCEDER NÃO CONFERE"},
    {36, "CONCESSÃO DE ABATIMENTO - JÁ EXISTE ABATIMENTO ANTERIOR"},
    {37, "CÓDIGO PARA PROTESTO INVÁLIDO"},
    {38, "PRAZO PARA PROTESTO INVÁLIDO"},
    {39, "PEDIDO DE PROTESTO NÃO PERMITIDO PARA O TÍTULO"},
    {40, "TÍTULO COM ORDEM DE PROTESTO EMITIDA"},
    {41, "PEDIDO DE CANCELAMENTO/SUSTAÇÃO PARA TÍTULOS SEM INSTRUÇÃO DE PROTESTO"},
    {42, "CÓDIGO PARA BAIXA/DEVOLUÇÃO INVÁLIDO"},
    {43, "PRAZO PARA BAIXA/DEVOLUÇÃO INVÁLIDO"},
    {44, "CÓDIGO DA MOEDA INVÁLIDO"},
    {45, "NOME DO PAGADOR NÃO INFORMADO"},
    {46, "TIPO/NÚMERO DE INSCRIÇÃO DO PAGADOR INVÁLIDOS"},
    {47, "ENDEREÇO DO PAGADOR NÃO INFORMADO"},
    {48, "CEP INVÁLIDO"},
    {49, "CEP SEM PRAÇA DE COBRANÇA (NÃO LOCALIZADO)"},
    {50, "CEP REFERENTE A UM BANCO CORRESPONDENTE"},
    {51, "CEP INCOMPATÍVEL COM A UNIDADE DA FEDERAÇÃO"},
    {52, "UNIDADE DA FEDERAÇÃO INVÁLIDA"},
    {53, "TIPO/NÚMERO DE INSCRIÇÃO DO SACADOR/AVALISTA INVÁLIDOS"},
    {54, "SACADOR/AVALISTA NÃO INFORMADO"},
    {55, "NOSSO NÚMERO NO BANCO CORRESPONDENTE NÃO INFORMADO"},
    {56, "CÓDIGO DO BANCO CORRESPONDENTE NÃO INFORMADO"},
    {57, "CÓDIGO DA MULTA INVÁLIDO"},
    {58, "DATA DA MULTA INVÁLIDA"},
    {59, "VALOR/PERCENTUAL DA MULTA INVÁLIDO"},
    {60, "MOVIMENTO PARA TÍTULO NÃO CADASTRADO"},
    {61, "ALTERAÇÃO DA AGÊNCIA COBRADORA/DV INVÁLIDA"},
    {62, "TIPO DE IMPRESSÃO INVÁLIDO"},
    {63, "ENTRADA PARA TÍTULO JÁ CADASTRADO"},
    {64, "NÚMERO DA LINHA INVÁLIDO"},
    {65, nullptr},
    {66, nullptr},
    {67, nullptr},
    {68, nullptr},
    {69, nullptr},
    {70, nullptr},
    {71, nullptr},
    {72, nullptr},
    {73, nullptr},
    {74, nullptr},
    {75, nullptr},
    {76, nullptr},
    {77, nullptr},
    {78, nullptr},
    {79, "DATA JUROS DE MORA INVÁLIDO"},
    {80, "DATA DO DESCONTO INVÁLIDA"},
    {81, nullptr},
    {82, nullptr},
    {83, nullptr},
    {84, nullptr},
    {85, nullptr},
    {86, "SEU NÚMERO INVÁLIDO"},
    {92, "SACADO ELETRÔNICO - DDA"},
    {98, "ERRO NA FORMAÇÃO DO CARNÊ"},
};

// Serves write-offs as well as settlements, so one table holds both "POR SALDO" (1) and "TITULO
// EXCLUIDO" (15). The numbers overlap those of the other tables: 8 is "EM CARTÓRIO" here and
// "NOSSO NUMERO INVALIDO" in kRejeicao, which is why a reason can't be read without its occurrence
// kind.
const CodigoTexto kLiquidacao[] = {
    {1, "POR SALDO"},
    {2, "POR CONTA"},
    {3, "LIQUIDAÇÃO NO GUICHÊ DE CAIXA EM DINHEIRO"},
    {4, "COMPENSAÇÃO ELETRÔNICA"},
    {5, "COMPENSAÇÃO CONVENCIONAL"},
    {6, "POR MEIO ELETRÔNICO"},
    {7, "APÓS FERIADO LOCAL"},
    {8, "EM CARTÓRIO"},
    {9, "COMANDADA BANCO"},
    {10, "COMANDADA CLIENTE ARQUIVO"},
    {11, "COMANDADA CLIENTE ON-LINE"},
    {12, "DECURSO PRAZO - CLIENTE"},
    {13, "DECURSO PRAZO - BANCO"},
    {14, "PROTESTADO"},
    {15, "TITULO EXCLUIDO"},
};

// Reasons 1 to 20 of the tariff occurrences, without gaps. A higher number has no row and gets the
// general wording for unlisted reasons.
const CodigoTexto kTarifas[] = {
    {1, "TARIFAS DE EXTRATO DE POSIÇÃO"},
    {2, "TARIFA DE MANUTENÇÃO DE TÍTULO VENCIDO"},
    {3, "TARIFA DE SUSTAÇÃO"},
    {4, "TARIFA DE PROTESTO"},
    {5, "TARIFA DE OUTRAS INSTRUÇÕES"},
    {6, "TARIFA DE OUTRAS OCORRÊNCIAS"},
    {7, "TARIFA DE ENVIO DE DUPLICATA AO PAGADOR"},
    {8, "CUSTAS DE PROTESTO"},
    {9, "CUSTAS DE SUSTAÇÃO DE PROTESTO"},
    {10, "CUSTAS DE CARTÓRIO DISTRIBUIDOR"},
    {11, "CUSTAS DE EDITAL"},
    {12, "TARIFA SOBRE DEVOLUÇÃO DE TÍTULO VENCIDO"},
    {13, "TARIFA SOBRE REGISTRO COBRADA NA BAIXA/LIQUIDAÇÃO"},
    {14, "TARIFA SOBRE REAPRESENTAÇÃO AUTOMÁTICA"},
    {15, "TARIFA SOBRE RATEIO DE CRÉDITO"},
    {16, "TARIFA SOBRE INFORMAÇÕES VIA FAX"},
    {17, "TARIFA SOBRE PRORROGAÇÃO DE VENCIMENTO"},
    {18, "TARIFA SOBRE ALTERAÇÃO DE ABATIMENTO/DESCONTO"},
    {19, "TARIFA SOBRE ARQUIVO MENSAL (EM SER)"},
    {20, "TARIFA EMISSÃO BOLETO EMITIDO PELO BANCO"},
};

// This table is read with `outros` off, so its nullptr rows do real work: reason 2 has a row and
// is still given a text, while reason 20 has none and comes back empty. Removing the rows that
// look blank would silence those reasons.
const CodigoTexto kOutras[] = {
    {1, "REMESSA EM DUPLICIDADE"},
    {2, nullptr},
    {3, nullptr},
    {4, nullptr},
    {5, nullptr},
    {6, nullptr},
    {7, nullptr},
    {8, nullptr},
    {9, nullptr},
    {10, nullptr},
    {11, nullptr},
    {12, nullptr},
    {13, nullptr},
    {14, nullptr},
    {15, nullptr},
    {16, nullptr},
    {17, nullptr},
    {18, nullptr},
    {19, "CÓDIGO DO REGISTRO INVÁLIDO"},
    {99, "OUTROS MOTIVOS"},
};

// Searched by kind to find the code, so each kind may appear once; the order of the rows carries
// no meaning. There is no row for 1, which is what TipoOcorrenciaToCodRemessa writes for a kind it
// doesn't find.
const CodTipo kRemessa240[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {7, toRemessaConcederDesconto},
    {8, toRemessaCancelarDesconto},
    {6, toRemessaAlterarVencimento},
    {9, toRemessaProtestar},
    {10, toRemessaCancelarInstrucaoProtestoBaixa},
    {11, toRemessaCancelarInstrucaoProtesto},
    {13, toRemessaNaoCobrarJurosMora},
    {31, toRemessaAlterarOutrosDados},
    {12, toRemessaAlterarJurosMora},
    {14, toRemessaAlterarMulta},
    {15, toRemessaDispensarMulta},
    {16, toRemessaAlterarDesconto},
    {18, toRemessaAlterarValorAbatimento},
    {21, toRemessaAlterarNumeroTituloBeneficiario},
    {23, toRemessaAlterarDadosPagador},
    {24, toRemessaAlterarDadosSacadorAvalista},
    {30, toRemessaRecusaAlegacaoPagador},
    {33, toRemessaAlterarDadosRateioCredito},
    {34, toRemessaPedidoCancelamentoDadosRateioCredito},
    {35, toRemessaPedidoDesagendamentoDebietoAutom},
};

// The numbers are not interchangeable with those of kRemessa240: 12 grants a discount here but
// changes the late interest there, and 7 changes the company's own field here but grants a
// discount there. Some kinds exist in one format alone, such as toRemessaNaoProtestar here and
// toRemessaAlterarOutrosDados in CNAB 240. A new instruction has to be placed in each table
// separately.
const CodTipo kRemessa400[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {12, toRemessaConcederDesconto},
    {13, toRemessaCancelarDesconto},
    {6, toRemessaAlterarVencimento},
    {9, toRemessaProtestar},
    {20, toRemessaCancelarInstrucaoProtestoBaixa},
    {18, toRemessaCancelarInstrucaoProtesto},
    {8, toRemessaAlterarSeuNumero},
    {7, toRemessaAlterarUsoEmpresa},
    {10, toRemessaNaoProtestar},
    {11, toRemessaNaoCobrarJurosMora},
    {17, toRemessaAlterarJurosMora},
    {15, toRemessaAlterarMulta},
    {16, toRemessaDispensarMulta},
    {14, toRemessaAlterarDesconto},
    {19, toRemessaAlterarValorAbatimento},
    {23, toRemessaAlterarDadosPagador},
    {24, toRemessaAlterarDadosSacadorAvalista},
};

// The reason's text; a code the table does not list has none when `outros` is off.
QString Motivo(std::span<const CodigoTexto> tabela, int codigo, bool outros) {
    // With `outros` on, the row lookup is skipped and TextoMotivoOuOutros answers for listed and
    // unlisted codes alike. With it off, the row must exist first: in kOutras, 99 gives "OUTROS
    // MOTIVOS" and 50 gives a null string.
    return outros || LinhaDoCodigo({tabela}, codigo) != nullptr
               ? TextoMotivoOuOutros(tabela, codigo)
               : QString();
}

}  // namespace

// A code the bank's table doesn't list becomes toRetornoOutrasOcorrencias instead of an error, so
// a return with an unknown occurrence can still be read. That kind then sends its reasons to
// kOutras.
TFxTipoOcorrencia TFxBancoBanestes::CodOcorrenciaToTipo(int codOcorrencia) {
    // The original number can't be recovered from the fallback kind, because several unlisted
    // codes end up as the same one.
    return TipoDoCodigo<TFxTipoOcorrencia>({TiposRetornoBanestes()}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

// Runs the return table backwards, from kind to two-digit code. A kind without a row gives "02",
// which the caller can't tell from a real 02; TipoOcorrenciaToDescricao does its own lookup for
// that reason.
QString TFxBancoBanestes::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(
        CodigoDoTipo<TFxTipoOcorrencia>({TiposRetornoBanestes()}, tipo).value_or(2));
}

// Goes from kind to code and from code to text, through two tables: toRetornoProtestado gives 98,
// and 98 gives "98-Instrução de Protesto Processada".
QString TFxBancoBanestes::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // A kind without a code of its own has no text (never the text of code 02).
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({TiposRetornoBanestes()}, tipo);
    // The code is dereferenced only after the test, since the optional is empty for a kind such as
    // toRetornoChequeDevolvido.
    return codigo ? TextoDoCodigo({TextosRetornoBanestes()}, *codigo) : QString();
}

// The occurrence kind picks the table and the reason number picks the row, so the kind must be
// known before a reason is translated. Reason 1 is "CODIGO DO BANCO INVALIDO" on a refusal, "POR
// SALDO" on a settlement and "REMESSA EM DUPLICIDADE" on other occurrences.
QString TFxBancoBanestes::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    switch (tipo) {
        case toRetornoAlteracaoDadosRejeitados:
        case toRetornoInstrucaoRejeitada:
        // A confirmed registration shares the refusal table, so a reason such as 92, "SACADO
        // ELETRÔNICO - DDA", is found for it too.
        case toRetornoRegistroConfirmado:
        case toRetornoRegistroRecusado:
            return Motivo(kRejeicao, codMotivo, true);
        case toRetornoBaixado:
        case toRetornoLiquidado:
        case toRetornoLiquidadoAposBaixaOuNaoRegistro:
            return Motivo(kLiquidacao, codMotivo, true);
        case toRetornoDebitoTarifas:
        case toRetornoTarifaOcorrencias:
            return Motivo(kTarifas, codMotivo, true);
        case toRetornoOutrasOcorrencias:
            // Unlike the tables above, an unlisted reason stays without text here. Unknown
            // occurrence codes also arrive as this kind, so their reason numbers are looked up in
            // this table.
            return Motivo(kOutras, codMotivo, false);
        default:
            // Kinds that have no reason table give a null string whatever the number, for example
            // toRetornoChequeDevolvido with reason 1.
            return {};
    }
}

// The format is read from the boleto on each call, so changing LayoutRemessa changes the answer at
// once: toRemessaConcederDesconto is "12" in CNAB 400 and "07" in CNAB 240.
QString TFxBancoBanestes::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    // A layout other than c240 takes the CNAB 400 table.
    const bool c240 = FxBoleto().LayoutRemessa == banking::c240;
    // Both branches are turned into spans because the two arrays differ in length and so have no
    // common type for the conditional. A kind missing from the chosen table is written as "01".
    return CodigoDoisDigitos(
        CodigoDoTipo<TFxTipoOcorrencia>(
            {c240 ? std::span<const CodTipo>(kRemessa240) : std::span<const CodTipo>(kRemessa400)},
            tipo)
            .value_or(1));
}

}  // namespace banking
