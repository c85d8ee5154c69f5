#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "products/reports/core/estoque_produto.h"

#include <memory>

class QCheckBox;
class QComboBox;

namespace products {

// The seven stock layouts: "Sintetico" and "SinteticoAgrupado" (code, description, reference,
// unit and stock with a total; the grouped one by department and section), "Analitico" and
// "AnaliticoAgrupado" (entries, exits, stock, minimum, maximum, values and last purchase and
// sale, with the stock value totals; the grouped one with each department's totals), "Grade"
// (the balance of each colour and size), "EstoqueMinimo" and "PreVenda" (the quantities held
// by open orders, consignments and quotes, and the projected stock).
class TdmRelatoriosEstoqueProduto {
public:
    // Raises "Modelo de estoque inválido." for a value outside the seven.
    static platform::report::ReportDefinition Relatorio(TModeloEstoque Modelo);
    framework::TRelatorioPtr Carregar(const TDadosEstoqueProduto& Dados, TModeloEstoque Modelo,
                                      const QString& Titulo) const;
};

// "Estoque de Produtos": format, situation, order, brand, department and section, active
// products only and grouping (both on by default).
class TfrmRelEstoqueProduto : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelEstoqueProduto(QWidget* parent = nullptr);
    ~TfrmRelEstoqueProduto() override;
    TFiltrosEstoqueProduto Filtros() const;
    // The situation's text, then " | Marca ", " | Departamento " and " | Seção " with the
    // chosen names.
    QString Titulo() const;
    // Another query (none: the generation asks for one).
    void DefinirConsulta(std::unique_ptr<IConsultaRelatorioEstoqueProduto> Consulta);

    QComboBox* cbFormato = nullptr;
    QComboBox* cbSituacao = nullptr;
    QComboBox* cbOrdem = nullptr;
    QComboBox* cbMarca = nullptr;
    QComboBox* cbDepartamento = nullptr;
    QComboBox* cbSecao = nullptr;
    QCheckBox* ckAtivos = nullptr;
    QCheckBox* ckAgrupar = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    std::unique_ptr<IConsultaRelatorioEstoqueProduto> FConsulta;
    TdmRelatoriosEstoqueProduto FRelatorio;
};

}  // namespace products
