/*
 * Owns one libzip handle at a time, from Abrir until the next Abrir or destruction.
 */
#include "platform/os/zip_leitura.h"

#include <QFile>

namespace platform::os {

TZipLeitura::~TZipLeitura() {
    if (zip_) {
        zip_discard(zip_);
    }
}

bool TZipLeitura::Abrir(const QString& caminho, QString& erro) {
    // Reopening drops the earlier archive first, so pointers taken from Zip() before this call
    // become invalid.
    if (zip_) {
        zip_discard(zip_);
        zip_ = nullptr;
    }
    int codigo = 0;
    zip_ = zip_open(QFile::encodeName(caminho).constData(), ZIP_RDONLY, &codigo);
    if (!zip_) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, codigo);
        erro = QString::fromUtf8(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return false;
    }
    erro.clear();
    return true;
}

}  // namespace platform::os
