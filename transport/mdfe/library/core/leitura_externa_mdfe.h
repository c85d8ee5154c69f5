#pragma once

#include <QString>

#include "transport/mdfe/library/model/core/mdfe.h"

namespace dfe {
class TDFeSSL;
}

namespace transport::mdfe {

// Reads an MDF-e taken from outside (a file, a distribution answer) and counts it as signed
// only as the fiscal core's external check says: read in the layout's signed shape, its
// signature made with the issuer's own certificate, valid at emission and chained to a trusted
// authority (the signer's trust store), and a protocol only as the document's own (its key and
// the signature's digest). False with the reason in erro, the model then holding nothing of
// the protocol; a text that does not read raises the reader's error.
bool LerMDFeExterno(dfe::TDFeSSL& ssl, const QString& xml, TMDFe& destino, QString& erro);

// Whether the manifest's protocol, if it holds one, is its own (the key and the signature's
// digest); false with the reason in erro otherwise.
bool ProtocoloDoMDFe(const TMDFe& mdfe, QString& erro);

}  // namespace transport::mdfe
