/*
 * Checks the rule repository against a test database, from validation texts to stored rows. The
 * long case is one sequence in which two rules of the same classification are inserted, read back,
 * moved, refused and deleted, so a step depends on the rows left by those before it. The last case
 * needs a server: its connection runs through a relay that is armed at commit time, to see how a
 * write with an unknown outcome is reported.
 */
#include "tax/rtc/store/repositorio_regra_rtc.h"

#include "framework/cadastro/store/comandos_cadastro.h"
#include "platform/db/query.h"
#include "tax/rtc/store/regra_vigente_rtc.h"
#include "testsupport/banco_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

namespace tax {
namespace {

using framework::TAcaoCadastroSimples;
using framework::TConfirmacaoCadastro;
using platform::db::Connection;
namespace m = mensagens_regra_rtc;

// Starts from NovaRegraRTC and sets what these cases need. The cbs text must be one
// Currency::Parse accepts, because its result is dereferenced at once.
TRegistroRTCRegra Regra(const QString& codigo, QDate inicio, const char* cbs) {
    TRegistroRTCRegra r = NovaRegraRTC();
    r.Codigo = codigo;
    r.Descricao = QStringLiteral("REGRA ") + codigo;
    r.RTCRegra.DtIniVigencia = inicio;
    r.RTCRegra.CstIbscbs = QStringLiteral("000");
    r.RTCRegra.Percentuais[2] = *Currency::Parse(cbs);
    return r;
}

TEST(RegraRTCTest, ValidationFirstFailureWins) {
    TRegistroRTCRegra ok = Regra("000001", QDate(2026, 1, 1), "0.9");
    // Changes a copy of ok, so one expectation cannot affect the next; an empty result means the
    // rule was accepted.
    auto com = [&](auto mudar) {
        TRegistroRTCRegra r = ok;
        mudar(r);
        return ValidarRegraRTC(r.Codigo, r.Descricao, r.RTCRegra);
    };
    EXPECT_EQ(com([](auto&) {}), QString());
    // Missing required fields are gathered into a single message instead of stopping at the first.
    // A code made of one blank counts as missing.
    EXPECT_EQ(com([](auto& r) {
                  r.Codigo = " ";
                  r.RTCRegra.DtIniVigencia.reset();
                  r.RTCRegra.CstIbscbs = QString();
              }),
              QString::fromUtf8("Preencha os campos obrigatórios:\r\n• Classificação "
                                "tributária\r\n• Início da vigência\r\n• CST IBS/CBS"));
    // Sixteen characters, one above the limit; the next expectation shows that fifteen pass.
    EXPECT_EQ(com([](auto& r) { r.Codigo = "1234567890123456"; }), m::kCodigoLongo);
    EXPECT_EQ(com([](auto& r) { r.Codigo = "123456789012345"; }), QString())
        << "15 characters, outside the catalogue, are allowed";
    EXPECT_EQ(com([](auto& r) { r.RTCRegra.CstIbscbs = "0000"; }), m::kCSTLongo);
    EXPECT_EQ(com([](auto& r) { r.Descricao = QString(251, 'x'); }), m::kDescricaoLonga);
    // The period ends one day before its start of 1 January 2026. The expectation after it ends on
    // the start day itself, so a rule lasting a single day is valid.
    EXPECT_EQ(com([](auto& r) { r.RTCRegra.DtFimVigencia = QDate(2025, 12, 31); }),
              m::kFimAntesInicio);
    EXPECT_EQ(com([](auto& r) { r.RTCRegra.DtFimVigencia = QDate(2026, 1, 1); }), QString());
}

// GoogleTest builds a new fixture for each test, so its cases do not share this object's database.
// Nova gives a further connection to the same database, used as a second session.
class RepositorioRegraRTCTest : public ::testing::Test {
protected:
    Connection Nova() { return Connection(banco.Params()); }
    testsupport::BancoTeste banco;
};

TEST_F(RepositorioRegraRTCTest, RulesByStartTheirKeyChangesAndTheRefusals) {
    Connection c(banco.Params());
    TRepositorioRTCRegraRegistro repositorio(c);
    QString msg;
    // The later start is inserted first, so the order checked in the list cannot simply be the
    // order of insertion.
    TRegistroRTCRegra segunda = Regra("000001", QDate(2027, 1, 1), "8.8");
    TRegistroRTCRegra primeira = Regra("000001", QDate(2026, 1, 1), "0.9");
    ASSERT_EQ(repositorio.Gravar(TAcaoCadastroSimples::csIncluir, {}, segunda, msg),
              TConfirmacaoCadastro::ccConfirmada)
        << msg.toStdString();
    ASSERT_EQ(repositorio.Gravar(TAcaoCadastroSimples::csIncluir, {}, primeira, msg),
              TConfirmacaoCadastro::ccConfirmada)
        << msg.toStdString();

    platform::db::MemoryTable lista;
    repositorio.Carregar(lista);
    ASSERT_EQ(lista.RecordCount(), 2);
    lista.First();
    EXPECT_EQ(lista.Value("DT_INI_VIGENCIA").toDate(), QDate(2026, 1, 1)) << "start-date order";
    // Both rows have the classification 000001, so only the start date can tell Selecionar which
    // one to find.
    EXPECT_TRUE(repositorio.Selecionar(lista, segunda));
    EXPECT_EQ(lista.Value("DT_INI_VIGENCIA").toDate(), QDate(2027, 1, 1));
    const TRegistroRTCRegra lida = repositorio.Ler(framework::TLinhaCadastro::DaLista(lista));
    EXPECT_EQ(lida, segunda);
    EXPECT_FALSE(lida.RTCRegra.CstIs.has_value()) << "never stored: NULL";

    // The same classification and start again: refused before any write.
    TRegistroRTCRegra repetida = Regra("000001", QDate(2027, 1, 1), "1");
    EXPECT_EQ(repositorio.Gravar(TAcaoCadastroSimples::csIncluir, {}, repetida, msg),
              TConfirmacaoCadastro::ccRejeitada);
    EXPECT_EQ(msg, m::kRegraRepetida.arg("000001", "01/01/2027"));
    // Gravar holds to the period rule as well: the end, 1 January, is one day before the start, 2
    // January.
    TRegistroRTCRegra invertida = Regra("000002", QDate(2027, 1, 2), "1");
    invertida.RTCRegra.DtFimVigencia = QDate(2027, 1, 1);
    EXPECT_EQ(repositorio.Gravar(TAcaoCadastroSimples::csIncluir, {}, invertida, msg),
              TConfirmacaoCadastro::ccRejeitada);
    EXPECT_EQ(msg, m::kFimAntesInicio);

    // Moving the later start: the row of the old date changes; onto the other start: refused.
    TRegistroRTCRegra movida = lida;
    movida.RTCRegra.DtIniVigencia = QDate(2027, 7, 1);
    movida.RTCRegra.CstIs = QString();  // a cleared text is stored empty, not NULL
    // The original is passed with its old start, 1 January 2027, and the new data with 1 July; the
    // row has to be found by the former, since the key itself changes.
    ASSERT_EQ(repositorio.Gravar(TAcaoCadastroSimples::csEditar, lida, movida, msg),
              TConfirmacaoCadastro::ccConfirmada)
        << msg.toStdString();
    EXPECT_EQ(c.ExecScalar("select count(*) from TB_RTC_REGRA where CCLASSTRIB = '000001'").toInt(),
              2);
    // The coalesce keeps NULL apart from empty text: CST_IS was cleared and gives nothing before
    // the bar, while CCLASSTRIB_IS was never set and gives the marker.
    EXPECT_EQ(c.ExecScalar("select coalesce(CST_IS, '<null>') || '|' || "
                           "coalesce(CCLASSTRIB_IS, '<null>') from TB_RTC_REGRA where "
                           "DT_INI_VIGENCIA = '2027-07-01'")
                  .toString(),
              "|<null>");
    TRegistroRTCRegra colidente = movida;
    colidente.RTCRegra.DtIniVigencia = QDate(2026, 1, 1);
    EXPECT_EQ(repositorio.Gravar(TAcaoCadastroSimples::csEditar, movida, colidente, msg),
              TConfirmacaoCadastro::ccRejeitada);
    EXPECT_EQ(msg, m::kRegraRepetida.arg("000001", "01/01/2026"));

    // The rule in force follows the new start.
    EXPECT_EQ(RegraRTCVigente(c, "000001", QDate(2027, 3, 1))->Inicio, QDate(2026, 1, 1));
    // On 1 March 2027, checked above, the 2026 rule still holds; with the start left at 1 January
    // 2027 the later rule would have applied. On the start day itself the moved rule is already in
    // force.
    EXPECT_EQ(RegraRTCVigente(c, "000001", QDate(2027, 7, 1))->Inicio, QDate(2027, 7, 1));
    // This session is closed before another one writes; the Gravar calls below begin from a closed
    // connection.
    c.Close();

    // Changed by another session since it was read: the framework's conflict text.
    Nova().ExecSQL("update TB_RTC_REGRA set ALIQ_CBS = 9 where DT_INI_VIGENCIA = '2027-07-01'");
    // The original still carries the rate of 8.8 while the row now has 9. Only the description is
    // being edited, yet the write is refused because the row differs from what was read.
    TRegistroRTCRegra outra = movida;
    outra.Descricao = "NOVA";
    EXPECT_EQ(repositorio.Gravar(TAcaoCadastroSimples::csEditar, movida, outra, msg),
              TConfirmacaoCadastro::ccRejeitada);
    EXPECT_EQ(msg, framework::mensagens_cadastro::kRegistroMudou);

    // This row was not touched by the other session, so its original still matches and the
    // deletion goes through.
    EXPECT_EQ(repositorio.Gravar(TAcaoCadastroSimples::csExcluir, primeira, primeira, msg),
              TConfirmacaoCadastro::ccConfirmada)
        << msg.toStdString();
    // Counting on a fresh connection shows the committed state: just the moved rule is left.
    EXPECT_EQ(Nova().ExecScalar("select count(*) from TB_RTC_REGRA").toInt(), 1);
}

// Arms the relay just before the commit.
class RegraComRelay : public TRepositorioRTCRegraRegistro {
public:
    RegraComRelay(Connection& c, testsupport::RelayTcp& r)
        : TRepositorioRTCRegraRegistro(c), relay(r) {}

protected:
    // The insert has already passed when the relay is armed, so the failure falls on the commit,
    // where the client cannot know whether the server completed it.
    void Confirmar() override {
        relay.Armar();
        TRepositorioRTCRegraRegistro::Confirmar();
    }

private:
    testsupport::RelayTcp& relay;
};

TEST(RegraRTCServidorTest, ALostCommitIsUndeterminedWithTheFrameworksText) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    testsupport::BancoTeste banco(testsupport::BancoTeste::Modo::Servidor);
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    // Same database and settings, but by way of the relay's port, so that the link can be cut
    // between client and server.
    platform::db::ConnectionParams viaRelay = banco.Params();
    viaRelay.port = relay.Porta();
    Connection c(viaRelay);
    RegraComRelay repositorio(c, relay);
    TRegistroRTCRegra regra = Regra("000001", QDate(2026, 1, 1), "0.9");
    QString msg;
    EXPECT_EQ(repositorio.Gravar(TAcaoCadastroSimples::csIncluir, {}, regra, msg),
              TConfirmacaoCadastro::ccIndeterminada);
    EXPECT_TRUE(msg.startsWith(framework::mensagens_cadastro::kIndeterminada)) << msg.toStdString();
    // Confirms that the link really was cut, so the undetermined result did not come from some
    // other failure.
    EXPECT_TRUE(relay.Cortou());
}

}  // namespace
}  // namespace tax
