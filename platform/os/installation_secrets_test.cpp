/*
 * Runs Load and the lookups on small files written with chosen permissions. The cases cover
 * parsing, the precedence of the environment, the refusal of files open to other users, and error
 * messages that must point to the file or line without revealing its content. The fixture supplies
 * the folder and the writer, and since GoogleTest builds a new fixture for each test, no file
 * carries over.
 */
#include "platform/os/installation_secrets.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using platform::os::InstallationSecrets;
using platform::os::SecretsError;

class InstallationSecretsTest : public ::testing::Test {
protected:
    // Uses the same path at each call, so a second call within a test overwrites the first file.
    QString Write(const QByteArray& text, QFile::Permissions permissions) {
        const QString path = dir_.path() + "/secrets.conf";
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        // Setting the permissions explicitly makes the result independent of the umask the tests
        // run under.
        file.setPermissions(permissions);
        return path;
    }
    static constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

    QTemporaryDir dir_;
};

TEST_F(InstallationSecretsTest, ReadsKeysOfAnOwnerOnlyFile) {
    // The text combines spaces around '=', a blank line, both comment signs, and a value with its
    // own '=' and a trailing space.
    const QString path =
        Write("# login do Firebird\nFirebirdUsuario = SYSDBA\n\n; outro\nFirebirdSenha=a=b c \n",
              kOwnerOnly);
    const auto secrets = InstallationSecrets::Load(path);
    EXPECT_EQ(secrets.Value("firebirdusuario"), "SYSDBA");
    EXPECT_EQ(secrets.Value("FirebirdSenha"), "a=b c");
    EXPECT_FALSE(secrets.Contains("Ausente"));
    EXPECT_EQ(secrets.Value("Ausente"), "");
}

TEST_F(InstallationSecretsTest, EnvironmentOverridesTheFile) {
    const auto secrets = InstallationSecrets::Load(Write("FirebirdSenha=arquivo\n", kOwnerOnly));
    qputenv("BO_TEST_FB_PASSWORD", "ambiente");
    EXPECT_EQ(secrets.Value("FirebirdSenha", "BO_TEST_FB_PASSWORD"), "ambiente");
    // A variable that is set but empty must not hide the file's value.
    qputenv("BO_TEST_FB_PASSWORD", "");
    EXPECT_EQ(secrets.Value("FirebirdSenha", "BO_TEST_FB_PASSWORD"), "arquivo");
    // The environment belongs to the whole process, so the variable is removed to keep it from
    // reaching other tests.
    qunsetenv("BO_TEST_FB_PASSWORD");
}

TEST_F(InstallationSecretsTest, RefusesAFileOthersCanRead) {
    // Each entry adds one bit to 0600, giving 0640, 0604 and 0602. The write-only case expects the
    // same message as the readable ones.
    for (const QFile::Permissions permissions :
         {kOwnerOnly | QFile::ReadGroup, kOwnerOnly | QFile::ReadOther,
          kOwnerOnly | QFile::WriteOther}) {
        const QString path = Write("FirebirdSenha=segredo123\n", permissions);
        try {
            InstallationSecrets::Load(path);
            ADD_FAILURE() << "file accepted";
        } catch (const SecretsError& e) {
            EXPECT_TRUE(e.Mensagem().contains("pode ser lido por outros usuários"));
            EXPECT_TRUE(e.Mensagem().contains(path));
            // The value stands in the refused file, so its absence from the message shows that
            // secrets do not leak into errors.
            EXPECT_FALSE(e.Mensagem().contains("segredo123"));
        }
    }
}

TEST_F(InstallationSecretsTest, NamesABadLineWithoutShowingIt) {
    const QString path = Write("FirebirdUsuario=SYSDBA\nsegredo-sem-chave\n", kOwnerOnly);
    try {
        InstallationSecrets::Load(path);
        ADD_FAILURE() << "bad line accepted";
    } catch (const SecretsError& e) {
        // Counting starts at 1 and the first line is valid, so the second is named. The trailing
        // space keeps "Linha 20" from matching.
        EXPECT_TRUE(e.Mensagem().startsWith("Linha 2 "));
        EXPECT_FALSE(e.Mensagem().contains("segredo-sem-chave"));
    }
}

TEST_F(InstallationSecretsTest, MissingFileIsEmpty) {
    EXPECT_FALSE(InstallationSecrets::Load(dir_.path() + "/nao-existe.conf").Contains("x"));
    // The folder exists, so stat succeeds and the regular-file check is what raises the error.
    EXPECT_THROW(InstallationSecrets::Load(dir_.path()), SecretsError);  // a folder
}

}  // namespace
