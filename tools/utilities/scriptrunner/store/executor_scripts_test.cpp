/*
 * Checks script runs, the selection label and the database list, using one test database shared by
 * the fixture's tests. SetUp brings the table back to the single row 100 'antes', and Linhas reads
 * it through a connection of its own, so the text it returns shows what a run committed. Dialogs
 * go to a recorder that also gives the prepared answers, and the tests read messages, titles and
 * buttons from it. The ConfigBD test stands outside the fixture and works on files in a temporary
 * folder.
 */
#include "tools/utilities/scriptrunner/store/executor_scripts.h"

#include "framework/login/core/empresas_entrada.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/connection.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tools::scriptrunner {
namespace {

using framework::TExibidorTeste;
using framework::TMensagemControl;

// ASSERT_TRUE leaves this helper and not the test that called it: after a failed open the test is
// marked as failed but goes on.
void Gravar(const QString& caminho, const QByteArray& conteudo) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
}

// A file that cannot be opened reads as an empty string, so a check that some text is present
// fails, while a check that it is absent passes.
QString Ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// GoogleTest builds a new fixture object for each test, so the folder, the log path and the
// recorder are fresh each time. The database is static and lives from SetUpTestSuite to
// TearDownTestSuite.
class ExecutorScripts : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        platform::db::Connection c(banco_->Params());
        c.ExecSQL(QStringLiteral(
            "create table SCRIPT_T (ID integer not null primary key, S varchar(20))"));
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    void SetUp() override {
        exibidor_ = std::make_shared<TExibidorTeste>();
        // The message service is shared by the process, so TearDown takes the recorder out again;
        // otherwise dialogs raised after this test would still go to it.
        TMensagemControl::DefinirExibidor(exibidor_);
        platform::db::Connection c(banco_->Params());
        c.ExecSQL(QStringLiteral("delete from SCRIPT_T"));
        // ID 100 lies above the IDs 1 to 3 that the scripts insert, so this row comes last in
        // Linhas.
        c.ExecSQL(QStringLiteral("insert into SCRIPT_T values (100, 'antes')"));
        log_ = pasta_.filePath(QStringLiteral("scriptrunner.log"));
    }
    void TearDown() override { TMensagemControl::DefinirExibidor(nullptr); }

    static framework::LoginBanco Login() {
        return {banco_->Params().user, banco_->Params().password};
    }
    static TConfigBD Banco() {
        const auto& p = banco_->Params();
        return {p.server, p.port, p.database};
    }
    // Joins column S in ID order. The separate connection does not see uncommitted work: after a
    // rollback the result is "antes" again, and after a commit of rows 1 and 2 it is "A,A2,antes"
    // unless row 100 was changed.
    QString Linhas() {
        platform::db::Connection c(banco_->Params());
        return c
            .ExecScalar(
                QStringLiteral("select list(S, ',') from (select S from SCRIPT_T order by ID)"))
            .toString();
    }
    // Runs with a new executor, which ends with this call, so its error count is copied to erros_
    // for the test. The output lines are collected when `saida` is given; with null the callback
    // drops them.
    TFimExecucao Executar(const QStringList& arquivos, QStringList* saida = nullptr) {
        TExecutorScripts executor(Login());
        executor.AoSaida = [saida](const QString& m, platform::db::ScriptMessageKind) {
            if (saida != nullptr) {
                saida->append(m);
            }
        };
        const TConfigBD banco = Banco();
        const TFimExecucao fim = executor.Executar(pasta_.path(), &banco, arquivos, log_);
        erros_ = executor.Erros();
        return fim;
    }

    static testsupport::BancoTeste* banco_;
    QTemporaryDir pasta_;
    QString log_;
    int erros_ = 0;
    std::shared_ptr<TExibidorTeste> exibidor_;
};

testsupport::BancoTeste* ExecutorScripts::banco_ = nullptr;

// The three files end in LF, in CRLF and without a line break, so one run covers the endings that
// LinhasArquivo has to handle.
TEST_F(ExecutorScripts, RunsTheSelectedFilesInListOrderAndCommits) {
    Gravar(pasta_.filePath("A.SQL"), "insert into SCRIPT_T values (1, 'A');\n");
    Gravar(pasta_.filePath("B.SQL"), "insert into SCRIPT_T values (2, 'B');\r\n");
    // Windows-1252 bytes: "Ação" in the old code page.
    Gravar(pasta_.filePath("C.SQL"), "insert into SCRIPT_T values (3, 'A\xe7\xe3o');");
    // The log of an earlier run goes.
    Gravar(log_, "EARLIER RUN\n");
    QStringList saida;
    EXPECT_EQ(Executar({"A.SQL", "B.SQL", "C.SQL"}, &saida), TFimExecucao::SemErros);
    EXPECT_EQ(Linhas(), QString::fromUtf8("A,B,Ação,antes"));
    // The two run-script lines appended to A name B and C.
    EXPECT_EQ(saida.filter(QStringLiteral("@")),
              QStringList({QStringLiteral("@B.SQL"), QStringLiteral("@C.SQL")}));
    // A run without errors asks no question: the success notice is its one dialog. ASSERT stops
    // the test here if the list is empty, before it is indexed.
    ASSERT_EQ(exibidor_->Dialogos.size(), 1);
    EXPECT_EQ(exibidor_->Dialogos[0].Mensagem, kMensagemSucesso);
    const QString log = Ler(log_);
    EXPECT_FALSE(log.contains("EARLIER RUN"));
    // The log opens with A's own command, and the first appended line follows it after a blank
    // line, so the chain starts once A's text is done.
    EXPECT_TRUE(log.startsWith("insert into SCRIPT_T values (1, 'A')\n\n@B.SQL\n\n"))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QString::fromUtf8("Ação")));
}

// Three failures (one of them a COMMIT, which the scripts may not give, and one an "@" with a
// path): the question counts them, No undoes everything of the run, Yes keeps the rest.
TEST_F(ExecutorScripts, FailingCommandsAreCountedAndTheAnswerDecides) {
    Gravar(pasta_.filePath("A.SQL"),
           "insert into SCRIPT_T values (1, 'A');\n"
           "insert into NAO_EXISTE values (1);\n"
           "commit;\n"
           "@/tmp/B.SQL\n"
           "insert into SCRIPT_T values (2, 'A2');\n");
    // Changes the row from SetUp instead of adding one: 'antes' turning into 'B' proves that the
    // second file still ran after three failures in the first.
    Gravar(pasta_.filePath("B.SQL"), "update SCRIPT_T set S = 'B' where ID = 100;\n");
    const QString pergunta = QString::fromUtf8(
        "Ocorreram \"3\" erros durante a execução do script, deseja confirmar as transações "
        "efetudas mesmo assim?");
    struct Caso {
        framework::TModalResult resposta;
        TFimExecucao fim;
        QString linhas;
        QString aviso;
    };
    // The No case has to come first. Its rollback leaves the table as SetUp made it, so the Yes
    // run can insert IDs 1 and 2 again without breaking the primary key.
    for (const Caso& c :
         {Caso{framework::mrNo, TFimExecucao::Desfeita, "antes", kMensagemDesfeitas},
          Caso{framework::mrYes, TFimExecucao::Gravada, "A,A2,B", kMensagemGravadas}}) {
        // Drops the dialogs of the previous pass, so the count of two below covers this run's
        // question and its closing notice.
        exibidor_->Dialogos.clear();
        exibidor_->ResponderDialogo(c.resposta);
        EXPECT_EQ(Executar({"A.SQL", "B.SQL"}), c.fim);
        EXPECT_EQ(erros_, 3);
        EXPECT_EQ(Linhas(), c.linhas);
        ASSERT_EQ(exibidor_->Dialogos.size(), 2);
        EXPECT_EQ(exibidor_->Dialogos[0].Mensagem, pergunta);
        EXPECT_EQ(exibidor_->Dialogos[0].Titulo, QStringLiteral("Erro"));
        // The second button is No, so accepting the default does not commit a run with errors.
        EXPECT_EQ(exibidor_->Dialogos[0].BotaoDefault, framework::MB_DEFBUTTON2);
        EXPECT_EQ(exibidor_->Dialogos[1].Mensagem, c.aviso);
        const QString log = Ler(log_);
        EXPECT_TRUE(log.contains(QString::fromUtf8("não um caminho (/tmp/B.SQL)")));
        EXPECT_TRUE(log.contains("COMMIT/ROLLBACK na linha 3"));
        // The command must be logged once per pass. The log of the No run is deleted when the Yes
        // run starts, or the second pass would find two.
        EXPECT_EQ(log.count("insert into SCRIPT_T values (1, 'A')"), 1) << log.toStdString();
    }
}

TEST_F(ExecutorScripts, RefusalsAndFailuresHaveTheirMessages) {
    TExecutorScripts executor(Login());
    const TConfigBD banco = Banco();
    // Two blanks count as no folder, because the check trims the text first.
    EXPECT_EQ(executor.Executar("  ", &banco, {"A.SQL"}, log_), TFimExecucao::Recusada);
    EXPECT_EQ(executor.Executar(pasta_.path(), nullptr, {"A.SQL"}, log_), TFimExecucao::Recusada);
    // Both refusals return before the connection is built, which is what tells Recusada from
    // Falhou.
    EXPECT_FALSE(executor.Conectou());
    // An empty list is noticed after the connection has opened, so this run ends as Falhou and
    // Conectou() turns true.
    EXPECT_EQ(executor.Executar(pasta_.path(), &banco, {}, log_), TFimExecucao::Falhou);
    EXPECT_TRUE(executor.Conectou());
    // An unreadable file fails the run before any command.
    Gravar(pasta_.filePath("A.SQL"), "insert into SCRIPT_T values (1, 'A');\n");
    // A.SQL is present and valid, yet its insert must not run: the load stops at SUMIU.SQL before
    // execution starts, and the table still reads "antes".
    EXPECT_EQ(executor.Executar(pasta_.path(), &banco, {"A.SQL", "SUMIU.SQL"}, log_),
              TFimExecucao::Falhou);
    EXPECT_EQ(Linhas(), "antes");
    // Four runs with one dialog each, so the index of a dialog is the order of its run.
    ASSERT_EQ(exibidor_->Dialogos.size(), 4);
    EXPECT_EQ(exibidor_->Dialogos[0].Mensagem, kMensagemSemPasta);
    EXPECT_EQ(exibidor_->Dialogos[1].Mensagem, kMensagemSemBanco);
    EXPECT_EQ(exibidor_->Dialogos[2].Titulo, QStringLiteral("Erro"));
    EXPECT_EQ(exibidor_->Dialogos[2].Tipo, framework::TTipoMensagem::tmErro);
    // Failures caught inside the run get this prefix, while the two refusals above show their text
    // bare.
    EXPECT_EQ(exibidor_->Dialogos[2].Mensagem,
              QStringLiteral("Ocorreu o seguinte erro: \n") + kMensagemSemScript);
    EXPECT_TRUE(exibidor_->Dialogos[3].Mensagem.contains("SUMIU.SQL"));
}

TEST_F(ExecutorScripts, TheLabelShowsTheConnectionTextAndTheVersion) {
    QString rotulo;
    SelecionarBanco(Banco(), Login(), rotulo);
    platform::db::Connection c(banco_->Params());
    EXPECT_EQ(rotulo, QStringLiteral("Conectado a: ") + Banco().GetStringConexao() +
                          QString::fromUtf8("       Versão: ") +
                          c.ExecScalar("select versao_banco from tbcontrole").toString());
    // A server that is not there: the label keeps the connection text, the error goes on.
    const TConfigBD ausente{QStringLiteral("127.0.0.1"), 1, QStringLiteral("/nao/ha.fdb")};
    // The user reads which database could not be reached, the engine's text as the detail.
    try {
        SelecionarBanco(ausente, Login(), rotulo);
        // Reached when no exception came; without it the test would pass even if the connection
        // error were lost.
        ADD_FAILURE() << "no error";
    } catch (const platform::base::EErro& e) {
        const QString inicio = QString::fromUtf8(
            "Não foi possível conectar ao banco de dados 127.0.0.1/1:/nao/ha.fdb.\r\n\r\n"
            "Detalhe: ");
        EXPECT_TRUE(e.Mensagem().startsWith(inicio)) << e.Mensagem().toStdString();
        // The engine's wording is not fixed here; it is enough that some text follows "Detalhe: ".
        EXPECT_GT(e.Mensagem().size(), inicio.size());
    }
    // The second call replaced the label of the first one as a whole, and no version follows,
    // since the read was not reached.
    EXPECT_EQ(rotulo, QStringLiteral("Conectado a: 127.0.0.1/1:/nao/ha.fdb"));
}

TEST(ConfigBD, ConnectionTextAndTheListOfDatabases) {
    // The default port is left out of the text, and 3051 below has to show up in it.
    EXPECT_EQ((TConfigBD{"srv", 3050, "C:\\DADOS.FDB"}.GetStringConexao()),
              QStringLiteral("srv:C:\\DADOS.FDB"));
    EXPECT_EQ((TConfigBD{"srv", 3051, "/d/x.fdb"}.GetStringConexao()),
              QStringLiteral("srv/3051:/d/x.fdb"));
    // With or without an extension on the program, the log gets the same path.
    EXPECT_EQ(ArquivoLog("/opt/bo/scriptrunner.exe"), QStringLiteral("/opt/bo/scriptrunner.log"));
    EXPECT_EQ(ArquivoLog("/opt/bo/scriptrunner"), QStringLiteral("/opt/bo/scriptrunner.log"));

    QTemporaryDir pasta;
    Gravar(pasta.filePath("config.ini"),
           "[CONFIG]\nBancoServidor=servidor\nBancoPorta=3052\nBancoCaminho=/b/DADOS.FDB\n");
    const framework::TConfigINI config(pasta.filePath("config.ini"));
    const QString empresas = pasta.filePath("empresas.xml");
    // Without empresas.xml: the default entry only, and an empty list the login reads.
    auto lista = ListaBancos(config, empresas);
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista[0].Descricao, kEntradaPadrao);
    // Port 3052 differs from the struct's default of 3050, so a port that was not read from
    // config.ini would be noticed.
    EXPECT_EQ(lista[0].Config, (TConfigBD{"servidor", 3052, "/b/DADOS.FDB"}));
    ASSERT_TRUE(QFile::exists(empresas));
    framework::TdmEmpresasEntrada login;
    login.Abrir(empresas);
    EXPECT_TRUE(login.Linhas().isEmpty());
    // The rows in file order (the login shows them sorted).
    Gravar(empresas, framework::TdmEmpresasEntrada::Pacote(
                         {{"Zeta", "z", 3050, "/z.fdb"}, {"Alfa", "a", 3060, "/a.fdb"}}));
    lista = ListaBancos(config, empresas);
    // The entry from config.ini plus two rows. Zeta is written before Alfa, so a sorted list would
    // put Alfa at index 1 and fail the next check.
    ASSERT_EQ(lista.size(), 3);
    EXPECT_EQ(lista[1].Descricao, QStringLiteral("Zeta"));
    EXPECT_EQ(lista[2].Config, (TConfigBD{"a", 3060, "/a.fdb"}));
}

}  // namespace
}  // namespace tools::scriptrunner
