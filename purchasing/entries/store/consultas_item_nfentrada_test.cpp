// The item and entry editors' lookups on a real database: the product typed by code,
// barcode, reference or supplier code, the product's taxation, the CFOPs of an entry by its
// issuer and the supplier's state, the suppliers with their documents and the supplier found
// by the access key's document.
#include "purchasing/entries/store/consultas_item_nfentrada.h"

#include "platform/db/memory_table.h"
#include "purchasing/entries/testing/banco_compras_teste.h"

#include <gtest/gtest.h>

namespace purchasing {
namespace {

using platform::base::Currency;
using platform::db::MemoryTable;

// The fixture keeps one database for the whole suite, so rows and changes written by one test stay
// there for the tests that run after it. Products 10 to 13 and suppliers 1 and 2 are the fixed
// stock of data the expectations rely on.
class ConsultasItemNFEntradaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco = new teste::BancoCompras(QStringLiteral("ConsultasItemTeste"));
        banco->Fornecedor(1, "ACME");
        banco->Fornecedor(2, "BETA");
        // Supplier 1 stores its document with punctuation and supplier 2 stores bare digits, so
        // the lookups by document have to cope with both forms.
        banco->Exec(
            "update TBFORNECEDOR set FOR_CNPJCPF = '12.345.678/0001-95', FOR_ENDUF = "
            "'SP' where FOR_IDFORNECEDOR = 1");
        banco->Exec(
            "update TBFORNECEDOR set FOR_CNPJCPF = '12345678909' where "
            "FOR_IDFORNECEDOR = 2");
        // Product 10 carries the NCM 61091000, which the taxation test later links to a CEST
        // through the IBPT table.
        banco->Produto(10, "CAMISETA", "61091000");
        banco->Produto(11, "BERMUDA", "62034200");
        banco->Produto(12, "BONE INATIVO");
        banco->Produto(13, "SERVICO");
        // Product 12 is inactive and product 13 becomes a service. Both have to be missing from
        // the product list, each for its own reason.
        banco->Exec("update TBPRODUTO set PROD_ATIVO = 'N' where PROD_IDPRODUTO = 12");
        banco->Exec("update TBPRODUTO set PROD_IDSITTRIBUTARIA = 'S' where PROD_IDPRODUTO = 13");
        banco->Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7891234567895', 10)");
        // Two products share one reference, so a single typed text has to bring back both of them.
        banco->Exec(
            "update TBPRODUTO set PROD_REFERENCIA = 'REF-A' where PROD_IDPRODUTO in "
            "(10, 11)");
        // The same supplier code belongs to product 11 at supplier 1 and to product 10 at supplier
        // 2. Only the supplier argument can tell them apart.
        banco->Exec(
            "insert into TBCODFORNECEDOR (PRCF_IDPRODUTO, PRCF_IDFORNECEDOR, "
            "PRCF_CODIGO) values (11, 1, 'X-77')");
        banco->Exec(
            "insert into TBCODFORNECEDOR (PRCF_IDPRODUTO, PRCF_IDFORNECEDOR, "
            "PRCF_CODIGO) values (10, 2, 'X-77')");
    }
    // The static pointer is cleared after the delete, so nothing can reach the closed database
    // through it.
    static void TearDownTestSuite() {
        delete banco;
        banco = nullptr;
    }
    static teste::BancoCompras* banco;
};
teste::BancoCompras* ConsultasItemNFEntradaTest::banco = nullptr;

TEST_F(ConsultasItemNFEntradaTest, ATypedProductByCodeBarcodeReferenceOrSupplierCode) {
    const QString d = banco->Definicao();
    // Each row gives the typed text, the supplier and the products expected in that order. "ref-a"
    // finds the stored 'REF-A', so case does not count. "X-77" gives product 11 at supplier 1 but
    // both products with supplier 0. Blank text and an unknown number give an empty list rather
    // than an error.
    const struct {
        const char* texto;
        int fornecedor;
        QVector<int> produtos;
    } casos[] = {
        {"11", 0, {11}},   {"7891234567895", 0, {10}}, {"ref-a", 0, {10, 11}},
        {"X-77", 1, {11}}, {"X-77", 0, {10, 11}},      {"999", 0, {}},
        {"  ", 0, {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ProcurarProdutosPorReferencia(QString::fromLatin1(c.texto), c.fornecedor, d),
                  c.produtos)
            << c.texto << " / " << c.fornecedor;

    // The return value tells whether the product exists and Ativo tells whether it may be used:
    // product 12 is found but inactive, while 404 is not found at all.
    TProdutoDigitadoNFEntrada p;
    ASSERT_TRUE(LerProdutoDigitado(12, p, d));
    EXPECT_FALSE(p.Ativo);
    ASSERT_TRUE(LerProdutoDigitado(10, p, d));
    EXPECT_TRUE(p.Ativo);
    EXPECT_EQ(p.Descricao, "CAMISETA");
    EXPECT_FALSE(LerProdutoDigitado(404, p, d));

    MemoryTable produtos;
    CarregarListaItemNFEntrada(TListaItemNFEntrada::Produtos, produtos, d);
    QStringList nomes;
    // First answers false on an empty table, so the loop then ends without reading a row.
    for (bool ok = produtos.First(); ok && !produtos.Eof(); ok = produtos.Next())
        nomes << produtos.Value("PROD_DESCRICAO").toString();
    EXPECT_EQ(nomes, QStringList({"BERMUDA", "CAMISETA"})) << "no inactive product, no service";
}

TEST_F(ConsultasItemNFEntradaTest, TheProductsTaxationGradeAndNaturesOfRevenue) {
    const QString d = banco->Definicao();
    // Matching on the key turns each statement into an update when the row is already there, so
    // this setup does not depend on what the database holds for ID 7.
    banco->Exec(
        "update or insert into TB_CONFIG_PIS (ID, CST, PC_BC, PC_ALIQUOTA) values (7, "
        "'50', 100, 1.65) matching (ID)");
    banco->Exec(
        "update or insert into TB_CONFIG_COFINS (ID, CST, PC_BC, PC_ALIQUOTA) values "
        "(7, '50', 100, 7.6) matching (ID)");
    // The product's own CEST is set to null to force the fallback to the CEST of its NCM.
    banco->Exec(
        "update TBPRODUTO set PROD_CFG_PIS = 7, PROD_CFG_COFINS = 7, PROD_VLRCOMPRA = "
        "4.5, PROD_UTILIZA_NUMSERIE = 'S', PROD_IDCSTB = '20', PROD_CEST = null where "
        "PROD_IDPRODUTO = 10");
    banco->Exec(
        "update or insert into TB_IBPT (CODIGO, TABELA, EX, CEST) values ('61091000', "
        "0, '', '2803800') matching (CODIGO, TABELA, EX)");
    TTributacaoProdutoNFEntrada t;
    ASSERT_TRUE(ConsultarTributacaoProduto(10, t, d));
    EXPECT_EQ(t.Descricao, "CAMISETA");
    EXPECT_EQ(t.Unidade, "UN");
    EXPECT_EQ(t.CstB, "20");
    EXPECT_EQ(t.Cest, "2803800") << "the NCM's CEST when the product has none";
    EXPECT_EQ(t.ValorCompra, *Currency::Parse("4.5"));
    EXPECT_TRUE(t.UtilizaNumSerie);
    // Joining both CSTs checks them in one comparison: '50' for PIS followed by '50' for COFINS
    // gives "5050".
    EXPECT_EQ(t.PisCst + t.CofinsCst, "5050");
    EXPECT_EQ(t.PisAliquota, *Currency::Parse("1.65"));
    EXPECT_EQ(t.CofinsAliquota, *Currency::Parse("7.6"));
    EXPECT_FALSE(ConsultarTributacaoProduto(404, t, d));

    // The negative check has to come before the grade is added, because the row then stays in the
    // shared database.
    EXPECT_FALSE(ProdutoPossuiGrade(11, d));
    banco->Grade(11, "AZUL", "P");
    EXPECT_TRUE(ProdutoPossuiGrade(11, d));

    // The nature holds a list of CSTs, '04;06'. A search for "06" must match one element of it,
    // and "05" must match none.
    banco->Exec(
        "update or insert into TB_NATUREZA_RECEITA_PIS_COFINS (ID_NATUREZA, CODIGO, "
        "DESCRICAO, CST) values (901, '101', 'A', '04;06') matching (ID_NATUREZA)");
    MemoryTable naturezas;
    CarregarNaturezasReceita("06", naturezas, d);
    EXPECT_NE(naturezas.Find({"ID_NATUREZA"}, {901}), -1);
    // The same table is loaded again, so 901 may only disappear if the second load replaces the
    // earlier rows instead of adding to them.
    CarregarNaturezasReceita("05", naturezas, d);
    EXPECT_EQ(naturezas.Find({"ID_NATUREZA"}, {901}), -1);
}

TEST_F(ConsultasItemNFEntradaTest, CfopsByIssuerAndStateSuppliersAndTheKeysSupplier) {
    // The columns are supplier state, company state, issuer, expected kind and expected operation.
    // An empty supplier state counts as inside the company's state ("D"), "EX" gives "E", and
    // another state gives "F". Issuer "P" changes only the kind, to "S".
    const struct {
        const char* ufFornecedor;
        const char* ufEmpresa;
        const char* emitente;
        const char* tipo;
        const char* operacao;
    } casos[] = {
        {"SP", "SP", "T", "E", "D"}, {"", "SP", "T", "E", "D"},   {"RJ", "SP", "T", "E", "F"},
        {"EX", "SP", "T", "E", "E"}, {"rj", "SP", "P", "S", "F"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(TipoCFOPNFEntrada(c.emitente), c.tipo);
        EXPECT_EQ(OperacaoCFOPNFEntrada(c.ufFornecedor, c.ufEmpresa), c.operacao) << c.ufFornecedor;
    }
    MemoryTable cfops;
    // With supplier and company both in SP and an issuer other than "P", the list must hold 1102
    // but neither 2102, of another state, nor 5102, an exit code.
    CarregarCFOPsNFEntrada(cfops, "SP", "SP", "T", banco->Definicao());
    EXPECT_NE(cfops.Find({"CFOP_IDCFOP"}, {1102}), -1);
    EXPECT_EQ(cfops.Find({"CFOP_IDCFOP"}, {2102}), -1);
    EXPECT_EQ(cfops.Find({"CFOP_IDCFOP"}, {5102}), -1);
    // Changing just the issuer to "P" switches the list to exit codes, so 5102 now has to appear.
    CarregarCFOPsNFEntrada(cfops, "SP", "SP", "P", banco->Definicao());
    EXPECT_NE(cfops.Find({"CFOP_IDCFOP"}, {5102}), -1);

    MemoryTable fornecedores;
    CarregarFornecedoresNFEntrada(fornecedores, banco->Definicao());
    ASSERT_TRUE(fornecedores.First());
    EXPECT_EQ(fornecedores.Value("FOR_RAZAOSOCIAL").toString(), "ACME");
    // Suppliers come by name, so BETA is the second row. Its document was stored as 12345678909
    // and must come out with its punctuation.
    fornecedores.Next();
    EXPECT_EQ(fornecedores.Value("FOR_CNPJCPF").toString(), "123.456.789-09");

    // The comparison works on digits on both sides: bare digits find the punctuated record of
    // supplier 1, and punctuated text finds the bare digits of supplier 2.
    EXPECT_EQ(FornecedorPorDocumento("12345678000195", banco->Definicao()), 1);
    EXPECT_EQ(FornecedorPorDocumento("123.456.789-09", banco->Definicao()), 2);
    EXPECT_EQ(FornecedorPorDocumento("00000000000000", banco->Definicao()), 0);
    EXPECT_EQ(DocumentoFornecedor(1, banco->Definicao()), "12345678000195");

    // Own issue leaves just the two models "01" and "02", while an entry issued by others also
    // offers "55".
    MemoryTable tipos;
    CarregarTiposDocumento(tipos, true);
    EXPECT_EQ(tipos.RecordCount(), 2);
    CarregarTiposDocumento(tipos, false);
    EXPECT_NE(tipos.Find({"MOD_CODIGO"}, {"55"}), -1);
}

}  // namespace
}  // namespace purchasing
