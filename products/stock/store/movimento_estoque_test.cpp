/*
 * Exercises the stock movements against a real test database, checking the product's totals, the
 * rows written and the variation's balance after each operation. The fixture gives each test a new
 * transactional connection, while banco_ prepares data and reads back the results. Movement types
 * 1 and 2 serve as entry and exit; the suite adds 50 as an adjustment and 51 with a letter the
 * code does not accept. Locking tests open a second connection on the same definition, and the
 * last test needs a server so that the link can be cut during commit.
 */
#include "products/stock/store/movimento_estoque.h"

#include "framework/startup/store/dtm_conn.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "products/product/testing/banco_produto_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

namespace products {
namespace {

using platform::base::Currency;
using platform::db::Connection;
using namespace mensagens_estoque;

// A database whose connection definition is also the program's, for the routines that open
// their own connections.
class BancoEstoque : public teste::BancoProduto {
public:
    // Without this registration, LancarEstoqueProduto with its default definition and
    // ConsultarSaldoProduto would not reach the test database.
    BancoEstoque() { teste::RegistrarDefinicao(framework::kDefinicaoConexao, Params()); }
};

// The database is shared by the suite, so each test inserts products of its own and checks only
// those.
class MovimentoEstoqueTest : public framework::teste::TesteComBanco<BancoEstoque> {
protected:
    // The extra types are inserted once for the suite; doing it in SetUp would repeat the same ids
    // for each test.
    static void SetUpTestSuite() {
        TesteComBanco::SetUpTestSuite();
        banco_->Exec(
            "insert into TBTIPOMOVIMENTO (TPM_IDTIPOMOVIMENTO, TPM_DESCRICAO, TPM_TIPO) "
            "values (50, 'INVENTARIO', 'A')");
        banco_->Exec(
            "insert into TBTIPOMOVIMENTO (TPM_IDTIPOMOVIMENTO, TPM_DESCRICAO, TPM_TIPO) "
            "values (51, 'ESTRANHO', 'X')");
    }
    void SetUp() override {
        conexao = framework::CriarConexaoTransacional(teste::BancoProduto::kDefinicao);
    }

    // Inserts the variation directly, so the product's own totals do not change: a product may
    // start at 0 while its variation starts at 5.
    qint64 Grade(int produto, const char* entradas = "0", const char* saidas = "0") {
        return banco_
            ->Scalar(
                "insert into TB_PRODUTO_GRADE (ID_PRODUTO, COR, TAMANHO, QT_ENTRADAS, "
                "QT_SAIDAS, QT_ESTOQUE) values (:P, 'AZUL', 'M', :E, :S, :E - :S) returning "
                "ID_GRADE",
                {produto, entradas, saidas})
            .toLongLong();
    }
    // Movement in a transaction of the test's connection, committed.
    void Mover(int produto, int tipo, double quantidade, qint64 grade = 0,
               const QString& obs = {}) {
        // On an error the transaction is rolled back before the rethrow, which leaves the
        // connection ready for the next call and lets Erro read the message.
        conexao->StartTransaction();
        try {
            MovimentarEstoqueProduto(*conexao, produto, tipo, quantidade, "ANA", "CAIXA 1", obs,
                                     grade);
        } catch (...) {
            conexao->Rollback();
            throw;
        }
        conexao->Commit();
    }
    // Reads through banco_ instead of the connection under test, so a movement is expected to be
    // committed before it is checked.
    Currency Total(int produto, const char* coluna) {
        return banco_->Coluna(produto, coluna).value<Currency>();
    }
    Currency Saldo(int produto) {
        return Total(produto, "PROD_QTENTRADAS") - Total(produto, "PROD_QTSAIDAS");
    }
    // Counts the rows of one product only, which keeps the result independent of what other tests
    // wrote.
    qint64 Linhas(int produto) {
        return banco_->Scalar("select count(*) from TBESTOQUE where EST_IDPRODUTO = :P", {produto})
            .toLongLong();
    }
    Currency SaldoGrade(qint64 grade) {
        return banco_
            ->Scalar("select QT_ESTOQUE from TB_PRODUTO_GRADE where ID_GRADE = :G", {grade})
            .value<Currency>();
    }
    // Gives exact decimal expectations without a double in between. The parse result is
    // dereferenced unchecked, so only valid literals may be passed.
    static Currency Q(const char* t) { return *Currency::Parse(QString::fromLatin1(t)); }

    std::unique_ptr<Connection> conexao;
};

// An empty result means that nothing was thrown. Only EErro and its descendants are caught;
// another exception type escapes and fails the test.
QString Erro(const std::function<void()>& acao) {
    try {
        acao();
    } catch (const platform::base::EErro& e) {
        return e.Mensagem();
    }
    return {};
}

TEST_F(MovimentoEstoqueTest, EntriesAndExitsMoveTheTotalsAndWriteOneRowEach) {
    const int p = banco_->InserirProduto("MOVE");
    // Set to 'S' beforehand so that the later 'N' can only come from the movements.
    banco_->Exec("update TBPRODUTO set PROD_SINCRONIZADO = 'S' where PROD_IDPRODUTO = :P", {p});
    Mover(p, 1, 10.5, 0, "  ");
    Mover(p, 2, 12.25, 0, "VENDA 1");
    // Entries and exits accumulate in separate columns: 10.5 less 12.25 leaves the -1.75 expected
    // below.
    EXPECT_EQ(Total(p, "PROD_QTENTRADAS"), Q("10.5"));
    EXPECT_EQ(Total(p, "PROD_QTSAIDAS"), Q("12.25"));
    EXPECT_EQ(Saldo(p), Q("-1.75")) << "a product exit is not refused here";
    EXPECT_EQ(banco_->Coluna(p, "PROD_SINCRONIZADO").toString(), "N");
    EXPECT_EQ(Linhas(p), 2);
    EXPECT_TRUE(banco_
                    ->Scalar("select EST_OBSERVACAO from TBESTOQUE where EST_IDPRODUTO = :P and "
                             "EST_TIPO = 'E'",
                             {p})
                    .isNull())
        << "a blank observation is stored as null";
    EXPECT_EQ(banco_
                  ->Scalar("select EST_USUARIO || '/' || EST_TERMINAL || '/' || "
                           "EST_IDTIPOMOVIMENTO from TBESTOQUE where EST_IDPRODUTO = :P and "
                           "EST_TIPO = 'S'",
                           {p})
                  .toString(),
              "ANA/CAIXA 1/2");
    // Zero is written as it comes.
    Mover(p, 1, 0);
    // The zero movement still adds a row, the third, although the totals do not change.
    EXPECT_EQ(Linhas(p), 3);
    // Doubles are rounded to four decimals, ties to even, when bound.
    Mover(p, 1, 0.00005);
    // 0.00005 lies halfway between 0.0000 and 0.0001 and goes to the even 0.0000, so the total
    // stays at 10.5.
    EXPECT_EQ(Total(p, "PROD_QTENTRADAS"), Q("10.5"));
}

// Each case is refused at a different point, and afterwards the row count, the product's balance
// and the variation's balance must be what they were.
TEST_F(MovimentoEstoqueTest, RefusalsLeaveNothingWritten) {
    const int p = banco_->InserirProduto("RECUSAS");
    Mover(p, 1, 5);
    // The variation starts at 2 while the product stands at 5, so a change to either shows up
    // separately.
    const qint64 g = Grade(p, "2");
    // The inputs are picked to show which check comes first. A negative quantity is sent for a
    // product that does not exist and must still report the quantity. 2.0001 exceeds the
    // variation's balance of 2 by the smallest step of four decimals. Type 51 passes the reads and
    // is stopped just before the variation's update.
    const struct {
        const char* nome;
        int produto;
        int tipo;
        double quantidade;
        qint64 grade;
        // False only for the first case, where the missing transaction is itself the refusal.
        bool transacao;
        QString texto;
    } casos[] = {
        {"SemTransacao", p, 1, 1, 0, false, kSemTransacao},
        {"QuantidadeNegativaAntesDeLer", 999999, 2, -4, 0, true, kQuantidadeInvalida},
        {"ProdutoInexistente", 999999, 1, 1, 0, true, kProdutoNaoLocalizado.arg(999999)},
        {"TipoInexistente", p, 77, 1, 0, true, kTipoNaoEncontrado.arg(77)},
        {"GradeComZero", p, 1, 0, g, true, kQuantidadeInvalida},
        {"GradeInexistente", p, 1, 1, 424242, true, kGradeNaoEncontrada},
        {"GradeDeOutroProduto", banco_->InserirProduto("OUTRO"), 1, 1, g, true,
         kGradeNaoEncontrada},
        {"GradeAlemDoSaldo", p, 2, 2.0001, g, true, kSaldoNegativo},
        {"GradeTipoEstranho", p, 51, 1, g, true, kErroTipo},
    };
    for (const auto& c : casos) {
        // Counted anew for each case, so one case that wrote a row would not make the following
        // ones fail as well.
        const qint64 linhas = Linhas(p);
        if (c.transacao)
            conexao->StartTransaction();
        EXPECT_EQ(Erro([&] {
                      MovimentarEstoqueProduto(*conexao, c.produto, c.tipo, c.quantidade, "ANA",
                                               "T1", {}, c.grade);
                  }),
                  c.texto)
            << c.nome;
        if (conexao->InTransaction())
            conexao->Commit();  // whatever the routine did would now be stored
        EXPECT_EQ(Linhas(p), linhas) << c.nome;
        EXPECT_EQ(Saldo(p), Q("5")) << c.nome;
        EXPECT_EQ(SaldoGrade(g), Q("2")) << c.nome;
    }
}

// Covers the three branches of the write-off: an exit for a positive balance, an entry for a
// negative one, and no row when the balance is already zero.
TEST_F(MovimentoEstoqueTest, AnAdjustmentWritesOffTheBalanceAndEntersTheCount) {
    const struct {
        const char* nome;
        double entrada, saida;
        // In the order written. A balance of 10 counted as 7 gives an exit of 10 and an entry of
        // 7; a balance of -3 gives an entry of 3 and then one of 7.
        QList<QPair<QString, Currency>> linhas;  // type and quantity of the adjustment's rows
    } casos[] = {
        {"SaldoPositivo", 10, 0, {{"S", Q("10")}, {"E", Q("7")}}},
        {"SaldoNegativo", 0, 3, {{"E", Q("3")}, {"E", Q("7")}}},
        {"SaldoZero", 0, 0, {{"E", Q("7")}}},
    };
    for (const auto& c : casos) {
        const int p = banco_->InserirProduto(c.nome);
        // Zero is skipped because even a zero movement would write a row.
        if (c.entrada > 0)
            Mover(p, 1, c.entrada);
        if (c.saida > 0)
            Mover(p, 2, c.saida);
        // The number of rows that belong to the preparation and are skipped further down.
        const qint64 antes = Linhas(p);
        Mover(p, 50, 7);
        // The totals are restarted by the adjustment: entries hold just the count and exits are
        // zero, whatever they were before.
        EXPECT_EQ(Total(p, "PROD_QTENTRADAS"), Q("7")) << c.nome;
        EXPECT_EQ(Total(p, "PROD_QTSAIDAS"), Currency()) << c.nome;
        Connection leitura(banco_->Params());
        platform::db::Query q(leitura);
        q.Open(
            "select EST_TIPO, EST_QUANTIDADE, EST_OBSERVACAO, EST_IDTIPOMOVIMENTO from "
            "TBESTOQUE where EST_IDPRODUTO = :P order by EST_IDESTOQUE",
            {p});
        // Moves past the preparation rows; this relies on the query being ordered by
        // EST_IDESTOQUE.
        for (qint64 i = 0; i < antes; ++i)
            q.Next();
        for (int i = 0; i < c.linhas.size(); ++i) {
            ASSERT_FALSE(q.Eof()) << c.nome;
            EXPECT_EQ(q.Fields(0).AsString(), c.linhas[i].first) << c.nome;
            EXPECT_EQ(q.Fields(1).AsCurrency(), c.linhas[i].second) << c.nome;
            // The last expected row is the count itself; a row before it is the write-off of the
            // old balance.
            EXPECT_EQ(q.Fields(2).AsString(),
                      i + 1 == c.linhas.size() ? kAcertoEstoque : kZerarEstoque)
                << c.nome;
            // The rows keep the adjustment's type id 50 even though their letter is S or E.
            EXPECT_EQ(q.Fields(3).AsInteger(), 50);
            q.Next();
        }
        // Catches a surplus row, such as a write-off of zero.
        EXPECT_TRUE(q.Eof()) << c.nome;
        q.Close();
        // Compares the procedure's balance with the totals: 10 - 10 + 7 and -3 + 3 + 7 both come
        // to 7, so the write-off rows are what keeps the two in agreement.
        EXPECT_EQ(
            banco_->Scalar("select PROD_QTESTOQUE from SP_PRODUTO_ESTOQUE(:P, current_date)", {p})
                .value<Currency>(),
            Q("7"))
            << c.nome << ": the rows agree with the totals";
    }
}

TEST_F(MovimentoEstoqueTest, GradeExitsStopAtTheVariationsBalanceAndAdjustmentsSetTheProduct) {
    const int p = banco_->InserirProduto("GRADE");
    const qint64 cheia = Grade(p, "5");
    const qint64 vazia = Grade(p);
    // Starts at 1 - 2 = -1, so an exit must be refused from a balance that is already negative.
    const qint64 negativa = Grade(p, "1", "2");
    // The three refusals cover a quantity above the balance, a balance of zero and a negative
    // balance. Mover rolls each one back, so they leave no trace in the sums below.
    EXPECT_EQ(Erro([&] { Mover(p, 2, 5.001, cheia); }), kSaldoNegativo);
    EXPECT_EQ(Erro([&] { Mover(p, 2, 0.5, vazia); }), kSaldoNegativo);
    EXPECT_EQ(Erro([&] { Mover(p, 2, 0.5, negativa); }), kSaldoNegativo);
    // Exactly the whole balance is still allowed. The product itself starts at zero and goes to
    // -5, which is not refused.
    Mover(p, 2, 5, cheia);
    EXPECT_EQ(SaldoGrade(cheia), Currency());
    EXPECT_EQ(Total(p, "PROD_QTSAIDAS"), Q("5")) << "the product row moves too";
    Mover(p, 1, 3, vazia);
    // The product's balance is now 3 - 5 = -2, different from the sum of its variations because
    // the starting quantities were inserted directly.
    EXPECT_EQ(SaldoGrade(vazia), Q("3"));
    // Adjusting one variation to 4 sets the product to the total of its variations.
    Mover(p, 50, 4, cheia);
    EXPECT_EQ(SaldoGrade(cheia), Q("4"));
    // The old product balance of -2 is written off first, then the sum of the variations, 6, is
    // entered instead of the 4 that was counted.
    EXPECT_EQ(Saldo(p), Q("6")) << "4 + 3 - 1";
}

// The two products leave Preparar by different routes: the one kept for others is settled by the
// locked row, the service only by the count on VWPRODUTO.
TEST_F(MovimentoEstoqueTest, ProductsForOthersAndServicesMoveOnlyTheirGrade) {
    const int terceiros = banco_->InserirProduto("TERCEIROS");
    banco_->Exec("update TBPRODUTO set PROD_TERCEIROS = 'S' where PROD_IDPRODUTO = :P",
                 {terceiros});
    const int servico = banco_->InserirProduto("SERVICO");
    // The service mark is set through this column, while the movement code tests PROD_SITSERVICO
    // in the view.
    banco_->Exec("update TBPRODUTO set PROD_IDSITTRIBUTARIA = 'S' where PROD_IDPRODUTO = :P",
                 {servico});
    for (int p : {terceiros, servico}) {
        const qint64 g = Grade(p);
        // The first movement carries the variation and the second does not, so the 2 expected
        // below comes from the first alone.
        Mover(p, 1, 2, g);
        Mover(p, 1, 2);
        EXPECT_EQ(Linhas(p), 0);
        EXPECT_EQ(Saldo(p), Currency());
        EXPECT_EQ(SaldoGrade(g), Q("2")) << "the variation is still updated";
        // Without a grade the type is not even read.
        conexao->StartTransaction();
        // Type 77 does not exist; a product that does move stock would be refused here with
        // kTipoNaoEncontrado.
        EXPECT_NO_THROW(MovimentarEstoqueProduto(*conexao, p, 77, 1, "A", "T", {}));
        conexao->Rollback();
    }
}

// A mover of many items locks and reads a product once per transaction: the lock holds to the
// transaction's end, and the next transaction locks and reads the product again.
TEST_F(MovimentoEstoqueTest, AManyItemMoverLocksAndReadsAProductOncePerTransaction) {
    const int p = banco_->InserirProduto("MUITOS ITENS");
    // Has to be a second connection: a transaction does not conflict with its own lock.
    auto outra = framework::CriarConexaoTransacional(teste::BancoProduto::kDefinicao);
    // Outlives both transactions on purpose, so what it remembered in the first could wrongly
    // serve the second if it were not cleared.
    TMovimentoEstoqueProduto movimento(*conexao);
    conexao->StartTransaction();
    // The first call locks and reads the product; the second finds it in the mover's memory.
    // Together they leave 2 - 0.5 = 1.5.
    movimento.Movimentar(p, 1, 2, "A", "T1", {});
    movimento.Movimentar(p, 2, 0.5, "A", "T1", {});
    outra->StartTransaction();
    EXPECT_THROW(MovimentarEstoqueProduto(*outra, p, 1, 1, "B", "T2", {}),
                 platform::db::LockConflictError)
        << "the product stays locked after its second movement";
    outra->Rollback();
    conexao->Commit();
    EXPECT_EQ(Linhas(p), 2);
    EXPECT_EQ(Saldo(p), Q("1.5"));

    // Between the transactions the product turns into one kept for others: the next
    // transaction reads it again and moves nothing.
    banco_->Exec("update TBPRODUTO set PROD_TERCEIROS = 'S' where PROD_IDPRODUTO = :P", {p});
    conexao->StartTransaction();
    // If the earlier answer were still remembered, this entry of 3 would be written and the
    // balance would become 4.5.
    movimento.Movimentar(p, 1, 3, "A", "T1", {});
    outra->StartTransaction();
    // The product moves no stock now, yet it is locked all the same, because the lock comes before
    // that decision.
    EXPECT_THROW(MovimentarEstoqueProduto(*outra, p, 1, 1, "B", "T2", {}),
                 platform::db::LockConflictError)
        << "the new transaction locks the product again";
    outra->Rollback();
    conexao->Commit();
    EXPECT_EQ(Linhas(p), 2);
    EXPECT_EQ(Saldo(p), Q("1.5"));
}

// A movement whose quantity the caller's own update of the product row already added: the
// totals move once, the row is flagged; what the caller added must be what the movement adds.
TEST_F(MovimentoEstoqueTest, AMovementAlreadyAddedByTheCallerMovesTheTotalsOnce) {
    // Three cases agree with their movement and four do not. The refused ones cover a wrong
    // amount, the wrong column, an amount for a product that moves no stock, and an adjustment,
    // which this routine does not accept even when the figures match.
    const struct {
        const char* nome;
        bool terceiros;
        int movimento;
        double quantidade;
        const char *entradas, *saidas;  // added by the caller's update
        // Kept apart from the row count because a product kept for others is accepted and still
        // writes no row.
        bool aceito;
        qint64 linhas;
    } casos[] = {
        {"an entry", false, 1, 3, "3", "0", true, 1},
        {"an exit", false, 2, 1.5, "0", "1.5", true, 1},
        {"a product kept for others adds nothing", true, 1, 3, "0", "0", true, 0},
        {"another amount", false, 1, 3, "2", "0", false, 0},
        {"an entry added to the exits", false, 1, 3, "0", "3", false, 0},
        {"a product kept for others with an amount", true, 1, 3, "3", "0", false, 0},
        {"an adjustment", false, 50, 3, "3", "0", false, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const int p = banco_->InserirProduto(QString::fromLatin1(c.nome).left(40).toUpper());
        // Starting from 10 and 1 instead of zero shows that the totals are added to and not
        // replaced.
        banco_->Exec(
            "update TBPRODUTO set PROD_TERCEIROS = :T, PROD_QTENTRADAS = 10, PROD_QTSAIDAS = 1, "
            "PROD_SINCRONIZADO = 'S' where PROD_IDPRODUTO = :P",
            {c.terceiros ? "S" : "N", p});
        TMovimentoEstoqueProduto movimento(*conexao);
        conexao->StartTransaction();
        // Plays the caller's part: it must run in the same transaction as the movement, so that a
        // refusal undoes both together.
        conexao->ExecSQL(
            "update TBPRODUTO set PROD_QTENTRADAS = PROD_QTENTRADAS + :E, PROD_QTSAIDAS = "
            "PROD_QTSAIDAS + :S where PROD_IDPRODUTO = :P",
            {QVariant::fromValue(Q(c.entradas)), QVariant::fromValue(Q(c.saidas)), p});
        const QString erro = Erro([&] {
            movimento.MovimentarLancado(p, c.movimento, c.quantidade, Q(c.entradas), Q(c.saidas),
                                        "ANA", "T1", "NF 9");
        });
        // A refusal writes nothing itself, but the caller's update is still pending and only the
        // rollback removes it.
        if (erro.isEmpty())
            conexao->Commit();
        else
            conexao->Rollback();
        EXPECT_EQ(erro, c.aceito ? QString() : kTotaisLancados.arg(p));
        EXPECT_EQ(Linhas(p), c.linhas);
        // An accepted entry of 3 gives 13. A result of 16 would mean that the database had added
        // the row once more.
        EXPECT_EQ(Total(p, "PROD_QTENTRADAS"), c.aceito ? Q("10") + Q(c.entradas) : Q("10"));
        EXPECT_EQ(Total(p, "PROD_QTSAIDAS"), c.aceito ? Q("1") + Q(c.saidas) : Q("1"));
        if (c.linhas > 0) {
            // Joins the mark, the letter and the quantity into one text: "SE3.0000" for the entry
            // and "SS1.5000" for the exit.
            EXPECT_EQ(banco_
                          ->Scalar("select EST_TOTAIS_LANCADOS || EST_TIPO || EST_QUANTIDADE from "
                                   "TBESTOQUE where EST_IDPRODUTO = :P",
                                   {p})
                          .toString(),
                      QStringLiteral("S%1%2").arg(c.movimento == 1 ? "E" : "S",
                                                  c.movimento == 1 ? "3.0000" : "1.5000"));
            EXPECT_EQ(banco_->Coluna(p, "PROD_SINCRONIZADO").toString(), "N");
            // An ordinary movement of the product is still added by the database.
            Mover(p, 1, 2);
            // The 12 is the starting 10 plus the ordinary entry of 2, giving 15 in the entry case
            // and 12 in the exit case. The mark on one row does not affect later movements.
            EXPECT_EQ(Total(p, "PROD_QTENTRADAS"), Q("12") + Q(c.entradas));
        }
    }
}

// Takes the conflict once by hand and then forty times in a loop, checking that no committed
// movement is lost or counted twice.
TEST_F(MovimentoEstoqueTest, TwoWritersOfOneProductAreSerialised) {
    const int p = banco_->InserirProduto("CONCORRIDO");
    auto outra = framework::CriarConexaoTransacional(teste::BancoProduto::kDefinicao);
    conexao->StartTransaction();
    MovimentarEstoqueProduto(*conexao, p, 1, 4, "A", "T1", {});
    outra->StartTransaction();
    // The first transaction is still open here, so its lock on the product is what refuses the
    // second writer.
    EXPECT_THROW(MovimentarEstoqueProduto(*outra, p, 2, 1, "B", "T2", {}),
                 platform::db::LockConflictError)
        << "the second writer fails at once";
    outra->Rollback();
    conexao->Commit();
    outra->StartTransaction();
    // After the commit the same movement goes through, and 4 - 1 gives the 3 expected below.
    MovimentarEstoqueProduto(*outra, p, 2, 1, "B", "T2", {});
    outra->Commit();
    EXPECT_EQ(Saldo(p), Q("3")) << "the balance holds both movements";

    // A bounded loop of two interleaved movers, each retrying after a conflict.
    Connection* movers[2] = {conexao.get(), outra.get()};
    // Begins at the balance already reached, so the loop can add up what each round should change.
    Currency esperado = Saldo(p);
    int conflitos = 0;
    for (int i = 0; i < 40; ++i) {
        // The roles swap each round, so both connections take a turn at holding the lock and at
        // being refused.
        Connection& a = *movers[i % 2];
        Connection& b = *movers[(i + 1) % 2];
        // The amounts vary so that a lost movement is unlikely to be hidden by an equal one: qa
        // runs through 1, 2 and 3, qb alternates between 0.5 and 1.5.
        const double qa = 1 + (i % 3), qb = 0.5 + (i % 2);
        a.StartTransaction();
        MovimentarEstoqueProduto(a, p, i % 2 == 0 ? 1 : 2, qa, "A", "T", {});
        b.StartTransaction();
        try {
            // Expected to throw each time, because a holds the product until its commit below.
            MovimentarEstoqueProduto(b, p, 1, qb, "B", "T", {});
            ADD_FAILURE() << "no conflict at " << i;
        } catch (const platform::db::LockConflictError&) {
            ++conflitos;
        }
        // The refused transaction has to end before b can start the new one that retries the
        // movement.
        b.Rollback();
        a.Commit();
        b.StartTransaction();
        MovimentarEstoqueProduto(b, p, 1, qb, "B", "T", {});
        b.Commit();
        // An even round adds qa and an odd one takes it away, while qb is an entry in both: round
        // 0 gives 1 + 0.5 = 1.5, round 1 gives -2 + 1.5 = -0.5.
        esperado +=
            Currency::FromDoubleBankers(i % 2 == 0 ? qa : -qa) + Currency::FromDoubleBankers(qb);
    }
    EXPECT_EQ(conflitos, 40);
    EXPECT_EQ(Saldo(p), esperado);
    // The balance from the procedure must match the totals after the interleaved writes as well.
    EXPECT_EQ(banco_->Scalar("select PROD_QTESTOQUE from SP_PRODUTO_ESTOQUE(:P, current_date)", {p})
                  .value<Currency>(),
              esperado);
}

TEST_F(MovimentoEstoqueTest, TheStandAloneEntryAndTheSmallStatements) {
    const int p = banco_->InserirProduto("AVULSO");
    // No connection is passed: the routine opens its own and commits. The user comes before the
    // quantity here, unlike in MovimentarEstoqueProduto.
    LancarEstoqueProduto(p, 1, "ANA", 8, "T1", "ENTRADA AVULSA");
    EXPECT_EQ(Saldo(p), Q("8"));
    // The error raised inside the routine's own transaction must come out unchanged, not as the
    // indeterminate one.
    EXPECT_EQ(Erro([&] { LancarEstoqueProduto(p, 77, "ANA", 1, "T1", {}); }),
              kTipoNaoEncontrado.arg(77));
    EXPECT_EQ(Linhas(p), 1) << "the refused entry was rolled back";
    LancarEstoqueProduto(p, 2, "ANA", 2.5, "T1", {});

    auto saldo = ConsultarSaldoProduto(p);
    EXPECT_EQ(saldo.Consulta().FieldByName("PROD_DESCRICAO").AsString(), "AVULSO");
    // 8 entered less 2.5 taken out.
    EXPECT_EQ(saldo.Consulta().FieldByName("SALDO").AsCurrency(), Q("5.5"));

    QString entradas, saidas;
    auto c = framework::CriarConexaoFireDAC(teste::BancoProduto::kDefinicao);
    EXPECT_EQ(ConsultarEntradasSaidasProduto(*c, p, entradas, saidas), Q("5.5"));
    EXPECT_EQ(entradas, "8");
    // The text carries a decimal comma, so it is meant for display; calculations should use the
    // returned Currency.
    EXPECT_EQ(saidas, "2,5");
    EXPECT_FALSE(c->IsOpen()) << "offline afterwards";

    // Clears the flag on all products first, so that the zero counted below shows the update
    // reached each row.
    banco_->Exec("update TBPRODUTO set PROD_SINCRONIZADO = 'S'");
    MarcarProdutosParaSincronizar(*c);
    EXPECT_EQ(
        banco_->Scalar("select count(*) from TBPRODUTO where PROD_SINCRONIZADO <> 'N'").toInt(), 0);
    EXPECT_FALSE(c->IsOpen());
}

// Stands outside the fixture because it needs a database on a server: the link between client and
// server is what gets cut.
TEST(MovimentoEstoqueServidorTest, ALostCommitOfTheStandAloneEntryIsIndeterminate) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoProduto banco(testsupport::BancoTeste::Modo::Servidor, "EstoqueServidor");
    const int p = banco.InserirProduto("PERDIDO");
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    // The relay stands between the client and the real port. Only the "EstoqueRelay" definition
    // goes through it, so banco keeps a direct link.
    testsupport::RelayTcp relay(banco.Params().port);
    platform::db::ConnectionParams viaRelay = banco.Params();
    viaRelay.port = relay.Porta();
    teste::RegistrarDefinicao("EstoqueRelay", viaRelay);
    try {
        // The relay is armed in the hook that runs right before the commit, so the movement itself
        // passes untouched and only the confirmation is lost.
        LancarEstoqueProduto(p, 1, "ANA", 3, "T1", {}, 0, "EstoqueRelay", [&] { relay.Armar(); });
        ADD_FAILURE() << "the entry was reported as done";
    } catch (const EGravacaoEstoqueIndeterminada& e) {
        // Reaching this handler is the point of the test: a lost confirmation must not appear as
        // an ordinary refusal, which would invite sending the entry again.
        EXPECT_EQ(e.Mensagem(), kNaoConfirmado);
    }
    // Confirms that the relay really cut the link, so the exception is not put down to some other
    // failure. Whether the entry was stored is deliberately not checked, since either outcome is
    // possible.
    EXPECT_TRUE(relay.Cortou());
}

}  // namespace
}  // namespace products
