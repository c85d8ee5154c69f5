/*
 * Runs the repository against real Firebird databases and checks the stored rows as well as the
 * messages. The fixture's tests cover saving with its checks for concurrent changes, then closing
 * with stock movements and repricing. The last test needs a server, because it cuts the network
 * link at the commit to see that the outcome is reported as undetermined. Within a test the steps
 * build on each other, so the rows left by one are the starting point of the next.
 */
#include "products/butcher/store/repositorio_rotina_acougue.h"

#include "framework/testing/banco_suite_teste.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "products/product/testing/banco_produto_teste.h"
#include "products/production/core/ordem_producao.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

namespace products {
namespace {

using platform::base::Currency;
using namespace mensagens_rotina;

const QString kDefinicaoRotina = QStringLiteral("RotinaTeste");

// Adds a reading of stock movements to the product database. The defaults suit the fixture, while
// the server test passes its own mode and definition name.
class BancoRotina : public teste::BancoProduto {
public:
    explicit BancoRotina(
        testsupport::BancoTeste::Modo modo = testsupport::BancoTeste::Modo::Embarcado,
        const QString& definicao = kDefinicaoRotina)
        : BancoProduto(modo, definicao) {}
    // Type, quantity and observation of each movement of the product.
    QStringList Movimentos(int produto) {
        // A connection of its own sees just what was committed, so movements of a closing that was
        // rolled back do not appear.
        platform::db::Connection c(Params());
        platform::db::Query q(c);
        q.Open(
            "select EST_IDTIPOMOVIMENTO, EST_QUANTIDADE, EST_OBSERVACAO from TBESTOQUE where "
            "EST_IDPRODUTO = :P order by EST_IDESTOQUE",
            {produto});
        QStringList r;
        while (!q.Eof()) {
            // Converting to double prints a whole quantity without decimals, which gives texts
            // such as "93 100 SAIDA PARA DESMEMBRAMENTO".
            r << QStringLiteral("%1 %2 %3")
                     .arg(q.Fields(0).AsInteger())
                     .arg(q.Fields(1).AsCurrency().ToDouble())
                     .arg(q.Fields(2).AsString());
            q.Next();
        }
        return r;
    }
};

class RepositorioRotinaTest : public framework::teste::TesteComBanco<BancoRotina> {
protected:
    // Builds a routine that passes the date rule, with its execution equal to its registration at
    // midnight today. Weight and cost must be texts that parse.
    static TRotinaAcougue Rotina(int produto, const char* peso, const char* custo,
                                 const QVector<TCorteRotinaAcougue>& cortes) {
        TRotinaAcougue r = NovaRotinaAcougue(QDateTime(QDate::currentDate(), QTime(0, 0)));
        r.Produto = produto;
        r.PesoTotal = *Currency::Parse(QString::fromLatin1(peso));
        r.CustoTotal = *Currency::Parse(QString::fromLatin1(custo));
        r.Execucao = r.Cadastro;
        r.Cortes = cortes;
        return r;
    }
    // Turns a failure into its text and success into an empty string, so a refusal can be compared
    // with the expected message in one line.
    static QString Falha(const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return platform::db::ErrorText(e);
        }
        return QString();
    }
    static QVariant Cabecalho(int codigo, const char* coluna) {
        // A column name cannot be bound as a parameter, so it is put into the text; the callers
        // pass literals.
        return banco_->Scalar(QStringLiteral("select %1 from TB_PRODUTO_DESMEMBRAVEL where "
                                             "ID_PRODUTO_DESMEMBRAVEL = :C")
                                  .arg(QLatin1String(coluna)),
                              {codigo});
    }
    // GoogleTest builds a new fixture object for each test, so an action set before the commit in
    // one does not carry over to another.
    TRepositorioRotinaAcougue repositorio{kDefinicaoRotina};
};

TEST_F(RepositorioRotinaTest, TheSaveStoresLossAndUnitCostAndChecksWhatWasRead) {
    const int boi = banco_->InserirProduto("TRASEIRO", "S", "S", "S");
    const int picanha = banco_->InserirProduto("PICANHA", "S");
    const int osso = banco_->InserirProduto("OSSO PARA SOPA");  // not weighed
    // The default Original stands for a routine that was never read. The cuts weigh 95 of 100,
    // hence a loss of 5, and 1000 over 100 kg costs 10.
    const int codigo = repositorio.Gravar(
        {}, Rotina(boi, "100", "1000",
                   {{picanha, Currency::FromInt(60)}, {osso, Currency::FromInt(35)}}));
    EXPECT_EQ(codigo, 1);
    EXPECT_EQ(Cabecalho(codigo, "QUANT_PERCA").value<Currency>(), Currency::FromInt(5));
    EXPECT_EQ(Cabecalho(codigo, "CUSTO_UNIT").value<Currency>(), Currency::FromInt(10));
    EXPECT_EQ(Cabecalho(codigo, "QUANT_PRODUZIDA").value<Currency>(), Currency::FromInt(1));
    const TRotinaAcougue lida = CarregarRotinaAcougue(codigo, kDefinicaoRotina);
    ASSERT_EQ(lida.Cortes.size(), 2);
    EXPECT_EQ(lida.Cortes[0].Produto, picanha);

    // Saved again: the unit cost of 1,000.00 over 300 kg, the registration date kept.
    TRotinaAcougue nova = lida;
    // The cuts are left at 95 kg, so the loss grows to 205.
    nova.PesoTotal = Currency::FromInt(300);
    // The date is changed on purpose, to show that the update does not write it.
    nova.Cadastro = lida.Cadastro.addDays(-3);
    EXPECT_EQ(repositorio.Gravar(lida, nova), codigo);
    EXPECT_EQ(Cabecalho(codigo, "CUSTO_UNIT").value<Currency>(), *Currency::Parse("3,33"));
    EXPECT_EQ(Cabecalho(codigo, "QUANT_PERCA").value<Currency>(), Currency::FromInt(205));
    EXPECT_EQ(Cabecalho(codigo, "DT_CADASTRO").toDateTime(), lida.Cadastro);

    // A fraction of a product that is not weighed; nothing is left of the refused save.
    EXPECT_EQ(
        Falha([&] {
            repositorio.Gravar({}, Rotina(boi, "10", "50", {{osso, *Currency::Parse("2,5")}}));
        }),
        mensagens_producao::kFracionado.arg(osso));
    // The count is still the one routine saved earlier, so the header of the refused save was
    // rolled back too.
    EXPECT_EQ(banco_->Scalar("select count(*) from TB_PRODUTO_DESMEMBRAVEL").toInt(), 1);

    // Another workstation changed the header, the cuts, or closed it.
    const struct {
        // The order matters: the closing comes last, because from then on a save is refused as
        // closed whatever else has changed.
        const char* mudanca;
        QString esperado;
    } casos[] = {
        {"update TB_PRODUTO_DESMEMBRAVEL set CUSTO_TOTAL = 999", kAlterada},
        {"update TB_PRODUTO_DESMEMBRAVEL_ITEM set QUANTIDADE = 34 where QUANTIDADE = 35",
         kCortesAlterados},
        {"update TB_PRODUTO_DESMEMBRAVEL set DT_FECHAMENTO = current_date", kAberta},
    };
    for (const auto& c : casos) {
        // Read afresh in each round, so the change that follows is the single difference from the
        // stored routine. Passing the same copy as original and new shows that the refusal comes
        // from the stored change, not from an edit.
        const TRotinaAcougue antes = CarregarRotinaAcougue(codigo, kDefinicaoRotina);
        banco_->Exec(QString::fromLatin1(c.mudanca));
        EXPECT_EQ(Falha([&] { repositorio.Gravar(antes, antes); }), c.esperado) << c.mudanca;
    }
    // The last case left the routine closed, so its deletion is refused as well.
    EXPECT_EQ(Falha([&] { repositorio.Excluir(codigo); }), kAberta);
}

TEST_F(RepositorioRotinaTest, ClosingMovesThePieceAndTheCutsAndMayRepriceThem) {
    const int boi = banco_->InserirProduto("DIANTEIRO", "S", "S", "S");
    const int acem = banco_->InserirProduto("ACEM", "S");
    const int musculo = banco_->InserirProduto("MUSCULO", "S");
    // Both cuts start as already synchronised, so that the mark "N" found later must come from the
    // repricing. The price of 40 differs from that of the other cut, which makes sharing by value
    // differ from sharing by weight.
    banco_->Exec(
        "update TBPRODUTO set PROD_VLRUNITARIO = 40, PROD_SINCRONIZADO = 'S' where "
        "PROD_IDPRODUTO = :P",
        {musculo});
    banco_->Exec("update TBPRODUTO set PROD_SINCRONIZADO = 'S' where PROD_IDPRODUTO = :P", {acem});
    // Each call saves an equal routine under a new number, which gives the closings below separate
    // routines to work on.
    const auto nova = [&] {
        return repositorio.Gravar(
            {}, Rotina(boi, "100", "1000",
                       {{acem, Currency::FromInt(60)}, {musculo, Currency::FromInt(35)}}));
    };
    const int sem = nova();
    ProcessarRotinaAcougue(sem, false, "ANA", "ACOUGUE", kDefinicaoRotina);
    EXPECT_EQ(banco_->Movimentos(boi), QStringList{"93 100 SAIDA PARA DESMEMBRAMENTO"});
    EXPECT_EQ(banco_->Movimentos(acem), QStringList{"92 60 ENTRADA DE DESMEMBRAMENTO"});
    EXPECT_EQ(banco_->Movimentos(musculo), QStringList{"92 35 ENTRADA DE DESMEMBRAMENTO"});
    // Closed without repricing, so the purchase value is the one the product had before.
    EXPECT_EQ(banco_->Coluna(acem, "PROD_VLRCOMPRA").value<Currency>(), Currency::FromInt(10));
    EXPECT_FALSE(Cabecalho(sem, "DT_FECHAMENTO").isNull());
    // Closed: neither closed again, saved nor deleted.
    EXPECT_EQ(Falha([&] { repositorio.Processar(sem, false, "ANA", "ACOUGUE"); }),
              kAbertaFechamento);
    // A number that does not exist is refused with the same message as a closed routine.
    EXPECT_EQ(Falha([&] { repositorio.Processar(999, false, "ANA", "ACOUGUE"); }),
              kAbertaFechamento);

    // The recipe's costs: 1,000.00 shared by sale value (60 x 20 and 35 x 40 of 2,600).
    const int com = nova();
    platform::db::Connection c(banco_->Params());
    platform::db::Query q(c);
    q.Open(
        "select ID_PRODUTO, VLR_CUSTO_UNITARIO, VLR_CUSTO_TOTAL, VLR_VENDA_TOTAL, "
        "MARGEM_VALOR, MARGEM_KG from PR_RECEITA_PRODUTO_DESMEMBRAVEL(:C)",
        {com});
    QStringList receita;
    while (!q.Eof()) {
        // The generated product codes are replaced by 1 and 2, so the expected text does not
        // depend on them.
        QStringList l{QString::number(q.Fields(0).AsInteger() == acem ? 1 : 2)};
        for (int i = 1; i < 6; ++i)
            l << q.Fields(i).AsCurrency().ToString();
        receita << l.join(' ');
        q.Next();
    }
    q.Close();
    c.Close();
    // For the first cut: 1200 of 2600 is 46,15 percent of the value, its share of the 1000 is
    // 461,54, and over 60 kg that makes 7,69 a kilo. The last figure is its share of the weight,
    // 60 of 95 kg. The second cut follows in the same way from 1400 and 35 kg.
    EXPECT_EQ(receita, (QStringList{"1 7,69 461,54 1200,00 46,15 63,16",
                                    "2 15,38 538,46 1400,00 53,85 36,84"}));
    // Two closings at once: the second meets the first's lock; one set of movements stays.
    QString segunda;
    // The action runs when the first closing has done its work but not yet committed, so it still
    // holds the lock on the header. The inner call builds a repository of its own without this
    // action, so it does not call itself again.
    repositorio.DefinirAntesDeConfirmar([&] {
        segunda =
            Falha([&] { ProcessarRotinaAcougue(com, false, "BIA", "OUTRO", kDefinicaoRotina); });
    });
    repositorio.Processar(com, true, "ANA", "ACOUGUE");
    EXPECT_FALSE(segunda.isEmpty());
    // One movement comes from the earlier routine and one from this; a third would mean that the
    // second closing had got through.
    EXPECT_EQ(banco_->Movimentos(boi).size(), 2);
    EXPECT_EQ(banco_->Movimentos(acem).size(), 2);
    EXPECT_EQ(banco_->Coluna(acem, "PROD_VLRCOMPRA").value<Currency>(), *Currency::Parse("7,69"));
    EXPECT_EQ(banco_->Coluna(musculo, "PROD_VLRCOMPRA").value<Currency>(),
              *Currency::Parse("15,38"));
    // Every repriced product is marked for synchronisation and its change time set.
    EXPECT_EQ(banco_->Coluna(musculo, "PROD_SINCRONIZADO").toString(), "N");
    EXPECT_FALSE(banco_->Coluna(musculo, "PROD_DTALTERACAO").isNull());
    // An open routine is deleted with its cuts.
    const int outra = nova();
    repositorio.Excluir(outra);
    // Looks for cuts under the deleted number, since rows left behind there would have no header.
    EXPECT_EQ(banco_
                  ->Scalar("select count(*) from TB_PRODUTO_DESMEMBRAVEL_ITEM where "
                           "ID_PRODUTO_DESMEMBRAVEL = :C",
                           {outra})
                  .toInt(),
              0);
}

TEST(RepositorioRotinaServidorTest, ACommitCutOffIsUndeterminedForSaveAndDelete) {
    // The embedded database has no network link that could be cut, so without a server the test is
    // skipped, not failed.
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    BancoRotina banco(testsupport::BancoTeste::Modo::Servidor, "RotinaServidor");
    const int boi = banco.InserirProduto("PECA", "S", "S", "S");
    const int corte = banco.InserirProduto("CORTE", "S");
    // This open routine is written directly and serves the deletion round; the saving round
    // creates one of its own.
    banco.Exec(
        "insert into TB_PRODUTO_DESMEMBRAVEL (ID_PRODUTO_DESMEMBRAVEL, DT_CADASTRO, ID_PRODUTO) "
        "values (7, current_date, :P)",
        {boi});
    for (const bool excluir : {false, true}) {
        EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
        // The relay stands between the repository and the server. The test's own database object
        // keeps its direct connection, so it goes on working after the cut.
        testsupport::RelayTcp relay(banco.Params().port);
        platform::db::ConnectionParams viaRelay = banco.Params();
        viaRelay.port = relay.Porta();
        teste::RegistrarDefinicao("RotinaRelay", viaRelay);
        TRepositorioRotinaAcougue r(QStringLiteral("RotinaRelay"));
        // Armed just before the commit, so the statements of the transaction have already passed
        // and the cut falls on the commit itself.
        r.DefinirAntesDeConfirmar([&] { relay.Armar(); });
        try {
            if (excluir) {
                r.Excluir(7);
            } else {
                // The new routine starts with a total weight of 1, which the single cut of 1 uses
                // up exactly. Its execution date stays unset and is stored as null.
                TRotinaAcougue rotina =
                    NovaRotinaAcougue(QDateTime(QDate::currentDate(), QTime(0, 0)));
                rotina.Produto = boi;
                rotina.Cortes = {{corte, Currency::FromInt(1)}};
                r.Gravar({}, rotina);
            }
            // Reached when the commit went through after all. The failure is not fatal, so the
            // other round still runs.
            ADD_FAILURE() << excluir;
        } catch (const EGravacaoRotinaIndeterminada& e) {
            // The fixed text must come first, followed by a line break and further detail.
            EXPECT_TRUE(e.Mensagem().startsWith(kIndeterminada + "\n")) << qPrintable(e.Mensagem());
        }
        // Confirms that the link really was cut, so the exception cannot have come from an earlier
        // fault while the relay stood idle.
        EXPECT_TRUE(relay.Cortou()) << excluir;
    }
}

}  // namespace
}  // namespace products
