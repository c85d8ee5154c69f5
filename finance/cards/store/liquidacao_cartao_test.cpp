// Liquidation and cancellation of card receivables on a real database: 150.00 into account 2
// with nature 7 gives one reconciled credit with its history and document; a batch with an
// entry cancelled meanwhile writes nothing and names it; the liquidation date against the
// transaction date; the batch history with the card's code; an entry without a card; an
// authorisation cut to 19; a future transaction not cancelled; two connections liquidating one
// entry credit the bank once; lost commit answers indeterminate.
#include "finance/cards/store/liquidacao_cartao.h"

#include "finance/banks/testing/banco_financeiro_teste.h"
#include "finance/cards/store/controle_cartao.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"

#include <gtest/gtest.h>

namespace finance {
namespace {

using platform::base::Currency;

// Each test gets a database of its own, opened under framework::kDefinicaoConexao. The stores are
// built here without a definition, yet what they write is read back through banco, so both must
// reach the same database.
class LiquidacaoCartaoTest : public ::testing::Test {
protected:
    // Account 2, nature 7 and card 3 are the codes the tests pass as literals. The description of
    // card 3 matters too: the history carries it when DescricaoCartao is true and the bare 3 when
    // it is false.
    void SetUp() override {
        banco = std::make_unique<teste::BancoFinanceiro>(testsupport::BancoTeste::Modo::Embarcado,
                                                         framework::kDefinicaoConexao);
        banco->Banco(1, "BANCO UM");
        banco->Conta(2, 1);
        banco->Exec(
            "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
            "NTL_TIPO_DESPESA) values (7, 'CARTOES', 'C', 'R')");
        banco->Exec(
            "insert into TBCARTAO (CRT_IDCARTAO, CRT_DESCRICAO, CRT_TIPO) values (3, 'VISA "
            "CREDITO', 'C')");
    }
    // Creates the entry through GravarControleCartao instead of a raw insert, so it starts as a
    // saved draft does, in situation "A". Returns its code. The value text must be one
    // Currency::Parse accepts, since the result is dereferenced unchecked; cartao 0 stands for no
    // card.
    qint64 Lancamento(const char* valor, const QDate& transacao, int cartao = 3,
                      const QString& autorizacao = QStringLiteral("AUT123")) {
        TRascunhoControleCartao r = NovoRascunhoControleCartao();
        r.NSU = QStringLiteral("NSU");
        r.Autorizacao = autorizacao;
        r.Transacao = transacao;
        r.Hora = QTime(10, 0);
        r.HoraInformada = true;
        // A transaction three days ago falls due in 27 days, so the liquidations below also show
        // that an entry need not be due to be liquidated.
        r.Vencimento = transacao.addDays(30);
        r.Valor = *Currency::Parse(QString::fromLatin1(valor));
        r.Cartao = cartao;
        TFichaControleCartaoFireDAC ficha;
        return GravarControleCartao(ficha, r);
    }
    // Counts the whole movement table without a filter, so the expected numbers rely on the
    // database starting with no movements.
    int Creditos() { return banco->Scalar("select count(*) from TB_BANCO_MOVIMENTO").toInt(); }
    // Gives the stored letter: "A" open, "L" liquidated, "C" cancelled.
    QString Situacao(qint64 c) {
        return banco
            ->Scalar("select CTC_SITUACAO from TBCARTAOCONTROLE where CTC_IDCARTAOCONTROLE = ?",
                     {c})
            .toString();
    }
    std::unique_ptr<teste::BancoFinanceiro> banco;
    // Read once per test, so the offsets within a test all start from the same day.
    const QDate hoje = QDate::currentDate();
};

TEST_F(LiquidacaoCartaoTest, OneReconciledCreditPerEntryWithItsHistory) {
    const qint64 a = Lancamento("150.00", hoje.addDays(-3));
    TLiquidacaoCartaoFireDAC l;
    // The transaction (three days ago), the liquidation (yesterday) and today are three different
    // days, so a mix-up between them shows: CTC_DTLIQUIDACAO must take the date passed,
    // DT_LANCAMENTO must take today.
    LiquidarLancamentosCartao(l, {a}, 2, 7, true, 9, hoje.addDays(-1));
    EXPECT_EQ(Situacao(a), "L");
    EXPECT_EQ(banco
                  ->Scalar("select CTC_DTLIQUIDACAO from TBCARTAOCONTROLE where "
                           "CTC_IDCARTAOCONTROLE = ?",
                           {a})
                  .toDate(),
              hoje.addDays(-1))
        << "yesterday's liquidation";
    // Fatal on purpose: the query below has neither filter nor order and reads just its first row,
    // which means something only when there is exactly one.
    ASSERT_EQ(Creditos(), 1);
    platform::db::Connection c(banco->Params());
    platform::db::Query q(c);
    q.Open(
        QStringLiteral("select ID_CONTA, TP_OPERACAO, ID_OPERACAO, DOCUMENTO, HISTORICO, VALOR, "
                       "SITUACAO, DT_LANCAMENTO, ID_NATLANCAMENTO, ID_OPLANCAMENTO from "
                       "TB_BANCO_MOVIMENTO"));
    EXPECT_EQ(q.FieldByName("ID_CONTA").Value().toInt(), 2);
    EXPECT_EQ(q.FieldByName("TP_OPERACAO").Value().toString(), "C");
    EXPECT_EQ(q.FieldByName("ID_OPERACAO").Value().toString(), "CRD");
    EXPECT_EQ(q.FieldByName("DOCUMENTO").Value().toString(), "AUT123");
    EXPECT_EQ(q.FieldByName("HISTORICO").Value().toString(),
              QString::fromUtf8("REC.CARTÃO:VISA CREDITO/AUT:AUT123"));
    EXPECT_EQ(q.FieldByName("VALOR").Value().value<Currency>(), *Currency::Parse("150"));
    EXPECT_EQ(q.FieldByName("SITUACAO").Value().toString(), "C") << "reconciled";
    EXPECT_EQ(q.FieldByName("DT_LANCAMENTO").Value().toDate(), hoje) << "today's movement";
    EXPECT_EQ(q.FieldByName("ID_NATLANCAMENTO").Value().toInt(), 7);
    EXPECT_EQ(q.FieldByName("ID_OPLANCAMENTO").Value().toInt(), 9);
}

TEST_F(LiquidacaoCartaoTest, TheChecksTheDatesAndABatchRefusedWhole) {
    TLiquidacaoCartaoFireDAC l;
    const qint64 a = Lancamento("10", hoje.addDays(-2));
    // Each row spoils one argument and keeps the others valid, so the message shows which check
    // answered. These are EArgumentException; a refusal that depends on the stored entry is a
    // DbError.
    const struct {
        QVector<qint64> codigos;
        QDate data;
        int conta, natureza;
        const char* erro;
    } casos[] = {
        {{}, hoje, 2, 7, "Selecione os lançamentos a liquidar."},
        {{a}, QDate(), 2, 7, "Informe a data da liquidação."},
        {{a}, hoje, 0, 7, "Selecione a conta bancária."},
        {{a}, hoje, 2, 0, "Selecione a natureza do lançamento."},
    };
    for (const auto& c : casos) {
        try {
            LiquidarLancamentosCartao(l, c.codigos, c.conta, c.natureza, true, 9, c.data);
            ADD_FAILURE() << c.erro;
        } catch (const framework::EArgumentException& e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(c.erro));
        }
    }
    // A date before the transaction refused, the same day accepted.
    const qint64 b = Lancamento("20", hoje.addDays(-1));
    // Transacted yesterday, liquidated as of two days ago: one day too early. The same-day case is
    // semCartao further down, transacted and liquidated today.
    try {
        LiquidarLancamentosCartao(l, {b}, 2, 7, true, 9, hoje.addDays(-2));
        ADD_FAILURE() << "liquidated before its transaction";
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(), QString::fromUtf8("O lançamento %1 não está aberto ou a data da "
                                                  "liquidação é anterior à transação.")
                                    .arg(b));
    }
    // A batch with an entry cancelled meanwhile: nothing written, the entry named.
    const qint64 cancelada = Lancamento("30", hoje.addDays(-1));
    TLiquidacaoCartaoFireDAC outro;
    CancelarLancamentosCartao(outro, {cancelada});
    EXPECT_EQ(Situacao(cancelada), "C");
    try {
        // The cancelled entry stands between two open ones, so anything already written for the
        // first must be undone when the second is refused.
        LiquidarLancamentosCartao(l, {a, cancelada, b}, 2, 7, false, 9, hoje);
        ADD_FAILURE() << "a cancelled entry was liquidated";
    } catch (const platform::db::DbError& e) {
        // The space after the code is part of the comparison: without it, code 3 would also match
        // a message about 30.
        EXPECT_TRUE(e.Mensagem().startsWith(QString::fromUtf8("O lançamento %1 ").arg(cancelada)));
    }
    EXPECT_EQ(Situacao(a), "A") << "nothing of the batch stays";
    EXPECT_EQ(Creditos(), 0);
    // 10 of the first entry plus 20 of the second; the cancelled one counts 0.
    EXPECT_EQ(SomarLancamentosAbertos({a, b, cancelada}), *Currency::Parse("30"));
    // The batch: the card by its code; an entry without card; the authorisation cut to 19.
    const qint64 semCartao = Lancamento("5", hoje, 0, QStringLiteral("12345678901234567890XY"));
    // The same two open entries refused above now pass, which shows the failed batch left them
    // usable. With no card, nothing stands between the colon and the slash of the history.
    LiquidarLancamentosCartao(l, {a, b, semCartao}, 2, 7, false, 9, hoje);
    EXPECT_EQ(Creditos(), 3);
    // The batch values 10, 20 and 5 are all different, so the value alone picks out one movement.
    EXPECT_EQ(banco->Scalar("select HISTORICO from TB_BANCO_MOVIMENTO where VALOR = 10").toString(),
              QString::fromUtf8("REC.CARTÃO:3/AUT:AUT123"));
    EXPECT_EQ(banco->Scalar("select HISTORICO from TB_BANCO_MOVIMENTO where VALOR = 5").toString(),
              QString::fromUtf8("REC.CARTÃO:/AUT:12345678901234567890XY"));
    EXPECT_EQ(banco->Scalar("select DOCUMENTO from TB_BANCO_MOVIMENTO where VALOR = 5").toString(),
              "1234567890123456789");
    // A second liquidation of an entry never credits the bank again.
    EXPECT_THROW(LiquidarLancamentosCartao(l, {a}, 2, 7, true, 9, hoje), platform::db::DbError);
    EXPECT_EQ(Creditos(), 3);
}

TEST_F(LiquidacaoCartaoTest, CancellationOfOpenEntriesNotInTheFuture) {
    TLiquidacaoCartaoFireDAC l;
    try {
        CancelarLancamentosCartao(l, {});
        ADD_FAILURE() << "nothing to cancel";
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(), QString::fromUtf8("Selecione os lançamentos a cancelar."));
    }
    const qint64 hojeMesmo = Lancamento("10", hoje);
    const qint64 futura = Lancamento("10", hoje.addDays(2));
    try {
        // The valid entry comes first, so its cancellation has to be undone when the future one is
        // refused.
        CancelarLancamentosCartao(l, {hojeMesmo, futura});
        ADD_FAILURE() << "a future transaction was cancelled";
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(), QString::fromUtf8("O lançamento %1 não está aberto ou tem data de "
                                                  "transação futura.")
                                    .arg(futura));
    }
    EXPECT_EQ(Situacao(hojeMesmo), "A") << "rolled back whole";
    // A transaction dated today is not in the future, so alone it can be cancelled.
    CancelarLancamentosCartao(l, {hojeMesmo});
    EXPECT_EQ(Situacao(hojeMesmo), "C");
    // Only the presence of the moment is checked, as its exact value depends on when the test
    // runs.
    EXPECT_FALSE(banco
                     ->Scalar("select CTC_HRCANCELAMENTO from TBCARTAOCONTROLE where "
                              "CTC_IDCARTAOCONTROLE = ?",
                              {hojeMesmo})
                     .isNull());
}

// Another connection liquidates the same entry while the first has not committed yet.
class LiquidacaoConcorrente : public TLiquidacaoCartaoFireDAC {
public:
    // Stays empty when the second liquidation goes through, so the test can tell that it failed.
    QString ErroDaOutra;

protected:
    // The hook runs inside the first liquidation, before its commit. The second uses the base
    // class, so its own commit does not come back here. Its exception is kept as text: if it
    // escaped, the first liquidation would fail as well.
    void Confirmar(platform::db::WriteTransaction& t) override {
        try {
            TLiquidacaoCartaoFireDAC outra;
            outra.Liquidar(Codigos, 2, 7, true, 8, QDate::currentDate());
        } catch (const std::exception& e) {
            ErroDaOutra = platform::db::ErrorText(e);
        }
        TLiquidacaoCartaoFireDAC::Confirmar(t);
    }

public:
    // To be filled before Liquidar is called, because the hook receives the transaction but not
    // the codes.
    QVector<qint64> Codigos;
};

// Commits for real and then fails, as when the connection drops after the server has done the
// work: the data is written but the caller sees an error.
class LiquidacaoRespostaPerdida : public TLiquidacaoCartaoFireDAC {
protected:
    void Confirmar(platform::db::WriteTransaction& t) override {
        TLiquidacaoCartaoFireDAC::Confirmar(t);
        // A plain DbError, so the indeterminate exceptions the test expects have to come from the
        // store's own handling.
        throw platform::db::DbError(QStringLiteral("connection lost"));
    }
};

TEST_F(LiquidacaoCartaoTest, TwoConnectionsCreditOnceAndLostAnswersAreIndeterminate) {
    const qint64 a = Lancamento("40", hoje.addDays(-1));
    LiquidacaoConcorrente primeira;
    primeira.Codigos = {a};
    LiquidarLancamentosCartao(primeira, {a}, 2, 7, true, 9, hoje);
    // Only some failure is required, not a given text; the single credit below is what matters.
    EXPECT_FALSE(primeira.ErroDaOutra.isEmpty()) << "the second liquidation failed";
    EXPECT_EQ(Creditos(), 1) << "the bank credited once";
    EXPECT_EQ(Situacao(a), "L");

    // A new entry is needed, since the first is already liquidated and would be refused before
    // reaching the commit.
    const qint64 b = Lancamento("50", hoje.addDays(-1));
    LiquidacaoRespostaPerdida perdida;
    try {
        LiquidarLancamentosCartao(perdida, {b}, 2, 7, true, 9, hoje);
        ADD_FAILURE() << "a lost commit passed as a success";
    } catch (const ELiquidacaoCartaoIndeterminada& e) {
        EXPECT_EQ(e.Mensagem(), kMsgLiquidacaoCartaoIndeterminada);
    }
    const qint64 c = Lancamento("60", hoje.addDays(-1));
    try {
        // The same object serves here because Cancelar commits through the same hook, but it must
        // answer with its own exception class and message.
        CancelarLancamentosCartao(perdida, {c});
        ADD_FAILURE() << "a lost commit passed as a success";
    } catch (const ECancelamentoCartaoIndeterminado& e) {
        EXPECT_EQ(e.Mensagem(), kMsgCancelamentoCartaoIndeterminado);
    }
}

}  // namespace
}  // namespace finance
