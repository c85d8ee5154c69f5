/*
 * Turns a QVariant into the text of a field plus the flags that call it empty or invalid.
 * FormatarConteudoComum chooses by kind, using PadLeft and SoDigitos for numbers and codes and
 * ComoDataHora and DataVazia for dates. No state is kept between calls.
 */
#include "dfe/xml/core/conteudo_campo.h"

#include <QTime>

namespace dfe::campo {

QString PadLeft(const QString& s, int size) {
    return s.size() < size ? QString(size - s.size(), QLatin1Char('0')) + s : s;
}

bool SoDigitos(const QString& s) {
    if (s.isEmpty())
        return false;
    // The range is compared by hand because QChar::isDigit also accepts the digits of other
    // scripts.
    for (const QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

int CasasDecimais(TFxTipoCampo tipo) {
    switch (tipo) {
        case TFxTipoCampo::tcDe1:
            return 1;
        case TFxTipoCampo::tcDe2:
            return 2;
        case TFxTipoCampo::tcDe3:
            return 3;
        case TFxTipoCampo::tcDe4:
            return 4;
        case TFxTipoCampo::tcDe5:
            return 5;
        case TFxTipoCampo::tcDe6:
            return 6;
        case TFxTipoCampo::tcDe7:
            return 7;
        case TFxTipoCampo::tcDe8:
            return 8;
        case TFxTipoCampo::tcDe10:
            return 10;
        default:
            return -1;
    }
}

QDateTime ComoDataHora(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<QDate>())
        return QDateTime(v.toDate(), QTime(0, 0));
    // The date given to a bare time is the one DataVazia takes as empty, so a QTime passed to a
    // date kind comes out empty.
    if (v.metaType() == QMetaType::fromType<QTime>())
        return QDateTime(QDate(1899, 12, 30), v.toTime());
    return v.toDateTime();
}

bool DataVazia(const QDate& d) {
    return !d.isValid() || d == QDate(1899, 12, 30);
}

bool FormatarConteudoComum(TFxTipoCampo tipo, const QVariant& valor, int min, int ocorrencia,
                           TConteudoCampo& campo) {
    using T = TFxTipoCampo;
    // Clears what an earlier call left, so a false return also leaves campo blank.
    campo = {};
    switch (tipo) {
        case T::tcStr:
        case T::tcEsp:
            campo.texto = valor.toString().trimmed();
            campo.vazio = campo.texto.isEmpty();
            // SoDigitos refuses an empty text, so an empty tcEsp has both vazio and invalido set.
            campo.invalido = tipo == T::tcEsp && !SoDigitos(campo.texto);
            return true;
        case T::tcStrOrig:
            campo.texto = valor.toString();
            campo.vazio = campo.texto.isEmpty();
            return true;
        case T::tcNumStr:
            campo.texto = PadLeft(valor.toString().trimmed(), min);
            // Judged on the unpadded text: with min 3, an empty value has already become "000" in
            // campo.texto.
            campo.vazio = valor.toString().trimmed().isEmpty();
            return true;
        case T::tcInt:
        case T::tcInt64: {
            bool ok = false;
            const QString t = valor.toString().trimmed();
            qint64 n = 0;
            // Text that does not parse or does not fit becomes 0: "3000000000" gives 0 as tcInt
            // but is kept as tcInt64.
            if (tipo == T::tcInt) {
                const int v = t.toInt(&ok);
                n = ok ? v : 0;
            } else {
                const qint64 v = t.toLongLong(&ok);
                n = ok ? v : 0;
            }
            campo.texto = QString::number(n);
            // Tested before the padding, which would turn "0" into "000". Zero is empty only when
            // ocorrencia is 0.
            campo.vazio = campo.texto == QLatin1String("0") && ocorrencia == 0;
            campo.texto = PadLeft(campo.texto, min);
            return true;
        }
        case T::tcDat:
        case T::tcDatCFe:
        case T::tcDatVcto:
        case T::tcDatHor: {
            const QDateTime dt = ComoDataHora(valor);
            campo.vazio = DataVazia(dt.date());
            if (campo.vazio)
                return true;
            if (tipo == T::tcDat)
                campo.texto = dt.date().toString(QStringLiteral("yyyy-MM-dd"));
            else if (tipo == T::tcDatCFe)
                campo.texto = dt.date().toString(QStringLiteral("yyyyMMdd"));
            else if (tipo == T::tcDatVcto)
                campo.texto = dt.date().toString(QStringLiteral("dd/MM/yyyy"));
            else
                campo.texto = dt.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
            return true;
        }
        case T::tcHor:
        case T::tcHorCFe: {
            const QTime t = ComoDataHora(valor).time();
            // Midnight counts as no time, and milliseconds are not looked at, so 00:00:00.500 is
            // empty too.
            campo.vazio = !t.isValid() || (t.hour() == 0 && t.minute() == 0 && t.second() == 0);
            if (!campo.vazio)
                campo.texto = t.toString(tipo == T::tcHor ? QStringLiteral("HH:mm:ss")
                                                          : QStringLiteral("HHmmss"));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace dfe::campo
