/*
 * Runs the promotion editing session against a real Firebird database, from saving, reopening and
 * deleting to the conflicts that must reject a save. The fixture's SalvarNova takes a draft
 * through a whole session, while the database helper writes rows directly, so a test can play
 * another workstation between a session's read and its save. Results are judged by the returned
 * state and message, and by queries on the tables where the stored rows matter. The last test
 * stands apart: it needs a server reached over TCP, because it cuts the link at the commit.
 */
#include "products/promotions/store/sessao_promocao.h"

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
using namespace mensagens_promocao;
using Estado = TEstadoGravacaoPromocao;

// The database helper registers under this name and the fixture's sessions open by it, so both
// work on the same data.
const QString kDefinicaoPromocao = QStringLiteral("PromocaoTeste");

// Adds promotions to the product test database without going through the session, so none of the
// session's checks apply to them. That is how a test gets an expired promotion or one that already
// holds a product.
class BancoPromocao : public teste::BancoProduto {
public:
    BancoPromocao() : BancoProduto(testsupport::BancoTeste::Modo::Embarcado, kDefinicaoPromocao) {}
    // A promotion written directly, as another workstation would.
    int Promocao(const QString& descricao, const QDate& validade,
                 const QVector<QPair<int, int>>& itens) {
        // The code is drawn before the insert because the header and its items both need it.
        const int codigo = Scalar("select gen_id(GEN_TBPROMOCAO_ID, 1) from RDB$DATABASE").toInt();
        Exec(
            "insert into TBPROMOCAO (PRM_IDPROMOCAO, PRM_DESCRICAO, PRM_DTVALIDADE, "
            "PRM_IDUSUARIO, PRM_DTCADASTRO) values (:C, :D, :V, 1, current_timestamp)",
            {codigo, descricao, validade});
        for (const auto& [produto, preco] : itens)
            Exec(
                "insert into TBPROMOCAO_ITEM (PRMI_IDPROMOCAO, PRMI_IDPRODUTO, "
                "PRMI_VLRPROMOCIONAL) values (:P, :R, :V)",
                {codigo, produto, preco});
        return codigo;
    }
};

// The helpers can be static because a session finds the database through the definition name and
// not through banco_.
class SessaoPromocaoTest : public framework::teste::TesteComBanco<BancoPromocao> {
protected:
    // Builds a carrier for three values: SalvarNova copies the description, validity and products,
    // and the user and time set here go no further.
    static TPromocao Nova(const QDate& validade, const QVector<TProdutoPromocao>& produtos) {
        TPromocao p = NovaPromocao(3, QDateTime::currentDateTime());
        p.Descricao = QStringLiteral("NOVA");
        p.Validade = validade;
        p.Produtos = produtos;
        return p;
    }
    // Follows the edit tab's path: open, read the draft, change it, put it back, save. Starting
    // from the session's own draft keeps the fields that Abrir filled in. The session is local, so
    // each call reads the database anew.
    static TResultadoGravacaoPromocao SalvarNova(const TPromocao& p) {
        TPromocaoSessaoFireDAC sessao(kDefinicaoPromocao);
        sessao.Abrir(0, 3);
        TPromocao rascunho = sessao.LerRascunho();
        rascunho.Descricao = p.Descricao;
        rascunho.Validade = p.Validade;
        rascunho.Produtos = p.Produtos;
        sessao.DefinirRascunho(rascunho);
        // The last argument is the user's permission, which the edit tab passes as FPermitido.
        return SalvarPromocao(sessao, sessao.LerRascunho(), true);
    }
    // Taken once per fixture, so the stored dates and the dates expected in messages count from
    // the same day.
    const QDate hoje = QDate::currentDate();
};

TEST_F(SessaoPromocaoTest, ANewPromotionIsWrittenWithItsGeneratedCodeAndReadsBackEqual) {
    const int a = banco_->InserirProduto("ARROZ");
    const int b = banco_->InserirProduto("FEIJAO");
    // The third value marks that a price was given. It keeps a price of 0, as on the second line,
    // apart from a line with no price.
    const auto r = SalvarNova(
        Nova(hoje.addDays(30), {{b, Currency::FromInt(7), true}, {a, Currency(), true}}));
    ASSERT_EQ(r.Estado, Estado::gpConfirmada) << r.Mensagem.toStdString();
    EXPECT_GT(r.Codigo, 0);
    EXPECT_TRUE(r.Mensagem.isEmpty());
    EXPECT_EQ(
        banco_
            ->Scalar("select PRM_QUANTITENS from VW_PROMOCAO where PRM_IDPROMOCAO = :C", {r.Codigo})
            .toInt(),
        2);
    // A price of 0 is a price.
    EXPECT_EQ(banco_
                  ->Scalar("select count(*) from TBPROMOCAO_ITEM where PRMI_IDPROMOCAO = :C "
                           "and PRMI_VLRPROMOCIONAL = 0",
                           {r.Codigo})
                  .toInt(),
              1);

    // Reopened, edited (a line removed, one changed) and deleted with its items.
    TPromocaoSessaoFireDAC sessao(kDefinicaoPromocao);
    sessao.Abrir(r.Codigo, 3);
    TPromocao p = sessao.LerRascunho();
    ASSERT_EQ(p.Produtos.size(), 2);
    // Product a goes from price 0 to 2 and product b disappears, so one save has to update an item
    // and delete another besides changing the header.
    p.Produtos = {{a, Currency::FromInt(2), true}};
    p.Descricao = QStringLiteral("EDITADA");
    auto e = SalvarPromocao(sessao, p, true);
    ASSERT_EQ(e.Estado, Estado::gpConfirmada) << e.Mensagem.toStdString();
    EXPECT_EQ(e.Codigo, r.Codigo);
    // Reads through a connection of its own, which sees only what the session has committed.
    Connection c(banco_->Params());
    const TPromocao gravada = LerPromocaoGravada(c, r.Codigo, false);
    EXPECT_EQ(gravada.Descricao, QStringLiteral("EDITADA"));
    ASSERT_EQ(gravada.Produtos.size(), 1);
    EXPECT_EQ(gravada.Produtos[0].Preco, Currency::FromInt(2));

    // Deletion gets a session opened after the edit, so the rows it holds as original are the ones
    // now stored.
    TPromocaoSessaoFireDAC exclusao(kDefinicaoPromocao);
    exclusao.Abrir(r.Codigo, 3);
    e = ExcluirPromocao(exclusao, r.Codigo, true);
    ASSERT_EQ(e.Estado, Estado::gpConfirmada) << e.Mensagem.toStdString();
    EXPECT_EQ(
        banco_
            ->Scalar("select count(*) from TBPROMOCAO_ITEM where PRMI_IDPROMOCAO = :C", {r.Codigo})
            .toInt(),
        0);
}

// Fixes the boundary of the overlap rule. With the other promotion ending yesterday (-1) or today
// (0) the product is free; ending tomorrow (1), it is taken.
TEST_F(SessaoPromocaoTest, AProductOfAnotherPromotionInForceIsRefusedAndOfAnExpiredOneAccepted) {
    struct Caso {
        int dias;
        bool aceita;
    };
    for (const Caso& c : {Caso{-1, true}, Caso{0, true}, Caso{1, false}}) {
        // Each case needs its own product: an accepted save stays valid for 10 days and would
        // clash with the next case.
        const int p = banco_->InserirProduto("LEITE");
        banco_->Promocao("OUTRA", hoje.addDays(c.dias), {{p, 3}});
        const auto r = SalvarNova(Nova(hoje.addDays(10), {{p, Currency::FromInt(2), true}}));
        if (c.aceita) {
            EXPECT_EQ(r.Estado, Estado::gpConfirmada) << c.dias << r.Mensagem.toStdString();
        } else {
            EXPECT_EQ(r.Estado, Estado::gpRejeitada) << c.dias;
            // The code fills the lowest marker first; the name and date then go in together, so a
            // marker inside the name would not be replaced.
            EXPECT_EQ(r.Mensagem, kSobreposicao.arg(p).arg(
                                      QStringLiteral("OUTRA"),
                                      hoje.addDays(c.dias).toString(QStringLiteral("dd/MM/yyyy"))));
        }
    }
}

// A line already overlapping may stay in an expired promotion as long as neither its price nor the
// validity changes. The stored line costs 4 and ended two days ago: 4 with -2 passes, 5 with -2
// and 4 with +5 are refused because VIGENTE holds the product.
TEST_F(SessaoPromocaoTest, AnExpiredPromotionSavedAgainKeepsOnlyItsUnchangedLine) {
    struct Caso {
        const char* nome;
        int preco;
        int diasValidade;
        bool aceita;
    };
    for (const Caso& c : {Caso{"unchanged", 4, -2, true}, Caso{"price changed", 5, -2, false},
                          Caso{"validity extended", 4, 5, false}}) {
        const int p = banco_->InserirProduto("CAFE");
        const int vencida = banco_->Promocao("VENCIDA", hoje.addDays(-2), {{p, 4}});
        banco_->Promocao("VIGENTE", hoje.addDays(3), {{p, 3}});
        TPromocaoSessaoFireDAC sessao(kDefinicaoPromocao);
        sessao.Abrir(vencida, 3);
        TPromocao rascunho = sessao.LerRascunho();
        // The description changes in all the cases, which shows that renaming alone does not bring
        // the overlap check into play.
        rascunho.Descricao = QStringLiteral("VENCIDA DE NOVO");
        rascunho.Validade = hoje.addDays(c.diasValidade);
        rascunho.Produtos[0].Preco = Currency::FromInt(c.preco);
        const auto r = SalvarPromocao(sessao, rascunho, true);
        EXPECT_EQ(r.Estado, c.aceita ? Estado::gpConfirmada : Estado::gpRejeitada)
            << c.nome << " " << r.Mensagem.toStdString();
        if (!c.aceita) {
            EXPECT_TRUE(r.Mensagem.startsWith(QStringLiteral("O produto %1 já participa da "
                                                             "promoção VIGENTE")
                                                  .arg(p)))
                << c.nome;
            // A refusal must leave the header untouched, so the old description is still there
            // despite the renamed draft.
            EXPECT_EQ(banco_
                          ->Scalar("select PRM_DESCRICAO from TBPROMOCAO where "
                                   "PRM_IDPROMOCAO = :C",
                                   {vencida})
                          .toString(),
                      QStringLiteral("VENCIDA"));
        }
    }
}

// The draft changes only the description, yet a price altered elsewhere must also reject the save:
// the comparison covers the items and not just the header being written.
TEST_F(SessaoPromocaoTest, ChangesAndDeletionsOfAnotherSessionAreDetected) {
    const int p = banco_->InserirProduto("ACUCAR");
    const int codigo = banco_->Promocao("ALHEIA", hoje.addDays(4), {{p, 3}});
    struct Caso {
        const char* nome;
        const char* sql;
    };
    for (const Caso& c :
         {Caso{"header", "update TBPROMOCAO set PRM_DESCRICAO = 'MUDOU' where PRM_IDPROMOCAO = :C"},
          Caso{"item",
               "update TBPROMOCAO_ITEM set PRMI_VLRPROMOCIONAL = 9 where "
               "PRMI_IDPROMOCAO = :C"}}) {
        // A new session per round takes the first round's MUDOU as its original, so the second
        // refusal can come only from the item.
        TPromocaoSessaoFireDAC sessao(kDefinicaoPromocao);
        sessao.Abrir(codigo, 3);
        // Has to run between Abrir and the save; before Abrir the change would simply be read as
        // the original.
        banco_->Exec(c.sql, {codigo});
        TPromocao rascunho = sessao.LerRascunho();
        rascunho.Descricao = QStringLiteral("MINHA");
        const auto r = SalvarPromocao(sessao, rascunho, true);
        EXPECT_EQ(r.Estado, Estado::gpRejeitada) << c.nome;
        EXPECT_EQ(r.Mensagem, kAlteradaOutraSessao) << c.nome;
    }
    // A deletion by another session after the list was read.
    TPromocaoSessaoFireDAC exclusao(kDefinicaoPromocao);
    exclusao.Abrir(codigo, 3);
    banco_->Exec("delete from TBPROMOCAO where PRM_IDPROMOCAO = :C", {codigo});
    auto r = ExcluirPromocao(exclusao, codigo, true);
    EXPECT_EQ(r.Estado, Estado::gpRejeitada);
    EXPECT_EQ(r.Mensagem, kAlteradaOutraSessao);
    TPromocaoSessaoFireDAC tarde(kDefinicaoPromocao);
    try {
        // Opening a missing code has to throw; an empty draft would let the user edit a promotion
        // that is not there.
        tarde.Abrir(codigo, 3);
        ADD_FAILURE() << "a deleted promotion opened";
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(), kNaoDisponivel);
    }
}

// Covers a product row held by another transaction and a product code that does not exist; the
// header count at the end shows that neither attempt left a promotion behind.
TEST_F(SessaoPromocaoTest, AProductLockedOrGoneRejectsTheSaveAtOnceAndWritesNothing) {
    const int p = banco_->InserirProduto("OLEO");
    const int antes = banco_->Scalar("select count(*) from TBPROMOCAO").toInt();
    {
        // The uncommitted update keeps the product row locked until the rollback below. The save
        // runs on the same thread before that rollback, so it must fail at once: a session that
        // waited for the lock would never return.
        Connection outra(banco_->Params());
        outra.StartTransaction();
        outra.ExecSQL("update TBPRODUTO set PROD_DESCRICAO = 'OLEO 2' where PROD_IDPRODUTO = :P",
                      {p});
        const auto r = SalvarNova(Nova(hoje.addDays(3), {{p, Currency::FromInt(1), true}}));
        EXPECT_EQ(r.Estado, Estado::gpRejeitada);
        EXPECT_FALSE(r.Mensagem.isEmpty());
        outra.Rollback();
    }
    const auto r = SalvarNova(Nova(hoje.addDays(3), {{987654, Currency::FromInt(1), true}}));
    EXPECT_EQ(r.Estado, Estado::gpRejeitada);
    EXPECT_EQ(r.Mensagem, kProdutoIndisponivel.arg(987654));
    EXPECT_EQ(banco_->Scalar("select count(*) from TBPROMOCAO").toInt(), antes);
}

// When the link drops during the commit the client cannot know whether the server completed it, so
// neither success nor refusal may be reported.
TEST(SessaoPromocaoServidorTest, ACommitCutOffIsUndeterminedForSaveAndDelete) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoProduto banco(testsupport::BancoTeste::Modo::Servidor, "PromocaoServidor");
    const int p = banco.InserirProduto("CORTADO");
    // The delete round takes the highest stored code, so a promotion must exist by then; an empty
    // table would give 0, which opens a new one.
    for (const bool excluir : {false, true}) {
        EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
        testsupport::RelayTcp relay(banco.Params().port);
        platform::db::ConnectionParams viaRelay = banco.Params();
        viaRelay.port = relay.Porta();
        // Only the session goes through the relay. The helper keeps the direct port, so the cut
        // does not affect it.
        teste::RegistrarDefinicao("PromocaoRelay", viaRelay);
        int codigo = 0;
        if (excluir)
            codigo = banco.Scalar("select max(PRM_IDPROMOCAO) from TBPROMOCAO").toInt();
        TPromocaoSessaoFireDAC sessao(QStringLiteral("PromocaoRelay"));
        sessao.Abrir(codigo, 3);
        // Armed at the last moment before the commit; any earlier, the cut would hit the reads or
        // writes instead.
        sessao.DefinirAntesDeConfirmar([&] { relay.Armar(); });
        TResultadoGravacaoPromocao r;
        if (excluir) {
            r = ExcluirPromocao(sessao, codigo, true);
        } else {
            TPromocao rascunho = sessao.LerRascunho();
            rascunho.Descricao = QStringLiteral("RELAY");
            rascunho.Validade = QDate::currentDate().addDays(2);
            rascunho.Produtos = {{p, Currency::FromInt(1), true}};
            r = SalvarPromocao(sessao, rascunho, true);
        }
        EXPECT_EQ(r.Estado, Estado::gpIndeterminada) << excluir;
        EXPECT_TRUE(r.Mensagem.startsWith(kCommitSemConfirmacao)) << r.Mensagem.toStdString();
        // Confirms that the link really was cut, so the state above has the intended cause.
        EXPECT_TRUE(relay.Cortou());
    }
}

}  // namespace
}  // namespace products
