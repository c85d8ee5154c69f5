#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "products/product/store/historico_produto.h"
#include "products/reports/store/consultas_produto.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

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

// "relVencimentos": the batches expiring in the period with their days to expiry.
class TdmRelVencimento {
public:
    static platform::report::ReportDefinition Relatorio();
    framework::TRelatorioPtr Carregar(const TDadosVencimento& Dados,
                                      const TPeriodoVencimento& Periodo) const;
};

// "Produtos Vencidos e a Vencer": the current week by default.
class TfrmRelProdutoVencimento : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelProdutoVencimento(QWidget* parent = nullptr);
    platform::ui::TEditorData* edDataInicial = nullptr;
    platform::ui::TEditorData* edDataFinal = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TConsultaVencimentoFireDAC FConsulta;
    TdmRelVencimento FRelatorio;
};

// "RelatorioProdutos" (code, description, barcode, active, stock, minimum, maximum, purchase and
// sale value, brand, with sums) and "RelatorioPisCofins".
class TdmRelatoriosListagemProduto {
public:
    static platform::report::ReportDefinition RelatorioProdutos();
    static platform::report::ReportDefinition RelatorioPisCofins();
    framework::TRelatorioPtr Carregar(const TDadosListagemProduto& Dados, bool PisCofins,
                                      const QString& Titulo) const;
};

// "Relatório de Produtos".
class TfrmRelProduto : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelProduto(QWidget* parent = nullptr);
    TCriteriosListagemProduto Criterios() const;
    // The chosen filters joined with ", " (brand, department, section, description).
    QString Titulo() const;
    // "Exclusão de PIS/COFINS" disables the filters it ignores.
    void AlterarPisCofins();

    QComboBox* cbOrdem = nullptr;
    QCheckBox* ckPisCofins = nullptr;
    QCheckBox* ckAtivos = nullptr;
    QCheckBox* ckBalanca = nullptr;
    QCheckBox* ckEstoque = nullptr;
    QComboBox* cbMarca = nullptr;
    QComboBox* cbDepartamento = nullptr;
    QComboBox* cbSecao = nullptr;
    QLineEdit* edDescricao = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TConsultaListagemProdutoFireDAC FConsulta;
    TdmRelatoriosListagemProduto FRelatorio;
};

// "relMovimento": entries and exits per product in the period, with their sums.
class TdmRelMovimento {
public:
    static platform::report::ReportDefinition Relatorio();
    framework::TRelatorioPtr Carregar(const TDadosMovimento& Dados, const QString& Titulo) const;
};

// "Movimentação de Produtos": the current month by default.
class TfrmRelProdutoMovimento : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelProdutoMovimento(QWidget* parent = nullptr);
    TPeriodoMovimento Periodo() const;
    QString Titulo() const;

    platform::ui::TEditorData* edDataInicial = nullptr;
    platform::ui::TEditorData* edDataFinal = nullptr;
    QComboBox* cbProduto = nullptr;
    QComboBox* cbMarca = nullptr;
    QComboBox* cbDepartamento = nullptr;
    QComboBox* cbSecao = nullptr;
    QComboBox* cbOrdem = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TConsultaMovimentoFireDAC FConsulta;
    TdmRelMovimento FRelatorio;
};

// "relMargemContribuicao": sale, purchase and replacement values and the margin per product.
class TdmRelatorioMargemContribuicao {
public:
    static platform::report::ReportDefinition Relatorio();
    framework::TRelatorioPtr Carregar(const TDadosMargemContribuicao& Dados,
                                      const QString& Departamento) const;
};

// "Margem de Contribuição": one department, or all when none is chosen.
class TfrmRelProdutoMargemContribuicao : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelProdutoMargemContribuicao(QWidget* parent = nullptr);
    QComboBox* cbDepartamento = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TConsultaMargemContribuicaoFireDAC FConsulta;
    TdmRelatorioMargemContribuicao FRelatorio;
};

// The product report tabs of the main menu.
void RegistrarTelasRelatoriosProduto(framework::TRegistroComandos& Comandos);

}  // namespace products
