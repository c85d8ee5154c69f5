#pragma once

#include "analytics/dashboard/core/dados_central.h"
#include "platform/base/erro.h"

namespace analytics {

// A refusal of the dashboard's rules; the text is shown as it is.
class EArgumentoCentral : public platform::base::EErro {
public:
    using EErro::EErro;
};
class EOperacaoCentral : public platform::base::EErro {
public:
    using EErro::EErro;
};

// The period rules (EArgumentoCentral): "Informe as datas inicial e final.", "A data final
// deve ser igual ou posterior à inicial.", "O período ultrapassa o limite de datas
// permitido." (an end in 9999 or later).
void ValidarPeriodoCentral(const TPeriodoCentral& Periodo);
// Days from the start to the end, both included.
int DiasPeriodoCentral(const TPeriodoCentral& Periodo);
// As many days, ending the day before the start (validated too).
TPeriodoCentral PeriodoAnteriorCentral(const TPeriodoCentral& Periodo);
// The day after the end, at midnight.
QDateTime FimExclusivoCentral(const TPeriodoCentral& Periodo);
// 0 gives 60; 30, 60 and 90 stay; anything else raises "Selecione 30, 60 ou 90 dias para
// inatividade.".
int DiasInatividadeCentral(int Dias);

// Fills the first four fields of the card; the variation is left as it is.
void CriarIndicadorCentral(TIndicadorCentral& Indicador, const QString& Titulo,
                           TFormatoMedidaCentral Formato, Currency Valor,
                           const QString& Observacao);

// The value as the dashboard shows it, with comma and point whatever the process locale:
// "R$ 1.234,50", "1.235", "12,3%", "07/03/2025" (a day number), "1.234,5".
QString FormatarMedidaCentral(TFormatoMedidaCentral Formato, Currency Valor);

// "Vendedor: Todos • Origem: Cupom fiscal": each selector of the page with the filter's
// option for its field, joined with " • ".
QString DescreverFiltrosCentral(const TPaginaCentral& Pagina, const TFiltroCentral& Filtro);

// Value over operations, four decimals half to even; 0 operations give 0; fewer raise.
Currency TicketMedioCentral(Currency Valor, qint64 Operacoes);

struct TRazaoCentral {
    bool Disponivel = false;
    Currency Percentual;
};
// Part × 100 ÷ total, available when the total is above 0.
TRazaoCentral ParticipacaoCentral(Currency Parte, Currency Total);
// (Current − base) ÷ base × 100, available when the base is above 0.
TRazaoCentral VariacaoCentral(Currency Atual, Currency Base);

// A date as the day number of the calendar that starts on 30/12/1899 (a date-time value),
// and back.
Currency DiaNumeroCentral(const QDateTime& Momento);
QDate DataDoNumeroCentral(Currency Numero);

}  // namespace analytics
