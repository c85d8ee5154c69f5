#pragma once

#include "platform/db/connection.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace tools::xmlexport {

// The database's catalogue, read on the caller's connection (and its transaction, when one is
// open) before any correction runs. Names are compared in upper case.
bool TabelaExiste(platform::db::Connection& conexao, const QString& tabela);
bool CampoExiste(platform::db::Connection& conexao, const QString& tabela, const QString& campo);
// Every column of a table or view in one catalogue read (empty when it does not exist), and
// whether a set read so holds all the given columns.
QSet<QString> CamposDaTabela(platform::db::Connection& conexao, const QString& tabela);
bool ContemCampos(const QSet<QString>& existentes, const QStringList& campos);

// Raises EExportadorXML when the table is missing ("Estrutura existente nao possui tabela/view
// ...") or lacks any of the columns ("Estrutura existente de <table> nao possui: <list>.
// Operacao interrompida antes de executar o SQL; banco preservado.").
void ExigirCampos(platform::db::Connection& conexao, const QString& tabela,
                  const QStringList& campos);

// The coupon tables and the fiscal configuration the corrections use (with the protocol
// option also DFE_DTHRPROTOCOLO and DFE_STATUS_MSG).
void ExigirEstruturaCupom(platform::db::Connection& conexao, bool protocolo);
// The outgoing notes and the purchase entries the export reads, each with its option.
void ExigirEstruturaNotas(platform::db::Connection& conexao, bool saidas, bool entradas);

}  // namespace tools::xmlexport
