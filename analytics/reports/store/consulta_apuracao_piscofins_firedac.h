#pragma once

#include "analytics/reports/core/dados_apuracao_piscofins.h"

#include <QString>

namespace analytics {

class IConsultaApuracaoPisCofins {
public:
    virtual ~IConsultaApuracaoPisCofins() = default;
    virtual void Consultar(const TPeriodoApuracaoPisCofins& Filtro,
                           TDadosApuracaoPisCofins& Dados) = 0;
};

// The period rules of the report frame, then the query.
void ExecutarConsulta(IConsultaApuracaoPisCofins& Consulta, const TPeriodoApuracaoPisCofins& Filtro,
                      TDadosApuracaoPisCofins& Dados);

// PR_APURACAO_PISCOFINS (per item) or PR_APURACAO_PISCOFINS_TOTAL_DIA (per day) with the
// selection: taxed, both rates above zero; single-phase, PIS or COFINS CST 4 per item and both
// per day.
QString SQLApuracaoPisCofins(const TPeriodoApuracaoPisCofins& Filtro);

// A missing company row raises framework::EEmpresaNaoEncontrada.
class TConsultaApuracaoPisCofinsFireDAC : public IConsultaApuracaoPisCofins {
public:
    explicit TConsultaApuracaoPisCofinsFireDAC(QString Definicao)
        : FDefinicao(std::move(Definicao)) {}
    void Consultar(const TPeriodoApuracaoPisCofins& Filtro,
                   TDadosApuracaoPisCofins& Dados) override;

private:
    QString FDefinicao;
};

}  // namespace analytics
