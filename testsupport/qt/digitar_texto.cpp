/*
 * Sends one click per QChar with the key code taken from its upper-case form: "á" goes as key 0xC1
 * with the text "á".
 */
#include "testsupport/qt/digitar_texto.h"

#include <QTest>

namespace testsupport {

void DigitarTexto(QWidget* campo, const QString& texto) {
    for (const QChar c : texto)
        QTest::sendKeyEvent(QTest::Click, campo, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

}  // namespace testsupport
