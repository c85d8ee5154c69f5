// The customers' list on a real database: the address joined with its number, the situation's
// text, the order by name and the active-only choice.
#include "invoicing/clientes/store/lista_clientes.h"

#include "framework/testing/banco_sessao_teste.h"

#include <gtest/gtest.h>

namespace invoicing {
namespace {

// Three customers, one for each situation letter, are loaded with and without the active-only
// filter; each expected line joins name, address and situation text with "|".
TEST(ListaClientesTest, AddressSituationTextOrderAndActiveOnly) {
    framework::teste::BancoSessao banco;
    struct Cliente {
        int codigo;
        const char* nome;
        const char* situacao;
        const char* endereco;
        const char* numero;
    };
    // Inserted as ZECA, ANA, MARIA, which is neither the alphabetical order nor its reverse, so
    // the expected order can only come from the query's sorting.
    for (const Cliente& c :
         {Cliente{1, "ZECA", "L", "RUA A", "10"}, Cliente{2, "ANA", "B", "RUA B", "S/N"},
          Cliente{3, "MARIA", "S", "AV C", "7"}})
        banco.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_TPPESSOA, "
            "CLI_INDIE, CLI_ENDUF, CLI_ESTCIVIL, CLI_SITUACAO, CLI_PRODUTORRURAL, "
            "CLI_FILIAR_CLUBE_TIRO, CLI_SINCRONIZADO, CLI_ENDERECO, CLI_ENDNUMERO) values (?, ?, "
            "'123', 'F', '9', 'SC', 'S', ?, 'N', 'N', 'S', ?, ?)",
            {c.codigo, QString::fromLatin1(c.nome), QString::fromLatin1(c.situacao),
             QString::fromLatin1(c.endereco), QString::fromLatin1(c.numero)});
    platform::db::MemoryTable t;
    CarregarListaClientes(t, false);
    ASSERT_EQ(t.RecordCount(), 3);
    const QStringList esperado{"ANA|RUA B, S/N|INATIVO", "MARIA|AV C, 7|NEGATIVADO",
                               "ZECA|RUA A, 10|ATIVO"};
    for (int i = 0; i < 3; ++i) {
        t.MoveTo(i);
        // Name and situation are trimmed so that padding does not matter; the address is compared
        // exactly, because its separator is part of what is tested.
        EXPECT_EQ(t.Value("CLI_RAZAOSOCIAL").toString().trimmed() + "|" +
                      t.Value("CLI_ENDERECO").toString() + "|" +
                      t.Value("SITUACAO").toString().trimmed(),
                  esperado[i]);
    }
    // Loads into the same table again: a count of 1 also shows that the new result replaces the
    // earlier three rows instead of adding to them.
    CarregarListaClientes(t, true);
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.Value("CLI_IDCLIENTE").toInt(), 1);
}

// The pick list differs from the list above in having no active-only choice.
TEST(ListaClientesTest, NotesPickListHoldsEveryCustomerWithItsDocuments) {
    framework::teste::BancoSessao banco;
    // Customer 4 is active (L) and customer 5 inactive (B); finding both shows that the situation
    // does not filter this list.
    for (int codigo : {4, 5})
        banco.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_NOMEFANTASIA, CLI_CNPJCPF, "
            "CLI_INSCESTRG, CLI_TPPESSOA, CLI_INDIE, CLI_ENDUF, CLI_ESTCIVIL, CLI_SITUACAO, "
            "CLI_PRODUTORRURAL, CLI_FILIAR_CLUBE_TIRO, CLI_SINCRONIZADO) values (?, 'NOME', "
            "'FANTASIA', '123', 'IE', 'F', '9', 'PR', 'S', ?, 'N', 'N', 'S')",
            {codigo, codigo == 4 ? "L" : "B"});
    platform::db::MemoryTable t;
    CarregarClientesNFSaida(t);
    ASSERT_EQ(t.RecordCount(), 2);
    // FieldIndex gives a negative number for an unknown field, so this checks that each column is
    // present, and the streamed name tells which one is missing.
    for (const char* campo : {"CLI_IDCLIENTE", "CLI_RAZAOSOCIAL", "CLI_NOMEFANTASIA", "CLI_CNPJCPF",
                              "CLI_INSCESTRG", "CLI_ENDUF"})
        EXPECT_GE(t.FieldIndex(campo), 0) << campo;
    // Rows count from 0: the table is handed over on its first row, so the value below is read
    // without moving.
    EXPECT_EQ(t.RecNo(), 0);
    EXPECT_EQ(t.Value("CLI_ENDUF").toString().trimmed(), "PR");
}

}  // namespace
}  // namespace invoicing
