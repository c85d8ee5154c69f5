#include "platform/log/redaction.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

using platform::log::RedactSecrets;

struct RedactionCase {
    const char* name;
    const char* input;
    const char* expected;
};

class RedactionTest : public ::testing::TestWithParam<RedactionCase> {};

TEST_P(RedactionTest, ReplacesTheSecretAndKeepsTheRest) {
    const RedactionCase& c = GetParam();
    EXPECT_EQ(RedactSecrets(QString::fromUtf8(c.input)).toStdString(), std::string(c.expected));
}

const RedactionCase kCases[] = {
    {"plain_text_unchanged", "Conexão aberta em 10.0.0.5/3050:DADOS.FDB",
     "Conexão aberta em 10.0.0.5/3050:DADOS.FDB"},
    {"senha_equals", "usuario=SYSDBA senha=masterkey porta=3050",
     "usuario=SYSDBA senha=****** porta=3050"},
    {"password_connection_string", "User=SYSDBA;Password=s3cr3t;Database=x",
     "User=SYSDBA;Password=******;Database=x"},
    {"compound_name_and_colon", "ProxyPassword: abc123 proxy=1.2.3.4",
     "ProxyPassword: ****** proxy=1.2.3.4"},
    {"json_quoted", R"({"user":"ana","password": "p@ss word","x":1})",
     R"({"user":"ana","password": "******","x":1})"},
    {"query_token", "GET /api?access_token=abc.def&page=2", "GET /api?access_token=******&page=2"},
    {"xml_element", "<cfg><SenhaCertificado>1234</SenhaCertificado><uf>SP</uf></cfg>",
     "<cfg><SenhaCertificado>******</SenhaCertificado><uf>SP</uf></cfg>"},
    {"xml_prefixed_with_attribute", "<ns:senha tipo=\"x\">abc</ns:senha>",
     "<ns:senha tipo=\"x\">******</ns:senha>"},
    {"address_credentials", "proxy http://joao:segredo1@proxy.local:8080/",
     "proxy http://joao:******@proxy.local:8080/"},
    {"word_senha_in_sentence", "Senha inválida para o usuário", "Senha inválida para o usuário"},
    {"name_inside_other_word_not_short", "spin=3 passo=2", "spin=3 passo=2"},
    {"private_key_block",
     "antes -----BEGIN PRIVATE KEY-----\nMIIEvQIBADANBgkqhkiG9w0BAQEFAASC\n-----END PRIVATE "
     "KEY----- depois",
     "antes [CHAVE PRIVADA REMOVIDA] depois"},
    {"rsa_private_key_cut_short", "chave: -----BEGIN RSA PRIVATE KEY-----\nMIIEpAIBAAKCAQEA",
     "chave: [CHAVE PRIVADA REMOVIDA]"},
    {"certificate_block",
     "-----BEGIN CERTIFICATE-----\nMIIDdzCCAl+gAwIBAgIE\n-----END CERTIFICATE-----",
     "[CERTIFICADO REMOVIDO]"},
};

INSTANTIATE_TEST_SUITE_P(Cases, RedactionTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Redaction, RemovesLongBase64CertificateData) {
    const QString blob =
        QString(QStringLiteral("MIIKpAIBAzCCCl4GCSqGSIb3DQEHAaCCCk8Egg")).repeated(8);
    const QString text = QStringLiteral("<X509Certificate>%1</X509Certificate> ok").arg(blob);
    const QString out = RedactSecrets(text);
    EXPECT_FALSE(out.contains(QStringLiteral("MIIKpAIB")));
    EXPECT_EQ(
        out, QStringLiteral("<X509Certificate>[DADOS CODIFICADOS REMOVIDOS]</X509Certificate> ok"));
}

TEST(Redaction, KeepsAccessKeysAndLongWordsOrPaths) {
    const QString texts[] = {
        QStringLiteral("Chave 35240512345678000199550010000001231000001234 NCM 84713012"),
        QStringLiteral("/home/usuario/Documentos/").repeated(6) + QStringLiteral("arquivo.xml"),
        QStringLiteral("AAAAAAAAAA").repeated(15),
    };
    for (const QString& text : texts) {
        EXPECT_EQ(RedactSecrets(text), text);
    }
}

TEST(Redaction, RemovesEverySecretOfAText) {
    const QString out = RedactSecrets(
        QStringLiteral("senha=um; token=dois\n<password>tres</password> pwd='quatro'"));
    for (const char* secret : {"um", "dois", "tres", "quatro"}) {
        EXPECT_FALSE(out.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(secret))))
            << secret << " in " << out.toStdString();
    }
}

}  // namespace
