#pragma once

#include "transport/mdfe/emission/core/autorizacao_mdfe.h"
#include "transport/mdfe/emission/store/dm_mdfe.h"

#include "framework/startup/store/dtm_conn.h"

#include <QString>

// The composition of a manifest's sending: the steps of AutorizarMDFe on the issuing module
// (read, fill, sign, transmit) and the manifest tables of the connection (key, protocol). The
// list tab only calls EnviarMDFe (and ReenviarMDFe after a query) and shows the outcome.

namespace transport {

// Sends the stored manifest through the module with its progress texts in the wait window, its
// key and protocol recorded on the connection's manifest tables; the failures are
// AutorizarMDFe's.
TRetornoAutorizacaoMDFe EnviarMDFe(TdMDFe& Modulo, int Numero, int Serie,
                                   const QString& Definicao = framework::kDefinicaoConexao);

// The stored signed XML sent again (ReenviarMDFeFireDAC over RetransmitirMDFeAssinado).
TRetornoAutorizacaoMDFe ReenviarMDFe(int Numero, int Serie, const QString& Chave,
                                     const QString& XML,
                                     const QString& Definicao = framework::kDefinicaoConexao);

// The DAMDFE of the manifest just authorised, in the preview.
void MostrarDAMDFeAutorizado(TdMDFe& Modulo);

}  // namespace transport
