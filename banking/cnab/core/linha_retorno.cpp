/*
 * Reads typed values out of one line of a bank return file. The readers take their characters
 * through Vista, which cuts a field at the line's end, then test them for blanks or zeros and for
 * digits before converting. What fails to convert as an amount or a date becomes zero, or goes to
 * Falhar when the line was set strict, so SetEstrita must be called before those reads.
 */
#include "banking/cnab/core/linha_retorno.h"

#include <QDate>
#include <algorithm>

#include "banking/cnab/core/fx_boleto_erro.h"

namespace banking {

using platform::base::Currency;

namespace {

// True when the field is `len` characters of digits (a field cut by the line's end is not).
bool SoDigitos(QStringView t, qsizetype len) {
    // An empty view is refused even for length 0, so text that is all digits has at least one.
    if (t.isEmpty() || t.size() != len) {
        return false;
    }
    for (QChar c : t) {
        if (c.unicode() < '0' || c.unicode() > '9') {
            return false;
        }
    }
    return true;
}

bool SoDigitos(QStringView t) {
    return SoDigitos(t, t.size());
}

// Blanks past the line's end count as blanks.
bool SoZerosOuBrancos(QStringView t) {
    // An empty view passes, so a field wholly past the line's end reads as zero.
    for (QChar c : t) {
        if (c != QChar('0') && c != QChar(' ')) {
            return false;
        }
    }
    return true;
}

// Digits already checked, at most 18 of them.
qint64 Digitos(QStringView t) {
    qint64 v = 0;
    for (QChar c : t) {
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

}  // namespace

LinhaRetorno::LinhaRetorno(const QString& texto, int numero, int anoReferencia)
    : texto_(texto), numero_(numero), anoReferencia_(anoReferencia) {}

QStringView LinhaRetorno::Vista(int pos, int len) const {
    // Positions start at 1. On a line of 240, pos 238 with len 5 yields the three characters
    // 238-240.
    if (len <= 0 || pos < 1 || pos > texto_.size()) {
        return {};
    }
    return QStringView(texto_).mid(pos - 1, std::min<qsizetype>(len, texto_.size() - pos + 1));
}

QString LinhaRetorno::Copiar(int pos, int len) const {
    if (len <= 0) {
        return {};
    }
    const QStringView v = Vista(pos, len);
    if (v.size() == len) {
        return v.toString();
    }
    QString r(len, QChar(' '));
    std::copy(v.begin(), v.end(), r.begin());
    return r;
}

qint64 LinhaRetorno::Inteiro(int pos, int len, qint64 padrao) const {
    const QStringView t = Vista(pos, len).trimmed();
    // A blank field trims to nothing and returns `padrao`, not 0.
    if (!SoDigitos(t)) {
        return padrao;
    }
    // Eighteen digits fit in a qint64; longer text needs the conversion that reports overflow.
    if (t.size() <= 18) {
        return Digitos(t);
    }
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    return ok ? v : padrao;
}

void LinhaRetorno::Falhar(int pos, int len, const QString& oQue) const {
    throw EFxBoleto(QStringLiteral("Linha %1, posições %2 a %3: %4 \"%5\".")
                        .arg(numero_)
                        .arg(pos)
                        .arg(pos + len - 1)
                        .arg(oQue)
                        .arg(Copiar(pos, len)));
}

Currency LinhaRetorno::Valor(int pos, int len) const {
    const QStringView bruto = Vista(pos, len);
    if (SoZerosOuBrancos(bruto)) {
        return Currency();
    }
    const QStringView t = bruto.trimmed();
    if (!SoDigitos(t) || t.size() > 17) {
        if (estrita_) {
            Falhar(pos, len, QStringLiteral("valor não numérico"));
        }
        return Currency();
    }
    // The raw unit is a hundredth of a cent: "12345" gives 1234500, which is 123.45.
    return Currency::FromRaw(Digitos(t) * 100);
}

platform::base::TDateTime LinhaRetorno::Data(int posDia, int posMes, int posAno,
                                             int larguraAno) const {
    const QStringView dia = Vista(posDia, 2);
    const QStringView mes = Vista(posMes, 2);
    const QStringView ano = Vista(posAno, larguraAno);
    if (SoZerosOuBrancos(dia) && SoZerosOuBrancos(mes) && SoZerosOuBrancos(ano)) {
        return 0;
    }
    // The error names one span around the three parts: day 10, month 12 and two-digit year 14 give
    // 10 to 15.
    int inicio = std::min({posDia, posMes, posAno});
    int fim = std::max({posDia + 1, posMes + 1, posAno + larguraAno - 1});
    QDate d;
    if (SoDigitos(dia, 2) && SoDigitos(mes, 2) && SoDigitos(ano, larguraAno)) {
        int a = static_cast<int>(Digitos(ano));
        if (larguraAno == 2) {
            // Two-digit years fall within 50 years of the reference year.
            int seculo = anoReferencia_ - anoReferencia_ % 100;
            // With reference 2024, "74" stays 2074 and "80" becomes 1980; with 1990, "30" becomes
            // 2030.
            a += seculo;
            if (a > anoReferencia_ + 50) {
                a -= 100;
            } else if (a <= anoReferencia_ - 50) {
                a += 100;
            }
        }
        d = QDate(a, static_cast<int>(Digitos(mes)), static_cast<int>(Digitos(dia)));
    }
    // A null date, from parts that are not digits, and an impossible one such as 31/02 both end
    // here.
    if (!d.isValid()) {
        if (estrita_) {
            Falhar(inicio, fim - inicio + 1, QStringLiteral("data inválida"));
        }
        return 0;
    }
    return platform::base::DateToTDateTime(d);
}

}  // namespace banking
