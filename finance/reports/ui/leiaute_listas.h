#pragma once

// The list layouts the finance reports build alike: a portrait or landscape list of one
// dataset with the sums of its money columns under them, grouped by a field where the layout
// asks (internal to the report layouts).
#include "finance/reports/ui/leiaute_relatorios.h"

#include <functional>

namespace finance::leiaute {

// What a list layout says of its own; the rows 8 points on a portrait page 190 mm wide, 7 on
// a landscape one 277 mm wide.
struct TListaComTotais {
    QString Nome;
    QString Cabecalho;  // the heading's line (empty: none)
    bool Paisagem = false;
    QString Dataset;
    QStringList Somas;   // the summed fields, "[FIELD]"
    double XRotulo = 0;  // where the totals' caption starts
    QString Rotulo = QStringLiteral("Valor Total :");
};

// The layout: the heading, the list (Bandas adds its groups and details), the totals and the
// page footer.
inline ReportDefinition ListaComTotais(
    const TListaComTotais& L, const QVector<TColuna>& Colunas,
    const std::function<void(platform::report::DataBand&)>& Bandas = {}) {
    ReportDefinition r;
    r.name = L.Nome;
    const double largura = L.Paisagem ? 277 : 190;
    const double fonte = L.Paisagem ? 7 : 8;
    if (L.Paisagem) {
        r.page.width = 297;
        r.page.height = 210;
    }
    Cabecalho(r, largura, L.Cabecalho);
    platform::report::DataBand d = Linhas(L.Dataset, Colunas, largura, fonte);
    if (Bandas)
        Bandas(d);
    r.masters.push_back(std::move(d));
    r.aggregates = Somas(L.Somas);
    Totais(r.summary, Colunas, L.Somas, largura, L.XRotulo, L.Rotulo, fonte);
    Rodape(r, largura);
    return r;
}

// Grouped by the nature (Campo): the nature on the header where ComCabecalho, then
// "[calcTotalNatureza]" and the group's sums under their columns.
inline void GrupoNatureza(platform::report::DataBand& d, const QString& Campo,
                          const QVector<TColuna>& Colunas, const QStringList& Somas_,
                          bool ComCabecalho) {
    platform::report::Group g;
    g.field = Campo;
    if (ComCabecalho) {
        g.header.height = 6;
        g.header.Add(Element::Text(0, 0.5, 150, 5, QLatin1Char('[') + Campo + QLatin1Char(']'),
                                   Estilo(8, true)));
    }
    g.aggregates = Somas(Somas_, QStringLiteral("Grupo"));
    g.footer.height = 7;
    g.footer.Add(
        Element::Text(0, 1, 74, 5, QStringLiteral("[calcTotalNatureza]"), Estilo(7, true)));
    for (const TColuna& c : Colunas) {
        const int i = int(Somas_.indexOf(c.campo));
        if (i >= 0) {
            TColuna t = c;
            t.formato = kMoeda;
            t.direita = true;
            g.footer.Add(Celula(t, 1, QStringLiteral("[Grupo%1]").arg(i), Estilo(7, true)));
        }
    }
    d.groups.push_back(std::move(g));
}

// Grouped by the party (Campo): its caption (Cabecalho) on the header, the sum of Valor
// (the value column at 120 mm) under a rule on the footer.
inline void GrupoParte(platform::report::DataBand& d, const QString& Campo,
                       const QString& Cabecalho_, const QString& Valor) {
    platform::report::Group g;
    g.field = Campo;
    g.header.height = 6;
    g.header.Add(Element::Text(0, 0.5, 190, 5, Cabecalho_, Estilo(8, true)));
    g.aggregates = {{QStringLiteral("GrupoValor"), AggregateKind::Sum, Valor, {}}};
    g.footer.height = 7;
    g.footer.Add(Element::Line(99, 0.5, 144, 0.5, 0.2));
    g.footer.Add(Element::Text(120, 1, 24, 5, QStringLiteral("[GrupoValor]"), Estilo(8, true))
                     .Format(kMoeda)
                     .Align(HAlign::Right));
    d.groups.push_back(std::move(g));
}

}  // namespace finance::leiaute
