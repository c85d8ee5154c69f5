/*
 * Runs the whole backup against real databases and proves the archive by restoring it and reading
 * the rows back. The fixture shares one database among its tests and gives each a new folder, new
 * paths and a recorder for the messages shown. Its tests cover failures at several steps, the
 * replacement of an earlier archive and the recording of the date. The last test stands outside
 * the fixture and repeats the run through a server, when one is available.
 */
#include "tools/utilities/dbbackup/store/backup_banco.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/backup_service.h"
#include "platform/db/database_admin.h"
#include "platform/db/errors.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

#include <zip.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace tools::dbbackup {
namespace {

void Gravar(const QString& caminho, const QByteArray& conteudo) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
}

QByteArray Ler(const QString& caminho) {
    QFile f(caminho);
    // The marker text stands for a file that cannot be opened, so a comparison with the expected
    // contents fails with a readable difference.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

// The entries' names of an archive and the first one's contents, written to `saida`.
QStringList Entradas(const QString& arquivo, const QString& saida) {
    int erro = 0;
    zip_t* zip = zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY, &erro);
    if (zip == nullptr) {
        // A list with a marker in it, so the caller's comparison fails and shows why, and libzip
        // is not used with a null archive.
        return {QStringLiteral("<não é um zip>")};
    }
    QStringList nomes;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        nomes.append(QString::fromUtf8(zip_get_name(zip, static_cast<zip_uint64_t>(i), 0)));
    }
    zip_stat_t zs;
    if (!nomes.isEmpty() && zip_stat_index(zip, 0, 0, &zs) == 0) {
        // The entry's uncompressed size, so one read can take all of it.
        QByteArray dados(static_cast<qsizetype>(zs.size), '\0');
        zip_file_t* f = zip_fopen_index(zip, 0, 0);
        zip_fread(f, dados.data(), zs.size);
        zip_fclose(f);
        Gravar(saida, dados);
    }
    zip_close(zip);
    return nomes;
}

// The database lives as long as the suite, while the folder, paths and recorder belong to one
// test. ConferirBackup counts on the two rows of BKP_T and on a single TBCONTROLE row, so a test
// must not add or remove any of them.
class BackupBanco : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        platform::db::Connection c(banco_->Params());
        c.ExecSQL("create table BKP_T (ID integer not null primary key, S varchar(20))");
        // The accented value shows whether the character set survives the backup and the restore.
        c.ExecSQL(QString::fromUtf8("insert into BKP_T values (1, 'Ação')"));
        c.ExecSQL("insert into BKP_T values (2, 'dois')");
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    void SetUp() override {
        exibidor_ = std::make_shared<framework::TExibidorTeste>();
        // Messages shown from here on go to the recorder, where a test finds them in `Dialogos`.
        framework::TMensagemControl::DefinirExibidor(exibidor_);
        caminhos_ = {pasta_.filePath("escolhido.zip"), pasta_.filePath("programa/backup.fbk"),
                     pasta_.filePath("MRL20251231.tmp")};
        // The backup path lies in this subfolder, and QTemporaryDir creates only the outer one.
        QDir(pasta_.path()).mkdir("programa");
    }
    // Takes the recorder out again, so messages shown after this test do not reach it.
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }

    // A good run: the archive holds only backup.fbk, which restores into the same rows.
    void ConferirBackup(const platform::db::ConnectionParams& restaurar) {
        // This has to come first: besides giving the names, Entradas writes the extracted backup
        // that RestoreDatabase reads.
        EXPECT_EQ(Entradas(caminhos_.Zip, pasta_.filePath("extraido.fbk")),
                  QStringList{"backup.fbk"});
        platform::db::RestoreDatabase(restaurar, pasta_.filePath("extraido.fbk"));
        {
            // The inner block closes the connection before the restored database is dropped.
            platform::db::Connection r(restaurar);
            EXPECT_EQ(r.ExecScalar("select list(S, ',') from (select S from BKP_T order by ID)")
                          .toString(),
                      QString::fromUtf8("Ação,dois"));
            EXPECT_EQ(r.ExecScalar("select count(*) from TBCONTROLE").toInt(), 1);
        }
        platform::db::DropDatabase(restaurar);
        EXPECT_FALSE(QFile::exists(caminhos_.ZipTmp));
        EXPECT_FALSE(QFile::exists(caminhos_.Backup));
    }

    static testsupport::BancoTeste* banco_;
    QTemporaryDir pasta_;
    TCaminhosBackup caminhos_;
    std::shared_ptr<framework::TExibidorTeste> exibidor_;
};

testsupport::BancoTeste* BackupBanco::banco_ = nullptr;

// Three runs of one object over the same paths, each starting from what the one before left: a
// database that is missing, a service that writes nothing, and a complete backup. The earlier
// archive must survive the first two.
TEST_F(BackupBanco, AFailingBackupKeepsTheArchiveAndAGoodOneReplacesIt) {
    Gravar(caminhos_.Zip, "ARQUIVO ANTERIOR");
    Gravar(caminhos_.Backup, "backup velho");
    TExecucaoBackup execucao;
    QStringList log;
    execucao.AoLog = [&](const QString& l) { log.append(l); };
    // A database path the server lacks.
    platform::db::ConnectionParams ausente = banco_->Params();
    ausente.database = pasta_.filePath("nao-ha.fdb");
    // No replacement is set in `Servico` yet, so the error comes from the real service and passes
    // through Executar unchanged.
    EXPECT_THROW(execucao.Executar(ausente, caminhos_), platform::db::DbError);
    EXPECT_EQ(Ler(caminhos_.Zip), QByteArray("ARQUIVO ANTERIOR"));
    // Two existing files give a line and an empty line each, 4 in all, logged before the service
    // is called. ASSERT stops the test here if the list is too short for the indexes below.
    ASSERT_GE(log.size(), 4);
    EXPECT_EQ(log[0], QStringLiteral("Iniciando backup - Excluindo arquivo : ") + caminhos_.Zip);
    EXPECT_EQ(log[1], QString());
    EXPECT_EQ(log[2], QStringLiteral("Iniciando backup - Excluindo arquivo : ") + caminhos_.Backup);

    // A server that reports success without a file this program can see.
    execucao.Servico = [](const platform::db::ConnectionParams&, const QString&,
                          const std::function<void(const QString&)>&) {};
    try {
        execucao.Executar(banco_->Params(), caminhos_);
        FAIL();
    } catch (const EBackup& e) {
        EXPECT_EQ(e.Mensagem(),
                  QString::fromUtf8("O servidor não gravou o arquivo de backup em %1. Execute o "
                                    "backup no computador do servidor do banco de dados.")
                      .arg(caminhos_.Backup));
    }
    EXPECT_EQ(Ler(caminhos_.Zip), QByteArray("ARQUIVO ANTERIOR"));

    // A name placed at the temporary archive's path is not followed: a link is removed, the
    // file it points to stays.
    Gravar(pasta_.filePath("alvo"), "ALVO");
    ASSERT_TRUE(QFile::link(pasta_.filePath("alvo"), caminhos_.ZipTmp));
    // Clearing the replacement brings the real service back.
    execucao.Servico = nullptr;
    QList<int> progresso;
    execucao.AoProgresso = [&](int p) { progresso.append(p); };
    execucao.Executar(banco_->Params(), caminhos_);
    EXPECT_EQ(Ler(pasta_.filePath("alvo")), QByteArray("ALVO"));
    ASSERT_FALSE(progresso.isEmpty());
    // The end mark comes after the compression's own percentages.
    EXPECT_EQ(progresso.last(), -1);
    platform::db::ConnectionParams restaurar = banco_->Params();
    // A new path beside the other files of the test; ConferirBackup creates this database and
    // drops it again.
    restaurar.database = pasta_.filePath("restaurado.fdb");
    ConferirBackup(restaurar);
}

TEST_F(BackupBanco, ATemporaryArchiveThatCannotGoFailsTheRun) {
    // A folder with something in it at the temporary archive's name cannot be removed.
    ASSERT_TRUE(QDir(pasta_.path()).mkpath("MRL20251231.tmp/dentro"));
    TExecucaoBackup execucao;
    try {
        // The backup itself succeeds here. The run fails afterwards, when unlink is refused for
        // the folder found at the temporary archive's name.
        execucao.Executar(banco_->Params(), caminhos_);
        FAIL();
    } catch (const EBackup& e) {
        EXPECT_TRUE(e.Mensagem().startsWith(
            QString::fromUtf8("Erro ao excluir arquivo temporário compactado:\n")))
            << e.Mensagem().toStdString();
    }
    // The copy to the chosen path is the last step, so nothing has been made there.
    EXPECT_FALSE(QFile::exists(caminhos_.Zip));
}

// Follows three cases in turn: the date is saved, the table is missing, and the database itself is
// missing. Only the last raises EBackup, from the constructor; a failed update gives false and a
// message.
TEST_F(BackupBanco, TheDateOfTheBackupIsRecordedOrItsFailureShown) {
    TBancoBackup bd(banco_->Params());
    EXPECT_TRUE(AtualizarDataBackup(bd.Conexao(), QDate(2025, 12, 31)));
    // The update committed, so an open transaction here is the new one started after it.
    EXPECT_TRUE(bd.Conexao().InTransaction());
    {
        // A second connection sees only what was committed, so this proves more than reading
        // through `bd` would.
        platform::db::Connection c(banco_->Params());
        EXPECT_EQ(c.ExecScalar("select DTULTIMO_BKP from TBCONTROLE").toDate(),
                  QDate(2025, 12, 31));
    }
    EXPECT_TRUE(exibidor_->Dialogos.isEmpty());

    // A database without the table: the message, and the run goes on.
    platform::db::ConnectionParams vazio = banco_->Params();
    vazio.database = pasta_.filePath("vazio.fdb");
    platform::db::CreateDatabase(vazio);
    {
        // The block ends the connection, which must be closed before DropDatabase below.
        TBancoBackup outro(vazio);
        EXPECT_FALSE(AtualizarDataBackup(outro.Conexao(), QDate(2025, 12, 31)));
    }
    // Exactly one message, and ASSERT because the next lines read the first element.
    ASSERT_EQ(exibidor_->Dialogos.size(), 1);
    EXPECT_EQ(exibidor_->Dialogos[0].Titulo, QString::fromUtf8("Atualização"));
    EXPECT_EQ(exibidor_->Dialogos[0].Tipo, framework::TTipoMensagem::tmErro);
    EXPECT_TRUE(exibidor_->Dialogos[0].Mensagem.startsWith(
        "Ocorreu o seguinte erro ao atualizar a data de Backup:\r\r"));
    platform::db::DropDatabase(vazio);

    // These are the parameters of the database just dropped, so opening it must fail.
    platform::db::ConnectionParams inexistente = vazio;
    try {
        TBancoBackup falha(inexistente);
        FAIL();
    } catch (const EBackup& e) {
        EXPECT_TRUE(e.Mensagem().startsWith(kMensagemFalhaConexao));
    }
}

// The same run through the test server (127.0.0.1) with its login.
TEST(BackupBancoServidor, BacksUpThroughTheServer) {
    // Without a server the test is reported as skipped and not as failed.
    if (!testsupport::BancoTeste::ServidorDisponivel()) {
        GTEST_SKIP() << "no test server (BO_TEST_FB_*)";
    }
    testsupport::BancoTeste banco(testsupport::BancoTeste::Modo::Servidor);
    {
        platform::db::Connection c(banco.Params());
        c.ExecSQL("create table BKP_T (ID integer not null primary key, S varchar(20))");
        c.ExecSQL("insert into BKP_T values (1, 'um')");
    }
    QTemporaryDir pasta;
    const TCaminhosBackup caminhos{pasta.filePath("escolhido.zip"), pasta.filePath("backup.fbk"),
                                   pasta.filePath("MRL20251231.tmp")};
    Gravar(caminhos.Zip, "ANTERIOR");
    TExecucaoBackup execucao;
    QStringList log;
    execucao.AoLog = [&](const QString& l) { log.append(l); };
    execucao.Executar(banco.Params(), caminhos);
    // The existing archive accounts for two lines, so more than 3 means that the service sent at
    // least two of its own.
    EXPECT_GT(log.size(), 3);
    // Every line of the service in the log is in Portuguese.
    for (const QString& l : log)
        EXPECT_FALSE(
            l.startsWith(QStringLiteral("gbak:")) &&
            (l.contains(QStringLiteral("writing")) || l.contains(QStringLiteral("written"))))
            << qPrintable(l);
    EXPECT_TRUE(log.contains(QStringLiteral("gbak:iniciando a transação")));
    EXPECT_EQ(Entradas(caminhos.Zip, pasta.filePath("extraido.fbk")), QStringList{"backup.fbk"});
    platform::db::ConnectionParams restaurar = banco.Params();
    // Restored next to the source database, in a folder the server already works with, and not in
    // the test's temporary folder.
    restaurar.database = QFileInfo(banco.Params().database).absolutePath() + "/restaurado_bkp.fdb";
    platform::db::RestoreDatabase(restaurar, pasta.filePath("extraido.fbk"));
    {
        // Closed at the end of the block, before the restored database is dropped.
        platform::db::Connection r(restaurar);
        EXPECT_EQ(r.ExecScalar("select S from BKP_T").toString(), QStringLiteral("um"));
    }
    platform::db::DropDatabase(restaurar);
}

}  // namespace
}  // namespace tools::dbbackup
