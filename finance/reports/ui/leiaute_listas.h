#pragma once

// The list layouts the finance reports build alike: a portrait or landscape list of one
// dataset with the sums of its money columns under them, grouped by a field where the layout
// asks (internal to the report layouts).
#include "finance/reports/ui/leiaute_relatorios.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/currency.h"

#include <QDateTime>
#include <QVector>
#include <functional>
#include <initializer_list>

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

// The layout of the report's format, its position in Leiautes; EArgumentOutOfRangeException
// "Formato de relatório inválido." for any other.
inline ReportDefinition LeiauteDoFormato(int Formato,
                                         std::initializer_list<ReportDefinition (*)()> Leiautes) {
    if (Formato < 0 || Formato >= int(Leiautes.size()))
        throw framework::EArgumentOutOfRangeException(
            QString::fromUtf8("Formato de relatório inválido."));
    return Leiautes.begin()[Formato]();
}

// The columns of a title's row the payable and the receivable lists print alike, from the
// issue date to the value: the issue, due and payment days, the settlement as given, the
// nature, history, document and its type, the instalment, the banks (null when none) and the
// original value.
template <class TLinha>
QVector<QVariant> ColunasTitulo(const TLinha& l, const QDate& Pagamento, const QVariant& Quitacao) {
    const auto codigo = [](int c) { return c > 0 ? QVariant(c) : QVariant(); };
    return {DataOuNulo(l.Emissao),
            DataOuNulo(l.Vencimento),
            DataOuNulo(Pagamento),
            Quitacao,
            l.Natureza,
            l.Historico,
            l.Documento,
            l.TipoDocumento,
            l.Parcela,
            codigo(l.BancoEmissao),
            codigo(l.BancoPagamento),
            QVariant::fromValue(l.ValorOriginal)};
}

// "01/03": the instalment and their count, two digits each.
inline QString TextoParcelas(int Parcela, int Parcelas) {
    return QStringLiteral("%1/%2")
        .arg(Parcela, 2, 10, QLatin1Char('0'))
        .arg(Parcelas, 2, 10, QLatin1Char('0'));
}

// The texts of the nature's total and of the document with its instalment.
inline QString TextoTotalNatureza(const QString& Natureza) {
    return QStringLiteral("Valor Total - %1:").arg(Natureza);
}
inline QString TextoDocumentoParcela(const QString& Documento, int Parcela) {
    return QStringLiteral("DOCUMENTO: %1  Parcela: %2").arg(Documento).arg(Parcela);
}

}  // namespace finance::leiaute
