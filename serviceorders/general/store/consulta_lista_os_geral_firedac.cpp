/*
 * Runs the queries behind the list of general orders: the filtered list itself, the users and
 * technicians, and the objects and phones of one order. The list stays open on the caller's query,
 * while the other two functions open a connection themselves and copy the rows into memory tables
 * that outlive it. The list's SQL grows by appending conditions to a fixed select, and the values
 * go to a separate list in the same order, so text and values have to be extended together.
 */
#include "serviceorders/general/store/consulta_lista_os_geral_firedac.h"

#include "serviceorders/general/core/impressao_os_geral.h"

#include <memory>

namespace serviceorders {

using platform::db::MemoryTable;
using platform::db::Query;

namespace {

// The closing "where 1 = 1" lets every filter be appended with "and", whether or not another came
// before it. Technician and attendant are left joins, so an order without them stays in the list
// with empty names.
const QString kLista = QStringLiteral(
    "select O.ID_OSGERAL, O.DT_CADASTRO, O.DT_ENTRADA, O.DT_FECHAMENTO, O.SITUACAO, O.APRAZO, "
    "O.ID_TECNICO, cast(case O.SITUACAO when 'A' then 'Aberto' when 'E' then 'Entregue' when "
    "'F' then 'Fechado' when 'C' then 'Cancelado' end as varchar(9)) as SITUACAO_DESCR, "
    "O.OBSERVACAO, O.ID_CLIENTE, "
    "C.CLI_RAZAOSOCIAL, C.CLI_CNPJCPF, coalesce(T.USU_NOME, '') as TECNICO, "
    "coalesce(A.USU_NOME, '') as ATENDENTE, "
    "cast(coalesce((select sum(I.VL_TOTAL) from TB_OSGERAL_ITEM I where I.ID_OSGERAL = "
    "O.ID_OSGERAL), 0) + coalesce((select sum(S.VL_TOTAL) from TB_OSGERAL_SERVICO S where "
    "S.ID_OSGERAL = O.ID_OSGERAL), 0) as numeric(18, 4)) as VL_TTOS\r\n"
    "from TB_OSGERAL O\r\n"
    "join TBCLIENTE C on C.CLI_IDCLIENTE = O.ID_CLIENTE\r\n"
    "left join TBUSUARIO T on T.USU_IDUSUARIO = O.ID_TECNICO\r\n"
    "left join TBUSUARIO A on A.USU_IDUSUARIO = O.ID_USUARIO\r\n"
    "where 1 = 1\r\n");

// A column name cannot be a query parameter, so it is chosen from these fixed texts. A value
// outside the enumeration falls back to the entry date.
QString ColunaData(TCampoDataOSGeral c) {
    switch (c) {
        case TCampoDataOSGeral::Cadastro:
            return QStringLiteral("O.DT_CADASTRO");
        case TCampoDataOSGeral::Fechamento:
            return QStringLiteral("O.DT_FECHAMENTO");
        case TCampoDataOSGeral::Entrada:
        default:
            return QStringLiteral("O.DT_ENTRADA");
    }
}

// Fills the table with the query's rows, its fields recreated from the query's.
void Copiar(Query& q, MemoryTable& destino) {
    // The rows are gathered in a local table first, so the destination keeps its content if the
    // copy throws. Closing the query leaves it free for the caller's next select.
    MemoryTable t;
    t.CopyFrom(q);
    q.Close();
    destino = t;
    destino.First();
}

}  // namespace

// A code of 0 or less leaves both the text and the values untouched, which keeps them in step.
// Column and parameter names enter the SQL as given; only the code travels as a value.
void FiltrarCodigoOSGeral(Query&, QString& SQL, const QString& Coluna, const QString& Parametro,
                          int Codigo, QVariantList& Valores) {
    if (Codigo <= 0)
        return;
    SQL += QStringLiteral("and ") + Coluna + QStringLiteral(" = :") + Parametro +
           QStringLiteral("\r\n");
    Valores << Codigo;
}

void ConsultarListaOSGeral(Query& Consulta, const TFiltroOSGeral& Filtro) {
    Consulta.Close();
    QString sql = kLista;
    QVariantList valores;
    FiltrarCodigoOSGeral(Consulta, sql, QStringLiteral("O.ID_OSGERAL"), QStringLiteral("ORDEM"),
                         Filtro.Ordem, valores);
    FiltrarCodigoOSGeral(Consulta, sql, QStringLiteral("O.ID_CLIENTE"), QStringLiteral("CLIENTE"),
                         Filtro.Cliente, valores);
    FiltrarCodigoOSGeral(Consulta, sql, QStringLiteral("O.ID_USUARIO"), QStringLiteral("ATENDENTE"),
                         Filtro.Atendente, valores);
    FiltrarCodigoOSGeral(Consulta, sql, QStringLiteral("O.ID_TECNICO"), QStringLiteral("TECNICO"),
                         Filtro.Tecnico, valores);
    if (Filtro.UsarPeriodo) {
        const QString c = ColunaData(Filtro.CampoData);
        sql += QStringLiteral("and ") + c + QStringLiteral(" >= :INICIO and ") + c +
               QStringLiteral(" < :FIM\r\n");
        // The time of day in the filter is dropped. A period from 31/03 to 02/04 becomes from
        // 31/03 00:00 to before 03/04 00:00, so an entry on 02/04 at 23:59:59 is included. Rows
        // whose chosen date is null match neither comparison and drop out.
        const QDate inicio = platform::base::TDateTimeToDate(Filtro.Inicio);
        const QDate fim = platform::base::TDateTimeToDate(Filtro.Fim);
        valores << QDateTime(inicio, QTime(0, 0)) << QDateTime(fim.addDays(1), QTime(0, 0));
    }
    sql += QStringLiteral("order by O.ID_OSGERAL");
    Consulta.Open(sql, valores);
}

void ListarUsuariosOSGeral(const QString& Definicao, MemoryTable& Usuarios, MemoryTable& Tecnicos) {
    std::unique_ptr<platform::db::Connection> c = framework::CriarConexaoFireDAC(Definicao);
    Query q(*c);
    q.Open(QStringLiteral("select USU_IDUSUARIO, USU_NOME from TBUSUARIO order by USU_NOME"));
    Copiar(q, Usuarios);
    q.Open(
        QStringLiteral("select USU_IDUSUARIO, USU_NOME from TBUSUARIO where USU_TIPO = 'T' "
                       "order by USU_NOME"));
    Copiar(q, Tecnicos);
}

void ConsultarDetalhesOSGeral(const QString& Definicao, int Ordem, int Cliente,
                              MemoryTable& Telefones, MemoryTable& Objetos) {
    // Both tables are closed before the order is tested, so the early return cannot leave the
    // details of a previous order on view.
    Telefones.Close();
    Objetos.Close();
    if (Ordem <= 0)
        return;
    std::unique_ptr<platform::db::Connection> c = framework::CriarConexaoFireDAC(Definicao);
    Query q(*c);
    q.Open(QStringLiteral(
               "select O.ID_OSGERAL, O.ID_CLIENTE_OBJETO, C.DESCRICAO, O.PROBLEMA, O.OBSERVACAO, "
               "O.DT_ENTREGA, O.DT_GARANTIA, O.OBSERVACAO_ENTREGA from TB_OSGERAL_OBJETO O join "
               "TB_CLIENTE_OBJETO C on C.ID_CLIENTE_OBJETO = O.ID_CLIENTE_OBJETO where "
               "O.ID_OSGERAL = :ORDEM order by O.ID_CLIENTE_OBJETO"),
           {Ordem});
    Copiar(q, Objetos);
    // The type's description replaces its code under the same column name, CLIF_TIPO.
    q.Open(QStringLiteral("select F.CLIF_FONE, F.CLIF_RAMAL, T.TPF_DESCRICAO as CLIF_TIPO, "
                          "F.CLIF_CONTATO from TBCLIFONE F join TBTIPOFONE T on "
                          "T.TPF_IDTIPOFONE = F.CLIF_TIPO where F.CLIF_IDCLIENTE = :CLIENTE "
                          "order by F.CLIF_FONE"),
           {Cliente});
    MemoryTable t;
    t.CopyFrom(q);
    q.Close();
    // The number shown with the prints' phone mask (10 digits, or 11 for a mobile).
    const int campo = t.FieldIndex(QStringLiteral("CLIF_FONE"));
    // The size taken over from the query is cleared because the masked text is longer: the 10
    // digits "1132221100" become the 17 characters "(0xx11) 3222.1100".
    t.FieldDefRef(campo).size = 0;
    // The conditions keep Edit from running without a current row, as in an empty table, and the
    // loop also ends when Next cannot move on.
    for (t.First(); t.RecNo() >= 0 && !t.Eof();) {
        t.Edit();
        t.SetValue(QStringLiteral("CLIF_FONE"),
                   FormatarTelefoneOSGeral(t.Value(QStringLiteral("CLIF_FONE")).toString()));
        t.Post();
        if (!t.Next())
            break;
    }
    // Assigned only after the last row is masked, so the caller's table never holds a
    // half-converted list.
    Telefones = t;
    Telefones.First();
}

}  // namespace serviceorders
