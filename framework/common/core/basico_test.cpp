/*
 * Checks the number, text, document, key, date and logo file helpers, and then the required field
 * messages, against fixed input and output pairs. The helper tests run in a fixture that puts
 * Brazilian formats into the shared FormatSettings() and restores the previous ones afterwards.
 * Expected texts and readings therefore use a comma for decimals and a dot for thousands. The
 * required field test uses no numbers and runs without the fixture.
 */
#include "framework/common/core/basico.h"

#include "framework/common/core/campos_obrigatorios.h"
#include "platform/base/format_settings.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace framework {
namespace {

using platform::base::FormatSettings;
using platform::base::TFormatSettings;

// The helpers read numbers with the program's formats, which start-up sets to Brazil's.
class BasicoTest : public ::testing::Test {
protected:
    // The old settings must be saved before they are overwritten, because TearDown has only this
    // copy to restore from.
    void SetUp() override {
        anterior_ = FormatSettings();
        FormatSettings() = TFormatSettings::Brazilian();
    }
    // FormatSettings() outlives the test, so without this the Brazilian formats would leak into
    // later tests of the same process.
    void TearDown() override { FormatSettings() = anterior_; }
    TFormatSettings anterior_;
};

// The cases fill this by position: decimals to keep, input, expected result.
struct Arredondamento {
    int casas;
    double valor;
    double esperado;
};
// Deriving from BasicoTest gives each parameter case the same Brazilian formats as the plain
// tests.
class ArredondarTest : public BasicoTest, public ::testing::WithParamInterface<Arredondamento> {};

TEST_P(ArredondarTest, RoundsPositiveValuesOnTheirDecimalText) {
    EXPECT_DOUBLE_EQ(ArredondarValorPositivo(GetParam().casas, GetParam().valor),
                     GetParam().esperado);
}

// Negative input gives 0 instead of a rounded negative, so -1.5 becomes 0. A half goes up: 2.5 at
// 0 decimals gives 3, where rounding halves to even would give 2.
INSTANTIATE_TEST_SUITE_P(Casos, ArredondarTest,
                         ::testing::Values(Arredondamento{2, -1.5, 0}, Arredondamento{2, 0, 0},
                                           Arredondamento{2, 1.236, 1.24},
                                           Arredondamento{2, 1.235, 1.24},
                                           // 2.675 is stored as 2.67499999...
                                           Arredondamento{2, 2.675, 2.67},
                                           Arredondamento{0, 2.5, 3}, Arredondamento{3, 0.0004, 0},
                                           Arredondamento{2, 1234567.891, 1234567.89}));

TEST_F(BasicoTest, RoundsNegativeHalvesAwayFromZero) {
    EXPECT_DOUBLE_EQ(ArredondarDecimais(2, -1.235), -1.24);
    // The carry passes into the integer part: 9.96 at one decimal becomes 10.0.
    EXPECT_DOUBLE_EQ(ArredondarDecimais(1, 9.96), 10.0);
}

TEST_F(BasicoTest, TruncatesOnlyWhenThereAreMoreDecimals) {
    EXPECT_DOUBLE_EQ(TruncarCasasDecimais(2, 1.239), 1.23);
    EXPECT_DOUBLE_EQ(TruncarCasasDecimais(2, 1.2), 1.2);
    // A value that already has exactly n decimals must come back unchanged, not lose a cent and
    // become 1.28.
    EXPECT_DOUBLE_EQ(TruncarCasasDecimais(2, 1.29), 1.29);
    EXPECT_EQ(ContarCasasDecimais(1.239), 3);
}

TEST_F(BasicoTest, DigitsBecomeAnAmountWithTheLastDigitsAsDecimals) {
    EXPECT_DOUBLE_EQ(DigitosParaValor("12345", 2), 123.45);
    EXPECT_DOUBLE_EQ(DigitosParaValor("5", 2), 0.05);
    // Currency sign, space, dot and comma are dropped, leaving 123456, whose last two digits are
    // the decimals.
    EXPECT_DOUBLE_EQ(DigitosParaValor("R$ 1.234,56", 2), 1234.56);
    EXPECT_DOUBLE_EQ(DigitosParaValor("  ", 2), 0);
    // The minus sign is kept as part of the number, but alone it does not read and gives 0.
    EXPECT_DOUBLE_EQ(DigitosParaValor("-", 2), 0);
}

TEST_F(BasicoTest, RomanNumeralsAndPadding) {
    EXPECT_EQ(NumeroRomano(1994), "MCMXCIV");
    EXPECT_EQ(NumeroRomano(3888), "MMMDCCCLXXXVIII");
    EXPECT_EQ(NumeroRomano(0), "");
    EXPECT_EQ(CompletarEsquerda("123", 6, '0'), "000123");
    // A longer text is cut to its first n characters, so the last digit is lost here.
    EXPECT_EQ(CompletarEsquerda("1234567", 6, '0'), "123456");
    // A width of 0 leaves the text whole instead of cutting it to nothing.
    EXPECT_EQ(CompletarEsquerda("12", 0, '0'), "12");
}

TEST_F(BasicoTest, DocumentsAndPhonesOfTheRegisters) {
    // The digit of the extension joins the number and makes eleven digits, the length
    // FormatarTelefone lays out as a mobile.
    EXPECT_EQ(ExtrairDigitos("(31) 3222-1100 r.5"), "31322211005");
    // Each row is input, then expected text. The first shows that punctuated input is reduced to
    // digits and formatted again to the same result; the last, that five digits gain no
    // punctuation.
    const char* casos[][2] = {{"529.982.247-25", "529.982.247-25"},
                              {"52998224725", "529.982.247-25"},
                              {"11444777000161", "11.444.777/0001-61"},
                              {"123456789012345", "123.456.789/0123-45"},
                              {"12345", "12345"}};
    for (const auto& c : casos)
        EXPECT_EQ(FormatarDocumentoCadastro(c[0]), c[1]) << c[0];
    EXPECT_EQ(FormatarTelefone("(31) 3222-1100"), "(0xx31) 3222.1100");
    EXPECT_EQ(FormatarTelefone("(31) 98222-1100"), "(0xx31) 98222.1100");
    EXPECT_EQ(FormatarTelefone(""), "");
}

TEST_F(BasicoTest, ValueConversionsNeverRaise) {
    EXPECT_EQ(ValorParaInt64(QString("1.234")), 1234);
    EXPECT_EQ(ValorParaInt64(QString("2,5")), 2);  // halves to even
    EXPECT_EQ(ValorParaInt64(QString("3,5")), 4);
    EXPECT_EQ(ValorParaInt64(QVariant()), 0);
    EXPECT_EQ(VariantParaInt64(QString("1.234")), 0);  // no dot removal: does not read
    EXPECT_EQ(VariantParaInt64(2.5), 2);
    EXPECT_EQ(ValorParaInteiro(QString("abc")), 0);
    EXPECT_EQ(ValorParaInteiro(QString("42")), 42);
    EXPECT_EQ(VariantParaInteiroPadrao(QVariant(), 7), 7);
    EXPECT_EQ(VariantParaInteiroPadrao(QString("x"), 7), 7);
    EXPECT_DOUBLE_EQ(VariantParaDecimal(QString("1,25")), 1.25);
    // The dot is not the decimal separator here, so the text does not read and gives 0, not 1.25.
    EXPECT_DOUBLE_EQ(VariantParaDecimal(QString("1.25")), 0);
    EXPECT_EQ(ValorParaTexto(QVariant()), "");
    EXPECT_EQ(ValorParaTexto(1.5), "1,5");
    EXPECT_EQ(VariantParaTextoPadrao(QVariant(), "-"), "-");
    EXPECT_DOUBLE_EQ(ValorParaData(QVariant()), 0);
    // TDateTime counts days from 30 December 1899, so 1 January 1900 is day 2.
    EXPECT_DOUBLE_EQ(ValorParaData(QDate(1900, 1, 1)), 2);
    EXPECT_TRUE(VariantEntre(5, 1, 5));
    EXPECT_FALSE(VariantEntre(6, 1, 5));
    // A null does not compare with the limits, which counts as outside.
    EXPECT_FALSE(VariantEntre(QVariant(), 1, 5));
}

TEST_F(BasicoTest, KeysAndPercentages) {
    EXPECT_EQ(FiltrarTeclaNumerica('7'), QChar('7'));
    EXPECT_EQ(FiltrarTeclaNumerica(QChar(8)), QChar(8));
    EXPECT_EQ(FiltrarTeclaNumerica('a'), QChar());
    EXPECT_EQ(FiltrarTeclaNumerica(','), QChar());
    EXPECT_EQ(MaiusculaTecla(QChar(u'ç')), QChar(u'Ç'));
    EXPECT_EQ(MaiusculaTecla(QChar(u'õ')), QChar(u'Õ'));
    EXPECT_EQ(MaiusculaTecla('q'), QChar('Q'));
    EXPECT_EQ(MaiusculaTecla('1'), QChar('1'));
    EXPECT_DOUBLE_EQ(ValorPercentualOuFixo({10, true}, 250), 25);
    EXPECT_DOUBLE_EQ(ValorPercentualOuFixo({10, false}, 250), 10);
    // Only percentages above 0 are applied to the base; a negative one comes back as it stands.
    EXPECT_DOUBLE_EQ(ValorPercentualOuFixo({-3, true}, 250), -3);
}

TEST_F(BasicoTest, DefaultPeriodStartsTwentyNineDaysBeforeAtMidnight) {
    const auto fim = platform::base::DateTimeToTDateTime(QDate(2024, 3, 31), QTime(15, 0));
    // Both ends count: 2 to 31 March is 30 days. The 15:00 of the end date is dropped.
    EXPECT_EQ(platform::base::TDateTimeToDateTime(InicioPeriodoPadrao(fim)),
              QDateTime(QDate(2024, 3, 2), QTime(0, 0)));
}

TEST_F(BasicoTest, LogoFileIsTheFirstExistingExtension) {
    QTemporaryDir pasta;
    const QString base = pasta.path() + "/";
    EXPECT_EQ(ArquivoLogomarca(base), "");
    // The .bmp is created first, yet .jpg must win: the fixed order of extensions decides, not the
    // order of creation.
    for (const char* nome : {"logomarca.bmp", "logomarca.jpg"}) {
        QFile f(base + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(ArquivoLogomarca(base), base + "logomarca.jpg");
}

TEST(CamposObrigatoriosTest, ListsTheMissingFieldsInOrder) {
    const QVector<TCampoObrigatorio> campos{TCampoObrigatorio::Criar("Nome", false),
                                            TCampoObrigatorio::Criar("CPF", true),
                                            TCampoObrigatorio::Criar("Cidade", false)};
    EXPECT_EQ(CamposNaoPreenchidos(campos), (QStringList{"Nome", "Cidade"}));
    EXPECT_EQ(MensagemCamposObrigatorios(campos),
              QString::fromUtf8("Preencha os campos obrigatórios:\r\n• Nome\r\n• Cidade"));
    EXPECT_EQ(MensagemCamposObrigatorios({TCampoObrigatorio::Criar("CPF", true)}), "");
}

}  // namespace
}  // namespace framework
