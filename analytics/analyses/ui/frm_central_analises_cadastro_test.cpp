// The analysis editor offscreen: a view read back as opened, the limits of the three lists,
// formula codes, a dataset change, an edit not yet applied, the panel's view list, the period
// by dataset and the captions of the editing and save buttons.
#include "analytics/analyses/ui/frm_central_analises_cadastro.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/exibidor_teste.h"

namespace analytics {
namespace {

using O = TOperadorFiltroAnalise;

QString U(const char* t) {
    return QString::fromUtf8(t);
}

TDateTime Dia(int a, int m, int d) {
    return platform::base::DateToTDateTime(QDate(a, m, d));
}

// User and company 1 are also the owner and company of VisaoCompleta, so that view belongs to the
// user who opens it.
TPermissoesAnalise Todas() {
    TPermissoesAnalise p;
    p.Usuario = p.Empresa = 1;
    p.Criar = p.Editar = true;
    p.Vendas = p.Estoque = p.Clientes = p.Financeiro = p.Custos = true;
    return p;
}

// A non-empty problema marks the definition as unusable; by default the item has none.
TItemBibliotecaAnalise Item(qint64 id, const QString& nome, const QString& conjunto,
                            const QString& problema = {}) {
    TItemBibliotecaAnalise i;
    i.Visao.Id = id;
    i.Visao.Nome = nome;
    i.Visao.Definicao = DefinicaoPadraoAnalise(conjunto);
    i.ProblemaDefinicao = problema;
    return i;
}

// Gives the fields distinct values, so that comparing the whole view with what Ler returns reveals
// one that was lost or swapped. The non-zero Id makes it a saved view; tests that need a new one
// set it to 0.
TVisaoAnalise VisaoCompleta() {
    TVisaoAnalise v;
    v.Id = 7;
    v.Revisao = 3;
    v.Empresa = 1;
    v.Proprietario = 1;
    v.Nome = U("Vendas por mês");
    v.Pasta = QStringLiteral("Comercial");
    v.Descricao = U("Acompanhamento mensal");
    TDefinicaoAnalise& d = v.Definicao;
    d = DefinicaoPadraoAnalise(QStringLiteral("VENDAS"));
    d.Linhas = {QStringLiteral("VENDEDOR"), QStringLiteral("PRODUTO")};
    d.Colunas = {QStringLiteral("MES")};
    // F_1 is at once a formula, a selected measure and the sort field, so loading must have the
    // formulas at hand to restore the other two.
    d.Medidas = {QStringLiteral("VALOR"), QStringLiteral("F_1")};
    // One filter has a fixed text and the other asks on opening, so both states of that option are
    // read back.
    d.Filtros = {{QStringLiteral("MARCA"), O::ofContem, QStringLiteral("ACME"), false},
                 {QStringLiteral("VENDEDOR"), O::ofIgual, QStringLiteral("3"), true}};
    d.Formulas = {{QStringLiteral("F_1"), QStringLiteral("Margem"),
                   QStringLiteral("[VALOR]/TOTAL([VALOR])"), true}};
    d.Apresentacao = TApresentacaoAnalise::aaDinamica;
    d.ModoPeriodo = TModoPeriodoAnalise::mpFixo;
    d.Periodo = {Dia(2026, 3, 1), Dia(2026, 3, 31)};
    d.OrdenarPor = QStringLiteral("F_1");
    d.Decrescente = false;
    d.Limite = 25;
    return v;
}

// Each test gets its own message recorder and window. The recorder collects dialogs in Dialogos,
// where a test can read the warnings raised by a click.
class CadastroAnaliseTest : public ::testing::Test {
protected:
    void SetUp() override {
        exibidor_ = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor_);
    }
    // The recorder is set through a static call and would outlive the test, so it is taken out
    // again here.
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }
    // The returned pointer is owned by janela_ and is valid until the next call or the end of the
    // test. The view is loaded before the window is shown.
    TfrmCentralAnalisesCadastro* Abrir(const TVisaoAnalise& v,
                                       const QVector<TItemBibliotecaAnalise>& biblioteca = {}) {
        janela_ = std::make_unique<TfrmCentralAnalisesCadastro>();
        janela_->resize(1366, 700);
        janela_->Abrir(v, Todas(), biblioteca);
        janela_->show();
        return janela_.get();
    }
    // Joins the title and message of the latest dialog with a colon, and gives an empty string
    // when there was none. A warning stays the latest until another arrives, so an unchanged
    // result does not prove a new dialog.
    QString UltimoAviso() const {
        return exibidor_->Dialogos.isEmpty()
                   ? QString()
                   : exibidor_->Dialogos.last().Titulo + u':' + exibidor_->Dialogos.last().Mensagem;
    }
    // Shared with the message control, so the fixture can read the recorded dialogs itself.
    std::shared_ptr<framework::TExibidorTeste> exibidor_;
    std::unique_ptr<TfrmCentralAnalisesCadastro> janela_;
};

// Opens a saved sales view and compares captions, tabs and combos, then the whole value, without
// any change by the user in between.
TEST_F(CadastroAnaliseTest, AViewIsReadBackAsOpened) {
    const TVisaoAnalise v = VisaoCompleta();
    TfrmCentralAnalisesCadastro* j = Abrir(v);
    EXPECT_EQ(j->windowTitle(), U("Visão de análise"));
    EXPECT_EQ(j->lbDescTela->text(), U("Editar visão · revisão 3"));
    EXPECT_FALSE(j->cbConjunto->isEnabled());  // a saved view never changes dataset
    EXPECT_EQ(j->cbConjunto->itemText(j->cbConjunto->count() - 1), U("Painel de visões"));
    EXPECT_EQ(j->cbLinha1->itemText(0), QStringLiteral("Nenhum"));
    EXPECT_EQ(j->cbLinha2->currentText(), QStringLiteral("Produto"));
    EXPECT_EQ(j->cbColuna2->currentText(), QStringLiteral("Nenhum"));
    // A sales view works with formulas and has no blocks, so one tab shows and the other is
    // hidden; the panel test expects the reverse.
    EXPECT_TRUE(j->pgEditor->isTabVisible(j->pgEditor->indexOf(j->tabFormulas)));
    EXPECT_FALSE(j->pgEditor->isTabVisible(j->pgEditor->indexOf(j->tabPainel)));
    EXPECT_EQ(j->pgEditor->currentWidget(), j->tabCampos);
    EXPECT_TRUE(
        j->lbReferencia->text().endsWith(U(" Use até três agrupamentos entre linhas e colunas.")));
    // Formulas are offered by name and code, here as the last entry of the list.
    EXPECT_EQ(j->cbCampoFormula->itemText(j->cbCampoFormula->count() - 1),
              QStringLiteral("Margem [F_1]"));
    EXPECT_EQ(j->cbOrdem->currentText(), QStringLiteral("Margem [F_1]"));
    const QAbstractItemModel* filtros = j->gridFiltros->model();
    EXPECT_EQ(filtros->headerData(3, Qt::Horizontal).toString(), U("Perguntar ao abrir"));
    // Grid columns are not table columns: the field name is grid column 0 but table column 1, and
    // the option to ask is grid column 3 but table column 5.
    EXPECT_EQ(filtros->index(0, 0).data().toString(), QStringLiteral("Marca"));
    EXPECT_EQ(filtros->index(0, 1).data().toString(), U("Contém no nome"));
    EXPECT_EQ(filtros->index(1, 3).data().toString(), QStringLiteral("Sim"));
    EXPECT_EQ(j->Ler(), v);
    // The focus starts on the name.
    QApplication::setActiveWindow(j);
    // Qt reports a focus widget only for the active window, which is why the window was activated
    // just before.
    EXPECT_TRUE(j->FocarCampos());
    EXPECT_EQ(QApplication::focusWidget(), j->edNome);
}

// Fills the filters to 20 and the formulas to 10, then shows for both lists that adding is refused
// while editing the last row still works.
TEST_F(CadastroAnaliseTest, TheListsRefuseTheEntryAboveTheirLimitButEditAtIt) {
    TVisaoAnalise v = VisaoCompleta();
    v.Definicao.Filtros.clear();
    // The values run from 0 to 19, so the text 19 identifies the last row when it is loaded for
    // editing.
    for (int i = 0; i < 20; ++i) {
        v.Definicao.Filtros << TFiltroAnalise{QStringLiteral("MARCA"), O::ofContem,
                                              QString::number(i), false};
    }
    v.Definicao.Formulas.clear();
    for (int i = 1; i <= 10; ++i) {
        v.Definicao.Formulas << TFormulaAnalise{QStringLiteral("F_%1").arg(i),
                                                QStringLiteral("M%1").arg(i),
                                                QStringLiteral("[VALOR]"), false};
    }
    TfrmCentralAnalisesCadastro* j = Abrir(v);
    // The combos already have a field and a condition after opening, so the click passes that
    // check and reaches the limit.
    j->btAdicionarFiltro->click();
    EXPECT_EQ(UltimoAviso(), U("Validação do cadastro:Use até 20 filtros na visão salva."));
    EXPECT_EQ(j->Filtros.RecordCount(), 20);
    // Editing the last one at the limit works, and the add button applies.
    j->gridFiltros->setCurrentIndex(j->gridFiltros->model()->index(19, 0));
    j->btEditarFiltro->click();
    EXPECT_EQ(j->btAdicionarFiltro->text(), QStringLiteral("Aplicar"));
    EXPECT_FALSE(j->gridFiltros->isEnabled());
    EXPECT_FALSE(j->btRemoverFiltro->isEnabled());
    EXPECT_TRUE(j->btCancelarFiltro->isEnabled());
    EXPECT_EQ(j->edValorFiltro->text(), QStringLiteral("19"));
    j->edValorFiltro->setText(QStringLiteral("ULTIMO"));
    // The number of dialogs is kept to show that applying an edit at the limit raises no warning.
    const int avisos = static_cast<int>(exibidor_->Dialogos.size());
    j->btAdicionarFiltro->click();
    EXPECT_EQ(exibidor_->Dialogos.size(), avisos);
    EXPECT_EQ(j->btAdicionarFiltro->text(), QStringLiteral("Adicionar"));
    EXPECT_EQ(j->Ler().Definicao.Filtros.last().Valor, QStringLiteral("ULTIMO"));
    EXPECT_EQ(j->Filtros.RecordCount(), 20);

    // Both texts must be filled, because the check for empty fields comes before the limit and
    // would give the other message.
    j->edFormulaNome->setText(QStringLiteral("Outra"));
    j->edExpressao->setPlainText(QStringLiteral("[VALOR]*2"));
    j->btAdicionarFormula->click();
    EXPECT_EQ(UltimoAviso(), U("Validação do cadastro:Use até dez medidas calculadas."));
    // Row 9 is the tenth formula, F_10, which the opened view did not list among its measures.
    j->gridFormulas->setCurrentIndex(j->gridFormulas->model()->index(9, 0));
    j->btEditarFormula->click();
    EXPECT_EQ(j->btAdicionarFormula->text(), U("Aplicar alteração"));
    j->edFormulaNome->setText(QStringLiteral("Dobro"));
    j->btAdicionarFormula->click();
    EXPECT_EQ(j->btAdicionarFormula->text(), QStringLiteral("Adicionar medida"));
    const TDefinicaoAnalise d = j->Ler().Definicao;
    EXPECT_EQ(d.Formulas.size(), 10);
    EXPECT_EQ(d.Formulas.last().Nome, QStringLiteral("Dobro"));
    EXPECT_TRUE(d.Medidas.contains(QStringLiteral("F_10")));  // an edited formula is selected
    // The list is still full, yet the message is about the missing name, since that check runs
    // first.
    j->edFormulaNome->clear();
    j->btAdicionarFormula->click();
    EXPECT_EQ(UltimoAviso(),
              U("Validação do cadastro:Informe o nome e a expressão da medida calculada."));
}

// Removes F_2 and adds another formula, which must get F_3 although F_2 is free in the table.
TEST_F(CadastroAnaliseTest, ARemovedFormulaCodeIsNotHandedOutAgain) {
    TVisaoAnalise v = VisaoCompleta();
    v.Definicao.Formulas = {{"F_1", "A", "[VALOR]", false}, {"F_2", "B", "[VALOR]", false}};
    // Only F_2 is selected, so its removal must also change the measures, while F_1 stays
    // unselected throughout.
    v.Definicao.Medidas = {QStringLiteral("VALOR"), QStringLiteral("F_2")};
    TfrmCentralAnalisesCadastro* j = Abrir(v);
    j->gridFormulas->setCurrentIndex(j->gridFormulas->model()->index(1, 0));
    j->btRemoverFormula->click();
    EXPECT_EQ(j->Ler().Definicao.Medidas, QStringList{"VALOR"});
    // The removed formula must leave the sorting choices too, not just the selected measures.
    EXPECT_EQ(j->cbOrdem->findText(QStringLiteral("B [F_2]")), -1);
    j->edFormulaNome->setText(QStringLiteral("C"));
    // The box is emptied so that the inserted code is its whole content.
    j->edExpressao->setPlainText(QString());
    j->cbCampoFormula->setCurrentIndex(j->cbCampoFormula->findText(QStringLiteral("A [F_1]")));
    j->btInserirCampo->click();
    EXPECT_EQ(j->edExpressao->toPlainText(), QStringLiteral("[F_1]"));
    j->btAdicionarFormula->click();
    const TDefinicaoAnalise d = j->Ler().Definicao;
    ASSERT_EQ(d.Formulas.size(), 2);
    // The codes seen so far are F_1 and F_2, so the search passes 1 and 2 and stops at 3.
    EXPECT_EQ(d.Formulas[1].Codigo, QStringLiteral("F_3"));
    EXPECT_EQ(d.Formulas[1].Expressao, QStringLiteral("[F_1]"));
    EXPECT_EQ(d.Medidas, (QStringList{"VALOR", "F_3"}));
}

// Changing the dataset of an unsaved view replaces its definition with the new default and empties
// the lists, but keeps the texts that describe the view. The period controls follow the dataset.
TEST_F(CadastroAnaliseTest, ADatasetChangeStartsANewViewOverAndStockHasNoPeriod) {
    TVisaoAnalise v = VisaoCompleta();
    // With Id 0 the view counts as new, which is what leaves the dataset combo enabled.
    v.Id = 0;
    v.Revisao = 0;
    TfrmCentralAnalisesCadastro* j = Abrir(v);
    EXPECT_EQ(j->lbDescTela->text(), U("Nova visão de análise"));
    EXPECT_TRUE(j->cbConjunto->isEnabled());
    // The datasets the user may read by name, then the panel.
    QStringList conjuntos;
    for (int i = 0; i < j->cbConjunto->count(); ++i) {
        conjuntos << j->cbConjunto->itemText(i);
    }
    EXPECT_EQ(conjuntos,
              (QStringList{"Compras por cliente", "Estoque atual", U("Títulos em aberto"),
                           "Vendas comerciais", U("Painel de visões")}));
    EXPECT_EQ(j->lbPeriodo->text(), U("Período ao abrir"));
    EXPECT_TRUE(j->edInicio->isEnabled());
    j->cbConjunto->setCurrentIndex(j->cbConjunto->findText(QStringLiteral("Estoque atual")));
    // A caption that is not found would give -1 and make the later checks meaningless, so the test
    // stops here.
    ASSERT_GE(j->cbConjunto->currentIndex(), 0) << j->cbConjunto->itemText(0).toStdString();
    const TVisaoAnalise lida = j->Ler();
    TDefinicaoAnalise esperada = DefinicaoPadraoAnalise(QStringLiteral("ESTOQUE"));
    esperada.Periodo = lida.Definicao.Periodo;  // the editor's dates
    // The measures come in the list's order (by name).
    QStringList medidas = lida.Definicao.Medidas;
    medidas.sort();
    QStringList padrao = esperada.Medidas;
    padrao.sort();
    EXPECT_EQ(medidas, padrao);
    // The sets were compared above in sorted order; copying the actual order lets the full
    // comparison below check the other fields.
    esperada.Medidas = lida.Definicao.Medidas;
    EXPECT_EQ(lida.Definicao, esperada);
    EXPECT_EQ(lida.Nome, v.Nome);  // name, folder and description stay
    EXPECT_EQ(lida.Pasta, v.Pasta);
    EXPECT_EQ(j->Filtros.RecordCount(), 0);
    EXPECT_EQ(j->Formulas.RecordCount(), 0);
    EXPECT_FALSE(j->cbPeriodo->isEnabled());
    EXPECT_FALSE(j->edInicio->isEnabled());
    EXPECT_FALSE(j->edFim->isEnabled());
    EXPECT_EQ(j->lbPeriodo->text(), U("Posição atual (sem período)"));
    // Open titles do have a period, by due date, so the choice becomes available again while the
    // dates stay locked.
    j->cbConjunto->setCurrentIndex(j->cbConjunto->findText(U("Títulos em aberto")));
    EXPECT_EQ(j->lbPeriodo->text(), QStringLiteral("Vencimento ao abrir"));
    EXPECT_TRUE(j->cbPeriodo->isEnabled());
    EXPECT_FALSE(j->edInicio->isEnabled());  // the last 30 days
    // The first choice is the one with dates typed by the user, so it unlocks them.
    j->cbPeriodo->setCurrentIndex(0);
    EXPECT_TRUE(j->edInicio->isEnabled());
}

// Edits a filter and a formula at the same time, which works because each list has its own marker,
// and reads the view without applying either.
TEST_F(CadastroAnaliseTest, ReadingTakesTheEditsNotYetApplied) {
    TVisaoAnalise v = VisaoCompleta();
    v.Definicao.Blocos.clear();
    TfrmCentralAnalisesCadastro* j = Abrir(v);
    j->gridFiltros->setCurrentIndex(j->gridFiltros->model()->index(0, 0));
    j->btEditarFiltro->click();
    j->edValorFiltro->setText(QStringLiteral("OUTRA"));
    j->ckPerguntar->setChecked(true);
    j->gridFormulas->setCurrentIndex(j->gridFormulas->model()->index(0, 0));
    j->btEditarFormula->click();
    // The surrounding spaces show that reading trims the expression just as applying does.
    j->edExpressao->setPlainText(QStringLiteral("  [VALOR]*3 "));
    const TDefinicaoAnalise d = j->Ler().Definicao;
    EXPECT_EQ(d.Filtros[0].Valor, QStringLiteral("OUTRA"));
    EXPECT_TRUE(d.Filtros[0].Perguntar);
    EXPECT_EQ(d.Formulas[0].Expressao, QStringLiteral("[VALOR]*3"));
    // Cancelling puts the stored ones back.
    j->btCancelarFiltro->click();
    j->btCancelarFormula->click();
    // Equality with the opened view shows that the earlier Ler calls used the pending values
    // without writing them to the tables.
    EXPECT_EQ(j->Ler(), v);
    // No field chosen: refused.
    j->cbCampoFiltro->setCurrentIndex(-1);
    j->btAdicionarFiltro->click();
    EXPECT_EQ(UltimoAviso(), U("Validação do cadastro:Selecione o campo e a condição do filtro."));
}

// Covers the views offered to a panel, then adding, moving, editing and removing blocks, and
// finally the limit of eight.
TEST_F(CadastroAnaliseTest, ThePanelOffersOnlyUsableViewsAndKeepsItsBlocksInOrder) {
    TVisaoAnalise painel;
    painel.Id = 40;
    painel.Revisao = 1;
    painel.Nome = QStringLiteral("Painel");
    painel.Definicao = DefinicaoPadraoAnalise(QStringLiteral("PAINEL"));
    // View 99 is not in the library below, so its block has no name to show.
    painel.Definicao.Blocos = {{3, true}, {99, false}};
    // Views 3 and 4 can be used. The others must not be offered: 40 is the panel being edited, 41
    // is another panel and 5 has a definition problem.
    const QVector<TItemBibliotecaAnalise> biblioteca = {
        Item(3, QStringLiteral("Vendas"), QStringLiteral("VENDAS")),
        Item(4, QStringLiteral("Estoque"), QStringLiteral("ESTOQUE")),
        Item(40, QStringLiteral("Painel"), QStringLiteral("PAINEL")),
        Item(41, QStringLiteral("Outro painel"), QStringLiteral("PAINEL")),
        Item(5, U("Antiga"), QStringLiteral("VENDAS"), U("Versão do catálogo incompatível."))};
    TfrmCentralAnalisesCadastro* j = Abrir(painel, biblioteca);
    EXPECT_FALSE(j->pgEditor->isTabVisible(j->pgEditor->indexOf(j->tabFormulas)));
    EXPECT_TRUE(j->pgEditor->isTabVisible(j->pgEditor->indexOf(j->tabPainel)));
    EXPECT_FALSE(j->lsMedidas->isEnabled());
    EXPECT_FALSE(j->cbLinha1->isEnabled());
    QStringList oferecidas;
    for (int i = 0; i < j->cbVisaoPainel->count(); ++i) {
        oferecidas << j->cbVisaoPainel->itemText(i);
    }
    EXPECT_EQ(oferecidas, (QStringList{U("Vendas · 3"), U("Estoque · 4")}));
    const QAbstractItemModel* m = j->gridBlocos->model();
    EXPECT_EQ(m->index(0, 1).data().toString(), QStringLiteral("Vendas"));
    // The block of the missing view is kept with a substitute name, not dropped, so opening and
    // saving the panel does not lose it.
    EXPECT_EQ(m->index(1, 1).data().toString(), U("Visão indisponível · 99"));
    EXPECT_EQ(m->index(0, 2).data().toString(), QStringLiteral("Sim"));

    // Added, moved up, and read in row order.
    j->cbVisaoPainel->setCurrentIndex(1);
    j->ckSeguePeriodo->setChecked(false);
    j->btAdicionarBloco->click();
    ASSERT_EQ(j->Blocos.RecordCount(), 3);
    EXPECT_EQ(m->index(2, 0).data().toString(), QStringLiteral("3"));
    // An added block stores the combo's caption, number included, whereas the blocks loaded above
    // show the plain name.
    EXPECT_EQ(m->index(2, 1).data().toString(), U("Estoque · 4"));
    j->gridBlocos->setCurrentIndex(m->index(2, 0));
    // Swaps rows 2 and 1: the views 3, 99, 4 become 3, 4, 99, and the selection follows view 4 to
    // row 1.
    j->btSubirBloco->click();
    EXPECT_EQ(j->gridBlocos->currentIndex().row(), 1);
    EXPECT_EQ((j->Ler().Definicao.Blocos),
              (QVector<TBlocoPainelAnalise>{{3, true}, {4, false}, {99, false}}));
    // The block being edited takes the view chosen now.
    j->gridBlocos->setCurrentIndex(m->index(2, 0));
    j->btEditarBloco->click();
    EXPECT_EQ(j->btAdicionarBloco->text(), U("Aplicar alteração"));
    EXPECT_FALSE(j->btSubirBloco->isEnabled());
    EXPECT_EQ(j->cbVisaoPainel->currentIndex(), -1);  // 99 left the library
    j->cbVisaoPainel->setCurrentIndex(0);
    // The chosen view replaces 99 in what is read, although the edit has not been applied;
    // cancelling brings 99 back.
    EXPECT_EQ(j->Ler().Definicao.Blocos[2].Visao, 3);
    j->btCancelarBloco->click();
    EXPECT_EQ(j->Ler().Definicao.Blocos[2].Visao, 99);
    j->gridBlocos->setCurrentIndex(m->index(0, 0));
    j->btRemoverBloco->click();
    // The former second block is now first and was renumbered from 2 to 1.
    EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("1"));
    EXPECT_EQ(j->Ler().Definicao.Blocos.size(), 2);

    // Eight blocks are the limit.
    for (int i = 0; i < 6; ++i) {
        j->btAdicionarBloco->click();
    }
    EXPECT_EQ(j->Blocos.RecordCount(), 8);
    j->btAdicionarBloco->click();
    EXPECT_EQ(UltimoAviso(), U("Validação do cadastro:Use até oito visões no painel."));
    EXPECT_EQ(j->Blocos.RecordCount(), 8);
}

// While a save is pending, the body is locked so the data cannot change, but the confirm button
// stays usable under another caption. Ending the pending state must restore both captions and the
// body.
TEST_F(CadastroAnaliseTest, APendingSaveLocksTheBodyAndRenamesTheButtons) {
    TfrmCentralAnalisesCadastro* j = Abrir(VisaoCompleta());
    EXPECT_EQ(j->btConfirma->text(), QStringLiteral("Salvar"));
    j->OperacaoPendente(true);
    EXPECT_EQ(j->btConfirma->text(), QStringLiteral("Conferir"));
    EXPECT_EQ(j->btCancela->text(), QStringLiteral("Encerrar sem confirmar"));
    EXPECT_FALSE(j->pnCorpo->isEnabled());
    EXPECT_TRUE(j->btConfirma->isEnabled());
    j->OperacaoPendente(false);
    EXPECT_EQ(j->btConfirma->text(), QStringLiteral("Salvar"));
    EXPECT_EQ(j->btCancela->text(), QStringLiteral("Cancelar"));
    EXPECT_TRUE(j->pnCorpo->isEnabled());
}

}  // namespace
}  // namespace analytics
