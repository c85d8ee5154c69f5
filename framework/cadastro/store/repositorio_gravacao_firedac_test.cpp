#include "framework/cadastro/store/repositorio_identificacao_cadastro.h"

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
        TesteComBanco::SetUpTestSuite();
        Connection c(banco_->Params());
        c.ExecSQL(
            "create table TESTE_CADASTRO (CODIGO integer not null primary key, "
            "NOME varchar(30) not null, INTERNO char(1))");
    }
    void SetUp() override {
        conn = std::make_unique<Connection>(banco_->Params());
        conn->ExecSQL("delete from TESTE_CADASTRO");
        repo = std::make_unique<TRepositorioIdentificacaoCadastro>(*conn, DefinicaoTeste());
    }
    R Gravar(A acao, const TIdentificacaoCadastro& original, TIdentificacaoCadastro& dados,
             QString& msg) {
        return repo->Gravar(acao, original, dados, msg);
    }
    QString Nomes() {
        return conn
            ->ExecScalar(
                "select list(CODIGO || '=' || NOME, ',') from "
                "(select CODIGO, NOME from TESTE_CADASTRO order by CODIGO)")
            .toString();
    }
    std::unique_ptr<Connection> conn;
    std::unique_ptr<TRepositorioIdentificacaoCadastro> repo;
};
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
    conn->ExecSQL("insert into TESTE_CADASTRO values (7, 'SETE', 'N')");
    Connection outra(banco_->Params());
    outra.StartTransaction(platform::db::WriteTransaction::Options({"TESTE_CADASTRO"}));
    QString msg;
    TIdentificacaoCadastro novo{"", "OITO"};
    EXPECT_EQ(Gravar(A::csIncluir, {}, novo, msg), R::ccRejeitada);
    EXPECT_FALSE(msg.isEmpty());
    outra.Rollback();
    EXPECT_EQ(Nomes(), "7=SETE");

    novo = {"", "OITO"};
    ASSERT_EQ(Gravar(A::csIncluir, {}, novo, msg), R::ccConfirmada) << msg.toStdString();
    EXPECT_EQ(novo.Codigo, "8");
    EXPECT_EQ(conn->ExecScalar("select INTERNO from TESTE_CADASTRO where CODIGO = 8").toString(),
              "N")
        << "the initial value is written on insert";
}

TEST_F(RepositorioGravacaoTest, InternalRowsCanBeNeitherDeletedNorEdited) {
    conn->ExecSQL("insert into TESTE_CADASTRO values (1, 'INTERNO', 'S')");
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

TEST_F(RepositorioGravacaoTest, ATriggerThatChangesTheValueFailsTheReadBack) {
    conn->ExecSQL(
        "create or alter trigger TESTE_CADASTRO_BI for TESTE_CADASTRO before insert "
        "as begin new.NOME = new.NOME || '!'; end");
    QString msg;
    TIdentificacaoCadastro novo{"", "GAMA"};
    EXPECT_EQ(Gravar(A::csIncluir, {}, novo, msg), R::ccRejeitada);
    EXPECT_EQ(msg, kDivergem);
    conn->ExecSQL("drop trigger TESTE_CADASTRO_BI");
    EXPECT_EQ(Nomes(), "");
}

TEST_F(RepositorioGravacaoTest, TheLoaderFillsCodesAndDescriptionsInKeyOrder) {
    conn->ExecSQL("insert into TESTE_CADASTRO values (2, 'B', 'N')");
    conn->ExecSQL("insert into TESTE_CADASTRO values (1, 'A', 'N')");
    platform::db::MemoryTable lista;
    CarregarIdentificacoesCadastro(*conn, DefinicaoTeste(), lista);
    ASSERT_EQ(lista.RecordCount(), 2);
    lista.First();
    EXPECT_EQ(lista.Value("CODIGO").toInt(), 1);
    EXPECT_EQ(lista.Value("DESCRICAO").toString(), "A");
    EXPECT_TRUE(repo->Selecionar(lista, {"2", ""}));
    EXPECT_EQ(lista.Value("DESCRICAO").toString(), "B");
    EXPECT_FALSE(conn->IsOpen()) << "the load closes the connection";
}

TEST(ComandosCadastroTest, NamesThatAreNotPlainIdentifiersAreRefused) {
    TConfiguracaoGravacaoFireDAC d = DefinicaoTeste();
    d.Tabela = "TESTE_CADASTRO; drop table X";
    EXPECT_THROW(TComandosCadastro{d}, platform::db::UsageError);
}

}  // namespace
}  // namespace framework
