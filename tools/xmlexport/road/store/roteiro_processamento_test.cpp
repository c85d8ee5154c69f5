/*
 * Drives whole roads against a real test database, with a recorded screen and scripted passes in
 * place of the window and the real searches, checks and export. A test sets opcoes_ and the
 * scripted answers, calls Processar, then compares four traces: the screen's fields, the order of
 * calls to the passes, the error dialogs and the run log read back from disk. The fixture points
 * configuration and log at a temporary folder and builds the connection before the road, which
 * keeps references to it, to the screen and to the passes. Recorded calls and dialogs pile up over
 * the roads of one test, so later expectations count from its start unless a list is cleared.
 */
#include "tools/xmlexport/road/store/roteiro_processamento.h"

#include "framework/testing/banco_suite_teste.h"
#include "framework/testing/servico_teste.h"
#include "platform/base/format_settings.h"
#include "platform/db/connection.h"
#include "testsupport/banco_teste.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace {

using namespace tools::xmlexport;

// What the window would show.
struct TelaGravada : ITelaRoteiro {
    QStringList memo;
    QString status[2];
    QString chave, arquivo;
    // -1 marks a progress bar that was not reported yet, as 0 is a possible position.
    int maximo = -1, posicao = -1;
    bool processar = true;
    int ocultacoes = 0;
    int repinturas = 0;
    // Drops the earlier lines, so memo holds what was appended since the last clearing.
    void LimparLog() override { memo.clear(); }
    void AcrescentarLog(const QString& linha) override { memo << linha; }
    // painel indexes the two elements of status directly, so it must be 0 or 1.
    void ExibirStatus(int painel, const QString& texto) override { status[painel] = texto; }
    void ExibirBarraProgresso(int m, int p) override {
        maximo = m;
        posicao = p;
    }
    void ExibirChave(const QString& t) override { chave = t; }
    void ExibirArquivo(const QString& t) override { arquivo = t; }
    void HabilitarProcessar(bool h) override { processar = h; }
    void OcultarDivergencias() override { ++ocultacoes; }
    void Repintar() override { ++repinturas; }
};

// Passes that record their calls and answer as scripted.
struct PassosGravados : IPassosRoteiro {
    // Names in call order. Comparing the whole list proves both the order and that no other pass
    // ran.
    QStringList chamadas;
    // What the three consistency passes return. The road adds them up: 1, 0 and 2 block the export
    // with 3 pendencies.
    int pendenciasProtocolo = 0, pendenciasDuplicidade = 0, pendenciasValores = 0;
    // Empty lets the terminal search succeed; other text becomes the message of the exception it
    // throws.
    QString falhaBuscaPDV;
    // Runs inside the road with its context, for a test that must act while Processar is under
    // way. An empty function is skipped, since calling it would throw.
    std::function<void(TContextoRoteiro&)> aoVerificarProtocolos;
    void RemoverProtecaoLegada(platform::db::Connection&) override {
        chamadas << QStringLiteral("RemoverProtecaoLegada");
    }
    void BuscarXMLemPDVs(TContextoRoteiro&) override {
        chamadas << QStringLiteral("BuscarXMLemPDVs");
        // The call is recorded before the throw, so a failed search still appears in chamadas.
        if (!falhaBuscaPDV.isEmpty()) {
            throw EExportadorXML(falhaBuscaPDV);
        }
    }
    void BuscarXMLemArquivos(TContextoRoteiro&) override {
        chamadas << QStringLiteral("BuscarXMLemArquivos");
    }
    int VerificarProtocolos(TContextoRoteiro& c) override {
        chamadas << QStringLiteral("VerificarProtocolos");
        if (aoVerificarProtocolos) {
            aoVerificarProtocolos(c);
        }
        return pendenciasProtocolo;
    }
    int CorrigirDuplicidades(TContextoRoteiro&) override {
        chamadas << QStringLiteral("CorrigirDuplicidades");
        return pendenciasDuplicidade;
    }
    int VerificarValores(TContextoRoteiro&) override {
        chamadas << QStringLiteral("VerificarValores");
        return pendenciasValores;
    }
    void GerarArquivos(TContextoRoteiro&) override { chamadas << QStringLiteral("GerarArquivos"); }
};

// A file that cannot be opened reads as empty text, so a check for an expected line fails instead
// of stopping the test run.
QString LerArquivo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class RoteiroProcessamento
    : public framework::teste::TesteComBanco<testsupport::BancoTeste,
                                             framework::ServicoMensagensTest> {
protected:
    // The base creates banco_ first, as the connection needs its parameters. A row is inserted
    // only into an empty TBEMPRESA, and the update has no where clause, so name and CNPJ are known
    // whichever row is read.
    static void SetUpTestSuite() {
        TesteComBanco::SetUpTestSuite();
        platform::db::Connection c(banco_->Params());
        c.Open();
        if (c.ExecScalar(QStringLiteral("select count(*) from TBEMPRESA")).toInt() == 0) {
            c.ExecSQL(QStringLiteral("insert into TBEMPRESA (EMP_IDEMPRESA) values (1)"));
        }
        c.ExecSQL(QStringLiteral("update TBEMPRESA set EMP_RAZAOSOCIAL = ?, EMP_CNPJCPF = ?"),
                  {QStringLiteral("MERCADO TESTE LTDA"), QStringLiteral("11.222.333/0001-81")});
    }

    // The log variable and config.ini are in place before a road runs, and the connection exists
    // before the road that refers to it. The format settings are global to the process, so they
    // are set again for each test.
    void SetUp() override {
        ServicoMensagensTest::SetUp();
        platform::base::FormatSettings() = platform::base::TFormatSettings::Brazilian();
        ASSERT_TRUE(pasta_.isValid());
        qputenv("MRL_EXPORTADOR_LOG", pasta_.filePath(QStringLiteral("log")).toUtf8());
        Configurar(QString(), QString(), banco_->Params().database);
        conexao_ = std::make_unique<TConexaoExportador>(ArquivoConfig());
        roteiro_ =
            std::make_unique<TRoteiroProcessamento>(tela_, *conexao_, passos_, TAcessoSEFAZ{});
        opcoes_.DataInicial = QDate(2025, 3, 1);
        opcoes_.DataFinal = QDate(2025, 3, 31);
    }
    // Releases in reverse order of use: the road before the connection it refers to, then the log
    // file before pasta_ removes the folder holding it. The variable belongs to the whole process
    // and would otherwise reach later tests.
    void TearDown() override {
        roteiro_.reset();
        conexao_.reset();
        FecharLog();
        qunsetenv("MRL_EXPORTADOR_LOG");
        ServicoMensagensTest::TearDown();
    }

    QString ArquivoConfig() const { return pasta_.filePath(QStringLiteral("config.ini")); }
    // Replaces the whole file. A failed ASSERT_TRUE returns from this helper only, and the calling
    // test goes on with its failure recorded.
    void Configurar(const QString& servidor, const QString& porta, const QString& caminho) {
        QFile f(ArquivoConfig());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(
            QStringLiteral("[Config]\r\nBancoServidor=%1\r\nBancoPorta=%2\r\nBancoCaminho=%3\r\n")
                .arg(servidor, porta, caminho)
                .toUtf8());
    }
    // The run log of the last road.
    QString LogDaExecucao() const { return LerArquivo(ArquivoLog()); }
    // Messages of the dialogs shown since the test began, not just those of the last road.
    QStringList ErrosExibidos() const {
        QStringList r;
        for (const auto& d : janelas_->Dialogos) {
            r << d.Mensagem;
        }
        return r;
    }

    // Members are destroyed in reverse order, so the folder, the screen and the passes outlive the
    // connection and the road declared after them.
    QTemporaryDir pasta_;
    TelaGravada tela_;
    PassosGravados passos_;
    std::unique_ptr<TConexaoExportador> conexao_;
    std::unique_ptr<TRoteiroProcessamento> roteiro_;
    TOpcoesProcessamento opcoes_;
};

// Two spaces count as blank just like an empty value. The file is rewritten without rebuilding
// conexao_, so the connection must read it again when asked.
TEST_F(RoteiroProcessamento, BlankServerAndPortGiveTheDefaultsInTheConnectionString) {
    Configurar(QStringLiteral("  "), QString(), QStringLiteral("/dados/LOJA.FDB"));
    EXPECT_EQ(conexao_->StringConexao(), QStringLiteral("LocalHost/3050:/dados/LOJA.FDB"));
    EXPECT_TRUE(conexao_->Parametros().Embedded());
    // The file holds a single backslash here, which must come through unchanged and not be taken
    // for an escape.
    Configurar(QStringLiteral("10.0.0.5"), QStringLiteral("3051"), QStringLiteral("C:\\B.FDB"));
    EXPECT_EQ(conexao_->StringConexao(), QStringLiteral("10.0.0.5/3051:C:\\B.FDB"));
    EXPECT_EQ(conexao_->Parametros().port, 3051);
    EXPECT_FALSE(conexao_->Parametros().Embedded());
}

// The kinds are checked before the preparation, hence the closed connection and the empty call
// list. The failure is logged twice, under FIM and under ERRO, and the button is enabled again.
TEST_F(RoteiroProcessamento, NoKindTickedStopsBeforeTheDatabase) {
    opcoes_.NFe = opcoes_.NFCe = opcoes_.Entradas = false;
    roteiro_->Processar(opcoes_);
    EXPECT_EQ(ErrosExibidos(),
              QStringList{QStringLiteral("Selecione NF-e, NFC-e ou entradas para geracao.")});
    EXPECT_FALSE(roteiro_->BasePreparada());
    EXPECT_FALSE(conexao_->Aberta());
    EXPECT_TRUE(passos_.chamadas.isEmpty());
    EXPECT_TRUE(tela_.processar);
    EXPECT_FALSE(roteiro_->Processando());
    const QString log = LogDaExecucao();
    EXPECT_TRUE(log.contains(QStringLiteral(
        "[FIM] ERRO: EExportadorXML: Selecione NF-e, NFC-e ou entradas para geracao.")));
    EXPECT_TRUE(log.contains(
        QStringLiteral("[ERRO] EExportadorXML: Selecione NF-e, NFC-e ou entradas para geracao.")));
    EXPECT_EQ(tela_.ocultacoes, 1);
}

// Three options are changed and the others show their defaults. procurar_PDV is logged as ticked
// although the search itself also needs the SEFAZ option, which is False here.
TEST_F(RoteiroProcessamento, OptionsAreLoggedOnOneLine) {
    opcoes_.NFe = false;
    opcoes_.ConectarPDV = true;
    opcoes_.ValidarValorTotal = false;
    roteiro_->Processar(opcoes_);
    EXPECT_TRUE(LogDaExecucao().contains(QStringLiteral(
        "[OPCOES] Periodo 01/03/2025 a 31/03/2025; NFe=False; NFCe=True; entradas=True; "
        "consultar_reconciliar_SEFAZ=False; procurar_PDV=True; procurar_arquivos=False; "
        "validar_total=False; considerar_zerados=True")))
        << LogDaExecucao().toStdString();
}

// A path of three spaces counts as missing and stops the road before it tries to connect. The same
// road and connection objects then succeed once the file is corrected.
TEST_F(RoteiroProcessamento, AnEmptyDatabasePathStopsAndTheNextRoadRetries) {
    Configurar(QString(), QString(), QStringLiteral("   "));
    roteiro_->Processar(opcoes_);
    EXPECT_EQ(ErrosExibidos(),
              QStringList{QStringLiteral("Banco de dados nao configurado no config.ini.")});
    EXPECT_FALSE(roteiro_->BasePreparada());
    EXPECT_FALSE(LogDaExecucao().contains(QStringLiteral("Conectando ao banco.")));

    Configurar(QString(), QString(), banco_->Params().database);
    roteiro_->Processar(opcoes_);
    // The one dialog is the first road's; the second adds none.
    EXPECT_EQ(ErrosExibidos().size(), 1) << ErrosExibidos().join('|').toStdString();
    EXPECT_TRUE(roteiro_->BasePreparada());
    EXPECT_EQ(tela_.status[0], QStringLiteral("LocalHost/3050:") + banco_->Params().database);
    const QString log = LogDaExecucao();
    // Checks that each line is present, not the order between them.
    for (const char* linha :
         {"[PREPARACAO] Conectando ao banco.", "[PREPARACAO] Conexao estabelecida.",
          "[INICIALIZACAO] Removendo protecao global das versoes anteriores, "
          "se existir.",
          "[INICIALIZACAO] Lendo configuracao da empresa, sem preparar "
          "estruturas.",
          "[PREPARACAO] Banco pronto para processamento.", "[TELA] EMPRESA: MERCADO TESTE LTDA",
          "[TELA] CNPJ: 11.222.333/0001-81", "[TELA] Iniciando consistencia...",
          "[CONSISTENCIA_ETAPA] Limpando confirmacoes da execucao anterior.",
          "[CONSISTENCIA_ETAPA] Limpando pagamentos em memoria.",
          "[CONSISTENCIA_ETAPA] Preparando identificacao da execucao.",
          "[FIM] Processamento encerrado; pendencias=0; log="}) {
        EXPECT_TRUE(log.contains(QString::fromUtf8(linha))) << linha;
    }
    EXPECT_EQ(passos_.chamadas,
              (QStringList{"RemoverProtecaoLegada", "VerificarProtocolos", "CorrigirDuplicidades",
                           "VerificarValores", "GerarArquivos"}));
    // The formatted 11.222.333/0001-81 is kept in the state as its 14 digits.
    EXPECT_EQ(roteiro_->Estado().CNPJ, QStringLiteral("11222333000181"));
    EXPECT_EQ(roteiro_->Estado().Execucao, IdExecucaoLog());
}

TEST_F(RoteiroProcessamento, AnUnreachableDatabaseClosesTheConnectionAndSaysSo) {
    Configurar(QString(), QString(), pasta_.filePath(QStringLiteral("nao-existe.fdb")));
    roteiro_->Processar(opcoes_);
    EXPECT_EQ(tela_.status[0],
              QStringLiteral("Falha ao preparar banco. Verifique a mensagem e tente novamente."));
    EXPECT_FALSE(conexao_->Aberta());
    EXPECT_FALSE(roteiro_->BasePreparada());
    // Stops the test here if no dialog came, since first() must not be called on an empty list.
    ASSERT_EQ(ErrosExibidos().size(), 1);
    EXPECT_FALSE(ErrosExibidos().first().isEmpty());
    EXPECT_TRUE(LogDaExecucao().contains(QStringLiteral("[PREPARACAO] Falha na preparacao: ")));
    EXPECT_TRUE(passos_.chamadas.isEmpty());
    EXPECT_TRUE(tela_.processar);
}

TEST_F(RoteiroProcessamento, TheDatabaseIsPreparedOnceUnlessTheConnectionWasCut) {
    roteiro_->Processar(opcoes_);
    ASSERT_TRUE(roteiro_->BasePreparada());
    const QString primeiro = ArquivoLog();
    roteiro_->Processar(opcoes_);
    // Each road writes a log of its own. With a shared file, the next check would find the first
    // road's connection line.
    ASSERT_NE(ArquivoLog(), primeiro);
    EXPECT_FALSE(LogDaExecucao().contains(QStringLiteral("Conectando ao banco.")));
    EXPECT_TRUE(LogDaExecucao().contains(QStringLiteral("[FIM] Processamento encerrado")));
    EXPECT_EQ(passos_.chamadas.count(QStringLiteral("RemoverProtecaoLegada")), 1);

    // Another attachment ends this one, as a server restart or an administrator would.
    {
        // The condition on CURRENT_CONNECTION spares this attachment and ends the others to the
        // same database, the road's among them.
        platform::db::Connection outra(banco_->Params());
        outra.Open();
        outra.ExecSQL(QStringLiteral(
            "delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID <> CURRENT_CONNECTION"));
        outra.Close();
    }
    roteiro_->Processar(opcoes_);
    EXPECT_TRUE(LogDaExecucao().contains(QStringLiteral("[PREPARACAO] Conectando ao banco.")));
    EXPECT_TRUE(LogDaExecucao().contains(QStringLiteral("[FIM] Processamento encerrado")))
        << LogDaExecucao().toStdString();
    // One preparation for the first two roads and one after the cut. The lost connection is
    // replaced without an error dialog.
    EXPECT_EQ(passos_.chamadas.count(QStringLiteral("RemoverProtecaoLegada")), 2);
    EXPECT_TRUE(ErrosExibidos().isEmpty()) << ErrosExibidos().join('|').toStdString();
}

// 1 April is after the end, 31 March. Unlike the check of the kinds, this one comes after the
// preparation, so RemoverProtecaoLegada has already run.
TEST_F(RoteiroProcessamento, AStartAfterTheEndStopsBeforeThePasses) {
    opcoes_.DataInicial = QDate(2025, 4, 1);
    roteiro_->Processar(opcoes_);
    EXPECT_EQ(ErrosExibidos(), QStringList{QStringLiteral("Periodo inicial maior que o final.")});
    EXPECT_EQ(passos_.chamadas, QStringList{QStringLiteral("RemoverProtecaoLegada")});
}

TEST_F(RoteiroProcessamento, PendenciesBlockTheExport) {
    passos_.pendenciasProtocolo = 1;
    passos_.pendenciasValores = 2;
    roteiro_->Processar(opcoes_);
    EXPECT_FALSE(passos_.chamadas.contains(QStringLiteral("GerarArquivos")));
    EXPECT_TRUE(tela_.memo.contains(QStringLiteral(
        "Exportacao bloqueada por 3 pendencias; demais registros foram processados.")));
    EXPECT_TRUE(LogDaExecucao().contains(
        QStringLiteral("[FIM] Processamento encerrado; pendencias=3; log=") + ArquivoLog()));
    // Pendencies are a normal end of the road, not a failure, so no error box appears.
    EXPECT_TRUE(ErrosExibidos().isEmpty());
}

// The three search options are ticked to show that they have no effect without NFC-e. With no
// consistency pass run there are no pendencies, and the export goes ahead.
TEST_F(RoteiroProcessamento, WithoutNFCeOnlyTheExportRuns) {
    opcoes_.NFCe = false;
    opcoes_.ConsultarSemProtocolo = opcoes_.ConectarPDV = opcoes_.BuscaArquivos = true;
    roteiro_->Processar(opcoes_);
    EXPECT_EQ(passos_.chamadas, (QStringList{"RemoverProtecaoLegada", "GerarArquivos"}));
}

TEST_F(RoteiroProcessamento, SearchesRunOnlyWithTheSefazOptionAndTheirFailureIsALine) {
    opcoes_.ConectarPDV = opcoes_.BuscaArquivos = true;
    roteiro_->Processar(opcoes_);
    EXPECT_FALSE(passos_.chamadas.contains(QStringLiteral("BuscarXMLemPDVs")));
    EXPECT_FALSE(passos_.chamadas.contains(QStringLiteral("BuscarXMLemArquivos")));

    // Cleared so that the list below holds the second road alone. RemoverProtecaoLegada is missing
    // from it because the database is already prepared.
    passos_.chamadas.clear();
    passos_.falhaBuscaPDV = QStringLiteral("PDV 1 fora do ar");
    opcoes_.ConsultarSemProtocolo = true;
    roteiro_->Processar(opcoes_);
    // The failed terminal search stops neither the file search nor the passes and export after it.
    EXPECT_EQ(passos_.chamadas,
              (QStringList{"BuscarXMLemPDVs", "BuscarXMLemArquivos", "VerificarProtocolos",
                           "CorrigirDuplicidades", "VerificarValores", "GerarArquivos"}));
    EXPECT_TRUE(LogDaExecucao().contains(QStringLiteral(
        "[TELA] Busca auxiliar nao concluida; continuando com a validacao: PDV 1 fora do ar")));
}

TEST_F(RoteiroProcessamento, ALongScreenTextDuringARoadShowsOnlyItsSummaryLines) {
    QString longo =
        QStringLiteral("Registros analisados: 3\nlinha qualquer\n  NFC-e, XML ausente: 1\n");
    // The three lines above take 63 characters with their line breaks, so 3938 x's follow as a
    // fourth line and bring the text to 4001.
    longo += QString(4001 - longo.size(), QLatin1Char('x'));
    ASSERT_EQ(longo.size(), 4001);
    passos_.aoVerificarProtocolos = [&](TContextoRoteiro& c) { c.Log.AdicionarLog(longo); };
    roteiro_->Processar(opcoes_);
    const int i =
        int(tela_.memo.indexOf(QStringLiteral("Relatorio detalhado gravado no arquivo de log.")));
    // indexOf gives -1 when the notice is missing, and the mid below needs a real position.
    ASSERT_GE(i, 0);
    EXPECT_EQ(tela_.memo.mid(i, 3),
              (QStringList{"Relatorio detalhado gravado no arquivo de log.",
                           "Registros analisados: 3", "  NFC-e, XML ausente: 1"}));
    EXPECT_FALSE(tela_.memo.contains(QStringLiteral("linha qualquer")));
    // The log still gets the full text, split into lines that each carry the TELA mark.
    EXPECT_TRUE(LogDaExecucao().contains(QStringLiteral("[TELA] linha qualquer")));
    EXPECT_TRUE(LogDaExecucao().contains(QString(100, QLatin1Char('x'))));

    // Outside a road the whole text goes to the screen.
    tela_.memo.clear();
    roteiro_->Log().AdicionarLog(longo);
    EXPECT_EQ(tela_.memo, QStringList{longo});
}

TEST_F(RoteiroProcessamento, TheEnvironmentStartsAsTheConfigurationRowSays) {
    platform::db::Connection c(banco_->Params());
    c.Open();
    // Leaves the row inserted next as the table's only one, so the road cannot read another.
    c.ExecSQL(QStringLiteral("delete from TB_NFELETRONICA_CFG"));
    c.ExecSQL(
        QStringLiteral("insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG, "
                       "WS_TIPO_AMBIENTE) values (1, 'H')"));
    roteiro_->Processar(opcoes_);
    EXPECT_EQ(roteiro_->Estado().AmbienteConsulta, 1);
    c.ExecSQL(QStringLiteral("update TB_NFELETRONICA_CFG set WS_TIPO_AMBIENTE = 'h'"));
    // A new road has its own state and basePreparada_ false, so it prepares again and does not
    // keep the 1 read before. The comparison is case-sensitive: 'H' gives 1, 'h' gives 0.
    TRoteiroProcessamento outro(tela_, *conexao_, passos_, TAcessoSEFAZ{});
    outro.Processar(opcoes_);
    EXPECT_EQ(outro.Estado().AmbienteConsulta, 0);
    c.ExecSQL(QStringLiteral("delete from TB_NFELETRONICA_CFG"));
    TRoteiroProcessamento semLinha(tela_, *conexao_, passos_, TAcessoSEFAZ{});
    semLinha.Processar(opcoes_);
    // Without a configuration row the environment is 0, the same as for a value other than 'H'
    // above.
    EXPECT_EQ(semLinha.Estado().AmbienteConsulta, 0);
}

}  // namespace
