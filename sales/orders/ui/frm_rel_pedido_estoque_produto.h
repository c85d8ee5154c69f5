#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "sales/orders/store/consulta_estoque_aberto_firedac.h"

#include <memory>

namespace sales {

// The layout relPedidosEstoque (A4 portrait): the company, the date and time, the title, one
// line per product with its stock, the quantity in open orders and what remains; datasets
// DBEmpresa and DBProdutoPedidoAberto, variables Titulo and NomeArquivo.
class TdmRelatorioPedidoEstoque {
public:
    static platform::report::ReportDefinition Relatorio();
    framework::TRelatorioPtr Carregar(const TDadosRelatorioPedidoEstoque& Dados);
};

inline const QString kMsgSemPedidosAbertos =
    QString::fromUtf8("Não há produtos com pedidos em aberto.");

// "Estoque de Produtos com Pedidos em Aberto": a report without filters, generated as soon as
// the tab shows; without open orders it prints no page and says so.
class TfrmRelPedidoEstoqueProduto : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelPedidoEstoqueProduto(QWidget* parent = nullptr);
    // Where the figures are read (the program's connection by default; tests replace it).
    void DefinirConsulta(std::shared_ptr<IConsultaRelatorioPedidoEstoque> Consulta);

protected:
    bool PossuiFiltros() const override { return false; }
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    std::shared_ptr<IConsultaRelatorioPedidoEstoque> FConsulta;
    TdmRelatorioPedidoEstoque FRelatorio;
};

}  // namespace sales
