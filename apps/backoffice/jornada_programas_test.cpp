// The small programs of the first day: each one that backoffice's menu starts, started from its
// menu item while backoffice's own connection is open on the same embedded file, found running
// and connected beside backoffice in the monitoring tables, still up a moment later (a program
// that cannot open the file ends at once with its message), then ended by SIGTERM. The test
// builds of sintegragen, efdicmsipi and efdcontrib also generate the SINTEGRA and SPED
// files in their windows as a user does, and the files are read.
#include "apps/backoffice/jornada_backoffice.h"
#include "apps/backoffice/periodo_jornada.h"
#include "framework/common/core/basico.h"
#include "framework/company/ui/frm_contador_cadastro.h"
#include "framework/settings/core/editores_configuracao.h"
#include "framework/settings/ui/frm_central_configuracoes.h"
#include "framework/startup/core/app_launcher.h"
#include "framework/startup/core/config_ini.h"
#include "platform/base/ini_file.h"
#include "platform/db/connection.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <signal.h>
#include <cerrno>

namespace backoffice::teste {

namespace {

const QString kToken = QStringLiteral("Jornada7xQ");

// The process running the file (a hard link of the program beside the test program); 0 when
// none. Only programs this test started run from that folder.
qint64 ProcessoDoArquivo(const QString& arquivo) {
    const QString alvo = QFileInfo(arquivo).absoluteFilePath();
    for (const QString& n : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool numero = false;
        const qint64 pid = n.toLongLong(&numero);
        if (!numero)
            continue;
        if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() == alvo)
            return pid;
    }
    return 0;
}

// The file a program's job wrote: its records, each checked against its layout's fixed parts.
void ConferirArquivo(const QString& programa, const QString& conteudo) {
    SCOPED_TRACE(qPrintable(programa));
    const QStringList registros = conteudo.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_FALSE(registros.isEmpty()) << "nothing written";
    if (programa == QLatin1String("fiscalexport"))
        return;  // the accounting system's own layout: written and not empty
    if (programa == QLatin1String("sintegragen")) {
        // Fixed records of 126 characters: the company's 10 first, the totals' 90 last.
        EXPECT_TRUE(registros.first().startsWith(QStringLiteral("1011222333000181")))
            << qPrintable(registros.first());
        EXPECT_TRUE(registros.last().startsWith(QStringLiteral("90")))
            << qPrintable(registros.last());
        for (const QString& r : registros)
            EXPECT_EQ(r.size(), 126) << qPrintable(r);
        return;
    }
    // A SPED file: "|REG|...|" records, the opening 0000 with the company's CNPJ, the closing
    // 9999 counting every line.
    for (const QString& r : registros)
        EXPECT_TRUE(r.startsWith(QLatin1Char('|')) && r.endsWith(QLatin1Char('|')))
            << qPrintable(r);
    EXPECT_TRUE(registros.first().startsWith(QStringLiteral("|0000|")))
        << qPrintable(registros.first());
    EXPECT_TRUE(registros.first().contains(QStringLiteral("|11222333000181|")))
        << qPrintable(registros.first());
    EXPECT_EQ(registros.last(), QStringLiteral("|9999|%1|").arg(registros.size()));
}

// Running and not a zombie.
bool EmExecucao(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray stat = f.readAll();
    const qsizetype fim = stat.lastIndexOf(')');
    return fim > 0 && stat.size() > fim + 2 && stat.at(fim + 2) != 'Z';
}

QString Ler(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void Esperar(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QTest::qWait(50);
    }
}

}  // namespace

void JornadaBackoffice::ProgramasDoMenu() {
    // The SPED files name the shop's accountant: typed on the "Contador" page of the settings
    // centre and confirmed there.
    framework::TfrmCentralConfiguracoes* central =
        CentralNaPagina(framework::TfrmCentralConfiguracoes::pgContador);
    ASSERT_NE(central, nullptr);
    auto* contador = dynamic_cast<framework::TfrmContadorCadastro*>(
        central->Editor(framework::TEditor::edContador));
    ASSERT_NE(contador, nullptr) << qPrintable(Mensagens());
    using framework::TCampoContador;
    Digitar(contador->Editor(TCampoContador::ctNome), "JOSE DA SILVA CONTADOR");
    Digitar(contador->Editor(TCampoContador::ctCPF), "11144477735");
    Digitar(contador->Editor(TCampoContador::ctCRC), "1SP123456");
    Digitar(contador->Editor(TCampoContador::ctEndereco), "RUA DA CONSOLACAO");
    Digitar(contador->Editor(TCampoContador::ctNumero), "200");
    Digitar(contador->Editor(TCampoContador::ctBairro), "CONSOLACAO");
    Escolher(contador->UF, "SP");
    Escolher(contador->CIDADE, QString::fromUtf8("São Paulo"));
    Digitar(contador->Editor(TCampoContador::ctCEP), "01302000");
    Digitar(contador->Editor(TCampoContador::ctFone), "1132145678");
    Digitar(contador->Editor(TCampoContador::ctEmail), "contador@escritorio.com.br");
    ASSERT_TRUE(contador->btConfirma->isEnabled());
    contador->btConfirma->click();
    QApplication::processEvents();
    EXPECT_EQ(Valor("select ID_CONTADOR || '/' || NOME || '/' || FN_NFE_CIDADE_IBGE(CIDADE, UF) "
                    "from TB_CONTADOR")
                  .toString(),
              "1/JOSE DA SILVA CONTADOR/3550308")
        << qPrintable(Mensagens());
    FecharAba(central);
    janelas_->Dialogos.clear();

    // The installation: the programs beside backoffice with the config.ini they read there, on
    // the same embedded file, and the launch token backoffice hands them.
    const QString pasta = framework::PastaExecutavel();
    // Run from a folder that scripts/run.sh's script laid out, the programs are the shipped
    // ones, which only start and connect: the test builds' jobs are tried in the build's own
    // folder.
    const QString pastaRunSh = qEnvironmentVariable("BO_JORNADA_PASTA_RUNSH");
    if (!pastaRunSh.isEmpty()) {
        ASSERT_EQ(QDir(pasta).canonicalPath(), QDir(pastaRunSh).canonicalPath());
        for (const char* item : {"SCHEMAS", "ICP-Brasil", "SCRIPTS", "DADOS.FDB", "dbinit"})
            EXPECT_TRUE(QFileInfo::exists(pasta + QString::fromLatin1(item))) << item;
    }
    const QString config = pasta + QStringLiteral("config.ini");
    {
        QFile f(config);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(config);
        f.write(QStringLiteral("[CONFIG]\nBancoServidor=%1\nBancoPorta=%2\nBancoCaminho=%3\n"
                               "TokenExecucao=%4\n")
                    .arg(banco_.Params().server)
                    .arg(banco_.Params().port > 0 ? banco_.Params().port : 3050)
                    .arg(banco_.Params().database, kToken)
                    .toUtf8());
    }
    const auto limpar = qScopeGuard([config] {
        QFile::remove(config);
        QFile::remove(config + QStringLiteral(".lock"));
    });
    platform::base::TIniFile(banco_.Pasta() + QStringLiteral("/config.ini"))
        .WriteString(QStringLiteral("CONFIG"), QStringLiteral("TokenExecucao"), kToken);
    ASSERT_EQ(framework::TokenExecucao(), kToken);
    if (!banco_.Params().user.isEmpty()) {
        qputenv("BACKOFFICE_DB_USER", banco_.Params().user.toUtf8());
        qputenv("BACKOFFICE_DB_PASSWORD", banco_.Params().password.toUtf8());
    }
    QTemporaryDir relatos;
    ASSERT_TRUE(relatos.isValid());
    qputenv("BO_TESTE_JORNADA", relatos.path().toUtf8());
    const auto semVariavel = qScopeGuard([] { qunsetenv("BO_TESTE_JORNADA"); });
    // backoffice's own connection, which stays open all along.
    platform::db::Connection& sessao = banco_.Dtm().FDConn();
    const qint64 backoffice =
        sessao.ExecScalar(QStringLiteral("select current_connection from rdb$database"))
            .toLongLong();
    ASSERT_GT(backoffice, 0);

    struct Programa {
        const char* botao;
        const char* arquivo;
        bool conecta;  // opens the database on start
        // The test build's job: the file it writes, the window's title and the success
        // message (its title, its text with the file's path for %1).
        const char* gerado = nullptr;
        const char* janela = nullptr;
        const char* tituloMensagem = nullptr;
        const char* sucesso = "Arquivo \"%1\" gerado com exito";
    };
    const Programa programas[] = {
        {"btnMovSintegra", "sintegragen", true, "SINTEGRA.TXT", "Morlan - Sintegra 2.0",
         "Sintegra"},
        {"dxBarLargeButton2", "efdicmsipi", true, "EFDICMSIPI.TXT", "Geração de SPED Fiscal",
         "Geração SPED Pis/Cofins"},
        {"btnSpedPisCofins", "efdcontrib", true, "EFDCONTRIB.TXT", "Geração de SPED Pis/Cofins",
         "Geração SPED Pis/Cofins"},
        {"btnUtilExportacaoFiscal", "fiscalexport", true, "CONTABIL.TXT", "Integração Fiscal",
         "Geração.", "Arquivo \"%1\" gerado com sucesso!"},
        // These reach the database at their first query (a load, a search of products, a check
        // or an export), not at their start.
        {"btnUtilCargaBalanca", "scaleload", false},
        {"btnUtilImpressaoCodigoBarra", "labelprint", false},
        {"btnExportaXML", "xmlexport", false},
    };
    for (const Programa& p : programas) {
        SCOPED_TRACE(p.arquivo);
        const QString arquivo = pasta + QString::fromLatin1(p.arquivo);
        ASSERT_TRUE(QFileInfo(arquivo).isExecutable()) << qPrintable(arquivo);
        ASSERT_EQ(ProcessoDoArquivo(arquivo), 0) << "already running";
        janelas_->Dialogos.clear();
        principal_->ExecutarItemMenu(QStringLiteral("navi_") + QString::fromLatin1(p.botao));
        QApplication::processEvents();
        EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << qPrintable(Mensagens());
        qint64 pid = 0;
        QElapsedTimer espera;
        espera.start();
        while ((pid = ProcessoDoArquivo(arquivo)) == 0 && espera.elapsed() < 30000)
            Esperar(100);
        ASSERT_GT(pid, 0) << "the menu started nothing";
        // Its own connection beside backoffice's, on the same file.
        int conexoes = 0;
        if (p.conecta) {
            espera.restart();
            while ((conexoes = Valor("select count(*) from MON$ATTACHMENTS where "
                                     "MON$SERVER_PID = ? and MON$ATTACHMENT_ID <> "
                                     "CURRENT_CONNECTION",
                                     {pid})
                                   .toInt()) == 0 &&
                   espera.elapsed() < 60000 && EmExecucao(pid))
                Esperar(200);
            EXPECT_GE(conexoes, 1) << "not connected: "
                                   << qPrintable(Valor("select list(MON$SERVER_PID || ' ' || "
                                                       "coalesce(MON$REMOTE_PROCESS, '-') || ' ' "
                                                       "|| MON$ATTACHMENT_ID, '; ') from "
                                                       "MON$ATTACHMENTS where MON$SYSTEM_FLAG = 0")
                                                     .toString());
            EXPECT_EQ(sessao
                          .ExecScalar(QStringLiteral("select count(*) from MON$ATTACHMENTS "
                                                     "where MON$ATTACHMENT_ID = ? and "
                                                     "MON$SERVER_PID = ?"),
                                      {backoffice, QCoreApplication::applicationPid()})
                          .toInt(),
                      1)
                << "backoffice's connection is there beside it";
        }
        // A program that cannot open the file would have ended with its message by now.
        Esperar(2000);
        EXPECT_TRUE(EmExecucao(pid)) << "the program ended";
        if (!pastaRunSh.isEmpty()) {
            QFile programa(arquivo);
            ASSERT_TRUE(programa.open(QIODevice::ReadOnly));
            EXPECT_FALSE(programa.readAll().contains("BO_TESTE_JORNADA"))
                << "a test build in the program folder";
        } else if (p.gerado) {
            // The period's file (periodo_jornada.h), generated in the program's window once the
            // test asks.
            const QString programa = QString::fromLatin1(p.arquivo);
            QFile inicio(relatos.filePath(programa + QStringLiteral(".iniciar")));
            ASSERT_TRUE(inicio.open(QIODevice::WriteOnly));
            inicio.close();
            const QString relato = relatos.filePath(programa + QStringLiteral(".txt"));
            espera.restart();
            while (!Ler(relato).contains(QStringLiteral("\nfim\n")) && espera.elapsed() < 120000 &&
                   EmExecucao(pid))
                Esperar(200);
            const QString linhas = Ler(relato);
            const QString gerado = relatos.filePath(QString::fromLatin1(p.gerado));
            if (programa == QLatin1String("efdicmsipi")) {
                // A period of 2027 is refused before any file, whatever today's date.
                EXPECT_TRUE(linhas.contains(kRecusaLeiauteEfdIcmsIpi)) << qPrintable(linhas);
                EXPECT_FALSE(
                    QFileInfo::exists(relatos.filePath(QStringLiteral("EFDICMSIPI2027.TXT"))));
            }
            const bool geraArquivo =
                programa != QLatin1String("efdicmsipi") || JornadaGeraEfdIcmsIpi();
            EXPECT_TRUE(linhas.startsWith(QStringLiteral("janela: ") + QString::fromUtf8(p.janela)))
                << qPrintable(linhas);
            if (geraArquivo) {
                EXPECT_TRUE(
                    linhas.contains(QString::fromUtf8(p.tituloMensagem) + QStringLiteral(": ") +
                                    QString::fromUtf8(p.sucesso).arg(gerado) + QLatin1Char('\n')))
                    << qPrintable(linhas);
            }
            EXPECT_TRUE(linhas.endsWith(QStringLiteral("\nfim\n"))) << qPrintable(linhas);
            if (programa == QLatin1String("sintegragen")) {
                EXPECT_TRUE(linhas.contains(QStringLiteral("\nretificacao: N\n")))
                    << "the first file of a period is not a correction: " << qPrintable(linhas);
            }
            if (geraArquivo) {
                ConferirArquivo(programa, Ler(gerado));
            }
        }
        // A SPED program closes its window after the file; any other one is ended as the
        // session's end ends it.
        if (EmExecucao(pid)) {
            ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGTERM), 0) << errno;
        }
        espera.restart();
        while (EmExecucao(pid) && espera.elapsed() < 30000)
            Esperar(100);
        EXPECT_FALSE(EmExecucao(pid)) << "SIGTERM did not end it";
        if (EmExecucao(pid))
            ::kill(static_cast<pid_t>(pid), SIGKILL);
        espera.restart();
        while (
            p.conecta &&
            Valor("select count(*) from MON$ATTACHMENTS where MON$SERVER_PID = ?", {pid}).toInt() >
                0 &&
            espera.elapsed() < 30000)
            Esperar(200);
    }
    janelas_->Dialogos.clear();
}

}  // namespace backoffice::teste
