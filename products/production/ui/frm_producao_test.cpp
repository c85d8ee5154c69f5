/*
 * Drives the production order list and its edit tab against a database, through the actions, cells
 * and dialogs that a user would use. The fixture stores products and orders, a test then triggers
 * a command, and the outcome is read back from the widgets, from Ler or from the tables. Answers
 * to questions are queued with ResponderDialogo before the action that asks, because the question
 * comes up inside the click. Tests that open the edit tab on its own replace EscolherProduto, so
 * the test itself answers the pick list. The repository factory is static and shared by the tests,
 * so it is cleared after each of them.
 */
#include "products/production/ui/frm_producao.h"

#include "platform/report/testing/test_app.h"
#include "platform/ui/combo_colunas.h"
#include "platform/ui/editor_data.h"
#include "products/documents/testing/lista_documento_teste.h"
#include "products/production/store/repositorio_producao.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace products {
namespace {

using framework::TAcaoCadastroSimples;
using framework::TPermissoesCadastroSimples;
using platform::base::Currency;
using namespace mensagens_telas_producao;

// The real repository whose commit goes through and whose answer is lost.
class TRepositorioSemResposta : public IRepositorioProducao {
public:
    // The real save runs before the throw, so the order is in the table although the caller gets
    // an exception instead of its code. Throwing first would leave no row, and the later count of
    // one more order would fail.
    int Gravar(const TOrdemProducao& Original, const TOrdemProducao& Ordem) override {
        FReal.Gravar(Original, Ordem);
        // The fixed text comes first and the detail goes on a second line; the test looks for the
        // fixed text alone.
        throw EOperacaoProducaoIndeterminada(mensagens_producao::kIndeterminada +
                                             QString::fromUtf8("\nconexão perdida"));
    }
    // Processing and deletion pass straight through, so saving is the one operation whose answer
    // is lost.
    void Processar(int Codigo, bool Retornar, const QString& Usuario,
                   const QString& Terminal) override {
        FReal.Processar(Codigo, Retornar, Usuario, Terminal);
    }
    void Excluir(int Codigo) override { FReal.Excluir(Codigo); }

private:
    TRepositorioProducao FReal;
};

// Adds to the shared list fixture what orders need: a unit of measure, products of a given kind
// and stored orders, open or closed.
class ProducaoJanelasTest : public teste::ListaDocumentoTest<TfrmProducaoManutencao> {
protected:
    // This hides the base's static set-up, so it has to call it explicitly, and before the first
    // use of banco. The statement updates the unit or inserts it, which lets it run again on a
    // database that already has 'UN'.
    static void SetUpTestSuite() {
        teste::JanelasProdutoTest::SetUpTestSuite();
        banco->Exec(
            "update or insert into TBUNIDADE (UNI_IDUNIDADE, UNI_DESCRICAO) values ('UN', "
            "'UNIDADE') matching (UNI_IDUNIDADE)");
    }
    // A factory set by one test would otherwise still be in place for the next one, whose saves
    // would then end in the simulated failure.
    void TearDown() override {
        TfrmProducaoManutencao::DefinirRepositorio({});
        ListaDocumentoTest::TearDown();
    }
    // A product of own production ("P") or of the components' kind ("T").
    static int ProdutoDoTipo(const QString& descricao, const QString& tipo) {
        // The kind is written by a second statement after the product exists. Products have to be
        // ready before a tab calls Abrir, since that is where the tab loads them.
        const int p = Produto(descricao);
        banco->Exec("update TBPRODUTO set PROD_IPPT = :T where PROD_IDPRODUTO = :P", {tipo, p});
        return p;
    }
    // Stores an order of quantity 2, registered today at midnight, and returns its code. A closed
    // order is saved open and then processed by the real repository, so whatever processing
    // demands, such as stock, must be in place before the call.
    static int Ordem(int produto, const QVector<TInsumoProducao>& insumos, bool fechada) {
        TOrdemProducao o;
        o.Produto = produto;
        o.Cadastro = QDateTime(QDate::currentDate(), QTime(0, 0));
        o.Quantidade = 2;
        o.Insumos = insumos;
        TRepositorioProducao repositorio;
        // The empty original makes this the save of a new order, and the result is the code it was
        // given.
        const int codigo = repositorio.Gravar({}, o);
        if (fechada)
            repositorio.Processar(codigo, false, "TESTE", "PC");
        return codigo;
    }
    // Column 1 is the component cell, between the code in column 0 and the quantity in column 2.
    // Setting the item's text makes the table report a changed cell, so the tab handles it like
    // typed text without an editor being open.
    static void Linha(TfrmProducaoCadastro& aba, int linha, const QString& texto) {
        aba.grdInsumos->item(linha, 1)->setText(texto);
    }
};

TEST_F(ProducaoJanelasTest, CommandsFollowTheOrdersSituationAndTheRights) {
    // The stock is entered before the second order is closed, because closing goes through the
    // real processing.
    const int pao = ProdutoDoTipo("PAO DE FORMA", "P");
    const int trigo = ProdutoDoTipo("TRIGO", "T");
    Estoque(trigo, "10");
    const int aberta = Ordem(pao, {{trigo, Currency::FromInt(1)}}, false);
    const int fechada = Ordem(pao, {{trigo, Currency::FromInt(1)}}, true);
    using A = TAcaoCadastroSimples;
    // Each case crosses rights, the export permission and one order. New follows the insert right
    // whatever the order's situation. Edit and process need the edit right and an open order,
    // return needs the edit right and a closed one, and delete needs its own right and an open
    // order. Printing follows the export permission alone: with all rights but no export, a closed
    // order can be returned and not printed.
    const struct {
        TPermissoesCadastroSimples direitos;
        bool exportar;
        int linha;
        bool novo, editar, excluir, processar, retornar, imprimir;
    } casos[] = {
        {TPermissoesCadastroSimples::Todas(), true, aberta, true, true, true, true, false, true},
        {TPermissoesCadastroSimples::Todas(), true, fechada, true, false, false, false, true, true},
        {TPermissoesCadastroSimples::Todas(), false, fechada, true, false, false, false, true,
         false},
        {{A::csEditar}, true, aberta, false, true, false, true, false, true},
        {{A::csEditar}, true, fechada, false, false, false, false, true, true},
        {{A::csExcluir}, false, aberta, false, false, true, false, false, false},
        {{A::csIncluir}, true, fechada, true, false, false, false, false, true},
    };
    for (const auto& c : casos) {
        // The list is opened again for each case because the rights are handed over at opening.
        // The order is then selected, since most commands depend on the current row.
        auto& j = AbrirLista(c.direitos, c.exportar);
        Selecionar(c.linha);
        const auto nome = QStringLiteral("%1 %2").arg(c.linha).arg(c.exportar).toStdString();
        EXPECT_EQ(j.cad_Novo->isEnabled(), c.novo) << nome;
        EXPECT_EQ(j.cad_Editar->isEnabled(), c.editar) << nome;
        EXPECT_EQ(j.cad_Excluir->isEnabled(), c.excluir) << nome;
        EXPECT_EQ(j.btnProcessar->isEnabled(), c.processar) << nome;
        EXPECT_EQ(j.btnRetornar->isEnabled(), c.retornar) << nome;
        EXPECT_EQ(j.btnImprimir->isEnabled(), c.imprimir) << nome;
    }
    // The list's situation column and the search texts.
    auto& j = AbrirLista();
    Selecionar(fechada);
    EXPECT_EQ(j.Lista.Value("SITUACAO").toString(), "Fechada");
}

TEST_F(ProducaoJanelasTest, ANewOrderImportsTheRecipeWarnsOnQuantityAndSaves) {
    const int bolo = ProdutoDoTipo("BOLO DE FUBA", "P");
    const int fuba = ProdutoDoTipo("FUBA", "T");
    const int leite = ProdutoDoTipo("LEITE", "T");
    const int ovo = ProdutoDoTipo("OVOS", "T");
    // The two components used in fractions get PROD_PESADO 'S', the flag that the drop-down shows
    // as "Sim" under "Permite Fração".
    banco->Exec("update TBPRODUTO set PROD_PESADO = 'S' where PROD_IDPRODUTO in (:F, :L)",
                {fuba, leite});
    // These are amounts for one unit of the product. At quantity 10 they become 2.5, 1.234 and 30,
    // the values expected after the import.
    for (const auto& [insumo, quantidade] :
         {std::pair{fuba, "0.25"}, std::pair{leite, "0.1234"}, std::pair{ovo, "3"}})
        banco->Exec(
            "insert into TB_PRODUTO_RECEITA (ID_PRODUTO, ID_PRODUTO_RECEITA, QUANTIDADE) values "
            "(:I, :P, :Q)",
            {insumo, bolo, QString::fromLatin1(quantidade)});
    auto& j = AbrirLista();
    j.cad_Novo->trigger();
    TfrmProducaoCadastro* aba = j.Cadastro();
    ASSERT_NE(aba, nullptr);
    // A new order starts with quantity 1, today's registration date, no manufacturing date and no
    // components.
    EXPECT_EQ(aba->edQuantidade->text(), "1");
    EXPECT_EQ(aba->edCadastro->Data(), QDate::currentDate());
    EXPECT_TRUE(aba->edFabricacao->Vazio());
    EXPECT_EQ(aba->grdInsumos->rowCount(), 0);

    // Saving without components lists them among the missing fields.
    aba->btConfirma->click();
    EXPECT_TRUE(Avisou("Insumos")) << Mensagens().join(" | ").toStdString();
    // The refused save keeps the same tab open, so what was typed is not lost.
    EXPECT_EQ(j.Cadastro(), aba);

    // Import at quantity 10: three rows with ten times the recipe, four decimals.
    aba->cbProduto->setCurrentIndex(aba->cbProduto->findData(bolo));
    aba->edQuantidade->setText("10");
    // setText does not emit editingFinished, so the test calls the validation that leaving the
    // editor would bring.
    aba->QuantidadeValidada();
    EXPECT_FALSE(Avisou(kQuantidadeAlterada));  // no components yet
    // The question about replacing the components is asked even though the grid is still empty, so
    // a "Yes" must be waiting before the click.
    exibidor->ResponderDialogo(framework::mrYes);
    aba->btImportarReceita->click();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, kSubstituir);
    const TOrdemProducao lida = aba->Ler();
    ASSERT_EQ(lida.Insumos.size(), 3);
    EXPECT_EQ(lida.Insumos[0].Produto, fuba);
    EXPECT_EQ(lida.Insumos[0].Quantidade, *Currency::Parse("2,5"));
    EXPECT_EQ(lida.Insumos[1].Quantidade, *Currency::Parse("1,234"));
    EXPECT_EQ(lida.Insumos[2].Quantidade, Currency::FromInt(30));
    EXPECT_EQ(aba->grdInsumos->item(1, 1)->text(), "LEITE");
    // Quantities typed the Brazilian way: the dot groups thousands.
    for (const auto& [texto, esperado] : {std::pair{"1.000", Currency::FromInt(1000)},
                                          std::pair{"1.000,5", *Currency::Parse("1000,5")},
                                          std::pair{"2,5", *Currency::Parse("2,5")}}) {
        // "1.000" must be read as one thousand and not as one, and "1.000,5" as one thousand and a
        // half. The order returned by Ler shows how the cell's text was understood.
        aba->grdInsumos->item(2, 2)->setText(QString::fromLatin1(texto));
        EXPECT_EQ(aba->Ler().Insumos[2].Quantidade, esperado) << texto;
    }
    // Puts back the imported amount, which the check after the next quantity change relies on.
    aba->grdInsumos->item(2, 2)->setText("30");

    // Changing the quantity only warns; the components keep theirs.
    aba->edQuantidade->setText("12");
    // The quantity goes from the validated 10 to 12 and there are components now, so this time the
    // warning appears. The eggs stay at 30 and are not recalculated to 36.
    aba->QuantidadeValidada();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, kQuantidadeAlterada);
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, "Quantidade produzida");
    EXPECT_EQ(aba->Ler().Insumos[2].Quantidade, Currency::FromInt(30));

    // Without a quantity the import is refused.
    aba->edQuantidade->setText("0");
    // The zero was set without running the validation, so the import has to check the quantity
    // itself.
    aba->btImportarReceita->click();
    EXPECT_TRUE(Avisou(kInformeQuantidade));
    aba->edQuantidade->setText("12");

    // A closed tab is the sign that the save succeeded. The list then has the new order selected,
    // which is how the test learns its code.
    aba->btConfirma->click();
    ASSERT_EQ(j.Cadastro(), nullptr) << Mensagens().join(" | ").toStdString();
    const int codigo = j.CodigoSelecionado();
    ASSERT_GE(codigo, 1);
    // Read from the tables and not from the screen: the 12 left in the editor was stored, with one
    // row for each of the three components.
    EXPECT_EQ(
        banco->Scalar("select QUANT_PRODUZIDA from TB_PRODUCAO where ID_PRODUCAO = :C", {codigo})
            .value<Currency>(),
        Currency::FromInt(12));
    EXPECT_EQ(
        banco->Scalar("select count(*) from TB_PRODUCAO_ITEM where ID_PRODUCAO = :C", {codigo})
            .toInt(),
        3);
}

TEST_F(ProducaoJanelasTest, TheComponentCellTakesACodeOrAMatchingText) {
    // Three descriptions share the word POLVILHO, and two of them also match "polvilho d". One of
    // those two is of own production, which lets the test tell a matching product from an
    // available component.
    const int queijo = ProdutoDoTipo("PAO DE QUEIJO", "P");
    const int polvilhoDoce = ProdutoDoTipo("POLVILHO DOCE", "T");
    const int polvilhoAzedo = ProdutoDoTipo("POLVILHO AZEDO", "T");
    const int proprio = ProdutoDoTipo("POLVILHO DA CASA", "P");  // not a component
    banco->Exec(
        "insert into TBEAN (EAN_IDPRODUTO, EAN_CODEAN, EAN_MULTIPLICADOR) values (:P, "
        "'7891234567895', 1)",
        {polvilhoAzedo});
    // The tab is used here without the list window, since nothing is saved.
    TfrmProducaoCadastro aba;
    QVector<int> oferecidos;
    int escolha = 0;
    // Stands in for the pick list: it records the codes offered and answers with escolha, where 0
    // means cancelled. Both are captured by reference, so a step sets escolha before it types. The
    // kind is unrestricted here because a typed text is matched against products of more than one
    // kind.
    aba.EscolherProduto = [&](TTipoProdutoBusca tipo, const QVector<int>& codigos, int& codigo) {
        EXPECT_EQ(tipo, TTipoProdutoBusca::tpbSemRestricao);
        oferecidos = codigos;
        codigo = escolha;
        return escolha > 0;
    };
    // Abrir comes before the product is chosen because it fills the product drop-down; findData
    // would find nothing earlier.
    aba.Abrir(0);
    aba.cbProduto->setCurrentIndex(aba.cbProduto->findData(queijo));
    aba.AdicionarItem();

    // The code of a component shows its description.
    Linha(aba, 0, QString::number(polvilhoDoce));
    EXPECT_EQ(aba.grdInsumos->item(0, 0)->text(), QString::number(polvilhoDoce));
    EXPECT_EQ(aba.grdInsumos->item(0, 1)->text(), "POLVILHO DOCE");

    // A barcode names one product: taken at once.
    Linha(aba, 0, "7891234567895");
    EXPECT_EQ(aba.Ler().Insumos[0].Produto, polvilhoAzedo);
    // Still empty, so neither the code nor the barcode opened the pick list.
    EXPECT_TRUE(oferecidos.isEmpty());

    // A text of two components opens the pick list limited to them.
    escolha = polvilhoDoce;
    // The lower case text matches POLVILHO DOCE and POLVILHO DA CASA but not POLVILHO AZEDO. The
    // list offers both matches, including the one of own production.
    Linha(aba, 0, "polvilho d");
    // Sorted because the order in which the codes are offered is not part of what is checked.
    std::sort(oferecidos.begin(), oferecidos.end());
    EXPECT_EQ(oferecidos, (QVector<int>{polvilhoDoce, proprio}));
    EXPECT_EQ(aba.Ler().Insumos[0].Produto, polvilhoDoce);

    // A product that is not a component, or no match, fails and keeps the cell's product.
    for (const QString& texto : {QString::number(proprio), QStringLiteral("FARINHA LACTEA")}) {
        // Cleared on each pass so that a warning left by the previous text cannot satisfy the
        // check.
        exibidor->Dialogos.clear();
        Linha(aba, 0, texto);
        EXPECT_TRUE(Avisou(kInsumoNaoEncontrado)) << texto.toStdString();
        EXPECT_EQ(aba.grdInsumos->item(0, 1)->text(), "POLVILHO DOCE");
        EXPECT_EQ(aba.Ler().Insumos[0].Produto, polvilhoDoce);
    }
    // A cancelled pick list fails too.
    escolha = 0;
    exibidor->Dialogos.clear();
    // The text matches three products, so the pick list opens and is answered with a cancel. The
    // user gets the same warning as for a text without a match.
    Linha(aba, 0, "POLVILHO");
    EXPECT_TRUE(Avisou(kInsumoNaoEncontrado));

    // "Buscar insumo": a product that is no longer a component is refused.
    aba.EscolherProduto = [&](TTipoProdutoBusca tipo, const QVector<int>&, int& codigo) {
        // The button asks for components only, unlike the typed text. The chosen product is still
        // checked against the available ones, and a refusal has its own message.
        EXPECT_EQ(tipo, TTipoProdutoBusca::tpbInsumoProducao);
        codigo = proprio;
        return true;
    };
    exibidor->Dialogos.clear();
    aba.btBuscarInsumo->click();
    EXPECT_TRUE(Avisou(kInsumoIndisponivel));
    aba.EscolherProduto = [&](TTipoProdutoBusca, const QVector<int>&, int& codigo) {
        codigo = polvilhoAzedo;
        return true;
    };
    aba.btBuscarInsumo->click();
    // The choice replaces the product of the current row, which held POLVILHO DOCE until now.
    EXPECT_EQ(aba.Ler().Insumos[0].Produto, polvilhoAzedo);
}

// The shared list window builds the deletion's question from the document's name: a "No"
// keeps the order, a "Yes" deletes it.
TEST_F(ProducaoJanelasTest, DeletingAnOpenOrderAsksWithItsNumber) {
    const int bolo = ProdutoDoTipo("BOLO", "P");
    const int farinha = ProdutoDoTipo("FARINHA", "T");
    const int codigo = Ordem(bolo, {{farinha, Currency::FromInt(1)}}, false);
    auto& j = AbrirLista();
    Selecionar(codigo);
    exibidor->ResponderDialogo(framework::mrNo);
    j.cad_Excluir->trigger();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem,
              QString::fromUtf8("Excluir a ordem de produção %1?").arg(codigo));
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, QString::fromUtf8("Exclusão de ordem de produção"));
    // Counts in the table itself, so the answer does not depend on whether the list was refreshed.
    const auto existe = [&] {
        return banco->Scalar("select count(*) from TB_PRODUCAO where ID_PRODUCAO = :C", {codigo})
                   .toInt() == 1;
    };
    EXPECT_TRUE(existe());
    exibidor->ResponderDialogo(framework::mrYes);
    j.cad_Excluir->trigger();
    EXPECT_FALSE(existe());
    // The list has to drop the order as well, not just the table.
    EXPECT_FALSE(j.Lista.Locate({"ID_PRODUCAO"}, {codigo}));
}

TEST_F(ProducaoJanelasTest, ProcessingAsksFirstAndALostSaveLeavesOnlyCancel) {
    const int doce = ProdutoDoTipo("DOCE DE LEITE", "P");
    const int acucar = ProdutoDoTipo("ACUCAR", "T");
    // No stock is entered for the sugar, so this setting is turned on before the order is closed.
    banco->Exec("update TBEMPRESA set EMP_VENDESEMESTOQUE = 'S'");
    const int codigo = Ordem(doce, {{acucar, Currency::FromInt(3)}}, false);
    auto& j = AbrirLista();
    Selecionar(codigo);
    exibidor->ResponderDialogo(framework::mrNo);
    j.btnProcessar->trigger();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem,
              QString::fromUtf8("Fechar a ordem de produção %1?").arg(codigo));
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, kTituloOrdem);
    // The "No" must leave the order open, otherwise the second attempt would have nothing to
    // close.
    EXPECT_TRUE(j.OrdemAberta());
    exibidor->ResponderDialogo(framework::mrYes);
    j.btnProcessar->trigger();
    // The same order stays selected after processing, so OrdemAberta tells the new situation of
    // this order and not of another row.
    EXPECT_EQ(j.CodigoSelecionado(), codigo);
    EXPECT_FALSE(j.OrdemAberta());
    // Closing writes exactly one stock movement of type 91 for the component.
    EXPECT_EQ(banco
                  ->Scalar("select count(*) from TBESTOQUE where EST_IDPRODUTO = :P and "
                           "EST_IDTIPOMOVIMENTO = 91",
                           {acucar})
                  .toInt(),
              1);
    // A closed order is neither edited nor processed again; it returns.
    j.cad_Editar->trigger();
    // Edit is disabled for a closed order and Qt ignores trigger on a disabled action, so no tab
    // opens.
    EXPECT_EQ(j.Cadastro(), nullptr);
    exibidor->ResponderDialogo(framework::mrYes);
    j.btnRetornar->trigger();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem,
              QString::fromUtf8("Retornar a ordem de produção %1?").arg(codigo));
    EXPECT_TRUE(j.OrdemAberta());

    // A save whose answer is lost: the confirm button stays off and saving does nothing more.
    TfrmProducaoManutencao::DefinirRepositorio(
        [] { return std::make_unique<TRepositorioSemResposta>(); });
    j.cad_Novo->trigger();
    TfrmProducaoCadastro* aba = j.Cadastro();
    ASSERT_NE(aba, nullptr);
    aba->cbProduto->setCurrentIndex(aba->cbProduto->findData(doce));
    aba->AdicionarItem();
    Linha(*aba, 0, QString::number(acucar));
    // Counted before the save, as the order made above is already in the table.
    const int antes = banco->Scalar("select count(*) from TB_PRODUCAO").toInt();
    aba->btConfirma->click();
    EXPECT_TRUE(j.GravacaoIndeterminada());
    EXPECT_FALSE(aba->btConfirma->isEnabled());
    EXPECT_TRUE(Avisou(mensagens_producao::kIndeterminada));
    // Called directly to get past the disabled button. The count may grow by one, the row of the
    // save that went through; a second row would mean the order was written twice.
    j.Salvar();
    EXPECT_EQ(banco->Scalar("select count(*) from TB_PRODUCAO").toInt(), antes + 1);
    // Cancel still works in this state and closes the tab.
    aba->btCancela->click();
    EXPECT_EQ(j.Cadastro(), nullptr);
}

TEST_F(ProducaoJanelasTest, TheComponentCellIsADropDownWithTheComponentsColumns) {
    const int pudim = ProdutoDoTipo("PUDIM", "P");
    const int leite = ProdutoDoTipo("LEITE CONDENSADO", "T");
    const int ovos = ProdutoDoTipo("OVOS CAIPIRA", "T");
    banco->Exec(
        "update TBPRODUTO set PROD_PESADO = 'S', PROD_VLRCOMPRA = 7.35, PROD_IDUNIDADE = 'UN' "
        "where PROD_IDPRODUTO = :P",
        {leite});
    TfrmProducaoCadastro aba;
    // A choice made in the drop-down is taken as it is, so the pick list opening at any point
    // fails the test.
    aba.EscolherProduto = [](TTipoProdutoBusca, const QVector<int>&, int&) {
        ADD_FAILURE() << "pick list opened";
        return false;
    };
    aba.resize(1366, 768);
    aba.Abrir(0);
    // The finished product's lookup: description, unit and fraction in columns.
    EXPECT_EQ(aba.cbProduto->Titulos(),
              (QStringList{"Produto", "Unidade", QString::fromUtf8("Permite Fração")}));
    const int linhaPudim = aba.cbProduto->findData(pudim);
    ASSERT_GE(linhaPudim, 0);
    EXPECT_EQ(aba.cbProduto->Texto(linhaPudim, 0), "PUDIM");
    EXPECT_EQ(aba.cbProduto->Texto(linhaPudim, 2), "Nao");
    // findData gives -1 for an absent entry; the product drop-down leaves out products of kind
    // "T".
    EXPECT_LT(aba.cbProduto->findData(leite), 0);  // a component is not produced here
    // The quantity shows its thousands.
    aba.edQuantidade->setText("1500");
    aba.QuantidadeValidada();
    // The validation rewrites the text with the thousands dot, and Ler must still read it as 1500
    // and not as one and a half.
    EXPECT_EQ(aba.edQuantidade->text(), "1.500");
    EXPECT_EQ(aba.Ler().Quantidade, 1500);

    aba.show();
    // Key events depend on focus, so the test waits for the window to be exposed before sending
    // them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&aba));
    aba.grdInsumos->setFocus();
    // Down in the empty grid adds the first row and puts the cursor in the component cell.
    QTest::keyClick(aba.grdInsumos, Qt::Key_Down);
    ASSERT_EQ(aba.grdInsumos->rowCount(), 1);
    ASSERT_EQ(aba.grdInsumos->currentColumn(), 1);

    // Typing a code: the first key opens the cell's drop-down, Enter takes the component.
    // The cell's editor is the drop-down holding the focus.
    const auto editando = [] {
        // The focus may be on the drop-down or on the line edit inside it, whose parent is the
        // drop-down, so both are tried. The result is null when no cell is being edited.
        QWidget* foco = QApplication::focusWidget();
        auto* combo = qobject_cast<platform::ui::TComboColunas*>(foco);
        if (!combo && foco)
            combo = qobject_cast<platform::ui::TComboColunas*>(foco->parentWidget());
        return combo;
    };
    const QString codigo = QString::number(leite);
    // Only the first digit goes to the grid, which opens the editor with it; the rest goes to
    // whatever then has the focus. For a code 123, "1" is sent to the grid and "23" to the editor.
    QTest::keyClick(aba.grdInsumos, codigo.at(0).toLatin1());
    auto* editor = editando();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(QApplication::focusWidget(), codigo.mid(1));
    EXPECT_EQ(editor->currentText(), codigo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(aba.grdInsumos->item(0, 0)->text(), codigo);
    EXPECT_EQ(aba.grdInsumos->item(0, 1)->text(), "LEITE CONDENSADO");

    // Back to the cell, F2 edits it again and F4 lists the components in their five columns.
    QTest::keyClick(aba.grdInsumos, Qt::Key_Left);
    ASSERT_EQ(aba.grdInsumos->currentColumn(), 1);
    QTest::keyClick(aba.grdInsumos, Qt::Key_F2);
    // Looked up again because the earlier editor belonged to an edit that has ended.
    editor = editando();
    ASSERT_NE(editor, nullptr);
    // F2 keeps the current product in the editor, while a typed key replaces the text.
    EXPECT_EQ(editor->currentText(), "LEITE CONDENSADO");
    EXPECT_EQ(editor->currentData().toInt(), leite);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    QTableView* itens = editor->Tabela();
    ASSERT_TRUE(itens->isVisible());
    QStringList titulos;
    for (int c = 0; c < itens->model()->columnCount(); ++c)
        titulos.append(itens->model()->headerData(c, Qt::Horizontal).toString());
    EXPECT_EQ(titulos,
              (QStringList{"Produto", "Unidade", "Custo R$", QString::fromUtf8("Permite Fração"),
                           QString::fromUtf8("Produção")}));
    // The values set above come out formatted: 7.35 as "7,35", 'S' as "Sim" and kind "T" as
    // "Terceiros". The list also opens positioned on the cell's product.
    const int linhaLeite = editor->findData(leite);
    EXPECT_EQ(editor->Texto(linhaLeite, 1), "UN");
    EXPECT_EQ(editor->Texto(linhaLeite, 2), "7,35");
    EXPECT_EQ(editor->Texto(linhaLeite, 3), "Sim");
    EXPECT_EQ(editor->Texto(linhaLeite, 4), "Terceiros");
    EXPECT_EQ(itens->currentIndex().row(), linhaLeite);
    // Down to the eggs and Enter: taken as chosen, without the pick list.
    const int linhaOvos = editor->findData(ovos);
    // The loop below only presses Down, so the eggs must come after the milk; from row 3 to row 5
    // it presses twice.
    ASSERT_GT(linhaOvos, linhaLeite);
    for (int i = linhaLeite; i < linhaOvos; ++i)
        QTest::keyClick(itens, Qt::Key_Down);
    QTest::keyClick(itens, Qt::Key_Return);
    EXPECT_FALSE(itens->isVisible());
    EXPECT_EQ(editor->currentText(), "OVOS CAIPIRA");
    // The first Enter closed the list and left the choice in the editor; this second one writes it
    // to the cell.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(aba.Ler().Insumos[0].Produto, ovos);
    EXPECT_EQ(aba.grdInsumos->item(0, 0)->text(), QString::number(ovos));
    EXPECT_EQ(aba.grdInsumos->item(0, 1)->text(), "OVOS CAIPIRA");
}

}  // namespace
}  // namespace products
