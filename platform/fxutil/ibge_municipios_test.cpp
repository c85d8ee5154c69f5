/*
 * Checks the municipality table through its public functions: the built-in data, the name
 * matching, the replacement by a file in a folder and the refusal of bad input. The tests share
 * the process-wide cache, which works because each folder's file has its own path as key.
 */
#include "platform/fxutil/ibge_municipios.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace platform::fxutil;

namespace {

// Expects no FxIBGE.txt beside the test program, since such a file would be read in place of the
// built-in table.
TEST(Municipios, TabelaEmbutidaCompleta) {
    auto t = TabelaMunicipios::Compartilhada();
    EXPECT_EQ(t->Todos().size(), 5571);
    auto sp = t->PorCodigo(3550308);
    ASSERT_TRUE(sp.has_value());
    EXPECT_EQ(sp->nome, QString::fromUtf8("São Paulo"));
    EXPECT_EQ(sp->uf, QString("SP"));
    // This code lies within the range the parser accepts, so the test exercises a lookup that
    // misses.
    EXPECT_FALSE(t->PorCodigo(9999999).has_value());
    // Indexed once: the same object on every call.
    EXPECT_EQ(TabelaMunicipios::Compartilhada().get(), t.get());
}

TEST(Municipios, NomeSemAcentoCaixaNemEspacos) {
    auto t = TabelaMunicipios::Compartilhada();
    EXPECT_EQ(t->CodigoPorNome("sao paulo", "SP"), 3550308);
    EXPECT_EQ(t->CodigoPorNome("  SÃO   PAULO ", "SP"), 3550308);
    EXPECT_EQ(t->CodigoPorNome("Belo Horizonte", "MG"), 3106200);
    EXPECT_EQ(t->CodigoPorNome("Belo Horizonte", "SP"), 0);
    EXPECT_EQ(t->CodigoPorNome("Cidade Que Nao Existe", "MG"), 0);
    // Names shared by several states.
    QList<Municipio> boaVista = t->PorNome("boa vista");
    EXPECT_GE(boaVista.size(), 2);
    EXPECT_EQ(t->PorNome("BOA VISTA", "RR").size(), 1);
}

TEST(Municipios, ArquivoDaPastaSubstituiOEmbutido) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QFile f(pasta.filePath("FxIBGE.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("codigo_ibge;nome;uf\n3550308;São Paulo;SP\n3106200;Belo Horizonte;MG\n");
    // Closing flushes the buffered text to disk before the table is read through another QFile.
    f.close();
    auto t = TabelaMunicipios::Compartilhada(pasta.path());
    EXPECT_EQ(t->Todos().size(), 2);
    EXPECT_EQ(t->CodigoPorNome("belo horizonte", "MG"), 3106200);
    // A folder without the file falls back to the built-in table.
    QTemporaryDir vazia;
    EXPECT_EQ(TabelaMunicipios::Compartilhada(vazia.path())->Todos().size(), 5571);
}

TEST(Municipios, ArquivoInvalido) {
    // The header is skipped, then 12 fails the seven-digit range. The next case has no header and
    // only two fields.
    EXPECT_THROW(TabelaMunicipios::Ler("codigo_ibge;nome;uf\n12;X;SP\n"), ErroTabelaMunicipios);
    EXPECT_THROW(TabelaMunicipios::Ler("3550308;São Paulo\n"), ErroTabelaMunicipios);
    EXPECT_THROW(TabelaMunicipios::LerArquivo("/nao/existe/FxIBGE.txt"), ErroTabelaMunicipios);
}

}  // namespace
