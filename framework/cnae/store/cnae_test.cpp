/*
 * Checks the seeded reference data against a real database, and the display of CNAE codes without
 * one. The ReferenciaTest cases read the CNAE tree through the store functions, and the states,
 * cities and posting nature by direct SQL. CodigoCNAETest is driven by a table of code and
 * expected text.
 */
#include "framework/cnae/store/cnae.h"

#include "framework/cnae/core/codigo_cnae.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/fxutil/ibge_uf.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QSet>

namespace framework {
namespace {

// The reference rows of a new database: CNAE tree, states, cities, posting nature 1.
class ReferenciaTest : public teste::TesteComBanco<teste::BancoSessao> {};

TEST_F(ReferenciaTest, TreeHasEveryDivisionOnTopAndEverySubclassUnderItsDivision) {
    const auto nos = LerArvoreCNAE();
    QSet<int> divisoes;
    QSet<int> ids;
    int subclasses = 0;
    // No division has this value, so a subclass listed before the first division fails the
    // comparison below.
    int ultimaDivisao = -1;
    for (const auto& no : nos) {
        EXPECT_FALSE(ids.contains(no.ID));
        ids.insert(no.ID);
        if (no.ID_CNAE <= 99) {
            EXPECT_EQ(no.PARENT_ID, -1);
            EXPECT_NE(no.IMAGE_IDX, 1);
            divisoes.insert(no.ID_CNAE);
            ultimaDivisao = no.ID_CNAE;
        } else {
            ++subclasses;
            EXPECT_EQ(no.IMAGE_IDX, 1);
            // The division is the code without its last five digits: 4711302 / 100000 = 47, and
            // 111301 / 100000 = 1.
            EXPECT_EQ(no.PARENT_ID, no.ID_CNAE / 100000);
            // Listed right after its division.
            EXPECT_EQ(no.PARENT_ID, ultimaDivisao) << no.ID_CNAE;
        }
    }
    EXPECT_EQ(divisoes.size(), 87);
    EXPECT_EQ(subclasses, 1332);
    // A second pass, because divisoes is complete only after the first one.
    for (const auto& no : nos) {
        if (no.ID_CNAE > 99) {
            EXPECT_TRUE(divisoes.contains(no.PARENT_ID)) << no.ID_CNAE;
        }
    }
    const auto varejo =
        std::find_if(nos.begin(), nos.end(), [](const TNoCNAE& n) { return n.ID_CNAE == 4711302; });
    // An assertion rather than an expectation, since the iterator is dereferenced next.
    ASSERT_NE(varejo, nos.end());
    EXPECT_EQ(varejo->PARENT_ID, 47);
    EXPECT_EQ(varejo->DESCRICAO,
              QStringLiteral("COMÉRCIO VAREJISTA DE MERCADORIAS EM GERAL, COM PREDOMINÂNCIA DE "
                             "PRODUTOS ALIMENTÍCIOS - SUPERMERCADOS"));
}

TEST_F(ReferenciaTest, FilterListsOnlySubclassesWhoseDescriptionContainsTheText) {
    const auto nos = LerArvoreCNAE(QStringLiteral("SUPERMERCADOS"));
    ASSERT_FALSE(nos.isEmpty());
    for (const auto& no : nos) {
        EXPECT_GT(no.ID_CNAE, 99);
        EXPECT_TRUE(no.DESCRICAO.contains(QStringLiteral("SUPERMERCADOS")));
    }
    // A description holding ";" came through the seed whole.
    const auto gas = LerArvoreCNAE(QStringLiteral("GÁS; PROC"));
    ASSERT_EQ(gas.size(), 1);
    EXPECT_EQ(gas.first().ID_CNAE, 3520401);
    // The stored descriptions are in upper case and LIKE tells the cases apart, so lower-case text
    // finds nothing.
    EXPECT_TRUE(LerArvoreCNAE(QStringLiteral("supermercados")).isEmpty());
}

TEST_F(ReferenciaTest, CNAECadastradoKnowsTheSeededCodes) {
    // Subclasses and divisions are both rows of the table. The match is on the whole code: 4 is
    // not found although 47 is.
    EXPECT_TRUE(CNAECadastrado(4711302));
    EXPECT_TRUE(CNAECadastrado(47));
    EXPECT_FALSE(CNAECadastrado(4711399));
    EXPECT_FALSE(CNAECadastrado(4));
}

TEST_F(ReferenciaTest, StatesCitiesAndDefaultNature) {
    platform::db::Connection c(banco_->Params());
    platform::db::Query q(c);
    q.Open("select UF_IDUF, UF_DESCRICAO, UF_CODIBGE from TBUF order by UF_IDUF");
    int estados = 0;
    for (; !q.Eof(); q.Next(), ++estados) {
        const QString uf = q.Fields(0).AsString();
        // The expected code and name come from the fxutil table, so this also keeps that table and
        // the seeded rows in step.
        EXPECT_EQ(q.Fields(2).AsInteger(), platform::fxutil::CodigoIBGEDaUF(uf)) << qPrintable(uf);
        EXPECT_EQ(q.Fields(1).AsString(), platform::fxutil::NomeDaUF(uf)) << qPrintable(uf);
    }
    q.Close();
    EXPECT_EQ(estados, 27);

    EXPECT_EQ(banco_->Scalar("select count(*) from TBCIDADE").toInt(), 5571);
    // Every city lies in the state of its code's first two digits.
    EXPECT_EQ(banco_
                  ->Scalar("select count(*) from TBCIDADE c join TBUF u on u.UF_IDUF = "
                           "c.CID_UF where u.UF_CODIBGE = c.CID_CODIBGE / 100000")
                  .toInt(),
              5571);
    // A name with an apostrophe and an accented letter, to show that both survive the seeding.
    EXPECT_EQ(
        banco_->Scalar("select CID_DESCRICAO from TBCIDADE where CID_CODIBGE = 2705705").toString(),
        QStringLiteral("Olho d'Água das Flores"));
    EXPECT_EQ(banco_->Scalar("select CID_UF from TBCIDADE where CID_CODIBGE = 3550308").toString(),
              "SP");
    EXPECT_EQ(banco_->Scalar("select count(*) from TBNATLANCAMENTO where NTL_IDNATLANCAMENTO = 1")
                  .toInt(),
              1);
}

struct CasoCodigo {
    int codigo;
    const char* texto;
};
class CodigoCNAETest : public ::testing::TestWithParam<CasoCodigo> {};

TEST_P(CodigoCNAETest, ShowsSubclassesPunctuatedAndDivisionsWithTwoDigits) {
    EXPECT_EQ(TextoCodigoCNAE(GetParam().codigo), QString::fromLatin1(GetParam().texto));
}

// 100 is the lowest code treated as a subclass: filled to 0000100, it shows as 00.00-1/00. 111301
// needs one leading zero, and 5 takes the two-digit form.
INSTANTIATE_TEST_SUITE_P(Codigos, CodigoCNAETest,
                         ::testing::Values(CasoCodigo{4711302, "47.11-3/02"},
                                           CasoCodigo{111301, "01.11-3/01"}, CasoCodigo{47, "47"},
                                           CasoCodigo{5, "05"}, CasoCodigo{100, "00.00-1/00"}));

}  // namespace
}  // namespace framework
