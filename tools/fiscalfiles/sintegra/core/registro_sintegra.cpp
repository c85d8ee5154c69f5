/*
 * Builds and splits the fixed-width text records of the SINTEGRA fiscal file. Each record type has
 * a function returning a shared table of fields, with start, width, kind and decimals.
 * MontarRegistroSintegra walks such a table beside a list of values, formats each value by its
 * field's kind, and throws if the total length is wrong. LerRegistroSintegra uses the same table
 * to cut a finished record back into texts, so index i means the same field in both directions. A
 * change to a table therefore alters writing and reading together.
 */
#include "tools/fiscalfiles/sintegra/core/registro_sintegra.h"
#include "platform/fxutil/texto.h"

#include "tools/fiscalfiles/sintegra/core/sintegra.h"

namespace tools::sintegra {

namespace {

using K = TTipoCampoSintegra;

// Start positions count from 1. Building ignores the start and simply appends fields in order,
// while reading relies on it, so a new entry must begin where the previous one ends: F(3, 14)
// covers 3 to 16 and the next starts at 17. A gap or overlap would not be noticed when building as
// long as the widths still add up.
TCampoSintegra F(int inicio, int largura, K tipo, int decimais = 0) {
    return TCampoSintegra{inicio, largura, tipo, decimais, false};
}
// Kept as held but trimmed before its length is compared with the width. A two-position field
// given "SP " becomes "SP" and fits exactly; blanks alone become an empty text, which is then
// aligned to the width.
TCampoSintegra Aparado(int inicio, int largura) {
    return TCampoSintegra{inicio, largura, K::ComoEsta, 0, true};
}

// A value held at four fixed decimals: money as it is; a floating value rounded to the
// nearest ten-thousandth (ties to even) first.
Currency Quatro(const QVariant& v) {
    // Currency is taken directly so that an exact amount does not pass through a double.
    if (v.metaType() == QMetaType::fromType<Currency>()) {
        return v.value<Currency>();
    }
    // Integers and numeric texts also come this way; a missing or non-numeric value converts to 0.
    // As an example of a tie, 0.03125 lies halfway between two ten-thousandths and gives 0.0312.
    return Currency::FromDoubleBankers(v.toDouble());
}

QString Texto(const QVariant& v) {
    // Dates are caught first because QVariant's own toString would write them in ISO form, with
    // hyphens, instead of the file's format.
    if (v.metaType() == QMetaType::fromType<QDate>()) {
        return TSintegra::FormatarData(v.toDate());
    }
    return platform::fxutil::ControlesEmBrancos(v.toString());
}

}  // namespace

// Values are matched to fields by index alone, so the list must follow the table's order and keep
// a slot for blank fields too. Values beyond the last field are ignored.
QString MontarRegistroSintegra(const TLeiauteSintegra& leiaute, const QVariantList& valores) {
    QString r;
    r.reserve(kTamanhoRegistroSintegra);
    for (size_t i = 0; i < leiaute.Campos.size(); ++i) {
        const TCampoSintegra& c = leiaute.Campos[i];
        // A list shorter than the table yields an invalid QVariant for the remaining fields: empty
        // text for the text kinds, zero for amounts.
        const QVariant v =
            i < static_cast<size_t>(valores.size()) ? valores[static_cast<int>(i)] : QVariant();
        switch (c.Tipo) {
            // Appended without padding or cutting, so the caller must supply exactly the field's
            // width. A missing or longer value shifts all that follows and shows up only in the
            // length check at the end.
            case K::Fixo:
                r += Texto(v);
                break;
            case K::Alfa:
                r += TSintegra::AlinharEsquerda(Texto(v), c.Largura, QLatin1Char(' '));
                break;
            case K::Numerico:
                // Aligned as text, not converted to a number, so long identifiers keep all their
                // digits and leading zeros.
                r += TSintegra::AlinharDireita(Texto(v), c.Largura, QLatin1Char('0'));
                break;
            case K::Valor:
                r += TSintegra::FormatarValor(c.Largura, c.Decimais, QLatin1Char('0'), Quatro(v));
                break;
            case K::Data:
                // The field's width is not consulted here; the length comes entirely from
                // FormatarData.
                r += TSintegra::FormatarData(v.toDate());
                break;
            case K::ComoEsta: {
                // A state code as held; one of another length (reported by its check) is
                // fitted to its positions, so that the fields after it stay in place.
                const QString t = c.Aparar ? Texto(v).trimmed() : Texto(v);
                // With width 2, "SP" is appended untouched, while "S" or "SPX" goes through the
                // alignment call.
                r += t.size() == c.Largura
                         ? t
                         : TSintegra::AlinharEsquerda(t, c.Largura, QLatin1Char(' '));
                break;
            }
            // The value in this slot is not read, yet its index is still used up.
            case K::Brancos:
                r += QString(c.Largura, QLatin1Char(' '));
                break;
            case K::Zeros:
                r += QString(c.Largura, QLatin1Char('0'));
                break;
        }
    }
    // Only the total is compared, so the message can name the record type but not the field at
    // fault.
    if (r.size() != kTamanhoRegistroSintegra) {
        // The record's text is substituted last because chained arg calls rescan the result: a
        // "%2" inside the data would otherwise be taken for a marker.
        throw ESintegraException(
            QStringLiteral("O registro %1 tem %2 posições; o leiaute pede %3: %4")
                .arg(leiaute.Tipo)
                .arg(r.size())
                .arg(kTamanhoRegistroSintegra)
                .arg(r));
    }
    return r;
}

// Returns the raw slices, still padded and with no conversion to numbers or dates. The record's
// length is not checked; a short one gives shortened or empty texts for the fields past its end,
// but the list still has one entry per field.
QStringList LerRegistroSintegra(const TLeiauteSintegra& leiaute, const QString& registro) {
    QStringList campos;
    for (const TCampoSintegra& c : leiaute.Campos) {
        // mid counts from 0 and the tables from 1, hence the subtraction: F(17, 14) reads indexes
        // 16 to 29.
        campos << registro.mid(c.Inicio - 1, c.Largura);
    }
    return campos;
}

// Like the other tables, this is built on the first call and then shared, so the returned
// reference stays valid while the program runs. The last three fields are separate one-character
// fixed values; leaving one out gives 125 characters instead of 126 and the build throws.
const TLeiauteSintegra& LeiauteRegistro10() {
    static const TLeiauteSintegra l{
        QStringLiteral("10"),
        {F(1, 2, K::Fixo), F(3, 14, K::Numerico), F(17, 14, K::Alfa), F(31, 35, K::Alfa),
         F(66, 30, K::Alfa), F(96, 2, K::ComoEsta), F(98, 10, K::Numerico), F(108, 8, K::Data),
         F(116, 8, K::Data), F(124, 1, K::Fixo), F(125, 1, K::Fixo), F(126, 1, K::Fixo)}};
    return l;
}

const TLeiauteSintegra& LeiauteRegistro11() {
    static const TLeiauteSintegra l{
        QStringLiteral("11"),
        {F(1, 2, K::Fixo), F(3, 34, K::Alfa), F(37, 5, K::Numerico), F(42, 22, K::Alfa),
         F(64, 15, K::Alfa), F(79, 8, K::Numerico), F(87, 28, K::Alfa), F(115, 12, K::Numerico)}};
    return l;
}

const TLeiauteSintegra& LeiauteRegistro50() {
    static const TLeiauteSintegra l{
        QStringLiteral("50"),
        {F(1, 2, K::Fixo), F(3, 14, K::Numerico), F(17, 14, K::Alfa), F(31, 8, K::Data),
         F(39, 2, K::Alfa), F(41, 2, K::Numerico), F(43, 3, K::Alfa), F(46, 6, K::Numerico),
         F(52, 4, K::Numerico), F(56, 1, K::Alfa), F(57, 13, K::Valor, 2), F(70, 13, K::Valor, 2),
         F(83, 13, K::Valor, 2), F(96, 13, K::Valor, 2), F(109, 13, K::Valor, 2),
         F(122, 4, K::Valor, 2), F(126, 1, K::Fixo)}};
    return l;
}

// The blank field at 106 takes index 12 of the values, so the closing fixed character must be
// passed at index 13.
const TLeiauteSintegra& LeiauteRegistro51() {
    static const TLeiauteSintegra l{
        QStringLiteral("51"),
        {F(1, 2, K::Fixo), F(3, 14, K::Numerico), F(17, 14, K::Alfa), F(31, 8, K::Data),
         Aparado(39, 2), F(41, 3, K::Alfa), F(44, 6, K::Numerico), F(50, 4, K::Numerico),
         F(54, 13, K::Valor, 2), F(67, 13, K::Valor, 2), F(80, 13, K::Valor, 2),
         F(93, 13, K::Valor, 2), F(106, 20, K::Brancos), F(126, 1, K::Fixo)}};
    return l;
}

const TLeiauteSintegra& LeiauteRegistro53() {
    static const TLeiauteSintegra l{
        QStringLiteral("53"),
        {F(1, 2, K::Fixo), F(3, 14, K::Numerico), F(17, 14, K::Alfa), F(31, 8, K::Data),
         Aparado(39, 2), F(41, 2, K::Numerico), F(43, 3, K::Alfa), F(46, 6, K::Numerico),
         F(52, 4, K::Numerico), F(56, 1, K::Fixo), F(57, 13, K::Valor, 2), F(70, 13, K::Valor, 2),
         F(83, 13, K::Valor, 2), F(96, 1, K::Fixo), F(97, 30, K::Brancos)}};
    return l;
}

// The four fields from 17 to 31 repeat the kinds and widths of those at 41 to 55 in type 50, 24
// positions earlier.
const TLeiauteSintegra& LeiauteRegistro54() {
    static const TLeiauteSintegra l{
        QStringLiteral("54"),
        {F(1, 2, K::Fixo), F(3, 14, K::Numerico), F(17, 2, K::Numerico), F(19, 3, K::Alfa),
         F(22, 6, K::Numerico), F(28, 4, K::Numerico), F(32, 3, K::Alfa), F(35, 3, K::Numerico),
         F(38, 14, K::Alfa), F(52, 11, K::Valor, 3), F(63, 12, K::Valor, 2), F(75, 12, K::Valor, 2),
         F(87, 12, K::Valor, 2), F(99, 12, K::Valor, 2), F(111, 12, K::Valor, 2),
         F(123, 4, K::Valor, 2)}};
    return l;
}

const TLeiauteSintegra& LeiauteRegistro55() {
    static const TLeiauteSintegra l{
        QStringLiteral("55"),
        {F(1, 2, K::Fixo), F(3, 14, K::Numerico), F(17, 14, K::Alfa), F(31, 8, K::Data),
         Aparado(39, 2), Aparado(41, 2), F(43, 3, K::Numerico), F(46, 4, K::Numerico),
         F(50, 20, K::Alfa), F(70, 13, K::Valor, 2), F(83, 8, K::Data), F(91, 2, K::Numerico),
         F(93, 4, K::Numerico), F(97, 30, K::Alfa)}};
    return l;
}

// In the 60 family the fixed first field is three characters wide, because the subtype letter
// belongs to it; passing "60" alone makes the record one short.
const TLeiauteSintegra& LeiauteRegistro60M() {
    static const TLeiauteSintegra l{
        QStringLiteral("60M"),
        {F(1, 3, K::Fixo), F(4, 8, K::Data), F(12, 20, K::Alfa), F(32, 3, K::Numerico),
         F(35, 2, K::Fixo), F(37, 6, K::Numerico), F(43, 6, K::Numerico), F(49, 6, K::Numerico),
         F(55, 3, K::Numerico), F(58, 16, K::Valor, 2), F(74, 16, K::Valor, 2),
         F(90, 37, K::Brancos)}};
    return l;
}

const TLeiauteSintegra& LeiauteRegistro60A() {
    // Field 4: a special totaliser's code, or the rate already written as four digits.
    static const TLeiauteSintegra l{
        QStringLiteral("60A"),
        {F(1, 3, K::Fixo), F(4, 8, K::Data), F(12, 20, K::Alfa), F(32, 4, K::Alfa),
         F(36, 12, K::Valor, 2), F(48, 79, K::Brancos)}};
    return l;
}

const TLeiauteSintegra& LeiauteRegistro60D() {
    static const TLeiauteSintegra l{
        QStringLiteral("60D"),
        {F(1, 3, K::Fixo), F(4, 8, K::Data), F(12, 20, K::Alfa), F(32, 14, K::Alfa),
         F(46, 13, K::Valor, 3), F(59, 16, K::Valor, 2), F(75, 16, K::Valor, 2), F(91, 4, K::Alfa),
         F(95, 13, K::Valor, 2), F(108, 19, K::Brancos)}};
    return l;
}

const TLeiauteSintegra& LeiauteRegistro60I() {
    static const TLeiauteSintegra l{
        QStringLiteral("60I"),
        {F(1, 3, K::Fixo), F(4, 8, K::Data), F(12, 20, K::Alfa), F(32, 2, K::Fixo),
         F(34, 6, K::Numerico), F(40, 3, K::Numerico), F(43, 14, K::Alfa), F(57, 13, K::Valor, 3),
         F(70, 13, K::Valor, 2), F(83, 12, K::Valor, 2), F(95, 4, K::Alfa), F(99, 12, K::Valor, 2),
         F(111, 16, K::Brancos)}};
    return l;
}

// Differs from 61R at position 69: here the four characters are text, there they are an amount
// with two decimals.
const TLeiauteSintegra& LeiauteRegistro60R() {
    static const TLeiauteSintegra l{
        QStringLiteral("60R"),
        {F(1, 3, K::Fixo), F(4, 2, K::Numerico), F(6, 4, K::Numerico), F(10, 14, K::Alfa),
         F(24, 13, K::Valor, 3), F(37, 16, K::Valor, 2), F(53, 16, K::Valor, 2), F(69, 4, K::Alfa),
         F(73, 54, K::Brancos)}};
    return l;
}

// Fields 2 and 3 are always blank but still need placeholders, so the date goes at index 3 of the
// values.
const TLeiauteSintegra& LeiauteRegistro61() {
    static const TLeiauteSintegra l{
        QStringLiteral("61"),
        {F(1, 2, K::Fixo), F(3, 14, K::Brancos), F(17, 14, K::Brancos), F(31, 8, K::Data),
         F(39, 2, K::Numerico), F(41, 3, K::Alfa), F(44, 2, K::Alfa), F(46, 6, K::Numerico),
         F(52, 6, K::Numerico), F(58, 13, K::Valor, 2), F(71, 13, K::Valor, 2),
         F(84, 12, K::Valor, 2), F(96, 13, K::Valor, 2), F(109, 13, K::Valor, 2),
         F(122, 4, K::Valor, 2), F(126, 1, K::Brancos)}};
    return l;
}

const TLeiauteSintegra& LeiauteRegistro61R() {
    static const TLeiauteSintegra l{
        QStringLiteral("61R"),
        {F(1, 3, K::Fixo), F(4, 2, K::Numerico), F(6, 4, K::Numerico), F(10, 14, K::Alfa),
         F(24, 13, K::Valor, 3), F(37, 16, K::Valor, 2), F(53, 16, K::Valor, 2),
         F(69, 4, K::Valor, 2), F(73, 54, K::Brancos)}};
    return l;
}

const TLeiauteSintegra& LeiauteRegistro70() {
    static const TLeiauteSintegra l{
        QStringLiteral("70"),
        {F(1, 2, K::Fixo), F(3, 14, K::Numerico), F(17, 14, K::Alfa), F(31, 8, K::Data),
         F(39, 2, K::ComoEsta), F(41, 2, K::Numerico), F(43, 1, K::Alfa), F(44, 2, K::Alfa),
         F(46, 6, K::Numerico), F(52, 4, K::Numerico), F(56, 13, K::Valor, 2),
         F(69, 14, K::Valor, 2), F(83, 14, K::Valor, 2), F(97, 14, K::Valor, 2),
         F(111, 14, K::Valor, 2), F(125, 1, K::Fixo), F(126, 1, K::Fixo)}};
    return l;
}

// The first nine fields match type 70. A second group, from 52 to 100, then carries its own state,
// identifiers, date and number.
const TLeiauteSintegra& LeiauteRegistro71() {
    static const TLeiauteSintegra l{
        QStringLiteral("71"),
        {F(1, 2, K::Fixo), F(3, 14, K::Numerico), F(17, 14, K::Alfa), F(31, 8, K::Data),
         F(39, 2, K::ComoEsta), F(41, 2, K::Numerico), F(43, 1, K::Alfa), F(44, 2, K::Alfa),
         F(46, 6, K::Numerico), F(52, 2, K::ComoEsta), F(54, 14, K::Numerico), F(68, 14, K::Alfa),
         F(82, 8, K::Data), F(90, 2, K::Numerico), F(92, 3, K::Alfa), F(95, 6, K::Numerico),
         F(101, 14, K::Valor, 2), F(115, 12, K::Brancos)}};
    return l;
}

const TLeiauteSintegra& LeiauteRegistro74() {
    static const TLeiauteSintegra l{
        QStringLiteral("74"),
        {F(1, 2, K::Fixo), F(3, 8, K::Data), F(11, 14, K::Alfa), F(25, 13, K::Valor, 3),
         F(38, 13, K::Valor, 2), F(51, 1, K::Fixo), F(52, 14, K::Numerico), F(66, 14, K::Alfa),
         F(80, 2, K::ComoEsta), F(82, 45, K::Brancos)}};
    return l;
}

const TLeiauteSintegra& LeiauteRegistro75() {
    static const TLeiauteSintegra l{
        QStringLiteral("75"),
        {F(1, 2, K::Fixo), F(3, 8, K::Data), F(11, 8, K::Data), F(19, 14, K::Alfa),
         F(33, 8, K::Alfa), F(41, 53, K::Alfa), F(94, 6, K::Alfa), F(100, 5, K::Valor, 2),
         F(105, 4, K::Valor, 2), F(109, 5, K::Valor, 2), F(114, 13, K::Valor, 2)}};
    return l;
}

// The fields from 31 to 51 reappear in type 77 with the same kinds and widths, 14 positions
// earlier, since 77 omits the text field at 17.
const TLeiauteSintegra& LeiauteRegistro76() {
    static const TLeiauteSintegra l{
        QStringLiteral("76"),
        {F(1, 2, K::Fixo), F(3, 14, K::Numerico), F(17, 14, K::Alfa), F(31, 2, K::Numerico),
         F(33, 2, K::Alfa), F(35, 2, K::Alfa), F(37, 10, K::Numerico), F(47, 4, K::Numerico),
         F(51, 1, K::Fixo), F(52, 8, K::Data), F(60, 2, K::Alfa), F(62, 13, K::Valor, 2),
         F(75, 13, K::Valor, 2), F(88, 12, K::Valor, 2), F(100, 12, K::Valor, 2),
         F(112, 12, K::Valor, 2), F(124, 2, K::Numerico), F(126, 1, K::Fixo)}};
    return l;
}

const TLeiauteSintegra& LeiauteRegistro77() {
    static const TLeiauteSintegra l{
        QStringLiteral("77"),
        {F(1, 2, K::Fixo), F(3, 14, K::Numerico), F(17, 2, K::Numerico), F(19, 2, K::Alfa),
         F(21, 2, K::Alfa), F(23, 10, K::Numerico), F(33, 4, K::Numerico), F(37, 1, K::Fixo),
         F(38, 3, K::Numerico), F(41, 11, K::Alfa), F(52, 13, K::Valor, 3), F(65, 12, K::Valor, 2),
         F(77, 12, K::Valor, 2), F(89, 12, K::Valor, 2), F(101, 2, K::Numerico),
         F(103, 14, K::Numerico), F(117, 10, K::Numerico)}};
    return l;
}

// The count is kept as held because a numeric field would fill it with zeros. It must arrive
// already padded to six characters: a bare "1" would be aligned to the left.
const TLeiauteSintegra& LeiauteRegistro90() {
    // Field 4 holds the line's pairs (90 characters, filled with blanks); field 5 the
    // number of type-90 lines, right-aligned with blanks.
    static const TLeiauteSintegra l{QStringLiteral("90"),
                                    {F(1, 2, K::Fixo), F(3, 14, K::Numerico), F(17, 14, K::Alfa),
                                     F(31, 90, K::Alfa), F(121, 6, K::ComoEsta)}};
    return l;
}

}  // namespace tools::sintegra
