// The commit whose outcome may be unknown, on a real database: answered, it builds no failure and
// leaves the connection open; cut by the server (its attachment deleted from another one), it
// closes the connection and throws what the caller built from the commit's error.

#include "platform/db/write_transaction.h"

#include "platform/db/connection.h"
#include "platform/db/test_databases.h"

#include <gtest/gtest.h>
#include <memory>

namespace platform::db {
namespace {

// What the caller raises for an unknown outcome: a type of its own, not a database error.
struct Indeterminada {
    QString texto;
};

class CommitOrThrowIndeterminateTest : public testing::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        if (IsSkipped())
            return;
        Connection setup(params);
        setup.ExecSQL("recreate table commit_t (id integer not null primary key)");
    }
    // A write left open on a connection of its own, ready for its commit.
    std::unique_ptr<Connection> Escrita() const {
        auto c = std::make_unique<Connection>(params);
        c->StartTransaction();
        c->ExecSQL("insert into commit_t (id) values (1)");
        return c;
    }
    int Linhas() const {
        Connection outra(params);
        return outra.ExecScalar("select count(*) from commit_t").toInt();
    }
};

TEST_P(CommitOrThrowIndeterminateTest, AnsweredCommitBuildsNoFailureAndKeepsTheConnection) {
    auto c = Escrita();
    int feitas = 0;
    CommitOrThrowIndeterminate(*c, [&](const std::exception&) {
        ++feitas;
        return Indeterminada{QStringLiteral("desconhecido")};
    });
    EXPECT_EQ(feitas, 0);
    EXPECT_TRUE(c->IsOpen());
    EXPECT_FALSE(c->InTransaction());
    EXPECT_EQ(Linhas(), 1);
}

TEST_P(CommitOrThrowIndeterminateTest, CutCommitClosesTheConnectionAndThrowsTheCallersFailure) {
    auto c = Escrita();
    const qint64 id = c->ExecScalar("select current_connection from rdb$database").toLongLong();
    {
        Connection corte(params);
        corte.ExecSQL("delete from mon$attachments where mon$attachment_id = ?", {id});
    }
    int feitas = 0;
    QString erroDoCommit;
    try {
        CommitOrThrowIndeterminate(*c, [&](const std::exception& e) {
            ++feitas;
            erroDoCommit = ErrorText(e);
            return Indeterminada{QStringLiteral("Resultado desconhecido")};
        });
        ADD_FAILURE() << "the cut commit raised nothing";
    } catch (const Indeterminada& falha) {
        EXPECT_EQ(falha.texto, "Resultado desconhecido");
    }
    EXPECT_EQ(feitas, 1);
    EXPECT_FALSE(erroDoCommit.isEmpty());
    EXPECT_FALSE(c->IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Backend, CommitOrThrowIndeterminateTest,
                         ::testing::Values("embedded", "tcp"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace platform::db
