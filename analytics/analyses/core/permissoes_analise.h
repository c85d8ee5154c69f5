#pragma once

#include <QString>

#include "analytics/analyses/core/definicao_analise.h"
#include "analytics/dashboard/core/consultar_central.h"
#include "framework/session/core/usuario_direitos.h"

namespace analytics {

// Whether the user may open the menu item and, when Exportar, also generate files from it (a
// master user may do both). Without a user (no function) nothing is granted.
bool AcessoMenuAnalise(const TDireitoMenuCentral& Direito, const QString& Item, bool Exportar);

// The centre's rights of the logged-in user from the menu items of the modules that own the
// data; a user without "btnCentralAnalises" (or no user) gets a cleared record. Filled again
// right before a source document opens, so a right withdrawn meanwhile counts.
TPermissoesAnalise PermissoesCentralAnalises(const TDireitoMenuCentral& Direito, qint32 Usuario);

}  // namespace analytics
