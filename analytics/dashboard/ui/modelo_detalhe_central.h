#pragma once

#include "analytics/dashboard/core/dados_central.h"
#include "analytics/dashboard/ui/estilos_central.h"

#include <QAbstractTableModel>

namespace analytics {

// The detail grid's fixed set of ten columns.
inline constexpr int kColunasDetalheCentral = 10;

enum class TEstiloCelulaCentral { ecNenhum, ecNegativo, ecAviso };

// The style of a data cell: in products the stock and situation cells of a row with negative
// stock are red, else warning when the situation is not "Acompanhar"; in finance the overdue
// days above 0 are a warning.
TEstiloCelulaCentral EstiloDetalheCentral(TSecaoCentral Secao, const TLinhaCentral& Linha,
                                          int Coluna);
// The text a cell shows: its format with comma and point, "Sem base" for an empty coverage in
// products, empty for another null cell.
QString TextoDetalheCentral(TSecaoCentral Secao, const TColunaCentral& Coluna,
                            const TCelulaCentral& Celula, int IndiceColuna);
// The column caption: the result column's name, but "Média diária (un./dia)" for column 8 of
// products.
QString TituloColunaDetalheCentral(TSecaoCentral Secao, const TColunaCentral& Coluna,
                                   int IndiceColuna);
// Data index per display position ({} keeps the data order).
QVector<int> OrdemColunasCentral(TSecaoCentral Secao, bool DocumentoSelecionado);

// The page's detail rows under the ten columns Coluna0..Coluna9, column n always data column
// n. Styles and the display texts of the rules above apply only while the page is the one
// shown with data.
class TModeloDetalheCentral : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TModeloDetalheCentral(QObject* parent = nullptr);

    void Preencher(const TDetalheCentral& Detalhe, TSecaoCentral Secao);
    void DefinirComDados(bool ComDados);
    bool ComDados() const { return FComDados; }
    int QuantidadeColunas() const { return int(FDetalhe.Colunas.size()); }
    const TDetalheCentral& Detalhe() const { return FDetalhe; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    TDetalheCentral FDetalhe;
    TSecaoCentral FSecao = TSecaoCentral::scVisaoGeral;
    bool FComDados = false;
};

}  // namespace analytics
