/*
 * Drives the inventory windows against a real test database: the list and its commands, the count
 * tab and its item editor, the text export, the printed register, the collector load and the
 * import. The fixture inserts counts directly by SQL, and the tests then trigger actions and click
 * buttons as a user would. Dialog answers are given to exibidor before the action that asks, and
 * file or product pickers are replaced by lambdas. Results are checked both on screen and in the
 * tables, since several rules concern what must not be written yet.
 */
#include "products/inventory/ui/frm_inventario.h"

#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "products/documents/testing/lista_documento_teste.h"
#include "products/inventory/ui/frm_inventario_carga_leitores.h"
#include "products/inventory/ui/frm_inventario_importacao.h"
#include "products/inventory/ui/frm_rel_inventario.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace products {
namespace {

using framework::TAcaoCadastroSimples;
using framework::TPermissoesCadastroSimples;

// Adds count rows to the shared list-window fixture, which supplies the database, the temporary
// folder, the dialog recorder and the helpers that open the list and select a row.
class InventarioJanelasTest : public teste::ListaDocumentoTest<TfrmInventarioManutencao> {
protected:
    // This static method hides the base one, so the base must be called explicitly, and first,
    // because banco is used right after. "Update or insert" with a matching key lets the units
    // already exist.
    static void SetUpTestSuite() {
        teste::JanelasProdutoTest::SetUpTestSuite();
        banco->Exec(
            "update or insert into TBUNIDADE (UNI_IDUNIDADE, UNI_DESCRICAO) values ('UN', "
            "'UNIDADE') matching (UNI_IDUNIDADE)");
        banco->Exec(
            "update or insert into TBUNIDADE (UNI_IDUNIDADE, UNI_DESCRICAO) values ('KG', "
            "'QUILO') matching (UNI_IDUNIDADE)");
    }
    // The code is taken from the generator before the insert so that it can be returned to the
    // test. Dates are fixed and differ on purpose: counted on 31/12/2025, printed on 05/01/2026.
    static int Inventario(const QString& descricao, const QString& situacao, int produto = 0) {
        const int codigo =
            banco->Scalar("select gen_id(GEN_TBINVENTARIO_ID, 1) from RDB$DATABASE").toInt();
        banco->Exec(
            "insert into TBINVENTARIO (INV_IDINVENTARIO, INV_SITUACAO, INV_DESCRICAO, "
            "INV_DTINVENTARIO, INV_DTIMPRESSAO) values (:C, :S, :D, '2025-12-31', '2026-01-05')",
            {codigo, situacao, descricao});
        // With no product the count stays empty, which the export test needs. Otherwise it gets
        // one item of 3 units at 2.5, so 7.50 in total, a figure later tests expect.
        if (produto > 0)
            banco->Exec(
                "insert into TBINVENTARIOITEM (INVI_IDINVENTARIO, INVI_IDPRODUTO, "
                "INVI_IDUNIDADE, INVI_IDSITTRIBUTARIA, INVI_VLRICMS, INVI_QUANTIDADE, "
                "INVI_VLRUNITARIO) values (:C, :P, 'UN', 'T', 18, 3, 2.5)",
                {codigo, produto});
        return codigo;
    }
    // A deleted count gives an empty string, because there is no row to read; the deletion test
    // relies on that.
    static QString Situacao(int codigo) {
        return banco
            ->Scalar("select INV_SITUACAO from TBINVENTARIO where INV_IDINVENTARIO = :C", {codigo})
            .toString();
    }
};

// The commands depend on three things at once: the user's rights, the separate export right and
// whether the selected count is open or closed.
TEST_F(InventarioJanelasTest, CommandsFollowTheRowsSituationAndTheRights) {
    const int aberto = Inventario("CONTAGEM ABERTA", "A");
    const int fechado = Inventario("CONTAGEM FECHADA", "F");
    using A = TAcaoCadastroSimples;
    // The first three members are the setup and the rest the expected state. A closed count loses
    // delete and close but keeps edit, which opens it read-only. The last two cases grant one
    // right each: edit also brings close, while delete brings nothing else.
    const struct {
        TPermissoesCadastroSimples direitos;
        bool exportar;
        int linha;
        bool editar, excluir, fechar, imprimir, importar;
    } casos[] = {
        {TPermissoesCadastroSimples::Todas(), true, aberto, true, true, true, true, true},
        {TPermissoesCadastroSimples::Todas(), true, fechado, true, false, false, true, true},
        {TPermissoesCadastroSimples::Todas(), false, aberto, true, true, true, false, true},
        {TPermissoesCadastroSimples::Todas(), false, fechado, true, false, false, false, true},
        {{A::csEditar}, true, aberto, true, false, true, true, false},
        {{A::csExcluir}, true, aberto, false, true, false, true, false},
    };
    for (const auto& c : casos) {
        auto& j = AbrirLista(c.direitos, c.exportar);
        Selecionar(c.linha);
        // Labels a failure with the count's code and the export right, as the loop would otherwise
        // not show which case broke.
        const auto nome = QStringLiteral("%1 %2").arg(c.linha).arg(c.exportar).toStdString();
        EXPECT_EQ(j.cad_Editar->isEnabled(), c.editar) << nome;
        EXPECT_EQ(j.cad_Excluir->isEnabled(), c.excluir) << nome;
        EXPECT_EQ(j.inv_Fechar->isEnabled(), c.fechar) << nome;
        EXPECT_EQ(j.inv_Imprimir->isEnabled(), c.imprimir) << nome;
        // Export shares the expectation of print: both follow the export right and not the edit
        // rights.
        EXPECT_EQ(j.inv_Exportar->isEnabled(), c.imprimir) << nome;
        EXPECT_EQ(j.inv_Importar->isEnabled(), c.importar) << nome;
        // Expected in all six cases, even where the export right is missing.
        EXPECT_TRUE(j.menExportarTodosProdutos->isEnabled());
    }
}

// The shared list window builds the deletion's question from the document's name: a "No"
// keeps the count, a "Yes" deletes it.
TEST_F(InventarioJanelasTest, DeletingAnOpenCountAsksWithItsNumber) {
    const int codigo = Inventario("CONTAGEM A EXCLUIR", "A");
    auto& j = AbrirLista(TPermissoesCadastroSimples::Todas(), true);
    Selecionar(codigo);
    // The answer has to be set before the trigger, because the question is asked and answered
    // inside it.
    exibidor->ResponderDialogo(framework::mrNo);
    j.cad_Excluir->trigger();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem,
              QString::fromUtf8("Excluir o inventário %1?").arg(codigo));
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, QString::fromUtf8("Exclusão de inventário"));
    EXPECT_EQ(Situacao(codigo), "A");
    exibidor->ResponderDialogo(framework::mrYes);
    j.cad_Excluir->trigger();
    // Both places are checked: the row is gone from the table and also from the list's rows in
    // memory.
    EXPECT_TRUE(Situacao(codigo).isEmpty());
    EXPECT_FALSE(j.Lista.Locate({"INV_IDINVENTARIO"}, {codigo}));
}

// Closing a count goes through a structured confirmation with its own title and description, and
// cancelling it must leave the situation at "A".
TEST_F(InventarioJanelasTest, ClosingAsksTheCriticalConfirmation) {
    const int codigo = Inventario("PARA FECHAR", "A");
    auto& j = AbrirLista(TPermissoesCadastroSimples::Todas(), true);
    Selecionar(codigo);
    exibidor->ResponderDialogo(framework::mrCancel);
    j.inv_Fechar->trigger();
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    const auto& pergunta = exibidor->Dialogos.last();
    // ASSERT and not EXPECT, since the next lines dereference the optional.
    ASSERT_TRUE(pergunta.Estruturada.has_value());
    EXPECT_EQ(pergunta.Estruturada->Titulo, QString::fromUtf8("Fechamento de inventário"));
    EXPECT_EQ(pergunta.Estruturada->Descricao,
              QString::fromUtf8("Deseja realmente efetuar o fechamento do inventário?"));
    EXPECT_EQ(Situacao(codigo), "A");

    exibidor->ResponderDialogo(framework::mrYes);
    j.inv_Fechar->trigger();
    EXPECT_EQ(Situacao(codigo), "F");
    EXPECT_EQ(Mensagens().last(), kFechamentoSucesso);
    // The list reloads after closing but stays on the same count, whose commands must now reflect
    // "F": neither close nor delete is available.
    EXPECT_EQ(j.CodigoSelecionado(), codigo);
    EXPECT_FALSE(j.inv_Fechar->isEnabled());
    EXPECT_FALSE(j.cad_Excluir->isEnabled());

    // Delete asks and removes an open count.
    const int outro = Inventario("PARA EXCLUIR", "A");
    // The second count was inserted by SQL behind the window's back, so the list must be refreshed
    // before the row can be selected.
    j.AtualizarClick();
    Selecionar(outro);
    exibidor->ResponderDialogo(framework::mrYes);
    j.cad_Excluir->trigger();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem,
              QString::fromUtf8("Excluir o inventário %1?").arg(outro));
    EXPECT_FALSE(j.Lista.Locate({"INV_IDINVENTARIO"}, {outro}));
}

// Opens the tab on its own, without the list, to show that the read-only state comes from the
// count's situation and not from the caller.
TEST_F(InventarioJanelasTest, AClosedCountOpensReadOnly) {
    const int p = Produto("CONTADO FECHADO");
    const int codigo = Inventario("FECHADA", "F", p);
    TfrmInventarioCadastro aba;
    aba.AbrirInventario(codigo);
    EXPECT_TRUE(aba.SomenteLeitura());
    EXPECT_FALSE(aba.gbDados->isEnabled());
    EXPECT_FALSE(aba.btConfirma->isEnabled());
    EXPECT_FALSE(aba.btIncluirItem->isEnabled());
    ASSERT_EQ(aba.grdItens->rowCount(), 1);
    // Checked with one item in the grid, so the button is off because the count is closed and not
    // because there is nothing to edit.
    EXPECT_FALSE(aba.btEditarItem->isEnabled());
    EXPECT_EQ(aba.grdItens->item(0, 1)->text(), "CONTADO FECHADO");
    // Quantity times unit cost from the fixture's item: 3 x 2.5 = 7.50, shown with a decimal
    // comma.
    EXPECT_EQ(aba.grdItens->item(0, 5)->text(), "7,50");
    EXPECT_EQ(aba.grdItens->item(0, 6)->text(), "TRIBUTADO");
    EXPECT_EQ(aba.grdItens->item(0, 7)->text(), "18,00 %");
    // The fixture's print date; the count date would be 31/12/2025.
    EXPECT_EQ(aba.edDtImpressao->date(), QDate(2026, 1, 5));
}

// Follows one item from the editor to the database: product defaults, validation, the tax rule,
// saving the tab, then a removal that is abandoned.
TEST_F(InventarioJanelasTest, TheItemEditorTakesTheProductAndTheTaxRule) {
    const int tributado = Produto("ITEM TRIBUTADO");
    // Unit, cost and rate are given distinctive values, so the editor can only show them by
    // reading this product.
    banco->Exec(
        "update TBPRODUTO set PROD_IDUNIDADE = 'KG', PROD_VLRCOMPRA = 3.1234, PROD_ICMS = 7, "
        "PROD_IDSITTRIBUTARIA = 'T' where PROD_IDPRODUTO = :P",
        {tributado});
    const int isento = Produto("ITEM ISENTO");
    // The rate is left at 18 on an exempt product on purpose: the editor showing 0 then proves
    // that the situation overrides the registered rate.
    banco->Exec(
        "update TBPRODUTO set PROD_IDSITTRIBUTARIA = 'I', PROD_ICMS = 18 where PROD_IDPRODUTO = "
        ":P",
        {isento});
    auto& j = AbrirLista(TPermissoesCadastroSimples::Todas(), true);
    j.cad_Novo->trigger();
    TfrmInventarioCadastro* aba = j.Cadastro();
    ASSERT_NE(aba, nullptr);
    EXPECT_FALSE(aba->SomenteLeitura());
    EXPECT_EQ(aba->edDtInventario->date(), QDate::currentDate());
    aba->edDescricao->setText("CONTAGEM DE TESTE");

    aba->btIncluirItem->click();
    auto* item = aba->EditorItem();
    ASSERT_NE(item, nullptr);
    // One editor at a time: the include button stays off while an item is being edited.
    EXPECT_FALSE(aba->btIncluirItem->isEnabled());
    // A missing quantity is reported and keeps the editor open.
    item->ProdutoInformado(tributado);
    EXPECT_EQ(item->cbUnidade->currentData().toString(), "KG");
    EXPECT_EQ(item->edValorUnitario->text(), "3,1234");
    EXPECT_EQ(item->edTributacao->text(), "T");
    EXPECT_EQ(item->edICMS->text(), "7,00 %");
    EXPECT_TRUE(item->edICMS->isEnabled());
    // While the editor is open, the tab's confirm button applies to the item and not to the count.
    // Here it fails because the quantity is empty.
    aba->btConfirma->click();
    EXPECT_NE(aba->EditorItem(), nullptr);
    // Either the tab's label or the message window may carry the warning; the test only requires
    // that the quantity is named.
    EXPECT_TRUE(aba->lblMensagem->text().contains("Quantidade") ||
                Mensagens().join(" ").contains("Quantidade"));

    // Another product: its own values, and an untaxed situation forces 0.
    item->ProdutoInformado(isento);
    EXPECT_EQ(item->cbUnidade->currentData().toString(), "UN");
    EXPECT_EQ(item->edTributacao->text(), "I");
    EXPECT_FALSE(item->edICMS->isEnabled());
    EXPECT_EQ(item->edICMS->text(), "0,00 %");
    item->edQuantidade->setText("2,5");
    aba->btConfirma->click();
    // The editor has closed, so the item was accepted. It exists only in the tab so far, and the
    // next click on the same button saves the count.
    EXPECT_EQ(aba->EditorItem(), nullptr);
    ASSERT_EQ(aba->Itens().size(), 1);
    EXPECT_EQ(aba->Itens()[0].Item.Produto, isento);
    EXPECT_EQ(aba->Itens()[0].DescricaoTributacao, "ISENTO");

    // Saving the tab writes the count and reloads on it.
    aba->btConfirma->click();
    // A tab still open means that the save was refused, so the messages are printed to show why.
    EXPECT_EQ(j.Cadastro(), nullptr) << Mensagens().join(" | ").toStdString();
    const int codigo = j.CodigoSelecionado();
    ASSERT_GE(codigo, 1);
    // Looks for the stored rate of 0 as well, so the tax rule is proved in the table and not just
    // in the editor.
    EXPECT_EQ(banco
                  ->Scalar("select count(*) from TBINVENTARIOITEM where INVI_IDINVENTARIO = :C "
                           "and INVI_IDPRODUTO = :P and INVI_VLRICMS = 0",
                           {codigo, isento})
                  .toInt(),
              1);

    // Removing an item asks first and changes only the tab until it is saved.
    j.cad_Editar->trigger();
    // The earlier tab closed when it was saved, so the pointer must be taken again before use.
    aba = j.Cadastro();
    ASSERT_NE(aba, nullptr);
    exibidor->ResponderDialogo(framework::mrYes);
    aba->btRemoverItem->click();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, "Excluir o item selecionado?");
    EXPECT_TRUE(aba->Itens().isEmpty());
    // The tab has no items left but the table still has its one, and cancelling below discards the
    // removal.
    EXPECT_EQ(
        banco
            ->Scalar("select count(*) from TBINVENTARIOITEM where INVI_IDINVENTARIO = :C", {codigo})
            .toInt(),
        1);
    aba->btCancela->click();
}

// Covers the suggested file name, the question about a missing folder with both answers, and the
// refusal of an empty count.
TEST_F(InventarioJanelasTest, TheExportAsksBeforeCreatingTheFolder) {
    const int p = Produto("EXPORTADO");
    const int codigo = Inventario("PARA EXPORTAR", "A", p);
    // For 21/12/2025 the name takes the day, 21, and the two-digit year, 25.
    EXPECT_EQ(TfrmInventarioExportacao::NomeSugerido(QDate(2025, 12, 21)), "INV2125");
    TfrmInventarioExportacao d(nullptr, "PARA EXPORTAR", codigo);
    EXPECT_FALSE(d.btConfirma->isEnabled());
    // The NOVA subfolder does not exist yet, which is what makes the export ask.
    const QString arquivo = pasta.filePath("NOVA/INV2125.TXT");
    d.EscolherArquivo = [&] { return arquivo; };
    d.btArquivo->click();
    EXPECT_TRUE(d.btConfirma->isEnabled());
    exibidor->ResponderDialogo(framework::mrNo);
    // Answering "No" must leave no trace: the export reports false and the folder is not created.
    EXPECT_FALSE(d.Exportar());
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, kDiretorioNaoExiste);
    EXPECT_FALSE(QDir(pasta.filePath("NOVA")).exists());
    exibidor->ResponderDialogo(framework::mrYes);
    EXPECT_TRUE(d.Exportar());
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_EQ(Mensagens().last(),
              QString::fromUtf8("Arquivo de inventário exportado com sucesso."));

    // A count without items is refused.
    const int vazio = Inventario("VAZIO", "A");
    TfrmInventarioExportacao semItens(nullptr, "VAZIO", vazio);
    semItens.edArquivo->setText(pasta.filePath("X.TXT"));
    // click() does nothing on a disabled button, so the message expected below also shows that
    // filling in the path enabled it.
    semItens.btConfirma->click();
    EXPECT_EQ(Mensagens().last(), kInformeProdutosInventario);
    EXPECT_FALSE(QFile::exists(pasta.filePath("X.TXT")));
}

// Renders the register to a real PDF and reads its text back, so the layout, the number formats
// and the totals are checked together.
TEST_F(InventarioJanelasTest, TheRegisterShowsThePrintDateAndTheTotals) {
    banco->Exec(
        "update TBEMPRESA set EMP_CNPJCPF = '12345678000195', EMP_UF = 'SP', EMP_INSCESTRG = "
        "'110042490114' where EMP_IDEMPRESA = 1");
    const int a = Produto("ARROZ REGISTRO");
    const int b = Produto("BATATA REGISTRO");
    const int codigo = Inventario("REGISTRO", "F", a);
    // A second item with a quantity above a thousand exercises the thousands separator: 1000.5 x 2
    // = 2001.00, and with the first item's 7.50 the grand total is 2008.50.
    banco->Exec(
        "insert into TBINVENTARIOITEM (INVI_IDINVENTARIO, INVI_IDPRODUTO, INVI_IDUNIDADE, "
        "INVI_IDSITTRIBUTARIA, INVI_QUANTIDADE, INVI_VLRUNITARIO) values (:C, :P, 'KG', 'I', "
        "1000.5, 2)",
        {codigo, b});
    TConsultaRelatorioInventarioFireDAC consulta;
    // The print date (05/01/2026) differs from the count date (31/12/2025).
    const framework::TRelatorioPtr r =
        TdmRelatorioInventario().Carregar(consulta.Consultar(codigo), QDate(2026, 1, 5));
    EXPECT_EQ(r->Dados.variables.value("NomeArquivo"), "RelInventario");
    const auto preparado = platform::report::PrepareReport(r->Definicao, r->Dados);
    const QString pdf = pasta.filePath("registro.pdf");
    platform::report::ExportPdf(preparado, pdf);
    const QString texto = platform::report::testing::PdfText(pdf);
    // Product codes are printed with zeros to eight digits, so 42 would appear as 00000042.
    const QString codigoA = QStringLiteral("%1").arg(a, 8, 10, QChar('0'));
    for (const QString& esperado :
         {QString::fromUtf8("REGISTRO DE INVENTÁRIO"), QStringLiteral("EMPRESA TESTE"),
          QStringLiteral("ESTOQUES EXISTENTES EM 05/01/2026"), QString::fromUtf8("DISCRIMINAÇÃO"),
          codigoA, QStringLiteral("ARROZ REGISTRO"), QStringLiteral("3,000"),
          QStringLiteral("7,50"), QStringLiteral("1.000,500"), QStringLiteral("2.001,00"),
          QStringLiteral("TOTAL GERAL :"), QStringLiteral("2.008,50"), QStringLiteral("2 ITENS")})
        EXPECT_TRUE(texto.contains(esperado)) << qPrintable(esperado) << "\n" << qPrintable(texto);
    // The count date must not appear anywhere, so the heading can only have used the print date.
    EXPECT_FALSE(texto.contains("31/12/2025"));

    // Without a count the tab refuses before reading.
    TfrmRelInventario aba;
    aba.Definir(0, QDate(2026, 1, 5));
    // The inner catch checks the message and throws again, so that EXPECT_THROW can still check
    // the exception's type.
    EXPECT_THROW(
        {
            try {
                aba.GerarPrevia();
            } catch (const framework::EArgumentException& e) {
                EXPECT_EQ(e.Mensagem(), kSelecioneInventario);
                throw;
            }
        },
        framework::EArgumentException);
}

// Compares a product with three barcodes to one with none, then saves the same rows in both
// formats.
TEST_F(InventarioJanelasTest, TheCollectorLoadListsEachBarcodeAndWritesCsvOrXlsx) {
    const int p = Produto("AAA CARGA TRES CODIGOS");
    for (const char* ean : {"7890000000011", "7890000000028", "7890000000035"})
        banco->Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values (:E, :P)",
                    {QString::fromLatin1(ean), p});
    const int semCodigo = Produto("AAA CARGA SEM CODIGO");
    TFrmInventarioExportarCargaLeitores janela;
    EXPECT_EQ(janela.windowTitle(), kTituloCargaLeitores);
    EXPECT_EQ(janela.btConfirma->text(), "Salvar");
    EXPECT_TRUE(janela.rbCSV->isChecked());
    janela.Carregar();
    QStringList codigos;
    int linhasSemCodigo = 0;
    // The table may hold other products too, so the rows are picked by product code and not by
    // position. Codes are trimmed before comparing.
    for (int i = 0; i < janela.Produtos.RecordCount(); ++i) {
        const int produto = janela.Produtos.ValueAt(i, 0).toInt();
        if (produto == p)
            codigos << janela.Produtos.ValueAt(i, 1).toString().trimmed();
        if (produto == semCodigo) {
            ++linhasSemCodigo;
            // A product without barcodes is listed once, with its own code in the barcode column.
            EXPECT_EQ(janela.Produtos.ValueAt(i, 1).toString().trimmed(),
                      QString::number(semCodigo));
        }
    }
    // Sorted because the three rows share a description, and the test does not depend on their
    // order among themselves.
    codigos.sort();
    EXPECT_EQ(codigos, (QStringList{"7890000000011", "7890000000028", "7890000000035"}))
        << "three barcodes give three rows, none the code";
    EXPECT_EQ(linhasSemCodigo, 1);

    // Cancelled: nothing; CSV by default, then the spreadsheet.
    QStringList pedidos;
    QString escolhido;
    // Captures escolhido by reference, so changing it between calls changes the answer: empty
    // stands for a cancelled dialog, then the CSV path, then the spreadsheet path.
    janela.EscolherArquivo = [&](const QString& titulo, const QString&, const QString& nome) {
        pedidos << titulo + '|' + nome;
        return escolhido;
    };
    EXPECT_FALSE(janela.Salvar());
    escolhido = pasta.filePath("carga.csv");
    ASSERT_TRUE(janela.Salvar());
    QFile csv(escolhido);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(csv.readAll());
    // The heading must be at the very start of the text, so the column order is fixed by this
    // check.
    EXPECT_TRUE(texto.startsWith(
        QString::fromUtf8("Código Interno;Código de Barras;Descrição do Item;Estoque;Valor Custo")))
        << qPrintable(texto.left(200));
    EXPECT_TRUE(texto.contains(";7890000000028;AAA CARGA TRES CODIGOS;"));
    janela.rbExcel->setChecked(true);
    escolhido = pasta.filePath("carga.xlsx");
    ASSERT_TRUE(janela.Salvar());
    EXPECT_TRUE(QFile::exists(escolhido));
    // Three requests are recorded, including the cancelled one. The title and the proposed
    // extension follow the chosen format, which changes only for the last.
    EXPECT_EQ(pedidos, (QStringList{"Salvar como arquivo texto delimitado|"
                                    "ExportacaoProdutosCargaColetor.csv",
                                    "Salvar como arquivo texto delimitado|"
                                    "ExportacaoProdutosCargaColetor.csv",
                                    "Salvar como arquivo de planilha Excel|"
                                    "ExportacaoProdutosCargaColetor.xlsx"}));
}

// Takes a collector file through both passes of the import: the first stops at an unknown code
// without writing, the second writes after that code is linked.
TEST_F(InventarioJanelasTest, TheImportWaitsForPendingCodesBeforeWriting) {
    const int p = Produto("IMPORTADO DO COLETOR");
    banco->Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7891111111119', :P)", {p});
    const int vinculado = Produto("VINCULADO NA IMPORTACAO");
    QFile arquivo(pasta.filePath("coletor/contagem.txt"));
    QDir().mkpath(pasta.filePath("coletor"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    // The first barcode appears twice, with 2 and 1,5, and must be added up to 3.5 in one item.
    // The third line matches no product and becomes the pending entry.
    arquivo.write("7891111111119;2\r\n7891111111119;1,5\r\nCODIGO-NOVO;5\r\n");
    arquivo.close();
    // The count table may already have rows, so the test compares with this starting number.
    const int antes = banco->Scalar("select count(*) from TBINVENTARIO").toInt();

    auto& j = AbrirLista(TPermissoesCadastroSimples::Todas(), true);
    j.inv_Importar->trigger();
    TfrmInventarioImportacao* janela = j.Importacao();
    ASSERT_NE(janela, nullptr);
    EXPECT_FALSE(j.PodeFechar()) << "the list stays while the import window is open";
    EXPECT_TRUE(janela->rbEstoque->isChecked());
    // Stock is the default source and needs no folder, so the search button is off until a file
    // source is chosen.
    EXPECT_FALSE(janela->btProcurar->isEnabled());
    // Without a date: the warning, nothing read.
    EXPECT_FALSE(janela->Importar());
    EXPECT_EQ(Mensagens().last(), QString::fromUtf8("Informe a data do inventário."));

    janela->rbColetor->setChecked(true);
    EXPECT_TRUE(janela->btProcurar->isEnabled());
    janela->edPasta->setText(pasta.filePath("coletor"));
    janela->edData->DefinirData(QDate(2025, 12, 31));
    // False here means waiting and not failed: the reading succeeded, but one code has no product.
    EXPECT_FALSE(janela->Importar());
    // isHidden() reflects the panel's own state, so the check does not depend on the window being
    // visible on screen.
    ASSERT_FALSE(janela->pnPendencias->isHidden());
    ASSERT_EQ(janela->lsPendencias->count(), 1);
    EXPECT_TRUE(janela->lsPendencias->item(0)->text().contains("CODIGO-NOVO"));
    EXPECT_FALSE(janela->btConfirma->isEnabled());
    // The known barcode was read as well, yet nothing is stored: the count is written whole or not
    // at all.
    EXPECT_EQ(banco->Scalar("select count(*) from TBINVENTARIO").toInt(), antes);

    // Stands in for the product search and must be set before the click, because the link button
    // calls it at once.
    janela->BuscarProduto = [&](int& codigo) {
        codigo = vinculado;
        return true;
    };
    janela->btVincular->click();
    // The only pending code is resolved, so the list shows the hint in its place and the confirm
    // button comes back.
    EXPECT_EQ(janela->lsPendencias->item(0)->text(),
              QString::fromUtf8("Pendências resolvidas. Clique em Importar para gravar."));
    EXPECT_TRUE(janela->btConfirma->isEnabled());
    EXPECT_TRUE(janela->Importar());
    EXPECT_EQ(banco->Scalar("select count(*) from TBINVENTARIO").toInt(), antes + 1);
    // The new count has the highest code, because codes come from an increasing generator.
    const int codigo = banco->Scalar("select max(INV_IDINVENTARIO) from TBINVENTARIO").toInt();
    EXPECT_EQ(banco
                  ->Scalar("select INVI_QUANTIDADE from TBINVENTARIOITEM where "
                           "INVI_IDINVENTARIO = :C and INVI_IDPRODUTO = :P",
                           {codigo, p})
                  .value<Currency>(),
              *Currency::Parse("3.5"));
    // The window closed and the list reloaded on the new count.
    QCoreApplication::processEvents();
    // The list has let go of the import window, and below it can find the new count, so its rows
    // were read again after the close.
    EXPECT_EQ(j.Importacao(), nullptr);
    EXPECT_TRUE(j.Lista.Locate({"INV_IDINVENTARIO"}, {codigo}));
}

}  // namespace
}  // namespace products
