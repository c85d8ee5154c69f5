/*
 * Checks the stock entry dialog for products with variations: which variation gets the movement,
 * what is refused, and what happens when the answer to a commit is lost. The fixture adds its own
 * movement types and builds a product with two variations; helpers pick the type and the row, and
 * the balance is read straight from TB_PRODUTO_GRADE rather than from the dialog. A test gives
 * exibidor the answer to the confirmation question before it clicks Confirm. The last test needs a
 * real server, because it cuts a TCP link through a relay.
 */
#include "products/stock/ui/frm_produto_lancamento_grade.h"

#include "products/product/testing/banco_produto_teste.h"
#include "products/product/testing/janelas_produto_teste.h"
#include "products/stock/store/movimento_estoque.h"
#include "testsupport/relay_tcp.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace products {
namespace {

class LancamentoGradeTest : public teste::JanelasProdutoTest {
protected:
    static void SetUpTestSuite() {
        // The inserts below already use banco, so the base setup has to come first.
        teste::JanelasProdutoTest::SetUpTestSuite();
        // 211 is an entry and 212 an exit of the shop's own; 213 is marked as a system type, so a
        // test can check that this dialog offers those too.
        for (const auto& [id, nome, tipo, sistema] :
             {std::tuple{211, "ENTRADA GRADE", "E", "N"}, std::tuple{212, "SAIDA GRADE", "S", "N"},
              std::tuple{213, "ENTRADA DE PRODUCAO SISTEMA", "E", "S"}})
            banco->Exec(
                "insert into TBTIPOMOVIMENTO (TPM_IDTIPOMOVIMENTO, TPM_DESCRICAO, TPM_TIPO, "
                "TPM_SISTEMA) values (:I, :D, :T, :S)",
                {id, QString::fromLatin1(nome), QString::fromLatin1(tipo),
                 QString::fromLatin1(sistema)});
    }
    // A product with two variations: AZUL/P with 5 in and 2 out, VERDE/G empty.
    static int ProdutoComGrade(const QString& descricao, qint64& azul, qint64& verde) {
        // The two ids come back through the reference parameters and the product's code is the
        // return value. VERDE names no quantities in its insert and the tests expect it to start
        // at 0.
        const int p = Produto(descricao);
        azul = banco
                   ->Scalar(
                       "insert into TB_PRODUTO_GRADE (ID_PRODUTO, COR, TAMANHO, QT_ENTRADAS, "
                       "QT_SAIDAS) values (:P, 'AZUL', 'P', 5, 2) returning ID_GRADE",
                       {p})
                   .toLongLong();
        verde = banco
                    ->Scalar(
                        "insert into TB_PRODUTO_GRADE (ID_PRODUTO, COR, TAMANHO) values (:P, "
                        "'VERDE', 'G') returning ID_GRADE",
                        {p})
                    .toLongLong();
        return p;
    }
    // findData gives -1 for a type that is not in the list, which would clear the choice instead
    // of failing here.
    static void Escolher(TfrmProdutoLancamentoGrade& d, int tipo) {
        d.cbTipoMovimento->setCurrentIndex(d.cbTipoMovimento->findData(tipo));
    }
    // Finds the row by the variation's id, so the tests don't depend on the order of the grid.
    // With an unknown id the current row stays as it was.
    static void Linha(TfrmProdutoLancamentoGrade& d, qint64 grade) {
        for (int i = 0; i < d.Variacoes().size(); ++i)
            if (d.Variacoes()[i].Id == grade)
                d.grdGrade->setCurrentCell(i, 0);
    }
    // Entries minus exits as stored, with three decimals and no thousands separator: AZUL starts
    // at 5 - 2 = \"3,000\".
    static QString Saldo(qint64 grade) {
        return banco
            ->Scalar("select QT_ENTRADAS - QT_SAIDAS from TB_PRODUTO_GRADE where ID_GRADE = :G",
                     {grade})
            .value<Currency>()
            .ToString(3);
    }
};

TEST_F(LancamentoGradeTest, EntriesStayOnTheVariationAndTheDialogStaysOpen) {
    qint64 azul = 0, verde = 0;
    const int p = ProdutoComGrade("CAMISA GRADE", azul, verde);
    TfrmProdutoLancamentoGrade d(p);
    ASSERT_TRUE(d.Carregar());
    EXPECT_EQ(d.windowTitle(), kTituloLancamentoGrade);
    EXPECT_EQ(d.lbDescricao->text(), "CAMISA GRADE");
    // Every movement type is offered, the system's own too; the first one is chosen.
    EXPECT_GE(d.cbTipoMovimento->findData(213), 0);
    EXPECT_EQ(d.cbTipoMovimento->currentIndex(), 0);
    ASSERT_EQ(d.grdGrade->rowCount(), 2);
    // Column 4 holds the balance of the variation. The same 3 appears with two decimals in the
    // grid and with three in the total.
    EXPECT_EQ(d.grdGrade->item(0, 4)->text(), "3,00");
    EXPECT_EQ(d.lbTotalEstoque->text(), "3,000");
    // No row was picked yet, so this is the variation the dialog selects by itself on loading.
    EXPECT_EQ(d.gbMovimentacao->title(), " COR: AZUL, TAMANHO: P, ESTOQUE: 3,00");
    Linha(d, verde);
    EXPECT_EQ(d.gbMovimentacao->title(), " COR: VERDE, TAMANHO: G, ESTOQUE: 0,00");

    // An entry of 1.234,5 on VERDE: the grid shows its new balance, the quantity is 0 again
    // and the dialog stays open on the same variation.
    Escolher(d, 211);
    d.edQuantidade->setText("1234,5");
    exibidor->ResponderDialogo(framework::mrOk);
    d.btConfirma->click();
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    EXPECT_EQ(exibidor->Dialogos.first().Mensagem, kConfirmaLancamentoGrade);
    EXPECT_EQ(exibidor->Dialogos.first().Titulo, QString::fromUtf8("Confirmação"));
    EXPECT_EQ(exibidor->Dialogos.size(), 1) << Mensagens().join(" | ").toStdString();
    // The database has the plain 1234,500, while the grid and the title below show the same
    // balance as 1.234,50.
    EXPECT_EQ(Saldo(verde), "1234,500");
    EXPECT_EQ(d.GradeAtual(), verde);
    EXPECT_EQ(d.grdGrade->item(d.grdGrade->currentRow(), 4)->text(), "1.234,50");
    EXPECT_EQ(d.gbMovimentacao->title(), " COR: VERDE, TAMANHO: G, ESTOQUE: 1.234,50");
    EXPECT_EQ(d.edQuantidade->text(), "0,000");
    EXPECT_TRUE(d.isVisible() || d.result() != QDialog::Accepted);
    // The note keeps the variation's title as it was before the entry, so it says 0,00 although
    // the title on screen already says 1.234,50.
    EXPECT_EQ(banco
                  ->Scalar("select EST_OBSERVACAO from TBESTOQUE where EST_IDPRODUTO = :P and "
                           "EST_IDTIPOMOVIMENTO = 211",
                           {p})
                  .toString(),
              "ALTERACAO MANUAL, ITEM DA GRADE: COR: VERDE, TAMANHO: G, ESTOQUE: 0,00");

    // Cancel on the question records nothing.
    Escolher(d, 212);
    d.edQuantidade->setText("1");
    exibidor->ResponderDialogo(framework::mrCancel);
    d.btConfirma->click();
    EXPECT_EQ(Saldo(verde), "1234,500");
}

TEST_F(LancamentoGradeTest, RefusalsKeepTheBalance) {
    qint64 azul = 0, verde = 0;
    const int p = ProdutoComGrade("CALCA GRADE", azul, verde);
    TfrmProdutoLancamentoGrade d(p);
    ASSERT_TRUE(d.Carregar());
    // Refusals that come from the movement carry this prefix and a line break; those the dialog
    // makes itself show the bare message. The table below tells the two apart that way.
    const QString erro = kErroLancamentoGrade + QLatin1Char('\n');
    // AZUL holds 3, so an exit of 4 is one too many; VERDE holds 0, so an exit of 1 already is.
    const struct {
        int tipo;  // -1: none chosen
        const char* quantidade;
        bool azul;
        QString mensagem;
    } casos[] = {
        {-1, "1", true, mensagens_estoque::kErroTipo},
        {212, "-1", true, mensagens_estoque::kQuantidadeInvalida},
        // 0 passes the dialog and is refused by the movement itself.
        {211, "0", true, erro + mensagens_estoque::kQuantidadeInvalida},
        // More than the variation holds.
        {212, "4", true, erro + mensagens_estoque::kSaldoNegativo},
        {212, "1", false, erro + mensagens_estoque::kSaldoNegativo},
    };
    for (const auto& c : casos) {
        Linha(d, c.azul ? azul : verde);
        if (c.tipo < 0)
            d.cbTipoMovimento->setCurrentIndex(-1);
        else
            Escolher(d, c.tipo);
        d.edQuantidade->setText(QString::fromLatin1(c.quantidade));
        exibidor->ResponderDialogo(framework::mrOk);
        d.btConfirma->click();
        EXPECT_EQ(Mensagens().last(), c.mensagem) << c.tipo << " " << c.quantidade;
        // Also needed by the next case: click() does nothing on a disabled button.
        EXPECT_TRUE(d.btConfirma->isEnabled());
    }
    // Read after all the cases, so one refusal that still wrote something would show up here.
    EXPECT_EQ(Saldo(azul), "3,000");
    EXPECT_EQ(Saldo(verde), "0,000");

    // Without variations: the grade item is not found.
    const int sem = Produto("SEM GRADE");
    // Loading succeeds without a variation; the refusal comes when Confirm is clicked.
    TfrmProdutoLancamentoGrade vazio(sem);
    ASSERT_TRUE(vazio.Carregar());
    exibidor->ResponderDialogo(framework::mrOk);
    vazio.btConfirma->click();
    EXPECT_EQ(Mensagens().last(), mensagens_estoque::kGradeNaoEncontrada);

    // The quantity editor refuses a negative value at once.
    d.edQuantidade->setText("-2");
    // setText does not emit editingFinished, so the signal that leaving the field would give is
    // sent by hand.
    emit d.edQuantidade->editingFinished();
    EXPECT_EQ(Mensagens().last(), kQuantidadeNaoValidaEditor);
    EXPECT_EQ(d.edQuantidade->text(), "0,000");
}

TEST_F(LancamentoGradeTest, ALostCommitLeavesOnlyCancel) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    // A database of its own on the server. What the suite put into banco is not there, so the
    // product, type and variation are created again.
    teste::BancoProduto servidor(testsupport::BancoTeste::Modo::Servidor, "LancGradeServidor");
    const int p = servidor.InserirProduto("PERDIDO GRADE");
    servidor.Exec(
        "insert into TBTIPOMOVIMENTO (TPM_IDTIPOMOVIMENTO, TPM_DESCRICAO, TPM_TIPO, TPM_SISTEMA) "
        "values (211, 'ENTRADA GRADE', 'E', 'N')");
    servidor.Exec("insert into TB_PRODUTO_GRADE (ID_PRODUTO, COR, TAMANHO) values (:P, 'A', 'B')",
                  {p});
    EXPECT_TRUE(testsupport::GravacaoForcada(servidor.Params()));
    // The relay stands between the dialog and the server's port. Only the definition registered
    // below goes through it; servidor keeps its direct connection.
    testsupport::RelayTcp relay(servidor.Params().port);
    platform::db::ConnectionParams viaRelay = servidor.Params();
    viaRelay.port = relay.Porta();
    teste::RegistrarDefinicao("LancGradeRelay", viaRelay);
    TfrmProdutoLancamentoGrade d(p);
    // Set before Carregar, so loading uses the relayed definition as well.
    d.Definicao = QStringLiteral("LancGradeRelay");
    ASSERT_TRUE(d.Carregar());
    // Arming from the dialog's hook, not up front, lets loading pass over the link; the cut comes
    // only once the dialog is about to confirm.
    d.AntesDeConfirmar = [&] { relay.Armar(); };
    Escolher(d, 211);
    d.edQuantidade->setText("3");
    exibidor->ResponderDialogo(framework::mrOk);
    d.btConfirma->click();
    EXPECT_TRUE(relay.Cortou());
    EXPECT_EQ(Mensagens().last(), mensagens_estoque::kNaoConfirmado);
    // The client can't know whether the server committed. A second Confirm could record the entry
    // twice, so Cancel is what remains.
    EXPECT_TRUE(d.GravacaoIndeterminada());
    EXPECT_FALSE(d.btConfirma->isEnabled());
    EXPECT_TRUE(d.btCancela->isEnabled());
    // Confirm does nothing any more (no question asked).
    const auto perguntas = exibidor->Dialogos.size();
    // The button is enabled by force because click() on a disabled one never reaches the handler.
    // The unchanged number of dialogs shows that the handler itself refuses.
    d.btConfirma->setEnabled(true);
    d.btConfirma->click();
    EXPECT_EQ(exibidor->Dialogos.size(), perguntas);
}

}  // namespace
}  // namespace products
