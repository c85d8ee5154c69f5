// The NFS-e list's repository on Firebird: the list filters with whole days and the number
// alone, the row refresh (changed, new, gone, out of the filters), the cancellation recorded
// once with the server's time and its request marker, and the operations on its connection.
#include "nfse/telas/store/manutencao_rps.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "nfse/rps/core/testing/valores_rps_teste.h"
#include "nfse/rps/store/operacoes_rps.h"
#include "nfse/rps/store/testing/banco_rps_teste.h"
#include "platform/db/memory_table.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <functional>
#include <optional>

namespace nfse {
namespace {

namespace msg = mensagens_manutencao_rps;
using platform::base::TDateTime;
using platform::db::MemoryTable;
using teste::Falha;

// Months count from 1, and the time defaults to midnight.
TDateTime Dia(int ano, int mes, int dia, int hora = 0, int minuto = 0) {
    return platform::base::DateTimeToTDateTime(QDate(ano, mes, dia), QTime(hora, minuto));
}

// The database is declared before the repository, so it is created first and outlives the
// repository's connection. GoogleTest builds a new fixture for each test, so the tests share no
// fixture state.
class ManutencaoRPS : public ::testing::Test {
protected:
    ManutencaoRPS() {
        testsupport::RegistrarDefinicao(QStringLiteral("ManutencaoRPS"), banco_.Params());
    }

    // Inserts an RPS and returns its code. Without the third argument the note number is null,
    // which makes the RPS one that is not yet authorised and so cannot be cancelled.
    int RPS(const char* cadastro, int cliente, const QVariant& nfse = {},
            const char* nome = "TOMADOR") {
        return banco_.NovoRPS(
            "DTHR_CADASTRO = :C, ID_CLIENTE = :L, ID_NFSE = :N, NFSE_TOMADOR_NOME = :T, "
            "NFSE_TOMADOR_CNPJCPF = '11222333000181', NFSE_TOMADOR_EMAIL = 'a@b.com', "
            "VLR_LIQUIDO = 100",
            {QString::fromLatin1(cadastro), cliente, nfse, QString::fromLatin1(nome)});
    }
    // Sorted because the list query has no order by. The expected lists are written in order of
    // creation, so they count on codes that rise with each insert.
    QList<int> Ids(MemoryTable& t) {
        QList<int> ids;
        for (bool ok = t.First(); ok && !t.Eof(); ok = t.Next())
            ids << t.Value(QStringLiteral("ID_RPS")).toInt();
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    int Contar(const char* sql, const QVariantList& v = {}) {
        return banco_.Scalar(QString::fromLatin1(sql), v).toInt();
    }

    teste::BancoRPS banco_;
    TManutencaoRPSFireDAC repositorio_{QStringLiteral("ManutencaoRPS")};
    MemoryTable lista_;
};

TEST_F(ManutencaoRPS, TheListTakesWholeDaysTheCustomerOrTheNumberAlone) {
    // These rows sit on the edges of March: one second before it, its first minute, its last
    // minute and the first midnight after it.
    const int antes = RPS("2027-02-28 23:59:59", 1);
    const int primeiro = RPS("2027-03-01 00:00", 1);
    const int ultimo = RPS("2027-03-31 23:59", 1);
    const int depois = RPS("2027-04-01 00:00", 1);
    const int outroCliente = RPS("2027-03-10 10:00", 2);
    // Differs from the others in customer and year, so that only the number can find it.
    const int nota15 = RPS("2026-01-10 10:00", 3, 15);

    // The times must not matter. A start at 14:00 still takes the row of 00:00 that day, and an
    // end at 08:00 still takes the row of 23:59, because the bounds become 1 March and 1 April.
    repositorio_.CarregarLista(lista_, 0, 0, Dia(2027, 3, 1, 14), Dia(2027, 3, 31, 8));
    EXPECT_EQ(Ids(lista_), (QList<int>{primeiro, ultimo, outroCliente}));
    repositorio_.CarregarLista(lista_, 0, 1, Dia(2027, 3, 1), Dia(2027, 3, 31));
    // The second customer's row falls out although its date is inside the period.
    EXPECT_EQ(Ids(lista_), (QList<int>{primeiro, ultimo}));
    // No period: every RPS of the customer.
    repositorio_.CarregarLista(lista_, 0, 1, 0, 0);
    EXPECT_EQ(Ids(lista_), (QList<int>{antes, primeiro, ultimo, depois}));
    // The number wins over customer and period.
    repositorio_.CarregarLista(lista_, 15, 1, Dia(2027, 3, 1), Dia(2027, 3, 31));
    // The note belongs to customer 3 and to January 2026, so it would fail both of the other
    // filters passed here.
    EXPECT_EQ(Ids(lista_), (QList<int>{nota15}));
    EXPECT_EQ(lista_.Value(QStringLiteral("ID_NFSE")).toInt(), 15);
    // Checks the aliases of the query: the table knows these columns by the customer's field
    // names.
    EXPECT_EQ(lista_.Value(QStringLiteral("CLI_RAZAOSOCIAL")).toString(),
              QStringLiteral("TOMADOR"));
    EXPECT_EQ(lista_.Value(QStringLiteral("CLI_CNPJCPF")).toString(),
              QStringLiteral("11222333000181"));
    EXPECT_EQ(lista_.Value(QStringLiteral("CLI_EMAIL")).toString(), QStringLiteral("a@b.com"));
}

TEST_F(ManutencaoRPS, TheXMLMarkCountsStoredBytes) {
    const int semXML = RPS("2027-03-10 10:00", 1);
    const int vazio = RPS("2027-03-10 10:00", 1);
    const int comXML = RPS("2027-03-10 10:00", 1, 7);
    // An empty text is not null, so this row shows that the length is checked as well.
    banco_.Exec("update TB_RPS set XML_NFSE = '' where ID_RPS = :ID", {vazio});
    banco_.Exec("update TB_RPS set XML_NFSE = '<NFSe/>' where ID_RPS = :ID", {comXML});
    repositorio_.CarregarLista(lista_, 0, 0, 0, 0);
    // One row without XML, one with an empty XML and one with content; only the last is marked.
    for (const auto& [id, esperado] : {std::pair{semXML, 0}, {vazio, 0}, {comXML, 1}}) {
        ASSERT_TRUE(lista_.Locate({QStringLiteral("ID_RPS")}, {id}));
        EXPECT_EQ(lista_.Value(QStringLiteral("TEM_XML")).toInt(), esperado) << id;
    }
}

TEST_F(ManutencaoRPS, ARowIsRefreshedAppendedOrRemoved) {
    const int a = RPS("2027-03-10 10:00", 1);
    const int b = RPS("2027-03-11 10:00", 1);
    const int c = RPS("2027-03-12 10:00", 1);
    // The refresh must get the same filters as the load below, or a row could be judged by other
    // rules than its list.
    const auto atualizar = [&](int codigo) {
        repositorio_.AtualizarRegistro(lista_, 0, 1, Dia(2027, 3, 1), Dia(2027, 3, 31), codigo);
    };
    repositorio_.CarregarLista(lista_, 0, 1, Dia(2027, 3, 1), Dia(2027, 3, 31));
    // Stands for a column that the screen closes to editing; the refresh has to write through it
    // and leave it closed.
    lista_.FieldDefRef(QStringLiteral("VLR_LIQUIDO")).readOnly = true;

    // Changes a read-only and a writable column together, so both paths of the copy are seen.
    banco_.Exec("update TB_RPS set VLR_LIQUIDO = 55, ID_NFSE = 9 where ID_RPS = :ID", {a});
    atualizar(a);
    ASSERT_TRUE(lista_.Locate({QStringLiteral("ID_RPS")}, {a}));
    EXPECT_EQ(lista_.Value(QStringLiteral("VLR_LIQUIDO")).value<Currency>(),
              *Currency::Parse(QStringLiteral("55")));
    EXPECT_EQ(lista_.Value(QStringLiteral("ID_NFSE")).toInt(), 9);
    EXPECT_TRUE(lista_.FieldDefRef(QStringLiteral("VLR_LIQUIDO")).readOnly);
    // Browse shows that the edit was posted and not left open.
    EXPECT_EQ(lista_.State(), MemoryTable::RowState::Browse);

    // A copy made meanwhile comes in; a deleted RPS and one of another customer go out.
    const int novo = RPS("2027-03-20 10:00", 1);
    atualizar(novo);
    banco_.Exec("delete from TB_RPS where ID_RPS = :ID", {b});
    atualizar(b);
    // This RPS still exists but now belongs to customer 2, so it leaves by the filter and not by
    // deletion.
    banco_.Exec("update TB_RPS set ID_CLIENTE = 2 where ID_RPS = :ID", {c});
    atualizar(c);
    EXPECT_EQ(Ids(lista_), (QList<int>{a, novo}));
    // An RPS outside the filters that is not in the list changes nothing.
    atualizar(c);
    EXPECT_EQ(lista_.RecordCount(), 2);
}

TEST_F(ManutencaoRPS, ACancellationIsRecordedOnceWithTheServersTime) {
    const int id = RPS("2027-03-10 10:00", 1, 21);
    // Reserved first, so that the empty marker checked further down proves that recording cleared
    // it.
    repositorio_.ReservarCancelamento(id);
    TResultadoCancelamentoNFSe c;
    c.Sucesso = true;
    // The service's time is a fixed one, so it cannot be confused with the server's time, which
    // goes into another column.
    c.Data = Dia(2027, 3, 12, 9, 30);
    c.Protocolo = QStringLiteral("PROT-1");
    // The euro sign does not exist in Latin-1 and takes three bytes in UTF-8, so a wrong
    // conversion on the way to the column would show.
    c.XMLRetorno = QString::fromUtf8("<evento>Cancelação €</evento>");
    // Both limits come from the database's own clock, so a difference from the clock of the test
    // machine does not matter.
    const QDateTime antes =
        banco_.Scalar("select current_timestamp from RDB$DATABASE").toDateTime();
    repositorio_.GravarCancelamento(id, c);
    const QDateTime depois =
        banco_.Scalar("select current_timestamp from RDB$DATABASE").toDateTime();
    const QDateTime gravado =
        banco_.Scalar("select DTHR_CANCELAMENTO from TB_RPS where ID_RPS = :ID", {id}).toDateTime();
    EXPECT_GE(gravado, antes);
    EXPECT_LE(gravado, depois);
    EXPECT_EQ(
        banco_.Scalar("select XML_CANC_DATAHORA from TB_RPS where ID_RPS = :ID", {id}).toDateTime(),
        QDateTime(QDate(2027, 3, 12), QTime(9, 30)));
    EXPECT_EQ(
        banco_.Scalar("select XML_CANC_PROTOCOLO from TB_RPS where ID_RPS = :ID", {id}).toString(),
        QStringLiteral("PROT-1"));
    EXPECT_EQ(banco_.TextoUTF8("TB_RPS", "XML_CANC", "ID_RPS", id), c.XMLRetorno);
    EXPECT_EQ(repositorio_.CancelamentoPendente(id), 0);

    // The second time changes nothing.
    TResultadoCancelamentoNFSe outro = c;
    // A different protocol shows which of the two calls was stored.
    outro.Protocolo = QStringLiteral("PROT-2");
    EXPECT_EQ(Falha([&] { repositorio_.GravarCancelamento(id, outro); }),
              msg::kConfiraCancelamento);
    EXPECT_EQ(
        banco_.Scalar("select XML_CANC_PROTOCOLO from TB_RPS where ID_RPS = :ID", {id}).toString(),
        QStringLiteral("PROT-1"));
    // A free RPS, an unknown one, an invalid code and an answer the service did not confirm.
    const int livre = RPS("2027-03-10 10:00", 1);
    // The first has no note number and the second has no row; in both cases the update changes
    // nothing, hence the same message.
    EXPECT_EQ(Falha([&] { repositorio_.GravarCancelamento(livre, c); }), msg::kConfiraCancelamento);
    EXPECT_EQ(Falha([&] { repositorio_.GravarCancelamento(9999, c); }), msg::kConfiraCancelamento);
    // The code is checked before the answer, so a zero never reaches the database.
    EXPECT_EQ(Falha([&] { repositorio_.GravarCancelamento(0, c); }), msg::kCancelamentoInvalido);
    // This RPS could be cancelled, so the refusal below can only come from the answer.
    const int autorizado = RPS("2027-03-10 10:00", 1, 22);
    TResultadoCancelamentoNFSe recusado = c;
    recusado.Sucesso = false;
    EXPECT_EQ(Falha([&] { repositorio_.GravarCancelamento(autorizado, recusado); }),
              msg::kCancelamentoNaoConfirmado);
    // Only the very first call left a cancellation behind.
    EXPECT_EQ(Contar("select count(*) from TB_RPS where DTHR_CANCELAMENTO is not null"), 1);
}

TEST_F(ManutencaoRPS, TheCancellationMarkerIsSetOnce) {
    const int id = RPS("2027-03-10 10:00", 1, 31);
    EXPECT_EQ(repositorio_.CancelamentoPendente(id), 0);
    repositorio_.ReservarCancelamento(id);
    const TDateTime marcado = repositorio_.CancelamentoPendente(id);
    EXPECT_GT(marcado, 0);
    // The refused reservation must also leave the time of the first one unchanged.
    EXPECT_EQ(Falha([&] { repositorio_.ReservarCancelamento(id); }), msg::kConfiraCancelamento);
    EXPECT_EQ(repositorio_.CancelamentoPendente(id), marcado);
    repositorio_.LiberarCancelamento(id);
    EXPECT_EQ(repositorio_.CancelamentoPendente(id), 0);

    const int livre = RPS("2027-03-10 10:00", 1);
    const int cancelado = RPS("2027-03-10 10:00", 1, 32);
    banco_.Exec("update TB_RPS set DTHR_CANCELAMENTO = CURRENT_TIMESTAMP where ID_RPS = :ID",
                {cancelado});
    // Each breaks one condition of the reservation: one has no note number, the other already has
    // a cancellation date.
    for (const int recusado : {livre, cancelado}) {
        EXPECT_EQ(Falha([&] { repositorio_.ReservarCancelamento(recusado); }),
                  msg::kConfiraCancelamento);
        EXPECT_EQ(repositorio_.CancelamentoPendente(recusado), 0);
    }
}

// The query of a pending cancellation settles it: recorded when the service holds it, the
// marker cleared when the service holds none, kept (with the answer's errors) otherwise.
TEST_F(ManutencaoRPS, APendingCancellationIsSettledByTheServicesAnswer) {
    // An empty falha means that no exception is expected. The last two flags are the state of the
    // row afterwards: marker still set, and cancellation date present.
    const struct {
        const char* caso;
        bool sucesso, naoRegistrado;
        const char* erros;
        const char* falha;
        bool marcado, cancelado;
    } casos[] = {
        {"registered", true, false, "", "", false, true},
        {"none held", false, true, "Erro(s):\r\n  E2222 - Evento nao encontrado", "", false, false},
        {"no answer", false, false, "Erro(s):\r\n  X999 - Erro de Conexao",
         "Erro(s):\r\n  X999 - Erro de Conexao", true, false},
        {"another error", false, false, "Erro(s):\r\n  E0001 - Recusada",
         "Erro(s):\r\n  E0001 - Recusada", true, false},
        {"no verdict", false, false, "",
         "O cancelamento da NFS-e não foi confirmado pelo servi\xc3\xa7o.", true, false},
    };
    // Raised before each use, so the five cases get the numbers 51 to 55 and the note after the
    // loop gets 56.
    int nota = 50;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const int id = RPS("2027-03-10 10:00", 1, ++nota);
        repositorio_.ReservarCancelamento(id);
        TResultadoCancelamentoNFSe consulta;
        consulta.Sucesso = c.sucesso;
        consulta.NaoRegistrado = c.naoRegistrado;
        consulta.Erros = QString::fromUtf8(c.erros);
        consulta.XMLRetorno = QStringLiteral("<evento/>");
        // Stays empty when the call raises, which is why it is only compared in the cases that
        // clear the marker.
        std::optional<TDesfechoCancelamentoPendente> desfecho;
        EXPECT_EQ(
            Falha([&] { desfecho = repositorio_.ResolverCancelamentoPendente(id, consulta); }),
            QString::fromUtf8(c.falha));
        // Read back from the database, so it shows what was committed and not just what the call
        // returned.
        EXPECT_EQ(repositorio_.CancelamentoPendente(id) > 0, c.marcado);
        EXPECT_EQ(!banco_.Scalar("select DTHR_CANCELAMENTO from TB_RPS where ID_RPS = :ID", {id})
                       .isNull(),
                  c.cancelado);
        if (!c.marcado) {
            EXPECT_EQ(desfecho, c.cancelado ? TDesfechoCancelamentoPendente::Gravado
                                            : TDesfechoCancelamentoPendente::Liberado);
        }
    }
    // Once cleared, the note may be cancelled again.
    const int liberado = RPS("2027-03-10 10:00", 1, ++nota);
    repositorio_.ReservarCancelamento(liberado);
    TResultadoCancelamentoNFSe nenhum;
    // Only this flag is set: it is what allows the release.
    nenhum.NaoRegistrado = true;
    repositorio_.ResolverCancelamentoPendente(liberado, nenhum);
    // An empty text means that the second reservation went through without an exception.
    EXPECT_EQ(Falha([&] { repositorio_.ReservarCancelamento(liberado); }), QString());
}

TEST_F(ManutencaoRPS, XMLCopyAndDeleteRunOnItsConnection) {
    const int id = RPS("2027-03-10 10:00", 1, 41);
    banco_.Exec("update TB_RPS set XML_NFSE = '<NFSe/>' where ID_RPS = :ID", {id});
    // The XML comes back as the result, with an empty file name passed.
    EXPECT_EQ(repositorio_.ObterXML(id, {}), QStringLiteral("<NFSe/>"));
    const TResultadoGravacaoRPS copia = repositorio_.Clonar(id, 3);
    ASSERT_EQ(copia.Estado, TEstadoGravacaoRPS::rpsConfirmado) << copia.Mensagem.toStdString();
    // The original has a note number and an XML, and its deletion is rejected with a result, not
    // with an exception.
    EXPECT_EQ(repositorio_.Excluir(id),
              (TResultadoGravacaoRPS{TEstadoGravacaoRPS::rpsRejeitado, 0,
                                     mensagens_operacoes_rps::kRPSMudou}));
    // The fresh copy can be deleted, which leaves the original as the single row counted below.
    EXPECT_EQ(repositorio_.Excluir(copia.Codigo),
              (TResultadoGravacaoRPS{TEstadoGravacaoRPS::rpsConfirmado, copia.Codigo, {}}));
    EXPECT_EQ(Contar("select count(*) from TB_RPS"), 1);
}

}  // namespace
}  // namespace nfse
