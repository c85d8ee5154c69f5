/*
 * Runs ParseSqlParameters over a table of statements and compares the rewritten text, the distinct
 * names and the binding indexes with the expected ones, then checks IsPsqlStatement on a few
 * statements by itself. Each table row becomes a test of its own, named after the row's label, so
 * a failure points to the kind of statement that broke. Rows whose text must come back unchanged
 * repeat it in full as the expected value.
 */
#include "platform/db/sql_parameters.h"

#include <gtest/gtest.h>

namespace platform::db::detail {
namespace {

// The strings are plain byte literals read as UTF-8, which the row with the accented name depends
// on.
struct RewriteCase {
    const char* label;
    const char* sql;
    const char* expected;
    QStringList names;
    // Holds one index per bound place, not per name: :v, :ID, :id, :V give the names v and ID and
    // the bindings 0, 1, 1, 0. The spelling met first is the one kept.
    std::vector<int> bindings;
};

class SqlParameterRewrite : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(SqlParameterRewrite, RewritesOnlyRealParameters) {
    const RewriteCase& c = GetParam();
    const ParsedSql parsed = ParseSqlParameters(QString::fromUtf8(c.sql));
    // toStdString gives UTF-8, the encoding the literals are read in, so the two sides compare
    // byte for byte.
    EXPECT_EQ(parsed.sql.toStdString(), std::string(c.expected));
    EXPECT_EQ(parsed.names, c.names);
    EXPECT_EQ(parsed.bindings, c.bindings);
}

// In the row with the block inputs, :A and the positional marker are bound as "A" and "1", as
// positional numbering does not count named parameters; the :a and :b of the body stay as they
// are.
INSTANTIATE_TEST_SUITE_P(
    Table, SqlParameterRewrite,
    ::testing::Values(
        RewriteCase{"plain",
                    "select * from t where a = :A and b = :b_2",
                    "select * from t where a = ? and b = ?",
                    {"A", "b_2"},
                    {0, 1}},
        RewriteCase{"repeated",
                    "update t set x = :v where y = :ID or z = :id and w = :V",
                    "update t set x = ? where y = ? or z = ? and w = ?",
                    {"v", "ID"},
                    {0, 1, 1, 0}},
        RewriteCase{"quotes",
                    "select ':no', \"A:B\", ':x''y:z' from t where a=:yes",
                    "select ':no', \"A:B\", ':x''y:z' from t where a=?",
                    {"yes"},
                    {0}},
        RewriteCase{"comments",
                    "select 1 -- :no\nfrom t /* :nor\n:here */ where a = :p",
                    "select 1 -- :no\nfrom t /* :nor\n:here */ where a = ?",
                    {"p"},
                    {0}},
        RewriteCase{"q-string",
                    "select q'{it's :no}' from t where a = :p",
                    "select q'{it's :no}' from t where a = ?",
                    {"p"},
                    {0}},
        RewriteCase{"positional",
                    "insert into t values (?, ?, '?')",
                    "insert into t values (?, ?, '?')",
                    {"1", "2"},
                    {0, 1}},
        RewriteCase{"accented name",
                    "select * from t where a = :DESCRIÇÃO",
                    "select * from t where a = ?",
                    {"DESCRIÇÃO"},
                    {0}},
        RewriteCase{"procedure body",
                    "create or alter procedure p (a int) returns (b int) as begin b = :a; "
                    "suspend; end",
                    "create or alter procedure p (a int) returns (b int) as begin b = :a; "
                    "suspend; end",
                    {},
                    {}},
        RewriteCase{"trigger body",
                    "-- header\nCREATE TRIGGER trg FOR t BEFORE INSERT AS BEGIN new.id = :x; END",
                    "-- header\nCREATE TRIGGER trg FOR t BEFORE INSERT AS BEGIN new.id = :x; END",
                    {},
                    {}},
        RewriteCase{"execute block inputs",
                    "execute block (a int = :A, b int = ?) returns (c int) as declare x int; "
                    "begin x = :a; c = :b + x; suspend; end",
                    "execute block (a int = ?, b int = ?) returns (c int) as declare x int; "
                    "begin x = :a; c = :b + x; suspend; end",
                    {"A", "1"},
                    {0, 1}},
        RewriteCase{"execute block without inputs",
                    "EXECUTE BLOCK AS DECLARE i INT = 0; BEGIN i = :i + 1; END",
                    "EXECUTE BLOCK AS DECLARE i INT = 0; BEGIN i = :i + 1; END",
                    {},
                    {}}),
    [](const auto& info) {
        // GoogleTest takes letters, digits and underscores in a test name, so "q-string" becomes
        // "q_string". Labels must still differ after this replacement, since duplicate names are
        // rejected.
        std::string s = info.param.label;
        for (char& ch : s)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return s;
    });

TEST(SqlParameterDetection, RecognisesModuleDdl) {
    EXPECT_TRUE(IsPsqlStatement("recreate procedure p as begin end"));
    EXPECT_TRUE(IsPsqlStatement("  /* x */ alter trigger t active"));
    EXPECT_TRUE(IsPsqlStatement("create or alter function f returns int as begin end"));
    // The module word is part of a table name here, so a search through the whole text would give
    // the wrong answer.
    EXPECT_FALSE(IsPsqlStatement("create table procedure_log (id int)"));
    // Calling a procedure is ordinary SQL: its :a is a real parameter and must be rewritten.
    EXPECT_FALSE(IsPsqlStatement("execute procedure p(:a)"));
}

}  // namespace
}  // namespace platform::db::detail
