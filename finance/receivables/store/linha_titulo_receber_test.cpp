/*
 * Runs the calculated-fields handler on an in-memory table, with no database behind it. The
 * fixture pins the clock of the title calculations to one day, so the days late, and with them the
 * interest, come out the same on any run. The test builds the columns by hand, appends an open and
 * a cancelled row, and calls the handler on each after moving to it.
 */
#include "finance/receivables/store/linha_titulo_receber.h"

#include "finance/receivables/core/calculos_titulo.h"
#include "platform/base/currency.h"
#include "platform/db/memory_table.h"

#include <gtest/gtest.h>

namespace finance {
namespace {

using platform::base::Currency;

const QDate kHoje(2026, 3, 10);

Currency M(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

class LinhaTituloTest : public ::testing::Test {
protected:
    void SetUp() override {
        DefinirRelogioTitulos([] { return kHoje; });
    }
    // An empty function takes the fixed day out again, so it does not outlast the test.
    void TearDown() override { DefinirRelogioTitulos({}); }
};

TEST_F(LinhaTituloTest, TableRowFormReadsDatesMoneyAndNulls) {
    platform::db::MemoryTable t;
    const auto campo = [&t](const char* nome, platform::db::FieldType tipo) {
        platform::db::MemoryField f;
        f.name = QString::fromLatin1(nome);
        f.type = tipo;
        t.AddField(f);
    };
    using platform::db::FieldType;
    campo("REC_SITUACAO", FieldType::VarChar);
    campo("REC_VALOR", FieldType::Numeric);
    campo("REC_VALOR_AMORTIZADO", FieldType::Numeric);
    campo("REC_TPJURO", FieldType::VarChar);
    campo("REC_TPTAXAJURO", FieldType::VarChar);
    campo("REC_VLRJURO", FieldType::Numeric);
    campo("REC_DTVENCIMENTO", FieldType::Date);
    for (const char* c : {"calc_VlrJuros", "calc_VlrDescontos", "calc_VlrTotal"})
        campo(c, FieldType::Numeric);
    t.Open();
    // Four days late at 1.5 a day gives 6 of interest, and 200 + 6 = 206. The null amortised
    // amount has to read as 0 for that total to hold.
    t.Append({"A", QVariant::fromValue(M("200")), QVariant(), "V", "D",
              QVariant::fromValue(M("1.5")), kHoje.addDays(-4)});
    t.Append({"C", QVariant::fromValue(M("50")), QVariant(), "V", "D",
              QVariant::fromValue(M("1.5")), kHoje.addDays(-4)});
    // The handler works on the current row, so the table must be positioned before the call.
    ASSERT_TRUE(t.First());
    CalcularCamposTituloReceber(t);
    EXPECT_EQ(t.Value("calc_VlrJuros").value<Currency>(), M("6"));
    EXPECT_EQ(t.Value("calc_VlrDescontos").value<Currency>(), M("0"));
    EXPECT_EQ(t.Value("calc_VlrTotal").value<Currency>(), M("206"));
    // This row is just as late as the first; its situation "C" alone makes the total null instead
    // of 0 or 56.
    ASSERT_TRUE(t.Next());
    CalcularCamposTituloReceber(t);
    EXPECT_TRUE(t.Value("calc_VlrTotal").isNull());
}

}  // namespace
}  // namespace finance
