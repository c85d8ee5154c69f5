/*
 * Puts signing, validation, hashing and sending behind one object that delegates to three
 * replaceable back-ends: crypt_, http_ and xmlSign_. Clear installs their base classes and the
 * library setters swap in others. The certificate source (file, bytes, URL or serial number) and
 * the password are kept here, and changing one of them unloads a loaded certificate so that it
 * does not outlive its settings. Requests pass one at a time through sendLock_, even when a send
 * runs in its own thread. For a document from outside, xmlSign_ verifies the signature before
 * confianca_ judges its certificate.
 */
#include "dfe/security/core/dfe_ssl.h"

#include <openssl/rand.h>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <chrono>
#include <condition_variable>
#include <thread>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/base/core/validador_documento.h"
#include "dfe/security/core/openssl_crypt.h"
#include "dfe/security/core/store_crypt.h"
#include "dfe/security/core/xmlsign_libxml2.h"

namespace dfe {

namespace {

// Gives a serial number one spelling, so that "0a 1b" and "0A1B" compare equal in SetNumeroSerie
// and do not cause a needless unload.
QString NormalizarNumeroSerie(const QString& value) {
    QString s = value;
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s.toUpper().trimmed();
}

// Applying it twice with the same key gives the data back, so it both hides and restores the
// password. The key repeats when shorter than the data: with 32 key bytes, data byte 32 meets key
// byte 0. The key must not be empty unless the data is, because the index is taken modulo its
// size.
QByteArray Xor(const QByteArray& data, const QByteArray& key) {
    QByteArray out = data;
    for (int i = 0; i < out.size(); ++i)
        out[i] = static_cast<char>(out[i] ^ key[i % key.size()]);
    return out;
}

// Block size in bytes that CalcHMAC pads its key to: SHA-512 works on 128-byte blocks, SHA-1 and
// SHA-256 on 64-byte ones.
int BlocoDigest(TSSLDgst digest) {
    return digest == TSSLDgst::dgstSHA512 ? 128 : 64;
}

// State shared between the caller and a send thread that may be abandoned.
struct EstadoEnvio {
    // Guards the flags and both texts, which the caller and the send thread each read or write.
    std::mutex mutex;
    std::condition_variable cv;
    // Set by the thread when it finishes or by the caller when it gives up; it is also the
    // condition of the caller's wait.
    bool done = false;
    // Set by the thread alone, so that a caller giving up can tell whether there is still a
    // request to abort.
    bool requestDone = false;
    QString response;
    QString exceptMessage;
    // Owned by the shared state and not by the caller, so that it lives until an abandoned thread
    // has finished with it.
    std::unique_ptr<TDFeSSLHttpClass> http;
};

}  // namespace

// sendLock_ is a shared pointer because a detached send thread keeps its own reference to the
// mutex, which may outlast this object. Clear then creates the three back-ends, which most methods
// use without a null check.
TDFeSSL::TDFeSSL()
    : confianca_(std::make_unique<TConfiancaCertificados>()),
      sendLock_(std::make_shared<std::mutex>()) {
    Clear();
}

// An exception leaving a destructor would end the program, so a failure while unloading is
// swallowed.
TDFeSSL::~TDFeSSL() {
    try {
        if (crypt_)
            crypt_->DescarregarCertificado();
    } catch (...) {
    }
}

// Returns settings and back-ends to their defaults. The trust store and the HTTP factory are not
// touched, so a factory set earlier still serves the next SetSSLHttpLib.
void TDFeSSL::Clear() {
    SSLType = TSSLType::LT_TLSv1_2;
    SSLDgst = TSSLDgst::dgstSHA1;
    SSLC14NMode = TSSLC14NMode::cmC14N_1_0;
    StoreLocation = TSSLStoreLocation::slCurrentUser;
    StoreName = QStringLiteral("My");
    arquivoPFX_.clear();
    dadosPFX_.clear();
    urlPFX_.clear();
    numeroSerie_.clear();
    senhaCifrada_.clear();
    senhaChave_.clear();
    ProxyHost.clear();
    ProxyPort.clear();
    ProxyUser.clear();
    ProxyPass.clear();
    // During construction http_ is still null here, which SetArquivoCA allows for.
    SetArquivoCA(QString());
    TimeOut = 5000;
    TimeOutPorThread = false;
    NameSpaceURI.clear();
    UseCertificateHTTP = true;
    AntesDeAssinar = nullptr;
    PastaCertificados.clear();
    ModuloPKCS11.clear();
    cryptLib_ = TSSLCryptLib::cryNone;
    httpLib_ = TSSLHttpLib::httpNone;
    xmlSignLib_ = TSSLXmlSignLib::xsNone;
    // Replacing the back-end objects directly, together with the three library values above, keeps
    // both in step; the setters would return early when the value is already "none".
    crypt_ = std::make_unique<TDFeSSLCryptClass>(this);
    http_ = std::make_unique<TDFeSSLHttpClass>(this);
    xmlSign_ = std::make_unique<TDFeSSLXmlSignClass>(this);
}

void TDFeSSL::SetSSLCryptLib(TSSLCryptLib value) {
    if (value == cryptLib_)
        return;
    // Thrown before the reset below, so a refused choice leaves the current back-end in place.
    if (value == TSSLCryptLib::cryCapicom)
        throw EFxDFeException(QStringLiteral(
            "Suporte a libCapicom foi desativado por compilação {$DEFINE DFE_SEM_CAPICOM}"));
    crypt_.reset();
    switch (value) {
        case TSSLCryptLib::cryOpenSSL:
            crypt_ = std::make_unique<TDFeOpenSSL>(this);
            break;
        // Both Windows choices share one class and differ in the name passed to it.
        case TSSLCryptLib::cryWinCrypt:
            crypt_ = std::make_unique<TDFeStoreCrypt>(this, QStringLiteral("TDFeWinCrypt"));
            break;
        case TSSLCryptLib::cryCNGCrypt:
            crypt_ = std::make_unique<TDFeStoreCrypt>(this, QStringLiteral("TDFeWinSecCNGCrypt"));
            break;
        default:
            crypt_ = std::make_unique<TDFeSSLCryptClass>(this);
            break;
    }
    cryptLib_ = value;
}

void TDFeSSL::SetSSLHttpLib(TSSLHttpLib value) {
    if (value == httpLib_)
        return;
    http_.reset();
    httpLib_ = value;
    switch (value) {
        case TSSLHttpLib::httpWinINet:
        case TSSLHttpLib::httpWinHttp:
        case TSSLHttpLib::httpOpenSSL:
        case TSSLHttpLib::httpIndy:
            // The four libraries share one path: the factory supplies the back-end, and the base
            // class stands in when there is no factory or it returns null, so http_ stays usable.
            if (fabricaHttp_)
                http_ = fabricaHttp_(this);
            if (!http_)
                http_ = std::make_unique<TDFeSSLHttpClass>(this);
            if (!arquivoCA_.isEmpty())
                http_->DefinirArquivoCA(arquivoCA_);
            break;
        case TSSLHttpLib::httpNone:
            http_ = std::make_unique<TDFeSSLHttpClass>(this);
            break;
    }
}

// Installs a ready-made back-end without changing httpLib_. A null argument is ignored, which
// keeps the current one.
void TDFeSSL::AtribuirSSLHttpClass(std::unique_ptr<TDFeSSLHttpClass> http) {
    if (!http)
        return;
    http_ = std::move(http);
    // Without a setting the back-end keeps the bundle it was built with.
    if (!arquivoCA_.isEmpty())
        http_->DefinirArquivoCA(arquivoCA_);
}

// Passes the value on even when empty, so that an existing back-end learns that the setting was
// removed. The two places that install a new back-end pass it only when it is set.
void TDFeSSL::SetArquivoCA(const QString& value) {
    arquivoCA_ = value.trimmed();
    if (http_)
        http_->DefinirArquivoCA(arquivoCA_);
}

// The unsupported choices throw before anything is assigned, so the previous signer and
// xmlSignLib_ stay as they were.
void TDFeSSL::SetSSLXmlSignLib(TSSLXmlSignLib value) {
    if (value == xmlSignLib_)
        return;
    switch (value) {
        case TSSLXmlSignLib::xsXmlSec:
            throw EFxDFeException(QStringLiteral(
                "Suporte a \"xsXmlSec\" foi desativado por compilação {$DEFINE DFE_SEM_OPENSSL} "
                "ou {$DEFINE DFE_SEM_XMLSEC}"));
        case TSSLXmlSignLib::xsMsXml:
            throw EFxDFeException(QStringLiteral(
                "Suporte a \"xsMsXml\" foi desativado por compilação {$DEFINE DFE_SEM_MSXML}"));
        case TSSLXmlSignLib::xsMsXmlCapicom:
            throw EFxDFeException(QStringLiteral(
                "Suporte a \"xsMsXmlCapicom\" disponível apenas em MSWINDOWS, e sem a diretiva "
                "de compilação {$DEFINE DFE_SEM_MSXML}"));
        case TSSLXmlSignLib::xsLibXml2:
            xmlSign_ = std::make_unique<TDFeSSLXmlSignLibXml2>(this);
            break;
        case TSSLXmlSignLib::xsNone:
            xmlSign_ = std::make_unique<TDFeSSLXmlSignClass>(this);
            break;
    }
    xmlSignLib_ = value;
}

// Called by the setters after they store a new source or password, so that a certificate loaded
// from the old values is not used with the new ones.
void TDFeSSL::DescarregarSeLido() {
    if (crypt_ && crypt_->CertificadoLido())
        crypt_->DescarregarCertificado();
}

// A file replaces the serial number and the in-memory bytes but leaves the URL, just as SetURLPFX
// leaves the file, so these two can be set together. An empty value clears only this field.
void TDFeSSL::SetArquivoPFX(const QString& value) {
    if (value == arquivoPFX_)
        return;
    arquivoPFX_ = value;
    if (!value.isEmpty()) {
        numeroSerie_.clear();
        dadosPFX_.clear();
    }
    DescarregarSeLido();
}

// In-memory bytes exclude the three other sources, so a non-empty value clears them all.
void TDFeSSL::SetDadosPFX(const QByteArray& value) {
    if (value == dadosPFX_)
        return;
    dadosPFX_ = value;
    if (!value.isEmpty()) {
        arquivoPFX_.clear();
        urlPFX_.clear();
        numeroSerie_.clear();
    }
    DescarregarSeLido();
}

void TDFeSSL::SetURLPFX(const QString& value) {
    if (value == urlPFX_)
        return;
    urlPFX_ = value;
    if (!value.isEmpty()) {
        numeroSerie_.clear();
        dadosPFX_.clear();
    }
    DescarregarSeLido();
}

// Compares after normalizing, so the same serial in another spelling changes nothing. A non-empty
// serial clears the file, the bytes and the URL.
void TDFeSSL::SetNumeroSerie(const QString& value) {
    const QString normal = NormalizarNumeroSerie(value);
    if (normal == numeroSerie_)
        return;
    numeroSerie_ = normal;
    if (!normal.isEmpty()) {
        arquivoPFX_.clear();
        dadosPFX_.clear();
        urlPFX_.clear();
    }
    DescarregarSeLido();
}

// An empty key means that no password was set since Clear; returning early also keeps Xor from
// dividing by a key size of zero.
QByteArray TDFeSSL::Senha() const {
    return senhaChave_.isEmpty() ? QByteArray() : Xor(senhaCifrada_, senhaChave_);
}

void TDFeSSL::SetSenha(const QByteArray& value) {
    // Assigning the same password again keeps the loaded certificate.
    if (value == Senha())
        return;
    // A fresh random key per assignment keeps the password out of memory in clear.
    senhaChave_ = QByteArray(32, '\0');
    RAND_bytes(reinterpret_cast<unsigned char*>(senhaChave_.data()), senhaChave_.size());
    senhaCifrada_ = Xor(value, senhaChave_);
    DescarregarSeLido();
}

bool TDFeSSL::CertificadoLido() const {
    return crypt_ && crypt_->CertificadoLido();
}

// The certificate is loaded first because the context returned belongs to it.
void* TDFeSSL::CertContextWinApi() {
    crypt_->CarregarCertificadoSeNecessario();
    return crypt_->GetCertContextWinApi();
}

// Signs the text with its UTF-8 declaration taken off and put back afterwards, so the signer works
// on the document alone and the caller gets the same declaration again. A hook in AntesDeAssinar
// may take over the signing.
QString TDFeSSL::Assinar(const QString& conteudoXML, const QString& docElement,
                         const QString& infElement, const QString& signatureNode,
                         const QString& selectionNamespaces, const QString& idSignature,
                         const QString& idAttr, const QString& idSignatureValue) {
    QString xml = conteudoXML;
    QString declaracao;
    const QString inicio = xml.left(50).toLower();
    const int enc = inicio.indexOf(QLatin1String("encoding"));
    // Only the first 50 characters are searched, in lower case. In a text starting with <?xml
    // version="1.0" encoding="UTF-8"?>, "encoding" is at 20 and "utf-8" at 30, "?>" is at 36, and
    // 38 characters are removed. Another encoding leaves the declaration in place.
    if (enc >= 0 && inicio.indexOf(QLatin1String("utf-8"), enc) > enc) {
        const int start = xml.indexOf(QLatin1String("<?"));
        const int end = xml.indexOf(QLatin1String("?>"), start);
        if (start >= 0 && end > start) {
            declaracao = xml.mid(start, end + 2 - start);
            xml.remove(start, end + 2 - start);
        }
    }
    if (AntesDeAssinar) {
        QString copia = xml;
        AntesDeAssinar(copia, docElement, infElement, signatureNode, selectionNamespaces,
                       idSignature);
        // A changed copy counts as the final result and is returned as the hook left it, without
        // passing through xmlSign_ or the declaration step below. An unchanged copy means normal
        // signing.
        if (copia != xml)
            return copia;
    }
    QString assinado =
        xmlSign_->Assinar(xml, docElement, infElement, signatureNode, selectionNamespaces,
                          idSignature, idAttr, idSignatureValue);
    if (!declaracao.isEmpty()) {
        // The signer may write a declaration of its own; it is replaced by the original one, so
        // the result does not carry two.
        if (!assinado.startsWith(QLatin1String("<?"))) {
            assinado.prepend(declaracao);
        } else {
            const int end = assinado.indexOf(QLatin1String("?>"));
            if (end >= 0 && assinado.left(end + 2) != declaracao)
                assinado.replace(0, end + 2, declaracao);
        }
    }
    return assinado;
}

// A missing schema is a setup error and throws, while the return value and msgErro are left to the
// back-end's verdict on the document.
bool TDFeSSL::Validar(const QString& conteudoXML, const QString& arqSchema, QString& msgErro) {
    if (arqSchema.isEmpty())
        throw EFxDFeException(QStringLiteral("Arquivo de Schema não especificado"));
    if (!QFileInfo::exists(arqSchema))
        throw EFxDFeException(QStringLiteral("Arquivo \r\n") + arqSchema +
                              QStringLiteral("\r\nNão encontrado"));
    msgErro.clear();
    return xmlSign_->Validar(conteudoXML, arqSchema, msgErro);
}

bool TDFeSSL::AssinarArvore(_xmlDoc* documento, const QString& docElement,
                            const QString& infElement, QString& xmlAssinado,
                            TXmlDocCompartilhado& assinado) {
    // The hook works on text and could not act on a tree, so with a hook set nothing is signed
    // here and the outputs stay untouched.
    if (AntesDeAssinar)
        return false;
    return xmlSign_->AssinarArvore(documento, docElement, infElement, xmlAssinado, assinado);
}

bool TDFeSSL::ValidarArvoreValida(const _xmlDoc* documento, const QString& arqSchema) {
    if (arqSchema.isEmpty())
        throw EFxDFeException(QStringLiteral("Arquivo de Schema não especificado"));
    if (!QFileInfo::exists(arqSchema))
        throw EFxDFeException(QStringLiteral("Arquivo \r\n") + arqSchema +
                              QStringLiteral("\r\nNão encontrado"));
    return xmlSign_->ValidarArvoreValida(documento, arqSchema);
}

bool TDFeSSL::VerificarAssinatura(const QString& conteudoXML, QString& msgErro,
                                  const QString& infElement, const QString& signatureNode,
                                  const QString& selectionNamespaces, const QString& idSignature,
                                  const QString& idAttr) {
    msgErro.clear();
    return xmlSign_->VerificarAssinatura(conteudoXML, msgErro, infElement, signatureNode,
                                         selectionNamespaces, idSignature, idAttr);
}

// Accepts a document only when its signature verifies and its certificate passes the trust store
// for this issuer and time. The order matters: CertificadoVerificado gives the certificate kept by
// xmlSign_ from the verification just made. On refusal msgErro holds the reason from the step that
// failed.
bool TDFeSSL::VerificarAssinaturaExterna(const QString& conteudoXML, QString& msgErro,
                                         const QString& infElement, const QString& documentoEmissor,
                                         const QDateTime& momento) {
    if (!VerificarAssinatura(conteudoXML, msgErro, infElement))
        return false;
    const QByteArray der = xmlSign_->CertificadoVerificado();
    if (der.isEmpty()) {
        msgErro = QStringLiteral("Certificado da assinatura não disponível para conferência");
        return false;
    }
    return confianca_->Verificar(der, documentoEmissor, momento, msgErro);
}

QString TDFeSSL::Enviar(QString& conteudoXML, const QString& url, const QString& soapAction,
                        const QString& mimeType, const QString& authorizationHeader,
                        bool validateReturnCode) {
    // Loaded in the calling thread, before either path starts, so a loading error reaches the
    // caller directly and uses none of the waiting time.
    if (UseCertificateHTTP)
        crypt_->CarregarCertificadoSeNecessario();
    const QString mime =
        mimeType.isEmpty() ? QStringLiteral("application/soap+xml; charset=utf-8") : mimeType;
    if (!TimeOutPorThread) {
        // Held for the whole request, because http_ is shared by all direct sends and by the HTTP
        // methods below.
        std::lock_guard lock(*sendLock_);
        return http_->Enviar(conteudoXML, url, soapAction, mime, authorizationHeader,
                             validateReturnCode);
    }

    // Send thread: the caller waits at most TimeOut (whole seconds) and does not hold the
    // send lock; an abandoned thread keeps the lock until its request ends.
    if (conteudoXML.isEmpty() || url.isEmpty())
        throw EFxDFeException(QStringLiteral("TDFeSendThread, parâmetros inválidos"));
    auto estado = std::make_shared<EstadoEnvio>();
    // A separate back-end instance, so an abandoned request does not go on working in http_ while
    // a later call uses it.
    estado->http = http_->NovaInstancia(this);
    auto lock = sendLock_;
    const QString xml = conteudoXML;
    // The lambda holds copies and shared pointers, because the caller's locals and references may
    // be gone before the thread ends.
    std::thread([estado, lock, xml, url, soapAction, mime] {
        QString response, except;
        {
            // Waiting for this lock counts against the caller's deadline, so a long earlier
            // request can use up the time of this one. The lock is released before the result is
            // published.
            std::lock_guard guard(*lock);
            try {
                response = estado->http->Enviar(xml, url, soapAction, mime, QString(), true);
            } catch (const EFxException& e) {
                except = e.Mensagem();
            } catch (const std::exception& e) {
                // The exception becomes text for the caller to rethrow, since one that left the
                // thread function would end the program.
                except = QString::fromLocal8Bit(e.what());
            }
        }
        std::lock_guard g(estado->mutex);
        estado->response = response;
        estado->exceptMessage = except;
        estado->requestDone = true;
        estado->done = true;
        estado->cv.notify_all();
    }).detach();

    std::unique_lock wait(estado->mutex);
    // The integer division drops the fraction: a TimeOut of 5000 or 5900 both wait 5 seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(TimeOut / 1000);
    // The predicate is tested before waiting, so a thread that has already finished is not missed,
    // and a spurious wake-up does not end the wait.
    estado->cv.wait_until(wait, deadline, [&] { return estado->done; });
    const QString response = estado->response;
    const QString except = estado->exceptMessage;
    // Still under the mutex, so the thread cannot publish between this test and the abort. What it
    // stores later goes into the shared state, where nobody reads it.
    if (!estado->done) {
        estado->done = true;  // abandoned: the thread ends on its own
        if (!estado->requestDone)
            estado->http->Abortar();
    }
    wait.unlock();
    // Tested before the empty response, because a failed request also leaves the response empty
    // and would otherwise be reported as a timeout.
    if (!except.isEmpty())
        throw EFxDFeException(QStringLiteral("Erro na thread de envio: ") + except);
    if (response.isEmpty())
        throw EFxDFeExceptionTimeOut(
            QStringLiteral("Timeout - Não foi possível obter a resposta do servidor"));
    return response;
}

// Does not call Clear, unlike HTTPGet and HTTPPost, so request data already placed in http_ is
// kept.
void TDFeSSL::HTTPMethod(const QString& method, const QString& url) {
    std::lock_guard lock(*sendLock_);
    http_->HTTPMethod(method, url);
}

QByteArray TDFeSSL::HTTPGet(const QString& url) {
    std::lock_guard lock(*sendLock_);
    http_->Clear();
    http_->HTTPMethod(QStringLiteral("GET"), url);
    // The value is copied out before the lock is released, so another request cannot replace it in
    // between.
    return http_->DataResp;
}

QByteArray TDFeSSL::HTTPPost(const QByteArray& dataToSend, const QString& url) {
    std::lock_guard lock(*sendLock_);
    http_->Clear();
    // Filled after Clear, so that the reset cannot drop it.
    http_->DataReq = dataToSend;
    http_->HTTPMethod(QStringLiteral("POST"), url);
    return http_->DataResp;
}

// Formats a raw digest: the bytes 0A FF become "0AFF" in hexadecimal and "Cv8=" in Base64, and
// pass unchanged as binary.
QByteArray TDFeSSL::Saida(const QByteArray& raw, TSSLHashOutput modo) const {
    switch (modo) {
        case TSSLHashOutput::outHexa:
            return raw.toHex().toUpper();
        case TSSLHashOutput::outBase64:
            return raw.toBase64().trimmed();
        case TSSLHashOutput::outBinary:
            break;
    }
    return raw;
}

// The other CalcHash overloads and CalcHashArquivo end here, so they share its rule that empty
// input throws. A sequential device has no usable size and cannot seek, so it is judged by the
// bytes waiting in it; any other device is rewound and hashed whole, wherever its position was.
QByteArray TDFeSSL::CalcHash(QIODevice* stream, TSSLDgst digest, TSSLHashOutput modoSaida,
                             bool assina) {
    if (!stream)
        throw EFxDFeException(QStringLiteral("Stream inválido"));
    if (stream->isSequential() ? stream->bytesAvailable() == 0 : stream->size() == 0)
        throw EFxDFeException(QStringLiteral("Stream vazio"));
    if (!stream->isSequential())
        stream->seek(0);
    return Saida(crypt_->CalcHash(stream->readAll(), digest, assina), modoSaida);
}

QByteArray TDFeSSL::CalcHash(const QByteArray& binaryString, TSSLDgst digest,
                             TSSLHashOutput modoSaida, bool assina) {
    QByteArray copy = binaryString;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return CalcHash(&buffer, digest, modoSaida, assina);
}

// Hashes the lines as UTF-8 with CR LF after each one, the last included: "a" and "b" give the 6
// bytes "a\r\nb\r\n". An empty list gives empty text and throws.
QByteArray TDFeSSL::CalcHash(const QStringList& lines, TSSLDgst digest, TSSLHashOutput modoSaida,
                             bool assina) {
    QByteArray text;
    for (const QString& line : lines)
        text += line.toUtf8() + "\r\n";
    return CalcHash(text, digest, modoSaida, assina);
}

QByteArray TDFeSSL::CalcHashArquivo(const QString& nomeArquivo, TSSLDgst digest,
                                    TSSLHashOutput modoSaida, bool assina) {
    QFile file(nomeArquivo);
    if (!file.open(QIODevice::ReadOnly))
        throw EFxDFeException(QStringLiteral("Arquivo: %1 não encontrado").arg(nomeArquivo));
    return CalcHash(&file, digest, modoSaida, assina);
}

// Computes the standard HMAC from two plain hashes: the inner one over ipad and the message, the
// outer one over opad and the inner digest. Both take binary output, since hexadecimal or Base64
// text would change the result.
QByteArray TDFeSSL::CalcHMAC(const QByteArray& binaryString, const QByteArray& key,
                             TSSLDgst digest) {
    const int bloco = BlocoDigest(digest);
    QByteArray k = key;
    // A key longer than the block is replaced by its digest, then padded with zeros. With SHA-256
    // a 100-byte key becomes 32 bytes and then 64; a 64-byte key is used as it is.
    if (k.size() > bloco)
        k = CalcHash(k, digest, TSSLHashOutput::outBinary, false);
    k = k.leftJustified(bloco, '\0');
    QByteArray ipad(bloco, '\0'), opad(bloco, '\0');
    for (int i = 0; i < bloco; ++i) {
        ipad[i] = static_cast<char>(k[i] ^ 0x36);
        opad[i] = static_cast<char>(k[i] ^ 0x5c);
    }
    // An empty message still has a digest: hash ipad + message through the back-end.
    const QByteArray interno = CalcHash(ipad + binaryString, digest, TSSLHashOutput::outBinary);
    return CalcHash(opad + interno, digest, TSSLHashOutput::outBinary);
}

// Follows the input rules of CalcHash and also throws on an empty hash, so false comes only from
// the back-end's comparison and not from unusable arguments.
bool TDFeSSL::ValidarHash(QIODevice* stream, TSSLDgst digest, const QByteArray& hash,
                          bool assinado) {
    if (!stream)
        throw EFxDFeException(QStringLiteral("Stream inválido"));
    if (stream->isSequential() ? stream->bytesAvailable() == 0 : stream->size() == 0)
        throw EFxDFeException(QStringLiteral("Stream vazio"));
    if (hash.isEmpty())
        throw EFxDFeException(QStringLiteral("Hash vazio"));
    if (!stream->isSequential())
        stream->seek(0);
    return crypt_->ValidarHash(stream->readAll(), digest, hash, assinado);
}

bool TDFeSSL::ValidarHash(const QByteArray& sourceString, TSSLDgst digest, const QByteArray& hash,
                          bool assinado) {
    QByteArray copy = sourceString;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return ValidarHash(&buffer, digest, hash, assinado);
}

QString TDFeSSL::SelecionarCertificado() {
    const QString serie = crypt_->SelecionarCertificado();
    if (!serie.isEmpty()) {
        // The serial must be stored before loading: it clears the other sources and unloads the
        // earlier certificate. When nothing was chosen, the settings stay as they are.
        SetNumeroSerie(serie);
        crypt_->CarregarCertificado();
    }
    return serie;
}

bool TDFeSSL::CarregarCertificadoPublico(const QByteArray& dadosX509Base64) {
    // Unloads before looking at the input, so an empty argument returns false and leaves no
    // earlier certificate loaded.
    crypt_->DescarregarCertificado();
    if (dadosX509Base64.isEmpty())
        return false;
    return crypt_->CarregarCertificadoPublico(dadosX509Base64);
}

// Compares the 8-character root, so a branch may use its company's certificate: 11.222.333/0002-62
// and 11222333000181 share 11222333 and pass. The check applies only when both documents have 14
// characters after cleaning; with a CPF or no document on either side it returns without error.
void TDFeSSL::ValidarCNPJCertificado(const QString& cnpjDocumento) {
    const QString doc = SomenteAlfanumericos(cnpjDocumento);
    const QString cert = SomenteAlfanumericos(CertCNPJ());
    if (doc.size() != 14 || cert.size() != 14)
        return;
    // The document's own CNPJ is validated first, so a mistyped number is reported as such and not
    // as a mismatch with the certificate.
    const QString erro = ValidarCNPJ(doc);
    if (!erro.isEmpty())
        throw EFxDFeException(QStringLiteral("Erro CNPJ Documento: ") + erro);
    if (doc.left(8) != cert.left(8))
        throw EFxDFeException(
            QStringLiteral("O CNPJ do Documento é diferente do CNPJ do Certificado Digital"));
}

}  // namespace dfe
