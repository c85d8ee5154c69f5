#pragma once
// The send state of an RPS in TB_RPS: the reservation before a send, its release after a final
// rejection and the authorised NFS-e. Each operation is one short transaction of its own on
// the connection handed in, so the reservation is committed before any request leaves and a
// recorded authorisation never waits on a later step. The conditions are part of each update,
// so check and change are one step on the server: of two workstations reserving one RPS,
// exactly one gets its row.

#include "nfse/emission/core/emissao_fluxo.h"

#include <QString>

namespace platform::db {
class Connection;
}

namespace nfse {

class TRPSAutorizacaoRepositorio : public IRepositorioAutorizacaoNFSe {
public:
    // The connection is used, not owned; a missing one raises EArgumentNilException.
    explicit TRPSAutorizacaoRepositorio(platform::db::Connection* AConexao);

    // Free -> Reserved; anything else is the refusal (ERecusa) "RPS indisponivel para
    // emissao. ..." (also an unknown key); a connection already inside a transaction of the
    // caller's raises EInvalidOpException.
    void ReservarEnvio(std::int32_t ARPS) override;
    // Reserved -> Free, with the same refusals.
    void LiberarEnvioRejeitado(std::int32_t ARPS) override;
    // Records the NFS-e on an RPS without one, reserved or not (the recovery of a lost
    // authorisation uses it too), and on its TB_RPS_AUTIMP_ITENS rows.
    void GravarAutorizacao(std::int32_t ARPS, const TResultadoEmissaoNFSe& AResultado) override;

private:
    void ExecutarReserva(const QString& sql, std::int32_t ARPS);

    platform::db::Connection& FConexao;
};

}  // namespace nfse
