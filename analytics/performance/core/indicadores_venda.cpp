/*
 * Refuses a period of the sales indicators that lacks a date or runs backwards, and writes the
 * pieces per sale for the footer without depending on the process locale.
 */
#include "analytics/performance/core/indicadores_venda.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/fxutil/arredondamento.h"

namespace analytics {

void ValidarPeriodoIndicadores(const QDate& Inicio, const QDate& Fim) {
    if (!Inicio.isValid() || !Fim.isValid() || Inicio > Fim)
        throw framework::EArgumentException(kDatasIndicadores);
}

QString TextoPecasPorAtendimento(double Atendimentos, double Pecas) {
    if (Atendimentos == 0)
        return QStringLiteral("0");
    const double valor = platform::fxutil::ArredondarAbnt(Pecas / Atendimentos, 2, 0.00001);
    QString texto = QString::number(valor, 'f', 2);
    // Zeros go before the point: "2.50" becomes "2.5", while "2.00" becomes "2." and then "2".
    while (texto.endsWith(QLatin1Char('0')))
        texto.chop(1);
    if (texto.endsWith(QLatin1Char('.')))
        texto.chop(1);
    if (texto == QLatin1String("-0"))
        texto = QStringLiteral("0");
    return texto.replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace analytics
