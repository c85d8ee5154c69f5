#include "framework/common/store/listas_cadastro.h"

#include "framework/session/store/banco_sessao_teste.h"
#include "platform/db/memory_table.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

// The lists come from the seeded states and cities of a new database.
TEST(ListasCadastroTest, StatesInOrderAndTheCitiesOfOneStateByName) {
    teste::BancoSessao banco;
    platform::db::MemoryTable ufs;
    CarregarUFs(ufs);
    EXPECT_EQ(ufs.RecordCount(), 27);
    ASSERT_TRUE(ufs.Active());
    EXPECT_EQ(ufs.Value("UF_IDUF").toString(), "AC") << "ordered by the state code";

    platform::db::MemoryTable cidades;
    CarregarCidadesDaUF(cidades, "RR");
    EXPECT_EQ(cidades.RecordCount(), 15) << "Roraima has 15 municipalities";
    EXPECT_EQ(cidades.Value("CID_DESCRICAO").toString(), QString::fromUtf8("Alto Alegre"));
    EXPECT_EQ(cidades.Value("CID_UF").toString(), "RR");
    const int ibge = cidades.FieldIndex("CID_CODIBGE");
    for (int p = 0; p < cidades.RecordCount(); ++p) {
        EXPECT_EQ(cidades.ValueAt(p, ibge).toInt() / 100000, 14) << "IBGE codes of RR";
    }

    CarregarCidadesDaUF(cidades, "XX");
    EXPECT_EQ(cidades.RecordCount(), 0) << "the destination is replaced, not appended to";
}

}  // namespace
}  // namespace framework
