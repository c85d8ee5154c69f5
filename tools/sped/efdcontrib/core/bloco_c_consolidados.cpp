// Block C: the consumer notes and fiscal printer groups (C380 to C499), the utility bills
// (C500, C600) and the CF-e SAT coupons (C800 to C890).

#include "tools/sped/efdcontrib/core/bloco_c.h"

#include "tools/sped/efd/core/efd_conversoes.h"
#include "tools/sped/efdcontrib/core/bloco_0.h"
#include "tools/sped/efdcontrib/core/campos_epc.h"
#include "tools/sped/efdcontrib/core/epc_conversoes.h"
#include "tools/sped/txt/core/layout_registro.h"

namespace tools::sped::efdcontrib {

using tools::sped::Campos;
using tools::sped::LayoutRegistro;
using tools::sped::MontaLinha;
using tools::sped::TFxTXTClass;
using tools::sped::efd::Data;

namespace {

// Keeps the consolidated Block C records in a tree under C010 and turns them into text lines. The
// New methods append a record to the latest parent of its kind, so the order of calls decides the
// parentage, and a child asked for before its parent ends in the SemPai exception. The Write
// methods take one C010, walk its lists parent first, and hand one line per record to Linha. Most
// lines come from MontaLinha and a static layout; C481, C485, C491 and C495 are joined by hand
// because an event can change how their values are written. The top list is cleared once its group
// has been written.
template <class R>
using CamposC = CamposEpc<R>;

// The layout is built on the first call and shared by later ones, so the returned reference stays
// valid and callers must not expect a fresh copy. The name and the member pointer of a field are
// independent arguments: pairing a name with another member of the same type, such as DT_DOC_INI
// with DT_DOC_FIN, still compiles and puts the wrong value in the line.
const LayoutRegistro<TRegistroC380>& LayoutC380() {
    using C = CamposC<TRegistroC380>;
    static const LayoutRegistro<TRegistroC380> l{
        QStringLiteral("C380"),
        {C::Texto("COD_MOD", &TRegistroC380::COD_MOD, 2),
         C::Data("DT_DOC_INI", &TRegistroC380::DT_DOC_INI),
         C::Data("DT_DOC_FIN", &TRegistroC380::DT_DOC_FIN),
         C::Inteiro("NUM_DOC_INI", &TRegistroC380::NUM_DOC_INI, 6, true),
         C::Inteiro("NUM_DOC_FIN", &TRegistroC380::NUM_DOC_FIN, 6, true),
         C::N("VL_DOC", &TRegistroC380::VL_DOC), C::N("VL_DOC_CANC", &TRegistroC380::VL_DOC_CANC)}};
    return l;
}

// C381 and C385 are the PIS and COFINS halves of the same detail, with nine fields in the same
// order and the same kinds of field. A change of order or decimals in one usually has to be
// weighed for the other.
const LayoutRegistro<TRegistroC381>& LayoutC381() {
    using C = CamposC<TRegistroC381>;
    static const LayoutRegistro<TRegistroC381> l{
        QStringLiteral("C381"),
        {C::Codigo("CST_PIS", &TRegistroC381::CST_PIS, &CstPisParaTexto),
         C::Texto("COD_ITEM", &TRegistroC381::COD_ITEM), C::N("VL_ITEM", &TRegistroC381::VL_ITEM),
         C::VN("VL_BC_PIS", &TRegistroC381::VL_BC_PIS),
         C::V("ALIQ_PIS", &TRegistroC381::ALIQ_PIS, 4),
         C::VN("QUANT_BC_PIS", &TRegistroC381::QUANT_BC_PIS),
         C::V("ALIQ_PIS_QUANT", &TRegistroC381::ALIQ_PIS_QUANT, 4),
         C::VN("VL_PIS", &TRegistroC381::VL_PIS), C::Texto("COD_CTA", &TRegistroC381::COD_CTA)}};
    return l;
}

const LayoutRegistro<TRegistroC385>& LayoutC385() {
    using C = CamposC<TRegistroC385>;
    static const LayoutRegistro<TRegistroC385> l{
        QStringLiteral("C385"),
        {C::Codigo("CST_COFINS", &TRegistroC385::CST_COFINS, &CstCofinsParaTexto),
         C::Texto("COD_ITEM", &TRegistroC385::COD_ITEM), C::N("VL_ITEM", &TRegistroC385::VL_ITEM),
         C::VN("VL_BC_COFINS", &TRegistroC385::VL_BC_COFINS),
         C::V("ALIQ_COFINS", &TRegistroC385::ALIQ_COFINS, 4),
         C::VN("QUANT_BC_COFINS", &TRegistroC385::QUANT_BC_COFINS),
         C::V("ALIQ_COFINS_QUANT", &TRegistroC385::ALIQ_COFINS_QUANT, 4),
         C::VN("VL_COFINS", &TRegistroC385::VL_COFINS),
         C::Texto("COD_CTA", &TRegistroC385::COD_CTA)}};
    return l;
}

// Here SER, SUB_SER and NUM_DOC are text fields with no width given, whereas C500 takes SUB and
// NUM_DOC as integers. Code that fills both records cannot treat these members alike.
const LayoutRegistro<TRegistroC395>& LayoutC395() {
    using C = CamposC<TRegistroC395>;
    static const LayoutRegistro<TRegistroC395> l{
        QStringLiteral("C395"),
        {C::Texto("COD_MOD", &TRegistroC395::COD_MOD),
         C::Texto("COD_PART", &TRegistroC395::COD_PART), C::Texto("SER", &TRegistroC395::SER),
         C::Texto("SUB_SER", &TRegistroC395::SUB_SER), C::Texto("NUM_DOC", &TRegistroC395::NUM_DOC),
         C::Data("DT_DOC", &TRegistroC395::DT_DOC), C::N("VL_DOC", &TRegistroC395::VL_DOC)}};
    return l;
}

// Unlike C381 and C385, one C396 carries both contributions: the PIS fields and then the COFINS
// fields follow the shared item, discount and credit nature. The two situation codes go through
// different converters, which must stay matched to their own member.
const LayoutRegistro<TRegistroC396>& LayoutC396() {
    using C = CamposC<TRegistroC396>;
    static const LayoutRegistro<TRegistroC396> l{
        QStringLiteral("C396"),
        {C::Texto("COD_ITEM", &TRegistroC396::COD_ITEM), C::N("VL_ITEM", &TRegistroC396::VL_ITEM),
         C::N("VL_DESC", &TRegistroC396::VL_DESC),
         C::Codigo("NAT_BC_CRED", &TRegistroC396::NAT_BC_CRED, &NatBcCredParaTexto),
         C::Codigo("CST_PIS", &TRegistroC396::CST_PIS, &CstPisParaTexto),
         C::N("VL_BC_PIS", &TRegistroC396::VL_BC_PIS),
         C::F("ALIQ_PIS", &TRegistroC396::ALIQ_PIS, 4), C::N("VL_PIS", &TRegistroC396::VL_PIS),
         C::Codigo("CST_COFINS", &TRegistroC396::CST_COFINS, &CstCofinsParaTexto),
         C::N("VL_BC_COFINS", &TRegistroC396::VL_BC_COFINS),
         C::F("ALIQ_COFINS", &TRegistroC396::ALIQ_COFINS, 4),
         C::N("VL_COFINS", &TRegistroC396::VL_COFINS),
         C::Texto("COD_CTA", &TRegistroC396::COD_CTA)}};
    return l;
}

const LayoutRegistro<TRegistroC400>& LayoutC400() {
    using C = CamposC<TRegistroC400>;
    static const LayoutRegistro<TRegistroC400> l{
        QStringLiteral("C400"),
        {C::Texto("COD_MOD", &TRegistroC400::COD_MOD), C::Texto("ECF_MOD", &TRegistroC400::ECF_MOD),
         C::Texto("ECF_FAB", &TRegistroC400::ECF_FAB),
         C::Inteiro("ECF_CX", &TRegistroC400::ECF_CX, 3)}};
    return l;
}

// GT_FIN and VL_BRT are adjacent members of the same kind, so nothing but their place in this list
// tells them apart in the line.
const LayoutRegistro<TRegistroC405>& LayoutC405() {
    using C = CamposC<TRegistroC405>;
    static const LayoutRegistro<TRegistroC405> l{
        QStringLiteral("C405"),
        {C::Data("DT_DOC", &TRegistroC405::DT_DOC), C::Inteiro("CRO", &TRegistroC405::CRO, 3),
         C::Inteiro("CRZ", &TRegistroC405::CRZ, 6),
         C::Inteiro("NUM_COO_FIN", &TRegistroC405::NUM_COO_FIN, 6),
         C::N("GT_FIN", &TRegistroC405::GT_FIN), C::N("VL_BRT", &TRegistroC405::VL_BRT)}};
    return l;
}

const LayoutRegistro<TRegistroC490>& LayoutC490() {
    using C = CamposC<TRegistroC490>;
    static const LayoutRegistro<TRegistroC490> l{QStringLiteral("C490"),
                                                 {C::Data("DT_DOC_INI", &TRegistroC490::DT_DOC_INI),
                                                  C::Data("DT_DOC_FIN", &TRegistroC490::DT_DOC_FIN),
                                                  C::Texto("COD_MOD", &TRegistroC490::COD_MOD)}};
    return l;
}

// The five contribution values of C481, C485, C491 and C495. Without the record type's event
// they are optional numbers with fixed decimals; with it they are read as numbers and a field
// whose flag is set is empty when zero.
struct CincoValores {
    // Borrowed pointers into a record, in the fixed order base, rate, quantity base, rate by
    // quantity, contribution value. The decimals table and the event flags use the same indexes,
    // so the order cannot change in one place alone. The struct must not outlive the record it was
    // made from.
    const NumeroOpcional* v[5];
};

// Reads one of the five values as a plain number for the branch with an event. Only the null state
// is refused; an unassigned value passes on to Valor. The campo argument is the position among the
// five values, counted from 1, not the position in the line: a null ALIQ_PIS in C481 is reported
// as field 2.
double ComoNumero(const NumeroOpcional& v, const char* registro, int campo) {
    if (v.EstadoAtual() == NumeroOpcional::Estado::Nulo) {
        throw EFxSPEDPisCofinsException(
            QStringLiteral("Registro %1: o campo %2 não tem valor numérico.")
                .arg(QLatin1String(registro))
                .arg(campo));
    }
    return v.Valor();
}

// Writes the five values as one run of fields for the four hand-built records. A null nulos
// pointer means that no event handler is set, which is different from an array of five false
// flags: the first takes the optional-number path, the second the path that requires numbers.
QString CamposDosValores(const TFxTXTClass& e, const CincoValores& c, const bool* nulos,
                         const char* registro) {
    // Decimals by index: 2 for the base, 4 for the rate, 3 for the quantity, 4 for the rate by
    // quantity and 2 for the value.
    static constexpr int kDecimais[5] = {2, 4, 3, 4, 2};
    QString s;
    for (int i = 0; i < 5; ++i) {
        if (!nulos) {
            // No null check is made on this path, so a null value that would stop the write when a
            // handler is set is simply passed to VDFill here.
            s += e.VDFill(*c.v[i], kDecimais[i]);
        } else if (i < 4) {
            s += e.DFill(ComoNumero(*c.v[i], registro, i + 1), kDecimais[i], nulos[i]);
        } else {
            // The last value goes through LFill with its own literal 2, so kDecimais[4] serves
            // only the path without an event. A change to the decimals of the contribution value
            // has to be made in both places.
            s += e.LFill(ComoNumero(*c.v[i], registro, i + 1), 0, 2, nulos[i]);
        }
    }
    return s;
}

// The Valores overloads hide the difference between PIS and COFINS member names, which lets
// CamposDosValores serve all four record types. Pointers to the members of r are returned, so r
// must be the stored record and not a temporary.
CincoValores Valores(const TRegistroC481& r) {
    return {{&r.VL_BC_PIS, &r.ALIQ_PIS, &r.QUANT_BC_PIS, &r.ALIQ_PIS_QUANT, &r.VL_PIS}};
}
// Same index order as the PIS overload: index 1 is ALIQ_COFINS here and ALIQ_PIS there, both
// written with 4 decimals.
CincoValores Valores(const TRegistroC485& r) {
    return {
        {&r.VL_BC_COFINS, &r.ALIQ_COFINS, &r.QUANT_BC_COFINS, &r.ALIQ_COFINS_QUANT, &r.VL_COFINS}};
}
CincoValores Valores(const TRegistroC491& r) {
    return {{&r.VL_BC_PIS, &r.ALIQ_PIS, &r.QUANT_BC_PIS, &r.ALIQ_PIS_QUANT, &r.VL_PIS}};
}
CincoValores Valores(const TRegistroC495& r) {
    return {
        {&r.VL_BC_COFINS, &r.ALIQ_COFINS, &r.QUANT_BC_COFINS, &r.ALIQ_COFINS_QUANT, &r.VL_COFINS}};
}

// The lines: C481/C485 put the values after VL_ITEM and end with COD_ITEM and COD_CTA;
// C491/C495 start with COD_ITEM and the CFOP.
QString LinhaValores(const TFxTXTClass& e, const TRegistroC481& r, const bool* nulos) {
    // WriteComEvento picks the overload by record type and passes nulos through untouched to
    // CamposDosValores. The literal "C481" is given twice, once as the first field of the line and
    // once for the error text, and both must agree.
    return e.LFill(QStringLiteral("C481")) + e.LFill(CstPisParaTexto(r.CST_PIS)) +
           e.LFill(r.VL_ITEM, 0, 2) + CamposDosValores(e, Valores(r), nulos, "C481") +
           e.LFill(r.COD_ITEM) + e.LFill(r.COD_CTA);
}
QString LinhaValores(const TFxTXTClass& e, const TRegistroC485& r, const bool* nulos) {
    return e.LFill(QStringLiteral("C485")) + e.LFill(CstCofinsParaTexto(r.CST_COFINS)) +
           e.LFill(r.VL_ITEM, 0, 2) + CamposDosValores(e, Valores(r), nulos, "C485") +
           e.LFill(r.COD_ITEM) + e.LFill(r.COD_CTA);
}
QString LinhaValores(const TFxTXTClass& e, const TRegistroC491& r, const bool* nulos) {
    // CFOP sits between the situation code and VL_ITEM, a field that C481 and C485 do not have.
    // The order of the terms in this sum is the order of the fields in the line, since no layout
    // describes this record.
    return e.LFill(QStringLiteral("C491")) + e.LFill(r.COD_ITEM) +
           e.LFill(CstPisParaTexto(r.CST_PIS)) + e.LFill(r.CFOP, 4) + e.LFill(r.VL_ITEM, 0, 2) +
           CamposDosValores(e, Valores(r), nulos, "C491") + e.LFill(r.COD_CTA);
}
QString LinhaValores(const TFxTXTClass& e, const TRegistroC495& r, const bool* nulos) {
    return e.LFill(QStringLiteral("C495")) + e.LFill(r.COD_ITEM) +
           e.LFill(CstCofinsParaTexto(r.CST_COFINS)) + e.LFill(r.CFOP, 4) +
           e.LFill(r.VL_ITEM, 0, 2) + CamposDosValores(e, Valores(r), nulos, "C495") +
           e.LFill(r.COD_CTA);
}

// C500 up to layout version 005 ends with VL_COFINS; from 006 CHV_DOCe follows.
const LayoutRegistro<TRegistroC500>& LayoutC500(bool comChave) {
    using C = CamposC<TRegistroC500>;
    // Builds either variant from one field list, so the fields common to both cannot drift apart.
    // C is a type alias, so the lambda needs no capture.
    static const auto montar = [](bool chave) {
        LayoutRegistro<TRegistroC500> l{
            QStringLiteral("C500"),
            {C::Texto("COD_PART", &TRegistroC500::COD_PART),
             C::Texto("COD_MOD", &TRegistroC500::COD_MOD, 2),
             C::Codigo("COD_SIT", &TRegistroC500::COD_SIT,
                       [](TFxCodSit v) { return OrdinalDoisDigitos(v); }),
             C::Texto("SER", &TRegistroC500::SER), C::Inteiro("SUB", &TRegistroC500::SUB, 3),
             C::Inteiro("NUM_DOC", &TRegistroC500::NUM_DOC, 9),
             C::Data("DT_DOC", &TRegistroC500::DT_DOC), C::Data("DT_ENT", &TRegistroC500::DT_ENT),
             C::N("VL_DOC", &TRegistroC500::VL_DOC), C::N("VL_ICMS", &TRegistroC500::VL_ICMS),
             C::Texto("COD_INF", &TRegistroC500::COD_INF), C::N("VL_PIS", &TRegistroC500::VL_PIS),
             C::N("VL_COFINS", &TRegistroC500::VL_COFINS)}};
        // The key is appended after the fixed list is complete, which makes it the last field. Any
        // new field common to both variants belongs in the list above, before this step.
        if (chave) {
            l.campos.push_back(C::Texto("CHV_DOCe", &TRegistroC500::CHV_DOCe));
        }
        return l;
    };
    // Both variants are built on the first call, whichever is asked for, and are kept apart. A
    // program can therefore write files of an older and a newer version in turn, and the choice
    // made for one does not stick to the next.
    static const LayoutRegistro<TRegistroC500> antigo = montar(false);
    static const LayoutRegistro<TRegistroC500> comChv = montar(true);
    return comChave ? comChv : antigo;
}

// The field list comes from LayoutPisConta, given just the record name, so the fields of C501 are
// not edited here. C601 in contrast spells out its own list.
const LayoutRegistro<TRegistroC501>& LayoutC501() {
    static const LayoutRegistro<TRegistroC501> l = LayoutPisConta("C501");
    return l;
}

// The COFINS counterpart of C501, with its fields taken from LayoutCofinsConta.
const LayoutRegistro<TRegistroC505>& LayoutC505() {
    static const LayoutRegistro<TRegistroC505> l = LayoutCofinsConta("C505");
    return l;
}

// From VL_DOC to VL_COFINS the fields are all values of the same kind, except for CONS, which is
// an integer placed between VL_DESC and VL_FORN. A swap among the values would compile without a
// warning, so check the order field by field when editing.
const LayoutRegistro<TRegistroC600>& LayoutC600() {
    using C = CamposC<TRegistroC600>;
    static const LayoutRegistro<TRegistroC600> l{
        QStringLiteral("C600"),
        {C::Texto("COD_MOD", &TRegistroC600::COD_MOD, 2),
         C::Inteiro("COD_MUN", &TRegistroC600::COD_MUN, 7),
         C::Texto("SER", &TRegistroC600::SER, 4),
         C::Inteiro("SUB", &TRegistroC600::SUB, 3),
         C::Inteiro("COD_CONS", &TRegistroC600::COD_CONS, 2),
         C::Inteiro("QTD_CONS", &TRegistroC600::QTD_CONS),
         C::Inteiro("QTD_CANC", &TRegistroC600::QTD_CANC),
         C::Data("DT_DOC", &TRegistroC600::DT_DOC),
         C::N("VL_DOC", &TRegistroC600::VL_DOC),
         C::N("VL_DESC", &TRegistroC600::VL_DESC),
         C::Inteiro("CONS", &TRegistroC600::CONS),
         C::N("VL_FORN", &TRegistroC600::VL_FORN),
         C::N("VL_SERV_NT", &TRegistroC600::VL_SERV_NT),
         C::N("VL_TERC", &TRegistroC600::VL_TERC),
         C::N("VL_DA", &TRegistroC600::VL_DA),
         C::N("VL_BC_ICMS", &TRegistroC600::VL_BC_ICMS),
         C::N("VL_ICMS", &TRegistroC600::VL_ICMS),
         C::N("VL_BC_ICMS_ST", &TRegistroC600::VL_BC_ICMS_ST),
         C::N("VL_ICMS_ST", &TRegistroC600::VL_ICMS_ST),
         C::N("VL_PIS", &TRegistroC600::VL_PIS),
         C::N("VL_COFINS", &TRegistroC600::VL_COFINS)}};
    return l;
}

// C601 and C605 mirror each other: situation code, item value, base, rate with 4 decimals,
// contribution value and account. Unlike C381 and C385 they have no quantity base and no rate by
// quantity.
const LayoutRegistro<TRegistroC601>& LayoutC601() {
    using C = CamposC<TRegistroC601>;
    static const LayoutRegistro<TRegistroC601> l{
        QStringLiteral("C601"),
        {C::Codigo("CST_PIS", &TRegistroC601::CST_PIS, &CstPisParaTexto),
         C::N("VL_ITEM", &TRegistroC601::VL_ITEM), C::N("VL_BC_PIS", &TRegistroC601::VL_BC_PIS),
         C::F("ALIQ_PIS", &TRegistroC601::ALIQ_PIS, 4), C::N("VL_PIS", &TRegistroC601::VL_PIS),
         C::Texto("COD_CTA", &TRegistroC601::COD_CTA)}};
    return l;
}

const LayoutRegistro<TRegistroC605>& LayoutC605() {
    using C = CamposC<TRegistroC605>;
    static const LayoutRegistro<TRegistroC605> l{
        QStringLiteral("C605"),
        {C::Codigo("CST_COFINS", &TRegistroC605::CST_COFINS, &CstCofinsParaTexto),
         C::N("VL_ITEM", &TRegistroC605::VL_ITEM),
         C::N("VL_BC_COFINS", &TRegistroC605::VL_BC_COFINS),
         C::F("ALIQ_COFINS", &TRegistroC605::ALIQ_COFINS, 4),
         C::N("VL_COFINS", &TRegistroC605::VL_COFINS),
         C::Texto("COD_CTA", &TRegistroC605::COD_CTA)}};
    return l;
}

const LayoutRegistro<TRegistroC860>& LayoutC860() {
    using C = CamposC<TRegistroC860>;
    static const LayoutRegistro<TRegistroC860> l{
        QStringLiteral("C860"),
        {C::Texto("COD_MOD", &TRegistroC860::COD_MOD, 2),
         C::Inteiro("NR_SAT", &TRegistroC860::NR_SAT, 9), C::Data("DT_DOC", &TRegistroC860::DT_DOC),
         C::Inteiro("DOC_INI", &TRegistroC860::DOC_INI, 6),
         C::Inteiro("DOC_FIM", &TRegistroC860::DOC_FIM, 6)}};
    return l;
}

// A value of C870 or C880 read as a number: unassigned is 0, null stops the write.
double Numero(const NumeroOpcional& v, const char* registro, const char* campo) {
    // The same rule as ComoNumero, but the message gives the field's name instead of its position.
    // Throwing here abandons WriteRegistroC860 midway: the lines before this one have already gone
    // to Linha, and the C860 list is not cleared.
    if (v.EstadoAtual() == NumeroOpcional::Estado::Nulo) {
        throw EFxSPEDPisCofinsException(QStringLiteral("Registro %1: o campo %2 não tem valor "
                                                       "numérico.")
                                            .arg(QLatin1String(registro), QLatin1String(campo)));
    }
    return v.Valor();
}

// Makes a layout field that reads a member through Numero and writes it with two decimals. The
// lambda lives as long as the static layout and keeps registro and nome as bare pointers, so both
// must be string literals or otherwise last until the program ends.
template <class R, class A>
typename Campos<R>::Campo NumeroLido(const char* registro, const char* nome, A acesso) {
    return Campos<R>::Livre(nome, [registro, nome, acesso](const TFxTXTClass& e, const R& r) {
        return e.LFill(Numero(std::invoke(acesso, r), registro, nome), 0, 2);
    });
}

// The rate of C870: empty when zero under the situation of tax paid by substitution.
template <class A, class S>
typename Campos<TRegistroC870>::Campo AliquotaC870(const char* nome, A acesso, S cst, int st) {
    // The PIS and COFINS situations are different enum types, so the situation is read through cst
    // and compared as an int with st. That lets one helper serve both rates; the caller must pair
    // the member with a constant of its own enum.
    return Campos<TRegistroC870>::Livre(
        nome, [nome, acesso, cst, st](const TFxTXTClass& e, const TRegistroC870& r) {
            // The number is read before the situation is looked at, so a null rate stops the write
            // even under tax substitution, where a zero would have been left empty.
            const double v = Numero(std::invoke(acesso, r), "C870", nome);
            // The third argument allows an empty field and does not force one. With CST_PIS equal
            // to stpisValorAliquotaPorST, a rate of 0 gives an empty field but a rate of 1.65 is
            // still written; with another situation, a rate of 0 is written as a zero with 4
            // decimals.
            return e.DFill(v, 4, static_cast<int>(std::invoke(cst, r)) == st);
        });
}

// Each rate takes its situation from the same half of the record: ALIQ_PIS looks at CST_PIS and
// ALIQ_COFINS at CST_COFINS. One rate can thus be empty while the other shows a zero.
const LayoutRegistro<TRegistroC870>& LayoutC870() {
    using C = CamposC<TRegistroC870>;
    using R = TRegistroC870;
    static const LayoutRegistro<TRegistroC870> l{
        QStringLiteral("C870"),
        {C::Texto("COD_ITEM", &R::COD_ITEM), C::Texto("CFOP", &R::CFOP, 4),
         NumeroLido<R>("C870", "VL_ITEM", &R::VL_ITEM),
         NumeroLido<R>("C870", "VL_DESC", &R::VL_DESC),
         C::Codigo("CST_PIS", &R::CST_PIS, &CstPisParaTexto),
         NumeroLido<R>("C870", "VL_BC_PIS", &R::VL_BC_PIS),
         AliquotaC870("ALIQ_PIS", &R::ALIQ_PIS, &R::CST_PIS, stpisValorAliquotaPorST),
         NumeroLido<R>("C870", "VL_PIS", &R::VL_PIS),
         C::Codigo("CST_COFINS", &R::CST_COFINS, &CstCofinsParaTexto),
         NumeroLido<R>("C870", "VL_BC_COFINS", &R::VL_BC_COFINS),
         AliquotaC870("ALIQ_COFINS", &R::ALIQ_COFINS, &R::CST_COFINS, stcofinsValorAliquotaPorST),
         NumeroLido<R>("C870", "VL_COFINS", &R::VL_COFINS), C::Texto("COD_CTA", &R::COD_CTA)}};
    return l;
}

// The sibling of C870 for contributions by quantity. It has no VL_DESC, and its rates do not look
// at the situation code, so the substitution rule of AliquotaC870 does not apply here.
const LayoutRegistro<TRegistroC880>& LayoutC880() {
    using C = CamposC<TRegistroC880>;
    using R = TRegistroC880;
    static const LayoutRegistro<TRegistroC880> l{
        QStringLiteral("C880"),
        {C::Texto("COD_ITEM", &R::COD_ITEM), C::Texto("CFOP", &R::CFOP, 4),
         NumeroLido<R>("C880", "VL_ITEM", &R::VL_ITEM),
         C::Codigo("CST_PIS", &R::CST_PIS, &CstPisParaTexto),
         NumeroLido<R>("C880", "QUANT_BC_PIS", &R::QUANT_BC_PIS),
         NumeroLido<R>("C880", "ALIQ_PIS_QUANT", &R::ALIQ_PIS_QUANT),
         NumeroLido<R>("C880", "VL_PIS", &R::VL_PIS),
         C::Codigo("CST_COFINS", &R::CST_COFINS, &CstCofinsParaTexto),
         NumeroLido<R>("C880", "QUANT_BC_COFINS", &R::QUANT_BC_COFINS),
         NumeroLido<R>("C880", "ALIQ_COFINS_QUANT", &R::ALIQ_COFINS_QUANT),
         NumeroLido<R>("C880", "VL_COFINS", &R::VL_COFINS), C::Texto("COD_CTA", &R::COD_CTA)}};
    return l;
}

}  // namespace

// Finds the parent for a new child: the last C380 of the last C010. The filho argument serves only
// the error text. With a C010 open but no C380 in it, RegistroC381New ends in SemPai with C381 and
// C380. Earlier C380 records cannot be reached this way.
TRegistroC380& TBloco_C::UltimoC380(const char* filho) const {
    TRegistroC380* r = UltimoC010("C380").RegistroC380.Ultimo();
    if (!r) {
        throw SemPai(filho, "C380");
    }
    return *r;
}

TRegistroC395& TBloco_C::UltimoC395(const char* filho) const {
    TRegistroC395* r = UltimoC010("C395").RegistroC395.Ultimo();
    if (!r) {
        throw SemPai(filho, "C395");
    }
    return *r;
}

TRegistroC400& TBloco_C::UltimoC400(const char* filho) const {
    TRegistroC400* r = UltimoC010("C400").RegistroC400.Ultimo();
    if (!r) {
        throw SemPai(filho, "C400");
    }
    return *r;
}

// Goes through the last C400 and not straight to C010, so opening a new C400 hides the C405
// records of the previous one. After C400, C405, C400, a call to RegistroC481New throws until the
// second C400 has a C405 of its own.
TRegistroC405& TBloco_C::UltimoC405(const char* filho) const {
    TRegistroC405* r = UltimoC400("C405").RegistroC405.Ultimo();
    if (!r) {
        throw SemPai(filho, "C405");
    }
    return *r;
}

TRegistroC490& TBloco_C::UltimoC490(const char* filho) const {
    TRegistroC490* r = UltimoC010("C490").RegistroC490.Ultimo();
    if (!r) {
        throw SemPai(filho, "C490");
    }
    return *r;
}

// The caller fills the record through the returned pointer and must do so before WriteRegistroC380
// runs, since that call empties the list.
TRegistroC380* TBloco_C::RegistroC380New() {
    return UltimoC010("C380").RegistroC380.New();
}
TRegistroC381* TBloco_C::RegistroC381New() {
    return UltimoC380("C381").RegistroC381.New();
}
TRegistroC385* TBloco_C::RegistroC385New() {
    return UltimoC380("C385").RegistroC385.New();
}
TRegistroC395* TBloco_C::RegistroC395New() {
    return UltimoC010("C395").RegistroC395.New();
}
TRegistroC396* TBloco_C::RegistroC396New() {
    return UltimoC395("C396").RegistroC396.New();
}
TRegistroC400* TBloco_C::RegistroC400New() {
    return UltimoC010("C400").RegistroC400.New();
}
TRegistroC405* TBloco_C::RegistroC405New() {
    return UltimoC400("C405").RegistroC405.New();
}
// C481 and C485 hang from a C405, two levels below C010, so both a C400 and a C405 must have been
// created first.
TRegistroC481* TBloco_C::RegistroC481New() {
    return UltimoC405("C481").RegistroC481.New();
}
TRegistroC485* TBloco_C::RegistroC485New() {
    return UltimoC405("C485").RegistroC485.New();
}
// C489 belongs to the C400 and not to a C405. It can be added before any C405 exists, and it is
// written after all the C405 groups of that C400.
TRegistroC489* TBloco_C::RegistroC489New() {
    return UltimoC400("C489").RegistroC489.New();
}
TRegistroC490* TBloco_C::RegistroC490New() {
    return UltimoC010("C490").RegistroC490.New();
}
TRegistroC491* TBloco_C::RegistroC491New() {
    return UltimoC490("C491").RegistroC491.New();
}
TRegistroC495* TBloco_C::RegistroC495New() {
    return UltimoC490("C495").RegistroC495.New();
}
TRegistroC499* TBloco_C::RegistroC499New() {
    return UltimoC490("C499").RegistroC499.New();
}

// Does for C500, C600, C800 and C860 what UltimoC380 and its siblings do for their groups, with
// the list chosen by a pointer to member. The list and the pai name are separate arguments, so a
// wrong name would still find the right parent but give a misleading error.
template <class R>
R& TBloco_C::Ultimo(TListaRegistros<R> TRegistroC010::*lista, const char* filho,
                    const char* pai) const {
    // The parentheses are needed because the call to Ultimo binds tighter than the
    // pointer-to-member operator.
    R* r = (UltimoC010(pai).*lista).Ultimo();
    if (!r) {
        throw SemPai(filho, pai);
    }
    return *r;
}

TRegistroC500* TBloco_C::RegistroC500New() {
    return UltimoC010("C500").RegistroC500.New();
}
// C501, C505 and C509 are siblings under the last C500, so they may be created in any order among
// themselves. The write sorts them by type.
TRegistroC501* TBloco_C::RegistroC501New() {
    return Ultimo(&TRegistroC010::RegistroC500, "C501", "C500").RegistroC501.New();
}
TRegistroC505* TBloco_C::RegistroC505New() {
    return Ultimo(&TRegistroC010::RegistroC500, "C505", "C500").RegistroC505.New();
}
TRegistroC509* TBloco_C::RegistroC509New() {
    return Ultimo(&TRegistroC010::RegistroC500, "C509", "C500").RegistroC509.New();
}
TRegistroC600* TBloco_C::RegistroC600New() {
    return UltimoC010("C600").RegistroC600.New();
}
TRegistroC601* TBloco_C::RegistroC601New() {
    return Ultimo(&TRegistroC010::RegistroC600, "C601", "C600").RegistroC601.New();
}
TRegistroC605* TBloco_C::RegistroC605New() {
    return Ultimo(&TRegistroC010::RegistroC600, "C605", "C600").RegistroC605.New();
}
TRegistroC609* TBloco_C::RegistroC609New() {
    return Ultimo(&TRegistroC010::RegistroC600, "C609", "C600").RegistroC609.New();
}
TRegistroC800* TBloco_C::RegistroC800New() {
    return UltimoC010("C800").RegistroC800.New();
}
TRegistroC810* TBloco_C::RegistroC810New() {
    return Ultimo(&TRegistroC010::RegistroC800, "C810", "C800").RegistroC810.New();
}
TRegistroC820* TBloco_C::RegistroC820New() {
    return Ultimo(&TRegistroC010::RegistroC800, "C820", "C800").RegistroC820.New();
}
TRegistroC830* TBloco_C::RegistroC830New() {
    return Ultimo(&TRegistroC010::RegistroC800, "C830", "C800").RegistroC830.New();
}
TRegistroC860* TBloco_C::RegistroC860New() {
    return UltimoC010("C860").RegistroC860.New();
}
// C870, C880 and C890 are each looked up against the last C860, so a C890 does not depend on any
// C870 or C880 having been added.
TRegistroC870* TBloco_C::RegistroC870New() {
    return Ultimo(&TRegistroC010::RegistroC860, "C870", "C860").RegistroC870.New();
}
TRegistroC880* TBloco_C::RegistroC880New() {
    return Ultimo(&TRegistroC010::RegistroC860, "C880", "C860").RegistroC880.New();
}
TRegistroC890* TBloco_C::RegistroC890New() {
    return Ultimo(&TRegistroC010::RegistroC860, "C890", "C860").RegistroC890.New();
}

// Writes one list of a record type that has an event. The type R selects the LinhaValores
// overload, and the presence of a handler decides whether the flag array or a null pointer goes
// down to CamposDosValores.
template <class R, class Evento>
void TBloco_C::WriteComEvento(TListaRegistros<R>& lista, const Evento& evento, const char*) {
    // The flags start false once per list: a handler's choice holds for the next records.
    bool nulos[5] = {false, false, false, false, false};
    for (const auto& r : lista) {
        if (evento) {
            // The handler runs before the line is built, so its flags already count for this
            // record. They follow the order of CincoValores. If it sets the second flag on the
            // first record and leaves it alone later, a zero rate in the second record is also
            // empty; a handler that wants a choice per record must set the flags each time.
            evento(*r, nulos[0], nulos[1], nulos[2], nulos[3], nulos[4]);
            Linha(LinhaValores(*this, *r, nulos));
        } else {
            Linha(LinhaValores(*this, *r, nullptr));
        }
    }
}

// Children are grouped by type and not by order of creation: a C381, a C385 and another C381 come
// out as both C381 lines and then the C385.
void TBloco_C::WriteRegistroC380(TRegistroC010& c010) {
    for (const auto& r : c010.RegistroC380) {
        Linha(MontaLinha(*this, LayoutC380(), *r));
        for (const auto& x : r->RegistroC381) {
            Linha(MontaLinha(*this, LayoutC381(), *x));
        }
        for (const auto& x : r->RegistroC385) {
            Linha(MontaLinha(*this, LayoutC385(), *x));
        }
    }
    // Cleared after the loop, since the loop still walks this list. A second call for the same
    // C010 then writes nothing, while an exception on the way leaves the list as it was.
    c010.RegistroC380.Clear();
}

void TBloco_C::WriteRegistroC395(TRegistroC010& c010) {
    for (const auto& r : c010.RegistroC395) {
        Linha(MontaLinha(*this, LayoutC395(), *r));
        for (const auto& x : r->RegistroC396) {
            Linha(MontaLinha(*this, LayoutC396(), *x));
        }
    }
    c010.RegistroC395.Clear();
}

// The order is depth first: the C400 line, then each C405 followed at once by its own C481 and
// C485 lines, and the C489 lines last. The nesting of the loops is what ties a detail line to its
// parent, as the children's layouts hold no reference to it.
void TBloco_C::WriteRegistroC400(TRegistroC010& c010) {
    for (const auto& r : c010.RegistroC400) {
        Linha(MontaLinha(*this, LayoutC400(), *r));
        for (const auto& z : r->RegistroC405) {
            Linha(MontaLinha(*this, LayoutC405(), *z));
            WriteComEvento(z->RegistroC481, OnBeforeWriteRegistroC481, "C481");
            WriteComEvento(z->RegistroC485, OnBeforeWriteRegistroC485, "C485");
        }
        for (const auto& x : r->RegistroC489) {
            Linha(MontaLinha(*this, LayoutProcesso("C489"), *x));
        }
    }
    c010.RegistroC400.Clear();
}

void TBloco_C::WriteRegistroC490(TRegistroC010& c010) {
    for (const auto& r : c010.RegistroC490) {
        Linha(MontaLinha(*this, LayoutC490(), *r));
        // C491 and C495 each have their own handler and their own set of flags, so a choice made
        // for PIS does not carry over to COFINS.
        WriteComEvento(r->RegistroC491, OnBeforeWriteRegistroC491, "C491");
        WriteComEvento(r->RegistroC495, OnBeforeWriteRegistroC495, "C495");
        for (const auto& x : r->RegistroC499) {
            Linha(MontaLinha(*this, LayoutProcesso("C499"), *x));
        }
    }
    c010.RegistroC490.Clear();
}

void TBloco_C::WriteRegistroC500(TRegistroC010& c010) {
    // Leaving early on an empty list keeps the need for block 0 limited to C010 records that
    // really have a C500.
    if (c010.RegistroC500.Vazia()) {
        return;
    }
    // Tested before the first line is written, so a missing block 0 never leaves a half-written
    // C500 group.
    if (!Bloco_0()) {
        throw EFxSPEDPisCofinsException(
            QStringLiteral("O registro C500 precisa da versão do leiaute do registro 0000."));
    }
    // Read at write time, so COD_VER must be set in record 0000 before this call. The comparison
    // relies on the version enumerators being declared in ascending order. One reading serves the
    // whole list, which gives all its C500 lines the same number of fields.
    const bool comChave = Bloco_0()->Registro0000().COD_VER >= vlVersao320;
    for (const auto& r : c010.RegistroC500) {
        Linha(MontaLinha(*this, LayoutC500(comChave), *r));
        for (const auto& x : r->RegistroC501) {
            Linha(MontaLinha(*this, LayoutC501(), *x));
        }
        for (const auto& x : r->RegistroC505) {
            Linha(MontaLinha(*this, LayoutC505(), *x));
        }
        for (const auto& x : r->RegistroC509) {
            Linha(MontaLinha(*this, LayoutProcesso("C509"), *x));
        }
    }
    c010.RegistroC500.Clear();
}

// Same shape as the C500 group but with a single layout, so it needs neither block 0 nor a
// version.
void TBloco_C::WriteRegistroC600(TRegistroC010& c010) {
    for (const auto& r : c010.RegistroC600) {
        Linha(MontaLinha(*this, LayoutC600(), *r));
        for (const auto& x : r->RegistroC601) {
            Linha(MontaLinha(*this, LayoutC601(), *x));
        }
        for (const auto& x : r->RegistroC605) {
            Linha(MontaLinha(*this, LayoutC605(), *x));
        }
        for (const auto& x : r->RegistroC609) {
            Linha(MontaLinha(*this, LayoutProcesso("C609"), *x));
        }
    }
    c010.RegistroC600.Clear();
}

// All C870 lines of a coupon range come before its C880 lines, and the C890 lines close the group.
// The layouts of C870 and C880 can throw on a null value, in which case the clearing at the end is
// not reached.
void TBloco_C::WriteRegistroC860(TRegistroC010& c010) {
    for (const auto& r : c010.RegistroC860) {
        Linha(MontaLinha(*this, LayoutC860(), *r));
        for (const auto& x : r->RegistroC870) {
            Linha(MontaLinha(*this, LayoutC870(), *x));
        }
        for (const auto& x : r->RegistroC880) {
            Linha(MontaLinha(*this, LayoutC880(), *x));
        }
        for (const auto& x : r->RegistroC890) {
            Linha(MontaLinha(*this, LayoutProcesso("C890"), *x));
        }
    }
    c010.RegistroC860.Clear();
}

}  // namespace tools::sped::efdcontrib
