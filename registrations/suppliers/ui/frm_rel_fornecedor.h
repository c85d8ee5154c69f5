#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "registrations/suppliers/store/consultas_fornecedor.h"

#include <memory>

namespace platform::report {
class ReportDataset;
}

namespace registrations {

inline const QString kMenuRelatorioFornecedores = QStringLiteral("btnRelFornecedor");

// The supplier report's data and layout: the company heading ("Empresa") and one line per
// supplier ("Fornecedores") on A4 with 10 mm margins.
class TdmRelatorioFornecedor {
public:
    // Recreates both tables from the data and answers the report ready to prepare, with the
    // variables "Titulo" and "NomeArquivo".
    framework::TRelatorioPtr Carregar(const TDadosRelatorioFornecedor& Dados);
    static platform::report::ReportDefinition Relatorio();

private:
    std::shared_ptr<platform::report::ReportDataset> FEmpresa;
    std::shared_ptr<platform::report::ReportDataset> FFornecedores;
};

// "Relatório de Fornecedores": no filters, built as soon as the tab shows.
class TfrmRelFornecedor : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelFornecedor(QWidget* parent = nullptr);
    ~TfrmRelFornecedor() override;

    // Where the data come from (the database of "DtmConn_Firebird" by default).
    void DefinirConsulta(std::unique_ptr<IConsultaRelatorioFornecedor> Consulta);

protected:
    bool PossuiFiltros() const override { return false; }
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TdmRelatorioFornecedor FRelatorio;
    std::unique_ptr<IConsultaRelatorioFornecedor> FConsulta;
};

}  // namespace registrations
