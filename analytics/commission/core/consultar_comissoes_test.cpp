// The checks of both commission reports before their query, and their empty-result messages.
#include "analytics/commission/core/consultar_comissoes.h"
#include "analytics/commission/core/consultar_comissao_prazo.h"
#include "framework/forms/core/periodo_relatorio.h"

#include <gtest/gtest.h>

namespace analytics {
namespace {

// Counts the calls and answers the rows it was given.
class TConsultaComissoesFixa : public IConsultaComissoes {
public:
    // The interface makes this method pure, so it needs a body; the checks under test get no list
    // of people from it, and Lista stays as passed.
    void ListarOperadores(bool, QVector<TOperadorComissao>&) override {}
    // Replaces the whole of Dados with the prepared answer, so whatever the caller sees in d after
    // a run came from Resposta.
    void Consultar(const TFiltroComissoes&, TDadosComissoes& Dados) override {
        ++Chamadas;
        Dados = Resposta;
    }
    // Tells a refused filter (0 calls) from one that reached the query (1 call), which the
    // exception alone cannot show.
    int Chamadas = 0;
    // Both lists start empty, so a test that fills nothing gets the "nothing found" case.
    TDadosComissoes Resposta;
};

// The same double for the term report. Its own interface and filter types make the calls below
// pick the other overload of ExecutarConsulta.
class TConsultaPrazoFixa : public IConsultaComissaoPrazo {
public:
    void Consultar(const TFiltroComissaoPrazo&, TDadosComissaoPrazo& Dados) override {
        ++Chamadas;
        Dados = Resposta;
    }
    int Chamadas = 0;
    TDadosComissaoPrazo Resposta;
};

// The neighbouring dates of the cases are derived from this day, so the distance between them
// shows in the table itself.
const QDate kDia(2025, 3, 7);

// One row of the table. The name becomes the suffix of the test's name, so it must be unique and
// made of characters GoogleTest accepts there.
struct CasoComissoes {
    const char* nome;
    QDate inicio, fim;
    int tipo;
    int terceiro;
    const char* mensagem;  // empty: the query runs and its rows pass
};

class ExecutarComissoesTest : public ::testing::TestWithParam<CasoComissoes> {};

// Puts one blank row into both lists, so an accepted filter cannot fail with the empty-result
// message, whichever list its form uses. An exception of another type than ERelatorio is not
// caught here and fails the case.
TEST_P(ExecutarComissoesTest, RefusesBeforeTheQueryOrRuns) {
    const CasoComissoes& c = GetParam();
    TConsultaComissoesFixa consulta;
    consulta.Resposta.Vendas.append(TComissaoGeral{});
    consulta.Resposta.Terceiros.append(TComissaoTerceiro{});
    // Aggregate initialisation, so the values follow the field order of TFiltroComissoes: start,
    // end, form, seller name, agent. The seller stays empty, which means everybody.
    TFiltroComissoes f{c.inicio, c.fim, c.tipo, QString(), c.terceiro};
    TDadosComissoes d;
    const QString esperada = QString::fromUtf8(c.mensagem);
    if (esperada.isEmpty()) {
        ExecutarConsulta(consulta, f, d);
        EXPECT_EQ(consulta.Chamadas, 1);
        return;
    }
    try {
        ExecutarConsulta(consulta, f, d);
        // FAIL returns from the test body, so the call count below is compared after a refusal and
        // not after a wrongly accepted filter.
        FAIL() << "accepted";
    } catch (const framework::ERelatorio& e) {
        EXPECT_EQ(e.Mensagem(), esperada);
    }
    // The message must come before the query: a filter that was refused after reading the database
    // would leave 1 here.
    EXPECT_EQ(consulta.Chamadas, 0);
}

// A missing date is tried on each side. 30/12/1899 is a valid QDate and still has to be refused as
// not informed. The order check is strict by one day: 07/03 to 06/03 is refused, 07/03 to 07/03
// passes.
INSTANTIATE_TEST_SUITE_P(
    Casos, ExecutarComissoesTest,
    ::testing::Values(
        CasoComissoes{"SemInicio", QDate(), kDia, tcSintetico, 0,
                      "Informe as datas inicial e final."},
        CasoComissoes{"SemFim", kDia, QDate(), tcAnalitico, 0, "Informe as datas inicial e final."},
        CasoComissoes{"DiaZero", QDate(1899, 12, 30), kDia, tcSintetico, 0,
                      "Informe as datas inicial e final."},
        CasoComissoes{"Invertido", kDia, kDia.addDays(-1), tcSintetico, 0,
                      "A data final deve ser igual ou posterior à inicial."},
        CasoComissoes{"MesmoDia", kDia, kDia, tcSintetico, 0, ""},
        CasoComissoes{"TerceiroSemAgente", kDia, kDia, tcTerceiros, 0, "Selecione um terceiro."},
        CasoComissoes{"TerceiroComAgente", kDia, kDia, tcTerceiros, 7, ""},
        // Without an agent only the outside-agent form is refused.
        CasoComissoes{"AnaliticoSemAgente", kDia, kDia.addDays(3), tcAnalitico, 0, ""}),
    [](const auto& info) { return std::string(info.param.nome); });

// Here the query does run and its empty answer raises the message. A single row in Terceiros, with
// Vendas still empty, is then enough for the second call to pass.
TEST(ExecutarComissoes, NothingFoundInEitherListIsItsOwnMessage) {
    TConsultaComissoesFixa consulta;
    TDadosComissoes d;
    try {
        ExecutarConsulta(consulta, TFiltroComissoes{kDia, kDia, tcSintetico, {}, 0}, d);
        FAIL() << "accepted";
    } catch (const framework::ERelatorio& e) {
        EXPECT_EQ(e.Mensagem(),
                  QString::fromUtf8("Nenhuma comissão encontrada para o período informado."));
    }
    EXPECT_EQ(consulta.Chamadas, 1);
    consulta.Resposta.Terceiros.append(TComissaoTerceiro{});
    EXPECT_NO_THROW(
        ExecutarConsulta(consulta, TFiltroComissoes{kDia, kDia, tcTerceiros, {}, 3}, d));
}

// Three dates instead of two: the issue date stands apart from the settlement period and has no
// end of its own.
struct CasoPrazo {
    const char* nome;
    QDate emissao, inicio, fim;
    const char* mensagem;
};

class ExecutarPrazoTest : public ::testing::TestWithParam<CasoPrazo> {};

// Works like the test of the other report, with one blank item so that an accepted filter has
// something to return.
TEST_P(ExecutarPrazoTest, RefusesBeforeTheQueryOrRuns) {
    const CasoPrazo& c = GetParam();
    TConsultaPrazoFixa consulta;
    consulta.Resposta.Itens.append(TItemComissaoPrazo{});
    TDadosComissaoPrazo d;
    // The order is issue date, settlement start, settlement end, seller and form; three
    // neighbouring QDate values could be swapped without a compiler error.
    const TFiltroComissaoPrazo f{c.emissao, c.inicio, c.fim, QString(), false};
    const QString esperada = QString::fromUtf8(c.mensagem);
    if (esperada.isEmpty()) {
        ExecutarConsulta(consulta, f, d);
        EXPECT_EQ(consulta.Chamadas, 1);
        return;
    }
    try {
        ExecutarConsulta(consulta, f, d);
        FAIL() << "accepted";
    } catch (const framework::ERelatorio& e) {
        EXPECT_EQ(e.Mensagem(), esperada);
    }
    EXPECT_EQ(consulta.Chamadas, 0);
}

const QDate kJunho2023(2023, 6, 1);

// Each of the three dates is left out once and gives the same text, while the order check compares
// the two settlement dates.
INSTANTIATE_TEST_SUITE_P(
    Casos, ExecutarPrazoTest,
    ::testing::Values(CasoPrazo{"SemEmissao", QDate(), kDia, kDia,
                                "Informe a data inicial de emissão e o período de quitação."},
                      CasoPrazo{"SemInicio", kJunho2023, QDate(), kDia,
                                "Informe a data inicial de emissão e o período de quitação."},
                      CasoPrazo{"SemFim", kJunho2023, kDia, QDate(),
                                "Informe a data inicial de emissão e o período de quitação."},
                      CasoPrazo{"Invertido", kJunho2023, kDia, kDia.addDays(-1),
                                "A data final de quitação deve ser igual ou posterior à inicial."},
                      // Sales issued after the settlement period are no fault of the filter.
                      CasoPrazo{"EmissaoDepois", kDia.addDays(5), kDia, kDia, ""},
                      CasoPrazo{"MesmoDia", kJunho2023, kDia, kDia, ""}),
    [](const auto& info) { return std::string(info.param.nome); });

// Resposta stays empty, so a valid filter gets through the checks and the message comes from the
// missing rows.
TEST(ExecutarPrazo, NoRowIsItsOwnMessage) {
    TConsultaPrazoFixa consulta;
    TDadosComissaoPrazo d;
    try {
        ExecutarConsulta(consulta, TFiltroComissaoPrazo{kJunho2023, kDia, kDia, {}, true}, d);
        FAIL() << "accepted";
    } catch (const framework::ERelatorio& e) {
        EXPECT_EQ(e.Mensagem(), QString::fromUtf8("Nenhuma comissão a prazo encontrada para os "
                                                  "filtros informados."));
    }
}

}  // namespace
}  // namespace analytics
