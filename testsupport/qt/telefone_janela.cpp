#include "testsupport/qt/telefone_janela.h"

#include <QLineEdit>
#include <QTest>

namespace testsupport {

void PrintTo(const TCasoTelefoneJanela& c, std::ostream* os) {
    *os << c.janela << ' ' << c.numero;
}

QString DigitarTelefone(QLineEdit& campo, const QString& numero) {
    campo.setFocus();
    campo.selectAll();
    QTest::keyClick(&campo, Qt::Key_Delete);
    campo.setCursorPosition(0);
    QTest::keyClicks(&campo, numero);
    QString exibido = campo.displayText();
    exibido.remove(QStringLiteral("0xx"));
    QString digitos;
    for (const QChar c : exibido)
        if (c.isDigit())
            digitos += c;
    return digitos;
}

}  // namespace testsupport
