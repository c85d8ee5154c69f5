/*
 * Splits a note's amount into dated instalments, adds up its payments and spreads a coupon's
 * discount over its items. Both instalment generators check their input first, round one equal
 * value to the cent and put the difference from the base on a single instalment, so that the list
 * adds up to the base. Adding a payment relies on the sum of the rows already there to know what
 * is left. Nothing is kept between calls, and only the payment list is changed in place.
 */
#include "invoicing/editor/core/cobranca_nfsaida.h"

#include <cmath>

#include "invoicing/rules/core/arredondar.h"

namespace invoicing {

namespace {

// Needs n above zero, which both callers check first. 100 in 3 gives 33.33, and the callers
// recover the missing 0.01 from the base.
Currency ParcelaArredondada(Currency base, int n) {
    return Currency::FromDoubleBankers(Arredondar(2, base.ToDouble() / n));
}

QDate ForaDoDomingo(QDate data) {
    return data.dayOfWeek() == Qt::Sunday ? data.addDays(1) : data;
}

Currency Quatro(double v) {
    return Currency::FromDoubleBankers(v);
}

// A share in cents cut to the cent; hundredths within 1e-9 of a whole cent count as it.
double TruncarCentavos(double valor) {
    if (valor == std::trunc(valor))
        return valor;
    // Rounding the cents at nine decimals absorbs binary noise before the cut. A share of 0.21
    // that arrives as 20.999999999999996 cents becomes 21 here; cut directly, it would lose a
    // cent.
    const double centavos = std::round(valor * 100 * 1e9) / 1e9;
    return std::trunc(centavos) / 100;
}

}  // namespace

std::vector<TDuplicataGerada> GerarDuplicatasNFSaida(int numeroNota, Currency base,
                                                     const TParcelamentoNFSaida& plano,
                                                     const QDate& emissao, bool ignorarDomingo) {
    if (plano.Quantidade <= 0)
        throw ECobrancaNFSaida(QStringLiteral("Informe o tipo de parcelamento."));
    const int n = plano.Quantidade;
    const Currency valor = ParcelaArredondada(base, n);
    // Can be negative: 200 in 3 gives 66.67 each and a rest of -0.01, so the instalment that takes
    // it is 66.66.
    const Currency resto = base - valor * n;
    // The rest goes to the first when the plan says so and to the last otherwise, as the
    // instalment plans are read everywhere (any other stored value reads as not set).
    const bool restoNaPrimeira = plano.Diferenca1Parcela.trimmed() == QLatin1String("S");
    QDate data = plano.PrimeiraAVista.trimmed() == QLatin1String("S")
                     ? emissao
                     : emissao.addDays(plano.Intervalo);
    std::vector<TDuplicataGerada> lista;
    for (int i = 1; i <= n; ++i) {
        // The moved date is kept in data, so later dates count from the Monday: with 30 days, 31
        // May 2026 becomes 1 June and the next falls on 1 July, not 30 June. A first duplicate due
        // on the emission date moves too.
        if (ignorarDomingo)
            data = ForaDoDomingo(data);
        TDuplicataGerada d;
        d.NumeroDocumento = QStringLiteral("NF%1/%2")
                                .arg(numeroNota, 9, 10, QLatin1Char('0'))
                                .arg(i, 2, 10, QLatin1Char('0'));
        d.Vencimento = data;
        d.Valor = valor;
        // With one instalment the first is also the last, and the rest is added once whatever the
        // flag says.
        if ((restoNaPrimeira && i == 1) || (!restoNaPrimeira && i == n))
            d.Valor += resto;
        lista.push_back(d);
        data = data.addDays(plano.Intervalo);
    }
    return lista;
}

std::vector<TParcelaCartaoGerada> GerarParcelasCartaoNFSaida(Currency base, int parcelas,
                                                             int intervalo, const QDate& emissao,
                                                             const QString& nsu,
                                                             const QString& autorizacao,
                                                             int cartao) {
    // Has to stay ahead of the value calculation, which divides by this number.
    if (parcelas <= 0)
        throw ECobrancaNFSaida(QStringLiteral("Favor verificar a quantidade de parcelas."));
    if (intervalo <= 0)
        throw ECobrancaNFSaida(QStringLiteral("Favor verificar o Intervalo."));
    if (nsu.trimmed().isEmpty())
        throw ECobrancaNFSaida(QStringLiteral("Favor verificar o NSU."));
    if (autorizacao.trimmed().isEmpty())
        throw ECobrancaNFSaida(QStringLiteral("Favor verificar a Autorizacao."));
    if (cartao <= 0)
        throw ECobrancaNFSaida(QStringLiteral("Favor verificar a Bandeira."));
    const Currency valor = ParcelaArredondada(base, parcelas);
    const Currency resto = base - valor * parcelas;
    QDate data = emissao.addDays(intervalo);
    std::vector<TParcelaCartaoGerada> lista;
    for (int i = 1; i <= parcelas; ++i) {
        data = ForaDoDomingo(data);
        lista.push_back({i, data, i == parcelas ? valor + resto : valor, nsu, autorizacao, cartao});
        data = data.addDays(intervalo);
    }
    return lista;
}

Currency SomarPagamentosNFSaida(const std::vector<TPagamentoNFSaida>& pagamentos) {
    Currency soma;
    for (const auto& p : pagamentos)
        soma += p.Valor;
    return soma;
}

void AdicionarPagamentoNFSaida(std::vector<TPagamentoNFSaida>& pagamentos, int forma,
                               Currency valor, Currency totalNota) {
    const Currency diferenca = totalNota - SomarPagamentosNFSaida(pagamentos);
    if (diferenca <= Currency())
        throw ECobrancaNFSaida(
            QString::fromUtf8("Valor total da nota fiscal já informador, não é possível "
                              "adicionar mais formas de pagamento!"));
    // A value equal to the difference is accepted and settles the note.
    if (valor > diferenca)
        throw ECobrancaNFSaida(QString::fromUtf8(
            "Valos restante do pagamento não pode ser maior do que a diferença!"));
    // Both refusals come before this point, so a refused payment leaves the list as it was.
    for (auto& p : pagamentos)
        if (p.FormaPagamento == forma) {
            p.Valor += valor;
            return;
        }
    pagamentos.push_back({forma, valor});
}

std::vector<TLinhaCupomRateada> RatearDescontoCupom(const std::vector<TItemCupomRateio>& itens,
                                                    Currency produtos, Currency desconto,
                                                    Currency descontoItens) {
    // The test for zero products also protects the division by p in the loop.
    const bool rateia = descontoItens < desconto && !produtos.IsZero();
    const double p = produtos.ToDouble(), d = desconto.ToDouble();
    double soma = 0;
    std::vector<TLinhaCupomRateada> linhas;
    for (std::size_t i = 0; i < itens.size(); ++i) {
        const auto& item = itens[i];
        const Currency bruto = Quatro(item.Quantidade * item.Unitario);
        Currency descontoLinha = item.Desconto;
        Currency total = bruto - item.Desconto;
        if (rateia) {
            double parte = TruncarCentavos(d / p * bruto.ToDouble());
            soma += parte;
            // soma already holds this last part, so the formula gives the discount less the
            // earlier shares. For 100 over three items of 50: 100 + 33.33 - 99.99 = 33.34.
            if (i + 1 == itens.size())
                parte = d + parte - soma;
            const Currency c = Quatro(parte);
            descontoLinha += c;
            total -= c;
        }
        linhas.push_back({descontoLinha, total});
    }
    return linhas;
}

}  // namespace invoicing
