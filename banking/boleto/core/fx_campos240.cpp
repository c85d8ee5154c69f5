/*
 * Turns enum values and typed digits into the short codes that CNAB 240 records carry. An input
 * without a code of its own gets a default "0", an empty result, or an exception raised from that
 * empty result.
 */
#include "banking/boleto/core/fx_campos240.h"

#include "banking/cnab/core/fx_boleto_erro.h"

namespace banking {

QString DigitoOuZero(const QString& digito) {
    // Only the ends are trimmed and the length is not checked: " X " gives "X", while "12" stays
    // "12".
    const QString d = digito.trimmed();
    return d.isEmpty() ? QStringLiteral("0") : d;
}

std::optional<QString> EmissaoEntregaFebraban(TFxResponEmissao responsavel) {
    switch (responsavel) {
        case tbCliEmite:
            return QStringLiteral("22");
        case tbBancoEmite:
            return QStringLiteral("11");
        case tbBancoReemite:
            return QStringLiteral("41");
        case tbBancoNaoReemite:
            return QStringLiteral("52");
        // Also catches an enum value added later, which then makes EmissaoEntregaFebrabanOuErro
        // throw.
        default:
            return std::nullopt;
    }
}

QString EmissaoEntregaFebrabanOuErro(TFxResponEmissao responsavel) {
    if (const auto codigo = EmissaoEntregaFebraban(responsavel)) {
        return *codigo;
    }
    throw EFxBoleto(
        QStringLiteral("O campo identificação da emissão e entrega do boleto (segmento P, posições "
                       "61 a 62) não tem código para boletos pré-emitidos pelo banco."));
}

QString CodigoTipoChavePix(TFxPIXTipoChave tipo) {
    switch (tipo) {
        case tchCPF:
            return QStringLiteral("1");
        case tchCNPJ:
            return QStringLiteral("2");
        case tchCelular:
            return QStringLiteral("3");
        case tchEmail:
            return QStringLiteral("4");
        case tchAleatoria:
            return QStringLiteral("5");
        default:
            return QStringLiteral("0");
    }
}

}  // namespace banking
