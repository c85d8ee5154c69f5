#pragma once
// The condominium operation of an RPS (national code "990501"): the building's municipality and
// units, the due date, up to 20 charges (each with up to 20 details) that add up to the services
// value, and up to 10 discounts that add up to the discounts of the RPS.

#include "nfse/rps/core/rascunho_rps.h"

#include <QString>

namespace nfse {

// The message of the first fault; empty when valid. Never raises (a unit's fault becomes the
// message).
QString ValidarCondominioDPS(const TDadosCondominioDPS& ACondominio, Currency ADescontoCondicionado,
                             Currency ADescontoIncondicionado, Currency AValorServicos);
// Whether the detail type may be used under the charge type (both trimmed); "999" under any.
bool DetalheCondominialPermitido(const QString& ATipoCobranca, const QString& ATipoDetalhe);
// The trimmed description has at most 150 characters and is filled exactly when required.
bool DescricaoParcelaValida(const TParcelaCondominialDPS& AParcela, bool AExigeDescricao);

}  // namespace nfse
