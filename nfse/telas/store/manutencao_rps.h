#pragma once
// The data side of the NFS-e list: the list of RPS for the tab's filters in its memory table,
// the refresh of one row after an action, the record of a cancellation the service confirmed
// with its request marker, and the XML read, copy and delete of an RPS on the repository's own
// connection, which every operation closes when it ends.

#include "nfse/emission/core/transmissor_nfse.h"
#include "nfse/rps/core/rascunho_rps.h"
#include "platform/base/date_time.h"

#include <QString>
#include <memory>

namespace platform::db {
class Connection;
class MemoryTable;
}  // namespace platform::db

namespace nfse {

namespace mensagens_manutencao_rps {
inline const QString kCancelamentoInvalido =
    QStringLiteral("O RPS informado para cancelamento é inválido.");
inline const QString kConfiraCancelamento =
    QStringLiteral("Confira o cancelamento da NFS-e antes de repetir a operação.");
inline const QString kCancelamentoNaoConfirmado =
    QStringLiteral("O cancelamento da NFS-e não foi confirmado pelo serviço.");
}  // namespace mensagens_manutencao_rps

// How a query settled a pending cancellation.
enum class TDesfechoCancelamentoPendente { Gravado, Liberado };

class TManutencaoRPSFireDAC {
public:
    // A connection on the definition, without automatic reconnection.
    explicit TManutencaoRPSFireDAC(const QString& ADefinicaoConexao);
    ~TManutencaoRPSFireDAC();
    TManutencaoRPSFireDAC(const TManutencaoRPSFireDAC&) = delete;
    TManutencaoRPSFireDAC& operator=(const TManutencaoRPSFireDAC&) = delete;

    // Replaces the table's structure and rows with the list of the filters: a number of 1 or
    // more gives that NFS-e alone; otherwise the registration period (whole days, when the
    // start is set) and the customer (when set).
    void CarregarLista(platform::db::MemoryTable& ALista, int ANumero, int ACliente,
                       platform::base::TDateTime AInicio, platform::base::TDateTime AFim);
    // Brings the row of RPS `ACodigo` up to date under the same filters: updated or appended
    // when the RPS still meets them, removed when not (or when it no longer exists).
    void AtualizarRegistro(platform::db::MemoryTable& ALista, int ANumero, int ACliente,
                           platform::base::TDateTime AInicio, platform::base::TDateTime AFim,
                           int ACodigo);
    // Records on an authorised, not cancelled RPS the cancellation the service confirmed
    // (only an answer of the component with Sucesso), the server's time as the cancellation,
    // and clears the request marker; anything else changes nothing and raises.
    void GravarCancelamento(int ACodigo, const TResultadoCancelamentoNFSe& ACancelamento);
    // The request marker of a cancellation: set once, before the request leaves, on an
    // authorised, not cancelled RPS without one (committed at once); read; cleared.
    void ReservarCancelamento(int ACodigo);
    platform::base::TDateTime CancelamentoPendente(int ACodigo);  // 0: none
    void LiberarCancelamento(int ACodigo);
    // Settles a pending cancellation by the service's answer to the query of it: recorded (as
    // GravarCancelamento) when the service holds it, the marker cleared when the service holds
    // none for the note, so that it may be cancelled again; any other answer (none, or another
    // error) keeps the marker and raises the answer's errors.
    TDesfechoCancelamentoPendente ResolverCancelamentoPendente(
        int ACodigo, const TResultadoCancelamentoNFSe& AConsulta);

    QString ObterXML(int ACodigo, const QString& AArquivo);
    TResultadoGravacaoRPS Clonar(int ACodigo, int AUsuario);
    TResultadoGravacaoRPS Excluir(int ACodigo);

private:
    void Escrever(const QString& ASql, const QVariantList& AValores);

    std::unique_ptr<platform::db::Connection> FConexao;
};

std::unique_ptr<TManutencaoRPSFireDAC> CriarManutencaoRPS(const QString& ADefinicaoConexao);

}  // namespace nfse
