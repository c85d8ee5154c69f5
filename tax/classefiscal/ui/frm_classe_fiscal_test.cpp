/*
 * Drives the fiscal class list window and its register tab against a test database, with no one at
 * the screen. Each test prepares the tables first, then opens the list, triggers its actions and
 * works the tab's controls directly. The results are read from the controls and, where a save is
 * tried, from TB_CLASSE_FISCAL. The tab belongs to the list window, so the tests take it from
 * CadastroExibido after an action and check the pointer before using it.
 */
#include "tax/classefiscal/ui/frm_classe_fiscal.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tax {
namespace {

class TelaClasseFiscalTest : public ::testing::Test {
protected:
    // The rows written here must exist before a test calls Abrir, because the catalogues and the
    // regime come from the database. Regime 'N' is the default for the tests; the simplified one
    // is set by the test that needs it.
    void SetUp() override {
        banco = std::make_unique<framework::teste::BancoSessao>();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        banco->Exec("insert into TBEMPRESA (EMP_IDEMPRESA, EMP_REGIMETRIBUTARIO) values (1, 'N')");
        banco->Exec(
            "insert into TB_IBPT (CODIGO, TABELA, EX, DESCRICAO) values "
            "('22.03.00.0.0', 0, '', 'Cerveja')");
        // An update, not an insert: both CFOPs are expected to be in the test database already.
        // 5102 serves as the exit case and 1102 as the entry case.
        banco->Exec(
            "update TBCFOP set CFOP_DESCRESUMIDA = 'VENDA' where CFOP_IDCFOP in (5102, "
            "1102)");
    }
    // The message display is set through a static call and outlives the fixture, so it is taken
    // out here to keep one test's display from reaching the next.
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }
    static void Escolher(QComboBox* c, const QString& codigo) {
        // findData gives -1 for a code that is not offered, which the assertion reports with the
        // code. A fatal assertion inside a helper leaves just the helper, so the calling test goes
        // on with the old selection.
        const int i = c->findData(codigo);
        ASSERT_GE(i, 0) << codigo.toStdString();
        c->setCurrentIndex(i);
    }
    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
};

// One class is followed from its defaults through the changes of CFOP and ICMS situation to the
// stored row, and is then reopened for editing. The steps depend on each other: each choice starts
// from what the previous one left in the controls.
TEST_F(TelaClasseFiscalTest, ANewClassIsAdjustedStoredAndItsKeyIsFixedOnEdit) {
    std::unique_ptr<TfrmClasseFiscalManutencaoAba> j(new TfrmClasseFiscalManutencaoAba);
    j->Abrir(framework::TPermissoesCadastroSimples::Todas(), false);
    EXPECT_EQ(j->Catalogos[catNCM].TotalRecordCount(), 1) << "only NCMs of the IBPT table";
    j->cad_Novo->trigger();
    auto* aba = dynamic_cast<TfrmClasseFiscalCadastroAba*>(j->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    // A new class starts at ICMS 00 with a full base, so the later zeros in the stored row can't
    // be mere defaults.
    EXPECT_EQ(aba->cbICMS->currentData().toString(), "00");
    EXPECT_EQ(aba->edBaseICMS->value(), 100.0);
    EXPECT_FALSE(aba->cbCSOSN->isEnabled()) << "regime N";
    EXPECT_TRUE(aba->cbIPI->isEnabled());

    Escolher(aba->cbNCM, "22.03.00.0.0");
    // 1102 is an entry CFOP, so the IPI list must offer 00 and drop 50. Choosing 00 here prepares
    // the next step: moving to the exit CFOP 5102 takes 00 off the list, and the selection has to
    // fall back to the empty code.
    Escolher(aba->cbCFOP, "1102");
    EXPECT_TRUE(aba->Entrada());
    EXPECT_GE(aba->cbIPI->findData("00"), 0);
    EXPECT_LT(aba->cbIPI->findData("50"), 0) << "exit codes hidden for an entry CFOP";
    Escolher(aba->cbIPI, "00");
    Escolher(aba->cbCFOP, "5102");
    EXPECT_EQ(aba->cbIPI->currentData().toString(), "") << "a hidden CST of IPI is cleared";
    EXPECT_GE(aba->cbIPI->findData("99"), 0);
    Escolher(aba->cbUF, "SP");

    // ICMS 10 comes first so that the substitution fields hold 100, 18 and 40. Without those
    // values the zero expected after the change to 90 would prove nothing.
    Escolher(aba->cbICMS, "10");
    aba->edBaseST->setValue(100);
    aba->edAliquotaST->setValue(18);
    aba->edMVA->setValue(40);
    Escolher(aba->cbICMS, "90");
    EXPECT_EQ(aba->edMVA->value(), 0.0) << "choosing 90 clears the substitution fields";
    Escolher(aba->cbICMS, "40");
    EXPECT_FALSE(aba->edAliquotaICMS->isEnabled());
    EXPECT_FALSE(aba->edBaseST->isEnabled());
    // A disabled spin box still accepts setValue, so 18 really is in the control when the save
    // begins. The stored rate must nevertheless be 0, which shows that the save does not just copy
    // what the controls hold.
    aba->edAliquotaICMS->setValue(18);  // left behind by hand
    aba->btConfirma->click();
    // A successful save closes the tab, so a null pointer means it was accepted. On failure the
    // number of dialogs shown is printed as a hint.
    EXPECT_EQ(j->CadastroExibido(), nullptr) << exibidor->Dialogos.size();
    // All columns are joined into one text to compare the row at once. The empty CST of IPI reads
    // back as two blanks, hence the gap between the bars; the casts drop the decimals of the rate
    // and base.
    EXPECT_EQ(banco
                  ->Scalar("select NCM || '|' || CFOP || '|' || UF || '|' || ICMS_CST || '|' || "
                           "IPI_CST || '|' || cast(ICMS_ALIQUOTA as integer) || '|' || "
                           "cast(ICMS_BASE_CALCULO as integer) from TB_CLASSE_FISCAL")
                  .toString(),
              "22.03.00.0.0|5102|SP|40|  |0|0");

    // Editing: NCM, CFOP and UF stay as stored.
    j->Lista.First();
    j->cad_Editar->trigger();
    aba = dynamic_cast<TfrmClasseFiscalCadastroAba*>(j->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    EXPECT_FALSE(aba->cbNCM->isEnabled());
    EXPECT_FALSE(aba->cbCFOP->isEnabled());
    EXPECT_FALSE(aba->cbUF->isEnabled());
    // Ler must still return the CFOP although its combo box is disabled, or saving an edit would
    // lose part of the key.
    EXPECT_EQ(aba->Ler().ClasseFiscal.CFOP, 5102);
}

TEST_F(TelaClasseFiscalTest, TheSimplifiedRegimeAsksForTheCSOSN) {
    // Must run before the window is opened, so that the tab is built for regime 'S'.
    banco->Exec("update TBEMPRESA set EMP_REGIMETRIBUTARIO = 'S'");
    std::unique_ptr<TfrmClasseFiscalManutencaoAba> j(new TfrmClasseFiscalManutencaoAba);
    j->Abrir(framework::TPermissoesCadastroSimples::Todas(), false);
    j->cad_Novo->trigger();
    auto* aba = dynamic_cast<TfrmClasseFiscalCadastroAba*>(j->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    EXPECT_TRUE(aba->Simples());
    EXPECT_TRUE(aba->cbCSOSN->isEnabled());
    EXPECT_FALSE(aba->cbIPI->isEnabled());
    Escolher(aba->cbNCM, "22.03.00.0.0");
    Escolher(aba->cbCFOP, "5102");
    Escolher(aba->cbUF, "SP");
    // No CSOSN was chosen, although NCM, CFOP and UF are filled. The save has to be refused with
    // the tab left open and the table still empty.
    aba->btConfirma->click();
    EXPECT_NE(j->CadastroExibido(), nullptr) << "refused";
    EXPECT_EQ(banco->Scalar("select count(*) from TB_CLASSE_FISCAL").toInt(), 0);
}

TEST_F(TelaClasseFiscalTest, QuickSearchByNCMCFOPOrUFAndCFOPsReloadedOnReactivation) {
    const struct {
        int id;
        const char* ncm;
        int cfop;
        const char* uf;
    } classes[] = {{1, "22.03.00.0.0", 5102, "SP"},
                   {2, "22.03.00.0.0", 6102, "RJ"},
                   {3, "84.71.30.1.2", 5102, "RJ"}};
    // The three classes overlap on purpose: 1 and 2 share the NCM, 1 and 3 the CFOP, 2 and 3 the
    // UF. A search on one field therefore gives a count that tells it from the others, such as 2
    // for "5102" and 1 for "84.71".
    for (const auto& c : classes)
        banco->Exec(
            "insert into TB_CLASSE_FISCAL (ID_CLASSE_FISCAL, NCM, CFOP, UF, ICMS_CST, "
            "PIS_CST, COFINS_CST) values (:ID, :NCM, :CFOP, :UF, '00', '01', '01')",
            {c.id, c.ncm, c.cfop, c.uf});
    std::unique_ptr<TfrmClasseFiscalManutencaoAba> j(new TfrmClasseFiscalManutencaoAba);
    j->Abrir(framework::TPermissoesCadastroSimples::Todas(), false);
    EXPECT_EQ(j->edBusca->placeholderText(), QStringLiteral("Buscar por NCM, CFOP ou UF"));
    ASSERT_EQ(j->Lista.RecordCount(), 3);
    const struct {
        const char* texto;
        int linhas;
    } buscas[] = {{"84.71", 1},  // NCM contains
                  {"5102", 2},   // CFOP exact
                  {"510", 0},    // never a part of a CFOP
                  {"RJ", 2},     // UF exact
                  {"R", 0},     {"", 3}};
    // The searches run one after another on the same window, so each must start from the full list
    // and not from the previous result. The last, empty text brings back all 3 rows.
    for (const auto& b : buscas) {
        j->edBusca->setText(QString::fromLatin1(b.texto));
        j->btBusca->click();
        EXPECT_EQ(j->Lista.RecordCount(), b.linhas) << b.texto;
    }

    j->cad_Novo->trigger();
    auto* aba = dynamic_cast<TfrmClasseFiscalCadastroAba*>(j->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    // Checks that 5999 is absent first; otherwise finding it after the reload would not show that
    // the reload worked.
    EXPECT_LT(aba->cbCFOP->findData("5999"), 0);
    banco->Exec(
        "insert into TBCFOP (CFOP_IDCFOP, CFOP_DESCRICAO, CFOP_DESCRESUMIDA, CFOP_TIPO) "
        "values (5999, 'Outra saida', 'OUTRA', 'S')");
    // The overload without arguments is called, so the reload has to use the connection the list
    // gave the tab. The tab was opened before the insert and stays open throughout.
    aba->AtualizarAoAtivarAba();
    EXPECT_GE(aba->cbCFOP->findData("5999"), 0) << "a CFOP created meanwhile is offered";
    EXPECT_TRUE(aba->lbMensagem->text().isEmpty());
}

}  // namespace
}  // namespace tax
