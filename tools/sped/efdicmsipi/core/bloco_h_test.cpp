/*
 * Checks the block H writer through its whole text output: each writing test builds a block for a
 * layout version, month and profile, lets InventarioH fill in one inventory, and compares the
 * lines from Escrever with the expected ones. The same tests read the record counters, the item
 * lookup and the state after LimpaRegistros. A last test creates child records without their
 * parent and checks both the message and the type of the error.
 */
#include "tools/sped/efdicmsipi/core/bloco_h.h"

#include <gtest/gtest.h>

#include <functional>

#include "tools/sped/efd/core/efd_excecoes.h"
#include "tools/sped/efd/testing/bloco_efd_teste.h"
#include "tools/sped/efdicmsipi/testing/blocos_ghk_teste.h"
#include "tools/sped/testing/impressao_qt.h"

namespace tools::sped::efd {
namespace {

// Block H of a month with the layout version and profile given.
struct BlocoH : BlocoDeTeste<TBloco_H> {
    // The period covers the whole month: for 2012 and 7, the first day plus one month less one day
    // runs from 01/07/2012 to 31/07/2012. The profile goes into record 0000 of block 0, so it must
    // be set before Escrever is called.
    BlocoH(TFxVersaoLeiauteSPEDFiscal versao, int ano, int mes, TFxIndPerfil perfil = pfPerfilA)
        : BlocoDeTeste(
              "SP", versao, Data(ano, mes, 1),
              platform::base::DateToTDateTime(QDate(ano, mes, 1).addMonths(1).addDays(-1))) {
        bloco0.Registro0000().IND_PERFIL = perfil;
    }
};

// The item line shared by all cases, ending at COD_CTA 1.1; 1,500 units at 2,500000 give the 3,75
// of VL_ITEM. The ST case appends one more value to it.
const QString kH010 = QStringLiteral("|H010|I1|UN|1,500|2,500000|3,75|1|P1||1.1|");
const QStringList kComplementos{"|H011|11222333000181|", "|H020|000|3,75|0,68|",
                                "|H030|0,100000|1,000000|0,180000|0,000000|"};

TEST(BlocoHTest, SemDadosEFormasDoInventario) {
    {
        // Without an inventory only the opening, with indicator 1, and the closing remain, and
        // H990 counts itself: 2 lines.
        BlocoH t(vlVersao117, 2024, 3);
        EXPECT_EQ(t.Escrever(), (QStringList{"|H001|1|", "|H990|2|"}));
    }
    // The inventory date stays 31/07/2012 in all cases, so the expected form varies only with
    // version, period, profile and reason. H990 is 7 with the three complements and 4 without
    // them.
    struct Caso {
        const char* nome;
        TFxVersaoLeiauteSPEDFiscal versao;
        int ano, mes;
        TFxIndPerfil perfil;
        TFxMotInv motivo;
        QStringList linhas;
    } casos[] = {
        {"versao 105 em 07/2012", vlVersao105, 2012, 7, pfPerfilA, miDeterminacaoFiscos,
         QStringList{"|H001|0|", "|H005|31072012|1000,00|05|", kH010} + kComplementos +
             QStringList{"|H990|7|"}},
        {"motivo final do periodo", vlVersao113, 2014, 12, pfPerfilA, miFinalPeriodo,
         QStringList{"|H001|0|", "|H005|31072012|1000,00|01|", kH010} + kComplementos +
             QStringList{"|H990|7|"}},
        {"controle de ST", vlVersao113, 2015, 1, pfPerfilA, miControleMercadoriaSujeitaST,
         QStringList{"|H001|0|", "|H005|31072012|1000,00|06|", kH010 + "0,00|"} + kComplementos +
             QStringList{"|H990|7|"}},
        {"versao 104 em 06/2012",
         vlVersao104,
         2012,
         6,
         pfPerfilA,
         miDeterminacaoFiscos,
         {"|H001|0|", "|H005|31072012|1000,00|", kH010, "|H990|4|"}},
        {"versao 103, perfil D",
         vlVersao103,
         2012,
         6,
         pfPerfilD,
         miFinalPeriodo,
         {"|H001|0|", "|H005|31072012|1000,00|05|", kH010, "|H990|4|"}},
        {"versao 103, perfil A",
         vlVersao103,
         2012,
         6,
         pfPerfilA,
         miBaixaCadastral,
         {"|H001|0|", "|H005|31072012|1000,00|", kH010, "|H990|4|"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        BlocoH t(c.versao, c.ano, c.mes, c.perfil);
        InventarioH(t.b, Data(2012, 7, 31), c.motivo);
        EXPECT_EQ(t.Escrever(), c.linhas);
        // Derived from the number of expected lines, so a new case of another length needs this
        // rule changed too.
        const bool complementos = c.linhas.size() == 7;
        EXPECT_EQ(t.b.RegistroH005Count, 1);
        EXPECT_EQ(t.b.RegistroH010Count, 1);
        EXPECT_EQ(t.b.RegistroH011Count, complementos ? 1 : 0);
        EXPECT_EQ(t.b.RegistroH020Count, complementos ? 1 : 0);
        // Read by record code, so that the lookup in Contagem is exercised along with the counter
        // fields.
        EXPECT_EQ(t.b.Contagem("H030"), complementos ? 1 : 0);
        // The records stay in the tree after writing.
        EXPECT_EQ(t.b.RegistroH001().RegistroH005.Count(), 1);
    }
}

// A zero inventory date is written as an empty field, and the item lookup distinguishes upper and
// lower case.
TEST(BlocoHTest, DataZeradaELocalizaRegistro) {
    BlocoH t(vlVersao117, 2024, 3);
    InventarioH(t.b, 0, miFinalPeriodo);
    EXPECT_EQ(t.Escrever().value(1), "|H005||1000,00|01|");
    // This reference points into the record tree, so it is used only before LimpaRegistros.
    const TRegistroH010List& itens = t.b.RegistroH001().RegistroH005[0]->RegistroH010;
    EXPECT_TRUE(itens.LocalizaRegistro("I1"));
    EXPECT_FALSE(itens.LocalizaRegistro("i1"));
    t.b.LimpaRegistros();
    EXPECT_EQ(t.b.RegistroH005Count, 0);
    EXPECT_EQ(t.b.RegistroH030Count, 0);
    EXPECT_EQ(t.b.RegistroH990().QTD_LIN_H, 0);
    EXPECT_TRUE(t.b.RegistroH001().RegistroH005.Vazia());
    EXPECT_EQ(t.b.RegistroH001().IND_MOV, imSemDados);
    // A cleared block writes the same two lines as a new one, with nothing left over from the
    // first writing.
    EXPECT_EQ(t.Escrever(), (QStringList{"|H001|1|", "|H990|2|"}));
}

// A missing direct parent raises the plain error with both records; without any H005 the
// complements get the defined exception.
TEST(BlocoHTest, FilhoSemPai) {
    // Here antes prepares the parents that exist, novo makes the failing call, and propria is true
    // where the plain error is expected rather than EFxSPEDFiscalException.
    struct Caso {
        std::function<void(TBloco_H&)> antes;
        std::function<void(TBloco_H&)> novo;
        const char* filho;
        const char* pai;
        bool propria;
    } casos[] = {
        {[](TBloco_H&) {}, [](TBloco_H& b) { b.RegistroH010New(); }, "H010", "H005", true},
        {[](TBloco_H& b) { b.RegistroH005New(); }, [](TBloco_H& b) { b.RegistroH020New(); }, "H020",
         "H010", true},
        {[](TBloco_H& b) { b.RegistroH005New(); }, [](TBloco_H& b) { b.RegistroH011New(); }, "H011",
         "H010", true},
        {[](TBloco_H& b) { b.RegistroH005New(); }, [](TBloco_H& b) { b.RegistroH030New(); }, "H030",
         "H010", true},
        {[](TBloco_H&) {}, [](TBloco_H& b) { b.RegistroH011New(); }, "H011", "H005", false},
    };
    for (const Caso& c : casos) {
        // A fresh block for each case keeps parents made by an earlier case from hiding the error.
        TBloco_H b;
        c.antes(b);
        try {
            c.novo(b);
            ADD_FAILURE() << c.filho;
        } catch (const platform::base::EErro& e) {
            EXPECT_EQ(e.Mensagem(),
                      QStringLiteral("O registro %1 deve ser filho do registro %2, e não existe "
                                     "nenhum %2 pai!")
                          .arg(QLatin1String(c.filho), QLatin1String(c.pai)));
            // The catch by base reference takes both error types, so the dynamic cast is what
            // tells them apart.
            EXPECT_EQ(dynamic_cast<const EFxSPEDFiscalException*>(&e) == nullptr, c.propria)
                << c.filho;
        }
    }
}

}  // namespace
}  // namespace tools::sped::efd
