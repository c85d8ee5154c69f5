/*
 * Turns the tree of records held under each F010 into the lines of block F. Layout functions give
 * the columns in order, built from shared parts where records have columns in common.
 * WriteRegistros walks the tree and hands records with their layouts to MontaLinha, and Linha adds
 * and counts the result. The New methods grow that tree by hanging a record on the last one of its
 * parent type, so a parent must be created before its children.
 */
#include "tools/sped/efdcontrib/core/bloco_f.h"

#include "tools/sped/efd/core/efd_conversoes.h"
#include "tools/sped/efdcontrib/core/bloco_0.h"
#include "tools/sped/efdcontrib/core/campos_epc.h"

namespace tools::sped::efdcontrib {

using tools::sped::LayoutRegistro;
using tools::sped::MontaLinha;
using tools::sped::efd::CNPJValido;
using tools::sped::efd::Data;

namespace {
template <class R>
using ListaCampos = std::vector<tools::sped::CampoSped<R>>;

// A field table put together from its parts, in order.
template <class R>
ListaCampos<R> Junta(std::initializer_list<ListaCampos<R>> partes) {
    // The parts arrive through an initializer_list, whose elements are const, so the fields are
    // copied. The order of the parts is the order of the columns.
    ListaCampos<R> campos;
    for (const auto& p : partes) {
        campos.insert(campos.end(), p.begin(), p.end());
    }
    return campos;
}

// CST, base, rate (four decimals) and value of PIS, then of COFINS (F120, F130, F200).
template <class R>
ListaCampos<R> ColunasPisCofins() {
    using C = CamposEpc<R>;
    return {C::Codigo("CST_PIS", &R::CST_PIS, &CstPisParaTexto),
            C::N("VL_BC_PIS", &R::VL_BC_PIS),
            C::F("ALIQ_PIS", &R::ALIQ_PIS, 4),
            C::N("VL_PIS", &R::VL_PIS),
            C::Codigo("CST_COFINS", &R::CST_COFINS, &CstCofinsParaTexto),
            C::N("VL_BC_COFINS", &R::VL_BC_COFINS),
            C::F("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
            C::N("VL_COFINS", &R::VL_COFINS)};
}

// The credits on a fixed asset, by depreciation (F120) or acquisition (F130): what differs is
// the columns between the asset's and the taxes'.
template <class R>
LayoutRegistro<R> LayoutBemImobilizado(const char* codigo, ListaCampos<R> valores) {
    using C = CamposEpc<R>;
    // The parts come to 4 + values + 8 + 3 columns: 17 for F120, which passes two values, and 20
    // for F130, which passes five.
    return {
        QString::fromLatin1(codigo),
        Junta<R>({{C::Codigo("NAT_BC_CRED", &R::NAT_BC_CRED, &NatBcCredParaTexto),
                   C::Codigo("IDENT_BEM_IMOB", &R::IDENT_BEM_IMOB, &IdentBemImobParaTexto),
                   C::Codigo("IND_ORIG_CRED", &R::IND_ORIG_CRED, &IndOrigCredParaTexto),
                   C::Codigo("IND_UTIL_BEM_IMOB", &R::IND_UTIL_BEM_IMOB, &IndUtilBemImobParaTexto)},
                  valores,
                  ColunasPisCofins<R>(),
                  {C::Texto("COD_CTA", &R::COD_CTA), C::Texto("COD_CCUS", &R::COD_CCUS),
                   C::Texto("DESC_BEM_IMOB", &R::DESC_BEM_IMOB)}})};
}

// The consolidations of the presumed-profit regime (F500, F510, F550, F560): what differs is
// the revenue's column, the base and rate of each tax (given as PIS's then COFINS's pair) and
// whether an empty CFOP is written empty.
template <class R, class A>
LayoutRegistro<R> LayoutReceitaConsolidada(const char* codigo, const char* receita, A acesso,
                                           ListaCampos<R> basePis, ListaCampos<R> baseCofins,
                                           bool cfopNulo) {
    using C = CamposEpc<R>;
    // Fifteen columns: 3, the PIS pair, 3, the COFINS pair and 5. The pairs are passed apart
    // because the value of PIS and the CST and discount of COFINS stand between them.
    return {QString::fromLatin1(codigo),
            Junta<R>({{C::N(receita, acesso), C::Codigo("CST_PIS", &R::CST_PIS, &CstPisParaTexto),
                       C::N("VL_DESC_PIS", &R::VL_DESC_PIS)},
                      basePis,
                      {C::N("VL_PIS", &R::VL_PIS),
                       C::Codigo("CST_COFINS", &R::CST_COFINS, &CstCofinsParaTexto),
                       C::N("VL_DESC_COFINS", &R::VL_DESC_COFINS)},
                      baseCofins,
                      {C::N("VL_COFINS", &R::VL_COFINS), C::Texto("COD_MOD", &R::COD_MOD),
                       C::Inteiro("CFOP", &R::CFOP, 4, cfopNulo), C::Texto("COD_CTA", &R::COD_CTA),
                       C::Texto("INFO_COMPL", &R::INFO_COMPL)}})};
}

// Alone among the block's process references, F559 has a layout of its own; the others use
// LayoutProcesso. The lambda of IND_PROC receives the writing object and calls its LFill with size
// 1.
const LayoutRegistro<TRegistroProcesso>& LayoutF559() {
    using C = CamposEpc<TRegistroProcesso>;
    // A static local is built at the first call and kept, so later calls return the same table
    // without building it again. The layouts below work the same way.
    static const LayoutRegistro<TRegistroProcesso> l{
        QStringLiteral("F559"),
        {C::Texto("NUM_PROC", &TRegistroProcesso::NUM_PROC, 20),
         C::Livre("IND_PROC", [](const tools::sped::TFxTXTClass& e, const TRegistroProcesso& r) {
             return e.LFill(OrigemProcessoParaTexto(r.IND_PROC), 1);
         })}};
    return l;
}

// Bases and rates go through Numero with four decimals and the mask 0.0000, while ColunasPisCofins
// writes the base with N, so that helper does not fit here although the struct inherits the same
// members. NAT_BC_CRED and IND_ORIG_CRED come after the taxes, not before them as in F120 and
// F130.
const LayoutRegistro<TRegistroF100>& LayoutF100() {
    using C = CamposEpc<TRegistroF100>;
    using R = TRegistroF100;
    static const LayoutRegistro<R> l{
        QStringLiteral("F100"),
        {C::Codigo("IND_OPER", &R::IND_OPER,
                   [](TFxIndTpOperacaoReceita v) { return OrdinalParaTexto(v); }),
         C::Texto("COD_PART", &R::COD_PART), C::Texto("COD_ITEM", &R::COD_ITEM),
         C::Data("DT_OPER", &R::DT_OPER), C::N("VL_OPER", &R::VL_OPER),
         C::Codigo("CST_PIS", &R::CST_PIS, &CstPisParaTexto),
         C::Numero("VL_BC_PIS", &R::VL_BC_PIS, 4, false, QStringLiteral("0.0000")),
         C::Numero("ALIQ_PIS", &R::ALIQ_PIS, 4, false, QStringLiteral("0.0000")),
         C::N("VL_PIS", &R::VL_PIS), C::Codigo("CST_COFINS", &R::CST_COFINS, &CstCofinsParaTexto),
         C::Numero("VL_BC_COFINS", &R::VL_BC_COFINS, 4, false, QStringLiteral("0.0000")),
         C::Numero("ALIQ_COFINS", &R::ALIQ_COFINS, 4, false, QStringLiteral("0.0000")),
         C::N("VL_COFINS", &R::VL_COFINS),
         C::Codigo("NAT_BC_CRED", &R::NAT_BC_CRED, &NatBcCredParaTexto),
         C::Codigo("IND_ORIG_CRED", &R::IND_ORIG_CRED, &IndOrigCredParaTexto),
         C::Texto("COD_CTA", &R::COD_CTA), C::Texto("COD_CCUS", &R::COD_CCUS),
         C::Texto("DESC_DOC_OPER", &R::DESC_DOC_OPER)}};
    return l;
}

const LayoutRegistro<TRegistroF120>& LayoutF120() {
    using C = CamposEpc<TRegistroF120>;
    using R = TRegistroF120;
    static const LayoutRegistro<R> l =
        LayoutBemImobilizado<R>("F120", {C::N("VL_OPER_DEP", &R::VL_OPER_DEP),
                                         C::N("PARC_OPER_NAO_BC_CRED", &R::PARC_OPER_NAO_BC_CRED)});
    return l;
}

// PARC_OPER_NAO_BC_CRED takes an extra argument that F120 does not pass, so the column cannot move
// into the shared part as it stands.
const LayoutRegistro<TRegistroF130>& LayoutF130() {
    using C = CamposEpc<TRegistroF130>;
    using R = TRegistroF130;
    static const LayoutRegistro<R> l = LayoutBemImobilizado<R>(
        "F130",
        {C::Texto("MES_OPER_AQUIS", &R::MES_OPER_AQUIS), C::N("VL_OPER_AQUIS", &R::VL_OPER_AQUIS),
         C::N("PARC_OPER_NAO_BC_CRED", &R::PARC_OPER_NAO_BC_CRED, true),
         C::N("VL_BC_CRED", &R::VL_BC_CRED),
         C::Codigo("IND_NR_PARC", &R::IND_NR_PARC, &IndNrParcParaTexto)});
    return l;
}

// The base columns stand once, before both taxes, so PIS and COFINS have only CST, rate and credit
// here and ColunasPisCofins does not fit.
const LayoutRegistro<TRegistroF150>& LayoutF150() {
    using C = CamposEpc<TRegistroF150>;
    using R = TRegistroF150;
    static const LayoutRegistro<R> l{
        QStringLiteral("F150"),
        {C::Codigo("NAT_BC_CRED", &R::NAT_BC_CRED, &NatBcCredParaTexto),
         C::N("VL_TOT_EST", &R::VL_TOT_EST), C::N("EST_IMP", &R::EST_IMP),
         C::N("VL_BC_EST", &R::VL_BC_EST), C::N("VL_BC_MEN_EST", &R::VL_BC_MEN_EST),
         C::Codigo("CST_PIS", &R::CST_PIS, &CstPisParaTexto), C::F("ALIQ_PIS", &R::ALIQ_PIS, 4),
         C::N("VL_CRED_PIS", &R::VL_CRED_PIS),
         C::Codigo("CST_COFINS", &R::CST_COFINS, &CstCofinsParaTexto),
         C::F("ALIQ_COFINS", &R::ALIQ_COFINS, 4), C::N("VL_CRED_COFINS", &R::VL_CRED_COFINS),
         C::Texto("DESC_EST", &R::DESC_EST), C::Texto("COD_CTA", &R::COD_CTA)}};
    return l;
}

// Ten columns of the sale, the eight of the taxes and three closing ones make 21. The F205 held
// inside the record is not a column: WriteRegistros writes it as a line of its own.
const LayoutRegistro<TRegistroF200>& LayoutF200() {
    using C = CamposEpc<TRegistroF200>;
    using R = TRegistroF200;
    static const LayoutRegistro<R> l{
        QStringLiteral("F200"),
        Junta<R>(
            {{C::Texto("IND_OPER", &R::IND_OPER), C::Texto("UNID_IMOB", &R::UNID_IMOB),
              C::Texto("IDENT_EMP", &R::IDENT_EMP), C::Texto("DESC_UNID_IMOB", &R::DESC_UNID_IMOB),
              C::Texto("NUM_CONT", &R::NUM_CONT), C::Texto("CPF_CNPJ_ADQU", &R::CPF_CNPJ_ADQU),
              C::Data("DT_OPER", &R::DT_OPER), C::N("VL_TOT_VEND", &R::VL_TOT_VEND),
              C::N("VL_REC_ACUM", &R::VL_REC_ACUM), C::N("VL_TOT_REC", &R::VL_TOT_REC)},
             ColunasPisCofins<R>(),
             {C::N("PERC_REC_RECEB", &R::PERC_REC_RECEB), C::Texto("IND_NAT_EMP", &R::IND_NAT_EMP),
              C::Texto("INF_COMP", &R::INF_COMP)}})};
    return l;
}

// Five cost columns, then six for each tax, 17 in all. The line carries positions and no names, so
// swapping two of these similar columns would still give a well-formed line, with wrong contents.
const LayoutRegistro<TRegistroF205>& LayoutF205() {
    using C = CamposEpc<TRegistroF205>;
    using R = TRegistroF205;
    static const LayoutRegistro<R> l{
        QStringLiteral("F205"),
        {C::N("VL_CUS_INC_ACUM_ANT", &R::VL_CUS_INC_ACUM_ANT),
         C::N("VL_CUS_INC_PER_ESC", &R::VL_CUS_INC_PER_ESC),
         C::N("VL_CUS_INC_ACUM", &R::VL_CUS_INC_ACUM),
         C::N("VL_EXC_BC_CUS_INC_ACUM", &R::VL_EXC_BC_CUS_INC_ACUM),
         C::N("VL_BC_CUS_INC", &R::VL_BC_CUS_INC),
         C::Codigo("CST_PIS", &R::CST_PIS, &CstPisParaTexto), C::F("ALIQ_PIS", &R::ALIQ_PIS, 4),
         C::N("VL_CRED_PIS_ACUM", &R::VL_CRED_PIS_ACUM),
         C::N("VL_CRED_PIS_DESC_ANT", &R::VL_CRED_PIS_DESC_ANT),
         C::N("VL_CRED_PIS_DESC", &R::VL_CRED_PIS_DESC),
         C::N("VL_CRED_PIS_DESC_FUT", &R::VL_CRED_PIS_DESC_FUT),
         C::Codigo("CST_COFINS", &R::CST_COFINS, &CstCofinsParaTexto),
         C::F("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
         C::N("VL_CRED_COFINS_ACUM", &R::VL_CRED_COFINS_ACUM),
         C::N("VL_CRED_COFINS_DESC_ANT", &R::VL_CRED_COFINS_DESC_ANT),
         C::N("VL_CRED_COFINS_DESC", &R::VL_CRED_COFINS_DESC),
         C::N("VL_CRED_COFINS_DESC_FUT", &R::VL_CRED_COFINS_DESC_FUT)}};
    return l;
}

const LayoutRegistro<TRegistroF210>& LayoutF210() {
    using C = CamposEpc<TRegistroF210>;
    using R = TRegistroF210;
    static const LayoutRegistro<R> l{
        QStringLiteral("F210"),
        {C::N("VL_CUS_ORC", &R::VL_CUS_ORC), C::N("VL_EXC", &R::VL_EXC),
         C::N("VL_CUS_ORC_AJU", &R::VL_CUS_ORC_AJU), C::N("VL_BC_CRED", &R::VL_BC_CRED),
         C::Codigo("CST_PIS", &R::CST_PIS, &CstPisParaTexto), C::F("ALIQ_PIS", &R::ALIQ_PIS, 4),
         C::N("VL_CRED_PIS_UTIL", &R::VL_CRED_PIS_UTIL),
         C::Codigo("CST_COFINS", &R::CST_COFINS, &CstCofinsParaTexto),
         C::F("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
         C::N("VL_CRED_COFINS_UTIL", &R::VL_CRED_COFINS_UTIL)}};
    return l;
}

// Base and rate in percent (F500, F550), in quantity and per unit (F510, F560).
template <class R>
ListaCampos<R> BaseAliquota(bool pis) {
    using C = CamposEpc<R>;
    // The flag picks the tax because LayoutReceitaConsolidada takes the two pairs as separate
    // arguments.
    if (pis) {
        return {C::F("VL_BC_PIS", &R::VL_BC_PIS, 2), C::F("ALIQ_PIS", &R::ALIQ_PIS, 4)};
    }
    return {C::F("VL_BC_COFINS", &R::VL_BC_COFINS, 2), C::F("ALIQ_COFINS", &R::ALIQ_COFINS, 4)};
}
// F510 writes them with the block's mask, F560 with three and four decimals.
template <class R>
ListaCampos<R> BaseQuantidade(bool pis, bool decimais) {
    using C = CamposEpc<R>;
    // The members passed below are declared in TColunasReceitaQuantidade, so their pointers have
    // that base's type and are converted to R's by this parameter. casas counts only when decimais
    // is true, and both arms must give the same field type.
    const auto campo = [decimais](const char* nome, Currency R::*acesso, int casas) {
        return decimais ? C::F(nome, acesso, casas) : C::N(nome, acesso);
    };
    if (pis) {
        return {campo("QUANT_BC_PIS", &R::QUANT_BC_PIS, 3),
                campo("ALIQ_PIS_QUANT", &R::ALIQ_PIS_QUANT, 4)};
    }
    return {campo("QUANT_BC_COFINS", &R::QUANT_BC_COFINS, 3),
            campo("ALIQ_COFINS_QUANT", &R::ALIQ_COFINS_QUANT, 4)};
}

const LayoutRegistro<TRegistroF500>& LayoutF500() {
    using R = TRegistroF500;
    static const LayoutRegistro<R> l =
        LayoutReceitaConsolidada<R>("F500", "VL_REC_CAIXA", &R::VL_REC_CAIXA, BaseAliquota<R>(true),
                                    BaseAliquota<R>(false), true);
    return l;
}

// The exception among the four consolidations: the last argument is false, so an empty CFOP is not
// written empty, and decimais is false too, which leaves quantity and rate to N.
const LayoutRegistro<TRegistroF510>& LayoutF510() {
    using R = TRegistroF510;
    static const LayoutRegistro<R> l = LayoutReceitaConsolidada<R>(
        "F510", "VL_REC_CAIXA", &R::VL_REC_CAIXA, BaseQuantidade<R>(true, false),
        BaseQuantidade<R>(false, false), false);
    return l;
}

const LayoutRegistro<TRegistroF525>& LayoutF525() {
    using C = CamposEpc<TRegistroF525>;
    using R = TRegistroF525;
    static const LayoutRegistro<R> l{
        QStringLiteral("F525"),
        {C::N("VL_REC", &R::VL_REC), C::CodigoTabela("IND_REC", &R::IND_REC),
         C::Texto("CNPJ_CPF", &R::CNPJ_CPF), C::Texto("NUM_DOC", &R::NUM_DOC),
         C::Texto("COD_ITEM", &R::COD_ITEM), C::N("VL_REC_DET", &R::VL_REC_DET),
         C::Codigo("CST_PIS", &R::CST_PIS, &CstPisParaTexto),
         C::Codigo("CST_COFINS", &R::CST_COFINS, &CstCofinsParaTexto),
         C::Texto("INFO_COMPL", &R::INFO_COMPL), C::Texto("COD_CTA", &R::COD_CTA)}};
    return l;
}

const LayoutRegistro<TRegistroF550>& LayoutF550() {
    using R = TRegistroF550;
    static const LayoutRegistro<R> l =
        LayoutReceitaConsolidada<R>("F550", "VL_REC_COMP", &R::VL_REC_COMP, BaseAliquota<R>(true),
                                    BaseAliquota<R>(false), true);
    return l;
}

// Same column order as F510 with VL_REC_COMP as the revenue, but the quantity has three decimals
// and the rate per unit four.
const LayoutRegistro<TRegistroF560>& LayoutF560() {
    using R = TRegistroF560;
    static const LayoutRegistro<R> l = LayoutReceitaConsolidada<R>(
        "F560", "VL_REC_COMP", &R::VL_REC_COMP, BaseQuantidade<R>(true, true),
        BaseQuantidade<R>(false, true), true);
    return l;
}

// IND_NAT_REC is an int turned to text on the spot: 0 gives "0" and 1 gives "1", while 9 gives an
// empty string.
const LayoutRegistro<TRegistroF600>& LayoutF600() {
    using C = CamposEpc<TRegistroF600>;
    using R = TRegistroF600;
    static const LayoutRegistro<R> l{
        QStringLiteral("F600"),
        {C::CodigoTabela("IND_NAT_RET", &R::IND_NAT_RET), C::Data("DT_RET", &R::DT_RET),
         C::F("VL_BC_RET", &R::VL_BC_RET, 4), C::N("VL_RET", &R::VL_RET),
         C::Texto("COD_REC", &R::COD_REC),
         C::Codigo("IND_NAT_REC", &R::IND_NAT_REC,
                   [](int v) { return v == 9 ? QString() : QString::number(v); }),
         C::Texto("CNPJ", &R::CNPJ), C::N("VL_RET_PIS", &R::VL_RET_PIS),
         C::N("VL_RET_COFINS", &R::VL_RET_COFINS), C::Texto("IND_DEC", &R::IND_DEC)}};
    return l;
}

const LayoutRegistro<TRegistroF700>& LayoutF700() {
    using C = CamposEpc<TRegistroF700>;
    using R = TRegistroF700;
    static const LayoutRegistro<R> l{
        QStringLiteral("F700"),
        {C::CodigoTabela("IND_ORI_DED", &R::IND_ORI_DED),
         C::CodigoTabela("IND_NAT_DED", &R::IND_NAT_DED), C::N("VL_DED_PIS", &R::VL_DED_PIS),
         C::N("VL_DED_COFINS", &R::VL_DED_COFINS), C::N("VL_BC_OPER", &R::VL_BC_OPER),
         C::Texto("CNPJ", &R::CNPJ), C::Texto("INF_COMP", &R::INF_COMP)}};
    return l;
}

const LayoutRegistro<TRegistroF800>& LayoutF800() {
    using C = CamposEpc<TRegistroF800>;
    using R = TRegistroF800;
    static const LayoutRegistro<R> l{
        QStringLiteral("F800"),
        {C::Texto("IND_NAT_EVEN", &R::IND_NAT_EVEN), C::Data("DT_EVEN", &R::DT_EVEN),
         C::Texto("CNPJ_SUCED", &R::CNPJ_SUCED), C::Texto("PA_CONT_CRED", &R::PA_CONT_CRED),
         C::CodigoTabela("COD_CRED", &R::COD_CRED), C::N("VL_CRED_PIS", &R::VL_CRED_PIS),
         C::N("VL_CRED_COFINS", &R::VL_CRED_COFINS), C::N("PER_CRED_CIS", &R::PER_CRED_CIS)}};
    return l;
}

}  // namespace

// Runs from the constructor and from LimpaRegistros. The assignment destroys the old list, so a
// reference taken from RegistroF010() earlier must not be used afterwards.
void TBloco_F::CriaRegistrosDoBloco() {
    f010_ = std::make_unique<TListaRegistros<TRegistroF010>>();
}

// Finds the current establishment, the last in the list. filho serves only to name the record in
// the exception; for a grandchild such as F111, Ultimo passes the parent's name, F100.
TRegistroF010& TBloco_F::UltimoF010(const char* filho) const {
    TRegistroF010* r = f010_->Ultimo();
    if (!r) {
        throw SemPai(filho, "F010");
    }
    return *r;
}

// The pointer to member chooses which of F010's lists to look in, so one template serves the
// different parent types. Levels are checked from the top: for F111 without an F010 the error
// names F100 and F010; with an F010 but no F100 it names F111 and F100.
template <class R>
R& TBloco_F::Ultimo(TListaRegistros<R> TRegistroF010::*lista, const char* filho,
                    const char* pai) const {
    R* r = (UltimoF010(pai).*lista).Ultimo();
    if (!r) {
        throw SemPai(filho, pai);
    }
    return *r;
}

// The records under the last F010, and those under the last record of their parent's list.
#define BO_EPC_F_NO_F010(c)                      \
    TRegistro##c* TBloco_F::Registro##c##New() { \
        return UltimoF010(#c).Registro##c.New(); \
    }
// # turns the arguments into the names for the error and ## pastes them into type, method and
// member names. BO_EPC_F_NO_PAI(F111, F100) defines RegistroF111New, which finds the last F100 of
// the last F010 and calls New on its RegistroF111 list.
#define BO_EPC_F_NO_PAI(c, pai)                                                   \
    TRegistro##c* TBloco_F::Registro##c##New() {                                  \
        return Ultimo(&TRegistroF010::Registro##pai, #c, #pai).Registro##c.New(); \
    }
// Each entry needs its declaration in the class and a list of the matching name in the parent
// struct; a mismatch does not compile. F205 is absent because it is a single record, not a list.
BO_EPC_F_NO_F010(F100)
BO_EPC_F_NO_F010(F120)
BO_EPC_F_NO_F010(F130)
BO_EPC_F_NO_F010(F150)
BO_EPC_F_NO_F010(F200)
BO_EPC_F_NO_F010(F500)
BO_EPC_F_NO_F010(F510)
BO_EPC_F_NO_F010(F525)
BO_EPC_F_NO_F010(F550)
BO_EPC_F_NO_F010(F560)
BO_EPC_F_NO_F010(F600)
BO_EPC_F_NO_F010(F700)
BO_EPC_F_NO_F010(F800)
BO_EPC_F_NO_PAI(F111, F100)
BO_EPC_F_NO_PAI(F129, F120)
BO_EPC_F_NO_PAI(F139, F130)
BO_EPC_F_NO_PAI(F210, F200)
BO_EPC_F_NO_PAI(F211, F200)
BO_EPC_F_NO_PAI(F509, F500)
BO_EPC_F_NO_PAI(F519, F510)
BO_EPC_F_NO_PAI(F559, F550)
BO_EPC_F_NO_PAI(F569, F560)
#undef BO_EPC_F_NO_PAI
#undef BO_EPC_F_NO_F010

TRegistroF205* TBloco_F::RegistroF205New() {
    // F205 is a plain member of F200, so nothing is created: a second call for the same F200
    // returns the same record with the values already set.
    return &Ultimo(&TRegistroF010::RegistroF200, "F205", "F200").RegistroF205;
}

// Writes parents before children, from the first F010 on. No mark is kept of what was written,
// unlike the blocks that use PassadaEstabelecimentos, so each call starts from the beginning.
// Period and regime are read once and hold for all establishments.
void TBloco_F::WriteRegistros() {
    // The presumed-profit revenues exist from 2012; the real-estate costs outside the
    // cumulative regime.
    const bool de2012 = DT_INI() >= Data(2012, 1, 1);
    // The null test comes first, so a block with no reference to block 0 counts as not cumulative
    // and its F205 lines are written.
    const bool cumulativo =
        Bloco_0() && Bloco_0()->Registro0001().Registro0110.COD_INC_TRIB == codEscrOpIncCumulativo;
    // Each record's line, then the lines of its children (none, the process references or
    // children of their own layout).
    const auto escreve = [this](const auto& lista, const auto& layout) {
        for (const auto& r : lista) {
            Linha(MontaLinha(*this, layout, *r));
        }
    };
    // Two F100, the first with two F111, come out as F100, F111, F111, F100. The form (*r).* works
    // for raw and smart pointers alike, where ->* would need a raw one.
    const auto comFilhos = [this, &escreve](const auto& lista, const auto& layout, auto filhos,
                                            const auto& layoutFilho) {
        for (const auto& r : lista) {
            Linha(MontaLinha(*this, layout, *r));
            escreve((*r).*filhos, layoutFilho);
        }
    };
    for (const auto& f010 : *f010_) {
        // Checked before the F010 line that carries the CNPJ is added; the value is passed again
        // to fill the %s of the message.
        Check(CNPJValido(f010->CNPJ),
              QStringLiteral("(F-010) ESTABELECIMENTO: O CNPJ \"%s\" digitado é inválido!"),
              f010->CNPJ);
        Linha(LFill(QStringLiteral("F010")) + LFill(f010->CNPJ, 14));
        comFilhos(f010->RegistroF100, LayoutF100(), &TRegistroF100::RegistroF111,
                  LayoutProcesso("F111"));
        comFilhos(f010->RegistroF120, LayoutF120(), &TRegistroF120::RegistroF129,
                  LayoutProcesso("F129"));
        comFilhos(f010->RegistroF130, LayoutF130(), &TRegistroF130::RegistroF139,
                  LayoutProcesso("F139"));
        escreve(f010->RegistroF150, LayoutF150());
        // F200 does not fit comFilhos: it has children of three types, one of them a single
        // record. They follow their F200 in the order F205, F210, F211.
        for (const auto& r : f010->RegistroF200) {
            Linha(MontaLinha(*this, LayoutF200(), *r));
            // One F205 per F200 whether or not RegistroF205New was called, since the record exists
            // inside its parent: two F200 give two F205 lines, or none under the cumulative
            // regime.
            if (!cumulativo) {
                Linha(MontaLinha(*this, LayoutF205(), r->RegistroF205));
            }
            escreve(r->RegistroF210, LayoutF210());
            escreve(r->RegistroF211, LayoutProcesso("F211"));
        }
        // A start date of 2011-12-01 skips the lists inside, one of 2012-01-01 writes them.
        // Skipped records stay in the tree and raise no error.
        if (de2012) {
            comFilhos(f010->RegistroF500, LayoutF500(), &TRegistroF500::RegistroF509,
                      LayoutProcesso("F509"));
            comFilhos(f010->RegistroF510, LayoutF510(), &TRegistroF510::RegistroF519,
                      LayoutProcesso("F519"));
            escreve(f010->RegistroF525, LayoutF525());
            comFilhos(f010->RegistroF550, LayoutF550(), &TRegistroF550::RegistroF559, LayoutF559());
        }
        comFilhos(f010->RegistroF560, LayoutF560(), &TRegistroF560::RegistroF569,
                  LayoutProcesso("F569"));
        escreve(f010->RegistroF600, LayoutF600());
        escreve(f010->RegistroF700, LayoutF700());
        escreve(f010->RegistroF800, LayoutF800());
    }
}

// Counts are asked for by record code and not taken from the sizes of the lists, which would
// include records that WriteRegistros skipped.
QList<QPair<QString, int>> TBloco_F::Contagens() const {
    // The process references of F500, F510 and F560 are listed right after their parents.
    static const char* const tipos[] = {"F010", "F100", "F111", "F120", "F129", "F130",
                                        "F139", "F150", "F200", "F205", "F210", "F211",
                                        "F500", "F509", "F510", "F519", "F525", "F550",
                                        "F559", "F560", "F569", "F600", "F700", "F800"};
    // All 24 types are returned, those with a count of zero too. A record type added to the block
    // needs its code in the table above, or it is missing from the result without any error.
    QList<QPair<QString, int>> c;
    for (const char* t : tipos) {
        c.append({QLatin1String(t), LinhasDoRegistro(QLatin1String(t))});
    }
    return c;
}

}  // namespace tools::sped::efdcontrib
