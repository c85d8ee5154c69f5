#include "dfe/security/core/openssl_crypt.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "dfe/dfe/core/dfe_exception.h"

namespace dfe {

namespace {

const char* NomeDigest(TSSLDgst digest) {
    switch (digest) {
        case TSSLDgst::dgstMD2:
            return "MD2";
        case TSSLDgst::dgstMD4:
            return "MD4";
        case TSSLDgst::dgstMD5:
            return "MD5";
        case TSSLDgst::dgstRMD160:
            return "RIPEMD160";
        case TSSLDgst::dgstSHA:
        case TSSLDgst::dgstSHA1:
            return "SHA1";
        case TSSLDgst::dgstSHA256:
            return "SHA256";
        case TSSLDgst::dgstSHA512:
            return "SHA512";
    }
    return "";
}

}  // namespace

QString TDFeOpenSSL::Versao() const {
    return QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION));
}

void TDFeOpenSSL::CarregarCertificadoDeDadosPFX() {
    RaiseIndisponivel("CarregarCertificadoDeDadosPFX", ClassName());
}

QByteArray TDFeOpenSSL::CalcHash(const QByteArray& data, TSSLDgst digest, bool assina) {
    if (assina)
        RaiseIndisponivel("CalcHash com assinatura", ClassName());
    EVP_MD* md = EVP_MD_fetch(nullptr, NomeDigest(digest), nullptr);
    if (!md)
        throw EFxDFeException(QStringLiteral("Digest \"%1\" não suportado em: %2")
                                  .arg(QString::fromLatin1(NomeDigest(digest)), ClassName()));
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    const int ok =
        EVP_Digest(data.constData(), static_cast<size_t>(data.size()), out, &len, md, nullptr);
    EVP_MD_free(md);
    if (ok != 1)
        throw EFxDFeException(QStringLiteral("Erro ao calcular o Hash em: ") + ClassName());
    return QByteArray(reinterpret_cast<const char*>(out), static_cast<int>(len));
}

bool TDFeOpenSSL::ValidarHash(const QByteArray& data, TSSLDgst digest, const QByteArray& hash,
                              bool assinado) {
    if (assinado)
        RaiseIndisponivel("ValidarHash com assinatura", ClassName());
    const QByteArray calc = CalcHash(data, digest, false);
    QByteArray esperado = hash;
    if (hash.size() == calc.size() * 2)
        esperado = QByteArray::fromHex(hash);
    else if (hash.size() != calc.size())
        esperado = QByteArray::fromBase64(hash.trimmed());
    return esperado.size() == calc.size() &&
           CRYPTO_memcmp(esperado.constData(), calc.constData(), calc.size()) == 0;
}

QByteArray TDFeOpenSSL::GerarCMSDestacado(const QByteArray&) {
    RaiseIndisponivel("GerarCMSDestacado", ClassName());
}

}  // namespace dfe
