/*
 * Checks two file operations against a real temporary folder: writing a new file through a
 * temporary one, and moving a file, both of which must refuse an existing target. Each call is
 * judged by the errno it returns, with 0 for success, and then by what is left on disk, read back
 * through Ler. An exception is expected only where the test's own callback throws one.
 */
#include "platform/base/locked_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <stdexcept>

namespace platform::base {
namespace {

QByteArray Ler(const QString& arquivo) {
    QFile f(arquivo);
    // A file that cannot be opened reads as empty, so a match with a non-empty text also proves
    // that the file is there.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(WriteNewFileAtomically, WritesANewFileAndNeverReplacesOne) {
    QTemporaryDir dir;
    const QString alvo = dir.filePath("saida.txt");
    const QString temp = dir.filePath("{1}.tmp");
    EXPECT_EQ(WriteNewFileAtomically(alvo, "primeiro", temp), 0);
    EXPECT_EQ(Ler(alvo), QByteArray("primeiro"));
    EXPECT_FALSE(QFile::exists(temp));
    // Besides keeping the old content, the refused write has to remove its own temporary, as the
    // checks below demand.
    EXPECT_EQ(WriteNewFileAtomically(alvo, "segundo", temp), EEXIST);
    EXPECT_EQ(Ler(alvo), QByteArray("primeiro"));
    EXPECT_FALSE(QFile::exists(temp));
    // A failure once the temporary is open goes on and leaves neither file.
    const QString outro = dir.filePath("outro.txt");
    EXPECT_THROW(WriteNewFileAtomically(outro, "x", temp,
                                        [&] {
                                            // Seeing the temporary here shows that the throw comes
                                            // midway, after a file was made that has to be cleaned
                                            // up.
                                            EXPECT_TRUE(QFile::exists(temp));
                                            throw std::runtime_error("falha");
                                        }),
                 std::runtime_error);
    EXPECT_FALSE(QFile::exists(outro));
    EXPECT_FALSE(QFile::exists(temp));
    // A folder that is not there: the errno of the open.
    EXPECT_EQ(
        WriteNewFileAtomically(dir.filePath("nao/existe.txt"), "x", dir.filePath("nao/{2}.tmp")),
        ENOENT);
}

TEST(MoveFileNoReplace, MovesAndNeverReplacesATarget) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("Bkp"));
    const QString origem = dir.filePath("retorno.ret");
    const QString alvo = dir.filePath("Bkp/retorno.ret");
    ASSERT_EQ(WriteNewFileAtomically(origem, "novo", dir.filePath("{1}.tmp")), 0);
    ASSERT_EQ(WriteNewFileAtomically(alvo, "antigo", dir.filePath("{2}.tmp")), 0);
    // An existing target: both stay as they were.
    EXPECT_EQ(MoveFileNoReplace(origem, alvo), EEXIST);
    EXPECT_EQ(Ler(origem), QByteArray("novo"));
    EXPECT_EQ(Ler(alvo), QByteArray("antigo"));
    // With the target gone the very same move succeeds, so the target alone caused the refusal
    // above.
    ASSERT_TRUE(QFile::remove(alvo));
    EXPECT_EQ(MoveFileNoReplace(origem, alvo), 0);
    EXPECT_FALSE(QFile::exists(origem));
    EXPECT_EQ(Ler(alvo), QByteArray("novo"));
    // A source that is gone.
    EXPECT_EQ(MoveFileNoReplace(origem, dir.filePath("outro.ret")), ENOENT);
}

}  // namespace
}  // namespace platform::base
