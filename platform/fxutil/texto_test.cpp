/*
 * Pins the exact results of the text helpers, the Windows-1252 conversion and the HTML entity
 * decoder, edge cases included. Accent removal runs as a parameterised suite over a table of input
 * and expected output, so a new mapping needs just another row. These results fix the text other
 * code writes into documents and files, so a changed expectation here is a change of behaviour
 * there.
 */
#include "platform/fxutil/texto.h"

#include <gtest/gtest.h>

#include "platform/fxutil/windows1252.h"

using namespace platform::fxutil;

namespace {

TEST(Texto, Filtros) {
    EXPECT_EQ(SomenteNumeros("12.ABC-3/4 x"), QString("1234"));
    // The accented letters are removed, not replaced by their base letters, so "Ação" leaves "Ao".
    EXPECT_EQ(SomenteLetrasENumeros("Ação 12-b/C"), QString("Ao12bC"));
    EXPECT_EQ(DigitosDocumento("12.abc.AB/01-2"), QString("12AB012"));
    EXPECT_TRUE(ApenasDigitos("0123"));
    EXPECT_FALSE(ApenasDigitos(""));
    EXPECT_FALSE(ApenasDigitos("12 3"));
    // Only a-z change: accented letters stay as typed, so "ação" never matches "AÇÃO".
    EXPECT_EQ(MaiusculasASCII(QString::fromUtf8("ação az-09 Ä")),
              QString::fromUtf8("AçãO AZ-09 Ä"));
}

// One row of the accent table: the text given and the text expected, both in UTF-8.
struct Acento {
    const char* entrada;
    const char* saida;
};

class RemocaoDeAcentos : public ::testing::TestWithParam<Acento> {};
TEST_P(RemocaoDeAcentos, TabelaWindows1252) {
    EXPECT_EQ(RemoverAcentos(QString::fromUtf8(GetParam().entrada)),
              QString::fromUtf8(GetParam().saida));
}
// Some mappings are not the obvious base letter and are fixed on purpose here: Ð gives D but ð
// gives o, Ø and ø give the digit 0, and Þ gives a lower-case b.
INSTANTIATE_TEST_SUITE_P(
    Tabela, RemocaoDeAcentos,
    ::testing::Values(Acento{"ÀÁÂÃÄÅÆ", "AAAAAAA"}, Acento{"Ç ç", "C c"},
                      Acento{"ÈÉÊË èéêë", "EEEE eeee"}, Acento{"ÌÍÎÏ ìíîï", "IIII iiii"},
                      Acento{"Ð ð Ñ ñ", "D o N n"}, Acento{"ÒÓÔÕÖ òóôõö", "OOOOO ooooo"},
                      Acento{"× ÷ Ø ø", "x / 0 0"}, Acento{"ÙÚÛÜ ùúûü", "UUUU uuuu"},
                      Acento{"Ý ý ÿ", "Y y y"}, Acento{"Þ þ ß", "b b B"},
                      Acento{"àáâãäåæ", "aaaaaaa"},
                      // Outside 32-126 after the mapping: blanks (tab, euro, degree, CJK
                      // becomes "?" in Windows-1252 and stays).
                      Acento{"a\tb€c°d", "a b c d"}, Acento{"中", "?"},
                      Acento{"linha\r\nnova\b", "linha\r\nnova\b"}));

TEST(Texto, EspacosNormalizacaoEAjuste) {
    // The blank at the end stays: collapsing does not trim.
    EXPECT_EQ(ColapsarEspacos("a    b  c "), QString("a b c "));
    EXPECT_EQ(NormalizarTexto("  rua   são  joão  "), QString("RUA SAO JOAO"));
    // The comma with its blank and the dash between blanks each shrink to a single blank, and the
    // point inside 1.500 splits the number.
    EXPECT_EQ(NormalizarTexto("Av. Brasil, 1.500 - sala", true), QString("AV BRASIL 1 500 SALA"));
    EXPECT_EQ(AjustarDireita("ABC", 5), QString("ABC  "));
    EXPECT_EQ(AjustarDireita("ABCDEF", 4), QString("ABCD"));
    EXPECT_EQ(AjustarEsquerda("42", 5), QString("00042"));
    EXPECT_EQ(AjustarEsquerda("123456", 3), QString("123"));  // keeps the leading digits
    EXPECT_EQ(AjustarEsquerda("7", 3, QChar(' ')), QString("  7"));
    EXPECT_EQ(AjustarDireita("x", 0), QString());
}

TEST(Windows1252, IdaEVoltaSemLocale) {
    QString texto = QString::fromUtf8("Ação € “aspas” – Œ Ž");
    QByteArray b = ParaWindows1252(texto);
    // The literal is broken after \x93 because the "a" that follows is a hex digit and would be
    // read as part of the escape.
    EXPECT_EQ(b, QByteArray("A\xe7\xe3o \x80 \x93"
                            "aspas\x94 \x96 \x8c \x8e"));
    EXPECT_EQ(DeWindows1252(b), texto);
    // Characters the code page cannot hold become one "?" each, while ByteWindows1252 below
    // reports them as -1.
    EXPECT_EQ(ParaWindows1252(QString::fromUtf8("中ā")), QByteArray("??"));
    // Bytes 0x81 and 0x9D have no printable character assigned; they decode to the control
    // characters of the same number. The explicit length gives the array exactly these two bytes.
    EXPECT_EQ(DeWindows1252(QByteArray("\x81\x9d", 2)), QString::fromUtf8("\u0081\u009d"));
    EXPECT_EQ(ByteWindows1252(U'\u20AC'), 0x80);
    EXPECT_EQ(ByteWindows1252(U'\u0100'), -1);
}

TEST(EntidadesHtml, NomeadasNumericasEDesconhecidas) {
    EXPECT_EQ(DecodificarEntidadesHtml("S&atilde;o Jos&eacute; &amp; cia &lt;b&gt;"),
              QString::fromUtf8("São José & cia <b>"));
    EXPECT_EQ(DecodificarEntidadesHtml("&#233;&#xE7;&#X41;&quot;&apos;&nbsp;"),
              QString::fromUtf8("éçA\"'\u00A0"));
    EXPECT_EQ(DecodificarEntidadesHtml("&ccedil;&Ccedil;&euro;&yuml;"), QString::fromUtf8("çÇ€ÿ"));
    // Unknown names, a bare "&", references without valid digits and the number 0 all stay as
    // written.
    EXPECT_EQ(DecodificarEntidadesHtml("a &naoexiste; b & c &#; &#xZZ; &#0;"),
              QString("a &naoexiste; b & c &#; &#xZZ; &#0;"));
    // This character lies above U+FFFF, so the decoder has to produce a surrogate pair in the
    // QString.
    EXPECT_EQ(DecodificarEntidadesHtml("&#128512;"), QString::fromUtf8("😀"));
}

}  // namespace
