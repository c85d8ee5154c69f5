#include "dfe/security/core/xmlsign_libxml2.h"

#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>
#include <libxml/xmlschemas.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/security/core/arvore_lida.h"
#include "dfe/security/core/c14n_subarvore.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/esquema_sem_ancoras.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/xml/core/forma_assinada.h"
#include "dfe/xml/core/xml_document.h"

namespace dfe {

namespace {

constexpr const char* kNsDSig = "http://www.w3.org/2000/09/xmldsig#";
constexpr const char* kAlgExcC14N = "http://www.w3.org/2001/10/xml-exc-c14n#";

const xmlChar* X(const char* s) {
    return reinterpret_cast<const xmlChar*>(s);
}

QString NomeLocal(const QString& nome) {
    const int colon = nome.indexOf(QLatin1Char(':'));
    return colon >= 0 ? nome.mid(colon + 1) : nome;
}

bool NomeIgual(xmlNodePtr n, const QByteArray& local) {
    return n && n->type == XML_ELEMENT_NODE && n->name &&
           local == reinterpret_cast<const char*>(n->name);
}

// Depth-first in document order from (and including) the node.
xmlNodePtr Procurar(xmlNodePtr n, const QByteArray& local) {
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        if (NomeIgual(n, local))
            return n;
        if (xmlNodePtr f = Procurar(n->children, local))
            return f;
    }
    return nullptr;
}

// The element by local name: the root first, then its descendants.
xmlNodePtr LocalizarElemento(xmlDocPtr doc, const QString& nome) {
    xmlNodePtr root = xmlDocGetRootElement(doc);
    if (!root || nome.isEmpty())
        return nullptr;
    const QByteArray local = NomeLocal(nome).toUtf8();
    if (NomeIgual(root, local))
        return root;
    return Procurar(root->children, local);
}

// The first element, depth-first, whose attribute holds the value.
xmlNodePtr PorId(xmlNodePtr n, const QByteArray& attr, const QByteArray& valor) {
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(attr.constData()));
        const bool igual = v && valor == reinterpret_cast<const char*>(v);
        xmlFree(v);
        if (igual)
            return n;
        if (xmlNodePtr f = PorId(n->children, attr, valor))
            return f;
    }
    return nullptr;
}

xmlNodePtr FilhoDSig(xmlNodePtr pai, const char* nome) {
    return pai ? Procurar(pai->children, QByteArray(nome)) : nullptr;
}

bool EhAssinatura(xmlNodePtr n, const QString& nome, const QString& ns) {
    return n && n->type == XML_ELEMENT_NODE && n->ns && n->ns->href &&
           NomeIgual(n, nome.toUtf8()) &&
           ns == QString::fromUtf8(reinterpret_cast<const char*>(n->ns->href));
}

QString Atributo(xmlNodePtr n, const char* nome) {
    if (!n)
        return QString();
    xmlChar* v = xmlGetProp(n, X(nome));
    const QString s = v ? QString::fromUtf8(reinterpret_cast<const char*>(v)) : QString();
    xmlFree(v);
    return s;
}

QByteArray Conteudo(xmlNodePtr n) {
    if (!n)
        return QByteArray();
    xmlChar* v = xmlNodeGetContent(n);
    const QByteArray s = v ? QByteArray(reinterpret_cast<const char*>(v)) : QByteArray();
    xmlFree(v);
    return s;
}

// The node set of a same-document reference: the element with its descendants, attributes
// and in-scope namespaces, less the enveloped signature.
struct Subconjunto {
    xmlNodePtr topo = nullptr;  // null: the whole document
    xmlNodePtr excluido = nullptr;
};

int Visivel(void* dados, xmlNodePtr node, xmlNodePtr parent) {
    const auto* s = static_cast<const Subconjunto*>(dados);
    xmlNodePtr n = node;
    if (node->type == XML_NAMESPACE_DECL || node->type == XML_ATTRIBUTE_NODE)
        n = parent;
    bool dentro = s->topo == nullptr;
    for (xmlNodePtr a = n; a; a = a->parent) {
        if (a == s->excluido)
            return 0;
        if (a == s->topo) {
            dentro = true;
            break;
        }
    }
    return dentro ? 1 : 0;
}

QByteArray Canonizar(xmlDocPtr doc, xmlNodePtr topo, xmlNodePtr excluido, bool exclusivo,
                     TC14NComoSalvo* comoSalvo = nullptr) {
    if (comoSalvo)
        *comoSalvo = TC14NComoSalvo{};
    // The plain shape of a fiscal document is written in one pass; libxml2 takes the rest.
    if (!exclusivo && topo) {
        if (std::optional<QByteArray> simples =
                CanonizarSubarvoreSimples(topo, excluido, comoSalvo))
            return *std::move(simples);
    }
    Subconjunto s{topo, excluido};
    xmlOutputBufferPtr buf = xmlAllocOutputBuffer(nullptr);
    if (!buf)
        throw EFxDFeException(QStringLiteral("Erro ao selecionar os elementos do XML."));
    const int r = xmlC14NExecute(
        doc, Visivel, &s, exclusivo ? XML_C14N_EXCLUSIVE_1_0 : XML_C14N_1_0, nullptr, 0, buf);
    QByteArray out;
    if (r >= 0)
        out = QByteArray(reinterpret_cast<const char*>(xmlOutputBufferGetContent(buf)),
                         static_cast<int>(xmlOutputBufferGetSize(buf)));
    xmlOutputBufferClose(buf);
    if (r < 0 || out.isEmpty())
        throw EFxDFeException(QStringLiteral("Erro ao aplicar transformação C14N"));
    return out;
}

// Every element named "Signature" in the XML Signature namespace, in document order.
void ColetarAssinaturas(xmlNodePtr n, const QString& nome, const QString& ns,
                        std::vector<xmlNodePtr>& saida) {
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        if (EhAssinatura(n, nome, ns))
            saida.push_back(n);
        ColetarAssinaturas(n->children, nome, ns, saida);
    }
}

// A line break before the last tag; the one a serialiser leaves at the end is not between tags.
bool TemQuebraEntreTags(const QString& xml) {
    qsizetype fim = xml.size();
    while (fim > 0 && xml.at(fim - 1).isSpace())
        --fim;
    const QStringView corpo = QStringView(xml).left(fim);
    return corpo.contains(QLatin1Char('\n')) || corpo.contains(QLatin1Char('\r'));
}

struct DocGuard {
    xmlDocPtr doc = nullptr;
    ~DocGuard() {
        if (doc)
            xmlFreeDoc(doc);
    }
};

constexpr int kOpcoesSalvar = XML_SAVE_NO_EMPTY | XML_SAVE_NO_DECL;

// The node as libxml2's serialiser writes it inside its document.
void AnexarSalvo(QByteArray& out, xmlNodePtr no) {
    xmlBufferPtr buf = xmlBufferCreate();
    xmlSaveCtxtPtr save = buf ? xmlSaveToBuffer(buf, "UTF-8", kOpcoesSalvar) : nullptr;
    const bool ok = save && xmlSaveTree(save, no) >= 0;
    if (save)
        xmlSaveClose(save);
    if (ok)
        out.append(reinterpret_cast<const char*>(xmlBufferContent(buf)), xmlBufferLength(buf));
    if (buf)
        xmlBufferFree(buf);
    if (!ok)
        throw EFxDFeException(QStringLiteral("Erro ao gravar o XML assinado"));
}

// The signed document as xmlSaveDoc writes it without a declaration, where the signed element
// is a child of the root (the signature's parent) whose canonical form, taken before the
// signature went in, doubles as its serialised text: the root's
// start tag (a lone default namespace declaration, no attribute), the signed element from its
// canonical bytes less the inherited declaration, the other children through the serialiser.
// nullopt for any other shape.
std::optional<QByteArray> SalvarComC14N(xmlDocPtr doc, xmlNodePtr alvo, xmlNodePtr destino,
                                        const QByteArray& c14n, const TC14NComoSalvo& comoSalvo) {
    xmlNodePtr raiz = xmlDocGetRootElement(doc);
    if (!comoSalvo.igual || !alvo || !raiz || alvo->parent != raiz || destino != raiz ||
        doc->children != raiz || raiz->next || raiz->prev || raiz->properties ||
        (raiz->ns && raiz->ns->prefix) || !raiz->nsDef || raiz->nsDef->next ||
        raiz->nsDef->prefix || !raiz->nsDef->href ||
        std::strchr(reinterpret_cast<const char*>(raiz->nsDef->href), '"'))
        return std::nullopt;
    const char* nome = reinterpret_cast<const char*>(raiz->name);
    QByteArray out;
    out.reserve(c14n.size() + 8192);
    out.append('<').append(nome).append(" xmlns=\"");
    out.append(reinterpret_cast<const char*>(raiz->nsDef->href)).append("\">");
    for (xmlNodePtr c = raiz->children; c; c = c->next) {
        if (c != alvo) {
            AnexarSalvo(out, c);
            continue;
        }
        out.append(c14n.constData(), comoSalvo.inicioDeclaracao);
        const qsizetype depois = comoSalvo.inicioDeclaracao + comoSalvo.tamanhoDeclaracao;
        out.append(c14n.constData() + depois, c14n.size() - depois);
    }
    out.append("</").append(nome).append('>');
    return out;
}

bool DeclaraUTF8(const QString& xml) {
    const QString inicio = xml.left(60).toLower();
    if (!inicio.startsWith(QLatin1String("<?xml")))
        return false;
    const int fim = inicio.indexOf(QLatin1String("?>"));
    const QString decl = fim > 0 ? inicio.left(fim) : inicio;
    return decl.contains(QLatin1String("encoding=\"utf-8\"")) ||
           decl.contains(QLatin1String("encoding='utf-8'"));
}

// The text without its XML declaration, as UTF-8 bytes (the parser reads them as such).
QByteArray SemDeclaracao(const QString& xml) {
    QString s = xml;
    if (s.startsWith(QChar(0xFEFF)))
        s.remove(0, 1);
    if (s.startsWith(QLatin1String("<?xml"))) {
        const int fim = s.indexOf(QLatin1String("?>"));
        if (fim > 0)
            s.remove(0, fim + 2);
    }
    return s.toUtf8();
}

xmlDocPtr Interpretar(const QByteArray& bytes, QString& erro) {
    QString msg;
    xmlDocPtr doc = ParseXmlSeguro(bytes, msg);
    if (!doc)
        erro = QStringLiteral("Erro: Falha ao interpretar o XML \"xmlParseDoc\" --> ") + msg;
    return doc;
}

TSSLDgst DigestDoMetodo(const QString& algoritmo, bool& ok) {
    ok = true;
    const QString a = algoritmo.toLower();
    if (a == QLatin1String("http://www.w3.org/2000/09/xmldsig#rsa-sha1"))
        return TSSLDgst::dgstSHA1;
    if (a == QLatin1String("http://www.w3.org/2001/04/xmldsig-more#rsa-sha256"))
        return TSSLDgst::dgstSHA256;
    if (a == QLatin1String("http://www.w3.org/2001/04/xmldsig-more#rsa-sha512"))
        return TSSLDgst::dgstSHA512;
    ok = false;
    return TSSLDgst::dgstSHA1;
}

TSSLDgst DigestDoDigestMethod(const QString& algoritmo, bool& ok) {
    ok = true;
    const QString a = algoritmo.toLower();
    if (a == QLatin1String("http://www.w3.org/2000/09/xmldsig#sha1"))
        return TSSLDgst::dgstSHA1;
    if (a == QLatin1String("http://www.w3.org/2001/04/xmlenc#sha256"))
        return TSSLDgst::dgstSHA256;
    if (a == QLatin1String("http://www.w3.org/2001/04/xmlenc#sha512"))
        return TSSLDgst::dgstSHA512;
    ok = false;
    return TSSLDgst::dgstSHA1;
}

// ---- compiled schemas ----

struct SchemaCompilado {
    xmlSchemaPtr schema = nullptr;
    QDateTime modificado;
    qint64 tamanho = 0;
    ~SchemaCompilado() {
        if (schema)
            xmlSchemaFree(schema);
    }
};

std::mutex& MutexCache() {
    static std::mutex m;
    return m;
}

std::map<QString, std::shared_ptr<SchemaCompilado>>& Cache() {
    static std::map<QString, std::shared_ptr<SchemaCompilado>> c;
    return c;
}

// The first error libxml2 reports (it is the cause; later ones often follow from it), with its
// line and element path, and how many came after it.
struct UltimoErro {
    int codigo = 0;
    QString mensagem;
    int linha = 0;
    QString caminho;
    int outros = 0;
};

// The element's path by local names (NFe/infNFe/det[2]/prod), the position given where the
// parent has several children of that name.
QString CaminhoElemento(xmlNodePtr no) {
    QStringList partes;
    for (; no && no->type == XML_ELEMENT_NODE; no = no->parent) {
        int posicao = 0, iguais = 0;
        for (xmlNodePtr c = no->parent ? no->parent->children : no; c; c = c->next) {
            if (c->type != XML_ELEMENT_NODE || !xmlStrEqual(c->name, no->name))
                continue;
            ++iguais;
            if (c == no)
                posicao = iguais;
        }
        QString nome = QString::fromUtf8(reinterpret_cast<const char*>(no->name));
        if (iguais > 1)
            nome += QStringLiteral("[%1]").arg(posicao);
        partes.prepend(nome);
    }
    return QLatin1Char('/') + partes.join(QLatin1Char('/'));
}

void GuardarErro(void* dados, xmlErrorPtr erro) {
    if (!erro)
        return;
    auto* u = static_cast<UltimoErro*>(dados);
    if (u->codigo != 0 || !u->mensagem.isEmpty()) {
        ++u->outros;
        return;
    }
    u->codigo = erro->code;
    u->mensagem = erro->message ? QString::fromUtf8(erro->message).trimmed() : QString();
    u->linha = erro->line;
    if (erro->node && static_cast<xmlNodePtr>(erro->node)->type == XML_ELEMENT_NODE) {
        xmlNodePtr no = static_cast<xmlNodePtr>(erro->node);
        u->caminho = CaminhoElemento(no);
        if (u->linha <= 0)
            u->linha = static_cast<int>(xmlGetLineNo(no));
    }
}

QString TextoErro(const UltimoErro& e) {
    if (e.codigo == 0 && e.mensagem.isEmpty())
        return QString();
    QString s = QStringLiteral(" --> %1").arg(e.codigo);
    if (!e.mensagem.isEmpty())
        s += QStringLiteral(" - ") + e.mensagem;
    if (!e.caminho.isEmpty())
        s += QStringLiteral(" (elemento %1").arg(e.caminho);
    if (e.linha > 0)
        s += (e.caminho.isEmpty() ? QStringLiteral(" (") : QStringLiteral(", ")) +
             QStringLiteral("linha %1").arg(e.linha);
    if (!e.caminho.isEmpty() || e.linha > 0)
        s += QLatin1Char(')');
    if (e.outros > 0)
        s += QStringLiteral(" e mais %1 erro(s)").arg(e.outros);
    return s;
}

// The compiled schema of the file, compiled once while the file stays as it was; null with the
// message when it does not compile.
std::shared_ptr<SchemaCompilado> SchemaDoArquivo(const QString& arqSchema, QString& msgErro) {
    QString caminho = arqSchema;
    caminho.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (caminho.startsWith(QLatin1String("//")))
        caminho.prepend(QStringLiteral("file:///"));

    const QFileInfo info(arqSchema);
    std::shared_ptr<SchemaCompilado> compilado;
    {
        std::lock_guard lock(MutexCache());
        auto it = Cache().find(caminho);
        if (it != Cache().end() && it->second->modificado == info.lastModified() &&
            it->second->tamanho == info.size())
            compilado = it->second;
    }
    if (!compilado) {
        UltimoErro erro;
        // Published patterns anchored with "^" and "$" compile from a copy without the anchors.
        QTemporaryDir copia;
        QString compilar = caminho;
        QString semAncoras;
        if (copia.isValid() && CopiarEsquemaSemAncoras(arqSchema, copia.path(), semAncoras))
            compilar = semAncoras;
        xmlSchemaParserCtxtPtr pctxt = xmlSchemaNewParserCtxt(compilar.toUtf8().constData());
        if (!pctxt) {
            msgErro = QStringLiteral(
                "Error: não foi possivel criar um contexto de validação para o Schema");
            return nullptr;
        }
        xmlSchemaSetParserStructuredErrors(pctxt, GuardarErro, &erro);
        auto novo = std::make_shared<SchemaCompilado>();
        novo->schema = xmlSchemaParse(pctxt);
        xmlSchemaFreeParserCtxt(pctxt);
        if (!novo->schema) {
            msgErro = QStringLiteral("Erro: Schema inválido") + TextoErro(erro);
            return nullptr;
        }
        novo->modificado = info.lastModified();
        novo->tamanho = info.size();
        std::lock_guard lock(MutexCache());
        Cache()[caminho] = novo;
        compilado = novo;
    }
    return compilado;
}

}  // namespace

TDFeSSLXmlSignLibXml2::TDFeSSLXmlSignLibXml2(TDFeSSL* owner) : TDFeSSLXmlSignClass(owner) {}

void TDFeSSLXmlSignLibXml2::Inicializar() {
    if (inicializada_)
        return;
    // The process-wide parser defaults are left alone: every parse passes its own options.
    xmlInitParser();
    inicializada_ = true;
}

void TDFeSSLXmlSignLibXml2::VerificarValoresPadrao(QString& signatureNode,
                                                   QString& selectionNamespace) {
    signatureNode = QStringLiteral("Signature");
    selectionNamespace = QString::fromLatin1(kNsDSig);
}

namespace {

xmlNodePtr ProcurarAssinatura(TDFeSSLXmlSignLibXml2& self, xmlDocPtr doc,
                              const QString& infElement) {
    QString nome, ns;
    self.VerificarValoresPadrao(nome, ns);
    xmlNodePtr root = xmlDocGetRootElement(doc);
    xmlNodePtr inf = infElement.isEmpty() ? nullptr : LocalizarElemento(doc, infElement);
    if (inf && inf->parent && inf->parent->name) {
        for (xmlNodePtr c = inf->parent->last; c && c != inf; c = c->prev)
            if (EhAssinatura(c, nome, ns))
                return c;
    }
    if (inf) {
        for (xmlNodePtr c = inf->next; c; c = c->next)
            if (EhAssinatura(c, nome, ns))
                return c;
        return nullptr;
    }
    if (root) {
        // Formatting text between tags is skipped: the root's last element child.
        xmlNodePtr ultimo = root->last;
        while (ultimo && ultimo->type != XML_ELEMENT_NODE)
            ultimo = ultimo->prev;
        if (EhAssinatura(ultimo, nome, ns))
            return ultimo;
        for (xmlNodePtr c = root->next; c; c = c->next)
            if (EhAssinatura(c, nome, ns))
                return c;
        // A document holding one signature anywhere (an NF-e inside nfeProc, say).
        std::vector<xmlNodePtr> todas;
        ColetarAssinaturas(root, nome, ns, todas);
        if (todas.size() == 1)
            return todas.front();
    }
    return nullptr;
}

// What the text search for the signed element's Id (util::ExtrairURI with the "Id" attribute)
// finds in the serialised text of the tree: the first "Id=" after "<docElement". Answered only
// where the start tags of the root (named docElement) and of its first child hold nothing else
// that reads "Id=" and the value needs no escaping; nullopt otherwise.
std::optional<QString> UriDaArvore(const xmlDoc* doc, const QString& docElement) {
    const xmlNode* raiz = xmlDocGetRootElement(const_cast<xmlDocPtr>(doc));
    if (!raiz ||
        (!docElement.isEmpty() && docElement.toUtf8() != reinterpret_cast<const char*>(raiz->name)))
        return std::nullopt;
    const auto procurar = [](const xmlNode* e) -> std::optional<QString> {
        for (const xmlNs* d = e->nsDef; d; d = d->next) {
            if ((d->href && std::strstr(reinterpret_cast<const char*>(d->href), "Id=")) ||
                d->prefix)
                return std::nullopt;
        }
        for (const xmlAttr* a = e->properties; a; a = a->next) {
            const char* nome = reinterpret_cast<const char*>(a->name);
            const QByteArray valor =
                Conteudo(reinterpret_cast<xmlNodePtr>(const_cast<xmlAttr*>(a)));
            const size_t n = std::strlen(nome);
            if (n >= 2 && std::strcmp(nome + n - 2, "Id") == 0) {
                if (n != 2 || valor.isEmpty() || valor.contains('&') || valor.contains('<') ||
                    valor.contains('>') || valor.contains('"') || valor.contains('\t') ||
                    valor.contains('\n') || valor.contains('\r'))
                    return std::nullopt;
                return QString::fromUtf8(valor);
            }
            if (valor.contains("Id="))
                return std::nullopt;
        }
        return QString();
    };
    std::optional<QString> uri = procurar(raiz);
    if (!uri || !uri->isEmpty())
        return uri;
    const xmlNode* filho = raiz->children;
    if (!filho || filho->type != XML_ELEMENT_NODE)
        return std::nullopt;
    uri = procurar(filho);
    if (!uri || uri->isEmpty())
        return std::nullopt;
    return uri;
}

}  // namespace

QString TDFeSSLXmlSignLibXml2::Assinar(const QString& conteudoXML, const QString& docElement,
                                       const QString& infElement, const QString&, const QString&,
                                       const QString& idSignature, const QString& idAttr,
                                       const QString& idSignatureValue) {
    Inicializar();
    const bool declaravaUTF8 = DeclaraUTF8(conteudoXML);
    // Line breaks and indentation between tags are formatting only; those inside text are
    // content, are signed and stay.
    static const QRegularExpression formatacao(QStringLiteral(">[ \\t]*[\\r\\n][\\s]*<"));
    QString xml = conteudoXML;
    if (TemQuebraEntreTags(xml))
        xml.replace(formatacao, QStringLiteral("><"));
    const QString uri = util::ExtrairURI(xml, docElement, idAttr);

    QString erro;
    DocGuard g;
    g.doc = Interpretar(SemDeclaracao(xml), erro);
    if (!g.doc)
        throw EFxDFeException(erro);
    return QString::fromUtf8(AssinarLido(g.doc, declaravaUTF8, uri, docElement, infElement,
                                         idSignature, idSignatureValue));
}

namespace {

// A writer's tree lent to the signature: what was changed in it, to give it back as it was
// (namespaces set, the old signature taken out, the new one added).
struct Emprestimo {
    TAjusteComoLida ajuste;
    xmlNodePtr antiga = nullptr;  // the old signature, unlinked, and where it stood
    xmlNodePtr antigaPai = nullptr;
    xmlNodePtr antigaAnterior = nullptr;
    xmlNodePtr destino = nullptr;      // the element the new signature goes into...
    xmlNodePtr ultimoAntes = nullptr;  // ...after this child
    bool devolvido = false;

    void Devolver() {
        if (devolvido)
            return;
        devolvido = true;
        while (destino && destino->last && destino->last != ultimoAntes) {
            xmlNodePtr nova = destino->last;
            xmlUnlinkNode(nova);
            xmlFreeNode(nova);
        }
        if (antiga) {
            if (antigaAnterior)
                xmlAddNextSibling(antigaAnterior, antiga);
            else if (antigaPai->children)
                xmlAddPrevSibling(antigaPai->children, antiga);
            else
                xmlAddChild(antigaPai, antiga);
        }
        ajuste.Desfazer();
    }
};

}  // namespace

bool TDFeSSLXmlSignLibXml2::AssinarArvore(_xmlDoc* origem, const QString& docElement,
                                          const QString& infElement, QString& xmlAssinado,
                                          TXmlDocCompartilhado& assinado) {
    Inicializar();
    const std::optional<QString> uri = UriDaArvore(origem, docElement);
    if (!uri)
        return false;
    // The tree itself where it reads as its text would once each element has its namespace;
    // a copy in the read shape otherwise.
    auto emprestimo = std::make_shared<Emprestimo>();
    const TResultadoAjuste ajuste = AjustarComoLida(origem, emprestimo->ajuste);
    if (ajuste == TResultadoAjuste::Nenhum)
        return false;
    if (ajuste == TResultadoAjuste::Ajustada) {
        emprestimo->destino = LocalizarElemento(origem, docElement);
        try {
            if (xmlNodePtr antiga = ProcurarAssinatura(*this, origem, infElement)) {
                emprestimo->antiga = antiga;
                emprestimo->antigaPai = antiga->parent;
                emprestimo->antigaAnterior = antiga->prev;
                xmlUnlinkNode(antiga);
            }
            if (emprestimo->destino)
                emprestimo->ultimoAntes = emprestimo->destino->last;
            xmlAssinado = QString::fromUtf8(AssinarLido(origem, false, *uri, docElement, infElement,
                                                        QString(), QString(), false));
        } catch (...) {
            emprestimo->Devolver();
            throw;
        }
        assinado =
            TXmlDocCompartilhado(origem, [emprestimo](xmlDocPtr) { emprestimo->Devolver(); });
        return true;
    }
    TXmlDocCompartilhado copia(CopiarComoLida(origem), xmlFreeDoc);
    if (!copia)
        return false;
    xmlAssinado = QString::fromUtf8(
        AssinarLido(copia.get(), false, *uri, docElement, infElement, QString(), QString()));
    assinado = std::move(copia);
    return true;
}

QByteArray TDFeSSLXmlSignLibXml2::AssinarLido(xmlDocPtr doc, bool declaravaUTF8, const QString& uri,
                                              const QString& docElement, const QString& infElement,
                                              const QString& idSignature,
                                              const QString& idSignatureValue, bool retirarAntiga) {
    if (!xmlDocGetRootElement(doc))
        throw EFxDFeException(QStringLiteral("Erro: Falha ao localizar o nó Raiz"));

    if (xmlNodePtr antiga = retirarAntiga ? ProcurarAssinatura(*this, doc, infElement) : nullptr) {
        xmlUnlinkNode(antiga);
        xmlFreeNode(antiga);
    }

    const bool exclusivo = owner_->SSLC14NMode == TSSLC14NMode::cmC14N_EXCLUSIVE;
    xmlNodePtr alvo = xmlDocGetRootElement(doc);
    if (!uri.isEmpty()) {
        alvo = LocalizarElemento(doc, infElement);
        if (!alvo)
            throw EFxDFeException(QStringLiteral("Erro: Falha ao localizar o nó de Assinatura"));
    }
    TC14NComoSalvo comoSalvo;
    const QByteArray entradaDigest =
        Canonizar(doc, uri.isEmpty() ? nullptr : alvo, nullptr, exclusivo, &comoSalvo);

    const QString modelo = util::GerarSignatureElement(uri, true, idSignature, owner_->SSLC14NMode,
                                                       idSignatureValue, owner_->SSLDgst);
    QString msg;
    DocGuard tmp;
    tmp.doc = ParseXmlSeguro(QByteArray("<a>") + modelo.toUtf8() + QByteArray("</a>"), msg);
    if (!tmp.doc)
        throw EFxDFeException(QStringLiteral("Erro ao selecionar os elementos do XML."));
    xmlNodePtr destino = LocalizarElemento(doc, docElement);
    if (!destino)
        throw EFxDFeException(QStringLiteral("Nenhum elemento encontrado"));
    xmlNodePtr assinatura = xmlDocCopyNode(xmlDocGetRootElement(tmp.doc)->children, doc, 1);
    if (!assinatura)
        throw EFxDFeException(QStringLiteral("Erro ao selecionar os elementos do XML."));
    xmlAddChild(destino, assinatura);

    xmlNodePtr digestValue = FilhoDSig(assinatura, "DigestValue");
    if (!digestValue)
        throw EFxDFeException(QStringLiteral("Node DigestValue não encontrado"));
    const QByteArray digest =
        owner_->CalcHash(entradaDigest, owner_->SSLDgst, TSSLHashOutput::outBinary, false);
    xmlNodeSetContent(digestValue, X(digest.toBase64().constData()));

    xmlNodePtr signedInfo = FilhoDSig(assinatura, "SignedInfo");
    if (!signedInfo)
        throw EFxDFeException(QStringLiteral("Node SignedInfo não encontrado"));
    xmlNodePtr signatureValue = FilhoDSig(assinatura, "SignatureValue");
    if (!signatureValue)
        throw EFxDFeException(QStringLiteral("Node SignatureValue não encontrado"));
    const QByteArray valor = owner_->CalcHash(Canonizar(doc, signedInfo, nullptr, exclusivo),
                                              owner_->SSLDgst, TSSLHashOutput::outBinary, true);
    xmlNodeSetContent(signatureValue, X(valor.toBase64().constData()));

    xmlNodePtr x509 = FilhoDSig(assinatura, "X509Certificate");
    if (!x509)
        throw EFxDFeException(QStringLiteral("Node X509Certificate não encontrado"));
    xmlNodeSetContent(x509, X(owner_->DadosCertificado().DERBase64.toLatin1().constData()));

    // The canonical bytes of the signed element are most of the text: they are written once.
    if (!declaravaUTF8 && !uri.isEmpty()) {
        if (std::optional<QByteArray> salvo =
                SalvarComC14N(doc, alvo, destino, entradaDigest, comoSalvo))
            return *std::move(salvo);
    }
    xmlBufferPtr buf = xmlBufferCreate();
    xmlSaveCtxtPtr save =
        xmlSaveToBuffer(buf, "UTF-8", XML_SAVE_NO_EMPTY | (declaravaUTF8 ? 0 : XML_SAVE_NO_DECL));
    xmlSaveDoc(save, doc);
    xmlSaveClose(save);
    QByteArray saida(reinterpret_cast<const char*>(xmlBufferContent(buf)), xmlBufferLength(buf));
    xmlBufferFree(buf);
    // libxml2 ends the declaration and the document with a line break; none is content.
    if (declaravaUTF8) {
        const int fim = saida.indexOf("?>");
        if (fim > 0 && saida.mid(fim + 2, 1) == "\n")
            saida.remove(fim + 2, 1);
    }
    while (saida.endsWith('\n'))
        saida.chop(1);
    return saida;
}

namespace {

// Every element whose attribute holds the value, in document order.
void ColetarPorId(xmlNodePtr n, const QByteArray& attr, const QByteArray& valor,
                  std::vector<xmlNodePtr>& saida) {
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(attr.constData()));
        if (v && valor == reinterpret_cast<const char*>(v))
            saida.push_back(n);
        xmlFree(v);
        ColetarPorId(n->children, attr, valor, saida);
    }
}

int ContarFilhos(xmlNodePtr pai, const xmlChar* nome) {
    int n = 0;
    for (xmlNodePtr c = pai ? pai->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, nome))
            ++n;
    return n;
}

// RSA check of the signature value with the key of the certificate the signature carries. The
// facade's own certificate is neither used nor replaced, so it stays loaded for signing.
bool ValorConfere(const QByteArray& der, TSSLDgst digest, const QByteArray& dados,
                  const QByteArray& valor, bool& certificadoValido) {
    const auto* p = reinterpret_cast<const unsigned char*>(der.constData());
    X509* cert = d2i_X509(nullptr, &p, der.size());
    certificadoValido = cert != nullptr;
    if (!cert)
        return false;
    const EVP_MD* md = digest == TSSLDgst::dgstSHA512   ? EVP_sha512()
                       : digest == TSSLDgst::dgstSHA256 ? EVP_sha256()
                                                        : EVP_sha1();
    EVP_PKEY* pub = X509_get0_pubkey(cert);
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    const bool ok = pub && ctx && EVP_DigestVerifyInit(ctx, nullptr, md, nullptr, pub) == 1 &&
                    EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(valor.constData()),
                                     static_cast<size_t>(valor.size()),
                                     reinterpret_cast<const unsigned char*>(dados.constData()),
                                     static_cast<size_t>(dados.size())) == 1;
    EVP_MD_CTX_free(ctx);
    X509_free(cert);
    ERR_clear_error();
    return ok;
}

}  // namespace

const char* const kAssinaturaSomenteIntegridade =
    "Assinatura íntegra: o conteúdo confere com o certificado da assinatura; a confiança "
    "nesse certificado (cadeia e validade) não foi verificada";

bool TDFeSSLXmlSignLibXml2::VerificarAssinatura(const QString& conteudoXML, QString& msgErro,
                                                const QString& infElement, const QString&,
                                                const QString&, const QString&,
                                                const QString& idAttr) {
    Inicializar();
    msgErro.clear();
    elementoVerificado_.clear();
    certificadoVerificado_.clear();

    DocGuard g;
    g.doc = Interpretar(SemDeclaracao(conteudoXML), msgErro);
    if (!g.doc)
        return false;
    xmlDocPtr doc = g.doc;
    xmlNodePtr root = xmlDocGetRootElement(doc);
    if (!root) {
        msgErro = QStringLiteral("Erro: Falha ao localizar o nó Raiz");
        return false;
    }
    // A document of a known layout is read at the place the layout gives its signed element:
    // that element and the signature beside it are the only ones checked, and any other shape
    // is refused before anything is digested.
    const QString rootNs = root->ns && root->ns->href
                               ? QString::fromUtf8(reinterpret_cast<const char*>(root->ns->href))
                               : QString();
    const TFormaAssinada* forma = infElement.isEmpty() ? FormaDaRaiz(root) : nullptr;
    if (!infElement.isEmpty()) {
        // Layouts that sign an element of the same name under several documents (infCte of the
        // CT-e, CT-e OS, GTV-e and simplified CT-e) are told apart by the root.
        forma = FormaDaRaiz(root);
        if (forma && NomeLocal(infElement) != QLatin1String(forma->elemento))
            forma = nullptr;
        if (!forma)
            forma = FormaAssinada(NomeLocal(infElement), rootNs);
        if (!forma && !rootNs.isEmpty())
            forma = FormaAssinada(NomeLocal(infElement), QString());
    }
    TLocalAssinado local;
    if (forma && !LocalizarAssinado(root, *forma, local, msgErro))
        return false;
    xmlNodePtr assinatura = forma ? local.assinatura : ProcurarAssinatura(*this, doc, infElement);
    if (!assinatura) {
        std::vector<xmlNodePtr> todas;
        QString nome, ns;
        VerificarValoresPadrao(nome, ns);
        ColetarAssinaturas(root, nome, ns, todas);
        msgErro = infElement.isEmpty() && todas.size() > 1
                      ? QStringLiteral(
                            "Erro: o documento tem %1 assinaturas; informe o elemento "
                            "assinado")
                            .arg(todas.size())
                      : QStringLiteral("Erro: Falha ao localizar o nó de Assinatura");
        return false;
    }
    xmlNodePtr signedInfo = FilhoDSig(assinatura, "SignedInfo");
    if (!signedInfo) {
        msgErro = QStringLiteral("Node SignedInfo não encontrado");
        return false;
    }
    if (ContarFilhos(signedInfo, X("Reference")) != 1) {
        msgErro =
            QStringLiteral("Assinatura recusada: SignedInfo deve ter exatamente uma Reference");
        return false;
    }
    xmlNodePtr reference = FilhoDSig(signedInfo, "Reference");
    bool ok = false;
    const TSSLDgst metodo =
        DigestDoMetodo(Atributo(FilhoDSig(signedInfo, "SignatureMethod"), "Algorithm"), ok);
    if (!ok) {
        msgErro = QStringLiteral("Não foi possivel recuperar o \"Digest Algorithm\" do XML");
        return false;
    }
    const TSSLDgst digestRef =
        DigestDoDigestMethod(Atributo(FilhoDSig(reference, "DigestMethod"), "Algorithm"), ok);
    if (!ok) {
        msgErro = QStringLiteral("Não foi possivel recuperar o \"Digest Algorithm\" do XML");
        return false;
    }
    const bool exclusivo = Atributo(FilhoDSig(signedInfo, "CanonicalizationMethod"), "Algorithm") ==
                           QLatin1String(kAlgExcC14N);

    // The signed element: the one element whose Id the Reference names. It must be the element
    // a reader finds (the first of its name, alone among its siblings) and sit where the
    // signature envelopes it (the signature's sibling or ancestor), so that no unsigned copy
    // can stand where the readers look.
    QString uri = Atributo(reference, "URI");
    xmlNodePtr alvo = nullptr;
    if (uri.isEmpty() && forma) {
        msgErro = QStringLiteral(
                      "Assinatura recusada: a Reference não aponta para o <%1> do "
                      "documento")
                      .arg(QString::fromLatin1(forma->elemento));
        return false;
    }
    if (uri.isEmpty()) {
        elementoVerificado_ = QString::fromUtf8(reinterpret_cast<const char*>(root->name));
    } else {
        if (!uri.startsWith(QLatin1Char('#')) || uri.size() < 2) {
            msgErro = QStringLiteral(
                          "Assinatura recusada: a Reference \"%1\" não aponta para um "
                          "elemento do documento")
                          .arg(uri);
            return false;
        }
        uri.remove(0, 1);
        const QByteArray attr = (idAttr.isEmpty() ? QStringLiteral("Id") : idAttr).toUtf8();
        std::vector<xmlNodePtr> comId;
        ColetarPorId(root, attr, uri.toUtf8(), comId);
        if (comId.empty()) {
            msgErro = QStringLiteral(
                          "Elemento referenciado pela assinatura não encontrado: "
                          "nenhum elemento com %1=\"%2\"")
                          .arg(QString::fromUtf8(attr), uri);
            return false;
        }
        if (comId.size() > 1) {
            msgErro = QStringLiteral("Assinatura recusada: mais de um elemento com %1=\"%2\"")
                          .arg(QString::fromUtf8(attr), uri);
            return false;
        }
        alvo = comId.front();
        const QString nomeAlvo = QString::fromUtf8(reinterpret_cast<const char*>(alvo->name));
        if (forma && alvo != local.elemento) {
            msgErro = QStringLiteral(
                          "Assinatura recusada: a Reference aponta para \"%1\", não para o "
                          "<%2> que o documento traz no lugar do leiaute")
                          .arg(nomeAlvo, QString::fromLatin1(forma->elemento));
            return false;
        }
        if (!infElement.isEmpty() && nomeAlvo != NomeLocal(infElement)) {
            msgErro = QStringLiteral(
                          "Assinatura recusada: a Reference aponta para \"%1\", não "
                          "para \"%2\"")
                          .arg(nomeAlvo, NomeLocal(infElement));
            return false;
        }
        bool envelopa = alvo->parent == assinatura->parent;
        for (xmlNodePtr a = assinatura->parent; a && !envelopa; a = a->parent)
            envelopa = a == alvo;
        if (!envelopa) {
            msgErro = QStringLiteral(
                          "Assinatura recusada: o elemento \"%1\" assinado não está "
                          "junto da assinatura")
                          .arg(nomeAlvo);
            return false;
        }
        if (ContarFilhos(alvo->parent, alvo->name) != 1 ||
            LocalizarElemento(doc, nomeAlvo) != alvo) {
            msgErro = QStringLiteral(
                          "Assinatura recusada: o documento tem mais de um elemento "
                          "\"%1\"")
                          .arg(nomeAlvo);
            return false;
        }
        elementoVerificado_ = nomeAlvo;
    }

    const QByteArray digestEsperado =
        QByteArray::fromBase64(Conteudo(FilhoDSig(reference, "DigestValue")).trimmed());
    const QByteArray entrada = Canonizar(doc, alvo, assinatura, exclusivo);
    if (digestEsperado.isEmpty() ||
        !owner_->ValidarHash(entrada, digestRef, digestEsperado, false)) {
        msgErro = QStringLiteral("DigestValue não confere. Conteúdo de \"%1\" foi alterado")
                      .arg(infElement.isEmpty() ? elementoVerificado_ : infElement);
        return false;
    }

    const QByteArray x509 = Conteudo(FilhoDSig(assinatura, "X509Certificate")).trimmed();
    if (x509.isEmpty()) {
        msgErro = QStringLiteral(
            "Certificado da assinatura ausente (X509Certificate vazio ou "
            "não encontrado)");
        return false;
    }
    const QByteArray valor =
        QByteArray::fromBase64(Conteudo(FilhoDSig(assinatura, "SignatureValue")).trimmed());
    if (valor.isEmpty()) {
        msgErro = QStringLiteral("SignatureValue ausente: a assinatura não tem valor");
        return false;
    }
    bool certificadoValido = false;
    const bool confere =
        ValorConfere(QByteArray::fromBase64(x509), metodo,
                     Canonizar(doc, signedInfo, nullptr, exclusivo), valor, certificadoValido);
    if (!certificadoValido) {
        msgErro = QStringLiteral("Certificado da assinatura inválido");
        return false;
    }
    if (!confere) {
        msgErro = QStringLiteral(
            "SignatureValue não confere: o valor da assinatura não corresponde "
            "ao SignedInfo e ao certificado da assinatura");
        return false;
    }
    certificadoVerificado_ = QByteArray::fromBase64(x509);
    msgErro = QString::fromUtf8(kAssinaturaSomenteIntegridade);
    return true;
}

bool TDFeSSLXmlSignLibXml2::Validar(const QString& conteudoXML, const QString& arqSchema,
                                    QString& msgErro) {
    Inicializar();
    msgErro.clear();
    DocGuard g;
    g.doc = Interpretar(SemDeclaracao(conteudoXML), msgErro);
    if (!g.doc)
        return false;
    if (!xmlDocGetRootElement(g.doc)) {
        msgErro = QStringLiteral("Erro: Falha ao interpretar o XML \"xmlParseDoc\"");
        return false;
    }

    const std::shared_ptr<SchemaCompilado> compilado = SchemaDoArquivo(arqSchema, msgErro);
    if (!compilado)
        return false;

    xmlSchemaValidCtxtPtr vctxt = xmlSchemaNewValidCtxt(compilado->schema);
    if (!vctxt) {
        msgErro = QStringLiteral("Erro: Não foi possivel criar um contexto para o Schema");
        return false;
    }
    UltimoErro erro;
    xmlSchemaSetValidStructuredErrors(vctxt, GuardarErro, &erro);
    const int r = xmlSchemaValidateDoc(vctxt, g.doc);
    xmlSchemaFreeValidCtxt(vctxt);
    if (r == 0)
        return true;
    msgErro = TextoErro(erro);
    if (msgErro.isEmpty())
        msgErro = QStringLiteral("Erro indefinido, ao validar o Documento com o Schema");
    return false;
}

bool TDFeSSLXmlSignLibXml2::ValidarArvoreValida(const _xmlDoc* doc, const QString& arqSchema) {
    Inicializar();
    QString msg;
    const std::shared_ptr<SchemaCompilado> compilado = SchemaDoArquivo(arqSchema, msg);
    if (!compilado || !doc)
        return false;
    xmlSchemaValidCtxtPtr vctxt = xmlSchemaNewValidCtxt(compilado->schema);
    if (!vctxt)
        return false;
    UltimoErro erro;
    xmlSchemaSetValidStructuredErrors(vctxt, GuardarErro, &erro);
    const int r = xmlSchemaValidateDoc(vctxt, const_cast<xmlDocPtr>(doc));
    xmlSchemaFreeValidCtxt(vctxt);
    return r == 0;
}

int TDFeSSLXmlSignLibXml2::SchemasEmCache() {
    std::lock_guard lock(MutexCache());
    return static_cast<int>(Cache().size());
}

void TDFeSSLXmlSignLibXml2::LimparCacheSchemas() {
    std::lock_guard lock(MutexCache());
    Cache().clear();
}

}  // namespace dfe
