/*
 * Lets the user edit one order item in a two-page form, while the item itself lives in FEdicao. An
 * edit travels one way: a widget signal reads the text, hands it to FEdicao, and Exibir then
 * repaints the widgets from FEdicao.Item(), so what is shown is what the rules accepted.
 * FAtualizando is the shared guard that makes the handlers return while code, not the user, is
 * filling the widgets. DefinirDocumento has to run before Abrir for its title to appear, since
 * Abrir applies FTitulo. Salvar takes the item from FEdicao.Ler() and passes it to the callback
 * given to Abrir.
 */
#include "sales/orders/ui/frm_pedido_editor_item.h"

#include "platform/base/valor_digitado.h"
#include "platform/db/write_transaction.h"
#include "products/product/ui/fra_seletor_produto.h"

#include <QComboBox>
#include <QCompleter>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace sales {

using platform::base::Currency;

namespace {

// Text that LerValorDigitado can't read becomes a default Currency, so a bad entry reaches FEdicao
// as an ordinary value rather than as an error.
Currency Valor(const QString& texto) {
    return platform::base::LerValorDigitado(texto).value_or(Currency());
}

// The decimal separator is fixed as a comma, whatever the system locale; casas is the number of
// decimal places asked for.
QString Texto(Currency c, int casas) {
    return c.ToString(casas, QLatin1Char(','));
}

}  // namespace

TfrmPedidoEditorItem::TfrmPedidoEditorItem(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaCadastroAba(parent), FEdicao(Definicao) {
    setObjectName(QStringLiteral("frmPedidoEditorItem"));
    SetTudoMaisculo(false);
    auto* raiz = new QVBoxLayout(tbsDados);
    pgItem = new QTabWidget(tbsDados);
    auto* dados = new QWidget(pgItem);
    auto* fl = new QFormLayout(dados);
    SeletorProduto = new products::TfraSeletorProduto(dados);
    SeletorProduto->setObjectName(QStringLiteral("SeletorProduto"));
    SeletorProduto->DefinirCamposLista(QStringLiteral("PROD_IDPRODUTO"),
                                       QStringLiteral("PROD_LISTA"));
    // A code may be typed; the description is searched anywhere in the text.
    SeletorProduto->Combo->setEditable(true);
    // setEditable comes first because completer() and lineEdit() return null on a combo that isn't
    // editable, and both are dereferenced in this constructor. NoInsert keeps a typed code from
    // being added to the list as a new entry when Enter is pressed.
    SeletorProduto->Combo->setInsertPolicy(QComboBox::NoInsert);
    SeletorProduto->Combo->completer()->setFilterMode(Qt::MatchContains);
    SeletorProduto->Combo->completer()->setCompletionMode(QCompleter::PopupCompletion);
    fl->setRowWrapPolicy(QFormLayout::WrapLongRows);
    fl->addRow(QString::fromUtf8("Código do Produto, Código de Barras ou Descrição do Produto *"),
               SeletorProduto);
    edQuantidade = new QLineEdit(dados);
    fl->addRow(QStringLiteral("Quantidade *"), edQuantidade);
    edValorUnitario = new QLineEdit(dados);
    fl->addRow(QString::fromUtf8("Valor unitário *"), edValorUnitario);
    lbUnidade = new QLabel(dados);
    fl->addRow(QStringLiteral("Unidade"), lbUnidade);
    cbTipoDesconto = new QComboBox(dados);
    cbTipoDesconto->addItems({QStringLiteral("V"), QStringLiteral("P")});
    fl->addRow(QStringLiteral("Tipo Desc*"), cbTipoDesconto);
    edTaxaDesconto = new QLineEdit(dados);
    fl->addRow(QStringLiteral("Valor desconto"), edTaxaDesconto);
    lbDesconto = new QLabel(dados);
    fl->addRow(QStringLiteral("Desconto R$"), lbDesconto);
    lbValorTotal = new QLabel(dados);
    fl->addRow(QStringLiteral("Valor Total"), lbValorTotal);
    edComplemento = new QLineEdit(dados);
    fl->addRow(QStringLiteral("Descrição Complemetar"), edComplemento);
    pgItem->addTab(dados, QStringLiteral("&1 Dados"));
    auto* grade = new QWidget(pgItem);
    auto* gl = new QVBoxLayout(grade);
    grdGrade = new QTableWidget(grade);
    grdGrade->setColumnCount(4);
    grdGrade->setHorizontalHeaderLabels({QStringLiteral("Cor"), QStringLiteral("Tamanho"),
                                         QStringLiteral("Estoque"), QStringLiteral("Quantidade")});
    grdGrade->horizontalHeader()->setStretchLastSection(true);
    gl->addWidget(grdGrade);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(
        new QLabel(QStringLiteral("* Utilize as setas { UP e DOWN }, para movimentar."), grade));
    rodape->addStretch();
    rodape->addWidget(new QLabel(QStringLiteral("Quantidade total :"), grade));
    lbTotalGrade = new QLabel(grade);
    lbTotalGrade->setObjectName(QStringLiteral("lbTotalGrade"));
    lbTotalGrade->setMinimumWidth(90);
    lbTotalGrade->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rodape->addWidget(lbTotalGrade);
    gl->addLayout(rodape);
    pgItem->addTab(grade, QStringLiteral("&2 Grade"));
    raiz->addWidget(pgItem);

    // The combo's own line edit is watched because a typed code doesn't have to match a list
    // entry, so the combo may report no selection for it.
    connect(SeletorProduto->Combo->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { ProdutoDigitado(); });
    // One handler serves five widgets: whichever changed, the quantity, price, discount and
    // complement are read again and sent to FEdicao. Exibir then shows the recalculated discount
    // and total, and puts back a value FEdicao didn't take.
    const auto alterado = [this] {
        if (FAtualizando)
            return;
        FEdicao.DefinirQuantidade(Valor(edQuantidade->text()));
        FEdicao.DefinirValorUnitario(Valor(edValorUnitario->text()));
        FEdicao.DefinirDesconto(cbTipoDesconto->currentText(), Valor(edTaxaDesconto->text()));
        FEdicao.DefinirComplemento(edComplemento->text());
        Exibir();
    };
    connect(edQuantidade, &QLineEdit::editingFinished, this, alterado);
    connect(edValorUnitario, &QLineEdit::editingFinished, this, alterado);
    connect(edTaxaDesconto, &QLineEdit::editingFinished, this, alterado);
    connect(edComplemento, &QLineEdit::editingFinished, this, alterado);
    connect(cbTipoDesconto, &QComboBox::currentIndexChanged, this, alterado);
    // cellChanged also fires when code fills the grid, hence the guard. Column 3 is the typed
    // quantity; the row's grade id is read from column 0, where ExibirGrade stored it under
    // Qt::UserRole.
    connect(grdGrade, &QTableWidget::cellChanged, this, [this](int linha, int coluna) {
        if (FAtualizando || coluna != 3)
            return;
        FEdicao.DefinirQuantidadeGrade(grdGrade->item(linha, 0)->data(Qt::UserRole).toLongLong(),
                                       Valor(grdGrade->item(linha, 3)->text()));
        Exibir();
    });
    ConfigurarAcoes([this] { Salvar(); }, [this] { close(); });
}

void TfrmPedidoEditorItem::Abrir(const TItemPedido& Item, platform::db::MemoryTable* Produtos,
                                 bool PodeAlterarPreco, std::function<void()> RecarregarProdutos,
                                 std::function<void(const TItemPedido&)> Confirmar) {
    FConfirmar = std::move(Confirmar);
    FRecarregarProdutos = std::move(RecarregarProdutos);
    // Raised before the callbacks, the binding table and the selector are replaced, so a signal
    // raised by that setup doesn't write a half-loaded state into FEdicao. It has to be lowered
    // again before normal editing can work.
    FAtualizando = true;
    FEdicao.Abrir(Item, Produtos, PodeAlterarPreco);
    // The binding table is rebuilt on each opening, so the form can be reused for another item
    // without keeping the previous product row.
    DadosItem = platform::db::MemoryTable();
    platform::db::MemoryField produto;
    produto.name = QStringLiteral("ID_PRODUTO");
    produto.type = platform::db::FieldType::Integer;
    DadosItem.AddField(produto);
    DadosItem.Open();
    // The selector needs a row to bind to even when the item has no product yet; then the row
    // holds a null instead of 0.
    DadosItem.Append({Item.Produto > 0 ? QVariant(Item.Produto) : QVariant()});
    // Static, because the selector receives its address and may use it after Abrir returns. It
    // stands in when the caller passes no product list.
    static platform::db::MemoryTable semProdutos;
    SeletorProduto->ConfigurarCatalogo(
        &DadosItem, QStringLiteral("ID_PRODUTO"), Produtos ? Produtos : &semProdutos,
        [this](QObject*) {
            if (FRecarregarProdutos)
                FRecarregarProdutos();
        },
        [this](QObject*) { ProdutoAlterado(); });
    FAtualizando = false;
    DefinirTitulo(FTitulo, false);
    ExibirGrade();
    Exibir();
}

void TfrmPedidoEditorItem::DefinirDocumento(const QString& Titulo, TRegrasItemDocumento Regras) {
    FTitulo = Titulo;
    FEdicao.DefinirRegras(std::move(Regras));
}

// Reads the code the selector left in DadosItem; a null there gives 0. The grade is rebuilt before
// Exibir because another product can have different grade rows even when their number is the same,
// which the row-count test in Exibir wouldn't notice.
void TfrmPedidoEditorItem::ProdutoAlterado() {
    if (FAtualizando)
        return;
    FEdicao.SelecionarProduto(DadosItem.Value("ID_PRODUTO").toInt());
    ExibirGrade();
    Exibir();
}

void TfrmPedidoEditorItem::ProdutoDigitado() {
    if (FAtualizando)
        return;
    bool ok = false;
    // The whole trimmed text must be a number: " 12 " gives 12, while "12 - PARAFUSO" fails the
    // conversion. Text that fails, or a code below 1, goes to Exibir, which restores the item's
    // current product.
    const int codigo = SeletorProduto->Combo->currentText().trimmed().toInt(&ok);
    if (ok && codigo > 0) {
        DadosItem.SetValue("ID_PRODUTO", codigo);
        ProdutoAlterado();
    } else {
        Exibir();
    }
}

void TfrmPedidoEditorItem::ExibirGrade() {
    // setItem makes the table emit cellChanged, so without the guard, filling column 3 would send
    // each quantity back to FEdicao as if it had been typed.
    FAtualizando = true;
    platform::db::MemoryTable& g = FEdicao.Grade;
    grdGrade->setRowCount(g.Active() ? g.RecordCount() : 0);
    for (int n = 0; g.Active() && n < g.RecordCount(); ++n) {
        const auto v = [&](const char* c) { return g.ValueAt(n, g.FieldIndex(QLatin1String(c))); };
        for (int col = 0; col < 3; ++col) {
            const char* campos[] = {"COR", "TAMANHO", "EST_ATUAL"};
            auto* item = new QTableWidgetItem(col == 2 ? Texto(v(campos[col]).value<Currency>(), 4)
                                                       : v(campos[col]).toString());
            // The first three columns are read-only; the quantity cell created after this loop
            // keeps the default flags and can be edited.
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (col == 0)
                item->setData(Qt::UserRole, v("ID_GRADE"));
            grdGrade->setItem(n, col, item);
        }
        grdGrade->setItem(n, 3, new QTableWidgetItem(Texto(v("QT_VENDA").value<Currency>(), 4)));
    }
    FAtualizando = false;
}

void TfrmPedidoEditorItem::Exibir() {
    FAtualizando = true;
    const TItemPedido& i = FEdicao.Item();
    // The product shown is the item's: a choice the rules ignored is undone.
    DadosItem.SetValue("ID_PRODUTO", i.Produto > 0 ? QVariant(i.Produto) : QVariant());
    SeletorProduto->AtualizarExibicao();
    // An editable combo keeps what was typed, so the text is rewritten from the current entry.
    // With no current entry the index is -1 and itemText returns an empty string.
    SeletorProduto->Combo->setEditText(
        SeletorProduto->Combo->itemText(SeletorProduto->Combo->currentIndex()));
    // Rebuilding is skipped while the row count matches, so typing a grade quantity doesn't
    // replace the cells under the user.
    if (grdGrade->rowCount() != (FEdicao.Grade.Active() ? FEdicao.Grade.RecordCount() : 0))
        ExibirGrade();
    Currency somaGrade;
    for (const TGradeItemPedido& g : FEdicao.LinhasGrade())
        somaGrade += g.Quantidade;
    lbTotalGrade->setText(Texto(somaGrade, 4));
    edQuantidade->setText(Texto(i.Quantidade, 3));
    edQuantidade->setEnabled(FEdicao.QuantidadeHabilitada());
    edValorUnitario->setText(Texto(i.ValorUnitario, 4));
    edValorUnitario->setEnabled(FEdicao.PrecoHabilitado());
    lbUnidade->setText(i.Unidade);
    cbTipoDesconto->setCurrentText(i.TipoDesconto);
    edTaxaDesconto->setText(Texto(i.TaxaDesconto, 2));
    lbDesconto->setText(Texto(i.Desconto, 2));
    lbValorTotal->setText(Texto(TotalItemPedido(i), 2));
    edComplemento->setText(i.Complemento);
    pgItem->setTabVisible(1, FEdicao.GradeVisivel());
    FAtualizando = false;
}

// The callback runs inside the same try, so an exception from the caller's own code is shown like
// a validation error and also returns false.
bool TfrmPedidoEditorItem::Salvar() {
    try {
        const TItemPedido item = FEdicao.Ler();
        if (FConfirmar)
            FConfirmar(item);
        return true;
    } catch (const std::exception& e) {
        AvisarValidacao(platform::db::ErrorText(e));
        return false;
    }
}

}  // namespace sales
