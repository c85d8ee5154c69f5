/*
 * Runs the list query against a real test database whose few rows sit on the edges of the rules: a
 * number in two series, times one second either side of a day's limit, and each way a sender's
 * name can be found or missing. The fixture inserts the rows, each test loads them into its own
 * memory table, and Linhas reduces the result to number and series pairs, so content and order are
 * checked together.
 */
#include "transport/cte/tables/store/leitura_lista_cte.h"

#include "transport/cte/tables/store/testing/banco_cte_teste.h"

#include <gtest/gtest.h>

namespace transport {
namespace {

using platform::db::MemoryTable;

class LeituraListaCTeTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL) values (7, "
            "'REMETENTE DE CARGAS LTDA')");
        // The name is two blanks, not null, so only the trim in the query makes it count as empty.
        banco.Exec("insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL) values (8, '  ')");
        // Number 5 in two series; the period's edges around 10 and 12 January.
        Inserir(5, 1, "2027-01-09 23:59:59", 0, 7);
        // Customer 99 is not inserted, so the join finds nothing for this row.
        Inserir(5, 2, "2027-01-10 00:00:00", 0, 99);
        // Type 1 points at a customer with a name, which must give way to the fixed text.
        Inserir(6, 1, "2027-01-11 12:00:00", 1, 7);
        Inserir(7, 1, "2027-01-12 23:59:59", 0, 8);
        // Type 2 has no branch in the query, so the name stays null although customer 7 exists.
        Inserir(8, 1, "2027-01-13 00:00:00", 2, 7);
        banco.Exec("update TB_CTE set AUT_XML = ? where ID_CTE = 5", {QByteArray("<CTe/>")});
    }
    void Inserir(int numero, int serie, const char* emissao, int tipoRemetente, int remetente) {
        banco.InserirCTe(numero, serie, QString::fromLatin1(emissao));
        banco.Exec(
            "update TB_CTE set ID_REMETENTE_TIPO = ?, ID_REMETENTE = ? where ID_CTE = ? "
            "and ID_CTE_SERIE = ?",
            {tipoRemetente, remetente, numero, serie});
    }
    // Walks the table with its own cursor and leaves it at the end.
    static QList<QPair<int, int>> Linhas(MemoryTable& t) {
        QList<QPair<int, int>> r;
        for (bool ok = t.First(); ok && !t.Eof(); ok = t.Next())
            r.append({t.Value("ID_CTE").toInt(), t.Value("ID_CTE_SERIE").toInt()});
        return r;
    }
    // Its constructor points the program's connection definition at this database, which is how
    // reads that take no connection reach it.
    teste::BancoCTeTeste banco;
};

TEST_F(LeituraListaCTeTest, ANumberFindsItInEverySeries) {
    MemoryTable t;
    // Null dates will do, since a number above 0 leaves the period unused.
    CarregarListaCTe(t, 5, {}, {});
    EXPECT_EQ(Linhas(t), (QList<QPair<int, int>>{{5, 1}, {5, 2}}));
}

TEST_F(LeituraListaCTeTest, APeriodTakesItsWholeFirstAndLastDays) {
    MemoryTable t;
    CarregarListaCTe(t, 0, QDate(2027, 1, 10), QDate(2027, 1, 12));
    // Left out are 5/1, one second before the first day, and 8/1, at the first instant after the
    // last.
    EXPECT_EQ(Linhas(t), (QList<QPair<int, int>>{{5, 2}, {6, 1}, {7, 1}}));
    // A second load replaces the rows.
    CarregarListaCTe(t, 0, QDate(2027, 1, 13), QDate(2027, 1, 13));
    EXPECT_EQ(Linhas(t), (QList<QPair<int, int>>{{8, 1}}));
}

TEST_F(LeituraListaCTeTest, NamesTheSenderAndLeavesTheXMLOut) {
    MemoryTable t;
    CarregarListaCTe(t, 0, QDate(2027, 1, 1), QDate(2027, 1, 31));
    EXPECT_EQ(t.FieldIndex("AUT_XML"), -1);
    EXPECT_GE(t.FieldIndex("AUT_CHAVE"), 0);
    EXPECT_GE(t.FieldIndex("RTC_VDEV_CBS"), 0);
    // This is the last name in the column list, so a list cut short would fail here.
    EXPECT_GE(t.FieldIndex("AUT_CANCELAMENTO_PROTOCOLO"), 0);
    const auto remetente = [&](int numero, int serie) {
        t.Locate({"ID_CTE", "ID_CTE_SERIE"}, {numero, serie});
        return t.Value("REMETENTE");
    };
    EXPECT_EQ(remetente(5, 1).toString(), "REMETENTE DE CARGAS LTDA");
    EXPECT_EQ(remetente(5, 2).toString(), "Não localizado") << "a missing registration";
    EXPECT_EQ(remetente(7, 1).toString(), "Não localizado") << "an empty name";
    EXPECT_EQ(remetente(6, 1).toString(), "Sem Remetente: Redespacho Intermediario");
    EXPECT_TRUE(remetente(8, 1).isNull());
}

}  // namespace
}  // namespace transport
