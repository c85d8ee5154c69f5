#pragma once

#include <QString>

#include "nfse/library/config/core/provedor_nfse.h"
#include "nfse/library/model/core/leitura_ini.h"

// The readings the generic RPS INI form shares across its sections: a key that fills the
// member of its name, an enumeration through the provider's conversion or the model's lookup
// (an absent key without a stated default leaving the member as it was), and a section's
// address keys.

namespace nfse::library {

struct TEndereco;
class TNFSe;

class TLeituraRpsIni : public TLeituraIni {
public:
    TLeituraRpsIni(const platform::base::TMemIniFile& ini, IFxNFSeXProvider* provedor)
        : TLeituraIni(ini), provedor_(provedor) {}

    // The member from conv(text) when the key is present or a default is given. A provider
    // conversion is skipped without a provider.
    template <typename E, typename Conv>
    void Lookup(const QString& s, const char* chave, E& destino, Conv conv,
                const char* padrao = nullptr) const {
        if (!padrao && !TemChave(s, chave))
            return;
        bool ok = false;
        destino = conv(ok, Texto(s, chave, padrao ? QString::fromUtf8(padrao) : QString()));
    }
    template <typename E, typename Metodo>
    void Provedor(const QString& s, const char* chave, E& destino, Metodo metodo,
                  const char* padrao = nullptr) const {
        if (!provedor_)
            return;
        Lookup(
            s, chave, destino,
            [this, metodo](bool& ok, const QString& t) { return (provedor_->*metodo)(ok, t); },
            padrao);
    }
    void SimNao(const QString& s, const char* chave, TnfseSimNao& destino,
                const char* padrao = nullptr) const {
        Provedor(s, chave, destino, &IFxNFSeXProvider::StrToSimNao, padrao);
    }
    // "TipoLogradouro" (when asked), "Logradouro", "Numero", "Complemento", "Bairro",
    // "CodigoMunicipio", "xMunicipio", "UF" and "CEP".
    void Endereco(const QString& s, TEndereco& E, bool comTipoLogradouro) const;

private:
    IFxNFSeXProvider* provedor_;
};

// The sections after the service (nfse_rclass_rps_ini_listas.cpp): the numbered families,
// the items with their deductions, the values, the payment condition and its instalments,
// the issuing body, foreign trade, the event and the federal and approximate taxes.
void LerIniRpsListasEValores(const TLeituraRpsIni& L, TNFSe& N);

}  // namespace nfse::library
