/*
 * Shows one quotation's prices as a grid of products against suppliers. The window runs a query
 * into its own memory table and hands that to the model, which turns the flat rows into two lists
 * of names and a hash of prices keyed by row and column position. The view then reads only the
 * model, so a change in the database appears only after another load. Opening goes through a
 * static function that looks for an open tab of the same quotation before creating one.
 */
#include "purchasing/quotations/ui/frm_cotacao_demonstrativo.h"

#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/shell/ui/janelas.h"
#include "platform/base/currency.h"
#include "purchasing/quotations/store/cotacao_firedac.h"

#include <QHeaderView>
#include <QLocale>
#include <QTableView>
#include <QVBoxLayout>

namespace purchasing {

using platform::base::Currency;

TModeloDemonstrativoCotacao::TModeloDemonstrativoCotacao(QObject* parent)
    : QAbstractTableModel(parent) {}

// Two passes: the first collects the distinct names, the second files each price under the
// positions of its names. Products keep the order of first appearance, so the row order comes from
// the query's order by.
void TModeloDemonstrativoCotacao::Carregar(const platform::db::MemoryTable& Itens) {
    beginResetModel();
    FProdutos.clear();
    FFornecedores.clear();
    FValores.clear();
    const int produto = Itens.FieldIndex(QStringLiteral("PRODUTO_DESCRICAO"));
    const int fornecedor = Itens.FieldIndex(QStringLiteral("FORNECEDOR_RAZAOSOCIAL"));
    const int valor = Itens.FieldIndex(QStringLiteral("VL_COTADO_DIGITADO"));
    for (int n = 0; n < Itens.RecordCount(); ++n) {
        const QString p = Itens.ValueAt(n, produto).toString();
        const QString f = Itens.ValueAt(n, fornecedor).toString();
        if (!FProdutos.contains(p))
            FProdutos.append(p);
        if (!FFornecedores.contains(f))
            FFornecedores.append(f);
    }
    // Must come before the second pass, because the hash keys are positions in this list. With
    // suppliers met as SUL, NORTE, the sort gives NORTE, SUL, and SUL's price for the first
    // product goes to (0, 1).
    FFornecedores.sort(Qt::CaseInsensitive);
    // A product and supplier pair that repeats replaces the earlier value, so the last row wins.
    for (int n = 0; n < Itens.RecordCount(); ++n)
        FValores.insert({int(FProdutos.indexOf(Itens.ValueAt(n, produto).toString())),
                         int(FFornecedores.indexOf(Itens.ValueAt(n, fornecedor).toString()))},
                        Itens.ValueAt(n, valor));
    endResetModel();
}

// A valid parent is a cell, and cells of a table have no children, hence 0 here and in
// columnCount.
int TModeloDemonstrativoCotacao::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(FProdutos.size());
}

int TModeloDemonstrativoCotacao::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(FFornecedores.size());
}

QVariant TModeloDemonstrativoCotacao::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    // A supplier without a row for the product and a null price both show a blank cell, while a
    // stored price of 0 shows "0,00".
    const auto v = FValores.constFind({index.row(), index.column()});
    if (v == FValores.constEnd() || v->isNull())
        return {};
    // Fixed to Brazilian format whatever the system locale: 1234.56 becomes "1.234,56".
    return QLocale(QLocale::Portuguese, QLocale::Brazil)
        .toString(v->value<Currency>().ToDouble(), 'f', 2);
}

QVariant TModeloDemonstrativoCotacao::headerData(int section, Qt::Orientation orientation,
                                                 int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < FFornecedores.size() ? FFornecedores.at(section) : QVariant();
    return section < FProdutos.size() ? FProdutos.at(section) : QVariant();
}

Qt::ItemFlags TModeloDemonstrativoCotacao::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

TfrmCotacaoDemonstrativo::TfrmCotacaoDemonstrativo(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasico(parent), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmCotacaoDemonstrativo"));
    setWindowTitle(QString::fromUtf8("Demonstrativo da cotação"));
    // A query tab: it always closes, and with it the program may end.
    FFecharOK = true;
    auto* l = new QVBoxLayout(this);
    gridDemonstrativo = new QTableView(this);
    gridDemonstrativo->setObjectName(QStringLiteral("gridDemonstrativo"));
    Modelo = new TModeloDemonstrativoCotacao(this);
    gridDemonstrativo->setModel(Modelo);
    gridDemonstrativo->setSortingEnabled(false);
    gridDemonstrativo->horizontalHeader()->setSectionsMovable(false);
    gridDemonstrativo->verticalHeader()->setSectionsMovable(false);
    gridDemonstrativo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridDemonstrativo->setToolTip(QStringLiteral("Produtos x Fornecedores"));
    l->addWidget(gridDemonstrativo);
}

// The code is kept because Exibir compares it to recognise a tab already open for this quotation.
void TfrmCotacaoDemonstrativo::Carregar(int Codigo) {
    FCodigoCotacao = Codigo;
    setWindowTitle(QString::fromUtf8("Demonstrativo da cotação %1").arg(Codigo));
    CopiarConsultaParaTabela(
        qryDemonstrativo,
        QStringLiteral("select ID_PRODUTO, PRODUTO_DESCRICAO, PRODUTO_REFERENCIA, QT_PEDIDA, "
                       "ID_UNIDADE,\r\n"
                       "  QT_EMBALAGEM, FORNECEDOR_RAZAOSOCIAL, VL_COTADO_DIGITADO\r\n"
                       "from VW_COTACAO_ITEM\r\n"
                       "where ID_COTACAO = :Codigo\r\n"
                       "order by PRODUTO_DESCRICAO, FORNECEDOR_RAZAOSOCIAL"),
        {Codigo}, FDefinicao);
    Modelo->Carregar(qryDemonstrativo);
    // Widths depend on the cell texts, so this follows the model's load.
    gridDemonstrativo->resizeColumnsToContents();
}

// Returns null when no new window was opened, so callers must check it; a failed load throws
// instead.
TfrmCotacaoDemonstrativo* TfrmCotacaoDemonstrativo::Exibir(int Codigo, const QString& Definicao) {
    if (!framework::PodeAbrirNovaAbaFocando(staticMetaObject, [Codigo](QWidget* w) {
            auto* d = qobject_cast<TfrmCotacaoDemonstrativo*>(w);
            return d && d->CodigoCotacao() == Codigo;
        }))
        return nullptr;
    // Tested after the search for an open tab, so an existing pivot can still be reached at the
    // limit.
    if (framework::LimiteAbasAtingido()) {
        framework::AvisarLimiteAbas();
        return nullptr;
    }
    framework::TfrmPrincipalAbas* principal = framework::JanelaPrincipal();
    auto* janela = new TfrmCotacaoDemonstrativo(principal, Definicao);
    // Loaded before it is added or shown, so a failed query leaves no empty tab behind.
    try {
        janela->Carregar(Codigo);
    } catch (...) {
        delete janela;
        throw;
    }
    if (principal) {
        principal->AdicionarAba(janela);
    } else {
        // Without a main window there is no parent to free it, so it deletes itself on closing.
        janela->setAttribute(Qt::WA_DeleteOnClose);
        janela->show();
    }
    return janela;
}

}  // namespace purchasing
