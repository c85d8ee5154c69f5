/*
 * Loads the lists from a new database and checks their row counts, order and contents. Tables are
 * loaded again on purpose, because a load must replace the previous rows. The classification test
 * also changes the data between two loads, so the second must read the database afresh.
 */
#include "framework/common/store/listas_cadastro.h"

#include "framework/testing/banco_sessao_teste.h"
#include "platform/db/memory_table.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

// The lists come from the seeded states and cities of a new database.
TEST(ListasCadastroTest, StatesInOrderAndTheCitiesOfOneStateByName) {
    teste::BancoSessao banco;
    platform::db::MemoryTable ufs;
    CarregarUFs(ufs);
    // 26 states and the Federal District.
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
        // IBGE city codes have seven digits, the first two being the state's, so dividing by
        // 100000 leaves those: 1400100 gives 14.
        EXPECT_EQ(cidades.ValueAt(p, ibge).toInt() / 100000, 14) << "IBGE codes of RR";
    }

    // Portuguese order, not the bytes': "Santos", "São Paulo", "Suzano" (by bytes the "ã" put
    // "São Paulo" after "Suzano").
    CarregarCidadesDaUF(cidades, "SP");
    QStringList nomes;
    const int nome = cidades.FieldIndex("CID_DESCRICAO");
    for (int p = 0; p < cidades.RecordCount(); ++p)
        nomes << cidades.ValueAt(p, nome).toString();
    const qsizetype saoPaulo = nomes.indexOf(QString::fromUtf8("São Paulo"));
    const qsizetype suzano = nomes.indexOf(QStringLiteral("Suzano"));
    const qsizetype santos = nomes.indexOf(QStringLiteral("Santos"));
    // indexOf gives -1 for a missing name, and -1 would pass the "less than" checks below.
    // Asserting that the names exist first keeps the order checks meaningful.
    ASSERT_GE(saoPaulo, 0);
    ASSERT_GE(suzano, 0);
    ASSERT_GE(santos, 0);
    EXPECT_LT(santos, saoPaulo);
    EXPECT_LT(saoPaulo, suzano) << "an accented letter sorts as its letter";

    // No city has this state, and the table still holds those of SP, so any row left would come
    // from the earlier load.
    CarregarCidadesDaUF(cidades, "XX");
    EXPECT_EQ(cidades.RecordCount(), 0) << "the destination is replaced, not appended to";
}

// The classifications in code order, each described by its code and description (a missing
// description leaves the code and the separator).
TEST(ListasCadastroTest, TaxClassificationsByCodeWithTheCodeInTheDescription) {
    teste::BancoSessao banco;
    platform::db::MemoryTable lista;
    CarregarClassificacoesTributarias(lista);
    EXPECT_TRUE(lista.Active());
    // An assertion rather than an expectation, since the next line reads row 0.
    ASSERT_EQ(lista.RecordCount(), 1) << "a new database has the new products' default only";
    EXPECT_EQ(lista.ValueAt(0, lista.FieldIndex("CCLASSTRIB")).toString(), "000001");

    banco.Exec(
        "insert into TB_RTC_CLASSIFICACAO (CCLASSTRIB, CST_IBSCBS, DESCRICAO) "
        "values ('200001', '200', ?)",
        {QString::fromUtf8("Redução de 60%")});
    // Clears the description of the row that came with the database, to reach the case where only
    // the code is known.
    banco.Exec("update TB_RTC_CLASSIFICACAO set DESCRICAO = null where CCLASSTRIB = '000001'");
    CarregarClassificacoesTributarias(lista);
    ASSERT_EQ(lista.RecordCount(), 2);
    // The second load must not add its columns to those of the first.
    EXPECT_EQ(lista.FieldCount(), 2);
    const int codigo = lista.FieldIndex("CCLASSTRIB");
    const int descricao = lista.FieldIndex("DESCRICAO");
    EXPECT_EQ(lista.ValueAt(0, codigo).toString(), "000001");
    EXPECT_EQ(lista.ValueAt(0, descricao).toString(), "000001 - ");
    // The inserted row comes second because the codes sort as 000001, 200001.
    EXPECT_EQ(lista.ValueAt(1, descricao).toString(), QString::fromUtf8("200001 - Redução de 60%"));
}

}  // namespace
}  // namespace framework
