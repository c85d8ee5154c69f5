#pragma once

#include "finance/reports/store/relatorio_bordero.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

#include <memory>

namespace finance {

// "BORDERÔ DE PAGAMENTO - CONTAS A PAGAR": the company's header, one line per title (supplier,
// document, value) and "Total do BORDERÔ:"; NomeArquivo "Borderô de pagamento <code>".
class TdmRelatorioBordero {
public:
    static platform::report::ReportDefinition Relatorio();
    framework::TRelatorioPtr Carregar(const TDadosRelatorioBordero& Dados, int Codigo) const;
};

// The print preview of a payment batch, generated as soon as the tab opens.
class TfrmPreviaBordero : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmPreviaBordero(QWidget* parent = nullptr);
    // Opens the preview of the batch under the rights of "btnFinPagarBordero".
    static TfrmPreviaBordero* Exibir(int Codigo);
    void DefinirCodigo(int Codigo) { FCodigo = Codigo; }
    // Where the batch is read (the program's connection by default; tests replace it).
    void DefinirConsulta(std::unique_ptr<IConsultaRelatorioBordero> Consulta);

protected:
    bool PossuiFiltros() const override { return false; }
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    int FCodigo = 0;
    std::unique_ptr<IConsultaRelatorioBordero> FConsulta;
    TdmRelatorioBordero FRelatorio;
};

}  // namespace finance
