// Block C: the bills of electricity, piped gas and water (C500 to C597) and their
// consolidations (C600 to C791).

#include "tools/sped/efd/core/bloco_c.h"
#include "tools/sped/efd/core/efd_conversoes.h"
#include "tools/sped/efd/core/eventos_bloco.h"
#include "tools/sped/efd/core/layouts_documentos.h"
#include "tools/sped/txt/core/layout_registro.h"

namespace tools::sped::efd {

using tools::sped::Campos;
using tools::sped::LayoutRegistro;
using tools::sped::MontaLinha;
using tools::sped::TFxTXTClass;

namespace {

// How far the C500 line goes: 27 fields before version 113, 33 in 113 and 114, 40 from 115.
enum class FormaC500 { ate112, de113, de115 };

// Returns one of three layouts built in advance; WriteRegistroC500 picks the form once per call
// from the layout version.
const LayoutRegistro<TRegistroC500>& LayoutC500(FormaC500 forma) {
    using C = Campos<TRegistroC500>;
    using R = TRegistroC500;
    // Each form is the shorter one plus more columns at the end, so the common columns are
    // described once. Counting the record code, that is 1 + 9 + 13 + 4 = 27 fields, then 6 more
    // for 33 and 7 more for 40.
    static const auto montar = [](FormaC500 f) {
        LayoutRegistro<R> l{
            QStringLiteral("C500"),
            {C::Inteiro("IND_OPER", &R::IND_OPER), C::Inteiro("IND_EMIT", &R::IND_EMIT),
             C::Texto("COD_PART", &R::COD_PART), C::Texto("COD_MOD", &R::COD_MOD, 2),
             C::Texto("COD_SIT", [](const R& r) { return CodSitParaTexto(r.COD_SIT); }),
             C::Texto("SER", &R::SER), C::Texto("SUB", &R::SUB), C::Texto("COD_CONS", &R::COD_CONS),
             C::Texto("NUM_DOC", &R::NUM_DOC, 9)}};
        // Adds 13 columns, from DT_DOC onward. They must come between NUM_DOC and VL_PIS, as
        // fields are known by position alone.
        AcrescentaCampos(l.campos, ColunasValoresConta<R>());
        // The final true leaves a zero empty: an unset VL_PIS gives an empty field, while 1 gives
        // 1,00. TP_LIGACAO works the same way, so no connection type means an empty field and not
        // 0.
        AcrescentaCampos(
            l.campos, {C::Numero("VL_PIS", &R::VL_PIS, 2, true),
                       C::Numero("VL_COFINS", &R::VL_COFINS, 2, true),
                       C::Inteiro(
                           "TP_LIGACAO",
                           [](const R& r) { return TpLigacaoParaNumero(r.TP_LIGACAO); }, 0, true),
                       C::Texto("COD_GRUPO_TENSAO", [](const R& r) {
                           return GrupoTensaoParaTexto(r.COD_GRUPO_TENSAO);
                       })});
        // Tests for "not the oldest form" so that the 115 layout gets these six columns as well as
        // its own.
        if (f != FormaC500::ate112) {
            l.campos.push_back(C::Texto("CHV_DOCe", &R::CHV_DOCe));
            // The purpose of the electronic bill exists for model "66" only.
            l.campos.push_back(C::Texto("FIN_DOCe", [](const R& r) {
                // For other models the field stays in place but empty, even when FIN_DOCe was
                // filled in.
                return r.COD_MOD == QLatin1String("66") ? FinalidadeEmissaoParaTexto(r.FIN_DOCe)
                                                        : QString();
            }));
            l.campos.push_back(C::Texto("CHV_DOCe_REF", &R::CHV_DOCe_REF));
            // The recipient's indicator exists for exits only.
            l.campos.push_back(C::Inteiro(
                "IND_DEST",
                [](const R& r) {
                    // An entry yields 0, which the true below turns into an empty field. On an
                    // exit, iedaNaoContribuinte gives 9.
                    return r.IND_OPER == tpSaidaPrestacao
                               ? IndicadorDestinatarioParaNumero(r.IND_DEST)
                               : 0;
                },
                0, true));
            l.campos.push_back(C::Texto("COD_MUN_DEST", &R::COD_MUN_DEST));
            l.campos.push_back(C::Texto("COD_CTA", &R::COD_CTA));
        }
        if (f == FormaC500::de115) {
            l.campos.push_back(C::Texto("COD_MOD_DOC_REF", &R::COD_MOD_DOC_REF));
            l.campos.push_back(C::Texto("HASH_DOC_REF", &R::HASH_DOC_REF));
            l.campos.push_back(C::Texto("SER_DOC_REF", &R::SER_DOC_REF));
            l.campos.push_back(C::Texto("NUM_DOC_REF", &R::NUM_DOC_REF));
            l.campos.push_back(C::Texto("MES_DOC_REF", &R::MES_DOC_REF));
            // Valor tells an unset amount from a zero one: without a value the field is empty,
            // with zero it is 0,00.
            l.campos.push_back(C::Valor("ENER_INJET", &R::ENER_INJET));
            l.campos.push_back(C::Valor("OUTRAS_DED", &R::OUTRAS_DED));
        }
        return l;
    };
    // The array order must match the order of FormaC500, because the enum value is used as the
    // index below. A form added in the middle of the enum needs its entry at the same place here.
    static const LayoutRegistro<R> formas[] = {montar(FormaC500::ate112), montar(FormaC500::de113),
                                               montar(FormaC500::de115)};
    return formas[static_cast<int>(forma)];
}

const LayoutRegistro<TRegistroC510>& LayoutC510() {
    static const LayoutRegistro<TRegistroC510> l = LayoutItemConta<TRegistroC510>("C510", 3, 4);
    return l;
}

// C590 and C790 end with VL_BC_ICMS_ST, VL_ICMS_ST, VL_RED_BC; C690 with VL_RED_BC,
// VL_BC_ICMS_ST, VL_ICMS_ST.
template <class R>
LayoutRegistro<R> LayoutAnaliticoConta(const char* codigo, bool reducaoAntes) {
    using C = Campos<R>;
    // A template because the three records have different types with the same member names; the
    // caller gives the code and the place of VL_RED_BC.
    LayoutRegistro<R> l{
        QString::fromLatin1(codigo),
        {C::Texto("CST_ICMS", &R::CST_ICMS, 3), C::Texto("CFOP", &R::CFOP, 4),
         C::NumeroLargura("ALIQ_ICMS", &R::ALIQ_ICMS, 6), C::Numero("VL_OPR", &R::VL_OPR),
         C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS), C::Numero("VL_ICMS", &R::VL_ICMS)}};
    // This test and its opposite below are exclusive, so VL_RED_BC is added exactly once. With
    // amounts of reduction 10, base 20 and tax 3, the C690 line ends in 10,00, 20,00, 3,00 before
    // COD_OBS.
    if (reducaoAntes) {
        l.campos.push_back(C::Numero("VL_RED_BC", &R::VL_RED_BC));
    }
    l.campos.push_back(C::Numero("VL_BC_ICMS_ST", &R::VL_BC_ICMS_ST));
    l.campos.push_back(C::Numero("VL_ICMS_ST", &R::VL_ICMS_ST));
    if (!reducaoAntes) {
        l.campos.push_back(C::Numero("VL_RED_BC", &R::VL_RED_BC));
    }
    l.campos.push_back(C::Texto("COD_OBS", &R::COD_OBS));
    return l;
}

const LayoutRegistro<TRegistroC591>& LayoutC591() {
    using C = Campos<TRegistroC591>;
    using R = TRegistroC591;
    static const LayoutRegistro<R> l{
        QStringLiteral("C591"),
        {C::Numero("VL_FCP_OP", &R::VL_FCP_OP), C::Numero("VL_FCP_ST", &R::VL_FCP_ST)}};
    return l;
}

// Short codes are padded with zeros: COD_MOD "6" becomes "06", SER "1" becomes "0001" and SUB "2"
// becomes "002". Unlike in C500, VL_PIS and VL_COFINS are written 0,00 when zero.
const LayoutRegistro<TRegistroC600>& LayoutC600() {
    using C = Campos<TRegistroC600>;
    using R = TRegistroC600;
    static const LayoutRegistro<R> l{QStringLiteral("C600"),
                                     {C::Texto("COD_MOD", &R::COD_MOD, 2),
                                      C::Texto("COD_MUN", &R::COD_MUN, 7),
                                      C::Texto("SER", &R::SER, 4),
                                      C::Texto("SUB", &R::SUB, 3),
                                      C::Texto("COD_CONS", &R::COD_CONS, 2),
                                      C::Inteiro("QTD_CONS", &R::QTD_CONS),
                                      C::Inteiro("QTD_CANC", &R::QTD_CANC),
                                      C::Data("DT_DOC", &R::DT_DOC),
                                      C::Numero("VL_DOC", &R::VL_DOC),
                                      C::Numero("VL_DESC", &R::VL_DESC),
                                      C::Inteiro("CONS", &R::CONS),
                                      C::Numero("VL_FORN", &R::VL_FORN),
                                      C::Numero("VL_SERV_NT", &R::VL_SERV_NT),
                                      C::Numero("VL_TERC", &R::VL_TERC),
                                      C::Numero("VL_DA", &R::VL_DA),
                                      C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS),
                                      C::Numero("VL_ICMS", &R::VL_ICMS),
                                      C::Numero("VL_BC_ICMS_ST", &R::VL_BC_ICMS_ST),
                                      C::Numero("VL_ICMS_ST", &R::VL_ICMS_ST),
                                      C::Numero("VL_PIS", &R::VL_PIS),
                                      C::Numero("VL_COFINS", &R::VL_COFINS)}};
    return l;
}

const LayoutRegistro<TRegistroC601>& LayoutC601() {
    using C = Campos<TRegistroC601>;
    static const LayoutRegistro<TRegistroC601> l{
        QStringLiteral("C601"), {C::Texto("NUM_DOC_CANC", &TRegistroC601::NUM_DOC_CANC)}};
    return l;
}

// The 3 passed for QTD and for ALIQ_ICMS does not show as three decimals: 5000 is written 5000,00
// and 18 is written 18,00.
const LayoutRegistro<TRegistroC610>& LayoutC610() {
    using C = Campos<TRegistroC610>;
    using R = TRegistroC610;
    static const LayoutRegistro<R> l{
        QStringLiteral("C610"),
        {C::Texto("COD_CLASS", &R::COD_CLASS, 4), C::Texto("COD_ITEM", &R::COD_ITEM),
         C::NumeroLargura("QTD", &R::QTD, 3), C::Texto("UNID", &R::UNID),
         C::Numero("VL_ITEM", &R::VL_ITEM), C::Numero("VL_DESC", &R::VL_DESC),
         C::Texto("CST_ICMS", &R::CST_ICMS, 3), C::Texto("CFOP", &R::CFOP, 4),
         C::Numero("ALIQ_ICMS", &R::ALIQ_ICMS, 3), C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS),
         C::Numero("VL_ICMS", &R::VL_ICMS), C::Numero("VL_BC_ICMS_ST", &R::VL_BC_ICMS_ST),
         C::Numero("VL_ICMS_ST", &R::VL_ICMS_ST), C::Numero("VL_PIS", &R::VL_PIS),
         C::Numero("VL_COFINS", &R::VL_COFINS), C::Texto("COD_CTA", &R::COD_CTA)}};
    return l;
}

// The order numbers are padded to nine digits, so 1 and 1234 become 000000001 and 000001234. SER
// is padded with zeros even when it is a letter: "U" gives "000U".
const LayoutRegistro<TRegistroC700>& LayoutC700() {
    using C = Campos<TRegistroC700>;
    using R = TRegistroC700;
    static const LayoutRegistro<R> l{
        QStringLiteral("C700"),
        {C::Texto("COD_MOD", &R::COD_MOD, 2), C::Texto("SER", &R::SER, 4),
         C::Inteiro("NRO_ORD_INI", &R::NRO_ORD_INI, 9),
         C::Inteiro("NRO_ORD_FIN", &R::NRO_ORD_FIN, 9), C::Data("DT_DOC_INI", &R::DT_DOC_INI),
         C::Data("DT_DOC_FIN", &R::DT_DOC_FIN), C::Texto("NOM_MEST", &R::NOM_MEST),
         C::Texto("CHV_COD_DIG", &R::CHV_COD_DIG)}};
    return l;
}

const LayoutRegistro<TRegistroC791>& LayoutC791() {
    using C = Campos<TRegistroC791>;
    using R = TRegistroC791;
    static const LayoutRegistro<R> l{
        QStringLiteral("C791"),
        {C::Texto("UF", &R::UF), C::Numero("VL_BC_ICMS_ST", &R::VL_BC_ICMS_ST),
         C::Numero("VL_ICMS_ST", &R::VL_ICMS_ST)}};
    return l;
}

}  // namespace

// ---- New ---------------------------------------------------------------------------------

TRegistroC500* TBloco_C::RegistroC500New() {
    // Adds the bill at the end of the list; the C510, C590 and C595 created next belong to it
    // until another C500 is added.
    return RegistroC001().RegistroC500.New();
}
TRegistroC510* TBloco_C::RegistroC510New() {
    // UltimoPai returns the last bill, or throws EFxSPEDFiscalException naming both codes when the
    // list is empty.
    return UltimoPai(RegistroC001().RegistroC500, "C510", "C500").RegistroC510.New();
}
TRegistroC590* TBloco_C::RegistroC590New() {
    return UltimoPai(RegistroC001().RegistroC500, "C590", "C500").RegistroC590.New();
}
TRegistroC591* TBloco_C::RegistroC591New() {
    // Each level is looked up on its own, so the error names the one that is missing: C500 without
    // a bill, C590 when the last bill has none yet.
    TRegistroC500& c500 = UltimoPai(RegistroC001().RegistroC500, "C591", "C500");
    return UltimoPai(c500.RegistroC590, "C591", "C590").RegistroC591.New();
}
TRegistroC595* TBloco_C::RegistroC595New() {
    return UltimoPai(RegistroC001().RegistroC500, "C595", "C500").RegistroC595.New();
}
TRegistroC597* TBloco_C::RegistroC597New() {
    // Two lookups again: the adjustment goes to the last C595 of the last bill.
    TRegistroC500& c500 = UltimoPai(RegistroC001().RegistroC500, "C597", "C500");
    return UltimoPai(c500.RegistroC595, "C597", "C595").RegistroC597.New();
}
TRegistroC600* TBloco_C::RegistroC600New() {
    return RegistroC001().RegistroC600.New();
}
TRegistroC601* TBloco_C::RegistroC601New() {
    return UltimoPai(RegistroC001().RegistroC600, "C601", "C600").RegistroC601.New();
}
TRegistroC610* TBloco_C::RegistroC610New() {
    return UltimoPai(RegistroC001().RegistroC600, "C610", "C600").RegistroC610.New();
}
TRegistroC690* TBloco_C::RegistroC690New() {
    return UltimoPai(RegistroC001().RegistroC600, "C690", "C600").RegistroC690.New();
}
TRegistroC700* TBloco_C::RegistroC700New() {
    return RegistroC001().RegistroC700.New();
}
TRegistroC790* TBloco_C::RegistroC790New() {
    return UltimoPai(RegistroC001().RegistroC700, "C790", "C700").RegistroC790.New();
}
TRegistroC791* TBloco_C::registroC791New() {
    // Attaches to the last C790 of the last C700, so each C791 must be created before the next
    // C790.
    TRegistroC700& c700 = UltimoPai(RegistroC001().RegistroC700, "C791", "C700");
    return UltimoPai(c700.RegistroC790, "C791", "C790").RegistroC791.New();
}

// ---- Writing -------------------------------------------------------------------------------

void TBloco_C::CheckPerfilConta(bool temRegistros, TFxIndPerfil perfil, const char* registro) {
    // The profile passed in is the one in which the record must not appear. An empty list or
    // another profile gives no message.
    if (!temRegistros || Perfil() != perfil) {
        return;
    }
    // The condition is already decided, so Check gets false just to report. The text is filled in
    // two stages: arg puts the record code in %1, then Check puts the profile name in %s. The
    // caller goes on and writes the lines anyway.
    Check(false,
          QStringLiteral("O Registro%1, não deve ser gerado em movimentações de entrada nem "
                         "saída, no %s , conforme ATO COTEPE 09/08")
              .arg(QLatin1String(registro)),
          perfil == pfPerfilA ? "PerfilA" : "PerfilB");
}

void TBloco_C::WriteRegistroC500() {
    TRegistroC500List& lista = RegistroC001().RegistroC500;
    // The newest version is tested first, since a 115 layout would also pass the test for 113.
    // Version 114 fails the first and passes the second, giving the 33-field form.
    const FormaC500 forma = VersaoAPartirDe(vlVersao115)   ? FormaC500::de115
                            : VersaoAPartirDe(vlVersao113) ? FormaC500::de113
                                                           : FormaC500::ate112;
    for (const auto& item : lista) {
        const TRegistroC500& r = *item;
        // The stored text is compared, not the padded one: a model "6" is reported although its
        // line shows "06".
        static const QStringList modelos{"06", "28", "29", "66"};
        Check(modelos.contains(r.COD_MOD),
              QStringLiteral("Registro C500 : O código do modelo \"%s\" não está na lista de "
                             "valores válidos \"%s\" !"),
              r.COD_MOD, "[06, 28, 29, 66]");
        // Checks model and class together, as the valid classes differ by model: class 09 is
        // reported for model 06, while class 20 is accepted for model 29. Like the check above, it
        // does not hold back the line.
        Check(ClasseConsumoValida(r.COD_MOD, r.COD_CONS),
              QStringLiteral("Registro C500 : Se o modelo for 06 (energia elétrica) ou 28 (gás "
                             "canalizado), os valores válidos são \"%s\". Se o modelo for 29 "
                             "(água canalizada), o valor deve constar da Tabela 4.4.2 do Ato "
                             "COTEPE/ICMS nº 09, de 18 de abril de 2008. !"),
              "[01, 02, 03, 04, 05, 06, 07, 08]");
        Linha(MontaLinha(*this, LayoutC500(forma), r));
        // Items, analytic lines and observations follow their bill in this order before the next
        // C500 begins.
        WriteRegistroC510(r);
        WriteRegistroC590(r);
        WriteRegistroC595(r);
    }
    // Counted before the list is replaced by an empty one, which keeps a second call from writing
    // the same bills again.
    RegistroC500Count += lista.Count();
    lista = TRegistroC500List();
}

void TBloco_C::WriteRegistroC510(const TRegistroC500& pai) {
    // Runs once per bill that has items, not once per item: two C510 under one bill give a single
    // message.
    CheckPerfilConta(!pai.RegistroC510.Vazia(), pfPerfilB, "C510");
    // The three handlers go to EscreveLista instead of being called here. The before and after
    // handlers run once per bill, even when it has no items.
    EscreveLista(pai.RegistroC510, LayoutC510(), RegistroC510Count, semFilhos,
                 OnBeforeWriteRegistroC510, OnWriteRegistroC510, OnAfterWriteRegistroC510);
}

void TBloco_C::WriteRegistroC590(const TRegistroC500& pai) {
    // False puts VL_RED_BC after the two ST amounts. The static keeps the layout from being
    // rebuilt for each bill.
    static const auto layout = LayoutAnaliticoConta<TRegistroC590>("C590", false);
    EscreveLista(pai.RegistroC590, layout, RegistroC590Count,
                 [this](const TRegistroC590& r) { WriteRegistroC591(r); });
}

void TBloco_C::WriteRegistroC591(const TRegistroC590& pai) {
    EscreveLista(pai.RegistroC591, LayoutC591(), RegistroC591Count, semFilhos);
}

void TBloco_C::WriteRegistroC595(const TRegistroC500& pai) {
    static const auto layout = LayoutObservacao<TRegistroC595>("C595");
    EscreveLista(pai.RegistroC595, layout, RegistroC595Count,
                 [this](const TRegistroC595& r) { WriteRegistroC597(r); });
}

void TBloco_C::WriteRegistroC597(const TRegistroC595& pai) {
    static const auto layout = LayoutAjusteDocumento<TRegistroC597>("C597");
    EscreveLista(pai.RegistroC597, layout, RegistroC597Count, semFilhos);
}

void TBloco_C::WriteRegistroC600() {
    TRegistroC600List& lista = RegistroC001().RegistroC600;
    // Checked on the whole list, so several C600 give one message. The checks for the children run
    // inside the loop and report once for each C600 that has them.
    CheckPerfilConta(!lista.Vazia(), pfPerfilA, "C600");
    EscreveLista(lista, LayoutC600(), RegistroC600Count, [this](const TRegistroC600& r) {
        WriteRegistroC601(r);
        WriteRegistroC610(r);
        WriteRegistroC690(r);
    });
    // Done after the callback has written the children, because they are stored inside the records
    // dropped here.
    lista = TRegistroC600List();
}

void TBloco_C::WriteRegistroC601(const TRegistroC600& pai) {
    // Tests this parent's own list, so a C600 without cancelled documents adds no message for
    // C601.
    CheckPerfilConta(!pai.RegistroC601.Vazia(), pfPerfilA, "C601");
    EscreveLista(pai.RegistroC601, LayoutC601(), RegistroC601Count, semFilhos);
}

void TBloco_C::WriteRegistroC610(const TRegistroC600& pai) {
    CheckPerfilConta(!pai.RegistroC610.Vazia(), pfPerfilA, "C610");
    EscreveLista(pai.RegistroC610, LayoutC610(), RegistroC610Count, semFilhos);
}

void TBloco_C::WriteRegistroC690(const TRegistroC600& pai) {
    // True places VL_RED_BC before the ST amounts; C590 and C790 pass false.
    static const auto layout = LayoutAnaliticoConta<TRegistroC690>("C690", true);
    CheckPerfilConta(!pai.RegistroC690.Vazia(), pfPerfilA, "C690");
    EscreveLista(pai.RegistroC690, layout, RegistroC690Count, semFilhos);
}

void TBloco_C::WriteRegistroC700() {
    TRegistroC700List& lista = RegistroC001().RegistroC700;
    // Each C700 is followed by its C790 records, each of those by its own C791. No profile check
    // is made on this branch.
    EscreveLista(lista, LayoutC700(), RegistroC700Count,
                 [this](const TRegistroC700& r) { WriteRegistroC790(r); });
    lista = TRegistroC700List();
}

void TBloco_C::WriteRegistroC790(const TRegistroC700& pai) {
    // Same column order as C590, under its own code.
    static const auto layout = LayoutAnaliticoConta<TRegistroC790>("C790", false);
    EscreveLista(pai.RegistroC790, layout, RegistroC790Count,
                 [this](const TRegistroC790& r) { WriteRegistroC791(r); });
}

void TBloco_C::WriteRegistroC791(const TRegistroC790& pai) {
    EscreveLista(pai.RegistroC791, LayoutC791(), RegistroC791Count, semFilhos);
}

}  // namespace tools::sped::efd
