#pragma once

#include <QString>
#include <QStringList>
#include <memory>

struct _xmlDoc;
struct _xmlNode;

namespace tools::xmlexport {

// The namespace of the published NF-e layout.
extern const char* const kNamespaceNFe;
// The largest XML text the exporter parses (replies, PDV XML, files are outside input).
constexpr qsizetype kTamanhoMaximoXML = 8 * 1024 * 1024;

// A parsed document; the nodes handed out live as long as it.
class TDocumentoXML {
public:
    explicit TDocumentoXML(_xmlDoc* doc) : doc_(doc) {}
    ~TDocumentoXML();
    TDocumentoXML(const TDocumentoXML&) = delete;
    TDocumentoXML& operator=(const TDocumentoXML&) = delete;
    _xmlDoc* Documento() const { return doc_; }
    _xmlNode* Raiz() const;

private:
    _xmlDoc* doc_;
};

// Parses the trimmed text through the fiscal core's safe parser (no network, no DTD, no
// entities; a DOCTYPE or entity declaration refused), white space preserved. Fails with
// EExportadorXML: "Resposta XML vazia.", "XML acima do tamanho permitido." (above 8 MiB,
// before parsing), the parser's error, "XML sem elemento raiz.".
std::unique_ptr<TDocumentoXML> CarregarXML(const QString& texto);

// True for an element of that exact local name in the NF-e namespace.
bool ElementoFiscal(const _xmlNode* no, const char* nomeLocal);

// The one direct child that is a fiscal element of that name; nullptr for none (or no node);
// two fail with "Elemento fiscal duplicado: <name>".
_xmlNode* FilhoFiscal(const _xmlNode* no, const char* nomeLocal);
// The trimmed text of FilhoFiscal; empty without it.
QString TextoFilhoFiscal(const _xmlNode* no, const char* nomeLocal);
// The trimmed text of the node; empty for none.
QString TextoNo(const _xmlNode* no);

// The node itself when it is the fiscal element (its content not searched), else the single
// match below its children, depth-first; matches in two places fail with
// "Envelope com multiplos elementos fiscais: <name>".
_xmlNode* LocalizarElementoFiscal(_xmlNode* no, const char* nomeLocal);

// The element's XML with the inherited namespace declarations it uses written into its
// opening tag (nearer declarations win), so that it keeps its meaning and its signature when
// cut out of its envelope; empty for none.
QString XMLComNamespaces(const _xmlNode* no);

// Every fiscal element of that name, in document order (the content of a match is not
// searched), each as XMLComNamespaces.
QStringList ExtrairElementosFiscais(const QString& xml, const char* nomeLocal);
// LocalizarElementoFiscal from the root, as XMLComNamespaces; empty without a match.
QString ExtrairElementoFiscal(const QString& xml, const char* nomeLocal);

// The distributable nfeProc of the note's NFe and the protocol's protNFe; fails with
// "Nota ou protocolo completo ausente." when either is missing.
QString MontarNFeProc(const QString& nota, const QString& protocolo);

// The first infNFe of the raw text with the white space between tags removed, to compare two
// documents without regard to indentation; fails with "XML sem grupo infNFe.".
QString ConteudoInfNFe(const QString& xml);

}  // namespace tools::xmlexport
