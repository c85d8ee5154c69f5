/*
 * Answers whether a status code is a final rejection, from a table written as ranges and expanded
 * into a flat array during compilation. The count and the order of the expanded codes are asserted
 * there too, so a slip in the ranges stops the build. At run time the array is only read.
 */
#include "tax/rejeicaonfe/core/rejeicao_nfe.h"

#include <utility>

namespace tax {

namespace {

// The table as ranges, both ends included.
constexpr std::pair<int, int> kFaixas[] = {
    {126, 127},   {129, 129},   {156, 159},   {161, 171},   {173, 173},   {175, 188},
    {203, 203},   {207, 211},   {213, 215},   {220, 220},   {225, 235},   {237, 237},
    {239, 239},   {242, 247},   {251, 255},   {267, 288},   {290, 298},   {300, 300},
    {305, 312},   {315, 370},   {372, 404},   {407, 407},   {410, 410},   {417, 418},
    {434, 436},   {438, 442},   {444, 446},   {450, 452},   {461, 465},   {467, 468},
    {471, 471},   {474, 476},   {478, 483},   {486, 489},   {491, 493},   {495, 495},
    {502, 525},   {527, 538},   {540, 552},   {554, 554},   {556, 560},   {564, 571},
    {581, 581},   {583, 583},   {587, 588},   {590, 592},   {597, 612},   {621, 631},
    {633, 634},   {652, 652},   {657, 657},   {660, 660},   {663, 672},   {678, 689},
    {691, 766},   {769, 783},   {785, 800},   {805, 807},   {812, 820},   {832, 897},
    {899, 909},   {922, 936},   {938, 938},   {941, 944},   {946, 956},   {958, 961},
    {963, 978},   {1000, 1095}, {1099, 1099}, {1102, 1103}, {1105, 1112}, {1114, 1177},
    {1179, 1179}, {1185, 1284}, {1289, 1346}, {1368, 1368},
};

// Writes the ranges one after another without sorting, so the order of kFaixas becomes the order
// of the array. 126-127 followed by 129 gives 126, 127, 129.
constexpr std::array<int, kTotalRejeicoesDefinitivas> Expandir() {
    std::array<int, kTotalRejeicoesDefinitivas> codigos{};
    std::size_t n = 0;
    for (const auto& [inicio, fim] : kFaixas)
        for (int c = inicio; c <= fim; ++c)
            codigos[n++] = c;
    return codigos;
}

// Both ends count: 156-159 adds 159 - 156 + 1 = 4.
constexpr int Contar() {
    int n = 0;
    for (const auto& [inicio, fim] : kFaixas)
        n += fim - inicio + 1;
    return n;
}

// Strict comparison also catches duplicates, which overlapping ranges would produce.
constexpr bool Crescente(const std::array<int, kTotalRejeicoesDefinitivas>& c) {
    for (std::size_t i = 1; i < c.size(); ++i)
        if (c[i] <= c[i - 1])
            return false;
    return true;
}

// Too few codes would leave zeros at the end of the array and too many would run past it. A change
// to the ranges must update kTotalRejeicoesDefinitivas as well.
static_assert(Contar() == kTotalRejeicoesDefinitivas, "the table holds 941 codes");
constexpr std::array<int, kTotalRejeicoesDefinitivas> kCodigos = Expandir();
static_assert(Crescente(kCodigos) && kCodigos.front() == 126 && kCodigos.back() == 1368);

}  // namespace

const std::array<int, kTotalRejeicoesDefinitivas>& CodigosRejeicaoDefinitiva() {
    return kCodigos;
}

// A linear scan, so the result does not depend on the order; zero and negative values simply find
// no match.
bool RejeicaoDefinitivaNFe(int Status) {
    for (int codigo : kCodigos)
        if (codigo == Status)
            return true;
    return false;
}

}  // namespace tax
