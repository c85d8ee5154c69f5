/*
 * Turns a postal code or a street into a list of addresses with one GET to a JSON web service.
 * Both searches clear the old list, check the input, build the URL, fetch, parse and store the
 * result last, so after a failure or a not-found answer the list is empty. Fetch sorts the HTTP
 * outcomes: a non-empty body to parse, an empty array for not found, or a CepError. The free
 * helpers accept the known variations of the answer and throw MalformedAnswer where an address
 * could not be used.
 */
#include "platform/net/cep_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace platform::net {

namespace {

using Kind = CepError::Kind;

[[noreturn]] void Malformed() {
    throw CepError(Kind::MalformedAnswer,
                   QStringLiteral("O serviço de CEP enviou uma resposta em formato inválido."));
}

// Accepts a number as well as a string, so an "ibge" of 3550308 and of "3550308" read the same. A
// missing field, null or another type gives an empty string, which the caller treats as absent.
QString Text(const QJsonObject& o, const char* key) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isString()) {
        return v.toString().trimmed();
    }
    if (v.isDouble()) {
        return QString::number(v.toInteger());
    }
    return {};
}

CepEndereco ReadAddress(const QJsonValue& value) {
    if (!value.isObject()) {
        Malformed();
    }
    const QJsonObject o = value.toObject();
    CepEndereco e;
    e.cep = Text(o, "cep");
    e.uf = Text(o, "uf");
    // Postal code and state are required; the remaining fields may stay empty.
    if (e.cep.isEmpty() || e.uf.isEmpty()) {
        Malformed();
    }
    e.tipoLogradouro = Text(o, "tipo_logradouro");
    e.logradouro = Text(o, "logradouro");
    e.complemento = Text(o, "complemento");
    e.bairro = Text(o, "bairro");
    e.municipio = Text(o, "localidade");
    if (e.municipio.isEmpty()) {
        e.municipio = Text(o, "cidade");
    }
    e.ibge = Text(o, "ibge");
    return e;
}

bool IsNotFoundMarker(const QJsonObject& o) {
    const QJsonValue erro = o.value(QLatin1String("erro"));
    // toBool() gives false for a string, so the text form needs its own comparison. A missing
    // field fails both tests.
    return erro.toBool() ||
           erro.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// Makes district names comparable: decomposition splits "ã" into "a" and a combining tilde, the
// loop drops the tilde, and "São  Sebastião" ends as "SAO SEBASTIAO".
QString Folded(const QString& text) {
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing) {
            out.append(c);
        }
    }
    return out.simplified().toUpper();
}

QString Base(const QString& url) {
    QString base = url.trimmed();
    // Callers add their own "/", so a base ending in "/ws/" and one ending in "/ws" must give the
    // same URL.
    while (base.endsWith(QChar('/'))) {
        base.chop(1);
    }
    return base;
}

QJsonDocument Parse(const QByteArray& body) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        Malformed();
    }
    return document;
}

}  // namespace

CepError::CepError(Kind kind, const QString& message) : EErro(message), kind_(kind) {}

CepService::CepService(CepSettings settings) : settings_(std::move(settings)) {}

QByteArray CepService::Fetch(const QString& url) const {
    HttpResponse response;
    try {
        response = HttpGet(url, settings_.http);
    } catch (const HttpError& e) {
        if (e.kind() == HttpError::Kind::Timeout) {
            throw CepError(Kind::Timeout,
                           QStringLiteral("O serviço de CEP não respondeu a tempo (%1 ms).")
                               .arg(settings_.http.timeoutMs));
        }
        throw CepError(
            Kind::Unavailable,
            QStringLiteral("Não foi possível consultar o serviço de CEP: %1").arg(e.Mensagem()));
    }
    if (response.status == 404) {
        return {};  // not found
    }
    if (response.status != 200) {
        throw CepError(
            Kind::Unavailable,
            QStringLiteral("O serviço de CEP respondeu com erro (HTTP %1).").arg(response.status));
    }
    // An empty array already means not found to the callers. A single space is not empty but fails
    // to parse, so a 200 without a body ends as MalformedAnswer.
    return response.body.isEmpty() ? QByteArray(" ") : response.body;
}

int CepService::BuscarPorCEP(const QString& cep) {
    enderecos_.clear();
    QString digits = cep.trimmed();
    digits.remove(QChar('-')).remove(QChar('.'));
    bool allDigits = digits.size() == 8;
    for (const QChar c : digits) {
        // Comparing with '0' and '9' refuses the other Unicode digits, so the code can go into the
        // URL unescaped.
        allDigits = allDigits && c >= QChar('0') && c <= QChar('9');
    }
    if (!allDigits) {
        throw CepError(Kind::InvalidInput, QStringLiteral("Informe um CEP com oito dígitos."));
    }
    const QByteArray body = Fetch(Base(settings_.baseUrl) + "/" + digits + "/json/");
    if (body.isEmpty()) {
        return 0;
    }
    const QJsonDocument document = Parse(body);
    if (!document.isObject()) {
        Malformed();
    }
    if (IsNotFoundMarker(document.object())) {
        return 0;
    }
    enderecos_.append(ReadAddress(document.object()));
    return static_cast<int>(enderecos_.size());
}

int CepService::BuscarPorLogradouro(const QString& cidade, const QString& tipoLogradouro,
                                    const QString& logradouro, const QString& uf,
                                    const QString& bairro) {
    enderecos_.clear();
    const QString street = (tipoLogradouro.trimmed() + " " + logradouro.trimmed()).trimmed();
    const QString state = uf.trimmed().toUpper();
    // The length test comes first because the two index accesses need both characters to exist.
    if (state.size() != 2 || !state[0].isLetter() || !state[1].isLetter() ||
        cidade.trimmed().isEmpty() || street.isEmpty()) {
        throw CepError(Kind::InvalidInput,
                       QStringLiteral("Informe UF, cidade e logradouro para localizar o CEP."));
    }
    // Each part is one path segment: "/" and other reserved characters are escaped.
    const QString url = Base(settings_.baseUrl) + "/" + state + "/" +
                        QString::fromLatin1(QUrl::toPercentEncoding(cidade.trimmed())) + "/" +
                        QString::fromLatin1(QUrl::toPercentEncoding(street)) + "/json/";
    const QByteArray body = Fetch(url);
    if (body.isEmpty()) {
        return 0;
    }
    const QJsonDocument document = Parse(body);
    if (document.isObject() && IsNotFoundMarker(document.object())) {
        return 0;
    }
    if (!document.isArray()) {
        Malformed();
    }
    const QString wantedDistrict = Folded(bairro);
    QList<CepEndereco> found;
    for (const QJsonValue& item : document.array()) {
        // One unusable item throws and fails the whole search; enderecos_ is assigned after the
        // loop, so no partial list is left.
        CepEndereco e = ReadAddress(item);
        // A blank district folds to an empty string and keeps every address.
        if (wantedDistrict.isEmpty() || Folded(e.bairro).contains(wantedDistrict)) {
            found.append(e);
        }
    }
    enderecos_ = found;
    return static_cast<int>(enderecos_.size());
}

}  // namespace platform::net
