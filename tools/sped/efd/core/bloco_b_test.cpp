/*
 * Builds block B trees, writes them and compares the text with exact expected lines, so one
 * changed separator, width or decimal fails a case. DocumentosB and ApuracaoB fill the tree, and
 * the expected values and counts rest on their data. The cases go from an untouched block, through
 * states other than DF, to the documents and the remaining groups in DF, a repeated write and
 * children with no parent. Each case creates its own block, so no counter or tree carries over.
 */
#include "tools/sped/efd/core/bloco_b.h"

#include <gtest/gtest.h>

#include "tools/sped/efd/core/efd_excecoes.h"
#include "tools/sped/efd/testing/bloco_efd_teste.h"
#include "tools/sped/testing/impressao_qt.h"

namespace tools::sped::efd {
namespace {

using BlocoB = BlocoDeTeste<TBloco_B>;

// Only the state varies between the cases; version 113 and the period of March 2024 are fixed
// here.
BlocoB Em(const QString& uf) {
    return BlocoB(uf, vlVersao113, Data(2024, 3, 1), Data(2024, 3, 31));
}

// A new block starts with imSemDados, hence the 1 in B001. The total of 2 in B990 counts B001 and
// B990 itself.
TEST(BlocoBTest, ComoConstruidoEmQualquerEstado) {
    for (const char* uf : {"DF", "SP", ""}) {
        BlocoB t = Em(uf);
        SCOPED_TRACE(uf);
        EXPECT_EQ(t.Escrever(), (QStringList{"|B001|1|", "|B990|2|"}));
        EXPECT_EQ(t.b.RegistroB990().QTD_LIN_B, 2);
    }
}

// Outside the Federal District (lower case included) B001 keeps what the caller set and
// nothing else is written or counted.
TEST(BlocoBTest, ForaDoDFSoOB001) {
    for (const char* uf : {"SP", "df"}) {
        BlocoB t = Em(uf);
        SCOPED_TRACE(uf);
        DocumentosB(t.b);
        ApuracaoB(t.b);
        EXPECT_EQ(t.Escrever(), (QStringList{"|B001|0|", "|B990|2|"}));
        // The line already written says 0, yet IND_MOV ends as imSemDados: the change must come
        // after the opening line.
        EXPECT_EQ(t.b.RegistroB001().IND_MOV, imSemDados);
        for (const char* r : {"B020", "B025", "B030", "B035", "B350", "B420", "B440", "B460",
                              "B470", "B500", "B510"}) {
            EXPECT_EQ(t.b.Contagem(r), 0) << r;
        }
        // Skipped records are not freed; a document leaves the tree only by being written.
        EXPECT_EQ(t.b.RegistroB001().RegistroB020.Count(), 1);
    }
}

TEST(BlocoBTest, NoDFDocumentosSaoEscritosELiberados) {
    BlocoB t = Em("DF");
    DocumentosB(t.b);
    // B990 says 7: B001, one B020, two B025, one B030, one B035 and B990 itself.
    EXPECT_EQ(t.Escrever(),
              (QStringList{"|B001|0|",
                           "|B020|0|0|P1|01|02|1|123||15032024|5300108|100,00|0,00|0,00|0,00|0,00|"
                           "100,00|0,00|0,00|5,00||",
                           "|B025|60,00|60,00|5,00|3,00|0,00|0107|",
                           "|B025|40,00|40,00|5,00|2,00|0,00|010701|",
                           "|B030|03|A|1|10|15032024|0,00|||50,00|2,50||",
                           "|B035|50,00|50,00|5,00|2,50|0,00|0107|", "|B990|7|"}));
    EXPECT_EQ(t.b.RegistroB020Count, 1);
    EXPECT_EQ(t.b.RegistroB025Count, 2);
    EXPECT_EQ(t.b.RegistroB030Count, 1);
    EXPECT_EQ(t.b.RegistroB035Count, 1);
    EXPECT_EQ(t.b.Contagem("B025"), 2);
    // The lists are empty while the counters above keep their values, so totals must come from the
    // counters and not from the tree.
    EXPECT_TRUE(t.b.RegistroB001().RegistroB020.Vazia());
    EXPECT_TRUE(t.b.RegistroB001().RegistroB030.Vazia());
    EXPECT_EQ(t.b.RegistroB001().IND_MOV, imComDados);
}

// CTA_COSIF is filled to eight and the COD_SERV of B350 cut to four; a second write in one
// file repeats only the groups that stay in the tree.
TEST(BlocoBTest, ApuracaoLarguraseSegundaEscrita) {
    BlocoB t = Em("DF");
    DocumentosB(t.b);
    ApuracaoB(t.b);
    const QStringList apuracao{
        "|B350|1|7.1.1|00000123|2,00|0107|10,00|10,00|2,00|0,20||",
        "|B420|10,00|10,00|2,00|0,00|0,20|010701|",
        "|B440|1|P2|10,00|10,00|0,20|",
        "|B460|9|1,50|123|9|PROC||2|",
        "|B470|110,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|5,20|0,00|0,00|0,00|0,00|0,00|",
        "|B500|1000,00|2,00|0,00|",
        "|B510|1|0|1|12345678909|FULANO|"};
    t.b.WriteRegistroB001();
    QStringList primeira = t.b.Conteudo();
    // B001, five document lines and seven further lines make 13; mid(6) then skips B001 and the
    // documents.
    ASSERT_EQ(primeira.size(), 13);
    EXPECT_EQ(primeira.mid(6), apuracao);
    // This clears the text but not QTD_LIN_B, and that count keeps B001 from appearing a second
    // time.
    t.b.Conteudo().clear();
    t.b.WriteRegistroB001();
    EXPECT_EQ(t.b.Conteudo(), apuracao);
    EXPECT_EQ(t.b.RegistroB350Count, 2);
    EXPECT_EQ(t.b.RegistroB510Count, 2);
    EXPECT_EQ(t.b.RegistroB020Count, 1);
    // The first write gave 13 lines and the second 7; B990 has not been written, so it adds
    // nothing.
    EXPECT_EQ(t.b.RegistroB990().QTD_LIN_B, 20);

    // LimpaRegistros brings back the block as constructed.
    t.b.LimpaRegistros();
    EXPECT_EQ(t.b.RegistroB350Count, 0);
    EXPECT_EQ(t.Escrever(), (QStringList{"|B001|1|", "|B990|2|"}));
}

TEST(BlocoBTest, FilhoSemPai) {
    struct Caso {
        std::function<void(TBloco_B&)> novo;
        const char* mensagem;
    } casos[] = {
        {[](TBloco_B& b) { b.RegistroB025New(); },
         "O registro B025 deve ser filho do registro B020, e não existe nenhum B020 pai!"},
        {[](TBloco_B& b) { b.RegistroB035New(); },
         "O registro B035 deve ser filho do registro B030, e não existe nenhum B030 pai!"},
        {[](TBloco_B& b) { b.RegistroB510New(); },
         "O registro B510 deve ser filho do registro B500, e não existe nenhum B500 pai!"},
    };
    for (const auto& c : casos) {
        TBloco_B b;
        try {
            c.novo(b);
            // ADD_FAILURE does not stop the test, so the remaining cases still run when one New
            // fails to raise.
            ADD_FAILURE() << c.mensagem;
        } catch (const EFxSPEDFiscalException& e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(c.mensagem));
        }
    }
}

}  // namespace
}  // namespace tools::sped::efd
