// Collection letters on a real database: the generation's checks, one stored row with its
// PDF, the list's filters (the whole end day, the situation), the stored PDF read back, a
// letter cancelled elsewhere refused, and a lost commit reported as indeterminate.
#include "finance/receivables/store/cartas_cobranca.h"

#include "finance/banks/testing/banco_financeiro_teste.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "testsupport/banco_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

namespace finance {
namespace {

// GravarCartaCobranca checks only that the PDF is not empty, so a few bytes are enough here.
const QByteArray kPdf("%PDF-1.4\n% Carta 1\n%%EOF\n");

// Each test builds its own embedded database under framework::kDefinicaoConexao, and these tests
// call the store without naming another definition.
class CartasCobrancaTest : public ::testing::Test {
protected:
    CartasCobrancaTest()
        : banco(testsupport::BancoTeste::Modo::Embarcado, framework::kDefinicaoConexao) {}
    void SetUp() override {
        // The letters list joins TBCLIENTE with an inner join, so letters to customers 7 and 8
        // would not be listed without these rows. User 77 supplies the name expected in
        // USUARIO_CADASTRO and USUARIO_CANC.
        for (int c : {7, 8})
            banco.Exec("insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL) values (?, ?)",
                       {c, QStringLiteral("CLIENTE %1").arg(c)});
        banco.Exec(
            "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME, USU_TIPO, USU_ATIVO, "
            "USU_SENHA) values (77, 'COBRADOR', 'COBRADOR', 'M', 'S', 'x')");
    }
    teste::BancoFinanceiro banco;
};

TEST_F(CartasCobrancaTest, TheChecksOfAGenerationComeBeforeAnyWrite) {
    TGravacaoCartaFireDAC g;
    const QDateTime agora = QDateTime::currentDateTime();
    struct Caso {
        int cliente, usuario;
        QByteArray pdf;
        int modelo;
        const char* mensagem;
    };
    // Each case spoils one argument and keeps the others valid, so the message can come only from
    // the check being tested. Type 4 is the first value above the accepted range.
    for (const Caso& c :
         {Caso{0, 77, kPdf, 1, "Selecione o cliente da carta."},
          Caso{7, 0, kPdf, 1, "O usuário da geração da carta não foi identificado."},
          Caso{7, 77, {}, 1, "A geração da carta não produziu um PDF."},
          Caso{7, 77, kPdf, 4, "Tipo de carta inválido."}}) {
        try {
            GravarCartaCobranca(g, c.cliente, c.usuario, c.pdf, agora, c.modelo);
            ADD_FAILURE() << c.mensagem;
        } catch (const framework::EArgumentException& e) {
            EXPECT_EQ(platform::db::ErrorText(e), QString::fromUtf8(c.mensagem));
        }
    }
    // Counted once after all four refusals: none of them left a row.
    EXPECT_EQ(banco.Scalar("select count(*) from TB_COBRANCA").toInt(), 0);
}

// One continuous story: each step relies on the rows and the situation left by the steps before
// it.
TEST_F(CartasCobrancaTest, StoredListedReadBackAndCancelledOnce) {
    TGravacaoCartaFireDAC g;
    const QDate hoje = QDate::currentDate();
    // The two letters differ in customer, type and date, so each filter below can pick one without
    // the other. The first is issued 30 seconds before midnight to test the end of the period.
    const qint64 a = GravarCartaCobranca(g, 7, 77, kPdf, QDateTime(hoje, QTime(23, 59, 30)), 1);
    const qint64 b =
        GravarCartaCobranca(g, 8, 77, kPdf + "x", QDateTime(hoje.addDays(-40), QTime(9, 0)), 3);
    EXPECT_GT(a, 0);
    EXPECT_GT(b, a);
    // Reads as type 1, CANC 0, an empty remark and user 77. Joining text with a null gives null in
    // SQL, so this also proves the remark is stored as an empty string.
    EXPECT_EQ(banco
                  .Scalar("select TIPO_CARTA || '/' || CANC || '/' || OBSERVACAO || '/' || "
                          "ID_USUARIO from TB_COBRANCA where ID_COBRANCA = ?",
                          {a})
                  .toString(),
              "1/0//77");
    EXPECT_EQ(ExtrairPDFCarta(a), kPdf);

    platform::db::MemoryTable t;
    ConsultarCartasCobranca(t, 0, -1, {}, {});
    ASSERT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.ValueAt(0, t.FieldIndex("CARTA_TIPO")).toString(), "CARTA 1");
    EXPECT_EQ(t.ValueAt(1, t.FieldIndex("CARTA_TIPO")).toString(), "CARTA 3");
    EXPECT_EQ(t.ValueAt(0, t.FieldIndex("USUARIO_CADASTRO")).toString().trimmed(), "COBRADOR");
    // The last 30 days hold the letter of 23:59:30 today, not the one of 40 days ago.
    ConsultarCartasCobranca(t, 0, 0, hoje.addDays(-29), hoje);
    // Both letters are still active at this point, so it is the period and not the situation that
    // drops the older one.
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.ValueAt(0, t.FieldIndex("ID_COBRANCA")).toLongLong(), a);
    ConsultarCartasCobranca(t, 8, -1, {}, {});
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.ValueAt(0, t.FieldIndex("ID_COBRANCA")).toLongLong(), b);

    CancelarCartaCobranca(77, a);
    ConsultarCartasCobranca(t, 0, 1, {}, {});
    // Only the first letter was cancelled, so the count also shows that the update left the other
    // one alone.
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.ValueAt(0, t.FieldIndex("SITUACAO")).toString(), "Cancelada");
    EXPECT_EQ(t.ValueAt(0, t.FieldIndex("USUARIO_CANC")).toString().trimmed(), "COBRADOR");
    EXPECT_EQ(ExtrairPDFCarta(a), kPdf) << "a cancelled letter keeps its PDF";
    // Cancelled elsewhere meanwhile: refused, nothing changed.
    const QVariant momento =
        banco.Scalar("select CANC_DTHR from TB_COBRANCA where ID_COBRANCA = ?", {a});
    // The same call succeeded a few lines above; now CANC is 1, the update matches no row and the
    // refusal is expected.
    try {
        CancelarCartaCobranca(77, a);
        ADD_FAILURE() << "a cancelled letter was cancelled again";
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(),
                  QString::fromUtf8("A carta selecionada não está ativa. Atualize a lista e "
                                    "confira a situação."));
    }
    // An update that went through would have written a new current_timestamp, so an equal time
    // shows the first cancellation was kept.
    EXPECT_EQ(banco.Scalar("select CANC_DTHR from TB_COBRANCA where ID_COBRANCA = ?", {a}),
              momento);
    try {
        // The code lies well above the last one issued, so the query finds no row.
        ExtrairPDFCarta(b + 100);
        ADD_FAILURE() << "a missing letter gave a PDF";
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(),
                  QString::fromUtf8("O PDF da carta selecionada não está disponível."));
    }
}

// Arms the relay immediately before the real commit, so the connection, the start of the
// transaction and the insert have already gone through and only the commit meets the armed relay.
// It holds a reference, so the relay must outlive it.
class GravacaoComRelay : public TGravacaoCartaFireDAC {
public:
    GravacaoComRelay(const QString& d, testsupport::RelayTcp& r)
        : TGravacaoCartaFireDAC(d), relay_(r) {}

protected:
    void Confirmar(platform::db::WriteTransaction& t) override {
        relay_.Armar();
        TGravacaoCartaFireDAC::Confirmar(t);
    }

private:
    testsupport::RelayTcp& relay_;
};

// Needs a server because an embedded database has no TCP link to cut; without one the test is
// skipped, not failed.
TEST(CartasCobrancaServidorTest, ALostCommitIsIndeterminate) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoFinanceiro banco(testsupport::BancoTeste::Modo::Servidor);
    banco.Exec("insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL) values (7, 'SETE')");
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    // A copy of the parameters with only the port changed: the letter is written through the
    // relay, while banco keeps its direct connection.
    platform::db::ConnectionParams via = banco.Params();
    via.port = relay.Porta();
    teste::RegistrarDefinicao("CartasRelay", via);
    GravacaoComRelay g("CartasRelay", relay);
    try {
        // Every argument is valid, so the checks pass and the insert is reached.
        GravarCartaCobranca(g, 7, 77, kPdf, QDateTime::currentDateTime(), 2);
        ADD_FAILURE() << "a lost commit passed as a success";
    } catch (const EGravacaoCartaIndeterminada& e) {
        // Only the beginning is compared, since the message ends with the text of the underlying
        // error.
        EXPECT_TRUE(e.Mensagem().startsWith(QString::fromUtf8(
            "Não foi possível confirmar a gravação da carta. Confira o histórico antes de gerar "
            "outra via. ")))
            << e.Mensagem().toStdString();
    }
    // Confirms that the relay did cut the link, so the exception can't be credited to some other
    // failure.
    EXPECT_TRUE(relay.Cortou());
}

}  // namespace
}  // namespace finance
