#pragma once
// The report tab and the report frame of a registration that belongs to a customer (contracts,
// customer objects): the customer choice and the period filter, the company's lines of the
// title, the file name and page count of the footer and the company's dataset.

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "platform/report/report_dataset.h"
#include "platform/report/report_definition.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QVBoxLayout;

namespace platform::ui {
class TEditorData;
}

namespace registrations {

class TfrmRelatorioDoClienteAba : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    QComboBox* cbCliente = nullptr;
    QCheckBox* chkPeriodo = nullptr;
    platform::ui::TEditorData* edInicio = nullptr;
    platform::ui::TEditorData* edFim = nullptr;

protected:
    // Nome and Titulo: the tab's object name and caption.
    TfrmRelatorioDoClienteAba(QWidget* parent, const QString& Nome, const QString& Titulo);

    // Building steps in the tab's order: a labelled editor, the customer choice ("Todos os
    // clientes" first, then code - name) and "Filtrar por período" with both dates on today.
    void Rotular(const QString& Texto, QWidget* Editor);
    template <class TCliente>
    void CriarClientes(const QVector<TCliente>& Clientes) {
        CriarClientes();
        for (const TCliente& c : Clientes)
            AcrescentarCliente(c.Codigo, c.Nome);
        RotularClientes();
    }
    void CriarPeriodo();
    // "Situação: " and the situation, with the period filter on followed by ", <Periodo> entre
    // <start> e <end>".
    QString TituloSituacaoEPeriodo(const QString& Situacao, const QString& Periodo) const;

private:
    void CriarClientes();
    void AcrescentarCliente(int Codigo, const QString& Nome);
    void RotularClientes();

    QVBoxLayout* FFiltros = nullptr;
};

namespace relatorio_do_cliente {

platform::report::TextStyle Estilo(double Pontos, bool Negrito = false);
// The company's name and address at the top of the title band.
void EmpresaNoTitulo(platform::report::Band& Titulo);
// The definition "Modelo" with a 12 mm title band holding the company's lines.
platform::report::ReportDefinition ModeloComEmpresa();
// A column of the list: position and width (mm), title, field and display format.
struct TColunaRelatorio {
    double x, w;
    const char* titulo;
    const char* campo;
    const char* formato = "";
};
// The page header with the heading, "[Titulo]", the columns' titles and a rule, and the data
// band of the dataset with the columns' fields; value columns (a format starting with ",")
// are right-aligned.
void ListarColunas(platform::report::ReportDefinition& Relatorio, const QString& Cabecalho,
                   const QString& Dataset, const QVector<TColunaRelatorio>& Colunas);
// "[NomeArquivo]" and "Página [Page#] de [TotalPages#]" on a 6 mm footer.
void RodapeArquivoEPaginas(platform::report::Band& Rodape);
// The one-row dataset "DBEmpresa".
std::shared_ptr<platform::report::ReportDataset> DadosEmpresa(const QString& RazaoSocial,
                                                              const QString& Endereco,
                                                              const QString& Numero,
                                                              const QString& Complemento);

// The report of the definition over the company's and the list's datasets, with the title
// "[Titulo]" and the footer's file name "[NomeArquivo]".
framework::TRelatorioPtr MontarRelatorio(platform::report::ReportDefinition Definicao,
                                         std::shared_ptr<platform::report::ReportDataset> Empresa,
                                         std::shared_ptr<platform::report::ReportDataset> Dados,
                                         const QString& Titulo, const QString& NomeArquivo);

}  // namespace relatorio_do_cliente

}  // namespace registrations
