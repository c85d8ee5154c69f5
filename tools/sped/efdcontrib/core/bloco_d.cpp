/*
 * Keeps the block D records as a tree and turns it into text lines. The creation methods hang each
 * new record under the last one of its parent level, so a caller creates a parent before its
 * children and completes one document before starting the next. WriteRegistros then walks the tree
 * depth first, checks the CNPJ and the document model, and hands the records below D010 with a
 * layout to MontaLinha. A layout is an ordered list of fields tied to struct members; those of
 * D100 and D500 have variants chosen by the start of the period.
 */
#include "tools/sped/efdcontrib/core/bloco_d.h"

#include "tools/sped/efd/core/efd_conversoes.h"
#include "tools/sped/efdcontrib/core/campos_epc.h"

namespace tools::sped::efdcontrib {

using tools::sped::LayoutRegistro;
using tools::sped::MontaLinha;
using tools::sped::TFxTXTClass;
using tools::sped::efd::CNPJValido;
using tools::sped::efd::Data;

namespace {

// IND_FRT of D100: from July 2012 the codes of the common table; before it the older table,
// where the issuer's own transport is paid like the issuer's and the recipient's like the
// recipient's.
QString FreteD100(TFxIndFrt v, bool tabelaNova) {
    // The caller derives tabelaNova from the start of the period, so one block does not mix the
    // two tables. The same value can give different codes: tfPorContaTerceiros is "2" in the new
    // table and "0" in the older one.
    if (tabelaNova) {
        return IndFrtParaTexto(v);
    }
    // There is no default label, so a compiler with switch warnings on can point out an enumerator
    // added later. At run time a value outside these cases ends like tfNenhum, as an empty field.
    switch (v) {
        case tfPorContaEmitente:
        case tfProprioPorContaEmitente:
            return QStringLiteral("1");
        case tfPorContaDestinatario:
        case tfProprioPorContaDestinatario:
            return QStringLiteral("2");
        case tfPorContaTerceiros:
            return QStringLiteral("0");
        case tfSemCobrancaFrete:
            return QStringLiteral("9");
        case tfNenhum:
            break;
    }
    return QString();
}

// COD_SIT of D500: the voided number is "08" there; every other situation its own code.
QString SituacaoD500(TFxCodSit v) {
    // D100 and D200 pass the same enum straight to OrdinalDoisDigitos, so this exception has to
    // stay here and not move into the shared helper.
    return v == sdfInutilizado ? QStringLiteral("08") : OrdinalDoisDigitos(v);
}

// Selects the D100 form that leaves zero amounts empty. Only D100 uses it: a D500 marked
// sdfInutilizado still writes its zeros as 0,00, because LayoutD500 does not depend on the
// situation.
bool Anulado(TFxCodSit s) {
    return s == sdfCancelado || s == sdfExtCancelado || s == sdfDenegado || s == sdfInutilizado;
}

// D100 in four forms: regular or cancelled (zero amounts empty), with the freight codes
// before or from July 2012.
const LayoutRegistro<TRegistroD100>& LayoutD100(bool anulado, bool freteNovo) {
    using C = CamposEpc<TRegistroD100>;
    using R = TRegistroD100;
    // Both flags are fixed when a form is built, not read when a line is written, hence the
    // separate layouts. The order of the fields in the braces is their order in the line, so an
    // insertion or a swap shifts the columns of the output. The IND_FRT lambda copies novo because
    // it outlives this call.
    static const auto montar = [](bool vazio, bool novo) {
        return LayoutRegistro<R>{
            QStringLiteral("D100"),
            {C::Texto("IND_OPER", &R::IND_OPER),
             C::CodigoTabela("IND_EMIT", &R::IND_EMIT),
             C::Texto("COD_PART", &R::COD_PART),
             C::Texto("COD_MOD", &R::COD_MOD),
             C::Codigo("COD_SIT", &R::COD_SIT, [](TFxCodSit v) { return OrdinalDoisDigitos(v); }),
             C::Texto("SER", &R::SER),
             C::Texto("SUB", &R::SUB),
             C::Texto("NUM_DOC", &R::NUM_DOC),
             C::Texto("CHV_CTE", &R::CHV_CTE),
             C::Data("DT_DOC", &R::DT_DOC),
             C::Data("DT_A_P", &R::DT_A_P),
             C::Texto("TP_CT_e", &R::TP_CT_e),
             C::Texto("CHV_CTE_REF", &R::CHV_CTE_REF),
             C::N("VL_DOC", &R::VL_DOC, vazio),
             C::N("VL_DESC", &R::VL_DESC, vazio),
             C::Codigo("IND_FRT", &R::IND_FRT, [novo](TFxIndFrt v) { return FreteD100(v, novo); }),
             C::N("VL_SERV", &R::VL_SERV, vazio),
             C::N("VL_BC_ICMS", &R::VL_BC_ICMS, vazio),
             C::N("VL_ICMS", &R::VL_ICMS, vazio),
             C::N("VL_NT", &R::VL_NT, vazio),
             C::Texto("COD_INF", &R::COD_INF),
             C::Texto("COD_CTA", &R::COD_CTA)}};
    };
    // The first index is anulado and the second freteNovo, the same order as the arguments of
    // montar. A regular document in a period starting in June 2012 takes formas[0][0], in July
    // 2012 formas[0][1]. A cancelled one in 2024 takes formas[1][1]: with VL_SERV at 50 and the
    // other amounts at zero, it writes 50,00 and leaves the others empty.
    static const LayoutRegistro<R> formas[2][2] = {{montar(false, false), montar(false, true)},
                                                   {montar(true, false), montar(true, true)}};
    return formas[anulado ? 1 : 0][freteNovo ? 1 : 0];
}

// PIS figures of a D100. IND_NAT_FRT and VL_ITEM come before the CST here, whereas D201 begins
// with the CST, so the two lists cannot be exchanged. The rate takes four decimals: 1.65 is
// written as 1,6500. NAT_BC_CRED left at bccVazio gives an empty field, while an untouched CST
// gives 01.
const LayoutRegistro<TRegistroD101>& LayoutD101() {
    using C = CamposEpc<TRegistroD101>;
    using R = TRegistroD101;
    static const LayoutRegistro<R> l{
        QStringLiteral("D101"),
        {C::CodigoTabela("IND_NAT_FRT", &R::IND_NAT_FRT), C::N("VL_ITEM", &R::VL_ITEM),
         C::Codigo("CST_PIS", &R::CST_PIS, &CstPisParaTexto),
         C::Codigo("NAT_BC_CRED", &R::NAT_BC_CRED, &NatBcCredParaTexto),
         C::N("VL_BC_PIS", &R::VL_BC_PIS), C::F("ALIQ_PIS", &R::ALIQ_PIS, 4),
         C::N("VL_PIS", &R::VL_PIS), C::Texto("COD_CTA", &R::COD_CTA)}};
    return l;
}

// Same sequence as D101 with the COFINS members in place of the PIS ones. The two lists share no
// code, so a change of structure has to be made in both.
const LayoutRegistro<TRegistroD105>& LayoutD105() {
    using C = CamposEpc<TRegistroD105>;
    using R = TRegistroD105;
    static const LayoutRegistro<R> l{
        QStringLiteral("D105"),
        {C::CodigoTabela("IND_NAT_FRT", &R::IND_NAT_FRT), C::N("VL_ITEM", &R::VL_ITEM),
         C::Codigo("CST_COFINS", &R::CST_COFINS, &CstCofinsParaTexto),
         C::Codigo("NAT_BC_CRED", &R::NAT_BC_CRED, &NatBcCredParaTexto),
         C::N("VL_BC_COFINS", &R::VL_BC_COFINS), C::F("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
         C::N("VL_COFINS", &R::VL_COFINS), C::Texto("COD_CTA", &R::COD_CTA)}};
    return l;
}

// The integers go out filled with zeros to a fixed width, nine digits for the range and four for
// CFOP, so a number left at 0 becomes 000000000 and not an empty field. COD_SIT does not change
// the form as it does in D100: zero amounts stay 0,00 in a cancelled D200 too.
const LayoutRegistro<TRegistroD200>& LayoutD200() {
    using C = CamposEpc<TRegistroD200>;
    using R = TRegistroD200;
    static const LayoutRegistro<R> l{
        QStringLiteral("D200"),
        {C::Texto("COD_MOD", &R::COD_MOD),
         C::Codigo("COD_SIT", &R::COD_SIT, [](TFxCodSit v) { return OrdinalDoisDigitos(v); }),
         C::Texto("SER", &R::SER), C::Texto("SUB", &R::SUB),
         C::Inteiro("NUM_DOC_INI", &R::NUM_DOC_INI, 9),
         C::Inteiro("NUM_DOC_FIN", &R::NUM_DOC_FIN, 9), C::Inteiro("CFOP", &R::CFOP, 4),
         C::Data("DT_REF", &R::DT_REF), C::N("VL_DOC", &R::VL_DOC), C::N("VL_DESC", &R::VL_DESC)}};
    return l;
}

// Shorter than D101: it has neither IND_NAT_FRT nor NAT_BC_CRED, and the CST opens the line.
const LayoutRegistro<TRegistroD201>& LayoutD201() {
    using C = CamposEpc<TRegistroD201>;
    using R = TRegistroD201;
    static const LayoutRegistro<R> l{
        QStringLiteral("D201"),
        {C::Codigo("CST_PIS", &R::CST_PIS, &CstPisParaTexto), C::N("VL_ITEM", &R::VL_ITEM),
         C::N("VL_BC_PIS", &R::VL_BC_PIS), C::F("ALIQ_PIS", &R::ALIQ_PIS, 4),
         C::N("VL_PIS", &R::VL_PIS), C::Texto("COD_CTA", &R::COD_CTA)}};
    return l;
}

// COFINS counterpart of D201, again a list of its own that must be edited separately.
const LayoutRegistro<TRegistroD205>& LayoutD205() {
    using C = CamposEpc<TRegistroD205>;
    using R = TRegistroD205;
    static const LayoutRegistro<R> l{
        QStringLiteral("D205"),
        {C::Codigo("CST_COFINS", &R::CST_COFINS, &CstCofinsParaTexto), C::N("VL_ITEM", &R::VL_ITEM),
         C::N("VL_BC_COFINS", &R::VL_BC_COFINS), C::F("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
         C::N("VL_COFINS", &R::VL_COFINS), C::Texto("COD_CTA", &R::COD_CTA)}};
    return l;
}

// PIS and COFINS stand in the same line, so D300 has no child per contribution, just the process
// record D309. SUB is an integer of three digits here and text in D100 and D200: 3 is written as
// 003. The document numbers take six digits, 1 as 000001, not the nine of D200.
const LayoutRegistro<TRegistroD300>& LayoutD300() {
    using C = CamposEpc<TRegistroD300>;
    using R = TRegistroD300;
    static const LayoutRegistro<R> l{
        QStringLiteral("D300"),
        {C::Texto("COD_MOD", &R::COD_MOD), C::Texto("SER", &R::SER), C::Inteiro("SUB", &R::SUB, 3),
         C::Inteiro("NUM_DOC_INI", &R::NUM_DOC_INI, 6),
         C::Inteiro("NUM_DOC_FIN", &R::NUM_DOC_FIN, 6), C::Inteiro("CFOP", &R::CFOP, 4),
         C::Data("DT_REF", &R::DT_REF), C::N("VL_DOC", &R::VL_DOC), C::N("VL_DESC", &R::VL_DESC),
         C::Codigo("CST_PIS", &R::CST_PIS, &CstPisParaTexto), C::N("VL_BC_PIS", &R::VL_BC_PIS),
         C::F("ALIQ_PIS", &R::ALIQ_PIS, 4), C::N("VL_PIS", &R::VL_PIS),
         C::Codigo("CST_COFINS", &R::CST_COFINS, &CstCofinsParaTexto),
         C::N("VL_BC_COFINS", &R::VL_BC_COFINS), C::F("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
         C::N("VL_COFINS", &R::VL_COFINS), C::Texto("COD_CTA", &R::COD_CTA)}};
    return l;
}

// The base can be given by value or by quantity, each with a rate of its own. These members are
// NumeroOpcional, so one that was not assigned can be told from a true zero. GT_FIN and VL_BRT are
// Currency members and therefore use a different field builder from the optional ones.
const LayoutRegistro<TRegistroD350>& LayoutD350() {
    using C = CamposEpc<TRegistroD350>;
    using R = TRegistroD350;
    static const LayoutRegistro<R> l{QStringLiteral("D350"),
                                     {C::Texto("COD_MOD", &R::COD_MOD),
                                      C::Texto("ECF_MOD", &R::ECF_MOD),
                                      C::Texto("ECF_FAB", &R::ECF_FAB),
                                      C::Data("DT_DOC", &R::DT_DOC),
                                      C::Inteiro("CRO", &R::CRO, 3),
                                      C::Inteiro("CRZ", &R::CRZ, 6),
                                      C::Inteiro("NUM_COO_FIN", &R::NUM_COO_FIN, 6),
                                      C::F("GT_FIN", &R::GT_FIN, 2),
                                      C::F("VL_BRT", &R::VL_BRT, 2),
                                      C::Codigo("CST_PIS", &R::CST_PIS, &CstPisParaTexto),
                                      C::VN("VL_BC_PIS", &R::VL_BC_PIS),
                                      C::V("ALIQ_PIS", &R::ALIQ_PIS, 4),
                                      C::VN("QUANT_BC_PIS", &R::QUANT_BC_PIS),
                                      C::V("ALIQ_PIS_QUANT", &R::ALIQ_PIS_QUANT, 4),
                                      C::VN("VL_PIS", &R::VL_PIS),
                                      C::Codigo("CST_COFINS", &R::CST_COFINS, &CstCofinsParaTexto),
                                      C::VN("VL_BC_COFINS", &R::VL_BC_COFINS),
                                      C::V("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
                                      C::VN("QUANT_BC_COFINS", &R::QUANT_BC_COFINS),
                                      C::V("ALIQ_COFINS_QUANT", &R::ALIQ_COFINS_QUANT, 4),
                                      C::VN("VL_COFINS", &R::VL_COFINS),
                                      C::Texto("COD_CTA", &R::COD_CTA)}};
    return l;
}

// D500 gains CHV_DOC_E for periods from April 2025.
const LayoutRegistro<TRegistroD500>& LayoutD500(bool comChave) {
    using C = CamposEpc<TRegistroD500>;
    using R = TRegistroD500;
    // One field list serves both forms, so a change to the common fields reaches the two of them.
    static const auto montar = [](bool chave) {
        LayoutRegistro<R> l{QStringLiteral("D500"),
                            {C::CodigoTabela("IND_OPER", &R::IND_OPER),
                             C::CodigoTabela("IND_EMIT", &R::IND_EMIT),
                             C::Texto("COD_PART", &R::COD_PART),
                             C::Texto("COD_MOD", &R::COD_MOD),
                             C::Codigo("COD_SIT", &R::COD_SIT, &SituacaoD500),
                             C::Texto("SER", &R::SER),
                             C::Inteiro("SUB", &R::SUB, 3),
                             C::Inteiro("NUM_DOC", &R::NUM_DOC, 9),
                             C::Data("DT_DOC", &R::DT_DOC),
                             C::Data("DT_A_P", &R::DT_A_P),
                             C::N("VL_DOC", &R::VL_DOC),
                             C::N("VL_DESC", &R::VL_DESC),
                             C::N("VL_SERV", &R::VL_SERV),
                             C::N("VL_SERV_NT", &R::VL_SERV_NT),
                             C::N("VL_TERC", &R::VL_TERC),
                             C::N("VL_DA", &R::VL_DA),
                             C::N("VL_BC_ICMS", &R::VL_BC_ICMS),
                             C::N("VL_ICMS", &R::VL_ICMS),
                             C::Texto("COD_INF", &R::COD_INF),
                             C::N("VL_PIS", &R::VL_PIS),
                             C::N("VL_COFINS", &R::VL_COFINS)}};
        // The key goes last, after VL_COFINS, so the columns before it keep their positions. In an
        // earlier period a value set in CHV_DOC_E is left out without an error, as that layout
        // does not have the field.
        if (chave) {
            l.campos.push_back(C::Texto("CHV_DOC_E", &R::CHV_DOC_E));
        }
        return l;
    };
    // Both forms are built at the first call, whichever is asked for, and live until the program
    // ends. A process can therefore write blocks of both periods one after the other.
    static const LayoutRegistro<R> antigo = montar(false);
    static const LayoutRegistro<R> novo = montar(true);
    return comChave ? novo : antigo;
}

// TRegistroD501 is another name for TRegistroPisConta, so a shared builder supplies the fields and
// just the tag is given here. The static keeps the list from being built again for each record
// written.
const LayoutRegistro<TRegistroD501>& LayoutD501() {
    static const LayoutRegistro<TRegistroD501> l = LayoutPisConta("D501");
    return l;
}

// Works like LayoutD501, with the shared COFINS builder.
const LayoutRegistro<TRegistroD505>& LayoutD505() {
    static const LayoutRegistro<TRegistroD505> l = LayoutCofinsConta("D505");
    return l;
}

// COD_MUN takes seven digits, SUB three and QTD_CONS ten, so a QTD_CONS of 7 is written as
// 0000000007. Dates left at 0 give empty fields, while zero amounts are written as 0,00.
const LayoutRegistro<TRegistroD600>& LayoutD600() {
    using C = CamposEpc<TRegistroD600>;
    using R = TRegistroD600;
    static const LayoutRegistro<R> l{
        QStringLiteral("D600"),
        {C::Texto("COD_MOD", &R::COD_MOD), C::Inteiro("COD_MUN", &R::COD_MUN, 7),
         C::Texto("SER", &R::SER), C::Inteiro("SUB", &R::SUB, 3),
         C::CodigoTabela("IND_REC", &R::IND_REC), C::Inteiro("QTD_CONS", &R::QTD_CONS, 10),
         C::Data("DT_DOC_INI", &R::DT_DOC_INI), C::Data("DT_DOC_FIN", &R::DT_DOC_FIN),
         C::N("VL_DOC", &R::VL_DOC), C::N("VL_DESC", &R::VL_DESC), C::N("VL_SERV", &R::VL_SERV),
         C::N("VL_SERV_NT", &R::VL_SERV_NT), C::N("VL_TERC", &R::VL_TERC), C::N("VL_DA", &R::VL_DA),
         C::N("VL_BC_ICMS", &R::VL_BC_ICMS), C::N("VL_ICMS", &R::VL_ICMS),
         C::N("VL_PIS", &R::VL_PIS), C::N("VL_COFINS", &R::VL_COFINS)}};
    return l;
}

// Here the amounts are optional. A record with COD_CLASS 101, a rate of 0.65 and nothing else set
// writes 0101, leaves the item value, the discount and the base empty, and writes the rate as
// 0,6500. VL_PIS is the exception and comes out as 0,00, through its own writer below.
const LayoutRegistro<TRegistroD601>& LayoutD601() {
    using C = CamposEpc<TRegistroD601>;
    using R = TRegistroD601;
    static const LayoutRegistro<R> l{
        QStringLiteral("D601"),
        {C::Inteiro("COD_CLASS", &R::COD_CLASS, 4), C::VN("VL_ITEM", &R::VL_ITEM),
         C::VN("VL_DESC", &R::VL_DESC), C::Codigo("CST_PIS", &R::CST_PIS, &CstPisParaTexto),
         C::VN("VL_BC_PIS", &R::VL_BC_PIS), C::V("ALIQ_PIS", &R::ALIQ_PIS, 4),
         // Read as a number: unassigned is zero, null stops the write.
         C::Livre("VL_PIS",
                  [](const TFxTXTClass& e, const R& r) {
                      // The state is asked before Valor is read, so that a null ends in an
                      // exception and not as an amount in the file. The exception leaves
                      // WriteRegistros midway, and the rest of the block is not written.
                      if (r.VL_PIS.EstadoAtual() == NumeroOpcional::Estado::Nulo) {
                          throw EFxSPEDPisCofinsException(QStringLiteral(
                              "Registro D601: o campo VL_PIS não tem valor numérico."));
                      }
                      return e.LFill(r.VL_PIS.Valor(), 0, 2);
                  }),
         C::Texto("COD_CTA", &R::COD_CTA)}};
    return l;
}

// VL_COFINS goes through the same builder as the other optional amounts, without a writer of its
// own like VL_PIS in D601, so the two layouts are not exact mirrors.
const LayoutRegistro<TRegistroD605>& LayoutD605() {
    using C = CamposEpc<TRegistroD605>;
    using R = TRegistroD605;
    static const LayoutRegistro<R> l{
        QStringLiteral("D605"),
        {C::Inteiro("COD_CLASS", &R::COD_CLASS, 4), C::VN("VL_ITEM", &R::VL_ITEM),
         C::VN("VL_DESC", &R::VL_DESC),
         C::Codigo("CST_COFINS", &R::CST_COFINS, &CstCofinsParaTexto),
         C::VN("VL_BC_COFINS", &R::VL_BC_COFINS), C::V("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
         C::VN("VL_COFINS", &R::VL_COFINS), C::Texto("COD_CTA", &R::COD_CTA)}};
    return l;
}

}  // namespace

// Replaces the whole tree with an empty list. The assignment destroys the former list, so a
// reference obtained from RegistroD010 before the call is no longer valid.
void TBloco_D::CriaRegistrosDoBloco() {
    d010_ = std::make_unique<TListaRegistros<TRegistroD010>>();
}

// Throws before anything is created when there is no D010; filho serves the message alone. The
// method is const and still returns a mutable record, because a const unique_ptr does not make the
// object it points to const.
TRegistroD010& TBloco_D::UltimoD010(const char* filho) const {
    TRegistroD010* r = d010_->Ultimo();
    if (!r) {
        throw SemPai(filho, "D010");
    }
    return *r;
}

// Goes one level deeper: it takes the last D010, picks the list the member pointer names and
// returns that list's last record. R is deduced from the pointer. Earlier establishments are not
// searched: with a D100 under the first D010 and a second D010 just opened, RegistroD101New
// throws.
template <class R>
R& TBloco_D::Ultimo(TListaRegistros<R> TRegistroD010::*lista, const char* filho,
                    const char* pai) const {
    // UltimoD010 receives pai as the child, since what lacks a parent at that level is the
    // document itself. On an empty block RegistroD101New reports D100 without D010; with a D010
    // alone it reports D101 without D100.
    R* r = (UltimoD010(pai).*lista).Ultimo();
    if (!r) {
        throw SemPai(filho, pai);
    }
    return *r;
}

// The new D100 also becomes the parent of the D101, D105 and D111 records created after it.
TRegistroD100* TBloco_D::RegistroD100New() {
    return UltimoD010("D100").RegistroD100.New();
}
TRegistroD101* TBloco_D::RegistroD101New() {
    return Ultimo(&TRegistroD010::RegistroD100, "D101", "D100").RegistroD101.New();
}
TRegistroD105* TBloco_D::RegistroD105New() {
    return Ultimo(&TRegistroD010::RegistroD100, "D105", "D100").RegistroD105.New();
}
TRegistroD111* TBloco_D::RegistroD111New() {
    return Ultimo(&TRegistroD010::RegistroD100, "D111", "D100").RegistroD111.New();
}
// D100 and D200 live in separate lists, so opening a D200 does not stop a later RegistroD101New
// from adding to the last D100 of the same D010.
TRegistroD200* TBloco_D::RegistroD200New() {
    return UltimoD010("D200").RegistroD200.New();
}
TRegistroD201* TBloco_D::RegistroD201New() {
    return Ultimo(&TRegistroD010::RegistroD200, "D201", "D200").RegistroD201.New();
}
TRegistroD205* TBloco_D::RegistroD205New() {
    return Ultimo(&TRegistroD010::RegistroD200, "D205", "D200").RegistroD205.New();
}
TRegistroD209* TBloco_D::RegistroD209New() {
    return Ultimo(&TRegistroD010::RegistroD200, "D209", "D200").RegistroD209.New();
}
TRegistroD300* TBloco_D::RegistroD300New() {
    return UltimoD010("D300").RegistroD300.New();
}
// The member pointer and the two tags must name the same parent and child. The compiler checks the
// pointer against the child list used after it, but a wrong tag just yields a wrong message.
TRegistroD309* TBloco_D::RegistroD309New() {
    return Ultimo(&TRegistroD010::RegistroD300, "D309", "D300").RegistroD309.New();
}
TRegistroD350* TBloco_D::RegistroD350New() {
    return UltimoD010("D350").RegistroD350.New();
}
TRegistroD359* TBloco_D::RegistroD359New() {
    return Ultimo(&TRegistroD010::RegistroD350, "D359", "D350").RegistroD359.New();
}
// The children of one D500 may be created in any order, because writing groups them by type: the
// D501 lines, then D505, then D509.
TRegistroD500* TBloco_D::RegistroD500New() {
    return UltimoD010("D500").RegistroD500.New();
}
TRegistroD501* TBloco_D::RegistroD501New() {
    return Ultimo(&TRegistroD010::RegistroD500, "D501", "D500").RegistroD501.New();
}
TRegistroD505* TBloco_D::RegistroD505New() {
    return Ultimo(&TRegistroD010::RegistroD500, "D505", "D500").RegistroD505.New();
}
TRegistroD509* TBloco_D::RegistroD509New() {
    return Ultimo(&TRegistroD010::RegistroD500, "D509", "D500").RegistroD509.New();
}
TRegistroD600* TBloco_D::RegistroD600New() {
    return UltimoD010("D600").RegistroD600.New();
}
TRegistroD601* TBloco_D::RegistroD601New() {
    return Ultimo(&TRegistroD010::RegistroD600, "D601", "D600").RegistroD601.New();
}
TRegistroD605* TBloco_D::RegistroD605New() {
    return Ultimo(&TRegistroD010::RegistroD600, "D605", "D600").RegistroD605.New();
}
TRegistroD609* TBloco_D::RegistroD609New() {
    return Ultimo(&TRegistroD010::RegistroD600, "D609", "D600").RegistroD609.New();
}

// An empty code needs its own test, since an empty string is found in any text. The match is by
// substring, so "7" passes because of the 07 in the list. Adding 1 to registro drops the letter,
// which turns D100 into the 100 of "(D-100)". The arg call fills %1 and leaves %s for the value
// handed to Check.
void TBloco_D::ConfereModelo(const QString& codMod, const char* codigos, const char* registro) {
    // A plain search of the code in the list, as the layout's check does.
    Check(!codMod.isEmpty() && QLatin1String(codigos).contains(codMod),
          QStringLiteral("(D-%1) O Modelo do Documento \"%s\" é inválido!")
              .arg(QLatin1String(registro + 1)),
          codMod);
}

void TBloco_D::WriteRegistros() {
    // Both switches compare the start of the period, not the date of a document, and include the
    // first day: a period starting on 1 July 2012 already has the new freight codes. Computing
    // them once keeps the whole block on the same forms.
    const bool freteNovo = DT_INI() >= Data(2012, 7, 1);
    const bool chaveD500 = DT_INI() >= Data(2025, 4, 1);
    for (const auto& d010 : *d010_) {
        // In the tests a failed check adds a message and writing goes on: the CNPJ 1234 is
        // reported, and its D010 line still follows.
        Check(CNPJValido(d010->CNPJ),
              QStringLiteral("(D-010) ESTABELECIMENTO: O CNPJ \"%s\" digitado é inválido!"),
              d010->CNPJ);
        // D010 has a single field and is put together by hand, without a layout. The CNPJ is
        // filled with zeros on the left to 14 positions, so 1234 becomes 00000000001234.
        Linha(LFill(QStringLiteral("D010")) + LFill(d010->CNPJ, 14));
        for (const auto& d100 : d010->RegistroD100) {
            ConfereModelo(d100->COD_MOD, "07 08 8B 09 10 11 26 27 57", "D100");
            // The form is picked per document, because COD_SIT varies within the block while
            // freteNovo does not.
            Linha(MontaLinha(*this, LayoutD100(Anulado(d100->COD_SIT), freteNovo), *d100));
            for (const auto& x : d100->RegistroD101) {
                Linha(MontaLinha(*this, LayoutD101(), *x));
            }
            for (const auto& x : d100->RegistroD105) {
                Linha(MontaLinha(*this, LayoutD105(), *x));
            }
            // LayoutProcesso is given the tag because D111 and the other process records share one
            // struct type, which by itself does not tell which record it is.
            for (const auto& x : d100->RegistroD111) {
                Linha(MontaLinha(*this, LayoutProcesso("D111"), *x));
            }
        }
        // The D200 records of an establishment follow all of its D100 records, even if the caller
        // created them alternately.
        for (const auto& d200 : d010->RegistroD200) {
            ConfereModelo(d200->COD_MOD, "07 08 8B 09 10 11 26 27 57", "D200");
            Linha(MontaLinha(*this, LayoutD200(), *d200));
            for (const auto& x : d200->RegistroD201) {
                Linha(MontaLinha(*this, LayoutD201(), *x));
            }
            for (const auto& x : d200->RegistroD205) {
                Linha(MontaLinha(*this, LayoutD205(), *x));
            }
            for (const auto& x : d200->RegistroD209) {
                Linha(MontaLinha(*this, LayoutProcesso("D209"), *x));
            }
        }
        for (const auto& d300 : d010->RegistroD300) {
            ConfereModelo(d300->COD_MOD, "13 14 15 16 18", "D300");
            Linha(MontaLinha(*this, LayoutD300(), *d300));
            for (const auto& x : d300->RegistroD309) {
                Linha(MontaLinha(*this, LayoutProcesso("D309"), *x));
            }
        }
        for (const auto& d350 : d010->RegistroD350) {
            ConfereModelo(d350->COD_MOD, "2E 13 14 15 16", "D350");
            Linha(MontaLinha(*this, LayoutD350(), *d350));
            for (const auto& x : d350->RegistroD359) {
                Linha(MontaLinha(*this, LayoutProcesso("D359"), *x));
            }
        }
        for (const auto& d500 : d010->RegistroD500) {
            ConfereModelo(d500->COD_MOD, "21 22", "D500");
            Linha(MontaLinha(*this, LayoutD500(chaveD500), *d500));
            for (const auto& x : d500->RegistroD501) {
                Linha(MontaLinha(*this, LayoutD501(), *x));
            }
            for (const auto& x : d500->RegistroD505) {
                Linha(MontaLinha(*this, LayoutD505(), *x));
            }
            for (const auto& x : d500->RegistroD509) {
                Linha(MontaLinha(*this, LayoutProcesso("D509"), *x));
            }
        }
        for (const auto& d600 : d010->RegistroD600) {
            ConfereModelo(d600->COD_MOD, "21 22", "D600");
            Linha(MontaLinha(*this, LayoutD600(), *d600));
            for (const auto& x : d600->RegistroD601) {
                Linha(MontaLinha(*this, LayoutD601(), *x));
            }
            for (const auto& x : d600->RegistroD605) {
                Linha(MontaLinha(*this, LayoutD605(), *x));
            }
            for (const auto& x : d600->RegistroD609) {
                Linha(MontaLinha(*this, LayoutProcesso("D609"), *x));
            }
        }
    }
}

// This list is kept by hand: a new record type must be added here as well, or it is missing from
// the result. A type without lines still gets its entry, with 0. The figures come from
// LinhasDoRegistro and not from the sizes of the lists, and D001 and D990 are not among them.
QList<QPair<QString, int>> TBloco_D::Contagens() const {
    static const char* const tipos[] = {"D010", "D100", "D101", "D105", "D111", "D200", "D201",
                                        "D205", "D209", "D300", "D309", "D350", "D359", "D500",
                                        "D501", "D505", "D509", "D600", "D601", "D605", "D609"};
    QList<QPair<QString, int>> c;
    for (const char* t : tipos) {
        c.append({QLatin1String(t), LinhasDoRegistro(QLatin1String(t))});
    }
    return c;
}

}  // namespace tools::sped::efdcontrib
