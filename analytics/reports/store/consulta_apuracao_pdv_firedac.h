#pragma once

#include "analytics/filters/store/opcoes_filtro_relatorio.h"
#include "analytics/reports/core/dados_apuracao_pdv.h"

#include <QString>

namespace analytics {

class IConsultaApuracaoPDV {
public:
    virtual ~IConsultaApuracaoPDV() = default;
    virtual QVector<TProdutoFiltroRelatorio> ListarProdutos() = 0;
    virtual void Consultar(const TFiltroApuracaoPDV& Filtro, TDadosApuracaoPDV& Dados) = 0;
};

class IConsultaApuracaoLucro {
public:
    virtual ~IConsultaApuracaoLucro() = default;
    virtual void Consultar(const TPeriodoFormaPagamento& Filtro, TDadosApuracaoLucro& Dados) = 0;
};

// The period rules, the query, and "Nenhum registro encontrado para os filtros informados."
// without rows.
void ExecutarConsulta(IConsultaApuracaoPDV& Consulta, const TFiltroApuracaoPDV& Filtro,
                      TDadosApuracaoPDV& Dados);
// The period rules and the query (an empty period is no message of its own).
void ExecutarConsulta(IConsultaApuracaoLucro& Consulta, const TPeriodoFormaPagamento& Filtro,
                      TDadosApuracaoLucro& Dados);

// The statement over VWCONSOLIDACUPOM: the product when given, then the kind (a coupon
// without document number is an extra sale).
QString SQLApuracaoPDV(const TFiltroApuracaoPDV& Filtro);

class TConsultaApuracaoPDVFireDAC : public IConsultaApuracaoPDV {
public:
    explicit TConsultaApuracaoPDVFireDAC(QString Definicao) : FDefinicao(std::move(Definicao)) {}
    QVector<TProdutoFiltroRelatorio> ListarProdutos() override;
    void Consultar(const TFiltroApuracaoPDV& Filtro, TDadosApuracaoPDV& Dados) override;

private:
    QString FDefinicao;
};

// Per product of the sales base (description and both current prices) the quantity and value
// sold, with the profits worked out by CalcularLucro.
class TConsultaApuracaoLucroFireDAC : public IConsultaApuracaoLucro {
public:
    explicit TConsultaApuracaoLucroFireDAC(QString Definicao) : FDefinicao(std::move(Definicao)) {}
    void Consultar(const TPeriodoFormaPagamento& Filtro, TDadosApuracaoLucro& Dados) override;

private:
    QString FDefinicao;
};

}  // namespace analytics
