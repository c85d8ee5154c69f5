#include "tools/xmlexport/base/core/ocultar_segredos.h"

#include <gtest/gtest.h>

namespace {

using tools::xmlexport::OcultarSegredos;

struct CasoSegredo {
    const char* nome;
    const char* texto;
    const char* esperado;
};

class Redacao : public ::testing::TestWithParam<CasoSegredo> {};

TEST_P(Redacao, ComoGravadoNoLog) {
    const auto& c = GetParam();
    EXPECT_EQ(OcultarSegredos(QString::fromUtf8(c.texto)).toStdString(), std::string(c.esperado));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Redacao,
    ::testing::Values(
        CasoSegredo{"dois_pontos", "certificado_senha: x", "certificado_senha:[OMITIDO]"},
        CasoSegredo{"aspas_simples", "Senha = 'abc def'; usuario=ana",
                    "Senha=[OMITIDO]; usuario=ana"},
        CasoSegredo{"aspas_duplas", "PASSWORD=\"a b\",x", "PASSWORD=[OMITIDO],x"},
        CasoSegredo{"varias_chaves", "smtp_senha=1 ws_proxy_senha:2 pwd=3 DadosPFX=MIIB==",
                    "smtp_senha=[OMITIDO] ws_proxy_senha:[OMITIDO] pwd=[OMITIDO] "
                    "DadosPFX=[OMITIDO]"},
        CasoSegredo{"json", "{\"Senha\": \"s3gr\\\"edo\", \"usuario\": \"ana\"}",
                    "{\"Senha\": \"[OMITIDO]\", \"usuario\": \"ana\"}"},
        CasoSegredo{"json_colado", "{\"password\":\"x\"}", "{\"password\":\"[OMITIDO]\"}"},
        // The key must begin at a word boundary: UsuarioSenha is not the key senha.
        CasoSegredo{"fim_de_palavra", "UsuarioSenha=x", "UsuarioSenha=x"},
        CasoSegredo{"sem_gatilho", "Chave 3525; cStat=100", "Chave 3525; cStat=100"},
        CasoSegredo{"pem_rsa",
                    "antes\n-----BEGIN RSA PRIVATE KEY-----\nMIIEow\nABCD\n"
                    "-----END RSA PRIVATE KEY-----\ndepois",
                    "antes\n[CHAVE PRIVADA OMITIDA]\ndepois"},
        CasoSegredo{"pem_dois_blocos",
                    "-----BEGIN PRIVATE KEY-----\nA\n-----END PRIVATE KEY----- meio "
                    "-----begin encrypted private key-----\nB\n-----end encrypted private "
                    "key-----",
                    "[CHAVE PRIVADA OMITIDA] meio [CHAVE PRIVADA OMITIDA]"},
        CasoSegredo{"certificado_publico_fica",
                    "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----",
                    "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----"}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
