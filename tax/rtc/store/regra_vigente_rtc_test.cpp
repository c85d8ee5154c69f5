/*
 * Checks the database side of the rules: which rule covers a date, what the item preview computes
 * from it, and whether the value procedure agrees with the program's own calculation. One database
 * is filled once and shared by the tests through a static pointer. The tests only read it or try
 * inserts that must fail, so they do not depend on their order; a test that stored a rule would
 * change what the others see.
 */
#include "tax/rtc/store/regra_vigente_rtc.h"

#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "tax/rtc/core/calculo_rtc.h"
#include "tax/rtc/testing/casos_valor_rtc_teste.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

namespace tax {
namespace {

using platform::base::Currency;
using platform::db::Connection;

// One database for the suite with the fixture rules of three classifications.
class RegrasRTCBancoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco = new testsupport::BancoTeste();
        const QDate hoje(2027, 3, 10);
        Connection c(banco->Params());
        // 000001: two starts (the later one is the new rate) and an open end.
        Regra(c, "000001", QDate(2026, 1, 1), {}, "0.1", "0", "0.9");
        // Both rules of 000001 are open, so both cover a date in 2027; the tests expect the one
        // with the later start, 17.7 and not 0.1.
        Regra(c, "000001", QDate(2027, 1, 1), {}, "17.7", "0", "8.8");
        // 410004: one ended yesterday; one starting tomorrow.
        Regra(c, "410004", QDate(2026, 1, 1), hoje.addDays(-1), "1", "0", "2");
        // The first rule ends on 2027-03-09 and this one starts on 2027-03-11, which leaves
        // 2027-03-10 as a single day without a rule.
        Regra(c, "410004", hoje.addDays(1), {}, "3", "0", "4");
        // 620001: reductions and deferrals of its own.
        c.ExecSQL(
            "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA, CST_IBSCBS, "
            "ALIQ_IBSUF, ALIQ_IBSMUN, ALIQ_CBS, P_RED_IBSUF, P_RED_IBSMUN, P_RED_CBS, P_DIF_IBSUF, "
            "P_DIF_CBS, IND_MONOFASICO) values ('620001', 'GLP', '2026-01-01', '620', 26.5, 0, "
            "26.5, 40, 0, 40, 30, 100, 'S')");
    }
    // The database is released after the last test of the suite; the tests themselves must not
    // delete it.
    static void TearDownTestSuite() {
        delete banco;
        banco = nullptr;
    }
    // An invalid fim is bound as NULL, which means an open end. A row the table refuses comes out
    // as DbError, which the last test relies on.
    static void Regra(Connection& c, const char* classe, QDate inicio, QDate fim, const char* uf,
                      const char* mun, const char* cbs) {
        c.ExecSQL(
            "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA, DT_FIM_VIGENCIA, "
            "CST_IBSCBS, ALIQ_IBSUF, ALIQ_IBSMUN, ALIQ_CBS) values (:C, 'REGRA', :I, :F, '000', "
            ":U, :M, :B)",
            {QString(classe), inicio, fim.isValid() ? QVariant(fim) : QVariant(),
             QString(uf).toDouble(), QString(mun).toDouble(), QString(cbs).toDouble()});
    }
    // The preview of an item of total 1000 with the given exclusions.
    static QVariantList Previa(const QString& classe, QDate data,
                               const QVariantList& valores = {}) {
        // Each call opens its own connection, so a preview that raises leaves nothing behind for
        // the next call.
        Connection c(banco->Params());
        platform::db::Query q(c);
        q.SetSQL(
            "SELECT * FROM SP_NFE_RTC_ITEM_PREVIA(:CLASSE,:DATA,:QTD,:UNITARIO,:TOTAL,:DESCONTO,"
            ":FRETE,:SEGURO,:DESPESA,:II,:PIS,:COFINS,:ICMS,:DEST,:FCP,:ANP,:MONO)");
        const QStringList nomes = {"QTD",    "UNITARIO", "TOTAL", "DESCONTO", "FRETE",
                                   "SEGURO", "DESPESA",  "II",    "PIS",      "COFINS",
                                   "ICMS",   "DEST",     "FCP"};
        q.ParamByName("CLASSE").SetAsString(classe);
        q.ParamByName("DATA").SetAsDate(data);
        // Values are matched to parameters by position and missing ones become 0: {1, 1000, 1000}
        // sets quantity, unit price and total only. The order of nomes must therefore match the
        // lists the tests pass.
        for (int i = 0; i < nomes.size(); ++i)
            q.ParamByName(nomes[i]).SetValue(i < valores.size() ? valores[i] : QVariant(0));
        q.ParamByName("ANP").Clear();
        q.ParamByName("MONO").SetAsInteger(0);
        q.Open();
        // Position 0 is the base, 1 to 3 are the amounts of IBS UF, IBS Mun and CBS, and 4 and 6
        // the rates of IBS UF and CBS. Each column is read as Currency, so the result must hold
        // numbers only.
        QVariantList r;
        for (int i = 0; i < q.FieldCount(); ++i)
            r << q.Fields(i).AsCurrency().ToDouble();
        q.Close();
        return r;
    }
    static testsupport::BancoTeste* banco;
};

// A static member that is not inline needs this definition outside the class; it stays null until
// SetUpTestSuite runs.
testsupport::BancoTeste* RegrasRTCBancoTest::banco = nullptr;

TEST_F(RegrasRTCBancoTest, TheRuleInForceOrNone) {
    const QDate hoje(2027, 3, 10);
    const struct {
        const char* classe;
        QDate data;
        const char* inicio;  // empty: no rule
    } casos[] = {
        {"000001", QDate(2025, 12, 31), ""},
        {"000001", QDate(2026, 1, 1), "2026-01-01"},
        {"000001", QDate(2026, 12, 31), "2026-01-01"},
        {"000001", QDate(2027, 1, 1), "2027-01-01"},
        {" 000001 ", QDate(2040, 1, 1), "2027-01-01"},
        {"410004", hoje.addDays(-1), "2026-01-01"},
        {"410004", hoje, ""},
        {"410004", hoje.addDays(1), "2027-03-11"},
        {"999999", hoje, ""},
        {"", hoje, ""},
    };
    Connection c(banco->Params());
    for (const auto& k : casos) {
        const auto regra = RegraRTCVigente(c, k.classe, k.data);
        const QString esperado = k.inicio;
        // No rule gives a null QString, which Qt holds equal to the empty text used in the table
        // for "no rule".
        EXPECT_EQ(regra ? regra->Inicio.toString(Qt::ISODate) : QString(), esperado)
            << k.classe << " " << k.data.toString(Qt::ISODate).toStdString();
    }
    const auto nova = RegraRTCVigente(c, "000001", QDate(2027, 6, 1));
    ASSERT_TRUE(nova);
    EXPECT_EQ(nova->AliquotaIBSUF, *Currency::Parse("17.7"));
    EXPECT_FALSE(nova->Fim.isValid());
}

// Where RegraRTCVigente returns nothing, the preview must raise. The cases are a gap between two
// rules, an unknown code, blanks only and a date before the first start.
TEST_F(RegrasRTCBancoTest, PreviewWithoutRuleRaisesItsName) {
    for (const auto& [classe, data] : {std::pair{QString("410004"), QDate(2027, 3, 10)},
                                       std::pair{QString("999999"), QDate(2027, 1, 1)},
                                       std::pair{QString("   "), QDate(2027, 1, 1)},
                                       std::pair{QString("000001"), QDate(2025, 1, 1)}}) {
        try {
            Previa(classe, data, {1, 1000, 1000});
            ADD_FAILURE() << classe.toStdString();
        } catch (const platform::db::DbError& e) {
            EXPECT_TRUE(platform::db::ErrorText(e).contains("EX_RTC_SEM_REGRA"))
                << platform::db::ErrorText(e).toStdString();
        }
    }
}

TEST_F(RegrasRTCBancoTest, PreviewBaseExclusionsByYearAndAmounts) {
    // total 1000, discount 10, freight 20, insurance 5, expenses 3, II 2, PIS 16.5, COFINS 76,
    // ICMS 180.005, destination ICMS 10.004, FCP 2
    const QVariantList item = {1, 1000, 1000, 10, 20, 5, 3, 2, 16.5, 76, 180.005, 10.004, 2};
    const struct {
        QDate data;
        double base;
    } casos[] = {
        {QDate(2026, 5, 1), 735.49},  // 1020 - 180.01 - 10.00 - 2.00 - 16.5 - 76
        {QDate(2027, 5, 1), 827.99},  // ICMS, DEST and FCP only
        {QDate(2032, 12, 31), 827.99},
        {QDate(2033, 1, 1), 1020.0},  // nothing excluded
    };
    for (const auto& c : casos) {
        const QVariantList r = Previa("000001", c.data, item);
        // Stops the test on a wrong column count, since the lines below index into the list.
        ASSERT_EQ(r.size(), 7);
        EXPECT_EQ(r[0].toDouble(), c.base) << c.data.toString(Qt::ISODate).toStdString();
    }
    // 2027 rule: IBS UF 17.7, IBS Mun 0, CBS 8.8 over 819.99.
    QVariantList r = Previa("000001", QDate(2027, 5, 1), item);
    const double base = 827.99;
    // The two zeros are reduction and deferral, so the amount is base times rate: 827.99 at 17.7 %
    // is 146.55423 before rounding.
    EXPECT_EQ(r[1].toDouble(), CalcularValorRTC(base, 17.7, 0, 0));
    EXPECT_EQ(r[2].toDouble(), 0.0);
    EXPECT_EQ(r[3].toDouble(), CalcularValorRTC(base, 8.8, 0, 0));
    EXPECT_EQ(r[4].toDouble(), 17.7);
    EXPECT_EQ(r[6].toDouble(), 8.8);

    // The rule's reduction and deferral: 1234.56 at 26.5 less 40, 30 % and 100 % deferred.
    r = Previa("620001", QDate(2033, 1, 1), {1, 1234.56, 1234.56});
    EXPECT_EQ(r[0].toDouble(), 1234.56);
    EXPECT_EQ(r[1].toDouble(), 137.41);
    EXPECT_EQ(r[3].toDouble(), 0.0);

    try {
        // The eleventh value is the ICMS: 100 - 100.01 leaves -0.01, which must raise an error.
        Previa("000001", QDate(2027, 5, 1), {1, 100, 100, 0, 0, 0, 0, 0, 0, 0, 100.01});
        ADD_FAILURE() << "a negative base is never clipped to 0";
    } catch (const platform::db::DbError& e) {
        EXPECT_TRUE(platform::db::ErrorText(e).contains("EX_RTC_BASE_NEGATIVA"))
            << platform::db::ErrorText(e).toStdString();
    }
}

// Each shared case runs through both calculations. A negative esperado marks input that has to be
// refused, so such a case passes only by way of the catch block.
TEST_F(RegrasRTCBancoTest, TheDatabaseIntegerRuleGivesTheProgramsAmounts) {
    Connection c(banco->Params());
    for (const auto& k : CasosValorRTC()) {
        platform::db::Query q(c);
        q.SetSQL("select VALOR from SP_RTC_VALOR(:B, :A, :R, :D)");
        const double valores[] = {k.base, k.aliquota, k.reducao, k.diferimento};
        const char* nomes[] = {"B", "A", "R", "D"};
        for (int i = 0; i < 4; ++i)
            q.ParamByName(nomes[i]).SetAsCurrency(Currency::FromDoubleBankers(valores[i]));
        try {
            q.Open();
            // Reaching this line means that the database accepted the input, which is wrong for a
            // case marked negative.
            ASSERT_GE(k.esperado, 0) << k.nome << " accepted by the database";
            EXPECT_EQ(q.Fields(0).AsCurrency().ToDouble(),
                      CalcularValorRTC(k.base, k.aliquota, k.reducao, k.diferimento))
                << k.nome;
            q.Close();
        } catch (const platform::db::DbError& e) {
            EXPECT_LT(k.esperado, 0) << k.nome << ": " << platform::db::ErrorText(e).toStdString();
            EXPECT_TRUE(platform::db::ErrorText(e).contains("EX_RTC_VALOR_INVALIDO")) << k.nome;
        }
    }
}

TEST_F(RegrasRTCBancoTest, AnEndBeforeTheStartIsRefusedByTheTable) {
    Connection c(banco->Params());
    // 000002 has no other rule, so only the end one day before the start can cause the refusal.
    EXPECT_THROW(Regra(c, "000002", QDate(2027, 1, 2), QDate(2027, 1, 1), "1", "1", "1"),
                 platform::db::DbError);
    // Repeats the classification and start of a rule stored in SetUpTestSuite.
    EXPECT_THROW(Regra(c, "000001", QDate(2026, 1, 1), {}, "1", "1", "1"), platform::db::DbError)
        << "one rule per classification and start";
}

}  // namespace
}  // namespace tax
