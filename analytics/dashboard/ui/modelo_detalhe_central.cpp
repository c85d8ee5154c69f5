/*
 * Feeds the detail grid of a dashboard page: the free functions hold the rules for cell style,
 * text, caption and column order of each section, and the table model applies the first three when
 * a view asks for data. Preencher swaps in the rows and their section, while DefinirComDados
 * separately switches the styles and the text for missing values on or off. Column numbers in
 * these rules are data columns, not display positions, so reordering the view does not affect
 * them.
 */
#include "analytics/dashboard/ui/modelo_detalhe_central.h"

#include "analytics/dashboard/core/indicadores_central.h"
#include "platform/report/display_format.h"

#include <QBrush>

namespace analytics {

namespace {

// Built on the first call and shared afterwards, so formatting a cell does not create the settings
// anew.
const platform::base::TFormatSettings& Brasil() {
    static const platform::base::TFormatSettings br = platform::base::TFormatSettings::Brazilian();
    return br;
}

bool Numerica(TFormatoMedidaCentral f) {
    return f != TFormatoMedidaCentral::fmTexto && f != TFormatoMedidaCentral::fmData;
}

}  // namespace

TEstiloCelulaCentral EstiloDetalheCentral(TSecaoCentral Secao, const TLinhaCentral& Linha,
                                          int Coluna) {
    // A row may hold fewer cells than the rules look at; a missing cell comes back as null and its
    // rule is skipped.
    const auto celula = [&Linha](int i) -> const TCelulaCentral* {
        return i < Linha.Celulas.size() ? &Linha.Celulas[i] : nullptr;
    };
    // Either of the two cells is styled from the whole row, so both get the same result. Negative
    // stock is tested first and wins: stock -2 gives ecNegativo whatever the situation says, and
    // stock 5 with a situation other than "Acompanhar" gives ecAviso.
    if (Secao == TSecaoCentral::scProdutos && (Coluna == 3 || Coluna == 9)) {
        const TCelulaCentral* estoque = celula(3);
        if (estoque && !estoque->Nulo && estoque->Numero < Currency())
            return TEstiloCelulaCentral::ecNegativo;
        const TCelulaCentral* situacao = celula(9);
        if (situacao && situacao->Texto != QLatin1String("Acompanhar"))
            return TEstiloCelulaCentral::ecAviso;
    }
    if (Secao == TSecaoCentral::scFinanceiro && Coluna == 6) {
        const TCelulaCentral* dias = celula(6);
        if (dias && !dias->Nulo && dias->Numero > Currency())
            return TEstiloCelulaCentral::ecAviso;
    }
    return TEstiloCelulaCentral::ecNenhum;
}

QString TextoDetalheCentral(TSecaoCentral Secao, const TColunaCentral& Coluna,
                            const TCelulaCentral& Celula, int IndiceColuna) {
    // Null is handled before the format, so a missing number is not shown as 0.
    if (Celula.Nulo)
        return Secao == TSecaoCentral::scProdutos && IndiceColuna == 5 ? QStringLiteral("Sem base")
                                                                       : QString();
    const platform::base::TFormatSettings& br = Brasil();
    switch (Coluna.Formato) {
        case TFormatoMedidaCentral::fmTexto:
            return Celula.Texto;
        case TFormatoMedidaCentral::fmData:
            return FormatarMedidaCentral(TFormatoMedidaCentral::fmData, Celula.Numero);
        case TFormatoMedidaCentral::fmMoeda:
            // The second section serves negative values and puts the sign before the currency:
            // -1234.5 reads "-R$ 1.234,50".
            return platform::report::FormatFloat(QStringLiteral("R$ ,0.00;-R$ ,0.00"),
                                                 Celula.Numero, br);
        case TFormatoMedidaCentral::fmPercentual:
            // The percent sign is quoted, so it is plain text and the value is not multiplied:
            // 12.34 reads "12,3%".
            return platform::report::FormatFloat(QStringLiteral("0.0\"%\""), Celula.Numero, br);
        case TFormatoMedidaCentral::fmInteiro:
            return platform::report::FormatFloat(QStringLiteral(",0"), Celula.Numero, br);
        case TFormatoMedidaCentral::fmDecimal:
            return platform::report::FormatFloat(QStringLiteral(",0.####"), Celula.Numero, br);
    }
    return {};
}

QString TituloColunaDetalheCentral(TSecaoCentral Secao, const TColunaCentral& Coluna,
                                   int IndiceColuna) {
    if (Secao == TSecaoCentral::scProdutos && IndiceColuna == 8)
        return QString::fromUtf8("Média diária (un./dia)");
    return Coluna.Titulo;
}

// Entry n names the data column shown at position n; in scVisaoGeral position 0 shows data column
// 1 and position 3 shows data column 0. Each non-empty list holds every index from 0 to its length
// minus 1 exactly once, which an edit must preserve.
QVector<int> OrdemColunasCentral(TSecaoCentral Secao, bool DocumentoSelecionado) {
    switch (Secao) {
        case TSecaoCentral::scVisaoGeral:
            return {1, 2, 5, 0, 3, 4};
        case TSecaoCentral::scVendas:
            if (DocumentoSelecionado)
                return {};
            return {3, 2, 0, 4, 5, 6, 1, 7};
        case TSecaoCentral::scProdutos:
            return {1, 3, 8, 5, 9, 2, 4, 6, 7, 0};
        case TSecaoCentral::scClientes:
            return {1, 3, 4, 7, 0, 2, 5, 6};
        case TSecaoCentral::scFinanceiro:
            return {2, 3, 4, 5, 6, 1, 0};
    }
    return {};
}

TModeloDetalheCentral::TModeloDetalheCentral(QObject* parent) : QAbstractTableModel(parent) {}

void TModeloDetalheCentral::Preencher(const TDetalheCentral& Detalhe, TSecaoCentral Secao) {
    // Rows and section change within one reset, because data() combines both and a view must not
    // ask for cells in between. FComDados keeps its value.
    beginResetModel();
    FDetalhe = Detalhe;
    FSecao = Secao;
    endResetModel();
}

void TModeloDetalheCentral::DefinirComDados(bool ComDados) {
    if (FComDados == ComDados)
        return;
    FComDados = ComDados;
    // The flag affects text and colours in the whole grid, so all cells are reported as changed
    // and no roles are listed. Without rows there is no valid index to report.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, kColunasDetalheCentral - 1));
}

int TModeloDetalheCentral::rowCount(const QModelIndex& parent) const {
    // A table has no child rows, so a valid parent yields 0, as Qt expects of flat models.
    return parent.isValid() ? 0 : int(FDetalhe.Linhas.size());
}

int TModeloDetalheCentral::columnCount(const QModelIndex& parent) const {
    // The grid keeps its ten columns even when the result has fewer; data() leaves the surplus
    // ones empty.
    return parent.isValid() ? 0 : kColunasDetalheCentral;
}

QVariant TModeloDetalheCentral::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= FDetalhe.Linhas.size())
        return {};
    const int c = index.column();
    if (c >= FDetalhe.Colunas.size())
        return {};
    const TLinhaCentral& linha = FDetalhe.Linhas[index.row()];
    if (c >= linha.Celulas.size())
        return {};
    const TCelulaCentral& celula = linha.Celulas[c];
    const TColunaCentral& coluna = FDetalhe.Colunas[c];
    switch (role) {
        case Qt::DisplayRole:
            // The display-text rule ("Sem base") holds only with data.
            if (celula.Nulo && !FComDados)
                return QString();
            return TextoDetalheCentral(FSecao, coluna, celula, c);
        // Gives the typed value instead of the formatted text: a string, a date or a double. A
        // null cell gives an invalid QVariant, while the display role gives a string.
        case Qt::EditRole:
            if (celula.Nulo)
                return {};
            if (coluna.Formato == TFormatoMedidaCentral::fmTexto)
                return celula.Texto;
            if (coluna.Formato == TFormatoMedidaCentral::fmData)
                return DataDoNumeroCentral(celula.Numero);
            return celula.Numero.ToDouble();
        case Qt::TextAlignmentRole:
            return Numerica(coluna.Formato) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                            : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::ForegroundRole:
            if (!FComDados)
                return {};
            switch (EstiloDetalheCentral(FSecao, linha, c)) {
                case TEstiloCelulaCentral::ecNegativo:
                    return QBrush(TEstilosCentral::NegativoTexto());
                case TEstiloCelulaCentral::ecAviso:
                    return QBrush(TEstilosCentral::AvisoTexto());
                case TEstiloCelulaCentral::ecNenhum:
                    break;
            }
            return {};
        case Qt::BackgroundRole:
            // Only the warning style has a background; negative stock is marked by its text colour
            // alone.
            if (FComDados &&
                EstiloDetalheCentral(FSecao, linha, c) == TEstiloCelulaCentral::ecAviso)
                return QBrush(TEstilosCentral::AvisoFundo());
            return {};
        default:
            return {};
    }
}

QVariant TModeloDetalheCentral::headerData(int section, Qt::Orientation orientation,
                                           int role) const {
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole) {
        // Columns beyond the result still need a caption: with 7 result columns, section 7 reads
        // "Coluna7".
        if (section < FDetalhe.Colunas.size())
            return TituloColunaDetalheCentral(FSecao, FDetalhe.Colunas[section], section);
        return QStringLiteral("Coluna%1").arg(section);
    }
    if (role == Qt::ForegroundRole)
        return QBrush(TEstilosCentral::CabecalhoTexto());
    if (role == Qt::BackgroundRole)
        return QBrush(TEstilosCentral::CabecalhoFundo());
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace analytics
