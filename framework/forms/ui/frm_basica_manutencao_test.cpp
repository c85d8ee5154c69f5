/*
 * Drives a maintenance list window through its own actions, buttons and editors, then checks the
 * rows its grid model shows, the indicator texts and the dialogs recorded by the service fixture.
 * Most tests share five in-memory sales; the batch tests build their own 500-row source whose two
 * loading callbacks can be told to fail. Filter tests follow one path: configure the search and
 * the period, reapply, open the panel, edit the draft, then apply or cancel. Typed values stay a
 * draft until an apply succeeds, so many checks compare the draft with what is applied. Layout
 * tests pump the event loop after each resize before they measure.
 */
#include "framework/forms/ui/frm_basica_manutencao.h"

#include "framework/forms/ui/barra_comandos_lista.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"

#include "framework/testing/servico_teste.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace framework {
namespace {

using platform::db::FieldType;
using platform::db::MakeField;
using platform::db::MemoryField;

// A list of sales: code, customer, city and date; the base window's own commands and panels
// are driven through its public controls.
class TListaTeste : public TfrmBasicaManutencao {
public:
    // The order of the fields and columns matters to the tests: they address columns by position,
    // with 0 for the code, 1 for the customer and 2 for the city. The fields are declared before
    // the list is opened.
    TListaTeste() {
        Lista.AddField(MakeField("CODIGO", FieldType::Integer));
        Lista.AddField(MakeField("CLIENTE", FieldType::VarChar));
        Lista.AddField(MakeField("CIDADE", FieldType::VarChar));
        Lista.AddField(MakeField("DATA", FieldType::Timestamp));
        Lista.Open();
        gridDados->DefinirColunas({{"CODIGO", QString::fromUtf8("Código"), 60},
                                   {"CLIENTE", "Cliente", 120},
                                   {"CIDADE", "Cidade", 120},
                                   {"DATA", "Data", 120}});
        setWindowTitle("Vendas");
        resize(900, 600);
    }
    // The values are positional and must follow the order of the AddField calls in the
    // constructor.
    void Linha(int codigo, const char* cliente, const char* cidade, const QDateTime& data) {
        Lista.Append({codigo, cliente, cidade, data});
    }
    // Reads column 0 of what the grid model shows now, not of the underlying list, so filters,
    // grouping and collapsed groups all change the result. A group's header row contributes its
    // caption, such as "Cidade: SANTOS (3)".
    QStringList Codigos() {
        QStringList r;
        for (int i = 0; i < gridDados->Modelo()->rowCount(); ++i)
            r << gridDados->Modelo()->Texto(i, 0);
        return r;
    }
    using TfrmBasicaManutencao::AlternarFiltrosClick;
};

// The day comes before the month and the year is fixed at 2025: Em(31, 3, 23, 59) is 31 March 2025
// at 23:59. Without a time the result is noon, well away from either edge of the day.
QDateTime Em(int dia, int mes, int hora = 12, int minuto = 0) {
    return QDateTime(QDate(2025, mes, dia), QTime(hora, minuto));
}

class ManutencaoTest : public ServicoMensagensTest {
protected:
    // The service fixture is set up before the window is built and torn down after the window is
    // gone, so the list lives entirely within the services' lifetime.
    void SetUp() override {
        ServicoMensagensTest::SetUp();
        lista = std::make_unique<TListaTeste>();
        // The rows sit on the edges of March: row 1 at its first midnight, row 3 in its last
        // minute, row 4 at the midnight that follows, and row 5 with a null date. Three are in
        // SANTOS and two in CAMPINAS. Changing a date or city here changes the expected codes and
        // group counts in several tests.
        lista->Linha(1, "ANA", "SANTOS", Em(1, 3, 0, 0));
        lista->Linha(2, "BRUNO", "CAMPINAS", Em(15, 3));
        lista->Linha(3, "CARLA", "SANTOS", Em(31, 3, 23, 59));
        lista->Linha(4, "DANIEL", "SANTOS", Em(1, 4, 0, 0));
        lista->Linha(5, "EVA", "CAMPINAS", QDateTime());
        lista->Lista.First();
    }
    void TearDown() override {
        // Does nothing when a test has already released the list to an MDI area, because the
        // pointer is then null.
        lista.reset();
        ServicoMensagensTest::TearDown();
    }
    // Gives null when no dialog was recorded, so tests assert on it before reading the title. The
    // pointer refers to an element of the recorded list; ask for it again after any action that
    // may add a dialog.
    const TPedidoDialogo* UltimoDialogo() const {
        return janelas_->Dialogos.isEmpty() ? nullptr : &janelas_->Dialogos.last();
    }
    // The period on "DATA" (item 0) or none (item 1), with the base window's editors.
    void ConfigurarPeriodo(const QDate& inicio, const QDate& fim,
                           TConsultaPeriodoManutencao consultar = {}) {
        // The combo items and the field names passed below are parallel: index 0 filters on DATA,
        // index 1 has an empty field name and so applies no period. The 0 after them is the item
        // selected at the start.
        lista->cbCampoPeriodo->addItems({"Data da venda", QString::fromUtf8("Sem período")});
        lista->ConfigurarPeriodo(lista->edPeriodoInicio, lista->edPeriodoFim, inicio, fim,
                                 lista->cbCampoPeriodo, {"DATA", ""}, 0, std::move(consultar));
    }

    std::unique_ptr<TListaTeste> lista;
};

TEST_F(ManutencaoTest, GroupingCommandsFollowTheGroupPanel) {
    lista->show();
    lista->ReaplicarBusca();
    EXPECT_TRUE(lista->cad_Grupo->isCheckable());
    EXPECT_FALSE(lista->cad_GrupoContrair->isEnabled());
    EXPECT_FALSE(lista->cad_GrupoExpandir->isEnabled());

    lista->cad_Grupo->trigger();
    EXPECT_TRUE(lista->cad_Grupo->isChecked());
    EXPECT_TRUE(lista->gridDados->PainelAgrupamento()->isVisible());
    EXPECT_TRUE(lista->cad_GrupoContrair->isEnabled());
    EXPECT_TRUE(lista->cad_GrupoExpandir->isEnabled());

    // Column 2 is the city. The groups come in city order, CAMPINAS before SANTOS, although row 1
    // belongs to SANTOS, and the rows inside each group keep their code order.
    lista->gridDados->AgruparPor({2});
    EXPECT_EQ(lista->Codigos(),
              QStringList({"Cidade: CAMPINAS (2)", "2", "5", "Cidade: SANTOS (3)", "1", "3", "4"}));
    lista->cad_GrupoContrair->trigger();
    EXPECT_EQ(lista->Codigos(), QStringList({"Cidade: CAMPINAS (2)", "Cidade: SANTOS (3)"}));
    lista->cad_GrupoExpandir->trigger();
    // Two group headers plus five sales make 7 rows; collapsed, the same model has just the 2
    // headers.
    EXPECT_EQ(lista->gridDados->Modelo()->rowCount(), 7);
    EXPECT_TRUE(lista->GradeExigeRecorteCompleto()) << "a grouped grid needs the whole list";

    lista->cad_Grupo->trigger();
    EXPECT_FALSE(lista->cad_Grupo->isChecked());
    EXPECT_FALSE(lista->cad_GrupoContrair->isEnabled());
    EXPECT_EQ(lista->gridDados->Modelo()->rowCount(), 7) << "hiding the panel keeps the groups";
}

// "Fechar" on a list that is a tab's content closes the tab, not only the list inside it.
TEST_F(ManutencaoTest, FecharClosesTheListsTab) {
    QMdiArea area;
    // The list passes from the fixture to the sub-window, so lista is null from here on and the
    // content has to be reached through the sub-window.
    QMdiSubWindow* aba = area.addSubWindow(lista.release());
    aba->setAttribute(Qt::WA_DeleteOnClose);
    area.show();
    aba->show();
    ASSERT_EQ(area.subWindowList().size(), 1);
    auto* conteudo = qobject_cast<TfrmBasicaManutencao*>(aba->widget());
    ASSERT_TRUE(conteudo);
    // The sub-window deletes itself on close and takes its content along, so conteudo must not be
    // used after this. The events are pumped before the check to let the close and deletion
    // finish.
    conteudo->FecharTela->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

// A register tab embedded in a list that counts the list refreshes it is asked for.
class TCadastroContado : public TfrmBasicaCadastroAba {
public:
    int atualizacoes = 0;
    // Replaces the refresh with a count and does not call the base version, so the test needs no
    // lists to read.
    void AtualizarAoAtivarAba() override { ++atualizacoes; }
};

// Going back to a list's tab of the main window, where the window itself stayed active, has
// the register tab open in it read its lists again.
TEST_F(ManutencaoTest, BackOnTheTabTheOpenRegisterTabReadsItsListsAgain) {
    QMdiArea area;
    area.setViewMode(QMdiArea::TabbedView);
    // A raw pointer is kept because release() empties the fixture's pointer while the test still
    // has to open a register tab in this list.
    TListaTeste* primeira = lista.release();
    QMdiSubWindow* abaLista = area.addSubWindow(primeira);
    QMdiSubWindow* outra = area.addSubWindow(new TListaTeste);
    area.show();
    QApplication::setActiveWindow(&area);
    abaLista->show();
    outra->show();
    area.setActiveSubWindow(abaLista);
    auto* cadastro = new TCadastroContado;
    primeira->MostrarCadastro(
        cadastro, [] {}, [] {});
    QCoreApplication::processEvents();
    area.setActiveSubWindow(outra);
    QCoreApplication::processEvents();
    // The baseline is taken after leaving the tab, so refreshes caused by showing the register or
    // by earlier activations do not count. Exactly one more is expected, which also catches a
    // return that refreshes twice.
    const int antes = cadastro->atualizacoes;
    area.setActiveSubWindow(abaLista);
    QCoreApplication::processEvents();
    EXPECT_EQ(cadastro->atualizacoes, antes + 1);
}

// The register tab keeps its place and size however often the list is laid out again: it
// never grows by itself.
TEST_F(ManutencaoTest, TheRegisterTabKeepsItsSizeWhenTheListIsLaidOutAgain) {
    lista->resize(1300, 700);
    lista->show();
    auto* cadastro = new TCadastroContado;
    lista->MostrarCadastro(
        cadastro, [] {}, [] {});
    QCoreApplication::processEvents();
    const QRect antes = lista->pnCadastro->geometry();
    // Each round widens the list by one pixel and takes it back, with a layout pass after each
    // step. The list ends at its starting size, so a panel that gained even a pixel per pass would
    // differ from the saved geometry after five rounds.
    for (int vez = 0; vez < 5; ++vez) {
        lista->resize(1301, 700);
        QCoreApplication::processEvents();
        lista->resize(1300, 700);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(lista->pnCadastro->geometry(), antes);
    // The limit is 1268 pixels: a panel stretched to nearly the full 1300 of the list would fail.
    EXPECT_LT(antes.width(), 1300 - 32) << "sized to the tab, not to the list";
}

// A list's own commands on the bar's second row: one row, made once, right under the base's
// bar, its buttons in view with their whole captions and their shortcuts kept; like the first
// row it is off while a register tab is shown, and on again after it.
TEST_F(ManutencaoTest, TheSecondRowOfTheBarHoldsTheListsOwnCommands) {
    EXPECT_EQ(SegundaBarraFerramentaExistente(*lista), nullptr) << "made only when asked for";
    QToolBar* segunda = SegundaBarraFerramenta(*lista);
    ASSERT_NE(segunda, nullptr);
    // A second request must return the same bar, otherwise each caller would add another row to
    // the window.
    EXPECT_EQ(SegundaBarraFerramenta(*lista), segunda);
    EXPECT_EQ(SegundaBarraFerramentaExistente(*lista), segunda);
    auto* raiz = qobject_cast<QVBoxLayout*>(lista->layout());
    ASSERT_NE(raiz, nullptr);
    // Position in the root layout, not on screen, is compared here: the second row must be the
    // very next item after the first bar. The geometry check further down covers what is
    // displayed.
    EXPECT_EQ(raiz->indexOf(segunda), raiz->indexOf(lista->BarraFerramenta) + 1);

    int acionado = 0;
    auto* enviar = new QAction(QString::fromUtf8("Enviar nota de serviço eletrônica"), lista.get());
    enviar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    // The action is attached to the list itself as well as to the second bar. The count at the end
    // shows that this double attachment still fires the shortcut once.
    lista->addAction(enviar);
    QObject::connect(enviar, &QAction::triggered, [&] { ++acionado; });
    segunda->addAction(enviar);
    segunda->addSeparator();
    segunda->addAction(QString::fromUtf8("Relatório de fechamento do período"));
    lista->resize(1300, 600);
    lista->show();
    QCoreApplication::processEvents();
    EXPECT_GT(segunda->geometry().top(), lista->BarraFerramenta->geometry().top());
    for (QAction* a : segunda->actions()) {
        if (a->isSeparator())
            continue;
        // The button is looked up through the bar because the visible, measurable widget belongs
        // to the bar and not to the action. Separators are skipped since they have no caption to
        // fit.
        QWidget* botao = segunda->widgetForAction(a);
        ASSERT_NE(botao, nullptr);
        EXPECT_TRUE(botao->isVisible()) << qPrintable(a->text());
        EXPECT_TRUE(segunda->rect().contains(botao->geometry())) << qPrintable(a->text());
        // Measured in the button's own font: a button narrower than its text would show the
        // caption cut.
        EXPECT_GE(botao->width(), botao->fontMetrics().horizontalAdvance(a->text()));
    }

    lista->MostrarCadastro(
        new TCadastroContado, [] {}, [] {});
    EXPECT_FALSE(segunda->isEnabled());
    EXPECT_FALSE(lista->BarraFerramenta->isEnabled());
    lista->EncerrarCadastro();
    EXPECT_TRUE(segunda->isEnabled());
    // Shortcuts depend on the active window, so the list is activated and the grid focused first.
    // The key goes to the grid rather than the button, proving that the command works from where
    // the user is.
    lista->activateWindow();
    lista->gridDados->setFocus();
    QTest::keyClick(lista->gridDados, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(acionado, 1) << "the shortcut reaches the command on the second row";
}

// Commands that a row of the bar cannot hold go, group by group, on continuation rows, and come
// back on the first row when the window widens: none is ever behind the bar's extension, each
// keeps its caption whole, the order and the export button's pop-up stay.
TEST_F(ManutencaoTest, TheBarFlowsOnAsManyRowsAsItsCommandsNeed) {
    QList<QAction*> proprias;
    for (const char* texto :
         {"Transmitir documento fiscal", "Consultar situação do documento", "Cancelar documento",
          "Carta de correção", "Imprimir documento auxiliar", "Gerar PDF do documento"}) {
        // A separator goes in before the third and the fifth command, giving three groups of two.
        // Everything is inserted before the same action, so the commands stay in the order of the
        // text list.
        if (!proprias.isEmpty() && proprias.size() % 2 == 0)
            lista->BarraFerramenta->insertSeparator(lista->cad_MarcarTudo);
        proprias << new QAction(QString::fromUtf8(texto), lista.get());
        lista->BarraFerramenta->insertAction(lista->cad_MarcarTudo, proprias.last());
    }
    // Taken before any resize, as the reference for every width: however the commands are spread
    // over rows, reading the rows in sequence must give this same list.
    const QList<QAction*> ordem = AcoesBarraFerramenta(*lista);
    // Resizes the list, checks every visible row and returns how many there are. It uses EXPECT
    // and a manual null check because a fatal ASSERT returns without a value and cannot be used in
    // a lambda that returns an int.
    const auto conferir = [&](int largura) {
        lista->resize(largura, 600);
        QCoreApplication::processEvents();
        EXPECT_EQ(AcoesBarraFerramenta(*lista), ordem) << largura;
        int linhas = 0;
        for (QToolBar* barra : LinhasBarraFerramenta(*lista)) {
            // A hidden continuation row neither counts nor gets checked, which is how the wide
            // window can come to exactly one row.
            if (!barra->isVisible())
                continue;
            ++linhas;
            EXPECT_LE(barra->geometry().right(), lista->rect().right()) << largura;
            for (QAction* a : barra->actions()) {
                if (a->isSeparator() || !a->isVisible())
                    continue;
                QWidget* botao = barra->widgetForAction(a);
                EXPECT_NE(botao, nullptr) << qPrintable(a->text());
                if (!botao)
                    continue;
                EXPECT_TRUE(botao->isVisible()) << qPrintable(a->text()) << " " << largura;
                EXPECT_TRUE(barra->rect().contains(botao->geometry())) << qPrintable(a->text());
                EXPECT_GE(botao->width(), botao->fontMetrics().horizontalAdvance(a->text()))
                    << qPrintable(a->text());
            }
        }
        return linhas;
    };
    lista->show();
    const int estreita = conferir(780);
    EXPECT_GE(estreita, 2);
    for (QAction* a : proprias)
        EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(conferir(3000), 1) << "back on one row when the window widens";
    // Going back to 780 after 3000 must give the same number of rows as the first time, so the
    // flow depends on the width and not on the sizes seen before.
    EXPECT_EQ(conferir(780), estreita);
    // The export menu may now be on any row, so the rows are searched for it after the last
    // resize. A tool bar makes its own button for an action, so the pop-up mode has to be set
    // again on a button made by another row. If no row holds the menu, the null result stops the
    // test at the assertion.
    const auto* exportar = qobject_cast<QToolButton*>([&]() -> QWidget* {
        for (QToolBar* barra : LinhasBarraFerramenta(*lista))
            if (barra->actions().contains(lista->men_Exportar->menuAction()))
                return barra->widgetForAction(lista->men_Exportar->menuAction());
        return nullptr;
    }());
    ASSERT_NE(exportar, nullptr);
    EXPECT_EQ(exportar->popupMode(), QToolButton::InstantPopup);

    // Every row is off while a register tab is shown.
    lista->MostrarCadastro(
        new TCadastroContado, [] {}, [] {});
    for (QToolBar* barra : LinhasBarraFerramenta(*lista))
        EXPECT_FALSE(barra->isEnabled());
    lista->EncerrarCadastro();
    for (QToolBar* barra : LinhasBarraFerramenta(*lista))
        EXPECT_TRUE(barra->isEnabled());
}

TEST_F(ManutencaoTest, MarcarTudoOnlyWithMultipleSelection) {
    lista->show();
    lista->ReaplicarBusca();
    EXPECT_FALSE(lista->cad_MarcarTudo->isVisible());
    EXPECT_FALSE(lista->cad_MarcarTudo->isEnabled());
    // While multiple selection is off the command holds no shortcut at all, besides being hidden
    // and disabled.
    EXPECT_TRUE(lista->cad_MarcarTudo->shortcut().isEmpty());
    EXPECT_FALSE(lista->pnSelecao->isVisible());
    // Calls the handler directly, past the disabled action, to show that the handler itself
    // refuses to select more than one row.
    lista->btMarcarTudoClick();
    EXPECT_LE(lista->gridDados->QuantidadeSelecionada(), 1);

    lista->DefinirSelecaoMultipla(true);
    EXPECT_TRUE(lista->cad_MarcarTudo->isVisible());
    EXPECT_EQ(lista->cad_MarcarTudo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_TRUE(lista->pnSelecao->isVisible());
    lista->cad_MarcarTudo->trigger();
    EXPECT_EQ(lista->gridDados->QuantidadeSelecionada(), 5);
    EXPECT_EQ(lista->pnSelecao->text(), "5 selecionados");
    // The selection is cleared in the view and not through a command, so the panel must follow the
    // view's own selection. At zero it shows an empty text rather than "0 selecionados".
    lista->gridDados->Visao()->clearSelection();
    EXPECT_EQ(lista->pnSelecao->text(), "");
}

TEST_F(ManutencaoTest, TheAppliedPeriodFiltersTheRowsAndShowsInTheIndicator) {
    lista->ConfigurarBusca(
        "Buscar", {TCampoBusca::Criar("CLIENTE", "Cliente", TModoBusca::bmContem, "", true)}, true,
        true, {});
    ConfigurarPeriodo(QDate(2025, 3, 1), QDate(2025, 3, 31));
    lista->ReaplicarBusca();
    EXPECT_EQ(lista->Codigos(), QStringList({"1", "2", "3"}))
        << "the end day counts whole; the next midnight and a row without date are out";
    // The period counts as one criterion, whatever its two dates, and each filled field adds one
    // more; the tooltip gives each its own line.
    EXPECT_EQ(lista->btFiltros->text(), "Filtros (1)");
    EXPECT_EQ(lista->btFiltros->toolTip(),
              QString::fromUtf8("Abrir filtros\nPeríodo: 01/03/2025 a 31/03/2025"));
    EXPECT_TRUE(lista->btFiltros->whatsThis().endsWith(
        QString::fromUtf8("|Abre o painel para revisar ou alterar os critérios da consulta.")));

    // Opening the panel shows the applied period; a narrower one is applied with a value.
    lista->show();
    lista->btFiltros->click();
    ASSERT_FALSE(lista->pnFiltros->isHidden());
    EXPECT_EQ(lista->edPeriodoInicio->Data(), QDate(2025, 3, 1));
    EXPECT_EQ(lista->edPeriodoFim->Data(), QDate(2025, 3, 31));
    // Moving the start to 2 March drops row 1, whose customer does contain an "a". The value typed
    // below then drops row 2, leaving row 3; the lower-case "a" matching upper-case names shows
    // that case is ignored.
    lista->edPeriodoInicio->DefinirData(QDate(2025, 3, 2));
    auto* cliente = qobject_cast<QLineEdit*>(lista->EditorFiltroDireto(0));
    ASSERT_EQ(cliente, nullptr) << "a plain field is typed in the field/value editor";
    lista->edValorFiltro->setFocus();
    QTest::keyClicks(lista->edValorFiltro, "a");
    lista->btAplicarFiltros->click();
    EXPECT_TRUE(lista->pnFiltros->isHidden());
    EXPECT_EQ(lista->Codigos(), QStringList({"3"})) << "CARLA on 31/03; BRUNO has no 'a'";
    EXPECT_EQ(lista->btFiltros->text(), "Filtros (2)");
    EXPECT_EQ(lista->btFiltros->toolTip(),
              QString::fromUtf8("Abrir filtros\nPeríodo: 02/03/2025 a 31/03/2025\nCliente: a"));

    // "Limpar filtros" then "Cancelar" keeps what was applied.
    lista->btFiltros->click();
    // Clearing empties the editors and the draft but leaves the applied criteria alone, which is
    // why cancelling afterwards still shows row 3 and the start of 2 March.
    lista->btLimparFiltros->click();
    EXPECT_TRUE(lista->edPeriodoInicio->Vazio());
    EXPECT_TRUE(lista->edPeriodoFim->Vazio());
    EXPECT_EQ(lista->cbCampoPeriodo->currentIndex(), 0);
    EXPECT_EQ(lista->Rascunho(), QStringList({""}));
    lista->btCancelarFiltros->click();
    EXPECT_EQ(lista->Codigos(), QStringList({"3"}));
    EXPECT_EQ(lista->PeriodoAplicadoInicio(), QDate(2025, 3, 2));

    // "Limpar filtros" then "Aplicar" clears the period and the value.
    lista->btFiltros->click();
    lista->btLimparFiltros->click();
    lista->btAplicarFiltros->click();
    EXPECT_EQ(lista->Codigos(), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(lista->btFiltros->text(), "Filtros");
    EXPECT_FALSE(lista->PeriodoAplicadoInicio().isValid());

    // The item without a field applies no period even with dates.
    lista->btFiltros->click();
    lista->cbCampoPeriodo->setCurrentIndex(1);
    // A period of 1 March alone would leave just row 1 if it were applied, so five rows prove that
    // the item with the empty field name ignores the dates.
    lista->edPeriodoInicio->DefinirData(QDate(2025, 3, 1));
    lista->edPeriodoFim->DefinirData(QDate(2025, 3, 1));
    lista->btAplicarFiltros->click();
    EXPECT_EQ(lista->Codigos().size(), 5);
    EXPECT_EQ(lista->IndicePeriodo(), 1);
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
}

struct PeriodoInvalido {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold just
    // letters, digits or underscores.
    const char* nome;
    QDate inicio;
    QDate fim;
};

// The list fixture is a plain test class, so the parameter interface is added beside it to make
// GetParam available to TEST_P.
class PeriodoInvalidoTest : public ManutencaoTest,
                            public ::testing::WithParamInterface<PeriodoInvalido> {};

TEST_P(PeriodoInvalidoTest, IsRefusedAndKeepsTheAppliedPeriod) {
    lista->ConfigurarBusca(
        "Buscar", {TCampoBusca::Criar("CLIENTE", "Cliente", TModoBusca::bmContem, "", true)}, true,
        true, {});
    int consultas = 0;
    // Counts the runs of the period query. The check for zero covers the ReaplicarBusca call below
    // as well as the refused apply, so neither may run the query.
    ConfigurarPeriodo(QDate(2025, 3, 1), QDate(2025, 3, 31),
                      [&](const QDate&, const QDate&) { ++consultas; });
    lista->ReaplicarBusca();
    lista->show();
    lista->btFiltros->click();
    lista->edPeriodoInicio->DefinirData(GetParam().inicio);
    lista->edPeriodoFim->DefinirData(GetParam().fim);
    lista->btAplicarFiltros->click();
    ASSERT_NE(UltimoDialogo(), nullptr);
    EXPECT_EQ(UltimoDialogo()->Titulo, "Filtros");
    EXPECT_EQ(UltimoDialogo()->Mensagem, "Informe as duas datas em ordem crescente.");
    EXPECT_EQ(consultas, 0);
    EXPECT_FALSE(lista->pnFiltros->isHidden()) << "the panel stays open for a correction";
    EXPECT_EQ(lista->PeriodoAplicadoInicio(), QDate(2025, 3, 1));
    EXPECT_EQ(lista->Codigos(), QStringList({"1", "2", "3"}));
}

// Two cases leave one date empty and one has the start a day after the end. All three must give
// the same message, since the check asks for two dates in ascending order.
INSTANTIATE_TEST_SUITE_P(Casos, PeriodoInvalidoTest,
                         ::testing::Values(PeriodoInvalido{"SoInicio", QDate(2025, 3, 1), QDate()},
                                           PeriodoInvalido{"SoFim", QDate(), QDate(2025, 3, 1)},
                                           PeriodoInvalido{"Invertido", QDate(2025, 3, 2),
                                                           QDate(2025, 3, 1)}),
                         [](const auto& info) { return std::string(info.param.nome); });

// A list that reloads from a query: a failing query keeps the previous rows and values.
TEST_F(ManutencaoTest, ARemoteQueryFailureKeepsThePreviousResult) {
    // Captured by reference, so the test can switch the query between failing and working without
    // configuring the search again.
    bool falhar = true;
    QStringList recebidos;
    QDate periodoInicio, periodoFim;
    lista->ConfigurarBusca(
        "Buscar",
        {TCampoBusca::Criar("CODIGO", QString::fromUtf8("Código"), TModoBusca::bmInteiroExato,
                            "0000", true),
         TCampoBusca::Criar("CLIENTE", "Cliente", TModoBusca::bmContem, "", true).EmDestaque()},
        false, true, [&](const QString& texto, const QStringList& valores) {
            if (falhar)
                throw std::runtime_error("servidor fora do ar");
            // Index 0 holds the search text and the filter values follow in field order, so a
            // customer filter with no code arrives as {"", "", "ana"}.
            recebidos = QStringList{texto} + valores;
        });
    ConfigurarPeriodo(QDate(), QDate(), [&](const QDate& i, const QDate& f) {
        periodoInicio = i;
        periodoFim = f;
    });
    lista->ReaplicarBusca();
    lista->show();
    EXPECT_EQ(lista->Codigos().size(), 5) << "without local filtering every row stays";

    lista->btFiltros->click();
    // This field is marked EmDestaque and so has an editor of its own. The index counts all the
    // configured fields, so the customer is 1 even though the code before it is not marked.
    auto* cliente = qobject_cast<QLineEdit*>(lista->EditorFiltroDireto(1));
    ASSERT_NE(cliente, nullptr);
    QTest::keyClicks(cliente, "ana");
    lista->edPeriodoInicio->DefinirData(QDate(2025, 3, 1));
    lista->edPeriodoFim->DefinirData(QDate(2025, 3, 31));
    lista->btAplicarFiltros->click();
    ASSERT_NE(UltimoDialogo(), nullptr);
    EXPECT_EQ(UltimoDialogo()->Titulo, "Busca");
    EXPECT_EQ(UltimoDialogo()->Mensagem,
              QString::fromUtf8("A lista mantém o resultado anterior. servidor fora do ar"));
    EXPECT_EQ(lista->Busca()->CopiarValores(), QStringList({"", ""})) << "nothing applied";
    EXPECT_FALSE(lista->PeriodoAplicadoInicio().isValid());
    // The search query runs before the period query, and a failure in the first stops the second.
    // The dates stay invalid because the period callback is their sole writer.
    EXPECT_FALSE(periodoInicio.isValid()) << "the period query does not run after a failure";
    EXPECT_EQ(lista->btFiltros->text(), "Filtros");

    falhar = false;
    // Nothing is typed again: after a failure the panel keeps its draft, and the second click
    // sends the same customer and dates.
    lista->btAplicarFiltros->click();
    EXPECT_EQ(recebidos, QStringList({"", "", "ana"}));
    EXPECT_EQ(periodoInicio, QDate(2025, 3, 1));
    EXPECT_EQ(periodoFim, QDate(2025, 3, 31));
    EXPECT_EQ(lista->Busca()->CopiarValores(), QStringList({"", "ana"}));
    EXPECT_EQ(lista->btFiltros->text(), "Filtros (2)");

    // The search box goes through the same query.
    falhar = true;
    // The surrounding spaces are there to be trimmed: the query must receive "zzz". After the
    // failed search the box keeps its text, so the next click repeats it, while the applied text
    // stays empty until a query succeeds.
    lista->edBusca->setText("  zzz ");
    lista->btBusca->click();
    EXPECT_EQ(UltimoDialogo()->Titulo, "Busca");
    EXPECT_EQ(lista->Busca()->Texto(), "");
    falhar = false;
    lista->btBusca->click();
    EXPECT_EQ(recebidos.value(0), "zzz");
    EXPECT_EQ(lista->Busca()->Texto(), "zzz");

    // Enter in the search box runs the search (it does not move on to the next control).
    lista->edBusca->setText("bia");
    lista->edBusca->setFocus();
    QTest::keyClick(lista->edBusca, Qt::Key_Return);
    EXPECT_EQ(recebidos.value(0), "bia");
    EXPECT_EQ(lista->Busca()->Texto(), "bia");
}

TEST_F(ManutencaoTest, AnInvalidValueIsNamedAndNothingIsApplied) {
    lista->ConfigurarBusca("Buscar",
                           {TCampoBusca::Criar("CODIGO", QString::fromUtf8("Código"),
                                               TModoBusca::bmInteiroExato, "0000", true)},
                           true, true, {});
    lista->ReaplicarBusca();
    lista->show();
    lista->btFiltros->click();
    // The text goes into the box unhindered; it is refused when the filters are applied, and the
    // message names the field by its caption.
    QTest::keyClicks(lista->edValorFiltro, "12a");
    EXPECT_EQ(lista->lsFiltros->count(), 1);
    lista->btAplicarFiltros->click();
    ASSERT_NE(UltimoDialogo(), nullptr);
    EXPECT_EQ(UltimoDialogo()->Titulo, QString::fromUtf8("Filtro inválido"));
    EXPECT_EQ(UltimoDialogo()->Mensagem,
              QString::fromUtf8("Confira o valor informado no campo \"Código\"."));
    EXPECT_FALSE(lista->pnFiltros->isHidden());
    EXPECT_EQ(lista->Codigos().size(), 5);

    // Typed keys add to what is there, so without clearing the value would be "12a0003". The
    // leading zeros do not matter: the field compares whole numbers and "0003" finds code 3.
    lista->edValorFiltro->clear();
    QTest::keyClicks(lista->edValorFiltro, "0003");
    lista->btAplicarFiltros->click();
    EXPECT_EQ(lista->Codigos(), QStringList({"3"}));
    EXPECT_EQ(lista->btFiltros->text(), "Filtros (1)");
}

TEST_F(ManutencaoTest, DependentDropDownsFollowTheirParent) {
    const QVector<QPair<int, QString>> ufs{{35, "SP"}, {33, "RJ"}};
    int carregamentos = 0;
    // The last argument names the field this one depends on: empty for the state, "UF" for the
    // city. The loader receives the parent's value, so 35 gives two cities and any other value
    // gives one.
    TCampoBusca uf = TCampoBusca::Seletor(
        "UF", "UF", [&](int) { return ufs; }, "");
    TCampoBusca cidade = TCampoBusca::Seletor(
        "CIDADE", "Cidade",
        [&](int pai) {
            // Counts the loads of the city list, to show that it is not loaded while no state is
            // chosen.
            ++carregamentos;
            return pai == 35 ? QVector<QPair<int, QString>>{{1, "SANTOS"}, {2, "CAMPINAS"}}
                             : QVector<QPair<int, QString>>{{3, "NITEROI"}};
        },
        "UF");
    TCampoBusca vendedor = TCampoBusca::Seletor(
        "VENDEDOR", "Vendedor",
        [](int) {
            return QVector<QPair<int, QString>>{{1, "JOSE"}};
        },
        "");
    // The seller list offers just the id 1, so 7 is an applied value that has vanished from the
    // source. It must stay visible and remain in the draft instead of being dropped silently.
    vendedor.ValorInicial = "7";
    lista->ConfigurarBusca("Buscar", {uf, cidade, vendedor}, false, true, [](auto&&, auto&&) {});
    lista->show();
    lista->btFiltros->click();
    auto* cbUf = qobject_cast<QComboBox*>(lista->EditorFiltroDireto(0));
    auto* cbCidade = qobject_cast<QComboBox*>(lista->EditorFiltroDireto(1));
    auto* cbVendedor = qobject_cast<QComboBox*>(lista->EditorFiltroDireto(2));
    ASSERT_TRUE(cbUf && cbCidade && cbVendedor);
    EXPECT_EQ(cbVendedor->currentText(), QString::fromUtf8("7 (indisponível)"))
        << "an applied value no longer offered stays listed";
    EXPECT_EQ(cbUf->currentText(), "Todos");
    EXPECT_FALSE(cbCidade->isEnabled()) << "no parent value: the child is off";
    EXPECT_EQ(carregamentos, 0);

    // The ids are integers in the loader but are looked up as strings, the form in which the draft
    // carries them too.
    cbUf->setCurrentIndex(cbUf->findData("35"));
    EXPECT_TRUE(cbCidade->isEnabled());
    EXPECT_EQ(cbCidade->count(), 3) << "\"Todos\" and the two cities";
    cbCidade->setCurrentIndex(cbCidade->findData("2"));
    EXPECT_EQ(lista->Rascunho(), QStringList({"35", "2", "7"}));

    cbUf->setCurrentIndex(cbUf->findData("33"));
    EXPECT_EQ(lista->Rascunho(), QStringList({"33", "", "7"}))
        << "a child value the new parent does not offer is cleared";
    EXPECT_EQ(cbCidade->itemText(1), "NITEROI");
}

// Batch loading over 500 rows, 50 per batch.
class LotesTest : public ServicoMensagensTest {
protected:
    void SetUp() override {
        ServicoMensagensTest::SetUp();
        lista = std::make_unique<TListaTeste>();
        // The window is kept low so that 50 rows do not fit and the grid has something to scroll.
        lista->resize(900, 400);
        // The first callback loads the next batch and returns whether more rows exist; the second
        // loads everything and must itself report the list as complete.
        lista->ConfigurarCarregamentoPorLotes(
            "CODIGO",
            [this] {
                if (falharLote)
                    throw std::runtime_error("tempo esgotado");
                // Counted after the failure point, so lotes holds successful batches, while
                // completos is raised before its failure point and holds attempts.
                ++lotes;
                return Carregar(lista->Lista.TotalRecordCount() + 50);
            },
            [this] {
                ++completos;
                if (falharCompleto)
                    throw std::runtime_error("sem conexão");
                Carregar(500);
                lista->DefinirSituacaoRecorte(true, false);
            });
        // The first 50 rows are loaded directly and not through the callbacks, so both counters
        // are still zero when a test starts. Carregar(50) returns true, which marks the list as
        // having more rows.
        lista->DefinirSituacaoRecorte(false, Carregar(50));
        lista->ReaplicarBusca();
        lista->show();
        // Lets the shown grid lay itself out, so that its scroll bar has a real range before
        // RolarAoFim uses it.
        QApplication::processEvents();
    }
    void TearDown() override {
        lista.reset();
        ServicoMensagensTest::TearDown();
    }
    // Loads the rows up to n from the source; true while more exist.
    bool Carregar(int n) {
        // Continues after the rows already loaded, so a repeated call adds no duplicates: with 50
        // rows present, Carregar(100) appends 51 to 100. Codes stop at 500 whatever n is.
        for (int c = lista->Lista.TotalRecordCount() + 1; c <= n && c <= 500; ++c)
            lista->Lista.Append({c, QString("CLIENTE %1").arg(c), "SANTOS", Em(1, 3)});
        lista->Lista.First();
        return lista->Lista.TotalRecordCount() < 500;
    }
    void RolarAoFim() {
        QScrollBar* barra = lista->gridDados->Visao()->verticalScrollBar();
        // A scroll bar signals a change of value, not a repeated one. A second call moves again
        // because the batch just loaded has raised the maximum.
        barra->setValue(barra->maximum());
    }

    std::unique_ptr<TListaTeste> lista;
    int lotes = 0;
    int completos = 0;
    bool falharLote = false;
    bool falharCompleto = false;
};

TEST_F(LotesTest, RowsArriveInBatchesWhenTheViewNearsTheEnd) {
    EXPECT_EQ(lista->gridDados->Modelo()->rowCount(), 50);
    EXPECT_FALSE(lista->RecorteCompleto());
    RolarAoFim();
    EXPECT_EQ(lotes, 1);
    EXPECT_EQ(lista->gridDados->Modelo()->rowCount(), 100);
    EXPECT_EQ(lista->lbStatusMensagem->text(), "100 registros exibidos");
    EXPECT_TRUE(lista->TemMaisRegistros());

    // A failed batch leaves the 100 rows in place, puts the reason in the status text and does not
    // fall back to loading the complete list.
    falharLote = true;
    RolarAoFim();
    EXPECT_EQ(lista->lbStatusMensagem->text(),
              QString::fromUtf8("Não foi possível carregar o próximo lote. tempo esgotado"));
    EXPECT_EQ(lista->gridDados->Modelo()->rowCount(), 100);
    EXPECT_EQ(completos, 0);
}

TEST_F(LotesTest, TheFilterRowSearchesTheCompleteList) {
    // Typing in the filter row asks for the complete list first. When that load fails the box is
    // emptied, so the grid never appears filtered over a partial list.
    falharCompleto = true;
    QTest::keyClicks(lista->gridDados->CaixaFiltro(1), "CLIENTE 45");
    EXPECT_EQ(lista->lbStatusMensagem->text(),
              QString::fromUtf8("Não foi possível carregar todos os registros. sem conexão"));
    EXPECT_EQ(lista->gridDados->CaixaFiltro(1)->text(), "");

    falharCompleto = false;
    // The "?" stands for exactly one character, so the ten customers from 450 to 459 match and
    // customer 45 does not. None of them is among the first 50 rows.
    QTest::keyClicks(lista->gridDados->CaixaFiltro(1), "CLIENTE 45?");
    EXPECT_TRUE(lista->RecorteCompleto());
    EXPECT_EQ(lista->lbStatusMensagem->text(), "500 registros exibidos");
    EXPECT_EQ(lista->Codigos(),
              QStringList({"450", "451", "452", "453", "454", "455", "456", "457", "458", "459"}))
        << "rows beyond the first batch are found";
    const int antes = completos;
    QTest::keyClicks(lista->gridDados->CaixaFiltro(1), "*");
    EXPECT_EQ(completos, antes) << "a complete list is not loaded again";
}

TEST_F(LotesTest, ExportWritesTheCompleteList) {
    // The directory and the exported file are removed when it goes out of scope; the file object
    // is declared later and is therefore closed first.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("vendas.csv");
    lista->ConfigurarExportacao("vendas", true);
    ASSERT_TRUE(lista->ExportarPara("csv", arquivo));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Opened without text translation, so the CRLF pairs are counted as written: 1 header and 500
    // rows make 501, the last row having its line end too. With just the loaded batch the count
    // would be 51.
    EXPECT_EQ(f.readAll().count("\r\n"), 501) << "the header and every row";
    EXPECT_EQ(completos, 1);
}

}  // namespace
}  // namespace framework
