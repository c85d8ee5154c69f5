#pragma once

// Check-digit rules of the state registrations (IE), one function per state, over the digits
// only (SP's rural producer keeps its leading "P"). Written from each state's published rule as
// the states' tax authorities give it for SINTEGRA ("Conferência de Inscrições Estaduais").

#include <QString>
#include <vector>

namespace platform::fxutil::ie {

enum class Resultado { Valida, Tamanho, Prefixo, Digito };

using Regra = Resultado (*)(const QString& digitos);

int Soma(const QString& digitos, int inicio, const std::vector<int>& pesos);
int Dv11(int soma);       // remainder 0 or 1 gives 0, else 11 minus the remainder
int Dv11Sem10(int soma);  // 11 minus the remainder; 10 and 11 give 0
int Digito(const QString& digitos, qsizetype i);
// 13 digits with two check digits, weights 4,3,2,9..2 and 5,4,3,2,9..2 (AC and DF).
Resultado TrezeDigitos(const QString& digitos, const char* prefixo);
// 9 digits, weights 9..2 over the first 8, with the given digit rule and prefix (may be empty).
Resultado NoveDigitos(const QString& digitos, int (*dv)(int), const char* prefixo = "");

// North: AC AM AP PA RO RR TO.
Resultado AC(const QString& d);
Resultado AM(const QString& d);
Resultado AP(const QString& d);
Resultado PA(const QString& d);
Resultado RO(const QString& d);
Resultado RR(const QString& d);
Resultado TO(const QString& d);
// North-east: AL BA CE MA PB PE PI RN SE.
Resultado AL(const QString& d);
Resultado BA(const QString& d);
Resultado CE(const QString& d);
Resultado MA(const QString& d);
Resultado PB(const QString& d);
Resultado PE(const QString& d);
Resultado PI(const QString& d);
Resultado RN(const QString& d);
Resultado SE(const QString& d);
// Centre-west, south-east and south: DF ES GO MG MS MT PR RJ RS SC SP.
Resultado DF(const QString& d);
Resultado ES(const QString& d);
Resultado GO(const QString& d);
Resultado MG(const QString& d);
Resultado MS(const QString& d);
Resultado MT(const QString& d);
Resultado PR(const QString& d);
Resultado RJ(const QString& d);
Resultado RS(const QString& d);
Resultado SC(const QString& d);
Resultado SP(const QString& d);

}  // namespace platform::fxutil::ie
