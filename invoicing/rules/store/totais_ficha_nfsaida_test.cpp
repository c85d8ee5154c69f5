/*
 * Runs the draft totals on in-memory item and service tables, with the company, the tax rule and
 * one product in a real database. The cases cover rounding line by line, the IRRF and the NF-e
 * configuration flag for services, and a line that fails halfway. The lines carry no stored note,
 * so their IBS/CBS has to come from the rule inserted by the suite setup. The expected amounts are
 * chosen so that rounding the sum instead of each line would give another result.
 */
#include "invoicing/rules/store/totais_ficha_nfsaida.h"

#include <gtest/gtest.h>

#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"

namespace invoicing {
namespace {

using platform::db::FieldType;
using platform::db::MemoryField;
using platform::db::MemoryTable;

Currency M(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

const QDate kEmissao(2026, 5, 4);

// The draft's item and service tables with the columns the totals read.
void Campo(MemoryTable& t, const QString& nome, FieldType tipo) {
    MemoryField f;
    f.name = nome;
    f.type = tipo;
    t.AddField(f);
}

// Columns are created in the order integers, texts, amounts, and Append fills a row by position. A
// column added to one of the lists shifts the values of the Append calls in this file.
void Campos(MemoryTable& t, const QStringList& inteiros, const QStringList& textos,
            const QStringList& valores) {
    for (const QString& c : inteiros)
        Campo(t, c, FieldType::Integer);
    for (const QString& c : textos)
        Campo(t, c, FieldType::VarChar);
    for (const QString& c : valores)
        Campo(t, c, FieldType::Numeric);
    t.Open();
}

// A part of the amount columns that the totals ask for; the expected sums count the absent ones,
// such as the discount, as zero.
const QStringList kValoresItem = {"NFSI_QUANTIDADE", "NFSI_VLRUNITARIO", "NFSI_VLRTOTAL",
                                  "NFSI_FRETE", "NFSI_VICMSDESON"};

class TotaisFicha : public framework::teste::TesteComBanco<framework::teste::BancoSessao> {
protected:
    static void SetUpTestSuite() {
        TesteComBanco::SetUpTestSuite();
        banco_->Exec("delete from TB_RTC_REGRA where CCLASSTRIB = '000001'");
        banco_->Exec(
            "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA, CST_IBSCBS, "
            "ALIQ_IBSUF, ALIQ_IBSMUN, ALIQ_CBS) values ('000001', 'REGRA', '2026-01-01', '000', "
            "0.1, 0, 0.9)");
        banco_->Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, CCLASSTRIB) values (801, "
            "'SERVICO', '000001')");
        // 'S' turns on the deduction of NFSI_VICMSDESON from the note total, which the first test
        // depends on.
        banco_->Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_INDDEDUZDESON) values "
            "(1, 'S') matching (EMP_IDEMPRESA)");
    }

    void SetUp() override {
        itens_.Clear();
        servicos_.Clear();
        Campos(itens_, {"NFSI_SERIE", "NFSI_IDNFSAIDA", "NFSI_IDNFSAIDAITEM", "NFSI_IDPRODUTO"},
               {"CCLASSTRIB"}, kValoresItem);
        Campos(servicos_, {"NFSS_SERIE", "NFSS_IDNFSAIDA", "NFSS_IDNFSSERVICO", "NFSS_IDPRODUTO"},
               {}, {"NFSS_VLTOTAL", "NFSS_ISSQN_VLBC", "NFSS_ISSQN_VLIMPOSTO"});
    }

    // A new line (no stored note) of classification 000001.
    void Item(const char* qtd, const char* unitario, const char* total, const char* frete,
              const char* desonerado = "0") {
        itens_.Append({QVariant(), 0, 0, 801, "000001", QVariant::fromValue(M(qtd)),
                       QVariant::fromValue(M(unitario)), QVariant::fromValue(M(total)),
                       QVariant::fromValue(M(frete)), QVariant::fromValue(M(desonerado))});
    }

    MemoryTable itens_, servicos_;
};

TEST_F(TotaisFicha, LinesRoundedOneByOneWithTheirIBSCBS) {
    Item("1", "10", "10", "0.006");
    Item("0", "0", "15", "0.006");  // quantity 0 with a total: the total counts
    Item("1", "5", "5", "0.005");
    Item("1", "5", "5", "0.015", "10");
    // A middle row, so that a walk leaving the table on its first or last row would be noticed.
    itens_.MoveTo(1);
    TTotaisFichaNFSaida t;
    LerTotaisFichaNFSaida(itens_, servicos_, t, 1.5, kEmissao);
    EXPECT_EQ(itens_.RecNo(), 1) << "the current row is restored";
    // A half cent goes to the even side: 0.005 falls to 0.00 and 0.015 rises to 0.02. Rounding the
    // sum of 0.032 would give 0.03.
    EXPECT_DOUBLE_EQ(t.Frete, 0.04);  // 0.01 + 0.01 + 0.00 + 0.02
    EXPECT_DOUBLE_EQ(t.ValorProdutos, 35);
    EXPECT_DOUBLE_EQ(t.ValorIRRF, 0) << "no services";
    // The company deducts the desonerated ICMS: 35 + 0.04 - 10.
    EXPECT_NEAR(t.ValorNota, 25.04, 1e-9);
    EXPECT_FALSE(t.NFeConfigurada);
    // IBS/CBS of the four lines: 0.1 % and 0.9 % of each total with its freight.
    EXPECT_EQ(t.BaseIBSCBS, M("35.032"));
    // The lines add up to 0.33, while 0.9 % of the whole 35.032 would round to 0.32.
    EXPECT_EQ(t.CBS, M("0.09") + M("0.14") + M("0.05") + M("0.05"));
}

TEST_F(TotaisFicha, ServicesIRRFAndTheConfiguration) {
    banco_->Exec(
        "update or insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG) values (1) "
        "matching (ID_NFELETRONICACFG)");
    servicos_.Append({QVariant(), 0, 0, 801, QVariant::fromValue(M("1000")),
                      QVariant::fromValue(M("1000")), QVariant::fromValue(M("50"))});
    TTotaisFichaNFSaida t;
    LerTotaisFichaNFSaida(itens_, servicos_, t, 1.5, kEmissao);
    EXPECT_DOUBLE_EQ(t.ServicosTotal, 1000);
    // 1.5 % of the ISS base of 1000; the note total is the 1000 of services less these 15.
    EXPECT_DOUBLE_EQ(t.ValorIRRF, 15);
    EXPECT_DOUBLE_EQ(t.ValorNota, 985);
    EXPECT_EQ(t.BaseIBSCBS, M("950"));  // 2026: the total less the ISS (no PIS/COFINS here)
    EXPECT_TRUE(t.NFeConfigurada);
    // Removed again because the suite shares the database and the first test expects
    // NFeConfigurada to be false.
    banco_->Exec("delete from TB_NFELETRONICA_CFG");
}

TEST_F(TotaisFicha, AFailingLineEndsTheTotalsWithTheRowRestored) {
    Item("1", "10", "10", "0");
    // The values stop after the quantity. The empty class is what makes this second line fail,
    // after a good first one.
    itens_.Append({QVariant(), 0, 0, 802, QString(), QVariant::fromValue(M("1"))});
    itens_.MoveTo(0);
    TTotaisFichaNFSaida t;
    try {
        LerTotaisFichaNFSaida(itens_, servicos_, t, 0, kEmissao);
        ADD_FAILURE() << "a line without classification";
    } catch (const platform::db::DbError& e) {
        EXPECT_TRUE(e.Mensagem().startsWith(
            "O item do produto 802 está sem classificação tributária (cClassTrib)."));
    }
    EXPECT_EQ(itens_.RecNo(), 0);
    // With an invalid date the same call must raise too.
    EXPECT_THROW(LerTotaisFichaNFSaida(itens_, servicos_, t, 0, QDate()), platform::db::DbError);
}

}  // namespace
}  // namespace invoicing
