/*
 * Checks the XML writer base, the decimal formatter and the reading conversions by comparing
 * produced text, values and alerts with literal expectations. The writing tests go through
 * TestWriter and look at two results, the OuterXml of the returned element and the lines gathered
 * in ListaDeAlertas. That list belongs to the writer, so a test that counts alerts starts from a
 * fresh writer or first checks that the list is empty. The table-driven suites run one body per
 * row, so new behaviour can often be covered by a new row. The reading tests go the other way,
 * turning node text back into typed values.
 */
#include "dfe/xml/core/xml_writer.h"

#include <gtest/gtest.h>

#include "dfe/xml/core/xml_base.h"
#include "dfe/xml/core/xml_reader.h"
#include "platform/base/currency.h"

#include <cstdint>

namespace dfe {
namespace {

using T = TFxTipoCampo;

// Smallest concrete writer: it overrides the two pure virtuals of the base, with GerarXml doing
// nothing because the tests call the node methods directly.
class TestWriter : public TFxXmlWriter {
public:
    // Has to happen here, since it reaches CriarOpcoes below; Opcoes() dereferences the pointer
    // that holds those options.
    TestWriter() { Init(); }
    bool GerarXml() override { return true; }

protected:
    std::unique_ptr<TFxXmlWriterOptions> CriarOpcoes() override {
        return std::make_unique<TFxXmlWriterOptions>();
    }
};

// One row of the AddNode table. The last two fields have defaults, so a row sets them only when it
// changes the writer's options. In xml, an empty text means no element at all, which differs from
// "<campo></campo>", an element written without content.
struct AddNodeCase {
    const char* nome;
    T tipo;
    int min, max, ocorrencia;
    QVariant valor;
    const char* xml;     // OuterXml of the element, or "" when no element
    const char* alerta;  // ending of the single warning, or "" for none
    bool suprimir = false;
    char decimal = '.';
};

class AddNodeKinds : public ::testing::TestWithParam<AddNodeCase> {};

TEST_P(AddNodeKinds, WritesContentAndWarnings) {
    const AddNodeCase& c = GetParam();
    TestWriter w;
    // Options are set before AddNode because the formatting of the value depends on them.
    w.Opcoes().SuprimirDecimais = c.suprimir;
    w.Opcoes().DecimalChar = QLatin1Char(c.decimal);
    auto node = w.AddNode(c.tipo, "B01", "campo", c.min, c.max, c.ocorrencia, c.valor, "Campo");
    // A null node is compared as a null QString, which Qt treats as equal to the empty text of the
    // row.
    EXPECT_EQ(node ? node->OuterXml() : QString(), QString::fromUtf8(c.xml));
    if (*c.alerta) {
        // ASSERT rather than EXPECT: it leaves the test when the count is wrong, so the index [0]
        // below cannot run on an empty list.
        ASSERT_EQ(w.ListaDeAlertas().size(), 1) << w.ListaDeAlertas().join("|").toStdString();
        // Only the ending is compared, as the start of the line repeats the id, tag and
        // description, which are the same for each row.
        EXPECT_TRUE(w.ListaDeAlertas()[0].endsWith(QString::fromUtf8(c.alerta)))
            << w.ListaDeAlertas()[0].toStdString();
    } else {
        EXPECT_TRUE(w.ListaDeAlertas().isEmpty()) << w.ListaDeAlertas().join("|").toStdString();
    }
}

// The single-digit day, month, hour, minute and second show zero padding, and the differing day
// and month show a swap. kDataHora reads kData, so it must stay below it.
const QDate kData(2025, 3, 4);
const QDateTime kDataHora(kData, QTime(9, 8, 7));

// Rows worth knowing before changing a rule: 123 with a minimum of 8 is padded to 00000123, while
// the text "abc" under a minimum of 5 stays as it is and raises an alert, though a single
// character does not. 1.005 is stored just below that value, so the first dropped digit is 4 and
// the result is 1.00. For 12345.0 with a maximum of 4 the alert quotes 12345, not the written
// 12345.00. The date 1899-12-30 counts as empty. The lambda names each test, and googletest
// accepts only unique names made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AddNodeKinds,
    ::testing::Values(
        AddNodeCase{"str", T::tcStr, 1, 10, 1, QString("  abc "), "<campo>abc</campo>", ""},
        AddNodeCase{"strVazioOpcional", T::tcStr, 0, 10, 0, QString(""), "", ""},
        AddNodeCase{"strVazioObrig", T::tcStr, 1, 10, 1, QString(""), "<campo></campo>",
                    "- Nenhum valor informado."},
        AddNodeCase{"strCurto", T::tcStr, 5, 10, 1, QString("abc"), "<campo>abc</campo>",
                    "- Tamanho menor que o mínimo permitido [abc]."},
        AddNodeCase{"str1Char", T::tcStr, 5, 10, 1, QString("a"), "<campo>a</campo>", ""},
        AddNodeCase{"strLongo", T::tcStr, 1, 3, 1, QString("abcd"), "<campo>abcd</campo>",
                    "- Tamanho maior que o máximo permitido [abcd]."},
        AddNodeCase{"int", T::tcInt, 8, 8, 1, 123, "<campo>00000123</campo>", ""},
        AddNodeCase{"intZeroOpcional", T::tcInt, 1, 5, 0, 0, "", ""},
        AddNodeCase{"intZeroObrig", T::tcInt, 3, 5, 1, 0, "<campo>000</campo>", ""},
        AddNodeCase{"intInvalido", T::tcInt, 1, 5, 1, QString("x"), "<campo>0</campo>", ""},
        AddNodeCase{"int64", T::tcInt64, 1, 15, 1, qint64(12345678901LL),
                    "<campo>12345678901</campo>", ""},
        AddNodeCase{"de2", T::tcDe2, 1, 15, 1, 10.0, "<campo>10.00</campo>", ""},
        AddNodeCase{"de2Suprimir", T::tcDe2, 1, 15, 1, 10.0, "<campo>10</campo>", "", true},
        AddNodeCase{"de2Virgula", T::tcDe2, 1, 15, 1, 10.0, "<campo>10,00</campo>", "", false, ','},
        AddNodeCase{"de2Meio", T::tcDe2, 1, 15, 1, 0.125, "<campo>0.13</campo>", ""},
        AddNodeCase{"de2Negativo", T::tcDe2, 1, 15, 1, -2.125, "<campo>-2.13</campo>", ""},
        AddNodeCase{"de2Dezoito", T::tcDe2, 1, 15, 1, 1.005, "<campo>1.00</campo>", ""},
        AddNodeCase{"de4Currency", T::tcDe4, 1, 15, 1,
                    QVariant::fromValue(platform::base::Currency::FromRaw(123456789)),
                    "<campo>12345.6789</campo>", ""},
        AddNodeCase{"de10", T::tcDe10, 1, 20, 1, 1.0 / 3.0, "<campo>0.3333333333</campo>", ""},
        AddNodeCase{"de2ZeroOpcional", T::tcDe2, 1, 15, 0, 0.0, "", ""},
        AddNodeCase{"de2Longo", T::tcDe2, 1, 4, 1, 12345.0, "<campo>12345.00</campo>",
                    "- Tamanho maior que o máximo permitido [12345]."},
        AddNodeCase{"dat", T::tcDat, 10, 10, 1, kData, "<campo>2025-03-04</campo>", ""},
        AddNodeCase{"datVaziaOpcional", T::tcDat, 10, 10, 0, QDate(), "", ""},
        AddNodeCase{"datZeroObrig", T::tcDat, 10, 10, 1, QDate(1899, 12, 30), "<campo></campo>",
                    "- Nenhum valor informado."},
        AddNodeCase{"datHor", T::tcDatHor, 19, 19, 1, kDataHora,
                    "<campo>2025-03-04T09:08:07</campo>", ""},
        AddNodeCase{"hor", T::tcHor, 8, 8, 1, QTime(9, 8, 7), "<campo>09:08:07</campo>", ""},
        AddNodeCase{"horZero", T::tcHor, 8, 8, 0, QTime(0, 0), "", ""},
        AddNodeCase{"datCFe", T::tcDatCFe, 8, 8, 1, kData, "<campo>20250304</campo>", ""},
        AddNodeCase{"horCFe", T::tcHorCFe, 6, 6, 1, QTime(9, 8, 7), "<campo>090807</campo>", ""},
        AddNodeCase{"datVcto", T::tcDatVcto, 10, 10, 1, kData, "<campo>04/03/2025</campo>", ""},
        AddNodeCase{"bool", T::tcBool, 4, 5, 1, true, "<campo>true</campo>", ""},
        AddNodeCase{"numStr", T::tcNumStr, 4, 4, 1, QString("12"), "<campo>0012</campo>", ""},
        AddNodeCase{"espDigitos", T::tcEsp, 1, 10, 1, QString("0123"), "<campo>0123</campo>", ""},
        AddNodeCase{"espLetras", T::tcEsp, 1, 10, 1, QString("12a"), "<campo>12a</campo>",
                    "- Conteúdo inválido."},
        AddNodeCase{"de1NaoFormata", T::tcDe1, 0, 10, 0, 1.5, "<campo></campo>", ""}),
    [](const auto& info) { return std::string(info.param.nome); });

// Money amounts are formatted from their four exact decimals: half up at the first dropped
// digit, no sign on a value that rounds to zero, and places beyond four padded with zeros.
TEST(FormatarDecimalXml, CurrencyRoundsItsExactDecimals) {
    using platform::base::Currency;
    // raw counts ten-thousandths, so 125000 is 12.5000; zero is the expected ehZero flag, which
    // judges the rounded result and not the input.
    struct Caso {
        qint64 raw;
        int casas;
        const char* esperado;
        bool zero;
        bool suprimir = false;
        char decimal = '.';
    };
    // Suppression drops the decimals only when all the written ones are zero: 100000 gives "10"
    // but 100100 keeps "10.01". INT64_MIN is here because its magnitude does not fit in a qint64,
    // so code that simply negates the raw value would overflow on it.
    const Caso casos[] = {
        {125000, 2, "12.50", false},
        {50, 2, "0.01", false},  // 0.0050, the tie goes up
        {49, 2, "0.00", true},   // 0.0049
        {-49, 2, "0.00", true},  // no minus sign on a zero
        {-50, 2, "-0.01", false},
        {-15000, 0, "-2", false},  // -1.5 half away from zero
        {14999, 0, "1", false},
        {99995, 3, "10.000", false},  // the carry runs into the integer part
        {99995, 4, "9.9995", false},
        {12345678, 4, "1234.5678", false},
        {100000, 2, "10", false, true},
        {100100, 2, "10.01", false, true},
        {100000, 2, "10,00", false, false, ','},
        {0, 2, "0.00", true},
        {INT64_MAX, 2, "922337203685477.58", false},
        {INT64_MIN, 4, "-922337203685477.5808", false},
        {12345, 6, "1.234500", false},  // beyond four places: the general path
        {12345, 10, "1.2345000000", false},
    };
    for (const Caso& c : casos) {
        // Starts as the opposite of the expected flag, so a call that never writes ehZero fails
        // the check below.
        bool zero = !c.zero;
        const QString texto =
            FormatarDecimalXml(QVariant::fromValue(Currency::FromRaw(c.raw)), c.casas,
                               QLatin1Char(c.decimal), c.suprimir, &zero);
        EXPECT_EQ(texto, QString::fromLatin1(c.esperado)) << c.raw << " casas " << c.casas;
        EXPECT_EQ(zero, c.zero) << c.raw << " casas " << c.casas;
    }
}

// A double keeps its first 18 significant digits and is rounded half up at the first dropped
// place of those digits (so 2.675, stored just below, goes down); huge values take the
// general path with the same rule.
TEST(FormatarDecimalXml, DoubleRoundsItsFirst18Digits) {
    // esperado is a QString here, not a literal, because the 1e300 row builds its text at run
    // time.
    struct Caso {
        double valor;
        int casas;
        QString esperado;
        bool zero;
        bool suprimir = false;
    };
    // 0.125 is exact in binary, so it is a true tie and goes up to 0.13, while 9.995 is stored
    // just below and gives 9.99. 99.995 is stored just above, becomes 100.00 and then loses its
    // zero decimals. For 1e300 the 18 kept digits are followed by 283 zeros, which makes the 301
    // integer digits of that number.
    const Caso casos[] = {
        {0.125, 2, "0.13", false},
        {2.675, 2, "2.67", false},
        {9.995, 2, "9.99", false},
        {-0.004, 2, "0.00", true},
        {-0.0, 2, "0.00", true},
        {1e-7, 10, "0.0000001000", false},
        {0.1, 10, "0.1000000000", false},
        {123456789012.345678, 2, "123456789012.35", false},
        {0.5, 0, "1", false},
        {2.5, 0, "3", false},
        {-1.5, 0, "-2", false},
        {999.9999, 3, "1000.000", false},
        {99.995, 2, "100", false, true},
        {10.0, 2, "10", false, true},
        {10.5, 2, "10.50", false, true},
        {1e20, 2, "100000000000000000000.00", false},
        {1e300, 2, "100000000000000005" + QString(283, QLatin1Char('0')) + ".00", false},
    };
    for (const Caso& c : casos) {
        bool zero = !c.zero;
        EXPECT_EQ(FormatarDecimalXml(c.valor, c.casas, QLatin1Char('.'), c.suprimir, &zero),
                  c.esperado)
            << c.valor << " casas " << c.casas;
        EXPECT_EQ(zero, c.zero) << c.valor << " casas " << c.casas;
    }
    // Leaves out the last argument, so the null default of ehZero is covered too, together with a
    // comma on a negative value.
    EXPECT_EQ(FormatarDecimalXml(-1234.565, 2, QLatin1Char(','), false), "-1234,57");
}

// The blanks around the id and the description are trimmed in the line. %TAGNIVEL% stays as it is
// in the expected text, and the missing value is reported as such, not as one shorter than the
// minimum of 2.
TEST(TFxXmlWriter, WarningLineFollowsTheTemplate) {
    TestWriter w;
    w.AddNode(T::tcStr, " B02 ", "xNome", 2, 60, 1, QString(), " Nome ");
    ASSERT_EQ(w.ListaDeAlertas().size(), 1);
    EXPECT_EQ(w.ListaDeAlertas()[0], "TAG:%TAGNIVEL% ID:B02/xNome(Nome) - Nenhum valor informado.");
}

TEST(TFxXmlWriter, NegativeOccurrenceAndSomenteValidar) {
    TestWriter w;
    // The value is empty and the minimum is 1, yet a negative occurrence returns before any alert
    // is added.
    EXPECT_EQ(w.AddNode(T::tcStr, "1", "a", 1, 2, -1, QString("")), nullptr);
    EXPECT_TRUE(w.ListaDeAlertas().isEmpty());
    w.Opcoes().SomenteValidar = true;
    // "abc" exceeds the maximum of 2, so validation still adds its alert although no element comes
    // back.
    EXPECT_EQ(w.AddNode(T::tcStr, "1", "a", 1, 2, 1, QString("abc")), nullptr);
    EXPECT_EQ(w.ListaDeAlertas().size(), 1);
}

// The expected text shows the treatments combined: accents go, runs of blanks shrink to one, the
// line break becomes QuebraLinha and markup is escaped. In "&gt;;" the first semicolon closes the
// entity and the second is the replaced line break. The attribute text is trimmed on both sides of
// its equals sign.
TEST(TFxXmlWriter, TextTreatmentEscapesAndAttribute) {
    TestWriter w;
    auto n = w.AddNode(T::tcStr, "1", "xJust", 1, 255, 1,
                       QString("Devolução  &  <erro>\r\nde   Çà"), "", true, " versao = 4.00 ");
    EXPECT_EQ(n->OuterXml(), "<xJust versao=\"4.00\">Devolucao &amp; &lt;erro&gt;;de Ca</xJust>");
    // With both options off, the accent and the double blank must survive. They stay off for the
    // tcStrOrig call further down, which also keeps its outer blanks.
    w.Opcoes().RetirarAcentos = false;
    w.Opcoes().RetirarEspacos = false;
    auto m = w.AddNode(T::tcStr, "1", "x", 1, 255, 1, QString("São  Paulo"));
    EXPECT_EQ(m->Content(), "São  Paulo");
    auto o = w.AddNode(T::tcStrOrig, "1", "x", 0, 10, 1, QString(" a "), "", false);
    EXPECT_EQ(o->OuterXml(), "<x> a </x>");
}

// The child takes its prefix from PrefixoPadrao but does not repeat the xmlns declaration, which
// stands once on the root. With a minimum of 0 the mandatory empty value still yields an element.
TEST(TFxXmlWriter, PrefixAndDocumentHasNoDeclaration) {
    TestWriter w;
    w.SetPrefixoPadrao("ns");
    auto root = w.CreateElement("r", "urn:x", "ns");
    root->AppendChild(w.AddNode(T::tcStr, "1", "a", 0, 5, 1, QString()));
    // Ownership passes to the document here, so the child has to be appended first; root is null
    // afterwards.
    w.Document().SetRoot(std::move(root));
    EXPECT_EQ(w.Document().Xml(), "<ns:r xmlns:ns=\"urn:x\"><ns:a></ns:a></ns:r>\n");
}

// alertas is a count and not a text, since one document can raise several alerts, as "1234" does.
struct CnpjCpfCase {
    const char* doc;
    bool obrigatorio, zeros;
    const char* xml;
    int alertas;
};

class AddNodeCNPJCPFCases : public ::testing::TestWithParam<CnpjCpfCase> {};

TEST_P(AddNodeCNPJCPFCases, ChoosesAndChecks) {
    const auto& c = GetParam();
    TestWriter w;
    auto n = w.AddNodeCNPJCPF("C02", "C02a", c.doc, c.obrigatorio, c.zeros);
    EXPECT_EQ(n ? n->OuterXml() : QString(), QString::fromUtf8(c.xml));
    EXPECT_EQ(w.ListaDeAlertas().size(), c.alertas) << w.ListaDeAlertas().join("|").toStdString();
}

// Punctuation is stripped before the tag is chosen, and letters are kept in a CNPJ. Thirteen
// digits are padded to fourteen and written as a CNPJ with one alert; "1234" without padding stays
// short as a CPF and raises two. Changing the final 35 of the first CPF to 00 gives an alert, but
// the element is still written.
INSTANTIATE_TEST_SUITE_P(
    Documentos, AddNodeCNPJCPFCases,
    ::testing::Values(
        CnpjCpfCase{"111.444.777-35", true, true, "<CPF>11144477735</CPF>", 0},
        CnpjCpfCase{"11.222.333/0001-81", true, true, "<CNPJ>11222333000181</CNPJ>", 0},
        CnpjCpfCase{"12.ABC.345/01DE-35", true, true, "<CNPJ>12ABC34501DE35</CNPJ>", 0},
        CnpjCpfCase{"1222333000181", true, true, "<CNPJ>01222333000181</CNPJ>", 1},
        CnpjCpfCase{"1234", true, false, "<CPF>1234</CPF>", 2}, CnpjCpfCase{"", false, true, "", 0},
        CnpjCpfCase{"111.444.777-00", true, true, "<CPF>11144477700</CPF>", 1}));

// The number passed with country 1600 is well formed, so the empty element comes from the country
// alone; the next call relies on the default 1058 and writes the digits.
TEST(TFxXmlWriter, AddNodeCNPJForeignCountryWritesEmptyElement) {
    TestWriter w;
    EXPECT_EQ(w.AddNodeCNPJ("C02", "11222333000181", 1600)->OuterXml(), "<CNPJ></CNPJ>");
    EXPECT_EQ(w.AddNodeCNPJ("C02", "11.222.333/0001-81")->OuterXml(),
              "<CNPJ>11222333000181</CNPJ>");
    // Shows that the two calls above raised nothing, so the single alert counted below must come
    // from the changed check digits.
    EXPECT_TRUE(w.ListaDeAlertas().isEmpty());
    w.AddNodeCNPJ("C02", "11222333000100");
    EXPECT_EQ(w.ListaDeAlertas().size(), 1);
}

TEST(TFxXmlWriter, SignatureElementAndTextCarryTheSameBlock) {
    TestWriter w;
    TSignature s;
    s.URI = "#NFe1";
    s.DigestValue = "dv";
    s.SignatureValue = "sv";
    s.X509Certificate = "cert";
    auto node = w.GerarSignature(s);
    // The text form is parsed and written again before the comparison, so both sides pass through
    // the same serializer and only their structure and content can differ.
    TFxXmlDocument doc;
    doc.LoadFromXml(s.GerarXML());
    EXPECT_EQ(node->OuterXml(), doc.Root()->OuterXml());
    TSignature back;
    LerSignature(doc.Root(), back);
    EXPECT_EQ(back.URI, "#NFe1");
    EXPECT_EQ(back.DigestValue, "dv");
    EXPECT_EQ(back.SignatureValue, "sv");
    EXPECT_EQ(back.X509Certificate, "cert");
    // The text is inserted as given right after the namespace, so it has to carry its own leading
    // blank. It is set after the comparison above, which therefore covers a block without an Id.
    s.IdSignature = " Id=\"sig\"";
    EXPECT_TRUE(s.GerarXML().startsWith(
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"sig\"><SignedInfo>"));
}

// floatIsInt marks a decimal written without a separator: "12345" read as tcDe2 takes its last two
// digits as decimals and gives 123.45.
struct ReadCase {
    const char* nome;
    const char* text;
    T tipo;
    QVariant esperado;
    bool floatIsInt = false;
};

class ObterConteudoTagKinds : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ObterConteudoTagKinds, Converts) {
    const auto& c = GetParam();
    TFxXmlDocument doc("v");
    doc.Root()->SetContent(QString::fromUtf8(c.text));
    doc.Root()->SetFloatIsIntString(c.floatIsInt);
    EXPECT_EQ(ObterConteudoTag(doc.Root(), c.tipo), c.esperado);
}

// In decimals the dot groups thousands and the comma separates, so "1.234,56" is 1234.56. The
// offset of a timestamp is dropped without shifting the time: 23:10 at -03:00 stays 23:10. Text
// that is no number gives zero, and an empty or all-zero date gives a null QDateTime. "04/03/2025"
// and "03/04/2025" both mean 4 March, because tcDatVcto puts the day first and tcDatUSA the month.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ObterConteudoTagKinds,
    ::testing::Values(
        ReadCase{"str", " a b ", T::tcStr, QString("a b")}, ReadCase{"intVazio", "", T::tcInt, 0},
        ReadCase{"intNegativo", "-15", T::tcInt, 15}, ReadCase{"intLetras", "abc", T::tcInt, 0},
        ReadCase{"int64", "12345678901", T::tcInt64, qint64(12345678901LL)},
        ReadCase{"de2Ponto", "1.234,56", T::tcDe2, 1234.56},
        ReadCase{"de2Invalido", "x", T::tcDe2, 0.0},
        ReadCase{"de2IntString", "12345", T::tcDe2, 123.45, true},
        ReadCase{"datHorOffset", "2025-03-04T23:10:00-03:00", T::tcDatHor,
                 QDateTime(QDate(2025, 3, 4), QTime(23, 10))},
        ReadCase{"datVazio", "", T::tcDat, QDateTime()},
        ReadCase{"datAnoZero", "0000-00-00", T::tcDat, QDateTime()},
        ReadCase{"datVcto", "04/03/2025", T::tcDatVcto, QDateTime(QDate(2025, 3, 4), QTime(0, 0))},
        ReadCase{"datUSA", "03/04/2025", T::tcDatUSA, QDateTime(QDate(2025, 3, 4), QTime(0, 0))},
        ReadCase{"datBol", "04032025", T::tcDatBol, QDateTime(QDate(2025, 3, 4), QTime(0, 0))},
        ReadCase{"hor", "09:08:xx", T::tcHor, QTime(9, 8, 0)},
        ReadCase{"horCFe", "090807", T::tcHorCFe, QTime(9, 8, 7)},
        ReadCase{"boolUm", "1", T::tcBool, false}, ReadCase{"boolTRUE", "TRUE", T::tcBool, true}),
    [](const auto& info) { return std::string(info.param.nome); });

// Unreadable hours and minutes raise, unlike the unreadable seconds of "09:08:xx" in the table
// above, which become 0. A null node is no error and gives an empty text.
TEST(ObterConteudoTag, BadTimePartsRaiseAndMissingNodeIsEmpty) {
    TFxXmlDocument doc("v");
    doc.Root()->SetContent("ab:cd");
    EXPECT_THROW(ObterConteudoTag(doc.Root(), T::tcHor), EFxException);
    EXPECT_EQ(ObterConteudoTag(nullptr, T::tcStr), QString());
}

// These routines work on plain text and do not parse: the prefix example is not well-formed XML
// and still only loses its prefixes. The first one also trims the blanks at the edges of element
// content. In the third, the br tag becomes a semicolon, while the real line break, the tab and
// the carriage return entity vanish.
TEST(XmlBaseRoutines, Tidying) {
    EXPECT_EQ(RemoverEspacosEntreTags("<a>\r\n  <b> x </b>\n</a>"), "<a><b>x</b></a>");
    EXPECT_EQ(RemoverPrefixosConhecidos("<ns2:a><tc:b/></tc:b></ns2:a>"), "<a><b/></b></a>");
    EXPECT_EQ(RemoverQuebrasDeLinhaXml("a<br>b\r\n\tc&#xD;"), "a;bc");
    EXPECT_EQ(NormalizarTextoBooleano("TRUE"), "True");
    EXPECT_EQ(NormalizarTextoBooleano("1"), "False");
}

// The CNPJ element exists but holds just a blank, so the fallback depends on its content and not
// on its presence.
TEST(TFxXmlReader, ObterCNPJCPFFallsBackToCPF) {
    TFxXmlDocument doc;
    doc.LoadFromXml(QByteArray("<emit><CNPJ> </CNPJ><CPF>11144477735</CPF></emit>"));
    EXPECT_EQ(ObterCNPJCPF(doc.Root()), "11144477735");
}

}  // namespace
}  // namespace dfe
