#pragma once

#include "platform/base/erro.h"

#include <QDate>
#include <QString>

namespace framework {

// The shared texts of the report filters.
inline const QString kMsgInformeDataInicial = QStringLiteral("Informe a data inicial.");
inline const QString kMsgInformeDataFinal = QStringLiteral("Informe a data final.");
inline const QString kMsgPeriodoInvertido =
    QString::fromUtf8("A data final deve ser igual ou posterior à inicial.");
inline const QString kMsgNenhumRegistro =
    QStringLiteral("Nenhum registro encontrado para os filtros informados.");

// A failure of a report the user can act on (a filter missing, nothing found); the text is
// shown as it is.
class ERelatorio : public platform::base::EErro {
public:
    explicit ERelatorio(const QString& mensagem) : EErro(mensagem) {}
};

// The message for a period (an invalid date stands for one not typed); empty when valid.
QString MensagemPeriodo(const QDate& inicial, const QDate& dataFinal);
// Raises ERelatorio with the period's message when it is not valid.
void VerificarPeriodo(const QDate& inicial, const QDate& dataFinal);
// Raises ERelatorio "Nenhum registro encontrado para os filtros informados." without rows.
void VerificarRegistros(qsizetype quantidade);

}  // namespace framework
