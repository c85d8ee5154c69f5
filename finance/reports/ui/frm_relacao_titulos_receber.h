#pragma once

#include "finance/reports/store/relacao_titulos_receber.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class TEditorData;
}

namespace finance {

// The layouts of "Relação de títulos a receber" over DBEmpresa, DBCReceber and the phones
// DBCTelefoneCReber: "Sintético" and "Analítico" (grouped by nature) with the phones under
// their title, "Por Cliente" and "Estornos" (grouped by nature).
class TdmRelatoriosRelacaoTitulos {
public:
    static platform::report::ReportDefinition Sintetico();
    static platform::report::ReportDefinition Analitico();
    static platform::report::ReportDefinition PorCliente();
    static platform::report::ReportDefinition Estornos();
    framework::TRelatorioPtr Carregar(const TDadosRelacaoTitulosReceber& Dados,
                                      TFormatoRelacaoTitulosReceber Formato,
                                      const QString& Titulo) const;
    framework::TRelatorioPtr CarregarEstornos(const TDadosRelacaoTitulosReceber& Dados,
                                              const QString& Titulo) const;
};

// "CONTAS RECEBIDAS TOTAIS POR DIA" over DBEmpresa and DBcontar_DIA.
class TdmRelatorioTotaisPorDia {
public:
    static platform::report::ReportDefinition Relatorio();
    framework::TRelatorioPtr Carregar(const TDadosTotaisRecebidosPorDia& Dados, const QDate& Inicio,
                                      const QDate& Fim) const;
};

// "Contas a Receber" (menu btnRelContaReceber): the receivable titles over the filters, or the
// amounts received per day ("Totais por dia").
class TfrmRelacaoTitulosReceber : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelacaoTitulosReceber(QWidget* parent = nullptr);
    // Where titles and options are read (tests give their own definition).
    void DefinirConexao(const QString& Definicao);
    void SelecionarParte();
    void AlterarFormato();
    void AlterarUF();

    QComboBox* Formato = nullptr;
    QComboBox* Situacao = nullptr;
    QComboBox* TipoData = nullptr;
    platform::ui::TEditorData* Inicio = nullptr;
    platform::ui::TEditorData* Fim = nullptr;
    QLineEdit* ChaveParte = nullptr;
    QPushButton* BuscarParte = nullptr;
    QComboBox* Natureza = nullptr;
    QComboBox* Banco = nullptr;
    QComboBox* Ordem = nullptr;
    QComboBox* UF = nullptr;
    QComboBox* Cidade = nullptr;
    QCheckBox* Telefone = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    QString FDefinicao;
    TdmRelatoriosRelacaoTitulos FRelatorios;
    TdmRelatorioTotaisPorDia FTotais;
};

// "Estornos de Contas a Receber" (menu btnRelContaReceberEstornos).
class TfrmRelContaReceberEstornos : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelContaReceberEstornos(QWidget* parent = nullptr);
    void DefinirConsulta(std::shared_ptr<IConsultaRelacaoTitulosReceber> Consulta);

    platform::ui::TEditorData* edDataIni = nullptr;
    platform::ui::TEditorData* edDataFim = nullptr;
    QComboBox* cbReferencia = nullptr;
    QComboBox* cbOrdem = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    std::shared_ptr<IConsultaRelacaoTitulosReceber> FConsulta;
    TdmRelatoriosRelacaoTitulos FRelatorios;
};

}  // namespace finance
