#pragma once

#include "transport/mdfe/library/model/core/mdfe.h"

#include <QString>

// The CIOT checks of a filled manifest before it is signed.

namespace transport {

// Required for a road manifest whose emitter-type code is "1" or "3", or "2" with a carrier
// type set.
bool CIOTObrigatorioMDFe(const mdfe::TMDFe& MDFe);

// Road manifests only: a required CIOT missing, an invalid CIOT line (code and the CPF or CNPJ
// of who generated it, check digits included) and a generated XML (XmlGerado) that lacks one of
// the CIOT lines refuse with EAutorizacaoMDFe.
void ConferirCIOTDocumentoMDFe(const mdfe::TMDFe& MDFe, const QString& XmlGerado);

}  // namespace transport
