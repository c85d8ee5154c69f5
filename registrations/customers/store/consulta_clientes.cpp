/*
 * Builds the customer search shared by the screens and works out a customer's credit position.
 * FiltrarConsultaClientes turns the kind and term into SQL with bound values, the first
 * CarregarConsultaClientes opens that query, and the second runs it on a query of its own and
 * copies the rows to memory. CarregarLimiteCredito is independent of the search and reads limit
 * and debts in a single select.
 */
#include "registrations/customers/store/consulta_clientes.h"

#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"

namespace registrations {

using platform::base::Currency;

namespace {

const QString kSelectClientes = QStringLiteral(
    "select CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_NOMEFANTASIA, CLI_CNPJCPF, CLI_INSCESTRG, "
    "CLI_ENDUF from TBCLIENTE");

// Works on its own copy of the term: "123.456.789-09" becomes "12345678909", the form the stored
// document is compared in.
QString SemPontuacao(QString Termo) {
    return Termo.remove(QLatin1Char('.')).remove(QLatin1Char('/')).remove(QLatin1Char('-'));
}

}  // namespace

void FiltrarConsultaClientes(platform::db::Query& Consulta, int Tipo, const QString& Termo) {
    bool inteiro = false;
    const qlonglong numero = Termo.trimmed().toLongLong(&inteiro);
    // Parsed as 64 bits so that the range can be tested before narrowing: "3000000000" is a number
    // but does not fit an int, so it is treated like text.
    const bool cabe = inteiro && numero >= INT_MIN && numero <= INT_MAX;
    QString sql = kSelectClientes;
    QVariantList valores;
    switch (Tipo) {
        case 0:
            break;
        case 1:
            sql += QStringLiteral(" where CLI_IDCLIENTE = :TERMO");
            // A term that is no usable code searches for 0 instead of failing.
            valores << (cabe ? int(numero) : 0);
            break;
        // The pattern holds the term and two "%": a term of 255 characters still fits.
        case 2:
            sql += QStringLiteral(" where CLI_RAZAOSOCIAL like cast(:TERMO as varchar(257))");
            valores << QStringLiteral("%") + Termo + QStringLiteral("%");
            break;
        case 3:
            sql += QStringLiteral(" where CLI_NOMEFANTASIA like cast(:TERMO as varchar(257))");
            valores << QStringLiteral("%") + Termo + QStringLiteral("%");
            break;
        case 4:
            sql += QStringLiteral(" where CLI_CNPJCPF = cast(:TERMO as varchar(255))");
            valores << SemPontuacao(Termo);
            break;
        case 5:
            sql += QStringLiteral(" where CLI_INSCESTRG = cast(:TERMO as varchar(255))");
            valores << Termo;
            break;
        default:
            sql += QStringLiteral(
                " where CLI_IDCLIENTE = :CODIGO or CLI_RAZAOSOCIAL containing cast(:TERMO as "
                "varchar(255)) or CLI_NOMEFANTASIA containing cast(:TERMO as varchar(255)) or "
                "CLI_CNPJCPF = cast(:DOCUMENTO as varchar(255)) or CLI_INSCESTRG = cast(:TERMO as "
                "varchar(255))");
            // One value for each distinct name, in the order the names first appear in the text:
            // CODIGO, TERMO, DOCUMENTO. TERMO appears three times but is given once. "containing"
            // needs no "%", so 255 characters are enough here.
            valores << (cabe ? int(numero) : -1) << Termo << SemPontuacao(Termo);
            break;
    }
    // The query is closed before its text is replaced, and the values come last because they
    // belong to the new text.
    Consulta.Close();
    Consulta.SetSQL(sql);
    Consulta.SetParamValues(valores);
}

void CarregarConsultaClientes(platform::db::Query& Consulta, int Tipo, const QString& Termo) {
    FiltrarConsultaClientes(Consulta, Tipo, Termo);
    Consulta.Open();
}

void CarregarConsultaClientes(platform::db::Connection& Conexao, platform::db::MemoryTable& Destino,
                              int Tipo, const QString& Termo) {
    platform::db::Query q(Conexao);
    CarregarConsultaClientes(q, Tipo, Termo);
    // The rows are copied while the query is still open; Destino keeps them after it closes.
    Destino.CopyFrom(q);
    q.Close();
    Destino.First();
}

TLimiteCreditoCliente CarregarLimiteCredito(platform::db::Connection& Conexao, int Cliente,
                                            const QDate& Hoje) {
    // The balance of a title is what is still owed on it; only open titles count, and a
    // title is overdue when its due date is before today.
    platform::db::Query q(Conexao);
    // The inner coalesce keeps a null amount from voiding a title's whole balance, and the outer
    // one gives 0 to a customer without open titles. A title of 100 with 30 amortised and 20
    // carried over counts as 50. Hoje is passed first because :HOJE comes before :ID_CLIENTE in
    // the text.
    q.Open(QStringLiteral(
               "select C.CLI_IDCLIENTE, C.CLI_RAZAOSOCIAL, coalesce(C.CLI_VLRLIMITE, 0) as "
               "VALOR_LIMITE, (select coalesce(sum(coalesce(R.REC_VALOR, 0) - "
               "coalesce(R.REC_VALOR_AMORTIZADO, 0) - coalesce(R.REC_VALOR_RESTANTE, 0)), 0) from "
               "TBCONTAR R where R.REC_IDCLIENTE = C.CLI_IDCLIENTE and R.REC_SITUACAO = 'A') as "
               "VALOR_UTILIZADO, (select coalesce(sum(coalesce(R.REC_VALOR, 0) - "
               "coalesce(R.REC_VALOR_AMORTIZADO, 0) - coalesce(R.REC_VALOR_RESTANTE, 0)), 0) from "
               "TBCONTAR R where R.REC_IDCLIENTE = C.CLI_IDCLIENTE and R.REC_SITUACAO = 'A' and "
               "R.REC_DTVENCIMENTO < :HOJE) as VALOR_VENCIDO from TBCLIENTE C where "
               "C.CLI_IDCLIENTE = :ID_CLIENTE"),
           {Hoje, Cliente});
    TLimiteCreditoCliente r;
    // An unknown customer leaves Encontrado false and the other fields at their defaults.
    if (!q.Eof()) {
        r.Encontrado = true;
        r.Cliente = q.FieldByName(QStringLiteral("CLI_IDCLIENTE")).AsInteger();
        r.RazaoSocial = q.FieldByName(QStringLiteral("CLI_RAZAOSOCIAL")).AsString().trimmed();
        r.Limite = q.FieldByName(QStringLiteral("VALOR_LIMITE")).AsCurrency();
        r.Utilizado = q.FieldByName(QStringLiteral("VALOR_UTILIZADO")).AsCurrency();
        r.Vencido = q.FieldByName(QStringLiteral("VALOR_VENCIDO")).AsCurrency();
        // The overdue part is already inside Utilizado, so it is not subtracted again. The result
        // may be negative: limit 1000 and 1200 used give -200.
        r.Saldo = r.Limite - r.Utilizado;
    }
    q.Close();
    return r;
}

}  // namespace registrations
