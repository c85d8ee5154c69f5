/*
 * Lists the inventory counts, edits one in a register tab, closes or deletes it and exports it to
 * a text file. Opening a count keeps the draft as it was loaded, and each save passes that draft
 * together with the current screen content to GravarInventarioValidado, which lets the store
 * notice changes made by others. The items live in FItens and the grid is redrawn from it, so item
 * edits reach the database only when the whole count is saved. While the item editor is stacked
 * over the count's page, Confirm and Cancel act on the item and not on the count. The repository
 * and three of the commands can be replaced for the whole process through functions held in static
 * variables.
 */
#include "products/inventory/ui/frm_inventario.h"

#include "framework/cadastro/core/busca_cadastro.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/dialogo_arquivo.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "products/inventory/core/arquivo_inventario.h"
#include "products/inventory/store/consultas_inventario.h"
#include "products/inventory/store/repositorio_inventario.h"
#include "products/inventory/ui/frm_inventario_carga_leitores.h"
#include "products/inventory/ui/frm_inventario_importacao.h"
#include "products/inventory/ui/frm_rel_inventario.h"
#include "products/search/ui/frm_produto_busca.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace products {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;
using platform::base::Currency;

namespace {

// ",#0.00" and friends: the decimals given, thousands separated by dots.
QString TextoNumero(Currency Valor, int Decimais) {
    QString texto = Valor.ToString(Decimais);
    // The sign is taken off before grouping, otherwise it would count as a digit: "-123,00" would
    // become "-.123,00".
    const bool negativo = texto.startsWith(QLatin1Char('-'));
    if (negativo)
        texto.remove(0, 1);
    const int virgula = int(texto.indexOf(QLatin1Char(',')));
    // Starts three places left of the comma, or of the end when there is none, and walks left so
    // that an insertion does not move the positions still to come. In "1234567,89" the comma is at
    // 7, dots go in at 4 and 1, and the result is "1.234.567,89".
    for (int i = (virgula < 0 ? int(texto.size()) : virgula) - 3; i > 0; i -= 3)
        texto.insert(i, QLatin1Char('.'));
    return negativo ? QLatin1Char('-') + texto : texto;
}

// Reads a number typed in an editor. The percent sign is dropped because the ICMS field shows its
// rate with one, and text that cannot be read counts as 0 instead of raising an error.
Currency Numero(const QLineEdit* Editor) {
    QString t = Editor->text().trimmed();
    t.remove(QLatin1Char('%'));
    return platform::base::LerValorDigitado(t).value_or(Currency());
}

// Holds the replacement for the default repository, shared by every list window in the process.
// While it is empty, AbrirCadastro uses CriarRepositorioInventario.
std::function<std::unique_ptr<IRepositorioInventario>()>& FabricaRepositorio() {
    static std::function<std::unique_ptr<IRepositorioInventario>()> f;
    return f;
}
// Holds the replacement for the import command. While it is empty, the list opens its own import
// window.
std::function<void(QWidget*)>& AcaoImportar() {
    static std::function<void(QWidget*)> f;
    return f;
}
// Holds the replacement for the collector load command. While it is empty, the list opens the
// standard export window.
std::function<void(QWidget*)>& AcaoCargaLeitores() {
    static std::function<void(QWidget*)> f;
    return f;
}
// Holds the replacement for printing, called with the list window, the print date and the code of
// the selected count.
std::function<void(QWidget*, const QDate&, int)>& AcaoImprimir() {
    static std::function<void(QWidget*, const QDate&, int)> f;
    return f;
}

}  // namespace

// ---- item editor ----

TfrmInventarioCadastroItem::TfrmInventarioCadastroItem(const TListasItemInventario& Listas,
                                                       QWidget* parent)
    : QWidget(parent), FListas(Listas) {
    // The lists are filled before the signals are connected, and each entry carries its code as
    // item data. Abrir, ProdutoInformado and SelecionarTributacao find entries by that code and
    // not by their text.
    setObjectName(QStringLiteral("frmInventarioCadastroItem"));
    auto* f = new QFormLayout(this);
    auto* titulo = new QLabel(QString::fromUtf8("Item do inventário"), this);
    titulo->setStyleSheet(QStringLiteral("font-weight: bold;"));
    f->addRow(titulo);
    // Puts two or three widgets on one form row. The last one takes the free width: b stretches
    // when there is no c, otherwise b keeps its size and c stretches.
    const auto linha = [this](QWidget* a, QWidget* b, QWidget* c = nullptr) {
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(a);
        h->addWidget(b, c ? 0 : 1);
        if (c)
            h->addWidget(c, 1);
        return w;
    };
    edProduto = new QLineEdit(this);
    edProduto->setObjectName(QStringLiteral("edProduto"));
    edProduto->setMaximumWidth(90);
    btBuscarProduto = new QPushButton(QStringLiteral("Buscar produto"), this);
    btBuscarProduto->setObjectName(QStringLiteral("btBuscarProduto"));
    // Keeps Enter in a dialog from pressing this button while a field is being filled in.
    btBuscarProduto->setAutoDefault(false);
    cbProduto = new QComboBox(this);
    cbProduto->setObjectName(QStringLiteral("cbProduto"));
    cbProduto->setMinimumContentsLength(30);
    for (const auto& p : FListas.Produtos)
        cbProduto->addItem(p.Descricao, p.Codigo);
    cbUnidade = new QComboBox(this);
    cbUnidade->setObjectName(QStringLiteral("cbUnidade"));
    for (const auto& u : FListas.Unidades)
        cbUnidade->addItem(QStringLiteral("%1 - %2").arg(u.first, u.second), u.first);
    edTributacao = new QLineEdit(this);
    edTributacao->setObjectName(QStringLiteral("edTributacao"));
    edTributacao->setMaximumWidth(40);
    edTributacao->setMaxLength(1);
    cbTributacao = new QComboBox(this);
    cbTributacao->setObjectName(QStringLiteral("cbTributacao"));
    for (const auto& t : FListas.Tributacoes)
        cbTributacao->addItem(t.Descricao, t.Codigo);
    edQuantidade = new QLineEdit(this);
    edQuantidade->setObjectName(QStringLiteral("edQuantidade"));
    edValorUnitario = new QLineEdit(this);
    edValorUnitario->setObjectName(QStringLiteral("edValorUnitario"));
    edICMS = new QLineEdit(this);
    edICMS->setObjectName(QStringLiteral("edICMS"));
    for (QLineEdit* e : {edQuantidade, edValorUnitario, edICMS}) {
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(140);
    }
    f->addRow(QStringLiteral("Produto *"), linha(edProduto, btBuscarProduto, cbProduto));
    f->addRow(QStringLiteral("Unidade *"), cbUnidade);
    f->addRow(QString::fromUtf8("Tributação *"), linha(edTributacao, cbTributacao));
    f->addRow(QStringLiteral("Quantidade *"), edQuantidade);
    f->addRow(QString::fromUtf8("Valor unitário *"), edValorUnitario);
    f->addRow(QStringLiteral("ICMS"), edICMS);

    // editingFinished also fires when the field merely loses focus. ProdutoInformado ignores a
    // code that has not changed, so leaving the field does not reset the others.
    connect(edProduto, &QLineEdit::editingFinished, this,
            [this] { ProdutoInformado(edProduto->text().trimmed().toInt()); });
    // The code found is used only when the search was confirmed and gave a code of at least 1, so
    // a cancelled search changes nothing.
    connect(btBuscarProduto, &QPushButton::clicked, this, [this] {
        int codigo = 0;
        if (BuscarProduto && BuscarProduto(codigo) && codigo >= 1)
            ProdutoInformado(codigo);
    });
    // Choosing in the description list sets the product only.
    connect(cbProduto, &QComboBox::activated, this,
            [this] { edProduto->setText(QString::number(cbProduto->currentData().toInt())); });
    // The typed letter is brought to upper case before the lookup, because the codes in the list
    // are compared exactly.
    connect(edTributacao, &QLineEdit::editingFinished, this, [this] {
        SelecionarTributacao(edTributacao->text().trimmed().toUpper());
        AplicarTributacao();
    });
    // activated fires only on a choice by the user, so the setCurrentIndex calls made in code do
    // not come back through here.
    connect(cbTributacao, &QComboBox::activated, this, [this] {
        edTributacao->setText(cbTributacao->currentData().toString());
        AplicarTributacao();
    });
    // The default search, opened over the window that holds the editor. It is a replaceable
    // function, and AbrirEditorItem puts the tab's own one here when there is one.
    BuscarProduto = [this](int& Codigo) {
        return TfrmProdutoBusca::Selecionar(window(), TTipoProdutoBusca::tpbSemRestricao, {},
                                            Codigo);
    };
}

// Answers a pointer into FListas.Produtos, or null when the code is not listed. The pointer holds
// only while that list is left unchanged, so callers use it at once.
const TProdutoItemInventario* TfrmInventarioCadastroItem::Produto(int Codigo) const {
    for (const auto& p : FListas.Produtos)
        if (p.Codigo == Codigo)
            return &p;
    return nullptr;
}

// Keeps the text field and the list on the same code. An empty code clears the list, and an
// unknown one also leaves it without a selection because findData answers -1, while the text still
// shows what was typed.
void TfrmInventarioCadastroItem::SelecionarTributacao(const QString& Codigo) {
    cbTributacao->setCurrentIndex(Codigo.isEmpty() ? -1 : cbTributacao->findData(Codigo));
    edTributacao->setText(Codigo);
}

// Fills the editor from a grid line, or from an empty line when the pointer is null, which means a
// new item. The line is copied, so the caller's list may change afterwards.
void TfrmInventarioCadastroItem::Abrir(const TLinhaItemInventario* Linha) {
    TLinhaItemInventario l;
    if (Linha)
        l = *Linha;
    // The item's code has no field on the screen. It is kept here and put back by Ler, so an
    // edited item remains the same stored item and does not become a new one.
    FCodigoItem = l.Item.Codigo;
    edProduto->setText(l.Item.Produto > 0 ? QString::number(l.Item.Produto) : QString());
    cbProduto->setCurrentIndex(l.Item.Produto > 0 ? cbProduto->findData(l.Item.Produto) : -1);
    cbUnidade->setCurrentIndex(l.Item.Unidade.isEmpty() ? -1 : cbUnidade->findData(l.Item.Unidade));
    SelecionarTributacao(l.Item.Tributacao);
    // The quantity stays blank for a new item and for one marked as having none, so a missing
    // quantity is not shown as 0.
    edQuantidade->setText(Linha && !l.Item.SemQuantidade
                              ? TextoNumero(Currency::FromDoubleBankers(l.Item.Quantidade), 3)
                              : QString());
    edValorUnitario->setText(TextoNumero(l.Item.ValorUnitario, 4));
    edICMS->setText(TextoNumero(l.Item.ICMS, 2) + QStringLiteral(" %"));
    // Records the stored product as the current one. Without this, leaving the product field
    // untouched would replace the saved unit, price and rate with those of the product register.
    FProdutoAtual = l.Item.Produto;
    // Comes after the rate is shown, because a situation that is not taxed resets that field to 0.
    AplicarTributacao();
}

// Brings the unit, purchase price, tax situation and rate of a newly chosen product into the
// editor. An unknown code or the product already shown changes nothing, so values corrected by
// hand survive.
void TfrmInventarioCadastroItem::ProdutoInformado(int Codigo) {
    const TProdutoItemInventario* p = Produto(Codigo);
    if (!p || Codigo == FProdutoAtual)
        return;
    FProdutoAtual = Codigo;
    edProduto->setText(QString::number(Codigo));
    cbProduto->setCurrentIndex(cbProduto->findData(Codigo));
    cbUnidade->setCurrentIndex(cbUnidade->findData(p->Unidade));
    edValorUnitario->setText(TextoNumero(p->ValorCompra, 4));
    SelecionarTributacao(p->Tributacao);
    edICMS->setText(TextoNumero(p->ICMS, 2) + QStringLiteral(" %"));
    // Runs after the product's rate is written. A product with a rate of 18 but an exempt
    // situation therefore ends up showing "0,00 %" in a disabled field.
    AplicarTributacao();
}

// Lets the rate be typed only for a situation marked as taxed. An empty or unknown code counts as
// not taxed, which disables the field and sets it to 0.
void TfrmInventarioCadastroItem::AplicarTributacao() {
    bool tributa = false;
    const QString codigo = edTributacao->text().trimmed().toUpper();
    for (const auto& t : FListas.Tributacoes)
        if (t.Codigo == codigo)
            tributa = t.Tributa;
    edICMS->setEnabled(tributa);
    if (!tributa)
        edICMS->setText(TextoNumero(Currency(), 2) + QStringLiteral(" %"));
}

// Builds the grid line from the fields without checking them. SalvarItem passes the result to
// ValidarItemInventario before it is used.
TLinhaItemInventario TfrmInventarioCadastroItem::Ler() const {
    TLinhaItemInventario l;
    l.Item.Codigo = FCodigoItem;
    l.Item.Produto = edProduto->text().trimmed().toInt();
    l.Item.Unidade =
        cbUnidade->currentIndex() >= 0 ? cbUnidade->currentData().toString() : QString();
    l.Item.Tributacao = edTributacao->text().trimmed().toUpper();
    // Whether the field is empty is noted separately, since the next line turns blank text into a
    // quantity of 0 and the difference would be lost.
    l.Item.SemQuantidade = edQuantidade->text().trimmed().isEmpty();
    l.Item.Quantidade = Numero(edQuantidade).ToDouble();
    l.Item.ValorUnitario = Numero(edValorUnitario);
    l.Item.ICMS = Numero(edICMS);
    // The two descriptions are looked up only for the grid. LerRascunho hands on the Item part of
    // the line, without them.
    const TProdutoItemInventario* p = Produto(l.Item.Produto);
    l.DescricaoProduto = p ? p->Descricao : QString();
    for (const auto& t : FListas.Tributacoes)
        if (t.Codigo == l.Item.Tributacao)
            l.DescricaoTributacao = t.Descricao;
    return l;
}

// ---- register tab ----

TfrmInventarioCadastro::TfrmInventarioCadastro(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaCadastroAba(parent), FDefinicao(Definicao) {
    // Lays out the count's page. It is the first page of the stack, and FecharEditorItem relies on
    // that when it goes back to index 0.
    setObjectName(QStringLiteral("frmInventarioCadastro"));
    DefinirTitulo(kTituloInventario, true);
    lbDescTela->setText(kTituloInventario);
    auto* corpo = new QVBoxLayout(tbsDados);
    pnPaginas = new QStackedWidget(tbsDados);
    corpo->addWidget(pnPaginas);
    auto* pagina = new QWidget(pnPaginas);
    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(0, 0, 0, 0);
    gbDados = new QGroupBox(QString::fromUtf8(" Dados do Inventário "), pagina);
    gbDados->setObjectName(QStringLiteral("gbDados"));
    auto* f = new QFormLayout(gbDados);
    edDescricao = new QLineEdit(gbDados);
    edDescricao->setObjectName(QStringLiteral("edDescricao"));
    edDescricao->setMaxLength(100);
    edDtInventario = new platform::ui::TEditorData(gbDados);
    edDtInventario->setObjectName(QStringLiteral("edDtInventario"));
    edDtInventario->setCalendarPopup(true);
    edDtInventario->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edDtImpressao = new platform::ui::TEditorData(gbDados);
    edDtImpressao->setObjectName(QStringLiteral("edDtImpressao"));
    edDtImpressao->setCalendarPopup(true);
    edDtImpressao->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    f->addRow(QString::fromUtf8("Descrição do Inventário *"), edDescricao);
    f->addRow(QString::fromUtf8("Dt. Inventário *"), edDtInventario);
    f->addRow(QString::fromUtf8("Dt. Impressão *"), edDtImpressao);
    v->addWidget(gbDados);
    auto* barra = new QHBoxLayout;
    btIncluirItem = new QPushButton(QStringLiteral("Incluir item"), pagina);
    btIncluirItem->setObjectName(QStringLiteral("btIncluirItem"));
    btEditarItem = new QPushButton(QStringLiteral("Editar item"), pagina);
    btEditarItem->setObjectName(QStringLiteral("btEditarItem"));
    btRemoverItem = new QPushButton(QStringLiteral("Remover item"), pagina);
    btRemoverItem->setObjectName(QStringLiteral("btRemoverItem"));
    for (QPushButton* b : {btIncluirItem, btEditarItem, btRemoverItem}) {
        b->setAutoDefault(false);
        barra->addWidget(b);
    }
    barra->addStretch();
    v->addLayout(barra);
    // The eight headings follow the same order as the texts built in ExibirItens, so a column has
    // to be added or moved in both places.
    grdItens = new QTableWidget(0, 8, pagina);
    grdItens->setObjectName(QStringLiteral("grdItens"));
    grdItens->setHorizontalHeaderLabels(
        {QString::fromUtf8("Cód."), QString::fromUtf8("Descrição do Produto"),
         QStringLiteral("Unid."), QStringLiteral("Quantidade"), QString::fromUtf8("Valor Unitário"),
         QStringLiteral("Valor Total"), QString::fromUtf8("Tributação"), QStringLiteral("ICMS")});
    grdItens->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grdItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdItens->setSelectionMode(QAbstractItemView::SingleSelection);
    grdItens->verticalHeader()->hide();
    grdItens->setMinimumSize(700, 220);
    v->addWidget(grdItens, 1);
    pnPaginas->addWidget(pagina);
    connect(btIncluirItem, &QPushButton::clicked, this, [this] { IncluirItemClick(); });
    connect(btEditarItem, &QPushButton::clicked, this, [this] { EditarItemClick(); });
    connect(btRemoverItem, &QPushButton::clicked, this, [this] { RemoverItemClick(); });
    connect(grdItens, &QTableWidget::currentCellChanged, this, [this] { AtualizarBotoes(); });
    // A double click reaches EditarItemClick even while the edit button is disabled, which is why
    // that method repeats the conditions itself.
    connect(grdItens, &QTableWidget::cellDoubleClicked, this, [this] { EditarItemClick(); });
}

TfrmInventarioCadastro::~TfrmInventarioCadastro() = default;

// Loads a stored count, or prepares a new one dated today when the code is below 1. The situation
// starts as "A", so a new count can be edited without reading anything.
void TfrmInventarioCadastro::AbrirInventario(int Codigo) {
    QString situacao = QStringLiteral("A");
    TRascunhoInventario r;
    if (Codigo >= 1) {
        r = CarregarInventario(FDefinicao, Codigo, situacao, FItens);
    } else {
        r.DataInventario = r.DataImpressao = QDate::currentDate();
        // A new count must start without the lines of one shown earlier, since no loading replaces
        // FItens on this path.
        FItens.clear();
    }
    FCodigo = r.Codigo;
    // A stored count whose situation is not "A" is only shown: its fields, the item buttons and
    // Confirm are all disabled.
    FSomenteLeitura = FCodigo >= 1 && situacao != QLatin1String("A");
    lbCodigo->setText(FCodigo >= 1 ? QString::number(FCodigo) : QString());
    edDescricao->setText(r.Descricao);
    edDtInventario->setDate(r.DataInventario);
    edDtImpressao->setDate(r.DataImpressao);
    gbDados->setEnabled(!FSomenteLeitura);
    btConfirma->setEnabled(!FSomenteLeitura);
    // Comes last because it ends in AtualizarBotoes, which reads the FSomenteLeitura set above.
    ExibirItens();
}

// Builds a draft from the screen and FItens. AbrirCadastro calls it once right after loading, to
// keep the original, and again at each save, so both drafts pass through the same fields and
// differ only by what was changed.
TRascunhoInventario TfrmInventarioCadastro::LerRascunho() const {
    TRascunhoInventario r;
    r.Codigo = FCodigo;
    r.Descricao = edDescricao->text();
    r.DataInventario = edDtInventario->date();
    r.DataImpressao = edDtImpressao->date();
    for (const auto& l : FItens)
        r.Itens.append(l.Item);
    return r;
}

void TfrmInventarioCadastro::ExibirItens() {
    // Remembered before the rows are resized, because shrinking the grid can move the current row.
    const int atual = grdItens->currentRow();
    // Stops currentCellChanged from running AtualizarBotoes while the rows are only partly
    // rebuilt. The buttons are therefore updated explicitly at the end.
    const QSignalBlocker bloqueio(grdItens);
    grdItens->setRowCount(int(FItens.size()));
    for (int i = 0; i < FItens.size(); ++i) {
        const TLinhaItemInventario& l = FItens[i];
        const Currency quantidade = Currency::FromDoubleBankers(l.Item.Quantidade);
        // The line total is worked out here for display from the quantity and the unit value:
        // 2,500 at 3,0000 shows 7,50. A null rate leaves its cell blank, so it can be told from
        // "0,00 %".
        const QStringList textos{
            QString::number(l.Item.Produto),
            l.DescricaoProduto,
            l.Item.Unidade,
            TextoNumero(quantidade, 3),
            TextoNumero(l.Item.ValorUnitario, 4),
            TextoNumero(quantidade * l.Item.ValorUnitario, 2),
            l.DescricaoTributacao,
            l.Item.ICMSNulo ? QString() : TextoNumero(l.Item.ICMS, 2) + QStringLiteral(" %")};
        for (int c = 0; c < textos.size(); ++c) {
            auto* celula = new QTableWidgetItem(textos[c]);
            // The code, the three amounts and the rate are aligned to the right, and the text
            // columns stay on the left.
            if (c == 0 || (c >= 3 && c <= 5) || c == 7)
                celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdItens->setItem(i, c, celula);
        }
    }
    // Keeps the previous row where it still exists. After removing row 2 of three the selection
    // moves to row 1, and with no earlier selection -1 becomes 0. An empty list is left out
    // because std::clamp needs an upper bound that is not below the lower one.
    if (!FItens.isEmpty())
        grdItens->setCurrentCell(std::clamp(atual, 0, int(FItens.size()) - 1), 0);
    AtualizarBotoes();
}

// Item commands are available only on an open count with no editor showing. Locking them while
// editing also protects the grid's current row, which SalvarItem uses to find the line to replace.
void TfrmInventarioCadastro::AtualizarBotoes() {
    const bool livre = !FSomenteLeitura && !FEditorItem;
    const bool linha = grdItens->currentRow() >= 0 && grdItens->currentRow() < FItens.size();
    btIncluirItem->setEnabled(livre);
    btEditarItem->setEnabled(livre && linha);
    btRemoverItem->setEnabled(livre && linha);
}

void TfrmInventarioCadastro::IncluirItemClick() {
    if (!FSomenteLeitura && !FEditorItem)
        AbrirEditorItem(true);
}

void TfrmInventarioCadastro::EditarItemClick() {
    if (!FSomenteLeitura && !FEditorItem && grdItens->currentRow() >= 0 &&
        grdItens->currentRow() < FItens.size())
        AbrirEditorItem(false);
}

// Takes the line out of FItens only, after a confirmation. The stored item is not touched until
// the count is saved, and cancelling the tab leaves it as it was.
void TfrmInventarioCadastro::RemoverItemClick() {
    const int i = grdItens->currentRow();
    if (FSomenteLeitura || FEditorItem || i < 0 || i >= FItens.size())
        return;
    if (TMensagemControl::ShowCaixa(QStringLiteral("Excluir o item selecionado?"),
                                    QStringLiteral("Excluir"),
                                    framework::MB_PERGUNTA_NAO_PADRAO) != framework::mrYes)
        return;
    FItens.removeAt(i);
    ExibirItens();
}

void TfrmInventarioCadastro::AbrirEditorItem(bool Novo) {
    // Reloaded at each opening, so a product registered in the meantime can be chosen. It is also
    // the first step: if it raises, no editor exists yet and the page stays usable.
    FListas = CarregarListasItemInventario(FDefinicao);
    auto* editor = new TfrmInventarioCadastroItem(FListas, pnPaginas);
    // Only a function that was actually set replaces the editor's own product search.
    if (BuscarProduto)
        editor->BuscarProduto = BuscarProduto;
    // For an edit the current row must be valid, which EditarItemClick has checked. The pointer
    // into FItens is needed only during the call, as Abrir copies the line.
    editor->Abrir(Novo ? nullptr : &FItens[grdItens->currentRow()]);
    FEditandoNovo = Novo;
    // From here on Confirm, Cancel and the item buttons treat the editor as open, so this has to
    // be set before AtualizarBotoes runs.
    FEditorItem = editor;
    pnPaginas->addWidget(editor);
    pnPaginas->setCurrentWidget(editor);
    btConfirma->setEnabled(true);
    editor->edProduto->setFocus();
    AtualizarBotoes();
}

// Drops the editor without saving it and returns to the count's page. SalvarItem reaches it after
// storing the line, and btCancelaClick calls it directly to discard the edit.
void TfrmInventarioCadastro::FecharEditorItem() {
    if (FEditorItem) {
        pnPaginas->removeWidget(FEditorItem);
        // removeWidget does not delete the editor. Deletion waits for the event loop, so events
        // still in progress for it can finish, while the null pointer marks it as closed at once.
        FEditorItem->deleteLater();
        FEditorItem = nullptr;
    }
    pnPaginas->setCurrentIndex(0);
    // Confirm returns to the meaning it has for the count, so it is enabled only when the count
    // can be edited.
    btConfirma->setEnabled(!FSomenteLeitura);
    AtualizarBotoes();
}

void TfrmInventarioCadastro::SalvarItem() {
    // Moving the focus ends the edit of the current field. Its editingFinished then runs, so a
    // product or tax code just typed has filled the dependent fields before Ler reads them.
    btConfirma->setFocus();
    TLinhaItemInventario l = FEditorItem->Ler();
    // The answer names the fields still missing. The editor stays open with its content so that
    // the user can complete them.
    const QString faltam = ValidarItemInventario(l.Item);
    if (!faltam.isEmpty()) {
        AvisarValidacao(mensagens_inventario::kPreencha + faltam);
        return;
    }
    // A new item goes to the end of the list, while an edited one replaces the line at the grid's
    // current row, which cannot be changed through the item buttons while the editor is open.
    if (FEditandoNovo)
        FItens.append(l);
    else
        FItens[grdItens->currentRow()] = l;
    // Worked out before the grid is rebuilt, because ExibirItens goes back to the earlier row.
    // With three lines and one added, the new line is row 3 and is selected explicitly below.
    const int linha = FEditandoNovo ? int(FItens.size()) - 1 : grdItens->currentRow();
    FecharEditorItem();
    ExibirItens();
    grdItens->setCurrentCell(linha, 0);
}

// With the item editor open, Confirm stores the item and leaves the tab open. A second Confirm
// then saves the whole count through the base class.
void TfrmInventarioCadastro::btConfirmaClick() {
    if (FEditorItem) {
        SalvarItem();
        return;
    }
    framework::TfrmBasicaCadastroAba::btConfirmaClick();
}

// With the item editor open, Cancel gives up only the item. The base class handles Cancel for the
// count itself.
void TfrmInventarioCadastro::btCancelaClick() {
    if (FEditorItem) {
        FecharEditorItem();
        return;
    }
    framework::TfrmBasicaCadastroAba::btCancelaClick();
}

// ---- export dialog ----

TfrmInventarioExportacao::TfrmInventarioExportacao(QWidget* parent, const QString& Descricao,
                                                   int Codigo, const QString& Definicao)
    : framework::TfrmBasicaBranco(parent), FDefinicao(Definicao), FCodigo(Codigo) {
    setObjectName(QStringLiteral("frmInventarioExportacao"));
    const QString titulo = QString::fromUtf8("Exportação de Inventário");
    setWindowTitle(titulo);
    lbDescTela->setText(titulo);
    btConfirma->setText(QStringLiteral("Exportar"));
    auto* corpo = new QVBoxLayout(pnCorpo);
    lbDescricao = new QLabel(Descricao, pnCorpo);
    lbDescricao->setObjectName(QStringLiteral("lbDescricao"));
    corpo->addWidget(lbDescricao);
    auto* linha = new QHBoxLayout;
    edArquivo = new QLineEdit(pnCorpo);
    edArquivo->setObjectName(QStringLiteral("edArquivo"));
    // The path cannot be typed and comes from the file dialog alone, so the text changes only
    // through btArquivo or through code.
    edArquivo->setReadOnly(true);
    edArquivo->setMinimumWidth(420);
    btArquivo = new QPushButton(QStringLiteral("..."), pnCorpo);
    btArquivo->setObjectName(QStringLiteral("btArquivo"));
    btArquivo->setAutoDefault(false);
    linha->addWidget(new QLabel(QStringLiteral("Arquivo"), pnCorpo));
    linha->addWidget(edArquivo, 1);
    linha->addWidget(btArquivo);
    corpo->addLayout(linha);
    pbProgresso = new QProgressBar(pnCorpo);
    pbProgresso->setObjectName(QStringLiteral("pbProgresso"));
    pbProgresso->setValue(0);
    corpo->addWidget(pbProgresso);
    lbSituacao = new QLabel(pnCorpo);
    lbSituacao->setObjectName(QStringLiteral("lbSituacao"));
    corpo->addWidget(lbSituacao);
    // Export stays disabled until a file is chosen. textChanged also fires for setText, so picking
    // a file is enough to enable it.
    btConfirma->setEnabled(false);
    connect(edArquivo, &QLineEdit::textChanged, this,
            [this] { btConfirma->setEnabled(!edArquivo->text().isEmpty()); });
    // The dialog sits in a replaceable function that answers the chosen path, or an empty text
    // when it is cancelled.
    EscolherArquivo = [this] {
        QFileDialog dialogo(this, QString::fromUtf8("Geração de Arquivo de Inventário"));
        platform::ui::PrepararDialogoArquivo(dialogo);
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setNameFilter(QStringLiteral("Arquivos de Texto (*.TXT)"));
        dialogo.setDefaultSuffix(QStringLiteral("TXT"));
        dialogo.selectFile(NomeSugerido(QDate::currentDate()));
        return dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty()
                   ? dialogo.selectedFiles().first()
                   : QString();
    };
    // A cancelled dialog answers an empty text, and the file chosen earlier is then kept.
    connect(btArquivo, &QPushButton::clicked, this, [this] {
        const QString arquivo = EscolherArquivo ? EscolherArquivo() : QString();
        if (!arquivo.isEmpty())
            edArquivo->setText(arquivo.toUpper() == arquivo ? arquivo
                                                            : QDir::toNativeSeparators(arquivo));
    });
}

// The caller owns the dialog through the pointer. Destroying it also removes it from its parent
// window, so it is not deleted a second time.
std::unique_ptr<TfrmInventarioExportacao> TfrmInventarioExportacao::CriarForm(
    QWidget* Dono, const QString& Descricao, int Codigo) {
    return std::make_unique<TfrmInventarioExportacao>(Dono, Descricao, Codigo);
}

QString TfrmInventarioExportacao::NomeSugerido(const QDate& Data) {
    return QStringLiteral("INV") + Data.toString(QStringLiteral("ddyy"));
}

// Writes the file and answers true once it is done. It answers false when the user refuses to
// create the folder or GerarArquivo reports failure, and raises when the file name or the products
// are missing or the folder cannot be created.
bool TfrmInventarioExportacao::Exportar() {
    const QString arquivo = edArquivo->text().trimmed();
    if (arquivo.isEmpty()) {
        edArquivo->setFocus();
        throw framework::EArgumentException(kDigiteNomeArquivo);
    }
    TInventario inventario;
    // The callback updates the bar and lets the window repaint during the generation. This also
    // lets clicks through, which is why btConfirmaClick disables the controls before calling
    // Exportar.
    inventario.SetOnProgresso([this](int Total, int Progresso) {
        pbProgresso->setMaximum(Total);
        pbProgresso->setValue(Progresso);
        QCoreApplication::processEvents();
    });
    lbSituacao->setText(QString::fromUtf8("Selecionando dados do inventário..."));
    // Fills the object's own product list, which GerarArquivo then writes. It comes before the
    // folder check, so a count without products neither asks about nor creates a folder.
    CarregarProdutosInventario(FDefinicao, FCodigo, inventario.Produtos());
    if (inventario.Produtos().isEmpty())
        throw framework::EArgumentException(kInformeProdutosInventario);
    const QDir pasta = QFileInfo(arquivo).absoluteDir();
    if (!pasta.exists()) {
        if (TMensagemControl::ShowConfirmacao(kDiretorioNaoExiste) != framework::mrYes)
            return false;
        // mkpath also creates the missing parent folders, so one confirmation covers the whole
        // path.
        if (!QDir().mkpath(pasta.absolutePath()))
            throw framework::EArgumentException(kDiretorioNaoCriado);
    }
    lbSituacao->setText(QString::fromUtf8("Gerando arquivo de exportação do inventário..."));
    if (!inventario.GerarArquivo(arquivo))
        return false;
    lbSituacao->setText(QString::fromUtf8("Arquivo gerado."));
    TMensagemControl::ShowInformacao(
        QString::fromUtf8("Exportação"),
        QString::fromUtf8("Arquivo de inventário exportado com sucesso."));
    return true;
}

// Runs the export with the form disabled, because events are processed meanwhile and a second
// click could start another export. Errors are caught here so that the lines enabling the form
// again still run.
void TfrmInventarioExportacao::btConfirmaClick() {
    btConfirma->setEnabled(false);
    pnCorpo->setEnabled(false);
    try {
        Exportar();
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
    pnCorpo->setEnabled(true);
    btConfirma->setEnabled(!edArquivo->text().isEmpty());
}

// ---- list ----

void TfrmInventarioManutencao::DefinirRepositorio(
    std::function<std::unique_ptr<IRepositorioInventario>()> Criar) {
    // Applies to every list in the process from the next save on. Passing an empty function brings
    // the default repository back.
    FabricaRepositorio() = std::move(Criar);
}

// Sets the three replacements together, so a caller that wants to replace only one passes empty
// functions for the others, which then keep their default windows.
void TfrmInventarioManutencao::DefinirAcoesExternas(
    std::function<void(QWidget*)> Importar, std::function<void(QWidget*)> CargaLeitores,
    std::function<void(QWidget*, const QDate&, int)> Imprimir) {
    AcaoImportar() = std::move(Importar);
    AcaoCargaLeitores() = std::move(CargaLeitores);
    AcaoImprimir() = std::move(Imprimir);
}

// Describes the list to the base class: its columns, the fields it works with, the texts for the
// two situations and the function that fetches the rows. The commands below read INV_DTIMPRESSAO,
// INV_DESCRICAO and INV_SITUACAO by name from the fetched rows, so ListarInventarios has to keep
// supplying them, the last one even though it is not a column.
TfrmInventarioManutencao::TfrmInventarioManutencao(QWidget* parent)
    : TfrmDocumentoEstoqueManutencao(
          parent, {kTituloInventario,
                   QStringLiteral("o"),
                   QString::fromUtf8("inventário"),
                   {{"INV_IDINVENTARIO", QString::fromUtf8("Código"), 70},
                    {"INV_DESCRICAO", QString::fromUtf8("Descrição"), 320},
                    {"INV_VLRTOTAL", QStringLiteral("Total"), 110},
                    {"INV_DTINVENTARIO", QString::fromUtf8("Dt. Inventário"), 100},
                    {"INV_DTIMPRESSAO", QString::fromUtf8("Dt. Impressão"), 100},
                    {"INV_REFERENCIA", QString::fromUtf8("Referência"), 90}},
                   QStringLiteral("INV_IDINVENTARIO"),
                   QStringLiteral("INV_VLRTOTAL"),
                   QStringLiteral(",#0.00"),
                   QStringLiteral("INV_DESCRICAO"),
                   QStringLiteral("INV_SITUACAO"),
                   {{QStringLiteral("A"), QStringLiteral("Aberto")},
                    {QStringLiteral("F"), QStringLiteral("Fechado")}},
                   QString(),
                   ListarInventarios}) {
    setObjectName(QStringLiteral("frmInventarioManutencao"));
    inv_Fechar = CriarComando(men_Manutencao, "inv_Fechar", QString::fromUtf8("Fechar Inventário"));
    inv_Imprimir = CriarComando(men_Manutencao, "inv_Imprimir", QStringLiteral("Imprimir"));
    inv_Imprimir->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    inv_Importar = CriarComando(men_Utilitario, "inv_Importar", QStringLiteral("Importar"));
    inv_Exportar = CriarComando(men_Utilitario, "inv_Exportar", QStringLiteral("Exportar"));
    menExportarTodosProdutos =
        CriarComando(men_Utilitario, "menExportarTodosProdutos",
                     QStringLiteral("Exportar produtos para carga de leitores"));
    // Both actions are inserted before the refresh button, one after the other, so closing comes
    // first, then printing, then refresh.
    BarraFerramenta->insertAction(cad_Atualizar, inv_Fechar);
    BarraFerramenta->insertAction(cad_Atualizar, inv_Imprimir);
    Ligar(inv_Fechar, [this] { FecharInventarioClick(); });
    Ligar(inv_Exportar, [this] { ExportarClick(); });
    // The enabled state is checked inside the handler as well, so a call that arrives while the
    // command is disabled does nothing. The print date and the code are read from the row selected
    // at that moment.
    Ligar(inv_Imprimir, [this] {
        if (!inv_Imprimir->isEnabled())
            return;
        const QDate impressao = Lista.Value(QStringLiteral("INV_DTIMPRESSAO")).toDate();
        if (AcaoImprimir())
            AcaoImprimir()(this, impressao, CodigoSelecionado());
        else
            TfrmRelInventario::AbrirInventario(nullptr, impressao, CodigoSelecionado());
    });
    // A replacement takes over the command completely. Only without one is the list's own import
    // window opened.
    Ligar(inv_Importar, [this] {
        if (!inv_Importar->isEnabled())
            return;
        if (AcaoImportar()) {
            AcaoImportar()(this);
            return;
        }
        AbrirImportacao();
    });
    Ligar(menExportarTodosProdutos, [this] {
        if (AcaoCargaLeitores())
            AcaoCargaLeitores()(this);
        else
            TFrmInventarioExportarCargaLeitores::ShowProdutos(this);
    });
}

// A count is open when a row is selected and its situation is "A". Trimming lets a value padded
// with blanks match.
bool TfrmInventarioManutencao::DocumentoAberto() const {
    return CodigoSelecionado() >= 1 &&
           Lista.Value(QStringLiteral("INV_SITUACAO")).toString().trimmed() == QLatin1String("A");
}

// Closing needs an open count and the right to edit. Printing and export share one condition that
// does not ask for an open count, and import needs the right to include because it creates counts.
void TfrmInventarioManutencao::AtualizarComandos(const TEstadoComandos& e) {
    inv_Fechar->setEnabled(e.Lista && e.Aberta && e.Editar);
    inv_Imprimir->setEnabled(e.Imprimir);
    inv_Exportar->setEnabled(e.Imprimir);
    inv_Importar->setEnabled(e.Lista && e.Incluir);
    menExportarTodosProdutos->setEnabled(e.Lista);
}

// Opens the register tab for a stored or a new count. When loading fails, the tab has not been
// shown yet, so it is deleted here and only the error appears.
void TfrmInventarioManutencao::AbrirCadastro(int Codigo) {
    auto* cadastro = new TfrmInventarioCadastro(this);
    try {
        cadastro->AbrirInventario(Codigo);
    } catch (const std::exception& e) {
        delete cadastro;
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    // Taken before the user can change anything. This is the state that the save compares with the
    // stored rows.
    const TRascunhoInventario original = cadastro->LerRascunho();
    // The type argument names the exception for a commit whose result is unknown, so that
    // MostrarFicha can treat it apart from an ordinary error. The function passed in captures the
    // tab by pointer and may run only while the tab exists.
    MostrarFicha<EGravacaoInventarioIndeterminada>(
        cadastro, original.Codigo == 0, [cadastro, original](bool PodeGravar) {
            // A repository is made for each save, so one set with DefinirRepositorio takes effect
            // even for a tab that was already open.
            auto repositorio =
                FabricaRepositorio() ? FabricaRepositorio()() : CriarRepositorioInventario();
            return GravarInventarioValidado(*repositorio, original, cadastro->LerRascunho(),
                                            PodeGravar);
        });
}

// Deletes the count and reloads the list even after an error, since a refusal can mean that
// another user has closed or removed the count and the rows shown are out of date.
void TfrmInventarioManutencao::ExcluirDocumento(int Codigo) {
    try {
        ExcluirInventario(Codigo);
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
    Recarregar(0);
}

void TfrmInventarioManutencao::FecharInventarioClick() {
    if (!inv_Fechar->isEnabled() || Lista.IsEmpty())
        return;
    // Read before the confirmation is shown, so the count that gets closed is the one selected
    // when the command was given.
    const int codigo = CodigoSelecionado();
    QString justificativa;
    if (!TMensagemControl::ShowConfirmacaoCritica(
            framework::TConfirmacaoCritica::Criar(
                QString::fromUtf8("Fechamento de inventário"),
                QString::fromUtf8("Deseja realmente efetuar o fechamento do inventário?"),
                QString::fromUtf8("Fechar inventário")),
            justificativa))
        return;
    // The wait notice has to be ended on both paths before a message is shown, which is why
    // ConcluirEspera appears in the error branch and again after it.
    const auto espera = TMensagemControl::IniciarEspera(
        QString::fromUtf8("Aguarde o fechamento do inventário."), 0, 0, true);
    try {
        FecharInventario(codigo);
    } catch (const std::exception& e) {
        TMensagemControl::ConcluirEspera(espera);
        TMensagemControl::ShowErro(kFechamentoErro + platform::db::ErrorText(e));
        // The list is refreshed after a failure too, because the count may have been closed or
        // deleted in another session.
        Recarregar(codigo);
        return;
    }
    TMensagemControl::ConcluirEspera(espera);
    Recarregar(codigo);
    TMensagemControl::ShowInformacao(QStringLiteral("Pronto."), kFechamentoSucesso);
}

// Runs the export dialog for the selected row and waits for it. The dialog is destroyed when the
// method returns.
void TfrmInventarioManutencao::ExportarClick() {
    if (!inv_Exportar->isEnabled())
        return;
    auto dialogo = TfrmInventarioExportacao::CriarForm(
        this, Lista.Value(QStringLiteral("INV_DESCRICAO")).toString(), CodigoSelecionado());
    dialogo->exec();
}

// Keeps at most one import window per list. A second call brings the open one to the front with
// its pending lines intact.
void TfrmInventarioManutencao::AbrirImportacao() {
    if (!FImportacao) {
        auto* janela = new TfrmInventarioImportacao(this);
        janela->setAttribute(Qt::WA_DeleteOnClose);
        // The window deletes itself on closing, so the pointer is cleared here and the next call
        // creates a new window. The list is reloaded only when something was imported.
        connect(janela, &TfrmInventarioImportacao::fechada, this, [this](bool Importado) {
            FImportacao = nullptr;
            if (Importado)
                Recarregar(0);
        });
        FImportacao = janela;
    }
    FImportacao->show();
    FImportacao->raise();
    FImportacao->activateWindow();
}

void TfrmInventarioManutencao::changeEvent(QEvent* Evento) {
    framework::TfrmBasicaManutencao::changeEvent(Evento);
    // Back from the product register: the import's pending lines come to the front again.
    if (Evento->type() == QEvent::ActivationChange && isActiveWindow() && FImportacao &&
        FImportacao->AguardandoProduto())
        FImportacao->RetomarPendencias();
}

// Makes the list available as a command under its class name and the inventory menu. It has to run
// before the command can be used.
void RegistrarTelasInventario(framework::TRegistroComandos& Comandos) {
    TfrmDocumentoEstoqueManutencao::RegistrarLista<TfrmInventarioManutencao>(
        Comandos, QStringLiteral("TfrmInventarioManutencao"), kMenuInventario);
}

}  // namespace products
