/*
 * Sends one HTTP request at a time through the platform client on libcurl, adding a fixed TLS
 * version, a client certificate and a way to abort. Execute resets the state, builds options and
 * headers, picks the certificate and hands all of it to ClienteSoap, which installs the callbacks
 * on the libcurl handle. The callbacks and Execute share two atomic flags in Estado: one asks for
 * an abort, the other records a failed server check. An HttpError ends as a code and a text kept
 * for GetLastErrorDesc, and as an EFxDFeException for the caller.
 */
#include "dfe/http/core/dfe_http_curl.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/openssl_crypt.h"
#include "platform/net/http_client.h"

namespace dfe {

namespace {

using platform::net::HttpError;
using platform::net::HttpOptions;
using platform::net::HttpRequest;
using platform::net::HttpResponse;

// Values for internalErrorCode_, which GetLastErrorDesc prints in front of the text. CodigoDoErro
// chooses among them, except kErroAbortado, which Execute sets itself.
constexpr int kErroTimeOut = 10060;
constexpr int kErroAbortado = 12017;
constexpr int kErroNomeServidor = 12007;
constexpr int kErroConexao = 12029;
constexpr int kErroTransporte = 12030;
constexpr int kErroCertificadoServidor = 12045;
constexpr int kErroRedirecionamento = 12156;
constexpr int kErroTLS = 12175;
constexpr int kTimeOutSemValor = 30000;  // ms, when the facade gives none

QMutex& MutexCAPadrao() {
    static QMutex m;
    return m;
}
QString& CAPadrao() {
    static QString caminho;
    return caminho;
}

// Index of our data on the TLS context (the verification callback finds it there).
int IndiceDadosCtx() {
    static const int indice = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return indice;
}

}  // namespace

// Atomic so that Abortar can be called from another thread while Execute is busy in a transfer.
// The callbacks get bare pointers to these flags, so the object must outlive the exchange.
// ConfigConnection clears both before each one.
struct TDFeHttpCurl::Estado {
    std::atomic<bool> abortar{false};
    std::atomic<bool> verificacaoFalhou{false};
};

namespace {

// Leaves OpenSSL's verdict as it is and only records a failure, so that CodigoDoErro can tell a
// refused server certificate from other TLS errors. The flag is reached from the store through the
// connection to its context.
int VerificarServidor(int preverifyOk, X509_STORE_CTX* store) {
    if (preverifyOk == 0) {
        auto* ssl = static_cast<SSL*>(
            X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
        if (ssl) {
            auto* estado = static_cast<std::atomic<bool>*>(
                SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), IndiceDadosCtx()));
            if (estado)
                *estado = true;
        }
    }
    return preverifyOk;
}

// Borrowed pointers: nothing here takes or frees a reference, so all three must outlive the
// transfer.
struct DadosCtx {
    X509* certificado;
    EVP_PKEY* chave;
    std::atomic<bool>* verificacaoFalhou;
};

// libcurl calls this while it prepares the TLS context, before the handshake. Unless both
// certificate and key are given, the connection goes on without a client certificate; a pair that
// does not match stops it with CURLE_SSL_CERTPROBLEM.
CURLcode ConfigurarCtx(CURL*, void* sslCtx, void* user) {
    auto* ctx = static_cast<SSL_CTX*>(sslCtx);
    const auto* dados = static_cast<const DadosCtx*>(user);
    if (dados->certificado && dados->chave) {
        if (SSL_CTX_use_certificate(ctx, dados->certificado) != 1 ||
            SSL_CTX_use_PrivateKey(ctx, dados->chave) != 1 || SSL_CTX_check_private_key(ctx) != 1) {
            ERR_clear_error();
            return CURLE_SSL_CERTPROBLEM;
        }
    }
    SSL_CTX_set_ex_data(ctx, IndiceDadosCtx(), dados->verificacaoFalhou);
    // Sets mode and callback together, so SSL_VERIFY_PEER has to be given here for the server to
    // be checked.
    SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, &VerificarServidor);
    return CURLE_OK;
}

int Progresso(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

// The SOAP client: the platform client plus TLS pinning, the client certificate, the abort
// switch and the refusal of redirects to another host.
class ClienteSoap : public platform::net::HttpClient {
public:
    ClienteSoap(HttpOptions options, TSSLType tipo, X509* certificado, EVP_PKEY* chave,
                std::atomic<bool>* abortar, std::atomic<bool>* verificacaoFalhou)
        : HttpClient(std::move(options)),
          tipo_(tipo),
          abortar_(abortar),
          ctx_{certificado, chave, verificacaoFalhou} {}

protected:
    // The refusal comes before any setting, so the client certificate is not attached to a handle
    // bound for another host. CodigoDoErro turns this error into kErroRedirecionamento.
    void ConfigureHandle(CURL* h, bool crossHostRedirect) const override {
        if (crossHostRedirect)
            throw HttpError(HttpError::Kind::Redirect,
                            QStringLiteral("Redirecionamento para outro servidor recusado."));
        // Lowest and highest version are combined in one value and are the same, which fixes the
        // version. Any type other than LT_TLSv1_3 gets TLS 1.2.
        const long versao =
            tipo_ == TSSLType::LT_TLSv1_3
                ? (long{CURL_SSLVERSION_TLSv1_3} | long{CURL_SSLVERSION_MAX_TLSv1_3})
                : (long{CURL_SSLVERSION_TLSv1_2} | long{CURL_SSLVERSION_MAX_TLSv1_2});
        curl_easy_setopt(h, CURLOPT_SSLVERSION, versao);
        curl_easy_setopt(h, CURLOPT_SSL_CTX_FUNCTION, &ConfigurarCtx);
        curl_easy_setopt(h, CURLOPT_SSL_CTX_DATA, const_cast<DadosCtx*>(&ctx_));
        // Must be 0, or libcurl never calls Progresso and Abortar could not stop a transfer.
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &Progresso);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, abortar_);
        // Sessions are not reused between exchanges: a new certificate must take effect.
        curl_easy_setopt(h, CURLOPT_SSL_SESSIONID_CACHE, 0L);
    }

private:
    TSSLType tipo_;
    std::atomic<bool>* abortar_;
    DadosCtx ctx_;
};

bool MesmoNome(const QByteArray& a, const char* b) {
    return a.compare(QByteArray(b), Qt::CaseInsensitive) == 0;
}

int CodigoDoErro(const HttpError& e, bool verificacaoFalhou) {
    switch (e.kind()) {
        case HttpError::Kind::Timeout:
            return kErroTimeOut;
        case HttpError::Kind::Resolve:
            return kErroNomeServidor;
        case HttpError::Kind::Connect:
            return kErroConexao;
        // Either sign of an untrusted server is enough: the flag set by VerificarServidor or the
        // wording of the error. Other TLS errors give kErroTLS.
        case HttpError::Kind::Tls:
            return verificacaoFalhou || e.Mensagem().contains(QLatin1String("não é confiável"))
                       ? kErroCertificadoServidor
                       : kErroTLS;
        case HttpError::Kind::Redirect:
            return kErroRedirecionamento;
        default:
            return kErroTransporte;
    }
}

}  // namespace

// Copies the default CA path once. A later DefinirArquivoCAPadrao does not reach existing objects,
// unless DefinirArquivoCA is then called with blank text.
TDFeHttpCurl::TDFeHttpCurl(TDFeSSL* owner)
    : TDFeSSLHttpClass(owner), ArquivoCA(ArquivoCAPadrao()), estado_(std::make_shared<Estado>()) {}

TDFeHttpCurl::~TDFeHttpCurl() {
    DefinirCertificadoCliente(nullptr, nullptr);
}

// Carries over the settings, but not the request, the response or an abort. The copy has its own
// Estado and its own references to certificate and key, so either object may be destroyed first.
std::unique_ptr<TDFeSSLHttpClass> TDFeHttpCurl::NovaInstancia(TDFeSSL* owner) const {
    auto copia = std::make_unique<TDFeHttpCurl>(owner);
    copia->ArquivoCA = ArquivoCA;
    copia->MaxRedirecionamentos = MaxRedirecionamentos;
    copia->DefinirCertificadoCliente(certificado_, chave_);
    return copia;
}

void TDFeHttpCurl::DefinirArquivoCA(const QString& caminho) {
    ArquivoCA = caminho.trimmed().isEmpty() ? ArquivoCAPadrao() : caminho.trimmed();
}

void TDFeHttpCurl::DefinirArquivoCAPadrao(const QString& caminho) {
    QMutexLocker lock(&MutexCAPadrao());
    CAPadrao() = caminho;
}

QString TDFeHttpCurl::ArquivoCAPadrao() {
    QMutexLocker lock(&MutexCAPadrao());
    return CAPadrao();
}

void TDFeHttpCurl::DefinirCertificadoCliente(X509* certificado, EVP_PKEY* chave) {
    // New references are taken before the old ones are dropped, so setting the same certificate
    // again cannot free it in between. The caller keeps its own reference.
    if (certificado)
        X509_up_ref(certificado);
    if (chave)
        EVP_PKEY_up_ref(chave);
    X509_free(certificado_);
    EVP_PKEY_free(chave_);
    certificado_ = certificado;
    chave_ = chave;
}

void TDFeHttpCurl::DefinirCertificadoClienteArquivos(const QString& certificadoPem,
                                                     const QString& chavePem,
                                                     const QByteArray& senhaChave) {
    const auto ler = [](const QString& caminho) {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly))
            throw EFxDFeException(QStringLiteral("Arquivo: %1 não encontrado").arg(caminho));
        return f.readAll();
    };
    const QByteArray certBytes = ler(certificadoPem);
    const QByteArray chaveBytes = ler(chavePem);
    // The BIO reads straight from certBytes without copying, so the array must live until the BIO
    // is freed.
    BIO* bioCert = BIO_new_mem_buf(certBytes.constData(), static_cast<int>(certBytes.size()));
    X509* cert = PEM_read_bio_X509(bioCert, nullptr, nullptr, nullptr);
    BIO_free(bioCert);
    BIO* bioChave = BIO_new_mem_buf(chaveBytes.constData(), static_cast<int>(chaveBytes.size()));
    QByteArray senha = senhaChave;
    EVP_PKEY* chave = PEM_read_bio_PrivateKey(bioChave, nullptr, nullptr,
                                              senha.isEmpty() ? nullptr : senha.data());
    BIO_free(bioChave);
    ERR_clear_error();
    // Either read may have failed, and the free functions accept null. The pair already held by
    // the object stays in place.
    if (!cert || !chave) {
        X509_free(cert);
        EVP_PKEY_free(chave);
        throw EFxDFeException(
            QStringLiteral("Certificado ou chave do cliente inválidos: %1").arg(certificadoPem));
    }
    DefinirCertificadoCliente(cert, chave);
    X509_free(cert);
    EVP_PKEY_free(chave);
}

// Order of choice: nothing when UseCertificateHTTP is off, then the pair set on this object, then
// that of the OpenSSL crypt class, loaded on demand if a source is configured. The pointers are
// borrowed and the caller must not free them; null ones lead to a connection without client
// certificate.
void TDFeHttpCurl::ObterCertificadoCliente(X509*& certificado, EVP_PKEY*& chave) {
    certificado = nullptr;
    chave = nullptr;
    if (!owner_->UseCertificateHTTP)
        return;
    if (certificado_ && chave_) {
        certificado = certificado_;
        chave = chave_;
        return;
    }
    auto* openssl = dynamic_cast<TDFeOpenSSL*>(&owner_->SSLCryptClass());
    if (!openssl)
        return;
    const bool temOrigem = !owner_->URLPFX().isEmpty() || !owner_->DadosPFX().isEmpty() ||
                           !owner_->ArquivoPFX().isEmpty() || !owner_->NumeroSerie().isEmpty();
    if (!openssl->CertificadoLido() && temOrigem)
        openssl->CarregarCertificado();
    certificado = openssl->Certificado();
    chave = openssl->ChavePrivada();
}

// Execute calls this first, so old headers and error texts do not show in a new result. Clearing
// abortar also means that Abortar acts on an exchange already under way, not on the next one.
void TDFeHttpCurl::ConfigConnection() {
    TDFeSSLHttpClass::ConfigConnection();
    HeaderResp.clear();
    lastError_.clear();
    estado_->abortar = false;
    estado_->verificacaoFalhou = false;
}

void TDFeHttpCurl::Execute() {
    ConfigConnection();

    HttpOptions options;
    options.timeoutMs = owner_->TimeOut > 0 ? owner_->TimeOut : kTimeOutSemValor;
    options.caBundle = ArquivoCA;
    options.proxyHost = owner_->ProxyHost.trimmed();
    options.proxyPort = owner_->ProxyPort.trimmed().toInt();
    options.proxyUser = owner_->ProxyUser;
    options.proxyPassword = owner_->ProxyPass;
    options.maxRedirects = MaxRedirecionamentos;
    options.userAgent = "Fx/1.0 (libcurl)";

    // Extra headers first; Content-Type, Accept-Charset and SOAPAction take the place of an
    // extra header of the same name.
    for (const QString& linha : HeaderReq) {
        // Split at the first colon only, so "X-Hora: 10:20" keeps its whole value. A line without
        // a colon or a name is skipped.
        const int doisPontos = linha.indexOf(QLatin1Char(':'));
        if (doisPontos <= 0)
            continue;
        const QByteArray nome = linha.left(doisPontos).trimmed().toUtf8();
        if (MesmoNome(nome, "Content-Type") || MesmoNome(nome, "Accept-Charset") ||
            MesmoNome(nome, "SOAPAction") || MesmoNome(nome, "Host"))
            continue;
        options.headers.append({nome, linha.mid(doisPontos + 1).trimmed().toUtf8()});
    }
    options.headers.append({QByteArray("Accept-Charset"), QByteArray("utf-8")});
    if (!SoapAction.isEmpty())
        options.headers.append({QByteArray("SOAPAction"), '"' + SoapAction.toUtf8() + '"'});

    HttpRequest request;
    request.method = Method.isEmpty() ? QByteArray("GET") : Method.toUpper().toLatin1();
    request.url = URL;
    request.body = DataReq;
    if (!MimeType.isEmpty()) {
        // "text/xml" goes out as "text/xml; charset=utf-8", while a type that already names a
        // charset is kept as given.
        request.contentType = MimeType.toUtf8();
        // multipart/form-data takes no charset (RFC 7578); the boundary must stay the last
        // parameter a reader sees.
        if (!MimeType.contains(QLatin1String("charset"), Qt::CaseInsensitive) &&
            !MimeType.startsWith(QLatin1String("multipart/"), Qt::CaseInsensitive))
            request.contentType += "; charset=utf-8";
    }

    X509* certificado = nullptr;
    EVP_PKEY* chave = nullptr;
    ObterCertificadoCliente(certificado, chave);

    ClienteSoap cliente(options, owner_->SSLType, certificado, chave, &estado_->abortar,
                        &estado_->verificacaoFalhou);
    try {
        const HttpResponse resposta = cliente.Send(request);
        httpResultCode_ = static_cast<int>(resposta.status);
        DataResp = resposta.body;
        for (const auto& [nome, valor] : resposta.headers)
            HeaderResp << QString::fromUtf8(nome + ": " + valor);
    } catch (const HttpError& e) {
        // Tested first because an aborted transfer also arrives as an HttpError; the flag tells it
        // apart from a network failure.
        if (estado_->abortar) {
            internalErrorCode_ = kErroAbortado;
            lastError_ = QStringLiteral("Conexão foi abortada");
        } else {
            internalErrorCode_ = CodigoDoErro(e, estado_->verificacaoFalhou);
            lastError_ = e.Mensagem();
        }
        throw EFxDFeException(lastError_);
    }
}

// With code 12029 and the text "x" the result is "Erro: 12029 - x"; with code 0 the number is left
// out. Empty means that no error is recorded.
QString TDFeHttpCurl::GetLastErrorDesc() const {
    if (lastError_.isEmpty() && internalErrorCode_ == 0)
        return QString();
    QString texto = lastError_;
    if (internalErrorCode_ != 0)
        texto = QString::number(internalErrorCode_) + QStringLiteral(" - ") + texto;
    return QStringLiteral("Erro: ") + texto;
}

// Only raises the flag. The transfer ends the next time libcurl calls Progresso, and Execute then
// raises with kErroAbortado recorded.
void TDFeHttpCurl::Abortar() {
    estado_->abortar = true;
}

std::unique_ptr<TDFeSSLHttpClass> CriarHttpCurl(TDFeSSL* owner) {
    return std::make_unique<TDFeHttpCurl>(owner);
}

void RegistrarHttpCurl(TDFeSSL& ssl) {
    ssl.AtribuirSSLHttpClass(CriarHttpCurl(&ssl));
}

}  // namespace dfe
