/*
 * Lays out the frame shared by the reports and prepares the data it prints. RelatorioPadrao places
 * texts that name their sources in square brackets; DatasetEmpresa supplies the DBEmpresa fields
 * and NovoRelatorio the Titulo and NomeArquivo variables. Those names must match on both sides, or
 * the frame has nothing to print in their place.
 */
#include "framework/forms/ui/relatorio_padrao.h"

#include <utility>

namespace framework {

using platform::report::Element;
using platform::report::HAlign;
using platform::report::TextStyle;

platform::report::ReportDefinition RelatorioPadrao(const QString& Nome, const QString& Legenda,
                                                   bool Paisagem, bool ReservarLegenda) {
    platform::report::ReportDefinition r;
    r.name = Nome;
    // The swap has to come before the width is worked out. The margins stay as they are, so 297
    // wide leaves 277 printable and 210 leaves 190.
    if (Paisagem)
        std::swap(r.page.width, r.page.height);
    // The printable width; the date and time keep to its right end.
    const double w = r.page.width - r.page.marginLeft - r.page.marginRight;
    TextStyle normal;
    normal.pointSize = 8;
    TextStyle negrito = normal;
    negrito.bold = true;
    TextStyle grande = negrito;
    grande.pointSize = 12;
    // The last 40 mm are kept for the date and time: with 190 printable, the company's texts are
    // 150 wide and the date starts at 150.
    r.title.Add(
        Element::Text(0, 0, w - 40, 6, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"), grande));
    r.title.Add(Element::Text(0, 6, w - 40, 4.5,
                              QStringLiteral("[DBEmpresa.EMP_ENDERECO] [DBEmpresa.EMP_NUMERO] "
                                             "[DBEmpresa.EMP_COMPLEMENTO]"),
                              normal));
    r.title.Add(Element::Text(w - 40, 0, 40, 4.5, QStringLiteral("[Date]"), normal)
                    .Format(QStringLiteral("dd/mm/yy"))
                    .Align(HAlign::Right));
    // In this format "nn" is the minutes, as "mm" is the month in the date above.
    r.title.Add(Element::Text(w - 40, 4.5, 40, 4.5, QStringLiteral("[Time]"), normal)
                    .Format(QStringLiteral("hh:nn"))
                    .Align(HAlign::Right));
    // The address line ends at 10.5, so the next line starts just under it.
    double y = 11;
    const bool legenda = !Legenda.isEmpty() || ReservarLegenda;
    if (legenda) {
        // The caption passes through LiteralText because square brackets mark expressions in the
        // other texts.
        r.title.Add(Element::Text(0, y, w, 5, platform::report::LiteralText(Legenda), negrito)
                        .Align(HAlign::Center));
        y += 5;
    }
    r.title.Add(
        Element::Text(0, y, w, 4.5, QStringLiteral("[Titulo]"), normal).Align(HAlign::Center));
    r.title.Add(Element::Line(0, y + 5, w, y + 5, 0.3));
    // The band follows y: with the caption's line, y is 16, the rule lies at 21 and the height is
    // 26; without it they are 11, 16 and 21. Both leave 5 mm under the rule, so the two constants
    // must keep differing by the caption's 5 mm.
    r.title.height = legenda ? kAlturaTituloPadrao : kAlturaTituloSemLegenda;
    r.pageFooter.height = 10;
    r.pageFooter.Add(Element::Line(0, 0.5, w, 0.5, 0.3));
    r.pageFooter.Add(Element::Text(0, 1, w - 70, 4.5, QStringLiteral("[NomeArquivo]"), normal));
    r.pageFooter.Add(Element::Text(w - 70, 1, 70, 4.5,
                                   QString::fromUtf8("Página [Page#] de [TotalPages#]"), normal)
                         .Align(HAlign::Right));
    return r;
}

platform::report::DatasetPtr DatasetEmpresa(const QString& Nome, const QString& Endereco,
                                            const QString& Numero, const QString& Complemento) {
    auto empresa = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("DBEmpresa"),
        QStringList{"EMP_RAZAOSOCIAL", "EMP_ENDERECO", "EMP_NUMERO", "EMP_COMPLEMENTO"});
    // The values are matched to the columns by position, so both lists must keep the same order.
    empresa->AppendRow({Nome, Endereco, Numero, Complemento});
    return empresa;
}

TRelatorioPtr NovoRelatorio(platform::report::ReportDefinition Definicao, const QString& Titulo,
                            const QString& NomeArquivo) {
    auto r = std::make_shared<TRelatorio>();
    r->Definicao = std::move(Definicao);
    r->Dados.variables.insert(QStringLiteral("Titulo"), Titulo);
    r->Dados.variables.insert(QStringLiteral("NomeArquivo"), NomeArquivo);
    return r;
}

}  // namespace framework
