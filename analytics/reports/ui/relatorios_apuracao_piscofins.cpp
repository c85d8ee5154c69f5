/*
 * Builds the PIS and Cofins report in two forms, one line per item grouped by day or one line per
 * date, from a single layout routine. A flag chooses the leading columns, the data set name and
 * whether there is a day group; the tax columns are common to both. One column table drives
 * captions, cells, aggregates and total lines, so these stay aligned with each other. Carregar
 * picks the form from the filter and fills a data set whose name must match the one that layout
 * was bound to.
 */
#include "analytics/reports/ui/relatorios_apuracao_piscofins.h"

#include "analytics/reports/ui/elementos_relatorio.h"
#include "framework/forms/ui/relatorio_padrao.h"

namespace analytics {

using elementos::Legenda;
using elementos::Texto;
using platform::report::Aggregate;
using platform::report::AggregateKind;
using platform::report::DataBand;
using platform::report::Element;
using platform::report::HAlign;

namespace {

// The item layout reads the first name and the daily layout the second; Carregar makes the same
// choice when it names its rows.
const QString kItens = QStringLiteral("DBApuracaoPisCofins");
const QString kDiario = QStringLiteral("DBApuracaoPisCofinsDiario");
const QString kNumero = QStringLiteral(",0.00");

// numero sets right alignment and the number format, while soma also gives the column its
// aggregates and a place in the total lines.
struct TColuna {
    const char* legenda;
    const char* campo;
    double x, w;
    bool numero, soma;
};

// The columns of both layouts after the product (or the date): values summed, rates not.
const TColuna kValores[] = {{"Valor Total", "VLR_TOTAL", 0, 25, true, true},
                            {"Base Cofins", "VLR_BASE_COFINS", 25, 24, true, true},
                            {"Aliq. Cofins", "COFINS_ALIQUOTA", 49, 18, true, false},
                            {"Valor Cofins", "VLR_COFINS", 67, 24, true, true},
                            {"Base PIS", "VLR_BASE_PIS", 91, 24, true, true},
                            {"Aliq. PIS", "PIS_ALIQUOTA", 115, 18, true, false},
                            {"Valor PIS", "VLR_PIS", 133, 26, true, true}};

// The tax columns start at 118 in both forms, so they print in the same place. The last one runs
// from 118 + 133 = 251 to 277. In the daily form the space between 40 and 118 stays blank.
std::vector<TColuna> Colunas(bool itens) {
    std::vector<TColuna> c;
    double x = 0;
    if (itens) {
        c = {{"Código", "ID_PRODUTO", 0, 16, false, false},
             {"Descrição do Produto", "DESCRICAO", 16, 80, false, false},
             {"Quantidade", "QUANTIDADE", 96, 22, true, true}};
        x = 118;
    } else {
        c = {{"Data", "DATA", 0, 40, false, false}};
        x = 118;
    }
    // Taken by value because x is shifted; the shared table keeps positions relative to 0.
    for (TColuna v : kValores) {
        v.x += x;
        c.push_back(v);
    }
    return c;
}

// Name of an aggregate, such as G_VLR_PIS for the day and T_VLR_PIS for the report. Layout
// declares the sum and Somas prints it through this one function, so the names cannot drift apart.
QString Soma(const char* escopo, const TColuna& c) {
    return QStringLiteral("%1_%2").arg(QString::fromLatin1(escopo), QString::fromLatin1(c.campo));
}

// Total line for one scope. It prints a sum for each column marked soma, so an aggregate with the
// same scope letter must exist on the group or report that receives the band. The label is 96 wide
// and stops where the quantity column begins.
platform::report::Band Somas(const std::vector<TColuna>& colunas, const char* escopo,
                             const QString& rotulo, bool comData) {
    platform::report::Band b;
    b.height = 6;
    b.Add(Element::Line(0, 0.5, 277, 0.5, 0.3));
    Element r = Texto(0, 1, 96, rotulo, true);
    // The date format is for a label that contains [DATA]; the report's closing label has none.
    if (comData)
        r.Format(QStringLiteral("dd/mm/yyyy"));
    b.Add(r);
    for (const TColuna& c : colunas)
        if (c.soma)
            b.Add(Texto(c.x, 1, c.w, QStringLiteral("[%1]").arg(Soma(escopo, c)), true)
                      .Format(kNumero)
                      .Align(HAlign::Right));
    return b;
}

platform::report::ReportDefinition Layout(bool itens) {
    const QString dataset = itens ? kItens : kDiario;
    auto r = framework::RelatorioPadrao(
        itens ? QStringLiteral("relApuracaoPisCofins") : QStringLiteral("relTotalDia"),
        itens ? QString::fromUtf8("APURAÇÃO DE PIS E COFINS")
              : QString::fromUtf8("APURAÇÃO DE PIS E COFINS TOTAL POR DIA"),
        true);
    const std::vector<TColuna> colunas = Colunas(itens);
    DataBand b;
    b.dataset = dataset;
    b.repeatHeader = true;
    b.header.height = 6;
    b.detail.height = 4.5;
    std::vector<Aggregate> grupo, total;
    // One pass fills header, detail and both lists of sums. The lists differ in the prefix of the
    // name, not in what they add up.
    for (const TColuna& c : colunas) {
        Element h = Legenda(c.x, 0.5, c.w, QString::fromUtf8(c.legenda));
        Element d = Texto(c.x, 0, c.w, QStringLiteral("[%1]").arg(QString::fromLatin1(c.campo)));
        if (c.numero) {
            h.Align(HAlign::Right);
            d.Format(kNumero).Align(HAlign::Right);
        } else if (QLatin1String(c.campo) == QLatin1String("DATA")) {
            // QLatin1String compares the characters; comparing the two char pointers directly
            // would not.
            d.Format(QStringLiteral("dd/mm/yyyy"));
        }
        b.header.Add(h);
        b.detail.Add(d);
        if (c.soma) {
            grupo.push_back(
                Aggregate{Soma("G", c), AggregateKind::Sum, QString::fromLatin1(c.campo), dataset});
            total.push_back(
                Aggregate{Soma("T", c), AggregateKind::Sum, QString::fromLatin1(c.campo), dataset});
        }
    }
    b.header.Add(Element::Line(0, 5.5, 277, 5.5, 0.3));
    // Only the item form has a day group. In the daily form each row is already a day, so the line
    // itself plays that part.
    if (itens) {
        platform::report::Group dia;
        dia.field = QStringLiteral("DATA");
        dia.header.height = 5;
        dia.header.Add(
            Texto(0, 0.5, 60, QStringLiteral("[DATA]"), true).Format(QStringLiteral("dd/mm/yyyy")));
        // The G sums belong to the group and its footer prints them; the T sums go to the report
        // below, in both forms.
        dia.aggregates = grupo;
        dia.footer = Somas(colunas, "G", QStringLiteral("Totalização do dia : [DATA]"), true);
        b.groups.push_back(dia);
    }
    r.masters.push_back(b);
    r.aggregates = total;
    // The item form's label goes through LiteralText because it is plain wording, whereas the
    // day's label must keep [DATA] as an expression.
    r.summary =
        Somas(colunas, "T",
              itens ? platform::report::LiteralText(QString::fromUtf8("Totalização do relatório:"))
                    : QString(),
              false);
    return r;
}

}  // namespace

platform::report::ReportDefinition TdmRelApuracaoPisCofins::RelApuracaoPisCofins() {
    return Layout(true);
}

platform::report::ReportDefinition TdmRelApuracaoPisCofins::RelTotalDia() {
    return Layout(false);
}

// TotalPorDia is consulted twice, for the layout and for the data set name. If the two choices
// disagreed, the band would look for a data set that was not added.
framework::TRelatorioPtr TdmRelApuracaoPisCofins::Carregar(
    const TDadosApuracaoPisCofins& Dados, const TPeriodoApuracaoPisCofins& Filtro) const {
    auto r = framework::NovoRelatorio(Filtro.TotalPorDia ? RelTotalDia() : RelApuracaoPisCofins(),
                                      TituloApuracaoPisCofins(Filtro),
                                      QStringLiteral("ApuracaoPisCofins"));
    r->Dados.Add(framework::DatasetEmpresa(Dados.RazaoSocial, Dados.Endereco, Dados.Numero,
                                           Dados.Complemento));
    // Both forms get the same eleven fields, although the daily layout prints no code, description
    // or quantity. Row values follow this order, in which PIS comes before Cofins, the reverse of
    // the printed columns.
    auto d = std::make_shared<platform::report::ReportDataset>(
        Filtro.TotalPorDia ? kDiario : kItens,
        QStringList{"DATA", "ID_PRODUTO", "DESCRICAO", "QUANTIDADE", "VLR_TOTAL", "VLR_BASE_PIS",
                    "PIS_ALIQUOTA", "VLR_PIS", "VLR_BASE_COFINS", "COFINS_ALIQUOTA", "VLR_COFINS"});
    // Items are copied in the order received, so the day group relies on them arriving together by
    // date.
    for (const TItemApuracaoPisCofins& i : Dados.Itens)
        d->AppendRow({i.Data, i.Codigo, i.Descricao, i.Quantidade, i.Total, i.BasePis,
                      i.AliquotaPis, i.Pis, i.BaseCofins, i.AliquotaCofins, i.Cofins});
    r->Dados.Add(d);
    return r;
}

}  // namespace analytics
