/*
 * Turns a stored company document and a stored database version into display text; input of
 * unexpected length still yields text, never an error.
 */
#include "framework/startpage/core/formatos_exibicao.h"

#include "platform/fxutil/formatadores.h"
#include "platform/fxutil/texto.h"

namespace framework {

QString FormatarDocumentoEmpresa(const QString& documento) {
    const QString kept = platform::fxutil::DigitosDocumento(documento.toUpper());
    switch (kept.size()) {
        case 11:
        case 14:
        case 15:
            return platform::fxutil::FormatarDocumento(kept);
        default:
            // The 14-place mask would drop whatever lies beyond it; a wrong document must
            // show whole.
            return kept;
    }
}

QString FormatarVersaoBanco(const QString& versao, QChar branco) {
    QString digitos;
    for (QChar c : versao) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && digitos.size() < 4) {
            digitos.append(c);
        }
    }
    QString r;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            r.append(QLatin1Char('.'));
        }
        r.append(i < digitos.size() ? digitos[i] : branco);
    }
    return r;
}

}  // namespace framework
