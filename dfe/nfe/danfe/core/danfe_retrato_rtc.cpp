/*
 * Builds the receipt stub and its dashed cut line as two separate bands, then merges them into the
 * report. The order depends on the position: at the top the stub comes first and the cut line
 * follows, at the foot the reverse, so the cut always lies between the stub and the rest of the
 * page.
 */
#include "dfe/nfe/danfe/core/danfe_retrato_rtc.h"

#include "dfe/nfe/danfe/core/danfe_rtc_desenho.h"

namespace dfe::nfe {

using platform::report::Band;
using platform::report::BandContext;
using platform::report::Element;
using platform::report::HAlign;
using rtc::Arial;

// The designed measures are the portrait ones.
TfrlDANFeRLRetratoRTC::TfrlDANFeRLRetratoRTC() : TfrlDANFeRLRTC(Medidas{}) {}

// For the foot position, the page footer must already have its final height, since the stub is
// appended from there.
void TfrlDANFeRLRetratoRTC::MontarCanhoto(platform::report::ReportDefinition& r,
                                          const TextosCanhoto& t, const rtc::Caixas& g) {
    const double W = g.Largura();
    Band canhoto;
    canhoto.height = g.U(58);
    canhoto.Add(Element::Rect(0, 0, g.U(621), g.U(30)).Named("canhotoMoldura"));
    canhoto.Add(g.Texto(3, 3, 615, 10, t.sentenca, Arial(7, true)));
    if (!t.resumo.Vazio())
        canhoto.Add(
            ResumoCanhoto(g.Texto(3, 16, 615, 10, QString(), Arial(7)), t.resumo).Named("resumo"));
    g.Campo(canhoto, 0, 29, 176, QStringLiteral("DATA DE RECEBIMENTO"), QString());
    g.Campo(canhoto, 175, 29, 446, QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"),
            QString());
    // Starts at 620 while the left frame ends at 621, so the neighbouring borders overlap instead
    // of printing as a double line.
    canhoto.Add(Element::Rect(g.U(620), 0, g.U(122), g.U(58)));
    canhoto.Add(g.Texto(620, 6, 122, 16, QStringLiteral("NF-e"), Arial(13, true, HAlign::Center)));
    canhoto.Add(g.Texto(620, 24, 122, 12, t.numero, Arial(9, false, HAlign::Center))
                    .Named("canhotoNumero"));
    canhoto.Add(g.Texto(620, 38, 122, 12, t.serie, Arial(9, false, HAlign::Center)));
    Band corte;
    corte.height = g.U(12);
    // Each step of 8 units draws 4 and leaves 4 blank.
    for (double x = 0; x < W; x += 8)
        corte.Add(Element::Line(g.U(x), g.U(6), g.U(x + 4), g.U(6)));
    if (fpDANFe->PosCanhoto != TPosRecibo::prRodape) {
        // At the top of page 1: the stub, then the cut line.
        r.title = canhoto;
        // Replaces any earlier title and grows it from 58 to 70 units, which puts the dashes at 58
        // + 6 = 64.
        r.title.height += corte.height;
        for (Element e : corte.elements) {
            e.rect.translate(0, canhoto.height);
            r.title.Add(std::move(e));
        }
        return;
    }
    // At the foot of page 1: the cut line right below the footer line, the stub below it.
    Band& rod = r.pageFooter;
    const auto pagina1 = [](const BandContext& c) { return c.Page() == 1; };
    double y = rod.height;
    for (Band* b : {&corte, &canhoto}) {
        for (Element e : b->elements) {
            e.rect.translate(0, y);
            // The page footer repeats, so each element carries its own page test.
            e.printWhen = pagina1;
            rod.Add(std::move(e));
        }
        y += b->height;
    }
    rod.height = y;
}

}  // namespace dfe::nfe
