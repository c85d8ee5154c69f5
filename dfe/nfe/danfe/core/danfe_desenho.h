#pragma once

// The drawing pieces the standard portrait and landscape DANFE share, in layout units at the
// print's scale: the component's font by designed character height, the field titles' style,
// and texts, lines and boxes. Each layout adds its values' style, its field and its block
// frames.

#include <QColor>
#include <QString>

#include "dfe/nfe/danfe/core/danfe_rl.h"
#include "dfe/report/core/dfe_report_fortes.h"
#include "platform/report/report_dataset.h"
#include "platform/report/report_definition.h"

#include <memory>

namespace dfe::nfe {

class DesenhoDANFE {
public:
    using Element = platform::report::Element;
    using HAlign = platform::report::HAlign;
    using TextStyle = platform::report::TextStyle;

    DesenhoDANFE(const TFxNFeDANFeRL& d, double escala, int auxPDF)
        : d_(d), escala_(escala), auxPDF_(auxPDF) {}

    double U(double u) const { return Mm(u * escala_); }

    // A designed character height (units) as a point size in the component's font: Arial or
    // Times New Roman by its name, or Courier New with the untagged texts, values and
    // consultation lines one point smaller (menorCourier).
    TextStyle Fonte(double altura, bool negrito = false, HAlign h = HAlign::Left,
                    bool menorCourier = true) const {
        TextStyle s;
        s.family = FamiliaFonte(d_.Fonte.Nome);
        s.pointSize = altura * 0.75;
        s.bold = negrito;
        s.hAlign = h;
        if (d_.Fonte.Nome == TNomeFonte::nfCourierNew && menorCourier) {
            s.pointSize -= 1;
        }
        return s;
    }
    // Field titles keep their size in Courier New.
    TextStyle Titulo(HAlign h = HAlign::Left) const { return Fonte(7, false, h, false); }
    Element Texto(double x, double y, double w, double h, const QString& t,
                  const TextStyle& s) const {
        return Element::Text(U(x), U(y), U(w), U(h), platform::report::LiteralText(t), s);
    }
    Element Linha(double x1, double y1, double x2, double y2) const {
        return Element::Line(U(x1), U(y1), U(x2), U(y2));
    }
    Element Caixa(double x, double y, double w, double h, QColor fundo = QColor()) const {
        return Element::Rect(U(x), U(y), U(w), U(h), 0.2, fundo);
    }

protected:
    const TFxNFeDANFeRL& d_;
    double escala_;
    int auxPDF_;
};

// The one-row dataset "UM" on which each block of page 1 prints once, and a block added as a
// data band over it.
inline std::shared_ptr<platform::report::ReportDataset> DatasetBlocosDANFE() {
    auto um = std::make_shared<platform::report::ReportDataset>(QStringLiteral("UM"),
                                                                QStringList{QStringLiteral("X")});
    um->AppendRow({1});
    return um;
}
inline void AcrescentarBlocoDANFE(platform::report::ReportDefinition& r, platform::report::Band b) {
    platform::report::DataBand db;
    db.dataset = QStringLiteral("UM");
    db.detail = std::move(b);
    r.masters.push_back(std::move(db));
}

}  // namespace dfe::nfe
