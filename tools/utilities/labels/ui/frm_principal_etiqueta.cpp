/*
 * Runs the window where products are gathered as labels, given quantities and sent to print.
 * Buttons and shortcut keys meet in the same click methods, which test the button's enabled state
 * because a key can arrive while the button is off. Change signals from the model lead to
 * LiberarBotoes, which brings buttons, empty-list notice and total in line with the rows. A
 * quantity being typed lives in an editor tracked by FEditor: adding and printing post it first
 * and stop if it is refused, while a confirmed removal discards it. A refusal returns as a model
 * signal, is marked in FRecusada and reopens the cell from the event loop.
 */
#include "tools/utilities/labels/ui/frm_principal_etiqueta.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "tools/utilities/labels/ui/frm_imprimir.h"
#include "tools/utilities/labels/ui/frm_produto_adicionar.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace tools::labels {

using framework::TMensagemControl;

namespace {

// The quantity's editor: digits only, remembered so that a pending value can be posted.
class TDelegadoQuantidade : public QStyledItemDelegate {
public:
    // The reference is bound to the window's own FEditor, so the window learns of an editor as
    // soon as the view has one created. The window must therefore exist for as long as the
    // delegate creates editors.
    TDelegadoQuantidade(QPointer<QWidget>& editor, QObject* parent)
        : QStyledItemDelegate(parent), FEditor(editor) {}

    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* campo = new QLineEdit(pai);
        campo->setObjectName(QStringLiteral("edtQuantidade"));
        // Zero is let through on purpose of the range: the model refuses it with a message, which
        // a validator would not give. The validator belongs to the field and is deleted with it.
        campo->setValidator(new QIntValidator(0, 999999, campo));
        campo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Allowed in a const method because the reference itself does not change, just the pointer
        // behind it. That QPointer turns null by itself when the editor is destroyed.
        FEditor = campo;
        return campo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override {
        static_cast<QLineEdit*>(editor)->setText(indice.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* modelo,
                      const QModelIndex& indice) const override {
        // The result of setData is not looked at here. A refused quantity reaches the window
        // through the model's quantidadeRecusada signal.
        modelo->setData(indice, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
    }

private:
    QPointer<QWidget>& FEditor;
};

// Accepts both the main Enter key and the one on the number pad. Ctrl+Enter is left out, so the
// grid's cell movement does not take it.
bool Enter(const QKeyEvent& tecla) {
    return (tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) &&
           !(tecla.modifiers() & Qt::ControlModifier);
}

}  // namespace

// The list and the settings are kept by reference, so both must outlive the window.
TfrmPrincipal::TfrmPrincipal(TBD& bd, framework::TConfigINI& config, QWidget* parent)
    : TfrmBasicaBranco(parent), FBD(bd), FConfig(config) {
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(QStringLiteral("Emissor de Etiquetas"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    lbDescTela->setText(QStringLiteral("Emissor de Etiquetas"));
    btConfirma->hide();
    btCancela->setText(QStringLiteral("Fechar"));
    resize(760, 520);

    auto* corpo = new QVBoxLayout(pnCorpo);
    corpo->setContentsMargins(10, 8, 10, 6);
    auto* barra = new QHBoxLayout();
    // Creates a button, stores it in the member passed by reference and appends it to the bar, so
    // the order of the calls is the order on screen.
    auto botao = [this, barra](QPushButton*& b, const char* nome, const QString& texto,
                               const QString& dica) {
        b = new QPushButton(texto, pnCorpo);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(dica);
        // In a QDialog an auto-default button can be pressed by Enter, the key that here moves
        // through the grid.
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
        barra->addWidget(b);
    };
    botao(btnAdicionar, "btnAdicionar", QStringLiteral("Adicionar"),
          QStringLiteral("Adicionar Produto"));
    botao(btnRemoverSelecionado, "btnRemoverSelecionado", QStringLiteral("Remover"),
          QStringLiteral("Remover Produto selecionado"));
    botao(btnRemoverTodos, "btnRemoverTodos", QStringLiteral("Limpar"),
          QStringLiteral("Remover todos os produtos"));
    barra->addStretch(1);
    botao(btnImprimir, "btnImprimir", QStringLiteral("Imprimir"),
          QStringLiteral("Clique para imprimir as etiquetas"));
    corpo->addLayout(barra);

    FModelo = new TModeloEtiquetas(FBD, this);
    gridDados = new QTableView(pnCorpo);
    gridDados->setObjectName(QStringLiteral("gridDados"));
    // The model has to be set before the widths and the stretch below, because the header has no
    // columns to configure until then.
    gridDados->setModel(FModelo);
    gridDados->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridDados->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed lets the user start typing a quantity on the cell without opening the editor
    // first.
    gridDados->setEditTriggers(QAbstractItemView::DoubleClicked |
                               QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
    gridDados->setAlternatingRowColors(true);
    gridDados->setStyleSheet(
        QStringLiteral("QTableView { background: white; alternate-background-color: #E0E0E0; "
                       "color: blue; }"));
    gridDados->verticalHeader()->hide();
    gridDados->setColumnWidth(TModeloEtiquetas::colCodigo, 80);
    gridDados->setColumnWidth(TModeloEtiquetas::colValorVenda, 110);
    gridDados->setColumnWidth(TModeloEtiquetas::colQuantidade, 90);
    gridDados->horizontalHeader()->setSectionResizeMode(TModeloEtiquetas::colDescricao,
                                                        QHeaderView::Stretch);
    // The view does not take ownership of a delegate, so the grid is made its parent to have it
    // deleted.
    FDelegado = new TDelegadoQuantidade(FEditor, gridDados);
    gridDados->setItemDelegateForColumn(TModeloEtiquetas::colQuantidade, FDelegado);
    // The grid can change size through the layout alone, so its own resize events are watched as
    // well as the window's.
    gridDados->installEventFilter(this);
    corpo->addWidget(gridDados, 1);

    // Being a child of the viewport and outside any layout, the notice floats over the rows' area
    // and has to be sized by PosicionarListaVazia.
    lblListaVazia =
        new QLabel(QStringLiteral("< Nenhum produto foi adicionado >"), gridDados->viewport());
    lblListaVazia->setObjectName(QStringLiteral("lblListaVazia"));
    lblListaVazia->setAlignment(Qt::AlignCenter);
    // Clicks on the notice go through to the grid below it.
    lblListaVazia->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblListaVazia->setStyleSheet(QStringLiteral("color: gray; background: transparent;"));

    auto* rodape = new QHBoxLayout();
    rodape->addWidget(new QLabel(QStringLiteral("Total de etiquetas :"), pnCorpo));
    lblTotalEtiqueta = new QLabel(pnCorpo);
    lblTotalEtiqueta->setObjectName(QStringLiteral("lblTotalEtiqueta"));
    rodape->addWidget(lblTotalEtiqueta);
    rodape->addStretch(1);
    corpo->addLayout(rodape);

    // Each call puts the second widget right after the first, so the calls form one chain from
    // "Adicionar" through the grid to "Fechar" and depend on their order.
    setTabOrder(btnAdicionar, btnRemoverSelecionado);
    setTabOrder(btnRemoverSelecionado, btnRemoverTodos);
    setTabOrder(btnRemoverTodos, btnImprimir);
    setTabOrder(btnImprimir, gridDados);
    setTabOrder(gridDados, btCancela);

    connect(btnAdicionar, &QPushButton::clicked, this, &TfrmPrincipal::btnAdicionarClick);
    connect(btnRemoverSelecionado, &QPushButton::clicked, this,
            &TfrmPrincipal::btnRemoverSelecionadoClick);
    connect(btnRemoverTodos, &QPushButton::clicked, this, &TfrmPrincipal::btnRemoverTodosClick);
    connect(btnImprimir, &QPushButton::clicked, this, &TfrmPrincipal::btnImprimirClick);
    // These three signals are what refreshes the buttons and the total. An addition that the model
    // announced by rowsInserted alone would not refresh them.
    connect(FModelo, &QAbstractItemModel::modelReset, this, &TfrmPrincipal::LiberarBotoes);
    connect(FModelo, &QAbstractItemModel::rowsRemoved, this, &TfrmPrincipal::LiberarBotoes);
    connect(FModelo, &QAbstractItemModel::dataChanged, this, &TfrmPrincipal::LiberarBotoes);
    connect(FModelo, &TModeloEtiquetas::quantidadeRecusada, this,
            &TfrmPrincipal::QuantidadeRecusada);

    AbrirImpressao = [this] {
        // The list's display stays frozen while a print reads it.
        return ImprimirEtiquetas(
            FBD, FConfig, this, [this](bool congelar) { gridDados->setUpdatesEnabled(!congelar); });
    };
    // The signals come with changes only, so the state of the list at opening has to be applied
    // once by hand.
    LiberarBotoes();
}

// The "Imprimir" button is set first and the two removal buttons copy its state, so the three go
// on and off together.
void TfrmPrincipal::LiberarBotoes() {
    const bool comProdutos = FModelo->rowCount() > 0;
    btnImprimir->setEnabled(comProdutos);
    btnRemoverSelecionado->setEnabled(btnImprimir->isEnabled());
    btnRemoverTodos->setEnabled(btnImprimir->isEnabled());
    lblListaVazia->setVisible(!comProdutos);
    PosicionarListaVazia();
    AtualizarTotalEtiqueta();
}

void TfrmPrincipal::AtualizarTotalEtiqueta() {
    // An empty list shows no total at all instead of 0. Otherwise the quantities count, not the
    // rows: two products with 3 and 1 labels show 4.
    lblTotalEtiqueta->setText(FModelo->rowCount() > 0 ? QString::number(FBD.TotalEtiquetas())
                                                      : QString());
}

void TfrmPrincipal::PosicionarListaVazia() {
    lblListaVazia->setGeometry(QRect(QPoint(0, 0), gridDados->viewport()->size()));
}

void TfrmPrincipal::resizeEvent(QResizeEvent* evento) {
    TfrmBasicaBranco::resizeEvent(evento);
    PosicionarListaVazia();
}

bool TfrmPrincipal::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == gridDados && evento->type() == QEvent::Resize) {
        PosicionarListaVazia();
    }
    return TfrmBasicaBranco::eventFilter(objeto, evento);
}

void TfrmPrincipal::btnAdicionarClick() {
    // The Insert key gets here without passing through the button, hence the test. A quantity
    // still being typed is posted first, and if it is refused the search does not open.
    if (!btnAdicionar->isEnabled() || !PostarEdicao()) {
        return;
    }
    TfrmProdutoAdicionar janela(FBD, *FModelo, this);
    janela.exec();
}

void TfrmPrincipal::btnRemoverSelecionadoClick() {
    if (!btnRemoverSelecionado->isEnabled()) {
        return;
    }
    // Without a current cell the first row is meant. On an empty list that gives row 0 of 0 rows,
    // which the next test turns away.
    const int linha = gridDados->currentIndex().isValid() ? gridDados->currentIndex().row() : 0;
    if (linha >= FModelo->rowCount()) {
        return;
    }
    const QString descricao =
        FModelo->index(linha, TModeloEtiquetas::colDescricao).data(Qt::EditRole).toString();
    if (TMensagemControl::ShowCaixa(
            QStringLiteral("Deseja realmente remover o produto \"%1\"?").arg(descricao),
            QStringLiteral("Remover"), framework::MB_PERGUNTA_NAO_PADRAO) == framework::mrYes) {
        // The editor is closed without posting, otherwise a half-typed quantity could be written
        // while its row is being removed.
        if (FEditor) {
            emit FDelegado->closeEditor(FEditor, QAbstractItemDelegate::RevertModelCache);
        }
        FModelo->Remover(linha);
    }
}

// Reached from the button and also after a successful print, so both ask the same question before
// emptying the list.
void TfrmPrincipal::btnRemoverTodosClick() {
    if (!btnRemoverTodos->isEnabled()) {
        return;
    }
    if (TMensagemControl::ShowCaixa(QStringLiteral("Deseja limpar todas as etiquetas adicionadas?"),
                                    QStringLiteral("Remover"),
                                    framework::MB_PERGUNTA_NAO_PADRAO) == framework::mrYes) {
        if (FEditor) {
            emit FDelegado->closeEditor(FEditor, QAbstractItemDelegate::RevertModelCache);
        }
        FModelo->Limpar();
    }
}

void TfrmPrincipal::btnImprimirClick() {
    if (!btnImprimir->isEnabled() || !PostarEdicao()) {
        return;
    }
    // Waits for the print dialog. A cancelled one leaves the list alone, without a question.
    if (AbrirImpressao()) {
        btnRemoverTodosClick();
    }
}

// Emitting commitData by hand makes the view call setModelData, and the model answers with
// quantidadeRecusada if it refuses. All of this runs inside the emit, so FRecusada already holds
// the outcome on the next line.
bool TfrmPrincipal::PostarEdicao() {
    if (!FEditor) {
        return true;
    }
    // An earlier refusal may still have its mark set, since the queued step that clears it may not
    // have run yet.
    FRecusada = false;
    QWidget* editor = FEditor;
    emit FDelegado->commitData(editor);
    if (FRecusada) {
        return false;
    }
    // NoHint closes the editor without moving to another cell. Where the focus goes next is left
    // to the caller.
    emit FDelegado->closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void TfrmPrincipal::QuantidadeRecusada(int linha, const QString& mensagem) {
    // The message box and the focus changes below can make the view post the same bad value again.
    // The mark drops that second refusal, so the user sees one message.
    if (FRecusada) {
        return;
    }
    FRecusada = true;
    TMensagemControl::ShowErro(mensagem);
    // The focus goes back to the quantity of the refused row.
    const QModelIndex quantidade = FModelo->index(linha, TModeloEtiquetas::colQuantidade);
    gridDados->setCurrentIndex(quantidade);
    gridDados->setFocus();
    // Editing restarts from the event loop, after the view has finished closing the old editor.
    // The persistent index becomes invalid if the row disappears meanwhile, and a user who has
    // moved to another cell is not pulled back.
    QMetaObject::invokeMethod(
        this,
        [this, quantidade = QPersistentModelIndex(quantidade)] {
            FRecusada = false;
            if (quantidade.isValid() && gridDados->currentIndex() == quantidade) {
                gridDados->edit(quantidade);
            }
        },
        Qt::QueuedConnection);
}

// Moves one column to the right and, past the last one, to column 0 of the next row. At the end of
// the last row it stays where it is.
void TfrmPrincipal::ProximaCelula() {
    const QModelIndex atual = gridDados->currentIndex();
    if (!atual.isValid()) {
        return;
    }
    int linha = atual.row();
    int coluna = atual.column() + 1;
    if (coluna >= TModeloEtiquetas::colTotal) {
        if (linha + 1 >= FModelo->rowCount()) {
            return;
        }
        ++linha;
        coluna = 0;
    }
    gridDados->setCurrentIndex(FModelo->index(linha, coluna));
}

// The base form sees the key first. Returning true means the key has been used up, false lets it
// go on to the focused widget.
bool TfrmPrincipal::FormKeyDown(QKeyEvent& tecla) {
    if (TfrmBasicaBranco::FormKeyDown(tecla)) {
        return true;
    }
    QWidget* foco = focusWidget();
    // The cell editor lies inside the grid, so the focus in it counts as being in the grid too.
    const bool naGrade = foco && (foco == gridDados || gridDados->isAncestorOf(foco));
    const bool editando = FEditor && FEditor->hasFocus();
    if (tecla.key() == Qt::Key_P && tecla.modifiers() == Qt::ControlModifier) {
        btnImprimirClick();
        return true;
    }
    if (tecla.key() == Qt::Key_Insert && tecla.modifiers() == Qt::NoModifier) {
        btnAdicionarClick();
        return true;
    }
    // While a quantity is being typed, Delete must erase digits and not ask to remove the product.
    if (tecla.key() == Qt::Key_Delete && tecla.modifiers() == Qt::NoModifier && !editando) {
        btnRemoverSelecionadoClick();
        return true;
    }
    if (naGrade && Enter(tecla)) {
        // After a refusal the key is still used up, but the cell does not change, so the user can
        // correct the value.
        if (editando && !PostarEdicao()) {
            return true;
        }
        ProximaCelula();
        return true;
    }
    return false;
}

}  // namespace tools::labels
