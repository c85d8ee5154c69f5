/*
 * Checks the text lines, messages and counters that the C block produces for utility bills and
 * their consolidations. Each writing test fills a block through its New methods, calls Escrever
 * and compares the returned lines, including the closing C990 total. Order matters while filling,
 * because a child goes to the last parent created, and written records are gone from the block
 * afterwards. The last test leaves out the parent on purpose and expects an exception.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tools/sped/efd/core/bloco_c.h"
#include "tools/sped/efd/core/efd_excecoes.h"
#include "tools/sped/efd/testing/bloco_efd_teste.h"
#include "tools/sped/testing/impressao_qt.h"
#include "tools/sped/testing/verificador_sped.h"

namespace tools::sped::efd {
namespace {

using tools::sped::testing::CamposDaLinha;
// The block in March 2024 with the layout version and profile given.
struct BlocoC : BlocoDeTeste<TBloco_C> {
    explicit BlocoC(TFxVersaoLeiauteSPEDFiscal versao, TFxIndPerfil perfil = pfPerfilB)
        : BlocoDeTeste("SP", versao, Data(2024, 3, 1), Data(2024, 3, 31)) {
        // The block under test takes its profile from the opening record of block 0, so it has to
        // be set here before anything is written.
        bloco0.Registro0000().IND_PERFIL = perfil;
    }
};

// An electricity bill taken, regular, three-phase in group B3.
TRegistroC500& Conta(TBloco_C& b) {
    // Every call adds another bill. The reference returned points into the block's list, which
    // writing empties, so it must not be used after Escrever.
    b.RegistroC001New()->IND_MOV = imComDados;
    TRegistroC500& c = *b.RegistroC500New();
    c.IND_OPER = tpEntradaAquisicao;
    c.IND_EMIT = edTerceiros;
    c.COD_PART = "P1";
    c.COD_MOD = "06";
    c.SER = "1";
    c.COD_CONS = "01";
    c.NUM_DOC = "123";
    c.DT_DOC = Data(2024, 3, 5);
    c.DT_E_S = Data(2024, 3, 6);
    c.VL_DOC = M(200);
    c.VL_FORN = M(180);
    c.VL_SERV_NT = M(20);
    c.VL_BC_ICMS = M(180);
    c.VL_ICMS = M(32.4);
    c.TP_LIGACAO = tlTrifasico;
    c.COD_GRUPO_TENSAO = gtB3;
    // This field and COD_CTA are set for all versions although the 27-field line has no place for
    // them; the version 112 cases show that they are left out.
    c.COD_MUN_DEST = "3550308";
    c.COD_CTA = "1.1";
    // Set to zero while ENER_INJET stays unset, so the 115 cases can tell 0,00 from an empty
    // field.
    c.OUTRAS_DED = M(0);
    return c;
}

// Index 0 is the record code, so an index here equals the field's position in the layout. The
// cases below reuse slices of this list.
const QStringList kCampos27{
    "C500",      "0",        "1",        "P1",     "06",   "00",     "1",     "",     "01",
    "000000123", "05032024", "06032024", "200,00", "0,00", "180,00", "20,00", "0,00", "0,00",
    "180,00",    "32,40",    "0,00",     "0,00",   "",     "",       "",      "3",    "12"};

// The C500 line of each layout (27, 33 and 40 fields) and the fields that depend on the model,
// the direction, the connection and the optional values.
TEST(BlocoCContasTest, C500PorVersaoEModelo) {
    // The six fields added by version 113; the entry bill fills just the municipality and the
    // account.
    const QStringList de113{"", "", "", "", "3550308", "1.1"};
    struct Caso {
        const char* nome;
        TFxVersaoLeiauteSPEDFiscal versao;
        std::function<void(TRegistroC500&)> ajuste;
        QStringList campos;
    } casos[] = {
        {"versao 112", vlVersao112, [](TRegistroC500&) {}, kCampos27},
        {"versao 114", vlVersao114, [](TRegistroC500&) {}, kCampos27 + de113},
        {"versao 115, ENER_INJET sem valor", vlVersao115, [](TRegistroC500&) {},
         kCampos27 + de113 + QStringList{"", "", "", "", "", "", "0,00"}},
        {"versao 115, ENER_INJET zero", vlVersao115,
         [](TRegistroC500& c) {
             // Swaps the two optional amounts: the zero one now gives 0,00 and the null one an
             // empty field.
             c.ENER_INJET = M(0);
             c.OUTRAS_DED = NumeroOpcional::Nulo();
             c.MES_DOC_REF = "022024";
         },
         kCampos27 + de113 + QStringList{"", "", "", "", "022024", "0,00", ""}},
        {"modelo 66 de saida", vlVersao114,
         [](TRegistroC500& c) {
             // An exit with model 66 is the one case where both conditional fields appear: 2 for
             // the purpose and 9 for the recipient. The expected list replaces the direction at
             // index 1 and the model at index 4.
             c.COD_MOD = "66";
             c.IND_OPER = tpSaidaPrestacao;
             c.FIN_DOCe = fedcSubstituicao;
             c.IND_DEST = iedaNaoContribuinte;
             c.CHV_DOCe = "K66";
         },
         QStringList{"C500", "1"} + kCampos27.mid(2, 2) + QStringList{"66"} + kCampos27.mid(5) +
             QStringList{"K66", "2", "", "9", "3550308", "1.1"}},
        {"modelo 06 de entrada com finalidade e destinatario", vlVersao114,
         [](TRegistroC500& c) {
             // The same two values on an entry of model 06 must leave the line unchanged.
             c.FIN_DOCe = fedcSubstituicao;
             c.IND_DEST = iedaNaoContribuinte;
         },
         kCampos27 + de113},
        {"sem ligacao nem grupo de tensao", vlVersao112,
         [](TRegistroC500& c) {
             // The first 23 entries stay; of the last four, VL_PIS becomes 1,00 and the other
             // three are empty.
             c.TP_LIGACAO = tlNenhum;
             c.COD_GRUPO_TENSAO = gtNenhum;
             c.VL_PIS = M(1);
         },
         kCampos27.mid(0, 23) + QStringList{"1,00", "", "", ""}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        BlocoC t(c.versao);
        c.ajuste(Conta(t.b));
        // C990 counts itself: C001, C500 and C990 make 3.
        EXPECT_EQ(t.Escrever(), (QStringList{"|C001|0|", LinhaDe(c.campos), "|C990|3|"}));
        EXPECT_TRUE(t.mensagens.isEmpty()) << t.mensagens.join('\n').toStdString();
        EXPECT_EQ(t.b.RegistroC500Count, 1);
    }
}

// The model and consumption class checks report and never stop the line.
TEST(BlocoCContasTest, C500MensagensDeModeloEClasse) {
    const QString modelo = QStringLiteral(
        "Registro C500 : O código do modelo \"%1\" não está na lista de valores válidos \"[06, "
        "28, 29, 66]\" !");
    const QString classe = QStringLiteral(
        "Registro C500 : Se o modelo for 06 (energia elétrica) ou 28 (gás canalizado), os "
        "valores válidos são \"[01, 02, 03, 04, 05, 06, 07, 08]\". Se o modelo for 29 (água "
        "canalizada), o valor deve constar da Tabela 4.4.2 do Ato COTEPE/ICMS nº 09, de 18 de "
        "abril de 2008. !");
    // Model 29 with class 20 and model 28 with class 08 expect no message. Model "6" expects one
    // because the check reads it before padding.
    struct Caso {
        const char* modelo;
        const char* classe;
        QStringList mensagens;
    } casos[] = {
        {"06", "09", {classe}},
        {"29", "20", {}},
        {"28", "08", {}},
        {"55", "01", {modelo.arg("55")}},
        {"6", "01", {modelo.arg("6")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modelo);
        BlocoC t(vlVersao112);
        TRegistroC500& r = Conta(t.b);
        r.COD_MOD = c.modelo;
        r.COD_CONS = c.classe;
        const QStringList linhas = LinhasDe(t.Escrever(), "C500");
        EXPECT_EQ(t.mensagens, c.mensagens);
        // Stops the test here if the line is absent, since the next check reads the first element.
        ASSERT_EQ(linhas.size(), 1);
        // The model is written with width 2 as given.
        EXPECT_EQ(CamposDaLinha(linhas[0]).value(4),
                  QString::fromLatin1(c.modelo).rightJustified(2, '0'));
    }
}

// C510 with the profile-B message once per bill and its events once per bill, also without
// items; C590 with C591 and C595 with C597 in that order.
TEST(BlocoCContasTest, C510C590C595) {
    BlocoC t(vlVersao112);
    // The handler replaces the text without a closing bar; the writer adds it, so the expected
    // line is |X|ANTES|.
    t.b.OnBeforeWriteRegistroC510 = [](QString& l) { l = "|X|ANTES"; };
    t.b.OnAfterWriteRegistroC510 = [](QString& l) { l = "|X|DEPOIS"; };
    Conta(t.b);
    // Two equal items, so that one message for the bill can be told from one message per item.
    for (int i = 0; i < 2; ++i) {
        TRegistroC510& it = *t.b.RegistroC510New();
        it.NUM_ITEM = "1";
        it.COD_ITEM = "KWH";
        it.COD_CLASS = "101";
        it.QTD = 150.5;
        it.UNID = "KWH";
        it.VL_ITEM = M(180);
        it.CST_ICMS = "0";
        it.CFOP = "253";
        it.VL_BC_ICMS = M(180);
        it.ALIQ_ICMS = M(18);
        it.VL_ICMS = M(32.4);
        it.IND_REC = trTerceiro;
        it.COD_PART = "P1";
    }
    TRegistroC590& a = *t.b.RegistroC590New();
    a.CST_ICMS = "0";
    a.CFOP = "1253";
    a.ALIQ_ICMS = M(18);
    a.VL_OPR = a.VL_BC_ICMS = M(180);
    a.VL_ICMS = M(32.4);
    // Three different amounts make a swapped column visible: C590 must show 1,00, 2,00, 3,00 in
    // this order.
    a.VL_BC_ICMS_ST = M(1);
    a.VL_ICMS_ST = M(2);
    a.VL_RED_BC = M(3);
    a.COD_OBS = "O1";
    TRegistroC591& f = *t.b.RegistroC591New();
    // VL_FCP_ST is left alone and must come out as 0,00, not empty.
    f.VL_FCP_OP = M(1.8);
    TRegistroC595& o = *t.b.RegistroC595New();
    o.COD_OBS = "O1";
    o.TXT_COMPL = "OBS";
    TRegistroC597& j = *t.b.RegistroC597New();
    j.COD_AJ = "SP10090718";
    j.VL_ICMS = M(1);
    Conta(t.b);  // a second bill without items: the events run again, no message
    const QStringList linhas = t.Escrever();
    EXPECT_EQ(
        linhas.mid(1, 10),
        (QStringList{LinhasDe(linhas, "C500").value(0), "|X|ANTES|",
                     "|C510|001|KWH|0101|150,500|KWH|180,00|0,00|000|0253|180,00|18,00|32,40|0,00|"
                     "0,00|0,00|1|P1|0,00|0,00||",
                     "|C510|001|KWH|0101|150,500|KWH|180,00|0,00|000|0253|180,00|18,00|32,40|0,00|"
                     "0,00|0,00|1|P1|0,00|0,00||",
                     "|X|DEPOIS|", "|C590|000|1253|18,00|180,00|180,00|32,40|1,00|2,00|3,00|O1|",
                     "|C591|1,80|0,00|", "|C595|O1|OBS|", "|C597|SP10090718|||0,00|0,00|1,00|0,00|",
                     LinhasDe(linhas, "C500").value(1)}));
    // Of the 14 lines returned, the four from the handlers are not counted, so C990 shows 10.
    EXPECT_EQ(linhas.mid(11), (QStringList{"|X|ANTES|", "|X|DEPOIS|", "|C990|10|"}));
    EXPECT_EQ(t.mensagens,
              QStringList{"O RegistroC510, não deve ser gerado em movimentações de entrada nem "
                          "saída, no PerfilB , conforme ATO COTEPE 09/08"});
    EXPECT_EQ(t.b.RegistroC510Count, 2);
    EXPECT_EQ(t.b.RegistroC591Count, 1);
    EXPECT_EQ(t.b.RegistroC597Count, 1);
    // Writing must leave no bill behind, or a second write would repeat it.
    EXPECT_TRUE(t.b.RegistroC001().RegistroC500.Vazia());
}

// C600 with C601, C610 and C690 in that order, and the profile-A message of each writer.
TEST(BlocoCContasTest, C600ConsolidacaoEPerfilA) {
    // The same data runs under both profiles: the lines must be equal and just the messages
    // differ.
    for (TFxIndPerfil perfil : {pfPerfilB, pfPerfilA}) {
        SCOPED_TRACE(perfil);
        BlocoC t(vlVersao112, perfil);
        t.b.RegistroC001New()->IND_MOV = imComDados;
        TRegistroC600& c = *t.b.RegistroC600New();
        // Codes shorter than their columns, to show the padding with zeros.
        c.COD_MOD = "6";
        c.COD_MUN = "3550308";
        c.SER = "1";
        c.SUB = "2";
        c.COD_CONS = "1";
        c.QTD_CONS = 10;
        c.QTD_CANC = 1;
        c.DT_DOC = Data(2024, 3, 5);
        c.VL_DOC = M(1000);
        c.CONS = 5000;
        c.VL_FORN = M(1000);
        t.b.RegistroC601New()->NUM_DOC_CANC = "77";
        TRegistroC610& i = *t.b.RegistroC610New();
        i.COD_CLASS = "101";
        i.COD_ITEM = "KWH";
        i.QTD = 5000;
        i.UNID = "KWH";
        i.VL_ITEM = M(1000);
        i.CST_ICMS = "0";
        i.CFOP = "5258";
        i.ALIQ_ICMS = M(18);
        TRegistroC690& a = *t.b.RegistroC690New();
        a.CST_ICMS = "0";
        a.CFOP = "5258";
        a.ALIQ_ICMS = M(18);
        a.VL_RED_BC = M(10);
        a.VL_BC_ICMS_ST = M(20);
        a.VL_ICMS_ST = M(3);
        a.COD_OBS = "X1";
        EXPECT_EQ(
            t.Escrever(),
            (QStringList{"|C001|0|",
                         "|C600|06|3550308|0001|002|01|10|1|05032024|1000,00|0,00|5000|"
                         "1000,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|",
                         "|C601|77|",
                         "|C610|0101|KWH|5000,00|KWH|1000,00|0,00|000|5258|18,00|0,00|0,00|"
                         "0,00|0,00|0,00|0,00||",
                         "|C690|000|5258|18,00|0,00|0,00|0,00|10,00|20,00|3,00|X1|", "|C990|6|"}));
        // Messages are expected in writing order, parent first. Under profile B the list stays
        // empty.
        QStringList esperadas;
        if (perfil == pfPerfilA) {
            for (const char* r : {"C600", "C601", "C610", "C690"}) {
                esperadas << QStringLiteral(
                                 "O Registro%1, não deve ser gerado em movimentações de entrada "
                                 "nem saída, no PerfilA , conforme ATO COTEPE 09/08")
                                 .arg(QLatin1String(r));
            }
        }
        EXPECT_EQ(t.mensagens, esperadas);
        EXPECT_TRUE(t.b.RegistroC001().RegistroC600.Vazia());
    }
}

TEST(BlocoCContasTest, C700ComC790EC791) {
    BlocoC t(vlVersao112);
    t.b.RegistroC001New()->IND_MOV = imComDados;
    TRegistroC700& c = *t.b.RegistroC700New();
    c.COD_MOD = "6";
    c.SER = "U";
    c.NRO_ORD_INI = 1;
    c.NRO_ORD_FIN = 1234;
    c.DT_DOC_INI = Data(2024, 3, 1);
    c.DT_DOC_FIN = Data(2024, 3, 31);
    c.NOM_MEST = "MESTRE.001";
    c.CHV_COD_DIG = "ABCDEF";
    // Each pass creates a C790 and then its C791. Creating both C790 first would hang both C791 on
    // the second one.
    for (int i = 0; i < 2; ++i) {
        TRegistroC790& a = *t.b.RegistroC790New();
        a.CST_ICMS = "10";
        a.CFOP = "5253";
        a.ALIQ_ICMS = M(18);
        a.VL_OPR = M(100);
        a.VL_BC_ICMS_ST = M(1);
        a.VL_ICMS_ST = M(2);
        a.VL_RED_BC = M(3);
        TRegistroC791& s = *t.b.registroC791New();
        s.UF = "MG";
        s.VL_BC_ICMS_ST = M(1);
        s.VL_ICMS_ST = M(2);
    }
    // Each C791 must come right after its own C790. The total is C001, one C700, two pairs and
    // C990: 7.
    EXPECT_EQ(
        t.Escrever(),
        (QStringList{
            "|C001|0|", "|C700|06|000U|000000001|000001234|01032024|31032024|MESTRE.001|ABCDEF|",
            "|C790|010|5253|18,00|100,00|0,00|0,00|1,00|2,00|3,00||", "|C791|MG|1,00|2,00|",
            "|C790|010|5253|18,00|100,00|0,00|0,00|1,00|2,00|3,00||", "|C791|MG|1,00|2,00|",
            "|C990|7|"}));
    EXPECT_EQ(t.b.RegistroC700Count, 1);
    EXPECT_EQ(t.b.RegistroC790Count, 2);
    EXPECT_EQ(t.b.RegistroC791Count, 2);
}

// Each case prepares a block that lacks the direct parent, then creates the child. For the third
// level the grandparent is present, so the error must name the middle record.
TEST(BlocoCContasTest, FilhoSemPai) {
    struct Caso {
        std::function<void(TBloco_C&)> antes;
        std::function<void(TBloco_C&)> novo;
        const char* filho;
        const char* pai;
    } casos[] = {
        {[](TBloco_C&) {}, [](TBloco_C& b) { b.RegistroC510New(); }, "C510", "C500"},
        {[](TBloco_C& b) { b.RegistroC500New(); }, [](TBloco_C& b) { b.RegistroC591New(); }, "C591",
         "C590"},
        {[](TBloco_C& b) { b.RegistroC500New(); }, [](TBloco_C& b) { b.RegistroC597New(); }, "C597",
         "C595"},
        {[](TBloco_C&) {}, [](TBloco_C& b) { b.RegistroC610New(); }, "C610", "C600"},
        {[](TBloco_C& b) { b.RegistroC700New(); }, [](TBloco_C& b) { b.registroC791New(); }, "C791",
         "C790"},
    };
    for (const Caso& c : casos) {
        // A new block per case, so no parent is left over from the case before.
        TBloco_C b;
        c.antes(b);
        try {
            c.novo(b);
            // Reached just when nothing was thrown; without it a missing exception would pass
            // unnoticed.
            ADD_FAILURE() << c.filho;
        } catch (const EFxSPEDFiscalException& e) {
            // The parent code stands twice in the message, and arg fills both %2 places from one
            // argument.
            EXPECT_EQ(e.Mensagem(),
                      QStringLiteral("O registro %1 deve ser filho do registro %2, e não existe "
                                     "nenhum %2 pai!")
                          .arg(QLatin1String(c.filho), QLatin1String(c.pai)));
        }
    }
}

}  // namespace
}  // namespace tools::sped::efd
