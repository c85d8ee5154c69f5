#include "invoicing/rules/store/previa_rtc_item.h"

#include <gtest/gtest.h>

#include <functional>

#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"

namespace invoicing {
namespace {

Currency M(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

const QDate kEmissao(2026, 3, 10);

class PreviaRTCItem : public framework::teste::TesteComBanco<framework::teste::BancoSessao> {
protected:
    static void SetUpTestSuite() {
        TesteComBanco::SetUpTestSuite();
        banco_->Exec("delete from TB_RTC_REGRA where CCLASSTRIB in ('000001', '999999')");
        banco_->Exec(
            "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA, CST_IBSCBS, "
            "ALIQ_IBSUF, ALIQ_IBSMUN, ALIQ_CBS) values ('000001', 'REGRA', '2026-01-01', '000', "
            "0.1, 0, 0.9)");
        // Note 7 of series 1 issued on the emission day, its line 1 with a stored snapshot
        // whose amounts differ from what the rule gives (so that reuse shows).
        banco_->Exec(
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_DTEMISSAO) values (7, '1', "
            "'2026-03-10 15:30')");
        banco_->Exec(
            "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
            "NFSI_IDPRODUTO, NFSI_QUANTIDADE, NFSI_VLRUNITARIO, NFSI_VLRTOTAL, CCLASSTRIB, "
            "VL_BC_IBSCBS, ALIQ_IBSUF, VL_IBSUF, ALIQ_IBSMUN, VL_IBSMUN, ALIQ_CBS, VL_CBS, "
            "P_RED_IBSUF) values (7, '1', 1, 5, 2, 500, 1000, '000001', 999, 0.1, 0.99, 0, 0, "
            "0.9, 8.99, 0)");
    }

    static TItemPreviaRTC Item() {
        TItemPreviaRTC i;
        i.NFSI_SERIE = 1;
        i.NFSI_IDNFSAIDA = 7;
        i.NFSI_IDNFSAIDAITEM = 1;
        i.NFSI_IDPRODUTO = 5;
        i.CCLASSTRIB = "000001";
        i.NFSI_QUANTIDADE = M("2");
        i.NFSI_VLRUNITARIO = M("500");
        i.NFSI_VLRTOTAL = M("1000");
        i.NFSI_COMB_CODANP = std::optional<qint64>();
        return i;
    }

    static QString Erro(const std::function<void()>& f) {
        try {
            f();
        } catch (const platform::db::DbError& e) {
            return e.Mensagem();
        }
        return QString();
    }
};

TEST_F(PreviaRTCItem, StoredSnapshotReusedOnTheSameDayOnly) {
    TValoresRTCItem v;
    CalcularPreviaRTCItem(Item(), v, kEmissao);
    EXPECT_EQ(v.Base, M("999"));
    EXPECT_EQ(v.VlIbsUf, M("0.99"));
    EXPECT_EQ(v.VlCbs, M("8.99"));
    EXPECT_EQ(v.AliqCbs, M("0.9"));

    // Another day, a changed value, a line not yet stored: computed by the procedure.
    CalcularPreviaRTCItem(Item(), v, kEmissao.addDays(1));
    EXPECT_EQ(v.Base, M("1000"));
    EXPECT_EQ(v.VlIbsUf, M("1"));
    EXPECT_EQ(v.VlCbs, M("9"));
    TItemPreviaRTC frete = Item();
    frete.NFSI_FRETE = M("10");
    CalcularPreviaRTCItem(frete, v, kEmissao);
    EXPECT_EQ(v.Base, M("1010"));
    TItemPreviaRTC anp = Item();
    anp.NFSI_COMB_CODANP = std::optional<qint64>(210203001);
    CalcularPreviaRTCItem(anp, v, kEmissao);
    EXPECT_EQ(v.Base, M("1000"));
    TItemPreviaRTC novo = Item();
    novo.NFSI_IDNFSAIDA = 0;
    CalcularPreviaRTCItem(novo, v, kEmissao);
    EXPECT_EQ(v.Base, M("1000"));
}

TEST_F(PreviaRTCItem, MessagesOfTheMissingDateClassificationAndRule) {
    TValoresRTCItem v;
    EXPECT_EQ(Erro([&] { CalcularPreviaRTCItem(Item(), v, QDate()); }),
              "Informe a data de emissão antes de calcular a RTC.");
    TItemPreviaRTC semClasse = Item();
    semClasse.NFSI_IDNFSAIDA = 0;
    semClasse.CCLASSTRIB = "  ";
    EXPECT_EQ(Erro([&] { CalcularPreviaRTCItem(semClasse, v, kEmissao); }),
              "O item do produto 5 está sem classificação tributária (cClassTrib).\n\nEm "
              "Cadastros > Produtos > Produtos, edite o produto. Na aba ICMS, preencha Class. "
              "Tributária com o código aplicável e salve. Depois, confira e atualize o mesmo "
              "campo na aba Reforma Tributária do item da nota.");
    TItemPreviaRTC semRegra = Item();
    semRegra.CCLASSTRIB = "999999";
    EXPECT_EQ(Erro([&] { CalcularPreviaRTCItem(semRegra, v, kEmissao); }),
              "Não há regra vigente para o cClassTrib 999999 na data de emissão 10/03/2026.\n\n"
              "Em Cadastros > Fiscal > Nota Fiscal > Regras da Reforma Tributária, localize a "
              "classificação e cadastre a regra aplicável ou corrija sua vigência. O período deve "
              "incluir a data de emissão. Salve a regra e tente novamente.");
}

// The note totals run one preview per line on one connection; the statements are prepared
// once and keep working after an error.
TEST_F(PreviaRTCItem, OneConnectionForManyLines) {
    platform::db::Connection conexao(framework::kDefinicaoConexao);
    TPreviaRTCItem previa(conexao);
    TValoresRTCItem v;
    TItemPreviaRTC semRegra = Item();
    semRegra.CCLASSTRIB = "999999";
    EXPECT_THROW(previa.Calcular(semRegra, v, kEmissao), platform::db::DbError);
    for (int i = 1; i <= 3; ++i) {
        TItemPreviaRTC item = Item();
        item.NFSI_IDNFSAIDA = 0;
        item.NFSI_VLRTOTAL = Currency::FromInt(100 * i);
        previa.Calcular(item, v, kEmissao);
        EXPECT_EQ(v.Base, Currency::FromInt(100 * i));
    }
    previa.Calcular(Item(), v, kEmissao);
    EXPECT_EQ(v.Base, M("999"));
}

}  // namespace
}  // namespace invoicing
