/*
 * Builds the product list reports from one table of columns, along with small widgets for the
 * filter panel. A list starts from the common base, takes its headings and its detail band from
 * the same ColunasLista so that they line up, and can then receive a summary with totals. The
 * highlighting works in two halves: DatasetLinhas and AdicionarLinha store a mark in each row, and
 * FundoLinhaPar tests that mark at print time. A highlighted band therefore needs a dataset
 * created and filled through those two functions.
 */
#include "products/reports/ui/layout_relatorios_produto.h"

#include "framework/forms/ui/relatorio_padrao.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <utility>

namespace products::relatorios {

using platform::report::Element;
using platform::report::HAlign;
using platform::report::TextStyle;

platform::report::ReportDefinition RelatorioBase(const QString& Nome, const QString& Cabecalho,
                                                 bool Paisagem) {
    return framework::RelatorioPadrao(Nome, Cabecalho, Paisagem, true);
}

platform::report::DatasetPtr DatasetEmpresa(const QString& Nome, const QString& Endereco,
                                            const QString& Numero, const QString& Complemento) {
    return framework::DatasetEmpresa(Nome, Endereco, Numero, Complemento);
}

std::shared_ptr<platform::report::ReportDataset> DatasetLinhas(const QString& Nome,
                                                               QStringList Campos) {
    // The helper column goes last because AdicionarLinha puts its mark after the caller's values;
    // the two orders must agree.
    Campos << kLinhaPar;
    return std::make_shared<platform::report::ReportDataset>(Nome, Campos);
}

void AdicionarLinha(platform::report::ReportDataset& Linhas, QVariantList Valores) {
    // RowCount is read before the append, so it is the new row's zero-based index: row 0 gets "N",
    // row 1 gets "S". Valores must bring one value for each field given to DatasetLinhas, in the
    // same order, or the mark lands in another column.
    Valores << (Linhas.RowCount() % 2 == 1 ? QStringLiteral("S") : QStringLiteral("N"));
    Linhas.AppendRow(Valores);
}

Element FundoLinhaPar(double Largura, double Altura) {
    Element e = Element::Rect(0, 0, Largura, Altura, 0, QColor(235, 235, 235)).ToBandBottom();
    e.printWhen = [](const platform::report::BandContext& c) {
        return c.Field(kLinhaPar).toString() == QLatin1String("S");
    };
    return e;
}

framework::TRelatorioPtr NovoRelatorio(platform::report::ReportDefinition Definicao,
                                       const QString& Titulo, const QString& NomeArquivo) {
    return framework::NovoRelatorio(std::move(Definicao), Titulo, NomeArquivo);
}

namespace {

// Toggles its box on a click of the caption.
class TRotuloCaixa : public QLabel {
public:
    TRotuloCaixa(const QString& texto, QCheckBox* caixa, QWidget* pai)
        : QLabel(texto, pai), FCaixa(caixa) {
        setWordWrap(true);
        setBuddy(caixa);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        QLabel::mouseReleaseEvent(e);
        // A disabled container disables the box too, so this test covers both. toggle() emits
        // toggled but not clicked, so code that reacts to the box must listen to toggled.
        if (FCaixa->isEnabled())
            FCaixa->toggle();
    }

private:
    // Not owned: box and caption are both children of the container, which deletes them.
    QCheckBox* FCaixa;
};

}  // namespace

QCheckBox* CaixaMarcacao(QWidget* Pai, QVBoxLayout* L, const QString& Texto) {
    // Box and caption share one container, so disabling the container greys both.
    auto* grupo = new QWidget(Pai);
    auto* linha = new QHBoxLayout(grupo);
    linha->setContentsMargins(0, 0, 0, 0);
    auto* caixa = new QCheckBox(grupo);
    caixa->setAccessibleName(Texto);
    // Top alignment keeps the box level with the first line of a wrapped caption.
    linha->addWidget(caixa, 0, Qt::AlignTop);
    linha->addWidget(new TRotuloCaixa(Texto, caixa, grupo), 1);
    L->addWidget(grupo);
    return caixa;
}

void Rotulo(QWidget* Pai, QVBoxLayout* L, const QString& Texto, QWidget* Editor) {
    auto* r = new QLabel(Texto, Pai);
    r->setBuddy(Editor);
    L->addWidget(r);
    L->addWidget(Editor);
}

namespace {

TextStyle EstiloLista(bool Negrito) {
    TextStyle s;
    s.pointSize = 8;
    s.bold = Negrito;
    return s;
}

}  // namespace

void CabecalhoColunas(platform::report::ReportDefinition& Relatorio, const ColunasLista& Colunas) {
    Relatorio.pageHeader.height = 6;
    // Headings end at 0.5 + 5 = 5.5, just above the rule at 5.8, which fits the band height of 6.
    for (const ColunaLista& c : Colunas)
        Relatorio.pageHeader.Add(Element::Text(c.X, 0.5, c.Largura, 5, c.Titulo, EstiloLista(true))
                                     .Align(c.Alinhamento));
    Relatorio.pageHeader.Add(Element::Line(0, 5.8, 190, 5.8, 0.3));
}

platform::report::DataBand LinhasColunas(const QString& Dataset, const ColunasLista& Colunas,
                                         bool Negrito, bool Destacar) {
    platform::report::DataBand linhas;
    linhas.dataset = Dataset;
    auto& b = linhas.detail;
    b.height = 4.5;
    // Added before the fields so that their text prints over the grey.
    if (Destacar)
        b.Add(FundoLinhaPar(190, 4.5));
    for (const ColunaLista& c : Colunas)
        b.Add(Element::Text(c.X, 0, c.Largura, 4.5, c.Campo, EstiloLista(Negrito || c.Negrito))
                  .Format(c.Formato)
                  .Align(c.Alinhamento));
    return linhas;
}

platform::report::ReportDefinition RelatorioLista(const QString& Nome, const QString& Cabecalho,
                                                  const QString& Dataset,
                                                  const ColunasLista& Colunas) {
    // Leaves Paisagem false: the rule and the grey background are 190 wide, which suits the
    // portrait page.
    auto r = RelatorioBase(Nome, Cabecalho);
    CabecalhoColunas(r, Colunas);
    r.masters.push_back(LinhasColunas(Dataset, Colunas));
    return r;
}

void TotaisLista(platform::report::ReportDefinition& Relatorio, double XRotulo,
                 double LarguraRotulo, const std::vector<TotalLista>& Totais) {
    // Caption and totals share one line, from 1 to 5.5 below the rule. Each total's X and Largura
    // come from the caller, who must match them to the column being totalled.
    Relatorio.summary.height = 7;
    Relatorio.summary.Add(Element::Line(0, 0.5, 190, 0.5, 0.3));
    Relatorio.summary.Add(Element::Text(XRotulo, 1, LarguraRotulo, 4.5, QStringLiteral("TOTAIS :"),
                                        EstiloLista(true)));
    for (const TotalLista& t : Totais)
        Relatorio.summary.Add(Element::Text(t.X, 1, t.Largura, 4.5, t.Campo, EstiloLista(true))
                                  .Format(t.Formato)
                                  .Align(HAlign::Right));
}

}  // namespace products::relatorios
