/*
 * Implements both ends of one query: building the GET path from the request's fields, then turning
 * the JSON reply into labelled text lines. The preparing half refuses a bad city code or benefit
 * number by raising, before the GET is prepared. The reply half walks whichever sections the reply
 * holds and appends lines in a fixed order to the response's list. Both halves format the service
 * code with the same helper, since the code is a path segment on the way out and a member name on
 * the way back.
 */
#include <QRegularExpression>
#include <QUrl>

#include "nfse/library/component/core/requisicoes_nfse.h"
#include "nfse/library/model/core/nfse_exception.h"
#include "nfse/library/national/core/provedor_padrao_nacional.h"
#include "nfse/library/national/core/provedor_padrao_nacional_json.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/texto.h"

// The municipal parameters of a city on the national service: rates, rate history, the
// convention, special regimes, withholdings and benefits, and the lines they are shown in.

namespace nfse::library {

using namespace padrao_nacional;

namespace {

// The nine digits abcdefghi of a service code as ab.cd.ef.ghi (a shorter code gives shorter
// parts; the dots stay).
QString CodigoServicoPontuado(const QString& codigo) {
    const QString d = platform::fxutil::SomenteNumeros(codigo);
    return d.mid(0, 2) + QLatin1Char('.') + d.mid(2, 2) + QLatin1Char('.') + d.mid(4, 2) +
           QLatin1Char('.') + d.mid(6, 3);
}

// An ISO 8601 date as day/month/year, with the time unless at midnight; empty when absent.
QString DataTexto(const QString& iso) {
    if (iso.isEmpty())
        return QString();
    const QDateTime d = platform::base::TDateTimeToDateTime(DataHoraIso(iso));
    if (!d.isValid())
        return iso;
    // "2025-01-01T00:00:00" gives "01/01/2025", while "2024-01-01T08:30:00" gives "01/01/2024
    // 08:30:00".
    if (d.time() == QTime(0, 0))
        return d.date().toString(QStringLiteral("dd/MM/yyyy"));
    return d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

// Returns a pointer into j, so it must not outlive j. A member of another type counts as absent,
// which lets callers test and use it in one if.
const nlohmann::json* Objeto(const nlohmann::json& j, const char* nome) {
    if (!j.is_object())
        return nullptr;
    const auto it = j.find(nome);
    return it != j.end() && it->is_object() ? &*it : nullptr;
}

// The array counterpart of Objeto, with the same lifetime rule: the pointer belongs to j.
const nlohmann::json* Lista(const nlohmann::json& j, const char* nome) {
    if (!j.is_object())
        return nullptr;
    const auto it = j.find(nome);
    return it != j.end() && it->is_array() ? &*it : nullptr;
}

// Only the text "1" reads as yes. 0 gives "0 - Não", and an absent member gives " - Não" with
// nothing in front.
QString SimNao(const QString& valor) {
    return valor +
           (valor == QLatin1String("1") ? QStringLiteral(" - Sim") : QStringLiteral(" - Não"));
}

// Appends two lines for each period to the caller's list, so the call must come right after the
// lines the periods belong to. A null end date still gives a "Data Final: " line, keeping the
// pairs complete.
void Historico(const nlohmann::json& j, QStringList& linhas) {
    if (const nlohmann::json* h = Lista(j, "historico")) {
        for (const nlohmann::json& e : *h) {
            linhas << QStringLiteral("Data Inicial: ") + DataTexto(Texto(e, "dataInicioVigencia"));
            linhas << QStringLiteral("Data Final: ") + DataTexto(Texto(e, "dataFimVigencia"));
        }
    }
}

}  // namespace

void TFxNFSeProviderPadraoNacional::PrepararConsultarParam(TNFSeConsultarParamResponse& Response) {
    // The code must have exactly seven digits: 3550308 passes, while 355030 is below the lower
    // bound and raises.
    if (Response.CodigoMunicipio < 1000000 || Response.CodigoMunicipio > 9999999)
        throw EFxNFSeException(QStringLiteral("Código do município inválido: ") +
                               QString::number(Response.CodigoMunicipio));
    const QString s = CodigoServicoPontuado(Response.CodigoServico);
    // Month first and joined by hyphens, so the date stays a single path segment: 15 March 2025
    // becomes 03-15-2025.
    const QString c = platform::base::TDateTimeToDate(Response.Competencia)
                          .toString(QStringLiteral("MM-dd-yyyy"));
    QString caminho =
        QStringLiteral("/parametrizacao/") + QString::number(Response.CodigoMunicipio);
    // The kinds differ in which segments they need: the rate and the special regimes take code and
    // date, the history takes the code only, withholdings the date only, and the convention
    // neither.
    switch (Response.tpParamMunic) {
        case TParamMunic::pmAliquota:
            caminho += QLatin1Char('/') + s + QLatin1Char('/') + c + QStringLiteral("/aliquota");
            break;
        case TParamMunic::pmHistoricoAliquota:
            caminho += QLatin1Char('/') + s + QStringLiteral("/historicoaliquotas");
            break;
        case TParamMunic::pmConvenio:
            caminho += QStringLiteral("/convenio");
            break;
        case TParamMunic::pmRegimesEspeciais:
            caminho +=
                QLatin1Char('/') + s + QLatin1Char('/') + c + QStringLiteral("/regimes_especiais");
            break;
        case TParamMunic::pmRetencoes:
            caminho += QLatin1Char('/') + c + QStringLiteral("/retencoes");
            break;
        case TParamMunic::pmBeneficios: {
            // Letters and digits only, at least one. An empty number or one like "../x" is
            // refused, so the value cannot add segments to the path.
            static const QRegularExpression valido(QStringLiteral("^[A-Za-z0-9]+$"));
            const QString numero = Response.NumeroBeneficio.trimmed();
            if (!valido.match(numero).hasMatch())
                throw EFxNFSeException(QStringLiteral("Número do benefício inválido: ") + numero);
            caminho += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(numero)) +
                       QLatin1Char('/') + c + QStringLiteral("/beneficio");
            break;
        }
    }
    // Reached only when the checks above have passed, so a refused query prepares no GET.
    PrepararGet(Response, caminho);
}

void TFxNFSeProviderPadraoNacional::TratarRetornoConsultarParam(
    TNFSeConsultarParamResponse& Response) {
    TratarRetornoJson(Response, [&](const nlohmann::json& j) {
        TDateTime data = 0;
        // The response's date is replaced only when the text reads as a date; otherwise it keeps
        // the value it had.
        if (requisicoes::LerDataHora(Texto(j, "dataHoraProcessamento"), data))
            Response.Data = data;
        QStringList& l = Response.Parametros;
        // Emptied first, because the code below only appends and lines already in the list would
        // mix with the new ones.
        l.clear();
        l << QStringLiteral("Mensagem: ") + Texto(j, "mensagem");
        if (const nlohmann::json* aliquotas = Objeto(j, "aliquotas")) {
            // The reply groups rates under the dotted code, so the lookup needs the same form as
            // the path. Rates listed under other codes are ignored. The string is kept in a
            // variable because c_str() must stay valid during the call.
            const std::string s = CodigoServicoPontuado(Response.CodigoServico).toStdString();
            if (const nlohmann::json* lista = Lista(*aliquotas, s.c_str())) {
                for (const nlohmann::json& e : *lista) {
                    l << QStringLiteral("Insidencia: ") + Texto(e, "Incidencia");
                    l << QStringLiteral("Alíquota: ") + Texto(e, "Aliq");
                    l << QStringLiteral("Data Inicial: ") + DataTexto(Texto(e, "DtIni"));
                    l << QStringLiteral("Data Final: ") + DataTexto(Texto(e, "DtFim"));
                }
            }
        }
        if (const nlohmann::json* conv = Objeto(j, "parametrosConvenio")) {
            l << QStringLiteral("Aderente ao Ambiente Nacional: ") +
                     SimNao(Texto(*conv, "aderenteAmbienteNacional"));
            l << QStringLiteral("Aderente ao Emissor Nacional: ") +
                     SimNao(Texto(*conv, "aderenteEmissorNacional"));
            l << QStringLiteral("Aderente ao MAN: ") + SimNao(Texto(*conv, "aderenteMAN"));
            l << QStringLiteral("orig Cad: ") + Texto(*conv, "origCad");
            // The member name must match the reply's spelling letter for letter; a corrected
            // spelling here would find nothing and leave the value empty.
            l << QStringLiteral("Permite Aproveitameto de Créditos: ") +
                     Texto(*conv, "permiteAproveitametoDeCreditos");
        }
        if (const nlohmann::json* ret = Objeto(j, "retencoes")) {
            // The sections are independent: a reply with only artigoSexto or only
            // retencoesMunicipais still gives its lines.
            if (const nlohmann::json* art = Objeto(*ret, "artigoSexto")) {
                l << QStringLiteral("Habilitado: ") + Texto(*art, "habilitado");
                Historico(*art, l);
            }
            if (const nlohmann::json* municipais = Lista(*ret, "retencoesMunicipais")) {
                // Lines are flat, so their order alone shows the nesting: the withholding, then
                // its services with their periods, then its responsible parties with theirs.
                for (const nlohmann::json& m : *municipais) {
                    l << QStringLiteral("Descrição: ") + Texto(m, "descricao");
                    l << QStringLiteral("Data Inicial: ") +
                             DataTexto(Texto(m, "dataInicioVigencia"));
                    l << QStringLiteral("Data Final: ") + DataTexto(Texto(m, "dataFimVigencia"));
                    if (const nlohmann::json* servicos = Lista(m, "servicos")) {
                        for (const nlohmann::json& s : *servicos) {
                            l << QStringLiteral("Código: ") + Texto(s, "codigoCompleto");
                            Historico(s, l);
                        }
                    }
                    if (const nlohmann::json* resp = Lista(m, "respTrib")) {
                        for (const nlohmann::json& r : *resp) {
                            l << QStringLiteral("Tipo Inscrição: ") + Texto(r, "tpInsc");
                            l << QStringLiteral("Inscrição: ") + Texto(r, "insc");
                            Historico(r, l);
                        }
                    }
                }
            }
        }
    });
}

}  // namespace nfse::library
