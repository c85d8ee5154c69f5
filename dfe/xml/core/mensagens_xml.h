#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

#include "dfe/codes/core/conversao.h"
#include "platform/base/currency.h"

namespace dfe {

class TFxXmlNode;

// Small helpers of the message writers and readers: text escaped for concatenated XML, and
// the child lookups by local name (namespace prefix ignored) with "missing reads as empty".
namespace mensagens {

// The five XML special characters replaced by their references.
QString Escapar(const QString& texto);
// "<tag>" + escaped text + "</tag>".
QString Elemento(const QString& tag, const QString& texto);

const TFxXmlNode* Filho(const TFxXmlNode* no, const QString& nome);
QString Texto(const TFxXmlNode* no, const QString& nome);
int Inteiro(const TFxXmlNode* no, const QString& nome);
// The same with the element's name as written in the layout.
inline const TFxXmlNode* Filho(const TFxXmlNode* no, const char* nome) {
    return Filho(no, QString::fromLatin1(nome));
}
inline QString Texto(const TFxXmlNode* no, const char* nome) {
    return Texto(no, QString::fromLatin1(nome));
}
inline int Inteiro(const TFxXmlNode* no, const char* nome) {
    return Inteiro(no, QString::fromLatin1(nome));
}
// An amount child (decimal point), zero when missing or no number.
platform::base::Currency Moeda(const TFxXmlNode* no, const char* nome);
// The CNPJ child, else the CPF child.
QString LerCNPJouCPF(const TFxXmlNode* no);
QDateTime DataHora(const TFxXmlNode* no, const QString& nome);
QString Atributo(const TFxXmlNode* no, const QString& nome);
// The environment of a tpAmb child; the value is left as it was when the text is no code.
void LerAmbiente(const TFxXmlNode* no, TFxTipoAmbiente& ambiente);
// The text left-padded with zeros to the size when not empty and shorter.
QString CompletarZeros(const QString& texto, int tamanho);

// The header of an answer: versao from the root's attribute, and from the children of the
// answer's group (the root itself, or infCons, infInut, ...) tpAmb, verAplic, cStat, xMotivo
// and cUF, each only when the answer has a property of that name.
template <class R>
void LerCabecalhoResposta(const TFxXmlNode* raiz, const TFxXmlNode* grupo, R& r) {
    if constexpr (requires { r.versao; })
        r.versao = Atributo(raiz, QStringLiteral("versao"));
    if constexpr (requires { r.tpAmb; })
        LerAmbiente(grupo, r.tpAmb);
    if constexpr (requires { r.verAplic; })
        r.verAplic = Texto(grupo, QStringLiteral("verAplic"));
    if constexpr (requires { r.cStat; })
        r.cStat = Inteiro(grupo, QStringLiteral("cStat"));
    if constexpr (requires { r.xMotivo; })
        r.xMotivo = Texto(grupo, QStringLiteral("xMotivo"));
    if constexpr (requires { r.cUF; })
        r.cUF = Inteiro(grupo, QStringLiteral("cUF"));
}

// Reads an answer text: `ler` gets the root element. False for an empty text, a text without a
// root element and any failure while parsing or reading, else true.
bool LerResposta(const QString& xml, const std::function<void(const TFxXmlNode& raiz)>& ler);

}  // namespace mensagens
}  // namespace dfe

namespace dfe::mensagens {
// Text of a file: UTF-8 (with or without byte-order mark) when valid, else Latin-1.
QString DecodificarTexto(const QByteArray& bytes);
}  // namespace dfe::mensagens
