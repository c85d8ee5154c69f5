/*
 * Computes the amounts of a note line as stateless functions: inputs come in as arguments, and the
 * caller supplies the rounding to 2 decimals. The bases come first, because the caller feeds them,
 * with any IPI it adds, into the tax, substitution and sharing functions. Intermediate sums stay
 * in long double and are rounded at fixed points, so moving a rounding can change a result by a
 * cent.
 */
#include "invoicing/rules/core/calculo_item.h"

#include <QStringList>

namespace invoicing {

double PercentualDe(const TArredondar& r, double valor, double percentual) {
    return r(2, percentual / 100 * valor);
}

TBasesItem CalcularBasesItem(const TEntradaBasesItem& e, const TArredondar& r) {
    TBasesItem b;
    b.Total = r(2, static_cast<double>(e.Total));
    // Kept apart from the percentage: a total of 100 with freight 10 and a base of 50 % gives 60,
    // not 55. A percentage of 0 drops the freight too and gives 0.
    const long double acessorios = e.Frete + e.Seguro + e.Despesas;
    const auto base = [&](long double p) -> double {
        return p > 0 ? r(2, static_cast<double>(p / 100 * b.Total + acessorios)) : 0;
    };
    b.BaseICMS = base(e.PercentualICMS);
    b.BaseIPI = base(e.PercentualIPI);
    b.BasePIS = base(e.PercentualPIS);
    b.BaseCOFINS = base(e.PercentualCOFINS);
    return b;
}

TResultadoICMSST CalcularICMSST(const TEntradaICMSST& e, const TArredondar& r) {
    TResultadoICMSST st;
    // A line without an ST base or rate carries no substitution at all.
    if (e.PercentualBaseST <= 0 || e.AliquotaST <= 0)
        return st;
    const long double proprio =
        e.CalculaICMSProprio ? r(2, static_cast<double>(e.AliquotaICMS / 100 * e.BaseICMS)) : 0;
    const long double soma = e.Frete + e.Total + e.Seguro + e.Despesas + e.ValorIPI;
    // Both percentages apply to the same sum and do not compound: 100 with an MVA of 40 % and 2 %
    // added gives 142, not 142.80.
    const long double somaMVA =
        soma + soma * e.PercentualMVA / 100 + soma * e.PercentualAdicionado / 100;
    st.BaseST = r(2, static_cast<double>(e.PercentualBaseST / 100 * somaMVA));
    // With a base of 140, a rate of 18 % and own ICMS of 18.00, this is 25.20 - 18.00 = 7.20.
    st.ValorST = r(2, static_cast<double>(e.AliquotaST / 100 * st.BaseST - proprio));
    // The own ICMS can exceed the ST due: then none is due, never a negative amount.
    if (st.ValorST < 0)
        st.ValorST = 0;
    return st;
}

void CalcularPartilhaICMS(int ano, const TArredondar& r, TResultadoPartilhaICMS& resultado,
                          long double base, long double aliquotaUFDestino,
                          long double aliquotaInterestadual, long double percentualDestino,
                          long double aliquotaFCP) {
    resultado = TResultadoPartilhaICMS();
    resultado.Calculada = aliquotaUFDestino > 0 && aliquotaInterestadual > 0;
    if (resultado.Calculada) {
        // For a base of 1000 with rates of 18 and 12 the difference is 60.00, which the
        // destination percentage then splits. A destination rate below the interstate one makes it
        // negative.
        const long double dif = base * (aliquotaUFDestino - aliquotaInterestadual) / 100;
        resultado.ValorUFDestino = dif * percentualDestino / 100;
        if (ano < 2019)
            resultado.ValorUFRemetente = dif * (100 - percentualDestino) / 100;
    }
    // Independent of `Calculada`: the fund can be due even when no rate difference was computed.
    if (aliquotaFCP > 0)
        resultado.ValorFCP = r(2, static_cast<double>(base * aliquotaFCP / 100));
}

long double CalcularICMSDesonerado(const TArredondar& r, long double total, long double frete,
                                   long double seguro, long double despesas,
                                   long double aliquotaICMS, long double valorICMS) {
    const long double g = r(2, static_cast<double>(total + frete + seguro + despesas));
    const long double h = r(2, static_cast<double>(aliquotaICMS / 100 * g));
    // On 100.00 at 18 %, H is 18.00; with 7.20 of ICMS charged, the relieved part is 10.80.
    return valorICMS > 0 ? h - valorICMS : h;
}

TValoresItemQuantidade CalcularValoresItemQuantidade(const TArredondar& r, double quantidade,
                                                     double unitario, double total,
                                                     double segundoUnitario,
                                                     double terceiroUnitario) {
    TValoresItemQuantidade v;
    v.Valor = r(2, quantidade * unitario);
    // Falls back to the typed line total when quantity or unit value is missing; the other two
    // amounts have no such fallback.
    if (v.Valor <= 0)
        v.Valor = r(2, total);
    v.Segundo = r(2, quantidade * segundoUnitario);
    v.Terceiro = r(2, quantidade * terceiroUnitario);
    return v;
}

double PercentualPartilhaDestino() {
    // At 100 the sender's factor (100 - percentage) is 0, whatever the year.
    return 100;
}

double AliquotaInterestadual(const QString& origem, const QString& ufOrigem,
                             const QString& ufDestino) {
    // Senate Resolution 13/2012: 4 % for imported goods (origins 1 and 2) and for national
    // goods with more than 40 % import content (3 and 8). Origins 6 and 7 (CAMEX list without
    // a national similar) are outside it and follow the 7 % / 12 % rule of Resolution 22/1989.
    static const QStringList importados = {"1", "2", "3", "8"};
    static const QStringList sulSudeste = {"PR", "SC", "RS", "SP", "MG", "RJ"};
    // The North, Northeast and Center-West states and Espirito Santo.
    static const QStringList demais = {"ES", "AC", "AM", "AP", "RO", "RR", "PA",
                                       "TO", "MT", "MS", "GO", "DF", "MA", "PI",
                                       "BA", "SE", "AL", "PE", "PB", "RN", "CE"};
    // The origin is tested before the states, so imported goods get 4 on any route. After that
    // direction matters: SP to BA gives 7, BA to SP gives 12, and an unlisted state also ends at
    // 12.
    if (importados.contains(origem.trimmed(), Qt::CaseInsensitive))
        return 4;
    if (sulSudeste.contains(ufOrigem.trimmed(), Qt::CaseInsensitive) &&
        demais.contains(ufDestino.trimmed(), Qt::CaseInsensitive))
        return 7;
    return 12;
}

bool AliquotaInterestadualValida(double aliquota) {
    // Exact comparison works because these small whole numbers have exact double representations.
    return aliquota == 0 || aliquota == 4 || aliquota == 7 || aliquota == 12;
}

}  // namespace invoicing
