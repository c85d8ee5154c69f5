/*
 * Reads the CNAE tree and looks single codes up. ListarCNAE works on the caller's query and leaves
 * it open for the caller to walk, while LerArvoreCNAE runs it on a connection of its own and
 * returns plain values that outlive both.
 */
#include "framework/cnae/store/cnae.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/query.h"

namespace framework {

void ListarCNAE(platform::db::Query& query, const QString& filtro) {
    query.Close();
    QString sql = QStringLiteral(
        "select cast(ID as integer) as ID, cast(PARENT_ID as integer) as PARENT_ID,\r\n"
        "       cast(ID_CNAE as integer) as ID_CNAE, DESCRICAO, cast(IMAGE_IDX as integer) as "
        "IMAGE_IDX\r\n"
        "from PR_CNAE_TREEVIEW");
    if (!filtro.isEmpty()) {
        sql += QStringLiteral(
            "\r\nwhere ID_CNAE > 99 and DESCRICAO like cast(:DESCRICAO as varchar(600))");
    }
    query.SetSQL(sql);
    // Has to test the same condition as above: the parameter exists in the SQL just when the where
    // clause was added.
    if (!filtro.isEmpty()) {
        query.ParamByName(QStringLiteral("DESCRICAO"))
            .SetValue(QStringLiteral("%") + filtro + QStringLiteral("%"));
    }
    query.Open();
}

QList<TNoCNAE> LerArvoreCNAE(const QString& filtro) {
    // Declared before the query, so that the query is destroyed first, while its connection still
    // exists.
    auto conexao = CriarConexaoFireDAC();
    auto query = CriarConsultaFireDAC(*conexao);
    ListarCNAE(*query, filtro);
    QList<TNoCNAE> nos;
    for (; !query->Eof(); query->Next()) {
        nos.append(
            {query->FieldByName("ID").AsInteger(), query->FieldByName("PARENT_ID").AsInteger(),
             query->FieldByName("ID_CNAE").AsInteger(), query->FieldByName("DESCRICAO").AsString(),
             query->FieldByName("IMAGE_IDX").AsInteger()});
    }
    query->Close();
    return nos;
}

bool CNAECadastrado(int codigo) {
    auto q = AbrirConsultaFireDAC(
        QStringLiteral("select ID_CNAE from TB_CNAE where ID_CNAE = :Codigo"), {codigo});
    return !q->Eof();
}

}  // namespace framework
