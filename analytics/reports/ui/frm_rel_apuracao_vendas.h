#pragma once

#include "analytics/reports/store/consulta_apuracao_icms_firedac.h"
#include "analytics/reports/store/consulta_apuracao_pdv_firedac.h"
#include "analytics/reports/store/consulta_apuracao_piscofins_firedac.h"
#include "analytics/reports/ui/frm_relatorio_periodo.h"
#include "analytics/reports/ui/relatorio_apuracao_icms.h"
#include "analytics/reports/ui/relatorios_apuracao_pdv.h"
#include "analytics/reports/ui/relatorios_apuracao_piscofins.h"

#include <memory>

class QCheckBox;

namespace analytics {

namespace relatorios {
class TCaixaOpcoes;
}

// The point-of-sale and tax assessments.

// "Apuração de Vendas do PDV" (menu "Apuração de Vendas Fiscal/Nao Fiscal"): the coupon items
// of the period by kind (fiscal or extra sale) and day, of every product or of one; the period
// starts as the current month with both kinds on.
class TfrmRelApuracaoVendas : public TfrmRelatorioPeriodo {
    Q_OBJECT
public:
    explicit TfrmRelApuracaoVendas(QWidget* parent = nullptr,
                                   std::shared_ptr<IConsultaApuracaoPDV> Consulta = nullptr);
    relatorios::TCaixaOpcoes* cbProduto = nullptr;
    QCheckBox* ckVendaFiscal = nullptr;
    QCheckBox* ckVendaExtra = nullptr;
    TFiltroApuracaoPDV Filtro() const;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TdmRelatorioApuracaoPDV FRelatorios;
    std::shared_ptr<IConsultaApuracaoPDV> FConsulta;
};

// "Apuração de Lucro" (menu "Relatório de Lucros"): per product the quantity and value sold
// and the profit at its current prices; the period starts as the current month.
class TfrmApuracupom : public TfrmRelatorioPeriodo {
    Q_OBJECT
public:
    explicit TfrmApuracupom(QWidget* parent = nullptr,
                            std::shared_ptr<IConsultaApuracaoLucro> Consulta = nullptr);

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TdmRelatorioApuracaoLucro FRelatorios;
    std::shared_ptr<IConsultaApuracaoLucro> FConsulta;
};

// "Apuração de PIS/Cofins" (menu "Apuração PIS e COFINS"): the PIS and COFINS of the taxed or
// the single-phase products sold, item by item per day or one total per day; the period starts
// as the previous month with both boxes off.
class TfrmRelApuracaoPisCofins : public TfrmRelatorioPeriodo {
    Q_OBJECT
public:
    explicit TfrmRelApuracaoPisCofins(
        QWidget* parent = nullptr, std::shared_ptr<IConsultaApuracaoPisCofins> Consulta = nullptr);
    QCheckBox* ckTotalPorDia = nullptr;
    QCheckBox* ckMonofasicos = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TdmRelApuracaoPisCofins FRelatorios;
    std::shared_ptr<IConsultaApuracaoPisCofins> FConsulta;
};

// "Apuração de ICMS" (menu "Apuração do ICMS", also on the outgoing-note and purchase-entry
// lists): per CFOP the accounting value, base, tax, exempt and other values of the entries and
// exits, with the sub-totals by CFOP group; the period starts as the current month.
class TfrmRelApuracaoICMS : public TfrmRelatorioPeriodo {
    Q_OBJECT
public:
    explicit TfrmRelApuracaoICMS(QWidget* parent = nullptr,
                                 std::shared_ptr<IConsultaApuracaoICMS> Consulta = nullptr);

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TdmRelApuracaoICMS FRelatorios;
    std::shared_ptr<IConsultaApuracaoICMS> FConsulta;
};

}  // namespace analytics
