#include "platform/ui/completar_sem_acentos.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/fxutil/texto.h"

namespace platform::ui {

namespace {

QString Dobrada(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        r += platform::fxutil::LetraSemAcento(c);
    }
    return r.toCaseFolded();
}

// The printable text of a key press without Ctrl or Alt (empty for anything else).
QString TextoDigitado(QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) {
        return {};
    }
    auto* tecla = static_cast<QKeyEvent*>(evento);
    const QString digitado = tecla->text();
    if (digitado.isEmpty() || !digitado.at(0).isPrint() ||
        (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        return {};
    }
    return digitado;
}

// Takes each printable key of the list's editor: the editor handles it first, then a text
// typed at its end is completed from the list.
class TCompletadorSemAcentos : public QObject {
public:
    TCompletadorSemAcentos(QComboBox& lista, QLineEdit& editor)
        : QObject(&lista), FLista(lista), FEditor(editor) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto != &FEditor || TextoDigitado(evento).isEmpty()) {
            return false;
        }
        FEditor.event(evento);
        Completar();
        return true;
    }

private:
    void Completar() {
        const QString texto = FEditor.text();
        if (texto.isEmpty() || FEditor.cursorPosition() != texto.size() ||
            FEditor.hasSelectedText()) {
            return;
        }
        const QString chave = Dobrada(texto);
        for (int i = 0; i < FLista.count(); ++i) {
            const QString item = FLista.itemText(i);
            if (item.size() >= texto.size() && Dobrada(item).startsWith(chave)) {
                FEditor.setText(item);
                // The rest of the entry selected, the cursor after what was typed.
                FEditor.setSelection(static_cast<int>(item.size()),
                                     static_cast<int>(texto.size() - item.size()));
                return;
            }
        }
    }

    QComboBox& FLista;
    QLineEdit& FEditor;
};

// Takes the printable keys of a list that cannot be edited: the keys typed within the
// application's keyboard interval make one search text.
class TBuscaSemAcentos : public QObject {
public:
    explicit TBuscaSemAcentos(QComboBox& lista) : QObject(&lista), FLista(lista) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        const QString digitado = TextoDigitado(evento);
        if (objeto != &FLista || digitado.isEmpty() || FLista.isEditable()) {
            return false;
        }
        if (!FRelogio.isValid() || FRelogio.elapsed() > QApplication::keyboardInputInterval()) {
            FBusca.clear();
        }
        FRelogio.start();
        FBusca += Dobrada(digitado);
        for (int i = 0; i < FLista.count(); ++i) {
            if (!FLista.itemText(i).isEmpty() && Dobrada(FLista.itemText(i)).startsWith(FBusca)) {
                if (i != FLista.currentIndex()) {
                    FLista.setCurrentIndex(i);
                    emit FLista.activated(i);
                }
                break;
            }
        }
        return true;
    }

private:
    QComboBox& FLista;
    QString FBusca;
    QElapsedTimer FRelogio;
};

}  // namespace

void CompletarSemAcentos(QComboBox& lista) {
    QLineEdit* editor = lista.lineEdit();
    if (!editor) {
        lista.installEventFilter(new TBuscaSemAcentos(lista));
        return;
    }
    lista.setCompleter(nullptr);
    editor->installEventFilter(new TCompletadorSemAcentos(lista, *editor));
}

}  // namespace platform::ui
