/*
 * Encrypts one setting into a Base64 text and turns it back. The decoded bytes are a version byte,
 * 16 of salt, 12 of nonce, the cipher text and a 16-byte tag, so the text carries all that
 * decryption needs except the installation's key. Both directions pass that key and the stored
 * salt through Derivar to get the AES key.
 */
#include "dfe/config/core/ini_segredo.h"

#include <QRegularExpression>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "dfe/base/core/dfe_exception.h"

namespace dfe {

namespace {

constexpr char kVersao = 1;
// The iteration count is not stored with the text, so changing it makes texts already written
// undecryptable. The three sizes also fix the offsets used when reading.
constexpr int kSalt = 16, kNonce = 12, kTag = 16, kIteracoes = 100000;

QByteArray Derivar(const QByteArray& chave, const QByteArray& salt) {
    QByteArray key(32, '\0');
    PKCS5_PBKDF2_HMAC(chave.constData(), chave.size(),
                      reinterpret_cast<const unsigned char*>(salt.constData()), salt.size(),
                      kIteracoes, EVP_sha256(), key.size(),
                      reinterpret_cast<unsigned char*>(key.data()));
    return key;
}

const unsigned char* U(const QByteArray& b) {
    return reinterpret_cast<const unsigned char*>(b.constData());
}

}  // namespace

QString CifrarSegredoINI(const QByteArray& valor, const QByteArray& chave) {
    QByteArray salt(kSalt, '\0'), nonce(kNonce, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSalt) != 1 ||
        RAND_bytes(reinterpret_cast<unsigned char*>(nonce.data()), kNonce) != 1)
        throw EFxDFeException(QStringLiteral("Erro ao gerar números aleatórios"));
    const QByteArray key = Derivar(chave, salt);
    QByteArray out(valor.size() + 16, '\0'), tag(kTag, '\0');
    int len = 0, total = 0;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // The order matters: total keeps the first length before EncryptFinal overwrites len, and the
    // tag exists only after EncryptFinal. GCM's default nonce length is 12, the same as kNonce, so
    // it is not set here.
    const bool ok =
        ctx && EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, U(key), U(nonce)) == 1 &&
        EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &len, U(valor),
                          valor.size()) == 1 &&
        (total = len, EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + total,
                                          &len) == 1) &&
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTag, tag.data()) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok)
        throw EFxDFeException(QStringLiteral("Erro ao cifrar valor da configuração"));
    out.resize(total + len);
    return QString::fromLatin1((QByteArray(1, kVersao) + salt + nonce + out + tag).toBase64());
}

bool EhSegredoINI(const QString& texto) {
    static const QRegularExpression base64(QStringLiteral("^[A-Za-z0-9+/]+={0,2}$"));
    const QString t = texto.trimmed();
    if (t.size() % 4 != 0 || !base64.match(t).hasMatch())
        return false;
    const QByteArray raw = QByteArray::fromBase64(t.toLatin1());
    // Looks at the form only, without a key: at least 45 bytes (1 + 16 + 12 + 16, an empty secret)
    // and the version byte.
    return raw.size() >= 1 + kSalt + kNonce + kTag && raw[0] == kVersao;
}

std::optional<QByteArray> DecifrarSegredoINI(const QString& texto, const QByteArray& chave) {
    const QByteArray raw = QByteArray::fromBase64(texto.trimmed().toLatin1());
    // The size test comes first, so raw[0] exists and the length of cifrado below cannot be
    // negative.
    if (raw.size() < 1 + kSalt + kNonce + kTag || raw[0] != kVersao)
        return std::nullopt;
    const QByteArray salt = raw.mid(1, kSalt);
    const QByteArray nonce = raw.mid(1 + kSalt, kNonce);
    const QByteArray tag = raw.right(kTag);
    const QByteArray cifrado = raw.mid(1 + kSalt + kNonce, raw.size() - 1 - kSalt - kNonce - kTag);
    const QByteArray key = Derivar(chave, salt);
    QByteArray out(cifrado.size() + 16, '\0');
    int len = 0, total = 0;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    QByteArray tagCopy = tag;
    // The tag must be set before DecryptFinal, which fails on a wrong key or changed bytes; the
    // output is handed out only after that check.
    const bool ok =
        ctx && EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, U(key), U(nonce)) == 1 &&
        EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &len, U(cifrado),
                          cifrado.size()) == 1 &&
        (total = len, EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTag, tagCopy.data()) == 1) &&
        EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + total, &len) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok)
        return std::nullopt;
    // An empty secret gives an empty array here, not nullopt.
    out.resize(total + len);
    return out;
}

}  // namespace dfe
