// The cash flow over all five sources on a real database: the money available now, the
// window's days (card receivables and pending written cheques, no open deposit or debit), the
// report's days (open debits as cheques to pay, no card receivables), settled items left out,
// the drill-down of every title due that day, and the empty period.
#include "finance/cash/store/fluxo_caixa.h"

#include "finance/cash/testing/fluxo_caixa_teste.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"

#include <gtest/gtest.h>

namespace finance {
namespace {

using platform::base::Currency;
using teste::DiaFluxo;

// The result of Parse is dereferenced without a test, so v has to be a well-formed amount such as
// "100" or "-200".
Currency M(const char* v) {
    return *Currency::Parse(QString::fromLatin1(v));
}

class FluxoCaixaTest : public ::testing::Test {
protected:
    // Runs before each test, so each one starts from a newly prepared database. The database must
    // exist before the fixture rows are inserted into it.
    void SetUp() override {
        banco = std::make_unique<teste::BancoFinanceiro>(testsupport::BancoTeste::Modo::Embarcado,
                                                         framework::kDefinicaoConexao);
        teste::PrepararFluxoCaixa(*banco);
    }
    std::unique_ptr<teste::BancoFinanceiro> banco;
};

// The fixture has three balances: 100 in the cash book, 500 and -200 in the accounts. Value reads
// the current record, which is the first one because the loader ends with First; ValueAt names its
// row. The two calls differ only in the flag, which drops the account at -200.
TEST_F(FluxoCaixaTest, TheMoneyAvailableNow) {
    platform::db::MemoryTable todas, positivas;
    CarregarContasDisponiveis(todas, false);
    CarregarContasDisponiveis(positivas, true);
    ASSERT_EQ(todas.RecordCount(), 3);
    EXPECT_EQ(todas.Value("CONTA").toString(), "CAIXA");
    EXPECT_EQ(VariantParaMoeda(todas.ValueAt(0, todas.FieldIndex("SALDO"))), M("100"));
    EXPECT_EQ(todas.ValueAt(1, todas.FieldIndex("CONTA")).toString(), "BANCO UM / 0001 / 111");
    EXPECT_EQ(todas.ValueAt(1, todas.FieldIndex("TIPO")).toString(), "Conta Corrente");
    EXPECT_EQ(VariantParaMoeda(todas.ValueAt(1, todas.FieldIndex("SALDO"))), M("500"));
    EXPECT_EQ(VariantParaMoeda(todas.ValueAt(2, todas.FieldIndex("SALDO"))), M("-200"));
    ASSERT_EQ(positivas.RecordCount(), 2) << "the negative account left out";
}

// Covers the refusals, the four days with movements and an empty period, all with the same table.
// The open deposit of 50 on day 10 must not produce a row, which the count of four also proves.
TEST_F(FluxoCaixaTest, TheWindowsDays) {
    const struct {
        const char* texto;
        QDate inicio, fim;
    } recusas[] = {
        {"Data inicial não informada.", {}, DiaFluxo(31)},
        {"Data final não informada.", DiaFluxo(1), {}},
        {"A data final deve ser maior ou igual à data inicial.", DiaFluxo(2), DiaFluxo(1)}};
    platform::db::MemoryTable t;
    for (const auto& r : recusas) {
        // ADD_FAILURE is reached only if the load did not throw; the message then tells which of
        // the three checks answered.
        try {
            CarregarFluxoCaixa(t, r.inicio, r.fim, Currency());
            ADD_FAILURE() << r.texto;
        } catch (const platform::base::EErro& e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(r.texto));
        }
    }
    // The 400 is the sum of the three fixture balances, 100 + 500 - 200, and so the figure that
    // the window would pass as its opening balance.
    CarregarFluxoCaixa(t, DiaFluxo(1), DiaFluxo(31), M("400"));
    const struct {
        int dia;
        const char *semana, *chequesReceber, *receber, *chequesPagar, *pagar, *diferenca,
            *acumulado;
    } dias[] = {
        {5, "terça-feira", "0", "0", "0", "300", "-300", "100"},
        {12, "terça-feira", "0", "0", "30", "0", "-30", "70"},
        {15, "sexta-feira", "0", "80", "0", "0", "80", "150"},
        {20, "quarta-feira", "120", "40", "0", "0", "160", "310"},
    };
    // An assertion rather than an expectation: the loop below reads four rows and must not start
    // if there are fewer.
    ASSERT_EQ(t.RecordCount(), 4);
    for (int i = 0; i < 4; ++i) {
        const auto& d = dias[i];
        // Looks the column up by name in row i, so the checks do not depend on the order of the
        // fields.
        const auto v = [&t, i](const char* c) { return t.ValueAt(i, t.FieldIndex(c)); };
        EXPECT_EQ(v("DATA").toDate(), DiaFluxo(d.dia));
        EXPECT_EQ(v("DIA").toString(), QString::fromUtf8(d.semana)) << d.dia;
        EXPECT_EQ(VariantParaMoeda(v("VL_CHEQUE_RECEBER")), M(d.chequesReceber)) << d.dia;
        EXPECT_EQ(VariantParaMoeda(v("VL_RECEBER")), M(d.receber)) << d.dia;
        EXPECT_EQ(VariantParaMoeda(v("VL_CHEQUE_PAGAR")), M(d.chequesPagar)) << d.dia;
        EXPECT_EQ(VariantParaMoeda(v("VL_PAGAR")), M(d.pagar)) << d.dia;
        EXPECT_EQ(VariantParaMoeda(v("VL_DIFERENCA")), M(d.diferenca)) << d.dia;
        EXPECT_EQ(VariantParaMoeda(v("SaldoAcumulado")), M(d.acumulado)) << d.dia;
    }
    // The table still holds the four rows of March 2030, so finding it empty also shows that a
    // load replaces the old content.
    CarregarFluxoCaixa(t, QDate(2031, 1, 1), QDate(2031, 1, 31), M("400"));
    EXPECT_TRUE(t.IsEmpty()) << "an empty period: no rows, no message";
}

// The same fixture seen by the report: day 15 disappears with its card receivable, and day 12
// rises from 30 to 100 because the debit of 70 now counts.
TEST_F(FluxoCaixaTest, TheReportsDays) {
    TConsultaRelatorioFluxoFireDAC consulta;
    const TDadosRelatorioFluxo d = ConsultarFluxoCaixa(consulta, DiaFluxo(1), DiaFluxo(31));
    EXPECT_EQ(d.Empresa, "LOJA TESTE");
    EXPECT_EQ(d.Complemento, "SALA 2");
    ASSERT_EQ(d.Dias.size(), 3) << "no card receivables, no open deposit";
    EXPECT_EQ(d.Dias[0].Data, DiaFluxo(5));
    EXPECT_EQ(d.Dias[0].Diferenca, M("-300"));
    EXPECT_EQ(d.Dias[1].Data, DiaFluxo(12));
    EXPECT_EQ(d.Dias[1].ChequesPagar, M("100")) << "the written cheque and the open debit";
    EXPECT_EQ(d.Dias[2].Data, DiaFluxo(20));
    EXPECT_EQ(d.Dias[2].ChequesReceber, M("120")) << "the settled cheque left out";
    EXPECT_EQ(d.Dias[2].Receber, M("40"));
    // The received cheque of 120 plus the receivable of 40, with nothing to pay on that day.
    EXPECT_EQ(d.Dias[2].Diferenca, M("160"));
    const struct {
        QDate inicio, fim;
        QString mensagem;
    } falhas[] = {{{}, DiaFluxo(31), kMsgFluxoPeriodoInvalido},
                  {DiaFluxo(2), DiaFluxo(1), kMsgFluxoPeriodoInvalido},
                  {QDate(2031, 1, 1), QDate(2031, 1, 31), kMsgFluxoSemMovimento}};
    // The period errors and the empty result are different exception types; both are caught
    // through EErro, and the message tells them apart.
    for (const auto& f : falhas) {
        try {
            ConsultarFluxoCaixa(consulta, f.inicio, f.fim);
            ADD_FAILURE() << f.mensagem.toStdString();
        } catch (const platform::base::EErro& e) {
            EXPECT_EQ(e.Mensagem(), f.mensagem);
        }
    }
}

// Day 20 has an open receivable of 40 and a settled one of 500, and both are listed; the two
// received cheques of that day are not titles and stay out. The second call reuses the tables and
// must replace their rows.
TEST_F(FluxoCaixaTest, TheDrillDownListsEveryTitleOfTheDay) {
    platform::db::MemoryTable receber, pagar;
    CarregarDetalhesFluxo(receber, pagar, DiaFluxo(20));
    EXPECT_EQ(receber.RecordCount(), 2) << "the settled title too";
    EXPECT_TRUE(pagar.IsEmpty());
    CarregarDetalhesFluxo(receber, pagar, DiaFluxo(5));
    ASSERT_EQ(pagar.RecordCount(), 1);
    EXPECT_EQ(pagar.Value("FOR_RAZAOSOCIAL").toString(), "FORNECE");
    EXPECT_EQ(VariantParaMoeda(pagar.Value("PAG_VALOR")), M("300"));
}

}  // namespace
}  // namespace finance
