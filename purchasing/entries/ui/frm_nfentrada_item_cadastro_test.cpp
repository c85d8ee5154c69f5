// The purchase item editor offscreen on a real database and an entry's draft: the item values
// as typed, a product typed by code, barcode or an ambiguous text, an inactive product, the
// serial prompts and their undo, the PIS/COFINS CST by issuer, the grade flow with its
// confirm check, the confirm refusals, the next new item and a read-only closed entry.
#include "purchasing/entries/ui/frm_nfentrada_item_cadastro.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/cached_updates.h"
#include "products/product/store/consulta_grade_produto.h"
#include "products/product/ui/fra_seletor_produto.h"
#include "purchasing/entries/testing/banco_compras_teste.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace purchasing {
namespace {

using platform::base::Currency;

// Drives the real editor window and then reads the draft, the labels and the recorded dialogs to
// see what it did. The suite shares one database with its products and tax settings, while SetUp
// gives each test a new draft and message recorder. Input goes through the widgets with Digitar
// and setCurrentIndex, or straight into the draft where a test needs a state the screen would not
// produce. Expected amounts are written with a dot through C, whereas typed text uses the decimal
// comma. The product and grade choosers are static hooks, so a test that sets one also clears it.
Currency C(const char* v) {
    return *Currency::Parse(QString::fromLatin1(v));
}

// Null reads as zero here, so an expectation of zero does not tell an empty column from a stored
// 0.
Currency Valor(const platform::db::CachedTable& t, int linha, const char* coluna) {
    const QVariant v = t.Value(linha, QString::fromLatin1(coluna));
    return v.isNull() ? Currency() : v.value<Currency>();
}

// setText does not raise editingFinished, so the signal is emitted by hand; without it the
// window's handlers would not see the new text.
void Digitar(QLineEdit* ed, const QString& texto) {
    ed->setText(texto);
    emit ed->editingFinished();
}

class FrmNFEntradaItemTest : public ::testing::Test {
protected:
    // Each product has its part: 10 and 11 share a reference, 12 is inactive, 13 asks for serial
    // numbers and 14 has a grade. Changing one of these rows changes what the tests below prove.
    static void SetUpTestSuite() {
        banco = new teste::BancoCompras(QStringLiteral("ItemJanelaTeste"));
        banco->Fornecedor(1, "ACME");
        // The supplier's state equals the company's EMP_UF below, in line with the in-state CFOPs
        // 1102 and 5102 that the tests use.
        banco->Exec("update TBFORNECEDOR set FOR_ENDUF = 'SP' where FOR_IDFORNECEDOR = 1");
        banco->Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_UF, "
            "EMP_REGIMETRIBUTARIO, EMP_ALIQPIS, EMP_ALIQCOFINS) values (1, 'LOJA', 'SP', "
            "'N', 1.65, 7.6) matching (EMP_IDEMPRESA)");
        banco->Produto(10, "CAMISETA", "61091000");
        banco->Produto(11, "BERMUDA");
        banco->Produto(12, "BONE");
        banco->Produto(13, "PISTOLA", "93020000");
        banco->Produto(14, "MEIA GRADE");
        banco->Exec("update TBPRODUTO set PROD_ATIVO = 'N' where PROD_IDPRODUTO = 12");
        banco->Exec("update TBPRODUTO set PROD_UTILIZA_NUMSERIE = 'S' where PROD_IDPRODUTO = 13");
        // One reference on two products makes the text ambiguous, which is what brings up the
        // product chooser.
        banco->Exec(
            "update TBPRODUTO set PROD_REFERENCIA = 'REF' where PROD_IDPRODUTO in (10, "
            "11)");
        // The barcode belongs to 11 and not to 10, so finding by barcode and finding by code give
        // different products on the same row.
        banco->Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7891234567895', 11)");
        banco->Exec(
            "update or insert into TB_CONFIG_PIS (ID, CST, PC_BC, PC_ALIQUOTA) values "
            "(7, '01', 0, 1.65) matching (ID)");
        banco->Exec(
            "update or insert into TB_CONFIG_COFINS (ID, CST, PC_BC, PC_ALIQUOTA) values "
            "(7, '01', 0, 7.6) matching (ID)");
        // With no where clause, the products inserted above all point to configuration 7 for both
        // taxes.
        banco->Exec("update TBPRODUTO set PROD_CFG_PIS = 7, PROD_CFG_COFINS = 7");
        // Maps CST 01 to 50, so the result shows which path was taken: 50 on a supplier-issued
        // entry, the configured 01 on an own-issued one.
        banco->Exec(
            "update TB_CONFIG_CORR_PISCOFINS set CST_FINAL = '50' where CST_ORIGINAL = "
            "'01'");
        grade1 = banco->Grade(14, "AZUL", "P");
        grade2 = banco->Grade(14, "AZUL", "M");
    }
    static void TearDownTestSuite() {
        delete banco;
        banco = nullptr;
    }
    void SetUp() override {
        // Stands in for the message display: it records dialogs and prompts and answers them from
        // replies queued beforehand, so nothing waits for a user.
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        lido = TRascunhoNFEntradaFireDAC::Criar(0, banco->Definicao());
        rascunho = TRascunhoNFEntradaFireDAC::Copiar(*lido);
        // The header row has to exist before its columns are set at row 0 below.
        rascunho->IncluirCabecalho();
        rascunho->Cabecalho().SetValue(0, "NFE_IDFORNECEDOR", 1);
        rascunho->Cabecalho().SetValue(0, "NFE_IDTIPODOCUMENTO", "55");
    }
    // The defaults open a new item; false with a row number edits an existing one. "ANA" is the
    // user name that later appears in the deletion question.
    std::unique_ptr<TfrmNFEntradaItemCadastro> Editor(bool novo = true, int linha = -1) {
        auto e = std::make_unique<TfrmNFEntradaItemCadastro>(nullptr, *rascunho, novo, linha, "ANA",
                                                             banco->Definicao());
        // The unique_ptr owns the window. If closing it also deleted it, the pointer would delete
        // it a second time.
        e->setAttribute(Qt::WA_DeleteOnClose, false);
        e->DefinirAoFechar([] {});
        e->IniciarEdicao();
        e->resize(1200, 700);
        // isVisible is true just for widgets whose parents are shown, so visibility checks need
        // the window open.
        e->show();
        return e;
    }
    static teste::BancoCompras* banco;
    static qint64 grade1, grade2;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    // The editor works on this draft directly. It is a local of the test body and is destroyed
    // before the fixture's members, so the draft outlives it.
    std::unique_ptr<TRascunhoNFEntradaFireDAC> lido, rascunho;
};
teste::BancoCompras* FrmNFEntradaItemTest::banco = nullptr;
qint64 FrmNFEntradaItemTest::grade1 = 0;
qint64 FrmNFEntradaItemTest::grade2 = 0;

TEST_F(FrmNFEntradaItemTest, ValuesAsTypedAndTheProductTypedInTheSelector) {
    auto e = Editor();
    EXPECT_EQ(e->lbCodigo->isVisible(), false);
    auto& itens = rascunho->Itens();
    const int r = e->Linha();
    ASSERT_EQ(r, 0);
    EXPECT_EQ(e->ProdutoDigitado("7891234567895"), "") << "a barcode";
    EXPECT_EQ(itens.Value(r, "NFEI_IDPRODUTO").toInt(), 11);
    EXPECT_EQ(e->lbProdutoDescricao->text(), "BERMUDA");
    EXPECT_EQ(itens.Value(r, "NFEI_PIS_CST").toString(), "50")
        << "a supplier-issued entry takes the corresponding CST";
    EXPECT_EQ(e->ProdutoDigitado("10"), "") << "a code";
    EXPECT_EQ(itens.Value(r, "NFEI_IDPRODUTO").toInt(), 10);
    EXPECT_EQ(itens.Value(r, "NFEI_NCM").toString(), "61091000");

    QVector<int> oferecidos;
    int escolha = 0;
    // The stub captures the two locals by reference: it records the offered codes, and changing
    // escolha later changes its answer. A choice of 0 plays the cancelled search.
    TfrmNFEntradaItemCadastro::DefinirEscolhaProduto(
        [&](QWidget*, const QVector<int>& codigos, int& codigo) {
            oferecidos = codigos;
            codigo = escolha;
            return escolha > 0;
        });
    EXPECT_EQ(e->ProdutoDigitado("ref"), QString::fromUtf8("Código do Produto não encontrado!"))
        << "the search cancelled keeps the error";
    EXPECT_EQ(oferecidos, QVector<int>({10, 11}));
    escolha = 11;
    EXPECT_EQ(e->ProdutoDigitado("ref"), "");
    EXPECT_EQ(itens.Value(r, "NFEI_IDPRODUTO").toInt(), 11);
    EXPECT_EQ(e->ProdutoDigitado("12"), QString::fromUtf8("O Produto digitado se encontra "
                                                          "desativado!"));
    // The refused product leaves the row as it was, still with 11 from the choice before.
    EXPECT_EQ(itens.Value(r, "NFEI_IDPRODUTO").toInt(), 11);
    // The stub would still answer 11 at this point, so the error shows that a text with no match
    // does not get a product from the chooser.
    EXPECT_EQ(e->ProdutoDigitado("XYZ"), QString::fromUtf8("Código do Produto não encontrado!"));
    // The hook is static and holds references to this test's locals, so it must be cleared before
    // they go out of scope.
    TfrmNFEntradaItemCadastro::DefinirEscolhaProduto({});

    // Total 100.00, discount 10.00, 3 packages of 12: quantity 36, unit 2.5000; the PIS and
    // COFINS bases take the net value.
    Digitar(e->edQuantDigitada, "3");
    Digitar(e->edQuantEmbalagem, "12");
    Digitar(e->edValorTotal, "100,00");
    Digitar(e->edDesconto, "10,00");
    EXPECT_EQ(Valor(itens, r, "NFEI_QUANTIDADE"), C("36"));
    EXPECT_EQ(Valor(itens, r, "NFEI_VLRUNITARIO"), C("2.5"));
    EXPECT_EQ(e->edValorUnitario->text(), "2,5000");
    EXPECT_EQ(Valor(itens, r, "NFEI_PIS_BC"), C("90"));
    // 90 at 1.65% is 1.485, rounded to 1.49; COFINS at 7.6% gives exactly 6.84.
    EXPECT_EQ(Valor(itens, r, "NFEI_PIS_VALOR"), C("1.49"));
    EXPECT_EQ(Valor(itens, r, "NFEI_COFINS_VALOR"), C("6.84"));
    Digitar(e->edValorIPI, "36,00");
    // The IPI of 36 over 36 units adds 1 to the unit value of 2.5.
    EXPECT_EQ(Valor(itens, r, "NFEI_VLRUNITARIO_MAIS_IMPOSTOS"), C("3.5"));
    // A PIS base above the total is refused and not written.
    Digitar(e->edPisBase, "150");
    EXPECT_EQ(e->lblMensagem->text(), QString::fromUtf8("Valor da base de cálculo do PIS deve ser "
                                                        "menor ou igual ao Valor total."));
    EXPECT_EQ(Valor(itens, r, "NFEI_PIS_BC"), C("90"));
    // Typed quantity 0: base quantity 0, the unit value unchanged.
    Digitar(e->edQuantDigitada, "0");
    EXPECT_EQ(Valor(itens, r, "NFEI_QUANTIDADE"), Currency());
    EXPECT_EQ(Valor(itens, r, "NFEI_VLRUNITARIO"), C("2.5"));

    // Total 10.00 over 3: unit 3.3333.
    Digitar(e->edQuantDigitada, "3");
    Digitar(e->edQuantEmbalagem, "1");
    // The earlier discount of 10 is removed before the total becomes 10; otherwise the net value
    // would be zero when the total is typed.
    Digitar(e->edDesconto, "0");
    Digitar(e->edValorTotal, "10");
    EXPECT_EQ(Valor(itens, r, "NFEI_VLRUNITARIO"), C("3.3333"));
}

TEST_F(FrmNFEntradaItemTest, ConfirmRefusalsTheNextNewItemAndCancel) {
    auto e = Editor();
    auto& itens = rascunho->Itens();
    EXPECT_EQ(e->ProdutoDigitado("10"), "");
    // Selecting by data raises currentIndexChanged, so the value reaches the draft by the same
    // handler as a user's choice.
    e->cbCFOP->setCurrentIndex(e->cbCFOP->findData("1102"));
    EXPECT_EQ(itens.Value(0, "NFEI_IDCFOP").toInt(), 1102);
    EXPECT_FALSE(e->Confirmar());
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem.contains(
                  QString::fromUtf8("Valor total não é válido, favor verificar!")),
              true);
    Digitar(e->edValorTotal, "50");
    // CST 20 with a full base asks first; No stops.
    e->cbCSTB->setCurrentIndex(e->cbCSTB->findData("20"));
    // The answer is queued before Confirmar, because the question is asked and answered inside
    // that call.
    exibidor->ResponderDialogo(framework::mrNo);
    EXPECT_FALSE(e->Confirmar());
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, "Base reduzida");
    e->cbCSTB->setCurrentIndex(e->cbCSTB->findData("00"));
    // Changing COFINS alone leaves PIS at 50, taken with the product, so the two differ. Setting
    // COFINS back to 50 below makes them equal again.
    e->cbCofinsCST->setCurrentIndex(e->cbCofinsCST->findData("02"));
    EXPECT_FALSE(e->Confirmar());
    EXPECT_TRUE(
        exibidor->Dialogos.last().Mensagem.contains("O CST PIS deve ser igual ao CST do "
                                                    "COFINS."));
    e->cbCofinsCST->setCurrentIndex(e->cbCofinsCST->findData("50"));
    ASSERT_TRUE(e->Confirmar());
    EXPECT_TRUE(e->ConfirmouRascunho());
    EXPECT_EQ(rascunho->UltimoCFOP(), 1102);
    // A new item starts at once with the last CFOP; cancelling it drops only that row.
    ASSERT_EQ(itens.RowCount(), 2);
    EXPECT_EQ(e->Linha(), 1);
    EXPECT_EQ(itens.Value(1, "NFEI_IDCFOP").toInt(), 1102);
    e->Cancelar();
    EXPECT_EQ(itens.RowCount(), 1);
    EXPECT_EQ(Valor(itens, 0, "NFEI_VLRTOTAL"), C("50"));

    // Editing the item and cancelling puts the draft back as it was.
    auto edicao = Editor(false, 0);
    Digitar(edicao->edValorTotal, "80");
    // Typing reaches the draft before anything is confirmed, so Cancelar has to put back the
    // earlier 50 and not merely close the window.
    EXPECT_EQ(Valor(itens, 0, "NFEI_VLRTOTAL"), C("80"));
    edicao->Cancelar();
    EXPECT_EQ(Valor(itens, 0, "NFEI_VLRTOTAL"), C("50"));
    // A supplier-issued entry refuses an exit CFOP.
    auto saida = Editor(false, 0);
    // Written into the draft behind the open window; the refusal shows that Confirmar judges the
    // stored CFOP and not the combo's selection.
    itens.SetValue(0, "NFEI_IDCFOP", 5102);
    EXPECT_FALSE(saida->Confirmar());
    EXPECT_TRUE(exibidor->Dialogos.last().Mensagem.contains(
        QString::fromUtf8("CFOP não é válido para Entrada.")));
}

TEST_F(FrmNFEntradaItemTest, SerialsPromptedAndUndoneWithTheItem) {
    // Set before the product is typed, because the issuer decides the CST at that moment.
    rascunho->Cabecalho().SetValue(0, "NFE_TPEMITENTE", "P");
    auto e = Editor();
    for (const char* s : {"S1", "S2", "S3"})
        exibidor->DigitarEntrada(QString::fromLatin1(s));
    // The empty answer ends the prompts after three serials, and their count becomes the typed
    // quantity 3.
    exibidor->DigitarEntrada("");
    EXPECT_EQ(e->ProdutoDigitado("13"), "");
    EXPECT_EQ(rascunho->Itens().Value(0, "NFEI_PIS_CST").toString(), "01")
        << "an own-issued entry takes the configured CST";
    EXPECT_EQ(Valor(rascunho->Itens(), 0, "NFEI_QUANTDIGITADA"), C("3"));
    EXPECT_EQ(rascunho->NumerosSerie().RowCount(), 3);
    EXPECT_EQ(exibidor->Entradas.first().Configuracao.Titulo, QString::fromUtf8("Número de Série"));
    // The quantity comes from the serials, so it is locked against typing a number that differs
    // from them.
    EXPECT_FALSE(e->edQuantDigitada->isEnabled());
    EXPECT_TRUE(e->pgImpostos->isTabVisible(e->pgImpostos->indexOf(e->tbsArmas)))
        << "an NCM starting with 93";
    e->Cancelar();
    EXPECT_EQ(rascunho->NumerosSerie().RowCount(), 0);
    EXPECT_EQ(rascunho->Itens().RowCount(), 0);
}

TEST_F(FrmNFEntradaItemTest, GradeRowsTheirSumAndTheConfirmCheck) {
    auto e = Editor();
    e->AdicionarGradeClick();
    EXPECT_EQ(e->lblMensagem->text(),
              QString::fromUtf8("Escolha a mercadoria antes de visualizar a grade."));
    EXPECT_EQ(e->ProdutoDigitado("14"), "");
    EXPECT_TRUE(e->pgImpostos->isTabVisible(e->pgImpostos->indexOf(e->tbsGrade)));
    EXPECT_FALSE(e->btExcluirGrade->isEnabled());
    // Answers the grade chooser with both variants of product 14, built from the keys saved in
    // SetUpTestSuite.
    TfrmNFEntradaItemCadastro::DefinirEscolhaGrade(
        [&](QWidget*, int produto, QVector<products::TGradeProduto>& g) {
            EXPECT_EQ(produto, 14);
            g = {{grade1, 14, "AZUL", "P"}, {grade2, 14, "AZUL", "M"}};
            return true;
        });
    e->AdicionarGradeClick();
    TfrmNFEntradaItemCadastro::DefinirEscolhaGrade({});
    ASSERT_EQ(e->grdGrade->rowCount(), 2);
    // Changing the cell's text raises cellChanged, so this follows the same path as typing. The
    // next line fetches its item anew, since the handler redisplays the grid in between.
    e->grdGrade->item(0, 2)->setText("5");
    e->grdGrade->item(1, 2)->setText("6");
    EXPECT_EQ(Valor(rascunho->Itens(), 0, "NFEI_QUANTDIGITADA"), C("11"));
    EXPECT_EQ(e->lbTotalGrade->text(), "11,0000");
    Digitar(e->edValorTotal, "110");
    e->cbCFOP->setCurrentIndex(e->cbCFOP->findData("1102"));
    // Goes around the grid, which would have kept both numbers equal: the item now says 12 while
    // the grade adds up to 11.
    rascunho->Itens().SetValue(0, "NFEI_QUANTDIGITADA", QVariant::fromValue(C("12")));
    EXPECT_FALSE(e->Confirmar());
    EXPECT_TRUE(exibidor->Dialogos.last().Mensagem.contains(
        QString::fromUtf8("Quantidade informada na grade difere da quantidade do Produto!")));
    // Deleting a grade row asks in the user's name.
    e->grdGrade->setCurrentCell(1, 0);
    // The selected row is the one with 6, and the queued Yes lets the deletion go ahead, leaving
    // the row with 5.
    exibidor->ResponderDialogo(framework::mrYes);
    e->ExcluirGradeClick();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem,
              "ANA, deseja realmente excluir o registro selecionado?");
    EXPECT_EQ(e->grdGrade->rowCount(), 1);
    // Matches the remaining grade row, so the same check that refused 12 now passes.
    rascunho->Itens().SetValue(0, "NFEI_QUANTDIGITADA", QVariant::fromValue(C("5")));
    EXPECT_TRUE(e->Confirmar());
    EXPECT_EQ(rascunho->Grades().RowCount(), 1);
}

TEST_F(FrmNFEntradaItemTest, AClosedEntrysItemIsReadOnly) {
    // The item goes straight into the draft, since the editor needs an existing row 0 to open in
    // edit mode.
    rascunho->IncluirItem(Currency(), Currency());
    rascunho->Cabecalho().SetValue(0, "NFE_SITUACAO", "F");
    auto e = Editor(false, 0);
    // Disabling a container in Qt disables the widgets inside it, so checking the group and the
    // tabs covers their fields.
    EXPECT_FALSE(e->grpMercadoria->isEnabled());
    EXPECT_FALSE(e->tbsICMS->isEnabled());
    EXPECT_FALSE(e->tbsPis->isEnabled());
    EXPECT_FALSE(e->tbsCofins->isEnabled());
    EXPECT_EQ(e->lbDescTela->text(), "Editar item");
}

}  // namespace
}  // namespace purchasing
