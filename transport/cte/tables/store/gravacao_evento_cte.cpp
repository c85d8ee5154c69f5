/*
 * Stores CT-e events, cancellations and event batch numbers through
 * escrita_cte::GravarTravandoCTe, which receives a locking select, a refusal text and the work to
 * run. PersistirEventoCTe inserts the event first and then runs the optional extra step on the
 * same connection, so an exception from the step undoes both. The cancellation passes
 * MarcarCTeCancelado as that step. ReservarLoteEventoCTe follows the same pattern but locks the
 * issuer's TBEMPRESA row instead of the CT-e.
 */
#include "transport/cte/tables/store/gravacao_evento_cte.h"

#include "transport/cte/tables/store/escrita_cte.h"

#include "platform/base/recusa.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"

namespace transport {

using platform::base::ERecusa;
using platform::db::Connection;
using platform::db::DbError;

qint64 PersistirEventoCTe(const TDadosEventoCTe& Evento, const TPassoEventoCTe& PassoExtra) {
    qint64 id = 0;
    escrita_cte::GravarTravandoCTe(
        escrita_cte::TravaDoCTe(Evento.Numero, Evento.Serie,
                                QStringLiteral("O CT-e do evento não foi localizado.")),
        [&](Connection& c) {
            id = escrita_cte::InserirEventoCTe(c, Evento);
            // An empty std::function throws when called, and the default argument is empty.
            if (PassoExtra)
                PassoExtra(c);
        },
        QStringLiteral("Não foi possível confirmar a gravação. Consulte o histórico do CT-e antes "
                       "de repetir a operação."));
    return id;
}

qint64 GravarEventoCTe(const TDadosEventoCTe& Evento) {
    return PersistirEventoCTe(Evento);
}

void MarcarCTeCancelado(Connection& Conexao, const TDadosEventoCTe& Evento,
                        const QString& XMLDocumento) {
    // The status condition makes a second cancellation match no row, so n is 0 both for a missing
    // CT-e and for a cancelled one. The exception then also takes back the event inserted earlier
    // in the transaction.
    const int n = Conexao.ExecSQL(
        QStringLiteral("update TB_CTE set AUT_CANCELAMENTO_DTHORA = ?, "
                       "AUT_CANCELAMENTO_PROTOCOLO = ?, AUT_XML = ?, ID_STATUS = 'C' where "
                       "ID_CTE = ? and ID_CTE_SERIE = ? and ID_STATUS <> 'C'"),
        {escrita_cte::DataHora(Evento.DataProtocolo), Evento.Protocolo.trimmed(),
         escrita_cte::BytesXML(XMLDocumento), Evento.Numero, Evento.Serie});
    if (n != 1)
        throw ERecusa(
            QStringLiteral("O CT-e não foi localizado ou já estava cancelado. Confira a "
                           "situação na manutenção."));
}

qint64 PersistirCancelamentoCTe(const TDadosEventoCTe& Evento, const QString& XMLDocumento) {
    return PersistirEventoCTe(Evento,
                              [&](Connection& c) { MarcarCTeCancelado(c, Evento, XMLDocumento); });
}

int ReservarLoteEventoCTe(const QString& CNPJ) {
    int lote = 0;
    // A lost commit answer raises the database's own error.
    escrita_cte::GravarTravandoCTe(
        {QStringLiteral("select EMP_IDEMPRESA from TBEMPRESA where EMP_CNPJCPF = ? with lock"),
         {CNPJ},
         QStringLiteral("O CNPJ do emitente do CT-e não foi localizado.")},
        [&](Connection& c) {
            // Reading the maximum is only sound under the lock on the company row, or two callers
            // could get the same number. With no batch yet, coalesce gives 0 + 1 = 1; after 1 and
            // 2 it gives 3.
            lote = c.ExecScalar(QStringLiteral("select coalesce(max(LOTE), 0) + 1 from "
                                               "TB_CTE_EVENTO_LOTE where CNPJ = ?"),
                                {CNPJ})
                       .toInt();
            c.ExecSQL(QStringLiteral("insert into TB_CTE_EVENTO_LOTE (LOTE, CNPJ, DT_HORA) values "
                                     "(?, ?, current_timestamp)"),
                      {lote, CNPJ});
        },
        {});
    return lote;
}

}  // namespace transport
