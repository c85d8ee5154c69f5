#pragma once

#include <QDate>
#include <QString>

#include "platform/base/currency.h"

namespace platform::db {
class Connection;
}

// The IBS/CBS of a service line of an outgoing note: the values stored with the line while
// they still match it and the emission day, else SP_NFE_RTC_SERVICO.
namespace invoicing {

using platform::base::Currency;

// The service line being added up.
struct TServicoRTCNFSaida {
    int NFSS_SERIE = -1;  // -1: the line has no stored note yet
    int NFSS_IDNFSAIDA = 0;
    int NFSS_IDNFSSERVICO = 0;
    int NFSS_IDPRODUTO = 0;  // 0: no service chosen
    Currency NFSS_VLTOTAL, NFSS_ISSQN_VLIMPOSTO, NFSS_PIS_VLIMPOSTO, NFSS_COFINS_VLIMPOSTO;
};

struct TNFeRTCServico {
    QString Classe;
    Currency Base, IBSUF, IBSMun, CBS, ISel;
};

// Raises platform::db::DbError: "Informe o servico para calcular a RTC.", "Informe a data de
// emissao da nota para calcular a RTC.", "Servico nao encontrado para calcular a RTC.",
// "Informe a classificacao RTC no cadastro do servico." and the procedure's own errors.
void CalcularRTCServico(platform::db::Connection& conexao, const TServicoRTCNFSaida& servico,
                        TNFeRTCServico& resultado, const QDate& dataEmissao);

}  // namespace invoicing
