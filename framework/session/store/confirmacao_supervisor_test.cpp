/*
 * Tests the supervisor confirmation against a test database: when to ask, which user types may
 * confirm, how failures are counted, and the any-user and logon modes. Usuario stores passwords
 * scrambled with kChaveTeste and Dialogo hands the same key to the object under test, so the real
 * unscrambling runs in Confirmar. The fixture resets tables, environment and session around each
 * test.
 */
#include "framework/session/store/confirmacao_supervisor.h"

#include "framework/session/store/usuario.h"
#include "framework/startup/core/config_registro.h"
#include "framework/startup/core/embaralhar_senha.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/banco_suite_teste.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

using teste::kChaveTeste;

class ConfirmacaoSupervisorTest : public teste::TesteComBanco<teste::BancoSessao> {
protected:
    void SetUp() override {
        // The environment belongs to the whole process, so TearDown removes the variable again.
        qputenv("BACKOFFICE_REGISTRY_DIR", registro_.path().toUtf8());
        // Users left by another test could turn an expected SemSupervisor into ExibirDialogo.
        banco_->Exec("delete from TBUSUARIO");
        banco_->Exec("delete from TBEMPRESA");
    }
    void TearDown() override {
        // The logon test starts a session that would otherwise outlive it and break the
        // expectation elsewhere that none is started.
        EncerrarUsuarioSessao();
        qunsetenv("BACKOFFICE_REGISTRY_DIR");
    }
    // Returns the new user's code, which the tests compare with UsuarioConfirmado.
    static int Usuario(const QString& apelido, const QString& senha, const QString& tipo) {
        return banco_->InserirUsuario(apelido, EmbaralharSenha(kEmbaralhar, senha, kChaveTeste),
                                      tipo);
    }
    // The returned object refers to preferencias_, so it must not outlive the fixture.
    TConfirmacaoSupervisor Dialogo(bool verificarUsuario, bool verificarAdmin, bool logon) {
        return TConfirmacaoSupervisor(verificarUsuario, verificarAdmin, logon, preferencias_,
                                      [] { return kChaveTeste; });
    }

    QTemporaryDir registro_;
    TConfigRegistro preferencias_;
};
TEST_F(ConfirmacaoSupervisorTest, TheCompanySettingAndTheSupervisorsDecideWhetherToAsk) {
    // With an ordinary user present, SemSupervisor below proves that the type is checked, not
    // merely that the table has rows.
    Usuario("COMUM", "1", "U");
    // No company row, or a company that does not require it: true without a dialog.
    EXPECT_EQ(PrepararConfirmacaoSupervisor(true), TPreparoSupervisor::Dispensada);
    // The code under test looks up company 1, so the row needs that id.
    banco_->Exec("insert into TBEMPRESA (EMP_IDEMPRESA, EMP_CONFIRMASUPERVISOR) values (1, 'N')");
    EXPECT_EQ(PrepararConfirmacaoSupervisor(true), TPreparoSupervisor::Dispensada);
    // Without respecting the setting the dialog is asked for anyway, but needs a supervisor.
    EXPECT_EQ(PrepararConfirmacaoSupervisor(false), TPreparoSupervisor::SemSupervisor);
    banco_->Exec("update TBEMPRESA set EMP_CONFIRMASUPERVISOR = 'S'");
    EXPECT_EQ(PrepararConfirmacaoSupervisor(true), TPreparoSupervisor::SemSupervisor);
    Usuario("CHEFE", "1", "S");
    EXPECT_EQ(PrepararConfirmacaoSupervisor(true), TPreparoSupervisor::ExibirDialogo);
}

// A stored user type and whether a user of that type may confirm.
struct TipoSupervisor {
    const char* tipo;
    bool aceito;
};
class ConfirmacaoTipoTest : public ConfirmacaoSupervisorTest,
                            public ::testing::WithParamInterface<TipoSupervisor> {};

TEST_P(ConfirmacaoTipoTest, OnlyAdministratorsAndSupervisorsMayConfirm) {
    const int codigo = Usuario("PESSOA", "s3", GetParam().tipo);
    auto d = Dialogo(false, true, false);
    const auto r = d.Confirmar("PESSOA", "s3");
    if (GetParam().aceito) {
        EXPECT_EQ(r.Situacao, TSituacaoConfirmacao::Confirmada);
        EXPECT_EQ(d.UsuarioConfirmado(), codigo);
    } else {
        EXPECT_EQ(r.Situacao, TSituacaoConfirmacao::Erro);
        EXPECT_EQ(r.Mensagem,
                  "Usuário não autorizado a continuar. O usuário deve ser um "
                  "administrador ou supervisor!");
        EXPECT_TRUE(r.LimparSenha);
        EXPECT_EQ(d.UsuarioConfirmado(), 0);
        // A refusal by type is no failed attempt, although the name and password were right and
        // the password field is cleared.
        EXPECT_EQ(d.Falhas(), 0);
    }
}

// "S " passes because only the first character is judged; " S" fails for the same reason. Lower
// case and an empty type are refused.
INSTANTIATE_TEST_SUITE_P(Tipos, ConfirmacaoTipoTest,
                         ::testing::Values(TipoSupervisor{"S", true}, TipoSupervisor{"M", true},
                                           TipoSupervisor{"S ", true}, TipoSupervisor{" S", false},
                                           TipoSupervisor{"U", false}, TipoSupervisor{"", false},
                                           TipoSupervisor{"s", false}));

TEST_F(ConfirmacaoSupervisorTest, ThreeFailuresCloseTheDialogAndANewDialogStartsAtZero) {
    Usuario("CHEFE", "ok1", "S");
    auto d = Dialogo(false, true, false);
    EXPECT_FALSE(TConfirmacaoSupervisor::PodeConfirmar("CHEFE", ""));
    EXPECT_TRUE(TConfirmacaoSupervisor::PodeConfirmar("CHEFE", "x"));
    // The three failures have different causes but share one counter. This first one is an unknown
    // name.
    const auto r1 = d.Confirmar("OUTRO", "ok1");
    EXPECT_EQ(r1.Situacao, TSituacaoConfirmacao::TentativaFalhou);
    EXPECT_EQ(r1.Mensagem, "Usuário não cadastrado.");
    EXPECT_TRUE(r1.LimparSenha);
    // The leading blank is not trimmed, so the name is unknown: the second failure.
    EXPECT_EQ(d.Confirmar(" CHEFE", "ok1").Mensagem, "Usuário não cadastrado.");
    // The password differs only in case. As the third failure it reaches kMaximoFalhas.
    const auto r3 = d.Confirmar("CHEFE", "OK1");
    EXPECT_EQ(r3.Situacao, TSituacaoConfirmacao::TentativasEsgotadas);
    EXPECT_EQ(r3.Mensagem, "Senha digitada não confere.");

    // The count belongs to the object and not to the user, so the same user can try again in a new
    // dialog.
    auto novo = Dialogo(false, true, false);
    EXPECT_EQ(novo.Falhas(), 0);
    EXPECT_EQ(novo.Confirmar("CHEFE", "x").Situacao, TSituacaoConfirmacao::TentativaFalhou);
    // One failure does not stop a later correct password from being accepted.
    EXPECT_EQ(novo.Confirmar("CHEFE", "ok1").Situacao, TSituacaoConfirmacao::Confirmada);
}

TEST_F(ConfirmacaoSupervisorTest, AnyUserOrLogonMode) {
    const int comum = Usuario("COMUM", "c1", "U");
    auto qualquer = Dialogo(true, false, false);
    EXPECT_EQ(qualquer.Confirmar("COMUM", "c1").Situacao, TSituacaoConfirmacao::Confirmada);
    EXPECT_EQ(qualquer.UsuarioConfirmado(), comum);
    // Confirming as any user records the code but starts no session.
    EXPECT_FALSE(SessaoIniciada());

    // The session object is created and given a layout file in a temporary folder before the logon
    // uses it.
    CriarUsuarioSessao();
    QTemporaryDir pasta;
    UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
    auto logon = Dialogo(false, false, true);
    EXPECT_EQ(logon.Confirmar("COMUM", "c1").Situacao, TSituacaoConfirmacao::Confirmada);
    EXPECT_TRUE(SessaoIniciada());
    EXPECT_EQ(UsuarioSessao().Codigo(), comum);
    // Logon mode also remembers the typed name, which UsuarioInicial offers to the next dialog.
    EXPECT_EQ(preferencias_.UltimoUsuario(), "COMUM");
}

}  // namespace
}  // namespace framework
