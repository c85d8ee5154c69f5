/*
 * Checks the screen log and its progress throttling against a recording screen and a clock set by
 * hand, and the default period against fixed dates. The fixture points the run log at a temporary
 * folder and starts a new log for each test. Tests move agora_ forward and then compare what the
 * screen received, so no test has to wait for real time.
 */
#include "tools/xmlexport/road/core/log_tela.h"

#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/road/core/opcoes_processamento.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace tools::xmlexport;

// Keeps what the tests compare and ignores the rest. The repaints counter follows
// ExibirBarraProgresso, which AvancarProgresso calls once for each update it lets through, and not
// Repintar, which plain log lines call too.
struct Tela : ITelaRoteiro {
    QStringList memo;
    QString status1, chave, arquivo;
    int repaints = 0;  // progress bar updates
    int posicao = -1;
    void LimparLog() override { memo.clear(); }
    void AcrescentarLog(const QString& l) override { memo << l; }
    void ExibirStatus(int p, const QString& t) override {
        if (p == 1) {
            status1 = t;
        }
    }
    void ExibirBarraProgresso(int, int p) override {
        ++repaints;
        posicao = p;
    }
    void ExibirChave(const QString& t) override { chave = t; }
    void ExibirArquivo(const QString& t) override { arquivo = t; }
    void HabilitarProcessar(bool) override {}
    void OcultarDivergencias() override {}
    void Repintar() override {}
};

class LogTela : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("MRL_EXPORTADOR_LOG", pasta_.path().toUtf8());
        NovaExecucaoLog(QStringLiteral("teste"));
        // The lambda reads agora_ at each call, so a test moves time by assigning to the member.
        log_.DefinirRelogio([this] { return agora_; });
    }
    void TearDown() override {
        // The log is closed while its temporary folder still exists; pasta_ is removed later, with
        // the fixture.
        FecharLog();
        qunsetenv("MRL_EXPORTADOR_LOG");
    }
    QTemporaryDir pasta_;
    Tela tela_;
    // Declared after tela_ because it is built from a reference to it.
    TLogTela log_{tela_};
    qint64 agora_ = 50000;
};

TEST_F(LogTela, ProgressUnderASecondApartRepaintsOnlyTheFirstTheLowAndTheLast) {
    struct Passo {
        qint64 ms;
        int posicao;
        bool repinta;
    };
    // Position 1 at 100 ms restarts the stage, so later times count from there. Position 4 at 1150
    // ms is 1050 ms after that repaint and shows; position 5 comes 50 ms later and is dropped;
    // position 10 shows because it is the total.
    const Passo passos[] = {{0, 0, true},    {100, 1, true},   {200, 2, false}, {300, 3, false},
                            {1150, 4, true}, {1200, 5, false}, {1300, 10, true}};
    for (const Passo& p : passos) {
        agora_ = 50000 + p.ms;
        const int antes = tela_.repaints;
        log_.AvancarProgresso(QStringLiteral("Protocolos"), 10, p.posicao);
        EXPECT_EQ(tela_.repaints - antes, p.repinta ? 1 : 0) << "posicao " << p.posicao;
    }
    // The stage began again at 100 ms and ended at 1300 ms: 1200 ms, cut down to 1s.
    EXPECT_EQ(tela_.chave, QStringLiteral("Protocolos | 10/10 (100%) | 1s"));
    EXPECT_EQ(tela_.status1, tela_.chave);
    EXPECT_TRUE(tela_.arquivo.startsWith(QStringLiteral("Log: ")));
    // "Log: " alone is five characters, so a longer text proves that a file name follows.
    EXPECT_TRUE(tela_.arquivo.size() > 5);
    // Positions 0 and 1 each count as a start, hence two lines.
    EXPECT_EQ(tela_.memo.count(QStringLiteral("Etapa: Protocolos; registros: 10")), 2);
    EXPECT_EQ(tela_.memo.last(), QStringLiteral("Etapa concluida: Protocolos | 10/10 (100%) | 1s"));

    // Another stage starts at once; the percentage rounds half to even.
    agora_ += 10;
    log_.AvancarProgresso(QStringLiteral("Valores"), 8, 3);
    EXPECT_EQ(tela_.chave, QStringLiteral("Valores | 3/8 (38%) | 0s"));
    agora_ += 10;
    log_.AvancarProgresso(QStringLiteral("Zero"), 0, 0);
    EXPECT_EQ(tela_.chave, QStringLiteral("Zero | 0/0 (0%) | 0s"));
    log_.AvancarProgresso(QStringLiteral("Meio"), 200, 1);
    EXPECT_EQ(tela_.chave, QStringLiteral("Meio | 1/200 (0%) | 0s"));
    // Dropped, as the clock has not moved since position 1; the same position is shown once 2000
    // ms have passed.
    log_.AvancarProgresso(QStringLiteral("Meio"), 200, 3);
    agora_ += 2000;
    log_.AvancarProgresso(QStringLiteral("Meio"), 200, 3);
    // 3 of 200 is 1.5, which rounds to the even 2, while 1 of 200 above is 0.5 and rounds to 0.
    EXPECT_EQ(tela_.chave, QStringLiteral("Meio | 3/200 (2%) | 2s"));
}

TEST_F(LogTela, AResetWritesTheCompanyHeader) {
    log_.DefinirEmpresa(QStringLiteral("LOJA X"), QStringLiteral("11222333000181"));
    // This line must be gone after the reset, which proves that the memo is cleared before the
    // header is written.
    tela_.memo << QStringLiteral("antigo");
    log_.AdicionarLog(QStringLiteral("Iniciando"), true);
    EXPECT_EQ(tela_.memo,
              (QStringList{"EMPRESA: LOJA X", "CNPJ: 11.222.333/0001-81", "Iniciando"}));
}

TEST_F(LogTela, AFailedLogWriteStopsOnlyARoad) {
    FecharLog();
    // A log folder that cannot be created: a file stands where it should be.
    const QString bloqueio = pasta_.filePath(QStringLiteral("arquivo"));
    QFile f(bloqueio);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    qputenv("MRL_EXPORTADOR_LOG", (bloqueio + QStringLiteral("/sub")).toUtf8());
    log_.AdicionarLog(QStringLiteral("fora"));
    // Outside a road the call returns normally, leaving the text and then the failure line.
    ASSERT_EQ(tela_.memo.size(), 2);
    EXPECT_TRUE(tela_.memo.at(1).startsWith(QStringLiteral("Falha ao gravar log: ")));
    log_.DefinirProcessando(true);
    EXPECT_THROW(log_.AdicionarLog(QStringLiteral("dentro")), std::exception);
    // The failure is shown on screen before the exception leaves AdicionarLog.
    EXPECT_TRUE(tela_.memo.last().startsWith(QStringLiteral("Falha ao gravar log: ")));
}

TEST(OpcoesProcessamento, TheDefaultPeriodIsThePreviousMonth) {
    struct Caso {
        QDate hoje, inicio, fim;
    };
    // The cases cover a plain month, a step back over the year end, and a leap February reached
    // from a day 31.
    const Caso casos[] = {{QDate(2025, 3, 15), QDate(2025, 2, 1), QDate(2025, 2, 28)},
                          {QDate(2025, 1, 1), QDate(2024, 12, 1), QDate(2024, 12, 31)},
                          {QDate(2024, 3, 31), QDate(2024, 2, 1), QDate(2024, 2, 29)}};
    for (const Caso& c : casos) {
        EXPECT_EQ(PeriodoPadrao(c.hoje), std::make_pair(c.inicio, c.fim))
            << c.hoje.toString().toStdString();
    }
}

}  // namespace
