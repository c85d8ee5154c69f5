/*
 * Computes the single-phase IBS and CBS of a GLP item and writes them to the fiscal group and the
 * note's totals. The year picks the method: IBS is a percentage of the base until 2028 and an
 * amount per unit from 2029, while CBS changes over in 2027. Own tax goes through
 * AplicarFotografiaMonoProprioGLP, which recalculates a stored snapshot and compares it before
 * adding to the totals. Retained tax arrives ready: AplicarMonoRetidoGLP fills the item and
 * SomarMonoRetidoTotal the note. Broken rules raise ERegraMonofasico.
 */
#include "invoicing/rules/core/mono_glp.h"

#include "invoicing/rules/core/arredondar.h"

namespace invoicing {

namespace {

constexpr qint64 kANPGLP = 210203001;

// Arredondar settles ties to the even cent, so 0.005 gives 0.00, unlike the return-note rounding.
Currency R(Currency valor) {
    return Currency::FromDoubleBankers(Arredondar(2, valor.ToDouble()));
}

// base × percentage / 100, rounded to the cent.
Currency PercentualArredondado(Currency base, Currency percentual) {
    return Currency::FromDoubleBankers(
        Arredondar(2, base.ToDouble() * percentual.ToDouble() / 100));
}

Currency ProdutoArredondado(Currency a, Currency b) {
    return Currency::FromDoubleBankers(Arredondar(2, a.ToDouble() * b.ToDouble()));
}

Currency Abs(Currency c) {
    return c < Currency() ? -c : c;
}

// Marked noreturn, so code after a check may rely on the condition, such as a pointer not being
// null.
[[noreturn]] void Recusar(const QString& mensagem) {
    throw ERegraMonofasico(mensagem);
}

}  // namespace

void ValidarMonofasicoSuportado(const QString& classificacao, qint64 codigoANP) {
    // Classifications outside the 620 group pass with any ANP code; inside it, only two pass, and
    // only with kANPGLP.
    const QString c = classificacao.trimmed();
    if (!c.startsWith(QLatin1String("620")))
        return;
    if (codigoANP == kANPGLP && (c == QLatin1String("620001") || c == QLatin1String("620006")))
        return;
    Recusar(QStringLiteral("Tributacao monofasica RTC nao implementada para a classificacao %1 e "
                           "o codigo ANP %2.")
                .arg(c)
                .arg(codigoANP));
}

void CalcularMonoProprioGLP(const TMonoProprioGLP& d, dfe::TgIBSCBSMono* grupo) {
    if (!grupo)
        Recusar(QStringLiteral("Grupo monofasico ausente."));
    const Currency zero, cem = Currency::FromInt(100);
    // Both base and quantity are required in every year, even when the year's method uses just
    // one. All checks come before the first write, so a refusal leaves grupo unchanged.
    if (d.Ano < 2026 || d.Base <= zero || d.Quantidade <= zero)
        Recusar(QStringLiteral("Informe ano, base e quantidade validos para o GLP monofasico."));
    // Both ends are accepted: 0 and 100 are valid percentages. The per-unit rates have no upper
    // limit.
    const auto fora = [&](Currency a) { return a < zero || a > cem; };
    if (fora(d.AliqUF) || fora(d.AliqMun) || fora(d.AliqCBS) || d.AdRemIBS < zero ||
        d.AdRemCBS < zero)
        Recusar(QStringLiteral("Aliquotas monofasicas nao podem ser negativas."));
    // The flags tell a rate of 0 that was informed from one never filled in; only the latter is
    // refused.
    if (d.Ano < 2029 && (!d.AliqUFInformada || !d.AliqMunInformada))
        Recusar(QStringLiteral("Informe as aliquotas ad valorem do IBS."));
    if (d.Ano >= 2029 && !d.AdRemIBSInformado)
        Recusar(QStringLiteral("Informe a aliquota ad rem do IBS para o codigo ANP."));
    if (d.Ano == 2026 && !d.AliqCBSInformada)
        Recusar(QStringLiteral("Informe a aliquota ad valorem da CBS."));
    if (d.Ano >= 2027 && !d.AdRemCBSInformado)
        Recusar(QStringLiteral("Informe a aliquota ad rem da CBS para o codigo ANP."));

    Currency vIBS, vCBS;
    // Only the branch of the year is written; the other subgroup keeps what it had.
    if (d.Ano < 2029) {
        auto& p = grupo->gIBSMonoAdValorem.gMonoPadrao;
        p.vBCMono = d.Base;
        p.pAliqMonoUF = d.AliqUF;
        p.pAliqMonoMun = d.AliqMun;
        p.vIBSMonoUF = PercentualArredondado(d.Base, d.AliqUF);
        p.vIBSMonoMun = PercentualArredondado(d.Base, d.AliqMun);
        // Sums the rounded parts, so the total matches them: 0.04 % twice on 10.00 gives 0.00 +
        // 0.00, where 0.08 % at once would give 0.01.
        p.vIBSMono = p.vIBSMonoUF + p.vIBSMonoMun;
        vIBS = p.vIBSMono;
    } else {
        auto& p = grupo->gIBSMonoAdRem.gMonoPadrao;
        p.qBCMono = d.Quantidade;
        p.adRemIBS = d.AdRemIBS;
        // Quantity times the amount per unit, to the cent: 13 × 0.1234 = 1.6042 gives 1.60.
        p.vIBSMono = ProdutoArredondado(d.Quantidade, d.AdRemIBS);
        vIBS = p.vIBSMono;
    }
    if (d.Ano == 2026) {
        auto& p = grupo->gCBSMonoAdValorem.gMonoPadrao;
        p.vBCMono = d.Base;
        p.pAliqMonoCBS = d.AliqCBS;
        p.vCBSMono = PercentualArredondado(d.Base, d.AliqCBS);
        vCBS = p.vCBSMono;
    } else {
        auto& p = grupo->gCBSMonoAdRem.gMonoPadrao;
        p.qBCMono = d.Quantidade;
        p.adRemCBS = d.AdRemCBS;
        p.vCBSMono = ProdutoArredondado(d.Quantidade, d.AdRemCBS);
        vCBS = p.vCBSMono;
    }
    grupo->vTotIBSMonoItem = vIBS;
    grupo->vTotCBSMonoItem = vCBS;
}

void AplicarFotografiaMonoProprioGLP(const TFotografiaMonoProprioGLP& f, int ano,
                                     const QString& unidade, dfe::TgMono* totalMono,
                                     dfe::TgIBSCBSMono* grupo, Currency quantidadeTributavel) {
    if (!f.Informada)
        Recusar(QStringLiteral("A fotografia monofasica propria do item de GLP nao foi gravada."));
    if (!grupo || !totalMono)
        Recusar(QStringLiteral("Grupo ou total monofasico do GLP ausente."));
    // The unit ignores case but is not trimmed; the quantity must match to the last raw unit.
    if (f.Dados.Ano != ano || f.Unidade.compare(unidade, Qt::CaseInsensitive) != 0 ||
        Abs(f.Dados.Quantidade - quantidadeTributavel) > Currency::FromRaw(0))
        // Four decimals: a difference of at most 0.00005 is no difference at all.
        Recusar(QStringLiteral("A fotografia monofasica do GLP diverge dos dados da nota."));
    // Fills grupo before the values are compared, so a refusal below leaves it written but
    // totalMono untouched.
    CalcularMonoProprioGLP(f.Dados, grupo);
    // Against a recalculated 1.60, a stored 1.601 passes and 1.602 is refused.
    const Currency tolerancia = Currency::FromRaw(10);  // 0.001
    if (Abs(f.ValorIBS - grupo->vTotIBSMonoItem) > tolerancia ||
        Abs(f.ValorCBS - grupo->vTotCBSMonoItem) > tolerancia)
        Recusar(QStringLiteral("Os valores monofasicos do GLP divergem da fotografia fiscal."));
    // Adds the stored value, not the recalculated one, so each call counts the item once more.
    totalMono->vIBSMono += R(f.ValorIBS);
    totalMono->vCBSMono += R(f.ValorCBS);
}

void AplicarMonoRetidoGLP(int ano, dfe::TgIBSCBSMono* grupo, Currency valorIBS, Currency valorCBS) {
    if (!grupo)
        Recusar(QStringLiteral("Grupo monofasico ausente."));
    if (ano < 2026)
        Recusar(QStringLiteral("Ano de tributacao monofasica invalido."));
    const Currency zero;
    if (valorIBS < zero || valorCBS < zero)
        Recusar(QStringLiteral("Valores monofasicos retidos nao podem ser negativos."));
    // One zero is enough to refuse, even when the other value is positive.
    if (valorIBS == zero || valorCBS == zero)
        Recusar(QStringLiteral(
            "A biblioteca fiscal nao gera o grupo monofasico com valor zero; emissao bloqueada."));
    // The same year limits as the own tax: in 2027 and 2028 IBS goes to the percentage group and
    // CBS to the per-unit one.
    if (ano >= 2029)
        grupo->gIBSMonoAdRem.gMonoRet.vIBSMonoRet = valorIBS;
    else
        grupo->gIBSMonoAdValorem.gMonoRet.vIBSMonoRet = valorIBS;
    if (ano == 2026)
        grupo->gCBSMonoAdValorem.gMonoRet.vCBSMonoRet = valorCBS;
    else
        grupo->gCBSMonoAdRem.gMonoRet.vCBSMonoRet = valorCBS;
    // Overwrites the item totals, so own tax calculated earlier on the same grupo would lose them.
    grupo->vTotIBSMonoItem = zero;
    grupo->vTotCBSMonoItem = zero;
}

void SomarMonoRetidoTotal(dfe::TgMono* totalMono, Currency valorIBS, Currency valorCBS) {
    if (!totalMono)
        Recusar(QStringLiteral("Total monofasico ausente."));
    // Zero is accepted here, unlike in AplicarMonoRetidoGLP, and adds nothing.
    if (valorIBS < Currency() || valorCBS < Currency())
        Recusar(QStringLiteral("Valores monofasicos retidos nao podem ser negativos."));
    totalMono->vIBSMonoRet += R(valorIBS);
    totalMono->vCBSMonoRet += R(valorCBS);
}

}  // namespace invoicing
