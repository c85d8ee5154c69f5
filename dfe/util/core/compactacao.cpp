#include "dfe/util/core/compactacao.h"

#include <zlib.h>

#include <new>
#include <stdexcept>

namespace dfe::util {

QByteArray CompactarGZip(const QByteArray& dados) {
    z_stream z{};
    // 15 + 16: a window of 32 KB with the gzip wrapper.
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    gz_header cabecalho{};
    cabecalho.time = 0;
    cabecalho.os = 255;
    deflateSetHeader(&z, &cabecalho);
    QByteArray saida(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(dados.size()))),
                     Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    z.avail_in = static_cast<uInt>(dados.size());
    z.next_out = reinterpret_cast<Bytef*>(saida.data());
    z.avail_out = static_cast<uInt>(saida.size());
    const int rc = deflate(&z, Z_FINISH);
    const auto escritos = static_cast<qsizetype>(z.total_out);
    deflateEnd(&z);
    if (rc != Z_STREAM_END)
        throw std::runtime_error("deflate");
    saida.truncate(escritos);
    return saida;
}

QByteArray CompactarGZipBase64(const QByteArray& dados) {
    return CompactarGZip(dados).toBase64();
}

}  // namespace dfe::util
