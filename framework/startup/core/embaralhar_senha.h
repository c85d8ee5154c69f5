#pragma once

#include "platform/base/erro.h"

#include <QString>
#include <stdexcept>

namespace framework {

// Length of the key that scrambles the passwords stored in TBUSUARIO.USU_SENHA.
inline constexpr int kTamanhoChaveSenhas = 54;

// Name of the setting of the installation that holds the key, and the environment variable
// that may stand for it.
inline const QString kSegredoChaveSenhas = QStringLiteral("chavesenhas");
inline const QString kVariavelChaveSenhas = QStringLiteral("BACKOFFICE_CHAVE_SENHAS");

inline constexpr int kEmbaralhar = 0;
inline constexpr int kDesembaralhar = 1;

// Scrambles (mode 0) or unscrambles (mode 1) a password with the key. The scrambled form of
// n characters is 2 + 2n upper-case hexadecimal digits: a random start value, then one
// byte per character. Any other mode, an empty text or any failure gives an empty text;
// never raises.
QString EmbaralharSenha(int modo, const QString& texto, const QString& chave);

// The key setting is missing or malformed. The text names the setting, never its value.
class EChaveSenhas : public platform::base::EErro {
public:
    explicit EChaveSenhas(const QString& mensagem) : EErro(mensagem) {}
};

// Reads the key from the installation's secrets (the file defaults to the one of
// platform::os::DefaultSecretsPath). It must have kTamanhoChaveSenhas characters, every
// code below 256; otherwise EChaveSenhas. A secrets file that is unsafe raises
// platform::os::SecretsError.
QString LerChaveSenhas(const QString& arquivo = {});

// Whether a text can serve as the key (length and character codes).
bool ChaveSenhasValida(const QString& chave);

}  // namespace framework
