// The settlement writer on a real database: the shares stored on receivable and payable
// titles, the one money movement (cash book or reconciled bank movement), cheques, the
// remainder title, a whole refusal leaving nothing behind, two sessions on one title and a
// lost commit.
#include "finance/settlement/store/baixa_titulos_firedac.h"

#include "finance/banks/testing/banco_financeiro_teste.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>
#include <QLocale>
#include <tuple>

namespace finance {
namespace {

using platform::base::Currency;

Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// A database with the few records a settlement refers to, plus helpers that insert items and read
// results back. Account 5 and its bank 237 have different codes on purpose of comparison: a check
// can tell which of the two was stored.
class BaixaBanco {
public:
    // The embedded database is the default; the lost-commit test asks for the server instead,
    // because it needs a network link.
    explicit BaixaBanco(
        testsupport::BancoTeste::Modo modo = testsupport::BancoTeste::Modo::Embarcado)
        : banco(modo, QStringLiteral("BaixaTeste")) {
        banco.Banco(237, "BRADESCO");
        banco.Conta(5, 237);
        banco.Exec(
            "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
            "NTL_TIPO_DESPESA) values (30, 'RECEBIMENTOS', 'C', 'R')");
    }
    // The title starts with rule types P and an interest of 1, so an expected V or a zero interest
    // proves that the writer replaced them. A nonzero restante shows whether an earlier remaining
    // value survives.
    void Receber(qint64 codigo, const char* valor, const char* restante = "0") {
        banco.Exec(
            "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_IDNATLANCAMENTO, "
            "REC_SITUACAO, REC_NUMDOCUMENTO, REC_DTEMISSAO, REC_DTVENCIMENTO, REC_VALOR, "
            "REC_TPJURO, REC_TPTAXAJURO, REC_VLRJURO, REC_TPDESCONTO, REC_VLRDESCONTO, "
            "REC_VALOR_RESTANTE, REC_VALOR_AMORTIZADO) values (?, 1, 30, 'A', 'D', "
            "'2027-01-01', '2027-02-01', ?, 'P', 'D', 1, 'P', 0, ?, 0)",
            {codigo, QVariant::fromValue(M(valor)), QVariant::fromValue(M(restante))});
    }
    // Starts with interest 1 and discount 2 under rule types P, values that a correct settlement
    // must overwrite even when the new shares are zero. Another situation than A gives a title the
    // writer has to refuse.
    void Pagar(qint64 codigo, const char* valor, const char* situacao = "A") {
        banco.Exec(
            "insert into TBCONTAP (PAG_IDPAGAR, PAG_IDFORNECEDOR, PAG_IDNATLANCAMENTO, "
            "PAG_SITUACAO, PAG_NUMDOCUMENTO, PAG_DTEMISSAO, PAG_DTVENCIMENTO, PAG_VALOR, "
            "PAG_TPJURO, PAG_TPTAXAJURO, PAG_VLRJURO, PAG_TPDESCONTO, PAG_VLRDESCONTO) values "
            "(?, 1, 30, ?, 'NF', '2027-01-01', '2027-01-10', ?, 'P', 'D', 1, 'P', 2)",
            {codigo, QString::fromLatin1(situacao), QVariant::fromValue(M(valor))});
    }
    // The cheque number is the code padded to six digits, so code 1 becomes 000001.
    void Cheque(qint64 codigo, const char* valor, const char* situacao = "A") {
        banco.Exec(
            "insert into TBCHEQUERECEB (CHR_IDCHEQUEREC, CHR_IDCLIENTE, CHR_VALOR, "
            "CHR_SITUACAO, CHR_NUMCHEQUE) values (?, 1, ?, ?, ?)",
            {codigo, QVariant::fromValue(M(valor)), QString::fromLatin1(situacao),
             QString::number(codigo).rightJustified(6, QLatin1Char('0'))});
    }
    // A null result counts as zero, so a sum over no rows can be compared like any other amount.
    Currency Dinheiro(const QString& sql, const QVariantList& v = {}) {
        const QVariant r = banco.Scalar(sql, v);
        return r.isNull() ? Currency() : r.value<Currency>();
    }
    // Outer blanks are removed, so padding stored with a text does not disturb the comparison.
    QString Texto(const QString& sql, const QVariantList& v = {}) {
        return banco.Scalar(sql, v).toString().trimmed();
    }
    int Contar(const QString& sql) { return banco.Scalar(sql).toInt(); }
    // Nothing of a refused settlement: no movement, every item still open.
    void NadaEscrito() {
        EXPECT_EQ(Contar("select count(*) from TBCAIXA"), 0);
        EXPECT_EQ(Contar("select count(*) from TB_BANCO_MOVIMENTO"), 0);
        EXPECT_EQ(Contar("select count(*) from TBCONTAR where REC_SITUACAO <> 'A'"), 0);
        // The situation alone is not enough, because a case may insert a payable already settled.
        // Such a row has no settling user, so requiring one counts only what the writer changed.
        EXPECT_EQ(Contar("select count(*) from TBCONTAP where PAG_SITUACAO = 'L' and "
                         "PAG_USUARIO_LIQUIDACAO is not null"),
                  0);
        // Same idea for cheques: one inserted as settled has no settlement time, so only the
        // writer could have set it.
        EXPECT_EQ(Contar("select count(*) from TBCHEQUERECEB where CHR_DTQUITACAO is not null"), 0);
    }
    // The items and movements of the case before, gone (one database serves a table).
    void Limpar() {
        // Only items and movements are deleted. The bank, the account and the nature from the
        // constructor stay for the next case.
        for (const char* tabela :
             {"TBCAIXA", "TB_BANCO_MOVIMENTO", "TBCONTAR", "TBCONTAP", "TBCHEQUERECEB"})
            banco.Exec(QStringLiteral("delete from %1").arg(QLatin1String(tabela)));
    }
    teste::BancoFinanceiro banco;
};

// Builds a complete request for the writer, which these tests call directly, without
// ValidarSolicitacaoBaixa in between. An account above 0 selects the bank movement, and the
// default 0 the cash book.
TBaixaTitulos Pedido(bool pagar, QVector<std::int64_t> titulos, const char* total, const char* pago,
                     int conta = 0) {
    TBaixaTitulos b;
    b.Pagar = pagar;
    b.Receber = !pagar;
    b.Titulos = std::move(titulos);
    b.Natureza = 30;
    b.ContaBanco = conta;
    b.ContaObrigatoria = conta > 0;
    b.Usuario = 7;
    b.NomeUsuario = "FULANO DE TAL";
    b.Historico = "BAIXA DE TESTE";
    b.DataPagamento = QDateTime(QDate(2027, 2, 3), QTime(0, 0));
    b.ValorTotal = M(total);
    b.Valor = M(pago);
    // Computed from the two amounts above, so a test that changes ValorTotal afterwards has to
    // compute it again.
    b.Diferenca = b.Valor - b.ValorTotal;
    return b;
}

// Runs each case through the real writer and reads back the titles and the movement. The first two
// cases are paid in full into the cash book; the third is 30 short and goes to account 5.
TEST(BaixaGravacaoTest, ReceivableSharesAndTheMoneyMovement) {
    BaixaBanco b;
    struct Caso {
        const char* nome;
        QVector<const char*> valores;
        const char* juro;
        const char* pago;
        int conta;
        QVector<const char*> juros;     // stored REC_VLRJURO
        QVector<const char*> restante;  // stored REC_VALOR_RESTANTE
    };
    // In the first two cases the payment equals principal plus interest, as in 200 + 1.00 = 201,
    // so the 5 stored earlier must remain. In the third, 270 is paid of 300 and the missing 30 is
    // split 10 and 20, replacing the 5.
    for (const Caso& c : {
             Caso{"juro 1.00, caixa",
                  {"100", "50", "50"},
                  "1.00",
                  "201",
                  0,
                  {"0.50", "0.25", "0.25"},
                  {"5", "5", "5"}},
             Caso{"juro 1.01, caixa",
                  {"100", "50", "50"},
                  "1.01",
                  "201.01",
                  0,
                  {"0.50", "0.25", "0.26"},
                  {"5", "5", "5"}},
             Caso{"-30 no banco", {"100", "200"}, "0", "270", 5, {"0", "0"}, {"10", "20"}},
         }) {
        SCOPED_TRACE(c.nome);
        // The cases reuse codes from 101 upwards, and the movement queries below expect a single
        // row, so the rows of the previous case must go first.
        b.Limpar();
        QVector<std::int64_t> codigos;
        Currency principal;
        for (int i = 0; i < c.valores.size(); ++i) {
            // A remaining value stored earlier: kept unless the settlement is short.
            b.Receber(101 + i, c.valores[i], "5");
            codigos.append(101 + i);
            principal = principal + M(c.valores[i]);
        }
        // The total passed here is replaced below, once the principal and the interest are known.
        TBaixaTitulos pedido = Pedido(false, codigos, "0", c.pago, c.conta);
        pedido.Juro = M(c.juro);
        pedido.ValorTotal = principal + pedido.Juro;
        // Has to follow the new ValorTotal: the writer takes the difference as given and does not
        // derive it.
        pedido.Diferenca = pedido.Valor - pedido.ValorTotal;
        TRepositorioBaixaTitulosFireDAC(b.banco.Definicao()).Liquidar(pedido);
        for (int i = 0; i < codigos.size(); ++i) {
            const QVariantList k{qlonglong(codigos[i])};
            // Read in order: situation L, interest type V, discount type V and the settling user's
            // name. The two V replace the P that the insert stored.
            EXPECT_EQ(b.Texto("select REC_SITUACAO || REC_TPJURO || REC_TPDESCONTO || "
                              "REC_USUARIO_LIQUIDACAO from TBCONTAR where REC_IDRECEBER = ?",
                              k),
                      "LVVFULANO DE TAL");
            EXPECT_EQ(b.Dinheiro("select REC_VLRJURO from TBCONTAR where REC_IDRECEBER = ?", k),
                      M(c.juros[i]));
            EXPECT_EQ(
                b.Dinheiro("select REC_VALOR_RESTANTE from TBCONTAR where REC_IDRECEBER = ?", k),
                M(c.restante[i]));
            // The receipt date is the payment date of the request, not the day the test runs.
            EXPECT_EQ(b.banco
                          .Scalar("select REC_DTRECEBIMENTO from TBCONTAR where "
                                  "REC_IDRECEBER = ?",
                                  k)
                          .toDate(),
                      QDate(2027, 2, 3));
            // The bank where the money arrived: the account's bank, not the account.
            EXPECT_EQ(b.banco
                          .Scalar("select coalesce(REC_IDBANCOPAGTO, 0) from TBCONTAR where "
                                  "REC_IDRECEBER = ?",
                                  k)
                          .toInt(),
                      c.conta > 0 ? 237 : 0);
        }
        if (c.conta > 0) {
            // Money sent to an account must leave the cash book empty; the other branch checks the
            // reverse.
            EXPECT_EQ(b.Contar("select count(*) from TBCAIXA"), 0);
            // The expected text reads as operation CRD, type C and situation C, then the joined
            // title codes, then user 7 from the request, and last a reconciliation date of today.
            EXPECT_EQ(b.Texto("select ID_OPERACAO || TP_OPERACAO || SITUACAO || '|' || "
                              "trim(DOCUMENTO) || '|' || ID_OPLANCAMENTO || '|' || "
                              "iif(DT_CONCILIACAO = current_date, 'hoje', 'outro') from "
                              "TB_BANCO_MOVIMENTO"),
                      "CRDCC|101,102|7|hoje");
            // The movement carries the 270 paid, not the 300 due.
            EXPECT_EQ(b.Dinheiro("select VALOR from TB_BANCO_MOVIMENTO"), M(c.pago));
        } else {
            EXPECT_EQ(b.Contar("select count(*) from TB_BANCO_MOVIMENTO"), 0);
            // Type C and module CONTAR come first. The coalesce would print null for a missing
            // origin id, so nothing between the bars means the id is present but blank.
            EXPECT_EQ(b.Texto("select CXA_TIPO || CXA_ORIGEM_MODULO || '|' || "
                              "coalesce(CXA_ORIGEM_MODULO_ID, 'null') || '|' || CXA_HISTORICO "
                              "from TBCAIXA"),
                      "CCONTAR||BAIXA DE TESTE");
            EXPECT_EQ(b.Dinheiro("select CXA_VALOR from TBCAIXA"), M(c.pago));
        }
    }
}

// Payables: the list's summed amounts apportioned; the settled totals add up to what was paid.
TEST(BaixaGravacaoTest, PayablesStoreTheirSharesAndAddUpToThePayment) {
    // All cases are paid from account 5, so the bank movement can be checked the same way for
    // each.
    BaixaBanco b;
    struct Caso {
        const char* nome;
        QVector<const char*> valores;
        const char* juro;
        const char* desconto;
        const char* pago;
        QVector<const char*> juros;
        QVector<const char*> descontos;
    };
    // In the first case 200 + 3 - 1 = 202 is due and 205 is paid. The title of 100 gets half of
    // the interest and half of the excess, 1.50 + 1.50 = 3.00. In the last case a single title is
    // also the last one, so it takes 3.0301 whole, without rounding to cents.
    for (const Caso& c : {
             // Interest 3 and 3 paid over: each title its share of both.
             Caso{"acima",
                  {"100", "50", "50"},
                  "3",
                  "1",
                  "205",
                  {"3.00", "1.50", "1.50"},
                  {"0.50", "0.25", "0.25"}},
             // 30 paid short: the missing part as discount.
             Caso{"abaixo", {"100", "200"}, "0", "0", "270", {"0", "0"}, {"10", "20"}},
             // Paid exactly without interest: "V" 0 for both, the rule is gone.
             Caso{"exato", {"80"}, "0", "0", "80", {"0"}, {"0"}},
             // One overdue title with a percent rule: the interest the list computed.
             Caso{"vencido", {"100"}, "3.0301", "0", "103.0301", {"3.0301"}, {"0"}},
         }) {
        SCOPED_TRACE(c.nome);
        b.Limpar();
        QVector<std::int64_t> codigos;
        Currency principal;
        for (int i = 0; i < c.valores.size(); ++i) {
            b.Pagar(201 + i, c.valores[i]);
            codigos.append(201 + i);
            principal = principal + M(c.valores[i]);
        }
        TBaixaTitulos pedido = Pedido(true, codigos, "0", c.pago, 5);
        pedido.Juro = M(c.juro);
        pedido.Desconto = M(c.desconto);
        // The discount lowers the total due, so it must be in before the difference is taken;
        // otherwise the discount would count as a short payment as well.
        pedido.ValorTotal = principal + pedido.Juro - pedido.Desconto;
        pedido.Diferenca = pedido.Valor - pedido.ValorTotal;
        TRepositorioBaixaTitulosFireDAC(b.banco.Definicao()).Liquidar(pedido);
        for (int i = 0; i < codigos.size(); ++i) {
            const QVariantList k{qlonglong(codigos[i])};
            // The final 5 is the account code; on a receivable the same column check would give
            // bank 237.
            EXPECT_EQ(b.Texto("select PAG_SITUACAO || PAG_TPJURO || PAG_TPDESCONTO || "
                              "PAG_IDBANCOPAGTO from TBCONTAP where PAG_IDPAGAR = ?",
                              k),
                      "LVV5")
                << "the account code stays on a payable";
            EXPECT_EQ(b.Dinheiro("select PAG_VLRJURO from TBCONTAP where PAG_IDPAGAR = ?", k),
                      M(c.juros[i]));
            EXPECT_EQ(b.Dinheiro("select PAG_VLRDESCONTO from TBCONTAP where PAG_IDPAGAR = ?", k),
                      M(c.descontos[i]));
        }
        // The identity the shares must keep: for the first case 200 + 6 - 1 = 205. A cent lost in
        // rounding on any title would show up here.
        EXPECT_EQ(b.Dinheiro("select sum(PAG_VALOR + PAG_VLRJURO - PAG_VLRDESCONTO) from "
                             "TBCONTAP"),
                  M(c.pago));
        // A payment is a debit, operation DEB with type D. Only one row exists, because the tables
        // were emptied for this case.
        EXPECT_EQ(b.Texto("select ID_OPERACAO || TP_OPERACAO from TB_BANCO_MOVIMENTO"), "DEBD");
        EXPECT_EQ(b.Dinheiro("select VALOR from TB_BANCO_MOVIMENTO"), M(c.pago));
    }
}

// Three settlements run one after the other on the same data without clearing it, so the later
// queries have to pick out their own rows.
TEST(BaixaGravacaoTest, ChequesOnlyCutDocumentAndTheRemainderTitle) {
    BaixaBanco b;
    // Cheques only, to the bank: no title touched, a movement with an empty document.
    b.Cheque(1, "40");
    b.Cheque(2, "60");
    b.Receber(101, "10");
    // Neither Pagar nor Receber is set. The writer takes the receivable path, finds no titles,
    // settles the cheques and records a credit.
    TBaixaTitulos cheques = Pedido(false, {}, "100", "100", 5);
    cheques.Receber = false;
    cheques.Cheques = {1, 2};
    TRepositorioBaixaTitulosFireDAC(b.banco.Definicao()).Liquidar(cheques);
    EXPECT_EQ(b.Contar("select count(*) from TBCHEQUERECEB where CHR_SITUACAO = 'L' and "
                       "CHR_DTQUITACAO is not null"),
              2);
    // The open title 101 is there to prove that it stays untouched. The short settlement further
    // down uses it.
    EXPECT_EQ(b.Texto("select REC_SITUACAO from TBCONTAR"), "A");
    EXPECT_EQ(b.Texto("select coalesce(DOCUMENTO, '') || '|' || TP_OPERACAO from "
                      "TB_BANCO_MOVIMENTO"),
              "|C");

    // Payables whose joined codes pass 19 characters: the document keeps 19.
    for (qint64 c : {1000001, 1000002, 1000003})
        b.Pagar(c, "10");
    // Joined, the three codes take 23 characters. The cut at 19 keeps two whole codes, two commas
    // and the first three digits of the third.
    TBaixaTitulos pagar = Pedido(true, {1000001, 1000002, 1000003}, "30", "30", 5);
    TRepositorioBaixaTitulosFireDAC(b.banco.Definicao()).Liquidar(pagar);
    // The filter on D is needed because the credit from the cheques is still in the table.
    EXPECT_EQ(b.Texto("select DOCUMENTO from TB_BANCO_MOVIMENTO where TP_OPERACAO = 'D'"),
              "1000001,1000002,100");

    // Received short with the remainder posted: one new open title for the customer.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Paid into the cash book: 7 of 10, so the difference is -3 and both the remaining value and
    // the new title must be 3.
    TBaixaTitulos curto = Pedido(false, {101}, "10", "7");
    curto.Cliente = 1;
    curto.LancarDiferenca = true;
    curto.VencimentoDiferenca = QDateTime(QDate(2027, 3, 3), QTime(0, 0));
    curto.TipoJuro = "P";
    curto.TaxaJuro = "M";
    curto.JuroDiferenca = M("2");
    TRepositorioBaixaTitulosFireDAC(b.banco.Definicao()).Liquidar(curto);
    // The default locale belongs to the whole process, so it is put back once the writer has
    // formatted the amounts. The Brazilian one gives the decimal commas expected below.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(b.Dinheiro("select REC_VALOR_RESTANTE from TBCONTAR where REC_IDRECEBER = 101"),
              M("3"));
    // After the history the digits read customer 1, nature 30, then 1 each for instalment number,
    // instalment count and document type. P and M are the requested interest rule. The last P and
    // the origin BAIXA are not sent by the writer, so the database supplies them.
    EXPECT_EQ(b.Texto("select REC_SITUACAO || '|' || REC_HISTORICO || '|' || REC_IDCLIENTE || "
                      "REC_IDNATLANCAMENTO || REC_PARCNUMERO || REC_PARCQUANTIDADE || "
                      "REC_IDTIPODOCUMENTO || REC_TPJURO || REC_TPTAXAJURO || REC_TPDESCONTO || "
                      "'|' || REC_ORIGEM_MODULO from TBCONTAR where REC_IDRECEBER <> 101"),
              "A|RESTANTE REF. PAG: 7,00 TOT: 10,00|130111PMP|BAIXA");
    EXPECT_EQ(b.Dinheiro("select REC_VALOR from TBCONTAR where REC_IDRECEBER <> 101"), M("3"));
    const QString documento =
        b.Texto("select REC_NUMDOCUMENTO from TBCONTAR where REC_IDRECEBER <> 101");
    // Two letters, three digits of milliseconds and eight of the date.
    EXPECT_EQ(documento.size(), 13);
    EXPECT_TRUE(documento.startsWith("RE")) << documento.toStdString();
    EXPECT_TRUE(documento.endsWith(QDate::currentDate().toString("yyyyMMdd")));
    // A fixed moment checks what the clock above cannot: 7 milliseconds are padded to 007.
    EXPECT_EQ(DocumentoRestante(QDateTime(QDate(2027, 3, 4), QTime(9, 1, 2, 7))), "RE00720270304");
}

// Each case fails at a different point of the write, and afterwards the database must look as if
// the settlement had never been tried.
TEST(BaixaGravacaoTest, ARefusedSettlementLeavesNothing) {
    BaixaBanco b;
    struct Caso {
        const char* nome;
        std::function<TBaixaTitulos(BaixaBanco&)> preparar;
        QString mensagem;  // empty: any database error
    };
    // Title 202 and title 555 are found out while the titles are being locked, before any update.
    // The settled cheque is noticed only after title 101 was updated, and account 99 only after
    // title 201 was, because a payment does not look up the bank beforehand. Those two cases prove
    // that the rollback undoes real changes.
    const QVector<Caso> casos{
        {"pagar com um título liquidado",
         [](BaixaBanco& b) {
             b.Pagar(201, "10");
             b.Pagar(202, "10", "L");
             return Pedido(true, {201, 202}, "20", "20");
         },
         kMsgTituloNaoAberto},
        {"cheque liquidado em outro lugar",
         [](BaixaBanco& b) {
             b.Receber(101, "10");
             b.Cheque(1, "5", "L");
             TBaixaTitulos p = Pedido(false, {101}, "15", "15");
             p.Cheques = {1};
             return p;
         },
         kMsgItemAlterado},
        {"movimento que falha",
         [](BaixaBanco& b) {
             b.Pagar(201, "10");
             return Pedido(true, {201}, "10", "10", 99);  // no such account
         },
         {}},
        {"título inexistente",
         [](BaixaBanco& b) {
             b.Receber(101, "10");
             return Pedido(false, {101, 555}, "10", "10");
         },
         kMsgTituloNaoAberto},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        b.Limpar();
        const TBaixaTitulos pedido = c.preparar(b);
        // Only DbError is caught, so an exception of another type would end the test as a failure.
        // A case without an expected message accepts any text.
        try {
            TRepositorioBaixaTitulosFireDAC(b.banco.Definicao()).Liquidar(pedido);
            ADD_FAILURE() << "settled";
        } catch (const platform::db::DbError& e) {
            if (!c.mensagem.isEmpty()) {
                EXPECT_EQ(e.Mensagem(), c.mensagem);
            }
        }
        b.NadaEscrito();
        // Title 202 was inserted as settled and is left out; no other payable may have reached L.
        EXPECT_EQ(b.Contar("select count(*) from TBCONTAP where PAG_SITUACAO = 'L' and "
                           "PAG_IDPAGAR <> 202"),
                  0);
    }
}

// Covers both ways two sessions can meet on one title: while the other still holds the row, and
// after a settlement was committed.
TEST(BaixaGravacaoTest, TwoSessionsOnOneTitle) {
    BaixaBanco b;
    b.Receber(101, "10");
    TRepositorioBaixaTitulosFireDAC repo(b.banco.Definicao());
    {
        // Another workstation holds the title: refused at once, nothing written.
        platform::db::Connection outra(b.banco.Params());
        platform::db::TransactionOptions o;
        // This option concerns the other session only. The writer's own transaction decides for
        // itself how it reacts to the locked row.
        o.wait = false;
        outra.StartTransaction(o);
        // The uncommitted update keeps the row locked for the writer. It changes the history only,
        // so the title is still open once the other session commits.
        outra.ExecSQL("update TBCONTAR set REC_HISTORICO = 'OUTRA' where REC_IDRECEBER = 101");
        // The error comes from the lock conflict and not from a rule of the writer, so just the
        // base exception type is expected.
        EXPECT_THROW(repo.Liquidar(Pedido(false, {101}, "10", "10")), std::exception);
        outra.Commit();
    }
    b.NadaEscrito();
    // With the other session finished, the same request goes through, which shows that the refusal
    // left no lock behind.
    repo.Liquidar(Pedido(false, {101}, "10", "10"));
    // The second one after the first committed.
    try {
        // The title now has situation L, so the locking select no longer returns it and the writer
        // reports it as not open.
        repo.Liquidar(Pedido(false, {101}, "10", "10"));
        ADD_FAILURE() << "settled twice";
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(), kMsgTituloNaoAberto);
    }
    EXPECT_EQ(b.Contar("select count(*) from TBCAIXA"), 1) << "never two money movements";
}

TEST(BaixaGravacaoTest, NaturesAndAccountsOfTheWindow) {
    BaixaBanco b;
    // Account 2 is added after account 5 but must be listed first, which shows that the order
    // comes from the key and not from insertion.
    b.banco.Conta(2, 237, "0777", "99-1");
    // The data makes the two sort orders disagree: by group, ALUGUEL in F comes before AGUA in Z,
    // while by description AGUA comes first. Nature 30 has type C and must not appear among these
    // payment natures.
    for (auto [codigo, descricao, grupo] :
         {std::tuple{31, "ALUGUEL", "F"}, std::tuple{32, "AGUA", "Z"}})
        b.banco.Exec(
            "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
            "NTL_TIPO_DESPESA) values (?, ?, 'D', ?)",
            {codigo, QString::fromLatin1(descricao), QString::fromLatin1(grupo)});
    // The loader takes no connection name, so the test database is registered under the default
    // name the application uses.
    platform::db::ConnectionDefinitions::Global().Add(
        framework::kDefinicaoConexao,
        platform::db::ConnectionDefinitions::Global().Params(b.banco.Definicao()));
    platform::db::MemoryTable naturezas, contas;
    CarregarNaturezasContasBaixa(naturezas, contas, true, false);
    ASSERT_EQ(naturezas.RecordCount(), 2);
    EXPECT_EQ(naturezas.Value("NTL_DESCRICAO").toString().trimmed(), "ALUGUEL") << "by group";
    // The same tables are loaded a second time. The account count of 2 checked below shows that
    // loading replaces the rows instead of adding to them.
    CarregarNaturezasContasBaixa(naturezas, contas, true, true);
    EXPECT_EQ(naturezas.Value("NTL_DESCRICAO").toString().trimmed(), "AGUA");
    ASSERT_EQ(contas.RecordCount(), 2);
    EXPECT_EQ(contas.Value("ID_BANCO_CONTA").toInt(), 2) << "key order";
    // Nickname, branch and number are joined by the query itself, so this also checks the wording
    // of the display text.
    EXPECT_EQ(contas.Value("BANCO").toString(), "BRADESCO - Ag. 0777 / Conta 99-1");
}

// The real writer with one change: the relay is armed at the moment of the commit, so every
// earlier statement still reaches the server.
class BaixaComRelay : public TRepositorioBaixaTitulosFireDAC {
public:
    BaixaComRelay(const QString& definicao, testsupport::RelayTcp& relay)
        : TRepositorioBaixaTitulosFireDAC(definicao), relay_(relay) {}

protected:
    // The base method still performs the real commit after arming, so the failure arises inside
    // the commit call and the writer has to classify it.
    void Confirmar(platform::db::WriteTransaction& t) override {
        relay_.Armar();
        TRepositorioBaixaTitulosFireDAC::Confirmar(t);
    }

private:
    // Held by reference, so the relay must outlive this object; the test declares it first.
    testsupport::RelayTcp& relay_;
};

TEST(BaixaGravacaoServidorTest, ALostCommitIsIndeterminate) {
    // The embedded database has no network link to cut, so the test is skipped where no server is
    // available.
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    BaixaBanco b(testsupport::BancoTeste::Modo::Servidor);
    b.Receber(101, "10");
    EXPECT_TRUE(testsupport::GravacaoForcada(b.banco.Params()));
    testsupport::RelayTcp relay(b.banco.Params().port);
    // Only the port differs from the direct parameters. The writer goes through the relay, while
    // the fixture keeps its direct connection.
    platform::db::ConnectionParams via = b.banco.Params();
    via.port = relay.Porta();
    teste::RegistrarDefinicao("BaixaRelay", via);
    BaixaComRelay repo("BaixaRelay", relay);
    try {
        // Nothing is asserted about the title afterwards, since either outcome of the commit is
        // possible.
        repo.Liquidar(Pedido(false, {101}, "10", "10"));
        ADD_FAILURE() << "no failure";
    } catch (const EBaixaIndeterminada& e) {
        // Only the beginning is compared, because the database's own error text follows it.
        EXPECT_TRUE(e.Mensagem().startsWith(kMsgBaixaIndeterminada)) << e.Mensagem().toStdString();
    }
    // Makes sure the link really was cut, so the error was not raised for some other reason.
    EXPECT_TRUE(relay.Cortou());
}

}  // namespace
}  // namespace finance
