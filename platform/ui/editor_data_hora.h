#pragma once

#include <QDateTime>
#include <QDateTimeEdit>

#include "platform/ui/digitacao_data.h"

namespace platform::ui {

// A date and time editor that may be empty (shown blank): dd/MM/yyyy HH:mm:ss with a calendar
// drop-down. Typed digits are taken as TDigitacaoData says.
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
    // The hint of the last typed date refused since the field was entered.
    QString UltimaRecusa() const { return FDigitacao.UltimaRecusa(); }

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    TDigitacaoData FDigitacao{this};
};

}  // namespace platform::ui
