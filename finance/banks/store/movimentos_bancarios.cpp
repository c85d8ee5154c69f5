/*
 * Writes and reads bank movements. Saving, deleting and reconciling check their arguments first,
 * then pass their SQL as a lambda to EmTransacao, which owns the connection, the transaction and
 * the error handling. Their updates and deletes touch open movements only and treat any
 * affected-row count other than one as a failure, which undoes the work. The remaining functions
 * use a query supplied by the caller: the shared insert leaves the commit to that caller, and the
 * opening functions leave the result open for reading.
 */
#include "finance/banks/store/movimentos_bancarios.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"

#include <memory>

namespace finance {

using framework::EArgumentException;
using platform::db::DbError;
using platform::db::Query;
using platform::db::WriteOutcome;
using platform::db::WriteTransaction;
namespace msg = mensagens_movimento;

namespace {

// Holds the step in a function-local static, so it is shared by the whole process and created on
// first use. The reference lets DefinirAntesDeConfirmarMovimentos replace it.
std::function<void()>& AntesDeConfirmar() {
    static std::function<void()> passo;
    return passo;
}

// Runs inside the try block of EmTransacao, so an exception from the step takes the same path as
// one from the commit.
void Confirmar(WriteTransaction& t) {
    if (AntesDeConfirmar())
        AntesDeConfirmar()();
    t.Commit();
}

// Runs Escrever in a transaction of its own on a transactional connection: a failure before
// the commit rolls back and goes on; a failure of the commit raises the indeterminate
// exception E with the text and the database's message.
template <class E>
void EmTransacao(const QString& Definicao, const QString& TextoIndeterminado,
                 const std::function<void(Query&)>& Escrever) {
    // Declared before the transaction and the query, so it is destroyed after both of them, which
    // refer to it.
    std::unique_ptr<platform::db::Connection> conexao =
        framework::CriarConexaoTransacional(Definicao);
    WriteTransaction transacao(*conexao);
    try {
        // Held by pointer so that it can be released before the commit. If Escrever throws,
        // unwinding destroys it before the handler runs.
        auto q = std::make_unique<Query>(*conexao);
        transacao.Start();
        Escrever(*q);
        q.reset();
        Confirmar(transacao);
    } catch (const std::exception& e) {
        // An indeterminate outcome means the server may or may not have kept the changes. A
        // rollback could not settle that, so the connection is closed and the caller gets a
        // distinct exception type telling it to check before repeating.
        if (transacao.OutcomeOf(e) == WriteOutcome::Indeterminate) {
            platform::db::CloseAfterLostCommit(*conexao);
            throw E(TextoIndeterminado + platform::db::ErrorText(e));
        }
        transacao.Rollback();
        // Rethrows the original exception with its type intact, so a DbError raised by a row-count
        // check reaches the caller as such.
        throw;
    }
    conexao->Close();
}

}  // namespace

// The step stays in force for later writes until it is replaced; an empty function removes it.
void DefinirAntesDeConfirmarMovimentos(std::function<void()> Passo) {
    AntesDeConfirmar() = std::move(Passo);
}

int GravarMovimentoBancario(const QString& Definicao, const TMovimentoBancario& m, int Operador) {
    // All argument checks come before EmTransacao, so refused input opens no connection.
    const QStringList faltando = CamposObrigatoriosMovimento(m);
    if (!faltando.isEmpty())
        throw EArgumentException(QString::fromUtf8("Preencha os campos obrigatórios:") +
                                 QStringLiteral("\r\n") + faltando.join(QStringLiteral("\r\n")));
    if (Operador < 1)
        throw EArgumentException(msg::kOperadorNaoIdentificado);
    if (m.Documento.size() > kLimiteDocumentoMovimento)
        throw EArgumentException(
            msg::kCampoLongo.arg(QStringLiteral("Documento")).arg(kLimiteDocumentoMovimento));
    if (m.Historico.size() > kLimiteHistoricoMovimento)
        throw EArgumentException(
            msg::kCampoLongo.arg(QString::fromUtf8("Histórico")).arg(kLimiteHistoricoMovimento));

    // An update answers the code it was given; an insert overwrites this variable through the
    // lambda's reference capture.
    int codigo = m.Codigo;
    EmTransacao<
        EGravacaoMovimentoIndeterminada>(Definicao, msg::kGravacaoIndeterminada, [&](Query& q) {
        // Both statements share most parameter names, so one block below fills them. The update
        // repeats the open-movement condition on the stored row, because another session may have
        // reconciled it since it was loaded; coalesce keeps rows with a null SITUACAO, which a
        // plain <> would drop. In the insert, a highest key of 41 gives 42, and an empty table
        // gives 0 + 1 = 1, since the aggregate still yields one row.
        if (m.Codigo != 0)
            q.SetSQL(QStringLiteral(
                "update TB_BANCO_MOVIMENTO\r\n"
                "set ID_CONTA = :CONTA, DT_LANCAMENTO = :LANCAMENTO, DT_VENCIMENTO = "
                ":VENCIMENTO,\r\n"
                "  DT_CONCILIACAO = :CONCILIACAO, ID_OPERACAO = :OPERACAO, TP_OPERACAO = "
                ":TIPO,\r\n"
                "  DOCUMENTO = :DOCUMENTO, HISTORICO = :HISTORICO, VALOR = :VALOR,\r\n"
                "  ID_NATLANCAMENTO = :NATUREZA, SITUACAO = :SITUACAO, ID_OPCONCILIACAO = "
                ":OPERADOR_CONCILIACAO\r\n"
                "where ID_BANCO_MOVIMENTO = :CODIGO and DT_CONCILIACAO is null and "
                "coalesce(SITUACAO, '') <> 'C'"));
        else
            q.SetSQL(QStringLiteral(
                "insert into TB_BANCO_MOVIMENTO (ID_BANCO_MOVIMENTO, ID_CONTA, DT_LANCAMENTO, "
                "DT_VENCIMENTO,\r\n"
                "  DT_CONCILIACAO, ID_OPERACAO, TP_OPERACAO, DOCUMENTO, HISTORICO, VALOR, "
                "ID_NATLANCAMENTO,\r\n"
                "  ID_OPLANCAMENTO, SITUACAO, ID_OPCONCILIACAO)\r\n"
                "select coalesce(max(ID_BANCO_MOVIMENTO), 0) + 1, :CONTA, :LANCAMENTO, "
                ":VENCIMENTO,\r\n"
                "  :CONCILIACAO, :OPERACAO, :TIPO, :DOCUMENTO, :HISTORICO, :VALOR, :NATUREZA,\r\n"
                "  :USUARIO, :SITUACAO, :OPERADOR_CONCILIACAO\r\n"
                "from TB_BANCO_MOVIMENTO\r\n"
                "returning ID_BANCO_MOVIMENTO"));
        q.ParamByName("CONTA").SetAsInteger(m.Conta);
        q.ParamByName("LANCAMENTO").SetAsDate(m.Lancamento);
        q.ParamByName("VENCIMENTO").SetAsDate(m.Vencimento);
        q.ParamByName("OPERACAO").SetAsString(m.Operacao);
        // The type is derived from the operation, never taken from the caller, so the two columns
        // agree: "DEP" stores "C". The required-field check has already ruled out unknown codes.
        q.ParamByName("TIPO").SetAsString(TipoOperacaoBancaria(m.Operacao));
        q.ParamByName("DOCUMENTO").SetAsString(m.Documento);
        q.ParamByName("HISTORICO").SetAsString(m.Historico);
        q.ParamByName("VALOR").SetAsCurrency(m.Valor);
        // A nature below 1 means none was chosen and is stored as null rather than as 0.
        if (m.Natureza >= 1)
            q.ParamByName("NATUREZA").SetAsInteger(m.Natureza);
        else
            q.ParamByName("NATUREZA").Clear();
        // Date, operator and status change together: with a date the movement is saved as
        // reconciled by Operador, without one it stays open with status "A". Once saved with a
        // date, it no longer meets the update's condition, so a later save is refused.
        if (m.Conciliacao.isValid()) {
            q.ParamByName("CONCILIACAO").SetAsDate(m.Conciliacao);
            q.ParamByName("OPERADOR_CONCILIACAO").SetAsInteger(Operador);
            q.ParamByName("SITUACAO").SetAsString(QStringLiteral("C"));
        } else {
            q.ParamByName("CONCILIACAO").Clear();
            q.ParamByName("OPERADOR_CONCILIACAO").Clear();
            q.ParamByName("SITUACAO").SetAsString(QStringLiteral("A"));
        }
        if (m.Codigo != 0) {
            // CODIGO exists only in the update and USUARIO only in the insert, so each is set in
            // its own branch. The user who entered the movement is therefore not changed by an
            // update.
            q.ParamByName("CODIGO").SetAsInteger(m.Codigo);
            q.ExecSQL();
            // No row matches when the movement was deleted or reconciled meanwhile. Throwing
            // inside the lambda makes EmTransacao roll back.
            if (q.RowsAffected() != 1)
                throw DbError(msg::kIndisponivelGravacao);
        } else {
            q.ParamByName("USUARIO").SetAsInteger(m.UsuarioInclusao);
            // Opened rather than executed because the returning clause hands back the new key as a
            // row.
            q.Open();
            codigo = q.Eof() ? 0 : q.FieldByName("ID_BANCO_MOVIMENTO").AsInteger();
            q.Close();
            if (codigo < 1)
                throw DbError(msg::kSemCodigo);
        }
    });
    return codigo;
}

void ExcluirMovimentoBancario(const QString& Definicao, int Conta, int Movimento) {
    if (Conta < 1 || Movimento < 1)
        throw EArgumentException(msg::kSelecioneMovimento);
    EmTransacao<EExclusaoMovimentoIndeterminada>(
        Definicao, msg::kExclusaoIndeterminada, [&](Query& q) {
            // The account is part of the condition, so a movement code paired with another account
            // deletes nothing and ends in the exception below.
            q.SetSQL(
                QStringLiteral("delete from TB_BANCO_MOVIMENTO\r\n"
                               "where ID_CONTA = :CONTA and ID_BANCO_MOVIMENTO = :MOVIMENTO\r\n"
                               "  and DT_CONCILIACAO is null and coalesce(SITUACAO, '') <> 'C'"));
            q.ParamByName("CONTA").SetAsInteger(Conta);
            q.ParamByName("MOVIMENTO").SetAsInteger(Movimento);
            q.ExecSQL();
            if (q.RowsAffected() != 1)
                throw DbError(msg::kIndisponivelExclusao);
        });
}

void ConciliarMovimentoBancario(const QString& Definicao, int Conta, int Movimento,
                                const QDateTime& Data, int Usuario) {
    if (Conta < 1 || Movimento < 1 || Usuario < 1)
        throw EArgumentException(msg::kConfiraConciliacao);
    if (!Data.isValid())
        throw EArgumentException(msg::kInformeDataConciliacao);
    EmTransacao<EConciliacaoIndeterminada>(
        Definicao, msg::kConciliacaoIndeterminada, [&](Query& q) {
            q.SetSQL(QStringLiteral(
                "update TB_BANCO_MOVIMENTO\r\n"
                "set DT_CONCILIACAO = :DATA, SITUACAO = 'C', ID_OPCONCILIACAO = :USUARIO\r\n"
                "where ID_CONTA = :CONTA and ID_BANCO_MOVIMENTO = :MOVIMENTO\r\n"
                "  and DT_CONCILIACAO is null and coalesce(SITUACAO, '') <> 'C'"));
            // Only the day is stored; the time in Data is dropped.
            q.ParamByName("DATA").SetAsDate(Data.date());
            q.ParamByName("USUARIO").SetAsInteger(Usuario);
            q.ParamByName("CONTA").SetAsInteger(Conta);
            q.ParamByName("MOVIMENTO").SetAsInteger(Movimento);
            q.ExecSQL();
            // If two sessions reconcile the same movement, the one that finds it already marked
            // changes no row and fails here, leaving the first date and operator in place.
            if (q.RowsAffected() != 1)
                throw DbError(msg::kConciliacaoAlterada);
        });
}

// Starts and commits nothing, so the movement stands or falls with the caller's other writes. It
// also skips the argument checks of GravarMovimentoBancario, so ids must be valid on entry.
void InserirMovimentoBancarioConciliado(Query& q, int Conta, int Natureza, const QString& Historico,
                                        const QString& Documento, const QString& Tipo,
                                        platform::base::Currency Valor, int Usuario) {
    q.SetSQL(QStringLiteral(
        "insert into TB_BANCO_MOVIMENTO (ID_BANCO_MOVIMENTO, ID_CONTA, DT_LANCAMENTO, "
        "DT_VENCIMENTO, DT_CONCILIACAO,\r\n"
        "  ID_OPERACAO, TP_OPERACAO, DOCUMENTO, HISTORICO, VALOR, SITUACAO,\r\n"
        "  ID_OPLANCAMENTO, ID_OPALTERACAO, ID_OPCONCILIACAO, ID_NATLANCAMENTO)\r\n"
        "select coalesce(max(ID_BANCO_MOVIMENTO), 0) + 1, :Conta, current_date, current_date, "
        "current_date,\r\n"
        "  :Operacao, :Tipo, :Documento, :Historico, :Valor, 'C', :Usuario, :Usuario, :Usuario, "
        ":Natureza\r\n"
        "from TB_BANCO_MOVIMENTO"));
    q.ParamByName("Conta").SetAsInteger(Conta);
    q.ParamByName("Operacao")
        .SetAsString(Tipo == QLatin1String("D") ? QStringLiteral("DEB") : QStringLiteral("CRD"));
    q.ParamByName("Tipo").SetAsString(Tipo);
    // Long texts are cut here, where GravarMovimentoBancario would refuse them: a document of 25
    // characters keeps its first 19.
    q.ParamByName("Documento").SetAsString(Documento.left(19));
    q.ParamByName("Historico").SetAsString(Historico.left(199));
    q.ParamByName("Valor").SetAsCurrency(Valor);
    // One value fills three columns: the user is recorded as having entered, altered and
    // reconciled the movement.
    q.ParamByName("Usuario").SetAsInteger(Usuario);
    q.ParamByName("Natureza").SetAsInteger(Natureza);
    q.ExecSQL();
    if (q.RowsAffected() != 1)
        throw DbError(QString::fromUtf8(
            "O título ou cheque já foi alterado. Atualize a lista antes de repetir."));
}

// Finds the movement whether open or reconciled, unlike AbrirMovimentoParaConciliacao. An unknown
// code gives an empty result, not an exception.
void AbrirMovimentoBancario(Query& q, int Codigo) {
    q.SetSQL(QStringLiteral(
        "select ID_BANCO_MOVIMENTO, ID_CONTA, DT_LANCAMENTO, DT_VENCIMENTO, DT_CONCILIACAO,\r\n"
        "  ID_OPERACAO, DOCUMENTO, HISTORICO, VALOR, ID_NATLANCAMENTO, ID_OPLANCAMENTO, "
        "SITUACAO\r\n"
        "from TB_BANCO_MOVIMENTO\r\n"
        "where ID_BANCO_MOVIMENTO = :CODIGO"));
    q.ParamByName("CODIGO").SetAsInteger(Codigo);
    q.Open();
}

void AbrirNaturezasMovimento(Query& q, const QString& Tipo) {
    // For type "D" the rows are grouped by NTL_TIPO_DESPESA and then sorted by description. For
    // any other type the case yields null on every row, so the description alone decides the
    // order.
    q.SetSQL(QStringLiteral(
        "select NTL_IDNATLANCAMENTO, NTL_DESCRICAO\r\n"
        "from TBNATLANCAMENTO\r\n"
        "where NTL_TIPO = :TIPO\r\n"
        "order by case when NTL_TIPO = 'D' then NTL_TIPO_DESPESA end, NTL_DESCRICAO"));
    q.ParamByName("TIPO").SetAsString(Tipo);
    q.Open();
}

// An empty result means the movement is gone, belongs to another account or is already reconciled.
// The row is not reserved by this read, so ConciliarMovimentoBancario tests the same condition
// again when it writes.
void AbrirMovimentoParaConciliacao(Query& q, int Conta, int Movimento) {
    q.SetSQL(QStringLiteral(
        "select M.ID_BANCO_MOVIMENTO, M.ID_CONTA, M.DT_LANCAMENTO, M.DT_VENCIMENTO, "
        "M.DT_CONCILIACAO,\r\n"
        "  M.ID_OPERACAO, M.DOCUMENTO, M.HISTORICO, M.VALOR,\r\n"
        "  trim(B.BAN_APELIDO) || ' / ' || trim(C.AGENCIA) || ' / ' || trim(C.NUMERO) BANCO\r\n"
        "from TB_BANCO_MOVIMENTO M\r\n"
        "join TB_BANCO_CONTA C on C.ID_BANCO_CONTA = M.ID_CONTA\r\n"
        "join TBBANCO B on B.BAN_IDBANCO = C.ID_BANCO\r\n"
        "where M.ID_CONTA = :CONTA and M.ID_BANCO_MOVIMENTO = :MOVIMENTO\r\n"
        "  and M.DT_CONCILIACAO is null and coalesce(M.SITUACAO, '') <> 'C'"));
    q.ParamByName("CONTA").SetAsInteger(Conta);
    q.ParamByName("MOVIMENTO").SetAsInteger(Movimento);
    q.Open();
}

}  // namespace finance
