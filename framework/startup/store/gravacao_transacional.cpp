/*
 * Runs a caller's write between start and commit on a new transactional connection, and treats a
 * failure according to whether the commit's outcome is known.
 */
#include "framework/startup/store/gravacao_transacional.h"

#include "platform/db/write_transaction.h"

#include <memory>

namespace framework {

void GravarNumaTransacao(const QString& Definicao,
                         const std::function<void(platform::db::Connection& Conexao)>& Escrever,
                         const std::function<void(const QString& Erro)>& Indeterminada) {
    std::unique_ptr<platform::db::Connection> conexao = CriarConexaoTransacional(Definicao);
    platform::db::WriteTransaction transacao(*conexao);
    try {
        transacao.Start();
        Escrever(*conexao);
        transacao.Commit();
    } catch (const std::exception& e) {
        // No rollback is tried on this path, since the server may already have stored the write.
        // The throw below is reached when Indeterminada returns normally.
        if (transacao.OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate) {
            platform::db::CloseAfterLostCommit(*conexao);
            Indeterminada(platform::db::ErrorText(e));
            throw;
        }
        transacao.Rollback();
        throw;
    }
    conexao->Close();
}

}  // namespace framework
