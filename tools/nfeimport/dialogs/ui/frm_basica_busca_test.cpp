// nfeimport's search base offscreen on a fresh embedded database: the alphabet bar filters the
// chosen field by its letter (bound), "Todos" lists all, Confirmar follows the rows and returns
// the key; without searchable fields the bar is hidden.
#include "tools/nfeimport/dialogs/ui/frm_basica_busca.h"

#include "framework/testing/servico_teste.h"
#include "platform/db/connection.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"
#include "purchasing/entries/testing/banco_compras_teste.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>

namespace tools::nfeimport {
namespace {

// The brands are inserted once for the suite, while each test opens a connection of its own.
class FrmBasicaBuscaTest : public framework::ServicoMensagensTest {
public:
    static void SetUpTestSuite() {
        banco_ = new purchasing::teste::BancoCompras(QStringLiteral("BuscaBaseTeste"));
        int i = 0;
        for (const char* m : {"ALFA", "AMORA", "BETA", "%PORCENTO"})
            banco_->Exec("insert into TBMARCA (MAR_IDMARCA, MAR_DESCRICAO) values (?, ?)",
                         {++i, QString::fromLatin1(m)});
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    void SetUp() override {
        framework::ServicoMensagensTest::SetUp();
        conexao_ = std::make_unique<platform::db::Connection>(banco_->Params());
        conexao_->Open();
    }
    void TearDown() override {
        // The dialogs are locals of the test bodies and are gone by now, so none is left holding a
        // reference to this connection.
        conexao_.reset();
        framework::ServicoMensagensTest::TearDown();
    }
    // Counts the rows of the grid's model and not those of the table, so a missing refresh would
    // show as well.
    static int Linhas(TfrmBasicaBusca& f) { return f.Grade()->Modelo()->rowCount(); }

    static purchasing::teste::BancoCompras* banco_;
    std::unique_ptr<platform::db::Connection> conexao_;
};
purchasing::teste::BancoCompras* FrmBasicaBuscaTest::banco_ = nullptr;

TEST_F(FrmBasicaBuscaTest, TheAlphabetBarFiltersTheChosenField) {
    TfrmBasicaBusca f(*conexao_, QStringLiteral("select MAR_IDMARCA, MAR_DESCRICAO from TBMARCA"),
                      QStringLiteral("MAR_IDMARCA"),
                      {{QStringLiteral("MAR_DESCRICAO"), QString::fromUtf8("Descrição")}});
    // Showing is what runs the first query; before it the grid has no columns or rows.
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Caixa de Busca"));
    ASSERT_EQ(f.Alfabeto()->count(), 27);
    EXPECT_EQ(f.Alfabeto()->tabText(0), QStringLiteral("Todos"));
    EXPECT_EQ(f.Alfabeto()->tabText(26), QStringLiteral("Z"));
    EXPECT_TRUE(f.Alfabeto()->isVisible());
    EXPECT_EQ(f.Campos()->currentText(), QString::fromUtf8("Descrição"));
    // Opens on "A".
    EXPECT_EQ(f.Alfabeto()->currentIndex(), 1);
    // ALFA and AMORA.
    EXPECT_EQ(Linhas(f), 2);
    EXPECT_TRUE(f.btConfirma->isEnabled());

    f.Alfabeto()->setCurrentIndex(2);  // B
    EXPECT_EQ(Linhas(f), 1);
    f.Alfabeto()->setCurrentIndex(26);  // Z
    EXPECT_EQ(Linhas(f), 0);
    // No brand starts with "Z", and an empty list must not be confirmable.
    EXPECT_FALSE(f.btConfirma->isEnabled());
    f.Alfabeto()->setCurrentIndex(0);  // Todos
    // All four, among them the one that no letter tab reaches.
    EXPECT_EQ(Linhas(f), 4);

    // Under "B" the only row is BETA, so confirming has to return its identifier, 3.
    f.Alfabeto()->setCurrentIndex(2);
    f.btConfirma->click();
    QApplication::processEvents();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.Retorno().toInt(), 3);
}

TEST_F(FrmBasicaBuscaTest, WithoutSearchableFieldsTheBarIsHidden) {
    // An empty field list hides the bar, while the extra condition still applies with its bound
    // value.
    TfrmBasicaBusca f(*conexao_, QStringLiteral("select MAR_IDMARCA, MAR_DESCRICAO from TBMARCA"),
                      QStringLiteral("MAR_IDMARCA"), {}, nullptr, QStringLiteral("MAR_IDMARCA > ?"),
                      {2});
    f.show();
    QApplication::processEvents();
    EXPECT_FALSE(f.Alfabeto()->isVisible());
    // Of the identifiers 1 to 4, only 3 and 4 are above 2. A letter filter left on by mistake
    // would have removed both.
    EXPECT_EQ(Linhas(f), 2);
}

}  // namespace
}  // namespace tools::nfeimport
