#pragma once

#include <functional>
#include <memory>

#include "nfse/library/config/core/provedor_nfse.h"
#include "nfse/library/model/core/conversao_nfse.h"

// Turns the configuration's provider into a provider object: a new one on every call, the
// caller holding the only reference. The areas that hold provider classes register a creator
// per provider (each program registers them once at start); the national provider's creator
// serves it whatever the version and own-interface flag say, another provider's creator may
// refuse a version it does not support. A provider without a creator gives an empty reference;
// the factory never raises.

namespace nfse::library {

class TFxNFSeX;

class TFxNFSeXProviderManager {
public:
    using Criador = std::function<std::shared_ptr<IFxNFSeXProvider>(TFxNFSeX&)>;

    static std::shared_ptr<IFxNFSeXProvider> GetProvider(TFxNFSeX& FxNFSe);
    // Replaces the creator of the provider (an empty one removes it); proNenhum is ignored.
    static void Registrar(TnfseProvedor provedor, Criador criador);
};

}  // namespace nfse::library
