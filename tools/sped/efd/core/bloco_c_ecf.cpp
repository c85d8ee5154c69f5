// Block C: the consumer notes (C300 to C390) and the fiscal printers (C400 to C495).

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

namespace {

// ---- C300 to C495 ----------------------------------------------------------------------

// The stock information of C330, C380, C430 and C480; the last three end with CST and CFOP.
template <class R>
LayoutRegistro<R> MontaRessarcimento(const char* codigo, bool comCst) {
    using C = Campos<R>;
    // Built as a plain local and returned by value; each LayoutCxxx caller keeps its own copy in a
    // function static, so this runs once per record type. The fields are listed in a fixed order,
    // and anything optional can only be appended after them.
    LayoutRegistro<R> l{
        QString::fromLatin1(codigo),
        {C::Texto("COD_MOT_REST_COMPL", &R::COD_MOT_REST_COMPL),
         C::Numero("QUANT_CONV", &R::QUANT_CONV, 6), C::Texto("UNID", &R::UNID),
         C::Numero("VL_UNIT_CONV", &R::VL_UNIT_CONV, 6),
         C::Numero("VL_UNIT_ICMS_NA_OPERACAO_CONV", &R::VL_UNIT_ICMS_NA_OPERACAO_CONV, 6),
         C::Numero("VL_UNIT_ICMS_OP_CONV", &R::VL_UNIT_ICMS_OP_CONV, 6),
         C::Numero("VL_UNIT_ICMS_OP_ESTOQUE_CONV", &R::VL_UNIT_ICMS_OP_ESTOQUE_CONV, 6),
         C::Numero("VL_UNIT_ICMS_ST_ESTOQUE_CONV", &R::VL_UNIT_ICMS_ST_ESTOQUE_CONV, 6),
         C::Numero("VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV", &R::VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV, 6),
         C::ValorDecimais("VL_UNIT_ICMS_ST_CONV_REST", &R::VL_UNIT_ICMS_ST_CONV_REST, 6),
         C::ValorDecimais("VL_UNIT_FCP_ST_CONV_REST", &R::VL_UNIT_FCP_ST_CONV_REST, 6),
         C::ValorDecimais("VL_UNIT_ICMS_ST_CONV_COMPL", &R::VL_UNIT_ICMS_ST_CONV_COMPL, 6),
         C::ValorDecimais("VL_UNIT_FCP_ST_CONV_COMPL", &R::VL_UNIT_FCP_ST_CONV_COMPL, 6)}};
    // The test is made at compile time because CST_ICMS and CFOP are named as members of R: for a
    // type that does not derive from TRegistroRessarcimentoItemCst the block is discarded and need
    // not have them. For such a type comCst = true is silently ignored, so a new record that needs
    // the pair must derive from that base as well as pass true.
    if constexpr (std::is_base_of_v<TRegistroRessarcimentoItemCst, R>) {
        if (comCst) {
            // push_back keeps the pair behind the thirteen common fields, CST first and CFOP last.
            l.campos.push_back(C::Texto("CST_ICMS", &R::CST_ICMS));
            l.campos.push_back(C::Texto("CFOP", &R::CFOP));
        }
    }
    return l;
}

// Built on the first call and returned by reference from then on, so callers share one unchanging
// layout. The false leaves C330 with the thirteen common fields only.
const LayoutRegistro<TRegistroC330>& LayoutC330() {
    static const auto l = MontaRessarcimento<TRegistroC330>("C330", false);
    return l;
}
// The true asks for CST_ICMS and CFOP after the common fields, giving fifteen in all; C430 and
// C480 are built the same way.
const LayoutRegistro<TRegistroC380>& LayoutC380() {
    static const auto l = MontaRessarcimento<TRegistroC380>("C380", true);
    return l;
}
const LayoutRegistro<TRegistroC430>& LayoutC430() {
    static const auto l = MontaRessarcimento<TRegistroC430>("C430", true);
    return l;
}
const LayoutRegistro<TRegistroC480>& LayoutC480() {
    static const auto l = MontaRessarcimento<TRegistroC480>("C480", true);
    return l;
}

const LayoutRegistro<TRegistroC300>& LayoutC300() {
    using C = Campos<TRegistroC300>;
    // Initialised once, on the first call, as in the other layouts here. The order of the entries
    // is part of the layout: a new field has to go in at its proper position, not simply at the
    // end.
    static const LayoutRegistro<TRegistroC300> l{
        QStringLiteral("C300"),
        {C::Texto("COD_MOD", &TRegistroC300::COD_MOD, 2), C::Texto("SER", &TRegistroC300::SER),
         C::Texto("SUB", &TRegistroC300::SUB), C::Texto("NUM_DOC_INI", &TRegistroC300::NUM_DOC_INI),
         C::Texto("NUM_DOC_FIN", &TRegistroC300::NUM_DOC_FIN),
         C::Data("DT_DOC", &TRegistroC300::DT_DOC), C::Numero("VL_DOC", &TRegistroC300::VL_DOC),
         C::Numero("VL_PIS", &TRegistroC300::VL_PIS),
         C::Numero("VL_COFINS", &TRegistroC300::VL_COFINS),
         C::Texto("COD_CTA", &TRegistroC300::COD_CTA)}};
    return l;
}

const LayoutRegistro<TRegistroC310>& LayoutC310() {
    static const LayoutRegistro<TRegistroC310> l{
        QStringLiteral("C310"),
        {Campos<TRegistroC310>::Texto("NUM_DOC_CANC", &TRegistroC310::NUM_DOC_CANC)}};
    return l;
}

const LayoutRegistro<TRegistroC320>& LayoutC320() {
    using C = Campos<TRegistroC320>;
    // The rate goes through NumeroLargura with 6, while the amounts use Numero with its default
    // arguments; swapping one helper for the other changes how the field is set up.
    static const LayoutRegistro<TRegistroC320> l{
        QStringLiteral("C320"),
        {C::Texto("CST_ICMS", &TRegistroC320::CST_ICMS, 3),
         C::Texto("CFOP", &TRegistroC320::CFOP, 4),
         C::NumeroLargura("ALIQ_ICMS", &TRegistroC320::ALIQ_ICMS, 6),
         C::Numero("VL_OPR", &TRegistroC320::VL_OPR),
         C::Numero("VL_BC_ICMS", &TRegistroC320::VL_BC_ICMS),
         C::Numero("VL_ICMS", &TRegistroC320::VL_ICMS),
         C::Numero("VL_RED_BC", &TRegistroC320::VL_RED_BC),
         C::Texto("COD_OBS", &TRegistroC320::COD_OBS)}};
    return l;
}

const LayoutRegistro<TRegistroC321>& LayoutC321() {
    using C = Campos<TRegistroC321>;
    static const LayoutRegistro<TRegistroC321> l{
        QStringLiteral("C321"),
        {C::Texto("COD_ITEM", &TRegistroC321::COD_ITEM), C::Decimais("QTD", &TRegistroC321::QTD, 3),
         C::Texto("UNID", &TRegistroC321::UNID), C::Numero("VL_ITEM", &TRegistroC321::VL_ITEM),
         C::Numero("VL_DESC", &TRegistroC321::VL_DESC),
         C::Numero("VL_BC_ICMS", &TRegistroC321::VL_BC_ICMS),
         C::Numero("VL_ICMS", &TRegistroC321::VL_ICMS), C::Numero("VL_PIS", &TRegistroC321::VL_PIS),
         C::Numero("VL_COFINS", &TRegistroC321::VL_COFINS)}};
    return l;
}

const LayoutRegistro<TRegistroC350>& LayoutC350() {
    using C = Campos<TRegistroC350>;
    static const LayoutRegistro<TRegistroC350> l{
        QStringLiteral("C350"),
        {C::Texto("SER", &TRegistroC350::SER), C::Texto("SUB_SER", &TRegistroC350::SUB_SER),
         C::Texto("NUM_DOC", &TRegistroC350::NUM_DOC), C::Data("DT_DOC", &TRegistroC350::DT_DOC),
         C::Texto("CNPJ_CPF", &TRegistroC350::CNPJ_CPF),
         C::Numero("VL_MERC", &TRegistroC350::VL_MERC), C::Numero("VL_DOC", &TRegistroC350::VL_DOC),
         C::Numero("VL_DESC", &TRegistroC350::VL_DESC), C::Numero("VL_PIS", &TRegistroC350::VL_PIS),
         C::Numero("VL_COFINS", &TRegistroC350::VL_COFINS),
         C::Texto("COD_CTA", &TRegistroC350::COD_CTA)}};
    return l;
}

const LayoutRegistro<TRegistroC370>& LayoutC370() {
    using C = Campos<TRegistroC370>;
    // VL_ITEM and VL_DESC pass an explicit 3 to Numero here, whereas the fields of the same names
    // in C321 rely on the default. Copying entries between the two layouts would lose that
    // difference.
    static const LayoutRegistro<TRegistroC370> l{
        QStringLiteral("C370"),
        {C::Texto("NUM_ITEM", &TRegistroC370::NUM_ITEM, 3),
         C::Texto("COD_ITEM", &TRegistroC370::COD_ITEM), C::Decimais("QTD", &TRegistroC370::QTD, 3),
         C::Texto("UNID", &TRegistroC370::UNID), C::Numero("VL_ITEM", &TRegistroC370::VL_ITEM, 3),
         C::Numero("VL_DESC", &TRegistroC370::VL_DESC, 3)}};
    return l;
}

const LayoutRegistro<TRegistroC390>& LayoutC390() {
    using C = Campos<TRegistroC390>;
    static const LayoutRegistro<TRegistroC390> l{
        QStringLiteral("C390"),
        {C::Texto("CST_ICMS", &TRegistroC390::CST_ICMS, 3),
         C::Texto("CFOP", &TRegistroC390::CFOP, 4),
         C::Numero("ALIQ_ICMS", &TRegistroC390::ALIQ_ICMS),
         C::Numero("VL_OPR", &TRegistroC390::VL_OPR),
         C::Numero("VL_BC_ICMS", &TRegistroC390::VL_BC_ICMS),
         C::Numero("VL_ICMS", &TRegistroC390::VL_ICMS),
         C::Numero("VL_RED_BC", &TRegistroC390::VL_RED_BC),
         C::Texto("COD_OBS", &TRegistroC390::COD_OBS)}};
    return l;
}

const LayoutRegistro<TRegistroC400>& LayoutC400() {
    using C = Campos<TRegistroC400>;
    static const LayoutRegistro<TRegistroC400> l{
        QStringLiteral("C400"),
        {C::Texto("COD_MOD", &TRegistroC400::COD_MOD), C::Texto("ECF_MOD", &TRegistroC400::ECF_MOD),
         C::Texto("ECF_FAB", &TRegistroC400::ECF_FAB), C::Texto("ECF_CX", &TRegistroC400::ECF_CX)}};
    return l;
}

// The coupon numbers have nine digits from October 2013, six before.
const LayoutRegistro<TRegistroC405>& LayoutC405(bool noveDigitos) {
    using C = Campos<TRegistroC405>;
    // Builds the whole layout for a given width of NUM_COO_FIN, the one field that varies, so that
    // both variants keep the same fields in the same order. It captures nothing; the width is its
    // only input.
    static const auto montar = [](int largura) {
        return LayoutRegistro<TRegistroC405>{
            QStringLiteral("C405"),
            {C::Data("DT_DOC", &TRegistroC405::DT_DOC), C::Inteiro("CRO", &TRegistroC405::CRO, 3),
             C::Inteiro("CRZ", &TRegistroC405::CRZ, 6),
             C::Inteiro("NUM_COO_FIN", &TRegistroC405::NUM_COO_FIN, largura),
             C::Numero("GT_FIN", &TRegistroC405::GT_FIN),
             C::Numero("VL_BRT", &TRegistroC405::VL_BRT)}};
    };
    // Both variants are built on the first call, whichever one is asked for. Later calls only
    // choose between them, so the reference returned stays valid and one run can use either.
    static const LayoutRegistro<TRegistroC405> seis = montar(6);
    static const LayoutRegistro<TRegistroC405> nove = montar(9);
    return noveDigitos ? nove : seis;
}

const LayoutRegistro<TRegistroC410>& LayoutC410() {
    using C = Campos<TRegistroC410>;
    static const LayoutRegistro<TRegistroC410> l{
        QStringLiteral("C410"),
        {C::Numero("VL_PIS", &TRegistroC410::VL_PIS),
         C::Numero("VL_COFINS", &TRegistroC410::VL_COFINS)}};
    return l;
}

const LayoutRegistro<TRegistroC420>& LayoutC420() {
    using C = Campos<TRegistroC420>;
    static const LayoutRegistro<TRegistroC420> l{
        QStringLiteral("C420"),
        {C::Texto("COD_TOT_PAR", &TRegistroC420::COD_TOT_PAR),
         C::Numero("VLR_ACUM_TOT", &TRegistroC420::VLR_ACUM_TOT),
         C::Inteiro("NR_TOT", &TRegistroC420::NR_TOT, 2, true),
         C::Texto("DESCR_NR_TOT", &TRegistroC420::DESCR_NR_TOT)}};
    return l;
}

const LayoutRegistro<TRegistroC425>& LayoutC425() {
    using C = Campos<TRegistroC425>;
    static const LayoutRegistro<TRegistroC425> l{
        QStringLiteral("C425"),
        {C::Texto("COD_ITEM", &TRegistroC425::COD_ITEM), C::Decimais("QTD", &TRegistroC425::QTD, 3),
         C::Texto("UNID", &TRegistroC425::UNID), C::Numero("VL_ITEM", &TRegistroC425::VL_ITEM),
         C::Numero("VL_PIS", &TRegistroC425::VL_PIS),
         C::Numero("VL_COFINS", &TRegistroC425::VL_COFINS)}};
    return l;
}

const LayoutRegistro<TRegistroC460>& LayoutC460(bool noveDigitos) {
    using C = Campos<TRegistroC460>;
    // Same scheme as LayoutC405, with NUM_DOC as the field whose width changes. COD_SIT is read
    // through a function instead of a member pointer because the record's value has to pass
    // through CodSitParaTexto to become text. The three amounts spell out 2 and true, so a change
    // to the default arguments of Numero would not reach them.
    static const auto montar = [](int largura) {
        return LayoutRegistro<TRegistroC460>{
            QStringLiteral("C460"),
            {C::Texto("COD_MOD", &TRegistroC460::COD_MOD),
             C::Texto("COD_SIT", [](const TRegistroC460& r) { return CodSitParaTexto(r.COD_SIT); }),
             C::Texto("NUM_DOC", &TRegistroC460::NUM_DOC, largura),
             C::Data("DT_DOC", &TRegistroC460::DT_DOC),
             C::Numero("VL_DOC", &TRegistroC460::VL_DOC, 2, true),
             C::Numero("VL_PIS", &TRegistroC460::VL_PIS, 2, true),
             C::Numero("VL_COFINS", &TRegistroC460::VL_COFINS, 2, true),
             C::Texto("CPF_CNPJ", &TRegistroC460::CPF_CNPJ),
             C::Texto("NOM_ADQ", &TRegistroC460::NOM_ADQ)}};
    };
    static const LayoutRegistro<TRegistroC460> seis = montar(6);
    static const LayoutRegistro<TRegistroC460> nove = montar(9);
    // True selects the nine-digit layout and false the six-digit one; WriteRegistroC460 decides
    // from the start of the period.
    return noveDigitos ? nove : seis;
}

const LayoutRegistro<TRegistroC465>& LayoutC465() {
    using C = Campos<TRegistroC465>;
    static const LayoutRegistro<TRegistroC465> l{QStringLiteral("C465"),
                                                 {C::Texto("CHV_CFE", &TRegistroC465::CHV_CFE),
                                                  C::Texto("NUM_CCF", &TRegistroC465::NUM_CCF)}};
    return l;
}

const LayoutRegistro<TRegistroC470>& LayoutC470() {
    using C = Campos<TRegistroC470>;
    static const LayoutRegistro<TRegistroC470> l{
        QStringLiteral("C470"),
        {C::Texto("COD_ITEM", &TRegistroC470::COD_ITEM), C::Decimais("QTD", &TRegistroC470::QTD, 3),
         C::Decimais("QTD_CANC", &TRegistroC470::QTD_CANC, 3),
         C::Texto("UNID", &TRegistroC470::UNID), C::Numero("VL_ITEM", &TRegistroC470::VL_ITEM),
         C::Texto("CST_ICMS", &TRegistroC470::CST_ICMS, 3),
         C::Texto("CFOP", &TRegistroC470::CFOP, 4),
         C::NumeroLargura("ALIQ_ICMS", &TRegistroC470::ALIQ_ICMS, 6),
         C::Numero("VL_PIS", &TRegistroC470::VL_PIS),
         C::Numero("VL_COFINS", &TRegistroC470::VL_COFINS)}};
    return l;
}

const LayoutRegistro<TRegistroC490>& LayoutC490() {
    using C = Campos<TRegistroC490>;
    static const LayoutRegistro<TRegistroC490> l{
        QStringLiteral("C490"),
        {C::Texto("CST_ICMS", &TRegistroC490::CST_ICMS, 3),
         C::Texto("CFOP", &TRegistroC490::CFOP, 4),
         C::NumeroLargura("ALIQ_ICMS", &TRegistroC490::ALIQ_ICMS, 6),
         C::Numero("VL_OPR", &TRegistroC490::VL_OPR),
         C::Numero("VL_BC_ICMS", &TRegistroC490::VL_BC_ICMS),
         C::Numero("VL_ICMS", &TRegistroC490::VL_ICMS),
         C::Texto("COD_OBS", &TRegistroC490::COD_OBS)}};
    return l;
}

const LayoutRegistro<TRegistroC495>& LayoutC495() {
    using C = Campos<TRegistroC495>;
    static const LayoutRegistro<TRegistroC495> l{
        QStringLiteral("C495"),
        {C::NumeroLargura("ALIQ_ICMS", &TRegistroC495::ALIQ_ICMS, 6),
         C::Texto("COD_ITEM", &TRegistroC495::COD_ITEM), C::Decimais("QTD", &TRegistroC495::QTD, 3),
         C::Decimais("QTD_CANC", &TRegistroC495::QTD_CANC, 3),
         C::Texto("UNID", &TRegistroC495::UNID), C::Numero("VL_ITEM", &TRegistroC495::VL_ITEM),
         C::Numero("VL_DESC", &TRegistroC495::VL_DESC),
         C::Numero("VL_CANC", &TRegistroC495::VL_CANC),
         C::Numero("VL_ACMO", &TRegistroC495::VL_ACMO),
         C::Numero("VL_BC_ICMS", &TRegistroC495::VL_BC_ICMS),
         C::Numero("VL_ICMS", &TRegistroC495::VL_ICMS),
         C::Numero("VL_ISEN", &TRegistroC495::VL_ISEN), C::Numero("VL_NT", &TRegistroC495::VL_NT),
         C::Numero("VL_ICMS_ST", &TRegistroC495::VL_ICMS_ST)}};
    return l;
}

}  // namespace

// Adds a C300 directly under C001 and makes it the last one, which is where the following C310 and
// C320 records are attached. registroC001_ must already exist, since it is dereferenced without a
// test here and in the other New methods.
TRegistroC300* TBloco_C::RegistroC300New() {
    return registroC001_->RegistroC300.New();
}

// The parent is not passed in: it is the C300 added last. Records must therefore be created in
// file order. After C300 A, C300 B and then a C310, the C310 belongs to B, and nothing more can be
// added to A through this method.
TRegistroC310* TBloco_C::RegistroC310New() {
    TRegistroC300* c300 = registroC001_->RegistroC300.Ultimo();
    // Without this test, a C310 created before its first C300 would dereference a null pointer;
    // the exception tells the caller which parent is missing.
    if (!c300) {
        throw platform::base::EErro(QStringLiteral(
            "O registro C310 deve ser filho do registro C300, e não existe nenhum C300 pai!"));
    }
    return c300->RegistroC310.New();
}

// Attaches to the last C300, and the new C320 in turn becomes the parent for the next C321
// records.
TRegistroC320* TBloco_C::RegistroC320New() {
    TRegistroC300* c300 = registroC001_->RegistroC300.Ultimo();
    if (!c300) {
        throw platform::base::EErro(QStringLiteral(
            "O registro C320 deve ser filho do registro C300, e não existe nenhum C300 pai!"));
    }
    return c300->RegistroC320.New();
}

// Walks down two levels, taking the last record at each. Only the last C300 is searched: if C300 A
// has a C320 and C300 B was just added without one, this throws for the missing C320 and does not
// fall back to A.
TRegistroC321* TBloco_C::RegistroC321New() {
    TRegistroC300* c300 = registroC001_->RegistroC300.Ultimo();
    if (!c300) {
        throw platform::base::EErro(
            QStringLiteral("O registro C321 deve ser filho de um registro C320 filho de um "
                           "registro C300, e não existe nenhum C300 pai!"));
    }
    TRegistroC320* c320 = c300->RegistroC320.Ultimo();
    // Tested apart from the C300 so that the message names the level that is really missing.
    if (!c320) {
        throw platform::base::EErro(QStringLiteral(
            "O registro C321 deve ser filho do registro C320, e não existe nenhum C320 pai!"));
    }
    return c320->RegistroC321.New();
}

// Follows the last C300, its last C320 and that record's last C321. Each level is tested before
// the next is read, and each failure has its own message, so the first gap in the chain is the one
// reported.
TRegistroC330* TBloco_C::RegistroC330New() {
    TRegistroC300* c300 = registroC001_->RegistroC300.Ultimo();
    if (!c300) {
        throw platform::base::EErro(
            QStringLiteral("O registro C330 deve ser filho de um registro C321 filho de um "
                           "registro C320 filho de um registro C300, e não existe nenhum C300 "
                           "pai!"));
    }
    TRegistroC320* c320 = c300->RegistroC320.Ultimo();
    if (!c320) {
        throw platform::base::EErro(
            QStringLiteral("O registro C330 deve ser filho do registro C321 filho de um "
                           "registro C320, e não existe nenhum C320 pai!"));
    }
    TRegistroC321* c321 = c320->RegistroC321.Ultimo();
    if (!c321) {
        throw platform::base::EErro(QStringLiteral(
            "O registro C330 deve ser filho do registro C321, e não existe nenhum C321 pai!"));
    }
    return c321->RegistroC330.New();
}

TRegistroC350* TBloco_C::RegistroC350New() {
    return registroC001_->RegistroC350.New();
}
// Pai takes the candidate parent, which may be null, and the codes of the child and the parent.
// Its result is used as a reference at once, so a missing parent has to be dealt with inside Pai
// and not here.
TRegistroC370* TBloco_C::RegistroC370New() {
    return Pai(registroC001_->RegistroC350.Ultimo(), "C370", "C350").RegistroC370.New();
}
// Two levels down, the C350 must be tested before its C370 list is read. A missing C350 and a C350
// without any C370 both reach Pai as null, so both are treated as a missing C370.
TRegistroC380* TBloco_C::RegistroC380New() {
    TRegistroC350* c350 = registroC001_->RegistroC350.Ultimo();
    return Pai(c350 ? c350->RegistroC370.Ultimo() : nullptr, "C380", "C370").RegistroC380.New();
}
// C390 hangs from the C350 itself, not from the C370, so it can be added whether or not the note
// has items.
TRegistroC390* TBloco_C::RegistroC390New() {
    return Pai(registroC001_->RegistroC350.Ultimo(), "C390", "C350").RegistroC390.New();
}

TRegistroC400* TBloco_C::RegistroC400New() {
    return registroC001_->RegistroC400.New();
}
// The C405 goes under the last C400 and becomes the common parent for the C410, C420, C460 and
// C490 records that follow.
TRegistroC405* TBloco_C::RegistroC405New() {
    return Pai(registroC001_->RegistroC400.Ultimo(), "C405", "C400").RegistroC405.New();
}

namespace {
// Finds the C405 that new records should join. It gives null both when there is no C400 and when
// the last C400 has no C405 yet, so after a new C400 the C405 of the previous one is no longer
// reachable. The list is read through a const C001, yet the pointer returned lets the caller add
// children.
TRegistroC405* UltimoC405(const TRegistroC001& c001) {
    TRegistroC400* c400 = c001.RegistroC400.Ultimo();
    return c400 ? c400->RegistroC405.Ultimo() : nullptr;
}
// Builds on UltimoC405 and passes its null on, so a caller needs one test for the whole chain
// C400, C405, C420.
TRegistroC420* UltimoC420(const TRegistroC001& c001) {
    TRegistroC405* c405 = UltimoC405(c001);
    return c405 ? c405->RegistroC420.Ultimo() : nullptr;
}
// Looks only under the last C405. Once a new C405 is opened, this is null until that one receives
// a C460, which keeps items from landing on a coupon of the previous C405.
TRegistroC460* UltimoC460(const TRegistroC001& c001) {
    TRegistroC405* c405 = UltimoC405(c001);
    return c405 ? c405->RegistroC460.Ultimo() : nullptr;
}
}  // namespace

TRegistroC410* TBloco_C::RegistroC410New() {
    return Pai(UltimoC405(*registroC001_), "C410", "C405").RegistroC410.New();
}
TRegistroC420* TBloco_C::RegistroC420New() {
    return Pai(UltimoC405(*registroC001_), "C420", "C405").RegistroC420.New();
}
// UltimoC420 may fail at any level above; Pai then sees null and the lack is put down to the C420,
// the direct parent.
TRegistroC425* TBloco_C::RegistroC425New() {
    return Pai(UltimoC420(*registroC001_), "C425", "C420").RegistroC425.New();
}
// c420 has to be tested before its C425 list is read; the null for either gap then goes to Pai as
// a missing C425.
TRegistroC430* TBloco_C::RegistroC430New() {
    TRegistroC420* c420 = UltimoC420(*registroC001_);
    return Pai(c420 ? c420->RegistroC425.Ultimo() : nullptr, "C430", "C425").RegistroC430.New();
}
TRegistroC460* TBloco_C::RegistroC460New() {
    return Pai(UltimoC405(*registroC001_), "C460", "C405").RegistroC460.New();
}
// Shares its parent with C470: both join the last C460, and the order in which the two kinds are
// added does not matter, because WriteRegistroC460 fixes the order of output.
TRegistroC465* TBloco_C::RegistroC465New() {
    return Pai(UltimoC460(*registroC001_), "C465", "C460").RegistroC465.New();
}
TRegistroC470* TBloco_C::registroC470New() {
    return Pai(UltimoC460(*registroC001_), "C470", "C460").RegistroC470.New();
}
// Needs a C470 under the last C460. A coupon that has just been opened and has no items gives null
// here, even if the coupon before it had some.
TRegistroC480* TBloco_C::registroC480New() {
    TRegistroC460* c460 = UltimoC460(*registroC001_);
    return Pai(c460 ? c460->RegistroC470.Ultimo() : nullptr, "C480", "C470").RegistroC480.New();
}
TRegistroC490* TBloco_C::RegistroC490New() {
    return Pai(UltimoC405(*registroC001_), "C490", "C405").RegistroC490.New();
}
// Sits directly under C001, so unlike the other fiscal printer records below C400 it depends on no
// earlier New call for a parent.
TRegistroC495* TBloco_C::RegistroC495New() {
    return registroC001_->RegistroC495.New();
}

// ---- Writers of the consumer notes and fiscal printers -----------------------------------

void TBloco_C::CheckPerfil(bool temRegistros, TFxIndPerfil perfil, const char* registro) {
    // Reports nothing when there are no records or when the declared profile is not the one named
    // by perfil, which is the profile that must not carry this record. With one C300 and profile A
    // the check goes on to report; with profile B, or with an empty list, it returns here.
    if (!temRegistros || Perfil() != perfil) {
        return;
    }
    // The message is filled in two steps: arg replaces %1 with the record code now and leaves %s
    // alone, and Check receives the profile name for it. The function returns nothing, so the
    // writers do not skip their records on account of it.
    Check(false,
          QStringLiteral("O Registro%1, não deve ser gerado em movimentações de saída, no %s, "
                         "conforme ATO COTEPE 09/08")
              .arg(QLatin1String(registro)),
          perfil == pfPerfilA ? "PerfilA" : "PerfilB");
}

// Writes the C300 tree depth first: the callback handles the children of one C300, first its C310
// and then its C320 records, before the next C300. Each nested writer receives its parent by
// reference, so only the top level reads the list from C001.
void TBloco_C::WriteRegistroC300() {
    TRegistroC300List& lista = registroC001_->RegistroC300;
    CheckPerfil(!lista.Vazia(), pfPerfilA, "C300");
    EscreveLista(lista, LayoutC300(), RegistroC300Count, [this](const TRegistroC300& r) {
        WriteRegistroC310(r);
        WriteRegistroC320(r);
    });
    // Emptying the list after writing lets go of the whole tree and keeps a second call from
    // writing the same records again. From here on RegistroC310New and the other children need a
    // new C300 first.
    lista = TRegistroC300List();
}

void TBloco_C::WriteRegistroC310(const TRegistroC300& pai) {
    CheckPerfil(!pai.RegistroC310.Vazia(), pfPerfilA, "C310");
    EscreveLista(pai.RegistroC310, LayoutC310(), RegistroC310Count, semFilhos);
}

// Each C320 is followed by its own C321 records, and each of those by its C330 records, through
// the nested callbacks.
void TBloco_C::WriteRegistroC320(const TRegistroC300& pai) {
    CheckPerfil(!pai.RegistroC320.Vazia(), pfPerfilA, "C320");
    EscreveLista(pai.RegistroC320, LayoutC320(), RegistroC320Count,
                 [this](const TRegistroC320& r) { WriteRegistroC321(r); });
}

void TBloco_C::WriteRegistroC321(const TRegistroC320& pai) {
    CheckPerfil(!pai.RegistroC321.Vazia(), pfPerfilA, "C321");
    EscreveLista(pai.RegistroC321, LayoutC321(), RegistroC321Count,
                 [this](const TRegistroC321& r) { WriteRegistroC330(r); });
}

// No profile check of its own: a C330 is reached only through a C321, whose writer has already
// made the check.
void TBloco_C::WriteRegistroC330(const TRegistroC321& pai) {
    EscreveLista(pai.RegistroC330, LayoutC330(), RegistroC330Count, semFilhos);
}

// Mirrors WriteRegistroC300 with the opposite profile: the C350 tree is reported under profile B,
// the C300 tree under profile A. The items, C370, are written before the C390 totals of the same
// note.
void TBloco_C::WriteRegistroC350() {
    TRegistroC350List& lista = registroC001_->RegistroC350;
    CheckPerfil(!lista.Vazia(), pfPerfilB, "C350");
    EscreveLista(lista, LayoutC350(), RegistroC350Count, [this](const TRegistroC350& r) {
        WriteRegistroC370(r);
        WriteRegistroC390(r);
    });
    lista = TRegistroC350List();
}

void TBloco_C::WriteRegistroC370(const TRegistroC350& pai) {
    CheckPerfil(!pai.RegistroC370.Vazia(), pfPerfilB, "C370");
    EscreveLista(pai.RegistroC370, LayoutC370(), RegistroC370Count,
                 [this](const TRegistroC370& r) { WriteRegistroC380(r); });
}

void TBloco_C::WriteRegistroC380(const TRegistroC370& pai) {
    EscreveLista(pai.RegistroC380, LayoutC380(), RegistroC380Count, semFilhos);
}

void TBloco_C::WriteRegistroC390(const TRegistroC350& pai) {
    CheckPerfil(!pai.RegistroC390.Vazia(), pfPerfilB, "C390");
    EscreveLista(pai.RegistroC390, LayoutC390(), RegistroC390Count, semFilhos);
}

// There is no profile check at this level; in this tree the checks are made further down, at C425,
// C460, C465 and C470.
void TBloco_C::WriteRegistroC400() {
    TRegistroC400List& lista = registroC001_->RegistroC400;
    EscreveLista(lista, LayoutC400(), RegistroC400Count,
                 [this](const TRegistroC400& r) { WriteRegistroC405(r); });
    lista = TRegistroC400List();
}

void TBloco_C::WriteRegistroC405(const TRegistroC400& pai) {
    // The width is chosen once for the whole list from the start of the period, not from each
    // record's DT_DOC. A period starting on 30/09/2013 gives six digits and one starting on
    // 01/10/2013 gives nine. WriteRegistroC460 uses the same test, and the two must change
    // together.
    EscreveLista(pai.RegistroC405, LayoutC405(DT_INI() >= Data(2013, 10, 1)), RegistroC405Count,
                 [this](const TRegistroC405& r) {
                     // The order of these four calls is the order of the children in the file:
                     // C410, then C420 with its items, then the coupons, then C490. It does not
                     // depend on the order in which they were created.
                     WriteRegistroC410(r);
                     WriteRegistroC420(r);
                     WriteRegistroC460(r);
                     WriteRegistroC490(r);
                 });
}

void TBloco_C::WriteRegistroC410(const TRegistroC405& pai) {
    EscreveLista(pai.RegistroC410, LayoutC410(), RegistroC410Count, semFilhos);
}

void TBloco_C::WriteRegistroC420(const TRegistroC405& pai) {
    EscreveLista(pai.RegistroC420, LayoutC420(), RegistroC420Count,
                 [this](const TRegistroC420& r) { WriteRegistroC425(r); });
}

void TBloco_C::WriteRegistroC425(const TRegistroC420& pai) {
    // Not done through CheckPerfil because the wording differs: under profile A this record is not
    // mandatory, while CheckPerfil says that a record must not be generated. The records are still
    // written below.
    if (!pai.RegistroC425.Vazia() && Perfil() == pfPerfilA) {
        Check(false, QStringLiteral("O RegistroC425, não é obrigatório no %s."), "PerfilA");
    }
    // Looped by hand instead of through EscreveLista because each item must be looked up before
    // its line is written. The C430 children follow their own C425 directly.
    for (const auto& r : pai.RegistroC425) {
        // Bloco_0 is tested first, as it may be null; without it the condition is false, so every
        // item is reported as not found in 0200.
        Check(
            Bloco_0() && Bloco_0()->Item0200Existe(r->COD_ITEM),
            QStringLiteral("(C-C425) ITENS: O código do item \"%s\" não existe no registro 0200!"),
            r->COD_ITEM);
        Linha(MontaLinha(*this, LayoutC425(), *r));
        WriteRegistroC430(*r);
    }
    // This loop bypasses EscreveLista, so the counter has to be raised here. The whole list is
    // added in one step after the last line, and += keeps the totals from the earlier C420
    // parents.
    RegistroC425Count += pai.RegistroC425.Count();
}

void TBloco_C::WriteRegistroC430(const TRegistroC425& pai) {
    EscreveLista(pai.RegistroC430, LayoutC430(), RegistroC430Count, semFilhos);
}

void TBloco_C::WriteRegistroC460(const TRegistroC405& pai) {
    CheckPerfil(!pai.RegistroC460.Vazia(), pfPerfilB, "C460");
    EscreveLista(
        pai.RegistroC460, LayoutC460(DT_INI() >= Data(2013, 10, 1)), RegistroC460Count,
        [this](const TRegistroC460& r) {
            // The coupon's items and their stock information come before its complement.
            WriteRegistroC470(r);
            // C465 comes last, although its code is lower than C470. The empty braces after this
            // callback fill the slot that C465 and C470 use for their OnBefore event, so
            // OnWriteRegistroC460 lands in the write slot; leaving them out would move it to the
            // wrong one.
            WriteRegistroC465(r);
        },
        {}, OnWriteRegistroC460);
}

// All three events are passed on, in the order before, write, after. The position alone tells
// EscreveLista which is which.
void TBloco_C::WriteRegistroC465(const TRegistroC460& pai) {
    CheckPerfil(!pai.RegistroC465.Vazia(), pfPerfilB, "C465");
    EscreveLista(pai.RegistroC465, LayoutC465(), RegistroC465Count, semFilhos,
                 OnBeforeWriteRegistroC465, OnWriteRegistroC465, OnAfterWriteRegistroC465);
}

// The first callback writes the C480 children of each item; the three after it are the events, in
// the same order as for C465.
void TBloco_C::WriteRegistroC470(const TRegistroC460& pai) {
    CheckPerfil(!pai.RegistroC470.Vazia(), pfPerfilB, "C470");
    EscreveLista(
        pai.RegistroC470, LayoutC470(), RegistroC470Count,
        [this](const TRegistroC470& r) { WriteRegistroC480(r); }, OnBeforeWriteRegistroC470,
        OnWriteRegistroC470, OnAfterWriteRegistroC470);
}

void TBloco_C::WriteRegistroC480(const TRegistroC470& pai) {
    EscreveLista(pai.RegistroC480, LayoutC480(), RegistroC480Count, semFilhos);
}

void TBloco_C::WriteRegistroC490(const TRegistroC405& pai) {
    EscreveLista(pai.RegistroC490, LayoutC490(), RegistroC490Count, semFilhos);
}

// A top-level writer like WriteRegistroC400, with its own list under C001 and no children.
void TBloco_C::WriteRegistroC495() {
    TRegistroC495List& lista = registroC001_->RegistroC495;
    // The condition holds if any one part is true: no records, a period that starts before 2014,
    // or a state other than BA. With one C495, a start of 01/01/2014 and BA, all three fail and
    // the message is given; a start of 31/12/2013 passes. Vazia comes first, so an empty list
    // never raises the question of date or state.
    Check(lista.Vazia() || DT_INI() < Data(2014, 1, 1) || UFContribuinte() != QLatin1String("BA"),
          QStringLiteral("A partir de 01/01/2014, os contribuintes situados na Bahia obrigados a "
                         "este registro devem apresentar o registro C425."));
    EscreveLista(lista, LayoutC495(), RegistroC495Count, semFilhos);
    // Cleared after writing, as the C300, C350 and C400 lists are, so that the same records are
    // not written twice.
    lista = TRegistroC495List();
}

}  // namespace tools::sped::efd
