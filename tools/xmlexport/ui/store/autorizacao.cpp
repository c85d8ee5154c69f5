/*
 * Checks a typed user name and password against the pair kept in the exporter's INI, and writes
 * that pair. Both directions choose the key the same way, so a password stored under one key has
 * to be checked with that same key.
 */
#include "tools/xmlexport/ui/store/autorizacao.h"

#include "dfe/config/core/ini_segredo.h"
#include "dfe/empresa/store/configuracao_nfe.h"
#include "tools/xmlexport/base/core/config_exportador.h"

namespace tools::xmlexport {

namespace {

const QString kSecao = QStringLiteral("AUTORIZACAO");
const QString kUsuario = QStringLiteral("Usuario");
const QString kSenha = QStringLiteral("Senha");

// The installation's key is asked for just when the caller gives none, so a caller with its own
// key does not depend on it.
QByteArray Chave(const QByteArray& chave) {
    return chave.isEmpty() ? dfe::ChaveSenhasNFe() : chave;
}

}  // namespace

bool ConferirAutorizacao(const QString& usuario, const QString& senha, const QByteArray& chave) {
    const QString usuarioConfigurado = ConfigINI().ReadString(kSecao, kUsuario, QString());
    const QString senhaGuardada = ConfigINI().ReadString(kSecao, kSenha, QString());
    if (usuarioConfigurado.isEmpty() || senhaGuardada.isEmpty()) {
        return false;
    }
    std::optional<QByteArray> senhaConfigurada;
    try {
        senhaConfigurada = dfe::DecifrarSegredoINI(senhaGuardada, Chave(chave));
    } catch (const std::exception&) {
        return false;  // no installation key: nobody can authorise
    }
    // The optional is tested before it is read, and an empty decrypted password never matches an
    // empty typed one.
    return senhaConfigurada && !senhaConfigurada->isEmpty() && usuario == usuarioConfigurado &&
           senha.toUtf8() == *senhaConfigurada;
}

void GravarAutorizacao(const QString& usuario, const QString& senha, const QByteArray& chave) {
    ConfigINI().WriteString(kSecao, kUsuario, usuario);
    ConfigINI().WriteString(kSecao, kSenha, dfe::CifrarSegredoINI(senha.toUtf8(), Chave(chave)));
}

}  // namespace tools::xmlexport
