#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/memory_table.h"

#include <QPointer>
#include <QPushButton>
#include <functional>
#include <utility>

class QHBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;

namespace purchasing {

// A quotation tab whose rows are edited in an embedded tab: the data part (FDados) and the
// editor's panel take turns, the Save/Cancel bar hidden while the editor shows; the embedded
// editor is the one the list window sizes.
class TfrmAbaComEditor : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    framework::TfrmBasicaCadastroAba* EditorAtivo() override;

protected:
    TfrmAbaComEditor(QWidget* parent, const QString& Nome, const QString& Titulo);
    // The data part (margins off; its column returned) above the hidden panel the editor
    // shows in, which Painel receives.
    QVBoxLayout* MontarPartes(QWidget*& Painel, const QString& NomePainel);
    // A new editor in the editor's panel, a plain widget kept on close.
    template <class TEditor, class... TArgs>
    TEditor* NovoEditor(TArgs&&... Args) {
        auto* editor = new TEditor(FPainel, std::forward<TArgs>(Args)...);
        editor->setAttribute(Qt::WA_DeleteOnClose, false);
        editor->setWindowFlags(Qt::Widget);
        return editor;
    }
    // Shows the editor (a plain widget, kept on close) in place of the data part, with
    // Confirmar and Fechar as its Save and Cancel.
    void MostrarEditor(framework::TfrmBasicaCadastroAba* Editor, std::function<void()> Confirmar,
                       std::function<void()> Fechar);
    // Drops the editor and shows the data part again; false without an editor.
    bool FecharEditor();
    // A button's click runs the tab's command; a failure shows as an error.
    template <class TAba>
    void AoClicar(QPushButton* Botao, void (TAba::*Comando)()) {
        connect(Botao, &QPushButton::clicked, this, [this, Comando] {
            Executar([this, Comando] { (static_cast<TAba*>(this)->*Comando)(); });
        });
    }
    // A command run from a button or a grid signal: a failure shows as an error.
    static void Executar(const std::function<void()>& Comando);
    // A save of the tab: true when stored. What the store could not tell marks the tab and
    // shows as an error; a refused draft warns.
    template <class EIndeterminada, class FGravar>
    bool Gravar(FGravar Gravacao);

    QWidget* FDados = nullptr;
    QPointer<framework::TfrmBasicaCadastroAba> FEditor;

private:
    QWidget* FPainel = nullptr;
    void ErroGravacao(const QString& Mensagem);
};

template <class EIndeterminada, class FGravar>
bool TfrmAbaComEditor::Gravar(FGravar Gravacao) {
    try {
        Gravacao();
        return true;
    } catch (const EIndeterminada& e) {
        ErroGravacao(e.Mensagem());
        return false;
    } catch (const framework::EArgumentException& e) {
        AvisarValidacao(e.Mensagem());
        return false;
    }
}

// The position of a named column of a table.
int Campo(const platform::db::MemoryTable& Tabela, const char* Nome);
// Opens Tabela as a selector's bound record: one integer field, one empty row.
void AbrirRegistroCodigo(platform::db::MemoryTable& Tabela, const QString& Campo);

// The fields the quotation tabs build alike: a line edit named for its field with at most
// Maximo characters, the 54-pixel remark memo that keeps at most Maximo characters, and a
// button of a command row.
QLineEdit* CampoTexto(QWidget* Pai, const char* Nome, int Maximo);
QPlainTextEdit* CampoObservacao(QWidget* Pai, int Maximo);
QPushButton* BotaoLinha(QWidget* Pai, QHBoxLayout* Linha, const char* Nome, const char* Texto);

}  // namespace purchasing
