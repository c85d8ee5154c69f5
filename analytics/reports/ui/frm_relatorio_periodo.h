#pragma once

#include "analytics/filters/store/opcoes_filtro_relatorio.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "framework/startup/store/dtm_conn.h"

#include <QDate>
#include <memory>

class QVBoxLayout;

namespace platform::ui {
class TEditorData;
}

namespace analytics {

namespace relatorios {
class TCaixaOpcoes;
}

// A sales or tax report tab whose filters are a period and what follows it: the filter column
// (margins off, each tab adds its own filters and the closing stretch), the "Data inicial" and
// "Data final" editors (edDataIni, edDataFim) and the start date focused first.
class TfrmRelatorioPeriodo : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    platform::ui::TEditorData* edDataIni = nullptr;
    platform::ui::TEditorData* edDataFim = nullptr;
    // The first filter, the start date.
    bool FocarCampos() override;

protected:
    TfrmRelatorioPeriodo(QWidget* parent, const QString& Nome, const QString& Titulo);
    // The two date editors with their first values, each under its caption.
    void Periodo(const QDate& Inicio, const QDate& Fim);
    // The "Produto" filter (cbProduto) over the products listed, under its caption.
    relatorios::TCaixaOpcoes* FiltroProduto(const QVector<TProdutoFiltroRelatorio>& Produtos);
    // The query given, or the one over the program's connection.
    template <class TPadrao, class TConsulta>
    static std::shared_ptr<TConsulta> ConsultaOuPadrao(std::shared_ptr<TConsulta> Consulta) {
        if (!Consulta)
            return std::make_shared<TPadrao>(framework::kDefinicaoConexao);
        return Consulta;
    }

    QVBoxLayout* FFiltros = nullptr;  // the filter column
};

// The first and the last day of the current month.
QDate PrimeiroDoMes();
QDate UltimoDoMes();

}  // namespace analytics
