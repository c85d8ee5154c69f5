#pragma once

#include "platform/db/connection.h"

#include <QString>

namespace tools::xmlexport {

// A name from the database catalogue as a double-quoted identifier (quotes inside doubled).
QString IdentificadorCatalogo(const QString& nome);
// A fingerprint of the rows the query (parameter :ID) gives for the id: per column the length
// of its text, ":", the text and ";", and "|" after each row. Equal fingerprints mean equal
// rows and values.
QString AssinaturaRegistros(platform::db::Connection& conexao, const QString& sql, qint64 id);

// Raises EExportadorXML "Duplicado possui vinculos adicionais em <table>; nada excluido." when
// a table other than the coupon's items and payments references the coupon through a foreign
// key and holds a row for it.
void ConferirVinculosDuplicado(platform::db::Connection& conexao, qint64 idCupom);

// The coupon's fiscal columns as "NAME=value; ..." for the audit trail ("Registro ausente"
// without the row). Runs only inside the caller's open transaction, else raises
// "Historico requer a mesma transacao ativa da alteracao.".
QString InstantaneoCupom(platform::db::Connection& conexao, qint64 idCupom);

}  // namespace tools::xmlexport
