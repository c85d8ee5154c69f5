/*
 * Turns an editor's data into one text that can be compared with an earlier one; the length before
 * each text keeps neighbouring fields apart.
 */
#include "framework/settings/core/assinatura_editor.h"

namespace framework {

namespace {

// "EMAIL" must match as a whole and "SMTP_" only at the start, so "EMAIL_COPIA" and "XSMTP_" stay
// in the signature.
bool CampoDeEmail(const QString& nome) {
    return nome.compare(QLatin1String("EMAIL"), Qt::CaseInsensitive) == 0 ||
           nome.startsWith(QLatin1String("SMTP_"), Qt::CaseInsensitive);
}

}  // namespace

QString AssinaturaCampos(const QList<TCampoAssinatura>& campos, bool semEmail) {
    QString assinatura;
    for (const TCampoAssinatura& campo : campos) {
        if (!campo.Dados || (semEmail && CampoDeEmail(campo.Nome))) {
            continue;
        }
        assinatura += QString::number(campo.Texto.size()) + QLatin1Char(':') + campo.Texto;
    }
    return assinatura;
}

QString AcrescentarTextosAvulsos(const QString& assinatura, const QStringList& textos) {
    QString resultado = assinatura;
    for (const QString& texto : textos) {
        resultado += QChar(1) + texto;
    }
    return resultado;
}

}  // namespace framework
