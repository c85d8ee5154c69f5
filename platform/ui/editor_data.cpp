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

QDate TEditorData::Data() const {
    const QDate d = date();
    return d == kVazio ? QDate() : d;
}

void TEditorData::DefinirData(const QDate& Data) {
    setDate(Data.isValid() && Data > kVazio ? Data : kVazio);
}

void TEditorData::keyPressEvent(QKeyEvent* evento) {
    const QString texto = evento->text();
    // The separator typed after a day or month whose digits already moved on to the next part
    // ("15/08/2025"): that part is where the user is going, so the separator is passed over
    // instead of skipping it too.
    if (FAvancouSozinho && texto == QStringLiteral("/")) {
        FAvancouSozinho = false;
        evento->accept();
        return;
    }
    FAvancouSozinho = false;
    // A date typed into the blank editor: the digits fill day, month and year over today's
    // date, instead of being lost in the blank text.
    if (Vazio() && !texto.isEmpty() && texto.front().isDigit()) {
        setDate(QDate::currentDate());
        setCurrentSection(QDateTimeEdit::DaySection);
        setSelectedSection(QDateTimeEdit::DaySection);
    }
    const Section antes = currentSection();
    QDateEdit::keyPressEvent(evento);
    FAvancouSozinho = !texto.isEmpty() && texto.front().isDigit() && currentSection() != antes;
}

bool TEditorData::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == calendarWidget() && evento->type() == QEvent::Show && Vazio()) {
        const QDate hoje = QDate::currentDate();
        calendarWidget()->setCurrentPage(hoje.year(), hoje.month());
    }
    return QDateEdit::eventFilter(objeto, evento);
}

}  // namespace platform::ui
