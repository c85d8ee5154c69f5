/*
 * Drives the IEnvioCTe steps in a fixed order and decides which failure is recorded, which is
 * reworded and which passes through unchanged.
 */
#include "transport/cte/emission/core/envio_cte.h"

namespace transport {

bool ExecutarEnvioCTe(int Numero, int Serie, IEnvioCTe& Envio) {
    const std::optional<TDocumentoAssinadoCTe> documento = Envio.Preparar(Numero, Serie);
    if (!documento)
        return false;
    Envio.GravarChave(Numero, Serie, *documento);
    TResultadoTransmissaoCTe r;
    try {
        r = Envio.Transmitir(*documento);
    } catch (const ERecusaCTe& e) {
        Envio.RegistrarRecusa(Numero, Serie, e.Retorno);
        throw;
    }
    // The authorisation already exists here, so a local failure is reworded with protocol and key
    // instead of looking like an unsent CT-e.
    try {
        Envio.RegistrarAutorizacao(Numero, Serie, documento->Chave, r);
    } catch (const std::exception& e) {
        throw platform::base::EErro(
            QStringLiteral("A SEFAZ retornou o protocolo %1. Consulte a chave %2 antes "
                           "de tentar novamente. %3")
                .arg(r.Retorno.Protocolo, documento->Chave, QString::fromUtf8(e.what())));
    }
    return true;
}

}  // namespace transport
