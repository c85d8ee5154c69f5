/*
 * Tests the menu use counter and the saved tabs of a user against a test database. Each test gets
 * its own fixture with one user, and the calls under test reach the data through the connection
 * definition name, while banco_ prepares rows and reads back what was stored. The tab tests check
 * both the stored text and what is loaded from it.
 */
#include "framework/shell/store/menu_frequente.h"

#include "framework/testing/banco_sessao_teste.h"
#include "framework/shell/store/sessao_abas.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

class UsoMenusTest : public ::testing::Test {
protected:
    void SetUp() override { usuario_ = banco_.InserirUsuario("ANA", "00"); }

    // Writes the row directly, since Registrar would stamp the current time and the order tests
    // need chosen counts and dates.
    void Uso(const QString& menu, int acessos, const QString& ultimo) {
        banco_.Exec(
            "insert into TBUSUARIOMENUACESSO (USU_IDUSUARIO, MENU_ID, ACESSOS, ULTIMO_ACESSO) "
            "values (:U, :M, :A, :T)",
            {usuario_, menu, acessos, QDateTime::fromString(ultimo, Qt::ISODate)});
    }
    QStringList Listar() {
        // The leftover entry must vanish even when the listing fails, so the empty result expected
        // after a failure also proves the clearing.
        QStringList menus{"lixo"};
        TMenuFrequente::Listar(kDefinicaoConexao, usuario_, menus);
        return menus;
    }

    teste::BancoSessao banco_;
    int usuario_ = 0;
};

TEST_F(UsoMenusTest, RegistrarCountsEachUseOfTheUser) {
    // The first pass inserts the row with 1 and the next two raise it to 3.
    for (int i = 0; i < 3; ++i) {
        TMenuFrequente::Registrar(kDefinicaoConexao, usuario_, "navi_btnCadCliente");
    }
    TMenuFrequente::Registrar(kDefinicaoConexao, usuario_, "navi_btnCadProduto");
    const int outro = banco_.InserirUsuario("BETO", "00");
    // The same menu for another user goes to a row of its own, leaving the first user's counts and
    // order alone.
    TMenuFrequente::Registrar(kDefinicaoConexao, outro, "navi_btnCadProduto");

    EXPECT_EQ(banco_
                  .Scalar("select ACESSOS from TBUSUARIOMENUACESSO where USU_IDUSUARIO = :U "
                          "and MENU_ID = 'navi_btnCadCliente'",
                          {usuario_})
                  .toInt(),
              3);
    EXPECT_FALSE(banco_
                     .Scalar("select ULTIMO_ACESSO from TBUSUARIOMENUACESSO where "
                             "USU_IDUSUARIO = :U and MENU_ID = 'navi_btnCadProduto'",
                             {outro})
                     .isNull());
    EXPECT_EQ(Listar(), QStringList({"navi_btnCadCliente", "navi_btnCadProduto"}));
}

TEST_F(UsoMenusTest, ListOrdersByCountThenLatestUseThenName) {
    Uso("navi_c", 5, "2024-01-01T10:00:00");
    Uso("navi_b", 5, "2024-03-01T10:00:00");
    Uso("navi_z", 2, "2024-02-01T10:00:00");
    Uso("navi_a", 2, "2024-02-01T10:00:00");
    Uso("navi_top", 9, "2023-01-01T10:00:00");
    // navi_top leads with 9 despite having the oldest date. With 5 each, March puts navi_b before
    // navi_c; navi_a and navi_z tie on count and date, so the name decides.
    EXPECT_EQ(Listar(), QStringList({"navi_top", "navi_b", "navi_c", "navi_a", "navi_z"}));
}

TEST_F(UsoMenusTest, FailuresOnlyReachTheLog) {
    // A user that does not exist: the row is refused, nothing is raised.
    EXPECT_NO_THROW(TMenuFrequente::Registrar(kDefinicaoConexao, 999, "navi_btnCadCliente"));
    EXPECT_EQ(banco_.Scalar("select count(*) from TBUSUARIOMENUACESSO").toInt(), 0);
    // A valid use first, so that a row existed before the table is dropped and the empty list at
    // the end comes from the failed query.
    TMenuFrequente::Registrar(kDefinicaoConexao, usuario_, "navi_btnCadCliente");
    banco_.Exec("drop table TBUSUARIOMENUACESSO");
    EXPECT_NO_THROW(TMenuFrequente::Registrar(kDefinicaoConexao, usuario_, "navi_btnCadCliente"));
    EXPECT_TRUE(Listar().isEmpty());
}

TEST_F(UsoMenusTest, SavedTabsRoundTripWithTheNavigationBarState) {
    // The outputs start with values opposite to those expected, so a user without a saved row must
    // have all three reset.
    bool recolhido = true;
    bool preferencia = true;
    QStringList abas{"lixo"};
    TSessaoAbasFireDAC::Carregar(kDefinicaoConexao, usuario_, recolhido, preferencia, abas);
    EXPECT_FALSE(recolhido);
    EXPECT_FALSE(preferencia);
    EXPECT_TRUE(abas.isEmpty());

    TSessaoAbasFireDAC::Salvar(kDefinicaoConexao, usuario_, true,
                               {"navi_btnCadCliente", "navi_configCentral"});
    // The bar state is stored as a first line of its own, ahead of the tabs, and every line ends
    // in CR LF. Loading must take that line out of the tab list.
    EXPECT_EQ(
        banco_.Scalar("select ABAS from TBUSUARIOSESSAOABAS where USU_IDUSUARIO = :U", {usuario_})
            .toString(),
        "@menu-lateral=recolhido\r\nnavi_btnCadCliente\r\nnavi_configCentral\r\n");
    TSessaoAbasFireDAC::Carregar(kDefinicaoConexao, usuario_, recolhido, preferencia, abas);
    EXPECT_TRUE(recolhido);
    EXPECT_TRUE(preferencia);
    EXPECT_EQ(abas, QStringList({"navi_btnCadCliente", "navi_configCentral"}));

    // A second save replaces the row.
    TSessaoAbasFireDAC::Salvar(kDefinicaoConexao, usuario_, false, {});
    TSessaoAbasFireDAC::Carregar(kDefinicaoConexao, usuario_, recolhido, preferencia, abas);
    EXPECT_FALSE(recolhido);
    // The preference flag tells that a bar state was saved, not which one: it stays true although
    // the bar is saved as not collapsed and there are no tabs.
    EXPECT_TRUE(preferencia);
    EXPECT_TRUE(abas.isEmpty());
    EXPECT_EQ(banco_.Scalar("select count(*) from TBUSUARIOSESSAOABAS").toInt(), 1);
}

TEST_F(UsoMenusTest, MemoOfOlderVersionsIsAPlainListWithoutPreference) {
    // No bar state line at the start and no line break at the end: both names must still load as
    // tabs, with the two flags reset to false.
    banco_.Exec("insert into TBUSUARIOSESSAOABAS (USU_IDUSUARIO, ABAS) values (:U, :A)",
                {usuario_, QStringLiteral("navi_btnCadCliente\r\nnavi_btnCadProduto")});
    bool recolhido = true;
    bool preferencia = true;
    QStringList abas;
    TSessaoAbasFireDAC::Carregar(kDefinicaoConexao, usuario_, recolhido, preferencia, abas);
    EXPECT_FALSE(recolhido);
    EXPECT_FALSE(preferencia);
    EXPECT_EQ(abas, QStringList({"navi_btnCadCliente", "navi_btnCadProduto"}));
}

}  // namespace
}  // namespace framework
