/*
 * Checks the plain helpers of the import records without a database: the reading of the start-up
 * arguments, the wait text chosen by a status number, and the resetting of a product record and
 * filling of a grade list. The first two tests run tables of inputs through one free function
 * each, so a new case is one more row. The third works on local objects only, and no test depends
 * on another.
 */
#include "tools/nfeimport/datamodule/core/registros_importacao.h"

#include <gtest/gtest.h>

namespace tools::nfeimport {
namespace {

// The position of an argument picks the switch, so "/0" or an empty text only holds a place:
// {"/0", "/1"} turns on the second switch alone. A sixth argument is ignored. The comparison is
// exact, without trimming, so "/1 " leaves its switch off.
TEST(RegistrosImportacaoTest, StartUpSwitches) {
    const struct {
        QStringList argumentos;
        bool esperado[5];
    } casos[] = {
        {{"/1", "/0", "/1"}, {true, false, true, false, false}},
        {{"1"}, {false, false, false, false, false}},
        {{"/1 "}, {false, false, false, false, false}},
        {{}, {false, false, false, false, false}},
        {{"/1", "/1", "/1", "/1", "/1"}, {true, true, true, true, true}},
        {{"/0", "/1"}, {false, true, false, false, false}},
        {{"", "", "", "", "/1", "/1"}, {false, false, false, false, true}},
        {{"/1", "/1", "/1", "/1"}, {true, true, true, true, false}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.argumentos.join(' ').toStdString());
        const TChavesImportacao k = LerChavesImportacao(c.argumentos);
        EXPECT_EQ(k.PesquisaSomentePorReferencia, c.esperado[0]);
        EXPECT_EQ(k.IgnorarGrade, c.esperado[1]);
        EXPECT_EQ(k.FechaNota, c.esperado[2]);
        EXPECT_EQ(k.DeletaNota, c.esperado[3]);
        EXPECT_EQ(k.DeletaArquivoXML, c.esperado[4]);
    }
}

TEST(RegistrosImportacaoTest, WaitTextOfEachStatus) {
    // The index in this array is the status passed in, so the order of the rows is part of the
    // test. Statuses 0, 10 and 11 expect an empty text.
    const char* const textos[] = {"",
                                  "Verificando Status do servico...",
                                  "Enviando dados da NFe...",
                                  "Recebendo dados da NFe...",
                                  "Consultando NFe...",
                                  "Enviando cancelamento de NFe...",
                                  "Enviando pedido de inutilização...",
                                  "Consultando recibo de lote...",
                                  "Consultando cadastro...",
                                  "Enviando nota eletrônica por e-mail...",
                                  "",
                                  ""};
    for (int s = 0; s < int(std::size(textos)); ++s)
        EXPECT_EQ(TextoEsperaNFe(s), QString::fromUtf8(textos[s])) << s;
    // A negative status is expected to give an empty text as well.
    EXPECT_EQ(TextoEsperaNFe(-1), "");
}

TEST(RegistrosImportacaoTest, ClearedRecordsAndTheGradeList) {
    TProduto p;
    p.IdProduto = 5;
    p.Descricao = "X";
    // The nested record is filled too, to show that the reset reaches inside it.
    p.CodigoFornecedor = {3, "ABC"};
    p.ControlaSerie = true;
    p.VlrICMSST = 2;
    LimparProduto(p);
    EXPECT_EQ(p.IdProduto, 0);
    EXPECT_TRUE(p.Descricao.isEmpty());
    EXPECT_EQ(p.CodigoFornecedor.IdFornecedor, 0);
    EXPECT_TRUE(p.CodigoFornecedor.Codigo.isEmpty());
    EXPECT_FALSE(p.ControlaSerie);
    EXPECT_EQ(p.VlrICMSST, 0);

    TLista l;
    // New takes the size before the colour, the reverse of their order in TGrade, so both are
    // checked. The reference points into the list's vector and may dangle after the next New, so
    // it is read before that call.
    const TGrade& g = l.New(7, 5, "M", "AZUL");
    EXPECT_EQ(g.Tamanho, "M");
    EXPECT_EQ(g.Cor, "AZUL");
    l.New(8, 5, "G", "AZUL");
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l.Items(1).IdGrade, 8);
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
}

}  // namespace
}  // namespace tools::nfeimport
