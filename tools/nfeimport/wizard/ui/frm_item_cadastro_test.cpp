// The item dialog offscreen on a fresh embedded database over a working set of three items:
// captions, tabs and enabled states; the grade closing; a product chosen in the list, found by
// the search, registered or edited; PIS from its rate; a barcode of another product kept
// where it is.
#include "tools/nfeimport/wizard/ui/frm_item_cadastro.h"

#include "framework/testing/servico_teste.h"
#include "platform/base/currency.h"
#include "purchasing/entries/testing/banco_compras_teste.h"
#include "tools/nfeimport/datamodule/store/dtm_conexao.h"
#include "tools/nfeimport/datamodule/store/itens_nota_importacao.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

namespace tools::nfeimport {
namespace {

using platform::base::Currency;
using platform::db::MemoryTable;
using purchasing::teste::BancoCompras;
namespace t = textos_item_cadastro;

const QString kDefinicao = QStringLiteral("ItemCadastroTela");

// Wraps a number as a Currency variant, the form in which the money fields of the item are filled.
QVariant M(double v) {
    return QVariant::fromValue(Currency::FromDoubleBankers(v));
}

double N(const QVariant& v) {
    return v.metaType() == QMetaType::fromType<Currency>() ? v.value<Currency>().ToDouble()
                                                           : v.toDouble();
}

// The database is shared by the suite, and each test gets three new items with the dialog open on
// the first. No note is read: the values that a reading would supply are set by hand.
class FrmItemCadastroTest : public framework::ServicoMensagensTest {
public:
    static void SetUpTestSuite() {
        banco_ = new BancoCompras(kDefinicao);
        banco_->Fornecedor(1, "FORNECEDOR");
        banco_->Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, "
            "EMP_REGIMETRIBUTARIO) values (1, 'EMPRESA', 'N')");
        // Each product has one role: 10 is plain, 20 has a grade, and 30 owns a barcode that an
        // item of the note also carries.
        banco_->Produto(10, QStringLiteral("CAMISETA LISA"), QStringLiteral("61091000"));
        banco_->Produto(20, QStringLiteral("CALCA COM GRADE"), QStringLiteral("62034200"));
        banco_->Produto(30, QStringLiteral("DONO DO EAN"));
        // Two entries, so choosing product 20 must give exactly two grade rows.
        banco_->Grade(20, "AZUL", "P");
        banco_->Grade(20, "VERDE", "M");
        // The same barcode as item 2 below, although that item is linked to product 10.
        banco_->Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7891000315507', 30)");
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    void SetUp() override {
        framework::ServicoMensagensTest::SetUp();
        TAmbienteDtmConexao a;
        a.PastaPrograma = pasta_.path();
        dtm_ = std::make_unique<TdtmConexao>(kDefinicao, a);
        // Stands in for the supplier that reading a note would have found; it is the one seeded
        // above.
        dtm_->FIdFornecedorImportacao = 1;
        itens_ = std::make_unique<TItensNotaImportacao>(*dtm_);
        // Item 1 has no product and 10 packages of 12, so 120 units. Item 2 is linked to product
        // 10 but carries the barcode of product 30. Item 3 has no product and a fractional
        // package, 3 x 0.1.
        Item(1, 0, 10, 12, QString());
        Item(2, 10, 2, 1, QStringLiteral("7891000315507"));
        Item(3, 0, 3, 0.1, QString());
        // Adding rows leaves the cursor on the newest one; the dialog must open on item 1.
        itens_->tmpMercadoria.First();
        form_ = std::make_unique<TfrmItemCadastro>(*dtm_, *itens_);
        form_->IdFornecedor = 1;
        // The registration test expects to find this date in the product data handed to the hook.
        form_->DtEntrada = QDateTime(QDate(2026, 12, 30), QTime(10, 0));
        form_->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        // The dialog goes first because it works on the other two, and the working set goes before
        // the data module it was built on.
        form_.reset();
        itens_.reset();
        dtm_.reset();
        framework::ServicoMensagensTest::TearDown();
    }
    // Appends one complete item and posts it. With produto 0 the product key is left unset, which
    // later reads as 0, and the registered description stays empty.
    void Item(int numero, int produto, double compra, double embalagem, const QString& ean) {
        itens_->NovaLinha();
        // Inside this method t is the table and hides the namespace alias of the same name.
        MemoryTable& t = itens_->tmpMercadoria;
        t.SetValue("numero", numero);
        if (produto > 0)
            t.SetValue("IdProduto", produto);
        t.SetValue("Codigo", QStringLiteral("SUP-%1").arg(numero));
        t.SetValue("DescricaoNota", QStringLiteral("ITEM %1 DA NOTA").arg(numero));
        t.SetValue("DescricaoCadastro", produto > 0 ? QStringLiteral("CAMISETA LISA") : QString());
        t.SetValue("CFOP", 1102);
        t.SetValue("Unidade", "UN");
        t.SetValue("QtCompra", compra);
        t.SetValue("QtEmbalagem", embalagem);
        // The quantity a grade has to add up to: 10 x 12 = 120 for item 1. For item 3 the product
        // in doubles is 0.30000000000000004, not 0.3.
        t.SetValue("QtUnitaria", compra * embalagem);
        // Each item is worth 200, the base from which the PIS and COFINS amounts are worked out in
        // the tests.
        t.SetValue("VlTotal", M(200));
        t.SetValue("cst_b", "00");
        t.SetValue("SituacaoTributaria", "T");
        t.SetValue("pcBaseIcms", M(100));
        t.SetValue("pcAliquotaIcms", M(18));
        t.SetValue("NCM", "61091000");
        t.SetValue("EAN", ean);
        t.SetValue("pis_cst", "50");
        t.SetValue("cofins_cst", "50");
        t.Post();
    }
    MemoryTable& M_() { return itens_->tmpMercadoria; }
    // Imitates a user typing into a field. setText clears the modified mark and does not emit
    // editingFinished, so both are done by hand; otherwise the dialog would not take the value as
    // an edit. An unknown field name fails here, but the ASSERT leaves only this helper and the
    // calling test goes on.
    void Digitar(const char* campo, const QString& texto) {
        QLineEdit* e = form_->Campos.value(QString::fromLatin1(campo));
        ASSERT_NE(e, nullptr) << campo;
        e->setText(texto);
        e->setModified(true);
        emit e->editingFinished();
        QApplication::processEvents();
    }
    // Tells whether a page's tab is visible. A widget that is not among the tabs has index -1 and
    // counts as not visible.
    bool Aba(QWidget* w) { return form_->pcItem->isTabVisible(form_->pcItem->indexOf(w)); }

    static BancoCompras* banco_;
    QTemporaryDir pasta_;
    std::unique_ptr<TdtmConexao> dtm_;
    std::unique_ptr<TItensNotaImportacao> itens_;
    std::unique_ptr<TfrmItemCadastro> form_;
};
BancoCompras* FrmItemCadastroTest::banco_ = nullptr;

// The steps build on each other on item 1: an edit, a product with a grade, a grade that is short
// by one and at last one that closes.
TEST_F(FrmItemCadastroTest, CaptionsTabsAndStates) {
    EXPECT_EQ(form_->windowTitle(), t::kTitulo);
    EXPECT_EQ(form_->size(), QSize(900, 579));
    // Holds only after the dialog has been shown and its events processed, both done in SetUp.
    EXPECT_EQ(QApplication::focusWidget(), form_->cbProduto);
    EXPECT_EQ(form_->pcItem->tabText(0), QStringLiteral("Dados da Mercadoria"));
    // A hidden tab keeps its index, so its caption can be read at position 2 even though the tab
    // is not visible.
    EXPECT_EQ(form_->pcItem->tabText(2), QString::fromUtf8("Armas Nu. Série"));
    EXPECT_FALSE(Aba(form_->tsArmas));
    EXPECT_FALSE(Aba(form_->tsGrade));
    EXPECT_EQ(form_->lbDescricaoNota->text(), QStringLiteral("ITEM 1 DA NOTA"));
    // Nothing has been changed yet; the edit of the NCM below is what enables saving.
    EXPECT_FALSE(form_->btSalvar->isEnabled());
    EXPECT_FALSE(form_->Campos.value("QtCompra")->isReadOnly());
    EXPECT_TRUE(form_->Campos.value("EAN")->isReadOnly());
    Digitar("NCM", QStringLiteral("61091010"));
    EXPECT_TRUE(form_->btSalvar->isEnabled());

    // "Alterar mercadoria" without a product.
    form_->Alterar();
    ASSERT_FALSE(janelas_->Dialogos.isEmpty());
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem, t::kNenhumaMercadoria);

    // A product of two grade entries chosen in the list: two grade rows of quantity 0, and
    // the bought quantity locked.
    const int i = form_->cbProduto->findData(20);
    ASSERT_GE(i, 0);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user. The
    // signal is therefore emitted by hand, with the same index.
    form_->cbProduto->setCurrentIndex(i);
    emit form_->cbProduto->activated(i);
    QApplication::processEvents();
    EXPECT_EQ(M_().Value("IdProduto").toInt(), 20);
    EXPECT_EQ(M_().Value("DescricaoCadastro").toString(), QStringLiteral("CALCA COM GRADE"));
    ASSERT_EQ(itens_->tmpGrade.RecordCount(), 2);
    EXPECT_DOUBLE_EQ(N(itens_->tmpGrade.Value("Quantidade")), 0);
    EXPECT_TRUE(M_().Value("PossuiGrade").toBool());
    EXPECT_TRUE(Aba(form_->tsGrade));
    EXPECT_EQ(form_->pcItem->tabText(form_->pcItem->indexOf(form_->tsGrade)),
              QStringLiteral("Grade (CALCA COM GRADE)"));
    EXPECT_TRUE(form_->Campos.value("QtCompra")->isReadOnly());

    // 10 packages of 12: closes only at 120.
    form_->gdGrade->item(0, 2)->setText(QStringLiteral("100"));
    // 100 + 19 = 119, one short of the 120 units of the item. Each setText runs the grid's handler
    // at once, so the total can be checked on the next line.
    form_->gdGrade->item(1, 2)->setText(QStringLiteral("19"));
    EXPECT_DOUBLE_EQ(N(M_().Value("QtGrade")), 119);
    EXPECT_EQ(form_->lbTotalGrade->text(), QStringLiteral("119,0000"));
    // Saving is refused with the divergence message, and the dialog has to stay open so that the
    // grade can be corrected.
    form_->btSalvar->click();
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem, t::kDivergenciaGrade);
    EXPECT_TRUE(form_->isVisible());
    // 100 + 20 = 120 matches the quantity of the item, so finishing is accepted.
    form_->gdGrade->item(1, 2)->setText(QStringLiteral("20"));
    form_->btTerminar->click();
    QApplication::processEvents();
    EXPECT_FALSE(form_->isVisible());
    EXPECT_EQ(form_->result(), QDialog::Accepted);
    // Closing has posted the row; no edit is left pending in the working set.
    EXPECT_EQ(M_().State(), MemoryTable::RowState::Browse);
}

TEST_F(FrmItemCadastroTest, PisFollowsItsRate) {
    // Typed with a decimal comma. The base becomes the item's total, and 200 x 1.65% = 3.30.
    Digitar("pis_aliquota", QStringLiteral("1,65"));
    EXPECT_DOUBLE_EQ(N(M_().Value("pis_bc")), 200);
    EXPECT_NEAR(N(M_().Value("pis_valor")), 3.30, 1e-9);
    EXPECT_EQ(form_->Valores.value("pis_valor")->text(), QStringLiteral("3,30"));
    // A rate of zero clears the base as well as the amount, rather than leaving 200 with nothing
    // due on it.
    Digitar("pis_aliquota", QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(N(M_().Value("pis_bc")), 0);
    EXPECT_DOUBLE_EQ(N(M_().Value("pis_valor")), 0);
    // COFINS is worked out in the same way: 200 x 7.6% = 15.20.
    Digitar("cofins_aliquota", QStringLiteral("7,6"));
    EXPECT_NEAR(N(M_().Value("cofins_valor")), 15.2, 1e-9);
}

TEST_F(FrmItemCadastroTest, TheSearchAndTheRegistrationEachReturnAProduct) {
    // The search: key and description taken, the item posted, its grade rebuilt.
    form_->ProcurarProduto = [](TProduto& p) {
        p.IdProduto = 20;
        p.Descricao = QStringLiteral("CALCA COM GRADE");
    };
    form_->Procurar();
    // Item 1 has no barcode, so linking it raises no warning.
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
    EXPECT_EQ(M_().Value("IdProduto").toInt(), 20);
    EXPECT_EQ(M_().State(), MemoryTable::RowState::Browse);
    EXPECT_EQ(itens_->tmpGrade.RecordCount(), 2);

    // A cancelled registration leaves the item as it was.
    form_->btProximo->click();
    // Two steps forward, from item 1 to item 3, which still has no product.
    form_->btProximo->click();
    ASSERT_EQ(M_().Value("numero").toInt(), 3);
    TProduto recebido;
    // Replaces the product screen and keeps what the dialog proposes for the new product.
    // Returning an empty TProduto is how a cancelled registration is reported.
    form_->CadastrarProduto = [&](const TProduto& p) {
        recebido = p;
        return TProduto{};
    };
    form_->Cadastrar();
    EXPECT_EQ(M_().Value("IdProduto").toInt(), 0);
    // The proposal is built from the item of the note: its description, supplier code and
    // quantity, together with the entry date and the supplier of the dialog.
    EXPECT_EQ(recebido.Descricao, QStringLiteral("ITEM 3 DA NOTA"));
    EXPECT_EQ(recebido.DataEntrada, form_->DtEntrada);
    EXPECT_EQ(recebido.CodigoFornecedor.IdFornecedor, 1);
    EXPECT_EQ(recebido.CodigoFornecedor.Codigo, QStringLiteral("SUP-3"));
    // 3 packages of 0.1. The comparison allows for the last digits of the double product.
    EXPECT_DOUBLE_EQ(recebido.Quantidade, 0.3);

    // A registered product: key, description and NCM, the list refreshed with it.
    banco_->Produto(40, QStringLiteral("ITEM 3 CADASTRADO"), QStringLiteral("99"));
    // Product 40 is already in the database, as a real registration would leave it, so the
    // refreshed list can select it. Its NCM, 99, differs from the 61091000 of the item, which
    // makes the replacement visible.
    form_->CadastrarProduto = [](const TProduto&) {
        TProduto p;
        p.IdProduto = 40;
        p.Descricao = QStringLiteral("ITEM 3 CADASTRADO");
        p.NCM = QStringLiteral("99");
        return p;
    };
    form_->Cadastrar();
    EXPECT_EQ(M_().Value("IdProduto").toInt(), 40);
    EXPECT_EQ(M_().Value("DescricaoCadastro").toString(), QStringLiteral("ITEM 3 CADASTRADO"));
    EXPECT_EQ(M_().Value("NCM").toString(), QStringLiteral("99"));
    EXPECT_EQ(form_->cbProduto->currentData().toInt(), 40);
    // Product 40 has no grade entries, so the item must not ask for one.
    EXPECT_FALSE(M_().Value("PossuiGrade").toBool());

    // Editing without the entry date.
    TProduto editado;
    // Receives the key of the product linked to the item; the description and NCM it returns
    // replace those of the item.
    form_->AlterarProduto = [&](int id, const TProduto& p) {
        editado = p;
        TProduto r;
        r.IdProduto = id;
        r.Descricao = QStringLiteral("ITEM 3 ALTERADO");
        r.NCM = QStringLiteral("61091000");
        return r;
    };
    form_->Alterar();
    // Registering passes the entry date on, while editing must leave it unset.
    EXPECT_FALSE(editado.DataEntrada.isValid());
    EXPECT_EQ(M_().Value("DescricaoCadastro").toString(), QStringLiteral("ITEM 3 ALTERADO"));
    EXPECT_EQ(M_().Value("NCM").toString(), QStringLiteral("61091000"));
    // 0.1 x 3 against a grade of 0.3 closes.
    Digitar("QtGrade", QStringLiteral("0,3"));
    // Product 40 has no grade, so the flag is switched on by hand to make the closing check apply.
    // The total is stored as the raw product 0.1 * 3, which in doubles is slightly above 0.3, and
    // saving must still accept it.
    M_().Edit();
    M_().SetValue("PossuiGrade", true);
    M_().SetValue("QtGrade", 0.1 * 3);
    form_->Salvar();
    EXPECT_FALSE(form_->isVisible());
}

// Linking item 2 again to the product it already has is enough to post it, and posting brings up
// the conflict over its barcode.
TEST_F(FrmItemCadastroTest, AnotherProductsBarcodeStaysWithIt) {
    form_->btProximo->click();
    ASSERT_EQ(M_().Value("numero").toInt(), 2);
    form_->ProcurarProduto = [](TProduto& p) {
        p.IdProduto = 10;
        p.Descricao = QStringLiteral("CAMISETA LISA");
    };
    form_->Procurar();
    // Asked of the database itself: the barcode row must still point to product 30 after the item
    // was posted with product 10.
    EXPECT_EQ(banco_->Inteiro("select EAN_IDPRODUTO from TBEAN where EAN_CODEAN = "
                              "'7891000315507'"),
              30);
    ASSERT_FALSE(janelas_->Dialogos.isEmpty());
    EXPECT_TRUE(janelas_->Dialogos.last().Mensagem.startsWith(
        QString::fromUtf8("Os códigos de barras abaixo já pertencem a outros produtos e não "
                          "foram transferidos:<br>")));
    EXPECT_TRUE(janelas_->Dialogos.last().Mensagem.contains(QStringLiteral("DONO DO EAN")));
}

}  // namespace
}  // namespace tools::nfeimport
