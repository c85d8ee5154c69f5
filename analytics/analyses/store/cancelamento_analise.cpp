#include "analytics/analyses/store/cancelamento_analise.h"

#include <chrono>

#include "analytics/analyses/core/erros_analise.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace analytics {

namespace {
constexpr std::chrono::milliseconds kIntervalo{25};
}

TInterrupcaoConsultaAnalise::TInterrupcaoConsultaAnalise(platform::db::Query& Consulta,
                                                         TTesteCancelamentoAnalise Cancelado)
    : FConsulta(Consulta), FCancelado(std::move(Cancelado)) {
    thread_ = std::thread([this] { Executar(); });
}

TInterrupcaoConsultaAnalise::~TInterrupcaoConsultaAnalise() {
    {
        std::lock_guard<std::mutex> trava(mutex_);
        FEncerrar = true;
    }
    evento_.notify_all();
    thread_.join();
}

void TInterrupcaoConsultaAnalise::Executar() {
    std::unique_lock<std::mutex> trava(mutex_);
    for (;;) {
        if (evento_.wait_for(trava, kIntervalo, [this] { return FEncerrar; })) {
            return;
        }
        trava.unlock();
        try {
            if (FCancelado()) {
                FConsulta.ConnectionRef().CancelOperation();
            }
        } catch (...) {
            // A failed cancel request changes nothing: the next tick asks again.
        }
        trava.lock();
    }
}

namespace {

// Runs one step of the statement (its open or its execution) under the watchdog.
template <typename Passo>
void RodarCancelavel(platform::db::Query& Consulta, const TTesteCancelamentoAnalise& Cancelado,
                     Passo passo) {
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

}  // namespace analytics
