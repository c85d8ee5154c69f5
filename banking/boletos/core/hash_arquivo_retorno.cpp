/*
 * Streams the file through an OpenSSL SHA-256 context in 64 KiB blocks, so memory use does not
 * grow with the file, and writes the digest as hexadecimal text. Each failure on the way returns
 * an empty string, never the hash of a part.
 */
#include "banking/boletos/core/hash_arquivo_retorno.h"

#include <openssl/evp.h>

#include <QByteArray>
#include <QFile>
#include <memory>

namespace banking {

QString HashArquivoRetorno(const QString& Arquivo) {
    QFile arquivo(Arquivo);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        return {};
    }
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> contexto(EVP_MD_CTX_new(),
                                                                           &EVP_MD_CTX_free);
    if (!contexto || EVP_DigestInit_ex(contexto.get(), EVP_sha256(), nullptr) != 1) {
        return {};
    }
    QByteArray bloco(64 * 1024, Qt::Uninitialized);
    for (;;) {
        // A read gives -1 on error and 0 at the end, so a broken read cannot pass for a complete
        // file.
        const qint64 lidos = arquivo.read(bloco.data(), bloco.size());
        if (lidos < 0) {
            return {};
        }
        if (lidos == 0) {
            break;
        }
        if (EVP_DigestUpdate(contexto.get(), bloco.constData(), static_cast<size_t>(lidos)) != 1) {
            return {};
        }
    }
    unsigned char resumo[EVP_MAX_MD_SIZE];
    unsigned int tamanho = 0;
    if (EVP_DigestFinal_ex(contexto.get(), resumo, &tamanho) != 1) {
        return {};
    }
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(resumo), static_cast<int>(tamanho)).toHex());
}

}  // namespace banking
