#include "nfse/library/xml/core/tabela_servicos.h"

#include <gtest/gtest.h>

#include "platform/base/mem_ini_file.h"

namespace nfse::library {
namespace {

// The lookup parses the lines again only when they are not the ones it last loaded: a change
// to the lines, other lines or no lines at all are always seen.
TEST(TabelaServicos, TheLookupFollowsTheLinesItIsGiven) {
    platform::base::TMemIniFile ini;
    QStringList carregadas;
    QStringList linhas{"[0101]", "Descricao=Analise de sistemas"};
    EXPECT_EQ(DescricaoTabelaServicos(nullptr, ini, linhas, carregadas, "01.01"),
              "Analise de sistemas");
    EXPECT_EQ(DescricaoTabelaServicos(nullptr, ini, linhas, carregadas, "0101"),
              "Analise de sistemas");

    linhas[1] = "Descricao=Programacao";  // changed in place
    EXPECT_EQ(DescricaoTabelaServicos(nullptr, ini, linhas, carregadas, "0101"), "Programacao");

    const QStringList outras{"[0102]", "Descricao=Programacao de jogos"};
    EXPECT_EQ(DescricaoTabelaServicos(nullptr, ini, outras, carregadas, "0101"), "");
    EXPECT_EQ(DescricaoTabelaServicos(nullptr, ini, outras, carregadas, "01.02"),
              "Programacao de jogos");

    EXPECT_EQ(DescricaoTabelaServicos(nullptr, ini, QStringList(), carregadas, "01.02"), "");
    EXPECT_EQ(DescricaoTabelaServicos(nullptr, ini, linhas, carregadas, "01.01"), "Programacao");
}

}  // namespace
}  // namespace nfse::library
