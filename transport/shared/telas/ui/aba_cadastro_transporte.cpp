/*
 * Stateless helpers around a register tab: one prepares its name, title and page layout, one runs
 * a command and turns failures into messages, and two settle what a key press or a close event
 * does. The booleans tell the caller whether to go on.
 */
#include "transport/shared/telas/ui/aba_cadastro_transporte.h"

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/messages/core/mensagem_control.h"
#include "platform/db/errors.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace transport {

QVBoxLayout* ColunaDaAba(framework::TfrmBasicaCadastroAba& Aba, const QString& Nome,
                         const QString& Titulo) {
    Aba.setObjectName(Nome);
    Aba.setWindowTitle(Titulo);
    Aba.DefinirTitulo(Titulo, false);
    return new QVBoxLayout(Aba.tbsDados);
}

bool ExecutarNaAba(framework::TfrmBasicaCadastroAba& Aba, const std::function<void()>& Comando) {
    try {
        // What Avisando lets out as a std::exception ends in the message box; other exception
        // types pass on to the caller.
        return Aba.Avisando(Comando);
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return false;
    }
}

bool TeclaDoSubEditor(framework::TfrmBasicaCadastroAba* SubEditor, const QKeyEvent& Tecla) {
    // The key is delivered as a button click, so a disabled button does nothing, yet the key still
    // counts as taken.
    if (!SubEditor || Tecla.modifiers() != Qt::NoModifier ||
        (Tecla.key() != Qt::Key_F12 && Tecla.key() != Qt::Key_Escape))
        return false;
    (Tecla.key() == Qt::Key_F12 ? SubEditor->btConfirma : SubEditor->btCancela)->click();
    return true;
}

bool FechamentoAceito(QCloseEvent& Evento, bool PodeFechar) {
    if (!PodeFechar)
        Evento.ignore();
    return PodeFechar;
}

}  // namespace transport
