/*
 * Works out the default period and writes the chosen options as one line of text for the run log.
 */
#include "tools/xmlexport/road/core/opcoes_processamento.h"

#include "platform/base/format_settings.h"

namespace tools::xmlexport {

std::pair<QDate, QDate> PeriodoPadrao(const QDate& hoje) {
    const QDate inicioMes(hoje.year(), hoje.month(), 1);
    // Stepping back one day from the first of the month handles month lengths, leap years and the
    // year change: 2025-01-01 gives 2024-12-31, and so a start of 2024-12-01.
    const QDate fim = inicioMes.addDays(-1);
    return {QDate(fim.year(), fim.month(), 1), fim};
}

QString TextoLogico(bool valor) {
    return valor ? QStringLiteral("True") : QStringLiteral("False");
}

QString LinhaOpcoes(const TOpcoesProcessamento& o) {
    using platform::base::DateToText;
    // The first arg() call fills %1 to %9 together, leaving %10 for the second.
    return QStringLiteral(
               "Periodo %1 a %2; NFe=%3; NFCe=%4; entradas=%5; "
               "consultar_reconciliar_SEFAZ=%6; procurar_PDV=%7; procurar_arquivos=%8; "
               "validar_total=%9; considerar_zerados=%10")
        .arg(DateToText(o.DataInicial), DateToText(o.DataFinal), TextoLogico(o.NFe),
             TextoLogico(o.NFCe), TextoLogico(o.Entradas), TextoLogico(o.ConsultarSemProtocolo),
             TextoLogico(o.ConectarPDV), TextoLogico(o.BuscaArquivos),
             TextoLogico(o.ValidarValorTotal))
        .arg(TextoLogico(o.ConsiderarZerados));
}

}  // namespace tools::xmlexport
