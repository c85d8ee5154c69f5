/*
 * Drives the nutrition dialog of a product against a test database, from an empty form to a stored
 * row and its removal. The fixture types into the dialog's editors by field and counts the
 * product's rows in TB_PRODUTO_NUTRICIONAL, so a test can compare what the dialog shows with what
 * was saved. One test follows the insert, edit and remove cycle; the other changes the row behind
 * an open dialog. The answer to a question has to be given to exibidor before the click that asks
 * it.
 */
#include "products/product/ui/frm_produto_info_nutricional.h"

#include "products/product/testing/janelas_produto_teste.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace products {
namespace {

using C = TCampoNutricional;

class InfoNutricionalTest : public teste::JanelasProdutoTest {
protected:
    // setText emits textChanged but not textEdited, so the dialog has to notice the former for a
    // test to see an effect. A failed ASSERT_NE leaves this helper only; the calling test goes on.
    static void Digitar(TfrmProdutoInfoNutricional& d, C campo, const QString& texto) {
        auto* ed = qobject_cast<QLineEdit*>(d.Editor(campo));
        ASSERT_NE(ed, nullptr);
        ed->setText(texto);
    }
    static int Linhas(int p) {
        return banco
            ->Scalar("select count(*) from TB_PRODUTO_NUTRICIONAL where ID_PRODUTO = :P", {p})
            .toInt();
    }
};

TEST_F(InfoNutricionalTest, ANewTableIsInsertedThenEditedAndRemoved) {
    const int p = Produto("MORTADELA");
    {
        // The block destroys this dialog before the second one opens, so the values that one shows
        // come from the database.
        TfrmProdutoInfoNutricional d(p, "MORTADELA");
        ASSERT_TRUE(d.Carregar());
        EXPECT_EQ(d.windowTitle(), kTituloInfoNutricional);
        EXPECT_TRUE(d.lbProduto->text().endsWith("MORTADELA"));
        // Without a row: zeros, Confirm at once, nothing to remove.
        EXPECT_EQ(qobject_cast<QLineEdit*>(d.Editor(C::ntEnergia))->text(), "0");
        EXPECT_TRUE(qobject_cast<QLineEdit*>(d.Editor(C::ntObservacao))->text().isEmpty());
        EXPECT_TRUE(d.btConfirma->isEnabled());
        EXPECT_FALSE(d.btRemover->isEnabled());
        // The code lists come from the seeded tables.
        auto* medida = qobject_cast<QComboBox*>(d.Editor(C::ntMedidaCaseira));
        EXPECT_EQ(medida->count(), 27);
        EXPECT_EQ(qobject_cast<QComboBox*>(d.Editor(C::ntUnidadePorcao))->count(), 3);
        EXPECT_EQ(qobject_cast<QComboBox*>(d.Editor(C::ntParteDecimal))->count(), 6);
        // Typing recomputes the daily values.
        Digitar(d, C::ntEnergia, "2000");
        Digitar(d, C::ntGorduraTotal, "27,5");
        Digitar(d, C::ntSodio, "600");
        // The expected texts follow from the typed numbers: 2000 x 4,2 = 8.400 kJ, 27,5 is half of
        // 55, and 600 is a quarter of 2400.
        EXPECT_EQ(d.lbEnergiaKJ->text(), "8.400 kJ");
        EXPECT_EQ(d.RotuloValorDiario(C::ntEnergia)->text(), "100 %");
        EXPECT_EQ(d.RotuloValorDiario(C::ntGorduraTotal)->text(), "50 %");
        EXPECT_EQ(d.RotuloValorDiario(C::ntSodio)->text(), "25 %");
        // Trans fat has no daily value, so there is no label to ask for and the result is null.
        EXPECT_EQ(d.RotuloValorDiario(C::ntGorduraTrans), nullptr);
        d.DefinirValor(C::ntMedidaCaseira, 7);
        Digitar(d, C::ntObservacao, "CONTEM GLUTEN");
        d.btConfirma->click();
        EXPECT_EQ(d.result(), QDialog::Accepted) << Mensagens().join(" | ").toStdString();
    }
    EXPECT_EQ(Linhas(p), 1);
    EXPECT_EQ(banco
                  ->Scalar("select NUTR_MED_CASEIRA from TB_PRODUTO_NUTRICIONAL where "
                           "ID_PRODUTO = :P",
                           {p})
                  .toInt(),
              7);

    // A stored table opens unchanged: Confirm waits for an edit, Remover is offered.
    TfrmProdutoInfoNutricional d(p, "MORTADELA");
    ASSERT_TRUE(d.Carregar());
    EXPECT_EQ(qobject_cast<QLineEdit*>(d.Editor(C::ntGorduraTotal))->text(), "27,5");
    EXPECT_EQ(d.lbEnergiaKJ->text(), "8.400 kJ");
    EXPECT_FALSE(d.btConfirma->isEnabled());
    EXPECT_TRUE(d.btRemover->isEnabled());
    Digitar(d, C::ntProteina, "1");
    EXPECT_TRUE(d.btConfirma->isEnabled());

    // "Remover": No keeps the row, Yes deletes it and closes.
    exibidor->ResponderDialogo(framework::mrNo);
    d.btRemover->click();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, kPerguntaRemoverNutricional);
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, "Remover");
    EXPECT_EQ(Linhas(p), 1);
    exibidor->ResponderDialogo(framework::mrYes);
    d.btRemover->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(Linhas(p), 0);
}

TEST_F(InfoNutricionalTest, AChangeInAnotherSessionKeepsTheDialogOpen) {
    const int p = Produto("SALAME");
    banco->Exec("insert into TB_PRODUTO_NUTRICIONAL (ID_PRODUTO, NUTR_PORCAO) values (:P, 40)",
                {p});
    TfrmProdutoInfoNutricional d(p, "SALAME");
    ASSERT_TRUE(d.Carregar());
    // Runs after Carregar, so the dialog was filled from 40 while the row already holds 41 when
    // Confirm is clicked.
    banco->Exec("update TB_PRODUTO_NUTRICIONAL set NUTR_PORCAO = 41 where ID_PRODUTO = :P", {p});
    Digitar(d, C::ntPorcao, "60");
    d.btConfirma->click();
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(Mensagens().last(), mensagens_nutricional::kAlteradasOutraSessao);
    EXPECT_TRUE(d.btConfirma->isEnabled());
    // 41 shows that the typed 60 did not overwrite the other session's value.
    EXPECT_EQ(
        banco->Scalar("select NUTR_PORCAO from TB_PRODUTO_NUTRICIONAL where ID_PRODUTO = :P", {p})
            .toInt(),
        41);
}

}  // namespace
}  // namespace products
