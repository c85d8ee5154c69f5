/*
 * Keeps an optional moment in a QDateTimeEdit, with the minimum moment as its blank value. Typed
 * keys are offered to FDigitacao first and reach the base editor only when it declines them.
 */
#include "platform/ui/editor_data_hora.h"

#include <QKeyEvent>

namespace platform::ui {

namespace {
// The lowest moment stands for "empty" and is shown as a blank text.
const QDateTime kVazio(QDate(1899, 12, 30), QTime(0, 0));
}  // namespace

TEditorDataHora::TEditorDataHora(QWidget* parent) : QDateTimeEdit(parent) {
    setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    setCalendarPopup(true);
    setMinimumDateTime(kVazio);
    setSpecialValueText(QStringLiteral(" "));
    setDateTime(kVazio);
}

QDateTime TEditorDataHora::DataHora() const {
    const QDateTime d = dateTime();
    return d <= kVazio ? QDateTime() : d;
}

void TEditorDataHora::DefinirDataHora(const QDateTime& DataHora) {
    if (!DataHora.isValid() || DataHora <= kVazio) {
        setDateTime(kVazio);
        return;
    }
    // Rebuilds the time from whole seconds: 14:05:09.870 is stored as 14:05:09, so DataHora()
    // returns just what the display shows.
    const QTime t = DataHora.time();
    setDateTime(QDateTime(DataHora.date(), QTime(t.hour(), t.minute(), t.second())));
}

void TEditorDataHora::keyPressEvent(QKeyEvent* evento) {
    // DepoisDaTecla needs the section the key was typed into, which may no longer be current
    // afterwards.
    const Section antes = currentSection();
    if (FDigitacao.Tecla(evento))
        return;
    QDateTimeEdit::keyPressEvent(evento);
    FDigitacao.DepoisDaTecla(antes);
}

void TEditorDataHora::focusInEvent(QFocusEvent* evento) {
    QDateTimeEdit::focusInEvent(evento);
    FDigitacao.AoEntrar();
}

void TEditorDataHora::focusOutEvent(QFocusEvent* evento) {
    FDigitacao.AoSair();
    QDateTimeEdit::focusOutEvent(evento);
}

}  // namespace platform::ui
