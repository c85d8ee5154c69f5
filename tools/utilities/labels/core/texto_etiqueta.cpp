/*
 * Cleans, pads and masks short texts for the label screens and reports, working on copies and
 * keeping no state. The phone mask builds on the digit filter and the padding; the product code is
 * formatted on its own.
 */
#include "tools/utilities/labels/core/texto_etiqueta.h"

namespace tools::labels {

QString FiltrarCaracteres(const QString& texto, QChar caractere) {
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        if (caractere.isNull() ? (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                               : c != caractere) {
            r.append(c);
        }
    }
    return r;
}

QString CompletarTexto(const QString& texto, QChar preenchimento, int largura) {
    if (texto.size() > largura) {
        return texto.left(largura);
    }
    return texto + QString(largura - texto.size(), preenchimento);
}

QString FormatarTelefone(const QString& texto) {
    // Padding to 17 keeps at() in range: the mask has ten asterisks, so the index stops at 9 even
    // when the text has no digits.
    const QString digitos = CompletarTexto(FiltrarCaracteres(texto), QLatin1Char(' '), 17);
    QString r = QStringLiteral("(0xx**) ****.****");
    qsizetype proximo = 0;
    for (QChar& c : r) {
        if (c == QLatin1Char('*')) {
            c = digitos.at(proximo++);
        }
    }
    return r;
}

QString TextoCodigoEtiqueta(qint64 codigo) {
    // The format "000"."000": at least six digits, a literal dot before the last three.
    const QString digitos =
        QString::number(codigo < 0 ? -codigo : codigo).rightJustified(6, QLatin1Char('0'));
    // The sign goes on after the padding, so -7 gives "-000.007".
    return (codigo < 0 ? QStringLiteral("-") : QString()) + digitos.left(digitos.size() - 3) +
           QLatin1Char('.') + digitos.right(3);
}

}  // namespace tools::labels
