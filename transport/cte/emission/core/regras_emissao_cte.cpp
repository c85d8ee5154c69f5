#include "transport/cte/emission/core/regras_emissao_cte.h"

#include "platform/base/erro.h"

#include <QRegularExpression>
#include <QTime>

namespace transport {

using platform::base::Currency;
using platform::base::EErro;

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
    if (!(Emissao > 0) || Prestacao < zero || IBSUF < zero || IBSMun < zero || CBS < zero)
        throw EErro(QStringLiteral("Data ou valores do total do CT-e invalidos."));
    if (platform::base::TDateTimeToDate(Emissao).year() < 2027)
        return Prestacao;
    // Sums of four-decimal values stay exact: nothing is left to round.
    return Prestacao + IBSUF + IBSMun + CBS;
}

platform::base::TDateTime HoraEntregaCTe(const QString& Texto, const QString& Coluna) {
    static const QRegularExpression formato(
        QStringLiteral("^([01][0-9]|2[0-3]):([0-5][0-9])(?::([0-5][0-9]))?$"));
    const QRegularExpressionMatch m = formato.match(Texto.trimmed());
    if (!m.hasMatch())
        throw EErro(QStringLiteral("Horário de entrega inválido em %1: \"%2\". Informe hh:mm ou "
                                   "hh:mm:ss.")
                        .arg(Coluna, Texto));
    const QTime hora(m.captured(1).toInt(), m.captured(2).toInt(),
                     m.captured(3).isEmpty() ? 0 : m.captured(3).toInt());
    return hora.msecsSinceStartOfDay() / 86400000.0;
}

QString TextoStatusCTe(cte::TStatusFxCTe Status) {
    using S = cte::TStatusFxCTe;
    switch (Status) {
        case S::stCTeStatusServico:
            return QStringLiteral("Verificando Status do servico...");
        case S::stCTeRecepcao:
            return QStringLiteral("Enviando dados do CTe...");
        case S::stCTeRetRecepcao:
            return QStringLiteral("Recebendo dados do CTe...");
        case S::stCTeConsulta:
            return QStringLiteral("Consultando CTe...");
        case S::stCTeCancelamento:
            return QStringLiteral("Enviando cancelamento do CTe...");
        case S::stCTeInutilizacao:
            return QStringLiteral("Enviando pedido de inutilização...");
        case S::stCTeRecibo:
            return QStringLiteral("Consultando recibo de lote...");
        case S::stCTeCadastro:
            return QStringLiteral("Consultando cadastro...");
        case S::stCTeEmail:
            return QStringLiteral("Enviando Conhecimento eletrônico por e-mail...");
        case S::stCTeCCe:
            return QStringLiteral("Enviando carta de correção eletrônica...");
        case S::stCTeEvento:
            return QStringLiteral("Enviando evento...");
        default:
            return {};
    }
}

}  // namespace transport
