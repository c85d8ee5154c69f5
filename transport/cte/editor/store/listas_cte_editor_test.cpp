// The editor's lookups on a fresh database: the tax-reform classifications, unfiltered and for
// a model and a day, the stored own debits and the preview the database computes.
#include "transport/cte/editor/store/listas_cte_editor.h"

#include "transport/cte/tables/store/testing/banco_cte_teste.h"

#include <gtest/gtest.h>

namespace transport {
namespace {

using platform::base::Currency;
using platform::db::MemoryTable;

// Keeps the codes starting with 99, which the fixture inserts, so other classifications in the
// database cannot affect the comparison. Row order is preserved, so the expected lists check the
// sorting too.
QStringList Codigos(const MemoryTable& t) {
    QStringList c;
    for (int r = 0; r < t.RecordCount(); ++r) {
        const QString codigo = t.ValueAt(r, t.FieldIndex("CCLASSTRIB")).toString().trimmed();
        if (codigo.startsWith("99"))
            c << codigo;
    }
    return c;
}

// Seeds classifications before each test. 990001 and 990002 are each open to one model, and the
// later ones each break or limit one condition of the filtered list, so a wrong result points to
// the condition at fault.
class ListasCTeEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto classe = [&](const char* codigo, const char* cte, const char* cteos) {
            banco.Exec(
                "insert into TB_RTC_CLASSIFICACAO (CCLASSTRIB, CST_IBSCBS, DESCRICAO, "
                "IND_CTE, IND_CTEOS) values (?, '000', ?, ?, ?)",
                {QString::fromLatin1(codigo), QStringLiteral("CLASSE ") + codigo,
                 QString::fromLatin1(cte), QString::fromLatin1(cteos)});
        };
        // A null fim leaves the rule without an end date.
        const auto regra = [&](const char* codigo, const char* inicio, const QVariant& fim,
                               const char* cst, const char* pendente) {
            banco.Exec(
                "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA, "
                "DT_FIM_VIGENCIA, CST_IBSCBS, ALIQ_IBSUF, ALIQ_IBSMUN, ALIQ_CBS, "
                "CBS_PENDENTE) values (?, 'REGRA', ?, ?, ?, 0.1, 0, 0.9, ?)",
                {QString::fromLatin1(codigo), QString::fromLatin1(inicio), fim,
                 QString::fromLatin1(cst), QString::fromLatin1(pendente)});
        };
        classe("990001", "1", "0");
        regra("990001", "2026-01-01", QVariant(), "000", "N");
        classe("990002", "0", "1");
        regra("990002", "2026-01-01", QVariant(), "000", "N");
        classe("990003", "1", "1");
        // The pending CBS keeps this one out of the filtered list for both models.
        regra("990003", "2026-01-01", QVariant(), "000", "S");
        classe("990004", "1", "1");
        regra("990004", "2027-06-01", QVariant(), "000", "N");
        classe("990005", "1", "1");
        regra("990005", "2026-01-01", QStringLiteral("2026-12-31"), "000", "N");
        // Has no rule, so it is missing even from the unfiltered list.
        classe("990006", "1", "1");
        classe("990007", "1", "1");
        // The rule's CST 200 differs from the classification's 000: the unfiltered list joins by
        // code alone and shows it, the filtered one does not.
        regra("990007", "2026-01-01", QVariant(), "200", "N");
    }
    teste::BancoCTeTeste banco;
};

TEST_F(ListasCTeEditorTest, ClassificationsUnfilteredAndByModelAndDay) {
    MemoryTable t;
    CarregarClassificacoesCTe(t);
    EXPECT_EQ(Codigos(t),
              (QStringList{"990001", "990002", "990003", "990004", "990005", "990007"}));
    EXPECT_EQ(t.FieldDef(0).name, "CCLASSTRIB");
    EXPECT_EQ(t.FieldDef(1).name, "DESCRICAO");
    // On this day 990004 has not started and 990005 ended the day before, so only the model flag
    // separates this result from the next.
    CarregarClassificacoesCTe(t, 0, QDate(2027, 1, 1));
    EXPECT_EQ(Codigos(t), QStringList{"990001"});
    CarregarClassificacoesCTe(t, 1, QDate(2027, 1, 1));
    EXPECT_EQ(Codigos(t), QStringList{"990002"});
    // The rule of 990005 was in force on its last day; 990004's not yet.
    CarregarClassificacoesCTe(t, 1, QDate(2026, 12, 31));
    EXPECT_EQ(Codigos(t), (QStringList{"990002", "990005"}));
    // The first day of a rule counts: 990004 starts on exactly this date.
    CarregarClassificacoesCTe(t, 0, QDate(2027, 6, 1));
    EXPECT_EQ(Codigos(t), (QStringList{"990001", "990004"}));
}

TEST_F(ListasCTeEditorTest, OwnDebitsAndThePreviewOfTheDatabase) {
    banco.InserirCTe(1, 1);
    // The CT-e exists but has no row of debits yet, which must read as nothing and not as zeros.
    EXPECT_FALSE(LerDebitosGravadosCTe(1, 1).has_value());
    banco.Exec(
        "insert into TB_CTE_RTC_FEDERAL (ID_CTE, ID_CTE_SERIE, PIS_PROPRIO, "
        "COFINS_PROPRIO) values (1, 1, 1.5, 7)");
    const auto debitos = LerDebitosGravadosCTe(1, 1);
    ASSERT_TRUE(debitos.has_value());
    EXPECT_EQ(debitos->first.ToString(2), "1,50");
    EXPECT_EQ(debitos->second.ToString(2), "7,00");

    TEntradaPreviaRTCCTe e;
    e.Classe = "990001";
    e.Modelo = 0;
    e.Emissao = QDateTime(QDate(2027, 1, 1), QTime(10, 0));
    e.Prestacao = Currency::FromInt(1000);
    e.ICMS = Currency::FromInt(120);
    // The base is 1000 - 120 = 880. The rates of 990001's rule then give 0.1% = 0.88 for the
    // state, 0% for the municipality and 0.9% = 7.92 for the CBS.
    const TPreviaRTCCTe p = CalcularPreviaRTCCTe(e);
    // From 2027 the ICMS leaves the base; the own debits no longer do.
    EXPECT_EQ(TextoPreviaRTCCTe(e.Classe, p),
              QString::fromUtf8("RTC: 990001\r\nBase: 880,00\r\nIBS UF: 0,88\r\nIBS município: "
                                "0,00\r\nCBS: 7,92"));
    e.Emissao = QDateTime(QDate(2026, 6, 1), QTime(10, 0));
    e.Pis = Currency::FromInt(10);
    e.Cofins = Currency::FromInt(20);
    // In 2026 the ICMS and both own debits are deducted: 1000 - 120 - 10 - 20 = 850.
    EXPECT_EQ(CalcularPreviaRTCCTe(e).Base.ToString(2), "850,00");
}

}  // namespace
}  // namespace transport
