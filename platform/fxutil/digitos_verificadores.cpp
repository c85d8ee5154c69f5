/*
 * Computes modulo 11 and modulo 10 check digits by walking a text from right to left with cycling
 * weights, and offers a plain weighted sum. CalcDigito keeps inputs and results as fields: set the
 * weights, the formula and Docto, call Calcular, then read DigitoFinal.
 */
#include "platform/fxutil/digitos_verificadores.h"

namespace platform::fxutil {

void CalcDigito::CalculoPadrao() {
    MultIni = 2;
    MultFim = 9;
    MultAtu = 0;
    FormulaDigito = Formula::Modulo11;
}

void CalcDigito::Calcular() {
    SomaDigitos = 0;
    DigitoFinal = 0;
    ModuloFinal = 0;
    int menor = MultIni < MultFim ? MultIni : MultFim;
    int maior = MultIni < MultFim ? MultFim : MultIni;
    // MultAtu chooses the first weight only when it lies within the range; the 0 set by
    // CalculoPadrao is outside 2 to 9, so the walk starts at MultIni.
    int peso = (MultAtu >= menor && MultAtu <= maior) ? MultAtu : MultIni;
    for (qsizetype i = Docto.size() - 1; i >= 0; --i) {
        int produto = peso * (Docto[i].unicode() - '0');
        if (FormulaDigito == Formula::Modulo10 && produto > 9) {
            produto = produto / 10 + produto % 10;
        }
        SomaDigitos += produto;
        // When MultIni is above MultFim the weights count down and wrap at the lower end.
        if (MultFim >= MultIni) {
            if (++peso > MultFim) {
                peso = MultIni;
            }
        } else if (--peso < MultFim) {
            peso = MultIni;
        }
    }
    switch (FormulaDigito) {
        case Formula::Modulo11:
            ModuloFinal = SomaDigitos % 11;
            DigitoFinal = ModuloFinal > 1 ? 11 - ModuloFinal : 0;
            break;
        case Formula::Modulo10PIS:
            ModuloFinal = SomaDigitos % 11;
            DigitoFinal = ModuloFinal > 1 ? 11 - ModuloFinal : 0;
            break;
        case Formula::Modulo10:
            ModuloFinal = SomaDigitos % 10;
            DigitoFinal = ModuloFinal == 0 ? 0 : 10 - ModuloFinal;
            break;
    }
}

int Modulo11(const QString& texto, int pesoMaximo) {
    CalcDigito c;
    c.MultFim = pesoMaximo;
    c.Docto = texto;
    c.Calcular();
    return c.DigitoFinal;
}

int Modulo10(const QString& texto) {
    CalcDigito c;
    c.MultIni = 1;
    c.MultFim = 2;
    // Starts at 2 on the rightmost digit: "79" gives 18, counted as 9, plus 7, so 16 and digit 4.
    c.MultAtu = 2;
    c.FormulaDigito = CalcDigito::Formula::Modulo10;
    c.Docto = texto;
    c.Calcular();
    return c.DigitoFinal;
}

int SomaPonderada(const QString& texto, const std::vector<int>& pesos) {
    if (static_cast<std::size_t>(texto.size()) != pesos.size()) {
        return -1;
    }
    int soma = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        soma += (texto[i].unicode() - '0') * pesos[static_cast<std::size_t>(i)];
    }
    return soma;
}

}  // namespace platform::fxutil
