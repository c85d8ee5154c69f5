#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "serviceorders/workshop/ui/relatorios_ordem_servico.h"

#include <functional>
#include <memory>

class QComboBox;
class QPushButton;

namespace serviceorders {

// "Impressão de OS Mecânica": the sheet ("Folha inteira" or "Meia folha", remembered in
// MeiaFolha of [ORDEM_SERVICO] in config.ini, the key the general order's dialog also uses),
// "Imprimir" (F12) printing through the printer dialog, "Visualizar" (F10) opening the
// preview tab; the tab stays open after printing.
class TfrmOrdemServicoImpressao : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmOrdemServicoImpressao(QWidget* parent = nullptr,
                                       const QString& Definicao = framework::kDefinicaoConexao);

    QComboBox* cbFormato = nullptr;
    QPushButton* btVisualizar = nullptr;

    int Codigo() const { return FCodigo; }
    void SetCodigo(int Codigo) { FCodigo = Codigo; }
    TFormatoImpressaoOrdemServico FormatoSelecionado() const;
    void SelecionarFormato(int Indice);
    // Prints the order; every failure becomes the warning "Impressão de ordem de serviço".
    void ImprimirOrdemServico();
    void VisualizarClick();

    // Where a prepared order goes (the printer dialog by default) and what "Visualizar"
    // does (the preview tab by default); tests replace them.
    using TImpressora = std::function<void(const platform::report::PreparedReport&)>;
    static void DefinirImpressora(TImpressora Imprimir);
    void DefinirVisualizacao(std::function<void(int, TFormatoImpressaoOrdemServico)> Visualizar);

protected:
    bool FormKeyDown(QKeyEvent& tecla) override;

private:
    QString FDefinicao;
    int FCodigo = 0;
    bool FCarregandoFormato = false;
    std::function<void(int, TFormatoImpressaoOrdemServico)> FVisualizar;
};

// The preview tab "Ordem de Serviço Mecânica" of one order (no filters, generated as it
// shows; each generation reads the order again).
class TfrmPreviaImpressaoMecanica : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmPreviaImpressaoMecanica(QWidget* parent = nullptr);
    // Opens the tab for the logged-in user under the menu item "btnOrdemServico".
    static TfrmPreviaImpressaoMecanica* Exibir(int Codigo, TFormatoImpressaoOrdemServico Formato);
    void Configurar(int Codigo, TFormatoImpressaoOrdemServico Formato,
                    const QString& Definicao = framework::kDefinicaoConexao);

protected:
    bool PossuiFiltros() const override { return false; }
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    int FCodigo = 0;
    TFormatoImpressaoOrdemServico FFormato = TFormatoImpressaoOrdemServico::foInteiro;
    std::unique_ptr<IConsultaImpressaoOrdemServico> FConsulta;
    TdmRelatoriosOrdemServico FRelatorios;
};

}  // namespace serviceorders
