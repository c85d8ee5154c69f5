#pragma once

#include "platform/db/connection.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

namespace tools::xmlexport {

// Logs the stored payments (TBCUPOMFISCALFINALIZADORA) of the origin record and then of the
// candidate under PAGAMENTO_BANCO: at most 40 rows each and the count of all. Runs in the
// connection's open transaction when it has one. Database errors reach the caller.
void RegistrarPagamentosBanco(platform::db::Connection& conexao, qint64 idOrigem,
                              qint64 idCandidato);

// Finds the other model-65 records of the period that already hold the key and logs, for
// each, a CHAVE_JA_EXISTENTE line, the XML comparison with the pending record's XML and both
// records' payments. Reads outside any transaction of the caller (a connection of its own
// when the given one has a transaction open). Never raises: a failure is logged under
// DIAGNOSTICO_FALHA.
void DiagnosticarChaveExistente(platform::db::Connection& conexao, const QString& chave,
                                const QString& xmlPendente, const QDate& dataInicial,
                                const QDate& dataFinal, qint64 idPendente);

}  // namespace tools::xmlexport
