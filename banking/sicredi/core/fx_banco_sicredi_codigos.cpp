// Code tables of the Sicredi layout. Several differ between CNAB 400 and CNAB 240; the format
// is the component's layout at the time of the call. Reason texts not given by the bank's
// tables here are written "NN-Motivo NN" (CNAB 400) or "NN - Motivo NN" (CNAB 240).
#include <initializer_list>
#include <utility>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/sicredi/core/fx_banco_sicredi.h"

namespace banking {

namespace {

using CodTipo = CodigoTipo<TFxTipoOcorrencia>;
using CodTexto = CodigoTexto;
using Tipos = std::span<const CodTipo>;
using Textos = std::span<const CodTexto>;

// A row with a null text and a missing row are different things: the first yields "A1-Motivo A1"
// or its CNAB 240 form, the second falls through to the phrase for other reasons. Deleting a null
// row therefore changes what the user reads.
struct LetraTexto {
    const char* codigo;
    const char* texto;  // nullptr: the code has no published text here
};

// Codes whose meaning belongs to CNAB 240. Code 7 is a discount instruction here but a payment
// intention in CNAB 400, where 240 uses 91 for it; 24 and 27 also change meaning. None of these
// codes appears in kRetornoComum, so the two tables cannot contradict each other.
const CodTipo kRetorno240[] = {
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {24, toRetornoRetiradoDeCartorio},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {27, toRetornoAlteracaoUsoCedente},
    {36, toRetornoBaixaRejeitada},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
    {91, toRetornoIntensaoPagamento},
};

// Counterpart of kRetorno240 for CNAB 400. Code 10 is also in kRetornoComum with the same kind, so
// the answer is the same whichever table supplies it; a new overlap would have to keep that
// agreement.
const CodTipo kRetorno400[] = {
    {7, toRetornoIntensaoPagamento},    {10, toRetornoBaixadoInstAgencia},
    {15, toRetornoLiquidadoEmCartorio}, {24, toRetornoEntradaRejeitaCEPIrregular},
    {27, toRetornoBaixaRejeitada},      {29, toRetornoRejeicaoSacado},
    {32, toRetornoInstrucaoRejeitada},  {33, toRetornoAlteracaoDadosNovaEntrada},
    {34, toRetornoRetiradoDeCartorio},  {35, toRetornoAceiteSacado},
};

// Codes read alike in both formats. A code that comes to differ between them has to move out of
// here into both format tables.
const CodTipo kRetornoComum[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {9, toRetornoBaixadoViaArquivo},
    {10, toRetornoBaixadoInstAgencia},
    {12, toRetornoRecebimentoInstrucaoConcederAbatimento},
    {13, toRetornoRecebimentoInstrucaoCancelarAbatimento},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, toRetornoEntradaEmCartorio},
    {28, toRetornoDebitoTarifas},
    {30, toRetornoAlteracaoDadosRejeitados},
    {78, toRetornoConfRecPedidoNegativacao},
    {79, toRetornoConfRecPedidoExclusaoNegativacao},
    {80, toRetornoConfEntradaNegativacao},
    {81, toRetornoEntradaNegativacaoRejeitada},
    {82, toRetornoConfExclusaoNegativacao},
    {83, toRetornoExclusaoNegativacaoRejeitada},
    {84, toRetornoExcusaoNegativacaoOutrosMotivos},
    {85, toRetornoOcorrenciaInfOutrosMotivos},
};

// Kind to code: the tables above read backwards, plus the kinds that share a code.
const CodTipo kCodigo240[] = {
    {27, toRetornoAlteracaoUsoCedente},
    {25, toRetornoBaixaPorProtesto},
    {36, toRetornoBaixaRejeitada},
    {26, toRetornoInstrucaoRejeitada},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {24, toRetornoRetiradoDeCartorio},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {91, toRetornoIntensaoPagamento},
};

// Holds the same ten pairs as kRetorno400, so a change in one has to be repeated in the other for
// a code to survive the trip to a kind and back.
const CodTipo kCodigo400[] = {
    {33, toRetornoAlteracaoDadosNovaEntrada},
    {10, toRetornoBaixadoInstAgencia},
    {27, toRetornoBaixaRejeitada},
    {24, toRetornoEntradaRejeitaCEPIrregular},
    {32, toRetornoInstrucaoRejeitada},
    {15, toRetornoLiquidadoEmCartorio},
    {34, toRetornoRetiradoDeCartorio},
    {29, toRetornoRejeicaoSacado},
    {35, toRetornoAceiteSacado},
    {7, toRetornoIntensaoPagamento},
};

// Code 9 serves two kinds. Going out, toRetornoBaixado and toRetornoBaixadoViaArquivo both give 9;
// coming in, 9 is read as toRetornoBaixadoViaArquivo. toRetornoRegistroConfirmado has no row:
// TipoOcorrenciaToCod reaches its "02" through the fallback, and TipoOcorrenciaToDescricao finds
// the 2 in kRetornoComum.
const CodTipo kCodigoComum[] = {
    {30, toRetornoAlteracaoDadosRejeitados},
    {9, toRetornoBaixado},
    {9, toRetornoBaixadoViaArquivo},
    {28, toRetornoDebitoTarifas},
    {23, toRetornoEntradaEmCartorio},
    {6, toRetornoLiquidado},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento},
    {13, toRetornoRecebimentoInstrucaoCancelarAbatimento},
    {12, toRetornoRecebimentoInstrucaoConcederAbatimento},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {3, toRetornoRegistroRecusado},
    {78, toRetornoConfRecPedidoNegativacao},
    {79, toRetornoConfRecPedidoExclusaoNegativacao},
    {80, toRetornoConfEntradaNegativacao},
    {81, toRetornoEntradaNegativacaoRejeitada},
    {82, toRetornoConfExclusaoNegativacao},
    {83, toRetornoExclusaoNegativacaoRejeitada},
    {84, toRetornoExcusaoNegativacaoOutrosMotivos},
    {85, toRetornoOcorrenciaInfOutrosMotivos},
};

// Keyed by code, not by kind, so it must be paired with a code found under the same format: 24 is
// a withdrawal from the notary's office here and a postal code rejection in kDescricao400. It has
// a row for each code of kRetorno240.
const CodTexto kDescricao240[] = {
    {7, "Confirmação do Recebimento da Instrução de desconto"},
    {8, "Confirmação do Recebimento do Cancelamento do desconto"},
    {24, "Retirada de Cartório e Manutenção em Carteira"},
    {25, "Protestado e Baixado"},
    {26, "Instrução Rejeitada"},
    {27, "Confirmação do Pedido de Alteração de Outros Dados"},
    {36, "Baixa Rejeitada"},
    {51, "Título Dda Reconhecido Pelo Pagador"},
    {52, "Título Dda não Reconhecido Pelo Pagador"},
    {91, "Intenção de pagamento"},
};

// The text for code 10 exists here and in no other description table, so in CNAB 240 that code has
// no description.
const CodTexto kDescricao400[] = {
    {7, "Intenção de pagamento"},
    {10, "Baixado Conforme Instruções da Cooperativa de Crédito"},
    {15, "Liquidação em Cartório"},
    {24, "Entrada Rejeitada Por Cep Irregular"},
    {27, "Baixa Rejeitada"},
    {29, "Rejeição do Pagador"},
    {32, "Instrução Rejeitada"},
    {33, "Confirmação de Pedido de Alteração de Outros Dados"},
    {34, "Retirado de Cartório e Manutenção em Carteira"},
    {35, "Aceite do Pagador"},
};

// Searched together with the table of the active format. The phrases carry no code, since
// TipoOcorrenciaToDescricao puts the two digits and a hyphen in front.
const CodTexto kDescricaoComum[] = {
    {2, "Entrada Confirmada"},
    {3, "Entrada Rejeitada"},
    {6, "Liquidação"},
    {9, "Baixa"},
    {12, "Confirmação do Recebimento Instrução de Abatimento"},
    {13, "Confirmação do Recebimento Instrução de Cancelamento Abatimento"},
    {14, "Confirmação do Recebimento Instrução Alteração de Vencimento"},
    {17, "Liquidação após Baixa ou Liquidação Título não Registrado"},
    {19, "Confirmação do Recebimento Instrução de Protesto"},
    {20, "Confirmação do Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, "Entrada de Título em Cartório"},
    {28, "Débito de Tarifas Custas"},
    {30, "Alteração Rejeitada"},
    {78, "Confirmação de Recebimento de Pedido de Negativação"},
    {79, "Confirmação de Recebimento de Pedido Exclusão de Negativação"},
    {80, "Confirmação de Entrada de Negativação"},
    {81, "Entrada de Negativação Rejeitada"},
    {82, "Confirmação de Exclusão de Negativação"},
    {83, "Exclusão de Negativação Rejeitada"},
    {84, "Exclusão de Negativação por Outros Motivos"},
    {85, "Ocorrência Informacional por Outros Motivos"},
};

// The text of a code in one table; null when the table lacks it.
const char* TextoDe(Textos tabela, int codigo) {
    // The lookup takes a list of tables, so the single one is wrapped in braces. The pointer
    // returned refers to a string literal and needs no release.
    const CodTexto* linha = LinhaDoCodigo({tabela}, codigo);
    return linha != nullptr ? linha->texto : nullptr;
}

// Plain linear search; the lists in this code hold a handful of kinds, and an empty list gives
// false.
bool Em(TFxTipoOcorrencia tipo, std::initializer_list<TFxTipoOcorrencia> tipos) {
    for (TFxTipoOcorrencia t : tipos) {
        if (t == tipo) {
            return true;
        }
    }
    return false;
}

// The second argument is the answer for a code that is not a number, such as "A4". Callers that
// must tell such a code from a real 0 pass -1.
int NumeroCodigo(const QString& codigo, int padrao) {
    return CodigoNumerico(codigo, padrao);
}

// Brings a numeric code back to its two-digit form, so 7 read from "07" is shown as "07" again.
QString DoisDigitos(int n) {
    return CodigoDoisDigitos(n);
}

// ---- CNAB 240 reasons: "NN - phrase" ----

// Reasons of entries, instructions and rejected changes (FEBRABAN's table of the segment T
// reasons, as the bank's CNAB 240 manual gives it).
const CodTexto kMotivos240Entrada[] = {
    {1, "Código do banco inválido"},
    {2, "Código do registro detalhe inválido"},
    {3, "Código do segmento inválido"},
    {4, "Código de movimento não permitido para carteira"},
    {5, "Código de movimento inválido"},
    {6, "Tipo/número de inscrição do beneficiário inválidos"},
    {7, "Agência/conta/DV inválido"},
    {8, "Nosso número inválido"},
    {9, "Nosso número duplicado"},
    {10, "Carteira inválida"},
    {11, "Forma de cadastramento do título inválido"},
    {12, "Tipo de documento inválido"},
    {13, "Identificação da emissão do boleto inválida"},
    {14, "Identificação da distribuição do boleto inválida"},
    {15, "Características da cobrança incompatíveis"},
    {16, "Data de vencimento inválida"},
    {17, "Data de vencimento anterior a data de emissão"},
    {18, "Vencimento fora do prazo de operação"},
    {19, "Título a cargo de bancos correspondentes com vencimento inferior a XX dias"},
    {20, "Valor do título inválido"},
    {21, "Espécie do título inválida"},
    {22, "Espécie do título não permitida para a carteira"},
    {23, "Aceite inválido"},
    {24, "Data da emissão inválida"},
    {25, "Data da emissão posterior a data de entrada"},
    {26, "Código de juros de mora inválido"},
    {27, "Valor/taxa de juros de mora inválido"},
    {28, "Código do desconto inválido"},
    {29, "Valor do desconto maior ou igual ao valor do título"},
    {30, "Desconto a conceder não confere"},
    {31, "Concessão de desconto - já existe desconto anterior"},
    {32, "Valor do IOF inválido"},
    {33, "Valor do abatimento inválido"},
    {34, "Valor do abatimento maior ou igual ao valor do título"},
    {35, "Valor a conceder não confere"},
    {36, "Concessão de abatimento - já existe abatimento anterior"},
    {37, "Código para protesto inválido"},
    {38, "Prazo para protesto inválido"},
    {39, "Pedido de protesto não permitido para o título"},
    {40, "Título com ordem de protesto emitida"},
    {41, "Pedido de cancelamento/sustação para títulos sem instrução de protesto"},
    {42, "Código para baixa/devolução inválido"},
    {43, "Prazo para baixa/devolução inválido"},
    {44, "Código da moeda inválido"},
    {45, "Nome do pagador não informado"},
    {46, "Tipo/número de inscrição do pagador inválidos"},
    {47, "Endereço do pagador não informado"},
    {48, "CEP inválido"},
    {49, "CEP sem praça de cobrança (não localizado)"},
    {50, "CEP referente a um banco correspondente"},
    {51, "CEP incompatível com a unidade da federação"},
    {52, "Unidade da federação inválida"},
    {53, "Tipo/número de inscrição do sacador/avalista inválidos"},
    {54, "Sacador/avalista não informado"},
    {55, "Nosso número no banco correspondente não informado"},
    {56, "Código do banco correspondente não informado"},
    {57, "Código da multa inválido"},
    {58, "Data da multa inválida"},
    {59, "Valor/percentual da multa inválido"},
    {60, "Movimento para título não cadastrado"},
    {61, "Alteração da agência cobradora/DV inválida"},
    {62, "Tipo de impressão inválido"},
    {63, "Entrada para título já cadastrado"},
    {64, "Número da linha inválido"},
    {79, "Data de juros de mora inválida"},
    {80, "Data do desconto inválida"},
    {99, "Rejeição da alteração do número do título dado pelo cedente"},
};

// Consulted for codes that are not numbers. Unlike the numeric tables of CNAB 240, these texts
// already contain the code and are returned as they stand, including the double space in the P
// entries.
const LetraTexto kLetras240Entrada[] = {
    {"A1", nullptr},
    {"A2", nullptr},
    {"A3", nullptr},
    {"A4", "A4 - Sacado DDA"},
    {"A5", "A5 - Registro Rejeitado – Título já Liquidado"},
    {"A6", nullptr},
    {"A7", nullptr},
    {"A8", nullptr},
    {"P1", "P1 -  Confirmado COM QrCode"},
    {"P2", "P2 -  Confirmado SEM QrCode"},
    {"P3", nullptr},
    {"P6", "P6 -  txid em duplicidade/invalido"},
};

// Reasons of settlements, also tried for write-offs. Its codes do not overlap with those of
// kMotivos240Baixa, which lets Motivo240 consult both tables for a write-off without one hiding
// the other.
const CodTexto kMotivos240Liquidacao[] = {
    {1, "Por saldo"},
    {2, "Por conta"},
    {3, "Liquidação no guichê de caixa em dinheiro"},
    {4, "Compensação eletrônica"},
    {5, "Compensação convencional"},
    {6, "Por meio eletrônico"},
    {7, "Após feriado local"},
    {8, "Em cartório"},
    {30, "Liquidação no guichê de caixa em cheque"},
    {31, "Liquidação em banco correspondente"},
    {61, "Liquidação PIX "},
};

// Used for write-offs alone. The same code in a settlement has no phrase: 9 gives "09 - Comandada
// banco" for a write-off and "09 - Outros motivos" for a settlement.
const CodTexto kMotivos240Baixa[] = {
    {9, "Comandada banco"},
    {10, "Comandada cliente arquivo"},
    {11, "Comandada cliente on-line"},
    {12, "Decurso prazo - cliente"},
    {13, "Decurso prazo - banco"},
    {14, "Protestado"},
    {15, "Título excluído"},
};

// The numbering has gaps at 7 and at 14 to 16, and those codes get the phrase for other reasons.
// The letter codes S4 and S5 are handled in Motivo240 itself.
const CodTexto kMotivos240Tarifas[] = {
    {1, "Tarifa de extrato de posição"},
    {2, "Tarifa de manutenção de título vencido"},
    {3, "Tarifa de sustação"},
    {4, "Tarifa de protesto"},
    {5, "Tarifa de outras instruções"},
    {6, "Tarifa de outras ocorrências"},
    {8, "Custas de protesto"},
    {9, "Custas de sustação de protesto"},
    {10, "Custas de cartório distribuidor"},
    {11, "Custas de edital"},
    {12, "Tarifa sobre devolução de título vencido"},
    {13, "Tarifa sobre registro cobrada na baixa/liquidação"},
    {17, "Tarifa sobre prorrogação de vencimento"},
    {18, "Tarifa sobre alteração de abatimento/desconto"},
    {19, "Tarifa sobre arquivo mensal (em ser)"},
    {20, "Tarifa sobre emissão de bloqueto pré-emitido pelo banco"},
};

// Joins code and phrase in the CNAB 240 form, with blanks around the hyphen: 1 and "Por saldo"
// give "01 - Por saldo". The tables hold UTF-8 bytes, so the phrase has to go through fromUtf8 for
// its accents to survive.
QString Texto240(int codigo, const char* frase) {
    return DoisDigitos(codigo) + QStringLiteral(" - ") + QString::fromUtf8(frase);
}

// Works on the code as received, so letters are kept. A short code is padded on the left, "5" to
// "05" and an empty one to "00", and a longer one is not cut.
QString OutrosMotivos240(const QString& codigo) {
    return codigo.rightJustified(2, QChar('0')) + QStringLiteral(" - Outros motivos");
}

// The same reason code means different things for different kinds, so the kind first picks a
// family: entries and rejections, settlements and write-offs, or tariffs. Within it the code is
// looked up, and whatever is not found ends in OutrosMotivos240, so the result is never empty.
QString Motivo240(TFxTipoOcorrencia tipo, const QString& codigo) {
    if (Em(tipo, {toRetornoAlteracaoDadosRejeitados, toRetornoInstrucaoRejeitada,
                  toRetornoRegistroConfirmado, toRetornoRegistroRecusado})) {
        // Here -1 marks a code that is not a number and sends it on to the letter table. A code of
        // 0 is numeric, finds no phrase and gets the text for other reasons.
        const int n = NumeroCodigo(codigo, -1);
        if (n >= 0) {
            if (const char* t = TextoDe(kMotivos240Entrada, n)) {
                return Texto240(n, t);
            }
            // The phrase table covers 1 to 64, 79, 80 and 99. Of the remaining codes, 65-78 and
            // 81-83 are treated as unknown, and 84 to 98 are named by number. So 70 gives "70 -
            // Outros motivos" while 90 gives "90 - Motivo 90".
            const bool semTexto = (n >= 65 && n <= 78) || (n >= 81 && n <= 83);
            if (n >= 1 && n <= 99 && !semTexto) {
                return DoisDigitos(n) + QStringLiteral(" - Motivo ") + DoisDigitos(n);
            }
            return OutrosMotivos240(codigo);
        }
        for (const LetraTexto& l : kLetras240Entrada) {
            if (codigo == QLatin1String(l.codigo)) {
                // A listed code without a phrase repeats itself, and the P family keeps the double
                // space its written texts have: "A1 - Motivo A1", but "P3 -  Motivo P3".
                if (l.texto != nullptr) {
                    return QString::fromUtf8(l.texto);
                }
                return codigo +
                       (codigo.startsWith(QChar('P')) ? QStringLiteral(" -  Motivo ")
                                                      : QStringLiteral(" - Motivo ")) +
                       codigo;
            }
        }
        // A letter code the tables lack still gets a text.
        return OutrosMotivos240(codigo);
    }
    if (Em(tipo, {toRetornoBaixado, toRetornoBaixadoViaArquivo, toRetornoLiquidado,
                  toRetornoLiquidadoAposBaixaOuNaoRegistro})) {
        // Falling back to 0 is enough here, since neither table used below has a row 0: a letter
        // code misses both and keeps its own letters in the text for other reasons.
        const int n = NumeroCodigo(codigo, 0);
        QString texto;
        if (const char* t = TextoDe(kMotivos240Liquidacao, n)) {
            texto = Texto240(n, t);
        } else {
            texto = OutrosMotivos240(codigo);
        }
        // A write-off tries a second table, whose phrase replaces the text chosen above. When that
        // table lacks the code the first text stays, so 4 in a write-off still reads "04 -
        // Compensação eletrônica".
        if (Em(tipo, {toRetornoBaixado, toRetornoBaixadoViaArquivo})) {
            if (const char* t = TextoDe(kMotivos240Baixa, n)) {
                texto = Texto240(n, t);
            }
        }
        return texto;
    }
    if (tipo == toRetornoDebitoTarifas) {
        // A letter code becomes -1, which matches no row, and so reaches the two comparisons
        // below.
        const int n = NumeroCodigo(codigo, -1);
        if (const char* t = TextoDe(kMotivos240Tarifas, n)) {
            return Texto240(n, t);
        }
        if (codigo == QLatin1String("S4")) {
            return QStringLiteral("S4 - Tarifa de Inclusão Negativação");
        }
        if (codigo == QLatin1String("S5")) {
            return QStringLiteral("S5 - Tarifa de Exclusão Negativação");
        }
        return OutrosMotivos240(codigo);
    }
    return OutrosMotivos240(codigo);
}

// ---- CNAB 400 reasons: "NN-phrase" ----

struct Grupo400 {
    // The kinds this group answers for. Motivo400 stops at the first group that contains the kind,
    // so a kind repeated in a later group would never get there. These lists only refer to their
    // elements: they live as long as kGrupos400 because it is initialised in place, whereas
    // copying a group does not copy what it points to.
    std::initializer_list<TFxTipoOcorrencia> tipos;
    std::initializer_list<LetraTexto> letras;  // compared as text, in this order
    std::initializer_list<CodTexto> numeros;   // compared as integers (texto may be null)
    const char* outros;                        // the fallback's phrase
};

// The fallback phrases bring their own separator with blanks, so a CNAB 400 text reads "05 -
// Outros Motivos" although the listed ones have the form "05-Motivo 05".
const char* const kOutros = " - Outros Motivos";
const char* const kNaoIdentificados = " - Motivos não identificados";

// Each kind appears in a single group. Texts here are complete, code included, unlike the CNAB 240
// numeric tables: a phrase added without its code would be shown without it. A null text stands
// for a known code that is displayed by its number or letters.
const Grupo400 kGrupos400[] = {
    {{toRetornoAbatimentoCancelado},
     {},
     {{0, "00-Ocorrência aceita, abatimento cancelado"}},
     kOutros},
    {{toRetornoAbatimentoConcedido}, {}, {{0, nullptr}}, kOutros},
    {{toRetornoAlteracaoDadosNovaEntrada}, {{"H4", "H4-Alteração de Carteira"}}, {}, kOutros},
    {{toRetornoAlteracaoDadosRejeitados},
     {{"C5", "C5-Título rejeitado pela centralizadora"},
      {"C6", "C6-Título já liquidado"},
      {"C7", nullptr}},
     {{1, nullptr},
      {5, nullptr},
      {8, nullptr},
      {15, nullptr},
      {28, nullptr},
      {29, nullptr},
      {33, nullptr},
      {34, nullptr},
      {38, nullptr},
      {39, nullptr},
      {40, nullptr},
      {60, nullptr}},
     kOutros},
    {{toRetornoBaixadoInstAgencia}, {}, {{0, nullptr}, {14, "14-Titulo protestado"}}, kOutros},
    {{toRetornoBaixadoViaArquivo}, {}, {{0, nullptr}}, kOutros},
    {{toRetornoBaixaRejeitada},
     {{"A1", "A1-Praça do sacado não cadastrada"},
      {"C6", "C6-Título já liquidado"},
      {"C5", "C5-Título rejeitado pela centralizadora"},
      {"C7", nullptr}},
     {{0, nullptr},
      {7, nullptr},
      {8, nullptr},
      {10, nullptr},
      {15, nullptr},
      {40, nullptr},
      {60, nullptr}},
     kOutros},
    {{toRetornoDebitoTarifas},
     {{"A9", nullptr},
      {"B1", nullptr},
      {"B2", nullptr},
      {"B3", nullptr},
      {"E1", nullptr},
      {"F5", "F5-Tarifa de entrada na rede SICREDI"},
      {"S4", nullptr},
      {"S5", nullptr}},
     {{3, nullptr}, {4, nullptr}, {8, nullptr}},
     kOutros},
    {{toRetornoEntradaEmCartorio},
     {{"G2", "G2-Título aceito: sem a assinatura do sacado"},
      {"G3", nullptr},
      {"G4", nullptr},
      {"G6", nullptr},
      {"G7", nullptr}},
     {},
     kOutros},
    {{toRetornoEntradaRejeitaCEPIrregular}, {}, {{48, "48-CEP irregular"}}, kOutros},
    {{toRetornoInstrucaoRejeitada},
     {{"A1", "A1-Praça do sacado não cadastrada"},
      {"A2", nullptr},
      {"A4", nullptr},
      {"A5", nullptr},
      {"A6", nullptr},
      {"B4", nullptr},
      {"B5", nullptr},
      {"B6", nullptr},
      {"B7", nullptr},
      {"B8", nullptr},
      {"B9", nullptr},
      {"C4", nullptr},
      {"C5", "C5-Título rejeitado pela centralizadora"},
      {"C6", "C6-Título já liquidado"},
      {"C7", nullptr},
      {"D2", nullptr},
      {"F3", nullptr},
      {"F7", nullptr},
      {"F8", nullptr},
      {"F9", nullptr},
      {"G1", nullptr},
      {"G5", nullptr},
      {"G8", nullptr},
      {"G9", nullptr},
      {"H1", nullptr},
      {"L3", nullptr},
      {"L4", nullptr},
      {"J8", nullptr},
      {"I9", nullptr},
      {"K9", nullptr},
      {"A3", nullptr},
      {"C8", nullptr},
      {"C9", nullptr},
      {"J3", nullptr},
      {"D1", nullptr},
      {"K1", nullptr},
      {"G4", nullptr},
      {"L6", "L6-Tipo de comando de instrução inválida para beneficiário pessoa física."}},
     {{1, nullptr},  {2, nullptr},  {3, nullptr},  {4, nullptr},  {5, nullptr},  {7, nullptr},
      {8, nullptr},  {10, nullptr}, {15, nullptr}, {16, nullptr}, {17, nullptr}, {21, nullptr},
      {22, nullptr}, {24, nullptr}, {29, nullptr}, {31, nullptr}, {33, nullptr}, {34, nullptr},
      {36, nullptr}, {38, nullptr}, {39, nullptr}, {40, nullptr}, {41, nullptr}, {45, nullptr},
      {46, nullptr}, {47, nullptr}, {60, nullptr}},
     kNaoIdentificados},
    {{toRetornoLiquidado},
     {{"A8", "A8-Recebimento da liquidação fora da rede Sicredi - via compensação eletrônica"},
      {"C7", nullptr},
      {"H5", nullptr},
      {"H6", nullptr},
      {"H8", nullptr},
      {"X1", nullptr},
      {"X2", nullptr},
      {"X3", nullptr},
      {"X4", nullptr},
      {"X5", nullptr},
      {"X0", "X0-Pago com cheque"},
      {"X6", nullptr},
      {"X7", nullptr},
      {"X8", nullptr},
      {"X9", nullptr},
      {"XA", nullptr},
      {"XB", "XB-Pago com cheque - bloqueado 144 horas"},
      {"C6", "C6-Título já Liquidado"}},
     {{0, "00-Ocorrência aceita, liquidação normal"}},
     kOutros},
    {{toRetornoLiquidadoAposBaixaOuNaoRegistro},
     {{"A8", "A8-Recebimento da liquidação fora da rede Sicredi - via compensação eletrônica"},
      {"C6", "C6-Título já liquidado"},
      {"H5", nullptr},
      {"H6", nullptr},
      {"H8", nullptr},
      {"C7", nullptr}},
     {{0, "00-Ocorrência aceita, liquidação após baixa"}},
     kOutros},
    {{toRetornoLiquidadoEmCartorio}, {}, {{0, nullptr}}, kOutros},
    {{toRetornoOcorrenciasDoSacado},
     {{"M2", "M2-Não reconhecimento da dívida pelo sacado"}},
     {},
     kOutros},
    {{toRetornoRecebimentoInstrucaoProtestar},
     {{"A", "A-Aceito"}, {"D", "D-Desprezado"}},
     {},
     kOutros},
    {{toRetornoRecebimentoInstrucaoSustarProtesto}, {}, {{0, nullptr}}, kOutros},
    {{toRetornoRegistroConfirmado}, {}, {{0, nullptr}}, kOutros},
    {{toRetornoRegistroRecusado},
     {{"A1", "A1-Praça do sacado não cadastrada"},
      {"A2", nullptr},
      {"A3", nullptr},
      {"A4", nullptr},
      {"B4", nullptr},
      {"B5", nullptr},
      {"B6", nullptr},
      {"B7", nullptr},
      {"B8", nullptr},
      {"B9", nullptr},
      {"C5", "C5-Título rejeitado pela centralizadora"},
      {"C6", "C6-Título já liquidado"},
      {"D5", nullptr},
      {"D7", nullptr},
      {"F6", nullptr},
      {"H7", nullptr},
      {"H9", nullptr},
      {"I1", nullptr},
      {"I2", nullptr},
      {"I3", nullptr},
      {"I4", nullptr},
      {"I5", nullptr},
      {"I6", nullptr},
      {"I7", nullptr},
      {"I8", nullptr},
      {"I9", nullptr},
      {"J1", nullptr},
      {"J2", nullptr},
      {"J3", nullptr},
      {"J4", nullptr},
      {"J5", nullptr},
      {"J6", nullptr},
      {"J7", nullptr},
      {"J8", nullptr},
      {"J9", nullptr},
      {"K1", nullptr},
      {"K2", nullptr},
      {"K3", nullptr},
      {"K4", nullptr},
      {"K5", nullptr},
      {"K6", nullptr},
      {"K7", nullptr},
      {"K8", nullptr},
      {"K9", nullptr},
      {"L1", nullptr},
      {"L2", nullptr},
      {"L3", nullptr},
      {"L4", nullptr},
      {"C1", nullptr},
      {"C2", nullptr},
      {"C3", nullptr},
      {"C4", nullptr},
      {"C7", nullptr},
      {"C8", nullptr},
      {"C9", nullptr},
      {"A6", nullptr},
      {"L7", nullptr},
      {"D9", "D9-Registro mensagem para título não cadastrado"}},
     {{2, nullptr},  {3, nullptr},  {4, nullptr},  {5, nullptr},  {8, nullptr},  {9, nullptr},
      {10, nullptr}, {16, nullptr}, {18, nullptr}, {20, nullptr}, {21, nullptr}, {22, nullptr},
      {24, nullptr}, {38, nullptr}, {44, nullptr}, {45, nullptr}, {46, nullptr}, {47, nullptr},
      {48, nullptr}, {49, nullptr}, {50, nullptr}, {63, nullptr}},
     kOutros},
    {{toRetornoVencimentoAlterado},
     {},
     {{0, "00-Ocorrência aceita, vencimento alterado"}},
     kOutros},
    {{toRetornoEntradaNegativacaoRejeitada, toRetornoExclusaoNegativacaoRejeitada},
     {{"S1", "S1 – Rejeitado pela empresa de negativação parceira."}},
     {},
     kNaoIdentificados},
    {{toRetornoExcusaoNegativacaoOutrosMotivos},
     {{"N1", "N1-Decurso de Prazo"},
      {"N2", nullptr},
      {"N3", nullptr},
      {"N4", nullptr},
      {"N5", nullptr}},
     {},
     kOutros},
    {{toRetornoOcorrenciaInfOutrosMotivos}, {{"N4", nullptr}, {"N5", nullptr}}, {}, kOutros},
    {{toRetornoIntensaoPagamento}, {{"H5", nullptr}}, {}, kOutros},
};

// Finds the group of the kind, then tries the letter codes, then the numbers, and ends with the
// group's fallback phrase. A kind with no group, such as toRetornoBaixado, gets the unidentified
// phrase whatever the code.
QString Motivo400(TFxTipoOcorrencia tipo, const QString& codigo) {
    // Meant for the fallback texts alone. The comparison with the letter codes uses the code as
    // received, because padding would turn "A" into "0A" and miss the one-letter rows of the
    // protest instruction.
    const QString preenchido = codigo.rightJustified(2, QChar('0'));
    for (const Grupo400& g : kGrupos400) {
        if (!Em(tipo, g.tipos)) {
            continue;
        }
        for (const LetraTexto& l : g.letras) {
            if (codigo == QLatin1String(l.codigo)) {
                return l.texto != nullptr ? QString::fromUtf8(l.texto)
                                          : codigo + QStringLiteral("-Motivo ") + codigo;
            }
        }
        // The -1 matters because many groups have a row for 0. In a settlement the unlisted code
        // "Z9" gives "Z9 - Outros Motivos"; with 0 as the fallback it would be reported as a
        // normal settlement.
        const int n = NumeroCodigo(codigo, -1);
        if (n >= 0) {
            for (const CodTexto& c : g.numeros) {
                if (c.codigo == n) {
                    // Numbers are compared by value, so "0" and "00" find the same row, and a row
                    // without a phrase is written from the number: 8 gives "08-Motivo 08".
                    return c.texto != nullptr
                               ? QString::fromUtf8(c.texto)
                               : DoisDigitos(n) + QStringLiteral("-Motivo ") + DoisDigitos(n);
                }
            }
        }
        // Returning inside the loop makes the first matching group final. The phrase differs by
        // group: rejected instructions and rejected negativations say the reason was not
        // identified, the others say other reasons.
        return preenchido + QString::fromUtf8(g.outros);
    }
    return preenchido + QString::fromUtf8(kNaoIdentificados);
}

}  // namespace

// Turns the code of a return file into a kind. The format comes from LayoutRemessa and not from
// the file, so the layout must be set before a return is read: under c240 code 7 is a discount
// instruction, otherwise a payment intention. An unknown code, or the 0 that LerRetorno240 uses
// for an unreadable one, becomes toRetornoOutrasOcorrencias.
TFxTipoOcorrencia TFxBancoSicredi::CodOcorrenciaToTipo(int codOcorrencia) {
    const Tipos formato =
        FxBoleto().LayoutRemessa == c240 ? Tipos(kRetorno240) : Tipos(kRetorno400);
    return TipoDoCodigo<TFxTipoOcorrencia>({formato, kRetornoComum}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

// Gives an empty result for a kind with no code in the outgoing tables, leaving the fallback to
// the caller: TipoOcorrenciaToCod turns it into "02", while TipoOcorrenciaToDescricao searches
// further.
std::optional<int> TFxBancoSicredi::CodigoDoTipo(TFxTipoOcorrencia tipo) const {
    const Tipos formato = FxBoleto().LayoutRemessa == c240 ? Tipos(kCodigo240) : Tipos(kCodigo400);
    // The qualification is needed because inside the class the plain name finds this member and
    // hides the free template.
    return banking::CodigoDoTipo<TFxTipoOcorrencia>({formato, kCodigoComum}, tipo);
}

QString TFxBancoSicredi::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    const std::optional<int> codigo = CodigoDoTipo(tipo);
    // "02" is both the right code for toRetornoRegistroConfirmado, which the outgoing tables omit,
    // and the answer for kinds that have none. The result alone therefore cannot tell the two
    // apart.
    return codigo ? DoisDigitos(*codigo) : QStringLiteral("02");
}

QString TFxBancoSicredi::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // The code of the kind in the tables of either direction. A kind without a code of its own
    // has no text: the code "02" it is given must not lend it the text of an entry confirmed.
    std::optional<int> codigo = CodigoDoTipo(tipo);
    // Second attempt, reading the incoming tables backwards. For toRetornoRegistroConfirmado the
    // outgoing tables have nothing, kRetornoComum supplies 2, and the result is "02-Entrada
    // Confirmada".
    if (!codigo) {
        const bool c240Ativo = FxBoleto().LayoutRemessa == c240;
        codigo = banking::CodigoDoTipo<TFxTipoOcorrencia>(
            {c240Ativo ? Tipos(kRetorno240) : Tipos(kRetorno400), kRetornoComum}, tipo);
    }
    if (!codigo) {
        return {};
    }
    const Textos formato =
        FxBoleto().LayoutRemessa == c240 ? Textos(kDescricao240) : Textos(kDescricao400);
    const QString texto = TextoDoCodigo({formato, kDescricaoComum}, *codigo);
    // A code may exist without a phrase, and then nothing is returned instead of a bare "10-".
    // That happens to toRetornoBaixadoInstAgencia in CNAB 240: kRetornoComum gives 10, but neither
    // description table searched has it. In CNAB 400 the same kind has its text.
    if (texto.isEmpty()) {
        return {};
    }
    return DoisDigitos(*codigo) + QChar('-') + texto;
}

// Reads the instruction codes with one numbering for both layouts, without looking at
// LayoutRemessa. It is not the reverse of Movimento240: the two protest cancellations are 18 and
// 19 here, against "10" and "11" there. A code outside the list counts as a registration.
TFxTipoOcorrencia TFxBancoSicredi::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    switch (codOcorrencia) {
        case 2:
            return toRemessaBaixar;
        case 4:
            return toRemessaConcederAbatimento;
        case 5:
            return toRemessaCancelarAbatimento;
        case 6:
            return toRemessaAlterarVencimento;
        case 9:
            return toRemessaProtestar;
        case 18:
            return toRemessaCancelarInstrucaoProtestoBaixa;
        case 19:
            return toRemessaCancelarInstrucaoProtesto;
        case 31:
            return toRemessaOutrasOcorrencias;
        default:
            return toRemessaRegistrar;
    }
}

// The switch has no default, which lets a compiler warn when a new enumerator lacks a case. The
// return after it serves a value outside the enumeration and gives one blank, so the result is one
// character wide in every case.
QString TFxBancoSicredi::CompOcorrenciaOutrosDadosToCodigo(TFxComplementoOcorrenciaOutrosDados c) {
    switch (c) {
        case TCompDesconto:
            return QStringLiteral("A");
        case TCompJurosDia:
            return QStringLiteral("B");
        case TCompDescontoDiasAntecipacao:
            return QStringLiteral("C");
        case TCompDataLimiteDesconto:
            return QStringLiteral("D");
        case TCompCancelaProtestoAutomatico:
            return QStringLiteral("E");
        case TCompCarteiraCobranca:
            return QStringLiteral("F");
        case TCompCancelaNegativacaoAutomatica:
            return QStringLiteral("G");
    }
    return QStringLiteral(" ");
}

// Parallel to CompOcorrenciaOutrosDadosToCodigo: a new kind needs a case in both. Two of the texts
// end in a blank, which callers receive as it is, and a value outside the enumeration gives an
// empty string.
QString TFxBancoSicredi::CompOcorrenciaOutrosDadosToDescricao(
    TFxComplementoOcorrenciaOutrosDados c) {
    switch (c) {
        case TCompDesconto:
            return QStringLiteral("Desconto");
        case TCompJurosDia:
            return QStringLiteral("Juros por dia");
        case TCompDescontoDiasAntecipacao:
            return QStringLiteral("Desconto por dia de antecipação ");
        case TCompDataLimiteDesconto:
            return QStringLiteral("Data limite para concessão de desconto");
        case TCompCancelaProtestoAutomatico:
            return QStringLiteral("Cancelamento de protesto automático ");
        case TCompCarteiraCobranca:
            return QStringLiteral("Carteira de cobrança");
        case TCompCancelaNegativacaoAutomatica:
            return QStringLiteral("Cancelamento de negativação automática");
    }
    return {};
}

// The layout at the time of the call picks the family of texts, since the two formats word and
// number their reasons differently. LerRetorno240 calls this once for each reason that is not
// blank, passing the kind it has just decoded.
QString TFxBancoSicredi::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                      const QString& codMotivo) {
    return FxBoleto().LayoutRemessa == c240 ? Motivo240(tipo, codMotivo)
                                            : Motivo400(tipo, codMotivo);
}

}  // namespace banking
