/*
 * Exercises the write-once and owner-only rules on real files, each test in a temporary folder of
 * its own. Files are written with GravarArquivoNovo, then inspected through stat, a plain read and
 * LerArquivoDoDono.
 */
#include "platform/os/arquivo_novo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace platform::os {
namespace {

// Returns a marker for a file that cannot be opened, so that a missing file is not mistaken for an
// empty one.
QByteArray Conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

TEST(ArquivoNovo, GravaUmaVezSoSemDeixarTemporario) {
    QTemporaryDir raiz;
    // Neither "a" nor "b" exists yet, so the first write also has to create the parent folders.
    const QString pasta = raiz.path() + "/a/b";
    const QString destino = pasta + "/texto.bin";
    GravarArquivoNovo(destino, pasta + "/1.tmp", "primeiro");
    EXPECT_EQ(Conteudo(destino), "primeiro");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(destino).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(LerArquivoDoDono(destino), "primeiro");

    // The rename never replaces: the target keeps its content, the temporary file goes.
    EXPECT_THROW(GravarArquivoNovo(destino, pasta + "/2.tmp", "segundo"), EArquivoNovo);
    EXPECT_EQ(Conteudo(destino), "primeiro");
    // Finding only the target in the listing shows that both 1.tmp and 2.tmp are gone.
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files), QStringList{"texto.bin"});

    // A temporary file in a folder that cannot exist fails before anything is written.
    EXPECT_THROW(GravarArquivoNovo(pasta + "/outro.bin", pasta + "/nao/existe.tmp", "x"),
                 EArquivoNovo);
    EXPECT_FALSE(QFile::exists(pasta + "/outro.bin"));
}

TEST(ArquivoNovo, LeituraSoDeArquivoDoDono) {
    QTemporaryDir raiz;
    const QString caminho = raiz.path() + "/chave";
    EXPECT_THROW(LerArquivoDoDono(caminho), EArquivoNovo);
    GravarArquivoNovo(caminho, raiz.path() + "/t.tmp", QByteArray(32, '\x07'));
    EXPECT_EQ(LerArquivoDoDono(caminho), QByteArray(32, '\x07'));
    // Each mode adds a single bit to 0600: read or write, for the group or for others.
    for (mode_t modo : {0640, 0604, 0620, 0602}) {
        ASSERT_EQ(::chmod(QFile::encodeName(caminho).constData(), modo), 0);
        EXPECT_THROW(LerArquivoDoDono(caminho), EArquivoNovo) << modo;
    }
    // A folder can be opened for reading, so it is the regular-file check that refuses it.
    EXPECT_THROW(LerArquivoDoDono(raiz.path()), EArquivoNovo);
}

}  // namespace
}  // namespace platform::os
