#pragma once

// What the prints of an event and of a voiding share: their form set up for the component and
// the note, and the A4 portrait page they lay out on (the report's title naming it, the
// component's margins and scale, texts in the component's font).

#include <QString>
#include <memory>

#include "dfe/nfe/danfe/core/danfe_relatorio.h"
#include "dfe/nfe/danfe/core/danfe_rl.h"
#include "dfe/report/core/dfe_report_fortes.h"

namespace dfe::nfe {

// A new form of the layout TForm for the component, its document and the note (optional), its
// report set up by the component.
template <class TForm, class TBase, class TDocumento>
std::unique_ptr<TBase> CriarFormularioDocumento(TFxNFeDANFeRL& danfe, TNFe* nfe,
                                                TDocumento* TBase::*campo, TDocumento& documento,
                                                TRLReport TBase::*relatorio) {
    std::unique_ptr<TBase> form = std::make_unique<TForm>();
    form->fpDANFe = &danfe;
    (*form).*campo = &documento;
    form->fpNFe = nfe;
    TDFeReportFortes::AjustarReport((*form).*relatorio, danfe);
    return form;
}

class PaginaDocumentoDANFE {
public:
    // Names the report's layout by its title and sets the A4 portrait page with the
    // component's margins.
    PaginaDocumentoDANFE(const TFxNFeDANFeRL& d, TRLReport& relatorio)
        : d_(d), escala_(TDFeReportFortes::FatorEscala(d)) {
        platform::report::ReportDefinition& r = relatorio.Layout;
        r.name = relatorio.Title;
        r.page.width = 210;
        r.page.height = 297;
        TDFeReportFortes::AjustarMargem(r, d);
        largura_ = Unidades(r.page.width - r.page.marginLeft - r.page.marginRight) / escala_;
    }

    // Millimetres of layout units, and the page's width inside its margins (units).
    double U(double unidades) const { return Mm(unidades * escala_); }
    double Largura() const { return largura_; }
    // A designed size in the component's font.
    TextStyle Estilo(double tamanho, bool negrito, HAlign h = HAlign::Left) const {
        TextStyle s;
        s.family = FamiliaFonte(d_.Fonte.Nome);
        s.pointSize = TamanhoFonte(d_.Fonte.Nome, tamanho);
        s.bold = negrito;
        s.hAlign = h;
        return s;
    }
    Element Texto(double x, double y, double w, double h, const QString& t,
                  const TextStyle& s) const {
        return Element::Text(U(x), U(y), U(w), U(h), LiteralText(t), s);
    }

private:
    const TFxNFeDANFeRL& d_;
    double escala_;
    double largura_ = 0;
};

}  // namespace dfe::nfe
