#pragma once

#include <QDate>
#include <QDateEdit>

#include "platform/ui/digitacao_data.h"

namespace platform::ui {

// A date editor that may be empty (shown blank): dd/MM/yyyy with a calendar drop-down. Typed
// digits are taken as TDigitacaoData says (a date typed into the blank editor is taken as
// typed, an impossible date is refused); the blank editor's calendar opens at today.
class TEditorData : public QDateEdit {
    Q_OBJECT
public:
    explicit TEditorData(QWidget* parent = nullptr);
    // Starts with `Data` shown (blank when invalid).
    TEditorData(const QDate& Data, QWidget* parent);

    // The date shown; invalid when empty.
    QDate Data() const;
    // An invalid date empties the editor.
    void DefinirData(const QDate& Data);
    void Limpar() { DefinirData(QDate()); }
    bool Vazio() const { return !Data().isValid(); }
    // The hint of the last typed date refused since the field was entered.
    QString UltimaRecusa() const { return FDigitacao.UltimaRecusa(); }

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    TDigitacaoData FDigitacao{this};
};

}  // namespace platform::ui
