/*
 * Exercises the monophasic LPG tax rules through their public functions and compares amounts and
 * refusal messages exactly. One helper builds a fully filled input for a given year, and another
 * turns a raised rule error into its text, with an empty text standing for acceptance. The refusal
 * cases start from that valid input and spoil one aspect of it, so the message shows which check
 * answered. The last test feeds the same input through the stored snapshot, then covers the tax
 * withheld earlier and its totals.
 */
#include "invoicing/rules/core/mono_glp.h"

#include <gtest/gtest.h>

#include <functional>

namespace invoicing {
namespace {

// Dereferences the parse result without a check, so the literals passed here must be well-formed
// decimals with a dot.
Currency M(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

// Every rate is filled and flagged as set whatever the year, so the year alone decides which rates
// the calculation uses. A test clears a flag to show that a rate is required.
TMonoProprioGLP Dados(int ano) {
    TMonoProprioGLP d;
    d.Ano = ano;
    d.Base = M("1000");
    d.Quantidade = M("13.5");
    d.AliqUF = M("0.1");
    d.AliqMun = M("0.05");
    d.AliqCBS = M("0.9");
    d.AdRemIBS = M("0.1234");
    d.AdRemCBS = M("0.3333");
    d.AliqUFInformada = d.AliqMunInformada = d.AliqCBSInformada = true;
    d.AdRemIBSInformado = d.AdRemCBSInformado = true;
    return d;
}

// An empty result means that nothing was raised. Catches just ERegraMonofasico; an exception of
// another type escapes and fails the test instead of passing for a rule message.
QString Mensagem(const std::function<void()>& f) {
    try {
        f();
    } catch (const ERegraMonofasico& e) {
        return e.Mensagem();
    }
    return QString();
}

// 2026: ad valorem IBS and CBS; 2027-2028: ad valorem IBS, ad rem CBS; 2029 on: ad rem both.
TEST(MonoGLP, OwnTaxByYear) {
    dfe::TgIBSCBSMono g;
    CalcularMonoProprioGLP(Dados(2026), &g);
    EXPECT_EQ(g.gIBSMonoAdValorem.gMonoPadrao.vBCMono, M("1000"));
    // The rates are percentages: 1000 x 0.1 / 100 = 1 for the state and 1000 x 0.05 / 100 = 0.5
    // for the municipality, which add up to the 1.5 expected as IBS.
    EXPECT_EQ(g.gIBSMonoAdValorem.gMonoPadrao.vIBSMonoUF, M("1"));
    EXPECT_EQ(g.gIBSMonoAdValorem.gMonoPadrao.vIBSMonoMun, M("0.5"));
    EXPECT_EQ(g.gIBSMonoAdValorem.gMonoPadrao.vIBSMono, M("1.5"));
    EXPECT_EQ(g.gCBSMonoAdValorem.gMonoPadrao.vCBSMono, M("9"));
    EXPECT_TRUE(g.gIBSMonoAdRem.Vazio());
    EXPECT_TRUE(g.gCBSMonoAdRem.Vazio());
    EXPECT_EQ(g.vTotIBSMonoItem, M("1.5"));
    EXPECT_EQ(g.vTotCBSMonoItem, M("9"));

    dfe::TgIBSCBSMono h;
    CalcularMonoProprioGLP(Dados(2027), &h);
    EXPECT_EQ(h.gIBSMonoAdValorem.gMonoPadrao.vIBSMono, M("1.5"));
    EXPECT_TRUE(h.gCBSMonoAdValorem.Vazio());
    EXPECT_EQ(h.gCBSMonoAdRem.gMonoPadrao.qBCMono, M("13.5"));
    // The ad rem tax multiplies the quantity, not the base: 13.5 x 0.3333, rounded to the cent.
    EXPECT_EQ(h.gCBSMonoAdRem.gMonoPadrao.vCBSMono, M("4.5"));  // 4.49955
    EXPECT_EQ(h.vTotCBSMonoItem, M("4.5"));

    dfe::TgIBSCBSMono k;
    CalcularMonoProprioGLP(Dados(2029), &k);
    EXPECT_TRUE(k.gIBSMonoAdValorem.Vazio());
    EXPECT_EQ(k.gIBSMonoAdRem.gMonoPadrao.adRemIBS, M("0.1234"));
    EXPECT_EQ(k.gIBSMonoAdRem.gMonoPadrao.vIBSMono, M("1.67"));  // 1.6659
    EXPECT_EQ(k.vTotIBSMonoItem, M("1.67"));
    EXPECT_EQ(k.vTotCBSMonoItem, M("4.5"));
}

TEST(MonoGLP, EachRefusal) {
    dfe::TgIBSCBSMono g;
    // Changes a fresh copy of the valid input, so no case inherits the damage of an earlier one.
    // The group g is shared, which does no harm because the cases look at the message and not at
    // the amounts.
    const auto com = [&](int ano, const std::function<void(TMonoProprioGLP&)>& mudar) {
        TMonoProprioGLP d = Dados(ano);
        mudar(d);
        return Mensagem([&] { CalcularMonoProprioGLP(d, &g); });
    };
    const QString invalidos =
        QStringLiteral("Informe ano, base e quantidade validos para o GLP monofasico.");
    const QString negativas = QStringLiteral("Aliquotas monofasicas nao podem ser negativas.");
    EXPECT_EQ(Mensagem([] { CalcularMonoProprioGLP(Dados(2026), nullptr); }),
              "Grupo monofasico ausente.");
    EXPECT_EQ(com(2025, [](auto&) {}), invalidos);
    EXPECT_EQ(com(2026, [](auto& d) { d.Base = Currency(); }), invalidos);
    EXPECT_EQ(com(2026, [](auto& d) { d.Quantidade = -M("1"); }), invalidos);
    // A rate just above 100 percent gets the same message as a negative one, while exactly 100 is
    // accepted further down.
    EXPECT_EQ(com(2026, [](auto& d) { d.AliqUF = M("100.0001"); }), negativas);
    EXPECT_EQ(com(2026, [](auto& d) { d.AliqCBS = -M("0.01"); }), negativas);
    EXPECT_EQ(com(2029, [](auto& d) { d.AdRemCBS = -M("0.01"); }), negativas);
    EXPECT_EQ(com(2026, [](auto& d) { d.AliqUF = M("100"); }), QString());
    // In 2028 the IBS is still ad valorem, and the lack of the municipal rate alone is enough for
    // a refusal.
    EXPECT_EQ(com(2028, [](auto& d) { d.AliqMunInformada = false; }),
              "Informe as aliquotas ad valorem do IBS.");
    EXPECT_EQ(com(2029, [](auto& d) { d.AliqUFInformada = d.AdRemIBSInformado = false; }),
              "Informe a aliquota ad rem do IBS para o codigo ANP.");
    // Both CBS flags are cleared here and in the next case, so the message depends on the year:
    // 2026 asks for the ad valorem rate, 2027 for the ad rem one.
    EXPECT_EQ(com(2026, [](auto& d) { d.AliqCBSInformada = d.AdRemCBSInformado = false; }),
              "Informe a aliquota ad valorem da CBS.");
    EXPECT_EQ(com(2027, [](auto& d) { d.AliqCBSInformada = d.AdRemCBSInformado = false; }),
              "Informe a aliquota ad rem da CBS para o codigo ANP.");

    // Blanks around the classification are ignored, and codes outside the "620" family pass even
    // with the LPG product code.
    for (const char* c : {"620001", " 620006 ", "000001", "410000"})
        EXPECT_EQ(Mensagem([&] { ValidarMonofasicoSuportado(c, 210203001); }), QString()) << c;
    EXPECT_EQ(Mensagem([] { ValidarMonofasicoSuportado("620003", 210203001); }),
              "Tributacao monofasica RTC nao implementada para a classificacao 620003 e o codigo "
              "ANP 210203001.");
    EXPECT_EQ(Mensagem([] { ValidarMonofasicoSuportado("620001", 820101001); }),
              "Tributacao monofasica RTC nao implementada para a classificacao 620001 e o codigo "
              "ANP 820101001.");
}

TEST(MonoGLP, StoredSnapshotAndWithheldTax) {
    TFotografiaMonoProprioGLP f;
    f.Informada = true;
    f.Unidade = "KG";
    f.Dados = Dados(2027);
    f.ValorIBS = M("1.5");
    // The recomputed CBS is 4.50, so this stored value is 0.0005 away and falls within the 0.001
    // tolerance.
    f.ValorCBS = M("4.4995");
    dfe::TgIBSCBSMono g;
    dfe::TgMono total;
    // Starts above zero to prove that the snapshot is added to the total and does not replace it:
    // 1 + 1.5 = 2.5.
    total.vIBSMono = M("1");
    // The unit is given in lower case against the stored "KG", which shows that the comparison
    // ignores case.
    AplicarFotografiaMonoProprioGLP(f, 2027, "kg", &total, &g, M("13.5"));
    EXPECT_EQ(total.vIBSMono, M("2.5"));
    EXPECT_EQ(total.vCBSMono, M("4.5"));

    // Takes the snapshot by value and uses a new total on each call; comTotal false passes a null
    // total to reach that refusal.
    const auto aplicar = [&](TFotografiaMonoProprioGLP x, int ano, const char* unidade,
                             const char* quantidade, bool comTotal = true) {
        dfe::TgMono t;
        return Mensagem([&] {
            AplicarFotografiaMonoProprioGLP(x, ano, unidade, comTotal ? &t : nullptr, &g,
                                            M(quantidade));
        });
    };
    const QString diverge =
        QStringLiteral("A fotografia monofasica do GLP diverge dos dados da nota.");
    EXPECT_EQ(aplicar(TFotografiaMonoProprioGLP(), 2027, "KG", "13.5"),
              "A fotografia monofasica propria do item de GLP nao foi gravada.");
    EXPECT_EQ(aplicar(f, 2027, "KG", "13.5", false), "Grupo ou total monofasico do GLP ausente.");
    EXPECT_EQ(aplicar(f, 2028, "KG", "13.5"), diverge);
    EXPECT_EQ(aplicar(f, 2027, "L", "13.5"), diverge);
    // The quantity has no tolerance, unlike the amounts: a difference of 0.0001 is already a
    // divergence.
    EXPECT_EQ(aplicar(f, 2027, "KG", "13.5001"), diverge);
    TFotografiaMonoProprioGLP outra = f;
    // 4.50 - 4.4989 = 0.0011, just past the tolerance.
    outra.ValorCBS = M("4.4989");
    EXPECT_EQ(aplicar(outra, 2027, "KG", "13.5"),
              "Os valores monofasicos do GLP divergem da fotografia fiscal.");

    dfe::TgIBSCBSMono r;
    // A leftover item total, set so that the reset to zero can be seen after the call.
    r.vTotIBSMonoItem = M("3");
    AplicarMonoRetidoGLP(2026, &r, M("1.11"), M("2.22"));
    EXPECT_EQ(r.gIBSMonoAdValorem.gMonoRet.vIBSMonoRet, M("1.11"));
    EXPECT_EQ(r.gCBSMonoAdValorem.gMonoRet.vCBSMonoRet, M("2.22"));
    EXPECT_EQ(r.vTotIBSMonoItem, Currency());
    dfe::TgIBSCBSMono s;
    AplicarMonoRetidoGLP(2029, &s, M("1.11"), M("2.22"));
    EXPECT_EQ(s.gIBSMonoAdRem.gMonoRet.vIBSMonoRet, M("1.11"));
    EXPECT_EQ(s.gCBSMonoAdRem.gMonoRet.vCBSMonoRet, M("2.22"));
    EXPECT_EQ(Mensagem([] { AplicarMonoRetidoGLP(2026, nullptr, M("1"), M("1")); }),
              "Grupo monofasico ausente.");
    EXPECT_EQ(Mensagem([&] { AplicarMonoRetidoGLP(2025, &s, M("1"), M("1")); }),
              "Ano de tributacao monofasica invalido.");
    EXPECT_EQ(Mensagem([&] { AplicarMonoRetidoGLP(2027, &s, -M("1"), M("1")); }),
              "Valores monofasicos retidos nao podem ser negativos.");
    // One zero amount is enough to refuse the pair, even though the other is positive.
    EXPECT_EQ(Mensagem([&] { AplicarMonoRetidoGLP(2027, &s, M("1"), Currency()); }),
              "A biblioteca fiscal nao gera o grupo monofasico com valor zero; emissao bloqueada.");

    dfe::TgMono t;
    // Both amounts are ties at half a cent and go to the even cent: 1.005 becomes 1.00 and 1.015
    // becomes 1.02. Rounding half up would give 1.01 for the first.
    SomarMonoRetidoTotal(&t, M("1.005"), M("1.015"));
    EXPECT_EQ(t.vIBSMonoRet, M("1"));
    EXPECT_EQ(t.vCBSMonoRet, M("1.02"));
    EXPECT_EQ(Mensagem([] { SomarMonoRetidoTotal(nullptr, M("1"), M("1")); }),
              "Total monofasico ausente.");
    EXPECT_EQ(Mensagem([&] { SomarMonoRetidoTotal(&t, M("1"), -M("1")); }),
              "Valores monofasicos retidos nao podem ser negativos.");
}

}  // namespace
}  // namespace invoicing
