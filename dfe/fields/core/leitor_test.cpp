/*
 * Pins down the reading rules of TLeitor. A parameterised suite runs one element per row through
 * rCampo and compares type and value; the other tests set Arquivo or Grupo by hand, or load them,
 * and follow groups, attributes and the group stack step by step. Within a test the order of calls
 * matters, because many steps read the Grupo or the levels left by an earlier one.
 */
#include "dfe/fields/core/leitor.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTime>

#include "dfe/base/core/dfe_exception.h"

namespace dfe {
namespace {

using T = TFxTipoCampo;

// One row of the table. conteudo is raw XML text, references included, and esperado must hold the
// exact QVariant type that rCampo returns. The flag comes last so that rows without implied
// decimals can leave it out.
struct CasoLeitura {
    const char* nome;
    TFxTipoCampo tipo;
    QString conteudo;
    QVariant esperado;
    bool floatIsIntString = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its
// bytes.
void PrintTo(const CasoLeitura& c, std::ostream* os) {
    *os << c.nome;
}

QDateTime DH(int a, int m, int d, int h = 0, int n = 0, int s = 0) {
    return QDateTime(QDate(a, m, d), QTime(h, n, s));
}

class LeituraPorTipo : public ::testing::TestWithParam<CasoLeitura> {};

TEST_P(LeituraPorTipo, ConvertsTheElementText) {
    const CasoLeitura& c = GetParam();
    TLeitor l;
    l.FloatIsIntString = c.floatIsIntString;
    // The neighbour element checks that the right tag is read, the spaces around the content that
    // it is trimmed.
    l.Grupo = "<grupo><outro>9</outro><valor> " + c.conteudo + " </valor></grupo>";
    const QVariant v = l.rCampo(c.tipo, "valor");
    // Checked apart from the value, because QVariant can compare equal across number types, such
    // as int 0 and double 0.
    EXPECT_EQ(v.metaType(), c.esperado.metaType()) << v.typeName();
    EXPECT_EQ(v, c.esperado) << v.toString().toStdString();
}

// The rows pair normal input with its edges: empty text for several kinds, an integer past the int
// range giving 0, a time offset that is ignored, and "abc" as a decimal giving 0. The last two set
// floatIsIntString, where "25" with two places means 0.25.
INSTANTIATE_TEST_SUITE_P(
    TLeitor, LeituraPorTipo,
    ::testing::Values(
        CasoLeitura{"strDecodesReferences", T::tcStr, "P&#227;o &amp; &lt;Cia&gt; &#x41;&quot;",
                    QStringLiteral("Pão & <Cia> A\"")},
        CasoLeitura{"strNoDoubleDecoding", T::tcStr, "&amp;lt;", QStringLiteral("&lt;")},
        CasoLeitura{"espUnchanged", T::tcEsp, "a &amp; b", QStringLiteral("a &amp; b")},
        CasoLeitura{"intDigitsOnly", T::tcInt, "-1.234", 1234},
        CasoLeitura{"intEmpty", T::tcInt, "", 0},
        CasoLeitura{"intTooLarge", T::tcInt, "99999999999", 0},
        CasoLeitura{"int64", T::tcInt64, "12345678901234", qint64(12345678901234)},
        CasoLeitura{"dat", T::tcDat, "2024-03-05", DH(2024, 3, 5)},
        CasoLeitura{"datEmpty", T::tcDat, "", QDateTime()},
        CasoLeitura{"datHorWithOffset", T::tcDatHor, "2024-03-05T10:20:30-03:00",
                    DH(2024, 3, 5, 10, 20, 30)},
        CasoLeitura{"datHorBrazilian", T::tcDatHor, "05/03/2024 10:20", DH(2024, 3, 5, 10, 20, 0)},
        CasoLeitura{"datHorBrazilianT", T::tcDatHor, "05/03/2024T10:20:30",
                    DH(2024, 3, 5, 10, 20, 30)},
        CasoLeitura{"hor", T::tcHor, "10:20:30", QTime(10, 20, 30)},
        CasoLeitura{"horEmpty", T::tcHor, "", QTime(0, 0)},
        CasoLeitura{"datCFe", T::tcDatCFe, "20240305", DH(2024, 3, 5)},
        CasoLeitura{"horCFe", T::tcHorCFe, "102030", QTime(10, 20, 30)},
        CasoLeitura{"datVcto", T::tcDatVcto, "05/03/2024", DH(2024, 3, 5)},
        CasoLeitura{"datHorCFe", T::tcDatHorCFe, "20240305102030", DH(2024, 3, 5, 10, 20, 30)},
        CasoLeitura{"datBol", T::tcDatBol, "05032024", DH(2024, 3, 5)},
        CasoLeitura{"de2Comma", T::tcDe2, "1.234,50", 1234.5},
        CasoLeitura{"de2NotANumber", T::tcDe2, "abc", 0.0},
        CasoLeitura{"de2Empty", T::tcDe2, "", 0.0},
        CasoLeitura{"de2ImpliedDecimals", T::tcDe2, "12345", 123.45, true},
        CasoLeitura{"de2ImpliedShort", T::tcDe2, "25", 0.25, true}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(TLeitor, UnsupportedKindsAndBadDatePartsRaise) {
    TLeitor l;
    l.Grupo = "<a><flag>true</flag><d>2024-0x-05</d><h>1a:00:00</h><b>99032024</b></a>";
    for (const TFxTipoCampo tipo :
         {T::tcBool, T::tcStrOrig, T::tcNumStr, T::tcDatUSA, T::tcBoolStr}) {
        // Caught by hand instead of with EXPECT_THROW because the message matters too: it shows
        // the tag in upper case and the text found.
        try {
            l.rCampo(tipo, "flag");
            ADD_FAILURE() << static_cast<int>(tipo);
        } catch (const EFxException& e) {
            EXPECT_EQ(e.Mensagem(), "Tag <FLAG> com conteúdo inválido. true");
        }
    }
    // "0x" and "1a" have the right length but are not numbers, so Parte raises.
    EXPECT_THROW(l.rCampo(T::tcDat, "d"), EFxException);
    EXPECT_THROW(l.rCampo(T::tcHor, "h"), EFxException);
    EXPECT_THROW(l.rCampo(T::tcDatBol, "b"), EFxException);  // month 3, day 99
}

TEST(TLeitor, FindsElementsWithoutRegardToCaseAndHonoursTheStopTag) {
    TLeitor l;
    l.Grupo = "<emit><CNPJ>11222333000181</CNPJ></emit><dest><cpf>12345678909</cpf></dest>";
    EXPECT_EQ(l.rCampo(T::tcStr, " cnpj ").toString(), "11222333000181");
    EXPECT_EQ(l.rCampo(T::tcStr, "CPF").toString(), "12345678909");
    // The CPF lies after the stop tag: not the emitter's.
    EXPECT_EQ(l.rCampo(T::tcStr, "CPF", "dest").toString(), "");
    EXPECT_EQ(l.rCampo(T::tcStr, "CNPJ", "dest").toString(), "11222333000181");
    EXPECT_EQ(l.rCampo(T::tcStr, "ausente").toString(), "");
    EXPECT_EQ(l.rCampoCNPJCPF(), "11222333000181");
    // A CNPJ holding only a space counts as empty, so the CPF is returned.
    l.Grupo = "<dest><CNPJ> </CNPJ><CPF>12345678909</CPF></dest>";
    EXPECT_EQ(l.rCampoCNPJCPF(), "12345678909");
    // A start tag with attributes; a text whose upper case is longer keeps its positions.
    l.Grupo = "<x><obs>Straße</obs><nProt tipo=\"1\">135</nProt></x>";
    EXPECT_EQ(l.rCampo(T::tcStr, "nProt").toString(), "135");
    EXPECT_EQ(l.rCampo(T::tcStr, "obs").toString(), "Straße");
}

TEST(TLeitor, ExtraiNarrowsLevelByLevel) {
    TLeitor l;
    l.Arquivo =
        "<ret><lote><item><n>1</n></item><item><n>2</n></item></lote>"
        "<ns:fim>x</ns:fim><com a=\"1\"><n>3</n></com></ret>";
    EXPECT_EQ(l.rExtrai(1, "lote"), "<lote><item><n>1</n></item><item><n>2</n></item></lote>");
    // The first end tag is skipped, then the text is cut at the next one. The empty third argument
    // means the end tag has the start tag's name.
    EXPECT_EQ(l.rExtrai(2, "item", "", 2), "<item><n>2</n></item>");
    EXPECT_EQ(l.Grupo, "<item><n>2</n></item>");
    EXPECT_EQ(l.rCampo(T::tcInt, "n").toInt(), 2);
    // Extracting level 2 leaves level 1 whole, so further items can be taken from it.
    EXPECT_EQ(l.Nivel()[1], "<lote><item><n>1</n></item><item><n>2</n></item></lote>");
    EXPECT_EQ(l.rExtrai(1, "com"), "<com a=\"1\"><n>3</n></com>");
    EXPECT_EQ(l.rExtrai(2, "item", "", 3), "");
    EXPECT_EQ(l.Grupo, "");
    EXPECT_EQ(l.rExtrai(1, "ausente"), "");
    EXPECT_EQ(l.Nivel()[1], "<com a=\"1\"><n>3</n></com>");  // kept when nothing is found
    EXPECT_EQ(l.rExtrai(11, "ret"), "");
}

TEST(TLeitor, AttributesAndGroupStack) {
    TLeitor l;
    l.Arquivo = "<NFe><infNFe versao='4.00' Id=\"NFe35&amp;1\" x = \"y\"><a/></infNFe></NFe>";
    l.Grupo = l.Arquivo;
    EXPECT_EQ(l.rAtributo("Id", "<infNFe"), "NFe35&1");
    EXPECT_EQ(l.rAtributo("versao="), "4.00");
    EXPECT_EQ(l.rAtributo("x"), "y");
    EXPECT_EQ(l.rAtributo("id"), "");  // names are case-sensitive
    EXPECT_EQ(l.rAtributo(""), "");

    l.GroupStore();
    l.Grupo = "um";
    l.GroupStore();
    l.Grupo = "dois";
    // The entry stays on the stack, so the next restore gives "um" again and only then removes it.
    l.GroupRestore(false);
    EXPECT_EQ(l.Grupo, "um");
    l.GroupRestore();
    EXPECT_EQ(l.Grupo, "um");
    l.GroupRestore();
    EXPECT_EQ(l.Grupo, l.Arquivo);
    // The restore above emptied the stack. Clearing Grupo first shows that the next one really
    // takes Arquivo and does not just leave the old text.
    l.Grupo.clear();
    l.GroupRestore();
    EXPECT_EQ(l.Grupo, l.Arquivo);

    EXPECT_EQ(TLeitor::PosLast("ab", "xabyab"), 5);
    EXPECT_EQ(TLeitor::PosLast("zz", "xabyab"), 0);
}

TEST(TLeitor, CarregarArquivoJoinsLinesWithCrLf) {
    QTemporaryDir dir;
    QFile f(dir.filePath("a.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One LF and one CR LF: both must come out as CR LF. The two escaped bytes are one character
    // in UTF-8.
    f.write("<a>\n<b>j\xc3\xa1</b>\r\n</a>");
    f.close();
    TLeitor l;
    ASSERT_TRUE(l.CarregarArquivo(f.fileName()));
    EXPECT_EQ(l.Arquivo, QStringLiteral("<a>\r\n<b>já</b>\r\n</a>"));
    EXPECT_FALSE(l.CarregarArquivo(dir.filePath("nada.xml")));

    // Followed by "<", the byte E9 is not valid UTF-8, which forces the Latin-1 reading.
    QByteArray bytes("<a>\xe9</a>");  // Latin-1
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    ASSERT_TRUE(l.CarregarArquivo(buffer));
    EXPECT_EQ(l.Arquivo, QStringLiteral("<a>é</a>"));
}

}  // namespace
}  // namespace dfe
