#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include "analytics/analyses/core/definicao_analise.h"

namespace platform::db {
class Query;
}

namespace analytics {

// The statements of one run: every dataset becomes the common table Base, its filters narrow
// it into Recorte, and each statement groups Recorte by a subset of the grouping fields with
// the same base sums. Field codes come only from the catalogue; every filter value is the
// bound parameter Filtro<i>.
struct TPlanoSQLAnalise {
    QString Recorte;        // the common tables, ending with the cut
    QString Linhas;         // the full grouping
    QString Total;          // the whole cut
    QStringList Grupos;     // grouping codes: rows, then columns
    QStringList Subtotais;  // 2^n texts; element m (1..2^n-2) groups the positions set in m
};

// Refuses an invalid definition (its messages joined by CR LF) and a panel ("Painel não é um
// conjunto SQL."), then writes the plan.
TPlanoSQLAnalise MontarPlanoSQLAnalise(const TDefinicaoAnalise& Definicao);

// The grouping and label expressions of a group field of the dataset; a measure raises
// "Campo não é um agrupamento disponível: <code>.", an unknown code the catalogue's message.
QString ExpressaoGrupoAnalise(const QString& Conjunto, const QString& Campo);
QString ExpressaoRotuloAnalise(const QString& Conjunto, const QString& Campo);
// The base sums of a statement: VALOR, CONTAGEM, and QUANTIDADE, UNIDADES, DESCONTO where the
// dataset has them.
QString SQLMedidasAnalise(const QString& Conjunto);
// The cut followed by the grouping of the positions set in Mascara, at most 5001 groups.
QString SQLAgrupamentoAnalise(const QString& Recorte, const QString& Conjunto,
                              const QStringList& Grupos, int Mascara);
// The base text of a dataset (the common tables up to Base).
QString SQLBaseAnalise(const QString& Conjunto);

// Gives every parameter of the prepared statement its value: the period, the reference date,
// the sales base's own filters neutral, and the definition's filters; any other name raises
// EArgumentoAnalise "Parâmetro desconhecido: <name>.".
void VincularParametrosAnalise(platform::db::Query& Consulta, const TDefinicaoAnalise& Definicao,
                               const TPeriodoAnalise& Periodo, TDateTime Referencia);

}  // namespace analytics
