/*
 * Runs registry and session saves against a test database, with a second connection playing the
 * other workstation. The table is created once for the suite and emptied before each test, so
 * generated codes start again at 1. The tests check the reported outcome and its text, and most
 * then read the table through Nomes() to show that a refused save left nothing behind.
 */
#include "framework/cadastro/store/repositorio_identificacao_cadastro.h"

#include "framework/cadastro/store/conflito_gravacao.h"
#include "framework/cadastro/store/gravacao_sessao.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/db/write_transaction.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

using namespace mensagens_cadastro;
using platform::db::Connection;
using A = TAcaoCadastroSimples;
using R = TConfirmacaoCadastro;

// A test-only registry: typed-free keys taken as the highest plus one, unique descriptions,
// protected internal rows.
TConfiguracaoGravacaoFireDAC DefinicaoTeste() {
    TConfiguracaoGravacaoFireDAC d;
    d.Titulo = "Teste";
    d.Tabela = "TESTE_CADASTRO";
    d.Chave = "CODIGO";
    d.Descricao = "NOME";
    // An insert writes "N" in INTERNO, and a row with "S" there counts as protected. CodigoManual
    // keeps its default, and the tests count on generated codes.
    d.CampoInicial = "INTERNO";
    d.ValorInicial = "N";
    d.ValorProtegido = "S";
    d.BloquearEdicaoProtegida = true;
    d.DescricaoUnica = true;
    return d;
}

class RepositorioGravacaoTest : public teste::TesteComBanco<testsupport::BancoTeste> {
protected:
    static void SetUpTestSuite() {
        // The base has to run first, because banco_ is used on the next line.
        TesteComBanco::SetUpTestSuite();
        Connection c(banco_->Params());
        c.ExecSQL(
            "create table TESTE_CADASTRO (CODIGO integer not null primary key, "
            "NOME varchar(30) not null, INTERNO char(1))");
    }
    void SetUp() override {
        conn = std::make_unique<Connection>(banco_->Params());
        // The table is shared by the whole suite, so rows left by an earlier test would shift the
        // generated codes.
        conn->ExecSQL("delete from TESTE_CADASTRO");
        repo = std::make_unique<TRepositorioIdentificacaoCadastro>(*conn, DefinicaoTeste());
    }
    R Gravar(A acao, const TIdentificacaoCadastro& original, TIdentificacaoCadastro& dados,
             QString& msg) {
        return repo->Gravar(acao, original, dados, msg);
    }
    // The whole table as one text in key order, such as "1=ALFA,2=BETA". The inner select sorts
    // the rows before they are joined; an empty table gives an empty text.
    QString Nomes() {
        return conn
            ->ExecScalar(
                "select list(CODIGO || '=' || NOME, ',') from "
                "(select CODIGO, NOME from TESTE_CADASTRO order by CODIGO)")
            .toString();
    }
    // Declared before repo, which is built on it: members are destroyed in reverse order, so the
    // repository goes first.
    std::unique_ptr<Connection> conn;
    std::unique_ptr<TRepositorioIdentificacaoCadastro> repo;
};
// Covers the three cases of the uniqueness check: a new record with a taken name, a record saved
// again under its own name, and a record renamed to another's.
TEST_F(RepositorioGravacaoTest, UniqueDescriptionsAcceptTheirOwnAndRefuseAnothers) {
    QString msg;
    TIdentificacaoCadastro a{"", "ALFA"}, b{"", "BETA"};
    ASSERT_EQ(Gravar(A::csIncluir, {}, a, msg), R::ccConfirmada) << msg.toStdString();
    ASSERT_EQ(Gravar(A::csIncluir, {}, b, msg), R::ccConfirmada) << msg.toStdString();
    EXPECT_EQ(a.Codigo, "1");
    EXPECT_EQ(b.Codigo, "2");

    TIdentificacaoCadastro repetido{"", "ALFA"};
    EXPECT_EQ(Gravar(A::csIncluir, {}, repetido, msg), R::ccRejeitada);
    EXPECT_EQ(msg, kDescricaoJaCadastrada);

    // Nothing changes in this edit; it passes because the check leaves out the record's own key.
    TIdentificacaoCadastro mesmo = a;
    EXPECT_EQ(Gravar(A::csEditar, a, mesmo, msg), R::ccConfirmada) << msg.toStdString();
    TIdentificacaoCadastro outro{b.Codigo, "ALFA"};
    EXPECT_EQ(Gravar(A::csEditar, b, outro, msg), R::ccRejeitada);
    EXPECT_EQ(msg, kDescricaoJaCadastrada);
    EXPECT_EQ(Nomes(), "1=ALFA,2=BETA");
}

// The highest plus one is taken under a reservation of the table: a writer that holds it
// makes the insert fail at once ("nowait") and nothing is written.
TEST_F(RepositorioGravacaoTest, HighestPlusOneWaitsForNobody) {
    // The highest key is 7, so the insert that succeeds at the end must get 8.
    conn->ExecSQL("insert into TESTE_CADASTRO values (7, 'SETE', 'N')");
    Connection outra(banco_->Params());
    // This open transaction reserves the table until the Rollback below, which is what the first
    // insert runs into.
    outra.StartTransaction(platform::db::WriteTransaction::Options({"TESTE_CADASTRO"}));
    QString msg;
    TIdentificacaoCadastro novo{"", "OITO"};
    EXPECT_EQ(Gravar(A::csIncluir, {}, novo, msg), R::ccRejeitada);
    EXPECT_EQ(msg, MensagemConflitoGravacao("OITO"));
    outra.Rollback();
    EXPECT_EQ(Nomes(), "7=SETE");

    // The same record again, now that the reservation is gone: the refusal came only from the
    // other writer.
    novo = {"", "OITO"};
    ASSERT_EQ(Gravar(A::csIncluir, {}, novo, msg), R::ccConfirmada) << msg.toStdString();
    EXPECT_EQ(novo.Codigo, "8");
    EXPECT_EQ(conn->ExecScalar("select INTERNO from TESTE_CADASTRO where CODIGO = 8").toString(),
              "N")
        << "the initial value is written on insert";
}

// Two workstations on one row: the second save meets the row the first holds and says so in
// the system's words, naming the record; nothing of it is written.
TEST_F(RepositorioGravacaoTest, ARowAnotherWorkstationHoldsIsNamedInTheConflictText) {
    conn->ExecSQL("insert into TESTE_CADASTRO values (1, 'ALFA', 'N')");
    Connection outra(banco_->Params());
    outra.StartTransaction(platform::db::WriteTransaction::Options({}));
    // Writes the value that is already there, so the refusal can only come from the row being
    // held, not from changed data. The transaction stays open during both attempts.
    outra.ExecSQL("update TESTE_CADASTRO set NOME = 'ALFA' where CODIGO = 1");
    const TIdentificacaoCadastro a{"1", "ALFA"};
    // The edit and the delete both stop at the locked read. The text names "ALFA", the record as
    // opened, and not the "ALFA NOVA" being saved.
    for (const A acao : {A::csEditar, A::csExcluir}) {
        QString msg;
        TIdentificacaoCadastro dados{"1", "ALFA NOVA"};
        EXPECT_EQ(Gravar(acao, a, dados, msg), R::ccRejeitada);
        EXPECT_EQ(msg, QString::fromUtf8("O registro \"ALFA\" está em uso ou foi alterado em "
                                         "outra estação. Atualize a lista antes de tentar "
                                         "novamente."));
    }
    outra.Rollback();
    EXPECT_EQ(Nomes(), "1=ALFA");
}

// An editing session's save (customer card, supplier, carrier) gives the same text when its
// update meets a held row or a row another writer changed since it was read.
TEST_F(RepositorioGravacaoTest, AnEditingSessionGivesTheSameConflictText) {
    conn->ExecSQL("insert into TESTE_CADASTRO values (1, 'ALFA', 'N')");
    Connection sessao(banco_->Params());
    Connection outra(banco_->Params());
    outra.StartTransaction(platform::db::WriteTransaction::Options({}));
    outra.ExecSQL("update TESTE_CADASTRO set NOME = 'OUTRA' where CODIGO = 1");
    // Preparar, Aceitar and Liberar stay empty, so no table is reserved and the steps reduce to
    // write, check and commit.
    TEtapasGravacaoSessao etapas;
    etapas.Escrever = [&] {
        sessao.ExecSQL("update TESTE_CADASTRO set NOME = 'SESSAO' where CODIGO = 1");
    };
    etapas.Conferir = [] { return true; };
    etapas.Confirmar = [](platform::db::WriteTransaction& tx) { tx.Commit(); };
    etapas.Registro = [] { return QStringLiteral("ALFA"); };
    // The update meets the held row inside Escrever, before the commit is requested, so the
    // outcome is a rejection and not an indeterminate one.
    TDesfechoGravacaoSessao d = GravarSessaoEmTransacao(sessao, etapas);
    EXPECT_EQ(d.Estado, R::ccRejeitada);
    EXPECT_EQ(d.Mensagem, MensagemConflitoGravacao("ALFA"));
    outra.Commit();

    // The first workstation's change is in: the session's write on the values it read
    // matches no row.
    etapas.Escrever = [&] {
        // The row now says "OUTRA", so the condition on "ALFA" matches nothing and RowsAffected
        // gives 0. The kNaoConfirmou error thrown for that must also count as a conflict and give
        // the same text as the held row.
        platform::db::Query q(sessao);
        q.SetSQL("update TESTE_CADASTRO set NOME = 'SESSAO' where CODIGO = 1 and NOME = 'ALFA'");
        q.ExecSQL();
        if (q.RowsAffected() != 1)
            throw platform::db::DbError(kNaoConfirmou);
    };
    d = GravarSessaoEmTransacao(sessao, etapas);
    EXPECT_EQ(d.Estado, R::ccRejeitada);
    EXPECT_EQ(d.Mensagem, MensagemConflitoGravacao("ALFA"));
    EXPECT_EQ(Nomes(), "1=OUTRA");
    // Without a name the text still says what happened.
    EXPECT_EQ(MensagemConflitoGravacao(" "),
              QString::fromUtf8("O registro está em uso ou foi alterado em outra estação. "
                                "Atualize a lista antes de tentar novamente."));
}

// The edit is refused because DefinicaoTeste turns BloquearEdicaoProtegida on; the delete would be
// refused without it.
TEST_F(RepositorioGravacaoTest, InternalRowsCanBeNeitherDeletedNorEdited) {
    conn->ExecSQL("insert into TESTE_CADASTRO values (1, 'INTERNO', 'S')");
    // Equal to the stored row, so the comparison with the original passes and the refusal comes
    // from the protection, not from kRegistroMudou.
    const TIdentificacaoCadastro interno{"1", "INTERNO"};
    QString msg;
    TIdentificacaoCadastro dados = interno;
    EXPECT_EQ(Gravar(A::csExcluir, interno, dados, msg), R::ccRejeitada);
    EXPECT_EQ(msg, kRegistroInterno);
    dados = {"1", "MUDADO"};
    EXPECT_EQ(Gravar(A::csEditar, interno, dados, msg), R::ccRejeitada);
    EXPECT_EQ(msg, kRegistroInterno);
    EXPECT_EQ(Nomes(), "1=INTERNO");
}

// "GAMA" is stored as "GAMA!", so the row read back before the commit differs from the record sent
// and the insert is rolled back, leaving the table empty.
TEST_F(RepositorioGravacaoTest, ATriggerThatChangesTheValueFailsTheReadBack) {
    conn->ExecSQL(
        "create or alter trigger TESTE_CADASTRO_BI for TESTE_CADASTRO before insert "
        "as begin new.NOME = new.NOME || '!'; end");
    QString msg;
    TIdentificacaoCadastro novo{"", "GAMA"};
    // EXPECT and not ASSERT: a failure here must not skip the drop below, or the trigger would
    // stay on the shared table and spoil the inserts of later tests.
    EXPECT_EQ(Gravar(A::csIncluir, {}, novo, msg), R::ccRejeitada);
    EXPECT_EQ(msg, kDivergem);
    conn->ExecSQL("drop trigger TESTE_CADASTRO_BI");
    EXPECT_EQ(Nomes(), "");
}

TEST_F(RepositorioGravacaoTest, TheLoaderFillsCodesAndDescriptionsInKeyOrder) {
    // Inserted in reverse, so that finding code 1 first shows the loader's ordering and not the
    // order of insertion.
    conn->ExecSQL("insert into TESTE_CADASTRO values (2, 'B', 'N')");
    conn->ExecSQL("insert into TESTE_CADASTRO values (1, 'A', 'N')");
    platform::db::MemoryTable lista;
    CarregarIdentificacoesCadastro(*conn, DefinicaoTeste(), lista);
    ASSERT_EQ(lista.RecordCount(), 2);
    lista.First();
    EXPECT_EQ(lista.Value("CODIGO").toInt(), 1);
    EXPECT_EQ(lista.Value("DESCRICAO").toString(), "A");
    // The description is empty because the row is found by its code alone; the cursor must then
    // stand on row 2.
    EXPECT_TRUE(repo->Selecionar(lista, {"2", ""}));
    EXPECT_EQ(lista.Value("DESCRICAO").toString(), "B");
    EXPECT_FALSE(conn->IsOpen()) << "the load closes the connection";
}

// Table and column names go into the SQL as text, since they can't be parameters, so the
// constructor checks them. No fixture is needed: the refusal comes before any connection is
// involved.
TEST(ComandosCadastroTest, NamesThatAreNotPlainIdentifiersAreRefused) {
    TConfiguracaoGravacaoFireDAC d = DefinicaoTeste();
    d.Tabela = "TESTE_CADASTRO; drop table X";
    EXPECT_THROW(TComandosCadastro{d}, platform::db::UsageError);
}

}  // namespace
}  // namespace framework
