/*
 * Builds the fixed-width fields of CNAB records from texts, whole numbers, amounts, scaled rates
 * and dates, and checks the length of a finished record. The overloads taking the field name as
 * QString or as const char* share the templates of the unnamed namespace. Amounts and rates are
 * first turned into whole numbers and then take the same path as any integer, so the checks for
 * sign and width sit in one place. Text that is too long is cut, whereas a number that is too long
 * throws EFxBoleto. The only shared data are two constant tables of blanks and zeros.
 */
#include "banking/cnab/core/campos_cnab.h"

#include <algorithm>
#include <cmath>

#include "banking/cnab/core/fx_boleto_erro.h"
#include "platform/fxutil/arredondamento.h"

namespace banking {

using platform::base::Currency;

QString LimparValorCampo(const QString& valor) {
    // A first pass only looks for control characters, so a value without them is returned as it
    // came and no new text is built.
    bool limpo = true;
    for (QChar c : valor) {
        if (c.unicode() < 32 || c.unicode() == 127) {
            limpo = false;
            break;
        }
    }
    if (limpo) {
        return valor;
    }
    QString r;
    r.reserve(valor.size());
    for (QChar c : valor) {
        if (c.unicode() >= 32 && c.unicode() != 127) {
            r.append(c);
        }
    }
    return r;
}

QString CampoTexto(const QString& valor, int largura, QChar preenchimento) {
    // Cleaning comes before measuring, so removed characters take up no room in the field.
    QString v = LimparValorCampo(valor);
    if (v.size() >= largura) {
        v.truncate(largura);
        return v;
    }
    return v.leftJustified(largura, preenchimento);
}

namespace {

QString NomeDoCampo(const QString& campo) {
    return campo;
}

// Converting the name here, on the error paths, spares the conversion for each field that fits.
QString NomeDoCampo(const char* campo) {
    return QString::fromUtf8(campo);
}

template <class Nome>
QString Numerico(const QString& valor, int largura, const Nome& campo, QChar preenchimento) {
    // Only the length is checked, not that the characters are digits: "12A" in 5 places gives
    // "0012A", and an empty value gives a field of fill characters.
    QString v = LimparValorCampo(valor);
    if (v.size() > largura) {
        // The value is substituted last, so a "%1" inside it is not taken for a place of the
        // message.
        throw EFxBoleto(QStringLiteral("O campo %1 excede %2 posições: %3")
                            .arg(NomeDoCampo(campo))
                            .arg(largura)
                            .arg(v));
    }
    if (v.size() == largura) {
        return v;
    }
    // The text starts uninitialized; the fill and the copy together must write all `largura`
    // characters.
    QString r(largura, Qt::Uninitialized);
    QChar* saida = r.data();
    const qsizetype enchimento = largura - v.size();
    std::fill(saida, saida + enchimento, preenchimento);
    std::copy(v.cbegin(), v.cend(), saida + enchimento);
    return r;
}

// Digits written straight into the field, zero-filled on the left.
template <class Nome>
QString Numerico(std::int64_t valor, int largura, const Nome& campo) {
    if (valor < 0) {
        throw EFxBoleto(QStringLiteral("O campo %1 não aceita valor negativo: %2")
                            .arg(NomeDoCampo(campo))
                            .arg(valor));
    }
    // The largest 64-bit signed value has 19 digits, so 20 places suffice.
    char16_t digitos[20];
    int n = 0;
    auto resto = static_cast<std::uint64_t>(valor);
    // Digits come out units first. The test at the end lets zero still yield one digit.
    do {
        digitos[n++] = static_cast<char16_t>('0' + resto % 10);
        resto /= 10;
    } while (resto != 0);
    if (n > largura) {
        throw EFxBoleto(QStringLiteral("O campo %1 excede %2 posições: %3")
                            .arg(NomeDoCampo(campo))
                            .arg(largura)
                            .arg(valor));
    }
    QString r(largura, Qt::Uninitialized);
    QChar* saida = r.data();
    const int zeros = largura - n;
    std::fill(saida, saida + zeros, QChar('0'));
    // Reverses the digits behind the zeros: 1234 in 6 places has n = 4 and 2 zeros, giving
    // "001234".
    for (int i = 0; i < n; ++i) {
        saida[zeros + i] = QChar(digitos[n - 1 - i]);
    }
    return r;
}

template <class Nome>
QString Escalado(double valor, int casas, int largura, const Nome& campo) {
    double escalado = valor * std::pow(10.0, casas);
    // The bound keeps the value well inside the 64-bit range before it is rounded to an integer.
    // NaN passes a "greater than" test unnoticed, so isfinite is needed as well.
    if (!std::isfinite(escalado) || std::fabs(escalado) > 9.0e17) {
        throw EFxBoleto(QStringLiteral("O campo %1 tem valor inválido").arg(NomeDoCampo(campo)));
    }
    return Numerico(platform::fxutil::RoundDelphi(escalado), largura, campo);
}

// A constant run of one character as wide as the widest record, shared by every field that
// asks for up to that many.
template <char16_t C>
struct Repetido {
    static constexpr int kTamanho = 512;
    char16_t texto[kTamanho] = {};
    constexpr Repetido() {
        for (char16_t& c : texto) {
            c = C;
        }
    }
};
// These tables must have static lifetime, because the texts made from them by fromRawData point at
// this memory instead of owning a copy.
constexpr Repetido<u' '> kBrancos;
constexpr Repetido<u'0'> kZeros;

template <char16_t C>
QString Repetir(const Repetido<C>& tabela, int n) {
    if (n <= 0) {
        return {};
    }
    if (n <= Repetido<C>::kTamanho) {
        return QString::fromRawData(reinterpret_cast<const QChar*>(tabela.texto), n);
    }
    // Wider than the table, so the text gets storage of its own.
    return QString(n, QChar(C));
}

}  // namespace

QString CampoNumerico(const QString& valor, int largura, const QString& campo,
                      QChar preenchimento) {
    return Numerico(valor, largura, campo, preenchimento);
}

QString CampoNumerico(const QString& valor, int largura, const char* campo, QChar preenchimento) {
    return Numerico(valor, largura, campo, preenchimento);
}

QString CampoNumerico(std::int64_t valor, int largura, const QString& campo) {
    return Numerico(valor, largura, campo);
}

QString CampoNumerico(std::int64_t valor, int largura, const char* campo) {
    return Numerico(valor, largura, campo);
}

std::int64_t Centavos(Currency valor) {
    // Raw counts ten-thousandths, and after rounding to 2 places the division by 100 is exact:
    // 1.2350 becomes 1.24, raw 12400, 124 cents.
    return valor.RoundHalfEven(2).Raw() / 100;
}

QString CampoValor(Currency valor, int largura, const QString& campo) {
    return Numerico(Centavos(valor), largura, campo);
}

QString CampoValor(Currency valor, int largura, const char* campo) {
    return Numerico(Centavos(valor), largura, campo);
}

QString CampoEscalado(double valor, int casas, int largura, const QString& campo) {
    return Escalado(valor, casas, largura, campo);
}

QString CampoEscalado(double valor, int casas, int largura, const char* campo) {
    return Escalado(valor, casas, largura, campo);
}

QString CampoBrancos(int n) {
    return Repetir(kBrancos, n);
}

QString CampoZeros(int n) {
    return Repetir(kZeros, n);
}

QString FormatarValorMilhar(platform::base::Currency valor) {
    // Ties round away from zero here, but to even in Centavos: 0.125 is shown as "0,13" while its
    // field holds 12 cents.
    QString t = valor.RoundHalfAwayFromZero(2).ToString(2, QChar(','));
    // The sign is set aside so that it is not counted as a digit; "-123,45" would otherwise become
    // "-.123,45".
    const bool negativo = t.startsWith(QChar('-'));
    if (negativo) {
        t.remove(0, 1);
    }
    const qsizetype virgula = t.indexOf(QChar(','));
    // Going from the comma to the left keeps the next position valid after each insertion:
    // 1234567,89 gets points at 4 and then 1, giving "1.234.567,89". Stopping at 0 avoids a
    // leading point.
    for (qsizetype i = virgula - 3; i > 0; i -= 3) {
        t.insert(i, QChar('.'));
    }
    return negativo ? QChar('-') + t : t;
}

QString FormatarDataCnab(platform::base::TDateTime data, const QString& formato) {
    // Day and time of the value itself: no time zone enters (and none is looked up).
    auto minuscula = [&](qsizetype i) {
        const char16_t u = formato[i].unicode();
        return u >= 'A' && u <= 'Z' ? static_cast<char16_t>(u + 32) : u;
    };
    bool comHora = false;
    // The time part is worked out only if the picture has an h, n or s in either case.
    for (qsizetype i = 0; i < formato.size() && !comHora; ++i) {
        const char16_t u = minuscula(i);
        comHora = u == 'h' || u == 'n' || u == 's';
    }
    int ano = 0;
    int mes = 0;
    int dia = 0;
    platform::base::TDateTimeToDate(data).getDate(&ano, &mes, &dia);
    const QTime t = comHora ? platform::base::TDateTimeToTime(data) : QTime(0, 0);
    // Each picture element writes as many characters as it consumes, so a buffer of the picture's
    // length cannot be overrun. A new element must keep to this or the size must change.
    QString r(formato.size(), Qt::Uninitialized);
    QChar* saida = r.data();
    qsizetype k = 0;
    auto dois = [&](int n) {
        saida[k++] = QChar(static_cast<char16_t>('0' + n / 10 % 10));
        saida[k++] = QChar(static_cast<char16_t>('0' + n % 10));
    };
    auto bate = [&](qsizetype i, char c, int n) {
        if (i + n > formato.size()) {
            return false;
        }
        for (int j = 0; j < n; ++j) {
            if (minuscula(i + j) != static_cast<char16_t>(c)) {
                return false;
            }
        }
        return true;
    };
    for (qsizetype i = 0; i < formato.size();) {
        // Four y must be tried before two, or 2024 would come out as "2424". A lone letter matches
        // no pair and is copied: "ddmmyy" for 5 March 2024 gives "050324", but "d" stays "d".
        if (bate(i, 'y', 4)) {
            dois(ano / 100);
            dois(ano % 100);
            i += 4;
        } else if (bate(i, 'y', 2)) {
            dois(ano % 100);
            i += 2;
        } else if (bate(i, 'd', 2)) {
            dois(dia);
            i += 2;
        } else if (bate(i, 'm', 2)) {
            dois(mes);
            i += 2;
        } else if (bate(i, 'h', 2)) {
            dois(t.hour());
            i += 2;
        } else if (bate(i, 'n', 2)) {
            dois(t.minute());
            i += 2;
        } else if (bate(i, 's', 2)) {
            dois(t.second());
            i += 2;
        } else {
            saida[k++] = formato[i];
            ++i;
        }
    }
    r.truncate(k);
    return r;
}

QString MaiusculasAscii(const QString& texto) {
    QString r = texto;
    // Looping by reference changes the copy `r`, not the caller's text. "ação" becomes "AçãO".
    for (QChar& c : r) {
        if (c.unicode() >= 'a' && c.unicode() <= 'z') {
            c = QChar(c.unicode() - 32);
        }
    }
    return r;
}

void ConferirTamanhoRegistro(const QString& registro, int tamanho, const char* registroNome) {
    // The length is tested before the name is converted, so a record of the right length costs no
    // conversion; the other overload tests again and throws.
    if (registro.size() != tamanho) {
        ConferirTamanhoRegistro(registro, tamanho, QString::fromUtf8(registroNome));
    }
}

void ConferirTamanhoRegistro(const QString& registro, int tamanho, const QString& registroNome) {
    if (registro.size() != tamanho) {
        throw EFxBoleto(QStringLiteral("O registro %1 tem %2 posições; o leiaute pede %3.")
                            .arg(registroNome)
                            .arg(registro.size())
                            .arg(tamanho));
    }
}

}  // namespace banking
