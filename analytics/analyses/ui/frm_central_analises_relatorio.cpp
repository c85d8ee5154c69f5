/*
 * Builds the printable preview of an analysis result and saves the same result as a spreadsheet.
 * Carregar turns the result into flat rows, each carrying its block's headings and six cell texts,
 * and binds them by field name to the bands laid out in Modelo. Configurar has to run first: it
 * loads the report and keeps title, criteria and result in the form. CriarRelatorio then hands out
 * copies of that report, while the Excel path goes back to the kept result and not to the report
 * rows.
 */
#include "analytics/analyses/ui/frm_central_analises_relatorio.h"

#include <QToolButton>

#include "analytics/analyses/core/blocos_relatorio_analise.h"
#include "analytics/analyses/ui/exportacao_analise.h"
#include "platform/report/display_format.h"
#include "platform/ui/dialogo_arquivo.h"

namespace analytics {
namespace {

using platform::report::Band;
using platform::report::DataBand;
using platform::report::Element;
using platform::report::Group;
using platform::report::LiteralText;
using platform::report::TextStyle;

// Ties the dataset filled in Carregar to the data band in Modelo; both sides must use the same
// name or the band finds no rows.
const QString kLinhas = QStringLiteral("Linhas");

Element Texto(double x, double y, double w, double h, const QString& t, double pontos = 8,
              bool negrito = false) {
    TextStyle s;
    s.pointSize = pontos;
    s.bold = negrito;
    s.wordWrap = true;
    return Element::Text(x, y, w, h, t, s);
}

}  // namespace

platform::report::ReportDefinition TdmCentralAnalisesRelatorio::Modelo() {
    platform::report::ReportDefinition r;
    r.name = QStringLiteral("Relatorio");
    r.page.width = 297;
    r.page.height = 210;
    // Everything below is placed relative to the width left between the margins, so a margin
    // change moves the columns along with it.
    const double largura = r.page.width - r.page.marginLeft - r.page.marginRight;
    Band& cab = r.pageHeader;
    cab.height = 30;
    // A bracketed name is filled from a variable that Carregar inserts, so renaming one here means
    // renaming it there too. The six lines are stacked without gaps: the title takes 0 to 6, the
    // others 4.5 each, and the last ends at 28.5 within the height of 30.
    cab.Add(Texto(0, 0, largura, 6, QStringLiteral("[Titulo]"), 12, true).Named("Titulo"));
    cab.Add(Texto(0, 6, largura, 4.5, QStringLiteral("[Empresa]")).Named("Empresa"));
    cab.Add(
        Texto(0, 10.5, largura, 4.5, QStringLiteral("[Criterios]")).Stretch().Named("Criterios"));
    cab.Add(Texto(0, 15, largura, 4.5, QStringLiteral("[Contexto]")).Stretch().Named("Contexto"));
    cab.Add(Texto(0, 19.5, largura, 4.5, QStringLiteral("[Atualizacao]")).Named("Atualizacao"));
    cab.Add(Texto(0, 24, largura, 4.5, QStringLiteral("[Abrangencia]")).Named("Abrangencia"));

    DataBand registros;
    registros.dataset = kLinhas;
    Group bloco;
    // A change of Faixa in consecutive rows closes one block and opens the next, so the rows of a
    // block must stay together in the dataset.
    bloco.field = QStringLiteral("Faixa");
    bloco.repeatHeader = true;
    bloco.header.startNewPage = true;
    bloco.header.height = 11;
    bloco.header.Add(
        Texto(0, 0, largura, 5, QStringLiteral("[Bloco]"), 8, true).Named("NomeBloco"));
    // The row number takes the first 20 units and six equal columns share the rest. With a usable
    // width of 260, coluna is 40 and column s = 2 starts at 20 + 2 * 40 = 100. The detail band
    // repeats this arithmetic, which keeps values under their headings.
    const double coluna = (largura - 20) / 6;
    bloco.header.Add(
        Texto(0, 5.5, 20, 5, LiteralText(QStringLiteral("Linha")), 8, true).Named("CabLinha"));
    for (int s = 0; s < 6; ++s) {
        bloco.header.Add(
            Texto(20 + s * coluna, 5.5, coluna, 5, QStringLiteral("[H%1]").arg(s), 8, true)
                .Named(QStringLiteral("Cab%1").arg(s)));
    }
    // The group is copied into the band here, and the band into the definition further down, so
    // each has to be complete before its push_back.
    registros.groups.push_back(bloco);
    registros.detail.height = 4.5;
    registros.detail.Add(Texto(0, 0, 20, 4.5, QStringLiteral("[Linha]")).Named("NumeroLinha"));
    for (int s = 0; s < 6; ++s) {
        registros.detail.Add(Texto(20 + s * coluna, 0, coluna, 4.5, QStringLiteral("[C%1]").arg(s))
                                 .Stretch()
                                 .Named(QStringLiteral("Valor%1").arg(s)));
    }
    r.masters.push_back(registros);
    r.pageFooter.height = 6;
    r.pageFooter.Add(Texto(0, 1, largura, 4.5, QString::fromUtf8("Página [Page#] de [TotalPages#]"))
                         .Align(platform::report::HAlign::Right)
                         .Named("PaginaAtual"));
    return r;
}

framework::TRelatorioPtr TdmCentralAnalisesRelatorio::Carregar(
    const QString& Titulo, const QString& Criterios, const TResultadoAnalise& Dados) const {
    // Comes first because it throws for a result without columns, before any part of the report
    // exists.
    const QVector<TLinhaBlocoRelatorioAnalise> linhas = LinhasRelatorioAnalise(Dados);
    auto r = std::make_shared<framework::TRelatorio>();
    r->Definicao = Modelo();
    // AppendRow below matches values to these fields by position: Faixa, Bloco, Linha, then H0 to
    // H5, then C0 to C5. A row therefore needs exactly six entries in H, or its cells would slide
    // into the wrong fields.
    QStringList campos = {QStringLiteral("Faixa"), QStringLiteral("Bloco"),
                          QStringLiteral("Linha")};
    for (int s = 0; s < 6; ++s) {
        campos << QStringLiteral("H%1").arg(s);
    }
    for (int s = 0; s < 6; ++s) {
        campos << QStringLiteral("C%1").arg(s);
    }
    auto dados = std::make_shared<platform::report::ReportDataset>(kLinhas, campos);
    for (const auto& l : linhas) {
        QVector<QVariant> linha = {l.Faixa, l.Bloco, l.Linha};
        for (const QString& h : l.H) {
            linha << h;
        }
        for (const QString& c : l.C) {
            linha << c;
        }
        dados->AppendRow(linha);
    }
    r->Dados.Add(dados);
    auto& v = r->Dados.variables;
    v.insert(QStringLiteral("Titulo"), Titulo);
    v.insert(QStringLiteral("Empresa"), Dados.Empresa);
    v.insert(QStringLiteral("Criterios"), Criterios);
    v.insert(QStringLiteral("Contexto"), Dados.Contexto);
    v.insert(QStringLiteral("Atualizacao"),
             QStringLiteral("Consultado em ") +
                 platform::report::FormatDateTime(
                     QStringLiteral("dd/mm/yyyy hh:nn:ss"),
                     platform::base::TDateTimeToDateTime(Dados.ConsultadoEm),
                     platform::base::TFormatSettings::Brazilian()));
    // Counts rows of the result, not of the report dataset, where a result row comes back once per
    // column block.
    v.insert(QStringLiteral("Abrangencia"),
             QString::fromUtf8("%1 linhas exibidas de %2. Total do recorte antes do ranking ou "
                               "paginação.")
                 .arg(Dados.Linhas.size())
                 .arg(Dados.GruposAntesDoRanking));
    v.insert(QStringLiteral("NomeArquivo"), QStringLiteral("CentralAnalises"));
    return r;
}

TfrmCentralAnalisesRelatorio::TfrmCentralAnalisesRelatorio(QWidget* parent)
    : TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("TfrmCentralAnalisesRelatorio"));
    setWindowTitle(QString::fromUtf8("Prévia da Central de Análises"));
    // Drops the connections made so far, otherwise one click would also run the handler set up by
    // the base class.
    btExcel->disconnect();
    btExcel->setToolTip(QStringLiteral("Exportar Excel"));
    btExcel->setStatusTip(QString::fromUtf8(
        "Salva o título, os critérios e os dados da análise em uma planilha XLSX."));
    connect(btExcel, &QToolButton::clicked, this, &TfrmCentralAnalisesRelatorio::ExcelAnaliseClick);
}

void TfrmCentralAnalisesRelatorio::Configurar(const QString& Titulo, const QString& Criterios,
                                              bool PodeExportar, const TResultadoAnalise& Dados) {
    // Loading before the fields are assigned means that an exception for a result without columns
    // leaves the previous report, title and data as they were.
    FRelatorio = FModelo.Carregar(Titulo, Criterios, Dados);
    FTitulo = Titulo;
    FCriterios = Criterios;
    FDados = Dados;
    SetPodeExportar(PodeExportar);
}

framework::TRelatorioPtr TfrmCentralAnalisesRelatorio::CriarRelatorio() {
    // The data was loaded by Configurar; a new generation shows the same data.
    if (!FRelatorio) {
        FRelatorio = FModelo.Carregar(FTitulo, FCriterios, FDados);
    }
    // The copy starts without prepared pages, so it is laid out anew, while resetting them does
    // not touch the report kept in FRelatorio.
    auto copia = std::make_shared<framework::TRelatorio>(*FRelatorio);
    copia->Preparado.reset();
    return copia;
}

void TfrmCentralAnalisesRelatorio::ExcelAnaliseClick() {
    if (!btExcel->isEnabled() || !PodeExportar()) {
        return;
    }
    const QString arquivo = platform::ui::EscolherArquivoParaSalvar(
        this, windowTitle(), QStringLiteral("CentralAnalises.xlsx"),
        QStringLiteral("Planilha Excel (*.xlsx)"));
    if (!arquivo.isEmpty()) {
        // The comparison ignores case: "vendas" becomes "vendas.xlsx", while "Vendas.XLSX" stays
        // as typed.
        ExcelAnalise(arquivo.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)
                         ? arquivo
                         : arquivo + QStringLiteral(".xlsx"));
    }
}

bool TfrmCentralAnalisesRelatorio::ExcelAnalise(const QString& Arquivo) {
    // Checked here as well as in the click handler, because this method is public and can be
    // called without the button.
    if (!PodeExportar()) {
        return false;
    }
    ExportarXLSXAnalise(Arquivo, FTitulo, FCriterios, {}, FDados);
    return true;
}

}  // namespace analytics
