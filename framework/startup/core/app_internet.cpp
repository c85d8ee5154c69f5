/*
 * Asks the configured address for the public IP over HTTP and turns the outcome into a text, where
 * empty stands for no address configured, a refused answer or a failure. InternetDisponivel rests
 * on that text alone.
 */
#include "framework/startup/core/app_internet.h"

#include <exception>

#include "framework/startup/core/config_ini.h"
#include "platform/net/http_client.h"

namespace framework {

QString EnderecoConsultaIPPublico() {
    return ConfigINI()
        .ReadString(QStringLiteral("CONFIG"), QStringLiteral("EnderecoIPPublico"), {})
        .trimmed();
}

QString ConsultarIPPublico() {
    const QString endereco = EnderecoConsultaIPPublico();
    if (endereco.isEmpty()) {
        return {};
    }
    try {
        platform::net::HttpOptions opcoes;
        opcoes.timeoutMs = 10000;
        opcoes.maxResponseBytes = 4096;
        const auto resposta = platform::net::HttpGet(endereco, opcoes);
        if (resposta.status < 200 || resposta.status > 299) {
            return {};
        }
        // A successful answer holding only blanks also ends up empty, and so counts as no
        // Internet.
        return QString::fromUtf8(resposta.body).trimmed();
    } catch (const std::exception&) {
        return {};
    }
}

bool InternetDisponivel() {
    // Each call makes a new request, so the caller waits for the network.
    return !ConsultarIPPublico().isEmpty();
}

}  // namespace framework
