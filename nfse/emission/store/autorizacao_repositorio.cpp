/*
 * Keeps in TB_RPS the state of an RPS between reservation and authorisation. A timestamp in
 * NFSE_ENVIO_PENDENTE marks a reservation; the release clears it, and so does recording the
 * authorisation, which fills ID_NFSE in the same update. No state is read beforehand: the where
 * clauses select only a row in the right state, and an affected-row count other than 1 becomes a
 * refusal. A failed write is rolled back and its exception reaches the caller.
 */
#include "nfse/emission/store/autorizacao_repositorio.h"

#include "platform/base/excecoes.h"
#include "platform/base/recusa.h"
#include "platform/db/connection.h"
#include "platform/db/write_transaction.h"

#include <QVariant>

namespace nfse {
namespace {

const QString kIndisponivel =
    QStringLiteral("RPS indisponivel para emissao. Consulte a autorizacao antes de reenviar.");

// Test and set in one statement: a second reservation of the same RPS finds the timestamp filled,
// updates 0 rows and is refused.
const QString kReservar = QStringLiteral(
    "update TB_RPS set NFSE_ENVIO_PENDENTE = CURRENT_TIMESTAMP\r\n"
    "where ID_RPS = :ID_RPS and ID_NFSE is null and NFSE_ENVIO_PENDENTE is null");

const QString kLiberar = QStringLiteral(
    "update TB_RPS set NFSE_ENVIO_PENDENTE = null\r\n"
    "where ID_RPS = :ID_RPS and ID_NFSE is null and NFSE_ENVIO_PENDENTE is not null");

// The XML goes as its UTF-8 bytes into the UTF8 column whatever the connection's character
// set: the service's XML may hold what ISO8859_1 cannot.
const QString kGravarAutorizacao = QStringLiteral(
    "update TB_RPS set\r\n"
    "  ID_NFSE = :ID_NFSE,\r\n"
    "  NFSE_ENVIO_PENDENTE = null,\r\n"
    "  XML_PROTOCOLO = :XML_PROTOCOLO,\r\n"
    "  XML_PROCOCOLO_DATAHORA = :XML_PROCOCOLO_DATAHORA,\r\n"
    "  XML_NFSE = cast(:XML_NFSE as blob sub_type text character set UTF8)\r\n"
    "where ID_RPS = :ID_RPS and ID_NFSE is null");

const QString kGravarItensAutimp = QStringLiteral(
    "update TB_RPS_AUTIMP_ITENS set ID_NFSE = :ID_NFSE\r\n"
    "where ID_RPS_AUTIMP_ITENS = :ID_RPS and ID_NFSE is null");

// Called from the constructor's initialiser so that a null pointer raises before FConexao is bound
// to it.
platform::db::Connection& ConexaoInformada(platform::db::Connection* conexao) {
    if (!conexao)
        throw platform::base::EArgumentNilException(
            QStringLiteral("A conexao da NFS-e nao foi informada."));
    return *conexao;
}

// Rolls back what is still open after a failure; the failure itself is what is reported.
void DesfazerAposFalha(platform::db::Connection& conexao) {
    // An exception from the rollback must not escape, or it would replace the error the callers
    // rethrow.
    try {
        if (conexao.InTransaction())
            conexao.Rollback();
    } catch (...) {
        // The server drops the transaction with the link.
    }
}

}  // namespace

TRPSAutorizacaoRepositorio::TRPSAutorizacaoRepositorio(platform::db::Connection* AConexao)
    : FConexao(ConexaoInformada(AConexao)) {}

void TRPSAutorizacaoRepositorio::ExecutarReserva(const QString& sql, std::int32_t ARPS) {
    // The reservation must be committed on return; inside a caller's open transaction, a later
    // rollback could undo it.
    if (FConexao.InTransaction())
        throw platform::base::EInvalidOpException(
            QStringLiteral("A reserva de emissao exige uma transacao exclusiva."));
    platform::db::WriteTransaction transacao(FConexao);
    transacao.Start();
    try {
        if (FConexao.ExecSQL(sql, {ARPS}) != 1)
            throw platform::base::ERecusa(kIndisponivel);
        transacao.Commit();
    } catch (...) {
        DesfazerAposFalha(FConexao);
        throw;
    }
}

void TRPSAutorizacaoRepositorio::ReservarEnvio(std::int32_t ARPS) {
    ExecutarReserva(kReservar, ARPS);
}

void TRPSAutorizacaoRepositorio::LiberarEnvioRejeitado(std::int32_t ARPS) {
    ExecutarReserva(kLiberar, ARPS);
}

void TRPSAutorizacaoRepositorio::GravarAutorizacao(std::int32_t ARPS,
                                                   const TResultadoEmissaoNFSe& AResultado) {
    if (ARPS < 1)
        throw platform::base::EArgumentOutOfRangeException(
            QStringLiteral("O RPS da NFS-e e invalido."));
    if (AResultado.NumeroNFSe < 1)
        throw platform::base::EArgumentOutOfRangeException(
            QStringLiteral("O numero retornado da NFS-e e invalido."));
    if (AResultado.XMLNFSe.trimmed().isEmpty())
        throw platform::base::EArgumentException(
            QStringLiteral("O Fx nao retornou o XML da NFS-e autorizada."));

    // A zero or negative date is stored as null; converted, 0 would read as 30 December 1899.
    const QVariant dataAutorizacao =
        AResultado.DataAutorizacao > 0
            ? QVariant(platform::base::TDateTimeToDateTime(AResultado.DataAutorizacao))
            : QVariant();
    platform::db::WriteTransaction transacao(FConexao);
    transacao.Start();
    try {
        // Values follow the placeholders' order, ARPS last. The update does not require a pending
        // reservation, only an empty ID_NFSE, so a recorded number is never overwritten.
        const int linhas = FConexao.ExecSQL(
            kGravarAutorizacao, {AResultado.NumeroNFSe, AResultado.Protocolo, dataAutorizacao,
                                 AResultado.XMLNFSe.toUtf8(), ARPS});
        if (linhas != 1)
            throw platform::base::ERecusa(
                QStringLiteral("RPS nao encontrado ou ja autorizado; consulte a NFS-e antes de "
                               "reenviar."));
        // The row count is ignored, so an RPS with no matching item is accepted; sharing the
        // transaction keeps both tables consistent.
        FConexao.ExecSQL(kGravarItensAutimp, {AResultado.NumeroNFSe, ARPS});
        transacao.Commit();
    } catch (...) {
        DesfazerAposFalha(FConexao);
        throw;
    }
}

}  // namespace nfse
