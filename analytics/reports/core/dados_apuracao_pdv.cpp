/*
 * Words the title of the PDV assessment from the two sale-kind flags and fills in a product's
 * profit and cost totals.
 */
#include "analytics/reports/core/dados_apuracao_pdv.h"

namespace analytics {

QString TipoApuracaoPDV(const TFiltroApuracaoPDV& Filtro) {
    if (Filtro.VendaFiscal && !Filtro.VendaExtra)
        return QStringLiteral("Vendas PDV");
    if (Filtro.VendaExtra && !Filtro.VendaFiscal)
        return QStringLiteral("Vendas PDV Extra");
    // Reached with both flags on, and equally with both off.
    return QStringLiteral("Vendas PDV e PDV Extra");
}

QString TituloApuracaoPDV(const TFiltroApuracaoPDV& Filtro, const QString& Inicio,
                          const QString& Fim) {
    return QString::fromUtf8("%1 no período de %2 até %3")
        .arg(TipoApuracaoPDV(Filtro), Inicio, Fim);
}

// Quantidade, LucroUnitario and CustoUnitario must be set beforehand; earlier totals are
// overwritten.
void CalcularLucro(TItemApuracaoLucro& Item) {
    Item.LucroTotal = Item.Quantidade * Item.LucroUnitario;
    Item.CustoTotal = Item.Quantidade * Item.CustoUnitario;
}

}  // namespace analytics
