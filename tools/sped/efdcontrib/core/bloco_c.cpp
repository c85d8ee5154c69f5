// Block C: the establishments (C010), the documents of models 01, 1B, 04, 55 and 65 with their
// items and consolidations (C100 to C199), the block frame and its counts. The consolidated
// sales, fiscal printers, bills and coupons (C380 to C890) have a file of their own.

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
using tools::sped::efd::CNPJValido;
using tools::sped::efd::Data;

namespace {

template <class R>
using CamposC = CamposEpc<R>;

// These overloads forward to the converter of each enum. An overloaded name has no single type to
// pass as a callback, so the layouts wrap the call in a lambda whose parameter type picks the
// overload.
QString CodigoEnum(TFxIndTipoOper v) {
    return Codigo(v);
}
QString CodigoEnum(TFxEmitente v) {
    return Codigo(v);
}
QString CodigoEnum(TFxDoctoImporta v) {
    return Codigo(v);
}
QString CodigoEnum(TFxIndMovFisica v) {
    return Codigo(v);
}
QString CodigoEnum(TFxApuracaoIPI v) {
    return Codigo(v);
}
QString CodigoEnum(TFxIndEscrituracao v) {
    return Codigo(v);
}
// Describes the establishment line. As in the layouts below, the sequence of entries is the
// sequence of columns in the file, so moving an entry moves a column; the static local is built on
// the first call and then shared.
const LayoutRegistro<TRegistroC010>& LayoutC010() {
    using C = CamposC<TRegistroC010>;
    static const LayoutRegistro<TRegistroC010> l{
        QStringLiteral("C010"),
        {C::Texto("CNPJ", &TRegistroC010::CNPJ, 14),
         C::Codigo("IND_ESCRI", &TRegistroC010::IND_ESCRI,
                   [](TFxIndEscrituracao v) { return CodigoEnum(v); })}};
    return l;
}

// The payment indicator; "without payment" is "2" from July 2012 and "9" before.
QString CodigoPagamento(TFxIndPgto v, bool pagamentoNovo) {
    // Codigo receives the value alone and cannot know the period, so the one code that depends on
    // it is settled here and the rest pass through.
    if (v == tpSemPagamento) {
        return pagamentoNovo ? QStringLiteral("2") : QStringLiteral("9");
    }
    return Codigo(v);
}

// C100 in four forms: a regular document or a cancelled, denied or voided one (whose value
// fields are empty when zero), each with the payment codes before or from July 2012.
const LayoutRegistro<TRegistroC100>& LayoutC100(bool anulado, bool pagamentoNovo) {
    using C = CamposC<TRegistroC100>;
    // Builds one of the four forms. The flag vazio reaches every amount column, and novo affects
    // just the payment column; the columns themselves are the same in all forms.
    static const auto montar = [](bool vazio, bool novo) {
        // The payment lambda must hold novo by value: the layout lives for the whole program, long
        // after the parameters of this call are gone.
        return LayoutRegistro<TRegistroC100>{
            QStringLiteral("C100"),
            {C::Codigo("IND_OPER", &TRegistroC100::IND_OPER,
                       [](TFxIndTipoOper v) { return CodigoEnum(v); }),
             C::Codigo("IND_EMIT", &TRegistroC100::IND_EMIT,
                       [](TFxEmitente v) { return CodigoEnum(v); }),
             C::Texto("COD_PART", &TRegistroC100::COD_PART),
             C::Texto("COD_MOD", &TRegistroC100::COD_MOD),
             C::Codigo("COD_SIT", &TRegistroC100::COD_SIT,
                       [](TFxCodSit v) { return OrdinalDoisDigitos(v); }),
             C::Texto("SER", &TRegistroC100::SER),
             C::Texto("NUM_DOC", &TRegistroC100::NUM_DOC),
             C::Texto("CHV_NFE", &TRegistroC100::CHV_NFE),
             C::Data("DT_DOC", &TRegistroC100::DT_DOC),
             C::Data("DT_E_S", &TRegistroC100::DT_E_S),
             C::N("VL_DOC", &TRegistroC100::VL_DOC, vazio),
             C::Codigo("IND_PGTO", &TRegistroC100::IND_PGTO,
                       [novo](TFxIndPgto v) { return CodigoPagamento(v, novo); }),
             C::N("VL_DESC", &TRegistroC100::VL_DESC, vazio),
             C::N("VL_ABAT_NT", &TRegistroC100::VL_ABAT_NT, vazio),
             C::N("VL_MERC", &TRegistroC100::VL_MERC, vazio),
             C::Codigo("IND_FRT", &TRegistroC100::IND_FRT, &IndFrtParaTexto),
             C::N("VL_FRT", &TRegistroC100::VL_FRT, vazio),
             C::N("VL_SEG", &TRegistroC100::VL_SEG, vazio),
             C::N("VL_OUT_DA", &TRegistroC100::VL_OUT_DA, vazio),
             C::N("VL_BC_ICMS", &TRegistroC100::VL_BC_ICMS, vazio),
             C::N("VL_ICMS", &TRegistroC100::VL_ICMS, vazio),
             C::N("VL_BC_ICMS_ST", &TRegistroC100::VL_BC_ICMS_ST, vazio),
             C::N("VL_ICMS_ST", &TRegistroC100::VL_ICMS_ST, vazio),
             C::N("VL_IPI", &TRegistroC100::VL_IPI, vazio),
             C::N("VL_PIS", &TRegistroC100::VL_PIS, vazio),
             C::N("VL_COFINS", &TRegistroC100::VL_COFINS, vazio),
             C::N("VL_PIS_ST", &TRegistroC100::VL_PIS_ST, vazio),
             C::N("VL_COFINS_ST", &TRegistroC100::VL_COFINS_ST, vazio)}};
    };
    // The first index is the annulled flag and the second the newer payment codes, so the
    // arguments to montar must follow that order. All four forms are built together on the first
    // call.
    static const LayoutRegistro<TRegistroC100> formas[2][2] = {
        {montar(false, false), montar(false, true)}, {montar(true, false), montar(true, true)}};
    // A cancelled document in a 2024 file takes formas[1][1]: zero amounts empty and the newer
    // payment codes.
    return formas[anulado ? 1 : 0][pagamentoNovo ? 1 : 0];
}

// Two plain text columns with no fixed width: the information code and its complement.
const LayoutRegistro<TRegistroC110>& LayoutC110() {
    using C = CamposC<TRegistroC110>;
    static const LayoutRegistro<TRegistroC110> l{
        QStringLiteral("C110"),
        {C::Texto("COD_INF", &TRegistroC110::COD_INF),
         C::Texto("TXT_COMPL", &TRegistroC110::TXT_COMPL)}};
    return l;
}

// The import document line under a C100. Both taxes are Currency, so a caller who leaves them
// alone gets a zero amount and not an empty column.
const LayoutRegistro<TRegistroC120>& LayoutC120() {
    using C = CamposC<TRegistroC120>;
    static const LayoutRegistro<TRegistroC120> l{
        QStringLiteral("C120"),
        {C::Codigo("COD_DOC_IMP", &TRegistroC120::COD_DOC_IMP,
                   [](TFxDoctoImporta v) { return CodigoEnum(v); }),
         C::Texto("NUM_DOC__IMP", &TRegistroC120::NUM_DOC__IMP),
         C::N("PIS_IMP", &TRegistroC120::PIS_IMP), C::N("COFINS_IMP", &TRegistroC120::COFINS_IMP),
         C::Texto("NUM_ACDRAW", &TRegistroC120::NUM_ACDRAW, 20)}};
    return l;
}

// A value read as a number: a null one is an empty field rather than the end of the month's
// file; an unassigned one is 0.
template <class A>
typename Campos<TRegistroC170>::Campo NumeroDeVariante(const char* nome, A acesso) {
    // The accessor is copied into the lambda because the column keeps using it after this function
    // returns.
    return Campos<TRegistroC170>::Livre(nome,
                                        [acesso](const TFxTXTClass& e, const TRegistroC170& r) {
                                            // With a pointer to a data member, std::invoke yields
                                            // a reference to that member of r, so one template
                                            // serves both VL_PIS and VL_COFINS.
                                            const NumeroOpcional& v = std::invoke(acesso, r);
                                            // The state is tested before Valor() is asked for, so
                                            // a null never reaches the numeric path. The
                                            // unassigned state is let through on purpose and comes
                                            // out as zero.
                                            if (v.EstadoAtual() == NumeroOpcional::Estado::Nulo) {
                                                return e.LFill(QString());
                                            }
                                            return e.LFill(v.Valor(), 0, 2);
                                        });
}

// The item line mixes three kinds of number. Currency members use N, and the three IPI ones pass
// true so that zero leaves the column empty. Optional members use V with a last argument chosen
// per kind of value: 5 for QTD, 4 for the rates, 3 for the tax quantities and 2 for the tax bases.
// The two tax totals go through NumeroDeVariante, so swapping them to N or V would change how a
// null is treated.
const LayoutRegistro<TRegistroC170>& LayoutC170() {
    using C = CamposC<TRegistroC170>;
    static const LayoutRegistro<TRegistroC170> l{
        QStringLiteral("C170"),
        {C::Texto("NUM_ITEM", &TRegistroC170::NUM_ITEM),
         C::Texto("COD_ITEM", &TRegistroC170::COD_ITEM),
         C::Texto("DESCR_COMPL", &TRegistroC170::DESCR_COMPL),
         C::V("QTD", &TRegistroC170::QTD, 5),
         C::Texto("UNID", &TRegistroC170::UNID),
         C::N("VL_ITEM", &TRegistroC170::VL_ITEM),
         C::N("VL_DESC", &TRegistroC170::VL_DESC),
         C::Codigo("IND_MOV", &TRegistroC170::IND_MOV,
                   [](TFxIndMovFisica v) { return CodigoEnum(v); }),
         C::Codigo("CST_ICMS", &TRegistroC170::CST_ICMS, &CstIcmsParaTexto),
         C::Texto("CFOP", &TRegistroC170::CFOP, 4),
         C::Texto("COD_NAT", &TRegistroC170::COD_NAT),
         C::N("VL_BC_ICMS", &TRegistroC170::VL_BC_ICMS),
         C::N("ALIQ_ICMS", &TRegistroC170::ALIQ_ICMS),
         C::N("VL_ICMS", &TRegistroC170::VL_ICMS),
         C::N("VL_BC_ICMS_ST", &TRegistroC170::VL_BC_ICMS_ST),
         C::N("ALIQ_ST", &TRegistroC170::ALIQ_ST),
         C::N("VL_ICMS_ST", &TRegistroC170::VL_ICMS_ST),
         C::Codigo("IND_APUR", &TRegistroC170::IND_APUR,
                   [](TFxApuracaoIPI v) { return CodigoEnum(v); }),
         C::Codigo("CST_IPI", &TRegistroC170::CST_IPI, &CstIpiParaTexto),
         C::Texto("COD_ENQ", &TRegistroC170::COD_ENQ),
         C::N("VL_BC_IPI", &TRegistroC170::VL_BC_IPI, true),
         C::N("ALIQ_IPI", &TRegistroC170::ALIQ_IPI, true),
         C::N("VL_IPI", &TRegistroC170::VL_IPI, true),
         C::Codigo("CST_PIS", &TRegistroC170::CST_PIS, &CstPisParaTexto),
         C::V("VL_BC_PIS", &TRegistroC170::VL_BC_PIS, 2),
         C::V("ALIQ_PIS_PERC", &TRegistroC170::ALIQ_PIS_PERC, 4),
         C::V("QUANT_BC_PIS", &TRegistroC170::QUANT_BC_PIS, 3),
         C::V("ALIQ_PIS_R", &TRegistroC170::ALIQ_PIS_R, 4),
         NumeroDeVariante("VL_PIS", &TRegistroC170::VL_PIS),
         C::Codigo("CST_COFINS", &TRegistroC170::CST_COFINS, &CstCofinsParaTexto),
         C::V("VL_BC_COFINS", &TRegistroC170::VL_BC_COFINS, 2),
         C::V("ALIQ_COFINS_PERC", &TRegistroC170::ALIQ_COFINS_PERC, 4),
         C::V("QUANT_BC_COFINS", &TRegistroC170::QUANT_BC_COFINS, 3),
         C::V("ALIQ_COFINS_R", &TRegistroC170::ALIQ_COFINS_R, 4),
         NumeroDeVariante("VL_COFINS", &TRegistroC170::VL_COFINS),
         C::Texto("COD_CTA", &TRegistroC170::COD_CTA)}};
    return l;
}

// The consolidated alternative to item lines under a C100. Its numbers are all NumeroOpcional and
// go through VN, so a value the caller never set is handled there and not by the zero rule of
// Currency.
const LayoutRegistro<TRegistroC175>& LayoutC175() {
    using C = CamposC<TRegistroC175>;
    static const LayoutRegistro<TRegistroC175> l{
        QStringLiteral("C175"),
        {C::Texto("CFOP", &TRegistroC175::CFOP, 4), C::VN("VL_OPR", &TRegistroC175::VL_OPR),
         C::VN("VL_DESC", &TRegistroC175::VL_DESC),
         C::Codigo("CST_PIS", &TRegistroC175::CST_PIS, &CstPisParaTexto),
         C::VN("VL_BC_PIS", &TRegistroC175::VL_BC_PIS), C::VN("ALIQ_PIS", &TRegistroC175::ALIQ_PIS),
         C::VN("QUANT_BC_PIS", &TRegistroC175::QUANT_BC_PIS),
         C::VN("ALIQ_PIS_QUANT", &TRegistroC175::ALIQ_PIS_QUANT),
         C::VN("VL_PIS", &TRegistroC175::VL_PIS),
         C::Codigo("CST_COFINS", &TRegistroC175::CST_COFINS, &CstCofinsParaTexto),
         C::VN("VL_BC_COFINS", &TRegistroC175::VL_BC_COFINS),
         C::VN("ALIQ_COFINS", &TRegistroC175::ALIQ_COFINS),
         C::VN("QUANT_BC_COFINS", &TRegistroC175::QUANT_BC_COFINS),
         C::VN("ALIQ_COFINS_QUANT", &TRegistroC175::ALIQ_COFINS_QUANT),
         C::VN("VL_COFINS", &TRegistroC175::VL_COFINS),
         C::Texto("COD_CTA", &TRegistroC175::COD_CTA),
         C::Texto("INFO_COMPL", &TRegistroC175::INFO_COMPL)}};
    return l;
}

// The heading of a per-item consolidation: it carries the period, the item and the total, while
// the tax figures sit in the C181 and C185 lines below it.
const LayoutRegistro<TRegistroC180>& LayoutC180() {
    using C = CamposC<TRegistroC180>;
    static const LayoutRegistro<TRegistroC180> l{
        QStringLiteral("C180"),
        {C::Texto("COD_MOD", &TRegistroC180::COD_MOD, 2),
         C::Data("DT_DOC_INI", &TRegistroC180::DT_DOC_INI),
         C::Data("DT_DOC_FIN", &TRegistroC180::DT_DOC_FIN),
         C::Texto("COD_ITEM", &TRegistroC180::COD_ITEM),
         C::Texto("COD_NCM", &TRegistroC180::COD_NCM), C::Texto("EX_IPI", &TRegistroC180::EX_IPI),
         C::N("VL_TOT_ITEM", &TRegistroC180::VL_TOT_ITEM)}};
    return l;
}

// PIS half of the C180 detail. VL_ITEM is Currency and uses N; the optional amounts use VN, and
// the two rates use V with 4. The rate per cent and the rate per quantity are separate columns,
// each next to its own base.
const LayoutRegistro<TRegistroC181>& LayoutC181() {
    using C = CamposC<TRegistroC181>;
    static const LayoutRegistro<TRegistroC181> l{
        QStringLiteral("C181"),
        {C::Codigo("CST_PIS", &TRegistroC181::CST_PIS, &CstPisParaTexto),
         C::Texto("CFOP", &TRegistroC181::CFOP, 4), C::N("VL_ITEM", &TRegistroC181::VL_ITEM),
         C::VN("VL_DESC", &TRegistroC181::VL_DESC), C::VN("VL_BC_PIS", &TRegistroC181::VL_BC_PIS),
         C::V("ALIQ_PIS", &TRegistroC181::ALIQ_PIS, 4),
         C::VN("QUANT_BC_PIS", &TRegistroC181::QUANT_BC_PIS),
         C::V("ALIQ_PIS_QUANT", &TRegistroC181::ALIQ_PIS_QUANT, 4),
         C::VN("VL_PIS", &TRegistroC181::VL_PIS), C::Texto("COD_CTA", &TRegistroC181::COD_CTA)}};
    return l;
}

// COFINS counterpart of C181, column for column; a change in how one of them treats a number
// normally belongs in the other as well.
const LayoutRegistro<TRegistroC185>& LayoutC185() {
    using C = CamposC<TRegistroC185>;
    static const LayoutRegistro<TRegistroC185> l{
        QStringLiteral("C185"),
        {C::Codigo("CST_COFINS", &TRegistroC185::CST_COFINS, &CstCofinsParaTexto),
         C::Texto("CFOP", &TRegistroC185::CFOP, 4), C::N("VL_ITEM", &TRegistroC185::VL_ITEM),
         C::VN("VL_DESC", &TRegistroC185::VL_DESC),
         C::VN("VL_BC_COFINS", &TRegistroC185::VL_BC_COFINS),
         C::V("ALIQ_COFINS", &TRegistroC185::ALIQ_COFINS, 4),
         C::VN("QUANT_BC_COFINS", &TRegistroC185::QUANT_BC_COFINS),
         C::V("ALIQ_COFINS_QUANT", &TRegistroC185::ALIQ_COFINS_QUANT, 4),
         C::VN("VL_COFINS", &TRegistroC185::VL_COFINS),
         C::Texto("COD_CTA", &TRegistroC185::COD_CTA)}};
    return l;
}

// Same columns as C180 except that the two dates are the DT_REF pair. It is kept apart because the
// record types and their children differ.
const LayoutRegistro<TRegistroC190>& LayoutC190() {
    using C = CamposC<TRegistroC190>;
    static const LayoutRegistro<TRegistroC190> l{
        QStringLiteral("C190"),
        {C::Texto("COD_MOD", &TRegistroC190::COD_MOD, 2),
         C::Data("DT_REF_INI", &TRegistroC190::DT_REF_INI),
         C::Data("DT_REF_FIN", &TRegistroC190::DT_REF_FIN),
         C::Texto("COD_ITEM", &TRegistroC190::COD_ITEM),
         C::Texto("COD_NCM", &TRegistroC190::COD_NCM), C::Texto("EX_IPI", &TRegistroC190::EX_IPI),
         C::N("VL_TOT_ITEM", &TRegistroC190::VL_TOT_ITEM)}};
    return l;
}

// Starts with the participant, which C181 does not have. That column has no width because it may
// hold a CPF of 11 digits or a CNPJ of 14. CFOP is an int in this record, hence Inteiro with a
// width of 4 where C181 uses Texto.
const LayoutRegistro<TRegistroC191>& LayoutC191() {
    using C = CamposC<TRegistroC191>;
    static const LayoutRegistro<TRegistroC191> l{
        QStringLiteral("C191"),
        {C::Texto("CNPJ_CPF_PART", &TRegistroC191::CNPJ_CPF_PART),
         C::Codigo("CST_PIS", &TRegistroC191::CST_PIS, &CstPisParaTexto),
         C::Inteiro("CFOP", &TRegistroC191::CFOP, 4), C::N("VL_ITEM", &TRegistroC191::VL_ITEM),
         C::VN("VL_DESC", &TRegistroC191::VL_DESC), C::VN("VL_BC_PIS", &TRegistroC191::VL_BC_PIS),
         C::V("ALIQ_PIS", &TRegistroC191::ALIQ_PIS, 4),
         C::VN("QUANT_BC_PIS", &TRegistroC191::QUANT_BC_PIS),
         C::V("ALIQ_PIS_QUANT", &TRegistroC191::ALIQ_PIS_QUANT, 4),
         C::VN("VL_PIS", &TRegistroC191::VL_PIS), C::Texto("COD_CTA", &TRegistroC191::COD_CTA)}};
    return l;
}

// COFINS counterpart of C191, with one difference: VL_COFINS is Currency here and so uses N, while
// VL_PIS in C191 is optional and uses VN. The builder has to match the member type.
const LayoutRegistro<TRegistroC195>& LayoutC195() {
    using C = CamposC<TRegistroC195>;
    static const LayoutRegistro<TRegistroC195> l{
        QStringLiteral("C195"),
        {C::Texto("CNPJ_CPF_PART", &TRegistroC195::CNPJ_CPF_PART),
         C::Codigo("CST_COFINS", &TRegistroC195::CST_COFINS, &CstCofinsParaTexto),
         C::Inteiro("CFOP", &TRegistroC195::CFOP, 4), C::N("VL_ITEM", &TRegistroC195::VL_ITEM),
         C::VN("VL_DESC", &TRegistroC195::VL_DESC),
         C::VN("VL_BC_COFINS", &TRegistroC195::VL_BC_COFINS),
         C::V("ALIQ_COFINS", &TRegistroC195::ALIQ_COFINS, 4),
         C::VN("QUANT_BC_COFINS", &TRegistroC195::QUANT_BC_COFINS),
         C::V("ALIQ_COFINS_QUANT", &TRegistroC195::ALIQ_COFINS_QUANT, 4),
         C::N("VL_COFINS", &TRegistroC195::VL_COFINS),
         C::Texto("COD_CTA", &TRegistroC195::COD_CTA)}};
    return l;
}

// Import documents of a C190 consolidation. They hang from the C190 itself, not from a participant
// line.
const LayoutRegistro<TRegistroC199>& LayoutC199() {
    using C = CamposC<TRegistroC199>;
    static const LayoutRegistro<TRegistroC199> l{
        QStringLiteral("C199"),
        {C::Codigo("COD_DOC_IMP", &TRegistroC199::COD_DOC_IMP,
                   [](TFxDoctoImporta v) { return CodigoEnum(v); }),
         C::Texto("NUM_DOC__IMP", &TRegistroC199::NUM_DOC__IMP),
         C::N("VL_PIS_IMP", &TRegistroC199::VL_PIS_IMP),
         C::N("VL_COFINS_IMP", &TRegistroC199::VL_COFINS_IMP),
         C::Texto("NUM_ACDRAW", &TRegistroC199::NUM_ACDRAW)}};
    return l;
}

// Decides both the wiping of a document and the C100 form it is written with. A status missing
// from this list is treated as a regular document, which keeps its data and writes zero amounts as
// numbers.
bool Anulado(TFxCodSit s) {
    return s == sdfCancelado || s == sdfExtCancelado || s == sdfDenegado || s == sdfInutilizado;
}

}  // namespace

// Starts the block afresh. Replacing the list destroys the whole tree, so pointers obtained from
// the New methods are dead afterwards.
void TBloco_C::CriaRegistrosDoBloco() {
    c010_ = std::make_unique<TListaRegistros<TRegistroC010>>();
    // Must be reset together with the list: a leftover count of 3 would describe establishments
    // that the new, empty list does not hold.
    c010Escritos_ = 0;
}

// Finds the parent for a new record, always the newest establishment. The argument filho is used
// just to name the child in the exception.
TRegistroC010& TBloco_C::UltimoC010(const char* filho) const {
    TRegistroC010* r = c010_->Ultimo();
    if (!r) {
        throw SemPai(filho, "C010");
    }
    return *r;
}

TRegistroC100& TBloco_C::UltimoC100(const char* filho) const {
    // Passes C100 upwards, not filho, so the message names the link that is really broken.
    // RegistroC170New with no C010 complains that C100 lacks C010; with a C010 but no C100 it
    // complains that C170 lacks C100.
    TRegistroC100* r = UltimoC010("C100").RegistroC100.Ultimo();
    if (!r) {
        throw SemPai(filho, "C100");
    }
    return *r;
}

// Same two-step search as for C100, on the C180 list of the newest establishment.
TRegistroC180& TBloco_C::UltimoC180(const char* filho) const {
    TRegistroC180* r = UltimoC010("C180").RegistroC180.Ultimo();
    if (!r) {
        throw SemPai(filho, "C180");
    }
    return *r;
}

// Same search on the C190 list; it serves the four record types below C190.
TRegistroC190& TBloco_C::UltimoC190(const char* filho) const {
    TRegistroC190* r = UltimoC010("C190").RegistroC190.Ultimo();
    if (!r) {
        throw SemPai(filho, "C190");
    }
    return *r;
}

// Appends to the newest establishment; once another C010 is created, the earlier one can no longer
// be reached through this method.
TRegistroC100* TBloco_C::RegistroC100New() {
    return UltimoC010("C100").RegistroC100.New();
}
// Needs a C100 that is still in memory. A write pass clears the documents, so a complement added
// after the pass, without a new C100 first, raises the exception instead of landing under the
// document already written.
TRegistroC110* TBloco_C::RegistroC110New() {
    return UltimoC100("C110").RegistroC110.New();
}
TRegistroC111* TBloco_C::RegistroC111New() {
    return UltimoC100("C111").RegistroC111.New();
}
TRegistroC120* TBloco_C::RegistroC120New() {
    return UltimoC100("C120").RegistroC120.New();
}
TRegistroC170* TBloco_C::RegistroC170New() {
    return UltimoC100("C170").RegistroC170.New();
}
TRegistroC175* TBloco_C::RegistroC175New() {
    return UltimoC100("C175").RegistroC175.New();
}
TRegistroC180* TBloco_C::RegistroC180New() {
    return UltimoC010("C180").RegistroC180.New();
}
// PIS, COFINS and process details go to the same C180, the newest one, so a consolidation must be
// completed before the next is created.
TRegistroC181* TBloco_C::RegistroC181New() {
    return UltimoC180("C181").RegistroC181.New();
}
TRegistroC185* TBloco_C::RegistroC185New() {
    return UltimoC180("C185").RegistroC185.New();
}
TRegistroC188* TBloco_C::RegistroC188New() {
    return UltimoC180("C188").RegistroC188.New();
}
TRegistroC190* TBloco_C::RegistroC190New() {
    return UltimoC010("C190").RegistroC190.New();
}
// As with C180, the details follow the newest C190 and cannot be added once a pass has cleared it.
TRegistroC191* TBloco_C::RegistroC191New() {
    return UltimoC190("C191").RegistroC191.New();
}
TRegistroC195* TBloco_C::RegistroC195New() {
    return UltimoC190("C195").RegistroC195.New();
}
TRegistroC198* TBloco_C::RegistroC198New() {
    return UltimoC190("C198").RegistroC198.New();
}
TRegistroC199* TBloco_C::RegistroC199New() {
    return UltimoC190("C199").RegistroC199.New();
}

// Runs one pass over the establishments. The helper gets the list, the running count of those
// written, and two callbacks: one for the C010 line and one for what lies beneath it. Keeping them
// apart lets a later pass add children to an establishment whose own line is already in the file.
void TBloco_C::WriteRegistros() {
    const bool escreveu = PassadaEstabelecimentos(
        *c010_, c010Escritos_,
        [this](TRegistroC010& c010) {
            // The check comes before the line, so the message is raised first; the record is then
            // written with the CNPJ it has, provided Check returns.
            Check(CNPJValido(c010.CNPJ),
                  QStringLiteral("(C-010) ESTABELECIMENTO: O CNPJ \"%s\" digitado é inválido!"),
                  c010.CNPJ);
            Linha(MontaLinha(*this, LayoutC010(), c010));
        },
        [this](TRegistroC010& c010) { WriteFilhosC010(c010); });
    // Without an establishment there is nothing for the documents to belong to, so the pass fails.
    // Block A, by contrast, accepts this situation as an empty block.
    if (!escreveu) {
        throw EFxSPEDPisCofinsException(QStringLiteral(
            "O bloco C com dados precisa de ao menos um registro C010 (estabelecimento)."));
    }
}

// Writes the groups in ascending record code, the order the SPED layout expects; a new group must
// be inserted at its place in the sequence and not appended.
void TBloco_C::WriteFilhosC010(TRegistroC010& c010) {
    WriteRegistroC100(c010);
    WriteRegistroC180(c010);
    WriteRegistroC190(c010);
    WriteRegistroC380(c010);
    WriteRegistroC395(c010);
    WriteRegistroC400(c010);
    WriteRegistroC490(c010);
    WriteRegistroC500(c010);
    WriteRegistroC600(c010);
    // The CF-e SAT consolidation exists in the layout from May 2015; the single coupons of
    // C800 have no line.
    if (DT_INI() >= Data(2015, 5, 1)) {
        // For a file starting on 1 April 2015 this call is skipped, so C860 records added by the
        // caller stay in the list and produce no line.
        WriteRegistroC860(c010);
    }
}

// Writes each document followed at once by its children, then empties the list. Annulled documents
// are changed in place before writing, so a caller still holding the record would see its data
// wiped.
void TBloco_C::WriteRegistroC100(TRegistroC010& c010) {
    // The choice follows the start of the file period, not the date of each document: a file from
    // 1 June 2012 writes 9 for no payment and one from 1 July 2012 writes 2, for all its
    // documents.
    const bool pagamentoNovo = DT_INI() >= Data(2012, 7, 1);
    for (const auto& p : c010.RegistroC100) {
        TRegistroC100& r = *p;
        // Taken once and used twice, for the wiping and for the layout, so the two cannot
        // disagree.
        const bool anulado = Anulado(r.COD_SIT);
        if (anulado) {
            // A cancelled, denied or voided document carries its identification only.
            r.DT_DOC = 0;
            r.DT_E_S = 0;
            // The freight and payment defaults are real choices (by the issuer, at sight), so they
            // have to be replaced by the none values or an annulled document would still declare
            // them.
            r.IND_FRT = tfNenhum;
            r.IND_PGTO = tpNenhum;
            r.COD_PART.clear();
            // Lists the 16 amounts that LayoutC100 writes with the vazio flag. The zero set here
            // and that flag work together: a total of 100 becomes 0 and then an empty column,
            // where a regular document would show a zero amount. A new amount column has to be
            // added in both places.
            for (Currency* v :
                 {&r.VL_DOC, &r.VL_DESC, &r.VL_ABAT_NT, &r.VL_MERC, &r.VL_FRT, &r.VL_SEG,
                  &r.VL_OUT_DA, &r.VL_BC_ICMS, &r.VL_ICMS, &r.VL_BC_ICMS_ST, &r.VL_ICMS_ST,
                  &r.VL_IPI, &r.VL_PIS, &r.VL_COFINS, &r.VL_PIS_ST, &r.VL_COFINS_ST}) {
                *v = Currency();
            }
            // A voided number was never issued as a document, so its key goes too; the cancelled
            // and denied statuses keep theirs.
            if (r.COD_SIT == sdfInutilizado) {
                r.CHV_NFE.clear();
            }
        }
        // Comes after the wiping, because the line is built from the current values of the record.
        Linha(MontaLinha(*this, LayoutC100(anulado, pagamentoNovo), r));
        // Children follow in ascending code, each list in the order of creation. These loops do
        // not look at the status: children the caller attached to an annulled document are written
        // too.
        for (const auto& x : r.RegistroC110) {
            Linha(MontaLinha(*this, LayoutC110(), *x));
        }
        // C111 shares its record type with C188 and C198, so the code has to be passed in; the
        // type alone cannot tell the layout which record it is.
        for (const auto& x : r.RegistroC111) {
            Linha(MontaLinha(*this, LayoutProcesso("C111"), *x));
        }
        for (const auto& x : r.RegistroC120) {
            Linha(MontaLinha(*this, LayoutC120(), *x));
        }
        for (const auto& x : r.RegistroC170) {
            Linha(MontaLinha(*this, LayoutC170(), *x));
        }
        for (const auto& x : r.RegistroC175) {
            Linha(MontaLinha(*this, LayoutC175(), *x));
        }
    }
    // Emptying the list is what stops the next pass from writing these documents again, and it
    // frees their children as well. It waits until the loop ends because the loop is walking that
    // same list.
    c010.RegistroC100.Clear();
}

// Same pattern as for C100: heading, details, then release. All the PIS lines of an item come
// before its COFINS lines, whatever order the caller created them in.
void TBloco_C::WriteRegistroC180(TRegistroC010& c010) {
    for (const auto& r : c010.RegistroC180) {
        Linha(MontaLinha(*this, LayoutC180(), *r));
        for (const auto& x : r->RegistroC181) {
            Linha(MontaLinha(*this, LayoutC181(), *x));
        }
        for (const auto& x : r->RegistroC185) {
            Linha(MontaLinha(*this, LayoutC185(), *x));
        }
        for (const auto& x : r->RegistroC188) {
            Linha(MontaLinha(*this, LayoutProcesso("C188"), *x));
        }
    }
    c010.RegistroC180.Clear();
}

// Writes each consolidation with its four kinds of detail, grouped by type and not interleaved by
// participant.
void TBloco_C::WriteRegistroC190(TRegistroC010& c010) {
    for (const auto& r : c010.RegistroC190) {
        Linha(MontaLinha(*this, LayoutC190(), *r));
        for (const auto& x : r->RegistroC191) {
            Linha(MontaLinha(*this, LayoutC191(), *x));
        }
        for (const auto& x : r->RegistroC195) {
            Linha(MontaLinha(*this, LayoutC195(), *x));
        }
        for (const auto& x : r->RegistroC198) {
            Linha(MontaLinha(*this, LayoutProcesso("C198"), *x));
        }
        for (const auto& x : r->RegistroC199) {
            Linha(MontaLinha(*this, LayoutC199(), *x));
        }
    }
    // Leaves the C010 in place but without consolidations, so a later pass finds just what was
    // added since.
    c010.RegistroC190.Clear();
}

// Reports how many lines of each type were written. The list is fixed, so a type without lines
// appears with 0, and the order given here is the order the caller receives. C800 and its children
// are absent because they have no line; a newly written type must be added or its lines go
// unreported.
QList<QPair<QString, int>> TBloco_C::Contagens() const {
    static const char* const tipos[] = {
        "C010", "C100", "C110", "C111", "C120", "C170", "C175", "C180", "C181", "C185", "C188",
        "C190", "C191", "C195", "C198", "C199", "C380", "C381", "C385", "C395", "C396", "C400",
        "C405", "C481", "C485", "C489", "C490", "C491", "C495", "C499", "C500", "C501", "C505",
        "C509", "C600", "C601", "C605", "C609", "C860", "C870", "C880", "C890"};
    QList<QPair<QString, int>> c;
    for (const char* t : tipos) {
        c.append({QLatin1String(t), RegistroCount(t)});
    }
    return c;
}

}  // namespace tools::sped::efdcontrib
