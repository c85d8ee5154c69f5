/*
 * Runs queries against real Firebird databases and checks what callers rely on: values and NULLs
 * survive the trip to a table and back, parameters are converted to the column's type, and the
 * cycle of open, next, end and close holds. QueryTest recreates its table before each test and
 * runs once per backend, so its tests start from an empty types_t. ParamConversion instead takes a
 * table of single values to the embedded database. The remaining tests cover name lookup,
 * RETURNING, the time-out and text the character set cannot hold.
 */
#include "platform/db/query.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/fields_by_name.h"
#include "platform/db/test_databases.h"

#include <gtest/gtest.h>

namespace platform::db {
namespace {

using base::Currency;

class QueryTest : public testing::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be asked
        // for here; otherwise a test already marked as skipped would still open a connection.
        if (IsSkipped())
            return;
        conn = std::make_unique<Connection>(params);
        // RECREATE drops the table left by the previous test, which is why the tests do not clean
        // up after themselves. There is a column for each FieldType except Unknown.
        conn->ExecSQL(
            "recreate table types_t (id integer not null primary key, s smallint, i integer, "
            "b bigint, n152 numeric(15,2), n184 numeric(18,4), n186 numeric(18,6), "
            "d92 decimal(9,2), f float, dp double precision, dt date, tm time, ts timestamp, "
            "c10 char(10), vc varchar(100), tb blob sub_type text, bb blob sub_type binary, "
            "bo boolean)");
    }
    std::unique_ptr<Connection> conn;
};

// Every byte value once, among them 0 and sequences that are not valid UTF-8, so a blob cut at a
// zero or passed through a text decoder would be noticed.
QByteArray AllBytes() {
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b.append(static_cast<char>(i));
    return b;
}

// Writes one row through named parameters and reads it back with a second query. Several values
// sit at an edge: the largest int and bigint, a leap day, the last millisecond of a year.
TEST_P(QueryTest, EveryTypeRoundTripsWithNamedParameters) {
    const QString accents = QString::fromUtf8("Ação çÃÉü ñ ª º §");
    // 17 characters times 5000 make 85,000, more than a 16-bit length can count, so the text blob
    // is tried well beyond the size of a VARCHAR.
    QString longText;
    for (int i = 0; i < 5000; ++i)
        longText += accents;
    Query ins(*conn);
    ins.SetSQL(
        "insert into types_t (id, s, i, b, n152, n184, n186, d92, f, dp, dt, tm, ts, c10, vc, "
        "tb, bb, bo) values (:ID, :S, :I, :B, :N152, :N184, :N186, :D92, :F, :DP, :DT, :TM, "
        ":TS, :C10, :VC, :TB, :BB, :BO)");
    EXPECT_EQ(ins.ParamCount(), 18);
    // Asked for in lower case although the SQL says :ID, as parameter names match in any case.
    ins.ParamByName("id").SetValue(1);
    ins.ParamByName("S").SetValue(-123);
    ins.ParamByName("I").SetValue(2147483647);
    ins.ParamByName("B").SetValue(std::numeric_limits<qint64>::max());
    ins.ParamByName("N152").SetAsCurrency(Currency::FromRaw(12345600));  // 1234.56
    // This is 12345678901234.5678: its 18 digits fill a NUMERIC(18,4) and would not survive a
    // detour through a double.
    ins.ParamByName("N184").SetAsCurrency(Currency::FromRaw(123456789012345678LL));
    // Given as text because Currency stops at four decimals and this column has six.
    ins.ParamByName("N186").SetValue(QString("123456789012.345678"));
    // The comma is taken as decimal separator; the value is read back below as raw -75000, that is
    // -7.5.
    ins.ParamByName("D92").SetValue(QString("-7,5"));
    ins.ParamByName("F").SetValue(1.5);
    ins.ParamByName("DP").SetValue(0.1);
    ins.ParamByName("DT").SetAsDate(QDate(2024, 2, 29));
    ins.ParamByName("TM").SetValue(QTime(23, 59, 58, 123));
    ins.ParamByName("TS").SetAsDateTime(QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999)));
    ins.ParamByName("C10").SetAsString("abc");
    ins.ParamByName("VC").SetAsString(accents);
    ins.ParamByName("TB").SetAsString(longText);
    ins.ParamByName("BB").SetValue(AllBytes());
    ins.ParamByName("BO").SetValue(true);
    ins.ExecSQL();
    EXPECT_EQ(ins.RowsAffected(), 1);

    Query q(*conn);
    // Uses a positional ? so that both parameter styles are covered.
    q.Open("select * from types_t where id = ?", {1});
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName("S").Type(), FieldType::SmallInt);
    EXPECT_EQ(q.FieldByName("S").AsInteger(), -123);
    EXPECT_EQ(q.FieldByName("I").Value(), QVariant(2147483647));
    EXPECT_EQ(q.FieldByName("B").AsLargeInt(), std::numeric_limits<qint64>::max());
    EXPECT_EQ(q.FieldByName("N152").Type(), FieldType::Numeric);
    EXPECT_EQ(q.FieldByName("N152").Scale(), 2);
    EXPECT_EQ(q.FieldByName("N152").AsCurrency(), Currency::FromRaw(12345600));
    EXPECT_EQ(q.FieldByName("N152").Value().value<Currency>(), Currency::FromRaw(12345600));
    EXPECT_EQ(q.FieldByName("N184").AsCurrency(), Currency::FromRaw(123456789012345678LL));
    const Field& n186 = q.FieldByName("N186");
    EXPECT_EQ(n186.Scale(), 6);
    EXPECT_EQ(n186.AsString(), "123456789012,345678");
    // Neighbouring doubles of this size lie about 0.000015 apart, so the sixth decimal cannot be
    // exact; the text reading above is.
    EXPECT_NEAR(n186.AsFloat(), 123456789012.345678, 1e-3);
    // Six decimals do not fit Currency, and the field refuses instead of rounding.
    EXPECT_THROW(n186.AsCurrency(), UsageError);
    EXPECT_EQ(q.FieldByName("D92").AsCurrency(), Currency::FromRaw(-75000));
    // 1.5 has an exact binary form, so the single-precision column can be compared for equality.
    EXPECT_EQ(q.FieldByName("F").AsFloat(), 1.5);
    EXPECT_EQ(q.FieldByName("DP").AsFloat(), 0.1);
    EXPECT_EQ(q.FieldByName("DT").AsDate(), QDate(2024, 2, 29));
    EXPECT_EQ(q.FieldByName("TM").AsTime(), QTime(23, 59, 58, 123));
    EXPECT_EQ(q.FieldByName("TS").AsDateTime(),
              QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999)));
    EXPECT_EQ(q.FieldByName("C10").Type(), FieldType::Char);
    EXPECT_EQ(q.FieldByName("C10").AsString(), "abc       ");  // CHAR keeps its padding
    EXPECT_EQ(q.FieldByName("VC").AsString(), accents);
    EXPECT_EQ(q.FieldByName("TB").Type(), FieldType::TextBlob);
    EXPECT_EQ(q.FieldByName("TB").AsString(), longText);
    EXPECT_EQ(q.FieldByName("BB").Type(), FieldType::BinaryBlob);
    EXPECT_EQ(q.FieldByName("BB").AsBytes(), AllBytes());
    EXPECT_EQ(q.FieldByName("BO").Value(), QVariant(true));
    // id is the primary key, so there is one row and the next step is the end.
    q.Next();
    EXPECT_TRUE(q.Eof());
    q.Close();
}

TEST_P(QueryTest, NullsGoInAndComeOutAsNull) {
    Query ins(*conn);
    // :v stands in fifteen places but counts as one parameter, so two values fill the sixteen
    // columns listed. n184 and d92 are left out and have to come back NULL as well.
    ins.SetSQL(
        "insert into types_t (id, s, i, b, n152, n186, f, dp, dt, tm, ts, c10, vc, tb, bb, bo) "
        "values (:id, :v, :v, :v, :v, :v, :v, :v, :v, :v, :v, :v, :v, :v, :v, :v)");
    EXPECT_EQ(ins.ParamNames(), QStringList({"id", "v"}));
    ins.SetParamValues({2, QVariant()});
    ins.ExecSQL();
    Query q(*conn);
    q.Open("select * from types_t where id = 2");
    ASSERT_FALSE(q.Eof());
    // Starts at 1 to pass over id, the one column with a value.
    for (int i = 1; i < q.FieldCount(); ++i) {
        const Field& f = q.Fields(i);
        EXPECT_TRUE(f.IsNull()) << f.Name().toStdString();
        EXPECT_FALSE(f.Value().isValid()) << f.Name().toStdString();
        EXPECT_EQ(f.AsString(), QString()) << f.Name().toStdString();
        // N186 refuses AsCurrency when it holds a value; NULL is tested before the scale, so here
        // it gives zero.
        EXPECT_EQ(f.AsCurrency(), Currency()) << f.Name().toStdString();
    }
}

struct ConversionCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* label;
    const char* column;
    QVariant input;
    const char* expected;  // AsString of the stored value
};

class ParamConversion : public ::testing::TestWithParam<ConversionCase> {};

// Stores one value through a parameter and compares the text read back. The column name is written
// into the SQL because a parameter can stand only for a value; the table is recreated for each
// case.
TEST_P(ParamConversion, ValueIsConvertedToTheParameterType) {
    Connection conn(testing::EmbeddedDatabase());
    conn.ExecSQL(
        "recreate table conv_t (i integer, n152 numeric(15,2), n186 numeric(18,6), "
        "dp double precision, dt date, ts timestamp, vc varchar(40), bo boolean)");
    const ConversionCase& c = GetParam();
    conn.ExecSQL(QString("insert into conv_t (%1) values (:v)").arg(c.column), {c.input});
    Query q(conn);
    q.Open(QString("select %1 from conv_t").arg(c.column));
    EXPECT_EQ(q.Fields(0).AsString().toStdString(), std::string(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParamConversion,
    ::testing::Values(
        ConversionCase{"text_to_integer", "i", QVariant(QString("12")), "12"},
        ConversionCase{"bool_to_integer", "i", QVariant(true), "1"},
        ConversionCase{"currency_half_even_down", "n152",
                       QVariant::fromValue(Currency::FromRaw(11250)), "1,12"},
        ConversionCase{"currency_half_even_up", "n152",
                       QVariant::fromValue(Currency::FromRaw(11350)), "1,14"},
        ConversionCase{"double_to_numeric", "n152", QVariant(2.675), "2,68"},
        ConversionCase{"text_to_numeric6", "n186", QVariant(QString("-0.0000015")), "-0,000002"},
        ConversionCase{"currency_to_numeric6", "n186",
                       QVariant::fromValue(Currency::FromRaw(-12345)), "-1,2345"},
        ConversionCase{"currency_to_double", "dp", QVariant::fromValue(Currency::FromRaw(25000)),
                       "2,5"},
        ConversionCase{"iso_text_to_date", "dt", QVariant(QString("2023-01-15")), "15/01/2023"},
        ConversionCase{"date_to_timestamp", "ts", QVariant(QDate(2023, 1, 15)), "15/01/2023"},
        ConversionCase{"integer_to_varchar", "vc", QVariant(qint64(-42)), "-42"},
        ConversionCase{"empty_text_to_integer_is_null", "i", QVariant(QString("")), ""},
        ConversionCase{"text_to_boolean", "bo", QVariant(QString("false")), "False"}),
    [](const auto& info) { return std::string(info.param.label); });

// The ç fits ISO8859_1 and the Japanese characters do not. VARCHAR and text blob are both tried;
// the message has to name the parameter and the character set, and the count at the end shows that
// no row was stored.
TEST_P(QueryTest, TextOutsideLatin1IsRefusedNamingTheParameter) {
    for (const char* column : {"VC", "TB"}) {
        try {
            conn->ExecSQL(QString("insert into types_t (id, %1) values (10, :%1)").arg(column),
                          {QString::fromUtf8("preço 日本")});
            ADD_FAILURE() << "accepted text Latin-1 cannot hold in " << column;
        } catch (const TextEncodingError& e) {
            EXPECT_TRUE(e.Mensagem().contains(column)) << e.Mensagem().toStdString();
            EXPECT_TRUE(e.Mensagem().contains("ISO8859_1"));
        }
    }
    EXPECT_EQ(conn->ExecScalar("select count(*) from types_t").toInt(), 0);
}

TEST_P(QueryTest, OpenEofNextCycle) {
    Query q(*conn);
    q.Open("select id from types_t");
    // With no rows the query is open and at its end at once; its fields exist and read NULL.
    EXPECT_TRUE(q.Active());
    EXPECT_TRUE(q.Eof());
    EXPECT_TRUE(q.Fields(0).IsNull());
    q.Close();

    Query ins(*conn);
    ins.SetSQL("insert into types_t (id, vc) values (?, ?)");
    // The SQL is set once and only the values change from one run to the next.
    for (int id = 1; id <= 3; ++id) {
        ins.SetParamValues({id, QString("row %1").arg(id)});
        ins.ExecSQL();
    }
    q.Open("select id, vc from types_t order by id");
    QList<int> seen;
    while (!q.Eof()) {
        seen.append(q.FieldByName("ID").AsInteger());
        EXPECT_EQ(q.FieldByName("vc").AsString(), QString("row %1").arg(seen.last()));
        q.Next();
    }
    EXPECT_EQ(seen, QList<int>({1, 2, 3}));
    // Reaching the end does not close the query; only Close does.
    EXPECT_TRUE(q.Active());
    // For a column that may be missing, FindField returns null where FieldByName raises.
    EXPECT_EQ(q.FindField("nope"), nullptr);
    EXPECT_THROW(q.FieldByName("nope"), UsageError);
    q.Close();
    EXPECT_FALSE(q.Active());

    // Statements outside a transaction committed on their own: another connection sees them.
    Connection other(conn->Params());
    EXPECT_EQ(other.ExecScalar("select count(*) from types_t").toInt(), 3);
}

// A name is found in any case, the first of equal names wins, and a name asked before is
// looked up again on the fields of the next statement of the same query.
TEST_P(QueryTest, FieldNamesFollowTheCurrentStatement) {
    conn->ExecSQL("insert into types_t (id, vc, s) values (1, 'um', 5)");
    Query q(*conn);
    // The quoted alias stays Valor and the plain one becomes VALOR, so two columns differ in case
    // alone. AsInteger on 'um' would raise, which shows that id, the first of them, was found.
    q.Open("select id as \"Valor\", vc as valor, s from types_t");
    // The second pass asks again for names already looked up, which must give the same fields.
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_EQ(q.FieldByName("VALOR").AsInteger(), 1);
        EXPECT_EQ(q.FieldByName("valor").AsInteger(), 1);
        EXPECT_EQ(q.FieldByName("S").AsInteger(), 5);
        EXPECT_EQ(q.FindField("VC"), nullptr);
    }
    q.Close();
    // S moves from the third column to the second and from 5 to 1, so a position remembered from
    // the previous statement would be noticed.
    q.Open("select vc, id as s from types_t");
    EXPECT_EQ(q.FieldByName("VC").AsString(), QString("um"));
    EXPECT_EQ(q.FieldByName("S").AsInteger(), 1);
    EXPECT_EQ(q.FindField("VALOR"), nullptr);
    q.Close();
    q.Open("select vc as valor from types_t");
    EXPECT_EQ(q.FieldByName("Valor").AsString(), QString("um"));
    EXPECT_EQ(q.FindField("S"), nullptr);
}

// An INSERT with RETURNING is opened like a select: its single row holds 21 * 2 = 42, and the next
// step is the end.
TEST_P(QueryTest, ReturningValuesAreReadable) {
    Query q(*conn);
    q.Open("insert into types_t (id, vc) values (:id, 'x') returning id * 2 as twice", {21});
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName("TWICE").AsInteger(), 42);
    q.Next();
    EXPECT_TRUE(q.Eof());
}

// Counting to 100,000,000,000 takes far longer than the 200 ms allowed, so the statement can end
// in time only by being cancelled.
TEST_P(QueryTest, WatchdogCancelsALongStatement) {
    Query q(*conn);
    q.SetSQL(
        "execute block as declare i bigint = 0; begin while (i < 100000000000) do i = i + 1; "
        "end");
    q.SetTimeoutMs(200);
    EXPECT_THROW(q.ExecSQL(), OperationCancelledError);
    // The connection goes on working afterwards.
    EXPECT_EQ(conn->ExecScalar("select 1 from rdb$database").toInt(), 1);
}

// Fields by the callers' names: any case, the same field at each row, an unknown name the
// query's own error.
TEST_P(QueryTest, FieldsByNameFindEachColumnOnceAndFollowTheRows) {
    conn->ExecSQL("insert into types_t (id, vc) values (1, 'um')");
    conn->ExecSQL("insert into types_t (id, vc) values (2, 'dois')");
    Query q(*conn);
    q.Open("select id, vc from types_t order by id");
    // Made once, after Open. The same object has to give the second row's values after Next, also
    // for a name it has already found.
    FieldsByName campos(q);
    EXPECT_EQ(campos("VC").AsString(), "um");
    EXPECT_EQ(campos("id").AsInteger(), 1);
    q.Next();
    EXPECT_EQ(campos("VC").AsString(), "dois");
    EXPECT_EQ(campos("Vc").AsString(), "dois");
    EXPECT_THROW(campos("NAO_EXISTE"), std::exception);
}

// Runs each QueryTest test twice, once per backend, with the backend's name at the end of the
// test's name.
INSTANTIATE_TEST_SUITE_P(Backend, QueryTest, ::testing::Values("embedded", "tcp"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace platform::db
