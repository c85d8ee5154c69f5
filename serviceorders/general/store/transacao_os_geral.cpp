/*
 * Carries a caller's writes from start to commit on a connection made for that one call, and sorts
 * a failure into rolled back or unknown. The step before the commit and the clock live in
 * function-local statics, so they are shared by the whole process and stay set until replaced. An
 * empty function means no step, or the system time.
 */
#include "serviceorders/general/store/transacao_os_geral.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/write_transaction.h"

#include <memory>

namespace serviceorders {

namespace {

std::function<void()>& AntesDeConfirmar() {
    static std::function<void()> passo;
    return passo;
}

std::function<QDateTime()>& Relogio() {
    static std::function<QDateTime()> relogio;
    return relogio;
}

}  // namespace

void GravarOSGeral(const QString& Definicao, const QStringList& Reservas,
                   const std::function<void(platform::db::Connection&)>& Escrever,
                   const std::function<void(const QString& Erro)>& Indeterminada) {
    std::unique_ptr<platform::db::Connection> conexao =
        framework::CriarConexaoTransacional(Definicao);
    platform::db::WriteTransaction transacao(*conexao, Reservas);
    try {
        transacao.Start();
        Escrever(*conexao);
        // Runs on a copy, so a step that replaces or clears the hook does not destroy the function
        // being executed.
        if (const std::function<void()> passo = AntesDeConfirmar())
            passo();
        transacao.Commit();
    } catch (const std::exception& e) {
        if (transacao.OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate) {
            // The connection is closed before Indeterminada is called, because that callback is
            // expected to raise; the plain rethrow is reached only if it returns.
            platform::db::CloseAfterLostCommit(*conexao);
            Indeterminada(platform::db::ErrorText(e));
            throw;
        }
        transacao.Rollback();
        throw;
    }
    conexao->Close();
}

void DefinirAntesDeConfirmarOSGeral(std::function<void()> Passo) {
    AntesDeConfirmar() = std::move(Passo);
}

void DefinirRelogioOSGeral(std::function<QDateTime()> Relogio_) {
    Relogio() = std::move(Relogio_);
}

QDateTime AgoraOSGeral() {
    if (const std::function<QDateTime()> r = Relogio())
        return r();
    return QDateTime::currentDateTime();
}

}  // namespace serviceorders
