/*
 * Turns the reason code of a CNAB 400 return occurrence into its Portuguese text, choosing the
 * table by occurrence kind first and the row by code second. Some tables are written out here
 * whole, two are joined on first use from rows here and slices of the Bradesco layout's tables,
 * and a few kinds read the Bradesco tables directly. One number can stand for different reasons
 * under different kinds, so a code means nothing without its kind. The tables written here are
 * constant and the joined ones are built once and then kept, so a span over either stays valid
 * after the call that returned it.
 */
#include "banking/boleto/core/fx_motivos_cnab400.h"

#include <vector>

#include "banking/boleto/core/fx_motivos_bradesco400.h"
#include "banking/boleto/core/fx_tabela_em_trechos.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

namespace {

// This table has two readers: MotivoCnab400Padrao and, through MotivosAlteracaoRejeitadaCnab400,
// code outside this file. A row changed here changes both. Gaps in the numbering are codes the
// table does not list: 6 has no row, so it reads "06 - Outros Motivos".
const CodigoTexto kAlteracaoOutrosDadosRejeitada[] = {
    {1, "01-Código do Banco inválido"},
    {4, "04-Código de ocorrência não permitido para a carteira"},
    {5, "05-Código de ocorrência não numérico"},
    {8, "08-Nosso número inválido"},
    {15, "15-Característica da cobrança incompatível"},
    {16, "16-Data de vencimento inválida"},
    {17, "17-Data de vencimento anterior a data de emissão"},
    {18, "18-Vencimento fora do prazo de operação"},
    {24, "24-Data de emissão inválida"},
    {26, "26-Código de juros de mora inválido"},
    {27, "27-Valor/Taxa de juros de mora inválido"},
    {28, "28-Código de desconto inválido"},
    {29, "29-Valor do desconto maior/igual ao valor do título"},
    {30, "30-Desconto a conceder não confere"},
    {31, "31-Concessão de desconto - já existe desconto anterior"},
    {32, "32-Valor do IOF inválido"},
    {33, "33-Valor do abatimento inválido"},
    {34, "34-Valor do abatimento maior/igual ao valor do título"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido de protesto não permitido para o título"},
    {40, "40-Título com ordem de protesto emitida"},
    {42, "42-Código para baixa/devolução inválido"},
    {46, "46-Tipo/número de inscrição do sacado inválidos"},
    {48, "48-CEP inválido"},
    {53, "53-Tipo/número de inscrição do sacador/avalista inválidos"},
    {54, "54-Sacador/avalista não informado"},
    {57, "57-Código da multa inválido"},
    {58, "58-Data da multa inválida"},
    {60, "60-Movimento para título não cadastrado"},
    {79, "79-Data de juros de mora inválida"},
    {80, "80-Data do desconto inválida"},
    {85, "85-Título com pagamento vinculado"},
    {88, "88-E-mail sacado não lido no prazo de 5 dias"},
    {91, "91-E-mail sacado não recebido"},
};

// Zero is a reason of its own here, not a sign that no reason was given, so a caller must not drop
// it before the lookup. In a table without a zero row, such as kBaixaRejeitada, the same code gets
// the fallback text.
const CodigoTexto kBaixadoInstAgencia[] = {
    {0, "00-Baixado conforme instrucoes na agencia"},
    {14, "14-Título protestado"},
    {15, "15-Título excluído"},
    {16, "16-Título baixado pelo sistema"},
    {20, "20-Título baixado e transferido para desconto"},
};

// Shows why the kinds cannot share one list: code 15 is a wrong wallet, branch, account or nosso
// número here, an excluded title in kBaixadoInstAgencia and an incompatible collection
// characteristic in kAlteracaoOutrosDadosRejeitada.
const CodigoTexto kBaixaRejeitada[] = {
    {4, "04-Código de ocorrência não permitido para a carteira"},
    {7, "07-Agência/conta/dígito inválidos"},
    {8, "08-Nosso número inválido"},
    {10, "10-Carteira inválida"},
    {15, "15-Carteira/agência/conta/nosso número inválidos"},
    {40, "40-Título com ordem de protesto emitida"},
    {42, "42-Código para baixa/devolução via telebradesco inválido"},
    {60, "60-Movimento para título não cadastrado"},
    // The bank's own text of reason 77 carries the number 70.
    {77, "70-Transferencia para desconto nao permitido para a carteira"},
    {85, "85-Título com pagamento vinculado"},
};

// Only part of a table: ComandoRecusado takes these rows by code range, 15 alone and then 21 to
// 94. A row added with a code outside those ranges, say 12 or 95, would not be picked up until the
// ranges there are widened too.
const CodigoTexto kComandoRecusadoProprios[] = {
    {15, "15-Característica da cobrança incompatível"},
    {21, "21-Espécie do título inválida"},
    {22, "22-Espécie não permitida para a carteira"},
    {24, "24-Data de emissão inválida"},
    {28, "28-Código de desconto inválido"},
    {29, "29-Valor do desconto maior/igual ao valor do título"},
    {30, "30-Desconto a conceder não confere"},
    {31, "31-Concessão de desconto - já existe desconto anterior"},
    {33, "33-Valor do abatimento inválido"},
    {34, "34-Valor do abatimento maior/igual ao valor do título"},
    {36, "36-Concessão de abatimento - já existe abatimento anterior"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido de protesto não permitido para o título"},
    {40, "40-Título com ordem de protesto emitida"},
    {41, "41-Pedido de cancelamento/sustação para título sem instrução de protesto"},
    {42, "42-Código para baixa/devolução inválido"},
    {45, "45-Nome do sacado não informado"},
    {46, "46-Tipo/número de inscrição do sacado inválidos"},
    {47, "47-Endereço do sacado não informado"},
    {48, "48-CEP inválido"},
    {50, "50-CEP referente a um banco correspondente"},
    {53, "53-Tipo de inscrição do sacador avalista inválidos"},
    {60, "60-Movimento para título não cadastrado"},
    {85, "85-Título com pagamento vinculado"},
    {86, "86-Seu número inválido"},
    {94, "94-Título penhorado - instrução não liberada pela agência"},
};

// A refused instruction: Bradesco's reasons where the wording is the same.
std::span<const CodigoTexto> ComandoRecusado() {
    // This lookup runs on every call, but only the value from the first call reaches the joined
    // table, because the static below is initialised once.
    const std::span<const CodigoTexto> bradesco = MotivosBradesco400(toRetornoComandoRecusado);
    // The slices follow each other in ascending order without overlapping, so each code has one
    // source: 9 can come only from Bradesco, 15 only from the rows above, 18 from Bradesco again
    // and 21 from the rows above. No slice covers 11 to 14, so those codes stay unlisted whatever
    // the Bradesco table holds. Keep the ranges disjoint when moving a code from one source to the
    // other, or it may be listed twice.
    static const auto linhas = JuntarTrechos<CodigoTexto>(
        {Trecho(bradesco, 1, 10), Trecho(kComandoRecusadoProprios, 15, 15),
         Trecho(bradesco, 16, 20), Trecho(kComandoRecusadoProprios, 21, 94)});
    // The span only points at the joined rows, which is why they are static: over a local
    // container it would dangle as soon as the function returned.
    return linhas;
}

// These four codes tell two facts at once, who ended the automatic debit (attempts used up or the
// payer) and whether the title was written off or stays pending: 81 and 84 are written off, 82 and
// 83 pending.
const CodigoTexto kDesagendamento[] = {
    {81, "81-Tentativas esgotadas, baixado"},
    {82, "82-Tentativas esgotadas, pendente"},
    {83, "83-Cancelado pelo sacado e mantido pendente, conforme negociação"},
    {84, "84-Cancelado pelo sacado e baixado, conforme negociação"},
};

// A confirmed entry can still carry a reason: 0 is plain acceptance, 67 a scheduled automatic
// debit, and 68 to 73 and 75 say why the debit was not scheduled. Code 74 has no row here,
// although kRegistroRecusado lists it.
const CodigoTexto kRegistroConfirmado[] = {
    {0, "00-Ocorrencia aceita"},
    {1, "01-Código do Banco inválido"},
    {4, "04-Código do movimento não permitido para a carteira"},
    {15, "15-Características da cobrança incompatíveis"},
    {17, "17-Data de vencimento anterior a data de emissão"},
    {21, "21-Espécie do título inválida"},
    {24, "24-Data da emissão inválida"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido para protesto não permitido para o título"},
    {43, "43-Prazo para baixa e devolução inválido"},
    {45, "45-Nome do sacado inválido"},
    {46, "46-Tipo/num. de inscrição do sacado inválidos"},
    {47, "47-Endereço do sacado não informado"},
    {48, "48-CEP inválido"},
    {50, "50-CEP referente a banco correspondente"},
    {53, "53-Nº de inscrição do sacador/avalista inválidos (CPF/CNPJ)"},
    {54, "54-Sacador/avalista não informado"},
    {67, "67-Débito automático agendado"},
    {68, "68-Débito não agendado - erro nos dados de remessa"},
    {69, "69-Débito não agendado - sacado não consta no cadastro de autorizante"},
    {70, "70-Débito não agendado - cedente não autorizado pelo sacado"},
    {71, "71-Débito não agendado - cedente não participa da modalidade de débito automático"},
    {72, "72-Débito não agendado - código de moeda diferente de R$"},
    {73, "73-Débito não agendado - data de vencimento inválida"},
    {75, "75-Débito não agendado - tipo do número de inscrição do debitado inválido"},
    {86, "86-Seu número do documento inválido"},
    {89, "89-E-mail sacado não enviado - título com débito automático"},
    {90, "90-E-mail sacado não enviado - título de cobrança sem registro"},
};

// The texts are not uniform: codes 2 to 5 carry their number in front, while those from 7 on are
// wording alone. Code that takes the number from the first characters of the text would therefore
// fail on this table; use the numeric field.
const CodigoTexto kRegistroRecusado[] = {
    {2, "02-Código do registro detalhe inválido"},
    {3, "03-Código da ocorrência inválida"},
    {4, "04-Código de ocorrência não permitida para a carteira"},
    {5, "05-Código de ocorrência não numérico"},
    {7, "Agência/conta/Digito - Inválido"},
    {8, "Nosso número inválido"},
    {9, "Nosso número duplicado"},
    {10, "Carteira inválida"},
    {13, "Identificação da emissão do bloqueto inválida"},
    {16, "Data de vencimento inválida"},
    {18, "Vencimento fora do prazo de operação"},
    {20, "Valor do Título inválido"},
    {21, "Espécie do Título inválida"},
    {22, "Espécie não permitida para a carteira"},
    {24, "Data de emissão inválida"},
    {28, "Código do desconto inválido"},
    {38, "Prazo para protesto inválido"},
    {44, "Agência Cedente não prevista"},
    {45, "Nome cedente nao informado"},
    {46, "Tipo/número inscrição sacado inválido"},
    {47, "Endereço sacado não informado"},
    {48, "CEP Inválido"},
    {50, "CEP irregular - Banco Correspondente"},
    {63, "Entrada para Título já cadastrado"},
    {65, "Limite excedido"},
    {66, "Número autorização inexistente"},
    {68, "Débito não agendado - erro nos dados de remessa"},
    {69, "Débito não agendado - Sacado não consta no cadastro de autorizante"},
    {70, "Débito não agendado - Cedente não autorizado pelo Sacado"},
    {71, "Débito não agendado - Cedente não participa do débito Automático"},
    {72, "Débito não agendado - Código de moeda diferente de R$"},
    {73, "Débito não agendado - Data de vencimento inválida"},
    {74, "Débito não agendado - Conforme seu pedido, Título não registrado"},
    {75, "Débito não agendado - Tipo de número de inscrição do debitado inválido"},
};

// Tariff reasons: the codes the banks list (2 to 6, 8, 12 to 107 and 110), wording where known.
const CodigoTexto kTarifasProprios[] = {
    {2, "02-Tarifa de permanência título cadastrado"},
    {3, "03-Tarifa de sustação"},
    {4, "04-Tarifa de protesto"},
    {5, "05-Tarifa de outras instruções"},
    {6, "06-Tarifa de outras ocorrências"},
    {8, "08-Custas de protesto"},
    {12, "12-Tarifa de registro"},
    {13, "13-Tarifa título pago no Bradesco"},
    {14, "14-Tarifa título pago compensação"},
    {15, "15-Tarifa título baixado não pago"},
    {16, "16-Tarifa alteração de vencimento"},
    {29, "29-Tarifa título pago Term. Multi Função"},
    {36, "36-Tarifa título pago Cartão de Crédito"},
    {37, "37-Tarifa título pago Comp Eletrônica"},
    {38, "38-Tarifa título Baix. Pg. Cartório"},
    {47, "47-Tarifa título baixado p/ devolução"},
    {69, "69-Fornecimento de máquinas óticas"},
    {70, "70-Fornecimento de Impressoras"},
    {71, "71-Reativação de título"},
    {72, "72-Alteração de produto negociado"},
    {73, "73-Tarifa emissão de contra recibo"},
    {74, "74-Tarifa emissão 2ª via papeleta"},
    {90, "90-Mensagem campo nome do cedente"},
    {91, "91-Mensagem campo instruções"},
    {92, "92-Mensagem campo informações"},
    {93, "93-Sem uso"},
    {94, "94-Sem uso"},
    {95, "95-Sem uso"},
    {96, "96-Sem uso"},
    {97, "97-Sem uso"},
    {98, "98-Sem uso"},
    {99, "99-Sem uso"},
    {100, "100-Sem uso"},
    {101, "101-Sem uso"},
    {102, "102-Sem uso"},
    {103, "103-Sem uso"},
    {104, "104-Sem uso"},
    {105, "105-Sem uso"},
    {106, "106-Sem uso"},
    {107, "107-Sem uso"},
    {110, "110-Sem uso"},
};

// The fee reasons: Bradesco's where the wording is the same.
std::span<const CodigoTexto> Tarifas() {
    // Looked up again on each call and ignored after the first, as in ComandoRecusado.
    const std::span<const CodigoTexto> bradesco = MotivosBradesco400(toRetornoDebitoTarifas);
    // The eleven slices run from 2 to 110 without a break, switching source wherever the wording
    // differs. Code 28 comes from Bradesco, 29 from the single row kept here, and 30 from Bradesco
    // again, so Bradesco's own row for 29, if it has one, is never used. Being inside a slice does
    // not make a code listed: 7 falls in the first one, but kTarifasProprios has no row for it. To
    // give a code its own wording, add the row and also split the Bradesco slice around it.
    static const auto linhas =
        JuntarTrechos<CodigoTexto>({Trecho(kTarifasProprios, 2, 16), Trecho(bradesco, 17, 28),
                                    Trecho(kTarifasProprios, 29, 29), Trecho(bradesco, 30, 35),
                                    Trecho(kTarifasProprios, 36, 38), Trecho(bradesco, 39, 46),
                                    Trecho(kTarifasProprios, 47, 47), Trecho(bradesco, 48, 68),
                                    Trecho(kTarifasProprios, 69, 74), Trecho(bradesco, 75, 89),
                                    Trecho(kTarifasProprios, 90, 110)});
    return linhas;
}

}  // namespace

// Hands out the same rows that MotivoCnab400Padrao searches for this kind. The view covers the
// whole array, so added rows need no change here.
std::span<const CodigoTexto> MotivosAlteracaoRejeitadaCnab400() {
    return kAlteracaoOutrosDadosRejeitada;
}

// The first call, from here or from MotivoCnab400Padrao, builds the joined table; later calls
// return a view of the same rows.
std::span<const CodigoTexto> MotivosTarifasCnab400() {
    return Tarifas();
}

// The kind picks one table and TextoMotivoOuOutros finds the code in it. For example, code 14
// under toRetornoBaixadoInstAgencia gives "14-Título protestado", while under
// toRetornoBaixaRejeitada, which has no row 14, it gives "14 - Outros Motivos".
QString MotivoCnab400Padrao(TFxTipoOcorrencia tipo, int codigo) {
    switch (tipo) {
        case toRetornoAlteracaoOutrosDadosRejeitada:
            return TextoMotivoOuOutros(kAlteracaoOutrosDadosRejeitada, codigo);
        case toRetornoBaixadoInstAgencia:
            return TextoMotivoOuOutros(kBaixadoInstAgencia, codigo);
        case toRetornoBaixaRejeitada:
            return TextoMotivoOuOutros(kBaixaRejeitada, codigo);
        case toRetornoComandoRecusado:
            return TextoMotivoOuOutros(ComandoRecusado(), codigo);
        case toRetornoDebitoTarifas:
            return TextoMotivoOuOutros(Tarifas(), codigo);
        case toRetornoDesagendamentoDebitoAutomatico:
            return TextoMotivoOuOutros(kDesagendamento, codigo);
        case toRetornoRegistroConfirmado:
            return TextoMotivoOuOutros(kRegistroConfirmado, codigo);
        case toRetornoRegistroRecusado:
            return TextoMotivoOuOutros(kRegistroRecusado, codigo);
        // The short tables read as the Bradesco layout's.
        case toRetornoBaixadoViaArquivo:
        case toRetornoEntradaRejeitaCEPIrregular:
        case toRetornoLiquidado:
        case toRetornoLiquidadoAposBaixaOuNaoRegistro:
        case toRetornoLiquidadoEmCartorio:
        case toRetornoOcorrenciasDoSacado:
            // Passing the kind on gives each of the six cases above its own Bradesco table,
            // although they share this one return.
            return TextoMotivoOuOutros(MotivosBradesco400(tipo), codigo);
        default:
            // Kinds without a table get the same form of text as an unlisted code, so the caller
            // has something to show in either case. A kind added to the enum also lands here
            // without notice until it gets its own case.
            return CodigoDoisDigitos(codigo) + QStringLiteral(" - Outros Motivos");
    }
}

}  // namespace banking
