#pragma once

#include <functional>
#include <memory>

#include "dfe/empresa/ui/frm_nfeletronica_selecionar_certificado.h"
#include "framework/forms/ui/frm_basico.h"
#include "framework/settings/ui/editor_configuracao.h"
#include "platform/db/memory_table.h"
#include "transport/ciot/config/core/canal_ciot.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace dfe {
class TDFeSSL;
}

namespace framework {
class TRegistroEditoresConfiguracao;
}

namespace transport {

// "Configuração de CIOT": the homologation channel configurations of the company, edited in a
// memory table through the editors above a read-only grid and saved as a whole by the settings
// centre (its section "CIOT"). No configuration is deleted here.
class TfrmCIOTCanaisCadastro : public framework::TfrmBasicaBranco,
                               public framework::IEditorConfiguracao {
    Q_OBJECT
public:
    explicit TfrmCIOTCanaisCadastro(QWidget* parent = nullptr);
    ~TfrmCIOTCanaisCadastro() override;

    // Reads the company and the configurations, loads them as unchanged rows and moves to the
    // first one. The interfaces stay with the form until it is discarded.
    void Abrir(std::shared_ptr<IConsultaCanaisCIOT> consulta,
               std::shared_ptr<IGravacaoCanalCIOT> gravacao);
    // Posts the current row and saves the edited list against the list read at opening; the
    // rules' "Canal n. ..." lines and the storage's refusals pass to the caller.
    void GravarNaCentral(bool validarEmissao) override;

    void NovoCanalClick();
    void SelecionarCertificadoClick();
    void LimparCertificadoClick();

    // The workstation's certificates for the picker (default: the NF-e's A1 folder and
    // token) and the way the picker is shown (default: modally). Tests replace both.
    std::function<std::unique_ptr<dfe::IConsultaCertificadosNFe>()> ConsultaCertificados;
    std::function<int(dfe::TfrmNFEletronicaSelecionarCertificado&)> ExibirSeletor;
    // Called by PrepararNaCentral: obtains the two interfaces and opens the form.
    std::function<void(TfrmCIOTCanaisCadastro&)> AbrirNaCentral;

    // IEditorConfiguracao
    QWidget* CorpoEditor() override { return pnCorpo; }
    QString AssinaturaDados() const override;
    bool GravarConfiguracao() override;
    void DescartarAlteracoes() override;
    void PrepararNaCentral() override;
    // Rows changed since opening, or a row in edit or insert that was modified.
    bool AlteracoesEmCache() const override;
    // Only the storage's unconfirmed commit: the rules and the storage's refusals store nothing.
    bool FalhaDeixaGravacaoEmDuvida(const std::exception& erro) const override;

    platform::db::MemoryTable Rascunho;

    QLabel* lbEmpresa = nullptr;
    QComboBox* edCanal = nullptr;
    QLineEdit* edEscopo = nullptr;
    QCheckBox* ckAtiva = nullptr;
    QPushButton* NovoCanal = nullptr;
    QLabel* lbCertificado = nullptr;
    QLineEdit* edCertificado = nullptr;
    QPushButton* SelecionarCertificado = nullptr;
    QPushButton* LimparCertificado = nullptr;
    QLabel* lbMatriz = nullptr;
    QLineEdit* edMatriz = nullptr;
    QLabel* lbIntegrador = nullptr;
    QLineEdit* edIntegrador = nullptr;
    QTableWidget* Canais = nullptr;

protected:
    // Focus on the first field that takes input.
    void showEvent(QShowEvent* evento) override;

private:
    void CriarTabela();
    // The current row into editing (a modified row); the value into the field.
    void Alterar(const QString& campo, const QVariant& valor);
    void PostarLinha();
    // Sets the editors for the current row (captions, visibility, read only) and its values.
    void dsRascunhoDataChange();
    void PreencherGrade();
    void AtualizarLinhaGrade();
    void LinhaDaGradeMudou(int linha);

    std::shared_ptr<IConsultaCanaisCIOT> FConsulta;
    std::shared_ptr<IGravacaoCanalCIOT> FGravacao;
    QList<TConfiguracaoCanalCIOT> FOriginais;
    TEmpresaCanalCIOT FEmpresa;
    std::int64_t FUltimoIdTemporario = 0;
    bool FAlteracoesPendentes = false;  // a modified row was posted or a row was added
    bool FLinhaModificada = false;      // the row in edit or insert was modified
    bool FAtualizando = false;
    std::unique_ptr<dfe::TDFeSSL> FSSL;
};

// The two interfaces the dialog works on, as the composition root gives them.
struct TInterfacesCanaisCIOT {
    std::shared_ptr<IConsultaCanaisCIOT> Consulta;
    std::shared_ptr<IGravacaoCanalCIOT> Gravacao;
};

// The dialog as the settings centre's section "CIOT": created when the section is shown and
// opened over the interfaces `compor` gives at that moment.
void RegistrarEditorCanaisCIOT(framework::TRegistroEditoresConfiguracao& registro,
                               std::function<TInterfacesCanaisCIOT()> compor);

}  // namespace transport
