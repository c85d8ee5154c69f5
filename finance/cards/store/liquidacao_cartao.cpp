/*
 * Liquidates or cancels a batch of card entries, each batch in one transaction that takes effect
 * whole or not at all, and sums the open ones. The free functions check the arguments and then
 * call the class, which does the database work. Liquidating an entry also inserts a bank movement
 * with its value. Both operations commit through the virtual Confirmar, which runs the shared step
 * of the card writers first. When the outcome of the commit is unknown they raise an exception of
 * their own, so the caller can tell it from a failure that was rolled back.
 */
#include "finance/cards/store/liquidacao_cartao.h"

#include "finance/banks/store/movimentos_bancarios.h"
#include "finance/cards/store/controle_cartao.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/definicao_conexao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

namespace finance {

using platform::base::Currency;
using platform::db::DbError;
using platform::db::Query;

TLiquidacaoCartaoFireDAC::TLiquidacaoCartaoFireDAC(const QString& Definicao)
    : FDefinicao(framework::DefinicaoOuPadrao(Definicao)) {}

// The same seam as in the entry's save: the step runs before the commit, and a subclass can
// override the method to act around it.
void TLiquidacaoCartaoFireDAC::Confirmar(platform::db::WriteTransaction& Transacao) {
    AntesDeConfirmarCartao();
    Transacao.Commit();
}

// For each code, in the order given, closes the entry, reads it back and inserts its bank
// movement. The first code that cannot be closed ends the batch and undoes the codes before it.
void TLiquidacaoCartaoFireDAC::Liquidar(const QVector<qint64>& Codigos, int Conta, int Natureza,
                                        bool DescricaoCartao, int Usuario, const QDate& Data) {
    auto conexao = framework::CriarConexaoTransacional(FDefinicao);
    platform::db::WriteTransaction transacao(*conexao);
    try {
        transacao.Start();
        // Each statement is prepared once for the whole batch.
        Query q(*conexao);
        // The update is also the check: it matches only an open entry whose transaction date is
        // empty or not after the liquidation date. An entry of March 2 can be liquidated on March
        // 2 but not on March 1.
        q.SetSQL(QStringLiteral(
            "update TBCARTAOCONTROLE set CTC_SITUACAO = 'L', CTC_DTLIQUIDACAO = :DATA\r\nwhere "
            "CTC_IDCARTAOCONTROLE = :CODIGO and CTC_SITUACAO = 'A'\r\n  and (CTC_DTTRANSACAO "
            "is null or CTC_DTTRANSACAO <= :DATA)"));
        Query leitura(*conexao);
        leitura.SetSQL(QStringLiteral(
            "select C.CTC_IDCARTAO, C.CTC_AUTORIZACAO, C.CTC_VALOR, T.CRT_DESCRICAO\r\nfrom "
            "TBCARTAOCONTROLE C left join TBCARTAO T on T.CRT_IDCARTAO = "
            "C.CTC_IDCARTAO\r\nwhere C.CTC_IDCARTAOCONTROLE = :CODIGO"));
        Query movimento(*conexao);
        for (qint64 codigo : Codigos) {
            q.ParamByName("DATA").SetValue(Data);
            q.ParamByName("CODIGO").SetValue(codigo);
            q.ExecSQL();
            // No row changed means that the code is unknown, already closed or dated later. A code
            // repeated in the batch also ends here, because its first pass has already set the
            // situation to 'L'.
            if (q.RowsAffected() != 1)
                throw DbError(QString::fromUtf8("O lançamento %1 não está aberto ou a data da "
                                                "liquidação é anterior à transação.")
                                  .arg(codigo));
            // Read after the update and in the same transaction, so other users cannot change the
            // row between this read and the commit, and the movement gets the value of the entry
            // being closed.
            leitura.ParamByName("CODIGO").SetValue(codigo);
            leitura.Open();
            const QVariant cartao = leitura.FieldByName(QStringLiteral("CTC_IDCARTAO")).Value();
            const QString autorizacao =
                VariantParaTexto(leitura.FieldByName(QStringLiteral("CTC_AUTORIZACAO")).Value());
            const Currency valor =
                VariantParaMoeda(leitura.FieldByName(QStringLiteral("CTC_VALOR")).Value());
            const QString descricao =
                VariantParaTexto(leitura.FieldByName(QStringLiteral("CRT_DESCRICAO")).Value());
            // The query is used again for the next code, so its result is closed before the next
            // Open.
            leitura.Close();
            // With card 3, VISA CREDITO, and authorization A1B2, the text is "REC.CARTÃO:VISA
            // CREDITO/AUT:A1B2" with DescricaoCartao, or "REC.CARTÃO:3/AUT:A1B2" without it. An
            // entry without a card leaves that part empty.
            const QString textoCartao =
                DescricaoCartao ? descricao
                                : (cartao.isNull() ? QString() : QString::number(cartao.toInt()));
            InserirMovimentoBancarioConciliado(movimento, Conta, Natureza,
                                               QString::fromUtf8("REC.CARTÃO:") + textoCartao +
                                                   QStringLiteral("/AUT:") + autorizacao,
                                               autorizacao, QStringLiteral("C"), valor, Usuario);
        }
        // One commit after the loop covers all entries and movements, so no entry is left
        // liquidated without its movement.
        Confirmar(transacao);
    } catch (const std::exception& e) {
        // An indeterminate outcome means that the batch may have been stored, so it is reported as
        // such and no rollback is tried. Other errors are rolled back and thrown again with their
        // own type.
        if (transacao.OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate)
            throw ELiquidacaoCartaoIndeterminada(kMsgLiquidacaoCartaoIndeterminada);
        transacao.Rollback();
        throw;
    }
}

// Works like Liquidar, one conditional update per code and a single commit, but writes no bank
// movement.
void TLiquidacaoCartaoFireDAC::Cancelar(const QVector<qint64>& Codigos) {
    auto conexao = framework::CriarConexaoTransacional(FDefinicao);
    platform::db::WriteTransaction transacao(*conexao);
    try {
        transacao.Start();
        Query q(*conexao);
        // Date and hour come from the database server, not from this machine. Entries with a
        // transaction date after the server's current date do not match.
        q.SetSQL(QStringLiteral(
            "update TBCARTAOCONTROLE set CTC_SITUACAO = 'C', CTC_DTCANCELAMENTO = "
            "current_date,\r\n  CTC_HRCANCELAMENTO = current_time\r\nwhere CTC_IDCARTAOCONTROLE "
            "= :CODIGO and CTC_SITUACAO = 'A'\r\n  and (CTC_DTTRANSACAO is null or "
            "CTC_DTTRANSACAO <= current_date)"));
        for (qint64 codigo : Codigos) {
            q.ParamByName("CODIGO").SetValue(codigo);
            q.ExecSQL();
            // One refused code undoes the whole batch, and the message names that code.
            if (q.RowsAffected() != 1)
                throw DbError(QString::fromUtf8("O lançamento %1 não está aberto ou tem data de "
                                                "transação futura.")
                                  .arg(codigo));
        }
        Confirmar(transacao);
    } catch (const std::exception& e) {
        if (transacao.OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate)
            throw ECancelamentoCartaoIndeterminado(kMsgCancelamentoCartaoIndeterminado);
        transacao.Rollback();
        throw;
    }
}

// The checks run in this order and the first that fails is the one reported. They come before
// Liquidar opens its connection, so a refused call does not touch the database.
void LiquidarLancamentosCartao(TLiquidacaoCartaoFireDAC& Liquidacao, const QVector<qint64>& Codigos,
                               int Conta, int Natureza, bool DescricaoCartao, int Usuario,
                               const QDate& Data) {
    if (Codigos.isEmpty())
        throw framework::EArgumentException(
            QString::fromUtf8("Selecione os lançamentos a liquidar."));
    if (!Data.isValid())
        throw framework::EArgumentException(QString::fromUtf8("Informe a data da liquidação."));
    if (Conta < 1)
        throw framework::EArgumentException(QString::fromUtf8("Selecione a conta bancária."));
    if (Natureza < 1)
        throw framework::EArgumentException(
            QString::fromUtf8("Selecione a natureza do lançamento."));
    Liquidacao.Liquidar(Codigos, Conta, Natureza, DescricaoCartao, Usuario, Data);
}

void CancelarLancamentosCartao(TLiquidacaoCartaoFireDAC& Liquidacao,
                               const QVector<qint64>& Codigos) {
    // An empty batch would otherwise run no update, commit nothing and look like a success.
    if (Codigos.isEmpty())
        throw framework::EArgumentException(
            QString::fromUtf8("Selecione os lançamentos a cancelar."));
    Liquidacao.Cancelar(Codigos);
}

// Adds the values one code at a time with a single statement, and an empty list gives zero without
// running it. A code listed twice is added twice.
Currency SomarLancamentosAbertos(const QVector<qint64>& Codigos, const QString& Definicao) {
    auto conexao = framework::CriarConexaoFireDAC(framework::DefinicaoOuPadrao(Definicao));
    Query q(*conexao);
    // The sum returns one row even when nothing matches, and coalesce turns its null into 0. An
    // entry that is closed or missing therefore adds nothing and raises no error.
    q.SetSQL(
        QStringLiteral("select coalesce(sum(CTC_VALOR), 0) from TBCARTAOCONTROLE\r\nwhere "
                       "CTC_IDCARTAOCONTROLE = :CODIGO and CTC_SITUACAO = 'A'"));
    Currency total;
    for (qint64 codigo : Codigos) {
        q.ParamByName("CODIGO").SetValue(codigo);
        q.Open();
        total = total + VariantParaMoeda(q.Fields(0).Value());
        q.Close();
    }
    return total;
}

}  // namespace finance
