/*
 * Compares the writer's output with exact JSON texts, covering member order, string escaping and
 * number format. The escaping tests also read the output back with Qt's parser, so a wrong
 * expectation in a table would not go unnoticed. One test changes the process locale and Qt's
 * default locale, and puts both back to a fixed or saved state at its end.
 */
#include "platform/fxutil/json.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <clocale>

namespace platform::fxutil {
namespace {

TEST(FxJSON, MembersKeepTheirOrderAndTheOutputIsCompact) {
    TFxJSONArray placas;
    placas.Add(QStringLiteral("ABC1D23")).Add(qint64{7}).Add(true).Add(TFxJSONArray());
    // Members go in as "z" then "a", and "Zeta" before "Alfa", so any sorting of keys would fail
    // the comparison.
    TFxJSONObject interno;
    interno.AddPair("z", 1).AddPair("a", false);
    TFxJSONObject o;
    o.AddPair("Zeta", "1")
        .AddPair("Alfa", qint64{-2})
        .AddPair("Meio", interno)
        .AddPair("P", placas);
    EXPECT_EQ(o.ToJSON(), R"({"Zeta":"1","Alfa":-2,"Meio":{"z":1,"a":false},)"
                          R"("P":["ABC1D23",7,true,[]]})");
    EXPECT_EQ(TFxJSONObject().ToJSON(), "{}");
    EXPECT_EQ(o.Count(), 4);
}

TEST(FxJSON, StringsAreEscapedAsJsonRequires) {
    const struct {
        QString texto;
        const char* json;
    } kCasos[] = {
        {QStringLiteral("a\"b"), R"("a\"b")"},
        {QStringLiteral("c:\\d"), R"("c:\\d")"},
        {QStringLiteral("t\tn\nr\r"), R"("t\u0009n\u000Ar\u000D")"},
        {QString(QChar(0x1F)) + QChar(0x00), R"("\u001F\u0000")"},
        {QStringLiteral("São Paulo / €"), "\"São Paulo / €\""},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(JSONTexto(c.texto), QString::fromUtf8(c.json));
        // Qt's reader gives the text back.
        TFxJSONObject o;
        // The text serves as key and value at once, since both go through the escaping.
        o.AddPair(c.texto, c.texto);
        const QJsonObject lido = QJsonDocument::fromJson(o.ToJSON().toUtf8()).object();
        EXPECT_EQ(lido.value(c.texto).toString(), c.texto);
    }
}

TEST(FxJSON, AnAsciiWriterEscapesEveryCharacterAboveU007F) {
    const struct {
        QString texto;
        const char* json;
    } kCasos[] = {
        {QStringLiteral("São Paulo / €"), R"("S\u00E3o Paulo / \u20AC")"},
        {QStringLiteral("a\x7F\tç"), "\"a\x7F\\u0009\\u00E7\""},
        {QString::fromUcs4(U"\U0001F600"), R"("\uD83D\uDE00")"},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(JSONTexto(c.texto, TEscapeJSON::Ascii), QString::fromUtf8(c.json));
        TFxJSONObject o(TEscapeJSON::Ascii);
        // The accented key shows that the Ascii mode reaches keys as well as values; the loop
        // below then finds no unit above U+007F.
        o.AddPair(QStringLiteral("chave é"), c.texto);
        const QString json = o.ToJSON();
        for (const QChar ch : json)
            EXPECT_LE(ch.unicode(), 0x7F);
        const QJsonObject lido = QJsonDocument::fromJson(json.toUtf8()).object();
        EXPECT_EQ(lido.value(QStringLiteral("chave é")).toString(), c.texto);
    }
    TFxJSONArray a(TEscapeJSON::Ascii);
    a.Add(QStringLiteral("ã"));
    EXPECT_EQ(a.ToJSON(), QStringLiteral(R"(["\u00E3"])"));
    // The default writer keeps the text as received.
    EXPECT_EQ(TFxJSONArray().Add(QStringLiteral("ã")).ToJSON(), QStringLiteral("[\"ã\"]"));
}

TEST(FxJSON, NumbersUseAPointWhateverTheLocale) {
    const char* anterior = std::setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the string the pointer refers to.
    const std::string salvo = anterior ? anterior : "C";
    // Returns null and changes nothing where this locale is not installed; the Qt default below is
    // set in either case.
    std::setlocale(LC_NUMERIC, "pt_BR.UTF-8");
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    TFxJSONObject o;
    o.AddPair("v", -23.55052).AddPair("i", 2.0).AddPair("g", 1234567.25);
    // The double 2.0 is written as "2", without decimals.
    EXPECT_EQ(o.ToJSON(), R"({"v":-23.55052,"i":2,"g":1234567.25})");
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, salvo.c_str());
}

}  // namespace
}  // namespace platform::fxutil
