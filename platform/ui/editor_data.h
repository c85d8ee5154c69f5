#pragma once

#include <QDate>
#include <QDateEdit>

namespace platform::ui {

// A date editor that may be empty (shown blank): dd/MM/yyyy with a calendar drop-down.
class TEditorData : public QDateEdit {
    Q_OBJECT
public:
    explicit TEditorData(QWidget* parent = nullptr);

    // The date shown; invalid when empty.
    QDate Data() const;
    // An invalid date empties the editor.
    void DefinirData(const QDate& Data);
    void Limpar() { DefinirData(QDate()); }
    bool Vazio() const { return !Data().isValid(); }
};

}  // namespace platform::ui
