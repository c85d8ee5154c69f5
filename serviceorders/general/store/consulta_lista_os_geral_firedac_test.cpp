// The general order list's queries on the embedded database: each filter criterion and period,
// the totals, the user lists and the details of the selected order.
#include "serviceorders/general/store/consulta_lista_os_geral_firedac.h"

#include "framework/testing/banco_suite_teste.h"
#include "serviceorders/general/testing/banco_os_geral_teste.h"

#include <gtest/gtest.h>

namespace serviceorders {
namespace {

using platform::base::DateTimeToTDateTime;
using platform::db::MemoryTable;

// Holds one small set of orders, inserted once for the whole suite and shared by its tests, so a
// test that adds a row has to remove it again. Customers 5 and 6, users 2 and 3 and the object
// register are not inserted here; they come with the base database.
class ListaOSGeralTest : public framework::teste::TesteComBanco<teste::BancoOSGeral> {
protected:
    static void SetUpTestSuite() {
        // The base set-up has to run first, because banco_ is used right after it.
        TesteComBanco::SetUpTestSuite();
        auto& b = *banco_;
        // The one user of type 'T', so the technicians' list must have a single row. The name also
        // sorts before "USUARIO 2" and "USUARIO 3".
        b.Exec(
            "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME, USU_TIPO) values "
            "(4, 'TEC', 'ANA TECNICA', 'T')");
        // This customer gets no phones, which the details test uses for its empty result.
        b.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO) values (8, "
            "'SEM TELEFONE', 'L')");
        // The two phones cover both mask lengths, 11 and 10 digits, and go in against number
        // order, so the expected order can only come from the query's sorting.
        b.Exec(
            "insert into TBCLIFONE (CLIF_IDCLIENTE, CLIF_FONE, CLIF_TIPO, CLIF_RAMAL, "
            "CLIF_CONTATO) values (5, '11987654321', 'C', '12', 'JOAO')");
        b.Exec(
            "insert into TBCLIFONE (CLIF_IDCLIENTE, CLIF_FONE, CLIF_TIPO) values (5, "
            "'1132221100', 'R')");
        b.Exec("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (100, 'P')");
        // The orders are inserted as 3, 1, 2, 4 so that number order has to come from the query.
        // Their entry dates sit on the edges of a day: order 1 one second before midnight on
        // 31/03, order 3 at 23:59 on 01/04, order 2 exactly at 00:00 on 02/04.
        const struct {
            int id, cliente, atendente, tecnico;
            const char *situacao, *cadastro, *entrada, *fechamento;
        } ordens[] = {
            {3, 5, 2, 3, "A", "2026-03-31 10:00", "2026-04-01 23:59", nullptr},
            {1, 5, 2, 4, "F", "2026-03-01 08:00", "2026-03-31 23:59:59", "2026-04-02 10:00"},
            {2, 8, 3, 3, "C", "2026-04-02 00:00", "2026-04-02 00:00", nullptr},
            {4, 6, 3, 4, "A", "2026-04-05 09:00", "2026-04-05 09:00", nullptr},
        };
        // A null closing text becomes an invalid QVariant, which stores a null DT_FECHAMENTO; only
        // order 1 gets a closing date.
        for (const auto& o : ordens)
            b.Exec(
                "insert into TB_OSGERAL (ID_OSGERAL, ID_CLIENTE, ID_USUARIO, ID_TECNICO, "
                "SITUACAO, APRAZO, DT_CADASTRO, DT_ENTRADA, DT_FECHAMENTO) values (?, ?, ?, "
                "?, ?, 'N', ?, ?, ?)",
                {o.id, o.cliente, o.atendente, o.tecnico, QString::fromLatin1(o.situacao),
                 QString::fromLatin1(o.cadastro), QString::fromLatin1(o.entrada),
                 o.fechamento ? QVariant(QString::fromLatin1(o.fechamento)) : QVariant()});
        // With the service below, order 3 totals 10 + 2.5 = 12.5; the other orders have no lines.
        b.Exec(
            "insert into TB_OSGERAL_ITEM (ID_OSGERAL, ID_PRODUTO, QUANTIDADE, VL_UNITARIO, "
            "VL_TOTAL) values (3, 100, 1, 10, 10)");
        b.Exec(
            "insert into TB_OSGERAL_SERVICO (ID_OSGERAL, ID_PRODUTO, QUANTIDADE, "
            "VL_UNITARIO, VL_TOTAL) values (3, 100, 1, 2.5, 2.5)");
        b.Exec(
            "insert into TB_OSGERAL_OBJETO (ID_OSGERAL, ID_CLIENTE_OBJETO, PROBLEMA, "
            "DT_ENTREGA) values (3, 2, 'TELA', '2026-04-03')");
    }
    // Runs the list on a new connection and returns one column as text in row order, so comparing
    // the result checks the sorting as well as the selection.
    QStringList Lista(const TFiltroOSGeral& f, const char* coluna = "ID_OSGERAL") {
        platform::db::Connection c(banco_->Params());
        platform::db::Query q(c);
        ConsultarListaOSGeral(q, f);
        QStringList v;
        for (; !q.Eof(); q.Next())
            v << q.FieldByName(QString::fromLatin1(coluna)).AsString();
        return v;
    }
    // Midnight of a day in 2026, the year of all the orders above.
    static platform::base::TDateTime Dia(int mes, int dia) {
        return DateTimeToTDateTime(QDate(2026, mes, dia), QTime(0, 0));
    }
};

// Runs a table of filters against the four orders and compares the numbers listed; the case's name
// is printed when one fails.
TEST_F(ListaOSGeralTest, FiltersAndPeriods) {
    // Starts from a default filter, so each case sets only the fields it is about.
    const auto filtro = [](auto ajustar) {
        TFiltroOSGeral f;
        ajustar(f);
        return f;
    };
    using C = TCampoDataOSGeral;
    const struct {
        const char* nome;
        TFiltroOSGeral filtro;
        QStringList esperado;
    } casos[] = {
        {"empty filter, number order, order of no customer left out", {}, {"1", "2", "3", "4"}},
        {"number", filtro([](auto& f) { f.Ordem = 3; }), {"3"}},
        {"customer", filtro([](auto& f) { f.Cliente = 5; }), {"1", "3"}},
        {"attendant", filtro([](auto& f) { f.Atendente = 3; }), {"2", "4"}},
        {"technician", filtro([](auto& f) { f.Tecnico = 4; }), {"1", "4"}},
        {"entry on the 1st at 23:59 inside 1..1",
         filtro([&](auto& f) {
             // The range is 01/04 00:00 to before 02/04 00:00. Order 3 at 23:59 falls inside,
             // order 2 at the following midnight falls outside, and order 1 is one second too
             // early.
             f.UsarPeriodo = true;
             f.Inicio = f.Fim = Dia(4, 1);
         }),
         {"3"}},
        {"entry 31/03 to 02/04",
         filtro([&](auto& f) {
             // The upper limit becomes 03/04 00:00, which takes in order 2 on the last day and
             // leaves out order 4 of 05/04.
             f.UsarPeriodo = true;
             f.Inicio = Dia(3, 31);
             f.Fim = Dia(4, 2);
         }),
         {"1", "2", "3"}},
        {"closing date: orders never closed left out",
         filtro([&](auto& f) {
             // The period spans nearly the whole year, so only the null closing dates can exclude
             // orders 2, 3 and 4.
             f.UsarPeriodo = true;
             f.CampoData = C::Fechamento;
             f.Inicio = Dia(1, 1);
             f.Fim = Dia(12, 31);
         }),
         {"1"}},
        {"registration date",
         filtro([&](auto& f) {
             // Order 3 was registered on 31/03 at 10:00 but entered on 01/04, so finding it shows
             // that the registration column is the one filtered.
             f.UsarPeriodo = true;
             f.CampoData = C::Cadastro;
             f.Inicio = Dia(3, 31);
             f.Fim = Dia(3, 31);
         }),
         {"3"}},
        {"a period not used",
         filtro([&](auto& f) {
             // No order entered on 01/01, so getting all four shows that the dates are ignored
             // while UsarPeriodo is false.
             f.Inicio = Dia(1, 1);
             f.Fim = Dia(1, 1);
         }),
         {"1", "2", "3", "4"}},
        {"customer and period together",
         filtro([&](auto& f) {
             // Customer 5 has orders 1 and 3, and only order 3 entered in April, so both
             // conditions have to hold at once.
             f.Cliente = 5;
             f.UsarPeriodo = true;
             f.Inicio = Dia(4, 1);
             f.Fim = Dia(4, 30);
         }),
         {"3"}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Lista(c.filtro), c.esperado) << c.nome;
    // Customer 999 is not registered, so the inner join on the customer must drop this order.
    banco_->Exec(
        "insert into TB_OSGERAL (ID_OSGERAL, ID_CLIENTE, ID_USUARIO, ID_TECNICO, "
        "SITUACAO, APRAZO, DT_CADASTRO, DT_ENTRADA) values (9, 999, 2, 3, 'A', 'N', "
        "'2026-04-01', '2026-04-01')");
    EXPECT_FALSE(Lista({}).contains("9")) << "an order without a registered customer";
    // Puts the shared data back as the set-up left it.
    banco_->Exec("delete from TB_OSGERAL where ID_OSGERAL = 9");
}

// Checks the names and order of the columns, then the computed values, first on order 3, which has
// lines, and then on order 2, which has none.
TEST_F(ListaOSGeralTest, RowColumnsAndTotals) {
    TFiltroOSGeral f;
    f.Ordem = 3;
    platform::db::Connection c(banco_->Params());
    platform::db::Query q(c);
    ConsultarListaOSGeral(q, f);
    ASSERT_FALSE(q.Eof());
    QStringList campos;
    for (int i = 0; i < q.FieldCount(); ++i)
        campos << q.Fields(i).Name();
    EXPECT_EQ(campos,
              QStringList({"ID_OSGERAL", "DT_CADASTRO", "DT_ENTRADA", "DT_FECHAMENTO", "SITUACAO",
                           "APRAZO", "ID_TECNICO", "SITUACAO_DESCR", "OBSERVACAO", "ID_CLIENTE",
                           "CLI_RAZAOSOCIAL", "CLI_CNPJCPF", "TECNICO", "ATENDENTE", "VL_TTOS"}));
    EXPECT_EQ(q.FieldByName("VL_TTOS").AsCurrency(), teste::M("12.5"));
    EXPECT_EQ(q.FieldByName("SITUACAO_DESCR").AsString(), "Aberto");
    EXPECT_EQ(q.FieldByName("TECNICO").AsString(), "USUARIO 3");
    EXPECT_EQ(q.FieldByName("ATENDENTE").AsString(), "USUARIO 2");
    q.Close();
    // Without items or services both sums are null in the database, and the total must still come
    // out as 0.
    f.Ordem = 2;
    EXPECT_EQ(Lista(f, "VL_TTOS"), QStringList({"0"}));
    EXPECT_EQ(Lista(f, "SITUACAO_DESCR"), QStringList({"Cancelado"}));
}

// Checks the user lists, then calls the details three times on the same two tables: with rows,
// without rows, and with no order.
TEST_F(ListaOSGeralTest, UsersAndDetails) {
    MemoryTable usuarios, tecnicos;
    ListarUsuariosOSGeral(banco_->Definicao(), usuarios, tecnicos);
    // Users 2 and 3 of the base database plus user 4 of the set-up.
    EXPECT_EQ(usuarios.RecordCount(), 3);
    EXPECT_EQ(usuarios.ValueAt(0, usuarios.FieldIndex("USU_NOME")).toString(), "ANA TECNICA");
    ASSERT_EQ(tecnicos.RecordCount(), 1);
    EXPECT_EQ(tecnicos.ValueAt(0, tecnicos.FieldIndex("USU_IDUSUARIO")).toInt(), 4);

    MemoryTable telefones, objetos;
    ConsultarDetalhesOSGeral(banco_->Definicao(), 3, 5, telefones, objetos);
    ASSERT_EQ(objetos.RecordCount(), 1);
    EXPECT_EQ(objetos.Value("DESCRICAO").toString(), "OBJETO 2");
    EXPECT_EQ(objetos.Value("PROBLEMA").toString(), "TELA");
    EXPECT_FALSE(objetos.Value("DT_ENTREGA").isNull());
    ASSERT_EQ(telefones.RecordCount(), 2);
    // The table is left on its first row. Numbers sort as text, so "1132221100" comes before
    // "11987654321".
    EXPECT_EQ(telefones.Value("CLIF_FONE").toString(), "(0xx11) 3222.1100");
    EXPECT_EQ(telefones.Value("CLIF_TIPO").toString(), "Residencial");
    telefones.Next();
    EXPECT_EQ(telefones.Value("CLIF_FONE").toString(), "(0xx11) 98765.4321");
    EXPECT_EQ(telefones.Value("CLIF_TIPO").toString(), "Celular");
    EXPECT_EQ(telefones.Value("CLIF_RAMAL").toString(), "12");
    EXPECT_EQ(telefones.Value("CLIF_CONTATO").toString(), "JOAO");

    // An order without objects and a customer without phones must replace the earlier rows with
    // empty tables that still have their columns.
    ConsultarDetalhesOSGeral(banco_->Definicao(), 2, 8, telefones, objetos);
    EXPECT_EQ(objetos.RecordCount(), 0) << "no objects";
    EXPECT_EQ(telefones.RecordCount(), 0) << "no phones";
    EXPECT_GE(telefones.FieldIndex("CLIF_CONTATO"), 0);
    // With order 0 the tables end up closed, not merely empty, which the Active checks tell apart.
    ConsultarDetalhesOSGeral(banco_->Definicao(), 0, 0, telefones, objetos);
    EXPECT_FALSE(objetos.Active());
    EXPECT_FALSE(telefones.Active());
    EXPECT_EQ(telefones.RecordCount(), 0);
}

}  // namespace
}  // namespace serviceorders
