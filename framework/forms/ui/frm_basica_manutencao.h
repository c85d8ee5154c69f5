#pragma once

#include "framework/cadastro/store/controle_gravacao_cadastro.h"
#include "framework/forms/ui/frm_basico.h"
#include "framework/session/core/usuario_direitos.h"
#include "platform/db/memory_table.h"

#include <QMetaObject>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolBar;

namespace platform::ui {
class TGradeDados;
}

namespace framework {

class TfrmBasicaCadastroAba;

// The register rights of a menu right: false (both empty) without access.
bool PermissoesDoMenu(const TPermissaoMenu& Direito, TPermissoesCadastroSimples& Permissoes,
                      bool& PodeExportar);
// The session user's register rights on a menu command; false (both empty) when no user is
// logged in or the user has no access to it.
bool PermissoesMenuUsuario(const QString& Menu, TPermissoesCadastroSimples& Permissoes,
                           bool& PodeExportar);
// Whether the open-tab question is asked (off while saved tabs are restored at start-up).
void DefinirPerguntaAbaAberta(bool Valor);
bool PerguntarAbaAberta();
// The open-tab choice for a window class: true to open a new tab. With a tab of exactly
// that class open (and accepted by Corresponde), asks "A aba “%s” já está aberta."; "Usar aba
// aberta" answers false with the tab in Aberta, "Cancelar" false without a tab.
bool PodeAbrirNovaAba(const QMetaObject& Classe, QWidget*& Aberta,
                      const std::function<bool(QWidget*)>& Corresponde = {});
// The same, bringing the chosen open tab to the front.
bool PodeAbrirNovaAbaFocando(const QMetaObject& Classe,
                             const std::function<bool(QWidget*)>& Corresponde = {});

// The base of every list window: a grid over the memory table Lista with a search box, a
// toolbar (New/Edit/Delete/Refresh/Export/Close), a status bar, and a register tab shown
// embedded over the list while the list's own commands are disabled. Opens as a tab of the
// main window through AbrirPeloMenu, which applies the user's rights and the tab limit.
class TfrmBasicaManutencao : public TfrmBasico, public IJanelaListaCadastro {
    Q_OBJECT
public:
    // Checks the tab limit first (aborts silently when reached).
    explicit TfrmBasicaManutencao(QWidget* parent = nullptr);
    ~TfrmBasicaManutencao() override;

    // Opens the window of the class for the main-menu command (the name of its button).
    template <class T>
    static T* AbrirPeloMenu(QWidget* AOwner, const QString& Menu) {
        TPermissoesCadastroSimples permissoes;
        bool podeExportar = false;
        if (!PermissoesMenuUsuario(Menu, permissoes, podeExportar))
            return nullptr;
        if (!PodeAbrirNovaAbaFocando(T::staticMetaObject))
            return nullptr;
        return AbrirJanela<T>(AOwner, permissoes, podeExportar);
    }
    // Builds, configures (Abrir) and shows a window of the class.
    template <class T>
    static T* AbrirJanela(QWidget* AOwner, TPermissoesCadastroSimples Permissoes,
                          bool PodeExportar) {
        auto* janela = new T(AOwner);
        try {
            janela->Abrir(Permissoes, PodeExportar);
        } catch (...) {
            delete janela;
            throw;
        }
        janela->Exibir();
        return janela;
    }

    // The configuration step of every opening path; descendants build their data access
    // and controller after the inherited call.
    virtual void Abrir(TPermissoesCadastroSimples Permissoes, bool PodeExportar);
    // As a tab of the main window, or as a window of its own without one.
    void Exibir();

    platform::db::MemoryTable Lista;
    platform::ui::TGradeDados* gridDados = nullptr;
    QToolBar* BarraFerramenta = nullptr;
    QWidget* pnBusca = nullptr;
    QLineEdit* edBusca = nullptr;
    QPushButton* btBusca = nullptr;
    QPushButton* btLimparBusca = nullptr;
    QLabel* lbStatusRegistro = nullptr;
    QLabel* lbStatusMensagem = nullptr;
    QWidget* pnFundoCadastro = nullptr;
    QScrollArea* pnCadastro = nullptr;
    QAction* cad_Novo = nullptr;
    QAction* cad_Editar = nullptr;
    QAction* cad_Excluir = nullptr;
    QAction* cad_Atualizar = nullptr;
    QAction* FecharTela = nullptr;
    QAction* cad_ExpExcel = nullptr;
    QAction* cad_ExpCSV = nullptr;
    QAction* cad_ExpHTML = nullptr;
    QAction* cad_ExpXML = nullptr;

    void AdotarControleCadastro(std::unique_ptr<IControleCadastro> Controle);
    bool TemControleCadastro() const { return bool(FControleCadastro); }
    IControleCadastro* ControleCadastro() const { return FControleCadastro.get(); }
    void ConfigurarComportamentoCadastro(std::function<bool()> Consulta,
                                         std::function<QString()> Orientacao);
    void ConfigurarPermissoesCadastro(TPermissoesCadastroSimples Permissoes);
    TfrmBasicaCadastroAba* CadastroExibido() const { return FCadastroExibido; }

    virtual bool PodeFechar() const;
    virtual QString OrientacaoFechamento() const;
    // The closing guard: true when the window may close; otherwise the tab is brought to the
    // front and the warning "Fechamento bloqueado" names the operation in progress.
    bool VerificarFechamento();

    // Writes the visible rows to the file (kind "xlsx" or "csv"); refuses another extension
    // with "Informe um arquivo com a extensão .%s.". False when nothing was written.
    bool ExportarPara(const QString& Extensao, const QString& Arquivo);

    // IJanelaListaCadastro
    void DefinirTituloJanela(const QString& Titulo) override;
    TPermissoesCadastroSimples PermissoesCadastro() const override { return FPermissoesCadastro; }
    bool PermiteAcaoCadastro(TAcaoCadastroSimples Acao) const override;
    void AtualizarAcoesCadastro(bool PodeIncluir, bool PodeEditar, bool PodeExcluir) override;
    void ConfigurarBusca(const QString& Dica, const QVector<TCampoBusca>& Campos) override;
    void ConfigurarExportacao(const QString& Titulo, bool Permitida) override;
    void MostrarCadastro(IEditorCadastro* Editor, std::function<void()> Salvar,
                         std::function<void()> Cancelar) override;
    void EncerrarCadastro() override;
    void DescartarCadastro(IEditorCadastro* Editor) override;
    void ExibirEstado(const QString& Mensagem) override;
    void ReaplicarBusca() override;

protected:
    virtual void AplicarBuscaClick();
    virtual void LimparBuscaClick();
    // Asks the file name of an export; false when cancelled.
    virtual bool ExecutarDialogoExportacao(const QString& Extensao, const QString& Filtro,
                                           QString& Arquivo);
    void MostrarLista();
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void AplicarEstadoAcoes();
    void PosicionarCadastro();
    void Exportar(const QString& Extensao, const QString& Filtro);

    TPermissoesCadastroSimples FPermissoesCadastro;
    std::unique_ptr<IControleCadastro> FControleCadastro;
    std::function<bool()> FConsultaFechamento;
    std::function<QString()> FOrientacaoFechamento;
    std::unique_ptr<TBuscaDataset> FBusca;
    QPointer<TfrmBasicaCadastroAba> FCadastroExibido;
    QPointer<QWidget> FFocoLista;
    QString FTituloExportacao;
    bool FExportacaoPermitida = false;
    bool FPodeIncluir = true;
    bool FPodeEditar = true;
    bool FPodeExcluir = true;
};

inline const QString kOrientacaoFechamentoPadrao =
    QString::fromUtf8("Use Salvar ou Cancelar na aba indicada e tente fechar novamente.");

}  // namespace framework
