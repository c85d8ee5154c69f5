#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "transport/ciot/envio/core/envio_ciot.h"

// The database side of CIOT sending: an attempt built from the stored operation and its active
// channel configuration, its reservation before anything is sent, the reserved attempt found
// again, and the registration of outcomes. Reservation and registration each run in one
// transaction under row locks (operation, then configuration), so that two users never have two
// attempts of one operation in flight. Each method on a transactional connection of its own.
// Refusals are platform::base::ERecusa or EConferenciaCIOTPendente with the system's texts; a
// lost commit answer is EConferenciaCIOTPendente (the rows may exist).

namespace transport {

class TRepositorioEnvioCIOT : public IRepositorioEnvioCIOT {
public:
    explicit TRepositorioEnvioCIOT(const QString& definicao);

    TTentativaCIOT Carregar(std::int64_t operacao) override;
    std::int64_t Reservar(const TTentativaCIOT& tentativa,
                          const QString& referenciaEvidencia) override;
    TTentativaCIOT BuscarPendente(std::int64_t operacao) override;
    void RegistrarRetorno(const TTentativaCIOT& tentativa, const TRetornoCIOT& retorno,
                          bool consulta, const QString& referenciaEvidencia) override;
    void RegistrarConferencia(const TTentativaCIOT& tentativa,
                              const TRetornoCIOT& retorno) override;

private:
    QString definicao_;
};

// Tests: runs right before the commit of a reservation or a registration; empty by default.
void DefinirAntesDeConfirmarEnvioCIOT(std::function<void()> antes);

}  // namespace transport
