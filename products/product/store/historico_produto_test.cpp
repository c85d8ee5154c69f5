/*
 * Checks the product history views and the period movement report against a database whose rows
 * are built to make wrong results visible. The fixture constructor inserts purchases, coupons,
 * sales, notes and movements, among them rows that a view must drop: cancelled, outside February
 * 2026, or already counted through a coupon. Each history test runs one view into a memory table
 * over a connection of its own and compares rows by position, so order is checked too. The
 * expected figures come straight from the fixture's quantities and prices, so changing an inserted
 * row means recalculating them.
 */
#include "products/product/store/historico_produto.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "products/product/testing/banco_produto_teste.h"

#include <gtest/gtest.h>

namespace products {
namespace {

using platform::base::Currency;
using platform::db::MemoryTable;

// Turns a literal into the exact Currency to compare with, avoiding floating point. The parse
// result is dereferenced unchecked, so the text has to be a valid amount.
Currency Q(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// One product with purchases, sales, coupons, notes, movements, serial numbers and a grade.
class BancoHistorico : public teste::BancoProduto {
public:
    // Rows go in from the referenced to the referring: departments, sections, CFOPs, supplier and
    // customer first, then products, then documents with their items. The "update or insert" form
    // works whether or not the row is already there, which a plain insert would not.
    BancoHistorico() {
        Exec(
            "update or insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) values (1, "
            "'MERCEARIA')");
        Exec(
            "update or insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) values (2, "
            "'BAZAR')");
        Exec(
            "update or insert into TBSECAO (SEC_IDDEPARTAMENTO, SEC_IDSECAO, SEC_DESCRICAO) values "
            "(1, 1, "
            "'GRAOS')");
        Exec("insert into TBMARCA (MAR_IDMARCA, MAR_DESCRICAO) values (1, 'MARCA A')");
        Exec(
            "update or insert into TBCFOP (CFOP_IDCFOP, CFOP_DESCRESUMIDA, CFOP_TIPO) values "
            "(1102, 'COMPRA', 'E') matching (CFOP_IDCFOP)");
        Exec(
            "update or insert into TBCFOP (CFOP_IDCFOP, CFOP_DESCRESUMIDA, CFOP_TIPO) values "
            "(5102, 'VENDA', 'S') matching (CFOP_IDCFOP)");
        Exec(
            "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL, FOR_CNPJCPF) values "
            "(1, 'FORNECEDOR UM', '11222333000181')");
        Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF) values (1, "
            "'CLIENTE UM', '52998224725')");
        produto = InserirProduto("ARROZ");
        outro = InserirProduto("FEIJAO");
        semSecao = InserirProduto("SEM SECAO");
        // The constructor creates no section 9, so a query that joins the section finds nothing
        // for this product. The valued movement test expects no rows for it.
        Exec("update TBPRODUTO set PROD_IDSECAO = 9 where PROD_IDPRODUTO = :P", {semSecao});

        // Purchases: note 501 with two items of the product (with 503, 12 on average), a
        // cancelled note and a note of model 65 that the purchases view leaves out.
        Exec(
            "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_NUMERO, NFE_IDTIPODOCUMENTO, "
            "NFE_IDFORNECEDOR, NFE_DTEMISSAO, NFE_CANCELADO, NFE_VLRPRODUTO, NFE_VLRNOTAFISCAL) "
            "values (501, 1001, '55', 1, '2026-02-03', 'N', 34, 34)");
        Exec(
            "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_NUMERO, NFE_IDTIPODOCUMENTO, "
            "NFE_DTEMISSAO, NFE_CANCELADO) values (502, 1002, '55', '2026-02-04', 'S')");
        Exec(
            "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_NUMERO, NFE_IDTIPODOCUMENTO, "
            "NFE_DTEMISSAO, NFE_CANCELADO) values (503, 1003, '65', '2026-02-05', 'N')");
        // The unit prices 10, 14 and 12 give the plain average 36 / 3 = 12, which the valued
        // movement expects. Weighting by quantity would give 50 / 4 = 12.5, and counting the
        // cancelled note's 100 would give 136 / 4 = 34, so either mistake shows up in the test.
        for (const auto& [nota, item, qt, vl] :
             {std::tuple{501, 1, 1, 10}, std::tuple{501, 2, 2, 14}, std::tuple{502, 1, 1, 100},
              std::tuple{503, 1, 1, 12}})
            Exec(
                "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, "
                "NFEI_IDPRODUTO, "
                "NFEI_IDCFOP, NFEI_QUANTIDADE, NFEI_VLRUNITARIO) values (:N, :I, :P, 1102, :Q, "
                ":V)",
                {nota, item, produto, qt, vl});

        // Coupon 1: the product at 20, paid with two payment lines. Coupon 2: cancelled,
        // without payment line.
        Exec(
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_COOCUPOM, DFE_CHAVE, "
            "CUF_CANCELADO, CUF_DTEMISSAO, CUF_IDCLIENTE, CUF_VLRDESCONTO, CUF_VLRTOTAL) values "
            "(1, 3, 777, :K, 'N', '2026-02-10 10:00', 1, 1, 25)",
            {QString(44, '3')});
        Exec(
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL) values (1, 1, :P, 1, 20, 20)",
            {produto});
        // The second item belongs to another product and brings the coupon to 20 + 5 = 25. The
        // sales view is expected to show this document total, not the 20 of the product's own
        // line.
        Exec(
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL) values (1, 2, :P, 1, 5, 5)",
            {outro});
        Exec(
            "insert into TBCUPOMFISCALFINALIZADORA (CFF_IDCPFISCAL, CFF_ITEM, CFF_VALOR) values "
            "(1, 1, 10)");
        Exec(
            "insert into TBCUPOMFISCALFINALIZADORA (CFF_IDCPFISCAL, CFF_ITEM, CFF_VALOR) values "
            "(1, 2, 15)");
        // The product is on this cancelled coupon at 900, far from the real prices, so counting it
        // by mistake would pull the sales average from 25 to 950 / 3, about 316.67.
        Exec(
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_COOCUPOM, CUF_CANCELADO, "
            "CUF_DTEMISSAO) values (2, 3, 778, 'S', '2026-02-11 10:00')");
        Exec(
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL) values (2, 1, :P, 1, 900, 900)",
            {produto});

        // Sale 1 at 30 in the period; sales 2 and 3 at 1000, turned into notes that reference
        // coupon 1 (by key, by ECF and COO): their price is already the coupon's.
        for (const auto& [venda, data, preco] :
             {std::tuple{1, "2026-02-12", 30}, std::tuple{2, "2026-01-20", 1000},
              std::tuple{3, "2026-01-21", 1000}}) {
            // Sales 2 and 3 are dated January, outside the period of the sales view, but their
            // price of 1000 would still distort the sales average if they were not recognised as
            // already covered by coupon 1.
            Exec(
                "insert into TBVENDA (VEN_IDVENDA, VEN_IDCLIENTE, VEN_DATA, VEN_SITUACAO) values "
                "(:V, 1, :D, 'F')",
                {venda, QString::fromLatin1(data)});
            Exec(
                "insert into TBVENDAITEM (VENI_IDVENDA, VENI_ITEM, VENI_IDPRODUTO, "
                "VENI_QUANTIDADE, VENI_VLRVENDA, VENI_CANCELADO) values (:V, 1, :P, 2, :PR, 'N')",
                {venda, produto, preco});
        }
        // Note 10 points back to sale 2 through NFS_IDORIGEM and to coupon 1 through
        // NFS_REF_CHAVE, which holds the same 44 characters as the coupon's DFE_CHAVE. Changing
        // one of the two strings breaks the link.
        Exec(
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_IDCLIENTE, NFS_DTEMISSAO, "
            "NFS_SITUACAO, NFS_MODULO_ORIGEM, NFS_IDORIGEM, NFS_REF_CHAVE) values (10, '1', 1, "
            "'2026-01-20', 'E', 'VENDA', 2, :K)",
            {QString(44, '3')});
        // Note 11 carries no key and reaches the same coupon by the pair ECF 3 and COO 777, so
        // both ways of linking a note to a coupon are exercised.
        Exec(
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_IDCLIENTE, NFS_DTEMISSAO, "
            "NFS_SITUACAO, NFS_MODULO_ORIGEM, NFS_IDORIGEM, NFS_REF_ECF, NFS_REF_COO) values (11, "
            "'1', 1, '2026-01-21', 'E', 'VENDA', 3, 3, 777)");
        // Note 12 issued in the period with the product; note 13 not issued.
        Exec(
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_IDCLIENTE, NFS_DTEMISSAO, "
            "NFS_SITUACAO) values (12, '1', 1, '2026-02-14 09:00', 'E')");
        Exec(
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_IDCLIENTE, NFS_DTEMISSAO, "
            "NFS_SITUACAO) values (13, '1', 1, '2026-02-14 09:00', 'C')");
        // Both notes get identical items, so the difference between them is NFS_SITUACAO: 'E' has
        // to appear in the sales view and 'C' has to stay out.
        for (int nota : {12, 13})
            Exec(
                "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
                "NFSI_IDPRODUTO, NFSI_QUANTIDADE, NFSI_VLRDESCONTO, NFSI_VLRTOTAL) values (:N, "
                "'1', 1, :P, 1, 2, 40)",
                {nota, produto});

        // Movements: 10 in and 4 out before the period; in it 5 in, 2 out, and on another
        // product two equal exits of 3.
        for (const auto& [p, data, qt, tipo, tpm] : {std::tuple{produto, "2026-01-05", 10, "E", 1},
                                                     std::tuple{produto, "2026-01-06", 4, "S", 2},
                                                     std::tuple{produto, "2026-02-10", 5, "E", 1},
                                                     std::tuple{produto, "2026-02-15", 2, "S", 2},
                                                     std::tuple{outro, "2026-02-16", 3, "S", 2},
                                                     std::tuple{outro, "2026-02-16", 3, "S", 2}})
            Exec(
                "insert into TBESTOQUE (EST_IDPRODUTO, EST_IDTIPOMOVIMENTO, EST_DATA, "
                "EST_QUANTIDADE, EST_TIPO, EST_USUARIO) values (:P, :T, :D, :Q, :TP, 'ANA')",
                {p, tpm, QString::fromLatin1(data), qt, QString::fromLatin1(tipo)});

        // SN-2 is inserted before SN-1 on purpose of the order check: the view is expected to
        // return SN-1 first. It also refers to purchase note 501 and sales note 12, while SN-1 has
        // neither.
        Exec(
            "insert into TBPRODUTO_NUMSERIE (ID_PRODUTO, NUMERO_SERIE, ID_NFCOMPRA, ID_NFVENDA, "
            "ID_NFVENDA_SERIE) values (:P, 'SN-2', 501, 12, '1')",
            {produto});
        Exec("insert into TBPRODUTO_NUMSERIE (ID_PRODUTO, NUMERO_SERIE) values (:P, 'SN-1')",
             {produto});
        Exec(
            "insert into TB_PRODUTO_GRADE (ID_PRODUTO, COR, TAMANHO, QT_ENTRADAS, QT_SAIDAS, "
            "QT_ESTOQUE) values (:P, 'AZUL', 'M', 4, 1, 3)",
            {produto});
    }
    // Ids returned by InserirProduto, which the tests read through banco_. The first product has
    // the full history; the second shares coupon 1 and has two exits but no purchase; the third
    // has the section that does not exist here.
    int produto = 0, outro = 0, semSecao = 0;
};

// Runs the views over the fixture's data. The view numbers used below are 0 movements, 1
// purchases, 2 sales, 3 valued movement, 4 serial numbers and 5 grade.
class HistoricoProdutoTest : public framework::teste::TesteComBanco<BancoHistorico> {
protected:
    // Runs one view and returns its rows detached from the database. The type matters to the
    // valued movement, where "C" values at the purchase average and "V" at the sales average; the
    // default period is February 2026. The connection is passed in unopened, and the check after
    // the call requires that the query leaves it closed.
    MemoryTable Visao(int visao, int produto, const QString& tipo = "C",
                      QDate inicio = QDate(2026, 2, 1), QDate fim = QDate(2026, 2, 28)) {
        platform::db::Connection c(banco_->Params());
        MemoryTable t;
        ConsultarHistoricoProduto(c, t, visao, produto, tipo, inicio, fim);
        EXPECT_FALSE(c.IsOpen()) << "offline afterwards";
        return t;
    }
    // Moves the table's cursor to the row before reading, which is why the table is taken by
    // non-const reference. Rows count from 0.
    static QVariant V(MemoryTable& t, int linha, const char* campo) {
        t.MoveTo(linha);
        return t.Value(QString::fromLatin1(campo));
    }
};

TEST_F(HistoricoProdutoTest, MovementsPurchasesSerialNumbersAndGrade) {
    // The two January movements have to be left out, leaving the entry of 5 on 10 February and the
    // exit of 2 on 15 February, in that order.
    MemoryTable m = Visao(0, banco_->produto);
    ASSERT_EQ(m.RecordCount(), 2) << "only the period's movements";
    EXPECT_EQ(V(m, 0, "EST_QUANTIDADE").value<Currency>(), Q("5"));
    EXPECT_EQ(V(m, 0, "TPM_TIPO").toString(), "E");
    EXPECT_EQ(V(m, 1, "TPM_DESCRICAO").toString(), QStringLiteral("Saída"));

    MemoryTable c = Visao(1, banco_->produto);
    ASSERT_EQ(c.RecordCount(), 2) << "notes 501 and 502 (model 65 left out)";
    EXPECT_EQ(V(c, 0, "NFE_IDNFENTRADA").toInt(), 501);
    // Note 501 has two items of the product, with quantities 1 and 2, and they have to come back
    // as one row with 1 + 2 = 3. The cancelled note 502 is still listed, with its flag in
    // NFE_CANCELADO.
    EXPECT_EQ(V(c, 0, "NFEI_QUANTIDADE").value<Currency>(), Q("3")) << "the note's items summed";
    EXPECT_EQ(V(c, 0, "NFE_FORRAZAOSOCIAL").toString(), "FORNECEDOR UM");
    EXPECT_EQ(V(c, 1, "NFE_CANCELADO").toString(), "S");

    MemoryTable s = Visao(4, banco_->produto);
    ASSERT_EQ(s.RecordCount(), 2);
    EXPECT_EQ(V(s, 0, "NUMERO_SERIE").toString(), "SN-1");
    // The serial number stores the id 501, and the view has to resolve it to the note's number
    // 1001.
    EXPECT_EQ(V(s, 1, "NFE_NUMERO").toInt(), 1001);
    EXPECT_EQ(V(s, 1, "NFS_IDNFSAIDA").toInt(), 12);

    MemoryTable g = Visao(5, banco_->produto);
    ASSERT_EQ(g.RecordCount(), 1);
    EXPECT_EQ(V(g, 0, "QT_ESTOQUE").value<Currency>(), Q("3"));
    EXPECT_EQ(Visao(5, banco_->outro).RecordCount(), 0);
    // Views end at 5, so a number beyond that has to raise an exception and not return an empty
    // table.
    EXPECT_THROW(Visao(6, banco_->produto), framework::EArgumentException);
}

TEST_F(HistoricoProdutoTest, SalesListACouponWithTwoPaymentLinesOnce) {
    MemoryTable v = Visao(2, banco_->produto);
    ASSERT_EQ(v.RecordCount(), 3) << "sale 1, coupon 1 once, note 12";
    struct Linha {
        int documento;
        const char* nome;
        Currency total;
    };
    // Rows are expected by date: 10, 12 and 14 February. The coupon shows its document total of
    // 25, the sale 2 x 30 = 60 and the note its item total of 40. Joining the payment lines
    // without grouping would list the coupon twice and make four rows.
    const Linha esperado[] = {{1, "CLIENTE UM", Q("25")},  // coupon 1, 10 Feb
                              {1, "CLIENTE UM", Q("60")},  // sale 1, 12 Feb
                              {12, "NFE: CLIENTE UM", Q("40")}};
    for (int i = 0; i < 3; ++i) {
        // CUF_COOCUPOM holds a different number for each source: the coupon's COO 777 in the first
        // row, then the id of the sale or of the note. The coupon's own id is therefore checked
        // separately after the loop.
        EXPECT_EQ(V(v, i, "CUF_COOCUPOM").toInt(), i == 0 ? 777 : esperado[i].documento) << i;
        EXPECT_EQ(V(v, i, "CLI_RAZAOSOCIAL").toString(), esperado[i].nome) << i;
        EXPECT_EQ(V(v, i, "CUF_VLRTOTAL").value<Currency>(), esperado[i].total) << i;
    }
    EXPECT_EQ(V(v, 0, "CUF_IDCPFISCAL").toInt(), 1);
    EXPECT_EQ(V(v, 2, "CUF_ECF").toString(), "1") << "the note's series";
    EXPECT_EQ(V(v, 2, "CUF_VLRDESCONTO").value<Currency>(), Q("2"));
}

TEST_F(HistoricoProdutoTest, TheValuedMovementRunsTheBalanceAtTheAveragePrice) {
    // The balance quantities are 6, then 6 + 5 = 11, then 11 - 2 = 9. At the purchase average of
    // 12 they are worth 72, 132 and 108; at the sales average of 25 they are worth 150, 275 and
    // 225.
    const struct {
        const char* tipo;
        const char* preco;
        const char* saldos[3];
    } casos[] = {{"C", "12", {"72", "132", "108"}}, {"V", "25", {"150", "275", "225"}}};
    for (const auto& c : casos) {
        MemoryTable m = Visao(3, banco_->produto, c.tipo);
        ASSERT_EQ(m.RecordCount(), 3) << c.tipo;
        EXPECT_EQ(V(m, 0, "VL_CUSTO_MEDIO").value<Currency>(), Q("12"));
        // The average is (20 + 30) / 2 = 25, a plain mean of unit prices. Sale 1 has quantity 2,
        // so a weighted mean would give 80 / 3, about 26.67.
        EXPECT_EQ(V(m, 0, "VL_VENDA_MEDIO").value<Currency>(), Q("25"))
            << "coupon 1 and sale 1; the cancelled coupon and the sales made into notes of a "
               "coupon are left out";
        // The first row is not a movement but the balance carried in from before the period, 10 -
        // 4 = 6, so it has no date.
        EXPECT_EQ(V(m, 0, "OPERACAO_DESCRICAO").toString(), "*** SALDO ANTERIOR ***");
        EXPECT_TRUE(V(m, 0, "DATA_REFERENCIA").isNull());
        EXPECT_EQ(V(m, 0, "QT_SALDOATUAL").value<Currency>(), Q("6"));
        EXPECT_EQ(V(m, 1, "QT_ENTRADA").value<Currency>(), Q("5"));
        EXPECT_EQ(V(m, 1, "VL_TOTALENTRADA").value<Currency>(), Q(c.preco) * Currency::FromInt(5));
        EXPECT_EQ(V(m, 2, "QT_SAIDA").value<Currency>(), Q("2"));
        EXPECT_EQ(V(m, 2, "VL_TOTALSAIDA").value<Currency>(), Q(c.preco) * Currency::FromInt(2));
        EXPECT_EQ(V(m, 2, "DATA_REFERENCIA").toDate(), QDate(2026, 2, 15));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(V(m, i, "VL_TOTALSALDO").value<Currency>(), Q(c.saldos[i])) << c.tipo << i;
    }
    // No row at all: no section of the department, no purchases, no sales.
    EXPECT_EQ(Visao(3, banco_->semSecao).RecordCount(), 0);
    EXPECT_EQ(Visao(3, banco_->outro).RecordCount(), 0) << "never bought";
    // Cancelling coupon 1 and all sales leaves no price to average. Type "V" then has nothing to
    // value the movement with and returns no rows, while type "C" still works because the
    // purchases are untouched.
    banco_->Exec("update TBCUPOMFISCAL set CUF_CANCELADO = 'S' where CUF_IDCPFISCAL = 1");
    banco_->Exec("update TBVENDA set VEN_SITUACAO = 'C'");
    EXPECT_EQ(Visao(3, banco_->produto, "V").RecordCount(), 0) << "no sale to value it";
    {
        // Bought and not sold: the movement is still shown at the purchase average.
        MemoryTable m = Visao(3, banco_->produto, "C");
        ASSERT_EQ(m.RecordCount(), 3) << "no sale, valued at the purchase average";
        EXPECT_EQ(V(m, 0, "VL_VENDA_MEDIO").value<Currency>(), Currency());
        EXPECT_EQ(V(m, 2, "QT_SALDOATUAL").value<Currency>(), Q("9"));
        EXPECT_EQ(V(m, 2, "VL_TOTALSALDO").value<Currency>(), Q("108"));
    }
    // Restores what the constructor inserted. The sales update needs no condition because all
    // three sales started as 'F'.
    banco_->Exec("update TBCUPOMFISCAL set CUF_CANCELADO = 'N' where CUF_IDCPFISCAL = 1");
    banco_->Exec("update TBVENDA set VEN_SITUACAO = 'F'");
}

TEST_F(HistoricoProdutoTest, ThePeriodReportSumsEqualMovementsAndChecksThePeriod) {
    TConsultaMovimentoFireDAC consulta(teste::BancoProduto::kDefinicao);
    TPeriodoMovimento p;
    p.Inicio = QDateTime(QDate(2026, 2, 1), QTime(0, 0));
    p.Fim = QDateTime(QDate(2026, 2, 28), QTime(0, 0));
    p.Ordem = 1;
    TDadosMovimento d;
    ConsultarMovimentoValidado(consulta, p, d);
    EXPECT_EQ(d.RazaoSocial, "EMPRESA TESTE");
    EXPECT_EQ(d.Numero, "10");
    ASSERT_EQ(d.Itens.size(), 2);
    EXPECT_EQ(d.Itens[0].Descricao, "ARROZ") << "by description";
    EXPECT_EQ(d.Itens[0].Entradas, Q("5"));
    EXPECT_EQ(d.Itens[0].Saidas, Q("2"));
    EXPECT_EQ(d.Itens[1].Descricao, QStringLiteral("FEIJAO"));
    // The two exits of the other product are identical in date, quantity and type, so 3 + 3 = 6. A
    // query that merged duplicate rows before summing would report 3.
    EXPECT_EQ(d.Itens[1].Saidas, Q("6")) << "two equal exits, both summed";

    p.Ordem = 0;
    p.Produto = banco_->outro;
    ConsultarMovimentoValidado(consulta, p, d);
    ASSERT_EQ(d.Itens.size(), 1);
    EXPECT_EQ(d.Itens[0].Codigo, banco_->outro);
    // Zero means no filter, for the product as for the department, so the fields are reset between
    // calls to test one filter at a time.
    p.Produto = 0;
    p.Departamento = 2;
    ConsultarMovimentoValidado(consulta, p, d);
    EXPECT_TRUE(d.Itens.isEmpty());
    p.Departamento = 0;
    // Both ends are at 23:00 on the day of the two exits, whose inserted date has no time. Finding
    // them shows that the period is compared by day and not by hour.
    p.Inicio = p.Fim = QDateTime(QDate(2026, 2, 16), QTime(23, 0));
    ConsultarMovimentoValidado(consulta, p, d);
    EXPECT_EQ(d.Itens.size(), 1) << "start and end on the same day";

    // Each case breaks one rule and keeps the others valid, so the message identifies the check
    // that fired. In the third case the end is one minute before the start but falls on the
    // previous day, which is what makes it invalid.
    const struct {
        QDateTime inicio, fim;
        int ordem;
        QString texto;
    } casos[] = {
        {{}, p.Fim, 0, QStringLiteral("Informe a data inicial.")},
        {p.Inicio, {}, 0, QStringLiteral("Informe a data final.")},
        {QDateTime(QDate(2026, 2, 17), QTime(0, 0)), QDateTime(QDate(2026, 2, 16), QTime(23, 59)),
         0, QStringLiteral("A data final deve ser igual ou posterior à inicial.")},
        {p.Inicio, p.Fim, 2, QStringLiteral("Selecione a ordenação.")},
    };
    for (const auto& c : casos) {
        TPeriodoMovimento errado = p;
        errado.Inicio = c.inicio;
        errado.Fim = c.fim;
        errado.Ordem = c.ordem;
        try {
            ConsultarMovimentoValidado(consulta, errado, d);
            // Reached when the call did not raise, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << c.texto.toStdString();
        } catch (const framework::EArgumentException& e) {
            EXPECT_EQ(e.Mensagem(), c.texto);
        }
    }

    const TOpcoesMovimento o = consulta.ConsultarOpcoes();
    ASSERT_EQ(o.Produtos.size(), 3);
    EXPECT_EQ(o.Produtos[0].Nome, "ARROZ");
    ASSERT_EQ(o.Departamentos.size(), 2);
    // BAZAR has id 2 and comes before MERCEARIA with id 1, so the list is ordered by name and not
    // by id.
    EXPECT_EQ(o.Departamentos[0].Nome, "BAZAR");
    EXPECT_EQ(o.Marcas.size(), 1);
    EXPECT_EQ(o.Secoes.size(), 1);

    // Comes last because the report takes its company name and number from this row, and the calls
    // above need it. Without the company the query has to raise, not return a report with a blank
    // heading.
    banco_->Exec("delete from TBEMPRESA");
    try {
        consulta.Consultar(p);
        ADD_FAILURE();
    } catch (const platform::base::EErro& e) {
        EXPECT_EQ(e.Mensagem(), kEmpresaNaoEncontrada);
    }
}

}  // namespace
}  // namespace products
