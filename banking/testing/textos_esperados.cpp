/*
 * Compares the wording that bank layouts give to occurrence and reason codes with texts written
 * out by hand in one table. A test calls the check with one layout, the loop picks that layout's
 * rows, and each row drives a new component set to the row's format and bank. A row with a reason
 * kind goes through the reason lookup; a row without one goes through the occurrence lookup, from
 * code to kind and from kind to text. The layout has to be registered before the call, and a
 * layout without rows fails the check.
 */
#include "banking/testing/textos_esperados.h"

#include <gtest/gtest.h>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_tipo_ocorrencia.h"

namespace banking::testing {

namespace {

// The text a layout gives a code in a format: the reason of `tipo`, or with `tipo` none
// (toTipoOcorrenciaNenhum) the text of the occurrence the code reads as.
struct TextoEsperado {
    // Selects the row: ConfereTextos skips it unless this equals its argument, and the same value
    // then chooses the layout under test. The bank headings inside the table play no part in this,
    // so a row placed under another bank's heading is still tested against the bank named here.
    TFxTipoCobranca cobranca;
    // Part of the key, because one bank can word one code differently in each format. Reason 15 of
    // cobBancoDaAmazonia under toRetornoBaixaSolicitada is "15-Título Excluído" in c240 but
    // "15-Protestado" in c400, and occurrence 17 of cobSantander changes its text in the same way.
    TFxLayoutRemessa formato;
    // Decides which lookup the row tests. For a reason it is also an argument of that lookup,
    // since the same reason code can mean different things under different kinds: for
    // cobBancoCresolSCRS, code 1 is "01-Código do Banco Inválido" under toRetornoRegistroRecusado
    // and "01-Por Saldo" under toRetornoLiquidado.
    TFxTipoOcorrencia tipo;
    // A plain number, so leading zeros come from the layout and belong in the expected text:
    // cobBancoAilos shows 1 as "01-", cobBancoSafra shows it as "001-". The number in the text
    // need not be this one either. Code 37 of cobBancoABCBrasil in c240 expects "53-Título DDA
    // recusado pela CIP", because an occurrence text is looked up from the kind, which no longer
    // carries the code.
    int codigo;
    // The full answer in UTF-8, matched character by character, so spacing and the sort of dash
    // count. cobBancoDoBrasil answers "11-Custas de Edital" for code 11 but "12 - Motivo 12" for
    // code 12, and the occurrences of cobBTGPactual use a spaced en dash, as in "09 – Baixa".
    // Evening out such differences here would make the check fail.
    const char* texto;
};

// The rows are a selection of codes, not whole code tables. Besides ordinary texts they hold the
// fallback answers of some layouts, such as "19 - Motivo 19", "XX-Outros motivos" and "Outras
// Ocorrências", so a code that gains a text of its own in a shared table shows up as a failure
// here. The order of the rows does not matter to the check, and a bank may mix formats and kinds
// freely. Changing a layout's wording on purpose means changing its row too.
constexpr TextoEsperado kTextos[] = {
    // Ailos
    {cobBancoAilos, c240, toRetornoRegistroRecusado, 1, "01-Código do Banco Inválido"},
    {cobBancoAilos, c240, toRetornoRegistroRecusado, 6,
     "06-Tipo/Número de Inscrição do Cedente Inválidos"},
    {cobBancoAilos, c240, toRetornoRegistroRecusado, 13,
     "13-Identificação da Emissão do Boleto Inválida"},
    {cobBancoAilos, c240, toRetornoRegistroRecusado, 19,
     "19-Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias"},
    {cobBancoAilos, c240, toRetornoRegistroRecusado, 45, "45-Nome do Sacado Não Informado"},
    {cobBancoAilos, c240, toRetornoRegistroRecusado, 55,
     "55-Nosso número no Banco Correspondente Não Informado"},
    {cobBancoAilos, c240, toRetornoRegistroRecusado, 70,
     "70-Débito Não Agendado - Sacado Não Consta do Cadastro de Autorizante"},
    {cobBancoAilos, c240, toRetornoRegistroRecusado, 87, "87-e-mail/SMS enviado"},
    {cobBancoAilos, c240, toRetornoRegistroRecusado, 90,
     "90-e-mail devolvido - caixa postal cheia"},
    {cobBancoAilos, c240, toRetornoRegistroRecusado, 94,
     "94-Código da Carteira inválido para envio e-mail."},
    {cobBancoAilos, c240, toRetornoRegistroRecusado, 95,
     "95-Contrato não permite o envio de e-mail"},
    {cobBancoAilos, c240, toRetornoRegistroRecusado, 96,
     "Ocorrencia(02,03,26)- retorno não mapeado"},
    // BTGPactual
    {cobBTGPactual, c240, toRetornoRegistroRecusado, 1, "01-Código do Banco Inválido"},
    {cobBTGPactual, c240, toRetornoRegistroRecusado, 6,
     "06-Tipo/Número de Inscrição do Beneficiário Inválidos"},
    {cobBTGPactual, c240, toRetornoRegistroRecusado, 13,
     "13-Identificação da Emissão do Boleto de Pagamento Inválida"},
    {cobBTGPactual, c240, toRetornoRegistroRecusado, 19,
     "19-Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias"},
    {cobBTGPactual, c240, toRetornoRegistroRecusado, 45, "45-Nome do Pagador Não Informado"},
    {cobBTGPactual, c240, toRetornoRegistroRecusado, 55,
     "55-Nosso número no Banco Correspondente Não Informado"},
    {cobBTGPactual, c240, toRetornoRegistroRecusado, 70,
     "70-Débito Não Agendado - Pagador Não Consta do Cadastro de Autorizante"},
    {cobBTGPactual, c240, toRetornoRegistroRecusado, 87, "87--mail/SMS enviado"},
    {cobBTGPactual, c240, toRetornoRegistroRecusado, 89,
     "89--mail/SMS devolvido - endereço de e-mail ou número do celular incorreto ‘90’= e-mail "
     "devolvido - caixa postal cheia"},
    {cobBTGPactual, c240, toRetornoRegistroRecusado, 90, "XX-Outros motivos"},
    {cobBTGPactual, c240, toRetornoRegistroRecusado, 91,
     "91--mail/número do celular do Pagador não informado"},
    {cobBTGPactual, c240, toRetornoRegistroRecusado, 94,
     "94-ódigo da Carteira inválido para envio e-mail."},
    {cobBTGPactual, c240, toRetornoRegistroRecusado, 96, "96-úmero de contrato inválido"},
    {cobBTGPactual, c240, toRetornoRegistroRecusado, 99,
     "99-Rejeição da alteração do número do título dado pelo Beneficiário"},
    {cobBTGPactual, c240, toTipoOcorrenciaNenhum, 2, "02 – Entrada confirmada"},
    {cobBTGPactual, c240, toTipoOcorrenciaNenhum, 7,
     "07 – Confirmação do Recebimento da Instrução de Desconto"},
    {cobBTGPactual, c240, toTipoOcorrenciaNenhum, 9, "09 – Baixa"},
    {cobBTGPactual, c240, toTipoOcorrenciaNenhum, 30, "30 – Alteração de Dados Rejeitada"},
    {cobBTGPactual, c240, toTipoOcorrenciaNenhum, 44, "44 – Título pago com cheque devolvido"},
    {cobBTGPactual, c240, toTipoOcorrenciaNenhum, 45, "45 – Título pago com cheque compensado"},
    {cobBTGPactual, c240, toTipoOcorrenciaNenhum, 50,
     "50 – Título pago com cheque pendente de compensação"},
    {cobBTGPactual, c240, toTipoOcorrenciaNenhum, 65,
     "65 – Confirmação de Alteração do Valor Máximo/Percentual"},
    // CresolSCRS
    {cobBancoCresolSCRS, c240, toRetornoRegistroRecusado, 0,
     "00-Ocorrência aceita, entrada confirmada"},
    {cobBancoCresolSCRS, c240, toRetornoRegistroRecusado, 1, "01-Código do Banco Inválido"},
    {cobBancoCresolSCRS, c240, toRetornoRegistroRecusado, 6,
     "06-Tipo/Número de Inscrição do Cedente Inválidos"},
    {cobBancoCresolSCRS, c240, toRetornoRegistroRecusado, 13,
     "13-Identificação de Emissão do Bloqueto Inválida"},
    {cobBancoCresolSCRS, c240, toRetornoRegistroRecusado, 24, "24-Data de Emissão Inválida"},
    {cobBancoCresolSCRS, c240, toRetornoRegistroRecusado, 52,
     "52-Registro de Título já liquidado Cart. 17"},
    {cobBancoCresolSCRS, c240, toRetornoRegistroRecusado, 55,
     "55-Nosso Número no Banco Correspondente Não Informado"},
    {cobBancoCresolSCRS, c240, toRetornoRegistroRecusado, 90,
     "90-e-mail devolvido - caixa postal cheia"},
    {cobBancoCresolSCRS, c240, toRetornoRegistroRecusado, 94,
     "94-Código da Carteira inválido para envio e-mail"},
    {cobBancoCresolSCRS, c240, toRetornoRegistroRecusado, 96, "96-Número de contrato inválido"},
    {cobBancoCresolSCRS, c240, toRetornoRegistroRecusado, 99,
     "99-Rejeição da alteração do número do título dado pelo cedente"},
    {cobBancoCresolSCRS, c240, toRetornoLiquidado, 0, "00-Ocorrência aceita, liquidação normal"},
    {cobBancoCresolSCRS, c240, toRetornoLiquidado, 1, "01-Por Saldo"},
    {cobBancoCresolSCRS, c240, toRetornoLiquidado, 15, "15-Título Excluído"},
    {cobBancoCresolSCRS, c240, toRetornoLiquidado, 30,
     "30-Liquidação no Guichê de Caixa em Cheque"},
    {cobBancoCresolSCRS, c240, toRetornoLiquidado, 34, "34-Liqudado Office Banking"},
    {cobBancoCresolSCRS, c240, toRetornoLiquidado, 37,
     "37-Liquidado por meio de Central de Atendimento (Telefone)"},
    // CaixaEconomica
    {cobCaixaEconomica, c240, toRetornoRegistroRecusado, 1, "01-Código do Banco Inválido"},
    {cobCaixaEconomica, c240, toRetornoRegistroRecusado, 18,
     "18-Vencimento Fora do Prazo de Operação"},
    {cobCaixaEconomica, c240, toRetornoRegistroRecusado, 19, "19 - Motivo 19"},
    {cobCaixaEconomica, c240, toRetornoRegistroRecusado, 22,
     "22-Espécie Não Permitida para a Carteira"},
    {cobCaixaEconomica, c240, toRetornoRegistroRecusado, 54, "54-Sacador/Avalista Não Informado"},
    {cobCaixaEconomica, c240, toRetornoRegistroRecusado, 55, "55 - Motivo 55"},
    {cobCaixaEconomica, c240, toRetornoRegistroRecusado, 57, "57-Código da Multa Inválido"},
    {cobCaixaEconomica, c240, toRetornoRegistroRecusado, 60,
     "60-Movimento para Título Não Cadastrado. Erro genérico para as situações:"},
    {cobCaixaEconomica, c240, toRetornoRegistroRecusado, 63,
     "63-Entrada para Título já Cadastrado"},
    {cobCaixaEconomica, c240, toRetornoRegistroRecusado, 73, "73-Código do Cedente inválido"},
    {cobCaixaEconomica, c240, toRetornoRegistroRecusado, 79, "79-Data Juros de Mora Inválido"},
    {cobCaixaEconomica, c240, toRetornoRegistroRecusado, 81,
     "81-Literal REMESSA-TESTE - Válido só p/ fase testes"},
    {cobCaixaEconomica, c240, toRetornoRegistroRecusado, 88,
     "88-Número da remessa menor/igual remessa anterior"},
    {cobCaixaEconomica, c240, toRetornoRegistroRecusado, 99, "99-Código de DDD inválido"},
    {cobCaixaEconomica, c240, toRetornoDebitoTarifas, 1, "01-Tarifa de Extrato de Posição"},
    {cobCaixaEconomica, c240, toRetornoDebitoTarifas, 9, "09-Custas de Sustação de Protesto"},
    {cobCaixaEconomica, c240, toRetornoDebitoTarifas, 10, "10-Custas do Cartório Distribuidor"},
    {cobCaixaEconomica, c240, toRetornoDebitoTarifas, 11, "11-Custas de Edital"},
    {cobCaixaEconomica, c240, toRetornoDebitoTarifas, 12, "12 - Motivo 12"},
    {cobCaixaEconomica, c240, toRetornoDebitoTarifas, 45,
     "45-Emissão de 2ª via de Bloqueto Cobrança Registrada"},
    // Amazonia
    {cobBancoDaAmazonia, c400, toTipoOcorrenciaNenhum, 2, "02-Confirmação de Entrada de Título"},
    {cobBancoDaAmazonia, c400, toTipoOcorrenciaNenhum, 8, "08-Liquidação por Saldo"},
    {cobBancoDaAmazonia, c400, toTipoOcorrenciaNenhum, 10, "10-Baixa Solicitada"},
    {cobBancoDaAmazonia, c400, toTipoOcorrenciaNenhum, 25, "25-Dispensar Juros"},
    {cobBancoDaAmazonia, c400, toTipoOcorrenciaNenhum, 28, "28-Manutenção de titulo vencido"},
    {cobBancoDaAmazonia, c400, toTipoOcorrenciaNenhum, 39,
     "39-Alterar prazo limite para recebimento"},
    {cobBancoDaAmazonia, c400, toTipoOcorrenciaNenhum, 44, "44-Título pago com cheque devolvido"},
    {cobBancoDaAmazonia, c400, toTipoOcorrenciaNenhum, 97, "24-Sustar Protesto"},
    {cobBancoDaAmazonia, c400, toTipoOcorrenciaNenhum, 98, "98-Débito de Custas Antecipadas"},
    {cobBancoDaAmazonia, c400, toRetornoBaixaSolicitada, 0, "00-Solicitada pelo cliente"},
    {cobBancoDaAmazonia, c400, toRetornoBaixaSolicitada, 15, "15-Protestado"},
    {cobBancoDaAmazonia, c400, toRetornoBaixaSolicitada, 90, "90-Baixa automática"},
    {cobBancoDaAmazonia, c240, toRetornoBaixaSolicitada, 15, "15-Título Excluído"},
    {cobBancoDaAmazonia, c240, toRetornoBaixaSolicitada, 47, "47-Por alteração da variação"},
    // Credisis
    {cobCrediSIS, c400, toTipoOcorrenciaNenhum, 2, "02-Confirmação de Entrada de Título"},
    {cobCrediSIS, c400, toTipoOcorrenciaNenhum, 9, "09-Baixa de Título"},
    {cobCrediSIS, c400, toTipoOcorrenciaNenhum, 11, "11-Titulos em Ser"},
    {cobCrediSIS, c400, toTipoOcorrenciaNenhum, 25, "25-Dispensar Juros"},
    {cobCrediSIS, c400, toTipoOcorrenciaNenhum, 28, "28-Manutenção de titulo vencido"},
    {cobCrediSIS, c400, toTipoOcorrenciaNenhum, 39, "39-Alterar prazo limite para recebimento"},
    {cobCrediSIS, c400, toTipoOcorrenciaNenhum, 44, "44-Título pago com cheque devolvido"},
    {cobCrediSIS, c400, toTipoOcorrenciaNenhum, 98, "98-Débito de Custas Antecipadas"},
    {cobCrediSIS, c400, toRetornoBaixaSolicitada, 0, "00-Solicitada pelo cliente"},
    {cobCrediSIS, c400, toRetornoBaixaSolicitada, 15, "15-Protestado"},
    {cobCrediSIS, c400, toRetornoBaixaSolicitada, 90, "90-Baixa automática"},
    {cobCrediSIS, c240, toRetornoBaixaSolicitada, 15, "15-Título Excluído"},
    {cobCrediSIS, c240, toRetornoBaixaSolicitada, 47, "47-Por alteração da variação"},
    // BancoBrasil
    {cobBancoDoBrasil, c400, toTipoOcorrenciaNenhum, 2, "02-Confirmação de Entrada de Título"},
    {cobBancoDoBrasil, c400, toTipoOcorrenciaNenhum, 9, "09-Baixa de Título"},
    {cobBancoDoBrasil, c400, toTipoOcorrenciaNenhum, 11, "11-Títulos em Ser"},
    {cobBancoDoBrasil, c400, toTipoOcorrenciaNenhum, 14, "14-Alteração de Vencimento do título"},
    {cobBancoDoBrasil, c400, toTipoOcorrenciaNenhum, 17,
     "17-Liquidação após baixa ou título não registrado"},
    {cobBancoDoBrasil, c400, toTipoOcorrenciaNenhum, 25, "25-Dispensar Juros de mora"},
    {cobBancoDoBrasil, c400, toTipoOcorrenciaNenhum, 26, ""},
    {cobBancoDoBrasil, c400, toTipoOcorrenciaNenhum, 35, "35-Cobrar Multa"},
    {cobBancoDoBrasil, c400, toTipoOcorrenciaNenhum, 41,
     "41-Alteração do número do controle do participante"},
    {cobBancoDoBrasil, c400, toTipoOcorrenciaNenhum, 44, "44-Título pago com cheque devolvido"},
    {cobBancoDoBrasil, c400, toTipoOcorrenciaNenhum, 85, "85 – Inclusão de Negativação"},
    {cobBancoDoBrasil, c400, toTipoOcorrenciaNenhum, 98, "98-Débito de Custas Antecipadas"},
    {cobBancoDoBrasil, c240, toRetornoDebitoTarifas, 1, "01-Tarifa de Extrato de Posição"},
    {cobBancoDoBrasil, c240, toRetornoDebitoTarifas, 11, "11-Custas de Edital"},
    {cobBancoDoBrasil, c240, toRetornoDebitoTarifas, 12, "12 - Motivo 12"},
    {cobBancoDoBrasil, c240, toRetornoDebitoTarifas, 19, "19 - Motivo 19"},
    {cobBancoDoBrasil, c240, toRetornoDebitoTarifas, 20,
     "20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
    // BrasilSicoob
    {cobBancoDoBrasilSICOOB, c400, toTipoOcorrenciaNenhum, 2,
     "02-Confirmação de Entrada de Título"},
    {cobBancoDoBrasilSICOOB, c400, toTipoOcorrenciaNenhum, 9, "09-Baixa de Título"},
    {cobBancoDoBrasilSICOOB, c400, toTipoOcorrenciaNenhum, 11, "11-Titulos em Ser"},
    {cobBancoDoBrasilSICOOB, c400, toTipoOcorrenciaNenhum, 12, "12-Abatimento Concedido"},
    {cobBancoDoBrasilSICOOB, c400, toTipoOcorrenciaNenhum, 15, "15-Liquidação em Cartório"},
    {cobBancoDoBrasilSICOOB, c400, toTipoOcorrenciaNenhum, 26, "Outras Ocorrências"},
    {cobBancoDoBrasilSICOOB, c400, toTipoOcorrenciaNenhum, 41, "Outras Ocorrências"},
    {cobBancoDoBrasilSICOOB, c400, toTipoOcorrenciaNenhum, 98, "98-Débito de Custas Antecipadas"},
    // Santander
    {cobSantander, c240, toTipoOcorrenciaNenhum, 1, "01-Título Não Existe"},
    {cobSantander, c240, toTipoOcorrenciaNenhum, 7, "07-Liquidação por Conta"},
    {cobSantander, c240, toTipoOcorrenciaNenhum, 17, "17-Liq. Após Baixa/Liq.Tít. não Registrado"},
    {cobSantander, c240, toTipoOcorrenciaNenhum, 30, "30-Alteração de Dados Rejeitada"},
    {cobSantander, c240, toTipoOcorrenciaNenhum, 35, "35-Título DDA Reconhecido Pelo Sacado"},
    {cobSantander, c240, toTipoOcorrenciaNenhum, 61,
     "61-Confirmação de Alteração do Valor Nominal"},
    {cobSantander, c240, toTipoOcorrenciaNenhum, 91,
     "91-Confirmação de Alteração do Valor Mínimo/Percentual"},
    {cobSantander, c400, toTipoOcorrenciaNenhum, 17, "17-Liquidado em Cartório"},
    {cobSantander, c400, toTipoOcorrenciaNenhum, 38, "38-Recebimento da Instrução Não Protestar"},
    {cobSantander, c400, toTipoOcorrenciaNenhum, 51, "51-Título DDA Reconhecido Pelo Sacado"},
    {cobSantander, c400, toTipoOcorrenciaNenhum, 62,
     "62-Confirmação de Alteração do Valor Mínimo/Percentual"},
    // ABCBrasil
    {cobBancoABCBrasil, c240, toTipoOcorrenciaNenhum, 1, "01-Título Não Existe"},
    {cobBancoABCBrasil, c240, toTipoOcorrenciaNenhum, 6, "06-Liquidação"},
    {cobBancoABCBrasil, c240, toTipoOcorrenciaNenhum, 7,
     "07-Confirmação do Recebimento da Instrução de Desconto"},
    {cobBancoABCBrasil, c240, toTipoOcorrenciaNenhum, 9, "09-Baixa"},
    {cobBancoABCBrasil, c240, toTipoOcorrenciaNenhum, 17,
     "17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {cobBancoABCBrasil, c240, toTipoOcorrenciaNenhum, 30, "30-Alteração de Dados Rejeitada"},
    {cobBancoABCBrasil, c240, toTipoOcorrenciaNenhum, 37, "53-Título DDA recusado pela CIP"},
    {cobBancoABCBrasil, c240, toTipoOcorrenciaNenhum, 98,
     "98-Confirma Recebimento de Instrução de Alteração de Mora"},
    {cobBancoABCBrasil, c400, toTipoOcorrenciaNenhum, 3, "03-Entrada Rejeitada"},
    {cobBancoABCBrasil, c400, toTipoOcorrenciaNenhum, 17, "17-Liquidação em Cartório"},
    {cobBancoABCBrasil, c400, toTipoOcorrenciaNenhum, 24, "24-Custas de Cartório"},
    {cobBancoABCBrasil, c400, toTipoOcorrenciaNenhum, 53, "53-Título DDA recusado pela CIP"},
    // C6
    {cobBancoC6, c400, toTipoOcorrenciaNenhum, 2, "02-Entrada Confirmada"},
    {cobBancoC6, c400, toTipoOcorrenciaNenhum, 20, "20-Confirma instruão de sustação de protesto"},
    {cobBancoC6, c400, toTipoOcorrenciaNenhum, 21, "21-Confirma instrução de não protestar"},
    {cobBancoC6, c400, toTipoOcorrenciaNenhum, 23, "23-Protesto enviado a cartório"},
    {cobBancoC6, c400, toTipoOcorrenciaNenhum, 38, "38-Título sustado judicialmente"},
    {cobBancoC6, c400, toTipoOcorrenciaNenhum, 69,
     "69-Cancelamento de Liquidação por Cheque Devolvido"},
    {cobBancoC6, c400, toTipoOcorrenciaNenhum, 71, "71-Protesto cancelado pelo Cartório"},
    {cobBancoC6, c400, toTipoOcorrenciaNenhum, 72, "Outras Ocorrências"},
    {cobBancoC6, c400, toTipoOcorrenciaNenhum, 75, "75-Pagamento Parcial"},
    {cobBancoC6, c400, toTipoOcorrenciaNenhum, 96, "96-Emissão Extrato Mov. Carteira"},
    {cobBancoC6, c400, toTipoOcorrenciaNenhum, 97, "97-Tarifa de sustação de protesto"},
    {cobBancoC6, c400, toTipoOcorrenciaNenhum, 99, "99-Custas de protesto"},
    // Pefisa
    {cobBancoPefisa, c400, toTipoOcorrenciaNenhum, 2, "02-Entrada Confirmada"},
    {cobBancoPefisa, c400, toTipoOcorrenciaNenhum, 21, "21-Confirma instrução de não protestar"},
    {cobBancoPefisa, c400, toTipoOcorrenciaNenhum, 38, "38-Título sustado judicialmente"},
    {cobBancoPefisa, c400, toTipoOcorrenciaNenhum, 71, "71-Protesto cancelado pelo Cartório"},
    {cobBancoPefisa, c400, toTipoOcorrenciaNenhum, 72, "72-Baixa automática"},
    {cobBancoPefisa, c400, toTipoOcorrenciaNenhum, 74,
     "74-Confirmação do cancelamento da baixa automática"},
    {cobBancoPefisa, c400, toTipoOcorrenciaNenhum, 97, "97-Tarifa de sustação de protesto"},
    {cobBancoPefisa, c400, toTipoOcorrenciaNenhum, 99, "99-Custas de protesto"},
    // Banese
    {cobBanese, c400, toTipoOcorrenciaNenhum, 2, "02-Entrada Confirmada"},
    {cobBanese, c400, toTipoOcorrenciaNenhum, 28, "28-Débito de Tarifas/Custas"},
    {cobBanese, c400, toTipoOcorrenciaNenhum, 29, "Outras Ocorrências"},
    {cobBanese, c400, toTipoOcorrenciaNenhum, 30, "30-Alteração de Outros Dados Rejeitada"},
    {cobBanese, c400, toTipoOcorrenciaNenhum, 40,
     "40-Confirmação da Alteração do Número do Título Dado pelo Cedente"},
    {cobBanese, c400, toTipoOcorrenciaNenhum, 99, "99-Remessa Rejeitada"},
    {cobBanese, c240, toTipoOcorrenciaNenhum, 29, "29-Ocorrência do Sacado"},
    {cobBanese, c240, toTipoOcorrenciaNenhum, 35,
     "35-Confirmação do Cancelamento do Débito Automático Agendado"},
    // Banestes
    {cobBanestes, c400, toTipoOcorrenciaNenhum, 2, "02-Entrada Confirmada"},
    {cobBanestes, c400, toTipoOcorrenciaNenhum, 8,
     "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {cobBanestes, c400, toTipoOcorrenciaNenhum, 28, "28-Débito de Tarifas/Custas"},
    {cobBanestes, c400, toTipoOcorrenciaNenhum, 29, "29-Ocorrências do Pagador"},
    {cobBanestes, c400, toTipoOcorrenciaNenhum, 35,
     "35-Confirmação do Desagendamento do Débito Automático"},
    {cobBanestes, c400, toTipoOcorrenciaNenhum, 99, "99-Remessa Rejeitada"},
    // Safra
    {cobBancoSafra, c400, toRetornoRegistroRecusado, 1, "001-MOEDA INVÁLIDA"},
    {cobBancoSafra, c400, toRetornoRegistroRecusado, 12, "012-CEP DE CIDADE INEXISTENTE"},
    {cobBancoSafra, c400, toRetornoRegistroRecusado, 13, "013 - CEP FORA DE FAIXA DA CIDADE"},
    {cobBancoSafra, c400, toRetornoRegistroRecusado, 57,
     "057 - CLIENTE BLOQUEADO (quando operação de desconto e cliente sem número; de borderô "
     "disponível)"},
    {cobBancoSafra, c400, toRetornoRegistroRecusado, 115,
     "115 - ESPÉCIE DOC INVÁLIDO PARA MODAL/RAMO DE ATIVIDADE (RESERVADO CTO)"},
    {cobBancoSafra, c400, toRetornoRegistroRecusado, 116, "116 - Outros Motivos"},
    {cobBancoSafra, c400, toTipoOcorrenciaNenhum, 6, "06-LIQUIDAÇÃO NORMAL"},
    {cobBancoSafra, c400, toTipoOcorrenciaNenhum, 16, "16-BAIXADO POR ENTREGA FRANCO DE PAGAMENTO"},
    {cobBancoSafra, c400, toTipoOcorrenciaNenhum, 43, "43-DESPESA DE CARTÓRIO"},
};

}  // namespace

// Scans kTextos once and puts each row of `cobranca` through its own component. The checks are
// EXPECT macros, which record a failure and carry on, so one run reports each wrong text of the
// bank instead of stopping at the first. For cobBanese one call covers eight rows, six in c400 and
// two in c240.
void ConfereTextos(TFxTipoCobranca cobranca) {
    // Counts the rows compared, right or wrong, not the rows that passed. It exists for the check
    // after the loop.
    int conferidos = 0;
    // The loop runs to the end of the table even after the bank's block has been passed, since
    // nothing forces the rows of one bank to stand together. A row added at the bottom for a bank
    // listed near the top is still found.
    for (const TextoEsperado& e : kTextos) {
        // Rows of other banks are dropped before a component is built for them, so the test of one
        // bank does not need the layouts of the others to be registered.
        if (e.cobranca != cobranca) {
            continue;
        }
        // Adds the expected text to the message of a failure raised in this pass of the loop,
        // including one raised inside the calls below. Without it a failure would give the same
        // source line for whichever row went wrong. The trace ends with the pass. It does not name
        // the bank, and "02-Entrada Confirmada" is expected of several, so the bank has to be
        // known from the calling test.
        SCOPED_TRACE(e.texto);
        // A new component for each row, so that neither the format nor the layout of an earlier
        // row can reach this one. Rows of one bank do switch format: cobCrediSIS goes from c400 to
        // c240 between two neighbouring rows.
        TFxBoleto b;
        // The format has to be in place before the texts are asked for, because a layout may
        // consult it while answering. Left at its initial value, the c240 and c400 rows of a bank
        // would be tested against the same format, and pairs such as occurrence 17 of cobSantander
        // could not both match.
        b.LayoutRemessa = e.formato;
        // Selecting the layout has to come before the next line takes the reference to the bank
        // object, so that the reference is to the layout under test and not to whatever the new
        // component started with.
        b.Banco().SetTipoCobranca(cobranca);
        // The reference is used only inside this pass, while `b` is alive. Keeping it across
        // passes would leave it pointing into a destroyed component.
        TFxBancoClass& banco = b.Banco().BancoClass();
        // Two paths to the text. With toTipoOcorrenciaNenhum the code is first turned into a kind
        // and the kind into a text, so the row tests both tables at once: code 17 of cobSantander
        // in c400 must become a kind whose text is "17-Liquidado em Cartório". With another kind
        // the code is a reason of that kind: for cobBancoSafra, kind toRetornoRegistroRecusado and
        // code 115 go together into one lookup.
        const QString texto =
            e.tipo == toTipoOcorrenciaNenhum
                ? banco.TipoOcorrenciaToDescricao(banco.CodOcorrenciaToTipo(e.codigo))
                : banco.CodMotivoRejeicaoToDescricao(e.tipo, e.codigo);
        // The table's literals are bytes in UTF-8, and decoding them as such keeps accented
        // letters and en dashes whole; read as Latin-1, each of these would turn into several
        // characters and correct answers would be reported as wrong. The comparison is
        // case-sensitive, which matters for the texts of cobBancoSafra, written largely in
        // capitals.
        EXPECT_EQ(texto, QString::fromUtf8(e.texto));
        // Reached after a mismatch as well, because EXPECT_EQ does not leave the function. A bank
        // whose texts are all wrong therefore gets its mismatches reported, without a second
        // message from the check below.
        ++conferidos;
    }
    // Guards against a test that passes because it compared nothing. If `cobranca` has no row in
    // the table, the loop skips everything and this is the one check that fails, so a bank's rows
    // cannot be removed unnoticed while its test remains.
    EXPECT_GT(conferidos, 0);
}

}  // namespace banking::testing
