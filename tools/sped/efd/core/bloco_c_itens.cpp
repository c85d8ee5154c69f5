// Block C: the items of a document (C170) and their complements (C171 to C181).

#include "tools/sped/efd/core/bloco_c.h"

#include "tools/sped/efd/core/bloco_0.h"
#include "tools/sped/efd/core/bloco_c_apoio.h"
#include "tools/sped/efd/core/efd_conversoes.h"
#include "tools/sped/efd/core/eventos_bloco.h"
#include "tools/sped/txt/core/layout_registro.h"

namespace tools::sped::efd {

using apoio_bloco_c::Pai;
using tools::sped::Campos;
using tools::sped::LayoutRegistro;
using tools::sped::MontaLinha;
using tools::sped::TFxTXTClass;

namespace {

// ---- C170 to C181 ----------------------------------------------------------------------

QString ApuracaoIPI(TFxApuracaoIPI v) {
    // A value other than the two periods named falls to the default, so a new enumerator would
    // reach the line as an empty field until it gets a case of its own.
    switch (v) {
        case iaMensal:
            return QStringLiteral("0");
        case iaDecendial:
            return QStringLiteral("1");
        default:
            // One blank, which the trimming of the field leaves empty.
            return QStringLiteral(" ");
    }
}

// Fields 5 and 27 to 35 carry their own masks; the rates in percent have four decimals from
// 2012 on, two before; field 38 exists from version 112 on.
const LayoutRegistro<TRegistroC170>& LayoutC170(bool quatroCasas, bool comAbatimento) {
    using C = Campos<TRegistroC170>;
    // Builds one variant of the layout. The flags touch just the two rates in percent and the
    // closing field; everything else is common to the four variants. It captures nothing, so it
    // can be a static called while variantes is being initialised.
    static const auto montar = [](bool quatro, bool abat) {
        // Decimals and mask are passed side by side and must agree: 4 goes with #0.0000 and 2 with
        // #0.00. Change one and the other has to follow.
        const int decPerc = quatro ? 4 : 2;
        const QString mascPerc = quatro ? QStringLiteral("#0.0000") : QStringLiteral("#0.00");
        const QString masc3 = QStringLiteral("#0.000");
        const QString masc4 = QStringLiteral("#0.0000");
        // The record name is field 1, so a field's number is its place in this list plus one:
        // NUM_ITEM, the first, is field 2, QTD, the fourth, is field 5, and COD_CTA, the 36th, is
        // field 37. An insertion in the middle renumbers everything after it. Some names differ
        // from the members they read: ALIQ_PIS takes ALIQ_PIS_PERC and ALIQ_PIS_QUANT takes
        // ALIQ_PIS_R, and the same holds for COFINS.
        LayoutRegistro<TRegistroC170> l{
            QStringLiteral("C170"),
            {C::Texto("NUM_ITEM", &TRegistroC170::NUM_ITEM),
             C::Texto("COD_ITEM", &TRegistroC170::COD_ITEM),
             C::Texto("DESCR_COMPL", &TRegistroC170::DESCR_COMPL),
             C::Numero("QTD", &TRegistroC170::QTD, 4, false, QStringLiteral("#0.00000")),
             C::Texto("UNID", &TRegistroC170::UNID),
             C::Numero("VL_ITEM", &TRegistroC170::VL_ITEM),
             C::Numero("VL_DESC", &TRegistroC170::VL_DESC),
             C::Inteiro("IND_MOV", &TRegistroC170::IND_MOV),
             C::Texto("CST_ICMS", &TRegistroC170::CST_ICMS, 3),
             C::Texto("CFOP", &TRegistroC170::CFOP, 4),
             C::Texto("COD_NAT", &TRegistroC170::COD_NAT),
             C::Numero("VL_BC_ICMS", &TRegistroC170::VL_BC_ICMS),
             C::Numero("ALIQ_ICMS", &TRegistroC170::ALIQ_ICMS),
             C::Numero("VL_ICMS", &TRegistroC170::VL_ICMS),
             C::Numero("VL_BC_ICMS_ST", &TRegistroC170::VL_BC_ICMS_ST),
             C::Numero("ALIQ_ST", &TRegistroC170::ALIQ_ST),
             C::Numero("VL_ICMS_ST", &TRegistroC170::VL_ICMS_ST),
             C::Texto("IND_APUR", [](const TRegistroC170& r) { return ApuracaoIPI(r.IND_APUR); }),
             C::Texto("CST_IPI", &TRegistroC170::CST_IPI, 2, true),
             C::Texto("COD_ENQ", &TRegistroC170::COD_ENQ),
             C::Numero("VL_BC_IPI", &TRegistroC170::VL_BC_IPI),
             C::Numero("ALIQ_IPI", &TRegistroC170::ALIQ_IPI),
             C::Numero("VL_IPI", &TRegistroC170::VL_IPI),
             C::Texto("CST_PIS", &TRegistroC170::CST_PIS, 2, true),
             C::Numero("VL_BC_PIS", &TRegistroC170::VL_BC_PIS, 2, true),
             C::Numero("ALIQ_PIS", &TRegistroC170::ALIQ_PIS_PERC, decPerc, true, mascPerc),
             C::Numero("QUANT_BC_PIS", &TRegistroC170::QUANT_BC_PIS, 3, true, masc3),
             C::Numero("ALIQ_PIS_QUANT", &TRegistroC170::ALIQ_PIS_R, 4, true, masc4),
             C::Numero("VL_PIS", &TRegistroC170::VL_PIS, 2, true),
             C::Texto("CST_COFINS", &TRegistroC170::CST_COFINS, 2, true),
             C::Numero("VL_BC_COFINS", &TRegistroC170::VL_BC_COFINS, 2, true),
             C::Numero("ALIQ_COFINS", &TRegistroC170::ALIQ_COFINS_PERC, decPerc, true, mascPerc),
             C::Numero("QUANT_BC_COFINS", &TRegistroC170::QUANT_BC_COFINS, 3, true, masc3),
             C::Numero("ALIQ_COFINS_QUANT", &TRegistroC170::ALIQ_COFINS_R, 4, true, masc4),
             C::Numero("VL_COFINS", &TRegistroC170::VL_COFINS, 2, true),
             C::Texto("COD_CTA", &TRegistroC170::COD_CTA)}};
        // Appended after COD_CTA, so the numbers of the 37 earlier fields are the same with and
        // without it.
        if (abat) {
            l.campos.push_back(C::Numero("VL_ABAT_NT", &TRegistroC170::VL_ABAT_NT, 2, true));
        }
        return l;
    };
    // All four variants are built once, on the first call, and live until the program ends, which
    // is why a reference can be returned and kept. The first index is the four-decimal flag and
    // the second the extra field, in the order of montar's parameters.
    static const LayoutRegistro<TRegistroC170> variantes[2][2] = {
        {montar(false, false), montar(false, true)}, {montar(true, false), montar(true, true)}};
    // A period from 2012 on in a version before 112 picks [1][0]: rates with four decimals and no
    // VL_ABAT_NT.
    return variantes[quatroCasas ? 1 : 0][comAbatimento ? 1 : 0];
}

// The layouts with a single form follow this pattern: a function-local static, built on first use
// and handed out by reference, so writing many items does not rebuild the field list. Members of
// type double, such as QTDE, go through Decimais with the number of decimals stated.
const LayoutRegistro<TRegistroC171>& LayoutC171() {
    using C = Campos<TRegistroC171>;
    static const LayoutRegistro<TRegistroC171> l{
        QStringLiteral("C171"),
        {C::Texto("NUM_TANQUE", &TRegistroC171::NUM_TANQUE, 3),
         C::Decimais("QTDE", &TRegistroC171::QTDE, 3)}};
    return l;
}

// The three amounts pass no number of decimals, so they take the default of Numero; a change of
// that default would show up here.
const LayoutRegistro<TRegistroC172>& LayoutC172() {
    using C = Campos<TRegistroC172>;
    static const LayoutRegistro<TRegistroC172> l{
        QStringLiteral("C172"),
        {C::Numero("VL_BC_ISSQN", &TRegistroC172::VL_BC_ISSQN),
         C::Numero("ALIQ_ISSQN", &TRegistroC172::ALIQ_ISSQN),
         C::Numero("VL_ISSQN", &TRegistroC172::VL_ISSQN)}};
    return l;
}

// IND_MED and TP_PROD are enums given to Inteiro directly, with no mapping in between as
// ApuracaoIPI does for C170, so their codes depend on the numeric values of the enumerators.
const LayoutRegistro<TRegistroC173>& LayoutC173() {
    using C = Campos<TRegistroC173>;
    static const LayoutRegistro<TRegistroC173> l{
        QStringLiteral("C173"),
        {C::Texto("LOTE_MED", &TRegistroC173::LOTE_MED),
         C::Decimais("QTD_ITEM", &TRegistroC173::QTD_ITEM, 3),
         C::Data("DT_FAB", &TRegistroC173::DT_FAB), C::Data("DT_VAL", &TRegistroC173::DT_VAL),
         C::Inteiro("IND_MED", &TRegistroC173::IND_MED),
         C::Inteiro("TP_PROD", &TRegistroC173::TP_PROD),
         C::Numero("VL_TAB_MAX", &TRegistroC173::VL_TAB_MAX)}};
    return l;
}

// DESCR_COMPL is the weapon's own text here, read from the C174 record and not from the member of
// the same name in the item above it.
const LayoutRegistro<TRegistroC174>& LayoutC174() {
    using C = Campos<TRegistroC174>;
    static const LayoutRegistro<TRegistroC174> l{
        QStringLiteral("C174"),
        {C::Inteiro("IND_ARM", &TRegistroC174::IND_ARM),
         C::Texto("NUM_ARM", &TRegistroC174::NUM_ARM),
         C::Texto("DESCR_COMPL", &TRegistroC174::DESCR_COMPL)}};
    return l;
}

// IND_VEIC_OPER is the one field read through a function, because one of its enumerators does not
// have the code it is written with.
const LayoutRegistro<TRegistroC175>& LayoutC175() {
    using C = Campos<TRegistroC175>;
    static const LayoutRegistro<TRegistroC175> l{
        QStringLiteral("C175"),
        {C::Inteiro("IND_VEIC_OPER",
                    [](const TRegistroC175& r) {
                        // tovVendaOutros is written as 9 whatever its position in the enum. The
                        // other enumerators go out with their numeric value, so one with value 2
                        // is written as 2, and the order of the enum must be kept.
                        return r.IND_VEIC_OPER == tovVendaOutros
                                   ? 9
                                   : static_cast<int>(r.IND_VEIC_OPER);
                    }),
         C::Texto("CNPJ", &TRegistroC175::CNPJ), C::Texto("UF", &TRegistroC175::UF),
         C::Texto("CHASSI_VEIC", &TRegistroC175::CHASSI_VEIC)}};
    return l;
}

// Nine fields before 2017; fields 10 to 26 from 2017; field 27 also in version 112 or later.
const LayoutRegistro<TRegistroC176>& LayoutC176(int variante) {
    using C = Campos<TRegistroC176>;
    // The variants are cumulative: 0 has the base fields, 1 adds the block from 2017 and 2 adds
    // one more field to that. The tests are therefore v >= 1 and v >= 2, not equalities.
    static const auto montar = [](int v) {
        // Makes a field that formats a Currency member with DFill and a stated number of decimals.
        // The inner lambda captures the member pointer and the decimals by value, since it is kept
        // in the layout long after this call has returned; a capture by reference would dangle.
        auto fixo = [](const char* nome, Currency TRegistroC176::*campo, int decimais) {
            return C::Livre(nome, [campo, decimais](const TFxTXTClass& e, const TRegistroC176& r) {
                return e.DFill((r.*campo).ToDouble(), decimais, true);
            });
        };
        // Eight entries after the record name, which gives the nine fields of the oldest form.
        LayoutRegistro<TRegistroC176> l{
            QStringLiteral("C176"),
            {C::Texto("COD_MOD_ULT_E", &TRegistroC176::COD_MOD_ULT_E),
             C::Texto("NUM_DOC_ULT_E", &TRegistroC176::NUM_DOC_ULT_E),
             C::Texto("SER_ULT_E", &TRegistroC176::SER_ULT_E),
             C::Data("DT_ULT_E", &TRegistroC176::DT_ULT_E),
             C::Texto("COD_PART_ULT_E", &TRegistroC176::COD_PART_ULT_E),
             C::Decimais("QUANT_ULT_E", &TRegistroC176::QUANT_ULT_E, 3),
             C::Decimais("VL_UNIT_ULT_E", &TRegistroC176::VL_UNIT_ULT_E, 3),
             C::Decimais("VL_UNIT_BC_ST", &TRegistroC176::VL_UNIT_BC_ST, 3)}};
        // These 17 entries become fields 10 to 26, in the order of the list: CHAVE_NFE_ULT_E is
        // field 10 and NUM_DA field 26.
        if (v >= 1) {
            // The temporary vector lives until the loop ends, so its elements can be moved into
            // the layout one by one.
            for (auto& campo : std::vector<CampoSped<TRegistroC176>>{
                     C::Texto("CHAVE_NFE_ULT_E", &TRegistroC176::CHAVE_NFE_ULT_E),
                     C::Texto("NUM_ITEM_ULT_E", &TRegistroC176::NUM_ITEM_ULT_E),
                     fixo("VL_UNIT_BC_ICMS_ULT_E", &TRegistroC176::VL_UNIT_BC_ICMS_ULT_E, 2),
                     fixo("ALIQ_ICMS_ULT_E", &TRegistroC176::ALIQ_ICMS_ULT_E, 2),
                     fixo("VL_UNIT_LIMITE_BC_ICMS_ULT_E",
                          &TRegistroC176::VL_UNIT_LIMITE_BC_ICMS_ULT_E, 2),
                     fixo("VL_UNIT_ICMS_ULT_E", &TRegistroC176::VL_UNIT_ICMS_ULT_E, 3),
                     fixo("ALIQ_ST_ULT_E", &TRegistroC176::ALIQ_ST_ULT_E, 2),
                     fixo("VL_UNIT_RES", &TRegistroC176::VL_UNIT_RES, 3),
                     C::Texto("COD_RESP_RET", &TRegistroC176::COD_RESP_RET),
                     C::Texto("COD_MOT_RES",
                              [](const TRegistroC176& r) {
                                  // The reason is stored as a number, not as text, so it is
                                  // converted when the line is built.
                                  return MotivoRessarcimentoParaTexto(r.COD_MOT_RES);
                              }),
                     C::Texto("CHAVE_NFE_RET", &TRegistroC176::CHAVE_NFE_RET),
                     C::Texto("COD_PART_NFE_RET", &TRegistroC176::COD_PART_NFE_RET),
                     C::Texto("SER_NFE_RET", &TRegistroC176::SER_NFE_RET),
                     C::Texto("NUM_NFE_RET", &TRegistroC176::NUM_NFE_RET),
                     C::Texto("ITEM_NFE_RET", &TRegistroC176::ITEM_NFE_RET),
                     C::Texto("COD_DA", &TRegistroC176::COD_DA),
                     C::Texto("NUM_DA", &TRegistroC176::NUM_DA)}) {
                l.campos.push_back(std::move(campo));
            }
        }
        // Field 27 has to follow the block above; variant 2 passes both tests, so it can't land
        // directly behind field 9.
        if (v >= 2) {
            l.campos.push_back(
                C::Numero("VL_UNIT_RES_FCP_ST", &TRegistroC176::VL_UNIT_RES_FCP_ST, 3));
        }
        return l;
    };
    // The index must be 0, 1 or 2, and it is not checked here. WriteRegistroC176 yields no other
    // value.
    static const LayoutRegistro<TRegistroC176> variantes[3] = {montar(0), montar(1), montar(2)};
    return variantes[variante];
}

// From version 112 the stamp gives way to the item information code.
const LayoutRegistro<TRegistroC177>& LayoutC177(bool informacaoItem) {
    using C = Campos<TRegistroC177>;
    // The quantity of stamps is asked for with 0 decimals, although its member is a Currency.
    static const LayoutRegistro<TRegistroC177> selo{
        QStringLiteral("C177"),
        {C::Texto("COD_SELO_IPI", &TRegistroC177::COD_SELO_IPI),
         C::Numero("QT_SELO_IPI", &TRegistroC177::QT_SELO_IPI, 0)}};
    // Both forms carry the name C177 and read the same struct, so a record may have all three
    // members filled and just those of the chosen form reach the line.
    static const LayoutRegistro<TRegistroC177> item{
        QStringLiteral("C177"), {C::Texto("COD_INF_ITEM", &TRegistroC177::COD_INF_ITEM)}};
    return informacaoItem ? item : selo;
}

// VL_UNID is a Currency and takes the default decimals of Numero, while QUANT_PAD is a double and
// is given three.
const LayoutRegistro<TRegistroC178>& LayoutC178() {
    using C = Campos<TRegistroC178>;
    static const LayoutRegistro<TRegistroC178> l{
        QStringLiteral("C178"),
        {C::Texto("CL_ENQ", &TRegistroC178::CL_ENQ), C::Numero("VL_UNID", &TRegistroC178::VL_UNID),
         C::Decimais("QUANT_PAD", &TRegistroC178::QUANT_PAD, 3)}};
    return l;
}

// Five Currency amounts, all with the default decimals of Numero. They are taken as the caller
// stored them; no total is derived from the others.
const LayoutRegistro<TRegistroC179>& LayoutC179() {
    using C = Campos<TRegistroC179>;
    static const LayoutRegistro<TRegistroC179> l{
        QStringLiteral("C179"),
        {C::Numero("BC_ST_ORIG_DEST", &TRegistroC179::BC_ST_ORIG_DEST),
         C::Numero("ICMS_ST_REP", &TRegistroC179::ICMS_ST_REP),
         C::Numero("ICMS_ST_COMPL", &TRegistroC179::ICMS_ST_COMPL),
         C::Numero("BC_RET", &TRegistroC179::BC_RET),
         C::Numero("ICMS_RET", &TRegistroC179::ICMS_RET)}};
    return l;
}

// Quantities and unit values have six decimals here, against three in C176, so the members are
// doubles and the layout states the 6 each time.
const LayoutRegistro<TRegistroC180>& LayoutC180() {
    using C = Campos<TRegistroC180>;
    static const LayoutRegistro<TRegistroC180> l{
        QStringLiteral("C180"),
        {C::Texto("COD_RESP_RET", &TRegistroC180::COD_RESP_RET),
         C::Decimais("QUANT_CONV", &TRegistroC180::QUANT_CONV, 6),
         C::Texto("UNID", &TRegistroC180::UNID),
         C::Decimais("VL_UNIT_CONV", &TRegistroC180::VL_UNIT_CONV, 6),
         C::Decimais("VL_UNIT_ICMS_OP_CONV", &TRegistroC180::VL_UNIT_ICMS_OP_CONV, 6),
         C::Decimais("VL_UNIT_BC_ICMS_ST_CONV", &TRegistroC180::VL_UNIT_BC_ICMS_ST_CONV, 6),
         C::Decimais("VL_UNIT_ICMS_ST_CONV", &TRegistroC180::VL_UNIT_ICMS_ST_CONV, 6),
         C::Decimais("VL_UNIT_FCP_ST_CONV", &TRegistroC180::VL_UNIT_FCP_ST_CONV, 6),
         C::Texto("COD_DA", &TRegistroC180::COD_DA), C::Texto("NUM_DA", &TRegistroC180::NUM_DA)}};
    return l;
}

// Two kinds of unit value meet in this record: VL_UNIT_CONV_SAIDA is a plain double and goes
// through Decimais, while the values from VL_UNIT_ICMS_OP_ESTOQUE_CONV_SAIDA on are NumeroOpcional
// members and need ValorDecimais. A field moved from one type to the other has to change its
// function too.
const LayoutRegistro<TRegistroC181>& LayoutC181() {
    using C = Campos<TRegistroC181>;
    static const LayoutRegistro<TRegistroC181> l{
        QStringLiteral("C181"),
        {C::Texto("COD_MOT_REST_COMPL", &TRegistroC181::COD_MOT_REST_COMPL),
         C::Numero("QUANT_CONV", &TRegistroC181::QUANT_CONV, 6),
         C::Texto("UNID", &TRegistroC181::UNID),
         C::Texto("COD_MOD_SAIDA", &TRegistroC181::COD_MOD_SAIDA),
         C::Texto("SERIE_SAIDA", &TRegistroC181::SERIE_SAIDA),
         C::Texto("ECF_FAB_SAIDA", &TRegistroC181::ECF_FAB_SAIDA),
         C::Texto("NUM_DOC_SAIDA", &TRegistroC181::NUM_DOC_SAIDA),
         C::Texto("CHV_DFE_SAIDA", &TRegistroC181::CHV_DFE_SAIDA),
         C::Data("DT_DOC_SAIDA", &TRegistroC181::DT_DOC_SAIDA),
         C::Texto("NUM_ITEM_SAIDA", &TRegistroC181::NUM_ITEM_SAIDA),
         C::Decimais("VL_UNIT_CONV_SAIDA", &TRegistroC181::VL_UNIT_CONV_SAIDA, 6, true),
         C::ValorDecimais("VL_UNIT_ICMS_OP_ESTOQUE_CONV_SAIDA",
                          &TRegistroC181::VL_UNIT_ICMS_OP_ESTOQUE_CONV_SAIDA, 6),
         C::ValorDecimais("VL_UNIT_ICMS_ST_ESTOQUE_CONV_SAIDA",
                          &TRegistroC181::VL_UNIT_ICMS_ST_ESTOQUE_CONV_SAIDA, 6),
         C::ValorDecimais("VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV_SAIDA",
                          &TRegistroC181::VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV_SAIDA, 6),
         C::ValorDecimais("VL_UNIT_ICMS_NA_OPERACAO_CONV_SAIDA",
                          &TRegistroC181::VL_UNIT_ICMS_NA_OPERACAO_CONV_SAIDA, 6),
         C::ValorDecimais("VL_UNIT_ICMS_OP_CONV_SAIDA", &TRegistroC181::VL_UNIT_ICMS_OP_CONV_SAIDA,
                          6),
         C::ValorDecimais("VL_UNIT_ICMS_ST_CONV_REST", &TRegistroC181::VL_UNIT_ICMS_ST_CONV_REST,
                          6),
         C::ValorDecimais("VL_UNIT_FCP_ST_CONV_REST", &TRegistroC181::VL_UNIT_FCP_ST_CONV_REST, 6),
         C::ValorDecimais("VL_UNIT_ICMS_ST_CONV_COMPL", &TRegistroC181::VL_UNIT_ICMS_ST_CONV_COMPL,
                          6),
         C::ValorDecimais("VL_UNIT_FCP_ST_CONV_COMPL", &TRegistroC181::VL_UNIT_FCP_ST_CONV_COMPL,
                          6)}};
    return l;
}

}  // namespace

// The item goes to the document that UltimoC100 returns, so the C100 has to be created before its
// items. The name passed along tells that function which record was being added.
TRegistroC170* TBloco_C::RegistroC170New() {
    return UltimoC100("C170").RegistroC170.New();
}

// Defines the New method of a complement, which is added to the last item of the last document.
// With no document the inner test gives nullptr instead of calling Ultimo on it, and Pai receives
// that null with the names of the record and of its parent. Complements must be added before the
// next C170: once item 2 exists, a new C173 can no longer go to item 1. registroC001_ is used
// without a test and must already exist.
#define BO_EFD_NEW_C17X(n)                                                                         \
    TRegistroC##n* TBloco_C::RegistroC##n##New() {                                                 \
        TRegistroC100* doc = registroC001_->RegistroC100.Ultimo();                                 \
        return Pai(doc ? doc->RegistroC170.Ultimo() : nullptr, "C" #n, "C170").RegistroC##n.New(); \
    }
// The number alone is passed, since it is pasted into type, list and method names and also turned
// into text: 171 gives TRegistroC171, RegistroC171New and "C171".
BO_EFD_NEW_C17X(171)
BO_EFD_NEW_C17X(172)
BO_EFD_NEW_C17X(173)
BO_EFD_NEW_C17X(174)
BO_EFD_NEW_C17X(175)
BO_EFD_NEW_C17X(176)
BO_EFD_NEW_C17X(177)
BO_EFD_NEW_C17X(178)
BO_EFD_NEW_C17X(179)
BO_EFD_NEW_C17X(180)
BO_EFD_NEW_C17X(181)
#undef BO_EFD_NEW_C17X

// ---- Writers of the items ----------------------------------------------------------------

TFxIndPerfil TBloco_C::Perfil() const {
    // Without a linked block 0 the profile counts as A, so the profile half of the checks for C180
    // and C181 is then fulfilled.
    return Bloco_0() ? Bloco_0()->Registro0000().IND_PERFIL : pfPerfilA;
}

// Writes the items of one document depth first: the line of an item, then its complements in
// ascending record number, then the next item. The two events enclose the whole group and are
// called even when the document has no items.
void TBloco_C::WriteRegistroC170(const TRegistroC100& pai) {
    AddLinhaDeEvento(*this, OnBeforeWriteRegistroC170);
    // Period and version are the same for all items, so the layout is chosen once before the loop.
    // 1 January 2012 itself already gets four decimals.
    const LayoutRegistro<TRegistroC170>& layout =
        LayoutC170(DT_INI() >= Data(2012, 1, 1), VersaoAPartirDe(vlVersao112));
    const bool pernambuco = UFContribuinte() == QLatin1String("PE");
    for (const auto& r : pai.RegistroC170) {
        // The item's line goes first, because the complements that follow carry no key to it and
        // belong to it by position alone.
        Linha(MontaLinha(*this, layout, *r), OnWriteRegistroC170);
        WriteRegistroC171(*r);
        WriteRegistroC172(*r);
        WriteRegistroC173(*r);
        WriteRegistroC174(*r);
        WriteRegistroC175(*r);
        WriteRegistroC176(*r);
        // The stamp or item information is a record of Pernambuco only.
        if (pernambuco) {
            // For other states the C177 records a caller has added stay in memory: they are
            // neither written nor added to RegistroC177Count.
            WriteRegistroC177(*r);
        }
        WriteRegistroC178(*r);
        WriteRegistroC179(*r);
        // This record and the next need the document as well as the item, since its IND_OPER
        // decides whether they are allowed.
        WriteRegistroC180(pai, *r);
        WriteRegistroC181(pai, *r);
    }
    AddLinhaDeEvento(*this, OnAfterWriteRegistroC170);
    // Added and not assigned, because the method runs once per document: one with 3 items followed
    // by one with 2 leaves 5.
    RegistroC170Count += pai.RegistroC170.Count();
}

// The complements have no children of their own, hence semFilhos. The counter is handed to
// EscreveLista together with the list, so each record type must pass its own.
void TBloco_C::WriteRegistroC171(const TRegistroC170& pai) {
    EscreveLista(pai.RegistroC171, LayoutC171(), RegistroC171Count, semFilhos);
}
void TBloco_C::WriteRegistroC172(const TRegistroC170& pai) {
    EscreveLista(pai.RegistroC172, LayoutC172(), RegistroC172Count, semFilhos);
}
void TBloco_C::WriteRegistroC173(const TRegistroC170& pai) {
    EscreveLista(pai.RegistroC173, LayoutC173(), RegistroC173Count, semFilhos);
}
void TBloco_C::WriteRegistroC174(const TRegistroC170& pai) {
    EscreveLista(pai.RegistroC174, LayoutC174(), RegistroC174Count, semFilhos);
}
void TBloco_C::WriteRegistroC175(const TRegistroC170& pai) {
    EscreveLista(pai.RegistroC175, LayoutC175(), RegistroC175Count, semFilhos);
}
// The date is tested first, so a period before 2017 keeps variant 0 even if the version is 112 or
// later. From 1 January 2017 on the version chooses between 1 and 2.
void TBloco_C::WriteRegistroC176(const TRegistroC170& pai) {
    int variante = 0;
    if (DT_INI() >= Data(2017, 1, 1)) {
        variante = VersaoAPartirDe(vlVersao112) ? 2 : 1;
    }
    EscreveLista(pai.RegistroC176, LayoutC176(variante), RegistroC176Count, semFilhos);
}
// The version flag chooses the form here, while the state was already tested by WriteRegistroC170;
// a call from elsewhere would bypass that test.
void TBloco_C::WriteRegistroC177(const TRegistroC170& pai) {
    EscreveLista(pai.RegistroC177, LayoutC177(VersaoAPartirDe(vlVersao112)), RegistroC177Count,
                 semFilhos);
}
void TBloco_C::WriteRegistroC178(const TRegistroC170& pai) {
    EscreveLista(pai.RegistroC178, LayoutC178(), RegistroC178Count, semFilhos);
}
void TBloco_C::WriteRegistroC179(const TRegistroC170& pai) {
    EscreveLista(pai.RegistroC179, LayoutC179(), RegistroC179Count, semFilhos);
}

// The condition holds for an empty list, whatever the document. With records present, both the
// operation must not be tpSaidaPrestacao and the profile must not be C: an entry in profile A
// passes, the same entry in profile C does not. "PerfilC" fills the %s of the message.
void TBloco_C::WriteRegistroC180(const TRegistroC100& doc, const TRegistroC170& pai) {
    Check(pai.RegistroC180.Vazia() || (doc.IND_OPER != tpSaidaPrestacao && Perfil() != pfPerfilC),
          QStringLiteral("O RegistroC180, não deve ser gerado em movimentações de saída ou %s, "
                         "conforme ATO COTEPE 09/08"),
          "PerfilC");
    EscreveLista(pai.RegistroC180, LayoutC180(), RegistroC180Count, semFilhos);
}

// Same rule as for C180, checked separately so that the message names the right record. The check
// comes before the C181 lines, but the item's own line and its earlier complements have been
// handed on by then.
void TBloco_C::WriteRegistroC181(const TRegistroC100& doc, const TRegistroC170& pai) {
    Check(pai.RegistroC181.Vazia() || (doc.IND_OPER != tpSaidaPrestacao && Perfil() != pfPerfilC),
          QStringLiteral("O RegistroC181, não deve ser gerado em movimentações de saída ou %s, "
                         "conforme ATO COTEPE 09/08"),
          "PerfilC");
    EscreveLista(pai.RegistroC181, LayoutC181(), RegistroC181Count, semFilhos);
}

}  // namespace tools::sped::efd
