#pragma once

#include "analytics/reports/core/dados_formas_pagamento.h"

#include <QStringList>
#include <QVector>

namespace analytics {

// The daily receipts as a cross table: one row per day and one column per payment form, both
// ascending (forms in Portuguese order), each cell the day's sum in that form (null when the
// day had none), with each day's and each form's total and the grand total.
struct TTabelaRecebimentos {
    QStringList Formas;
    QVector<QDate> Dias;
    QVector<QVector<QVariant>> Celulas;  // [day][form]: Currency or null
    QVector<platform::base::Currency> TotalDia;
    QVector<platform::base::Currency> TotalForma;
    platform::base::Currency Total;
};

TTabelaRecebimentos MontarTabelaRecebimentos(const QVector<TRecebimentoDiarioCupom>& Linhas);

}  // namespace analytics
