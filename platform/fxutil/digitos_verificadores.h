#pragma once

#include <QString>
#include <vector>

namespace platform::fxutil {

// Check-digit calculator of the bank layouts and validators. Characters are weighted from the
// last to the first; each counts as its character code minus that of "0".
class CalcDigito {
public:
    enum class Formula { Modulo11, Modulo10PIS, Modulo10 };

    // Weights 2 to 9, no starting weight, modulo 11.
    void CalculoPadrao();
    void Calcular();

    int MultIni = 2;
    int MultFim = 9;
    int MultAtu = 0;  // starting weight; used only when between MultIni and MultFim
    Formula FormulaDigito = Formula::Modulo11;
    QString Docto;

    int DigitoFinal = 0;
    int SomaDigitos = 0;
    int ModuloFinal = 0;
};

// Modulo 11 with weights cycling from 2 to pesoMaximo starting at the rightmost character;
// 11 minus the remainder, 0 when that gives 10 or 11.
int Modulo11(const QString& texto, int pesoMaximo = 9);
// Modulo 10 with weights 2, 1, 2, 1 ... from the right, products above 9 counting as the sum of
// their digits; 10 minus the remainder, 0 when the remainder is 0.
int Modulo10(const QString& texto);
// The weighted sum of the characters (left to right) with the given weights; characters count
// as their code minus 48. Returns -1 when the sizes differ.
int SomaPonderada(const QString& texto, const std::vector<int>& pesos);

}  // namespace platform::fxutil
