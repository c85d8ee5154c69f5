#pragma once

#include <QDateTime>
#include <QDateTimeEdit>

namespace platform::ui {

// A date and time editor that may be empty (shown blank): dd/MM/yyyy HH:mm:ss with a calendar
// drop-down.
class TEditorDataHora : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit TEditorDataHora(QWidget* parent = nullptr);

    // The moment shown, to the second; invalid when empty.
    QDateTime DataHora() const;
    // An invalid moment empties the editor; milliseconds are dropped.
    void DefinirDataHora(const QDateTime& DataHora);
    void Limpar() { DefinirDataHora(QDateTime()); }
    bool Vazio() const { return !DataHora().isValid(); }
};

}  // namespace platform::ui
