#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "framework/settings/core/editores_configuracao.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTabWidget;
class QTimer;

namespace framework {

class IEditorConfiguracao;
class TCampoSenha;
class TRegistroEditoresConfiguracao;

// The access test of a section: true when the menu item is enabled and visible for the
// session user.
using TPermissaoConfiguracao = std::function<bool(const QString& menu)>;

// The settings centre: one work tab gathering the configuration editors under a section
// bar. Each editor is created the first time its section is shown and permitted, its body
// is lifted into the section's page, its changes are tracked, and "Salvar tudo" saves every
// changed section in the editors' order, stopping at the first that refuses or fails.
class TfrmCentralConfiguracoes : public TfrmBasico {
    Q_OBJECT
public:
    // Pages of `Paginas` (the section items' tags) and tabs of `AbasFiscais`.
    enum Pagina { pgEmpresa, pgContador, pgNFe, pgBoleto, pgEmail, pgCorrespondencias, pgCIOT };
    enum AbaFiscal { abPisCofins, abCfop, abSituacoesFiscais };

    // Without a registry the program's one is used.
    explicit TfrmCentralConfiguracoes(QWidget* parent = nullptr,
                                      const TRegistroEditoresConfiguracao* registro = nullptr);
    ~TfrmCentralConfiguracoes() override;

    // Called once by the opener after creation; until then no section is shown.
    void Configurar(std::function<void()> atualizarEmpresa, TPermissaoConfiguracao permissao);
    bool Configurado() const { return FConfigurado; }
    bool Processando() const { return FProcessando; }

    // The editor of a section (null while absent); an index outside the enumeration raises
    // EArgumentOutOfRangeException "Editor de configuração inválido.".
    QWidget* Editor(int indice) const;
    QWidget* Editor(TEditor editor) const { return Editor(static_cast<int>(editor)); }
    bool EditorAlterado(TEditor editor) const;
    bool ExistemPendencias() const;
    bool ConferirGravacao(TEditor editor) const;
    // The designed size of an editor's body panel, kept when the editor was created.
    QSize MedidaEditor(TEditor editor) const;

    // Clicks the section item of the page, as the user does.
    void SelecionarSecao(int pagina);
    void ExibirSecaoAtiva();
    void AtualizarBotoes();
    void AjustarRolagemEditor(QScrollArea* rolagem);
    // The buttons' actions; errors pass to the caller (the buttons show them).
    void SalvarTudoClick();
    void CancelarAlteracoesClick();
    bool CloseQuery();

    QListWidget* Secoes = nullptr;
    QStackedWidget* Paginas = nullptr;
    QScrollArea* RolagemEmpresa = nullptr;
    QScrollArea* RolagemContador = nullptr;
    QScrollArea* RolagemNFe = nullptr;
    QScrollArea* RolagemBoleto = nullptr;
    QScrollArea* RolagemCIOT = nullptr;
    QTabWidget* AbasFiscais = nullptr;
    QScrollArea* RolagemPisCofins = nullptr;
    QScrollArea* RolagemCfop = nullptr;
    QScrollArea* RolagemSituacoesFiscais = nullptr;
    QFrame* Rodape = nullptr;
    QLabel* Estado = nullptr;
    QWidget* PainelAcoes = nullptr;
    QPushButton* CancelarAlteracoes = nullptr;
    QPushButton* SalvarTudo = nullptr;
    QTimer* VerificarAlteracoes = nullptr;
    // The e-mail page, bound to the NF-e editor's record (DadosSmtp).
    QLineEdit* SMTP_SERVIDOR = nullptr;
    QLineEdit* SMTP_PORTA = nullptr;
    QLineEdit* SMTP_USUARIO = nullptr;
    TCampoSenha* SMTP_SENHA = nullptr;
    QLineEdit* EMAIL = nullptr;
    QCheckBox* SMTP_SENHA_SEGURA = nullptr;
    QLabel* lbEmailIndisponivel = nullptr;

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void MontarTela();
    QScrollArea* NovaRolagem(QWidget* pagina, const QString& nome, bool ajustar);
    void SecaoClick(QListWidgetItem* item);
    void AbaFiscalChange(int indice);
    void PrepararEditor(TEditor editor, QScrollArea* rolagem);
    void CriarEditor(TEditor editor, QScrollArea* rolagem);
    void MostrarIndisponivel(QScrollArea* rolagem);
    bool GravarEditor(TEditor editor);
    void LiberarEditor(TEditor editor, bool destruindo = false);
    void DescartarEditores();
    bool Permitido(const QString& menu) const;
    IEditorConfiguracao* Interface(TEditor editor) const;
    // DadosSmtp: the e-mail page's controls over the NF-e editor's record.
    void VincularDadosSmtp(IEditorConfiguracao* editor);
    void DesvincularDadosSmtp();
    void PassarDadosSmtp();
    // The focused text control of the centre holds typing not yet passed to its field.
    bool EdicaoNaoPassada() const;
    // Runs a handler at the window's edge: errors go to the error box.
    void Proteger(const std::function<void()>& acao);

    static std::size_t Pos(TEditor editor) { return static_cast<std::size_t>(editor); }

    const TRegistroEditoresConfiguracao* FRegistro;
    std::array<QPointer<QWidget>, kQuantidadeEditores> FEditores;
    std::array<IEditorConfiguracao*, kQuantidadeEditores> FInterfaces{};
    std::array<QString, kQuantidadeEditores> FOriginais;
    std::array<bool, kQuantidadeEditores> FConferirGravacao{};
    // A section marked after a refusal that stored nothing: its data as refused. The mark is
    // lifted once the user changed the section (corrected it); a section whose save may have
    // been stored after all keeps it until discarded.
    std::array<std::optional<QString>, kQuantidadeEditores> FRecusadas;
    TPermissaoConfiguracao FPermissao;
    std::function<void()> FAtualizarEmpresa;
    QString FOriginalEmissao;
    std::array<QSize, kQuantidadeEditores> FMedidasEditores;
    bool FAjustandoRolagem = false;
    bool FProcessando = false;
    bool FConfigurado = false;
    IEditorConfiguracao* FDadosSmtp = nullptr;
};

// The settings entry of the main window: brings an open centre to the front, or, within the
// tab limit, creates one, configures it and shows it as a work tab. Returns the centre; null
// when the tab limit was reached (after warning).
TfrmCentralConfiguracoes* AbrirCentralConfiguracoes(std::function<void()> atualizarEmpresa,
                                                    TPermissaoConfiguracao permissao);

}  // namespace framework
