/*
 * Checks the regional date parsing through a table of texts and the typed readings through a small
 * INI held in memory. The table gives each text with the reader to use, whether it must be
 * accepted and the expected date and time. The second test reads good, malformed and absent keys,
 * then checks the section names and the largest number of a width.
 */
#include "nfse/library/model/core/leitura_ini.h"

#include <gtest/gtest.h>

namespace nfse::library {
namespace {

TEST(LeituraIni, RegionalDatesWhateverTheLocale) {
    struct Caso {
        const char* texto;
        bool comHora;  // read as a date-time
        bool lido;
        QDate data;
        QTime hora;
    };
    // The years 26 and 99 fall on either side of the century turn, and 31/02 and 25:00 match the
    // pattern but are not a real date or time.
    const Caso casos[] = {
        {"10/03/2026", false, true, QDate(2026, 3, 10), QTime(0, 0)},
        {"1/2/26", false, true, QDate(2026, 2, 1), QTime(0, 0)},
        {"1/2/99", false, true, QDate(1999, 2, 1), QTime(0, 0)},
        {"10/03/2026 14:05", false, false, {}, {}},  // a date has no time
        {"10/03/2026 14:05", true, true, QDate(2026, 3, 10), QTime(14, 5)},
        {" 10/03/2026  14:05:07 ", true, true, QDate(2026, 3, 10), QTime(14, 5, 7)},
        {"10/03/2026", true, true, QDate(2026, 3, 10), QTime(0, 0)},
        {"31/02/2026", true, false, {}, {}},
        {"10/03/2026 25:00", true, false, {}, {}},
        {"2026-03-10", true, false, {}, {}},
        {"03/10/2026x", true, false, {}, {}},
        {"", false, false, {}, {}},
    };
    for (const Caso& c : casos) {
        // No accepted row yields -1, so finding it afterwards shows that the failed reading wrote
        // nothing.
        TDateTime v = -1;
        const QString t = QString::fromUtf8(c.texto);
        const bool lido = c.comHora ? LerDataHoraRegional(t, v) : LerDataRegional(t, v);
        // ASSERT ends the whole test here, because comparing the value makes no sense once the
        // outcome itself differs.
        ASSERT_EQ(lido, c.lido) << c.texto;
        if (!lido) {
            EXPECT_EQ(v, -1) << c.texto;  // untouched
            continue;
        }
        EXPECT_EQ(platform::base::TDateTimeToDate(v), c.data) << c.texto;
        EXPECT_EQ(platform::base::TDateTimeToTime(v), c.hora) << c.texto;
    }
}

TEST(LeituraIni, TypedKeysAndNumberedSections) {
    const platform::base::TMemIniFile ini(
        QStringList{"[S]", "texto= a b ", "inteiro=12", "ruim=1x", "dec=1.234,56", "data=x"});
    const TLeituraIni L(ini);
    // The lower-case name must find the section written as [S].
    EXPECT_TRUE(L.Existe(QStringLiteral("s")));
    EXPECT_FALSE(L.Existe(QStringLiteral("T")));
    EXPECT_TRUE(L.TemChave(QStringLiteral("S"), "TEXTO"));
    EXPECT_EQ(L.Texto(QStringLiteral("S"), "texto"), "a b");
    EXPECT_EQ(L.Texto(QStringLiteral("S"), "falta", QStringLiteral("p")), "p");
    EXPECT_EQ(L.Inteiro(QStringLiteral("S"), "inteiro"), 12);
    EXPECT_EQ(L.Inteiro(QStringLiteral("S"), "ruim", 5), 5);
    // The comma comes last and so marks the decimals; the point before it only groups thousands.
    EXPECT_EQ(L.Decimal(QStringLiteral("S"), "dec"), Currency::FromDoubleBankers(1234.56));
    EXPECT_EQ(L.Decimal(QStringLiteral("S"), "texto"), Currency());
    // The key exists but holds no date, so the caller's 3 comes back.
    EXPECT_EQ(L.Data(QStringLiteral("S"), "data", 3), 3);
    EXPECT_EQ(L.DataHora(QStringLiteral("S"), "falta"), 0);
    EXPECT_EQ(SecaoNumerada(QStringLiteral("gItemPed"), 3, 2), "gItemPed03");
    EXPECT_EQ(SecaoNumerada(QStringLiteral("Documentos"), 12, 4), "Documentos0012");
    EXPECT_EQ(MaiorNumero(1), 9);
    EXPECT_EQ(MaiorNumero(3), 999);
}

}  // namespace
}  // namespace nfse::library
