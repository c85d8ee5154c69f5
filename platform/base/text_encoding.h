#pragma once

#include <QByteArray>
#include <QString>

namespace platform::base {

// True when every character of the text exists in ISO 8859-1 (the database's character
// set): code points up to U+00FF.
bool CabeEmLatin1(const QString& text);

// The text as an ISO 8859-1 column keeps it: the typographic dashes, quotes and ellipsis of
// Windows-1252 and UTF-8 sources become their plain forms, any other character outside the
// set one "?" (a text from outside data is kept, never refused).
QString TextoLatin1(const QString& text);

// True when every character of the text exists in Windows-1252 (the code page of the
// Windows programs' text files).
bool CabeEmWindows1252(const QString& text);

// Windows-1252 bytes of the text; a character outside the code page becomes '?' and sets
// *ok to false.
QByteArray EncodeWindows1252(const QString& text, bool* ok = nullptr);

// Text of Windows-1252 bytes. The five bytes the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the control characters of the same number, as Windows does, so
// that any byte sequence survives a round trip.
QString DecodeWindows1252(const QByteArray& bytes);

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(const QByteArray& bytes);

}  // namespace platform::base
