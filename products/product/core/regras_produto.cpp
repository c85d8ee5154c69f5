/*
 * Computes the price-formation figures, lists what a product record still lacks and decides
 * whether a component is accepted. The price calculation turns each Currency into a Fracao, does
 * all its arithmetic there and returns to Currency only when the results are stored, so no
 * rounding error travels from one figure to the next. The two validations keep no state and report
 * through message texts, an empty result meaning acceptance.
 */
#include "products/product/core/regras_produto.h"

#include <numeric>
#include <stdexcept>

namespace products {

namespace {

using i128 = __int128;

// An exact fraction on 128-bit integers, denominator kept positive and reduced.
struct Fracao {
    // The default value is zero as 0/1. Nova restores the positive, reduced denominator after each
    // operation, and Arredondada relies on it when it compares a remainder with den.
    i128 num = 0;
    i128 den = 1;

    static i128 Abs(i128 v) { return v < 0 ? -v : v; }
    // Euclid's algorithm on absolute values. Mdc(0, d) is d, which reduces any zero to 0/1; the 1
    // returned for two zeros keeps the callers from dividing by zero.
    static i128 Mdc(i128 a, i128 b) {
        a = Abs(a);
        b = Abs(b);
        while (b != 0) {
            const i128 t = a % b;
            a = b;
            b = t;
        }
        return a == 0 ? 1 : a;
    }
    // Signed overflow is undefined in C++, so products and sums are checked and raise an exception
    // instead of yielding a wrong price.
    static i128 Mul(i128 a, i128 b) {
        i128 r = 0;
        if (__builtin_mul_overflow(a, b, &r))
            throw std::overflow_error("Formação de preço: valor fora do limite.");
        return r;
    }
    static i128 Som(i128 a, i128 b) {
        i128 r = 0;
        if (__builtin_add_overflow(a, b, &r))
            throw std::overflow_error("Formação de preço: valor fora do limite.");
        return r;
    }
    // The denominator must not be zero. The sign moves to the numerator: 6/-4 becomes -3/2.
    static Fracao Nova(i128 n, i128 d) {
        if (d < 0) {
            n = -n;
            d = -d;
        }
        const i128 g = Mdc(n, d);
        return {n / g, d / g};
    }
    static Fracao De(Currency c) { return Nova(c.Raw(), Currency::kScale); }
    static Fracao Inteiro(i128 v) { return {v, 1}; }

    Fracao operator+(const Fracao& o) const {
        // Scaling only by what the denominators do not share keeps the numbers small: 1/6 + 1/4
        // has g = 2 and gives (2 + 3)/12, not 10/24.
        const i128 g = Mdc(den, o.den);
        return Nova(Som(Mul(num, o.den / g), Mul(o.num, den / g)), Mul(den, o.den / g));
    }
    Fracao operator-() const { return {-num, den}; }
    Fracao operator-(const Fracao& o) const { return *this + (-o); }
    Fracao operator*(const Fracao& o) const {
        // Cancelling crosswise before multiplying delays overflow: 3/20 × 10/9 has g1 = 3 and g2 =
        // 10, so only 1 × 1 and 2 × 3 are multiplied, giving 1/6.
        const i128 g1 = Mdc(num, o.den), g2 = Mdc(o.num, den);
        return Nova(Mul(num / g1, o.num / g2), Mul(den / g2, o.den / g1));
    }
    Fracao operator/(const Fracao& o) const {
        if (o.num == 0)
            throw std::domain_error("Formação de preço: divisão por zero.");
        return *this * Nova(o.den, o.num);
    }
    bool Zero() const { return num == 0; }

    // Four decimals, ties to the even neighbour.
    Currency Arredondada() const {
        const i128 n = Mul(num, Currency::kScale);
        // Division truncates toward zero and the remainder takes the sign of n. The direction
        // therefore comes from n, as q may already be 0: -3/4 of a unit gives q = 0, r = -3 and
        // rounds to -1.
        i128 q = n / den;
        i128 r = n % den;
        if (r != 0) {
            const i128 dobro = Mul(Abs(r), 2);
            const bool negativo = (n < 0);
            if (dobro > den || (dobro == den && (q % 2 != 0)))
                q += negativo ? -1 : 1;
        }
        if (q > INT64_MAX || q < INT64_MIN)
            throw std::overflow_error("Formação de preço: valor fora do limite.");
        return Currency::FromRaw(static_cast<std::int64_t>(q));
    }
};

const Fracao kCem = Fracao::Inteiro(100);

// The item's amount, or the purchase value times the percentage when it is a percentage
// above zero (a zero or negative percentage counts as the amount it states).
Fracao ValorItem(const TItemCustoProduto& item, const Fracao& compra) {
    const Fracao v = Fracao::De(item.Valor);
    if (item.Percentual && item.Valor > Currency())
        return compra * v / kCem;
    return v;
}

}  // namespace

void CalcularFormacaoPrecoProduto(const TEntradaFormacaoPreco& Entrada,
                                  const TPoliticaCustoProduto& Politica,
                                  TResultadoFormacaoPreco& Resultado) {
    const Fracao compra = Fracao::De(Entrada.ValorCompra);
    const Fracao venda = Fracao::De(Entrada.ValorVenda);
    // These start at zero and stay so under regime "M", where neither the taxes nor the ICMS enter
    // the cost.
    Fracao pis, cofins, icms;
    if (Politica.Regime != QLatin1String("M")) {
        pis = venda * Fracao::De(Politica.PIS) / kCem;
        cofins = venda * Fracao::De(Politica.COFINS) / kCem;
        // Regime "S" replaces the product's ICMS rate with the company's Simples rate. A rate of
        // zero or below adds nothing.
        const Currency aliquota =
            Politica.Regime == QLatin1String("S") ? Politica.Simples : Entrada.AliquotaICMS;
        if (aliquota > Currency())
            icms = Fracao::De(aliquota) * venda / kCem;
    }
    const Fracao custoImpostos = ValorItem(Entrada.IPI, compra) + compra +
                                 Fracao::De(Entrada.ValorICMSST) + Fracao::De(Entrada.ValorDIFAL) +
                                 Fracao::De(Entrada.ValorFCP);
    // Percentage items all refer to the purchase value, while pis, cofins and icms were taken from
    // the sale price. Discount and bonus reduce the cost.
    const Fracao custoTotal =
        custoImpostos - ValorItem(Entrada.Desconto, compra) -
        ValorItem(Entrada.Bonificacao, compra) + ValorItem(Entrada.Despesa, compra) +
        ValorItem(Entrada.Frete, compra) + ValorItem(Entrada.Encargo, compra) + pis + cofins + icms;
    Fracao minimo;
    // The fixed cost is a share of the price, so the cost is divided by what remains: at 20 %, by
    // 0.8. At 100 % nothing remains to divide by and the minimum stays 0, which makes the
    // suggestion 0 and the operational cost the negated total.
    if (Politica.CustoFixo != Currency::FromInt(100))
        minimo = custoTotal / ((kCem - Fracao::De(Politica.CustoFixo)) / kCem);
    const Fracao operacional = minimo - custoTotal;
    const Fracao sugestao = (Fracao::De(Entrada.Margem) / kCem + Fracao::Inteiro(1)) * minimo;
    Fracao margemReal;
    // The margin is measured against the minimum price, so a zero minimum leaves it at 0 instead
    // of dividing by zero.
    if (!minimo.Zero())
        margemReal = (venda - minimo) / minimo * kCem;

    // Rounding happens only from here on. A stored figure may thus differ in the last decimal from
    // one recomputed out of the other stored figures.
    Resultado.PIS = pis.Arredondada();
    Resultado.COFINS = cofins.Arredondada();
    Resultado.ICMS = icms.Arredondada();
    Resultado.CustoMaisImpostos = custoImpostos.Arredondada();
    Resultado.CustoTotal = custoTotal.Arredondada();
    Resultado.PrecoMinimo = minimo.Arredondada();
    Resultado.CustoOperacional = operacional.Arredondada();
    Resultado.SugestaoVenda = sugestao.Arredondada();
    Resultado.MargemReal = margemReal.Arredondada();
}

QStringList PendenciasCadastroProduto(const TDadosValidacaoProduto& d) {
    const auto vazio = [](const QString& s) { return s.trimmed().isEmpty(); };
    // The row order is the order of the messages. Some rows depend on other fields: the ICMS rates
    // are asked for only when Tributado is set, and the service type only when the tax situation
    // is exactly "S". The CST codes are compared without surrounding blanks.
    const struct {
        bool falha;
        const char* texto;
    } verificacoes[] = {
        {vazio(d.Descricao), "Informe a descrição do produto."},
        {vazio(d.ClassificacaoRTC), "Informe a classificação tributária RTC do produto."},
        {!d.TemDepartamento, "Informe o departamento."},
        {!d.TemSecao, "Informe a seção."},
        {!d.TemMarca, "Informe a marca."},
        {vazio(d.Unidade), "Informe a unidade."},
        {vazio(d.NCM), "Informe o NCM."},
        {!d.TemCusto, "Informe o valor de compra."},
        {!d.TemPreco, "Informe o valor unitário."},
        {!d.TemCSTA, "Informe o CST A."},
        {vazio(d.CSTB), "Informe o CST B."},
        {vazio(d.SituacaoTributaria), "Informe a situação tributária."},
        {!d.TemISS, "Informe o valor de ISS."},
        {d.Tributado && !d.TemICMSEntrada, "Informe a alíquota de ICMS de entrada."},
        {d.Tributado && !d.TemICMSSaida, "Informe a alíquota de ICMS de saída."},
        {d.CSTPIS.trimmed() != d.CSTCOFINS.trimmed(),
         "O CST de PIS deve ser igual ao CST de COFINS."},
        {d.UsaNumeroSerie && d.TemGrade,
         "Produtos controlados por número de série não podem possuir grade."},
        {d.SituacaoTributaria == QLatin1String("S") && d.TipoServico < 1,
         "Informe o tipo de serviço."},
    };
    QStringList pendencias;
    for (const auto& v : verificacoes) {
        if (v.falha)
            pendencias.append(QString::fromUtf8(v.texto));
    }
    return pendencias;
}

void ValidarComponenteKit(bool Encontrado, bool PermiteFracao, bool Disponivel, Currency Quantidade,
                          bool ItemDeKit, QString& Mensagem) {
    using namespace mensagens_produto;
    // Cleared first so that a caller's earlier text cannot pass for a refusal. The first rule that
    // fails then decides the message: existence, availability (kit items only), fraction. A
    // quantity has a fraction when its raw value is no multiple of the scale: 2.5 is 25000, which
    // leaves 5000.
    Mensagem.clear();
    if (!Encontrado)
        Mensagem = kSelecioneComponente;
    else if (ItemDeKit && !Disponivel)
        Mensagem = kComponenteIndisponivel;
    else if (Quantidade.Raw() % Currency::kScale != 0 && !PermiteFracao)
        Mensagem = kNaoFraciona;
}

}  // namespace products
