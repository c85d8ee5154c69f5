#include "dfe/xml/core/texto_recebido.h"

#include <libxml/tree.h>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <vector>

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

QString MensagemTamanho(const QString& caminho, qsizetype tamanho, int limite);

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
                erro = MensagemTamanho(caminho.join(QLatin1Char('/')), tamanho, limite);
                return false;
            }
        }
    }
    return true;
}

// ---- the pass over the text before its parse ----

QString MensagemTamanho(const QString& caminho, qsizetype tamanho, int limite) {
    return QStringLiteral(
               "Texto de <%1> com %2 caracteres; o leiaute admite no "
               "máximo %3")
        .arg(caminho)
        .arg(tamanho)
        .arg(limite);
}

// One pass over the code units of the text (UTF-16 units or UTF-8 bytes): the open elements
// are kept as positions in the text, each with the maximum of its own text.
template <typename Unidade>
class Varredura {
public:
    Varredura(const Unidade* p, qsizetype n, TTamanhoMaximo maximo, int maximoGeral)
        : p_(p), n_(n), maximo_(maximo), maximoGeral_(maximoGeral) {}

    std::optional<QString> Executar() {
        qsizetype i = 0;
        while (i < n_) {
            if (p_[i] != '<') {
                if (abertos_.empty()) {
                    ++i;
                    continue;
                }
                qsizetype caracteres = 0;
                while (i < n_ && p_[i] != '<') {
                    if (p_[i] == '&') {
                        // A reference is one character.
                        ++caracteres;
                        ++i;
                        for (int k = 0; i < n_ && k < 32 && p_[i] != ';' && p_[i] != '<'; ++k)
                            ++i;
                        if (i < n_ && p_[i] == ';')
                            ++i;
                        continue;
                    }
                    if (Conta(p_[i]))
                        ++caracteres;
                    ++i;
                }
                if (caracteres > abertos_.back().limite)
                    return Erro(caracteres);
                continue;
            }
            if (Igual(i, "<!--")) {
                const qsizetype fim = Achar(i + 4, "-->");
                if (fim < 0)
                    return std::nullopt;
                i = fim + 3;
            } else if (Igual(i, "<![CDATA[")) {
                const qsizetype fim = Achar(i + 9, "]]>");
                if (fim < 0)
                    return std::nullopt;
                if (!abertos_.empty()) {
                    qsizetype caracteres = 0;
                    for (qsizetype k = i + 9; k < fim; ++k)
                        if (Conta(p_[k]))
                            ++caracteres;
                    if (caracteres > abertos_.back().limite)
                        return Erro(caracteres);
                }
                i = fim + 3;
            } else if (Igual(i, "<!")) {
                return std::nullopt;
            } else if (Igual(i, "<?")) {
                const qsizetype fim = Achar(i + 2, "?>");
                if (fim < 0)
                    return std::nullopt;
                i = fim + 2;
            } else if (Igual(i, "</")) {
                qsizetype fim = i + 2;
                while (fim < n_ && p_[fim] != '>')
                    ++fim;
                if (fim >= n_)
                    return std::nullopt;
                if (!abertos_.empty())
                    abertos_.pop_back();
                i = fim + 1;
            } else if (!AbrirElemento(i)) {
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

private:
    struct Aberto {
        qsizetype inicio, tamanho;  // the local name in the text
        int limite;
        bool assinatura;
    };

    // Deeper than the parser reads: the parser refuses it.
    static constexpr std::size_t kProfundidade = 1024;
    static constexpr int kMaiorNome = 64;

    // Continuation units (UTF-8 continuation bytes, UTF-16 low surrogates) are not characters.
    static bool Conta(Unidade c) {
        if constexpr (sizeof(Unidade) == 1)
            return (c & 0xC0) != 0x80;
        else
            return c < 0xDC00 || c > 0xDFFF;
    }
    static bool FimDeNome(Unidade c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '>';
    }

    bool Igual(qsizetype i, const char* s) const {
        for (qsizetype k = 0; s[k]; ++k)
            if (i + k >= n_ || p_[i + k] != static_cast<Unidade>(s[k]))
                return false;
        return true;
    }
    qsizetype Achar(qsizetype i, const char* s) const {
        for (; i < n_; ++i)
            if (p_[i] == static_cast<Unidade>(s[0]) && Igual(i, s))
                return i;
        return -1;
    }

    // A start tag at i: its name is opened unless the tag closes itself; i moves past it.
    bool AbrirElemento(qsizetype& i) {
        const qsizetype inicio = i + 1;
        qsizetype fimNome = inicio;
        while (fimNome < n_ && !FimDeNome(p_[fimNome]))
            ++fimNome;
        if (fimNome >= n_ || fimNome == inicio)
            return false;
        qsizetype j = fimNome;
        Unidade aspas = 0;
        for (; j < n_; ++j) {
            const Unidade c = p_[j];
            if (aspas) {
                if (c == aspas)
                    aspas = 0;
            } else if (c == '"' || c == '\'') {
                aspas = c;
            } else if (c == '>') {
                break;
            }
        }
        if (j >= n_)
            return false;
        i = j + 1;
        if (p_[j - 1] == '/')
            return true;
        qsizetype local = inicio;
        for (qsizetype k = inicio; k < fimNome; ++k)
            if (p_[k] == ':')
                local = k + 1;
        const qsizetype tamanho = fimNome - local;
        const bool assinatura = (!abertos_.empty() && abertos_.back().assinatura) ||
                                (tamanho == 9 && Igual(local, "Signature"));
        abertos_.push_back({local, tamanho, Limite(local, tamanho, assinatura), assinatura});
        return abertos_.size() <= kProfundidade;
    }

    int Limite(qsizetype inicio, qsizetype tamanho, bool assinatura) const {
        if (assinatura)
            return kMaiorTextoAssinatura;
        if (!maximo_ || tamanho >= kMaiorNome)
            return maximoGeral_;
        char nome[kMaiorNome];
        for (qsizetype k = 0; k < tamanho; ++k) {
            const Unidade c = p_[inicio + k];
            if (c > 0x7F)
                return maximoGeral_;
            nome[k] = static_cast<char>(c);
        }
        nome[tamanho] = '\0';
        const int proprio = maximo_(nome);
        return proprio > 0 ? proprio : maximoGeral_;
    }

    QString Erro(qsizetype caracteres) const {
        QStringList caminho;
        for (const Aberto& a : abertos_) {
            QString nome;
            for (qsizetype k = 0; k < a.tamanho; ++k)
                nome += QChar(static_cast<char16_t>(p_[a.inicio + k]));
            caminho << nome;
        }
        return MensagemTamanho(caminho.join(QLatin1Char('/')), caracteres, abertos_.back().limite);
    }

    const Unidade* p_;
    qsizetype n_;
    TTamanhoMaximo maximo_;
    int maximoGeral_;
    std::vector<Aberto> abertos_;
};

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

std::optional<QString> ErroTamanhoNoTexto(QStringView texto, TTamanhoMaximo maximo,
                                          int maximoGeral) {
    return Varredura<char16_t>(texto.utf16(), texto.size(), maximo, maximoGeral).Executar();
}

std::optional<QString> ErroTamanhoNoTexto(QByteArrayView bytes, TTamanhoMaximo maximo,
                                          int maximoGeral) {
    return Varredura<unsigned char>(reinterpret_cast<const unsigned char*>(bytes.data()),
                                    bytes.size(), maximo, maximoGeral)
        .Executar();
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
