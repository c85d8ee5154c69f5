/*
 * Guards the closing of a purchase entry and holds the arithmetic and texts that go with it.
 * FecharNFEntrada checks the request and hands it to the repository. The item functions work on
 * raw Currency integers in 128 bits and share CentavosAbnt for rounding, so neither the difference
 * check nor the unit cost passes through binary floating point. The remaining functions build
 * strings and touch no state.
 */
#include "purchasing/entries/core/fechamento_nfentrada.h"

#include "platform/base/format_settings.h"
#include "platform/report/display_format.h"
#include "purchasing/entries/core/cabecalho_nfentrada.h"

#include <cstdint>

namespace purchasing {

using platform::base::Currency;
using platform::report::FormatDateTime;
using platform::report::FormatFloat;

bool FecharNFEntrada(IRepositorioFechamentoNFEntrada& Repositorio,
                     const TDadosFechamentoNFEntrada& Dados, QStringList& Inconsistencias) {
    // Cleared before the check, so lines from an earlier attempt do not survive even when the
    // request is refused.
    Inconsistencias.clear();
    if (Dados.Nota <= 0)
        throw EArgumentoNFEntrada(mensagens_fechamento::kSelecione);
    return Repositorio.Fechar(Dados, Inconsistencias);
}

namespace {

// Numerator / denominator in whole cents by ABNT NBR 5891, exactly: above half rises, below
// drops, an exact half leaves the kept digit even (both positive).
std::int64_t CentavosAbnt(__int128 numerador, __int128 denominador) {
    __int128 centavos = numerador / denominador;
    // Doubling the remainder compares it with one half without dividing: 25 / 2 leaves 12 with an
    // exact half and stays 12, while 27 / 2 rises from 13 to 14.
    const __int128 resto2 = (numerador % denominador) * 2;
    if (resto2 > denominador || (resto2 == denominador && centavos % 2 != 0))
        ++centavos;
    return std::int64_t(centavos);
}

// The base quantity typed × per package, exactly (scale 10^8).
__int128 QuantidadeExata(const TItemFechamentoNFEntrada& i) {
    return __int128(i.QuantidadeDigitada.Raw()) * i.QuantidadeEmbalagem.Raw();
}

}  // namespace

// Total 100.00 for 3 units at 33.30 leaves 0.0333 per unit, rounded to 0.03, so the result is
// 0.09. At 33.33 the gap of 0.0033 rounds to zero and so does the result.
Currency DiferencaValorItem(const TItemFechamentoNFEntrada& i) {
    const __int128 q = QuantidadeExata(i);
    if (q == 0)
        return Currency();
    // |total / q − discount / q − unit| = |total − discount − unit × q| / q, worked in whole
    // numbers so that no binary fraction moves a half cent.
    __int128 n = __int128(i.ValorTotal.Raw() - i.Desconto.Raw()) * 100000000 -
                 __int128(i.ValorUnitario.Raw()) * q;
    // The numerator has scale 10^12 and q has 10^8, so n / q would be in ten-thousandths; the
    // extra 100 brings it to cents.
    __int128 d = q * 100;
    if (n < 0)
        n = -n;
    // CentavosAbnt needs a positive denominator, and a negative quantity makes d negative.
    if (d < 0) {
        d = -d;
    }
    const Currency gap = Currency::FromRaw(CentavosAbnt(n, d) * 100);
    return (i.QuantidadeDigitada * i.QuantidadeEmbalagem) * gap;
}

QStringList ConferirItensFechamento(const QVector<TItemFechamentoNFEntrada>& Itens, int Numero,
                                    const QDate& Entrada) {
    const auto fs = platform::base::TFormatSettings::Brazilian();
    // Raw values count ten-thousandths, so 300 is 0.03.
    const Currency tolerancia = Currency::FromRaw(300);
    QStringList linhas;
    int i = 0;
    for (const TItemFechamentoNFEntrada& item : Itens) {
        // Counted before the zero check, so a skipped item still takes its number and later lines
        // keep pointing at the right item.
        ++i;
        if (item.QuantidadeDigitada * item.QuantidadeEmbalagem == Currency()) {
            linhas << QString::fromUtf8(
                          "Item %1 da nota %2. A quantidade deve ser diferente de "
                          "zero.")
                          .arg(i)
                          .arg(Numero);
            // Without a quantity there is no value per unit to compare, so the item gets just this
            // one line.
            continue;
        }
        const Currency diferenca = DiferencaValorItem(item);
        if (diferenca > tolerancia)
            linhas << QStringLiteral("NF Entrada %1 data %2 item %3 diferença R$ %4")
                          .arg(FormatFloat(QStringLiteral("00000000000"), qlonglong(Numero), fs),
                               Entrada.toString(QStringLiteral("dd/MM/yyyy")),
                               QStringLiteral("%1").arg(i, 3, 10, QChar('0')),
                               FormatFloat(QStringLiteral(",#0.0000"), diferenca, fs));
    }
    return linhas;
}

Currency CustoUnitarioCompra(const TItemFechamentoNFEntrada& i) {
    const __int128 q = QuantidadeExata(i);
    if (i.QuantidadeDigitada == Currency() || i.QuantidadeEmbalagem == Currency() || q == 0)
        throw EOperacaoNFEntrada(mensagens_fechamento::kQuantidadeZero);
    // The net value has scale 10^4; times 10^6 and divided by q at 10^8 it comes out in cents.
    // 10.00 over 3 units gives 333 cents, raw 33300, or 3.33.
    __int128 n = __int128(i.ValorTotal.Raw() - i.Desconto.Raw()) * 1000000;
    __int128 d = q;
    // The sign is taken before both values turn positive and is put back after rounding, so
    // negative costs round like positive ones.
    const bool negativo = (n < 0) != (d < 0);
    if (n < 0)
        n = -n;
    if (d < 0)
        d = -d;
    const std::int64_t centavos = CentavosAbnt(n, d);
    return Currency::FromRaw((negativo ? -centavos : centavos) * 100);
}

QString HistoricoCaixaFechamento(int Numero, const QString& Fornecedor) {
    // The supplier's name goes in last, so a "%1" inside it is not taken for a placeholder.
    return QStringLiteral("REF.NF ENTRADA N: %1, - %2").arg(Numero).arg(Fornecedor);
}

QString HistoricoCaixaRetorno(int Numero, const QString& Fornecedor) {
    return QStringLiteral("ESTORNO REF.NF ENTRADA N: %1, - %2").arg(Numero).arg(Fornecedor);
}

QString ObservacaoEstoqueFechamento(int Nota) {
    // Padded with zeros to nine digits: 123 becomes 000000123. A longer number is not cut.
    return QStringLiteral("FECHAMENTO DA NOTA FISCAL DE ENTRADA LANC.: %1")
        .arg(Nota, 9, 10, QChar('0'));
}

QString ObservacaoEstoqueRetorno(int Nota) {
    return QStringLiteral("RETORNO DE NOTA FISCAL DE ENTRADA LANC.: %1")
        .arg(Nota, 9, 10, QChar('0'));
}

// Keeps only 0 to 9 in their order, so "9303.20.00" becomes "93032000"; letters are dropped too.
QString SomenteDigitos(const QString& Texto) {
    QString d;
    for (QChar c : Texto) {
        if (c >= QChar('0') && c <= QChar('9'))
            d.append(c);
    }
    return d;
}

QString TextoRelatorioErros(const QString& Origem, const QStringList& Lista,
                            const QDateTime& Momento) {
    QStringList l;
    // The empty string at the end of the heading leaves a blank line before the first entry of the
    // list.
    l << QStringLiteral("Relatório de Erros - ") + Origem << QString(48, QChar('='))
      << QStringLiteral("Data : ") + FormatDateTime(QStringLiteral("dd/mm/yyyy - hh:nn:ss"),
                                                    Momento,
                                                    platform::base::TFormatSettings::Brazilian())
      << QString();
    l << Lista;
    return l.join(QChar('\n'));
}

}  // namespace purchasing
