#pragma once

#include <QString>

class QWidget;

namespace testsupport {

// Types the text into the widget one key event per character, as the keyboard sends them:
// accented letters too, which QTest::keyClicks cannot map to a key.
void DigitarTexto(QWidget* campo, const QString& texto);

}  // namespace testsupport
