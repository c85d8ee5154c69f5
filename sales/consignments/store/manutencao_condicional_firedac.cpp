/*
 * Lists consignments, whole or in batches, and closes, cancels or exports them to an invoice or an
 * order. The list functions share LerCondicionais, which prepares the texts of the reads and
 * leaves running them to LerListaComTotais. The changes run as a body handed to
 * ExecutarEmTransacaoDocumento, with the message for a commit of unknown outcome and the step kept
 * in PassoAntesDeConfirmar. They test the situation again inside the transaction, because the list
 * on screen may be out of date. An export must lock and check first, then validate the stock, and
 * call the stored procedure last.
 */
#include "sales/consignments/store/manutencao_condicional_firedac.h"

#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "sales/consignments/core/condicional.h"
#include "sales/orders/store/lista_totais_agrupados.h"
#include "sales/orders/store/transacao_documento.h"

#include <QUuid>

namespace sales {

namespace msg = mensagens_condicional;
using platform::db::DbError;
using platform::db::Query;

namespace {

// Holds the step in a local static, created empty on first use. The returned reference lets the
// setter replace the same object that the transactions below read.
std::function<void()>& PassoAntesDeConfirmar() {
    static std::function<void()> passo;
    return passo;
}

}  // namespace

// The step stays set for the whole process until it is replaced, so a caller that sets one must
// put an empty function back. Set it while no change is running.
void DefinirAntesDeConfirmarManutencaoCondicional(std::function<void()> Passo) {
    PassoAntesDeConfirmar() = std::move(Passo);
}

namespace {

// The view's columns in its order, the total a placeholder filled from the grouped read.
const QString kColunasCondicional = QStringLiteral(
    "CO.ID_CONDICIONAL, CO.SITUACAO, CO.SITUACAO_DESCRICAO, CO.ID_CLIENTE, "
    "CO.CLIENTE_RAZAOSOCIAL, CO.CLIENTE_CNPJCPF, CO.CLIENTE_ENDERECO, CO.CLIENTE_ENDNUMERO, "
    "CO.CLIENTE_ENDBAIRRO, CO.CLIENTE_ENDCIDADE, CO.CLIENTE_ENDUF, CO.TELEFONE, CO.ID_USUARIO, "
    "CO.USUARIO_APELIDO, CO.ID_TERCEIRO, CO.ID_USUARIO_ALTERACAO, CO.USUARIO_ALTERACAO, "
    "CO.OBSERVACOES, cast(0 as numeric(18, 4)) as VALOR_TOTAL, CO.DT_CADASTRO, CO.DT_VALIDADE, "
    "CO.DT_ALTERACAO, CO.DT_CONCILIACAO, CO.DT_FECHAMENTO, CO.ID_CUPOMFISCAL, "
    "CO.CUPOM_COOCUPOM, CO.CUPOM_ECF, CO.CUPOM_DTEMISSAO, CO.NFE_NUMERO, CO.NFE_SERIE, "
    "CO.NFE_EMISSAO, CO.NFE_CHAVE, CO.SINCRONIZADO, CO.UID_MARCACAO");

// The list's rows for the filters from VW_CONDICIONAL without its per-row sum; past the key
// Marco and at most Limite rows when Limite is above zero. The totals (the kept items, as the
// view sums them) come from one read of the same consignments' items grouped by consignment.
void LerCondicionais(platform::db::MemoryTable& Tabela,
                     const TFiltrosManutencaoCondicional& Filtros, const QString& Definicao,
                     int Limite, int Marco) {
    // The filters name the consignment's columns through CO: the view's in the rows' read, the
    // table's (the same names) in the totals' read.
    QString filtros;
    TLeituraListaTotais leitura;
    // Adds the period and customer conditions to the text. It receives the reading as well as the
    // text, so both must go on together to MontarLeituraLote.
    FiltrarPeriodoECliente(filtros, leitura, QStringLiteral("CO"), Filtros.Inicio, Filtros.Fim,
                           Filtros.Cliente);
    // The fragments begin with "and" and end in a line break, so they can be chained after the
    // conditions already there. The situations are written as literals and need no parameters. F,
    // N and P are listed together as closed; the option for all adds no condition.
    switch (Filtros.Situacao) {
        case TSituacaoFiltroCondicional::sfcAbertas:
            filtros += QStringLiteral("and CO.SITUACAO = 'A'\r\n");
            break;
        case TSituacaoFiltroCondicional::sfcFechadas:
            filtros += QStringLiteral("and CO.SITUACAO in ('F', 'N', 'P')\r\n");
            break;
        case TSituacaoFiltroCondicional::sfcCanceladas:
            filtros += QStringLiteral("and CO.SITUACAO = 'C'\r\n");
            break;
        case TSituacaoFiltroCondicional::sfcTodas:
            break;
    }
    leitura.Chave = QStringLiteral("CO.ID_CONDICIONAL");
    // Both reads get the same filters, so the totals cover the consignments listed. Three pieces
    // at 30 with a discount of 5 add 3 x 30 - 5 = 85 to a total. A consignment whose items are all
    // returned yields no row in the totals' read.
    MontarLeituraLote(
        leitura, QStringLiteral("select %1 from VW_CONDICIONAL CO").arg(kColunasCondicional),
        QStringLiteral("select CO.ID_CONDICIONAL, sum(cast(I.VALOR_UNITARIO * I.QUANTIDADE - "
                       "I.VALOR_DESCONTO as numeric(18, 4))) from TB_CONDICIONAL CO join "
                       "TB_CONDICIONAL_ITEM I on I.ID_CONDICIONAL = CO.ID_CONDICIONAL where "
                       "I.DEVOLVIDO = 'N'"),
        filtros, Limite, Marco);
    // The same sum taken from the items alone, with %1 left open for a condition on ChaveItens.
    // Its expression and its returned-flag test must stay equal to those of the joined read above,
    // or the same consignment could show two different totals.
    leitura.TotaisItens = QStringLiteral(
        "select I.ID_CONDICIONAL, sum(cast(I.VALOR_UNITARIO * I.QUANTIDADE - I.VALOR_DESCONTO "
        "as numeric(18, 4))) from TB_CONDICIONAL_ITEM I where I.DEVOLVIDO = 'N' and %1\r\n"
        "group by I.ID_CONDICIONAL");
    leitura.ChaveItens = QStringLiteral("I.ID_CONDICIONAL");
    // Must match the alias of the zero placeholder in kColunasCondicional, the column that
    // receives the totals.
    leitura.ColunaTotal = QStringLiteral("VALOR_TOTAL");
    LerListaComTotais(Tabela, leitura, Definicao);
}

}  // namespace

// Reads everything the filters let through: a limit of 0 means no cap on the rows.
void ConsultarCondicionais(platform::db::MemoryTable& Tabela,
                           const TFiltrosManutencaoCondicional& Filtros, const QString& Definicao) {
    LerCondicionais(Tabela, Filtros, Definicao, 0, 0);
}

// Reads one batch past Marco, then hands Marco by reference to FecharLote together with the rows
// just read. The caller keeps the variable between calls and passes the same filters, otherwise
// the batches wouldn't continue one another. The key is named here as in the result, without the
// CO prefix.
bool CarregarLoteCondicionais(platform::db::MemoryTable& Lote,
                              const TFiltrosManutencaoCondicional& Filtros, int Limite, int& Marco,
                              const QString& Definicao) {
    LerCondicionais(Lote, Filtros, Definicao, Limite, Marco);
    return FecharLote(Lote, QStringLiteral("ID_CONDICIONAL"), Limite, Marco);
}

// Closes all the given consignments in one transaction. If the second of three isn't open, the
// exception leaves the body before the commit and the third isn't tried. A code given twice fails
// too: its first update already set F, so the second one finds no open row.
void FecharCondicionais(const QVector<int>& Codigos, const QString& Definicao) {
    if (Codigos.isEmpty())
        throw platform::base::EErro(msg::kSelecioneCondicional);
    ExecutarEmTransacaoDocumento(
        Definicao, platform::db::Isolation::ReadCommitted,
        [] { return msg::kFechamentoIndeterminado; },
        [&](platform::db::Connection& c) {
            for (int codigo : Codigos) {
                // The test for A is part of the update, so no other session can change the
                // situation between the check and the write.
                const int linhas = c.ExecSQL(
                    QStringLiteral("update TB_CONDICIONAL set SITUACAO = 'F', DT_FECHAMENTO = "
                                   "current_timestamp where ID_CONDICIONAL = ? and SITUACAO = "
                                   "'A'"),
                    {codigo});
                // Zero rows means that the consignment doesn't exist or is no longer open; both
                // get the same message with its number.
                if (linhas != 1)
                    throw DbError(msg::kFecharAberta.arg(codigo));
            }
        },
        PassoAntesDeConfirmar());
}

// Tries the update first and looks further only if it changed no row, so the usual case takes a
// single statement.
void CancelarCondicional(int Codigo, const QString& Definicao) {
    ExecutarEmTransacaoDocumento(
        Definicao, platform::db::Isolation::ReadCommitted,
        [] { return msg::kCancelamentoIndeterminado; },
        [&](platform::db::Connection& c) {
            // Only an open consignment: one closed, settled or exported meanwhile by another
            // user keeps its situation beside its note or order.
            if (c.ExecSQL(QStringLiteral("update TB_CONDICIONAL set SITUACAO = 'C' where "
                                         "ID_CONDICIONAL = ? and SITUACAO = 'A'"),
                          {Codigo}) == 1)
                return;
            // Runs just to choose the message. The select gives the constant 1 for an existing
            // row, so null means there is no such consignment, and any other result means it
            // exists but isn't open.
            const QVariant existe = c.ExecScalar(
                QStringLiteral("select 1 from TB_CONDICIONAL where ID_CONDICIONAL = ?"), {Codigo});
            throw DbError(existe.isNull() ? msg::kCancelarNaoLocalizada : msg::kCancelarAberta);
        },
        PassoAntesDeConfirmar());
}

// Raises an error for the first product, by code, whose stock doesn't cover the items not
// returned. Pass either the code or the mark and leave the other null: a comparison with null
// matches no row, so the "or" then selects by the one given. Quantities are added up per product
// across the selected consignments, so 3 in one and 2 in another need 5, and a balance of 4 fails.
// It must run on the caller's connection to see marks not committed yet.
void ValidarSaldoCondicional(platform::db::Connection& Conexao, const QVariant& Codigo,
                             const QVariant& Marcacao) {
    Query q(Conexao);
    // When company 1 has EMP_VENDESEMESTOQUE = 'S', the "not exists" removes all rows and the
    // check passes. A null balance has its own condition, because comparing null with the sum
    // wouldn't be true and the product would slip through.
    q.Open(QStringLiteral(
               "select first 1 I.ID_PRODUTO, P.PROD_DESCRICAO, sum(I.QUANTIDADE) as QUANTIDADE,\r\n"
               "  P.PROD_QTENTRADAS - P.PROD_QTSAIDAS as SALDO\r\n"
               "from TB_CONDICIONAL_ITEM I\r\n"
               "join TB_CONDICIONAL C on C.ID_CONDICIONAL = I.ID_CONDICIONAL\r\n"
               "join TBPRODUTO P on P.PROD_IDPRODUTO = I.ID_PRODUTO\r\n"
               "where I.DEVOLVIDO = 'N' and (C.ID_CONDICIONAL = ? or C.UID_MARCACAO = ?)\r\n"
               "  and not exists (select 1 from TBEMPRESA where EMP_IDEMPRESA = 1 and "
               "EMP_VENDESEMESTOQUE = 'S')\r\n"
               "group by I.ID_PRODUTO, P.PROD_DESCRICAO, P.PROD_QTENTRADAS, P.PROD_QTSAIDAS\r\n"
               "having P.PROD_QTENTRADAS - P.PROD_QTSAIDAS is null\r\n"
               "  or P.PROD_QTENTRADAS - P.PROD_QTSAIDAS < sum(I.QUANTIDADE)\r\n"
               "order by I.ID_PRODUTO"),
           {Codigo, Marcacao});
    // No row means that no product is short.
    if (q.Eof()) {
        q.Close();
        return;
    }
    // The fields are read into local values before the query is closed, since the message is built
    // after that.
    const QString produto =
        q.Fields(0).AsString() + QStringLiteral(" - ") + q.Fields(1).AsString().trimmed();
    const platform::base::Currency quantidade = q.Fields(2).AsCurrency();
    const platform::base::Currency saldo =
        q.Fields(3).IsNull() ? platform::base::Currency() : q.Fields(3).AsCurrency();
    q.Close();
    throw DbError(msg::kSemSaldo.arg(produto, FormatarQuantidadeDocumento(quantidade),
                                     FormatarQuantidadeDocumento(saldo)));
}

namespace {

// Re-reads a consignment under lock for an export: it must be open and without coupon; answers
// its customer (0 when it has none).
int BloquearCondicionalExportacao(platform::db::Connection& c, int Codigo) {
    // The lock is taken on the table itself, as Firebird doesn't allow "with lock" on a view with
    // joins. The coupon is read from the view afterwards, when the row is already held.
    Query q(c);
    q.Open(QStringLiteral("select SITUACAO, ID_CLIENTE from TB_CONDICIONAL where "
                          "ID_CONDICIONAL = ? with lock"),
           {Codigo});
    if (q.Eof()) {
        q.Close();
        throw DbError(msg::kExportacaoNaoLocalizada.arg(Codigo));
    }
    const QString situacao = q.Fields(0).AsString().trimmed();
    const int cliente = q.Fields(1).IsNull() ? 0 : q.Fields(1).AsInteger();
    q.Close();
    // Cancelled has a message of its own; any other situation except A is reported as closed.
    if (situacao == QLatin1String("C"))
        throw DbError(msg::kExportacaoCancelada);
    if (situacao != QLatin1String("A"))
        throw DbError(msg::kExportacaoFechada);
    const QVariant coo = c.ExecScalar(
        QStringLiteral("select CUPOM_COOCUPOM from VW_CONDICIONAL where ID_CONDICIONAL = ?"),
        {Codigo});
    // A null or zero coupon number counts as no coupon.
    if (!coo.isNull() && coo.toInt() > 0)
        throw DbError(msg::kExportacaoCupom);
    return cliente;
}

}  // namespace

// Builds the reference text handed to the invoice procedure: codes 4 and 9 give "REF. CONDICIONAL:
// 4, 9." in the order received.
QString ListaExportacaoCondicional(const QVector<int>& Codigos) {
    QStringList numeros;
    for (int c : Codigos)
        numeros << QString::number(c);
    return QStringLiteral("REF. CONDICIONAL: ") + numeros.join(QStringLiteral(", ")) +
           QLatin1Char('.');
}

// Exports several consignments of one customer into a single invoice. Codigo sets the customer the
// others must match, while the mark goes to those in Codigos, so Codigo has to be among them for
// its items to enter the stock check. The result is filled inside the transaction body and
// returned once that has finished.
TNotaExportacaoCondicional ExportarCondicionaisParaNotaFiscal(int Codigo, int Usuario,
                                                              const QVector<int>& Codigos,
                                                              const QString& Definicao) {
    if (Codigos.isEmpty())
        throw platform::base::EErro(msg::kSelecioneCondicional);
    // A new identifier for each export ties together exactly the consignments of this call, so a
    // mark left by an earlier one can't be mistaken for it.
    const QUuid uid = QUuid::createUuid();
    if (uid.isNull())
        throw DbError(msg::kErroMarcacao);
    // The same text is stored in the rows, used to select them in the stock check and passed to
    // the procedure, so it is formatted once here.
    const QString marcacao = uid.toString(QUuid::WithBraces).toUpper();
    const QString lista = ListaExportacaoCondicional(Codigos);
    TNotaExportacaoCondicional nota;
    ExecutarEmTransacaoDocumento(
        Definicao, platform::db::Isolation::ReadCommitted,
        [] { return msg::kExportacaoIndeterminada; },
        [&](platform::db::Connection& c) {
            // Each one read again under lock: another user may have closed, cancelled,
            // exported it or moved it to another customer since the list showed it.
            const int cliente = BloquearCondicionalExportacao(c, Codigo);
            for (int codigo : Codigos) {
                // Codigo is skipped because it was locked and checked just before. Consignments
                // without a customer answer 0, so two of them count as having the same one.
                if (codigo != Codigo && BloquearCondicionalExportacao(c, codigo) != cliente)
                    throw DbError(msg::kExportacaoMesmoCliente);
                if (c.ExecSQL(QStringLiteral("update TB_CONDICIONAL set UID_MARCACAO = ? where "
                                             "ID_CONDICIONAL = ?"),
                              {marcacao, codigo}) != 1)
                    throw DbError(msg::kExportacaoNaoLocalizada.arg(codigo));
            }
            // Must come after the loop, since the mark is what selects the rows. The null code
            // leaves the mark as the sole criterion, so the stock is checked for all the marked
            // consignments together.
            ValidarSaldoCondicional(c, QVariant(), marcacao);
            Query q(c);
            q.Open(QStringLiteral("execute procedure PR_NFSAIDA_IMPORTAR_CONDICIONAL(?, ?, ?, ?)"),
                   {Codigo, marcacao, Usuario, lista});
            // Without a row from the procedure the series and number keep their initial values.
            if (!q.Eof()) {
                nota.Serie = q.Fields(0).AsInteger();
                nota.Numero = q.Fields(1).AsInteger();
            }
            q.Close();
        },
        PassoAntesDeConfirmar());
    return nota;
}

// Exports a single consignment, so no mark is needed: the stock check selects by code. The row
// stays locked from the first read until the transaction ends, which keeps its situation unchanged
// while the procedure runs.
int ExportarCondicionalParaPedido(int Codigo, int Usuario, const QString& Definicao) {
    int pedido = 0;
    ExecutarEmTransacaoDocumento(
        Definicao, platform::db::Isolation::ReadCommitted,
        [] { return msg::kExportacaoIndeterminada; },
        [&](platform::db::Connection& c) {
            // Read again under lock: another user may have closed, cancelled or exported it
            // since the list showed it.
            const QString situacao =
                c.ExecScalar(QStringLiteral("select SITUACAO from TB_CONDICIONAL where "
                                            "ID_CONDICIONAL = ? with lock"),
                             {Codigo})
                    .toString()
                    .trimmed();
            // A missing row gives a null value, which becomes an empty text, so empty means not
            // found.
            if (situacao.isEmpty())
                throw DbError(msg::kExportacaoNaoLocalizada.arg(Codigo));
            if (situacao == QLatin1String("C"))
                throw DbError(msg::kExportacaoCancelada);
            if (situacao != QLatin1String("A"))
                throw DbError(msg::kExportacaoFechada);
            // Comes before the procedure, so a lack of stock stops the export before an order is
            // made.
            ValidarSaldoCondicional(c, Codigo, QVariant());
            // The procedure's first output value is kept as the order's number; a null there would
            // become 0.
            pedido = c.ExecScalar(
                          QStringLiteral("execute procedure PR_CONDICIONAL_EXPORTAR_PEDIDO(?, ?)"),
                          {Codigo, Usuario})
                         .toInt();
        },
        PassoAntesDeConfirmar());
    return pedido;
}

}  // namespace sales
