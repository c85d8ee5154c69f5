/*
 * Checks the signature text literally, first for lists of fields with and without the e-mail ones,
 * then for the loose texts appended to it.
 */
#include "framework/settings/core/assinatura_editor.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

// The name becomes the suffix of the test's name, so it must be unique and hold only letters,
// digits or underscores.
struct CasoAssinatura {
    const char* nome;
    QList<TCampoAssinatura> campos;
    bool semEmail;
    QString esperado;
};

class AssinaturaCamposTest : public ::testing::TestWithParam<CasoAssinatura> {};

TEST_P(AssinaturaCamposTest, JoinsLengthAndTextOfTheDataFields) {
    EXPECT_EQ(AssinaturaCampos(GetParam().campos, GetParam().semEmail), GetParam().esperado);
}

// Four characters but six bytes in UTF-8, so the expected prefix "4:" fails if bytes are counted.
const QString kAcao = QString::fromUtf8("Ação");

// In the last case AMBIENTE gives "1:2", EMAIL and SMTP_SERVIDOR drop out, and the two lookalike
// names give "1:c" and "1:d", together "1:21:c1:d".
INSTANTIATE_TEST_SUITE_P(
    Casos, AssinaturaCamposTest,
    ::testing::Values(
        CasoAssinatura{"TextAndEmpty", {{"A", "AB"}, {"B", ""}}, false, "2:AB0:"},
        CasoAssinatura{"NoFields", {}, false, ""},
        // A text holding the separator and digits cannot be confused with two fields.
        CasoAssinatura{"SeparatorInsideText", {{"A", "1:X"}, {"B", "Y"}}, false, "3:1:X1:Y"},
        CasoAssinatura{
            "LengthCountsCharactersNotBytes", {{"A", kAcao}}, false, QString::fromUtf8("4:Ação")},
        CasoAssinatura{"CalculatedFieldsAreSkipped",
                       {{"A", "AB"}, {"TOTAL", "99", false}, {"B", ""}},
                       false,
                       "2:AB0:"},
        CasoAssinatura{"EmailFieldsCountInTheFullSignature",
                       {{"AMBIENTE", "2"}, {"EMAIL", "a@b"}, {"SMTP_PORTA", "25"}},
                       false,
                       "1:23:a@b2:25"},
        CasoAssinatura{"WithoutEmailSkipsEmailAndSmtpFields",
                       {{"AMBIENTE", "2"},
                        {"EMAIL", "a@b"},
                        {"SMTP_SERVIDOR", "smtp"},
                        {"EMAIL_COPIA", "c"},
                        {"XSMTP_", "d"}},
                       true,
                       "1:21:c1:d"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(AssinaturaEditorTest, UnboundTextsFollowEachAfterCharacterOne) {
    const QString base = AssinaturaCampos({{"A", "AB"}});
    const QString s = AcrescentarTextosAvulsos(base, {"CAIXA", "", "GS1"});
    // The empty second text still adds its character, hence two in a row before "GS1".
    EXPECT_EQ(s, QStringLiteral("2:AB") + QChar(1) + "CAIXA" + QChar(1) + QChar(1) + "GS1");
    // Moving a text from one control to the next changes the signature.
    EXPECT_NE(AcrescentarTextosAvulsos(base, {"X", ""}), AcrescentarTextosAvulsos(base, {"", "X"}));
}

}  // namespace
}  // namespace framework
