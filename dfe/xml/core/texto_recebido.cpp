#include "dfe/xml/core/texto_recebido.h"

#include <libxml/tree.h>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <utility>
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
        QString nome = QString::fromUtf8(b.mid(ini, fim - ini));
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

QString Utf8(const xmlChar* s) {
    return QString::fromUtf8(reinterpret_cast<const char*>(s));
}

QString MensagemTamanho(const QString& caminho, qsizetype tamanho, int limite);
QString MensagemAtributo(const QString& caminho, const QString& atributo, qsizetype tamanho,
                         int limite);

bool TemElementos(const xmlNode* n) {
    for (const xmlNode* c = n->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            return true;
    return false;
}

// The namespace declarations and attributes of the node, each within the general maximum.
bool ConferirAtributos(const xmlNode* n, int limite, const QStringList& caminho, QString& erro) {
    const auto conferir = [&](const QString& nome, qsizetype tamanho) {
        if (tamanho <= limite)
            return true;
        erro = MensagemAtributo(caminho.join(QLatin1Char('/')), nome, tamanho, limite);
        return false;
    };
    for (const xmlNs* ns = n->nsDef; ns; ns = ns->next) {
        const QString nome =
            ns->prefix ? QStringLiteral("xmlns:") + Utf8(ns->prefix) : QStringLiteral("xmlns");
        if (!conferir(nome, Caracteres(ns->href)))
            return false;
    }
    for (const xmlAttr* a = n->properties; a; a = a->next) {
        qsizetype tamanho = 0;
        for (const xmlNode* t = a->children; t; t = t->next)
            tamanho += Caracteres(t->content);
        const QString nome = a->ns && a->ns->prefix
                                 ? Utf8(a->ns->prefix) + QLatin1Char(':') + Utf8(a->name)
                                 : Utf8(a->name);
        if (!conferir(nome, tamanho))
            return false;
    }
    return true;
}

// An element's own maximum holds for the text of a leaf; the text between a group's elements
// (its indentation) takes the general maximum. Inside a signature every text and attribute
// takes the signature's.
bool Conferir(const xmlNode* n, TTamanhoMaximo maximo, int maximoGeral, bool assinatura,
              QStringList& caminho, QString& erro) {
    const int geral = assinatura ? kMaiorTextoAssinatura : maximoGeral;
    if (!ConferirAtributos(n, geral, caminho, erro))
        return false;
    int limite = geral;
    if (!assinatura && !TemElementos(n)) {
        const int proprio = maximo ? maximo(reinterpret_cast<const char*>(n->name)) : 0;
        if (proprio > 0)
            limite = proprio;
    }
    for (const xmlNode* c = n->children; c; c = c->next) {
        if (c->type == XML_ELEMENT_NODE) {
            caminho << Utf8(c->name);
            if (!Conferir(c, maximo, maximoGeral, assinatura || Nome(c, "Signature"), caminho,
                          erro))
                return false;
            caminho.removeLast();
        } else if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) {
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

QString MensagemAtributo(const QString& caminho, const QString& atributo, qsizetype tamanho,
                         int limite) {
    return QStringLiteral("Atributo %1 de <%2> com %3 caracteres; o leiaute admite no máximo %4")
        .arg(atributo, caminho)
        .arg(tamanho)
        .arg(limite);
}

// How the bytes of a document are decoded: by a byte-order mark, else by its declaration.
enum class Codificacao { Utf8, Latin1, Latin9 };

Codificacao CodificacaoDosBytes(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return Codificacao::Utf8;
    const QByteArray inicio =
        bytes.first(std::min<qsizetype>(100, bytes.size())).toByteArray().toLower();
    const int fim = inicio.indexOf("?>");
    if (!inicio.startsWith("<?xml") || fim <= 0)
        return Codificacao::Utf8;
    const QByteArray decl = inicio.left(fim);
    if (decl.contains("iso-8859-15") || decl.contains("latin9") || decl.contains("latin-9"))
        return Codificacao::Latin9;
    if (decl.contains("iso-8859-1") || decl.contains("iso_8859-1") || decl.contains("latin1") ||
        decl.contains("latin-1"))
        return Codificacao::Latin1;
    return Codificacao::Utf8;
}

// ISO-8859-15 is Latin-1 but for eight positions: each byte with its character.
constexpr std::pair<char16_t, char16_t> kLatin9[] = {
    {0xA4, 0x20AC}, {0xA6, 0x0160}, {0xA8, 0x0161}, {0xB4, 0x017D},
    {0xB8, 0x017E}, {0xBC, 0x0152}, {0xBD, 0x0153}, {0xBE, 0x0178},
};

QString DecodificarLatin9(QByteArrayView bytes) {
    QString texto = QString::fromLatin1(bytes);
    for (QChar& c : texto) {
        if (c.unicode() < 0xA4 || c.unicode() > 0xBE)
            continue;
        for (const auto& [byte, caractere] : kLatin9)
            if (c.unicode() == byte)
                c = QChar(caractere);
    }
    return texto;
}

QString Decodificar(QByteArrayView bytes, Codificacao codificacao) {
    switch (codificacao) {
        case Codificacao::Latin1:
            return QString::fromLatin1(bytes);
        case Codificacao::Latin9:
            return DecodificarLatin9(bytes);
        case Codificacao::Utf8:
        default:
            return QString::fromUtf8(bytes);
    }
}

// One pass over the code units of the text (UTF-16 units, or bytes in the document's
// encoding): the open elements are kept as positions in the text, each with the maximum of its
// own text. The characters are counted as the parser reads them: a reference is one, a CR LF
// line end one, a UTF-8 continuation byte or UTF-16 low surrogate none. An element's own
// maximum holds for a leaf, whose verdict waits for its end tag; a group's texts (its
// indentation) take the general maximum. Every attribute takes the general maximum.
template <typename Unidade>
class Varredura {
public:
    Varredura(const Unidade* p, qsizetype n, TTamanhoMaximo maximo, int maximoGeral,
              Codificacao codificacao = Codificacao::Utf8)
        : p_(p),
          n_(n),
          maximo_(maximo),
          maximoGeral_(maximoGeral),
          multibyte_(sizeof(Unidade) > 1 || codificacao == Codificacao::Utf8),
          codificacao_(codificacao) {}

    std::optional<QString> Executar() {
        qsizetype i = 0;
        while (i < n_) {
            if (p_[i] != '<') {
                if (abertos_.empty()) {
                    ++i;
                    continue;
                }
                const qsizetype caracteres = ContarTexto(i);
                if (auto erro = Texto(caracteres))
                    return erro;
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
                        if (Conta(k))
                            ++caracteres;
                    if (auto erro = Texto(caracteres))
                        return erro;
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
                if (!abertos_.empty()) {
                    const Aberto& a = abertos_.back();
                    if (!a.grupo && a.excessoProprio > 0)
                        return Erro(a.excessoProprio, a.limite);
                    abertos_.pop_back();
                }
                i = fim + 1;
            } else {
                bool seguir = true;
                if (auto erro = AbrirElemento(i, seguir))
                    return erro;
                if (!seguir)
                    return std::nullopt;
            }
        }
        return std::nullopt;
    }

private:
    struct Aberto {
        qsizetype inicio, tamanho;  // the local name in the text
        int limite;                 // its own maximum (a leaf's)
        int geral;                  // the maximum of a group's texts and of attributes
        bool assinatura;
        bool grupo = false;            // an element opened inside it
        qsizetype excessoProprio = 0;  // the first text past its own maximum
        qsizetype excessoGeral = 0;    // the first text past the general maximum
    };

    // Deeper than the parser reads: the parser refuses it.
    static constexpr std::size_t kProfundidade = 1024;
    static constexpr int kMaiorNome = 64;
    static constexpr int kMaiorReferencia = 32;

    // Continuation units are not characters, nor the CR of a CR LF (the parser reads one line
    // feed).
    bool Conta(qsizetype i) const {
        const Unidade c = p_[i];
        if (c == '\r' && i + 1 < n_ && p_[i + 1] == '\n')
            return false;
        if constexpr (sizeof(Unidade) == 1)
            return !multibyte_ || (c & 0xC0) != 0x80;
        else
            return c < 0xDC00 || c > 0xDFFF;
    }
    static bool FimDeNome(Unidade c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '>';
    }
    static bool Espaco(Unidade c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    // The characters of a reference's name: ASCII only, so that both passes see the same.
    static bool DeReferencia(Unidade c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '#' || c == '_' || c == '-' || c == '.' || c == ':';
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

    // From the '&' at i: the position after its reference, or after the '&' alone when no ';'
    // ends a name there.
    qsizetype FimDaReferencia(qsizetype i) const {
        qsizetype k = i + 1;
        for (int m = 0; k < n_ && m < kMaiorReferencia; ++k, ++m) {
            if (p_[k] == ';')
                return k + 1;
            if (!DeReferencia(p_[k]))
                break;
        }
        return i + 1;
    }

    // The characters from i up to the end (a '<', or the closing quote of an attribute); i
    // moves there.
    qsizetype Contar(qsizetype& i, Unidade fim) const {
        qsizetype caracteres = 0;
        while (i < n_ && p_[i] != fim) {
            if (p_[i] == '&') {
                ++caracteres;
                i = FimDaReferencia(i);
                continue;
            }
            if (Conta(i))
                ++caracteres;
            ++i;
        }
        return caracteres;
    }
    // A text up to the next '<'. Most texts hold no reference, line end or unit that is not a
    // character by itself: their characters are their units, found in one tight loop.
    qsizetype ContarTexto(qsizetype& i) const {
        constexpr unsigned kSemCaractere = sizeof(Unidade) == 1 ? 0x80 : 0xD800;
        const qsizetype inicio = i;
        bool especial = false;
        for (; i < n_; ++i) {
            const Unidade c = p_[i];
            if (c == '<')
                break;
            especial |= (c == '&') | (c == '\r') | (static_cast<unsigned>(c) >= kSemCaractere);
        }
        if (!especial)
            return i - inicio;
        i = inicio;
        return Contar(i, static_cast<Unidade>('<'));
    }

    // A text of the innermost open element: a group's is judged now, a leaf's at its end tag.
    std::optional<QString> Texto(qsizetype caracteres) {
        Aberto& a = abertos_.back();
        if (a.grupo) {
            if (caracteres > a.geral)
                return Erro(caracteres, a.geral);
            return std::nullopt;
        }
        if (a.excessoProprio == 0 && caracteres > a.limite)
            a.excessoProprio = caracteres;
        if (a.excessoGeral == 0 && caracteres > a.geral)
            a.excessoGeral = caracteres;
        return std::nullopt;
    }

    // A start tag at i: its attributes are judged, its name opened unless the tag closes
    // itself; i moves past it. `seguir` goes false for markup the pass does not follow.
    std::optional<QString> AbrirElemento(qsizetype& i, bool& seguir) {
        const qsizetype inicio = i + 1;
        qsizetype fimNome = inicio;
        while (fimNome < n_ && !FimDeNome(p_[fimNome]))
            ++fimNome;
        if (fimNome >= n_ || fimNome == inicio) {
            seguir = false;
            return std::nullopt;
        }
        qsizetype local = inicio;
        for (qsizetype k = inicio; k < fimNome; ++k)
            if (p_[k] == ':')
                local = k + 1;
        const qsizetype tamanho = fimNome - local;
        const bool assinatura = (!abertos_.empty() && abertos_.back().assinatura) ||
                                (tamanho == 9 && Igual(local, "Signature"));
        const int geral = assinatura ? kMaiorTextoAssinatura : maximoGeral_;
        // The parent becomes a group: its texts so far take the general maximum.
        if (!abertos_.empty() && !abertos_.back().grupo) {
            Aberto& pai = abertos_.back();
            pai.grupo = true;
            if (pai.excessoGeral > 0)
                return Erro(pai.excessoGeral, pai.geral);
        }
        // The attributes: each name, then its quoted value.
        qsizetype j = fimNome;
        qsizetype nomeAtributo = -1, fimAtributo = -1;
        for (; j < n_; ++j) {
            const Unidade c = p_[j];
            if (c == '>')
                break;
            if (c == '"' || c == '\'') {
                qsizetype k = j + 1;
                const qsizetype caracteres = Contar(k, c);
                if (k >= n_) {
                    j = n_;  // an unterminated value: the parser refuses it
                    break;
                }
                if (caracteres > geral && nomeAtributo >= 0) {
                    abertos_.push_back({local, tamanho, geral, geral, assinatura});
                    return ErroAtributo(nomeAtributo, fimAtributo, caracteres, geral);
                }
                nomeAtributo = fimAtributo = -1;
                j = k;
            } else if (c == '=' || Espaco(c) || c == '/') {
                if (nomeAtributo >= 0 && fimAtributo < 0)
                    fimAtributo = j;
            } else if (nomeAtributo < 0 || fimAtributo >= 0) {
                nomeAtributo = j;
                fimAtributo = -1;
            }
        }
        if (j >= n_) {
            seguir = false;
            return std::nullopt;
        }
        i = j + 1;
        if (p_[j - 1] == '/')
            return std::nullopt;
        abertos_.push_back({local, tamanho, Limite(local, tamanho, assinatura), geral, assinatura});
        if (abertos_.size() > kProfundidade)
            seguir = false;
        return std::nullopt;
    }

    // The maximum of a name, looked up once: the few names of a document repeat, and each
    // lookup searches the layout's table.
    int Limite(qsizetype inicio, qsizetype tamanho, bool assinatura) {
        if (assinatura)
            return kMaiorTextoAssinatura;
        if (!maximo_ || tamanho >= kMaiorNome || tamanho == 0)
            return maximoGeral_;
        char nome[kMaiorNome];
        for (qsizetype k = 0; k < tamanho; ++k) {
            const Unidade c = p_[inicio + k];
            if (c > 0x7F)
                return maximoGeral_;
            nome[k] = static_cast<char>(c);
        }
        nome[tamanho] = '\0';
        Lembrado& l = lembrados_[(tamanho * 31 + nome[0] + nome[tamanho - 1] * 7) % kLembrados];
        if (l.tamanho == tamanho && std::memcmp(l.nome, nome, tamanho) == 0)
            return l.limite;
        const int proprio = maximo_(nome);
        l.tamanho = tamanho;
        std::memcpy(l.nome, nome, tamanho);
        l.limite = proprio > 0 ? proprio : maximoGeral_;
        return l.limite;
    }

    // The name in the text [inicio, fim), decoded as the text is.
    QString NomeEm(qsizetype inicio, qsizetype fim) const {
        if constexpr (sizeof(Unidade) == 1)
            return Decodificar(
                QByteArrayView(reinterpret_cast<const char*>(p_ + inicio), fim - inicio),
                codificacao_);
        else
            return QString(reinterpret_cast<const QChar*>(p_ + inicio), fim - inicio);
    }

    QString Caminho() const {
        QStringList caminho;
        for (const Aberto& a : abertos_)
            caminho << NomeEm(a.inicio, a.inicio + a.tamanho);
        return caminho.join(QLatin1Char('/'));
    }

    QString Erro(qsizetype caracteres, int limite) const {
        return MensagemTamanho(Caminho(), caracteres, limite);
    }
    QString ErroAtributo(qsizetype inicio, qsizetype fim, qsizetype caracteres, int limite) const {
        return MensagemAtributo(Caminho(), NomeEm(inicio, fim), caracteres, limite);
    }

    const Unidade* p_;
    qsizetype n_;
    TTamanhoMaximo maximo_;
    int maximoGeral_;
    bool multibyte_;
    Codificacao codificacao_;
    std::vector<Aberto> abertos_;
    struct Lembrado {
        char nome[kMaiorNome];
        qsizetype tamanho = -1;
        int limite = 0;
    };
    static constexpr int kLembrados = 64;
    Lembrado lembrados_[kLembrados];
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
    const Codificacao codificacao = CodificacaoDosBytes(bytes);
    if (codificacao != Codificacao::Utf8)
        return Decodificar(bytes, codificacao);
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
    QStringList caminho{Utf8(raiz->name)};
    QString erro;
    if (Conferir(raiz, maximo, maximoGeral, Nome(raiz, "Signature"), caminho, erro))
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
                                    bytes.size(), maximo, maximoGeral, CodificacaoDosBytes(bytes))
        .Executar();
}

std::optional<QString> ErroTamanhoAntesDoParse(QStringView texto, TTamanhoMaximo maximo,
                                               int maximoGeral) {
    if (texto.size() <= kTextoLidoSemConferir)
        return std::nullopt;
    return ErroTamanhoNoTexto(texto, maximo, maximoGeral);
}

int ProcurarTamanho(const TTamanhoElemento* inicio, const TTamanhoElemento* fim,
                    const char* elemento) {
    const TTamanhoElemento* it = std::lower_bound(
        inicio, fim, elemento,
        [](const TTamanhoElemento& t, const char* nome) { return std::strcmp(t.nome, nome) < 0; });
    return it != fim && std::strcmp(it->nome, elemento) == 0 ? it->maximo : 0;
}

QByteArray BytesParaLeitura(const QString& texto) {
    // The text is decoded already: it goes to the parser as UTF-8 under a UTF-8 declaration,
    // whatever its declaration said, so that no character is read twice over.
    QStringView semBom(texto);
    if (!semBom.isEmpty() && semBom.front() == QChar(0xFEFF))
        semBom = semBom.mid(1);
    static const QRegularExpression declaracao(
        QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"']([^\"']+)[\"'][^>]*\\?>"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = declaracao.match(semBom);
    if (m.hasMatch() && m.captured(1).compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0)
        return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") +
               semBom.mid(m.capturedEnd()).toUtf8();
    return texto.toUtf8();
}

}  // namespace dfe
