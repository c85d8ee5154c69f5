/*
 * Splits a total into equal installments rounded to the cent, with due dates that skip Sundays.
 * The share is computed once; what rounding leaves over, of either sign, is added to one
 * installment at most.
 */
#include "serviceorders/general/core/parcelamento_os_geral.h"

#include "framework/messages/core/tipos_mensagem.h"

namespace serviceorders {

namespace {

// Total / n to the cent, halves away from zero, computed exactly on the raw value; 0 when the
// share is not positive.
Currency Quinhao(Currency Total, int n) {
    // Raw counts ten-thousandths, so dividing by n * 100 gives cents: 100 in 3 is 1000000 / 300 =
    // 3333 with 100 left, or 33.33.
    const std::int64_t divisor = std::int64_t(n) * 100;
    const std::int64_t raw = Total.Raw();
    if (raw <= 0)
        return Currency();
    std::int64_t centavos = raw / divisor;
    if (2 * (raw % divisor) >= divisor)
        ++centavos;
    return Currency::FromRaw(centavos * 100);
}

}  // namespace

QList<TParcelaOSGeral> GerarParcelasOSGeral(const TCondicaoParcelamentoOSGeral& Condicao,
                                            const QDate& Hoje, Currency Total) {
    if (Condicao.Quantidade < 1)
        throw framework::EArgumentException(kParcelamentoSemParcelas);
    const Currency parcela = Quinhao(Total, Condicao.Quantidade);
    // Negative when the shares were rounded up: 0.05 in 2 gives 0.03 twice and -0.01 here. A
    // negative total has shares of 0 and lands here whole.
    const Currency diferenca = Total - parcela * std::int64_t(Condicao.Quantidade);
    QDate vencimento = Condicao.PrimeiraAVista ? Hoje : Hoje.addDays(Condicao.Intervalo);
    QList<TParcelaOSGeral> parcelas;
    for (int i = 0; i < Condicao.Quantidade; ++i) {
        if (vencimento.dayOfWeek() == Qt::Sunday)
            vencimento = vencimento.addDays(1);
        TParcelaOSGeral p;
        p.AVista = i == 0 && Condicao.PrimeiraAVista;
        p.Vencimento = vencimento;
        p.Valor = parcela;
        if ((Condicao.DiferencaNaPrimeira == QStringLiteral("S") && i == 0) ||
            (Condicao.DiferencaNaPrimeira == QStringLiteral("N") && i == Condicao.Quantidade - 1))
            p.Valor += diferenca;
        parcelas.append(p);
        vencimento = vencimento.addDays(Condicao.Intervalo);
    }
    return parcelas;
}

}  // namespace serviceorders
