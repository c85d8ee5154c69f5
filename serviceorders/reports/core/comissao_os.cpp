/*
 * Guards and labels the commission report: a query runs only with a valid period, its rows reach
 * the caller only when there are some, and the incidence becomes a one-letter code or a title
 * suffix.
 */
#include "serviceorders/reports/core/comissao_os.h"

#include "framework/messages/core/tipos_mensagem.h"

namespace serviceorders {

QString CodigoIncidenciaComissaoOS(TIncidenciaComissaoOS i) {
    switch (i) {
        case TIncidenciaComissaoOS::icProdutos:
            return QStringLiteral("P");
        case TIncidenciaComissaoOS::icServicos:
            return QStringLiteral("S");
        case TIncidenciaComissaoOS::icTudo:
        default:
            return QStringLiteral("T");
    }
}

QString TituloComissaoOS(const QString& Inicio, const QString& Fim, TIncidenciaComissaoOS i) {
    QString t = QString::fromUtf8("Período de %1 a %2.").arg(Inicio, Fim);
    if (i == TIncidenciaComissaoOS::icProdutos)
        t += QStringLiteral(" Sobre produtos.");
    else if (i == TIncidenciaComissaoOS::icServicos)
        t += QString::fromUtf8(" Sobre serviços.");
    return t;
}

void ExecutarConsulta(IConsultaComissaoOS& Consulta, const TFiltroComissaoOS& Filtro,
                      TDadosComissaoOS& Dados) {
    if (Filtro.Inicio <= 0 || Filtro.Fim <= 0)
        throw framework::EArgumentException(mensagens_comissao_os::kPeriodo);
    // Both ends are cut to the day, so a start at 18:00 and an end at 09:00 of the same date pass.
    if (platform::base::TDateTimeToDate(Filtro.Inicio) >
        platform::base::TDateTimeToDate(Filtro.Fim))
        throw framework::EArgumentException(mensagens_relatorios_os::kDataFinalAnterior);
    // The query fills a local, so if it throws or finds nothing the caller's Dados keeps its
    // former content.
    TDadosComissaoOS d;
    Consulta.Consultar(Filtro, d);
    if (d.Itens.isEmpty())
        throw framework::EInvalidOpException(mensagens_comissao_os::kNenhuma);
    Dados = d;
}

}  // namespace serviceorders
