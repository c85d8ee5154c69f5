/*
 * Gives the dashboard fixed colours through static functions that build a QColor at each call,
 * with no state to set up.
 */
#pragma once

#include <QColor>

namespace analytics {

// The colours of the dashboard's style repository.
struct TEstilosCentral {
    static QColor Atual() { return {9, 105, 218}; }
    static QColor Anterior() { return {180, 180, 180}; }
    static QColor NegativoTexto() { return Qt::red; }
    static QColor AvisoFundo() { return {255, 245, 230}; }
    static QColor AvisoTexto() { return {125, 105, 40}; }
    static QColor BarraAvisoFundo() { return {232, 156, 36}; }
    // The chart and header texts repeat this 20, 43, 73 as separate literals, so changing one
    // leaves the others.
    static QColor BarraAvisoTexto() { return {20, 43, 73}; }
    static QColor TextoGrafico() { return {20, 43, 73}; }
    static QColor CabecalhoFundo() { return {234, 243, 255}; }
    static QColor CabecalhoTexto() { return {20, 43, 73}; }
};

}  // namespace analytics
