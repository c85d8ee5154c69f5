#pragma once

#include "analytics/dashboard/core/dados_central.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

namespace analytics {

// The dashboard page's summary: a landscape page with the heading, the four cards, the detail
// rows of the page (columns at the places of PosicoesColunasResumoCentral) and "Página n de m".
class TdmCentralGerencialResumo {
public:
    static platform::report::ReportDefinition Modelo(const TDetalheCentral& Detalhe);
    framework::TRelatorioPtr Carregar(const TPaginaCentral& Pagina,
                                      const TFiltroCentral& Filtro) const;
};

// "Resumo da Central Gerencial": a report tab without filters, shown at once.
class TfrmCentralGerencialResumo : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmCentralGerencialResumo(QWidget* parent = nullptr);
    void Configurar(const TPaginaCentral& Pagina, const TFiltroCentral& Filtro, bool PodeExportar);

protected:
    bool PossuiFiltros() const override { return false; }
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TdmCentralGerencialResumo FModelo;
    framework::TRelatorioPtr FRelatorio;
};

}  // namespace analytics
