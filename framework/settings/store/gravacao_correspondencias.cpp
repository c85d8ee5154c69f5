/*
 * Writes a table's cached edits in one transaction and reports through a callback while the commit
 * is undecided.
 */
#include "framework/settings/store/gravacao_correspondencias.h"

#include "platform/db/cached_updates.h"
#include "platform/db/connection.h"
#include "platform/db/write_transaction.h"

namespace framework {

void GravarCorrespondenciasCache(platform::db::Connection& conexao,
                                 platform::db::CachedTable& tabela,
                                 const std::function<void(bool)>& marcar) {
    platform::db::WriteTransaction transacao(conexao);
    transacao.Start();
    try {
        // Deletes go first, so that a key they free can be taken by a row written next.
        tabela.ApplyDeletes(conexao);
        tabela.ApplyWrites(conexao);
        tabela.Verify(conexao);
    } catch (const std::exception&) {
        transacao.Rollback();
        throw EDatabaseError(QString::fromUtf8("Não foi possível gravar as correspondências."));
    }
    if (marcar) {
        marcar(true);
    }
    // A failed commit leaves the mark: the caller cannot know whether it happened.
    transacao.Commit();
    if (marcar) {
        marcar(false);
    }
    // Reached only after a successful commit; an earlier failure keeps the change log for another
    // attempt.
    tabela.AcceptChanges();
}

}  // namespace framework
