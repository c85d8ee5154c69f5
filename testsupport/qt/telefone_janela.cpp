/*
 * Drives a phone line edit by key events and reads back what it displays, so the editor's own
 * formatting takes part in the check.
 */
#include "testsupport/qt/telefone_janela.h"

#include <gtest/gtest.h>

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
    // Removed before the digits are gathered, or the 0 of the prefix would count as typed.
    exibido.remove(QStringLiteral("0xx"));
    QString digitos;
    for (const QChar c : exibido)
        if (c.isDigit())
            digitos += c;
    return digitos;
}

void EsperarCelularDigitado(QLineEdit& campo, const QString& celular) {
    EXPECT_EQ(DigitarTelefone(campo, celular), celular);
    // For 11987654321 the last nine digits are 987654321, shown as "98765" and "4321" with the
    // point between.
    const QString exibido = celular.right(9).left(5) + QLatin1Char('.') + celular.right(4);
    EXPECT_TRUE(campo.displayText().endsWith(exibido)) << qPrintable(campo.displayText());
}

}  // namespace testsupport
