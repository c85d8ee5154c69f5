/*
 * Fixes the text and the warnings TGerador produces, for field types, documents, groups,
 * attributes, text treatment and saving. Two parameterized suites run tables of cases, one over
 * field types and one over CNPJ/CPF input; the other tests follow a sequence of calls on one
 * generator. Each test starts with a new TGerador, so text and warnings begin empty, and within a
 * test they accumulate from call to call. Expected strings are largely compared whole, so a change
 * in spacing, wording or order shows up here.
 */
#include "dfe/fields/core/gerador.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTime>

#include "dfe/fields/core/leitor.h"
#include "dfe/xml/core/xml_document.h"

namespace dfe {
namespace {

using T = TFxTipoCampo;

// One row of the field type table. ocorrencia follows wCampo: 0 optional, 1 mandatory, negative
// writes nothing.
struct CasoCampo {
    // Also becomes the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* nome;
    TFxTipoCampo tipo;
    int min, max, ocorrencia;
    QVariant valor;
    QString xml;
    QString alerta;  // the whole warning line, empty for none
};

// GoogleTest finds this through the argument's namespace and prints the case name on failure,
// instead of the bytes of the struct.
void PrintTo(const CasoCampo& c, std::ostream* os) {
    *os << c.nome;
}

class CampoPorTipo : public ::testing::TestWithParam<CasoCampo> {};

// The id, element name and description are the same for all rows, so a row states only what
// varies.
TEST_P(CampoPorTipo, WritesContentAndWarnings) {
    const CasoCampo& c = GetParam();
    TGerador g;
    g.wCampo(c.tipo, "A01", "xCampo", c.min, c.max, c.ocorrencia, c.valor, "Campo");
    EXPECT_EQ(g.ArquivoFormatoXML, c.xml);
    // A row with a warning expects exactly that one line; a second warning from the same field
    // would fail it.
    if (c.alerta.isEmpty())
        EXPECT_TRUE(g.ListaDeAlertas.isEmpty()) << g.ListaDeAlertas.join('|').toStdString();
    else
        EXPECT_EQ(g.ListaDeAlertas, QStringList{c.alerta});
}

// The default FormatoAlerta filled in for the fixed field. No group is open, so nothing stands
// between "TAG:" and the blank; %1 takes the message.
const QString kAlerta = QStringLiteral("TAG: ID:A01/xCampo(Campo) - %1.");

INSTANTIATE_TEST_SUITE_P(
    TGerador, CampoPorTipo,
    ::testing::Values(
        CasoCampo{"str", T::tcStr, 1, 10, 1, "  abc ", "<xCampo>abc</xCampo>", ""},
        CasoCampo{"strOptionalEmpty", T::tcStr, 1, 10, 0, "", "", ""},
        CasoCampo{"strMandatoryEmpty", T::tcStr, 1, 10, 1, "", "<xCampo/>",
                  kAlerta.arg("Nenhum valor informado")},
        CasoCampo{"strOneCharBelowMin", T::tcStr, 2, 10, 1, "a", "<xCampo>a</xCampo>",
                  kAlerta.arg("Tamanho menor que o mínimo permitido [a]")},
        CasoCampo{"strAboveMax", T::tcStr, 1, 3, 1, "abcd", "<xCampo>abcd</xCampo>",
                  kAlerta.arg("Tamanho maior que o máximo permitido [abcd]")},
        CasoCampo{"negativeOccurrence", T::tcStr, 1, 3, -1, "abc", "", ""},
        CasoCampo{"intPadded", T::tcInt, 8, 8, 1, 123, "<xCampo>00000123</xCampo>", ""},
        CasoCampo{"intOptionalZero", T::tcInt, 1, 3, 0, 0, "", ""},
        CasoCampo{"intMandatoryZero", T::tcInt, 2, 3, 1, 0, "<xCampo>00</xCampo>", ""},
        CasoCampo{"intNotANumber", T::tcInt, 1, 3, 1, "x1", "<xCampo>0</xCampo>", ""},
        CasoCampo{"int64", T::tcInt64, 1, 20, 1, "12345678901234",
                  "<xCampo>12345678901234</xCampo>", ""},
        CasoCampo{"de2", T::tcDe2, 1, 15, 1, 10, "<xCampo>10.00</xCampo>", ""},
        CasoCampo{"de2HalfAwayFromZero", T::tcDe2, 1, 15, 1, 0.125, "<xCampo>0.13</xCampo>", ""},
        CasoCampo{"de2OptionalZero", T::tcDe2, 1, 15, 0, 0, "", ""},
        CasoCampo{"de1", T::tcDe1, 1, 5, 1, 2.25, "<xCampo>2.3</xCampo>", ""},
        CasoCampo{"de4TooLong", T::tcDe4, 1, 3, 1, 12.5, "<xCampo>12.5000</xCampo>",
                  kAlerta.arg("Tamanho maior que o máximo permitido [12.5]")},
        CasoCampo{"de7NotFormatted", T::tcDe7, 1, 15, 1, 1.5, "<xCampo></xCampo>", ""},
        CasoCampo{"boolNotFormatted", T::tcBool, 1, 5, 1, true, "<xCampo></xCampo>", ""},
        CasoCampo{"boolStr", T::tcBoolStr, 1, 5, 1, true, "<xCampo>true</xCampo>", ""},
        CasoCampo{"boolStrFalse", T::tcBoolStr, 1, 5, 1, false, "<xCampo>false</xCampo>", ""},
        CasoCampo{"datUSANotFormatted", T::tcDatUSA, 0, 10, 0, QDate(2024, 3, 5),
                  "<xCampo></xCampo>", ""},
        CasoCampo{"dat", T::tcDat, 10, 10, 1, QDate(2024, 3, 5), "<xCampo>2024-03-05</xCampo>", ""},
        CasoCampo{"datOptionalNone", T::tcDat, 10, 10, 0, QDate(), "", ""},
        CasoCampo{"datHor", T::tcDatHor, 19, 19, 1, QDateTime(QDate(2024, 3, 5), QTime(10, 2, 3)),
                  "<xCampo>2024-03-05T10:02:03</xCampo>", ""},
        CasoCampo{"datHorCFe", T::tcDatHorCFe, 14, 14, 1,
                  QDateTime(QDate(2024, 3, 5), QTime(10, 2, 3)), "<xCampo>20240305100203</xCampo>",
                  ""},
        CasoCampo{"datCFe", T::tcDatCFe, 8, 8, 1, QDate(2024, 3, 5), "<xCampo>20240305</xCampo>",
                  ""},
        CasoCampo{"datVcto", T::tcDatVcto, 10, 10, 1, QDate(2024, 3, 5),
                  "<xCampo>05/03/2024</xCampo>", ""},
        CasoCampo{"hor", T::tcHor, 8, 8, 1, QTime(7, 8, 9), "<xCampo>07:08:09</xCampo>", ""},
        CasoCampo{"horCFe", T::tcHorCFe, 6, 6, 1, QTime(7, 8, 9), "<xCampo>070809</xCampo>", ""},
        CasoCampo{"horMidnightIsEmpty", T::tcHor, 8, 8, 1, QTime(0, 0), "<xCampo/>",
                  kAlerta.arg("Nenhum valor informado")},
        CasoCampo{"espNotDigits", T::tcEsp, 1, 5, 1, "12a", "<xCampo>12a</xCampo>",
                  kAlerta.arg("Conteúdo inválido")},
        CasoCampo{"numStrPadded", T::tcNumStr, 5, 5, 1, "12", "<xCampo>00012</xCampo>", ""},
        CasoCampo{"strOrigTreated", T::tcStrOrig, 1, 10, 1, " a ", "<xCampo>a</xCampo>", ""}),
    [](const auto& info) { return std::string(info.param.nome); });

// Starting at level 0, the opening tag takes no blanks and raises the level to 1, so both fields
// get 3; the closing tag lowers it before being written.
TEST(TGerador, IndentedGroupIsWrittenOnThreeLines) {
    TGerador g;
    g.Opcoes.IdentarXML = true;
    g.wGrupo("grupo");
    g.wCampo(T::tcStr, "B01", "campo", 1, 5, 1, "x");
    // The attribute is valid but missing from the expected text, as indented empty elements lose
    // theirs.
    g.wCampo(T::tcStr, "B02", "vazio", 1, 5, 1, "", "", true, "a=1");
    g.wGrupo("/grupo");
    EXPECT_EQ(g.ArquivoFormatoXML, "<grupo>\r\n   <campo>x</campo>\r\n   <vazio/>\r\n</grupo>\r\n");
    // A level other than 0 here would shift whatever is written after the group.
    EXPECT_EQ(g.Opcoes.NivelIdentacao(), 0);
}

// The options change between calls and act only on later ones: "a" has the short form, "b" the
// long form, and only "c" has the prefix. Unlike the indented case, the empty "a" keeps its
// attribute.
TEST(TGerador, EmptyMandatoryFieldFormsAndAttributes) {
    TGerador g;
    g.wCampo(T::tcStr, "C01", "a", 1, 5, 1, "", "", true, "tipo = \"1\"");
    g.Opcoes.TagVaziaNoFormatoResumido = false;
    g.wCampo(T::tcStr, "C02", "b", 1, 5, 1, "");
    g.Prefixo = "ns:";
    g.wCampo(T::tcStr, "C03", "c", 1, 5, 1, "v", "", true, "Id=X1");
    EXPECT_EQ(g.ArquivoFormatoXML, "<a tipo=\"1\"/><b></b><ns:c Id=\"X1\">v</ns:c>");
}

// The prefix shows up twice in the warning, in the group chain and in the element name. "abc" has
// 3 characters against a max of 2.
TEST(TGerador, AnElementUnderAPrefixIsNamedWithItInItsWarning) {
    TGerador g;
    g.Prefixo = "ns:";
    g.wGrupo("grupo");
    g.wCampo(T::tcStr, "P01", "campo", 1, 2, 1, "abc");
    EXPECT_EQ(
        g.ListaDeAlertas,
        QStringList(
            {"TAG:<ns:grupo> ID:P01/ns:campo() - Tamanho maior que o máximo permitido [abc]."}));
}

// The same chain is checked at three depths: inside prod, after prod is closed and after det is
// closed.
TEST(TGerador, WarningsCarryTheChainOfOpenGroups) {
    TGerador g;
    g.wGrupo("envio", "a1");
    // wGrupo keeps the id in upper case.
    EXPECT_EQ(g.IDNivel, "A1");
    g.wGrupo("det");
    g.wGrupo("prod");
    g.wCampo(T::tcStr, "I01", "xProd", 1, 5, 1, "");
    g.wGrupo("/prod");
    g.wAlerta("I02", "vProd", "Valor", "Falta");
    g.wGrupo("/det");  // cuts the chain before "<det"
    // A message of blanks only is ignored, so the expected list goes from I02 straight to Z02.
    g.wAlerta("Z01", "fim", "", "  ");
    // The description is trimmed, so " d " shows as "(d)".
    g.wAlerta("Z02", "fim", " d ", "m");
    EXPECT_EQ(g.ListaDeAlertas,
              QStringList({"TAG:<envio><det><prod> ID:I01/xProd() - Nenhum valor informado.",
                           "TAG:<envio><det> ID:I02/vProd(Valor) - Falta.",
                           "TAG:<envio> ID:Z02/fim(d) - m."}));
    g.wGrupo("/envio");
    // envio is removed by its exact start tag, which leaves the chain empty.
    EXPECT_TRUE(g.TagNivel().isEmpty());
    EXPECT_EQ(g.ArquivoFormatoXML, "<envio><det><prod><xProd/></prod></det></envio>");
}

// The first call uses the defaults: accents go, the double blank becomes one, the line break
// disappears and the end is trimmed. The second call turns accent and blank removal off and puts
// ";" in place of the break.
TEST(TGerador, TextTreatment) {
    TGerador g;
    g.wCampo(T::tcStr, "D01", "a", 1, 60, 1, "Ação  do\r\nCliente  ");
    g.Opcoes.QuebraLinha = ";";
    g.Opcoes.RetirarAcentos = false;
    g.Opcoes.RetirarEspacos = false;
    g.wCampo(T::tcStr, "D02", "b", 1, 60, 1, "Ação  do\nCliente");
    EXPECT_EQ(g.ArquivoFormatoXML, "<a>Acao doCliente</a><b>Ação  do;Cliente</b>");
}

// A user-typed text never becomes markup, whatever the text treatment.
TEST(TGerador, EscapesUserTextInContentAndAttribute) {
    // Holds all five characters that XML escapes, plus accents, so both the escaping and the
    // accent removal can be seen.
    const QString digitado = QStringLiteral("Pães & Cia <b>\"já\"</b> 'ok'");
    TGerador g;
    g.wGrupo("raiz");
    g.wCampo(T::tcStr, "E01", "comTratamento", 1, 80, 1, digitado);
    // parseTextoXML false skips the treatment but not the escaping: "Pães" keeps its accent while
    // "&" still becomes "&amp;".
    g.wCampo(T::tcStr, "E02", "semTratamento", 1, 80, 1, digitado, "", false);
    // The markup sits in a quoted value; the bare 1 shows that unquoted values come out quoted.
    g.wCampo(T::tcStr, "E03", "comAtributo", 1, 80, 1, "x", "", true, "obs=\"a&b<c\" onload=1");
    g.wGrupo("/raiz");
    EXPECT_EQ(g.ArquivoFormatoXML,
              "<raiz><comTratamento>Paes &amp; Cia &lt;b&gt;&quot;ja&quot;&lt;/b&gt; "
              "&#39;ok&#39;</comTratamento>"
              "<semTratamento>Pães &amp; Cia &lt;b&gt;&quot;já&quot;&lt;/b&gt; "
              "&#39;ok&#39;</semTratamento>"
              "<comAtributo obs=\"a&amp;b&lt;c\" onload=\"1\">x</comAtributo></raiz>");

    // Reading the text back with a parser shows that it is well formed and escaped exactly once;
    // escaping twice would leave "&amp;" in the content.
    TFxXmlDocument doc;
    ASSERT_NO_THROW(doc.LoadFromXml(g.ArquivoFormatoXML));
    ASSERT_NE(doc.Root(), nullptr);
    // The treated field comes back without accents, the untreated one exactly as typed.
    EXPECT_EQ(doc.Root()->Childrens().ItemAt(0)->Content(),
              QStringLiteral("Paes & Cia <b>\"ja\"</b> 'ok'"));
    EXPECT_EQ(doc.Root()->Childrens().ItemAt(1)->Content(), digitado);

    // The project's own reader has to undo the escaping as well, so a value written here survives
    // the round trip.
    TLeitor l;
    l.Grupo = g.ArquivoFormatoXML;
    EXPECT_EQ(l.rCampo(T::tcStr, "semTratamento").toString(), digitado);
}

// The refused texts fail one rule each: a name without "=", an invalid name, no "=" at all, an
// unclosed quote, no blank after a closing quote, a repeated name and a quote inside a bare word.
// In a=1 a=2 the first pair is valid, yet nothing of it is returned.
TEST(TGerador, AttributeTextIsReadAsAttributesEachEscaped) {
    const struct {
        const char* texto;
        const char* escrito;
    } casos[] = {
        {"versao='4.00'", " versao=\"4.00\""},
        {"a=\"1\" b='2'", " a=\"1\" b=\"2\""},
        {" Id = \"x&y\"   versao=4.00 ", " Id=\"x&amp;y\" versao=\"4.00\""},
        {"obs='diz \"oi\"'", " obs=\"diz &quot;oi&quot;\""},
        {"", ""},
        // Not attributes: nothing is written.
        {"a b=1", ""},
        {"><x=1", ""},
        {"nome", ""},
        {"a=\"1", ""},
        {"a=\"1\"b=2", ""},
        {"a=1 a=2", ""},
        {"a=x\"y", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(AtributoEscapado(QString::fromUtf8(c.texto)), QString::fromUtf8(c.escrito))
            << c.texto;

    // A malformed attribute text costs only the attributes: the element and its value are still
    // written, with a single warning.
    TGerador g;
    g.wCampo(T::tcStr, "E01", "x", 1, 10, 1, "v", "", true, "a=\"1");
    EXPECT_EQ(g.ArquivoFormatoXML, "<x>v</x>");
    ASSERT_EQ(g.ListaDeAlertas.size(), 1);
    EXPECT_TRUE(g.ListaDeAlertas.first().contains("Atributo inválido"))
        << g.ListaDeAlertas.first().toStdString();
}

// Only the empty mandatory field warns; the second is valid, so a count of 1 shows that both were
// checked and neither written.
TEST(TGerador, SomenteValidarWritesNothingButWarns) {
    TGerador g;
    g.Opcoes.SomenteValidar = true;
    g.wCampo(T::tcStr, "F01", "a", 1, 5, 1, "");
    g.wCampo(T::tcStr, "F02", "b", 1, 5, 1, "ok");
    EXPECT_TRUE(g.ArquivoFormatoXML.isEmpty());
    EXPECT_EQ(g.ListaDeAlertas.size(), 1);
}

// One row of the document table. Only the number of warnings is compared, not their text.
struct CasoDocumento {
    const char* nome;
    QString documento;
    bool obrigatorio;
    QString xml;
    int alertas;
};

void PrintTo(const CasoDocumento& c, std::ostream* os) {
    *os << c.nome;
}

class CampoCNPJCPF : public ::testing::TestWithParam<CasoDocumento> {};

// preencheZeros stays at its default, so short documents are filled with zeros before validation.
TEST_P(CampoCNPJCPF, ReducesPadsAndValidates) {
    const CasoDocumento& c = GetParam();
    TGerador g;
    g.wCampoCNPJCPF("C02", "C02a", c.documento, c.obrigatorio);
    EXPECT_EQ(g.ArquivoFormatoXML, c.xml);
    EXPECT_EQ(g.ListaDeAlertas.size(), c.alertas) << g.ListaDeAlertas.join('|').toStdString();
}

// The punctuation is removed before the length is judged: "123.456.789-09" has 14 characters as
// typed but 11 after cleaning, so it is a CPF. The 13-digit CNPJ gets a leading zero, and its one
// warning comes from the validation, since the length is then right. The optional empty document
// is neither filled nor written.
INSTANTIATE_TEST_SUITE_P(TGerador, CampoCNPJCPF,
                         ::testing::Values(CasoDocumento{"formattedCPF", "123.456.789-09", true,
                                                         "<CPF>12345678909</CPF>", 0},
                                           CasoDocumento{"formattedCNPJ", "11.222.333/0001-81",
                                                         true, "<CNPJ>11222333000181</CNPJ>", 0},
                                           CasoDocumento{"shortCNPJZeroFilled", "1222333000181",
                                                         true, "<CNPJ>01222333000181</CNPJ>", 1},
                                           CasoDocumento{"invalidCPF", "123.456.789-00", true,
                                                         "<CPF>12345678900</CPF>", 1},
                                           CasoDocumento{"optionalEmpty", "", false, "", 0}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(TGerador, CNPJAndCPFByCountry) {
    TGerador g;
    g.wCampoCNPJ("E02", "11.222.333/0001-81");
    g.wCampoCPF("E03", "123.456.789-09");
    EXPECT_TRUE(g.ListaDeAlertas.isEmpty()) << g.ListaDeAlertas.join('|').toStdString();
    // A number that fails validation is still written, so it appears in the expected text further
    // down.
    g.wCampoCNPJ("E02", "11.222.333/0001-00");
    EXPECT_EQ(g.ListaDeAlertas, QStringList{"TAG: ID:E02/CNPJ(CNPJ(MF)) - Conteúdo inválido."});
    // With another country code "999" is ignored: empty elements, and the warning count stays at
    // 1.
    g.wCampoCNPJ("E02", "999", 2500);
    g.wCampoCPF("E03", "999", 2500);
    EXPECT_EQ(g.ArquivoFormatoXML,
              "<CNPJ>11222333000181</CNPJ><CPF>12345678909</CPF><CNPJ>11222333000100</CNPJ>"
              "<CNPJ/><CPF/>");
    EXPECT_EQ(g.ListaDeAlertas.size(), 1);
}

// wTexto lets the markup through unescaped, and the accent in "já" checks that the file is written
// as UTF-8.
TEST(TGerador, SalvarArquivoWritesTheChosenText) {
    QTemporaryDir dir;
    TGerador g;
    g.wTexto("<a>já</a>");
    g.ArquivoFormatoTXT = "linha";
    ASSERT_TRUE(g.SalvarArquivo(dir.filePath("x.xml")));
    ASSERT_TRUE(g.SalvarArquivo(dir.filePath("x.txt"), TpcnFormatoGravacao::fgTXT));
    // Missing folders are not created, so opening the file fails and the method returns false.
    EXPECT_FALSE(g.SalvarArquivo(dir.filePath("nao/existe/x.xml")));
    QFile xml(dir.filePath("x.xml")), txt(dir.filePath("x.txt"));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(xml.readAll()), "<a>já</a>");
    EXPECT_EQ(txt.readAll(), "linha");
}

}  // namespace
}  // namespace dfe
