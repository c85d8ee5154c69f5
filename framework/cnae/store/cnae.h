#pragma once

#include <QList>
#include <QString>

namespace platform::db {
class Query;
}

namespace framework {

// One row of the CNAE tree (PR_CNAE_TREEVIEW).
struct TNoCNAE {
    int ID = 0;
    int PARENT_ID = 0;  // -1 for a division
    int ID_CNAE = 0;
    QString DESCRICAO;
    int IMAGE_IDX = 0;  // 1 for a selectable subclass
};

// Sets the tree query on the query and opens it: the whole tree, or with a filter only the
// subclasses whose description contains the text (the database's LIKE).
void ListarCNAE(platform::db::Query& query, const QString& filtro);
// The rows of ListarCNAE, on a connection of its own on "DtmConn_Firebird".
QList<TNoCNAE> LerArvoreCNAE(const QString& filtro = {});
// True when the code is a row of TB_CNAE.
bool CNAECadastrado(int codigo);

}  // namespace framework
