/*
 * Tests the GS1 label list and its editing tab against the test database, from the defaults of a
 * new label to saving, printing, editing and deleting. A test opens the list with AbrirLista,
 * reaches the tab through Editor() and queues the answer to a dialog in exibidor before the call
 * that will show it. Printing is replaced by a lambda that collects the keys in impressas. The
 * last product, batch and manufacturing date pass through a config.ini of the fixture's own, so a
 * test starts with none of them.
 */
#include "products/gs1/ui/frm_etiquetas_gs1.h"

#include "framework/startup/core/config_ini.h"
#include "products/product/testing/janelas_produto_teste.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "platform/ui/editor_data.h"

namespace products {
namespace {

using namespace mensagens_etiquetas_gs1;

class EtiquetasGS1JanelaTest : public teste::JanelasProdutoTest {
protected:
    void SetUp() override {
        teste::JanelasProdutoTest::SetUp();
        framework::UsarArquivoConfigINI(pasta.filePath(QStringLiteral("config.ini")));
        // The tests count rows and expect the first saved label to get serial 1, so the table has
        // to start empty.
        banco->Exec("delete from TB_GS1_LOTES");
        // These company defaults give the figures expected below: 20 units x 0.05 make a package
        // tare of 1.0, the box adds 0.8, and the validity is 30 days.
        banco->Exec(
            "update TBEMPRESA set GS1_TARACAIXA = 0.8, GS1_TARAEMB = 0.05, GS1_QUANT_UNID_EMB = "
            "20, GS1_QT_DIAS_VALIDADE = 30 where EMP_IDEMPRESA = 1");
    }
    void TearDown() override {
        // The window is destroyed while the base fixture is still set up. Left to the member's
        // destructor, it would outlive TearDown.
        lista.reset();
        teste::JanelasProdutoTest::TearDown();
    }
    TfrmEtiquetasGS1ManutencaoAba& AbrirLista() {
        lista.reset(framework::TfrmBasicaManutencao::AbrirJanela<TfrmEtiquetasGS1ManutencaoAba>(
            nullptr, framework::TPermissoesCadastroSimples::Todas(), true));
        // The unique_ptr owns the window. If closing also deleted it, reset() would delete it a
        // second time.
        lista->setAttribute(Qt::WA_DeleteOnClose, false);
        lista->DefinirImpressao([this](const TChaveEtiquetaGS1& c) { impressas << c; });
        return *lista;
    }
    static double V(const QDoubleSpinBox* e) { return e->value(); }
    static void EscolherProduto(TfrmEtiquetasGS1CadastroAba& e, int produto) {
        const int i = e.edProduto->findData(produto);
        // A failed ASSERT leaves only this helper; the calling test goes on without a product
        // chosen.
        ASSERT_GE(i, 0);
        e.edProduto->setCurrentIndex(i);
        // Qt emits activated only when the user picks an entry, not for setCurrentIndex, so the
        // signal is sent by hand to make the tab react as it does to a real choice.
        emit e.edProduto->activated(i);
    }
    // Counts the kOutra questions among the dialogs shown so far, so the result covers the whole
    // test and not just the last save.
    int Perguntas() const {
        int n = 0;
        for (const auto& d : exibidor->Dialogos)
            n += d.Mensagem == kOutra;
        return n;
    }
    std::unique_ptr<TfrmEtiquetasGS1ManutencaoAba> lista;
    QList<TChaveEtiquetaGS1> impressas;
};

TEST_F(EtiquetasGS1JanelaTest, ANewLabelTakesTheCompanyDefaultsAndTheNextOneItsBatch) {
    const int produto = Produto(QStringLiteral("COSTELA GS1"));
    auto& l = AbrirLista();
    EXPECT_EQ(l.windowTitle(), kTitulo);
    l.NovoClick();
    TfrmEtiquetasGS1CadastroAba* e = l.Editor();
    ASSERT_NE(e, nullptr);
    // No config.ini entries yet: no product, batch 0, no manufacturing date.
    EXPECT_EQ(e->edProduto->currentIndex(), -1);
    EXPECT_EQ(e->edLote->text(), "0");
    EXPECT_FALSE(e->edFabricacao->Data().isValid());
    EXPECT_DOUBLE_EQ(V(e->edTaraCaixa), 0.8);
    EXPECT_EQ(e->edUnidades->value(), 20);
    EXPECT_DOUBLE_EQ(V(e->edTaraEmbalagens), 1.0);
    // Product and dates are still missing, so this save must neither write a row nor close the
    // tab.
    l.SalvarEtiqueta();
    EXPECT_TRUE(l.Editor() != nullptr) << "the missing fields keep the tab open";
    EXPECT_EQ(banco->Scalar("select count(*) from TB_GS1_LOTES").toInt(), 0);

    EscolherProduto(*e, produto);
    // 30 days after 20 December: 11 days reach the 31st and the other 19 give 19 January 2027.
    e->edFabricacao->DefinirData(QDate(2026, 12, 20));
    EXPECT_EQ(e->edValidade->Data(), QDate(2027, 1, 19)) << "30 days of validity";
    // Net weight is gross less both tares: 13.0 - 0.8 - 1.0 = 11.2.
    e->edPesoBruto->setValue(13.0);
    EXPECT_DOUBLE_EQ(V(e->edPesoLiquido), 11.2);
    // The answer is queued first because the question comes up inside SalvarEtiqueta.
    exibidor->ResponderDialogo(framework::mrNo);
    l.SalvarEtiqueta();
    EXPECT_EQ(banco->Scalar("select LOTE from TB_GS1_LOTES where SERIAL_CAIXA = 1").toInt(), 1)
        << "batch 0 takes the key's number";
    ASSERT_EQ(impressas.size(), 1);
    EXPECT_EQ(impressas[0], (TChaveEtiquetaGS1{0, 1}));
    EXPECT_EQ(framework::ConfigINI().EtiquetasGS1().UltimoLote(), "1");
    EXPECT_EQ(framework::ConfigINI().EtiquetasGS1().UltimoProduto(), produto);
    EXPECT_EQ(Perguntas(), 1);

    // "No" advanced to the next batch with the same product and dates.
    e = l.Editor();
    // Editor() is read again after each save instead of trusting the old pointer, since a save can
    // close the tab and leave it null.
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->edLote->text(), "2");
    EXPECT_EQ(e->edProduto->currentData().toInt(), produto);
    EXPECT_EQ(e->edValidade->Data(), QDate(2027, 1, 19));
    e->edPesoBruto->setValue(12.0);
    exibidor->ResponderDialogo(framework::mrYes);
    l.SalvarEtiqueta();
    e = l.Editor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->edLote->text(), "2") << "Yes keeps the batch";
    exibidor->ResponderDialogo(framework::mrCancel);
    e->edPesoBruto->setValue(12.5);
    l.SalvarEtiqueta();
    EXPECT_EQ(l.Editor(), nullptr) << "Cancel goes back to the list";
    // The saves answered No, Yes and Cancel each wrote a row: the answer decides only what happens
    // to the tab afterwards.
    EXPECT_EQ(banco->Scalar("select count(*) from TB_GS1_LOTES").toInt(), 3);
    EXPECT_EQ(l.Lista.Value(QStringLiteral("SERIAL_CAIXA")).toInt(), 3)
        << "the list is on the saved label";

    // The next new label remembers product, batch and manufacturing date.
    l.NovoClick();
    ASSERT_NE(l.Editor(), nullptr);
    // Batch 2 is the one saved last. The remembered number is not advanced for a new label, only
    // by the answer "No".
    EXPECT_EQ(l.Editor()->edLote->text(), "2");
    EXPECT_EQ(l.Editor()->edFabricacao->Data(), QDate(2026, 12, 20));
}

TEST_F(EtiquetasGS1JanelaTest, TheLargestBatchIsNotAdvanced) {
    const int produto = Produto(QStringLiteral("FRALDINHA GS1"));
    auto& l = AbrirLista();
    l.NovoClick();
    auto* e = l.Editor();
    ASSERT_NE(e, nullptr);
    EscolherProduto(*e, produto);
    e->edValidade->DefinirData(QDate::currentDate().addDays(10));
    // This is the largest signed 32-bit integer, so the batch after it would not fit. The label
    // itself is still saved; only the step to the next batch is refused, with kLimiteLote.
    e->edLote->setText(QStringLiteral("2147483647"));
    exibidor->ResponderDialogo(framework::mrNo);
    l.SalvarEtiqueta();
    EXPECT_EQ(banco->Scalar("select LOTE from TB_GS1_LOTES").toInt(), 2147483647);
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, kLimiteLote);
    EXPECT_EQ(l.Editor(), nullptr) << "the user types the next batch";
}

TEST_F(EtiquetasGS1JanelaTest, TaresFollowTheProductAndTheUnits) {
    const int produto = Produto(QStringLiteral("PICANHA GS1"));
    // The product's own values go before the company's: 12 units x 0.25 give 3.0 for the packages,
    // and the box weighs 1.2 instead of 0.8.
    banco->Exec(
        "update TBPRODUTO set PROD_SELOARTE_TARAEMB = 0.25, PROD_SELOARTE_QUANTEMB = 12, "
        "PROD_SELOARTE_TARACAIXA = 1.2 where PROD_IDPRODUTO = :P",
        {produto});
    auto& l = AbrirLista();
    l.NovoClick();
    auto* e = l.Editor();
    ASSERT_NE(e, nullptr);
    EscolherProduto(*e, produto);
    EXPECT_EQ(e->edUnidades->value(), 12);
    EXPECT_DOUBLE_EQ(V(e->edTaraEmbalagens), 3.0);
    EXPECT_DOUBLE_EQ(V(e->edTaraCaixa), 1.2);
    // With a count other than the product's 12, the company's 0.05 per package applies: 10 x 0.05
    // = 0.5, not 10 x 0.25 = 2.5. The box tare stays at the product's 1.2.
    e->edUnidades->setValue(10);
    EXPECT_DOUBLE_EQ(V(e->edTaraEmbalagens), 0.5) << "10 x the company's package tare";
    // A gross weight of 0 leaves the net weight as it is.
    e->edPesoLiquido->setValue(5.0);
    e->edPesoBruto->setValue(0);
    EXPECT_DOUBLE_EQ(V(e->edPesoLiquido), 5.0);
    // The scale's weight becomes the gross weight.
    e->DefinirLeituraPeso([] { return std::optional<double>(9.7); });
    // LerPeso takes the reading from the function set above, so no scale is needed. The net weight
    // becomes 9.7 - 0.5 - 1.2 = 8.0.
    e->LerPeso();
    EXPECT_DOUBLE_EQ(V(e->edPesoBruto), 9.7);
    EXPECT_DOUBLE_EQ(V(e->edPesoLiquido), 9.7 - 0.5 - 1.2);
}

TEST_F(EtiquetasGS1JanelaTest, EditingKeepsTheKeyPrintsAgainAndAsksNothing) {
    const int produto = Produto(QStringLiteral("ACEM GS1"));
    // Inserted before the list opens, so that the list already holds the row EditarClick works on.
    banco->Exec(
        "insert into TB_GS1_LOTES (EXTENSAO, SERIAL_CAIXA, ID_PRODUTO, DTCADASTRO, DTVALIDADE, "
        "LOTE, QT_UND_EMBALAGEM, PESO_BRUTO) values (0, 7, :P, current_date, current_date + 5, "
        "77, 4, 10)",
        {produto});
    auto& l = AbrirLista();
    ASSERT_FALSE(l.Lista.IsEmpty());
    l.EditarClick();
    auto* e = l.Editor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->edLote->text(), "77");
    e->edPesoBruto->setValue(11.0);
    // Counted before the save, to prove that editing adds no dialog of any kind and not just no
    // kOutra.
    const int dialogos = exibidor->Dialogos.size();
    l.SalvarEtiqueta();
    EXPECT_EQ(l.Editor(), nullptr);
    EXPECT_EQ(Perguntas(), 0);
    EXPECT_EQ(exibidor->Dialogos.size(), dialogos);
    ASSERT_EQ(impressas.size(), 1);
    EXPECT_EQ(impressas[0], (TChaveEtiquetaGS1{0, 7}));
    // The cast drops the decimals, so the comparison does not depend on the scale of PESO_BRUTO.
    EXPECT_EQ(banco
                  ->Scalar("select cast(PESO_BRUTO as integer) || '/' || LOTE from "
                           "TB_GS1_LOTES where SERIAL_CAIXA = 7")
                  .toString(),
              "11/77");

    // Changed by another workstation meanwhile: refused on the tab.
    l.EditarClick();
    // The tab was opened with batch 77. Changing the row behind it makes the data it read out of
    // date before the save.
    banco->Exec("update TB_GS1_LOTES set LOTE = 78 where SERIAL_CAIXA = 7");
    l.SalvarEtiqueta();
    EXPECT_NE(l.Editor(), nullptr);
    // The refusal may show in the tab's own label or in a dialog; the test accepts either place.
    const bool avisou =
        l.Editor()->lblMensagem->text().contains(mensagens_gs1::kAlteradaOuRemovida) ||
        (!exibidor->Dialogos.isEmpty() &&
         exibidor->Dialogos.last().Mensagem.contains(mensagens_gs1::kAlteradaOuRemovida));
    EXPECT_TRUE(avisou);
    // The other workstation's 78 must survive the refused save.
    EXPECT_EQ(banco->Scalar("select LOTE from TB_GS1_LOTES where SERIAL_CAIXA = 7").toInt(), 78);

    // Delete asks first.
    l.Editor()->btCancela->click();
    // The list is read again after the outside change, so the delete starts from the row as it is
    // now stored.
    l.AtualizarClick();
    exibidor->ResponderDialogo(framework::mrYes);
    l.ExcluirClick();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, kPerguntaExcluir);
    EXPECT_EQ(banco->Scalar("select count(*) from TB_GS1_LOTES").toInt(), 0);
}

}  // namespace
}  // namespace products
