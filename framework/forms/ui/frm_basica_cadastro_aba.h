#pragma once

#include "framework/cadastro/store/controle_gravacao_cadastro.h"
#include "framework/forms/ui/frm_basico.h"

#include <QStringList>
#include <functional>

class QLabel;
class QScrollArea;
class QTabWidget;

namespace framework {

// The base of every register tab: embedded by a list window over its list, with the
// record's code in the title bar, one page for the descendant's controls, a message line
// and "Salvar" (F12) / "Cancelar" (Esc) bound to the controller by ConfigurarAcoes.
class TfrmBasicaCadastroAba : public TfrmBasicaBranco, public IEditorCadastro {
    Q_OBJECT
public:
    explicit TfrmBasicaCadastroAba(QWidget* parent = nullptr);

    // The size that shows every field without scrolling (the scroll box's own hint is capped).
    QSize sizeHint() const override;

    QLabel* lbCodigo = nullptr;
    QLabel* Label1 = nullptr;  // "* Campos obrigatórios", hidden
    QTabWidget* pgDados = nullptr;
    QWidget* tbsDados = nullptr;  // the descendants' controls go here
    // Scrolls tbsDados when the tab is smaller than its fields, so that the title and the
    // Save/Cancel bar stay in view.
    QScrollArea* scrDados = nullptr;
    QLabel* lblMensagem = nullptr;

    void ConfigurarAcoes(std::function<void()> Salvar, std::function<void()> Cancelar);
    void ExibirMensagem(const QString& Mensagem);
    void AvisarValidacao(const QStringList& Pendencias);
    // Runs a step of the tab: a refusal (ERecusa) or a database error becomes the validation
    // notice and the step gives false; any other failure goes on to the caller.
    bool Avisando(const std::function<void()>& Passo);

    // IEditorCadastro
    void DefinirTitulo(const QString& Titulo, bool MostrarCodigo) override;
    bool SalvarHabilitado() const override;
    void AvisarValidacao(const QString& Mensagem) override;
    void MarcarIndeterminado(const QString& Mensagem) override;

    // Called when the list window is activated while the tab is embedded; base: nothing.
    virtual void AtualizarAoAtivarAba() {}
    // The tab the list window sizes; base: itself.
    virtual TfrmBasicaCadastroAba* EditorAtivo() { return this; }
    bool FocarCampos() override;

    // Whether the user typed into the tab's fields since it opened (or since the last save
    // of a tab that stays open for the next record): Esc then asks before discarding.
    bool Digitado() const { return FDigitado; }
    // Ends the typing in the focused text field of the tab as leaving it would, so that a key
    // that saves (F12) takes what was typed there, as a click on "Salvar" does.
    void ConcluirCampoEmDigitacao();

protected:
    // A save that keeps the tab open for the next record starts it untyped.
    void MarcarNaoDigitado() { FDigitado = false; }
    bool FormKeyDown(QKeyEvent& tecla) override;
    // The save handler runs through Avisando.
    void btConfirmaClick() override;
    void btCancelaClick() override;

private:
    std::function<void()> FSalvar;
    std::function<void()> FCancelar;
    bool FDigitado = false;
};

inline const QString kTituloValidacaoCadastro = QString::fromUtf8("Validação do cadastro");
inline const QString kOrientacaoValidacaoCadastro =
    QString::fromUtf8("Confira as informações e corrija as pendências antes de continuar.");
inline const QString kEncerrarSemConfirmar = QStringLiteral("Encerrar sem confirmar");
inline const QString kDescartarDigitacao =
    QString::fromUtf8("Descartar o que foi digitado e fechar esta tela?");

}  // namespace framework
