/*
 * Builds the cross table in two passes: the first collects the distinct days and forms, the second
 * adds each receipt to its cell and totals. The sorting has to come between them, since the
 * positions in Dias and Formas are the indexes of Celulas, TotalDia and TotalForma.
 */
#include "analytics/reports/core/tabela_recebimentos.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace analytics {

using platform::base::Currency;

TTabelaRecebimentos MontarTabelaRecebimentos(const QVector<TRecebimentoDiarioCupom>& Linhas) {
    TTabelaRecebimentos t;
    for (const TRecebimentoDiarioCupom& l : Linhas) {
        if (!t.Formas.contains(l.Finalizadora))
            t.Formas << l.Finalizadora;
        if (!t.Dias.contains(l.Emissao))
            t.Dias << l.Emissao;
    }
    QCollator portugues{QLocale(QLocale::Portuguese, QLocale::Brazil)};
    std::sort(t.Formas.begin(), t.Formas.end(),
              [&](const QString& a, const QString& b) { return portugues.compare(a, b) < 0; });
    std::sort(t.Dias.begin(), t.Dias.end());
    t.Celulas = QVector<QVector<QVariant>>(t.Dias.size(), QVector<QVariant>(t.Formas.size()));
    t.TotalDia = QVector<Currency>(t.Dias.size());
    t.TotalForma = QVector<Currency>(t.Formas.size());
    for (const TRecebimentoDiarioCupom& l : Linhas) {
        const auto d = t.Dias.indexOf(l.Emissao);
        const auto f = t.Formas.indexOf(l.Finalizadora);
        QVariant& c = t.Celulas[d][f];
        // A null cell starts from zero, so receipts of 10 and 5 for one day and form give 15,
        // while an untouched cell stays null.
        c = QVariant::fromValue((c.isNull() ? Currency() : c.value<Currency>()) + l.Valor);
        t.TotalDia[d] += l.Valor;
        t.TotalForma[f] += l.Valor;
        t.Total += l.Valor;
    }
    return t;
}

}  // namespace analytics
