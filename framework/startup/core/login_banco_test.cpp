#include "framework/startup/core/login_banco.h"

#include "platform/os/installation_secrets.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace framework {
namespace {

class LoginBancoTest : public ::testing::Test {
protected:
    void SetUp() override {
        arquivo_ = pasta_.filePath(kArquivoLoginBanco);
        qunsetenv("BACKOFFICE_DB_USER");
        qunsetenv("BACKOFFICE_DB_PASSWORD");
    }

    void Escrever(const QByteArray& texto, QFile::Permissions permissoes) {
        QFile f(arquivo_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
        f.close();
        f.setPermissions(permissoes);
    }
    QTemporaryDir pasta_;
    QString arquivo_;
};

TEST_F(LoginBancoTest, WithoutFileOrEnvironmentTheUserIsSysdbaWithoutPassword) {
    const LoginBanco login = LerLoginBanco(arquivo_);
    EXPECT_EQ(login.usuario, "SYSDBA");
    EXPECT_EQ(login.senha, "");
}

TEST_F(LoginBancoTest, FileReadableOnlyByItsOwnerGivesTheLoginAndEnvironmentWins) {
    Escrever("usuario=BACKOFFICE\nsenha=s3gr3d0\n", QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(LerLoginBanco(arquivo_).usuario, "BACKOFFICE");
    EXPECT_EQ(LerLoginBanco(arquivo_).senha, "s3gr3d0");
    qputenv("BACKOFFICE_DB_PASSWORD", "da-variavel");
    EXPECT_EQ(LerLoginBanco(arquivo_).senha, "da-variavel");
    qunsetenv("BACKOFFICE_DB_PASSWORD");
}

TEST_F(LoginBancoTest, FileThatOthersCanReadIsRefusedWithoutShowingThePassword) {
    Escrever("senha=s3gr3d0\n", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    try {
        LerLoginBanco(arquivo_);
        FAIL() << "a login file others can read is refused";
    } catch (const platform::os::SecretsError& e) {
        EXPECT_FALSE(e.Mensagem().contains("s3gr3d0"));
    }
}

}  // namespace
}  // namespace framework
