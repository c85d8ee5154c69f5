/*
 * Runs the code correspondences and the state rates against a test database that is seeded once
 * for the suite. The seed covers the branches of the fallbacks: a full row, a row of blanks and a
 * missing row. One lookup object serves all the assertions, so repeated calls also exercise the
 * reuse of a statement after it was closed and bound again.
 */
#include "tools/nfeimport/datamodule/store/correspondencias_fiscais_dtm.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

namespace tools::nfeimport {
namespace {

using platform::db::Connection;

class CorrespondenciasFiscaisDtmTest : public ::testing::Test {
protected:
    // The database hangs on a static pointer because the suite set-up is static and has no fixture
    // object; the test opens its own connection from the same parameters.
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste;
        Connection c(banco_->Params());
        c.ExecSQL(
            "insert into TB_CONFIG_CORR_CFOP (CFOP_FORNECEDOR, CFOP_ENTRADA) values "
            "(5102, 1102)");
        c.ExecSQL(
            "insert into TB_CONFIG_CORR_CSTCSOSN (CST_CSOSN, CST, CSOSN) values "
            "('00', '90', '900')");
        // Blanks rather than NULL: after trimming, both columns read as empty, which sends both
        // lookups to the default.
        c.ExecSQL(
            "insert into TB_CONFIG_CORR_CSTCSOSN (CST_CSOSN, CST, CSOSN) values "
            "('101', '  ', ' ')");
        // An update, not an insert: the row for 04 has to come with the test database, or the
        // lookup would return 04 instead of the expected 50.
        c.ExecSQL(
            "update TB_CONFIG_CORR_PISCOFINS set CST_FINAL = '50' where CST_ORIGINAL = "
            "'04'");
        c.ExecSQL(
            "update TB_CONFIG_CORR_PISCOFINS set CST_FINAL = '  ' where CST_ORIGINAL = "
            "'01'");
        // Leaves 02 a valid CST without a correspondence, which separates the no-row branch from
        // the refusal of an invalid CST.
        c.ExecSQL("delete from TB_CONFIG_CORR_PISCOFINS where CST_ORIGINAL = '02'");
        c.ExecSQL("update or insert into TBUF (UF_IDUF, UF_ICMS, UF_FCP) values ('MG', 18, 2)");
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    static testsupport::BancoTeste* banco_;
};
testsupport::BancoTeste* CorrespondenciasFiscaisDtmTest::banco_ = nullptr;

TEST_F(CorrespondenciasFiscaisDtmTest, CfopCstCsosnAndPisCofins) {
    Connection c(banco_->Params());
    TCorrespondenciasFiscais f(c);
    EXPECT_EQ(f.CorresponderCfop("5102"), 1102);
    EXPECT_EQ(f.CorresponderCfop("5405"), 5405) << "no row";
    // No 6102 row is seeded, so the spaces have to be dropped in the fallback conversion too.
    EXPECT_EQ(f.CorresponderCfop(" 6102 "), 6102);
    EXPECT_THROW(f.CorresponderCfop(""), EConversaoImportacao);
    EXPECT_THROW(f.CorresponderCfop("ABC"), EConversaoImportacao);

    const struct {
        const char* codigo;
        const char* padrao;
        const char* cstB;
        const char* csosn;
    } casos[] = {
        {"00", "40", "90", "900"},    // the row
        {"101", " 41 ", "41", "41"},  // a blank row: the default, trimmed
        {"102", "", "102", ""},       // no row, no default: "102" and an empty CSOSN
        {"", "", "102", ""},          // an empty code
        {"500", "60", "60", "60"},
    };
    // Both lookups share one statement, so each case opens it twice in succession.
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(f.CorresponderSituacaoFiscalCST_B(k.codigo, k.padrao), k.cstB);
        EXPECT_EQ(f.CorresponderSituacaoFiscalCSOSN(k.codigo, k.padrao), k.csosn);
    }

    EXPECT_EQ(f.GetCstCorrespondente("04"), "50");
    EXPECT_EQ(f.GetCstCorrespondente("01"), "01") << "a blank final CST: the original";
    EXPECT_EQ(f.GetCstCorrespondente("02"), "02") << "no row: as passed";
    EXPECT_EQ(f.GetCstCorrespondente("08"), "08") << "a valid CST";
    // Caught by hand because the message is checked as well as the type; ADD_FAILURE covers a call
    // that returns without throwing.
    try {
        f.GetCstCorrespondente("10");
        ADD_FAILURE() << "10 is no PIS/COFINS CST";
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(), QString::fromUtf8("CST de Pis/Cofins inválido!"));
    }
    // X1 already fails as a number, before the valid set is consulted, hence the other exception
    // type.
    EXPECT_THROW(f.GetCstCorrespondente("X1"), EConversaoImportacao);

    EXPECT_DOUBLE_EQ(f.GetAliquotaICMSUF("MG"), 18);
    EXPECT_DOUBLE_EQ(f.GetAliquotaFCPUF("MG"), 2);
    // An unknown or empty state yields a zero rate instead of an error.
    EXPECT_DOUBLE_EQ(f.GetAliquotaICMSUF("XX"), 0);
    EXPECT_DOUBLE_EQ(f.GetAliquotaFCPUF(""), 0);
}

}  // namespace
}  // namespace tools::nfeimport
