/*
 * Lays out a query result as a cross table that is rearranged by moving fields between four lists.
 * The lists themselves hold the layout: an item's position gives the level order, its hidden mark
 * takes the field out, and its data carries the column index into FResultado. Carregar fills the
 * lists and FDinamica; later changes alter the lists and end in Atualizar, which reads them again
 * and rebuilds the table. Methods that insert items block the list model's signals and call
 * Atualizar themselves, so rowsInserted does not queue a second rebuild.
 */
#include "analytics/analyses/ui/pivot_analise.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QTimer>
#include <QVBoxLayout>

namespace analytics {
namespace {

// Item data role for the field's index in FResultado.Colunas. Fields are found by this number, not
// by their text or position, so it must go with the item from list to list.
constexpr int kPapelCampo = Qt::UserRole + 1;

// The group keys of a row for the given fields, and their labels.
QVector<TNivelDinamicaAnalise> Niveis(const TLinhaResultadoAnalise& l, const QVector<int>& campos) {
    QVector<TNivelDinamicaAnalise> n;
    for (int c : campos) {
        const TCelulaResultadoAnalise& cel = l.Celulas.at(c);
        // A null cell becomes an empty QVariant, which keeps it apart from a cell whose key is an
        // empty text.
        n.push_back({c, cel.Nulo ? QVariant() : QVariant(cel.Chave)});
    }
    return n;
}

// Turns a combination into one text for the duplicate check. Field 0 with key "Ana" and field 2
// with null give "0=Ana", then "2=~", each closed by the character 0x1F, so that neighbouring
// parts do not run together. No levels give an empty text.
QString Chave(const QVector<TNivelDinamicaAnalise>& n) {
    QString s;
    for (const auto& [c, v] : n) {
        s += QString::number(c) + u'=' + (v.isNull() ? QStringLiteral("~") : v.toString()) +
             QChar(0x1F);
    }
    return s;
}

}  // namespace

TPivotAnalise::TPivotAnalise(QWidget* parent) : QWidget(parent) {
    auto* grade = new QGridLayout(this);
    const auto area = [&](const QString& titulo, int linha, int coluna) {
        auto* caixa = new QWidget(this);
        auto* l = new QVBoxLayout(caixa);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(new QLabel(titulo, caixa));
        auto* lista = new QListWidget(caixa);
        lista->setDragDropMode(QAbstractItemView::DragDrop);
        // A drag moves the field instead of copying it, so a field stays in one list only.
        lista->setDefaultDropAction(Qt::MoveAction);
        lista->setMaximumHeight(90);
        lista->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(lista, &QWidget::customContextMenuRequested, this, [this, lista](const QPoint& p) {
            // itemAt() returns null on the blank part of the list, where no menu opens.
            if (QListWidgetItem* item = lista->itemAt(p)) {
                MenuCampo(item->data(kPapelCampo).toInt())->popup(lista->mapToGlobal(p));
            }
        });
        l->addWidget(lista);
        grade->addWidget(caixa, linha, coluna);
        // A field dropped here redraws the table once the move is complete.
        connect(lista->model(), &QAbstractItemModel::rowsInserted, this,
                [this] { QTimer::singleShot(0, this, &TPivotAnalise::Atualizar); });
        return lista;
    };
    AreaFiltro = area(QStringLiteral("Filtros"), 0, 0);
    AreaColunas = area(QStringLiteral("Colunas"), 0, 1);
    AreaLinhas = area(QStringLiteral("Linhas"), 1, 0);
    AreaDados = area(QStringLiteral("Dados"), 1, 1);
    Tabela = new QTableWidget(this);
    Tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->addWidget(Tabela, 2, 0, 1, 2);
    grade->setRowStretch(2, 1);
    setToolTip(QString::fromUtf8(
        "Totais recalculados no recorte antes do ranking. Use Parâmetros para filtrar os dados."));
}

QListWidget* TPivotAnalise::Lista(TAreaLayoutAnalise Area) const {
    switch (Area) {
        case TAreaLayoutAnalise::alFiltro:
            return AreaFiltro;
        case TAreaLayoutAnalise::alLinha:
            return AreaLinhas;
        case TAreaLayoutAnalise::alColuna:
            return AreaColunas;
        case TAreaLayoutAnalise::alMedida:
            return AreaDados;
    }
    // Reached only by a value outside the enumeration; it is treated as the filter area.
    return AreaFiltro;
}

void TPivotAnalise::Limpar() {
    for (auto* l : {AreaFiltro, AreaLinhas, AreaColunas, AreaDados}) {
        l->clear();
    }
    Tabela->clear();
    // clear() on the table removes the contents but keeps its dimensions, so the counts are set to
    // zero as well.
    Tabela->setRowCount(0);
    Tabela->setColumnCount(0);
    FResultado = TResultadoAnalise();
    FDinamica = TDinamicaAnalise();
    FGrupos = 0;
}

void TPivotAnalise::Carregar(const TResultadoAnalise& Resultado, int Grupos, int Linhas) {
    // The blockers last until the end of the method: without them, each added field would queue an
    // Atualizar through rowsInserted, on top of the direct call at the end.
    const QSignalBlocker b1(AreaLinhas->model()), b2(AreaColunas->model()), b3(AreaDados->model()),
        b4(AreaFiltro->model());
    Limpar();
    FResultado = Resultado;
    FGrupos = Grupos;
    FDinamica.Montar(Resultado, Grupos);
    // Only the first 27 columns become fields; PreencherListaCampos uses the same limit, and the
    // two must agree. Measures go to the data list, and the others go to rows while their index is
    // below Linhas, else to columns. With Linhas = 1 and the columns seller, month and amount,
    // seller goes to rows, month to columns and amount to data. The filter list starts empty.
    for (int k = 0; k < Resultado.Colunas.size() && k < 27; ++k) {
        const TColunaResultadoAnalise& c = Resultado.Colunas.at(k);
        auto* item = new QListWidgetItem(c.Nome);
        item->setData(kPapelCampo, k);
        (c.Medida ? AreaDados : (k < Linhas ? AreaLinhas : AreaColunas))->addItem(item);
    }
    // Comes after the lists are filled, because the check marks are read from their items.
    PreencherListaCampos();
    Atualizar();
}

// Hidden fields are found too. A field in no list also gives alFiltro, so this result alone does
// not prove that the field is there.
TAreaLayoutAnalise TPivotAnalise::AreaDoCampo(int Campo) const {
    for (auto a : {TAreaLayoutAnalise::alFiltro, TAreaLayoutAnalise::alLinha,
                   TAreaLayoutAnalise::alColuna, TAreaLayoutAnalise::alMedida}) {
        if (CamposDaArea(a).contains(Campo)) {
            return a;
        }
    }
    return TAreaLayoutAnalise::alFiltro;
}

// Column indexes in list order, hidden fields included; CamposVisiveis leaves those out.
QVector<int> TPivotAnalise::CamposDaArea(TAreaLayoutAnalise Area) const {
    QVector<int> campos;
    const QListWidget* l = Lista(Area);
    for (int i = 0; i < l->count(); ++i) {
        campos << l->item(i)->data(kPapelCampo).toInt();
    }
    return campos;
}

// Checks come before any change, so a refused move leaves the layout as it was. Returns false for
// an index outside the result or a field that is in no list.
bool TPivotAnalise::MoverCampo(int Campo, TAreaLayoutAnalise Area, int Ordem) {
    if (Campo < 0 || Campo >= FResultado.Colunas.size()) {
        return false;
    }
    // A measure may go only to the data area, and a field that is not a measure only to the other
    // three.
    if (FResultado.Colunas.at(Campo).Medida != (Area == TAreaLayoutAnalise::alMedida)) {
        return false;
    }
    QListWidgetItem* item = nullptr;
    bool oculto = false;  // the hidden mark belongs to the list's row, not to the item
    for (auto* l : {AreaFiltro, AreaLinhas, AreaColunas, AreaDados}) {
        const QSignalBlocker bloqueio(l->model());
        for (int i = 0; i < l->count(); ++i) {
            if (l->item(i)->data(kPapelCampo).toInt() == Campo) {
                oculto = l->item(i)->isHidden();
                // takeItem() hands the item over to this method, which owns it until insertItem()
                // below; returning in between would leak it.
                item = l->takeItem(i);
                break;
            }
        }
        if (item) {
            break;
        }
    }
    if (!item) {
        return false;
    }
    QListWidget* destino = Lista(Area);
    {
        const QSignalBlocker bloqueio(destino->model());
        // The position counts after the item was taken out. In a list of three, moving the first
        // field to 2 leaves two items and inserts at the end. Values out of range are brought to
        // the nearest end.
        destino->insertItem(std::clamp(Ordem, 0, destino->count()), item);
        // The mark can be set only once the item is in a list, since it belongs to the row.
        item->setHidden(oculto);
    }
    Atualizar();
    return true;
}

// Searches the four lists for the field. Area is optional and is written only when the field is
// found, so callers start it at nullptr.
QListWidgetItem* TPivotAnalise::Item(int Campo, QListWidget** Area) const {
    for (auto* l : {AreaFiltro, AreaLinhas, AreaColunas, AreaDados}) {
        for (int i = 0; i < l->count(); ++i) {
            if (l->item(i)->data(kPapelCampo).toInt() == Campo) {
                if (Area != nullptr) {
                    *Area = l;
                }
                return l->item(i);
            }
        }
    }
    return nullptr;
}

// The fields that Atualizar works with; a hidden field keeps its place in the list but neither
// groups nor shows values.
QVector<int> TPivotAnalise::CamposVisiveis(TAreaLayoutAnalise Area) const {
    QVector<int> campos;
    const QListWidget* l = Lista(Area);
    for (int i = 0; i < l->count(); ++i) {
        if (!l->item(i)->isHidden()) {
            campos << l->item(i)->data(kPapelCampo).toInt();
        }
    }
    return campos;
}

bool TPivotAnalise::CampoVisivel(int Campo) const {
    const QListWidgetItem* item = Item(Campo);
    return item != nullptr && !item->isHidden();
}

void TPivotAnalise::DefinirCampoVisivel(int Campo, bool Visivel) {
    QListWidgetItem* item = Item(Campo);
    // Leaves when the field is in no list or already has the wanted state, which saves a rebuild.
    if (item == nullptr || item->isHidden() == !Visivel) {
        return;
    }
    item->setHidden(!Visivel);
    // Brings the check marks of the field list in line when the change came from the menu.
    PreencherListaCampos();
    Atualizar();
}

// Moves a field within its own list and returns false when nothing moves. Positions count hidden
// fields too.
bool TPivotAnalise::OrdenarCampo(int Campo, TMovimentoCampo Movimento) {
    QListWidget* area = nullptr;
    QListWidgetItem* item = Item(Campo, &area);
    if (item == nullptr) {
        return false;
    }
    const int atual = area->row(item);
    int destino = atual;
    switch (Movimento) {
        case TMovimentoCampo::Inicio:
            destino = 0;
            break;
        case TMovimentoCampo::Fim:
            destino = area->count() - 1;
            break;
        case TMovimentoCampo::Esquerda:
            // At the ends the target is held inside the list: from position 0, max(0, -1) is 0,
            // equal to the current one, and the method returns false without a rebuild.
            destino = std::max(0, atual - 1);
            break;
        case TMovimentoCampo::Direita:
            destino = std::min(area->count() - 1, atual + 1);
            break;
    }
    if (destino == atual) {
        return false;
    }
    {
        const QSignalBlocker bloqueio(area->model());
        // Read before the item is taken, because the hidden mark does not survive leaving the row.
        const bool oculto = item->isHidden();
        area->takeItem(atual);
        // destino remains valid after the removal: in a list of three, sending position 0 to the
        // end gives destino 2, and inserting at 2 in the remaining two puts it last.
        area->insertItem(destino, item);
        item->setHidden(oculto);
    }
    Atualizar();
    return true;
}

QMenu* TPivotAnalise::MenuCampo(int Campo) {
    // One menu at a time: the pointer returned earlier is no longer valid after this call. The
    // widget is the parent of the last one and deletes it.
    delete FMenu;
    FMenu = new QMenu(this);
    FMenu->addAction(QStringLiteral("Ocultar"), this,
                     [this, Campo] { DefinirCampoVisivel(Campo, false); });
    QMenu* ordem = FMenu->addMenu(QStringLiteral("Ordem"));
    QListWidget* area = nullptr;
    const QListWidgetItem* item = Item(Campo, &area);
    // For a field in no list both values are -1, which leaves the four moves disabled.
    const int posicao = item != nullptr ? area->row(item) : -1;
    const int ultima = item != nullptr ? area->count() - 1 : -1;
    const auto mover = [&](const char* texto, TMovimentoCampo m, bool pode) {
        // Campo and the movement are captured by value, because the action fires after this method
        // has returned.
        QAction* a = ordem->addAction(QString::fromUtf8(texto), this,
                                      [this, Campo, m] { OrdenarCampo(Campo, m); });
        a->setEnabled(pode);
    };
    mover("Mover para o início", TMovimentoCampo::Inicio, posicao > 0);
    mover("Mover para o fim", TMovimentoCampo::Fim, posicao >= 0 && posicao < ultima);
    mover("Mover para a esquerda", TMovimentoCampo::Esquerda, posicao > 0);
    mover("Mover para a direita", TMovimentoCampo::Direita, posicao >= 0 && posicao < ultima);
    FMenu->addSeparator();
    FMenu->addAction(QStringLiteral("Mostrar lista de campos"), this,
                     &TPivotAnalise::MostrarListaCampos);
    return FMenu;
}

void TPivotAnalise::PreencherListaCampos() {
    // The field list exists only after MostrarListaCampos has first built the dialog; until then
    // there is nothing to fill.
    if (ListaCamposItens == nullptr) {
        return;
    }
    // Setting a check mark emits itemChanged, which is connected to DefinirCampoVisivel; filling
    // the list must not act as if the user had clicked.
    const QSignalBlocker bloqueio(ListaCamposItens);
    ListaCamposItens->clear();
    for (int k = 0; k < FResultado.Colunas.size() && k < 27; ++k) {
        auto* item = new QListWidgetItem(FResultado.Colunas.at(k).Nome, ListaCamposItens);
        item->setData(kPapelCampo, k);
        // The flags leave out dragging and editing, so in this list a field can only be selected
        // or checked.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(CampoVisivel(k) ? Qt::Checked : Qt::Unchecked);
    }
}

void TPivotAnalise::MostrarListaCampos() {
    // The dialog is built on the first request and then kept, so the connection below is made
    // once.
    if (ListaCampos == nullptr) {
        ListaCampos = new QDialog(this);
        ListaCampos->setWindowTitle(QStringLiteral("Lista de campos"));
        auto* l = new QVBoxLayout(ListaCampos);
        ListaCamposItens = new QListWidget(ListaCampos);
        l->addWidget(ListaCamposItens);
        connect(ListaCamposItens, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
            DefinirCampoVisivel(item->data(kPapelCampo).toInt(), item->checkState() == Qt::Checked);
        });
    }
    PreencherListaCampos();
    ListaCampos->show();
    ListaCampos->raise();
}

// Rebuilds the table from the visible fields of the row, column and data lists. The filter list is
// not read here, so a field placed there does not split the totals.
void TPivotAnalise::Atualizar() {
    const QVector<int> linhas = CamposVisiveis(TAreaLayoutAnalise::alLinha);
    const QVector<int> colunas = CamposVisiveis(TAreaLayoutAnalise::alColuna);
    const QVector<int> dados = CamposVisiveis(TAreaLayoutAnalise::alMedida);
    // The distinct combinations, in the result's order.
    QVector<QVector<TNivelDinamicaAnalise>> gruposLinha, gruposColuna;
    // The sets detect repeats while the vectors keep the order of first appearance. The rows
    // Ana/Jan, Ana/Feb and Bia/Jan give the row groups Ana, Bia and the column groups Jan, Feb;
    // with the totals and one measure the table is 3 by 3.
    QSet<QString> vistosL, vistosC;
    for (const auto& l : FResultado.Linhas) {
        const auto nl = Niveis(l, linhas);
        if (!vistosL.contains(Chave(nl))) {
            vistosL.insert(Chave(nl));
            gruposLinha << nl;
        }
        const auto nc = Niveis(l, colunas);
        if (!vistosC.contains(Chave(nc))) {
            vistosC.insert(Chave(nc));
            gruposColuna << nc;
        }
    }
    // Without row fields the only table line is the total, and without column fields the only
    // column group is the total.
    const bool totalLinhas = !linhas.isEmpty();
    const bool totalColunas = !colunas.isEmpty();
    if (gruposLinha.isEmpty()) {
        gruposLinha << QVector<TNivelDinamicaAnalise>{};
    }
    if (gruposColuna.isEmpty()) {
        gruposColuna << QVector<TNivelDinamicaAnalise>{};
    }
    QVector<QVector<TNivelDinamicaAnalise>> colunasTabela =
        totalColunas ? gruposColuna : QVector<QVector<TNivelDinamicaAnalise>>{};
    if (totalColunas) {
        colunasTabela << QVector<TNivelDinamicaAnalise>{};  // the row totals
    } else {
        colunasTabela << QVector<TNivelDinamicaAnalise>{};
    }
    QVector<QVector<TNivelDinamicaAnalise>> linhasTabela =
        totalLinhas ? gruposLinha : QVector<QVector<TNivelDinamicaAnalise>>{};
    linhasTabela << QVector<TNivelDinamicaAnalise>{};  // the column totals and grand total

    // The total is recognised by its last position, which the caller passes in, and not by having
    // no levels. Other labels join their levels, as in "Ana · Jan".
    const auto rotulo = [&](const QVector<TNivelDinamicaAnalise>& n, bool ehTotal) {
        if (ehTotal) {
            return QStringLiteral("Total");
        }
        QStringList partes;
        for (const auto& [c, v] : n) {
            partes << FDinamica.TextoGrupo(c, v, v.toString());
        }
        return partes.join(QString::fromUtf8(" · "));
    };
    Tabela->clear();
    Tabela->setRowCount(static_cast<int>(linhasTabela.size()));
    // Without measures each column group still takes one column, so the count does not fall to
    // zero and the row labels stay in view.
    Tabela->setColumnCount(
        static_cast<int>(colunasTabela.size() * std::max<qsizetype>(1, dados.size())));
    QStringList cabecalhos;
    for (int c = 0; c < colunasTabela.size(); ++c) {
        const bool ehTotal = c == colunasTabela.size() - 1;
        for (int m : dados) {
            // One header per group and measure, in the same order as the cells below: the measures
            // of a group stand side by side.
            cabecalhos << rotulo(colunasTabela[c], ehTotal) + QString::fromUtf8(" · ") +
                              FResultado.Colunas.at(m).Nome;
        }
    }
    Tabela->setHorizontalHeaderLabels(cabecalhos);
    QStringList rotulosLinhas;
    for (int r = 0; r < linhasTabela.size(); ++r) {
        rotulosLinhas << rotulo(linhasTabela[r], r == linhasTabela.size() - 1);
        for (int c = 0; c < colunasTabela.size(); ++c) {
            for (int k = 0; k < dados.size(); ++k) {
                // Joining the levels fixes the cell: Ana plus Jan limits both, the total line plus
                // Jan limits only the month, and two empty lists give the grand total. Totals are
                // asked from FDinamica in the same way as the other cells, not added up from the
                // cells shown.
                const auto valor =
                    FDinamica.CalcularTotal(dados[k], linhasTabela[r] + colunasTabela[c]);
                // With two measures, group 1 and measure 1 land in column 1 * 2 + 1 = 3. A total
                // without a value goes to TextoValor as an empty QVariant instead of 0. The table
                // takes ownership of the item.
                Tabela->setItem(
                    r, static_cast<int>(c * dados.size() + k),
                    new QTableWidgetItem(FDinamica.TextoValor(
                        dados[k], valor ? QVariant(static_cast<double>(*valor)) : QVariant())));
            }
        }
    }
    // The labels were gathered in row order in the loop above, and the row count is already set,
    // so each finds its row.
    Tabela->setVerticalHeaderLabels(rotulosLinhas);
}

}  // namespace analytics
