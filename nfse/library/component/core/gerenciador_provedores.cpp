/*
 * Maps each provider kind to a function that builds it; GetProvider looks up the kind set in the
 * component's configuration and returns a new provider, or null when none is registered.
 */
#include "nfse/library/component/core/gerenciador_provedores.h"

#include <map>
#include <mutex>

#include "nfse/library/component/core/fx_nfsex.h"

namespace nfse::library {

namespace {

struct Tabela {
    std::mutex mutex;
    std::map<TnfseProvedor, TFxNFSeXProviderManager::Criador> criadores;
};

Tabela& Criadores() {
    // Built on first use, so registration during static initialisation finds the table ready.
    static Tabela tabela;
    return tabela;
}

}  // namespace

void TFxNFSeXProviderManager::Registrar(TnfseProvedor provedor, Criador criador) {
    if (provedor == TnfseProvedor::proNenhum)
        return;
    Tabela& t = Criadores();
    const std::lock_guard lock(t.mutex);
    // An empty function removes the entry.
    if (criador)
        t.criadores[provedor] = std::move(criador);
    else
        t.criadores.erase(provedor);
}

std::shared_ptr<IFxNFSeXProvider> TFxNFSeXProviderManager::GetProvider(TFxNFSeX& FxNFSe) {
    const TnfseProvedor provedor = FxNFSe.Configuracoes().Geral().Provedor;
    if (provedor == TnfseProvedor::proNenhum)
        return {};
    Criador criador;
    {
        Tabela& t = Criadores();
        const std::lock_guard lock(t.mutex);
        const auto it = t.criadores.find(provedor);
        if (it == t.criadores.end())
            return {};
        // Copied so that it runs after the lock is released; a creator that used this table would
        // otherwise block on the mutex.
        criador = it->second;
    }
    return criador(FxNFSe);
}

}  // namespace nfse::library
