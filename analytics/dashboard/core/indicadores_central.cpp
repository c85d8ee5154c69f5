/*
 * Turns periods, amounts and filter choices into checked values and Brazilian display text, with
 * no state kept between calls. The functions that take a period pass it through
 * ValidarPeriodoCentral first, so a bad one ends in an EArgumentoCentral before a date is computed
 * from it. The ratio functions return an unavailable result when the base is zero or negative
 * instead of dividing. Dates travel as day numbers inside a Currency: DiaNumeroCentral packs them
 * and FormatarMedidaCentral unpacks them through DataDoNumeroCentral.
 */
#include "analytics/dashboard/core/indicadores_central.h"

#include "platform/base/format_settings.h"
#include "platform/report/display_format.h"

#include <stdexcept>

namespace analytics {

namespace {

const QDate kDiaZero(1899, 12, 30);

// Day zero counts as no date, so a valid QDate of 30/12/1899 or earlier is refused like an empty
// one.
bool DataInformada(const QDate& d) {
    return d.isValid() && d > kDiaZero;
}

}  // namespace

void ValidarPeriodoCentral(const TPeriodoCentral& Periodo) {
    if (!DataInformada(Periodo.Inicio) || !DataInformada(Periodo.Fim))
        throw EArgumentoCentral(QStringLiteral("Informe as datas inicial e final."));
    if (Periodo.Inicio > Periodo.Fim)
        throw EArgumentoCentral(
            QString::fromUtf8("A data final deve ser igual ou posterior à inicial."));
    // The last end accepted is 31/12/9998, which leaves FimExclusivoCentral a next day of
    // 01/01/9999 to return.
    if (Periodo.Fim.year() >= 9999)
        throw EArgumentoCentral(
            QString::fromUtf8("O período ultrapassa o limite de datas permitido."));
}

int DiasPeriodoCentral(const TPeriodoCentral& Periodo) {
    ValidarPeriodoCentral(Periodo);
    return int(Periodo.Inicio.daysTo(Periodo.Fim)) + 1;
}

TPeriodoCentral PeriodoAnteriorCentral(const TPeriodoCentral& Periodo) {
    const int dias = DiasPeriodoCentral(Periodo);
    const TPeriodoCentral anterior{Periodo.Inicio.addDays(-dias), Periodo.Inicio.addDays(-1)};
    // The shift can reach day zero: a one-day period on 31/12/1899 gives 30/12/1899, which counts
    // as missing and raises.
    ValidarPeriodoCentral(anterior);
    return anterior;
}

QDateTime FimExclusivoCentral(const TPeriodoCentral& Periodo) {
    ValidarPeriodoCentral(Periodo);
    return QDateTime(Periodo.Fim.addDays(1), QTime(0, 0));
}

int DiasInatividadeCentral(int Dias) {
    if (Dias == 0)
        return 60;
    if (Dias == 30 || Dias == 60 || Dias == 90)
        return Dias;
    throw EArgumentoCentral(QStringLiteral("Selecione 30, 60 ou 90 dias para inatividade."));
}

void CriarIndicadorCentral(TIndicadorCentral& Indicador, const QString& Titulo,
                           TFormatoMedidaCentral Formato, Currency Valor,
                           const QString& Observacao) {
    Indicador.Titulo = Titulo;
    Indicador.Valor = Valor;
    Indicador.Formato = Formato;
    Indicador.Observacao = Observacao;
}

// 18:00 on 07/03/2025 gives 45723 whole days plus 64800000 / 86400000, so 45723,75.
Currency DiaNumeroCentral(const QDateTime& Momento) {
    const qint64 dias = kDiaZero.daysTo(Momento.date());
    const qint64 ms = Momento.time().msecsSinceStartOfDay();
    return Currency::FromInt(dias) + Currency::FromInt(ms) / qint64(86400000);
}

QDate DataDoNumeroCentral(Currency Numero) {
    // Dividing the raw value by the scale drops the time fraction, so 45723,75 gives 07/03/2025
    // again.
    return kDiaZero.addDays(Numero.Raw() / Currency::kScale);
}

QString FormatarMedidaCentral(TFormatoMedidaCentral Formato, Currency Valor) {
    const auto fs = platform::base::TFormatSettings::Brazilian();
    using platform::report::FormatFloat;
    switch (Formato) {
        case TFormatoMedidaCentral::fmMoeda:
            return QStringLiteral("R$ ") + FormatFloat(QStringLiteral("#,##0.00"), Valor, fs);
        case TFormatoMedidaCentral::fmInteiro:
            return FormatFloat(QStringLiteral("#,##0"), Valor, fs);
        case TFormatoMedidaCentral::fmPercentual:
            // The value is already in percent, as ParticipacaoCentral returns it, so 12,34 becomes
            // 12,3%.
            return FormatFloat(QStringLiteral("0.0"), Valor, fs) + QLatin1Char('%');
        case TFormatoMedidaCentral::fmData:
            return DataDoNumeroCentral(Valor).toString(QStringLiteral("dd/MM/yyyy"));
        case TFormatoMedidaCentral::fmDecimal:
        case TFormatoMedidaCentral::fmTexto:
            break;
    }
    return FormatFloat(QStringLiteral("#,##0.####"), Valor, fs);
}

QString DescreverFiltrosCentral(const TPaginaCentral& Pagina, const TFiltroCentral& Filtro) {
    QStringList partes;
    for (const TSeletorCentral& s : Pagina.Seletores) {
        QString valor;
        switch (s.Campo) {
            case TCampoFiltroCentral::cfVendedor:
                valor = QString::number(Filtro.Vendedor);
                break;
            case TCampoFiltroCentral::cfDepartamento:
                valor = QString::number(Filtro.Departamento);
                break;
            case TCampoFiltroCentral::cfMarca:
                valor = QString::number(Filtro.Marca);
                break;
            case TCampoFiltroCentral::cfGrupoCliente:
                valor = QString::number(Filtro.GrupoCliente);
                break;
            case TCampoFiltroCentral::cfOrigem:
                valor = Filtro.Origem;
                break;
            case TCampoFiltroCentral::cfRecorte:
                valor = Filtro.Recorte;
                break;
        }
        // Codes are compared as text, so a numeric field matches only its exact decimal form, such
        // as -1 for all sellers.
        for (const TOpcaoCentral& o : s.Opcoes)
            if (o.Codigo == valor)
                partes << s.Titulo + QStringLiteral(": ") + o.Descricao;
    }
    return partes.join(QString::fromUtf8(" • "));
}

Currency TicketMedioCentral(Currency Valor, qint64 Operacoes) {
    if (Operacoes < 0)
        throw EArgumentoCentral(
            QString::fromUtf8("A quantidade de operações não pode ser negativa."));
    if (Operacoes == 0)
        return {};
    return Valor / Operacoes;
}

TRazaoCentral ParticipacaoCentral(Currency Parte, Currency Total) {
    if (Total <= Currency())
        return {};
    // Multiplying before dividing keeps the decimals: 1 of 3 gives 100 / 3 = 33,3333, while
    // dividing first would round to 0,3333 and give 33,33.
    return {true, (Parte * qint64(100)) / Total};
}

TRazaoCentral VariacaoCentral(Currency Atual, Currency Base) {
    // A zero base would divide by zero and a negative one would flip the sign of the change, so
    // both come back unavailable.
    if (Base <= Currency())
        return {};
    return {true, ((Atual - Base) * qint64(100)) / Base};
}

}  // namespace analytics
