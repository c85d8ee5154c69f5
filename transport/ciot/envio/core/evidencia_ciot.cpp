/*
 * Keeps CIOT evidence texts as encrypted files, one per reference, under a 32-byte key held in a
 * file of its own. Writing runs from Guardar or GuardarRecibo to GravarProtegido, which gets the
 * key, seals the UTF-8 text and hands the blob to GravarArquivoNovo. Reading runs from Ler or
 * LerRecibo to LerProtegido, which opens the blob with the same key. A receipt is named after the
 * evidence it answers plus a suffix, so it is found without an index. References from callers are
 * normalised before they become part of a path. The key is read from disk for each operation and
 * not cached.
 */
#include "transport/ciot/envio/core/evidencia_ciot.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUuid>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/os/arquivo_novo.h"
#include "platform/os/user_folders.h"

namespace transport {

namespace {

constexpr char kVersao = 1;
// Sizes in bytes. A blob is 1 + 12 + 16 = 29 bytes longer than its text, so a 10-byte text makes a
// 39-byte file.
constexpr int kChave = 32, kNonce = 12, kTag = 16;
// Must stay equal to the optional suffix in the pattern of NormalizarReferenciaEvidenciaCIOT, or
// Ler would refuse the references GuardarRecibo returns.
const QString kSufixoRecibo = QStringLiteral("-retorno");

const unsigned char* U(const QByteArray& b) {
    return reinterpret_cast<const unsigned char*>(b.constData());
}
// Goes through data(), which detaches a shared QByteArray, so OpenSSL does not write into bytes
// another copy still uses.
unsigned char* U(QByteArray& b) {
    return reinterpret_cast<unsigned char*>(b.data());
}

QByteArray Aleatorios(int n) {
    QByteArray b(n, '\0');
    if (RAND_bytes(U(b), n) != 1)
        throw EEvidenciaCIOT(QStringLiteral("Não foi possível identificar a evidência do CIOT."));
    return b;
}

// version, nonce, ciphertext, tag; the version byte and the description "CIOT" are bound as
// additional data.
const QByteArray kDadosAdicionais = QByteArrayLiteral("CIOT");

// AES-256-GCM over `entrada` with the version byte and "CIOT" as additional data: sealing
// fills `tag`, opening checks it. False on any failure of the cipher or the check.
bool CifrarGCM(bool selar, const QByteArray& chave, const QByteArray& nonce,
               const QByteArray& versao, const QByteArray& entrada, QByteArray& tag,
               QByteArray& saida) {
    saida = QByteArray(entrada.size() + 16, '\0');
    int len = 0, total = 0;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // The order is fixed by GCM: key and nonce, then the additional data (null output), then the
    // text. No nonce length is set because 12 bytes is the default for GCM.
    bool ok =
        ctx &&
        EVP_CipherInit_ex(ctx, EVP_aes_256_gcm(), nullptr, U(chave), U(nonce), selar ? 1 : 0) ==
            1 &&
        EVP_CipherUpdate(ctx, nullptr, &len, U(versao), versao.size()) == 1 &&
        EVP_CipherUpdate(ctx, nullptr, &len, U(kDadosAdicionais), kDadosAdicionais.size()) == 1 &&
        EVP_CipherUpdate(ctx, U(saida), &len, U(entrada), entrada.size()) == 1;
    total = len;
    // The expected tag has to be in place before the final call, since that call does the
    // comparison.
    if (ok && !selar)
        ok = EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTag, tag.data()) == 1;
    ok = ok && EVP_CipherFinal_ex(ctx, U(saida) + total, &len) == 1;
    // The tag exists only once the final call has run.
    if (ok && selar)
        ok = EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTag, tag.data()) == 1;
    EVP_CIPHER_CTX_free(ctx);
    // On failure the buffer may hold decrypted but unverified bytes; both callers throw instead of
    // using it.
    if (ok)
        saida.resize(total + len);
    return ok;
}

QByteArray Selar(const QByteArray& chave, const QByteArray& texto) {
    // A fresh nonce for each sealing: repeating one under the same key would break GCM's secrecy
    // and its tamper check.
    const QByteArray nonce = Aleatorios(kNonce);
    const QByteArray versao(1, kVersao);
    QByteArray tag(kTag, '\0');
    QByteArray saida;
    if (!CifrarGCM(true, chave, nonce, versao, texto, tag, saida))
        throw EEvidenciaCIOT(QStringLiteral("Não foi possível proteger a evidência do CIOT."));
    return versao + nonce + saida + tag;
}

QByteArray Abrir(const QByteArray& chave, const QByteArray& blob) {
    const EEvidenciaCIOT erro(
        QStringLiteral("Não foi possível abrir a evidência do CIOT com a chave deste usuário."));
    // Shorter blobs could not be cut into their parts. In a 39-byte blob the nonce is bytes 1 to
    // 12, the ciphertext bytes 13 to 22 and the tag the last 16; exactly 29 bytes is an empty
    // text.
    if (blob.size() < 1 + kNonce + kTag || blob.at(0) != kVersao)
        throw erro;
    QByteArray tag = blob.right(kTag);
    QByteArray saida;
    if (!CifrarGCM(false, chave, blob.mid(1, kNonce), blob.left(1),
                   blob.mid(1 + kNonce, blob.size() - 1 - kNonce - kTag), tag, saida))
        throw erro;
    return saida;
}

QString NovoGUID() {
    const QUuid id = QUuid::createUuid();
    if (id.isNull())
        throw EEvidenciaCIOT(QStringLiteral("Não foi possível identificar a evidência do CIOT."));
    return id.toString(QUuid::WithBraces).toUpper();
}

}  // namespace

QString NovaReferenciaEvidenciaCIOT() {
    return NovoGUID();
}

// The pattern covers the whole text and admits no slash or dot, so a reference cannot lead out of
// the evidence folder.
QString NormalizarReferenciaEvidenciaCIOT(const QString& referencia) {
    static const QRegularExpression padrao(QRegularExpression::anchoredPattern(QStringLiteral(
        "\\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}"
        "(-retorno)?")));
    if (!padrao.match(referencia).hasMatch()) {
        throw EEvidenciaCIOT(
            QStringLiteral("'%1' não é um identificador válido de evidência do CIOT.")
                .arg(referencia.left(60)));
    }
    // A braced GUID has 38 characters: 32 digits, 4 hyphens, 2 braces. Only these are upper-cased;
    // the suffix must stay in lower case to match the file name.
    return referencia.left(38).toUpper() + referencia.mid(38);
}

TEvidenciaCIOTWindows::TEvidenciaCIOTWindows(const QString& diretorio, const QString& arquivoChave)
    : diretorio_(diretorio.isEmpty()
                     ? platform::os::UserDataFolder() + QStringLiteral("/CIOT/Evidencias")
                     : QDir::cleanPath(diretorio)),
      arquivoChave_(arquivoChave.isEmpty() ? platform::os::UserConfigFolder() +
                                                 QStringLiteral("/ciot-evidencias.chave")
                                           : arquivoChave) {}

QByteArray TEvidenciaCIOTWindows::Chave() {
    if (!QFile::exists(arquivoChave_)) {
        // Made once; a concurrent first use that wins the rename leaves its key, read below.
        try {
            platform::os::GravarArquivoNovo(arquivoChave_,
                                            arquivoChave_ + QStringLiteral(".") +
                                                NovoGUID().mid(1, 36) + QStringLiteral(".tmp"),
                                            Aleatorios(kChave));
        } catch (const platform::os::EArquivoNovo&) {
            if (!QFile::exists(arquivoChave_))
                throw;
        }
    }
    // Read back even when just created, so that two concurrent first uses end up with the one key
    // that is on disk.
    QByteArray chave;
    try {
        chave = platform::os::LerArquivoDoDono(arquivoChave_);
    } catch (const platform::os::EArquivoNovo& e) {
        throw EEvidenciaCIOT(e.Mensagem());
    }
    // The cipher reads 32 bytes through a bare pointer; a shorter key would be read past its end.
    if (chave.size() != kChave)
        throw EEvidenciaCIOT(QStringLiteral("A chave das evidências do CIOT não é válida."));
    return chave;
}

// The key is fetched before any file is made, so a refused key leaves nothing in the folder. A
// name already in use comes out as EEvidenciaCIOT.
void TEvidenciaCIOTWindows::GravarProtegido(const QString& nome, const QString& texto) {
    const QByteArray blob = Selar(Chave(), texto.toUtf8());
    const QString temporario = diretorio_ + QLatin1Char('/') + NovoGUID() + QStringLiteral(".tmp");
    try {
        platform::os::GravarArquivoNovo(
            diretorio_ + QLatin1Char('/') + nome + QStringLiteral(".bin"), temporario, blob);
    } catch (const platform::os::EArquivoNovo& e) {
        throw EEvidenciaCIOT(e.Mensagem());
    }
}

QString TEvidenciaCIOTWindows::LerProtegido(const QString& nome) {
    const QString caminho = diretorio_ + QLatin1Char('/') + nome + QStringLiteral(".bin");
    // Opened before the key is asked for, so a missing evidence file does not cause a key to be
    // created.
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        throw EEvidenciaCIOT(QStringLiteral("Não foi possível ler a evidência do CIOT %1: %2")
                                 .arg(nome, arquivo.errorString()));
    }
    const QByteArray blob = arquivo.readAll();
    return QString::fromUtf8(Abrir(Chave(), blob));
}

QString TEvidenciaCIOTWindows::Guardar(const QString& conteudo) {
    const QString referencia = NovaReferenciaEvidenciaCIOT();
    GravarProtegido(referencia, conteudo);
    return referencia;
}

QString TEvidenciaCIOTWindows::Ler(const QString& referencia) {
    return LerProtegido(NormalizarReferenciaEvidenciaCIOT(referencia));
}

QString TEvidenciaCIOTWindows::GuardarRecibo(const QString& referenciaRevisao,
                                             const QString& conteudo) {
    const QString recibo = NormalizarReferenciaEvidenciaCIOT(referenciaRevisao) + kSufixoRecibo;
    GravarProtegido(recibo, conteudo);
    return recibo;
}

QString TEvidenciaCIOTWindows::LerRecibo(const QString& referenciaRevisao, QString& referencia) {
    // Set before the existence check: the caller learns the receipt's reference even when there is
    // none yet, which the empty result tells. A receipt that exists but does not open throws.
    referencia = NormalizarReferenciaEvidenciaCIOT(referenciaRevisao) + kSufixoRecibo;
    if (!QFile::exists(diretorio_ + QLatin1Char('/') + referencia + QStringLiteral(".bin")))
        return {};
    return LerProtegido(referencia);
}

}  // namespace transport
