/*
 * Resolves an analysis definition into things other code can act on: enum captions, the starting
 * definition of a dataset, concrete period dates, and yes-or-no answers on viewing and exporting.
 * PeriodoEfetivoAnalise picks the dates and passes them through ValidarPeriodoAnalise;
 * FimExclusivoPeriodoAnalise validates again before it turns the inclusive end into an exclusive
 * one. The export test builds on the view test, so it can't grant more than viewing does. Dataset
 * codes are compared exactly, including case, and no function keeps state between calls.
 */
#include "analytics/analyses/core/definicao_analise.h"

#include <openssl/rand.h>

#include <array>
#include <cmath>

#include "analytics/analyses/core/erros_analise.h"

namespace analytics {

using platform::base::DateToTDateTime;
using platform::base::TDateTimeToDate;

// Nothing but position ties a caption to its enum member, so a new member needs its text at the
// same index: index 2 has to stay aaDinamica.
QStringList LegendasApresentacaoAnalise() {
    return {QStringLiteral("Tabela"), QStringLiteral("Barras"),
            QString::fromUtf8("Tabela dinâmica")};
}

// The caption at index 3 promises 30 days, which depends on the 29-day step in
// PeriodoEfetivoAnalise; the two have to change together.
QStringList LegendasModoPeriodoAnalise() {
    return {QStringLiteral("Datas fixas"), QString::fromUtf8("Mês atual até hoje"),
            QString::fromUtf8("Mês anterior"), QString::fromUtf8("Últimos 30 dias"),
            QStringLiteral("Perguntar ao abrir")};
}

QStringList LegendasOperadorFiltroAnalise() {
    return {QString::fromUtf8("Igual ao código / valor"), QString::fromUtf8("Contém no nome"),
            QStringLiteral("Maior ou igual"), QStringLiteral("Menor ou igual")};
}

bool EhPainelAnalise(const TDefinicaoAnalise& Definicao) {
    return Definicao.Conjunto == QLatin1String("PAINEL");
}

// The code is stored as given and not checked. Fields not set here keep the struct's defaults, so
// columns, filters, formulas and blocks start empty and both stored dates are 0.
TDefinicaoAnalise DefinicaoPadraoAnalise(const QString& Conjunto) {
    TDefinicaoAnalise d;
    d.Formato = 1;
    d.Catalogo = 1;
    d.Conjunto = Conjunto;
    d.Apresentacao = TApresentacaoAnalise::aaTabela;
    d.ModoPeriodo = TModoPeriodoAnalise::mpMesAnterior;
    d.OrdenarPor = QStringLiteral("VALOR");
    d.Decrescente = true;
    // Lies within the 1 to 5000 that DesserializarDefinicaoAnalise accepts; the struct's own
    // default of 0 would be refused there.
    d.Limite = 100;
    if (Conjunto == QLatin1String("ESTOQUE")) {
        d.Linhas = {QStringLiteral("PRODUTO")};
        d.Medidas = {QStringLiteral("VALOR"), QStringLiteral("QUANTIDADE"),
                     QStringLiteral("PRODUTOS")};
    } else if (Conjunto == QLatin1String("CLIENTES")) {
        d.Linhas = {QStringLiteral("CLIENTE")};
        d.Medidas = {QStringLiteral("VALOR"), QStringLiteral("OPERACOES"),
                     QStringLiteral("TICKET")};
    } else if (Conjunto == QLatin1String("FINANCEIRO")) {
        d.Linhas = {QStringLiteral("TIPO")};
        d.Medidas = {QStringLiteral("VALOR"), QStringLiteral("TITULOS")};
        d.ModoPeriodo = TModoPeriodoAnalise::mpUltimos30Dias;
    } else if (Conjunto != QLatin1String("PAINEL")) {
        d.Linhas = {QStringLiteral("VENDEDOR")};
        d.Medidas = {QStringLiteral("VALOR"), QStringLiteral("OPERACOES"),
                     QStringLiteral("TICKET")};
    }
    return d;
}

// The order of the tests decides the message: 9999-12-31 to 9999-01-01 is reported as inverted,
// not as past the limit.
void ValidarPeriodoAnalise(const TPeriodoAnalise& Periodo) {
    if (Periodo.Inicio <= 0 || Periodo.Fim <= 0) {
        throw EArgumentoAnalise(QStringLiteral("Informe as datas inicial e final."));
    }
    // Both values are positive here, so the whole part is the day.
    if (std::trunc(Periodo.Inicio) > std::trunc(Periodo.Fim)) {
        throw EArgumentoAnalise(
            QString::fromUtf8("A data final deve ser igual ou posterior à inicial."));
    }
    // A value past the last date a day can hold is beyond the limit too.
    const QDate fim = TDateTimeToDate(Periodo.Fim);
    // The last accepted end is 9998-12-31, so the day after it, used as the exclusive end, is at
    // most 9999-01-01 and keeps a four-digit year.
    if (!fim.isValid() || fim.year() >= 9999) {
        throw EArgumentoAnalise(
            QString::fromUtf8("O período ultrapassa o limite de datas permitido."));
    }
}

TDateTime FimExclusivoPeriodoAnalise(const TPeriodoAnalise& Periodo) {
    ValidarPeriodoAnalise(Periodo);
    // Going through QDate drops the time of the end: 2018-11-03 at 12:00 gives 2018-11-04 at
    // 00:00.
    return DateToTDateTime(TDateTimeToDate(Periodo.Fim).addDays(1));
}

TPeriodoAnalise PeriodoEfetivoAnalise(const TDefinicaoAnalise& Definicao,
                                      const TPeriodoAnalise& Perguntado, TDateTime Agora) {
    const QDate hoje = TDateTimeToDate(Agora);
    TPeriodoAnalise p;
    // Stock returns before the switch, so its mode and stored dates have no effect, even when they
    // are 0.
    if (Definicao.Conjunto == QLatin1String("ESTOQUE")) {
        p.Inicio = DateToTDateTime(hoje);
        p.Fim = p.Inicio;
        return p;
    }
    // The stored dates are the starting value: mpFixo keeps them, and the other modes replace both
    // ends.
    p = Definicao.Periodo;
    switch (Definicao.ModoPeriodo) {
        case TModoPeriodoAnalise::mpFixo:
            break;
        case TModoPeriodoAnalise::mpMesAtual:
            p.Inicio = DateToTDateTime(QDate(hoje.year(), hoje.month(), 1));
            p.Fim = DateToTDateTime(hoje);
            break;
        case TModoPeriodoAnalise::mpMesAnterior: {
            // Starting from the 1st, stepping a month back can't be clipped by a shorter month.
            // The end is the next 1st less one day, so no month length is needed: 2026-01-10 gives
            // 2025-12-01 to 2025-12-31.
            const QDate primeiro = QDate(hoje.year(), hoje.month(), 1).addMonths(-1);
            p.Inicio = DateToTDateTime(primeiro);
            p.Fim = DateToTDateTime(primeiro.addMonths(1).addDays(-1));
            break;
        }
        case TModoPeriodoAnalise::mpUltimos30Dias:
            p.Fim = DateToTDateTime(hoje);
            // Both ends count, so 29 days back makes 30: 2026-03-15 starts at 2026-02-14, which is
            // 15 days in February and 15 in March.
            p.Inicio = DateToTDateTime(hoje.addDays(-29));
            break;
        case TModoPeriodoAnalise::mpPerguntar:
            p = Perguntado;
            break;
    }
    ValidarPeriodoAnalise(p);
    return p;
}

QString NovaOperacaoAnalise() {
    std::array<unsigned char, 16> b{};
    // RAND_bytes returns 1 only on success. Going on after a failure could give the zeroed array,
    // and so the same identifier, to several operations.
    if (RAND_bytes(b.data(), static_cast<int>(b.size())) != 1) {
        throw EOperacaoAnalise(
            QString::fromUtf8("Não foi possível gerar o identificador da operação."));
    }
    // Replaces the high half of the byte and keeps the low one: 0xAB becomes 0x4B.
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);  // version 4
    // Fixes the top two bits to 10, so the first digit of the fourth group is 8, 9, A or B: 0xFF
    // becomes 0xBF.
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
    const QByteArray hex =
        QByteArray(reinterpret_cast<const char*>(b.data()), b.size()).toHex().toUpper();
    return QStringLiteral("{%1-%2-%3-%4-%5}")
        .arg(QString::fromLatin1(hex.mid(0, 8)), QString::fromLatin1(hex.mid(8, 4)),
             QString::fromLatin1(hex.mid(12, 4)), QString::fromLatin1(hex.mid(16, 4)),
             QString::fromLatin1(hex.mid(20, 12)));
}

// A missing user or company refuses everything, whatever the dataset flags say.
bool VisaoAnalisePermitida(const TPermissoesAnalise& Permissoes, const QString& Conjunto) {
    if (Permissoes.Usuario <= 0 || Permissoes.Empresa <= 0) {
        return false;
    }
    if (Conjunto == QLatin1String("VENDAS")) {
        return Permissoes.Vendas;
    }
    if (Conjunto == QLatin1String("ESTOQUE")) {
        return Permissoes.Estoque;
    }
    if (Conjunto == QLatin1String("CLIENTES")) {
        // Customer views need the sales right as well; Clientes alone isn't enough.
        return Permissoes.Clientes && Permissoes.Vendas;
    }
    if (Conjunto == QLatin1String("FINANCEIRO")) {
        return Permissoes.Financeiro;
    }
    if (Conjunto == QLatin1String("PAINEL")) {
        // One flag is enough here, so Clientes without Vendas opens a panel but not a CLIENTES
        // view.
        return Permissoes.Vendas || Permissoes.Estoque || Permissoes.Clientes ||
               Permissoes.Financeiro;
    }
    return false;
}

// Three conditions have to hold together: the general Exportar flag, the right to view the
// dataset, and the dataset's own export flag.
bool ExportacaoAnalisePermitida(const TPermissoesAnalise& Permissoes, const QString& Conjunto) {
    if (!Permissoes.Exportar || !VisaoAnalisePermitida(Permissoes, Conjunto)) {
        return false;
    }
    if (Conjunto == QLatin1String("VENDAS")) {
        return Permissoes.ExportarVendas;
    }
    if (Conjunto == QLatin1String("ESTOQUE")) {
        return Permissoes.ExportarEstoque;
    }
    if (Conjunto == QLatin1String("CLIENTES")) {
        return Permissoes.ExportarClientes;
    }
    if (Conjunto == QLatin1String("FINANCEIRO")) {
        return Permissoes.ExportarFinanceiro;
    }
    // PAINEL can pass the view test above but has no export flag of its own, so it ends here.
    return false;
}

}  // namespace analytics
