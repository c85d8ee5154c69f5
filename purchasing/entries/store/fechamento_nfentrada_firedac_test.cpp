// Closing and return of purchase entries on a real database: the item check, cost, NCM,
// CEST, stock, grade stock, firearm serials, cash book, DF-e mark and payables, and the
// refusals that leave nothing changed.
#include "purchasing/entries/store/fechamento_nfentrada_firedac.h"

#include "platform/db/errors.h"
#include "purchasing/entries/core/cabecalho_nfentrada.h"
#include "purchasing/entries/testing/banco_compras_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

namespace purchasing {
namespace {

using platform::base::Currency;
using teste::M;

// The parse result is dereferenced unchecked, so pass well-formed decimal literals; text that does
// not parse has no value to read here.
Currency C(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// The expected figures follow one calculation: total less discount, divided by the quantity,
// rounded to cents, less the unit price, times the quantity. For 2 units at 1 and a total of 2.03,
// 1.015 goes to 1.02, 0.02 remains per unit and the difference is 0.04. With a total of 2.01,
// 1.005 goes to the even 1.00 and nothing remains.
TEST(ConferenciaFechamentoTest, TheDifferencePerItemBlocksAboveThreeCents) {
    struct Caso {
        const char* quantidade;
        const char* unitario;
        const char* total;
        const char* desconto;
        const char* diferenca;
    };
    // 10 units at 1.00 stored as 0.99: 0.10; 3 units: 0.03 passes; a discount spread over the
    // units; an exact half cent per unit rounds to the even cent (0.005 → 0.00, 0.015 →
    // 0.02); a third of a cent beyond the half rises, a third below drops.
    for (const Caso& c : {Caso{"10", "0.99", "10", "0", "0.10"},
                          Caso{"3", "0.99", "3", "0", "0.03"}, Caso{"4", "2.25", "10", "1", "0"},
                          Caso{"2", "1", "2.01", "0", "0"}, Caso{"2", "1", "2.03", "0", "0.04"},
                          Caso{"3", "1", "3.05", "0", "0.06"}, Caso{"3", "3.33", "10", "0", "0"}}) {
        SCOPED_TRACE(c.total);
        TItemFechamentoNFEntrada i;
        i.QuantidadeDigitada = C(c.quantidade);
        // One unit per package keeps the typed quantity and the stock quantity equal, so the
        // packaging has no part in the expected differences.
        i.QuantidadeEmbalagem = Currency::FromInt(1);
        i.Quantidade = i.QuantidadeDigitada;
        i.ValorUnitario = C(c.unitario);
        i.ValorTotal = C(c.total);
        i.Desconto = C(c.desconto);
        EXPECT_EQ(DiferencaValorItem(i), C(c.diferenca));
    }
    // Quantidade is not set on these three items, so the results below rest on the typed quantity
    // and the packaging. The item called zero keeps its default typed quantity.
    TItemFechamentoNFEntrada bloqueia, passa, zero;
    bloqueia.QuantidadeDigitada = passa.QuantidadeDigitada = Currency::FromInt(10);
    bloqueia.QuantidadeEmbalagem = passa.QuantidadeEmbalagem = zero.QuantidadeEmbalagem =
        Currency::FromInt(1);
    bloqueia.ValorTotal = Currency::FromInt(10);
    bloqueia.ValorUnitario = C("0.99");
    passa.ValorTotal = Currency::FromInt(10);
    passa.ValorUnitario = Currency::FromInt(1);
    // No item carries a number of its own, so the 2 and the 003 in the messages come from the
    // position in the list. A zero quantity yields its own message and no difference line, and the
    // lines keep the order of the items.
    EXPECT_EQ(ConferirItensFechamento({passa, zero, bloqueia}, 123, QDate(2027, 3, 2)),
              QStringList({QString::fromUtf8("Item 2 da nota 123. A quantidade deve ser diferente "
                                             "de zero."),
                           QString::fromUtf8("NF Entrada 00000000123 data 02/03/2027 item 003 "
                                             "diferença R$ 0,1000")}));
    // Without a quantity there is nothing to divide by, so the cost raises an exception instead of
    // returning a zero that could pass for a real cost.
    EXPECT_THROW(CustoUnitarioCompra(zero), EOperacaoNFEntrada);
    // 10 less 0.05 over 10 units is 0.995, exactly halfway between 0.99 and 1.00; the half goes to
    // the even cent, 1.00.
    bloqueia.Desconto = C("0.05");
    EXPECT_EQ(CustoUnitarioCompra(bloqueia), C("1.00")) << "ABNT of 0.9950 keeps the even 1.00";
}

// The rule under the heading is a fixed 48 signs, although this heading has 54 characters. Date
// and time are padded to two digits, so second 9 prints as 09, and no line break follows the last
// line.
TEST(RelatorioErrosTest, HeadingLinesThenTheLines) {
    EXPECT_EQ(TextoRelatorioErros("Fechamento Nota Fiscal de Entrada", {"A", "B"},
                                  QDateTime(QDate(2027, 3, 2), QTime(14, 5, 9))),
              QString::fromUtf8("Relatório de Erros - Fechamento Nota Fiscal de Entrada\n") +
                  QString(48, '=') + "\nData : 02/03/2027 - 14:05:09\n\nA\nB");
}

// The tests share one database and do not clear their rows. They stay apart because each takes its
// own entry number and the block of ten product numbers starting at nota * 10.
class FechamentoTest : public ::testing::Test {
protected:
    // Supplier 1 carries the flags NSNS, which a returned entry is expected to take over. CFOP
    // 1999 is registered as not moving stock; the matching clause turns the insert into an update
    // if the code is already there.
    static void SetUpTestSuite() {
        banco = new teste::BancoCompras(QStringLiteral("FechamentoTeste"));
        banco->Fornecedor(1, "FORNECEDOR UM", "NSNS");
        banco->Exec(
            "update or insert into TBCFOP (CFOP_IDCFOP, CFOP_TIPO, "
            "CFOP_MOVIMENTA_ESTOQUE) values (1999, 'E', 'N') matching (CFOP_IDCFOP)");
    }
    static void TearDownTestSuite() {
        delete banco;
        banco = nullptr;
    }
    // The first product has neither NCM nor CEST and the second has both, so a closing can be seen
    // filling the empty codes and leaving the registered ones alone. Entry 4, for example, gets
    // products 40 and 41.
    void SetUp() override {
        nota = ++proxima;
        produto = nota * 10;
        banco->Produto(produto, "CAMISA", QVariant(), QVariant());
        banco->Produto(produto + 1, "PISTOLA", "93020000", "1234567");
    }
    // False has two meanings that linhas tells apart: with lines, the items were inconsistent;
    // without lines, the entry was not open. The call goes through FecharNFEntrada, so its
    // argument check is exercised along with the repository.
    bool Fechar(QStringList& linhas, bool duplicatas = true) {
        TDadosFechamentoNFEntrada d;
        d.Nota = nota;
        d.GerarDuplicatas = duplicatas;
        d.Usuario = "FULANO";
        d.Terminal = "CAIXA1";
        TRepositorioFechamentoNFEntradaFireDAC r(banco->Definicao());
        return FecharNFEntrada(r, d, linhas);
    }
    // For closings expected to succeed: unexpected lines fail the test and are printed, and the
    // result is still returned so that the caller can assert on it.
    bool Fechar() {
        QStringList linhas;
        const bool ok = Fechar(linhas);
        EXPECT_TRUE(linhas.isEmpty()) << linhas.join('\n').toStdString();
        return ok;
    }
    // The flag decides whether the payables go with the return; a settled payable blocks the
    // return when they are to be deleted.
    bool Retornar(bool excluirDuplicatas) {
        TDadosRetornoNFEntrada d;
        d.Nota = nota;
        d.ExcluirDuplicatas = excluirDuplicatas;
        d.Usuario = "FULANO";
        d.Terminal = "CAIXA1";
        TRepositorioRetornoNFEntradaFireDAC r(banco->Definicao());
        return RetornarNFEntrada(r, d);
    }
    // The balance is entries less exits, so a return passes whether it books an exit or takes the
    // entry back.
    Currency Estoque(int p) {
        return banco->Dinheiro(
            "select PROD_QTENTRADAS - PROD_QTSAIDAS from TBPRODUTO where "
            "PROD_IDPRODUTO = ?",
            {p});
    }
    QString Situacao() {
        return banco->Texto("select NFE_SITUACAO from TBNFENTRADA where NFE_IDNFENTRADA = ?",
                            {nota});
    }
    // The inner query sorts by CXA_IDCAIXA before the rows are joined, so a purchase debit stands
    // ahead of its reversal. The module filter leaves out cash rows of other origins, and no rows
    // read as an empty string.
    QString Caixa() {
        return banco->Texto(
            "select list(CXA_TIPO || ' ' || CXA_VALOR || ' ' || CXA_HISTORICO, "
            "'|') from (select * from TBCAIXA where CXA_ORIGEM_MODULO = "
            "'NFENTRADA' and CXA_ORIGEM_MODULO_ID = ? order by CXA_IDCAIXA)",
            {QString::number(nota)});
    }
    // Each payable reads as document, instalment/count, value and situation, as in "D1 1/2 10.0000
    // A". Sorting by document number keeps the comparison independent of the order of insertion.
    QString Pagar() {
        return banco->Texto(
            "select list(PAG_NUMDOCUMENTO || ' ' || PAG_PARCNUMERO || '/' || PAG_PARCQUANTIDADE "
            "|| ' ' || PAG_VALOR || ' ' || PAG_SITUACAO, '|') from (select * from TBCONTAP where "
            "PAG_IDNFENTRADA = ? order by PAG_NUMDOCUMENTO)",
            {nota});
    }
    // Owned by the suite: created in SetUpTestSuite and deleted in TearDownTestSuite, so it
    // outlives the fixture object of each single test.
    static teste::BancoCompras* banco;
    // Static because the rows of earlier tests remain in the database; a counter starting again
    // with each fixture would reuse their entry numbers.
    static int proxima;
    int nota = 0;
    int produto = 0;
};
teste::BancoCompras* FechamentoTest::banco = nullptr;
int FechamentoTest::proxima = 0;

TEST_F(FechamentoTest, ACashPurchaseIsClosedAndReturnedWithEveryEffectUndone) {
    // The 32 fixed digits and the entry number padded to 12 make a 44-digit key that differs for
    // each entry.
    const QString chave =
        QString("35270312345678000199550010000000%1").arg(nota, 12, 10, QChar('0'));
    // The document row must exist before the closing, which marks it as imported; the return later
    // sets the mark back to N.
    banco->Exec("insert into TB_DOCDFE (DOCCHAVE, NSU) values (?, 1)", {chave});
    // With "N" the purchase is a cash one and the closing books a cash debit; the tests passing
    // "S" expect none. The 130 is the sum of the two items, 30 and 100.
    banco->Nota(nota, "55", 1, "N", "130", chave);
    banco->Item(nota, 1, produto, "3", "10", "30", 1102, "6109.10.00", "28.038.00");
    // The NCM given here differs on purpose from the product's registered 93020000, to show that
    // the closing does not overwrite it.
    banco->Item(nota, 2, produto + 1, "1", "100", "100", 1102, "11111111", QVariant());
    const qint64 grade = banco->Grade(produto, "AZUL", "M");
    banco->Exec(
        "insert into TBNFENTRADA_GRADE (ID_NF, ID_ITEM, ID_GRADE, QUANTIDADE) values "
        "(?, 1, ?, 3)",
        {nota, grade});
    banco->Exec(
        "insert into TBNFENTRADA_ARMASSERIE (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, "
        "NSERIE, TPARMA) values (?, 2, 'ARM-1', 'PISTOLA')",
        {nota});
    // Both flags are set opposite to the supplier's, so finding NSNS after the return proves they
    // were read again and not merely left alone.
    banco->Exec(
        "update TBNFENTRADA set NFE_BSICMSIPI = 'S', NFE_BSICMSFRETE = 'N' where "
        "NFE_IDNFENTRADA = ?",
        {nota});

    ASSERT_TRUE(Fechar());
    EXPECT_EQ(Situacao(), "F");
    EXPECT_EQ(Estoque(produto), Currency::FromInt(3));
    EXPECT_EQ(Estoque(produto + 1), Currency::FromInt(1));
    // The dots of the item's codes are dropped on the way to the product: 6109.10.00 becomes
    // 61091000 and 28.038.00 becomes 2803800.
    EXPECT_EQ(banco->Texto("select PROD_VLRCOMPRA || ' ' || PROD_CODNCM || ' ' || PROD_CEST || "
                           "' ' || PROD_ULTIMACOMPRA from TBPRODUTO where PROD_IDPRODUTO = ?",
                           {produto}),
              "10.0000 61091000 2803800 2027-03-02");
    EXPECT_EQ(banco->Texto("select PROD_CODNCM || '|' || PROD_CEST from TBPRODUTO where "
                           "PROD_IDPRODUTO = ?",
                           {produto + 1}),
              "93020000|1234567")
        << "registered codes are kept";
    EXPECT_EQ(banco->Texto("select IMPORTADO from TB_DOCDFE where DOCCHAVE = ?", {chave}), "S");
    // The history quotes nota * 10, not the entry id, so a mix-up of the two numbers would show
    // here.
    EXPECT_EQ(Caixa(), QString("D 130.0000 REF.NF ENTRADA N: %1, - FORNECEDOR UM").arg(nota * 10));
    EXPECT_EQ(banco->Texto("select QT_ENTRADAS || '/' || QT_SAIDAS || '/' || QT_ESTOQUE from "
                           "TB_PRODUTO_GRADE where ID_GRADE = ?",
                           {grade}),
              "3.0000/0.0000/3.0000");
    // The serial was entered against item 2 of the entry; the registration must carry that item's
    // product, produto + 1.
    EXPECT_EQ(banco->Texto("select NSERIE || ' ' || ID_PRODUTO from TBPRODUTO_NUMSERIE_ARMA "
                           "where NFEI_IDNFENTRADA = ?",
                           {nota}),
              QString("ARM-1 %1").arg(produto + 1));
    EXPECT_EQ(
        banco->Texto("select EST_OBSERVACAO from TBESTOQUE where EST_IDPRODUTO = ?", {produto}),
        QString("FECHAMENTO DA NOTA FISCAL DE ENTRADA LANC.: %1").arg(nota, 9, 10, QChar('0')));
    EXPECT_EQ(Pagar(), "") << "a cash purchase has no duplicates";

    ASSERT_TRUE(Retornar(true));
    EXPECT_EQ(Situacao(), "A");
    EXPECT_EQ(Estoque(produto), Currency());
    EXPECT_EQ(Estoque(produto + 1), Currency());
    // The return keeps the original debit and adds a credit of the same value, so the cash book
    // nets to zero with both movements still visible.
    EXPECT_EQ(Caixa(), QString("D 130.0000 REF.NF ENTRADA N: %1, - FORNECEDOR UM|C 130.0000 "
                               "ESTORNO REF.NF ENTRADA N: %1, - FORNECEDOR UM")
                           .arg(nota * 10));
    EXPECT_EQ(banco->Texto("select (QT_ENTRADAS - QT_SAIDAS) || '/' || QT_ESTOQUE from "
                           "TB_PRODUTO_GRADE where ID_GRADE = ?",
                           {grade}),
              "0.0000/0.0000");
    EXPECT_EQ(banco->Inteiro("select count(*) from TBPRODUTO_NUMSERIE_ARMA where "
                             "NFEI_IDNFENTRADA = ?",
                             {nota}),
              0);
    EXPECT_EQ(banco->Texto("select IMPORTADO from TB_DOCDFE where DOCCHAVE = ?", {chave}), "N");
    EXPECT_EQ(banco->Texto("select NFE_BSICMSIPI || NFE_BSICMSFRETE || NFE_BSICMSDESPESAS || "
                           "NFE_BSICMSSEGURO from TBNFENTRADA where NFE_IDNFENTRADA = ?",
                           {nota}),
              "NSNS")
        << "the supplier's current flags";
    // A second return answers false instead of raising, and so cannot take the stock out twice.
    EXPECT_FALSE(Retornar(true)) << "no longer closed";
}

TEST_F(FechamentoTest, PayablesAreCreatedOncePerDuplicateAndSettledOnesBlockTheirDeletion) {
    banco->Nota(nota, "55", 1, "S", "30");
    banco->Item(nota, 1, produto, "3", "10", "30");
    // Two duplicates of 10 and 20 make up the 30 of the entry; their count gives the /2 in the
    // expected instalment numbers.
    banco->Duplicata(nota, "D1", QDate(2027, 4, 1), "10");
    banco->Duplicata(nota, "D2", QDate(2027, 5, 1), "20");
    ASSERT_TRUE(Fechar());
    EXPECT_EQ(Caixa(), "") << "an instalment purchase books no cash";
    EXPECT_EQ(Pagar(), "D1 1/2 10.0000 A|D2 2/2 20.0000 A");
    EXPECT_EQ(banco->Texto("select PAG_IDFORNECEDOR || ' ' || PAG_IDNATLANCAMENTO || ' ' || "
                           "PAG_IDTIPODOCUMENTO || ' ' || PAG_DTEMISSAO || ' ' || "
                           "PAG_DTVENCIMENTO from TBCONTAP where PAG_IDNFENTRADA = ? and "
                           "PAG_NUMDOCUMENTO = 'D1'",
                           {nota}),
              "1 1 1 2027-03-02 2027-04-01");
    // Kept on return, not doubled by the next closing.
    ASSERT_TRUE(Retornar(false));
    // The payables of the first closing are still there, so this closing must recognise them;
    // otherwise four rows would be listed below.
    ASSERT_TRUE(Fechar());
    EXPECT_EQ(Pagar(), "D1 1/2 10.0000 A|D2 2/2 20.0000 A");

    // One settled payable out of two is enough to refuse the whole return, although D1 is still
    // open.
    banco->Exec(
        "update TBCONTAP set PAG_SITUACAO = 'L' where PAG_IDNFENTRADA = ? and "
        "PAG_NUMDOCUMENTO = 'D2'",
        {nota});
    // A try block instead of EXPECT_THROW, because the message has to be compared as well: another
    // database error would have the same type.
    try {
        Retornar(true);
        ADD_FAILURE() << "returned";
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(), mensagens_retorno::kDuplicatasQuitadas);
    }
    EXPECT_EQ(Situacao(), "F");
    EXPECT_EQ(Estoque(produto), Currency::FromInt(3)) << "nothing changed";
    banco->Exec("update TBCONTAP set PAG_SITUACAO = 'A' where PAG_IDNFENTRADA = ?", {nota});
    ASSERT_TRUE(Retornar(true));
    EXPECT_EQ(Pagar(), "");

    // The return above deleted the payables, so an empty list here shows that this closing created
    // none, not that old ones were missed.
    QStringList linhas;
    ASSERT_TRUE(Fechar(linhas, false));
    EXPECT_EQ(Pagar(), "") << "without GerarDuplicatas no payables";
}

TEST_F(FechamentoTest, ATransportDocumentAndANonStockCfopMoveNoStock) {
    banco->Nota(nota, "57", 1, "S", "50", "35270312345678000199570010000000099999999999");
    banco->Item(nota, 1, produto, "5", "10", "50");
    ASSERT_TRUE(Fechar());
    EXPECT_EQ(Situacao(), "F");
    EXPECT_EQ(Estoque(produto), Currency());
    EXPECT_TRUE(
        banco->Scalar("select PROD_ULTIMACOMPRA from TBPRODUTO where PROD_IDPRODUTO = ?", {produto})
            .isNull())
        << "no product update for model 57";
    // Had the return reversed a movement that was never made, the balance would now be -5.
    ASSERT_TRUE(Retornar(true));
    EXPECT_EQ(Estoque(produto), Currency()) << "no reversal either";

    // A second entry within the same test, still using the first entry's product: model 01 does
    // update products, so here it is CFOP 1999 that holds the stock back.
    ++nota;
    banco->Nota(nota, "01", 1, "S", "50");
    banco->Item(nota, 1, produto, "5", "10", "50", 1999);
    ASSERT_TRUE(Fechar());
    EXPECT_EQ(Estoque(produto), Currency());
    EXPECT_EQ(
        banco->Dinheiro("select PROD_VLRCOMPRA from TBPRODUTO where PROD_IDPRODUTO = ?", {produto}),
        Currency::FromInt(10))
        << "the cost is still updated";
    // Makes up for the ++nota above. If this test was given entry 3, it also used 4; without this
    // step the next SetUp would hand out 4 again.
    ++proxima;
}

// A product is marked for the point of sale's synchronisation when the entry moves its
// stock, and only then; its cost is updated either way.
TEST_F(FechamentoTest, TheSynchronisationMarkFollowsTheStockMovement) {
    const int terceiros = produto + 2;
    const int semEstoque = produto + 3;
    banco->Produto(terceiros, "CONSIGNADO", QVariant(), QVariant());
    banco->Produto(semEstoque, "BRINDE", QVariant(), QVariant());
    // This product has a CFOP that moves stock, so its own PROD_TERCEIROS mark is what must keep
    // its balance at zero.
    banco->Exec("update TBPRODUTO set PROD_TERCEIROS = 'S' where PROD_IDPRODUTO = ?", {terceiros});
    // All products start as synchronised, so an N after the closing can come only from the closing
    // itself.
    banco->Exec("update TBPRODUTO set PROD_SINCRONIZADO = 'S' where PROD_IDPRODUTO between ? and ?",
                {produto, semEstoque});
    banco->Nota(nota, "55", 1, "S", "40");
    banco->Item(nota, 1, produto, "1", "10", "10", 1102);
    banco->Item(nota, 2, terceiros, "1", "10", "10", 1102);
    banco->Item(nota, 3, semEstoque, "1", "10", "10", 1999);
    // The same product again in a second item: both movements must count, hence the expected stock
    // of 2.
    banco->Item(nota, 4, produto, "1", "10", "10", 1102);
    ASSERT_TRUE(Fechar());
    // N means the closing marked the product, S that it left the mark alone. The cost must read
    // 10.0000 in all three cases, so a product without stock movement is still seen to be updated.
    const struct {
        int produto;
        const char* marca;
        int estoque;
    } casos[] = {{produto, "N", 2}, {terceiros, "S", 0}, {semEstoque, "S", 0}};
    for (const auto& c : casos) {
        EXPECT_EQ(banco->Texto("select PROD_SINCRONIZADO || ' ' || PROD_VLRCOMPRA from TBPRODUTO "
                               "where PROD_IDPRODUTO = ?",
                               {c.produto}),
                  QString("%1 10.0000").arg(c.marca))
            << c.produto;
        EXPECT_EQ(Estoque(c.produto), Currency::FromInt(c.estoque)) << c.produto;
    }
}

// The 10 units at 0.99 miss the total by 0.10, above the 0.03 allowed. The entry is a cash
// purchase, so the empty cash book really shows that the closing stopped before its debit.
TEST_F(FechamentoTest, InconsistentItemsBlockAndNothingChanges) {
    banco->Nota(nota, "55", 1, "N", "10");
    banco->Item(nota, 1, produto, "10", "0.99", "10");
    QStringList linhas;
    EXPECT_FALSE(Fechar(linhas));
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_TRUE(linhas[0].endsWith(QString::fromUtf8("item 001 diferença R$ 0,1000")));
    EXPECT_EQ(Situacao(), "A");
    EXPECT_EQ(Caixa(), "");
    EXPECT_EQ(Estoque(produto), Currency());
    // No entry number is set, which is a caller's error: it raises an exception instead of
    // returning false with lines.
    TDadosFechamentoNFEntrada nenhuma;
    TRepositorioFechamentoNFEntradaFireDAC r(banco->Definicao());
    EXPECT_THROW(FecharNFEntrada(r, nenhuma, linhas), EArgumentoNFEntrada);
}

TEST_F(FechamentoTest, TwoComputersCloseTheSameEntry) {
    banco->Nota(nota, "55", 1, "S", "30");
    banco->Item(nota, 1, produto, "3", "10", "30");
    {
        // A second connection holds the header row locked in its open transaction. The closing
        // runs as nowait, so it fails at once with a lock conflict; a waiting transaction would
        // hang this single-threaded test.
        platform::db::Connection outra(banco->Params());
        outra.StartTransaction();
        outra.ExecSQL(
            "select NFE_IDNFENTRADA from TBNFENTRADA where NFE_IDNFENTRADA = ? with "
            "lock",
            {nota});
        QStringList linhas;
        EXPECT_THROW(Fechar(linhas), platform::db::LockConflictError);
        // Ends the lock, so that the same closing can succeed when tried again below.
        outra.Rollback();
    }
    ASSERT_TRUE(Fechar());
    QStringList linhas;
    // Already closed is neither an error nor an inconsistency: the answer is false and the list
    // stays empty.
    EXPECT_FALSE(Fechar(linhas));
    EXPECT_TRUE(linhas.isEmpty());
}

TEST_F(FechamentoTest, AFirearmSoldInAnOutgoingNoteKeepsTheEntryClosed) {
    banco->Nota(nota, "55", 1, "S", "100");
    banco->Item(nota, 1, produto + 1, "1", "100", "100");
    banco->Exec(
        "insert into TBNFENTRADA_ARMASSERIE (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, "
        "NSERIE) values (?, 1, 'ARM-9')",
        {nota});
    ASSERT_TRUE(Fechar());
    // The outgoing note's number on the serial row is what counts as sold; no such note has to
    // exist for this test.
    banco->Exec("update TBPRODUTO_NUMSERIE_ARMA set NFS_IDNFSAIDA = 77 where NFEI_IDNFENTRADA = ?",
                {nota});
    try {
        // The payables are not to be deleted here, so the refusal can come only from the sold
        // firearm.
        Retornar(false);
        ADD_FAILURE() << "returned";
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(), mensagens_retorno::kArmaVendida);
    }
    EXPECT_EQ(Situacao(), "F");
    EXPECT_EQ(Estoque(produto + 1), Currency::FromInt(1));
}

// Uses the Confirmar hook to arm the relay at the last moment: the statements of the closing get
// through, and the failure falls on the commit, whose outcome the client then cannot know.
class FechamentoComRelay : public TRepositorioFechamentoNFEntradaFireDAC {
public:
    FechamentoComRelay(const QString& d, testsupport::RelayTcp& r)
        : TRepositorioFechamentoNFEntradaFireDAC(d), relay_(r) {}

protected:
    // Arming must come before the base call; afterwards the commit would already have been
    // answered.
    void Confirmar(platform::db::WriteTransaction& t) override {
        relay_.Armar();
        TRepositorioFechamentoNFEntradaFireDAC::Confirmar(t);
    }

private:
    // Not owned: the relay must outlive the repository, which the test ensures by declaring it
    // first.
    testsupport::RelayTcp& relay_;
};

// The counterpart for the return; it needs a class of its own because the two repositories have
// separate Confirmar hooks.
class RetornoComRelay : public TRepositorioRetornoNFEntradaFireDAC {
public:
    RetornoComRelay(const QString& d, testsupport::RelayTcp& r)
        : TRepositorioRetornoNFEntradaFireDAC(d), relay_(r) {}

protected:
    void Confirmar(platform::db::WriteTransaction& t) override {
        relay_.Armar();
        TRepositorioRetornoNFEntradaFireDAC::Confirmar(t);
    }

private:
    testsupport::RelayTcp& relay_;
};

// Needs a real server, since the failure is made by cutting a TCP link, and uses its own database
// instead of the fixture's.
TEST(FechamentoServidorTest, LostCommitsOfClosingAndReturnAreIndeterminate) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoCompras banco(QStringLiteral("FechamentoServidor"),
                              testsupport::BancoTeste::Modo::Servidor);
    banco.Fornecedor(1, "FORNECEDOR");
    banco.Produto(10, "CAMISA");
    banco.Nota(5, "55", 1, "S", "100");
    banco.Item(5, 1, 10, "1", "100", "100");
    {
        EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
        testsupport::RelayTcp relay(banco.Params().port);
        // Only the port differs from the direct parameters: the repository goes through the relay,
        // while banco keeps its own link and still works after the cut.
        platform::db::ConnectionParams via = banco.Params();
        via.port = relay.Porta();
        teste::RegistrarDefinicao("FechamentoRelay", via);
        FechamentoComRelay r("FechamentoRelay", relay);
        TDadosFechamentoNFEntrada d;
        d.Nota = 5;
        QStringList linhas;
        try {
            r.Fechar(d, linhas);
            ADD_FAILURE() << "no failure";
        } catch (const EFechamentoNFEntradaIndeterminado& e) {
            EXPECT_TRUE(e.Mensagem().startsWith(
                QString::fromUtf8("Não foi possível confirmar o fechamento.")));
        }
        // Confirms that the link was really cut, so the exception is not owed to some other
        // failure.
        EXPECT_TRUE(relay.Cortou());
    }
    // After a lost commit the entry may be open or closed. Setting F over the direct link gives
    // the return the closed entry it requires, whichever way the closing ended.
    banco.Exec("update TBNFENTRADA set NFE_SITUACAO = 'F' where NFE_IDNFENTRADA = 5");
    // A fresh relay and definition name, as the first relay went with the block above and its
    // definition points to that port.
    testsupport::RelayTcp relay(banco.Params().port);
    platform::db::ConnectionParams via = banco.Params();
    via.port = relay.Porta();
    teste::RegistrarDefinicao("RetornoRelay", via);
    RetornoComRelay r("RetornoRelay", relay);
    TDadosRetornoNFEntrada d;
    d.Nota = 5;
    try {
        r.Retornar(d);
        ADD_FAILURE() << "no failure";
    } catch (const ERetornoNFEntradaIndeterminado& e) {
        EXPECT_TRUE(
            e.Mensagem().startsWith(QString::fromUtf8("Não foi possível confirmar o retorno.")));
    }
    EXPECT_TRUE(relay.Cortou());
}

}  // namespace
}  // namespace purchasing
