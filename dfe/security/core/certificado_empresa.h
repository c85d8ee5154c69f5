#pragma once

#include "dfe/base/core/dfe_exception.h"

#include <QString>

namespace dfe {

class TDFeSSL;

// No certificate source is set (no serial number, PFX file, PFX data or PFX address).
class EFxDFeExceptionSemCertificado : public EFxDFeException {
public:
    using EFxDFeException::EFxDFeException;
};

// The system's text for a missing certificate: none of the company's is configured, and where
// it is chosen; the component's own text follows as the detail.
QString TextoSemCertificado(const QString& Detalhe);

// Loads the company's certificate when it is not loaded yet. With none configured the error
// leads with the system's text and keeps the component's as the detail.
void CarregarCertificadoDaEmpresa(TDFeSSL& ssl);

}  // namespace dfe
