#pragma once

#include "analytics/reports/store/consulta_formas_pagamento_firedac.h"
#include "analytics/reports/ui/frm_relatorio_periodo.h"
#include "analytics/reports/ui/relatorios_formas_pagamento.h"

#include <memory>

class QComboBox;

namespace analytics {

namespace relatorios {
class TCaixaOpcoes;
}

// "Resumo de Vendas por Forma de Pagamento" (menu "Total por forma de pagamento"): one total per
// payment form; the period starts as the current week, Monday to Sunday.
class TfrmRelResumoVendaFormaPagamento : public TfrmRelatorioPeriodo {
    Q_OBJECT
public:
    explicit TfrmRelResumoVendaFormaPagamento(
        QWidget* parent = nullptr, std::shared_ptr<IConsultaFormaPagamento> Consulta = nullptr);

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TdmResumoVendaFormaPagamento FRelatorios;
    std::shared_ptr<IConsultaFormaPagamento> FConsulta;
};

// "Forma de Recebimento por Cupom" (menu "Total por forma de pagamento diário"): the days of
// the period against the payment forms; the period starts as the current month.
class TFrmRelFormaRecebimentoCupom : public TfrmRelatorioPeriodo {
    Q_OBJECT
public:
    explicit TFrmRelFormaRecebimentoCupom(
        QWidget* parent = nullptr, std::shared_ptr<IConsultaRecebimentoCupom> Consulta = nullptr);

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TdmRelatorioRecebimentoCupom FRelatorios;
    std::shared_ptr<IConsultaRecebimentoCupom> FConsulta;
};

// "Vendas por Cartão" (menu "Venda com cartão"): the card transactions with their fees; the
// period starts as the previous month, every brand.
class TfrmRelVendaCartao : public TfrmRelatorioPeriodo {
    Q_OBJECT
public:
    explicit TfrmRelVendaCartao(QWidget* parent = nullptr,
                                std::shared_ptr<IConsultaVendaCartao> Consulta = nullptr);
    QComboBox* cbBandeira = nullptr;  // "Todas as bandeiras" first
    TPeriodoVendaCartao Filtro() const;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TdmRelVendaCartao FRelatorios;
    std::shared_ptr<IConsultaVendaCartao> FConsulta;
};

// "Margem de Venda por Vendedor": each seller's value and share of the period, of every
// product or of one; the period starts as the current month.
class TfrmRelProdutoVendasMargemVendedor : public TfrmRelatorioPeriodo {
    Q_OBJECT
public:
    explicit TfrmRelProdutoVendasMargemVendedor(
        QWidget* parent = nullptr, std::shared_ptr<IConsultaMargemVendedor> Consulta = nullptr);
    relatorios::TCaixaOpcoes* cbProduto = nullptr;
    TFiltroMargemVendedor Filtro() const;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TdmRelatorioMargemVendedor FRelatorios;
    std::shared_ptr<IConsultaMargemVendedor> FConsulta;
};

}  // namespace analytics
