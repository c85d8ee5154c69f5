/*
 * Turns texts of an imported note into yes/no answers and one-letter keys; the functions share no
 * state and report no error, so a text that cannot be read falls to a default answer.
 */
#include "tools/nfeimport/note/core/utilitarios_importacao.h"

#include "platform/base/text_encoding.h"
#include "platform/fxutil/gtin.h"

#include <QLocale>
#include <cmath>

namespace tools::nfeimport {

bool NumeroPositivo(const QString& texto) {
    const QString t = texto.trimmed();
    bool ok = false;
    // The Brazilian reading goes first: "1.234,5" needs it, as the C locale reads no decimal
    // comma. "12.50" fails here, a dot being the thousands sign, and is left to the second
    // attempt.
    double valor = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(t, &ok);
    if (!ok)
        valor = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(valor))
        valor = 0;
    return valor > 0;
}

bool CodigoBarrasValido(const QString& texto) {
    bool cabe = true;
    const QString convertido =
        platform::base::DecodeWindows1252(platform::base::EncodeWindows1252(texto, &cabe));
    return cabe && platform::fxutil::ValidarGTIN(convertido);
}

bool Tributado(const QString& situacao) {
    return situacao == QStringLiteral("T");
}

// The service code wins over the CST: "60" with "14.01" gives "S", while "60" alone gives "F".
QString LetraSituacaoTributaria(const QString& cstB, const QString& codigoServico) {
    bool ok = false;
    const double servico = QLocale::c().toDouble(codigoServico.trimmed(), &ok);
    if (ok && servico > 0)
        return QStringLiteral("S");
    const QString cst = cstB.trimmed();
    for (const char* isento : {"30", "40", "41", "50", "51"})
        if (cst == QLatin1String(isento))
            return QStringLiteral("I");
    if (cst == QStringLiteral("60"))
        return QStringLiteral("F");
    return QStringLiteral("T");
}

QString CodigoTributacaoISSQN(dfe::nfe::TISSQNcSitTrib tributacao) {
    const QString codigo = dfe::nfe::ISSQNcSitTribToStr(tributacao);
    return codigo.isEmpty() ? QStringLiteral("N") : codigo;
}

}  // namespace tools::nfeimport
