/*
 * Digests, signs and verifies data and builds detached CMS messages through OpenSSL 3, and turns
 * an X.509 certificate into the fields the rest of the program reads. PKCS#12 bytes pass through
 * LerPFX and AbrirPFX into cert_, privKey_ and cadeia_, which the object owns until
 * LiberarObjetos; LerDadosCertificado then fills dados_ from the certificate. Signing needs
 * privKey_ while verification needs just cert_, and both load the configured certificate on
 * demand. Failures surface as EFxDFeException carrying the text of OpenSSL's error queue, so the
 * queue is emptied wherever old entries could be mistaken for new ones.
 */
#include "dfe/security/core/openssl_crypt.h"

#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <mutex>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/security/core/dfe_ssl.h"

namespace dfe {

namespace {

// Gives the enumerator's own spelling for the "não suportado" messages. It covers the digests that
// NomeOpenSSL refuses too, because those are the ones that need naming; a value outside the
// enumeration yields an empty text.
const char* NomeEnumDigest(TSSLDgst digest) {
    switch (digest) {
        case TSSLDgst::dgstMD2:
            return "dgstMD2";
        case TSSLDgst::dgstMD4:
            return "dgstMD4";
        case TSSLDgst::dgstMD5:
            return "dgstMD5";
        case TSSLDgst::dgstRMD160:
            return "dgstRMD160";
        case TSSLDgst::dgstSHA:
            return "dgstSHA";
        case TSSLDgst::dgstSHA1:
            return "dgstSHA1";
        case TSSLDgst::dgstSHA256:
            return "dgstSHA256";
        case TSSLDgst::dgstSHA512:
            return "dgstSHA512";
    }
    return "";
}

// Maps a digest to the name EVP_MD_fetch expects. A null result means the digest is refused, and
// callers must test for it before fetching; dgstMD2 and dgstRMD160 take that path.
const char* NomeOpenSSL(TSSLDgst digest) {
    switch (digest) {
        case TSSLDgst::dgstMD4:
            return "MD4";
        case TSSLDgst::dgstMD5:
            return "MD5";
        case TSSLDgst::dgstSHA:  // "SHA" of the settings is SHA-1
        case TSSLDgst::dgstSHA1:
            return "SHA1";
        case TSSLDgst::dgstSHA256:
            return "SHA256";
        case TSSLDgst::dgstSHA512:
            return "SHA512";
        default:
            return nullptr;
    }
}

// Drains the calling thread's OpenSSL error queue, oldest entry first, joined by blanks. Reading
// removes the entries, so a second call straight after returns an empty text and the message has
// to be built from a single call.
QString UltimoErroOpenSSL() {
    QString texto;
    unsigned long e;
    while ((e = ERR_get_error()) != 0) {
        char buf[256];
        ERR_error_string_n(e, buf, sizeof buf);
        if (!texto.isEmpty())
            texto += QLatin1Char(' ');
        texto += QString::fromLatin1(buf);
    }
    return texto;
}

// MD4 lives only in the legacy provider: it is loaded into a context of its own so that the
// process-wide default context keeps its providers.
OSSL_LIB_CTX* ContextoLegado() {
    // The context is created once, even with several threads arriving together, and lives until
    // the process ends. "default" is loaded beside "legacy" because a context with an explicitly
    // loaded provider no longer loads the default one by itself.
    static OSSL_LIB_CTX* ctx = nullptr;
    static std::once_flag once;
    std::call_once(once, [] {
        ctx = OSSL_LIB_CTX_new();
        if (ctx) {
            OSSL_PROVIDER_load(ctx, "default");
            OSSL_PROVIDER_load(ctx, "legacy");
        }
    });
    return ctx;
}

// Releases a fetched digest on every way out of CalcHash and ValidarHash, throws included.
// EVP_MD_free accepts null, so a failed fetch needs no special case.
struct MdGuard {
    EVP_MD* md = nullptr;
    ~MdGuard() { EVP_MD_free(md); }
};

QString NomeX500(X509_NAME* nome) {
    // Most specific first, ", " between entries, without RFC 2253 escaping (a CNPJ after the
    // colon of the common name stays readable).
    BIO* bio = BIO_new(BIO_s_mem());
    const unsigned long flags =
        XN_FLAG_SEP_CPLUS_SPC | XN_FLAG_DN_REV | XN_FLAG_FN_SN | ASN1_STRFLGS_UTF8_CONVERT;
    X509_NAME_print_ex(bio, nome, 0, flags);
    char* data = nullptr;
    // BIO_get_mem_data returns a pointer into the BIO's own buffer with no terminating zero. The
    // text is therefore copied by length, and before BIO_free.
    const long len = BIO_get_mem_data(bio, &data);
    const QString texto = QString::fromUtf8(data, static_cast<int>(len));
    BIO_free(bio);
    return texto;
}

// Converts a certificate time to local time; a missing or unreadable one becomes an invalid
// QDateTime. ASN1_TIME_to_tm answers in UTC with years since 1900 and months from 0, so tm_year
// 125 and tm_mon 0 become January 2025.
QDateTime DataASN1(const ASN1_TIME* t) {
    struct tm tm {};
    if (!t || ASN1_TIME_to_tm(t, &tm) != 1)
        return QDateTime();
    const QDateTime utc(QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday),
                        QTime(tm.tm_hour, tm.tm_min, tm.tm_sec), Qt::UTC);
    return utc.toLocalTime();
}

// Value of an ICP-Brasil other-name: its text up to the first zero byte, trimmed.
QString OutroNome(X509* cert, const char* oid) {
    QString valor;
    auto* nomes =
        static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(cert, NID_subject_alt_name, nullptr, nullptr));
    if (!nomes)
        return valor;
    // The 1 makes OBJ_txt2obj accept just the dotted numeric form, not OpenSSL's registered names.
    ASN1_OBJECT* alvo = OBJ_txt2obj(oid, 1);
    // The loop ends at the first match with a non-empty text. An entry with the right identifier
    // but a blank value doesn't stop the search.
    for (int i = 0; i < sk_GENERAL_NAME_num(nomes) && valor.isEmpty(); ++i) {
        const GENERAL_NAME* gn = sk_GENERAL_NAME_value(nomes, i);
        if (gn->type != GEN_OTHERNAME || OBJ_cmp(gn->d.otherName->type_id, alvo) != 0)
            continue;
        const ASN1_TYPE* v = gn->d.otherName->value;
        // ASN1_TYPE keeps its value in a union. Booleans, nulls and object identifiers don't hold
        // an ASN1_STRING there, so reading them through asn1_string would misread the memory.
        if (!v || v->type == V_ASN1_BOOLEAN || v->type == V_ASN1_NULL || v->type == V_ASN1_OBJECT ||
            !v->value.asn1_string)
            continue;
        const ASN1_STRING* s = v->value.asn1_string;
        QByteArray bytes(reinterpret_cast<const char*>(ASN1_STRING_get0_data(s)),
                         ASN1_STRING_length(s));
        const int zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
        valor = QString::fromLatin1(bytes).trimmed();
    }
    ASN1_OBJECT_free(alvo);
    GENERAL_NAMES_free(nomes);
    return valor;
}

}  // namespace

TDFeOpenSSL::TDFeOpenSSL(TDFeSSL* owner) : TDFeSSLCryptClass(owner) {}

TDFeOpenSSL::~TDFeOpenSSL() {
    LiberarObjetos();
}

QString TDFeOpenSSL::Versao() const {
    return QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION));
}

// Empties the holder's data and the certificate list but keeps cert_, privKey_ and cadeia_.
// DescarregarCertificado is the call that also frees those.
void TDFeOpenSSL::Clear() {
    TDFeSSLCryptClass::Clear();
}

// The OpenSSL free functions accept null, so this works on an object that never loaded anything.
// Resetting the pointers lets it run again, as happens when an unload is followed by the
// destructor.
void TDFeOpenSSL::LiberarObjetos() {
    EVP_PKEY_free(privKey_);
    X509_free(cert_);
    sk_X509_pop_free(cadeia_, X509_free);
    privKey_ = nullptr;
    cert_ = nullptr;
    cadeia_ = nullptr;
}

// Goes through a BIGNUM to drop the padding byte that DER puts before a high bit: 00 A1 gives
// "A1", and the value 10 gives "0A", so the digit count is even. Zero has no bytes in a BIGNUM and
// is written as "00".
QString TDFeOpenSSL::NumeroSerieCertificado(X509* cert) {
    const ASN1_INTEGER* serial = X509_get0_serialNumber(cert);
    BIGNUM* bn = ASN1_INTEGER_to_BN(serial, nullptr);
    QByteArray bytes(BN_num_bytes(bn), '\0');
    BN_bn2bin(bn, reinterpret_cast<unsigned char*>(bytes.data()));
    BN_free(bn);
    if (bytes.isEmpty())
        bytes = QByteArray(1, '\0');
    return QString::fromLatin1(bytes.toHex().toUpper());
}

void TDFeOpenSSL::LerDadosCertificado(X509* cert, TDadosCertificado& dados) {
    dados.Clear();
    dados.NumeroSerie = NumeroSerieCertificado(cert);
    unsigned char sha1[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    X509_digest(cert, EVP_sha1(), sha1, &len);
    dados.ThumbPrint = QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(sha1), static_cast<int>(len)).toHex().toUpper());
    dados.SetSubjectName(NomeX500(X509_get_subject_name(cert)));
    // SetSubjectName must run first, since a document found in the subject takes precedence. The
    // ICP-Brasil other-names are a fallback, with the company's number tried before the person's.
    if (dados.CNPJ.isEmpty()) {
        const QString cnpj = OutroNome(cert, "2.16.76.1.3.3");
        if (!cnpj.isEmpty())
            dados.CNPJ = cnpj.left(14);
        else {
            // The CPF follows the holder's 8-digit birth date.
            const QString pf = OutroNome(cert, "2.16.76.1.3.1");
            // Skips the 8 digits of the date and takes 11: "0101198011144477735000" gives
            // "11144477735". A text of 8 characters or fewer has no document to offer.
            if (pf.size() > 8)
                dados.CNPJ = pf.mid(8, 11);
        }
    }
    dados.DataVenc = DataASN1(X509_get0_notAfter(cert));
    dados.DataInicioValidade = DataASN1(X509_get0_notBefore(cert));
    dados.SetIssuerName(NomeX500(X509_get_issuer_name(cert)));
    // With a null pointer going in, i2d_X509 allocates the buffer itself, and it must be released
    // with OPENSSL_free once the Base64 copy is made.
    unsigned char* der = nullptr;
    const int derLen = i2d_X509(cert, &der);
    if (derLen > 0) {
        dados.DERBase64 =
            QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(der), derLen).toBase64());
        OPENSSL_free(der);
    }
}

bool TDFeOpenSSL::LerPFX(const QByteArray& pfx, const QByteArray& senha, EVP_PKEY*& key,
                         X509*& cert, stack_st_X509*& ca, QString& erro) {
    // Old entries are cleared so that erro describes this attempt alone.
    ERR_clear_error();
    key = nullptr;
    cert = nullptr;
    ca = nullptr;
    BIO* bio = BIO_new_mem_buf(pfx.constData(), static_cast<int>(pfx.size()));
    PKCS12* p12 = d2i_PKCS12_bio(bio, nullptr);
    BIO_free(bio);
    const QByteArray pass = senha;  // PKCS12_parse wants a zero-terminated text
    // A certificate is required but a private key isn't, so success may leave key null; the
    // signing methods test for that later. On success the caller owns key, cert and ca, and on
    // failure all three come back null.
    const bool ok = p12 && PKCS12_parse(p12, pass.constData(), &key, &cert, &ca) == 1 && cert;
    PKCS12_free(p12);
    if (!ok) {
        erro = UltimoErroOpenSSL();
        EVP_PKEY_free(key);
        X509_free(cert);
        sk_X509_pop_free(ca, X509_free);
        key = nullptr;
        cert = nullptr;
        ca = nullptr;
    }
    return ok;
}

bool TDFeOpenSSL::AbrirPFX(const QByteArray& pfx, const QByteArray& senha, QString& erro) {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    STACK_OF(X509)* ca = nullptr;
    if (!LerPFX(pfx, senha, key, cert, ca, erro))
        return false;
    // The previous objects are freed after the new file has opened, so a wrong password leaves the
    // current ones in place.
    LiberarObjetos();
    privKey_ = key;
    cert_ = cert;
    cadeia_ = ca;
    return true;
}

void TDFeOpenSSL::CarregarCertificadoDeDadosPFX() {
    QString erro;
    if (!AbrirPFX(owner_->DadosPFX(), owner_->Senha(), erro))
        throw EFxDFeException(
            QStringLiteral("Erro ao ler informações do Certificado.\r\nProvavelmente a senha está "
                           "errada\r\n") +
            erro);
    LerDadosCertificado(cert_, dados_);
    // Set after LerDadosCertificado, which begins by clearing dados.
    dados_.Tipo = TSSLTipoCertificado::tpcA1;
}

void TDFeOpenSSL::DescarregarCertificado() {
    LiberarObjetos();
    TDFeSSLCryptClass::DescarregarCertificado();
}

// Loads a certificate without a private key, enough for ValidarHash and the Cert readers.
// certificadoLido_ stays false, so a later signature loads the configured certificate and replaces
// this one. Returns false when the bytes don't parse or the subject is empty.
bool TDFeOpenSSL::CarregarCertificadoPublico(const QByteArray& dadosX509Base64) {
    DescarregarCertificado();
    const QByteArray der = QByteArray::fromBase64(dadosX509Base64);
    // d2i_X509 advances the pointer it receives, hence a separate variable.
    const auto* p = reinterpret_cast<const unsigned char*>(der.constData());
    X509* cert = d2i_X509(nullptr, &p, der.size());
    if (!cert)
        return false;
    cert_ = cert;
    LerDadosCertificado(cert_, dados_);
    return !dados_.SubjectName().isEmpty();
}

QByteArray TDFeOpenSSL::CalcHash(const QByteArray& data, TSSLDgst digest, bool assina) {
    const char* nome = NomeOpenSSL(digest);
    if (!nome)
        throw EFxDFeException(QStringLiteral("Digest %1 não suportado em %2")
                                  .arg(QString::fromLatin1(NomeEnumDigest(digest)), ClassName()));
    // Plain digests never load a certificate. The second test catches a configured certificate
    // that loaded without a key.
    if (assina && !privKey_)
        CarregarCertificado();
    if (assina && !privKey_)
        throw EFxDFeException(QStringLiteral("Certificado sem chave privada"));
    MdGuard md;
    md.md = EVP_MD_fetch(digest == TSSLDgst::dgstMD4 ? ContextoLegado() : nullptr, nome, nullptr);
    if (!md.md)
        throw EFxDFeException(QStringLiteral("Erro ao carregar Digest: ") +
                              QString::fromLatin1(nome) + QStringLiteral("\r\n") +
                              UltimoErroOpenSSL());
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    QByteArray out;
    bool ok = false;
    if (assina) {
        size_t len = 0;
        // The first EVP_DigestSignFinal, with no buffer, reports the largest possible size, and
        // the second writes the signature and sets len to the real one. That is why out is resized
        // twice.
        if (EVP_DigestSignInit(ctx, nullptr, md.md, nullptr, privKey_) == 1 &&
            EVP_DigestSignUpdate(ctx, data.constData(), static_cast<size_t>(data.size())) == 1 &&
            EVP_DigestSignFinal(ctx, nullptr, &len) == 1) {
            out.resize(static_cast<int>(len));
            ok = EVP_DigestSignFinal(ctx, reinterpret_cast<unsigned char*>(out.data()), &len) == 1;
            out.resize(static_cast<int>(len));
        }
    } else {
        unsigned char buf[EVP_MAX_MD_SIZE];
        unsigned int len = 0;
        ok = EVP_DigestInit_ex(ctx, md.md, nullptr) == 1 &&
             EVP_DigestUpdate(ctx, data.constData(), static_cast<size_t>(data.size())) == 1 &&
             EVP_DigestFinal_ex(ctx, buf, &len) == 1;
        out = QByteArray(reinterpret_cast<const char*>(buf), static_cast<int>(len));
    }
    EVP_MD_CTX_free(ctx);
    if (!ok)
        throw EFxDFeException(QStringLiteral("Erro ao calcular o Hash em: ") + ClassName() +
                              QStringLiteral("\r\n") + UltimoErroOpenSSL());
    return out;
}

bool TDFeOpenSSL::ValidarHash(const QByteArray& data, TSSLDgst digest, const QByteArray& hash,
                              bool assinado) {
    if (!assinado) {
        const QByteArray calc = CalcHash(data, digest, false);
        QByteArray esperado = hash;
        // The expected digest may arrive raw, in hex or in Base64, told apart by length: for
        // SHA-256, 32 bytes are raw and 64 are hex, while 44 characters go through Base64
        // decoding.
        if (hash.size() == calc.size() * 2)
            esperado = QByteArray::fromHex(hash);
        else if (hash.size() != calc.size() && !hash.contains(calc))
            esperado = QByteArray::fromBase64(hash.trimmed());
        if (esperado.size() != calc.size())
            return hash.contains(calc);
        return CRYPTO_memcmp(esperado.constData(), calc.constData(), calc.size()) == 0;
    }
    const char* nome = NomeOpenSSL(digest);
    if (!nome)
        throw EFxDFeException(QStringLiteral("Digest %1 não suportado em %2")
                                  .arg(QString::fromLatin1(NomeEnumDigest(digest)), ClassName()));
    if (!cert_)
        CarregarCertificado();
    MdGuard md;
    md.md = EVP_MD_fetch(digest == TSSLDgst::dgstMD4 ? ContextoLegado() : nullptr, nome, nullptr);
    if (!md.md)
        throw EFxDFeException(QStringLiteral("Erro ao carregar Digest: ") +
                              QString::fromLatin1(nome) + QStringLiteral("\r\n") +
                              UltimoErroOpenSSL());
    EVP_PKEY* pub = X509_get0_pubkey(cert_);
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // EVP_DigestVerify gives 1 for a match, 0 for a mismatch and may give a negative value on
    // error. Just 1 counts as valid, so an unusable public key (-1) reads as a failed check, not
    // an exception.
    const int r =
        pub && EVP_DigestVerifyInit(ctx, nullptr, md.md, nullptr, pub) == 1
            ? EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(hash.constData()),
                               static_cast<size_t>(hash.size()),
                               reinterpret_cast<const unsigned char*>(data.constData()),
                               static_cast<size_t>(data.size()))
            : -1;
    EVP_MD_CTX_free(ctx);
    // A failed check leaves entries in the queue that would otherwise show up in the text of a
    // later, unrelated error.
    ERR_clear_error();
    return r == 1;
}

QByteArray TDFeOpenSSL::GerarCMSDestacado(const QByteArray& body) {
    CarregarCertificadoSeNecessario();
    if (!privKey_ || !cert_)
        throw EFxDFeException(QStringLiteral("Certificado sem chave privada"));
    BIO* in = BIO_new_mem_buf(body.constData(), static_cast<int>(body.size()));
    // CMS_DETACHED keeps the body out of the result, so whoever verifies must supply it.
    // CMS_BINARY signs the bytes as they are, without the line-ending conversion for MIME text,
    // and cadeia_ adds the rest of the chain from the PKCS#12.
    CMS_ContentInfo* cms =
        CMS_sign(cert_, privKey_, cadeia_, in, CMS_DETACHED | CMS_BINARY | CMS_NOSMIMECAP);
    BIO_free(in);
    if (!cms)
        throw EFxDFeException(QStringLiteral("Falha ao assinar: ") + UltimoErroOpenSSL());
    unsigned char* der = nullptr;
    const int len = i2d_CMS_ContentInfo(cms, &der);
    CMS_ContentInfo_free(cms);
    if (len <= 0)
        throw EFxDFeException(QStringLiteral("Falha ao assinar: ") + UltimoErroOpenSSL());
    const QByteArray out = QByteArray(reinterpret_cast<const char*>(der), len).toBase64();
    OPENSSL_free(der);
    return out;
}

}  // namespace dfe
