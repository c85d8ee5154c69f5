#pragma once

#include <QString>

namespace nfse {

// The e-mail operation of the emission data module: raises with its own message when the
// recipient or the SMTP server is missing or the XML cannot be read.
class IEnvioEmailNFSe {
public:
    virtual ~IEnvioEmailNFSe() = default;
    virtual void EnviarPorEmail(const QString& AXML, const QString& AEmailDestinatario,
                                bool AAnexarPDF, bool AConfirmarLeitura) = 0;
};

}  // namespace nfse
