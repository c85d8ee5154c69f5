/*
 * Shows a memory table as a grid with filter boxes above, summaries below, grouping, sorting and
 * an incremental search by typing. The view handles keys and the model decides which rows appear,
 * while the surrounding widget keeps boxes, footer labels, spans and the table's own cursor in
 * step with both. Rows on screen and positions in the table differ once the list is sorted,
 * filtered or grouped, so operations that rearrange rows remember the position first and look up
 * its row afterwards. When the list loads in batches, sorting, grouping, filtering and jumping to
 * the end first ask for the complete list and give up if that is refused.
 */
#include "platform/ui/grade_dados.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QVBoxLayout>
#include <algorithm>

namespace platform::ui {

TVisaoGrade::TVisaoGrade(QWidget* parent) : QTableView(parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // One row at a time is the starting state; DefinirSelecaoMultipla switches the mode.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(22);
    horizontalHeader()->setStretchLastSection(true);
    setWordWrap(false);
}

namespace {
// Spans make a group row read across the grid; beyond this many groups the caption stays in
// the first column (span bookkeeping grows with every span).
constexpr int kMaximoGruposComFaixa = 5000;
constexpr int kLinhasAntesDoFim = 15;
}  // namespace

// Tries the grid's own keys in a fixed order: jump to the end, group rows, check box, then
// incremental search. A key that none of them takes goes to QTableView. With another kind of model
// the cast gives null and just the jump to the end remains.
void TVisaoGrade::keyPressEvent(QKeyEvent* evento) {
    auto* modelo = qobject_cast<TModeloTabelaMemoria*>(model());
    const QModelIndex atual = currentIndex();
    if (evento->key() == Qt::Key_End && (evento->modifiers() & Qt::ControlModifier) && AntesDoFim) {
        // The whole list first, then the last row.
        if (AntesDoFim() && model() && model()->rowCount() > 0) {
            // The row count is read after AntesDoFim, which may have loaded more rows. If it
            // returns false the cursor stays, but the key is still consumed so that the base class
            // does not jump to the end of a partial list.
            const QModelIndex ultimo =
                model()->index(model()->rowCount() - 1, qMax(0, currentIndex().column()));
            setCurrentIndex(ultimo);
            scrollTo(ultimo);
        }
        evento->accept();
        return;
    }
    if (modelo && atual.isValid() && modelo->EhGrupo(atual.row()) &&
        (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter ||
         evento->key() == Qt::Key_Plus || evento->key() == Qt::Key_Minus)) {
        const bool contraido = modelo->GrupoContraido(atual.row());
        // Enter toggles in both states. Plus acts only on a collapsed group and Minus only on an
        // expanded one: for Minus the comparison is false == contraido, true when the group is
        // open. A key with no effect is consumed too, so it does not start a search.
        if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter ||
            (evento->key() == Qt::Key_Plus) == contraido) {
            // The row number is copied first because a model index should not be used after the
            // model has changed its rows.
            const int linha = atual.row();
            modelo->AlternarGrupo(linha);
            setCurrentIndex(modelo->index(linha, 0));
        }
        evento->accept();
        return;
    }
    // When the cell has no check box to toggle, the space goes on to the search below as a
    // printable character.
    if (modelo && evento->key() == Qt::Key_Space && evento->modifiers() == Qt::NoModifier &&
        modelo->AlternarMarcacao(atual)) {
        // The space bar ticks the editable check box of the current cell.
        evento->accept();
        return;
    }
    const QString texto = evento->text();
    // Shift and the keypad flag are let through so that capitals and keypad digits can be
    // searched. Ctrl and Alt combinations go to the base class.
    const bool semModificador =
        (evento->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
    if (modelo && semModificador && atual.isValid()) {
        // The new search text is built in a copy and stored only if a row matches. With "ma" typed
        // and no row for "max", the x is consumed, FBusca stays "ma" and the cursor does not move.
        QString busca = FBusca;
        bool tratada = false;
        // Escape is taken only while a search is running; otherwise it goes on to the base class.
        if (evento->key() == Qt::Key_Escape && !FBusca.isEmpty()) {
            FBusca.clear();
            evento->accept();
            return;
        }
        if (evento->key() == Qt::Key_Backspace && !FBusca.isEmpty()) {
            busca.chop(1);
            tratada = true;
        } else if (!texto.isEmpty() && texto.at(0).isPrint()) {
            // Typing in another column starts a new search instead of extending the old one.
            if (FColunaBusca != atual.column())
                busca.clear();
            busca += texto;
            tratada = true;
        }
        if (tratada) {
            // If Backspace removes the last character there is nothing to look for, and the
            // current row is kept.
            const int linha =
                busca.isEmpty() ? atual.row()
                                : modelo->LocalizarIncremental(atual.column(), busca, atual.row());
            if (linha >= 0 || busca.isEmpty()) {
                FBusca = busca;
                FColunaBusca = atual.column();
                // setCurrentIndex calls currentChanged before it returns, and without this flag
                // that call would erase the text just stored.
                FBuscando = true;
                setCurrentIndex(modelo->index(linha, atual.column()));
                FBuscando = false;
            }
            evento->accept();
            return;
        }
    }
    QTableView::keyPressEvent(evento);
}

// Ends the incremental search when the cursor moves for another reason than the search itself,
// such as an arrow key or a click. The next character typed then begins a new search text.
void TVisaoGrade::currentChanged(const QModelIndex& atual, const QModelIndex& anterior) {
    if (!FBuscando && atual.column() != FColunaBusca)
        FBusca.clear();
    else if (!FBuscando && atual.row() != anterior.row())
        FBusca.clear();
    QTableView::currentChanged(atual, anterior);
}

TGradeDados::TGradeDados(platform::db::MemoryTable& Tabela, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FLinhaFiltro = new QWidget(this);
    FLayoutFiltro = new QHBoxLayout(FLinhaFiltro);
    FLayoutFiltro->setContentsMargins(0, 0, 0, 0);
    FLayoutFiltro->setSpacing(0);
    // The stretch stays last: boxes are later inserted at their column number, which puts them
    // before it. The footer and the grouping panel use the same arrangement.
    FLayoutFiltro->addStretch(1);
    FVisao = new TVisaoGrade(this);
    FModelo = new TModeloTabelaMemoria(Tabela, this);
    // The model is set before the connections below because setModel creates the selection model
    // they attach to. Setting another model later would leave them on the old one.
    FVisao->setModel(FModelo);

    FPainelAgrupamento = new QWidget(this);
    FPainelAgrupamento->setObjectName(QStringLiteral("pnAgrupamento"));
    FLayoutAgrupamento = new QHBoxLayout(FPainelAgrupamento);
    FLayoutAgrupamento->setContentsMargins(6, 4, 6, 4);
    FDicaAgrupamento = new QLabel(QString::fromUtf8("Agrupe pelo menu do cabeçalho de uma coluna"),
                                  FPainelAgrupamento);
    FLayoutAgrupamento->addWidget(FDicaAgrupamento);
    FLayoutAgrupamento->addStretch(1);
    FPainelAgrupamento->hide();

    FRodape = new QWidget(this);
    FRodape->setObjectName(QStringLiteral("pnRodape"));
    FLayoutRodape = new QHBoxLayout(FRodape);
    FLayoutRodape->setContentsMargins(0, 2, 0, 2);
    FLayoutRodape->setSpacing(0);
    FLayoutRodape->addStretch(1);
    FRodape->hide();

    layout->addWidget(FPainelAgrupamento);
    layout->addWidget(FLinhaFiltro);
    layout->addWidget(FVisao, 1);
    layout->addWidget(FRodape);
    FVisao->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FVisao->horizontalHeader(), &QHeaderView::customContextMenuRequested, this,
            [this](const QPoint& p) { MenuCabecalho(p); });
    // A click in the first column of a group row opens or closes the group. Where the row is
    // spanned, the whole width counts as its first column.
    connect(FVisao, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (i.isValid() && i.column() == 0 && FModelo->EhGrupo(i.row())) {
            const int linha = i.row();
            FModelo->AlternarGrupo(linha);
            FVisao->setCurrentIndex(FModelo->index(linha, 0));
        }
    });
    // Scrolling is what drives loading in batches: each change of the scroll position checks how
    // near the end is.
    connect(FVisao->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { VerificarFimDaLista(); });
    connect(FVisao->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { emit selecaoAlterada(QuantidadeSelecionada()); });
    // Ctrl+End in the view goes through the same completeness check as sorting and grouping.
    FVisao->AntesDoFim = [this] { return PermitirCompleto(); };
    // A click on a column header sorts by it; a second click reverses the order.
    FVisao->horizontalHeader()->setSectionsClickable(true);
    FVisao->horizontalHeader()->setSortIndicatorShown(false);
    connect(FVisao->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (!FOrdenacaoPermitida)
            return;
        // Clicking column 2 twice sorts it ascending and then descending; a third click gives
        // ascending again. Another column starts ascending.
        const bool mesma = FModelo->ColunaOrdem() == coluna;
        Ordenar(coluna, mesma && FModelo->Ordem() == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                        : Qt::AscendingOrder);
    });
    connect(FVisao->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { AjustarCaixas(); });
    connect(FVisao->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { SincronizarCursor(); });
    connect(FVisao, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (!i.isValid() || !FModelo->EhGrupo(i.row()))
            emit duploClique();
    });
    // A reset clears the selection without a selectionChanged signal, so the new count is emitted
    // here. Spans and footer texts also belong to the old rows and are set up again.
    connect(FModelo, &QAbstractItemModel::modelReset, this, [this] {
        AtualizarGrupos();
        AtualizarRodape();
        SincronizarCursor();
        emit selecaoAlterada(QuantidadeSelecionada());
    });
}

// Replaces the columns together with their filter boxes and footer labels. Box i and label i
// belong to model column i, a pairing that the filter, the event filter and AjustarCaixas rely on.
void TGradeDados::DefinirColunas(const QVector<TColunaGrade>& Colunas) {
    for (QLineEdit* c : FCaixas)
        delete c;
    FCaixas.clear();
    // The model needs its columns before the loop sets widths and hides sections, since the
    // header's sections come from the model.
    FModelo->DefinirColunas(Colunas);
    for (int i = 0; i < Colunas.size(); ++i) {
        auto* caixa = new QLineEdit(FLinhaFiltro);
        caixa->setPlaceholderText(Colunas.at(i).Titulo);
        caixa->setClearButtonEnabled(true);
        FLayoutFiltro->insertWidget(i, caixa);
        caixa->installEventFilter(this);
        connect(caixa, &QLineEdit::textChanged, this,
                [this, i](const QString& texto) { FModelo->DefinirFiltro(i, texto.trimmed()); });
        FCaixas << caixa;
        FVisao->setColumnWidth(i, Colunas.at(i).Largura);
        FVisao->setColumnHidden(i, Colunas.at(i).Oculta);
    }
    for (QLabel* r : FRotulosRodape)
        delete r;
    FRotulosRodape.clear();
    for (int i = 0; i < Colunas.size(); ++i) {
        auto* rotulo = new QLabel(FRodape);
        rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rotulo->setContentsMargins(0, 0, 4, 0);
        FLayoutRodape->insertWidget(i, rotulo);
        FRotulosRodape << rotulo;
    }
    AjustarCaixas();
    AtualizarRodape();
    AtualizarPainelAgrupamento();
}

// Copies visibility and width from the columns to the boxes and labels. The minimum of 10 pixels
// applies to hidden columns too, whose reported width is 0.
void TGradeDados::AjustarCaixas() {
    for (int i = 0; i < FCaixas.size(); ++i) {
        FCaixas.at(i)->setVisible(!FVisao->isColumnHidden(i));
        FCaixas.at(i)->setFixedWidth(qMax(10, FVisao->columnWidth(i)));
    }
    for (int i = 0; i < FRotulosRodape.size(); ++i) {
        FRotulosRodape.at(i)->setVisible(!FVisao->isColumnHidden(i));
        FRotulosRodape.at(i)->setFixedWidth(qMax(10, FVisao->columnWidth(i)));
    }
}

void TGradeDados::AtualizarRodape() {
    const bool temResumo = FModelo->TemResumo();
    for (int i = 0; i < FRotulosRodape.size(); ++i)
        FRotulosRodape.at(i)->setText(FModelo->TextoResumo(i));
    FRodape->setVisible(temResumo);
}

// An unknown column makes value() return null, which gives an empty text.
QString TGradeDados::TextoRodape(int Coluna) const {
    return FRotulosRodape.value(Coluna) ? FRotulosRodape.value(Coluna)->text() : QString();
}

// Rebuilds the spans from nothing, because old ones would stay at row numbers that now hold other
// rows. With exactly 5000 groups spans are still set; with 5001 none are. A single column needs no
// span.
void TGradeDados::AtualizarGrupos() {
    FVisao->clearSpans();
    if (!FModelo->Agrupado() || FModelo->QuantidadeGrupos() > kMaximoGruposComFaixa)
        return;
    const int colunas = FModelo->columnCount();
    if (colunas < 2)
        return;
    for (int linha = 0; linha < FModelo->rowCount(); ++linha)
        if (FModelo->EhGrupo(linha))
            FVisao->setSpan(linha, 0, 1, colunas);
}

void TGradeDados::ExibirPainelAgrupamento(bool Exibir) {
    FPainelAgrupamento->setVisible(Exibir);
}

bool TGradeDados::PainelAgrupamentoVisivel() const {
    return !FPainelAgrupamento->isHidden();
}

// Changes the grouping while keeping the current record. An unchanged list returns early without a
// signal, and an empty list, which ungroups, does not require the complete data.
void TGradeDados::AgruparPor(const QVector<int>& Colunas) {
    if (Colunas == FModelo->Agrupamento())
        return;
    // Groups over part of a list would count wrong: the whole list comes first.
    if (!Colunas.isEmpty() && !PermitirCompleto())
        return;
    const int posicao = FModelo->Tabela().RecNo();
    FModelo->DefinirAgrupamento(Colunas);
    // The result is negative when no row shows the record, for example inside a collapsed group;
    // the current index is then left alone.
    const int linha = FModelo->LinhaDaPosicao(posicao);
    if (linha >= 0)
        FVisao->setCurrentIndex(FModelo->index(linha, qMax(0, FVisao->currentIndex().column())));
    AtualizarPainelAgrupamento();
    emit agrupamentoAlterado();
}

// Sorts and keeps the same record current: if the record at position 40 moves from row 40 to row
// 3, row 3 becomes current and is scrolled into view. Returns false, with the order unchanged,
// only when the complete list was refused. A negative column skips that check.
bool TGradeDados::Ordenar(int Coluna, Qt::SortOrder Ordem) {
    // A batch-loaded list is completed first: sorting a slice would show a wrong order.
    if (Coluna >= 0 && !PermitirCompleto())
        return false;
    // A table that is not active has no record to keep, so -1 stands for none.
    const int posicao = FModelo->Tabela().Active() ? FModelo->Tabela().RecNo() : -1;
    FModelo->sort(Coluna, Ordem);
    QHeaderView* cabecalho = FVisao->horizontalHeader();
    cabecalho->setSortIndicatorShown(FModelo->ColunaOrdem() >= 0);
    if (FModelo->ColunaOrdem() >= 0)
        cabecalho->setSortIndicator(FModelo->ColunaOrdem(), FModelo->Ordem());
    const int linha = FModelo->LinhaDaPosicao(posicao);
    if (linha >= 0) {
        FVisao->setCurrentIndex(FModelo->index(linha, qMax(0, FVisao->currentIndex().column())));
        FVisao->scrollTo(FVisao->currentIndex());
    }
    return true;
}

void TGradeDados::ContrairGrupos() {
    FModelo->ContrairGrupos();
}

// The current record may appear on another row once the groups above it open, so its row is looked
// up again.
void TGradeDados::ExpandirGrupos() {
    const int posicao = FModelo->Tabela().RecNo();
    FModelo->ExpandirGrupos();
    const int linha = FModelo->LinhaDaPosicao(posicao);
    if (linha >= 0)
        FVisao->setCurrentIndex(FModelo->index(linha, qMax(0, FVisao->currentIndex().column())));
}

// Deletes and recreates one button per grouped column, in grouping order. The hint is shown only
// while nothing is grouped.
void TGradeDados::AtualizarPainelAgrupamento() {
    for (QWidget* b : FBotoesAgrupamento)
        delete b;
    FBotoesAgrupamento.clear();
    const QVector<int> grupos = FModelo->Agrupamento();
    FDicaAgrupamento->setVisible(grupos.isEmpty());
    for (int k = 0; k < grupos.size(); ++k) {
        const int coluna = grupos.at(k);
        auto* botao = new QPushButton(
            FModelo->Colunas().value(coluna).Titulo + QStringLiteral(" ×"), FPainelAgrupamento);
        botao->setToolTip(QStringLiteral("Desagrupar"));
        botao->setAutoDefault(false);
        connect(botao, &QPushButton::clicked, this, [this, coluna] {
            // The grouping is read at the time of the click, and removing one column keeps the
            // order of the rest.
            QVector<int> resto = FModelo->Agrupamento();
            resto.removeAll(coluna);
            AgruparPor(resto);
        });
        FLayoutAgrupamento->insertWidget(k, botao);
        FBotoesAgrupamento << botao;
    }
}

// Limits header clicks only; a direct call to Ordenar still sorts.
void TGradeDados::PermitirOrdenacao(bool Permitir) {
    FOrdenacaoPermitida = Permitir;
    FVisao->horizontalHeader()->setSectionsClickable(Permitir);
}

// Without permission the whole header menu stops opening, the column list included. AgruparPor can
// still be called directly.
void TGradeDados::PermitirAgrupamento(bool Permitir) {
    FAgrupamentoPermitido = Permitir;
    FVisao->horizontalHeader()->setContextMenuPolicy(Permitir ? Qt::CustomContextMenu
                                                              : Qt::PreventContextMenu);
}

void TGradeDados::ExibirLinhaFiltro(bool Exibir) {
    FLinhaFiltro->setVisible(Exibir);
}

// Fills a menu supplied by the caller, so its contents do not depend on showing it. A negative
// column, as from a click beyond the last header, gets just the list of columns.
void TGradeDados::PreencherMenuCabecalho(QMenu& Menu, int Coluna) {
    if (Coluna >= 0 && FAgrupamentoPermitido) {
        const bool agrupada = FModelo->Agrupamento().contains(Coluna);
        QAction* acao = Menu.addAction(agrupada ? QStringLiteral("Desagrupar")
                                                : QStringLiteral("Agrupar por esta coluna"));
        connect(acao, &QAction::triggered, this, [this, Coluna, agrupada] {
            // A newly grouped column goes after the existing ones, so the earlier grouping levels
            // keep their order.
            QVector<int> grupos = FModelo->Agrupamento();
            if (agrupada)
                grupos.removeAll(Coluna);
            else
                grupos << Coluna;
            FPainelAgrupamento->show();
            AgruparPor(grupos);
        });
    }
    const QVector<TColunaGrade>& colunas = FModelo->Colunas();
    if (colunas.isEmpty())
        return;
    QMenu* submenu = Menu.addMenu(QStringLiteral("Colunas"));
    int visiveis = 0;
    for (int i = 0; i < colunas.size(); ++i)
        visiveis += ColunaVisivel(i) ? 1 : 0;
    for (int i = 0; i < colunas.size(); ++i) {
        QAction* acao = submenu->addAction(colunas.at(i).Titulo);
        acao->setCheckable(true);
        acao->setChecked(ColunaVisivel(i));
        // The last visible column stays: a grid without columns could not be reached again.
        acao->setEnabled(!(ColunaVisivel(i) && visiveis == 1));
        // Connected after setChecked, which would otherwise emit toggled and call ExibirColuna
        // while the menu is being built.
        connect(acao, &QAction::toggled, this,
                [this, i](bool marcado) { ExibirColuna(i, marcado); });
    }
}

void TGradeDados::MenuCabecalho(const QPoint& Ponto) {
    const int coluna = FVisao->horizontalHeader()->logicalIndexAt(Ponto);
    QMenu menu(this);
    PreencherMenuCabecalho(menu, coluna);
    // exec returns only after the menu closes, so the local menu lives as long as it is needed.
    if (!menu.isEmpty())
        menu.exec(FVisao->horizontalHeader()->mapToGlobal(Ponto));
}

void TGradeDados::ExibirColuna(int Coluna, bool Exibir) {
    if (Coluna < 0 || Coluna >= FModelo->Colunas().size())
        return;
    FVisao->setColumnHidden(Coluna, !Exibir);
    // A column shown with no width would remain invisible, so it gets the width from its
    // definition.
    if (Exibir && FVisao->columnWidth(Coluna) <= 0)
        FVisao->setColumnWidth(Coluna, FModelo->Colunas().at(Coluna).Largura);
    AjustarCaixas();
}

bool TGradeDados::ColunaVisivel(int Coluna) const {
    return Coluna >= 0 && Coluna < FModelo->Colunas().size() && !FVisao->isColumnHidden(Coluna);
}

void TGradeDados::DefinirSelecaoMultipla(bool Multipla) {
    FVisao->setSelectionMode(Multipla ? QAbstractItemView::ExtendedSelection
                                      : QAbstractItemView::SingleSelection);
    // Changing the mode does not drop rows already selected, so the selection is reduced to the
    // current row here.
    if (!Multipla) {
        const QModelIndex atual = FVisao->currentIndex();
        FVisao->clearSelection();
        if (atual.isValid())
            FVisao->selectionModel()->select(
                atual, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

bool TGradeDados::SelecaoMultipla() const {
    return FVisao->selectionMode() == QAbstractItemView::ExtendedSelection;
}

void TGradeDados::MarcarTudo() {
    if (SelecaoMultipla())
        FVisao->selectAll();
}

// Counts selected records without group rows. Rows 2 to 5 and row 8 selected at full width give 4
// + 1 = 5, or 4 if one of them is a group row.
int TGradeDados::QuantidadeSelecionada() const {
    // Row selection gives disjoint full-width ranges; their rows are counted without group
    // rows. Any other shape is counted row by row.
    const QItemSelection selecao = FVisao->selectionModel()->selection();
    const int colunas = qMax(1, FModelo->columnCount());
    bool inteiras = true;
    for (const QItemSelectionRange& r : selecao)
        inteiras = inteiras && r.left() == 0 && r.right() == colunas - 1;
    int n = 0;
    if (inteiras) {
        for (const QItemSelectionRange& r : selecao) {
            if (!FModelo->Agrupado()) {
                n += r.height();
                continue;
            }
            for (int linha = r.top(); linha <= r.bottom(); ++linha)
                n += FModelo->EhGrupo(linha) ? 0 : 1;
        }
        return n;
    }
    // Partial ranges may touch the same row more than once, for example in columns 0 and 2; the
    // set counts that row once.
    QSet<int> linhas;
    for (const QItemSelectionRange& r : selecao)
        for (int linha = r.top(); linha <= r.bottom(); ++linha)
            if (!FModelo->EhGrupo(linha))
                linhas.insert(linha);
    return int(linhas.size());
}

// Returns table positions in ascending order, whatever order the rows were selected in. Rows with
// no record behind them give a negative position and are left out.
QVector<int> TGradeDados::PosicoesSelecionadas() const {
    QVector<int> r;
    for (const QModelIndex& i : FVisao->selectionModel()->selectedRows()) {
        const int p = FModelo->PosicaoTabela(i.row());
        if (p >= 0)
            r << p;
    }
    std::sort(r.begin(), r.end());
    return r;
}

// Adds to the present selection instead of replacing it, and skips positions that no row shows.
// The ranges cover full rows, so QuantidadeSelecionada can count them directly, and a single
// select call applies them together.
void TGradeDados::SelecionarPosicoes(const QVector<int>& Posicoes) {
    if (!SelecaoMultipla() || Posicoes.isEmpty())
        return;
    const int ultima = qMax(0, FModelo->columnCount() - 1);
    QItemSelection selecao;
    for (int p : Posicoes) {
        const int linha = FModelo->LinhaDaPosicao(p);
        if (linha >= 0)
            selecao.select(FModelo->index(linha, 0), FModelo->index(linha, ultima));
    }
    FVisao->selectionModel()->select(selecao, QItemSelectionModel::Select);
}

void TGradeDados::ConfigurarCarregamentoPorLotes(std::function<void()> PertoDoFim,
                                                 std::function<bool()> ExigirCompleto) {
    FPertoDoFim = std::move(PertoDoFim);
    FExigirCompleto = std::move(ExigirCompleto);
}

// Without a callback the list counts as complete. Otherwise the callback may load the rest, and
// its answer decides whether the operation goes ahead.
bool TGradeDados::PermitirCompleto() {
    return !FExigirCompleto || FExigirCompleto();
}

// With no row at the top of the viewport, rowAt gives a negative number and 0 is returned.
int TGradeDados::PrimeiraLinhaVisivel() const {
    const int linha = FVisao->rowAt(0);
    return linha < 0 ? 0 : linha;
}

// An estimate from the default row height: a viewport of 440 pixels with rows of 22 gives 20.
int TGradeDados::LinhasVisiveis() const {
    const int altura = FVisao->verticalHeader()->defaultSectionSize();
    return altura > 0 ? FVisao->viewport()->height() / altura : 0;
}

void TGradeDados::DefinirPrimeiraLinhaVisivel(int Linha) {
    if (Linha >= 0 && Linha < FModelo->rowCount())
        FVisao->scrollTo(FModelo->index(Linha, 0), QAbstractItemView::PositionAtTop);
}

// Asks for more rows when the last visible one comes within 15 of the end. With 200 rows and 20
// visible, top row 164 gives 184 < 185 and nothing happens; top row 165 triggers the callback.
void TGradeDados::VerificarFimDaLista() {
    if (!FPertoDoFim || FVerificandoFim || !isVisible())
        return;
    const int total = FModelo->rowCount();
    if (PrimeiraLinhaVisivel() + LinhasVisiveis() < total - kLinhasAntesDoFim)
        return;
    // New rows can move the scroll bar and lead back here, so the flag blocks a second call. It is
    // also cleared on an exception, or loading would stay blocked for good.
    FVerificandoFim = true;
    try {
        FPertoDoFim();
    } catch (...) {
        FVerificandoFim = false;
        throw;
    }
    FVerificandoFim = false;
}

bool TGradeDados::eventFilter(QObject* objeto, QEvent* evento) {
    // The column's filter is prepared when its box gets the focus, before the first character
    // arrives.
    if (evento->type() == QEvent::FocusIn) {
        const int coluna = int(FCaixas.indexOf(qobject_cast<QLineEdit*>(objeto)));
        if (coluna >= 0)
            FModelo->PrepararFiltro(coluna);
    }
    // Filtering a partial list would hide rows not loaded yet: the list is completed first.
    if (FExigirCompleto && FCaixas.contains(qobject_cast<QLineEdit*>(objeto))) {
        bool altera = false;
        if (evento->type() == QEvent::KeyPress) {
            auto* tecla = static_cast<QKeyEvent*>(evento);
            altera = !tecla->text().isEmpty() || tecla->key() == Qt::Key_Backspace ||
                     tecla->key() == Qt::Key_Delete;
        } else if (evento->type() == QEvent::InputMethod || evento->type() == QEvent::Drop) {
            altera = true;
        }
        // Returning true swallows the event, so the box keeps its text and no filter is applied to
        // a partial list.
        if (altera && !PermitirCompleto())
            return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

// Reloads the model and returns to the same table position; if no row shows it, the first row
// becomes current. An empty list leaves no current row.
void TGradeDados::Recarregar() {
    const int posicao = FModelo->Tabela().RecNo();
    FModelo->Recarregar();
    int linha = FModelo->LinhaDaPosicao(posicao);
    if (linha < 0 && FModelo->rowCount() > 0)
        linha = 0;
    if (linha >= 0)
        FVisao->setCurrentIndex(FModelo->index(linha, qMax(0, FVisao->currentIndex().column())));
    // Called directly because landing on the row that is already current emits no
    // currentRowChanged.
    SincronizarCursor();
}

// Moves the table's cursor to the record of the current row, and only if it is elsewhere. On a
// group row or without a current row the table stays where it is, and registroFocado reports -1.
void TGradeDados::SincronizarCursor() {
    const QModelIndex atual = FVisao->currentIndex();
    const int posicao = atual.isValid() ? FModelo->PosicaoTabela(atual.row()) : -1;
    if (posicao >= 0 && FModelo->Tabela().RecNo() != posicao)
        FModelo->Tabela().MoveTo(posicao);
    emit registroFocado(posicao, FModelo->rowCount());
}

}  // namespace platform::ui
