#pragma once
// The send of one stored RPS to the national NFS-e service. An RPS is never sent twice while
// the outcome of an earlier send is unconfirmed: the send is reserved in the RPS row in a
// transaction of its own before any request leaves, and the reservation goes only when the
// outcome is certain (the authorisation recorded, or a rejection known to be final). The flow
// knows neither the NFS-e component nor the database: it works through the transmitter and
// the authorisation repository.

#include "platform/base/date_time.h"
#include "platform/base/erro.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace nfse {

// The outcome of one NFS-e send or authorisation query.
struct TResultadoEmissaoNFSe {
    bool Sucesso = false;  // the service reported success
    // The send failed with a rejection that is final: only then may the reservation go.
    bool RejeicaoDefinitiva = false;
    platform::base::TDateTime DataAutorizacao = 0;  // 0 when none
    std::int32_t QuantidadeErros = 0;
    QString MensagensErros;       // heading "Erro(s):", empty when none
    QString MensagensAlertas;     // heading "Alerta(s):", empty when none
    std::int32_t NumeroNFSe = 0;  // 0 when none or not numeric
    QString VersaoAplicativo;
    QString Protocolo;
    QString XMLNFSe;  // the authorised NFS-e as the service returned it

    bool operator==(const TResultadoEmissaoNFSe&) const = default;
};

// A result counts as an authorisation when the service reported success, with a date of
// authorisation and no error. The number and the XML are checked by the flow and the
// repository.
bool AutorizacaoConfirmada(const TResultadoEmissaoNFSe& resultado);

// Sends the DPS of an RPS already prepared in the NFS-e component.
class ITransmissorNFSe {
public:
    virtual ~ITransmissorNFSe() = default;
    virtual TResultadoEmissaoNFSe Transmitir(std::int32_t ARPS) = 0;
};

// The only writer of the send state of an RPS.
class IRepositorioAutorizacaoNFSe {
public:
    virtual ~IRepositorioAutorizacaoNFSe() = default;
    virtual void ReservarEnvio(std::int32_t ARPS) = 0;
    virtual void LiberarEnvioRejeitado(std::int32_t ARPS) = 0;
    virtual void GravarAutorizacao(std::int32_t ARPS, const TResultadoEmissaoNFSe& AResultado) = 0;
};

// The service authorised the NFS-e (or said so) but the authorisation is not recorded; the
// reservation of the RPS stays. It carries the whole result, so that the caller can say that
// the NFS-e exists at the service and must be fetched before any new send.
class EAutorizacaoNFSeNaoGravada : public platform::base::EErro {
public:
    EAutorizacaoNFSeNaoGravada(const TResultadoEmissaoNFSe& AResultado, const QString& AMensagem)
        : EErro(AMensagem), FResultado(AResultado) {}
    const TResultadoEmissaoNFSe& Resultado() const { return FResultado; }

private:
    TResultadoEmissaoNFSe FResultado;
};

// Reserves the RPS, transmits it and records the authorisation, or releases the reservation
// after a final rejection. `ARPS` is the key ID_RPS (also the DPS number). A missing
// transmitter or repository raises EArgumentNilException; what the repository's reservation
// and release and the transmitter raise passes unchanged.
TResultadoEmissaoNFSe ExecutarEmissaoNFSe(
    std::int32_t ARPS, const std::shared_ptr<ITransmissorNFSe>& ATransmissor,
    const std::shared_ptr<IRepositorioAutorizacaoNFSe>& ARepositorio);

}  // namespace nfse
