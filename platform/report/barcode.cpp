/*
 * Turns text into the dark and light modules of a barcode. EncodeBarcode dispatches on the type:
 * Interleaved 2 of 5, EAN and Code 128 are built here from pattern tables, while libqrencode makes
 * the QR codes and libzint the GS1-128 and Data Matrix symbols. The linear encoders built here
 * append to one row of booleans, so the order of the Append calls is the symbol's order from left
 * to right. Data that a symbology refuses surface as BarcodeError with a message in Portuguese.
 * Nothing is drawn or scaled, and the calls share no changing state.
 */
#include "platform/report/barcode.h"

#include <qrencode.h>
#include <zint.h>

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <array>
#include <memory>

namespace platform::report {
namespace {

// Narrow (n) and wide (w) elements of each digit, ISO/IEC 16390.
constexpr std::array<const char*, 10> kI25 = {"nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw",
                                              "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn"};

// Code 128 symbol patterns (bar/space widths), ISO/IEC 15417; 106 is the stop code.
constexpr std::array<const char*, 107> kCode128 = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212",
    "221213", "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221",
    "223211", "221132", "221231", "213212", "223112", "312131", "311222", "321122", "321221",
    "312212", "322112", "322211", "212123", "212321", "232121", "111323", "131123", "131321",
    "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331", "132131",
    "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131",
    "311123", "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111",
    "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412", "122114",
    "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111", "111242",
    "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

// Symbol values with a control meaning; they index kCode128 just as data values do. The start
// values open a symbol, kCodeB and kCodeC switch sets in the middle of one.
constexpr int kStartB = 104;
constexpr int kStartC = 105;
constexpr int kCodeB = 100;
constexpr int kCodeC = 99;
constexpr int kStop = 106;

// EAN digit patterns of the left half (odd parity, set A); set C is its complement and set B
// the mirror of set C.
constexpr std::array<const char*, 10> kEanA = {"0001101", "0011001", "0010011", "0111101",
                                               "0100011", "0110001", "0101111", "0111011",
                                               "0110111", "0001011"};
// Parity of the six left digits of EAN-13 by the leading digit (A = odd, B = even).
constexpr std::array<const char*, 10> kEan13Parity = {"AAAAAA", "AABABB", "AABBAB", "AABBBA",
                                                      "ABAABB", "ABBAAB", "ABBBAA", "ABABAB",
                                                      "ABABBA", "ABBABA"};

// Takes ASCII digits only, unlike QChar::isDigit, which accepts digits of other scripts. An empty
// string gives false, so callers need no check of their own for it.
bool AllDigits(const QString& s) {
    for (QChar c : s) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return !s.isEmpty();
}

// Expands widths into modules, bar first and then alternating: {2, 1, 3} appends 110111.
void AppendWidths(std::vector<bool>& row, const std::vector<int>& widths) {
    bool bar = true;
    for (int w : widths) {
        row.insert(row.end(), static_cast<size_t>(w), bar);
        bar = !bar;
    }
}

// Each call begins with a bar. That fits between Code 128 symbols because their patterns have six
// elements and so end in a space; the stop code has seven, ends in a bar and must come last.
// "212222" appends 11011001100.
void AppendPattern(std::vector<bool>& row, const char* pattern) {
    bool bar = true;
    for (const char* p = pattern; *p; ++p) {
        row.insert(row.end(), static_cast<size_t>(*p - '0'), bar);
        bar = !bar;
    }
}

void AppendBits(std::vector<bool>& row, const QString& bits) {
    for (QChar c : bits) {
        row.push_back(c == '1');
    }
}

// Complement of set A: for 0, "0001101" becomes "1110010".
QString EanC(int digit) {
    QString s = kEanA[static_cast<size_t>(digit)];
    for (auto& c : s) {
        c = c == '0' ? '1' : '0';
    }
    return s;
}

// Set C read backwards: for 0, "1110010" becomes "0100111".
QString EanB(int digit) {
    QString c = EanC(digit);
    std::reverse(c.begin(), c.end());
    return c;
}

// Returns exactly length digits ending in the check digit, whether or not the caller supplied it.
// With length 13, "400638133393" gains a 1, while "4006381333932" is refused because its last
// digit is not 1.
QString EanDigits(const QString& data, int length) {
    if (!AllDigits(data) || (data.size() != length - 1 && data.size() != length)) {
        throw BarcodeError(QString("EAN-%1 requer %2 ou %1 dígitos: \"%3\"")
                               .arg(length)
                               .arg(length - 1)
                               .arg(data)
                               .toStdString());
    }
    const int check = EanCheckDigit(data.left(length - 1));
    if (data.size() == length && data.at(length - 1).digitValue() != check) {
        throw BarcodeError(
            QString("Dígito verificador EAN inválido: \"%1\"").arg(data).toStdString());
    }
    return data.left(length - 1) + QString::number(check);
}

BarcodeSymbol Ean13(const QString& data) {
    const QString d = EanDigits(data, 13);
    std::vector<bool> row;
    AppendBits(row, "101");
    // The leading digit gets no modules of its own: it is carried by the choice of set A or B for
    // the six digits after it. A leading 4 selects "ABAABB", so the first, third and fourth of
    // those six use set A and the others set B.
    const char* parity = kEan13Parity[static_cast<size_t>(d.at(0).digitValue())];
    for (int i = 1; i <= 6; ++i) {
        const int digit = d.at(i).digitValue();
        AppendBits(row,
                   parity[i - 1] == 'A' ? QString(kEanA[static_cast<size_t>(digit)]) : EanB(digit));
    }
    AppendBits(row, "01010");
    for (int i = 7; i <= 12; ++i) {
        AppendBits(row, EanC(d.at(i).digitValue()));
    }
    AppendBits(row, "101");
    // One row of 3 + 6 * 7 + 5 + 6 * 7 + 3 = 95 modules.
    return BarcodeSymbol{{row}};
}

// There is no parity choice here: the four left digits use set A and the four right ones set C,
// giving 3 + 4 * 7 + 5 + 4 * 7 + 3 = 67 modules.
BarcodeSymbol Ean8(const QString& data) {
    const QString d = EanDigits(data, 8);
    std::vector<bool> row;
    AppendBits(row, "101");
    for (int i = 0; i < 4; ++i) {
        AppendBits(row, kEanA[static_cast<size_t>(d.at(i).digitValue())]);
    }
    AppendBits(row, "01010");
    for (int i = 4; i < 8; ++i) {
        AppendBits(row, EanC(d.at(i).digitValue()));
    }
    AppendBits(row, "101");
    return BarcodeSymbol{{row}};
}

BarcodeSymbol Code128(const QString& data) {
    std::vector<bool> row;
    for (int value : Code128Values(data)) {
        AppendPattern(row, kCode128[static_cast<size_t>(value)]);
    }
    // Code128Values ends with the check value, so the stop code is added here. The row has 11
    // modules per value plus 13: "ABC" gives five values and 68 modules.
    AppendPattern(row, kCode128[kStop]);
    return BarcodeSymbol{{row}};
}

// Frees the libzint symbol on each way out, including the throws, whose messages still read errtxt
// from it.
struct ZintDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

// GS1-128 through libzint, which checks the application identifiers and their data.
BarcodeSymbol Gs1_128(const QString& data) {
    std::unique_ptr<zint_symbol, ZintDeleter> symbol(ZBarcode_Create());
    if (!symbol) {
        throw BarcodeError("Sem memória para o código de barras.");
    }
    symbol->symbology = BARCODE_GS1_128;
    // GS1PARENS_MODE makes libzint take parentheses instead of square brackets around the
    // application identifiers.
    symbol->input_mode = GS1_MODE | GS1PARENS_MODE;
    symbol->show_hrt = 0;
    const QByteArray bytes = data.toUtf8();
    const int rc =
        ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                        static_cast<int>(bytes.size()));
    // Codes below ZINT_ERROR are success or warnings that still leave a usable symbol.
    if (rc >= ZINT_ERROR) {
        throw BarcodeError(QString("GS1-128 inválido \"%1\": %2")
                               .arg(data, QString::fromUtf8(symbol->errtxt))
                               .toStdString());
    }
    std::vector<bool> row;
    for (int x = 0; x < symbol->width; ++x) {
        // libzint packs eight modules into a byte, lowest bit first: module 10 is bit 2 of byte 1.
        // A linear symbol needs row 0 only.
        row.push_back(((symbol->encoded_data[0][x >> 3] >> (x & 7)) & 1) != 0);
    }
    return BarcodeSymbol{{row}};
}

// Data Matrix through libzint; GS1 data in parentheses when gs1 is set.
BarcodeSymbol DataMatrix(const QString& data, bool gs1) {
    std::unique_ptr<zint_symbol, ZintDeleter> symbol(ZBarcode_Create());
    if (!symbol) {
        throw BarcodeError("Sem memória para o código de barras.");
    }
    symbol->symbology = BARCODE_DATAMATRIX;
    // DATA_MODE takes the input as raw bytes, so accented text is stored as its UTF-8 bytes.
    symbol->input_mode = gs1 ? (GS1_MODE | GS1PARENS_MODE) : DATA_MODE;
    // Limits the automatic choice of size to square symbols; without it a rectangular one could be
    // picked.
    symbol->option_3 = DM_SQUARE;
    symbol->show_hrt = 0;
    const QByteArray bytes = data.toUtf8();
    const int rc =
        ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                        static_cast<int>(bytes.size()));
    if (rc >= ZINT_ERROR) {
        throw BarcodeError(QString("Data Matrix inválido \"%1\": %2")
                               .arg(data, QString::fromUtf8(symbol->errtxt))
                               .toStdString());
    }
    BarcodeSymbol result;
    for (int y = 0; y < symbol->rows; ++y) {
        std::vector<bool> row;
        for (int x = 0; x < symbol->width; ++x) {
            row.push_back(((symbol->encoded_data[y][x >> 3] >> (x & 7)) & 1) != 0);
        }
        result.rows.push_back(std::move(row));
    }
    return result;
}

// Digits of the identifier by its first two digits (GS1 General Specifications).
int Gs1AiLength(const QString& two) {
    // "24" opens a three-digit identifier such as 240 and "31" a four-digit one such as 3103. A
    // pair in neither list, such as "10", is taken as the whole identifier, even when it is
    // unknown.
    static const QStringList three = {"23", "24", "25", "40", "41", "42", "43"};
    static const QStringList four = {"31", "32", "33", "34", "35", "36", "39",
                                     "70", "71", "72", "80", "81", "82"};
    if (three.contains(two)) {
        return 3;
    }
    if (four.contains(two)) {
        return 4;
    }
    return 2;
}

// The predefined data length by the identifier's first two digits; 0 for variable length.
int Gs1PredefinedDataLength(const QString& two) {
    // The lengths leave out the identifier: "31" gives 6, so an element starting with 3103 takes 4
    // + 6 = 10 characters.
    static const QHash<QString, int> fixed = {
        {"00", 18}, {"01", 14}, {"02", 14}, {"03", 14}, {"04", 16}, {"11", 6}, {"12", 6}, {"13", 6},
        {"14", 6},  {"15", 6},  {"16", 6},  {"17", 6},  {"18", 6},  {"19", 6}, {"20", 2}, {"31", 6},
        {"32", 6},  {"33", 6},  {"34", 6},  {"35", 6},  {"36", 6},  {"41", 13}};
    return fixed.value(two, 0);
}

BarcodeSymbol QrCode(const QString& data) {
    const QByteArray bytes = data.toUtf8();
    // The 0 is the version and leaves the library to pick the smallest size that holds the bytes.
    QRcode* code = QRcode_encodeData(static_cast<int>(bytes.size()),
                                     reinterpret_cast<const unsigned char*>(bytes.constData()), 0,
                                     QR_ECLEVEL_M);
    if (!code) {
        throw BarcodeError("Texto grande demais para o QR Code.");
    }
    BarcodeSymbol symbol;
    for (int y = 0; y < code->width; ++y) {
        std::vector<bool> row;
        for (int x = 0; x < code->width; ++x) {
            // The lowest bit of a libqrencode module is its colour, 1 for dark; the higher bits
            // tell which part of the symbol it belongs to and are masked off.
            row.push_back((code->data[y * code->width + x] & 1) != 0);
        }
        symbol.rows.push_back(std::move(row));
    }
    QRcode_free(code);
    return symbol;
}

}  // namespace

QString Gs1ElementStringsInParentheses(const QString& raw) {
    QString result;
    const QChar separator(29);
    // Skipping empty parts lets a leading separator, as left by the FNC1 escape, pass without
    // error.
    for (const QString& part : raw.split(separator, Qt::SkipEmptyParts)) {
        qsizetype i = 0;
        // A part holds elements of predefined length one after the other, and one of variable
        // length can only close it, as it takes the rest. In "010789123456789510L1", "01" uses 2 +
        // 14 characters, then "10" takes "L1", giving "(01)07891234567895(10)L1".
        while (i < part.size()) {
            if (part.size() - i < 2 || !part.at(i).isDigit() || !part.at(i + 1).isDigit()) {
                throw BarcodeError(
                    QString("Dados GS1 inválidos: \"%1\"").arg(part.mid(i)).toStdString());
            }
            const QString two = part.mid(i, 2);
            const int aiLength = Gs1AiLength(two);
            const int dataLength = Gs1PredefinedDataLength(two);
            // At least one character must follow the identifier, so "10" alone is refused; "01"
            // needs sixteen characters in all.
            if (part.size() - i <= aiLength ||
                (dataLength > 0 && part.size() - i < aiLength + dataLength)) {
                throw BarcodeError(
                    QString("Dados GS1 incompletos: \"%1\"").arg(part.mid(i)).toStdString());
            }
            result += '(' + part.mid(i, aiLength) + ')';
            i += aiLength;
            const qsizetype take = dataLength > 0 ? dataLength : part.size() - i;
            result += part.mid(i, take);
            i += take;
        }
    }
    return result;
}

std::vector<int> Interleaved2of5Widths(const QString& input, int wideRatio) {
    if (!AllDigits(input)) {
        throw BarcodeError(
            QString("Intercalado 2 de 5 aceita só dígitos: \"%1\"").arg(input).toStdString());
    }
    // The loop below reads two digits per round, so an odd count would run past the end without
    // the zero.
    const QString digits = input.size() % 2 == 0 ? input : "0" + input;
    // Start code: narrow bar, space, bar, space.
    std::vector<int> widths = {1, 1, 1, 1};
    for (qsizetype i = 0; i < digits.size(); i += 2) {
        // The first digit of a pair sets the five bars, the second the five spaces between them.
        // For "05", nnwwn and wnwnn at ratio 3 interleave to 1 3 1 1 3 3 3 1 1 1.
        const char* bars = kI25[static_cast<size_t>(digits.at(i).digitValue())];
        const char* spaces = kI25[static_cast<size_t>(digits.at(i + 1).digitValue())];
        for (int k = 0; k < 5; ++k) {
            widths.push_back(bars[k] == 'w' ? wideRatio : 1);
            widths.push_back(spaces[k] == 'w' ? wideRatio : 1);
        }
    }
    // The stop code, wide bar, narrow space, narrow bar, differs from the start code, which lets a
    // scanner tell the reading direction.
    widths.insert(widths.end(), {wideRatio, 1, 1});
    return widths;
}

// For "9638507", from the right: 21 + 0 + 15 + 8 + 9 + 6 + 27 = 86, so the digit is 4. The
// characters are not checked here; EanDigits does that before calling.
int EanCheckDigit(const QString& digits) {
    int sum = 0;
    int weight = 3;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        sum += digits.at(i).digitValue() * weight;
        weight = weight == 3 ? 1 : 3;
    }
    // The outer remainder turns 10 into 0 when the sum is already a multiple of ten.
    return (10 - sum % 10) % 10;
}

std::vector<int> Code128Values(const QString& data) {
    if (data.isEmpty()) {
        throw BarcodeError("Código 128 sem dados.");
    }
    // Printable ASCII, 32 to 126, fits in set B, so set A is not needed.
    for (QChar c : data) {
        if (c.unicode() < 32 || c.unicode() > 126) {
            throw BarcodeError(
                QString("Caractere fora do Código 128: \"%1\"").arg(data).toStdString());
        }
    }
    auto digitRun = [&](qsizetype from) {
        qsizetype n = 0;
        while (from + n < data.size() && data.at(from + n).isDigit() &&
               data.at(from + n).unicode() < 128) {
            ++n;
        }
        return n;
    };
    std::vector<int> values;
    // Until a set is chosen the list is empty, which is how the code below tells a start code from
    // a switch.
    int set = 0;  // 'B' or 'C'
    qsizetype i = 0;
    while (i < data.size()) {
        const qsizetype run = digitRun(i);
        // Set C pays off for four digits or more, or for the whole text when it is digits only.
        const bool useC = run >= 4 || (i == 0 && run == data.size() && run % 2 == 0);
        if (useC) {
            // An odd run leaves its last digit for the next round: in "A12345" the pairs 12 and 34
            // go in set C, then 5 is a run of one and returns to set B.
            const qsizetype pairs = run / 2;
            if (set != 'C') {
                values.push_back(values.empty() ? kStartC : kCodeC);
                set = 'C';
            }
            for (qsizetype k = 0; k < pairs; ++k) {
                values.push_back(data.mid(i + 2 * k, 2).toInt());
            }
            i += 2 * pairs;
            continue;
        }
        if (set != 'B') {
            values.push_back(values.empty() ? kStartB : kCodeB);
            set = 'B';
        }
        // In set B a value is the character code less 32: 'A' (65) is 33.
        values.push_back(data.at(i).unicode() - 32);
        ++i;
    }
    // The start value is added unweighted and the values after it are weighted 1, 2, 3 and so on.
    // "12" gives 105 + 12 = 117, so the check value is 14.
    int sum = values.front();
    for (size_t k = 1; k < values.size(); ++k) {
        sum += values[k] * static_cast<int>(k);
    }
    values.push_back(sum % 103);
    return values;
}

const char* Code128Pattern(int value) {
    if (value < 0 || value > kStop) {
        throw BarcodeError("Valor fora do Código 128.");
    }
    return kCode128[static_cast<size_t>(value)];
}

BarcodeSymbol EncodeBarcode(BarcodeType type, const QString& data) {
    switch (type) {
        case BarcodeType::Interleaved2of5: {
            std::vector<bool> row;
            // With the default ratio a wide element is three modules.
            AppendWidths(row, Interleaved2of5Widths(data));
            return BarcodeSymbol{{row}};
        }
        case BarcodeType::Code128:
            return Code128(data);
        case BarcodeType::Gs1_128:
            return Gs1_128(data);
        case BarcodeType::Ean13:
            return Ean13(data);
        case BarcodeType::Ean8:
            return Ean8(data);
        case BarcodeType::QrCode:
            return QrCode(data);
        case BarcodeType::DataMatrix: {
            static const QString fnc1 = QStringLiteral("&1;");
            // Only a leading escape marks GS1 data; a later "&1;" in other text is not converted
            // here.
            if (data.startsWith(fnc1)) {
                QString raw = data;
                // Each escape becomes the separator that the parser splits on, so escapes and real
                // group separators may be mixed.
                raw.replace(fnc1, QString(QChar(29)));
                return DataMatrix(Gs1ElementStringsInParentheses(raw), true);
            }
            return DataMatrix(data, false);
        }
        case BarcodeType::Gs1DataMatrix:
            return DataMatrix(data, true);
    }
    // Reached only by a value outside the enumerators, since each case returns.
    throw BarcodeError("Tipo de código de barras desconhecido.");
}

}  // namespace platform::report
