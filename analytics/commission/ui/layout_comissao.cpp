/*
 * Builds a commission report definition from a table of columns, so the reports differ in data and
 * not in drawing code. Each column gives position, width, heading, field, format and whether it is
 * summed. From that list come the heading row, the detail row, an optional group with its sums and
 * the closing summary. The sums are tied together by name: an aggregate is registered under the
 * same text that the footer cell prints in brackets.
 */
#include "analytics/commission/ui/layout_comissao.h"

#include "analytics/reports/ui/elementos_relatorio.h"
#include "framework/forms/ui/relatorio_padrao.h"

namespace analytics::comissoes {

using elementos::Legenda;
using elementos::Texto;
using platform::report::Aggregate;
using platform::report::AggregateKind;
using platform::report::DataBand;
using platform::report::Element;
using platform::report::HAlign;

namespace {

// The aggregate of a summed column in a scope ("G" group, "T" report).
QString NomeSoma(const char* Escopo, const TColunaLayout& c) {
    // For a field named VALOR this gives G_VALOR and T_VALOR. Aggregates and footer cells must
    // both take the name from here, or a sum would point to nothing.
    return QString::fromLatin1(Escopo) + QStringLiteral("_") + QString::fromLatin1(c.Campo);
}

// Amounts (",0.00") keep to the right of their column.
bool Numerica(const TColunaLayout& c) {
    // An empty format is valid and counts as text, but a null one is not, since the first
    // character is read unchecked.
    return c.Formato[0] == ',';
}

Element Celula(const TColunaLayout& c, double y, const QString& texto, bool negrito) {
    Element e = Texto(c.X, y, c.Largura, texto, negrito);
    if (c.Formato[0] != '\0')
        e.Format(QString::fromLatin1(c.Formato));
    if (Numerica(c))
        e.Align(HAlign::Right);
    return e;
}

// A band with the sums of the summed columns; the caption (when given) in the first column.
platform::report::Band Somas(const std::vector<TColunaLayout>& Colunas, const char* Escopo,
                             const QString& Rotulo, double Largura) {
    platform::report::Band b;
    b.height = 6;
    b.Add(Element::Line(0, 0.3, Largura, 0.3, 0.2));
    if (!Rotulo.isEmpty()) {
        // The caption may run up to the first summed column, or the full width if there is none.
        // This expects the columns in order from left to right.
        double ate = Largura;
        for (const TColunaLayout& c : Colunas)
            if (c.Soma) {
                ate = c.X;
                break;
            }
        b.Add(Legenda(0, 0.8, ate, Rotulo));
    }
    for (const TColunaLayout& c : Colunas)
        if (c.Soma)
            b.Add(Celula(c, 0.8, QStringLiteral("[%1]").arg(NomeSoma(Escopo, c)), true));
    return b;
}

}  // namespace

platform::report::ReportDefinition LayoutComissao(const TFormaLayout& Forma,
                                                  const std::vector<TColunaLayout>& Colunas) {
    auto r = framework::RelatorioPadrao(Forma.Nome, Forma.Cabecalho, Forma.Paisagem);
    // The printable width, used for the rules and the group's title so that they end at the right
    // margin.
    const double largura = r.page.width - r.page.marginLeft - r.page.marginRight;

    DataBand linhas;
    linhas.dataset = Forma.Dataset;
    linhas.repeatHeader = true;
    auto& h = linhas.header;
    h.height = 9;
    for (const TColunaLayout& c : Colunas) {
        Element e = Legenda(c.X, 1, c.Largura, QString::fromUtf8(c.Legenda)).Size(7);
        if (Numerica(c))
            e.Align(HAlign::Right);
        e.style.wordWrap = true;
        // Starting at 1, a wrapped heading ends at 8.5, just above the rule at 8.7 in a band 9
        // high.
        e.rect.setHeight(7.5);
        h.Add(e);
    }
    h.Add(Element::Line(0, 8.7, largura, 8.7, 0.3));

    auto& d = linhas.detail;
    d.height = 4.5;
    // A column without a field keeps its heading but gets no detail cell.
    for (const TColunaLayout& c : Colunas)
        if (c.Campo[0] != '\0')
            d.Add(Celula(c, 0, QStringLiteral("[%1]").arg(QString::fromLatin1(c.Campo)), false));

    // The same sums are kept twice, for the group and for the whole report, under different names
    // so that each footer prints its own.
    std::vector<Aggregate> grupo, total;
    for (const TColunaLayout& c : Colunas)
        if (c.Soma) {
            const QString campo = QString::fromLatin1(c.Campo);
            grupo.push_back(Aggregate{NomeSoma("G", c), AggregateKind::Sum, campo, Forma.Dataset});
            total.push_back(Aggregate{NomeSoma("T", c), AggregateKind::Sum, campo, Forma.Dataset});
        }
    if (!Forma.GrupoPor.isEmpty()) {
        platform::report::Group g;
        g.field = Forma.GrupoPor;
        g.aggregates = grupo;
        if (Forma.CabecalhoDoGrupo) {
            g.header.height = 5;
            g.header.Add(Texto(0, 0.5, largura, QStringLiteral("[%1]").arg(Forma.GrupoPor), true));
        }
        // The empty caption makes Somas leave out the label, so the group closes with a rule and
        // its sums.
        g.footer = Somas(Colunas, "G", QString(), largura);
        linhas.groups.push_back(g);
    }
    // This stores a copy, so the bands and groups must be complete by now; later changes to linhas
    // would not reach the report.
    r.masters.push_back(linhas);
    r.aggregates = total;
    r.summary = Somas(Colunas, "T", Forma.Resumo, largura);
    return r;
}

}  // namespace analytics::comissoes
