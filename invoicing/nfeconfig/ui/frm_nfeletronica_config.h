#pragma once

#include <QHash>
#include <functional>
#include <memory>

#include "framework/forms/ui/frm_basico.h"
#include "framework/settings/ui/editor_configuracao.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace dfe {
class TDFeSSL;
class TSessaoConfiguracaoNFe;
}  // namespace dfe

namespace invoicing {

// "Configurar Nota Fiscal Eletrônica": the company's NF-e configuration row in five tabs
// (general, e-mail, proxy, time zone, DF-e distribution) over its editing session. Every edit
// goes to the session at once; "Salvar" checks the mandatory items and saves. The passwords
// show back only what was typed in this window. The settings centre hosts the same editor.
class TfrmNFEletronicaConfig : public framework::TfrmBasicaBranco,
                               public framework::IEditorConfiguracao {
    Q_OBJECT
public:
    // The session on the connection definition, under the installation's key (empty: the
    // key of the installation's secrets).
    explicit TfrmNFEletronicaConfig(QWidget* parent = nullptr,
                                    const QString& definicao = QStringLiteral("DtmConn_Firebird"),
                                    QByteArray chave = {});
    ~TfrmNFEletronicaConfig() override;

    QTabWidget* Abas = nullptr;
    // The editor of a column (line edits), the UF list and the option groups.
    QLineEdit* Campo(const QString& coluna) const { return FCampos.value(coluna); }
    QComboBox* UF = nullptr;
    QButtonGroup* Orientacao = nullptr;  // ids: 0 "R", 1 "P"
    QButtonGroup* Ambiente = nullptr;    // ids: 0 "P", 1 "H"
    QButtonGroup* ModoFuso = nullptr;    // ids: the mode
    QComboBox* FusoManual = nullptr;
    QCheckBox* ConexaoSegura = nullptr;
    // This workstation's folder of A1 certificates (config.ini, [WEBSERVICE] PastaCertificados),
    // where "Procurar..." and the displays find the certificate; "Escolher..." picks it.
    QLineEdit* PastaCertificados = nullptr;
    QPushButton* EscolherPasta = nullptr;
    // The folder dialog of "Escolher..." (starting folder in, chosen folder or empty out).
    // Tests put their own in its place.
    std::function<QString(const QString&)> SelecionarPasta;
    // "Procurar..." of the certificate number and the chosen certificate's displays.
    QPushButton* ProcurarCertificado = nullptr;
    QLabel* VencimentoCertificado = nullptr;
    QLabel* RazaoSocialCertificado = nullptr;
    QLabel* CNPJCertificado = nullptr;
    // The picker "Procurar..." opens (by default the certificates of this workstation); gives
    // the chosen serial number or empty. Tests put their own in its place.
    std::function<QString()> SelecionarCertificado;

    dfe::TSessaoConfiguracaoNFe* Sessao() const { return FSessao.get(); }

    // IEditorConfiguracao
    QWidget* CorpoEditor() override { return pnCorpo; }
    QString AssinaturaDados() const override;
    QString AssinaturaSemEmail() const override;
    bool GravarConfiguracao() override;
    void DescartarAlteracoes() override;
    void GravarNaCentral(bool validarEmissao) override;
    bool AlteracoesEmCache() const override;
    void OcultarEnvioEmail() override;
    QVariant ValorCampo(const QString& campo) const override;
    void DefinirValorCampo(const QString& campo, const QVariant& valor) override;

protected:
    void btConfirmaClick() override;

private:
    // The mandatory items left empty, each naming the page that holds it.
    QString CamposFaltando() const;
    void CriarControles();
    void Mostrar();
    void AtualizarBotao();
    void Editado(const QString& coluna, const QVariant& valor);
    void ProcurarCertificadoClick();
    void MostrarCertificado();
    QString Assinatura(bool comEmail) const;
    void PastaEditada(const QString& pasta);
    bool PastaAlterada() const;
    // Refuses a folder typed that does not exist; writes it to config.ini.
    QString ConferirPasta() const;
    void GravarPasta();

    QString FDefinicao;
    QByteArray FChave;
    std::unique_ptr<dfe::TSessaoConfiguracaoNFe> FSessao;
    QHash<QString, QLineEdit*> FCampos;
    QLabel* FChaveRegistro = nullptr;
    bool FCarregando = true;
    QWidget* FAbaEmail = nullptr;
    // The window's own certificate facade: a cancelled edit leaves every other one as it was.
    std::unique_ptr<dfe::TDFeSSL> FSSL;
    QString FCertificadoMostrado;
    QString FPastaGravada;
};

}  // namespace invoicing
