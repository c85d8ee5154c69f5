#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "platform/db/memory_table.h"

#include <QDateTime>
#include <memory>

class QGroupBox;
class QRadioButton;

namespace platform::db {
class Connection;
}
namespace platform::ui {
class TGradeDados;
}

namespace analytics {

class TConsultasDesempenhoProduto;
class TFiltroMesesDesempenho;
class TGraficoDesempenho;

// "Curva ABC de produtos": the ABC curve of the products sold in a range of months (by value
// or by quantity) and, for the product of the selected row, its quantities per day of the
// range, per hour of the range and, on a click on a day, per hour of that day. One window at
// a time.
class TfrmDesempenhoProduto : public framework::TfrmBasico {
    Q_OBJECT
public:
    explicit TfrmDesempenhoProduto(QWidget* parent = nullptr);
    ~TfrmDesempenhoProduto() override;

    void btnAplicarClick();
    // Every change of the selected row of the curve.
    void dtsCurvaABCDataChange();
    // A click on a day column of the period chart (the point's index).
    void FiltrarVendasDia(int Indice);
    void btnFecharClick();

    QDateTime DataInicial() const { return FDataInicial; }
    QDateTime DataFinal() const { return FDataFinal; }

    // The rows of the curve shown in the grid.
    platform::db::MemoryTable qryCurvaABC;
    TFiltroMesesDesempenho* Filtro = nullptr;
    QGroupBox* rgrTipo = nullptr;
    QRadioButton* rbValorAcumulado = nullptr;
    QRadioButton* rbQuantidadeVendida = nullptr;
    platform::ui::TGradeDados* DBGrid = nullptr;
    TGraficoDesempenho* cvVendasPeriodoQuantidade = nullptr;
    TGraficoDesempenho* cvVendaHoraGeral = nullptr;
    TGraficoDesempenho* cvVendasDiaQuantidade = nullptr;

private:
    // The product and description of the selected row; false without one.
    bool ProdutoSelecionado(int& Produto, QString& Descricao) const;

    std::unique_ptr<platform::db::Connection> FConexao;
    std::unique_ptr<TConsultasDesempenhoProduto> FConsultas;
    QDateTime FDataInicial;
    QDateTime FDataFinal;
    bool FCurvaAberta = false;
    bool FCarregando = false;
};

}  // namespace analytics
