/*
 * Reads the PIS/COFINS and CST/CSOSN correspondences and replaces the latter as a whole. Gravar
 * wraps GravarTabela and remembers a commit whose outcome is unknown, while
 * GravarCorrespondenciasCST uses a temporary object and so leaves that memory to its caller.
 * Errors before the commit travel up as exceptions; an unknown outcome travels as false.
 */
#include "tax/correspondencia/store/repositorio_correspondencia.h"

#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

namespace tax {

QString GetCstCorrespondente(const platform::db::ConnectionParams& Banco, int CST) {
    // Checked before connecting, so an invalid code costs no database access. The key is stored
    // with two digits, so 1 has to be looked up as "01".
    if (!CstPisCofinsValido(CST))
        throw platform::db::DbError(mensagens_correspondencia::kCSTInvalido);
    const QString cst = QString::number(CST).rightJustified(2, QLatin1Char('0'));
    platform::db::Connection conexao(Banco);
    platform::db::Query q(conexao);
    q.SetSQL(
        QStringLiteral("select CST_ORIGINAL, CST_FINAL from TB_CONFIG_CORR_PISCOFINS\r\n"
                       "where CST_ORIGINAL = :CST"));
    q.ParamByName("CST").SetAsString(cst);
    q.Open();
    QString resultado;
    if (!q.Eof()) {
        resultado = q.FieldByName(QStringLiteral("CST_FINAL")).AsString().trimmed();
        if (resultado.isEmpty())
            resultado = q.FieldByName(QStringLiteral("CST_ORIGINAL")).AsString().trimmed();
    }
    q.Close();
    return resultado;
}

void CarregarCorrespondenciasFiscais(platform::db::Connection& Conexao,
                                     platform::db::MemoryTable& Destino) {
    platform::db::Query q(Conexao);
    // SIMPLES_NACIONAL sorts first, so the 'N' codes come before the 'S' codes, each group by CST.
    q.Open(
        QStringLiteral("select CST, DESCRICAO, SIMPLES_NACIONAL, CST_ENTRADA, CSOSN_ENTRADA\r\n"
                       "from VW_CORRESPONDENCIA_FISCAL order by SIMPLES_NACIONAL, CST"));
    Destino.CopyFrom(q);
    q.Close();
}

bool GravarCorrespondenciasCST(const platform::db::ConnectionParams& Banco,
                               const QVector<TCorrespondenciaCST>& Linhas) {
    return TGravacaoCorrespondenciaCST(Banco).GravarTabela(Linhas);
}

bool TGravacaoCorrespondenciaCST::GravarTabela(const QVector<TCorrespondenciaCST>& Linhas) {
    platform::db::Connection conexao(FBanco);
    // A transaction does not survive its connection, so a lost link must surface as an error here
    // and not be hidden by a new connection.
    conexao.SetAutoReconnect(false);
    platform::db::TransactionOptions o = conexao.DefaultTransactionOptions();
    o.isolation = platform::db::Isolation::ReadCommitted;
    // A lock held by another transaction fails the save at once instead of blocking the caller.
    o.wait = false;
    conexao.SetDefaultTransactionOptions(o);
    platform::db::WriteTransaction transacao(conexao);
    try {
        transacao.Start();
        platform::db::Query q(conexao);
        // Deletion and inserts share the transaction, so a failing insert brings the old rows
        // back. An empty Linhas leaves the table empty.
        q.SetSQL(QStringLiteral("delete from TB_CONFIG_CORR_CSTCSOSN"));
        q.ExecSQL();
        q.SetSQL(
            QStringLiteral("insert into TB_CONFIG_CORR_CSTCSOSN (CST_CSOSN, CST, CSOSN)\r\n"
                           "values (:ORIGINAL, :CST, :CSOSN)"));
        for (const TCorrespondenciaCST& l : Linhas) {
            q.ParamByName("ORIGINAL").SetAsString(l.Original);
            q.ParamByName("CST").SetAsString(l.CST);
            q.ParamByName("CSOSN").SetAsString(l.CSOSN);
            q.ExecSQL();
        }
        q.Close();
        Confirmar(transacao);
    } catch (const std::exception& e) {
        // With the outcome unknown the rows may already be stored, so there is no rollback and no
        // rethrow; false lets the caller tell this case apart.
        if (transacao.OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate)
            return false;
        transacao.Rollback();
        throw;
    }
    return true;
}

TGravacaoCorrespondenciaCST::TGravacaoCorrespondenciaCST(platform::db::ConnectionParams Banco)
    : FBanco(std::move(Banco)) {}

void TGravacaoCorrespondenciaCST::Gravar(const QVector<TCorrespondenciaCST>& Linhas) {
    using namespace mensagens_correspondencia;
    if (FGravacaoIndeterminada)
        throw platform::db::DbError(kConfiraAntesDeRepetir);
    if (!GravarTabela(Linhas)) {
        // Nothing in the class resets this, so saving again takes a new object.
        FGravacaoIndeterminada = true;
        throw platform::db::DbError(kNaoConfirmou);
    }
}

}  // namespace tax
