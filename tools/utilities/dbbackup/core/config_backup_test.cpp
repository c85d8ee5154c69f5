/*
 * Checks, on real files in temporary folders, how the settings file becomes connection data, how
 * the names and paths of a backup are built, and how an archive is compressed and then copied over
 * an earlier one. The first test writes small settings files and compares what is read from them.
 * The second compresses a large file, opens the result directly with libzip to compare names,
 * method and bytes, and then makes a copy fail to see that the destination survives.
 */
#include "tools/utilities/dbbackup/core/config_backup.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <zip.h>
#include <QFile>
#include <QTemporaryDir>

namespace tools::dbbackup {
namespace {

// Returns nothing because ASSERT_TRUE leaves its function with a plain return; a failed open
// therefore ends this helper and not the calling test. The file closes when `f` goes out of scope,
// so the contents are on disk before the caller reads them.
void Gravar(const QString& caminho, const QByteArray& conteudo) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
}

TEST(ConfigBackup, SettingsAndConnectionText) {
    const struct {
        const char* ini;
        const char* servidor;
        const char* porta;
        bool embarcado;
        const char* conexao;
    } casos[] = {
        {"[CONFIG]\nBancoServidor= srv \nBancoPorta=3050\nBancoCaminho= /d/DADOS.FDB \n", "srv",
         "3050", false, "srv/3050:/d/DADOS.FDB"},
        {"[config]\nBancoServidor=10.0.0.5\nBancoPorta=\nBancoCaminho=/d/X.FDB\n", "10.0.0.5",
         "3050", false, "10.0.0.5/3050:/d/X.FDB"},
        {"[Config]\nBancoServidor=h\nBancoPorta=3051\nBancoCaminho=/d/X.FDB\n", "h", "3051", false,
         "h/3051:/d/X.FDB"},
        // Without a server the installation opens the file through the embedded engine.
        {"[CONFIG]\nBancoServidor=\nBancoPorta=\nBancoCaminho=/d/E.FDB\n", "LocalHost", "3050",
         true, "/d/E.FDB"},
    };
    QTemporaryDir pasta;
    for (const auto& c : casos) {
        // Every row rewrites the same path, so Ler has to take the new contents each time and not
        // those of the row before.
        Gravar(pasta.filePath("config.ini"), c.ini);
        const TConfigBackup cfg = TConfigBackup::Ler(pasta.filePath("config.ini"));
        EXPECT_EQ(cfg.ServidorIp, QString::fromUtf8(c.servidor)) << c.ini;
        EXPECT_EQ(cfg.ServidorPorta, QString::fromUtf8(c.porta)) << c.ini;
        EXPECT_EQ(cfg.Embarcado, c.embarcado) << c.ini;
        EXPECT_EQ(cfg.StringConexao(), QString::fromUtf8(c.conexao)) << c.ini;
        const auto p = cfg.Parametros("u", "s");
        EXPECT_EQ(p.Embedded(), c.embarcado);
        EXPECT_EQ(p.charset, QStringLiteral("ISO8859_1"));
    }
    // A file without BancoCaminho is not an error for Ler: it gives an empty path.
    Gravar(pasta.filePath("config.ini"), "[CONFIG]\nBancoServidor=x\n");
    EXPECT_TRUE(TConfigBackup::Ler(pasta.filePath("config.ini")).PathArquivoBanco.isEmpty());

    EXPECT_EQ(NomeArquivoProposto(QDate(2025, 12, 31)), QStringLiteral("MRL_20251231"));
    EXPECT_EQ(PathArquivoZipTMP("/tmp", QDate(2025, 12, 31)),
              QStringLiteral("/tmp/MRL20251231.tmp"));
    // With or without the trailing slash the folder is joined by a single one, and month and day
    // are padded to two digits: 2026-1-2 gives 20260102.
    EXPECT_EQ(PathArquivoZipTMP("/tmp/", QDate(2026, 1, 2)),
              QStringLiteral("/tmp/MRL20260102.tmp"));
    EXPECT_EQ(PathArquivoBackup("/opt/bo/"), QStringLiteral("/opt/bo/backup.fbk"));
}

TEST(ConfigBackup, TheArchiveHoldsTheOneEntryAndKeepsItsPermissions) {
    QTemporaryDir pasta;
    QByteArray dados;
    // Varied but repeatable numbers: i = 2 gives 15838 % 10007 = 5831. The largest product, 199999
    // * 7919 = 1583792081, still fits a 32-bit int.
    for (int i = 0; i < 200000; ++i) {
        dados.append(QByteArray::number(i * 7919 % 10007)).append(' ');
    }
    Gravar(pasta.filePath("backup.fbk"), dados);
    const QString arquivo = pasta.filePath("MRL20251231.tmp");
    // The archive exists, empty and owner-only, before the compression, as it does in a real run.
    // The mode check further down then shows that compressing keeps those permissions.
    Gravar(arquivo, {});
    ASSERT_EQ(::chmod(QFile::encodeName(arquivo).constData(), 0600), 0);
    QList<int> progresso;
    CompactarArquivo(pasta.filePath("backup.fbk"), arquivo, "backup.fbk",
                     [&](int p) { progresso.append(p); });
    ASSERT_FALSE(progresso.isEmpty());
    EXPECT_EQ(progresso.last(), 100);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(arquivo).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    int erro = 0;
    zip_t* zip = zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY, &erro);
    ASSERT_NE(zip, nullptr);
    ASSERT_EQ(zip_get_num_entries(zip, 0), 1);
    EXPECT_STREQ(zip_get_name(zip, 0, 0), "backup.fbk");
    zip_stat_t zs;
    ASSERT_EQ(zip_stat_index(zip, 0, 0, &zs), 0);
    EXPECT_EQ(zs.comp_method, ZIP_CM_DEFLATE);
    // `zs.size` is the uncompressed size, so the buffer holds the whole entry and a short read
    // shows up as a different count.
    QByteArray lido(static_cast<int>(zs.size), '\0');
    zip_file_t* f = zip_fopen_index(zip, 0, 0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(zip_fread(f, lido.data(), zs.size), static_cast<zip_int64_t>(zs.size));
    zip_fclose(f);
    zip_close(zip);
    EXPECT_EQ(lido, dados);

    // A copy that cannot be made leaves the destination as it was.
    Gravar(pasta.filePath("escolhido.zip"), "ANTERIOR");
    try {
        CopiarSubstituindo(pasta.filePath("nao-ha.tmp"), pasta.filePath("escolhido.zip"));
        FAIL();
    } catch (const EBackup& e) {
        EXPECT_EQ(e.Mensagem(),
                  QString::fromUtf8("Erro ao mover o arquivo temporário de backup:\n") +
                      ErroSistema(ENOENT));
    }
    QFile anterior(pasta.filePath("escolhido.zip"));
    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    EXPECT_EQ(anterior.readAll(), QByteArray("ANTERIOR"));
    EXPECT_EQ(ErroSistema(ENOENT), QStringLiteral("2 - No such file or directory"));
}

}  // namespace
}  // namespace tools::dbbackup
