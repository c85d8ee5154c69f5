#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "sales/consignments/store/consulta_devolucoes_firedac.h"

#include <memory>

class QComboBox;
class QDateEdit;

namespace sales {

// EArgumentException "Informe as datas inicial e final." or "A data final deve ser igual ou
// posterior à inicial." (whole days compared); then the query; ERelatorio "Nenhum registro
// encontrado para os filtros informados." without items.
TDadosRelacaoDevolucoes ValidarPeriodoDevolucoes(IConsultaRelacaoDevolucoes& Consulta,
                                                 const TFiltroRelacaoDevolucoes& Filtro);

// "Entre %s até %s" with the two dates' texts, then ', Produto="..."' (20 characters),
// ', Cliente="..."' (30) and ', Vendedor="..."' (10) for the filters that are set, in that
// order.
QString TituloRelacaoDevolucoes(const QString& Inicio, const QString& Fim, const QString& Produto,
                                const QString& Cliente, const QString& Vendedor);

// The layout rpDevolucoes (A4 landscape): the company, the date and time, the title, one line
// per returned item and the sums; datasets DBEmpresa and DBDevolucoes, variables Titulo and
// NomeArquivo ("RelacaoDevolucoesVenda").
class TdmModeloRelacaoDevolucoes {
public:
    static platform::report::ReportDefinition Relatorio();
    framework::TRelatorioPtr Carregar(const TDadosRelacaoDevolucoes& Dados, const QString& Titulo);
};

// "Devoluções de Venda": the period (this month by default) and the lookups "Cliente",
// "Produto" and "Vendedor" (Esc clears one); the report of the returned items.
class TfrmRelProdutoDevolucoes : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelProdutoDevolucoes(QWidget* parent = nullptr,
                                      const QString& Definicao = framework::kDefinicaoConexao);
    TFiltroRelacaoDevolucoes Filtro() const;

    QDateEdit* edDataInicial = nullptr;
    QDateEdit* edDataFinal = nullptr;
    QComboBox* cbCliente = nullptr;
    QComboBox* cbProduto = nullptr;
    QComboBox* cbVendedor = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    std::shared_ptr<IConsultaRelacaoDevolucoes> FConsulta;
    TdmModeloRelacaoDevolucoes FModelo;
};

}  // namespace sales
