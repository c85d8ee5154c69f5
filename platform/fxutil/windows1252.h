#pragma once

#include <QByteArray>
#include <QString>

namespace platform::fxutil {

// Explicit Windows-1252 conversion, independent of the process locale. A character that the
// code page cannot hold becomes "?", as the Windows conversion does without best fit.
QByteArray ParaWindows1252(const QString& texto);
QString DeWindows1252(const QByteArray& bytes);

// The Windows-1252 byte of one character, or -1 when the code page cannot hold it.
int ByteWindows1252(char32_t caractere);

}  // namespace platform::fxutil
