#pragma once

#include "dfe/nfe/danfe/core/danfe_rtc.h"

// The tax-reform DANFE on an A4 page in landscape orientation: the blocks of the portrait
// layout at landscape measures, the receipt stub as two vertical panels beside the bands of
// page 1 (at the page's right edge, at its left with the stub at the foot), and from page 2 on
// the room of the panels given to the header, the banners, the item titles and rows, the
// footer line and the continuation, each widened by the same factor.

namespace dfe::nfe {

class TfrlDANFeRLPaisagemRTC : public TfrlDANFeRLRTC {
public:
    TfrlDANFeRLPaisagemRTC();

    static constexpr int kLarguraCanhoto = 61;
    static constexpr int kLarguraDivisao = 12;

    // The horizontal widening of a band's elements from C to E units (images and barcodes
    // keep their width and move their centre), applied on the pages without the stub.
    static void EscalarHorizontal(platform::report::Band& b, double mmPorUnidade, int C, int E);

protected:
    void MontarCanhoto(platform::report::ReportDefinition& r, const TextosCanhoto& t,
                       const rtc::Caixas& g) override;
    void AjustarPaginasSeguintes(platform::report::ReportDefinition& r,
                                 const rtc::Caixas& g) override;
};

}  // namespace dfe::nfe
