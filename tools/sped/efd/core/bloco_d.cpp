/*
 * Builds and writes block D of the SPED EFD file: a tree of records is filled in through the New
 * methods and later turned into text lines. Each New method adds a child to the last parent
 * created, so callers must create parents before their children. The layout functions pair column
 * names with record members, in output order, and the Write methods walk the tree depth first, so
 * that each parent line is followed by the lines of its children. The counters grow while writing,
 * and clearing the block frees the tree and sets them back to zero.
 */
#include "tools/sped/efd/core/bloco_d.h"

#include <QHash>

#include "tools/sped/efd/core/bloco_0.h"
#include "tools/sped/efd/core/efd_conversoes.h"
#include "tools/sped/efd/core/efd_excecoes.h"
#include "tools/sped/efd/core/layouts_documentos.h"
#include "tools/sped/txt/core/layout_registro.h"

namespace tools::sped::efd {

using tools::sped::Campos;
using tools::sped::LayoutRegistro;
using tools::sped::MontaLinha;
using tools::sped::TFxTXTClass;

// Drops whitespace and the characters ( ) , - . / from the text, so "5.353" is stored as "5353".
// Nothing else is checked: letters and text of any length pass through, and a value made only of
// dropped characters is stored as empty text. The result is built in a local string, so the
// argument has been read to its end before valor_ changes.
TCfopLimpo& TCfopLimpo::operator=(const QString& valor) {
    QString limpo;
    limpo.reserve(valor.size());
    for (QChar c : valor) {
        if (!c.isSpace() && !QStringLiteral("(),-./").contains(c)) {
            limpo += c;
        }
    }
    // Compares the stripped forms, so assigning "5.353" over a stored "5353" leaves valor_
    // untouched.
    if (limpo != valor_) {
        valor_ = limpo;
    }
    return *this;
}

namespace {

// ---- D100 ------------------------------------------------------------------------------

// What the D100 line needs besides the record: the freight code of the period, whether the
// document is void (its values empty when zero) and whether its key is left out.
struct LinhaD100 {
    // Held by reference, so a LinhaD100 must not outlive the record it was built from. In
    // WriteRegistroD100 it lasts for one pass of the loop.
    const TRegistroD100& r;
    QString frt;
    bool vazioSeZero;
    bool semChave;
};

using CD100 = Campos<LinhaD100>;

// Wraps a pointer to member in a reader that takes a LinhaD100, because the D100 layout is typed
// on that struct and not on the record. The member type is a template parameter, and the explicit
// QString construction accepts any member that converts to a string.
template <class A>
CD100::Campo TextoD100(const char* nome, A TRegistroD100::*campo) {
    return CD100::Texto(nome, [campo](const LinhaD100& l) { return QString(l.r.*campo); });
}

// Goes through Livre, which receives the writer itself, because whether a zero is left blank
// depends on the situation of the document and is only known line by line. The value is written
// with 2 decimals, and l.vazioSeZero carries the choice made in WriteRegistroD100.
CD100::Campo ValorD100(const char* nome, Currency TRegistroD100::*campo) {
    return CD100::Livre(nome, [campo](const TFxTXTClass& e, const LinhaD100& l) {
        return e.LFill(l.r.*campo, 0, 2, l.vazioSeZero);
    });
}

// 23 fields before 2018; the municipalities of origin and destination from 01/01/2018.
const LayoutRegistro<LinhaD100>& LayoutD100(bool comMunicipios) {
    // The order of this list is the order of the columns in the line, so a field must not be moved
    // or inserted in the middle. The 22 fields here plus the record code make the 23 of the
    // shorter form.
    static const auto montar = [](bool municipios) {
        LayoutRegistro<LinhaD100> l{
            QStringLiteral("D100"),
            {CD100::Inteiro("IND_OPER", [](const LinhaD100& x) { return x.r.IND_OPER; }),
             CD100::Inteiro("IND_EMIT", [](const LinhaD100& x) { return x.r.IND_EMIT; }),
             TextoD100("COD_PART", &TRegistroD100::COD_PART),
             TextoD100("COD_MOD", &TRegistroD100::COD_MOD),
             CD100::Texto("COD_SIT",
                          [](const LinhaD100& x) { return CodSitParaTexto(x.r.COD_SIT); }),
             TextoD100("SER", &TRegistroD100::SER),
             TextoD100("SUB", &TRegistroD100::SUB),
             TextoD100("NUM_DOC", &TRegistroD100::NUM_DOC),
             CD100::Texto("CHV_CTE",
                          [](const LinhaD100& x) { return x.semChave ? QString() : x.r.CHV_CTE; }),
             CD100::Data("DT_DOC", [](const LinhaD100& x) { return x.r.DT_DOC; }),
             CD100::Data("DT_A_P", [](const LinhaD100& x) { return x.r.DT_A_P; }),
             TextoD100("TP_CT_e", &TRegistroD100::TP_CT_e),
             TextoD100("CHV_CTE_REF", &TRegistroD100::CHV_CTE_REF),
             ValorD100("VL_DOC", &TRegistroD100::VL_DOC),
             ValorD100("VL_DESC", &TRegistroD100::VL_DESC),
             CD100::Texto("IND_FRT", [](const LinhaD100& x) { return x.frt; }),
             ValorD100("VL_SERV", &TRegistroD100::VL_SERV),
             ValorD100("VL_BC_ICMS", &TRegistroD100::VL_BC_ICMS),
             ValorD100("VL_ICMS", &TRegistroD100::VL_ICMS),
             ValorD100("VL_NT", &TRegistroD100::VL_NT),
             TextoD100("COD_INF", &TRegistroD100::COD_INF),
             TextoD100("COD_CTA", &TRegistroD100::COD_CTA)}};
        // The two municipalities go after COD_CTA, at the end, so the first 23 columns are the
        // same in both forms and the longer one has 25.
        if (municipios) {
            l.campos.push_back(TextoD100("COD_MUN_ORIG", &TRegistroD100::COD_MUN_ORIG));
            l.campos.push_back(TextoD100("COD_MUN_DEST", &TRegistroD100::COD_MUN_DEST));
        }
        return l;
    };
    // Both forms are built on the first call and kept until the program ends, so the returned
    // reference stays valid and no layout is rebuilt for each document.
    static const LayoutRegistro<LinhaD100> curto = montar(false), longo = montar(true);
    return comMunicipios ? longo : curto;
}

// The freight code of a transport document: the table before 07/2012 and the one from it.
QString CodigoFreteTransporte(TFxIndFrt frt, TDateTime dtIni) {
    // The limit is inclusive: a period starting on 01/07/2012 already uses the second column of
    // the table.
    const bool desde072012 = dtIni >= Data(2012, 7, 1);
    // Indexed directly by the value of the enumeration, so the rows must stay in the order of its
    // enumerators, starting from zero. The same choice gives different digits by period:
    // tfPorContaTerceiros is "0" in the first column and "2" in the second, while "0" in the
    // second column means tfPorContaEmitente.
    static const char* const codigos[][2] = {
        {"1", "0"},  // tfPorContaEmitente
        {"2", "1"},  // tfPorContaDestinatario
        {"0", "2"},  // tfPorContaTerceiros
        {"1", "0"},  // tfProprioPorContaRemetente
        {"2", "1"},  // tfProprioPorContaDestinatario
        {"9", "9"},  // tfSemCobrancaFrete
    };
    // A value outside the table gives an empty field. Without this test the index below would read
    // past the ends of the array.
    if (frt < tfPorContaEmitente || frt > tfSemCobrancaFrete) {
        return {};
    }
    return QString::fromLatin1(codigos[frt][desde072012 ? 1 : 0]);
}

// ---- D101 to D197 ----------------------------------------------------------------------

const LayoutRegistro<TRegistroD101>& LayoutD101() {
    using C = Campos<TRegistroD101>;
    using R = TRegistroD101;
    // The layout is a function-local static, as in the functions that follow: it is built on first
    // use and shared by all later calls. The column order comes from this list alone, not from the
    // order of the members in the record.
    static const LayoutRegistro<R> l{QStringLiteral("D101"),
                                     {C::Numero("VL_FCP_UF_DEST", &R::VL_FCP_UF_DEST),
                                      C::Numero("VL_ICMS_UF_DEST", &R::VL_ICMS_UF_DEST),
                                      C::Numero("VL_ICMS_UF_REM", &R::VL_ICMS_UF_REM)}};
    return l;
}

const LayoutRegistro<TRegistroD110>& LayoutD110() {
    using C = Campos<TRegistroD110>;
    using R = TRegistroD110;
    // The text in each entry is the column name and the pointer says which member is read. The two
    // need not match: the NUM_ITEM column takes its value from NUN_ITEM.
    static const LayoutRegistro<R> l{
        QStringLiteral("D110"),
        {C::Inteiro("NUM_ITEM", &R::NUN_ITEM, 3), C::Texto("COD_ITEM", &R::COD_ITEM),
         C::Numero("VL_SERV", &R::VL_SERV), C::Numero("VL_OUT", &R::VL_OUT)}};
    return l;
}

const LayoutRegistro<TRegistroD120>& LayoutD120() {
    using C = Campos<TRegistroD120>;
    using R = TRegistroD120;
    static const LayoutRegistro<R> l{
        QStringLiteral("D120"),
        {C::Texto("COD_MUN_ORIG", &R::COD_MUN_ORIG), C::Texto("COD_MUN_DEST", &R::COD_MUN_DEST),
         C::Texto("VEIC_ID", &R::VEIC_ID), C::Texto("UF_ID", &R::UF_ID)}};
    return l;
}

// Keeps "no value" apart from "no redespacho": frNenhum gives an empty field, while
// frSemRedespacho gives "0". The codes are not consecutive, since frOutros is "9", so the
// enumeration cannot simply be cast to a number.
QString FreteRedespacho(TFxTipoFreteRedespacho valor) {
    switch (valor) {
        case frSemRedespacho:
            return QStringLiteral("0");
        case frPorContaEmitente:
            return QStringLiteral("1");
        case frPorContaDestinatario:
            return QStringLiteral("2");
        case frOutros:
            return QStringLiteral("9");
        case frNenhum:
            // Leaves the switch to reach the empty return, which also serves a value that is none
            // of the enumerators. With no default label, compilers can warn when a new enumerator
            // is not handled here.
            break;
    }
    return {};
}

const LayoutRegistro<TRegistroD130>& LayoutD130() {
    using C = Campos<TRegistroD130>;
    using R = TRegistroD130;
    // IND_FRT_RED is the one column here that needs a conversion, so it reads through a lambda.
    // The others point straight at a member.
    static const LayoutRegistro<R> l{
        QStringLiteral("D130"),
        {C::Texto("COD_PART_CONSG", &R::COD_PART_CONSG), C::Texto("COD_PART_RED", &R::COD_PART_RED),
         C::Texto("IND_FRT_RED", [](const R& r) { return FreteRedespacho(r.IND_FRT_RED); }),
         C::Texto("COD_MUN_ORIG", &R::COD_MUN_ORIG), C::Texto("COD_MUN_DEST", &R::COD_MUN_DEST),
         C::Texto("VEIC_ID", &R::VEIC_ID), C::Numero("VL_LIQ_FRT", &R::VL_LIQ_FRT),
         C::Numero("VL_SEC_CAT", &R::VL_SEC_CAT), C::Numero("VL_DESP", &R::VL_DESP),
         C::Numero("VL_PEDG", &R::VL_PEDG), C::Numero("VL_OUT", &R::VL_OUT),
         C::Numero("VL_FRT", &R::VL_FRT), C::Texto("UF_ID", &R::UF_ID)}};
    return l;
}

const LayoutRegistro<TRegistroD140>& LayoutD140() {
    using C = Campos<TRegistroD140>;
    using R = TRegistroD140;
    // IND_VEIC and IND_NAV are read as integers straight from the record, with no translation
    // table such as the one IND_TFA has in D150.
    static const LayoutRegistro<R> l{
        QStringLiteral("D140"),
        {C::Texto("COD_PART_CONSG", &R::COD_PART_CONSG), C::Texto("COD_MUN_ORIG", &R::COD_MUN_ORIG),
         C::Texto("COD_MUN_DEST", &R::COD_MUN_DEST), C::Inteiro("IND_VEIC", &R::IND_VEIC),
         C::Texto("VEIC_ID", &R::VEIC_ID), C::Inteiro("IND_NAV", &R::IND_NAV),
         C::Texto("VIAGEM", &R::VIAGEM), C::Numero("VL_FRT_LIQ", &R::VL_FRT_LIQ),
         C::Numero("VL_DESP_PORT", &R::VL_DESP_PORT),
         C::Numero("VL_DESP_CAR_DESC", &R::VL_DESP_CAR_DESC), C::Numero("VL_OUT", &R::VL_OUT),
         C::Numero("VL_FRT_BRT", &R::VL_FRT_BRT), C::Numero("VL_FRT_MM", &R::VL_FRT_MM)}};
    return l;
}

// Unlike FreteRedespacho, this has no empty result: tipOutra and any value outside the enumeration
// both end in 9, so D150 always gets a tariff code.
int TipoTarifa(TFxTipoTarifa valor) {
    switch (valor) {
        case tipExp:
            return 0;
        case tipEnc:
            return 1;
        case tipCI:
            return 2;
        case tipOutra:
            break;
    }
    return 9;
}

const LayoutRegistro<TRegistroD150>& LayoutD150() {
    using C = Campos<TRegistroD150>;
    using R = TRegistroD150;
    static const LayoutRegistro<R> l{
        QStringLiteral("D150"),
        {C::Texto("COD_MUN_ORIG", &R::COD_MUN_ORIG), C::Texto("COD_MUN_DEST", &R::COD_MUN_DEST),
         C::Texto("VEIC_ID", &R::VEIC_ID), C::Texto("VIAGEM", &R::VIAGEM),
         C::Inteiro("IND_TFA", [](const R& r) { return TipoTarifa(r.IND_TFA); }),
         C::Numero("VL_PESO_TX", &R::VL_PESO_TX), C::Numero("VL_TX_TERR", &R::VL_TX_TERR),
         C::Numero("VL_TX_RED", &R::VL_TX_RED), C::Numero("VL_OUT", &R::VL_OUT),
         C::Numero("VL_TX_ADV", &R::VL_TX_ADV)}};
    return l;
}

const LayoutRegistro<TRegistroD160>& LayoutD160() {
    using C = Campos<TRegistroD160>;
    using R = TRegistroD160;
    static const LayoutRegistro<R> l{
        QStringLiteral("D160"),
        {C::Texto("DESPACHO", &R::DESPACHO), C::Texto("CNPJ_CPF_REM", &R::CNPJ_CPF_REM),
         C::Texto("IE_REM", &R::IE_REM), C::Texto("COD_MUN_ORI", &R::COD_MUN_ORI),
         C::Texto("CNPJ_CPF_DEST", &R::CNPJ_CPF_DEST), C::Texto("IE_DEST", &R::IE_DEST),
         C::Texto("COD_MUN_DEST", &R::COD_MUN_DEST)}};
    return l;
}

// IND_CARGA: the modes in their order, anything else (ttOutros) 9.
int TipoCarga(TFxTipoTransporte valor) {
    // The number written is the position of the enumerator itself, so reordering TFxTipoTransporte
    // would change the file. A mode added after ttAereo would come out as 9 until this test is
    // widened.
    return valor <= ttAereo ? static_cast<int>(valor) : 9;
}

const LayoutRegistro<TRegistroD161>& LayoutD161() {
    using C = Campos<TRegistroD161>;
    using R = TRegistroD161;
    static const LayoutRegistro<R> l{
        QStringLiteral("D161"),
        {C::Inteiro("IND_CARGA", [](const R& r) { return TipoCarga(r.IND_CARGA); }),
         C::Texto("CNPJ_COL", &R::CNPJ_COL), C::Texto("IE_COL", &R::IE_COL),
         C::Texto("COD_MUN_COL", &R::COD_MUN_COL), C::Texto("CNPJ_ENTG", &R::CNPJ_ENTG),
         C::Texto("IE_ENTG", &R::IE_ENTG), C::Texto("COD_MUN_ENTG", &R::COD_MUN_ENTG)}};
    return l;
}

const LayoutRegistro<TRegistroD162>& LayoutD162() {
    using C = Campos<TRegistroD162>;
    using R = TRegistroD162;
    static const LayoutRegistro<R> l{
        QStringLiteral("D162"),
        {C::Texto("COD_MOD", &R::COD_MOD), C::Texto("SER", &R::SER),
         C::Texto("NUM_DOC", &R::NUM_DOC), C::Data("DT_DOC", &R::DT_DOC),
         C::Numero("VL_DOC", &R::VL_DOC), C::Numero("VL_MERC", &R::VL_MERC),
         C::Inteiro("QTD_VOL", &R::QTD_VOL), C::Numero("PESO_BRT", &R::PESO_BRT),
         C::Numero("PESO_LIQ", &R::PESO_LIQ)}};
    return l;
}

const LayoutRegistro<TRegistroD170>& LayoutD170() {
    using C = Campos<TRegistroD170>;
    using R = TRegistroD170;
    // Although it begins with the same four participant and municipality columns as other
    // transport records, D170 places VEIC_ID and UF_ID at the end, after the values. The order
    // must be kept per record and not copied from D130.
    static const LayoutRegistro<R> l{
        QStringLiteral("D170"),
        {C::Texto("COD_PART_CONSG", &R::COD_PART_CONSG), C::Texto("COD_PART_RED", &R::COD_PART_RED),
         C::Texto("COD_MUN_ORIG", &R::COD_MUN_ORIG), C::Texto("COD_MUN_DEST", &R::COD_MUN_DEST),
         C::Texto("OTM", &R::OTM), C::Inteiro("IND_NAT_FRT", &R::IND_NAT_FRT),
         C::Numero("VL_LIQ_FRT", &R::VL_LIQ_FRT), C::Numero("VL_GRIS", &R::VL_GRIS),
         C::Numero("VL_PDG", &R::VL_PDG), C::Numero("VL_OUT", &R::VL_OUT),
         C::Numero("VL_FRT", &R::VL_FRT), C::Texto("VEIC_ID", &R::VEIC_ID),
         C::Texto("UF_ID", &R::UF_ID)}};
    return l;
}

const LayoutRegistro<TRegistroD180>& LayoutD180() {
    using C = Campos<TRegistroD180>;
    using R = TRegistroD180;
    static const LayoutRegistro<R> l{
        QStringLiteral("D180"),
        {C::Texto("NUM_SEQ", &R::NUM_SEQ), C::Inteiro("IND_EMIT", &R::IND_EMIT),
         C::Texto("CNPJ_EMIT", &R::CNPJ_EMIT), C::Texto("UF_EMIT", &R::UF_EMIT),
         C::Texto("IE_EMIT", &R::IE_EMIT), C::Texto("COD_MUN_ORIG", &R::COD_MUN_ORIG),
         C::Texto("CNPJ_CPF_TOM", &R::CNPJ_CPF_TOM), C::Texto("UF_TOM", &R::UF_TOM),
         C::Texto("IE_TOM", &R::IE_TOM), C::Texto("COD_MUN_DEST", &R::COD_MUN_DEST),
         C::Texto("COD_MOD", &R::COD_MOD), C::Texto("SER", &R::SER), C::Texto("SUB", &R::SUB),
         C::Texto("NUM_DOC", &R::NUM_DOC), C::Data("DT_DOC", &R::DT_DOC),
         C::Numero("VL_DOC", &R::VL_DOC)}};
    return l;
}

const LayoutRegistro<TRegistroD190>& LayoutD190() {
    using C = Campos<TRegistroD190>;
    using R = TRegistroD190;
    // CFOP is read through its Texto() method and not as a plain string member, as D300, D390 and
    // D410 do.
    static const LayoutRegistro<R> l{
        QStringLiteral("D190"),
        {C::Texto("CST_ICMS", &R::CST_ICMS),
         C::Texto("CFOP", [](const R& r) { return r.CFOP.Texto(); }),
         C::Numero("ALIQ_ICMS", &R::ALIQ_ICMS), C::Numero("VL_OPR", &R::VL_OPR),
         C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS), C::Numero("VL_ICMS", &R::VL_ICMS),
         C::Numero("VL_RED_BC", &R::VL_RED_BC), C::Texto("COD_OBS", &R::COD_OBS)}};
    return l;
}

const LayoutRegistro<TRegistroD195>& LayoutD195() {
    // The columns come from a template shared by record types with the same shape, so only the
    // code "D195" is given here. A change to that template reaches every record built with it.
    static const auto l = LayoutObservacao<TRegistroD195>("D195");
    return l;
}

const LayoutRegistro<TRegistroD197>& LayoutD197() {
    // Built from a shared template too, this time the one for document adjustments, with "D197" as
    // the record code.
    static const auto l = LayoutAjusteDocumento<TRegistroD197>("D197");
    return l;
}

// ---- D300 to D420 ----------------------------------------------------------------------

const LayoutRegistro<TRegistroD300>& LayoutD300() {
    using C = Campos<TRegistroD300>;
    using R = TRegistroD300;
    static const LayoutRegistro<R> l{
        QStringLiteral("D300"),
        {C::Texto("COD_MOD", &R::COD_MOD), C::Texto("SER", &R::SER), C::Texto("SUB", &R::SUB),
         C::Texto("NUM_DOC_INI", &R::NUM_DOC_INI), C::Texto("NUM_DOC_FIN", &R::NUM_DOC_FIN),
         C::Texto("CST_ICMS", &R::CST_ICMS), C::Texto("CFOP", &R::CFOP),
         C::Numero("ALIQ_ICMS", &R::ALIQ_ICMS), C::Data("DT_DOC", &R::DT_DOC),
         C::Numero("VL_OPR", &R::VL_OPR), C::Numero("VL_DESC", &R::VL_DESC),
         C::Numero("VL_SERV", &R::VL_SERV), C::Numero("VL_SEG", &R::VL_SEG),
         C::Numero("VL_OUT_DESP", &R::VL_OUT_DESP), C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS),
         C::Numero("VL_ICMS", &R::VL_ICMS), C::Numero("VL_RED_BC", &R::VL_RED_BC),
         C::Texto("COD_OBS", &R::COD_OBS), C::Texto("COD_CTA", &R::COD_CTA)}};
    return l;
}

// D301 and D411: the number of a cancelled document.
const LayoutRegistro<TRegistroD301>& LayoutCancelado(bool agencia) {
    using C = Campos<TRegistroD301>;
    using R = TRegistroD301;
    // The two layouts differ only in the record code, and both read NUM_DOC_CANC from the same
    // record type. Two statics are needed because the code is part of the layout and not an
    // argument of the writing step.
    static const LayoutRegistro<R> d301{QStringLiteral("D301"),
                                        {C::Texto("NUM_DOC_CANC", &R::NUM_DOC_CANC)}};
    static const LayoutRegistro<R> d411{QStringLiteral("D411"),
                                        {C::Texto("NUM_DOC_CANC", &R::NUM_DOC_CANC)}};
    return agencia ? d411 : d301;
}

// D310 and D420: the breakdown by municipality of origin.
const LayoutRegistro<TRegistroD310>& LayoutMunicipio(bool agencia) {
    using C = Campos<TRegistroD310>;
    using R = TRegistroD310;
    // Takes the code as a parameter so that D310 and D420 share one column list: a column added
    // here appears in both records.
    static const auto montar = [](const char* codigo) {
        return LayoutRegistro<R>{
            QString::fromLatin1(codigo),
            {C::Texto("COD_MUN_ORIG", &R::COD_MUN_ORIG), C::Numero("VL_SERV", &R::VL_SERV),
             C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS), C::Numero("VL_ICMS", &R::VL_ICMS)}};
    };
    static const LayoutRegistro<R> d310 = montar("D310"), d420 = montar("D420");
    return agencia ? d420 : d310;
}

const LayoutRegistro<TRegistroD350>& LayoutD350() {
    using C = Campos<TRegistroD350>;
    using R = TRegistroD350;
    static const LayoutRegistro<R> l{
        QStringLiteral("D350"),
        {C::Texto("COD_MOD", &R::COD_MOD), C::Texto("ECF_MOD", &R::ECF_MOD),
         C::Texto("ECF_FAB", &R::ECF_FAB), C::Texto("ECF_CX", &R::ECF_CX)}};
    return l;
}

const LayoutRegistro<TRegistroD355>& LayoutD355() {
    using C = Campos<TRegistroD355>;
    using R = TRegistroD355;
    static const LayoutRegistro<R> l{
        QStringLiteral("D355"),
        {C::Data("DT_DOC", &R::DT_DOC), C::Inteiro("CRO", &R::CRO, 3),
         C::Inteiro("CRZ", &R::CRZ, 6), C::Inteiro("NUM_COO_FIN", &R::NUM_COO_FIN, 6),
         C::Numero("GT_FIN", &R::GT_FIN), C::Numero("VL_BRT", &R::VL_BRT)}};
    return l;
}

const LayoutRegistro<TRegistroD360>& LayoutD360() {
    using C = Campos<TRegistroD360>;
    using R = TRegistroD360;
    static const LayoutRegistro<R> l{
        QStringLiteral("D360"),
        {C::Numero("VL_PIS", &R::VL_PIS), C::Numero("VL_COFINS", &R::VL_COFINS)}};
    return l;
}

const LayoutRegistro<TRegistroD365>& LayoutD365() {
    using C = Campos<TRegistroD365>;
    using R = TRegistroD365;
    static const LayoutRegistro<R> l{
        QStringLiteral("D365"),
        {C::Texto("COD_TOT_PAR", &R::COD_TOT_PAR), C::Numero("VLR_ACUM_TOT", &R::VLR_ACUM_TOT),
         C::Texto("NR_TOT", &R::NR_TOT), C::Texto("DESCR_NR_TOT", &R::DESCR_NR_TOT)}};
    return l;
}

const LayoutRegistro<TRegistroD370>& LayoutD370() {
    using C = Campos<TRegistroD370>;
    using R = TRegistroD370;
    static const LayoutRegistro<R> l{
        QStringLiteral("D370"),
        {C::Texto("COD_MUN_ORIG", &R::COD_MUN_ORIG), C::Numero("VL_SERV", &R::VL_SERV),
         C::Inteiro("QTD_BILH", &R::QTD_BILH), C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS),
         C::Numero("VL_ICMS", &R::VL_ICMS)}};
    return l;
}

const LayoutRegistro<TRegistroD390>& LayoutD390() {
    using C = Campos<TRegistroD390>;
    using R = TRegistroD390;
    // Carries two separate sets of tax values, ISSQN first and then ICMS. The names are close to
    // each other, so check the member as well as the column name when editing an entry.
    static const LayoutRegistro<R> l{
        QStringLiteral("D390"),
        {C::Texto("CST_ICMS", &R::CST_ICMS), C::Texto("CFOP", &R::CFOP),
         C::Numero("ALIQ_ICMS", &R::ALIQ_ICMS), C::Numero("VL_OPR", &R::VL_OPR),
         C::Numero("VL_BC_ISSQN", &R::VL_BC_ISSQN), C::Numero("ALIQ_ISSQN", &R::ALIQ_ISSQN),
         C::Numero("VL_ISSQN", &R::VL_ISSQN), C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS),
         C::Numero("VL_ICMS", &R::VL_ICMS), C::Texto("COD_OBS", &R::COD_OBS)}};
    return l;
}

// A void situation changes nothing in D400: its values are always written.
const LayoutRegistro<TRegistroD400>& LayoutD400() {
    using C = Campos<TRegistroD400>;
    using R = TRegistroD400;
    // The values use Numero directly, where D100 uses ValorD100, which is why COD_SIT has no
    // influence on them here.
    static const LayoutRegistro<R> l{
        QStringLiteral("D400"),
        {C::Texto("COD_PART", &R::COD_PART), C::Texto("COD_MOD", &R::COD_MOD),
         C::Texto("COD_SIT", [](const R& r) { return CodSitParaTexto(r.COD_SIT); }),
         C::Texto("SER", &R::SER), C::Texto("SUB", &R::SUB), C::Texto("NUM_DOC", &R::NUM_DOC),
         C::Data("DT_DOC", &R::DT_DOC), C::Numero("VL_DOC", &R::VL_DOC),
         C::Numero("VL_DESC", &R::VL_DESC), C::Numero("VL_SERV", &R::VL_SERV),
         C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS), C::Numero("VL_ICMS", &R::VL_ICMS),
         C::Numero("VL_PIS", &R::VL_PIS), C::Numero("VL_COFINS", &R::VL_COFINS),
         C::Texto("COD_CTA", &R::COD_CTA)}};
    return l;
}

const LayoutRegistro<TRegistroD410>& LayoutD410() {
    using C = Campos<TRegistroD410>;
    using R = TRegistroD410;
    static const LayoutRegistro<R> l{
        QStringLiteral("D410"),
        {C::Texto("COD_MOD", &R::COD_MOD), C::Texto("SER", &R::SER), C::Texto("SUB", &R::SUB),
         C::Texto("NUM_DOC_INI", &R::NUM_DOC_INI), C::Texto("NUM_DOC_FIN", &R::NUM_DOC_FIN),
         C::Data("DT_DOC", &R::DT_DOC), C::Texto("CST_ICMS", &R::CST_ICMS),
         C::Texto("CFOP", &R::CFOP), C::Numero("ALIQ_ICMS", &R::ALIQ_ICMS),
         C::Numero("VL_OPR", &R::VL_OPR), C::Numero("VL_DESC", &R::VL_DESC),
         C::Numero("VL_SERV", &R::VL_SERV), C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS),
         C::Numero("VL_ICMS", &R::VL_ICMS)}};
    return l;
}

}  // namespace

// ---- Construction, tree and counters ---------------------------------------------------

TBloco_D::TBloco_D() {
    // Creates the root at once, so the New methods can be called as soon as the block exists.
    CriaRegistrosD();
}

TBloco_D::~TBloco_D() {
    LiberaRegistrosD();
}

// Gives the block an empty tree and counters at zero. It must run before any New method, because
// they follow registroD001_ without testing it.
void TBloco_D::CriaRegistrosD() {
    registroD001_ = std::make_unique<TRegistroD001>();
    registroD990_ = std::make_unique<TRegistroD990>();
// The counter names are assembled from the record code: for D100 the macro yields
// RegistroD100Count = 0. The list of codes is kept in one macro, used again by Contagem, so a code
// added there is both reset and made available by name.
#define BO_EFD_ZERA_D(c) Registro##c##Count = 0;
    BO_EFD_BLOCO_D_CONTADORES(BO_EFD_ZERA_D)
#undef BO_EFD_ZERA_D
}

// The lists of records hang from registroD001_, so releasing it releases the whole tree. Until
// CriaRegistrosD runs again, WriteRegistroD001 and WriteRegistroD990 return without writing, and
// the New methods must not be called.
void TBloco_D::LiberaRegistrosD() {
    registroD001_.reset();
    registroD990_.reset();
}

// Returns the block to its state after construction so that another period can be filled in. The
// new tree is created last, after the old one, the text and the counts are gone. Pointers obtained
// earlier from the New methods must not be used after this call.
void TBloco_D::LimpaRegistros() {
    LiberaRegistrosD();
    Conteudo().clear();
    LimpaContagem();
    CriaRegistrosD();
}

int TBloco_D::Contagem(const QString& registro) const {
    // Filled once and shared by all instances, which works because it holds pointers to members
    // and not addresses of counters: the object is supplied at lookup through *this. The keys are
    // the codes as text, such as "D100".
    static const QHash<QString, int TBloco_D::*> contadores = [] {
        QHash<QString, int TBloco_D::*> h;
#define BO_EFD_MAPA_D(c) h.insert(QStringLiteral(#c), &TBloco_D::Registro##c##Count);
        BO_EFD_BLOCO_D_CONTADORES(BO_EFD_MAPA_D)
#undef BO_EFD_MAPA_D
        return h;
    }();
    return ContadorDoRegistro(*this, contadores, registro);
}

// ---- New -------------------------------------------------------------------------------

TRegistroD100& TBloco_D::UltimoD100(const char* filho) const {
    return UltimoPai(registroD001_->RegistroD100, filho, "D100");
}

// From this call on, the children of D100 go to the new record. There is no way here to add a
// child to an earlier D100 through the block, so each document must be completed before the next
// one starts.
TRegistroD100* TBloco_D::RegistroD100New() {
    return registroD001_->RegistroD100.New();
}
TRegistroD101* TBloco_D::RegistroD101New() {
    return UltimoD100("D101").RegistroD101.New();
}
TRegistroD110* TBloco_D::RegistroD110New() {
    return UltimoD100("D110").RegistroD110.New();
}
// Looks for the parent in two steps, first the last D100 and then the last D110 inside it. A D110
// of an earlier document is never picked: after D100, D110, D100, the search for the parent of a
// D120 looks in the empty D110 list of the second D100.
TRegistroD120* TBloco_D::RegistroD120New() {
    return UltimoPai(UltimoD100("D120").RegistroD110, "D120", "D110").RegistroD120.New();
}
TRegistroD130* TBloco_D::RegistroD130New() {
    return UltimoD100("D130").RegistroD130.New();
}
TRegistroD140* TBloco_D::RegistroD140New() {
    return UltimoD100("D140").RegistroD140.New();
}
TRegistroD150* TBloco_D::RegistroD150New() {
    return UltimoD100("D150").RegistroD150.New();
}
TRegistroD160* TBloco_D::RegistroD160New() {
    return UltimoD100("D160").RegistroD160.New();
}
// D161 and D162 both attach to the last D160 of the last D100, so they can be added in either
// order once that D160 exists.
TRegistroD161* TBloco_D::RegistroD161New() {
    return UltimoPai(UltimoD100("D161").RegistroD160, "D161", "D160").RegistroD161.New();
}
TRegistroD162* TBloco_D::RegistroD162New() {
    return UltimoPai(UltimoD100("D162").RegistroD160, "D162", "D160").RegistroD162.New();
}
TRegistroD170* TBloco_D::RegistroD170New() {
    return UltimoD100("D170").RegistroD170.New();
}
TRegistroD180* TBloco_D::RegistroD180New() {
    return UltimoD100("D180").RegistroD180.New();
}
TRegistroD190* TBloco_D::RegistroD190New() {
    return UltimoD100("D190").RegistroD190.New();
}
TRegistroD195* TBloco_D::RegistroD195New() {
    return UltimoD100("D195").RegistroD195.New();
}
// Attaches to the last D195 of the current document, so the observation has to be created before
// its adjustments.
TRegistroD197* TBloco_D::RegistroD197New() {
    return UltimoPai(UltimoD100("D197").RegistroD195, "D197", "D195").RegistroD197.New();
}

TRegistroD300* TBloco_D::RegistroD300New() {
    return registroD001_->RegistroD300.New();
}
// D301 and D310 are siblings under the last D300 and do not depend on each other.
TRegistroD301* TBloco_D::RegistroD301New() {
    return UltimoPai(registroD001_->RegistroD300, "D301", "D300").RegistroD301.New();
}
TRegistroD310* TBloco_D::RegistroD310New() {
    return UltimoPai(registroD001_->RegistroD300, "D310", "D300").RegistroD310.New();
}
TRegistroD350* TBloco_D::RegistroD350New() {
    return registroD001_->RegistroD350.New();
}
TRegistroD355* TBloco_D::RegistroD355New() {
    return UltimoPai(registroD001_->RegistroD350, "D355", "D350").RegistroD355.New();
}
// The path is D350, then D355, then the new record. D365 and D390 follow the same path, so the
// three are siblings within one D355.
TRegistroD360* TBloco_D::RegistroD360New() {
    TRegistroD350& d350 = UltimoPai(registroD001_->RegistroD350, "D360", "D350");
    return UltimoPai(d350.RegistroD355, "D360", "D355").RegistroD360.New();
}
TRegistroD365* TBloco_D::RegistroD365New() {
    TRegistroD350& d350 = UltimoPai(registroD001_->RegistroD350, "D365", "D350");
    return UltimoPai(d350.RegistroD355, "D365", "D355").RegistroD365.New();
}
// The deepest path in the block: D350, D355, D365 and then D370. Starting a new D355 therefore
// means a new D365 is needed before the next D370.
TRegistroD370* TBloco_D::RegistroD370New() {
    TRegistroD350& d350 = UltimoPai(registroD001_->RegistroD350, "D370", "D350");
    TRegistroD355& d355 = UltimoPai(d350.RegistroD355, "D370", "D355");
    return UltimoPai(d355.RegistroD365, "D370", "D365").RegistroD370.New();
}
TRegistroD390* TBloco_D::RegistroD390New() {
    TRegistroD350& d350 = UltimoPai(registroD001_->RegistroD350, "D390", "D350");
    return UltimoPai(d350.RegistroD355, "D390", "D355").RegistroD390.New();
}
TRegistroD400* TBloco_D::RegistroD400New() {
    return registroD001_->RegistroD400.New();
}
TRegistroD410* TBloco_D::RegistroD410New() {
    return UltimoPai(registroD001_->RegistroD400, "D410", "D400").RegistroD410.New();
}
// Needs a D410 within the last D400, whereas D420 below needs only the D400.
TRegistroD411* TBloco_D::RegistroD411New() {
    TRegistroD400& d400 = UltimoPai(registroD001_->RegistroD400, "D411", "D400");
    return UltimoPai(d400.RegistroD410, "D411", "D410").RegistroD411.New();
}
TRegistroD420* TBloco_D::RegistroD420New() {
    return UltimoPai(registroD001_->RegistroD400, "D420", "D400").RegistroD420.New();
}

// ---- Writing ---------------------------------------------------------------------------

void TBloco_D::WriteRegistroD001() {
    if (!registroD001_) {
        return;
    }
    EscreveLinhaAbertura();
    // The indicator decides, not the lists: with any other value of IND_MOV only the opening line
    // is written, even if records have been added to the tree.
    if (registroD001_->IND_MOV == imComDados) {
        // The order of these calls is the order of the records in the file, by ascending code.
        WriteRegistroD100();
        WriteRegistroD300();
        WriteRegistroD350();
        WriteRegistroD400();
        WriteRegistroD500();
        WriteRegistroD600();
        WriteRegistroD695();
        WriteRegistroD700();
        WriteRegistroD750();
    }
}

void TBloco_D::WriteRegistroD990() {
    if (!registroD990_) {
        return;
    }
    EscreveLinhaFechamento();
}

// Has its own loop instead of EscreveLista because the line is built from a LinhaD100, which joins
// the record to facts about the period and the situation. The events before and after the list are
// raised once per call, outside the loop, even when there are no documents.
void TBloco_D::WriteRegistroD100() {
    const TRegistroD100List& lista = registroD001_->RegistroD100;
    AddLinhaDeEvento(*this, OnBeforeWriteRegistroD100);
    // Decided by the start of the period and not by the date of each document, so all D100 lines
    // of one file have the same number of columns. A period starting on 01/01/2018 already has the
    // municipalities.
    const bool comMunicipios = DT_INI() >= Data(2018, 1, 1);
    for (const auto& item : lista) {
        const TRegistroD100& r = *item;
        // The two flags are independent: DocumentoSemValor decides whether zeros are left blank,
        // and only sdDoctoNumInutilizada leaves out CHV_CTE. Any other situation keeps its key.
        const LinhaD100 dados{r, CodigoFreteTransporte(r.IND_FRT, DT_INI()),
                              DocumentoSemValor(r.COD_SIT), r.COD_SIT == sdDoctoNumInutilizada};
        Linha(MontaLinha(*this, LayoutD100(comMunicipios), dados), OnWriteRegistroD100);
        // The children are written before the loop moves on, so they stay directly below their own
        // D100. Their order here fixes the order in the file, whatever order they were created in.
        WriteRegistroD101(r);
        WriteRegistroD110(r);
        WriteRegistroD130(r);
        WriteRegistroD140(r);
        WriteRegistroD150(r);
        WriteRegistroD160(r);
        WriteRegistroD170(r);
        WriteRegistroD180(r);
        WriteRegistroD190(r);
        WriteRegistroD195(r);
    }
    // Adds to the counter instead of replacing it: with three documents, a second write without
    // LimpaRegistros in between takes it from 3 to 6.
    RegistroD100Count += lista.Count();
    AddLinhaDeEvento(*this, OnAfterWriteRegistroD100);
}

// The usual form of the methods below: the list of the parent, its layout, the counter to update
// and what to do after each record. Passing semFilhos means the record has no children to write.
// The counter is shared by all parents, so it ends with the total for the block.
void TBloco_D::WriteRegistroD101(const TRegistroD100& pai) {
    EscreveLista(pai.RegistroD101, LayoutD101(), RegistroD101Count, semFilhos);
}

// The only EscreveLista call here that also passes events, in the order before, line and after. As
// the method runs for each D100, these events belong to the D110 list of one document, not to the
// whole block.
void TBloco_D::WriteRegistroD110(const TRegistroD100& pai) {
    EscreveLista(
        pai.RegistroD110, LayoutD110(), RegistroD110Count,
        [this](const TRegistroD110& r) { WriteRegistroD120(r); }, OnBeforeWriteRegistroD110,
        OnWriteRegistroD110, OnAfterWriteRegistroD110);
}

void TBloco_D::WriteRegistroD120(const TRegistroD110& pai) {
    EscreveLista(pai.RegistroD120, LayoutD120(), RegistroD120Count, semFilhos);
}

void TBloco_D::WriteRegistroD130(const TRegistroD100& pai) {
    EscreveLista(pai.RegistroD130, LayoutD130(), RegistroD130Count, semFilhos);
}

void TBloco_D::WriteRegistroD140(const TRegistroD100& pai) {
    EscreveLista(pai.RegistroD140, LayoutD140(), RegistroD140Count, semFilhos);
}

void TBloco_D::WriteRegistroD150(const TRegistroD100& pai) {
    EscreveLista(pai.RegistroD150, LayoutD150(), RegistroD150Count, semFilhos);
}

// The callback writes all the D161 of a D160 and then all its D162, before the next D160 line.
void TBloco_D::WriteRegistroD160(const TRegistroD100& pai) {
    EscreveLista(pai.RegistroD160, LayoutD160(), RegistroD160Count, [this](const TRegistroD160& r) {
        WriteRegistroD161(r);
        WriteRegistroD162(r);
    });
}

void TBloco_D::WriteRegistroD161(const TRegistroD160& pai) {
    EscreveLista(pai.RegistroD161, LayoutD161(), RegistroD161Count, semFilhos);
}

void TBloco_D::WriteRegistroD162(const TRegistroD160& pai) {
    EscreveLista(pai.RegistroD162, LayoutD162(), RegistroD162Count, semFilhos);
}

void TBloco_D::WriteRegistroD170(const TRegistroD100& pai) {
    EscreveLista(pai.RegistroD170, LayoutD170(), RegistroD170Count, semFilhos);
}

void TBloco_D::WriteRegistroD180(const TRegistroD100& pai) {
    EscreveLista(pai.RegistroD180, LayoutD180(), RegistroD180Count, semFilhos);
}

void TBloco_D::WriteRegistroD190(const TRegistroD100& pai) {
    EscreveLista(pai.RegistroD190, LayoutD190(), RegistroD190Count, semFilhos);
}

// The adjustments are written from the callback, so each D197 follows the D195 it explains and not
// the end of the D195 list.
void TBloco_D::WriteRegistroD195(const TRegistroD100& pai) {
    EscreveLista(pai.RegistroD195, LayoutD195(), RegistroD195Count,
                 [this](const TRegistroD195& r) { WriteRegistroD197(r); });
}

void TBloco_D::WriteRegistroD197(const TRegistroD195& pai) {
    EscreveLista(pai.RegistroD197, LayoutD197(), RegistroD197Count, semFilhos);
}

void TBloco_D::WriteRegistroD300() {
    EscreveLista(registroD001_->RegistroD300, LayoutD300(), RegistroD300Count,
                 [this](const TRegistroD300& r) {
                     // Cancelled numbers come first and then the breakdown by municipality, both
                     // under the D300 they refer to.
                     WriteRegistroD301(r);
                     WriteRegistroD310(r);
                 });
}

// The argument false selects the D301 layout. With true the same data would be written under the
// code D411.
void TBloco_D::WriteRegistroD301(const TRegistroD300& pai) {
    EscreveLista(pai.RegistroD301, LayoutCancelado(false), RegistroD301Count, semFilhos);
}

void TBloco_D::WriteRegistroD310(const TRegistroD300& pai) {
    EscreveLista(pai.RegistroD310, LayoutMunicipio(false), RegistroD310Count, semFilhos);
}

void TBloco_D::WriteRegistroD350() {
    EscreveLista(registroD001_->RegistroD350, LayoutD350(), RegistroD350Count,
                 [this](const TRegistroD350& r) { WriteRegistroD355(r); });
}

// After each D355 come its D360, its D365 with their D370, and finally its D390. The D370 lines
// are reached through WriteRegistroD365 and so need no call here.
void TBloco_D::WriteRegistroD355(const TRegistroD350& pai) {
    EscreveLista(pai.RegistroD355, LayoutD355(), RegistroD355Count, [this](const TRegistroD355& r) {
        WriteRegistroD360(r);
        WriteRegistroD365(r);
        WriteRegistroD390(r);
    });
}

void TBloco_D::WriteRegistroD360(const TRegistroD355& pai) {
    EscreveLista(pai.RegistroD360, LayoutD360(), RegistroD360Count, semFilhos);
}

void TBloco_D::WriteRegistroD365(const TRegistroD355& pai) {
    EscreveLista(pai.RegistroD365, LayoutD365(), RegistroD365Count,
                 [this](const TRegistroD365& r) { WriteRegistroD370(r); });
}

void TBloco_D::WriteRegistroD370(const TRegistroD365& pai) {
    EscreveLista(pai.RegistroD370, LayoutD370(), RegistroD370Count, semFilhos);
}

void TBloco_D::WriteRegistroD390(const TRegistroD355& pai) {
    EscreveLista(pai.RegistroD390, LayoutD390(), RegistroD390Count, semFilhos);
}

void TBloco_D::WriteRegistroD400() {
    EscreveLista(registroD001_->RegistroD400, LayoutD400(), RegistroD400Count,
                 [this](const TRegistroD400& r) {
                     // All the D410 of the document, each with its D411, are written before the
                     // first D420.
                     WriteRegistroD410(r);
                     WriteRegistroD420(r);
                 });
}

void TBloco_D::WriteRegistroD410(const TRegistroD400& pai) {
    EscreveLista(pai.RegistroD410, LayoutD410(), RegistroD410Count,
                 [this](const TRegistroD410& r) { WriteRegistroD411(r); });
}

// Here true selects the code D411, while the column is the same one used for D301.
void TBloco_D::WriteRegistroD411(const TRegistroD410& pai) {
    EscreveLista(pai.RegistroD411, LayoutCancelado(true), RegistroD411Count, semFilhos);
}

// Uses the column list of D310 under the code D420, and counts the lines in a counter of its own.
void TBloco_D::WriteRegistroD420(const TRegistroD400& pai) {
    EscreveLista(pai.RegistroD420, LayoutMunicipio(true), RegistroD420Count, semFilhos);
}

}  // namespace tools::sped::efd
