/*
 * Builds the supplier listing and its data when the report tab asks for it. CriarRelatorio runs
 * the query held in FConsulta and hands the result to Carregar, which copies it into two in-memory
 * datasets and joins them to the layout from Relatorio. Layout and data meet by name alone, so a
 * dataset, column or variable renamed in Carregar must also be renamed in the bracketed
 * expressions of the layout.
 */
#include "registrations/suppliers/ui/frm_rel_fornecedor.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/report/report_dataset.h"

namespace registrations {

namespace {

using platform::report::Element;
using platform::report::HAlign;
using platform::report::TextStyle;

// The fields are wide texts of 255 characters.
QString Texto255(const QString& texto) {
    // A longer text is cut without an error: 300 characters lose their last 45, while a shorter
    // text passes whole.
    return texto.left(255);
}

}  // namespace

// Positions and widths are in millimetres inside the margins: 210 of A4 less two margins of 10
// leaves the 190 that the lines span.
platform::report::ReportDefinition TdmRelatorioFornecedor::Relatorio() {
    platform::report::ReportDefinition r;
    r.name = QStringLiteral("relFornecedores");
    TextStyle empresa;
    empresa.pointSize = 12;
    empresa.bold = true;
    TextStyle normal;
    normal.pointSize = 9;
    TextStyle titulo;
    titulo.pointSize = 14;
    titulo.bold = true;
    titulo.hAlign = HAlign::Center;
    // This copies normal as it stands here, so a size set on normal further down would not reach
    // the right-aligned texts.
    TextStyle direita = normal;
    direita.hAlign = HAlign::Right;
    r.title.height = 26;
    // The title has no dataset of its own, so its fields carry the DBEmpresa prefix; the supplier
    // band below names its dataset and uses bare column names.
    r.title.Add(
        Element::Text(0, 0, 150, 6, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"), empresa));
    r.title.Add(Element::Text(0, 6, 150, 5,
                              QStringLiteral("[DBEmpresa.EMP_ENDERECO] [DBEmpresa.EMP_NUMERO] "
                                             "[DBEmpresa.EMP_COMPLEMENTO]"),
                              normal));
    r.title.Add(Element::Text(150, 0, 40, 5, QStringLiteral("[Date]"), direita)
                    .Format(QStringLiteral("dd/mm/yy")));
    r.title.Add(Element::Text(150, 5, 40, 5, QStringLiteral("[Time]"), direita)
                    .Format(QStringLiteral("hh:mm")));
    r.title.Add(Element::Text(0, 13, 190, 8, QStringLiteral("[Titulo]"), titulo));
    r.title.Add(Element::Line(0, 24, 190, 24, 0.4));

    TextStyle cabecalho = normal;
    cabecalho.bold = true;
    r.pageHeader.height = 7;
    // The headings share left edges and widths with the detail cells below, so a column must be
    // moved in both places. Each starts 2 mm after the one before ends: 20 + 95 = 115, then 117.
    r.pageHeader.Add(Element::Text(0, 1, 18, 5, QString::fromUtf8("Código"), cabecalho));
    r.pageHeader.Add(Element::Text(20, 1, 95, 5, QString::fromUtf8("Razão Social"), cabecalho));
    r.pageHeader.Add(Element::Text(117, 1, 28, 5, QStringLiteral("Telefone"), cabecalho));
    r.pageHeader.Add(Element::Text(147, 1, 43, 5, QStringLiteral("Cidade / UF"), cabecalho));
    r.pageHeader.Add(Element::Line(0, 6.5, 190, 6.5));

    platform::report::DataBand fornecedores;
    fornecedores.dataset = QStringLiteral("DBFornecedor");
    fornecedores.detail.height = 5;
    fornecedores.detail.Add(Element::Text(0, 0, 18, 5, QStringLiteral("[FOR_IDFORNECEDOR]"), normal)
                                .Format(QStringLiteral("00000")));
    fornecedores.detail.Add(
        Element::Text(20, 0, 95, 5, QStringLiteral("[FOR_RAZAOSOCIAL]"), normal));
    fornecedores.detail.Add(Element::Text(117, 0, 28, 5, QStringLiteral("[FOR_FONE]"), normal)
                                .Mask(QStringLiteral("\\(99\\) 9999\\.9999;0;_")));
    fornecedores.detail.Add(
        Element::Text(147, 0, 43, 5, QStringLiteral("[FOR_ENDCIDADE]/[FOR_ENDUF]"), normal));
    r.masters.push_back(std::move(fornecedores));

    r.pageFooter.height = 10;
    r.pageFooter.Add(Element::Line(0, 1, 190, 1));
    r.pageFooter.Add(Element::Text(0, 2, 100, 5, QStringLiteral("[NomeArquivo]"), normal));
    r.pageFooter.Add(Element::Text(120, 2, 70, 5,
                                   QString::fromUtf8("Página [Page#] de [TotalPages#]"), direita));
    return r;
}

// New datasets replace the members on each call, so rows from an earlier report are not carried
// over.
framework::TRelatorioPtr TdmRelatorioFornecedor::Carregar(const TDadosRelatorioFornecedor& Dados) {
    FEmpresa = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("DBEmpresa"),
        QStringList{QStringLiteral("EMP_RAZAOSOCIAL"), QStringLiteral("EMP_ENDERECO"),
                    QStringLiteral("EMP_NUMERO"), QStringLiteral("EMP_COMPLEMENTO")});
    // Values are matched to columns by position, so this order must follow the column list above.
    // The company gives exactly one row.
    FEmpresa->AppendRow({Texto255(Dados.Empresa.RazaoSocial), Texto255(Dados.Empresa.Endereco),
                         Texto255(Dados.Empresa.Numero), Texto255(Dados.Empresa.Complemento)});
    FFornecedores = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("DBFornecedor"),
        QStringList{QStringLiteral("FOR_IDFORNECEDOR"), QStringLiteral("FOR_RAZAOSOCIAL"),
                    QStringLiteral("FOR_ENDCIDADE"), QStringLiteral("FOR_ENDUF"),
                    QStringLiteral("FOR_FONE")});
    // The telephone comes last here although it is printed third, because the order is that of the
    // column list. The code goes in uncut, unlike the texts.
    for (const TLinhaRelatorioFornecedor& l : Dados.Fornecedores)
        FFornecedores->AppendRow({l.Codigo, Texto255(l.RazaoSocial), Texto255(l.Cidade),
                                  Texto255(l.UnidadeFederativa), Texto255(l.Telefone)});
    auto relatorio = std::make_shared<framework::TRelatorio>();
    relatorio->Definicao = Relatorio();
    relatorio->Dados.Add(FEmpresa);
    relatorio->Dados.Add(FFornecedores);
    // These two names feed [Titulo] in the title and [NomeArquivo] in the page footer.
    relatorio->Dados.variables.insert(QStringLiteral("Titulo"),
                                      QString::fromUtf8("Relatório de Fornecedores"));
    relatorio->Dados.variables.insert(QStringLiteral("NomeArquivo"),
                                      QStringLiteral("Fornecedores"));
    return relatorio;
}

TfrmRelFornecedor::TfrmRelFornecedor(QWidget* parent) : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmRelFornecedor"));
    setWindowTitle(QString::fromUtf8("Relatório de Fornecedores"));
    // A query is set from the start because CriarRelatorio dereferences FConsulta without a check.
    FConsulta = std::make_unique<TConsultaRelatorioFornecedorFireDAC>(framework::kDefinicaoConexao);
}

TfrmRelFornecedor::~TfrmRelFornecedor() = default;

void TfrmRelFornecedor::DefinirConsulta(std::unique_ptr<IConsultaRelatorioFornecedor> Consulta) {
    // Takes ownership and destroys the previous query. Consulta must not be null, and it affects
    // only reports created afterwards.
    FConsulta = std::move(Consulta);
}

framework::TRelatorioPtr TfrmRelFornecedor::CriarRelatorio() {
    try {
        return FRelatorio.Carregar(DadosRelatorioFornecedor(*FConsulta));
    } catch (const platform::db::DbError& e) {
        // The empty result is recognised by its message text, so the query must throw exactly
        // kRelatorioFornecedorVazio for it to become an ERelatorio. The bare throw below passes
        // other database errors on with their original type.
        if (QString::fromUtf8(e.what()) == kRelatorioFornecedorVazio)
            throw framework::ERelatorio(kRelatorioFornecedorVazio);
        throw;
    }
}

}  // namespace registrations
