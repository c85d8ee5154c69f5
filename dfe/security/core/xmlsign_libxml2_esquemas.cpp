/*
 * Validates XML against XSD files with libxml2 and keeps the compiled schemas in a process-wide
 * cache. A document is parsed, its schema comes from the cache or is compiled and stored, and a
 * validation context runs the one against the other. Compilation and validation report through the
 * same callback, which fills a record that is later turned into the user's message. The cache is
 * shared between threads under one mutex, and callers hold a schema by shared pointer, so
 * replacing or clearing an entry does not disturb a validation in progress.
 */
#include "dfe/security/core/xmlsign_libxml2.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>
#include <QDateTime>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <mutex>

#include "dfe/security/core/esquema_sem_ancoras.h"
#include "dfe/security/core/xmlsign_libxml2_interno.h"

// The schema validation: the compiled schemas kept by file and the check of a document.
namespace dfe {

using namespace xmlsign_interno;

namespace {

// ---- compiled schemas ----

struct SchemaCompilado {
    // Owned by this struct, which lives behind a shared_ptr; a copy of the struct would free the
    // same schema twice.
    xmlSchemaPtr schema = nullptr;
    // Time and size of the file at compilation; a difference in either makes the entry stale.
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

// Keyed by the path after its slashes are normalised. Hold MutexCache() while touching the map or
// an iterator into it.
std::map<QString, std::shared_ptr<SchemaCompilado>>& Cache() {
    static std::map<QString, std::shared_ptr<SchemaCompilado>> c;
    return c;
}

// The first error libxml2 reports (it is the cause; later ones often follow from it), with its
// line and element path, and how many came after it.
struct UltimoErro {
    // Zero together with an empty mensagem means that nothing has been recorded yet.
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
        // Counts the siblings of the same name: the second of two det gives iguais 2 and posicao
        // 2, hence det[2], while a lone one stays det. A node without a parent starts the count at
        // itself.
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

// Error callback of libxml2, for schema compilation and validation alike; dados must point to an
// UltimoErro that outlives the context it is registered on.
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
        // Some errors arrive without a line, so the node's own line fills in.
        if (u->linha <= 0)
            u->linha = static_cast<int>(xmlGetLineNo(no));
    }
}

// Builds, for example, " --> 5 - text (elemento /a/b, linha 2) e mais 3 erro(s)", leaving out the
// parts that were not recorded; empty when there was no error.
QString TextoErro(const UltimoErro& e) {
    if (e.codigo == 0 && e.mensagem.isEmpty())
        return QString();
    QString s = QStringLiteral(" --> %1").arg(e.codigo);
    if (!e.mensagem.isEmpty())
        s += QStringLiteral(" - ") + e.mensagem;
    if (!e.caminho.isEmpty())
        s += QStringLiteral(" (elemento %1").arg(e.caminho);
    // The line continues the parenthesis opened by the path, or opens its own when there is no
    // path.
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
        // The lock covers the lookup, not the compilation below. Two threads may therefore compile
        // the same file at once; the later one replaces the entry and both results stay usable.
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
        // When no copy can be made, the original file is compiled instead.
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
        // Stored under the original path, not that of the temporary copy, so the next lookup finds
        // it.
        Cache()[caminho] = novo;
        compilado = novo;
    }
    return compilado;
}

}  // namespace

// On success msgErro is left empty; on failure it holds the reason, whether from parsing, the
// schema or the validation.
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

    // This pointer keeps the schema alive until the function ends, even if the cache is cleared
    // meanwhile.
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
    // Zero means valid; a positive result is a validation error and a negative one an internal
    // failure, which may have reported nothing, hence the generic message below.
    if (r == 0)
        return true;
    msgErro = TextoErro(erro);
    if (msgErro.isEmpty())
        msgErro = QStringLiteral("Erro indefinido, ao validar o Documento com o Schema");
    return false;
}

// Validates a tree already in memory and answers only yes or no, dropping the reason. The caller
// keeps ownership of doc; a null one gives false.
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
    // The cast is needed because libxml2 takes a non-const document.
    const int r = xmlSchemaValidateDoc(vctxt, const_cast<xmlDocPtr>(doc));
    xmlSchemaFreeValidCtxt(vctxt);
    return r == 0;
}

int TDFeSSLXmlSignLibXml2::SchemasEmCache() {
    std::lock_guard lock(MutexCache());
    return static_cast<int>(Cache().size());
}

// The next validation against any file compiles it again.
void TDFeSSLXmlSignLibXml2::LimparCacheSchemas() {
    std::lock_guard lock(MutexCache());
    Cache().clear();
}

}  // namespace dfe
