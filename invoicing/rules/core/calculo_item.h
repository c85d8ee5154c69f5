#pragma once

#include <QString>

#include "invoicing/rules/core/arredondar.h"

// The arithmetic of one product line of an outgoing note, shared by the item calculation, the
// note totals and the print preview of sales orders. Amounts are doubles (sums in extended
// precision) and rounded by the function handed in; percentages are in percent (12 = 12 %).
namespace invoicing {

struct TBasesItem {
    double Total = 0;
    double BaseICMS = 0;
    double BaseIPI = 0;
    double BasePIS = 0;
    double BaseCOFINS = 0;
};

// The eight values CalcularBasesItem takes, in their order.
struct TEntradaBasesItem {
    long double Total = 0;
    long double Frete = 0;
    long double Seguro = 0;
    long double Despesas = 0;
    long double PercentualICMS = 0;
    long double PercentualIPI = 0;
    long double PercentualPIS = 0;
    long double PercentualCOFINS = 0;
};

struct TEntradaICMSST {
    double Total = 0;
    double BaseICMS = 0;
    long double Frete = 0;
    long double Seguro = 0;
    long double Despesas = 0;
    long double ValorIPI = 0;
    long double AliquotaICMS = 0;
    long double PercentualBaseST = 0;
    long double AliquotaST = 0;
    long double PercentualMVA = 0;
    long double PercentualAdicionado = 0;
    bool Contribuinte = false;
    bool CFOPSomaIPI = false;
    bool CalculaICMSProprio = false;
};

struct TResultadoICMSST {
    double BaseST = 0;
    double ValorST = 0;
};

struct TResultadoPartilhaICMS {
    bool Calculada = false;
    long double ValorUFDestino = 0;
    long double ValorUFRemetente = 0;
    long double ValorFCP = 0;
};

// The three amounts of a line by quantity: the product value (the rounded line total when
// quantity × unit value is not positive), and two more quantities × unit amounts (the net and
// gross weights).
struct TValoresItemQuantidade {
    double Valor = 0;
    double Segundo = 0;
    double Terceiro = 0;
};

// R(percentual / 100 × valor).
double PercentualDe(const TArredondar& r, double valor, double percentual);

// T = R(total); each base = R(p / 100 × T + freight + insurance + other costs) when its
// percentage p is positive, else 0 (the percentage applies to the total only).
TBasesItem CalcularBasesItem(const TEntradaBasesItem& e, const TArredondar& r);

// The ICMS substitution: nothing when the ST base % or the ST rate is not positive;
// otherwise the sum of freight, total, insurance, other costs and IPI (the IPI counted once,
// also for a contributor whose CFOP adds it to the ICMS base), raised by MVA and added %,
// gives the base at the ST base %, and the value is the ST rate of it less the own ICMS
// (when the own ICMS is calculated), never below 0.
TResultadoICMSST CalcularICMSST(const TEntradaICMSST& e, const TArredondar& r);

// The interstate sharing of the rate difference: computed when both rates are positive; the
// sender's share only for years before 2019; neither share is rounded. The poverty fund is
// R(base × rate / 100) when its rate is positive. `resultado` is zero-filled first.
void CalcularPartilhaICMS(int ano, const TArredondar& r, TResultadoPartilhaICMS& resultado,
                          long double base, long double aliquotaUFDestino,
                          long double aliquotaInterestadual, long double percentualDestino,
                          long double aliquotaFCP);

// H = R(rate / 100 × R(total + freight + insurance + other costs)); H less the ICMS when that
// is positive, else H.
long double CalcularICMSDesonerado(const TArredondar& r, long double total, long double frete,
                                   long double seguro, long double despesas,
                                   long double aliquotaICMS, long double valorICMS);

TValoresItemQuantidade CalcularValoresItemQuantidade(const TArredondar& r, double quantidade,
                                                     double unitario, double total,
                                                     double segundoUnitario,
                                                     double terceiroUnitario);

// ---- interstate ICMS rates ----

// The destination's share (%) of the interstate rate difference.
double PercentualPartilhaDestino();
// 4 for imported goods and goods of more than 40 % import content (origin 1, 2, 3, 8); 7 from
// the South and Southeast (but ES) to the North, Northeast, Centre-West and ES; 12 otherwise
// (origins 6 and 7 included). Compared without regard to case or surrounding blanks.
double AliquotaInterestadual(const QString& origem, const QString& ufOrigem,
                             const QString& ufDestino);
// True exactly for 0, 4, 7 and 12.
bool AliquotaInterestadualValida(double aliquota);

}  // namespace invoicing
