/*
 * Computes the money side of a quote and guards its saving. Amounts are integers in
 * ten-thousandths, and products and quotients are formed in 128 bits so that each is rounded once,
 * at the end. The gross value of an item feeds both its total and its share of a discount, while
 * the instalments start from whatever total the caller passes. Saving checks the fields, then the
 * total, and recomputes neither discounts nor instalments, so those must be brought up to date
 * before it.
 */
#include "sales/quotes/core/orcamento.h"

#include "framework/messages/core/tipos_mensagem.h"

#include <stdexcept>

namespace sales {

using platform::base::Currency;
namespace msg = mensagens_orcamento;

namespace {

using i128 = __int128;

// Numerator / Denominator (Denominator > 0) to the nearest integer, ties to even.
i128 DividirMetadePar(i128 Numerador, i128 Denominador) {
    i128 q = Numerador / Denominador;
    i128 r = Numerador % Denominador;
    // C++ division truncates towards zero; this turns it into a floor with a remainder of 0 or
    // more, so one tie test serves both signs. For -7 / 2, q = -3 and r = -1 become -4 and 1; the
    // tie then stays at the even -4.
    if (r < 0) {
        r += Denominador;
        --q;
    }
    if (2 * r > Denominador || (2 * r == Denominador && (q % 2 != 0)))
        ++q;
    return q;
}

// Numerator / Denominator (Denominator > 0) to the nearest integer, halves away from zero.
i128 DividirMetadeAfastando(i128 Numerador, i128 Denominador) {
    const bool negativo = Numerador < 0;
    const i128 a = negativo ? -Numerador : Numerador;
    // Adds half a divisor before truncating, doubled to stay in integers: 5 / 2 gives (10 + 2) / 4
    // = 3, and -5 / 2 gives -3 through the sign.
    const i128 q = (2 * a + Denominador) / (2 * Denominador);
    return negativo ? -q : q;
}

// The range is tested before narrowing, because the cast would otherwise drop the high bits
// silently.
Currency DeRaw(i128 raw) {
    if (raw > INT64_MAX || raw < INT64_MIN)
        throw std::overflow_error("Currency: value out of range");
    return Currency::FromRaw(static_cast<qint64>(raw));
}

}  // namespace

Currency TItemOrcamento::ValorBruto() const {
    return Quantidade * Preco;
}

Currency TItemOrcamento::Total() const {
    // The discount has four decimals: rounding the product once is rounding the difference.
    return ValorBruto() - Desconto;
}

Currency TRascunhoOrcamento::Total() const {
    Currency t;
    for (const TItemOrcamento& i : Itens)
        if (!i.Cancelado)
            t += i.Total();
    return t;
}

TRascunhoOrcamento NovoOrcamento(int Vendedor, const QDate& Hoje) {
    TRascunhoOrcamento o;
    o.Vendedor = Vendedor;
    o.Cadastro = Hoje;
    o.Validade = Hoje;
    return o;
}

TItemOrcamento NovoItemOrcamento() {
    TItemOrcamento i;
    i.Quantidade = Currency::FromInt(1);
    return i;
}

QString NormalizarPlacaOrcamento(const QString& Placa) {
    QString p = Placa.trimmed();
    p.remove(QLatin1Char('-'));
    return p;
}

Currency ArredondarValorOrcamento(Currency Valor) {
    return Valor.RoundAbnt5891(2);
}

void DistribuirDescontoOrcamento(QList<TItemOrcamento>& Itens,
                                 const std::function<Currency(Currency)>& Arredondar,
                                 Currency Desconto) {
    if (Desconto < Currency())
        throw framework::EArgumentException(msg::kDescontoNegativo);
    Currency base;
    int primeiro = -1;
    QList<Currency> brutos;
    for (int n = 0; n < Itens.size(); ++n) {
        // Cancelled items get an entry as well, so that brutos[n] and Itens[n] stay aligned in the
        // second loop.
        brutos.append(Arredondar(Itens[n].ValorBruto()));
        if (Itens[n].Cancelado)
            continue;
        base += brutos.last();
        if (primeiro < 0)
            primeiro = n;
    }
    // Must stay ahead of the first write below, so that a refusal leaves the old discounts in
    // place. A zero discount skips this test, which lets a list with no active items be cleared.
    if (Desconto > Currency() && (base <= Currency() || Desconto >= base))
        throw framework::EArgumentException(msg::kDescontoInferior);
    for (TItemOrcamento& i : Itens)
        i.Desconto = Currency();
    if (primeiro < 0)
        return;
    Currency soma;
    if (Desconto > Currency()) {
        for (int n = 0; n < Itens.size(); ++n) {
            if (Itens[n].Cancelado)
                continue;
            // Desconto x gross / base as one exact quotient in ten-thousandths.
            const i128 parte =
                DividirMetadePar(static_cast<i128>(Desconto.Raw()) * brutos[n].Raw(), base.Raw());
            Itens[n].Desconto = Arredondar(DeRaw(parte));
            soma += Itens[n].Desconto;
        }
    }
    // Rounded shares may miss the discount by a little either way. For 10 over three items of 10
    // each share is 3.33, soma is 9.99, and the first item rises to 3.34.
    Itens[primeiro].Desconto += Desconto - soma;
}

QList<TParcelaOrcamento> CalcularParcelasOrcamento(const TPlanoParcelamentoOrcamento& Plano,
                                                   const QDate& Inicio, Currency Total) {
    if (Total <= Currency())
        throw framework::EArgumentException(msg::kSemItensValidos);
    if (Plano.Parcelas < 1)
        throw framework::EArgumentException(msg::kPlanoSemParcela);
    // C in ten-thousandths is X / 10^6: Total x (100 + Juros) / 100, with Juros in
    // ten-thousandths of a percent; no rounding.
    constexpr i128 kEscala = 1000000;
    // Negative interest counts as zero. For 2 %, Raw is 20000 and the factor 1020000 / 1000000 =
    // 1.02.
    const i128 juros = Plano.Juros > Currency() ? Plano.Juros.Raw() : 0;
    const i128 x = static_cast<i128>(Total.Raw()) * (kEscala + juros);
    const i128 n = Plano.Parcelas;
    // F = C / n to cents: X / (10^6 x 100 x n) cents.
    const i128 centavos = DividirMetadeAfastando(x, kEscala * 100 * n);
    const Currency f = DeRaw(centavos * 100);
    // The instalment that takes the difference: C - (n - 1) x F, to four decimals.
    const Currency diferente =
        DeRaw(DividirMetadePar(x - (n - 1) * static_cast<i128>(f.Raw()) * kEscala, kEscala));
    QList<TParcelaOrcamento> parcelas;
    QDate vencimento = Plano.PrimeiraAVista ? Inicio : Inicio.addDays(Plano.Intervalo);
    for (int p = 0; p < Plano.Parcelas; ++p) {
        // With a single instalment both choices select it, so it carries the whole of C.
        const bool leva = Plano.DiferencaPrimeiraParcela ? p == 0 : p == Plano.Parcelas - 1;
        parcelas.append({leva ? diferente : f, vencimento});
        vencimento = vencimento.addDays(Plano.Intervalo);
    }
    return parcelas;
}

QString ValidarOrcamento(const TRascunhoOrcamento& Orcamento) {
    const QString nl = QStringLiteral("\r\n");
    QString r;
    if (Orcamento.Cliente < 1)
        r += nl + QStringLiteral("Cliente");
    if (Orcamento.Vendedor < 1)
        r += nl + QStringLiteral("Vendedor");
    if (!Orcamento.Cadastro.isValid())
        r += nl + QStringLiteral("Data de cadastro");
    if (!Orcamento.Validade.isValid())
        r += nl + QStringLiteral("Validade");
    // Cancelled items count here, so a quote holding nothing else passes and is stopped by the
    // total check in GravarOrcamento.
    if (Orcamento.Itens.isEmpty())
        r += nl + QString::fromUtf8("Itens do Orçamento");
    return r;
}

int GravarOrcamento(IRepositorioOrcamento& Repositorio, const TRascunhoOrcamento& Original,
                    const TRascunhoOrcamento& Orcamento) {
    const QString faltando = ValidarOrcamento(Orcamento);
    if (!faltando.isEmpty())
        throw framework::EArgumentException(msg::kPreencha + faltando);
    if (Orcamento.Total() <= Currency())
        throw framework::EArgumentException(msg::kTotalInvalido);
    return Repositorio.Gravar(Original, Orcamento);
}

}  // namespace sales
