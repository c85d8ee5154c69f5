// labelprint's windows over a database of products: the label list, its keys and questions,
// and the product search.
#include "tools/utilities/labels/ui/frm_principal_etiqueta.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/connection.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "testsupport/banco_teste.h"
#include "testsupport/janela_modal.h"
#include "testsupport/programa_teste.h"
#include "tools/utilities/labels/ui/frm_produto_adicionar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace tools::labels {
namespace {

using framework::TModalResult;

// The window under test stands on a real database shared by the suite, while the label list and
// the settings are new for each test. Message boxes are recorded and modal windows are driven by
// actions registered beforehand.
class JanelaEtiquetas : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        platform::db::Connection c(banco_->Params());
        // Both descriptions contain CAFE, so one search can find one product or both. The change
        // dates differ from each other to give the date tab something to select.
        const char* const comandos[] = {
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO, "
            "PROD_DTALTERACAO) values (1234, 'CAFE PILAO', 18.9, '2026-03-10 10:00:00')",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO, "
            "PROD_DTALTERACAO) values (77, 'CAFE MELITTA', 16.5, '2026-03-01 10:00:00')",
        };
        for (const char* sql : comandos) {
            c.ExecSQL(QString::fromUtf8(sql));
        }
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    void SetUp() override {
        exibidor_ = std::make_shared<framework::TExibidorTeste>();
        // Set before the window exists, so that any message it gives is already recorded.
        framework::TMensagemControl::DefinirExibidor(exibidor_);
        ASSERT_TRUE(pasta_.isValid());
        config_ = std::make_unique<framework::TConfigINI>(pasta_.filePath("config.ini"));
        bd_ = std::make_unique<TBD>(banco_->Params());
        janela_ = std::make_unique<TfrmPrincipal>(*bd_, *config_);
        janela_->resize(1366, 768);
        janela_->show();
        // Keyboard focus is checked in these tests, and Qt gives it to the active window.
        QApplication::setActiveWindow(janela_.get());
    }
    void TearDown() override {
        // The window goes first, while the list, the settings and the message recorder it works
        // with are still there.
        janela_.reset();
        framework::TMensagemControl::DefinirExibidor(nullptr);
    }

    // Adds every product found for the text through the real search window. The action is
    // registered first because the click on "Adicionar" does not return until that window is
    // closed.
    void Adicionar(const QString& termo) {
        testsupport::QuandoModal<TfrmProdutoAdicionar>([termo](TfrmProdutoAdicionar& j) {
            j.edtPesquisa->setText(termo);
            j.PesquisarProdutos();
            for (int i = 0; i < j.gridProdutos->Modelo()->rowCount(); ++i) {
                // The confirm button adds the current row, so each row is made current before its
                // click. "CAFE" adds both products this way, "PILAO" just one.
                j.gridProdutos->Visao()->setCurrentIndex(j.gridProdutos->Modelo()->index(i, 0));
                j.btConfirma->click();
            }
            // Ends the search window's modal loop. Without it the click below would not return.
            j.btCancela->click();
        });
        janela_->btnAdicionar->click();
        // The search window had been the active one, so the main window is made active again for
        // the focus checks that follow.
        QApplication::setActiveWindow(janela_.get());
    }
    // Reads the cell as displayed, with its formatting: code 1234 comes back as "001.234".
    QString Celula(int linha, int coluna) {
        return janela_->Modelo()->index(linha, coluna).data().toString();
    }
    QString UltimaMensagem() const {
        // Gives an empty string as long as no message has been shown, since last() needs a list
        // with entries.
        return exibidor_->Dialogos.isEmpty() ? QString() : exibidor_->Dialogos.last().Mensagem;
    }

    static testsupport::BancoTeste* banco_;
    std::shared_ptr<framework::TExibidorTeste> exibidor_;
    QTemporaryDir pasta_;
    std::unique_ptr<framework::TConfigINI> config_;
    std::unique_ptr<TBD> bd_;
    // Declared after bd_ and config_, which it refers to, so it would also be destroyed before
    // them without the reset in TearDown.
    std::unique_ptr<TfrmPrincipal> janela_;
};

testsupport::BancoTeste* JanelaEtiquetas::banco_ = nullptr;

TEST_F(JanelaEtiquetas, AbreVaziaComOsBotoesDesligados) {
    TfrmPrincipal& j = *janela_;
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Emissor de Etiquetas"));
    EXPECT_EQ(j.lbDescTela->text(), QStringLiteral("Emissor de Etiquetas"));
    EXPECT_FALSE(j.btConfirma->isVisible());
    EXPECT_EQ(j.btCancela->text(), QStringLiteral("Fechar"));
    EXPECT_TRUE(j.btCancela->isVisible());
    EXPECT_TRUE(j.btnAdicionar->isEnabled());
    // These three need at least one row. "Adicionar" does not and stays on.
    for (QPushButton* b : {j.btnImprimir, j.btnRemoverSelecionado, j.btnRemoverTodos}) {
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    }
    EXPECT_EQ(j.btnAdicionar->toolTip(), QStringLiteral("Adicionar Produto"));
    EXPECT_EQ(j.btnRemoverSelecionado->toolTip(), QStringLiteral("Remover Produto selecionado"));
    EXPECT_EQ(j.btnRemoverTodos->toolTip(), QStringLiteral("Remover todos os produtos"));
    EXPECT_EQ(j.btnImprimir->toolTip(), QStringLiteral("Clique para imprimir as etiquetas"));
    EXPECT_TRUE(j.lblListaVazia->isVisible());
    EXPECT_EQ(j.lblListaVazia->text(), QStringLiteral("< Nenhum produto foi adicionado >"));
    EXPECT_TRUE(j.lblTotalEtiqueta->text().isEmpty());
    // The lower right corner of "Fechar", converted to window coordinates, must lie inside the
    // window, so the button is not cut off.
    EXPECT_TRUE(j.rect().contains(j.btCancela->mapTo(&j, j.btCancela->rect().bottomRight())));
    // The title bar does not close it; "Fechar" does.
    j.close();
    EXPECT_TRUE(j.isVisible());
    // The message-free way out: with the list empty, the click hides the window at once.
    j.btCancela->click();
    EXPECT_FALSE(j.isVisible());
}

TEST_F(JanelaEtiquetas, PesquisaEAdicaoDeProdutos) {
    // Proves that the action below ran to its end. A failing ASSERT inside it leaves just the
    // lambda, and the flag then stays false.
    bool verificou = false;
    testsupport::QuandoModal<TfrmProdutoAdicionar>([&](TfrmProdutoAdicionar& j) {
        EXPECT_EQ(j.lbDescTela->text(), QStringLiteral("Adicionar Produto"));
        EXPECT_EQ(j.btConfirma->text(), QStringLiteral("Adicionar [F12]"));
        EXPECT_EQ(j.btCancela->text(), QStringLiteral("Terminar [Esc]"));
        EXPECT_EQ(j.cxPageControl1->currentIndex(), 0);
        EXPECT_EQ(j.focusWidget(), j.edtPesquisa);
        EXPECT_EQ(j.edtData->Data(), QDate::currentDate());
        // With no search made yet there is no row to add.
        EXPECT_FALSE(j.btConfirma->isEnabled());
        // Typed (upper case) and searched on Enter.
        QTest::keyClicks(j.edtPesquisa, QStringLiteral("pilao"));
        EXPECT_EQ(j.edtPesquisa->text(), QStringLiteral("PILAO"));
        QTest::keyClick(j.edtPesquisa, Qt::Key_Return);
        ASSERT_EQ(j.gridProdutos->Modelo()->rowCount(), 1);
        EXPECT_TRUE(j.btConfirma->isEnabled());
        // F12 is sent to the window itself, not to a button, so it tests the shortcut shown in the
        // caption.
        QTest::keyClick(&j, Qt::Key_F12);
        EXPECT_EQ(janela_->Modelo()->rowCount(), 1);
        // The grid shows the code with six digits and a thousands point, and a new product starts
        // with one label.
        EXPECT_EQ(Celula(0, TModeloEtiquetas::colCodigo), QStringLiteral("001.234"));
        EXPECT_EQ(Celula(0, TModeloEtiquetas::colValorVenda), QStringLiteral("18,90"));
        EXPECT_EQ(Celula(0, TModeloEtiquetas::colQuantidade), QStringLiteral("1"));
        EXPECT_EQ(janela_->lblTotalEtiqueta->text(), QStringLiteral("1"));
        // Again: refused with the description, the first row unchanged, still open.
        janela_->Modelo()->setData(janela_->Modelo()->index(0, TModeloEtiquetas::colQuantidade), 3,
                                   Qt::EditRole);
        // The quantity was raised to 3 beforehand, so a repeated addition that reset it to 1 or
        // counted it up would be noticed.
        j.btConfirma->click();
        EXPECT_TRUE(UltimaMensagem().contains(
            QString::fromUtf8("O produto \"CAFE PILAO\" já foi adicionado.")))
            << UltimaMensagem().toStdString();
        EXPECT_EQ(janela_->Modelo()->rowCount(), 1);
        EXPECT_EQ(Celula(0, TModeloEtiquetas::colQuantidade), QStringLiteral("3"));
        EXPECT_TRUE(j.isVisible());
        // An empty text closes the result.
        j.edtPesquisa->clear();
        // An empty search clears the earlier result instead of listing the whole product table,
        // and the confirm button goes off with it.
        QTest::keyClick(j.edtPesquisa, Qt::Key_Return);
        EXPECT_EQ(j.gridProdutos->Modelo()->rowCount(), 0);
        EXPECT_FALSE(j.btConfirma->isEnabled());
        // The date tab runs its own search at once: nothing changed since today...
        j.cxPageControl1->setCurrentIndex(1);
        EXPECT_FALSE(j.btConfirma->isEnabled());
        // ... two products since March 1st.
        j.edtData->DefinirData(QDate(2026, 3, 1));
        // Changing the date is enough to search again. The first day counts too, since one of the
        // products was changed on that very day.
        EXPECT_EQ(j.gridProdutos->Modelo()->rowCount(), 2);
        EXPECT_TRUE(j.btConfirma->isEnabled());
        // Back on the first tab its text (now "CAFE") is searched.
        j.edtPesquisa->setText(QStringLiteral("CAFE"));
        // Going back to the tab runs its search without Enter, so both products whose description
        // contains CAFE are listed.
        j.cxPageControl1->setCurrentIndex(0);
        EXPECT_EQ(j.gridProdutos->Modelo()->rowCount(), 2);
        // Sorted by description: MELITTA before PILAO; a double click adds it.
        j.gridProdutos->Visao()->setCurrentIndex(j.gridProdutos->Modelo()->index(0, 0));
        // Emitting the grid's signal stands for the double click, with the current row set just
        // before.
        emit j.gridProdutos->duploClique();
        EXPECT_EQ(janela_->Modelo()->rowCount(), 2);
        // MELITTA was added second and yet stands in row 0 of the label list.
        EXPECT_EQ(Celula(0, TModeloEtiquetas::colDescricao), QStringLiteral("CAFE MELITTA"));
        // Three labels of PILAO and one of MELITTA make 4.
        EXPECT_EQ(janela_->lblTotalEtiqueta->text(), QStringLiteral("4"));
        // Escape ends the search and keeps what was added.
        QTest::keyClick(&j, Qt::Key_Escape);
        EXPECT_FALSE(j.isVisible());
        verificou = true;
    });
    // Insert opens the search.
    QTest::keyClick(janela_.get(), Qt::Key_Insert);
    // The key press above returned only after the search window closed, so the action has had its
    // chance to run by now.
    EXPECT_TRUE(verificou);
    EXPECT_TRUE(janela_->btnImprimir->isEnabled());
    EXPECT_TRUE(janela_->btnRemoverTodos->isEnabled());
    EXPECT_FALSE(janela_->lblListaVazia->isVisible());
}

// Covers a refusal caused by leaving the cell, where the view posts the value on its own and
// PostarEdicao is not involved.
TEST_F(JanelaEtiquetas, QuantidadeAbaixoDeUmRecusadaComOFocoDeVolta) {
    Adicionar(QStringLiteral("PILAO"));
    ASSERT_EQ(janela_->Modelo()->rowCount(), 1);
    QTableView* grade = janela_->gridDados;
    const QModelIndex quantidade = janela_->Modelo()->index(0, TModeloEtiquetas::colQuantidade);
    grade->setFocus();
    grade->setCurrentIndex(quantidade);
    // Typing a digit on the cell is enough to open the editor, which is then found by its object
    // name.
    QTest::keyClick(grade, Qt::Key_0);
    auto* editor = grade->findChild<QLineEdit*>(QStringLiteral("edtQuantidade"));
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("0"));
    // Leaving the cell posts it.
    janela_->btnAdicionar->setFocus();
    // Lets the queued step run that clears the refusal mark and opens the editor again.
    QApplication::processEvents();
    EXPECT_EQ(UltimaMensagem(), kMensagemQuantidadeMinima);
    // One message, even if losing the focus makes the view post the bad value more than once.
    EXPECT_EQ(exibidor_->Dialogos.size(), 1);
    // The refused 0 did not reach the list, and the old quantity is still there.
    EXPECT_EQ(Celula(0, TModeloEtiquetas::colQuantidade), QStringLiteral("1"));
    EXPECT_EQ(grade->currentIndex(), quantidade);
    EXPECT_TRUE(grade->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == grade);
    // A valid quantity, then Enter: stored, total follows, the next cell is focused.
    editor = grade->findChild<QLineEdit*>(QStringLiteral("edtQuantidade"));
    // The refused cell is being edited again without any action by the user.
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("12"));
    // Enter goes from the editor to the form's key handler, which posts the 12, closes the editor
    // and then moves on.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(Celula(0, TModeloEtiquetas::colQuantidade), QStringLiteral("12"));
    EXPECT_EQ(janela_->lblTotalEtiqueta->text(), QStringLiteral("12"));
    EXPECT_EQ(exibidor_->Dialogos.size(), 1);
    grade->setCurrentIndex(janela_->Modelo()->index(0, 0));
    // Enter without an open editor has nothing to post and just moves: from column 0 to the
    // description beside it.
    QTest::keyClick(grade, Qt::Key_Return);
    EXPECT_EQ(grade->currentIndex().column(), TModeloEtiquetas::colDescricao);
}

TEST_F(JanelaEtiquetas, RemoverLimparEImprimirPerguntam) {
    Adicionar(QStringLiteral("CAFE"));
    ASSERT_EQ(janela_->Modelo()->rowCount(), 2);
    janela_->gridDados->setFocus();
    // Row 1 is PILAO, because MELITTA comes before it in the list.
    janela_->gridDados->setCurrentIndex(janela_->Modelo()->index(1, 1));
    // Delete asks; "no" keeps the row.
    exibidor_->ResponderDialogo(framework::mrNo);
    // The answer was queued beforehand, since the question is asked and answered within this key
    // press.
    QTest::keyClick(janela_->gridDados, Qt::Key_Delete);
    ASSERT_EQ(exibidor_->Dialogos.size(), 1);
    EXPECT_EQ(exibidor_->Dialogos[0].Titulo, QStringLiteral("Remover"));
    EXPECT_EQ(exibidor_->Dialogos[0].Mensagem,
              QStringLiteral("Deseja realmente remover o produto \"CAFE PILAO\"?"));
    // The second button is the preset one, so pressing Enter by habit does not remove anything.
    EXPECT_EQ(exibidor_->Dialogos[0].BotaoDefault, framework::MB_DEFBUTTON2);
    EXPECT_EQ(janela_->Modelo()->rowCount(), 2);
    exibidor_->ResponderDialogo(framework::mrYes);
    // After the "no" the current row is unchanged, so the button asks about the same product, and
    // this time it goes.
    janela_->btnRemoverSelecionado->click();
    EXPECT_EQ(janela_->Modelo()->rowCount(), 1);
    EXPECT_EQ(Celula(0, TModeloEtiquetas::colDescricao), QStringLiteral("CAFE MELITTA"));

    // Ctrl+P opens the print dialog; cancelled, the list stays without a question.
    int impressoes = 0;
    // Captured by reference, so the same replacement can play a cancelled print first and a
    // finished one later.
    bool resposta = false;
    janela_->AbrirImpressao = [&] {
        ++impressoes;
        return resposta;
    };
    QTest::keyClick(janela_->gridDados, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(impressoes, 1);
    // Still the two questions about removing the product. The cancelled print added none.
    EXPECT_EQ(exibidor_->Dialogos.size(), 2);
    EXPECT_EQ(janela_->Modelo()->rowCount(), 1);
    // Printed: "Limpar" asks; "no" keeps the list, "yes" empties it.
    resposta = true;
    exibidor_->ResponderDialogo(framework::mrNo);
    janela_->btnImprimir->click();
    ASSERT_EQ(exibidor_->Dialogos.size(), 3);
    EXPECT_EQ(exibidor_->Dialogos[2].Titulo, QStringLiteral("Remover"));
    EXPECT_EQ(exibidor_->Dialogos[2].Mensagem,
              QStringLiteral("Deseja limpar todas as etiquetas adicionadas?"));
    EXPECT_EQ(exibidor_->Dialogos[2].BotaoDefault, framework::MB_DEFBUTTON2);
    EXPECT_EQ(janela_->Modelo()->rowCount(), 1);
    exibidor_->ResponderDialogo(framework::mrYes);
    janela_->btnImprimir->click();
    EXPECT_EQ(janela_->Modelo()->rowCount(), 0);
    // Emptying the list switches the button off through the model's signal, with no call from the
    // test.
    EXPECT_FALSE(janela_->btnImprimir->isEnabled());
    EXPECT_TRUE(janela_->lblTotalEtiqueta->text().isEmpty());
    // With an empty list the keys do nothing.
    QTest::keyClick(janela_->gridDados, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(janela_->gridDados, Qt::Key_Delete);
    // One print by Ctrl+P and two by the button. The last Ctrl+P met a disabled "Imprimir" and did
    // not count.
    EXPECT_EQ(impressoes, 3);
    // Two questions about removing and two about clearing. Delete on the empty list asked nothing.
    EXPECT_EQ(exibidor_->Dialogos.size(), 4);
}

}  // namespace
}  // namespace tools::labels

namespace tools::labels {
namespace {

// A database that cannot be reached fails at the search with the driver's text, shown by the
// message service; the window stays usable.
TEST(JanelaEtiquetasSemBanco, PesquisaMostraOErroDoDriver) {
    auto exibidor = std::make_shared<framework::TExibidorTeste>();
    framework::TMensagemControl::DefinirExibidor(exibidor);
    // Building the list and opening the window succeed without a connection, so the failure shows
    // up at the first search.
    TBD bd(testsupport::BancoInexistente(QStringLiteral("labelprint-janela")));
    QTemporaryDir pasta;
    framework::TConfigINI config(pasta.filePath("config.ini"));
    TfrmPrincipal janela(bd, config);
    janela.show();
    testsupport::QuandoModal<TfrmProdutoAdicionar>([&](TfrmProdutoAdicionar& j) {
        j.edtPesquisa->setText(QStringLiteral("CAFE"));
        j.PesquisarProdutos();
        ASSERT_EQ(exibidor->Dialogos.size(), 1);
        // The wording comes from the database driver, so the test asks only that there is some.
        EXPECT_FALSE(exibidor->Dialogos[0].Mensagem.isEmpty());
        EXPECT_FALSE(j.btConfirma->isEnabled());
        EXPECT_EQ(j.gridProdutos->Modelo()->rowCount(), 0);
        // The search window still reacts after the error: it closes normally and control returns
        // to the main window.
        j.btCancela->click();
    });
    janela.btnAdicionar->click();
    EXPECT_EQ(janela.Modelo()->rowCount(), 0);
    // There is no fixture here, so the test itself takes its recorder out of the shared message
    // display.
    framework::TMensagemControl::DefinirExibidor(nullptr);
}

}  // namespace
}  // namespace tools::labels
