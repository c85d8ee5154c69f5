#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "products/reports/store/consultas_produto.h"

class QCheckBox;

namespace framework {
class TRegistroComandos;
}
namespace platform::ui {
class TEditorData;
}

namespace products {

// "relPrecos": the products whose sale price changed, with the price in force and the
// previous one.
class TdmRelPrecoAlterado {
public:
    static platform::report::ReportDefinition Relatorio();
    framework::TRelatorioPtr Carregar(const TDadosPrecoAlterado& Dados,
                                      const TPeriodoPrecoAlterado& Periodo) const;
};

// "Produtos com Preço Alterado": the period of the change (today by default).
class TfrmRelProdutoPrecoAlterado : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelProdutoPrecoAlterado(QWidget* parent = nullptr);
    platform::ui::TEditorData* edDataInicial = nullptr;
    platform::ui::TEditorData* edDataFinal = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TConsultaPrecoAlteradoFireDAC FConsulta;
    TdmRelPrecoAlterado FRelatorio;
};

// "relSintetico" (the kits with their price, number of components, components' sale total and
// the difference) and "relAnalitico" (each kit followed by its components).
class TdmRelatoriosKits {
public:
    static platform::report::ReportDefinition RelSintetico();
    static platform::report::ReportDefinition RelAnalitico();
    framework::TRelatorioPtr Carregar(const TDadosRelatorioKits& Dados, bool Analitico) const;
};

// "Kits de produtos": synthetic, or analytic with "Detalhar componentes".
class TfrmRelProdutoKits : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelProdutoKits(QWidget* parent = nullptr);
    QCheckBox* ckDetalhar = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TConsultaRelatorioKitsFireDAC FConsulta;
    TdmRelatoriosKits FRelatorio;
};

// The product report tabs of the main menu.
void RegistrarTelasRelatoriosProduto(framework::TRegistroComandos& Comandos);

}  // namespace products
