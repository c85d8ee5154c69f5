#include "banking/cnab/core/linha_retorno.h"

#include <QDate>
#include <algorithm>

#include "banking/cnab/core/fx_boleto_erro.h"

namespace banking {

using platform::base::Currency;

namespace {

bool SoDigitos(const QString& t) {
    if (t.isEmpty()) {
        return false;
    }
    for (QChar c : t) {
        if (c.unicode() < '0' || c.unicode() > '9') {
            return false;
        }
    }
    return true;
}

bool SoZerosOuBrancos(const QString& t) {
    for (QChar c : t) {
        if (c != QChar('0') && c != QChar(' ')) {
            return false;
        }
    }
    return true;
}

}  // namespace

LinhaRetorno::LinhaRetorno(const QString& texto, int numero, int anoReferencia)
    : texto_(texto), numero_(numero), anoReferencia_(anoReferencia) {}

QString LinhaRetorno::Copiar(int pos, int len) const {
    if (len <= 0) {
        return {};
    }
    QString r = pos >= 1 ? texto_.mid(pos - 1, len) : QString();
    if (r.size() < len) {
        r = r.leftJustified(len, QChar(' '));
    }
    return r;
}

qint64 LinhaRetorno::Inteiro(int pos, int len, qint64 padrao) const {
    QString t = Aparado(pos, len);
    if (!SoDigitos(t)) {
        return padrao;
    }
    bool ok = false;
    qint64 v = t.toLongLong(&ok);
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
    QString bruto = Copiar(pos, len);
    if (SoZerosOuBrancos(bruto)) {
        return Currency();
    }
    QString t = bruto.trimmed();
    bool ok = false;
    qint64 centavos = SoDigitos(t) && t.size() <= 17 ? t.toLongLong(&ok) : 0;
    if (!ok) {
        if (estrita_) {
            Falhar(pos, len, QStringLiteral("valor não numérico"));
        }
        return Currency();
    }
    return Currency::FromRaw(centavos * 100);
}

platform::base::TDateTime LinhaRetorno::Data(int posDia, int posMes, int posAno,
                                             int larguraAno) const {
    QString dia = Copiar(posDia, 2);
    QString mes = Copiar(posMes, 2);
    QString ano = Copiar(posAno, larguraAno);
    if (SoZerosOuBrancos(dia + mes + ano)) {
        return 0;
    }
    int inicio = std::min({posDia, posMes, posAno});
    int fim = std::max({posDia + 1, posMes + 1, posAno + larguraAno - 1});
    QDate d;
    if (SoDigitos(dia) && SoDigitos(mes) && SoDigitos(ano)) {
        int a = ano.toInt();
        if (larguraAno == 2) {
            // Two-digit years fall within 50 years of the reference year.
            int seculo = anoReferencia_ - anoReferencia_ % 100;
            a += seculo;
            if (a > anoReferencia_ + 50) {
                a -= 100;
            } else if (a <= anoReferencia_ - 50) {
                a += 100;
            }
        }
        d = QDate(a, mes.toInt(), dia.toInt());
    }
    if (!d.isValid()) {
        if (estrita_) {
            Falhar(inicio, fim - inicio + 1, QStringLiteral("data inválida"));
        }
        return 0;
    }
    return platform::base::DateToTDateTime(d);
}

}  // namespace banking
