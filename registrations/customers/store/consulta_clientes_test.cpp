// The customers' search of every screen on a real database: each kind of search with its
// term, and the query variant that only sets the text and parameters.
#include "registrations/customers/store/consulta_clientes.h"

#include "framework/testing/banco_sessao_teste.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"

#include <gtest/gtest.h>

namespace registrations {
namespace {

void InserirCliente(framework::teste::BancoSessao& banco, int codigo, const QString& nome,
                    const QString& fantasia, const QString& documento, const QString& ie) {
    banco.Exec(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_NOMEFANTASIA, CLI_CNPJCPF, "
        "CLI_INSCESTRG, CLI_TPPESSOA, CLI_INDIE, CLI_ENDUF, CLI_ESTCIVIL, CLI_SITUACAO, "
        "CLI_PRODUTORRURAL, CLI_FILIAR_CLUBE_TIRO, CLI_SINCRONIZADO) values (?, ?, ?, ?, ?, 'F', "
        "'9', 'SC', 'S', 'L', 'N', 'N', 'S')",
        {codigo, nome, fantasia, documento, ie});
}

QString Codigos(platform::db::MemoryTable& t) {
    QStringList r;
    for (t.First(); !t.Eof(); t.Next())
        r << t.Value("CLI_IDCLIENTE").toString();
    r.sort();
    return r.join(',');
}

TEST(ConsultaClientesTest, EachKindOfSearchFindsItsCustomers) {
    framework::teste::BancoSessao banco;
    InserirCliente(banco, 1, "MERCADO BOA VISTA LTDA", "BOA VISTA", "12345678000190", "2501");
    InserirCliente(banco, 2, "JOSE DA SILVA", "ZE DO GAS", "12345678909", "ISENTO");
    InserirCliente(banco, 3, "PADARIA 2501", "PAO QUENTE", "98765432000110", "7777");
    struct Caso {
        int tipo;
        const char* termo;
        const char* esperado;
    };
    const Caso casos[] = {
        {0, "", "1,2,3"},
        {1, "2", "2"},
        {1, "JOSE", ""},  // not a number: code 0, which no customer has
        {2, "BOA", "1"},
        {3, "GAS", "2"},
        {4, "123.456.789-09", "2"},
        {4, "12.345.678/0001-90", "1"},
        {5, "ISENTO", "2"},
        {5, "25.01", ""},  // the registration as typed
        {6, "3", "3"},
        {6, "2501", "1,3"},  // the registration of 1 and a part of the name of 3
        {6, "quente", "3"},  // containing ignores the case
        {6, "123.456.789-09", "2"},
        {6, "NINGUEM", ""},
    };
    platform::db::Connection c(banco.Params());
    for (const Caso& k : casos) {
        platform::db::MemoryTable t;
        CarregarConsultaClientes(c, t, k.tipo, QString::fromUtf8(k.termo));
        EXPECT_EQ(Codigos(t), QString::fromUtf8(k.esperado)) << k.tipo << " " << k.termo;
    }
    // The columns every screen reads.
    platform::db::MemoryTable t;
    CarregarConsultaClientes(c, t, 1, "1");
    for (const char* campo : {"CLI_IDCLIENTE", "CLI_RAZAOSOCIAL", "CLI_NOMEFANTASIA", "CLI_CNPJCPF",
                              "CLI_INSCESTRG", "CLI_ENDUF"})
        EXPECT_GE(t.FieldIndex(campo), 0) << campo;
    EXPECT_EQ(t.Value("CLI_ENDUF").toString().trimmed(), "SC");
}

TEST(ConsultaClientesTest, FilterSetsTheQueryWithoutOpeningItAndLoadOpensIt) {
    framework::teste::BancoSessao banco;
    InserirCliente(banco, 7, "CLIENTE SETE", "SETE", "11122233344", "1");
    platform::db::Connection c(banco.Params());
    platform::db::Query q(c);
    q.Open("select 1 from RDB$DATABASE");
    FiltrarConsultaClientes(q, 4, "111.222.333-44");
    EXPECT_FALSE(q.Active());
    EXPECT_TRUE(q.SQL().contains("CLI_CNPJCPF"));
    q.Open();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName("CLI_IDCLIENTE").AsInteger(), 7);
    // Loading again over an open query closes it first.
    CarregarConsultaClientes(q, 2, "SETE");
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName("CLI_IDCLIENTE").AsInteger(), 7);
    q.Close();
}

}  // namespace
}  // namespace registrations
