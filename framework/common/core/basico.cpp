/*
 * Gathers small helpers for rounding, lenient conversion of variants, key filtering, program paths
 * and the display of documents and phones. The variant conversions first turn the value into text
 * with TextoDe and then parse it, so numbers pass through the program's decimal separator both
 * ways. Null or unreadable input gives zero, an empty text or the caller's default instead of an
 * error. The rounding functions all end in ArredondarTextoDecimal.
 */
#include "framework/common/core/basico.h"

#include "platform/base/format_settings.h"
#include "platform/fxutil/formatadores.h"
#include "platform/os/program_info.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace framework {

using platform::base::FormatSettings;
using platform::base::TDateTime;

namespace {

// x rounded to n decimals on its decimal digits (18 significant ones), halves away from
// zero.
double ArredondarTextoDecimal(int n, double x) {
    // Infinity and NaN have no digits to cut, so they go back unchanged.
    if (!std::isfinite(x)) {
        return x;
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17e", std::fabs(x));
    // buffer: d.ddddddddddddddddde±XX
    QByteArray digitos;
    digitos += buffer[0];
    digitos += QByteArray(buffer + 2, 17);
    const int expoente = std::atoi(std::strchr(buffer, 'e') + 1);
    // Position of the decimal point: after digit (expoente + 1).
    const int manter = expoente + 1 + n;  // digits kept
    // The first digit lies beyond the rounding position, so it cannot carry: 0.004 at one decimal
    // gives -1 here and the result is 0.
    if (manter < 0) {
        return 0.0;
    }
    // All 18 digits would be kept, so there is nothing to round. Past this point at most 17 digits
    // remain, which fit a qint64.
    if (manter >= digitos.size()) {
        return x;
    }
    QByteArray inteiro = digitos.left(manter);
    // With no digit kept, the first one may still round up: 0.07 at one decimal starts from 0,
    // sees the 7 and gives 0.1.
    if (inteiro.isEmpty()) {
        inteiro = "0";
    }
    qint64 valor = inteiro.toLongLong();
    if (digitos.at(manter) >= '5') {
        ++valor;
    }
    const double resultado = double(valor) / std::pow(10.0, n);
    return x < 0 ? -resultado : resultado;
}

// The text of a value as the run-time writes it: numbers with the program's decimal
// separator.
QString TextoDe(const QVariant& V) {
    switch (V.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            return platform::base::FloatToText(V.toDouble());
        default:
            return V.toString();
    }
}

std::optional<double> LerDecimal(const QString& texto) {
    return platform::base::TextToFloat(texto);
}

std::optional<int> LerInteiro(const QString& texto) {
    bool ok = false;
    // The whole text has to be an integer within the range of int; a fraction such as 1.5 is
    // refused, not truncated.
    const int v = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

qint64 ArredondarParaPar(double v) {
    // Converting a double outside the range of qint64 is undefined, so such values, like NaN and
    // infinity, give 0.
    if (!std::isfinite(v) || std::fabs(v) > 9.2e18) {
        return 0;
    }
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    // ArredondarDecimais differs, taking halves away from zero.
    return qint64(std::nearbyint(v));
}

}  // namespace

double ArredondarDecimais(int n, double x) {
    return ArredondarTextoDecimal(n, x);
}

double ArredondarValorPositivo(int n, double x) {
    // Zero, negative values and NaN all fail the comparison and give 0.
    return x > 0 ? ArredondarDecimais(n, x) : 0.0;
}

double ArredondarPositivo(int n, double x) {
    return ArredondarValorPositivo(n, x);
}

int ContarCasasDecimais(double x) {
    const QString texto = platform::base::FloatToText(x);
    const qsizetype virgula = texto.indexOf(FormatSettings().DecimalSeparator);
    if (virgula < 0) {
        return 0;
    }
    // The digits of an exponent are not decimals, so counting stops at the E when there is one.
    qsizetype fim = texto.indexOf(QLatin1Char('E'), virgula);
    if (fim < 0) {
        fim = texto.size();
    }
    return int(fim - virgula - 1);
}

double TruncarCasasDecimais(int n, double x) {
    // Returning early protects values that are already short enough: 0.29 * 100 is slightly below
    // 29 in binary, and truncating it would give 0.28.
    if (ContarCasasDecimais(x) <= n) {
        return x;
    }
    const double escala = std::pow(10.0, n);
    return std::trunc(x * escala) / escala;
}

double DigitosParaValor(const QString& Texto, int Decimais) {
    if (Texto.trimmed().isEmpty()) {
        return 0;
    }
    QString acrescentado;
    for (const QChar c : Texto) {
        // isDigit also accepts the digits of other scripts; the second test keeps only the ASCII
        // ones.
        if (c.isDigit() && c.unicode() < 128) {
            acrescentado += c;
        } else if (c == QLatin1Char('-')) {
            acrescentado += c;
        }
    }
    // The separators typed by the user are gone by now and the last Decimais digits become the
    // fraction: "1.234,56" with 2 decimals turns into 0123456, then 01234 and 56 around the
    // separator, which reads as 1234.56.
    QString trabalho = QStringLiteral("0") + acrescentado;
    if (!acrescentado.isEmpty() && acrescentado != QLatin1String("-") && Decimais > 0) {
        trabalho.insert(std::max<qsizetype>(0, trabalho.size() - Decimais),
                        FormatSettings().DecimalSeparator);
    }
    return LerDecimal(trabalho).value_or(0.0);
}

QString NumeroRomano(int n) {
    // Must stay in descending order with the subtractive pairs in place, because the loop takes
    // the largest value that fits: 1994 gives M, CM, XC, IV. Zero and negative numbers give an
    // empty text.
    static const std::pair<int, const char*> tabela[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    QString resultado;
    for (const auto& [valor, letras] : tabela) {
        while (n >= valor) {
            resultado += QLatin1String(letras);
            n -= valor;
        }
    }
    return resultado;
}

double ValorPercentualOuFixo(const TItemValorPercentual& Item, double Base) {
    // A percentage of 10 on a Base of 200 gives 20; a fixed item ignores Base.
    if (Item.Percentual && Item.Valor > 0) {
        return Base * Item.Valor / 100;
    }
    return Item.Valor;
}

bool VariantEntre(const QVariant& V, const QVariant& Min, const QVariant& Max) {
    // Both limits are inclusive. Values that cannot be ordered against a limit compare as
    // unordered, which matches neither test and gives false.
    const auto aMin = QVariant::compare(V, Min);
    const auto aMax = QVariant::compare(V, Max);
    const bool acimaDoMinimo =
        aMin == QPartialOrdering::Greater || aMin == QPartialOrdering::Equivalent;
    const bool abaixoDoMaximo =
        aMax == QPartialOrdering::Less || aMax == QPartialOrdering::Equivalent;
    return acimaDoMinimo && abaixoDoMaximo;
}

QString CompletarEsquerda(const QString& Texto, int n, QChar Preenchimento) {
    // A text that is too long is cut to its first n characters: with n = 3 and zeros, "7" becomes
    // "007" and "12345" becomes "123". An n below 1 leaves the text as it is.
    if (n >= 1 && n < Texto.size()) {
        return Texto.left(n);
    }
    const qsizetype faltam = n - Texto.size();
    return faltam > 0 ? QString(faltam, Preenchimento) + Texto : Texto;
}

QString ValorParaTexto(const QVariant& V) {
    return V.isNull() ? QString() : TextoDe(V);
}

TDateTime ValorParaData(const QVariant& V) {
    if (V.isNull()) {
        return 0;
    }
    switch (V.typeId()) {
        case QMetaType::QDate:
            return platform::base::DateToTDateTime(V.toDate());
        case QMetaType::QDateTime:
            return platform::base::DateTimeToTDateTime(V.toDateTime());
        // Numbers are taken as a TDateTime already, with any time of day kept in the fraction.
        case QMetaType::Double:
        case QMetaType::Int:
        case QMetaType::LongLong:
            return V.toDouble();
        default: {
            const auto data = platform::base::TextToDate(V.toString());
            return data ? platform::base::DateToTDateTime(*data) : 0;
        }
    }
}

qint64 ValorParaInt64(const QVariant& V) {
    QString texto = V.isNull() ? QStringLiteral("0") : TextoDe(V);
    // Dots count as thousands separators here, so the text "1.234" gives 1234. VariantParaInt64
    // leaves them to the parser.
    texto.remove(QLatin1Char('.'));
    return ArredondarParaPar(LerDecimal(texto).value_or(0.0));
}

int ValorParaInteiro(const QVariant& V) {
    return LerInteiro(V.isNull() ? QStringLiteral("0") : TextoDe(V)).value_or(0);
}

QString VariantParaTexto(const QVariant& V) {
    return ValorParaTexto(V);
}

QString VariantParaTextoPadrao(const QVariant& V, const QString& Padrao) {
    return V.isNull() ? Padrao : TextoDe(V);
}

qint64 VariantParaInt64(const QVariant& V) {
    return ArredondarParaPar(
        LerDecimal(V.isNull() ? QStringLiteral("0") : TextoDe(V)).value_or(0.0));
}

int VariantParaInteiro(const QVariant& V) {
    return ValorParaInteiro(V);
}

int VariantParaInteiroPadrao(const QVariant& V, int Padrao) {
    // The default serves both cases: a null value and a text that is not an integer.
    return LerInteiro(V.isNull() ? QString::number(Padrao) : TextoDe(V)).value_or(Padrao);
}

double VariantParaDecimal(const QVariant& V) {
    return LerDecimal(V.isNull() ? QStringLiteral("0") : TextoDe(V)).value_or(0.0);
}

QChar FiltrarTeclaNumerica(QChar Key) {
    const char16_t u = Key.unicode();
    // Besides the digits, backspace (8), Enter (13) and Escape (27) pass; any other key becomes
    // the null character.
    if (u == 8 || u == 13 || u == 27 || (u >= u'0' && u <= u'9')) {
        return Key;
    }
    return QChar();
}

QChar MaiusculaTecla(QChar Key) {
    // The two strings are matched by position, so a letter added to one needs its partner at the
    // same place in the other.
    static const QString minusculas = QStringLiteral("áéíóúàèìòùâêîôûäëïöüãõñç");
    static const QString maiusculas = QStringLiteral("ÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÄËÏÖÜÃÕÑÇ");
    const qsizetype i = minusculas.indexOf(Key);
    if (i >= 0) {
        return maiusculas.at(i);
    }
    if (Key >= QLatin1Char('a') && Key <= QLatin1Char('z')) {
        return QChar(Key.unicode() - 32);
    }
    return Key;
}

QString PastaExecutavel() {
    return platform::os::ProgramFolder();
}

QString PastaDocumentos() {
    return PastaExecutavel() + QStringLiteral("DOCUMENTOS/");
}

QString PastaArquivosProgramas() {
    QString pasta = qEnvironmentVariable("ProgramFiles");
    if (!pasta.endsWith(QLatin1Char('/'))) {
        pasta += QLatin1Char('/');
    }
    return pasta;
}

QString ArquivoConfigBalanca() {
    return PastaExecutavel() + QStringLiteral("balanca.cfg");
}

QString ArquivoLogomarca(const QString& pasta) {
    // The folder is joined as it stands, so the caller has to pass it with its trailing separator.
    const QString base =
        (pasta.isEmpty() ? PastaExecutavel() : pasta) + QStringLiteral("logomarca");
    // The order is the preference: with both a .png and a .jpg present, the .png is returned.
    for (const char* extensao : {".png", ".jpg", ".jpeg", ".bmp"}) {
        const QString arquivo = base + QLatin1String(extensao);
        if (QFileInfo(arquivo).isFile()) {
            return arquivo;
        }
    }
    return {};
}

TDateTime InicioPeriodoPadrao(TDateTime Fim) {
    // Drops the time of day and goes back 29 days, so the period spans 30 days with both ends
    // counted.
    return std::trunc(Fim) - 29;
}

QString ExtrairDigitos(const QString& Texto) {
    QString r;
    for (QChar c : Texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
    return r;
}

QString FormatarDocumentoCadastro(const QString& Documento) {
    // Reduced to digits first, so a document that is already punctuated is formatted the same way
    // as a bare one.
    return platform::fxutil::FormatarDocumento(ExtrairDigitos(Documento));
}

QString FormatarTelefone(const QString& Telefone) {
    // A mobile's nine digits after the area code go five and four.
    const QString digitos = ExtrairDigitos(Telefone);
    // Only exactly 11 digits select the longer mask; any other length uses the one with four and
    // four.
    return platform::fxutil::AplicarMascara(digitos.size() == 11
                                                ? QStringLiteral("(0xx**) *****.****")
                                                : QStringLiteral("(0xx**) ****.****"),
                                            digitos);
}

}  // namespace framework
