/*
 * Lets a flag raised on another thread stop a step that blocks inside the database. The three
 * public functions differ only in the step they hand to one template, which tests the flag before,
 * during and after it. The cancel goes to the connection, so the step itself ends with an error,
 * and the flag then decides whether that error becomes EAbort.
 */
#include "analytics/analyses/store/cancelamento_analise.h"

#include "analytics/analyses/core/erros_analise.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace analytics {

TInterrupcaoConsultaAnalise::TInterrupcaoConsultaAnalise(platform::db::Query& Consulta,
                                                         TTesteCancelamentoAnalise Cancelado)
    : FConsulta(Consulta),
      FCancelado(std::move(Cancelado)),
      FVigia([this] { return FCancelado(); },
             [this] { FConsulta.ConnectionRef().CancelOperation(); }) {}

// The watchdog member stops and joins its thread.
TInterrupcaoConsultaAnalise::~TInterrupcaoConsultaAnalise() = default;

namespace {

// Runs one step of the statement (its open or its execution) under the watchdog.
template <typename Passo>
void RodarCancelavel(platform::db::Query& Consulta, const TTesteCancelamentoAnalise& Cancelado,
                     Passo passo) {
    // Calling an empty std::function throws std::bad_function_call, so this case leaves before any
    // test is made.
    if (!Cancelado) {
        passo();
        return;
    }
    if (Cancelado()) {
        throw framework::EAbort();
    }
    if (Consulta.SQL().trimmed().isEmpty()) {
        throw EOperacaoAnalise(QString::fromUtf8("Comando de consulta indisponível."));
    }
    {
        // The inner block ends the watchdog before the last test, so its cancel cannot reach the
        // Close below or a later statement on the same connection.
        TInterrupcaoConsultaAnalise vigia(Consulta, Cancelado);
        try {
            passo();
        } catch (...) {
            if (Cancelado()) {
                throw framework::EAbort();
            }
            throw;
        }
    }
    // The flag may rise just as the step succeeds; closing here leaves no rows open for the
    // caller.
    if (Cancelado()) {
        Consulta.Close();
        throw framework::EAbort();
    }
}

}  // namespace

void AbrirConsultaCancelavel(platform::db::Query& Consulta,
                             const TTesteCancelamentoAnalise& Cancelado) {
    RodarCancelavel(Consulta, Cancelado, [&] { Consulta.Open(); });
}

void ExecutarConsultaCancelavel(platform::db::Query& Consulta,
                                const TTesteCancelamentoAnalise& Cancelado) {
    RodarCancelavel(Consulta, Cancelado, [&] { Consulta.ExecSQL(); });
}

void LerConsultaCancelavel(platform::db::Query& Consulta,
                           const TTesteCancelamentoAnalise& Cancelado,
                           const std::function<void()>& Leitura) {
    RodarCancelavel(Consulta, Cancelado, Leitura);
}

}  // namespace analytics
