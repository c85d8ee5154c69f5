// The receivable title writer and reads on a real database: insert and read-back, the
// optimistic check, a locked row, the cancellation, a lost commit and the bank-slip stamp.
#include "finance/receivables/store/titulos_receber.h"

#include "finance/banks/testing/banco_financeiro_teste.h"
#include "framework/testing/banco_sessao_teste.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

#include <chrono>

namespace finance {
namespace {

using A = framework::TAcaoCadastroSimples;
using R = framework::TConfirmacaoCadastro;
using platform::base::Currency;
namespace msg = mensagens_titulo;

// The parse result is dereferenced unchecked, so the text must be a valid amount.
Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// The statement runner is passed in, so the helper does not depend on one kind of test database.
// Apart from the code and the name built from it, just the situation varies.
void Cliente(const std::function<void(const QString&, const QVariantList&)>& exec, int codigo,
             const char* situacao) {
    exec(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_TPPESSOA, "
        "CLI_INDIE, CLI_ENDUF, CLI_ESTCIVIL, CLI_SITUACAO, CLI_PRODUTORRURAL, "
        "CLI_FILIAR_CLUBE_TIRO, CLI_SINCRONIZADO) values (?, ?, '123.456.789-09', 'F', '9', 'SC', "
        "'S', ?, 'N', 'N', 'S')",
        {codigo, QStringLiteral("CLIENTE %1").arg(codigo), QString::fromLatin1(situacao)});
}

// A valid title that each test then adjusts. The blanks around the document number are there for
// the trimming check, and the registration time carries seconds so that the read-back proves they
// survive.
TTituloReceber Novo() {
    TTituloReceber t = CriarTituloReceber(
        1, framework::TConfiguracaoInicialTitulo::Criar("P", "D", "V", "VENDA", M("1"), M("0")),
        QDateTime(QDate(2026, 3, 2), QTime(10, 30, 15)));
    t.Cliente = 1;
    t.Documento = " NF 123 ";
    t.Valor = M("150.25");
    // Counted from the real current day, since no fixed clock is set here. A due date ahead keeps
    // interest out, so the total equals the amount of 150.25.
    t.Vencimento = QDateTime(QDate::currentDate().addDays(20), QTime(0, 0));
    return t;
}

// One save through the flow, as the screens run it.
R Salvar(framework::IRepositorioGravacaoCadastro<TTituloReceber>* repo, A acao,
         const TTituloReceber& original, TTituloReceber& dados, QString& mensagem,
         std::shared_ptr<framework::IRepositorioGravacaoCadastro<TTituloReceber>> dono = {}) {
    // Without an owner the pointer gets a deleter that does nothing, because the repository is a
    // member of the fixture and must not be deleted when the flow ends.
    auto r = dono ? dono
                  : std::shared_ptr<framework::IRepositorioGravacaoCadastro<TTituloReceber>>(
                        repo, [](auto*) {});
    // A new flow for each save, so the state left by one save cannot affect the next.
    TGravacaoTituloReceber fluxo(r, framework::TPermissoesCadastroSimples::Todas());
    if (!fluxo.Iniciar(acao, original)) {
        // A text no real message uses, so a test that compares messages can tell a flow that never
        // started from a refused save.
        mensagem = "<não iniciou>";
        return R::ccRejeitada;
    }
    return fluxo.Salvar(dados, mensagem);
}

class TitulosReceberTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Customer 1 is in situation "L" and customer 2 in "B", the two sides of the
        // ClienteLiberado check; code 99, used further on, is never inserted.
        Cliente([this](const QString& s, const QVariantList& v) { banco.Exec(s, v); }, 1, "L");
        Cliente([this](const QString& s, const QVariantList& v) { banco.Exec(s, v); }, 2, "B");
    }
    // Declared before the repository, so it is created first and destroyed last.
    framework::teste::BancoSessao banco;
    TRepositorioTitulosReceber repo{QStringLiteral("FULANO DE TAL")};
};

TEST_F(TitulosReceberTest, InsertEditAndCancelWithTheirChecks) {
    TTituloReceber t = Novo();
    QString m;
    ASSERT_EQ(Salvar(&repo, A::csIncluir, {}, t, m), R::ccConfirmada) << m.toStdString();
    // The save writes the generated key back into the title it was given.
    ASSERT_GT(t.Codigo, 0);
    EXPECT_EQ(t.Documento, "NF 123") << "trimmed before writing";
    const TTituloReceber lido = AbrirTituloReceber(t.Codigo);
    EXPECT_TRUE(TituloReceberSemAlteracaoFinanceira(lido, t));
    EXPECT_EQ(lido.Cadastro, t.Cadastro);
    // Concatenating in SQL also checks for nulls: one null column would make the whole text null
    // and the comparison fail.
    EXPECT_EQ(banco
                  .Scalar("select REC_ORIGEM_MODULO || '/' || REC_USUARIO_CADASTRO || '/' || "
                          "REC_GERA_COMISSAO from TBCONTAR")
                  .toString(),
              "MANUAL/FULANO DE TAL/N");

    // The list view: the customer and the CNPJ/CPF as digits; a named condition.
    platform::db::MemoryTable lista;
    CarregarTitulosReceber(lista, "REC_IDCLIENTE = :Cliente and REC_SITUACAO = :Situacao",
                           {{"Cliente", 1}, {"Situacao", "A"}});
    ASSERT_EQ(lista.RecordCount(), 1);
    EXPECT_EQ(lista.Value("REC_CLIRAZAOSOCIAL").toString(), "CLIENTE 1");
    EXPECT_EQ(lista.Value("REC_CLICNPJCPF").toString(), "12345678909");
    EXPECT_EQ(lista.Value("REC_REMESSA_GERADA").toInt(), 0);
    // Reads the title through the table overload, so the columns of the view are checked against
    // the same mapping.
    EXPECT_EQ(*CalcularCamposTituloReceber(LerTituloReceber(lista)).Total, M("150.25"));
    // The whole text is bound as one value and compared as a document number, so it matches no
    // title. Placed in the statement as text, it would have changed the condition.
    CarregarTitulosReceber(lista, "REC_NUMDOCUMENTO = :Doc", {{"Doc", "' or 1=1 --"}});
    EXPECT_EQ(lista.RecordCount(), 0);

    // With code 0 the title counts as a duplicate; with its own code it is left out.
    EXPECT_TRUE(DocumentoTituloReceberExiste("NF 123", 0));
    EXPECT_FALSE(DocumentoTituloReceberExiste("NF 123", t.Codigo));
    EXPECT_TRUE(ClienteLiberado(1));
    EXPECT_FALSE(ClienteLiberado(2));
    EXPECT_FALSE(ClienteLiberado(99));

    // Edited by another connection since it was read: refused, nothing written.
    banco.Exec("update TBCONTAR set REC_VALOR = 999 where REC_IDRECEBER = ?",
               {qlonglong(t.Codigo)});
    // The original still says 150.25 while the row now holds 999, and this difference is what the
    // writer refuses. The message and the untouched history confirm that nothing was written.
    TTituloReceber editado = lido;
    editado.Historico = "OUTRO";
    EXPECT_EQ(Salvar(&repo, A::csEditar, lido, editado, m), R::ccRejeitada);
    EXPECT_EQ(m, msg::kTituloAlterado);
    EXPECT_EQ(banco.Scalar("select REC_HISTORICO from TBCONTAR").toString(), "VENDA");

    // Read again, edited.
    const TTituloReceber atual = AbrirTituloReceber(t.Codigo);
    editado = atual;
    editado.Historico = "OUTRO";
    ASSERT_EQ(Salvar(&repo, A::csEditar, atual, editado, m), R::ccConfirmada) << m.toStdString();
    EXPECT_EQ(banco.Scalar("select REC_HISTORICO || '/' || REC_USUARIO_ALTERACAO from TBCONTAR")
                  .toString(),
              "OUTRO/FULANO DE TAL");

    // A row locked by another open transaction: refused at once.
    {
        platform::db::Connection outra(banco.Params());
        platform::db::TransactionOptions o;
        o.wait = false;
        outra.StartTransaction(o);
        // Sets the column to its own value: the row is locked but its content stays equal, so the
        // refusal below can come only from the lock and not from the comparison of values.
        outra.ExecSQL("update TBCONTAR set REC_HISTORICO = REC_HISTORICO");
        // This read succeeds despite the lock, since Firebird gives readers the last committed
        // version of the row.
        const TTituloReceber base = AbrirTituloReceber(t.Codigo);
        TTituloReceber d = base;
        d.Historico = "TRAVADO";
        const auto inicio = std::chrono::steady_clock::now();
        EXPECT_EQ(Salvar(&repo, A::csEditar, base, d, m), R::ccRejeitada);
        // The bound shows that the writer gives up instead of waiting for the other transaction,
        // which is still open at this point.
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(5));
        // Releases the row; the cancellation that follows needs to lock it.
        outra.Rollback();
    }

    // Cancelled: the row stays as "C"; no further edit.
    const TTituloReceber antes = AbrirTituloReceber(t.Codigo);
    TTituloReceber copia = antes;
    // The delete action of the flow runs the cancelling update, so the row can still be read
    // afterwards.
    ASSERT_EQ(Salvar(&repo, A::csExcluir, antes, copia, m), R::ccConfirmada) << m.toStdString();
    EXPECT_EQ(banco.Scalar("select REC_SITUACAO from TBCONTAR").toString(), "C");
    const TTituloReceber cancelado = AbrirTituloReceber(t.Codigo);
    copia = cancelado;
    // The flow does start on a cancelled title; the refusal comes from the save, as the message
    // shows.
    EXPECT_EQ(Salvar(&repo, A::csEditar, cancelado, copia, m), R::ccRejeitada);
    EXPECT_EQ(m, msg::kExigeTituloAberto);
    // The stamp goes round the save flow, so its own test of the situation has to refuse the
    // cancelled title.
    EXPECT_THROW(MarcarBoletoEmitido(1, t.Codigo), platform::db::DbError);
    EXPECT_THROW(AbrirTituloReceber(t.Codigo + 100), platform::db::DbError);
}

TEST_F(TitulosReceberTest, ValidationStopsBeforeTheDatabaseAndTheSlipStampNeedsAnOpenTitle) {
    TTituloReceber t = Novo();
    // Two required fields are left blank at once to show that the message lists them together, one
    // line each, instead of stopping at the first.
    t.Cliente = 0;
    t.Valor = Currency();
    QString m;
    EXPECT_EQ(Salvar(&repo, A::csIncluir, {}, t, m), R::ccRejeitada);
    EXPECT_EQ(m, QString::fromUtf8("Preencha os campos obrigatórios:\r\n• Cliente\r\n• Valor"));
    // The count of 0 proves that the refusal came before any insert. It also means the queries
    // without a condition below see a single title.
    EXPECT_EQ(banco.Scalar("select count(*) from TBCONTAR").toInt(), 0);

    TTituloReceber ok = Novo();
    ASSERT_EQ(Salvar(&repo, A::csIncluir, {}, ok, m), R::ccConfirmada) << m.toStdString();
    MarcarBoletoEmitido(7, ok.Codigo);
    EXPECT_EQ(banco.Scalar("select REC_USUARIO_EMISSAOBOLETO from TBCONTAR").toInt(), 7);
    EXPECT_FALSE(banco.Scalar("select REC_DTEMISSAOBOLETO from TBCONTAR").isNull());
}

class RepositorioComRelay : public TRepositorioTitulosReceber {
public:
    // The relay is held by reference and must outlive the repository.
    RepositorioComRelay(const QString& definicao, testsupport::RelayTcp& relay)
        : TRepositorioTitulosReceber("FULANO", definicao), relay_(relay) {}

protected:
    void Confirmar(platform::db::WriteTransaction& t) override {
        // The link is left alone until this point, so the insert and its read-back succeed and the
        // commit is the step that fails.
        relay_.Armar();
        TRepositorioTitulosReceber::Confirmar(t);
    }

private:
    testsupport::RelayTcp& relay_;
};

TEST(TitulosReceberServidorTest, ALostCommitIsIndeterminate) {
    // The test cuts a network connection, so it needs a database reached over TCP; it is skipped
    // when there is no server.
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoFinanceiro banco(testsupport::BancoTeste::Modo::Servidor);
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    platform::db::ConnectionParams via = banco.Params();
    // Only the port changes: the repository connects to the relay, which passes the traffic on to
    // the server, while the test database keeps its direct connection.
    via.port = relay.Porta();
    // The name must match the one given to the repository below, which finds its connection by it.
    teste::RegistrarDefinicao("TitulosRelay", via);
    auto repo = std::make_shared<RepositorioComRelay>("TitulosRelay", relay);
    TGravacaoTituloReceber fluxo(repo, framework::TPermissoesCadastroSimples::Todas());
    TTituloReceber t = Novo();
    ASSERT_TRUE(fluxo.Iniciar(A::csIncluir, {}));
    QString m;
    // The client cannot tell whether the server committed before the link fell, so neither
    // confirmed nor rejected would be true.
    EXPECT_EQ(fluxo.Salvar(t, m), R::ccIndeterminada);
    // Shows that the relay did cut the link, so the result above is not due to some other failure.
    EXPECT_TRUE(relay.Cortou());
    EXPECT_TRUE(m.startsWith(msg::kConfirmeNaLista)) << m.toStdString();
    EXPECT_TRUE(fluxo.Pendente());
    // A second attempt could insert the same title twice if the first commit had gone through.
    EXPECT_EQ(fluxo.Salvar(t, m), R::ccRejeitada) << "a pending flow saves nothing more";
}

}  // namespace
}  // namespace finance
