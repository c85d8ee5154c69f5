#pragma once
// The federal amounts of an NFS-e: the retentions withheld by the taker and, from 2026, the
// provider's own PIS and COFINS debits with their CST, base and rates.

#include "nfse/rps/core/rascunho_rps.h"

#include <QString>

namespace nfse {

struct TDebitosFederaisNFSe {
    Currency Base;            // PIS/COFINS base
    Currency AliquotaPIS;     // percent
    Currency AliquotaCofins;  // percent
    Currency PISProprio;
    Currency CofinsPropria;
};

struct TRetencoesFederaisNFSe {
    Currency PISRetido;
    Currency CofinsRetida;
    Currency CSLLRetida;
    Currency IRRetido;
};

// Before the federal group of the DPS is filled: returns the trimmed CST; raises
// ERecusa on the first failure.
QString ValidarTributacaoFederal(const QString& ACST, const TDebitosFederaisNFSe& ADebitos,
                                 const TRetencoesFederaisNFSe& ARetencoes);

// Before a draft is saved, for a competence from 1 January 2026 on (earlier ones pass
// unchecked); raises ERecusa on the first failure.
void ValidarTributacaoFederalRascunho(const TRascunhoRPS& ARascunho);

}  // namespace nfse
