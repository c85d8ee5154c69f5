#pragma once

#include <memory>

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
};

}  // namespace nfse::library
