#pragma once

#include "platform/db/query.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

namespace platform::db {
class Connection;
class MemoryTable;
}  // namespace platform::db

namespace analytics {

// One point of a performance chart: its label, its key (the day, the hour or the month's
// reference; null for the group without an hour) and its value.
struct TValorGrafico {
    QString Rotulo;
    QVariant Chave;
    double Valor = 0;
};

// The statements of the sales window over VW_PRODUTO_VENDA.
QString SQLVendaPeriodo();       // per month of :DT_INICIAL to :DT_FINAL
QString SQLVendaMes();           // per day of :par_dtinicial to :par_dtfinal
QString SQLVendaDia();           // per hour of :dt_venda
QString SQLVendaDiariaGlobal();  // per hour of :dt_inicial to :dt_final

// The sales window's four queries on the window's connection; each read closes its query
// first and leaves it closed.
class TConsultasDesempenhoVenda {
public:
    explicit TConsultasDesempenhoVenda(platform::db::Connection& Conexao);

    // Per month: label and key the reference "yyyy/mm".
    QVector<TValorGrafico> VendaPeriodo(const QDate& Inicio, const QDate& Fim);
    // Per day: label dd/mm/yyyy, key the day.
    QVector<TValorGrafico> VendaMes(const QDate& Inicio, const QDate& Fim);
    // Per hour of one day and of a range: label and key the hour.
    QVector<TValorGrafico> VendaDia(const QDate& Dia);
    QVector<TValorGrafico> VendaDiariaGlobal(const QDate& Inicio, const QDate& Fim);

    platform::db::Query qryVendaPeriodo;
    platform::db::Query qryVendaMes;
    platform::db::Query qryVendaDia;
    platform::db::Query qryVendaDiariaGlobal;
};

// The product window's four queries on the window's connection: the ABC curve and, for one
// product, its quantities per day of the range, per hour of one day and per hour of the range
// (the group without an hour has a null key). Ranges are half-open: Inicio to FimExclusivo.
class TConsultasDesempenhoProduto {
public:
    explicit TConsultasDesempenhoProduto(platform::db::Connection& Conexao);

    // The curve by value or by quantity into the table (its rows, ranked); the query is
    // closed again.
    void CurvaABC(bool PorValor, const QDate& Inicio, const QDate& Fim,
                  platform::db::MemoryTable& Destino);
    QVector<TValorGrafico> VendaProdutoPeriodo(int Produto, const QDate& Inicio,
                                               const QDate& FimExclusivo);
    QVector<TValorGrafico> VendaProdutoDia(int Produto, const QDate& Dia);
    QVector<TValorGrafico> VendaHoraGeral(int Produto, const QDate& Inicio,
                                          const QDate& FimExclusivo);

    platform::db::Query qryCurvaABC;
    platform::db::Query qryVendaProdutoPeriodo;
    platform::db::Query qryVendaProdutoDia;
    platform::db::Query qryVendaHoraGeral;
};

}  // namespace analytics
