/*
 * Runs the variation dialog against a test database, and also covers two neighbours: the product
 * actions frame and the product selector. Selecionar blocks while its dialog is open, so each
 * dialog test first registers with QuandoModal what to do in it, then calls Selecionar and checks
 * the result. The frame and selector tests need no modal dialog; they use in-memory tables and
 * count callbacks to see what was triggered.
 */
#include "products/product/ui/frm_grade_escolher.h"

#include "platform/ui/grade_dados.h"
#include "products/product/core/versao_cadastro_produtos.h"
#include "products/product/testing/janelas_produto_teste.h"
#include "products/product/ui/fra_seletor_produto.h"
#include "testsupport/janela_modal.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace products {
namespace {

// Adds to the product window fixture the two steps these tests repeat: storing a variation and
// selecting grid rows.
class GradeEscolherTest : public teste::JanelasProdutoTest {
protected:
    // ID_GRADE is left out of the insert, so its value has to come from the database. The tests
    // rely on the variations being listed in the order they are inserted here.
    static void Variacao(int produto, const QString& cor, const QString& tamanho) {
        banco->Exec("insert into TB_PRODUTO_GRADE (ID_PRODUTO, COR, TAMANHO) values (:P, :C, :T)",
                    {produto, cor, tamanho});
    }
    // Selects the grid's rows (model rows) as the user would with Shift.
    static void Marcar(TfrmGradeEscolher& d, const QList<int>& linhas) {
        auto* visao = d.gridGrade->Visao();
        // The selection starts empty and each select() call only adds to it, so the rows in linhas
        // accumulate. The Rows flag widens the cell of column 0 to its whole row. An empty list
        // leaves nothing selected.
        visao->selectionModel()->clearSelection();
        for (const int l : linhas)
            visao->selectionModel()->select(
                visao->model()->index(l, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
};

TEST_F(GradeEscolherTest, ChosenVariationsComeBackInTheProductsOrder) {
    const int p = Produto("CAMISA");
    Variacao(p, "AZUL", "P");
    Variacao(p, "AZUL", "M");
    Variacao(p, "VERDE", "G");
    QVector<TGradeProduto> grades;
    testsupport::QuandoModal<TfrmGradeEscolher>([](TfrmGradeEscolher& d) {
        EXPECT_TRUE(d.btConfirma->isEnabled());
        ASSERT_EQ(d.Disponiveis().size(), 3);
        // Selected out of order on purpose: the checks after the dialog expect P, M, G, the order
        // of insertion, and not 2, 0, 1.
        Marcar(d, {2, 0, 1});
        d.btConfirma->click();
    });
    ASSERT_TRUE(TfrmGradeEscolher::Selecionar(nullptr, p, grades));
    ASSERT_EQ(grades.size(), 3);
    EXPECT_EQ(grades[0].Tamanho, "P");
    EXPECT_EQ(grades[1].Tamanho, "M");
    EXPECT_EQ(grades[2].Cor, "VERDE");
    EXPECT_EQ(grades[0].Produto, p);

    // Nothing selected: the warning, the dialog stays open until cancelled.
    testsupport::QuandoModal<TfrmGradeEscolher>([this](TfrmGradeEscolher& d) {
        // Confirm can still be clicked here, since it depends on the product having variations and
        // not on a selection.
        Marcar(d, {});
        d.btConfirma->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Mensagens().last(), kSelecioneItemGrade);
        EXPECT_EQ(exibidor->Dialogos.last().Titulo, "Escolher grade");
        d.btCancela->click();
    });
    EXPECT_FALSE(TfrmGradeEscolher::Selecionar(nullptr, p, grades));
    // grades held three items from the first run, so this shows that a cancelled call empties the
    // caller's list.
    EXPECT_TRUE(grades.isEmpty());
}

// The variations stay in the query's order: a header click does not sort and the header's
// menu offers no grouping.
TEST_F(GradeEscolherTest, TheHeaderNeitherSortsNorGroups) {
    const int p = Produto("BERMUDA");
    // VERDE goes in before AZUL so that sorting by colour would be noticed: it would move AZUL to
    // row 0.
    Variacao(p, "VERDE", "G");
    Variacao(p, "AZUL", "P");
    QVector<TGradeProduto> grades;
    testsupport::QuandoModal<TfrmGradeEscolher>([](TfrmGradeEscolher& d) {
        QHeaderView* cabecalho = d.gridGrade->Visao()->horizontalHeader();
        const int cor = 0;  // "Cor"
        const QPoint ponto(cabecalho->sectionViewportPosition(cor) + 5, cabecalho->height() / 2);
        const QPoint global = cabecalho->viewport()->mapToGlobal(ponto);
        // A header click needs both events. On the release the left button is the one that caused
        // the event but is no longer among the held buttons, hence NoButton.
        for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent clique(tipo, ponto, global, Qt::LeftButton,
                               tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                               Qt::NoModifier);
            QApplication::sendEvent(cabecalho->viewport(), &clique);
        }
        EXPECT_EQ(d.gridGrade->Modelo()->ColunaOrdem(), -1);
        EXPECT_EQ(d.gridGrade->Modelo()->index(0, cor).data().toString(), "VERDE");

        bool menuAberto = false;
        // A menu run with exec() would block sendEvent below, so the test could hang. The timer
        // fires inside the menu's own event loop after 200 ms, records that a popup was open and
        // closes it. With no menu, sendEvent returns directly and stop() cancels the timer.
        QTimer fecharMenu;
        fecharMenu.setSingleShot(true);
        QObject::connect(&fecharMenu, &QTimer::timeout, [&] {
            if (QWidget* menu = QApplication::activePopupWidget()) {
                menuAberto = true;
                menu->close();
            }
        });
        fecharMenu.start(200);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, ponto, global);
        QApplication::sendEvent(cabecalho->viewport(), &menu);
        fecharMenu.stop();
        EXPECT_FALSE(menuAberto);
        EXPECT_TRUE(d.gridGrade->Modelo()->Agrupamento().isEmpty());
        // Either outcome is accepted for the filter row: no filter box was created for the column,
        // or there is one but it is hidden within the dialog.
        EXPECT_TRUE(d.gridGrade->CaixaFiltro(0) == nullptr ||
                    !d.gridGrade->CaixaFiltro(0)->isVisibleTo(&d));
        d.btCancela->click();
    });
    EXPECT_FALSE(TfrmGradeEscolher::Selecionar(nullptr, p, grades));
}

// With no variations the table is open but empty, so Confirm stays disabled and cancelling is the
// way out, which Selecionar reports as false.
TEST_F(GradeEscolherTest, AProductWithoutGradeOnlyCancels) {
    const int p = Produto("SEM GRADE");
    QVector<TGradeProduto> grades;
    testsupport::QuandoModal<TfrmGradeEscolher>([](TfrmGradeEscolher& d) {
        EXPECT_FALSE(d.btConfirma->isEnabled());
        d.btCancela->click();
    });
    EXPECT_FALSE(TfrmGradeEscolher::Selecionar(nullptr, p, grades));
}

// Follows one frame through a search that adds an item, a repeated product and a product outside
// the catalogue, then a second frame under another user. Both frames share the same item table, so
// the product chosen in the first part is the one edited in the second.
TEST_F(GradeEscolherTest, ActionsFrameFollowsRightsAndTheItem) {
    const int p = Produto("NO CATALOGO");
    const int fora = Produto("FORA DO CATALOGO");
    platform::db::MemoryTable itens, catalogo;
    for (auto* t : {&itens, &catalogo}) {
        platform::db::MemoryField f;
        f.name = t == &itens ? "ID_PRODUTO" : "PROD_IDPRODUTO";
        t->AddField(f);
        t->Open();
    }
    // Only p is put in the catalogue; fora exists in the database but not here, which later
    // triggers the warning.
    catalogo.Append({p});
    int atualizacoes = 0;
    QList<int> selecionados;
    // This user can add but not edit. The login further down swaps the second and third flags and
    // the enabled buttons swap with them.
    Entrar("SOINCLUI", "S", "S", "N", "N");
    TfraAcoesProdutoGrade frame;
    // The two callbacks are tracked apart: atualizacoes counts the first, selecionados records the
    // codes given to the second. The second also writes the code into itens, so it needs a current
    // row there.
    frame.Configurar(
        &itens, &catalogo, [&](QObject*) { ++atualizacoes; },
        [&](int codigo) {
            selecionados << codigo;
            itens.SetValue("ID_PRODUTO", codigo);
        },
        TTipoProdutoBusca::tpbSemRestricao);
    EXPECT_TRUE(frame.btAdicionar->isEnabled());
    EXPECT_FALSE(frame.btEditar->isEnabled()) << "no edit right";
    EXPECT_EQ(frame.btBuscar->toolTip(), "Buscar produto");
    EXPECT_EQ(frame.btAdicionar->statusTip(),
              QString::fromUtf8("Inicia a inclusão de produto na tela atual."));

    // A search on an empty item set appends the row before the callback.
    int escolhido = p;
    TfraAcoesProdutoGrade::DefinirPesquisa(
        [&escolhido](QWidget*, TTipoProdutoBusca) { return escolhido; });
    frame.BuscarClick();
    EXPECT_EQ(itens.RecordCount(), 1);
    EXPECT_EQ(selecionados, QList<int>{p});
    EXPECT_EQ(atualizacoes, 1);
    // The same product again: nothing, no callback.
    frame.BuscarClick();
    EXPECT_EQ(selecionados.size(), 1);
    EXPECT_EQ(atualizacoes, 1);
    // A product missing from the catalogue: the warning, nothing changes.
    escolhido = fora;
    frame.BuscarClick();
    // The first callback runs for the refused product too, going from 1 to 2, while the selection
    // callback does not.
    EXPECT_EQ(atualizacoes, 2);
    EXPECT_EQ(selecionados.size(), 1);
    EXPECT_EQ(Mensagens().last(), kProdutoIndisponivelItem);
    // The search is set through the class and not through one frame, so it would outlive this test
    // while referring to its local variable. The opening hook is cleared below for the same
    // reason.
    TfraAcoesProdutoGrade::DefinirPesquisa({});

    // The first user's session ends before the second login, so that the new frame is configured
    // under the other rights.
    framework::EncerrarUsuarioSessao();
    Entrar("SOEDITA2", "S", "N", "S", "N");
    TfraAcoesProdutoGrade editar;
    editar.Configurar(
        &itens, &catalogo, [](QObject*) {}, [](int) {}, TTipoProdutoBusca::tpbSemRestricao);
    EXPECT_FALSE(editar.btAdicionar->isEnabled());
    EXPECT_TRUE(editar.btEditar->isEnabled()) << "an item with a product and the edit right";
    QList<int> abertos;
    TfraAcoesProdutoGrade::DefinirAbertura([&abertos](QWidget*, int c) { abertos << c; });
    editar.EditarClick();
    EXPECT_EQ(abertos, QList<int>{p});
    TfraAcoesProdutoGrade::DefinirAbertura({});
    // Closing the table is followed by an explicit ItemAlterado, after which the edit button must
    // reflect that there is no item left.
    itens.Close();
    editar.ItemAlterado();
    EXPECT_FALSE(editar.btEditar->isEnabled()) << "a closed item dataset";
}

// Checks that a change of the product catalogue version marks the selector's list as out of date,
// and that one AtualizarLista call loads it again and takes over the current version.
TEST_F(GradeEscolherTest, SelectorReloadsAfterTheCatalogueVersionMoves) {
    Produto("SELETOR UM");
    platform::db::MemoryTable item;
    platform::db::MemoryField f;
    f.name = "ID_PRODUTO";
    item.AddField(f);
    item.Open();
    item.Append({QVariant()});
    TfraSeletorProduto seletor;
    int cargas = 0;
    seletor.Configurar(&item, "ID_PRODUTO",
                       [&cargas](platform::db::MemoryTable& destino) {
                           // The loader defines the two columns and opens the table without rows:
                           // this test is about how often it runs, not about what it loads.
                           ++cargas;
                           platform::db::MemoryField c;
                           c.name = "PROD_IDPRODUTO";
                           destino.Clear();
                           destino.AddField(c);
                           c.name = "PROD_DESCRICAO";
                           destino.AddField(c);
                           destino.Open();
                       },
                       {});
    EXPECT_EQ(seletor.btEditar->toolTip(), "Editar produto");
    EXPECT_EQ(seletor.btBuscar->statusTip(),
              "Abre a pesquisa de produto para preencher este campo.");
    // Configuring may already have loaded the list, so the later check compares with this count
    // instead of a fixed number.
    const int antes = cargas;
    EXPECT_FALSE(seletor.ListaDesatualizada());
    IncrementarVersaoCadastroProdutos();
    EXPECT_TRUE(seletor.ListaDesatualizada());
    seletor.AtualizarLista();
    EXPECT_EQ(cargas, antes + 1);
    // The selector must end up holding the current version, otherwise the list would still count
    // as out of date after the reload.
    EXPECT_EQ(seletor.VersaoCarregada(), VersaoCadastroProdutos());
}

}  // namespace
}  // namespace products
