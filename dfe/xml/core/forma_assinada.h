#pragma once

#include <QByteArray>
#include <QString>

struct _xmlNode;

namespace dfe {

// Where a signed fiscal document's layout puts its signed element: `elemento` (infNFe) is the
// only child of that name of `documento` (NFe), which is the root or the only child of that
// name of an envelope root (nfeProc), and the document's Signature is its sibling, after it.
// Only the envelope's answer (protNFe) may carry another signature. Every element outside a
// signature is in the layout's namespace. Readers read exactly that element, and the
// signature check digests exactly that element: no other shape can make them differ.
struct TFormaAssinada {
    const char* ns;
    const char* elemento;
    const char* documento;
    const char* envelopes[3];    // roots that may hold the document (null-terminated)
    const char* resposta;        // the envelope's answer element, which may be signed
    const char* irmaos[3];       // other children the document may have (null-terminated)
    const char* camposEnvelope;  // a plain child the envelope may have (envEvento's idLote)
    // The signed element of another document that the signed element holds, itself signed
    // (the national NFS-e's infNFSe holds the DPS with its infDPS); null for none.
    const char* interno;
};

// The form of a signed element of a namespace (an empty one: the first layout with an element
// of that name); null for a layout without one here.
const TFormaAssinada* FormaAssinada(const QString& elemento, const QString& ns);
// The form whose document or envelope the element is, in its namespace; null for none.
const TFormaAssinada* FormaDaRaiz(const _xmlNode* raiz);

// The document's signed element and its signature, found where the layout puts them.
struct TLocalAssinado {
    _xmlNode* documento = nullptr;
    _xmlNode* elemento = nullptr;
    _xmlNode* assinatura = nullptr;  // null for an unsigned document
    // The document held inside the signed element, where the form has one.
    _xmlNode* documentoInterno = nullptr;
    _xmlNode* elementoInterno = nullptr;
    _xmlNode* assinaturaInterna = nullptr;
};

// Finds the signed element from the root (the document or its envelope) and checks the whole
// tree's shape. False, with the reason in Portuguese, for any other shape: another root, an
// extra wrapper, an element in another namespace, a second element of the kind, or a signature
// anywhere but beside the signed element (or in the answer). A form held inside another's
// signed element (the DPS in the NFS-e) is also found from the outer document's root: the
// whole outer shape is checked, and the local is the inner document's.
bool LocalizarAssinado(_xmlNode* raiz, const TFormaAssinada& forma, TLocalAssinado& local,
                       QString& erro);

// True when an element named `Signature` (any namespace) sits anywhere under the node.
bool TemAssinatura(const _xmlNode* no);

// For a reader about to read a text of the form: the text parsed through the XML layer and,
// when it carries any signature, the shape above. Unsigned documents pass (they never count
// as signed). False with the reason; a text the layer refuses gives the layer's message and
// sets *legivel (when given) to false.
bool ConferirFormaAssinada(const QByteArray& xml, const TFormaAssinada& forma, QString& erro,
                           bool* legivel = nullptr);

// For a reader holding the parsed tree: when it carries any signature, the shape of the form
// whose document or envelope the root is (`padrao` for any other root). True for an unsigned
// tree; false with the reason otherwise.
bool ConferirArvoreAssinada(_xmlNode* raiz, const TFormaAssinada& padrao, QString& erro);
// The same for a text: parsed through the XML layer (its refusal sets *legivel to false).
bool ConferirDocumentoAssinado(const QByteArray& xml, const TFormaAssinada& padrao, QString& erro,
                               bool* legivel = nullptr);

}  // namespace dfe
