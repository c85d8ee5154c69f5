/*
 * Builds the filter controls of a customer report tab and the parts of its printed report. The
 * building steps append to one vertical layout, so the order in which a derived tab calls them is
 * the order on screen. The free functions fill the bands of a report definition with bracketed
 * names, and DadosEmpresa and MontarRelatorio supply the data under the same names. A name changed
 * on one side must be changed on the other.
 */
#include "registrations/customers/ui/relatorio_do_cliente.h"

#include "platform/ui/editor_data.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace registrations {

using platform::report::Element;

TfrmRelatorioDoClienteAba::TfrmRelatorioDoClienteAba(QWidget* parent, const QString& Nome,
                                                     const QString& Titulo)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(Nome);
    setWindowTitle(Titulo);
    // Must exist before any building step runs, since they all add to FFiltros.
    FFiltros = new QVBoxLayout(CamposFiltros);
    FFiltros->setContentsMargins(0, 0, 0, 0);
}

QString TfrmRelatorioDoClienteAba::TituloSituacaoEPeriodo(const QString& Situacao,
                                                          const QString& Periodo) const {
    QString t = QStringLiteral("Situação: ") + Situacao;
    // The checkbox is read without a test, so CriarPeriodo must have run before a title is asked
    // for.
    if (chkPeriodo->isChecked())
        t += QStringLiteral(", %1 entre %2 e %3")
                 .arg(Periodo, edInicio->Data().toString(QStringLiteral("dd/MM/yyyy")),
                      edFim->Data().toString(QStringLiteral("dd/MM/yyyy")));
    return t;
}

void TfrmRelatorioDoClienteAba::Rotular(const QString& Texto, QWidget* Editor) {
    auto* r = new QLabel(Texto, CamposFiltros);
    r->setBuddy(Editor);
    FFiltros->addWidget(r);
    FFiltros->addWidget(Editor);
}

// The header's template calls only this step, AcrescentarCliente and RotularClientes, so a forward
// declaration of QComboBox is enough there. The box is created here first, because
// AcrescentarCliente adds to it.
void TfrmRelatorioDoClienteAba::CriarClientes() {
    cbCliente = new QComboBox(CamposFiltros);
    // Item data 0 marks the choice of all customers; the other items carry their customer's code.
    cbCliente->addItem(QStringLiteral("Todos os clientes"), 0);
}

void TfrmRelatorioDoClienteAba::AcrescentarCliente(int Codigo, const QString& Nome) {
    // The code is filled in first and the name last, so a percent sign with a digit in a name is
    // not taken for a placeholder.
    cbCliente->addItem(QStringLiteral("%1 - %2").arg(Codigo).arg(Nome), Codigo);
}

void TfrmRelatorioDoClienteAba::RotularClientes() {
    Rotular(QStringLiteral("Cliente"), cbCliente);
}

void TfrmRelatorioDoClienteAba::CriarPeriodo() {
    chkPeriodo = new QCheckBox(QStringLiteral("Filtrar por período"), CamposFiltros);
    FFiltros->addWidget(chkPeriodo);
    edInicio = new platform::ui::TEditorData(CamposFiltros);
    edFim = new platform::ui::TEditorData(CamposFiltros);
    edInicio->DefinirData(QDate::currentDate());
    edFim->DefinirData(QDate::currentDate());
    Rotular(QStringLiteral("Data inicial"), edInicio);
    Rotular(QStringLiteral("Data final"), edFim);
}

namespace relatorio_do_cliente {

platform::report::TextStyle Estilo(double Pontos, bool Negrito) {
    platform::report::TextStyle s;
    s.pointSize = Pontos;
    s.bold = Negrito;
    return s;
}

platform::report::ReportDefinition ModeloComEmpresa() {
    platform::report::ReportDefinition r;
    r.name = QStringLiteral("Modelo");
    // Leaves room for the two company lines, which end at 6 + 5 = 11.
    r.title.height = 12;
    EmpresaNoTitulo(r.title);
    return r;
}

void EmpresaNoTitulo(platform::report::Band& t) {
    t.Add(Element::Text(0, 0, 150, 6, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"),
                        Estilo(11, true)));
    t.Add(Element::Text(0, 6, 150, 5,
                        QStringLiteral("[DBEmpresa.EMP_ENDERECO] [DBEmpresa.EMP_NUMERO] "
                                       "[DBEmpresa.EMP_COMPLEMENTO]"),
                        Estilo(8)));
}

// The header band stacks the heading (0 to 6), the title variable (6 to 11), the column titles (12
// to 17) and the rule at 17.5 within its height of 18. A column's title and field share the same x
// and width, so they line up across the two bands.
void ListarColunas(platform::report::ReportDefinition& r, const QString& Cabecalho,
                   const QString& Dataset, const QVector<TColunaRelatorio>& Colunas) {
    using platform::report::HAlign;
    auto& h = r.pageHeader;
    h.height = 18;
    h.Add(Element::Text(0, 0, 190, 6, Cabecalho, Estilo(11, true)).Align(HAlign::Center));
    h.Add(Element::Text(0, 6, 190, 5, QStringLiteral("[Titulo]"), Estilo(8)).Align(HAlign::Center));
    platform::report::DataBand d;
    d.dataset = Dataset;
    d.detail.height = 5;
    for (const TColunaRelatorio& c : Colunas) {
        // A format such as ,0.00 marks a value column; the default empty format fails the test and
        // leaves the alignment untouched.
        const bool valor = QByteArray(c.formato).startsWith(',');
        Element titulo =
            Element::Text(c.x, 12, c.w, 5, QString::fromUtf8(c.titulo), Estilo(7, true));
        Element campo = Element::Text(c.x, 0, c.w, 5, QString::fromLatin1(c.campo), Estilo(7));
        // The format is dereferenced, so it must point to at least an empty string and not be
        // null.
        if (*c.formato)
            campo.Format(QString::fromLatin1(c.formato));
        if (valor) {
            titulo.Align(HAlign::Right);
            campo.Align(HAlign::Right);
        }
        h.Add(titulo);
        d.detail.Add(campo);
    }
    h.Add(Element::Line(0, 17.5, 190, 17.5, 0.2));
    r.masters.push_back(std::move(d));
}

void RodapeArquivoEPaginas(platform::report::Band& r) {
    r.height = 6;
    r.Add(Element::Text(0, 1, 100, 5, QStringLiteral("[NomeArquivo]"), Estilo(7)));
    r.Add(Element::Text(100, 1, 90, 5, QStringLiteral("Página [Page#] de [TotalPages#]"), Estilo(7))
              .Align(platform::report::HAlign::Right));
}

std::shared_ptr<platform::report::ReportDataset> DadosEmpresa(const QString& RazaoSocial,
                                                              const QString& Endereco,
                                                              const QString& Numero,
                                                              const QString& Complemento) {
    auto empresa = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("DBEmpresa"),
        QStringList{"EMP_RAZAOSOCIAL", "EMP_ENDERECO", "EMP_NUMERO", "EMP_COMPLEMENTO"});
    // The values must stand in the order of the field names above.
    empresa->AppendRow({RazaoSocial, Endereco, Numero, Complemento});
    return empresa;
}

framework::TRelatorioPtr MontarRelatorio(platform::report::ReportDefinition Definicao,
                                         std::shared_ptr<platform::report::ReportDataset> Empresa,
                                         std::shared_ptr<platform::report::ReportDataset> Dados,
                                         const QString& Titulo, const QString& NomeArquivo) {
    auto r = std::make_shared<framework::TRelatorio>();
    r->Definicao = std::move(Definicao);
    // ListarColunas stores only a dataset name in the definition, so the dataset added here must
    // carry that name.
    r->Dados.Add(std::move(Empresa)).Add(std::move(Dados));
    r->Dados.variables.insert(QStringLiteral("Titulo"), Titulo);
    r->Dados.variables.insert(QStringLiteral("NomeArquivo"), NomeArquivo);
    return r;
}

}  // namespace relatorio_do_cliente

}  // namespace registrations
