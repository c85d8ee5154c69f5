#include "nfse/library/national/core/webservice_padrao_nacional.h"

#include <nlohmann/json.hpp>

namespace nfse::library {

namespace {

bool FormaJson(const QString& texto) {
    const QString t = texto.trimmed();
    return (t.startsWith(QLatin1Char('{')) && t.endsWith(QLatin1Char('}'))) ||
           (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')));
}

// Whether a JSON reply carries one of the error members the provider reads, or the service's
// not-found object the DANFSe download reads. A text the parser rejects is passed on: the
// provider's own parse reports it.
bool TrazErros(const QString& texto, bool& valido) {
    if (texto.contains(QLatin1String("\"title\":\"Not Found\",\"status\":404"))) {
        valido = true;
        return true;
    }
    const nlohmann::json j = nlohmann::json::parse(texto.toStdString(), nullptr, false);
    valido = !j.is_discarded();
    if (!valido || !j.is_object())
        return false;
    return j.contains("Erros") || j.contains("erros") || j.contains("erro");
}

}  // namespace

TFxNFSeXWebservicePadraoNacional::TFxNFSeXWebservicePadraoNacional(dfe::TFxDFe& owner,
                                                                   TMetodo metodo,
                                                                   const QString& url,
                                                                   const QString& method,
                                                                   const QString& mimeType)
    : TFxNFSeXWebserviceRest(owner, metodo, url, method, QStringLiteral("application/xml")) {
    FPMimeType = mimeType;
}

QString TFxNFSeXWebservicePadraoNacional::ErroE9999(const QString& descricao) {
    nlohmann::ordered_json erro;
    erro["mensagem"] = "";
    erro["codigo"] = "E9999";
    erro["descricao"] = descricao.toStdString();
    erro["complemento"] = "";
    nlohmann::ordered_json j;
    for (const char* membro : {"tipoAmbiente", "versaoAplicativo", "dataHoraProcessamento", "idDps",
                               "chaveAcesso", "nfseXmlGZipB64"})
        j[membro] = "";
    j["erros"] = nlohmann::ordered_json::array({erro});
    return QString::fromStdString(j.dump());
}

QString TFxNFSeXWebservicePadraoNacional::TratarXmlRetornado(const QString& retorno) {
    const QString tratado = TFxNFSeXWebserviceRest::TratarXmlRetornado(retorno);
    // The bytes as received when the text is the reply itself (the base decodes an invalid
    // UTF-8 body as Latin-1).
    const QByteArray bytes = tratado == FPRetorno ? RetornoBytes() : tratado.toUtf8();
    if (bytes.contains("%PDF-"))
        return QString::fromLatin1(bytes);
    const QString texto = QString::fromUtf8(bytes);  // malformed sequences become U+FFFD
    if (!FormaJson(texto))
        return ErroE9999(texto);
    const int status = HttpResultCode();
    if (status != 0 && (status < 200 || status > 299)) {
        bool valido = false;
        // The service's errors are read whatever the status; an object without them under an
        // error status is no success.
        if (!TrazErros(texto, valido) && valido)
            return ErroE9999(QStringLiteral("HTTP %1: %2").arg(status).arg(texto.trimmed()));
    }
    return texto;
}

QString TFxNFSeXWebservicePadraoNacional::Chamar(const QString& AMSG) {
    FPMsgOrig = AMSG;
    return Executar(QString(), AMSG, QStringList(), QStringList());
}

#define NFSE_SERVICO_NACIONAL(nome)                                               \
    QString TFxNFSeXWebservicePadraoNacional::nome(const QString& /*ACabecalho*/, \
                                                   const QString& AMSG) {         \
        return Chamar(AMSG);                                                      \
    }
NFSE_SERVICO_NACIONAL(GerarNFSe)
NFSE_SERVICO_NACIONAL(ConsultarNFSePorRps)
NFSE_SERVICO_NACIONAL(ConsultarNFSePorChave)
NFSE_SERVICO_NACIONAL(EnviarEvento)
NFSE_SERVICO_NACIONAL(ConsultarEvento)
NFSE_SERVICO_NACIONAL(ConsultarDFe)
NFSE_SERVICO_NACIONAL(ConsultarParam)
NFSE_SERVICO_NACIONAL(ObterDANFSE)
NFSE_SERVICO_NACIONAL(TesteEnvio)
#undef NFSE_SERVICO_NACIONAL

}  // namespace nfse::library
