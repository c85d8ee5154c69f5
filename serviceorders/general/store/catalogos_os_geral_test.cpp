// The general order editor's pick lists and small reads on the embedded database: who and what
// is offered, in which order, and the fields of an empty list.
#include "serviceorders/general/store/catalogos_os_geral.h"

#include "framework/testing/banco_suite_teste.h"
#include "platform/db/errors.h"
#include "serviceorders/general/testing/banco_os_geral_teste.h"

#include <gtest/gtest.h>

namespace serviceorders {
namespace {

using platform::db::MemoryTable;
using teste::M;

// The database is shared by all tests of the suite, while the seven tables are new for each test.
// A test that changes rows or views used by the others must put them back.
class CatalogosOSGeralTest : public framework::teste::TesteComBanco<teste::BancoOSGeral> {
protected:
    static void SetUpTestSuite() {
        // The base set-up has to run first, since the next line already uses banco_.
        TesteComBanco::SetUpTestSuite();
        auto& b = *banco_;
        // One user for each rule: 12 is inactive and 13 has type O, so both must be missing from
        // the list. ANTONIO has the higher id, so sorting by name and sorting by id give different
        // results.
        const struct {
            int id;
            const char *nome, *ativo, *tipo;
        } usuarios[] = {{10, "ZULMIRA", "S", "U"},
                        {11, "ANTONIO", "S", "A"},
                        {12, "INATIVO", "N", "U"},
                        {13, "EXTERNO", "S", "O"}};
        for (const auto& u : usuarios)
            b.Exec(
                "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME, USU_ATIVO, "
                "USU_TIPO, USU_DESCONTOMAXIMO) values (?, ?, ?, ?, ?, 12.5)",
                {u.id, QStringLiteral("A%1").arg(u.id), QString::fromLatin1(u.nome),
                 QString::fromLatin1(u.ativo), QString::fromLatin1(u.tipo)});
        // Active and inactive rows for both values of the tax situation. With S, which the service
        // view selects, 102 is an active service and 103 an inactive one.
        const struct {
            int id;
            const char *descricao, *ativo, *sit, *preco;
        } produtos[] = {{100, "PARAFUSO", "S", "T", "1.5"},
                        {101, "PORCA VELHA", "N", "T", "2"},
                        {102, "INSTALACAO", "S", "S", "80"},
                        {103, "VISITA ANTIGA", "N", "S", "50"}};
        for (const auto& p : produtos)
            b.Exec(
                "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_ATIVO, "
                "PROD_IDSITTRIBUTARIA, PROD_VLRUNITARIO, PROD_IDUNIDADE) values (?, ?, ?, ?, ?, "
                "'PC')",
                {p.id, QString::fromLatin1(p.descricao), QString::fromLatin1(p.ativo),
                 QString::fromLatin1(p.sit), QString::fromLatin1(p.preco)});
        // The two banks sort one way by description and the other way by short name, so the result
        // shows which column the query orders by.
        b.Exec(
            "insert into TBBANCO (BAN_IDBANCO, BAN_DESCRICAO, BAN_APELIDO) values "
            "(1, 'ZETA BANCO', 'AAA')");
        b.Exec(
            "insert into TBBANCO (BAN_IDBANCO, BAN_DESCRICAO, BAN_APELIDO) values "
            "(2, 'ALFA BANCO', 'ZZZ')");
        // Both vehicles below refer to carrier 1, so it is inserted before them.
        b.Exec("insert into TBTRANSPORTADORA (TRA_IDTRANSPORTADORA) values (1)");
        for (const char* placa : {"ZZZ9999", "AAA1111"})
            b.Exec("insert into TBTRANSPCARRO (TCAR_PLACA, TCAR_IDTRANSPORTADORA) values (?, 1)",
                   {QString::fromLatin1(placa)});
        // Plan 7 comes after plan 8 by description, so order by id and order by description cannot
        // be confused.
        b.Exec(
            "insert into TBPARCELAMENTO (PRC_IDPARCELAMENTO, PRC_DESCRICAO, "
            "PRC_QUANTPARCELAS, PRC_INTERVALO, PRC_PRIMEIRAAVISTA, PRC_DIFERENCA1PARCELA) "
            "values (7, 'B 3X', 3, 30, 'N', 'S')");
        b.Exec(
            "insert into TBPARCELAMENTO (PRC_IDPARCELAMENTO, PRC_DESCRICAO, "
            "PRC_QUANTPARCELAS, PRC_INTERVALO, PRC_PRIMEIRAAVISTA, PRC_DIFERENCA1PARCELA) "
            "values (8, 'A VISTA', 1, 0, 'S', 'N')");
    }

    // Reads one column of all rows as text. ValueAt takes the row number, so the current row of
    // the table is not used.
    static QStringList Coluna(MemoryTable& t, const QString& campo) {
        QStringList v;
        const int c = t.FieldIndex(campo);
        for (int i = 0; i < t.RecordCount(); ++i)
            v << t.ValueAt(i, c).toString();
        return v;
    }
    // Gives the names in field order, so comparing two of these lists also checks the order of the
    // columns.
    static QStringList Campos(const MemoryTable& t) {
        QStringList v;
        for (int i = 0; i < t.FieldCount(); ++i)
            v << t.FieldDef(i).name;
        return v;
    }

    MemoryTable usuarios_, unidades_, produtos_, servicos_, cartoes_, bancos_, veiculos_;
    // The tables are bound to TCatalogosOSGeral by position and share one type, so this order must
    // stay that of the struct.
    void CarregarTudo() {
        CarregarListasOrdemServicoGeral(
            {usuarios_, unidades_, produtos_, servicos_, cartoes_, bancos_, veiculos_},
            banco_->Definicao());
    }
};

TEST_F(CatalogosOSGeralTest, EachListOffersWhatTheEditorMayChoose) {
    CarregarTudo();
    const QStringList usuarios = Coluna(usuarios_, QStringLiteral("USU_IDUSUARIO"));
    // Users are checked one by one, not as a whole list, so other users in the test database do
    // not disturb the result.
    EXPECT_TRUE(usuarios.contains("10"));
    EXPECT_TRUE(usuarios.contains("11"));
    EXPECT_FALSE(usuarios.contains("12")) << "inactive";
    EXPECT_FALSE(usuarios.contains("13")) << "outside agent";
    EXPECT_LT(usuarios.indexOf("11"), usuarios.indexOf("10")) << "by name";
    EXPECT_EQ(Campos(usuarios_), QStringList({"USU_IDUSUARIO", "USU_NOME", "USU_APELIDO"}));

    const QStringList unidades = Coluna(unidades_, QStringLiteral("UNI_IDUNIDADE"));
    // The units are not inserted by this fixture, so the order is checked against a sorted copy
    // instead of a fixed list.
    QStringList ordenadas = unidades;
    ordenadas.sort();
    EXPECT_EQ(unidades, ordenadas);
    EXPECT_TRUE(unidades.contains("PC"));

    // Product 102 is expected here and among the services below, because the product query filters
    // on PROD_ATIVO and not on the kind of item. 101 and 103 are missing as inactive.
    EXPECT_EQ(Coluna(produtos_, QStringLiteral("PROD_IDPRODUTO")), QStringList({"100", "102"}));
    EXPECT_EQ(Campos(produtos_),
              QStringList({"PROD_IDPRODUTO", "PROD_DESCRICAO", "PROD_VLRUNITARIO"}));
    EXPECT_EQ(Coluna(servicos_, QStringLiteral("PROD_IDPRODUTO")), QStringList({"102"}));
    EXPECT_EQ(Campos(servicos_), Campos(produtos_));

    // Banks by their full description, showing the short name; vehicles as stored.
    EXPECT_EQ(Coluna(bancos_, QStringLiteral("BAN_APELIDO")), QStringList({"ZZZ", "AAA"}));
    EXPECT_EQ(Campos(bancos_), QStringList({"BAN_IDBANCO", "BAN_APELIDO"}));
    // Only the number of vehicles is checked: the query has no order by, so the order of the rows
    // is up to the database.
    EXPECT_EQ(Coluna(veiculos_, QStringLiteral("TCAR_PLACA")).size(), 2);

    // No card registered: the list is empty and keeps the query's fields.
    EXPECT_EQ(cartoes_.RecordCount(), 0);
    EXPECT_EQ(Campos(cartoes_), QStringList({"CRT_IDCARTAO", "CRT_DESCRICAO"}));
    EXPECT_GE(cartoes_.FieldIndex(QStringLiteral("CRT_DESCRICAO")), 0);
}

TEST_F(CatalogosOSGeralTest, TheReloadReplacesProductsAndServices) {
    CarregarTudo();
    // 102 is the only active service, so turning it off must empty the service list and leave only
    // 100 among the products.
    banco_->Exec("update TBPRODUTO set PROD_ATIVO = 'N' where PROD_IDPRODUTO = 102");
    CarregarProdutosEServicos(produtos_, servicos_, banco_->Definicao());
    EXPECT_EQ(Coluna(produtos_, QStringLiteral("PROD_IDPRODUTO")), QStringList({"100"}));
    // Zero rows show that the reload replaced the list from the first load and did not add to it.
    // The fields are checked next because an empty result must still define them.
    EXPECT_EQ(servicos_.RecordCount(), 0);
    EXPECT_EQ(Campos(servicos_),
              QStringList({"PROD_IDPRODUTO", "PROD_DESCRICAO", "PROD_VLRUNITARIO"}));
    // The database is shared, so 102 is made active again for the tests that expect it.
    banco_->Exec("update TBPRODUTO set PROD_ATIVO = 'S' where PROD_IDPRODUTO = 102");
}

TEST_F(CatalogosOSGeralTest, AFailureStopsTheSequenceKeepingTheListsBefore) {
    // Without the view the fourth of the seven lists fails, which leaves three lists before it and
    // three after it.
    banco_->Exec("drop view VW_SERVICO_BUSCA");
    platform::db::MemoryField antigo;
    antigo.name = QStringLiteral("ANTIGO");
    // The card list gets a field the card query does not have and one row, so any later change to
    // this table can be seen.
    cartoes_.AddField(antigo);
    cartoes_.Open();
    cartoes_.Append({QStringLiteral("MANTIDO")});
    EXPECT_THROW(CarregarTudo(), platform::db::DbError);
    // The view is put back before the remaining checks, because other tests need it. It picks
    // active items with tax situation S, which is why 102 is the only service found.
    banco_->Exec(
        "create view VW_SERVICO_BUSCA (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO) as "
        "select PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO from TBPRODUTO where "
        "PROD_ATIVO = 'S' and PROD_IDSITTRIBUTARIA = 'S'");
    // The products come just before the failing list, so they are filled. The cards come just
    // after it and must still hold the old field and row.
    EXPECT_EQ(Coluna(produtos_, QStringLiteral("PROD_IDPRODUTO")), QStringList({"100", "102"}));
    EXPECT_EQ(Coluna(cartoes_, QStringLiteral("ANTIGO")), QStringList({"MANTIDO"}));
}

TEST_F(CatalogosOSGeralTest, PlansByDescription) {
    MemoryTable t;
    CarregarCondicoesParcelamento(t, banco_->Definicao());
    // "A VISTA" sorts before "B 3X", so plan 8 comes first although its id is higher.
    EXPECT_EQ(Coluna(t, QStringLiteral("PRC_IDPARCELAMENTO")), QStringList({"8", "7"}));
    EXPECT_EQ(Campos(t),
              QStringList({"PRC_IDPARCELAMENTO", "PRC_DESCRICAO", "PRC_QUANTPARCELAS",
                           "PRC_INTERVALO", "PRC_PRIMEIRAAVISTA", "PRC_DIFERENCA1PARCELA"}));
}

TEST_F(CatalogosOSGeralTest, SmallReadsOfProductCustomerAndUser) {
    // Start values that no product here has, so the checks show whether the function wrote to
    // them.
    QString unidade = QStringLiteral("?");
    Currency preco = M("9");
    EXPECT_TRUE(LerUnidadePrecoProduto(101, unidade, preco, banco_->Definicao()))
        << "an inactive product still exists";
    EXPECT_EQ(unidade, "PC");
    EXPECT_EQ(preco, M("2"));
    // The unit is set back to the marker, since the successful read above replaced it. A product
    // that is not found must leave it as it is.
    unidade = QStringLiteral("?");
    EXPECT_FALSE(LerUnidadePrecoProduto(999, unidade, preco, banco_->Definicao()));
    EXPECT_EQ(unidade, "?");

    // A third customer with a situation other than L. Customers 5 and 6 are not inserted by this
    // fixture.
    banco_->Exec(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO) values "
        "(7, 'CLIENTE NEGATIVADO', 'S')");
    // 5 is free, 6 and 7 are restricted, and 999 does not exist, which counts as not restricted.
    const struct {
        int cliente;
        bool restrito;
    } clientes[] = {{5, false}, {6, true}, {7, true}, {999, false}};
    for (const auto& c : clientes)
        EXPECT_EQ(ClienteComRestricao(c.cliente, banco_->Definicao()), c.restrito) << c.cliente;

    // 12.5 is the percentage given to every user inserted in the set-up, and the unknown user 999
    // gets 0.
    EXPECT_EQ(DescontoMaximoUsuario(10, banco_->Definicao()), M("12.5"));
    EXPECT_EQ(DescontoMaximoUsuario(999, banco_->Definicao()), M("0"));
}

}  // namespace
}  // namespace serviceorders
