#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "products/production/store/consultas_producao.h"

#include <memory>

namespace products {

// The printed production order: the order with its product, the components with cost and sale
// values, their sums and the "RESUMO" of cost, sale and gross revenue.
class TdmImpressaoProducao {
public:
    static platform::report::ReportDefinition Relatorio();
    framework::TRelatorioPtr Carregar(const TDadosImpressaoProducao& Dados) const;
    // (order's sale total - the components' sale totals) x 100 / the order's, 0 without one.
    static double PercentualVenda(const TDadosImpressaoProducao& Dados);
};

// The preview of one order: no filters, generated as it shows.
class TfrmPreviaImpressaoProducao : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmPreviaImpressaoProducao(QWidget* parent = nullptr);
    // Opens the tab for the logged-in user under the menu item "btnProducao".
    static TfrmPreviaImpressaoProducao* Exibir(int Codigo);
    void DefinirCodigo(int Codigo) { FCodigo = Codigo; }
    void DefinirConsulta(std::shared_ptr<IConsultaImpressaoProducao> Consulta);

protected:
    bool PossuiFiltros() const override { return false; }
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    int FCodigo = 0;
    std::shared_ptr<IConsultaImpressaoProducao> FConsulta;
    TdmImpressaoProducao FRelatorio;
};

}  // namespace products
