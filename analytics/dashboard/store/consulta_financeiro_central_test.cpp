// The dashboard's finance page on a real database of open and settled titles around today.
#include "analytics/dashboard/store/consulta_financeiro_central.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/db/connection.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

namespace analytics {
namespace {

// The fixture registers the test database under this name and the reader is given the same one.
const QString kDefinicao = QStringLiteral("FinanceiroCentralTeste");

// Holds the test database and registers its connection, so that LerFinanceiroCentral can reach it
// by definition name as it would any other.
class BancoFinanceiro {
public:
    // The member banco is already built when this body runs, so its parameters can be used here.
    BancoFinanceiro() { testsupport::RegistrarDefinicao(kDefinicao, banco.Params()); }
    void Exec(const QString& sql, const QVariantList& v = {}) {
        platform::db::Connection c(banco.Params());
        c.ExecSQL(sql, v);
    }
    testsupport::BancoTeste banco;
};

class FinanceiroCentralTest : public framework::teste::TesteComBanco<BancoFinanceiro> {
protected:
    // Inserts a receivable due the given number of days from today; a negative number is in the
    // past. Dates are relative because the reader takes the current date itself. No customer is
    // given, so the name falls back to the text for a missing record.
    static void Receber(int codigo, int dias, double valor, double amortizado = 0,
                        const char* situacao = "A") {
        banco_->Exec(
            "insert into TBCONTAR (REC_IDRECEBER, REC_SITUACAO, REC_NUMDOCUMENTO, "
            "REC_DTVENCIMENTO, REC_VALOR, REC_VALOR_AMORTIZADO) values (:C, :S, :D, :V, :X, :A)",
            {codigo, QString::fromLatin1(situacao), QStringLiteral("R%1").arg(codigo),
             QDate::currentDate().addDays(dias), valor, amortizado});
    }
    static void Pagar(int codigo, int dias, double valor) {
        banco_->Exec(
            "insert into TBCONTAP (PAG_IDPAGAR, PAG_SITUACAO, PAG_NUMDOCUMENTO, PAG_DTVENCIMENTO, "
            "PAG_VALOR) values (:C, 'A', :D, :V, :X)",
            {codigo, QStringLiteral("P%1").arg(codigo), QDate::currentDate().addDays(dias), valor});
    }
    // Reads the page with the given cut; by default there is none and the detail lists all open
    // titles.
    static TPaginaCentral Ler(const QString& recorte = {}) {
        TFiltroCentral f;
        f.Periodo = {QDate(2000, 1, 1), QDate(2000, 1, 1)};  // not used
        f.Recorte = recorte;
        TPaginaCentral p;
        LerFinanceiroCentral(kDefinicao, f, p);
        return p;
    }
};

TEST_F(FinanceiroCentralTest, WithoutTitlesEveryCardIsZeroAndTheWeekIsThere) {
    const TPaginaCentral p = Ler();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(p.Indicadores[i].Valor, Currency()) << i;
    EXPECT_EQ(p.Indicadores[0].Observacao, QString::fromUtf8("0 título(s) • principal em aberto"));
    // The week comes from generated days, not from titles, so its seven points are there on an
    // empty database, from tomorrow to seven days ahead.
    ASSERT_EQ(p.Principal.Pontos.size(), 7);
    EXPECT_EQ(p.Principal.Pontos[0].Chave,
              QDate::currentDate().addDays(1).toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_EQ(p.Principal.Pontos[6].Rotulo,
              QDate::currentDate().addDays(7).toString(QStringLiteral("dd/MM")));
    EXPECT_EQ(p.Principal.Pontos[3].Valor, Currency());
    EXPECT_EQ(p.Complementar.Pontos.size(), 3);
    EXPECT_EQ(p.Detalhe.TotalLinhas, 0);
}

// Places titles on both sides of each date bound, then checks the cards, the charts and the
// detail, and finally each cut.
TEST_F(FinanceiroCentralTest, OverdueTheWeekAheadDelaysAndCuts) {
    Receber(1, -3, 100, 30);  // 70 open, 3 days late
    Receber(2, 0, 40);        // due today: neither late nor ahead
    Receber(3, 7, 25);
    Receber(4, 8, 11);
    Receber(5, -10, 5);
    Receber(6, -40, 9);
    Receber(7, -5, 1000, 0, "B");  // settled
    Pagar(1, -1, 50);
    Pagar(2, 1, 20);
    const TPaginaCentral p = Ler();
    // The overdue receivables are 70 + 5 + 9 = 84, from three titles; the settled one of 1000 is
    // left out.
    EXPECT_EQ(p.Indicadores[0].Valor, Currency::FromInt(84));
    EXPECT_EQ(p.Indicadores[0].Observacao, QString::fromUtf8("3 título(s) • principal em aberto"));
    EXPECT_EQ(p.Indicadores[1].Valor, Currency::FromInt(50));
    EXPECT_EQ(p.Indicadores[1].Observacao, QString::fromUtf8("1 título(s) • principal em aberto"));
    // Only the title due in exactly seven days counts; today's 40 and the 11 due in eight days
    // stay outside.
    EXPECT_EQ(p.Indicadores[2].Valor, Currency::FromInt(25));
    EXPECT_EQ(p.Indicadores[2].Observacao, QString::fromUtf8("A partir de amanhã"));
    EXPECT_EQ(p.Indicadores[3].Valor, Currency::FromInt(20));
    // Payables are the compared series, so tomorrow's 20 is in Anterior of the first point, while
    // the receivable of 25 is in Valor of the last.
    EXPECT_EQ(p.Principal.Pontos[0].Anterior, Currency::FromInt(20));
    EXPECT_EQ(p.Principal.Pontos[6].Valor, Currency::FromInt(25));
    EXPECT_EQ(p.Principal.Serie, QStringLiteral("A receber"));
    ASSERT_EQ(p.Complementar.Pontos.size(), 3);
    EXPECT_EQ(p.Complementar.Pontos[0].Valor, Currency::FromInt(70));
    EXPECT_EQ(p.Complementar.Pontos[1].Valor, Currency::FromInt(5));
    EXPECT_EQ(p.Complementar.Pontos[2].Valor, Currency::FromInt(9));
    EXPECT_EQ(p.Complementar.Pontos[0].Rotulo, QStringLiteral("1 a 7 dias"));
    EXPECT_EQ(p.Complementar.Pontos[0].Chave, QStringLiteral("1"));
    EXPECT_EQ(p.Complementar.Pontos[2].Rotulo, QStringLiteral("Acima de 30 dias"));
    // Six open receivables and two open payables.
    EXPECT_EQ(p.Detalhe.TotalLinhas, 8);
    EXPECT_EQ(p.Detalhe.Linhas[0].Chave, QStringLiteral("6"));  // the earliest due date first
    // Cell 6 is the days of delay: this title fell due 40 days ago.
    EXPECT_EQ(p.Detalhe.Linhas[0].Celulas[6].Numero, Currency::FromInt(40));
    EXPECT_EQ(p.Detalhe.Linhas[0].Celulas[3].Texto, QStringLiteral("Cliente sem cadastro"));

    struct Corte {
        const char* recorte;
        int linhas;
        int total;
    };
    // Rows and open principal expected for each cut. RECEBER adds 70 + 40 + 25 + 11 + 5 + 9 = 160,
    // and PAGAR adds 50 + 20 = 70. OUTRO matches no cut, so it lists all 8 titles, worth 230.
    const Corte cortes[] = {{"RECEBER", 6, 160},      {"PAGAR", 2, 70},
                            {"ATRASO1", 1, 70},       {"ATRASO2", 1, 5},
                            {"ATRASO3", 1, 9},        {"RECEBER_VENCIDO", 3, 84},
                            {"PAGAR_VENCIDO", 1, 50}, {"RECEBER_7", 1, 25},
                            {"PAGAR_7", 1, 20},       {"OUTRO", 8, 230}};
    for (const Corte& c : cortes) {
        const TPaginaCentral r = Ler(QString::fromLatin1(c.recorte));
        EXPECT_EQ(r.Detalhe.TotalLinhas, c.linhas) << c.recorte;
        EXPECT_EQ(r.Detalhe.TotalValor, Currency::FromInt(c.total)) << c.recorte;
    }
}

}  // namespace
}  // namespace analytics
