#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "serviceorders/general/core/impressao_os_geral.h"
#include "serviceorders/general/ui/relatorios_impressao_os_geral.h"

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace platform::report {
class PreparedReport;
}

namespace serviceorders {

// "Impressão de OS Geral": the format, remembered in config.ini ([OSGERAL] AgruparProdServ,
// [ORDEM_SERVICO] MeiaFolha) as soon as it is chosen; "Imprimir" (F12) prints the order and
// leaves the dialog open; "Visualizar" (F10) runs the owner's preview action.
class TfrmOSGeralImpressao : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmOSGeralImpressao(QWidget* parent = nullptr);

    QLabel* lbFormato = nullptr;
    QComboBox* cbFormato = nullptr;
    QPushButton* btVisualizar = nullptr;
    int FCodigo = 0;

    TFormatoImpressaoOSGeral FormatoSelecionado() const;
    void SelecionarFormato();
    // Prints the order through the printer; a failure is the warning "Impressão de ordem de
    // serviço" and the dialog stays open and enabled.
    void ImprimirOrdemServico();

    // Where the order is read, how a prepared order is printed (the printer dialog by default)
    // and what "Visualizar" runs (the preview tab of FCodigo by default).
    void DefinirConsulta(std::shared_ptr<IConsultaImpressaoOSGeral> Consulta);
    void DefinirImpressao(std::function<void(const platform::report::PreparedReport&)> Imprimir);
    void DefinirVisualizacao(std::function<void()> Visualizar);

protected:
    bool FormKeyDown(QKeyEvent& tecla) override;

private:
    bool FCarregandoFormato = false;
    std::shared_ptr<IConsultaImpressaoOSGeral> FConsulta;
    std::function<void(const platform::report::PreparedReport&)> FImprimir;
    std::function<void()> FVisualizar;
};

// "Ordem de Serviço Geral": the preview tab of one order in one format, generated as it shows.
class TfrmPreviaImpressaoGeral : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmPreviaImpressaoGeral(QWidget* parent = nullptr);
    // Opens the tab for the session user under the right of "btnOrdemServicos".
    static TfrmPreviaImpressaoGeral* Exibir(int Codigo, TFormatoImpressaoOSGeral Formato);
    void Configurar(int Codigo, TFormatoImpressaoOSGeral Formato);
    void DefinirConsulta(std::shared_ptr<IConsultaImpressaoOSGeral> Consulta);

protected:
    bool PossuiFiltros() const override { return false; }
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    int FCodigo = 0;
    TFormatoImpressaoOSGeral FFormato = TFormatoImpressaoOSGeral::foGeralInteira;
    std::shared_ptr<IConsultaImpressaoOSGeral> FConsulta;
    TdmRelatoriosImpressaoOSGeral FRelatorios;
};

inline const QString kMenuOrdemServicosGeral = QStringLiteral("btnOrdemServicos");

}  // namespace serviceorders
