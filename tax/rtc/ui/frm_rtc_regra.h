#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "tax/rtc/core/aliquota_anp_rtc.h"
#include "tax/rtc/core/catalogo_rtc.h"
#include "tax/rtc/core/regra_rtc.h"

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace platform::db {
class Connection;
}
namespace platform::ui {
class TEditorData;
}

namespace tax {

// "Cadastro de regra RTC": the rule's values, the classification chosen from the catalogue
// (filtered by document) or typed, the operation-indicator picker and the page of the
// monophasic rates per ANP code of the rule as loaded.
class TfrmRTCRegraCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmRTCRegraCadastro(QWidget* parent = nullptr);

    // The catalogue is read on the connection given (the list's).
    void Abrir(const TRegistroRTCRegra& Registro, std::shared_ptr<IRepositorioAliquotaANP> ANP,
               platform::db::Connection* Conexao);
    TRegistroRTCRegra Ler() const;
    void AtualizarAoAtivarAba() override;
    // Reloads the classifications of the chosen document, keeping the typed text.
    void AtualizarClassificacoes();
    void AtualizarDocumentos();
    void AbrirANP();
    void CarregarANP();
    void GravarANP();
    void VoltarRegra();

    QTabWidget* pgcRegra = nullptr;
    QComboBox* cbClassificacao = nullptr;
    QComboBox* cbDocumento = nullptr;
    QLabel* lbDocumentos = nullptr;
    QPushButton* btBuscarClassificacao = nullptr;
    QPushButton* btEditarClassificacao = nullptr;
    QPushButton* btIncluirClassificacao = nullptr;
    QLineEdit* edDescricao = nullptr;
    platform::ui::TEditorData* edInicio = nullptr;
    platform::ui::TEditorData* edFim = nullptr;
    QLineEdit* edCST = nullptr;
    std::array<QLineEdit*, 15> edPercentuais{};
    QComboBox* cbMonofasico = nullptr;
    QLineEdit* edCSTIS = nullptr;
    QLineEdit* edClassificacaoIS = nullptr;
    QLineEdit* edCredito = nullptr;
    QLineEdit* edIndicador = nullptr;
    QPushButton* btIndicador = nullptr;
    QPushButton* btLimparIndicador = nullptr;
    QComboBox* cbUsoPessoal = nullptr;
    QComboBox* cbCBSPendente = nullptr;
    QPushButton* btANP = nullptr;
    // The rates page.
    QLineEdit* edCodigoANP = nullptr;
    QPushButton* btCarregarANP = nullptr;
    QLineEdit* edUnidade = nullptr;
    QLineEdit* edIBS = nullptr;
    QLineEdit* edCBS = nullptr;
    QPushButton* btGravarANP = nullptr;
    QPushButton* btVoltarRegra = nullptr;
    QLabel* lblEstadoANP = nullptr;

private:
    TRegistroRTCRegra FOriginal;
    std::shared_ptr<IRepositorioAliquotaANP> FANP;
    platform::db::Connection* FConexao = nullptr;
    framework::TPermissoesCadastroSimples FPermissoesCatalogo;
    TAliquotaRTC FAliquotaCarregada;
    bool FSeletorPronto = false;
};

// "Regras da Reforma Tributária": the rules by classification and start, with their edit tab.
class TfrmRTCRegraManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmRTCRegraManutencao(QWidget* parent = nullptr);
    ~TfrmRTCRegraManutencao() override;

    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmRTCRegraManutencao* AbrirPeloMenu(QWidget* AOwner);

private:
    std::unique_ptr<platform::db::Connection> Conexao;
};

}  // namespace tax
