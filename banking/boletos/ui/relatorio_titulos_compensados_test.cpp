// The compensated-titles report from a fixture of grid rows: a group each time the status
// changes, its subtotal, the total, an empty date where the bank gave none, the title and the
// page footer, on the prepared pages and in the exported PDF.
#include "banking/boletos/ui/relatorio_titulos_compensados.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"

namespace banking {
namespace {

using platform::base::Currency;
using platform::report::BandKind;

// Turns literals into one grid row. An invalid date, written {} in the fixture, becomes 0, which
// the report prints as an empty date. The amount takes a point for the decimals and must be text
// that Currency::Parse accepts, because the result is dereferenced at once.
TTituloCompensado Linha(const QString& status, const char* numero, const char* cliente,
                        QDate credito, const char* valor) {
    TTituloCompensado t;
    t.Status = status;
    t.NossoNumero = QString::fromLatin1(numero);
    t.Cliente = QString::fromUtf8(cliente);
    t.DataCredito = credito.isValid() ? platform::base::DateToTDateTime(credito) : 0;
    t.ValorRecebido = *Currency::Parse(QString::fromLatin1(valor));
    return t;
}

// Joins the cells of one prepared row with '|', so that a whole row compares as a single string.
// An empty cell keeps its separator, which makes a missing date show as two bars side by side. The
// page count is handed to each cell because its text may depend on the total of pages.
QString Textos(const platform::report::PreparedReport& r,
               const platform::report::ExportRow& linha) {
    QStringList t;
    for (const auto& c : linha.cells) {
        t << c.text.With(r.PageCount());
    }
    return t.join(QLatin1Char('|'));
}

TEST(RelatorioTitulosCompensados, GroupsAsTheGridRunsWithSubtotalsAndTheTotal) {
    if (!QApplication::instance()) {
        GTEST_SKIP() << "needs the QApplication of the window tests";
    }
    // "Localizado." comes back after "Liquidado.", so the five rows must give four groups;
    // collecting equal statuses would give three. Row 104 has no credit date and row 105 no
    // client, to cover the empty cells.
    const QVector<TTituloCompensado> linhas = {
        Linha(QStringLiteral("Localizado."), "101", "CLIENTE SETE", {2026, 4, 15}, "150"),
        Linha(QStringLiteral("Localizado."), "102", "CLIENTE SETE", {2026, 4, 15}, "1234.5"),
        Linha(QStringLiteral("Liquidado."), "103", "CLIENTE OITO", {2026, 4, 16}, "20.05"),
        Linha(QStringLiteral("Localizado."), "104", "CLIENTE OITO", {}, "10"),
        Linha(QString::fromUtf8("Pago a menor."), "105", "", {2026, 4, 17}, "99.99"),
    };
    const framework::TRelatorioPtr r = TdmRelatorioTitulosCompensados().Carregar(
        QStringLiteral("CB150401.RET"), QStringLiteral("MERCEARIA SAO JOAO LTDA"),
        QStringLiteral("RUA DAS FLORES"), QStringLiteral("100"), QStringLiteral("SALA 2"), linhas);
    const platform::report::PreparedReport p =
        platform::report::PrepareReport(r->Definicao, r->Dados);
    // The checks below read page 0 alone and expect "Página 1 de 1", so the test stops here if the
    // rows spill onto a second page.
    ASSERT_EQ(p.PageCount(), 1);

    QStringList grupos, rodapes, detalhes, resumo;
    for (const auto& linha : p.Rows()) {
        switch (linha.kind) {
            case BandKind::GroupHeader:
                grupos << Textos(p, linha);
                break;
            case BandKind::GroupFooter:
                rodapes << Textos(p, linha);
                break;
            case BandKind::Detail:
                detalhes << Textos(p, linha);
                break;
            case BandKind::Summary:
                resumo << Textos(p, linha);
                break;
            default:
                break;
        }
    }
    EXPECT_EQ(grupos, (QStringList{"Localizado.", "Liquidado.", "Localizado.",
                                   QString::fromUtf8("Pago a menor.")}));
    // A subtotal starts again with its group: 150,00 + 1.234,50 = 1.384,50 for the first, while
    // the second "Localizado." shows just its own 10,00.
    EXPECT_EQ(rodapes, (QStringList{"SubTotal R$ |1.384,50", "SubTotal R$ |20,05",
                                    "SubTotal R$ |10,00", "SubTotal R$ |99,99"}));
    // 1.384,50 + 20,05 + 10,00 + 99,99 = 1.514,54.
    EXPECT_EQ(resumo, QStringList{"Total R$|1.514,54"});
    // Asserted rather than expected, since the lines below index up to detalhes[4].
    ASSERT_EQ(detalhes.size(), 5);
    EXPECT_EQ(detalhes[0], QStringLiteral("101|15/04/2026|150,00|CLIENTE SETE"));
    // No credit date: the date prints empty.
    EXPECT_EQ(detalhes[3], QStringLiteral("104||10,00|CLIENTE OITO"));
    // The trailing bar is the separator in front of the empty client cell.
    EXPECT_EQ(detalhes[4], QStringLiteral("105|17/04/2026|99,99|"));

    const QString pagina = p.PageText(0);
    for (const char* esperado :
         {"MERCEARIA SAO JOAO LTDA", "RUA DAS FLORES, 100 SALA 2",
          "Detalhes do arquivo: CB150401.RET", "RELATÓRIO TITULOS A RECEBER COMPENSADOS", "Status",
          "Nosso Número", "Data Crédito", "Valor Crédito R$", "Cliente", "Página 1 de 1",
          "Títulos compensados"}) {
        EXPECT_TRUE(pagina.contains(QString::fromUtf8(esperado))) << esperado << "\n"
                                                                  << qPrintable(pagina);
    }
    // The page carries the day of printing, so the expected text comes from the clock and not from
    // the fixture.
    EXPECT_TRUE(pagina.contains(QDate::currentDate().toString(QStringLiteral("dd/MM/yy"))));

    // The directory is removed together with this object, which therefore has to outlive the
    // reading of the PDF.
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("compensados.pdf");
    platform::report::ExportPdf(p, pdf);
    const QString texto = platform::report::testing::PdfText(pdf);
    for (const char* esperado : {"MERCEARIA SAO JOAO LTDA", "Detalhes do arquivo: CB150401.RET",
                                 "RELATÓRIO TITULOS A RECEBER COMPENSADOS", "Localizado.",
                                 "Liquidado.", "Pago a menor.", "SubTotal R$", "1.384,50",
                                 "Total R$", "1.514,54", "Página 1 de 1", "Títulos compensados"}) {
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n"
                                                                 << qPrintable(texto);
    }
}

TEST(RelatorioTitulosCompensados, NoRowsIsRefused) {
    try {
        TdmRelatorioTitulosCompensados().Carregar(QStringLiteral("r.ret"), {}, {}, {}, {}, {});
        // FAIL leaves the test when Carregar accepts an empty list. An exception of another type
        // passes the handler below and fails the test too.
        FAIL() << "loaded without rows";
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(), kMsgSemTitulosParaImpressao);
    }
}

}  // namespace
}  // namespace banking
