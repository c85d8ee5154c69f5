#include "platform/db/memory_table.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/test_databases.h"

#include <gtest/gtest.h>

namespace platform::db {
namespace {

QStringList Column(MemoryTable& t, const QString& field) {
    QStringList out;
    for (bool ok = t.First(); ok; ok = t.Next())
        out.append(t.Value(field).toString());
    return out;
}

TEST(MemoryTableTest, CopiesAQueryAndLocatesFiltersAndOrdersItsRows) {
    Connection conn(testing::EmbeddedDatabase());
    conn.ExecSQL("recreate table mt_copy (id integer not null primary key, nome varchar(20))");
    conn.ExecSQL("insert into mt_copy values (3, 'Carla')");
    conn.ExecSQL("insert into mt_copy values (1, 'ana')");
    conn.ExecSQL("insert into mt_copy values (2, 'Bruno')");

    Query q(conn);
    q.Open("select id, nome from mt_copy order by id");
    MemoryTable t;
    t.CopyFrom(q);
    q.Close();
    ASSERT_TRUE(t.Active());
    EXPECT_EQ(t.RecordCount(), 3);
    EXPECT_EQ(Column(t, "NOME"), QStringList({"ana", "Bruno", "Carla"}));

    EXPECT_TRUE(t.Locate({"ID"}, {2}));
    EXPECT_EQ(t.Value("nome").toString(), "Bruno");
    EXPECT_FALSE(t.Locate({"NOME"}, {"ANA"}));
    EXPECT_EQ(t.Value("nome").toString(), "Bruno") << "a failed locate keeps the cursor";
    EXPECT_TRUE(t.Locate({"NOME"}, {"ANA"}, true));
    // Find answers the position with the same comparison (a text key against the integer
    // column included) and leaves the cursor where it was.
    EXPECT_EQ(t.Find({"ID"}, {QStringLiteral("3")}), 2);
    EXPECT_EQ(t.Find({"ID"}, {9}), -1);
    EXPECT_EQ(t.Value("nome").toString(), "ana");

    t.AddIndex("porNome", {"NOME:D"});
    t.SetIndex("porNome");
    EXPECT_EQ(Column(t, "NOME"), QStringList({"Carla", "Bruno", "ana"}));
    t.SetIndex("");

    t.SetFilter([](const MemoryRow& r) { return r.Value("ID").toInt() != 2; });
    t.SetFiltered(true);
    EXPECT_EQ(Column(t, "ID"), QStringList({"1", "3"}));
    EXPECT_EQ(t.TotalRecordCount(), 3);
    t.SetFiltered(false);
    EXPECT_EQ(t.RecordCount(), 3);
}

TEST(MemoryTableTest, DeclaredSizesRefuseLongerTexts) {
    Connection conn(testing::EmbeddedDatabase());
    conn.ExecSQL("recreate table mt_size (id integer not null, nome varchar(20))");
    conn.ExecSQL("insert into mt_size values (1, 'abcdef')");

    MemoryTable t;
    MemoryField nome;
    nome.name = "NOME";
    nome.size = 5;
    t.AddField(nome);
    Query q(conn);
    q.Open("select id, nome from mt_size");
    EXPECT_THROW(t.CopyFrom(q), UsageError);
    EXPECT_FALSE(t.Active());

    t.Open();
    t.Append({"abcde"});
    EXPECT_EQ(t.FieldIndex("ID"), 1) << "the query's other column was added";
    EXPECT_THROW(t.SetValue("NOME", "abcdef"), UsageError);
    EXPECT_EQ(t.Value("NOME").toString(), "abcde");
    t.Delete();
    EXPECT_TRUE(t.IsEmpty());
}

TEST(MemoryTableTest, TakesRowsAlreadyReadMatchingColumnsByName) {
    MemoryField codigo, nome, extra;
    codigo.name = "ID";
    codigo.type = FieldType::Integer;
    nome.name = "NOME";
    nome.size = 5;
    extra.name = "EXTRA";
    extra.type = FieldType::Integer;
    const auto linhas = [] {
        return QVector<QVector<QVariant>>{{"Bia", 2, 20}, {"Ana", 1}, {QVariant(), 3, 30}};
    };

    // Into an empty table: the columns become the fields, in their order.
    MemoryTable novo;
    novo.CopyFrom({nome, codigo, extra}, linhas());
    ASSERT_EQ(novo.FieldCount(), 3);
    EXPECT_EQ(novo.FieldDef(1).name, "ID");
    EXPECT_EQ(novo.FieldDef(1).type, FieldType::Integer);
    EXPECT_EQ(novo.FieldDef(0).size, 0) << "only a declared field keeps a size";
    EXPECT_EQ(Column(novo, "NOME"), QStringList({"Bia", "Ana", ""}));
    EXPECT_TRUE(novo.ValueAt(1, 2).isNull()) << "a short row has nulls for the rest";

    // Over declared fields in another order: each column goes to its field, the others are
    // added, the old rows go, the index orders the new ones.
    MemoryTable t;
    t.AddField(codigo);
    t.AddField(nome);
    t.Open();
    t.Append({9, "Zeca"});
    t.AddIndex("porId", {"ID"});
    t.SetIndex("porId");
    t.CopyFrom({nome, codigo, extra}, linhas());
    ASSERT_EQ(t.FieldCount(), 3);
    EXPECT_EQ(t.FieldIndex("EXTRA"), 2);
    EXPECT_EQ(Column(t, "ID"), QStringList({"1", "2", "3"}));
    EXPECT_EQ(Column(t, "NOME"), QStringList({"Ana", "Bia", ""}));
    EXPECT_EQ(Column(t, "EXTRA"), QStringList({"", "20", "30"}));

    // A text longer than a declared size leaves the table empty.
    EXPECT_THROW(t.CopyFrom({nome, codigo}, {{"Bianca", 2}}), UsageError);
    EXPECT_FALSE(t.Active());
    EXPECT_EQ(t.TotalRecordCount(), 0);
}

}  // namespace
}  // namespace platform::db

namespace platform::db {
namespace {

// Rows appended one by one land where a full rebuild of the filtered, indexed view would put
// them, and the cursor stays on the appended row when it is visible.
TEST(MemoryTableAppendTest, AppendedRowsKeepTheIndexOrderAndTheFilter) {
    MemoryTable t;
    for (const char* nome : {"GRUPO", "NOME"}) {
        MemoryField f;
        f.name = nome;
        t.AddField(f);
    }
    t.AddIndex("POR_GRUPO", {"GRUPO:D"});
    t.SetIndex("POR_GRUPO");
    t.SetFilter([](const MemoryRow& r) { return r.Value("GRUPO").toInt() != 2; });
    t.SetFiltered(true);
    t.Open();

    const QList<QPair<int, QString>> linhas = {{1, "a"}, {3, "b"}, {2, "oculta"},
                                               {3, "c"}, {1, "d"}, {5, "e"}};
    for (const auto& [grupo, nome] : linhas) {
        t.Append({grupo, nome});
        if (grupo != 2) {
            EXPECT_EQ(t.Value("NOME").toString(), nome) << "the cursor is on the new row";
        }
    }
    auto ordem = [&t] {
        QStringList nomes;
        for (int p = 0; p < t.RecordCount(); ++p) {
            nomes << t.ValueAt(p, t.FieldIndex("NOME")).toString();
        }
        return nomes;
    };
    const QStringList porAppend = ordem();
    EXPECT_EQ(porAppend, (QStringList{"e", "b", "c", "a", "d"}));
    t.Refresh();
    EXPECT_EQ(ordem(), porAppend) << "a full rebuild gives the same view";
}

// The editor's rows: an inserted row cancelled goes, an edit cancelled comes back, and a save
// point undoes every row posted after it.
TEST(MemoryTableStateTest, InsertEditCancelAndSavePoints) {
    MemoryTable t;
    MemoryField f;
    f.name = "N";
    f.type = FieldType::Integer;
    t.AddField(f);
    t.Append({1});
    t.Append({2});
    t.Insert({3});
    EXPECT_EQ(t.State(), MemoryTable::RowState::Insert);
    t.Cancel();
    EXPECT_EQ(t.State(), MemoryTable::RowState::Browse);
    EXPECT_EQ(Column(t, "N"), QStringList({"1", "2"}));
    t.First();
    t.Edit();
    t.SetValue("N", 10);
    t.Cancel();
    EXPECT_EQ(Column(t, "N"), QStringList({"1", "2"}));
    t.First();
    t.Edit();
    t.SetValue("N", 10);
    t.Post();
    const int marca = t.SavePoint();
    t.Insert({4});
    t.Post();
    t.Insert({5});
    EXPECT_EQ(t.RecordCount(), 4);
    t.RevertToSavePoint(marca);
    EXPECT_EQ(t.State(), MemoryTable::RowState::Browse);
    EXPECT_EQ(Column(t, "N"), QStringList({"10", "2"}));
    EXPECT_THROW(t.RevertToSavePoint(marca), UsageError) << "the mark is gone";
    MemoryTable vazia;
    vazia.AddField(f);
    vazia.Open();
    EXPECT_THROW(vazia.Edit(), UsageError);
}

}  // namespace
}  // namespace platform::db
