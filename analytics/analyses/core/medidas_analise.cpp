/*
 * Computes the measures of a result row from the row's sums and the grand total's sums. A code is
 * looked up first among the definition's formulas, whose own references are resolved by the same
 * method, and otherwise as a base measure. A nesting counter carried through the recursion ends
 * circular definitions with an error. A measure without a basis is passed on as unavailable, and
 * the filling function turns it into a null cell with a text.
 */
#include "analytics/analyses/core/medidas_analise.h"

#include "analytics/analyses/core/erros_analise.h"

namespace analytics {
namespace {

// The cast comes before the division, so the fraction is kept.
long double Ld(Currency c) {
    return static_cast<long double>(c.Raw()) / Currency::kScale;
}

constexpr int kNiveis = 12;

// Holds references only, so the definition and both sets of sums must outlive it.
class TContextoMedidas {
public:
    TContextoMedidas(const TDefinicaoAnalise& d, const TBaseMedidasAnalise& linha,
                     const TBaseMedidasAnalise& total, int nivel = 0)
        : d_(d), linha_(linha), total_(total), nivel_(nivel) {}

    TValorFormulaAnalise Resolver(const QString& codigo, bool total) {
        // The destructor lowers the count on each way out, exceptions included. The counter thus
        // measures depth: a formula with many references side by side does not use up the limit.
        struct Nivel {
            int& n;
            explicit Nivel(int& v) : n(v) { ++n; }
            ~Nivel() { --n; }
        } nivel(nivel_);
        // A formula that refers to itself enters at levels 1, 2 and so on, and is refused at 13.
        if (nivel_ > kNiveis) {
            throw EArgumentoAnalise(QString::fromUtf8("Dependência circular de medidas."));
        }
        // Formulas come first, so one that bears the code of a base measure takes its place.
        for (const auto& f : d_.Formulas) {
            if (f.Codigo == codigo) {
                if (total) {
                    // The nesting goes on counting there, so that a measure whose TOTAL
                    // reaches itself stops at the limit instead of exhausting the stack.
                    TContextoMedidas doTotal(d_, total_, total_, nivel_);
                    // The whole formula is evaluated again with the total as its row, so the total
                    // of a ratio is the ratio of the totals and not a sum of row ratios. This uses
                    // two levels of the limit, one here and one in the new context.
                    return doTotal.Resolver(codigo, false);
                }
                return AvaliarFormulaAnalise(
                    f.Expressao, [this](const QString& c, bool t) { return Resolver(c, t); });
            }
        }
        return ValorMedidaBaseAnalise(codigo, total ? total_ : linha_, total_);
    }

private:
    const TDefinicaoAnalise& d_;
    const TBaseMedidasAnalise& linha_;
    const TBaseMedidasAnalise& total_;
    int nivel_;
};

}  // namespace

TValorFormulaAnalise ValorMedidaBaseAnalise(const QString& Codigo, const TBaseMedidasAnalise& S,
                                            const TBaseMedidasAnalise& T) {
    if (Codigo == QLatin1String("VALOR")) {
        return DefinirValorFormula(Ld(S.Valor));
    }
    if (Codigo == QLatin1String("DESCONTO")) {
        return DefinirValorFormula(Ld(S.Desconto));
    }
    if (Codigo == QLatin1String("QUANTIDADE")) {
        // Available only while Unidades is 0 or 1; from 2 on the quantity has no value.
        return S.Unidades < 2 ? DefinirValorFormula(Ld(S.Quantidade)) : LimparValorFormula();
    }
    if (Codigo == QLatin1String("OPERACOES") || Codigo == QLatin1String("PRODUTOS") ||
        Codigo == QLatin1String("TITULOS")) {
        return DefinirValorFormula(static_cast<long double>(S.Contagem));
    }
    if (Codigo == QLatin1String("TICKET")) {
        // An empty group gives 0, not an unavailable value, and avoids the division. A Valor of
        // 300 over a Contagem of 4 gives 75.
        return S.Contagem == 0 ? DefinirValorFormula(0)
                               : DefinirValorFormula(Ld(S.Valor) / S.Contagem);
    }
    if (Codigo == QLatin1String("PARTICIPACAO")) {
        // A total of zero or less leaves the share unavailable. Otherwise 50 out of 200 gives 25,
        // a percentage and not a fraction.
        return T.Valor <= Currency() ? LimparValorFormula()
                                     : DefinirValorFormula(Ld(S.Valor) / Ld(T.Valor) * 100);
    }
    throw EArgumentoAnalise(QString::fromUtf8("Medida não implementada: %1.").arg(Codigo));
}

TValorFormulaAnalise AvaliarMedida(const QString& Codigo, const TDefinicaoAnalise& Definicao,
                                   const TBaseMedidasAnalise& Linha,
                                   const TBaseMedidasAnalise& Total) {
    TContextoMedidas contexto(Definicao, Linha, Total);
    return contexto.Resolver(Codigo, false);
}

// The cells must already exist: with Inicio 2 and three measures, cells 2, 3 and 4 are overwritten
// in the order of Definicao.Medidas.
void PreencherMedidasAnalise(TLinhaResultadoAnalise& Linha, int Inicio,
                             const TDefinicaoAnalise& Definicao, const TBaseMedidasAnalise& Soma,
                             const TBaseMedidasAnalise& Total) {
    for (int k = 0; k < Definicao.Medidas.size(); ++k) {
        const TValorFormulaAnalise v =
            AvaliarMedida(Definicao.Medidas.at(k), Definicao, Soma, Total);
        TCelulaResultadoAnalise& c = Linha.Celulas[Inicio + k];
        c.Nulo = !v.Disponivel;
        // Copied even when the value is unavailable, so Nulo has to be consulted before the number
        // is used.
        c.Numero = v.Valor;
        c.Texto = v.Disponivel ? QString() : SemBaseAnalise();
    }
}

}  // namespace analytics
