#pragma once

#include "platform/base/erro.h"

#include "platform/db/connection_params.h"

#include <QString>
#include <stdexcept>

namespace framework {

class EInicializacaoBanco : public platform::base::EErro {
public:
    explicit EInicializacaoBanco(const QString& mensagem) : EErro(mensagem) {}
};

// The built-in master account that a new database may be created with.
inline const QString kUsuarioKovral = QStringLiteral("KOVRAL");
// The login window takes passwords of at most this many characters.
inline constexpr int kTamanhoMaximoSenha = 6;

// True when the password can be typed both at login and in the password dialog, which takes
// only digits: 1 to kTamanhoMaximoSenha digits 0-9.
bool SenhaKovralAceita(const QString& senha);

// Creates a new database (character set ISO8859_1) with the shipped schema and seed rows,
// at the schema version of this build. With a password, the built-in account "KOVRAL"
// (type "M", active) is created with it, scrambled with the key of the stored passwords
// (chaveSenhas, or else the setting of the installation); a password that SenhaKovralAceita
// refuses (it could never be typed at login or in the password dialog) is refused before
// anything is created. A failure drops the half-made database and raises EInicializacaoBanco naming
// the script and the error.
void CriarBancoInicial(const platform::db::ConnectionParams& params,
                       const QString& senhaKovral = {}, const QString& chaveSenhas = {});

}  // namespace framework
