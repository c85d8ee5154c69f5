#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <mutex>

#include "dfe/base/core/ssl_types.h"
#include "dfe/security/core/confianca_certificados.h"
#include "dfe/security/core/ssl_classes.h"

class QIODevice;

namespace dfe {

// Hook run before every signature; changing the XML replaces the library signing.
using TDFeSSLAntesDeAssinar = std::function<void(
    QString& conteudoXML, const QString& docElement, const QString& infElement,
    const QString& signatureNode, const QString& selectionNamespaces, const QString& idSignature)>;

// The one object through which a fiscal component reaches certificates, digests, XML
// signatures, schema validation and HTTPS. It keeps the certificate source (the four
// sources exclude each other), the password (never in clear in memory) and the transport
// settings, and delegates to three exchangeable back-ends. One lock per facade serialises
// its HTTP exchanges.
class TDFeSSL {
public:
    TDFeSSL();
    ~TDFeSSL();
    TDFeSSL(const TDFeSSL&) = delete;
    TDFeSSL& operator=(const TDFeSSL&) = delete;

    void Clear();

    TSSLCryptLib SSLCryptLib() const { return cryptLib_; }
    void SetSSLCryptLib(TSSLCryptLib value);
    TSSLHttpLib SSLHttpLib() const { return httpLib_; }
    void SetSSLHttpLib(TSSLHttpLib value);
    TSSLXmlSignLib SSLXmlSignLib() const { return xmlSignLib_; }
    void SetSSLXmlSignLib(TSSLXmlSignLib value);
    // Puts a back-end built elsewhere in place of the current one.
    void AtribuirSSLHttpClass(std::unique_ptr<TDFeSSLHttpClass> http);
    // Builds the HTTP back-end of every transport SetSSLHttpLib offers. The fiscal component
    // supplies it (the transports sit above this facade); without one the facade keeps the
    // empty back-end, which refuses to send.
    using TFabricaHttp = std::function<std::unique_ptr<TDFeSSLHttpClass>(TDFeSSL*)>;
    void DefinirFabricaHttp(TFabricaHttp fabrica) { fabricaHttp_ = std::move(fabrica); }

    TSSLType SSLType = TSSLType::LT_TLSv1_2;
    TSSLDgst SSLDgst = TSSLDgst::dgstSHA1;
    TSSLC14NMode SSLC14NMode = TSSLC14NMode::cmC14N_1_0;
    TSSLStoreLocation StoreLocation = TSSLStoreLocation::slCurrentUser;
    QString StoreName = QStringLiteral("My");
    QString ProxyHost, ProxyPort, ProxyUser, ProxyPass;
    int TimeOut = 5000;
    bool TimeOutPorThread = false;
    QString NameSpaceURI;
    bool UseCertificateHTTP = true;
    TDFeSSLAntesDeAssinar AntesDeAssinar;
    // Folder of the A1 certificates (PKCS#12 files) searched by NumeroSerie.
    QString PastaCertificados;
    // PKCS#11 module of the A3 tokens (for example /usr/lib/softhsm/libsofthsm2.so).
    QString ModuloPKCS11;
    // The interactive choice among the certificates LerCertificadosStore found: the serial
    // number of the chosen one, empty when the user gave up. The window layer supplies it.
    using TSeletorCertificado = std::function<QString(const TListaCertificados&)>;
    TSeletorCertificado SeletorCertificado;

    // PEM bundle of the authorities trusted for the servers (the tax authorities chain to
    // ICP-Brasil roots, which the system store lacks); forwarded to the HTTP back-end now and
    // whenever a new one is made. Empty: the back-end's default bundle.
    QString ArquivoCA() const { return arquivoCA_; }
    void SetArquivoCA(const QString& value);

    QString ArquivoPFX() const { return arquivoPFX_; }
    void SetArquivoPFX(const QString& value);
    QByteArray DadosPFX() const { return dadosPFX_; }
    void SetDadosPFX(const QByteArray& value);
    QString URLPFX() const { return urlPFX_; }
    void SetURLPFX(const QString& value);
    QString NumeroSerie() const { return numeroSerie_; }
    void SetNumeroSerie(const QString& value);
    QByteArray Senha() const;
    void SetSenha(const QByteArray& value);

    bool CertificadoLido() const;
    void* CertContextWinApi();
    QString CertNumeroSerie() { return crypt_->CertNumeroSerie(); }
    QDateTime CertDataVenc() { return crypt_->CertDataVenc(); }
    QString CertCertificadora() { return crypt_->CertCertificadora(); }
    QString CertIssuerName() { return crypt_->CertIssuerName(); }
    QString CertSubjectName() { return crypt_->CertSubjectName(); }
    QString CertRazaoSocial() { return crypt_->CertRazaoSocial(); }
    QString CertCNPJ() { return crypt_->CertCNPJ(); }
    TSSLTipoCertificado CertTipo() { return crypt_->CertTipo(); }
    TDadosCertificado& DadosCertificado() { return crypt_->DadosCertificado(); }
    TListaCertificados& ListaCertificados() { return crypt_->ListaCertificados(); }
    int HTTPResultCode() const { return http_->HTTPResultCode(); }
    int InternalErrorCode() const { return http_->InternalErrorCode(); }
    TDFeSSLCryptClass& SSLCryptClass() { return *crypt_; }
    TDFeSSLHttpClass& SSLHttpClass() { return *http_; }
    TDFeSSLXmlSignClass& SSLXmlSignClass() { return *xmlSign_; }

    QString Assinar(const QString& conteudoXML, const QString& docElement,
                    const QString& infElement, const QString& signatureNode = QString(),
                    const QString& selectionNamespaces = QString(),
                    const QString& idSignature = QString(), const QString& idAttr = QString(),
                    const QString& idSignatureValue = QString());
    bool Validar(const QString& conteudoXML, const QString& arqSchema, QString& msgErro);
    // Signs the document a writer built (see TDFeSSLXmlSignClass::AssinarArvore); false, with
    // nothing done, under a before-signing hook (it works on the text) or a back-end without
    // tree signing. The answer has no declaration; the signed tree may be the given one, lent
    // until the last handle goes.
    bool AssinarArvore(_xmlDoc* documento, const QString& docElement, const QString& infElement,
                       QString& xmlAssinado, TXmlDocCompartilhado& assinado);
    // True when the tree is valid against the schema, the file checked as Validar checks it.
    bool ValidarArvoreValida(const _xmlDoc* documento, const QString& arqSchema);
    bool VerificarAssinatura(const QString& conteudoXML, QString& msgErro,
                             const QString& infElement = QString(),
                             const QString& signatureNode = QString(),
                             const QString& selectionNamespaces = QString(),
                             const QString& idSignature = QString(),
                             const QString& idAttr = QString());
    // The check of a document received from outside (a file, a distribution answer, an
    // import): the signature as VerificarAssinatura checks it, then its certificate by the
    // trust store (Confianca): the issuer's own, valid at the document's time and chained to a
    // trusted authority. False with the failed check named. The system's own signing and the
    // check of its own documents do not pass here.
    bool VerificarAssinaturaExterna(const QString& conteudoXML, QString& msgErro,
                                    const QString& infElement, const QString& documentoEmissor,
                                    const QDateTime& momento);
    TConfiancaCertificados& Confianca() { return *confianca_; }
    QString Enviar(QString& conteudoXML, const QString& url, const QString& soapAction,
                   const QString& mimeType = QString(),
                   const QString& authorizationHeader = QString(), bool validateReturnCode = true);
    void HTTPMethod(const QString& method, const QString& url);
    QByteArray HTTPGet(const QString& url);
    QByteArray HTTPPost(const QByteArray& dataToSend, const QString& url);

    QByteArray CalcHash(const QByteArray& binaryString, TSSLDgst digest,
                        TSSLHashOutput modoSaida = TSSLHashOutput::outHexa, bool assina = false);
    QByteArray CalcHash(QIODevice* stream, TSSLDgst digest,
                        TSSLHashOutput modoSaida = TSSLHashOutput::outHexa, bool assina = false);
    QByteArray CalcHash(const QStringList& lines, TSSLDgst digest,
                        TSSLHashOutput modoSaida = TSSLHashOutput::outHexa, bool assina = false);
    QByteArray CalcHashArquivo(const QString& nomeArquivo, TSSLDgst digest,
                               TSSLHashOutput modoSaida = TSSLHashOutput::outHexa,
                               bool assina = false);
    // HMAC (RFC 2104) with the digest's block size; raw bytes.
    QByteArray CalcHMAC(const QByteArray& binaryString, const QByteArray& key, TSSLDgst digest);
    bool ValidarHash(const QByteArray& sourceString, TSSLDgst digest, const QByteArray& hash,
                     bool assinado = false);
    bool ValidarHash(QIODevice* stream, TSSLDgst digest, const QByteArray& hash,
                     bool assinado = false);
    QByteArray GerarCMSDestacado(const QByteArray& body) { return crypt_->GerarCMSDestacado(body); }

    void CarregarCertificado() { crypt_->CarregarCertificado(); }
    void CarregarCertificadoSeNecessario() { crypt_->CarregarCertificadoSeNecessario(); }
    void DescarregarCertificado() { crypt_->DescarregarCertificado(); }
    void LerCertificadosStore() { crypt_->LerCertificadosStore(); }
    QString SelecionarCertificado();
    bool CarregarCertificadoPublico(const QByteArray& dadosX509Base64);
    // Refuses a document CNPJ of another company than the certificate's.
    void ValidarCNPJCertificado(const QString& cnpjDocumento);

private:
    void DescarregarSeLido();
    QByteArray Saida(const QByteArray& raw, TSSLHashOutput modo) const;

    std::unique_ptr<TConfiancaCertificados> confianca_;
    std::shared_ptr<std::mutex> sendLock_;
    std::unique_ptr<TDFeSSLCryptClass> crypt_;
    std::unique_ptr<TDFeSSLHttpClass> http_;
    TFabricaHttp fabricaHttp_;
    std::unique_ptr<TDFeSSLXmlSignClass> xmlSign_;
    TSSLCryptLib cryptLib_ = TSSLCryptLib::cryNone;
    TSSLHttpLib httpLib_ = TSSLHttpLib::httpNone;
    TSSLXmlSignLib xmlSignLib_ = TSSLXmlSignLib::xsNone;
    QString arquivoPFX_, urlPFX_, numeroSerie_;
    QString arquivoCA_;
    QByteArray dadosPFX_;
    QByteArray senhaCifrada_, senhaChave_;
};

}  // namespace dfe
