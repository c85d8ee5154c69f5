// The export's PDF summaries printed from fixture tables with the company row of a fresh
// database, read back with pdftotext: title band, title line, headings, rows and sums, the
// daily payments' groups and the period's summary, and the page at A4 with 10 mm margins.
#include "tools/xmlexport/export/ui/resumos_exportacao.h"

#include "platform/base/currency.h"
#include "platform/base/format_settings.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/report/testing/test_app.h"
#include "testsupport/banco_teste.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/tabela_pagamentos.h"
#include "tools/xmlexport/export/core/tabelas_relatorio.h"
#include "tools/xmlexport/export/store/empresa_relatorio.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using namespace tools::xmlexport;
using platform::base::Currency;
using platform::report::testing::PdfText;
using platform::report::testing::RunTool;

// Day and month differ, so a swapped date would show: the title band must print 02/04/25 and
// 09:05, without the 40 seconds.
const QDateTime kImpressao(QDate(2025, 4, 2), QTime(9, 5, 40));

// The text uses a point for decimals, as in "1234.56". The parse result is dereferenced unchecked,
// so only well-formed amounts may be passed.
QVariant Moeda(const char* texto) {
    return QVariant::fromValue(*Currency::Parse(QString::fromLatin1(texto)));
}

// "NFe" and a 44-digit key ending in the number.
QString Chave(int numero) {
    // The 28 fixed digits and the number padded with zeros to 16 make up the 44, so Chave(12) ends
    // in 0000000000000012 and each note number has its own key.
    return QStringLiteral("NFe3525031234567800019065001000%1")
        .arg(numero, 16, 10, QLatin1Char('0'));
}

// A payment of the value pass: sale number, day, kind's position, description, value, change.
void Pagamento(platform::db::MemoryTable& t, int nNF, int dia, int tPag, const char* xPag,
               const char* vPag, const char* vTroco = "0") {
    // The values are positional and must follow the fields of CriarTabelaPagamentos. dia is a day
    // of March 2025, and the time is fixed at 10:00 because the tests only tell days apart.
    t.Append({65, 1, nNF, QDateTime(QDate(2025, 3, dia), QTime(10, 0)), tPag,
              QString::fromLatin1(xPag), Moeda(vPag), Moeda(vTroco)});
}

// The database and the company row are made once for the suite, since the tests only read them.
// GoogleTest builds a new fixture object per test, so the folder and the tables start fresh each
// time.
class ResumosExportacaoPDF : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        platform::db::Connection c(banco_->Params());
        c.Open();
        // The update below needs a row to change, so an empty table first gets one with id 1.
        if (c.ExecScalar(QStringLiteral("select count(*) from TBEMPRESA")).toInt() == 0) {
            c.ExecSQL(QStringLiteral("insert into TBEMPRESA (EMP_IDEMPRESA) values (1)"));
        }
        c.ExecSQL(QStringLiteral("update TBEMPRESA set EMP_RAZAOSOCIAL = ?, EMP_ENDERECO = ?, "
                                 "EMP_NUMERO = ?, EMP_COMPLEMENTO = ? where EMP_IDEMPRESA = 1"),
                  {QStringLiteral("MERCADO BOA VISTA LTDA"), QStringLiteral("Rua das Flores"),
                   QStringLiteral("123"), QStringLiteral("Sala 2")});
        // The company data is read into an object of its own, which the tests use after this local
        // connection is gone.
        empresa_ = new TEmpresaRelatorio(LerEmpresaRelatorio(c));
    }
    static void TearDownTestSuite() {
        delete empresa_;
        delete banco_;
    }
    void SetUp() override {
        platform::report::testing::EnsureApplication();
        // The expected texts use Brazilian formats, such as 1.234,56 for 1234.56. The setting is
        // global, so it is assigned before each test and does not depend on what ran earlier.
        platform::base::FormatSettings() = platform::base::TFormatSettings::Brazilian();
        ASSERT_TRUE(pasta_.isValid());
    }

    // The tables of a period with every kind of summary.
    void PreencherPeriodo() {
        // Values follow the table's field order, number before series, while the report prints the
        // series first. The expected line "1 12" therefore also shows that columns are bound by
        // field name.
        tabelas_.VendasModelo65->Append(
            {QDateTime(QDate(2025, 3, 1), QTime(10, 15, 30)), 12, 1, Chave(12), Moeda("1234.56")});
        tabelas_.VendasModelo65->Append(
            {QDateTime(QDate(2025, 3, 2), QTime(8, 0)), 13, 1, Chave(13), Moeda("10")});
        tabelas_.CanceladasModelo65->Append(
            {QDateTime(QDate(2025, 3, 3), QTime(14, 20, 5)), 14, 1, Chave(14), Moeda("7.5")});
        tabelas_.VendasModelo55->Append(
            {QDateTime(QDate(2025, 3, 4), QTime(16, 45, 10)), 501, 2, Chave(501), Moeda("1500")});
        // This table has another order than the sales ones: number, series, date, total, key. The
        // date has no time, which matches the date-only format of this summary.
        tabelas_.VendasCanceladas55->Append(
            {100, 1, QDate(2025, 3, 5), Moeda("250.25"), Chave(100)});
        // The justification is longer than its column on purpose, to make the row wrap. The second
        // date and time, 11:31, has no column and must not appear in the PDF.
        tabelas_.InutilizadasModelo65->Append(
            {QDateTime(QDate(2025, 3, 6), QTime(11, 30, 0)), 25, 20, 25, 1,
             QStringLiteral("135250000054321"), QDateTime(QDate(2025, 3, 6), QTime(11, 31)),
             QStringLiteral(
                 "Falha de comunicacao com a impressora fiscal durante a emissao do cupom")});
        auto pagamentos = CriarTabelaPagamentos();
        // The 10 of change is taken off the cash: 50 - 10 leaves 40, and with 20 by card day 1
        // comes to 60. Day 2 adds 30 in cash, so the period has 70 in cash, 20 by card and 90 in
        // all.
        Pagamento(*pagamentos, 12, 1, 0, "Dinheiro", "50", "10");
        Pagamento(*pagamentos, 12, 1, 3, "Cartao Debito", "20");
        Pagamento(*pagamentos, 13, 2, 0, "Dinheiro", "30");
        Preparar(*pagamentos);
    }
    // The same payments are prepared three times, and the table name given as the last argument
    // selects the result: per kind, per day and kind, or the period's totals of the daily summary.
    void Preparar(const platform::db::MemoryTable& pagamentos) {
        PrepararRelatorioPagamentos(pagamentos, *tabelas_.Pagamentos,
                                    QLatin1String(kTabelaPagamentos));
        PrepararRelatorioPagamentos(pagamentos, *tabelas_.PagamentosDia,
                                    QLatin1String(kTabelaPagamentosDia));
        PrepararRelatorioPagamentos(pagamentos, *tabelas_.PagamentosDiaTotal,
                                    QLatin1String(kTabelaPagamentosDiaTotal));
    }
    QStringList Gerar() { return GerarResumosPDF(tabelas_, *empresa_, pasta_.path(), kImpressao); }
    QString Caminho(const char* arquivo) const {
        return pasta_.filePath(QString::fromUtf8(arquivo));
    }
    // The PDF's lines, blanks of the layout squeezed to one.
    static QStringList Linhas(const QString& caminho) {
        // Dropping empty lines gives fixed positions to the title band: 0 is the company with the
        // date, 1 the address with the time, 2 the title and 3 the headings. Rows start at 4.
        QStringList linhas;
        for (QString l : PdfText(caminho).split(QLatin1Char('\n'))) {
            l = l.simplified();
            if (!l.isEmpty()) {
                linhas << l;
            }
        }
        return linhas;
    }

    // Static because SetUpTestSuite runs before any fixture object exists; TearDownTestSuite
    // deletes both.
    static testsupport::BancoTeste* banco_;
    static TEmpresaRelatorio* empresa_;
    // QTemporaryDir removes the folder with its PDFs when the fixture object is destroyed.
    QTemporaryDir pasta_;
    TTabelasRelatorio tabelas_;
};
testsupport::BancoTeste* ResumosExportacaoPDF::banco_ = nullptr;
TEmpresaRelatorio* ResumosExportacaoPDF::empresa_ = nullptr;

TEST_F(ResumosExportacaoPDF, EachSummaryPrintsTitleBandHeadingsRowsAndSums) {
    PreencherPeriodo();
    const QStringList escritos = Gerar();
    struct Caso {
        const char* arquivo;
        const char* titulo;
        QStringList cabecalhos;
        QStringList linhas;  // after the headings, in order
    };
    const QString cabNotas =
        QStringLiteral("Dt.Hr. Cadastro Série Número Chave de Acesso Total da Nota R$");
    // Six summaries share this check; the daily payments have groups and are tested apart. The
    // sums follow from the rows, such as 1.234,56 + 10,00 = 1.244,56, and the two summaries
    // without a sum field list their rows only.
    const Caso casos[] = {
        {"Modelo 65 - Notas Emitidas.PDF",
         "Notas Emitidas - Modelo 65",
         {cabNotas},
         {"01/03/2025 10:15:30 1 12 " + Chave(12) + " 1.234,56",
          "02/03/2025 08:00:00 1 13 " + Chave(13) + " 10,00", "1.244,56"}},
        {"Modelo 65 - Resumo Pagamentos.PDF",
         "Resumo Pagamento Vendas - Modelo 65",
         {QStringLiteral("Cod. Descrição Valor Pagamento R$")},
         {"0 Dinheiro 70,00", "3 Cartao Debito 20,00", "90,00"}},
        {"Modelo 65 - Notas Inutilizadas.PDF",
         "Notas Inutilizadas - Modelo 65",
         {QStringLiteral("Dt.Hr. Cadastro Ano Nú.Inicial Nú.Final Série Protocolo Justificativa")},
         {"06/03/2025 11:30:00 25 20 25 1 135250000054321 Falha de comunicacao com a impressora",
          "fiscal durante a emissao do cupom"}},
        {"Modelo 65 - Notas Canceladas.PDF",
         "Notas Canceladas - Modelo 65",
         {cabNotas},
         {"03/03/2025 14:20:05 1 14 " + Chave(14) + " 7,50"}},
        {"Modelo 55 - Notas Emitidas.PDF",
         "Notas Emitidas - Modelo 55",
         {cabNotas},
         {"04/03/2025 16:45:10 2 501 " + Chave(501) + " 1.500,00", "1.500,00"}},
        {"Modelo 55 - Notas Canceladas.PDF",
         "Notas Canceladas - Modelo 55",
         {cabNotas},
         {"05/03/2025 1 100 " + Chave(100) + " 250,25", "250,25"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        const QString caminho = Caminho(c.arquivo);
        ASSERT_TRUE(escritos.contains(caminho)) << escritos.join(',');
        const QStringList l = Linhas(caminho);
        // Three title lines, the headings and one row are the least a summary with data can have;
        // the check also guards the indexing below.
        ASSERT_GE(l.size(), 5) << l.join('\n');
        EXPECT_EQ(l[0], QStringLiteral("MERCADO BOA VISTA LTDA 02/04/25"));
        EXPECT_EQ(l[1], QStringLiteral("Rua das Flores 123 Sala 2 09:05"));
        EXPECT_EQ(l[2], QString::fromUtf8(c.titulo));
        EXPECT_EQ(l.mid(3, c.cabecalhos.size()), c.cabecalhos);
        // Compares as many lines as the case lists, counted from the end of the headings.
        EXPECT_EQ(l.mid(3 + c.cabecalhos.size(), c.linhas.size()), c.linhas) << l.join('\n');
        const QString fontes = RunTool(QStringLiteral("pdffonts"), {caminho});
        EXPECT_TRUE(fontes.contains(QStringLiteral("LiberationMono-Bold"))) << fontes;
        // The name must be followed by a blank, otherwise "LiberationMono-Bold" alone would
        // satisfy the search for the regular face.
        EXPECT_TRUE(fontes.contains(QRegularExpression(QStringLiteral("LiberationMono\\s"))))
            << fontes;
    }
}

TEST_F(ResumosExportacaoPDF, DailyPaymentsGroupTheDaysThenSumUpThePeriod) {
    PreencherPeriodo();
    Gerar();
    const QStringList l = Linhas(Caminho("Modelo 65 - Resumo Pagamentos Diario.PDF"));
    // Indexing a QStringList past its end is not allowed, so a short text has to stop the test
    // here.
    ASSERT_GE(l.size(), 4);
    EXPECT_EQ(l[2], QStringLiteral("Resumo Pagamento Vendas Diário - Modelo 65"));
    // Compares everything after the title, so an extra or missing line fails. Each day ends with
    // its own sum, 60,00 and 30,00, and the closing 90,00 equals both together.
    EXPECT_EQ(
        l.mid(3),
        (QStringList{"Cod. Descrição Valor Pagamento R$", "01/03/2025", "0 Dinheiro 40,00",
                     "3 Cartao Debito 20,00", "60,00", "02/03/2025", "0 Dinheiro 30,00", "30,00",
                     "RESUMO:", "0 Dinheiro 70,00", "3 Cartao Debito 20,00", "90,00"}));
}

TEST_F(ResumosExportacaoPDF, PagesAreA4PortraitWithTenMillimetreMargins) {
    PreencherPeriodo();
    Gerar();
    const QString caminho = Caminho("Modelo 65 - Notas Emitidas.PDF");
    const QString info = RunTool(QStringLiteral("pdfinfo"), {caminho});
    // A4 in points is 210 / 25.4 * 72 = 595.28 by 297 / 25.4 * 72 = 841.89; the pattern accepts
    // the height written as 841 or 842, with or without decimals.
    EXPECT_TRUE(info.contains(QRegularExpression(
        QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))))
        << info;
    // The first word's box starts 10 mm (28.35 pt) from the left and top edges.
    const QString caixas =
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), caminho, "-"});
    // MERCADO opens the company name, which the template places at 0,0 inside the margins, so its
    // box shows where the margins end.
    const QRegularExpression palavra(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>MERCADO</word>"));
    const auto m = palavra.match(caixas);
    ASSERT_TRUE(m.hasMatch()) << caixas.left(2000);
    EXPECT_NEAR(m.captured(1).toDouble(), 28.35, 1.0);
    // The vertical tolerance is wider because a word's box need not begin exactly at the top of
    // its text element.
    EXPECT_NEAR(m.captured(2).toDouble(), 28.35, 2.5);
}

TEST_F(ResumosExportacaoPDF, EdgeCasesOfThePeriod) {
    struct Caso {
        const char* nome;
        bool vendas;       // an NFC-e sold, without payment groups
        QStringList pdfs;  // written
    };
    // With one sale and no payments, the sales list and both payment summaries are due, because
    // all three depend on the sales table. Without a sale nothing may be written.
    const Caso casos[] = {
        {"vendida_sem_pagamentos",
         true,
         {"Modelo 65 - Notas Emitidas.PDF", "Modelo 65 - Resumo Pagamentos.PDF",
          "Modelo 65 - Resumo Pagamentos Diario.PDF"}},
        {"nfce_desmarcada", false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case has its own folder and tables, so the file count below sees this case alone.
        QTemporaryDir pasta;
        TTabelasRelatorio tabelas;
        // The previous run's payments are in the tables; this run collected none (the value
        // pass found no payment group, or did not run with "NFC-e" unticked).
        auto anteriores = CriarTabelaPagamentos();
        Pagamento(*anteriores, 1, 1, 0, "Dinheiro", "10");
        tabelas.Preparar(*anteriores);
        // Proves that the first preparation did fill the table; otherwise finding it empty later
        // would say nothing about clearing.
        ASSERT_FALSE(tabelas.Pagamentos->IsEmpty());
        // Preparing from an empty source must remove the earlier rows, not just add none.
        tabelas.Preparar(*CriarTabelaPagamentos());
        if (c.vendas) {
            tabelas.VendasModelo65->Append(
                {QDateTime(QDate(2025, 3, 1), QTime(10, 0)), 1, 1, Chave(1), Moeda("10")});
        }
        EXPECT_TRUE(tabelas.Pagamentos->IsEmpty());
        EXPECT_TRUE(tabelas.PagamentosDia->IsEmpty());
        EXPECT_TRUE(tabelas.PagamentosDiaTotal->IsEmpty());
        const QStringList escritos = GerarResumosPDF(tabelas, *empresa_, pasta.path(), kImpressao);
        QStringList nomes;
        for (const QString& e : escritos) {
            nomes << QFileInfo(e).fileName();
        }
        // Compares the order as well as the names, while the count below would reveal a file that
        // was written but not returned.
        EXPECT_EQ(nomes, c.pdfs);
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), c.pdfs.size());
        if (c.vendas) {
            // With no payments the footer still prints its sum of 0,00 right after the headings.
            EXPECT_EQ(Linhas(pasta.filePath("Modelo 65 - Resumo Pagamentos.PDF")).mid(3),
                      (QStringList{"Cod. Descrição Valor Pagamento R$", "0,00"}));
            // Here no day group appears, yet the closing band keeps its "RESUMO:" heading and a
            // zero sum.
            EXPECT_EQ(Linhas(pasta.filePath("Modelo 65 - Resumo Pagamentos Diario.PDF")).mid(3),
                      (QStringList{"Cod. Descrição Valor Pagamento R$", "RESUMO:", "0,00"}));
        }
    }
}

TEST_F(ResumosExportacaoPDF, AnOldFileIsReplacedAndAFailureNamesTheReport) {
    // Only this table gets a row, so a single PDF is due and the later failure can name no other
    // report.
    tabelas_.VendasModelo55->Append(
        {QDateTime(QDate(2025, 3, 4), QTime(16, 45, 10)), 501, 2, Chave(501), Moeda("1500")});
    const QString caminho = Caminho("Modelo 55 - Notas Emitidas.PDF");
    {
        // The inner block closes the file, and so flushes it, before the export has to replace it.
        // The text is no PDF, so the title could not be found if the old content stayed.
        QFile antigo(caminho);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("antigo");
    }
    EXPECT_EQ(Gerar(), QStringList{caminho});
    EXPECT_TRUE(Linhas(caminho).contains(QStringLiteral("Notas Emitidas - Modelo 55")));

    // A folder that cannot be written: the export of the first summary fails.
    const QString semPasta = pasta_.filePath(QStringLiteral("nao/existe"));
    try {
        GerarResumosPDF(tabelas_, *empresa_, semPasta, kImpressao);
        FAIL() << "sem erro";
    } catch (const EExportadorXML& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Falha ao exportar PDF: rptVendasModelo55"));
    }
}

// Checks the prepared tables directly, without PDFs or a database, so it needs no fixture.
TEST(PagamentosRelatorio, ChangeKindsAndDaysAsTheSummariesShowThem) {
    struct Linha {
        int nNF, dia, tPag;
        const char* xPag;
        const char* vPag;
        const char* vTroco;
    };
    struct Caso {
        const char* nome;
        std::vector<Linha> pagamentos;
        QStringList total;
        QStringList diario;
    };
    // Change reduces the payment it is recorded with, even a card: 20 - 10 = 10. Lines come out by
    // day and kind whatever the input order, two descriptions of kind 17 stay apart, and one kind
    // on two days adds up only in the totals, 4 + 8 = 12.
    const Caso casos[] = {
        {"dinheiro_primeiro",
         {{1, 1, 0, "Dinheiro", "50", "10"}, {1, 1, 3, "Cartao Debito", "20", "0"}},
         {"0|Dinheiro|40,00", "3|Cartao Debito|20,00"},
         {"01/03/2025|0|Dinheiro|40,00", "01/03/2025|3|Cartao Debito|20,00"}},
        {"debito_primeiro",
         {{1, 1, 3, "Cartao Debito", "20", "10"}, {1, 1, 0, "Dinheiro", "50", "0"}},
         {"0|Dinheiro|50,00", "3|Cartao Debito|10,00"},
         {"01/03/2025|0|Dinheiro|50,00", "01/03/2025|3|Cartao Debito|10,00"}},
        {"duas_descricoes_do_mesmo_tipo",
         {{1, 1, 17, "VALE DA CASA", "5", "0"}, {2, 1, 17, "PIX ESTATICO", "7", "0"}},
         {"17|VALE DA CASA|5,00", "17|PIX ESTATICO|7,00"},
         {"01/03/2025|17|VALE DA CASA|5,00", "01/03/2025|17|PIX ESTATICO|7,00"}},
        {"um_tipo_em_dois_dias",
         {{2, 2, 3, "Cartao Debito", "8", "0"},
          {1, 1, 3, "Cartao Debito", "4", "0"},
          {1, 1, 0, "Dinheiro", "6", "0"}},
         {"0|Dinheiro|6,00", "3|Cartao Debito|12,00"},
         {"01/03/2025|0|Dinheiro|6,00", "01/03/2025|3|Cartao Debito|4,00",
          "02/03/2025|3|Cartao Debito|8,00"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto pagamentos = CriarTabelaPagamentos();
        for (const Linha& l : c.pagamentos) {
            Pagamento(*pagamentos, l.nNF, l.dia, l.tPag, l.xPag, l.vPag, l.vTroco);
        }
        TTabelasRelatorio tabelas;
        tabelas.Preparar(*pagamentos);
        const auto linhas = [](platform::db::MemoryTable& t) {
            QStringList r;
            // Only the daily table has DHEMI, so the field's presence decides whether a line
            // starts with the date.
            const bool dia = t.FieldIndex(QStringLiteral("DHEMI")) >= 0;
            for (bool ok = t.First(); ok && !t.Eof(); ok = t.Next()) {
                // The parentheses are needed because + binds tighter than ?:, and without them the
                // rest of the line would join the empty branch only.
                r << (dia ? t.Value("DHEMI").toDate().toString("dd/MM/yyyy") + "|" : QString()) +
                         QStringLiteral("%1|%2|%3")
                             .arg(t.Value("TPAG").toInt())
                             .arg(t.Value("XPAG").toString(),
                                  t.Value("VALOR_PAGAMENTO").value<Currency>().ToString(2));
                // Leaves at the last record without another Next; the comparison takes RecNo as
                // counted from 0.
                if (t.RecNo() == t.RecordCount() - 1) {
                    break;
                }
            }
            return r;
        };
        EXPECT_EQ(linhas(*tabelas.Pagamentos), c.total);
        // The daily summary's closing totals must equal those of the plain payment summary, so
        // both are held against the same list.
        EXPECT_EQ(linhas(*tabelas.PagamentosDiaTotal), c.total);
        EXPECT_EQ(linhas(*tabelas.PagamentosDia), c.diario);
    }
}

}  // namespace
