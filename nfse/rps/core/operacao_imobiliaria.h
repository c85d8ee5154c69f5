#pragma once
// The real-estate operation of an RPS (national codes "990301" to "990305"): the provider's
// co-ownership share of an operation on up to 99 property units, each with up to 1000
// adjustments of the IBS/CBS base. The RPS values must be exactly the proportional share.

#include "nfse/rps/core/rascunho_rps.h"

#include <QString>

namespace nfse {

// The provider's proportional values of the operation.
struct TProporcionalImobiliarioNFSe {
    Currency Servicos;
    Currency DescontoIncondicionado;
    Currency DescontoCondicionado;
    Currency Ajustes;

    bool operator==(const TProporcionalImobiliarioNFSe&) const = default;
};

// A unit is identified by its CIB (8 characters) or by its CEP (8 digits), street and number;
// raises platform::base::ERecusa with the fault.
void ValidarUnidadeImobiliaria(const TUnidadeImobiliariaNFSe& AUnidade);
// An adjustment of a unit's IBS/CBS base under the (trimmed) NBS of the RPS; raises.
void ValidarAjusteUnidadeImobiliaria(const TAjusteUnidadeImobiliariaNFSe& AAjuste,
                                     const QString& ANBS);
// The operation checked and its proportional values (half up to cents); raises.
TProporcionalImobiliarioNFSe CalcularOperacaoImobiliaria(const TOperacaoImobiliariaNFSe& AOperacao,
                                                         const QString& ANBS);
// The draft against its operation; the message of the first fault, empty when valid. Never
// raises.
QString ValidarOperacaoImobiliariaRPS(const TRascunhoRPS& ARascunho);

}  // namespace nfse
