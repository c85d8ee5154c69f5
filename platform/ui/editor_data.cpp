#include "platform/ui/editor_data.h"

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
}

QDate TEditorData::Data() const {
    const QDate d = date();
    return d == kVazio ? QDate() : d;
}

void TEditorData::DefinirData(const QDate& Data) {
    setDate(Data.isValid() && Data > kVazio ? Data : kVazio);
}

}  // namespace platform::ui
