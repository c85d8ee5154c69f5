#pragma once

#include "framework/cadastro/store/comandos_cadastro.h"
#include "platform/base/currency.h"

#include <QString>

namespace registrations {

// Values of a registry row read by the typed repositories.
platform::base::Currency MoedaDaLinha(const framework::TLinhaCadastro& Linha, const QString& Nome);
// The text without its trailing blanks (CHAR columns come padded).
QString TextoDaLinha(const framework::TLinhaCadastro& Linha, const QString& Nome);
// 0 for NULL.
int InteiroDaLinha(const framework::TLinhaCadastro& Linha, const QString& Nome);
// Set only when the column holds exactly "S".
bool FlagDaLinha(const framework::TLinhaCadastro& Linha, const QString& Nome);
inline QString TextoFlag(bool Valor) {
    return Valor ? QStringLiteral("S") : QStringLiteral("N");
}

}  // namespace registrations
