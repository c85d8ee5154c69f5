#include "framework/messages/core/redacao_diagnostico.h"

#include <gtest/gtest.h>

namespace {

struct TCasoRedacao {
    const char* Nome;
    const char* Entrada;
    const char* Saida;
};

class RedigirDiagnosticoTest : public ::testing::TestWithParam<TCasoRedacao> {};

TEST_P(RedigirDiagnosticoTest, ReplacesExactlyWhatTheRuleMatches) {
    EXPECT_EQ(framework::RedigirDiagnostico(QString::fromUtf8(GetParam().Entrada)).toStdString(),
              GetParam().Saida);
}

INSTANTIATE_TEST_SUITE_P(
    Regras, RedigirDiagnosticoTest,
    ::testing::Values(
        // 1. private keys
        TCasoRedacao{
            "ChavePrivada",
            "a\n-----BEGIN RSA PRIVATE KEY-----\nMIIB\nxyz\n-----END RSA PRIVATE KEY-----\nb",
            "a\n[chave privada omitida]\nb"},
        TCasoRedacao{"CertificadoNaoEChave",
                     "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----",
                     "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----"},
        // 2. authorization header
        TCasoRedacao{"Authorization", "GET /\r\nAuthorization: Bearer abc.def\r\nHost: x",
                     "GET /\r\nAuthorization: [omitido]\r\nHost: x"},
        TCasoRedacao{"AuthorizationSemDoisPontos", "authorization pendente",
                     "authorization pendente"},
        // 3. XML elements
        TCasoRedacao{"XmlSenha", "<cfg><senha tipo=\"a\">abc</senha><u>j</u></cfg>",
                     "<cfg><senha tipo=\"a\">[omitido]</senha><u>j</u></cfg>"},
        TCasoRedacao{"XmlOutroElemento", "<cfg><usuario>joao</usuario></cfg>",
                     "<cfg><usuario>joao</usuario></cfg>"},
        // 4. single-quoted key and value
        TCasoRedacao{"AspasSimples", "{'token': 'abc def'}", "{'token': '[omitido]'}"},
        TCasoRedacao{"AspasSimplesOutraChave", "{'nome': 'abc'}", "{'nome': 'abc'}"},
        // 5. JSON
        TCasoRedacao{"Json", "{\"client_secret\" : \"a\\\"b\", \"id\": 1}",
                     "{\"client_secret\" : \"[omitido]\", \"id\": 1}"},
        TCasoRedacao{"JsonOutraChave", "{\"cliente\": \"abc\"}", "{\"cliente\": \"abc\"}"},
        // 6. plain key = value
        TCasoRedacao{"SenhaDoisPontos", "Falha: senha: Segredo123; usuario=ana",
                     "Falha: senha: [omitido]; usuario=ana"},
        TCasoRedacao{"ApiKeyIgual", "url?api-key=XYZ&x=1", "url?api-key=[omitido]&x=1"},
        TCasoRedacao{"PalavraDentroDeOutra", "senhas: 3", "senhas: 3"},
        // 7. credentials in addresses
        TCasoRedacao{"CredenciaisUrl", "via https://ana:s3nh4@proxy.local:8080/x",
                     "via https://[credenciais omitidas]@proxy.local:8080/x"},
        TCasoRedacao{"UrlSemCredenciais", "via https://proxy.local:8080/x",
                     "via https://proxy.local:8080/x"},
        // 8. Windows paths
        TCasoRedacao{"CaminhoWindows", "Arquivo C:\\Dados\\Minha Empresa\\nota.xml\nfim",
                     "Arquivo [caminho omitido]\nfim"},
        TCasoRedacao{"DoisPontosSemBarra", "Hora 10:30", "Hora 10:30"},
        // 8b. absolute POSIX paths
        TCasoRedacao{"CaminhoPosix", "Arquivo /home/ana/notas/nota 1.xml\nfim",
                     "Arquivo [caminho omitido]\nfim"},
        TCasoRedacao{"FracaoNaoECaminho", "Itens 1/2/3 e a/b", "Itens 1/2/3 e a/b"},
        // 9. network paths
        TCasoRedacao{"CaminhoRede", "Pasta \\\\servidor\\xml\\2024\\a.xml\r\nok",
                     "Pasta [caminho omitido]\r\nok"},
        TCasoRedacao{"BarraDuplaSemPasta", "a \\\\ b", "a \\\\ b"},
        // 10. e-mail
        TCasoRedacao{"Email", "Enviado para Ana.Silva+nfe@empresa.com.br.",
                     "Enviado para [email omitido]."},
        TCasoRedacao{"ArrobaSemDominio", "preco @ 10", "preco @ 10"},
        // 11. CPF, CNPJ and access keys
        TCasoRedacao{"CpfFormatado", "CPF 123.456.789-09", "CPF [identificador omitido]"},
        TCasoRedacao{"CnpjFormatado", "CNPJ 12.345.678/0001-95", "CNPJ [identificador omitido]"},
        TCasoRedacao{"CnpjDigitos", "doc 12345678000195 ok", "doc [identificador omitido] ok"},
        TCasoRedacao{"CpfDigitos", "doc 12345678909", "doc [identificador omitido]"},
        TCasoRedacao{"ChaveAcesso", "chave 35240112345678000195550010000000011000000019",
                     "chave [identificador omitido]"},
        TCasoRedacao{"NumeroCurto", "nota 123456 serie 1", "nota 123456 serie 1"},
        TCasoRedacao{"DozeDigitos", "lote 123456789012", "lote 123456789012"},
        // 11b. alphanumeric CNPJ and keys with letters in the issuer's positions
        TCasoRedacao{"CnpjAlfanumericoFormatado", "CNPJ 12.ABC.345/01DE-35",
                     "CNPJ [identificador omitido]"},
        TCasoRedacao{"CnpjAlfanumerico", "CNPJ 12ABC34501DE35", "CNPJ [identificador omitido]"},
        TCasoRedacao{"ChaveAlfanumerica", "chave 352401ABCDEFGH000195550010000000011000000019",
                     "chave [identificador omitido]"},
        TCasoRedacao{"PalavraMaiuscula", "ERRO CONFIGURACAO geral", "ERRO CONFIGURACAO geral"},
        TCasoRedacao{"CnpjMinusculo", "id 12abc34501de35", "id 12abc34501de35"}),
    [](const auto& info) { return std::string(info.param.Nome); });

TEST(RedigirDiagnostico, RulesRunInOrderOnTheSameText) {
    const QString texto = QString::fromUtf8(
        "Falha ao enviar para fiscal@empresa.com.br com senha=abc\r\n"
        "Detalhes: C:\\NFe\\35240112345678000195550010000000011000000019-nfe.xml");
    EXPECT_EQ(framework::RedigirDiagnostico(texto),
              QString::fromUtf8("Falha ao enviar para [email omitido] com senha=[omitido]\r\n"
                                "Detalhes: [caminho omitido]"));
}

}  // namespace
