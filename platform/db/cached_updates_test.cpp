/*
 * Runs CachedTable and EditSession against an embedded database and checks both the reported
 * outcome and what the tables hold afterwards. SetUp rebuilds one master table and one detail
 * table with a single row each, so a test starts from the same data whatever ran before it. The
 * writing tests load rows, change them in memory, pass the tables to an EditSession and query the
 * result through the same connection. Where a competing writer is needed, a second Connection is
 * opened on the same database. The save point test stays in memory after its load, and the name
 * test needs no database.
 */
#include "platform/db/cached_updates.h"

#include "platform/db/errors.h"
#include "platform/db/test_databases.h"

#include <gtest/gtest.h>

namespace platform::db {
namespace {

class CachedUpdatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn = std::make_unique<Connection>(testing::EmbeddedDatabase());
        // "recreate" drops an existing table first, and its triggers with it, so nothing carries
        // over from an earlier test. The key has two columns, which makes conditions and
        // read-backs on this table use a compound key.
        conn->ExecSQL(
            "recreate table cu_item (pedido integer not null, seq integer not null, "
            "descr varchar(20), primary key (pedido, seq))");
        conn->ExecSQL(
            "recreate table cu_pedido (id integer not null primary key, "
            "nome varchar(20), obs varchar(20), memo blob sub_type text)");
        conn->ExecSQL("insert into cu_pedido values (1, 'ANA', 'X', 'texto')");
        conn->ExecSQL("insert into cu_item values (1, 1, 'A')");
    }
    void TearDown() override {
        // TearDown runs even when SetUp failed, so conn may still be null here.
        if (conn && conn->InTransaction())
            conn->Rollback();
    }
    void Load(CachedTable& master, CachedTable& item) {
        master.Load(*conn, "select id, nome, obs, memo from cu_pedido where id = :id", {1});
        item.Load(*conn, "select pedido, seq, descr from cu_item where pedido = :p", {1});
    }
    QVariant Scalar(const QString& sql) { return conn->ExecScalar(sql); }
    std::unique_ptr<Connection> conn;
};

TEST_F(CachedUpdatesTest, MasterAndDetailsAreWrittenInOneTransactionAndReadBack) {
    CachedTable master("CU_PEDIDO", {"ID"});
    CachedTable item("CU_ITEM", {"PEDIDO", "SEQ"});
    Load(master, item);
    master.SetValue(0, "NOME", "BIA");
    master.SetValue(0, "MEMO", QString::fromUtf8("observação"));
    item.DeleteRow(0);
    // DeleteRow takes the row out of the count at once, so the new row's position is taken from
    // AppendRow and not assumed.
    const int r = item.AppendRow();
    item.SetValue(r, "PEDIDO", 1);
    item.SetValue(r, "SEQ", 2);
    item.SetValue(r, "DESCR", "B");

    EditSession s(*conn, {"CU_PEDIDO"});
    s.Add(master);
    s.Add(item);
    QString msg;
    ASSERT_EQ(s.Apply(msg), WriteOutcome::Confirmed) << msg.toStdString();
    EXPECT_FALSE(master.HasChanges());
    // Only NOME was changed, so "BIAX" shows the new name beside the untouched OBS.
    EXPECT_EQ(Scalar("select nome || obs from cu_pedido where id = 1").toString(), "BIAX");
    // "2B" alone proves both halves of the detail change: row (1, 1, 'A') is gone and row (1, 2,
    // 'B') is there.
    EXPECT_EQ(Scalar("select list(seq || descr) from cu_item").toString(), "2B");
}

// A column that another session changed after the load: matching every column refuses the
// write; matching the changed columns accepts it and keeps the other session's value.
TEST_F(CachedUpdatesTest, TheConditionFollowsTheWhereMode) {
    for (WhereMode mode : {WhereMode::AllColumns, WhereMode::ChangedColumns}) {
        // Each pass leaves 'OUTRA' stored in obs by the second connection, so the row is put back
        // before the next mode is tried.
        conn->ExecSQL("update cu_pedido set nome = 'ANA', obs = 'X' where id = 1");
        CachedTable master("CU_PEDIDO", {"ID"});
        CachedTable item("CU_ITEM", {"PEDIDO", "SEQ"});
        Load(master, item);
        master.SetWhereMode(mode);
        master.SetValue(0, "NOME", "CAIO");
        item.SetValue(0, "DESCR", "Z");
        {
            // The block closes the second connection before Apply, so the session meets a row that
            // has already changed, not one that is still locked.
            Connection other(testing::EmbeddedDatabase());
            other.ExecSQL("update cu_pedido set obs = 'OUTRA' where id = 1");
        }
        EditSession s(*conn);
        s.Add(master);
        s.Add(item);
        QString msg;
        const WriteOutcome out = s.Apply(msg);
        if (mode == WhereMode::AllColumns) {
            // The condition still asks for obs = 'X' while the row now holds 'OUTRA', so the
            // update touches no row and the session refuses it.
            EXPECT_EQ(out, WriteOutcome::Rejected);
            EXPECT_EQ(msg, QString::fromUtf8("O banco não confirmou a alteração de um registro."));
            EXPECT_EQ(Scalar("select nome from cu_pedido").toString(), "ANA");
            EXPECT_EQ(Scalar("select descr from cu_item").toString(), "A")
                << "the detail was rolled back with the master";
            // A rejected Apply keeps the pending edits in memory, so the user's work is not lost.
            EXPECT_TRUE(master.HasChanges());
        } else {
            EXPECT_EQ(out, WriteOutcome::Confirmed) << msg.toStdString();
            // The condition is the key plus nome = 'ANA', which still matches. Only nome is
            // written, so 'CAIO' joins the other session's 'OUTRA'.
            EXPECT_EQ(Scalar("select nome || obs from cu_pedido").toString(), "CAIOOUTRA");
        }
    }
}

// A looked-up column of the select (not in the table) is shown, never written and not read
// back, so rows with it can be inserted and changed.
TEST_F(CachedUpdatesTest, ALookedUpColumnOfTheSelectIsNeitherWrittenNorReadBack) {
    CachedTable item("CU_ITEM", {"PEDIDO", "SEQ"});
    // The database returns an unquoted alias in upper case, so this mixed-case name has to match
    // LOOKNOME regardless of case.
    item.SetKeptElsewhere({"lookNome"});
    item.Load(*conn,
              "select I.*, (select P.nome from cu_pedido P where P.id = I.pedido) as lookNome "
              "from cu_item I where I.pedido = ?",
              {1});
    EXPECT_EQ(item.Value(0, "LOOKNOME").toString(), "ANA");
    item.SetValue(0, "DESCR", "C");
    const int r = item.AppendRow();
    item.SetValue(r, "PEDIDO", 1);
    item.SetValue(r, "SEQ", 3);
    // If this value were written, the insert would name a column that cu_item does not have, and
    // Apply would fail.
    item.SetValue(r, "LOOKNOME", "IGNORADO");
    EditSession s(*conn);
    s.Add(item);
    QString msg;
    ASSERT_EQ(s.Apply(msg), WriteOutcome::Confirmed) << msg.toStdString();
    // Joining text with a null gives null, which list() skips. The coalesce keeps row 3, whose
    // DESCR was never set, visible as "3-".
    EXPECT_EQ(Scalar("select list(seq || coalesce(descr, '-'), ',') from cu_item").toString(),
              "1C,3-");
}

TEST_F(CachedUpdatesTest, AValueChangedByATriggerFailsTheReadBackAndNothingIsKept) {
    conn->ExecSQL(
        "create or alter trigger cu_pedido_bu for cu_pedido before update as "
        "begin new.nome = upper(new.nome); end");
    CachedTable master("CU_PEDIDO", {"ID"});
    master.Load(*conn, "select id, nome from cu_pedido where id = 1");
    // The trigger stores this name in upper case. The update still touches exactly one row, so the
    // row count raises no objection and only the read-back before the commit can notice the
    // difference.
    master.SetValue(0, "NOME", "minúsculo");
    EditSession s(*conn);
    s.Add(master);
    QString msg;
    EXPECT_EQ(s.Apply(msg), WriteOutcome::Rejected);
    EXPECT_EQ(msg, QString::fromUtf8("Os dados gravados divergem dos dados informados."));
    EXPECT_EQ(Scalar("select nome from cu_pedido").toString(), "ANA");
    conn->ExecSQL("drop trigger cu_pedido_bu");
}

TEST_F(CachedUpdatesTest, AReservedTableInUseFailsAtOnce) {
    CachedTable master("CU_PEDIDO", {"ID"});
    master.Load(*conn, "select id, nome from cu_pedido where id = 1");
    master.SetValue(0, "NOME", "DUDA");
    Connection other(testing::EmbeddedDatabase());
    // This transaction holds the reservation on the table until its rollback below, so the
    // session's own reservation conflicts with it.
    other.StartTransaction(WriteTransaction::Options({"CU_PEDIDO"}));
    EditSession s(*conn, {"CU_PEDIDO"});
    s.Add(master);
    QString msg;
    EXPECT_EQ(s.Apply(msg), WriteOutcome::Rejected);
    // Only the presence of a message is checked, because its wording comes from the database.
    EXPECT_FALSE(msg.isEmpty());
    other.Rollback();
    // The same session can be applied again: the rejection kept its table list and the pending
    // edit, and the loaded values still match the row.
    EXPECT_EQ(s.Apply(msg), WriteOutcome::Confirmed) << msg.toStdString();
}

// Save points nest: coming back to a mark undoes what followed it (edits, inserts and
// deletions), -1 drops every pending change, and a copy keeps the pending changes and marks.
TEST_F(CachedUpdatesTest, SavePointsRestoreTheRowsAndACopyKeepsPendingChanges) {
    CachedTable master("CU_PEDIDO", {"ID"});
    CachedTable item("CU_ITEM", {"PEDIDO", "SEQ"});
    Load(master, item);
    item.SetValue(0, "DESCR", "Z");
    const qint64 primeiro = item.SavePoint();
    const int r = item.AppendRow();
    item.SetValue(r, "SEQ", 2);
    const qint64 segundo = item.SavePoint();
    item.DeleteRow(0);
    ASSERT_EQ(item.RowCount(), 1);

    // The copy is taken with row 0 deleted, the inserted row pending and both marks set, so it
    // starts with one row.
    CachedTable copia(item);
    item.RestoreSavePoint(segundo);
    ASSERT_EQ(item.RowCount(), 2);
    EXPECT_EQ(item.Value(0, "DESCR").toString(), "Z");
    EXPECT_EQ(item.State(1), RowState::Inserted);
    item.RestoreSavePoint(primeiro);
    ASSERT_EQ(item.RowCount(), 1);
    EXPECT_EQ(item.State(0), RowState::Modified);
    // Going back to the first mark dropped the second one, and a dropped mark raises an error
    // instead of restoring something else.
    EXPECT_THROW(item.RestoreSavePoint(segundo), UsageError) << "later marks are dropped";
    item.RestoreSavePoint(-1);
    EXPECT_FALSE(item.HasChanges());
    EXPECT_EQ(item.Value(0, "DESCR").toString(), "A");

    ASSERT_EQ(copia.RowCount(), 1);
    EXPECT_TRUE(copia.HasChanges());
    // item has already dropped this mark, so the restore succeeds only because the copy does not
    // share its marks with the original.
    copia.RestoreSavePoint(segundo);
    EXPECT_EQ(copia.RowCount(), 2) << "the copy kept its own marks";
}

TEST(CachedUpdatesNames, GeneratedStatementsTakeOnlyPlainIdentifiers) {
    EXPECT_TRUE(IsPlainIdentifier("TB_CLIENTE_GRUPO"));
    EXPECT_TRUE(IsPlainIdentifier("RDB$DATABASE"));
    EXPECT_FALSE(IsPlainIdentifier("X; drop table Y"));
    EXPECT_FALSE(IsPlainIdentifier("1ABC"));
    // Key names are checked in the constructor, so a bad one fails before a statement can be built
    // from it.
    EXPECT_THROW(CachedTable("T", {"ID or 1=1"}), UsageError);
}

}  // namespace
}  // namespace platform::db
