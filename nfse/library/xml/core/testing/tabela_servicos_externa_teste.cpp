// The reader base with the provider's outside service table ("TabServicos.txt" beside the
// program). This file is built into a test program of its own folder, so the table it writes
// there meets no other test; its cases share one lock.

#include <gtest/gtest.h>

#include <QFile>

#include "nfse/library/config/testing/provedor_teste.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/library/xml/core/nfse_rclass.h"
#include "platform/os/program_info.h"

namespace nfse::library {
namespace {

struct TabelaExterna : ::testing::Test {
    TabelaExterna() : caminho(platform::os::ProgramFolder() + QStringLiteral("TabServicos.txt")) {
        QFile::remove(caminho);
        provedor.ConfigGeral().TabServicosExt = true;
    }
    ~TabelaExterna() override { QFile::remove(caminho); }
    void Escrever(const QByteArray& texto) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    }
    const QString caminho;
    teste::ProvedorTeste provedor;
};

TEST_F(TabelaExterna, DescriptionsComeFromTheOutsideTextTable) {
    Escrever(QStringLiteral("0101 Descrição de fora\r\n"
                            "010201\tOutra de fora\r\n")
                 .toUtf8());
    TNFSeRClass r(&provedor);
    r.CarregarIniParamsTab(true);
    EXPECT_EQ(r.ItemListaServicoDescricao(QStringLiteral("01.01")), "Descrição de fora");
    EXPECT_EQ(r.ItemListaServicoDescricao(QStringLiteral("01.02.01")), "Outra de fora");
    // The program's table describes 14.01, the outside one does not.
    EXPECT_EQ(r.ItemListaServicoDescricao(QStringLiteral("14.01")), "");
    // The normaliser asks the same table for the long form.
    EXPECT_EQ(r.NormatizarItemListaServico(QStringLiteral("10201")), "01.02.01");
    EXPECT_EQ(r.NormatizarItemListaServico(QStringLiteral("1401")), "14.01");

    // Switched off, the program's table answers again.
    provedor.ConfigGeral().TabServicosExt = false;
    EXPECT_EQ(r.ItemListaServicoDescricao(QStringLiteral("01.01")),
              "Análise e desenvolvimento de sistemas");
}

TEST_F(TabelaExterna, NoOutsideFileDescribesNothing) {
    TNFSeRClass r(&provedor);
    r.CarregarIniParamsTab(true);
    EXPECT_EQ(r.ItemListaServicoDescricao(QStringLiteral("01.01")), "");
}

}  // namespace
}  // namespace nfse::library
