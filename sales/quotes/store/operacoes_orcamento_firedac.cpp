/*
 * Lists quotes for a set of filters and carries out the operations that change or use a quote:
 * cancelling it, exporting it, and creating a workshop order from it. The reads pass through one
 * helper that opens a connection, copies the rows into a memory table and closes the connection,
 * so the caller never holds a cursor. Each operation does its work in a lambda handed to
 * ExecutarEmTransacaoDocumento, and a DbError thrown inside that lambda is how it refuses. The
 * open situation "A" is tested inside that same transaction, together with the change that depends
 * on it. The step to run before a commit is the one piece of state the operations share.
 */
#include "sales/quotes/store/operacoes_orcamento_firedac.h"

#include "platform/base/currency.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "sales/orders/store/transacao_documento.h"

namespace sales {

using platform::base::Currency;
using platform::db::DbError;
using platform::db::MemoryTable;
using platform::db::Query;
namespace msg = mensagens_operacoes_orcamento;

namespace {

// Function-local static: it starts as an empty function and is returned by reference, so the
// setter below and the operations work on the same object. It is shared by the whole process and
// has no lock.
std::function<void()>& AntesDeConfirmar() {
    static std::function<void()> passo;
    return passo;
}

// Runs one select with its values bound by position, so Valores must follow the order of the "?"
// marks in Sql. Rows are gathered in a local table, and an exception on the way leaves Destino as
// it was.
void Preencher(const QString& Definicao, const QString& Sql, const QVariantList& Valores,
               MemoryTable& Destino) {
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    MemoryTable t;
    {
        // The inner block ends the query's life before the connection it uses is closed.
        Query q(*conexao);
        q.SetSQL(Sql);
        q.SetParamValues(Valores);
        q.Open();
        t.CopyFrom(q);
        q.Close();
    }
    conexao->Close();
    // Reached after both query and connection have closed without error; the cursor then goes to
    // the first row.
    Destino = t;
    Destino.First();
}

// The first active product of the quote whose balance is unknown or below the quoted
// quantity (the company selling without stock checks nothing): DbError naming it with its
// balance (0 when unknown).
void ValidarEstoqueExportacaoOrcamento(Query& q, int Codigo) {
    // The sum is compared per product, not per item: items of 6 and 5 units against a balance of
    // 10 give 11 and are refused, though each alone would pass. A null balance needs its own test
    // because comparing null with "<" is never true in SQL. The order makes the reported product
    // the one with the lowest number when several fall short.
    q.SetSQL(QStringLiteral(
        "select first 1 I.ORCI_IDPRODUTO as PRODUTO, P.PROD_DESCRICAO,\r\n"
        "  P.PROD_QTENTRADAS - P.PROD_QTSAIDAS as SALDO, sum(I.ORCI_QUANTIDADE) as QUANTIDADE\r\n"
        "from TBORCAMENTOITEM I\r\n"
        "join TBPRODUTO P on P.PROD_IDPRODUTO = I.ORCI_IDPRODUTO\r\n"
        "where I.ORCI_IDORCAMENTO = :Codigo and I.CANCELADO = 'N'\r\n"
        "  and not exists (\r\n"
        "    select 1 from TBEMPRESA where EMP_IDEMPRESA = 1 and EMP_VENDESEMESTOQUE = 'S'\r\n"
        "  )\r\n"
        "group by I.ORCI_IDPRODUTO, P.PROD_DESCRICAO, P.PROD_QTENTRADAS, P.PROD_QTSAIDAS\r\n"
        "having P.PROD_QTENTRADAS - P.PROD_QTSAIDAS is null\r\n"
        "  or P.PROD_QTENTRADAS - P.PROD_QTSAIDAS < sum(I.ORCI_QUANTIDADE)\r\n"
        "order by I.ORCI_IDPRODUTO"));
    q.ParamByName("Codigo").SetAsInteger(Codigo);
    q.Open();
    // A row here means a refusal. Its values are copied to locals before the query closes, since
    // the message is built afterwards.
    if (!q.Eof()) {
        const int produto = q.FieldByName("PRODUTO").AsInteger();
        const QString descricao = q.FieldByName("PROD_DESCRICAO").AsString();
        const Currency saldo =
            q.FieldByName("SALDO").IsNull() ? Currency() : q.FieldByName("SALDO").AsCurrency();
        q.Close();
        // The number fills %1 first. Description and balance then go in with one two-argument
        // call, so a description that itself contains "%3" is not taken for a placeholder.
        throw DbError(
            msg::kSemSaldo.arg(produto).arg(descricao, FormatarQuantidadeDocumento(saldo)));
    }
    // The caller goes on to use this same query for the export, so its cursor must not stay open.
    q.Close();
}

}  // namespace

// Replaces the step for all later operations in the process until it is set again; an empty
// function restores the default of no step.
void DefinirAntesDeConfirmarOperacoesOrcamento(std::function<void()> Passo) {
    AntesDeConfirmar() = std::move(Passo);
}

namespace {

// The list's statement for the filters; past the key Marco and at most Limite rows when
// Limite is above zero.
void LerOrcamentos(MemoryTable& Destino, const TFiltrosManutencaoOrcamento& Filtros,
                   const QString& Definicao, int Limite, int Marco) {
    // The condition "1 = 1" lets each filter below append its own "and" without knowing whether it
    // is the first. Each block must add its marks and its values together, because they are
    // matched by position.
    QString sql = QStringLiteral(
        "select O.ORC_IDORCAMENTO, O.ORC_NUMCUPOM, O.ORC_PLACA, O.ORC_SITUACAO, O.ORC_IDUSUARIO, "
        "O.ORC_USUNOME,\r\n"
        "  O.ORC_IDCLIENTE, O.ORC_CLINOME, O.ORC_DTCADASTRO, O.ORC_DTVALIDADE,\r\n"
        "  O.ORC_VLRPRODUTO, O.ORC_VLRDESCONTO, O.ORC_VLRTOTAL, O.ORC_OBSERVACAO,\r\n"
        "  case O.ORC_SITUACAO when 'A' then 'Aberto' when 'F' then 'Fechado'\r\n"
        "    when 'N' then 'Nota Fiscal' when 'P' then 'Pedido' when 'C' then 'Cancelado' end as "
        "SITUACAO\r\n"
        "from SP_ORCAMENTO O\r\n"
        "where 1 = 1\r\n");
    QVariantList valores;
    // Zero or a negative customer means no filter on the customer.
    if (Filtros.Cliente > 0) {
        sql += QStringLiteral("and O.ORC_IDCLIENTE = ?\r\n");
        valores << Filtros.Cliente;
    }
    const QString placa = Filtros.Placa.trimmed();
    if (!placa.isEmpty()) {
        sql += QStringLiteral("and O.ORC_PLACA = ?\r\n");
        valores << placa;
    }
    // The period applies when both dates are valid; one date alone adds no condition here.
    if (Filtros.Inicio.isValid() && Filtros.Fim.isValid()) {
        const QString coluna = Filtros.PelaValidade ? QStringLiteral("O.ORC_DTVALIDADE")
                                                    : QStringLiteral("O.ORC_DTCADASTRO");
        // The end day whole: up to the start of the next day.
        sql += QStringLiteral("and %1 >= ? and %1 < ?\r\n").arg(coluna);
        // For 1 to 31 March the bounds are 1 March 00:00 and 1 April 00:00: a quote of 31 March at
        // 23:59 is in, one of 1 April at 00:00 is out.
        valores << QDateTime(Filtros.Inicio, QTime(0, 0))
                << QDateTime(Filtros.Fim.addDays(1), QTime(0, 0));
    }
    // Strictly greater, so the last quote of the previous batch does not come back. Paging by key
    // also keeps its place when earlier quotes appear or vanish between batches.
    if (Marco > 0) {
        sql += QStringLiteral("and O.ORC_IDORCAMENTO > ?\r\n");
        valores << Marco;
    }
    // The key's order lets the server walk the primary key and stop after the batch.
    sql += QStringLiteral("order by O.ORC_IDORCAMENTO");
    // The limit goes into the text as a formatted int, after the order clause, and takes no place
    // in the value list.
    if (Limite > 0)
        sql += QStringLiteral(" rows %1").arg(Limite);
    Preencher(Definicao, sql, valores, Destino);
}

}  // namespace

void ListarOrcamentos(MemoryTable& Destino, const TFiltrosManutencaoOrcamento& Filtros,
                      const QString& Definicao) {
    LerOrcamentos(Destino, Filtros, Definicao, 0, 0);
}

bool CarregarLoteOrcamentos(MemoryTable& Lote, const TFiltrosManutencaoOrcamento& Filtros,
                            int Limite, int& Marco, const QString& Definicao) {
    LerOrcamentos(Lote, Filtros, Definicao, Limite, Marco);
    const int campo = Lote.FieldIndex(QStringLiteral("ORC_IDORCAMENTO"));
    // The rows are in key order, so the last one holds the highest key. An empty batch leaves
    // Marco alone, and a later call resumes from the same point.
    if (Lote.RecordCount() > 0 && campo >= 0)
        Marco = Lote.ValueAt(Lote.RecordCount() - 1, campo).toInt();
    Lote.First();
    // With a limit of 500, 500 rows answer true and 499 answer false. If exactly 500 quotes
    // remained, the next call returns no rows and false, so the caller must accept an empty batch.
    return Limite > 0 && Lote.RecordCount() == Limite;
}

void CarregarFiltrosOrcamento(MemoryTable& Clientes, MemoryTable& Veiculos,
                              const QString& Definicao) {
    // The two tables are loaded one after the other over separate connections; if the vehicles
    // fail, Clientes already holds its new rows.
    Preencher(Definicao,
              QStringLiteral("select CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO, CLI_CNPJCPF,\r\n"
                             "  CLI_ENDERECO || ', ' || CLI_ENDNUMERO as CLI_ENDERECO\r\n"
                             "from TBCLIENTE order by CLI_RAZAOSOCIAL"),
              {}, Clientes);
    // Joining a null makes the whole text null in SQL, so a vehicle without brand, model, colour
    // or year would lose its caption but for the coalesce calls.
    Preencher(
        Definicao,
        QStringLiteral("select PLACA, trim(PLACA) || '  ' || coalesce(trim(MARCA), '') || '  ' || "
                       "coalesce(trim(MODELO), '') ||\r\n"
                       "  '  ' || coalesce(trim(COR), '') || '  ' || "
                       "coalesce(cast(ANO_FABRICACAO as varchar(10)), '') as CARRO\r\n"
                       "from VW_CARROCLIENTE order by PLACA"),
        {}, Veiculos);
}

void CarregarListaMecanicos(MemoryTable& Destino, const QString& Definicao) {
    Preencher(Definicao,
              QStringLiteral("select ID_MECANICO, DESCRICAO from TB_MECANICO order by DESCRICAO"),
              {}, Destino);
}

void CancelarOrcamento(int Codigo, const QString& Definicao) {
    ExecutarEmTransacaoDocumento(
        Definicao, platform::db::Isolation::ReadCommitted,
        [] { return msg::kOperacaoIndeterminada; },
        [&](platform::db::Connection& c) {
            Query q(c);
            // Test and change are one statement, so no other transaction can alter the situation
            // between them.
            q.SetSQL(
                QStringLiteral("update TBORCAMENTO set ORC_SITUACAO = 'C'\r\n"
                               "where ORC_IDORCAMENTO = :Codigo and ORC_SITUACAO = 'A'"));
            q.ParamByName("Codigo").SetAsInteger(Codigo);
            q.ExecSQL();
            if (q.RowsAffected() == 1)
                return;
            // No row changed, which has two causes: the quote does not exist or it is not open.
            // This second look picks the right message.
            const QVariant existe = c.ExecScalar(
                QStringLiteral("select 1 from TBORCAMENTO where ORC_IDORCAMENTO = ?"), {Codigo});
            throw DbError(existe.isNull() ? msg::kNaoLocalizado : msg::kCancelarAberto);
        },
        AntesDeConfirmar());
}

void ExportarOrcamento(int Codigo, bool ParaNotaFiscal, const QString& Definicao) {
    ExecutarEmTransacaoDocumento(
        Definicao, platform::db::Isolation::ReadCommitted,
        [] { return msg::kOperacaoIndeterminada; },
        [&](platform::db::Connection& c) {
            Query q(c);
            // The lock holds the row until the transaction ends, so the situation read here still
            // stands when the procedure runs and the update is made. A second export of the same
            // quote cannot pass this point in parallel.
            q.SetSQL(QStringLiteral(
                "select ORC_SITUACAO from TBORCAMENTO where ORC_IDORCAMENTO = :Codigo with lock"));
            q.ParamByName("Codigo").SetAsInteger(Codigo);
            q.Open();
            // A quote that does not exist counts as not open and gets the same message.
            const bool aberto = !q.Eof() && q.Fields(0).AsString() == QLatin1String("A");
            q.Close();
            if (!aberto)
                throw DbError(msg::kExportarAberto);
            // Stock is checked before the procedure is called, and on the same query object, whose
            // cursor was closed above.
            ValidarEstoqueExportacaoOrcamento(q, Codigo);
            q.SetSQL(
                ParaNotaFiscal
                    ? QStringLiteral("execute procedure PR_NFSAIDA_IMPORTAR_ORCAMENTO(:Codigo)")
                    : QStringLiteral("execute procedure PR_ORCAMENTO_EXPORTAR_PEDIDO(:Codigo)"));
            q.ParamByName("Codigo").SetAsInteger(Codigo);
            q.ExecSQL();
            // No condition on the old situation is needed: the locked row was already found to be
            // "A".
            q.SetSQL(
                QStringLiteral("update TBORCAMENTO set ORC_SITUACAO = :Situacao\r\n"
                               "where ORC_IDORCAMENTO = :Codigo"));
            q.ParamByName("Situacao")
                .SetAsString(ParaNotaFiscal ? QStringLiteral("N") : QStringLiteral("P"));
            q.ParamByName("Codigo").SetAsInteger(Codigo);
            q.ExecSQL();
            // Throwing here also undoes what the procedure wrote, so a document does not remain
            // without its quote being marked.
            if (q.RowsAffected() != 1)
                throw DbError(msg::kExportacaoNaoRegistrada);
        },
        AntesDeConfirmar());
}

void ExportarOrcamentoNotaFiscal(int Codigo, const QString& Definicao) {
    ExportarOrcamento(Codigo, true, Definicao);
}

void ExportarOrcamentoPedido(int Codigo, const QString& Definicao) {
    ExportarOrcamento(Codigo, false, Definicao);
}

int GerarOSOrcamento(int Codigo, int Mecanico, const QString& Definicao) {
    // Checked before the transaction, so a missing mechanic costs no connection.
    if (Mecanico < 1)
        throw DbError(msg::kMecanico);
    // Declared outside the work and captured by reference: the message for a failed commit then
    // carries the number the procedure gave, and the return below uses it too.
    int os = 0;
    ExecutarEmTransacaoDocumento(
        Definicao, platform::db::Isolation::ReadCommitted,
        [&os] { return msg::kOSIndeterminada.arg(os); },
        [&](platform::db::Connection& c) {
            Query q(c);
            q.SetSQL(
                QStringLiteral("select ORC_PLACA, ORC_SITUACAO, ORC_IDCLIENTE from TBORCAMENTO\r\n"
                               "where ORC_IDORCAMENTO = :Codigo with lock"));
            q.ParamByName("Codigo").SetAsInteger(Codigo);
            q.Open();
            // Plate and customer are copied while the row is open. The refusals follow in a fixed
            // order: situation, plate, customer.
            const bool aberto =
                !q.Eof() && q.FieldByName("ORC_SITUACAO").AsString() == QLatin1String("A");
            const QString placa =
                aberto ? q.FieldByName("ORC_PLACA").AsString().trimmed() : QString();
            const int cliente = aberto ? q.FieldByName("ORC_IDCLIENTE").AsInteger() : 0;
            q.Close();
            if (!aberto)
                throw DbError(msg::kOSAberto);
            if (placa.isEmpty())
                throw DbError(msg::kCarro);
            if (cliente < 1)
                throw DbError(msg::kCliente);
            q.SetSQL(
                QStringLiteral("execute procedure PR_OS_IMPORTAR_ORCAMENTO(:Codigo, :Mecanico)"));
            q.ParamByName("Codigo").SetAsInteger(Codigo);
            q.ParamByName("Mecanico").SetAsInteger(Mecanico);
            // Opened rather than executed, because the procedure answers with a row that carries
            // ID_OS.
            q.Open();
            // No row and a null number both become 0, which is refused below and rolls the order
            // back.
            os =
                q.Eof() || q.FieldByName("ID_OS").IsNull() ? 0 : q.FieldByName("ID_OS").AsInteger();
            q.Close();
            if (os <= 0)
                throw DbError(msg::kSemOS);
        },
        AntesDeConfirmar());
    return os;
}

}  // namespace sales
