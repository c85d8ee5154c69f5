#pragma once

#include "platform/base/currency.h"
#include "platform/db/connection.h"

#include <QDate>
#include <QString>
#include <optional>

namespace tax {

// The values of the rule in force that the calculations read (absent percentages read 0).
struct TRegraVigenteRTC {
    QString Classificacao;
    QDate Inicio;
    QDate Fim;  // invalid: open
    QString CST;
    platform::base::Currency AliquotaIBSUF, AliquotaIBSMun, AliquotaCBS;
    platform::base::Currency ReducaoIBSUF, ReducaoIBSMun, ReducaoCBS;
    platform::base::Currency DiferimentoIBSUF, DiferimentoIBSMun, DiferimentoCBS;
    QString Monofasico;
    QString CBSPendente;
};

// The rule in force for the trimmed classification on the date, through the database's one
// selection of it (PR_RTC_REGRA_VIGENTE); none when no rule covers the date.
std::optional<TRegraVigenteRTC> RegraRTCVigente(platform::db::Connection& Conexao,
                                                const QString& Classificacao, const QDate& Data);

}  // namespace tax
