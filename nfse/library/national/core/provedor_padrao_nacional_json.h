#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include "dfe/xml/core/xml_document.h"
#include "nfse/library/component/core/erros_resposta.h"
#include "nfse/library/component/core/respostas_nfse.h"
#include "platform/base/date_time.h"

// The pieces the national provider's reply hooks share: the JSON reply parsed (a text the
// parser rejects raises with the parser's message and offset), its members as text, the
// messages of an error or alert member, the identification of a returned NFS-e and the
// connection failure item.

namespace nfse::library::padrao_nacional {

// The alert of an authorised NFS-e kept as received.
inline const QString kNaoLida =
    QStringLiteral("NFS-e autorizada, mas o XML retornado não pôde ser lido: ");

// Raises EFxNFSeException with the parser's message and byte offset.
nlohmann::json LerJson(const QString& texto);
// A member of an object as text (strings as they are, numbers and the rest as JSON); empty
// when absent, null or when the value is not an object.
QString Texto(const nlohmann::json& j, const char* nome);
// An ISO 8601 date and time as written (the offset is not applied); 0 when empty or invalid.
platform::base::TDateTime DataHoraIso(const QString& texto);
// The messages of the member (an array of objects, or one object) into the list: "Codigo",
// "Descricao", "Complemento", else "codigo", "descricao", "complemento"; a message with
// neither code adds nothing.
void LerMensagens(const nlohmann::json& j, const std::string& membro, TNFSeEventoCollection& lista);

// X999 "Erro de Conexão: " with the failure's message.
void ErroDeConexao(TNFSeWebserviceResponse& r, const std::exception& e);
bool EhPdf(const QString& texto);

struct IdentificacaoNfse {
    QString chave, nNFSe, nDPS;
    platform::base::TDateTime dhProc = 0;
};
// infNFSe's key (from its Id), nNFSe and dhProc, and infNFSe/DPS/infDPS/nDPS; raises when the
// text is not XML.
IdentificacaoNfse LerIdentificacao(const QByteArray& xml);

// An access key of the national NFS-e: 50 digits.
bool ChaveNFSeValida(const QString& chave);
// X118 for a key empty ("Chave da NFSe não informada.") or invalid; true when so.
bool ChaveRecusada(TNFSeWebserviceResponse& r, const QString& chave);
// A document member of a reply: Base64 decoded (twice when duplo) and unpacked; a text holding
// "<" is taken as it stands. Raises when it does not unpack.
QByteArray DesempacotarMembro(const QString& valor, bool duplo);
// The direct child of that local name (namespace ignored), and its trimmed text.
dfe::TFxXmlNode* Filho(const dfe::TFxXmlNode* pai, const char* nome);
QString TextoDe(const dfe::TFxXmlNode* pai, const char* nome);

}  // namespace nfse::library::padrao_nacional
