#include "purchasing/entries/core/fechamento_nfentrada.h"

#include "platform/base/format_settings.h"
#include "platform/fxutil/arredondamento.h"
#include "platform/report/display_format.h"
#include "purchasing/entries/core/cabecalho_nfentrada.h"

#include <cmath>

namespace purchasing {

using platform::base::Currency;
using platform::fxutil::ArredondarAbnt;
using platform::report::FormatDateTime;
using platform::report::FormatFloat;

bool FecharNFEntrada(IRepositorioFechamentoNFEntrada& Repositorio,
                     const TDadosFechamentoNFEntrada& Dados, QStringList& Inconsistencias) {
    Inconsistencias.clear();
    if (Dados.Nota <= 0)
        throw EArgumentoNFEntrada(mensagens_fechamento::kSelecione);
    return Repositorio.Fechar(Dados, Inconsistencias);
}

Currency DiferencaValorItem(const TItemFechamentoNFEntrada& i) {
    const Currency quantidade = i.QuantidadeDigitada * i.QuantidadeEmbalagem;
    if (quantidade == Currency())
        return Currency();
    const double q = quantidade.ToDouble();
    const double porUnidade = std::fabs(i.ValorTotal.ToDouble() / q - i.Desconto.ToDouble() / q -
                                        i.ValorUnitario.ToDouble());
    // The rounded gap per unit is a whole number of cents: exact from here on, so that a gap
    // of exactly 0.03 compares equal to 0.03.
    const Currency gap = Currency::FromDoubleBankers(ArredondarAbnt(porUnidade, 2));
    return quantidade * gap;
}

QStringList ConferirItensFechamento(const QVector<TItemFechamentoNFEntrada>& Itens, int Numero,
                                    const QDate& Entrada) {
    const auto fs = platform::base::TFormatSettings::Brazilian();
    const Currency tolerancia = Currency::FromRaw(300);
    QStringList linhas;
    int i = 0;
    for (const TItemFechamentoNFEntrada& item : Itens) {
        ++i;
        if (item.QuantidadeDigitada * item.QuantidadeEmbalagem == Currency()) {
            linhas << QString::fromUtf8(
                          "Item %1 da nota %2. A quantidade deve ser diferente de "
                          "zero.")
                          .arg(i)
                          .arg(Numero);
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
    const Currency quantidade = i.QuantidadeDigitada * i.QuantidadeEmbalagem;
    if (i.QuantidadeDigitada == Currency() || i.QuantidadeEmbalagem == Currency() ||
        quantidade == Currency())
        throw EOperacaoNFEntrada(mensagens_fechamento::kQuantidadeZero);
    const double custo = (i.ValorTotal - i.Desconto).ToDouble() / quantidade.ToDouble();
    return Currency::FromDoubleBankers(ArredondarAbnt(custo, 2));
}

QString HistoricoCaixaFechamento(int Numero, const QString& Fornecedor) {
    return QStringLiteral("REF.NF ENTRADA N: %1, - %2").arg(Numero).arg(Fornecedor);
}

QString HistoricoCaixaRetorno(int Numero, const QString& Fornecedor) {
    return QStringLiteral("ESTORNO REF.NF ENTRADA N: %1, - %2").arg(Numero).arg(Fornecedor);
}

QString ObservacaoEstoqueFechamento(int Nota) {
    return QStringLiteral("FECHAMENTO DA NOTA FISCAL DE ENTRADA LANC.: %1")
        .arg(Nota, 9, 10, QChar('0'));
}

QString ObservacaoEstoqueRetorno(int Nota) {
    return QStringLiteral("RETORNO DE NOTA FISCAL DE ENTRADA LANC.: %1")
        .arg(Nota, 9, 10, QChar('0'));
}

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
    l << QStringLiteral("Relatório de Erros - ") + Origem << QString(48, QChar('='))
      << QStringLiteral("Data : ") + FormatDateTime(QStringLiteral("dd/mm/yyyy - hh:nn:ss"),
                                                    Momento,
                                                    platform::base::TFormatSettings::Brazilian())
      << QString();
    l << Lista;
    return l.join(QChar('\n'));
}

}  // namespace purchasing
