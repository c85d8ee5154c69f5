#pragma once

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// The test-side checker of SPED files, standing in for the official validator: it reads a
// file's bytes back and reports every rule of the file's frame that is broken.
namespace tools::sped::testing {

struct LeiauteSped {
    // The blocks in file order, such as "0", "B", "C", ..., "9"; a block is the first
    // character of its record codes.
    QStringList blocos;
    // Every record code the layout knows.
    QSet<QString> codigos;
    // Optional: the accepted numbers of fields (REG not counted) per code.
    QMap<QString, QList<int>> camposPorRegistro;
    // Optional: the parent record of each code listed. A listed record must follow its parent
    // or a sibling's or descendant's line of that parent (the record tree written depth first).
    QMap<QString, QString> pais;
};

// The fields of one line "|REG|a|b|" (REG first), without the outer delimiters.
QStringList CamposDaLinha(const QString& linha);

// The lines of a file read as ISO 8859-1, without their CR LF.
QStringList LinhasDoArquivo(const QByteArray& bytes);

// Checks: ISO 8859-1 bytes only (no 0x80-0x9F, no control byte but CR LF, no byte-order
// mark); every line "|...|" ending with CR LF; known codes; blocks in layout order, each
// once; 0000 first and 9999 last; in each block X001 first (after 0000 in block 0) and X990
// last (9990 then 9999 in block 9); X990 = lines of its block; one 9900 per code present with
// its exact count and none above 0 for a code absent; 9900 of 9900 = number of 9900 lines; 9990 =
// lines of block 9; 9999 = lines of the file; every record under its parent where the layout
// names parents. Returns the faults found, empty when none.
QStringList VerificarArquivoSped(const QByteArray& bytes, const LeiauteSped& leiaute);

}  // namespace tools::sped::testing
