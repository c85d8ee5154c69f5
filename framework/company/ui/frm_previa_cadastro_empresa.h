#pragma once

#include "framework/company/store/relatorio_empresa.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

#include <memory>

namespace platform::report {
class ReportDataset;
}

namespace framework {

// The report of the company's identification: one record "Empresa" with the twelve texts
// (the document and state registration with their masks) and the layout "DADOS DA EMPRESA".
class TdmRelatorioCadastroEmpresa {
public:
    // Empties the table, appends the company and answers the report ready to prepare.
    TRelatorioPtr Carregar(const TDadosRelatorioCadastroEmpresa& Dados);
    // The layout alone: A4, 10 mm margins, the title and the labelled lines; an empty table
    // prints nothing.
    static platform::report::ReportDefinition Relatorio();

private:
    std::shared_ptr<platform::report::ReportDataset> FEmpresa;
};

// The preview "Dados da Empresa" (no filters): as a report tab when the origin is a tab of
// the main window, otherwise a modal window that may export.
class TfrmPreviaCadastroEmpresa : public TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmPreviaCadastroEmpresa(QWidget* parent = nullptr);

    void DefinirDados(const TDadosRelatorioCadastroEmpresa& Dados) { FDados = Dados; }
    const TDadosRelatorioCadastroEmpresa& Dados() const { return FDados; }

    static void Exibir(QWidget* Origem, const TDadosRelatorioCadastroEmpresa& Dados);

protected:
    bool PossuiFiltros() const override { return false; }
    TRelatorioPtr CriarRelatorio() override;

private:
    TDadosRelatorioCadastroEmpresa FDados;
    TdmRelatorioCadastroEmpresa FRelatorio;
};

}  // namespace framework
