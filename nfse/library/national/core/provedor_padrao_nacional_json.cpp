/*
 * Reads the national service's JSON replies and the XML documents packed inside them into plain Qt
 * values. A reply text is parsed once, then its members are taken as text or as message lists, and
 * a packed member is decoded to XML bytes from which the note's identification can be read. Absent
 * or null input mostly gives an empty result rather than an exception, so callers can chain
 * lookups; malformed JSON raises. The functions share no state and need no order beyond that flow.
 */
#include "nfse/library/national/core/provedor_padrao_nacional_json.h"

#include <QRegularExpression>

#include "dfe/util/core/dfe_util.h"
#include "dfe/xml/core/xml_conversoes.h"
#include "dfe/xml/core/xml_document.h"
#include "nfse/library/model/core/nfse_exception.h"
#include "platform/base/erro.h"
#include "platform/net/decompression.h"

namespace nfse::library::padrao_nacional {

nlohmann::json LerJson(const QString& texto) {
    try {
        return nlohmann::json::parse(texto.toStdString());
    } catch (const nlohmann::json::parse_error& e) {
        throw EFxNFSeException(QStringLiteral("Resposta JSON inválida (posição %1): %2")
                                   .arg(e.byte)
                                   .arg(QString::fromUtf8(e.what())));
    }
}

QString Texto(const nlohmann::json& j, const char* nome) {
    if (!j.is_object())
        return QString();
    const auto it = j.find(nome);
    if (it == j.end() || it->is_null())
        return QString();
    if (it->is_string())
        return QString::fromStdString(it->get<std::string>());
    // Numbers and booleans take their JSON form: 2.5 gives "2.5" and true gives "true".
    return QString::fromStdString(it->dump());
}

platform::base::TDateTime DataHoraIso(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return 0;
    const QDateTime d = dfe::StringToDateTimeFx(t);
    return d.isValid() ? platform::base::DateTimeToTDateTime(d) : 0;
}

namespace {

void LerMensagem(const nlohmann::json& m, TNFSeEventoCollection& lista) {
    const char* const maiusculas[] = {"Codigo", "Descricao", "Complemento"};
    const char* const minusculas[] = {"codigo", "descricao", "complemento"};
    // The first spelling with a non-empty code decides the whole message; spellings are not mixed,
    // so "Codigo" beside "descricao" leaves the description empty.
    for (const auto* nomes : {maiusculas, minusculas}) {
        const QString codigo = Texto(m, nomes[0]);
        if (codigo.isEmpty())
            continue;
        TNFSeEventoCollectionItem& item = lista.New();
        item.Codigo = codigo;
        item.Descricao = Texto(m, nomes[1]);
        item.Correcao = Texto(m, nomes[2]);
        return;
    }
}

}  // namespace

void LerMensagens(const nlohmann::json& j, const std::string& membro,
                  TNFSeEventoCollection& lista) {
    if (!j.is_object())
        return;
    const auto it = j.find(membro);
    if (it == j.end())
        return;
    if (it->is_array()) {
        for (const nlohmann::json& m : *it)
            LerMensagem(m, lista);
    } else if (it->is_object()) {
        LerMensagem(*it, lista);
    }
}

void ErroDeConexao(TNFSeWebserviceResponse& r, const std::exception& e) {
    AdicionarErro(r, "X999", QStringLiteral("Erro de Conexão: ") + MensagemDe(e));
}

bool EhPdf(const QString& texto) {
    // The marker may stand anywhere in the text, so bytes ahead of it do not matter.
    return texto.contains(QLatin1String("%PDF-"));
}

IdentificacaoNfse LerIdentificacao(const QByteArray& xml) {
    dfe::TFxXmlDocument documento;
    documento.LoadFromXml(xml);
    IdentificacaoNfse id;
    const dfe::TFxXmlNode* raiz = documento.Root();
    const dfe::TFxXmlNode* inf =
        raiz ? raiz->Childrens().FindAnyNs(QStringLiteral("infNFSe")) : nullptr;
    // Only a direct child of the root counts; without it the fields stay empty and dhProc stays 0.
    if (!inf)
        return id;
    const dfe::TFxXmlAttribute* atributo = inf->Attributes().Item(QStringLiteral("Id"));
    id.chave = dfe::util::ExtrairChaveDoId(atributo ? atributo->Content().trimmed() : QString());
    id.nNFSe = TextoDe(inf, "nNFSe");
    id.dhProc = DataHoraIso(TextoDe(inf, "dhProc"));
    // Filho accepts a null parent, so a missing DPS or infDPS ends in an empty nDPS instead of a
    // null dereference.
    id.nDPS = TextoDe(Filho(Filho(inf, "DPS"), "infDPS"), "nDPS");
    return id;
}

bool ChaveNFSeValida(const QString& chave) {
    static const QRegularExpression valida(QStringLiteral("^[0-9]{50}$"));
    return valida.match(chave).hasMatch();
}

bool ChaveRecusada(TNFSeWebserviceResponse& r, const QString& chave) {
    if (!chave.isEmpty() && ChaveNFSeValida(chave))
        return false;
    AdicionarErro(r, "X118",
                  chave.isEmpty() ? QStringLiteral("Chave da NFSe não informada.")
                                  : QStringLiteral("Chave da NFSe inválida: ") + chave);
    return true;
}

QByteArray DesempacotarMembro(const QString& valor, bool duplo) {
    // "<" is not in the Base64 alphabet, so its presence means the member is already XML.
    if (valor.contains(QLatin1Char('<')))
        return valor.toUtf8();
    QByteArray dados = valor.toLatin1();
    // Only the outer layer comes off here; the inner one is decoded just before unpacking.
    if (duplo)
        dados = QByteArray::fromBase64(dados);
    // This matters when duplo is set: the outer layer may hold the XML directly, with nothing left
    // to unpack.
    if (dados.contains('<'))
        return dados;
    return platform::net::Descompactar(QByteArray::fromBase64(dados));
}

dfe::TFxXmlNode* Filho(const dfe::TFxXmlNode* pai, const char* nome) {
    return pai ? pai->Childrens().FindAnyNs(QLatin1String(nome)) : nullptr;
}

QString TextoDe(const dfe::TFxXmlNode* pai, const char* nome) {
    const dfe::TFxXmlNode* no = Filho(pai, nome);
    return no ? no->Content().trimmed() : QString();
}

}  // namespace nfse::library::padrao_nacional
