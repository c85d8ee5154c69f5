/*
 * Checks the calculations and validation of receivable titles against amounts worked out
 * beforehand. The fixture pins the calculations' today to one fixed day, so the due and discount
 * dates written relative to it keep the same distance on any run date. Helpers build amounts,
 * midnight moments and a base title, which the tests then alter field by field. Two tests walk
 * tables of cases; the others follow a few titles through open, settled and cancelled states, or
 * check a single function at its limits.
 */
#include "finance/receivables/core/calculos_titulo.h"

#include <gtest/gtest.h>

namespace finance {
namespace {

using platform::base::Currency;

// Case dates are offsets from this day, and the fixture's clock returns it too; both must use the
// same value or the day counts below stop matching.
const QDate kHoje(2026, 3, 15);

// The parse result is dereferenced without a check, so only literals that parse as money may be
// passed.
Currency M(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

QDateTime Dia(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

class CalculosTituloTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is shared by the whole process, so it is set before each test and TearDown
        // hands it back to the system date for whatever runs next.
        DefinirRelogioTitulos([] { return kHoje; });
    }
    void TearDown() override { DefinirRelogioTitulos({}); }
};

TEST_F(CalculosTituloTest, LateInterestByTypeAndPeriod) {
    struct Caso {
        const char* nome;
        const char* tipo;
        const char* taxa;
        const char* saldo;
        const char* regra;
        QDate vencimento;
        QDate pagamento;  // invalid: not paid
        const char* esperado;
    };
    // Periods are whole and cut off, not rounded: 45 / 30.4375 is 1.48 and 60 / 30.4375 is 1.97,
    // both one month, while 61 gives 2.004 and so two. Type "P" compounds, so three days at 1 %
    // give 100 × 1.01³ − 100 = 3.0301 and two months at 2 % give 4.04. Type "V" multiplies: 2.50 ×
    // 10 days = 25. A payment before the due date still costs one period, because lateness is
    // judged by today and the period count has a floor of one.
    const Caso casos[] = {
        {"one day late, 1 % a day", "P", "D", "100", "1", kHoje.addDays(-1), {}, "1"},
        {"three days compound", "P", "D", "100", "1", kHoje.addDays(-3), {}, "3.0301"},
        {"45 days is one month", "P", "M", "100", "2", kHoje.addDays(-45), {}, "2"},
        {"61 days are two months", "P", "M", "100", "2", kHoje.addDays(-61), {}, "4.04"},
        {"60 days are still one month", "V", "M", "100", "3", kHoje.addDays(-60), {}, "3"},
        {"due today: nothing", "P", "D", "100", "1", kHoje, {}, "0"},
        {"due tomorrow: nothing", "V", "D", "100", "1", kHoje.addDays(1), {}, "0"},
        {"value 2.50 over 10 days", "V", "D", "100", "2.5", kHoje.addDays(-10), {}, "25"},
        {"paid before the due date still one period", "V", "D", "100", "2.5", kHoje.addDays(-10),
         kHoje.addDays(-20), "2.5"},
        {"paid 4 days after due", "V", "D", "100", "1", kHoje.addDays(-10), kHoje.addDays(-6), "4"},
        {"zero balance: nothing", "V", "D", "0", "1", kHoje.addDays(-10), {}, "0"},
        {"unknown type: nothing", "X", "D", "100", "1", kHoje.addDays(-10), {}, "0"},
        {"unknown period counts days", "V", "X", "100", "1", kHoje.addDays(-10), {}, "10"},
    };
    for (const Caso& c : casos) {
        // An unset QDate is invalid and becomes a null moment, which the calculation takes as not
        // paid, so it counts up to today.
        const QDateTime pagamento = c.pagamento.isValid() ? Dia(c.pagamento) : QDateTime();
        EXPECT_EQ(CalcularJurosAtraso(QString::fromLatin1(c.tipo), QString::fromLatin1(c.taxa),
                                      M(c.saldo), M(c.regra), Dia(c.vencimento), pagamento),
                  M(c.esperado))
            << c.nome;
    }
}

TEST_F(CalculosTituloTest, CompoundInterestAndItsOverflow) {
    EXPECT_EQ(CalcularJurosCompostos(1, M("100"), M("1")), M("1"));
    EXPECT_EQ(CalcularJurosCompostos(0, M("100"), M("1")), Currency());
    // 1000 × 1.01¹² − 1000 is 126.82503..., kept to money's four decimals.
    EXPECT_EQ(CalcularJurosCompostos(12, M("1000"), M("1")), M("126.8250"));
    // The exception is caught by hand because its message is checked as well as its type.
    try {
        // Doubling 100000 times goes far past the range of money.
        CalcularJurosCompostos(100000, M("1000000"), M("100"));
        FAIL() << "no overflow";
    } catch (const EOverflow& e) {
        EXPECT_EQ(e.Mensagem(), kMsgJurosExcedemLimite);
    }
    // The same overflow has to come out through the late interest function: from 1990 to the fixed
    // day there are over 13,000 daily periods, each multiplying the amount by ten.
    EXPECT_THROW(CalcularJurosAtraso("P", "D", M("1000000"), M("900"), Dia(QDate(1990, 1, 1)), {}),
                 EOverflow);
}

TEST_F(CalculosTituloTest, PunctualityDiscount) {
    const QDateTime venc = Dia(kHoje.addDays(10));
    // 5 % of 99.99 is exactly 4.9995, so all four decimals must survive.
    EXPECT_EQ(CalcularDescontoPontualidade("P", Dia(kHoje), venc, M("99.99"), M("5")), M("4.9995"));
    // A fixed discount of 200 on a value of 100 comes back whole; the cap is not applied here, and
    // validation is what refuses such a title.
    EXPECT_EQ(CalcularDescontoPontualidade("V", Dia(kHoje), venc, M("100"), M("200")), M("200"));
    EXPECT_EQ(CalcularDescontoPontualidade("P", {}, venc, M("100"), M("5")), Currency());
    EXPECT_EQ(CalcularDescontoPontualidade("P", venc.addDays(1), venc, M("100"), M("5")),
              Currency());
    // The discount date equals the due date, which is allowed, so the zero value alone explains
    // the empty result; the next check does the same for a zero rule value.
    EXPECT_EQ(CalcularDescontoPontualidade("P", venc, venc, M("0"), M("5")), Currency());
    EXPECT_EQ(CalcularDescontoPontualidade("P", venc, venc, M("100"), M("0")), Currency());
    // A passed discount date still computes: the callers decide.
    EXPECT_EQ(CalcularDescontoPontualidade("V", Dia(kHoje.addDays(-5)), venc, M("100"), M("3")),
              M("3"));
}

// Base title of 100, one day late at 1 % compound a day. Its discount of 5 has no discount date,
// so it stays without effect until a test sets one.
TTituloReceber Titulo(const char* situacao) {
    TTituloReceber t;
    t.Situacao = QString::fromLatin1(situacao);
    t.Valor = M("100");
    t.TipoJuro = "P";
    t.TaxaJuro = "D";
    t.Juro = M("1");
    t.TipoDesconto = "V";
    t.Desconto = M("5");
    t.Emissao = Dia(kHoje.addDays(-30));
    t.Vencimento = Dia(kHoje.addDays(-1));
    return t;
}

TEST_F(CalculosTituloTest, UpdatedTotalAndCalculatedFieldsBySituation) {
    // Open, one day late: 100 + 1.
    TTituloReceber aberto = Titulo("A");
    TCamposCalculadosTitulo c = CalcularCamposTituloReceber(aberto);
    // The optionals are dereferenced below, so the test must stop here if one is empty.
    ASSERT_TRUE(c.Total && c.Juros && c.Descontos);
    EXPECT_EQ(*c.Juros, M("1"));
    EXPECT_EQ(*c.Descontos, Currency());
    EXPECT_EQ(*c.Total, M("101"));

    // Open, amortised and remaining parts, discount until tomorrow, due later: no interest.
    aberto.Vencimento = Dia(kHoje.addDays(5));
    aberto.VencimentoDesconto = Dia(kHoje.addDays(1));
    aberto.Amortizado = M("20");
    aberto.Restante = M("10");
    c = CalcularCamposTituloReceber(aberto);
    EXPECT_EQ(*c.Juros, Currency());
    EXPECT_EQ(*c.Descontos, M("5"));
    // 100 − 20 amortised − 10 remaining − 5 discount = 65.
    EXPECT_EQ(*c.Total, M("65"));
    // The discount counts on its own day, not the day after.
    aberto.VencimentoDesconto = Dia(kHoje);
    EXPECT_EQ(*CalcularCamposTituloReceber(aberto).Descontos, M("5"));
    aberto.VencimentoDesconto = Dia(kHoje.addDays(-1));
    EXPECT_EQ(*CalcularCamposTituloReceber(aberto).Descontos, Currency());

    // Open and late on a balance: interest runs on value less amortised.
    TTituloReceber parcial = Titulo("A");
    parcial.Amortizado = M("50");
    Currency juros, descontos;
    // The balance is 100 − 50 = 50, one day at 1 % adds 0.5, and the two reference arguments
    // receive the parts of the total.
    EXPECT_EQ(CalcularValorAtualizadoTitulo(parcial, juros, descontos), M("50.5"));
    EXPECT_EQ(juros, M("0.5"));

    // Settled: the recorded amounts.
    TTituloReceber liquidado = Titulo("L");
    liquidado.Juro = M("3");
    // With no discount date a computed discount would be zero, so getting 2 back shows that the
    // recorded amount is used.
    liquidado.Desconto = M("2");
    liquidado.Restante = M("1");
    c = CalcularCamposTituloReceber(liquidado);
    EXPECT_EQ(*c.Juros, M("3"));
    EXPECT_EQ(*c.Descontos, M("2"));
    EXPECT_EQ(*c.Total, M("100"));

    // Cancelled: empty.
    c = CalcularCamposTituloReceber(Titulo("C"));
    // Empty is not the same as zero: none of the three columns may hold a value.
    EXPECT_FALSE(c.Juros || c.Descontos || c.Total);
}

TEST_F(CalculosTituloTest, NewTitleTypedByHand) {
    // The first four arguments are interest type, interest rate period, discount type and history,
    // then the interest and discount values; the expectations below tie each one to its field.
    const auto cfg =
        framework::TConfiguracaoInicialTitulo::Criar("P", "M", "V", "VENDA", M("2"), M("1.5"));
    // 31 January plus one month has no matching day, so the due date falls on 28 February. Only
    // the creation moment keeps the 14:30; issue and due dates are at midnight.
    const TTituloReceber t =
        CriarTituloReceber(7, cfg, QDateTime(QDate(2027, 1, 31), QTime(14, 30)));
    EXPECT_EQ(t.Situacao, "A");
    EXPECT_EQ(t.Cadastro, QDateTime(QDate(2027, 1, 31), QTime(14, 30)));
    EXPECT_EQ(t.Emissao, Dia(QDate(2027, 1, 31)));
    EXPECT_EQ(t.Vencimento, Dia(QDate(2027, 2, 28)));
    EXPECT_EQ(t.Natureza, 7);
    EXPECT_EQ(t.TipoDocumento, 1);
    EXPECT_EQ(t.Parcela, 1);
    EXPECT_EQ(t.Parcelas, 1);
    EXPECT_EQ(t.TipoJuro, "P");
    EXPECT_EQ(t.TaxaJuro, "M");
    EXPECT_EQ(t.TipoDesconto, "V");
    EXPECT_EQ(t.Historico, "VENDA");
    EXPECT_EQ(t.Juro, M("2"));
    EXPECT_EQ(t.Desconto, M("1.5"));
    // Code and customer stay zero; validation will not accept the title until a customer is
    // chosen.
    EXPECT_EQ(t.Codigo, 0);
    EXPECT_EQ(t.Cliente, 0);
}

// Adds the required fields the base title lacks and moves the due date into the future, so no
// interest enters the balance and each case fails only through its own change.
TTituloReceber Valido() {
    TTituloReceber t = Titulo("A");
    t.Cliente = 3;
    t.Natureza = 2;
    t.Documento = "123";
    t.Vencimento = Dia(kHoje.addDays(10));
    return t;
}

TEST_F(CalculosTituloTest, ValidationInTheRecordsOrder) {
    struct Caso {
        const char* nome;
        std::function<void(TTituloReceber&)> mudar;
        QString esperado;
    };
    const QString obrig = QString::fromUtf8("Preencha os campos obrigatórios:");
    const Caso casos[] = {
        {"valid", [](TTituloReceber&) {}, QString()},
        {"customer and value missing",
         [](TTituloReceber& t) {
             t.Cliente = 0;
             t.Valor = Currency();
         },
         obrig + QString::fromUtf8("\r\n• Cliente\r\n• Valor")},
        {"every field missing", [](TTituloReceber& t) { t = TTituloReceber(); },
         obrig + QString::fromUtf8("\r\n• Cliente\r\n• Natureza do lançamento\r\n• Número do "
                                   "documento\r\n• Data de emissão\r\n• Vencimento\r\n• "
                                   "Valor\r\n• Tipo de juros\r\n• Taxa de juros\r\n• Tipo de "
                                   "desconto")},
        {"blank document", [](TTituloReceber& t) { t.Documento = "   "; },
         obrig + QString::fromUtf8("\r\n• Número do documento")},
        {"discount 200 on 100",
         [](TTituloReceber& t) {
             // The discount is still valid today, so the total is 100 − 200 = −100 and the balance
             // is refused. A total of exactly zero, as in the fully amortised case, is refused
             // too.
             t.VencimentoDesconto = Dia(kHoje);
             t.Desconto = M("200");
         },
         kMsgSaldoInvalidoTitulo},
        {"a passed discount date does not count",
         [](TTituloReceber& t) {
             t.VencimentoDesconto = Dia(kHoje.addDays(-1));
             t.Desconto = M("200");
         },
         QString()},
        {"fully amortised", [](TTituloReceber& t) { t.Amortizado = M("100"); },
         kMsgSaldoInvalidoTitulo},
        {"negative value", [](TTituloReceber& t) { t.Valor = M("-10"); }, kMsgSaldoInvalidoTitulo},
        {"negative value with a larger interest",
         [](TTituloReceber& t) {
             // The balance is −10 − (−20) = 10, which passes the balance rule, so the later rule
             // on a positive value is reached. With −10 alone the balance rule answers first.
             t.Valor = M("-10");
             t.Amortizado = M("-20");
         },
         kMsgValorPositivoTitulo},
        {"due before issue", [](TTituloReceber& t) { t.Emissao = t.Vencimento.addDays(1); },
         kMsgVencimentoAntesEmissao},
        {"discount date before issue",
         [](TTituloReceber& t) { t.VencimentoDesconto = t.Emissao.addDays(-1); },
         kMsgJanelaDesconto},
        {"discount date after due",
         [](TTituloReceber& t) { t.VencimentoDesconto = t.Vencimento.addDays(1); },
         kMsgJanelaDesconto},
        {"discount date on the due date",
         [](TTituloReceber& t) { t.VencimentoDesconto = t.Vencimento; }, QString()},
    };
    for (const Caso& c : casos) {
        // Every case starts from a fresh valid title, so changes do not add up.
        TTituloReceber t = Valido();
        c.mudar(t);
        EXPECT_EQ(ValidarTituloReceber(t), c.esperado) << c.nome;
    }
}

}  // namespace
}  // namespace finance
