/*
 * Reads one remittance with its titles and the company's data in a single joined query, and folds
 * the rows into one record. The header and company columns repeat on each row, so they are taken
 * from the first; the loop then adds one title per row and sums the total. Each call opens its own
 * connection, released on return.
 */
#include "banking/boletos/store/consulta_relatorio_remessa_firedac.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace banking {

namespace {

// The left joins keep the remittance row even when it has no titles or the company row is missing;
// inner joins would make such a remittance look nonexistent.
const QString kSqlRelatorioRemessa = QStringLiteral(
    "select R.ID_BOLETO_REMESSA, R.DATA, R.OPERADOR_APELIDO, R.ID_BANCO,\r\n"
    "  T.ID_TITULO, T.DT_VENCIMENTO, T.VALOR, T.CLI_RAZAOSOCIAL,\r\n"
    "  E.EMP_RAZAOSOCIAL, E.EMP_ENDERECO, E.EMP_NUMERO, E.EMP_COMPLEMENTO\r\n"
    "from TBBOLETO_REMESSA R\r\n"
    "left join TBBOLETO_REMESSA_TITULOS T on T.ID_BOLETO_REMESSA = R.ID_BOLETO_REMESSA\r\n"
    "left join TBEMPRESA E on E.EMP_IDEMPRESA = 1\r\n"
    "where R.ID_BOLETO_REMESSA = :Codigo\r\n"
    "order by T.ID_TITULO");

}  // namespace

TConsultaRelatorioRemessaFireDAC::TConsultaRelatorioRemessaFireDAC(QString Definicao)
    : FDefinicao(std::move(Definicao)) {}

TDadosRelatorioRemessa TConsultaRelatorioRemessaFireDAC::Consultar(qint64 Codigo) {
    TDadosRelatorioRemessa dados;
    std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC(FDefinicao);
    conexao->Open();
    platform::db::Query q(*conexao);
    q.SetSQL(kSqlRelatorioRemessa);
    q.ParamByName(QStringLiteral("Codigo")).SetAsInteger(Codigo);
    q.Open();
    if (q.Eof()) {
        return dados;
    }
    // Reads from whatever row the query stands on, so the same helper serves the header and, after
    // each Next, the titles.
    const auto texto = [&q](const char* campo) {
        return q.FieldByName(QLatin1String(campo)).AsString();
    };
    dados.Codigo = q.FieldByName(QStringLiteral("ID_BOLETO_REMESSA")).AsLargeInt();
    dados.Data = q.FieldByName(QStringLiteral("DATA")).AsDateTime();
    dados.Operador = texto("OPERADOR_APELIDO");
    dados.Banco = texto("ID_BANCO");
    dados.Empresa = texto("EMP_RAZAOSOCIAL");
    dados.Endereco = texto("EMP_ENDERECO");
    dados.Numero = texto("EMP_NUMERO");
    dados.Complemento = texto("EMP_COMPLEMENTO");
    // A remittance without titles gives one row whose title is null.
    for (; !q.Eof() && !q.FieldByName(QStringLiteral("ID_TITULO")).IsNull(); q.Next()) {
        TTituloRelatorioRemessa t;
        t.Codigo = q.FieldByName(QStringLiteral("ID_TITULO")).AsLargeInt();
        t.Cliente = texto("CLI_RAZAOSOCIAL");
        t.Vencimento = q.FieldByName(QStringLiteral("DT_VENCIMENTO")).AsDate();
        t.Valor = q.FieldByName(QStringLiteral("VALOR")).AsCurrency();
        // The total is summed from the listed titles, so it agrees with them: 100.00 and 50.50
        // give 150.50.
        dados.Total = dados.Total + t.Valor;
        dados.Titulos << t;
    }
    return dados;
}

}  // namespace banking
