/*
 * Reads the workshop order list from the database into a memory table. The statement starts from a
 * fixed select and grows by one condition per active criterion, while a parallel list collects the
 * values to bind. Only column names chosen inside this code enter the text of the statement.
 */
#include "serviceorders/lists/store/consulta_manutencao_os_mecanica_firedac.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace serviceorders {

namespace {

// Fechamento leaves the switch and shares the final return, which also answers for a value outside
// the enum, so the caller gets a usable column name in each case.
QString ColunaData(TCampoDataOSMecanica c) {
    switch (c) {
        case TCampoDataOSMecanica::Entrada:
            return QStringLiteral("DT_ENTRADA");
        case TCampoDataOSMecanica::Cadastro:
            return QStringLiteral("DT_CADASTRO");
        case TCampoDataOSMecanica::Entrega:
            return QStringLiteral("DT_ENTREGA");
        case TCampoDataOSMecanica::Fechamento:
            break;
    }
    return QStringLiteral("DT_FECHAMENTO");
}

}  // namespace

void ConsultarManutencaoOSMecanica(const QString& Definicao, const TFiltroManutencaoOSMecanica& f,
                                   platform::db::MemoryTable& Destino) {
    // In SQL a null operand makes the whole concatenation null, hence the coalesce around each
    // piece. "where 1 = 1" lets every criterion start with "and"; with none active, all rows of
    // the view are read.
    QString sql = QStringLiteral(
        "select ID_ORDEMSERVICO, FL_SITUACAO, SITUACAO_DESCR, REQUISICAO, RAZAO_SOCIAL, "
        "CNPJ_CPF, trim(coalesce(ENDERECO, '') || ' ' || coalesce(END_NUMERO, '') || ' ' || "
        "coalesce(COMPLEMENTO, '')) as ENDERECO, DT_ENTRADA, DT_CADASTRO, DT_ENTREGA, "
        "DT_FECHAMENTO, PLACA, coalesce(CARRO_MARCA, '') || ' ' || coalesce(CARRO_MODELO, '') "
        "|| ' ' || coalesce(CARRO_COR, '') || ' ' || coalesce(cast(ANO_FABRICACAO as "
        "varchar(4)), '') || '/' || coalesce(cast(ANO_MODELO as varchar(4)), '') as CARRO, "
        "VL_TOTALOS from VW_OSMECANICA where 1 = 1");
    // Has to grow in the same order as the question marks in sql, since they are matched by
    // position.
    QVariantList valores;
    if (f.Ordem > 0) {
        sql += QStringLiteral(" and ID_ORDEMSERVICO = ?");
        valores << f.Ordem;
    }
    if (f.Cliente > 0) {
        sql += QStringLiteral(" and ID_CLIENTE = ?");
        valores << f.Cliente;
    }
    if (!f.Requisicao.isEmpty()) {
        sql += QStringLiteral(" and REQUISICAO = ?");
        valores << f.Requisicao;
    }
    if (!f.Placa.isEmpty()) {
        sql += QStringLiteral(" and PLACA = ?");
        // The filter is const, so the hyphen is removed from a copy: "ABC-1234" is searched as
        // "ABC1234".
        QString placa = f.Placa;
        valores << placa.remove(QLatin1Char('-'));
    }
    if (f.Inicio > 0 && f.Fim > 0) {
        const QString coluna = ColunaData(f.CampoData);
        sql += QStringLiteral(" and %1 >= ? and %1 < ?").arg(coluna);
        const QDate inicio = platform::base::TDateTimeToDate(f.Inicio);
        // The upper limit is midnight of the day after the end and is excluded. A period from 1 to
        // 31 March reads from 1 March 00:00 up to but not including 1 April 00:00, so an entry at
        // 18:00 on the 31st is found.
        const QDate fim = platform::base::TDateTimeToDate(f.Fim).addDays(1);
        valores << QDateTime(inicio, QTime(0, 0)) << QDateTime(fim, QTime(0, 0));
    }
    std::unique_ptr<platform::db::Connection> c = framework::CriarConexaoFireDAC(Definicao);
    {
        // The inner block destroys the query before its connection is closed. The rows are copied
        // out first, so Destino does not depend on either.
        platform::db::Query q(*c);
        q.Open(sql, valores);
        Destino.CopyFrom(q);
        q.Close();
    }
    c->Close();
}

}  // namespace serviceorders
