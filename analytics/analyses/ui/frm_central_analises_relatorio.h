#pragma once

#include <QString>

#include "analytics/analyses/core/resultado_analise.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

namespace analytics {

// The preview's report: a landscape page with the heading (title, company, criteria, context,
// moment, coverage), the column blocks one after the other (each on a new page, its heading
// repeated) and "Página n de m".
class TdmCentralAnalisesRelatorio {
public:
    static platform::report::ReportDefinition Modelo();
    // The report of a result; EArgumentoAnalise "Execute a análise antes de abrir a prévia."
    // without columns.
    framework::TRelatorioPtr Carregar(const QString& Titulo, const QString& Criterios,
                                      const TResultadoAnalise& Dados) const;
};

// "Prévia da Central de Análises": a report tab without filters that shows the result as soon
// as it opens; its Excel button saves the result as the analysis' own XLSX.
class TfrmCentralAnalisesRelatorio : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmCentralAnalisesRelatorio(QWidget* parent = nullptr);

    void Configurar(const QString& Titulo, const QString& Criterios, bool PodeExportar,
                    const TResultadoAnalise& Dados);
    // Asks the file, then ExcelAnalise.
    void ExcelAnaliseClick();
    // False and nothing written without the export right.
    bool ExcelAnalise(const QString& Arquivo);

protected:
    bool PossuiFiltros() const override { return false; }
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TdmCentralAnalisesRelatorio FModelo;
    framework::TRelatorioPtr FRelatorio;
    TResultadoAnalise FDados;
    QString FTitulo;
    QString FCriterios;
};

}  // namespace analytics
