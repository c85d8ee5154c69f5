#pragma once

#include <QDateTime>
#include <QDateTimeEdit>

class QKeyEvent;

namespace platform::ui {

// How the date editors take typed digits. Day and month are typed here rather than by the
// plain date editor, which checks each part against the others already shown and so turns
// "31" typed over a February into "03", or "02" typed after a day 31 into 28/02: the day is
// kept as typed until the date is complete. Typing starts over the part under the cursor
// (Home, then digits, replaces the day). A complete date that does not exist ("31/02/1990")
// is refused: the editor gets back the date it held before and a hint names the date.
class TDigitacaoData {
public:
    explicit TDigitacaoData(QDateTimeEdit* editor) : FEditor(editor) {}

    // Before the editor handles a key: true when the key was taken here.
    bool Tecla(QKeyEvent* evento);
    // After the editor handled a key that was not taken here.
    void DepoisDaTecla(QDateTimeEdit::Section antes);
    void AoEntrar();
    // The field is being left: an impossible date is refused.
    void AoSair();

    // The hint of the last refusal (empty when none since the field was entered).
    QString UltimaRecusa() const { return FRecusa; }

private:
    bool DigitoDiaMes(QDateTimeEdit::Section secao, int digito);
    void Avancar(QDateTimeEdit::Section secao);
    void Aplicar(QDateTimeEdit::Section secao, int valor);
    void Recusar(const QString& texto);
    // The day, month and year as typed form a complete date: it is refused when impossible.
    void Conferir();

    QDateTimeEdit* FEditor;
    QDateTime FAntes;
    QDateTimeEdit::Section FSecao = QDateTimeEdit::NoSection;
    QString FDigitos;
    int FDia = 0;
    // The last digit completed its part and the editor moved on to the next by itself.
    bool FAvancouSozinho = false;
    QString FRecusa;
};

}  // namespace platform::ui
