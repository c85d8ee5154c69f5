#pragma once

#include <QString>
#include <memory>

#include "dfe/webservice/core/dfe_webservice.h"

namespace nfse::library {

class IFxNFSeXProvider;

// What the NFS-e settings need of the component that owns them: reloading the services table,
// selecting the provider of the configured city, and the provider in use. The component
// implements it beside the fiscal core's owner interface.
class TDonoConfiguracoesNFSe {
public:
    virtual ~TDonoConfiguracoesNFSe() = default;
    // Copies the services text again into the component's services INI (loading it into the
    // web-service settings' Params when that list is empty).
    virtual void LerCidades() = 0;
    // Releases the current provider and asks the factory for the one the settings name.
    virtual void SetProvider() = 0;
    // The provider in use; empty while none is selected.
    virtual std::shared_ptr<IFxNFSeXProvider> Provider() const = 0;

    // ---- what the transports ask of the component ----
    // The transmit hooks the program set (unset: every call goes through the HTTP client).
    virtual dfe::TDFeOnTransmit OnTransmit() const { return {}; }
    virtual dfe::TDFeOnTransmitError OnTransmitError() const { return {}; }
    // Shows a message through the display the program set; false when none is set (core
    // modules open no window).
    virtual bool ExibirMensagem(const QString& /*mensagem*/) { return false; }
    // True while the component's NFS-e query asks for a PDF return.
    virtual bool ConsultaNFSeRetornaPDF() const { return false; }
};

}  // namespace nfse::library
