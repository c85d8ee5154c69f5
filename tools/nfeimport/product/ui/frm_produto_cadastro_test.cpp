// The import's product screen offscreen at 1366x768 on a fresh embedded database: its pages
// and captions, the tax-situation, description, service-type, scale, grade and recipe rules
// as the controls run them, the quick registers, the pricing figures and the web search;
// Confirmar saving the product and Cancelar leaving none.
#include "tools/nfeimport/product/ui/frm_produto_cadastro.h"

#include "framework/testing/servico_teste.h"
#include "platform/base/currency.h"
#include "purchasing/entries/testing/banco_compras_teste.h"
#include "testsupport/janela_modal.h"
#include "tools/nfeimport/dialogs/ui/frm_cadastros_rapidos.h"
#include "tools/nfeimport/product/store/cadastro_produto_importacao.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace tools::nfeimport {
namespace {

using platform::base::Currency;
using products::TDetalheProduto;
using purchasing::teste::BancoCompras;

// Runs the real screen and its session against one embedded database that serves the whole suite,
// while the session and the screen are built afresh for a test by Abrir. A test acts on the
// controls or on the session and reads the result back from both, and from janelas_, which records
// the messages and supplies the answers to questions. Nothing here resets the database between
// tests, so saved products and registers stay for the tests that follow; product checks therefore
// compare a count taken before with one taken after.
class FrmProdutoCadastroTest : public framework::ServicoMensagensTest {
public:
    // Runs once, before the first test. The rows below are the fixed data the expected values rest
    // on, so changing a number here changes results further down.
    static void SetUpTestSuite() {
        banco_ = new BancoCompras(QStringLiteral("ProdutoCadastroTela"));
        // With "matching" the row of company 1 is updated if it is there and inserted if not, so
        // this works whatever the new database already holds. The department, section and brand
        // below use the same form.
        banco_->Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_MARGEM_PADRAO, "
            "EMP_PRECIFICA_NFE, EMP_PERMPRODDESCREPETIDA, EMP_REGIMETRIBUTARIO, EMP_ALIQPIS, "
            "EMP_ALIQCOFINS, EMP_CUSTOFIXO) values (1, 'EMPRESA TESTE', 30, 'S', 'N', 'N', 1.65, "
            "7.6, 10) matching (EMP_IDEMPRESA)");
        // The CST '01' of this row is the text SubListsAndSettings expects in the PIS figures.
        banco_->Exec("insert into TB_CONFIG_PIS (ID, DESCRICAO, CST) values (1, 'PIS', '01')");
        banco_->Exec("insert into TB_CONFIG_COFINS (ID, DESCRICAO, CST) values (1, 'COF', '01')");
        banco_->Exec(
            "update or insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) "
            "values (1, 'GERAL') matching (DEP_IDDEPARTAMENTO)");
        // A section is identified by department and section together, so both columns are matched.
        // QuickRegistersFillTheirFields counts on this when another section 1 appears under a new
        // department.
        banco_->Exec(
            "update or insert into TBSECAO (SEC_IDDEPARTAMENTO, SEC_IDSECAO, "
            "SEC_DESCRICAO) values (1, 1, 'GERAL') matching (SEC_IDDEPARTAMENTO, "
            "SEC_IDSECAO)");
        banco_->Exec(
            "update or insert into TBMARCA (MAR_IDMARCA, MAR_DESCRICAO) values (1, "
            "'GERAL') matching (MAR_IDMARCA)");
        // The product has to exist before the update below can reach it. Its description is the
        // one the repeated-description rule runs into.
        banco_->Produto(123, QStringLiteral("CAMISA POLO"));
        // Entries 5 less exits 0 leave a stock of 5, shown as "5,000", and that stock is what
        // blocks the grade of this product.
        banco_->Exec(
            "update TBPRODUTO set PROD_QTENTRADAS = 5, PROD_QTSAIDAS = 0, "
            "PROD_VLRCOMPRA = 10, PROD_VLRUNITARIO = 20, PROD_IDDEPARTAMENTO = 1, "
            "PROD_IDSECAO = 1, PROD_IDMARCA = 1 where PROD_IDPRODUTO = 123");
        banco_->Produto(124, QStringLiteral("TECIDO"));
        // The purchase value 2.5 is the recipe's cost per unit: 4 units of this product make 10.
        banco_->Exec(
            "update TBPRODUTO set PROD_VLRCOMPRA = 2.5, PROD_ATIVO = 'S' where "
            "PROD_IDPRODUTO = 124");
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    // An invoice line that passes the checks as it stands: CST 00 together with a rate of 18. With
    // the rate at 0 the same line is refused, which the last test uses.
    static TProduto Linha(const QString& descricao) {
        TProduto p;
        p.DataEntrada = QDateTime(QDate(2026, 12, 20), QTime(9, 0));
        p.Descricao = descricao;
        p.ValorUnitario = 10;
        p.Unidade = QStringLiteral("UN");
        p.CstB = QStringLiteral("00");
        p.SituacaoTributaria = QStringLiteral("T");
        p.BaseIcms = 100;
        p.Aliquota = 18;
        p.NCM = QStringLiteral("61091000");
        p.Quantidade = 1;
        return p;
    }
    // A product number above 0 opens that product for alteration; 0 prepares a new one from the
    // line. The session must be prepared before the screen is built, because the screen is handed
    // a reference to it and shows its values.
    void Abrir(int produto = 0, const QString& descricao = QStringLiteral("PRODUTO NOVO")) {
        cadastro_ = std::make_unique<TCadastroProdutoImportacao>(banco_->Definicao());
        if (produto > 0)
            cadastro_->PrepararAlteracao(produto, Linha(descricao));
        else
            cadastro_->PrepararCadastro(Linha(descricao));
        tela_ = std::make_unique<TfrmProdutoCadastro>(*cadastro_, banco_->Definicao());
        tela_->resize(1366, 768);
        tela_->show();
        // Lets the pending show and focus events run, so that visibility and the focused control
        // can be checked straight after.
        QApplication::processEvents();
    }
    void TearDown() override {
        // The screen goes before the session it was built on. A test that did not call Abrir has
        // both pointers empty, and the resets then do nothing.
        tela_.reset();
        cadastro_.reset();
        framework::ServicoMensagensTest::TearDown();
    }
    // A null value comes back as an empty string, and padding blanks are cut, so a comparison
    // needs just the bare text.
    QString V(const char* campo) {
        return cadastro_->Valor(QString::fromLatin1(campo)).toString().trimmed();
    }
    // Currency is a type of the program's own, which QVariant does not turn into a double by
    // itself, so it is taken out first; other numbers convert directly.
    double N(const char* campo) {
        const QVariant v = cadastro_->Valor(QString::fromLatin1(campo));
        return v.metaType() == QMetaType::fromType<Currency>() ? v.value<Currency>().ToDouble()
                                                               : v.toDouble();
    }
    void Escolher(QComboBox* combo, const QString& chave) {
        const int i = combo->findData(chave);
        // A failed ASSERT leaves this helper alone, not the calling test, whose later lines still
        // run with the old choice. An index that is already current emits no change signal either,
        // so choose an entry that differs.
        ASSERT_GE(i, 0) << chave.toStdString();
        combo->setCurrentIndex(i);
        QApplication::processEvents();
    }
    // Imitates typing and leaving the field. setText clears the modified mark and does not emit
    // editingFinished, so both are supplied by hand, in this order, for the handler to see an
    // edited field.
    void Digitar(QLineEdit* edit, const QString& texto) {
        edit->setFocus();
        edit->setText(texto);
        edit->setModified(true);
        emit edit->editingFinished();
        QApplication::processEvents();
    }
    // The title must match a key of Paginas exactly, accents included. An unknown title gives a
    // null page, index -1 and the answer "not visible".
    int Paginas(const char* titulo) {
        QWidget* p = tela_->Paginas.value(QString::fromUtf8(titulo));
        return tela_->pcDados->isTabVisible(tela_->pcDados->indexOf(p));
    }

    static BancoCompras* banco_;
    // Declared before the screen, so that the reverse order of destruction also removes the screen
    // first.
    std::unique_ptr<TCadastroProdutoImportacao> cadastro_;
    std::unique_ptr<TfrmProdutoCadastro> tela_;
};
BancoCompras* FrmProdutoCadastroTest::banco_ = nullptr;

TEST_F(FrmProdutoCadastroTest, PagesCaptionsAndTheTaxSituation) {
    Abrir();
    // Opening shows the row and changes none of it.
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
    EXPECT_EQ(V("PROD_IDSECAO"), QStringLiteral("1"));
    EXPECT_EQ(V("PROD_IDUNIDADE"), QStringLiteral("UN"));
    // Linha sets no CFOP, so 5102 is filled in while the product is prepared or opened.
    EXPECT_EQ(V("PROD_CFOP"), QStringLiteral("5102"));
    EXPECT_EQ(tela_->cbUnidade->currentData().toString(), QStringLiteral("UN"));
    // The eight digits are shown in groups of 2, 2, 2, 1 and 1: 61091000 becomes 61.09.10.0.0.
    EXPECT_EQ(tela_->edNCM->text(), QStringLiteral("61.09.10.0.0"));
    // The caption reads "Alteração" here although the product is a new one.
    EXPECT_EQ(tela_->windowTitle(), QString::fromUtf8("Cadastro de Produto [Alteração]"));
    EXPECT_EQ(QApplication::focusWidget(), tela_->edDescricao);
    EXPECT_EQ(tela_->edDescricao->text(), QStringLiteral("PRODUTO NOVO"));
    EXPECT_EQ(tela_->pcPrincipal->tabText(0), QStringLiteral("&1 Dados produto"));
    EXPECT_EQ(tela_->pcPrincipal->tabText(1), QString::fromUtf8("&2 Precificação"));
    EXPECT_TRUE(tela_->pcPrincipal->isTabVisible(1));
    EXPECT_TRUE(tela_->btConfirma->isEnabled());
    EXPECT_TRUE(tela_->btConfirma->isVisible());
    // A layout whose minimum size exceeded 1366x768 would push the window past the size asked for
    // in Abrir, and the frame is counted too.
    const QRect tela = tela_->frameGeometry();
    EXPECT_LE(tela.width(), 1366);
    EXPECT_LE(tela.height(), 768);
    for (const char* pagina :
         {"ICMS", "Códigos de barras", "Grade", "Códigos de fornecedor", "Códigos de Referência",
          "IPI", "PIS", "Cofins", "Auxiliares", "Observações", "Outras informações"})
        EXPECT_TRUE(Paginas(pagina)) << pagina;
    // These pages depend on the product's own marks. The next test brings up "Balança" and
    // "Receita para Produção" by setting them.
    for (const char* oculta :
         {"Receita para Produção", "Kit de Produtos", "Receita para Desmembramento", "Balança"})
        EXPECT_FALSE(Paginas(oculta)) << oculta;
    EXPECT_EQ(tela_->Marcas.size(), 15);
    EXPECT_FALSE(tela_->Marcas.value(QStringLiteral("PROD_IPPT"))->isEnabled());
    EXPECT_EQ(tela_->lbVlrCompra->text(), QStringLiteral("Valor Compra *"));

    // The line came in with CST 00 and rate 18. Situation F replaces them with 60 and 0 and locks
    // the rate, and the CST box has to follow the session.
    Escolher(tela_->cbSituacao, QStringLiteral("F"));
    EXPECT_EQ(V("PROD_IDCSTB"), QStringLiteral("60"));
    EXPECT_DOUBLE_EQ(N("PROD_ICMS"), 0);
    EXPECT_FALSE(tela_->cbAliquota->isEnabled());
    EXPECT_EQ(tela_->cbCST->currentData().toString(), QStringLiteral("60"));
    // S swaps the goods fields for the service ones: NCM becomes "00", NCM and CFOP are locked and
    // the service type opens. The service-type loop below needs this situation.
    Escolher(tela_->cbSituacao, QStringLiteral("S"));
    EXPECT_EQ(V("PROD_CODNCM"), QStringLiteral("00"));
    EXPECT_EQ(V("PROD_IDCSTB"), QStringLiteral("90"));
    EXPECT_FALSE(tela_->edNCM->isEnabled());
    EXPECT_FALSE(tela_->cbCFOP->isEnabled());
    EXPECT_TRUE(tela_->edTipoServico->isEnabled());
    // Service types: 101 taken, 50 refused, 0 and empty taken.
    for (const char* tipo : {"101", "50", "0", ""}) {
        // The list of messages keeps growing through the test, so a refusal is seen as one more
        // entry than before: "50" adds 1, the other three add 0.
        const int antes = janelas_->Dialogos.size();
        Digitar(tela_->edTipoServico, QString::fromLatin1(tipo));
        const bool recusado = QLatin1String(tipo) == "50";
        EXPECT_EQ(janelas_->Dialogos.size(), antes + (recusado ? 1 : 0)) << tipo;
        if (recusado) {
            EXPECT_EQ(janelas_->Dialogos.last().Mensagem,
                      textos_tela_produto::kTipoServicoNaoCadastrado);
        }
    }
    // Going back to T after F and S shows that the locks set by both are lifted again.
    Escolher(tela_->cbSituacao, QStringLiteral("T"));
    EXPECT_EQ(V("PROD_IDCSTB"), QStringLiteral("00"));
    EXPECT_TRUE(tela_->edNCM->isEnabled());
    EXPECT_TRUE(tela_->cbAliquota->isEnabled());
}

TEST_F(FrmProdutoCadastroTest, DescriptionScaleGradeAndRecipe) {
    Abrir();
    // This description belongs to product 123 from the suite's data. The message names it padded
    // to five digits, "00123", and both the session and the field must return to the former text.
    Digitar(tela_->edDescricao, QStringLiteral("CAMISA POLO"));
    ASSERT_FALSE(janelas_->Dialogos.isEmpty());
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem,
              textos_tela_produto::kDescricaoRepetida.arg(QStringLiteral("00123")));
    EXPECT_EQ(V("PROD_DESCRICAO"), QStringLiteral("PRODUTO NOVO"));
    EXPECT_EQ(tela_->edDescricao->text(), QStringLiteral("PRODUTO NOVO"));

    tela_->Marcas.value(QStringLiteral("PROD_BALANCA"))->setChecked(true);
    EXPECT_TRUE(Paginas("Balança"));
    EXPECT_TRUE(tela_->Marcas.value(QStringLiteral("PROD_PESADO"))->isEnabled());
    tela_->Marcas.value(QStringLiteral("PROD_PESADO"))->setChecked(true);
    // Written straight into the session, so that clearing the scale mark below has a text to
    // remove.
    cadastro_->DefinirValor(QStringLiteral("PROD_RECEITA"), QStringLiteral("FARINHA"));
    // Taking the scale mark off must also undo what hangs on it: PROD_PESADO returns to "N", the
    // text becomes null and the box is locked again.
    tela_->Marcas.value(QStringLiteral("PROD_BALANCA"))->setChecked(false);
    EXPECT_EQ(V("PROD_PESADO"), QStringLiteral("N"));
    EXPECT_TRUE(cadastro_->Valor(QStringLiteral("PROD_RECEITA")).isNull());
    EXPECT_FALSE(tela_->Marcas.value(QStringLiteral("PROD_PESADO"))->isEnabled());

    // The pricing figures of the row.
    const auto formacao = cadastro_->Sessao().FormacaoPreco();
    // The expected text is the session's own figure in Brazilian format (1234.5 would read
    // "1.234,50"), so this checks that the screen shows the right figure, not how the figure is
    // calculated.
    EXPECT_EQ(tela_->Figuras.value(QStringLiteral("Custo mais impostos"))->text(),
              QLocale(QLocale::Portuguese, QLocale::Brazil)
                  .toString(formacao.CustoMaisImpostos.ToDouble(), 'f', 2));
    EXPECT_EQ(tela_->Figuras.size(), 9);

    // Own production with a recipe: its total is the purchase value.
    cadastro_->DefinirValor(QStringLiteral("PROD_IPPT"), QStringLiteral("P"));
    // NovaLinha gives the index of the row it added, which the two calls below need to fill in the
    // component and its quantity.
    const int r = cadastro_->NovaLinha(TDetalheProduto::dpReceita);
    cadastro_->Sessao().DefinirValorDetalhe(TDetalheProduto::dpReceita, r,
                                            QStringLiteral("ID_PRODUTO"), 124);
    cadastro_->Sessao().DefinirValorDetalhe(TDetalheProduto::dpReceita, r,
                                            QStringLiteral("QUANTIDADE"),
                                            QVariant::fromValue(Currency::FromInt(4)));
    // The recipe was entered through the session, past the controls, so the screen has to be told
    // to show it.
    tela_->Exibir();
    EXPECT_TRUE(Paginas("Receita para Produção"));
    EXPECT_EQ(tela_->lbVlrCompra->text(), QStringLiteral("Valor Producao *"));
    EXPECT_DOUBLE_EQ(N("PROD_VLRCOMPRA"), 10);
    EXPECT_EQ(tela_->edVlrCompra->text(), QStringLiteral("10,00"));
    QTableWidget* receita = tela_->Grades.value(int(TDetalheProduto::dpReceita));
    // An ASSERT, because item(0, 4) on an empty table would be a null pointer. The same guard
    // stands before the grade checks in the next test.
    ASSERT_EQ(receita->rowCount(), 1);
    // Quantity 4 times the 2.50 of product 124 gives the row total of 10,00.
    EXPECT_EQ(receita->item(0, 4)->text(), QStringLiteral("10,00"));
}

TEST_F(FrmProdutoCadastroTest, TheGradeOfAProductWithStock) {
    Abrir(123, QStringLiteral("CAMISA POLO"));
    EXPECT_EQ(tela_->lbEstoqueAtual->text(), QStringLiteral("5,000"));
    const int r = cadastro_->NovaLinha(TDetalheProduto::dpGrade);
    (void)r;
    tela_->Exibir();
    QTableWidget* grade = tela_->Grades.value(int(TDetalheProduto::dpGrade));
    ASSERT_EQ(grade->rowCount(), 1);
    // The product holds 5 in stock, so the edit is refused: the call returns false and leaves a
    // message.
    EXPECT_FALSE(tela_->AlterarCelula(TDetalheProduto::dpGrade, 0, QStringLiteral("COR"),
                                      QStringLiteral("AZUL")));
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem, textos_tela_produto::kGradeComEstoque);

    // A row holding stock is not removed.
    auto& linhas = cadastro_->Sessao().ObterDetalhe(TDetalheProduto::dpGrade);
    linhas.SetValue(0, QStringLiteral("QT_ENTRADAS"), QVariant::fromValue(Currency::FromInt(2)));
    tela_->Exibir();
    // RemoverLinha is told the list but not the row; the row is the table's current one, so it is
    // selected after the redraw.
    grade->setCurrentCell(0, 0);
    tela_->RemoverLinha(TDetalheProduto::dpGrade);
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem, textos_tela_produto::kRemoverGradeComEstoque);
    EXPECT_EQ(cadastro_->Linhas(TDetalheProduto::dpGrade).size(), 1);
    // Without stock, after the question.
    linhas.SetValue(0, QStringLiteral("QT_ENTRADAS"), QVariant::fromValue(Currency()));
    // The answer is set before the action, because the question is asked and answered inside the
    // call. The other questions in these tests follow the same order.
    janelas_->ResponderDialogo(framework::mrYes);
    tela_->RemoverLinha(TDetalheProduto::dpGrade);
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem,
              QStringLiteral("Deseja remover o item selecionado?"));
    EXPECT_TRUE(cadastro_->Linhas(TDetalheProduto::dpGrade).isEmpty());
}

TEST_F(FrmProdutoCadastroTest, SubListsAndSettings) {
    Abrir();
    // The chosen PIS setting's figures.
    EXPECT_EQ(tela_->Configuracoes.value(QStringLiteral("PROD_CFG_PIS_CST"))->text(),
              QStringLiteral("01"));
    // Entering the empty barcode list starts a row of unit "UN" by 1; the arrow down on the
    // last row adds another.
    QTableWidget* eans = tela_->Grades.value(int(TDetalheProduto::dpCodigoBarras));
    // The page has to be in front before its table can take the focus, and it is the arrival of
    // the focus that starts the first row.
    tela_->pcDados->setCurrentWidget(tela_->Paginas.value(QString::fromUtf8("Códigos de barras")));
    eans->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(cadastro_->Linhas(TDetalheProduto::dpCodigoBarras).size(), 1);
    EXPECT_EQ(eans->item(0, 1)->text(), QStringLiteral("UN"));
    // A well-formed EAN-13. The digits in odd places add up to 22 and those in even places to 17;
    // 22 + 3 x 17 = 73, so the check digit is 7.
    EXPECT_TRUE(tela_->AlterarCelula(TDetalheProduto::dpCodigoBarras, 0,
                                     QStringLiteral("EAN_CODEAN"),
                                     QStringLiteral("7891000315507")));
    QTest::keyClick(eans, Qt::Key_Down);
    EXPECT_EQ(cadastro_->Linhas(TDetalheProduto::dpCodigoBarras).size(), 2);
    // Removing asks first, "no" by default.
    janelas_->ResponderDialogo(framework::mrNo);
    tela_->RemoverLinha(TDetalheProduto::dpCodigoBarras);
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem,
              QStringLiteral("Deseja realmente excluir o EAN selecionado?"));
    EXPECT_EQ(janelas_->Dialogos.last().Titulo, QStringLiteral("Excluir"));
    EXPECT_EQ(cadastro_->Linhas(TDetalheProduto::dpCodigoBarras).size(), 2);
    janelas_->ResponderDialogo(framework::mrYes);
    // Selects the second, still blank row, so the row with the code is the one left over.
    eans->setCurrentCell(1, 0);
    tela_->RemoverLinha(TDetalheProduto::dpCodigoBarras);
    EXPECT_EQ(cadastro_->Linhas(TDetalheProduto::dpCodigoBarras).size(), 1);
}

TEST_F(FrmProdutoCadastroTest, QuickRegistersFillTheirFields) {
    Abrir();
    // Arranged before the call, since NovoDepartamento does not return until the modal window
    // closes. The function fills in that window and confirms it from inside.
    testsupport::QuandoModal<TfrmDepartamentoCadastro>([](TfrmDepartamentoCadastro& f) {
        f.edDescricao->setText(QStringLiteral("CALCADOS"));
        f.btConfirma->click();
    });
    tela_->NovoDepartamento();
    // The number is read from the database by its description, which shows that the department was
    // really stored and is the one the session now points to.
    const int departamento = banco_->Inteiro(
        "select DEP_IDDEPARTAMENTO from TBDEPARTAMENTO where DEP_DESCRICAO = "
        "'CALCADOS'");
    EXPECT_EQ(cadastro_->Valor(QStringLiteral("PROD_IDDEPARTAMENTO")).toInt(), departamento);
    EXPECT_EQ(tela_->cbDepartamento->currentText(), QStringLiteral("CALCADOS"));

    testsupport::QuandoModal<TfrmSecaoCadastro>([](TfrmSecaoCadastro& f) {
        f.edDescricao->setText(QStringLiteral("TENIS"));
        f.btConfirma->click();
    });
    tela_->NovaSecao();
    // Section 1 of department 1 already exists as GERAL. The new section also gets 1 because it
    // belongs to the department just created, and the text TENIS tells the two apart.
    EXPECT_EQ(cadastro_->Valor(QStringLiteral("PROD_IDSECAO")).toInt(), 1);
    EXPECT_EQ(tela_->cbSecao->currentText(), QStringLiteral("TENIS"));

    testsupport::QuandoModal<TfrmMarcaCadastro>([](TfrmMarcaCadastro& f) {
        f.edDescricao->setText(QStringLiteral("MARCA RAPIDA"));
        f.btConfirma->click();
    });
    tela_->NovaMarca();
    EXPECT_EQ(tela_->cbMarca->currentText(), QStringLiteral("MARCA RAPIDA"));
    EXPECT_EQ(cadastro_->Valor(QStringLiteral("PROD_IDMARCA")).toInt(),
              banco_->Inteiro("select MAR_IDMARCA from TBMARCA where MAR_DESCRICAO = 'MARCA "
                              "RAPIDA'"));

    // Cancelar: the quick registers stay, the product does not.
    const int produtos = banco_->Inteiro("select count(*) from TBPRODUTO");
    tela_->btCancela->click();
    QApplication::processEvents();
    EXPECT_FALSE(tela_->isVisible());
    // Compared with the count taken just before the click, since products saved by other tests may
    // be in the table too.
    EXPECT_EQ(banco_->Inteiro("select count(*) from TBPRODUTO"), produtos);
}

TEST_F(FrmProdutoCadastroTest, TheWebSearchAndConfirmar) {
    Abrir(0, QString::fromUtf8("CAFÉ TORRADO"));
    // Without a search address the button stays locked; defining one below opens it.
    EXPECT_FALSE(tela_->btBuscaInternet->isEnabled());
    QStringList abertos;
    // Takes the place of the real opener, so no browser starts and the address can be inspected.
    // It holds a reference to a local list and must not be called once the test body has ended.
    tela_->AbrirEndereco = [&](const QString& e) {
        abertos << e;
        return true;
    };
    tela_->DefinirEnderecoBusca(QStringLiteral("https://busca.example/?q=%s"));
    ASSERT_TRUE(tela_->btBuscaInternet->isEnabled());
    tela_->btBuscaInternet->click();
    // The %s gives way to the description, percent-encoded as UTF-8: É is the two bytes C3 89 and
    // the blank becomes %20.
    EXPECT_EQ(abertos, QStringList{QStringLiteral("https://busca.example/?q=CAF%C3%89%20TORRADO")});

    // Confirmar asks first; "no" keeps the screen open with nothing written.
    const int antes = banco_->Inteiro("select count(*) from TBPRODUTO");
    janelas_->ResponderDialogo(framework::mrNo);
    tela_->btConfirma->click();
    EXPECT_TRUE(tela_->isVisible());
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem,
              QStringLiteral("Deseja realmente gravar as informações digitadas?"));
    EXPECT_EQ(banco_->Inteiro("select count(*) from TBPRODUTO"), antes);
    janelas_->ResponderDialogo(framework::mrYes);
    tela_->btConfirma->click();
    QApplication::processEvents();
    EXPECT_FALSE(tela_->isVisible());
    EXPECT_EQ(tela_->result(), QDialog::Accepted);
    // The number of the saved product is taken from the session after the screen has closed, and
    // the row is then looked up by it in the database.
    const int id = cadastro_->Retorno().IdProduto;
    EXPECT_GT(id, 0);
    EXPECT_EQ(banco_->Texto("select PROD_DESCRICAO from TBPRODUTO where PROD_IDPRODUTO = ?", {id}),
              QString::fromUtf8("CAFÉ TORRADO"));
}

TEST_F(FrmProdutoCadastroTest, CadastrarProdutoReturnsTheConfirmedProduct) {
    // CadastrarProduto builds and runs its own screen, so Abrir is not used here. Both the "yes"
    // to the question and the click on Confirmar must be in place beforehand, as the call returns
    // only after the screen closes.
    janelas_->ResponderDialogo(framework::mrYes);
    testsupport::QuandoModal<TfrmProdutoCadastro>(
        [](TfrmProdutoCadastro& f) { f.btConfirma->click(); });
    const TProduto p =
        TfrmProdutoCadastro::CadastrarProduto(banco_->Definicao(), Linha(QStringLiteral("MEIA")));
    EXPECT_GT(p.IdProduto, 0);
    EXPECT_EQ(p.Descricao, QStringLiteral("MEIA"));
    // The returned product carries the plain digits of the NCM, without the points the screen
    // shows.
    EXPECT_EQ(p.NCM, QStringLiteral("61091000"));

    testsupport::QuandoModal<TfrmProdutoCadastro>(
        [](TfrmProdutoCadastro& f) { f.btCancela->click(); });
    const TProduto cancelado = TfrmProdutoCadastro::AlterarProduto(banco_->Definicao(), p.IdProduto,
                                                                   Linha(QStringLiteral("MEIA")));
    // After Cancelar the result is an empty product, even though an existing number was passed in.
    // A caller can tell by IdProduto being 0.
    EXPECT_EQ(cancelado.IdProduto, 0);
    EXPECT_TRUE(cancelado.Descricao.isEmpty());

    // A line of CST 00 without rate is refused before any screen.
    TProduto semAliquota = Linha(QStringLiteral("SEM ALIQUOTA"));
    semAliquota.Aliquota = 0;
    // No function is arranged for a modal window, because none may open: a screen appearing here
    // would wait with nobody to close it.
    EXPECT_THROW(TfrmProdutoCadastro::CadastrarProduto(banco_->Definicao(), semAliquota),
                 platform::base::EErro);
}

}  // namespace
}  // namespace tools::nfeimport
