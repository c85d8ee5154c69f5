#include "invoicing/rules/store/consultas_item_nfsaida.h"

#include <gtest/gtest.h>

#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/db/errors.h"

namespace invoicing {
namespace {

using platform::base::Currency;

class ConsultasItemNFSaida : public framework::teste::TesteComBanco<framework::teste::BancoSessao> {
protected:
    static void SetUpTestSuite() {
        TesteComBanco::SetUpTestSuite();
        banco_->Exec("delete from TBCFOP where CFOP_IDCFOP in (1, 5101, 5102)");
        banco_->Exec("insert into TBCFOP (CFOP_IDCFOP, CFOP_IPI_SOMA_BC_ICMS) values (5101, 'S')");
        banco_->Exec("insert into TBCFOP (CFOP_IDCFOP, CFOP_IPI_SOMA_BC_ICMS) values (5102, 'N')");
        banco_->Exec(
            "update or insert into TBUF (UF_IDUF, UF_ICMS, UF_FCP) values ('BA', 20.5, 2) "
            "matching (UF_IDUF)");
        banco_->Exec("delete from TBUF where UF_IDUF = 'ZZ'");
    }
};

TEST_F(ConsultasItemNFSaida, CFOPAddsTheIPIToTheICMSBase) {
    EXPECT_TRUE(CFOPTributaIPI("5101"));
    EXPECT_FALSE(CFOPTributaIPI("5102"));
    EXPECT_FALSE(CFOPTributaIPI("   "));
    try {
        CFOPTributaIPI("1");
        FAIL();
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("CFOPTributaIPI: CFOP não cadastrado \"1\"."));
    }
}

TEST_F(ConsultasItemNFSaida, InternalRatesOfAState) {
    Currency icms = Currency::FromInt(9), fcp = Currency::FromInt(9);
    LerAliquotasInternasUF("BA", icms, fcp);
    EXPECT_EQ(icms, *Currency::Parse("20.5"));
    EXPECT_EQ(fcp, Currency::FromInt(2));
    LerAliquotasInternasUF("ZZ", icms, fcp);
    EXPECT_EQ(icms, Currency());
    EXPECT_EQ(fcp, Currency());
}

}  // namespace
}  // namespace invoicing
