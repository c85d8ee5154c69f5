#pragma once

#include <QString>
#include <QVector>

#include "banking/boletos/core/titulo_retorno.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/erro.h"

namespace banking {

// A settlement the database refused: the receivable is no longer open, or another workstation
// holds a change to it not yet committed.
class EBaixaRetornoBoleto : public platform::base::EErro {
public:
    using EErro::EErro;
};

// A settlement whose commit failed: whether it was written is unknown.
class EBaixaRetornoIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

inline const QString kMsgRetornoInvalido =
    QStringLiteral("O retorno contém título ou data de crédito inválidos.");
inline const QString kMsgTituloDeixouDeEstarEmAberto =
    QStringLiteral("O título %1 deixou de estar em aberto. Recarregue o arquivo de retorno.");
inline const QString kMsgTituloEmAlteracao = QString::fromUtf8(
    "O título %1 está sendo alterado em outra estação. Aguarde e tente novamente.");
inline const QString kMsgBaixaRetornoIndeterminada = QStringLiteral(
    "Não foi possível confirmar as baixas do retorno. Confira os títulos antes de processar "
    "novamente. %1");

// The lookup of a return's receivable, prepared on a connection of its own: REC_IDCLIENTE,
// REC_SITUACAO and the customer's CLI_RAZAOSOCIAL of the receivable :Codigo (64-bit).
framework::TConsultaComConexao PrepararConsultaTituloRetorno(
    const QString& Definicao = framework::kDefinicaoConexao);

// Settles every receivable of the list in one "nowait" transaction, or none: situation "L",
// the credit date as settlement and receipt date, the user, the bank's expense and number, and
// the interest and discount actually given (the amount paid above or below the open balance,
// as values). A code below 1 or no credit date raises an argument error; a receivable that is
// not open any more raises EBaixaRetornoBoleto with its code, and so does one that another
// workstation is changing (an uncommitted change of any kind holds the row, so the title may
// still be open: the text asks to try again); a failed commit raises
// EBaixaRetornoIndeterminada.
void BaixarTitulosRetorno(const QVector<TBaixaRetornoBoleto>& Baixas, const QString& Usuario,
                          const QString& Definicao = framework::kDefinicaoConexao);

}  // namespace banking
