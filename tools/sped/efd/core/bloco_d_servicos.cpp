// Block D: the communication and telecommunication services (D500 to D697) and the electricity,
// gas and water transport services (D700 to D761).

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

// ---- D500 to D697 ----------------------------------------------------------------------

namespace {

// The D500 line: a void document (situation 02 to 05) leaves its zero values empty.
struct LinhaD500 {
    // Refers to the record in the tree and doesn't copy it. A LinhaD500 is a short-lived view made
    // for one MontaLinha call and must not outlive the record it points at.
    const TRegistroD500& r;
    // Set once per document from DocumentoSemValor. ValorD500 and TextoD500 read it, so one
    // decision governs the whole line and the individual columns need not look at COD_SIT.
    bool vazioSeZero;
};

using CD500 = Campos<LinhaD500>;

// Makes an amount column with two decimals. The last argument of LFill asks for an empty field
// when the amount is zero: sempreVazio asks for it in any situation, otherwise the document's own
// flag decides. So a zero VL_DESC is blank on a cancelled document only, while a zero VL_PIS is
// blank on a regular one too. Amounts other than zero are written in both cases. The lambda
// captures the member pointer by value, which lets the column live in a static layout.
CD500::Campo ValorD500(const char* nome, Currency TRegistroD500::*campo, bool sempreVazio = false) {
    return CD500::Livre(nome, [campo, sempreVazio](const TFxTXTClass& e, const LinhaD500& l) {
        return e.LFill(l.r.*campo, 0, 2, sempreVazio || l.vazioSeZero);
    });
}

// Makes a text column. The flag reaches LFill only when the column asks for it and the document is
// one without values. Columns built with false, such as COD_MOD, SER and NUM_DOC, are therefore
// treated alike in every situation, because they identify the document even when it is void.
CD500::Campo TextoD500(const char* nome, QString TRegistroD500::*campo, bool nuloSeSemValor) {
    return CD500::Livre(nome, [campo, nuloSeSemValor](const TFxTXTClass& e, const LinhaD500& l) {
        return e.LFill(l.r.*campo, 0, nuloSeSemValor && l.vazioSeZero);
    });
}

// The order of the list is the order of the columns in the line, so a field can't be moved or
// inserted without changing the file format. The layout holds no record data. Whatever varies
// between documents comes in through LinhaD500, which is why one shared instance serves all of
// them.
const LayoutRegistro<LinhaD500>& LayoutD500() {
    using R = TRegistroD500;
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid for callers.
    static const LayoutRegistro<LinhaD500> l{
        QStringLiteral("D500"),
        {CD500::Inteiro("IND_OPER", [](const LinhaD500& x) { return x.r.IND_OPER; }),
         CD500::Inteiro("IND_EMIT", [](const LinhaD500& x) { return x.r.IND_EMIT; }),
         TextoD500("COD_PART", &R::COD_PART, true),
         TextoD500("COD_MOD", &R::COD_MOD, false),
         CD500::Texto("COD_SIT", [](const LinhaD500& x) { return CodSitParaTexto(x.r.COD_SIT); }),
         TextoD500("SER", &R::SER, false),
         TextoD500("SUB", &R::SUB, true),
         TextoD500("NUM_DOC", &R::NUM_DOC, false),
         CD500::Data("DT_DOC", [](const LinhaD500& x) { return x.r.DT_DOC; }),
         CD500::Data("DT_A_P", [](const LinhaD500& x) { return x.r.DT_A_P; }),
         ValorD500("VL_DOC", &R::VL_DOC),
         ValorD500("VL_DESC", &R::VL_DESC),
         ValorD500("VL_SERV", &R::VL_SERV),
         ValorD500("VL_SERV_NT", &R::VL_SERV_NT),
         ValorD500("VL_TERC", &R::VL_TERC),
         ValorD500("VL_DA", &R::VL_DA),
         ValorD500("VL_BC_ICMS", &R::VL_BC_ICMS),
         ValorD500("VL_ICMS", &R::VL_ICMS),
         TextoD500("COD_INF", &R::COD_INF, true),
         ValorD500("VL_PIS", &R::VL_PIS, true),
         ValorD500("VL_COFINS", &R::VL_COFINS, true),
         TextoD500("COD_CTA", &R::COD_CTA, true),
         CD500::Inteiro(
             "TP_ASSINANTE", [](const LinhaD500& x) { return x.r.TP_ASSINANTE; }, 0, true)}};
    return l;
}

// The code of recTerceiroOutras is 9 and not its position in the enum. The other members are
// written as their ordinal, so reordering TFxIndReceita or inserting a member in the middle would
// change the codes in the file.
int IndicadorReceita(TFxIndReceita valor) {
    return valor == recTerceiroOutras ? 9 : static_cast<int>(valor);
}

// QTD asks for three decimals, while the amounts use the default of Numero. ALIQ_ICMS goes through
// plain Numero here, whereas D590, D610 and the analytic layouts give it a width of 6, so the
// column definitions can't be copied blindly from one record to another.
const LayoutRegistro<TRegistroD510>& LayoutD510() {
    using C = Campos<TRegistroD510>;
    using R = TRegistroD510;
    static const LayoutRegistro<R> l{
        QStringLiteral("D510"),
        {C::Texto("NUM_ITEM", &R::NUM_ITEM), C::Texto("COD_ITEM", &R::COD_ITEM),
         C::Texto("COD_CLASS", &R::COD_CLASS), C::Numero("QTD", &R::QTD, 3),
         C::Texto("UNID", &R::UNID), C::Numero("VL_ITEM", &R::VL_ITEM),
         C::Numero("VL_DESC", &R::VL_DESC), C::Texto("CST_ICMS", &R::CST_ICMS, 3),
         C::Texto("CFOP", &R::CFOP, 4), C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS),
         C::Numero("ALIQ_ICMS", &R::ALIQ_ICMS), C::Numero("VL_ICMS", &R::VL_ICMS),
         C::Numero("VL_BC_ICMS_UF", &R::VL_BC_ICMS_UF), C::Numero("VL_ICMS_UF", &R::VL_ICMS_UF),
         C::Inteiro("IND_REC", [](const R& r) { return IndicadorReceita(r.IND_REC); }),
         C::Texto("COD_PART", &R::COD_PART), C::Numero("VL_PIS", &R::VL_PIS),
         C::Numero("VL_COFINS", &R::VL_COFINS), C::Texto("COD_CTA", &R::COD_CTA)}};
    return l;
}

// Follows the same scheme as IndicadorReceita: spOutros is written as 9 and the remaining members
// as their ordinal, so the order of TFxServicoPrestado is part of the file format.
int ServicoPrestado(TFxServicoPrestado valor) {
    return valor == spOutros ? 9 : static_cast<int>(valor);
}

const LayoutRegistro<TRegistroD530>& LayoutD530() {
    using C = Campos<TRegistroD530>;
    using R = TRegistroD530;
    static const LayoutRegistro<R> l{
        QStringLiteral("D530"),
        {C::Inteiro("IND_SERV", [](const R& r) { return ServicoPrestado(r.IND_SERV); }),
         C::Data("DT_INI_SERV", &R::DT_INI_SERV), C::Data("DT_FIN_SERV", &R::DT_FIN_SERV),
         C::Texto("PER_FISCAL", &R::PER_FISCAL), C::Texto("COD_AREA", &R::COD_AREA),
         C::Texto("TERMINAL", &R::TERMINAL)}};
    return l;
}

// Kept apart from LayoutAnaliticoConsolidado although the two look alike: the seventh and eighth
// columns here are the _ST pair, where D690 and D696 carry the _UF pair.
const LayoutRegistro<TRegistroD590>& LayoutD590() {
    using C = Campos<TRegistroD590>;
    using R = TRegistroD590;
    static const LayoutRegistro<R> l{
        QStringLiteral("D590"),
        {C::Texto("CST_ICMS", &R::CST_ICMS, 3), C::Texto("CFOP", &R::CFOP, 4),
         C::NumeroLargura("ALIQ_ICMS", &R::ALIQ_ICMS, 6), C::Numero("VL_OPR", &R::VL_OPR),
         C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS), C::Numero("VL_ICMS", &R::VL_ICMS),
         C::Numero("VL_BC_ICMS_ST", &R::VL_BC_ICMS_ST), C::Numero("VL_ICMS_ST", &R::VL_ICMS_ST),
         C::Numero("VL_RED_BC", &R::VL_RED_BC), C::Texto("COD_OBS", &R::COD_OBS)}};
    return l;
}

// SUB is an integer of width 3 here but free text in D500, and there is no situation column. The
// amounts therefore use plain Numero, without the blank-on-zero rule that D500 applies to void
// documents.
const LayoutRegistro<TRegistroD600>& LayoutD600() {
    using C = Campos<TRegistroD600>;
    using R = TRegistroD600;
    static const LayoutRegistro<R> l{
        QStringLiteral("D600"),
        {C::Texto("COD_MOD", &R::COD_MOD), C::Texto("COD_MUN", &R::COD_MUN, 7),
         C::Texto("SER", &R::SER, 4), C::Inteiro("SUB", &R::SUB, 3),
         C::Inteiro("COD_CONS", &R::COD_CONS, 2), C::Inteiro("QTD_CONS", &R::QTD_CONS),
         C::Data("DT_DOC", &R::DT_DOC), C::Numero("VL_DOC", &R::VL_DOC),
         C::Numero("VL_DESC", &R::VL_DESC), C::Numero("VL_SERV", &R::VL_SERV),
         C::Numero("VL_SERV_NT", &R::VL_SERV_NT), C::Numero("VL_TERC", &R::VL_TERC),
         C::Numero("VL_DA", &R::VL_DA), C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS),
         C::Numero("VL_ICMS", &R::VL_ICMS), C::Numero("VL_PIS", &R::VL_PIS),
         C::Numero("VL_COFINS", &R::VL_COFINS)}};
    return l;
}

// D610 with the seventeen fields of the layout guide, so that the validator accepts it.
const LayoutRegistro<TRegistroD610>& LayoutD610() {
    using C = Campos<TRegistroD610>;
    using R = TRegistroD610;
    // COD_CLASS is an integer in this record and a text in D510, so the two item layouts can't
    // share their column definitions even where the names match.
    static const LayoutRegistro<R> l{
        QStringLiteral("D610"),
        {C::Inteiro("COD_CLASS", &R::COD_CLASS), C::Texto("COD_ITEM", &R::COD_ITEM),
         C::Numero("QTD", &R::QTD, 3), C::Texto("UNID", &R::UNID),
         C::Numero("VL_ITEM", &R::VL_ITEM), C::Numero("VL_DESC", &R::VL_DESC),
         C::Texto("CST_ICMS", &R::CST_ICMS, 3), C::Texto("CFOP", &R::CFOP, 4),
         C::NumeroLargura("ALIQ_ICMS", &R::ALIQ_ICMS, 6), C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS),
         C::Numero("VL_ICMS", &R::VL_ICMS), C::Numero("VL_BC_ICMS_UF", &R::VL_BC_ICMS_UF),
         C::Numero("VL_ICMS_UF", &R::VL_ICMS_UF), C::Numero("VL_RED_BC", &R::VL_RED_BC),
         C::Numero("VL_PIS", &R::VL_PIS), C::Numero("VL_COFINS", &R::VL_COFINS),
         C::Texto("COD_CTA", &R::COD_CTA)}};
    return l;
}

// D690 and D696: the analytic record of a consolidation.
template <class R>
LayoutRegistro<R> LayoutAnaliticoConsolidado(const char* codigo) {
    using C = Campos<R>;
    // Returns the layout by value, so a caller that wants to build it once must keep it, as
    // WriteRegistroD690 and WriteRegistroD696 do in a static of their own. The record type must
    // have all ten members named here, or the template won't compile for it.
    return {QString::fromLatin1(codigo),
            {C::Texto("CST_ICMS", &R::CST_ICMS, 3), C::Texto("CFOP", &R::CFOP, 4),
             C::NumeroLargura("ALIQ_ICMS", &R::ALIQ_ICMS, 6), C::Numero("VL_OPR", &R::VL_OPR),
             C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS), C::Numero("VL_ICMS", &R::VL_ICMS),
             C::Numero("VL_BC_ICMS_UF", &R::VL_BC_ICMS_UF), C::Numero("VL_ICMS_UF", &R::VL_ICMS_UF),
             C::Numero("VL_RED_BC", &R::VL_RED_BC), C::Texto("COD_OBS", &R::COD_OBS)}};
}

// Both order numbers use width 9. They delimit the range of documents that the record stands for,
// and the D696 and D697 records below it carry the totals.
const LayoutRegistro<TRegistroD695>& LayoutD695() {
    using C = Campos<TRegistroD695>;
    using R = TRegistroD695;
    static const LayoutRegistro<R> l{
        QStringLiteral("D695"),
        {C::Texto("COD_MOD", &R::COD_MOD), C::Texto("SER", &R::SER),
         C::Inteiro("NRO_ORD_INI", &R::NRO_ORD_INI, 9),
         C::Inteiro("NRO_ORD_FIN", &R::NRO_ORD_FIN, 9), C::Data("DT_DOC_INI", &R::DT_DOC_INI),
         C::Data("DT_DOC_FIN", &R::DT_DOC_FIN), C::Texto("NOM_MEST", &R::NOM_MEST),
         C::Texto("CHV_COD_DIG", &R::CHV_COD_DIG)}};
    return l;
}

// The amounts are split by UF, so one D696 may own several of these lines. They hang from the
// analytic record and not from D695 directly.
const LayoutRegistro<TRegistroD697>& LayoutD697() {
    using C = Campos<TRegistroD697>;
    using R = TRegistroD697;
    static const LayoutRegistro<R> l{
        QStringLiteral("D697"),
        {C::Texto("UF", &R::UF, 2), C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS),
         C::Numero("VL_ICMS", &R::VL_ICMS)}};
    return l;
}

// ---- D700 to D761 ----------------------------------------------------------------------

// From version 118 the purpose and the billing type have width 1 and the line ends with DED.
const LayoutRegistro<TRegistroD700>& LayoutD700(bool de118) {
    using C = Campos<TRegistroD700>;
    using R = TRegistroD700;
    // One builder makes both variants, so the thirty common columns are defined once and can't
    // drift apart. Only the width of FIN_DOCe and TIP_FAT and the trailing DED depend on v118.
    static const auto montar = [](bool v118) {
        const int largura = v118 ? 1 : 0;
        LayoutRegistro<R> l{
            QStringLiteral("D700"),
            {C::Texto("IND_OPER", [](const R& r) { return IndOperParaTexto(r.IND_OPER); }),
             C::Texto("IND_EMIT", [](const R& r) { return IndEmitParaTexto(r.IND_EMIT); }),
             C::Texto("COD_PART", &R::COD_PART),
             C::Texto("COD_MOD", &R::COD_MOD, 2),
             C::Texto("COD_SIT", [](const R& r) { return CodSitParaTexto(r.COD_SIT); }),
             C::Texto("SER", &R::SER),
             C::Texto("NUM_DOC", &R::NUM_DOC, 9),
             C::Data("DT_DOC", &R::DT_DOC),
             C::Data("DT_E_S", &R::DT_E_S),
             C::Numero("VL_DOC", &R::VL_DOC),
             C::Numero("VL_DESC", &R::VL_DESC),
             C::Numero("VL_SERV", &R::VL_SERV),
             C::Numero("VL_SERV_NT", &R::VL_SERV_NT),
             C::Numero("VL_TERC", &R::VL_TERC),
             C::Numero("VL_DA", &R::VL_DA),
             C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS),
             C::Numero("VL_ICMS", &R::VL_ICMS),
             C::Texto("COD_INF", &R::COD_INF),
             C::Numero("VL_PIS", &R::VL_PIS, 2, true),
             C::Numero("VL_COFINS", &R::VL_COFINS, 2, true),
             C::Texto("CHV_DOCe", &R::CHV_DOCe),
             C::Texto(
                 "FIN_DOCe", [](const R& r) { return FinEmissaoFaturaParaTexto(r.FIN_DOCe); },
                 largura),
             C::Texto(
                 "TIP_FAT", [](const R& r) { return TipoFaturamentoParaTexto(r.TIP_FAT); },
                 largura),
             C::Texto("COD_MOD_DOC_REF", &R::COD_MOD_DOC_REF),
             C::Texto("CHV_DOCe_REF", &R::CHV_DOCe_REF),
             C::Texto("HASH_DOC_REF", &R::HASH_DOC_REF),
             C::Texto("SER_DOC_REF", &R::SER_DOC_REF),
             C::Texto("NUM_DOC_REF", &R::NUM_DOC_REF),
             C::Texto("MES_DOC_REF", &R::MES_DOC_REF),
             C::Texto("COD_MUN_DEST", &R::COD_MUN_DEST)}};
        // DED is appended as column 31, after COD_MUN_DEST, which leaves the positions of the
        // first thirty columns equal in both variants. It is blank when zero.
        if (v118) {
            l.campos.push_back(C::Numero("DED", &R::DED, 2, true));
        }
        return l;
    };
    // Both variants are built on the first call, and de118 only picks between them. A single
    // static built from de118 would keep the version of the first caller, and a later block with
    // another version would get the wrong line.
    static const LayoutRegistro<R> antes = montar(false), desde118 = montar(true);
    return de118 ? desde118 : antes;
}

// D730 and D760: the analytic record of an invoice or a consolidation.
template <class R>
LayoutRegistro<R> LayoutAnaliticoFatura(const char* codigo) {
    using C = Campos<R>;
    // Eight columns: unlike LayoutAnaliticoConsolidado, it goes from VL_ICMS straight to
    // VL_RED_BC, with no _UF pair between them. Callers keep the returned value in a static.
    return {QString::fromLatin1(codigo),
            {C::Texto("CST_ICMS", &R::CST_ICMS, 3), C::Texto("CFOP", &R::CFOP, 4),
             C::NumeroLargura("ALIQ_ICMS", &R::ALIQ_ICMS, 6), C::Numero("VL_OPR", &R::VL_OPR),
             C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS), C::Numero("VL_ICMS", &R::VL_ICMS),
             C::Numero("VL_RED_BC", &R::VL_RED_BC), C::Texto("COD_OBS", &R::COD_OBS)}};
}

// D731 and D761: the fund amount of the analytic record.
const LayoutRegistro<TRegistroD731>& LayoutFundoPobreza(bool consolidacao) {
    using C = Campos<TRegistroD731>;
    using R = TRegistroD731;
    // The two layouts differ only in the record code at the head of the line. Both read the record
    // as a TRegistroD731, so the D761 list has to hold records usable as that type, and a field
    // added to one record must be considered for the other.
    static const LayoutRegistro<R> d731{QStringLiteral("D731"),
                                        {C::Numero("VL_FCP_OP", &R::VL_FCP_OP)}};
    static const LayoutRegistro<R> d761{QStringLiteral("D761"),
                                        {C::Numero("VL_FCP_OP", &R::VL_FCP_OP)}};
    return consolidacao ? d761 : d731;
}

// From version 118 PIS and COFINS are empty when zero and DED ends the line.
const LayoutRegistro<TRegistroD750>& LayoutD750(bool de118) {
    using C = Campos<TRegistroD750>;
    using R = TRegistroD750;
    // Here v118 also serves as the blank-on-zero flag of VL_PIS and VL_COFINS: a zero is written
    // as an amount before 118 and left empty from it. D700 differs, since it blanks those two
    // columns in both variants.
    static const auto montar = [](bool v118) {
        LayoutRegistro<R> l{
            QStringLiteral("D750"),
            {C::Texto("COD_MOD", &R::COD_MOD, 2), C::Texto("SER", &R::SER),
             C::Data("DT_DOC", &R::DT_DOC), C::Numero("QTD_CONS", &R::QTD_CONS),
             C::Texto("IND_PREPAGO", [](const R& r) { return FormaPagtoParaTexto(r.IND_PREPAGO); }),
             C::Numero("VL_DOC", &R::VL_DOC), C::Numero("VL_SERV", &R::VL_SERV),
             C::Numero("VL_SERV_NT", &R::VL_SERV_NT), C::Numero("VL_TERC", &R::VL_TERC),
             C::Numero("VL_DESC", &R::VL_DESC), C::Numero("VL_DA", &R::VL_DA),
             C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS), C::Numero("VL_ICMS", &R::VL_ICMS),
             C::Numero("VL_PIS", &R::VL_PIS, 2, v118),
             C::Numero("VL_COFINS", &R::VL_COFINS, 2, v118)}};
        // Appended as column 16, behind VL_COFINS, so the fifteen earlier positions are the same
        // in both variants.
        if (v118) {
            l.campos.push_back(C::Numero("DED", &R::DED, 2, true));
        }
        return l;
    };
    // Two statics and a choice on return, as in LayoutD700, so that blocks of different versions
    // can be written in one process.
    static const LayoutRegistro<R> antes = montar(false), desde118 = montar(true);
    return de118 ? desde118 : antes;
}

}  // namespace

// ---- New: D500 to D761 -------------------------------------------------------------------

TRegistroD500* TBloco_D::RegistroD500New() {
    // Top-level records such as this one are appended straight to the list in D001 and need no
    // earlier call. The child methods below attach to the last parent created, so records must be
    // created in the order parent, its children, next parent.
    return registroD001_->RegistroD500.New();
}
TRegistroD510* TBloco_D::RegistroD510New() {
    // UltimoPai gives the newest D500. With no D500 in the list it raises an error that names both
    // codes, and nothing is appended.
    return UltimoPai(registroD001_->RegistroD500, "D510", "D500").RegistroD510.New();
}
TRegistroD530* TBloco_D::RegistroD530New() {
    return UltimoPai(registroD001_->RegistroD500, "D530", "D500").RegistroD530.New();
}
TRegistroD590* TBloco_D::RegistroD590New() {
    return UltimoPai(registroD001_->RegistroD500, "D590", "D500").RegistroD590.New();
}
TRegistroD600* TBloco_D::RegistroD600New() {
    return registroD001_->RegistroD600.New();
}
TRegistroD610* TBloco_D::RegistroD610New() {
    // Goes to the newest D600. Once another D600 has been created, items can no longer be added to
    // the previous one through this method.
    return UltimoPai(registroD001_->RegistroD600, "D610", "D600").RegistroD610.New();
}
TRegistroD690* TBloco_D::RegistroD690New() {
    return UltimoPai(registroD001_->RegistroD600, "D690", "D600").RegistroD690.New();
}
TRegistroD695* TBloco_D::RegistroD695New() {
    return registroD001_->RegistroD695.New();
}
TRegistroD696* TBloco_D::RegistroD696New() {
    return UltimoPai(registroD001_->RegistroD695, "D696", "D695").RegistroD696.New();
}
TRegistroD697* TBloco_D::RegistroD697New() {
    // Walks down two levels, each through its last record. If the newest D695 has no D696 yet, the
    // error names D696 as the missing parent, even when an older D695 does have one.
    TRegistroD695& d695 = UltimoPai(registroD001_->RegistroD695, "D697", "D695");
    return UltimoPai(d695.RegistroD696, "D697", "D696").RegistroD697.New();
}
TRegistroD700* TBloco_D::RegistroD700New() {
    return registroD001_->RegistroD700.New();
}
TRegistroD730* TBloco_D::RegistroD730New() {
    return UltimoPai(registroD001_->RegistroD700, "D730", "D700").RegistroD730.New();
}
TRegistroD731* TBloco_D::RegistroD731New() {
    // The search starts at the newest D700. Creating a D700 and then a D731 fails until that D700
    // has a D730 of its own.
    TRegistroD700& d700 = UltimoPai(registroD001_->RegistroD700, "D731", "D700");
    return UltimoPai(d700.RegistroD730, "D731", "D730").RegistroD731.New();
}
TRegistroD735* TBloco_D::RegistroD735New() {
    return UltimoPai(registroD001_->RegistroD700, "D735", "D700").RegistroD735.New();
}
TRegistroD737* TBloco_D::RegistroD737New() {
    // D737 hangs from D735, not from the invoice itself, so an observation has to exist before its
    // adjustments can be added.
    TRegistroD700& d700 = UltimoPai(registroD001_->RegistroD700, "D737", "D700");
    return UltimoPai(d700.RegistroD735, "D737", "D735").RegistroD737.New();
}
TRegistroD750* TBloco_D::RegistroD750New() {
    return registroD001_->RegistroD750.New();
}
TRegistroD760* TBloco_D::RegistroD760New() {
    return UltimoPai(registroD001_->RegistroD750, "D760", "D750").RegistroD760.New();
}
TRegistroD761* TBloco_D::RegistroD761New() {
    // The same two-step search as for D731, through the newest D750 and its newest D760.
    TRegistroD750& d750 = UltimoPai(registroD001_->RegistroD750, "D761", "D750");
    return UltimoPai(d750.RegistroD760, "D761", "D760").RegistroD761.New();
}

// ---- Writers: D500 to D761 ---------------------------------------------------------------

bool TBloco_D::VersaoAPartirDe(TFxVersaoLeiauteSPEDFiscal versao) const {
    // Compares enum values, so it relies on the versions being declared in ascending order in
    // TFxVersaoLeiauteSPEDFiscal.
    return VersaoLeiaute() >= versao;
}

// Loops by hand where most writers here call EscreveLista, because the line is built from a
// LinhaD500, which pairs the record with its flag, and not from the record alone. The children
// D510, D530 and D590 follow their own D500 before the next one starts. The list stays in the
// tree, so a second write repeats it.
void TBloco_D::WriteRegistroD500() {
    const TRegistroD500List& lista = registroD001_->RegistroD500;
    for (const auto& item : lista) {
        const TRegistroD500& r = *item;
        Linha(MontaLinha(*this, LayoutD500(), LinhaD500{r, DocumentoSemValor(r.COD_SIT)}));
        WriteRegistroD510(r);
        WriteRegistroD530(r);
        WriteRegistroD590(r);
    }
    // Adds to the counter instead of setting it, so the count covers all writes of the block.
    RegistroD500Count += lista.Count();
}

void TBloco_D::WriteRegistroD510(const TRegistroD500& pai) {
    // The only service record here that hands event handlers to EscreveLista. semFilhos stands in
    // for the child writer, since nothing hangs from D510.
    EscreveLista(pai.RegistroD510, LayoutD510(), RegistroD510Count, semFilhos,
                 OnBeforeWriteRegistroD510, OnWriteRegistroD510, OnAfterWriteRegistroD510);
}

void TBloco_D::WriteRegistroD530(const TRegistroD500& pai) {
    EscreveLista(pai.RegistroD530, LayoutD530(), RegistroD530Count, semFilhos);
}

void TBloco_D::WriteRegistroD590(const TRegistroD500& pai) {
    EscreveLista(pai.RegistroD590, LayoutD590(), RegistroD590Count, semFilhos);
}

void TBloco_D::WriteRegistroD600() {
    const TRegistroD600List& lista = registroD001_->RegistroD600;
    // The layout has no consolidation of communication documents in profile A: the file
    // cannot be made.
    if (!lista.Vazia() && Bloco_0() && Bloco_0()->Registro0000().IND_PERFIL == pfPerfilA) {
        throw EFxSPEDFiscalException(QStringLiteral(
            "O RegistroD600, não deve ser gerado em movimentações de entrada nem saída, no "
            "PerfilA"));
    }
    // The callback runs per D600, which keeps its D610 items and then its D690 totals directly
    // below it.
    EscreveLista(lista, LayoutD600(), RegistroD600Count, [this](const TRegistroD600& r) {
        WriteRegistroD610(r);
        WriteRegistroD690(r);
    });
}

void TBloco_D::WriteRegistroD610(const TRegistroD600& pai) {
    EscreveLista(pai.RegistroD610, LayoutD610(), RegistroD610Count, semFilhos);
}

void TBloco_D::WriteRegistroD690(const TRegistroD600& pai) {
    // The static keeps the value returned by the template, so the layout isn't rebuilt for every
    // parent.
    static const auto layout = LayoutAnaliticoConsolidado<TRegistroD690>("D690");
    EscreveLista(pai.RegistroD690, layout, RegistroD690Count, semFilhos);
}

void TBloco_D::WriteRegistroD695() {
    EscreveLista(registroD001_->RegistroD695, LayoutD695(), RegistroD695Count,
                 [this](const TRegistroD695& r) { WriteRegistroD696(r); });
}

// Called once per D695. It nests one level deeper through its callback, so the lines come out as
// D695, D696 and the D697 of that D696, before the next D696.
void TBloco_D::WriteRegistroD696(const TRegistroD695& pai) {
    static const auto layout = LayoutAnaliticoConsolidado<TRegistroD696>("D696");
    EscreveLista(pai.RegistroD696, layout, RegistroD696Count,
                 [this](const TRegistroD696& r) { WriteRegistroD697(r); });
}

void TBloco_D::WriteRegistroD697(const TRegistroD696& pai) {
    EscreveLista(pai.RegistroD697, LayoutD697(), RegistroD697Count, semFilhos);
}

void TBloco_D::WriteRegistroD700() {
    // The electronic communication invoices exist from version 116; below it the records
    // stay in the tree.
    if (!VersaoAPartirDe(vlVersao116)) {
        return;
    }
    // Not const, unlike the list in WriteRegistroD500, because it is emptied at the end.
    TRegistroD700List& lista = registroD001_->RegistroD700;
    const bool de118 = VersaoAPartirDe(vlVersao118);
    for (const auto& item : lista) {
        const TRegistroD700& r = *item;
        // The checks run record by record, just before that record's line is made. When a later
        // invoice fails one, the lines of the earlier ones have already been put out.
        Check(r.COD_MOD.compare(QLatin1String("62"), Qt::CaseInsensitive) == 0,
              QStringLiteral("Registro D700: O código do modelo \"%s\" não está na lista de "
                             "valores válidos \"%s\"!"),
              r.COD_MOD, "[62]");
        // Uses the same conversion as the COD_SIT column, so the value tested is exactly the one
        // that would be written.
        const QString sit = CodSitParaTexto(r.COD_SIT);
        Check(sit == QLatin1String("00") || sit == QLatin1String("08"),
              QStringLiteral("Registro D700: O código da situação do documento fiscal \"%s\" não "
                             "está na lista de valores válidos \"%s\"!"),
              sit, "[00, 08]");
        Linha(MontaLinha(*this, LayoutD700(de118), r));
        WriteRegistroD730(r);
        WriteRegistroD735(r);
    }
    // Has to come before the list is emptied, or the count would grow by zero.
    RegistroD700Count += lista.Count();
    // Writing consumes the D700 tree: a second write puts out no D700 and adds nothing to the
    // counter. After this point RegistroD730New and the other D700 children find no parent and
    // raise the error until a new D700 is created.
    lista = TRegistroD700List();
}

void TBloco_D::WriteRegistroD730(const TRegistroD700& pai) {
    static const auto layout = LayoutAnaliticoFatura<TRegistroD730>("D730");
    EscreveLista(pai.RegistroD730, layout, RegistroD730Count,
                 [this](const TRegistroD730& r) { WriteRegistroD731(r); });
}

void TBloco_D::WriteRegistroD731(const TRegistroD730& pai) {
    // The argument false picks the layout headed D731. WriteRegistroD761 passes true for the same
    // columns under the other code.
    EscreveLista(pai.RegistroD731, LayoutFundoPobreza(false), RegistroD731Count, semFilhos);
}

void TBloco_D::WriteRegistroD735(const TRegistroD700& pai) {
    // This layout and that of D737 come from shared templates, so a change made there reaches
    // other records that use them.
    static const auto layout = LayoutObservacao<TRegistroD735>("D735");
    EscreveLista(pai.RegistroD735, layout, RegistroD735Count,
                 [this](const TRegistroD735& r) { WriteRegistroD737(r); });
}

void TBloco_D::WriteRegistroD737(const TRegistroD735& pai) {
    static const auto layout = LayoutAjusteDocumento<TRegistroD737>("D737");
    EscreveLista(pai.RegistroD737, layout, RegistroD737Count, semFilhos);
}

void TBloco_D::WriteRegistroD750() {
    // Same version limit as D700. The early return comes before the list is emptied, so below 116
    // the consolidations remain in the tree and aren't counted.
    if (!VersaoAPartirDe(vlVersao116)) {
        return;
    }
    TRegistroD750List& lista = registroD001_->RegistroD750;
    EscreveLista(lista, LayoutD750(VersaoAPartirDe(vlVersao118)), RegistroD750Count,
                 [this](const TRegistroD750& r) { WriteRegistroD760(r); });
    // Emptied only after EscreveLista has written and counted the records. As with D700, a second
    // write finds nothing, and a D760 can't be added until there is a new D750.
    lista = TRegistroD750List();
}

void TBloco_D::WriteRegistroD760(const TRegistroD750& pai) {
    static const auto layout = LayoutAnaliticoFatura<TRegistroD760>("D760");
    EscreveLista(pai.RegistroD760, layout, RegistroD760Count,
                 [this](const TRegistroD760& r) { WriteRegistroD761(r); });
}

void TBloco_D::WriteRegistroD761(const TRegistroD760& pai) {
    EscreveLista(pai.RegistroD761, LayoutFundoPobreza(true), RegistroD761Count, semFilhos);
}

}  // namespace tools::sped::efd
