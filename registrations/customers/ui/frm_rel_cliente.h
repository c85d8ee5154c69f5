#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "registrations/customers/store/relatorio_clientes.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace platform::ui {
class TEditorData;
}

namespace registrations {

// The customer list ("relClientes", optionally grouped by customer group) and the birthday
// list ("relAniversariantes"), on the datasets "DBEmpresa", "DBCliente" and "DBCliAniversario".
class TdmRelatorioCliente {
public:
    framework::TRelatorioPtr Carregar(const TDadosRelatorioCliente& Dados,
                                      const TFiltroRelatorioCliente& Filtro);
    static platform::report::ReportDefinition RelClientes();
    static platform::report::ReportDefinition RelAniversariantes();
};

// "Relatório de Clientes".
class TfrmRelCliente : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelCliente(QWidget* parent = nullptr);

    // The filter as the panel holds it.
    TFiltroRelatorioCliente Filtro() const;
    void AlterarTipoClick();

    QCheckBox* chkAniversariantes = nullptr;
    QComboBox* cbMesInicial = nullptr;
    QComboBox* cbMesFinal = nullptr;
    QComboBox* cbTipoData = nullptr;
    platform::ui::TEditorData* edDataInicial = nullptr;
    platform::ui::TEditorData* edDataFinal = nullptr;
    QComboBox* cbGrupo = nullptr;
    QLineEdit* edObservacao = nullptr;
    QComboBox* cbOrdem = nullptr;
    QCheckBox* chkAgrupar = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    std::unique_ptr<IConsultaRelatorioCliente> FConsulta;
    TdmRelatorioCliente FRelatorios;
};

// The record cards "relFicha" on "DBEmpresa" and "DBCliFicha".
class TdmRelatorioFichaCliente {
public:
    framework::TRelatorioPtr Carregar(const TDadosRelatorioFichaCliente& Dados);
    static platform::report::ReportDefinition RelFicha();
};

// "Ficha de Cliente".
class TfrmRelClienteFicha : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelClienteFicha(QWidget* parent = nullptr);

    TFiltroRelatorioFichaCliente Filtro() const;
    // The interval box enables the two codes; unchecked, both are emptied.
    void ckIntervaloClick();

    QCheckBox* ckIntervalo = nullptr;
    QLineEdit* edCodigoInicial = nullptr;
    QLineEdit* edCodigoFinal = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    std::unique_ptr<IConsultaRelatorioFichaCliente> FConsulta;
    TdmRelatorioFichaCliente FRelatorios;
};

}  // namespace registrations
