/*
 * Feeds a table of scripts to the splitter and compares the texts and starting lines it returns
 * with the expected ones. Each row is a test of its own, named after its label.
 */
#include "platform/db/script_runner.h"

#include <gtest/gtest.h>

namespace platform::db {
namespace {

// Lines are 1-based and refer to the first character of the statement itself, after leading blanks
// and comments.
struct SplitCase {
    const char* label;
    const char* script;
    std::vector<std::pair<std::string, int>> expected;  // text, line
};

class ScriptSplit : public ::testing::TestWithParam<SplitCase> {};

// Comparing whole vectors checks count, order, text and line together, so an extra empty statement
// also fails.
TEST_P(ScriptSplit, SplitsOnTheCurrentTerminator) {
    const SplitCase& c = GetParam();
    const QList<ScriptStatement> got = SplitScript(QString::fromUtf8(c.script));
    std::vector<std::pair<std::string, int>> actual;
    for (const auto& s : got)
        actual.emplace_back(s.text.toStdString(), s.line);
    EXPECT_EQ(actual, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptSplit,
    ::testing::Values(
        SplitCase{"simple",
                  "create table a (x int);\ninsert into a values (1);\n",
                  {{"create table a (x int)", 1}, {"insert into a values (1)", 2}}},
        SplitCase{"no final terminator",
                  "select 1 from rdb$database",
                  {{"select 1 from rdb$database", 1}}},
        SplitCase{"semicolons in strings and comments",
                  "insert into a values ('x;y'); -- c;d\n/* e;\nf */ update a set s = \"q;\";",
                  {{"insert into a values ('x;y')", 1}, {"update a set s = \"q;\"", 3}}},
        SplitCase{"set term with psql body",
                  "SET TERM ^ ;\n"
                  "CREATE PROCEDURE P AS\nBEGIN\n  UPDATE A SET X = 1;\nEND^\n"
                  "SET TERM ; ^\n"
                  "COMMIT;",
                  {{"CREATE PROCEDURE P AS\nBEGIN\n  UPDATE A SET X = 1;\nEND", 2}, {"COMMIT", 7}}},
        SplitCase{"two-character terminator",
                  "set term !! ;\nexecute block as begin end!!\nset term ; !!\nselect 1 from t;",
                  {{"execute block as begin end", 2}, {"select 1 from t", 4}}},
        SplitCase{"empty statements and trailing comment",
                  ";;\n  ;\nselect 1 from t;\n-- end\n",
                  {{"select 1 from t", 3}}},
        SplitCase{"quote with doubled quote",
                  "insert into a values ('it''s; fine');",
                  {{"insert into a values ('it''s; fine')", 1}}}),
    [](const auto& info) {
        std::string s = info.param.label;
        // GoogleTest accepts only letters, digits and underscores in these names, so
        // "two-character terminator" becomes "two_character_terminator". The cast matters because
        // isalnum is undefined for negative char values.
        for (char& ch : s)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return s;
    });

}  // namespace
}  // namespace platform::db
