/*
 * Checks the price formation, the list of missing product data and the component rule against
 * fixed expected results. The price cases share one set of inputs and vary the regime, fixed cost
 * and expense; the validation cases start from a complete product and change a few fields. Amounts
 * are written as text and parsed, so the comparisons are on exact decimals without a tolerance.
 */
#include "products/product/core/regras_produto.h"

#include <gtest/gtest.h>

namespace products {
namespace {

// The parse result is dereferenced unchecked, so texto must be a valid number.
Currency C(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

// The order of esperado must match the arrays obtido and nomes in the test body, which are walked
// by the same index.
struct CasoFormacao {
    const char* nome;
    const char* regime;
    const char* custoFixo;
    TItemCustoProduto despesa;
    // PIS, COFINS, ICMS, custo com impostos, custo total, mínimo, operacional, sugestão, margem
    const char* esperado[9];
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the bytes of the struct.
void PrintTo(const CasoFormacao& c, std::ostream* os) {
    *os << c.nome;
}

class FormacaoPrecoTest : public ::testing::TestWithParam<CasoFormacao> {};

// With a purchase of 100, 10 % IPI and a fixed freight of 5, the cost is 115 before expense and
// sale taxes, covering both a percentage item and an amount item.
TEST_P(FormacaoPrecoTest, FiguresOfTheExampleProduct) {
    const CasoFormacao& caso = GetParam();
    TEntradaFormacaoPreco e;
    e.ValorCompra = C("100");
    e.ValorVenda = C("200");
    e.Margem = C("30");
    e.AliquotaICMS = C("18");
    e.IPI = {C("10"), true};
    e.Frete = {C("5"), false};
    e.Despesa = caso.despesa;
    const TPoliticaCustoProduto p{QString::fromLatin1(caso.regime), C("1.65"), C("7.6"), C("6"),
                                  C(caso.custoFixo)};
    TResultadoFormacaoPreco r;
    CalcularFormacaoPrecoProduto(e, p, r);
    const Currency obtido[9] = {
        r.PIS,         r.COFINS,           r.ICMS,          r.CustoMaisImpostos, r.CustoTotal,
        r.PrecoMinimo, r.CustoOperacional, r.SugestaoVenda, r.MargemReal};
    const char* nomes[9] = {"PIS",    "COFINS",      "ICMS",     "CustoMaisImpostos", "CustoTotal",
                            "Minimo", "Operacional", "Sugestao", "MargemReal"};
    // EXPECT_EQ does not stop the test, so one run shows every figure that differs, each with its
    // name.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(obtido[i], C(caso.esperado[i]))
            << nomes[i] << ": " << obtido[i].ToString(4).toStdString();
}

// In RegimeNormal the sale of 200 gives PIS 3.30, COFINS 15.20 and ICMS 36, so the cost is 115 +
// 54.50 = 169.50. Divided by 0.8 it gives the minimum 211.875, and times 1.3 the suggestion
// 275.4375; the margin (200 - 211.875) / 211.875 is -5.6047 %. The lambda at the end turns nome
// into part of the test name, so each must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormacaoPrecoTest,
    ::testing::Values(
        CasoFormacao{
            "RegimeNormal",
            "N",
            "20",
            {},
            {"3.30", "15.20", "36", "110", "169.50", "211.875", "42.375", "275.4375", "-5.6047"}},
        CasoFormacao{"RegimeM",
                     "M",
                     "20",
                     {},
                     {"0", "0", "0", "110", "115", "143.75", "28.75", "186.875", "39.1304"}},
        CasoFormacao{
            "RegimeSimplesUsaAliquotaDoSimples",
            "S",
            "20",
            {},
            {"3.30", "15.20", "12", "110", "145.50", "181.875", "36.375", "236.4375", "9.9656"}},
        CasoFormacao{"CustoFixoCem",
                     "N",
                     "100",
                     {},
                     {"3.30", "15.20", "36", "110", "169.50", "0", "-169.50", "0", "0"}},
        CasoFormacao{"PercentualNegativoValeComoValor",
                     "M",
                     "20",
                     {C("-5"), true},
                     {"0", "0", "0", "110", "110", "137.5", "27.5", "178.75", "45.4545"}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(FormacaoPrecoArredondamentoTest, EachFigureIsRoundedOnceWithTiesToEven) {
    // 0.01 and 0.03 at 0.5 %: exactly 0.00005 and 0.00015.
    const struct {
        const char* venda;
        const char* pis;
    } casos[] = {{"0.01", "0.0000"}, {"0.03", "0.0002"}};
    for (const auto& c : casos) {
        TEntradaFormacaoPreco e;
        e.ValorVenda = C(c.venda);
        TResultadoFormacaoPreco r;
        CalcularFormacaoPrecoProduto(e, {"N", C("0.5"), C("0"), C("0"), C("0")}, r);
        // Both values are ties: 0.00005 lies between 0.0000 and 0.0001, 0.00015 between 0.0001 and
        // 0.0002. Rounding halves up would give 0.0001 for the first, so that case tells the two
        // rules apart.
        EXPECT_EQ(r.PIS, C(c.pis)) << c.venda;
    }
    // A third of a cent carried through the minimum price is not rounded twice:
    // 1 / 0.97 = 1.030927..., operational cost 0.030927... -> 0.0309.
    TEntradaFormacaoPreco e;
    e.ValorCompra = C("1");
    TResultadoFormacaoPreco r;
    CalcularFormacaoPrecoProduto(e, {"M", {}, {}, {}, C("3")}, r);
    EXPECT_EQ(r.PrecoMinimo, C("1.0309"));
    EXPECT_EQ(r.CustoOperacional, C("0.0309"));
    // The sale price was left at 0, so the margin is (0 - minimum) / minimum, exactly -100 % even
    // though the minimum itself is a repeating decimal.
    EXPECT_EQ(r.MargemReal, C("-100"));
}

// A product that passes every check, used as the base for single changes. TipoServico may stay 0
// because the tax situation is "T", not "S".
TDadosValidacaoProduto Completo() {
    TDadosValidacaoProduto d;
    d.Descricao = "ARROZ";
    d.ClassificacaoRTC = "000001";
    d.CSTPIS = "01";
    d.CSTCOFINS = "01";
    d.SituacaoTributaria = "T";
    d.Unidade = "UN";
    d.NCM = "1006.30.21";
    d.CSTB = "00";
    d.TemDepartamento = d.TemSecao = d.TemMarca = d.TemCSTA = d.TemCusto = d.TemPreco = true;
    d.TemISS = d.TemICMSEntrada = d.TemICMSSaida = d.Tributado = true;
    return d;
}

TEST(PendenciasCadastroProdutoTest, CompleteProductHasNone) {
    EXPECT_TRUE(PendenciasCadastroProduto(Completo()).isEmpty());
}

TEST(PendenciasCadastroProdutoTest, EveryMissingItemInItsOrder) {
    // The default record already lacks most items; the settings below trigger the conditional
    // checks too. The service type message cannot appear along with these, since the tax situation
    // is empty here and that check needs "S".
    TDadosValidacaoProduto d;
    d.Tributado = true;
    d.CSTPIS = "01";
    // Differs from "01" even after trimming, so the mismatch does not come from the blank.
    d.CSTCOFINS = " 02";
    d.UsaNumeroSerie = d.TemGrade = true;
    // Blanks alone must count as a missing description.
    d.Descricao = "   ";
    const QStringList esperado{
        QStringLiteral("Informe a descrição do produto."),
        QStringLiteral("Informe a classificação tributária RTC do produto."),
        QStringLiteral("Informe o departamento."),
        QStringLiteral("Informe a seção."),
        QStringLiteral("Informe a marca."),
        QStringLiteral("Informe a unidade."),
        QStringLiteral("Informe o NCM."),
        QStringLiteral("Informe o valor de compra."),
        QStringLiteral("Informe o valor unitário."),
        QStringLiteral("Informe o CST A."),
        QStringLiteral("Informe o CST B."),
        QStringLiteral("Informe a situação tributária."),
        QStringLiteral("Informe o valor de ISS."),
        QStringLiteral("Informe a alíquota de ICMS de entrada."),
        QStringLiteral("Informe a alíquota de ICMS de saída."),
        QStringLiteral("O CST de PIS deve ser igual ao CST de COFINS."),
        QStringLiteral("Produtos controlados por número de série não podem possuir grade.")};
    EXPECT_EQ(PendenciasCadastroProduto(d), esperado);
}

TEST(PendenciasCadastroProdutoTest, SingleFailures) {
    struct Caso {
        const char* nome;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*mudar)(TDadosValidacaoProduto&);
        QStringList esperado;
    };
    const Caso casos[] = {
        {"SerieComGrade",
         [](TDadosValidacaoProduto& d) { d.UsaNumeroSerie = d.TemGrade = true; },
         {QStringLiteral("Produtos controlados por número de série não podem possuir grade.")}},
        {"ServicoSemTipo",
         [](TDadosValidacaoProduto& d) {
             d.SituacaoTributaria = "S";
             d.Tributado = false;
             d.TemICMSEntrada = d.TemICMSSaida = false;
         },
         {QStringLiteral("Informe o tipo de serviço.")}},
        {"ServicoComTipo",
         [](TDadosValidacaoProduto& d) {
             d.SituacaoTributaria = "S";
             d.TipoServico = 101;
         },
         {}},
        {"NaoTributadoSemAliquotas",
         [](TDadosValidacaoProduto& d) {
             // The rates are removed together with the flag to show that they are not asked for
             // when the product is not taxed.
             d.Tributado = false;
             d.TemICMSEntrada = d.TemICMSSaida = false;
         },
         {}},
        {"CstComBrancos", [](TDadosValidacaoProduto& d) { d.CSTCOFINS = "01 "; }, {}},
    };
    for (const Caso& c : casos) {
        // A fresh copy for each case keeps one change from reaching the next.
        TDadosValidacaoProduto d = Completo();
        c.mudar(d);
        EXPECT_EQ(PendenciasCadastroProduto(d), c.esperado) << c.nome;
    }
}

TEST(ValidarComponenteKitTest, Table) {
    using namespace mensagens_produto;
    // Rows that break two rules fix the precedence: a product not found is reported before its
    // availability, and an unavailable kit item before its fractional quantity. The quantity
    // 0.0001 is the smallest fraction a Currency holds, while "2.000" must count as whole.
    const struct {
        bool encontrado, fracao, disponivel;
        const char* quantidade;
        bool kit;
        QString esperado;
    } casos[] = {
        {false, true, true, "1", true, kSelecioneComponente},
        {false, true, false, "1", false, kSelecioneComponente},
        {true, true, false, "1", true, kComponenteIndisponivel},
        {true, false, false, "1", false, QString()},  // recipes ignore availability
        {true, false, true, "2.000", true, QString()},
        {true, false, true, "2.5", true, kNaoFraciona},
        {true, false, true, "0.0001", false, kNaoFraciona},
        {true, true, true, "2.5", true, QString()},
        {true, false, false, "2.5", true, kComponenteIndisponivel},
    };
    for (const auto& c : casos) {
        // Starts with leftover text so that the accepted rows prove the message is cleared.
        QString m = QStringLiteral("lixo");
        ValidarComponenteKit(c.encontrado, c.fracao, c.disponivel, C(c.quantidade), c.kit, m);
        EXPECT_EQ(m, c.esperado) << c.quantidade << ' ' << c.kit;
    }
}

}  // namespace
}  // namespace products
