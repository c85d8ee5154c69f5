#pragma once

#include "analytics/commission/core/dados_comissao_prazo.h"

namespace analytics {

inline const QString kMsgInformeDatasComissaoPrazo =
    QString::fromUtf8("Informe a data inicial de emissão e o período de quitação.");
inline const QString kMsgQuitacaoInvertida =
    QString::fromUtf8("A data final de quitação deve ser igual ou posterior à inicial.");
inline const QString kMsgSemComissaoPrazo =
    QString::fromUtf8("Nenhuma comissão a prazo encontrada para os filtros informados.");

class IConsultaComissaoPrazo {
public:
    virtual ~IConsultaComissaoPrazo() = default;
    virtual void Consultar(const TFiltroComissaoPrazo& Filtro, TDadosComissaoPrazo& Dados) = 0;
};

// "Informe a data inicial de emissão e o período de quitação." when any of the three dates is
// missing, "A data final de quitação deve ser igual ou posterior à inicial."
// (framework::ERelatorio, no query); then the query, and "Nenhuma comissão a prazo encontrada
// para os filtros informados." without rows.
void ExecutarConsulta(IConsultaComissaoPrazo& Consulta, const TFiltroComissaoPrazo& Filtro,
                      TDadosComissaoPrazo& Dados);

}  // namespace analytics
