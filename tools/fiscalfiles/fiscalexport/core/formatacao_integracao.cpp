/*
 * Turns single values into the field texts of the integration file. Each routine pads or cuts its
 * text to the asked width and passes it through ComSeparador last, so the "|" stays outside the
 * width. Numbers and left-padded texts share Esquerda, which keeps one padding rule for both.
 */
#include "tools/fiscalfiles/fiscalexport/core/formatacao_integracao.h"

namespace tools::fiscalexport {
namespace {

QString ComSeparador(QString texto, bool separador) {
    if (separador) {
        texto.prepend(QLatin1Char('|'));
    }
    return texto;
}

QString Esquerda(const QString& texto, int largura, QChar preenchimento) {
    // A width of zero or less sets no limit here and the text passes whole, while CompletarDireita
    // returns an empty text for such a width.
    if (largura > 0 && texto.size() > largura) {
        return texto.left(largura);
    }
    const qsizetype faltam = qMax<qsizetype>(0, largura - texto.size());
    return QString(faltam, preenchimento) + texto;
}

QString Inteiro(std::int64_t valor, int largura, QChar preenchimento) {
    return Esquerda(QString::number(valor), largura, preenchimento);
}

}  // namespace

QString CompletarDireita(const QString& texto, int largura, QChar preenchimento, bool separador) {
    QString r = texto.size() > largura ? texto.left(qMax(0, largura)) : texto;
    if (r.size() < largura) {
        r += QString(largura - r.size(), preenchimento);
    }
    return ComSeparador(r, separador);
}

QString CompletarEsquerda(const QString& texto, int largura, QChar preenchimento, bool separador) {
    return ComSeparador(Esquerda(texto, largura, preenchimento), separador);
}

QString FormatarData(const QString& mascara, const QDate& data, bool separador) {
    // The trim serves the blank test alone: a mask with other characters keeps its outer spaces,
    // and they reach the result.
    const QString m = mascara.trimmed().isEmpty() ? QStringLiteral("yyyymmdd") : mascara;
    const QDate d = data.isValid() ? data : DataZero();
    int ano = 0, mes = 0, dia = 0;
    d.getDate(&ano, &mes, &dia);
    const auto dois = [](int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); };
    QString r;
    for (qsizetype i = 0; i < m.size();) {
        const QString resto = m.mid(i).toLower();
        // The four-letter year is tried before the two-letter one; otherwise 2024 would come out
        // as "2424".
        if (resto.startsWith(QLatin1String("yyyy"))) {
            r += QString::number(ano).rightJustified(4, QLatin1Char('0'));
            i += 4;
        } else if (resto.startsWith(QLatin1String("yy"))) {
            r += dois(ano % 100);
            i += 2;
        } else if (resto.startsWith(QLatin1String("dd"))) {
            r += dois(dia);
            i += 2;
        } else if (resto.startsWith(QLatin1String("mm"))) {
            r += dois(mes);
            i += 2;
        } else {
            r += m[i];
            ++i;
        }
    }
    return ComSeparador(r, separador);
}

QString FormatarInteiro(std::int64_t valor, int largura, QChar preenchimento, bool separador) {
    return ComSeparador(Inteiro(valor, largura, preenchimento), separador);
}

QString FormatarDecimalFixo(int largura, int decimais, QChar preenchimento,
                            platform::base::Currency valor, bool separador) {
    const int casas = qBound(0, decimais, 4);
    std::int64_t escala = 1;
    for (int i = casas; i < 4; ++i) {
        escala *= 10;
    }
    // Raw counts ten-thousandths, so the division drops just the zeros the rounding left: 12.3456
    // at two places becomes 123500, and 123500 / 100 gives 1235.
    const std::int64_t inteiro = valor.RoundHalfAwayFromZero(casas).Raw() / escala;
    return ComSeparador(Inteiro(inteiro, largura, preenchimento), separador);
}

}  // namespace tools::fiscalexport
