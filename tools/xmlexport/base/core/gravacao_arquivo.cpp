/*
 * Writes a whole byte array to a descriptor by looping over write(), and turns errno values into
 * text for messages.
 */
#include "tools/xmlexport/base/core/gravacao_arquivo.h"

#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace tools::xmlexport {

QString TextoErroSistema(int codigo) {
    return QString::fromLocal8Bit(std::strerror(codigo));
}

bool GravarTudo(int fd, const QByteArray& dados) {
    const char* p = dados.constData();
    qsizetype falta = dados.size();
    while (falta > 0) {
        const ssize_t n = ::write(fd, p, size_t(falta));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // After a partial write the rest is offered again: of 10 bytes with 4 taken, the next call
        // gets 6.
        p += n;
        falta -= n;
    }
    return true;
}

}  // namespace tools::xmlexport
