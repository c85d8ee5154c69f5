/*
 * Packs a folder tree into a new ZIP through libzip. File names are gathered and sorted first,
 * then registered as lazy sources, and closing the archive does the reading and writing. Each
 * failure path fetches libzip's reason before releasing the handle and ends in the same exception.
 */
#include "tools/xmlexport/export/core/compactacao.h"

#include "tools/xmlexport/base/core/erro_exportador.h"

#include <zip.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

namespace tools::xmlexport {

namespace {

[[noreturn]] void Falhar(const QString& arquivoZip, const QString& motivo) {
    throw EExportadorXML(QStringLiteral("Falha ao compactar ") + arquivoZip + QStringLiteral(": ") +
                         motivo);
}

QString MotivoZip(zip_t* z) {
    return QString::fromLocal8Bit(zip_strerror(z));
}

}  // namespace

void CompactarPasta(const QString& pasta, const QString& arquivoZip) {
    const QDir raiz(pasta);
    QStringList relativos;
    QDirIterator it(pasta, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        relativos << raiz.relativeFilePath(it.next());
    }
    // Directory iteration has no guaranteed order; sorting makes the entry order repeatable.
    relativos.sort();
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(arquivoZip).constData(), ZIP_CREATE | ZIP_EXCL, &erro);
    if (!z) {
        // No handle exists yet, so the reason has to be built from the error code.
        zip_error_t e;
        zip_error_init_with_code(&e, erro);
        const QString motivo = QString::fromLocal8Bit(zip_error_strerror(&e));
        zip_error_fini(&e);
        Falhar(arquivoZip, motivo);
    }
    for (const QString& relativo : relativos) {
        // Length 0: the whole file, read when the archive is written.
        const QByteArray caminho = QFile::encodeName(raiz.filePath(relativo));
        zip_source_t* fonte = zip_source_file(z, caminho.constData(), 0, 0);
        zip_int64_t indice = -1;
        if (fonte) {
            indice = zip_file_add(z, relativo.toUtf8().constData(), fonte, ZIP_FL_ENC_UTF_8);
            if (indice < 0) {
                // The archive takes ownership of the source only when the add succeeds.
                zip_source_free(fonte);
            }
        }
        // An index of -1 also covers a source that could not be created.
        if (indice < 0 || zip_set_file_compression(z, zip_uint64_t(indice), ZIP_CM_DEFLATE, 0)) {
            const QString motivo = MotivoZip(z);
            zip_discard(z);
            Falhar(arquivoZip, motivo);
        }
    }
    if (zip_close(z) != 0) {
        const QString motivo = MotivoZip(z);
        // A failed close leaves the handle open, so it still has to be discarded.
        zip_discard(z);
        QFile::remove(arquivoZip);
        Falhar(arquivoZip, motivo);
    }
}

}  // namespace tools::xmlexport
