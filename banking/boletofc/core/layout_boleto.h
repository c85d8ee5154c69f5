#pragma once

#include <QString>
#include <vector>

#include "platform/report/report_definition.h"

namespace banking {

// The standard slip (lPadrao): every title gets one A4 page with the payer's receipt (band 1)
// above the clearing slip (band 2). Positions are in report units of 1/96 inch from the band's
// top-left corner, character heights in the same units; the definition is in millimetres and
// points.
namespace layout_boleto {

constexpr double kMmPorUnidade = 25.4 / 96.0;
constexpr double kPontosPorUnidade = 72.0 / 96.0;
constexpr double kAlturaBanda1 = 425;
constexpr double kAlturaBanda2 = 413;
constexpr double kLarguraBanda = 768;

// The fields of one slip's dataset row, by name.
inline constexpr const char* kDataset = "BOLETOS";

enum class TFonte { Arial, CourierNew };
enum class TTipo { Texto, Logo, Barras, QrCode };

// One text, picture or code of a band: a caption when `texto` is given, a content filled
// from the dataset field `campo` otherwise.
struct TItem {
    const char* nome;
    const char* texto;  // fixed caption (UTF-8), or nullptr
    const char* campo;  // dataset field, or nullptr (an empty box)
    double x, y, w;
    double h;       // 0: one line of its character height
    double altura;  // character height in units
    platform::report::HAlign alinhamento;
    bool negrito;
    TFonte fonte;
    TTipo tipo = TTipo::Texto;
};

// A box rule: from (x1, y1) to (x2, y2).
struct TRegua {
    double x1, y1, x2, y2;
};

const std::vector<TItem>& ItensBanda1();
const std::vector<TItem>& ItensBanda2();
const std::vector<TRegua>& ReguasBanda1();
const std::vector<TRegua>& ReguasBanda2();

// The dataset fields in column order.
QStringList Campos();

// The report LayoutBoleto: one detail band per title beginning on its own page. The CIP
// caption and value are there only when `comCip`.
platform::report::ReportDefinition Definicao(bool comCip);

}  // namespace layout_boleto

}  // namespace banking
