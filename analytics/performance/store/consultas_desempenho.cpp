/*
 * Runs the chart queries of the two performance windows and turns their rows into points with a
 * label, a key and a value. Apart from the ABC curve, the queries are prepared in the
 * constructors, and a read then only closes its query, binds new values, collects the rows and
 * closes it again. Ler does the collecting for the reads keyed by their first column; the monthly
 * read has its own loop, and the curve goes straight into a memory table. A read that fails also
 * closes its query before the exception goes on.
 */
#include "analytics/performance/store/consultas_desempenho.h"

#include "analytics/dashboard/store/sql_desempenho_produto.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"

namespace analytics {

using platform::db::Query;

namespace {

// A null hour gives an empty text and not "0", which would stand for midnight.
QString Hora(const platform::db::Field& Campo) {
    return Campo.IsNull() ? QString() : QString::number(Campo.AsInteger());
}

// Reads the query's rows into points: the label and key from the first field (a date, an
// hour or a text), the value from the named field; the query is closed again.
QVector<TValorGrafico> Ler(Query& Consulta, const QString& CampoValor) {
    QVector<TValorGrafico> r;
    try {
        Consulta.Open();
        for (; !Consulta.Eof(); Consulta.Next()) {
            // The key is taken by position, so a statement read here must select its grouping
            // column first.
            const platform::db::Field& chave = Consulta.Fields(0);
            TValorGrafico v;
            // Tested before the type, so that the group without an hour keeps a null key and an
            // empty label instead of reaching the conversions below.
            if (chave.IsNull()) {
                v.Chave = QVariant();
            } else if (chave.Type() == platform::db::FieldType::Date) {
                v.Chave = chave.AsDate();
                v.Rotulo = chave.AsDate().toString(QStringLiteral("dd/MM/yyyy"));
            } else if (chave.Type() == platform::db::FieldType::VarChar ||
                       chave.Type() == platform::db::FieldType::Char) {
                // A CHAR value can come padded with blanks to the length of its column; label and
                // key both use the trimmed text.
                v.Rotulo = chave.AsString().trimmed();
                v.Chave = v.Rotulo;
            } else {
                // Types not named above are read as whole numbers: hour 14 gives the key 14 and
                // the label "14".
                v.Chave = chave.AsInteger();
                v.Rotulo = Hora(chave);
            }
            const platform::db::Field& valor = Consulta.FieldByName(CampoValor);
            // A sum over nothing but nulls is itself null; it becomes 0, so the point stays in the
            // chart.
            v.Valor = valor.IsNull() ? 0 : valor.AsFloat();
            r.append(v);
        }
    } catch (...) {
        // Closes the query for the next read and passes the same exception on; the points
        // collected so far are dropped.
        Consulta.Close();
        throw;
    }
    Consulta.Close();
    return r;
}

}  // namespace

// The numbers in "group by" and "order by" are column positions, here year and then month, so they
// must change along with the select list. March 2024 gives the reference "2024/03", the form that
// MesDaReferencia reads.
QString SQLVendaPeriodo() {
    return QStringLiteral(
        "select extract(month from DT_VENDA) as MES, extract(year from DT_VENDA) as ANO,\r\n"
        "  lpad(extract(year from DT_VENDA), 4, '0') || '/' || lpad(extract(month from "
        "DT_VENDA), 2, '0') as REFERENCIA,\r\n"
        "  sum(VL_TOTAL) as VL_TOTAL\r\n"
        "from VW_PRODUTO_VENDA\r\n"
        "where DT_VENDA between :DT_INICIAL and :DT_FINAL\r\n"
        "group by 1, 2, 3\r\n"
        "order by 2, 1");
}

// Both ends of the range are included. A day without rows in the view gives no row here, so the
// chart gets no point for it.
QString SQLVendaMes() {
    return QStringLiteral(
        "select DT_VENDA, sum(VL_TOTAL) as VL_TOTAL\r\n"
        "from VW_PRODUTO_VENDA\r\n"
        "where DT_VENDA between :par_dtinicial and :par_dtfinal\r\n"
        "group by DT_VENDA\r\n"
        "order by DT_VENDA");
}

// HR_VENDA names both the view's column and the extracted hour; grouping by position makes clear
// that the hour is meant.
QString SQLVendaDia() {
    return QStringLiteral(
        "select extract(hour from HR_VENDA) as HR_VENDA, sum(VL_TOTAL) as VL_TOTAL\r\n"
        "from VW_PRODUTO_VENDA\r\n"
        "where DT_VENDA = :dt_venda\r\n"
        "group by 1\r\n"
        "order by 1");
}

// The same hour of different days falls into one group: sales at 14h on three days make a single
// point.
QString SQLVendaDiariaGlobal() {
    return QStringLiteral(
        "select extract(hour from HR_VENDA) as HR_VENDA, sum(VL_TOTAL) as VL_TOTAL\r\n"
        "from VW_PRODUTO_VENDA\r\n"
        "where DT_VENDA between :dt_inicial and :dt_final\r\n"
        "group by 1\r\n"
        "order by 1");
}

TConsultasDesempenhoVenda::TConsultasDesempenhoVenda(platform::db::Connection& Conexao)
    : qryVendaPeriodo(Conexao),
      qryVendaMes(Conexao),
      qryVendaDia(Conexao),
      qryVendaDiariaGlobal(Conexao) {
    qryVendaPeriodo.SetSQL(SQLVendaPeriodo());
    qryVendaMes.SetSQL(SQLVendaMes());
    qryVendaDia.SetSQL(SQLVendaDia());
    qryVendaDiariaGlobal.SetSQL(SQLVendaDiariaGlobal());
}

// Does not use Ler, which would take the first column, here the month number, as the key; the
// points need the reference with its year.
QVector<TValorGrafico> TConsultasDesempenhoVenda::VendaPeriodo(const QDate& Inicio,
                                                               const QDate& Fim) {
    qryVendaPeriodo.Close();
    // The values are given by position, so their order must follow that of the parameters in the
    // statement.
    qryVendaPeriodo.SetParamValues({Inicio, Fim});
    QVector<TValorGrafico> r;
    try {
        qryVendaPeriodo.Open();
        for (; !qryVendaPeriodo.Eof(); qryVendaPeriodo.Next()) {
            TValorGrafico v;
            v.Rotulo = qryVendaPeriodo.FieldByName(QStringLiteral("REFERENCIA")).AsString();
            v.Chave = v.Rotulo;
            v.Valor = qryVendaPeriodo.FieldByName(QStringLiteral("VL_TOTAL")).AsFloat();
            r.append(v);
        }
    } catch (...) {
        qryVendaPeriodo.Close();
        throw;
    }
    qryVendaPeriodo.Close();
    return r;
}

QVector<TValorGrafico> TConsultasDesempenhoVenda::VendaMes(const QDate& Inicio, const QDate& Fim) {
    qryVendaMes.Close();
    qryVendaMes.ParamByName(QStringLiteral("par_dtinicial")).SetAsDate(Inicio);
    qryVendaMes.ParamByName(QStringLiteral("par_dtfinal")).SetAsDate(Fim);
    return Ler(qryVendaMes, QStringLiteral("VL_TOTAL"));
}

QVector<TValorGrafico> TConsultasDesempenhoVenda::VendaDia(const QDate& Dia) {
    qryVendaDia.Close();
    qryVendaDia.ParamByName(QStringLiteral("dt_venda")).SetAsDate(Dia);
    return Ler(qryVendaDia, QStringLiteral("VL_TOTAL"));
}

QVector<TValorGrafico> TConsultasDesempenhoVenda::VendaDiariaGlobal(const QDate& Inicio,
                                                                    const QDate& Fim) {
    qryVendaDiariaGlobal.Close();
    qryVendaDiariaGlobal.ParamByName(QStringLiteral("dt_inicial")).SetAsDate(Inicio);
    qryVendaDiariaGlobal.ParamByName(QStringLiteral("dt_final")).SetAsDate(Fim);
    return Ler(qryVendaDiariaGlobal, QStringLiteral("VL_TOTAL"));
}

TConsultasDesempenhoProduto::TConsultasDesempenhoProduto(platform::db::Connection& Conexao)
    : qryCurvaABC(Conexao),
      qryVendaProdutoPeriodo(Conexao),
      qryVendaProdutoDia(Conexao),
      qryVendaHoraGeral(Conexao) {
    // The curve's query is not among these, because its preparation depends on the ranking and the
    // period and is done at each call.
    PrepararConsultasDesempenhoProduto(qryVendaProdutoPeriodo, qryVendaProdutoDia,
                                       qryVendaHoraGeral);
}

void TConsultasDesempenhoProduto::CurvaABC(bool PorValor, const QDate& Inicio, const QDate& Fim,
                                           platform::db::MemoryTable& Destino) {
    // The preparation stands inside the try, so a failure there closes the query just as one
    // during the copy does.
    try {
        PrepararCurvaABCDesempenho(qryCurvaABC, PorValor, Inicio, Fim);
        Destino.CopyFrom(qryCurvaABC);
    } catch (...) {
        qryCurvaABC.Close();
        throw;
    }
    qryCurvaABC.Close();
}

// FimExclusivo is the day after the last one wanted: for March 2024 pass 01/04/2024. The sales
// window's ranges include their last day instead. The product's parameter has a name of its own in
// this statement.
QVector<TValorGrafico> TConsultasDesempenhoProduto::VendaProdutoPeriodo(int Produto,
                                                                        const QDate& Inicio,
                                                                        const QDate& FimExclusivo) {
    qryVendaProdutoPeriodo.Close();
    qryVendaProdutoPeriodo.ParamByName(QStringLiteral("ABC_IDPRODUTO")).SetAsInteger(Produto);
    qryVendaProdutoPeriodo.ParamByName(QStringLiteral("Inicio")).SetAsDate(Inicio);
    qryVendaProdutoPeriodo.ParamByName(QStringLiteral("FimExclusivo")).SetAsDate(FimExclusivo);
    return Ler(qryVendaProdutoPeriodo, QStringLiteral("QT_VENDIDA"));
}

QVector<TValorGrafico> TConsultasDesempenhoProduto::VendaProdutoDia(int Produto, const QDate& Dia) {
    qryVendaProdutoDia.Close();
    qryVendaProdutoDia.ParamByName(QStringLiteral("Produto")).SetAsInteger(Produto);
    qryVendaProdutoDia.ParamByName(QStringLiteral("Inicio")).SetAsDate(Dia);
    // One day as a half-open range: 07/03/2024 is read from 07/03 up to, but not including, 08/03.
    qryVendaProdutoDia.ParamByName(QStringLiteral("FimExclusivo")).SetAsDate(Dia.addDays(1));
    return Ler(qryVendaProdutoDia, QStringLiteral("QT_VENDIDA"));
}

// Sales without an hour come back as a point with a null key and an empty label, so callers must
// allow for one.
QVector<TValorGrafico> TConsultasDesempenhoProduto::VendaHoraGeral(int Produto, const QDate& Inicio,
                                                                   const QDate& FimExclusivo) {
    qryVendaHoraGeral.Close();
    qryVendaHoraGeral.ParamByName(QStringLiteral("Produto")).SetAsInteger(Produto);
    qryVendaHoraGeral.ParamByName(QStringLiteral("Inicio")).SetAsDate(Inicio);
    qryVendaHoraGeral.ParamByName(QStringLiteral("FimExclusivo")).SetAsDate(FimExclusivo);
    return Ler(qryVendaHoraGeral, QStringLiteral("QT_VENDIDA"));
}

}  // namespace analytics
