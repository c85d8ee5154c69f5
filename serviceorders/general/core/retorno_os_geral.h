#pragma once

#include "platform/base/date_time.h"
#include "platform/base/erro.h"

#include <QString>

namespace serviceorders {

using platform::base::TDateTime;

// The commit of a reopening was requested but its answer was lost.
class ERetornoOSGeralIndeterminado : public platform::base::EErro {
public:
    using EErro::EErro;
};

namespace mensagens_retorno_os_geral {
inline const QString kSelecioneFechada =
    QStringLiteral("Selecione uma ordem fechada para reabrir.");
inline const QString kDataAtualMenor =
    QStringLiteral("A data atual é menor que a data de fechamento.");
inline const QString kMaisDe30Dias =
    QStringLiteral("Não é possível reabrir uma ordem fechada há mais de 30 dias.");
}  // namespace mensagens_retorno_os_geral

// A closed order ("F" with a closing date) may be reopened from its closing day up to 30 days
// later (whole days); otherwise framework::EArgumentException with the reason.
void ValidarRetornoOSGeral(const QString& Situacao, TDateTime Hoje, TDateTime Fechamento);

}  // namespace serviceorders
