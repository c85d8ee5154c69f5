/*
 * Gives the CT-e writers their common path to the database: a write passed as a function runs
 * inside one transaction, optionally after locking a row, and collisions with another station come
 * out as a single kind of error. The step run before the commit is shared by the whole process and
 * may be empty. The event insert opens no transaction of its own; it works on the connection
 * handed to it and counts on the caller's row lock for its numbering.
 */
#include "transport/cte/tables/store/escrita_cte.h"

#include "framework/startup/store/dtm_conn.h"
#include "framework/startup/store/gravacao_transacional.h"
#include "platform/base/recusa.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"

namespace transport::escrita_cte {

using platform::base::ERecusa;
using platform::db::Connection;
using platform::db::DbError;

namespace {

// Setter and runner reach the same object through this reference. Being local to the function, it
// is built at the first call, whatever the order of static initialisation.
std::function<void()>& PassoAntesDeConfirmar() {
    static std::function<void()> passo;
    return passo;
}

}  // namespace

// An empty function switches the step off, as the runner tests it before calling.
void DefinirAntesDeConfirmarCTe(std::function<void()> Passo) {
    PassoAntesDeConfirmar() = std::move(Passo);
}

void AntesDeConfirmarCTe() {
    // A copy: the step may replace itself while it runs.
    if (const std::function<void()> passo = PassoAntesDeConfirmar())
        passo();
}

void GravarCTe(const std::function<void(Connection&)>& Escrever,
               const QString& MensagemIndeterminada, const QString& MensagemConflito) {
    try {
        framework::GravarNumaTransacao(
            framework::kDefinicaoConexao,
            [&Escrever](Connection& c) {
                Escrever(c);
                // Runs after the last statement of Escrever and still inside the transaction, so
                // an exception from the step leaves before the commit.
                AntesDeConfirmarCTe();
            },
            [&MensagemIndeterminada](const QString&) {
                // With an empty message the handler just returns; ReenviarCTeBloqueado relies on
                // this to word the error itself.
                if (!MensagemIndeterminada.isEmpty())
                    throw DbError(MensagemIndeterminada);
            });
    } catch (const platform::db::LockConflictError& e) {
        throw platform::db::LockConflictError(MensagemConflito, e.GdsCode(), e.SqlCode());
    } catch (const platform::db::UniqueViolationError& e) {
        // Two stations can both read 41 as the highest number and both insert 42; the loser's key
        // violation is then reported like a lock conflict, with its original codes kept.
        throw platform::db::LockConflictError(MensagemConflito, e.GdsCode(), e.SqlCode());
    }
}

namespace {

// Locks the row the lock's query selects until the caller's transaction ends; ERecusa with its
// refusal when there is none.
void TravarLinha(Connection& Conexao, const TTravaCTe& Trava) {
    platform::db::Query q(Conexao);
    q.Open(Trava.Sql, Trava.Valores);
    const bool achou = !q.Eof();
    q.Close();
    if (!achou)
        throw ERecusa(Trava.Recusa);
}

}  // namespace

TTravaCTe TravaDoCTe(int Numero, int Serie, const QString& Recusa) {
    return {QStringLiteral("select ID_CTE from TB_CTE where ID_CTE = ? and ID_CTE_SERIE = ? with "
                           "lock"),
            {Numero, Serie},
            Recusa};
}

void GravarTravandoCTe(const TTravaCTe& Trava, const std::function<void(Connection&)>& Escrever,
                       const QString& MensagemIndeterminada, const QString& MensagemConflito) {
    GravarCTe(
        [&](Connection& c) {
            // Locking on the same connection that Escrever receives makes the lock cover its
            // writes; a missing row throws before Escrever starts.
            TravarLinha(c, Trava);
            Escrever(c);
        },
        MensagemIndeterminada, MensagemConflito);
}

QVariant DataHora(const QDateTime& valor) {
    return valor.isValid() ? QVariant(valor) : QVariant();
}

qint64 InserirEventoCTe(Connection& Conexao, const TDadosEventoCTe& Evento) {
    // Counts from the highest event present, so 1 and 3 give 4, and a CT-e without events gets 1.
    const qint64 id =
        Conexao
            .ExecScalar(QStringLiteral("select coalesce(max(ID_EVENTO), 0) + 1 from TB_CTE_EVENTO "
                                       "where ID_CTE = ? and ID_CTE_SERIE = ?"),
                        {Evento.Numero, Evento.Serie})
            .toLongLong();
    Conexao.ExecSQL(
        QStringLiteral("insert into TB_CTE_EVENTO (ID_CTE, ID_CTE_SERIE, ID_EVENTO, TIPO, "
                       "DESCRICAO, SEQUENCIA, DTHR_EVENTO, LOTE, DTHR_PROTOCOLO, "
                       "NUMERO_PROTOCOLO, STATUS, MOTIVO, OBSERVACAO, XML) values (?, ?, ?, ?, "
                       "?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {Evento.Numero, Evento.Serie, id, Evento.Tipo, Evento.Descricao, Evento.Sequencia,
         DataHora(Evento.DataEvento), Evento.Lote, DataHora(Evento.DataProtocolo), Evento.Protocolo,
         Evento.Status, Evento.Motivo, Evento.Observacao, BytesXML(Evento.XML)});
    // Items are numbered from 1 within each event.
    int item = 0;
    for (const TItemEventoCTe& i : Evento.Itens)
        Conexao.ExecSQL(
            QStringLiteral("insert into TB_CTE_EVENTO_CCE_ITENS (ID_CTE, ID_CTE_SERIE, "
                           "ID_EVENTO, ID_ITEM, CAMPO_COLUNA, CAMPO_GRUPO, CAMPO_CAMPO, "
                           "CAMPO_DESCRICAO, CAMPO_CONTEUDO) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {Evento.Numero, Evento.Serie, id, ++item, i.Coluna, i.Grupo, i.Campo, i.Descricao,
             i.Conteudo});
    return id;
}

}  // namespace transport::escrita_cte
