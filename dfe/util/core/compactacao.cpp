#include "dfe/util/core/compactacao.h"

#include "platform/net/decompression.h"

namespace dfe::util {

QByteArray CompactarGZip(const QByteArray& dados) {
    // The fiscal services' header: time 0 and the operating system unknown (255).
    return platform::net::CompactarGZip(dados, platform::net::kGZipSistemaDesconhecido);
}

QByteArray CompactarGZipBase64(const QByteArray& dados) {
    return CompactarGZip(dados).toBase64();
}

}  // namespace dfe::util
