/*
 * Exercises the connection definition, its re-pointing and the connection factories against real
 * databases, embedded first and then over TCP when a server is available. Each test builds a
 * ConfigTeste, then a TDtmConn on it: the constructor reads the address and login at once, so both
 * must be in place before it. Reads go through the functions of controle.h, which open connections
 * of their own on the global definition, so they show where that definition really points.
 */
#include "framework/startup/store/dtm_conn.h"

#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/controle.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/db/connection_definitions.h"
#include "platform/db/errors.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <cstdlib>

namespace framework {
namespace {

using platform::db::ConnectionDefinitions;
using platform::db::ConnectionParams;

// A config.ini in a temporary folder pointing at the given database, and the database
// login in the environment, as an installation would have them.
class ConfigTeste {
public:
    // pasta_ is declared before config_ because the file path given to config_ comes from it; on
    // destruction config_ goes first, while the folder still exists.
    explicit ConfigTeste(const ConnectionParams& p) : config_(pasta_.filePath("config.ini")) {
        config_.AcessoBanco().SetServidor(p.server);
        config_.AcessoBanco().SetPorta(p.port);
        config_.AcessoBanco().SetCaminho(p.database);
        qputenv("BACKOFFICE_DB_USER", p.user.toUtf8());
        qputenv("BACKOFFICE_DB_PASSWORD", p.password.toUtf8());
    }
    ~ConfigTeste() {
        // The variables belong to the whole process, so they are removed to keep this login from
        // reaching later tests.
        qunsetenv("BACKOFFICE_DB_USER");
        qunsetenv("BACKOFFICE_DB_PASSWORD");
    }
    TConfigINI& Config() { return config_; }
    QString Arquivo() const { return pasta_.filePath("config.ini"); }

private:
    QTemporaryDir pasta_;
    TConfigINI config_;
};

// Two transactional connections of the factory update one row: with "nowait" the second
// fails at once with the lock conflict instead of waiting for the first.
void SegundoEscritorFalhaNaHora(const ConnectionParams& params) {
    ConfigTeste cfg(params);
    // Declared after cfg so that it is destroyed first: it keeps a reference to the TConfigINI
    // inside.
    TDtmConn dtm(cfg.Config());
    auto primeira = CriarConexaoTransacional();
    auto segunda = CriarConexaoTransacional();
    primeira->StartTransaction();
    primeira->ExecSQL("update TBCONTROLE set DTULTIMO_BKP = current_date");
    segunda->StartTransaction();
    // The first transaction has neither committed nor rolled back, so its change still locks the
    // row.
    EXPECT_THROW(segunda->ExecSQL("update TBCONTROLE set DTULTIMO_BKP = current_date"),
                 platform::db::LockConflictError);
    // Both updates are undone, leaving the backup date as it was found.
    segunda->Rollback();
    primeira->Rollback();
}

class DtmConnEmbarcadoTest : public teste::TesteComBanco<testsupport::BancoTeste> {};

TEST_F(DtmConnEmbarcadoTest, RegistersTheDefinitionFromConfigIni) {
    ConfigTeste cfg(banco_->Params());
    TDtmConn dtm(cfg.Config());
    const auto params = ConnectionDefinitions::Global().Params(kDefinicaoConexao);
    // The keys are collected in the order the definition gives them, so the comparison below
    // checks their order as well as their presence.
    QStringList chaves;
    for (const auto& [chave, valor] : params) {
        chaves << chave;
    }
    EXPECT_EQ(chaves, (QStringList{"DriverID", "Server", "Port", "Database", "OSAuthent",
                                   "User_Name", "Password", "Protocol", "CharacterSet"}));
    const auto& defs = ConnectionDefinitions::Global();
    EXPECT_EQ(defs.Param(kDefinicaoConexao, "DriverID"), "FB");
    EXPECT_EQ(defs.Param(kDefinicaoConexao, "Port"), "3050");
    EXPECT_EQ(defs.Param(kDefinicaoConexao, "Database"), banco_->Params().database);
    EXPECT_EQ(defs.Param(kDefinicaoConexao, "CharacterSet"), "ISO8859_1");
    EXPECT_FALSE(dtm.FDConn().IsOpen()) << "nothing is opened at creation";
}

// With server, port and path all equal AtualizarDestino returns before its Close calls, so a
// connection in use is not interrupted.
TEST_F(DtmConnEmbarcadoTest, UnchangedAddressLeavesTheOpenConnectionOpen) {
    ConfigTeste cfg(banco_->Params());
    TDtmConn dtm(cfg.Config());
    dtm.FDConn().Open();
    dtm.AtualizarDestino();
    EXPECT_TRUE(dtm.FDConn().IsOpen());
}

TEST_F(DtmConnEmbarcadoTest, ChangedPathClosesBothConnectionsAndRepointsQueries) {
    testsupport::BancoTeste outro;
    ConfigTeste cfg(banco_->Params());
    TDtmConn dtm(cfg.Config());
    dtm.FDConn().Open();
    dtm.FDConnBD().Open();
    // The second database gets version 2500 so that it can be told from the first, which holds
    // 2521. The temporary connection works from parameters and so bypasses the definition under
    // test.
    platform::db::Connection(outro.Params()).ExecSQL("update TBCONTROLE set VERSAO_BANCO = 2500");

    cfg.Config().AcessoBanco().SetCaminho(outro.Params().database);
    dtm.AtualizarDestino();
    EXPECT_FALSE(dtm.FDConn().IsOpen());
    EXPECT_FALSE(dtm.FDConnBD().IsOpen());
    EXPECT_EQ(LerVersaoBanco(), "2500") << "the next query goes to the new database";
}

TEST_F(DtmConnEmbarcadoTest, ControlRowReads) {
    ConfigTeste cfg(banco_->Params());
    TDtmConn dtm(cfg.Config());
    EXPECT_EQ(LerVersaoBanco(), "2521");

    // Starts from a valid date, so an invalid one afterwards proves that the null column overwrote
    // it.
    QDate data(2000, 1, 1);
    EXPECT_TRUE(LerDataUltimoBackup(data));
    EXPECT_FALSE(data.isValid()) << "a null backup date reads as the zero date";

    auto escrita = CriarConexaoTransacional();
    // No transaction is started here, yet the next read, made on another connection, has to see
    // the new date: a statement run alone is committed by itself.
    escrita->ExecSQL("update TBCONTROLE set DTULTIMO_BKP = ?", {QDate(2026, 12, 1)});
    EXPECT_TRUE(LerDataUltimoBackup(data));
    EXPECT_EQ(data, QDate(2026, 12, 1));

    escrita->ExecSQL("delete from TBCONTROLE");
    EXPECT_FALSE(LerDataUltimoBackup(data)) << "an empty TBCONTROLE answers false";
    // Puts back a control row with version 2521, the value the other tests expect to read.
    escrita->ExecSQL("insert into TBCONTROLE (VERSAO_BANCO) values (2521)");
}

TEST_F(DtmConnEmbarcadoTest, FailingStatementLeavesNoConnectionBehind) {
    ConfigTeste cfg(banco_->Params());
    TDtmConn dtm(cfg.Config());
    // The count includes the attachment that asks for it, in both calls alike, so it does not
    // disturb the comparison.
    auto contar = [] {
        auto c = AbrirConsultaFireDAC("select count(*) from MON$ATTACHMENTS");
        return c->Fields(0).AsInteger();
    };
    const int antes = contar();
    for (int i = 0; i < 5; ++i) {
        EXPECT_THROW(AbrirConsultaFireDAC("select * from TABELA_INEXISTENTE"),
                     platform::db::DbError);
    }
    // Five leaked attachments would give antes + 5. A lower count is accepted because older
    // attachments may have ended meanwhile.
    EXPECT_LE(contar(), antes) << "failed opens do not pile up attachments";
}

TEST_F(DtmConnEmbarcadoTest, TwoWritersOnOneRowTheSecondFailsAtOnce) {
    SegundoEscritorFalhaNaHora(banco_->Params());
}

// Over TCP against the local server of the test run.
class DtmConnServidorTest : public ::testing::Test {
protected:
    // Skipping in SetUp also keeps the test body from running, so the tests can use banco_ without
    // checking it for null.
    void SetUp() override {
        if (!testsupport::BancoTeste::ServidorDisponivel()) {
            GTEST_SKIP() << "no Firebird server in the environment (BO_TEST_FB_*)";
        }
        banco_ = std::make_unique<testsupport::BancoTeste>(testsupport::BancoTeste::Modo::Servidor);
    }
    std::unique_ptr<testsupport::BancoTeste> banco_;
};

TEST_F(DtmConnServidorTest, ChangingOnlyThePortRepointsTheNextQuery) {
    ConfigTeste cfg(banco_->Params());
    TDtmConn dtm(cfg.Config());
    EXPECT_EQ(LerVersaoBanco(), "2521");
    // FDConn is opened so that the later check proves a changed port alone, with the same server
    // and path, is enough to close it.
    dtm.FDConn().Open();

    cfg.Config().AcessoBanco().SetPorta(3999);
    dtm.AtualizarDestino();
    EXPECT_FALSE(dtm.FDConn().IsOpen());
    try {
        LerVersaoBanco();
        FAIL() << "nothing listens on port 3999";
    } catch (const platform::db::ConnectionFailedError& e) {
        // The message must carry the new port, 3999, which shows that the attempt used the
        // re-pointed definition and not a pooled link to the old address.
        EXPECT_TRUE(
            e.Mensagem().startsWith("Servidor \"" + banco_->Params().server + "\" (porta 3999)"))
            << e.what();
        EXPECT_FALSE(e.Mensagem().contains(banco_->Params().password));
    }

    // Returning to the real port must work after the failed attempt, so the failure may leave
    // nothing behind that blocks the definition.
    cfg.Config().AcessoBanco().SetPorta(banco_->Params().port);
    dtm.AtualizarDestino();
    EXPECT_EQ(LerVersaoBanco(), "2521");
}

TEST_F(DtmConnServidorTest, TwoWritersOnOneRowTheSecondFailsAtOnce) {
    SegundoEscritorFalhaNaHora(banco_->Params());
}

TEST_F(DtmConnServidorTest, WrongPasswordNamesTheAddressNotThePassword) {
    // A copy is altered, so banco_ keeps the right password for its own use; the wrong one reaches
    // TDtmConn through the environment set by ConfigTeste.
    ConnectionParams p = banco_->Params();
    p.password = "senha-errada-123";
    ConfigTeste cfg(p);
    TDtmConn dtm(cfg.Config());
    try {
        LerVersaoBanco();
        FAIL() << "the server refuses the login";
    } catch (const platform::db::ConnectionFailedError& e) {
        EXPECT_TRUE(e.Mensagem().contains(p.server)) << e.what();
        EXPECT_FALSE(e.Mensagem().contains("senha-errada-123"));
    }
}

}  // namespace
}  // namespace framework
