/*
 * Saves one draft row in its own transaction, with the SQL, bindings, commit and messages supplied
 * by TGravacaoLancamento. Codigo 0 inserts and any other value updates; the key is returned, and
 * failures reach the caller as exceptions. ExigirCamposObrigatorios is a separate check that
 * throws when its list has entries.
 */
#include "finance/receivables/store/gravacao_lancamento.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"

namespace finance {

void ExigirCamposObrigatorios(const QStringList& Faltam) {
    if (!Faltam.isEmpty())
        throw framework::EArgumentException(
            QString::fromUtf8("Confira os campos obrigatórios.\r\n") +
            Faltam.join(QStringLiteral("\r\n")));
}

qint64 GravarLancamentoNumaTransacao(const QString& Definicao, qint64 Codigo,
                                     const TGravacaoLancamento& g) {
    auto conexao = framework::CriarConexaoTransacional(Definicao);
    platform::db::WriteTransaction transacao(*conexao);
    qint64 codigo = Codigo;
    try {
        transacao.Start();
        platform::db::Query q(*conexao);
        q.SetSQL(Codigo != 0 ? g.SqlAlteracao : g.SqlInclusao);
        // Runs for both statements, so Vincular may bind only what both contain; the key is added
        // afterwards for the update alone.
        g.Vincular(q);
        if (Codigo != 0) {
            q.ParamByName(g.ParametroCodigo).SetValue(Codigo);
            q.ExecSQL();
            if (q.RowsAffected() != 1)
                throw platform::db::DbError(g.MsgNaoAberto);
        } else {
            q.Open();
            codigo = q.FieldByName(g.CampoCodigo).AsLargeInt();
            q.Close();
        }
        g.Confirmar(transacao);
    } catch (const std::exception& e) {
        if (!g.MsgDuplicado.isEmpty() &&
            dynamic_cast<const platform::db::UniqueViolationError*>(&e) != nullptr) {
            transacao.Rollback();
            throw platform::db::DbError(g.MsgDuplicado);
        }
        // LancarIndeterminada has to throw: that leaves the handler before the rollback below,
        // which is for writes known to have failed.
        if (transacao.OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate)
            g.LancarIndeterminada();
        transacao.Rollback();
        throw;
    }
    return codigo;
}

}  // namespace finance
