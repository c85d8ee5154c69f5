// The closing's error report window offscreen: caption, heading, lines and its print.
#include "purchasing/entries/ui/frm_show_erros.h"

#include <QFile>
#include <QGroupBox>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace purchasing {
namespace {

// Never shows the window or a dialog, so it needs neither a user nor a printer.
TEST(FrmShowErrosTest, ShowsTheHeadingAndTheLinesAndPrintsThem) {
    TfrmShowErros janela(nullptr, "Fechamento Nota Fiscal de Entrada", {"LINHA UM", "LINHA DOIS"});
    EXPECT_EQ(janela.windowTitle(), QString::fromUtf8("Relatório de Erros"));
    EXPECT_EQ(janela.grpRelatorio->title(), QString::fromUtf8("Relatórios de Erros"));
    EXPECT_EQ(janela.btCancela->text(), "&Fechar");
    EXPECT_EQ(janela.btImprimir->text(), "Imprimir");
    // isVisible would be false for every child of a window not yet shown; isVisibleTo tells
    // whether the button itself was hidden.
    EXPECT_FALSE(janela.btConfirma->isVisibleTo(&janela));
    const QStringList linhas = janela.memRelatorio->toPlainText().split('\n');
    // Stops here on a wrong count, as the indexes below need six lines: heading, rule, date, blank
    // and two errors.
    ASSERT_EQ(linhas.size(), 6);
    EXPECT_EQ(linhas[0],
              QString::fromUtf8("Relatório de Erros - Fechamento Nota Fiscal de Entrada"));
    EXPECT_EQ(linhas[1], QString(48, '='));
    // Only the prefix is fixed; the moment changes with each run.
    EXPECT_TRUE(linhas[2].startsWith("Data : ")) << linhas[2].toStdString();
    EXPECT_EQ(linhas.mid(3), QStringList({"", "LINHA UM", "LINHA DOIS"}));

    QTemporaryDir pasta;
    QPrinter impressora(QPrinter::HighResolution);
    // Writing to PDF replaces the printer that btImprimirClick would ask for.
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(pasta.filePath("erros.pdf"));
    janela.ImprimirEm(impressora);
    EXPECT_EQ(impressora.docName(),
              QString::fromUtf8("Relatório de Erros - Fechamento Nota Fiscal de Entrada"));
    QFile pdf(pasta.filePath("erros.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_GT(pdf.size(), 500);
}

}  // namespace
}  // namespace purchasing
