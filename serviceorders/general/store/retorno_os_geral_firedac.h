#pragma once

#include "serviceorders/general/core/retorno_os_geral.h"

#include <QString>

namespace serviceorders {

namespace mensagens_retorno_firedac {
inline const QString kTituloConferir =
    QStringLiteral("O título %1 foi liquidado, alterado ou precisa de conferência.");
inline const QString kCartaoConferir =
    QStringLiteral("O cartão %1 foi liquidado, alterado ou precisa de conferência.");
inline const QString kChequeConferir =
    QStringLiteral("O cheque %1 foi liquidado, alterado ou precisa de conferência.");
inline const QString kFinanceiroSemVinculo =
    QStringLiteral("A ordem possui lançamentos financeiros sem vínculo. Confira antes de reabrir.");
inline const QString kTipoMovimento1 =
    QStringLiteral("O tipo de movimento 1 precisa estar configurado como entrada de estoque.");
inline const QString kSaldoEstoque =
    QStringLiteral("O saldo de estoque da ordem para o produto %1 precisa de conferência.");
inline const QString kSaldoCaixa =
    QStringLiteral("O saldo em caixa da ordem precisa de conferência antes de reabrir.");
inline const QString kIndeterminado = QStringLiteral(
    "Não foi possível confirmar a reabertura da OS %1. Confira a lista antes de repetir. %2");
inline const QString kNaoAbertaCancelamento =
    QStringLiteral("A ordem selecionada não está aberta para cancelamento.");
}  // namespace mensagens_retorno_firedac

// Reopens a closed order in one transaction under its row lock: the 30-day rule on the
// workstation's date, the receivables (only while open, unpaid, of the order and without a
// bank slip), card records and cheques its closing made deleted and its lines unlinked, its
// stock put back (movement type 1), its cash balance reversed, and the situation "A". A lost
// commit answer raises ERetornoOSGeralIndeterminado.
void RetornarOSGeral(const QString& Definicao, int Ordem, const QString& Usuario,
                     const QString& Terminal);
// Cancels an open order ("C", the workstation's moment and the user); refused when the order
// is not open.
void CancelarOSGeral(const QString& Definicao, int Ordem, int Usuario);

}  // namespace serviceorders
