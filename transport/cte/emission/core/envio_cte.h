#pragma once

#include "transport/cte/tables/core/registros_cte.h"

#include "platform/base/erro.h"

#include <QString>
#include <optional>

// The send of a stored CT-e as a chain of steps over IEnvioCTe: prepared and signed (a CT-e the
// schemas refuse stops there, nothing written), its key and signed XML stored before it leaves,
// transmitted, and the authorisation recorded; a refusal read from the answer is recorded on the
// open row. Without an answer the outcome is not known: the transmission's failure says to
// query the key before trying again.

namespace transport {

// A send the authority answered with a code that is not an authorisation: the answer was read,
// so the CT-e was refused (or denied), not left unconfirmed.
class ERecusaCTe : public platform::base::EErro {
public:
    ERecusaCTe(const QString& mensagem, TRetornoEmissaoCTe retorno)
        : EErro(mensagem), Retorno(std::move(retorno)) {}
    TRetornoEmissaoCTe Retorno;
};

struct TDocumentoAssinadoCTe {
    QString Chave;
    QString XML;
};

// The steps of sending a stored CT-e.
class IEnvioCTe {
public:
    virtual ~IEnvioCTe() = default;
    // The CT-e filled, checked and signed; none when the schemas refuse it (the step shows it).
    virtual std::optional<TDocumentoAssinadoCTe> Preparar(int Numero, int Serie) = 0;
    // The key and signed XML stored before the CT-e leaves.
    virtual void GravarChave(int Numero, int Serie, const TDocumentoAssinadoCTe& Documento) = 0;
    // Only 100 is an authorisation; ERecusaCTe for a refusal read from the answer.
    virtual TResultadoTransmissaoCTe Transmitir(const TDocumentoAssinadoCTe& Documento) = 0;
    // The refusal on the open row (a failure there only logged).
    virtual void RegistrarRecusa(int Numero, int Serie, const TRetornoEmissaoCTe& Retorno) = 0;
    virtual void RegistrarAutorizacao(int Numero, int Serie, const QString& Chave,
                                      const TResultadoTransmissaoCTe& Resultado) = 0;
};

// Runs the steps; false when the schemas refused the CT-e and nothing was sent. An authorisation
// not recorded raises "A SEFAZ retornou o protocolo <protocolo>. Consulte a chave <chave> antes
// de tentar novamente. <falha>".
bool ExecutarEnvioCTe(int Numero, int Serie, IEnvioCTe& Envio);

}  // namespace transport
