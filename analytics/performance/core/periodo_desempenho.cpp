/*
 * Turns the month and year choices of the performance windows into date ranges, converts months to
 * and from their "yyyy/mm" references, and builds the chart titles. The functions keep no state
 * between calls. For years 1 to 9999 the two reference functions undo each other, and the titles
 * that carry a full date share one date format.
 */
#include "analytics/performance/core/periodo_desempenho.h"

namespace analytics {

namespace {

// An invalid date gives an empty text, so the title is still built, only without that date.
QString Curta(const QDate& Data) {
    return Data.toString(QStringLiteral("dd/MM/yyyy"));
}

QString Periodo(const QDate& Inicio, const QDate& Fim) {
    return Curta(Inicio) + QString::fromUtf8(" à ") + Curta(Fim);
}

}  // namespace

QStringList MesesDesempenho() {
    return {QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QString::fromUtf8("Março"),
            QStringLiteral("Abril"),   QStringLiteral("Maio"),      QStringLiteral("Junho"),
            QStringLiteral("Julho"),   QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
            QStringLiteral("Outubro"), QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};
}

// Months count from 1 here, while positions in the list of MesesDesempenho start at 0.
TPeriodoDesempenho PeriodoDesempenho(int MesInicial, int AnoInicial, int MesFinal, int AnoFinal) {
    TPeriodoDesempenho p;
    p.DataInicial = QDateTime(QDate(AnoInicial, MesInicial, 1), QTime(0, 0));
    // Built only to ask for the length of the end month: February 2024 has 29 days, so the range
    // ends on 29/02/2024 at 23:59:59.999.
    const QDate primeiro(AnoFinal, MesFinal, 1);
    p.DataFinal =
        QDateTime(QDate(AnoFinal, MesFinal, primeiro.daysInMonth()), QTime(23, 59, 59, 999));
    return p;
}

QDate MesDaReferencia(const QString& Referencia) {
    // The length is tested first, which keeps at(4) inside the text. Characters after the seventh
    // are ignored.
    if (Referencia.size() < 7 || Referencia.at(4) != QLatin1Char('/'))
        return {};
    bool anoOk = false;
    bool mesOk = false;
    const int ano = Referencia.left(4).toInt(&anoOk);
    const int mes = Referencia.mid(5, 2).toInt(&mesOk);
    if (!anoOk || !mesOk || mes < 1 || mes > 12)
        return {};
    return QDate(ano, mes, 1);
}

QString ReferenciaDoMes(int Ano, int Mes) {
    // The padding puts the "/" where MesDaReferencia looks for it and lets references of
    // four-digit years sort as text in date order.
    return QStringLiteral("%1/%2")
        .arg(Ano, 4, 10, QLatin1Char('0'))
        .arg(Mes, 2, 10, QLatin1Char('0'));
}

QString TituloVendasDiariasProduto(const QDate& Inicio, const QDate& Fim,
                                   const QString& Descricao) {
    return QString::fromUtf8("Vendas diárias período de ") + Periodo(Inicio, Fim) +
           QLatin1Char('\n') + Descricao;
}

QString TituloVendasHoraProduto(const QDate& Inicio, const QDate& Fim, const QString& Descricao) {
    return QStringLiteral("Vendas por hora período de ") + Periodo(Inicio, Fim) +
           QLatin1Char('\n') + Descricao;
}

QString TituloVendaDoDia(const QDate& Dia, const QString& Descricao) {
    return QStringLiteral("Venda para o dia: ") + Curta(Dia) + QLatin1Char('\n') + Descricao;
}

QString TituloComPeriodo(const QString& Titulo, const QDate& Inicio, const QDate& Fim) {
    return Titulo + QLatin1Char('\n') + QString::fromUtf8("Período: ") + Periodo(Inicio, Fim);
}

// The date must be valid: month() is 0 for an invalid one, and the index into the names is the
// month less one.
QString TituloAcumuladoDoMes(const QDate& PrimeiroDia) {
    static const char* const kNomes[] = {"janeiro",  "fevereiro", "março",    "abril",
                                         "maio",     "junho",     "julho",    "agosto",
                                         "setembro", "outubro",   "novembro", "dezembro"};
    return QStringLiteral("Acumulado de Vendas por dia: ") +
           QString::fromUtf8(kNomes[PrimeiroDia.month() - 1]) + QStringLiteral(" de ") +
           QString::number(PrimeiroDia.year());
}

QString TituloAcumuladoDoDia(const QDate& Dia) {
    return QStringLiteral("Acumulado de Vendas por hora: ") + Curta(Dia);
}

}  // namespace analytics
