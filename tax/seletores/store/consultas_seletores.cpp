/*
 * Loads the lookup lists behind the fiscal code pickers and holds the small rules on service and
 * NCM codes that go with them. Each load builds its SQL on the caller's connection and hands the
 * query to one shared helper, which copies the rows into the caller's table. The rows therefore
 * stay usable after the query is gone. Errors are not caught here, so a failed load reaches the
 * caller as an exception.
 */
#include "tax/seletores/store/consultas_seletores.h"

#include "platform/db/query.h"
#include "platform/fxutil/chave_sem_acentos.h"

namespace tax {

namespace {

void Carregar(platform::db::Query& q, platform::db::MemoryTable& destino) {
    q.Open();
    destino.CopyFrom(q);
    q.Close();
    for (int i = 0; i < destino.FieldCount(); ++i)
        destino.FieldDefRef(i).readOnly = true;
    destino.First();
}

}  // namespace

void CarregarSecoesNCM(platform::db::Connection& Conexao, platform::db::MemoryTable& Destino) {
    platform::db::Query q(Conexao);
    q.SetSQL(
        QStringLiteral("select cast(ID_NCM_SESSAO as integer) as ID_NCM_SESSAO, DESCRICAO "
                       "from TB_NCM_SESSAO order by ID_NCM_SESSAO"));
    Carregar(q, Destino);
}

void CarregarArvoreNCM(platform::db::Connection& Conexao, platform::db::MemoryTable& Destino,
                       int Secao) {
    platform::db::Query q(Conexao);
    // The recursion starts from the section's codes present in TB_IBPT and climbs through
    // PARENT_NCM within the same section. Two codes under one parent bring that parent in twice,
    // so the distinct removes repeats before TB_NCM is joined again for the other columns. The
    // final order matters: SecaoChange needs a parent's row ahead of its children.
    q.SetSQL(QStringLiteral(
        "with recursive Hierarquia (ID_NCM, ID_NCM_SESSAO, PARENT_NCM) as (\r\n"
        "  select N.ID_NCM, N.ID_NCM_SESSAO, N.PARENT_NCM\r\n"
        "  from TB_NCM N\r\n"
        "  where N.ID_NCM_SESSAO = :SECAO\r\n"
        "    and exists (select 1 from TB_IBPT I where I.CODIGO = N.ID_NCM)\r\n"
        "  union all\r\n"
        "  select P.ID_NCM, P.ID_NCM_SESSAO, P.PARENT_NCM\r\n"
        "  from TB_NCM P\r\n"
        "  join Hierarquia H on H.PARENT_NCM = P.ID_NCM and H.ID_NCM_SESSAO = P.ID_NCM_SESSAO\r\n"
        ")\r\n"
        "select N.ID_NCM, cast(N.ID_NCM_SESSAO as integer) as ID_NCM_SESSAO,\r\n"
        "       N.PARENT_NCM, N.DESCRICAO, cast(N.IMAGE_IDX as integer) as IMAGE_IDX,\r\n"
        "       cast(case when exists (select 1 from TB_IBPT I where I.CODIGO = N.ID_NCM)\r\n"
        "                 then 1 else 0 end as integer) as NO_IBPT\r\n"
        "from (select distinct ID_NCM, ID_NCM_SESSAO from Hierarquia) H\r\n"
        "join TB_NCM N on N.ID_NCM = H.ID_NCM and N.ID_NCM_SESSAO = H.ID_NCM_SESSAO\r\n"
        "order by N.ID_NCM"));
    q.ParamByName(QStringLiteral("SECAO")).SetAsInteger(Secao);
    Carregar(q, Destino);
}

void CarregarCEST(platform::db::Connection& Conexao, platform::db::MemoryTable& Destino) {
    platform::db::Query q(Conexao);
    q.SetSQL(QStringLiteral("select CEST, DESCRICAO from TB_CEST order by CEST"));
    Carregar(q, Destino);
}

void CarregarTiposServico(platform::db::Connection& Conexao, platform::db::MemoryTable& Destino,
                          const QString& Filtro) {
    platform::db::Query q(Conexao);
    QString sql = QStringLiteral(
        "select cast(ID as integer) as ID, cast(PARENT_ID as integer) as PARENT_ID,\r\n"
        "       cast(ID_TIPO_SERVICO as integer) as ID_TIPO_SERVICO, DESCRICAO, cast(IMAGE_IDX "
        "as integer) as IMAGE_IDX\r\n"
        "from PR_TIPO_SERVICO_TREEVIEW");
    // Codes up to 99 are the groups, so a filtered result holds subitems without their group rows.
    if (!Filtro.isEmpty())
        sql += QStringLiteral("\r\nwhere ID_TIPO_SERVICO > 99");
    q.SetSQL(sql);
    Carregar(q, Destino);
    // The description is compared here, ignoring accents and case (the filter box turns what
    // is typed into capitals); the typed text matches itself, with no wildcards.
    Destino.SetFiltered(false);
    if (!Filtro.isEmpty()) {
        const int descricao = Destino.FieldIndex(QStringLiteral("DESCRICAO"));
        // The search key is computed once and captured; only the description's key is computed for
        // each row tested.
        Destino.SetFilter([descricao, chave = platform::fxutil::ChaveSemAcentos(Filtro)](
                              const platform::db::MemoryRow& linha) {
            return platform::fxutil::ChaveSemAcentos(linha.Value(descricao).toString())
                .contains(chave);
        });
        Destino.SetFiltered(true);
    }
    // The helper's First() ran before the filter was set, so the table is positioned again on a
    // row that passes it.
    Destino.First();
}

// The length is taken from the text as given, so the caller trims it first: padding would change
// the result. With NoIBPT true, "01" passes and a code of five characters does not.
bool NCMSelecionavel(const QString& Codigo, bool NoIBPT) {
    return NoIBPT && (Codigo.size() == 2 || Codigo.size() == 12);
}

QString TextoCodigoServico(int Codigo) {
    // Above 99 the last two digits are the subitem: 705 gives 7 and 5, shown as "07.05". A group
    // such as 7 is shown as "07".
    if (Codigo > 99)
        return QStringLiteral("%1.%2")
            .arg(Codigo / 100, 2, 10, QLatin1Char('0'))
            .arg(Codigo % 100, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1").arg(Codigo, 2, 10, QLatin1Char('0'));
}

}  // namespace tax
