#pragma once

#include <QString>
#include <stdexcept>
#include <vector>

namespace platform::report {

enum class BarcodeType {
    Interleaved2of5,  // bank slips: digits, even length (a leading zero is added when odd)
    Code128,          // code sets B and C chosen per run of digits
    Gs1_128,          // "(01)07891234567895(10)LOTE1": application identifiers in brackets
    Ean13,            // 12 digits (check digit added) or 13 (check digit verified)
    Ean8,             // 7 digits or 8
    QrCode,           // UTF-8 text, error correction level M
    // Data Matrix (square symbols, size chosen by the data): a text starting with "&1;" (the
    // FNC1 escape) is GS1 data whose element strings are separated by "&1;" or the group
    // separator; any other text is encoded as it is.
    DataMatrix,
    Gs1DataMatrix,  // GS1 Data Matrix of "(01)07891234567895(10)LOTE1"
};

class BarcodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The modules of a symbol: rows of dark (true) and light (false) squares or bar units. A
// linear symbol has one row; quiet zones are not included.
struct BarcodeSymbol {
    std::vector<std::vector<bool>> rows;
    bool IsMatrix() const { return rows.size() > 1; }
    int Width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
};

// Encodes data; raises BarcodeError for data the symbology cannot hold.
BarcodeSymbol EncodeBarcode(BarcodeType type, const QString& data);

// GS1 element strings as they travel in a symbol (an element of variable length ends at a
// group separator, character 29, or at the end) written with their application identifiers
// in parentheses, from the GS1 General Specifications' table of identifier lengths and
// predefined data lengths: "0107891234567895" + GS + "10L1" gives "(01)07891234567895(10)L1".
// Raises BarcodeError for data that do not parse.
QString Gs1ElementStringsInParentheses(const QString& raw);

// Interleaved 2 of 5 as bar and space widths in narrow units (wide = wideRatio), starting with
// a bar: start code, the digit pairs, stop code.
std::vector<int> Interleaved2of5Widths(const QString& digits, int wideRatio = 3);
// EAN check digit (mod 10, weights 3 and 1 from the right) of the digits without it.
int EanCheckDigit(const QString& digitsWithoutCheck);
// The symbol values of a Code 128 encoding, start code first, then data values and the
// check value (mod 103), without the stop code.
std::vector<int> Code128Values(const QString& data);
// Module widths (bar, space, ...) of a Code 128 symbol value; the stop code is value 106.
const char* Code128Pattern(int value);

}  // namespace platform::report
