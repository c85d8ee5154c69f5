#pragma once
// The operations on a chosen RPS outside the edit screen: copy and delete, each in one write
// transaction whose outcome is rejected, confirmed or undetermined, and the read of its
// authorised XML. All three close the connection when they end.

#include "nfse/rps/core/rascunho_rps.h"

#include <QString>
#include <functional>

namespace platform::db {
class Connection;
}

namespace nfse {

// Runs the operation (it answers the RPS concerned) in one transaction of its own and
// commits. A failure before the operation returned is rpsRejeitado with its text; a failed
// commit, or a rollback that failed, is rpsIndeterminado with "Confira o resultado da operação
// no banco antes de repeti-la. " in front. The connection is closed in every case (its failure
// appended, the state kept). Only std::exception is caught.
TResultadoGravacaoRPS ExecutarOperacaoRPS(platform::db::Connection& AConexao,
                                          const std::function<int()>& AOperacao);

// A copy of `AOrigem` as a new draft registered by `AUsuario` (PR_NFSE_CRIAR_CLONE), its
// IBS/CBS recalculated in the same transaction; Codigo is the copy.
TResultadoGravacaoRPS ClonarRPSNFSe(platform::db::Connection& AConexao, int AOrigem, int AUsuario);

// Deletes a draft RPS (no NFS-e, not cancelled, no send awaiting its answer).
TResultadoGravacaoRPS ExcluirRPSNFSe(platform::db::Connection& AConexao, int ACodigo);

// The authorised XML of the RPS; with a file name, its stored UTF-8 bytes are written to that
// file unchanged (beside it first, then moved over it). Raises platform::base::ERecusa "A NFS-e
// selecionada não possui XML autorizado." for an RPS without one.
QString LerXMLNFSe(platform::db::Connection& AConexao, int ACodigo, const QString& AArquivo);

// The texts of these operations.
namespace mensagens_operacoes_rps {
inline const QString kResultadoIncerto =
    QStringLiteral("Confira o resultado da operação no banco antes de repeti-la. ");
inline const QString kFalhaRollback = QStringLiteral(" Falha no rollback: ");
inline const QString kFalhaLiberarConexao = QStringLiteral(" Falha ao liberar a conexão: ");
inline const QString kRPSMudou = QStringLiteral("O RPS mudou. Atualize a lista antes de excluir.");
inline const QString kRPSEmUso =
    QStringLiteral("O RPS está sendo alterado em outra estação. Aguarde e tente novamente.");
inline const QString kEnvioPendente = QStringLiteral(
    "O RPS aguarda a confirmação de um envio. Use Recuperar autorização antes de excluir.");
inline const QString kSemXML = QStringLiteral("A NFS-e selecionada não possui XML autorizado.");
}  // namespace mensagens_operacoes_rps

}  // namespace nfse
