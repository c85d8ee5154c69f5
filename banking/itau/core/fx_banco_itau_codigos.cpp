// Code tables of the Itaú layout: remittance and return occurrence codes (some differ between
// CNAB 400 and CNAB 240), the occurrence texts as "NN-Texto", the rejection reasons in capitals
// by occurrence kind and the settlement channels. A reason listed for a kind whose wording is not
// carried here is written "NN - Motivo NN"; a code the kind's table does not list, whole,
// followed by " - Outros Motivos".
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_ocorrencias_inter.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/itau/core/fx_banco_itau.h"

namespace banking {

namespace {

using CodTipo = CodigoTipo<TFxTipoOcorrencia>;

// The codes of both formats: Banco Inter's table (shared with BS2 and Vórtx) holds them in
// runs, as Itaú gives them, but for code 09.
const CodTipo kBaixaSimples[] = {{9, toRetornoBaixaSimples}};
using Tipos = std::span<const CodTipo>;
// Both ends of a run count, as the run from 8 to 8 for a single code shows. The gaps at 7, 59, 64
// to 76 and 94 are numbers that the two formats read differently or that one of them lacks;
// kRetorno400 and kRetorno240 fill them. A number added here gets a reading in both formats: with
// 7 here, CNAB 240 would stop answering toRetornoOutrasOcorrencias for it.
const Tipos kRetorno[] = {
    Trecho(CodigosOcorrenciaInter(), 2, 6),
    Trecho(CodigosOcorrenciaInter(), 8, 8),
    kBaixaSimples,
    Trecho(CodigosOcorrenciaInter(), 10, 57),
    Trecho(CodigosOcorrenciaInter(), 60, 63),
    Trecho(CodigosOcorrenciaInter(), 77, 93),
};

// The CNAB 400 codes: runs of Inter's table, and the partial settlement and negative records
// as Itaú reads them.
const CodTipo kLiquidadoParcialmente[] = {{7, toRetornoLiquidadoParcialmente}};
// The numbers are the same as in CNAB 240 but the meaning is not: there 74 and 75 are the express
// negative-record types of kRetorno240Proprios. These two types serve for reading, since
// TipoOcorrenciaToCod gives an empty code for them in CNAB 400.
const CodTipo kNegativacao400[] = {
    {74, toRetornoConfRecPedidoNegativacao},
    {75, toRetornoConfEntradaNegativacao},
};
// Fills gaps that kRetorno leaves: 7 between 6 and 8, 59 between 57 and 60, and 64 to 76 between
// 63 and 77. Since no number falls in both tables, the order in which they are joined matters when
// searching by type, not when searching by code.
const Tipos kRetorno400[] = {
    kLiquidadoParcialmente,
    Trecho(CodigosOcorrenciaInter(), 59, 59),
    Trecho(CodigosOcorrenciaInter(), 64, 73),
    kNegativacao400,
    Trecho(CodigosOcorrenciaInter(), 76, 76),
};

// Code 94 has a row here and in neither kRetorno nor kRetorno400, so in CNAB 400 it reads as
// toRetornoOutrasOcorrencias. All three numbers lie outside the runs of kRetorno.
const CodTipo kRetorno240Proprios[] = {
    {74, toRetornoInstrucaoNegativacaoExpressaRejeitada},
    {75, toRetornoConfRecebimentoInstEntradaNegativacaoExpressa},
    {94, toRetornoConfirmaRecebimentoInstrucaoNaoNegativar},
};
// An array of one run, so that Juntar receives the same shape of argument as kRetorno.
const Tipos kRetorno240[] = {kRetorno240Proprios};

// Looked up by number, not by type, and shared by both formats. For 74 and 75 the wording is that
// of CNAB 240, which is why TipoOcorrenciaToCod must not hand out those numbers for the types of
// kNegativacao400. Each row holds its number twice, as the key and at the start of the text; the
// two have to agree, because the text is returned with its number in place.
const CodigoTexto kDescricoes[] = {
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {4, "04-Alteração de Dados – Nova Entrada ou Alteração/Exclusão de Dados Acatada"},
    {5, "05-Alteração de Dados – Baixa"},
    {6, "06-Liquidação Normal"},
    {7, "07-Liquidação Parcial – Cobrança Inteligente"},
    {8, "08-Liquidação em Cartório"},
    {9, "09-Baixa Simples"},
    {10, "10-Baixa por ter sido Liquidado"},
    {11, "11-Em Ser"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Vencimento Alterado"},
    {15, "15-Baixas Rejeitadas"},
    {16, "16-Instruções Rejeitadas"},
    {17, "17-Alteração/Exclusão de Dados Rejeitados"},
    {18, "18-Cobrança Contratual – Instruções/Alterações Rejeitadas/Pendentes"},
    {19, "19-Confirma Recebimento de Instrução de Protesto"},
    {20, "20-Confirma Recebimento de Instrução de Sustação de Protesto/Tarifa"},
    {21, "21-Confirma Recebimento de Instrução de Não Protestar"},
    {23, "23-Título Enviado a Cartório/Tarifa"},
    {24, "24-Instrução de Protesto Rejeitada / Sustada / Pendente"},
    {25, "25-Alegações do Pagador"},
    {26, "26-Tarifa de Aviso de Cobrança"},
    {27, "27-Tarifa de Extrato Posição"},
    {28, "28-Tarifa de Relação das Liquidações"},
    {29, "29-Tarifa de Manutenção de Títulos Vencidos"},
    {30, "30-Débito Mensal de Tarifas (para Entradas e Baixas)"},
    {32, "32-Baixa por ter sido Protestado"},
    {33, "33-Custas de Protesto"},
    {34, "34-Custas de Sustação"},
    {35, "35-Custas de Cartório Distribuidor"},
    {36, "36-Custas de Edital"},
    {37, "37-Tarifa de Emissão de Boleto/Tarifa de Envio de Duplicata"},
    {38, "38-Tarifa de Instrução"},
    {39, "39-Tarifa de Ocorrências"},
    {40, "40-Tarifa Mensal de Emissão de Boleto/Tarifa Mensal de Envio de Duplicata"},
    {41, "41-Débito Mensal de Tarifas – Extrato de Posição"},
    {42, "42-Débito Mensal de Tarifas – Outras Instruções"},
    {43, "43-Débito Mensal de Tarifas – Manutenção de Títulos Vencidos"},
    {44, "44-Débito Mensal de Tarifas – Outras Ocorrências"},
    {45, "45-Débito Mensal de Tarifas – Protesto"},
    {46, "46-Débito Mensal de Tarifas – Sustação de Protesto"},
    {47, "47-Baixa com Transferência para Desconto"},
    {48, "48-Custas de Sustação Judicial"},
    {51, "51-Tarifa Mensal Ref. a Entradas Bancos Correspondentes na Carteira"},
    {52, "52-Tarifa Mensal Baixas na Carteira"},
    {53, "53-Tarifa Mensal Baixas em Bancos Correspondentes na Carteira"},
    {54, "54-Tarifa Mensal de Liquidações na Carteira"},
    {55, "55-Tarifa Mensal de Liquidações em Bancos Correspondentes na Carteira"},
    {56, "56-Custas de Irregularidade"},
    {57, "57-Instrução Cancelada"},
    {59, "59-Baixa por Crédito em C/C através do SISPAG"},
    {60, "60-Entrada Rejeitada Carnê"},
    {61, "61-Tarifa Emissão Aviso de Movimentação de Títulos"},
    {62, "62-Débito Mensal de Tarifa – Aviso de Movimentação de Títulos"},
    {63, "63-Título Sustado Judicialmente"},
    {64, "64-Entrada Confirmada com Rateio de Crédito"},
    {65, "65-Pagamento com Cheque – Aguardando Compensação"},
    {69, "69-Cheque Devolvido"},
    {71, "71-Entrada Registrada, Aguardando Avaliação"},
    {72, "72-Baixa por Crédito em C/C através do SISPAG sem Título Correspondente"},
    {73,
     "73-Confirmação de Entrada na Cobrança Simples – Entrada não Aceita na Cobrança Contratual"},
    {74, "74-Instrução de Negativação Expressa Rejeitada"},
    {75, "75-Confirmação de Recebimento de Instrução de Entrada em Negativação Expressa"},
    {76, "76-Cheque Compensado"},
    {77,
     "77-Confirmação de Recebimento de Instrução de Exclusão de Entrada em Negativação Expressa"},
    {78, "78-Confirmação de Recebimento de Instrução de Cancelamento de Negativação Expressa"},
    {79, "79-Negativação Expressa Informacional"},
    {80, "80-Confirmação de Entrada em Negativação Expressa – Tarifa"},
    {82, "82-Confirmação do Cancelamento de Negativação Expressa – Tarifa"},
    {83, "83-Confirmação de Exclusão de Entrada em Negativação Expressa por Liquidação – Tarifa"},
    {85, "85-Tarifa por Boleto (até 03 Envios) Cobrança Ativa Eletrônica"},
    {86, "86-Tarifa E-mail Cobrança Ativa Eletrônica"},
    {87, "87-Tarifa SMS Cobrança Ativa Eletrônica"},
    {88, "88-Tarifa Mensal por Boleto (até 03 Envios) Cobrança Ativa Eletrônica"},
    {89, "89-Tarifa Mensal E-mail Cobrança Ativa Eletrônica"},
    {90, "90-Tarifa Mensal SMS Cobrança Ativa Eletrônica"},
    {91, "91-Tarifa Mensal de Exclusão de Entrada de Negativação Expressa"},
    {92, "92-Tarifa Mensal de Cancelamento de Negativação Expressa"},
    {93, "93-Tarifa Mensal de Exclusão de Negativação Expressa por Liquidação"},
    {94, "94-Confirma Recebimento de Instrução de não Negativar"},
};

// A null text still carries meaning: it marks the code as listed for this kind. So 1321 comes out
// as "1321 - Motivo 1321", while 1999, which has no row, comes out as "1999 - Outros Motivos".
// Deleting a row that has no wording therefore changes the text the caller gets.
const CodigoTexto kAlegacao[] = {
    {1313, "SOLICITA A PRORROGAÇÃO DO VENCIMENTO PARA"},
    {1321, nullptr},
    {1339, nullptr},
    {1347, nullptr},
    {1354, nullptr},
    {1362, nullptr},
    {1370, nullptr},
    {1388, nullptr},
    {1396, nullptr},
    {1404, nullptr},
    {1412, nullptr},
    {1420, nullptr},
    {1438, nullptr},
    {1446, nullptr},
    {1453, nullptr},
    {1461, nullptr},
    {1479, nullptr},
    {1487, nullptr},
    {1495, nullptr},
    {1503, nullptr},
    {1719, nullptr},
    {1727, nullptr},
    {1735, nullptr},
    {1750, nullptr},
    {1768, nullptr},
    {1776, nullptr},
    {1784, nullptr},
    {1792, nullptr},
    {1800, nullptr},
    {1818, nullptr},
    {1826, nullptr},
    {1834, nullptr},
    {1842, "BOLETO DDA, DIVIDA NÃO RECONHECIDA PELO PAGADOR"},
};
// No row has wording, so the table does no more than separate listed codes from the rest: 2 gives
// "02 - Motivo 02" and 3 gives "03 - Outros Motivos".
const CodigoTexto kAlteracaoRejeitada[] = {
    {2, nullptr},  {4, nullptr},  {5, nullptr},  {6, nullptr},  {8, nullptr},  {9, nullptr},
    {11, nullptr}, {12, nullptr}, {13, nullptr}, {16, nullptr}, {20, nullptr}, {21, nullptr},
    {23, nullptr}, {41, nullptr}, {42, nullptr}, {43, nullptr}, {53, nullptr}, {54, nullptr},
    {55, nullptr}, {56, nullptr}, {57, nullptr}, {60, nullptr}, {61, nullptr}, {66, nullptr},
    {67, nullptr}, {72, nullptr}, {73, nullptr}, {74, nullptr}, {75, nullptr}, {76, nullptr},
    {81, nullptr}, {87, nullptr},
};
// Code 5 alone has wording; 4 gives "04 - Motivo 04", and 9, which has no row, "09 - Outros
// Motivos".
const CodigoTexto kBaixaRejeitada[] = {
    {1, nullptr},  {4, nullptr},  {5, "SOLICITAÇÃO DE BAIXA PARA TÍTULO JÁ BAIXADO OU LIQUIDADO"},
    {6, nullptr},  {7, nullptr},  {8, nullptr},
    {10, nullptr}, {11, nullptr},
};
// The numbers have gaps, such as 14 to 20 and 25 to 28, and a number inside a gap counts as not
// listed: 15 gives "15 - Outros Motivos".
const CodigoTexto kChequeDevolvido[] = {
    {11, nullptr}, {12, nullptr}, {13, nullptr}, {14, nullptr}, {20, nullptr}, {21, nullptr},
    {22, nullptr}, {23, nullptr}, {24, nullptr}, {25, nullptr}, {28, nullptr}, {29, nullptr},
    {30, nullptr}, {31, nullptr}, {32, nullptr}, {33, nullptr}, {34, nullptr}, {35, nullptr},
    {36, nullptr}, {40, nullptr}, {41, nullptr}, {42, nullptr}, {43, nullptr}, {44, nullptr},
    {45, nullptr}, {48, nullptr}, {49, nullptr},
};
// The numbers overlap with those of other tables: 41 is an automatic rejection here but a row
// without text in kInstrucaoRejeitada. A reason code therefore means nothing without its
// occurrence kind.
const CodigoTexto kContratual[] = {
    {16, "ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADOS"},
    {40, "NÃO APROVADA DEVIDO AO IMPACTO NA ELEGIBILIDADE DE GARANTIAS"},
    {41, "AUTOMATICAMENTE REJEITADA"},
    {42, "CONFIRMA RECEBIMENTO DE INSTRUÇÃO – PENDENTE DE ANÁLISE"},
};
// Serves two kinds, toRetornoRegistroRecusado and toRetornoEntradaRejeitadaCarne, so a change here
// shows in both. Of the listed codes, 3, 14 and 92 carry wording.
const CodigoTexto kRecusado[] = {
    {3, "AG. COBRADORA -NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO"},
    {4, nullptr},
    {5, nullptr},
    {7, nullptr},
    {8, nullptr},
    {9, nullptr},
    {10, nullptr},
    {11, nullptr},
    {12, nullptr},
    {13, nullptr},
    {14, "NOSSO NÚMERO -NOSSO NÚMERO JÁ REGISTRADO NO CADASTRO DO BANCO OU FORA DA FAIXA"},
    {15, nullptr},
    {18, nullptr},
    {19, nullptr},
    {21, nullptr},
    {22, nullptr},
    {26, nullptr},
    {27, nullptr},
    {29, nullptr},
    {30, nullptr},
    {31, nullptr},
    {35, nullptr},
    {36, nullptr},
    {37, nullptr},
    {42, nullptr},
    {52, nullptr},
    {53, nullptr},
    {54, nullptr},
    {55, nullptr},
    {56, nullptr},
    {57, nullptr},
    {60, nullptr},
    {61, nullptr},
    {62, nullptr},
    {63, nullptr},
    {64, nullptr},
    {65, nullptr},
    {66, nullptr},
    {67, nullptr},
    {68, nullptr},
    {69, nullptr},
    {70, nullptr},
    {78, nullptr},
    {80, nullptr},
    {81, nullptr},
    {82, nullptr},
    {83, nullptr},
    {84, nullptr},
    {85, nullptr},
    {86, nullptr},
    {87, nullptr},
    {90, nullptr},
    {91, nullptr},
    {92, "DAC -DAC AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO INVÁLIDO"},
    {93, nullptr},
    {94, nullptr},
    {95, nullptr},
    {96, nullptr},
    {97, nullptr},
    {98, nullptr},
    {99, nullptr},
};
// Four-digit codes are kept as plain integers like the two-digit ones. Both rows have wording, so
// a code outside them gets the "Outros Motivos" form.
const CodigoTexto kCancelada[] = {
    {1156, "NÃO PROTESTAR"},
    {2261, "DISPENSAR JUROS/COMISSÃO DE PERMANÊNCIA"},
};
// These are the reasons for a rejected instruction. The informational ones are kept apart in
// kNegativacaoInformacional, so 6049 with this kind gives "6049 - Outros Motivos".
const CodigoTexto kNegativacaoRejeitada[] = {
    {6007, nullptr}, {6015, nullptr}, {6023, nullptr}, {6031, nullptr},
    {6163, nullptr}, {6171, nullptr}, {6379, nullptr},
};
// Code 3731, a title already protested, is the one row with wording. The others give their number
// twice, as in "3103 - Motivo 3103".
const CodigoTexto kProtestoRejeitado[] = {
    {1610, nullptr},
    {3103, nullptr},
    {3111, nullptr},
    {3129, nullptr},
    {3137, nullptr},
    {3145, nullptr},
    {3152, nullptr},
    {3160, nullptr},
    {3178, nullptr},
    {3186, nullptr},
    {3194, nullptr},
    {3202, nullptr},
    {3210, nullptr},
    {3228, nullptr},
    {3236, nullptr},
    {3244, nullptr},
    {3251, nullptr},
    {3269, nullptr},
    {3277, nullptr},
    {3285, nullptr},
    {3293, nullptr},
    {3301, nullptr},
    {3319, nullptr},
    {3327, nullptr},
    {3335, nullptr},
    {3343, nullptr},
    {3350, nullptr},
    {3368, nullptr},
    {3376, nullptr},
    {3384, nullptr},
    {3392, nullptr},
    {3400, nullptr},
    {3418, nullptr},
    {3426, nullptr},
    {3434, nullptr},
    {3442, nullptr},
    {3459, nullptr},
    {3467, nullptr},
    {3475, nullptr},
    {3483, nullptr},
    {3491, nullptr},
    {3509, nullptr},
    {3517, nullptr},
    {3525, nullptr},
    {3533, nullptr},
    {3541, nullptr},
    {3558, nullptr},
    {3566, nullptr},
    {3574, nullptr},
    {3582, nullptr},
    {3590, nullptr},
    {3608, nullptr},
    {3616, nullptr},
    {3624, nullptr},
    {3632, nullptr},
    {3640, nullptr},
    {3657, nullptr},
    {3665, nullptr},
    {3673, nullptr},
    {3681, nullptr},
    {3699, nullptr},
    {3707, nullptr},
    {3715, nullptr},
    {3723, nullptr},
    {3731, "TITULO JA PROTESTADO"},
    {3749, nullptr},
    {3756, nullptr},
    {3764, nullptr},
    {3772, nullptr},
    {3780, nullptr},
    {3798, nullptr},
    {3806, nullptr},
    {3814, nullptr},
    {3822, nullptr},
    {3830, nullptr},
    {3848, nullptr},
    {3855, nullptr},
    {3863, nullptr},
    {3871, nullptr},
    {3889, nullptr},
    {3897, nullptr},
    {3905, nullptr},
    {3913, nullptr},
    {3921, nullptr},
    {3939, nullptr},
    {3947, nullptr},
    {3954, nullptr},
    {3962, nullptr},
    {3970, nullptr},
    {3988, nullptr},
};
// Codes 26 and 27 carry the same text and a test compares the two results, so a change of wording
// has to be made in both rows.
const CodigoTexto kInstrucaoRejeitada[] = {
    {1, nullptr},
    {3, nullptr},
    {6, nullptr},
    {9, nullptr},
    {10, nullptr},
    {11, nullptr},
    {14, nullptr},
    {15, nullptr},
    {19, nullptr},
    {20, nullptr},
    {21, nullptr},
    {22, "TÍTULO BAIXADO OU LIQUIDADO"},
    {23, nullptr},
    {24, nullptr},
    {25, nullptr},
    {26, "INSTRUÇÃO NÃO ACEITA POR NÃO TER SIDO EMITIDA A ORDEM DE PROTESTO AO CARTÓRIO"},
    {27, "INSTRUÇÃO NÃO ACEITA POR NÃO TER SIDO EMITIDA A ORDEM DE PROTESTO AO CARTÓRIO"},
    {28, nullptr},
    {29, nullptr},
    {30, nullptr},
    {31, nullptr},
    {32, nullptr},
    {33, nullptr},
    {34, nullptr},
    {35, nullptr},
    {36, nullptr},
    {37, nullptr},
    {38, nullptr},
    {40, nullptr},
    {41, nullptr},
    {42, nullptr},
    {43, nullptr},
    {45, nullptr},
    {47, nullptr},
    {48, nullptr},
    {49, nullptr},
    {50, nullptr},
    {51, nullptr},
};
// A list of known numbers without wording. Code 6163 belongs to kNegativacaoRejeitada and is not
// known here.
const CodigoTexto kNegativacaoInformacional[] = {
    {6049, nullptr}, {6056, nullptr}, {6064, nullptr}, {6072, nullptr}, {6080, nullptr},
    {6098, nullptr}, {6106, nullptr}, {6114, nullptr}, {6122, nullptr}, {6130, nullptr},
    {6148, nullptr}, {6155, nullptr}, {6478, nullptr}, {6486, nullptr}, {6494, nullptr},
    {6502, nullptr}, {6510, nullptr}, {6528, nullptr}, {6536, nullptr}, {6544, nullptr},
    {6551, nullptr}, {6569, nullptr}, {6577, nullptr}, {6585, nullptr}, {6593, nullptr},
    {6601, nullptr}, {6618, nullptr}, {6627, nullptr}, {6635, nullptr}, {6643, nullptr},
};
// These reasons come with a confirmed entry, so they inform rather than refuse: code 1, for
// example, tells that the postcode has no protest service at the moment.
const CodigoTexto kConfirmado[] = {
    {1, "CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"},
    {2,
     "ESTADO COM DETERMINAÇÃO LEGAL QU EIMPEDE A INSCRIÇÃO DE INADIMPLENTES NOS CADASTROS DE "
     "PROTEÇÃO AO CRÉDITO NO PRAZO SOLICITADO – PRAZO SUPERIOR AO SOLICITADO"},
    {3, "BOLETO NÃO LIQUIDADO NO DESCONTO DE DUPLICATAS E TRANSFERIDO PARA COBRANÇA SIMPLES"},
};

// The express negative-record codes a type gives back in both layouts.
const CodTipo kNegativacaoExpressa[] = {
    {74, toRetornoInstrucaoNegativacaoExpressaRejeitada},
    {75, toRetornoConfRecebimentoInstEntradaNegativacaoExpressa},
};

// A number may differ from the CNAB 400 movement: 10 cancels the protest instruction here, but
// means not to protest in kRemessa400Proprios. A type with no row, such as toRemessaNaoProtestar,
// goes out as 01 through the default in TipoOcorrenciaToCodRemessa.
const CodTipo kRemessa240[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {10, toRemessaCancelarInstrucaoProtesto},
    {18, toRemessaSustarProtesto},
};

// The CNAB 400 movements: the first ones as Banco Inter's table gives them, then Itaú's own.
const CodTipo kRemessa400Proprios[] = {
    {10, toRemessaNaoProtestar},
    {11, toRemessaProtestoFinsFalimentares},
    {18, toRemessaSustarProtesto},
    {31, toRemessaOutrasAlteracoes},
    {34, toRemessaBaixaporPagtoDiretoCedente},
    {35, toRemessaCancelarInstrucao},
    {37, toRemessaAlterarVencSustarProtesto},
    {38, toRemessaCedenteDiscordaSacado},
    {47, toRemessaCedenteSolicitaDispensaJuros},
    {71, toRemessaHibrido},
};

// The key is text, since channel codes mix letters and digits and do not fit the integer keys of
// the CodigoTexto tables. Both pointers refer to string literals, so nothing here is owned or
// freed.
struct CodigoCanal {
    // Must stay plain ASCII: CodigoLiquidacao_Descricao wraps it in QLatin1String, which would
    // misread a multi-byte character.
    const char* codigo;
    // Holds accents and long dashes in UTF-8, so it has to be converted with QString::fromUtf8 and
    // not as Latin-1.
    const char* texto;
};

// Searched from the top, so the first row would win if a code were repeated. The second character
// needs care when editing: AO ends in the letter O, B0 and Q0 in the digit zero, and the
// comparison does not take one for the other.
const CodigoCanal kLiquidacao[] = {
    {"AA", "CAIXA ELETRÔNICO BANCO ITAÚ"},
    {"AC", "PAGAMENTO EM CARTÓRIO AUTOMATIZADO"},
    {"AO", "ACERTO ONLINE"},
    {"BC", "BANCOS CORRESPONDENTES"},
    {"BF", "ITAÚ BANKFONE"},
    {"BL", "ITAÚ BANKLINE"},
    {"B0", "OUTROS BANCOS – RECEBIMENTO OFF-LINE"},
    {"B1", "OUTROS BANCOS – PELO CÓDIGO DE BARRAS"},
    {"B2", "OUTROS BANCOS – PELA LINHA DIGITÁVEL"},
    {"B3", "OUTROS BANCOS – PELO AUTO ATENDIMENTO"},
    {"B4", "OUTROS BANCOS – RECEBIMENTO EM CASA LOTÉRICA"},
    {"B5", "OUTROS BANCOS – CORRESPONDENTE"},
    {"B6", "OUTROS BANCOS – TELEFONE"},
    {"B7", "OUTROS BANCOS – ARQUIVO ELETRÔNICO"},
    {"CC", "AGÊNCIA ITAÚ – COM CHEQUE DE OUTRO BANCO ou (CHEQUE ITAÚ)"},
    {"CI", "CORRESPONDENTE ITAÚ"},
    {"CK", "SISPAG – SISTEMA DE CONTAS A PAGAR ITAÚ"},
    {"CP", "AGÊNCIA ITAÚ – POR DÉBITO EM CONTA CORRENTE, CHEQUE ITAÚ OU DINHEIRO"},
    {"DG", "AGÊNCIA ITAÚ – CAPTURADO EM OFF-LINE"},
    {"LC", "PAGAMENTO EM CARTÓRIO DE PROTESTO COM CHEQUE"},
    {"EA", "TERMINAL DE CAIXA"},
    {"Q0",
     "AGENDAMENTO – PAGAMENTO AGENDADO VIA BANKLINE OU OUTRO CANAL ELETRÔNICO E LIQUIDADO NA DATA "
     "INDICADA"},
    {"RA", "DIGITAÇÃO – REALIMENTAÇÃO AUTOMÁTICA"},
    {"ST", "PAGAMENTO VIA SELTEC"},
};

// The codes proper to each format ahead of those of both, to read them; in CNAB 400 a kind is
// written as its express negative-record code first.
SegmentosTipo<TFxTipoOcorrencia> Leitura240() {
    // Built on the first call and kept for the rest of the program, so the segments returned can
    // refer to k after the function ends.
    static const auto k = Juntar(kRetorno240, kRetorno);
    return k;
}

SegmentosTipo<TFxTipoOcorrencia> Leitura400() {
    // Code 7 is found in kRetorno400 and 6 in kRetorno. Code 94 is in neither, so the search comes
    // back empty and CodOcorrenciaToTipo supplies its default.
    static const auto k = Juntar(kRetorno400, kRetorno);
    return k;
}

// Used to find a code from a type, the reverse of Leitura400. With kNegativacaoExpressa in front,
// toRetornoInstrucaoNegativacaoExpressaRejeitada is written as 74, though reading 74 in this
// format yields toRetornoConfRecPedidoNegativacao. The two directions are therefore not inverses
// of each other in CNAB 400.
SegmentosTipo<TFxTipoOcorrencia> Codigos400() {
    static const Tipos kNegativacao[] = {kNegativacaoExpressa};
    static const auto k = Juntar(kNegativacao, kRetorno, kRetorno400);
    return k;
}

}  // namespace

// The table follows LayoutRemessa at the moment of the call, for return files too, so the format
// has to be set before a file is read. An unlisted number is not an error: it becomes
// toRetornoOutrasOcorrencias.
TFxTipoOcorrencia TFxBancoItau::CodOcorrenciaToTipo(int codOcorrencia) {
    if (FxBoleto().LayoutRemessa == c240) {
        return TipoDoCodigo<TFxTipoOcorrencia>(Leitura240(), codOcorrencia)
            .value_or(toRetornoOutrasOcorrencias);
    }
    return TipoDoCodigo<TFxTipoOcorrencia>(Leitura400(), codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

// Gives two digits, such as "07" for toRetornoLiquidadoParcialmente in CNAB 400, or an empty
// string when the current format has no code for the type. Remittance types such as
// toRemessaBaixar also end up empty.
QString TFxBancoItau::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    std::optional<int> codigo;
    // The optional stays empty for the two types of kNegativacao400. Codigos400 includes
    // kRetorno400, so a search would find 74 and 75 for them, and TipoOcorrenciaToDescricao would
    // then attach the express negative-record wording, which belongs to other types.
    if (FxBoleto().LayoutRemessa == c240) {
        codigo = CodigoDoTipo<TFxTipoOcorrencia>(Leitura240(), tipo);
    } else if (tipo != toRetornoConfRecPedidoNegativacao &&
               tipo != toRetornoConfEntradaNegativacao) {
        codigo = CodigoDoTipo<TFxTipoOcorrencia>(Codigos400(), tipo);
    }
    return codigo ? CodigoDoisDigitos(*codigo) : QString();
}

// Goes from type to number to text, so whatever TipoOcorrenciaToCod withholds has no description
// either.
QString TFxBancoItau::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    const QString codigo = TipoOcorrenciaToCod(tipo);
    // The check for an empty code is needed because toInt() on an empty string yields 0, which
    // would then be looked up as if it were a code. A code such as "07" becomes 7 and finds its
    // row.
    return codigo.isEmpty() ? QString() : TextoDoCodigo({kDescricoes}, codigo.toInt());
}

// The kind picks the table and the number is then looked up in it: 14 with
// toRetornoRegistroRecusado tells that the bank number is already registered or out of range,
// while 14 with toRetornoInstrucaoRejeitada gives "14 - Motivo 14".
QString TFxBancoItau::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    switch (tipo) {
        case toRetornoAlegacaoDoSacado:
            return TextoMotivoOuOutros(kAlegacao, codMotivo);
        case toRetornoAlteracaoDadosRejeitados:
            return TextoMotivoOuOutros(kAlteracaoRejeitada, codMotivo);
        case toRetornoBaixaRejeitada:
            return TextoMotivoOuOutros(kBaixaRejeitada, codMotivo);
        case toRetornoChequeDevolvido:
            return TextoMotivoOuOutros(kChequeDevolvido, codMotivo);
        case toRetornoCobrancaContratual:
            return TextoMotivoOuOutros(kContratual, codMotivo);
        case toRetornoEntradaRejeitadaCarne:
        case toRetornoRegistroRecusado:
            return TextoMotivoOuOutros(kRecusado, codMotivo);
        case toRetornoInstrucaoCancelada:
            return TextoMotivoOuOutros(kCancelada, codMotivo);
        case toRetornoInstrucaoNegativacaoExpressaRejeitada:
            return TextoMotivoOuOutros(kNegativacaoRejeitada, codMotivo);
        case toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente:
            return TextoMotivoOuOutros(kProtestoRejeitado, codMotivo);
        case toRetornoInstrucaoRejeitada:
            return TextoMotivoOuOutros(kInstrucaoRejeitada, codMotivo);
        case toRetornoNegativacaoExpressaInformacional:
            return TextoMotivoOuOutros(kNegativacaoInformacional, codMotivo);
        case toRetornoRegistroConfirmado:
            return TextoMotivoOuOutros(kConfirmado, codMotivo);
        // Kinds without a table of reasons, settlements among them, are answered here: reason 5
        // becomes "05 - Outros Motivos". A new table has no effect until its kind gets a case
        // above.
        default:
            return CodigoDoisDigitos(codMotivo) + QStringLiteral(" - Outros Motivos");
    }
}

// For codes held as text. Blanks around the code are dropped, and text that is not a number gives
// an empty string instead of the "Outros Motivos" form.
QString TFxBancoItau::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                   const QString& codMotivo) {
    // The value -1 can mark unreadable text because the reason tables hold positive codes alone.
    // Zero is a number and goes on to the other overload.
    const int codigo = CodigoNumerico(codMotivo.trimmed(), -1);
    return codigo < 0 ? QString() : CodMotivoRejeicaoToDescricao(tipo, codigo);
}

// In CNAB 400 the movements 2 to 9 come from the shared table and are searched ahead of Itaú's
// own, which begin at 10. The result depends on the format: toRemessaCancelarInstrucaoProtesto is
// 10 in CNAB 240 and 01 in CNAB 400.
QString TFxBancoItau::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    const auto codigo =
        FxBoleto().LayoutRemessa == banking::c240
            ? CodigoDoTipo<TFxTipoOcorrencia>({kRemessa240}, tipo)
            : CodigoDoTipo<TFxTipoOcorrencia>(
                  {Trecho(MovimentosRemessaInter(), 2, 9), kRemessa400Proprios}, tipo);
    // None of the tables searched here has a row for 01, so this default is the one source of that
    // movement. It also stands for a type the current format does not list, without any error.
    return CodigoDoisDigitos(codigo.value_or(1));
}

// Blanks and letter case do not matter: " b1 " finds the row of B1.
QString TFxBancoItau::CodigoLiquidacao_Descricao(const QString& codigo) {
    const QString c = codigo.trimmed();
    for (const CodigoCanal& linha : kLiquidacao) {
        if (c.compare(QLatin1String(linha.codigo), Qt::CaseInsensitive) == 0) {
            return QString::fromUtf8(linha.texto);
        }
    }
    // An unknown or empty code gives an empty string; unlike the rejection reasons, there is no
    // substitute text.
    return {};
}

}  // namespace banking
