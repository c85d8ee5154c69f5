// Block C: the block frame, its counters and the documents of models 01, 1B, 04, 55 and 65
// (C100 to C197). The items, the fiscal printers and the electronic coupons have files of
// their own beside this one.

#include "tools/sped/efd/core/bloco_c.h"

#include <QDate>
#include <QHash>

#include "tools/sped/efd/core/bloco_0.h"
#include "tools/sped/efd/core/bloco_c_apoio.h"
#include "tools/sped/efd/core/efd_conversoes.h"
#include "tools/sped/efd/core/efd_excecoes.h"
#include "tools/sped/efd/core/eventos_bloco.h"
#include "tools/sped/efd/core/layouts_documentos.h"
#include "tools/sped/txt/core/layout_registro.h"

namespace tools::sped::efd {

using tools::sped::Campos;
using tools::sped::LayoutRegistro;
using tools::sped::MontaLinha;
using tools::sped::TFxTXTClass;

namespace {

// ---- C100 ------------------------------------------------------------------------------

// What the C100 line needs besides the record: the payment and freight codes of the period
// and which values are left empty when zero.
struct LinhaC100 {
    // A reference, not a copy: the struct must not outlive the document it describes.
    // WriteRegistroC100 builds it for one line and drops it.
    const TRegistroC100& r;
    QString pgto;
    QString frt;
    bool vazioSeZero;    // void documents: fields 12, 14 to 16 and 18 to 25
    bool vazioSeZeroST;  // void or model "65": fields 23 to 25
};

using CC100 = Campos<LinhaC100>;

// A value of the document; `regra` 0: empty when zero for a void document, 1: also for model
// "65", 2: always empty when zero.
CC100::Campo ValorC100(const char* nome, Currency TRegistroC100::*campo, int regra) {
    // The lambda captures both values by copy because the layout that stores it is static and
    // lives on long after this call returns.
    return CC100::Livre(nome, [campo, regra](const TFxTXTClass& e, const LinhaC100& l) {
        // For a regular model "65" document vazioSeZero is false and vazioSeZeroST is true. A zero
        // VL_ICMS (rule 0) is then still written as a number, while a zero VL_ICMS_ST (rule 1)
        // leaves its field empty. Rule 2 ignores both flags, and a value other than zero is
        // written under each of the three rules.
        bool nulo = regra == 2 || (regra == 1 ? l.vazioSeZeroST : l.vazioSeZero);
        return e.LFill(l.r.*campo, 0, 2, nulo);
    });
}

// A is deduced from the member, so one helper serves each field type from which a QString can be
// constructed.
template <class A>
CC100::Campo TextoC100(const char* nome, A TRegistroC100::*campo) {
    // The explicit QString conversion gives the lambda a single return type whatever A is.
    return CC100::Texto(nome, [campo](const LinhaC100& l) { return QString(l.r.*campo); });
}

// The order of the entries is the order of the fields in the line, so an entry added or moved
// shifts what follows it. IND_PGTO and IND_FRT come from the texts prepared in LinhaC100 and not
// from the record, because their codes depend on the period.
const LayoutRegistro<LinhaC100>& LayoutC100() {
    // A static local is built on the first call and then shared by all blocks. It can therefore
    // hold nothing that belongs to one document or one period; such values reach it through
    // LinhaC100. The other layouts below are kept the same way.
    static const LayoutRegistro<LinhaC100> l{
        QStringLiteral("C100"),
        {CC100::Inteiro("IND_OPER", [](const LinhaC100& x) { return x.r.IND_OPER; }),
         CC100::Inteiro("IND_EMIT", [](const LinhaC100& x) { return x.r.IND_EMIT; }),
         TextoC100("COD_PART", &TRegistroC100::COD_PART),
         TextoC100("COD_MOD", &TRegistroC100::COD_MOD),
         CC100::Texto("COD_SIT", [](const LinhaC100& x) { return CodSitParaTexto(x.r.COD_SIT); }),
         TextoC100("SER", &TRegistroC100::SER),
         TextoC100("NUM_DOC", &TRegistroC100::NUM_DOC),
         TextoC100("CHV_NFE", &TRegistroC100::CHV_NFE),
         CC100::Data("DT_DOC", [](const LinhaC100& x) { return x.r.DT_DOC; }),
         CC100::Data("DT_E_S", [](const LinhaC100& x) { return x.r.DT_E_S; }),
         ValorC100("VL_DOC", &TRegistroC100::VL_DOC, 0),
         CC100::Texto("IND_PGTO", [](const LinhaC100& x) { return x.pgto; }),
         ValorC100("VL_DESC", &TRegistroC100::VL_DESC, 0),
         ValorC100("VL_ABAT_NT", &TRegistroC100::VL_ABAT_NT, 0),
         ValorC100("VL_MERC", &TRegistroC100::VL_MERC, 0),
         CC100::Texto("IND_FRT", [](const LinhaC100& x) { return x.frt; }),
         ValorC100("VL_FRT", &TRegistroC100::VL_FRT, 0),
         ValorC100("VL_SEG", &TRegistroC100::VL_SEG, 0),
         ValorC100("VL_OUT_DA", &TRegistroC100::VL_OUT_DA, 0),
         ValorC100("VL_BC_ICMS", &TRegistroC100::VL_BC_ICMS, 0),
         ValorC100("VL_ICMS", &TRegistroC100::VL_ICMS, 0),
         ValorC100("VL_BC_ICMS_ST", &TRegistroC100::VL_BC_ICMS_ST, 1),
         ValorC100("VL_ICMS_ST", &TRegistroC100::VL_ICMS_ST, 1),
         ValorC100("VL_IPI", &TRegistroC100::VL_IPI, 1),
         ValorC100("VL_PIS", &TRegistroC100::VL_PIS, 2),
         ValorC100("VL_COFINS", &TRegistroC100::VL_COFINS, 2),
         ValorC100("VL_PIS_ST", &TRegistroC100::VL_PIS_ST, 2),
         ValorC100("VL_COFINS_ST", &TRegistroC100::VL_COFINS_ST, 2)}};
    return l;
}

// The payment code of the period; empty where the period has no code for the indicator.
QString CodigoPagamento(TFxIndPgto pgto, TDateTime dtIni) {
    // The first day of the period decides, not the date of the document. With a start of 1 June
    // 2012 tpOutros is empty and tpSemPagamento gives "9"; with 1 July 2012 they give "2" and
    // empty.
    const bool desde072012 = dtIni >= Data(2012, 7, 1);
    // There is no default on purpose of the compiler's check: a new enumerator without a case can
    // then be reported as a warning.
    switch (pgto) {
        case tpVista:
            return QStringLiteral("0");
        case tpPrazo:
            return QStringLiteral("1");
        case tpOutros:
            return desde072012 ? QStringLiteral("2") : QString();
        case tpSemPagamento:
            return desde072012 ? QString() : QStringLiteral("9");
        case tpNenhum:
            // Void documents arrive here, since WriteRegistroC100 sets tpNenhum before asking for
            // the code.
            break;
    }
    return {};
}

// The freight code of the period (three tables: before 2012, 2012 to 2017, from 2018).
QString CodigoFrete(TFxIndFrt frt, TDateTime dtIni) {
    // The limits belong to the later table: a period starting on 1 January 2012 uses column 1, and
    // one starting on 1 January 2018 uses column 2. For tfProprioPorContaRemetente the three
    // columns give "1", "0" and "3".
    const int tabela = dtIni < Data(2012, 1, 1) ? 0 : (dtIni < Data(2018, 1, 1) ? 1 : 2);
    // The enum value is the row index, so the rows must stay in the order of TFxIndFrt. A new
    // freight type needs its row here and, if it comes last, a new upper limit in the test below.
    static const char* const codigos[][3] = {
        {"1", "0", "0"},  // tfPorContaEmitente
        {"2", "1", "1"},  // tfPorContaDestinatario
        {"0", "2", "2"},  // tfPorContaTerceiros
        {"1", "0", "3"},  // tfProprioPorContaRemetente
        {"2", "1", "4"},  // tfProprioPorContaDestinatario
        {"9", "9", "9"},  // tfSemCobrancaFrete
    };
    // A value outside the table's rows would read beyond the array. It gives an empty field
    // instead, which is also what a void document needs with tfNenhum.
    if (frt < tfPorContaEmitente || frt > tfSemCobrancaFrete) {
        return {};
    }
    return QString::fromLatin1(codigos[frt][tabela]);
}

// ---- C101 to C197 ----------------------------------------------------------------------

const LayoutRegistro<TRegistroC101>& LayoutC101() {
    using C = Campos<TRegistroC101>;
    // The fields point straight at the members, so the record itself is enough to build the line
    // and no helper struct like LinhaC100 is needed.
    static const LayoutRegistro<TRegistroC101> l{
        QStringLiteral("C101"),
        {C::Numero("VL_FCP_UF_DEST", &TRegistroC101::VL_FCP_UF_DEST),
         C::Numero("VL_ICMS_UF_DEST", &TRegistroC101::VL_ICMS_UF_DEST),
         C::Numero("VL_ICMS_UF_REM", &TRegistroC101::VL_ICMS_UF_REM)}};
    return l;
}

// The layout writes UF as it stands; WriteRegistroC105 is where the state is checked.
const LayoutRegistro<TRegistroC105>& LayoutC105() {
    using C = Campos<TRegistroC105>;
    static const LayoutRegistro<TRegistroC105> l{
        QStringLiteral("C105"),
        {C::Texto("OPER", [](const TRegistroC105& r) { return TipoOperacaoSTParaTexto(r.OPER); }),
         C::Texto("UF", &TRegistroC105::UF)}};
    return l;
}

const LayoutRegistro<TRegistroC110>& LayoutC110() {
    using C = Campos<TRegistroC110>;
    static const LayoutRegistro<TRegistroC110> l{
        QStringLiteral("C110"),
        {C::Texto("COD_INF", &TRegistroC110::COD_INF),
         C::Texto("TXT_COMPL", &TRegistroC110::TXT_COMPL)}};
    return l;
}

const LayoutRegistro<TRegistroC111>& LayoutC111() {
    using C = Campos<TRegistroC111>;
    static const LayoutRegistro<TRegistroC111> l{
        QStringLiteral("C111"),
        {C::Texto("NUM_PROC", &TRegistroC111::NUM_PROC),
         C::Inteiro("IND_PROC", [](const TRegistroC111& r) {
             // The codes are spelled out case by case, so reordering the enum does not change the
             // file. A value other than the three named here is written as 9.
             switch (r.IND_PROC) {
                 case opSefaz:
                     return 0;
                 case opJusticaFederal:
                     return 1;
                 case opJusticaEstadual:
                     return 2;
                 default:
                     return 9;
             }
         })}};
    return l;
}

// COD_DA goes out as its integer value. If its type is an enum, the position of the enumerators is
// then part of the file format.
const LayoutRegistro<TRegistroC112>& LayoutC112() {
    using C = Campos<TRegistroC112>;
    static const LayoutRegistro<TRegistroC112> l{
        QStringLiteral("C112"),
        {C::Inteiro("COD_DA", &TRegistroC112::COD_DA), C::Texto("UF", &TRegistroC112::UF),
         C::Texto("NUM_DA", &TRegistroC112::NUM_DA), C::Texto("COD_AUT", &TRegistroC112::COD_AUT),
         C::Numero("VL_DA", &TRegistroC112::VL_DA), C::Data("DT_VCTO", &TRegistroC112::DT_VCTO),
         C::Data("DT_PGTO", &TRegistroC112::DT_PGTO)}};
    return l;
}

// Before version 110 the line ends after DT_DOC.
const LayoutRegistro<TRegistroC113>& LayoutC113(bool comChave) {
    using C = Campos<TRegistroC113>;
    // Both variants come from one builder, so the eight common fields are listed once and cannot
    // drift apart. The lambda captures nothing and is needed only while the two statics below are
    // initialised.
    static const auto montar = [](bool chave) {
        LayoutRegistro<TRegistroC113> l{
            QStringLiteral("C113"),
            {C::Inteiro("IND_OPER", &TRegistroC113::IND_OPER),
             C::Inteiro("IND_EMIT", &TRegistroC113::IND_EMIT),
             C::Texto("COD_PART", &TRegistroC113::COD_PART),
             C::Texto("COD_MOD", &TRegistroC113::COD_MOD), C::Texto("SER", &TRegistroC113::SER),
             C::Texto("SUB", &TRegistroC113::SUB), C::Texto("NUM_DOC", &TRegistroC113::NUM_DOC),
             C::Data("DT_DOC", &TRegistroC113::DT_DOC)}};
        if (chave) {
            // The key goes at the end, which leaves the position of the earlier fields the same in
            // both variants.
            l.campos.push_back(C::Texto("CHV_DOCe", &TRegistroC113::CHV_DOCe));
        }
        return l;
    };
    // Both layouts are built on the first call, whichever one is asked for. The flag only selects
    // between them, so two blocks with different versions can use them in one run.
    static const LayoutRegistro<TRegistroC113> semChave = montar(false);
    static const LayoutRegistro<TRegistroC113> chave = montar(true);
    return comChave ? chave : semChave;
}

const LayoutRegistro<TRegistroC114>& LayoutC114() {
    using C = Campos<TRegistroC114>;
    static const LayoutRegistro<TRegistroC114> l{
        QStringLiteral("C114"),
        {C::Texto("COD_MOD", &TRegistroC114::COD_MOD), C::Texto("ECF_FAB", &TRegistroC114::ECF_FAB),
         C::Texto("ECF_CX", &TRegistroC114::ECF_CX), C::Texto("NUM_DOC", &TRegistroC114::NUM_DOC),
         C::Data("DT_DOC", &TRegistroC114::DT_DOC)}};
    return l;
}

// These are the collection and delivery data of a C110; the two groups of four fields have the
// same inner order of CNPJ, IE, CPF and municipality.
const LayoutRegistro<TRegistroC115>& LayoutC115() {
    using C = Campos<TRegistroC115>;
    static const LayoutRegistro<TRegistroC115> l{
        QStringLiteral("C115"),
        {C::Inteiro("IND_CARGA",
                    [](const TRegistroC115& r) {
                        // ttOutros is written as 9 whatever its position in the enum. The other
                        // values go out as their own number, so their order must match the codes
                        // of the file.
                        return r.IND_CARGA == ttOutros ? 9 : static_cast<int>(r.IND_CARGA);
                    }),
         C::Texto("CNPJ_COL", &TRegistroC115::CNPJ_COL), C::Texto("IE_COL", &TRegistroC115::IE_COL),
         C::Texto("CPF_COL", &TRegistroC115::CPF_COL),
         C::Texto("COD_MUN_COL", &TRegistroC115::COD_MUN_COL),
         C::Texto("CNPJ_ENTG", &TRegistroC115::CNPJ_ENTG),
         C::Texto("IE_ENTG", &TRegistroC115::IE_ENTG),
         C::Texto("CPF_ENTG", &TRegistroC115::CPF_ENTG),
         C::Texto("COD_MUN_ENTG", &TRegistroC115::COD_MUN_ENTG)}};
    return l;
}

const LayoutRegistro<TRegistroC116>& LayoutC116() {
    using C = Campos<TRegistroC116>;
    static const LayoutRegistro<TRegistroC116> l{
        QStringLiteral("C116"),
        {C::Texto("COD_MOD", &TRegistroC116::COD_MOD), C::Texto("NR_SAT", &TRegistroC116::NR_SAT),
         C::Texto("CHV_CFE", &TRegistroC116::CHV_CFE), C::Texto("NUM_CFE", &TRegistroC116::NUM_CFE),
         C::Data("DT_DOC", &TRegistroC116::DT_DOC)}};
    return l;
}

// The member behind NUM_DOC_IMP is spelled with two underscores, NUM_DOC__IMP; the name given as
// text has one.
const LayoutRegistro<TRegistroC120>& LayoutC120() {
    using C = Campos<TRegistroC120>;
    static const LayoutRegistro<TRegistroC120> l{
        QStringLiteral("C120"),
        {C::Inteiro("COD_DOC_IMP", &TRegistroC120::COD_DOC_IMP),
         C::Texto("NUM_DOC_IMP", &TRegistroC120::NUM_DOC__IMP),
         C::Numero("PIS_IMP", &TRegistroC120::PIS_IMP, 2, true),
         C::Numero("COFINS_IMP", &TRegistroC120::COFINS_IMP, 2, true),
         C::Texto("NUM_ACDRAW", &TRegistroC120::NUM_ACDRAW)}};
    return l;
}

const LayoutRegistro<TRegistroC130>& LayoutC130() {
    using C = Campos<TRegistroC130>;
    static const LayoutRegistro<TRegistroC130> l{
        QStringLiteral("C130"),
        {C::NumeroLargura("VL_SERV_NT", &TRegistroC130::VL_SERV_NT, 2, 0),
         C::NumeroLargura("VL_BC_ISSQN", &TRegistroC130::VL_BC_ISSQN, 2, 0),
         C::NumeroLargura("VL_ISSQN", &TRegistroC130::VL_ISSQN, 2, 0),
         C::NumeroLargura("VL_BC_IRRF", &TRegistroC130::VL_BC_IRRF, 2, 0),
         C::NumeroLargura("VL_IRRF", &TRegistroC130::VL_IRRF, 2, 0),
         C::NumeroLargura("VL_BC_PREV", &TRegistroC130::VL_BC_PREV, 2, 0),
         C::NumeroLargura("VL_PREV", &TRegistroC130::VL_PREV, 2, 0)}};
    return l;
}

// The installments of a C140 are separate C141 lines written after it. QTD_PARC is taken from the
// record and is not computed from the number of C141 children.
const LayoutRegistro<TRegistroC140>& LayoutC140() {
    using C = Campos<TRegistroC140>;
    static const LayoutRegistro<TRegistroC140> l{
        QStringLiteral("C140"),
        {C::Inteiro("IND_EMIT", &TRegistroC140::IND_EMIT),
         C::Texto("IND_TIT",
                  [](const TRegistroC140& r) {
                      // The code has two digits: an enum value of 3 becomes "03". tcOutros is
                      // written as "99" and bypasses the enum number, so the values before it must
                      // keep their positions.
                      return r.IND_TIT == tcOutros ? QStringLiteral("99")
                                                   : QString::number(static_cast<int>(r.IND_TIT))
                                                         .rightJustified(2, QChar('0'));
                  }),
         C::Texto("DESC_TIT", &TRegistroC140::DESC_TIT),
         C::Texto("NUM_TIT", &TRegistroC140::NUM_TIT),
         C::Inteiro("QTD_PARC", &TRegistroC140::QTD_PARC, 2),
         C::Numero("VL_TIT", &TRegistroC140::VL_TIT)}};
    return l;
}

// A C141 line holds no reference to its C140; the reader knows the title only by the position of
// the line directly below it.
const LayoutRegistro<TRegistroC141>& LayoutC141() {
    using C = Campos<TRegistroC141>;
    static const LayoutRegistro<TRegistroC141> l{QStringLiteral("C141"),
                                                 {C::Texto("NUM_PARC", &TRegistroC141::NUM_PARC),
                                                  C::Data("DT_VCTO", &TRegistroC141::DT_VCTO),
                                                  C::Numero("VL_PARC", &TRegistroC141::VL_PARC)}};
    return l;
}

// QTD_VOL is an integer field, while both weights go through the numeric builder like the money
// values.
const LayoutRegistro<TRegistroC160>& LayoutC160() {
    using C = Campos<TRegistroC160>;
    static const LayoutRegistro<TRegistroC160> l{QStringLiteral("C160"),
                                                 {C::Texto("COD_PART", &TRegistroC160::COD_PART),
                                                  C::Texto("VEIC_ID", &TRegistroC160::VEIC_ID),
                                                  C::Inteiro("QTD_VOL", &TRegistroC160::QTD_VOL),
                                                  C::Numero("PESO_BRT", &TRegistroC160::PESO_BRT),
                                                  C::Numero("PESO_LIQ", &TRegistroC160::PESO_LIQ),
                                                  C::Texto("UF_ID", &TRegistroC160::UF_ID)}};
    return l;
}

// This layout shares the participant, vehicle, volume, weight and state fields with C160 but
// places them differently, so the two lists cannot be merged.
const LayoutRegistro<TRegistroC165>& LayoutC165() {
    using C = Campos<TRegistroC165>;
    static const LayoutRegistro<TRegistroC165> l{
        QStringLiteral("C165"),
        {C::Texto("COD_PART", &TRegistroC165::COD_PART),
         C::Texto("VEIC_ID", &TRegistroC165::VEIC_ID), C::Texto("COD_AUT", &TRegistroC165::COD_AUT),
         C::Texto("NR_PASSE", &TRegistroC165::NR_PASSE), C::Texto("HORA", &TRegistroC165::HORA),
         C::Texto("TEMPER", &TRegistroC165::TEMPER), C::Inteiro("QTD_VOL", &TRegistroC165::QTD_VOL),
         C::Numero("PESO_BRT", &TRegistroC165::PESO_BRT),
         C::Numero("PESO_LIQ", &TRegistroC165::PESO_LIQ),
         C::Texto("NOM_MOT", &TRegistroC165::NOM_MOT), C::Texto("CPF", &TRegistroC165::CPF),
         C::Texto("UF_ID", &TRegistroC165::UF_ID)}};
    return l;
}

// QUANT_CONV and VL_UNIT_CONV use Decimais, while the nine unit values of ICMS and FCP after them
// use ValorDecimais. All eleven ask for six decimals, not the two of ordinary amounts, because
// they are values per unit and rounding would grow with the quantity.
const LayoutRegistro<TRegistroC185>& LayoutC185() {
    using C = Campos<TRegistroC185>;
    static const LayoutRegistro<TRegistroC185> l{
        QStringLiteral("C185"),
        {C::Texto("NUM_ITEM", &TRegistroC185::NUM_ITEM),
         C::Texto("COD_ITEM", &TRegistroC185::COD_ITEM),
         C::Texto("CST_ICMS", &TRegistroC185::CST_ICMS), C::Texto("CFOP", &TRegistroC185::CFOP),
         C::Texto("COD_MOT_REST_COMPL", &TRegistroC185::COD_MOT_REST_COMPL),
         C::Decimais("QUANT_CONV", &TRegistroC185::QUANT_CONV, 6),
         C::Texto("UNID", &TRegistroC185::UNID),
         C::Decimais("VL_UNIT_CONV", &TRegistroC185::VL_UNIT_CONV, 6),
         C::ValorDecimais("VL_UNIT_ICMS_NA_OPERACAO_CONV",
                          &TRegistroC185::VL_UNIT_ICMS_NA_OPERACAO_CONV, 6),
         C::ValorDecimais("VL_UNIT_ICMS_OP_CONV", &TRegistroC185::VL_UNIT_ICMS_OP_CONV, 6),
         C::ValorDecimais("VL_UNIT_ICMS_OP_ESTOQUE_CONV",
                          &TRegistroC185::VL_UNIT_ICMS_OP_ESTOQUE_CONV, 6),
         C::ValorDecimais("VL_UNIT_ICMS_ST_ESTOQUE_CONV",
                          &TRegistroC185::VL_UNIT_ICMS_ST_ESTOQUE_CONV, 6),
         C::ValorDecimais("VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV",
                          &TRegistroC185::VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV, 6),
         C::ValorDecimais("VL_UNIT_ICMS_ST_CONV_REST", &TRegistroC185::VL_UNIT_ICMS_ST_CONV_REST,
                          6),
         C::ValorDecimais("VL_UNIT_FCP_ST_CONV_REST", &TRegistroC185::VL_UNIT_FCP_ST_CONV_REST, 6),
         C::ValorDecimais("VL_UNIT_ICMS_ST_CONV_COMPL", &TRegistroC185::VL_UNIT_ICMS_ST_CONV_COMPL,
                          6),
         C::ValorDecimais("VL_UNIT_FCP_ST_CONV_COMPL", &TRegistroC185::VL_UNIT_FCP_ST_CONV_COMPL,
                          6)}};
    return l;
}

// The fields up to UNID are the same as in C185. After them come the data of the entry document,
// and here all the decimal fields use Decimais.
const LayoutRegistro<TRegistroC186>& LayoutC186() {
    using C = Campos<TRegistroC186>;
    static const LayoutRegistro<TRegistroC186> l{
        QStringLiteral("C186"),
        {C::Texto("NUM_ITEM", &TRegistroC186::NUM_ITEM),
         C::Texto("COD_ITEM", &TRegistroC186::COD_ITEM),
         C::Texto("CST_ICMS", &TRegistroC186::CST_ICMS), C::Texto("CFOP", &TRegistroC186::CFOP),
         C::Texto("COD_MOT_REST_COMPL", &TRegistroC186::COD_MOT_REST_COMPL),
         C::Decimais("QUANT_CONV", &TRegistroC186::QUANT_CONV, 6),
         C::Texto("UNID", &TRegistroC186::UNID),
         C::Texto("COD_MOD_ENTRADA", &TRegistroC186::COD_MOD_ENTRADA),
         C::Texto("SERIE_ENTRADA", &TRegistroC186::SERIE_ENTRADA),
         C::Texto("NUM_DOC_ENTRADA", &TRegistroC186::NUM_DOC_ENTRADA),
         C::Texto("CHV_DFE_ENTRADA", &TRegistroC186::CHV_DFE_ENTRADA),
         C::Data("DT_DOC_ENTRADA", &TRegistroC186::DT_DOC_ENTRADA),
         C::Texto("NUM_ITEM_ENTRADA", &TRegistroC186::NUM_ITEM_ENTRADA),
         C::Decimais("VL_UNIT_CONV_ENTRADA", &TRegistroC186::VL_UNIT_CONV_ENTRADA, 6),
         C::Decimais("VL_UNIT_ICMS_OP_CONV_ENTRADA", &TRegistroC186::VL_UNIT_ICMS_OP_CONV_ENTRADA,
                     6),
         C::Decimais("VL_UNIT_BC_ICMS_ST_CONV_ENTRADA",
                     &TRegistroC186::VL_UNIT_BC_ICMS_ST_CONV_ENTRADA, 6),
         C::Decimais("VL_UNIT_ICMS_ST_CONV_ENTRADA", &TRegistroC186::VL_UNIT_ICMS_ST_CONV_ENTRADA,
                     6),
         C::Decimais("VL_UNIT_FCP_ST_CONV_ENTRADA", &TRegistroC186::VL_UNIT_FCP_ST_CONV_ENTRADA,
                     6)}};
    return l;
}

// CST_ICMS, CFOP and ALIQ_ICMS carry an explicit width argument; the amounts after them do not.
// These three identify the group that the line totals.
const LayoutRegistro<TRegistroC190>& LayoutC190() {
    using C = Campos<TRegistroC190>;
    static const LayoutRegistro<TRegistroC190> l{
        QStringLiteral("C190"),
        {C::Texto("CST_ICMS", &TRegistroC190::CST_ICMS, 3),
         C::Texto("CFOP", &TRegistroC190::CFOP, 4),
         C::NumeroLargura("ALIQ_ICMS", &TRegistroC190::ALIQ_ICMS, 6),
         C::Numero("VL_OPR", &TRegistroC190::VL_OPR),
         C::Numero("VL_BC_ICMS", &TRegistroC190::VL_BC_ICMS),
         C::Numero("VL_ICMS", &TRegistroC190::VL_ICMS),
         C::Numero("VL_BC_ICMS_ST", &TRegistroC190::VL_BC_ICMS_ST),
         C::Numero("VL_ICMS_ST", &TRegistroC190::VL_ICMS_ST),
         C::Numero("VL_RED_BC", &TRegistroC190::VL_RED_BC),
         C::Numero("VL_IPI", &TRegistroC190::VL_IPI),
         C::Texto("COD_OBS", &TRegistroC190::COD_OBS)}};
    return l;
}

// The three amounts have a line of their own below C190. WriteRegistroC191 decides by version
// whether that line exists.
const LayoutRegistro<TRegistroC191>& LayoutC191() {
    using C = Campos<TRegistroC191>;
    static const LayoutRegistro<TRegistroC191> l{
        QStringLiteral("C191"),
        {C::Numero("VL_FCP_OP", &TRegistroC191::VL_FCP_OP),
         C::Numero("VL_FCP_ST", &TRegistroC191::VL_FCP_ST),
         C::Numero("VL_FCP_RET", &TRegistroC191::VL_FCP_RET)}};
    return l;
}

// The fields come from the LayoutObservacao template and only the record code is given here. A
// change to the fields belongs in the template and reaches each record type built from it.
const LayoutRegistro<TRegistroC195>& LayoutC195() {
    static const auto l = LayoutObservacao<TRegistroC195>("C195");
    return l;
}

// As with C195, the fields are defined by a template, here LayoutAjusteDocumento, which needs the
// members it names to exist in TRegistroC197.
const LayoutRegistro<TRegistroC197>& LayoutC197() {
    static const auto l = LayoutAjusteDocumento<TRegistroC197>("C197");
    return l;
}

// Two kinds of placeholder are mixed here. %1 and %2 are filled now with the record code and the
// direction, while both %s remain for Check, whose callers pass "PerfilA" and "PerfilB". With
// ("C120", true) the text reads "movimentações de saída, no %s e no %s". A caller that omits the
// two names breaks the message.
QString MensagemPerfil(const char* registro, bool saida) {
    return QStringLiteral(
               "O Registro%1, não deve ser gerado em movimentações de %2, no %s e no "
               "%s, conforme ATO COTEPE 09/08")
        .arg(QLatin1String(registro), saida ? QStringLiteral("saída") : QStringLiteral("entrada"));
}

}  // namespace

// ---- Construction, tree and counters ---------------------------------------------------

TBloco_C::TBloco_C() {
    CriaRegistrosC();
}

TBloco_C::~TBloco_C() {
    LiberaRegistrosC();
}

// Replaces the tree and the closing record and sets the counters to zero. Pointers obtained
// earlier from a New method are invalid after this.
void TBloco_C::CriaRegistrosC() {
    registroC001_ = std::make_unique<TRegistroC001>();
    registroC990_ = std::make_unique<TRegistroC990>();
#define BO_EFD_ZERA_C(c) Registro##c##Count = 0;
    // The macro list expands to one assignment per counter. The same list feeds Contagem, so a
    // record type added to it is reset and can be looked up without further changes here.
    BO_EFD_BLOCO_C_CONTADORES(BO_EFD_ZERA_C)
#undef BO_EFD_ZERA_C
}

void TBloco_C::LiberaRegistrosC() {
    registroC001_.reset();
    registroC990_.reset();
}

// Brings the block back to its constructed state for another file. CriaRegistrosC must come last,
// because between the release and that call registroC001_ and registroC990_ are null.
void TBloco_C::LimpaRegistros() {
    LiberaRegistrosC();
    Conteudo().clear();
    LimpaContagem();
    CriaRegistrosC();
}

// Finds a counter by the record code, so that a caller can ask for totals without knowing the
// members.
int TBloco_C::Contagem(const QString& registro) const {
    using Membro = int TBloco_C::*;
    // The table holds pointers to members and not counts, so one static copy serves all blocks and
    // never goes stale. It is built on the first call.
    static const QHash<QString, Membro> contadores = [] {
        QHash<QString, Membro> h;
#define BO_EFD_MAPA_C(c) h.insert(QStringLiteral(#c), &TBloco_C::Registro##c##Count);
        BO_EFD_BLOCO_C_CONTADORES(BO_EFD_MAPA_C)
#undef BO_EFD_MAPA_C
        return h;
    }();
    // An unknown code yields a null member pointer, which becomes 0 below rather than an error.
    Membro m = contadores.value(registro, nullptr);
    return m ? this->*m : 0;
}

// Returns the document that receives the next child. `filho` is used only in the message of the
// exception. The method is const but hands out a record that can be changed, since constness does
// not pass through the unique_ptr.
TRegistroC100& TBloco_C::UltimoC100(const char* filho) const {
    TRegistroC100* pai = registroC001_->RegistroC100.Ultimo();
    if (!pai) {
        // Raised before the caller reaches its New, so a failed call leaves the tree as it was.
        throw SemPai(filho, "C100");
    }
    return *pai;
}

// Looks only in the last document. If document 1 has a C110 and document 2 has none, a C111
// requested now raises; it does not fall back to the C110 of document 1.
TRegistroC110& TBloco_C::UltimoC110(const char* filho) const {
    // The empty test comes first because the last document is dereferenced at once to reach its
    // C110 list.
    TRegistroC110* pai = registroC001_->RegistroC100.Vazia()
                             ? nullptr
                             : registroC001_->RegistroC100.Ultimo()->RegistroC110.Ultimo();
    if (!pai) {
        throw SemPai(filho, "C110");
    }
    return *pai;
}

// A document needs no parent test, since C001 exists from the constructor on. From this call on,
// the new document is the one that receives the children, so it must be complete before the next
// one is started.
TRegistroC100* TBloco_C::RegistroC100New() {
    return registroC001_->RegistroC100.New();
}

// This and the other direct children of C100 attach to the last document or raise through
// UltimoC100. The order of the calls is therefore what ties a child to its document.
TRegistroC101* TBloco_C::RegistroC101New() {
    return UltimoC100("C101").RegistroC101.New();
}
TRegistroC105* TBloco_C::RegistroC105New() {
    return UltimoC100("C105").RegistroC105.New();
}
TRegistroC110* TBloco_C::RegistroC110New() {
    return UltimoC100("C110").RegistroC110.New();
}
// C111 to C116 hang one level deeper, under the last C110 of the last document, so RegistroC110New
// has to come first for each document.
TRegistroC111* TBloco_C::RegistroC111New() {
    return UltimoC110("C111").RegistroC111.New();
}
TRegistroC112* TBloco_C::RegistroC112New() {
    return UltimoC110("C112").RegistroC112.New();
}
TRegistroC113* TBloco_C::RegistroC113New() {
    return UltimoC110("C113").RegistroC113.New();
}
TRegistroC114* TBloco_C::RegistroC114New() {
    return UltimoC110("C114").RegistroC114.New();
}
TRegistroC115* TBloco_C::RegistroC115New() {
    return UltimoC110("C115").RegistroC115.New();
}
TRegistroC116* TBloco_C::RegistroC116New() {
    return UltimoC110("C116").RegistroC116.New();
}
TRegistroC120* TBloco_C::RegistroC120New() {
    return UltimoC100("C120").RegistroC120.New();
}
TRegistroC130* TBloco_C::RegistroC130New() {
    return UltimoC100("C130").RegistroC130.New();
}
TRegistroC140* TBloco_C::RegistroC140New() {
    return UltimoC100("C140").RegistroC140.New();
}
// Walks down two levels by hand: a missing document and a document without a C140 both leave pai
// null and give the same message, which names C140 as the absent parent.
TRegistroC141* TBloco_C::RegistroC141New() {
    TRegistroC100* doc = registroC001_->RegistroC100.Ultimo();
    TRegistroC140* pai = doc ? doc->RegistroC140.Ultimo() : nullptr;
    if (!pai) {
        throw SemPai("C141", "C140");
    }
    return pai->RegistroC141.New();
}
TRegistroC160* TBloco_C::RegistroC160New() {
    return UltimoC100("C160").RegistroC160.New();
}
TRegistroC165* TBloco_C::RegistroC165New() {
    return UltimoC100("C165").RegistroC165.New();
}
TRegistroC185* TBloco_C::RegistroC185New() {
    return UltimoC100("C185").RegistroC185.New();
}
TRegistroC186* TBloco_C::RegistroC186New() {
    return UltimoC100("C186").RegistroC186.New();
}
TRegistroC190* TBloco_C::RegistroC190New() {
    return UltimoC100("C190").RegistroC190.New();
}
// The parent is the last C190 of the last document, found as for C141. The record is accepted
// whatever the layout version; the version is tested only on writing.
TRegistroC191* TBloco_C::RegistroC191New() {
    TRegistroC100* doc = registroC001_->RegistroC100.Ultimo();
    TRegistroC190* pai = doc ? doc->RegistroC190.Ultimo() : nullptr;
    if (!pai) {
        throw SemPai("C191", "C190");
    }
    return pai->RegistroC191.New();
}
TRegistroC195* TBloco_C::RegistroC195New() {
    return UltimoC100("C195").RegistroC195.New();
}
// Needs a C195 in the last document. A C195 of an earlier document does not count, since Ultimo is
// asked only once per level.
TRegistroC197* TBloco_C::RegistroC197New() {
    TRegistroC100* doc = registroC001_->RegistroC100.Ultimo();
    TRegistroC195* pai = doc ? doc->RegistroC195.Ultimo() : nullptr;
    if (!pai) {
        throw SemPai("C197", "C195");
    }
    return pai->RegistroC197.New();
}

// ---- Writing ---------------------------------------------------------------------------

bool TBloco_C::VersaoAPartirDe(TFxVersaoLeiauteSPEDFiscal versao) const {
    // Without a block 0 the answer is false, so the block is written as for an older layout: C113
    // has no key and C191 is left out. The comparison relies on the enumerators being declared
    // from the oldest version to the newest.
    return Bloco_0() && Bloco_0()->Registro0000().COD_VER >= versao;
}

void TBloco_C::WriteRegistroC001() {
    if (!registroC001_) {
        return;
    }
    // The line count doubles as the sign that the block is open. A file written in portions calls
    // this method several times, and only the first call may write C001.
    if (registroC990_->QTD_LIN_C == 0) {
        EscreveLinhaAbertura();
    }
    // Records added while IND_MOV has another value are not written and stay in the tree, so the
    // caller must set imComDados along with the data.
    if (registroC001_->IND_MOV == imComDados) {
        // The groups go out in ascending record order, and each method writes its whole group
        // before the next begins. A new group has to be placed by its number.
        WriteRegistroC100();
        WriteRegistroC300();
        WriteRegistroC350();
        WriteRegistroC400();
        WriteRegistroC495();
        WriteRegistroC500();
        WriteRegistroC600();
        WriteRegistroC700();
        WriteRegistroC800();
        WriteRegistroC860();
    }
}

// Closes the block and has to follow the last call of WriteRegistroC001, because a line written
// later would come after the total.
void TBloco_C::WriteRegistroC990() {
    if (!registroC990_) {
        return;
    }
    EscreveLinhaFechamento();
}

// Writes each document followed by its children, then empties the list. Records can be altered on
// the way: the dates and indicators of a void document are reset in the tree itself before its
// line is built.
void TBloco_C::WriteRegistroC100() {
    TRegistroC100List& lista = registroC001_->RegistroC100;
    bool abortar = false;
    for (const auto& item : lista) {
        TRegistroC100& r = *item;
        // The callback comes before the key check and the line, so a document it refuses is not
        // checked either.
        if (OnCheckRegistroC100) {
            OnCheckRegistroC100(r, abortar);
        }
        // A refused document is passed over with all its children, and neither it nor they reach
        // the counters.
        if (abortar) {
            continue;
        }
        // The condition states what is accepted. A model "55" document needs a key that is not
        // blank, except when its number was voided (sdDoctoNumInutilizada); other models pass
        // without one. trimmed() makes a key of spaces count as missing.
        Check(r.COD_MOD != QLatin1String("55") || r.COD_SIT == sdDoctoNumInutilizada ||
                  !r.CHV_NFE.trimmed().isEmpty(),
              QStringLiteral("(C-C100) Nota: %s\r\n         Série: %s\r\n         Emitida no dia: "
                             "%s\r\n         Modelo: %s\r\n         ChaveNF: %s\r\n"),
              r.NUM_DOC, r.SER, DataCurta(r.DT_DOC), r.COD_MOD, r.CHV_NFE);
        const bool semValor = DocumentoSemValor(r.COD_SIT);
        if (semValor) {
            // A void document carries neither dates nor payment and freight indicators.
            r.DT_DOC = 0;
            r.DT_E_S = 0;
            r.IND_FRT = tfNenhum;
            r.IND_PGTO = tpNenhum;
        }
        // Must come after the reset above, since the payment and freight codes are computed here.
        // With tfNenhum and tpNenhum both are empty texts. The last flag joins the void test with
        // model "65", so a void document has both flags set.
        const LinhaC100 dados{r, CodigoPagamento(r.IND_PGTO, DT_INI()),
                              CodigoFrete(r.IND_FRT, DT_INI()), semValor,
                              semValor || r.COD_MOD == QLatin1String("65")};
        Linha(MontaLinha(*this, LayoutC100(), dados));
        // The children follow their document's line in ascending record order. Their lines carry
        // no reference to the document, so position alone links them, and no line of another
        // record may come between.
        WriteRegistroC101(r);
        WriteRegistroC105(r);
        WriteRegistroC110(r);
        WriteRegistroC120(r);
        WriteRegistroC130(r);
        WriteRegistroC140(r);
        WriteRegistroC160(r);
        WriteRegistroC165(r);
        WriteRegistroC170(r);
        WriteRegistroC185(r);
        WriteRegistroC186(r);
        WriteRegistroC190(r);
        WriteRegistroC195(r);
        // Only the documents written count: block 9 must agree with the file.
        RegistroC100Count += 1;
    }
    // Emptied only after the loop, which iterates over this very list. A second write then does
    // not repeat the documents, and refused ones are dropped as well. A child New raises from here
    // on until a new C100 is added.
    registroC001_->RegistroC100 = TRegistroC100List();
}

// semFilhos stands in the place where other calls pass a lambda for the children; C101 has none.
void TBloco_C::WriteRegistroC101(const TRegistroC100& pai) {
    EscreveLista(pai.RegistroC101, LayoutC101(), RegistroC101Count, semFilhos);
}

// This list has its own loop because each UF is checked immediately before its line. The counter
// is therefore raised by hand after the loop: three records add 3.
void TBloco_C::WriteRegistroC105(const TRegistroC100& pai) {
    for (const auto& r : pai.RegistroC105) {
        Check(UFValida(r->UF),
              QStringLiteral("(C-C105) UF DESTINO: A UF \"%s\" informada é inválida!"), r->UF);
        Linha(MontaLinha(*this, LayoutC105(), *r));
    }
    RegistroC105Count += pai.RegistroC105.Count();
}

void TBloco_C::WriteRegistroC110(const TRegistroC100& pai) {
    // The lambda writes the children of one C110, so they appear below it and before the next
    // C110. Inside it the groups keep ascending order, C111 to C116.
    EscreveLista(pai.RegistroC110, LayoutC110(), RegistroC110Count, [this](const TRegistroC110& r) {
        WriteRegistroC111(r);
        WriteRegistroC112(r);
        WriteRegistroC113(r);
        WriteRegistroC114(r);
        WriteRegistroC115(r);
        WriteRegistroC116(r);
    });
}

// Passes three events besides the layout, for code that acts before, during and after the writing
// of the record. Of the methods here only this one and WriteRegistroC120 do so.
void TBloco_C::WriteRegistroC111(const TRegistroC110& pai) {
    EscreveLista(pai.RegistroC111, LayoutC111(), RegistroC111Count, semFilhos,
                 OnBeforeWriteRegistroC111, OnWriteRegistroC111, OnAfterWriteRegistroC111);
}

void TBloco_C::WriteRegistroC112(const TRegistroC110& pai) {
    EscreveLista(pai.RegistroC112, LayoutC112(), RegistroC112Count, semFilhos);
}

// The layout is chosen on each call from the version in block 0, so COD_VER must be set before the
// documents are written. From version 110 on the line ends with the key.
void TBloco_C::WriteRegistroC113(const TRegistroC110& pai) {
    EscreveLista(pai.RegistroC113, LayoutC113(VersaoAPartirDe(vlVersao110)), RegistroC113Count,
                 semFilhos);
}

void TBloco_C::WriteRegistroC114(const TRegistroC110& pai) {
    EscreveLista(pai.RegistroC114, LayoutC114(), RegistroC114Count, semFilhos);
}

void TBloco_C::WriteRegistroC115(const TRegistroC110& pai) {
    EscreveLista(pai.RegistroC115, LayoutC115(), RegistroC115Count, semFilhos);
}

void TBloco_C::WriteRegistroC116(const TRegistroC110& pai) {
    EscreveLista(pai.RegistroC116, LayoutC116(), RegistroC116Count, semFilhos);
}

// The check passes for an empty list in either direction and fails only when there are C120
// records under tpSaidaPrestacao. It runs once per document, so several C120 give one message.
void TBloco_C::WriteRegistroC120(const TRegistroC100& pai) {
    // The layout's profiles A and B leave imports to entries; the lines are written all the
    // same.
    Check(pai.RegistroC120.Vazia() || pai.IND_OPER != tpSaidaPrestacao,
          MensagemPerfil("C120", true), "PerfilA", "PerfilB");
    EscreveLista(pai.RegistroC120, LayoutC120(), RegistroC120Count, semFilhos,
                 OnBeforeWriteRegistroC120, OnWriteRegistroC120, OnAfterWriteRegistroC120);
}

// The reverse of C120: here the records are out of place under tpEntradaAquisicao, and the false
// argument puts "entrada" in the message.
void TBloco_C::WriteRegistroC130(const TRegistroC100& pai) {
    Check(pai.RegistroC130.Vazia() || pai.IND_OPER != tpEntradaAquisicao,
          MensagemPerfil("C130", false), "PerfilA", "PerfilB");
    EscreveLista(pai.RegistroC130, LayoutC130(), RegistroC130Count, semFilhos);
}

// Each C140 is followed by its own C141 lines, through the lambda.
void TBloco_C::WriteRegistroC140(const TRegistroC100& pai) {
    EscreveLista(pai.RegistroC140, LayoutC140(), RegistroC140Count,
                 [this](const TRegistroC140& r) { WriteRegistroC141(r); });
}

void TBloco_C::WriteRegistroC141(const TRegistroC140& pai) {
    EscreveLista(pai.RegistroC141, LayoutC141(), RegistroC141Count, semFilhos);
}

// Carries the same direction rule as C130. The check comes before the lines but does not replace
// them: EscreveLista is called whatever its result.
void TBloco_C::WriteRegistroC160(const TRegistroC100& pai) {
    Check(pai.RegistroC160.Vazia() || pai.IND_OPER != tpEntradaAquisicao,
          MensagemPerfil("C160", false), "PerfilA", "PerfilB");
    EscreveLista(pai.RegistroC160, LayoutC160(), RegistroC160Count, semFilhos);
}

// Same rule as C160, with its own record code so that the message tells the two apart.
void TBloco_C::WriteRegistroC165(const TRegistroC100& pai) {
    Check(pai.RegistroC165.Vazia() || pai.IND_OPER != tpEntradaAquisicao,
          MensagemPerfil("C165", false), "PerfilA", "PerfilB");
    EscreveLista(pai.RegistroC165, LayoutC165(), RegistroC165Count, semFilhos);
}

// There is no version test here, unlike C191: whoever fills the tree decides whether C185 belongs
// in the file.
void TBloco_C::WriteRegistroC185(const TRegistroC100& pai) {
    EscreveLista(pai.RegistroC185, LayoutC185(), RegistroC185Count, semFilhos);
}

void TBloco_C::WriteRegistroC186(const TRegistroC100& pai) {
    EscreveLista(pai.RegistroC186, LayoutC186(), RegistroC186Count, semFilhos);
}

// The C191 of a group has to come directly below its C190, which is why it is written from the
// lambda and not in a loop of its own.
void TBloco_C::WriteRegistroC190(const TRegistroC100& pai) {
    EscreveLista(pai.RegistroC190, LayoutC190(), RegistroC190Count,
                 [this](const TRegistroC190& r) { WriteRegistroC191(r); });
}

void TBloco_C::WriteRegistroC191(const TRegistroC190& pai) {
    // The poverty-fund detail exists from version 112 on; before it is neither written nor
    // counted.
    if (!VersaoAPartirDe(vlVersao112)) {
        return;
    }
    EscreveLista(pai.RegistroC191, LayoutC191(), RegistroC191Count, semFilhos);
}

// C195 comes last among the children of the document, and each one is followed by its C197
// adjustments before the next C195.
void TBloco_C::WriteRegistroC195(const TRegistroC100& pai) {
    EscreveLista(pai.RegistroC195, LayoutC195(), RegistroC195Count,
                 [this](const TRegistroC195& r) { WriteRegistroC197(r); });
}

// Reached only through the lambda of WriteRegistroC195, so a C197 line cannot appear without its
// C195 above it.
void TBloco_C::WriteRegistroC197(const TRegistroC195& pai) {
    EscreveLista(pai.RegistroC197, LayoutC197(), RegistroC197Count, semFilhos);
}

}  // namespace tools::sped::efd
