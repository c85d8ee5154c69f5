// The send state of an RPS on Firebird: reservation, release and the recorded authorisation,
// each in a transaction of its own, between workstations too; and the flow on the real
// repository.
#include "nfse/emission/store/autorizacao_repositorio.h"

#include "nfse/rps/core/testing/valores_rps_teste.h"
#include "nfse/rps/store/testing/banco_rps_teste.h"
#include "platform/base/date_time.h"
#include "platform/base/excecoes.h"
#include "platform/base/recusa.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <atomic>
#include <functional>
#include <latch>
#include <memory>
#include <thread>

namespace nfse {
namespace {

using platform::db::Connection;

// Expected word for word below. The reservation and the release share this text for each state
// they refuse, so it does not tell a reserved RPS from an authorised one or from an unknown key.
const QString kIndisponivel =
    QStringLiteral("RPS indisponivel para emissao. Consulte a autorizacao antes de reenviar.");
// The refusal of GravarAutorizacao, the same for an RPS that already has its number and for a key
// without a row.
const QString kJaAutorizado =
    QStringLiteral("RPS nao encontrado ou ja autorizado; consulte a NFS-e antes de reenviar.");

// What the call raised: "<kind>: <message>", or "" when nothing.
QString Falha(const std::function<void()>& f) {
    using namespace platform::base;
    // The prefix names the type, so a refusal cannot pass for another exception with the same
    // message. The lock entry has no %1: the tests compare the bare word "lock", whatever text the
    // database gave.
    return teste::FalhaPorTipo(f, teste::TipoFalha<ERecusa>{"recusa: %1"},
                               teste::TipoFalha<EArgumentNilException>{"nil: %1"},
                               teste::TipoFalha<EArgumentOutOfRangeException>{"range: %1"},
                               teste::TipoFalha<EArgumentException>{"argument: %1"},
                               teste::TipoFalha<EInvalidOpException>{"invalid: %1"},
                               teste::TipoFalha<EAutorizacaoNFSeNaoGravada>{"not recorded: %1"},
                               teste::TipoFalha<platform::db::LockConflictError>{"lock"},
                               teste::TipoFalha<std::exception>{"other: %1"});
}

// A successful result whose fields follow from the number, so a stored row shows which call wrote
// it: 1234 gives the protocol "PROT-1234". The date is fixed so that the stored one can be
// compared exactly. 0 and negative numbers pass through unchecked, which the argument test needs.
TResultadoEmissaoNFSe Autorizacao(int numero, const QString& xml) {
    TResultadoEmissaoNFSe r;
    r.Sucesso = true;
    r.DataAutorizacao = platform::base::DateTimeToTDateTime(QDate(2027, 1, 1), QTime(9, 30, 15));
    r.NumeroNFSe = numero;
    r.Protocolo = QStringLiteral("PROT-%1").arg(numero);
    r.XMLNFSe = xml;
    return r;
}

// An XML that ISO8859_1 cannot hold: the euro sign, a dash and CJK letters.
const QString kXmlUnicode = QString::fromUtf8(
    "<NFSe xmlns=\"http://www.sped.fazenda.gov.br/nfse\"><infNFSe Id=\"NFS1\">"
    "<xLocEmi>S\xc3\xa3o Paulo \xe2\x82\xac \xe2\x80\x94 \xe6\xbc\xa2\xe5\xad\x97</xLocEmi>"
    "</infNFSe></NFSe>");

// conexao_ plays the workstation under test. Rows are prepared and read back through banco_, which
// does not share that connection, so a value seen there has been committed and is not just pending
// in the repository's transaction.
class RepositorioAutorizacao : public ::testing::Test {
protected:
    void SetUp() override { conexao_ = std::make_unique<Connection>(banco_.Params()); }

    // A new repository for each call, over the same connection: the state lives in TB_RPS, so a
    // reservation made through one instance is met by the next.
    TRPSAutorizacaoRepositorio Repositorio() { return TRPSAutorizacaoRepositorio(conexao_.get()); }
    // The column name goes into the SQL text because a parameter can only stand for a value; the
    // key is bound.
    bool Nulo(const char* coluna, int rps) {
        return banco_
            .Scalar(QStringLiteral("select %1 from TB_RPS where ID_RPS = :ID")
                        .arg(QLatin1String(coluna)),
                    {rps})
            .isNull();
    }
    QVariant Coluna(const char* coluna, int rps) {
        return banco_.Scalar(
            QStringLiteral("select %1 from TB_RPS where ID_RPS = :ID").arg(QLatin1String(coluna)),
            {rps});
    }

    // Declared before conexao_, so the connection is destroyed first, while the database it was
    // opened on is still held.
    teste::BancoRPS banco_;
    std::unique_ptr<Connection> conexao_;
};

// The constructor itself must raise; no operation is called.
TEST_F(RepositorioAutorizacao, AMissingConnectionIsRefused) {
    EXPECT_EQ(Falha([] { TRPSAutorizacaoRepositorio r(nullptr); }),
              QStringLiteral("nil: A conexao da NFS-e nao foi informada."));
}

// The mark must lie between two readings of the server's clock taken around the call, so the time
// of the workstation plays no part in the check.
TEST_F(RepositorioAutorizacao, ReservesOnceWithTheServersTimeAndRefusesTheSecond) {
    const int rps = banco_.NovoRPS();
    const QDateTime antes =
        banco_.Scalar("select CURRENT_TIMESTAMP from RDB$DATABASE").toDateTime();
    EXPECT_EQ(Falha([&] { Repositorio().ReservarEnvio(rps); }), QString());
    const QDateTime depois =
        banco_.Scalar("select CURRENT_TIMESTAMP from RDB$DATABASE").toDateTime();
    const QDateTime reserva = Coluna("NFSE_ENVIO_PENDENTE", rps).toDateTime();
    EXPECT_LE(antes, reserva);
    EXPECT_LE(reserva, depois);
    // The operation has ended its own transaction; one left open would keep the row locked for the
    // other workstations.
    EXPECT_FALSE(conexao_->InTransaction());

    EXPECT_EQ(Falha([&] { Repositorio().ReservarEnvio(rps); }),
              QStringLiteral("recusa: ") + kIndisponivel);
    // The refused attempt must not renew the mark: it still holds the time of the first
    // reservation.
    EXPECT_EQ(Coluna("NFSE_ENVIO_PENDENTE", rps).toDateTime(), reserva);
    EXPECT_FALSE(conexao_->InTransaction());
}

// Two columns give the state: both null is free, only NFSE_ENVIO_PENDENTE filled is reserved, and
// a filled ID_NFSE is authorised whatever the mark says.
TEST_F(RepositorioAutorizacao, ReservationAndReleaseRefuseEveryOtherState) {
    const int livre = banco_.NovoRPS();
    const int autorizado = banco_.NovoRPS("ID_NFSE = 90");
    const int reservadoEAutorizado = banco_.NovoRPS();
    // Number and mark together: a release that looked at the mark alone would accept this row.
    banco_.Exec(
        "update TB_RPS set ID_NFSE = 91, NFSE_ENVIO_PENDENTE = CURRENT_TIMESTAMP "
        "where ID_RPS = :ID",
        {reservadoEAutorizado});
    const QString recusa = QStringLiteral("recusa: ") + kIndisponivel;

    EXPECT_EQ(Falha([&] { Repositorio().LiberarEnvioRejeitado(livre); }), recusa);
    EXPECT_EQ(Falha([&] { Repositorio().ReservarEnvio(autorizado); }), recusa);
    EXPECT_EQ(Falha([&] { Repositorio().LiberarEnvioRejeitado(autorizado); }), recusa);
    EXPECT_EQ(Falha([&] { Repositorio().ReservarEnvio(reservadoEAutorizado); }), recusa);
    EXPECT_EQ(Falha([&] { Repositorio().LiberarEnvioRejeitado(reservadoEAutorizado); }), recusa);
    // livre + 1000 stands for a key without a row, refused with the same text as a wrong state.
    EXPECT_EQ(Falha([&] { Repositorio().ReservarEnvio(livre + 1000); }), recusa);
    EXPECT_EQ(Falha([&] { Repositorio().LiberarEnvioRejeitado(livre + 1000); }), recusa);
    // After seven refused calls the three marks are as they were prepared: a refusal changes
    // nothing.
    EXPECT_TRUE(Nulo("NFSE_ENVIO_PENDENTE", livre));
    EXPECT_TRUE(Nulo("NFSE_ENVIO_PENDENTE", autorizado));
    EXPECT_FALSE(Nulo("NFSE_ENVIO_PENDENTE", reservadoEAutorizado));

    // Free -> Reserved -> Free.
    EXPECT_EQ(Falha([&] { Repositorio().ReservarEnvio(livre); }), QString());
    EXPECT_EQ(Falha([&] { Repositorio().LiberarEnvioRejeitado(livre); }), QString());
    EXPECT_TRUE(Nulo("NFSE_ENVIO_PENDENTE", livre));
    // The release cannot be repeated: the RPS is free again, so this call meets the same refusal
    // as the first one of the test.
    EXPECT_EQ(Falha([&] { Repositorio().LiberarEnvioRejeitado(livre); }), recusa);
}

// If the reservation joined the caller's transaction, a later rollback there would undo it after
// the request had left. So it refuses, and the caller's transaction has to stay open and usable.
TEST_F(RepositorioAutorizacao, NeverJoinsTheCallersTransactionAndLeavesItUntouched) {
    const int rps = banco_.NovoRPS();
    conexao_->StartTransaction();
    conexao_->ExecSQL("update TB_RPS set OBSERVACOES = 'do chamador' where ID_RPS = :ID", {rps});
    // The serial identifies the transaction. InTransaction alone would also be true if the
    // repository had ended this one and started another.
    const quint64 transacao = conexao_->TransactionSerial();
    const QString esperado =
        QStringLiteral("invalid: A reserva de emissao exige uma transacao exclusiva.");
    EXPECT_EQ(Falha([&] { Repositorio().ReservarEnvio(rps); }), esperado);
    EXPECT_EQ(Falha([&] { Repositorio().LiberarEnvioRejeitado(rps); }), esperado);
    ASSERT_TRUE(conexao_->InTransaction());
    EXPECT_EQ(conexao_->TransactionSerial(), transacao);
    conexao_->Commit();
    // The caller's change to the very same row survives both refusals and is committed by the
    // caller, without a reservation mark beside it.
    EXPECT_EQ(Coluna("OBSERVACOES", rps).toString(), QStringLiteral("do chamador"));
    EXPECT_TRUE(Nulo("NFSE_ENVIO_PENDENTE", rps));
}

// A row held by an uncommitted change gives a lock conflict and not a refusal, since the state of
// the RPS is not settled yet. Both operations must also end their own transaction on this path.
TEST_F(RepositorioAutorizacao, ARowHeldByAnotherWorkstationIsRefusedAtOnce) {
    const int rps = banco_.NovoRPS();
    Connection outra(banco_.Params());
    platform::db::WriteTransaction segura(outra);
    segura.Start();
    outra.ExecSQL("update TB_RPS set OBSERVACOES = 'editando' where ID_RPS = :ID", {rps});

    EXPECT_EQ(Falha([&] { Repositorio().ReservarEnvio(rps); }), QStringLiteral("lock"));
    EXPECT_FALSE(conexao_->InTransaction());
    EXPECT_EQ(Falha([&] { Repositorio().GravarAutorizacao(rps, Autorizacao(5, "<NFSe/>")); }),
              QStringLiteral("lock"));
    EXPECT_FALSE(conexao_->InTransaction());
    // Undoes the edit of the other workstation, so the three nulls below show that neither failed
    // call left anything in the row.
    segura.Rollback();
    EXPECT_TRUE(Nulo("NFSE_ENVIO_PENDENTE", rps));
    EXPECT_TRUE(Nulo("ID_NFSE", rps));
    EXPECT_TRUE(Nulo("OBSERVACOES", rps));
}

// Repeated because in a single round the two updates may happen to run one after the other. The
// loser can meet either outcome: the refusal when the winner has already committed, or a lock
// conflict while the winner's update is pending. Both count as a refusal, and any other failure is
// kept apart in outras.
TEST_F(RepositorioAutorizacao, TwoWorkstationsReservingOneRPSAtOnceOneWins) {
    constexpr int kRodadas = 12;
    for (int i = 0; i < kRodadas; ++i) {
        const int rps = banco_.NovoRPS();
        std::latch largada(2);
        std::atomic<int> reservas{0};
        std::atomic<int> recusas{0};
        std::atomic<int> outras{0};
        auto estacao = [&] {
            // Each thread has a connection of its own, as two workstations would.
            Connection c(banco_.Params());
            c.Open();
            TRPSAutorizacaoRepositorio repositorio(&c);
            // The connection is already open here, so only the reservation is left to run when
            // both threads are let go; otherwise the time to connect would mostly decide who comes
            // first.
            largada.arrive_and_wait();
            const QString f = Falha([&] { repositorio.ReservarEnvio(rps); });
            if (f.isEmpty())
                ++reservas;
            else if (f == QStringLiteral("recusa: ") + kIndisponivel || f == "lock")
                ++recusas;
            else
                ++outras;
        };
        std::thread a(estacao);
        std::thread b(estacao);
        // The lambda captures the latch and the counters by reference, so both threads must end
        // before these are read or go out of scope.
        a.join();
        b.join();
        EXPECT_EQ(reservas.load(), 1) << "round " << i;
        EXPECT_EQ(recusas.load(), 1) << "round " << i;
        EXPECT_EQ(outras.load(), 0) << "round " << i;
        EXPECT_FALSE(Nulo("NFSE_ENVIO_PENDENTE", rps));
    }
}

// The repository gets a connection that nobody opens. If a check came after the first use of the
// database, IsOpen would no longer be false at the end.
TEST_F(RepositorioAutorizacao, RecordingChecksItsArgumentsBeforeAnyTransaction) {
    const int rps = banco_.NovoRPS();
    Connection fechada(banco_.Params());
    TRPSAutorizacaoRepositorio repositorio(&fechada);
    EXPECT_EQ(Falha([&] { repositorio.GravarAutorizacao(0, Autorizacao(5, "<NFSe/>")); }),
              QStringLiteral("range: O RPS da NFS-e e invalido."));
    // 0 and negative numbers are refused alike, before they could reach ID_NFSE, the column that
    // marks an RPS as authorised.
    EXPECT_EQ(Falha([&] { repositorio.GravarAutorizacao(rps, Autorizacao(0, "<NFSe/>")); }),
              QStringLiteral("range: O numero retornado da NFS-e e invalido."));
    EXPECT_EQ(Falha([&] { repositorio.GravarAutorizacao(rps, Autorizacao(-2, "<NFSe/>")); }),
              QStringLiteral("range: O numero retornado da NFS-e e invalido."));
    // An XML of only spaces, tabs and line breaks counts as missing.
    EXPECT_EQ(Falha([&] { repositorio.GravarAutorizacao(rps, Autorizacao(5, " \r\n\t ")); }),
              QStringLiteral("argument: O Fx nao retornou o XML da NFS-e autorizada."));
    // Not even connected.
    EXPECT_FALSE(fechada.IsOpen());
    EXPECT_TRUE(Nulo("ID_NFSE", rps));
}

// A reservation is not required: livre goes straight from free to authorised. Either way the
// number is set and the mark is null afterwards, a state that can be neither reserved nor
// released.
TEST_F(RepositorioAutorizacao, RecordsTheAuthorisationOfAFreeOrReservedRPSWithItsXMLWhole) {
    const int livre = banco_.NovoRPS();
    const int reservado = banco_.NovoRPS();
    const int comNota = banco_.NovoRPS();
    // ID_RPS_AUTIMP_ITENS carries the key of the RPS. The row of livre has no number yet, while
    // the row of comNota already has 9.
    banco_.Exec("insert into TB_RPS_AUTIMP_ITENS (ID_RPS_AUTIMP_ITENS) values (:ID)", {livre});
    banco_.Exec("insert into TB_RPS_AUTIMP_ITENS (ID_RPS_AUTIMP_ITENS, ID_NFSE) values (:ID, 9)",
                {comNota});
    ASSERT_EQ(Falha([&] { Repositorio().ReservarEnvio(reservado); }), QString());

    const TResultadoEmissaoNFSe a = Autorizacao(1234, kXmlUnicode);
    EXPECT_EQ(Falha([&] { Repositorio().GravarAutorizacao(livre, a); }), QString());
    EXPECT_EQ(Falha([&] { Repositorio().GravarAutorizacao(reservado, Autorizacao(1235, "<a/>")); }),
              QString());
    // The 9 is only in the other table; TB_RPS has no number for comNota, so the record is
    // accepted.
    EXPECT_EQ(Falha([&] { Repositorio().GravarAutorizacao(comNota, Autorizacao(1236, "<b/>")); }),
              QString());
    EXPECT_FALSE(conexao_->InTransaction());

    EXPECT_EQ(Coluna("ID_NFSE", livre).toInt(), 1234);
    EXPECT_TRUE(Nulo("NFSE_ENVIO_PENDENTE", livre));
    EXPECT_EQ(Coluna("XML_PROTOCOLO", livre).toString(), QStringLiteral("PROT-1234"));
    // The result carries the date as a TDateTime, days with the time as a fraction, and 09:30:15
    // must come back exact to the second.
    EXPECT_EQ(Coluna("XML_PROCOCOLO_DATAHORA", livre).toDateTime(),
              QDateTime(QDate(2027, 1, 1), QTime(9, 30, 15)));
    // Compared whole, so a lossy character conversion and a truncated text would both show.
    EXPECT_EQ(banco_.TextoUTF8("TB_RPS", "XML_NFSE", "ID_RPS", livre), kXmlUnicode);
    EXPECT_EQ(banco_
                  .Scalar("select ID_NFSE from TB_RPS_AUTIMP_ITENS where ID_RPS_AUTIMP_ITENS = "
                          ":ID",
                          {livre})
                  .toInt(),
              1234);

    EXPECT_EQ(Coluna("ID_NFSE", reservado).toInt(), 1235);
    EXPECT_TRUE(Nulo("NFSE_ENVIO_PENDENTE", reservado));
    // Only the rows still without a number take it.
    EXPECT_EQ(banco_
                  .Scalar("select ID_NFSE from TB_RPS_AUTIMP_ITENS where ID_RPS_AUTIMP_ITENS = "
                          ":ID",
                          {comNota})
                  .toInt(),
              9);
}

// The condition on TB_RPS decides for both tables: when it refuses, the item rows must stay as
// they are.
TEST_F(RepositorioAutorizacao, ASecondRecordOrAnUnknownKeyChangesNothing) {
    const int rps = banco_.NovoRPS();
    banco_.Exec("insert into TB_RPS_AUTIMP_ITENS (ID_RPS_AUTIMP_ITENS) values (:ID)", {rps});
    ASSERT_EQ(Falha([&] { Repositorio().GravarAutorizacao(rps, Autorizacao(10, "<primeira/>")); }),
              QString());
    // Emptied so that this row could take a number again. The record fills only rows without one,
    // so a leftover 10 would stay 10 even if the refused call had reached this table.
    banco_.Exec("update TB_RPS_AUTIMP_ITENS set ID_NFSE = null where ID_RPS_AUTIMP_ITENS = :ID",
                {rps});

    EXPECT_EQ(Falha([&] { Repositorio().GravarAutorizacao(rps, Autorizacao(11, "<segunda/>")); }),
              QStringLiteral("recusa: ") + kJaAutorizado);
    EXPECT_EQ(
        Falha([&] { Repositorio().GravarAutorizacao(rps + 500, Autorizacao(12, "<outra/>")); }),
        QStringLiteral("recusa: ") + kJaAutorizado);
    EXPECT_FALSE(conexao_->InTransaction());
    // Number, protocol and XML all still belong to the first record; nothing of the 11 is mixed
    // in.
    EXPECT_EQ(Coluna("ID_NFSE", rps).toInt(), 10);
    EXPECT_EQ(Coluna("XML_PROTOCOLO", rps).toString(), QStringLiteral("PROT-10"));
    EXPECT_EQ(banco_.TextoUTF8("TB_RPS", "XML_NFSE", "ID_RPS", rps), QStringLiteral("<primeira/>"));
    // The refused record left the other table alone too.
    EXPECT_TRUE(banco_
                    .Scalar("select ID_NFSE from TB_RPS_AUTIMP_ITENS where ID_RPS_AUTIMP_ITENS = "
                            ":ID",
                            {rps})
                    .isNull());
}

// The flow on the real repository with a transmitter that answers as scripted.
class TransmissorFixo : public ITransmissorNFSe {
public:
    explicit TransmissorFixo(TResultadoEmissaoNFSe r) : resultado_(std::move(r)) {}
    // The key is ignored and the same result comes back on each call; only the counter changes.
    TResultadoEmissaoNFSe Transmitir(std::int32_t) override {
        ++envios;
        return resultado_;
    }
    // Lets a test tell a send that stopped at the reservation, 0, from one that was transmitted.
    int envios = 0;

private:
    TResultadoEmissaoNFSe resultado_;
};

// One row goes through the whole life of a send: an inconclusive failure leaves it reserved, a
// direct release frees it, a final rejection frees it through the flow, and an authorisation
// closes it.
TEST_F(RepositorioAutorizacao, TheFlowSendsAnRPSOnceAndReleasesItOnlyAfterAFinalRejection) {
    const int rps = banco_.NovoRPS();
    auto repositorio = std::make_shared<TRPSAutorizacaoRepositorio>(conexao_.get());

    TResultadoEmissaoNFSe duasFalhas;
    // Errors without RejeicaoDefinitiva: the flow returns normally but keeps the reservation,
    // because the errors alone do not say that the send was finally rejected.
    duasFalhas.QuantidadeErros = 2;
    auto t1 = std::make_shared<TransmissorFixo>(duasFalhas);
    EXPECT_EQ(Falha([&] { ExecutarEmissaoNFSe(rps, t1, repositorio); }), QString());
    EXPECT_FALSE(Nulo("NFSE_ENVIO_PENDENTE", rps));

    // Reserved: the next send stops at the reservation and sends nothing.
    auto t2 = std::make_shared<TransmissorFixo>(Autorizacao(70, "<NFSe/>"));
    EXPECT_EQ(Falha([&] { ExecutarEmissaoNFSe(rps, t2, repositorio); }),
              QStringLiteral("recusa: ") + kIndisponivel);
    EXPECT_EQ(t2->envios, 0);

    // A final rejection frees it (as the recovery's E2404 does with the same release).
    ASSERT_EQ(Falha([&] { repositorio->LiberarEnvioRejeitado(rps); }), QString());
    TResultadoEmissaoNFSe definitiva;
    definitiva.QuantidadeErros = 1;
    // This flag makes the flow release the reservation itself, after the one send counted below.
    definitiva.RejeicaoDefinitiva = true;
    auto t3 = std::make_shared<TransmissorFixo>(definitiva);
    EXPECT_EQ(Falha([&] { ExecutarEmissaoNFSe(rps, t3, repositorio); }), QString());
    EXPECT_EQ(t3->envios, 1);
    EXPECT_TRUE(Nulo("NFSE_ENVIO_PENDENTE", rps));

    // t2 is used again: its first run stopped before the transmission, so this is its first send,
    // and the 70 it returns is recorded.
    EXPECT_EQ(Falha([&] { ExecutarEmissaoNFSe(rps, t2, repositorio); }), QString());
    EXPECT_EQ(Coluna("ID_NFSE", rps).toInt(), 70);
    EXPECT_TRUE(Nulo("NFSE_ENVIO_PENDENTE", rps));

    // Authorised: no new send.
    auto t4 = std::make_shared<TransmissorFixo>(Autorizacao(71, "<NFSe/>"));
    EXPECT_EQ(Falha([&] { ExecutarEmissaoNFSe(rps, t4, repositorio); }),
              QStringLiteral("recusa: ") + kIndisponivel);
    EXPECT_EQ(t4->envios, 0);
    EXPECT_EQ(Coluna("ID_NFSE", rps).toInt(), 70);
}

// The authorisation has arrived but cannot be stored. The exception carries the result, so number
// and XML are not lost with the failed record, and the reservation stays, so the RPS cannot be
// sent a second time meanwhile.
TEST_F(RepositorioAutorizacao, ADatabaseFailureWhileRecordingKeepsTheReservationAndTheResult) {
    const int rps = banco_.NovoRPS();
    auto repositorio = std::make_shared<TRPSAutorizacaoRepositorio>(conexao_.get());
    // Another workstation holds the row once the request has left.
    Connection outra(banco_.Params());
    platform::db::WriteTransaction segura(outra);
    // Takes the lock inside Transmitir, when the reservation is already committed and the record
    // has not begun. A lock taken earlier would stop the flow at the reservation instead.
    class TransmissorQueTrava : public ITransmissorNFSe {
    public:
        TransmissorQueTrava(Connection& c, platform::db::WriteTransaction& t, int rps)
            : c_(c), t_(t), rps_(rps) {}
        TResultadoEmissaoNFSe Transmitir(std::int32_t) override {
            t_.Start();
            c_.ExecSQL("update TB_RPS set OBSERVACOES = 'outra' where ID_RPS = :ID", {rps_});
            return Autorizacao(88, kXmlUnicode);
        }

    private:
        // References, because the test itself rolls back this same transaction after the flow has
        // failed.
        Connection& c_;
        platform::db::WriteTransaction& t_;
        int rps_;
    };
    auto transmissor = std::make_shared<TransmissorQueTrava>(outra, segura, rps);

    TResultadoEmissaoNFSe levado;
    QString mensagem;
    // If nothing were raised, mensagem would stay empty and the check of its beginning would fail.
    try {
        ExecutarEmissaoNFSe(rps, transmissor, repositorio);
    } catch (const EAutorizacaoNFSeNaoGravada& e) {
        mensagem = e.Mensagem();
        levado = e.Resultado();
    }
    EXPECT_TRUE(mensagem.startsWith(
        QStringLiteral("A NFS-e foi autorizada, mas nao foi possivel gravar o retorno: ")))
        << qPrintable(mensagem);
    // Followed by the database's own words.
    EXPECT_GT(
        mensagem.size(),
        QStringLiteral("A NFS-e foi autorizada, mas nao foi possivel gravar o retorno: ").size());
    // The result comes through the exception complete, Unicode XML included.
    EXPECT_EQ(levado, Autorizacao(88, kXmlUnicode));
    segura.Rollback();
    EXPECT_FALSE(conexao_->InTransaction());
    EXPECT_TRUE(Nulo("ID_NFSE", rps));
    EXPECT_FALSE(Nulo("NFSE_ENVIO_PENDENTE", rps));
}

}  // namespace
}  // namespace nfse
