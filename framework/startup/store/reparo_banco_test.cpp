// A program killed while it had the embedded database open leaves its marker beside the file;
// the next program that opens the file through the connection factory has the engine validate
// it first, rebuilds a damaged index, logs what it found and tells the user. A program that
// ended cleanly leaves nothing, and the next start validates nothing.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdio>
#include <vector>

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/backup_service.h"
#include "platform/db/connection.h"
#include "platform/db/database_admin.h"
#include "platform/db/errors.h"
#include "platform/db/unclean_stop.h"
#include "platform/log/log_writer.h"
#include "testsupport/banco_teste.h"
#include "testsupport/processo_filho.h"

namespace framework {
namespace {

using platform::db::Connection;
using platform::db::ConnectionParams;

constexpr int kLinhas = 20000;

ConnectionParams Embarcado(const QString& arquivo) {
    ConnectionParams p;
    p.database = arquivo;
    p.user = QStringLiteral("SYSDBA");
    return p;
}

// The child: opens the file as a program does and, when asked, waits to be killed.
TEST(ReparoBanco, Filho) {
    const QString arquivo = qEnvironmentVariable("BO_REPARO_BANCO");
    if (arquivo.isEmpty())
        GTEST_SKIP() << "the process the unclean-stop tests start";
    testsupport::RegistrarDefinicao(kDefinicaoConexao, Embarcado(arquivo));
    {
        auto consulta = AbrirConsultaFireDAC(QStringLiteral("select 1 from RDB$DATABASE"));
        EXPECT_EQ(consulta->Fields(0).AsInteger(), 1);
    }
    std::printf("aberto\n");
    std::fflush(stdout);
    if (qEnvironmentVariableIsSet("BO_REPARO_ESPERAR")) {
        char c;
        while (std::fread(&c, 1, 1, stdin) == 1) {
        }
    }
    platform::db::ClearConnectionPool();
}

// Another program with the file open (the child above) until it is killed or, at the end of
// the scope, ends as it should.
class ProgramaNoBanco {
public:
    explicit ProgramaNoBanco(const QString& arquivo) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("BO_REPARO_BANCO"), arquivo);
        ambiente.insert(QStringLiteral("BO_REPARO_ESPERAR"), QStringLiteral("1"));
        filho_.setProcessEnvironment(ambiente);
        testsupport::SemArquivosHerdados(filho_);
        filho_.start(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(),
                     {QStringLiteral("--gtest_filter=ReparoBanco.Filho")});
        EXPECT_TRUE(filho_.waitForStarted(-1));
        QByteArray saida;
        while (!saida.contains("aberto") && filho_.waitForReadyRead(120000))
            saida += filho_.readAllStandardOutput();
        EXPECT_TRUE(saida.contains("aberto")) << saida.toStdString();
    }
    ~ProgramaNoBanco() {
        if (filho_.state() == QProcess::NotRunning)
            return;
        filho_.closeWriteChannel();
        EXPECT_TRUE(filho_.waitForFinished(120000));
        EXPECT_EQ(filho_.exitStatus(), QProcess::NormalExit);
    }
    void Matar() {
        filho_.kill();  // SIGKILL
        EXPECT_TRUE(filho_.waitForFinished(120000));
    }

private:
    QProcess filho_;
};

QStringList Marcas(const QString& arquivo) {
    const QFileInfo banco(arquivo);
    return banco.absoluteDir().entryList({banco.fileName() + QStringLiteral(".em-uso.*")},
                                         QDir::Files);
}

struct Pagina {
    int numero;
    int relacao;
    int indice;  // the index's number less one, as the page holds it
    int nivel;
    quint32 irmaEsquerda;
};

// The b-tree pages of a file (page type 7; the header of the on-disk structure 12: the
// sibling at offset 20, the table at 28, the index at 32, the level at 33).
std::vector<Pagina> PaginasDeIndice(const QByteArray& arquivo, int tamanhoPagina) {
    std::vector<Pagina> paginas;
    for (int n = 0; (n + 1) * tamanhoPagina <= arquivo.size(); ++n) {
        const auto* p = reinterpret_cast<const unsigned char*>(arquivo.constData()) +
                        qsizetype(n) * tamanhoPagina;
        if (p[0] != 7)
            continue;
        const quint32 esquerda = p[20] | (p[21] << 8) | (p[22] << 16) | (quint32(p[23]) << 24);
        paginas.push_back({n, p[28] | (p[29] << 8), p[32], p[33], esquerda});
    }
    return paginas;
}

class ReparoBancoTest : public ::testing::Test {
protected:
    void SetUp() override {
        Connection c(banco_.Params());
        c.ExecSQL(
            QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                           "insert into TB_RPS (ID_RPS) values (:i + 1); i = i + 1; end end")
                .arg(kLinhas));
        tamanhoPagina_ =
            c.ExecScalar(QStringLiteral("select MON$PAGE_SIZE from MON$DATABASE")).toInt();
        relacao_ = c.ExecScalar(QStringLiteral("select RDB$RELATION_ID from RDB$RELATIONS "
                                               "where RDB$RELATION_NAME = 'TB_RPS'"))
                       .toInt();
        indiceNfse_ = NumeroIndice(c, QStringLiteral("IX_TB_RPS_ID_NFSE"));
        indiceChave_ = NumeroIndice(c, QStringLiteral("PK_TB_RPS"));
        c.Close();
        platform::db::ClearConnectionPool();
        platform::db::SetRecoveryReceiver(
            [this](const platform::db::RecoveryReport& r) { avisos_.push_back(r); });
    }
    void TearDown() override {
        platform::db::SetRecoveryReceiver({});
        platform::db::ClearConnectionPool();
    }

    static int NumeroIndice(Connection& c, const QString& nome) {
        return c.ExecScalar(QStringLiteral("select RDB$INDEX_ID from RDB$INDICES where "
                                           "RDB$INDEX_NAME = ?"),
                            {nome})
                   .toInt() -
               1;
    }

    // A copy of the database whose index of the NFS-e number has a leaf page in the middle of
    // its chain of nulls overwritten with a page of the table's key.
    QString CopiaComIndiceDanificado(const QString& nome) {
        const QString copia = QDir(banco_.Pasta()).filePath(nome);
        EXPECT_TRUE(QFile::copy(banco_.Params().ResolvedDatabase(), copia));
        QFile f(copia);
        EXPECT_TRUE(f.open(QIODevice::ReadWrite));
        const QByteArray conteudo = f.readAll();
        int alvo = -1, origem = -1;
        for (const Pagina& p : PaginasDeIndice(conteudo, tamanhoPagina_)) {
            if (p.relacao != relacao_ || p.nivel != 0)
                continue;
            if (p.indice == indiceNfse_ && p.irmaEsquerda != 0 && alvo < 0)
                alvo = p.numero;
            if (p.indice == indiceChave_ && origem < 0)
                origem = p.numero;
        }
        EXPECT_GE(alvo, 0);
        EXPECT_GE(origem, 0);
        f.seek(qint64(alvo) * tamanhoPagina_);
        f.write(conteudo.mid(qsizetype(origem) * tamanhoPagina_, tamanhoPagina_));
        f.close();
        return copia;
    }

    // A copy whose data page of TB_RPS claims another place in the table: no index rebuild
    // mends it.
    QString CopiaComDadosDanificados(const QString& nome) {
        const QString copia = QDir(banco_.Pasta()).filePath(nome);
        EXPECT_TRUE(QFile::copy(banco_.Params().ResolvedDatabase(), copia));
        QFile f(copia);
        EXPECT_TRUE(f.open(QIODevice::ReadWrite));
        const QByteArray conteudo = f.readAll();
        for (int n = 0; (n + 1) * tamanhoPagina_ <= conteudo.size(); ++n) {
            const auto* p = reinterpret_cast<const unsigned char*>(conteudo.constData()) +
                            qsizetype(n) * tamanhoPagina_;
            const int sequencia = p[16] | (p[17] << 8);
            if (p[0] == 5 && (p[20] | (p[21] << 8)) == relacao_ && sequencia == 2) {
                const char falsa[4] = {char(0xE7), 0x03, 0, 0};  // sequence 999
                f.seek(qint64(n) * tamanhoPagina_ + 16);
                f.write(falsa, 4);
                break;
            }
        }
        f.close();
        return copia;
    }

    testsupport::BancoTeste banco_;
    int tamanhoPagina_ = 0;
    int relacao_ = 0;
    int indiceNfse_ = 0;
    int indiceChave_ = 0;
    std::vector<platform::db::RecoveryReport> avisos_;
};

TEST_F(ReparoBancoTest, AposUmaQuedaOIndiceEReconstruidoAntesDaLeituraEOUsuarioSabe) {
    const QString copia = CopiaComIndiceDanificado(QStringLiteral("queda.fdb"));
    ASSERT_EQ(platform::db::ValidateDatabase(Embarcado(copia)).damagedIndexes,
              QStringList{QStringLiteral("IX_TB_RPS_ID_NFSE")});
    ProgramaNoBanco(copia).Matar();
    ASSERT_EQ(Marcas(copia).size(), 1) << "the killed program's marker";

    testsupport::RegistrarDefinicao(kDefinicaoConexao, Embarcado(copia));
    {
        auto consulta = AbrirConsultaFireDAC(
            QStringLiteral("select count(*) from TB_RPS where ID_NFSE is null"));
        EXPECT_EQ(consulta->Fields(0).AsInteger(), kLinhas);
    }
    {
        auto consulta = AbrirConsultaFireDAC(
            QStringLiteral(
                "select count(*) from TB_RPS where ID_RPS between 1 and ? and ID_NFSE is null"),
            {kLinhas});
        EXPECT_EQ(consulta->Fields(0).AsInteger(), kLinhas);
    }
    platform::db::ClearConnectionPool();
    EXPECT_TRUE(platform::db::ValidateDatabase(Embarcado(copia)).Clean());

    const QString caminho = QFileInfo(copia).absoluteFilePath();
    ASSERT_EQ(avisos_.size(), 1u);
    EXPECT_EQ(avisos_[0].rebuiltIndexes, QStringList{QStringLiteral("IX_TB_RPS_ID_NFSE")});
    EXPECT_EQ(avisos_[0].notice,
              QStringLiteral("O banco de dados \"%1\" não foi fechado corretamente na última "
                             "vez em que foi usado. A verificação encontrou um índice "
                             "danificado e o reconstruiu a partir dos dados das tabelas: "
                             "IX_TB_RPS_ID_NFSE.")
                  .arg(caminho));

    auto& log = platform::log::LogWriter::Global();
    log.Flush();
    QFile arquivoLog(log.CurrentFile());
    ASSERT_TRUE(arquivoLog.open(QIODevice::ReadOnly)) << arquivoLog.fileName().toStdString();
    const QString linhas = QString::fromUtf8(arquivoLog.readAll());
    EXPECT_TRUE(linhas.contains(
        QStringLiteral("Índice IX_TB_RPS_ID_NFSE de \"%1\" danificado: reconstruído.")
            .arg(caminho)))
        << linhas.toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("Error: Index ")));

    // The killed program's marker is gone, and the turn of the check with it; this program's
    // own marker stands until it ends.
    EXPECT_FALSE(QFileInfo::exists(copia + QStringLiteral(".em-uso-verificacao")));
    const QStringList marcas = Marcas(copia);
    EXPECT_EQ(marcas, QStringList{QFileInfo(copia).fileName() + QStringLiteral(".em-uso.") +
                                  QString::number(QCoreApplication::applicationPid())});
}

TEST_F(ReparoBancoTest, DepoisDeUmFimLimpoNadaEValidado) {
    const QString copia = CopiaComIndiceDanificado(QStringLiteral("limpo.fdb"));
    { ProgramaNoBanco fimLimpo(copia); }
    EXPECT_TRUE(Marcas(copia).isEmpty());

    testsupport::RegistrarDefinicao(kDefinicaoConexao, Embarcado(copia));
    AbrirConsultaFireDAC(QStringLiteral("select count(*) from RDB$DATABASE"));
    platform::db::ClearConnectionPool();
    EXPECT_TRUE(avisos_.empty());
    // Nothing looked at the file: the damage made for the test is still there.
    EXPECT_EQ(platform::db::ValidateDatabase(Embarcado(copia)).damagedIndexes,
              QStringList{QStringLiteral("IX_TB_RPS_ID_NFSE")});
}

// The engine's validation would wait on a program at work on the file: the check waits for the
// next program that opens it alone, and the dead program's marker stays for that one.
TEST_F(ReparoBancoTest, ComOutroProgramaNoBancoAVerificacaoFicaParaDepois) {
    const QString copia = CopiaComIndiceDanificado(QStringLiteral("ocupado.fdb"));
    ProgramaNoBanco outro(copia);
    ProgramaNoBanco(copia).Matar();
    ASSERT_EQ(Marcas(copia).size(), 2);

    testsupport::RegistrarDefinicao(kDefinicaoConexao, Embarcado(copia));
    AbrirConsultaFireDAC(QStringLiteral("select count(*) from RDB$DATABASE"));
    platform::db::ClearConnectionPool();
    EXPECT_TRUE(avisos_.empty());
    EXPECT_EQ(Marcas(copia).size(), 3) << "the dead one's, the other program's and this one's";
    EXPECT_EQ(platform::db::ValidateDatabase(Embarcado(copia)).damagedIndexes,
              QStringList{QStringLiteral("IX_TB_RPS_ID_NFSE")});
}

TEST_F(ReparoBancoTest, UmBancoQueNaoSeReparaERecusadoComOConselhoDoBackup) {
    const QString copia = CopiaComDadosDanificados(QStringLiteral("perdido.fdb"));
    ASSERT_FALSE(platform::db::ValidateDatabase(Embarcado(copia)).otherErrors.isEmpty());
    // What a killed program leaves: a marker nobody holds.
    QFile orfa(copia + QStringLiteral(".em-uso.999999"));
    ASSERT_TRUE(orfa.open(QIODevice::WriteOnly));
    orfa.close();

    testsupport::RegistrarDefinicao(kDefinicaoConexao, Embarcado(copia));
    const QString texto =
        QStringLiteral(
            "O banco de dados \"%1\" está danificado e não pôde ser reparado. "
            "Restaure o último backup (Backup de Dados) antes de voltar a usá-lo.")
            .arg(QFileInfo(copia).absoluteFilePath());
    for (int vez = 0; vez < 2; ++vez) {
        try {
            AbrirConsultaFireDAC(QStringLiteral("select count(*) from TB_RPS"));
            ADD_FAILURE() << "opened a damaged database";
        } catch (const platform::db::ConnectionFailedError& e) {
            EXPECT_EQ(e.Mensagem(), texto) << vez;
        }
    }
    EXPECT_TRUE(avisos_.empty());
}

}  // namespace
}  // namespace framework
