#include "platform/ui/telefone_oito_ou_nove.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace platform::ui {

namespace {

// The mask's body (without its blank) and the places it has for typed characters.
QString Corpo(const QString& mascara) {
    const qsizetype separador = mascara.lastIndexOf(QLatin1Char(';'));
    return separador < 0 ? mascara : mascara.left(separador);
}

// Switches the editor between the mask for eight digits with a ninth place at its end and the
// mask for nine digits (five and four) as the digits typed or set ask.
class TTelefoneOitoOuNove : public QObject {
public:
    TTelefoneOitoOuNove(QLineEdit& campo, QString oito, QString nove)
        : QObject(&campo), FCampo(campo), FOito(std::move(oito)), FNove(std::move(nove)) {}

    void Ajustar() {
        if (FAjustando)
            return;
        const QString digitos = Digitos();
        const QString mascara = digitos.size() >= FCheio ? FNove : FOito;
        if (FCampo.inputMask() == mascara)
            return;
        FAjustando = true;
        FCampo.setInputMask(mascara);
        FCampo.setText(digitos);
        FCampo.setCursorPosition(static_cast<int>(FCampo.text().size()));
        FAjustando = false;
    }

    int FCheio = 0;  // the digits of a number with nine after the area code

private:
    // The characters in the mask's free places (the literals and blanks left out).
    QString Digitos() const {
        const QString corpo = Corpo(FCampo.inputMask());
        const QString exibido = FCampo.displayText();
        QString r;
        qsizetype p = 0;
        for (qsizetype i = 0; i < corpo.size() && p < exibido.size(); ++i, ++p) {
            const QChar c = corpo.at(i);
            if (c == QLatin1Char('\\')) {
                ++i;
                continue;
            }
            if ((c == QLatin1Char('9') || c == QLatin1Char('0')) && exibido.at(p).isDigit())
                r += exibido.at(p);
        }
        return r;
    }

    QLineEdit& FCampo;
    QString FOito, FNove;
    bool FAjustando = false;
};

}  // namespace

void TelefoneOitoOuNoveDigitos(QLineEdit& campo) {
    const QString corpo = Corpo(campo.inputMask());
    // The number's first group after ") " takes one place more.
    static const QRegularExpression kPrimeiroGrupo(QStringLiteral("\\) ([90])"));
    QString nove = corpo;
    nove.replace(kPrimeiroGrupo, QStringLiteral(") \\1\\1"));
    if (corpo.isEmpty() || nove == corpo)
        return;
    int lugares = 0;
    for (qsizetype i = 0; i < nove.size(); ++i) {
        if (nove.at(i) == QLatin1Char('\\'))
            ++i;
        else if (nove.at(i) == QLatin1Char('9') || nove.at(i) == QLatin1Char('0'))
            ++lugares;
    }
    auto* t =
        new TTelefoneOitoOuNove(campo, corpo + QStringLiteral("0; "), nove + QStringLiteral("; "));
    t->FCheio = lugares;
    const QString texto = campo.text();
    campo.setInputMask(corpo + QStringLiteral("0; "));
    campo.setText(texto);
    QObject::connect(&campo, &QLineEdit::textChanged, t, [t] { t->Ajustar(); });
    t->Ajustar();
}

}  // namespace platform::ui
