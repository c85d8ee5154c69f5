/*
 * Runs the scale keyboard window through one continuous scenario: showing keys, moving a product,
 * a refused binding, freeing a key, generating and clearing. Each step starts from the state the
 * previous one left in the window and the database, so their order matters. Results are checked
 * both on the buttons and in the PROD_TECLABALANCA column.
 */
#include "products/product/ui/frm_produto_teclado_balanca.h"

#include "products/product/store/teclado_balanca.h"
#include "products/product/testing/janelas_produto_teste.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace products {
namespace {

using namespace mensagens_teclado_balanca;

class TecladoBalancaJanelaTest : public teste::JanelasProdutoTest {
protected:
    // Creates a product already on the scales and returns its code; key 0 leaves it without a
    // button. Call it before building the window, which reads the products in its constructor.
    static int Balanca(const QString& descricao, int tecla) {
        const int p = Produto(descricao);
        banco->Exec(
            "update TBPRODUTO set PROD_BALANCA = 'S', PROD_TECLABALANCA = :T where "
            "PROD_IDPRODUTO = :C",
            {tecla, p});
        return p;
    }
    void TearDown() override {
        // Takes every product off the scales, or another test's window would show these keys and
        // generating would number these products too.
        banco->Exec("update TBPRODUTO set PROD_BALANCA = 'N', PROD_TECLABALANCA = 0");
        teste::JanelasProdutoTest::TearDown();
    }
};

TEST_F(TecladoBalancaJanelaTest, KeysShowTheirProductsAndMoveThroughThePanel) {
    const int queijo = Balanca("QUEIJO MINAS", 3);
    const int presunto = Balanca("PRESUNTO", 0);
    TfrmProdutoTecladoBalanca d;
    EXPECT_EQ(d.windowTitle(), kTitulo);
    EXPECT_FALSE(d.btConfirma->isVisible() && !d.btConfirma->isHidden());
    // isHidden() reports the explicit hide() even though the window is never shown; isVisible()
    // would be false for any of its widgets.
    EXPECT_TRUE(d.btConfirma->isHidden());
    EXPECT_EQ(d.btCancela->text(), "Fechar");
    ASSERT_EQ(d.Teclas().size(), 64);
    EXPECT_EQ(d.Botao(3)->text(), "03\nQUEIJO MINAS");
    EXPECT_EQ(d.Botao(3)->toolTip(), QStringLiteral("Tecla: 03\rProduto: %1 - QUEIJO MINAS")
                                         .arg(queijo, 4, 10, QLatin1Char('0')));
    EXPECT_EQ(d.Botao(12)->text(), "12\n");
    EXPECT_EQ(d.Botao(12)->toolTip(), "Tecla: 12\rNenhum produto assinalado a esta tecla");
    EXPECT_EQ(d.Botao(3)->size(), QSize(77, 55));

    // Key 12 to the cheese: its key 3 is freed.
    EXPECT_TRUE(d.pnlConfigurarTecla->isHidden());
    d.Botao(12)->click();
    EXPECT_EQ(d.TeclaAtual(), 12);
    EXPECT_FALSE(d.pnlConfigurarTecla->isHidden());
    d.edtProduto->setCurrentIndex(d.edtProduto->findData(queijo));
    d.btAssinalar->click();
    EXPECT_TRUE(d.pnlConfigurarTecla->isHidden());
    EXPECT_EQ(Coluna(queijo, "PROD_TECLABALANCA").toInt(), 12);
    EXPECT_EQ(d.Botao(3)->text(), "03\n");
    EXPECT_EQ(d.Botao(12)->text(), "12\nQUEIJO MINAS");

    // A product no longer on the scales: refused, the panel stays, the key as it was.
    d.Botao(20)->click();
    d.edtProduto->setCurrentIndex(d.edtProduto->findData(presunto));
    // The window read this product while it was still on the scales, so the lookup still offers it
    // and the refusal has to come from the write.
    banco->Exec("update TBPRODUTO set PROD_BALANCA = 'N' where PROD_IDPRODUTO = :C", {presunto});
    d.btAssinalar->click();
    EXPECT_EQ(Mensagens().last(), kProdutoForaDaBalanca);
    EXPECT_FALSE(d.pnlConfigurarTecla->isHidden());
    EXPECT_EQ(d.Botao(20)->text(), "20\n");

    // Delete in the lookup and "Assinalar" free key 12.
    d.Botao(12)->click();
    QKeyEvent apagar(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // Sent to the line edit, where the window's event filter catches it before the field does.
    QCoreApplication::sendEvent(d.edtProduto->lineEdit(), &apagar);
    d.btAssinalar->click();
    EXPECT_EQ(Coluna(queijo, "PROD_TECLABALANCA").toInt(), 0);
    EXPECT_EQ(d.Botao(12)->text(), "12\n");

    // Generating asks first; Yes numbers the scale products by description.
    exibidor->ResponderDialogo(framework::mrYes);
    // PRESUNTO left the scales above, so QUEIJO MINAS is the only product to number and gets key 1
    // although PRESUNTO would sort first.
    d.btGerarTeclado->click();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, kPerguntaGerar);
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, kTituloPergunta);
    EXPECT_EQ(d.Botao(1)->text(), "01\nQUEIJO MINAS");
    exibidor->ResponderDialogo(framework::mrNo);
    d.btLimparTeclado->click();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, kPerguntaLimpar);
    EXPECT_EQ(Coluna(queijo, "PROD_TECLABALANCA").toInt(), 1) << "No keeps the keyboard";
    exibidor->ResponderDialogo(framework::mrYes);
    d.btLimparTeclado->click();
    EXPECT_EQ(Coluna(queijo, "PROD_TECLABALANCA").toInt(), 0);
    EXPECT_EQ(d.Botao(1)->text(), "01\n");
}

}  // namespace
}  // namespace products
