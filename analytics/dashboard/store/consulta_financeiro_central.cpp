/*
 * Builds the dashboard's finance page from the open titles in TBCONTAR and TBCONTAP. One common
 * table, Titulos, is put in front of the statements for the cards, the week ahead, the delay bands
 * and the detail, so they share one definition of an open balance. The filter's cut is applied
 * here to the detail alone; cards and charts cover all the open titles. The date bounds are
 * written out separately in the cards, the bands and the cuts, so a change to one needs the same
 * change in the others.
 */
#include "analytics/dashboard/store/consulta_financeiro_central.h"

#include "analytics/dashboard/core/indicadores_central.h"
#include "analytics/dashboard/store/leitura_central.h"
#include "platform/db/query.h"

namespace analytics {

namespace {

using F = TFormatoMedidaCentral;

// The reference day (today) of every statement.
const char* const kR = "cast(:Referencia as date)";

// Puts the reference day in place of each {R}: "dateadd(-7 day to {R})" becomes "dateadd(-7 day to
// cast(:Referencia as date))". The cast gives the parameter a type inside date arithmetic.
QString ComR(const char* texto) {
    return QString::fromUtf8(texto).replace(QStringLiteral("{R}"), QString::fromLatin1(kR));
}

}  // namespace

// Joins receivables and payables into one shape, told apart by TIPO. Only titles in situation 'A'
// enter, and the left joins keep those whose customer or supplier has no record. A receivable of
// 100 with 30 amortised has a SALDO of 70, while a payable counts with its full value. The text
// ends in one line break, which LerFinanceiroCentral cuts off when it adds another table.
QString SQLTitulosCentral() {
    // A receivable's open principal: its value less what was amortised and less what a
    // settlement for less left behind.
    return QStringLiteral(
        "with Titulos (TIPO, CODIGO, PESSOA, DOCUMENTO, VENCIMENTO, SALDO) as (\n"
        "  select cast('Receber' as varchar(10)), R.REC_IDRECEBER, coalesce(C.CLI_RAZAOSOCIAL, "
        "'Cliente sem cadastro'), R.REC_NUMDOCUMENTO, R.REC_DTVENCIMENTO, coalesce(R.REC_VALOR, "
        "0) - coalesce(R.REC_VALOR_AMORTIZADO, 0) - coalesce(R.REC_VALOR_RESTANTE, 0)\n"
        "  from TBCONTAR R\n"
        "  left join TBCLIENTE C on C.CLI_IDCLIENTE = R.REC_IDCLIENTE\n"
        "  where R.REC_SITUACAO = 'A'\n"
        "  union all\n"
        "  select cast('Pagar' as varchar(10)), P.PAG_IDPAGAR, coalesce(F.FOR_RAZAOSOCIAL, "
        "'Fornecedor sem cadastro'), P.PAG_NUMDOCUMENTO, P.PAG_DTVENCIMENTO, "
        "coalesce(P.PAG_VALOR, 0)\n"
        "  from TBCONTAP P\n"
        "  left join TBFORNECEDOR F on F.FOR_IDFORNECEDOR = P.PAG_IDFORNECEDOR\n"
        "  where P.PAG_SITUACAO = 'A'\n"
        ")\n");
}

// The match is exact and case-sensitive. The result has no "where" of its own and refers to the
// columns of Titulos, so it fits only behind that table.
QString CondicaoRecorteFinanceiro(const QString& Recorte) {
    struct TCorte {
        const char* recorte;
        const char* condicao;
    };
    // The delay bands meet without overlapping. With 31 March as the reference, ATRASO1 takes due
    // dates from 24 to 30 March, ATRASO2 from 1 to 23 March and ATRASO3 those before 1 March. A
    // title due on the reference day is neither overdue nor in the next seven days, so only
    // RECEBER or PAGAR selects it.
    static const TCorte cortes[] = {
        {"RECEBER", "TIPO = 'Receber'"},
        {"PAGAR", "TIPO = 'Pagar'"},
        {"ATRASO1",
         "TIPO = 'Receber' and VENCIMENTO < {R} and VENCIMENTO >= dateadd(-7 day to {R})"},
        {"ATRASO2",
         "TIPO = 'Receber' and VENCIMENTO < dateadd(-7 day to {R}) and VENCIMENTO >= "
         "dateadd(-30 day to {R})"},
        {"ATRASO3", "TIPO = 'Receber' and VENCIMENTO < dateadd(-30 day to {R})"},
        {"RECEBER_VENCIDO", "TIPO = 'Receber' and VENCIMENTO < {R}"},
        {"PAGAR_VENCIDO", "TIPO = 'Pagar' and VENCIMENTO < {R}"},
        {"RECEBER_7",
         "TIPO = 'Receber' and VENCIMENTO > {R} and VENCIMENTO <= dateadd(7 day to {R})"},
        {"PAGAR_7", "TIPO = 'Pagar' and VENCIMENTO > {R} and VENCIMENTO <= dateadd(7 day to {R})"},
    };
    for (const TCorte& c : cortes)
        if (Recorte == QLatin1String(c.recorte))
            return ComR(c.condicao);
    // An unknown or empty cut gives no condition, which the detail takes as all open titles.
    return {};
}

void LerFinanceiroCentral(const QString& Definicao, const TFiltroCentral& Filtro,
                          TPaginaCentral& Pagina) {
    // Starting from a new page drops whatever an earlier read left in it; the caller sets the
    // section afterwards.
    Pagina = TPaginaCentral();
    Pagina.Referencia = QDate::currentDate();
    Pagina.AtualizadoEm = QDateTime::currentDateTime();
    TLeituraCentral leitura(Definicao, Filtro);
    const QString titulos = SQLTitulosCentral();

    // One pass over the titles yields the four balances and the two overdue counts. The outer
    // coalesce is needed because a sum over no rows is null, and the cards must then show zero.
    leitura.Abrir(titulos + ComR("select coalesce(sum(iif(TIPO = 'Receber' and VENCIMENTO < {R}, "
                                 "SALDO, 0)), 0), coalesce(sum(iif(TIPO = 'Pagar' and VENCIMENTO "
                                 "< {R}, SALDO, 0)), 0), coalesce(sum(iif(TIPO = 'Receber' and "
                                 "VENCIMENTO > {R} and VENCIMENTO <= dateadd(7 day to {R}), SALDO, "
                                 "0)), 0), coalesce(sum(iif(TIPO = 'Pagar' and VENCIMENTO > {R} "
                                 "and VENCIMENTO <= dateadd(7 day to {R}), SALDO, 0)), 0), "
                                 "coalesce(sum(iif(TIPO = 'Receber' and VENCIMENTO < {R}, 1, 0)), "
                                 "0), coalesce(sum(iif(TIPO = 'Pagar' and VENCIMENTO < {R}, 1, "
                                 "0)), 0) from Titulos"));
    // This refers to the reader's own query, so the figures are copied in the order of the select
    // before it is closed.
    platform::db::Query& q = leitura.Consulta();
    const Currency receberVencido = q.Fields(0).AsCurrency();
    const Currency pagarVencido = q.Fields(1).AsCurrency();
    const Currency receber7 = q.Fields(2).AsCurrency();
    const Currency pagar7 = q.Fields(3).AsCurrency();
    const qint64 qtdReceber = q.Fields(4).AsLargeInt();
    const qint64 qtdPagar = q.Fields(5).AsLargeInt();
    q.Close();
    const QString titulosAbertos = QString::fromUtf8("%1 título(s) • principal em aberto");
    TIndicadorCentral* cards = Pagina.Indicadores;
    CriarIndicadorCentral(cards[0], QStringLiteral("A receber vencido"), F::fmMoeda, receberVencido,
                          titulosAbertos.arg(qtdReceber));
    CriarIndicadorCentral(cards[1], QStringLiteral("A pagar vencido"), F::fmMoeda, pagarVencido,
                          titulosAbertos.arg(qtdPagar));
    CriarIndicadorCentral(cards[2], QString::fromUtf8("A receber nos próximos 7 dias"), F::fmMoeda,
                          receber7, QStringLiteral("A partir de amanhã"));
    CriarIndicadorCentral(cards[3], QString::fromUtf8("A pagar nos próximos 7 dias"), F::fmMoeda,
                          pagar7, QStringLiteral("A partir de amanhã"));

    // The seven days ahead, each one row, with what falls due on it.
    QString dias;
    // Builds seven one-row selects on RDB$DATABASE joined by "union all", with no joiner before
    // the first. For i = 2 it adds " union all select dateadd(2 day to cast(:Referencia as date))
    // from RDB$DATABASE".
    for (int i = 1; i <= 7; ++i)
        dias += (i > 1 ? QStringLiteral(" union all ") : QString()) +
                QStringLiteral("select dateadd(%1 day to %2) from RDB$DATABASE")
                    .arg(i)
                    .arg(QString::fromLatin1(kR));
    QString base = titulos;
    // Without its last line break the text can be continued by ",\nDias ...", which adds a second
    // table to the same "with".
    base.chop(1);
    const QDate hoje = QDate::currentDate();
    // Starting from the days and joining the titles to them keeps a day with nothing due, as a
    // point of zero. DIA is selected twice, for the point's label and its key; receivables come
    // third and payables fourth, in line with the two series named below.
    Pagina.Principal = leitura.Grafico(
        base + QStringLiteral(",\nDias (DIA) as (") + dias +
            QStringLiteral(
                ")\nselect D.DIA, D.DIA, coalesce(sum(iif(T.TIPO = 'Receber', T.SALDO, 0)), 0), "
                "coalesce(sum(iif(T.TIPO = 'Pagar', T.SALDO, 0)), 0) from Dias D left join "
                "Titulos T on T.VENCIMENTO = D.DIA group by D.DIA order by D.DIA"),
        QString::fromUtf8("Entradas e saídas previstas — %1 a %2")
            .arg(hoje.addDays(1).toString(QStringLiteral("dd/MM")),
                 hoje.addDays(7).toString(QStringLiteral("dd/MM"))),
        false, true);
    Pagina.Principal.Serie = QStringLiteral("A receber");
    Pagina.Principal.SerieComparada = QStringLiteral("A pagar");

    // Each part is a sum without "group by", so it returns a row even when no title fits, and the
    // chart has its three bands at all times. The bounds are those of ATRASO1, ATRASO2 and
    // ATRASO3.
    Pagina.Complementar = leitura.Grafico(
        titulos + ComR("select cast('1 a 7 dias' as varchar(20)), cast('1' as varchar(1)), "
                       "coalesce(sum(SALDO), 0) from Titulos where "
                       "TIPO = 'Receber' and VENCIMENTO < {R} and VENCIMENTO >= dateadd(-7 day to "
                       "{R}) union all select '8 a 30 dias', '2', coalesce(sum(SALDO), 0) from "
                       "Titulos where TIPO = 'Receber' and VENCIMENTO < dateadd(-7 day to {R}) "
                       "and VENCIMENTO >= dateadd(-30 day to {R}) union all select 'Acima de 30 "
                       "dias', '3', coalesce(sum(SALDO), 0) from Titulos where TIPO = 'Receber' "
                       "and VENCIMENTO < dateadd(-30 day to {R})"),
        QStringLiteral("A receber por atraso"), true, false);

    const QString condicao = CondicaoRecorteFinanceiro(Filtro.Recorte);
    // The order is by due date, then type, then code, so on the same day 'Pagar' comes before
    // 'Receber'. Titles not yet overdue show 0 days of delay. The name given for the total repeats
    // the alias of the SALDO column, and the seven formats follow the order of the selected
    // columns; keep them in step.
    Pagina.Detalhe = leitura.Detalhe(
        titulos +
            ComR(" /* RESULTADO */ select CODIGO as \"Código\", TIPO as \"Tipo\", VENCIMENTO as "
                 "\"Vencimento\", PESSOA as \"Cliente / fornecedor\", DOCUMENTO as "
                 "\"Documento\", SALDO as \"Principal em aberto\", iif(VENCIMENTO < {R}, "
                 "datediff(day from VENCIMENTO to {R}), 0) as \"Dias de atraso\" from Titulos") +
            (condicao.isEmpty() ? QString() : QStringLiteral(" where ") + condicao) +
            QStringLiteral(" order by 3, 2, 1"),
        QString::fromUtf8("Títulos para acompanhar"), QStringLiteral("Principal em aberto"),
        {F::fmInteiro, F::fmTexto, F::fmData, F::fmTexto, F::fmTexto, F::fmMoeda, F::fmInteiro});
    Pagina.Contexto = QString::fromUtf8(
        "Posição atual de títulos em aberto. Principal sem juros e descontos futuros. Fluxo "
        "previsto por vencimento; não representa saldo disponível nem recebimento confirmado.");
}

}  // namespace analytics
