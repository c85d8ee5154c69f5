#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "sales/consignments/ui/relatorios_comprovante_condicional.h"

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace sales {

// "Impressão da Condicional": the boxes "Impressão em bobina" and "Emitir Nota Promissória",
// each written to the [CONDICIONAL] keys of config.ini as soon as it changes (ticking the
// promissory note clears the roll); "Imprimir" (F12) prints the receipt through the printer
// dialog, "Visualizar" (F10) closes the chooser and opens the preview tab; Esc cancels.
class TfrmCondicionalImpressao : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmCondicionalImpressao(QWidget* parent = nullptr);

    QCheckBox* ckBobina = nullptr;
    QCheckBox* ckPromissoria = nullptr;
    QLabel* lbDica = nullptr;
    QPushButton* btVisualizar = nullptr;

    int Codigo() const { return FCodigo; }
    void SetCodigo(int Codigo) { FCodigo = Codigo; }
    TFormatoComprovanteCondicional FormatoSelecionado() const;
    void VisualizarClick();

    // What "Imprimir" and "Visualizar" do with the consignment and the format (print directly
    // and open the preview tab by default); tests replace them.
    void DefinirImpressao(std::function<void(int, TFormatoComprovanteCondicional)> Imprimir);
    void DefinirVisualizacao(std::function<void(int, TFormatoComprovanteCondicional)> Visualizar);

protected:
    bool FormKeyDown(QKeyEvent& tecla) override;

private:
    int FCodigo = 0;
    bool FCarregando = false;
    std::function<void(int, TFormatoComprovanteCondicional)> FImprimir;
    std::function<void(int, TFormatoComprovanteCondicional)> FVisualizar;
};

// The preview tab "Condicional" of one receipt (no filters, generated as it shows), and the
// direct print: the report prepared with its errors raised ("Não foi possível preparar o
// comprovante de condicional." when it gives no page), then the printer dialog.
class TfrmPreviaComprovanteCondicional : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmPreviaComprovanteCondicional(QWidget* parent = nullptr);
    // Opens the tab for the logged-in user under the menu item "btnMovCondicional".
    static TfrmPreviaComprovanteCondicional* Exibir(int Codigo,
                                                    TFormatoComprovanteCondicional Formato);
    // Prints without preview; Imprimir receives the prepared report (the printer dialog by
    // default).
    static void Imprimir(
        int Codigo, TFormatoComprovanteCondicional Formato,
        const std::function<void(const platform::report::PreparedReport&)>& Imprimir = {},
        const QString& Definicao = framework::kDefinicaoConexao);
    void Configurar(int Codigo, TFormatoComprovanteCondicional Formato,
                    const QString& Definicao = framework::kDefinicaoConexao);

protected:
    bool PossuiFiltros() const override { return false; }
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    int FCodigo = 0;
    TFormatoComprovanteCondicional FFormato = TFormatoComprovanteCondicional::fcFolha;
    QString FDefinicao = framework::kDefinicaoConexao;
    TdmRelatoriosComprovanteCondicional FRelatorios;
};

inline const QString kMsgNaoPreparouComprovante =
    QString::fromUtf8("Não foi possível preparar o comprovante de condicional.");
inline const QString kDicaComprovante =
    QString::fromUtf8("Sem seleção, o comprovante será emitido em folha.");

}  // namespace sales
