#include "dfe/xml/core/texto_recebido.h"

#include <libxml/tree.h>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstring>

#include "dfe/xml/core/xml_document.h"

namespace dfe {

namespace {

// Position of the first invalid UTF-8 sequence (overlong forms, surrogates and code points
// above U+10FFFF are invalid too); -1 when there is none.
qsizetype PrimeiroInvalido(const QByteArray& b) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData());
    const qsizetype n = b.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        unsigned minimo = 0, cp = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            minimo = 0x80;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            minimo = 0x800;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            minimo = 0x10000;
            cp = c & 0x07;
        } else {
            return i;
        }
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80)
                return i;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        if (cp < minimo || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return i;
        i += extra + 1;
    }
    return -1;
}

// The name of the last start tag before the position (the element whose text holds it).
QString ElementoEm(const QByteArray& b, qsizetype pos) {
    for (qsizetype i = b.lastIndexOf('<', pos); i >= 0;
         i = i > 0 ? b.lastIndexOf('<', i - 1) : -1) {
        const qsizetype ini = i + 1;
        if (ini >= b.size())
            continue;
        const char c = b.at(ini);
        if (c == '/' || c == '?' || c == '!')
            continue;
        qsizetype fim = ini;
        while (fim < b.size() && fim < pos && !std::strchr(" \t\r\n>/", b.at(fim)))
            ++fim;
        QString nome = QString::fromLatin1(b.mid(ini, fim - ini));
        const qsizetype doisPontos = nome.indexOf(QLatin1Char(':'));
        return doisPontos >= 0 ? nome.mid(doisPontos + 1) : nome;
    }
    return QString();
}

bool Nome(const xmlNode* n, const char* nome) {
    return std::strcmp(reinterpret_cast<const char*>(n->name), nome) == 0;
}

// Characters of UTF-8 text (continuation bytes not counted).
qsizetype Caracteres(const xmlChar* s) {
    qsizetype n = 0;
    for (; s && *s; ++s)
        if ((*s & 0xC0) != 0x80)
            ++n;
    return n;
}

bool Conferir(const xmlNode* n, TTamanhoMaximo maximo, int maximoGeral, QStringList& caminho,
              QString& erro) {
    for (const xmlNode* c = n->children; c; c = c->next) {
        if (c->type == XML_ELEMENT_NODE) {
            if (Nome(c, "Signature"))
                continue;
            caminho << QString::fromUtf8(reinterpret_cast<const char*>(c->name));
            if (!Conferir(c, maximo, maximoGeral, caminho, erro))
                return false;
            caminho.removeLast();
        } else if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) {
            const int proprio = maximo ? maximo(reinterpret_cast<const char*>(n->name)) : 0;
            const int limite = proprio > 0 ? proprio : maximoGeral;
            const qsizetype tamanho = Caracteres(c->content);
            if (tamanho > limite) {
                erro = QStringLiteral(
                           "Texto de <%1> com %2 caracteres; o leiaute admite no "
                           "máximo %3")
                           .arg(caminho.join(QLatin1Char('/')))
                           .arg(tamanho)
                           .arg(limite);
                return false;
            }
        }
    }
    return true;
}

}  // namespace

std::optional<QString> ErroUtf8(const QByteArray& bytes) {
    const qsizetype pos = PrimeiroInvalido(bytes);
    if (pos < 0)
        return std::nullopt;
    const QString elemento = ElementoEm(bytes, pos);
    return QStringLiteral("Texto UTF-8 inválido%1 (byte %2 do arquivo)")
        .arg(elemento.isEmpty() ? QString() : QStringLiteral(" no elemento <%1>").arg(elemento))
        .arg(pos + 1);
}

QString DecodificarUtf8Estrito(const QByteArray& bytes) {
    const QByteArray b = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    if (const auto erro = ErroUtf8(b))
        throw EFxXmlException(*erro);
    return QString::fromUtf8(b);
}

QString DecodificarXML(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    const QByteArray inicio = bytes.left(100).toLower();
    const int fim = inicio.indexOf("?>");
    if (inicio.startsWith("<?xml") && fim > 0) {
        const QByteArray decl = inicio.left(fim);
        if (decl.contains("iso-8859-1") || decl.contains("latin1") || decl.contains("latin-1"))
            return QString::fromLatin1(bytes);
    }
    // Invalid UTF-8 is refused naming the element, never read as replacement characters.
    return DecodificarUtf8Estrito(bytes);
}

bool DeclaracaoUTF8(const QString& xml) {
    const QString inicio = xml.left(50).toLower();
    const int enc = inicio.indexOf(QLatin1String("encoding"));
    return enc >= 0 && inicio.indexOf(QLatin1String("utf-8"), enc) > enc;
}

QString ComDeclaracaoUTF8(const QString& xml) {
    if (DeclaracaoUTF8(xml))
        return xml;
    QString texto = xml;
    static const QRegularExpression declaracao(QStringLiteral("^\\s*<\\?xml[^>]*\\?>"));
    texto.remove(declaracao);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + texto;
}

std::optional<QString> ErroTamanho(const _xmlNode* raiz, TTamanhoMaximo maximo, int maximoGeral) {
    if (!raiz)
        return std::nullopt;
    QStringList caminho{QString::fromUtf8(reinterpret_cast<const char*>(raiz->name))};
    QString erro;
    if (Conferir(raiz, maximo, maximoGeral, caminho, erro))
        return std::nullopt;
    return erro;
}

int ProcurarTamanho(const TTamanhoElemento* inicio, const TTamanhoElemento* fim,
                    const char* elemento) {
    const TTamanhoElemento* it = std::lower_bound(
        inicio, fim, elemento,
        [](const TTamanhoElemento& t, const char* nome) { return std::strcmp(t.nome, nome) < 0; });
    return it != fim && std::strcmp(it->nome, elemento) == 0 ? it->maximo : 0;
}

QByteArray BytesParaLeitura(const QString& texto) {
    static const QRegularExpression declaracao(
        QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"']([^\"']+)[\"']"),
        QRegularExpression::CaseInsensitiveOption);
    QString semBom = texto;
    if (!semBom.isEmpty() && semBom[0] == QChar(0xFEFF))
        semBom.remove(0, 1);
    const QRegularExpressionMatch m = declaracao.match(semBom);
    if (m.hasMatch()) {
        const QString enc = m.captured(1).toUpper();
        if (enc == QLatin1String("ISO-8859-1") || enc == QLatin1String("LATIN1") ||
            enc == QLatin1String("ISO_8859-1") || enc == QLatin1String("LATIN-1"))
            return semBom.toLatin1();
    }
    return texto.toUtf8();
}

}  // namespace dfe
