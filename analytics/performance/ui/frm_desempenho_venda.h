#pragma once

#include "framework/forms/ui/frm_basico.h"

#include <QDateTime>
#include <memory>

namespace platform::db {
class Connection;
}

namespace analytics {

class TConsultasDesempenhoVenda;
class TFiltroMesesDesempenho;
class TGraficoDesempenho;

// "Graficos de desempenho de vendas": the sales value per month of a range of months, per
// hour over the range (from 2000 to 2013 until a range is applied), and by drilling down per
// day of a clicked month and per hour of a clicked day. One window at a time.
class TfrmDesempenhoVenda : public framework::TfrmBasico {
    Q_OBJECT
public:
    explicit TfrmDesempenhoVenda(QWidget* parent = nullptr);
    ~TfrmDesempenhoVenda() override;

    void btnAplicarClick();
    // A click on a month column and on a day column (the point's index).
    void cvAcumuladoPeriodoSeries1ValueClick(int Indice);
    void cvAcumuladoMensalSeries1ValueClick(int Indice);
    void btnFecharClick();

    QDateTime DataInicial() const { return FDataInicial; }
    QDateTime DataFinal() const { return FDataFinal; }

    TFiltroMesesDesempenho* Filtro = nullptr;
    TGraficoDesempenho* cvAcumuladoPeriodo = nullptr;
    TGraficoDesempenho* cvAcumuladoMensal = nullptr;
    TGraficoDesempenho* cvAcumuladoDiario = nullptr;
    TGraficoDesempenho* cvAcumuladoDiarioGlobal = nullptr;

private:
    std::unique_ptr<platform::db::Connection> FConexao;
    std::unique_ptr<TConsultasDesempenhoVenda> FConsultas;
    QDateTime FDataInicial;
    QDateTime FDataFinal;
};

}  // namespace analytics
