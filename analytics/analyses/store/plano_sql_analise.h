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
// the same base sums. A sales cut is read once (Carga) into the working table of the read's
// transaction, and the groupings read Recorte from there. Field codes come only from the catalogue;
// every filter value is the bound parameter Filtro<i>.
struct TPlanoSQLAnalise {
    QString Recorte;        // the common tables, ending with the cut
    QString Carga;          // sales: fills TMP_CA_RECORTE from the cut, run before the others
    QString Linhas;         // the full grouping
    QString Total;          // the whole cut
    QStringList Grupos;     // grouping codes: rows, then columns
    QStringList Subtotais;  // 2^n texts; element m (1..2^n-2) groups the positions set in m
};

// Refuses an invalid definition (its messages joined by CR LF) and a panel ("Painel não é um
// conjunto SQL."), then writes the plan. Without Unidades a sales cut may lack the product's
// columns (UNIDADE) where no grouping or filter field reads them, as a drill-down's.
TPlanoSQLAnalise MontarPlanoSQLAnalise(const TDefinicaoAnalise& Definicao, bool Unidades = true);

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
// The base text of a dataset (the common tables up to Base). A sales Base holds the names of
// the grouping and filter fields in Campos only, and the product's columns (its name, brand,
// department and unit) where Unidades is set or a field of Campos is the product's.
QString SQLBaseAnalise(const QString& Conjunto, const QStringList& Campos, bool Unidades);
// The insert of a sales cut into TMP_CA_RECORTE: one row per document, unit and the product
// fields in Grupos, with the names of the fields in Grupos and the sums.
QString SQLCargaRecorteAnalise(const QString& Recorte, const QStringList& Grupos);

// The input list of an execute block over the plan's texts: "(Inicio timestamp = :Inicio, ...)"
// with the period, the reference date and the filters, typed as VincularParametrosAnalise binds
// them (a filter by its operator and field), so that the block's body reads them by name.
QString SQLEntradasBlocoAnalise(const TDefinicaoAnalise& Definicao);

// Gives every parameter of the prepared statement its value: the period, the reference date,
// the sales base's own filters neutral, and the definition's filters; any other name raises
// EArgumentoAnalise "Parâmetro desconhecido: <name>.".
void VincularParametrosAnalise(platform::db::Query& Consulta, const TDefinicaoAnalise& Definicao,
                               const TPeriodoAnalise& Periodo, TDateTime Referencia);

}  // namespace analytics
