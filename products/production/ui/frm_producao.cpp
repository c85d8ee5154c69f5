/*
 * Provides the screens for production orders: a tab that edits one order with its grid of
 * components, and a list that opens, deletes, closes and returns orders. Abrir loads the product
 * lists and the order into the controls, component edits end in DefinirInsumo, and Ler turns the
 * controls back into an order. A row's component is the code kept under Qt::UserRole in its code
 * cell; the visible texts follow it. FAtualizando separates the tab's own writes from the user's
 * and has to be set around changes made by code. The list asks for a new repository for each
 * operation and reloads its rows after a deletion or processing.
 */
#include "products/production/ui/frm_producao.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/startup/core/app_info.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/errors.h"
#include "platform/report/display_format.h"
#include "platform/ui/combo_colunas.h"
#include "platform/ui/editor_data.h"
#include "products/production/store/repositorio_producao.h"
#include "products/production/ui/impressao_producao.h"
#include "products/search/ui/frm_produto_busca.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace products {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;
using platform::base::Currency;
using namespace mensagens_telas_producao;

namespace {

// The values are the positions of the grid columns and have to match the order of the headers
// given to MontarItens.
enum ColunaInsumo { ciCodigo = 0, ciInsumo = 1, ciQuantidade = 2 };

// A static inside the function is built on first use, so it is ready whatever the start-up order
// of other files. It is shared by all lists, and while it is empty Repositorio falls back to the
// default repository.
std::function<std::unique_ptr<IRepositorioProducao>()>& FabricaRepositorio() {
    static std::function<std::unique_ptr<IRepositorioProducao>()> f;
    return f;
}

// Components may be used in fractions such as 0,25, so four decimals are kept, unlike the whole
// number of units to produce.
QString TextoQuantidade(Currency Quantidade) {
    return Quantidade.ToString(4);
}

// The quantity to produce: a whole number with thousands grouping ("1.500").
QString TextoQuantidadeProduzida(qint64 Quantidade) {
    return platform::report::FormatFloat(QStringLiteral(",#0"), qlonglong(Quantidade),
                                         platform::base::TFormatSettings::Brazilian());
}

// Undoes the grouping: "1.500" becomes "1500" and then 1500. An empty or unreadable text gives 0,
// which ImportarReceitaClick refuses.
qint64 QuantidadeProduzida(const QString& Texto) {
    return QString(Texto).remove(QLatin1Char('.')).trimmed().toLongLong();
}

// An empty date field has to stay an invalid date-time, so that an order without manufacturing
// date does not receive one.
QDateTime DataHora(const QDate& d) {
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

// The component cell is edited in a drop-down of the available components: a row chosen there
// is taken as it is, a typed text goes to the cell's validation (code, barcode, text).
class TDelegadoInsumo : public QStyledItemDelegate {
public:
    explicit TDelegadoInsumo(TfrmProducaoCadastro& Aba) : QStyledItemDelegate(&Aba), FAba(Aba) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& Opcao,
                          const QModelIndex& Indice) const override {
        // The other two editor methods tell the cases apart by casting the editor, so a standard
        // editor made here is also filled and read the standard way.
        if (Indice.column() != ciInsumo)
            return QStyledItemDelegate::createEditor(parent, Opcao, Indice);
        auto* combo = new platform::ui::TComboColunas(parent);
        combo->setObjectName(QStringLiteral("cbInsumo"));
        combo->setEditable(true);
        // Without this, pressing Enter on a typed text would add it to the drop-down as a row
        // without a product code.
        combo->setInsertPolicy(QComboBox::NoInsert);
        // An editable combo completes text by default. Typing "PA" could turn into "PAO CASEIRO"
        // and be taken for a choice the user did not make.
        combo->setCompleter(nullptr);
        combo->lineEdit()->setMaxLength(200);
        FAba.PreencherInsumos(*combo);
        return combo;
    }
    void setEditorData(QWidget* Editor, const QModelIndex& Indice) const override {
        auto* combo = qobject_cast<platform::ui::TComboColunas*>(Editor);
        if (!combo) {
            QStyledItemDelegate::setEditorData(Editor, Indice);
            return;
        }
        // An empty row has code 0, which finds no entry, so the index becomes -1. The text is set
        // after the index because selecting a row overwrites it; this way a cell's text is shown
        // even if its product is not in the list.
        combo->setCurrentIndex(combo->findData(FAba.InsumoDaLinha(Indice.row())));
        combo->setEditText(Indice.data().toString());
        combo->lineEdit()->selectAll();
    }
    void setModelData(QWidget* Editor, QAbstractItemModel* Modelo,
                      const QModelIndex& Indice) const override {
        auto* combo = qobject_cast<platform::ui::TComboColunas*>(Editor);
        if (!combo) {
            QStyledItemDelegate::setModelData(Editor, Modelo, Indice);
            return;
        }
        // Typing does not move the index of the combo. After choosing "LEITE" and typing "OVO" the
        // index still points at LEITE, so the text has to match too before the row's code is used.
        // Otherwise setData puts the text in the cell, itemChanged fires and InsumoDigitado looks
        // it up.
        const int escolhido = combo->currentIndex();
        if (escolhido >= 0 && combo->itemText(escolhido) == combo->currentText())
            FAba.InsumoEscolhido(Indice.row(), combo->itemData(escolhido).toInt());
        else
            Modelo->setData(Indice, combo->currentText());
    }

private:
    // The tab is also the delegate's parent and deletes it, so this reference does not outlive the
    // tab.
    TfrmProducaoCadastro& FAba;
};

}  // namespace

// ---- edit tab ----

TfrmProducaoCadastro::TfrmProducaoCadastro(QWidget* parent)
    : TfrmDocumentoItensCadastro(
          parent, {QString::fromUtf8("Deseja remover o insumo selecionado?"), kSubstituir}) {
    setObjectName(QStringLiteral("frmProducaoCadastro"));
    setWindowTitle(QStringLiteral("Ordem de Produção"));
    QFormLayout* f = MontarCabecalho();
    edCadastro = new platform::ui::TEditorData(tbsDados);
    edCadastro->setObjectName(QStringLiteral("edCadastro"));
    edCadastro->setReadOnly(true);
    edFabricacao = new platform::ui::TEditorData(tbsDados);
    edFabricacao->setObjectName(QStringLiteral("edFabricacao"));
    cbProduto = new platform::ui::TComboColunas(tbsDados);
    cbProduto->setObjectName(QStringLiteral("cbProduto"));
    cbProduto->setMinimumWidth(420);
    cbProduto->DefinirColunas({QStringLiteral("Produto"), QStringLiteral("Unidade"),
                               QString::fromUtf8("Permite Fração")});
    edQuantidade = new QLineEdit(tbsDados);
    edQuantidade->setObjectName(QStringLiteral("edQuantidade"));
    // Accepts up to nine plain digits or groups of three after dots: "1500" and "1.500" pass,
    // "1.50" does not. The largest value, 999.999.999, fits easily in the 64-bit quantity.
    edQuantidade->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{1,9}|[0-9]{1,3}(\\.[0-9]{3}){1,2}")),
        edQuantidade));
    edQuantidade->setAlignment(Qt::AlignRight);
    edQuantidade->setStyleSheet(QStringLiteral("color: blue;"));
    edQuantidade->setMaximumWidth(140);
    f->addRow(QStringLiteral("Data de Cadastro"), edCadastro);
    f->addRow(QStringLiteral("Data Fabricacao"), edFabricacao);
    f->addRow(QStringLiteral("Produto:"), cbProduto);
    f->addRow(QStringLiteral("Quantidade"), edQuantidade);

    // MontarItens receives the address of btBuscarInsumo and returns the grid, so the column
    // settings and connections below have to come after it.
    grdInsumos = MontarItens(
        QStringLiteral("Produtos / Insumos"),
        {{&btBuscarInsumo, "btBuscarInsumo", QStringLiteral("Buscar insumo")}}, "grdInsumos",
        {QString::fromUtf8("Código"), QStringLiteral("Insumo"), QStringLiteral("Quantidade")},
        ciInsumo, QSize(640, 220));
    grdInsumos->setColumnWidth(ciCodigo, 80);
    grdInsumos->setColumnWidth(ciQuantidade, 120);
    grdInsumos->setItemDelegateForColumn(ciInsumo, new TDelegadoInsumo(*this));

    connect(btBuscarInsumo, &QPushButton::clicked, this, [this] { BuscarInsumoClick(); });
    connect(btImportarReceita, &QPushButton::clicked, this, [this] { ImportarReceitaClick(); });
    connect(edQuantidade, &QLineEdit::editingFinished, this, [this] { QuantidadeValidada(); });
    // itemChanged is also emitted when code writes to a cell. Without the guard, DefinirInsumo
    // would trigger the validation of the text it has just set. The quantity column is not checked
    // here; Ler interprets it.
    connect(grdInsumos, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!FAtualizando && item->column() == ciInsumo)
            InsumoDigitado(item->row(), item->text());
    });
}

void TfrmProducaoCadastro::Abrir(int Codigo) {
    FAtualizando = true;
    // "P" fills the product drop-down and "T" the components. FInsumos has to be loaded before
    // ExibirItens runs, because DefinirInsumo takes the descriptions from it.
    FProdutos = ListarProdutosProducao(QStringLiteral("P"));
    FInsumos = ListarProdutosProducao(QStringLiteral("T"));
    TOrdemProducao nova;
    nova.Cadastro = DataHora(QDate::currentDate());
    nova.Quantidade = 1;
    const TOrdemProducao o = CarregarDocumento(
        Codigo, [](int c) { return CarregarOrdemProducao(c); }, nova,
        mensagens_producao::kSituacao);
    // Ler starts from this copy, so fields without an editor on the tab, such as the order number,
    // come back unchanged.
    FCarregada = o;
    cbProduto->Limpar();
    for (const TProdutoProducao& p : FProdutos)
        cbProduto->AdicionarLinha({p.Descricao, p.Unidade, p.PermiteFracao}, p.Codigo);
    SelecionarProduto(*cbProduto, o.Produto);
    edCadastro->DefinirData(o.Cadastro.date());
    edFabricacao->DefinirData(o.Fabricacao.date());
    // Starting value for QuantidadeValidada, which warns when the quantity moves away from it.
    FQuantidade = o.Quantidade;
    edQuantidade->setText(TextoQuantidadeProduzida(o.Quantidade));
    // Released before the rows are shown because ExibirItens sets and clears the guard itself.
    FAtualizando = false;
    ExibirItens(o.Insumos);
    DefinirTitulo(kTituloOrdem, o.Codigo > 0);
    lbCodigo->setText(o.Codigo > 0 ? QString::number(o.Codigo) : QString());
}

// All three cells are created at once because DefinirInsumo and Ler use them without checking for
// null. The callers set FAtualizando first, so that filling the row is not taken for typing.
int TfrmProducaoCadastro::InserirLinha(Currency Quantidade) {
    const int linha = grdInsumos->rowCount();
    grdInsumos->insertRow(linha);
    auto* codigo = new QTableWidgetItem;
    // The code cell is read-only; a code changes through DefinirInsumo, which keeps the
    // description in step with it.
    codigo->setFlags(codigo->flags() & ~Qt::ItemIsEditable);
    grdInsumos->setItem(linha, ciCodigo, codigo);
    grdInsumos->setItem(linha, ciInsumo, new QTableWidgetItem);
    auto* quantidade = new QTableWidgetItem(TextoQuantidade(Quantidade));
    quantidade->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grdInsumos->setItem(linha, ciQuantidade, quantidade);
    return linha;
}

// Replaces all rows. InserirLinha creates the row with its quantity and returns its index, which
// DefinirInsumo then uses to set the component.
void TfrmProducaoCadastro::ExibirItens(const QVector<TItemDocumento>& Itens) {
    FAtualizando = true;
    grdInsumos->setRowCount(0);
    for (const TInsumoProducao& i : Itens)
        DefinirInsumo(InserirLinha(i.Quantidade), i.Produto);
    FAtualizando = false;
    if (grdInsumos->rowCount() > 0)
        grdInsumos->setCurrentCell(0, ciInsumo);
}

// The new row has quantity 1 and no component: its code cell holds no data yet, which reads as 0.
// The previous state of the guard is restored instead of cleared, so a caller that already holds
// it keeps it.
void TfrmProducaoCadastro::AdicionarItem() {
    const bool atualizando = FAtualizando;
    FAtualizando = true;
    const int linha = InserirLinha(Currency::FromInt(1));
    FAtualizando = atualizando;
    grdInsumos->setCurrentCell(linha, ciInsumo);
}

// The pointer leads into FInsumos and becomes invalid when that list is loaded again, as in Abrir
// or BuscarInsumoClick. Code 0 or an unlisted code gives nullptr.
const TProdutoProducao* TfrmProducaoCadastro::Insumo(int Codigo) const {
    for (const TProdutoProducao& p : FInsumos)
        if (p.Codigo == Codigo)
            return &p;
    return nullptr;
}

// Writes code and description together so they cannot drift apart. Code 0 empties the row. A
// stored component that is not in FInsumos keeps its code but shows no description, so Ler still
// returns it.
void TfrmProducaoCadastro::DefinirInsumo(int Linha, int Codigo) {
    const bool atualizando = FAtualizando;
    FAtualizando = true;
    const TProdutoProducao* p = Insumo(Codigo);
    grdInsumos->item(Linha, ciCodigo)->setText(Codigo > 0 ? QString::number(Codigo) : QString());
    grdInsumos->item(Linha, ciCodigo)->setData(Qt::UserRole, Codigo);
    grdInsumos->item(Linha, ciInsumo)->setText(p ? p->Descricao : QString());
    FAtualizando = atualizando;
}

// Collects the screen without validating it. No selected product becomes 0, rows without a
// component stay in the result with product 0, and an unreadable quantity becomes zero; judging
// these is left to whoever receives the order.
TOrdemProducao TfrmProducaoCadastro::Ler() const {
    TOrdemProducao o = FCarregada;
    o.Produto = cbProduto->currentIndex() >= 0 ? cbProduto->currentData().toInt() : 0;
    o.Cadastro = DataHora(edCadastro->Data());
    o.Fabricacao = DataHora(edFabricacao->Data());
    o.Quantidade = QuantidadeProduzida(edQuantidade->text());
    o.Insumos.clear();
    for (int i = 0; i < grdInsumos->rowCount(); ++i) {
        TInsumoProducao insumo;
        insumo.Produto = grdInsumos->item(i, ciCodigo)->data(Qt::UserRole).toInt();
        insumo.Quantidade =
            platform::base::LerValorDigitado(grdInsumos->item(i, ciQuantidade)->text())
                .value_or(Currency());
        o.Insumos.append(insumo);
    }
    return o;
}

bool TfrmProducaoCadastro::Escolher(TTipoProdutoBusca Tipo, const QVector<int>& Codigos,
                                    int& Codigo) {
    // Cleared first so that a cancelled choice does not leave an earlier code with the caller. If
    // EscolherProduto is set, it answers in place of the search window.
    Codigo = 0;
    if (EscolherProduto)
        return EscolherProduto(Tipo, Codigos, Codigo);
    return TfrmProdutoBusca::Selecionar(this, Tipo, Codigos, Codigo);
}

// Tries the cheapest reading first: empty text clears the row, the current description changes
// nothing, a listed code is taken directly, and the rest goes to the product search. On false the
// row is back at its former component and the user has been warned, except for an invalid row
// index, which is ignored.
bool TfrmProducaoCadastro::InsumoDigitado(int Linha, const QString& Texto) {
    if (Linha < 0 || Linha >= grdInsumos->rowCount())
        return false;
    const QString texto = Texto.trimmed().left(200);
    const int atual = grdInsumos->item(Linha, ciCodigo)->data(Qt::UserRole).toInt();
    if (texto.isEmpty()) {
        DefinirInsumo(Linha, 0);
        return true;
    }
    // Confirming the cell unchanged must not start a search, which could find another product with
    // the same description and ask the user to choose.
    if (const TProdutoProducao* p = Insumo(atual); p && p->Descricao == texto)
        return true;
    bool numero = false;
    // A 13-digit barcode does not fit in an int, so the conversion fails and the text goes on to
    // the search. So does a short number that is not the code of a listed component.
    const int codigo = texto.toInt(&numero);
    if (numero && Insumo(codigo)) {
        DefinirInsumo(Linha, codigo);
        return true;
    }
    int escolhido = 0;
    QVector<int> codigos;
    try {
        codigos = ProcurarCodigosProduto(texto);
    } catch (const std::exception& e) {
        DefinirInsumo(Linha, atual);
        AvisarValidacao(platform::db::ErrorText(e));
        return false;
    }
    // A single hit is taken without asking. Several open the choice, and cancelling it leaves 0,
    // the same as no hit at all.
    if (codigos.size() == 1)
        escolhido = codigos.first();
    else if (codigos.size() > 1 &&
             !Escolher(TTipoProdutoBusca::tpbSemRestricao, codigos, escolhido))
        escolhido = 0;
    // The search can return a product that is not in FInsumos; it is then refused like a text
    // without a match.
    if (escolhido > 0 && Insumo(escolhido)) {
        DefinirInsumo(Linha, escolhido);
        return true;
    }
    // The cell already holds the typed text while the code is still the old one. Writing the old
    // component back makes both agree again.
    DefinirInsumo(Linha, atual);
    AvisarValidacao(kInsumoNaoEncontrado);
    return false;
}

// Takes the code straight from the drop-down, so products with equal descriptions stay distinct. A
// row that is gone or an unlisted code changes nothing.
void TfrmProducaoCadastro::InsumoEscolhido(int Linha, int Codigo) {
    if (Linha >= 0 && Linha < grdInsumos->rowCount() && Insumo(Codigo))
        DefinirInsumo(Linha, Codigo);
}

int TfrmProducaoCadastro::InsumoDaLinha(int Linha) const {
    if (Linha < 0 || Linha >= grdInsumos->rowCount())
        return 0;
    return grdInsumos->item(Linha, ciCodigo)->data(Qt::UserRole).toInt();
}

// The cells follow the order of the headings, which is why index 2, the cost, is the one aligned
// right. The product code is attached to each row, and the delegate reads it back from there.
void TfrmProducaoCadastro::PreencherInsumos(platform::ui::TComboColunas& Combo) const {
    Combo.DefinirColunas({QStringLiteral("Produto"), QStringLiteral("Unidade"),
                          QStringLiteral("Custo R$"), QString::fromUtf8("Permite Fração"),
                          QString::fromUtf8("Produção")});
    Combo.AlinharDireita({2});
    for (const TProdutoProducao& p : FInsumos)
        Combo.AdicionarLinha(
            {p.Descricao, p.Unidade, p.ValorCompra.ToString(2), p.PermiteFracao, p.Producao},
            p.Codigo);
}

// Rewrites the text with grouping and warns if rows exist, because their quantities are not
// recalculated here. Going from 1 to 1500 shows "1.500" and warns once; FQuantidade then holds
// 1500, so leaving the field again stays silent.
void TfrmProducaoCadastro::QuantidadeValidada() {
    if (FAtualizando)
        return;
    const qint64 digitada = QuantidadeProduzida(edQuantidade->text());
    FAtualizando = true;
    edQuantidade->setText(TextoQuantidadeProduzida(digitada));
    FAtualizando = false;
    if (grdInsumos->rowCount() > 0 && digitada != FQuantidade)
        TMensagemControl::ShowAviso(QStringLiteral("Quantidade produzida"), kQuantidadeAlterada);
    FQuantidade = digitada;
}

void TfrmProducaoCadastro::ImportarReceitaClick() {
    const TOrdemProducao o = Ler();
    // The recipe is requested for the quantity to produce, so zero or less gives nothing to
    // calculate from.
    if (o.Quantidade <= 0) {
        AvisarValidacao(kInformeQuantidade);
        return;
    }
    // The order is captured by reference, so the function has to be called before this method
    // returns.
    ImportarReceita([&o] { return CarregarReceitaProducao(o.Produto, o.Quantidade); });
}

void TfrmProducaoCadastro::BuscarInsumoClick() {
    if (!btConfirma->isEnabled())
        return;
    if (FInsumos.isEmpty()) {
        AvisarValidacao(kSemInsumos);
        return;
    }
    int codigo = 0;
    if (!Escolher(TTipoProdutoBusca::tpbInsumoProducao, {}, codigo) || codigo <= 0)
        return;
    // FInsumos dates from when the order was opened, while the search may offer a product
    // registered since. The list is loaded once more and checked again before the product is
    // refused.
    if (!Insumo(codigo)) {
        try {
            FInsumos = ListarProdutosProducao(QStringLiteral("T"));
        } catch (const std::exception& e) {
            AvisarValidacao(platform::db::ErrorText(e));
            return;
        }
    }
    if (!Insumo(codigo)) {
        AvisarValidacao(kInsumoIndisponivel);
        return;
    }
    // With no current row, as in an empty grid, a new one is added at the end. Otherwise the
    // component of the current row is replaced and its quantity stays.
    int linha = grdInsumos->currentRow();
    if (linha < 0 || linha >= grdInsumos->rowCount()) {
        AdicionarItem();
        linha = grdInsumos->rowCount() - 1;
    }
    DefinirInsumo(linha, codigo);
}

// ---- list ----

void TfrmProducaoManutencao::DefinirRepositorio(
    std::function<std::unique_ptr<IRepositorioProducao>()> Criar) {
    // Applies from the next call of Repositorio. Passing an empty function brings the default
    // repository back.
    FabricaRepositorio() = std::move(Criar);
}

std::unique_ptr<IRepositorioProducao> TfrmProducaoManutencao::Repositorio() {
    return FabricaRepositorio() ? FabricaRepositorio()() : CriarRepositorioProducao();
}

TfrmProducaoManutencao::TfrmProducaoManutencao(QWidget* parent)
    : TfrmDocumentoEstoqueManutencao(
          parent, DocumentoProducao(kTitulo, QString::fromUtf8("ordem de produção"),
                                    {"ID_PRODUCAO", QString::fromUtf8("Produção"), 80}, 320,
                                    {"QUANT_PRODUZIDA", QStringLiteral("Quantidade"), 100},
                                    QStringLiteral(",#0"), QString::fromUtf8("Fabricação"),
                                    ListarOrdensProducao)) {
    setObjectName(QStringLiteral("frmProducaoManutencao"));
    btnProcessar =
        CriarComandoBarra("btnProcessar", QString::fromUtf8("Processar Produção"),
                          QString::fromUtf8("Processar produção"),
                          QString::fromUtf8("Inicia o processamento da produção selecionada."));
    btnImprimir =
        CriarComandoImpressao("btnImprimir", QString::fromUtf8("Imprimir produção"),
                              QString::fromUtf8("Imprimir produção"),
                              QString::fromUtf8("Prepara a impressão da produção selecionada."),
                              [](int Codigo) { TfrmPreviaImpressaoProducao::Exibir(Codigo); });
    btnRetornar = CriarComandoBarra(
        "btnRetornar", QString::fromUtf8("Retornar Produção"),
        QString::fromUtf8("Retornar produção"),
        QString::fromUtf8("Inicia a reversão do processamento da produção selecionada."));
    // Both commands share one handler: false closes the order and true returns it.
    Ligar(btnProcessar, [this] { ProcessarClick(false); });
    Ligar(btnRetornar, [this] { ProcessarClick(true); });
}

// Closing needs an open order and returning a closed one, so the two are not enabled together.
// Returning also asks for e.Linha, because "not open" alone does not say that a row is selected.
void TfrmProducaoManutencao::AtualizarComandos(const TEstadoComandos& e) {
    btnProcessar->setEnabled(e.Lista && e.Aberta && e.Editar);
    btnRetornar->setEnabled(e.Lista && e.Linha && !e.Aberta && e.Editar);
}

// The exception type is given to AbrirFicha so that a save with an unknown outcome can be told
// apart from an ordinary failure.
void TfrmProducaoManutencao::AbrirCadastro(int Codigo) {
    AbrirFicha<TfrmProducaoCadastro, EOperacaoProducaoIndeterminada>(
        Codigo, [](const TOrdemProducao& Original, const TOrdemProducao& Ordem, bool PodeGravar) {
            // The temporary repository lives until the end of this statement, which covers the
            // whole save.
            return GravarOrdemProducao(*Repositorio(), Original, Ordem, PodeGravar);
        });
}

void TfrmProducaoManutencao::ExcluirDocumento(int Codigo) {
    Repositorio()->Excluir(Codigo);
    // The deleted order cannot be selected again, hence 0. If Excluir throws, this is skipped and
    // the error goes to the caller.
    Recarregar(0);
}

void TfrmProducaoManutencao::ProcessarClick(bool Retornar) {
    const int codigo = CodigoSelecionado();
    // Checks again what the buttons show, before anything is asked. Closing (Retornar false) needs
    // an open order and returning a closed one, so equal values mean the order is already in the
    // wanted state.
    if (CadastroAberto() || codigo < 1 || !PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar) ||
        OrdemAberta() == Retornar)
        return;
    if (!ConfirmarDocumento(
            QString::fromUtf8("%1 a ordem de produção %2?")
                .arg(Retornar ? QStringLiteral("Retornar") : QStringLiteral("Fechar"))
                .arg(codigo),
            kTituloOrdem))
        return;
    try {
        Repositorio()->Processar(codigo, Retornar, framework::UsuarioSessao().Nome(),
                                 framework::NomeTerminal());
    } catch (const std::exception& e) {
        // The failure may mean that another workstation changed the order, so the list is
        // refreshed before the message. An error of the refresh itself is dropped, because the
        // first one explains what went wrong.
        try {
            Recarregar(codigo);
        } catch (const std::exception&) {
        }
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    Recarregar(codigo);
}

// Connects the list to the btnProducao command under its class name, so that the shell can open it
// without knowing the class.
void RegistrarTelasProducao(framework::TRegistroComandos& Comandos) {
    TfrmDocumentoEstoqueManutencao::RegistrarLista<TfrmProducaoManutencao>(
        Comandos, QStringLiteral("TfrmProducaoManutencao"), QStringLiteral("btnProducao"));
}

}  // namespace products
