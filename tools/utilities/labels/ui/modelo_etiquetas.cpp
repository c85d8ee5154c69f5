/*
 * Presents the label table held by FBD as a Qt table model and passes changes back to it. No rows
 * are copied: reads go straight to FBD.Etiqueta(), so each change made here is announced with the
 * matching model signals, or attached views would keep outdated rows. Only the quantity can be
 * edited in place; products are added, removed or cleared through the methods at the end.
 */
#include "tools/utilities/labels/ui/modelo_etiquetas.h"

#include "platform/base/format_settings.h"
#include "platform/report/display_format.h"
#include "tools/utilities/labels/core/texto_etiqueta.h"

namespace tools::labels {

using platform::base::Currency;

namespace {

// Indexed by column number, so the order must stay that of TColuna.
const char* const kCampos[] = {"Codigo", "Descricao", "ValorVenda", "Quantidade"};

}  // namespace

TModeloEtiquetas::TModeloEtiquetas(TBD& bd, QObject* parent)
    : QAbstractTableModel(parent), FBD(bd) {}

int TModeloEtiquetas::rowCount(const QModelIndex& pai) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return pai.isValid() ? 0 : FBD.Etiqueta().RecordCount();
}

int TModeloEtiquetas::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : colTotal;
}

QVariant TModeloEtiquetas::data(const QModelIndex& indice, int papel) const {
    // An index kept from before a removal may point past the last row and gets an empty value.
    if (!indice.isValid() || indice.row() >= rowCount()) {
        return {};
    }
    const platform::db::MemoryTable& t = FBD.Etiqueta();
    const QVariant valor =
        t.ValueAt(indice.row(), t.FieldIndex(QLatin1String(kCampos[indice.column()])));
    // The editor receives the stored value, before any display formatting.
    if (papel == Qt::EditRole) {
        return valor;
    }
    if (papel == Qt::TextAlignmentRole) {
        return indice.column() == colDescricao ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                               : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (papel != Qt::DisplayRole) {
        return {};
    }
    switch (indice.column()) {
        case colCodigo:
            return TextoCodigoEtiqueta(valor.toLongLong());
        case colValorVenda:
            // Brazilian settings give a point for thousands and a comma for decimals: 1234.5 is
            // shown as 1.234,50.
            return platform::report::FormatFloat(QStringLiteral(",#0.00"), valor.value<Currency>(),
                                                 platform::base::TFormatSettings::Brazilian());
        default:
            return valor.toString();
    }
}

QVariant TModeloEtiquetas::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    }
    switch (secao) {
        case colCodigo:
            return QString::fromUtf8("Código");
        case colDescricao:
            return QString::fromUtf8("Descrição da Mercadoria");
        case colValorVenda:
            return QStringLiteral("Valor de Venda");
        case colQuantidade:
            return QStringLiteral("Quantidade");
        default:
            return {};
    }
}

Qt::ItemFlags TModeloEtiquetas::flags(const QModelIndex& indice) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(indice);
    if (indice.isValid() && indice.column() == colQuantidade) {
        f |= Qt::ItemIsEditable;
    }
    return f;
}

bool TModeloEtiquetas::setData(const QModelIndex& indice, const QVariant& valor, int papel) {
    if (papel != Qt::EditRole || !indice.isValid() || indice.column() != colQuantidade) {
        return false;
    }
    bool ok = false;
    // Text that is not a whole number, such as "abc" or "2,5", is passed on as 0, so it takes the
    // same refusal path as a quantity below 1. " 12 " is trimmed and gives 12.
    const int quantidade = valor.toString().trimmed().toInt(&ok);
    try {
        FBD.DefinirQuantidade(indice.row(), ok ? quantidade : 0);
    } catch (const EEtiqueta& e) {
        emit quantidadeRecusada(indice.row(), e.Mensagem());
        return false;
    }
    emit dataChanged(indice, indice);
    return true;
}

int TModeloEtiquetas::Adicionar(const TProdutoEtiqueta& produto) {
    // The row is known only after FBD has accepted the product, so the whole model is reset
    // instead of announcing an insertion.
    beginResetModel();
    int linha = -1;
    try {
        linha = FBD.AdicionarEtiqueta(produto);
    } catch (...) {
        // A refused product must still close the reset, or the views would stay in the middle of
        // it; the exception then goes on to the caller.
        endResetModel();
        throw;
    }
    endResetModel();
    return linha;
}

void TModeloEtiquetas::Remover(int linha) {
    // Checked before beginRemoveRows, which requires an existing row; a row outside the list is
    // ignored.
    if (linha < 0 || linha >= rowCount()) {
        return;
    }
    beginRemoveRows({}, linha, linha);
    FBD.RemoverEtiqueta(linha);
    endRemoveRows();
}

void TModeloEtiquetas::Limpar() {
    beginResetModel();
    FBD.LimparEtiquetas();
    endResetModel();
}

}  // namespace tools::labels
