// The condominium operation: the detail types each charge type allows, descriptions, and the
// whole check against the RPS values.
#include "nfse/rps/core/condominio_nfse.h"

#include "nfse/rps/core/testing/valores_rps_teste.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QMap>
#include <QStringList>
#include <functional>

namespace nfse {
namespace {

using teste::M;

// Builds a charge, detail or discount. The struct takes the description before the value; here it
// comes last so that it can be left out.
TParcelaCondominialDPS P(const char* tipo, const char* valor, const QString& descricao = {}) {
    return {QString::fromLatin1(tipo), descricao, M(valor)};
}

// A building of one unit (by CIB), a charge of 600.00 in two details and one of 400.00, and
// one discount of each type: services 1 000.00, unconditioned 50.00, conditioned 20.00.
TDadosCondominioDPS Condominio() {
    TDadosCondominioDPS c;
    c.MunicipioImovel = 3550308;
    TUnidadeImobiliariaNFSe u;
    // Eight characters, the length the unit check asks for.
    u.CIB = "AB12CD34";
    c.Unidades = {u};
    c.Vencimento = platform::base::DateToTDateTime(QDate(2027, 2, 10));
    // The first charge has details, 200 + 400 = 600; the second has none, so both paths of the
    // detail sum are used by the valid sample.
    c.Cobrancas = {{P("01", "600"), {P("001", "200"), P("018", "400")}}, {P("02", "400"), {}}};
    // Type "1" carries the unconditioned 50 and type "2" the conditioned 20, the same amounts as
    // the defaults of Validar.
    c.Descontos = {P("1", "50", "PONTUALIDADE"), P("2", "20", "ACORDO")};
    return c;
}

// The defaults fit Condominio(), so a test passes only the values it changes. The unconditioned
// discount comes before the conditioned one here, the reverse of ValidarCondominioDPS, and the
// call puts them back in order.
QString Validar(const TDadosCondominioDPS& c, const char* servicos = "1000",
                const char* incondicionado = "50", const char* condicionado = "20") {
    return ValidarCondominioDPS(c, M(condicionado), M(incondicionado), M(servicos));
}

// Tries every number from 0 to 37 under each charge type, so a detail wrongly allowed is caught as
// well as one wrongly refused.
TEST(DetalheCondominial, EachChargeTypeAllowsItsDetailTypes) {
    // Written out again, apart from the table in the code, so a change to either one alone makes
    // the test fail.
    const QMap<QString, QStringList> tabela = {
        {"01", {"001", "002", "003", "004", "005", "006", "018", "035", "036"}},
        {"02", {"007", "008", "009", "010", "011", "012", "013", "014", "017", "018",
                "019", "023", "025", "026", "027", "029", "031", "032", "033", "034"}},
        {"03", {"018", "028"}},
        {"04", {"015", "016", "020", "021", "022", "024"}},
        {"05", {"018", "030"}},
    };
    for (auto t = tabela.begin(); t != tabela.end(); ++t)
        for (int n = 0; n <= 37; ++n) {
            // Padded with zeros to three digits: 7 becomes "007".
            const QString detalhe = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
            EXPECT_EQ(DetalheCondominialPermitido(t.key(), detalhe), t.value().contains(detalhe))
                << qPrintable(t.key()) << " " << qPrintable(detalhe);
        }
    // Type "99" follows a range and not a list; 0 and 37 are the first values outside it on each
    // side.
    for (int n = 0; n <= 37; ++n) {
        const QString detalhe = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
        EXPECT_EQ(DetalheCondominialPermitido("99", detalhe), n >= 1 && n <= 36)
            << qPrintable(detalhe);
    }
    // The next three fail on form, not on range: too short, too long, and a letter among the
    // digits.
    EXPECT_FALSE(DetalheCondominialPermitido("99", "36"));
    EXPECT_FALSE(DetalheCondominialPermitido("99", "0036"));
    EXPECT_FALSE(DetalheCondominialPermitido("99", "03A"));
    // Both arguments are trimmed before the lookup.
    EXPECT_TRUE(DetalheCondominialPermitido(" 01 ", " 018 "));
    for (const char* cobranca : {"01", "02", "03", "04", "05", "99"})
        EXPECT_TRUE(DetalheCondominialPermitido(cobranca, "999")) << cobranca;
    // A charge type that is not in the table allows no listed detail.
    EXPECT_FALSE(DetalheCondominialPermitido("06", "001"));
}

TEST(DetalheCondominial, ADescriptionExactlyWhenRequired) {
    EXPECT_TRUE(DescricaoParcelaValida(P("99", "1", "TAXA EXTRA"), true));
    // Only spaces count as no description.
    EXPECT_FALSE(DescricaoParcelaValida(P("99", "1", "  "), true));
    EXPECT_TRUE(DescricaoParcelaValida(P("01", "1"), false));
    // A description where none is required is a fault, not something to ignore.
    EXPECT_FALSE(DescricaoParcelaValida(P("01", "1", "X"), false));
    EXPECT_TRUE(DescricaoParcelaValida(P("99", "1", QString(150, QLatin1Char('D'))), true));
    // 152 characters as given, but 150 once the outer spaces are trimmed.
    EXPECT_TRUE(DescricaoParcelaValida(
        P("99", "1", QStringLiteral(" %1 ").arg(QString(150, QLatin1Char('D')))), true));
    EXPECT_FALSE(DescricaoParcelaValida(P("99", "1", QString(151, QLatin1Char('D'))), true));
}

// Each row changes the valid sample or the RPS values and names the message expected, or an empty
// one where the data must pass.
TEST(CondominioDPS, EachRuleInOrderAgainstTheRPSValues) {
    const QString cobranca =
        QStringLiteral("Confira o tipo, a descricao e o valor da cobranca condominial.");
    const QString detalhe =
        QStringLiteral("Confira o tipo, a descricao e o valor do detalhe da cobranca condominial.");
    const QString somaDetalhes =
        QStringLiteral("A soma dos detalhes deve corresponder ao valor da cobranca condominial.");
    const QString somaCobrancas =
        QStringLiteral("A soma das cobrancas condominiais deve corresponder ao valor da operacao.");
    const QString descontos =
        QStringLiteral("Os descontos condominiais devem corresponder aos descontos da operacao.");
    // Applies a change to a fresh sample, so no row sees the changes of another.
    const auto com = [](std::function<void(TDadosCondominioDPS&)> f) {
        return teste::Com(Condominio(), f);
    };
    struct Caso {
        const char* nome;
        TDadosCondominioDPS c;
        // These three texts go to Validar in this order: services, unconditioned, conditioned.
        const char* servicos;
        const char* incondicionado;
        const char* condicionado;
        QString mensagem;
    };
    // Several rows keep the other rules satisfied so that just one can fail: 21 charges of 400
    // come with services of 8400, and ten discounts of 5 match an unconditioned 50. The swapped
    // row keeps the total of the discounts at 70 and still fails, because each type is compared on
    // its own.
    for (const Caso& c : std::vector<Caso>{
             {"complete", Condominio(), "1000", "50", "20", {}},
             {"services_a_cent_more", Condominio(), "1000.01", "50", "20", somaCobrancas},
             {"municipality", com([](auto& c) { c.MunicipioImovel = 999999; }), "1000", "50", "20",
              QStringLiteral("Informe o municipio do imovel do condominio.")},
             {"no_unit", com([](auto& c) { c.Unidades.clear(); }), "1000", "50", "20",
              QStringLiteral("Informe de 1 a 99 unidades imobiliarias do condominio.")},
             {"100_units", com([](auto& c) { c.Unidades.assign(100, c.Unidades[0]); }), "1000",
              "50", "20", QStringLiteral("Informe de 1 a 99 unidades imobiliarias do condominio.")},
             {"unit_with_an_adjustment", com([](auto& c) {
                  // The adjustment is refused whatever it holds, as the check only asks whether
                  // the list is empty.
                  c.Unidades[0].Ajustes = {{"01", "", M("1")}};
              }),
              "1000", "50", "20",
              QStringLiteral("A unidade condominial nao admite ajustes de locacao.")},
             {"unit_fault_becomes_the_message", com([](auto& c) { c.Unidades[0].CIB = "AB12"; }),
              "1000", "50", "20", QStringLiteral("Informe o CIB da unidade com oito caracteres.")},
             {"no_due_date", com([](auto& c) { c.Vencimento = 0; }), "1000", "50", "20",
              QStringLiteral("Informe o vencimento original das cobrancas condominiais.")},
             {"no_charge", com([](auto& c) { c.Cobrancas.clear(); }), "0", "50", "20",
              QStringLiteral("Informe de 1 a 20 cobrancas condominiais.")},
             {"21_charges", com([](auto& c) { c.Cobrancas.assign(21, c.Cobrancas[1]); }), "8400",
              "50", "20", QStringLiteral("Informe de 1 a 20 cobrancas condominiais.")},
             {"eleven_discounts_before_any_charge", com([](auto& c) {
                  // The charge type "77" is wrong too, but the number of discounts is checked
                  // before any charge is read.
                  c.Cobrancas[0].Parcela.Tipo = "77";
                  // These discounts have no description, an unknown type and no value; the count
                  // must still be what is reported.
                  c.Descontos.assign(11, P("7", "0"));
              }),
              "1000", "50", "20", QStringLiteral("Informe ate 10 descontos condominiais.")},
             {"charge_type", com([](auto& c) { c.Cobrancas[1].Parcela.Tipo = "06"; }), "1000", "50",
              "20", cobranca},
             {"charge_99_without_description",
              com([](auto& c) { c.Cobrancas[1].Parcela.Tipo = "99"; }), "1000", "50", "20",
              cobranca},
             {"charge_99_with_description",
              com([](auto& c) { c.Cobrancas[1].Parcela = P("99", "400", "FUNDO DE OBRAS"); }),
              "1000",
              "50",
              "20",
              {}},
             {"charge_01_with_description",
              com([](auto& c) { c.Cobrancas[1].Parcela.Descricao = "X"; }), "1000", "50", "20",
              cobranca},
             {"charge_of_zero", com([](auto& c) {
                  // Added as a third charge so that the total stays at 1000: only the rule that a
                  // value must be above zero can refuse it.
                  c.Cobrancas.push_back({P("03", "0"), {}});
              }),
              "1000", "50", "20", cobranca},
             {"21_details", com([](auto& c) { c.Cobrancas[1].Detalhes.assign(21, P("007", "1")); }),
              "1000", "50", "20",
              QStringLiteral("Informe ate 20 detalhes por cobranca condominial.")},
             {"detail_not_of_the_type",
              com([](auto& c) { c.Cobrancas[0].Detalhes[1].Tipo = "007"; }), "1000", "50", "20",
              detalhe},
             {"detail_999_without_description",
              com([](auto& c) { c.Cobrancas[0].Detalhes[1].Tipo = "999"; }), "1000", "50", "20",
              detalhe},
             {"detail_999_with_description",
              com([](auto& c) { c.Cobrancas[0].Detalhes[1] = P("999", "400", "RATEIO"); }),
              "1000",
              "50",
              "20",
              {}},
             {"detail_036_under_99",
              com([](auto& c) {
                  // Upper end of the range under "99"; the single detail equals the charge, so the
                  // sum agrees.
                  c.Cobrancas[1] = {P("99", "400", "OUTRAS"), {P("036", "400")}};
              }),
              "1000",
              "50",
              "20",
              {}},
             {"detail_037_under_99", com([](auto& c) {
                  // One past the upper end, with the sum still right.
                  c.Cobrancas[1] = {P("99", "400", "OUTRAS"), {P("037", "400")}};
              }),
              "1000", "50", "20", detalhe},
             {"detail_000_under_99", com([](auto& c) {
                  // Three digits, but below 1.
                  c.Cobrancas[1] = {P("99", "400", "OUTRAS"), {P("000", "400")}};
              }),
              "1000", "50", "20", detalhe},
             {"detail_36_under_99", com([](auto& c) {
                  // The number 36 is in range; the missing leading zero is what fails.
                  c.Cobrancas[1] = {P("99", "400", "OUTRAS"), {P("36", "400")}};
              }),
              "1000", "50", "20", detalhe},
             {"detail_of_zero", com([](auto& c) { c.Cobrancas[0].Detalhes[0].Valor = {}; }), "1000",
              "50", "20", detalhe},
             {"details_a_cent_short",
              com([](auto& c) { c.Cobrancas[0].Detalhes[1].Valor = M("399.99"); }), "1000", "50",
              "20", somaDetalhes},
             {"details_exact_to_the_ten_thousandth",
              com([](auto& c) {
                  // 200.0001 + 399.9999 is exactly 600, so the detail sum must keep all four
                  // decimals; rounding every detail to cents first would also give 600, but values
                  // are not required to be whole cents.
                  c.Cobrancas[0].Detalhes = {P("001", "200.0001"), P("018", "399.9999")};
              }),
              "1000",
              "50",
              "20",
              {}},
             {"discount_without_description", com([](auto& c) { c.Descontos[0].Descricao = " "; }),
              "1000", "50", "20",
              QStringLiteral("Informe a descricao e o valor do desconto condominial.")},
             {"discount_of_zero", com([](auto& c) { c.Descontos[1].Valor = {}; }), "1000", "50",
              "20", QStringLiteral("Informe a descricao e o valor do desconto condominial.")},
             {"discount_type", com([](auto& c) { c.Descontos[1].Tipo = "3"; }), "1000", "50", "20",
              QStringLiteral("Informe o tipo do desconto condominial.")},
             {"discounts_by_type_swapped", Condominio(), "1000", "20", "50", descontos},
             {"no_discounts_and_none_on_the_rps",
              com([](auto& c) { c.Descontos.clear(); }),
              "1000",
              "0",
              "0",
              {}},
             {"no_discounts_but_one_on_the_rps", com([](auto& c) { c.Descontos.clear(); }), "1000",
              "0", "0.01", descontos},
             {"ten_discounts",
              com([](auto& c) { c.Descontos.assign(10, P("1", "5", "PONTUALIDADE")); }),
              "1000",
              "50",
              "0",
              {}},
         })
        EXPECT_EQ(Validar(c.c, c.servicos, c.incondicionado, c.condicionado), c.mensagem) << c.nome;
}

// Covers the other way to identify a unit, by address with no CIB, and a fault found there.
TEST(CondominioDPS, AUnitByItsAddressPassesAndItsFaultIsTheMessage) {
    TDadosCondominioDPS c = Condominio();
    TUnidadeImobiliariaNFSe u;
    u.CEP = "01310100";
    u.Logradouro = "RUA A";
    u.Numero = "1";
    c.Unidades = {u};
    // The rest of the sample is unchanged, so replacing the unit must leave the whole check
    // passing.
    EXPECT_EQ(Validar(c), QString());
    // Eight characters long, but only seven are digits, so counting characters alone would let it
    // through.
    c.Unidades[0].CEP = "1234-567";
    EXPECT_EQ(Validar(c), QStringLiteral("O CEP da unidade deve conter oito digitos."));
}

}  // namespace
}  // namespace nfse
