#include "framework/startup/core/login_banco.h"

#include "platform/os/installation_secrets.h"
#include "platform/os/program_info.h"

namespace framework {

LoginBanco LerLoginBanco(const QString& arquivo) {
    const auto segredos = platform::os::InstallationSecrets::Load(
        arquivo.isEmpty() ? platform::os::ProgramFolder() + kArquivoLoginBanco : arquivo);
    LoginBanco login;
    login.usuario = segredos.Value("usuario", "BACKOFFICE_DB_USER");
    login.senha = segredos.Value("senha", "BACKOFFICE_DB_PASSWORD");
    if (login.usuario.isEmpty()) {
        login.usuario = QStringLiteral("SYSDBA");
    }
    return login;
}

}  // namespace framework
