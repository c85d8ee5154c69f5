#include "framework/startup/core/embaralhar_senha.h"

#include "platform/os/installation_secrets.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace framework {
namespace {

// A fixed key of the right length for the tests (not the key of any installation).
const QString kChaveTeste =
    QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789-çabcdefghijklmnop");

TEST(EmbaralharSenhaTest, ScramblesToRandomHexThatUnscramblesBack) {
    const QString a = EmbaralharSenha(kEmbaralhar, "abc", kChaveTeste);
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{8}$").match(a).hasMatch()) << a.toStdString();
    EXPECT_EQ(EmbaralharSenha(kDesembaralhar, a, kChaveTeste), "abc");

    // The start value is random: a few scrambles of one password differ, all read back.
    QSet<QString> vistos;
    for (int i = 0; i < 8; ++i) {
        const QString s = EmbaralharSenha(kEmbaralhar, "SENHA1", kChaveTeste);
        vistos.insert(s);
        EXPECT_EQ(EmbaralharSenha(kDesembaralhar, s, kChaveTeste), "SENHA1");
    }
    EXPECT_GT(vistos.size(), 1);
}

TEST(EmbaralharSenhaTest, EveryCharacterCodeFrom1To254RoundTrips) {
    QString todos;
    for (int c = 1; c <= 254; ++c) {
        todos += QChar(char16_t(c));
    }
    // Longer than the key, so the key position wraps around.
    const QString s = EmbaralharSenha(kEmbaralhar, todos, kChaveTeste);
    EXPECT_EQ(s.size(), 2 + 2 * todos.size());
    EXPECT_EQ(EmbaralharSenha(kDesembaralhar, s, kChaveTeste), todos);
}

// Stored texts scrambled with fixed start values read back with the fixed key.
struct Armazenado {
    const char* armazenado;
    const char16_t* senha;
};
class EmbaralharSenhaArmazenadaTest : public ::testing::TestWithParam<Armazenado> {};

TEST_P(EmbaralharSenhaArmazenadaTest, UnscramblesAStoredText) {
    const auto& p = GetParam();
    EXPECT_EQ(EmbaralharSenha(kDesembaralhar, QString::fromLatin1(p.armazenado), kChaveTeste),
              QString::fromUtf16(p.senha));
}

INSTANTIATE_TEST_SUITE_P(Fixos, EmbaralharSenhaArmazenadaTest,
                         ::testing::Values(Armazenado{"5ACC50DD22E67E", u"Senha1"},
                                           Armazenado{"5acc50dd22e67e", u"Senha1"},
                                           Armazenado{"FF86D14FA9", u"ç-Z~"},
                                           // A single digit at the end is ignored.
                                           Armazenado{"5ACC50DD22E67E3", u"Senha1"}));

class EmbaralharSenhaInvalidaTest : public ::testing::TestWithParam<std::tuple<int, const char*>> {
};

TEST_P(EmbaralharSenhaInvalidaTest, GivesAnEmptyText) {
    const auto& [modo, texto] = GetParam();
    EXPECT_EQ(EmbaralharSenha(modo, QString::fromLatin1(texto), kChaveTeste), "");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EmbaralharSenhaInvalidaTest,
    ::testing::Values(std::make_tuple(kDesembaralhar, ""), std::make_tuple(kDesembaralhar, "5A"),
                      std::make_tuple(kDesembaralhar, "5ACCXZ"),
                      std::make_tuple(kDesembaralhar, "G0CC"), std::make_tuple(kEmbaralhar, ""),
                      std::make_tuple(2, "abc"), std::make_tuple(-1, "5ACC50")));

TEST(EmbaralharSenhaTest, AnotherKeyReadsAnotherTextWithoutError) {
    QString outra = kChaveTeste;
    outra[0] = QLatin1Char('z');
    const QString lido = EmbaralharSenha(kDesembaralhar, "5ACC50DD22E67E", outra);
    EXPECT_EQ(lido.size(), 6);
    EXPECT_NE(lido, "Senha1");
    EXPECT_EQ(EmbaralharSenha(kEmbaralhar, "abc", ""), "");
}

class LerChaveSenhasTest : public ::testing::Test {
protected:
    void SetUp() override { qunsetenv("BACKOFFICE_CHAVE_SENHAS"); }
    void TearDown() override { qunsetenv("BACKOFFICE_CHAVE_SENHAS"); }
    QString Gravar(const QString& conteudo) {
        const QString caminho = pasta_.filePath("secrets.conf");
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo.toUtf8());
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return caminho;
    }
    QTemporaryDir pasta_;
};

TEST_F(LerChaveSenhasTest, ReadsTheKeyOfTheInstallation) {
    EXPECT_EQ(LerChaveSenhas(Gravar("chavesenhas=" + kChaveTeste + "\n")), kChaveTeste);
}

TEST_F(LerChaveSenhasTest, RefusesAMissingOrShortKeyWithoutShowingIt) {
    EXPECT_THROW(LerChaveSenhas(Gravar("outra=x\n")), EChaveSenhas);
    try {
        LerChaveSenhas(Gravar("chavesenhas=segredo-curto\n"));
        FAIL();
    } catch (const EChaveSenhas& e) {
        EXPECT_FALSE(e.Mensagem().contains("segredo-curto"));
        EXPECT_TRUE(e.Mensagem().contains("54"));
    }
    QString comEmoji = kChaveTeste;
    comEmoji[3] = QChar(0x20AC);
    EXPECT_FALSE(ChaveSenhasValida(comEmoji));
}

TEST_F(LerChaveSenhasTest, TheEnvironmentStandsForTheFile) {
    qputenv("BACKOFFICE_CHAVE_SENHAS", kChaveTeste.toUtf8());
    EXPECT_EQ(LerChaveSenhas(Gravar("")), kChaveTeste);
}

}  // namespace
}  // namespace framework
