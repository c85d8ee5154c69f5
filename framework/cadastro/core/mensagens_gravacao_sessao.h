#pragma once

#include <QString>

// The texts of an editing session's save (a customer, a supplier, a carrier), shared by the
// sessions and their tests.
namespace framework {

namespace mensagens_gravacao_sessao {
inline const QString kDivergem = QStringLiteral("Os dados gravados divergem dos dados informados.");
inline const QString kConfirmadaReabra =
    QStringLiteral("A gravação foi confirmada. Reabra o cadastro para atualizar a edição. ");
inline const QString kIndeterminada = QStringLiteral(
    "Não foi possível confirmar a gravação. Confira os dados antes de tentar novamente. ");
inline const QString kFalhaEncerrar = QStringLiteral(" Falha ao encerrar a transação: ");
inline const QString kCoincidem = QStringLiteral(
    " Os dados atuais coincidem com a operação, mas o commit não pôde ser confirmado.");
inline const QString kFalhaConsultar = QStringLiteral(" Falha ao consultar: ");
inline const QString kFalhaLiberar = QStringLiteral(" Falha ao liberar a conexão: ");
}  // namespace mensagens_gravacao_sessao

}  // namespace framework
