/*
 * Exercises the loading of a user, its rights, its layout file and the session functions against a
 * test database. Each test inserts a user of its own; several then change the rows directly to see
 * what a reload or a fresh query makes of them. The session user and its started flag outlive a
 * single test, so the fixture ends the session after each one. The layout file goes to the suite's
 * folder, which takes setting its path before the first load.
 */
#include "framework/session/store/usuario.h"

#include "framework/startup/core/app_info.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/db/query.h"

#include <gtest/gtest.h>
#include <QFile>

namespace framework {
namespace {

class UsuarioTest : public teste::TesteComBanco<teste::BancoSessao> {
protected:
    // Also covers a test that stopped halfway; where no session was started, this merely frees the
    // object.
    void TearDown() override { EncerrarUsuarioSessao(); }

    // A user loaded with the layout file in the suite's folder.
    static std::unique_ptr<TUsuario> Carregar(int codigo) {
        auto u = std::make_unique<TUsuario>();
        // Has to come before SetCodigo, which already writes the file; otherwise it would land in
        // the program's folder.
        u->SetArquivoLayout(banco_->Pasta() + "/layout.ini");
        u->SetCodigo(codigo);
        return u;
    }
    // Reads on a separate connection, so it sees what the code under test has committed. The
    // result holds the connected flag, the computer name and the address, in that order; the
    // user's row must exist.
    static QVariantList Estado(int codigo) {
        platform::db::Connection c(banco_->Params());
        platform::db::Query q(c);
        q.Open(
            "select USU_CONECTADO, USU_TERMINAL, USU_TERMINALIP from TBUSUARIO "
            "where USU_IDUSUARIO = :ID",
            {codigo});
        return {q.Fields(0).Value(), q.Fields(1).Value(), q.Fields(2).Value()};
    }
};
struct TipoMaster {
    const char* tipo;
    bool master;
};
// The fixture is already a test class, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second test base.
class UsuarioTipoTest : public UsuarioTest, public ::testing::WithParamInterface<TipoMaster> {};

// Only "M" is the master user; a master without rights rows may do everything, any other
// user without rights nothing.
TEST_P(UsuarioTipoTest, MasterOnlyForTypeM) {
    const auto& p = GetParam();
    // Static so that it goes on counting from one parameter to the next: the users become TIPO1,
    // TIPO2 and so on in the shared database.
    static int n = 0;
    const int codigo = banco_->InserirUsuario(QStringLiteral("TIPO%1").arg(++n), "", p.tipo);
    const auto u = Carregar(codigo);
    EXPECT_EQ(u->Codigo(), codigo);
    EXPECT_EQ(u->Master(), p.master);
    EXPECT_EQ(u->Direitos()->Count(), 0);
    const auto perm = u->Permissao("btnCadCliente");
    EXPECT_EQ(perm.Acessar, p.master);
    EXPECT_EQ(perm.Excluir, p.master);
    EXPECT_EQ(perm.GerarArquivo, p.master);
}

// "m" and "M " pin down that neither case nor a trailing blank is forgiven.
INSTANTIATE_TEST_SUITE_P(Tipos, UsuarioTipoTest,
                         ::testing::Values(TipoMaster{"M", true}, TipoMaster{"S", false},
                                           TipoMaster{"U", false}, TipoMaster{"m", false},
                                           TipoMaster{"M ", false}));

TEST_F(UsuarioTest, LoadsProfileAndRightsInMenuOrder) {
    const int codigo = banco_->InserirUsuario("DIREITOS", "", "S");
    banco_->Exec(
        "update TBUSUARIO set USU_ALTPRECOVENDA = 'S', USU_FIXACLIENTE = 'S', "
        "USU_VLRJURO = 1.2345, USU_DESCONTOMAXIMO = 10.5, USU_TPJURO = 'V', "
        "USU_HISTORICO = 'HISTORICO PADRAO', USU_IDNATLANCAMENTO = 7 "
        "where USU_IDUSUARIO = :ID",
        {codigo});
    // The flags are active, insert, alter, delete and print, so "S", "N", "S", "N", "S" must come
    // back as Ativo, Alterar and GerarArquivo only. The product goes in before the client to show
    // that the order comes from the query and not from insertion.
    banco_->Direito(codigo, "btnCadProduto", "S", "N", "S", "N", "S");
    banco_->Direito(codigo, "btnCadCliente", "S", "S", "N", "S", "N");
    banco_->Direito(codigo, "btnRelVendas", "N", "S", "S", "S", "S");

    const auto u = Carregar(codigo);
    EXPECT_EQ(u->Nome(), "DIREITOS");
    EXPECT_EQ(u->NomeCompleto(), "NOME DIREITOS");
    EXPECT_FALSE(u->Master());
    EXPECT_TRUE(u->AlteraPrecoVenda());
    EXPECT_FALSE(u->ContaRBaixaPergutarLancarDiferenca());
    EXPECT_EQ(u->ParamFinanceiro().Natureza, 7);
    EXPECT_EQ(u->ParamFinanceiro().JuroTipo, "V");
    // The raw value counts ten-thousandths: 1.2345 is 12345, and 10.5 below is 105000.
    EXPECT_EQ(u->ParamFinanceiro().JuroValor, platform::base::Currency::FromRaw(12345));
    EXPECT_EQ(u->ParamFinanceiro().VlrMaxDesconto, platform::base::Currency::FromRaw(105000));
    EXPECT_TRUE(u->ParamFinanceiro().Fixa);
    EXPECT_EQ(u->ParamFinanceiro().Historico, "HISTORICO PADRAO");

    // Held across the reload further down, to show that a list already handed out does not change.
    const auto d = u->Direitos();
    ASSERT_EQ(d->Count(), 3);
    EXPECT_EQ(d->Items(0)->Menu(), "btnCadCliente");
    EXPECT_EQ(d->Items(1)->Menu(), "btnCadProduto");
    EXPECT_EQ(d->Items(2)->Menu(), "btnRelVendas");
    const auto produto = d->Procurar("btnCadProduto");
    ASSERT_TRUE(produto);
    EXPECT_TRUE(produto->Ativo());
    EXPECT_FALSE(produto->Inserir());
    EXPECT_TRUE(produto->Alterar());
    EXPECT_FALSE(produto->Excluir());
    EXPECT_TRUE(produto->GerarArquivo());
    // The search for a menu is case-sensitive.
    EXPECT_FALSE(d->Procurar("btncadproduto"));

    const auto cliente = u->Permissao("btnCadCliente");
    EXPECT_TRUE(cliente.Acessar);
    EXPECT_TRUE(cliente.Inserir);
    EXPECT_FALSE(cliente.Alterar);
    EXPECT_TRUE(cliente.Excluir);
    // A right that is not active opens nothing, whatever its other flags.
    const auto vendas = u->Permissao("btnRelVendas");
    EXPECT_FALSE(vendas.Acessar);
    EXPECT_FALSE(vendas.Inserir);

    // A reload replaces the list; the old holder keeps a valid right.
    banco_->Exec("execute procedure SP_TBUSUARIODIREITO_EXCLUIRTUDO(:U)", {codigo});
    u->Atualizar();
    EXPECT_EQ(u->Direitos()->Count(), 0);
    EXPECT_EQ(produto->Menu(), "btnCadProduto");
    EXPECT_EQ(d->Count(), 3);
}

TEST_F(UsuarioTest, RightsOfAnUnknownUserAreRefused) {
    try {
        ConsultarDireitos(999999);
        FAIL();
    } catch (const ECodigoUsuarioInvalido& e) {
        EXPECT_EQ(e.Mensagem(), "Código do usuário informado não é válido!");
    }
    // The counterpart of the unknown code: a user that exists but has no rights gives an empty
    // list and no error.
    const int codigo = banco_->InserirUsuario("SEMDIREITO", "");
    EXPECT_EQ(ConsultarDireitos(codigo)->Count(), 0);
}

TEST_F(UsuarioTest, ADeletedUserClearsOnReload) {
    const int codigo = banco_->InserirUsuario("APAGADO", "", "M");
    banco_->Direito(codigo, "btnCadCliente", "S", "S", "S", "S", "S");
    const auto u = Carregar(codigo);
    EXPECT_EQ(u->Direitos()->Count(), 1);
    banco_->Exec("delete from TBUSUARIO where USU_IDUSUARIO = :ID", {codigo});
    u->Atualizar();
    // The code itself is reset too, not just the properties, so the object no longer points at the
    // deleted row.
    EXPECT_EQ(u->Codigo(), 0);
    EXPECT_EQ(u->Nome(), "");
    EXPECT_FALSE(u->Master());
    EXPECT_EQ(u->Direitos()->Count(), 0);
}

TEST_F(UsuarioTest, LayoutIsWrittenAndAnEmptyOneLeavesThePreviousFile) {
    const QString arquivo = banco_->Pasta() + "/layout.ini";
    // Removes what an earlier test may have left, so the file read below can only come from this
    // load.
    QFile::remove(arquivo);
    const int comLayout = banco_->InserirUsuario("LAYOUT", "");
    banco_->Exec("update TBUSUARIO set USU_LAYOUTTELA = :L where USU_IDUSUARIO = :ID",
                 {QByteArray("[Grade]\r\nLargura=10"), comLayout});
    // Only the effect on the file matters; the returned user is dropped at once.
    Carregar(comLayout);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[Grade]\r\nLargura=10\r\n"));
    f.close();

    // This user has no stored layout, so the file written for the one before must survive
    // unchanged.
    Carregar(banco_->InserirUsuario("SEMLAYOUT", ""));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[Grade]\r\nLargura=10\r\n"));
}

TEST_F(UsuarioTest, SessionMarksConnectedThenDisconnectedWithNulls) {
    const int codigo = banco_->InserirUsuario("SESSAO", "", "S");
    CriarUsuarioSessao();
    // Set on the object before the login; IniciarUsuarioSessao keeps that object and so writes to
    // this path.
    UsuarioSessao().SetArquivoLayout(banco_->Pasta() + "/layout.ini");
    IniciarUsuarioSessao(codigo);
    EXPECT_TRUE(SessaoIniciada());
    EXPECT_EQ(UsuarioSessao().Nome(), "SESSAO");
    const auto conectado = Estado(codigo);
    EXPECT_EQ(conectado[0].toString(), "S");
    EXPECT_EQ(conectado[1].toString(), NomeTerminal());
    EXPECT_EQ(conectado[2].toString(), EnderecoIPLocal());

    EncerrarUsuarioSessao();
    EXPECT_FALSE(SessaoIniciada());
    // The session object was freed, so this call makes a new, empty one, which TearDown frees.
    EXPECT_EQ(UsuarioSessao().Codigo(), 0);
    const auto desconectado = Estado(codigo);
    EXPECT_EQ(desconectado[0].toString(), "N");
    EXPECT_TRUE(desconectado[1].isNull());
    EXPECT_TRUE(desconectado[2].isNull());
}

// The user's row is locked by another workstation: connecting fails with the session
// error, the session still counts as started, and the exit disconnects the user.
TEST_F(UsuarioTest, AFailedConnectStillDisconnectsAtExit) {
    const int codigo = banco_->InserirUsuario("TRAVADO", "", "U");
    platform::db::Connection outra(banco_->Params());
    outra.StartTransaction();
    // Left uncommitted, this update keeps the row locked. Reading it still works, so the first
    // load succeeds and the failure comes from the update in Conectar.
    outra.ExecSQL("update TBUSUARIO set USU_NOME = 'X' where USU_IDUSUARIO = :ID", {codigo});
    CriarUsuarioSessao();
    UsuarioSessao().SetArquivoLayout(banco_->Pasta() + "/layout.ini");
    try {
        IniciarUsuarioSessao(codigo);
        FAIL();
    } catch (const EUsuarioSessao& e) {
        // Only the start is compared, because the database's own message follows it.
        EXPECT_TRUE(
            e.Mensagem().startsWith("Ocorreu o seguinte erro ao atualizar o estado do usuário:\r"))
            << e.what();
    }
    EXPECT_TRUE(SessaoIniciada());
    // Releases the lock, without which the disconnection at the end would fail as well.
    outra.Commit();
    // The failed connect wrote nothing, so the mark is set by hand; the "N" checked below can then
    // only come from the exit.
    banco_->Exec("update TBUSUARIO set USU_CONECTADO = 'S' where USU_IDUSUARIO = :ID", {codigo});
    EncerrarUsuarioSessao();
    EXPECT_EQ(Estado(codigo)[0].toString(), "N");
}

TEST_F(UsuarioTest, SettlementFlagsAreReadAtEachCall) {
    const int codigo = banco_->InserirUsuario("BAIXA", "");
    const auto u = Carregar(codigo);
    EXPECT_FALSE(u->HabilitaCampoDescontoeJurosLiquidacaTitulo());
    banco_->Exec(
        "update TBUSUARIO set USU_ALT_DESCEJUROS_BAIXATITULO = 'S', "
        "USU_CONTARBAIXALANCADIFERENCA = 'S' where USU_IDUSUARIO = :ID",
        {codigo});
    // No reload happens between the change and these calls, so a value kept in the object would
    // still be false.
    EXPECT_TRUE(u->HabilitaCampoDescontoeJurosLiquidacaTitulo());
    EXPECT_TRUE(u->HabilitaPerguntaLancarDiferenca());
}

}  // namespace
}  // namespace framework
