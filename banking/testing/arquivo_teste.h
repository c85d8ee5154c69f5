#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Golden and return files of the layout tests, found through the source folder that the
// build passes in (paths in the compiled code may be relative to the build folder).
namespace banking::testing {

inline QByteArray ArquivoDeTeste(const char* pastaDoLeiaute, const char* nome) {
    QFile f(QStringLiteral(BANKING_SOURCE_DIR "/%1/testdata/%2")
                .arg(QLatin1String(pastaDoLeiaute), QLatin1String(nome)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace banking::testing
