/*
 * Runs the customer groups' repository and the save flow against a test database, without any
 * window. Sessao stands for one user: LerDaLista reads a row as that user sees it, and Salvar
 * starts an operation and saves it in one step. The record read first is passed back as the
 * original, which is how the flow can tell that a row has changed since. The last test sends its
 * commit through a relay that loses the server's answer.
 */
#include "registrations/customergroups/store/repositorio_cliente_grupo.h"

#include "registrations/customergroups/testing/repositorio_com_relay_teste.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

namespace registrations {
namespace {

using namespace framework::mensagens_cadastro;
using framework::TAcaoCadastroSimples;
using framework::TConfirmacaoCadastro;
using framework::TPermissoesCadastroSimples;
using platform::db::Connection;
using A = TAcaoCadastroSimples;
using R = TConfirmacaoCadastro;
using Fluxo = framework::TFluxoComRegrasCadastro<TDadosClienteGrupo>;

std::unique_ptr<Fluxo> NovoFluxo(
    std::shared_ptr<TRepositorioClienteGrupoTipado> repo,
    TPermissoesCadastroSimples permissoes = TPermissoesCadastroSimples::Todas()) {
    // The flow gets the same validation and identification functions as the window's controller,
    // so a refusal here comes from the rules the user meets.
    return std::make_unique<Fluxo>(repo, permissoes, PrepararClienteGrupo, IdentificarClienteGrupo);
}

// One workstation: its own connection, repository and list.
struct Sessao {
    explicit Sessao(const platform::db::ConnectionParams& p)
        : conexao(std::make_unique<Connection>(p)),
          repo(std::make_shared<TRepositorioClienteGrupoTipado>(*conexao)),
          fluxo(NovoFluxo(repo)) {}
    // Reloads the list, moves to the row with this code and reads the record from it. A code that
    // is not in the list marks the test as failed but does not stop it.
    TDadosClienteGrupo LerDaLista(const QString& codigo) {
        repo->Carregar(lista);
        EXPECT_TRUE(lista.Locate({"CODIGO"}, {codigo}));
        return repo->LerParaAlteracao(framework::TLinhaCadastro::DaLista(lista));
    }
    // Takes the record by value because the flow writes the generated code back into it; ultimo
    // keeps that copy for the test. The flow must be idle, or Iniciar refuses and the test fails.
    R Salvar(A acao, const TDadosClienteGrupo& original, TDadosClienteGrupo dados, QString& msg) {
        EXPECT_TRUE(fluxo->Iniciar(acao, original));
        const R r = fluxo->Salvar(dados, msg);
        ultimo = dados;
        return r;
    }
    // The order of these fields matters: they are initialised from top to bottom, so the
    // connection exists before the repository dereferences it and the repository before the flow
    // takes it. Destruction runs the other way round.
    std::unique_ptr<Connection> conexao;
    std::shared_ptr<TRepositorioClienteGrupoTipado> repo;
    std::unique_ptr<Fluxo> fluxo;
    platform::db::MemoryTable lista;
    TDadosClienteGrupo ultimo;
};

class ClienteGrupoTest : public ::testing::Test {
protected:
    void SetUp() override { banco = std::make_unique<testsupport::BancoTeste>(); }
    // Reads on a fresh connection, so it sees committed data only, not what a session still holds
    // in an open transaction.
    QVariant Scalar(const QString& sql) {
        Connection c(banco->Params());
        return c.ExecScalar(sql);
    }
    std::unique_ptr<testsupport::BancoTeste> banco;
};

TEST_F(ClienteGrupoTest, CreatesEditsAndDeletesThroughTheFlow) {
    Sessao s(banco->Params());
    QString msg;
    ASSERT_EQ(s.Salvar(A::csIncluir, NovoClienteGrupo(),
                       {"", "Varejo", QString::fromUtf8("Observação longa")}, msg),
              R::ccConfirmada)
        << msg.toStdString();
    EXPECT_EQ(s.ultimo.Codigo, "1") << "the caller receives the generated key";

    const TDadosClienteGrupo lido = s.LerDaLista("1");
    EXPECT_EQ(lido.Observacao, QString::fromUtf8("Observação longa"));
    ASSERT_EQ(s.Salvar(A::csEditar, lido, {"1", "Varejo", "Outra"}, msg), R::ccConfirmada)
        << msg.toStdString();
    EXPECT_EQ(Scalar("select OBSERVACAO from TB_CLIENTE_GRUPO where ID = 1").toString(), "Outra");

    const TDadosClienteGrupo deLista = s.LerDaLista("1");
    ASSERT_EQ(s.Salvar(A::csExcluir, deLista, deLista, msg), R::ccConfirmada) << msg.toStdString();
    EXPECT_EQ(Scalar("select count(*) from TB_CLIENTE_GRUPO").toInt(), 0);
    EXPECT_TRUE(s.fluxo->PodeFechar());
}

TEST_F(ClienteGrupoTest, TheSecondOfTwoSessionsEditingOneRowIsRefused) {
    Sessao a(banco->Params()), b(banco->Params());
    QString msg;
    ASSERT_EQ(a.Salvar(A::csIncluir, {}, {"", "Atacado", ""}, msg), R::ccConfirmada);
    const TDadosClienteGrupo vistoA = a.LerDaLista("1");
    // Both sessions read the row before either one writes. When b saves, its original still says
    // "Atacado" while the table already says "Atacado A".
    const TDadosClienteGrupo vistoB = b.LerDaLista("1");

    ASSERT_EQ(a.Salvar(A::csEditar, vistoA, {"1", "Atacado A", ""}, msg), R::ccConfirmada);
    EXPECT_EQ(b.Salvar(A::csEditar, vistoB, {"1", "Atacado B", ""}, msg), R::ccRejeitada);
    EXPECT_EQ(msg, kRegistroMudou);
    EXPECT_FALSE(b.fluxo->PodeFechar()) << "a rejected edit keeps the tab open";
    // The rejected edit is still the current operation, and a flow runs one at a time. Without
    // this cancel the next Iniciar on b would fail.
    b.fluxo->Cancelar();

    // A row deleted meanwhile gives the same answer.
    const TDadosClienteGrupo deA = a.LerDaLista("1");
    const TDadosClienteGrupo deB = b.LerDaLista("1");
    ASSERT_EQ(a.Salvar(A::csExcluir, deA, deA, msg), R::ccConfirmada);
    EXPECT_EQ(b.Salvar(A::csEditar, deB, {"1", "Nova", ""}, msg), R::ccRejeitada);
    EXPECT_EQ(msg, kRegistroMudou);
}

// A row locked by another transaction fails at once ("nowait") with the server's text.
TEST_F(ClienteGrupoTest, ARowLockedElsewhereIsRefusedAtOnce) {
    Sessao s(banco->Params());
    QString msg;
    ASSERT_EQ(s.Salvar(A::csIncluir, {}, {"", "Lojas", ""}, msg), R::ccConfirmada);
    const TDadosClienteGrupo visto = s.LerDaLista("1");
    Connection outra(banco->Params());
    outra.StartTransaction(platform::db::WriteTransaction::Options({}));
    // The update is left uncommitted, so this transaction keeps the row locked until the rollback
    // below.
    outra.ExecSQL("update TB_CLIENTE_GRUPO set OBSERVACAO = 'x' where ID = 1");
    EXPECT_EQ(s.Salvar(A::csEditar, visto, {"1", "Lojas 2", ""}, msg), R::ccRejeitada);
    EXPECT_FALSE(msg.isEmpty());
    // A locked row must not be reported as a changed one, since its content is still what the
    // session read.
    EXPECT_NE(msg, kRegistroMudou);
    outra.Rollback();
    EXPECT_EQ(Scalar("select DESCRICAO from TB_CLIENTE_GRUPO").toString(), "Lojas");
}

TEST_F(ClienteGrupoTest, GeneratedKeysPassTheTablesHighestKey) {
    Sessao s(banco->Params());
    Connection c(banco->Params());
    // This row gets an explicit key instead of one from the generator. With 10 as the highest key
    // in the table, the next create must take 11 and leave the generator at 11 too.
    c.ExecSQL("insert into TB_CLIENTE_GRUPO (ID, DESCRICAO) values (10, 'Importado')");
    QString msg;
    ASSERT_EQ(s.Salvar(A::csIncluir, {}, {"", "Depois", ""}, msg), R::ccConfirmada);
    EXPECT_EQ(s.ultimo.Codigo, "11");
    // A step of 0 reads the generator without advancing it.
    EXPECT_EQ(c.ExecScalar("select gen_id(GEN_TB_CLIENTE_GRUPO_ID, 0) from RDB$DATABASE").toInt(),
              11);
    // Now the generator is ahead of the table, 20 against a highest key of 11, so the next key is
    // 21 and not 12.
    c.ExecSQL("set generator GEN_TB_CLIENTE_GRUPO_ID to 20");
    ASSERT_EQ(s.Salvar(A::csIncluir, {}, {"", "Adiante", ""}, msg), R::ccConfirmada);
    EXPECT_EQ(s.ultimo.Codigo, "21");
}

struct EntradaRuim {
    // Becomes the suffix of the test's name, so it must be unique in the suite and made of
    // letters, digits or underscores.
    const char* nome;
    QString descricao;
    QString observacao;
    QString esperado;  // empty: any refusal text
};

class ClienteGrupoEntradaRuimTest : public ClienteGrupoTest,
                                    public ::testing::WithParamInterface<EntradaRuim> {};

TEST_P(ClienteGrupoEntradaRuimTest, IsRefusedAndWritesNothing) {
    Sessao s(banco->Params());
    QString msg;
    EXPECT_EQ(s.Salvar(A::csIncluir, {}, {"", GetParam().descricao, GetParam().observacao}, msg),
              R::ccRejeitada);
    if (!GetParam().esperado.isEmpty())
        EXPECT_EQ(msg, GetParam().esperado);
    else
        EXPECT_FALSE(msg.isEmpty());
    EXPECT_EQ(Scalar("select count(*) from TB_CLIENTE_GRUPO").toInt(), 0);
    // The generator is still at 0, so the refusal came before a key was drawn.
    EXPECT_EQ(Scalar("select gen_id(GEN_TB_CLIENTE_GRUPO_ID, 0) from RDB$DATABASE").toInt(), 0)
        << "a refused rule takes no key";
}

// With a limit of 100, a description of 101 letters is the shortest one refused for its length.
// The euro sign and the Cyrillic letter do not exist in Latin-1; those two cases give no expected
// text and accept any message that is not empty.
INSTANTIATE_TEST_SUITE_P(
    Casos, ClienteGrupoEntradaRuimTest,
    ::testing::Values(
        EntradaRuim{"Vazia", "", "",
                    QString::fromUtf8("Preencha os campos obrigatórios:\r\n• Descrição")},
        EntradaRuim{"SoBrancos", "   ", "",
                    QString::fromUtf8("Preencha os campos obrigatórios:\r\n• Descrição")},
        EntradaRuim{"Longa", QString(101, 'A'), "",
                    QString::fromUtf8("A descrição deve ter até 100 caracteres.")},
        EntradaRuim{"ForaDoLatin1", QString::fromUtf8("Grupo \u20ac"), "", {}},
        EntradaRuim{"ObservacaoForaDoLatin1", "Grupo", QString::fromUtf8("\u0416"), {}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ClienteGrupoTest, WithoutTheInsertRightTheFlowRefusesToStart) {
    auto conexao = std::make_unique<Connection>(banco->Params());
    auto repo = std::make_shared<TRepositorioClienteGrupoTipado>(*conexao);
    // The braces list the rights granted: edit and delete, without insert.
    auto fluxo = NovoFluxo(repo, {A::csEditar, A::csExcluir});
    EXPECT_FALSE(fluxo->Iniciar(A::csIncluir, {}));
    EXPECT_FALSE(fluxo->Iniciar(A::csEditar, {})) << "a record with no code designates no row";
    // The table is empty here, so Iniciar checks the right and the code but does not look the row
    // up.
    EXPECT_TRUE(fluxo->Iniciar(A::csEditar, {"1", "X", ""}));
    EXPECT_FALSE(fluxo->Iniciar(A::csEditar, {"1", "X", ""})) << "one operation at a time";
    TDadosClienteGrupo d;
    QString msg;
    // This second flow is never started, so it has no operation to save.
    auto parado = NovoFluxo(repo);
    EXPECT_EQ(parado->Salvar(d, msg), R::ccRejeitada);
    EXPECT_EQ(msg, QString::fromUtf8("Operação indisponível."));
}

TEST(ClienteGrupoServidorTest, ACommitWhoseAnswerIsLostIsIndeterminate) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    testsupport::BancoTeste banco(testsupport::BancoTeste::Modo::Servidor);
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    teste::RelayTcp relay(banco.Params().port);
    // Only the port differs: the flow's connection passes through the relay, while banco keeps its
    // direct link to the server.
    platform::db::ConnectionParams viaRelay = banco.Params();
    viaRelay.port = relay.Porta();

    Connection conexao(viaRelay);
    // This repository arms the relay inside Confirmar, so the insert travels normally and the link
    // is cut only around the commit.
    auto repo = std::make_shared<teste::RepositorioComRelay>(conexao, relay);
    Fluxo fluxo(repo, TPermissoesCadastroSimples::Todas(), PrepararClienteGrupo,
                IdentificarClienteGrupo);
    ASSERT_TRUE(fluxo.Iniciar(A::csIncluir, {}));
    TDadosClienteGrupo dados{"", "Perdido", ""};
    QString msg;
    EXPECT_EQ(fluxo.Salvar(dados, msg), R::ccIndeterminada);
    EXPECT_TRUE(relay.Cortou());
    EXPECT_EQ(msg, kIndeterminada);

    EXPECT_FALSE(fluxo.PodeFechar());
    TDadosClienteGrupo outra{"", "De novo", ""};
    EXPECT_EQ(fluxo.Salvar(outra, msg), R::ccRejeitada) << "no further save until it is ended";
    EXPECT_EQ(msg, QString::fromUtf8("Operação indisponível."));
    fluxo.Cancelar();
    EXPECT_FALSE(fluxo.PodeFechar()) << "cancel does not end a pending result";
    // Cancelar leaves an indeterminate result in place, so this explicit call is what releases the
    // flow and lets it close.
    fluxo.EncerrarSemConfirmar();
    EXPECT_TRUE(fluxo.PodeFechar());
}

}  // namespace
}  // namespace registrations
