#pragma once

// What the database benchmarks share: the wall clock, the median of several rounds, the peak
// resident memory, a statement run as written and a fresh embedded database.
#include <sys/resource.h>

#include "framework/startup/store/inicializador_banco.h"
#include "platform/db/connection.h"
#include "platform/db/connection_params.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace bench {

using Relogio = std::chrono::steady_clock;

inline double Segundos(Relogio::time_point desde) {
    return std::chrono::duration<double>(Relogio::now() - desde).count();
}

// Milliseconds a timer has run.
inline double Ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

// The middle one of the rounds' figures (the upper middle of an even count).
inline double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline long PicoMB() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss / 1024;
}

// A statement run as written (the blocks' :variables are no parameters).
inline void Executar(platform::db::Connection& c, const QString& sql) {
    platform::db::Query q(c);
    q.SetParamCreate(false);
    q.SetSQL(sql);
    q.ExecSQL();
}

// A new database made from the shipped schema in a temporary folder (removed with it), opened
// through the embedded engine as SYSDBA and, when `definicao` is given, registered under that
// connection definition.
struct BancoNovo {
    QTemporaryDir pasta;
    platform::db::ConnectionParams params;
    explicit BancoNovo(const QString& arquivo, const QString& definicao = {}) {
        params.database = pasta.filePath(arquivo);
        params.user = QStringLiteral("SYSDBA");
        framework::CriarBancoInicial(params);
        if (!definicao.isEmpty())
            testsupport::RegistrarDefinicao(definicao, params);
    }
};

// The statements through isql-fb as SYSDBA (output discarded): the wall time in seconds, or
// -1 when isql-fb failed (its error on stderr).
inline double Isql(const QString& banco, const QString& script) {
    QTemporaryDir pasta;
    QFile f(pasta.filePath(QStringLiteral("script.sql")));
    if (!f.open(QIODevice::WriteOnly)) {
        return -1;
    }
    f.write(script.toLatin1());
    f.close();
    QProcess isql;
    isql.setStandardOutputFile(QProcess::nullDevice());
    const auto t = Relogio::now();
    isql.start(QStringLiteral("isql-fb"),
               {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), banco,
                QStringLiteral("-i"), f.fileName()});
    if (!isql.waitForFinished(600000) || isql.exitCode() != 0) {
        std::fprintf(stderr, "isql-fb: %s\n", isql.readAllStandardError().constData());
        return -1;
    }
    return Segundos(t);
}

}  // namespace bench
