/*
 * Words the titles of the payment-form, card and seller-share reports. Three of them format their
 * QDate values through one helper, while the seller title takes its dates as ready text.
 */
#include "analytics/reports/core/dados_formas_pagamento.h"

namespace analytics {

namespace {

// An invalid QDate gives an empty string, so the title keeps its wording with a gap.
QString Dia(const QDate& d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

QString TituloFormaPagamento(const TPeriodoFormaPagamento& Periodo) {
    return QString::fromUtf8("Total por Forma de Pagamento do período de %1 a %2")
        .arg(Dia(Periodo.Inicio), Dia(Periodo.Fim));
}

QString TituloRecebimentoCupom(const TPeriodoFormaPagamento& Periodo) {
    return QString::fromUtf8("Total por forma de pagamento diário: período de \"%1\" até \"%2\"")
        .arg(Dia(Periodo.Inicio), Dia(Periodo.Fim));
}

QString TituloVendaCartao(const TPeriodoVendaCartao& Periodo) {
    return QString::fromUtf8("o período de %1 a %2").arg(Dia(Periodo.Inicio), Dia(Periodo.Fim));
}

QString TituloMargemVendedor(const TFiltroMargemVendedor& Filtro, const QString& Inicio,
                             const QString& Fim, const QString& Produto) {
    QString t = QString::fromUtf8("Entre %1 até %2").arg(Inicio, Fim);
    // Product codes count from 1 here, since 0 stands for every product. Trimming precedes the
    // cut, so leading spaces use up none of the 20 characters.
    if (Filtro.Produto > 0)
        t += QStringLiteral(", Produto=\"%1\"").arg(Produto.trimmed().left(20));
    return t;
}

}  // namespace analytics
