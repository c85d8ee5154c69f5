/*
 * Computes what a receivable title is worth on a given day: late interest, punctuality discount
 * and updated total, plus the checks on a title's data. Validation and the updated value take the
 * same path, with interest on the balance after amortization and a discount on the full value.
 * "Today" comes from one replaceable clock, shared behind a mutex, so results depend on the
 * function installed there. Amounts too large for the money type end in EOverflow rather than
 * wrapping.
 */
#include "finance/receivables/core/calculos_titulo.h"

#include "finance/receivables/core/campos_titulo.h"

#include <cmath>
#include <cstdint>
#include <mutex>

namespace finance {

using platform::base::Currency;

namespace {

// Function-local statics are built on first use, so the clock also works when called during the
// start-up of other static objects.
std::mutex& MutexRelogio() {
    static std::mutex m;
    return m;
}

std::function<QDate()>& Relogio() {
    static std::function<QDate()> r;
    return r;
}

constexpr std::int64_t kMsPorDia = 86400000;

// The moment as a count of milliseconds on a calendar without time-zone changes (as the
// day numbers of the stored dates count).
std::int64_t MsCalendario(const QDateTime& m) {
    static const QDate kBase(1899, 12, 30);
    return kBase.daysTo(m.date()) * kMsPorDia + m.time().msecsSinceStartOfDay();
}

bool Vazia(const QDateTime& m) {
    return m.isNull() || !m.isValid();
}

QDateTime InicioDoDia(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

// Value × rate / 100 exactly, made money half to even.
Currency Percentual(Currency Valor, Currency Taxa) {
    // Both raw values carry the money scale, so dividing by scale × 100 removes one scale and the
    // percent. The 128-bit product cannot overflow before that division.
    const __int128 produto = static_cast<__int128>(Valor.Raw()) * Taxa.Raw();
    constexpr __int128 divisor = static_cast<__int128>(Currency::kScale) * 100;
    __int128 q = produto / divisor;
    __int128 r = produto % divisor;
    // Division truncates toward zero and the remainder takes the product's sign; with its absolute
    // value one test serves both signs. On an exact half, a quotient of 2 stays 2 and 3 becomes 4.
    if (r < 0)
        r = -r;
    if (2 * r > divisor || (2 * r == divisor && (q % 2) != 0))
        q += produto < 0 ? -1 : 1;
    if (q > INT64_MAX || q < -INT64_MAX)
        throw EOverflow(kMsgJurosExcedemLimite);
    return Currency::FromRaw(static_cast<std::int64_t>(q));
}

}  // namespace

void DefinirRelogioTitulos(std::function<QDate()> R) {
    std::lock_guard<std::mutex> l(MutexRelogio());
    Relogio() = std::move(R);
}

QDate HojeTitulos() {
    std::function<QDate()> r;
    {
        // The function is copied under the lock and called after its release, so a clock that
        // itself calls DefinirRelogioTitulos does not deadlock.
        std::lock_guard<std::mutex> l(MutexRelogio());
        r = Relogio();
    }
    return r ? r() : QDate::currentDate();
}

// Returns only the interest, not the grown amount: 1000 at 2% over 3 periods gives 1000 × 1.02³ −
// 1000 = 61.208 before rounding to the money scale.
Currency CalcularJurosCompostos(int Periodos, Currency Valor, Currency Taxa) {
    const long double valor = static_cast<long double>(Valor.Raw()) / Currency::kScale;
    const long double taxa = static_cast<long double>(Taxa.Raw()) / Currency::kScale;
    const long double fator = std::pow(1.0L + taxa / 100.0L, static_cast<long double>(Periodos));
    const long double juros = valor * fator - valor;
    const long double escalado = juros * Currency::kScale;
    constexpr long double kLimite = 9223372036854775807.0L;
    if (!std::isfinite(escalado) || escalado > kLimite || escalado < -kLimite)
        throw EOverflow(kMsgJurosExcedemLimite);
    // The default rounding mode is to nearest, ties to even.
    const long double arredondado = std::nearbyint(escalado);
    if (arredondado > kLimite || arredondado < -kLimite)
        throw EOverflow(kMsgJurosExcedemLimite);
    return Currency::FromRaw(static_cast<std::int64_t>(arredondado));
}

Currency CalcularJurosAtraso(const QString& TipoJuro, const QString& TaxaJuro, Currency Saldo,
                             Currency ValorRegra, const QDateTime& Vencimento,
                             const QDateTime& Pagamento) {
    // Lateness is judged against today, not against the payment date. A title due today bears no
    // interest yet, whatever its hour.
    const QDate hoje = HojeTitulos();
    if (Saldo <= Currency() || Vazia(Vencimento) || !(Vencimento.date() < hoje))
        return Currency();
    // An unpaid title accrues up to the start of today. Raising the end to the due moment keeps
    // the span from going negative.
    QDateTime fim = Vazia(Pagamento) ? InicioDoDia(hoje) : Pagamento;
    if (MsCalendario(Vencimento) > MsCalendario(fim))
        fim = Vencimento;
    const std::int64_t ms = MsCalendario(fim) - MsCalendario(Vencimento);
    std::int64_t periodos = 0;
    // "M" counts average months of 30.4375 days and other values count whole days, both truncated:
    // 60 days make 1 month, since 60 / 30.4375 is about 1.97.
    if (TaxaJuro == QLatin1String("M"))
        periodos = static_cast<std::int64_t>(static_cast<long double>(ms) /
                                             (30.4375L * static_cast<long double>(kMsPorDia)));
    else
        periodos = ms / kMsPorDia;
    // A started period is charged as a full one, so 20 days late at a monthly rate counts as 1.
    if (periodos < 1)
        periodos = 1;
    if (TipoJuro == QLatin1String("P")) {
        // Checked before the cast to int, which would otherwise change the count.
        if (periodos > INT32_MAX)
            throw EOverflow(kMsgJurosExcedemLimite);
        return CalcularJurosCompostos(static_cast<int>(periodos), Saldo, ValorRegra);
    }
    if (TipoJuro == QLatin1String("V")) {
        try {
            return ValorRegra * periodos;
        } catch (const std::overflow_error&) {
            throw EOverflow(kMsgJurosExcedemLimite);
        }
    }
    return Currency();
}

Currency CalcularDescontoPontualidade(const QString& TipoDesconto, const QDateTime& DataDesconto,
                                      const QDateTime& Vencimento, Currency Valor,
                                      Currency ValorRegra) {
    if (Valor <= Currency() || ValorRegra.IsZero() || Vazia(DataDesconto))
        return Currency();
    // Compares full moments, so a discount limit later on the due day than the due time itself
    // gives no discount. Without a due date this test is skipped.
    if (!Vazia(Vencimento) && MsCalendario(DataDesconto) > MsCalendario(Vencimento))
        return Currency();
    if (TipoDesconto == QLatin1String("P"))
        return Percentual(Valor, ValorRegra);
    // Types other than "P" take the rule value as a fixed amount.
    return ValorRegra;
}

Currency CalcularValorAtualizadoTitulo(const TTituloReceber& t, Currency& Juros,
                                       Currency& Descontos) {
    // Interest needs a due date before today, while the discount needs a limit of today or later
    // that does not pass the due date. With a due date set, at most one of the two is nonzero.
    Juros = CalcularJurosAtraso(t.TipoJuro, t.TaxaJuro, t.Valor - t.Amortizado, t.Juro,
                                t.Vencimento, t.Quitacao);
    Descontos = Currency();
    if (!Vazia(t.VencimentoDesconto) && t.VencimentoDesconto.date() >= HojeTitulos())
        Descontos = CalcularDescontoPontualidade(t.TipoDesconto, t.VencimentoDesconto, t.Vencimento,
                                                 t.Valor, t.Desconto);
    return t.Valor - t.Amortizado - t.Restante + Juros - Descontos;
}

TCamposCalculadosTitulo CalcularCamposTituloReceber(const TTituloReceber& t) {
    TCamposCalculadosTitulo r;
    // In "A" the title's Juro and Desconto are rules (a rate or an amount) still to be applied; in
    // "L" they are final amounts used as they stand. Other situations keep the result's initial
    // values.
    if (t.Situacao == QLatin1String("A")) {
        Currency juros;
        Currency descontos;
        r.Total = CalcularValorAtualizadoTitulo(t, juros, descontos);
        r.Juros = juros;
        r.Descontos = descontos;
    } else if (t.Situacao == QLatin1String("L")) {
        r.Juros = t.Juro;
        r.Descontos = t.Desconto;
        r.Total = t.Valor - t.Amortizado - t.Restante + t.Juro - t.Desconto;
    }
    return r;
}

TTituloReceber CriarTituloReceber(int Natureza,
                                  const framework::TConfiguracaoInicialTitulo& Configuracao,
                                  const QDateTime& Momento) {
    return NovoTituloDigitado<TTituloReceber>(Natureza, Configuracao, Momento);
}

// Returns the message of the first rule broken, or an empty text when the title passes. The
// interest calculation can also throw EOverflow from here.
QString ValidarTituloReceber(const TTituloReceber& t) {
    const QString faltando = CamposFaltandoTitulo(t, QStringLiteral("Cliente"), t.Cliente > 0);
    if (!faltando.isEmpty())
        return faltando;
    const Currency saldo = t.Valor - t.Amortizado;
    const Currency juros =
        CalcularJurosAtraso(t.TipoJuro, t.TaxaJuro, saldo, t.Juro, t.Vencimento, t.Quitacao);
    Currency desconto;
    if (!Vazia(t.VencimentoDesconto) && !(HojeTitulos() > t.VencimentoDesconto.date()))
        desconto = CalcularDescontoPontualidade(t.TipoDesconto, t.VencimentoDesconto, t.Vencimento,
                                                t.Valor, t.Desconto);
    // A discount that consumes the whole balance is refused too: 100 with 100 of discount leaves
    // 0.
    if (saldo + juros - desconto <= Currency())
        return kMsgSaldoInvalidoTitulo;
    if (t.Valor < Currency())
        return kMsgValorPositivoTitulo;
    if (MsCalendario(t.Emissao) > MsCalendario(t.Vencimento))
        return kMsgVencimentoAntesEmissao;
    // The discount limit is optional; when given it must lie between issue and due moments, both
    // ends included.
    if (!Vazia(t.VencimentoDesconto) &&
        (MsCalendario(t.Emissao) > MsCalendario(t.VencimentoDesconto) ||
         MsCalendario(t.VencimentoDesconto) > MsCalendario(t.Vencimento)))
        return kMsgJanelaDesconto;
    return {};
}

}  // namespace finance
