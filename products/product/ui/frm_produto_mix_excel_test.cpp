/*
 * Drives the shared product mix screen against the test database and inspects the workbook it
 * really writes. The fixture empties TB_MIX_EXCEL first, so row counts start from zero. Dialogs
 * never open for a person: EscolherProduto and EscolherArquivo supply the choices, and exibidor
 * supplies the answers to questions and records the messages. The workbook is checked by pulling
 * XML parts out of the zip with Parte and searching their text. The last test reaches the screen
 * through the product list instead of building it directly.
 */
#include "products/product/ui/frm_produto_mix_excel.h"

#include "products/product/testing/janelas_produto_teste.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>

namespace products {
namespace {

// A part of the workbook's zip, as text.
QString Parte(const QString& arquivo, const QString& parte) {
    // Needs the unzip command on the path; -p sends the part to standard output without creating
    // files. If unzip cannot start or the part does not exist, the text comes back empty and the
    // callers' checks fail.
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, parte});
    unzip.waitForFinished(30000);
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

class MixExcelTest : public teste::JanelasProdutoTest {
protected:
    void SetUp() override {
        teste::JanelasProdutoTest::SetUp();
        // The mix belongs to every user, not to one window, so rows left in the table would be
        // read by Carregar and upset the exact counts in the tests.
        banco->Exec("delete from TB_MIX_EXCEL");
    }
    static int Linhas() { return banco->Scalar("select count(*) from TB_MIX_EXCEL").toInt(); }
};

TEST_F(MixExcelTest, AddingTwiceKeepsOneRowAndRemovalAsks) {
    const int arroz = Produto("ARROZ MIX");
    const int feijao = Produto("FEIJAO MIX");
    TfrmProdutoMixExcel mix;
    ASSERT_TRUE(mix.Carregar());
    EXPECT_EQ(mix.grdMix->rowCount(), 0);
    EXPECT_FALSE(mix.btRemover->isEnabled());
    EXPECT_EQ(mix.btConfirma->text(), "Gerar arquivo");
    mix.EscolherProduto = [&](int& codigo) {
        codigo = feijao;
        return true;
    };
    // The click takes the product from EscolherProduto, which answers feijao. Of the two direct
    // calls that follow, the second is refused, so the table ends with two rows, not three.
    mix.btIncluir->click();
    mix.IncluirProduto(arroz);
    mix.IncluirProduto(arroz);
    EXPECT_EQ(Mensagens().last(), kProdutoJaAdicionado);
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, "Erro");
    EXPECT_EQ(Linhas(), 2);
    ASSERT_EQ(mix.grdMix->rowCount(), 2);
    // In the view's order (description), the code in six digits, quantity 0.
    EXPECT_EQ(mix.grdMix->item(0, 1)->text(), "ARROZ MIX");
    // A code of 42, for example, is shown as 000042.
    EXPECT_EQ(mix.grdMix->item(0, 0)->text(), QStringLiteral("%1").arg(arroz, 6, 10, QChar('0')));
    EXPECT_EQ(mix.grdMix->item(0, 2)->text(), "UN");
    EXPECT_EQ(mix.grdMix->item(0, 3)->text(), "0");
    // The grid is ordered by description, so a new product need not land on the last row. The
    // removal below acts on the current row, which makes this also the check of what will be
    // removed.
    EXPECT_EQ(mix.Itens()[mix.grdMix->currentRow()].Codigo, arroz) << "the added row is current";

    // The answer must be set before the click, because the question is asked and answered inside
    // it.
    exibidor->ResponderDialogo(framework::mrNo);
    mix.btRemover->click();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, kPerguntaRemoverMix);
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, "Remover");
    EXPECT_EQ(Linhas(), 2);
    exibidor->ResponderDialogo(framework::mrYes);
    mix.btRemover->click();
    EXPECT_EQ(Linhas(), 1);
    ASSERT_EQ(mix.Itens().size(), 1);
    EXPECT_EQ(mix.Itens()[0].Codigo, feijao);
}

TEST_F(MixExcelTest, TheWorkbookLocksAllButTheQuantities) {
    const int p = Produto("OLEO DE SOJA 900ML MIX");
    TfrmProdutoMixExcel mix;
    ASSERT_TRUE(mix.Carregar());
    QString escolhido;
    // Captured by reference, so each new value of escolhido is the answer to the next
    // GerarArquivo.
    mix.EscolherArquivo = [&escolhido] { return escolhido; };

    // Cancelled, or not .xlsx: nothing written.
    escolhido.clear();
    EXPECT_FALSE(mix.GerarArquivo());
    escolhido = pasta.filePath("Mercadorias.xls");
    EXPECT_FALSE(mix.GerarArquivo());
    EXPECT_EQ(Mensagens().last(), kExtensaoXlsx);
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, kTituloExportacaoMercadorias);
    EXPECT_FALSE(QFile::exists(escolhido));

    // An empty mix: the header row only.
    escolhido = pasta.filePath("VAZIO.XLSX");
    // The upper-case extension must be accepted too.
    ASSERT_TRUE(mix.GerarArquivo());
    const QString vazia = Parte(escolhido, "xl/worksheets/sheet1.xml");
    EXPECT_EQ(vazia.count("<row "), 1) << qPrintable(vazia);
    EXPECT_TRUE(mix.pnBotoes->isEnabled());
    ASSERT_FALSE(exibidor->Notificacoes.isEmpty());

    mix.IncluirProduto(p);
    escolhido = pasta.filePath("Mercadorias.xlsx");
    // Leaves a file that is not a zip at the chosen path. The parts can be read afterwards only if
    // the new workbook replaced it.
    QFile antigo(escolhido);
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("old");
    antigo.close();
    ASSERT_TRUE(mix.GerarArquivo());
    const QString folha = Parte(escolhido, "xl/worksheets/sheet1.xml");
    const QString estilos = Parte(escolhido, "xl/styles.xml");
    const QString livro = Parte(escolhido, "xl/workbook.xml");
    const QString textos = Parte(escolhido, "xl/sharedStrings.xml");
    EXPECT_TRUE(livro.contains("name=\"Mercadorias\"")) << qPrintable(livro);
    EXPECT_EQ(folha.count("<row "), 2);
    EXPECT_TRUE(folha.contains("<sheetProtection password=")) << qPrintable(folha);
    for (const char* t : {"CODIGO", "DESCRICAO", "UNIDADE", "QUANTIDADE", "OLEO DE SOJA 900ML MIX"})
        EXPECT_TRUE(textos.contains(QString::fromLatin1(t))) << t;
    // The style number is read from the sheet and put back into the pattern, so only the value is
    // pinned. With style 3 and product 17 it looks for A2 with s="3" directly followed by the
    // value 17; a cell stored as shared text would have a type attribute in between and fail.
    EXPECT_TRUE(folha.contains(QStringLiteral("<c r=\"A2\" s=\"%1\"><v>%2</v>")
                                   .arg(folha.section("<c r=\"A2\" s=\"", 1).section('"', 0, 0))
                                   .arg(p)));
    EXPECT_TRUE(folha.contains("ht=\"18\""));
    // The header: grey fill, bold 12; the rest Arial 10; only D2 unlocked.
    EXPECT_TRUE(estilos.contains("<fgColor rgb=\"FFC0C0C0\"/>")) << qPrintable(estilos);
    EXPECT_TRUE(estilos.contains("<b/><sz val=\"12\"/>"));
    EXPECT_TRUE(estilos.contains("<sz val=\"10\"/>"));
    EXPECT_TRUE(estilos.contains("<name val=\"Arial\"/>"));
    EXPECT_EQ(estilos.count("<protection locked=\"0\"/>"), 1);
    const QString estiloD2 = folha.section("<c r=\"D2\" s=\"", 1).section('"', 0, 0);
    const QStringList xfs =
        estilos.section("<cellXfs", 1).section("</cellXfs>", 0, 0).split("<xf ");
    // Splitting at the tag leaves the text before the first format at index 0, so style n is at n
    // + 1: style 5 is entry 6, and the list needs at least seven entries.
    ASSERT_GT(xfs.size(), estiloD2.toInt() + 1);
    EXPECT_TRUE(xfs.at(estiloD2.toInt() + 1).contains("locked=\"0\"")) << qPrintable(estiloD2);
    // Nothing else is left in the folder.
    EXPECT_EQ(QDir(pasta.path()).entryList({"*mix*"}, QDir::Files | QDir::Hidden).size(), 0);
}

TEST_F(MixExcelTest, TheListEmbedsTheMixAsItsRegistrationTab) {
    Produto("LISTA MIX");
    auto& j = Abrir();
    j.btnMixEcel->trigger();
    ASSERT_NE(j.MixExcel(), nullptr);
    EXPECT_FALSE(j.AcaoLivre());
    EXPECT_FALSE(j.btnMixEcel->isEnabled());
    // Cancelling removes the embedded screen, so MixExcel() is asked again afterwards instead of
    // keeping a pointer to it.
    j.MixExcel()->btCancela->click();
    EXPECT_EQ(j.MixExcel(), nullptr);
    EXPECT_TRUE(j.AcaoLivre());
}

}  // namespace
}  // namespace products
