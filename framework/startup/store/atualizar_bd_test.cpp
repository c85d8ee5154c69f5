#include "framework/startup/store/atualizar_bd.h"

#include "framework/testing/banco_suite_teste.h"
#include "platform/db/connection.h"
#include "platform/db/database_admin.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>

namespace framework {
namespace {

using platform::db::Connection;

QString Versao(int n) {
    return QStringLiteral("update TBCONTROLE set VERSAO_BANCO = %1;\n").arg(n);
}

// The updater runs on what the initialiser leaves: the build's template (made by it), writing
// its pages synchronously again as a new installation's database does.
class AtualizarBDTest : public teste::TesteComBanco<testsupport::BancoTeste> {
protected:
    static void SetUpTestSuite() {
        TesteComBanco::SetUpTestSuite();
        platform::db::SetForcedWrites(banco_->Params(), true);
        // Scripts mark their runs here, so a test sees what was committed.
        Connection(banco_->Params()).ExecSQL("create table ATUBD_TESTE (N integer)");
    }

    void SetUp() override {
        ASSERT_TRUE(pasta_.isValid());
        scripts_ = pasta_.filePath("SCRIPTS");
        log_ = pasta_.filePath("LOG");
        QDir().mkpath(scripts_);
        Connection c(banco_->Params());
        c.ExecSQL("delete from TBCONTROLE");
        c.ExecSQL("insert into TBCONTROLE (VERSAO_BANCO) values (2521)");
        c.ExecSQL("delete from ATUBD_TESTE");
    }

    void Escrever(const QString& nome, const QString& texto) {
        QFile f(scripts_ + "/" + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
    }

    void DefinirVersao(int versao) {
        Connection c(banco_->Params());
        c.ExecSQL("update TBCONTROLE set VERSAO_BANCO = ?", {versao});
    }

    int VersaoAtual() {
        Connection c(banco_->Params());
        return c.ExecScalar("select max(VERSAO_BANCO) from TBCONTROLE").toInt();
    }

    int MarcasGravadas() {
        Connection c(banco_->Params());
        return c.ExecScalar("select count(*) from ATUBD_TESTE").toInt();
    }

    // Runs the update; the error text when it stopped, else empty.
    QString Atualizar(bool exibirAviso = false) {
        TdtmAtualizarBD atualizador(
            [this](const QString& texto, const QString& titulo) {
                avisos_ << titulo + "|" + texto;
            },
            scripts_, log_);
        Connection conexao(banco_->Params());
        try {
            atualizador.VerificarVersaoEAtualizar(conexao, exibirAviso);
        } catch (const EAtualizacaoBD& e) {
            EXPECT_FALSE(conexao.IsOpen()) << "the connection is left closed";
            return e.Mensagem();
        }
        EXPECT_FALSE(conexao.IsOpen());
        return {};
    }

    QString ArquivoLog() const {
        const QStringList logs = QDir(log_).entryList({"ATUBD_*.LOG"}, QDir::Files);
        return logs.isEmpty() ? QString() : QDir(log_).filePath(logs.first());
    }

    QTemporaryDir pasta_;
    QString scripts_;
    QString log_;
    QStringList avisos_;
};

TEST_F(AtualizarBDTest, AtVersionWithoutScriptsFolderPassesAndWritesNoLog) {
    QDir(scripts_).removeRecursively();
    EXPECT_EQ(Atualizar(), "");
    EXPECT_EQ(ArquivoLog(), "") << "nothing was printed, so no log file";
    EXPECT_TRUE(avisos_.isEmpty());
}

TEST_F(AtualizarBDTest, LegacyScriptsRunThenEachControlledScriptInItsOwnTransaction) {
    DefinirVersao(2440);
    for (int n = 2441; n <= 2444; ++n) {
        // Legacy scripts: their errors are only reported and the run goes on.
        Escrever(QStringLiteral("UP%1.SQL").arg(n),
                 "insert into ATUBD_TESTE (N) values (" + QString::number(n) +
                     ");\ninsert into TABELA_QUE_NAO_EXISTE values (1);\n");
    }
    for (int n = 2445; n <= 2521; ++n) {
        Escrever(QStringLiteral("up%1.sql").arg(n),
                 "insert into ATUBD_TESTE (N) values (" + QString::number(n) + ");\n" + Versao(n));
    }
    EXPECT_EQ(Atualizar(), "");
    EXPECT_EQ(VersaoAtual(), 2521);
    EXPECT_EQ(MarcasGravadas(), 2521 - 2441 + 1);

    QFile log(ArquivoLog());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << "the day's log is written";
    const QString texto = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(
        QFileInfo(log.fileName()).fileName().contains(QRegularExpression("^ATUBD_\\d{8}\\.LOG$")));
    EXPECT_TRUE(texto.contains(
        QRegularExpression("^\\d\\d:\\d\\d:\\d\\d - ", QRegularExpression::MultilineOption)));
    EXPECT_TRUE(texto.contains("TABELA_QUE_NAO_EXISTE")) << "the legacy error is logged";
}

struct CasoDeParada {
    const char* nome;
    int versaoInicial;
    std::map<QString, QString> scripts;
    QString erro;
    int versaoFinal;
    bool scriptRodou;  // a script printed something, so the day's log exists
};

void PrintTo(const CasoDeParada& caso, std::ostream* os) {
    *os << caso.nome;
}

class AtualizarBDParadaTest : public AtualizarBDTest,
                              public ::testing::WithParamInterface<CasoDeParada> {};

TEST_P(AtualizarBDParadaTest, StopsWithItsMessageAndKeepsWhatWasCommitted) {
    const CasoDeParada& caso = GetParam();
    // What a stopped update keeps is read from a database writing as an installation's does.
    EXPECT_TRUE(testsupport::GravacaoForcada(banco_->Params()));
    DefinirVersao(caso.versaoInicial);
    for (const auto& [nome, texto] : caso.scripts) {
        Escrever(nome, texto);
    }
    EXPECT_EQ(Atualizar(), caso.erro);
    EXPECT_EQ(VersaoAtual(), caso.versaoFinal);
    EXPECT_EQ(MarcasGravadas(), 0) << "the failing script's changes are rolled back";
    EXPECT_EQ(ArquivoLog() != "", caso.scriptRodou)
        << "the log shows the messages up to the failure, and only when there are some";
}

const QString kMarca = "insert into ATUBD_TESTE (N) values (1);\n";

INSTANTIATE_TEST_SUITE_P(
    Paradas, AtualizarBDParadaTest,
    ::testing::Values(CasoDeParada{"BelowTheControlledSeries",
                                   2430,
                                   {{"UP2445.SQL", kMarca + Versao(2445)}},
                                   "Aplique UP2436.SQL antes dos scripts de integracao do PDV.",
                                   2430,
                                   false},
                      CasoDeParada{"MissingScript",
                                   2450,
                                   {{"UP2452.SQL", kMarca + Versao(2452)}},
                                   "Script UP2451.SQL ausente.",
                                   2450,
                                   false},
                      CasoDeParada{"ScriptLeavesVersionUnchanged",
                                   2450,
                                   {{"UP2451.SQL", kMarca}},
                                   "Falha ao aplicar UP2451.SQL.",
                                   2450,
                                   true},
                      CasoDeParada{"SyntaxErrorRollsBack",
                                   2450,
                                   {{"UP2451.SQL", kMarca + "selec nada;\n" + Versao(2451)}},
                                   "Falha ao aplicar UP2451.SQL.",
                                   2450,
                                   true},
                      CasoDeParada{"CommitInsideScriptIsRefused",
                                   2450,
                                   {{"UP2451.SQL", kMarca + "commit;\n" + Versao(2451)}},
                                   "Falha ao aplicar UP2451.SQL.",
                                   2450,
                                   true},
                      CasoDeParada{"StopAfterCommittedScripts",
                                   2450,
                                   {{"UP2451.SQL", Versao(2451)}, {"UP2452.SQL", kMarca}},
                                   "Falha ao aplicar UP2452.SQL.",
                                   2451,
                                   true},
                      CasoDeParada{"StrayUpdateSqlIsNotANumber",
                                   2450,
                                   {{"UPDATE.SQL", kMarca}},
                                   "'DATE' não é um valor inteiro válido (script UPDATE.SQL).",
                                   2450,
                                   false}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(AtualizarBDTest, TwoControlRowsBlockBeforeAnyScript) {
    Connection c(banco_->Params());
    c.ExecSQL("insert into TBCONTROLE (VERSAO_BANCO) values (2450)");
    Escrever("UP2451.SQL", kMarca + Versao(2451));
    EXPECT_EQ(Atualizar(),
              "TBCONTROLE deve ter exatamente um registro de versão. A atualização foi "
              "bloqueada. Informe ao suporte técnico Morlan.");
    EXPECT_EQ(MarcasGravadas(), 0);
}

TEST_F(AtualizarBDTest, ScriptsBeyondTheSupportedVersionNeverRun) {
    Escrever("UP2600.SQL", kMarca + Versao(2600));
    EXPECT_EQ(Atualizar(), "");
    EXPECT_EQ(MarcasGravadas(), 0);
    EXPECT_EQ(VersaoAtual(), 2521);
}

TEST_F(AtualizarBDTest, UnsupportedVersionRaisesOrWarns) {
    DefinirVersao(2530);
    const QString mensagem =
        "Versão do Banco de dados atual não suportada pelo aplicativo, informe ao suporte "
        "técnico Morlan.";
    EXPECT_EQ(Atualizar(false), mensagem);
    EXPECT_TRUE(avisos_.isEmpty());
    EXPECT_EQ(Atualizar(true), "");
    EXPECT_EQ(avisos_, QStringList{"Aviso!|" + mensagem});
}

TEST_F(AtualizarBDTest, SeriesEndingBeforeTheSupportedVersionFailsTheCheck) {
    DefinirVersao(2519);
    Escrever("UP2520.SQL", Versao(2520));
    EXPECT_EQ(Atualizar(),
              "Versão do Banco de dados atual não suportada pelo aplicativo, informe ao suporte "
              "técnico Morlan.");
    EXPECT_EQ(VersaoAtual(), 2520);
}

TEST(AtualizarBDVersao, ClosedConnectionReadsMinusOne) {
    testsupport::BancoTeste banco;
    Connection conexao(banco.Params());
    TdtmAtualizarBD atualizador(nullptr);
    EXPECT_EQ(atualizador.GetVersaoAtualBD(conexao), -1);
    conexao.Open();
    EXPECT_EQ(atualizador.GetVersaoAtualBD(conexao), 2521) << "a new database is at 2521";
}

TEST(AtualizarBDConsole, LogsEchoErrorAndCommandWithTimeAndBlankLines) {
    TdtmAtualizarBD atualizador(nullptr);
    using K = platform::db::ScriptMessageKind;
    atualizador.FDScriptConsolePut("  eco  ", K::Echo);
    atualizador.FDScriptConsolePut("create table X", K::Command);
    atualizador.FDScriptConsolePut("falhou", K::Error);
    atualizador.FDScriptConsolePut("ignorada", K::Info);
    const QStringList& log = atualizador.LogAtualizacao();
    ASSERT_EQ(log.size(), 5);
    const QRegularExpression hora("^\\d\\d:\\d\\d:\\d\\d - ");
    EXPECT_TRUE(log[0].contains(hora));
    EXPECT_TRUE(log[0].endsWith(" - eco"));
    EXPECT_TRUE(log[1].endsWith(" - create table X"));
    EXPECT_EQ(log[2], "");
    EXPECT_TRUE(log[3].endsWith(" - falhou"));
    EXPECT_EQ(log[4], "");
}

}  // namespace
}  // namespace framework
