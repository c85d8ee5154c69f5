/*
 * Replaces a file in one step: the caller's function writes a temporary file, which is synced and
 * then renamed over the target. The temporary name is built in the target's own folder, because
 * rename() works only within one file system. Errors from the system calls become exceptions that
 * carry the path and the system's text, and an exception on the way removes the temporary file
 * before it goes on to the caller.
 */
#include "platform/base/gravacao_substituta.h"

#include <fcntl.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace platform::base {
namespace {

[[noreturn]] void Falha(const QString& acao, const QString& caminho, int erro) {
    throw std::runtime_error(QStringLiteral("%1 %2: %3")
                                 .arg(acao, caminho, QString::fromLocal8Bit(std::strerror(erro)))
                                 .toStdString());
}

// Opens the path anew just to call fsync() on it, so whoever wrote the file must have closed or
// flushed it before. A folder can be opened only for reading.
void Sincronizar(const QString& caminho, bool pasta) {
    const int fd =
        ::open(QFile::encodeName(caminho).constData(), pasta ? (O_RDONLY | O_DIRECTORY) : O_RDWR);
    if (fd < 0) {
        Falha(QString::fromUtf8("Não foi possível abrir"), caminho, errno);
    }
    const int r = ::fsync(fd);
    // Kept before close(), which may overwrite errno.
    const int erro = errno;
    ::close(fd);
    if (r != 0) {
        Falha(QString::fromUtf8("Não foi possível gravar no disco"), caminho, erro);
    }
}

}  // namespace

QString NomeTemporarioAoLado(const QString& Destino, const QString& Extensao) {
    static const char kLetras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString nome;
    for (int i = 0; i < 11; ++i) {
        // The dot goes in before the ninth character, giving eight characters, a dot and three
        // more.
        if (i == 8) {
            nome += u'.';
        }
        // 36 is the number of letters and digits in kLetras without its closing zero; bounded()
        // returns 0 to 35.
        nome += QChar(kLetras[QRandomGenerator::system()->bounded(36)]);
    }
    return QFileInfo(QFileInfo(Destino).absoluteFilePath()).absoluteDir().filePath(nome) + Extensao;
}

void GravarSubstituindo(const QString& Destino, const QString& Temporario,
                        const std::function<void(const QString& Caminho)>& Gravar) {
    // Made absolute before Gravar runs, so that a change of the current folder in there does not
    // move the target.
    const QString destino = QFileInfo(Destino).absoluteFilePath();
    try {
        Gravar(Temporario);
        // The data must be on disk before the rename; otherwise a crash could leave the new name
        // on a file with missing content.
        Sincronizar(Temporario, false);
        const QFileInfo alvo(destino);
        // rename() needs write permission on the folder, not on the file it replaces, so a
        // read-only target has to be refused here.
        if (alvo.exists() && !(QFile::permissions(destino) & QFileDevice::WriteOwner)) {
            Falha(QString::fromUtf8("Não foi possível substituir"), destino, EACCES);
        }
        if (::rename(QFile::encodeName(Temporario).constData(),
                     QFile::encodeName(destino).constData()) != 0) {
            Falha(QString::fromUtf8("Não foi possível substituir"), destino, errno);
        }
        // The rename is an entry in the folder, and it survives a power cut only once the folder
        // itself is synced.
        Sincronizar(alvo.absolutePath(), true);
    } catch (...) {
        QFile::remove(Temporario);
        throw;
    }
    QFile::remove(Temporario);  // nothing left when the move went well
}

}  // namespace platform::base
