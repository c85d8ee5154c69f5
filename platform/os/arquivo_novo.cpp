/*
 * Creates files that are written once and never overwritten, and reads back files restricted to
 * their owner. Writing goes through a temporary file, a flush, a rename that refuses to replace,
 * and a flush of the folder; this order keeps the final name from appearing before the content is
 * complete. Failures surface as EArquivoNovo, and Falhar adds the system's text when there is an
 * errno value to explain.
 */
#include "platform/os/arquivo_novo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform::os {

namespace {

// Takes the error number as a parameter so that a caller can save errno before a close() that
// might change it.
[[noreturn]] void Falhar(const QString& oque, int erro) {
    throw EArquivoNovo(oque + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(erro)));
}

// Closes the descriptor and removes the temporary file unless the rename took it.
class TTemporario {
public:
    explicit TTemporario(QByteArray caminho) : caminho_(std::move(caminho)) {}
    ~TTemporario() {
        if (fd_ >= 0)
            ::close(fd_);
        // An exception in the writer reaches this point by unwinding, which is how a half-written
        // file disappears. After the rename the temporary name is gone, so there is nothing to
        // remove.
        if (!entregue_)
            ::unlink(caminho_.constData());
    }
    int& Fd() { return fd_; }
    void Entregar() { entregue_ = true; }

private:
    QByteArray caminho_;
    int fd_ = -1;
    bool entregue_ = false;
};

}  // namespace

void GravarArquivoNovo(const QString& Destino, const QString& Temporario,
                       const QByteArray& Conteudo) {
    const QString pasta = QFileInfo(Destino).absolutePath();
    if (!QDir().mkpath(pasta))
        throw EArquivoNovo(QStringLiteral("Não foi possível criar a pasta %1").arg(pasta));
    const QByteArray destino = QFile::encodeName(Destino);
    const QByteArray temporario = QFile::encodeName(Temporario);

    TTemporario tmp(temporario);
    // A file created here is readable and writable by its owner only from the start, and O_TRUNC
    // discards the bytes of a leftover temporary file.
    tmp.Fd() = ::open(temporario.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (tmp.Fd() < 0)
        Falhar(QStringLiteral("Não foi possível criar %1").arg(Temporario), errno);
    qsizetype escrito = 0;
    // write() may accept fewer bytes than asked: if it takes 4 of 10, the next turn starts at
    // offset 4 with 6 left. Empty content skips the loop and produces an empty file.
    while (escrito < Conteudo.size()) {
        const ssize_t n = ::write(tmp.Fd(), Conteudo.constData() + escrito,
                                  static_cast<size_t>(Conteudo.size() - escrito));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Falhar(QStringLiteral("Não foi possível gravar %1").arg(Temporario), errno);
        }
        escrito += n;
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on
    // incomplete content.
    if (::fsync(tmp.Fd()) != 0)
        Falhar(QStringLiteral("Não foi possível gravar %1").arg(Temporario), errno);
    // The kernel tests for an existing target and renames in one step, so no other process can
    // create the target in between.
    if (::renameat2(AT_FDCWD, temporario.constData(), AT_FDCWD, destino.constData(),
                    RENAME_NOREPLACE) != 0) {
        Falhar(QStringLiteral("Não foi possível gravar %1").arg(Destino), errno);
    }
    tmp.Entregar();
    const int dir =
        ::open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new name is an entry in the folder, so the folder needs its own flush to survive a
    // crash. An exception raised here comes after the rename: the target already exists.
    if (dir >= 0) {
        const int r = ::fsync(dir);
        const int erro = errno;
        ::close(dir);
        if (r != 0)
            Falhar(QStringLiteral("Não foi possível gravar %1").arg(Destino), erro);
    }
}

QByteArray LerArquivoDoDono(const QString& Caminho) {
    const QByteArray caminho = QFile::encodeName(Caminho);
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link.
    const int fd = ::open(caminho.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        Falhar(QStringLiteral("Não foi possível ler %1").arg(Caminho), errno);
    struct stat st {};
    // Querying the open descriptor, not the path, ties the checks below to the very file that is
    // then read.
    if (::fstat(fd, &st) != 0) {
        const int erro = errno;
        ::close(fd);
        Falhar(QStringLiteral("Não foi possível ler %1").arg(Caminho), erro);
    }
    // One group or other bit is enough to refuse, execute included: 0640 leaves 040 after the
    // mask. The owner must also be the effective user of the process.
    if (!S_ISREG(st.st_mode) || (st.st_mode & (S_IRWXG | S_IRWXO)) != 0 ||
        st.st_uid != ::geteuid()) {
        ::close(fd);
        throw EArquivoNovo(
            QStringLiteral("O arquivo %1 não é de uso exclusivo do usuário.").arg(Caminho));
    }
    QByteArray conteudo;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int erro = errno;
            ::close(fd);
            Falhar(QStringLiteral("Não foi possível ler %1").arg(Caminho), erro);
        }
        if (n == 0)
            break;
        conteudo.append(buffer, n);
    }
    ::close(fd);
    return conteudo;
}

}  // namespace platform::os
