#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

#include "dfe/base/core/ssl_types.h"
#include "dfe/security/core/dados_certificado.h"

struct _xmlDoc;

namespace dfe {

class TDFeSSL;

// A libxml2 document kept alive by whoever holds it.
using TXmlDocCompartilhado = std::shared_ptr<_xmlDoc>;

// Crypto back-end: certificate loading and data, digests and signatures of byte strings.
class TDFeSSLCryptClass {
public:
    explicit TDFeSSLCryptClass(TDFeSSL* owner);
    virtual ~TDFeSSLCryptClass() = default;
    virtual QString ClassName() const { return QStringLiteral("TDFeSSLCryptClass"); }

    virtual void* GetCertContextWinApi() { return nullptr; }
    virtual QByteArray GetCertPFXData();
    virtual void CarregarCertificadoDeArquivoPFX();
    virtual void CarregarCertificadoDeURLPFX();
    virtual void CarregarCertificadoDeDadosPFX();
    virtual void CarregarCertificadoDeNumeroSerie();
    virtual void LerInfoCertificadoCarregado() {}
    virtual void Clear();
    virtual QString Versao() const { return QString(); }
    virtual QByteArray CalcHash(const QByteArray& data, TSSLDgst digest, bool assina);
    virtual bool ValidarHash(const QByteArray& data, TSSLDgst digest, const QByteArray& hash,
                             bool assinado);
    virtual QByteArray GerarCMSDestacado(const QByteArray& body);
    virtual void DescarregarCertificado();
    virtual QString SelecionarCertificado();
    virtual void LerCertificadosStore();
    virtual bool CarregarCertificadoPublico(const QByteArray& dadosX509Base64);

    // Loads from the source of the owner by precedence URL, bytes, file, serial number.
    void CarregarCertificado();
    void CarregarCertificadoSeNecessario();
    void CarregarDadosSeNecessario();

    bool CertificadoLido() const { return certificadoLido_; }
    TDadosCertificado& DadosCertificado() { return dados_; }
    TListaCertificados& ListaCertificados() { return lista_; }
    QString CertNumeroSerie();
    QDateTime CertDataVenc();
    QString CertIssuerName();
    QString CertCertificadora();
    QString CertSubjectName();
    QString CertRazaoSocial();
    QString CertCNPJ();
    TSSLTipoCertificado CertTipo();

protected:
    [[noreturn]] void NaoSuportado(const char* operacao) const;
    TDFeSSL* owner_;
    bool certificadoLido_ = false;
    TDadosCertificado dados_;
    TListaCertificados lista_;
};

// HTTP back-end: one HTTPS request at a time.
class TDFeSSLHttpClass {
public:
    explicit TDFeSSLHttpClass(TDFeSSL* owner);
    virtual ~TDFeSSLHttpClass() = default;
    virtual QString ClassName() const { return QStringLiteral("TDFeSSLHttpClass"); }
    // A new back-end of the same class (used by the send thread).
    virtual std::unique_ptr<TDFeSSLHttpClass> NovaInstancia(TDFeSSL* owner) const;

    virtual void ConfigConnection();
    virtual QString GetLastErrorDesc() const { return QString(); }
    // Performs Method on URL with DataReq and HeaderReq; fills DataResp, HeaderResp and
    // the codes. The base does no transfer.
    virtual void Execute() { ConfigConnection(); }
    // May be called from another thread while Execute runs.
    virtual void Abortar() {}
    // The PEM bundle of the authorities trusted for servers, as the facade's setting gives it
    // (empty: the back-end's own default). Back-ends without server verification ignore it.
    virtual void DefinirArquivoCA(const QString& /*caminho*/) {}

    void Clear();
    void HTTPMethod(const QString& method, const QString& url);
    // POST (or GET without content); raises EFxDFeException with the transport error text.
    QString Enviar(const QString& conteudoXML, const QString& url, const QString& soapAction,
                   const QString& mimeType, const QString& authorizationHeader,
                   bool validateReturnCode);

    QByteArray DataReq, DataResp;
    QStringList HeaderReq, HeaderResp;  // "Name: value"
    QString URL, Method, MimeType, SoapAction;
    int HTTPResultCode() const { return httpResultCode_; }
    int InternalErrorCode() const { return internalErrorCode_; }

protected:
    TDFeSSL* owner_;
    int httpResultCode_ = 0;
    int internalErrorCode_ = 0;
};

// XML-signing back-end: enveloped signature, signature check, schema validation.
class TDFeSSLXmlSignClass {
public:
    explicit TDFeSSLXmlSignClass(TDFeSSL* owner) : owner_(owner) {}
    virtual ~TDFeSSLXmlSignClass() = default;
    virtual QString ClassName() const { return QStringLiteral("TDFeSSLXmlSignClass"); }
    virtual QString Assinar(const QString& conteudoXML, const QString& docElement,
                            const QString& infElement, const QString& signatureNode,
                            const QString& selectionNamespaces, const QString& idSignature,
                            const QString& idAttr, const QString& idSignatureValue);
    virtual bool Validar(const QString& conteudoXML, const QString& arqSchema, QString& msgErro);
    // Signs a document built in memory (a writer's tree) as Assinar signs its serialised text
    // without a declaration, to the same bytes, without writing the text and reading it back.
    // Answers false, having done nothing, when the tree holds what its text would not give
    // back as it is (the caller then signs the text); on success assinado is the signed tree.
    // That may be the given tree itself, signed in place and lent: releasing the last handle
    // gives it back as it was, so the handles must be released before the tree is changed or
    // freed.
    virtual bool AssinarArvore(_xmlDoc* origem, const QString& docElement,
                               const QString& infElement, QString& xmlAssinado,
                               TXmlDocCompartilhado& assinado);
    // True when the tree is valid against the schema; a refusal is left to Validar of its
    // text, whose message names the line.
    virtual bool ValidarArvoreValida(const _xmlDoc* doc, const QString& arqSchema);
    virtual bool VerificarAssinatura(const QString& conteudoXML, QString& msgErro,
                                     const QString& infElement, const QString& signatureNode,
                                     const QString& selectionNamespaces, const QString& idSignature,
                                     const QString& idAttr);
    // The certificate (DER) of the signature the last successful VerificarAssinatura checked;
    // empty before one, after a failed one or from a back-end that does not keep it.
    virtual QByteArray CertificadoVerificado() const { return QByteArray(); }
    // Digest named by the SignatureMethod of a signed XML.
    TSSLDgst ObterDigestAlgorithm(const QString& conteudoXML) const;

protected:
    TDFeSSL* owner_;
};

}  // namespace dfe
