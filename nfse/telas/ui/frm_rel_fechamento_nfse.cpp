/*
 * Builds the report in two halves that meet only by text: the layout names datasets, fields and
 * variables in brackets, and the loader creates them under the same names. The tab turns its two
 * dates into a period, has ConsultarFechamento fetch and total the notes, and passes the result to
 * Carregar, which pairs a new layout with the data. A dataset, field or variable renamed in one
 * half must be renamed in the other, as the compiler cannot see the link.
 */
#include "nfse/telas/ui/frm_rel_fechamento_nfse.h"
#include "platform/ui/editor_data.h"

#include <QDateEdit>
#include <QLabel>
#include <QVBoxLayout>

namespace nfse {

using platform::report::Element;
using platform::report::HAlign;
using platform::report::TextStyle;

namespace {

// The layout's measures are pixels of a 96-dpi page (a 1047-pixel band is the 277 mm between
// the margins); fonts are given in pixels too.
double Mm(double px) {
    return px * 25.4 / 96.0;
}
// A pixel is 1/96 inch and a point 1/72, hence 0.75: the 11-pixel body text becomes 8.25 points.
double Pontos(double px) {
    return px * 0.75;
}

const QString kFormatoValor = QStringLiteral("#,0.00");

// Carregar appends its values by position, so this order and that of its AppendRow must change
// together.
const QStringList kCamposNotas{"EMISSAO",  "NUMERO",   "RPS", "TOMADOR",
                               "SITUACAO", "SERVICOS", "ISS", "LIQUIDO"};
// Each name is a prefix, VIG or CAN, plus a suffix. The layout composes these names at run time,
// so a search for the full name does not find that use.
const QStringList kCamposTotais{"VIG_QT", "VIG_SERVICOS", "VIG_ISS", "VIG_LIQUIDO",
                                "CAN_QT", "CAN_SERVICOS", "CAN_ISS", "CAN_LIQUIDO"};

// One entry yields both the header cell and the detail cell, which keeps a heading aligned with
// its values.
struct TColuna {
    double largura;  // px
    const char* titulo;
    const char* campo;
    // True right-aligns heading and value and gives the value the money format.
    bool valor;
};

// Order here is left to right on the page. The widths add up to 1011 px of the 1047 available, so
// the columns can grow by 36 px in total before they pass the right margin.
const TColuna kColunas[] = {
    {99, "Emissão", "[EMISSAO]", false},   {86, "NFS-e", "[NUMERO]", false},
    {75, "RPS", "[RPS]", false},           {342, "Tomador", "[TOMADOR]", false},
    {96, "Situação", "[SITUACAO]", false}, {105, "Serviços (R$)", "[SERVICOS]", true},
    {101, "ISS (R$)", "[ISS]", true},      {107, "Líquido (R$)", "[LIQUIDO]", true},
};

}  // namespace

platform::report::ReportDefinition TdmFechamentoNFSe::Relatorio() {
    platform::report::ReportDefinition r;
    r.name = QStringLiteral("FechamentoNFSe");
    r.page.width = 297;
    r.page.height = 210;
    r.page.marginLeft = r.page.marginRight = r.page.marginTop = r.page.marginBottom = 10;
    const double largura = Mm(1047);
    TextStyle normal;
    normal.family = QStringLiteral("Arial");
    normal.pointSize = Pontos(11);
    // The styles are copies, so each must be taken after its source is complete: bold inherits
    // family and size from normal, and the two larger ones inherit bold.
    TextStyle negrito = normal;
    negrito.bold = true;
    TextStyle titulo = negrito;
    titulo.pointSize = Pontos(20);
    TextStyle empresa = negrito;
    empresa.pointSize = Pontos(13);

    r.title.height = Mm(80);
    r.title.Add(
        Element::Text(0, 0, largura, Mm(30), QStringLiteral("Fechamento de NFS-e"), titulo));
    r.title.Add(Element::Text(0, Mm(32), largura, Mm(22), QStringLiteral("[Empresa]"), empresa));
    r.title.Add(Element::Text(0, Mm(56), largura, Mm(20), QStringLiteral("[Periodo]"), normal));

    platform::report::DataBand linhas;
    // Must equal the name Carregar gives the dataset of notes, since the band finds its rows by
    // it.
    linhas.dataset = QStringLiteral("FechamentoNotas");
    linhas.repeatHeader = true;
    linhas.header.height = Mm(22);
    linhas.detail.height = Mm(18);
    // Runs in pixels and is converted for each cell; it ends each pass at the left edge of the
    // next column.
    double x = 0;
    for (const TColuna& c : kColunas) {
        const HAlign alinhamento = c.valor ? HAlign::Right : HAlign::Left;
        linhas.header.Add(
            Element::Text(Mm(x), 0, Mm(c.largura), Mm(20), QString::fromUtf8(c.titulo), negrito)
                .Align(alinhamento));
        Element e =
            Element::Text(Mm(x), 0, Mm(c.largura), Mm(18), QString::fromUtf8(c.campo), normal);
        e.Align(alinhamento);
        if (c.valor)
            e.Format(kFormatoValor);
        // EMISSAO carries the time of day as well; this format prints the date alone.
        if (QLatin1String(c.campo) == QLatin1String("[EMISSAO]"))
            e.Format(QStringLiteral("dd/mm/yyyy"));
        if (QLatin1String(c.campo) == QLatin1String("[TOMADOR]"))
            e.Stretch();
        linhas.detail.Add(e);
        x += c.largura;
    }
    // The band is moved from here, so header and detail cells have to be added before this point.
    r.masters.push_back(std::move(linhas));

    // The totals under the amount columns, their label right-aligned before them.
    const double inicioValores = 99 + 86 + 75 + 342 + 96;
    r.summary.height = Mm(48);
    r.summary.Add(Element::Line(0, Mm(2), largura, Mm(2), 0.3));
    // Adds one totals row at y pixels. With "Vigentes" and "VIG" the label text becomes "Vigentes
    // ([FechamentoTotais.VIG_QT])", printed as "Vigentes (3)" for three notes.
    const auto totais = [&](double y, const char* rotulo, const char* prefixo) {
        r.summary.Add(Element::Text(0, Mm(y), Mm(inicioValores), Mm(18),
                                    QStringLiteral("%1 ([FechamentoTotais.%2_QT])")
                                        .arg(QLatin1String(rotulo), QLatin1String(prefixo)),
                                    negrito)
                          .Align(HAlign::Right));
        double xv = inicioValores;
        // This order must follow kColunas: xv advances by the width of each column found and does
        // not look up its position.
        for (const char* campo : {"SERVICOS", "ISS", "LIQUIDO"}) {
            const TColuna& c =
                *std::find_if(std::begin(kColunas), std::end(kColunas), [campo](const TColuna& k) {
                    return QLatin1String(k.campo) ==
                           QStringLiteral("[%1]").arg(QLatin1String(campo));
                });
            r.summary.Add(Element::Text(Mm(xv), Mm(y), Mm(c.largura), Mm(18),
                                        QStringLiteral("[FechamentoTotais.%1_%2]")
                                            .arg(QLatin1String(prefixo), QLatin1String(campo)),
                                        negrito)
                              .Align(HAlign::Right)
                              .Format(kFormatoValor));
            xv += c.largura;
        }
    };
    // Rows start at 6 and 26 px and are 18 px high, so the second ends at 44, inside the 48 px of
    // the summary. A third row needs a taller band.
    totais(6, "Vigentes", "VIG");
    totais(26, "Canceladas", "CAN");

    r.pageFooter.height = Mm(22);
    r.pageFooter.Add(Element::Text(0, Mm(2), largura, Mm(18),
                                   QString::fromUtf8("Página [Page#] de [TotalPages#]"), normal)
                         .Align(HAlign::Right));
    return r;
}

// Fills both datasets in the column order of kCamposNotas and kCamposTotais and returns them with
// a new layout. It sums nothing: the totals are printed as ADados brings them.
framework::TRelatorioPtr TdmFechamentoNFSe::Carregar(const TDadosFechamentoNFSe& ADados,
                                                     const QString& APeriodo) {
    const auto m = [](Currency c) { return QVariant::fromValue(c); };
    auto notas = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("FechamentoNotas"), kCamposNotas);
    for (const TNotaFechamentoNFSe& n : ADados.Notas)
        notas->AppendRow({platform::base::TDateTimeToDateTime(n.Emissao), n.Numero, n.RPS,
                          n.Tomador,
                          n.Cancelada ? QStringLiteral("Cancelada") : QStringLiteral("Vigente"),
                          m(n.Servicos), m(n.ISS), m(n.Liquido)});
    auto totais = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("FechamentoTotais"), kCamposTotais);
    const TTotaisFechamentoNFSe& v = ADados.Vigentes;
    const TTotaisFechamentoNFSe& c = ADados.Canceladas;
    // A single row holds both groups, those in force first, so the summary can address each total
    // by field name alone.
    totais->AppendRow({v.Quantidade, m(v.Servicos), m(v.ISS), m(v.Liquido), c.Quantidade,
                       m(c.Servicos), m(c.ISS), m(c.Liquido)});
    auto relatorio = std::make_shared<framework::TRelatorio>();
    relatorio->Definicao = Relatorio();
    relatorio->Dados.Add(notas);
    relatorio->Dados.Add(totais);
    // Plain values: a name with quotes prints as stored.
    relatorio->Dados.variables.insert(QStringLiteral("Empresa"), ADados.Empresa);
    relatorio->Dados.variables.insert(QStringLiteral("Periodo"), APeriodo);
    return relatorio;
}

TfrmRelFechamentoNFSe::TfrmRelFechamentoNFSe(QWidget* parent, const QString& ADefinicao)
    : framework::TfrmBasicaRelatorioAba(parent),
      FConsulta(std::make_shared<TConsultaFechamentoNFSeFireDAC>(ADefinicao)) {
    setObjectName(QStringLiteral("frmRelFechamentoNFSe"));
    setWindowTitle(QStringLiteral("Fechamento de NFS-e"));
    // The cast gives null when the filter panel has no vertical layout yet; one is then created on
    // the panel.
    auto* l = qobject_cast<QVBoxLayout*>(CamposFiltros->layout());
    if (!l)
        l = new QVBoxLayout(CamposFiltros);
    const QDate hoje = QDate::currentDate();
    // Adds a caption with its date editor below it and returns the editor. The panel owns both as
    // their Qt parent, so the members set from it are plain pointers that must not be deleted.
    const auto data = [&](const char* rotulo, const char* nome, const QDate& valor) {
        auto* legenda = new QLabel(QString::fromUtf8(rotulo), CamposFiltros);
        l->addWidget(legenda);
        auto* e = new platform::ui::TEditorData(valor, CamposFiltros);
        e->setObjectName(QLatin1String(nome));
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        legenda->setBuddy(e);
        l->addWidget(e);
        return e;
    };
    // In February 2027 the two editors start on 01/02/2027 and 28/02/2027.
    edInicio = data("Emissão inicial", "edInicio", QDate(hoje.year(), hoje.month(), 1));
    edFim = data("Emissão final", "edFim", QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
}

framework::TRelatorioPtr TfrmRelFechamentoNFSe::CriarRelatorio() {
    // An invalid date leaves its side of the period at the default, and ConsultarFechamento judges
    // it.
    TPeriodoFechamentoNFSe periodo;
    if (edInicio->date().isValid())
        periodo.Inicio = platform::base::DateTimeToTDateTime(edInicio->date(), QTime(0, 0));
    // Midnight at the start of the last day, yet notes issued later that day are still listed, as
    // the tests show with 23:59:59.
    if (edFim->date().isValid())
        periodo.Fim = platform::base::DateTimeToTDateTime(edFim->date(), QTime(0, 0));
    const TDadosFechamentoNFSe dados = ConsultarFechamento(*FConsulta, periodo);
    // The caption takes the text shown in the editors, so the printed period reads as the user
    // sees it.
    return FModelo.Carregar(
        dados, QString::fromUtf8("Emissão de %1 a %2").arg(edInicio->text(), edFim->text()));
}

}  // namespace nfse
