// The formula language: values, syntax errors with their positions, limits, and the check of
// a definition's formulas.
#include "analytics/analyses/core/formulas_analise.h"

#include <gtest/gtest.h>

#include <QMap>

#include "analytics/analyses/core/erros_analise.h"

namespace analytics {
namespace {

// A row: VALOR 200, OPERACOES 0, DESCONTO 10 (slice totals 1000, 8, 50); UNKNOWN not available.
TValorFormulaAnalise Linha(const QString& codigo, bool total) {
    // Each pair holds the value on the row first and the total of the slice second.
    static const QMap<QString, std::pair<long double, long double>> valores = {
        {QStringLiteral("VALOR"), {200, 1000}},
        {QStringLiteral("OPERACOES"), {0, 8}},
        {QStringLiteral("DESCONTO"), {10, 50}},
    };
    // An unknown code is a missing value here, not an error, so the tests can follow
    // unavailability through an expression.
    if (!valores.contains(codigo)) {
        return LimparValorFormula();
    }
    const auto v = valores.value(codigo);
    return DefinirValorFormula(total ? v.second : v.first);
}

// Returns the message of the refusal. When nothing is thrown the marker comes back instead, so a
// missing error fails the comparison; exceptions of other types pass through and fail the test.
QString Erro(const QString& texto) {
    try {
        AvaliarFormulaAnalise(texto, Linha);
    } catch (const EArgumentoAnalise& e) {
        return e.Mensagem();
    }
    return QStringLiteral("<no error>");
}

// Builds the expected text the way the reader does, with the position after the message.
QString Pos(const char* mensagem, int posicao) {
    return QString::fromUtf8("%1 Posição %2.").arg(QString::fromUtf8(mensagem)).arg(posicao);
}

TEST(FormulaAnaliseTest, ValuesAndWhatIsNotAvailable) {
    struct Caso {
        const char* texto;
        bool disponivel;
        long double valor;
    } casos[] = {
        {"[VALOR] / [OPERACOES]", false, 0},  // division by zero: no base, no error
        {"[VALOR] / TOTAL([VALOR])", true, 0.2L},
        {"([VALOR] - [DESCONTO]) * 100 / [VALOR]", true, 95},
        {"1 + 2 * 3", true, 7},
        {"(1 + 2) * 3", true, 9},
        {"10 - 4 - 3", true, 3},
        {"64 / 4 / 2", true, 8},
        {"-[VALOR] + +5", true, -195},
        {"--2", true, 2},
        {" \t\r\n12.5\n", true, 12.5L},
        {"5.", true, 5},
        {".25 * 4", true, 1},
        {"[UNKNOWN] + 1", false, 0},
        {"TOTAL ( [ DESCONTO ] )", false, 0},  // white space only before "]"
        {"TOTAL( [DESCONTO ] )", true, 50},
        {"10000000000 * 1000000000", false, 0},  // 1e19
        {"1000000000 * 1000000000", true, 1e18L},
        {"-1000000000 * 1000000000", true, -1e18L},
        {"10000000000000000000", false, 0},
        {"1000000000000000000", true, 1e18L},
        {"[VALOR] * 0", true, 0},
    };
    // An unavailable result is checked by its flag alone; the 0 in those table rows is a filler.
    for (const auto& c : casos) {
        const QString t = QString::fromLatin1(c.texto);
        // This row is a syntax error despite its place among the values. The code must follow "["
        // directly, and the space after it is character 10.
        if (QLatin1String(c.texto) == QLatin1String("TOTAL ( [ DESCONTO ] )")) {
            EXPECT_EQ(Erro(t), Pos("Identificador de medida inválido.", 10));
            continue;
        }
        const TValorFormulaAnalise v = AvaliarFormulaAnalise(t, Linha);
        EXPECT_EQ(v.Disponivel, c.disponivel) << c.texto;
        if (c.disponivel) {
            // 0.2 has no exact binary form, hence the tolerance. At 1e18 it amounts to equality,
            // as neighbouring doubles there are 128 apart.
            EXPECT_NEAR(static_cast<double>(v.Valor), static_cast<double>(c.valor), 1e-9)
                << c.texto;
        }
    }
}

TEST(FormulaAnaliseTest, SyntaxErrorsGiveTheirMessageAndPosition) {
    // The position is that of the cursor at the refusal, counted from 1. A text that ends too
    // early gives its length plus one: "([VALOR]" has 8 characters and reports 9. "SOMA" is read
    // as a name and refused after it, at 5, while "soma" cannot start a name and is refused at 1.
    struct Caso {
        const char* texto;
        const char* mensagem;
        int posicao;
    } casos[] = {
        {"([VALOR]", "Feche o parêntese.", 9},
        {"TOTAL[VALOR]", "TOTAL exige uma medida entre parênteses.", 6},
        {"SOMA([VALOR])", "Função desconhecida: SOMA.", 5},
        {"soma([VALOR])", "Esperado número decimal, medida ou expressão.", 1},
        {"[valor]", "Identificador de medida inválido.", 2},
        {"[]", "Identificador de medida inválido.", 2},
        {"[VALOR", "Identificador de medida inválido.", 7},
        {"[VAL OR]", "Identificador de medida inválido.", 6},
        {"TOTAL(VALOR)", "Esperado identificador de medida entre colchetes.", 7},
        {"TOTAL([VALOR]", "Feche o parêntese de TOTAL.", 14},
        {"1.5.2", "Esperado número decimal, medida ou expressão.", 6},
        {".", "Esperado número decimal, medida ou expressão.", 2},
        {"2 3", "Conteúdo não permitido na fórmula.", 3},
        {"[VALOR])", "Conteúdo não permitido na fórmula.", 8},
        {"1 +", "Esperado número decimal, medida ou expressão.", 4},
        {"1 * * 2", "Esperado número decimal, medida ou expressão.", 5},
        {"1,5", "Conteúdo não permitido na fórmula.", 2},
        {"1e5", "Conteúdo não permitido na fórmula.", 2},
        {"   ", "Esperado número decimal, medida ou expressão.", 4},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Erro(QString::fromLatin1(c.texto)), Pos(c.mensagem, c.posicao)) << c.texto;
    }
}

TEST(FormulaAnaliseTest, OperationAndLevelLimits) {
    // Gives n additions and the value n + 1.
    const auto somas = [](int n) {
        QString t = QStringLiteral("1");
        for (int i = 0; i < n; ++i) {
            t += QStringLiteral("+1");
        }
        return t;
    };
    // Exactly at the limit: 128 additions still pass and give 129.
    const TValorFormulaAnalise v = AvaliarFormulaAnalise(somas(128), Linha);
    EXPECT_TRUE(v.Disponivel);
    EXPECT_EQ(v.Valor, 129);
    // The plus number k stands at position 2k and the cursor has moved past it when it is counted:
    // 2 * 129 + 1 = 259.
    EXPECT_EQ(Erro(somas(129)), Pos("A fórmula excede 128 operações.", 259));
    // A unary minus counts as one operation too.
    EXPECT_EQ(Erro(u'-' + somas(128)), Pos("A fórmula excede 128 operações.", 258));

    const auto parenteses = [](int n) {
        return QString(n, u'(') + QStringLiteral("7") + QString(n, u')');
    };
    // The 31 parentheses and the 7 inside them make 32 levels. With 32 parentheses the 7 would be
    // level 33, and it stands at position 33.
    EXPECT_EQ(AvaliarFormulaAnalise(parenteses(31), Linha).Valor, 7);
    EXPECT_EQ(Erro(parenteses(32)), Pos("A fórmula excede 32 níveis.", 33));
    // An odd number of minus signs leaves -1. The 31 signs and the digit fill the 32 levels, with
    // only 31 operations counted.
    EXPECT_EQ(AvaliarFormulaAnalise(QString(31, u'-') + QStringLiteral("1"), Linha).Valor, -1);
    // A unary plus is no operation, so this text can only fail on the levels.
    EXPECT_EQ(Erro(QString(32, u'+') + QStringLiteral("1")),
              Pos("A fórmula excede 32 níveis.", 33));
    // A hostile text stops at the limit, whatever its length.
    EXPECT_EQ(Erro(QString(2048, u'(')), Pos("A fórmula excede 32 níveis.", 33));
}

TEST(FormulaAnaliseTest, ConstructionChecks) {
    try {
        // nullptr becomes an empty std::function. The exception is not derived from
        // EArgumentoAnalise, so the helper Erro would not catch it and the test needs its own try.
        TLeitorFormulaAnalise leitor(QStringLiteral("1"), nullptr);
        FAIL();
    } catch (const EArgumentoAusenteAnalise& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Informe o resolvedor de medidas."));
    }
    const QString tamanho = QString::fromUtf8("A fórmula deve conter de 1 a 2048 caracteres.");
    EXPECT_EQ(Erro(QString()), tamanho);
    EXPECT_EQ(Erro(QString(2049, u'1')), tamanho);
    // 2048 digits pass the length check. Whether the number fits a long double or overflows it, it
    // lies beyond 1e18, so the result is unavailable and not an error.
    EXPECT_TRUE(AvaliarFormulaAnalise(QString(2048, u'1'), Linha).Disponivel == false);
}

// Only the formulas are replaced; the rest of the definition stays as the dataset's default.
TDefinicaoAnalise ComFormulas(const QString& conjunto, QVector<TFormulaAnalise> formulas) {
    TDefinicaoAnalise d = DefinicaoPadraoAnalise(conjunto);
    d.Formulas = std::move(formulas);
    return d;
}

TEST(ValidarFormulasAnaliseTest, IdentificationThenDependencies) {
    // The measures a formula may name in each dataset. DESCONTO is missing from stock, which the
    // "discount in stock" case relies on.
    const QStringList vendas = {"VALOR",  "QUANTIDADE", "OPERACOES",
                                "TICKET", "DESCONTO",   "PARTICIPACAO"};
    const QStringList estoque = {"QUANTIDADE", "VALOR", "PRODUTOS"};
    const auto F = [](const char* codigo, const char* nome, const char* expressao) {
        return TFormulaAnalise{QString::fromLatin1(codigo), QString::fromUtf8(nome),
                               QString::fromUtf8(expressao), false};
    };
    // The expected lists are compared whole and in order: identification messages first, then
    // dependencies. In "bad codes and names" the fifth code has 31 characters and is refused,
    // while the sixth has exactly 30 and passes. In the mutual reference each formula is reported
    // under its own name, with the code that closes the loop started from it.
    struct Caso {
        const char* nome;
        QString conjunto;
        QVector<TFormulaAnalise> formulas;
        QStringList mensagens;
    } casos[] = {
        {"valid chain",
         "VENDAS",
         {F("F_1", "Margem", "[VALOR] - [DESCONTO]"), F("F_2", "Dobro", "[F_1] * 2")},
         {}},
        {"mutual reference",
         "VENDAS",
         {F("F_1", "Um", "[F_2] + 1"), F("F_2", "Dois", "[F_1] + 1")},
         {QString::fromUtf8("Um: Dependência circular entre fórmulas: F_1."),
          QString::fromUtf8("Dois: Dependência circular entre fórmulas: F_2.")}},
        {"self reference",
         "VENDAS",
         {F("F_A", "Eu", "[F_A]")},
         {QString::fromUtf8("Eu: Dependência circular entre fórmulas: F_A.")}},
        {"discount in stock",
         "ESTOQUE",
         {F("F_1", "Desc", "[DESCONTO] / [VALOR]")},
         {QString::fromUtf8("Desc: Medida desconhecida na fórmula: DESCONTO.")}},
        {"syntax error prefixed",
         "VENDAS",
         {F("F_1", "Soma", "SOMA([VALOR])")},
         {QString::fromUtf8("Soma: Função desconhecida: SOMA. Posição 5.")}},
        {"bad codes and names",
         "VENDAS",
         {F("X_1", "Um", "1"), F("F_1", "  ", "1"), F("F_1", "Tres", "1"), F("F_a", "Quatro", "1"),
          F("F_12345678901234567890123456789", "Cinco", "1"),
          F("F_1234567890123456789012345678", "Seis", "1")},
         {QString::fromUtf8("Identificador de fórmula inválido ou repetido: X_1."),
          QString::fromUtf8("Informe um nome de até 90 caracteres para cada fórmula."),
          QString::fromUtf8("Identificador de fórmula inválido ou repetido: F_1."),
          QString::fromUtf8("Identificador de fórmula inválido ou repetido: F_a."),
          QString::fromUtf8(
              "Identificador de fórmula inválido ou repetido: F_12345678901234567890123456789.")}},
        {"empty expression",
         "VENDAS",
         {F("F_1", "Vazia", "")},
         {QString::fromUtf8("Vazia: A fórmula deve conter de 1 a 2048 caracteres.")}},
    };
    for (const auto& c : casos) {
        const TDefinicaoAnalise d = ComFormulas(c.conjunto, c.formulas);
        EXPECT_EQ(
            ValidarFormulasAnalise(d, c.conjunto == QLatin1String("ESTOQUE") ? estoque : vendas),
            c.mensagens)
            << c.nome;
    }

    // Eleven formulas: the count once, then each one checked.
    QVector<TFormulaAnalise> onze;
    // The formulas do not refer to one another and are valid in themselves, so the count is the
    // only message.
    for (int i = 1; i <= 11; ++i) {
        onze << TFormulaAnalise{QStringLiteral("F_%1").arg(i), QStringLiteral("N%1").arg(i),
                                QStringLiteral("[VALOR]"), false};
    }
    EXPECT_EQ(ValidarFormulasAnalise(ComFormulas(QStringLiteral("VENDAS"), onze), vendas),
              QStringList{QString::fromUtf8("Use até dez fórmulas por análise.")});

    // A chain of eleven formulas stops at the ten-code stack.
    QVector<TFormulaAnalise> cadeia;
    // Each formula names the next one, and F_11 ends the chain at a real measure. There is no
    // loop: from F_1 the stack already holds F_1 to F_10 when F_11 is asked for, and the size
    // limit refuses it with the same message as a cycle. From F_2 there are only nine codes at
    // that point, so N2 passes.
    for (int i = 1; i <= 10; ++i) {
        cadeia << TFormulaAnalise{
            QStringLiteral("F_%1").arg(i), QStringLiteral("N%1").arg(i),
            i < 10 ? QStringLiteral("[F_%1]").arg(i + 1) : QStringLiteral("[F_11]"), false};
    }
    cadeia << TFormulaAnalise{QStringLiteral("F_11"), QStringLiteral("N11"),
                              QStringLiteral("[VALOR]"), false};
    const QStringList m =
        ValidarFormulasAnalise(ComFormulas(QStringLiteral("VENDAS"), cadeia), vendas);
    ASSERT_FALSE(m.isEmpty());
    // Message 0 is the one about more than ten formulas, so the first dependency message is at 1.
    EXPECT_EQ(m.at(1), QString::fromUtf8("N1: Dependência circular entre fórmulas: F_11."));
}

}  // namespace
}  // namespace analytics
