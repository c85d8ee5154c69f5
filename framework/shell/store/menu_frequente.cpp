/*
 * Counts menu uses per user in TBUSUARIOMENUACESSO and lists them by use. Each call opens its own
 * connection from the definition name, so the counting transaction is separate from any the caller
 * has open. Registrar updates or inserts the row in one short transaction and repeats it once
 * after a conflict. Both methods turn remaining standard exceptions into a log warning.
 */
#include "framework/shell/store/menu_frequente.h"

#include "framework/startup/core/app_log.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

namespace framework {

namespace {

// Waits for a lock held by another workstation, but not without end.
constexpr int kEsperaBloqueioSegundos = 10;

// The update comes first, and its row count decides on the insert: zero rows means the first use,
// stored as 1. An exception leaves the transaction open, so the caller must roll back before
// calling again.
void ContarUso(platform::db::Connection& conexao, int usuario, const QString& menu) {
    conexao.StartTransaction();
    const int alterados = conexao.ExecSQL(
        QStringLiteral("update TBUSUARIOMENUACESSO\r\n"
                       "set ACESSOS = ACESSOS + 1, ULTIMO_ACESSO = current_timestamp\r\n"
                       "where USU_IDUSUARIO = :usuario and MENU_ID = :menu"),
        {usuario, menu});
    if (alterados == 0) {
        conexao.ExecSQL(
            QStringLiteral("insert into TBUSUARIOMENUACESSO (USU_IDUSUARIO, MENU_ID, ACESSOS, "
                           "ULTIMO_ACESSO)\r\n"
                           "values (:usuario, :menu, 1, current_timestamp)"),
            {usuario, menu});
    }
    conexao.Commit();
}

}  // namespace

void TMenuFrequente::Registrar(const QString& ADefinicao, int AUsuario, const QString& AMenu) {
    try {
        platform::db::Connection conexao(ADefinicao);
        conexao.SetAutoReconnect(false);
        platform::db::TransactionOptions opcoes;
        opcoes.isolation = platform::db::Isolation::ReadCommitted;
        opcoes.wait = true;
        opcoes.lockTimeoutSeconds = kEsperaBloqueioSegundos;
        conexao.SetDefaultTransactionOptions(opcoes);
        // One retry only. An exception thrown inside a handler isn't caught by its sibling, so a
        // second conflict goes to the outer catch and is logged, and that use isn't counted.
        try {
            ContarUso(conexao, AUsuario, AMenu);
        } catch (const platform::db::LockConflictError&) {
            conexao.Rollback();
            ContarUso(conexao, AUsuario, AMenu);
        } catch (const platform::db::UniqueViolationError&) {
            // Another workstation of the same user inserted the row meanwhile.
            conexao.Rollback();
            // The row now exists, so this time the update should find it and add to the other
            // workstation's count.
            ContarUso(conexao, AUsuario, AMenu);
        }
    } catch (const std::exception& e) {
        RegistrarLogAviso(QStringLiteral("Nao foi possivel registrar acesso ao menu: ") +
                          platform::db::ErrorText(e));
    }
}

void TMenuFrequente::Listar(const QString& ADefinicao, int AUsuario, QStringList& AMenus) {
    AMenus.clear();
    try {
        platform::db::Connection conexao(ADefinicao);
        platform::db::Query q(conexao);
        q.Open(QStringLiteral("select MENU_ID from TBUSUARIOMENUACESSO\r\n"
                              "where USU_IDUSUARIO = :usuario\r\n"
                              "order by ACESSOS desc, ULTIMO_ACESSO desc, MENU_ID"),
               {AUsuario});
        for (; !q.Eof(); q.Next()) {
            AMenus.append(q.Fields(0).AsString());
        }
        q.Close();
    } catch (const std::exception& e) {
        // Drops names read before the failure, so the caller gets a full list or an empty one.
        AMenus.clear();
        RegistrarLogAviso(QStringLiteral("Nao foi possivel consultar acessos aos menus: ") +
                          platform::db::ErrorText(e));
    }
}

}  // namespace framework
