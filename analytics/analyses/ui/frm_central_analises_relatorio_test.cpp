// The preview tab offscreen: it shows the result at once, block by block, without a filter
// panel, and its Excel button writes the analysis' own sheet only with the export right.
#include "analytics/analyses/ui/frm_central_analises_relatorio.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "analytics/analyses/core/erros_analise.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/report/prepared_report.h"

namespace analytics {
namespace {

// Sellers by month with nine measures.
TResultadoAnalise Resultado() {
    TResultadoAnalise r;
    r.Empresa = QStringLiteral("MERCADO MODELO LTDA");
    r.Contexto = QStringLiteral("Contexto do conjunto.");
    r.ConsultadoEm = platform::base::DateTimeToTDateTime(QDate(2026, 3, 15), QTime(10, 20, 30));
    r.Colunas = {
        {QStringLiteral("VENDEDOR"), QStringLiteral("Vendedor"), TTipoCampoAnalise::tcTexto, false},
        {QStringLiteral("MES"), QString::fromUtf8("Mês"), TTipoCampoAnalise::tcTexto, false}};
    // Nine measures after two group columns make eleven columns. A block has room for six, and the
    // groups come back in each, which leaves four measures per block: 4 + 4 + 1, so three blocks.
    for (int i = 1; i <= 9; ++i) {
        r.Colunas << TColunaResultadoAnalise{QStringLiteral("F_%1").arg(i),
                                             QStringLiteral("Medida %1").arg(i),
                                             TTipoCampoAnalise::tcMoeda, true};
    }
    for (int l = 0; l < 3; ++l) {
        TLinhaResultadoAnalise linha;
        // One cell per column, in column order: 0 and 1 hold the group texts, 2 to 10 the
        // measures. The last cell of the third row is 100 * 2 + 10 = 210.
        linha.Celulas.resize(11);
        linha.Celulas[0].Texto = QStringLiteral("VENDEDOR %1").arg(l + 1);
        linha.Celulas[1].Texto = QStringLiteral("2026-03");
        for (int i = 2; i < 11; ++i) {
            linha.Celulas[i].Numero = 100 * l + i;
        }
        r.Linhas << linha;
    }
    r.Total.Celulas.resize(11);
    // Differs from the three rows above so that the coverage line can show both numbers apart.
    r.GruposAntesDoRanking = 30;
    return r;
}

// Routes messages to a test displayer for the length of one test. TearDown takes it out again, so
// the next test does not inherit it.
class RelatorioAnaliseTest : public ::testing::Test {
protected:
    void SetUp() override {
        exibidor_ = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor_);
    }
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }
    std::shared_ptr<framework::TExibidorTeste> exibidor_;
};

TEST_F(RelatorioAnaliseTest, ShowsTheBlocksAtOnceWithoutFilters) {
    auto* aba = new TfrmCentralAnalisesRelatorio();
    aba->resize(1366, 768);
    // Starts without the export right, which the second half of the test needs for its refusal.
    aba->Configurar(QStringLiteral("Vendedores por mês"), QStringLiteral("Período: março"), false,
                    Resultado());
    aba->show();
    QElapsedTimer t;
    t.start();
    // The pages are prepared after show returns, so the loop keeps the event loop running with
    // qWait until the model and its prepared pages exist. The ten-second limit turns a hang into a
    // failure.
    while (!aba->Modelo() || !aba->Modelo()->Preparado) {
        QTest::qWait(20);
        ASSERT_LT(t.elapsed(), 10000);
    }
    EXPECT_TRUE(aba->windowTitle().startsWith(QString::fromUtf8("Prévia da Central de Análises")));
    EXPECT_FALSE(aba->Lateral->isVisible());
    const auto& p = *aba->Modelo()->Preparado;
    ASSERT_EQ(p.PageCount(), 3);  // one page per block
    const QString primeira = p.PageText(0);
    EXPECT_TRUE(primeira.contains(QString::fromUtf8("Vendedores por mês")))
        << primeira.toStdString();
    EXPECT_TRUE(primeira.contains(QStringLiteral("MERCADO MODELO LTDA")));
    EXPECT_TRUE(primeira.contains(QStringLiteral("Consultado em 15/03/2026 10:20:30")));
    EXPECT_TRUE(primeira.contains(QString::fromUtf8(
        "3 linhas exibidas de 30. Total do recorte antes do ranking ou paginação.")));
    EXPECT_TRUE(primeira.contains(
        QString::fromUtf8("Bloco de colunas 1/3 · use Linha para relacionar os blocos")));
    // The first block ends with the fourth measure, since the seller and the month fill two of its
    // six columns.
    EXPECT_TRUE(primeira.contains(QStringLiteral("Medida 4")));
    EXPECT_FALSE(primeira.contains(QStringLiteral("Medida 5")));
    EXPECT_TRUE(primeira.contains(QString::fromUtf8("Página 1 de 3")));
    const QString terceira = p.PageText(2);
    EXPECT_TRUE(terceira.contains(QStringLiteral("Medida 9")));
    EXPECT_TRUE(terceira.contains(QStringLiteral("VENDEDOR 3")));  // the groups repeated
    // The total row is split into blocks like the others, so it also appears on the last page.
    EXPECT_TRUE(terceira.contains(QStringLiteral("Total do recorte")));

    // Without the export right the Excel button writes nothing.
    QTemporaryDir pasta;
    EXPECT_FALSE(aba->ExcelAnalise(pasta.filePath(QStringLiteral("a.xlsx"))));
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("a.xlsx"))));
    // The same call with the same path now succeeds, which shows that the right alone made the
    // difference.
    aba->SetPodeExportar(true);
    EXPECT_TRUE(aba->ExcelAnalise(pasta.filePath(QStringLiteral("a.xlsx"))));
    EXPECT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("a.xlsx"))));
    // The constructor's own hint must survive both the opening of the tab and the change of the
    // right.
    EXPECT_EQ(aba->btExcel->statusTip(),
              QString::fromUtf8(
                  "Salva o título, os critérios e os dados da análise em uma planilha XLSX."));
    delete aba;
}

TEST_F(RelatorioAnaliseTest, NoResultNoPreview) {
    TfrmCentralAnalisesRelatorio aba;
    try {
        aba.Configurar(QStringLiteral("T"), QString(), true, TResultadoAnalise());
        // Reached when Configurar accepts the empty result; without it the test would pass
        // although nothing was thrown.
        ADD_FAILURE();
    } catch (const EArgumentoAnalise& e) {
        EXPECT_EQ(e.Mensagem(), QString::fromUtf8("Execute a análise antes de abrir a prévia."));
    }
}

}  // namespace
}  // namespace analytics
