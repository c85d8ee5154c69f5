/*
 * Turns text into date-times and decimals. ConverterDataHora strips the zone suffix, splits date
 * from time, reorders the date fields by the picture and leaves the time to LerHora; both use
 * Numero for their unsigned fields. Date failures throw ErroConversao quoting the original text,
 * while the decimal parser answers nullopt.
 */
#include "platform/fxutil/conversao.h"

#include <QStringList>
#include <cmath>

namespace platform::fxutil {

namespace {

int Numero(const QString& parte, const QString& texto) {
    bool ok = false;
    int v = parte.toInt(&ok);
    // toInt accepts a leading sign, so signs are refused here; otherwise "+5" would pass as a
    // month.
    if (!ok || parte.isEmpty() || parte.startsWith(QChar('-')) || parte.startsWith(QChar('+'))) {
        throw ErroConversao(QStringLiteral("'%1' não é uma data válida").arg(texto).toStdString());
    }
    return v;
}

QTime LerHora(const QString& parte, const QString& texto) {
    if (parte.isEmpty()) {
        return QTime(0, 0);
    }
    // Cutting at either separator turns "08:09:10.123" into "08:09:10" before the fields are
    // counted.
    QString semFracao = parte.section(QChar('.'), 0, 0).section(QChar(','), 0, 0);
    QStringList campos = semFracao.split(QChar(':'));
    if (campos.size() < 2 || campos.size() > 3) {
        throw ErroConversao(QStringLiteral("'%1' não é uma hora válida").arg(texto).toStdString());
    }
    int h = Numero(campos[0], texto);
    int m = Numero(campos[1], texto);
    int s = campos.size() == 3 ? Numero(campos[2], texto) : 0;
    QTime t(h, m, s);
    if (!t.isValid()) {
        throw ErroConversao(QStringLiteral("'%1' não é uma hora válida").arg(texto).toStdString());
    }
    return t;
}

}  // namespace

QDateTime DataHoraZero() {
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

bool EhDataHoraZero(const QDateTime& valor) {
    return valor == DataHoraZero();
}

QDateTime ConverterDataHora(const QString& texto, const QString& formato) {
    QString t = texto.toUpper().trimmed();
    // The colon test protects a plain date: in "2024-05-07" the sixth character from the end is
    // also "-", and without it the month and day would be chopped off.
    if (t.endsWith(QChar('Z'))) {
        t.chop(1);
    } else if (t.size() > 6 && (t[t.size() - 6] == QChar('+') || t[t.size() - 6] == QChar('-')) &&
               t[t.size() - 3] == QChar(':')) {
        t.chop(6);
    }
    qsizetype corte = t.indexOf(QChar('T'));
    if (corte < 0) {
        corte = t.indexOf(QChar(' '));
    }
    QString data = corte < 0 ? t : t.left(corte);
    QString hora = corte < 0 ? QString() : t.mid(corte + 1).trimmed();
    data = data.left(10).replace(QChar('-'), QChar('/'));

    QString ordem = formato.toUpper();
    int posAno = ordem.indexOf(QStringLiteral("YYYY"));
    int posMes = ordem.indexOf(QStringLiteral("MM"));
    int posDia = ordem.indexOf(QStringLiteral("DD"));
    if (posAno < 0 || posMes < 0 || posDia < 0) {
        throw ErroConversao(
            QStringLiteral("Formato de data inválido: %1").arg(formato).toStdString());
    }
    QStringList partes;
    if (!data.contains(QChar('/')) && data.size() == 8) {
        // Compact form: the picture without its separators gives the widths.
        QString compacta = ordem;
        compacta.remove(QChar('/'));
        // Without separators the positions become offsets into the digits: DDMMYYYY gives day 0,
        // month 2, year 4.
        posAno = compacta.indexOf(QStringLiteral("YYYY"));
        posMes = compacta.indexOf(QStringLiteral("MM"));
        posDia = compacta.indexOf(QStringLiteral("DD"));
        partes = {data.mid(posAno, 4), data.mid(posMes, 2), data.mid(posDia, 2)};
    } else {
        QStringList campos = data.split(QChar('/'));
        if (campos.size() != 3) {
            throw ErroConversao(
                QStringLiteral("'%1' não é uma data válida").arg(texto).toStdString());
        }
        // Rank of each field in the picture.
        auto rank = [&](int p) { return (p > posAno) + (p > posMes) + (p > posDia); };
        partes = {campos[rank(posAno)], campos[rank(posMes)], campos[rank(posDia)]};
    }
    int ano = Numero(partes[0], texto);
    int mes = Numero(partes[1], texto);
    int dia = Numero(partes[2], texto);
    // This must come before the validity check, since 0000-00-00 is no valid QDate. The time part
    // is not read in this case.
    if (ano == 0) {
        return DataHoraZero();
    }
    QDate d(ano, mes, dia);
    if (!d.isValid()) {
        throw ErroConversao(QStringLiteral("'%1' não é uma data válida").arg(texto).toStdString());
    }
    return QDateTime(d, LerHora(hora, texto));
}

std::optional<double> ConverterDecimal(const QString& texto) {
    QString t = texto.trimmed();
    t.replace(QChar(','), QChar('.'));
    qsizetype ultimo = t.lastIndexOf(QChar('.'));
    if (ultimo >= 0) {
        QString antes = t.left(ultimo);
        antes.remove(QChar('.'));
        // "1.234,56" is "1.234.56" by now; the part before the last point loses its points, giving
        // "1234.56".
        t = antes + t.mid(ultimo);
    }
    if (t.isEmpty()) {
        return std::nullopt;
    }
    bool ok = false;
    double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

}  // namespace platform::fxutil
