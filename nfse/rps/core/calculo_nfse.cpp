/*
 * Turns the amounts and rates of an RPS into its ISS and totals, and answers questions about
 * service codes and holder documents. CalcularValoresNFSe first refuses bad input by throwing,
 * then settles the deduction, and only then fills the result, so later subtractions can rely on
 * the earlier checks. Percentages go through one helper around the tax rules' routine, which gives
 * them all the same rounding. The code predicates trim their argument and keep no state beyond a
 * constant list.
 */
#include "nfse/rps/core/calculo_nfse.h"

#include "platform/base/recusa.h"
#include "tax/rtc/core/calculo_rtc.h"

namespace nfse {
namespace {

const Currency kCem = Currency::FromInt(100);

// The tax rules' routine on one rate, no reduction and no deferral: the rate kept to four
// decimals, the amount rounded half up to cents.
Currency PercentualRTC(Currency base, Currency percentual) {
    return Currency::FromDoubleBankers(
        tax::CalcularValorRTC(base.ToDouble(), percentual.ToDouble(), 0, 0));
}

[[noreturn]] void ForaDaFaixa(const QString& mensagem) {
    throw platform::base::ERecusa(mensagem);
}

QString Aparado(const QString& codigo) {
    return codigo.trimmed();
}

}  // namespace

void ExigirNaoNegativo(const QString& ARotulo, Currency AValor) {
    // Zero passes; only amounts strictly below it are refused.
    if (AValor < Currency())
        ForaDaFaixa(QStringLiteral("%1 nao pode ser negativo.").arg(ARotulo));
}

Currency AplicarPercentual(Currency AValor, Currency APercentual) {
    return PercentualRTC(AValor, APercentual);
}

bool MaisDeDuasCasas(Currency AValor) {
    // Raw() counts ten-thousandths, so whole cents are multiples of 100: 33.33 is 333300 and
    // leaves 0, 33.333 is 333330 and leaves 30.
    return AValor.Raw() % 100 != 0;
}

TResultadoCalculoNFSe CalcularValoresNFSe(const TEntradaCalculoNFSe& AEntrada) {
    const TEntradaCalculoNFSe& e = AEntrada;
    ExigirNaoNegativo(QStringLiteral("Valor dos servicos"), e.ValorServicos);
    ExigirNaoNegativo(QStringLiteral("Deducoes"), e.ValorDeducoes);
    ExigirNaoNegativo(QStringLiteral("Ajuste documental do ISSQN"), e.AjusteDocumentalISSQN);
    ExigirNaoNegativo(QStringLiteral("Desconto incondicionado"), e.DescontoIncondicionado);
    ExigirNaoNegativo(QStringLiteral("Desconto condicionado"), e.DescontoCondicionado);
    ExigirNaoNegativo(QStringLiteral("Aliquota ISS"), e.AliquotaISS);
    ExigirNaoNegativo(QStringLiteral("Aliquota ISS retido"), e.AliquotaISSRetido);
    ExigirNaoNegativo(QStringLiteral("Retencao PIS"), e.RetencaoPIS);
    ExigirNaoNegativo(QStringLiteral("Retencao COFINS"), e.RetencaoCOFINS);
    ExigirNaoNegativo(QStringLiteral("Retencao IR"), e.RetencaoIR);
    ExigirNaoNegativo(QStringLiteral("Retencao CSLL"), e.RetencaoCSLL);
    ExigirNaoNegativo(QStringLiteral("Retencao INSS"), e.RetencaoINSS);

    // Negative rates were refused above, so only the upper bound is left to check.
    if (e.AliquotaISS > kCem)
        ForaDaFaixa(QStringLiteral("Aliquota ISS deve estar entre 0 e 100%."));
    if (e.AliquotaISSRetido > kCem)
        ForaDaFaixa(QStringLiteral("Aliquota ISS retido deve estar entre 0 e 100%."));
    // The percentage has no earlier sign check, so this test covers both ends of its range.
    if (e.PercentualAjusteBaseISSQN < Currency() || e.PercentualAjusteBaseISSQN > kCem ||
        MaisDeDuasCasas(e.PercentualAjusteBaseISSQN))
        ForaDaFaixa(QStringLiteral(
            "Informe ajuste de base do ISSQN entre 0 e 100%, com ate duas casas decimais."));
    if (!e.PercentualAjusteBaseISSQN.IsZero() && !e.ValorDeducoes.IsZero())
        throw platform::base::ERecusa(
            QStringLiteral("Informe o ajuste de base do ISSQN por valor ou por percentual."));

    // At most one of the two is nonzero here. 10% on services of 500 gives a deduction of 50.
    const Currency deducao = e.PercentualAjusteBaseISSQN.IsZero()
                                 ? e.ValorDeducoes
                                 : AplicarPercentual(e.ValorServicos, e.PercentualAjusteBaseISSQN);
    const Currency totalDeducoes = deducao + e.AjusteDocumentalISSQN;
    // Keeps the ISS base from going below zero; equality is accepted and gives a base of 0.
    if (e.ValorServicos < totalDeducoes + e.DescontoIncondicionado)
        ForaDaFaixa(QStringLiteral(
            "Deducoes e desconto incondicionado nao podem superar o valor dos servicos."));
    const Currency descontos = e.DescontoIncondicionado + e.DescontoCondicionado;
    // Deductions are left out because they lower the ISS base but not the net value.
    if (e.ValorServicos < descontos)
        ForaDaFaixa(QStringLiteral("Os descontos nao podem superar o valor dos servicos."));

    TResultadoCalculoNFSe r;
    r.BaseCalculoISS = e.ValorServicos - totalDeducoes - e.DescontoIncondicionado;
    // Runs even at rate zero, so the routine's limit on the base applies to every calculation.
    r.ValorISS = PercentualRTC(r.BaseCalculoISS, e.AliquotaISS);
    // Same base as the ISS, but with its own rate.
    if (e.ISSRetido)
        r.ValorISSRetido = PercentualRTC(r.BaseCalculoISS, e.AliquotaISSRetido);
    r.TotalRetencoesFederais =
        e.RetencaoPIS + e.RetencaoCOFINS + e.RetencaoIR + e.RetencaoCSLL + e.RetencaoINSS;
    r.TotalRetencoes = r.TotalRetencoesFederais + r.ValorISSRetido;
    // Only the retained ISS reduces the net value, through TotalRetencoes; ValorISS is not
    // subtracted.
    r.ValorLiquido = e.ValorServicos - descontos - r.TotalRetencoes;
    return r;
}

bool CodigoOperacaoImobiliaria(const QString& ACodigo) {
    static const QStringList codigos = {"990301", "990302", "990303", "990304", "990305"};
    return codigos.contains(Aparado(ACodigo));
}

bool CodigoLocacaoBensMoveis(const QString& ACodigo) {
    return Aparado(ACodigo) == QLatin1String("990401");
}

bool CodigoSemIncidenciaISSQN(const QString& ACodigo) {
    const QString c = Aparado(ACodigo);
    return c == QLatin1String("990201") || c == QLatin1String("990501") ||
           c == QLatin1String("990401") || CodigoOperacaoImobiliaria(c);
}

bool CodigoServicoEvento(const QString& ACodigo) {
    const QString c = Aparado(ACodigo);
    // Matches by prefix, so "171001" is an event code and "017100" is not.
    return c.startsWith(QLatin1String("1213")) || c.startsWith(QLatin1String("1710"));
}

int MunicipioDoEventoDistinto(const QString& ACodigo, int AMunicipioEvento,
                              int AMunicipioPrestacao) {
    // An event municipality of 0 also comes out as 0, the same answer as for no distinct
    // municipality.
    return CodigoServicoEvento(ACodigo) && AMunicipioEvento != AMunicipioPrestacao
               ? AMunicipioEvento
               : 0;
}

int SelecionarPorMesmoTitular(const QString& ADocumento1, const QString& ADocumento2,
                              int AValorOutroTitular, int AValorMesmoTitular) {
    // A CPF against a CNPJ ends here.
    if (ADocumento1.size() != ADocumento2.size())
        return AValorOutroTitular;
    if (ADocumento1.size() == 11 && ADocumento1 == ADocumento2)
        return AValorMesmoTitular;
    if (ADocumento1.size() == 14 && ADocumento1.left(8) == ADocumento2.left(8))
        return AValorMesmoTitular;
    // Equal texts of any other length, two empty ones included, count as different holders.
    return AValorOutroTitular;
}

}  // namespace nfse
