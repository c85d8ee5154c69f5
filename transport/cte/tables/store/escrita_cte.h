#pragma once

#include "transport/cte/tables/core/registros_cte.h"

#include "platform/db/connection.h"

#include <QString>
#include <functional>

// What the CT-e writers share: one write in one transaction on a connection of their own, and
// the insert of an event with its correction items.
namespace transport::escrita_cte {

// The refusals of a write that met another workstation's: the number taken or being taken,
// or the CT-e held or changed by it.
inline const QString kCTeNumeradoEmOutraEstacao =
    QString::fromUtf8("Outra estação está numerando um CT-e. Aguarde e tente novamente.");
inline const QString kCTeAlteradoEmOutraEstacao =
    QString::fromUtf8("O CT-e está sendo alterado em outra estação. Aguarde e tente novamente.");

// Runs Escrever in one transaction on a new transactional connection of "DtmConn_Firebird";
// a commit whose answer was lost raises DbError(MensagemIndeterminada) (with no message, the
// link's own error goes on for the caller to word). A write that met another workstation's (a
// lock or update conflict, a key taken meanwhile) is rolled back and raises
// LockConflictError(MensagemConflito).
void GravarCTe(const std::function<void(platform::db::Connection&)>& Escrever,
               const QString& MensagemIndeterminada,
               const QString& MensagemConflito = kCTeAlteradoEmOutraEstacao);

// A step run by every CT-e writer right before its commit (none by default): the tests of a
// lost commit answer arm their TCP relay here.
void DefinirAntesDeConfirmarCTe(std::function<void()> Passo);
// Runs that step; the writers that keep their own transaction call it right before the commit.
void AntesDeConfirmarCTe();

// Inserts the event as the next ID_EVENTO of its CT-e, with its items in order, on the caller's
// transaction (the CT-e row already locked); returns the ID_EVENTO given.
qint64 InserirEventoCTe(platform::db::Connection& Conexao, const TDadosEventoCTe& Evento);

// The XML texts of the CT-e tables are UTF-8 bytes.
inline QByteArray BytesXML(const QString& xml) {
    return xml.toUtf8();
}

// The row a write locks before anything else: the query ("... with lock"), its values and the
// refusal when there is none.
struct TTravaCTe {
    QString Sql;
    QVariantList Valores;
    QString Recusa;
};
// The lock of the CT-e's own row in TB_CTE.
TTravaCTe TravaDoCTe(int Numero, int Serie, const QString& Recusa);
// GravarCTe with the row of Trava locked before Escrever (ERecusa with its refusal when there is
// none).
void GravarTravandoCTe(const TTravaCTe& Trava,
                       const std::function<void(platform::db::Connection&)>& Escrever,
                       const QString& MensagemIndeterminada,
                       const QString& MensagemConflito = kCTeAlteradoEmOutraEstacao);

// A date-time parameter: null when not set.
QVariant DataHora(const QDateTime& valor);

}  // namespace transport::escrita_cte
