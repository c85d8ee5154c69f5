/*
 * Shows the item lines of a workshop order as an editable grid and writes what is typed into the
 * current record of a memory table. The cells hold only text; FItens holds the values, and an edit
 * ends by drawing its row again from the record. Grid and table must stay on the same row, so
 * LinhaAtual moves the record when the current cell changes. FExibindo is raised while cells are
 * filled, so that the signals this causes are not taken for typing. ItemAlterado tells the owner
 * when a line or the current row changed.
 */
#include "serviceorders/workshop/ui/grade_itens_os_mecanica.h"

#include "platform/base/currency.h"
#include "platform/db/memory_table.h"
#include "serviceorders/workshop/store/tabelas_ficha_os_mecanica.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>

namespace serviceorders {

using platform::base::Currency;
using platform::db::MemoryTable;

namespace {

// A value already held as Currency is taken as it is; anything else is read from its text, and
// empty or unreadable text counts as zero.
Currency Moeda(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    return Currency::Parse(v.toString()).value_or(Currency());
}

// The product cell's editor: typed text, or a choice from the section's catalogue shown as
// code, description and price without headers.
class TEditorProduto : public QStyledItemDelegate {
public:
    explicit TEditorProduto(TGradeItensOSMecanica* Grade)
        : QStyledItemDelegate(Grade), FGrade(Grade) {}

    QWidget* createEditor(QWidget* Pai, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* combo = new QComboBox(Pai);
        combo->setObjectName(QStringLiteral("edProduto"));
        combo->setEditable(true);
        // Text typed by the user must not become a new entry of the list.
        combo->setInsertPolicy(QComboBox::NoInsert);
        auto* modelo = new QStandardItemModel(combo);
        if (MemoryTable* c = FGrade->Catalogo()) {
            const int codigo = c->FieldIndex(QStringLiteral("PROD_IDPRODUTO"));
            const int descricao = c->FieldIndex(QStringLiteral("PROD_DESCRICAO"));
            const int preco = c->FieldIndex(QStringLiteral("PROD_VLRUNITARIO"));
            // Without a code or description column the list stays empty and the cell still takes
            // typed text. A missing price column only leaves the prices blank.
            for (int n = 0; codigo >= 0 && descricao >= 0 && n < c->RecordCount(); ++n) {
                auto* item = new QStandardItem(c->ValueAt(n, codigo).toString());
                // setModelData reads the product code back from this role.
                item->setData(c->ValueAt(n, codigo), Qt::UserRole);
                auto* valor = new QStandardItem(
                    preco < 0 ? QString() : Moeda(c->ValueAt(n, preco)).ToString(2));
                valor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                modelo->appendRow(
                    {item, new QStandardItem(c->ValueAt(n, descricao).toString()), valor});
            }
        }
        auto* lista = new QTableView(combo);
        lista->horizontalHeader()->hide();
        lista->verticalHeader()->hide();
        lista->setSelectionBehavior(QAbstractItemView::SelectRows);
        // The model is set before the view, because setView hands the combo's model to the view
        // and the columns can be sized only after that. Column 1 makes the description the text of
        // the combo.
        combo->setModel(modelo);
        combo->setModelColumn(1);
        combo->setView(lista);
        lista->resizeColumnsToContents();
        return combo;
    }
    void setEditorData(QWidget* Editor, const QModelIndex& Indice) const override {
        auto* combo = static_cast<QComboBox*>(Editor);
        // Clears the selection first, which also clears the text, and then puts the text of the
        // cell back. With no index selected, setModelData does not take the old text for a choice.
        combo->setCurrentIndex(-1);
        combo->setEditText(Indice.data().toString());
    }
    void setModelData(QWidget* Editor, QAbstractItemModel* Modelo,
                      const QModelIndex& Indice) const override {
        auto* combo = static_cast<QComboBox*>(Editor);
        const int n = combo->currentIndex();
        // A choice counts only while the text still matches the chosen entry. If the user picks an
        // entry and then changes its text, it is handled as typed text.
        if (n >= 0 && combo->currentText() == combo->itemText(n)) {
            const auto* modelo = static_cast<QStandardItemModel*>(combo->model());
            FGrade->EscolherProduto(modelo->item(n, 0)->data(Qt::UserRole).toInt());
            return;
        }
        // Changing the cell emits itemChanged, which takes the text to CelulaAlterada.
        Modelo->setData(Indice, combo->currentText());
    }

private:
    TGradeItensOSMecanica* FGrade;
};

}  // namespace

TGradeItensOSMecanica::TGradeItensOSMecanica(const QString& TituloProduto, QWidget* parent)
    : QTableWidget(0, 5, parent) {
    setHorizontalHeaderLabels({TituloProduto, QStringLiteral("Quantidade"),
                               QStringLiteral("Unidade"), QString::fromUtf8("Valor unitário"),
                               QStringLiteral("Total")});
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(cProduto, QHeaderView::Stretch);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setItemDelegateForColumn(cProduto, new TEditorProduto(this));
    connect(this, &QTableWidget::itemChanged, this, &TGradeItensOSMecanica::CelulaAlterada);
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int Linha, int, int, int) { LinhaAtual(Linha); });
}

// Only the pointers are kept, so the tables must outlive their use by the grid. A null item table
// gives a grid without rows.
void TGradeItensOSMecanica::Configurar(MemoryTable* Itens, MemoryTable* Catalogo,
                                       MemoryTable* Unidades) {
    FItens = Itens;
    FCatalogo = Catalogo;
    FUnidades = Unidades;
    Exibir();
}

// Searches the catalogue from the start and returns an empty text for a code below 1 or one that
// is not found.
QString TGradeItensOSMecanica::DescricaoProduto(int Codigo) const {
    if (!FCatalogo || Codigo < 1)
        return {};
    const int c = FCatalogo->FieldIndex(QStringLiteral("PROD_IDPRODUTO"));
    const int d = FCatalogo->FieldIndex(QStringLiteral("PROD_DESCRICAO"));
    for (int n = 0; c >= 0 && d >= 0 && n < FCatalogo->RecordCount(); ++n)
        if (FCatalogo->ValueAt(n, c).toInt() == Codigo)
            return FCatalogo->ValueAt(n, d).toString();
    return {};
}

void TGradeItensOSMecanica::ExibirLinha(int Linha) {
    if (!FItens || Linha < 0 || Linha >= FItens->RecordCount())
        return;
    // The earlier value is restored at the end because Exibir calls this method with the flag
    // already raised; clearing it here would make the following rows look like typing.
    const bool exibindo = FExibindo;
    FExibindo = true;
    const auto valor = [&](const char* campo) {
        return FItens->ValueAt(Linha, FItens->FieldIndex(QString::fromLatin1(campo)));
    };
    // The texts must follow the order of the columns. Quantities are shown with three decimals and
    // money with two.
    const QStringList textos{DescricaoProduto(valor("ID_PRODUTO").toInt()),
                             Moeda(valor("QUANTIDADE")).ToString(3), valor("ID_UNIDADE").toString(),
                             Moeda(valor("VL_UNITARIO")).ToString(2),
                             Moeda(valor("calc_ValorTotalItem")).ToString(2)};
    for (int c = 0; c < textos.size(); ++c) {
        QTableWidgetItem* celula = item(Linha, c);
        if (!celula) {
            celula = new QTableWidgetItem;
            setItem(Linha, c, celula);
        }
        celula->setText(textos[c]);
        // The total is calculated, so its cell can be neither selected nor edited.
        celula->setFlags(c == cTotal
                             ? Qt::ItemIsEnabled
                             : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        if (c != cProduto && c != cUnidade)
            celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    FExibindo = exibindo;
}

void TGradeItensOSMecanica::Exibir() {
    FExibindo = true;
    // The grid is put back on the table's current record. The flag is still raised then, so
    // LinhaAtual does not move the table in answer.
    const int atual = FItens ? FItens->RecNo() : -1;
    setRowCount(FItens ? FItens->RecordCount() : 0);
    for (int n = 0; n < rowCount(); ++n)
        ExibirLinha(n);
    if (atual >= 0 && atual < rowCount())
        setCurrentCell(atual, currentColumn() < 0 ? int(cProduto) : currentColumn());
    FExibindo = false;
}

void TGradeItensOSMecanica::NovaLinha() {
    if (!FItens)
        return;
    // A line still being edited is posted before the new one is added.
    if (FItens->State() != MemoryTable::RowState::Browse)
        FItens->Post();
    NovaLinhaOSMecanica(*FItens);
    Exibir();
    setCurrentCell(FItens->RecNo(), cProduto);
    if (ItemAlterado)
        ItemAlterado();
}

void TGradeItensOSMecanica::EscolherProduto(int Codigo) {
    if (!FItens || FItens->RecNo() < 0 || Codigo < 1)
        return;
    Editar();
    FItens->SetValue(QStringLiteral("ID_PRODUTO"), Codigo);
    // Called once the code is in the record, and before the row is drawn, so values the callback
    // puts in the record are shown too.
    if (ProdutoEscolhido)
        ProdutoEscolhido(Codigo);
    ExibirLinha(FItens->RecNo());
    if (ItemAlterado)
        ItemAlterado();
}

void TGradeItensOSMecanica::LinhaAtual(int Linha) {
    // A row that is already current is ignored, which lets NovaLinha select the new line without
    // posting it.
    if (FExibindo || !FItens || Linha < 0 || Linha == FItens->RecNo())
        return;
    // Posting comes before the move, so that pending changes stay with the line they were typed
    // in.
    if (FItens->State() != MemoryTable::RowState::Browse)
        FItens->Post();
    FItens->MoveTo(Linha);
    if (ItemAlterado)
        ItemAlterado();
}

// A record already being edited or inserted is left in that state. Callers must have checked that
// FItens is not null.
void TGradeItensOSMecanica::Editar() {
    if (FItens->State() == MemoryTable::RowState::Browse)
        FItens->Edit();
}

void TGradeItensOSMecanica::CelulaAlterada(QTableWidgetItem* Celula) {
    if (FExibindo || !FItens || Celula->row() >= FItens->RecordCount())
        return;
    const int linha = Celula->row();
    if (FItens->RecNo() != linha)
        LinhaAtual(linha);
    const QString texto = Celula->text();
    switch (Celula->column()) {
        case cProduto: {
            // Leaving the editor with the description unchanged is not a new choice, so the
            // product is not looked up again.
            const int anterior = FItens->Value(QStringLiteral("ID_PRODUTO")).toInt();
            if (texto == DescricaoProduto(anterior) && anterior > 0)
                break;
            // An empty answer means the text was accepted. The code is then read from the record,
            // and ProdutoEscolhido runs only if it is above 0.
            const QString erro = ProdutoDigitado ? ProdutoDigitado(texto) : QString();
            if (erro.isEmpty() && ProdutoEscolhido) {
                const int escolhido = FItens->Value(QStringLiteral("ID_PRODUTO")).toInt();
                if (escolhido > 0)
                    ProdutoEscolhido(escolhido);
            }
            break;
        }
        case cQuantidade:
        case cUnitario: {
            const std::optional<Currency> v = Currency::Parse(texto);
            // Unreadable text leaves the record alone, and the redraw below brings the old number
            // back.
            if (v) {
                Editar();
                FItens->SetValue(Celula->column() == cQuantidade ? QStringLiteral("QUANTIDADE")
                                                                 : QStringLiteral("VL_UNITARIO"),
                                 QVariant::fromValue(*v));
                CalcularTotalLinhaOSMecanica(*FItens);
            }
            break;
        }
        case cUnidade: {
            // Only a registered unit is taken.
            const QString unidade = texto.trimmed().toUpper();
            // The text is trimmed and put in capitals first, so " un " is looked up as "UN". An
            // empty text clears the unit, and without a table of units the check is skipped.
            if (!unidade.isEmpty() && FUnidades &&
                FUnidades->Find({QStringLiteral("UNI_IDUNIDADE")}, {unidade}, true) < 0)
                break;
            Editar();
            FItens->SetValue(QStringLiteral("ID_UNIDADE"),
                             unidade.isEmpty() ? QVariant() : unidade);
            break;
        }
        default:
            break;
    }
    ExibirLinha(linha);
    if (ItemAlterado)
        ItemAlterado();
}

void TGradeItensOSMecanica::keyPressEvent(QKeyEvent* evento) {
    // Down on the last row, or in an empty grid, adds a line. While a cell is being edited the key
    // keeps its usual meaning.
    if (evento->modifiers() == Qt::NoModifier && evento->key() == Qt::Key_Down &&
        state() != QAbstractItemView::EditingState &&
        (rowCount() == 0 || currentRow() == rowCount() - 1)) {
        NovaLinha();
        return;
    }
    // The grid itself never deletes a line.
    if (evento->key() == Qt::Key_Delete && evento->modifiers() == Qt::ControlModifier)
        return;
    QTableWidget::keyPressEvent(evento);
}

}  // namespace serviceorders
