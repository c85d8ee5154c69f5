/*
 * Adds up the ICMS items of one kind into three captioned rows, one per CFOP group, in a single
 * pass. The rows exist before the pass, so the result has three entries even for an empty list.
 */
#include "analytics/reports/core/dados_apuracao_icms.h"

namespace analytics {

QVector<TSubtotalICMS> SubtotaisICMS(const QVector<TItemApuracaoICMS>& Itens, const QString& Tipo) {
    const bool entradas = Tipo == QLatin1String("E");
    QVector<TSubtotalICMS> r =
        entradas ? QVector<TSubtotalICMS>{{QStringLiteral("1.000 DO ESTADO")},
                                          {QStringLiteral("2.000 DE OUTROS ESTADOS")},
                                          {QStringLiteral("3.000 DO EXTERIOR")}}
                 : QVector<TSubtotalICMS>{{QStringLiteral("5.000 PARA O ESTADO")},
                                          {QStringLiteral("6.000 PARA OUTROS ESTADOS")},
                                          {QStringLiteral("7.000 PARA O EXTERIOR")}};
    const int primeiro = entradas ? 1 : 5;
    for (const TItemApuracaoICMS& i : Itens) {
        if (i.Tipo != Tipo)
            continue;
        // Turns the group digit into a row: exit group "6" gives 6 - 5 = 1, the second row. Text
        // that is no number converts to 0, so it comes out negative and is skipped.
        const int g = i.GrupoCFOP.toInt() - primeiro;
        if (g < 0 || g > 2)
            continue;
        TSubtotalICMS& s = r[g];
        s.Contabil += i.Contabil;
        s.BaseICMS += i.BaseICMS;
        s.Imposto += i.Imposto;
        s.Isentas += i.Isentas;
        s.Outras += i.Outras;
    }
    return r;
}

}  // namespace analytics
