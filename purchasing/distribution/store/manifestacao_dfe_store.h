#pragma once

#include "framework/startup/store/dtm_conn.h"

#include <QDateTime>
#include <QString>

// The manifestation columns of a received NF-e (TB_DOCDFE) written from the service's answer.

namespace purchasing {

// Writes the answer into the key's row and marks it manifested, in one transaction: the
// registration time, protocol, code and reason only when given (the others keep their
// values), the result's XML when the code is 135 or 136 or the XML is not blank (blank:
// NULL). No row, or any failure, raises "Ocorreu um erro ao gravar a manifestação do
// documento DF-e." with the reason; nothing is written then.
void GravarManifestacaoDocumento(const QString& Chave, const QString& Protocolo, int Codigo,
                                 const QString& XML, const QString& Motivo,
                                 const QDateTime& DataHora,
                                 const QString& Definicao = framework::kDefinicaoConexao);

namespace mensagens_manifestacao {
inline const QString kDocumentoAusente =
    QStringLiteral("O documento da manifestação não foi localizado.");
inline const QString kErroGravacao =
    QStringLiteral("Ocorreu um erro ao gravar a manifestação do documento DF-e.");
inline const QString kGravacaoIndeterminada = QStringLiteral(
    "Não foi possível confirmar a gravação (%1); use Gravar retorno para gravar de novo.");
}  // namespace mensagens_manifestacao

}  // namespace purchasing
