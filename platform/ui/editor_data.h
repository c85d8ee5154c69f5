#pragma once

#include <QDate>
#include <QDateEdit>

namespace platform::ui {

// A date editor that may be empty (shown blank): dd/MM/yyyy with a calendar drop-down. A date
// typed into the blank editor is taken as typed; the blank editor's calendar opens at today.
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

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The last digit completed its part and the editor moved on to the next by itself.
    bool FAvancouSozinho = false;
};

}  // namespace platform::ui
