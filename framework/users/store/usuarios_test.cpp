/*
 * Tests the user store by writing through its functions and reading the result back, partly with
 * the store's own readers and partly with plain SQL on the fixture's database. The fixture's
 * helpers scramble passwords with the test key, save profiles, and turn stored rights and thrown
 * errors into values that can be compared. Googletest builds a new fixture object for each test,
 * so the row counts expected here do not depend on the order of the tests. The checks made before
 * a save are tested apart from the database, with a lambda that counts its calls.
 */
#include "framework/users/store/usuarios.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/embaralhar_senha.h"
#include "framework/testing/banco_sessao_teste.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

using platform::base::Currency;

class UsuariosTest : public ::testing::Test {
protected:
    // Scrambles with the test key, so a test that later checks or changes the password has to pass
    // the same key to AlterarSenhaUsuario instead of leaving its default.
    QString Senha(const QString& senha) {
        return EmbaralharSenha(kEmbaralhar, senha, teste::kChaveTeste);
    }
    TPerfilUsuario Perfil(const QString& apelido) {
        auto p = TPerfilUsuario::Novo(false);
        p.Apelido = apelido;
        p.Nome = QStringLiteral("Nome de ") + apelido;
        // The three amounts differ, so a save or load that swapped two of these columns would fail
        // the equality check of the round trip.
        p.ComissaoPrazo = Currency::FromRaw(25000);
        p.DescontoMaximo = Currency::FromRaw(1000000);
        p.Juro = Currency::FromRaw(12345);
        p.TaxaJuro = "M";
        p.AlteraPreco = "S";
        return p;
    }
    // Sends a password only for code 0; for an existing user the senha argument is ignored. An
    // exception from the save leaves before the check of indeterminada and reaches the caller,
    // usually Mensagem.
    int Gravar(int codigo, const TPerfilUsuario& p, const QList<TDireitoPerfilUsuario>& direitos,
               bool atualizar, const QString& senha = QStringLiteral("123")) {
        bool indeterminada = false;
        const int c = GravarPerfilUsuario(codigo, p, codigo == 0 ? Senha(senha) : QString(),
                                          indeterminada, direitos, atualizar);
        EXPECT_FALSE(indeterminada);
        return c;
    }
    // Copies the stored rights in the order ConsultarDireitos returns them. The tests compare
    // whole lists, so order counts as well as the flags.
    QList<TDireitoPerfilUsuario> Direitos(int codigo) {
        QList<TDireitoPerfilUsuario> lista;
        const auto d = ConsultarDireitos(codigo);
        for (int i = 0; i < d->Count(); ++i) {
            const auto r = d->Items(i);
            lista.append({r->Menu(), r->Ativo(), r->Inserir(), r->Alterar(), r->Excluir(),
                          r->GerarArquivo()});
        }
        return lista;
    }
    // Returns the member itself and not a copy: after Sessao(chefe), a later use of sessao_ still
    // acts for chefe.
    TUsuario& Sessao(int codigo) {
        sessao_.SetArquivoLayout(banco_.Pasta() + "/layout.ini");
        sessao_.SetCodigo(codigo);
        return sessao_;
    }
    // Gives "sem erro" when f throws nothing, so a missing error shows up as a plain text
    // mismatch. The DbError handler stands first so that its text comes from Mensagem() and not
    // from what().
    static QString Mensagem(const std::function<void()>& f) {
        try {
            f();
        } catch (const platform::db::DbError& e) {
            return e.Mensagem();
        } catch (const std::exception& e) {
            return QString::fromStdString(e.what());
        }
        return QStringLiteral("sem erro");
    }

    // Declared before sessao_ and therefore destroyed after it, so the database object outlives
    // the session that was given a path in its folder.
    teste::BancoSessao banco_;
    TUsuario sessao_;
};

TEST(PerfilUsuarioTest, DefaultsAndRequiredFields) {
    const auto admin = TPerfilUsuario::Novo(true);
    EXPECT_EQ(admin.Tipo, "M");
    auto p = TPerfilUsuario::Novo(false);
    EXPECT_EQ(p.Tipo, "U");
    EXPECT_EQ(p.Ativo, "S");
    EXPECT_EQ(p.Natureza, 1);
    EXPECT_TRUE(p.TemNatureza);
    EXPECT_EQ(p.Historico, "HISTORICO PADRAO");
    EXPECT_EQ(p.TaxaJuro, "D");
    EXPECT_EQ(p.Pendencias(),
              QStringLiteral("Preencha os campos obrigatórios.\r\n\r\nApelido\r\nNome do usuário"));
    // Blanks around a nickname do not make it missing, while a name of blanks alone still counts
    // as empty.
    p.Apelido = " ANA ";
    p.Nome = "  ";
    EXPECT_EQ(p.Pendencias(),
              QStringLiteral("Preencha os campos obrigatórios.\r\n\r\nNome do usuário"));
    p.Nome = "Ana";
    EXPECT_TRUE(p.Pendencias().isEmpty());
}

TEST_F(UsuariosTest, ProfileAndRightsRoundTrip) {
    const QList<TDireitoPerfilUsuario> direitos{
        {"btnCadCliente", true, true, false, true, false},
        {"btnCadProduto", true, false, true, false, true},
        {"dxBarSubItem1", false, false, false, false, false}};
    auto perfil = Perfil("ANA");
    // Novo starts with nature 1, so both fields are cleared here. The column must then hold NULL
    // and not 0, and the profile read back must still compare equal.
    perfil.TemNatureza = false;
    perfil.Natureza = 0;
    const int codigo = Gravar(0, perfil, direitos, true);
    ASSERT_GT(codigo, 0);

    TPerfilUsuario lido;
    CarregarPerfilUsuario(codigo, lido);
    EXPECT_TRUE(lido == perfil);
    EXPECT_TRUE(
        banco_
            .Scalar("select USU_IDNATLANCAMENTO from TBUSUARIO where USU_IDUSUARIO = :C", {codigo})
            .isNull());
    EXPECT_EQ(banco_.Scalar("select USU_SKIN from TBUSUARIO where USU_IDUSUARIO = :C", {codigo})
                  .toString(),
              "MoneyTwins");
    // The third right has all its flags false and must come back too: a right that grants nothing
    // is still stored as a row.
    EXPECT_EQ(Direitos(codigo), direitos);

    // Saving without touching the rights leaves them; touching them rewrites all.
    perfil.Nome = "Ana Maria";
    perfil.TemNatureza = true;
    perfil.Natureza = 1;
    EXPECT_EQ(Gravar(codigo, perfil, {}, false), codigo);
    EXPECT_EQ(Direitos(codigo), direitos);
    CarregarPerfilUsuario(codigo, lido);
    EXPECT_EQ(lido.Nome, "Ana Maria");
    EXPECT_EQ(lido.Natureza, 1);
    const QList<TDireitoPerfilUsuario> novos{{"btnCadProduto", true, true, true, true, true}};
    Gravar(codigo, perfil, novos, true);
    EXPECT_EQ(Direitos(codigo), novos);

    EXPECT_EQ(Mensagem([&] { CarregarPerfilUsuario(codigo + 100, lido); }),
              "Usuário não encontrado.");
}

TEST_F(UsuariosTest, SaveRefusesDuplicateNicknameStaleRowAndMissingPassword) {
    const int ana = Gravar(0, Perfil("ANA"), {}, false);
    const int beto = Gravar(0, Perfil("BETO"), {}, false);
    bool indeterminada = false;
    EXPECT_EQ(Mensagem([&] { Gravar(beto, Perfil("ANA"), {}, false); }), "Apelido já cadastrado.");
    EXPECT_EQ(Mensagem([&] { Gravar(0, Perfil("ANA"), {}, false); }), "Apelido já cadastrado.");
    // Its own nickname is no duplicate.
    EXPECT_EQ(Gravar(ana, Perfil("ANA"), {}, false), ana);
    // Calls the store directly because the Gravar helper would supply a password for code 0.
    EXPECT_EQ(
        Mensagem([&] { GravarPerfilUsuario(0, Perfil("CAIO"), {}, indeterminada, {}, false); }),
        "Informe a senha do usuário.");
    // No row has this code, so the update finds nothing to change and must fail instead of
    // inserting a user.
    EXPECT_EQ(Mensagem([&] { Gravar(beto + 50, Perfil("DORA"), {}, false); }),
              "Usuário indisponível para gravação. Atualize a lista.");
    // A refused save writes nothing, rights included.
    EXPECT_EQ(Mensagem([&] {
                  Gravar(beto, Perfil("ANA"), {{"btnX", true}}, true);
              }),
              "Apelido já cadastrado.");
    EXPECT_TRUE(Direitos(beto).isEmpty());
    // Five saves were refused above and none left a row, so only ANA and BETO are counted.
    EXPECT_EQ(banco_.Scalar("select count(*) from TBUSUARIO").toInt(), 2);
    EXPECT_FALSE(indeterminada);
}

TEST_F(UsuariosTest, ProcessingChecksPermissionFieldsAndPasswordBeforeSaving) {
    int chamadas = 0;
    // Takes the place of GravarPerfilUsuario, so the count shows which requests got past the
    // checks; 42 proves that the function's result is handed on.
    const TFuncaoGravacaoPerfil gravar = [&](int, const TPerfilUsuario&, const QString&, bool&,
                                             const QList<TDireitoPerfilUsuario>&, bool) {
        ++chamadas;
        return 42;
    };
    TSolicitacaoGravacaoPerfil s;
    s.Perfil = Perfil("ANA");
    s.SenhaInicial = Senha("1");
    bool indeterminada = false;
    // Neither the first administrator nor a master: refused. Each of the two conditions is enough
    // alone, as the next two calls show.
    EXPECT_THROW(ProcessarGravacaoPerfil(gravar, s, false, indeterminada, false),
                 EInvalidOpException);
    EXPECT_EQ(ProcessarGravacaoPerfil(gravar, s, true, indeterminada, false), 42);
    EXPECT_EQ(ProcessarGravacaoPerfil(gravar, s, false, indeterminada, true), 42);
    // An unknown outcome of an earlier commit blocks the save even when both permissions are
    // given.
    indeterminada = true;
    EXPECT_EQ(Mensagem([&] { ProcessarGravacaoPerfil(gravar, s, true, indeterminada, true); }),
              "Confira a lista de usuários antes de tentar novamente.");
    indeterminada = false;
    // The code is still 0 here, so the empty password is an error.
    s.SenhaInicial.clear();
    EXPECT_THROW(ProcessarGravacaoPerfil(gravar, s, false, indeterminada, true),
                 EArgumentException);
    s.Codigo = 7;  // an existing user keeps his password
    EXPECT_EQ(ProcessarGravacaoPerfil(gravar, s, false, indeterminada, true), 42);
    s.Perfil.Nome.clear();
    EXPECT_THROW(ProcessarGravacaoPerfil(gravar, s, false, indeterminada, true),
                 EArgumentException);
    // The three calls are the two permitted saves of a new user and the one with code 7; the
    // refused requests never reached the function.
    EXPECT_EQ(chamadas, 3);
}

TEST_F(UsuariosTest, FirstAdministratorIsDetectedApartFromTheBuiltInAccount) {
    EXPECT_FALSE(ExisteUsuarioCadastrado());
    banco_.InserirUsuario("KOVRAL", Senha("9"), "M");
    EXPECT_FALSE(ExisteUsuarioCadastrado());
    TSolicitacaoGravacaoPerfil s;
    s.Perfil = TPerfilUsuario::Novo(true);
    s.Perfil.Apelido = "CHEFE";
    s.Perfil.Nome = "Chefe";
    s.SenhaInicial = Senha("1234");
    bool indeterminada = false;
    // Master is false, so the save is allowed only by the first administrator argument. The type
    // "M" set by Novo(true) is what makes the session user a master afterwards.
    const int codigo =
        ProcessarGravacaoPerfil(GravarPerfilUsuario, s, true, indeterminada, /*Master=*/false);
    EXPECT_TRUE(ExisteUsuarioCadastrado());
    EXPECT_TRUE(Sessao(codigo).Master());
}

TEST_F(UsuariosTest, ListsOfUsersAndNaturesForTheDropDowns) {
    Gravar(0, Perfil("ZECA"), {}, false);
    Gravar(0, Perfil("ANA"), {}, false);
    platform::db::MemoryTable usuarios;
    CarregarListaUsuarios(usuarios);
    ASSERT_EQ(usuarios.RecordCount(), 2);
    usuarios.First();
    // ZECA was inserted first, so ANA in the first row shows the order by nickname.
    EXPECT_EQ(usuarios.Value("USU_APELIDO").toString(), "ANA");
    platform::db::MemoryTable naturezas;
    CarregarNaturezasLancamento(naturezas);
    ASSERT_EQ(naturezas.RecordCount(), 1);
    naturezas.First();
    EXPECT_EQ(naturezas.Value("NTL_IDNATLANCAMENTO").toInt(), 1);
}

TEST_F(UsuariosTest, PasswordChangeChecksCurrentPasswordAndConfirmation) {
    const int codigo = Gravar(0, Perfil("ANA"), {}, false, "1234");
    const QString& k = teste::kChaveTeste;
    EXPECT_EQ(AlterarSenhaUsuario(codigo, "9999", "5678", "5678", k), 1);
    // A missing user gives the same result as a wrong password.
    EXPECT_EQ(AlterarSenhaUsuario(codigo + 9, "1234", "5678", "5678", k), 1);
    EXPECT_EQ(AlterarSenhaUsuario(codigo, "1234", "5678", "5670", k), 2);
    EXPECT_EQ(AlterarSenhaUsuario(codigo, "1234", "5678", "5678", k), 0);
    const QString armazenada =
        banco_.Scalar("select USU_SENHA from TBUSUARIO where USU_IDUSUARIO = :C", {codigo})
            .toString();
    // The column holds the scrambled text, so it is unscrambled with the same key before
    // comparing.
    EXPECT_EQ(EmbaralharSenha(kDesembaralhar, armazenada, k), "5678");
    // The old password must stop working once the change has returned 0.
    EXPECT_EQ(AlterarSenhaUsuario(codigo, "1234", "0000", "0000", k), 1);
}

TEST_F(UsuariosTest, DeleteIsForMasterUsersAndReportsMissingAndReferencedRows) {
    const int chefe = banco_.InserirUsuario("CHEFE", Senha("1"), "M");
    const int comum = banco_.InserirUsuario("COMUM", Senha("1"), "U");
    const int alvo = Gravar(0, Perfil("ALVO"), {{"btnCadCliente", true}}, true);
    const int preso = Gravar(0, Perfil("PRESO"), {}, false);
    // The foreign key makes the database refuse to delete PRESO, which is how result 2 is
    // produced.
    banco_.Exec("create table TESTE_REFERENCIA (USUARIO integer references TBUSUARIO)");
    banco_.Exec("insert into TESTE_REFERENCIA (USUARIO) values (:U)", {preso});

    // A common user gets the exception, and the count after it shows that the row is still there.
    EXPECT_THROW(ExcluirUsuario(alvo, Sessao(comum)), EInvalidOpException);
    EXPECT_EQ(
        banco_.Scalar("select count(*) from TBUSUARIO where USU_IDUSUARIO = :U", {alvo}).toInt(),
        1);
    EXPECT_EQ(ExcluirUsuario(alvo, Sessao(chefe)), 0);
    EXPECT_EQ(
        banco_.Scalar("select count(*) from TBUSUARIODIREITO where USD_IDUSUARIO = :U", {alvo})
            .toInt(),
        0);
    // sessao_ is still CHEFE from the call above, so the results 1 and 2 come from the rows and
    // not from a missing permission.
    EXPECT_EQ(ExcluirUsuario(alvo, sessao_), 1);
    EXPECT_EQ(ExcluirUsuario(preso, sessao_), 2);
    EXPECT_EQ(
        banco_.Scalar("select count(*) from TBUSUARIO where USU_IDUSUARIO = :U", {preso}).toInt(),
        1);
}

}  // namespace
}  // namespace framework
