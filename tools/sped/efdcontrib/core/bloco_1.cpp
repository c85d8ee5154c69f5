/*
 * Holds, writes and counts the records of block 1. Each record type has a layout table, built
 * once, that lists its fields in line order with the member each one reads; MontaLinha combines a
 * table with a record to give a line, and Linha receives it. The New methods hang a child from the
 * parent created last and throw when there is none. PIS and COFINS records come in twins, so
 * templates build both tables and one generic lambda writes both sets. CriaRegistrosDoBloco has to
 * run before the New methods or WriteRegistros, since they all go through r1001_.
 */
#include "tools/sped/efdcontrib/core/bloco_1.h"

#include <string>

#include "tools/sped/efdcontrib/core/campos_epc.h"

namespace tools::sped::efdcontrib {

using tools::sped::LayoutRegistro;
using tools::sped::MontaLinha;

namespace {

// A field name of a PIS or COFINS twin: the contribution put between its two parts.
std::string Nome(const char* antes, const char* tributo, const char* depois = "") {
    // For example, Nome("VL_CRED_", "PIS", "_DESC") gives VL_CRED_PIS_DESC. The result is a
    // temporary, so a c_str() taken from it inside a call is valid only until that full expression
    // ends.
    return std::string(antes) + tributo + depois;
}

// The order inside the braces is the order of the fields in the line, so a new field goes where
// the layout puts it and not at the end by habit. The table is a local static: it is built on the
// first call and every later call returns the same object.
const LayoutRegistro<TRegistro1010>& Layout1010() {
    using C = CamposEpc<TRegistro1010>;
    using R = TRegistro1010;
    static const LayoutRegistro<R> l{
        QStringLiteral("1010"),
        {C::Texto("NUM_PROC", &R::NUM_PROC), C::Texto("ID_SEC_JUD", &R::ID_SEC_JUD),
         C::Texto("ID_VARA", &R::ID_VARA), C::Inteiro("IND_NAT_ACAO", &R::IND_NAT_ACAO, 2),
         C::Texto("DESC_DEC_JUD", &R::DESC_DEC_JUD), C::Data("DT_SENT_JUD", &R::DT_SENT_JUD)}};
    return l;
}

// 1011: the four values (CST, base, rate, amount) of PIS, COFINS and of each suspended, in the
// layout's order, one row a contribution.
const LayoutRegistro<TRegistro1011>& Layout1011() {
    using C = CamposEpc<TRegistro1011>;
    using R = TRegistro1011;
    // The lambda is called on the spot so that the repeated part can be filled by a loop while the
    // table itself stays const.
    static const LayoutRegistro<R> l = [] {
        LayoutRegistro<R> r{QStringLiteral("1011"),
                            {C::Texto("REG_REF", &R::REG_REF), C::Texto("CHAVE_DOC", &R::CHAVE_DOC),
                             C::Texto("COD_PART", &R::COD_PART), C::Texto("COD_ITEM", &R::COD_ITEM),
                             C::Data("DT_OPER", &R::DT_OPER), C::N("VL_OPER", &R::VL_OPER)}};
        // Each row pairs the ending of the field names with the four members to read. The row
        // order is the output order, so swapping two rows would move four fields of the line at
        // once.
        const struct {
            const char* tributo;
            int R::*cst;
            NumeroOpcional R::*bc;
            NumeroOpcional R::*aliq;
            NumeroOpcional R::*valor;
        } contribuicoes[] = {
            {"PIS", &R::CST_PIS, &R::VL_BC_PIS, &R::ALIQ_PIS, &R::VL_PIS},
            {"COFINS", &R::CST_COFINS, &R::VL_BC_COFINS, &R::ALIQ_COFINS, &R::VL_COFINS},
            {"PIS_SUSP", &R::CST_PIS_SUSP, &R::VL_BC_PIS_SUSP, &R::ALIQ_PIS_SUSP, &R::VL_PIS_SUSP},
            {"COFINS_SUSP", &R::CST_COFINS_SUSP, &R::VL_BC_COFINS_SUSP, &R::ALIQ_COFINS_SUSP,
             &R::VL_COFINS_SUSP},
        };
        // Adds 16 fields, four for each row: the PIS_SUSP row, for example, yields CST_PIS_SUSP,
        // VL_BC_PIS_SUSP, ALIQ_PIS_SUSP and VL_PIS_SUSP. Base and rate take 4 where the amount
        // takes 2.
        for (const auto& t : contribuicoes) {
            r.campos.push_back(C::Inteiro(Nome("CST_", t.tributo).c_str(), t.cst, 2));
            r.campos.push_back(C::V(Nome("VL_BC_", t.tributo).c_str(), t.bc, 4));
            r.campos.push_back(C::V(Nome("ALIQ_", t.tributo).c_str(), t.aliq, 4));
            r.campos.push_back(C::V(Nome("VL_", t.tributo).c_str(), t.valor, 2));
        }
        // These three close the line, so they can be added only after the loop; the full table
        // then has 6 + 16 + 3 = 25 fields.
        r.campos.insert(r.campos.end(),
                        {C::Texto("COD_CTA", &R::COD_CTA), C::Texto("COD_CCUS", &R::COD_CCUS),
                         C::Texto("DESC_DOC_OPER", &R::DESC_DOC_OPER)});
        return r;
    }();
    return l;
}

const LayoutRegistro<TRegistro1020>& Layout1020() {
    using C = CamposEpc<TRegistro1020>;
    using R = TRegistro1020;
    static const LayoutRegistro<R> l{
        QStringLiteral("1020"),
        {C::Texto("NUM_PROC", &R::NUM_PROC), C::Inteiro("IND_NAT_ACAO", &R::IND_NAT_ACAO, 2),
         C::Data("DT_DEC_ADM", &R::DT_DEC_ADM)}};
    return l;
}

// VL_AJ_TOT is read from its own member like the eleven CST amounts after it. Nothing here adds
// them up, so the caller has to fill in a total that agrees with them.
const LayoutRegistro<TRegistro1050>& Layout1050() {
    using C = CamposEpc<TRegistro1050>;
    using R = TRegistro1050;
    static const LayoutRegistro<R> l{
        QStringLiteral("1050"),
        {C::Data("DT_REF", &R::DT_REF),
         C::Codigo("IND_AJ_BC", &R::IND_AJ_BC, &TabCodAjBaseCalcContribParaTexto),
         C::Texto("CNPJ", &R::CNPJ, 14), C::N("VL_AJ_TOT", &R::VL_AJ_TOT),
         C::N("VL_AJ_CST01", &R::VL_AJ_CST01), C::N("VL_AJ_CST02", &R::VL_AJ_CST02),
         C::N("VL_AJ_CST03", &R::VL_AJ_CST03), C::N("VL_AJ_CST04", &R::VL_AJ_CST04),
         C::N("VL_AJ_CST05", &R::VL_AJ_CST05), C::N("VL_AJ_CST06", &R::VL_AJ_CST06),
         C::N("VL_AJ_CST07", &R::VL_AJ_CST07), C::N("VL_AJ_CST08", &R::VL_AJ_CST08),
         C::N("VL_AJ_CST09", &R::VL_AJ_CST09), C::N("VL_AJ_CST49", &R::VL_AJ_CST49),
         C::N("VL_AJ_CST99", &R::VL_AJ_CST99),
         C::Codigo("IND_APROP", &R::IND_APROP, &IndicadorApropAjusteParaTexto),
         C::Texto("NUM_REC", &R::NUM_REC), C::Texto("INFO_COMPL", &R::INFO_COMPL)}};
    return l;
}

// The credits carried over from earlier periods (1100 for PIS, 1500 for COFINS): the same fields.
template <class R>
const LayoutRegistro<R>& LayoutCreditosAnteriores(const char* codigo) {
    using C = CamposEpc<R>;
    // Each record type R gets its own static table, and `codigo` is read only when that table is
    // first built. A type must therefore always be asked for with the same code: a second call
    // with another code would still return the first table.
    static const LayoutRegistro<R> l{
        QLatin1String(codigo),
        {C::Inteiro("PER_APU_CRED", &R::PER_APU_CRED, 6), C::Inteiro("ORIG_CRED", &R::ORIG_CRED, 2),
         C::Texto("CNPJ_SUC", &R::CNPJ_SUC), C::Inteiro("COD_CRED", &R::COD_CRED, 3),
         C::N("VL_CRED_APU", &R::VL_CRED_APU), C::N("VL_CRED_EXT_APU", &R::VL_CRED_EXT_APU),
         C::N("VL_TOT_CRED_APU", &R::VL_TOT_CRED_APU),
         C::N("VL_CRED_DESC_PA_ANT", &R::VL_CRED_DESC_PA_ANT),
         C::N("VL_CRED_PER_PA_ANT", &R::VL_CRED_PER_PA_ANT),
         C::N("VL_CRED_DCOMP_PA_ANT", &R::VL_CRED_DCOMP_PA_ANT),
         C::N("SD_CRED_DISP_EFD", &R::SD_CRED_DISP_EFD),
         C::N("VL_CRED_DESC_EFD", &R::VL_CRED_DESC_EFD),
         C::N("VL_CRED_PER_EFD", &R::VL_CRED_PER_EFD),
         C::N("VL_CRED_DCOMP_EFD", &R::VL_CRED_DCOMP_EFD), C::N("VL_CRED_TRANS", &R::VL_CRED_TRANS),
         C::N("VL_CRED_OUT", &R::VL_CRED_OUT), C::N("SLD_CRED_FIM", &R::SLD_CRED_FIM)}};
    return l;
}

// The documents of a credit carried over (1101 for PIS, 1501 for COFINS): the same fields, the
// contribution's own four named after it.
template <class R>
const LayoutRegistro<R>& LayoutDocumentosCredito(const char* codigo, const char* tributo,
                                                 int R::*cst, Currency R::*bc, Currency R::*aliq,
                                                 Currency R::*valor) {
    using C = CamposEpc<R>;
    // The code, the name ending and the member pointers all count only on the first call for each
    // R, which is why Layout1101 and Layout1501 are the single callers. The CST is a plain int
    // here, which lets WriteRegistros pass it straight to DetalheDoCreditoDevido.
    static const LayoutRegistro<R> l{QLatin1String(codigo),
                                     {C::Texto("COD_PART", &R::COD_PART),
                                      C::Texto("COD_ITEM", &R::COD_ITEM),
                                      C::Texto("COD_MOD", &R::COD_MOD),
                                      C::Texto("SER", &R::SER),
                                      C::Texto("SUB_SER", &R::SUB_SER),
                                      C::Inteiro("NUM_DOC", &R::NUM_DOC),
                                      C::Data("DT_OPER", &R::DT_OPER),
                                      C::Texto("CHV_NFE", &R::CHV_NFE),
                                      C::N("VL_OPER", &R::VL_OPER),
                                      C::Inteiro("CFOP", &R::CFOP, 4),
                                      C::Texto("NAT_BC_CRED", &R::NAT_BC_CRED),
                                      C::Inteiro("IND_ORIG_CRED", &R::IND_ORIG_CRED),
                                      C::Inteiro(Nome("CST_", tributo).c_str(), cst, 2),
                                      C::F(Nome("VL_BC_", tributo).c_str(), bc, 3),
                                      C::F(Nome("ALIQ_", tributo).c_str(), aliq, 4),
                                      C::N(Nome("VL_", tributo).c_str(), valor),
                                      C::Texto("COD_CTA", &R::COD_CTA),
                                      C::Texto("COD_CCUS", &R::COD_CCUS),
                                      C::Texto("DESC_COMPL", &R::DESC_COMPL),
                                      C::Inteiro("PER_ESCRIT", &R::PER_ESCRIT, 6),
                                      C::Texto("CNPJ", &R::CNPJ)}};
    return l;
}

// The credit detail of such a document (1102, 1502): the three values named after the
// contribution.
template <class R>
const LayoutRegistro<R>& LayoutDetalheCredito(const char* codigo, const char* tributo,
                                              NumeroOpcional R::*tribMI, NumeroOpcional R::*ntMI,
                                              NumeroOpcional R::*exp) {
    using C = CamposEpc<R>;
    // The three members are NumeroOpcional and go through C::V, unlike the Currency amounts of the
    // parent document, which use C::N and C::F. With PIS the first name becomes
    // VL_CRED_PIS_TRIB_MI.
    static const LayoutRegistro<R> l{
        QLatin1String(codigo),
        {C::V(Nome("VL_CRED_", tributo, "_TRIB_MI").c_str(), tribMI, 2),
         C::V(Nome("VL_CRED_", tributo, "_NT_MI").c_str(), ntMI, 2),
         C::V(Nome("VL_CRED_", tributo, "_EXP").c_str(), exp, 2)}};
    return l;
}

// A late contribution (1200 for PIS, 1600 for COFINS): the same fields, the credit discounted
// named after the contribution.
template <class R>
const LayoutRegistro<R>& LayoutContribuicaoExtemporanea(const char* codigo, const char* tributo,
                                                        Currency R::*credDesc) {
    using C = CamposEpc<R>;
    // Only the discounted credit differs between the twins, so it is the one member passed in. The
    // others are found by name in R, and a twin that lacked one would fail to compile.
    static const LayoutRegistro<R> l{
        QLatin1String(codigo),
        {C::Inteiro("PER_APUR_ANT", &R::PER_APUR_ANT, 6),
         C::Texto("NAT_CONT_REC", &R::NAT_CONT_REC), C::N("VL_CONT_APUR", &R::VL_CONT_APUR),
         C::N(Nome("VL_CRED_", tributo, "_DESC").c_str(), credDesc),
         C::N("VL_CONT_DEV", &R::VL_CONT_DEV), C::N("VL_OUT_DED", &R::VL_OUT_DED),
         C::N("VL_CONT_EXT", &R::VL_CONT_EXT), C::N("VL_MUL", &R::VL_MUL),
         C::N("VL_JUR", &R::VL_JUR), C::Data("DT_RECOL", &R::DT_RECOL)}};
    return l;
}

// Ties the code, the name ending and the PIS members together in one place, so that the shared
// template is never asked for this type with other arguments.
const LayoutRegistro<TRegistro1101>& Layout1101() {
    using R = TRegistro1101;
    return LayoutDocumentosCredito<R>("1101", "PIS", &R::CST_PIS, &R::VL_BC_PIS, &R::ALIQ_PIS,
                                      &R::VL_PIS);
}

const LayoutRegistro<TRegistro1501>& Layout1501() {
    using R = TRegistro1501;
    return LayoutDocumentosCredito<R>("1501", "COFINS", &R::CST_COFINS, &R::VL_BC_COFINS,
                                      &R::ALIQ_COFINS, &R::VL_COFINS);
}

const LayoutRegistro<TRegistro1102>& Layout1102() {
    using R = TRegistro1102;
    return LayoutDetalheCredito<R>("1102", "PIS", &R::VL_CRED_PIS_TRIB_MI, &R::VL_CRED_PIS_NT_MI,
                                   &R::VL_CRED_PIS_EXP);
}

const LayoutRegistro<TRegistro1502>& Layout1502() {
    using R = TRegistro1502;
    return LayoutDetalheCredito<R>("1502", "COFINS", &R::VL_CRED_COFINS_TRIB_MI,
                                   &R::VL_CRED_COFINS_NT_MI, &R::VL_CRED_COFINS_EXP);
}

const LayoutRegistro<TRegistro1200>& Layout1200() {
    using R = TRegistro1200;
    return LayoutContribuicaoExtemporanea<R>("1200", "PIS", &R::VL_CRED_PIS_DESC);
}

const LayoutRegistro<TRegistro1600>& Layout1600() {
    using R = TRegistro1600;
    return LayoutContribuicaoExtemporanea<R>("1600", "COFINS", &R::VL_CRED_COFINS_DESC);
}

// The operations of a late contribution (1210 for PIS, 1610 for COFINS): the same fields, the
// contribution's own four named after it. The base and the rate go with 2 decimals in 1210
// (`decimaisBC`/`decimaisAliq` 0) and with 3 and 4 in 1610.
struct TDecimaisOperacao {
    // Zero does not mean a value without decimals: it selects C::N, the format of the plain
    // amounts. Any other value selects C::F with that number of decimals. The same holds for
    // `aliq`.
    int bc;
    int aliq;
};

// Cst is deduced from the member pointer, so callers name only R. The converter has to take that
// same type, which stops the PIS text function from being paired with the COFINS member.
template <class R, class Cst>
const LayoutRegistro<R>& LayoutOperacoesExtemporaneas(const char* codigo, const char* tributo,
                                                      Cst R::*cst, QString (*cstTexto)(Cst),
                                                      Currency R::*bc, Currency R::*aliq,
                                                      Currency R::*valor, TDecimaisOperacao casas) {
    using C = CamposEpc<R>;
    // Takes the name as a std::string reference so that the temporary from Nome stays alive while
    // the field is built from its c_str().
    const auto decimal = [](const std::string& nome, Currency R::*campo, int decimais) {
        return decimais == 0 ? C::N(nome.c_str(), campo) : C::F(nome.c_str(), campo, decimais);
    };
    static const LayoutRegistro<R> l{
        QLatin1String(codigo),
        {C::Texto("CNPJ", &R::CNPJ), C::Codigo(Nome("CST_", tributo).c_str(), cst, cstTexto),
         C::Texto("COD_PART", &R::COD_PART), C::Data("DT_OPER", &R::DT_OPER),
         C::N("VL_OPER", &R::VL_OPER), decimal(Nome("VL_BC_", tributo), bc, casas.bc),
         decimal(Nome("ALIQ_", tributo), aliq, casas.aliq),
         C::N(Nome("VL_", tributo).c_str(), valor), C::Texto("COD_CTA", &R::COD_CTA),
         C::Texto("DESC_COMPL", &R::DESC_COMPL)}};
    return l;
}

const LayoutRegistro<TRegistro1210>& Layout1210() {
    using R = TRegistro1210;
    return LayoutOperacoesExtemporaneas<R>("1210", "PIS", &R::CST_PIS, &CstPisParaTexto,
                                           &R::VL_BC_PIS, &R::ALIQ_PIS, &R::VL_PIS, {0, 0});
}

// {3, 4} sends both base and rate through C::F, while the {0, 0} of 1210 sends them through C::N.
// The twins differ in format here although their fields match, so a change to one pair should not
// be copied to the other.
const LayoutRegistro<TRegistro1610>& Layout1610() {
    using R = TRegistro1610;
    return LayoutOperacoesExtemporaneas<R>("1610", "COFINS", &R::CST_COFINS, &CstCofinsParaTexto,
                                           &R::VL_BC_COFINS, &R::ALIQ_COFINS, &R::VL_COFINS,
                                           {3, 4});
}

// The credits used for a late contribution (1220, 1620): the same fields.
template <class R>
const LayoutRegistro<R>& LayoutCreditosDescontados(const char* codigo) {
    using C = CamposEpc<R>;
    // These tables have no wrapper for each record: WriteRegistros passes the code itself, once
    // for each type.
    static const LayoutRegistro<R> l{
        QLatin1String(codigo),
        {C::Inteiro("PER_APU_CRED", &R::PER_APU_CRED, 6), C::Inteiro("ORIG_CRED", &R::ORIG_CRED, 2),
         C::Inteiro("COD_CRED", &R::COD_CRED, 3), C::N("VL_CRED", &R::VL_CRED)}};
    return l;
}

// The withholdings at source (1300, 1700): the same fields.
template <class R>
const LayoutRegistro<R>& LayoutRetencoes(const char* codigo) {
    using C = CamposEpc<R>;
    // The balance SLD_RET is written as the record holds it; it is not worked out from the amount
    // withheld and the three uses listed before it.
    static const LayoutRegistro<R> l{
        QLatin1String(codigo),
        {C::Inteiro("IND_NAT_RET", &R::IND_NAT_RET, 2), C::Inteiro("PR_REC_RET", &R::PR_REC_RET, 6),
         C::N("VL_RET_APU", &R::VL_RET_APU), C::N("VL_RET_DED", &R::VL_RET_DED),
         C::N("VL_RET_PER", &R::VL_RET_PER), C::N("VL_RET_DCOMP", &R::VL_RET_DCOMP),
         C::N("SLD_RET", &R::SLD_RET)}};
    return l;
}

const LayoutRegistro<TRegistro1800>& Layout1800() {
    using C = CamposEpc<TRegistro1800>;
    using R = TRegistro1800;
    static const LayoutRegistro<R> l{
        QStringLiteral("1800"),
        {C::Texto("INC_IMOB", &R::INC_IMOB), C::N("REC_RECEB_RET", &R::REC_RECEB_RET),
         C::N("REC_FIN_RET", &R::REC_FIN_RET), C::N("BC_RET", &R::BC_RET),
         C::N("ALIQ_RET", &R::ALIQ_RET), C::N("VL_REC_UNI", &R::VL_REC_UNI),
         C::Data("DT_REC_UNI", &R::DT_REC_UNI), C::Texto("COD_REC", &R::COD_REC)}};
    return l;
}

// CFOP passes an extra `true` to C::Inteiro, which no other field in these tables does, not even
// the CFOP of 1101 and 1501. Keep the difference when copying fields between layouts.
const LayoutRegistro<TRegistro1900>& Layout1900() {
    using C = CamposEpc<TRegistro1900>;
    using R = TRegistro1900;
    static const LayoutRegistro<R> l{
        QStringLiteral("1900"),
        {C::Texto("CNPJ", &R::CNPJ), C::Texto("COD_MOD", &R::COD_MOD), C::Texto("SER", &R::SER),
         C::Texto("SUB_SER", &R::SUB_SER), C::Codigo("COD_SIT", &R::COD_SIT, &CodSitFParaTexto),
         C::N("VL_TOT_REC", &R::VL_TOT_REC), C::Inteiro("QUANT_DOC", &R::QUANT_DOC),
         C::Codigo("CST_PIS", &R::CST_PIS, &CstPisParaTexto),
         C::Codigo("CST_COFINS", &R::CST_COFINS, &CstCofinsParaTexto),
         C::Inteiro("CFOP", &R::CFOP, 4, true), C::Texto("INF_COMPL", &R::INF_COMPL),
         C::Texto("COD_CTA", &R::COD_CTA)}};
    return l;
}

// Finds the parent for a new child: the last element of the list, with null meaning that the list
// is empty. It throws before the child is created, so a refused call leaves the block as it was.
// The child's code comes first in the arguments, then the parent's.
template <class Lista>
auto& Ultimo(Lista& lista, const char* filho, const char* pai) {
    auto* r = lista.Ultimo();
    if (!r) {
        throw SemPai(filho, pai);
    }
    return *r;
}

// The credit detail of 1101 and 1501 exists for the credits of situations 53 to 56 and 63 to
// 66 only.
bool DetalheDoCreditoDevido(int cst) {
    // Both ends of each range count: 56 and 63 give a detail line, 57 to 62 do not. A document
    // with CST 50 is written without its detail, even if the values of that detail were filled in.
    return (cst >= 53 && cst <= 56) || (cst >= 63 && cst <= 66);
}

}  // namespace

// Replaces the whole tree: the previous 1001 is destroyed with the lists inside it, so pointers
// obtained earlier from the New methods must not be used again. UsaAbertura gets a plain pointer
// while r1001_ keeps ownership, so it has to be called again for each new 1001.
void TBloco_1::CriaRegistrosDoBloco() {
    r1001_ = std::make_unique<TRegistro1001>();
    UsaAbertura(r1001_.get());
}

// The new 1011 joins the 1010 created last. Fill in one process and its operations before starting
// the next, because an earlier 1010 can no longer be reached from here.
TRegistro1011* TBloco_1::Registro1011New() {
    return Ultimo(r1001_->Registro1010, "1011", "1010").Registro1011.New();
}
TRegistro1101* TBloco_1::Registro1101New() {
    return Ultimo(r1001_->Registro1100, "1101", "1100").Registro1101.New();
}
TRegistro1210* TBloco_1::Registro1210New() {
    return Ultimo(r1001_->Registro1200, "1210", "1200").Registro1210.New();
}
// 1210 and 1220 are siblings under the same 1200, so either may be created first: writing puts all
// the 1210 lines of a 1200 ahead of its 1220 lines.
TRegistro1220* TBloco_1::Registro1220New() {
    return Ultimo(r1001_->Registro1200, "1220", "1200").Registro1220.New();
}
TRegistro1501* TBloco_1::Registro1501New() {
    return Ultimo(r1001_->Registro1500, "1501", "1500").Registro1501.New();
}
TRegistro1610* TBloco_1::Registro1610New() {
    return Ultimo(r1001_->Registro1600, "1610", "1600").Registro1610.New();
}
TRegistro1620* TBloco_1::Registro1620New() {
    return Ultimo(r1001_->Registro1600, "1620", "1600").Registro1620.New();
}
TRegistro1809* TBloco_1::Registro1809New() {
    return Ultimo(r1001_->Registro1800, "1809", "1800").Registro1809.New();
}
// 1102 is a plain member of 1101 and not a list, so this creates nothing: a second call for the
// same document returns the same record. The search takes the last 1100 and then its last 1101, so
// it throws when the newest 1100 has no document yet, even if an older one has. A missing 1100 is
// also reported as a missing 1101, the direct parent.
TRegistro1102* TBloco_1::Registro1102New() {
    auto& r1100 = Ultimo(r1001_->Registro1100, "1102", "1101");
    return &Ultimo(r1100.Registro1101, "1102", "1101").Registro1102;
}
// Works as Registro1102New does, one level below the last 1500. Whether the values reach the
// output depends on the CST of the 1501 at writing time, so that CST can be set before or after
// this call.
TRegistro1502* TBloco_1::Registro1502New() {
    auto& r1500 = Ultimo(r1001_->Registro1500, "1502", "1501");
    return &Ultimo(r1500.Registro1501, "1502", "1501").Registro1502;
}

// The order of the lines comes from the steps below and not from the order in which records were
// created; only records of the same type under one parent keep the order of their list.
void TBloco_1::WriteRegistros() {
    const TRegistro1001& r = *r1001_;
    for (const auto& x : r.Registro1010) {
        Linha(MontaLinha(*this, Layout1010(), *x));
        // The children follow their parent at once. The 1011 layout has no field that points back
        // to its 1010, so the position of the line is the only link between them.
        for (const auto& y : x->Registro1011) {
            Linha(MontaLinha(*this, Layout1011(), *y));
        }
    }
    for (const auto& x : r.Registro1020) {
        Linha(MontaLinha(*this, Layout1020(), *x));
    }
    for (const auto& x : r.Registro1050) {
        Linha(MontaLinha(*this, Layout1050(), *x));
    }
    // The PIS records (1100 to 1300), then their COFINS twins (1500 to 1700), each set written
    // by the same steps from its own layouts and members.
    const auto contribuicao =
        [&](const auto& creditos, const auto& layoutCredito, auto documentos,
            const auto& layoutDocumento, auto cst, const auto& layoutDetalhe, auto detalhe,
            const auto& extemporaneas, const auto& layoutExtemporanea, auto pagamentos,
            const auto& layoutPagamento, auto descontos, const auto& layoutDesconto,
            const auto& retencoes, const auto& layoutRetencao) {
            // `documentos`, `cst`, `detalhe`, `pagamentos` and `descontos` are pointers to
            // members, so one body can read lists and fields of unrelated record types. The record
            // is dereferenced first because .* needs the object itself.
            for (const auto& x : creditos) {
                Linha(MontaLinha(*this, layoutCredito, *x));
                for (const auto& y : (*x).*documentos) {
                    Linha(MontaLinha(*this, layoutDocumento, *y));
                    // Decided for each document: of two 1101 lines with CST 53 and 70 under the
                    // same 1100, only the first is followed by a 1102.
                    if (DetalheDoCreditoDevido((*y).*cst)) {
                        Linha(MontaLinha(*this, layoutDetalhe, (*y).*detalhe));
                    }
                }
            }
            for (const auto& x : extemporaneas) {
                Linha(MontaLinha(*this, layoutExtemporanea, *x));
                for (const auto& y : (*x).*pagamentos) {
                    Linha(MontaLinha(*this, layoutPagamento, *y));
                }
                for (const auto& y : (*x).*descontos) {
                    Linha(MontaLinha(*this, layoutDesconto, *y));
                }
            }
            for (const auto& x : retencoes) {
                Linha(MontaLinha(*this, layoutRetencao, *x));
            }
        };
    // The first call writes the whole PIS set, 1100 to 1300, before the second starts at 1500,
    // which keeps the codes rising. The compiler rejects a layout that does not fit its records,
    // but it cannot catch every mix-up: exchanging the 1210 pair with the 1220 pair would still
    // compile and just reverse those lines.
    contribuicao(r.Registro1100, LayoutCreditosAnteriores<TRegistro1100>("1100"),
                 &TRegistro1100::Registro1101, Layout1101(), &TRegistro1101::CST_PIS, Layout1102(),
                 &TRegistro1101::Registro1102, r.Registro1200, Layout1200(),
                 &TRegistro1200::Registro1210, Layout1210(), &TRegistro1200::Registro1220,
                 LayoutCreditosDescontados<TRegistro1220>("1220"), r.Registro1300,
                 LayoutRetencoes<TRegistro1300>("1300"));
    contribuicao(r.Registro1500, LayoutCreditosAnteriores<TRegistro1500>("1500"),
                 &TRegistro1500::Registro1501, Layout1501(), &TRegistro1501::CST_COFINS,
                 Layout1502(), &TRegistro1501::Registro1502, r.Registro1600, Layout1600(),
                 &TRegistro1600::Registro1610, Layout1610(), &TRegistro1600::Registro1620,
                 LayoutCreditosDescontados<TRegistro1620>("1620"), r.Registro1700,
                 LayoutRetencoes<TRegistro1700>("1700"));
    // 1800 comes after both contributions, and each one is followed by its own 1809 lines before
    // the next 1800 begins.
    for (const auto& x : r.Registro1800) {
        Linha(MontaLinha(*this, Layout1800(), *x));
        for (const auto& y : x->Registro1809) {
            Linha(MontaLinha(*this, LayoutProcesso("1809"), *y));
        }
    }
    for (const auto& x : r.Registro1900) {
        Linha(MontaLinha(*this, Layout1900(), *x));
    }
}

// Gives one pair for each code in `tipos`, in that order, including codes with a count of zero. A
// new record type needs an entry here as well as a step in WriteRegistros, or its lines would be
// written without being listed.
QList<QPair<QString, int>> TBloco_1::Contagens() const {
    // 1011 is listed only when 1010 has lines.
    static const char* const tipos[] = {"1010", "1011", "1020", "1050", "1100", "1101", "1102",
                                        "1200", "1210", "1220", "1300", "1500", "1501", "1502",
                                        "1600", "1610", "1620", "1700", "1800", "1809", "1900"};
    QList<QPair<QString, int>> c;
    // Read once before the loop because the entry for 1011 depends on another type's count.
    const bool com1010 = LinhasDoRegistro(QStringLiteral("1010")) > 0;
    for (const char* t : tipos) {
        const int n = LinhasDoRegistro(QLatin1String(t));
        // The comparison goes through QLatin1String because == on two char pointers would compare
        // addresses. The condition covers both tests: without any 1010 line the pair for 1011
        // holds 0, and with two 1010 lines and five 1011 lines it holds 5.
        c.append({QLatin1String(t), QLatin1String(t) == QLatin1String("1011") && !com1010 ? 0 : n});
    }
    return c;
}

}  // namespace tools::sped::efdcontrib
