#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "framework/forms/ui/frm_basico.h"
#include "products/gs1/core/etiqueta_gs1.h"
#include "products/gs1/ui/modelos_impressao_gs1.h"

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::report {
class PreparedReport;
}

namespace products {

// The print dialog of one saved GS1 label: the model (remembered in [ETIQUETASGS1] Modelo as
// soon as it is chosen), the SISB registration for "WALMART ( SISB )", "Imprimir" (F12)
// straight to the [IMPRESSORAS] GS1 printer and "Visualizar" (F10) to the preview tab; both
// close the dialog once done, an error is a warning and keeps it open.
class TfrmEtiquetasGS1Impressao : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    explicit TfrmEtiquetasGS1Impressao(QWidget* parent = nullptr);
    // Shows the dialog for the label modally.
    static void ImprimirEtiqueta(int AExtensao, int ASerialCaixa);

    void DefinirChave(const TChaveEtiquetaGS1& Chave) { FChave = Chave; }
    // Where the label is read (the program's connection by default) and what printing and the
    // preview do with the prepared data (tests replace them).
    using TSaida = std::function<void(const TDadosImpressaoGS1&, TModeloImpressaoGS1,
                                      const QString& Impressora)>;
    void DefinirConsulta(std::shared_ptr<IConsultaImpressaoGS1> Consulta);
    void DefinirSaidas(TSaida Imprimir, TSaida Visualizar);

    QComboBox* cbModelo = nullptr;
    QLabel* lbSISB = nullptr;
    QLineEdit* edSISB = nullptr;
    QPushButton* btVisualizar = nullptr;

    // The model of the chosen position; none without a choice.
    std::optional<TModeloImpressaoGS1> ModeloSelecionado() const;
    void VisualizarClick();

protected:
    bool FormKeyDown(QKeyEvent& tecla) override;
    void btConfirmaClick() override;

private:
    void SelecionarModelo();
    void Executar(bool Visualizar);
    TChaveEtiquetaGS1 FChave;
    std::shared_ptr<IConsultaImpressaoGS1> FConsulta;
    TSaida FImprimir;
    TSaida FVisualizar;
};

// The preview tab of one GS1 label in one model: no filters, generated as it shows.
class TfrmPreviaImpressaoGS1 : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmPreviaImpressaoGS1(QWidget* parent = nullptr);
    // Opens the tab for the logged-in user under the menu item "btnControleLote".
    static TfrmPreviaImpressaoGS1* Exibir(const TDadosImpressaoGS1& Dados,
                                          TModeloImpressaoGS1 Modelo, const QString& Impressora);
    // Prints without preview: on the named printer, or through the print dialog without a
    // name; EInvalidOpException "Não foi possível preparar a etiqueta GS1." when the label
    // cannot be laid out.
    static void Imprimir(const TDadosImpressaoGS1& Dados, TModeloImpressaoGS1 Modelo,
                         const QString& Impressora);
    // The pages of the label as printing gets them (the same failure).
    static platform::report::PreparedReport Preparar(const TDadosImpressaoGS1& Dados,
                                                     TModeloImpressaoGS1 Modelo);
    void Configurar(const TDadosImpressaoGS1& Dados, TModeloImpressaoGS1 Modelo,
                    const QString& Impressora);

protected:
    bool PossuiFiltros() const override { return false; }
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TDadosImpressaoGS1 FDados;
    TModeloImpressaoGS1 FModelo = TModeloImpressaoGS1::miSIF;
    QString FImpressora;
    TdmModelosImpressaoGS1 FRelatorios;
};

// The dialog's models in list order.
const QStringList& TextosModelosGS1();

namespace mensagens_impressao_gs1 {
inline const QString kTitulo = QStringLiteral("Etiquetas GS1");
inline const QString kInformeSISB =
    QString::fromUtf8("Informe o número do registro SISB para imprimir a etiqueta.");
inline const QString kNaoPreparou = QString::fromUtf8("Não foi possível preparar a etiqueta GS1.");
}  // namespace mensagens_impressao_gs1

}  // namespace products
