// Code tables of the Banco do Brasil layout. Several differ between CNAB 400 and CNAB 240; the
// format is the component's layout at the time of the call. Texts come from the bank's CNAB
// 400 manual (CBR641/CBR643) and the FEBRABAN CNAB 240 movement codes; a reason that has a
// text in the bank's tables but whose wording is not given here is written "NN - Motivo NN".
#include "banking/bancobrasil/core/fx_banco_brasil.h"
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_motivos_compartilhados.h"
#include "banking/boleto/core/fx_ocorrencias_compartilhadas.h"
#include "banking/boleto/core/fx_ocorrencias_por_formato.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

namespace {

// The CNAB 400 codes read as another kind than the one written as them, or read only.
const CodigoOcorrencia kLidos400[] = {
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {20, toRetornoDebitoEmConta},
    {21, toRetornoRecebimentoInstrucaoAlterarNomeSacado},
    {22, toRetornoRecebimentoInstrucaoAlterarEnderecoSacado},
};
const CodigoOcorrencia kChequePendente400[] = {{46, toRetornoChequePendenteCompensacao}};
const CodigoOcorrencia kBaixaAutomatica240[] = {{9, toRetornoBaixaAutomatica}};

// Closes the reading lists of both formats. A pair that is true for just one format belongs in
// that format's own tables, not here.
const CodigoOcorrencia kRetornoComum[] = {
    {2, toRetornoRegistroConfirmado},   {6, toRetornoLiquidado},
    {9, toRetornoBaixaAutomatica},      {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido}, {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},  {19, toRetornoRecebimentoInstrucaoProtestar},
    {23, toRetornoEntradaEmCartorio},   {44, toRetornoChequeDevolvido},
};

// Holds the pairs of kRetornoComum except code 2, so the code for toRetornoRegistroConfirmado has
// to come from the tables listed ahead of it. The rows are not in ascending code order, unlike
// those of kRetornoComum.
const CodigoOcorrencia kCodigoComum[] = {
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {9, toRetornoBaixaAutomatica},
    {44, toRetornoChequeDevolvido},
    {23, toRetornoEntradaEmCartorio},
    {6, toRetornoLiquidado},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {11, toRetornoTituloEmSer},
    {14, toRetornoVencimentoAlterado},
};

// The reading tables of each format ahead of the group both share, and the kind-to-code tables,
// where they differ from the reading ones.
SegmentosOcorrencia Leitura(bool c240) {
    // The arrays are static so that they outlive the call and the returned segments can go on
    // referring to them.
    static const TabelaOcorrencias k240[] = {TiposRetorno240BancoDoBrasil(), kRetornoComum};
    // The shared table is taken in slices by code. Codes 17 to 22 are cut out because 17, 20, 21
    // and 22 are read through kLidos400 and 19 through kRetornoComum; 2 and 44 also come from that
    // last group, and 46 from its own one-row table.
    static const TabelaOcorrencias k400[] = {
        Trecho(TiposRetorno400BancoDoBrasil(), 3, 16),  kLidos400,
        Trecho(TiposRetorno400BancoDoBrasil(), 23, 41), kChequePendente400,
        Trecho(TiposRetorno400BancoDoBrasil(), 72, 98), kRetornoComum};
    return c240 ? SegmentosOcorrencia(k240) : SegmentosOcorrencia(k400);
}

// The opposite direction of Leitura, from kind to code. The CNAB 400 list takes the shared table
// whole and omits kLidos400, whose rows apply to reading alone.
SegmentosOcorrencia Codigos(bool c240) {
    static const TabelaOcorrencias k240[] = {TiposRetorno240BancoDoBrasil(), kBaixaAutomatica240,
                                             kCodigoComum};
    static const TabelaOcorrencias k400[] = {TiposRetorno400BancoDoBrasil(), kCodigoComum};
    return c240 ? SegmentosOcorrencia(k240) : SegmentosOcorrencia(k400);
}

// This is the sole text table of CNAB 240, with no shared texts behind it: a code without a row
// here, such as 7, has no description in this format. The texts separate code and wording with an
// en dash, unlike the plain hyphen of the reason tables.
const CodigoTexto kDescricao240[] = {
    {2, "02 – Entrada confirmada"},
    {3, "03 – Entrada rejeitada"},
    {4, "04 – Transferência de carteira/entrada"},
    {5, "05 – Transferência de carteira/baixa"},
    {6, "06 – Liquidação"},
    {9, "09 – Baixa"},
    {11, "11 – Títulos em carteira (em ser)"},
    {12, "12 – Confirmação recebimento instrução de abatimento"},
    {13, "13 – Confirmação recebimento instrução de cancelamento abatimento"},
    {14, "14 – Confirmação recebimento instrução alteração de vencimento"},
    {15, "15 – Franco de pagamento"},
    {17, "17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, "19 – Confirmação recebimento instrução de protesto"},
    {20, "20 – Confirmação recebimento instrução de sustação/cancelamento de protesto"},
    {23, "23 – Remessa a cartório (aponte em cartório)"},
    {24, "24 – Retirada de cartório e manutenção em carteira"},
    {25, "25 – Protestado e baixado (baixa por ter sido protestado)"},
    {26, "26 – Instrução rejeitada"},
    {27, "27 – Confirmação do pedido de alteração de outros dados"},
    {28, "28 – Débito de tarifas/custas"},
    {29, "29 – Ocorrências do sacado"},
    {30, "30 – Alteração de dados rejeitada"},
    {44, "44 – Título pago com cheque devolvido"},
    {50, "50 – Título pago com cheque pendente de compensação"},
    {85, "85 – Inclusão de Negativação"},
    {86, "86 – Exclusão de Negativação"},
};

// The CNAB 400 texts where the bank's wording differs from the one the derived layouts share.
const CodigoTexto kDescricao400[] = {
    {11, "11-Títulos em Ser"},
    {14, "14-Alteração de Vencimento do título"},
    {17, "17-Liquidação após baixa ou título não registrado"},
    {25, "25-Dispensar Juros de mora"},
    {35, "35-Cobrar Multa"},
    {36, "36-Dispensar Multa"},
    {37, "37-Dispensar Indexador"},
    {41, "41-Alteração do número do controle do participante"},
    {85, "85 – Inclusão de Negativação"},
    {86, "86 – Exclusão de Negativação"},
};

// The bank's own wording goes ahead of the shared texts that cover the same codes, such as 11 and
// 14. The slices leave out 42 and 43, and the static array keeps the returned segments valid after
// the call.
SegmentosTexto Descricoes400() {
    static const TabelaTextos k[] = {kDescricao400, Trecho(TextosRetorno400BancoDoBrasil(), 2, 41),
                                     Trecho(TextosRetorno400BancoDoBrasil(), 44, 98)};
    return k;
}

// The tables are built once, on the first call, and the caller gets a reference that stays valid
// for the rest of the program. Keeping them inside the function also means they do not depend on
// the order in which globals of other source files are initialised.
const OcorrenciasDoFormato& Ocorrencias(bool c240) {
    static const TabelaTextos k240Textos[] = {kDescricao240};
    static const OcorrenciasDoFormato k240{Leitura(true), Codigos(true), k240Textos};
    static const OcorrenciasDoFormato k400{Leitura(false), Codigos(false), Descricoes400()};
    return c240 ? k240 : k400;
}

// Reason texts: a row with a null text stands for a reason the bank lists without a wording
// here.
const CodigoTexto kMotivoLiquidacao240[] = {
    {1, "01-Por saldo"},
    {2, "02-Por conta"},
    {3, "03-Liquidação no guichê de caixa em dinheiro"},
    {4, "04-Compensacao eletronica"},
    {5, "05-Compensação convencional"},
    {6, "06-Por meio eletrônico"},
    {7, "07-Após feriado local"},
    {8, "08-Em cartório"},
    {9, "09-Comandada banco"},
    {10, "10-Comandada cliente arquivo"},
    {11, "11-Comandada cliente on-line"},
    {12, "12-Decurso prazo - cliente"},
    {13, "13-Decurso prazo - banco"},
    {30, "30-Liquidação no Guichê de Caixa em cheque"},
    {99, "99-Liquidado por agendamento"},
};

// Codes the bank lists without a wording here.
constexpr CodigoTexto kSemTexto[] = {
    {2, nullptr},  {3, nullptr},  {4, nullptr},  {5, nullptr},  {6, nullptr},  {7, nullptr},
    {8, nullptr},  {9, nullptr},  {10, nullptr}, {11, nullptr}, {12, nullptr}, {13, nullptr},
    {14, nullptr}, {15, nullptr}, {16, nullptr}, {17, nullptr}, {18, nullptr}, {19, nullptr},
};

const CodigoTexto kTextosExclusaoNegativacao[] = {
    {1, "01-Exclusão cancelada"},
    {8, "08-Exclusão negativação recusada - registro inexistente"},
    {15, "09-Exclusão negativação recusada - motivos diversos"},
};
// The slice of kSemTexto turns codes 2 to 7 into known reasons without wording: 4 reads "04 -
// Motivo 04", whereas 20 has no row and gives an empty text. Both formats use this group.
constexpr TabelaTextos kMotivoExclusaoNegativacao[] = {kTextosExclusaoNegativacao,
                                                       Trecho(kSemTexto, 2, 7)};

const CodigoTexto kTextosInclusaoNegativacao[] = {
    {1, "01-Negativação aceita no BB"},
    {14, "14-Recusa de tarifação de negativação"},
    {15, "15-Negativação recusada - motivos diversos"},
};
// The two tables together cover 1 to 15 without a gap: 1, 14 and 15 with their wording, 2 to 13 as
// placeholders, so 9 reads "09 - Motivo 09". Shared by both formats as well.
constexpr TabelaTextos kMotivoInclusaoNegativacao[] = {kTextosInclusaoNegativacao,
                                                       Trecho(kSemTexto, 2, 13)};

// The fees of the shared table, with codes 12 to 19 listed without their wording.
SegmentosTexto MotivoTarifas240() {
    // The slices meet without overlapping: 1 to 11, 12 to 19, then 20 alone. Giving one of the
    // middle codes its wording means moving the edge of two slices, or the code would be listed
    // twice.
    static const TabelaTextos k[] = {Trecho(MotivosTarifas(), 1, 11), Trecho(kSemTexto, 12, 19),
                                     Trecho(MotivosTarifas(), 20, 20)};
    return k;
}

// Rows 101 to 109 are the reasons written "A1" to "A9" in the file, which LerRetorno240 shifts by
// 100. Codes 11 to 67 have no row here; CodMotivoRejeicaoToDescricao supplies their placeholder.
const CodigoTexto kMotivoRecusa240[] = {
    {1, "01-Codigo do banco invalido"},
    {2, "02-Codigo do registro detalhe invalido"},
    {3, "03-Codigo do segmento invalido"},
    {4, "04-Codigo do movimento nao permitido para carteira"},
    {5, "05-Codigo de movimento invalido"},
    {6, "06-Tipo/numero de inscricao do cedente invalidos"},
    {7, "07-Agencia/Conta/DV invalido"},
    {8, "08-Nosso numero invalido"},
    {9, "09-Nosso numero duplicado"},
    {10, "10-Carteira invalida"},
    {88, "88-Arquivo em duplicidade"},
    {99, "99-Contrato inexistente"},
    {101, "Rejeição da alteração do número controle do participante"},
    {102, nullptr},
    {103, nullptr},
    {104, nullptr},
    {105, "Registro Rejeitado – Título já Liquidado"},
    {106, nullptr},
    {107, nullptr},
    {108, nullptr},
    {109, "Não autoriza pagamento parcial"},
};

// Applied on top of the first text chosen, so a row here replaces what the settlement table or the
// general wording gave for the same code. Adding a row therefore changes the description of
// write-offs and account debits that already had one.
const CodigoTexto kMotivoBaixa240[] = {
    {0, "00-Solicitada pelo cliente"},
    {14, "14-Protestado"},
    {15, "15-Título Excluído"},
    {18, "18-Pelo Agendamento"},
    {19, "19-Por Transferência de Carteira"},
    {31, nullptr},
    {32, nullptr},
    {33, nullptr},
    {34, nullptr},
    {46, nullptr},
    {47, nullptr},
    {51, nullptr},
    {90, "90-Baixa automática"},
};

// Belongs to toRetornoComandoRecusado in CNAB 400 and is not interchangeable with
// kMotivoRecusa240: reason 9 is an invalid due date here and a duplicate number there. The codes
// run from 1 to 77, then 80 to 84 and 99; one in between, such as 78, gives an empty text.
const CodigoTexto kMotivoRecusa400[] = {
    {1, "01-Identificação inválida"},
    {2, "02-Variação da carteira inválida"},
    {3, "03-Valor dos juros por um dia inválido"},
    {4, "04-Valor do desconto inválido"},
    {5, "05-Espécie de título inválida para carteira/variação"},
    {6, "06-Espécie de valor invariável inválido"},
    {7, "07-Prefixo da agência usuária inválido"},
    {8, "08-Valor do título/apólice inválido"},
    {9, "09-Data de vencimento inválida"},
    {10, "10-Fora do prazo/só admissível na carteira"},
    {11, "11-Inexistência de margem para desconto"},
    {12, "12-O banco não tem agência na praça do sacado"},
    {13, "13-Razões cadastrais"},
    {14, "14-Sacado interligado com o sacador"},
    {15, "15-Título sacado contra órgão do Poder Público"},
    {16, "16-Título preenchido de forma irregular"},
    {17, "17-Título rasurado"},
    {18, "18-Endereço do sacado não localizado ou incompleto"},
    {19, "19-Código do cedente inválido"},
    {20, "20-Nome/endereço do cliente não informado (ECT)"},
    {21, "21-Carteira inválida"},
    {22, "22-Quantidade de valor variável inválida"},
    {23, "23-Faixa nosso número excedida"},
    {24, "24-Valor do abatimento inválido"},
    {25, "25-Novo número do título dado pelo cedente inválido (Seu número)"},
    {26, "26-Valor do IOF de seguro inválido"},
    {27, "27-Nome do sacado/cedente inválido"},
    {28, "28-Data do novo vencimento inválida"},
    {29, "29-Endereço não informado"},
    {30, "30-Registro de título já liquidado (carteira 17-tipo 4)"},
    {31, "31-Numero do borderô inválido"},
    {32, "32-Nome da pessoa autorizada inválido"},
    {33, "33-Nosso número já existente"},
    {34, "34-Numero da prestação do contrato inválido"},
    {35, "35-Percentual de desconto inválido"},
    {36, "36-Dias para fichamento de protesto inválido"},
    {37, "37-Data de emissão do título inválida"},
    {38, "38-Data do vencimento anterior à data da emissão do título"},
    {39, "39-Comando de alteração indevido para a carteira"},
    {40, "40-Tipo de moeda inválido"},
    {41, "41-Abatimento não permitido"},
    {42, "42-CEP/UF inválido/não compatíveis (ECT)"},
    {43, "43-Código de unidade variável incompatível com a data de emissão do título"},
    {44, "44-Dados para débito ao sacado inválidos"},
    {45, "45-Carteira/variação encerrada"},
    {46, "46-Convênio encerrado"},
    {47, "47-Título tem valor diverso do informado"},
    {48, "48-Motivo de baixa inválido para a carteira"},
    {49, "49-Abatimento a cancelar não consta do título"},
    {50, "50-Comando incompatível com a carteira"},
    {51, "51-Código do convenente inválido"},
    {52, "52-Abatimento igual ou maior que o valor do título"},
    {53, "53-Título já se encontra na situação pretendida"},
    {54, "54-Título fora do prazo admitido para a conta 1"},
    {55, "55-Novo vencimento fora dos limites da carteira"},
    {56, "56-Título não pertence ao convenente"},
    {57, "57-Variação incompatível com a carteira"},
    {58, "58-Impossível a transferência para a carteira indicada"},
    {59, "59-Título vencido em transferência para a carteira 51"},
    {60, "60-Título com prazo superior a 179 dias em variação única para carteira 51"},
    {61, "61-Título já foi fichado para protesto"},
    {62, "62-Alteração da situação de débito inválida para o código de responsabilidade"},
    {63, "63-DV do nosso número inválido"},
    {64, "64-Título não passível de débito/baixa - situação anormal"},
    {65, "65-Título com ordem de não protestar - não pode ser encaminhado a cartório"},
    {66, "66-Número do documento do sacado (CNPJ/CPF) inválido"},
    {67, "67-Título/carnê rejeitado"},
    {68, "68-Código/Data/Percentual de multa inválido"},
    {69, "69-Valor/Percentual de juros inválido"},
    {70, "70-Título já se encontra isento de juros"},
    {71, "71-Código de juros inválido"},
    {72, "72-Prefixo da agência cobradora inválido"},
    {73, "73–Numero do controle do participante inválido"},
    {74, "74-Cliente não cadastrado no CIOPE (Desconto/Vendor)"},
    {75, "75-Qtde. de dias do prazo limite p/ recebimento de título vencido inválido"},
    {76, "76-Título excluído automaticamente por decurso de prazo CIOPE (Desconto/Vendor)"},
    {77, "77-Título vencido transferido para a conta 1 - Carteira vinculada"},
    {80, "80-Nosso número inválido"},
    {81, "81-Data para concessão do desconto inválida"},
    {82, "82-CEP do sacado inválido"},
    {83, "83-Carteira/variação não localizada no cedente"},
    {84, "84-Título não localizado na existência"},
    {99, "99-Outros motivos"},
};

// Just these two reasons have a text for a changed collection type or a title paid by cheque;
// another code gives an empty description, not the general "Outros Motivos".
const CodigoTexto kMotivoTipoCobranca400[] = {
    {0, "00-Transferência de título de cobrança simples para descontada ou vice-versa"},
    {52, "52-Reembolso de título vendor ou descontado"},
};

// The text of a reason in a group: the bank's text, the placeholder "NN - Motivo NN", or
// empty for a code outside the group.
QString TextoMotivo(SegmentosTexto tabelas, int codigo) {
    // Two different nulls are told apart: no row at all means the code is unknown to the group,
    // while a row with a null text means it is known but has no wording. The first must be tested
    // before the row is read.
    const CodigoTexto* linha = LinhaDoCodigo(tabelas, codigo);
    if (linha == nullptr) {
        return {};
    }
    if (linha->texto == nullptr) {
        // Reason 4 becomes "04 - Motivo 04", which still lets the reader look the code up in the
        // bank's manual.
        const QString c = CodigoDoisDigitos(codigo);
        return c + QStringLiteral(" - Motivo ") + c;
    }
    // The literals contain accented letters and dashes, so they are decoded as UTF-8; a Latin-1
    // conversion would garble them.
    return QString::fromUtf8(linha->texto);
}

// Wraps a single table as a list of one, so both overloads share the same lookup. Pointing at the
// parameter is fine because the result is a QString that no longer refers to the table.
QString TextoMotivo(TabelaTextos tabela, int codigo) {
    return TextoMotivo(SegmentosTexto(&tabela, 1), codigo);
}

// The general wording for kinds that have no group of their own: 5 gives "05 - Outros Motivos".
// Unlike TextoMotivo it does not return an empty text.
QString OutrosMotivos(int codigo) {
    return CodigoDoisDigitos(codigo) + QStringLiteral(" - Outros Motivos");
}

}  // namespace

// Here c240 is the bool parameter; in CodMotivoRejeicaoToDescricao the same name is the layout
// value compared with LayoutRemessa.
const OcorrenciasDoFormato& TFxBancoBrasil::OcorrenciasDoLayout(bool c240) const {
    return Ocorrencias(c240);
}

// The same number means different things by kind and by format, so both are needed to find the
// text. CNAB 240 works in two steps, a first text by kind and then a possible replacement; CNAB
// 400 returns from the first group that fits. An empty result means the group does not know the
// code.
QString TFxBancoBrasil::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    if (FxBoleto().LayoutRemessa == c240) {
        QString texto;
        // An automatic write-off starts with the settlement reasons, then may be overruled by
        // kMotivoBaixa240 below. Code 2 stays "02-Por conta", while 14, absent from the settlement
        // table, ends as "14-Protestado".
        if (UmDe(tipo,
                 {toRetornoBaixaAutomatica, toRetornoLiquidado, toRetornoLiquidadoSemRegistro})) {
            texto = TextoMotivo(kMotivoLiquidacao240, codMotivo);
        } else if (UmDe(tipo, {toRetornoConfirmacaoPedidoExclNegativacao,
                               toRetornoExclusaoNegativacao})) {
            texto = TextoMotivo(kMotivoExclusaoNegativacao, codMotivo);
        } else if (UmDe(tipo, {toRetornoConfirmacaoRecebPedidoNegativacao,
                               toRetornoInclusaoNegativacao})) {
            texto = TextoMotivo(kMotivoInclusaoNegativacao, codMotivo);
        } else if (tipo == toRetornoDebitoTarifas) {
            texto = TextoMotivo(MotivoTarifas240(), codMotivo);
        } else if (tipo == toRetornoRegistroRecusado) {
            // The accepted codes are 1 to 67, 88, 99 and 101 to 109; 68 or 100 gives an empty
            // text.
            texto = (codMotivo >= 1 && codMotivo <= 67) || codMotivo == 88 || codMotivo == 99 ||
                            (codMotivo >= 101 && codMotivo <= 109)
                        ? TextoMotivo(kMotivoRecusa240, codMotivo)
                        : QString();
            // Fills in for accepted codes that have no row: 11 becomes "11 - Motivo 11", while 9
            // already has its text and is left alone.
            if (texto.isEmpty() && codMotivo >= 1 && codMotivo <= 67) {
                const QString c = CodigoDoisDigitos(codMotivo);
                texto = c + QStringLiteral(" - Motivo ") + c;
            }
        } else {
            // Requested write-offs, account debits and confirmed entries also pass here first, so
            // a code that the tables below do not list keeps this general wording.
            texto = OutrosMotivos(codMotivo);
        }
        // The second step. A requested write-off with code 0 changes from "00 - Outros Motivos" to
        // "00-Solicitada pelo cliente", and with code 5 it stays "05 - Outros Motivos".
        if (UmDe(tipo,
                 {toRetornoBaixaAutomatica, toRetornoBaixaSolicitada, toRetornoDebitoEmConta})) {
            const QString segundo = TextoMotivo(kMotivoBaixa240, codMotivo);
            // What decides is the presence of a row, not the text found: a row without wording
            // still replaces the first text, with its placeholder.
            if (LinhaDoCodigo({kMotivoBaixa240}, codMotivo) != nullptr) {
                texto = segundo;
            }
        } else if (tipo == toRetornoRegistroConfirmado) {
            // The same replacement for confirmed entries: the shared reasons take over where they
            // have a row, and the general wording remains for the rest.
            if (LinhaDoCodigo({MotivosConfirmacaoEntrada()}, codMotivo) != nullptr) {
                texto = TextoMotivo(MotivosConfirmacaoEntrada(), codMotivo);
            }
        }
        return texto;
    }
    // From here on the format is CNAB 400. The settlement kinds differ from those of CNAB 240:
    // payment at a registry office, on account, of the remaining balance and by a cheque pending
    // clearance are included, and the automatic write-off is not.
    if (UmDe(tipo, {toRetornoChequePendenteCompensacao, toRetornoLiquidado,
                    toRetornoLiquidadoEmCartorio, toRetornoLiquidadoPorConta,
                    toRetornoLiquidadoSaldoRestante, toRetornoLiquidadoSemRegistro})) {
        return TextoMotivo(MotivosLiquidacao400(), codMotivo);
    }
    // Refusals arrive under another kind than in CNAB 240, where toRetornoRegistroRecusado selects
    // the refusal table. In this format toRetornoRegistroRecusado gets the general wording at the
    // end.
    if (tipo == toRetornoComandoRecusado) {
        return TextoMotivo(kMotivoRecusa400, codMotivo);
    }
    if (UmDe(tipo, {toRetornoConfirmacaoPedidoExclNegativacao, toRetornoExclusaoNegativacao})) {
        return TextoMotivo(kMotivoExclusaoNegativacao, codMotivo);
    }
    if (UmDe(tipo, {toRetornoConfirmacaoRecebPedidoNegativacao, toRetornoInclusaoNegativacao})) {
        return TextoMotivo(kMotivoInclusaoNegativacao, codMotivo);
    }
    if (UmDe(tipo, {toRetornoTipoCobrancaAlterado, toRetornoTituloPagoEmCheque})) {
        return TextoMotivo(kMotivoTipoCobranca400, codMotivo);
    }
    // Reached by kinds with no group above, write-offs included: kMotivoBaixa240 is not consulted
    // in this format.
    return OutrosMotivos(codMotivo);
}

// A code missing from the movement table is taken as a registration, so the caller gets a usable
// kind and no sign that the code was unknown. LayoutRemessa is not consulted: the table is the
// CNAB 400 one.
TFxTipoOcorrencia TFxBancoBrasil::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({MovimentosRemessa400BancoDoBrasil()}, codOcorrencia)
        .value_or(toRemessaRegistrar);
}

}  // namespace banking
