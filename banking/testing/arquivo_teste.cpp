#include "banking/testing/arquivo_teste.h"

#include "bo_caminhos.h"

#include <QFile>
#include <QList>
#include <QString>

namespace banking::testing {

QByteArray ArquivoDeTeste(const char* pastaDoLeiaute, const char* nome) {
    QFile f(QString(bo_caminhos::BANKING_SOURCE_DIR() + QStringLiteral("/%1/testdata/%2"))
                .arg(QLatin1String(pastaDoLeiaute), QLatin1String(nome)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

::testing::AssertionResult ConfereComArquivo(const QByteArray& obtido, const char* pastaDoLeiaute,
                                             const char* nome) {
    const QByteArray esperado = ArquivoDeTeste(pastaDoLeiaute, nome);
    if (esperado.isEmpty()) {
        return ::testing::AssertionFailure()
               << "arquivo de referência ausente: " << pastaDoLeiaute << "/testdata/" << nome;
    }
    if (obtido == esperado) {
        return ::testing::AssertionSuccess();
    }
    const QList<QByteArray> a = esperado.split('\n');
    const QList<QByteArray> b = obtido.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray la = a.value(i);
        const QByteArray lb = b.value(i);
        if (la == lb) {
            continue;
        }
        qsizetype p = 0;
        while (p < la.size() && p < lb.size() && la[p] == lb[p]) {
            ++p;
        }
        return ::testing::AssertionFailure()
               << nome << ": linha " << i + 1 << ", posição " << p + 1 << " difere\n"
               << "esperado: [" << la.toStdString() << "]\n"
               << "obtido:   [" << lb.toStdString() << "]";
    }
    return ::testing::AssertionFailure() << nome << ": tamanhos diferentes";
}

}  // namespace banking::testing
