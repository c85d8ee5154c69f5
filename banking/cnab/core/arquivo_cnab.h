#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace banking {

// Lines of a return file. A UTF-8 or UTF-16 byte-order mark decides the encoding; without one
// the bytes are Windows-1252. Lines end at CR LF, LF or CR; a final line break does not make
// an empty last line.
QStringList LerLinhasArquivo(const QByteArray& bytes, bool* tinhaBom = nullptr);

// The text split at CR LF, LF or CR, as above.
QStringList DividirLinhas(const QString& texto);

// The lines of a text appended to `linhas` as views into it (split as above), for a writer
// that keeps the text alive while the views are used.
void DividirLinhasEm(QStringView texto, std::vector<QStringView>& linhas);

// The lines in Windows-1252, each followed by CR LF (the last one too), no byte-order mark.
// A character the code page cannot hold becomes "?".
QByteArray GravarLinhasArquivo(const QStringList& linhas);
// The same lines written to a device as they are encoded; false when a write fails.
bool GravarLinhasArquivo(const std::vector<QStringView>& linhas, QIODevice& destino);

// True when every character is ASCII from the blank up: no control character and so no line
// break (DEL is let through). Scans in blocks the compiler can vectorise.
bool SoAsciiVisivel(QStringView texto);

// True when every character is held by Windows-1252 as the same code (ASCII and
// U+00A0-U+00FF), so that a round trip through the code page leaves the text unchanged.
bool MesmoEmWindows1252(QStringView texto);

// Text read byte by byte from a UTF-8 file: its Windows-1252 bytes decoded as UTF-8 when
// they are well-formed UTF-8 (else kept), then brought back to what Windows-1252 can hold.
QString ReinterpretarUtf8(const QString& texto);

}  // namespace banking
