// The import's product search offscreen on a fresh embedded database: Enter searches by
// description word, internal code or barcode; a blank or unmatched term leaves the grid empty
// with its notice and "Selecionar" then refuses; cancelling clears the record; the close box
// does nothing.
#include "tools/nfeimport/dialogs/ui/frm_produto_busca.h"

#include "framework/testing/servico_teste.h"
#include "platform/db/connection.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"
#include "purchasing/entries/testing/banco_compras_teste.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace tools::nfeimport {
namespace {

using purchasing::teste::BancoCompras;

// The database is built once for the suite, and none of these tests changes a row in it. The
// connection and the dialog are new for each test, so no typed term, grid row or chosen product
// carries over.
class FrmProdutoBuscaTest : public framework::ServicoMensagensTest {
public:
    static void SetUpTestSuite() {
        banco_ = new BancoCompras(QStringLiteral("ProdutoBuscaTeste"));
        banco_->Produto(10, QStringLiteral("CAMISETA AZUL"));
        banco_->Produto(11, QStringLiteral("BERMUDA JEANS"));
        banco_->Produto(12, QStringLiteral("MEIA"));
        // A value above a thousand with one decimal makes the price column show its whole format:
        // 1234.5 must appear as "1.234,50".
        banco_->Exec("update TBPRODUTO set PROD_VLRUNITARIO = 1234.5 where PROD_IDPRODUTO = 10");
        // The barcode is a row of its own that points to product 12, so the barcode search has to
        // reach MEIA through TBEAN.
        banco_->Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7891000315507', 12)");
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    void SetUp() override {
        // The base fixture is ready before the dialog exists and is taken down after it is gone;
        // janelas_, which holds the messages shown, is inherited from it.
        framework::ServicoMensagensTest::SetUp();
        conexao_ = std::make_unique<platform::db::Connection>(banco_->Params());
        conexao_->Open();
        form_ = std::make_unique<TfrmProdutoBusca>(*conexao_);
        // The visibility and focus checks need a window that is really shown: a child of a hidden
        // window reports isVisible() as false whatever its own state.
        form_->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        // The dialog keeps a reference to the connection, so it must be destroyed first.
        form_.reset();
        conexao_.reset();
        framework::ServicoMensagensTest::TearDown();
    }
    // Types the text into the empty field and presses Enter.
    void Buscar(const QString& texto) {
        // Without the clear, the new term would be added to the one left by the previous search.
        // Typing by key events also exercises the Enter handling, which a call to Pesquisar would
        // bypass.
        form_->Busca()->clear();
        form_->Busca()->setFocus();
        QTest::keyClicks(form_->Busca(), texto);
        QTest::keyClick(form_->Busca(), Qt::Key_Return);
        QApplication::processEvents();
    }
    // Reads column 0 from top to bottom, so a comparison with a list checks the order of the rows
    // as well as which products were found.
    QList<int> Codigos() {
        QList<int> r;
        auto* m = form_->Grade()->Modelo();
        for (int i = 0; i < m->rowCount(); ++i)
            r << m->data(m->index(i, 0)).toInt();
        return r;
    }

    static BancoCompras* banco_;
    std::unique_ptr<platform::db::Connection> conexao_;
    std::unique_ptr<TfrmProdutoBusca> form_;
};
BancoCompras* FrmProdutoBuscaTest::banco_ = nullptr;

TEST_F(FrmProdutoBuscaTest, FindsByDescriptionCodeAndBarcode) {
    EXPECT_EQ(form_->windowTitle(), QString::fromUtf8("Procurar produto / serviço"));
    EXPECT_EQ(form_->Caixa()->title(),
              QString::fromUtf8("Descrição, código interno ou  código de barras da mercadoria "
                                "(pressione enter para buscar)"));
    EXPECT_EQ(form_->btConfirma->text(), QStringLiteral("Selecionar"));
    EXPECT_TRUE(form_->Busca()->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), form_->Busca());

    const struct {
        const char* termo;
        QList<int> codigos;
    } casos[] = {
        {"camiseta", {10}},  // typed in lower case, searched in upper case
        {"JEANS", {11}},
        {"11", {11}},
        {"7891000315507", {12}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.termo);
        Buscar(QString::fromLatin1(c.termo));
        EXPECT_EQ(form_->Busca()->text(), QString::fromLatin1(c.termo).toUpper());
        EXPECT_EQ(Codigos(), c.codigos);
        // The notice must be hidden whenever there are rows.
        EXPECT_FALSE(form_->Vazio()->isVisible());
    }
    // This pointer is used again after the next search, so the test relies on a search refilling
    // the same model instead of replacing it.
    auto* m = form_->Grade()->Modelo();
    ASSERT_EQ(m->columnCount(), 3);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("Código"));
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(),
              QString::fromUtf8("Descrição da mercadoria"));
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), QString::fromUtf8("Vlr.Unitário"));
    // The last case left only product 12 in the grid. Searching again brings back product 10, on
    // which both the price check and the selection below depend.
    Buscar(QStringLiteral("CAMISETA"));
    EXPECT_EQ(m->data(m->index(0, 2)).toString(), QStringLiteral("1.234,50"));

    // No row is clicked first: the selection takes the row that the search itself left current.
    // The dialog is then hidden but not destroyed, so Retorno can still be read.
    form_->btConfirma->click();
    QApplication::processEvents();
    EXPECT_FALSE(form_->isVisible());
    EXPECT_EQ(form_->Retorno().IdProduto, 10);
    EXPECT_EQ(form_->Retorno().Descricao, QStringLiteral("CAMISETA AZUL"));
}

TEST_F(FrmProdutoBuscaTest, AnEmptyGridRefusesTheSelection) {
    for (const char* termo : {"   ", "XYZ SEM PRODUTO"}) {
        SCOPED_TRACE(termo);
        // Filling the grid first gives the empty result its meaning: the blank or unmatched term
        // must remove the row already there.
        Buscar(QStringLiteral("CAMISETA"));
        ASSERT_EQ(Codigos(), QList<int>{10});
        Buscar(QString::fromLatin1(termo));
        EXPECT_TRUE(Codigos().isEmpty());
        EXPECT_TRUE(form_->Vazio()->isVisible());
        EXPECT_EQ(form_->Vazio()->text(), QStringLiteral("<Nenhum cadastro encontrado>"));
        // Counted before the click because the first pass has already added a message by the time
        // the second one runs.
        const int antes = janelas_->Dialogos.size();
        form_->btConfirma->click();
        QApplication::processEvents();
        ASSERT_EQ(janelas_->Dialogos.size(), antes + 1);
        EXPECT_EQ(janelas_->Dialogos.last().Mensagem,
                  QString::fromUtf8("Nenhuma mercadoria ou serviço foi selecionado."));
        EXPECT_TRUE(form_->isVisible());
    }
    // The close box does nothing.
    form_->close();
    QApplication::processEvents();
    EXPECT_TRUE(form_->isVisible());
}

TEST_F(FrmProdutoBuscaTest, CancellingClearsTheRecord) {
    form_.reset();
    TProduto produto;
    produto.IdProduto = 99;
    produto.Descricao = QStringLiteral("ANTERIOR");
    produto.NCM = QStringLiteral("61091000");
    // BuscarProduto blocks until its modal dialog closes, so the key press has to be queued
    // beforehand; the timer fires inside the dialog's own event loop. A failed ASSERT_NE leaves
    // only the lambda, before the null pointer is used.
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<TfrmProdutoBusca*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        QTest::keyClick(f, Qt::Key_Escape);
    });
    TfrmProdutoBusca::BuscarProduto(*conexao_, produto);
    EXPECT_EQ(produto.IdProduto, 0);
    EXPECT_TRUE(produto.Descricao.isEmpty());
    EXPECT_TRUE(produto.NCM.isEmpty());

    // A selection sets only key and description.
    produto.NCM = QStringLiteral("61091000");
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<TfrmProdutoBusca*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        f->Busca()->setText(QStringLiteral("MEIA"));
        f->Pesquisar();
        f->btConfirma->click();
    });
    TfrmProdutoBusca::BuscarProduto(*conexao_, produto);
    EXPECT_EQ(produto.IdProduto, 12);
    EXPECT_EQ(produto.Descricao, QStringLiteral("MEIA"));
    EXPECT_EQ(produto.NCM, QStringLiteral("61091000"));
}

}  // namespace
}  // namespace tools::nfeimport
