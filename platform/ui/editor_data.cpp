/*
 * Keeps an optional date in a QDateEdit by reserving its minimum date as the blank value, which
 * Data() and DefinirData() translate to and from an invalid QDate. Keys and focus changes go
 * through FDigitacao, which may take a key before the base class sees it.
 */
#include "platform/ui/editor_data.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QKeyEvent>

namespace platform::ui {

namespace {
// The lowest date stands for "empty" and is shown as a blank text.
const QDate kVazio(1899, 12, 30);
}  // namespace

TEditorData::TEditorData(QWidget* parent) : QDateEdit(parent) {
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    setMinimumDate(kVazio);
    setSpecialValueText(QStringLiteral(" "));
    setDate(kVazio);
    // An empty editor's calendar opens at today's month, not at the lowest date.
    calendarWidget()->installEventFilter(this);
}

TEditorData::TEditorData(const QDate& Data, QWidget* parent) : TEditorData(parent) {
    DefinirData(Data);
}

QDate TEditorData::Data() const {
    const QDate d = date();
    return d == kVazio ? QDate() : d;
}

void TEditorData::DefinirData(const QDate& Data) {
    // 30/12/1899 and anything earlier also empties the editor.
    setDate(Data.isValid() && Data > kVazio ? Data : kVazio);
}

void TEditorData::keyPressEvent(QKeyEvent* evento) {
    // Read before the key is handled, because handling it can move the editor to another section.
    const Section antes = currentSection();
    if (FDigitacao.Tecla(evento))
        return;
    QDateEdit::keyPressEvent(evento);
    FDigitacao.DepoisDaTecla(antes);
}

void TEditorData::focusInEvent(QFocusEvent* evento) {
    QDateEdit::focusInEvent(evento);
    FDigitacao.AoEntrar();
}

void TEditorData::focusOutEvent(QFocusEvent* evento) {
    // Comes before the base class, so a refused date is already undone when the base handles the
    // focus loss.
    FDigitacao.AoSair();
    QDateEdit::focusOutEvent(evento);
}

bool TEditorData::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == calendarWidget() && evento->type() == QEvent::Show && Vazio()) {
        const QDate hoje = QDate::currentDate();
        calendarWidget()->setCurrentPage(hoje.year(), hoje.month());
    }
    return QDateEdit::eventFilter(objeto, evento);
}

}  // namespace platform::ui
