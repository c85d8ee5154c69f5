#pragma once

#include "dfe/security/core/ssl_classes.h"

namespace dfe {

// The text a successful signature check answers: integrity only, not trust.
extern const char* const kAssinaturaSomenteIntegridade;

// XML-signing back-end over libxml2: enveloped XML Signature 1.0 (Canonical XML 1.0 or
// Exclusive C14N, RSA-SHA1/SHA-256/SHA-512), its check against the embedded certificate, and
// XSD validation with each compiled schema kept per path. Digests and RSA values come from the
// facade's crypto back-end. Documents are parsed with the XML layer's safe options.
//
// The signed document keeps the line breaks that are part of text content (they are signed);
// line breaks between tags are removed before signing, so the result is one line.
class TDFeSSLXmlSignLibXml2 : public TDFeSSLXmlSignClass {
public:
    explicit TDFeSSLXmlSignLibXml2(TDFeSSL* owner);
    QString ClassName() const override { return QStringLiteral("TDFeSSLXmlSignLibXml2"); }

    QString Assinar(const QString& conteudoXML, const QString& docElement,
                    const QString& infElement, const QString& signatureNode,
                    const QString& selectionNamespaces, const QString& idSignature,
                    const QString& idAttr, const QString& idSignatureValue) override;
    bool Validar(const QString& conteudoXML, const QString& arqSchema, QString& msgErro) override;
    bool AssinarArvore(_xmlDoc* origem, const QString& docElement, const QString& infElement,
                       QString& xmlAssinado, TXmlDocCompartilhado& assinado) override;
    bool ValidarArvoreValida(const _xmlDoc* doc, const QString& arqSchema) override;
    // Tells whether the signature matches the certificate embedded in it, and only that: on
    // success msgErro says the certificate's trust was not checked (that is the chain check's
    // job). The signed element is the one element whose Id the Reference names, alone of its
    // name among its siblings and beside (or around) the signature; anything else is refused
    // with the reason. Without infElement the document's only signature is checked. The
    // facade's own certificate is left as it was.
    bool VerificarAssinatura(const QString& conteudoXML, QString& msgErro,
                             const QString& infElement, const QString& signatureNode,
                             const QString& selectionNamespaces, const QString& idSignature,
                             const QString& idAttr) override;
    virtual void VerificarValoresPadrao(QString& signatureNode, QString& selectionNamespace);

    // The compiled-schema cache shared by every instance (per schema path).
    static int SchemasEmCache();
    static void LimparCacheSchemas();

    // Local name of the element the last successful check covered.
    QString ElementoVerificado() const { return elementoVerificado_; }
    QByteArray CertificadoVerificado() const override { return certificadoVerificado_; }

private:
    void Inicializar();
    // Signs a read document in place and answers its serialised bytes; the signature found
    // there before is taken out first unless the caller did so.
    QByteArray AssinarLido(_xmlDoc* doc, bool declaravaUTF8, const QString& uri,
                           const QString& docElement, const QString& infElement,
                           const QString& idSignature, const QString& idSignatureValue,
                           bool retirarAntiga = true);
    QString elementoVerificado_;
    QByteArray certificadoVerificado_;
    bool inicializada_ = false;
};

}  // namespace dfe
