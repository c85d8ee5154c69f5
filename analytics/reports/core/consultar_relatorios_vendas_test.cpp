// The frame's checks of the sales report modules, before any query runs.
#include "analytics/reports/core/consultar_resumo_vendas.h"
#include "analytics/reports/core/consultar_vendas_canceladas.h"
#include "framework/forms/core/periodo_relatorio.h"

#include <gtest/gtest.h>

namespace analytics {
namespace {

// A query answering from memory, counting its calls.
class TConsultaResumoMemoria : public IConsultaResumoVendas {
public:
    // One blank sale is enough to count as a result; with ComDocumento off the data stays empty,
    // as for a period without sales.
    void Consultar(const TPeriodoFormaPagamento&, TDadosResumoVendas& Dados) override {
        ++Chamadas;
        if (ComDocumento)
            Dados.Vendas.append(TVendaResumo{});
    }
    int Chamadas = 0;
    bool ComDocumento = true;
};

// Leaves the data untouched. The accepted cases below still expect no refusal, so for this report
// an empty result is not an error at this point.
class TConsultaCanceladasMemoria : public IConsultaRelatorioVendasCanceladas {
public:
    void Consultar(const TCriteriosVendasCanceladas&, TDadosRelatorioVendasCanceladas&) override {
        ++Chamadas;
    }
    int Chamadas = 0;
};

// kZero is day zero of the Delphi date type; the cases expect it to be refused just like an empty
// date.
const QDate kDia(2025, 3, 7);
const QDate kZero(1899, 12, 30);

// The message decides both expectations of a case: the text of the refusal and whether the query
// is called once or not at all.
struct CasoPeriodo {
    const char* nome;
    QDate inicio, fim;
    QString mensagem;  // empty: accepted and queried
};

// Runs the check and answers the refusal's text (empty when it went through).
template <class F>
QString Recusa(F&& f) {
    // Only the report's own exception counts as a refusal; another type passes through and fails
    // the test.
    try {
        f();
    } catch (const framework::ERelatorio& e) {
        return e.Mensagem();
    }
    return {};
}

TEST(FrameOfTheSalesSummaryTest, PeriodRulesRefuseOrAcceptBeforeAnyQuery) {
    // With both dates empty the message is the one for the start, so the start is checked first.
    // The inverted case ends one day before it starts, and a single day is the shortest period
    // accepted.
    const CasoPeriodo casos[] = {
        {"empty start", QDate(), kDia, framework::kMsgInformeDataInicial},
        {"start at day zero", kZero, kDia, framework::kMsgInformeDataInicial},
        {"empty end", kDia, QDate(), framework::kMsgInformeDataFinal},
        {"both empty", QDate(), QDate(), framework::kMsgInformeDataInicial},
        {"inverted", kDia, kDia.addDays(-1), framework::kMsgPeriodoInvertido},
        {"same day", kDia, kDia, {}},
        {"a month", kDia.addDays(-30), kDia, {}},
    };
    for (const CasoPeriodo& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new query for each case, so that its count starts at zero.
        TConsultaResumoMemoria consulta;
        TDadosResumoVendas dados;
        EXPECT_EQ(Recusa([&] {
                      ExecutarConsulta(consulta, {c.inicio, c.fim}, dados);
                  }),
                  c.mensagem);
        EXPECT_EQ(consulta.Chamadas, c.mensagem.isEmpty() ? 1 : 0);
    }
}

// The period is valid, so the single call shows that the refusal came from the result and not from
// the dates.
TEST(FrameOfTheSalesSummaryTest, AnEmptyResultIsRefusedAfterTheQuery) {
    TConsultaResumoMemoria consulta;
    consulta.ComDocumento = false;
    TDadosResumoVendas dados;
    EXPECT_EQ(Recusa([&] {
                  ExecutarConsulta(consulta, {kDia, kDia}, dados);
              }),
              QString::fromUtf8("Não existem registros para o período informado."));
    EXPECT_EQ(consulta.Chamadas, 1);
}

// The ordering is an index: the cases accept 0 and 3 and refuse -1, nothing chosen, and 4, one
// past the last.
struct CasoCanceladas {
    const char* nome;
    QDate inicio, fim;
    int ordem;
    QString mensagem;
};

TEST(FrameOfTheCancelledSalesTest, DatesAndOrderingAreCheckedBeforeAnyQuery) {
    // One text serves for either missing date, where the summary names the start or the end.
    const QString datas = QStringLiteral("Informe as datas inicial e final.");
    const QString ordenacao = QString::fromUtf8("Selecione a ordenação.");
    // A case with two errors fixes the order of the checks: with an empty start and ordering -1,
    // the message about the dates is expected.
    const CasoCanceladas casos[] = {
        {"empty start", QDate(), kDia, 1, datas},
        {"empty end", kDia, QDate(), 1, datas},
        {"end at day zero", kDia, kZero, 1, datas},
        {"inverted", kDia, kDia.addDays(-1), 1, framework::kMsgPeriodoInvertido},
        {"dates come before the ordering", QDate(), kDia, -1, datas},
        {"no ordering chosen", kDia, kDia, -1, ordenacao},
        {"ordering past the list", kDia, kDia, 4, ordenacao},
        {"coupon number", kDia, kDia, 0, {}},
        {"product description, same day", kDia, kDia, 3, {}},
    };
    for (const CasoCanceladas& c : casos) {
        SCOPED_TRACE(c.nome);
        TConsultaCanceladasMemoria consulta;
        TDadosRelatorioVendasCanceladas dados;
        EXPECT_EQ(Recusa([&] {
                      ExecutarConsulta(consulta, {c.inicio, c.fim, c.ordem}, dados);
                  }),
                  c.mensagem);
        // A refused case must leave the count at 0, which proves that the check ran ahead of the
        // query.
        EXPECT_EQ(consulta.Chamadas, c.mensagem.isEmpty() ? 1 : 0);
    }
}

}  // namespace
}  // namespace analytics
