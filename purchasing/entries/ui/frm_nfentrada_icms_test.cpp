// The ICMS-base window offscreen on a draft header: the flags shown, written back only when
// confirmed.
#include "purchasing/entries/ui/frm_nfentrada_icms.h"

#include "platform/db/cached_updates.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace purchasing {
namespace {

// One draft row with mixed flags, expenses and IPI on, freight and insurance off, so a box tied to
// the wrong column of the other kind shows up.
platform::db::CachedTable Cabecalho() {
    platform::db::CachedTable t("TBNFENTRADA", {"NFE_IDNFENTRADA"});
    t.DefineFields({"NFE_IDNFENTRADA", "NFE_BSICMSDESPESAS", "NFE_BSICMSFRETE", "NFE_BSICMSIPI",
                    "NFE_BSICMSSEGURO"});
    const int r = t.AppendRow();
    t.SetValue(r, "NFE_BSICMSDESPESAS", "S");
    t.SetValue(r, "NFE_BSICMSFRETE", "N");
    t.SetValue(r, "NFE_BSICMSIPI", "S");
    t.SetValue(r, "NFE_BSICMSSEGURO", "N");
    return t;
}

// Joins the flags in the order expenses, freight, IPI, insurance, so the starting header reads
// "SNSN" and one comparison covers all four.
QString Marcas(const platform::db::CachedTable& t) {
    QString s;
    for (const char* c :
         {"NFE_BSICMSDESPESAS", "NFE_BSICMSFRETE", "NFE_BSICMSIPI", "NFE_BSICMSSEGURO"})
        s += t.Value(0, c).toString();
    return s;
}

TEST(FrmNFEntradaICMSTest, ShowsTheFlagsAndWritesThemOnlyWhenConfirmed) {
    auto cab = Cabecalho();
    {
        TfrmNFEntradaICMS janela(nullptr, cab);
        EXPECT_EQ(janela.grpComposicao->title(),
                  QString::fromUtf8("Composição da Base de Cálculo do ICMS"));
        EXPECT_TRUE(janela.chkDespesas->isChecked());
        EXPECT_FALSE(janela.chkFrete->isChecked());
        EXPECT_TRUE(janela.chkIPI->isChecked());
        EXPECT_FALSE(janela.chkSeguro->isChecked());
        janela.chkFrete->setChecked(true);
        janela.chkIPI->setChecked(false);
        // Both changed boxes are dropped on cancel, so the header must still read "SNSN".
        janela.btCancela->click();
    }
    EXPECT_EQ(Marcas(cab), "SNSN");
    TfrmNFEntradaICMS janela(nullptr, cab);
    janela.chkFrete->setChecked(true);
    janela.chkIPI->setChecked(false);
    janela.btConfirma->click();
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    // Freight goes from N to S and IPI from S to N, while expenses and insurance keep their
    // values: "SNSN" becomes "SSNN".
    EXPECT_EQ(Marcas(cab), "SSNN");
}

}  // namespace
}  // namespace purchasing
