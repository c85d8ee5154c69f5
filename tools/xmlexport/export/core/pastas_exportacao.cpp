/*
 * Names, creates and removes the folder tree of one export run. The constructor only computes
 * paths; Preparar must run before files are written into the tree, and Limpar takes the tree down
 * together with the temporary ZIP. Both work through Pasta, which classifies a path without
 * following links, and RemoverPasta, which removes one level and refuses anything that is not a
 * real folder. Each failure ends in ErroES, so the operation stops at the first one.
 */
#include "tools/xmlexport/export/core/pastas_exportacao.h"

#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/utilitarios.h"
#include "tools/xmlexport/export/core/nomes_arquivo.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>
#include <cstring>

namespace tools::xmlexport {

namespace {

[[noreturn]] void ErroES(const char* acao, const QString& caminho, int erro) {
    throw EExportadorXML(QString::fromLatin1(acao) + caminho + QStringLiteral(" (") +
                         QString::fromLocal8Bit(std::strerror(erro)) + QLatin1Char(')'));
}

// lstat of the path: 0 missing, 1 a real folder, -1 anything else (a file, a link...).
int Pasta(const QString& caminho, struct stat& st) {
    // lstat, unlike stat, describes a link itself, so a link to a folder gives -1 here and not 1.
    if (::lstat(QFile::encodeName(caminho).constData(), &st) != 0) {
        if (errno == ENOENT) {
            return 0;
        }
        ErroES("Erro ao acessar pasta: ", caminho, errno);
    }
    return S_ISDIR(st.st_mode) ? 1 : -1;
}

void CriarPasta(const QString& caminho, mode_t modo) {
    if (::mkdir(QFile::encodeName(caminho).constData(), modo) == 0) {
        return;
    }
    // Saved because the lstat inside Pasta may overwrite errno. A real folder already at the path
    // counts as success, but its mode stays as it was.
    const int erro = errno;
    struct stat st {};
    if (erro != EEXIST || Pasta(caminho, st) != 1) {
        ErroES("Erro ao criar pasta: ", caminho, erro);
    }
}

// A folder emptied of its files and removed; nothing when it is missing.
void RemoverPasta(const QString& caminho) {
    struct stat st {};
    const int tipo = Pasta(caminho, st);
    if (tipo == 0) {
        return;
    }
    if (tipo < 0) {
        // The lstat succeeded, so errno holds no reason; ENOTDIR is supplied as the cause.
        ErroES("Erro ao remover pasta: ", caminho, ENOTDIR);
    }
    ApagarArquivosMascara(caminho + QStringLiteral("/*.*"), true);
    // rmdir removes only an empty folder, so anything left inside raises an error instead of being
    // lost.
    if (::rmdir(QFile::encodeName(caminho).constData()) != 0) {
        ErroES("Erro ao remover pasta: ", caminho, errno);
    }
}

}  // namespace

TPastasExportacao::TPastasExportacao(const QString& temporaria, const QUuid& guid) {
    const QString texto = guid.toString(QUuid::WithBraces);
    // Plain concatenation: `temporaria` must end in a separator, as "/tmp/" does to give
    // "/tmp/MRL_DIR_{...}".
    raiz_ = temporaria + QStringLiteral("MRL_DIR_") + texto;
    nfs_ = CaminhoNaPasta(raiz_, QString::fromLatin1(kPastaNFS));
    nfce_ = CaminhoNaPasta(raiz_, QString::fromLatin1(kPastaNFCe));
    nfceCanceladas_ = CaminhoNaPasta(raiz_, QString::fromLatin1(kPastaNFCeCanceladas));
    nfEntrada_ = CaminhoNaPasta(raiz_, QString::fromLatin1(kPastaNFEntrada));
    nfceInutilizacoes_ = CaminhoNaPasta(raiz_, QString::fromLatin1(kPastaNFCeInutilizacoes));
    nfeCanceladas_ = CaminhoNaPasta(raiz_, QString::fromLatin1(kPastaNFeCanceladas));
    nfceDenegadas_ = CaminhoNaPasta(raiz_, QString::fromLatin1(kPastaNFCeDenegadas));
    zipTemporario_ = temporaria + QStringLiteral("MRL_") + texto + QStringLiteral(".zip");
}

QStringList TPastasExportacao::SubPastas() const {
    // The denied folder is left out, so Preparar does not create it; Limpar adds it to its own
    // list.
    return {nfs_, nfce_, nfceCanceladas_, nfEntrada_, nfceInutilizacoes_, nfeCanceladas_};
}

void TPastasExportacao::Preparar() const {
    // The root is checked before anything below it is touched: a link or a folder of another
    // user in the shared temporary folder would lead the deletions elsewhere.
    struct stat st {};
    int tipo = Pasta(raiz_, st);
    if (tipo < 0 || (tipo == 1 && st.st_uid != ::geteuid())) {
        ErroES("Erro ao criar pasta: ", raiz_, EACCES);
    }
    for (const QString& pasta : SubPastas()) {
        RemoverPasta(pasta);
    }
    CriarPasta(raiz_, S_IRWXU);
    // Looked at again because CriarPasta also accepts a folder that appeared since the first
    // check. This call also refreshes `st` for the mode test below.
    tipo = Pasta(raiz_, st);
    if (tipo != 1 || st.st_uid != ::geteuid()) {
        ErroES("Erro ao criar pasta: ", raiz_, EACCES);
    }
    // An existing root may be wider than 0700, for example 0755, and mkdir's mode is reduced by
    // the umask; chmod is called only when the bits differ.
    if ((st.st_mode & 0777) != S_IRWXU &&
        ::chmod(QFile::encodeName(raiz_).constData(), S_IRWXU) != 0) {
        ErroES("Erro ao criar pasta: ", raiz_, errno);
    }
    for (const QString& pasta : SubPastas()) {
        CriarPasta(pasta, S_IRWXU);
    }
}

void TPastasExportacao::Limpar() const {
    if (::unlink(QFile::encodeName(zipTemporario_).constData()) != 0 && errno != ENOENT) {
        ErroES("Erro ao apagar: ", zipTemporario_, errno);
    }
    QStringList pastas = SubPastas();
    pastas << nfceDenegadas_;
    for (const QString& pasta : pastas) {
        RemoverPasta(pasta);
    }
    // Last, since rmdir needs the root to be empty of its sub-folders.
    RemoverPasta(raiz_);
}

}  // namespace tools::xmlexport
