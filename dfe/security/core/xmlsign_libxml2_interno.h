#pragma once

// What the files of the libxml2 signer share: the signature's names, the search of its
// elements, the canonical form and the reading of a text. Internal to this folder.

#include <libxml/tree.h>
#include <QByteArray>
#include <QString>
#include <vector>

#include "dfe/security/core/c14n_subarvore.h"
#include "dfe/security/core/xmlsign_libxml2.h"

namespace dfe::xmlsign_interno {

inline constexpr const char* kNsDSig = "http://www.w3.org/2000/09/xmldsig#";
inline constexpr const char* kAlgExcC14N = "http://www.w3.org/2001/10/xml-exc-c14n#";

inline const xmlChar* X(const char* s) {
    return reinterpret_cast<const xmlChar*>(s);
}

inline QString NomeLocal(const QString& nome) {
    const int colon = nome.indexOf(QLatin1Char(':'));
    return colon >= 0 ? nome.mid(colon + 1) : nome;
}

struct DocGuard {
    xmlDocPtr doc = nullptr;
    ~DocGuard() {
        if (doc)
            xmlFreeDoc(doc);
    }
};

// The element by local name: the root first, then its descendants.
xmlNodePtr LocalizarElemento(xmlDocPtr doc, const QString& nome);

xmlNodePtr FilhoDSig(xmlNodePtr pai, const char* nome);
QString Atributo(xmlNodePtr n, const char* nome);
QByteArray Conteudo(xmlNodePtr n);
QByteArray Canonizar(xmlDocPtr doc, xmlNodePtr topo, xmlNodePtr excluido, bool exclusivo,
                     TC14NComoSalvo* comoSalvo = nullptr);

// Every element named "Signature" in the XML Signature namespace, in document order.
void ColetarAssinaturas(xmlNodePtr n, const QString& nome, const QString& ns,
                        std::vector<xmlNodePtr>& saida);

// The text without its XML declaration, as UTF-8 bytes (the parser reads them as such).
QByteArray SemDeclaracao(const QString& xml);
xmlDocPtr Interpretar(const QByteArray& bytes, QString& erro);

// The signature (the signer's default name and namespace) of the signed element: among the
// siblings after it; without one, the root's last element child or a following sibling of
// the root, else the document's only signature.
xmlNodePtr ProcurarAssinatura(TDFeSSLXmlSignLibXml2& self, xmlDocPtr doc,
                              const QString& infElement);

}  // namespace dfe::xmlsign_interno
