/*
 * Changes the state of sales orders: cancels them, closes them, exports them to an outgoing note
 * or a sale, and imports service orders. Each public operation hands its SQL to EmTransacao as one
 * function, and a DbError thrown inside it reports a refusal. The state changes are updates that
 * require situation 'A' and then check the number of rows affected, so an order that is no longer
 * open is refused. The note export is the longest path: lock the orders, check the stock, make one
 * note per order, merge them into the first, total it and mark the orders.
 */
#include "sales/orders/store/operacoes_pedido_firedac.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/currency.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "platform/fxutil/arredondamento.h"
#include "sales/orders/store/transacao_documento.h"

#include <algorithm>
#include <memory>

namespace sales {

using framework::EArgumentException;
using platform::base::Currency;
using platform::db::DbError;
using platform::db::Query;
namespace msg = mensagens_operacoes_pedido;

namespace {

// A function-local static, built on first use and shared by the whole process. It is returned by
// reference so that the same function serves to read the step and to replace it.
std::function<void()>& AntesDeConfirmar() {
    static std::function<void()> passo;
    return passo;
}

// The orders' operations in one transaction of their own (see ExecutarEmTransacaoDocumento).
void EmTransacao(const QString& Definicao, platform::db::Isolation Isolamento,
                 const QString& TextoIndeterminado,
                 const std::function<void(platform::db::Connection&)>& Escrever) {
    // AntesDeConfirmar() is evaluated on each call, so a newly set step applies to the operations
    // started after it.
    ExecutarEmTransacaoDocumento(
        Definicao, Isolamento, [&TextoIndeterminado] { return TextoIndeterminado; }, Escrever,
        AntesDeConfirmar());
}

// Unit value x quantity, exact, rounded once to two decimals by ABNT NBR 5891 (on an exact
// value: a 5 followed by zeros keeps the digit even, anything above rises).
Currency ProdutoArredondado(Currency Unitario, Currency Quantidade) {
    // Both raw values carry four decimals, so the product carries eight; 128 bits are needed
    // because two 64-bit factors can overflow 64. Example: 1.2345 x 2 is 12345 x 20000 =
    // 246900000.
    const __int128 exato = static_cast<__int128>(Unitario.Raw()) * Quantidade.Raw();  // 10^-8
    const __int128 passo = 1000000;  // from 10^-8 to 10^-2
    // Division truncates toward zero: 246900000 gives 246 cents with a remainder of 900000.
    __int128 q = exato / passo;
    const __int128 r = exato % passo;
    // The remainder has the sign of the product, so its magnitude is doubled and compared with the
    // whole step, which finds the half without a fraction.
    const __int128 dobro = (r < 0 ? -r : r) * 2;
    // For 246 cents, 1800000 > 1000000 rises to 247. On an exact half the even digit wins: 0.125 x
    // 1 stays at 0.12, while 0.135 x 1 rises to 0.14. A negative product moves away from zero in
    // the same way.
    if (dobro > passo || (dobro == passo && (q % 2 != 0)))
        q += exato < 0 ? -1 : 1;
    // From cents back to four decimals: 247 becomes raw 24700, that is 2.47.
    return Currency::FromRaw(static_cast<qint64>(q * 100));
}

// The order locked for an export: open and without a fiscal coupon; answers its customer.
int BloquearPedidoExportacao(Query& q, int Pedido) {
    // "with lock" holds the row until the transaction ends, so no other transaction can change the
    // order between this check and the update that marks it exported.
    q.SetSQL(QStringLiteral(
        "select SITUACAO, ID_CLIENTE from TB_PEDIDO where ID_PEDIDO = :Codigo with lock"));
    q.ParamByName("Codigo").SetAsInteger(Pedido);
    q.Open();
    const bool aberto = !q.Eof() && q.FieldByName("SITUACAO").AsString() == QLatin1String("A");
    const int cliente = aberto ? q.FieldByName("ID_CLIENTE").AsInteger() : 0;
    q.Close();
    if (!aberto)
        throw DbError(msg::kExportarAberto.arg(Pedido));
    q.SetSQL(QStringLiteral("select CUPOM_COOCUPOM from VW_PEDIDO where ID_PEDIDO = :Codigo"));
    q.ParamByName("Codigo").SetAsInteger(Pedido);
    q.Open();
    // The order counts as free only when the view answers a row whose coupon number is not null
    // and is below 1.
    const bool livre = !q.Eof() && !q.Fields(0).IsNull() && q.Fields(0).AsInteger() < 1;
    q.Close();
    if (!livre)
        throw DbError(msg::kIndisponivel.arg(Pedido));
    return cliente;
}

// The number the next outgoing note of the series gets (the company row stays locked).
int ProximoNumeroNota(Query& q, int Serie) {
    q.SetSQL(QStringLiteral("select NUMERO from PR_NFSAIDA_PROXIMO_NUMERO(:Serie)"));
    q.ParamByName("Serie").SetAsInteger(Serie);
    q.Open();
    // No row from the procedure gives 0.
    const int n = q.Eof() ? 0 : q.Fields(0).AsInteger();
    q.Close();
    return n;
}

int ItensNota(Query& q, int Serie, int Nota) {
    q.SetSQL(
        QStringLiteral("select count(*) from TBNFSAIDAITEM where NFSI_SERIE = :Serie and "
                       "NFSI_IDNFSAIDA = :Nota"));
    q.ParamByName("Serie").SetAsInteger(Serie);
    q.ParamByName("Nota").SetAsInteger(Nota);
    q.Open();
    // count(*) without a grouping answers exactly one row, so there is no end-of-data check; a
    // note without items gives 0.
    const int n = q.Fields(0).AsInteger();
    q.Close();
    return n;
}

// Runs a database step that may meet the IBS/CBS rule check or the refusal of a product's
// fiscal settings, turning either into the system's guidance.
template <class F>
void ComRegraRTC(F&& passo) {
    // Only DbError is caught here; whatever else the step throws passes straight through. The
    // exception is recognised by its name inside the message text, so renaming it in the database
    // would break the translation.
    try {
        passo();
    } catch (const DbError& e) {
        if (e.Mensagem().contains(QLatin1String("EX_RTC_SEM_REGRA")))
            throw DbError(msg::kSemRegraVigente);
        // The note-making routine's refusal of a product: its own text, without the database's
        // wrapping (exception number, name and the routine's line).
        const QString nome = QStringLiteral("EX_PEDIDO_FISCAL");
        const qsizetype i = e.Mensagem().indexOf(nome);
        if (i >= 0) {
            // Cuts the text out of its wrapping: "...EX_PEDIDO_FISCAL\n-Texto\n-At procedure..."
            // first loses everything up to the name, then the line break and the dash, then the
            // tail from the last "\n-At ", and leaves "Texto".
            QString texto = e.Mensagem().mid(i + nome.size());
            if (texto.startsWith(QLatin1Char('\n')))
                texto.remove(0, 1);
            if (texto.startsWith(QLatin1Char('-')))
                texto.remove(0, 1);
            const qsizetype fim = texto.lastIndexOf(QLatin1String("\n-At "));
            if (fim >= 0)
                texto.truncate(fim);
            throw DbError(texto.trimmed());
        }
        // Any other database error goes on unchanged.
        throw;
    }
}

// Moves the items of the note Origem to the end of the note Nota of the same series, then deletes
// the emptied note. The item numbers are shifted by the highest one already in Nota: with items 1
// to 3 there, items 1 and 2 of Origem become 4 and 5.
void ConsolidarItensNota(Query& q, int Serie, int Nota, int Origem) {
    q.SetSQL(
        QStringLiteral("select coalesce(max(NFSI_IDNFSAIDAITEM), 0) from TBNFSAIDAITEM\r\n"
                       "where NFSI_SERIE = :Serie and NFSI_IDNFSAIDA = :Nota"));
    q.ParamByName("Serie").SetAsInteger(Serie);
    q.ParamByName("Nota").SetAsInteger(Nota);
    q.Open();
    // Must be read before the move, since afterwards the highest number would include the moved
    // items. A note without items gives 0 and leaves the numbers unchanged.
    const int deslocamento = q.Fields(0).AsInteger();
    q.Close();

    q.SetSQL(
        QStringLiteral("update TBNFSAIDAITEM set NFSI_IDNFSAIDA = :Nota,\r\n"
                       "  NFSI_IDNFSAIDAITEM = NFSI_IDNFSAIDAITEM + :Deslocamento\r\n"
                       "where NFSI_SERIE = :Serie and NFSI_IDNFSAIDA = :Origem"));
    q.ParamByName("Nota").SetAsInteger(Nota);
    q.ParamByName("Deslocamento").SetAsInteger(deslocamento);
    q.ParamByName("Serie").SetAsInteger(Serie);
    q.ParamByName("Origem").SetAsInteger(Origem);
    q.ExecSQL();
    // No row moved means the note of the further order had no items, which refuses the whole
    // export.
    if (q.RowsAffected() < 1)
        throw DbError(msg::kNaoGerouItens);

    // The grid rows point to an item by its number, so they take the same shift as the items. The
    // affected rows are not checked here, so items without a grid are accepted.
    q.SetSQL(
        QStringLiteral("update TBNFSAIDA_GRADE set ID_NF = :Nota, ID_ITEM = ID_ITEM + "
                       ":Deslocamento\r\n"
                       "where SERIE_NF = :Serie and ID_NF = :Origem"));
    q.ParamByName("Nota").SetAsInteger(Nota);
    q.ParamByName("Deslocamento").SetAsInteger(deslocamento);
    q.ParamByName("Serie").SetAsInteger(Serie);
    q.ParamByName("Origem").SetAsInteger(Origem);
    q.ExecSQL();

    // Comes last, once nothing that was moved refers to Origem any more. Only a note still in
    // situation 'A' is deleted; otherwise no row is affected and the check below throws.
    q.SetSQL(
        QStringLiteral("delete from TBNFSAIDA where NFS_SERIE = :Serie and NFS_IDNFSAIDA = "
                       ":Origem and NFS_SITUACAO = 'A'"));
    q.ParamByName("Serie").SetAsInteger(Serie);
    q.ParamByName("Origem").SetAsInteger(Origem);
    q.ExecSQL();
    if (q.RowsAffected() != 1)
        throw DbError(msg::kConsolidacao);
}

// Adds up the note's lines in memory, copies each product's CCLASSTRIB to its line and writes the
// totals to the note's header. It has to run after the last consolidation, because it sees only
// the lines the note has at that moment.
void CalcularTotaisNotaDoPedido(Query& q, int Serie, int Nota) {
    q.SetSQL(QStringLiteral(
        "select I.NFSI_IDPRODUTO, I.NFSI_QUANTIDADE, I.NFSI_VLRUNITARIO, I.NFSI_VLRTOTAL,\r\n"
        "  I.NFSI_VLRDESCONTO, I.NFSI_VLRBASEICMS, I.NFSI_VLRICMS, P.CCLASSTRIB\r\n"
        "from TBNFSAIDAITEM I\r\n"
        "left join TBPRODUTO P on P.PROD_IDPRODUTO = I.NFSI_IDPRODUTO\r\n"
        "where I.NFSI_SERIE = :Serie and I.NFSI_IDNFSAIDA = :Nota\r\n"
        "order by I.NFSI_IDNFSAIDAITEM"));
    q.ParamByName("Serie").SetAsInteger(Serie);
    q.ParamByName("Nota").SetAsInteger(Nota);
    q.Open();
    if (q.Eof()) {
        q.Close();
        throw DbError(msg::kNaoGerouItens);
    }
    Currency produtos, descontos, base, icms;
    while (!q.Eof()) {
        // One product without a classification refuses the note, and the message names the first
        // such product in line order. The query is closed before the throw, as on the other
        // refusals here.
        if (q.FieldByName("CCLASSTRIB").AsString().trimmed().isEmpty()) {
            const int produto = q.FieldByName("NFSI_IDPRODUTO").AsInteger();
            q.Close();
            throw DbError(msg::kSemClassificacao.arg(produto));
        }
        const Currency quantidade = q.FieldByName("NFSI_QUANTIDADE").AsCurrency();
        const Currency unitario = q.FieldByName("NFSI_VLRUNITARIO").AsCurrency();
        Currency valor = ProdutoArredondado(unitario, quantidade);
        // When unit value times quantity is zero or less, the line's stored total is used instead,
        // rounded to two decimals.
        if (valor <= Currency())
            valor =
                platform::fxutil::ArredondarAbnt(q.FieldByName("NFSI_VLRTOTAL").AsCurrency(), 2);
        produtos += valor;
        // Discounts are rounded line by line, like the products, so the header equals the sum of
        // the rounded lines. Rounding only the final sum could differ by cents.
        descontos +=
            platform::fxutil::ArredondarAbnt(q.FieldByName("NFSI_VLRDESCONTO").AsCurrency(), 2);
        // The ICMS base and value are added as stored, without a new rounding.
        base += q.FieldByName("NFSI_VLRBASEICMS").AsCurrency();
        icms += q.FieldByName("NFSI_VLRICMS").AsCurrency();
        q.Next();
    }
    q.Close();

    // Writing the classification may trigger the rule check, so this update runs inside
    // ComRegraRTC to give the user its guidance instead of the raw database error.
    ComRegraRTC([&] {
        q.SetSQL(QStringLiteral(
            "update TBNFSAIDAITEM I set I.CCLASSTRIB =\r\n"
            "  (select P.CCLASSTRIB from TBPRODUTO P where P.PROD_IDPRODUTO = I.NFSI_IDPRODUTO)\r\n"
            "where I.NFSI_SERIE = :Serie and I.NFSI_IDNFSAIDA = :Nota"));
        q.ParamByName("Serie").SetAsInteger(Serie);
        q.ParamByName("Nota").SetAsInteger(Nota);
        q.ExecSQL();
    });

    // The IBS/CBS totals are the sums of the lines' (each stored by the note-making routine).
    q.SetSQL(QStringLiteral(
        "update TBNFSAIDA N set NFS_VLRPRODUTO = :Produtos, NFS_VLRDESCONTO = :Descontos,\r\n"
        "  NFS_VLRNOTAFISCAL = :Total, NFS_VLRBASEICMS = :Base, NFS_VLRICMS = :Icms,\r\n"
        "  VL_BC_IBSCBS = (select coalesce(sum(I.VL_BC_IBSCBS), 0) from TBNFSAIDAITEM I\r\n"
        "    where I.NFSI_SERIE = N.NFS_SERIE and I.NFSI_IDNFSAIDA = N.NFS_IDNFSAIDA),\r\n"
        "  VL_IBSUF = (select coalesce(sum(I.VL_IBSUF), 0) from TBNFSAIDAITEM I\r\n"
        "    where I.NFSI_SERIE = N.NFS_SERIE and I.NFSI_IDNFSAIDA = N.NFS_IDNFSAIDA),\r\n"
        "  VL_IBSMUN = (select coalesce(sum(I.VL_IBSMUN), 0) from TBNFSAIDAITEM I\r\n"
        "    where I.NFSI_SERIE = N.NFS_SERIE and I.NFSI_IDNFSAIDA = N.NFS_IDNFSAIDA),\r\n"
        "  VL_CBS = (select coalesce(sum(I.VL_CBS), 0) from TBNFSAIDAITEM I\r\n"
        "    where I.NFSI_SERIE = N.NFS_SERIE and I.NFSI_IDNFSAIDA = N.NFS_IDNFSAIDA)\r\n"
        "where N.NFS_SERIE = :Serie and N.NFS_IDNFSAIDA = :Nota"));
    q.ParamByName("Produtos").SetAsCurrency(produtos);
    q.ParamByName("Descontos").SetAsCurrency(descontos);
    // The note's total is products less discounts, both already in whole cents.
    q.ParamByName("Total").SetAsCurrency(produtos - descontos);
    q.ParamByName("Base").SetAsCurrency(base);
    q.ParamByName("Icms").SetAsCurrency(icms);
    q.ParamByName("Serie").SetAsInteger(Serie);
    q.ParamByName("Nota").SetAsInteger(Nota);
    q.ExecSQL();
    if (q.RowsAffected() != 1)
        throw DbError(msg::kConferirNota);
}

}  // namespace

void DefinirAntesDeConfirmarOperacoesPedido(std::function<void()> Passo) {
    // An empty function brings back the initial state, in which no step is set. The step is
    // shared, so it stays in force for later operations until it is replaced.
    AntesDeConfirmar() = std::move(Passo);
}

void CancelarPedido(int Pedido, int Usuario, const QString& Definicao) {
    EmTransacao(Definicao, platform::db::Isolation::ReadCommitted, msg::kCancelamentoIndeterminado,
                [&](platform::db::Connection& c) {
                    Query q(c);
                    // The situation is tested in the update itself, leaving no gap between
                    // checking and cancelling. An unknown order and one that is not open both
                    // affect no row and get the same message.
                    q.SetSQL(QStringLiteral(
                        "update TB_PEDIDO set SITUACAO = 'C', CANC_DATA = current_timestamp,\r\n"
                        "  CANC_USUARIO_ID = :Usuario\r\n"
                        "where ID_PEDIDO = :Codigo and SITUACAO = 'A'"));
                    q.ParamByName("Usuario").SetAsInteger(Usuario);
                    q.ParamByName("Codigo").SetAsInteger(Pedido);
                    q.ExecSQL();
                    if (q.RowsAffected() != 1)
                        throw DbError(msg::kCancelarAberto);
                });
}

// Throws when the orders together ask for more of a product than its balance, entries less exits.
// It works on the caller's connection, so it sees that transaction's uncommitted changes and its
// exception ends the caller's operation.
void ValidarEstoquePedidos(platform::db::Connection& Conexao, const QList<int>& Pedidos) {
    Query q(Conexao);
    // Clears what an earlier call on this connection may have left, because the query below joins
    // with every row of the selection.
    q.SetSQL(QStringLiteral("delete from TMP_PEDIDO_SELECAO"));
    q.ExecSQL();
    // Matching on the key makes a repeated order number harmless: it is stored once, so its items
    // are not counted twice.
    q.SetSQL(QStringLiteral(
        "update or insert into TMP_PEDIDO_SELECAO (ID_PEDIDO) values (:Codigo) matching "
        "(ID_PEDIDO)"));
    for (int p : Pedidos) {
        q.ParamByName("Codigo").SetAsInteger(p);
        q.ExecSQL();
    }
    // Quantities are summed per product over the whole selection: with a balance of 10, two orders
    // of 6 each are refused, since 12 is more than 10. A null balance is refused too, as when the
    // product has no row. If company 1 has EMP_VENDESEMESTOQUE = 'S', no row passes and the check
    // is off; a missing company row counts as 'N'. Only the lowest product number is reported.
    q.SetSQL(QStringLiteral(
        "select first 1 I.ID_PRODUTO, P.PROD_DESCRICAO,\r\n"
        "  P.PROD_QTENTRADAS - P.PROD_QTSAIDAS as SALDO, sum(I.QT_PEDIDA) as PEDIDA\r\n"
        "from TB_PEDIDOITEM I\r\n"
        "join TMP_PEDIDO_SELECAO S on S.ID_PEDIDO = I.ID_PEDIDO\r\n"
        "left join TBPRODUTO P on P.PROD_IDPRODUTO = I.ID_PRODUTO\r\n"
        "where I.CANCELADO = 'N'\r\n"
        "  and coalesce((select E.EMP_VENDESEMESTOQUE from TBEMPRESA E where E.EMP_IDEMPRESA = "
        "1), 'N') <> 'S'\r\n"
        "group by I.ID_PRODUTO, P.PROD_DESCRICAO, P.PROD_QTENTRADAS, P.PROD_QTSAIDAS\r\n"
        "having P.PROD_QTENTRADAS - P.PROD_QTSAIDAS is null\r\n"
        "    or P.PROD_QTENTRADAS - P.PROD_QTSAIDAS < sum(I.QT_PEDIDA)\r\n"
        "order by I.ID_PRODUTO"));
    q.Open();
    if (!q.Eof()) {
        const int produto = q.FieldByName("ID_PRODUTO").AsInteger();
        const QString descricao = q.FieldByName("PROD_DESCRICAO").AsString();
        const Currency saldo =
            q.FieldByName("SALDO").IsNull() ? Currency() : q.FieldByName("SALDO").AsCurrency();
        q.Close();
        // The two texts go in together in one arg call, so a "%1" inside a product's description
        // is not taken for a placeholder.
        throw DbError(
            msg::kSemSaldo.arg(produto).arg(descricao, FormatarQuantidadeDocumento(saldo)));
    }
    q.Close();
}

void FecharPedidos(const QList<int>& Pedidos, const QString& Definicao) {
    // Refused before a transaction is opened.
    if (Pedidos.isEmpty())
        throw EArgumentException(msg::kSelecionePedido);
    EmTransacao(Definicao, platform::db::Isolation::ReadCommitted, msg::kFechamentoIndeterminado,
                [&](platform::db::Connection& c) {
                    Query q(c);
                    q.SetSQL(
                        QStringLiteral("update TB_PEDIDO set SITUACAO = 'F', SINCRONIZADO = 'N'\r\n"
                                       "where ID_PEDIDO = :Codigo and SITUACAO = 'A'"));
                    for (int p : Pedidos) {
                        q.ParamByName("Codigo").SetAsInteger(p);
                        q.ExecSQL();
                        // A number repeated in the list is refused as well: its second update
                        // finds the situation already 'F' and affects no row.
                        if (q.RowsAffected() != 1)
                            throw DbError(msg::kFecharAberto.arg(p));
                        ValidarEstoquePedidos(c, {p});
                    }
                });
}

int ExportarPedidosNotaFiscal(const QList<int>& Pedidos, const QString& Definicao) {
    if (Pedidos.isEmpty())
        throw EArgumentException(msg::kSelecionePedido);
    // A sorted copy gives all exports the same locking order, so two exports sharing orders do not
    // wait for each other in a circle. The caller's order is kept in Pedidos and decides the order
    // of the note's lines.
    QList<int> ordenados = Pedidos;
    std::sort(ordenados.begin(), ordenados.end());
    // After sorting, the first number is the lowest, so this one test covers the whole list; equal
    // numbers are now neighbours, which the next test relies on.
    if (ordenados.first() < 1)
        throw EArgumentException(msg::kPedidoInvalido);
    if (std::adjacent_find(ordenados.begin(), ordenados.end()) != ordenados.end())
        throw EArgumentException(msg::kPedidoRepetido);

    int nota = 0;
    EmTransacao(
        Definicao, platform::db::Isolation::Snapshot, msg::kExportacaoIndeterminada,
        [&](platform::db::Connection& c) {
            Query q(c);
            // The first order sets the customer for the note, and the others must match it. For
            // Pedidos {7, 3}, order 3 is locked first, then 7.
            const int cliente = BloquearPedidoExportacao(q, ordenados.first());
            if (cliente < 1)
                throw DbError(msg::kInformeCliente);
            for (int n = 1; n < ordenados.size(); ++n)
                if (BloquearPedidoExportacao(q, ordenados[n]) != cliente)
                    throw DbError(msg::kMesmoCliente);
            // Checks the stock of all the orders at once, with their rows already locked and
            // before any note is made.
            ValidarEstoquePedidos(c, ordenados);

            q.SetSQL(QStringLiteral("select EMP_NFSERIE from TBEMPRESA where EMP_IDEMPRESA = 1"));
            q.Open();
            // The series is stored as text; a missing row or a text that is not a number gives 0.
            const int serie = q.Eof() ? 0 : q.Fields(0).AsString().trimmed().toInt();
            q.Close();

            // The routine that numbers the procedure's note, asked first so that each step
            // reads the note the procedure made.
            const auto importar = [&](int pedido) {
                const int numero = ProximoNumeroNota(q, serie);
                ComRegraRTC([&] {
                    q.SetSQL(
                        QStringLiteral("execute procedure PR_NFSAIDA_IMPORTAR_PEDIDO(:Codigo)"));
                    q.ParamByName("Codigo").SetAsInteger(pedido);
                    q.ExecSQL();
                });
                return numero;
            };
            // The note of the first order in the caller's list is the one that remains and whose
            // number is answered. With {7, 3} it is the note of order 7, and the lines of 3 are
            // added after its own.
            nota = importar(Pedidos.first());
            if (ItensNota(q, serie, nota) < 1)
                throw DbError(msg::kNaoGerouItensPedido.arg(Pedidos.first()));
            for (int n = 1; n < Pedidos.size(); ++n) {
                // Each further order first gets a note of its own from the procedure, and that
                // note is emptied into the first before the next order is imported.
                const int outra = importar(Pedidos[n]);
                ConsolidarItensNota(q, serie, nota, outra);
            }
            CalcularTotaisNotaDoPedido(q, serie, nota);

            q.SetSQL(QStringLiteral(
                "update TB_PEDIDO set SITUACAO = 'N', ID_NFSAIDASERIE = :Serie, ID_NFSAIDA = "
                ":Nota\r\n"
                "where ID_PEDIDO = :Codigo and SITUACAO = 'A'"));
            // The orders are marked only after the note is complete, each with the same series and
            // number. An order that the steps above left in another situation affects no row and
            // is refused.
            for (int p : Pedidos) {
                q.ParamByName("Serie").SetAsInteger(serie);
                q.ParamByName("Nota").SetAsInteger(nota);
                q.ParamByName("Codigo").SetAsInteger(p);
                q.ExecSQL();
                if (q.RowsAffected() != 1)
                    throw DbError(msg::kRegistrarExportacaoPedido.arg(p));
            }
        });
    return nota;
}

void ExportarPedidoVenda(int Pedido, const QString& Definicao) {
    EmTransacao(Definicao, platform::db::Isolation::ReadCommitted, msg::kVendaIndeterminada,
                [&](platform::db::Connection& c) {
                    Query q(c);
                    // Only the lock and the checks matter here; the customer in the answer is not
                    // used, so this function does not demand one.
                    BloquearPedidoExportacao(q, Pedido);
                    q.SetSQL(QStringLiteral("execute procedure PR_PEDIDO_EXPORTAR_VENDA(:Codigo)"));
                    q.ParamByName("Codigo").SetAsInteger(Pedido);
                    q.ExecSQL();
                    // The procedure must leave the order in situation 'A': if it changed it, this
                    // update would affect no row and the export would fail.
                    q.SetSQL(QStringLiteral(
                        "update TB_PEDIDO set SITUACAO = 'V' where ID_PEDIDO = :Codigo and "
                        "SITUACAO = 'A'"));
                    q.ParamByName("Codigo").SetAsInteger(Pedido);
                    q.ExecSQL();
                    if (q.RowsAffected() != 1)
                        throw DbError(msg::kRegistrarExportacao);
                });
}

void ImportarOrdensServicoPedido(int Cliente, int Usuario, const QString& Ordens,
                                 const QString& Definicao) {
    EmTransacao(Definicao, platform::db::Isolation::ReadCommitted, msg::kImportacaoIndeterminada,
                [&](platform::db::Connection& c) {
                    Query q(c);
                    q.SetSQL(
                        QStringLiteral("execute procedure PR_PEDIDO_IMPORTAR_OS(:Cliente, "
                                       ":Usuario, :Ordens)"));
                    q.ParamByName("Cliente").SetAsInteger(Cliente);
                    q.ParamByName("Usuario").SetAsInteger(Usuario);
                    // The service orders go to the procedure as one text parameter, unparsed here,
                    // and its errors are not translated because ComRegraRTC is not involved.
                    q.ParamByName("Ordens").SetAsString(Ordens);
                    q.ExecSQL();
                });
}

}  // namespace sales
