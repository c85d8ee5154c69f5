#pragma once

#include <QString>

namespace tools::xmlexport {

// True when the XML is an NF-e (55) or NFC-e (65) of the expected model (0: either) whose
// key, when it has 44 characters, carries that model in positions 21-22. Otherwise the
// document is logged under DOCUMENTO_NAO_FISCAL and left out of the export. Fails with
// "XML sem infNFe para verificar modelo: <key>" without infNFe, and with the XML functions'
// errors for a malformed document.
bool ConferirModeloXML(const QString& xml, const QString& chave, int modeloEsperado);

}  // namespace tools::xmlexport
