/*
 * Turns stored values into what the emission needs: a model, a total, a time of day or a status
 * text. The functions share no changing state and can be called in any order; stored values they
 * cannot accept raise an error instead of falling back to a default.
 */
#include "transport/cte/emission/core/regras_emissao_cte.h"

#include "platform/base/erro.h"
#include "platform/base/recusa.h"
#include "transport/shared/emission/core/textos_status_emissao.h"

#include <QRegularExpression>
#include <QTime>

namespace transport {

using platform::base::Currency;
using platform::base::EErro;
using platform::base::ERecusa;

cte::TModeloCTe ModeloCTeDoCadastro(int Codigo) {
    switch (Codigo) {
        case 0:
            return cte::TModeloCTe::moCTe;
        case 1:
            return cte::TModeloCTe::moCTeOS;
        default:
            throw EErro(QStringLiteral("Modelo de CT-e inválido no cadastro: %1.").arg(Codigo));
    }
}

Currency CalcularTotalDocumentoCTe(platform::base::TDateTime Emissao, Currency Prestacao,
                                   Currency IBSUF, Currency IBSMun, Currency CBS) {
    const Currency zero;
    // Runs before the year is looked at, so a negative tax raises for a 2026 document too,
    // although it would not enter the total.
    if (!(Emissao > 0) || Prestacao < zero || IBSUF < zero || IBSMun < zero || CBS < zero)
        throw EErro(QStringLiteral("Data ou valores do total do CT-e invalidos."));
    // With a service of 1000 and taxes of 1, 0 and 9, a document of 31/12/2026 totals 1000 and one
    // of 01/01/2027 totals 1010.
    if (platform::base::TDateTimeToDate(Emissao).year() < 2027)
        return Prestacao;
    // Sums of four-decimal values stay exact: nothing is left to round.
    return Prestacao + IBSUF + IBSMun + CBS;
}

platform::base::TDateTime HoraEntregaCTe(const QString& Texto, const QString& Coluna) {
    // Two digits are required in each part, so "8:30" and "24:00" are refused; the seconds are
    // optional.
    static const QRegularExpression formato(
        QStringLiteral("^([01][0-9]|2[0-3]):([0-5][0-9])(?::([0-5][0-9]))?$"));
    const QRegularExpressionMatch m = formato.match(Texto.trimmed());
    if (!m.hasMatch())
        throw ERecusa(QStringLiteral("Horário de entrega inválido em %1: \"%2\". Informe hh:mm ou "
                                     "hh:mm:ss.")
                          .arg(Coluna, Texto));
    // The third capture is empty for "hh:mm", which counts as zero seconds.
    const QTime hora(m.captured(1).toInt(), m.captured(2).toInt(),
                     m.captured(3).isEmpty() ? 0 : m.captured(3).toInt());
    // Milliseconds since midnight over those of a day: 18:00 is 64800000 / 86400000 = 0.75.
    return hora.msecsSinceStartOfDay() / 86400000.0;
}

QString TextoStatusCTe(cte::TStatusFxCTe Status) {
    using S = cte::TStatusFxCTe;
    // The wait window's text of each step of the component; none for the others.
    static const TTextoStatusEmissao<S> kTextos[] = {
        {S::stCTeStatusServico, "Verificando Status do servico..."},
        {S::stCTeRecepcao, "Enviando dados do CTe..."},
        {S::stCTeRetRecepcao, "Recebendo dados do CTe..."},
        {S::stCTeConsulta, "Consultando CTe..."},
        {S::stCTeCancelamento, "Enviando cancelamento do CTe..."},
        {S::stCTeInutilizacao, "Enviando pedido de inutilização..."},
        {S::stCTeRecibo, "Consultando recibo de lote..."},
        {S::stCTeCadastro, "Consultando cadastro..."},
        {S::stCTeEmail, "Enviando Conhecimento eletrônico por e-mail..."},
        {S::stCTeCCe, "Enviando carta de correção eletrônica..."},
        {S::stCTeEvento, "Enviando evento..."},
    };
    return TextoStatusEmissao(kTextos, Status);
}

}  // namespace transport
