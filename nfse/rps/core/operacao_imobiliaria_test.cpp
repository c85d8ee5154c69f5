// The real-estate operation: units, unit adjustments, the proportional values and the draft
// against them.
#include "nfse/rps/core/operacao_imobiliaria.h"

#include "nfse/rps/core/testing/operacao_imobiliaria_teste.h"
#include "nfse/rps/core/testing/valores_rps_teste.h"
#include "platform/base/erro.h"

#include <gtest/gtest.h>

#include <functional>

namespace nfse {
namespace {

using teste::Falha;
using teste::M;

// A unit that is valid by its address alone. The CIB stays empty on purpose, since a filled one
// would keep the address checks from running.
TUnidadeImobiliariaNFSe PorEndereco() {
    TUnidadeImobiliariaNFSe u;
    u.CEP = "01310100";
    u.Logradouro = "AVENIDA PAULISTA";
    u.Numero = "1000";
    return u;
}

// One unit with a single adjustment of 3000 in an operation held at half. Its shares, which the
// tests below rely on, are 100000 of services, 5000 of unconditional discount, no conditioned
// discount and 1500 of adjustments.
TOperacaoImobiliariaNFSe Operacao() {
    TUnidadeImobiliariaNFSe u = PorEndereco();
    u.Ajustes = {{"01", "", M("3000")}};
    return teste::OperacaoMeioImovel(u);
}

// This code satisfies the lease types and type 04 alike, so cases using it do not fail on the NBS
// rule for those types.
const QString kNBS = QStringLiteral("110021000");

// Covers both ways of identifying a unit and which of the three messages wins when several could
// apply.
TEST(UnidadeImobiliaria, IdentifiedByItsCIBOrItsAddress) {
    const QString cib = QStringLiteral("Informe o CIB da unidade com oito caracteres.");
    const QString endereco =
        QStringLiteral("Informe o CIB ou o CEP, logradouro e numero da unidade.");
    const QString cep = QStringLiteral("O CEP da unidade deve conter oito digitos.");
    // Each case starts from a fresh valid unit and changes one field, so the expected message can
    // only come from that change.
    const auto com = [](std::function<void(TUnidadeImobiliariaNFSe&)> f) {
        return teste::Com(PorEndereco(), f);
    };
    using Caso = teste::CasoConferencia<TUnidadeImobiliariaNFSe>;
    // An empty expected message means that the unit is accepted. The case with a seven-character
    // CIB keeps its full address to prove that a wrong CIB is not rescued by it, and the two CEP
    // cases separate a wrong length from a wrong character.
    for (const Caso& c : std::vector<Caso>{
             {"address", PorEndereco(), {}},
             {"cib_alone",
              [] {
                  TUnidadeImobiliariaNFSe u;
                  // With the outer spaces this text has ten characters; it passes because the
                  // length is measured after trimming.
                  u.CIB = " AB12CD34 ";
                  return u;
              }(),
              {}},
             {"cib_of_7_with_address", com([](auto& u) { u.CIB = "AB12CD3"; }), cib},
             {"cib_of_9", com([](auto& u) { u.CIB = "AB12CD345"; }), cib},
             {"no_street", com([](auto& u) { u.Logradouro = " "; }), endereco},
             {"no_number", com([](auto& u) { u.Numero.clear(); }), endereco},
             {"short_cep", com([](auto& u) { u.CEP = "0131010"; }), endereco},
             {"cep_with_a_hyphen", com([](auto& u) { u.CEP = "1234-567"; }), cep},
             {"nothing", TUnidadeImobiliariaNFSe{}, endereco},
         })
        EXPECT_EQ(Falha([&] { ValidarUnidadeImobiliaria(c.valor); }), c.mensagem) << c.nome;
}

// Crosses the adjustment types with the NBS codes, then breaks the description and the value while
// the type and NBS stay valid.
TEST(UnidadeImobiliaria, EachAdjustmentTypeWithItsNBS) {
    const QString tipo = QStringLiteral("Selecione um tipo de ajuste da unidade imobiliaria.");
    const QString locacao = QStringLiteral(
        "O tipo de ajuste da unidade exige NBS de locacao, cessao onerosa ou arrendamento de "
        "imovel.");
    const QString redutor =
        QStringLiteral("O redutor social exige o NBS de operacao com imovel residencial.");
    const QString descricao =
        QStringLiteral("Informe a descricao do ajuste somente para outras parcelas.");
    const QString valor =
        QStringLiteral("Informe o valor positivo do ajuste com ate duas casas decimais.");
    struct Caso {
        TAjusteUnidadeImobiliariaNFSe a;
        const char* nbs;
        QString mensagem;
    };
    // The type is trimmed before it is compared, so " 02 " passes, but "1" is not read as "01".
    // Type 99 is tried with a code outside the lease pair to show that it has no NBS condition.
    // The last three rows cover zero, a negative value and a third decimal, which share one
    // message.
    for (const Caso& c : std::vector<Caso>{
             {{"01", "", M("1")}, "110021000", {}},
             {{" 02 ", "", M("1")}, "110022000", {}},
             {{"03", "", M("1")}, "110022000", {}},
             {{"03", "", M("1")}, "101011100", locacao},
             {{"04", "", M("1")}, "110021000", {}},
             {{"04", "", M("1")}, "110022000", redutor},
             {{"99", "TAXA", M("1")}, "101011100", {}},
             {{"99", " ", M("1")}, "101011100", descricao},
             {{"01", "TAXA", M("1")}, "110021000", descricao},
             {{"05", "", M("1")}, "110021000", tipo},
             {{"1", "", M("1")}, "110021000", tipo},
             {{"01", "", M("0")}, "110021000", valor},
             {{"01", "", M("-1")}, "110021000", valor},
             {{"01", "", M("1.001")}, "110021000", valor},
         })
        EXPECT_EQ(Falha([&] { ValidarAjusteUnidadeImobiliaria(c.a, QString::fromLatin1(c.nbs)); }),
                  c.mensagem)
            << qPrintable(c.a.Tipo) << " " << c.nbs;
}

// Checks the figures of the calculation, first for a half share that comes out exact and then for
// a share that needs rounding.
TEST(OperacaoImobiliaria, TheProportionalShareOfTheOperation) {
    TProporcionalImobiliarioNFSe p;
    // The spaces around the NBS matter: the adjustment rule compares it exactly, so this passes
    // only because the calculation trims it first.
    ASSERT_EQ(Falha([&] { p = CalcularOperacaoImobiliaria(Operacao(), " 110021000 "); }),
              QString());
    EXPECT_EQ(p, (TProporcionalImobiliarioNFSe{M("100000"), M("5000"), M("0"), M("1500")}));

    // At 33.33%, a total of 100 gives 33.33, and a conditioned discount of 10 gives 3.333, rounded
    // to 3.33.
    TOperacaoImobiliariaNFSe terco = Operacao();
    terco.Copropriedade = M("33.33");
    terco.ValorTotal = M("100");
    terco.DescontoIncondicionadoTotal = {};
    terco.DescontoCondicionadoTotal = M("10");
    // Without units the adjustment share must be zero, which also shows that an operation may have
    // none.
    terco.Unidades.clear();
    ASSERT_EQ(Falha([&] { p = CalcularOperacaoImobiliaria(terco, kNBS); }), QString());
    EXPECT_EQ(p, (TProporcionalImobiliarioNFSe{M("33.33"), M("0"), M("3.33"), M("0")}));
}

// Each case departs from a valid operation in one point, in the order in which the calculation
// checks them.
TEST(OperacaoImobiliaria, EachLimitAndRangeInOrder) {
    const auto com = [](std::function<void(TOperacaoImobiliariaNFSe&)> f) {
        return teste::Com(Operacao(), f);
    };
    const QString municipio = QStringLiteral("Informe o municipio das unidades imobiliarias.");
    const QString copropriedade = QStringLiteral(
        "Informe o percentual de copropriedade acima de zero e ate 100%, com ate duas casas "
        "decimais.");
    const QString total = QStringLiteral(
        "Confira o valor total da operacao imobiliaria e os descontos sobre esse valor.");
    const QString unidades =
        QStringLiteral("A DPS admite ate 99 unidades imobiliarias no mesmo municipio.");
    using Caso = teste::CasoConferencia<TOperacaoImobiliariaNFSe>;
    // Limits are tried on both sides: 100 and 100.01 percent, 99 and 100 units, 1000 and 1001
    // adjustments. The discount case exceeds the total by one cent, since 10000 plus 190000.01 is
    // more than 200000. The repeated units carry no adjustments, so only their number counts.
    for (const Caso& c : std::vector<Caso>{
             {"municipality_missing", com([](auto& o) { o.Municipio = 0; }), municipio},
             {"municipality_of_8_digits", com([](auto& o) { o.Municipio = 10000000; }), municipio},
             {"co_ownership_zero", com([](auto& o) { o.Copropriedade = {}; }), copropriedade},
             {"co_ownership_above_100", com([](auto& o) { o.Copropriedade = M("100.01"); }),
              copropriedade},
             {"co_ownership_100", com([](auto& o) { o.Copropriedade = M("100"); }), {}},
             {"co_ownership_three_decimals", com([](auto& o) { o.Copropriedade = M("50.001"); }),
              copropriedade},
             {"total_zero", com([](auto& o) { o.ValorTotal = {}; }), total},
             {"negative_conditioned", com([](auto& o) { o.DescontoCondicionadoTotal = M("-1"); }),
              total},
             {"discounts_above_the_total",
              com([](auto& o) { o.DescontoCondicionadoTotal = M("190000.01"); }), total},
             {"no_unit", com([](auto& o) { o.Unidades.clear(); }), {}},
             {"99_units", com([](auto& o) { o.Unidades.assign(99, PorEndereco()); }), {}},
             {"100_units", com([](auto& o) { o.Unidades.assign(100, PorEndereco()); }), unidades},
             {"a_faulty_unit", com([](auto& o) { o.Unidades[0].CEP = "1234-567"; }),
              QStringLiteral("O CEP da unidade deve conter oito digitos.")},
             {"1000_adjustments",
              com([](auto& o) {
                  // The amounts are kept small so that only the count is tested: 1000 adjustments
                  // of 1 have a share of 500, far below the 95000 left after the discount.
                  o.Unidades[0].Ajustes.assign(1000, {"01", "", M("1")});
              }),
              {}},
             {"1001_adjustments", com([](auto& o) {
                  // One more than the limit is refused before the adjustments themselves are
                  // examined.
                  o.Unidades[0].Ajustes.assign(1001, {"01", "", M("1")});
              }),
              QStringLiteral("Cada unidade admite ate 1000 ajustes da base de IBS/CBS.")},
             {"social_reducer_on_a_residential_property",
              com([](auto& o) {
                  o.Unidades[0].Ajustes = {{"04", "", M("1")}};
              }),
              {}},
             {"adjustments_beyond_the_share", com([](auto& o) {
                  // Half of 190000.01 is 95000.005, which rounds up to 95000.01. With the discount
                  // share of 5000 that makes 100000.01, one cent above the services share of
                  // 100000.
                  o.Unidades[0].Ajustes = {{"01", "", M("190000.01")}};
              }),
              QStringLiteral("O desconto incondicionado e os ajustes dos imoveis excedem o valor "
                             "proporcional da operacao.")},
         })
        EXPECT_EQ(Falha([&] { CalcularOperacaoImobiliaria(c.valor, kNBS); }), c.mensagem) << c.nome;
    // Stands apart from the table because the table passes one fixed NBS. It shows that the NBS
    // given to the calculation reaches the adjustment rule.
    EXPECT_EQ(Falha([&] {
                  TOperacaoImobiliariaNFSe o = Operacao();
                  o.Unidades[0].Ajustes = {{"04", "", M("1")}};
                  CalcularOperacaoImobiliaria(o, "110022000");
              }),
              QStringLiteral("O redutor social exige o NBS de operacao com imovel residencial."));
}

// Starts from a draft that matches its operation and then changes one value at a time; each fault
// must come back as returned text.
TEST(OperacaoImobiliaria, TheDraftCarriesExactlyTheProportionalValues) {
    TRascunhoRPS r;
    r.ServicoNacional = "990301";
    r.NBS = kNBS;
    r.OperacaoImobiliaria = Operacao();
    // These are the shares of the operation, not its totals. The conditioned discount stays at its
    // default of zero, which is also its share.
    r.Totais.ValorServicos = M("100000");
    r.Totais.DescontoIncondicionado = M("5000");
    EXPECT_EQ(ValidarOperacaoImobiliariaRPS(r), QString());

    // The message quotes the calculated shares, not the typed values, so the same text serves each
    // mismatch.
    const QString proporcionais = QStringLiteral(
        "Informe os valores proporcionais do RPS. Servicos 100000,00, desconto incondicionado "
        "5000,00 e desconto condicionado 0,00.");
    const QString semISSQN = QStringLiteral(
        "A operacao imobiliaria nao admite ISSQN nem ajustes fora dos dados dos imoveis.");
    struct Caso {
        const char* nome;
        std::function<void(TRascunhoRPS&)> f;
        QString mensagem;
    };
    // The first two cases miss the shares by one cent. The next group fills one ISSQN or
    // adjustment field each and leaves the shares correct, so the refusal cannot come from the
    // comparison. The last three raise inside the calculation, the final one with a total that
    // passes the operation's own range checks, and prove that the exception is turned into the
    // message.
    for (const Caso& c : std::vector<Caso>{
             {"services_a_cent_off", [](auto& r) { r.Totais.ValorServicos = M("99999.99"); },
              proporcionais},
             {"conditioned_discount_given",
              [](auto& r) { r.Totais.DescontoCondicionado = M("0.01"); }, proporcionais},
             {"iss_rate", [](auto& r) { r.Totais.AliquotaISS = M("2"); }, semISSQN},
             {"iss_retained", [](auto& r) { r.Totais.ISSRetido = true; }, semISSQN},
             {"retention_rate", [](auto& r) { r.Totais.AliquotaISSRetido = M("2"); }, semISSQN},
             {"deductions", [](auto& r) { r.Totais.ValorDeducoes = M("1"); }, semISSQN},
             {"base_percentage", [](auto& r) { r.Totais.PercentualAjusteBaseISSQN = M("1"); },
              semISSQN},
             {"an_adjustment_document",
              [](auto& r) { r.DocumentosAjuste.push_back(TDocumentoAjusteNFSe{}); }, semISSQN},
             {"operation_fault_becomes_the_message",
              [](auto& r) { r.OperacaoImobiliaria.Municipio = 0; },
              QStringLiteral("Informe o municipio das unidades imobiliarias.")},
             {"unit_fault_becomes_the_message",
              [](auto& r) { r.OperacaoImobiliaria.Unidades[0].Ajustes[0].Tipo = "07"; },
              QStringLiteral("Selecione um tipo de ajuste da unidade imobiliaria.")},
             {"a_calculation_beyond_the_limit_becomes_the_message",
              [](auto& r) { r.OperacaoImobiliaria.ValorTotal = M("100000000000"); },
              QStringLiteral("Valor ou percentual RTC invalido.")},
         }) {
        // Each case works on its own copy, so that a change does not leak into the next one.
        TRascunhoRPS d = r;
        c.f(d);
        EXPECT_EQ(ValidarOperacaoImobiliariaRPS(d), c.mensagem) << c.nome;
    }
}

}  // namespace
}  // namespace nfse
