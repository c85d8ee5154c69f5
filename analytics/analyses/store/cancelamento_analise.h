#pragma once

#include <functional>

#include "analytics/dashboard/store/vigia_cancelamento.h"

namespace platform::db {
class Query;
}

namespace analytics {

// Answers whether the reading that runs the statement was cancelled; read from the
// watchdog's thread, so it must only read a flag.
using TTesteCancelamentoAnalise = std::function<bool()>;

// While one statement opens, asks the test every 25 ms and, once it answers true, cancels the
// statement running on the query's connection (again at each later tick: harmless). Started
// by the constructor, stopped and joined by the destructor, so no cancel arrives after it:
// the readings' shared watchdog over the query and the test.
class TInterrupcaoConsultaAnalise {
public:
    TInterrupcaoConsultaAnalise(platform::db::Query& Consulta, TTesteCancelamentoAnalise Cancelado);
    ~TInterrupcaoConsultaAnalise();
    TInterrupcaoConsultaAnalise(const TInterrupcaoConsultaAnalise&) = delete;
    TInterrupcaoConsultaAnalise& operator=(const TInterrupcaoConsultaAnalise&) = delete;

private:
    platform::db::Query& FConsulta;
    TTesteCancelamentoAnalise FCancelado;
    TVigiaCancelamento FVigia;  // last: stopped before the test and the query go
};

// Opens a prepared statement of the centre. Without a test it just opens. Otherwise: a test
// already true opens nothing; the statement runs under the watchdog above; a failure while
// the test answers true, or a test true right after the open, ends in the silent abort
// (framework::EAbort) instead of the database's error or the rows; any other failure (a
// time-out of its own included) passes on. A query without SQL raises EOperacaoAnalise
// "Comando de consulta indisponível.".
void AbrirConsultaCancelavel(platform::db::Query& Consulta,
                             const TTesteCancelamentoAnalise& Cancelado);
// The same for a statement that returns no rows (it is executed, not opened).
void ExecutarConsultaCancelavel(platform::db::Query& Consulta,
                                const TTesteCancelamentoAnalise& Cancelado);
// The same for reading the rows of an open statement whose work goes on while its rows are
// fetched (Leitura fetches them).
void LerConsultaCancelavel(platform::db::Query& Consulta,
                           const TTesteCancelamentoAnalise& Cancelado,
                           const std::function<void()>& Leitura);

}  // namespace analytics
