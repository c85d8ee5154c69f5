/*
 * Filters what the user or the stored data asks to open before platform::os starts it. Blank input
 * ends here with false. Mail and web addresses become a plan through PlanOpenAddress, with the
 * schemes allowed for each, and Launch then runs the plan.
 */
#include "framework/startup/core/app_launcher.h"

#include "framework/startup/core/config_ini.h"

namespace framework {

bool ExecutarArquivo(const QString& arquivo, const QString& parametros) {
    // Trimming serves only this test; the name is passed on exactly as given.
    if (arquivo.trimmed().isEmpty()) {
        return false;
    }
    return platform::os::OpenFile(arquivo, parametros);
}

bool ExecutarPrograma(const QString& arquivo, const QString& parametros) {
    return ExecutarArquivo(arquivo, parametros);
}

bool AbrirEmail(const QString& endereco) {
    const QString texto = endereco.trimmed();
    if (texto.isEmpty()) {
        return false;
    }
    return platform::os::Launch(platform::os::PlanOpenAddress(QStringLiteral("mailto:") + texto,
                                                              {QStringLiteral("mailto")}));
}

std::optional<platform::os::LaunchPlan> PlanoEnderecoWeb(const QString& endereco) {
    QString texto = endereco.trimmed();
    if (texto.isEmpty()) {
        return std::nullopt;
    }
    // Without regard to case, so that "HTTP://..." does not become "http://HTTP://...".
    if (!texto.contains(QLatin1String("http"), Qt::CaseInsensitive)) {
        texto.prepend(QStringLiteral("http://"));
    }
    return platform::os::PlanOpenAddress(texto, {QStringLiteral("http"), QStringLiteral("https")});
}

bool AbrirEnderecoWeb(const QString& endereco) {
    const auto plano = PlanoEnderecoWeb(endereco);
    // A refused scheme leaves as an exception from PlanoEnderecoWeb, not as false, so callers need
    // to handle both.
    return plano && platform::os::Launch(*plano);
}

QString TokenExecucao() {
    return ConfigINI().ReadString(QStringLiteral("CONFIG"), QStringLiteral("TokenExecucao"), {});
}

}  // namespace framework
