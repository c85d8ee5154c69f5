#pragma once

#include "finance/banks/core/movimento_bancario.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace finance {

// Inserts (code 0) or updates (an open movement only) the movement in its own transaction on
// the named definition and answers its code. EArgumentException for missing fields, an
// unidentified operator or a text longer than its column (naming the field); DbError when the
// movement is not available; EGravacaoMovimentoIndeterminada when the commit's confirmation
// is lost. A new key is the highest plus one, computed inside the insert: of two sessions
// inserting at once the later fails on the primary key at once, and nothing of it stays.
int GravarMovimentoBancario(const QString& Definicao, const TMovimentoBancario& Movimento,
                            int Operador);
// Deletes an open movement of the account in its own transaction.
void ExcluirMovimentoBancario(const QString& Definicao, int Conta, int Movimento);
// Marks an open movement of the account reconciled on the day of Data by the user.
void ConciliarMovimentoBancario(const QString& Definicao, int Conta, int Movimento,
                                const QDateTime& Data, int Usuario);

// The shared insert of an already reconciled movement (settlements, payable reversals, card
// liquidations) on the caller's query, inside the caller's transaction: dated today by the
// server, operation "DEB" for type "D" and "CRD" otherwise, the first 19 characters of the
// document and 199 of the history; exactly one row, else DbError.
void InserirMovimentoBancarioConciliado(platform::db::Query& Consulta, int Conta, int Natureza,
                                        const QString& Historico, const QString& Documento,
                                        const QString& Tipo, platform::base::Currency Valor,
                                        int Usuario);

// The movement's row (ID_BANCO_MOVIMENTO, ID_CONTA, the dates, ID_OPERACAO, DOCUMENTO,
// HISTORICO, VALOR, ID_NATLANCAMENTO, ID_OPLANCAMENTO, SITUACAO).
void AbrirMovimentoBancario(platform::db::Query& Consulta, int Codigo);
// The natures of a type (NTL_IDNATLANCAMENTO, NTL_DESCRICAO).
void AbrirNaturezasMovimento(platform::db::Query& Consulta, const QString& Tipo);
// The open movement of the account to reconcile, with the account's display text (BANCO).
void AbrirMovimentoParaConciliacao(platform::db::Query& Consulta, int Conta, int Movimento);

// A step run right before each commit of the three writers above (none by default): the
// tests cut the server link there.
void DefinirAntesDeConfirmarMovimentos(std::function<void()> Passo);

}  // namespace finance
