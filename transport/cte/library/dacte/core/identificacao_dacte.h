#pragma once

#include <QString>
#include <array>
#include <functional>

#include "transport/cte/library/dacte/core/desenho_dacte.h"
#include "transport/cte/library/model/core/cte.h"

namespace transport::cte {

// Where each layout draws the identification row of its header.
struct TMedidasIdentificacao {
    // The left edge and width of each box: model, series, number, sheet, issue date, SUFRAMA.
    std::array<double, 6> x, w;
    double y = 0, altura = 0;
    // The sheet box: its caption's height and type, the page numbers' top, height and type.
    double rotuloFolhaAltura = 0, rotuloFolhaFonte = 0;
    double folhaTopo = 0, folhaAltura = 0, folhaFonte = 0;
    // The page count's field ("[TotalPages#]" or a report variable) and the numbers' format
    // (empty: none).
    QString paginas, formatoFolha;
    bool serieTresDigitos = false;
};

// A captioned value box of the row (x, width, caption, value, element name).
using TCampoIdentificacao = std::function<void(double x, double w, const QString& titulo,
                                               const QString& valor, const QString& nome)>;

// The identification row: a dividing line before every box but the first, the sheet box with
// its page numbers, the others through campo.
void AdicionarIdentificacao(platform::report::Band& b, const TDesenhoDACTe& g, const TCTe& c,
                            const TMedidasIdentificacao& m, const TCampoIdentificacao& campo);

}  // namespace transport::cte
