#pragma once

// The pieces the finance list reports share: text styles, the company heading with [Titulo],
// the page footer, a row of columns with their captions repeated on every page and the sums
// under their columns (internal to the report layouts).
#include "platform/report/report_definition.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace finance::leiaute {

using platform::report::AggregateKind;
using platform::report::Band;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::ReportDefinition;
using platform::report::TextStyle;

inline TextStyle Estilo(double pontos, bool negrito = false) {
    TextStyle s;
    s.pointSize = pontos;
    s.bold = negrito;
    return s;
}

inline QString TextoData(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

inline QVariant DataOuNulo(const QDate& d) {
    return d.isValid() ? QVariant(d) : QVariant();
}

inline const QString kMoeda = QStringLiteral(",0.00");

// A column of a list layout: position, width, caption, the template of its value, its format
// and alignment.
struct TColuna {
    double x, w;
    QString titulo, campo, formato;
    bool direita = false;
};

// The company, the print moment, an optional heading and [Titulo] above the columns.
inline void Cabecalho(ReportDefinition& r, double largura, const QString& Cabecalho) {
    const double topo = Cabecalho.isEmpty() ? 12 : 19;
    r.title.height = topo + 7;
    r.title.Add(Element::Text(0, 0, largura - 40, 6, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"),
                              Estilo(12, true)));
    r.title.Add(Element::Text(0, 6, largura - 40, 5,
                              QStringLiteral("[DBEmpresa.EMP_ENDERECO], [DBEmpresa.EMP_NUMERO] "
                                             "[DBEmpresa.EMP_COMPLEMENTO]"),
                              Estilo(9)));
    r.title.Add(Element::Text(largura - 40, 0, 40, 5, QStringLiteral("[Date]"), Estilo(9))
                    .Format(QStringLiteral("dd/mm/yyyy"))
                    .Align(HAlign::Right));
    r.title.Add(Element::Text(largura - 40, 5, 40, 5, QStringLiteral("[Time]"), Estilo(9))
                    .Format(QStringLiteral("hh:mm"))
                    .Align(HAlign::Right));
    r.title.Add(Element::Line(0, 11.5, largura, 11.5, 0.4));
    if (!Cabecalho.isEmpty())
        r.title.Add(
            Element::Text(0, 12.5, largura, 6, Cabecalho, Estilo(11, true)).Align(HAlign::Center));
    r.title.Add(Element::Text(0, topo, largura, 6, QStringLiteral("[Titulo]"), Estilo(9, true)));
}

inline void Rodape(ReportDefinition& r, double largura) {
    r.pageFooter.height = 6;
    r.pageFooter.Add(Element::Line(0, 0, largura, 0, 0.2));
    r.pageFooter.Add(Element::Text(0, 1, 100, 5, QStringLiteral("[NomeArquivo]"), Estilo(7)));
    r.pageFooter.Add(Element::Text(largura - 90, 1, 90, 5,
                                   QString::fromUtf8("Página [Page#] de [TotalPages#]"), Estilo(7))
                         .Align(HAlign::Right));
}

inline Element Celula(const TColuna& c, double y, const QString& texto, const TextStyle& estilo) {
    Element e = Element::Text(c.x, y, c.w, 5, texto, estilo);
    if (!c.formato.isEmpty())
        e.Format(c.formato);
    if (c.direita)
        e.Align(HAlign::Right);
    return e;
}

// The list: column captions repeated on every page, one line per row of the dataset.
inline platform::report::DataBand Linhas(const QString& Dataset, const QVector<TColuna>& Colunas,
                                         double largura, double fonte) {
    platform::report::DataBand d;
    d.dataset = Dataset;
    d.repeatHeader = true;
    d.header.height = 6;
    for (const TColuna& c : Colunas) {
        TColuna t = c;
        t.formato.clear();
        d.header.Add(Celula(t, 0, c.titulo, Estilo(fonte, true)));
    }
    d.header.Add(Element::Line(0, 5.5, largura, 5.5, 0.2));
    d.detail.height = 5;
    for (const TColuna& c : Colunas)
        d.detail.Add(Celula(c, 0, c.campo, Estilo(fonte)));
    return d;
}

// "Valor Total :" with the sums of the fields under their columns.
inline void Totais(Band& b, const QVector<TColuna>& Colunas, const QStringList& Somas,
                   double largura, double xRotulo, const QString& Rotulo, double fonte) {
    b.height = 8;
    b.Add(Element::Line(0, 0.5, largura, 0.5, 0.2));
    b.Add(Element::Text(xRotulo, 1.5, 80, 5, Rotulo, Estilo(fonte, true)));
    for (const TColuna& c : Colunas) {
        const int i = int(Somas.indexOf(c.campo));
        if (i >= 0) {
            TColuna t = c;
            t.formato = kMoeda;
            t.direita = true;
            b.Add(Celula(t, 1.5, QStringLiteral("[Soma%1]").arg(i), Estilo(fonte, true)));
        }
    }
}

inline std::vector<platform::report::Aggregate> Somas(
    const QStringList& Campos, const QString& Prefixo = QStringLiteral("Soma")) {
    std::vector<platform::report::Aggregate> r;
    for (int i = 0; i < Campos.size(); ++i) {
        QString campo = Campos[i];
        campo.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        r.push_back({Prefixo + QString::number(i), AggregateKind::Sum, campo, {}});
    }
    return r;
}

// The filter panel keeps its width: lists as wide as a short text (their items show whole when
// they drop down) and captions wrapped.
inline void AjustarLarguraFiltros(QWidget* Campos) {
    for (QComboBox* c : Campos->findChildren<QComboBox*>()) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(12);
    }
    for (QLabel* l : Campos->findChildren<QLabel*>())
        l->setWordWrap(true);
}

}  // namespace finance::leiaute
