/*
 * Exercises the rules of TEntradaMensagem: what ValidarValor answers for a typed text or a chosen
 * index, which defaults Criar gives to several kinds of input, and which limits
 * ValidarConfiguracao refuses. Each row of the value table builds an entry, adjusts it if needed,
 * validates it and compares both the message and the boolean. The fixture switches the shared
 * format settings to Brazilian ones, because the rows write decimals with a comma and dates with
 * the day first.
 */
#include "framework/messages/core/entrada_mensagem.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/base/format_settings.h"

namespace {

using namespace framework;

// Brazilian regional formats for the duration of a test.
class EntradaTest : public ::testing::Test {
protected:
    // FormatSettings() hands out the shared object itself, so the old value has to be saved before
    // the assignment or there would be nothing to put back.
    void SetUp() override {
        anterior_ = platform::base::FormatSettings();
        platform::base::FormatSettings() = platform::base::TFormatSettings::Brazilian();
    }
    // Googletest runs this after a failed assertion as well, so a failing row doesn't leave
    // Brazilian formats behind for tests that follow.
    void TearDown() override { platform::base::FormatSettings() = anterior_; }
    // A copy, not a reference: a reference would show the Brazilian values once SetUp has run.
    platform::base::TFormatSettings anterior_;
};

// One row of the value table. Nome becomes part of the test's name, so googletest needs it to be
// unique and made of letters, digits or underscores.
struct TCasoValor {
    const char* Nome;
    TTipoEntrada Tipo;
    // Applied after Criar and before ValidarValor; when empty, the entry keeps the defaults of its
    // kind.
    std::function<void(TEntradaMensagem&)> Ajustar;
    const char* Texto;
    // Zero-based position in Opcoes; -1 means that nothing is selected, and is what the rows of
    // the other kinds pass.
    int Indice;
    const char* Erro;  // empty = valid
};

// SetUp of the base runs again for each row, so every value is parsed under the Brazilian formats.
class ValidarValorTest : public EntradaTest, public ::testing::WithParamInterface<TCasoValor> {};

TEST_P(ValidarValorTest, AnswersTheFirstFailingRule) {
    const TCasoValor& c = GetParam();
    TEntradaMensagem e = TEntradaMensagem::Criar(c.Tipo, "T", "I");
    // Calling an empty std::function throws std::bad_function_call, hence the test for kNada rows.
    if (c.Ajustar) {
        c.Ajustar(e);
    }
    // Starts non-empty so that a valid row also proves that ValidarValor clears the message
    // instead of leaving it untouched.
    QString erro = "x";
    const bool valido = e.ValidarValor(QString::fromUtf8(c.Texto), c.Indice, erro);
    EXPECT_EQ(erro, QString::fromUtf8(c.Erro));
    // Ties the two results together: true goes with an empty message and false with a filled one.
    EXPECT_EQ(valido, std::string(c.Erro).empty());
}

const auto kNada = std::function<void(TEntradaMensagem&)>();

// Two rows pin down how length is counted. "   curta   " has 11 characters but 5 after trimming,
// and a justification with minimum 10 refuses it, so the spaces don't count. "abc " has 4
// characters but 3 after trimming, and a text with maximum 3 refuses it, so there the space does
// count.
INSTANTIATE_TEST_SUITE_P(
    Regras, ValidarValorTest,
    ::testing::Values(TCasoValor{"Inteiro42", TTipoEntrada::teInteiro, kNada, "42", -1, ""},
                      TCasoValor{"InteiroDecimal", TTipoEntrada::teInteiro, kNada, "4,2", -1,
                                 "Informe um numero inteiro."},
                      TCasoValor{"InteiroPonto", TTipoEntrada::teInteiro, kNada, "4.2", -1,
                                 "Informe um numero inteiro."},
                      TCasoValor{"QuantidadeExpoente", TTipoEntrada::teQuantidade, kNada, "1e3", -1,
                                 "Use a notacao decimal."},
                      TCasoValor{"ValorTresCasas", TTipoEntrada::teValor, kNada, "10,123", -1,
                                 "Use ate 2 casas decimais."},
                      TCasoValor{"ValorDuasCasas", TTipoEntrada::teValor, kNada, "10,12", -1, ""},
                      TCasoValor{"ValorInvalido", TTipoEntrada::teValor, kNada, "dez", -1,
                                 "Informe um numero valido."},
                      TCasoValor{"PercentualAcima", TTipoEntrada::tePercentual, kNada, "100,5", -1,
                                 "Informe um valor entre 0 e 100."},
                      TCasoValor{"TextoEspacos", TTipoEntrada::teTexto, kNada, "   ", -1,
                                 "Preencha este campo."},
                      TCasoValor{"TextoOpcionalEspacos", TTipoEntrada::teTexto,
                                 [](TEntradaMensagem& e) { e.Obrigatorio = false; }, "   ", -1, ""},
                      TCasoValor{"JustificativaCurta", TTipoEntrada::teJustificativa,
                                 [](TEntradaMensagem& e) { e.TamanhoMinimo = 10; }, "   curta   ",
                                 -1, "Informe entre 10 e 4096 caracteres."},
                      TCasoValor{"TextoLongoSemTrim", TTipoEntrada::teTexto,
                                 [](TEntradaMensagem& e) { e.TamanhoMaximo = 3; }, "abc ", -1,
                                 "Informe entre 0 e 3 caracteres."},
                      TCasoValor{"DataValida", TTipoEntrada::teData, kNada, "31/12/2026", -1, ""},
                      TCasoValor{"DataInvalida", TTipoEntrada::teData, kNada, "31/02/2026", -1,
                                 "Informe uma data valida no formato regional."},
                      TCasoValor{"SelecaoNenhuma", TTipoEntrada::teSelecao,
                                 [](TEntradaMensagem& e) {
                                     e.Opcoes = {"A", "B"};
                                 },
                                 "", -1, "Selecione uma opcao."},
                      TCasoValor{"SelecaoForaDaLista", TTipoEntrada::teSelecao,
                                 [](TEntradaMensagem& e) {
                                     // Two options make 0 and 1 the valid indexes; 2 is the first
                                     // one past the end.
                                     e.Opcoes = {"A", "B"};
                                 },
                                 "", 2, "Selecione uma opcao."},
                      TCasoValor{"SelecaoValida", TTipoEntrada::teSelecao,
                                 [](TEntradaMensagem& e) {
                                     e.Opcoes = {"A", "B"};
                                 },
                                 "B", 1, ""},
                      TCasoValor{"ValidacaoExtra", TTipoEntrada::teTexto,
                                 [](TEntradaMensagem& e) {
                                     // An empty answer from the hook accepts the text; any other
                                     // answer comes back as the error message, here "diferente"
                                     // for " Y".
                                     e.ValidarTexto = [](const QString& t) {
                                         return t == " X" ? QString() : QString("diferente");
                                     };
                                 },
                                 " Y", -1, "diferente"},
                      TCasoValor{"ValidacaoExtraRecebeTextoSemTrim", TTipoEntrada::teTexto,
                                 [](TEntradaMensagem& e) {
                                     // The leading space is the point of this row: a trimmed "X"
                                     // would be refused, so success proves that the hook gets the
                                     // text as typed.
                                     e.ValidarTexto = [](const QString& t) {
                                         return t == " X" ? QString() : QString("diferente");
                                     };
                                 },
                                 " X", -1, ""}),
    [](const auto& info) { return std::string(info.param.Nome); });

TEST_F(EntradaTest, CriarDefaultsByKind) {
    const TEntradaMensagem texto = TEntradaMensagem::Criar(TTipoEntrada::teTexto, "T", "I");
    EXPECT_TRUE(texto.Obrigatorio);
    EXPECT_EQ(texto.TamanhoMaximo, 4096);
    EXPECT_EQ(texto.CasasDecimais, 3);
    // Exact comparison works here because 1e15 is a whole number below 2^53, which a double holds
    // without rounding.
    EXPECT_EQ(texto.Minimo, -1e15);
    EXPECT_EQ(texto.Maximo, 1e15);
    EXPECT_EQ(texto.IndiceInicial, -1);
    EXPECT_EQ(TEntradaMensagem::Criar(TTipoEntrada::teValor, "", "").CasasDecimais, 2);
    const TEntradaMensagem pct = TEntradaMensagem::Criar(TTipoEntrada::tePercentual, "", "");
    EXPECT_EQ(pct.CasasDecimais, 2);
    EXPECT_EQ(pct.Minimo, 0);
    EXPECT_EQ(pct.Maximo, 100);
    const TEntradaMensagem inteiro = TEntradaMensagem::Criar(TTipoEntrada::teInteiro, "", "");
    EXPECT_EQ(inteiro.CasasDecimais, 0);
    // The limits are those of a signed 32-bit integer, which a double also represents exactly.
    EXPECT_EQ(inteiro.Minimo, -2147483648.0);
    EXPECT_EQ(inteiro.Maximo, 2147483647.0);
}

TEST_F(EntradaTest, ValidarConfiguracaoRefusesInconsistentLimits) {
    // Each function spoils the limits of an otherwise default entry. NaN has a case of its own
    // because it compares false with everything, so a plain Minimo > Maximo test would let it
    // through.
    const std::function<void(TEntradaMensagem&)> ruins[] = {
        [](TEntradaMensagem& e) { e.TamanhoMinimo = -1; },
        [](TEntradaMensagem& e) { e.TamanhoMinimo = 5000; },
        [](TEntradaMensagem& e) { e.TamanhoMaximo = 1048577; },
        [](TEntradaMensagem& e) { e.CasasDecimais = 7; },
        [](TEntradaMensagem& e) { e.Minimo = std::numeric_limits<double>::quiet_NaN(); },
        [](TEntradaMensagem& e) { e.Maximo = std::numeric_limits<double>::infinity(); },
        [](TEntradaMensagem& e) { e.Minimo = 2, e.Maximo = 1; },
    };
    for (const auto& ruim : ruins) {
        // A fresh entry on each pass keeps one bad limit from hiding behind the previous one.
        TEntradaMensagem e = TEntradaMensagem::Criar(TTipoEntrada::teQuantidade, "", "");
        ruim(e);
        EXPECT_THROW(e.ValidarConfiguracao(), EArgumentException);
    }
    TEntradaMensagem selecao = TEntradaMensagem::Criar(TTipoEntrada::teSelecao, "", "");
    try {
        selecao.ValidarConfiguracao();
        // Reached only when nothing was thrown; FAIL records the failure and leaves the test.
        FAIL();
    } catch (const EArgumentException& e) {
        EXPECT_STREQ(e.what(), "Informe as opcoes de selecao.");
    }
    // A single option is enough to make the selection valid.
    selecao.Opcoes = {"A"};
    EXPECT_NO_THROW(selecao.ValidarConfiguracao());
}

}  // namespace
