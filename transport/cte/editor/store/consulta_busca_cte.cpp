/*
 * Builds one parameterised query on TB_CTE from the search filter and returns its rows as plain
 * records. The status and period conditions are always present; the optional ones are appended to
 * the text together with their values. The connection lasts for one call.
 */
#include "transport/cte/editor/store/consulta_busca_cte.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace transport {

std::vector<TRegistroBuscaCTe> TConsultaBuscaCTeFireDAC::Buscar(const TFiltroBuscaCTe& Filtro) {
    // The cast drops the time of day, so a CT-e issued late on the last day still counts.
    QString sql = QStringLiteral(
        "select ID_CTE, ID_CTE_SERIE, cast(DT_HORA_EMISSAO as date) as DT_EMISSAO, AUT_CHAVE, "
        "VL_TOTAL_PRETACAO_SERVICO from TB_CTE where ID_STATUS = 'E' and "
        "cast(DT_HORA_EMISSAO as date) between ? and ?");
    QVariantList valores{Filtro.Inicio, Filtro.Fim};
    // The code 3 (substitution) is what the option has always picked.
    if (Filtro.SomenteAnulados)
        sql += QStringLiteral(" and ID_FINALIDADE_EMISSAO = 3");
    // Values bind by position: with both set, the list is Inicio, Fim, Chave, Numero.
    if (!Filtro.Chave.isEmpty()) {
        sql += QStringLiteral(" and AUT_CHAVE = ?");
        valores << Filtro.Chave;
    }
    if (Filtro.Numero > 0) {
        sql += QStringLiteral(" and ID_CTE = ?");
        valores << Filtro.Numero;
    }
    platform::db::Connection conexao(FDefinicao);
    platform::db::Query q(conexao);
    q.Open(sql, valores);
    std::vector<TRegistroBuscaCTe> registros;
    for (; !q.Eof(); q.Next()) {
        TRegistroBuscaCTe r;
        r.Numero = q.Fields(0).Value().toInt();
        r.Serie = q.Fields(1).Value().toInt();
        r.Emissao = q.Fields(2).Value().toDate();
        r.Chave = q.Fields(3).AsString().trimmed();
        r.Valor = q.Fields(4).Value();
        registros.push_back(r);
    }
    q.Close();
    return registros;
}

}  // namespace transport
