// Measures from the base sums, the cell texts and the row order of a result.
#include "analytics/analyses/core/medidas_analise.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "analytics/analyses/core/erros_analise.h"
#include "analytics/analyses/core/execucao_analise.h"

namespace analytics {
namespace {

// For literals only: the parse result is dereferenced without a check, so the text must be a valid
// amount.
Currency C(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// The arguments run value, count, quantity, units, discount, so that the tests can leave out the
// last three; the struct wants value, quantity, discount, count, units. The return line does the
// reordering, so a new field in TBaseMedidasAnalise must be placed there too.
TBaseMedidasAnalise Soma(const char* valor, qint64 contagem, const char* quantidade = "0",
                         int unidades = 1, const char* desconto = "0") {
    // Positional initialisation in the field order of TBaseMedidasAnalise, not in the order of the
    // parameters.
    return {C(valor), C(quantidade), C(desconto), contagem, unidades};
}

// Each case carries its own total because only PARTICIPACAO depends on it: 250 of 1000 gives 25,
// while a total of zero or below leaves the measure unavailable. TICKET is 100 / 4 = 25, and with
// a count of zero it is an available 0 rather than a missing value. QUANTIDADE stays available for
// zero or one unit and is lost from two on, as amounts in different units cannot be added.
TEST(MedidasAnaliseTest, CatalogueMeasuresFromTheSums) {
    const TBaseMedidasAnalise total = Soma("1000", 8);
    struct Caso {
        const char* codigo;
        TBaseMedidasAnalise linha;
        TBaseMedidasAnalise total;
        bool disponivel;
        // Compared only when disponivel is true; the 0 in the unavailable cases is a filler.
        long double valor;
    } casos[] = {
        {"VALOR", Soma("250.5", 2), total, true, 250.5L},
        {"DESCONTO", Soma("1", 1, "0", 1, "3.25"), total, true, 3.25L},
        {"QUANTIDADE", Soma("1", 1, "7.5", 1), total, true, 7.5L},
        {"QUANTIDADE", Soma("1", 1, "7.5", 0), total, true, 7.5L},
        {"QUANTIDADE", Soma("1", 1, "7.5", 2), total, false, 0},  // mixed units: no base
        {"OPERACOES", Soma("1", 5), total, true, 5},
        {"PRODUTOS", Soma("1", 6), total, true, 6},
        {"TITULOS", Soma("1", 7), total, true, 7},
        {"TICKET", Soma("100", 4), total, true, 25},
        {"TICKET", Soma("100", 0), total, true, 0},
        {"PARTICIPACAO", Soma("250", 1), total, true, 25},
        {"PARTICIPACAO", Soma("250", 1), Soma("0", 0), false, 0},
        {"PARTICIPACAO", Soma("250", 1), Soma("-5", 1), false, 0},
    };
    for (const auto& c : casos) {
        const TValorFormulaAnalise v =
            ValorMedidaBaseAnalise(QString::fromLatin1(c.codigo), c.linha, c.total);
        EXPECT_EQ(v.Disponivel, c.disponivel) << c.codigo;
        if (c.disponivel) {
            EXPECT_NEAR(static_cast<double>(v.Valor), static_cast<double>(c.valor), 1e-9)
                << c.codigo;
        }
    }
    // A code outside the catalogue raises instead of returning an unavailable value, so a mistyped
    // measure cannot pass as "no base".
    EXPECT_THROW(ValorMedidaBaseAnalise(QStringLiteral("MARGEM"), total, total), EArgumentoAnalise);
}

// With 125 on the row and 1000 on the total, F_PCT is 125 / 1000 * 100 = 12.5 and F_DOBRO is 25.
// F_TOT evaluates F_DOBRO with the total in place of the row: F_PCT becomes 1000 / 1000 * 100 =
// 100, doubled to 200, and not 25 as on the row.
TEST(MedidasAnaliseTest, CalculatedMeasuresAndTheirTotals) {
    TDefinicaoAnalise d = DefinicaoPadraoAnalise(QStringLiteral("VENDAS"));
    d.Formulas = {
        {QStringLiteral("F_PCT"), QStringLiteral("Parte"),
         QStringLiteral("[VALOR] / TOTAL([VALOR]) * 100"), true},
        {QStringLiteral("F_DOBRO"), QStringLiteral("Dobro"), QStringLiteral("[F_PCT] * 2"), false},
        {QStringLiteral("F_TOT"), QStringLiteral("Total"), QStringLiteral("TOTAL([F_DOBRO])"),
         false},
        {QStringLiteral("F_EU"), QStringLiteral("Eu"), QStringLiteral("TOTAL([F_EU])"), false},
    };
    const TBaseMedidasAnalise linha = Soma("125", 1);
    const TBaseMedidasAnalise total = Soma("1000", 8);
    EXPECT_NEAR(static_cast<double>(AvaliarMedida("F_PCT", d, linha, total).Valor), 12.5, 1e-12);
    EXPECT_NEAR(static_cast<double>(AvaliarMedida("F_DOBRO", d, linha, total).Valor), 25, 1e-12);
    // TOTAL of a calculated measure is that measure computed on the total.
    EXPECT_NEAR(static_cast<double>(AvaliarMedida("F_TOT", d, linha, total).Valor), 200, 1e-12);
    // A measure whose TOTAL reaches itself stops at the nesting limit.
    try {
        AvaliarMedida("F_EU", d, linha, total);
        // Reached only if the evaluation returns, which would mean that the nesting limit did not
        // stop it.
        ADD_FAILURE();
    } catch (const EArgumentoAnalise& e) {
        EXPECT_EQ(e.Mensagem(), QString::fromUtf8("Dependência circular de medidas."));
    }

    TLinhaResultadoAnalise l;
    // Cell 0 stands for a grouping column; the three measures fill cells 1 to 3.
    l.Celulas.resize(4);
    d.Medidas = {QStringLiteral("F_PCT"), QStringLiteral("PARTICIPACAO"),
                 QStringLiteral("QUANTIDADE")};
    // One call covers three ways to end up without a base: a formula dividing by the zero total, a
    // share of the zero total, and a quantity summed over two units.
    PreencherMedidasAnalise(l, 1, d, Soma("125", 1, "3", 2), Soma("0", 0));
    EXPECT_TRUE(l.Celulas[1].Nulo);  // division by a zero total
    EXPECT_EQ(l.Celulas[1].Texto, QStringLiteral("Sem base"));
    EXPECT_TRUE(l.Celulas[2].Nulo);
    EXPECT_TRUE(l.Celulas[3].Nulo);
    // Filling starts at position 1, so the grouping cell before it keeps its default state.
    EXPECT_FALSE(l.Celulas[0].Nulo);
}

TEST(ResultadoAnaliseTest, CellTextsWithBrazilianSeparatorsWhateverTheLocale) {
    // This locale swaps the two separators, so a formatter that used the default locale would give
    // 1,234,567.89 and fail the cases below.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Formats a lone cell: the column contributes just its type, the cell its number, null flag
    // and text.
    const auto T = [](TTipoCampoAnalise tipo, long double numero, bool nulo = false,
                      const char* texto = "") {
        TColunaResultadoAnalise c;
        c.Tipo = tipo;
        TCelulaResultadoAnalise v;
        v.Numero = numero;
        v.Nulo = nulo;
        v.Texto = QString::fromUtf8(texto);
        return FormatarCelulaAnalise(c, v);
    };
    using TT = TTipoCampoAnalise;
    // Money is rounded to two places: 1234567.891 becomes 1.234.567,89.
    EXPECT_EQ(T(TT::tcMoeda, 1234567.891L), QStringLiteral("R$ 1.234.567,89"));
    EXPECT_EQ(T(TT::tcMoeda, 0), QStringLiteral("R$ 0,00"));
    EXPECT_EQ(T(TT::tcInteiro, 12345), QStringLiteral("12.345"));
    EXPECT_EQ(T(TT::tcPercentual, 12.5L), QStringLiteral("12,50%"));
    // A decimal shows at most four places, rounded (1234.56789 to 1.234,5679), and the next case
    // shows that a whole number gets no decimal part.
    EXPECT_EQ(T(TT::tcDecimal, 1234.56789L), QStringLiteral("1.234,5679"));
    EXPECT_EQ(T(TT::tcDecimal, 2), QStringLiteral("2"));
    // Dates travel in the numeric field of the cell as a TDateTime.
    EXPECT_EQ(T(TT::tcData, platform::base::DateToTDateTime(QDate(2026, 3, 5))),
              QStringLiteral("05/03/2026"));
    EXPECT_EQ(T(TT::tcTexto, 0, false, "Sem vendedor"), QStringLiteral("Sem vendedor"));
    // The null flag wins over the number, so the 5 is not shown.
    EXPECT_EQ(T(TT::tcMoeda, 5, true), QStringLiteral("Sem base"));
    // The default locale is global to the process, so it is set to the C locale for the tests that
    // run afterwards.
    QLocale::setDefault(QLocale::c());
}

TEST(ResultadoAnaliseTest, RowOrderNullsLastAndKeysAsText) {
    // Builds a row with one grouping cell (key and text) and one measure cell (null flag and
    // number).
    const auto L = [](const char* chave, bool nulo, long double n, const char* texto = "") {
        TLinhaResultadoAnalise l;
        l.Celulas.resize(2);
        l.Celulas[0].Chave = QString::fromLatin1(chave);
        l.Celulas[0].Texto = QString::fromLatin1(texto);
        l.Celulas[1].Nulo = nulo;
        l.Celulas[1].Numero = n;
        return l;
    };
    // Sorts a copy and returns the grouping keys in their new order, so that a whole ordering is
    // compared as one string.
    const auto ordem = [](QVector<TLinhaResultadoAnalise> v, int indice, bool numerica,
                          bool decrescente) {
        std::stable_sort(v.begin(), v.end(), [&](const auto& a, const auto& b) {
            return CompararLinhasAnalise(a, b, indice, numerica, decrescente, 1) < 0;
        });
        QStringList chaves;
        for (const auto& l : v) {
            chaves << l.Celulas[0].Chave;
        }
        return chaves.join(u',');
    };
    const QVector<TLinhaResultadoAnalise> linhas = {
        L("9", false, 5), L("10", false, 5), L("3", true, 0), L("7", false, 1), L("-2", false, 8)};
    // Rows 9 and 10 tie on 5 and are ordered by key as text, where "10" comes before "9", although
    // 9 stands first in the input. The null row 3 goes last.
    EXPECT_EQ(ordem(linhas, 1, true, false), QStringLiteral("7,10,9,-2,3"));
    // Descending turns round the values only: the tie stays 10, 9 and the null row is still last.
    EXPECT_EQ(ordem(linhas, 1, true, true), QStringLiteral("-2,10,9,7,3"));
    const QVector<TLinhaResultadoAnalise> nomes = {
        L("2", false, 0, "beta"), L("1", false, 0, "Alfa"), L("3", false, 0, "ALFA")};
    // "Alfa" and "ALFA" compare as equal regardless of case, which leaves 1 before 3 in both
    // directions.
    EXPECT_EQ(ordem(nomes, 0, false, false), QStringLiteral("1,3,2"));
    EXPECT_EQ(ordem(nomes, 0, false, true), QStringLiteral("2,1,3"));
}

// The user has the sales and stock datasets but neither finance nor costs, so each refusal below
// comes from one known gap.
TEST(PrepararConsultaAnaliseTest, ChecksBeforeARun) {
    TPermissoesAnalise p;
    p.Usuario = 1;
    p.Empresa = 1;
    p.Vendas = p.Estoque = true;
    // A fixed day keeps the relative periods of the definitions reproducible.
    const TDateTime hoje = platform::base::DateToTDateTime(QDate(2026, 3, 15));
    // Returns the message of the refusal, or an empty string when the preparation accepts the
    // definition.
    const auto recusa = [&](const TDefinicaoAnalise& d) {
        try {
            PrepararConsultaAnalise(p, d, {}, hoje);
        } catch (const platform::base::EErro& e) {
            return e.Mensagem();
        }
        return QString();
    };
    TDefinicaoAnalise financeiro = DefinicaoPadraoAnalise(QStringLiteral("FINANCEIRO"));
    EXPECT_EQ(recusa(financeiro),
              QString::fromUtf8("Você não tem acesso ao conjunto usado nesta análise."));
    TDefinicaoAnalise painel = DefinicaoPadraoAnalise(QStringLiteral("PAINEL"));
    EXPECT_EQ(recusa(painel), QString::fromUtf8("Execute separadamente as visões do painel."));
    TDefinicaoAnalise estoque = DefinicaoPadraoAnalise(QStringLiteral("ESTOQUE"));
    EXPECT_EQ(recusa(estoque),
              QString::fromUtf8("Você não tem acesso ao custo usado nesta análise."));
    // Both the measures and the ordering change, so that the definition no longer refers to the
    // cost and still orders by a measure it lists.
    estoque.Medidas = {QStringLiteral("QUANTIDADE"), QStringLiteral("PRODUTOS")};
    estoque.OrdenarPor = QStringLiteral("PRODUTOS");
    EXPECT_EQ(recusa(estoque), QString());
    estoque.Formulas = {{QStringLiteral("F_1"), QStringLiteral("Custo"),
                         QStringLiteral("TOTAL([VALOR]) / 2"), false}};
    // A formula that names the cost refuses the run, shown or not.
    EXPECT_EQ(recusa(estoque),
              QString::fromUtf8("Você não tem acesso ao custo usado nesta análise."));
    // The same formula, now also shown, is accepted once the cost right is granted.
    estoque.Medidas << QStringLiteral("F_1");
    p.Custos = true;
    EXPECT_EQ(recusa(estoque), QString());

    TDefinicaoAnalise vendas = DefinicaoPadraoAnalise(QStringLiteral("VENDAS"));
    // A filter with an empty value stops the run, and the message names the field by its title,
    // Vendedor, not by its code.
    vendas.Filtros = {
        {QStringLiteral("VENDEDOR"), TOperadorFiltroAnalise::ofIgual, QString(), true}};
    EXPECT_EQ(recusa(vendas), QString::fromUtf8("Informe o valor do filtro Vendedor."));
    vendas.Filtros[0].Valor = QStringLiteral("3");
    // For 15 March 2026 the default sales period resolves to the whole previous month, 1 to 28
    // February.
    EXPECT_EQ(PrepararConsultaAnalise(p, vendas, {}, hoje),
              (TPeriodoAnalise{platform::base::DateToTDateTime(QDate(2026, 2, 1)),
                               platform::base::DateToTDateTime(QDate(2026, 2, 28))}));
    try {
        // The rights and the definition have just passed the preparation, which leaves the missing
        // query as the reason to refuse. The temporary result lives until the end of the full
        // expression, so the reference is valid during the call.
        ExecutarConsultaAnalise(nullptr, p, vendas, *std::make_unique<TResultadoAnalise>(), {}, {},
                                hoje);
        ADD_FAILURE();
    } catch (const EArgumentoAusenteAnalise& e) {
        EXPECT_EQ(e.Mensagem(), QString::fromUtf8("Informe a consulta da análise."));
    }
}

}  // namespace
}  // namespace analytics
