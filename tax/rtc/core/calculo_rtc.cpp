/*
 * Holds the date rules, operation indicators and arithmetic of the IBS/CBS calculation for service
 * documents. The functions keep no state between calls apart from the indicator table, which is
 * built once on first use. Base amounts are computed on the raw integers of Currency, in
 * ten-thousandths, and the tax itself on scaled 64-bit integers, so binary fractions do not
 * disturb the rounding.
 */
#include "tax/rtc/core/calculo_rtc.h"

#include <cmath>
#include <cstdint>

namespace tax {

namespace {

const QDate kInicioRTC(2026, 1, 1);
const QDateTime kInicioIndicadores(QDate(2026, 11, 1), QTime(0, 0));

}  // namespace

const QVector<TIndicadorOperacaoNFSe>& IndicadoresOperacaoNFSe() {
    // Codes of the operation-indicator table (cIndOp) of the national NFS-e layout. Only the
    // descriptions known for certain are written; the others stay empty until taken from the
    // published table (the picker then shows the code alone).
    static const QVector<TIndicadorOperacaoNFSe> tabela = [] {
        const char* const codigos[] = {"010101", "010102", "010103", "010106", "020101", "020102",
                                       "020201", "020202", "020301", "020401", "030101", "030102",
                                       "040101", "050101", "050102", "050201", "060101", "070101",
                                       "070102", "100101", "100102", "100201", "100301", "100302",
                                       "100401", "100501", "100502", "100601"};
        QVector<TIndicadorOperacaoNFSe> t;
        for (const char* c : codigos)
            t.append({QLatin1String(c), QString()});
        // A code missing from the table is silently skipped.
        auto descrever = [&t](const char* codigo, const QString& descricao) {
            for (auto& i : t)
                if (i.Codigo == QLatin1String(codigo))
                    i.Descricao = descricao;
        };
        descrever("010101", QString::fromUtf8("Bem Móvel Material - Presencial, com retirada no "
                                              "estabelecimento do fornecedor"));
        descrever("050201",
                  QString::fromUtf8("Serviços portuários - Execução de serviços portuários"));
        // The codes ending in 02 after their pair carry the description of the code before.
        for (int i = 1; i < t.size(); ++i)
            for (const char* repetido :
                 {"030102", "050102", "070102", "100102", "100302", "100502"})
                if (t[i].Codigo == QLatin1String(repetido))
                    t[i].Descricao = t[i - 1].Descricao;
        return t;
    }();
    return tabela;
}

// Compares the calendar day only, so midnight of the first day already counts.
bool RTCVigente(const QDateTime& Data) {
    return Data.date() >= kInicioRTC;
}

bool IndicadorOperacaoNFSeAceito(const QString& Codigo, const QDateTime& Data) {
    if (Data < kInicioIndicadores)
        return true;
    for (const auto& i : IndicadoresOperacaoNFSe())
        if (i.Codigo == Codigo)
            return true;
    return false;
}

// The rule's indicator is taken first and certain national codes then override it. For 990401 it
// survives only if it is one of four accepted values: 010102 stays, while 020101 or an empty one
// becomes 010106.
void AjustarClassificacaoTributariaNFSe(const QString& CodigoTributacaoNacional,
                                        const QString& IndicadorRegra, QString& Indicador) {
    Indicador = IndicadorRegra.trimmed();
    const QString c = CodigoTributacaoNacional.trimmed();
    if (c == QLatin1String("171001") || c == QLatin1String("171002")) {
        Indicador = QStringLiteral("040101");
    } else if (c == QLatin1String("990501")) {
        Indicador = QStringLiteral("020201");
    } else if (c == QLatin1String("990401")) {
        if (Indicador != QLatin1String("010101") && Indicador != QLatin1String("010102") &&
            Indicador != QLatin1String("010103") && Indicador != QLatin1String("010106"))
            Indicador = QStringLiteral("010106");
    }
}

bool ClassificacaoRTC410Especial(const QString& Classificacao, const QString& CST) {
    const QString c = Classificacao.trimmed();
    return CST.trimmed() == QLatin1String("410") &&
           (c == QLatin1String("410004") || c == QLatin1String("410027"));
}

// The comparison is case-sensitive after trimming, so an unknown or empty regime takes the full
// ISS.
Currency ValorBaseRTCPorTipo(const QString& Regime, bool ISSRetido, Currency ValorISS,
                             Currency ValorISSRetido) {
    const QString r = Regime.trimmed();
    if (r == QLatin1String("M"))
        return Currency();
    if (r == QLatin1String("S"))
        return ISSRetido ? ValorISSRetido : Currency();
    return ValorISS;
}

void InicializarValoresBaseRTC(TValoresAjusteBaseRTC& Valores, Currency Deducoes, Currency Ajuste) {
    Valores.Deducoes = Deducoes;
    Valores.Ajuste = Ajuste;
}

// Signs are checked before any arithmetic, then the exclusions for the year are applied, and the
// total is tested last. A base of exactly zero is accepted.
Currency CalcularBaseRTCNFSe(const TValoresAjusteBaseRTC& Valores, Currency ValorServicos,
                             Currency ValorISS, Currency DescontoIncondicionado, Currency ValorPIS,
                             Currency ValorCOFINS, const QDateTime& Competencia) {
    // Ajuste is left out of this check because it may be negative.
    for (const Currency& v :
         {ValorServicos, ValorISS, DescontoIncondicionado, ValorPIS, ValorCOFINS, Valores.Deducoes})
        if (v < Currency())
            throw ECalculoRTC(mensagens_rtc::kBaseNegativa);
    std::int64_t b = ValorServicos.Raw() - DescontoIncondicionado.Raw() - Valores.Deducoes.Raw() +
                     Valores.Ajuste.Raw();
    const int ano = Competencia.date().year();
    // Raw values are ten-thousandths, so 100 is one cent: 10.005 is 100050, plus 50 and cut to
    // hundreds gives 100100, or 10.01.
    if (ano >= 2026 && ano <= 2032) {
        // The ISS brought to the cent first, 0.005 going up (ISS is never negative here).
        const std::int64_t iss = (ValorISS.Raw() + 50) / 100 * 100;
        b -= iss;
    }
    // PIS and COFINS are subtracted with all four decimals, unlike the ISS.
    if (ano == 2026)
        b -= ValorPIS.Raw() + ValorCOFINS.Raw();
    if (b < 0)
        throw ECalculoRTC(mensagens_rtc::kExclusoesExcedem);
    return Currency::FromRaw(b);
}

// Example: base 100, rate 8.8, reduction 60 and deferral 50 give b = 1000000, a = 88000 and u =
// 35200. The tax is q = 352 cents, the deferred share 176, and the result 1.76.
double CalcularValorRTC(double Base, double Aliquota, double PercentualReducao,
                        double PercentualDiferimento) {
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(Base >= 0 && Base <= 99999999999.9999))
        throw ECalculoRTC(mensagens_rtc::kValorInvalido);
    for (double p : {Aliquota, PercentualReducao, PercentualDiferimento})
        if (!(p >= 0 && p <= 100))
            throw ECalculoRTC(mensagens_rtc::kValorInvalido);
    // Scaled by 10,000 and brought to integers half to even (the processor's default).
    const std::int64_t b = std::llrint(Base * 10000.0);
    const std::int64_t a = std::llrint(Aliquota * 10000.0);
    const std::int64_t r = std::llrint(PercentualReducao * 10000.0);
    const std::int64_t d = std::llrint(PercentualDiferimento * 10000.0);
    // Adding half the divisor before the integer division rounds the reduced rate half up.
    const std::int64_t u = (a * (1000000 - r) + 500000) / 1000000;
    // b can reach about 10^15 and u 10^6, whose product overflows 64 bits. Splitting b at 10^8
    // keeps both partial products small, and b * u / 10^8 is the tax in whole cents.
    const std::int64_t h = b / 100000000, l = b % 100000000;
    const std::int64_t q = h * u + (l * u) / 100000000;
    const std::int64_t resto = (l * u) % 100000000;
    const std::int64_t m = q + (resto >= 50000000 ? 1 : 0);
    // The deferred share starts from the unrounded tax, q plus resto / 10^8, not from m. Splitting
    // q at 10^6 gives the whole cents in f without a large product.
    const std::int64_t qa = q / 1000000, qb = q % 1000000;
    const std::int64_t f = qa * d + (qb * d) / 1000000;
    // Gathers both leftover fractions over 10^14, so the share is rounded only once. With q = 1
    // and a 50 percent deferral, n is half of 10^14, the share becomes one cent and the result is
    // zero.
    const std::int64_t n = ((qb * d) % 1000000) * 100000000 + resto * d;
    const std::int64_t diferido = f + (n + 50000000000000LL) / 100000000000000LL;
    return static_cast<double>(m - diferido) / 100.0;
}

}  // namespace tax
