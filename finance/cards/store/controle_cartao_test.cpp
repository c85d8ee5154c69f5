// Card receivables on a real database: the required fields in their order, a new entry with
// its key and 1/1, value 0 without card and customer stored with nulls, an entry liquidated
// meanwhile neither saved nor deleted, the customer typed as a code or a document, and a lost
// commit answer reported as indeterminate.
#include "finance/cards/store/controle_cartao.h"

#include "finance/banks/testing/banco_financeiro_teste.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"

#include <gtest/gtest.h>

namespace finance {
namespace {

using platform::base::Currency;

// A draft that passes the required-field check, with card and customer left at 0. Each test
// changes only what it is about.
TRascunhoControleCartao Completo() {
    TRascunhoControleCartao r = NovoRascunhoControleCartao();
    r.NSU = QStringLiteral("000123");
    r.Autorizacao = QStringLiteral("A1B2");
    r.Transacao = QDate(2026, 3, 2);
    r.Hora = QTime(14, 30, 5);
    r.HoraInformada = true;
    r.Vencimento = QDate(2026, 4, 1);
    r.Valor = *Currency::Parse("150.00");
    return r;
}

// Runs without a database: it checks the defaults, the list of missing fields and that a refused
// draft does not reach the persistence.
TEST(ControleCartaoTest, RequiredFieldsInTheirOrder) {
    const TRascunhoControleCartao novo = NovoRascunhoControleCartao();
    EXPECT_EQ(novo.Parcela, 1);
    EXPECT_EQ(novo.Parcelas, 1);
    struct Caso {
        std::function<void(TRascunhoControleCartao&)> mudar;
        QStringList faltam;
    };
    // The cases are a complete draft, an NSU of spaces only, an hour cleared by its flag while
    // Hora keeps 14:30:05, and a blank draft, which has to give the five captions in order.
    const QVector<Caso> casos = {
        {[](TRascunhoControleCartao&) {}, {}},
        {[](TRascunhoControleCartao& r) { r.NSU = QStringLiteral("   "); }, {"NSU"}},
        {[](TRascunhoControleCartao& r) { r.HoraInformada = false; },
         {QString::fromUtf8("Hora da transação")}},
        {[](TRascunhoControleCartao& r) { r = NovoRascunhoControleCartao(); },
         {"NSU", QString::fromUtf8("Autorização"), QString::fromUtf8("Data da transação"),
          QString::fromUtf8("Hora da transação"), "Vencimento"}},
    };
    for (const Caso& c : casos) {
        // Each case starts from a new complete draft, so one change does not leak into the next.
        TRascunhoControleCartao r = Completo();
        c.mudar(r);
        EXPECT_EQ(CamposObrigatoriosControleCartao(r), c.faltam);
    }
    // Stands in for the database and fails the test if it is called, which proves that the check
    // runs before the write.
    class Nenhuma : public IPersistenciaControleCartao {
    public:
        qint64 Gravar(const TRascunhoControleCartao&) override {
            ADD_FAILURE() << "written despite missing fields";
            return 0;
        }
    } nenhuma;
    try {
        GravarControleCartao(nenhuma, NovoRascunhoControleCartao());
        ADD_FAILURE() << "accepted";
    } catch (const framework::EArgumentException& e) {
        // The exact text is compared, so the heading, the order of the captions and the line
        // breaks between them are all fixed by this test.
        EXPECT_EQ(e.Mensagem(),
                  QString::fromUtf8("Confira os campos obrigatórios.\r\nNSU\r\nAutorização\r\nData "
                                    "da transação\r\nHora da transação\r\nVencimento"));
    }
}

// Opens an embedded database for each test and inserts the customers, the company and the card the
// tests refer to. The tests pass no definition name, so the code under test has to reach this
// database through the default one.
class ControleCartaoBancoTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco = std::make_unique<teste::BancoFinanceiro>(testsupport::BancoTeste::Modo::Embarcado,
                                                         framework::kDefinicaoConexao);
        // Customers 5 and 9 share one document, so a search by it has to choose between them. The
        // third customer has the document "5", which clashes with the code of the first.
        banco->Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF) values (5, "
            "'CINCO', '12345678909')");
        banco->Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF) values (9, "
            "'NOVE', '12345678909')");
        banco->Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF) values "
            "(12345678, 'CODIGO LONGO', '5')");
        banco->Exec("insert into TBCARTAOFINANCEIRA (ID, NOME) values (1, 'ADQUIRENTE')");
        banco->Exec(
            "insert into TBCARTAO (CRT_IDCARTAO, CRT_DESCRICAO, CRT_IDFINANCEIRA, CRT_TIPO) "
            "values (3, 'VISA CREDITO', 1, 'C')");
    }
    std::unique_ptr<teste::BancoFinanceiro> banco;
};

// Follows two entries through their life: insert, reload, edit, an outside liquidation, then
// deletion. The steps depend on each other, as the codes returned by the first saves are used to
// the end.
TEST_F(ControleCartaoBancoTest, NewEditAndDeleteOfAnOpenEntryOnly) {
    TFichaControleCartaoFireDAC ficha;
    TRascunhoControleCartao r = Completo();
    r.Cartao = 3;
    r.Cliente = 5;
    // Codigo is still 0 here, so this save inserts, and the returned key is the one read back
    // below.
    const qint64 codigo = GravarControleCartao(ficha, r);
    ASSERT_GT(codigo, 0);
    platform::db::MemoryTable t;
    CarregarLancamentoCartao(t, codigo);
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.Value("CTC_SITUACAO").toString(), "A");
    EXPECT_EQ(t.Value("CTC_PARCNUMERO").toInt(), 1);
    EXPECT_EQ(t.Value("CTC_PARCQUANTIDADE").toInt(), 1);
    EXPECT_EQ(t.Value("CTC_NSU").toString(), "000123");
    // Saved from "150.00" and compared with "150": the amounts are compared as Currency, so the
    // digits typed do not matter.
    EXPECT_EQ(t.Value("CTC_VALOR").value<Currency>(), *Currency::Parse("150"));
    EXPECT_EQ(t.Value("CTC_HRTRANSACAO").toTime(), QTime(14, 30, 5));
    EXPECT_TRUE(t.Value("CTC_ORIGEM_MODULO").isNull()) << "a manual entry has no origin";
    platform::db::MemoryTable cartoes;
    CarregarCartoesControle(cartoes);
    ASSERT_EQ(cartoes.RecordCount(), 1);
    EXPECT_EQ(cartoes.Value("FINANCEIRA").toString(), "ADQUIRENTE");

    // Value 0, no card and no customer: stored with nulls.
    TRascunhoControleCartao zero = Completo();
    zero.Valor = Currency();
    // Completo leaves card and customer at 0, and those have to come back as null, while the value
    // 0 has to come back as a real zero.
    const qint64 outro = GravarControleCartao(ficha, zero);
    CarregarLancamentoCartao(t, outro);
    EXPECT_TRUE(t.Value("CTC_IDCARTAO").isNull());
    EXPECT_TRUE(t.Value("CTC_IDCLIENTE").isNull());
    EXPECT_EQ(t.Value("CTC_VALOR").value<Currency>(), Currency());

    // An edit of the open entry, then the entry liquidated elsewhere.
    r.Codigo = codigo;
    // The draft now carries the key, so the same call updates the row and has to return the same
    // code instead of a new one.
    r.Autorizacao = QStringLiteral("ZZ9");
    EXPECT_EQ(GravarControleCartao(ficha, r), codigo);
    CarregarLancamentoCartao(t, codigo);
    EXPECT_EQ(t.Value("CTC_AUTORIZACAO").toString(), "ZZ9");
    // Changes the situation behind the back of the draft, as another user would. The draft in r
    // knows nothing of it, so only the condition in the update can stop the next save.
    banco->Exec(
        "update TBCARTAOCONTROLE set CTC_SITUACAO = 'L', CTC_DTLIQUIDACAO = current_date where "
        "CTC_IDCARTAOCONTROLE = ?",
        {codigo});
    r.Autorizacao = QStringLiteral("NAO");
    try {
        GravarControleCartao(ficha, r);
        ADD_FAILURE() << "a liquidated entry was saved";
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(), kMsgControleCartaoNaoAberto);
    }
    CarregarLancamentoCartao(t, codigo);
    // The earlier edit "ZZ9" has to survive, which shows that the refused save with "NAO" wrote
    // nothing.
    EXPECT_EQ(t.Value("CTC_AUTORIZACAO").toString(), "ZZ9") << "the row untouched";
    EXPECT_FALSE(ExcluirLancamentoCartao(codigo)) << "a liquidated entry stays";
    // The second entry is still open, so the first deletion succeeds. The repeated one matches no
    // row and returns false without an exception.
    EXPECT_TRUE(ExcluirLancamentoCartao(outro));
    EXPECT_FALSE(ExcluirLancamentoCartao(outro)) << "already gone";
    try {
        CarregarLancamentoCartao(t, outro);
        ADD_FAILURE() << "a deleted entry was found";
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(), QString::fromUtf8("Lançamento de cartão não localizado."));
    }
    // Code 0 finds no row and has to raise nothing, unlike the deleted code just above. The field
    // lookup then proves that the table still has its columns.
    CarregarLancamentoCartao(t, 0);
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_GE(t.FieldIndex("CTC_NSU"), 0) << "the columns without rows";
}

// Covers each way a text can be resolved, against the three customers inserted by SetUp.
TEST_F(ControleCartaoBancoTest, TheCustomerByCodeOrDocument) {
    // "12345678" fits an int and matches a code. "777" is a number but neither a code nor a
    // document, and "ABC" is not a number, so only the document comparison is left for it; both
    // end as not found with code 0.
    const struct {
        const char* texto;
        bool encontrado;
        int codigo;
    } casos[] = {
        {"", true, 0},  // blank: no customer
        {"  ", true, 0},
        {"5", true, 5},            // a code wins over the document "5" of 12345678
        {"12345678909", true, 5},  // a CPF: the lowest code holding it
        {"12345678", true, 12345678},
        {"777", false, 0},
        {"ABC", false, 0},
    };
    for (const auto& c : casos) {
        const TClienteCartao r = LocalizarClienteCartao(QString::fromLatin1(c.texto));
        EXPECT_EQ(r.Encontrado, c.encontrado) << c.texto;
        EXPECT_EQ(r.Codigo, c.codigo) << c.texto;
    }
    // The cases above check the code alone, so the name is checked here once.
    EXPECT_EQ(LocalizarClienteCartao("9").Nome, "NOVE");
}

// The commit goes out and its answer is lost.
class FichaRespostaPerdida : public TFichaControleCartaoFireDAC {
protected:
    // The base commits first, so the row is already stored when the error is thrown. In the other
    // order the test would show a plain failure before the commit.
    void Confirmar(platform::db::WriteTransaction& t) override {
        TFichaControleCartaoFireDAC::Confirmar(t);
        throw platform::db::DbError(QStringLiteral("connection lost"));
    }
};

// An error raised after the commit went out has to arrive as the indeterminate exception, since
// the entry may exist and a blind resend could insert it twice. The plain DbError would escape
// this catch and fail the test.
TEST_F(ControleCartaoBancoTest, ALostCommitAnswerIsIndeterminate) {
    FichaRespostaPerdida ficha;
    try {
        GravarControleCartao(ficha, Completo());
        ADD_FAILURE() << "a lost commit passed as a success";
    } catch (const EGravacaoControleCartaoIndeterminada& e) {
        EXPECT_EQ(e.Mensagem(), kMsgControleCartaoIndeterminado);
    }
}

}  // namespace
}  // namespace finance
