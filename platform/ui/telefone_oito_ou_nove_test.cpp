#include "platform/ui/telefone_oito_ou_nove.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

namespace platform::ui {
namespace {

// The characters of the free places, as the windows read a masked phone.
QString SemLiterais(const QLineEdit& e) {
    QString r;
    for (const QChar c : e.displayText())
        if (c.isDigit())
            r += c;
    return r;
}

struct CasoTelefone {
    const char* mascara;
    const char* prefixo;  // the literal digits the mask shows before the area code
};

class TelefoneOitoOuNove : public ::testing::TestWithParam<CasoTelefone> {};

// The phone masks of the registration windows: eight digits as before, a ninth typed or set
// kept, and taken away again.
TEST_P(TelefoneOitoOuNove, TakesEightOrNineDigitsAfterTheAreaCode) {
    const QString prefixo = QString::fromLatin1(GetParam().prefixo);
    QLineEdit e;
    e.setInputMask(QString::fromLatin1(GetParam().mascara));
    TelefoneOitoOuNoveDigitos(e);
    e.show();
    e.setFocus();

    QTest::keyClicks(&e, QStringLiteral("1133334444"));
    EXPECT_EQ(SemLiterais(e), prefixo + "1133334444");
    EXPECT_TRUE(e.displayText().endsWith(QStringLiteral("3333.4444 ")))
        << qPrintable(e.displayText());
    QTest::keyClick(&e, Qt::Key_5);
    EXPECT_EQ(SemLiterais(e), prefixo + "11333344445");
    EXPECT_TRUE(e.displayText().endsWith(QStringLiteral("33334.4445")))
        << qPrintable(e.displayText());
    QTest::keyClick(&e, Qt::Key_Backspace);
    EXPECT_EQ(SemLiterais(e), prefixo + "1133334444");
    EXPECT_TRUE(e.displayText().endsWith(QStringLiteral("3333.4444 ")))
        << qPrintable(e.displayText());

    // A stored mobile shown and read back whole; a landline after it.
    e.setText(QStringLiteral("11987654321"));
    EXPECT_EQ(SemLiterais(e), prefixo + "11987654321");
    EXPECT_TRUE(e.displayText().endsWith(QStringLiteral("98765.4321")))
        << qPrintable(e.displayText());
    e.setText(QStringLiteral("4733221100"));
    EXPECT_EQ(SemLiterais(e), prefixo + "4733221100");
    EXPECT_TRUE(e.displayText().endsWith(QStringLiteral("3322.1100 ")))
        << qPrintable(e.displayText());
    e.clear();
    EXPECT_EQ(SemLiterais(e), prefixo);
}

INSTANTIATE_TEST_SUITE_P(Mascaras, TelefoneOitoOuNove,
                         ::testing::Values(CasoTelefone{"(\\0\\x\\x99) 9999.9999;_", "0"},
                                           CasoTelefone{"(99) 9999.9999;_", ""},
                                           CasoTelefone{"(\\0\\x\\x00) 0000.0000;_", "0"}));

}  // namespace
}  // namespace platform::ui
