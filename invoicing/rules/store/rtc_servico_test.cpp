/*
 * Checks against a real database when a service line's saved IBS/CBS is reused, when the procedure
 * takes over, and which message each bad input raises. The suite setup stores one rule, three
 * products and one saved service line whose figures differ on purpose from what the rule gives.
 * Each test starts from a copy of that saved line and changes a field or the date, so the result
 * shows which of the two sources answered.
 */
#include "invoicing/rules/store/rtc_servico.h"

#include <gtest/gtest.h>

#include <functional>

#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"

namespace invoicing {
namespace {

// The text must be a valid amount, since the parse result is dereferenced directly.
Currency M(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

const QDate kEmissao(2026, 4, 20);

class RTCServico : public framework::teste::TesteComBanco<framework::teste::BancoSessao> {
protected:
    static void SetUpTestSuite() {
        TesteComBanco::SetUpTestSuite();
        // Both codes lose their rules and 000001 alone gets one back, so product 903 carries a
        // class that has no rule.
        banco_->Exec("delete from TB_RTC_REGRA where CCLASSTRIB in ('000001', '999999')");
        banco_->Exec(
            "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA, CST_IBSCBS, "
            "ALIQ_IBSUF, ALIQ_IBSMUN, ALIQ_CBS) values ('000001', 'REGRA', '2026-01-01', '000', "
            "0.1, 0, 0.9)");
        banco_->Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, CCLASSTRIB) values (901, "
            "'SERVICO', '000001')");
        banco_->Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, CCLASSTRIB) values (902, "
            "'SEM CLASSE', null)");
        banco_->Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, CCLASSTRIB) values (903, "
            "'SEM REGRA', '999999')");
        banco_->Exec(
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_DTEMISSAO) values (21, '1', "
            "'2026-04-20 08:00')");
        banco_->Exec(
            "insert into TBNFSAIDASERVICO (NFSS_SERIE, NFSS_IDNFSAIDA, NFSS_IDNFSSERVICO, "
            "NFSS_IDPRODUTO, NFSS_VLTOTAL, NFSS_ISSQN_VLIMPOSTO, NFSS_PIS_VLIMPOSTO, "
            "NFSS_COFINS_VLIMPOSTO) values ('1', 21, 1, 901, 1000, 50, 6.5, 30)");
        // 777 and 6.99 are not what the rule gives for a total of 1000, so meeting them in a
        // result proves that the saved row was read.
        banco_->Exec(
            "update or insert into TBNFSERV_RTC (SERIE, NOTA, SERVICO, CCLASSTRIB, BASE, VL_UF, "
            "VL_MUN, VL_CBS, VL_IS) values ('1', 21, 1, '000001', 777, 0.77, 0, 6.99, 0) "
            "matching (SERIE, NOTA, SERVICO)");
    }

    // Mirrors the saved line field by field; a change in one amount is enough to break the match.
    static TServicoRTCNFSaida Servico() {
        TServicoRTCNFSaida s;
        s.NFSS_SERIE = 1;
        s.NFSS_IDNFSAIDA = 21;
        s.NFSS_IDNFSSERVICO = 1;
        s.NFSS_IDPRODUTO = 901;
        s.NFSS_VLTOTAL = M("1000");
        s.NFSS_ISSQN_VLIMPOSTO = M("50");
        s.NFSS_PIS_VLIMPOSTO = M("6.5");
        s.NFSS_COFINS_VLIMPOSTO = M("30");
        return s;
    }
    // Gives the message of a DbError, or an empty text when f ends normally; other exceptions pass
    // through and fail the test.
    static QString Erro(const std::function<void()>& f) {
        try {
            f();
        } catch (const platform::db::DbError& e) {
            return e.Mensagem();
        }
        return QString();
    }
};

TEST_F(RTCServico, StoredValuesReusedUntilTheDateOrAValueChanges) {
    platform::db::Connection c(framework::kDefinicaoConexao);
    TNFeRTCServico r;
    CalcularRTCServico(c, Servico(), r, kEmissao);
    EXPECT_EQ(r.Classe, "000001");
    EXPECT_EQ(r.Base, M("777"));
    EXPECT_EQ(r.CBS, M("6.99"));

    // Another day: the procedure. 2026: the base is the total less ISS, PIS and COFINS.
    CalcularRTCServico(c, Servico(), r, kEmissao.addDays(1));
    // 1000 - 50 - 6.5 - 30 = 913.5, and the rule's 0.1 % and 0.9 % are taken on that base.
    EXPECT_EQ(r.Base, M("913.5"));
    EXPECT_EQ(r.IBSUF, M("0.91"));  // 0.9135
    EXPECT_EQ(r.CBS, M("8.22"));    // 8.2215
    EXPECT_EQ(r.ISel, Currency());
    TServicoRTCNFSaida outro = Servico();
    // Taken as 10.01, so 1000 - 10.01 - 6.5 - 30 = 953.49. The date is the saved one, so the
    // changed ISS alone sends the line to the procedure.
    outro.NFSS_ISSQN_VLIMPOSTO = M("10.005");  // brought to the cent, half up
    CalcularRTCServico(c, outro, r, kEmissao);
    EXPECT_EQ(r.Base, M("953.49"));
    // 2027: the ISS only.
    CalcularRTCServico(c, Servico(), r, QDate(2027, 1, 5));
    EXPECT_EQ(r.Base, M("950"));
}

TEST_F(RTCServico, Messages) {
    platform::db::Connection c(framework::kDefinicaoConexao);
    TNFeRTCServico r;
    TServicoRTCNFSaida s = Servico();
    s.NFSS_IDPRODUTO = 0;
    EXPECT_EQ(Erro([&] { CalcularRTCServico(c, s, r, kEmissao); }),
              "Informe o servico para calcular a RTC.");
    EXPECT_EQ(Erro([&] { CalcularRTCServico(c, Servico(), r, QDate()); }),
              "Informe a data de emissao da nota para calcular a RTC.");
    // The key still points at the saved line, but that line belongs to product 901, so this
    // product and the next two are judged by their own registration.
    s.NFSS_IDPRODUTO = 999999;
    EXPECT_EQ(Erro([&] { CalcularRTCServico(c, s, r, kEmissao); }),
              "Servico nao encontrado para calcular a RTC.");
    s.NFSS_IDPRODUTO = 902;
    EXPECT_EQ(Erro([&] { CalcularRTCServico(c, s, r, kEmissao); }),
              "Informe a classificacao RTC no cadastro do servico.");
    s.NFSS_IDPRODUTO = 903;
    EXPECT_TRUE(Erro([&] { CalcularRTCServico(c, s, r, kEmissao); }).contains("EX_RTC_SEM_REGRA"));
    TServicoRTCNFSaida excede = Servico();
    // Note 0 has no saved line here, and the exclusions of 86.5 are more than the total of 10,
    // which the procedure refuses.
    excede.NFSS_IDNFSAIDA = 0;
    excede.NFSS_VLTOTAL = M("10");
    EXPECT_TRUE(Erro([&] {
                    CalcularRTCServico(c, excede, r, kEmissao);
                }).contains("As exclusoes excedem o valor dos servicos."));
}

}  // namespace
}  // namespace invoicing
