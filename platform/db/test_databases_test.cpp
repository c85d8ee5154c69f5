/*
 * Creates the test databases on demand, keeps their connection parameters in one process-wide
 * record and drops them from a GoogleTest environment when the run ends. The embedded one lives in
 * a temporary folder, the server one is described by environment variables, and DatabaseFor
 * chooses between them.
 */
#include "platform/db/test_databases.h"

#include "platform/db/database_admin.h"
#include "platform/db/errors.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <unistd.h>
#include <memory>

namespace platform::db::testing {

namespace {

struct Databases {
    std::unique_ptr<QTemporaryDir> folder;
    std::optional<ConnectionParams> embedded;
    std::optional<ConnectionParams> server;
    // Set before the attempt, so the server is tried once per process and later calls repeat the
    // outcome.
    bool serverTried = false;
    QString serverReason;
    // Kept apart from serverReason: a missing configuration skips tests, while a configured server
    // that fails makes them fail.
    QString serverError;
};

Databases& State() {
    static Databases state;
    return state;
}

// The process id and eight hexadecimal digits of a random number keep parallel runs sharing a
// server folder apart.
QString UniqueName() {
    return QString("platform_db_%1_%2.fdb")
        .arg(getpid())
        .arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0'));
}

class DropDatabases : public ::testing::Environment {
public:
    void TearDown() override {
        Databases& s = State();
        // Comes before the drops because Firebird does not drop a database that other attachments
        // still use.
        ClearConnectionPool();
        for (auto* p : {&s.embedded, &s.server}) {
            if (!*p)
                continue;
            try {
                DropDatabase(**p);
            } catch (const DbError& e) {
                // Recorded instead of rethrown, so the other database is still dropped and the
                // folder removed.
                ADD_FAILURE() << "could not drop test database: " << e.what();
            }
            p->reset();
        }
        s.folder.reset();
    }
};

// The comma expression registers the environment during static initialisation, before the tests
// run; GoogleTest then owns the object.
[[maybe_unused]] const bool registered =
    (::testing::AddGlobalTestEnvironment(new DropDatabases), true);

}  // namespace

const ConnectionParams& EmbeddedDatabase() {
    Databases& s = State();
    if (!s.embedded) {
        s.folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/platform_db_XXXXXX");
        ConnectionParams p;
        p.database = s.folder->filePath(UniqueName());
        p.user = "SYSDBA";
        CreateDatabase(p, 8192);
        // Stored after the creation succeeds, so a call that threw leaves the next one to try
        // again.
        s.embedded = p;
    }
    return *s.embedded;
}

std::optional<ConnectionParams> ServerDatabase(QString* reason) {
    Databases& s = State();
    if (!s.serverTried) {
        s.serverTried = true;
        const QString host = qEnvironmentVariable("BO_TEST_FB_HOST");
        const QString dir = qEnvironmentVariable("BO_TEST_FB_DIR");
        const QString user = qEnvironmentVariable("BO_TEST_FB_USER");
        if (host.isEmpty() || dir.isEmpty() || user.isEmpty()) {
            s.serverReason =
                "no Firebird server configured (BO_TEST_FB_HOST, BO_TEST_FB_PORT, "
                "BO_TEST_FB_USER, BO_TEST_FB_PASSWORD, BO_TEST_FB_DIR)";
        } else {
            ConnectionParams p;
            p.server = host;
            p.port = qEnvironmentVariableIntValue("BO_TEST_FB_PORT");
            // An unset or non-numeric variable reads as 0 and gives Firebird's usual port.
            if (p.port <= 0)
                p.port = 3050;
            p.user = user;
            p.password = qEnvironmentVariable("BO_TEST_FB_PASSWORD");
            p.database = dir + "/" + UniqueName();
            try {
                CreateDatabase(p, 8192);
                s.server = p;
            } catch (const DbError& e) {
                s.serverError = e.Mensagem();
            }
        }
    }
    if (!s.serverError.isEmpty())
        throw DbError("test server database not created: " + s.serverError);
    if (!s.server && reason)
        *reason = s.serverReason;
    return s.server;
}

std::optional<ConnectionParams> DatabaseFor(const QString& kind, QString* reason) {
    if (kind == "tcp")
        return ServerDatabase(reason);
    // Any kind but "tcp" ends here, with `reason` left untouched.
    return EmbeddedDatabase();
}

}  // namespace platform::db::testing
