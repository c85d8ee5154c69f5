#include "sales/orders/ui/frm_pedido_editor_item.h"

#include "platform/db/write_transaction.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace sales {

using platform::base::Currency;

namespace {

Currency Valor(const QString& texto) {
    QString t = texto.trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return Currency::Parse(t).value_or(Currency());
}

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
    cbProduto = new QComboBox(dados);
    cbProduto->setObjectName(QStringLiteral("cbProduto"));
    fl->addRow(QString::fromUtf8("Código do Produto, Código de Barras ou Descrição do Produto *"),
               cbProduto);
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
    gl->addWidget(
        new QLabel(QStringLiteral("* Utilize as setas { UP e DOWN }, para movimentar."), grade));
    pgItem->addTab(grade, QStringLiteral("&2 Grade"));
    raiz->addWidget(pgItem);

    connect(cbProduto, &QComboBox::currentIndexChanged, this, [this] {
        if (FAtualizando)
            return;
        FEdicao.SelecionarProduto(cbProduto->currentData().toInt());
        Exibir();
    });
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
    connect(grdGrade, &QTableWidget::cellChanged, this, [this](int linha, int coluna) {
        if (FAtualizando || coluna != 3)
            return;
        FEdicao.DefinirQuantidadeGrade(grdGrade->item(linha, 0)->data(Qt::UserRole).toLongLong(),
                                       Valor(grdGrade->item(linha, 3)->text()));
        Exibir();
    });
    ConfigurarAcoes([this] { Salvar(); }, [this] { close(); });
}

void TfrmPedidoEditorItem::Abrir(const TItemPedido& Item, const platform::db::MemoryTable* Produtos,
                                 bool PodeAlterarPreco,
                                 std::function<void(const TItemPedido&)> Confirmar) {
    FConfirmar = std::move(Confirmar);
    FAtualizando = true;
    FEdicao.Abrir(Item, Produtos, PodeAlterarPreco);
    cbProduto->clear();
    cbProduto->addItem(QString(), 0);
    if (Produtos)
        for (int n = 0; n < Produtos->RecordCount(); ++n)
            cbProduto->addItem(
                QStringLiteral("%1 - %2")
                    .arg(Produtos->ValueAt(n, Produtos->FieldIndex("PROD_IDPRODUTO")).toInt(), 6,
                         10, QLatin1Char('0'))
                    .arg(Produtos->ValueAt(n, Produtos->FieldIndex("PROD_DESCRICAO")).toString()),
                Produtos->ValueAt(n, Produtos->FieldIndex("PROD_IDPRODUTO")));
    FAtualizando = false;
    DefinirTitulo(QStringLiteral("Item do pedido"), false);
    ExibirGrade();
    Exibir();
}

void TfrmPedidoEditorItem::ExibirGrade() {
    FAtualizando = true;
    platform::db::MemoryTable& g = FEdicao.Grade;
    grdGrade->setRowCount(g.Active() ? g.RecordCount() : 0);
    for (int n = 0; g.Active() && n < g.RecordCount(); ++n) {
        const auto v = [&](const char* c) { return g.ValueAt(n, g.FieldIndex(QLatin1String(c))); };
        for (int col = 0; col < 3; ++col) {
            const char* campos[] = {"COR", "TAMANHO", "EST_ATUAL"};
            auto* item = new QTableWidgetItem(col == 2 ? Texto(v(campos[col]).value<Currency>(), 4)
                                                       : v(campos[col]).toString());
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
    const int n = cbProduto->findData(i.Produto);
    if (n >= 0 && cbProduto->currentIndex() != n) {
        cbProduto->setCurrentIndex(n);
        ExibirGrade();
    } else if (grdGrade->rowCount() != (FEdicao.Grade.Active() ? FEdicao.Grade.RecordCount() : 0)) {
        ExibirGrade();
    }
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
