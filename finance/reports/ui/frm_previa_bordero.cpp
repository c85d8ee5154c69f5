/*
 * Prints a payment batch as a list of its titles with a total. The tab asks for the batch by its
 * code, turns the answer into two datasets, company and lines, and joins them to a fixed page
 * layout. Layout and data meet only by name: the fields in square brackets, the dataset of the
 * band and the column of the sum must match what Carregar fills. The code has to be set on the tab
 * before the report is created.
 */
#include "finance/reports/ui/frm_previa_bordero.h"

#include "finance/reports/ui/passos_relatorio.h"

#include "framework/session/store/usuario.h"
#include "framework/shell/ui/frm_principal_abas.h"

namespace finance {

using platform::report::Aggregate;
using platform::report::AggregateKind;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::ReportDataset;
using platform::report::TextStyle;

// Builds the layout without any data. Positions and widths are measured in a band 190 wide: the
// columns start at 0, 112 and 160, and the last one ends at 160 + 30 = 190, level with the rules.
platform::report::ReportDefinition TdmRelatorioBordero::Relatorio() {
    platform::report::ReportDefinition r;
    r.name = QString::fromUtf8("Borderô de pagamento");
    TextStyle normal;
    normal.pointSize = 9;
    TextStyle negrito = normal;
    negrito.bold = true;
    TextStyle grande = negrito;
    grande.pointSize = 12;
    r.title.height = 30;
    r.title.Add(Element::Text(0, 0, 150, 6, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"), grande));
    r.title.Add(Element::Text(0, 6, 150, 5,
                              QStringLiteral("[DBEmpresa.EMP_ENDERECO], [DBEmpresa.EMP_NUMERO] "
                                             "[DBEmpresa.EMP_COMPLEMENTO]"),
                              normal));
    // Date and time are fields of the report engine and not columns of a dataset; each display
    // format applies to its own element.
    r.title.Add(Element::Text(150, 0, 40, 5, QStringLiteral("[Date]"), normal)
                    .Format(QStringLiteral("dd/mm/yyyy"))
                    .Align(HAlign::Right));
    r.title.Add(Element::Text(150, 5, 40, 5, QStringLiteral("[Time]"), normal)
                    .Format(QStringLiteral("hh:mm"))
                    .Align(HAlign::Right));
    r.title.Add(Element::Line(0, 13, 190, 13, 0.4));
    r.title.Add(Element::Text(0, 15, 190, 7,
                              QString::fromUtf8("BORDERÔ DE PAGAMENTO - CONTAS A PAGAR"), grande)
                    .Align(HAlign::Center));
    platform::report::DataBand linhas;
    linhas.dataset = QStringLiteral("DBBordero");
    // Prints the column headings again on each further page of a long batch.
    linhas.repeatHeader = true;
    linhas.header.height = 7;
    linhas.header.Add(
        Element::Text(0, 0, 110, 5, QStringLiteral("Fornecedor/Favorecido"), negrito));
    linhas.header.Add(Element::Text(112, 0, 48, 5, QStringLiteral("Documentos"), negrito));
    linhas.header.Add(
        Element::Text(160, 0, 30, 5, QStringLiteral("Valor R$"), negrito).Align(HAlign::Right));
    linhas.header.Add(Element::Line(0, 6, 190, 6, 0.2));
    linhas.detail.height = 5;
    linhas.detail.Add(Element::Text(0, 0, 110, 5, QStringLiteral("[FOR_RAZAOSOCIAL]"), normal));
    linhas.detail.Add(Element::Text(112, 0, 48, 5, QStringLiteral("[PAG_NUMDOCUMENTO]"), normal));
    linhas.detail.Add(Element::Text(160, 0, 30, 5, QStringLiteral("[PAG_VALOR]"), normal)
                          .Format(QStringLiteral(",0.00"))
                          .Align(HAlign::Right));
    // The band is moved into the definition, so linhas must be complete by now and is not used
    // afterwards.
    r.masters.push_back(std::move(linhas));
    // Adds up PAG_VALOR over the rows under the name SomaValor, which the summary below prints.
    // Renaming one without the other breaks the total.
    r.aggregates = {
        {QStringLiteral("SomaValor"), AggregateKind::Sum, QStringLiteral("PAG_VALOR"), {}}};
    r.summary.height = 9;
    r.summary.Add(Element::Line(0, 1, 190, 1, 0.2));
    r.summary.Add(Element::Text(100, 2, 60, 6, QString::fromUtf8("Total do BORDERÔ:"), negrito)
                      .Align(HAlign::Right));
    r.summary.Add(Element::Text(160, 2, 30, 6, QStringLiteral("[SomaValor]"), negrito)
                      .Format(QStringLiteral(",0.00"))
                      .Align(HAlign::Right));
    r.pageFooter.height = 6;
    r.pageFooter.Add(Element::Line(0, 0, 190, 0, 0.2));
    r.pageFooter.Add(Element::Text(0, 1, 100, 5, QStringLiteral("[NomeArquivo]"), normal));
    r.pageFooter.Add(
        Element::Text(100, 1, 90, 5, QString::fromUtf8("Página [Page#] de [TotalPages#]"), normal)
            .Align(HAlign::Right));
    return r;
}

// Puts the batch into the form the layout expects. The dataset name must equal the one of the data
// band, and the three column names are the fields its detail prints.
framework::TRelatorioPtr TdmRelatorioBordero::Carregar(const TDadosRelatorioBordero& d,
                                                       int Codigo) const {
    auto empresa = leiaute::DadosEmpresa(d.Empresa, d.Endereco, d.Numero, d.Complemento);
    auto linhas = std::make_shared<ReportDataset>(
        QStringLiteral("DBBordero"),
        QStringList{"FOR_RAZAOSOCIAL", "PAG_NUMDOCUMENTO", "PAG_VALOR"});
    // The values follow the order of the column names above; the amount stays a Currency so that
    // the sum and the number format work on a number and not on text.
    for (const TLinhaRelatorioBordero& l : d.Linhas)
        linhas->AppendRow({l.Fornecedor, l.Documento, QVariant::fromValue(l.Valor)});
    auto relatorio = std::make_shared<framework::TRelatorio>();
    relatorio->Definicao = Relatorio();
    relatorio->Dados.Add(empresa).Add(linhas);
    // The batch code becomes part of the document's name: code 3 gives "Borderô de pagamento 3",
    // which the page footer prints.
    leiaute::NomearRelatorio(*relatorio, QString(),
                             QString::fromUtf8("Borderô de pagamento %1").arg(Codigo));
    return relatorio;
}

TfrmPreviaBordero::TfrmPreviaBordero(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent),
      FConsulta(std::make_unique<TConsultaRelatorioBorderoFireDAC>()) {
    setObjectName(QStringLiteral("frmPreviaBordero"));
    setWindowTitle(QString::fromUtf8("Borderô de pagamento"));
}

// Takes ownership of the new source. CriarRelatorio dereferences it without a check, so it must
// not be null.
void TfrmPreviaBordero::DefinirConsulta(std::unique_ptr<IConsultaRelatorioBordero> Consulta) {
    FConsulta = std::move(Consulta);
}

// Queries again each time it is called. A tab whose code was never set still has 0, which the
// query refuses with a message.
framework::TRelatorioPtr TfrmPreviaBordero::CriarRelatorio() {
    return FRelatorio.Carregar(ConsultarRelatorioBordero(*FConsulta, FCodigo), FCodigo);
}

// The code is copied into the callback, which hands it to the tab; the caller's variable may be
// gone by then.
TfrmPreviaBordero* TfrmPreviaBordero::Exibir(int Codigo) {
    return AbrirPeloMenu<TfrmPreviaBordero>(
        framework::JanelaPrincipal(), framework::UsuarioSessao(),
        QStringLiteral("btnFinPagarBordero"),
        [Codigo](TfrmPreviaBordero& aba) { aba.DefinirCodigo(Codigo); });
}

}  // namespace finance
