/*
 * Checks the barcode encoders against fixed widths and values, against rows that libzint makes
 * from the same data, and, for Data Matrix, by reading the drawn symbol back. RunWidths turns a
 * row into widths, ZintRow supplies the reference rows, and LerDataMatrix makes the round trip
 * through an image file. That last step runs the external program dmtxread, which must be on the
 * search path.
 */
#include "platform/report/barcode.h"

#include <gtest/gtest.h>
#include <zint.h>

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>

namespace platform::report {
namespace {

// Measures the runs of equal modules: 1101 gives {2, 1, 1}. The colour is lost, so the caller has
// to know that the row starts with a bar.
std::vector<int> RunWidths(const std::vector<bool>& row) {
    std::vector<int> widths;
    for (size_t i = 0; i < row.size();) {
        size_t j = i;
        while (j < row.size() && row[j] == row[i]) {
            ++j;
        }
        widths.push_back(static_cast<int>(j - i));
        i = j;
    }
    return widths;
}

std::vector<bool> ZintRow(int symbology, const char* data) {
    zint_symbol* s = ZBarcode_Create();
    s->symbology = symbology;
    // A failed expectation is recorded without leaving the function, so the symbol is still
    // deleted below.
    EXPECT_LT(ZBarcode_Encode(s, reinterpret_cast<const unsigned char*>(data),
                              static_cast<int>(std::strlen(data))),
              ZINT_ERROR)
        << s->errtxt;
    std::vector<bool> row;
    for (int x = 0; x < s->width; ++x) {
        row.push_back(((s->encoded_data[0][x >> 3] >> (x & 7)) & 1) != 0);
    }
    ZBarcode_Delete(s);
    return row;
}

TEST(Interleaved2of5, WritesStartPairsAndStop) {
    // "12": bars of 1 (wnnnw) interleaved with the spaces of 2 (nwnnw).
    EXPECT_EQ(Interleaved2of5Widths("12", 3),
              (std::vector<int>{1, 1, 1, 1, 3, 1, 1, 3, 1, 1, 1, 1, 3, 3, 3, 1, 1}));
    // An odd length gets a leading zero: "5" is "05".
    EXPECT_EQ(Interleaved2of5Widths("5", 2), Interleaved2of5Widths("05", 2));
    // The length is even here, so it is the letter that is refused.
    EXPECT_THROW(Interleaved2of5Widths("12a4"), BarcodeError);
    // A bank-slip barcode has 44 digits: 4 + 22 * 10 + 3 elements; at ratio 3 the start takes
    // 4 narrow units, each pair 18 (two wide and three narrow per digit) and the stop 5.
    const QString slip = "23797926700000123451234567890123456789012345";
    const auto widths = Interleaved2of5Widths(slip, 3);
    EXPECT_EQ(widths.size(), 4u + 22 * 10 + 3);
    int units = 0;
    for (int w : widths) {
        units += w;
    }
    // 4 + 396 + 5 = 405 narrow units.
    EXPECT_EQ(units, 4 + 22 * 2 * (3 + 3 + 1 + 1 + 1) + 5);
    // Each narrow unit is one module, so this also ties EncodeBarcode to the default ratio of 3.
    EXPECT_EQ(EncodeBarcode(BarcodeType::Interleaved2of5, slip).Width(), units);
}

TEST(Ean, ComputesAndChecksTheCheckDigit) {
    // The weighted digits add up to 89, one short of a multiple of ten.
    EXPECT_EQ(EanCheckDigit("400638133393"), 1);
    EXPECT_EQ(EanCheckDigit("590123412345"), 7);
    EXPECT_EQ(EanCheckDigit("789100031550"), 7);
    EXPECT_EQ(EanCheckDigit("9638507"), 4);
    // The same symbol must come out whether the check digit is given or computed.
    const BarcodeSymbol full = EncodeBarcode(BarcodeType::Ean13, "4006381333931");
    const BarcodeSymbol added = EncodeBarcode(BarcodeType::Ean13, "400638133393");
    EXPECT_EQ(full.rows, added.rows);
    // The first input has a wrong check digit; the second has eleven digits, which fits neither
    // accepted length.
    EXPECT_THROW(EncodeBarcode(BarcodeType::Ean13, "4006381333932"), BarcodeError);
    EXPECT_THROW(EncodeBarcode(BarcodeType::Ean13, "40063813339"), BarcodeError);
    EXPECT_EQ(EncodeBarcode(BarcodeType::Ean8, "96385074").Width(), 67);
}

TEST(Ean, MatchesAnIndependentEncoder) {
    // The leading digits 4 and 7 of the two EAN-13 numbers exercise different parity patterns.
    EXPECT_EQ(EncodeBarcode(BarcodeType::Ean13, "4006381333931").rows.front(),
              ZintRow(BARCODE_EANX, "4006381333931"));
    EXPECT_EQ(EncodeBarcode(BarcodeType::Ean13, "7891000315507").rows.front(),
              ZintRow(BARCODE_EANX, "7891000315507"));
    // libzint gets the seven digits without the check digit and adds it itself.
    EXPECT_EQ(EncodeBarcode(BarcodeType::Ean8, "96385074").rows.front(),
              ZintRow(BARCODE_EANX, "9638507"));
}

TEST(Code128, ChoosesCodeSetsAndChecksum) {
    // Set B: start 104, A=33 B=34 C=35, check (104 + 33 + 2*34 + 3*35) % 103 = 1.
    EXPECT_EQ(Code128Values("ABC"), (std::vector<int>{104, 33, 34, 35, 1}));
    // Digits only, even length: set C pairs, check (105 + 12 + 2*34 + 3*56) % 103 = 44.
    EXPECT_EQ(Code128Values("123456"), (std::vector<int>{105, 12, 34, 56, 44}));
    // A run of four digits after letters switches to set C (99) and back to B (100).
    EXPECT_EQ(Code128Values("A1234B"),
              (std::vector<int>{104, 33, 99, 12, 34, 100, 34,
                                (104 + 33 + 2 * 99 + 3 * 12 + 4 * 34 + 5 * 100 + 6 * 34) % 103}));
    EXPECT_THROW(Code128Values(""), BarcodeError);
    // The accented letters lie above 126, the last character accepted.
    EXPECT_THROW(Code128Values(QString::fromUtf8("Ação")), BarcodeError);
}

TEST(Code128, PatternsHaveElevenModulesAndMatchAnIndependentEncoder) {
    // Adding up the widths catches a mistyped table entry that changes a symbol's size; the stop
    // code is longer because of its extra final bar.
    for (int v = 0; v <= 106; ++v) {
        int sum = 0;
        for (const char* p = Code128Pattern(v); *p; ++p) {
            sum += *p - '0';
        }
        EXPECT_EQ(sum, v == 106 ? 13 : 11) << v;
    }
    // The texts cover set B alone, set C alone, a switch from B to C, and a single digit that
    // stays in B. One text can have several valid encodings, so the rows match only while both
    // encoders choose the same sets.
    for (const char* data : {"ABC", "123456", "PEDIDO-000123", "Lote 7"}) {
        EXPECT_EQ(EncodeBarcode(BarcodeType::Code128, data).rows.front(),
                  ZintRow(BARCODE_CODE128, data))
            << data;
    }
}

TEST(Gs1_128, StartsWithFnc1AndRefusesBadData) {
    const BarcodeSymbol symbol = EncodeBarcode(BarcodeType::Gs1_128, "(01)07891000315507(10)L1");
    const auto widths = RunWidths(symbol.rows.front());
    // Guards the iterator range below; twelve widths are two symbols of six elements.
    ASSERT_GE(widths.size(), 12u);
    // Start C (211232) followed by FNC1 (411131).
    EXPECT_EQ(std::vector<int>(widths.begin(), widths.begin() + 12),
              (std::vector<int>{2, 1, 1, 2, 3, 2, 4, 1, 1, 1, 3, 1}));
    // Identifier 01 needs fourteen digits, and libzint refuses three.
    EXPECT_THROW(EncodeBarcode(BarcodeType::Gs1_128, "(01)123"), BarcodeError);
}

TEST(QrCode, IsASquareSymbolWithFinderPatterns) {
    const BarcodeSymbol symbol =
        EncodeBarcode(BarcodeType::QrCode, QString::fromUtf8("00020126580014BR.GOV.BCB.PIX ção"));
    ASSERT_TRUE(symbol.IsMatrix());
    const int n = symbol.Width();
    EXPECT_EQ(static_cast<int>(symbol.rows.size()), n);
    // A QR Code has 17 + 4 * version modules a side, 21 for version 1.
    EXPECT_EQ((n - 17) % 4, 0);
    // Seven dark modules form the outer edge of a finder pattern: the top edge of the two upper
    // ones and the bottom edge of the lower left one.
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(symbol.rows[0][static_cast<size_t>(i)]);          // top-left finder
        EXPECT_TRUE(symbol.rows[0][static_cast<size_t>(n - 1 - i)]);  // top-right finder
        EXPECT_TRUE(
            symbol.rows[static_cast<size_t>(n - 1)][static_cast<size_t>(i)]);  // bottom-left
    }
    // This module lies in the light ring just inside the finder's dark border.
    EXPECT_FALSE(symbol.rows[1][1]);
}

TEST(Gs1ElementStrings, ParseFixedAndVariableLengthsAtTheirSeparators) {
    const QChar gs(29);
    // The second case chains 01, 3103 and 15 with no separators, as their lengths are predefined,
    // and needs one only after the variable 10. The third has a leading separator and one after a
    // predefined length, both accepted.
    const std::pair<QString, QString> casos[] = {
        {"0107891234567895", "(01)07891234567895"},
        {"010789123456789531030123451526012710L1" + QString(gs) + "3012",
         "(01)07891234567895(3103)012345(15)260127(10)L1(30)12"},
        {QString(gs) + "00078912340000000019" + gs + "70300761234",
         "(00)078912340000000019(7030)0761234"},
        {"2401234" + QString(gs) + "4101234567890128", "(240)1234(410)1234567890128"},
    };
    for (const auto& [raw, esperado] : casos) {
        EXPECT_EQ(Gs1ElementStringsInParentheses(raw), esperado) << esperado.toStdString();
    }
    // Identifier 01 promises fourteen digits and gets six; the next input does not start with an
    // identifier.
    EXPECT_THROW(Gs1ElementStringsInParentheses("01078912"), BarcodeError);
    EXPECT_THROW(Gs1ElementStringsInParentheses("AB12"), BarcodeError);
}

// The symbol drawn with a quiet zone, as dmtxread reads it back.
QString LerDataMatrix(const BarcodeSymbol& symbol, QStringList argumentos = {}) {
    const int modulo = 6;
    const int margem = 4 * modulo;
    QImage imagem(symbol.Width() * modulo + 2 * margem,
                  static_cast<int>(symbol.rows.size()) * modulo + 2 * margem,
                  QImage::Format_Grayscale8);
    // The background is white, so only the dark modules need painting.
    imagem.fill(255);
    for (size_t y = 0; y < symbol.rows.size(); ++y) {
        for (size_t x = 0; x < symbol.rows[y].size(); ++x) {
            if (!symbol.rows[y][x]) {
                continue;
            }
            for (int dy = 0; dy < modulo; ++dy) {
                for (int dx = 0; dx < modulo; ++dx) {
                    imagem.setPixel(margem + static_cast<int>(x) * modulo + dx,
                                    margem + static_cast<int>(y) * modulo + dy, 0);
                }
            }
        }
    }
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("dm.png");
    EXPECT_TRUE(imagem.save(arquivo));
    QProcess p;
    // The file name goes after the options; the list is a copy, so the caller's stays as it was.
    argumentos << arquivo;
    p.start("dmtxread", argumentos);
    EXPECT_TRUE(p.waitForFinished(30000));
    // Latin-1 maps each byte to one character, so the separators (29) can be compared directly.
    return QString::fromLatin1(p.readAllStandardOutput());
}

TEST(DataMatrix, GS1AndPlainTextDecodeBack) {
    const BarcodeSymbol gs1 = EncodeBarcode(
        BarcodeType::DataMatrix, "&1;0107891234567895310301234510L1&1;3012&1;70300761234");
    ASSERT_TRUE(gs1.IsMatrix());
    EXPECT_EQ(gs1.Width(), static_cast<int>(gs1.rows.size()));
    const BarcodeSymbol parenteses = EncodeBarcode(
        BarcodeType::Gs1DataMatrix, "(01)07891234567895(3103)012345(10)L1(30)12(7030)0761234");
    // The escaped text is rewritten to the form with parentheses before it reaches libzint, so
    // both inputs must give the same modules.
    EXPECT_EQ(gs1.rows, parenteses.rows);
    // Read in GS1 mode with FNC1 shown as the group separator: the leading one marks GS1
    // data, the others end the element strings of variable length.
    const QString gs(QChar(29));
    EXPECT_EQ(LerDataMatrix(gs1, {"--gs1=29"}),
              gs + "0107891234567895310301234510L1" + gs + "3012" + gs + "70300761234");
    EXPECT_EQ(LerDataMatrix(EncodeBarcode(BarcodeType::DataMatrix, "ETIQUETA 123")),
              "ETIQUETA 123");
    EXPECT_THROW(EncodeBarcode(BarcodeType::Gs1DataMatrix, "(01)123"), BarcodeError);
}

}  // namespace
}  // namespace platform::report
