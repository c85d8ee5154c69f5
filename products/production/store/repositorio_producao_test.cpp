/*
 * Exercises the store of production orders against a real test database: numbering, refusal of
 * changes made elsewhere, stock movements on closing and returning, two saves at once, and a
 * commit whose answer is lost. The first three tests share a fixture whose repository and database
 * use one definition name; the last builds its own server database and reaches it through a TCP
 * relay. Refusals are checked by their message text, usually followed by a count that shows
 * nothing was written. Within a test the steps depend on each other, since orders, balances and
 * the company setting left by one step are the input of the next.
 */
#include "products/production/store/repositorio_producao.h"

#include "framework/testing/banco_suite_teste.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "products/product/testing/banco_produto_teste.h"
#include "products/production/store/consultas_producao.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

namespace products {
namespace {

using platform::base::Currency;
using namespace mensagens_producao;

// The database is set up under this name and the repository is constructed with it, so both have
// to use the same value to meet on one database.
const QString kDefinicaoProducao = QStringLiteral("ProducaoTeste");

// Adds stock balances and a readable list of movements to the product test database. The fixture
// takes the defaults; the server test passes its own mode and definition name, so that the two
// setups do not share a registration.
class BancoProducao : public teste::BancoProduto {
public:
    explicit BancoProducao(
        testsupport::BancoTeste::Modo modo = testsupport::BancoTeste::Modo::Embarcado,
        const QString& definicao = kDefinicaoProducao)
        : BancoProduto(modo, definicao) {}
    // The tests read a balance as entries minus exits. Writing the entries alone gives the wanted
    // balance as long as the new product has no exits. The 'S' in PROD_SINCRONIZADO is a starting
    // mark: a later 'N' shows that processing touched the product.
    int ProdutoComSaldo(const QString& descricao, double saldo,
                        const QString& pesado = QStringLiteral("N")) {
        const int p = InserirProduto(descricao, pesado);
        Exec(
            "update TBPRODUTO set PROD_QTENTRADAS = :S, PROD_SINCRONIZADO = 'S' where "
            "PROD_IDPRODUTO = :P",
            {saldo, p});
        return p;
    }
    // The movements of the product as "type quantity observation".
    QStringList Movimentos(int produto) {
        // Reading through a separate connection shows committed movements, not what a transaction
        // still holds open.
        platform::db::Connection c(Params());
        platform::db::Query q(c);
        // The order by movement number matters to the callers: after a return they take the last
        // entry as the newest one.
        q.Open(
            "select EST_IDTIPOMOVIMENTO, EST_TIPO, EST_QUANTIDADE, EST_OBSERVACAO, EST_USUARIO, "
            "EST_TERMINAL from TBESTOQUE where EST_IDPRODUTO = :P order by EST_IDESTOQUE",
            {produto});
        QStringList r;
        while (!q.Eof()) {
            // A row of type 91, 'S', quantity 1.5 becomes "91S 1.5 SAIDA PARA PRODUCAO
            // ANA@CAIXA1". Going through double drops trailing zeros, so 4.0000 reads "4". The
            // three texts share one arg call, so a percent sign inside one of them is not taken as
            // a placeholder for the next.
            r << QStringLiteral("%1%2 %3 %4 %5@%6")
                     .arg(q.Fields(0).AsInteger())
                     .arg(q.Fields(1).AsString())
                     .arg(q.Fields(2).AsCurrency().ToDouble())
                     .arg(q.Fields(3).AsString(), q.Fields(4).AsString(), q.Fields(5).AsString());
            q.Next();
        }
        return r;
    }
};

class RepositorioProducaoTest : public framework::teste::TesteComBanco<BancoProducao> {
protected:
    // Codigo, Fabricacao and Observacao stay at their defaults. Together with an empty original in
    // Gravar this makes a new order, and the store gives the number.
    static TOrdemProducao Ordem(int produto, qint64 quantidade,
                                const QVector<TInsumoProducao>& insumos) {
        TOrdemProducao o;
        o.Produto = produto;
        o.Cadastro = QDateTime(QDate::currentDate(), QTime(0, 0));
        o.Quantidade = quantidade;
        o.Insumos = insumos;
        return o;
    }
    // Turns an exception into its message and a normal return into an empty string. Comparing the
    // result with an expected message therefore also fails when the call wrongly succeeds.
    static QString Falha(const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return platform::db::ErrorText(e);
        }
        return QString();
    }
    static int Contar(const QString& sql, const QVariantList& v = {}) {
        return banco_->Scalar(sql, v).toInt();
    }
    // GoogleTest builds a new fixture object for each test, so a hook set on this repository in
    // one test does not reach the next.
    TRepositorioProducao repositorio{kDefinicaoProducao};
};

TEST_F(RepositorioProducaoTest, NumbersFractionsAndTheChecksOfTheStoredOrder) {
    const int pao = banco_->InserirProduto("PAO CASEIRO");
    const int farinha = banco_->InserirProduto("FARINHA", "S");
    const int ovo = banco_->InserirProduto("OVO");
    // The first number is 1; a deleted last number is given again.
    const int um = repositorio.Gravar({}, Ordem(pao, 10, {{farinha, *Currency::Parse("1,5")}}));
    EXPECT_EQ(um, 1);
    const int dois = repositorio.Gravar({}, Ordem(pao, 1, {{ovo, Currency::FromInt(2)}}));
    EXPECT_EQ(dois, 2);
    repositorio.Excluir(dois);
    // Number 2 is about to be given out again. Components left behind by the deletion would then
    // belong to the new order 2.
    EXPECT_EQ(Contar("select count(*) from TB_PRODUCAO_ITEM where ID_PRODUCAO = 2"), 0);
    EXPECT_EQ(repositorio.Gravar({}, Ordem(pao, 1, {{ovo, Currency::FromInt(2)}})), 2);

    // Fractions only of weighed products; a refusal leaves nothing behind.
    const int antes = Contar("select count(*) from TB_PRODUCAO");
    // OVO was inserted without the weighed mark, so 1,5 is refused with its code in the message;
    // FARINHA, marked "S", was accepted with the same quantity above.
    EXPECT_EQ(Falha([&] {
                  repositorio.Gravar({}, Ordem(pao, 1, {{ovo, *Currency::Parse("1,5")}}));
              }),
              kFracionado.arg(ovo));
    EXPECT_EQ(Contar("select count(*) from TB_PRODUCAO"), antes);

    // A stored order without manufacturing date and with a null observation is still matched.
    banco_->Exec(
        "insert into TB_PRODUCAO (ID_PRODUCAO, DT_CADASTRO, ID_PRODUTO, QUANT_PRODUZIDA) values "
        "(50, '2025-02-01 08:30:00', :P, 3)",
        {pao});
    banco_->Exec(
        "insert into TB_PRODUCAO_ITEM (ID_PRODUCAO, ID_PRODUTO, QUANTIDADE) values (50, :P, 6)",
        {ovo});
    const TOrdemProducao lida = CarregarOrdemProducao(50, kDefinicaoProducao);
    ASSERT_EQ(lida.Codigo, 50);
    EXPECT_FALSE(lida.Fabricacao.isValid());
    EXPECT_TRUE(lida.Observacao.isEmpty());
    EXPECT_EQ(lida.Quantidade, 3);
    // Starting from the loaded order keeps number 50 and the registration time; lida itself stays
    // unchanged as the original that Gravar compares with the database.
    TOrdemProducao nova = lida;
    nova.Quantidade = 4;
    nova.Observacao = QStringLiteral("LOTE 2");
    nova.Insumos = {{ovo, Currency::FromInt(8)}, {farinha, *Currency::Parse("0,25")}};
    EXPECT_EQ(repositorio.Gravar(lida, nova), 50);
    const TOrdemProducao gravada = CarregarOrdemProducao(50, kDefinicaoProducao);
    EXPECT_EQ(gravada.Quantidade, 4);
    EXPECT_EQ(gravada.Observacao, "LOTE 2");
    // The stored time of 08:30 has to survive the update, not just the date.
    EXPECT_EQ(gravada.Cadastro, lida.Cadastro);
    ASSERT_EQ(gravada.Insumos.size(), 2);

    // Another workstation's changes: to the header, to the components, and a closed order.
    const struct {
        const char* mudanca;
        QString esperado;
    } casos[] = {
        {"update TB_PRODUCAO set QUANT_PRODUZIDA = 9 where ID_PRODUCAO = 50", kAlterada},
        {"update TB_PRODUCAO_ITEM set QUANTIDADE = 7 where ID_PRODUCAO = 50 and QUANTIDADE = 8",
         kInsumosAlterados},
        {"update TB_PRODUCAO set DT_FECHAMENTO = current_date where ID_PRODUCAO = 50", kSituacao},
    };
    for (const auto& c : casos) {
        // Loading again in each round takes in the previous round's change, so the one made
        // between this load and the save is the sole difference to be detected.
        const TOrdemProducao original = CarregarOrdemProducao(50, kDefinicaoProducao);
        banco_->Exec(QString::fromLatin1(c.mudanca));
        TOrdemProducao alterada = original;
        alterada.Quantidade = 5;
        EXPECT_EQ(Falha([&] { repositorio.Gravar(original, alterada); }), c.esperado) << c.mudanca;
    }
    // A closed order and a number that does not exist are refused with the same message.
    EXPECT_EQ(Falha([&] { repositorio.Excluir(50); }), kSituacao);
    EXPECT_EQ(Falha([&] { repositorio.Excluir(999); }), kSituacao);
}

// Follows one order for 4 units of BOLO through a refused closing, a closing, a return and another
// refused closing. The balances carry over from step to step, so moving a step changes the numbers
// expected later.
TEST_F(RepositorioProducaoTest, ClosingAndReturningMoveTheStockOfTheOrder) {
    const int bolo = banco_->ProdutoComSaldo("BOLO", 0);
    const int acucar = banco_->ProdutoComSaldo("ACUCAR", 5, "S");
    const int leite = banco_->ProdutoComSaldo("LEITE", 1);  // short: 2 needed
    const int terceiro = banco_->ProdutoComSaldo("EMBALAGEM DE TERCEIRO", 0);
    const int servico = banco_->ProdutoComSaldo("MAO DE OBRA", 0);
    // These two start at balance 0 and the order uses 1 of each. If they were handled like
    // ordinary components, movements would show up for them after the closing.
    banco_->Exec("update TBPRODUTO set PROD_TERCEIROS = 'S' where PROD_IDPRODUTO = :P", {terceiro});
    banco_->Exec("update TBPRODUTO set PROD_IDSITTRIBUTARIA = 'S' where PROD_IDPRODUTO = :P",
                 {servico});
    const int codigo = repositorio.Gravar({}, Ordem(bolo, 4,
                                                    {{leite, Currency::FromInt(2)},
                                                     {acucar, *Currency::Parse("1,5")},
                                                     {terceiro, Currency::FromInt(1)},
                                                     {servico, Currency::FromInt(1)}}));
    // Gives 1 while the order is open and 0 once it has a closing date.
    const QString aberta =
        "select count(*) from TB_PRODUCAO where ID_PRODUCAO = :C and "
        "DT_FECHAMENTO is null";

    // A company that does not sell without stock: the short component stops everything.
    banco_->Exec("update TBEMPRESA set EMP_VENDESEMESTOQUE = 'N'");
    // LEITE has 1 and the order needs 2. The refusal names that product, and the checks below show
    // that ACUCAR, which has enough, was not moved either.
    EXPECT_EQ(Falha([&] { repositorio.Processar(codigo, false, "ANA", "CAIXA1"); }),
              kSemEstoque.arg(leite));
    EXPECT_EQ(Contar("select count(*) from TBESTOQUE"), 0);
    EXPECT_EQ(Contar(aberta, {codigo}), 1);
    // The second argument asks for a return. The order is still open, so there is no closing to
    // reverse.
    EXPECT_EQ(Falha([&] { repositorio.Processar(codigo, true, "ANA", "CAIXA1"); }), kSituacao);

    // Selling without stock: the movements are written and the order closes.
    banco_->Exec("update TBEMPRESA set EMP_VENDESEMESTOQUE = 'S'");
    repositorio.Processar(codigo, false, "ANA", "CAIXA1");
    EXPECT_EQ(Contar(aberta, {codigo}), 0);
    EXPECT_EQ(
        banco_->Scalar("select DT_FECHAMENTO from TB_PRODUCAO where ID_PRODUCAO = :C", {codigo})
            .toDateTime()
            .date(),
        QDate::currentDate());
    // Closing enters the product made with type 90 and takes the components out with type 91, in
    // the quantities stored in the order.
    EXPECT_EQ(banco_->Movimentos(bolo), QStringList{"90E 4 ENTRADA DE PRODUCAO ANA@CAIXA1"});
    EXPECT_EQ(banco_->Movimentos(leite), QStringList{"91S 2 SAIDA PARA PRODUCAO ANA@CAIXA1"});
    EXPECT_EQ(banco_->Movimentos(acucar), QStringList{"91S 1.5 SAIDA PARA PRODUCAO ANA@CAIXA1"});
    // Third-party and service products get no movement and no synchronisation mark.
    EXPECT_TRUE(banco_->Movimentos(terceiro).isEmpty());
    EXPECT_TRUE(banco_->Movimentos(servico).isEmpty());
    EXPECT_EQ(banco_->Coluna(terceiro, "PROD_SINCRONIZADO").toString(), "S");
    EXPECT_EQ(banco_->Coluna(leite, "PROD_SINCRONIZADO").toString(), "N");
    // 1 in stock minus 2 used gives -1, which the company setting now permits.
    EXPECT_EQ(banco_->Coluna(leite, "PROD_QTENTRADAS - PROD_QTSAIDAS").value<Currency>(),
              Currency::FromInt(-1));
    // Closed meanwhile: processing again fails, and so do edits and deletion.
    EXPECT_EQ(Falha([&] { repositorio.Processar(codigo, false, "ANA", "CAIXA1"); }), kSituacao);

    // The return writes the opposite types, all "ESTORNO DE PRODUCAO", and reopens it; a
    // return never checks balances.
    banco_->Exec("update TBEMPRESA set EMP_VENDESEMESTOQUE = 'N'");
    repositorio.Processar(codigo, true, "BIA", "CAIXA2");
    EXPECT_EQ(Contar(aberta, {codigo}), 1);
    // The directions are swapped: BOLO leaves with type 91 and the components come back with type
    // 90. The user and terminal are those of the return, not of the closing.
    EXPECT_EQ(banco_->Movimentos(bolo).last(), "91S 4 ESTORNO DE PRODUCAO BIA@CAIXA2");
    EXPECT_EQ(banco_->Movimentos(leite).last(), "90E 2 ESTORNO DE PRODUCAO BIA@CAIXA2");
    EXPECT_EQ(banco_->Movimentos(acucar).last(), "90E 1.5 ESTORNO DE PRODUCAO BIA@CAIXA2");
    // The 4 units entered by the closing and the 4 taken out by the return cancel out to zero.
    EXPECT_EQ(banco_->Coluna(bolo, "PROD_QTENTRADAS - PROD_QTSAIDAS").value<Currency>(),
              Currency());

    // A missing movement type stops the closing with nothing written.
    const int movimentos = Contar("select count(*) from TBESTOQUE");
    // LEITE is back at 1 and still short of 2. With the setting left at 'N', the stock refusal
    // could hide the message about the missing type.
    banco_->Exec("update TBEMPRESA set EMP_VENDESEMESTOQUE = 'S'");
    banco_->Exec(
        "update TBTIPOMOVIMENTO set TPM_IDTIPOMOVIMENTO = 991 where TPM_IDTIPOMOVIMENTO "
        "= 91");
    EXPECT_EQ(Falha([&] { repositorio.Processar(codigo, false, "ANA", "CAIXA1"); }),
              kTipoMovimento.arg(91));
    // The count stays at 6, three movements from the closing and three from the return. Type 90
    // still exists, so an entry for BOLO written before the failure would show up here.
    EXPECT_EQ(Contar("select count(*) from TBESTOQUE"), movimentos);
    EXPECT_EQ(Contar(aberta, {codigo}), 1);
}

// Both saves run in one thread: the second is nested in the first through the hook that Gravar
// calls before its commit. That makes the overlap repeatable without timing.
TEST_F(RepositorioProducaoTest, TwoNewOrdersAtOnceKeepOneNumberAndTheSecondTakesTheNext) {
    const int pao = banco_->InserirProduto("PAO");
    const int ovo = banco_->InserirProduto("OVO");
    TRepositorioProducao outro(kDefinicaoProducao);
    QString falhaDoOutro;
    // The second workstation saves while the first has written its number but not committed.
    repositorio.DefinirAntesDeConfirmar([&] {
        // Catching the failure here keeps it from passing through the first save, which has to go
        // on to its commit.
        falhaDoOutro = Falha([&] {
            outro.Gravar({}, Ordem(pao, 2, {{ovo, Currency::FromInt(1)}}));
        });
    });
    EXPECT_EQ(repositorio.Gravar({}, Ordem(pao, 1, {{ovo, Currency::FromInt(1)}})), 1);
    EXPECT_FALSE(falhaDoOutro.isEmpty());
    EXPECT_EQ(Contar("select count(*) from TB_PRODUCAO"), 1);
    EXPECT_EQ(Contar("select count(*) from TB_PRODUCAO_ITEM"), 1);
    // Quantity 1 belongs to the first save and 2 to the second, so this tells which of them owns
    // number 1.
    EXPECT_EQ(banco_->Scalar("select QUANT_PRODUZIDA from TB_PRODUCAO where ID_PRODUCAO = 1")
                  .value<Currency>(),
              Currency::FromInt(1));
    // Repeated, it takes the next number.
    EXPECT_EQ(outro.Gravar({}, Ordem(pao, 2, {{ovo, Currency::FromInt(1)}})), 2);
}

// Cuts the connection at the commit of a save, a processing and a deletion. The caller then cannot
// know whether the data was stored, so the store has to report an undetermined result instead of a
// plain failure. The tables are not compared afterwards, since either outcome is possible.
TEST(RepositorioProducaoServidorTest, ACommitCutOffIsUndeterminedForSaveProcessAndDelete) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    BancoProducao banco(testsupport::BancoTeste::Modo::Servidor, "ProducaoServidor");
    const int pao = banco.InserirProduto("PAO");
    const int ovo = banco.ProdutoComSaldo("OVO", 100);
    // Order 1 is for the processing round and order 2 for the deletion, so a round does not depend
    // on how the one before it ended. The save round creates its own order.
    banco.Exec(
        "insert into TB_PRODUCAO (ID_PRODUCAO, DT_CADASTRO, ID_PRODUTO, QUANT_PRODUZIDA) "
        "values (1, current_date, :P, 1)",
        {pao});
    banco.Exec(
        "insert into TB_PRODUCAO (ID_PRODUCAO, DT_CADASTRO, ID_PRODUTO, QUANT_PRODUZIDA) "
        "values (2, current_date, :P, 1)",
        {pao});
    for (int operacao = 0; operacao < 3; ++operacao) {
        EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
        // Each round gets a new relay with its own port, so the definition has to be registered
        // again before the repository is built.
        testsupport::RelayTcp relay(banco.Params().port);
        platform::db::ConnectionParams viaRelay = banco.Params();
        viaRelay.port = relay.Porta();
        teste::RegistrarDefinicao("ProducaoRelay", viaRelay);
        TRepositorioProducao r(QStringLiteral("ProducaoRelay"));
        // Arming the relay in this hook lets the statements of the transaction through and leaves
        // the cut for the commit.
        r.DefinirAntesDeConfirmar([&] { relay.Armar(); });
        try {
            if (operacao == 0) {
                TOrdemProducao o;
                o.Produto = pao;
                o.Cadastro = QDateTime(QDate::currentDate(), QTime(0, 0));
                o.Quantidade = 1;
                o.Insumos = {{ovo, Currency::FromInt(1)}};
                r.Gravar({}, o);
            } else if (operacao == 1) {
                r.Processar(1, false, "ANA", "CAIXA");
            } else {
                r.Excluir(2);
            }
            // Reached when the operation returned normally although its link was to be cut.
            ADD_FAILURE() << operacao;
        } catch (const EOperacaoProducaoIndeterminada& e) {
            EXPECT_TRUE(e.Mensagem().startsWith(kIndeterminada + "\n")) << qPrintable(e.Mensagem());
        }
        // Confirms that the relay did cut the link, so the error above cannot have come from
        // something else.
        EXPECT_TRUE(relay.Cortou()) << operacao;
    }
}

}  // namespace
}  // namespace products
