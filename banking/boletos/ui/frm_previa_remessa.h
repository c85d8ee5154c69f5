#pragma once

#include <memory>

#include "banking/boletos/store/consulta_relatorio_remessa_firedac.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

namespace banking {

inline const QString kMsgSelecioneRemessaVisualizar =
    QString::fromUtf8("Selecione uma remessa para visualizar.");
inline const QString kMsgRemessaNaoEncontradaVisualizar =
    QString::fromUtf8("Remessa não encontrada para visualização.");

// The remittance check report: "REMESSA DE BOLETOS" under the company, the remittance's
// header (number, date, operator, quantity, total, bank) and its titles; A4 portrait;
// NomeArquivo "Conferência da remessa".
class TdmRelatorioRemessa {
public:
    static platform::report::ReportDefinition Relatorio();
    // The company (DBEmpresa), the remittance (DBBoletoRemessa) and its titles
    // (DBBoletoRemessaTitulos) loaded into the report.
    framework::TRelatorioPtr Carregar(const TDadosRelatorioRemessa& Dados) const;
};

// "Conferência da remessa": the check report of one remittance, previewed as soon as the tab
// opens (no filters).
class TfrmPreviaRemessa : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmPreviaRemessa(QWidget* parent = nullptr);
    // Opens the report of the remittance under the rights of the receivables ("btnFinReceber").
    static TfrmPreviaRemessa* Exibir(qint64 Codigo);
    void DefinirCodigo(qint64 Codigo) { FCodigo = Codigo; }
    // Where the remittance is read (the program's connection by default).
    void DefinirConsulta(std::unique_ptr<IConsultaRelatorioRemessa> Consulta);

protected:
    bool PossuiFiltros() const override { return false; }
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    qint64 FCodigo = 0;
    std::unique_ptr<IConsultaRelatorioRemessa> FConsulta;
    TdmRelatorioRemessa FRelatorio;
};

}  // namespace banking
