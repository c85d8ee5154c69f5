#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "registrations/contracts/core/contrato.h"
#include "registrations/contracts/store/relatorio_contratos.h"
#include "registrations/customers/ui/cadastro_do_cliente.h"
#include "registrations/customers/ui/relatorio_do_cliente.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace platform::ui {
class TEditorData;
}

namespace registrations {

// The edit tab of a contract: code, customer (selector over the list's catalogue), start,
// end, value, active and remarks; the registration date is kept as it was opened.
class TfrmContratoCadastroAba : public TfrmCadastroDoClienteAba {
    Q_OBJECT
public:
    explicit TfrmContratoCadastroAba(QWidget* parent = nullptr);

    void Abrir(const TRegistroContrato& Registro, platform::db::MemoryTable* Clientes,
               std::function<void()> RecarregarClientes);
    TRegistroContrato Ler() const;

    platform::ui::TEditorData* edInicio = nullptr;
    platform::ui::TEditorData* edFim = nullptr;
    QLineEdit* edValor = nullptr;
    QCheckBox* chkAtivo = nullptr;

private:
    QDateTime FCadastro;
};

// "Contratos": the list of contracts with their customer, the edit tab and the report.
class TfrmContratoManutencaoAba : public TfrmListaDoClienteAba {
    Q_OBJECT
public:
    explicit TfrmContratoManutencaoAba(QWidget* parent = nullptr);

    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmContratoManutencaoAba* AbrirPeloMenu(QWidget* AOwner);
    // "Relatório": the contracts report, only while no edit tab is shown.
    void AbrirRelatorio() override;
    void CarregarClientesContrato() { CarregarClientes(); }
    // The deletion question's text: "contrato " + code + " - " + the customer's name.
    QString Descrever(const TRegistroContrato& Registro) const;
};

// The report "Modelo": the contracts with their totals, "Saldo" and the summary "RESUMO".
class TdmRelatorioContratos {
public:
    framework::TRelatorioPtr Carregar(const TDadosRelatorioContratos& Dados, const QString& Titulo);
    static platform::report::ReportDefinition Modelo();
};

// "Contratos" report tab.
class TfrmRelContrato : public TfrmRelatorioDoClienteAba {
    Q_OBJECT
public:
    explicit TfrmRelContrato(QWidget* parent = nullptr);

    TCriteriosContratos Criterios() const;
    QString Titulo() const;

    QComboBox* cbSituacao = nullptr;
    QComboBox* cbPeriodo = nullptr;
    QComboBox* cbOrdem = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    std::unique_ptr<IConsultaRelatorioContratos> FConsulta =
        std::make_unique<TConsultaRelatorioContratosFireDAC>(framework::kDefinicaoConexao);
    TdmRelatorioContratos FRelatorio;
};

}  // namespace registrations
