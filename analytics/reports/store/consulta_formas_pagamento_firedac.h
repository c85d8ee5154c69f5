#pragma once

#include "analytics/filters/store/opcoes_filtro_relatorio.h"
#include "analytics/reports/core/dados_formas_pagamento.h"

#include <QString>
#include <QStringList>

namespace analytics {

class IConsultaFormaPagamento {
public:
    virtual ~IConsultaFormaPagamento() = default;
    virtual void Consultar(const TPeriodoFormaPagamento& Filtro, TDadosFormaPagamento& Dados) = 0;
};

class IConsultaRecebimentoCupom {
public:
    virtual ~IConsultaRecebimentoCupom() = default;
    virtual void Consultar(const TPeriodoFormaPagamento& Filtro, TDadosRecebimentoCupom& Dados) = 0;
};

class IConsultaVendaCartao {
public:
    virtual ~IConsultaVendaCartao() = default;
    // The cards' descriptions, distinct, trimmed, in order.
    virtual QStringList ConsultarBandeiras() = 0;
    virtual void Consultar(const TPeriodoVendaCartao& Filtro, TDadosVendaCartao& Dados) = 0;
};

class IConsultaMargemVendedor {
public:
    virtual ~IConsultaMargemVendedor() = default;
    virtual QVector<TProdutoFiltroRelatorio> ListarProdutos() = 0;
    virtual void Consultar(const TFiltroMargemVendedor& Filtro, TDadosMargemVendedor& Dados) = 0;
};

// The period rules of the report frame, then the query.
void ExecutarConsulta(IConsultaFormaPagamento& Consulta, const TPeriodoFormaPagamento& Filtro,
                      TDadosFormaPagamento& Dados);
void ExecutarConsulta(IConsultaRecebimentoCupom& Consulta, const TPeriodoFormaPagamento& Filtro,
                      TDadosRecebimentoCupom& Dados);
void ExecutarConsulta(IConsultaVendaCartao& Consulta, const TPeriodoVendaCartao& Filtro,
                      TDadosVendaCartao& Dados);
// ... and "Nenhum registro encontrado para os filtros informados." without rows.
void ExecutarConsulta(IConsultaMargemVendedor& Consulta, const TFiltroMargemVendedor& Filtro,
                      TDadosMargemVendedor& Dados);

// SP_VENDA_POR_FINALIZADORA with the period's dates as they stand; a missing company row
// raises framework::EEmpresaNaoEncontrada.
class TConsultaFormaPagamentoFireDAC : public IConsultaFormaPagamento {
public:
    explicit TConsultaFormaPagamentoFireDAC(QString Definicao) : FDefinicao(std::move(Definicao)) {}
    void Consultar(const TPeriodoFormaPagamento& Filtro, TDadosFormaPagamento& Dados) override;

private:
    QString FDefinicao;
};

// VW_FORMAS_PAGAMENTO_DATA of the period's days, by day.
class TConsultaRecebimentoCupomFireDAC : public IConsultaRecebimentoCupom {
public:
    explicit TConsultaRecebimentoCupomFireDAC(QString Definicao)
        : FDefinicao(std::move(Definicao)) {}
    void Consultar(const TPeriodoFormaPagamento& Filtro, TDadosRecebimentoCupom& Dados) override;

private:
    QString FDefinicao;
};

// PR_VENDACARTAO, of one brand when given; a missing company row raises
// framework::EEmpresaNaoEncontrada.
class TConsultaVendaCartaoFireDAC : public IConsultaVendaCartao {
public:
    explicit TConsultaVendaCartaoFireDAC(QString Definicao) : FDefinicao(std::move(Definicao)) {}
    QStringList ConsultarBandeiras() override;
    void Consultar(const TPeriodoVendaCartao& Filtro, TDadosVendaCartao& Dados) override;

private:
    QString FDefinicao;
};

// SP_VENDA_MARGEM_VENDEDOR; the products from ListarProdutosFiltroRelatorio.
class TConsultaMargemVendedorFireDAC : public IConsultaMargemVendedor {
public:
    explicit TConsultaMargemVendedorFireDAC(QString Definicao) : FDefinicao(std::move(Definicao)) {}
    QVector<TProdutoFiltroRelatorio> ListarProdutos() override;
    void Consultar(const TFiltroMargemVendedor& Filtro, TDadosMargemVendedor& Dados) override;

private:
    QString FDefinicao;
};

}  // namespace analytics
