#pragma once

// What the database benchmarks share: the wall clock, the peak resident memory and a
// statement run as written.
#include <sys/resource.h>

#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QString>
#include <chrono>

namespace bench {

using Relogio = std::chrono::steady_clock;

inline double Segundos(Relogio::time_point desde) {
    return std::chrono::duration<double>(Relogio::now() - desde).count();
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

}  // namespace bench
