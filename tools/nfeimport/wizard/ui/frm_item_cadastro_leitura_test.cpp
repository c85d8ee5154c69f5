// The item dialog over a working set filled by reading a signed fixture note on a fresh
// embedded database: the note's items as read, a product registered from an item through the
// product screen (cancelled, then confirmed), and an item whose barcode another product holds
// linked by hand: the barcode stays with that product and the warning names it.
#include "tools/nfeimport/wizard/ui/frm_item_cadastro.h"

#include "framework/testing/servico_teste.h"
#include "purchasing/entries/testing/banco_compras_teste.h"
#include "testsupport/janela_modal.h"
#include "tools/nfeimport/datamodule/store/dtm_conexao.h"
#include "tools/nfeimport/datamodule/store/itens_nota_importacao.h"
#include "tools/nfeimport/datamodule/store/leitura_nfe_importacao.h"
#include "tools/nfeimport/product/ui/frm_produto_cadastro.h"
#include "tools/nfeimport/testing/nfe_fornecedor_teste.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace tools::nfeimport {
namespace {

using purchasing::teste::BancoCompras;

// The same name goes to the test database and to TdtmConexao, so the dialog works on the rows
// seeded here and the checks read what it wrote.
const QString kDefinicao = QStringLiteral("ItemCadastroLeitura");
// Seeded for product 30 and also carried by item 1 of the fixture note. The match that the first
// test expects rests on the two being equal.
const QString kEanCamiseta = QStringLiteral("7891234567895");

// One database serves the whole suite, while the data module, the working set and the dialog are
// built anew for each test. Rows written by one test stay for the next, so row counts are compared
// with a count taken beforehand and not with a fixed number.
class FrmItemCadastroLeituraTest : public framework::ServicoMensagensTest {
public:
    static void SetUpTestSuite() {
        banco_ = new BancoCompras(kDefinicao);
        banco_->Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_UF, "
            "EMP_REGIMETRIBUTARIO, EMP_PERMPRODDESCREPETIDA) values (1, 'EMPRESA', "
            "'12.345.678/0001-95', 'MG', 'N', 'N')");
        // An update, not an insert: it relies on the MG row being in the new database already and
        // would change nothing, without an error, if it were not. MG is also the state given to
        // the company above.
        banco_->Exec("update TBUF set UF_ICMS = 18, UF_FCP = 2 where UF_IDUF = 'MG'");
        banco_->Exec("insert into TB_CONFIG_PIS (ID, DESCRICAO, CST) values (1, 'PIS', '01')");
        banco_->Exec("insert into TB_CONFIG_COFINS (ID, DESCRICAO, CST) values (1, 'COF', '01')");
        banco_->Exec(
            "update or insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) "
            "values (1, 'GERAL') matching (DEP_IDDEPARTAMENTO)");
        banco_->Exec(
            "update or insert into TBSECAO (SEC_IDDEPARTAMENTO, SEC_IDSECAO, "
            "SEC_DESCRICAO) values (1, 1, 'GERAL') matching (SEC_IDDEPARTAMENTO, "
            "SEC_IDSECAO)");
        banco_->Exec(
            "update or insert into TBMARCA (MAR_IDMARCA, MAR_DESCRICAO) values (1, "
            "'GERAL') matching (MAR_IDMARCA)");
        // Product 10 has no barcode and is the target of the link made by hand; product 30 is the
        // one that holds the barcode.
        banco_->Produto(10, QStringLiteral("CAMISETA CADASTRADA"));
        banco_->Produto(30, QStringLiteral("DONO DO EAN"));
        // Has to be in place before SetUp reads the note, because the item is matched to its
        // product during that reading.
        banco_->Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values (?, 30)",
                     {kEanCamiseta});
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
        // The fixture note is signed with certificates of the test PKI, so their folder is added
        // before the note is read.
        dtm_->FxNFe().SSL().Confianca().SetPastaAdicional(
            dfe::nfe::testing::Pki().clientes.Pasta());
        itens_ = std::make_unique<TItensNotaImportacao>(*dtm_);
        // Needed only to fill dtm_ and itens_; it ends with SetUp, and the dialog works on what it
        // left in them.
        TLeituraNFeImportacao leitura(*dtm_, *itens_);
        // The protocol is built from the key and digest of this same signed note, so that the two
        // halves of the document agree.
        const auto a2 = assinador_.Assinar();
        const QString xml = teste::AssinadorNFeFornecedor::Proc(
            a2.nfe, teste::AssinadorNFeFornecedor::Protocolo(a2.chave, a2.digest));
        // A fixture that breaks the schema stops here with the schema message. A fatal failure in
        // SetUp also keeps the test body from running with a null form_.
        ASSERT_EQ(assinador_.ErroEsquema(xml), QString());
        leitura.CarregarTexto(xml);
        // Messages shown while reading are dropped, so a test can count just those raised by the
        // dialog.
        janelas_->Dialogos.clear();
        // The dialog shows the current row of the table, so the cursor goes to item 1 before it is
        // built.
        itens_->tmpMercadoria.First();
        form_ = std::make_unique<TfrmItemCadastro>(*dtm_, *itens_);
        // This day comes back as the last purchase date of the product registered in the second
        // test.
        form_->DtEntrada = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
        form_->IdFornecedor = dtm_->FIdFornecedorImportacao;
        form_->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        // Released in reverse order of creation: the dialog was given both other objects, and the
        // working set was given the data module.
        form_.reset();
        itens_.reset();
        dtm_.reset();
        framework::ServicoMensagensTest::TearDown();
    }
    // Reads from the current row, so the answer changes whenever the dialog moves to another item.
    QVariant V(const char* campo) { return itens_->tmpMercadoria.Value(campo); }

    static BancoCompras* banco_;
    QTemporaryDir pasta_;
    teste::AssinadorNFeFornecedor assinador_;
    std::unique_ptr<TdtmConexao> dtm_;
    std::unique_ptr<TItensNotaImportacao> itens_;
    std::unique_ptr<TfrmItemCadastro> form_;
};
BancoCompras* FrmItemCadastroLeituraTest::banco_ = nullptr;

TEST_F(FrmItemCadastroLeituraTest, TheBarcodeOfAnotherProductStaysWithIt) {
    // Item 1 was matched by its barcode to the product that holds it.
    ASSERT_EQ(V("numero").toInt(), 1);
    EXPECT_EQ(V("IdProduto").toInt(), 30);
    // The item number is padded to three digits, 1 giving "001".
    EXPECT_EQ(form_->lbNumero->text(), QStringLiteral("001"));
    EXPECT_EQ(form_->cbProduto->currentText(), QStringLiteral("DONO DO EAN"));
    // Linked by hand to another product and posted.
    form_->ProcurarProduto = [](TProduto& p) {
        p.IdProduto = 10;
        p.Descricao = QStringLiteral("CAMISETA CADASTRADA");
    };
    // Calls the hook set above in place of a search window, takes over the key and description it
    // filled in, and posts the item. The warning about the barcode comes out of this call.
    form_->Procurar();
    EXPECT_EQ(V("IdProduto").toInt(), 10);
    EXPECT_EQ(
        banco_->Inteiro("select EAN_IDPRODUTO from TBEAN where EAN_CODEAN = ?", {kEanCamiseta}),
        30);
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    const QString aviso = janelas_->Dialogos.at(0).Mensagem;
    EXPECT_TRUE(aviso.startsWith(
        QString::fromUtf8("Os códigos de barras abaixo já pertencem a outros produtos e não "
                          "foram transferidos:<br>")))
        << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(kEanCamiseta));
    EXPECT_TRUE(aviso.contains(QStringLiteral("DONO DO EAN"))) << aviso.toStdString();
}

TEST_F(FrmItemCadastroLeituraTest, AProductRegisteredFromTheItem) {
    // Moves the shared cursor to item 2, which the reading left without a product.
    form_->btProximo->click();
    ASSERT_EQ(V("numero").toInt(), 2);
    EXPECT_EQ(V("IdProduto").toInt(), 0);
    // Kept from the note before anything is registered, to be compared with the product screen and
    // with the item afterwards.
    const QString descricao = V("DescricaoNota").toString();
    const int produtos = banco_->Inteiro("select count(*) from TBPRODUTO");

    // Cancelled: no product, the item unchanged.
    testsupport::QuandoModal<TfrmProdutoCadastro>(
        [](TfrmProdutoCadastro& f) { f.btCancela->click(); });
    // Blocks while the modal product screen is open, which is why the click on its cancel button
    // had to be armed first.
    form_->Cadastrar();
    EXPECT_EQ(banco_->Inteiro("select count(*) from TBPRODUTO"), produtos);
    EXPECT_EQ(V("IdProduto").toInt(), 0);

    // Confirmed: the item takes the new product's key, description and NCM.
    janelas_->ResponderDialogo(framework::mrYes);
    // Filled by the callback while Cadastrar is running, so it must outlive that call.
    QString descricaoTela;
    testsupport::QuandoModal<TfrmProdutoCadastro>([&](TfrmProdutoCadastro& f) {
        // Read before the click, since confirming closes the screen.
        descricaoTela = f.edDescricao->text();
        f.btConfirma->click();
    });
    form_->Cadastrar();
    EXPECT_EQ(descricaoTela, descricao);
    // One more than before the cancelled attempt, which shows that only the confirmed one wrote a
    // row.
    EXPECT_EQ(banco_->Inteiro("select count(*) from TBPRODUTO"), produtos + 1);
    // The key is given by the database, so the test can only require that it is positive and then
    // use it to look the product up.
    const int novo = V("IdProduto").toInt();
    ASSERT_GT(novo, 0);
    EXPECT_EQ(V("DescricaoCadastro").toString(), descricao);
    EXPECT_EQ(V("NCM").toString(),
              banco_->Texto("select PROD_CODNCM from TBPRODUTO where PROD_IDPRODUTO = ?", {novo}));
    EXPECT_EQ(form_->cbProduto->currentData().toInt(), novo);
    // The dialog's entry date, 2 March 2026 at 9:00, arrives without its time.
    EXPECT_EQ(
        banco_->Texto("select PROD_ULTIMACOMPRA from TBPRODUTO where PROD_IDPRODUTO = ?", {novo}),
        QStringLiteral("2026-03-02"));
}

}  // namespace
}  // namespace tools::nfeimport
