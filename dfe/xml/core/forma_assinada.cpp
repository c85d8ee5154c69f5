/*
 * Checks that a signed fiscal document has the shape of its layout: one document, one signed
 * element directly inside it, and signatures only where the layout puts them. Each row of kFormas
 * describes a layout; FormaAssinada and FormaDaRaiz pick a row, and LocalizarAssinado checks a
 * tree against it and hands back the nodes. It counts first, in a single walk by Varredura, then
 * checks parents and order, and ends with AssinaturasNoLugar. The Conferir functions wrap this for
 * bytes or a parsed tree and accept a document without signatures unexamined.
 */
#include "dfe/xml/core/forma_assinada.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <cstring>
#include <utility>

#include "dfe/xml/core/signature.h"
#include "dfe/xml/core/xml_document.h"

namespace dfe {

namespace {

// Compared byte for byte with the namespace of each element, so a change of case or a trailing
// slash would make every document of that layout be refused.
constexpr const char* kNsNFe = "http://www.portalfiscal.inf.br/nfe";
constexpr const char* kNsCTe = "http://www.portalfiscal.inf.br/cte";
constexpr const char* kNsMDFe = "http://www.portalfiscal.inf.br/mdfe";
constexpr const char* kNsNFSe = "http://www.sped.fazenda.gov.br/nfse";

// The signed documents of the portal's layouts: the document, its processed envelope and its
// answer, and what else the document holds beside the signed element.
const TFormaAssinada kFormas[] = {
    {kNsNFe,
     "infNFe",
     "NFe",
     {"nfeProc", "procNFe", nullptr},
     "protNFe",
     {"infNFeSupl", "infPAA", nullptr},
     nullptr,
     nullptr},
    {kNsNFe,
     "infEvento",
     "evento",
     {"procEventoNFe", "envEvento", nullptr},
     "retEvento",
     {nullptr},
     "idLote",
     nullptr},
    {kNsNFe,
     "infInut",
     "inutNFe",
     {"ProcInutNFe", "procInutNFe", nullptr},
     "retInutNFe",
     {nullptr},
     nullptr,
     nullptr},
    {kNsCTe,
     "infCte",
     "CTe",
     {"cteProc", nullptr},
     "protCTe",
     {"infCTeSupl", nullptr},
     nullptr,
     nullptr},
    // The other documents of the CT-e layout sign their infCte the same way.
    {kNsCTe,
     "infCte",
     "CTeOS",
     {"cteOSProc", nullptr},
     "protCTe",
     {"infCTeSupl", nullptr},
     nullptr,
     nullptr},
    {kNsCTe,
     "infCte",
     "GTVe",
     {"GTVeProc", nullptr},
     "protCTe",
     {"infCTeSupl", nullptr},
     nullptr,
     nullptr},
    {kNsCTe,
     "infCte",
     "CTeSimp",
     {"cteSimpProc", nullptr},
     "protCTe",
     {"infCTeSupl", nullptr},
     nullptr,
     nullptr},
    {kNsCTe,
     "infEvento",
     "eventoCTe",
     {"procEventoCTe", nullptr},
     "retEventoCTe",
     {nullptr},
     nullptr,
     nullptr},
    {kNsMDFe,
     "infMDFe",
     "MDFe",
     {"mdfeProc", nullptr},
     "protMDFe",
     {"infMDFeSupl", nullptr},
     nullptr,
     nullptr},
    {kNsMDFe,
     "infEvento",
     "eventoMDFe",
     {"procEventoMDFe", nullptr},
     "retEventoMDFe",
     {nullptr},
     nullptr,
     nullptr},
    // The national NFS-e: the DPS the taxpayer signs, the NFS-e the authority signs around the
    // DPS it was given, the event request and the event the authority signs around it.
    {kNsNFSe, "infDPS", "DPS", {nullptr}, nullptr, {nullptr}, nullptr, nullptr},
    {kNsNFSe, "infNFSe", "NFSe", {nullptr}, nullptr, {nullptr}, nullptr, "infDPS"},
    {kNsNFSe, "infPedReg", "pedRegEvento", {nullptr}, nullptr, {nullptr}, nullptr, nullptr},
    {kNsNFSe, "infEvento", "evento", {nullptr}, nullptr, {nullptr}, nullptr, "infPedReg"},
};

// Null on either side is no match, which lets a row of kFormas leave resposta or camposEnvelope
// null. libxml2 keeps the prefix out of name, so ds:Signature matches "Signature" as well.
bool Nome(const xmlNode* n, const char* nome) {
    return n && nome && std::strcmp(reinterpret_cast<const char*>(n->name), nome) == 0;
}

QString NomeDe(const xmlNode* n) {
    return QString::fromUtf8(reinterpret_cast<const char*>(n->name));
}

// An element without a namespace gives "", which equals no namespace in kFormas and is therefore
// refused by the walk.
const char* NsDe(const xmlNode* n) {
    return n->ns && n->ns->href ? reinterpret_cast<const char*>(n->ns->href) : "";
}

bool EmNs(const xmlNode* n, const char* ns) {
    return std::strcmp(NsDe(n), ns) == 0;
}

// The list must end in nullptr; {nullptr} is the empty list.
bool NaLista(const xmlNode* n, const char* const* lista) {
    for (; *lista; ++lista)
        if (Nome(n, *lista))
            return true;
    return false;
}

QString Tag(const char* nome) {
    return QLatin1Char('<') + QString::fromLatin1(nome) + QLatin1Char('>');
}

QString Tag(const xmlNode* n) {
    return QLatin1Char('<') + NomeDe(n) + QLatin1Char('>');
}

const QString kRecusa = QStringLiteral("Documento assinado recusado: ");

// One walk over the tree: the namespaces, the elements of the kind and every signature.
struct Varredura {
    const TFormaAssinada& forma;
    const TFormaAssinada* interno = nullptr;  // the form held inside the signed element
    // Each node pointer below keeps the last match, so it identifies the node only once its count
    // is known to be 1.
    int documentos = 0;
    int elementos = 0;
    xmlNodePtr elemento = nullptr;
    int documentosInternos = 0;
    int elementosInternos = 0;
    xmlNodePtr documentoInterno = nullptr;
    QString erro;

    // Goes depth first and stops at the first breach, with the reason in erro. Both flags pass
    // down to the children: naAssinatura covers all that is below a Signature, naResposta all that
    // is below the answer.
    bool Percorrer(xmlNodePtr n, bool naAssinatura, bool naResposta) {
        const bool assinatura = naAssinatura || Nome(n, "Signature");
        // The layouts' signatures hold no Object: an element carried inside one is a copy
        // nobody reads, kept where a verifier could be made to digest it.
        if (naAssinatura &&
            (Nome(n, "Object") || Nome(n, forma.elemento) || Nome(n, forma.documento))) {
            erro = kRecusa + QStringLiteral(
                                 "a assinatura traz o elemento %1, que o leiaute "
                                 "não admite")
                                 .arg(Tag(n));
            return false;
        }
        // The Signature and all its content must be in the signature namespace; everything else,
        // the answer included, must be in the layout's own.
        if (assinatura && !EmNs(n, kNsXmlDSig)) {
            erro = kRecusa + QStringLiteral(
                                 "o elemento %1 não está no namespace da "
                                 "assinatura (%2)")
                                 .arg(Tag(n), QString::fromLatin1(kNsXmlDSig));
            return false;
        }
        if (!assinatura && !EmNs(n, forma.ns)) {
            erro = kRecusa + QStringLiteral("o elemento %1 está fora do namespace %2")
                                 .arg(Tag(n), QString::fromLatin1(forma.ns));
            return false;
        }
        // Names inside an answer are not counted: an infEvento within a retEvento would otherwise
        // make a sound procEventoNFe look as if it had two signed elements.
        if (!assinatura && !naResposta) {
            if (Nome(n, forma.documento))
                ++documentos;
            if (Nome(n, forma.elemento)) {
                ++elementos;
                elemento = n;
            }
            if (interno && Nome(n, interno->documento)) {
                ++documentosInternos;
                documentoInterno = n;
            }
            if (interno && Nome(n, interno->elemento))
                ++elementosInternos;
        }
        for (xmlNodePtr c = n->children; c; c = c->next)
            if (c->type == XML_ELEMENT_NODE &&
                !Percorrer(c, assinatura, naResposta || Nome(n, forma.resposta)))
                return false;
        return true;
    }
};

// Every signature of the tree must stand where the layout gives one.
bool AssinaturasNoLugar(xmlNodePtr n, const TFormaAssinada& forma, xmlNodePtr documento,
                        xmlNodePtr envelope, xmlNodePtr documentoInterno, QString& erro) {
    // Siblings are taken by the loop and depth by recursion, so the caller passes the first child
    // and not the parent.
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        if (Nome(n, "Signature")) {
            const xmlNodePtr pai = n->parent;
            // An answer's own signature is accepted only when the answer sits directly under the
            // envelope. For a bare document envelope is null, and no signature of an answer is
            // accepted.
            const bool daResposta =
                envelope && Nome(pai, forma.resposta) && pai->parent == envelope;
            if (pai != documento && !daResposta && !(documentoInterno && pai == documentoInterno)) {
                erro = kRecusa + QStringLiteral(
                                     "assinatura fora do lugar, dentro de %1; o "
                                     "leiaute a põe junto de %2 em %3")
                                     .arg(pai && pai->type == XML_ELEMENT_NODE
                                              ? Tag(pai)
                                              : QStringLiteral("documento"),
                                          Tag(forma.elemento), Tag(forma.documento));
                return false;
            }
            continue;
        }
        if (!AssinaturasNoLugar(n->children, forma, documento, envelope, documentoInterno, erro))
            return false;
    }
    return true;
}

}  // namespace

// The result points into the static table and must not be freed. A namespace that is given but
// unknown yields nullptr; only an empty one falls back to the element's name.
const TFormaAssinada* FormaAssinada(const QString& elemento, const QString& ns) {
    for (const TFormaAssinada& f : kFormas)
        if (elemento == QLatin1String(f.elemento) && ns == QLatin1String(f.ns))
            return &f;
    // Without a namespace the first row wins, so the order of kFormas matters: infCte gives the
    // CTe row and not CTeOS, and infEvento gives the NF-e event.
    if (ns.isEmpty())
        for (const TFormaAssinada& f : kFormas)
            if (elemento == QLatin1String(f.elemento))
                return &f;
    return nullptr;
}

// Tells apart the rows that share a signed element: a cteOSProc root leads to CTeOS, which a
// search for infCte in FormaAssinada does not reach.
const TFormaAssinada* FormaDaRaiz(const _xmlNode* raiz) {
    if (!raiz)
        return nullptr;
    for (const TFormaAssinada& f : kFormas)
        if (EmNs(raiz, f.ns) && (Nome(raiz, f.documento) || NaLista(raiz, f.envelopes)))
            return &f;
    return nullptr;
}

// Looks only below the node, which is why callers test the root's own name too. The namespace is
// ignored on purpose of the check: a Signature in a foreign one must lead into the examination,
// not past it.
bool TemAssinatura(const _xmlNode* no) {
    for (const xmlNode* n = no ? no->children : nullptr; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE && (Nome(n, "Signature") || TemAssinatura(n)))
            return true;
    return false;
}

// local is emptied at the start and filled only on success, so after a false return its pointers
// are null. On success they point into the caller's tree and are valid only as long as it is.
bool LocalizarAssinado(_xmlNode* raiz, const TFormaAssinada& forma, TLocalAssinado& local,
                       QString& erro) {
    local = TLocalAssinado();
    erro.clear();
    if (!raiz || raiz->type != XML_ELEMENT_NODE) {
        erro = kRecusa + QStringLiteral("documento sem elemento raiz");
        return false;
    }
    const bool ehEnvelope = NaLista(raiz, forma.envelopes);
    if (!Nome(raiz, forma.documento) && !ehEnvelope) {
        // The document held inside another's signed element, found from the outer root.
        for (const TFormaAssinada& f : kFormas) {
            // For example, asked for infDPS with an NFSe root: the NFSe row has infDPS as its
            // interno, so the whole NFS-e is checked first and its inner nodes are returned as the
            // main ones. The recursion goes no further this way, since the root now matches the
            // document of the row passed.
            if (f.interno && Nome(raiz, f.documento) && EmNs(raiz, f.ns) &&
                std::strcmp(f.interno, forma.elemento) == 0 && std::strcmp(f.ns, forma.ns) == 0) {
                TLocalAssinado externo;
                if (!LocalizarAssinado(raiz, f, externo, erro))
                    return false;
                local.documento = externo.documentoInterno;
                local.elemento = externo.elementoInterno;
                local.assinatura = externo.assinaturaInterna;
                return true;
            }
        }
        QStringList aceitas{Tag(forma.documento)};
        for (const char* const* e = forma.envelopes; *e; ++e)
            aceitas << Tag(*e);
        erro = kRecusa + QStringLiteral("a raiz %1 não é uma das que o leiaute admite (%2)")
                             .arg(Tag(raiz), aceitas.join(QStringLiteral(", ")));
        return false;
    }
    // The inner form is searched in the same namespace, so NFSe with interno infDPS finds the DPS
    // row.
    const TFormaAssinada* interno =
        forma.interno
            ? FormaAssinada(QString::fromLatin1(forma.interno), QString::fromLatin1(forma.ns))
            : nullptr;
    // Filled by position: a field added to or moved in Varredura must be matched here.
    Varredura v{forma, interno, 0, 0, nullptr, 0, 0, nullptr, QString()};
    if (Nome(raiz, "Signature") || !v.Percorrer(raiz, false, false)) {
        erro = v.erro.isEmpty() ? kRecusa + QStringLiteral("a raiz é uma assinatura") : v.erro;
        return false;
    }
    // Counted over the whole tree outside answers and signatures, so an envEvento with two evento
    // elements is refused here with "há 2 elementos".
    if (v.documentos != 1) {
        erro = kRecusa + QStringLiteral("há %1 elementos %2; o leiaute admite um só")
                             .arg(v.documentos)
                             .arg(Tag(forma.documento));
        return false;
    }
    // Also guarantees that v.elemento is not null for the checks below.
    if (v.elementos != 1) {
        erro = kRecusa + QStringLiteral("há %1 elementos %2; o leiaute admite um só")
                             .arg(v.elementos)
                             .arg(Tag(forma.elemento));
        return false;
    }
    xmlNodePtr documento = raiz;
    // Only direct children of the envelope count as the document, and beside it only the answer
    // and the row's camposEnvelope are accepted, such as idLote in an envEvento.
    if (ehEnvelope) {
        documento = nullptr;
        for (xmlNodePtr c = raiz->children; c; c = c->next) {
            if (c->type != XML_ELEMENT_NODE)
                continue;
            if (Nome(c, forma.documento))
                documento = c;
            else if (!Nome(c, forma.resposta) && !Nome(c, forma.camposEnvelope)) {
                erro = kRecusa +
                       QStringLiteral("elemento %1 inesperado dentro de %2").arg(Tag(c), Tag(raiz));
                return false;
            }
        }
        // The count of 1 says that the document exists, not where; here it lies deeper than a
        // direct child.
        if (!documento) {
            erro = kRecusa + QStringLiteral("o elemento %1 não está diretamente dentro de %2")
                                 .arg(Tag(forma.documento), Tag(raiz));
            return false;
        }
    }
    if (v.elemento->parent != documento) {
        erro =
            kRecusa + QStringLiteral(
                          "o elemento %1 não está diretamente dentro de %2 (está "
                          "dentro de %3)")
                          .arg(Tag(forma.elemento), Tag(forma.documento), Tag(v.elemento->parent));
        return false;
    }
    // Stays null when the document has no signature of its own. That is still a success, so
    // callers that need one must test local.assinatura.
    xmlNodePtr assinatura = nullptr;
    bool depoisDoElemento = false;
    for (xmlNodePtr c = documento->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE)
            continue;
        // Compared by node and not by name, since the order that matters is relative to the
        // element already counted as the only one.
        if (c == v.elemento) {
            depoisDoElemento = true;
        } else if (Nome(c, "Signature")) {
            if (assinatura) {
                erro = kRecusa +
                       QStringLiteral("há mais de uma assinatura em %1").arg(Tag(forma.documento));
                return false;
            }
            if (!depoisDoElemento) {
                erro = kRecusa + QStringLiteral(
                                     "a assinatura vem antes de %1; o leiaute a põe "
                                     "depois dele")
                                     .arg(Tag(forma.elemento));
                return false;
            }
            assinatura = c;
        } else if (!NaLista(c, forma.irmaos)) {
            erro = kRecusa + QStringLiteral("elemento %1 inesperado dentro de %2")
                                 .arg(Tag(c), Tag(forma.documento));
            return false;
        }
    }
    TLocalAssinado localInterno;
    if (interno) {
        // The counts come from the walk already made over the outer tree. Both must be 1 before
        // documentoInterno is used below, as it is null when nothing was found.
        for (const auto& [quantos, nome] : {std::pair{v.documentosInternos, interno->documento},
                                            std::pair{v.elementosInternos, interno->elemento}}) {
            if (quantos != 1) {
                erro = kRecusa + QStringLiteral("há %1 elementos %2 em %3; o leiaute admite um só")
                                     .arg(quantos)
                                     .arg(Tag(nome), Tag(forma.elemento));
                return false;
            }
        }
        if (v.documentoInterno->parent != v.elemento) {
            erro = kRecusa + QStringLiteral(
                                 "o elemento %1 não está diretamente dentro de %2 (está "
                                 "dentro de %3)")
                                 .arg(Tag(interno->documento), Tag(forma.elemento),
                                      Tag(v.documentoInterno->parent));
            return false;
        }
        // The inner document is checked as a root of its own, with its own form, so the order and
        // number of its signatures follow the same rules. It comes after the parent check because
        // this call does not look above the node it is given.
        if (!LocalizarAssinado(v.documentoInterno, *interno, localInterno, erro))
            return false;
    }
    // The loop over the document's children sees only its direct signatures; this pass finds the
    // others, such as one inside infNFe or one placed directly under the envelope.
    if (!AssinaturasNoLugar(raiz->children, forma, documento, ehEnvelope ? raiz : nullptr,
                            v.documentoInterno, erro))
        return false;
    // These stay null for a form without an inner document.
    local.documentoInterno = localInterno.documento;
    local.elementoInterno = localInterno.elemento;
    local.assinaturaInterna = localInterno.assinatura;
    local.documento = documento;
    local.elemento = v.elemento;
    local.assinatura = assinatura;
    return true;
}

// legivel, when given, separates the two reasons for false: it is false when the text could not be
// parsed and true when the shape was refused. The form given is kept to, whatever the root is.
bool ConferirFormaAssinada(const QByteArray& xml, const TFormaAssinada& forma, QString& erro,
                           bool* legivel) {
    erro.clear();
    xmlDocPtr doc = ParseXmlSeguro(xml, erro);
    if (legivel)
        *legivel = doc != nullptr;
    if (!doc)
        return false;
    xmlNodePtr raiz = xmlDocGetRootElement(doc);
    bool ok = true;
    // A document without any signature passes here with no check of its shape.
    if (TemAssinatura(raiz) || Nome(raiz, "Signature")) {
        TLocalAssinado local;
        ok = LocalizarAssinado(raiz, forma, local, erro);
    }
    // The nodes in local belong to doc, so they end with it; only the verdict and the text in erro
    // leave this function.
    xmlFreeDoc(doc);
    return ok;
}

// A null root has no signature and gives true. The tree stays with the caller and is not changed.
bool ConferirArvoreAssinada(_xmlNode* raiz, const TFormaAssinada& padrao, QString& erro) {
    erro.clear();
    if (!TemAssinatura(raiz) && !Nome(raiz, "Signature"))
        return true;
    // With an infCte form as padrao, a CTeOS root is checked by the CTeOS row. A root that is
    // unknown or of another namespace is held to padrao and refused there with its message.
    const TFormaAssinada* forma = FormaDaRaiz(raiz);
    // A root of another layout of the same element (an infCte of the CT-e OS) keeps its own.
    if (!forma || std::strcmp(forma->ns, padrao.ns) != 0)
        forma = &padrao;
    TLocalAssinado local;
    return LocalizarAssinado(raiz, *forma, local, erro);
}

// Differs from ConferirFormaAssinada in letting the root choose the form, with padrao only as the
// fallback; legivel has the same meaning.
bool ConferirDocumentoAssinado(const QByteArray& xml, const TFormaAssinada& padrao, QString& erro,
                               bool* legivel) {
    erro.clear();
    xmlDocPtr doc = ParseXmlSeguro(xml, erro);
    if (legivel)
        *legivel = doc != nullptr;
    if (!doc)
        return false;
    const bool ok = ConferirArvoreAssinada(xmlDocGetRootElement(doc), padrao, erro);
    xmlFreeDoc(doc);
    return ok;
}

}  // namespace dfe
