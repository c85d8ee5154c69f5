/*
 * Finds a certificate and its key by serial number, first among the PKCS#12 files of a folder and
 * then on tokens behind a PKCS#11 module, and leaves them in the members inherited from the
 * OpenSSL back-end, which does the digests and signatures. Listing walks the same two sources and
 * fills lista_. The open module is shared state: loading and listing both open it through
 * AbrirToken, and a key taken from it must be released before FecharToken unloads it.
 */
#include "dfe/security/core/store_crypt.h"

#include <libp11.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/security/core/dfe_ssl.h"

namespace dfe {

namespace {

// Tries PEM first and then reads the same bytes as DER, so the extension of the file does not
// decide the format. Null means unreadable or neither format; otherwise the caller frees the
// certificate.
X509* LerCertificadoPublico(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = f.readAll();
    BIO* bio = BIO_new_mem_buf(bytes.constData(), static_cast<int>(bytes.size()));
    X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (!cert) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
        cert = d2i_X509(nullptr, &p, bytes.size());
    }
    return cert;
}

constexpr unsigned long kCkrPinIncorrect = 0xA0;
constexpr unsigned long kCkrPinLocked = 0xA4;

}  // namespace

struct TDFeStoreCrypt::Token {
    PKCS11_CTX* ctx = nullptr;
    PKCS11_SLOT* leitores = nullptr;
    unsigned int nslots = 0;
};

TDFeStoreCrypt::TDFeStoreCrypt(TDFeSSL* owner, QString nome)
    : TDFeOpenSSL(owner), nome_(std::move(nome)) {}

TDFeStoreCrypt::~TDFeStoreCrypt() {
    // The base destructor runs after this body, when the module would already be gone, so the key
    // is released here first.
    LiberarObjetos();
    FecharToken();
}

bool TDFeStoreCrypt::AbrirToken() {
    if (token_)
        return true;
    const QString modulo = owner_->ModuloPKCS11.trimmed();
    if (modulo.isEmpty())
        return false;
    auto t = std::make_unique<Token>();
    t->ctx = PKCS11_CTX_new();
    if (!t->ctx || PKCS11_CTX_load(t->ctx, modulo.toLocal8Bit().constData()) != 0) {
        if (t->ctx)
            PKCS11_CTX_free(t->ctx);
        ERR_clear_error();
        throw EFxDFeException(QStringLiteral("Erro ao carregar o módulo PKCS#11: ") + modulo);
    }
    if (PKCS11_enumerate_slots(t->ctx, &t->leitores, &t->nslots) != 0) {
        PKCS11_CTX_unload(t->ctx);
        PKCS11_CTX_free(t->ctx);
        ERR_clear_error();
        throw EFxDFeException(QStringLiteral("Erro ao listar os leitores do módulo PKCS#11: ") +
                              modulo);
    }
    // Stored only after both steps succeed: a failure above leaves token_ null and the next call
    // starts afresh.
    token_ = std::move(t);
    return true;
}

void TDFeStoreCrypt::FecharToken() {
    if (!token_)
        return;
    PKCS11_release_all_slots(token_->ctx, token_->leitores, token_->nslots);
    PKCS11_CTX_unload(token_->ctx);
    PKCS11_CTX_free(token_->ctx);
    token_.reset();
}

// The first certificate whose serial matches wins. False means no module is set or no token holds
// the serial; a refused login or a missing key throws instead. The PIN is offered only after a
// match, so tokens without the certificate do not spend a try on it.
bool TDFeStoreCrypt::CarregarDoToken(const QString& serie) {
    if (!AbrirToken())
        return false;
    for (unsigned int i = 0; i < token_->nslots; ++i) {
        PKCS11_SLOT* slot = &token_->leitores[i];
        if (!slot->token || !slot->token->initialized)
            continue;
        PKCS11_CERT* certs = nullptr;
        unsigned int ncerts = 0;
        if (PKCS11_enumerate_certs(slot->token, &certs, &ncerts) != 0)
            continue;
        for (unsigned int c = 0; c < ncerts; ++c) {
            if (!certs[c].x509 || NumeroSerieCertificado(certs[c].x509) != serie)
                continue;
            int logado = 0;
            PKCS11_is_logged_in(slot, 0, &logado);
            if (!logado) {
                const QByteArray pin = owner_->Senha();
                // Empties the queue so that the error read after a failed login is the login's
                // own.
                ERR_clear_error();
                if (PKCS11_login(slot, 0, pin.isEmpty() ? nullptr : pin.constData()) != 0) {
                    const unsigned long e = ERR_peek_last_error();
                    // The reason counts as a PKCS#11 code only when libp11's CKR library raised
                    // it. With anything else motivo is 0 and the general message ends in 00000000.
                    const unsigned long motivo =
                        ERR_GET_LIB(e) == ERR_get_CKR_code() ? ERR_GET_REASON(e) : 0;
                    ERR_clear_error();
                    // A refused PIN is not offered again.
                    owner_->SetSenha(QByteArray());
                    if (motivo == kCkrPinLocked)
                        throw EFxDFeException(QStringLiteral(
                            "O cartão não pode ser acessado porque o número máximo de tentativas "
                            "de entrada de PIN foi atingido"));
                    if (motivo == kCkrPinIncorrect)
                        throw EFxDFeException(QStringLiteral(
                            "O cartão não pode ser acessado porque o PIN errado foi apresentado."));
                    throw EFxDFeException(
                        QStringLiteral("Falha ao Definir PIN do Certificado. Erro: %1")
                            .arg(motivo, 8, 16, QLatin1Char('0'))
                            .toUpper());
                }
            }
            // Looked up after the login because tokens hide private keys until then. libp11 pairs
            // key and certificate by their common id.
            PKCS11_KEY* chave = PKCS11_find_key(&certs[c]);
            EVP_PKEY* pkey = chave ? PKCS11_get_private_key(chave) : nullptr;
            if (!pkey) {
                ERR_clear_error();
                throw EFxDFeException(
                    QStringLiteral("Chave privada do certificado não encontrada no token"));
            }
            LiberarObjetos();
            privKey_ = pkey;
            // A copy, because the listed certificate belongs to the slot and dies with it in
            // FecharToken.
            cert_ = X509_dup(certs[c].x509);
            chaveNoToken_ = true;
            return true;
        }
    }
    return false;
}

void TDFeStoreCrypt::DescarregarCertificado() {
    // The token key goes before the module that serves it.
    TDFeOpenSSL::DescarregarCertificado();
    chaveNoToken_ = false;
    FecharToken();
}

QList<TDFeStoreCrypt::Entrada> TDFeStoreCrypt::Entradas() const {
    QList<Entrada> lista;
    const QString pasta = owner_->PastaCertificados;
    // An empty path would make QDir list the working directory.
    if (pasta.trimmed().isEmpty())
        return lista;
    const QDir dir(pasta);
    // Sorted by name without regard to case, so among files with the same serial the first name is
    // the one loaded.
    const QStringList pfxs =
        dir.entryList({QStringLiteral("*.pfx"), QStringLiteral("*.p12")},
                      QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    for (const QString& nome : pfxs) {
        Entrada e;
        e.pfx = dir.filePath(nome);
        // Cut at the last dot only: "loja.sul.pfx" looks for "loja.sul.pem", then ".crt", then
        // ".cer", and the first that exists is kept.
        const QString base = nome.left(nome.lastIndexOf(QLatin1Char('.')));
        for (const char* ext : {".pem", ".crt", ".cer"}) {
            const QString candidato = dir.filePath(base + QString::fromLatin1(ext));
            if (QFile::exists(candidato)) {
                e.certificadoPublico = candidato;
                break;
            }
        }
        lista << e;
    }
    return lista;
}

X509* TDFeStoreCrypt::CertificadoDaEntrada(const Entrada& e) {
    if (!e.certificadoPublico.isEmpty())
        if (X509* cert = LerCertificadoPublico(e.certificadoPublico))
            return cert;
    QFile f(e.pfx);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    QString erro;
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    STACK_OF(X509)* ca = nullptr;
    if (!LerPFX(f.readAll(), owner_->Senha(), key, cert, ca, erro))
        return nullptr;
    // Only the certificate is wanted; it passes to the caller, who must free it.
    EVP_PKEY_free(key);
    sk_X509_pop_free(ca, X509_free);
    return cert;
}

// Files come before tokens when both hold the serial. An entry with no readable public file that
// the password does not open is passed over, so a wrong password then ends in the not-found error
// rather than the password one.
void TDFeStoreCrypt::CarregarCertificadoDeNumeroSerie() {
    const QString serie = owner_->NumeroSerie();
    for (const Entrada& e : Entradas()) {
        X509* cert = CertificadoDaEntrada(e);
        if (!cert)
            continue;
        const bool igual = NumeroSerieCertificado(cert) == serie;
        X509_free(cert);
        if (!igual)
            continue;
        QFile f(e.pfx);
        // Leaves the file search but not the method: the tokens are still tried.
        if (!f.open(QIODevice::ReadOnly))
            break;
        QString erro;
        if (!AbrirPFX(f.readAll(), owner_->Senha(), erro))
            throw EFxDFeException(
                QStringLiteral("Erro ao ler informações do Certificado.\r\nProvavelmente a senha "
                               "está errada\r\n") +
                erro);
        return;
    }
    if (CarregarDoToken(serie))
        return;
    throw EFxDFeException(QStringLiteral("Certificado Série: \"%1\", não encontrado!").arg(serie));
}

void TDFeStoreCrypt::LerInfoCertificadoCarregado() {
    if (!cert_)
        throw EFxDFeException(QStringLiteral("Certificado Digital não Carregado!"));
    // Tipo is decided after the data is read. The token flag is tested before privKey_ because a
    // token load sets both.
    LerDadosCertificado(cert_, dados_);
    // A PKCS#12 on disk holds a software key.
    dados_.Tipo = chaveNoToken_ ? TSSLTipoCertificado::tpcA3
                  : privKey_    ? TSSLTipoCertificado::tpcA1
                                : TSSLTipoCertificado::tpcDesconhecido;
}

QString TDFeStoreCrypt::SelecionarCertificado() {
    if (!owner_->SeletorCertificado)
        throw EFxDFeException(
            QStringLiteral("Nenhuma janela de seleção de certificado disponível em: ") +
            ClassName());
    LerCertificadosStore();
    return owner_->SeletorCertificado(lista_);
}

void TDFeStoreCrypt::LerCertificadosStore() {
    lista_.Clear();
    for (const Entrada& e : Entradas()) {
        X509* cert = CertificadoDaEntrada(e);
        // Without a readable public file, a PKCS#12 that the current password does not open is
        // left out of the list.
        if (!cert)
            continue;
        TDadosCertificado* d = lista_.New();
        LerDadosCertificado(cert, *d);
        d->Origem = QStringLiteral("A1: ") + QFileInfo(e.pfx).fileName();
        X509_free(cert);
    }
    // Certificates on tokens are public objects: listed without the PIN.
    const bool aberto = token_ != nullptr;
    if (!AbrirToken())
        return;
    for (unsigned int i = 0; i < token_->nslots; ++i) {
        PKCS11_SLOT* slot = &token_->leitores[i];
        PKCS11_CERT* certs = nullptr;
        unsigned int ncerts = 0;
        if (!slot->token || !slot->token->initialized ||
            PKCS11_enumerate_certs(slot->token, &certs, &ncerts) != 0)
            continue;
        for (unsigned int c = 0; c < ncerts; ++c) {
            if (!certs[c].x509)
                continue;
            TDadosCertificado* d = lista_.New();
            LerDadosCertificado(certs[c].x509, *d);
            d->Origem = QStringLiteral("A3: ") +
                        QString::fromUtf8(slot->token->label ? slot->token->label : "token");
        }
    }
    // Closes only what this call opened. With a certificate loaded or the module open before, it
    // stays open until DescarregarCertificado or the destructor.
    if (!aberto && !cert_)
        FecharToken();
}

}  // namespace dfe
