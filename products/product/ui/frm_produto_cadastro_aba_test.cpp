/*
 * Drives the product registration tab the way a user would and checks what reaches the record, the
 * screen and the database. A test puts rows in with SQL, opens a tab on a session, works its
 * editors, grids and buttons, then reads the outcome from the session's values, the widgets, the
 * recorded messages or the tables. The session holds the record and the tab edits it, so many
 * checks look at both sides of the same column. Dialog answers and pickers have to be set before
 * the action that needs them, because the action runs to its end inside a single call.
 */
#include "products/product/ui/frm_produto_cadastro_aba.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "products/product/testing/janelas_produto_teste.h"
#include "tax/rtc/ui/frm_rtc_busca.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

namespace products {
namespace {

using namespace mensagens_ficha_produto;

// Holds one session and one tab at a time. A test that needs a clean record replaces the session
// first and then opens another tab on it.
class FrmProdutoCadastroAbaTest : public teste::JanelasProdutoTest {
protected:
    void SetUp() override {
        teste::JanelasProdutoTest::SetUp();
        sessao = std::make_unique<TSessaoProdutoFireDAC>(framework::kDefinicaoConexao);
    }
    // A code opens that product, 0 opens a new one, and 0 with an origin opens a clone of the
    // origin. The previous tab is destroyed when the new one is assigned, so a reference returned
    // by an earlier call must not be used after this one.
    TfrmProdutoCadastroAba& Aba(int codigo, int origem = 0) {
        aba = std::make_unique<TfrmProdutoCadastroAba>();
        aba->Abrir(*sessao, codigo, origem);
        return *aba;
    }
    // Reads an editor in the form the tests compare: the text of a line edit, or the key stored
    // behind a combo's current entry rather than its visible label. A null pointer or another kind
    // of widget gives an empty string, which is why check boxes are read directly.
    static QString Texto(QWidget* w) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            return e->text();
        if (auto* c = qobject_cast<QComboBox*>(w))
            return c->currentData().toString();
        return {};
    }
    // Declared before the tab because members are destroyed in reverse order: the tab goes first,
    // while the session it was opened on still exists.
    std::unique_ptr<TSessaoProdutoFireDAC> sessao;
    std::unique_ptr<TfrmProdutoCadastroAba> aba;
};

TEST_F(FrmProdutoCadastroAbaTest, NewEditAndCloneTitles) {
    const int p = Produto("ORIGEM DO CLONE");
    // The barcode and the stock give the source something besides its own columns, so that the
    // edit shows them and the clone can be seen to leave the barcode out.
    banco->Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7891234567895', :P)", {p});
    Estoque(p, "5");

    auto& novo = Aba(0);
    EXPECT_EQ(novo.Titulo(), "Novo produto");
    EXPECT_FALSE(novo.lbCodigo->isVisible() && !novo.lbCodigo->text().isEmpty());

    auto& editar = Aba(p);
    EXPECT_EQ(editar.Titulo(), "Editar produto");
    // The label pads the code with zeros to six digits: product 42 would read "000042".
    EXPECT_EQ(editar.lbCodigo->text(), QStringLiteral("%1").arg(p, 6, 10, QLatin1Char('0')));
    EXPECT_EQ(editar.lbEstoqueAtual->text(), "5,00");
    EXPECT_EQ(Texto(editar.Editor("PROD_DESCRICAO")), "ORIGEM DO CLONE");
    EXPECT_EQ(editar.Grade(TDetalheProduto::dpCodigoBarras)->rowCount(), 1);

    // The clone starts on a session of its own, so nothing loaded for the edited product can pass
    // for a copied value.
    sessao = std::make_unique<TSessaoProdutoFireDAC>(framework::kDefinicaoConexao);
    auto& clone = Aba(0, p);
    EXPECT_EQ(clone.Titulo(), "Clonar produto");
    // The clone takes the source's columns but not its key, so it is still a product without a
    // code.
    EXPECT_TRUE(clone.Sessao().Valor("PROD_IDPRODUTO").isNull());
    EXPECT_EQ(Texto(clone.Editor("PROD_CODNCM")), "10.06.30.2.1") << "the source's columns";
    EXPECT_EQ(clone.Grade(TDetalheProduto::dpCodigoBarras)->rowCount(), 0) << "no details";
}

// The steps share one record and build on each other, so their order matters: a rule is checked
// from the state the steps before it left.
TEST_F(FrmProdutoCadastroAbaTest, RulesThroughTheEditors) {
    auto& a = Aba(Produto("REGRAS"));
    // Situation "F": CST B 60 and the ICMS rate off and zeroed.
    auto* situacao = qobject_cast<QComboBox*>(a.Editor("PROD_IDSITTRIBUTARIA"));
    ASSERT_NE(situacao, nullptr);
    situacao->setCurrentIndex(situacao->findData("F"));
    // Qt emits activated for a choice made by the user, not for setCurrentIndex, so the tests emit
    // it themselves to set off the tab's rules.
    emit situacao->activated(situacao->currentIndex());
    EXPECT_EQ(Texto(a.Editor("PROD_IDCSTB")), "60");
    EXPECT_FALSE(a.Editor("PROD_ICMS")->isEnabled());
    EXPECT_EQ(a.Sessao().Valor("PROD_ICMS").value<Currency>(), Currency());
    // A service: the service type on, NCM and sale CFOP off.
    a.Digitar("PROD_IDSITTRIBUTARIA", "S");
    EXPECT_TRUE(a.Editor("PROD_IDTIPOSERVICO")->isEnabled());
    EXPECT_FALSE(a.Editor("PROD_CODNCM")->isEnabled());
    EXPECT_FALSE(a.btNCM->isEnabled());
    // Item type 9 through its combo.
    a.Digitar("PROD_IDSITTRIBUTARIA", "T");
    auto* tipo = qobject_cast<QComboBox*>(a.Editor("PROD_TIPOITEM"));
    tipo->setCurrentIndex(tipo->findData("09"));
    emit tipo->activated(tipo->currentIndex());
    // The situation was put back to "T" just above, so the "S" found here can only come from item
    // type 09. The same choice also sets the CSOSN to 900.
    EXPECT_EQ(a.Sessao().Valor("PROD_IDSITTRIBUTARIA").toString(), "S");
    EXPECT_EQ(a.Sessao().Valor("PROD_CSOSN").toString(), "900");
    // ANP 210203001 by typing.
    auto* anp = qobject_cast<QComboBox*>(a.Editor("PROD_CODANP"));
    // setEditText changes the text without ending the edit; the tab takes the code when the inner
    // line edit reports editingFinished.
    anp->setEditText("210203001");
    emit anp->lineEdit()->editingFinished();
    // The ANP code brings its dependent fields along: the taxable unit becomes KG and the GLP
    // share 100,00.
    EXPECT_EQ(Texto(a.Editor("PROD_TRIB_UNID")), "KG");
    EXPECT_EQ(Texto(a.Editor("PROD_GAS_PGLP")), "100,00");
    // The scale page and the fractional sale follow "Produto de balança".
    auto* balanca = qobject_cast<QCheckBox*>(a.Editor("PROD_BALANCA"));
    EXPECT_FALSE(a.pgProduto->isTabVisible(a.pgProduto->indexOf(a.tsBalanca)));
    balanca->setChecked(true);
    EXPECT_TRUE(a.pgProduto->isTabVisible(a.pgProduto->indexOf(a.tsBalanca)));
    EXPECT_TRUE(a.Editor("PROD_PESADO")->isEnabled());
    // Ticking the scale box enables the fractional sale but does not turn it on: the column still
    // holds "N".
    EXPECT_EQ(a.Sessao().Valor("PROD_PESADO").toString(), "N");
    // Three decimals in the price editors.
    a.Digitar("PROD_VLRUNITARIO", QVariant::fromValue(*Currency::Parse("12.345")));
    // Ticking the box has to redraw the price already entered: 12.345 then shows as "12,345"
    // without being typed again.
    qobject_cast<QCheckBox*>(a.Editor("PROD_UTILIZA3DECIMAIS"))->setChecked(true);
    EXPECT_EQ(Texto(a.Editor("PROD_VLRUNITARIO")), "12,345");
    // The ICMS rate left: the ICMS of exit follows.
    a.Digitar("PROD_ICMS", QVariant::fromValue(*Currency::Parse("7")));
    EXPECT_EQ(a.Sessao().Valor("PROD_ICME").value<Currency>(), *Currency::Parse("7"));
    // Own production on a split product is refused.
    a.Digitar("PROD_DESMEMBRAVEL", "S");
    // setChecked fires the box's signal at once, so the refusal happens inside this call.
    // Afterwards the record holds "T", the message has been given and the box is unticked again,
    // so screen and record agree.
    qobject_cast<QCheckBox*>(a.Editor("PROD_IPPT"))->setChecked(true);
    EXPECT_EQ(a.Sessao().Valor("PROD_IPPT").toString(), "T");
    EXPECT_EQ(Mensagens().last(), kProducaoDesmembravel);
    EXPECT_FALSE(qobject_cast<QCheckBox*>(a.Editor("PROD_IPPT"))->isChecked());
}

// Covers both settings of the company flag: with it off a repeated description is refused
// outright, with it on the user is asked.
TEST_F(FrmProdutoCadastroAbaTest, DuplicateDescriptionAsksOrRefuses) {
    const int outro = Produto("NOME EM USO");
    auto& a = Aba(0);
    auto* descricao = qobject_cast<QLineEdit*>(a.Editor("PROD_DESCRICAO"));
    // The surrounding spaces must not hide the repetition: the name is compared without them, and
    // on refusal the record's description stays empty.
    descricao->setText("  NOME EM USO ");
    emit descricao->editingFinished();
    EXPECT_TRUE(a.Sessao().Valor("PROD_DESCRICAO").toString().isEmpty());
    // The message names the product already using the description, padded to five digits here and
    // not six as on the tab's label: 42 would read "00042".
    EXPECT_EQ(Mensagens().last(),
              kDescricaoRepetida.arg(QStringLiteral("%1").arg(outro, 5, 10, QLatin1Char('0'))));
    // The flag changes while the tab is open and the next edit already obeys it, so it has to be
    // read at the time of the check and not kept from the opening.
    banco->Exec("update TBEMPRESA set EMP_PERMPRODDESCREPETIDA = 'S'");
    // The answer is queued beforehand because the question is asked and answered inside the
    // editingFinished call below.
    exibidor->ResponderDialogo(framework::mrNo);
    descricao->setText("NOME EM USO");
    emit descricao->editingFinished();
    EXPECT_TRUE(a.Sessao().Valor("PROD_DESCRICAO").toString().isEmpty()) << "No refuses";
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, QString::fromUtf8("Descrição do produto"));
    exibidor->ResponderDialogo(framework::mrYes);
    descricao->setText(" NOME EM USO ");
    emit descricao->editingFinished();
    EXPECT_EQ(a.Sessao().Valor("PROD_DESCRICAO").toString(), "NOME EM USO") << "trimmed";
    // Puts the flag back to "N", the setting the first half of this test relies on.
    banco->Exec("update TBEMPRESA set EMP_PERMPRODDESCREPETIDA = 'N'");
}

TEST_F(FrmProdutoCadastroAbaTest, GradeColourWithStockAndGradeRemoval) {
    const int p = Produto("GRADE COM ESTOQUE");
    Estoque(p, "5");
    auto& a = Aba(p);
    QTableWidget* g = a.Grade(TDetalheProduto::dpGrade);
    ASSERT_NE(g, nullptr);
    // The first variation of a product with stock is refused.
    const int linha = a.Sessao().NovaLinha(TDetalheProduto::dpGrade);
    Q_UNUSED(linha);
    a.CarregarEditores();
    ASSERT_EQ(g->rowCount(), 1);
    // AlterarCelula returns false when the tab refuses the value. Product stock of 5 with no
    // variation yet is what makes this first colour unacceptable.
    EXPECT_FALSE(a.AlterarCelula(TDetalheProduto::dpGrade, 0, "COR", "AZUL"));
    EXPECT_EQ(Mensagens().last(), kGradeComEstoque);

    // With a row already in the grade, any colour; removal needs no balance.
    const int q = Produto("GRADE EXISTENTE");
    Estoque(q, "5");
    // A variation's balance is its entries less its exits: AZUL has 3 - 2 = 1 left, VERDE below
    // has 3 - 3 = 0. The pair gives one row that must stay and one that may go.
    banco->Exec(
        "insert into TB_PRODUTO_GRADE (ID_PRODUTO, COR, TAMANHO, QT_ENTRADAS, QT_SAIDAS) values "
        "(:P, 'AZUL', 'P', 3, 2)",
        {q});
    banco->Exec(
        "insert into TB_PRODUTO_GRADE (ID_PRODUTO, COR, TAMANHO, QT_ENTRADAS, QT_SAIDAS) values "
        "(:P, 'VERDE', 'P', 3, 3)",
        {q});
    sessao = std::make_unique<TSessaoProdutoFireDAC>(framework::kDefinicaoConexao);
    auto& b = Aba(q);
    g = b.Grade(TDetalheProduto::dpGrade);
    ASSERT_EQ(g->rowCount(), 2);
    // NovaLinha returns the row's index in the session, which is not assumed to equal its place in
    // the grid: the cell is edited at grid row 2 and read back through this index.
    const int nova = b.Sessao().NovaLinha(TDetalheProduto::dpGrade);
    b.CarregarEditores();
    EXPECT_TRUE(b.AlterarCelula(TDetalheProduto::dpGrade, 2, "COR", "ROXO"));
    EXPECT_EQ(b.Sessao().ObterDetalhe(TDetalheProduto::dpGrade).Value(nova, "COR").toString(),
              "ROXO");
    // The order in which the two rows were loaded is not assumed. The colour is looked up through
    // LinhaSessao, which turns a grid row into the session's row, and decides which outcome to
    // expect.
    for (int r = 0; r < 2; ++r) {
        const bool semSaldo = b.Sessao()
                                  .ObterDetalhe(TDetalheProduto::dpGrade)
                                  .Value(b.LinhaSessao(TDetalheProduto::dpGrade, r), "COR")
                                  .toString() == "VERDE";
        g->setCurrentCell(r, 0);
        exibidor->ResponderDialogo(framework::mrYes);
        const int antes = g->rowCount();
        b.RemoverLinha(TDetalheProduto::dpGrade);
        if (semSaldo) {
            EXPECT_EQ(g->rowCount(), antes - 1);
            EXPECT_EQ(exibidor->Dialogos.last().Mensagem, "Deseja remover o item selecionado?");
        } else {
            EXPECT_EQ(g->rowCount(), antes);
            EXPECT_EQ(Mensagens().last(), kGradeComSaldo);
            // The row with a balance is refused before any question is asked, so the queued Yes is
            // still waiting; left there, it would answer a later dialog.
            exibidor->Respostas.clear();
        }
        // Removing a row shifts the ones below it, so the loop ends here instead of going on with
        // a row number that no longer fits.
        if (semSaldo)
            break;
    }
}

TEST_F(FrmProdutoCadastroAbaTest, EnteringAnEmptyGridOpensARowAndComponentsMustBeAvailable) {
    const int p = Produto("COM KIT");
    // The kit page shows only for products that allow a kit, so the flag has to be set before the
    // tab is opened.
    banco->Exec("update TBPRODUTO set PROD_PERMITE_KIT = 'S' where PROD_IDPRODUTO = :C", {p});
    const int inativo = Produto("COMPONENTE INATIVO", "N");
    const int ativo = Produto("COMPONENTE ATIVO");
    auto& a = Aba(p);
    EXPECT_TRUE(a.pgProduto->isTabVisible(a.pgProduto->indexOf(a.tsKit)));
    // Entering the empty component grid opens a first row ready to fill; the barcode grid, which
    // was not entered, stays empty.
    a.EntrarGrade(TDetalheProduto::dpKit);
    EXPECT_EQ(a.Grade(TDetalheProduto::dpKit)->rowCount(), 1);
    EXPECT_EQ(a.Grade(TDetalheProduto::dpCodigoBarras)->rowCount(), 0) << "no barcode row";

    TSeletoresFichaProduto s;
    int escolhido = inativo;
    // Stands in for the picker window: it returns true as a confirmed choice and reads escolhido
    // when called, so changing the variable changes what the next click picks.
    s.SelecionarComponente = [&escolhido](QWidget*, bool, int& codigo) {
        codigo = escolhido;
        return true;
    };
    DefinirSeletoresFichaProduto(s);
    a.btBuscarKit->click();
    // The picker confirmed the inactive product, so the refusal comes from the tab's own check of
    // the chosen component.
    EXPECT_EQ(Mensagens().last(), kComponenteIndisponivel);
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, "Produto");
    escolhido = ativo;
    // Selects the row opened by EntrarGrade, so that the active component goes into it and can be
    // read at row 0.
    a.Grade(TDetalheProduto::dpKit)->setCurrentCell(0, 0);
    a.btBuscarKit->click();
    EXPECT_EQ(a.Sessao().ObterDetalhe(TDetalheProduto::dpKit).Value(0, "ID_PRODUTO_KIT").toInt(),
              ativo);
}

// The service type and its "..." follow the situation however it is chosen: the situation's own
// list or the item type "09", by keyboard or by mouse; a code typed in the box is kept.
TEST_F(FrmProdutoCadastroAbaTest, ServiceTypeFollowsTheSituationHoweverItIsChosen) {
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value; a missing
    // combo is reported with its column name and comes back null.
    const auto lista = [](TfrmProdutoCadastroAba& a, const char* coluna) {
        auto* c = qobject_cast<QComboBox*>(a.Editor(QString::fromLatin1(coluna)));
        EXPECT_NE(c, nullptr) << coluna;
        return c;
    };
    // Makes a real choice by mouse: opens the list, finds the entry by its key and clicks the
    // middle of its rectangle. The click goes to the view's viewport, since that is the widget
    // receiving the mouse in an item view.
    const auto clicar = [](QComboBox* c, const QString& chave) {
        c->showPopup();
        QAbstractItemView* v = c->view();
        const QRect r = v->visualRect(v->model()->index(c->findData(chave), 0));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
        // The list closes as a click closes it, so that the next keys reach the window.
        if (QApplication::activePopupWidget())
            c->hidePopup();
        QApplication::processEvents();
    };
    // The name is more than a label for failures: the loop looks for "typed" in it to decide
    // whether the service code is also entered by keyboard.
    struct Caso {
        const char* nome;
        std::function<void(TfrmProdutoCadastroAba&)> escolher;
    };
    const std::vector<Caso> casos = {
        {"situation S typed on its list",
         [&](TfrmProdutoCadastroAba& a) {
             QTest::keyClick(lista(a, "PROD_IDSITTRIBUTARIA"), Qt::Key_S);
         }},
        {"situation S clicked",
         [&](TfrmProdutoCadastroAba& a) { clicar(lista(a, "PROD_IDSITTRIBUTARIA"), "S"); }},
        {"item type 09 typed on its list",
         [&](TfrmProdutoCadastroAba& a) { QTest::keyClicks(lista(a, "PROD_TIPOITEM"), "09"); }},
        {"item type 09 clicked",
         [&](TfrmProdutoCadastroAba& a) { clicar(lista(a, "PROD_TIPOITEM"), "09"); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A new session for each case keeps the situation or service type chosen in one case from
        // carrying over to the next.
        sessao = std::make_unique<TSessaoProdutoFireDAC>(framework::kDefinicaoConexao);
        auto& a = Aba(0);
        a.resize(1366, 768);
        // The window is really shown, as popups, mouse clicks and keyboard focus depend on it.
        a.show();
        QApplication::processEvents();
        auto* tipo = qobject_cast<QLineEdit*>(a.Editor("PROD_IDTIPOSERVICO"));
        ASSERT_NE(tipo, nullptr);
        // Starts from a taxed good, with the service type off, so that finding it enabled later
        // proves the choice did it.
        a.Digitar("PROD_IDSITTRIBUTARIA", "T");
        EXPECT_FALSE(tipo->isEnabled());
        EXPECT_FALSE(a.btTipoServico->isEnabled());
        caso.escolher(a);
        EXPECT_EQ(a.Sessao().Valor("PROD_IDSITTRIBUTARIA").toString(), "S");
        EXPECT_TRUE(tipo->isEnabled());
        EXPECT_TRUE(a.btTipoServico->isEnabled());
        EXPECT_FALSE(a.Editor("PROD_CODNCM")->isEnabled());
        // A code typed in the box (after the keyboard's choices, whose focus stays in the
        // window).
        if (QString::fromLatin1(caso.nome).contains("typed")) {
            tipo->setFocus();
            QTest::keyClicks(tipo, "105");
            // Return ends the edit, as a user would, and the code typed reaches the record as the
            // number 105.
            QTest::keyClick(tipo, Qt::Key_Return);
            EXPECT_EQ(a.Sessao().Valor("PROD_IDTIPOSERVICO").toInt(), 105)
                << qPrintable(tipo->text());
        }
        // Back to a taxed good: the field is off again.
        clicar(lista(a, "PROD_IDSITTRIBUTARIA"), "T");
        EXPECT_EQ(a.Sessao().Valor("PROD_IDSITTRIBUTARIA").toString(), "T");
        EXPECT_FALSE(tipo->isEnabled());
        EXPECT_FALSE(a.btTipoServico->isEnabled());
        a.hide();
    }
}

TEST_F(FrmProdutoCadastroAbaTest, FiscalPickersFillTheirFields) {
    auto& a = Aba(Produto("PICKERS"));
    TSeletoresFichaProduto s;
    // The spaces around the code show that the tab trims what the picker returns; the dots are
    // kept, unlike in the CEST below, where "03.001.00" is stored as "0300100".
    s.BuscarNCM = [] { return QStringLiteral(" 22.03.00.0.0 "); };
    s.SelecionarCEST = [](QWidget*, QString& c) {
        c = QStringLiteral("03.001.00");
        return true;
    };
    DefinirSeletoresFichaProduto(s);
    a.btNCM->click();
    EXPECT_EQ(a.Sessao().Valor("PROD_CODNCM").toString(), "22.03.00.0.0");
    a.btCEST->click();
    EXPECT_EQ(a.Sessao().Valor("PROD_CEST").toString(), "0300100") << "the digits";
}

TEST_F(FrmProdutoCadastroAbaTest, ClassificationButtonOpensTheNFeClassificationPicker) {
    // Only classifications valid for NF-e are offered; the chosen one fills the field, a
    // cancelled choice leaves it.
    banco->Exec("delete from TB_RTC_CLASSIFICACAO");  // this test's own catalogue only
    banco->Exec(
        "insert into TB_RTC_CLASSIFICACAO (CCLASSTRIB, CST_IBSCBS, DESCRICAO, IND_NFE) values "
        "('000001', '000', 'TRIBUTACAO INTEGRAL', '1')");
    // Marked for CT-e and not for NF-e, so it must be missing from the list offered.
    banco->Exec(
        "insert into TB_RTC_CLASSIFICACAO (CCLASSTRIB, CST_IBSCBS, DESCRICAO, IND_NFE, IND_CTE) "
        "values ('620001', '620', 'SO CTE', '0', '1')");
    auto& a = Aba(Produto("CLASSIFICACAO"));
    QStringList oferecidos;
    bool confirmar = true;
    const auto escolher = [&] {
        // The click further down opens a modal window and does not return until it closes. The
        // timer is therefore set first: it fires inside the window's own event loop, reads the
        // rows on offer and closes it.
        QTimer::singleShot(0, [&] {
            auto* picker =
                qobject_cast<tax::TfrmRTCBuscaClassificacao*>(QApplication::activeModalWidget());
            // Without the expected picker on screen there is nothing to read or close.
            if (!picker)
                return;
            oferecidos.clear();
            for (int i = 0; i < picker->Dados.RecordCount(); ++i)
                oferecidos << picker->Dados.ValueAt(i, picker->Dados.FieldIndex("CCLASSTRIB"))
                                  .toString()
                                  .trimmed();
            // Moves to the first row, which makes the confirmed classification a known one:
            // 000001.
            picker->Dados.First();
            if (confirmar)
                picker->btConfirma->click();
            else
                picker->btCancela->click();
        });
        a.btClassificacao->click();
    };
    escolher();
    EXPECT_EQ(oferecidos, QStringList{"000001"});
    EXPECT_EQ(a.Sessao().Valor("CCLASSTRIB").toString(), "000001");
    EXPECT_EQ(Texto(a.Editor("CCLASSTRIB")), "000001");
    // A code that differs from the one offered, so that a cancelled picker writing its row anyway
    // would be noticed.
    a.Digitar("CCLASSTRIB", "410004");
    confirmar = false;
    escolher();
    EXPECT_EQ(oferecidos, QStringList{"000001"}) << "the picker was shown";
    EXPECT_EQ(a.Sessao().Valor("CCLASSTRIB").toString(), "410004") << "cancelled";
    banco->Exec("delete from TB_RTC_CLASSIFICACAO");
}

TEST_F(FrmProdutoCadastroAbaTest, BarcodeQueryUnavailableLeavesTheFlag) {
    const int p = Produto("GTIN INDISPONIVEL");
    banco->Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7891234567888', :P)", {p});
    auto& a = Aba(p);
    // The query works on the grid's current barcode, so a row has to be selected first.
    a.Grade(TDetalheProduto::dpCodigoBarras)->setCurrentCell(0, 0);
    a.btConsultarGTIN->click();
    // The failure is told twice: the message box wraps the reason in MensagemErroConsultaGTIN, the
    // tab's label shows the bare reason. The validated flag stays "N", as nothing was confirmed.
    EXPECT_EQ(Mensagens().last(), MensagemErroConsultaGTIN(kConsultaGTINIndisponivel));
    EXPECT_EQ(a.Sessao().Valor("PROD_VALIDOU_GTIN").toString(), "N");
    EXPECT_EQ(a.lblMensagem->text(), kConsultaGTINIndisponivel) << "the tab's error text";
}

TEST_F(FrmProdutoCadastroAbaTest, WebSearchAddressEncodesTheDescription) {
    auto& a = Aba(0);
    // Each awkward character has its percent form in the result: É becomes its two UTF-8 bytes
    // %C3%89, the space %20, the slash %2F, and the ampersand %26, which left as it is would end
    // the search text.
    a.Digitar("PROD_DESCRICAO", QString::fromUtf8("CAFÉ & LEITE 1/2"));
    EXPECT_EQ(a.EnderecoBuscaInternet(),
              "https://www.google.com/search?q=CAF%C3%89%20%26%20LEITE%201%2F2");
}

TEST_F(FrmProdutoCadastroAbaTest, FiscalConfigurationFiguresAndThePricePage) {
    // The nature and the configuration that points to it go in before the tab opens, so that
    // configuration 2 is in the list it loads.
    banco->Exec(
        "insert into TB_NATUREZA_RECEITA_PIS_COFINS (ID_NATUREZA, TABELA, CODIGO, DESCRICAO) "
        "values (90, '4.3.10', '101', 'BEBIDAS FRIAS')");
    banco->Exec(
        "insert into TB_CONFIG_PIS (ID, DESCRICAO, CST, PC_BC, PC_ALIQUOTA, ID_NATUREZA) values "
        "(2, 'MONOFASICO', '04', 100, 0, 90)");
    auto& a = Aba(Produto("FIGURAS"));
    // Finds a read-only figure by its object name. The name must exist on the tab, since the
    // pointer is used without a check.
    const auto campo = [&a](const char* nome) {
        return a.findChild<QLineEdit*>(QString::fromLatin1(nome))->text();
    };
    // Configuration 1 of the fixture (CST 01, no nature), then configuration 2 chosen.
    EXPECT_EQ(campo("edCSTPIS"), "01");
    EXPECT_EQ(campo("edNaturezaPIS"), "");
    auto* pis = qobject_cast<QComboBox*>(a.Editor("PROD_CFG_PIS"));
    pis->setCurrentIndex(pis->findData("2"));
    emit pis->activated(pis->currentIndex());
    EXPECT_EQ(campo("edCSTPIS"), "04");
    EXPECT_EQ(campo("edBasePIS"), "100,00 %");
    EXPECT_EQ(campo("edAliquotaPIS"), "0,00 %");
    // The nature is reached through the configuration's ID_NATUREZA and shown as code and
    // description joined by a dash.
    EXPECT_EQ(campo("edNaturezaPIS"), "101 - BEBIDAS FRIAS");
    EXPECT_TRUE(a.findChild<QLineEdit*>("edCSTPIS")->isReadOnly());
    EXPECT_EQ(campo("edCSTCOFINS"), "01") << "the other page keeps its own";

    // The price page repeats sale and purchase values: typing there reaches the record and
    // the general page, and the figures follow.
    auto* venda = a.findChild<QLineEdit*>("PROD_VLRUNITARIO#2");
    ASSERT_NE(venda, nullptr);
    EXPECT_EQ(venda->text(), "20,00");
    venda->setText("35,50");
    emit venda->editingFinished();
    EXPECT_EQ(a.Sessao().Valor("PROD_VLRUNITARIO").value<Currency>(), *Currency::Parse("35.5"));
    EXPECT_EQ(Texto(a.Editor("PROD_VLRUNITARIO")), "35,50");
    a.Digitar("PROD_VLRDESCONTO", QVariant::fromValue(*Currency::Parse("5")));
    auto* tipo = qobject_cast<QComboBox*>(a.Editor("PROD_TPDESCONTO"));
    tipo->setCurrentIndex(tipo->findData("V"));
    emit tipo->activated(tipo->currentIndex());
    EXPECT_EQ(a.Sessao().Valor("PROD_TPDESCONTO").toString(), "V");
    const TResultadoFormacaoPreco r = a.Sessao().FormacaoPreco();
    // The order must match the tab's result boxes, because Resultado(i) is compared with entry i:
    // a figure added or moved on the page has to be moved here too.
    const Currency esperados[] = {
        r.SugestaoVenda, r.CustoOperacional, r.PrecoMinimo,       r.CustoTotal, r.PIS,
        r.COFINS,        r.MargemReal,       r.CustoMaisImpostos, r.ICMS};
    for (int i = 0; i < 9; ++i) {
        ASSERT_NE(a.Resultado(i), nullptr) << i;
        EXPECT_TRUE(a.Resultado(i)->isReadOnly());
        EXPECT_EQ(a.Resultado(i)->text(), TextoValorProduto(esperados[i], false)) << i;
    }
    // Guards the loop above, which would also pass if the calculation gave nothing and the boxes
    // showed just that.
    EXPECT_NE(r.CustoTotal, Currency()) << "the figures are not all blank";

    // The "Selo Arte - GS1" group writes its columns.
    a.Digitar("PROD_SELOARTE_ID", "SA-123");
    EXPECT_EQ(a.Sessao().Valor("PROD_SELOARTE_ID").toString(), "SA-123");
    EXPECT_NE(a.findChild<QGroupBox*>("gbSeloArte"), nullptr);
    banco->Exec("update TB_CONFIG_PIS set ID_NATUREZA = null where ID = 2");
}

TEST_F(FrmProdutoCadastroAbaTest, ComponentGridsShowDescriptionsTotalsAndTheirSum) {
    const int kit = Produto("KIT PRINCIPAL");
    banco->Exec("update TBPRODUTO set PROD_PERMITE_KIT = 'S' where PROD_IDPRODUTO = :C", {kit});
    // This component keeps the fixture's purchase value, 10,00 as its total shows: 3 x 10,00 =
    // 30,00. The other is set to 2.50, so 4 x 2.50 = 10,00, and the two add up to 40,00.
    const int a1 = Produto("PARAFUSO");
    const int a2 = Produto("PORCA");
    banco->Exec("update TBPRODUTO set PROD_VLRCOMPRA = 2.5 where PROD_IDPRODUTO = :C", {a2});
    banco->Exec(
        "insert into TB_PRODUTO_KIT (ID_PRODUTO, ID_PRODUTO_KIT, QUANTIDADE) values (:K, :A, 3)",
        {kit, a1});
    banco->Exec(
        "insert into TB_PRODUTO_KIT (ID_PRODUTO, ID_PRODUTO_KIT, QUANTIDADE) values (:K, :A, 4)",
        {kit, a2});
    auto& a = Aba(kit);
    QTableWidget* g = a.Grade(TDetalheProduto::dpKit);
    ASSERT_EQ(g->rowCount(), 2);
    QStringList linhas;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList celulas;
        for (int c = 0; c < g->columnCount(); ++c)
            celulas << g->item(r, c)->text();
        linhas << celulas.join('|');
        EXPECT_FALSE(g->item(r, 1)->flags() & Qt::ItemIsEditable) << "the description";
    }
    // The rows are compared as sorted text because the order in which they load is not part of
    // what is tested.
    linhas.sort();
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("%1|PARAFUSO|3,0000|UN|30,00").arg(a1),
                                   QStringLiteral("%1|PORCA|4,0000|UN|10,00").arg(a2)}));
    EXPECT_EQ(a.lbTotalKit->text(), "Total: 40,00");
    // A changed quantity recomputes the row and the sum.
    const int linha = g->item(0, 0)->text().toInt() == a1 ? 0 : 1;
    ASSERT_TRUE(a.AlterarCelula(TDetalheProduto::dpKit, linha, "QUANTIDADE",
                                QVariant::fromValue(*Currency::Parse("1"))));
    // Pending events are run before the figures are read. With the quantity at 1 the row is worth
    // 1 x 10,00, and the sum becomes 10,00 + 10,00 = 20,00.
    QCoreApplication::processEvents();
    EXPECT_EQ(g->item(linha, 4)->text(), "10,00");
    EXPECT_EQ(a.lbTotalKit->text(), "Total: 20,00");
}

TEST_F(FrmProdutoCadastroAbaTest, PictureIsKeptAsLoadedAndAnUnreadableFileRefused) {
    const int p = Produto("COM FOTO");
    auto& a = Aba(p);
    EXPECT_EQ(a.lbImagem->text(), kLegendaSemImagem);
    QImage imagem(4, 3, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    QByteArray png;
    QBuffer saida(&png);
    saida.open(QIODevice::WriteOnly);
    ASSERT_TRUE(imagem.save(&saida, "PNG"));
    // Bytes that do not decode as a picture give the message and leave the product without one.
    a.DefinirImagem("isto não é uma imagem");
    EXPECT_EQ(Mensagens().last(), kImagemInvalida);
    EXPECT_TRUE(a.Imagem().isEmpty());
    a.DefinirImagem(png);
    // The tab keeps the bytes it was given and does not encode the picture again; the check on the
    // saved column relies on the same rule.
    EXPECT_EQ(a.Imagem(), png);
    EXPECT_FALSE(a.lbImagem->pixmap().isNull());
    QString mensagem;
    ASSERT_EQ(a.Sessao().Gravar(mensagem), framework::TConfirmacaoCadastro::ccConfirmada)
        << mensagem.toStdString();
    EXPECT_EQ(banco->Scalar("select IMAGEM from TB_PRODUTO_IMAGEM where ID_PRODUTO = :P", {p})
                  .toByteArray(),
              png)
        << "byte for byte";

    // A new session makes the second tab read the picture from the database and not from what the
    // first one held.
    sessao = std::make_unique<TSessaoProdutoFireDAC>(framework::kDefinicaoConexao);
    auto& b = Aba(p);
    EXPECT_EQ(b.Imagem(), png);
    // Empty bytes mean removing the picture. Saving then deletes its row, as the count of 0 shows,
    // instead of leaving an empty one.
    b.DefinirImagem({});
    EXPECT_EQ(b.lbImagem->text(), kLegendaSemImagem);
    ASSERT_EQ(b.Sessao().Gravar(mensagem), framework::TConfirmacaoCadastro::ccConfirmada)
        << mensagem.toStdString();
    EXPECT_EQ(
        banco->Scalar("select count(*) from TB_PRODUTO_IMAGEM where ID_PRODUTO = :P", {p}).toInt(),
        0);
}

TEST_F(FrmProdutoCadastroAbaTest, LookupsAreReadAgainWhenTheTabIsActivated) {
    auto& a = Aba(0);
    auto* marca = qobject_cast<QComboBox*>(a.Editor("PROD_IDMARCA"));
    const int antes = marca->count();
    banco->Exec("insert into TBMARCA (MAR_IDMARCA, MAR_DESCRICAO) values (77, 'MARCA NOVA')");
    // Called directly in place of switching tabs; the combo must gain the new brand without the
    // tab being opened again.
    a.AtualizarAoAtivarAba();
    EXPECT_EQ(marca->count(), antes + 1);
    EXPECT_GE(marca->findData("77"), 0);
    banco->Exec("delete from TBMARCA where MAR_IDMARCA = 77");

    // A department and its section registered meanwhile are offered too.
    banco->Exec(
        "insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) values (78, 'BEBIDAS')");
    banco->Exec(
        "insert into TBSECAO (SEC_IDDEPARTAMENTO, SEC_IDSECAO, SEC_DESCRICAO) values (78, 1, "
        "'SUCOS')");
    a.AtualizarAoAtivarAba();
    auto* departamento = qobject_cast<QComboBox*>(a.Editor("PROD_IDDEPARTAMENTO"));
    const int d = departamento->findData("78");
    ASSERT_GE(d, 0);
    departamento->setCurrentIndex(d);
    // The sections on offer depend on the department, so one has to be chosen before the section
    // list can be checked.
    emit departamento->activated(d);
    auto* secao = qobject_cast<QComboBox*>(a.Editor("PROD_IDSECAO"));
    EXPECT_GE(secao->findText("1 - SUCOS"), 0);
    // The section refers to department 78, so it is removed before the department.
    banco->Exec("delete from TBSECAO where SEC_IDDEPARTAMENTO = 78");
    banco->Exec("delete from TBDEPARTAMENTO where DEP_IDDEPARTAMENTO = 78");
}

// With no PIS or Cofins table registered the tab says where to register one; a table
// registered while the tab is open is offered when the tab is activated again.
TEST_F(FrmProdutoCadastroAbaTest, EmptyPisAndCofinsListsNameWhereATableIsRegistered) {
    // Both tables are emptied before the tab opens, so that it loads with nothing to offer in
    // either list.
    banco->Exec("delete from TB_CONFIG_PIS");
    banco->Exec("delete from TB_CONFIG_COFINS");
    auto& a = Aba(0);
    auto* pis = a.findChild<QLabel*>(QStringLiteral("lbSemTabelaPIS"));
    auto* cofins = a.findChild<QLabel*>(QStringLiteral("lbSemTabelaCOFINS"));
    ASSERT_NE(pis, nullptr);
    ASSERT_NE(cofins, nullptr);
    // isHidden is used because the tab is not shown in this test: isVisible would be false for any
    // child, while isHidden tells whether the label itself was hidden.
    EXPECT_FALSE(pis->isHidden());
    EXPECT_EQ(pis->text(), QString::fromUtf8("Nenhuma tabela de PIS cadastrada. Cadastre primeiro "
                                             "uma tabela em \"Tabela de Pis\" e escolha-a aqui."));
    EXPECT_FALSE(cofins->isHidden());
    EXPECT_EQ(cofins->text(),
              QString::fromUtf8("Nenhuma tabela de Cofins cadastrada. Cadastre primeiro uma tabela "
                                "em \"Tabela de Cofins\" e escolha-a aqui."));
    auto* lista = qobject_cast<QComboBox*>(a.Editor("PROD_CFG_PIS"));
    ASSERT_NE(lista, nullptr);
    // findData gives -1 for a key not in the list, so a negative result means configuration 5 is
    // not offered yet.
    EXPECT_LT(lista->findData("5"), 0);

    banco->Exec(
        "insert into TB_CONFIG_PIS (ID, DESCRICAO, CST, PC_ALIQUOTA) values (5, 'PIS ISENTO', "
        "'07', 0)");
    a.AtualizarAoAtivarAba();
    // Each label follows its own list: the new PIS table hides the PIS notice, while the Cofins
    // one stays because that list is still empty.
    EXPECT_TRUE(pis->isHidden());
    EXPECT_FALSE(cofins->isHidden());
    const int i = lista->findData("5");
    ASSERT_GE(i, 0);
    // Finding the entry is not enough: choosing it must also store key 5 in the record and bring
    // the CST "07" to the figures.
    lista->setCurrentIndex(i);
    emit lista->activated(i);
    EXPECT_EQ(a.Sessao().Valor("PROD_CFG_PIS").toInt(), 5);
    EXPECT_EQ(a.findChild<QLineEdit*>(QStringLiteral("edCSTPIS"))->text(), "07");
}

}  // namespace
}  // namespace products
