// The dashboard page's summary tab and its complete spreadsheet.
#include "analytics/dashboard/ui/exportacao_central_xlsx.h"

#include <gtest/gtest.h>

#include <zip.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "analytics/dashboard/core/indicadores_central.h"
#include "analytics/dashboard/ui/frm_central_gerencial_resumo.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/report/prepared_report.h"

namespace analytics {
namespace {

using F = TFormatoMedidaCentral;

// The parse result is dereferenced untested, so the literal must be a valid amount.
Currency C(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// A sales page whose detail has the given column formats and rows.
TPaginaCentral Pagina(const QVector<F>& formatos, int linhas) {
    // Dates and amounts are fixed because the tests look for their rendered forms, such as 1234.5
    // shown as R$ 1.234,50. Changing a value here means changing the expectations below.
    TPaginaCentral p;
    p.Empresa = QStringLiteral("MERCADO MODELO LTDA");
    p.Secao = TSecaoCentral::scVendas;
    p.Periodo = {QDate(2026, 3, 1), QDate(2026, 3, 31)};
    p.Referencia = QDate(2026, 4, 2);
    p.AtualizadoEm = QDateTime(QDate(2026, 4, 2), QTime(9, 30, 15));
    p.Contexto = QStringLiteral("Contexto da página.");
    p.Indicadores[0] = {QStringLiteral("Vendido"), C("1234.5"), F::fmMoeda,
                        QStringLiteral("obs"),     false,       {}};
    p.Indicadores[1] = {QStringLiteral("Documentos"), C("12"), F::fmInteiro, QString(), false, {}};
    // The third decimal makes the summary round: 102.875 is expected as R$ 102,88.
    p.Indicadores[2] = {QStringLiteral("Ticket"), C("102.875"), F::fmMoeda, QString(), false, {}};
    p.Indicadores[3] = {QStringLiteral("Margem"), C("5"), F::fmPercentual, QString(), false, {}};
    p.Detalhe.Titulo = QStringLiteral("Documentos");
    for (int c = 0; c < formatos.size(); ++c) {
        p.Detalhe.Colunas << TColunaCentral{QStringLiteral("Coluna %1").arg(c), formatos[c]};
    }
    for (int r = 0; r < linhas; ++r) {
        TLinhaCentral l;
        for (int c = 0; c < formatos.size(); ++c) {
            TCelulaCentral cel;
            switch (formatos[c]) {
                case F::fmTexto:
                    cel.Texto = QStringLiteral("texto %1").arg(r);
                    break;
                case F::fmData:
                    // A date travels in the numeric field as a day number; the summary must turn
                    // it back into 05/03/2026.
                    cel.Numero = DiaNumeroCentral(QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
                    break;
                default:
                    // Money, integer, decimal and percentage columns share this value, so the
                    // column's format alone makes the difference in what is shown.
                    cel.Numero = C("12.5");
            }
            l.Celulas << cel;
        }
        // The second row gets a null first cell, which the spreadsheet test looks for as a missing
        // A13. Pages of one row have none, and a page with two or more rows needs at least one
        // column.
        if (r == 1) {
            l.Celulas[0].Nulo = true;
        }
        p.Detalhe.Linhas << l;
    }
    // The page counts as complete by default; a test of a partial page raises this total
    // afterwards.
    p.Detalhe.TotalLinhas = linhas;
    return p;
}

// Reads one member of the xlsx, which is a zip archive. An archive that does not open and a name
// that is not in it both give an empty array, so callers check the content before trusting an
// absence in it.
QByteArray Membro(const QString& arquivo, const char* nome) {
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY, &erro);
    if (!z) {
        return {};
    }
    QByteArray dados;
    zip_stat_t st;
    if (zip_stat(z, nome, 0, &st) == 0) {
        zip_file_t* f = zip_fopen(z, nome, 0);
        // The size in the stat is the uncompressed one, so the buffer holds the whole member and
        // one read fills it.
        dados.resize(static_cast<qsizetype>(st.size));
        zip_fread(f, dados.data(), st.size);
        zip_fclose(f);
    }
    zip_close(z);
    return dados;
}

class ResumoCentralJanelaTest : public ::testing::Test {
protected:
    void SetUp() override {
        exibidor_ = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor_);
    }
    // The display is set through a static call and not on an object of the fixture, so it is
    // cleared here to keep one test's display from reaching the next.
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }
    // Shows the tab and waits for its report to be prepared. The result is a reference into the
    // tab's model, so the tab must outlive its use.
    static const platform::report::PreparedReport& Gerar(TfrmCentralGerencialResumo& aba) {
        aba.show();
        QElapsedTimer t;
        t.start();
        // The model itself may not exist yet, hence the two conditions. qWait keeps processing
        // events between checks, which a plain sleep would not do, and the wait gives up after ten
        // seconds.
        while ((!aba.Modelo() || !aba.Modelo()->Preparado) && t.elapsed() < 10000) {
            QTest::qWait(20);
        }
        return *aba.Modelo()->Preparado;
    }
    std::shared_ptr<framework::TExibidorTeste> exibidor_;
};

TEST_F(ResumoCentralJanelaTest, SummaryPageWithCardsAndFixedColumns) {
    TfrmCentralGerencialResumo aba;
    aba.resize(1366, 768);
    // Column indices start at 0, so the widths checked below belong to a text column, 1, and a
    // money column, 7.
    const QVector<F> oito = {F::fmInteiro, F::fmTexto,      F::fmData,  F::fmMoeda,
                             F::fmDecimal, F::fmPercentual, F::fmTexto, F::fmMoeda};
    aba.Configurar(Pagina(oito, 3), TFiltroCentral(), true);
    const auto& p = Gerar(aba);
    ASSERT_GE(p.PageCount(), 1);
    const QString texto = p.PageText(0);
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Central Gerencial — Vendas")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Período: 01/03/2026 a 31/03/2026")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Atualizado em 02/04/2026 09:30:15")));
    EXPECT_TRUE(texto.contains(QStringLiteral("R$ 1.234,50")));
    EXPECT_TRUE(texto.contains(QStringLiteral("R$ 102,88")));
    EXPECT_TRUE(
        texto.contains(QString::fromUtf8("Documentos — 3 registro(s) desta página, de 3.")));
    EXPECT_TRUE(texto.contains(QStringLiteral("05/03/2026")));
    // A percentage is stored as the number to show: 12.5 reads 12,5% and is not multiplied by 100.
    EXPECT_TRUE(texto.contains(QStringLiteral("12,5%")));
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Página 1 de 1")));
    // The columns at their fixed places, in report units of 1/96 inch.
    int achadas = 0;
    for (const auto& item : p.Page(0).items) {
        if (item.element && item.element->name == QLatin1String("CabColuna1")) {
            // Item rectangles are in millimetres: 161 units of 1/96 inch are 161 * 25.4 / 96,
            // about 42.60 mm.
            EXPECT_NEAR(item.rect.width(), 161 * 25.4 / 96, 0.01);
            ++achadas;
        }
        if (item.element && item.element->name == QLatin1String("DetColuna7")) {
            // By the same conversion, 141 units are about 37.31 mm.
            EXPECT_NEAR(item.rect.width(), 141 * 25.4 / 96, 0.01);
            ++achadas;
        }
    }
    // Without this count, names that matched no element would let the loop pass with no width
    // checked.
    EXPECT_GE(achadas, 2);

    // The page read back from its PDF.
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("resumo.pdf"));
    ASSERT_TRUE(aba.ExportarPDF(pdf));
    QProcess leitor;
    // Needs the pdftotext program on the machine. -layout keeps the text in its place on the page
    // and the final dash sends it to standard output; if the program cannot start, the wait below
    // returns false and the test fails.
    leitor.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(leitor.waitForFinished(30000));
    const QString lido = QString::fromUtf8(leitor.readAllStandardOutput());
    EXPECT_TRUE(lido.contains(QString::fromUtf8("Central Gerencial — Vendas")))
        << lido.toStdString();
    EXPECT_TRUE(lido.contains(QStringLiteral("R$ 1.234,50")));
    // Rows are numbered from 0, so this is the last of the three and shows that the detail reached
    // the PDF to its end.
    EXPECT_TRUE(lido.contains(QStringLiteral("texto 2")));
}

TEST_F(ResumoCentralJanelaTest, FinanceReadsTheCurrentPosition) {
    // The page still carries the helper's March period, so the position wording expected below
    // does not come from a missing period.
    TPaginaCentral pagina = Pagina({F::fmTexto}, 1);
    pagina.Secao = TSecaoCentral::scFinanceiro;
    TfrmCentralGerencialResumo aba;
    aba.Configurar(pagina, TFiltroCentral(), false);
    const QString texto = Gerar(aba).PageText(0);
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Posição atual em 02/04/2026")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Central Gerencial — Financeiro")));
}

TEST(ExportacaoCentralTest, CompleteSpreadsheetReadBack) {
    QTemporaryDir pasta;
    const QString alvo = pasta.filePath(QStringLiteral("central.xlsx"));
    {
        QFile f(alvo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The target already exists with content that is no zip, so reading members back from it
        // proves that the export replaced the file.
        f.write("antigo");
    }
    QList<int> progresso;
    ExportarCentralXLSX(
        alvo, Pagina({F::fmMoeda, F::fmInteiro, F::fmPercentual, F::fmData, F::fmTexto}, 250),
        QString::fromUtf8("Vendedor: ANA • "), [&](int p) { progresso << p; });
    // The middle steps fit a report at each hundred rows on a scale of 90: 100 of 250 rows give 36
    // and 200 give 72. The order and the exact count of calls are both checked.
    EXPECT_EQ(progresso, (QList<int>{0, 36, 72, 95, 100}));
    const QString folha = QString::fromUtf8(Membro(alvo, "xl/worksheets/sheet1.xml"));
    const QString estilos = QString::fromUtf8(Membro(alvo, "xl/styles.xml"));
    ASSERT_FALSE(folha.isEmpty());
    EXPECT_TRUE(
        folha.contains(QString::fromUtf8("MERCADO MODELO LTDA — Central Gerencial — Documentos")));
    EXPECT_TRUE(folha.contains(QString::fromUtf8("Período de 01/03/2026 a 31/03/2026")));
    EXPECT_TRUE(folha.contains(QString::fromUtf8("Vendedor: ANA • ")));
    EXPECT_TRUE(folha.contains(QStringLiteral("Atualizado em 02/04/2026 09:30:15")));
    EXPECT_TRUE(folha.contains(QStringLiteral("<c r=\"B6\"")));  // the first card's value
    // The cell holds the raw number with a point, whatever the locale; the look of the amount
    // comes from the style.
    EXPECT_TRUE(folha.contains(QStringLiteral("<v>1234.5</v>")));
    // Detail row r stands on sheet row 12 + r, below eleven frozen rows: row 0 is on 12, the null
    // cell of row 1 would be A13, and row 249 is on 261.
    EXPECT_TRUE(folha.contains(QStringLiteral("<c r=\"A12\"")));
    EXPECT_FALSE(folha.contains(QStringLiteral("<c r=\"A13\"")));  // a null cell stays empty
    EXPECT_TRUE(folha.contains(QStringLiteral("<v>12.5</v>")));
    EXPECT_TRUE(folha.contains(QStringLiteral("ySplit=\"11\"")));
    EXPECT_TRUE(folha.contains(QStringLiteral("<row r=\"261\"")));
    // The percent sign is quoted, as &quot; in the XML, to be plain text: an unquoted one would
    // make the sheet multiply 12.5 by 100.
    for (const char* formato : {"#,##0.00", "0.00", "0.0&quot;%&quot;", "dd/mm/yyyy"}) {
        EXPECT_TRUE(estilos.contains(QStringLiteral("formatCode=\"%1\"").arg(formato))) << formato;
    }
    // The target is alone in the folder, so no temporary file was left beside it.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{"central.xlsx"});
}

// Detail cells typed as the list export types a grid's: an amount is a number the sheet can
// sum, in the grid's format; a document of digits starting with 0 stays a text.
TEST(ExportacaoCentralTest, AmountsAreNumbersAndDocumentsTexts) {
    QTemporaryDir pasta;
    const QString alvo = pasta.filePath(QStringLiteral("central.xlsx"));
    TPaginaCentral pagina = Pagina({F::fmMoeda, F::fmTexto, F::fmInteiro}, 1);
    pagina.Detalhe.Linhas[0].Celulas[0].Numero = C("1350");
    // As a number this would lose its leading zero.
    pagina.Detalhe.Linhas[0].Celulas[1].Texto = QStringLiteral("01234567890");
    pagina.Detalhe.Linhas[0].Celulas[2].Numero = C("7");
    ExportarCentralXLSX(alvo, pagina, QString(), {});
    const QString folha = QString::fromUtf8(Membro(alvo, "xl/worksheets/sheet1.xml"));
    const QString estilos = QString::fromUtf8(Membro(alvo, "xl/styles.xml"));
    // Returns the cell's attributes and its value. Without a match both are empty, and an empty
    // attribute text would satisfy the checks for a missing type, so each is paired with a check
    // of the value.
    const auto celula = [&](const char* ref) {
        const QRegularExpression e(QStringLiteral("<c r=\"%1\"([^>]*)><v>([^<]*)</v>").arg(ref));
        const QRegularExpressionMatch m = e.match(folha);
        return std::pair{m.captured(1), m.captured(2)};
    };
    const auto [atributos, valor] = celula("A12");
    // In a sheet's XML a cell without the t attribute is a number.
    EXPECT_FALSE(atributos.contains(QStringLiteral("t=\""))) << "a number";
    EXPECT_EQ(valor, QStringLiteral("1350"));
    EXPECT_TRUE(estilos.contains(QStringLiteral("formatCode=\"#,##0.00\"")));
    EXPECT_FALSE(estilos.contains(QStringLiteral("0.0000"))) << "the grid's two decimals";
    EXPECT_TRUE(folha.contains(QRegularExpression(
        QStringLiteral("<c r=\"B12\"[^>]*t=\"inlineStr\"[^>]*><is><t>01234567890</t>"))))
        << "a text";
    EXPECT_FALSE(celula("C12").first.contains(QStringLiteral("t=\"")));
    EXPECT_EQ(celula("C12").second, QStringLiteral("7"));
}

TEST(ExportacaoCentralTest, IncompletePagesAndAbortsLeaveTheTarget) {
    QTemporaryDir pasta;
    const QString alvo = pasta.filePath(QStringLiteral("central.xlsx"));
    {
        QFile f(alvo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo");
    }
    TPaginaCentral parcial = Pagina({F::fmMoeda}, 200);
    // 200 rows out of 450 make the page partial, and the export must refuse it.
    parcial.Detalhe.TotalLinhas = 450;
    try {
        ExportarCentralXLSX(alvo, parcial, QString(), {});
        // Reached only if the export returned without raising.
        ADD_FAILURE();
    } catch (const EArgumentoCentral& e) {
        EXPECT_EQ(e.Mensagem(),
                  QString::fromUtf8("A exportação completa exige todos os registros do recorte."));
    }
    // A type local to this test can come only from the callback, so catching it shows that the
    // export lets the caller's exception through unchanged.
    struct Interrompido {};
    EXPECT_THROW(ExportarCentralXLSX(alvo, Pagina({F::fmMoeda}, 1000), QString(),
                                     [](int p) {
                                         // Letting the lower values pass makes the abort fall in
                                         // the middle of the work and not at its first report.
                                         if (p >= 40) {
                                             throw Interrompido{};
                                         }
                                     }),
                 Interrompido);
    // One check covers both failures: the old content is intact after the refusal and the abort,
    // and no partial file remains in the folder.
    QFile f(alvo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("antigo"));
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{"central.xlsx"});
}

}  // namespace
}  // namespace analytics
