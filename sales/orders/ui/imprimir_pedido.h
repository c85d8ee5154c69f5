#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "sales/orders/store/consulta_impressao_pedido_firedac.h"
#include "sales/orders/ui/relatorios_pedido.h"

#include <functional>
#include <memory>

class QComboBox;
class QPushButton;

namespace sales {

// "Impressão do Pedido": the format ("Folha inteira", "Meia folha", "Bobina"), remembered in
// the [PEDIDO] keys of config.ini as soon as it is chosen; "Imprimir" (F12) prints the order
// through the printer dialog and leaves the dialog open, "Visualizar" (F10) closes it and
// opens the preview tab in the chosen format.
class TfrmPedidoImpressao : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmPedidoImpressao(QWidget* parent = nullptr);

    QComboBox* cbFormato = nullptr;
    QPushButton* btVisualizar = nullptr;

    int Codigo() const { return FCodigo; }
    void SetCodigo(int Codigo) { FCodigo = Codigo; }
    TFormatoImpressaoPedido FormatoSelecionado() const;
    // The combo's change: writes MeiaFolha and EmitirEmBobina at once.
    void SelecionarFormato();
    // Prints the order (errors as the warning "Impressão de pedido").
    void ImprimirPedido();
    void VisualizarClick();

    // Where the order is read (the program's connection by default), how a prepared order is
    // printed (the printer dialog by default) and what "Visualizar" opens (the preview tab by
    // default); tests replace them.
    void DefinirConsulta(std::shared_ptr<IConsultaImpressaoPedido> Consulta);
    void DefinirImpressao(std::function<void(const platform::report::PreparedReport&)> Imprimir);
    void DefinirVisualizacao(std::function<void(int, TFormatoImpressaoPedido)> Visualizar);

protected:
    bool FormKeyDown(QKeyEvent& tecla) override;

private:
    int FCodigo = 0;
    bool FCarregandoFormato = false;
    std::shared_ptr<IConsultaImpressaoPedido> FConsulta;
    std::function<void(const platform::report::PreparedReport&)> FImprimir;
    std::function<void(int, TFormatoImpressaoPedido)> FVisualizar;
};

// The preview tab "Pedido" of one order in one format: no filters, generated as it shows; it
// offers printing and the PDF and spreadsheet export of the framework.
class TfrmPreviaImpressaoPedido : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmPreviaImpressaoPedido(QWidget* parent = nullptr);
    // Opens the tab for the logged-in user under the menu item "btnPedido".
    static TfrmPreviaImpressaoPedido* Exibir(int Codigo, TFormatoImpressaoPedido Formato);
    void Configurar(int Codigo, TFormatoImpressaoPedido Formato);
    void DefinirConsulta(std::shared_ptr<IConsultaImpressaoPedido> Consulta);

protected:
    bool PossuiFiltros() const override { return false; }
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    int FCodigo = 0;
    TFormatoImpressaoPedido FFormato = TFormatoImpressaoPedido::foBobina;
    std::shared_ptr<IConsultaImpressaoPedido> FConsulta;
    TdmRelatoriosPedido FRelatorio;
};

inline const QString kTituloImpressaoPedido = QString::fromUtf8("Impressão de pedido");
inline const QString kMsgNaoPreparouPedido =
    QString::fromUtf8("Não foi possível preparar o pedido.");

}  // namespace sales
