#pragma once

#include <QString>
#include <functional>

#include "transport/cte/library/dacte/core/desenho_dacte.h"
#include "transport/cte/library/model/core/cte.h"

namespace transport::cte {

class TFxCTeDACTeRL;

// The issuer's logo stretched over its header box (the expanded logo setting): placed at the
// box's corner at the given size, then fitted by the print's expansion settings.
void AdicionarLogoExpandido(platform::report::Band& b, const TDesenhoDACTe& g, dfe::TRLImage& logo,
                            const TFxCTeDACTeRL& d, double largura, double altura);

// The layouts that draw the row.
enum class TLayoutIdentificacao { Retrato, RetratoA5 };

// A captioned value box of the row (x, width, caption, value, element name).
using TCampoIdentificacao = std::function<void(double x, double w, const QString& titulo,
                                               const QString& valor, const QString& nome)>;

// The identification row: a dividing line before every box but the first, the sheet box with
// its page numbers, the others through campo.
// Each layout's places come from one table.
void AdicionarIdentificacao(platform::report::Band& b, const TDesenhoDACTe& g, const TCTe& c,
                            TLayoutIdentificacao layout, const TCampoIdentificacao& campo);

}  // namespace transport::cte
