#pragma once

#include "analytics/reports/store/consulta_vendas_produto_firedac.h"
#include "analytics/reports/ui/relatorios_vendas_produto.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace platform::ui {
class TEditorData;
}

namespace analytics {

namespace relatorios {
class TCaixaOpcoes;
}

// "Vendas por Produto" (menu "Total de vendas por produto"): the items sold in the period by
// sales, coupons and sales notes with the document discounts spread over them, item by item
// or per product. The period starts as the current month, ordered by description, every
// seller; the sections follow the department chosen.
class TfrmRelProdutoVendas : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelProdutoVendas(QWidget* parent = nullptr,
                                  std::shared_ptr<IConsultaVendasProduto> Consulta = nullptr);

    platform::ui::TEditorData* edInicio = nullptr;
    platform::ui::TEditorData* edFim = nullptr;
    relatorios::TCaixaOpcoes* cbDepartamento = nullptr;
    relatorios::TCaixaOpcoes* cbSecao = nullptr;
    relatorios::TCaixaOpcoes* cbMarca = nullptr;
    relatorios::TCaixaOpcoes* cbFinalizadora = nullptr;
    relatorios::TCaixaOpcoes* cbCliente = nullptr;
    relatorios::TCaixaOpcoes* cbProduto = nullptr;
    relatorios::TCaixaOpcoes* cbVendedor = nullptr;
    QSpinBox* edDocInicio = nullptr;
    QSpinBox* edDocFim = nullptr;
    QComboBox* cbOrdem = nullptr;
    QCheckBox* ckAnalitico = nullptr;
    QCheckBox* ckIncluirNFe = nullptr;
    QCheckBox* ckIncluirVendas = nullptr;

    // Clears the section, enables it only with a department and reloads its options.
    void AtualizarSecoes();
    // The filter as the screen shows it.
    TFiltroVendasProduto Filtro() const;
    bool FocarCampos() override;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TdmRelatoriosVendasProduto FRelatorios;
    std::shared_ptr<IConsultaVendasProduto> FConsulta;
};

// "Compras e Vendas por Produto" (menu "Relatório de Compras x Vendas"): per product the
// quantities and values bought and sold in the period and the current balance.
class TfrmRelProdutosComprasVendas : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelProdutosComprasVendas(
        QWidget* parent = nullptr,
        std::shared_ptr<IConsultaComprasVendasProduto> Consulta = nullptr);

    platform::ui::TEditorData* edInicio = nullptr;
    platform::ui::TEditorData* edFim = nullptr;
    relatorios::TCaixaOpcoes* cbDepartamento = nullptr;
    relatorios::TCaixaOpcoes* cbSecao = nullptr;
    relatorios::TCaixaOpcoes* cbMarca = nullptr;
    relatorios::TCaixaOpcoes* cbProduto = nullptr;

    void AtualizarSecoes();
    TFiltroComprasVendasProduto Filtro() const;
    bool FocarCampos() override;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TdmRelatorioComprasVendasProduto FRelatorios;
    std::shared_ptr<IConsultaComprasVendasProduto> FConsulta;
};

}  // namespace analytics
