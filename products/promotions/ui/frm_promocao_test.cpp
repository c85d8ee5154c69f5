/*
 * Drives the promotion list, its edit tab, deletion and the printout as a user would, and checks
 * the results with direct SQL on a Firebird database. The fixture logs in, inserts promotions by
 * SQL and owns the list window a test opens. A dialog's answer is set on exibidor before the click
 * that raises it, so those two lines must keep their order. Printouts go from query to report
 * definition, prepared pages, PDF and extracted text, so the checks see what lands on the page.
 */
#include "products/promotions/ui/frm_promocao.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "platform/ui/grade_dados.h"
#include "products/product/testing/janelas_produto_teste.h"
#include "products/promotions/store/consulta_impressao_promocao.h"
#include "products/promotions/ui/frm_previa_impressao_promocao.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace products {
namespace {

using framework::TPermissoesCadastroSimples;

class PromocaoJanelasTest : public teste::JanelasProdutoTest {
protected:
    void SetUp() override {
        teste::JanelasProdutoTest::SetUp();
        Entrar(QStringLiteral("PROMO%1").arg(++usuarios), "S", "S", "S", "S");
    }
    void TearDown() override {
        // Without this the window would live until the fixture's destructor, which runs after the
        // base TearDown.
        lista.reset();
        teste::JanelasProdutoTest::TearDown();
    }
    TfrmPromocaoManutencao& AbrirLista(TPermissoesCadastroSimples p, bool exportar) {
        // AbrirJanela runs before reset deletes the previous window, so a reference returned by an
        // earlier call is dead after this line.
        lista.reset(framework::TfrmBasicaManutencao::AbrirJanela<TfrmPromocaoManutencao>(nullptr, p,
                                                                                         exportar));
        // The unique_ptr owns the window; if closing also deleted it, the later reset would delete
        // it a second time.
        lista->setAttribute(Qt::WA_DeleteOnClose, false);
        return *lista;
    }
    // Inserts a promotion valid until 01/01/2030 with one line per product at 9.90 and returns its
    // code; an empty list gives a promotion without lines. The printout test expects exactly this
    // date and price.
    static int Promocao(const QString& descricao, const QVector<int>& produtos) {
        // The code is drawn up front because the header row and its item rows both need it.
        const int codigo =
            banco->Scalar("select gen_id(GEN_TBPROMOCAO_ID, 1) from RDB$DATABASE").toInt();
        banco->Exec(
            "insert into TBPROMOCAO (PRM_IDPROMOCAO, PRM_DESCRICAO, PRM_DTVALIDADE, "
            "PRM_IDUSUARIO, PRM_DTCADASTRO) values (:C, :D, '2030-01-01', 1, current_timestamp)",
            {codigo, descricao});
        for (int p : produtos)
            banco->Exec(
                "insert into TBPROMOCAO_ITEM (PRMI_IDPROMOCAO, PRMI_IDPRODUTO, "
                "PRMI_VLRPROMOCIONAL) values (:C, :P, 9.9)",
                {codigo, p});
        return codigo;
    }
    // The printout's text as pdftotext reads it.
    QString TextoImpresso(int codigo) {
        TConsultaImpressaoPromocaoFireDAC consulta;
        const framework::TRelatorioPtr r =
            TdmImpressaoPromocao().Carregar(ConsultarImpressaoPromocao(consulta, codigo));
        // An EXPECT, as the fatal ASSERT macros need a function returning void.
        EXPECT_EQ(r->Dados.variables.value("NomeArquivo"),
                  QString::fromUtf8("Promoção %1").arg(codigo));
        const auto preparado = platform::report::PrepareReport(r->Definicao, r->Dados);
        // The code in the name keeps the PDFs of a test that prints twice apart; the folder goes
        // away with the fixture.
        const QString pdf = pasta.filePath(QStringLiteral("promocao%1.pdf").arg(codigo));
        platform::report::ExportPdf(preparado, pdf);
        return platform::report::testing::PdfText(pdf);
    }
    std::unique_ptr<TfrmPromocaoManutencao> lista;
    QTemporaryDir pasta;
    // Static, because the fixture is rebuilt for each test while the count must go on: the first
    // login is PROMO1, the next PROMO2.
    static inline int usuarios = 0;
};

TEST_F(PromocaoJanelasTest, TheListCountsItemsAndPrintsOnlyWithTheExportRight) {
    EXPECT_EQ(TextoQuantidadeItens(0), "0 item");
    EXPECT_EQ(TextoQuantidadeItens(1), "1 item");
    EXPECT_EQ(TextoQuantidadeItens(2), "2 itens");
    const int a = Produto("PROMO A");
    const int b = Produto("PROMO B");
    const int uma = Promocao("UM ITEM", {a});
    const int duas = Promocao("DOIS ITENS", {a, b});
    // Both passes grant the same full permissions, so only the export flag can account for the
    // state of the print button.
    for (const bool exportar : {true, false}) {
        auto& j = AbrirLista(TPermissoesCadastroSimples::Todas(), exportar);
        EXPECT_EQ(j.btImprimir->isEnabled(), exportar);
        ASSERT_TRUE(j.Lista.Locate({"PRM_IDPROMOCAO"}, {duas}));
        const int campo = j.Lista.FieldIndex("PRM_QUANTITENS");
        auto* m = j.gridDados->Modelo();
        QStringList textos;
        // Rows with other descriptions are skipped, so unrelated promotions in the table do not
        // disturb the result. Another row with one of these two descriptions would.
        for (int r = 0; r < m->rowCount(); ++r) {
            const QString descricao = m->data(m->index(r, 1)).toString();
            if (descricao == "UM ITEM" || descricao == "DOIS ITENS")
                textos << descricao + '=' + m->data(m->index(r, 2)).toString();
        }
        // Sorting frees the comparison from the order of the grid; "DOIS" comes before "UM".
        textos.sort();
        EXPECT_EQ(textos, (QStringList{"DOIS ITENS=2 itens", "UM ITEM=1 item"})) << campo;
    }
    (void)uma;
}

// One promotion is followed from the new tab to its deletion, so each step builds on the state
// left by the one before.
TEST_F(PromocaoJanelasTest, TheTabSavesAndTheListDeletesAfterAsking) {
    const int a = Produto("PROMO SALVA");
    auto& j = AbrirLista(TPermissoesCadastroSimples::Todas(), true);
    j.cad_Novo->trigger();
    TfrmPromocaoCadastro* aba = j.Cadastro();
    ASSERT_NE(aba, nullptr);
    // Missing fields come back through the tab's notice.
    aba->edDescricao->clear();
    // A second line is removed only after a yes.
    aba->btIncluirProduto->click();
    aba->btIncluirProduto->click();
    // Two clicks make two lines, so the tab of a new promotion starts with none.
    ASSERT_EQ(aba->grdProdutos->rowCount(), 2);
    exibidor->ResponderDialogo(framework::mrNo);
    aba->btRemoverProduto->click();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, "Remover o produto selecionado?");
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, QString::fromUtf8("Promoções"));
    EXPECT_EQ(aba->grdProdutos->rowCount(), 2);
    exibidor->ResponderDialogo(framework::mrYes);
    aba->btRemoverProduto->click();
    ASSERT_EQ(aba->grdProdutos->rowCount(), 1);
    // The description is blank and no product was chosen for the remaining line, so the tab has to
    // stay open. Cadastro() turns null only once the tab is gone.
    aba->btConfirma->click();
    ASSERT_NE(j.Cadastro(), nullptr);
    aba->edDescricao->setText("QUEIMA DE ESTOQUE");
    aba->edValidade->setDate(QDate::currentDate().addDays(10));
    aba->DefinirLinha(0, a, "0");
    // The test sets just the product and a price of "0"; the amounts in columns 2 and 3 have to be
    // filled in by the tab itself.
    EXPECT_EQ(aba->grdProdutos->item(0, 2)->text(), "20,00");
    EXPECT_EQ(aba->grdProdutos->item(0, 3)->text(), "10,00");
    aba->btConfirma->click();
    ASSERT_EQ(j.Cadastro(), nullptr) << Mensagens().join(" | ").toStdString();
    // After the save the list has to stand on the new promotion: the queries below and the
    // deletion both work from this selection.
    const int codigo = j.CodigoSelecionado();
    ASSERT_GE(codigo, 1);
    EXPECT_EQ(banco
                  ->Scalar("select PRMI_VLRPROMOCIONAL from TBPROMOCAO_ITEM where "
                           "PRMI_IDPROMOCAO = :C and PRMI_IDPRODUTO = :P",
                           {codigo, a})
                  .value<Currency>(),
              Currency());

    // The refusal comes first, while there is still a row to keep; the same action answered with
    // yes then removes it.
    exibidor->ResponderDialogo(framework::mrNo);
    j.cad_Excluir->trigger();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, "Excluir a promoção e seus produtos?");
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, kTituloPromocoes);
    EXPECT_EQ(banco->Scalar("select count(*) from TBPROMOCAO where PRM_IDPROMOCAO = :C", {codigo})
                  .toInt(),
              1);
    exibidor->ResponderDialogo(framework::mrYes);
    j.cad_Excluir->trigger();
    EXPECT_EQ(banco->Scalar("select count(*) from TBPROMOCAO where PRM_IDPROMOCAO = :C", {codigo})
                  .toInt(),
              0)
        << Mensagens().join(" | ").toStdString();
}

TEST_F(PromocaoJanelasTest, ThePrintoutListsTheLinesUnderTheCompanyAndThePromotion) {
    banco->Exec(
        "update TBEMPRESA set EMP_ENDERECO = 'RUA DAS FLORES', EMP_NUMERO = '100', "
        "EMP_COMPLEMENTO = 'SALA 2' where EMP_IDEMPRESA = 1");
    const int a = Produto("ARROZ EM PROMOCAO");
    const int b = Produto("FEIJAO EM PROMOCAO");
    const int codigo = Promocao("OFERTAS DA SEMANA", {a, b});
    // 1234.5 makes the printout show both the thousands point and the padded decimals, 1.234,50,
    // while the other line keeps 9.9 and prints 9,90.
    banco->Exec(
        "update TBPROMOCAO_ITEM set PRMI_VLRPROMOCIONAL = 1234.5 where PRMI_IDPROMOCAO = :C and "
        "PRMI_IDPRODUTO = :P",
        {codigo, b});
    const QString texto = TextoImpresso(codigo);
    // Pads a code with zeros to six digits, so 42 becomes 000042.
    const auto seis = [](int n) { return QStringLiteral("%1").arg(n, 6, 10, QChar('0')); };
    // Each text need only occur somewhere in the output; order and columns are not checked. The
    // file title carries the code without padding.
    for (const QString& esperado :
         {QStringLiteral("EMPRESA TESTE"), QStringLiteral("RUA DAS FLORES 100 SALA 2"),
          QString::fromUtf8("Promoção: ") + seis(codigo) + " - OFERTAS DA SEMANA",
          QString::fromUtf8("Válida até o dia: 01/01/2030"),
          QString::fromUtf8("Descrição do Produto"), QString::fromUtf8("Valor Promoção"),
          QStringLiteral("Valor Normal"), seis(a), QStringLiteral("ARROZ EM PROMOCAO"),
          QStringLiteral("9,90"), QStringLiteral("1.234,50"), QStringLiteral("20,00"),
          QString::fromUtf8("Página 1 de 1"), QString::fromUtf8("Promoção %1").arg(codigo)})
        EXPECT_TRUE(texto.contains(esperado)) << qPrintable(esperado) << "\n" << qPrintable(texto);

    // Without items and without a validity: the header alone, the validity left empty.
    const int vazia =
        banco->Scalar("select gen_id(GEN_TBPROMOCAO_ID, 1) from RDB$DATABASE").toInt();
    banco->Exec(
        "insert into TBPROMOCAO (PRM_IDPROMOCAO, PRM_DESCRICAO, PRM_IDUSUARIO, PRM_DTCADASTRO) "
        "values (:C, 'SEM ITENS', 1, current_timestamp)",
        {vazia});
    const QString semItens = TextoImpresso(vazia);
    EXPECT_TRUE(semItens.contains(QString::fromUtf8("Promoção: ") + seis(vazia) + " - SEM ITENS"))
        << qPrintable(semItens);
    EXPECT_TRUE(semItens.contains(QString::fromUtf8("Válida até o dia:"))) << qPrintable(semItens);
    EXPECT_TRUE(semItens.contains(QString::fromUtf8("Página 1 de 1"))) << qPrintable(semItens);
    // "1899" would appear if the missing validity were printed as day zero, "ARROZ" if lines of
    // the other promotion leaked in, and a comma if any amount were printed.
    for (const QString& ausente :
         {QStringLiteral("1899"), QStringLiteral("ARROZ"), QStringLiteral(",")})
        EXPECT_FALSE(semItens.contains(ausente)) << qPrintable(ausente) << "\n"
                                                 << qPrintable(semItens);
}

TEST_F(PromocaoJanelasTest, PrintingRefusesAnUnsavedOrDeletedPromotion) {
    TConsultaImpressaoPromocaoFireDAC consulta;
    // A try block instead of EXPECT_THROW, since the message is compared as well; ADD_FAILURE is
    // reached only if nothing was thrown.
    try {
        ConsultarImpressaoPromocao(consulta, 0);
        ADD_FAILURE() << "a code of 0 was printed";
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(), kSelecionePromocaoGravada);
    }
    // Inserting and then deleting gives a code that was really issued but no longer has a row,
    // unlike the 0 above.
    const int codigo = Promocao("APAGADA", {});
    banco->Exec("delete from TBPROMOCAO where PRM_IDPROMOCAO = :C", {codigo});
    try {
        ConsultarImpressaoPromocao(consulta, codigo);
        ADD_FAILURE() << "a deleted promotion was printed";
    } catch (const framework::EInvalidOpException& e) {
        EXPECT_EQ(e.Mensagem(), kPromocaoNaoEncontrada);
    }
    // The preview tab's generation stops with the same text.
    TfrmPreviaImpressaoPromocao aba;
    EXPECT_EQ(aba.windowTitle(), QString::fromUtf8("Promoção"));
    // Definir takes the code of the deleted promotion without complaint; the error surfaces only
    // when the preview is generated.
    aba.Definir(codigo);
    EXPECT_THROW(aba.GerarPrevia(), framework::EInvalidOpException);
}

}  // namespace
}  // namespace products
