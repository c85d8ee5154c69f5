/*
 * Builds the lines of block 1 of the SPED fiscal file and keeps the count of each record type
 * written. The static Layout functions hold one record's columns in output order, are built on
 * first use and are handed out by reference, so their field lists must not depend on a particular
 * file's data. CriaRegistros1 has to run first, because it creates the record tree and zeroes the
 * counters that writing adds to. WriteRegistro1001 then walks the tree from parent to child, picks
 * the layout variants by layout version or period start, and passes list, layout and counter to
 * EscreveLista. Contagem reads those counters back by record code.
 */
#include "tools/sped/efd/core/bloco_1.h"

#include "tools/sped/efd/core/efd_conversoes.h"
#include "tools/sped/efd/core/efd_excecoes.h"
#include "tools/sped/efd/core/layouts_apuracao.h"
#include "tools/sped/efd/core/layouts_documentos.h"

namespace tools::sped::efd {

using tools::sped::Campos;
using tools::sped::LayoutRegistro;

namespace {

// Pads on the left up to two characters and never cuts: 7 gives "07", 12 stays "12", and 100 would
// stay "100". The callers test the range first, so a stray enum value does not reach this point.
QString DoisDigitos(int n) {
    return QString::number(n).rightJustified(2, QChar('0'));
}

// The code tables of block 1's own fields.
QString ConhecEmbarque(TFxConhecEmbarque valor) {
    // Indexed by the enum's numeric value, so the order here must follow the enum's declaration
    // order. The codes have gaps (no "05", no "15"), which is why the number itself cannot be
    // printed: index 4 gives "06", and index 21 gives "99".
    static const char* const textos[] = {"01", "02", "03", "04", "06", "07", "08", "09",
                                         "10", "11", "12", "13", "14", "16", "17", "18",
                                         "19", "20", "91", "92", "93", "99"};
    // The cast to int lets both ends be tested before indexing. The upper test relies on ceCOutros
    // being the last entry of the table, index 21; a new enum value needs its text added at the
    // same position. Values outside the range give an empty column.
    const int i = static_cast<int>(valor);
    return i >= 0 && i <= static_cast<int>(ceCOutros) ? QString::fromLatin1(textos[i]) : QString();
}
// The enum's numeric value is the code itself, so value 2 becomes "02". Reordering the enum would
// change what is written. A value outside the range gives an empty text, which keeps the column in
// place but blank.
QString SituacaoDocumento(TFxCodSit valor) {
    return valor >= sdRegular && valor <= sdRegimeEspecNEsp ? DoisDigitos(valor) : QString();
}
// The codes start one above the enum's numeric values, hence the + 1: value 0 is written as "01"
// and value 3 as "04". Values outside the range give an empty text.
QString ClasseConsumo(TFxClasseConsumo valor) {
    return valor >= ccComercial && valor <= ccServicoPublico ? DoisDigitos(valor + 1) : QString();
}
// The lower test is strict, unlike in the neighbouring conversions: gtNenhum means that there is
// no group and must leave the column empty, not print a number. Above it the numeric value is the
// code, so 3 becomes "03".
QString GrupoTensao(TFxGrupoTensao valor) {
    return valor > gtNenhum && valor <= gtB4b ? DoisDigitos(valor) : QString();
}
// Has no empty result: every value other than tlBifasico and tlTrifasico, including one outside
// the enum, is written as 1.
int TipoLigacao(TFxTpLigacao valor) {
    switch (valor) {
        case tlBifasico:
            return 2;
        case tlTrifasico:
            return 3;
        default:
            return 1;
    }
}
// Prints the numeric value without an offset, so the enum must keep its numbering; values outside
// the two bounds give an empty text.
QString Dispositivo(TFxDispositivo valor) {
    return valor >= cdaFormSeguranca && valor <= cdaJogosSoltos ? DoisDigitos(valor) : QString();
}

// The eight fuel quantities of 1300 and 1310, three decimals each.
template <class R>
void QuantidadesCombustivel(LayoutRegistro<R>& l) {
    using C = Campos<R>;
    using Q = TMovimentoCombustivel;
    // The list is in column order, and the fields are appended after whatever the layout already
    // holds. All pairs must have the same type for the braced list to compile, so a quantity whose
    // member has another type cannot simply be added here.
    for (const auto& [nome, campo] :
         {std::pair{"ESTQ_ABERT", &Q::ESTQ_ABERT}, std::pair{"VOL_ENTR", &Q::VOL_ENTR},
          std::pair{"VOL_DISP", &Q::VOL_DISP}, std::pair{"VOL_SAIDAS", &Q::VOL_SAIDAS},
          std::pair{"ESTQ_ESCR", &Q::ESTQ_ESCR}, std::pair{"VAL_AJ_PERDA", &Q::VAL_AJ_PERDA},
          std::pair{"VAL_AJ_GANHO", &Q::VAL_AJ_GANHO}, std::pair{"FECH_FISICO", &Q::FECH_FISICO}}) {
        // A plain copy of the member pointer, because a structured binding cannot be captured by a
        // lambda in C++17.
        const auto membro = campo;
        // The lambda outlives the loop inside the layout, so it captures the pointer by value. The
        // members belong to TMovimentoCombustivel, and the cast reaches them through the record; R
        // therefore has to derive from that type.
        l.campos.push_back(C::Decimais(
            nome, [membro](const R& r) { return static_cast<const Q&>(r).*membro; }, 3));
    }
}

// 1010: nine indicators up to layout 111, twelve in 112, thirteen from 113.
const LayoutRegistro<TRegistro1010>& Layout1010(int indicadores) {
    using C = Campos<TRegistro1010>;
    using R = TRegistro1010;
    // Lists all thirteen indicators once and keeps the first n. This works because each later
    // layout only adds columns at the end; an indicator inserted in the middle would shift the
    // columns of the older layouts as well.
    static const auto montar = [](int n) {
        const std::vector<C::Campo> todos{
            C::Texto("IND_EXP", &R::IND_EXP),
            C::Texto("IND_CCRF", &R::IND_CCRF),
            C::Texto("IND_COMB", &R::IND_COMB),
            C::Texto("IND_USINA", &R::IND_USINA),
            C::Texto("IND_VA", &R::IND_VA),
            C::Texto("IND_EE", &R::IND_EE),
            C::Texto("IND_CART", &R::IND_CART),
            C::Texto("IND_FORM", &R::IND_FORM),
            C::Texto("IND_AER", &R::IND_AER),
            C::Texto("IND_GIAF1", &R::IND_GIAF1),
            C::Texto("IND_GIAF3", &R::IND_GIAF3),
            C::Texto("IND_GIAF4", &R::IND_GIAF4),
            C::Texto("IND_REST_RESSARC_COMPL_ICMS", &R::IND_REST_RESSARC_COMPL_ICMS)};
        // Copies the range from the start up to n, so n must not exceed the thirteen entries. With
        // n = 9 the last column is IND_AER, with 12 it is IND_GIAF4.
        return LayoutRegistro<R>{QStringLiteral("1010"),
                                 std::vector<C::Campo>(todos.begin(), todos.begin() + n)};
    };
    // All three variants are built together on the first call and then kept, since one process may
    // write files of different layout versions.
    static const LayoutRegistro<R> nove = montar(9), doze = montar(12), treze = montar(13);
    // Any count other than 9 or 12 falls through to the thirteen-column layout, so a new variant
    // needs its own test here.
    return indicadores == 9 ? nove : indicadores == 12 ? doze : treze;
}

// TP_CHC passes through ConhecEmbarque; an enum value with no code produces an empty text but the
// column remains, so PAIS does not move.
const LayoutRegistro<TRegistro1100>& Layout1100() {
    using C = Campos<TRegistro1100>;
    using R = TRegistro1100;
    static const LayoutRegistro<R> l{
        QStringLiteral("1100"),
        {C::Inteiro("IND_DOC", &R::IND_DOC), C::Texto("NRO_DE", &R::NRO_DE),
         C::Data("DT_DE", &R::DT_DE), C::Inteiro("NAT_EXP", &R::NAT_EXP),
         C::Texto("NRO_RE", &R::NRO_RE), C::Data("DT_RE", &R::DT_RE),
         C::Texto("CHC_EMB", &R::CHC_EMB), C::Data("DT_CHC", &R::DT_CHC),
         C::Data("DT_AVB", &R::DT_AVB),
         C::Texto("TP_CHC", [](const R& r) { return ConhecEmbarque(r.TP_CHC); }),
         C::Texto("PAIS", &R::PAIS)}};
    return l;
}

const LayoutRegistro<TRegistro1105>& Layout1105() {
    using C = Campos<TRegistro1105>;
    using R = TRegistro1105;
    static const LayoutRegistro<R> l{
        QStringLiteral("1105"),
        {C::Texto("COD_MOD", &R::COD_MOD), C::Texto("SERIE", &R::SERIE),
         C::Texto("NUM_DOC", &R::NUM_DOC), C::Texto("CHV_NFE", &R::CHV_NFE),
         C::Data("DT_DOC", &R::DT_DOC), C::Texto("COD_ITEM", &R::COD_ITEM)}};
    return l;
}

// QTD asks for three decimals explicitly, whereas the money columns of the other layouts use the
// default of Numero.
const LayoutRegistro<TRegistro1110>& Layout1110() {
    using C = Campos<TRegistro1110>;
    using R = TRegistro1110;
    static const LayoutRegistro<R> l{
        QStringLiteral("1110"),
        {C::Texto("COD_PART", &R::COD_PART), C::Texto("COD_MOD", &R::COD_MOD),
         C::Texto("SER", &R::SER), C::Texto("NUM_DOC", &R::NUM_DOC), C::Data("DT_DOC", &R::DT_DOC),
         C::Texto("CHV_NFE", &R::CHV_NFE), C::Texto("NR_MEMO", &R::NR_MEMO),
         C::Decimais("QTD", &R::QTD, 3), C::Texto("UNID", &R::UNID)}};
    return l;
}

const LayoutRegistro<TRegistro1200>& Layout1200() {
    using C = Campos<TRegistro1200>;
    using R = TRegistro1200;
    static const LayoutRegistro<R> l{
        QStringLiteral("1200"),
        {C::Texto("COD_AJ_APUR", &R::COD_AJ_APUR), C::Numero("SLD_CRED", &R::SLD_CRED),
         C::Numero("CRED_APR", &R::CRED_APR), C::Numero("CRED_RECEB", &R::CRED_RECEB),
         C::Numero("CRED_UTIL", &R::CRED_UTIL), C::Numero("SLD_CRED_FIM", &R::SLD_CRED_FIM)}};
    return l;
}

const LayoutRegistro<TRegistro1210>& Layout1210() {
    using C = Campos<TRegistro1210>;
    using R = TRegistro1210;
    static const LayoutRegistro<R> l{
        QStringLiteral("1210"),
        {C::Texto("TIPO_UTIL", &R::TIPO_UTIL), C::Texto("NR_DOC", &R::NR_DOC),
         C::Numero("VL_CRED_UTIL", &R::VL_CRED_UTIL), C::Texto("CHV_DOCe", &R::CHV_DOCe)}};
    return l;
}

const LayoutRegistro<TRegistro1250>& Layout1250() {
    using C = Campos<TRegistro1250>;
    using R = TRegistro1250;
    static const LayoutRegistro<R> l{QStringLiteral("1250"),
                                     {C::Numero("VL_CREDITO_ICMS_OP", &R::VL_CREDITO_ICMS_OP),
                                      C::Numero("VL_ICMS_ST_REST", &R::VL_ICMS_ST_REST),
                                      C::Numero("VL_FCP_ST_REST", &R::VL_FCP_ST_REST),
                                      C::Numero("VL_ICMS_ST_COMPL", &R::VL_ICMS_ST_COMPL),
                                      C::Numero("VL_FCP_ST_COMPL", &R::VL_FCP_ST_COMPL)}};
    return l;
}

// After the reason code, the columns repeat the five amounts of the parent 1250 in the same order,
// here per reason. A change to the order in one layout should be weighed against the other.
const LayoutRegistro<TRegistro1255>& Layout1255() {
    using C = Campos<TRegistro1255>;
    using R = TRegistro1255;
    static const LayoutRegistro<R> l{
        QStringLiteral("1255"),
        {C::Texto("COD_MOT_REST_COMPL", &R::COD_MOT_REST_COMPL),
         C::Numero("VL_CREDITO_ICMS_OP_MOT", &R::VL_CREDITO_ICMS_OP_MOT),
         C::Numero("VL_ICMS_ST_REST_MOT", &R::VL_ICMS_ST_REST_MOT),
         C::Numero("VL_FCP_ST_REST_MOT", &R::VL_FCP_ST_REST_MOT),
         C::Numero("VL_ICMS_ST_COMPL_MOT", &R::VL_ICMS_ST_COMPL_MOT),
         C::Numero("VL_FCP_ST_COMPL_MOT", &R::VL_FCP_ST_COMPL_MOT)}};
    return l;
}

const LayoutRegistro<TRegistro1300>& Layout1300() {
    using C = Campos<TRegistro1300>;
    using R = TRegistro1300;
    // Built in a lambda that runs at once, because the shared quantities are appended to a layout
    // that already exists. The result has ten columns: the two listed here and the eight that
    // follow.
    static const LayoutRegistro<R> l = [] {
        LayoutRegistro<R> x{QStringLiteral("1300"),
                            {C::Texto("COD_ITEM", &R::COD_ITEM), C::Data("DT_FECH", &R::DT_FECH)}};
        QuantidadesCombustivel(x);
        return x;
    }();
    return l;
}

// 1310: the tank's capacity from 2026 on.
const LayoutRegistro<TRegistro1310>& Layout1310(bool comCapacidade) {
    using C = Campos<TRegistro1310>;
    using R = TRegistro1310;
    // Both variants share the tank number and the eight quantities, nine columns in all. The
    // capacity must be pushed after QuantidadesCombustivel so that it becomes the tenth and last
    // column and leaves the others where they were.
    static const auto montar = [](bool capacidade) {
        LayoutRegistro<R> x{QStringLiteral("1310"), {C::Texto("NUM_TANQUE", &R::NUM_TANQUE)}};
        QuantidadesCombustivel(x);
        if (capacidade) {
            x.campos.push_back(C::Inteiro("CAP_TANQUE", &R::CAP_TANQUE, 6));
        }
        return x;
    };
    static const LayoutRegistro<R> com = montar(true), sem = montar(false);
    return comCapacidade ? com : sem;
}

// The readings and volumes use three decimals, as the quantities of the parent 1310 do.
// CNPJ_INTERV and CPF_INTERV are separate columns, and this layout does not choose between them.
const LayoutRegistro<TRegistro1320>& Layout1320() {
    using C = Campos<TRegistro1320>;
    using R = TRegistro1320;
    static const LayoutRegistro<R> l{
        QStringLiteral("1320"),
        {C::Texto("NUM_BICO", &R::NUM_BICO), C::Texto("NR_INTERV", &R::NR_INTERV),
         C::Texto("MOT_INTERV", &R::MOT_INTERV), C::Texto("NOM_INTERV", &R::NOM_INTERV),
         C::Texto("CNPJ_INTERV", &R::CNPJ_INTERV), C::Texto("CPF_INTERV", &R::CPF_INTERV),
         C::Decimais("VAL_FECHA", &R::VAL_FECHA, 3), C::Decimais("VAL_ABERT", &R::VAL_ABERT, 3),
         C::Decimais("VOL_AFERI", &R::VOL_AFERI, 3), C::Decimais("VOL_VENDAS", &R::VOL_VENDAS, 3)}};
    return l;
}

const LayoutRegistro<TRegistro1350>& Layout1350() {
    using C = Campos<TRegistro1350>;
    using R = TRegistro1350;
    static const LayoutRegistro<R> l{
        QStringLiteral("1350"),
        {C::Texto("SERIE", &R::SERIE), C::Texto("FABRICANTE", &R::FABRICANTE),
         C::Texto("MODELO", &R::MODELO), C::Inteiro("TIPO_MEDICAO", &R::TIPO_MEDICAO)}};
    return l;
}

const LayoutRegistro<TRegistro1360>& Layout1360() {
    using C = Campos<TRegistro1360>;
    static const LayoutRegistro<TRegistro1360> l{
        QStringLiteral("1360"),
        {C::Texto("NUM_LACRE", &TRegistro1360::NUM_LACRE),
         C::Data("DT_APLICACAO", &TRegistro1360::DT_APLICACAO)}};
    return l;
}

const LayoutRegistro<TRegistro1370>& Layout1370() {
    using C = Campos<TRegistro1370>;
    using R = TRegistro1370;
    static const LayoutRegistro<R> l{
        QStringLiteral("1370"),
        {C::Texto("NUM_BICO", &R::NUM_BICO), C::Texto("COD_ITEM", &R::COD_ITEM),
         C::Texto("NUM_TANQUE", &R::NUM_TANQUE)}};
    return l;
}

const LayoutRegistro<TRegistro1390>& Layout1390() {
    using C = Campos<TRegistro1390>;
    static const LayoutRegistro<TRegistro1390> l{QStringLiteral("1390"),
                                                 {C::Texto("COD_PROD", &TRegistro1390::COD_PROD)}};
    return l;
}

// 1391: 16 fields up to layout 112, 19 from 113 to 116, 22 from 117.
const LayoutRegistro<TRegistro1391>& Layout1391(int campos) {
    using C = Campos<TRegistro1391>;
    using R = TRegistro1391;
    // The extra columns are added in cumulative steps: 16 takes the base list, 19 adds three, and
    // 22 passes both tests and so adds three more. The numbers are the resulting column totals,
    // and they must be kept in step with the pushes below.
    static const auto montar = [](int n) {
        // Adapts the long double members by narrowing them to double, so digits beyond double
        // precision are lost before formatting. The member pointer is captured by value because
        // the getter is kept in the layout after this helper has gone.
        const auto real = [](const char* nome, long double R::*m) {
            return C::Numero(nome, [m](const R& r) { return static_cast<double>(r.*m); });
        };
        LayoutRegistro<R> x{
            QStringLiteral("1391"),
            {C::Data("DT_REGISTRO", &R::DT_REGISTRO), C::Numero("QTD_MOID", &R::QTD_MOID),
             C::Numero("ESTQ_INI", &R::ESTQ_INI), C::Numero("QTD_PRODUZ", &R::QTD_PRODUZ),
             C::Numero("ENT_ANID_HID", &R::ENT_ANID_HID), C::Numero("OUTR_ENTR", &R::OUTR_ENTR),
             C::Numero("PERDA", &R::PERDA), C::Numero("CONS", &R::CONS),
             C::Numero("SAI_ANI_HID", &R::SAI_ANI_HID), C::Numero("SAIDAS", &R::SAIDAS),
             C::Numero("ESTQ_FIN", &R::ESTQ_FIN), C::Numero("ESTQ_INI_MEL", &R::ESTQ_INI_MEL),
             C::Numero("PROD_DIA_MEL", &R::PROD_DIA_MEL), C::Numero("UTIL_MEL", &R::UTIL_MEL),
             C::Numero("PROD_ALC_MEL", &R::PROD_ALC_MEL), C::Texto("OBS", &R::OBS)}};
        if (n >= 19) {
            x.campos.push_back(C::Texto("COD_ITEM", &R::COD_ITEM));
            x.campos.push_back(C::Inteiro("TP_RESIDUO", &R::TP_RESIDUO, 2, true));
            x.campos.push_back(real("QTD_RESIDUO", &R::QTD_RESIDUO));
        }
        if (n >= 22) {
            x.campos.push_back(real("QTD_RESIDUO_DDG", &R::QTD_RESIDUO_DDG));
            x.campos.push_back(real("QTD_RESIDUO_WDG", &R::QTD_RESIDUO_WDG));
            x.campos.push_back(real("QTD_RESIDUO_CANA", &R::QTD_RESIDUO_CANA));
        }
        return x;
    };
    // Three fixed layouts, built once; the caller asks for one by its column total.
    static const LayoutRegistro<R> v16 = montar(16), v19 = montar(19), v22 = montar(22);
    // Only 16 and 19 are tested, so any other number selects the 22-column layout.
    return campos == 16 ? v16 : campos == 19 ? v19 : v22;
}

// 1400: the item code of the municipal share, or the item's own code.
const LayoutRegistro<TRegistro1400>& Layout1400() {
    using C = Campos<TRegistro1400>;
    using R = TRegistro1400;
    static const LayoutRegistro<R> l{QStringLiteral("1400"),
                                     {C::Texto("COD_ITEM_IPM",
                                               [](const R& r) {
                                                   // Both codes are trimmed before the choice, so a
                                                   // code made only of blanks counts as empty. With
                                                   // COD_ITEM_IPM "  " and COD_ITEM " A1 " the column
                                                   // holds "A1"; with COD_ITEM_IPM "77" it holds "77"
                                                   // and COD_ITEM is ignored. If both are blank, the
                                                   // column is empty.
                                                   const QString ipm = r.COD_ITEM_IPM.trimmed();
                                                   return ipm.isEmpty() ? r.COD_ITEM.trimmed()
                                                                        : ipm;
                                               }),
                                      C::Texto("MUN", [](const R& r) { return r.MUN.trimmed(); }),
                                      C::Numero("VALOR", &R::VALOR)}};
    return l;
}

const LayoutRegistro<TRegistro1500>& Layout1500() {
    using C = Campos<TRegistro1500>;
    using R = TRegistro1500;
    // Assembled in three steps because the shared value columns belong in the middle: nine
    // identification columns, then those of ColunasValoresConta, then the last four. The order of
    // the two AcrescentaCampos calls is the order of the columns.
    static const LayoutRegistro<R> l = [] {
        LayoutRegistro<R> x{
            QStringLiteral("1500"),
            {C::Texto("IND_OPER", &R::IND_OPER), C::Texto("IND_EMIT", &R::IND_EMIT),
             C::Texto("COD_PART", &R::COD_PART), C::Texto("COD_MOD", &R::COD_MOD),
             C::Texto("COD_SIT", [](const R& r) { return SituacaoDocumento(r.COD_SIT); }),
             C::Texto("SER", &R::SER), C::Texto("SUB", &R::SUB),
             C::Texto("COD_CONS", [](const R& r) { return ClasseConsumo(r.COD_CONS); }),
             C::Texto("NUM_DOC", &R::NUM_DOC)}};
        // These columns come from a shared template that needs R to have the matching members; a
        // change made there also changes this record.
        AcrescentaCampos(x.campos, ColunasValoresConta<R>());
        AcrescentaCampos(
            x.campos,
            {C::Numero("VL_PIS", &R::VL_PIS), C::Numero("VL_COFINS", &R::VL_COFINS),
             C::Inteiro("TP_LIGACAO", [](const R& r) { return TipoLigacao(r.TP_LIGACAO); }),
             C::Texto("COD_GRUPO_TENSAO",
                      [](const R& r) { return GrupoTensao(r.COD_GRUPO_TENSAO); })});
        return x;
    }();
    return l;
}

// The columns come from the shared LayoutItemConta template, so a change there reaches this record
// too.
const LayoutRegistro<TRegistro1510>& Layout1510() {
    static const LayoutRegistro<TRegistro1510> l = LayoutItemConta<TRegistro1510>("1510", 0, 0);
    return l;
}

const LayoutRegistro<TRegistro1600>& Layout1600() {
    using C = Campos<TRegistro1600>;
    using R = TRegistro1600;
    static const LayoutRegistro<R> l{
        QStringLiteral("1600"),
        {C::Texto("COD_PART", &R::COD_PART), C::Numero("TOT_CREDITO", &R::TOT_CREDITO),
         C::Numero("TOT_DEBITO", &R::TOT_DEBITO)}};
    return l;
}

const LayoutRegistro<TRegistro1601>& Layout1601() {
    using C = Campos<TRegistro1601>;
    using R = TRegistro1601;
    static const LayoutRegistro<R> l{
        QStringLiteral("1601"),
        {C::Texto("COD_PART_IP", &R::COD_PART_IP), C::Texto("COD_PART_IT", &R::COD_PART_IT),
         C::Numero("TOT_VS", &R::TOT_VS), C::Numero("TOT_ISS", &R::TOT_ISS),
         C::Numero("TOT_OUTROS", &R::TOT_OUTROS)}};
    return l;
}

// COD_DISP is converted from the enum and is empty when the value is out of range. The number
// columns take the stored text as it is; the digit check happens in WriteRegistro1700, not in the
// layout.
const LayoutRegistro<TRegistro1700>& Layout1700() {
    using C = Campos<TRegistro1700>;
    using R = TRegistro1700;
    static const LayoutRegistro<R> l{
        QStringLiteral("1700"),
        {C::Texto(
             "COD_DISP", [](const R& r) { return Dispositivo(r.COD_DISP); }, 2),
         C::Texto("COD_MOD", &R::COD_MOD, 2), C::Texto("SER", &R::SER, 4),
         C::Texto("SUB", &R::SUB, 3), C::Texto("NUM_DOC_INI", &R::NUM_DOC_INI, 12),
         C::Texto("NUM_DOC_FIN", &R::NUM_DOC_FIN, 12), C::Texto("NUM_AUT", &R::NUM_AUT, 60)}};
    return l;
}

const LayoutRegistro<TRegistro1710>& Layout1710() {
    using C = Campos<TRegistro1710>;
    static const LayoutRegistro<TRegistro1710> l{
        QStringLiteral("1710"),
        {C::Texto("NUM_DOC_INI", &TRegistro1710::NUM_DOC_INI, 12),
         C::Texto("NUM_DOC_FIN", &TRegistro1710::NUM_DOC_FIN, 12)}};
    return l;
}

// 1800: every value empty when zero.
const LayoutRegistro<TRegistro1800>& Layout1800() {
    using C = Campos<TRegistro1800>;
    using R = TRegistro1800;
    // The final true on each field is what leaves a zero value blank. A field added without it
    // would print its zero, unlike its neighbours.
    static const LayoutRegistro<R> l{
        QStringLiteral("1800"),
        {C::Numero("VL_CARGA", &R::VL_CARGA, 2, true), C::Numero("VL_PASS", &R::VL_PASS, 2, true),
         C::Numero("VL_FAT", &R::VL_FAT, 2, true),
         C::NumeroLargura("IND_RAT", &R::IND_RAT, 6, 2, true),
         C::Numero("VL_ICMS_ANT", &R::VL_ICMS_ANT, 2, true),
         C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS, 2, true),
         C::Numero("VL_ICMS_APUR", &R::VL_ICMS_APUR, 2, true),
         C::Numero("VL_BC_ICMS_APUR", &R::VL_BC_ICMS_APUR, 2, true),
         C::Numero("VL_DIF", &R::VL_DIF, 2, true)}};
    return l;
}

const LayoutRegistro<TRegistro1900>& Layout1900() {
    using C = Campos<TRegistro1900>;
    using R = TRegistro1900;
    static const LayoutRegistro<R> l{QStringLiteral("1900"),
                                     {C::Texto("IND_APUR_ICMS", &R::IND_APUR_ICMS, 1),
                                      C::Texto("DESCR_COMPL_OUT_APUR", &R::DESCR_COMPL_OUT_APUR)}};
    return l;
}

// 1910 writes the start before the end.
const LayoutRegistro<TRegistro1910>& Layout1910() {
    using C = Campos<TRegistro1910>;
    static const LayoutRegistro<TRegistro1910> l{
        QStringLiteral("1910"),
        {C::Data("DT_INI", &TRegistro1910::DT_INI), C::Data("DT_FIN", &TRegistro1910::DT_FIN)}};
    return l;
}

// The twelve amounts are passed without the empty-when-zero flag that 1800 uses.
const LayoutRegistro<TRegistro1920>& Layout1920() {
    using C = Campos<TRegistro1920>;
    using R = TRegistro1920;
    static const LayoutRegistro<R> l{
        QStringLiteral("1920"),
        {C::Numero("VL_TOT_TRANSF_DEBITOS_OA", &R::VL_TOT_TRANSF_DEBITOS_OA),
         C::Numero("VL_TOT_AJ_DEBITOS_OA", &R::VL_TOT_AJ_DEBITOS_OA),
         C::Numero("VL_ESTORNOS_CRED_OA", &R::VL_ESTORNOS_CRED_OA),
         C::Numero("VL_TOT_TRANSF_CREDITOS_OA", &R::VL_TOT_TRANSF_CREDITOS_OA),
         C::Numero("VL_TOT_AJ_CREDITOS_OA", &R::VL_TOT_AJ_CREDITOS_OA),
         C::Numero("VL_ESTORNOS_DEB_OA", &R::VL_ESTORNOS_DEB_OA),
         C::Numero("VL_SLD_CREDOR_ANT_OA", &R::VL_SLD_CREDOR_ANT_OA),
         C::Numero("VL_SLD_APURADO_OA", &R::VL_SLD_APURADO_OA),
         C::Numero("VL_TOT_DED", &R::VL_TOT_DED),
         C::Numero("VL_ICMS_RECOLHER_OA", &R::VL_ICMS_RECOLHER_OA),
         C::Numero("VL_SLD_CREDOR_TRANSP_OA", &R::VL_SLD_CREDOR_TRANSP_OA),
         C::Numero("DEB_ESP_OA", &R::DEB_ESP_OA)}};
    return l;
}

// Takes its columns from the shared LayoutAjusteApuracao template; TRegistro1921 has to offer the
// members that the template reads.
const LayoutRegistro<TRegistro1921>& Layout1921() {
    static const LayoutRegistro<TRegistro1921> l = LayoutAjusteApuracao<TRegistro1921>("1921");
    return l;
}

const LayoutRegistro<TRegistro1922>& Layout1922() {
    using C = Campos<TRegistro1922>;
    using R = TRegistro1922;
    static const LayoutRegistro<R> l{
        QStringLiteral("1922"),
        {C::Texto("NUM_DA", &R::NUM_DA), C::Texto("NUM_PROC", &R::NUM_PROC),
         C::Texto("IND_PROC", &R::IND_PROC), C::Texto("PROC", &R::PROC),
         C::Texto("TXT_COMPL", &R::TXT_COMPL)}};
    return l;
}

const LayoutRegistro<TRegistro1923>& Layout1923() {
    using C = Campos<TRegistro1923>;
    using R = TRegistro1923;
    static const LayoutRegistro<R> l{
        QStringLiteral("1923"),
        {C::Texto("COD_PART", &R::COD_PART), C::Texto("COD_MOD", &R::COD_MOD),
         C::Texto("SER", &R::SER), C::Texto("SUB", &R::SUB), C::Texto("NUM_DOC", &R::NUM_DOC),
         C::Data("DT_DOC", &R::DT_DOC), C::Texto("COD_ITEM", &R::COD_ITEM),
         C::Numero("VL_AJ_ITEM", &R::VL_AJ_ITEM), C::Texto("CHV_DOCe", &R::CHV_DOCe)}};
    return l;
}

// As with 1921, the columns are defined by a shared template, and only the record code is given
// here.
const LayoutRegistro<TRegistro1925>& Layout1925() {
    static const LayoutRegistro<TRegistro1925> l = LayoutInformacaoAdicional<TRegistro1925>("1925");
    return l;
}

// MES_REF is a text column, not a date like DT_VCTO, so the caller has to store it in the form in
// which it is to be written.
const LayoutRegistro<TRegistro1926>& Layout1926() {
    using C = Campos<TRegistro1926>;
    using R = TRegistro1926;
    static const LayoutRegistro<R> l{
        QStringLiteral("1926"),
        {C::Texto("COD_OR", &R::COD_OR), C::Numero("VL_OR", &R::VL_OR),
         C::Data("DT_VCTO", &R::DT_VCTO), C::Texto("COD_REC", &R::COD_REC),
         C::Texto("NUM_PROC", &R::NUM_PROC), C::Texto("IND_PROC", &R::IND_PROC),
         C::Texto("PROC", &R::PROC), C::Texto("TXT_COMPL", &R::TXT_COMPL),
         C::Texto("MES_REF", &R::MES_REF)}};
    return l;
}

// IND_AP and the money fields of the tables of Pernambuco.
template <class R>
LayoutRegistro<R> LayoutTabelaPE(
    const char* codigo, std::initializer_list<std::pair<const char*, Currency R::*>> valores) {
    using C = Campos<R>;
    // IND_AP goes in first, so R must have that member; the amounts follow in the order of the
    // list passed in. 1960, for example, ends up with twelve columns: the indicator and eleven
    // values.
    LayoutRegistro<R> l{QString::fromLatin1(codigo), {C::Texto("IND_AP", &R::IND_AP)}};
    for (const auto& [nome, campo] : valores) {
        l.campos.push_back(C::Numero(nome, campo));
    }
    return l;
}

const LayoutRegistro<TRegistro1960>& Layout1960() {
    using R = TRegistro1960;
    // R is named explicitly because the compiler cannot deduce it from the nested braces.
    static const LayoutRegistro<R> l = LayoutTabelaPE<R>("1960", {{"G1_01", &R::G1_01},
                                                                  {"G1_02", &R::G1_02},
                                                                  {"G1_03", &R::G1_03},
                                                                  {"G1_04", &R::G1_04},
                                                                  {"G1_05", &R::G1_05},
                                                                  {"G1_06", &R::G1_06},
                                                                  {"G1_07", &R::G1_07},
                                                                  {"G1_08", &R::G1_08},
                                                                  {"G1_09", &R::G1_09},
                                                                  {"G1_10", &R::G1_10},
                                                                  {"G1_11", &R::G1_11}});
    return l;
}

const LayoutRegistro<TRegistro1970>& Layout1970() {
    using R = TRegistro1970;
    // The list order decides the columns, not the names: G3_T stands between G3_07 and G3_08 and
    // must stay there.
    static const LayoutRegistro<R> l = LayoutTabelaPE<R>("1970", {{"G3_01", &R::G3_01},
                                                                  {"G3_02", &R::G3_02},
                                                                  {"G3_03", &R::G3_03},
                                                                  {"G3_04", &R::G3_04},
                                                                  {"G3_05", &R::G3_05},
                                                                  {"G3_06", &R::G3_06},
                                                                  {"G3_07", &R::G3_07},
                                                                  {"G3_T", &R::G3_T},
                                                                  {"G3_08", &R::G3_08},
                                                                  {"G3_09", &R::G3_09}});
    return l;
}

// Does not use LayoutTabelaPE, since its first column is the amount ALIQ_IMP_BASE and not IND_AP.
const LayoutRegistro<TRegistro1975>& Layout1975() {
    using C = Campos<TRegistro1975>;
    using R = TRegistro1975;
    static const LayoutRegistro<R> l{
        QStringLiteral("1975"),
        {C::Numero("ALIQ_IMP_BASE", &R::ALIQ_IMP_BASE), C::Numero("G3_10", &R::G3_10),
         C::Numero("G3_11", &R::G3_11), C::Numero("G3_12", &R::G3_12)}};
    return l;
}

const LayoutRegistro<TRegistro1980>& Layout1980() {
    using R = TRegistro1980;
    static const LayoutRegistro<R> l = LayoutTabelaPE<R>("1980", {{"G4_01", &R::G4_01},
                                                                  {"G4_02", &R::G4_02},
                                                                  {"G4_03", &R::G4_03},
                                                                  {"G4_04", &R::G4_04},
                                                                  {"G4_05", &R::G4_05},
                                                                  {"G4_06", &R::G4_06},
                                                                  {"G4_07", &R::G4_07},
                                                                  {"G4_08", &R::G4_08},
                                                                  {"G4_09", &R::G4_09},
                                                                  {"G4_10", &R::G4_10},
                                                                  {"G4_11", &R::G4_11},
                                                                  {"G4_12", &R::G4_12}});
    return l;
}

// A document number of 1700 and 1710: digits only, not empty.
bool NumeracaoValida(const QString& valor) {
    // Only the tested copy is trimmed; the value in the record is left as it was. " 45 " passes,
    // while "4 5", "45-A" and a text of blanks do not.
    const QString t = valor.trimmed();
    if (t.isEmpty()) {
        return false;
    }
    for (QChar c : t) {
        // Compares with the characters 0 to 9 directly. QChar::isDigit would also accept the
        // decimal digits of other scripts.
        if (c < QChar('0') || c > QChar('9')) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Starts a new block. Replacing the two objects destroys the previous record tree, so pointers
// into it no longer hold. The counters are zeroed in the same step because writing adds to them;
// without that, a second file would report the totals of both.
void TBloco_1::CriaRegistros1() {
    registro1001_ = std::make_unique<TRegistro1001>();
    registro1990_ = std::make_unique<TRegistro1990>();
// The macro list of record codes calls this once per entry: an entry 1010 becomes
// Registro1010Count = 0. The same list feeds Contagem, so one new entry there gives a counter both
// its reset and its lookup.
#define BO_EFD_ZERA_1(c) Registro##c##Count = 0;
    BO_EFD_BLOCO_1_CONTADORES(BO_EFD_ZERA_1)
#undef BO_EFD_ZERA_1
}

int TBloco_1::Contagem(const QString& registro) const {
    // Maps the record code to a pointer to member, not to the address of a counter. One table can
    // therefore serve every TBloco_1 object, and it is built only on the first call.
    static const QHash<QString, int TBloco_1::*> contadores = [] {
        QHash<QString, int TBloco_1::*> h;
// #c turns the list entry into the text key, and ## joins it into the member's name, so key and
// counter cannot drift apart.
#define BO_EFD_MAPA_1(c) h.insert(QStringLiteral(#c), &TBloco_1::Registro##c##Count);
        BO_EFD_BLOCO_1_CONTADORES(BO_EFD_MAPA_1)
#undef BO_EFD_MAPA_1
        return h;
    }();
    return ContadorDoRegistro(*this, contadores, registro);
}

// ---- Writing -----------------------------------------------------------------------------

void TBloco_1::CheckNumeracao(const QString& valor, const char* mensagem) const {
    // The messages contain accented letters, hence fromUtf8. The value is handed on untrimmed, so
    // the report shows exactly what the record holds.
    Check(NumeracaoValida(valor), QString::fromUtf8(mensagem), valor);
}

// Entry point for the whole block. The order of the calls below is the order of the records in the
// file, and each callback writes the children of the record it receives, so moving a call moves
// lines in the output.
void TBloco_1::WriteRegistro1001() {
    if (!registro1001_) {
        return;
    }
    EscreveLinhaAbertura();
    TRegistro1001& r = *registro1001_;
    // The opening line has already been written at this point. When the block is marked as having
    // no data, nothing else follows it, even if the lists hold records, and the counters below
    // stay unchanged.
    if (r.IND_MOV != imComDados) {
        return;
    }
    const TFxVersaoLeiauteSPEDFiscal versao = VersaoLeiaute();
    EscreveLista(r.Registro1010,
                 Layout1010(versao <= vlVersao111   ? 9
                            : versao == vlVersao112 ? 12
                                                    : 13),
                 Registro1010Count, semFilhos);
    WriteRegistro1100();
    EscreveLista(r.Registro1200, Layout1200(), Registro1200Count, [this](const TRegistro1200& x) {
        EscreveLista(x.Registro1210, Layout1210(), Registro1210Count, semFilhos);
    });
    EscreveLista(r.Registro1250, Layout1250(), Registro1250Count, [this](const TRegistro1250& x) {
        EscreveLista(x.Registro1255, Layout1255(), Registro1255Count, semFilhos);
    });
    WriteRegistro1300();
    // Within one 1350, all the 1360 records come before the first 1370.
    EscreveLista(r.Registro1350, Layout1350(), Registro1350Count, [this](const TRegistro1350& x) {
        EscreveLista(x.Registro1360, Layout1360(), Registro1360Count, semFilhos);
        EscreveLista(x.Registro1370, Layout1370(), Registro1370Count, semFilhos);
    });
    // The limits are inclusive: layout 112 gives 16 columns, 113 and 116 give 19, and 117 gives
    // 22. The number is worked out once and used for every 1391 of the file.
    const int campos1391 = versao <= vlVersao112 ? 16 : versao <= vlVersao116 ? 19 : 22;
    EscreveLista(r.Registro1390, Layout1390(), Registro1390Count, [&](const TRegistro1390& x) {
        EscreveLista(x.Registro1391, Layout1391(campos1391), Registro1391Count, semFilhos);
    });
    EscreveLista(r.Registro1400, Layout1400(), Registro1400Count, semFilhos);
    EscreveLista(r.Registro1500, Layout1500(), Registro1500Count, [this](const TRegistro1500& x) {
        EscreveLista(x.Registro1510, Layout1510(), Registro1510Count, semFilhos);
    });
    EscreveLista(r.Registro1600, Layout1600(), Registro1600Count, semFilhos);
    EscreveLista(r.Registro1601, Layout1601(), Registro1601Count, semFilhos);
    WriteRegistro1700();
    EscreveLista(r.Registro1800, Layout1800(), Registro1800Count, semFilhos);
    WriteRegistro1900();
    // The tables of Pernambuco (exact code) from layout 112 on; elsewhere the records are
    // neither written nor counted.
    if (versao >= vlVersao112 && UFContribuinte() == QLatin1String("PE")) {
        EscreveLista(r.Registro1960, Layout1960(), Registro1960Count, semFilhos);
        EscreveLista(r.Registro1970, Layout1970(), Registro1970Count,
                     [this](const TRegistro1970& x) {
                         EscreveLista(x.Registro1975, Layout1975(), Registro1975Count, semFilhos);
                     });
        EscreveLista(r.Registro1980, Layout1980(), Registro1980Count, semFilhos);
    }
}

// Writes three levels, 1100, 1105 and 1110. It reads registro1001_ without a test of its own and
// relies on WriteRegistro1001 having checked it.
void TBloco_1::WriteRegistro1100() {
    EscreveLista(registro1001_->Registro1100, Layout1100(), Registro1100Count,
                 [this](const TRegistro1100& x) {
                     EscreveLista(x.Registro1105, Layout1105(), Registro1105Count,
                                  [this](const TRegistro1105& y) {
                                      EscreveLista(y.Registro1110, Layout1110(), Registro1110Count,
                                                   semFilhos);
                                  });
                 });
}

void TBloco_1::WriteRegistro1300() {
    // This choice follows the start date of the period, not the layout version used elsewhere: a
    // period that starts on 31 December 2025 has no capacity column, one that starts on 1 January
    // 2026 has it. It is read once, so all tanks in the file get the same columns.
    const bool capacidade = DT_INI() >= Data(2026, 1, 1);
    EscreveLista(registro1001_->Registro1300, Layout1300(), Registro1300Count,
                 [&](const TRegistro1300& x) {
                     EscreveLista(x.Registro1310, Layout1310(capacidade), Registro1310Count,
                                  [this](const TRegistro1310& y) {
                                      EscreveLista(y.Registro1320, Layout1320(), Registro1320Count,
                                                   semFilhos);
                                  });
                 });
}

// The document numbers are checked before each line; a failure only goes to OnError.
void TBloco_1::WriteRegistro1700() {
    // A loop of its own instead of EscreveLista, so that the checks can run ahead of each line.
    // For that reason the counters also have to be updated by hand here.
    for (const auto& doc : registro1001_->Registro1700) {
        CheckNumeracao(doc->NUM_DOC_INI,
                       "(1-1700) Documento Fiscal: Numeração incorreta \"%s\" para Documento "
                       "Inicial");
        CheckNumeracao(
            doc->NUM_DOC_FIN,
            "(1-1700) Documento Fiscal: Numeração incorreta \"%s\" para Documento Final");
        // The authorisation number follows the same rule as the document numbers, so an empty one
        // is reported too.
        CheckNumeracao(doc->NUM_AUT,
                       "(1-1700) Documento Fiscal: Numeração incorreta \"%s\" para Número "
                       "Autorização");
        Linha(MontaLinha(*this, Layout1700(), *doc));
        // The cancelled ranges follow directly after the line of their own document, before the
        // next 1700.
        for (const auto& canc : doc->Registro1710) {
            CheckNumeracao(canc->NUM_DOC_INI,
                           "(1-1710) Documento Fiscal Cancelado: Numeração incorreta \"%s\" para "
                           "Documento Inicial");
            CheckNumeracao(canc->NUM_DOC_FIN,
                           "(1-1710) Documento Fiscal Cancelado: Numeração incorreta \"%s\" para "
                           "Documento Final");
            Linha(MontaLinha(*this, Layout1710(), *canc));
        }
        // Added once per document, after its children are written. Two documents with 3 and 1
        // cancelled ranges bring the counter from 0 to 3 and then to 4.
        Registro1710Count += doc->Registro1710.Count();
    }
    // Added once for the whole list, outside the loop; inside it, two documents would be counted
    // as four.
    Registro1700Count += registro1001_->Registro1700.Count();
}

// The deepest tree of the block: 1900, 1910, 1920, then 1921 with its 1922 and 1923. Each callback
// handles only the children of the record it is given, so the nesting of the lambdas mirrors the
// hierarchy in the file.
void TBloco_1::WriteRegistro1900() {
    EscreveLista(
        registro1001_->Registro1900, Layout1900(), Registro1900Count,
        [this](const TRegistro1900& x) {
            EscreveLista(
                x.Registro1910, Layout1910(), Registro1910Count, [this](const TRegistro1910& p) {
                    EscreveLista(p.Registro1920, Layout1920(), Registro1920Count,
                                 [this](const TRegistro1920& ap) {
                                     EscreveLista(ap.Registro1921, Layout1921(), Registro1921Count,
                                                  [this](const TRegistro1921& aj) {
                                                      EscreveLista(aj.Registro1922, Layout1922(),
                                                                   Registro1922Count, semFilhos);
                                                      EscreveLista(aj.Registro1923, Layout1923(),
                                                                   Registro1923Count, semFilhos);
                                                  });
                                     // Runs after the whole 1921 list, so every adjustment and its
                                     // children precede the first 1925 of the same 1920, and the
                                     // 1926 records come last.
                                     EscreveLista(ap.Registro1925, Layout1925(), Registro1925Count,
                                                  semFilhos);
                                     EscreveLista(ap.Registro1926, Layout1926(), Registro1926Count,
                                                  semFilhos);
                                 });
                });
        });
}

}  // namespace tools::sped::efd
