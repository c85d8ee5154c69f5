/*
 * Takes a closed general order back to open, and cancels an open one. Reopening passes its steps
 * as a callback to GravarOSGeral: the order row is locked and validated, its draft is read, the
 * finance records, stock and cash are reversed, and only then is the status set back. The steps
 * share one connection and refuse by throwing, so their order matters: the draft must be read
 * before the links are cleared. Cancelling opens its own connection and transaction and changes a
 * single row.
 */
#include "serviceorders/general/store/retorno_os_geral_firedac.h"

#include "finance/cashbook/store/inserir_lancamento_caixa.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "serviceorders/general/store/consulta_fechamento_os_geral_firedac.h"
#include "serviceorders/general/store/data_hora_firebird.h"
#include "serviceorders/general/store/leitura_os_geral_firedac.h"
#include "serviceorders/general/store/transacao_os_geral.h"

#include <QSet>

namespace serviceorders {

namespace msg = mensagens_retorno_firedac;
using platform::db::Connection;
using platform::db::DbError;
using platform::db::Query;

namespace {

// Deletes one finance record under its guard; anything but one row deleted stops the reopening.
void ExcluirVinculado(Connection& c, const QString& sql, const QVariantList& valores,
                      const QString& mensagem, qint64 id) {
    Query q(c);
    q.SetSQL(sql);
    q.SetParamValues(valores);
    q.ExecSQL();
    // The conditions sit in the delete itself, so there is no gap between checking and deleting. A
    // count of 0 means that the record is gone or no longer meets them, and the message carries
    // its id.
    if (q.RowsAffected() != 1)
        throw DbError(mensagem.arg(id));
}

// For billing, cards and cheques in turn, first clears the link in the order's own rows and then
// deletes the record it pointed to. The ids come from the draft, which still holds them after the
// updates.
void DesfazerCobrancaOSGeral(Connection& c, const TRascunhoOSGeral& o) {
    const QString id = QString::number(o.Codigo);
    c.ExecSQL(QStringLiteral("update TB_OSGERAL_COBRANCA set SITUACAO = 'A', DT_LIQUIDACAO = "
                             "null, ID_RECEBER = null where ID_OSGERAL = ?"),
              {o.Codigo});
    // Several installments may point to one title. With titles 55, 55 and 60, a second delete of
    // 55 would find no row and stop the reopening, so each title is deleted once.
    QSet<qint64> feitos;
    for (const TDuplicataOSGeral& d : o.Duplicatas) {
        // A title of 0 or less means that no receivable was linked to this installment.
        if (d.Titulo <= 0 || feitos.contains(d.Titulo))
            continue;
        feitos.insert(d.Titulo);
        // A title whose bank slip was issued may still be collected by the bank.
        ExcluirVinculado(c,
                         QStringLiteral("delete from TBCONTAR where REC_IDRECEBER = ? and "
                                        "REC_SITUACAO = 'A' and coalesce(REC_VALOR_AMORTIZADO, 0) "
                                        "= 0 and REC_ORIGEM_MODULO = ? and REC_ORIGEM_MODULO_ID = "
                                        "? and REC_DTEMISSAOBOLETO is null"),
                         {d.Titulo, kOrigemOSGeral, id}, msg::kTituloConferir, d.Titulo);
    }
    c.ExecSQL(QStringLiteral("update TB_OSGERAL_CARTAO set ID_CARTAOCONTROLE = 0 where "
                             "ID_OSGERAL = ?"),
              {o.Codigo});
    for (const TCartaoOSGeral& k : o.Cartoes) {
        if (k.Controle <= 0)
            continue;
        // A null or blank origin id is accepted as well as this order's own; an id of another
        // order makes the delete miss and raises the error.
        ExcluirVinculado(c,
                         QStringLiteral("delete from TBCARTAOCONTROLE where CTC_IDCARTAOCONTROLE "
                                        "= ? and CTC_SITUACAO = 'A' and CTC_ORIGEM_MODULO = ? and "
                                        "trim(coalesce(CTC_ORIGEM_MODULO_ID, '')) in ('', ?)"),
                         {k.Controle, kOrigemOSGeral, id}, msg::kCartaoConferir, k.Controle);
    }
    c.ExecSQL(QStringLiteral("update TB_OSGERAL_CHEQUE set CHR_IDCHEQUEREC = 0 where ID_OSGERAL "
                             "= ?"),
              {o.Codigo});
    for (const TChequeOSGeral& h : o.Cheques) {
        if (h.Recebimento <= 0)
            continue;
        ExcluirVinculado(c,
                         QStringLiteral("delete from TBCHEQUERECEB where CHR_IDCHEQUEREC = ? and "
                                        "CHR_SITUACAO = 'A' and CHR_ORIGEM_MODULO = ? and "
                                        "trim(coalesce(CHR_ORIGEM_MODULO_ID, '')) in ('', ?)"),
                         {h.Recebimento, kOrigemOSGeral, id}, msg::kChequeConferir, h.Recebimento);
    }
}

// Books one entry into stock for each product line that the balance query returns for the order.
// With no lines it returns at once, before movement type 1 is even looked up.
void DevolverEstoqueOSGeral(Connection& c, int ordem, const QString& usuario,
                            const QString& terminal) {
    Query saldo(c);
    AbrirSaldoEstoqueOSGeral(saldo, ordem);
    if (saldo.Eof()) {
        saldo.Close();
        return;
    }
    // The balance is copied and its query closed before the first insert, so the rows being read
    // cannot be affected by the entries written below.
    QList<QPair<int, Currency>> linhas;
    for (; !saldo.Eof(); saldo.Next())
        linhas.append({saldo.Fields(0).AsInteger(), saldo.Fields(1).AsCurrency()});
    saldo.Close();
    // The insert below writes movement type 1 and 'E' as fixed values, so the type table has to
    // agree with them. Trimming removes the padding of a fixed-width column.
    if (c.ExecScalar(QStringLiteral("select TPM_TIPO from TBTIPOMOVIMENTO where "
                                    "TPM_IDTIPOMOVIMENTO = 1"))
            .toString()
            .trimmed() != QStringLiteral("E"))
        throw DbError(msg::kTipoMovimento1);
    Query entrada(c);
    entrada.SetSQL(QStringLiteral(
        "insert into TBESTOQUE (EST_IDPRODUTO, EST_IDTIPOMOVIMENTO, EST_DATA, EST_QUANTIDADE, "
        "EST_TIPO, EST_USUARIO, EST_DTLANCAMENTO, EST_TERMINAL, EST_OBSERVACAO) values (?, 1, "
        "current_date, ?, 'E', ?, current_timestamp, ?, ?)"));
    for (const auto& [produto, quantidade] : linhas) {
        // A negative balance stops at this product, when entries for earlier ones may already be
        // inserted; undoing those is left to the caller's transaction.
        if (quantidade < Currency())
            throw DbError(msg::kSaldoEstoque.arg(produto));
        entrada.SetParamValues({produto, QVariant::fromValue(quantidade), usuario, terminal,
                                ObservacaoRetornoOS(ordem)});
        entrada.ExecSQL();
    }
}

// Reverses the balance that the cash book holds for the order with a single entry: a balance of
// 150 gives a D entry of 150. Zero needs no entry, and a negative balance is refused, since the
// entry could not reverse it.
void EstornarCaixaOSGeral(Connection& c, const TRascunhoOSGeral& o) {
    const Currency saldo = SaldoCaixaOSGeral(c, o.Codigo);
    if (saldo.IsZero())
        return;
    if (saldo < Currency())
        throw DbError(msg::kSaldoCaixa);
    const QString cliente = c.ExecScalar(QStringLiteral("select CLI_RAZAOSOCIAL from TBCLIENTE "
                                                        "where CLI_IDCLIENTE = ?"),
                                         {o.Cliente})
                                .toString();
    finance::TLancamentoCaixa l = finance::CriarLancamentoCaixa();
    l.Tipo = QStringLiteral("D");
    l.Natureza = 1;
    l.Historico = QStringLiteral("ESTORNO FECHAMENTO OS Nu:%1 - %2").arg(o.Codigo).arg(cliente);
    l.Valor = saldo;
    finance::InserirLancamentoCaixa(c, l, kOrigemOSGeral, QString::number(o.Codigo));
}

}  // namespace

void RetornarOSGeral(const QString& Definicao, int Ordem, const QString& Usuario,
                     const QString& Terminal) {
    GravarOSGeral(
        Definicao, {},
        [&](Connection& c) {
            Query q(c);
            // The lock holds the order row until the transaction ends, so two sessions cannot both
            // find the order closed and reverse it twice.
            q.Open(QStringLiteral("select SITUACAO, ") +
                       LeituraDataHora(QStringLiteral("DT_FECHAMENTO")) +
                       QStringLiteral(" as DT_FECHAMENTO from TB_OSGERAL where ID_OSGERAL = ? "
                                      "with lock"),
                   {Ordem});
            if (q.Eof())
                throw DbError(kOrdemNaoEncontrada);
            // Both values are copied out before the query is closed, and the validation then runs
            // before the first write.
            const QString situacao = q.Fields(0).AsString();
            const TDateTime fechamento = DataHoraDoCampo(q.Fields(1));
            q.Close();
            ValidarRetornoOSGeral(situacao, platform::base::DateTimeToTDateTime(AgoraOSGeral()),
                                  fechamento);
            TRascunhoOSGeral o;
            LerOSGeral(c, Ordem, o);
            DesfazerCobrancaOSGeral(c, o);
            // Must come after the linked records are deleted, or they would be found here too.
            // What is still found belongs to the order without a link in its rows, and reopening
            // would leave it behind.
            if (PossuiFinanceiroOSGeral(c, Ordem))
                throw DbError(msg::kFinanceiroSemVinculo);
            DevolverEstoqueOSGeral(c, Ordem, Usuario, Terminal);
            EstornarCaixaOSGeral(c, o);
            c.ExecSQL(QStringLiteral("update TB_OSGERAL set SITUACAO = 'A', DT_FECHAMENTO = null "
                                     "where ID_OSGERAL = ?"),
                      {Ordem});
        },
        [&](const QString& erro) {
            // Raises its own exception type with the order number and the error text, so callers
            // can tell this outcome from a plain refusal, which is a DbError.
            throw ERetornoOSGeralIndeterminado(msg::kIndeterminado.arg(Ordem).arg(erro));
        });
}

// The status test is part of the update, so an order that is missing or not in situation A changes
// no row. That count is turned into an error, and the transaction is rolled back.
void CancelarOSGeral(const QString& Definicao, int Ordem, int Usuario) {
    std::unique_ptr<Connection> c = framework::CriarConexaoTransacional(Definicao);
    try {
        Query q(*c);
        q.SetSQL(
            QStringLiteral("update TB_OSGERAL set SITUACAO = 'C', DT_CANCELAMENTO = ?, "
                           "ID_USUARIO_CANCELAMENTO = ? where ID_OSGERAL = ? and SITUACAO = "
                           "'A'"));
        c->StartTransaction();
        q.SetParamValues({AgoraOSGeral(), Usuario, Ordem});
        q.ExecSQL();
        if (q.RowsAffected() != 1)
            throw DbError(msg::kNaoAbertaCancelamento);
        c->Commit();
    } catch (...) {
        try {
            // The failure may have come before the transaction started or after it ended, when
            // there is nothing to roll back.
            if (c->InTransaction())
                c->Rollback();
        } catch (...) {
            // The cancellation's own failure is what is reported.
        }
        // Passes on the exception that brought control here, even when the rollback itself failed,
        // because the inner handler has already finished with its own.
        throw;
    }
    // Reached only after the commit; on a failure the unique_ptr releases the connection while the
    // exception leaves.
    c->Close();
}

}  // namespace serviceorders
