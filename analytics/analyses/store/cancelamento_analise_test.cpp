// Stopping a running statement of the centre from another thread.
#include "analytics/analyses/store/cancelamento_analise.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <atomic>
#include <thread>

#include "analytics/analyses/core/erros_analise.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"

namespace analytics {
namespace {

// A grouped statement over a cross product of the system tables: many seconds of work.
const QString kLonga = QStringLiteral(
    "select A.RDB$FIELD_TYPE, count(*) from RDB$FIELDS A cross join RDB$FIELDS B cross join "
    "RDB$RELATION_FIELDS C group by A.RDB$FIELD_TYPE");

class CancelamentoAnaliseTest : public framework::teste::TesteComBanco<testsupport::BancoTeste> {};

TEST_F(CancelamentoAnaliseTest, ALongStatementStopsSoonAfterTheFlag) {
    platform::db::Connection c(banco_->Params());
    platform::db::Query q(c);
    q.SetSQL(kLonga);
    q.SetTimeoutMs(30000);
    std::atomic<bool> cancelado{false};
    QElapsedTimer relogio;
    std::atomic<qint64> sinal{0};
    std::thread botao([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sinal = relogio.elapsed();
        cancelado = true;
    });
    relogio.start();
    bool abortou = false;
    try {
        AbrirConsultaCancelavel(q, [&] { return cancelado.load(); });
    } catch (const framework::EAbort&) {
        abortou = true;
    }
    const qint64 fim = relogio.elapsed();
    botao.join();
    EXPECT_TRUE(abortou);
    EXPECT_FALSE(q.Active());
    EXPECT_LT(fim - sinal, 1000) << "stopped " << (fim - sinal) << " ms after the flag";
    // The attachment stays usable.
    EXPECT_EQ(c.ExecScalar("select 41 + 1 from RDB$DATABASE").toInt(), 42);
    platform::db::Query outra(c);
    outra.SetSQL(QStringLiteral("select count(*) from RDB$DATABASE"));
    AbrirConsultaCancelavel(outra, [] { return false; });
    EXPECT_EQ(outra.Fields(0).AsInteger(), 1);
}

// A block that hands on its first row at once and its second after many seconds of work, as a
// drill-down page that goes on walking the cut while its rows are fetched.
TEST_F(CancelamentoAnaliseTest, FetchingRowsStopsSoonAfterTheFlag) {
    platform::db::Connection c(banco_->Params());
    platform::db::Query q(c);
    q.SetSQL(QStringLiteral(
        "execute block returns (I integer) as declare variable N bigint = 0; begin I = 1; "
        "suspend; while (N < 100000000000) do N = N + 1; I = 2; suspend; end"));
    std::atomic<bool> cancelado{false};
    const auto teste = [&] { return cancelado.load(); };
    AbrirConsultaCancelavel(q, teste);
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.Fields(0).AsInteger(), 1);
    QElapsedTimer relogio;
    std::atomic<qint64> sinal{0};
    relogio.start();
    std::thread botao([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sinal = relogio.elapsed();
        cancelado = true;
    });
    bool abortou = false;
    int lidas = 0;
    try {
        LerConsultaCancelavel(q, teste, [&] {
            for (q.Next(); !q.Eof(); q.Next()) {
                ++lidas;
            }
        });
    } catch (const framework::EAbort&) {
        abortou = true;
    }
    const qint64 fim = relogio.elapsed();
    botao.join();
    EXPECT_TRUE(abortou);
    EXPECT_EQ(lidas, 0);
    EXPECT_LT(fim - sinal, 1000) << "stopped " << (fim - sinal) << " ms after the flag";
    q.Close();
    EXPECT_EQ(c.ExecScalar("select 41 + 1 from RDB$DATABASE").toInt(), 42);
    // Without a test the rows are just read.
    q.SetSQL(QStringLiteral("select 7 from RDB$DATABASE"));
    q.Open();
    int valor = 0;
    LerConsultaCancelavel(q, nullptr, [&] { valor = q.Fields(0).AsInteger(); });
    EXPECT_EQ(valor, 7);
}

TEST_F(CancelamentoAnaliseTest, TestsBeforeAndAfterTheOpen) {
    platform::db::Connection c(banco_->Params());
    // Cancelled between two statements: the next one is not opened.
    platform::db::Query q(c);
    q.SetSQL(QStringLiteral("select 1 from RDB$DATABASE"));
    EXPECT_THROW(AbrirConsultaCancelavel(q, [] { return true; }), framework::EAbort);
    EXPECT_FALSE(q.Active());
    // A cancel arriving as the statement ends: cancelled, not its rows.
    int chamadas = 0;
    EXPECT_THROW(AbrirConsultaCancelavel(q, [&] { return ++chamadas > 1; }), framework::EAbort);
    EXPECT_FALSE(q.Active());
    // An empty test just opens.
    AbrirConsultaCancelavel(q, nullptr);
    EXPECT_TRUE(q.Active());
    EXPECT_EQ(q.Fields(0).AsInteger(), 1);
    q.Close();
    // A failure without a cancel passes on with the database's text.
    platform::db::Query errada(c);
    errada.SetSQL(QStringLiteral("select NADA from RDB$DATABASE"));
    try {
        AbrirConsultaCancelavel(errada, [] { return false; });
        ADD_FAILURE();
    } catch (const platform::db::DbError& e) {
        EXPECT_TRUE(e.Mensagem().contains(QLatin1String("NADA"))) << e.Mensagem().toStdString();
    }
    platform::db::Query vazia(c);
    try {
        AbrirConsultaCancelavel(vazia, [] { return false; });
        ADD_FAILURE();
    } catch (const EOperacaoAnalise& e) {
        EXPECT_EQ(e.Mensagem(), QString::fromUtf8("Comando de consulta indisponível."));
    }
}

TEST_F(CancelamentoAnaliseTest, TheQuerysOwnTimeOutKeepsItsError) {
    platform::db::Connection c(banco_->Params());
    platform::db::Query q(c);
    q.SetSQL(kLonga);
    q.SetTimeoutMs(300);
    EXPECT_THROW(AbrirConsultaCancelavel(q, [] { return false; }),
                 platform::db::OperationCancelledError);
    EXPECT_EQ(c.ExecScalar("select 1 from RDB$DATABASE").toInt(), 1);
}

}  // namespace
}  // namespace analytics
