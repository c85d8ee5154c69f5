/*
 * Checks the exporter's settings against small INI files in a temporary folder, not against the
 * program's own. The fixture makes the folder and can write a file's bytes; each test then reads
 * through a fresh TConfigINI or LerConfigIniDe. Between them the tests pin the defaults, the three
 * shapes of the connection string, a write seen by a second object and the empty result for what
 * is absent.
 */
#include "tools/xmlexport/base/core/config_exportador.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace tools::xmlexport;

class ConfigExportador : public ::testing::Test {
protected:
    // Each test needs the folder; a failed assertion here skips the test body.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Arquivo(const char* nome, const QByteArray& conteudo) {
        const QString caminho = dir_.filePath(QString::fromLatin1(nome));
        QFile f(caminho);
        // EXPECT, because an ASSERT returns without a value and cannot stand in a function that
        // returns one. The file is flushed and closed as f goes out of scope, before the caller
        // reads it.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return caminho;
    }
    QTemporaryDir dir_;
};

TEST_F(ConfigExportador, ArquivoVazioDaOsPadroesDeCadaSecao) {
    const TConfigINI config(Arquivo("xmlexport.ini", ""));
    const char* const esperados[] = {"LOCALHOST:MORLAN.FDB", "LOCALHOST:MORLAN.FDB",
                                     "LOCALHOST:DADOS.FDB", "LOCALHOST:DADOS.FDB",
                                     "LOCALHOST:DADOS.FDB"};
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(config.ConexaoPDV(i), nullptr);
        // No port appears in the expected strings, since 3050 is left out.
        EXPECT_EQ(config.ConexaoPDV(i)->StringConexao(), QString::fromLatin1(esperados[i])) << i;
        EXPECT_EQ(config.ConexaoPDV(i)->Porta(), 3050);
        EXPECT_EQ(config.ConexaoPDV(i)->Servidor(), QStringLiteral("LOCALHOST"));
    }
    EXPECT_EQ(config.ConexaoPDV(5), nullptr);
    EXPECT_EQ(&config.ConexaoPDV02(), config.ConexaoPDV(2));
    EXPECT_EQ(config.DiretorioProcura(), QString());
    // A missing file reads the same.
    const TConfigINI ausente(dir_.filePath(QStringLiteral("nao_existe.ini")));
    EXPECT_EQ(ausente.ConexaoPDV00().StringConexao(), QStringLiteral("LOCALHOST:MORLAN.FDB"));
}

TEST_F(ConfigExportador, PortaServidorECaminho) {
    // Each section is incomplete in its own way: 00 has no port, 01 a port that is no number, 03
    // only a port, and 04 an empty server, whose port is then ignored.
    const TConfigINI config(Arquivo("xmlexport.ini",
                                    "[CONEXAO_PDV00]\r\nBancoServidor=caixa1\r\n"
                                    "BancoCaminho=C:\\PDV\\MORLAN.FDB\r\n"
                                    "[CONEXAO_PDV01]\r\nBancoPorta=abc\r\n"
                                    "[CONEXAO_PDV03]\r\nBancoPorta=3051\r\n"
                                    "[CONEXAO_PDV04]\r\nBancoServidor=\r\n"
                                    "BancoCaminho=/srv/pdv4/dados.fdb\r\nBancoPorta=3051\r\n"));
    EXPECT_EQ(config.ConexaoPDV00().StringConexao(), QStringLiteral("caixa1:C:\\PDV\\MORLAN.FDB"));
    EXPECT_EQ(config.ConexaoPDV01().Porta(), 3050);
    EXPECT_EQ(config.ConexaoPDV01().StringConexao(), QStringLiteral("LOCALHOST:MORLAN.FDB"));
    EXPECT_EQ(config.ConexaoPDV03().StringConexao(), QStringLiteral("LOCALHOST/3051:DADOS.FDB"));
    // An empty server names a database file for the embedded engine.
    EXPECT_EQ(config.ConexaoPDV04().StringConexao(), QStringLiteral("/srv/pdv4/dados.fdb"));
}

TEST_F(ConfigExportador, DiretorioProcuraLidoPorOutroObjeto) {
    const QString caminho = dir_.filePath(QStringLiteral("xmlexport.ini"));
    {
        TConfigINI config(caminho);
        // The file does not exist yet: the write creates it.
        config.SetDiretorioProcura(QStringLiteral("/srv/pdv/xml"));
    }
    const TConfigINI outro(caminho);
    EXPECT_EQ(outro.DiretorioProcura(), QStringLiteral("/srv/pdv/xml"));
    EXPECT_EQ(outro.ConexaoPDV02().StringConexao(), QStringLiteral("LOCALHOST:DADOS.FDB"));
}

TEST_F(ConfigExportador, LerConfigIniDoBancoDeDados) {
    const QString caminho = Arquivo("config.ini",
                                    "[Config]\r\nBancoServidor=servidor\r\nBancoPorta=3052\r\n"
                                    "BancoCaminho=D:\\DADOS\\DADOS.FDB\r\n");
    EXPECT_EQ(LerConfigIniDe(caminho, QStringLiteral("Config"), QStringLiteral("BancoServidor")),
              QStringLiteral("servidor"));
    // The file says [Config]: letter case in the section name does not count. The port comes back
    // as text.
    EXPECT_EQ(LerConfigIniDe(caminho, QStringLiteral("CONFIG"), QStringLiteral("BancoPorta")),
              QStringLiteral("3052"));
    EXPECT_EQ(LerConfigIniDe(caminho, QStringLiteral("Config"), QStringLiteral("Outra")),
              QString());
    EXPECT_EQ(LerConfigIniDe(dir_.filePath(QStringLiteral("falta.ini")), QStringLiteral("Config"),
                             QStringLiteral("BancoCaminho")),
              QString());
}

}  // namespace
