// fiscalexport's start, run as a process: a copy of the program in a folder of its own, with
// the config.ini beside it.
#include "testsupport/banco_teste.h"
#include "tools/utilities/ui/instancia_anterior.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const QString kToken = QStringLiteral("Abc123xyZ");

struct Saida {
    int codigo = -1;
    QString erro;
};

class InicioFiscalexport : public ::testing::Test {
protected:
    // The first instance and the test reach one database: the server's, over TCP (an embedded
    // file is locked by the process that opened it last).
    static void SetUpTestSuite() {
        if (testsupport::BancoTeste::ServidorDisponivel()) {
            banco_ = new testsupport::BancoTeste(testsupport::BancoTeste::Modo::Servidor);
        }
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    void SetUp() override {
        programa_ = pasta_.filePath(QStringLiteral("fiscalexport"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FISCALEXPORT_PROGRAMA), programa_));
        QFile::setPermissions(programa_, QFile::permissions(programa_) | QFile::ExeOwner);
    }

    // The token and the database of config.ini: the server's test database, or an embedded
    // file when `arquivo` is given.
    void Configurar(const QString& token, const QString& arquivo = {}) {
        QString servidor;
        QString caminho = arquivo;
        int porta = 3050;
        if (caminho.isEmpty() && banco_) {
            servidor = banco_->Params().server;
            porta = banco_->Params().port;
            caminho = banco_->Params().database;
        }
        QFile f(pasta_.filePath(QStringLiteral("config.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("[CONFIG]\nTokenExecucao=%1\nBancoServidor=%2\nBancoPorta=%3\n"
                               "BancoCaminho=%4\n")
                    .arg(token, servidor)
                    .arg(porta)
                    .arg(caminho)
                    .toUtf8());
    }

    QProcessEnvironment Ambiente() const {
        QProcessEnvironment a = QProcessEnvironment::systemEnvironment();
        a.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (banco_) {
            a.insert(QStringLiteral("BACKOFFICE_DB_USER"), banco_->Params().user);
            a.insert(QStringLiteral("BACKOFFICE_DB_PASSWORD"), banco_->Params().password);
        }
        return a;
    }

    Saida Executar(const QStringList& argumentos) {
        QProcess p;
        p.setProcessEnvironment(Ambiente());
        p.start(programa_, argumentos);
        EXPECT_TRUE(p.waitForFinished(60000)) << argumentos.join(' ').toStdString();
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
    }

    static testsupport::BancoTeste* banco_;
    QTemporaryDir pasta_;
    QString programa_;
};

testsupport::BancoTeste* InicioFiscalexport::banco_ = nullptr;

TEST_F(InicioFiscalexport, SemOTokenExatoNaoAbre) {
    const struct {
        QString configurado;
        QStringList argumentos;
    } casos[] = {
        {kToken, {}},
        {kToken, {QStringLiteral("abc123xyz")}},
        {QString(), {kToken}},
    };
    for (const auto& caso : casos) {
        Configurar(caso.configurado, pasta_.filePath(QStringLiteral("nao-aberto.fdb")));
        const Saida s = Executar(caso.argumentos);
        EXPECT_EQ(s.codigo, 1) << caso.argumentos.join(' ').toStdString();
        EXPECT_TRUE(s.erro.contains(QString::fromUtf8(
            "Não foi possível abrir o aplicativo. Contate o suporte Técnico, Código do Erro: "
            "FISCAL_001")))
            << s.erro.toStdString();
    }
}

TEST_F(InicioFiscalexport, ComOTokenUmBancoInacessivelEncerra) {
    Configurar(kToken, pasta_.filePath(QStringLiteral("nao-existe.fdb")));
    const Saida s = Executar({kToken});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.erro.contains(QString::fromUtf8("Não foi possível conectar ao Banco de dados: ")))
        << s.erro.toStdString();
    EXPECT_FALSE(s.erro.contains(QLatin1String("FISCAL_001")));
}

TEST_F(InicioFiscalexport, SegundaPartidaParaNaGuardaAntesDoToken) {
    if (!banco_) {
        GTEST_SKIP() << "no Firebird server for the TCP tests (BO_TEST_FB_HOST, BO_TEST_FB_DIR)";
    }
    Configurar(kToken);
    QProcess primeiro;
    primeiro.setProcessEnvironment(Ambiente());
    primeiro.start(programa_, {kToken});
    ASSERT_TRUE(primeiro.waitForStarted(10000));
    // Once the first one holds the guard's name, a start without the token is turned away by
    // the guard (which brings the first forward) before the token is read.
    const QString nome =
        tools::utilities::TGuardaInstancia::NomeBloco(QFileInfo(programa_).canonicalFilePath());
    bool registrado = false;
    QElapsedTimer relogio;
    relogio.start();
    while (!registrado && relogio.elapsed() < 120000 && primeiro.state() == QProcess::Running) {
        QLocalSocket sonda;
        sonda.connectToServer(nome);
        registrado = sonda.waitForConnected(500);
        sonda.abort();
        if (!registrado) {
            primeiro.waitForFinished(200);
        }
    }
    ASSERT_TRUE(registrado) << primeiro.readAllStandardError().toStdString();
    const Saida segunda = Executar({});
    EXPECT_EQ(primeiro.state(), QProcess::Running) << primeiro.readAllStandardError().toStdString();
    EXPECT_EQ(segunda.codigo, 0) << segunda.erro.toStdString();
    EXPECT_FALSE(segunda.erro.contains(QLatin1String("FISCAL_001")));
    primeiro.kill();
    primeiro.waitForFinished(10000);
}

}  // namespace
