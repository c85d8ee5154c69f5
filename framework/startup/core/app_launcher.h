#pragma once

#include <QString>
#include <optional>

#include "platform/os/launcher.h"

namespace framework {

// Start a program or open a document from its folder, with the parameters split as a
// command line (no shell reads them); nothing waits. A file name of blanks starts nothing.
// The answer says whether something was started; callers may ignore it.
bool ExecutarArquivo(const QString& arquivo, const QString& parametros = {});
bool ExecutarPrograma(const QString& arquivo, const QString& parametros = {});

// Opens "mailto:" and the address; blanks open nothing.
bool AbrirEmail(const QString& endereco);

// "http://" goes in front of an address that does not contain "http" (in any case); it opens
// only when its scheme is http or https, anything else raises platform::os::LaunchError
// ("Endereço não permitido: somente endereços http ou https podem ser abertos."), so that
// a stored address never starts a program. Blanks open nothing.
bool AbrirEnderecoWeb(const QString& endereco);
// What AbrirEnderecoWeb would start; nullopt for blanks.
std::optional<platform::os::LaunchPlan> PlanoEnderecoWeb(const QString& endereco);

// The launch token that backoffice passes as the only argument to the small programs that
// require it: [CONFIG] TokenExecucao of config.ini, shared by the programs of the
// installation (never built into them).
QString TokenExecucao();

}  // namespace framework
