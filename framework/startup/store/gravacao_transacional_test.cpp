/*
 * Checks the three ends of GravarNumaTransacao: committed, rolled back, and unknown because the
 * link was cut during the commit. Each test registers a definition under its own name and writes
 * the backup date of TBCONTROLE. The first reads the date back over a separate connection; the
 * last needs a server, since it cuts a TCP link through a relay.
 */
#include "framework/startup/store/gravacao_transacional.h"

#include "platform/db/connection_definitions.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>
#include <QDate>

namespace framework {
namespace {

using platform::db::Connection;
using platform::db::ConnectionParams;

using testsupport::RegistrarDefinicao;

// Reads on a connection of its own, so it sees the writer's date once that is committed and not
// before.
QDate UltimoBackup(const ConnectionParams& p) {
    Connection c(p);
    platform::db::Query q(c);
    q.Open(QStringLiteral("select DTULTIMO_BKP from TBCONTROLE"));
    return q.Fields(0).AsDate();
}

void GravarBackup(Connection& c, const QDate& data) {
    c.ExecSQL("update TBCONTROLE set DTULTIMO_BKP = ?", {data});
}

// Not derived from std::exception, so it cannot be mistaken for a database error.
struct EIndeterminadaTeste {
    QString texto;
};

// A write that goes well is committed; one that fails is rolled back and its own error goes
// on, without being called indeterminate.
TEST(GravacaoTransacionalTest, CommitsAWriteAndRollsBackAFailedOne) {
    testsupport::BancoTeste banco;
    RegistrarDefinicao(QStringLiteral("GravacaoTransacional"), banco.Params());
    bool indeterminada = false;
    const auto marcar = [&indeterminada](const QString&) { indeterminada = true; };

    GravarNumaTransacao(
        QStringLiteral("GravacaoTransacional"),
        [](Connection& c) { GravarBackup(c, QDate(2026, 3, 1)); }, marcar);
    EXPECT_EQ(UltimoBackup(banco.Params()), QDate(2026, 3, 1));

    EXPECT_THROW(GravarNumaTransacao(
                     QStringLiteral("GravacaoTransacional"),
                     [](Connection& c) {
                         // The update succeeds before the throw, so there is a real change to
                         // undo: 1 April must vanish and 1 March remain.
                         GravarBackup(c, QDate(2026, 4, 1));
                         throw platform::db::DbError(QStringLiteral("recusada"));
                     },
                     marcar),
                 platform::db::DbError);
    EXPECT_EQ(UltimoBackup(banco.Params()), QDate(2026, 3, 1)) << "the failed write is undone";
    EXPECT_FALSE(indeterminada);
}

// A commit whose answer is lost reaches the writer's own indeterminate error, with the text of
// the link's failure.
TEST(GravacaoTransacionalServidorTest, ALostCommitRaisesTheWritersIndeterminateError) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    testsupport::BancoTeste banco(testsupport::BancoTeste::Modo::Servidor);
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    // Differs from the server's own parameters in the port alone, which leads the writer through
    // the relay.
    ConnectionParams via = banco.Params();
    via.port = relay.Porta();
    RegistrarDefinicao(QStringLiteral("GravacaoTransacionalRelay"), via);
    try {
        GravarNumaTransacao(
            QStringLiteral("GravacaoTransacionalRelay"),
            [&relay](Connection& c) {
                // The update runs before the relay is armed, so it gets through and the commit
                // that follows meets the cut.
                GravarBackup(c, QDate(2026, 5, 1));
                relay.Armar();
            },
            [](const QString& erro) { throw EIndeterminadaTeste{erro}; });
        ADD_FAILURE() << "reported as stored";
    } catch (const EIndeterminadaTeste& e) {
        EXPECT_FALSE(e.texto.isEmpty());
    }
    // Confirms that the relay did cut the link, so the error came from the intended cause.
    EXPECT_TRUE(relay.Cortou());
}

}  // namespace
}  // namespace framework
