/*
 * Reads answer messages and builds small pieces of XML text. LerResposta parses a text and lends
 * its root to a callback, which picks values out with the lookups below. Those go through Filho,
 * which passes a null node on as null, so a lookup in an absent group needs no check of its own.
 */
#include "dfe/xml/core/mensagens_xml.h"

#include "dfe/xml/core/xml_base.h"
#include "dfe/xml/core/xml_document.h"

namespace dfe::mensagens {

// The document lives only inside the try block, so `ler` must copy what it needs and keep no node.
// When `ler` throws a std::exception the result is false, but whatever it had already stored
// stays.
bool LerResposta(const QString& xml, const std::function<void(const TFxXmlNode& raiz)>& ler) {
    if (xml.isEmpty())
        return false;
    try {
        TFxXmlDocument doc;
        doc.LoadFromXml(xml);
        const TFxXmlNode* raiz = doc.Root();
        if (!raiz)
            return false;
        ler(*raiz);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Works character by character on the input, so an ampersand it writes is never escaped again;
// text that is already escaped, however, gets escaped twice.
QString Escapar(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        switch (c.unicode()) {
            case '&':
                r += QLatin1String("&amp;");
                break;
            case '<':
                r += QLatin1String("&lt;");
                break;
            case '>':
                r += QLatin1String("&gt;");
                break;
            case '"':
                r += QLatin1String("&quot;");
                break;
            case '\'':
                r += QLatin1String("&#39;");
                break;
            default:
                r += c;
        }
    }
    return r;
}

// Only the text is escaped; `tag` goes in as given and must be a valid element name.
QString Elemento(const QString& tag, const QString& texto) {
    return QLatin1Char('<') + tag + QLatin1Char('>') + Escapar(texto) + QStringLiteral("</") + tag +
           QLatin1Char('>');
}

const TFxXmlNode* Filho(const TFxXmlNode* no, const QString& nome) {
    return no ? no->Childrens().FindAnyNs(nome) : nullptr;
}

QString Texto(const TFxXmlNode* no, const QString& nome) {
    return ObterConteudoTag(Filho(no, nome), TFxTipoCampo::tcStr).toString();
}

int Inteiro(const TFxXmlNode* no, const QString& nome) {
    return ObterConteudoTag(Filho(no, nome), TFxTipoCampo::tcInt).toInt();
}

QDateTime DataHora(const TFxXmlNode* no, const QString& nome) {
    return ObterConteudoTag(Filho(no, nome), TFxTipoCampo::tcDatHor).toDateTime();
}

QString Atributo(const TFxXmlNode* no, const QString& nome) {
    return no ? ObterConteudoAtributo(no->Attributes().Item(nome)) : QString();
}

void LerAmbiente(const TFxXmlNode* no, TFxTipoAmbiente& ambiente) {
    TryStrToTipoAmbiente(Texto(no, QStringLiteral("tpAmb")), ambiente);
}

QString CompletarZeros(const QString& texto, int tamanho) {
    // Empty stays empty, so a missing value never turns into zeros; "7" with size 3 gives "007".
    if (texto.isEmpty() || texto.size() >= tamanho)
        return texto;
    return QString(tamanho - texto.size(), QLatin1Char('0')) + texto;
}

platform::base::Currency Moeda(const TFxXmlNode* no, const char* nome) {
    return platform::base::Currency::Parse(Texto(no, nome)).value_or(platform::base::Currency());
}

QString LerCNPJouCPF(const TFxXmlNode* no) {
    const QString cnpj = Texto(no, "CNPJ");
    return cnpj.isEmpty() ? Texto(no, "CPF") : cnpj;
}

}  // namespace dfe::mensagens

#include <QStringDecoder>

namespace dfe::mensagens {

QString DecodificarTexto(const QByteArray& bytes) {
    QByteArray b = bytes;
    if (b.startsWith("\xEF\xBB\xBF"))
        b.remove(0, 3);
    // Stateless makes a sequence cut off at the end count as an error instead of waiting for more
    // bytes. A lone 0xE7 thus falls back to Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8.decode(b);
    return utf8.hasError() ? QString::fromLatin1(b) : texto;
}

}  // namespace dfe::mensagens
