/*
 * Runs the login rules against the suite's test database, with temporary folders for the
 * preferences and the list file. The users are inserted once for the suite. Before a test, the
 * settings are pointed back at the suite's database and a new controller loads its list, so
 * neither a changed address nor counted attempts carry over. Afterwards the session is ended and
 * the connection marks in TBUSUARIO are cleared; tests read those marks with direct SQL to see
 * whether a login touched the user.
 */
#include "framework/login/store/entrada_sistema.h"

#include "framework/login/core/empresas_entrada.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/config_registro.h"
#include "framework/startup/core/embaralhar_senha.h"
#include "framework/startup/store/atualizar_bd.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/banco_suite_teste.h"

#include <gtest/gtest.h>
#include <QDir>

namespace framework {
namespace {

using teste::kChaveTeste;

// Scrambles with the same key the controller is given, so that Confirmar gets the plain password
// back when it reverses the step.
QString Armazenar(const QString& senha) {
    return EmbaralharSenha(kEmbaralhar, senha, kChaveTeste);
}

// Shares one database across the suite, while folders, updater and controller are new for every
// test.
class EntradaSistemaTest : public teste::TesteComBanco<teste::BancoSessao> {
protected:
    static void SetUpTestSuite() {
        // This function hides the base version of the same name, which therefore has to be called
        // explicitly before banco_ is used.
        TesteComBanco::SetUpTestSuite();
        banco_->InserirUsuario("ANA", Armazenar("abc123"), "U");
        // The additional "N" makes this the user whom Confirmar refuses as disabled even with the
        // right password.
        banco_->InserirUsuario("INATIVO", Armazenar("xyz"), "U", "N");
        banco_->InserirUsuario("MASTER", Armazenar("Mm1"), "M");
    }
    void SetUp() override {
        qputenv("BACKOFFICE_REGISTRY_DIR", registro_.path().toUtf8());
        QDir(pasta_.path()).mkpath("SCRIPTS");
        atualizador_ =
            std::make_unique<TdtmAtualizarBD>([](const QString&, const QString&) {},
                                              pasta_.filePath("SCRIPTS"), pasta_.filePath("LOG"));
        // The address of the suite's database, as an earlier login left it.
        auto& acesso = banco_->Config().AcessoBanco();
        acesso.SetServidor(banco_->Params().server);
        acesso.SetPorta(banco_->Params().port);
        acesso.SetCaminho(banco_->Params().database);
        // Must follow the three setters, because the connection takes its address from the
        // settings.
        banco_->Dtm().AtualizarDestino();
        // Passing the key in keeps the tests independent of the key setting of an installation.
        controle_ = std::make_unique<TControleEntradaSistema>(banco_->Config(), banco_->Dtm(),
                                                              *atualizador_, registroPreferencias_,
                                                              [] { return kChaveTeste; });
        // The list file does not exist yet, so the list holds just the default entry, at position
        // 0.
        controle_->Iniciar(pasta_.filePath("empresas.xml"));
        // The session object has to exist before the next line uses it; TearDown ends it again.
        CriarUsuarioSessao();
        UsuarioSessao().SetArquivoLayout(pasta_.filePath("layout.ini"));
    }
    void TearDown() override {
        EncerrarUsuarioSessao();
        // The rows outlive the test, so marks left by a successful login would otherwise show up
        // in the next test's Conectado.
        banco_->Exec(
            "update TBUSUARIO set USU_CONECTADO = 'N', USU_TERMINAL = null, "
            "USU_TERMINALIP = null");
        qunsetenv("BACKOFFICE_REGISTRY_DIR");
    }
    // Gives the connected flag and the terminal as one text: "N|" for a user who is not connected
    // and has no terminal, "S|" and the terminal after a login. Without coalesce, a null in either
    // column would make the whole text null.
    static QString Conectado(const QString& apelido) {
        return banco_
            ->Scalar(
                "select coalesce(USU_CONECTADO, '') || '|' || coalesce(USU_TERMINAL, '') "
                "from TBUSUARIO where USU_APELIDO = :A",
                {apelido})
            .toString();
    }

    QTemporaryDir pasta_;
    QTemporaryDir registro_;
    // Declared before the controller, as is the updater: members are destroyed in reverse order,
    // so the controller goes before the objects it refers to.
    TConfigRegistro registroPreferencias_;
    std::unique_ptr<TdtmAtualizarBD> atualizador_;
    std::unique_ptr<TControleEntradaSistema> controle_;
};
// One refused confirmation: what is typed and selected, then the message (UTF-8) and the field
// that should get the focus.
struct Campos {
    const char* usuario;
    const char* senha;
    int posicao;
    const char* mensagem;
    TCampoEntrada foco;
};
// Adds the parameter to the existing fixture. TestWithParam would bring in a second
// ::testing::Test base.
class EntradaCamposTest : public EntradaSistemaTest,
                          public ::testing::WithParamInterface<Campos> {};

TEST_P(EntradaCamposTest, RefusesMissingFieldsWithoutCountingAnAttempt) {
    const auto& p = GetParam();
    const auto r = controle_->Confirmar(p.usuario, p.senha, p.posicao);
    EXPECT_EQ(r.Situacao, TSituacaoEntrada::Erro);
    EXPECT_EQ(r.Mensagem, QString::fromUtf8(p.mensagem));
    EXPECT_EQ(r.Foco, p.foco);
    EXPECT_EQ(controle_->Tentativas(), 0);
}

// Just one field is wrong in a case, so the message can be traced to it. Position 1 is one past
// the single entry and checks the upper limit, as -1 checks the lower.
INSTANTIATE_TEST_SUITE_P(
    Casos, EntradaCamposTest,
    ::testing::Values(Campos{"  ", "abc123", 0, "Informe o usuário!", TCampoEntrada::Usuario},
                      Campos{"ANA", " ", 0, "Informe a senha!", TCampoEntrada::Senha},
                      Campos{"ANA", "abc123", -1, "Escolha a qual banco de dados deseja conectar!",
                             TCampoEntrada::Empresa},
                      Campos{"ANA", "abc123", 1, "Escolha a qual banco de dados deseja conectar!",
                             TCampoEntrada::Empresa}));

TEST_F(EntradaSistemaTest, ThreeFailedAttemptsEndTheLoginWithoutTouchingTheUsers) {
    // Seven characters fit the column, so this name is refused by the lookup and not by its
    // length.
    const auto r1 = controle_->Confirmar("NINGUEM", "abc123", 0);
    EXPECT_EQ(r1.Situacao, TSituacaoEntrada::TentativaFalhou);
    EXPECT_EQ(r1.Mensagem, "Usuário não cadastrado.");
    EXPECT_EQ(r1.Foco, TCampoEntrada::Senha);
    EXPECT_TRUE(r1.LimparSenha);
    // Only the emptiness check trims the name.
    const auto r2 = controle_->Confirmar(" ANA", "abc123", 0);
    EXPECT_EQ(r2.Mensagem, "Usuário não cadastrado.");
    // The password differs only in case, which is enough to fail. Two unknown names and one wrong
    // password add up to three, so the counter does not separate the reasons.
    const auto r3 = controle_->Confirmar("ANA", "ABC123", 0);
    EXPECT_EQ(r3.Situacao, TSituacaoEntrada::TentativasEsgotadas);
    EXPECT_EQ(r3.Mensagem, QString::fromUtf8("Senha digitada não confere.\r\n\r\n") +
                               TControleEntradaSistema::kMensagemTentativasEsgotadas);
    EXPECT_EQ(r3.Foco, TCampoEntrada::Senha);
    EXPECT_EQ(controle_->Tentativas(), 3);
    // The user exists and was looked up, yet nothing was written to the row.
    EXPECT_EQ(Conectado("ANA"), "N|");
    EXPECT_FALSE(SessaoIniciada());
}

TEST_F(EntradaSistemaTest, AnInactiveUserIsRefusedButNotCounted) {
    // One counted failure comes first, so the later check for 1 shows that the disabled user
    // neither raised nor cleared the counter.
    EXPECT_EQ(controle_->Confirmar("ANA", "errada", 0).Situacao, TSituacaoEntrada::TentativaFalhou);
    const auto inativo = controle_->Confirmar("INATIVO", "xyz", 0);
    EXPECT_EQ(inativo.Situacao, TSituacaoEntrada::Erro);
    EXPECT_EQ(inativo.Mensagem, "Usuário desativado!");
    EXPECT_EQ(inativo.Foco, TCampoEntrada::Usuario);
    EXPECT_TRUE(inativo.LimparSenha);
    EXPECT_EQ(controle_->Tentativas(), 1);
    EXPECT_EQ(Conectado("INATIVO"), "N|");

    // Fewer than three failures do not block a correct login.
    const auto certo = controle_->Confirmar("ANA", "abc123", 0);
    EXPECT_EQ(certo.Situacao, TSituacaoEntrada::Confirmada) << certo.Mensagem.toStdString();
    EXPECT_TRUE(SessaoIniciada());
    EXPECT_EQ(UsuarioSessao().Nome(), "ANA");
    EXPECT_TRUE(Conectado("ANA").startsWith("S|"));
    EXPECT_EQ(registroPreferencias_.UltimoUsuario(), "ANA");
    EXPECT_EQ(registroPreferencias_.UltimaEmpresa(), 0);
}

// An entry of empresas.xml on an address where no server answers: the error names the
// address and the cause, never the database password; config.ini already holds the
// address; choosing the default again reaches the database.
TEST_F(EntradaSistemaTest, AnUnreachableDatabaseNamesTheAddressNeverThePassword) {
    // Kept so that it can be put back, since the suite's database is reached with the same
    // variable.
    const QByteArray senhaAnterior = qgetenv("BACKOFFICE_DB_PASSWORD");
    // A distinctive text, so finding it in the message could only mean that the password got
    // there.
    qputenv("BACKOFFICE_DB_PASSWORD", "segredo-do-banco-42");
    TdmEmpresasEntrada empresas;
    empresas.Abrir(pasta_.filePath("empresas.xml"));
    empresas.Adicionar({"Filial", "127.0.0.1", 1, "/dados/FILIAL.FDB"});
    empresas.SalvarAlteracoes();
    // The controller still holds the list from SetUp; the saved row appears only after a reload.
    // "Filial" sorts after the default and so takes position 1.
    controle_->CarregarListaBancos();
    ASSERT_EQ(controle_->Itens().size(), 2);
    ASSERT_EQ(controle_->Itens()[1].Texto, "Filial");

    const auto r = controle_->Confirmar("ANA", "abc123", 1);
    // Restored before the assertions, and needed for the second confirmation to log in to the
    // database.
    qputenv("BACKOFFICE_DB_PASSWORD", senhaAnterior);
    EXPECT_EQ(r.Situacao, TSituacaoEntrada::Erro);
    EXPECT_TRUE(
        r.Mensagem.startsWith("Não foi possível conectar ao Banco de dados: "
                              "\r\n\r\n127.0.0.1/1:/dados/FILIAL.FDB\r\n\r\n"))
        << r.Mensagem.toStdString();
    EXPECT_GT(r.Mensagem.size(), 80);
    EXPECT_FALSE(r.Mensagem.contains("segredo-do-banco-42"));
    // The refusal came before the user was looked up, so it is not a failed attempt.
    EXPECT_EQ(controle_->Tentativas(), 0);
    EXPECT_EQ(banco_->Config().AcessoBanco().Servidor(), "127.0.0.1");
    EXPECT_EQ(banco_->Config().AcessoBanco().Porta(), 1);

    const auto padrao = controle_->Confirmar("ANA", "abc123", 0);
    EXPECT_EQ(padrao.Situacao, TSituacaoEntrada::Confirmada) << padrao.Mensagem.toStdString();
    // Confirming the default entry wrote its address over the unreachable one in the settings.
    EXPECT_EQ(banco_->Config().AcessoBanco().Caminho(), banco_->Params().database);
}

TEST_F(EntradaSistemaTest, RemembersUserAndPositionAndForgetsAPositionOutsideTheList) {
    registroPreferencias_.SetUltimoUsuario("MASTER");
    registroPreferencias_.SetUltimaEmpresa(0);
    EXPECT_EQ(controle_->UsuarioInicial(), "MASTER");
    EXPECT_EQ(controle_->PosicaoInicial(), 0);
    // The list has one entry, so 4 is outside it. The range is checked when the position is read,
    // not when it is stored.
    registroPreferencias_.SetUltimaEmpresa(4);
    EXPECT_EQ(controle_->PosicaoInicial(), -1);
}

TEST_F(EntradaSistemaTest, AMissingKeyIsAnErrorNotAnAttempt) {
    // A second controller on the same settings and database, whose key function throws when
    // called. Building it and loading the list do not call that function.
    TControleEntradaSistema semChave(banco_->Config(), banco_->Dtm(), *atualizador_,
                                     registroPreferencias_,
                                     []() -> QString { throw EChaveSenhas("sem chave"); });
    semChave.Iniciar(pasta_.filePath("empresas.xml"));
    // User and password would be accepted with the fixture's key, so the key is the only thing
    // that can stop this login.
    const auto r = semChave.Confirmar("ANA", "abc123", 0);
    EXPECT_EQ(r.Situacao, TSituacaoEntrada::Erro);
    EXPECT_EQ(r.Mensagem, "sem chave");
    EXPECT_EQ(semChave.Tentativas(), 0);
}

}  // namespace
}  // namespace framework
