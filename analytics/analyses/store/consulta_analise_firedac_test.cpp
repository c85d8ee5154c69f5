// Running analyses on a fixture of coupons, sales, stock and titles: groups, subtotals and
// totals from the database's sums, ordering, limits, filters bound as parameters.
#include "analytics/analyses/store/consulta_analise_firedac.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include "analytics/analyses/core/erros_analise.h"
#include "analytics/analyses/store/plano_sql_analise.h"
#include "analytics/analyses/ui/tabela_resultado_analise.h"
#include "analytics/reports/testing/banco_vendas_teste.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/base/iso8601.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"

namespace analytics {
namespace {

using platform::base::DateToTDateTime;
using O = TOperadorFiltroAnalise;

// The name under which the suite registers its database; the analysis opens its own connection by
// this name.
const QString kDefinicao = QStringLiteral("AnalisesConsultaTeste");

// The period runs from the first to the last day of the month: one month is added and one day
// taken off, so March 2026 gives 1 to 31 March and a leap February needs no special case.
TPeriodoAnalise Mes(int ano, int mes) {
    const QDate inicio(ano, mes, 1);
    return {DateToTDateTime(inicio), DateToTDateTime(inicio.addMonths(1).addDays(-1))};
}

QDateTime Em(int mes, int dia, int hora = 10) {
    return QDateTime(QDate(2026, mes, dia), QTime(hora, 0));
}

// Builds the data once for the whole suite and gives each month its own scenario: March has few
// documents with hand-checked sums, April one coupon just outside March, May 25 products for
// ranking, and June one group more than the limit. Tests choose a scenario by its period. What a
// test adds through Exec stays for the tests after it, so additions must not touch the sales of
// these months.
class ConsultaAnaliseTest : public framework::teste::TesteComBanco<testsupport::BancoTeste> {
protected:
    static void SetUpTestSuite() {
        TesteComBanco::SetUpTestSuite();
        // Needed before any run: Executar receives only the definition's name and could not reach
        // the test database without this entry.
        testsupport::RegistrarDefinicao(kDefinicao, banco_->Params());
        teste::TVendasTeste v(banco_->Params());
        v.Empresa();
        Exec("insert into TBMARCA (MAR_IDMARCA, MAR_DESCRICAO) values (1, 'MARCA A')");
        const int ana = ana_ = v.Usuario("ANA");
        const int beto = beto_ = v.Usuario("BETO");
        const int caio = caio_ = v.Usuario("CAIO");
        const int arroz = arroz_ = v.Produto("ARROZ");
        const int feijao = v.Produto("FEIJAO");
        const int oleo = v.Produto("OLEO");
        // Two products share the unit KG and brand 1; the third is in UN and has no brand. The
        // mixed-unit quantity and the group without a brand depend on this difference.
        Exec(
            "update TBPRODUTO set PROD_IDUNIDADE = 'KG', PROD_IDMARCA = 1 where PROD_IDPRODUTO "
            "in (?, ?)",
            {arroz, feijao});
        Exec("update TBPRODUTO set PROD_IDUNIDADE = 'UN' where PROD_IDPRODUTO = ?", {oleo});
        const int maria = v.Cliente("Maria da Silva");
        const int joao = v.Cliente("JOAO SOUZA");
        // March: 160.00 in four documents.
        const int c1 = v.Cupom(Em(3, 2), 1, 1, "N", {}, maria);
        // Two units at 10 make 20, and the next item adds 10, so the coupon is worth 30. The
        // cancelled 99 would show up in every sum if it were counted.
        v.ItemCupom(c1, 1, arroz, 2, 10, 20);
        v.ItemCupom(c1, 2, oleo, 1, 10, 10);
        v.ItemCupom(c1, 3, oleo, 1, 99, 99, 0, "S");  // cancelled item
        Vendedor(c1, ana);
        const int c2 = v.Cupom(Em(3, 2, 15), 1, 2);
        // Worth 30 like the first coupon, which creates the tie between two sellers. The final 1
        // is the discount, and the coupon has no customer.
        v.ItemCupom(c2, 1, feijao, 1, 30, 30, 1);
        Vendedor(c2, beto);
        const int c3 = v.Cupom(Em(3, 5), 1, 3, "N", {}, joao);  // without seller
        v.ItemCupom(c3, 1, arroz, 1, 40, 40);
        // A sale, not a coupon, so the March sums must join both kinds of document: 30 + 30 + 40 +
        // 60 = 160.
        const int venda = v.Venda(Em(3, 10), "F", joao, caio);
        v.ItemVenda(venda, 1, oleo, 3, 20, 60);
        // Dated one day after March ends; a period that ran one day too far would add 100 to the
        // March total.
        const int abril = v.Cupom(Em(4, 1), 1, 4);
        v.ItemCupom(abril, 1, arroz, 1, 100, 100);
        Vendedor(abril, ana);
        // May: 25 products of one unit each, 1.00 to 25.00.
        Exec(
            "execute block as declare i integer = 0; begin while (i < 25) do begin "
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE) values "
            "(1000 + :i, 'MAIO ' || :i, 'UN'); i = i + 1; end end");
        // Product number i costs i + 1, so the items add up to 25 * 26 / 2 = 325.
        const int maio = v.Cupom(Em(5, 3), 1, 5);
        Exec(
            "execute block (c integer = ?) as declare i integer = 0; begin while (i < 25) do "
            "begin insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL, CFI_VLRDESCONTO, CFI_CANCELADO) "
            "values (:c, :i + 1, 1000 + :i, 1, :i + 1, :i + 1, 0, 'N'); i = i + 1; end end",
            {maio});
        // June: 5001 products of one item each.
        Exec(
            "execute block as declare i integer = 0; begin while (i < 5001) do begin "
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (20000 + :i, 'J' || "
            ":i); i = i + 1; end end");
        // The products take the keys 20000 to 25000, which lets a filter on the key remove exactly
        // the one group above the limit.
        const int junho = v.Cupom(Em(6, 3), 1, 6);
        Exec(
            "execute block (c integer = ?) as declare i integer = 0; begin while (i < 5001) "
            "do begin insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL, CFI_VLRDESCONTO, CFI_CANCELADO) "
            "values (:c, :i + 1, 20000 + :i, 1, 1, 1, 0, 'N'); i = i + 1; end end",
            {junho});
    }
    // Keys handed out during the set-up, kept for the tests that filter by them or compare them
    // with a cell's key.
    inline static int ana_ = 0, beto_ = 0, caio_ = 0, arroz_ = 0;

    // Each call opens a connection of its own; the values fill the question marks in order.
    static void Exec(const QString& sql, const QVariantList& valores = {}) {
        platform::db::Connection c(banco_->Params());
        c.ExecSQL(sql, valores);
    }
    static void Vendedor(int cupom, int vendedor) {
        Exec("update TBCUPOMFISCAL set CUF_IDVENDEDOR = ? where CUF_IDCPFISCAL = ?",
             {vendedor, cupom});
    }

    // The test passed here answers false but is not empty, so the statements open under the
    // watchdog and not by the plain path.
    static TResultadoAnalise Rodar(const TDefinicaoAnalise& d, const TPeriodoAnalise& p) {
        TConsultaAnaliseFireDAC consulta(kDefinicao);
        TResultadoAnalise r;
        consulta.Executar(d, p, r, [] { return false; });
        return r;
    }

    // Starts from the default sales definition and orders by the first measure, so the list of
    // measures must not be empty.
    static TDefinicaoAnalise Vendas(QStringList linhas, QStringList medidas) {
        TDefinicaoAnalise d = DefinicaoPadraoAnalise(QStringLiteral("VENDAS"));
        d.Linhas = std::move(linhas);
        d.Medidas = std::move(medidas);
        d.OrdenarPor = d.Medidas.first();
        return d;
    }
};

// The texts of one column of the rows.
QStringList Coluna(const QVector<TLinhaResultadoAnalise>& linhas, int i, bool chave = false) {
    // Collects the shown texts, or with chave the keys behind them, in row order, so that one
    // comparison checks both the content and the ranking.
    QStringList s;
    for (const auto& l : linhas) {
        s << (chave ? l.Celulas.at(i).Chave : l.Celulas.at(i).Texto);
    }
    return s;
}

// Casts the cell's number to double, so that it compares directly with literals and date values.
double N(const TCelulaResultadoAnalise& c) {
    return static_cast<double>(c.Numero);
}

// One grouping with five measures: the seller is cell 0 and the measures follow in the order
// requested, so VALOR is cell 1 and DESCONTO cell 5. The expected order is by value, descending:
// 60, 40, 30, 30.
TEST_F(ConsultaAnaliseTest, SalesBySellerWithTheSellerlessGroupAndTheTotal) {
    const TDefinicaoAnalise d =
        Vendas({"VENDEDOR"}, {"VALOR", "OPERACOES", "TICKET", "PARTICIPACAO", "DESCONTO"});
    const TResultadoAnalise r = Rodar(d, Mes(2026, 3));
    EXPECT_EQ(r.Empresa, QStringLiteral("MERCADO MODELO LTDA"));
    EXPECT_TRUE(r.Contexto.startsWith(
        QString::fromUtf8("Emissão comercial no período selecionado. Devoluções separadas.")));
    ASSERT_EQ(r.Colunas.size(), 6);
    EXPECT_EQ(r.Colunas[0].Nome, QStringLiteral("Vendedor"));
    EXPECT_EQ(r.Colunas[3].Tipo, TTipoCampoAnalise::tcMoeda);
    // ANA and BETO tie at 30.00: the lower key first, in both directions.
    EXPECT_EQ(Coluna(r.Linhas, 0), (QStringList{"CAIO", "Sem vendedor", "ANA", "BETO"}));
    // The group without a seller carries the key -2, which tells it apart from the real sellers.
    EXPECT_EQ(
        Coluna(r.Linhas, 0, true),
        (QStringList{QString::number(caio_), "-2", QString::number(ana_), QString::number(beto_)}));
    EXPECT_EQ(N(r.Linhas[0].Celulas[1]), 60);
    EXPECT_EQ(N(r.Linhas[2].Celulas[1]), 30);  // ANA: the cancelled item is left out
    EXPECT_EQ(N(r.Linhas[3].Celulas[5]), 1);   // BETO's recorded discount
    // CAIO's share: 60 of 160 is 37.5 percent.
    EXPECT_EQ(N(r.Linhas[0].Celulas[4]), 37.5);
    // The total is the database's: 160 over four distinct documents.
    EXPECT_EQ(r.Total.Celulas[0].Texto, QStringLiteral("Total do recorte"));
    EXPECT_EQ(N(r.Total.Celulas[1]), 160);
    EXPECT_EQ(N(r.Total.Celulas[2]), 4);
    // The ticket is the value over the documents: 160 / 4 = 40.
    EXPECT_EQ(N(r.Total.Celulas[3]), 40);
    EXPECT_EQ(N(r.Total.Celulas[4]), 100);
    EXPECT_EQ(r.GruposAntesDoRanking, 4);
    EXPECT_FALSE(r.LimitadoPorRanking);
    // With a single grouping no mask lies between the empty and the full one, so there are no
    // partial groupings.
    EXPECT_TRUE(r.Subtotais.isEmpty());
    EXPECT_EQ(r.Periodo, Mes(2026, 3));
    EXPECT_EQ(r.Referencia, DateToTDateTime(QDate::currentDate()));
    // The reference is the start of the day, while the time of the query also carries the hour.
    EXPECT_GT(r.ConsultadoEm, r.Referencia);
    EXPECT_EQ(FormatarCelulaAnalise(r.Colunas[1], r.Total.Celulas[1]), QStringLiteral("R$ 160,00"));
}

// Checks that each partial grouping has its own sums and is not added up from the rows, first with
// two groupings and then with three.
TEST_F(ConsultaAnaliseTest, SubtotalsAreTheirOwnGroupings) {
    TDefinicaoAnalise dois = Vendas({"VENDEDOR"}, {"TICKET", "VALOR", "QUANTIDADE"});
    // Row groupings take the first bits and column groupings follow: the seller is bit 0 and the
    // product bit 1. The measures therefore start at cell 2, with TICKET there, VALOR in 3 and
    // QUANTIDADE in 4.
    dois.Colunas = {QStringLiteral("PRODUTO")};
    const TResultadoAnalise r2 = Rodar(dois, Mes(2026, 3));
    // Four seller groups, counting the one without a seller, and three products give seven
    // subtotals.
    QList<int> mascaras;
    for (const auto& s : r2.Subtotais) {
        mascaras << s.Mascara;
    }
    // Sellers (mask 1) then products (mask 2), each in key order.
    EXPECT_EQ(mascaras, (QList<int>{1, 1, 1, 1, 2, 2, 2}));
    // The ticket of a seller's subtotal is that seller's value over its documents.
    for (const auto& s : r2.Subtotais) {
        if (s.Mascara == 1 && s.Linha.Celulas[0].Chave == QLatin1String("1")) {
            EXPECT_EQ(N(s.Linha.Celulas[2]), 30);  // ANA: one coupon of 30
            EXPECT_TRUE(s.Linha.Celulas[1].Nulo);  // the product is not part of this row
            EXPECT_TRUE(s.Linha.Celulas[4].Nulo);  // KG and UN mixed: no base
        }
        // The same key 1 now stands for a product, since mask 2 groups by cell 1 alone.
        if (s.Mascara == 2 && s.Linha.Celulas[1].Chave == QLatin1String("1")) {
            EXPECT_EQ(s.Linha.Celulas[1].Texto, QStringLiteral("ARROZ"));
            EXPECT_EQ(N(s.Linha.Celulas[2]), 30);  // 60 over two documents
            // Two units on one coupon and one on another, all in KG, so here the quantity has a
            // base.
            EXPECT_EQ(N(s.Linha.Celulas[4]), 3);
        }
    }
    // ANA sold two products and the other three groups one each, which makes five pairs.
    EXPECT_EQ(r2.Linhas.size(), 5);

    TDefinicaoAnalise tres = dois;
    // The day becomes the third grouping, bit 2, and the ascending order by it puts 2 March first
    // and 10 March last.
    tres.Colunas << QStringLiteral("DIA");
    tres.Medidas = {QStringLiteral("VALOR")};
    tres.OrdenarPor = QStringLiteral("DIA");
    tres.Decrescente = false;
    const TResultadoAnalise r3 = Rodar(tres, Mes(2026, 3));
    QSet<int> vistas;
    for (const auto& s : r3.Subtotais) {
        vistas.insert(s.Mascara);
    }
    // Every mask between the total (0) and the full grouping (7) must appear.
    EXPECT_EQ(vistas, (QSet<int>{1, 2, 3, 4, 5, 6}));
    // The "DIA" key: the date as the number and its ISO text at 00:00 with the offset.
    const TCelulaResultadoAnalise& dia = r3.Linhas.first().Celulas[2];
    EXPECT_EQ(N(dia), DateToTDateTime(QDate(2026, 3, 2)));
    EXPECT_EQ(dia.Chave, QStringLiteral("2026-03-02T00:00:00.000-03:00"));
    EXPECT_EQ(FormatarCelulaAnalise(r3.Colunas[2], dia), QStringLiteral("02/03/2026"));
    EXPECT_EQ(N(r3.Linhas.last().Celulas[2]), DateToTDateTime(QDate(2026, 3, 10)));

    const TPlanoSQLAnalise plano = MontarPlanoSQLAnalise(tres);
    // The list is indexed by mask, so three groupings need eight places. The first and the last
    // stay empty, because the total and the rows have statements of their own.
    EXPECT_EQ(plano.Subtotais.size(), 8);
    EXPECT_TRUE(plano.Subtotais.first().isEmpty() && plano.Subtotais.last().isEmpty());
    // One grouping has only these two places, and both are empty.
    EXPECT_EQ(MontarPlanoSQLAnalise(Vendas({"VENDEDOR"}, {"VALOR"})).Subtotais,
              (QStringList{QString(), QString()}));
}

// Ranks the May products, where the cut really drops groups, and then orders the same data by
// name.
TEST_F(ConsultaAnaliseTest, LimitOrderAndTheCut) {
    TDefinicaoAnalise d = Vendas({"PRODUTO"}, {"VALOR", "PARTICIPACAO"});
    d.Limite = 10;
    const TResultadoAnalise r = Rodar(d, Mes(2026, 5));
    EXPECT_EQ(r.Linhas.size(), 10);
    EXPECT_EQ(r.GruposAntesDoRanking, 25);
    EXPECT_TRUE(r.LimitadoPorRanking);
    // The product with the highest number is also the dearest, at 25.00.
    EXPECT_EQ(r.Linhas.first().Celulas[0].Texto, QStringLiteral("MAIO 24"));
    double participacao = 0;
    for (const auto& l : r.Linhas) {
        participacao += N(l.Celulas[2]);
    }
    // Shares are measured against all 25 products: the ten shown hold 205 of 325, about 63
    // percent. A total taken after the cut would bring them to 100.
    EXPECT_LT(participacao, 100);
    EXPECT_EQ(N(r.Total.Celulas[1]), 325);  // the total of the whole cut

    // Ordered by the group's name, ascending.
    d.OrdenarPor = QStringLiteral("PRODUTO");
    d.Decrescente = false;
    d.Limite = 3;
    // Names compare as text, so MAIO 10 comes right after MAIO 1 and ahead of MAIO 2. The cut to
    // three follows the sort.
    EXPECT_EQ(Coluna(Rodar(d, Mes(2026, 5)).Linhas, 0),
              (QStringList{"MAIO 0", "MAIO 1", "MAIO 10"}));
}

// The table shows the ten best products of May; its footer shows the total of all 25.
TEST_F(ConsultaAnaliseTest, TheTableFooterShowsTheTotalOfTheCut) {
    TDefinicaoAnalise d = Vendas({"PRODUTO"}, {"VALOR"});
    d.Limite = 10;
    const TResultadoAnalise r = Rodar(d, Mes(2026, 5));
    TGradeResultadoAnalise grade;
    PreencherTabelaAnalise(grade, r, 96);
    ASSERT_EQ(grade.model()->rowCount(), 10);
    double visivel = 0;
    for (int i = 0; i < 10; ++i) {
        // The edit role is read as a number, so the visible rows can be added up without parsing
        // formatted money.
        visivel += grade.model()->data(grade.model()->index(i, 1), Qt::EditRole).toDouble();
    }
    EXPECT_EQ(visivel, 205);  // 25 + 24 + ... + 16
    EXPECT_EQ(grade.Rodape()->Texto(0), QStringLiteral("Total do recorte"));
    // A footer that added up the visible rows would show 205 here.
    EXPECT_EQ(grade.Rodape()->Texto(1), QStringLiteral("R$ 325,00"));
}

// Tries both sides of the limit on the June data: exactly 5000 groups are accepted and one more is
// refused.
TEST_F(ConsultaAnaliseTest, FiveThousandGroupsAndNoMore) {
    TDefinicaoAnalise d = Vendas({"PRODUTO"}, {"VALOR"});
    d.Limite = 5000;
    // Keeps the keys 20000 to 24999, which are 5000 products; the one with key 25000 is left out.
    d.Filtros = {{QStringLiteral("PRODUTO"), O::ofMenorIgual, QStringLiteral("24999"), false}};
    const TResultadoAnalise r = Rodar(d, Mes(2026, 6));
    EXPECT_EQ(r.GruposAntesDoRanking, 5000);
    // Without the filter the 5001st group comes back, and the whole run must fail instead of
    // returning the first 5000.
    d.Filtros.clear();
    try {
        Rodar(d, Mes(2026, 6));
        ADD_FAILURE();
    } catch (const EOperacaoAnalise& e) {
        EXPECT_EQ(e.Mensagem(),
                  QString::fromUtf8("A análise ultrapassa 5000 grupos. Refine os filtros ou "
                                    "reduza os agrupamentos. Nenhum resultado parcial foi "
                                    "aceito."));
    }
}

TEST_F(ConsultaAnaliseTest, FiltersAreBoundNeverInlined) {
    TDefinicaoAnalise d = Vendas({"CLIENTE"}, {"VALOR"});
    // Firebird's CONTAINING ignores case, so the lower-case text finds the customer's name.
    d.Filtros = {{QStringLiteral("CLIENTE"), O::ofContem, QStringLiteral("silva"), false}};
    const TResultadoAnalise r = Rodar(d, Mes(2026, 3));
    EXPECT_EQ(Coluna(r.Linhas, 0), QStringList{"Maria da Silva"});
    // The filter also narrows the total, which is now Maria's single coupon of 30.
    EXPECT_EQ(N(r.Total.Celulas[1]), 30);

    // Placed inside the SQL text, this value would close the quote and make the condition true for
    // every row. Bound as a parameter it is only a text that no customer's name contains, so the
    // run returns no rows.
    const QString hostil = QStringLiteral("x' or 1=1 or CLIENTE_NOME containing '");
    d.Filtros[0].Valor = hostil;
    const TPlanoSQLAnalise plano = MontarPlanoSQLAnalise(d);
    EXPECT_FALSE(plano.Linhas.contains(hostil));
    EXPECT_TRUE(plano.Recorte.contains(QStringLiteral("CLIENTE_NOME containing :Filtro0")));
    EXPECT_TRUE(Rodar(d, Mes(2026, 3)).Linhas.isEmpty());

    d.Filtros = {{QStringLiteral("CLIENTE"), O::ofIgual, QStringLiteral("abc"), false}};
    platform::db::Connection c(banco_->Params());
    platform::db::Query q(c);
    // This statement is never opened; it only offers a Filtro0 parameter, so that binding can be
    // tried by itself.
    q.SetSQL(MontarPlanoSQLAnalise(Vendas({"CLIENTE"}, {"VALOR"})).Total +
             QStringLiteral(" where 1 = cast(:Filtro0 as integer)"));
    // Returns the refusal's message, or an empty string when the binding was accepted.
    const auto recusa = [&](const TDefinicaoAnalise& def) {
        try {
            VincularParametrosAnalise(q, def, Mes(2026, 3), DateToTDateTime(QDate(2026, 3, 15)));
        } catch (const EArgumentoAnalise& e) {
            return e.Mensagem();
        }
        return QString();
    };
    EXPECT_EQ(recusa(d), QString::fromUtf8("Informe um código inteiro no filtro CLIENTE."));
    // A value made only of spaces counts as missing and gets a different message from one that is
    // not a whole number.
    d.Filtros[0].Valor = QStringLiteral("  ");
    EXPECT_EQ(recusa(d), QString::fromUtf8("Informe o filtro CLIENTE."));
    d.Filtros[0].Valor = QStringLiteral("2");
    EXPECT_EQ(recusa(d), QString());
    // The statement still asks for Filtro0 while the definition no longer has a filter, so the
    // name must be refused and not left unbound.
    d.Filtros.clear();
    EXPECT_EQ(recusa(d), QString::fromUtf8("Parâmetro desconhecido: Filtro0."));
    // A name that begins like a filter but has no number after it is refused as well.
    q.SetSQL(QStringLiteral("select 1 from RDB$DATABASE where 1 = :FiltroX or 2 = :Outro"));
    EXPECT_EQ(recusa(d), QString::fromUtf8("Parâmetro desconhecido: FiltroX."));
}

// Goes beyond plain sales: a formula over the filtered total, the stock position and the open
// titles.
TEST_F(ConsultaAnaliseTest, CalculatedPercentageAndTheStockAndFinanceBases) {
    TDefinicaoAnalise d = Vendas({"VENDEDOR"}, {"VALOR", "F_PCT"});
    d.Formulas = {{QStringLiteral("F_PCT"), QStringLiteral("Parte"),
                   QStringLiteral("[VALOR] / TOTAL([VALOR]) * 100"), true}};
    // Both filters also apply to the total inside the formula, so the seller's 30 is divided by 30
    // and gives 100 percent, not his share of the whole month.
    d.Filtros = {{QStringLiteral("VENDEDOR"), O::ofIgual, QString::number(beto_), false},
                 {QStringLiteral("DIA"), O::ofMaiorIgual, QStringLiteral("2026-03-01"), false}};
    const TResultadoAnalise r = Rodar(d, Mes(2026, 3));
    ASSERT_EQ(r.Linhas.size(), 1);
    EXPECT_EQ(r.Colunas[2].Tipo, TTipoCampoAnalise::tcPercentual);
    EXPECT_EQ(r.Colunas[2].Nome, QStringLiteral("Parte"));
    EXPECT_EQ(FormatarCelulaAnalise(r.Colunas[2], r.Linhas[0].Celulas[2]),
              QStringLiteral("100,00%"));

    // Ten in and four out leave 6 in stock, and 6 at 2.50 are worth 15.
    Exec(
        "update TBPRODUTO set PROD_QTENTRADAS = 10, PROD_QTSAIDAS = 4, PROD_VLRCOMPRA = 2.5 "
        "where PROD_IDPRODUTO = ?",
        {arroz_});
    TDefinicaoAnalise estoque = DefinicaoPadraoAnalise(QStringLiteral("ESTOQUE"));
    estoque.Filtros = {{QStringLiteral("PRODUTO"), O::ofIgual, QString::number(arroz_), false}};
    const TResultadoAnalise e = Rodar(estoque, Mes(2026, 3));
    ASSERT_EQ(e.Linhas.size(), 1);
    EXPECT_EQ(N(e.Linhas[0].Celulas[1]), 15);  // 6 in stock at 2.50
    EXPECT_EQ(N(e.Linhas[0].Celulas[2]), 6);
    EXPECT_EQ(N(e.Linhas[0].Celulas[3]), 1);

    Exec(
        "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_SITUACAO, REC_DTVENCIMENTO, "
        "REC_VALOR) values (1, 1, 'A', '2026-03-01', 100)");
    Exec(
        "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_SITUACAO, REC_DTVENCIMENTO, "
        "REC_VALOR) values (2, 1, 'A', '2026-03-14', 50)");
    TDefinicaoAnalise financeiro = DefinicaoPadraoAnalise(QStringLiteral("FINANCEIRO"));
    // Grouping by band makes it cell 0, so the value is cell 1 and the number of titles cell 2:
    // 100 + 50 = 150 over two titles.
    financeiro.Linhas = {QStringLiteral("FAIXA")};
    TConsultaAnaliseFireDAC consulta(kDefinicao);
    TResultadoAnalise f;
    // An empty test is allowed: the run then goes on without any cancellation check.
    consulta.Executar(financeiro, Mes(2026, 3), f, {});
    // The bands count back from the day of the run: both titles fell due in March 2026.
    ASSERT_EQ(f.Linhas.size(), 1);
    // The later title fell due on 14 March, so from 15 April on both are more than 30 days late,
    // and the name of the band is checked from then on.
    EXPECT_EQ(f.Linhas[0].Celulas[0].Texto,
              DateToTDateTime(QDate::currentDate()) > DateToTDateTime(QDate(2026, 4, 14))
                  ? QStringLiteral("Acima de 30 dias")
                  : f.Linhas[0].Celulas[0].Texto);
    EXPECT_EQ(N(f.Total.Celulas[1]), 150);
    EXPECT_EQ(N(f.Total.Celulas[2]), 2);
}

TEST_F(ConsultaAnaliseTest, ACancelledRunEndsSilently) {
    TConsultaAnaliseFireDAC consulta(kDefinicao);
    TResultadoAnalise r;
    // The answer turns true at the fourth call. Opening the first statement asks at least four
    // times, before and after the open in both the caller and the cancellable wrapper, so the run
    // stops there.
    int chamadas = 0;
    EXPECT_THROW(consulta.Executar(Vendas({"VENDEDOR"}, {"VALOR"}), Mes(2026, 3), r,
                                   [&] { return ++chamadas > 3; }),
                 framework::EAbort);
}

// A document with items of two brands is one operation in each brand and once in its seller's
// subtotal and in the total.
TEST_F(ConsultaAnaliseTest, ADocumentAcrossGroupsCountsOnceInEverySum) {
    const TDefinicaoAnalise d = Vendas({"VENDEDOR", "MARCA"}, {"VALOR", "OPERACOES"});
    const TResultadoAnalise r = Rodar(d, Mes(2026, 3));
    // A null seller or brand means that the grouping is not part of the mask and its text is not
    // compared.
    struct Caso {
        int mascara;
        const char* vendedor;
        const char* marca;
        double valor;
        double operacoes;
    };
    // The first coupon has an item of each brand, so it counts once in both. Brand A gets 20 + 30
    // + 40 = 90 from three documents, and the group without a brand 10 + 60 = 70 from two.
    const Caso casos[] = {
        {3, "ANA", "MARCA A", 20, 1},          {3, "ANA", "Sem marca", 10, 1},
        {3, "Sem vendedor", "MARCA A", 40, 1}, {1, "ANA", nullptr, 30, 1},
        {2, nullptr, "MARCA A", 90, 3},        {2, nullptr, "Sem marca", 70, 2},
    };
    for (const Caso& c : casos) {
        const TLinhaResultadoAnalise* achada = nullptr;
        const auto confere = [&](int mascara, const TLinhaResultadoAnalise& l) {
            if (mascara == c.mascara &&
                (!c.vendedor || l.Celulas[0].Texto == QString::fromLatin1(c.vendedor)) &&
                (!c.marca || l.Celulas[1].Texto == QString::fromLatin1(c.marca))) {
                achada = &l;
            }
        };
        // The rows carry no mask of their own; with two groupings, 3 is the full one.
        for (const auto& l : r.Linhas) {
            confere(3, l);
        }
        for (const auto& s : r.Subtotais) {
            confere(s.Mascara, s.Linha);
        }
        // Adds the case to the message of a failure, since all cases share the same checks.
        SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                         .arg(c.mascara)
                         .arg(QString::fromLatin1(c.vendedor ? c.vendedor : "-"),
                              QString::fromLatin1(c.marca ? c.marca : "-"))
                         .toStdString());
        // Stops here if no row matched, because the checks below read through the pointer.
        ASSERT_NE(achada, nullptr);
        EXPECT_EQ(N(achada->Celulas[2]), c.valor);
        EXPECT_EQ(N(achada->Celulas[3]), c.operacoes);
    }
    EXPECT_EQ(N(r.Total.Celulas[2]), 160);
    // Adding up the two brands would give 3 + 2 = 5 documents; the total counts the shared coupon
    // once.
    EXPECT_EQ(N(r.Total.Celulas[3]), 4);
}

// The customer's and seller's names of a run, the anonymous coupon in its own group, and the
// customers' dataset limited to identified customers.
TEST_F(ConsultaAnaliseTest, CustomerAndSellerNamesOfTheGroups) {
    TDefinicaoAnalise d = Vendas({"CLIENTE"}, {"VALOR"});
    d.OrdenarPor = QStringLiteral("VALOR");
    const TResultadoAnalise r = Rodar(d, Mes(2026, 3));
    // The anonymous coupon ties with Maria at 30.00: the lower key first.
    EXPECT_EQ(
        Coluna(r.Linhas, 0),
        (QStringList{"JOAO SOUZA", QString::fromUtf8("Sem identificação"), "Maria da Silva"}));
    EXPECT_EQ(Coluna(r.Linhas, 0, true).at(1), QStringLiteral("-2"));
    // JOAO's 100 joins a coupon of 40 and a sale of 60.
    EXPECT_EQ(N(r.Linhas[0].Celulas[1]), 100);

    TDefinicaoAnalise c = Vendas({"VENDEDOR"}, {"VALOR", "OPERACOES"});
    // Only the dataset changes and the rest of the sales definition stays, so any difference in
    // the rows comes from the dataset.
    c.Conjunto = QStringLiteral("CLIENTES");
    c.Colunas = {QStringLiteral("CLIENTE")};
    const TResultadoAnalise rc = Rodar(c, Mes(2026, 3));
    QStringList pares;
    for (const auto& l : rc.Linhas) {
        pares << l.Celulas[0].Texto + u'/' + l.Celulas[1].Texto + u'/' +
                     QString::number(N(l.Celulas[2]));
    }
    // Sorted so that the comparison does not depend on the ranking.
    pares.sort();
    // BETO is missing because his only coupon in March has no customer.
    EXPECT_EQ(pares, (QStringList{"ANA/Maria da Silva/30", "CAIO/JOAO SOUZA/60",
                                  "Sem vendedor/JOAO SOUZA/40"}));
    // Three of the four March documents name a customer.
    EXPECT_EQ(N(rc.Total.Celulas[3]), 3);
}

}  // namespace
}  // namespace analytics
