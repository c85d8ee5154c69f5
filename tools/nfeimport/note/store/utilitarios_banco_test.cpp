/*
 * Runs the database routines against a real test database shared by the whole suite. Each test
 * opens its own connection, inserts the rows it needs and checks the results, so the expected keys
 * and counts depend on what the tables held before.
 */
#include "tools/nfeimport/note/store/utilitarios_banco.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

namespace tools::nfeimport {
namespace {

using platform::db::Connection;

class UtilitariosBancoTest : public ::testing::Test {
protected:
    // Created once for the suite, not per test, so rows a test writes can still be there for the
    // next one. A new test should use tables or keys that the others don't count on.
    static void SetUpTestSuite() { banco_ = new testsupport::BancoTeste; }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    static testsupport::BancoTeste* banco_;
};
testsupport::BancoTeste* UtilitariosBancoTest::banco_ = nullptr;

TEST_F(UtilitariosBancoTest, NextKeyAndGrade) {
    Connection c(banco_->Params());
    EXPECT_EQ(ProximaChave(c, "DEP_IDDEPARTAMENTO", "TBDEPARTAMENTO"), 2) << "the seeded one";
    c.ExecSQL(
        "update or insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) values (41, "
        "'A')");
    // The lower key goes in after the higher one: the next key must follow the largest value, 41,
    // and not the last insert.
    c.ExecSQL(
        "update or insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) values (7, 'B')");
    EXPECT_EQ(ProximaChave(c, "DEP_IDDEPARTAMENTO", "TBDEPARTAMENTO"), 42);
    c.ExecSQL(
        "update or insert into TBSECAO (SEC_IDDEPARTAMENTO, SEC_IDSECAO, SEC_DESCRICAO) values "
        "(41, 3, 'S')");
    const QString condicao = QStringLiteral("SEC_IDDEPARTAMENTO = :DEP");
    // The same column gives 4 within department 41, whose largest section is 3, and 1 within
    // department 7, which has none.
    EXPECT_EQ(ProximaChave(c, "SEC_IDSECAO", "TBSECAO", condicao, {41}), 4);
    EXPECT_EQ(ProximaChave(c, "SEC_IDSECAO", "TBSECAO", condicao, {7}), 1) << "empty selection";
    EXPECT_EQ(ProximaChave(c, "SEC_IDSECAO", "TBSECAO", "   "), 4) << "a blank condition";
    // The names are the callers' own: nothing else reaches the SQL.
    EXPECT_THROW(ProximaChave(c, "DEP_IDDEPARTAMENTO", "TBDEPARTAMENTO; drop table X"),
                 platform::db::UsageError);
    EXPECT_THROW(ProximaChave(c, "1) from TBUSUARIO --", "TBDEPARTAMENTO"),
                 platform::db::UsageError);

    c.ExecSQL("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (5, 'P5')");
    c.ExecSQL("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (6, 'P6')");
    c.ExecSQL("insert into TB_PRODUTO_GRADE (ID_PRODUTO, COR, TAMANHO) values (5, 'AZUL', 'P')");
    EXPECT_TRUE(ProdutoTemGrade(c, "5"));
    // The padded key finds the same row because the routine trims it before binding.
    EXPECT_TRUE(ProdutoTemGrade(c, " 5 "));
    EXPECT_FALSE(ProdutoTemGrade(c, "6"));
    // A blank key answers without a query: a connection that cannot open proves it.
    platform::db::ConnectionParams nenhum;
    nenhum.database = banco_->Pasta() + "/nao-existe.fdb";
    Connection fechada(nenhum);
    EXPECT_FALSE(ProdutoTemGrade(fechada, "   "));
    EXPECT_FALSE(ProdutoTemGrade(fechada, ""));
    // The counterpart of the two lines above: a key that isn't blank does reach the connection and
    // fails there, so their false came without a query.
    EXPECT_ANY_THROW(ProdutoTemGrade(fechada, "5"));
}

TEST_F(UtilitariosBancoTest, RefreshKeepingPositionAndFieldError) {
    Connection c(banco_->Params());
    for (int i = 1; i <= 3; ++i)
        c.ExecSQL("insert into TBMARCA (MAR_IDMARCA, MAR_DESCRICAO) values (?, ?)",
                  {i, QStringLiteral("MARCA %1").arg(i)});
    platform::db::Query q(c);
    // There is no where clause, so the count of 3 below needs TBMARCA to be empty when the test
    // starts.
    q.SetSQL("select MAR_IDMARCA, MAR_DESCRICAO from TBMARCA order by MAR_IDMARCA");
    platform::db::MemoryTable t;
    AtualizarMantendoPosicao(t, q);  // closed: opened
    ASSERT_TRUE(t.Active());
    EXPECT_EQ(t.RecordCount(), 3);
    // Positions start at 0, so 2 is the third and last row, the one updated and later deleted.
    t.MoveTo(2);
    c.ExecSQL("update TBMARCA set MAR_DESCRICAO = 'NOVA' where MAR_IDMARCA = 3");
    AtualizarMantendoPosicao(t, q);
    EXPECT_EQ(t.RecNo(), 2);
    EXPECT_EQ(t.Value("MAR_DESCRICAO").toString(), "NOVA") << "read again";
    c.ExecSQL("delete from TBMARCA where MAR_IDMARCA = 3");
    AtualizarMantendoPosicao(t, q);
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.RecNo(), 0) << "the position is gone: the first row";

    platform::db::MemoryField campo;
    campo.name = "QTCOMPRA";
    campo.displayName = "Quantidade";
    try {
        ErroCampo(campo, "O campo %1 deve ser preenchido.");
        ADD_FAILURE();
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(), "O campo Quantidade deve ser preenchido.");
    }
    // With no display name only the exception type is checked, not the text.
    campo.displayName.clear();
    EXPECT_THROW(ErroCampo(campo, "%1"), platform::db::DbError);
}

}  // namespace
}  // namespace tools::nfeimport
