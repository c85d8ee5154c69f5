#pragma once

#include "finance/reports/store/relacao_titulos_pagar.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

#include <memory>

namespace platform::ui {
class TEditorData;
}
class QPushButton;
class QLineEdit;
class QComboBox;

namespace finance {

// The three layouts of "Relação de títulos a pagar" over DBEmpresa and DBCPagar: "Sintético"
// (portrait), "Analítico" (landscape, grouped by nature) and "Por Fornecedor" (portrait,
// grouped by supplier); variables Titulo and NomeArquivo.
class TdmRelatoriosRelacaoTitulosPagar {
public:
    framework::TRelatorioPtr Carregar(const TDadosRelacaoTitulosPagar& Dados,
                                      TFormatoRelacaoTitulosPagar Formato,
                                      const QString& Titulo) const;
    static platform::report::ReportDefinition Sintetico();
    static platform::report::ReportDefinition Analitico();
    static platform::report::ReportDefinition PorFornecedor();
};

// "Contas a Pagar" (menu btnRelContaPagar): the list of payable titles over its filters.
class TfrmRelacaoTitulosPagar : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelacaoTitulosPagar(QWidget* parent = nullptr);
    // Where the titles and the options are read (the program's connection by default; tests
    // replace it) and the options loaded again.
    void DefinirConsulta(std::shared_ptr<IConsultaRelacaoTitulosPagar> Consulta,
                         const QString& Definicao = {});
    // The supplier search; the chosen code goes into the supplier field.
    void SelecionarParte();
    // The filters as the panel holds them and the report's title (the supplier's name looked
    // up: EArgumentException "Fornecedor não cadastrado." when none).
    TFiltrosRelacaoTitulosPagar LerFiltros(QString& Titulo);

    QComboBox* cbFormato = nullptr;
    QComboBox* cbSituacao = nullptr;
    QComboBox* cbTipoData = nullptr;
    QComboBox* cbOrdem = nullptr;
    platform::ui::TEditorData* edDataInicial = nullptr;
    platform::ui::TEditorData* edDataFinal = nullptr;
    QLineEdit* edFornecedor = nullptr;
    QPushButton* btFornecedor = nullptr;
    QComboBox* cbNatureza = nullptr;
    QComboBox* cbBanco = nullptr;
    QComboBox* cbTipoDocumento = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    std::shared_ptr<IConsultaRelacaoTitulosPagar> FConsulta;
    QString FDefinicao;
    TdmRelatoriosRelacaoTitulosPagar FRelatorio;
};

// "RELATÓRIO DE ESTORNOS DO CONTAS A PAGAR" (landscape) over DBEmpresa and DBEstornos.
class TdmRelEstornosPagar {
public:
    static platform::report::ReportDefinition Relatorio();
    framework::TRelatorioPtr Carregar(const TDadosEstornosPagar& Dados,
                                      const QString& Titulo) const;
};

// "Estornos de Contas a Pagar" (menu btnRelContaPagarEstornos).
class TfrmRelContaPagarEstornos : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelContaPagarEstornos(QWidget* parent = nullptr);
    void DefinirConsulta(std::shared_ptr<IConsultaEstornosPagar> Consulta);

    platform::ui::TEditorData* edDataInicial = nullptr;
    platform::ui::TEditorData* edDataFinal = nullptr;
    QComboBox* cbTipoData = nullptr;
    QComboBox* cbOrdem = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    std::shared_ptr<IConsultaEstornosPagar> FConsulta;
    TdmRelEstornosPagar FRelatorio;
};

}  // namespace finance
