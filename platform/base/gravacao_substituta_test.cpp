// Writing beside a target and moving over it: the target is replaced whole or kept.
#include "platform/base/gravacao_substituta.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace platform::base {
namespace {

// A file that cannot be opened gives "<missing>", so that it is not mistaken for an empty one.
QByteArray Ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper. The file
// is closed on return, so its data has left Qt's buffer before GravarSubstituindo syncs it.
void Escrever(const QString& caminho, const QByteArray& dados) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

TEST(GravacaoSubstitutaTest, ReplacesWholeOrKeepsTheTarget) {
    QTemporaryDir pasta;
    const QString alvo = pasta.filePath(QStringLiteral("saida.csv"));
    const QString temp = NomeTemporarioAoLado(alvo, QStringLiteral(".csv"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/[A-Z0-9]{8}\\.[A-Z0-9]{3}\\.csv$"))
                    .match(temp)
                    .hasMatch())
        << temp.toStdString();
    // Both must share a folder for the rename to stay within one file system.
    EXPECT_EQ(QFileInfo(temp).absolutePath(), QFileInfo(alvo).absolutePath());

    Escrever(alvo, "antigo");
    GravarSubstituindo(alvo, temp, [](const QString& c) { Escrever(c, "novo"); });
    EXPECT_EQ(Ler(alvo), QByteArray("novo"));
    EXPECT_FALSE(QFile::exists(temp));

    // A failure while writing leaves the old content and no temporary file.
    const QString temp2 = NomeTemporarioAoLado(alvo, QStringLiteral(".csv"));
    // The temporary file already holds "meio" when the exception comes, so this covers the removal
    // of a half-written file.
    EXPECT_THROW(GravarSubstituindo(alvo, temp2,
                                    [](const QString& c) {
                                        Escrever(c, "meio");
                                        throw std::runtime_error("interrompido");
                                    }),
                 std::runtime_error);
    EXPECT_EQ(Ler(alvo), QByteArray("novo"));
    // Listing the whole folder also catches leftovers under another name.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{"saida.csv"});

    // A read-only target is not replaced.
    QFile::setPermissions(alvo, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    const QString temp3 = NomeTemporarioAoLado(alvo, QStringLiteral(".csv"));
    // The writing itself succeeds here; the refusal comes afterwards, from the check of the
    // target's owner permission, and the finished temporary file must still go.
    EXPECT_THROW(GravarSubstituindo(alvo, temp3, [](const QString& c) { Escrever(c, "outro"); }),
                 std::runtime_error);
    EXPECT_EQ(Ler(alvo), QByteArray("novo"));
    EXPECT_FALSE(QFile::exists(temp3));
    QFile::setPermissions(alvo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // A folder that does not exist fails with the system's text.
    const QString longe = pasta.filePath(QStringLiteral("nao/existe.csv"));
    // The temporary name lies in the same missing folder, so the failure arises in the writing
    // function and not in the sync or the rename. Its exception must reach the caller unchanged in
    // type.
    EXPECT_THROW(GravarSubstituindo(longe, NomeTemporarioAoLado(longe, QStringLiteral(".csv")),
                                    [](const QString& c) {
                                        QFile f(c);
                                        if (!f.open(QIODevice::WriteOnly)) {
                                            // Thrown by hand because QFile reports a failed open
                                            // through its return value, and GravarSubstituindo
                                            // learns of a failed write only by an exception.
                                            throw std::runtime_error(f.errorString().toStdString());
                                        }
                                    }),
                 std::runtime_error);
}

}  // namespace
}  // namespace platform::base
