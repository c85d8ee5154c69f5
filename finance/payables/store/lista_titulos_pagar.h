#pragma once

#include "finance/settlement/core/baixa_titulos.h"
#include "platform/db/memory_table.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <QVector>

namespace finance {

// The filter of the payables list as the panel holds it.
struct TFiltroTitulosPagar {
    int Situacao = 0;  // 0 "Todas", 1 "Abertas", 2 "Liquidadas", 3 "Vencidas"
    int TipoData = 0;  // 0 cadastro, 1 emissão, 2 liquidação, 3 vencimento
    QDate Inicio;
    QDate Fim;
    int Fornecedor = 0;
    int Natureza = 0;
    int TipoDocumento = 0;
    QString Documento;
};

inline const QString kMsgPeriodoInvalidoPagar =
    QString::fromUtf8("Informe as duas datas em ordem crescente ou deixe ambas em branco.");

// The condition over VWCONTAP and its named values (every typed value is a parameter); the
// period only with both dates, its end day included. EArgumentException
// kMsgPeriodoInvalidoPagar for one date alone or the start after the end.
QString MontarCondicaoTitulosPagar(const TFiltroTitulosPagar& Filtro, const QDate& Hoje,
                                   QVariantMap& Parametros);
// The caption of the applied situation: Situação "Abertas", (the name in double quotes).
QString LegendaSituacaoPagar(int Situacao);
// "00/00" of the instalment and the count.
QString ParcelasTituloPagar(int Parcela, int Parcelas);

// The calculated columns of the list for every row (added when missing): calc_VlrJuros,
// calc_VlrDescontos, calc_VlrTotal and calc_Parcelas.
void CalcularListaTitulosPagar(platform::db::MemoryTable& Lista);

// What the list hands to the settlement window for the selected rows of a table of VWCONTAP
// with its calculated fields: the codes joined by ",", and the sums over those rows of the
// principal and of the calculated interest, discount and total (the focused row's amounts
// would settle several titles with one title's money). Nature and due date of the focused row.
struct TSelecaoBaixaPagar {
    QString Registros;
    int Quantidade = 0;
    platform::base::Currency Principal, Juros, Descontos, Total;
    int Natureza = 0;
    QDateTime Vencimento;
};
TSelecaoBaixaPagar ResumirSelecaoPagar(const platform::db::MemoryTable& Lista,
                                       const QVector<int>& Posicoes, int Focada);

}  // namespace finance
