#pragma once

#include "analytics/reports/core/dados_apuracao_icms.h"

#include <QString>

namespace analytics {

class IConsultaApuracaoICMS {
public:
    virtual ~IConsultaApuracaoICMS() = default;
    virtual void Consultar(const TPeriodoApuracaoICMS& Filtro, TDadosApuracaoICMS& Dados) = 0;
};

// The period rules of the report frame, then the query.
void ExecutarConsulta(IConsultaApuracaoICMS& Consulta, const TPeriodoApuracaoICMS& Filtro,
                      TDadosApuracaoICMS& Dados);

// PR_APURACAO_ICMS summed per kind, CFOP group and CFOP, by kind and CFOP (each kind in one
// run for its group); a missing company row raises
// framework::EEmpresaNaoEncontrada.
class TConsultaApuracaoICMSFireDAC : public IConsultaApuracaoICMS {
public:
    explicit TConsultaApuracaoICMSFireDAC(QString Definicao) : FDefinicao(std::move(Definicao)) {}
    void Consultar(const TPeriodoApuracaoICMS& Filtro, TDadosApuracaoICMS& Dados) override;

private:
    QString FDefinicao;
};

}  // namespace analytics
