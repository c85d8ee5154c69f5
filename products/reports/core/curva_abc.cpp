/*
 * Checks a report's period before its query runs, and builds the month dates and the title that go
 * with it. Checks throw at the first failure, so the ranking is queried only with two given dates
 * in order, and an empty result is refused afterwards.
 */
#include "products/reports/core/curva_abc.h"

#include "framework/messages/core/tipos_mensagem.h"

namespace products {

using namespace mensagens_relatorio;

bool DataInformada(const QDate& Data) {
    return Data.isValid() && Data > QDate(1899, 12, 30);
}

void ValidarPeriodoRelatorio(const QDate& Inicio, const QDate& Fim) {
    if (!DataInformada(Inicio))
        throw framework::EArgumentException(kInformeInicial);
    if (!DataInformada(Fim))
        throw framework::EArgumentException(kInformeFinal);
    // Equal dates pass, so a report may cover a single day.
    if (Inicio > Fim)
        throw framework::EArgumentException(kFinalAntes);
}

TDadosCurvaABC ValidarPeriodoCurvaABC(IConsultaCurvaABC& Consulta, const TFiltroCurvaABC& Filtro) {
    ValidarPeriodoRelatorio(Filtro.Inicio, Filtro.Fim);
    TDadosCurvaABC dados = Consulta.Consultar(Filtro);
    if (dados.Itens.isEmpty())
        throw framework::EInvalidOpException(kNenhumItemCurva);
    return dados;
}

QDate DataDoMes(int Ano, int Mes, bool UltimoDia) {
    if (Ano < 1900 || Ano > 9999)
        throw framework::EArgumentException(kInformeAno);
    if (Mes < 1 || Mes > 12)
        throw framework::EArgumentException(kInformeMes);
    const QDate primeiro(Ano, Mes, 1);
    // For February 2024 daysInMonth gives 29, so the last day is 29/02/2024.
    return UltimoDia ? QDate(Ano, Mes, primeiro.daysInMonth()) : primeiro;
}

QString TituloCurvaABC(const TFiltroCurvaABC& Filtro) {
    const QString f = QStringLiteral("dd/MM/yyyy");
    return QStringLiteral("CURVA ABC - Análise do período de %1 a %2")
        .arg(Filtro.Inicio.toString(f), Filtro.Fim.toString(f));
}

}  // namespace products
