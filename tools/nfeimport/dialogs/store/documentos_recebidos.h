#pragma once

#include <QString>

namespace platform::db {
class Connection;
class MemoryTable;
}  // namespace platform::db

// The documents backoffice received from the national distribution service that the importer
// may take instead of a file: manifested, not imported and with their XML.
namespace tools::nfeimport {

// What the received-document search hands back.
struct TXML_Result {
    bool Localizado = false;
    QString XML_String;
};

// The columns of TB_DOCDFE (EMISSAO as its date) for the rows with IMPORTADO 'N', MANIFESTADO 'S' and an XML,
// ordered by EMISSAO; MODELO shown with two digits and SERIE with three.
void AbrirDocumentosRecebidos(platform::db::Connection& conexao, platform::db::MemoryTable& tabela);

// The current row's DOCXML as text (purchasing's reading of the stored bytes), without leading
// and trailing blanks; empty without a row.
QString XMLDocumentoRecebido(const platform::db::MemoryTable& tabela);

}  // namespace tools::nfeimport
