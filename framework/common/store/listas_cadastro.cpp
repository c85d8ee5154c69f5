/*
 * Fills the tables behind the combo boxes with states, cities and tax classifications. Each public
 * function supplies only its SQL and values; Carregar runs the query and hands the rows to the
 * destination.
 */
#include "framework/common/store/listas_cadastro.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"

namespace framework {

namespace {

void Carregar(platform::db::MemoryTable& Destino, const QString& sql,
              const QVariantList& valores = {}) {
    auto consulta = AbrirConsultaFireDAC(sql, valores);
    Destino.CopyFrom(consulta.Consulta());
}

}  // namespace

void CarregarUFs(platform::db::MemoryTable& Destino) {
    Carregar(Destino, QStringLiteral("select UF_IDUF, UF_DESCRICAO from TBUF order by UF_IDUF"));
}

// The PT_BR collation sorts accented letters with their base letters, so "São Paulo" comes before
// "Suzano".
void CarregarCidadesDaUF(platform::db::MemoryTable& Destino, const QString& UF) {
    Carregar(Destino,
             QStringLiteral("select CID_CODIBGE, CID_DESCRICAO, CID_UF\r\nfrom TBCIDADE\r\n"
                            "where CID_UF = :UF\r\norder by CID_DESCRICAO collate PT_BR"),
             {UF});
}

// In SQL, joining a null gives null, so without the coalesce a missing description would blank the
// code too.
void CarregarClassificacoesTributarias(platform::db::MemoryTable& Destino) {
    Carregar(Destino,
             QStringLiteral("select CCLASSTRIB, CCLASSTRIB || ' - ' || coalesce(DESCRICAO, '') as "
                            "DESCRICAO\r\nfrom TB_RTC_CLASSIFICACAO\r\norder by CCLASSTRIB"));
}

}  // namespace framework
