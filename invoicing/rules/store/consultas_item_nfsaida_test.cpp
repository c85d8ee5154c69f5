/*
 * Runs the item reads against a session database that one suite-wide fixture fills before the
 * first test. Product 701 has tax configurations, an NCM, barcodes, a grade and a reference, while
 * 702 lacks the configurations, so the pair covers both the found and the not-found branch of the
 * product reads. The reads work on connections of their own at read committed, so they see the
 * fixture's rows only once these are committed. The barcode test changes 701 for good by marking
 * it validated, which the other tests do not look at.
 */
#include "invoicing/rules/store/consultas_item_nfsaida.h"

#include <gtest/gtest.h>

#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"

namespace invoicing {
namespace {

using platform::base::Currency;

class ConsultasItemNFSaida : public framework::teste::TesteComBanco<framework::teste::BancoSessao> {
protected:
    static void SetUpTestSuite() {
        TesteComBanco::SetUpTestSuite();
        // CFOP 1 has to be missing for the error case below; 5101 and 5102 go so that the plain
        // inserts that follow cannot meet a duplicate.
        banco_->Exec("delete from TBCFOP where CFOP_IDCFOP in (1, 5101, 5102)");
        banco_->Exec("insert into TBCFOP (CFOP_IDCFOP, CFOP_IPI_SOMA_BC_ICMS) values (5101, 'S')");
        banco_->Exec("insert into TBCFOP (CFOP_IDCFOP, CFOP_IPI_SOMA_BC_ICMS) values (5102, 'N')");
        banco_->Exec(
            "update or insert into TBUF (UF_IDUF, UF_ICMS, UF_FCP) values ('BA', 20.5, 2) "
            "matching (UF_IDUF)");
        // Leaves ZZ without a row, the case in which both rates come back as 0.
        banco_->Exec("delete from TBUF where UF_IDUF = 'ZZ'");
        // Product 701 with its three tax configurations, NCM and two barcodes (a 7-digit one
        // first, which is not taken for validation), a grade and a reference; 702 without
        // configurations.
        banco_->Exec(
            "insert into TB_CONFIG_IPI (ID, CST, PC_BC, PC_ALIQUOTA) values (71, '50', "
            "100, 5)");
        banco_->Exec(
            "insert into TB_CONFIG_PIS (ID, CST, PC_BC, PC_ALIQUOTA) values (71, '01', "
            "100, 1.65)");
        banco_->Exec(
            "insert into TB_CONFIG_COFINS (ID, CST, PC_BC, PC_ALIQUOTA) values (71, "
            "'01', 100, 7.6)");
        // The three keys 71 point at the configurations inserted above; a key without its row
        // would leave AbrirProdutoTributacao empty.
        banco_->Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM, PROD_CFG_IPI, "
            "PROD_CFG_PIS, PROD_CFG_COFINS, PROD_UTILIZA_NUMSERIE, PROD_REFERENCIA) values (701, "
            "'FURADEIRA', '84672100', 71, 71, 71, 'S', 'REF-701')");
        banco_->Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CFG_IPI, PROD_CFG_PIS, "
            "PROD_CFG_COFINS) values (702, 'SEM CONFIG', null, null, null)");
        // Seven characters with multiplier 1: it fails only on the minimum length of 8.
        banco_->Exec(
            "insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO, EAN_MULTIPLICADOR) values "
            "('1234567', 701, 1)");
        banco_->Exec(
            "insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO, EAN_MULTIPLICADOR) values "
            "('7891234567895', 701, 1)");
        // Lower case on purpose: the search for "REF-701" has to reach 702 through this extra
        // reference.
        banco_->Exec(
            "insert into TB_PRODUTO_REFERENCIA (ID_PRODUTO, REFERENCIA) values (702, "
            "'ref-701')");
        banco_->Exec(
            "insert into TB_PRODUTO_CBENEF (ID_PRODUTO, CST, CBENEF) values (701, '40', "
            "'SP810001')");
        banco_->Exec(
            "insert into TB_PRODUTO_GRADE (ID_GRADE, ID_PRODUTO, COR, TAMANHO) values "
            "(7001, 701, 'AZUL', 'P')");
    }
};

TEST_F(ConsultasItemNFSaida, CFOPAddsTheIPIToTheICMSBase) {
    EXPECT_TRUE(CFOPTributaIPI("5101"));
    EXPECT_FALSE(CFOPTributaIPI("5102"));
    EXPECT_FALSE(CFOPTributaIPI("   "));
    try {
        // Reaching FAIL() means that no exception came; the message must quote the CFOP as it was
        // passed.
        CFOPTributaIPI("1");
        FAIL();
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("CFOPTributaIPI: CFOP não cadastrado \"1\"."));
    }
}

TEST_F(ConsultasItemNFSaida, InternalRatesOfAState) {
    // Both start at 9 so that a rate the function failed to write would show up.
    Currency icms = Currency::FromInt(9), fcp = Currency::FromInt(9);
    LerAliquotasInternasUF("BA", icms, fcp);
    EXPECT_EQ(icms, *Currency::Parse("20.5"));
    EXPECT_EQ(fcp, Currency::FromInt(2));
    // The variables still hold 20.5 and 2 here, so the zeros prove that a state without a row
    // overwrites them.
    LerAliquotasInternasUF("ZZ", icms, fcp);
    EXPECT_EQ(icms, Currency());
    EXPECT_EQ(fcp, Currency());
}

TEST_F(ConsultasItemNFSaida, ProductTaxationFlagsAndReferences) {
    {
        // The result owns its connection, so the block ends both before the next reads.
        auto p = AbrirProdutoTributacao(701);
        ASSERT_FALSE(p->Eof());
        EXPECT_EQ(p->FieldByName("IPI_CST").AsString(), "50");
        EXPECT_EQ(p->FieldByName("PIS_ALIQUOTA").AsCurrency(), *Currency::Parse("1.65"));
        EXPECT_EQ(p->FieldByName("COFINS_CST").AsString(), "01");
    }
    EXPECT_TRUE(AbrirProdutoTributacao(702)->Eof()) << "without its configurations";
    EXPECT_FALSE(AbrirClasseFiscalItem(702, 5102, "SP").has_value());
    // A value only tells that the product was found and the query opened, not that a rule row
    // exists for it.
    EXPECT_TRUE(AbrirClasseFiscalItem(701, 5102, "SP").has_value());
    EXPECT_EQ(AbrirDescricaoProduto(701)->Fields(0).AsString(), "FURADEIRA");
    EXPECT_EQ(AbrirCodigoBeneficio(701, 40)->Fields(0).AsString(), "SP810001");
    // The benefit is registered for CST 40 alone, so the same product with CST 0 gives no row.
    EXPECT_TRUE(AbrirCodigoBeneficio(701, 0)->Eof());

    EXPECT_TRUE(ProdutoUsaNumeroSerie(701));
    EXPECT_FALSE(ProdutoUsaNumeroSerie(702));
    // An unregistered product answers false and raises nothing, unlike an unregistered CFOP.
    EXPECT_FALSE(ProdutoUsaNumeroSerie(999999));
    EXPECT_TRUE(ProdutoTemGrade(701));
    EXPECT_FALSE(ProdutoTemGrade(702));
    EXPECT_FALSE(ProdutoTemGrade(0));
    // The product's own reference and another product's extra reference, ignoring case; a
    // barcode.
    EXPECT_EQ(ProcurarCodigosProduto("REF-701"), (std::vector<int>{701, 702}));
    // The blanks around the barcode must not prevent the match.
    EXPECT_EQ(ProcurarCodigosProduto(" 7891234567895 "), (std::vector<int>{701}));
    EXPECT_TRUE(ProcurarCodigosProduto("NADA").empty());
}

TEST_F(ConsultasItemNFSaida, GTINValidatedOnceWhileNCMAndBarcodeStand) {
    QString gtin, ncm;
    ASSERT_TRUE(LerGTINPendente(701, gtin, ncm));
    EXPECT_EQ(gtin, "7891234567895");
    EXPECT_EQ(ncm, "84672100");
    MarcarGTINValidado(701, gtin, "99999999");  // the NCM changed meanwhile: nothing
    EXPECT_TRUE(LerGTINPendente(701, gtin, ncm));
    MarcarGTINValidado(701, "7890000000000", ncm);  // another barcode: nothing
    EXPECT_TRUE(LerGTINPendente(701, gtin, ncm));
    MarcarGTINValidado(701, gtin, ncm);
    // Once marked, the product is no longer pending, and the call also empties the GTIN that the
    // variable still held from the read before.
    EXPECT_FALSE(LerGTINPendente(701, gtin, ncm));
    EXPECT_TRUE(gtin.isEmpty());
    EXPECT_FALSE(LerGTINPendente(702, gtin, ncm)) << "no barcode";
}

TEST_F(ConsultasItemNFSaida, PickListsAreCopiedIntoMemory) {
    // Makes sure that the blank situation exists, since both the entry and the exit list are
    // expected to carry it.
    banco_->Exec(
        "update or insert into TB_TIPO_IPI (ID_TIPO_IPI, DESCRICAO) values ('  ', "
        "'EM BRANCO') matching (ID_TIPO_IPI)");
    platform::db::MemoryTable t;
    CarregarTiposIPI(t, true);
    QStringList codigos;
    for (bool ha = t.First(); ha; ha = t.Next())
        codigos << t.Value("ID_TIPO_IPI").toString();
    EXPECT_EQ(codigos, QStringList({"  ", "00", "01", "02", "03", "04", "05", "49"}));
    // Loads into the table that still holds the entry list; the rows are replaced, not added to.
    CarregarTiposIPI(t, false);
    // The blank one, the six from 50 to 55 and 99 make 8.
    EXPECT_EQ(t.RecordCount(), 8);
    CarregarSeletorItemNFSaida(t, TTipoSeletorItemNFSaida::tsiProdutos);
    EXPECT_GE(t.FieldIndex("PROD_DESCRICAO"), 0);
    EXPECT_TRUE(t.Locate({"PROD_IDPRODUTO"}, {701}));
    CarregarSeletorItemNFSaida(t, TTipoSeletorItemNFSaida::tsiCST);
    EXPECT_GE(t.FieldIndex("CSTB_DESCRICAO"), 0);
}

}  // namespace
}  // namespace invoicing
