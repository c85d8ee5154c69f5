/*
 * Exercises the CFOP rules, save guard, flow and repository against test databases instead of
 * mocks. The usual path is Iniciar, which fills a draft, a change to that draft, and Salvar, which
 * writes it and fills a result; SQL on a separate connection then shows what was really committed.
 * The fixture empties the table before each of its tests, while the seed test and the lost-commit
 * test build their own databases because they need other starting conditions. Two sessions on one
 * database stand for two workstations, and a TCP relay that cuts the link stands for a commit
 * whose answer never arrives.
 */
#include "tax/cfop/store/repositorio_cfop.h"

#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "testsupport/banco_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

namespace tax {
namespace {

using namespace mensagens_cfop;
using platform::db::Connection;
using E = TEstadoCFOP;
using A = TAcaoCFOP;

// Starts from the defaults of NovoCFOP, so a test names only the values it cares about. The result
// has a code, a description and a summary, which is enough for Salvar to accept it.
TDadosCFOP Exemplo(int codigo, const QString& descricao = QStringLiteral("Venda de mercadoria")) {
    TDadosCFOP d = NovoCFOP();
    d.Codigo = ValorOpcionalInteiro(codigo);
    d.Descricao = ValorOpcionalTexto(descricao);
    d.Resumo = ValorOpcionalTexto(QStringLiteral("VENDA"));
    return d;
}

// One workstation: its own connection, repository and flow.
struct Sessao {
    // The members are declared in the order they depend on each other: the repository is built on
    // the connection and the flow on the repository. Destruction runs backwards, so the connection
    // outlives both; reordering the declarations would break that.
    explicit Sessao(const platform::db::ConnectionParams& p,
                    TPermissoesCFOP permissoes = TPermissoesCFOP::Todas())
        : conexao(std::make_unique<Connection>(p)),
          repo(std::make_shared<TRepositorioCFOP>(*conexao)),
          fluxo(std::make_unique<TFluxoCFOP>(repo, permissoes)) {}
    // Runs one whole operation: Iniciar fills the draft, mudar edits it and Salvar returns the
    // outcome. The flow is left as Salvar leaves it, so after a refused edit the caller has to
    // cancel before starting again.
    TResultadoCFOP Gravar(A acao, int codigo, const std::function<void(TDadosCFOP&)>& mudar) {
        TDadosCFOP d;
        // EXPECT rather than ASSERT, because the ASSERT macros return without a value and cannot
        // be used in a function that returns one.
        EXPECT_TRUE(fluxo->Iniciar(acao, codigo, d));
        mudar(d);
        TResultadoCFOP r;
        fluxo->Salvar(d, r);
        return r;
    }
    std::unique_ptr<Connection> conexao;
    std::shared_ptr<TRepositorioCFOP> repo;
    std::unique_ptr<TFluxoCFOP> fluxo;
};

// Gives each test a database with an empty TBCFOP. Scalar and Exec open a connection of their own
// per call, so they see what a session committed and not what it still holds in its transaction.
class CFOPTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco = std::make_unique<testsupport::BancoTeste>();
        // The database comes with the shipped codes in it. Without this delete the counts of 0 and
        // 1 below would be wrong, and inserting 5102 would collide with the shipped row.
        Exec("delete from TBCFOP");
    }
    QVariant Scalar(const QString& sql, const QVariantList& v = {}) {
        Connection c(banco->Params());
        return c.ExecScalar(sql, v);
    }
    void Exec(const QString& sql, const QVariantList& v = {}) {
        Connection c(banco->Params());
        c.ExecSQL(sql, v);
    }
    // Inserts through the flow and not by plain SQL, so the row has passed the same rules as one
    // typed by a user. The draft from Iniciar is discarded; the call is there to open the
    // operation. A failed ASSERT leaves this helper but not the calling test.
    void Inserir(const TDadosCFOP& d) {
        Sessao s(banco->Params());
        TResultadoCFOP r;
        TDadosCFOP novo;
        ASSERT_TRUE(s.fluxo->Iniciar(A::acIncluir, 0, novo));
        s.fluxo->Salvar(d, r);
        ASSERT_EQ(r.Estado, E::ecConfirmada) << r.Mensagem.toStdString();
    }
    std::unique_ptr<testsupport::BancoTeste> banco;
};

// One row of the validation table: the input and the exact outcome expected. A null descricao
// means that the draft's own description is left alone, which differs from an empty or blank one.
// pendencias lists the field labels expected when required fields are not filled in.
struct CasoValidacao {
    const char* nome;
    TInteiroOpcional codigo;
    QString descricao;
    QString resumo;
    QString mensagem;  // empty: accepted
    QStringList pendencias;
};

class CFOPValidacaoTest : public CFOPTest, public ::testing::WithParamInterface<CasoValidacao> {};

// Each case starts an insert, puts its values in the draft and saves. An accepted case must close
// the flow and read back equal; a refused one must leave the flow open and the table empty.
TEST_P(CFOPValidacaoTest, TheRulesDecideBeforeAnythingIsWritten) {
    const CasoValidacao& c = GetParam();
    Sessao s(banco->Params());
    TDadosCFOP d;
    ASSERT_TRUE(s.fluxo->Iniciar(A::acIncluir, 0, d));
    d.Codigo = c.codigo;
    // isNull, not isEmpty: \"Vazios\" passes a null string and keeps the draft's description,
    // while \"ZeroEBrancos\" passes three spaces, which must count as not filled in.
    if (!c.descricao.isNull())
        d.Descricao = ValorOpcionalTexto(c.descricao);
    d.Resumo = ValorOpcionalTexto(c.resumo);
    TResultadoCFOP r;
    s.fluxo->Salvar(d, r);
    EXPECT_EQ(r.Mensagem, c.mensagem);
    EXPECT_EQ(r.Pendencias, c.pendencias);
    if (c.mensagem.isEmpty()) {
        EXPECT_EQ(r.Estado, E::ecConfirmada);
        EXPECT_FALSE(s.fluxo->Ativa());
        TDadosCFOP lido;
        ASSERT_TRUE(s.repo->Buscar(c.codigo.FValor, lido));
        EXPECT_TRUE(CFOPIguais(lido, d));
    } else {
        EXPECT_EQ(r.Estado, E::ecRejeitada);
        EXPECT_TRUE(s.fluxo->Ativa()) << "a refused insert stays open for correction";
        EXPECT_EQ(Scalar("select count(*) from TBCFOP").toInt(), 0);
    }
}

// The bullets come in the same order as the labels in pendencias, and the lines are joined with CR
// LF; the comparison is exact, so both matter.
const QString kFaltam =
    QString::fromUtf8("Preencha os campos obrigatórios:\r\n• Código\r\n• Descrição completa");

// The cases sit on both sides of each limit: 1100 is refused and 1101 accepted, 9999 accepted and
// 10000 refused, a summary of 30 characters accepted and one of 31 refused. Code 0 counts as not
// filled in, so it gives the list of required fields and not the range message.
INSTANTIATE_TEST_SUITE_P(
    Casos, CFOPValidacaoTest,
    ::testing::Values(
        CasoValidacao{"Abaixo", 1100, "Compra", "COMPRA", kFaixaCodigo, {}},
        CasoValidacao{"Primeiro", 1101, "Compra", "COMPRA", {}, {}},
        CasoValidacao{"Ultimo", 9999, "Outra", "OUTRA", {}, {}},
        CasoValidacao{"Acima", 10000, "Outra", "OUTRA", kFaixaCodigo, {}},
        CasoValidacao{"Vazios",
                      {},
                      QString(),
                      "",
                      kFaltam,
                      {QString::fromUtf8("Código"), QString::fromUtf8("Descrição completa")}},
        CasoValidacao{"ZeroEBrancos",
                      0,
                      "   ",
                      "",
                      kFaltam,
                      {QString::fromUtf8("Código"), QString::fromUtf8("Descrição completa")}},
        CasoValidacao{"Resumo30", 5102, "Venda", QString(30, 'R'), {}, {}},
        CasoValidacao{"Resumo31", 5102, "Venda", QString(31, 'R'), kResumoLongo, {}}),
    [](const auto& info) { return std::string(info.param.nome); });

// Three steps: a text the database cannot store, a full round trip, and a value cleared by an
// edit.
TEST_F(CFOPTest, ReadsWritesAndComparesAllTwentyColumns) {
    // A text the database cannot hold is refused with the system's words, before anything is
    // written.
    {
        Sessao s(banco->Params());
        // The long dash is the character that cannot be stored. The lambda replaces the whole
        // draft, and the refusal has to name the column at fault.
        const TResultadoCFOP r = s.Gravar(A::acIncluir, 0, [](TDadosCFOP& d) {
            d = Exemplo(6102, QString::fromUtf8("Venda — terceiros"));
        });
        EXPECT_EQ(r.Estado, E::ecRejeitada);
        EXPECT_TRUE(r.Mensagem.contains("CFOP_DESCRICAO")) << r.Mensagem.toStdString();
        EXPECT_EQ(Scalar("select count(*) from TBCFOP").toInt(), 0);
    }
    // The accented letters must survive the round trip, unlike the long dash above.
    TDadosCFOP d = Exemplo(6102, QString::fromUtf8("Venda de mercadoria adquirida em São Paulo"));
    d.Tipo = ValorOpcionalTexto("S");
    d.Operacao = ValorOpcionalTexto("F");
    d.Conta = ValorOpcionalInteiro(12);
    // Fields 10 to 17 get 1010 to 1017, a different number each, so two columns swapped in the
    // reading or the writing would make the comparison fail. The save is accepted although the
    // emptied table holds none of these codes.
    for (int i = 10; i <= 17; ++i)
        DefinirCampoCFOP(d, i, 1000 + i);
    d.Venda = ValorOpcionalTexto("N");
    Inserir(d);
    Sessao s(banco->Params());
    TDadosCFOP lido;
    ASSERT_TRUE(s.repo->Buscar(6102, lido));
    EXPECT_TRUE(CFOPIguais(lido, d));
    EXPECT_EQ(lido.Descricao.FValor, d.Descricao.FValor);
    // An absent column is NULL, and reads back absent.
    ASSERT_TRUE(s.fluxo->Iniciar(A::acEditar, 6102, lido));
    // Assigning an empty optional is how a value is removed. The SQL check that follows looks for
    // a real NULL, which a stored 0 would not satisfy.
    lido.Conta = TInteiroOpcional();
    TResultadoCFOP r;
    s.fluxo->Salvar(lido, r);
    ASSERT_EQ(r.Estado, E::ecConfirmada) << r.Mensagem.toStdString();
    EXPECT_TRUE(Scalar("select ID_CONTA_CONTABIL from TBCFOP where CFOP_IDCFOP = 6102").isNull());
    EXPECT_FALSE(s.repo->Buscar(6103, lido));
}

// Session a opens the row before b changes it, so a's save works from an outdated copy. The two
// refusals end differently: a refused edit stays open so the user keeps the draft, while a refused
// delete has nothing left to correct and closes.
TEST_F(CFOPTest, AnotherSessionsChangeOrDeletionRefusesTheSave) {
    Inserir(Exemplo(5102));
    Sessao a(banco->Params()), b(banco->Params());
    TDadosCFOP vistoA;
    ASSERT_TRUE(a.fluxo->Iniciar(A::acEditar, 5102, vistoA));
    EXPECT_EQ(
        b.Gravar(A::acEditar, 5102, [](TDadosCFOP& d) { d.Resumo = ValorOpcionalTexto("OUTRO"); })
            .Estado,
        E::ecConfirmada);
    vistoA.Resumo = ValorOpcionalTexto("MEU");
    TResultadoCFOP r;
    a.fluxo->Salvar(vistoA, r);
    EXPECT_EQ(r.Estado, E::ecRejeitada);
    EXPECT_EQ(r.Mensagem, kAlteradoOutraSessao);
    EXPECT_TRUE(a.fluxo->Ativa()) << "a refused edit stays open";
    // The refused edit is still active, so it has to be cancelled before the same flow can start
    // the delete.
    a.fluxo->Cancelar();

    TDadosCFOP excluindo;
    ASSERT_TRUE(a.fluxo->Iniciar(A::acExcluir, 5102, excluindo));
    EXPECT_EQ(b.Gravar(A::acExcluir, 5102, [](TDadosCFOP&) {}).Estado, E::ecConfirmada);
    a.fluxo->Salvar(excluindo, r);
    EXPECT_EQ(r.Estado, E::ecRejeitada);
    EXPECT_EQ(r.Mensagem, kExcluidoOutraSessao);
    EXPECT_FALSE(a.fluxo->Ativa()) << "a refused delete ends the operation";
    TDadosCFOP d;
    EXPECT_FALSE(a.fluxo->Iniciar(A::acEditar, 5102, d)) << "a row that is gone cannot be opened";
}

// Changing the code moves the row: after 5102 becomes 5103 the old key must be gone and the other
// columns kept. The delete that follows shows that the row can be used under its new code.
TEST_F(CFOPTest, TheCodeOfAnUnusedCFOPChangesAndTheCheckReadsTheNewCode) {
    Inserir(Exemplo(5102));
    Sessao s(banco->Params());
    const TResultadoCFOP r =
        s.Gravar(A::acEditar, 5102, [](TDadosCFOP& d) { d.Codigo = ValorOpcionalInteiro(5103); });
    ASSERT_EQ(r.Estado, E::ecConfirmada) << r.Mensagem.toStdString();
    EXPECT_EQ(Scalar("select count(*) from TBCFOP where CFOP_IDCFOP = 5102").toInt(), 0);
    EXPECT_EQ(Scalar("select CFOP_DESCRESUMIDA from TBCFOP where CFOP_IDCFOP = 5103").toString(),
              "VENDA");
    EXPECT_EQ(s.Gravar(A::acExcluir, 5103, [](TDadosCFOP&) {}).Estado, E::ecConfirmada);
    EXPECT_EQ(Scalar("select count(*) from TBCFOP").toInt(), 0);
}

// Covers two kinds of use: 6102 is pointed at by another row of TBCFOP, and 1403 by a row of
// another table. 5102 is inserted while 6102 does not exist yet, so a correspondence may name a
// code that is not registered.
TEST_F(CFOPTest, ACFOPInUseKeepsItsCodeAndCannotBeDeleted) {
    TDadosCFOP venda = Exemplo(5102);
    venda.SaidaFora = ValorOpcionalInteiro(6102);
    Inserir(venda);
    Inserir(Exemplo(6102));
    Inserir(Exemplo(1403));
    // The supplier-CFOP correspondence is one of the tables that use a CFOP.
    Exec("insert into TB_CONFIG_CORR_CFOP (CFOP_FORNECEDOR, CFOP_ENTRADA) values (5405, 1403)");

    for (int usado : {6102, 1403}) {
        Sessao s(banco->Params());
        // Tries to move the code up by one, such as 6102 to 6103. The message expected must name
        // the old code, the one in use.
        TResultadoCFOP r = s.Gravar(A::acEditar, usado, [](TDadosCFOP& d) {
            d.Codigo = ValorOpcionalInteiro(d.Codigo.FValor + 1);
        });
        EXPECT_EQ(r.Estado, E::ecRejeitada) << usado;
        EXPECT_EQ(r.Mensagem, kEmUso.arg(usado));
        // Needed after the refused edit, which stays open; the refused delete below closes by
        // itself, so the next Gravar can start without a cancel.
        s.fluxo->Cancelar();
        r = s.Gravar(A::acExcluir, usado, [](TDadosCFOP&) {});
        EXPECT_EQ(r.Estado, E::ecRejeitada) << usado;
        EXPECT_EQ(r.Mensagem, kEmUso.arg(usado));
        EXPECT_EQ(Scalar("select count(*) from TBCFOP where CFOP_IDCFOP = ?", {usado}).toInt(), 1);
        // Other changes of a used CFOP are fine.
        r = s.Gravar(A::acEditar, usado,
                     [](TDadosCFOP& d) { d.Resumo = ValorOpcionalTexto("EM USO"); });
        EXPECT_EQ(r.Estado, E::ecConfirmada) << r.Mensagem.toStdString();
    }
    // The CFOP that points at another one is itself unused.
    Sessao s(banco->Params());
    EXPECT_EQ(s.Gravar(A::acExcluir, 5102, [](TDadosCFOP&) {}).Estado, E::ecConfirmada);
}

// The right to delete is withheld and tested at two levels: Iniciar refuses to open the operation,
// and the save guard refuses it even when called directly, without the flow.
TEST_F(CFOPTest, RightsAreCheckedByTheSaveGuardAndTheFlow) {
    Inserir(Exemplo(5102));
    Sessao s(banco->Params(), {A::acIncluir, A::acEditar});
    TDadosCFOP d;
    EXPECT_FALSE(s.fluxo->Iniciar(A::acExcluir, 5102, d));
    ASSERT_TRUE(s.repo->Buscar(5102, d));
    TResultadoCFOP r;
    // The same record is passed twice, as the values to write and as the ones read before, so
    // nothing but the rights can cause the refusal.
    GravarCFOPValidado(*s.repo, {A::acIncluir, A::acEditar}, A::acExcluir, r, d, d);
    EXPECT_EQ(r.Estado, E::ecRejeitada);
    EXPECT_EQ(r.Mensagem, kSemPermissao);
    EXPECT_EQ(Scalar("select count(*) from TBCFOP").toInt(), 1);

    // A flow that was never started has nothing to save and nothing pending, and each call answers
    // with its own message instead of throwing.
    TFluxoCFOP parado(s.repo, TPermissoesCFOP::Todas());
    parado.Salvar(d, r);
    EXPECT_EQ(r.Mensagem, kIndisponivel);
    parado.Apurar(r);
    EXPECT_EQ(r.Estado, E::ecRejeitada);
    EXPECT_EQ(r.Mensagem, kNenhumaPendente);
}

// The other connection updates the row and does not commit, so it holds the lock while the flow
// saves. The save has to come back refused instead of waiting for that transaction to end.
TEST_F(CFOPTest, ALockedRowIsRefusedAtOnceWithTheServersText) {
    Inserir(Exemplo(5102));
    Sessao s(banco->Params());
    TDadosCFOP d;
    ASSERT_TRUE(s.fluxo->Iniciar(A::acEditar, 5102, d));
    Connection outra(banco->Params());
    outra.StartTransaction(platform::db::WriteTransaction::Options({}));
    outra.ExecSQL("update TBCFOP set CFOP_DESCRESUMIDA = 'X' where CFOP_IDCFOP = 5102");
    d.Resumo = ValorOpcionalTexto("Y");
    TResultadoCFOP r;
    s.fluxo->Salvar(d, r);
    EXPECT_EQ(r.Estado, E::ecRejeitada);
    // The wording comes from the server, so the test only asks that there is some text to show.
    EXPECT_FALSE(r.Mensagem.isEmpty());
    outra.Rollback();
}

// Uses the database as created, without the CFOPTest fixture, whose SetUp would delete the rows
// under test.
TEST(CFOPSeedTest, TheSeedHoldsTheOperationCodesWithTypeAndScopeOfTheFirstDigit) {
    testsupport::BancoTeste banco;
    Connection c(banco.Params());
    EXPECT_EQ(c.ExecScalar("select count(*) from TBCFOP").toInt(), 619);
    // The headings (1000, 1100, 5150, ...) all end in 00 or 50; no operation code does.
    EXPECT_EQ(c.ExecScalar("select count(*) from TBCFOP where mod(CFOP_IDCFOP, 50) = 0").toInt(),
              0);
    // Codes below 4000 are entries and the others exits: 1102 must be 'E' and 5102 'S'.
    EXPECT_EQ(c.ExecScalar("select count(*) from TBCFOP where CFOP_TIPO <> case when "
                           "CFOP_IDCFOP < 4000 then 'E' else 'S' end")
                  .toInt(),
              0);
    // The first digit modulo 4 gives the scope. For 6102, 6102 / 1000 is 6 and 6 mod 4 is 2, so
    // 'F'; 5 gives 1 and 'D', 7 gives 3 and 'E'. Here 'E' means abroad, not entry as in CFOP_TIPO.
    EXPECT_EQ(c.ExecScalar("select count(*) from TBCFOP where CFOP_OPERACAO <> case "
                           "mod(CFOP_IDCFOP / 1000, 4) when 1 then 'D' when 2 then 'F' else 'E' "
                           "end")
                  .toInt(),
              0);
    TRepositorioCFOP repo(c);
    TDadosCFOP d;
    ASSERT_TRUE(repo.Buscar(6102, d));
    EXPECT_EQ(d.Tipo.FValor, "S");
    EXPECT_EQ(d.Operacao.FValor, "F");
    // Every shipped CFOP has its short description, so that the lists offer it: the
    // description cut at a word, 30 characters at most, with no dangling joining word.
    EXPECT_EQ(d.Resumo.FValor, QStringLiteral("Venda de mercadoria adquirida"));
    EXPECT_EQ(c.ExecScalar("select count(*) from TBCFOP where trim(coalesce(CFOP_DESCRESUMIDA, "
                           "'')) = '' or char_length(CFOP_DESCRESUMIDA) > 30")
                  .toInt(),
              0);
    EXPECT_EQ(
        c.ExecScalar("select CFOP_DESCRESUMIDA from TBCFOP where CFOP_IDCFOP = 5101").toString(),
        QString::fromUtf8("Venda de produção"));
    EXPECT_TRUE(d.Descricao.FValor.startsWith(QString::fromUtf8("Venda de mercadoria")));
    // A shipped row must pass the rules for a typed one; otherwise opening it and saving it
    // unchanged would be refused.
    EXPECT_TRUE(ValidarCFOP(d).isEmpty());
}

// A repository whose commit answer is lost: the relay cuts the link once the commit is sent.
class RepositorioComRelay : public TRepositorioCFOP {
public:
    // The relay is kept by reference and must outlive the repository.
    RepositorioComRelay(Connection& c, testsupport::RelayTcp& relay)
        : TRepositorioCFOP(c), relay_(relay) {}
    // While true, each commit arms the relay; the test turns it off once the one cut it needs has
    // happened.
    bool cortar = true;

protected:
    // Arms the relay at the last moment, so the statements before the commit pass untouched and
    // only the answer to the commit is in doubt.
    void Confirmar() override {
        if (cortar)
            relay_.Armar();
        TRepositorioCFOP::Confirmar();
    }

private:
    testsupport::RelayTcp& relay_;
};

// After the cut the client cannot know whether the row was written. The test puts the row in three
// states, absent, equal and different, and expects Apurar to report each one while leaving the
// operation undetermined.
TEST(CFOPServidorTest, ALostCommitIsPendingAndConsultarNeverConfirms) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    testsupport::BancoTeste banco(testsupport::BancoTeste::Modo::Servidor);
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    // Two routes to one server: the flow goes through the relay, and direta goes straight to it,
    // so the test can still work on the table after the link is cut.
    platform::db::ConnectionParams viaRelay = banco.Params();
    viaRelay.port = relay.Porta();
    Connection direta(banco.Params());
    // The shipped 5102 is removed so that the insert through the flow meets no existing key.
    direta.ExecSQL("delete from TBCFOP where CFOP_IDCFOP = 5102");

    Connection conexao(viaRelay);
    auto repo = std::make_shared<RepositorioComRelay>(conexao, relay);
    TFluxoCFOP fluxo(repo, TPermissoesCFOP::Todas());
    TDadosCFOP d;
    ASSERT_TRUE(fluxo.Iniciar(A::acIncluir, 0, d));
    const TDadosCFOP gravado = Exemplo(5102);
    TResultadoCFOP r;
    fluxo.Salvar(gravado, r);
    EXPECT_TRUE(relay.Cortou());
    EXPECT_EQ(r.Estado, E::ecIndeterminada);
    EXPECT_TRUE(r.Mensagem.startsWith(kCommitSemConfirmacao)) << r.Mensagem.toStdString();
    ASSERT_TRUE(fluxo.Pendente());
    EXPECT_FALSE(fluxo.PodeFechar());
    // While the result is unknown, a second save, a cancel and a new operation are all refused,
    // since any of them could repeat or hide a write that did take place.
    fluxo.Salvar(gravado, r);
    EXPECT_EQ(r.Mensagem, kIndisponivel);
    fluxo.Cancelar();
    EXPECT_TRUE(fluxo.Pendente()) << "a pending operation cannot be cancelled";
    EXPECT_FALSE(fluxo.Iniciar(A::acIncluir, 0, d));
    repo->cortar = false;

    // The server ends the cut transaction in its own time: an insert of the same key waits for
    // it (and fails when it committed), so that the row below is only what the test makes it.
    try {
        direta.ExecSQL("insert into TBCFOP (CFOP_IDCFOP) values (5102)");
    } catch (const std::exception&) {
        // It committed: the row is there.
    }
    // Whatever the server did, each state of the row gives its own undetermined text.
    direta.ExecSQL("delete from TBCFOP where CFOP_IDCFOP = 5102");
    fluxo.Apurar(r);
    EXPECT_EQ(r.Estado, E::ecIndeterminada);
    EXPECT_EQ(r.Mensagem, kApuradoAusente);
    {
        Connection outra(banco.Params());
        TRepositorioCFOP escritor(outra);
        TResultadoCFOP w;
        // Another session writes exactly the same values. This is why an equal row proves nothing:
        // it is there, but the lost commit did not put it there. The empty last argument fits an
        // insert, which has no earlier version.
        GravarCFOPValidado(escritor, TPermissoesCFOP::Todas(), A::acIncluir, w, gravado, {});
        ASSERT_EQ(w.Estado, E::ecConfirmada) << w.Mensagem.toStdString();
    }
    fluxo.Apurar(r);
    EXPECT_EQ(r.Estado, E::ecIndeterminada);
    EXPECT_EQ(r.Mensagem, kApuradoIgual);
    direta.ExecSQL("update TBCFOP set CFOP_DESCRESUMIDA = 'OUTRA' where CFOP_IDCFOP = 5102");
    fluxo.Apurar(r);
    EXPECT_EQ(r.Estado, E::ecIndeterminada);
    EXPECT_EQ(r.Mensagem, kApuradoDiferente);
    EXPECT_TRUE(fluxo.Pendente()) << "Consultar never leaves the pending state";

    // Closing the check by hand is what finally ends the pending state, and only then may the
    // window close.
    fluxo.EncerrarConferencia();
    EXPECT_FALSE(fluxo.Pendente());
    EXPECT_TRUE(fluxo.PodeFechar());
}

}  // namespace
}  // namespace tax
