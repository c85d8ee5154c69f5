#pragma once

#include <zip.h>
#include <QString>

namespace platform::os {

// A ZIP archive opened read-only with libzip, discarded when the object goes. The workbook
// reader and the export archive checks open their archives through it.
class TZipLeitura {
public:
    TZipLeitura() = default;
    ~TZipLeitura();
    TZipLeitura(const TZipLeitura&) = delete;
    TZipLeitura& operator=(const TZipLeitura&) = delete;

    // False, with libzip's reason in erro, when the file cannot be opened as an archive.
    bool Abrir(const QString& caminho, QString& erro);
    zip_t* Zip() const { return zip_; }

private:
    zip_t* zip_ = nullptr;
};

}  // namespace platform::os
