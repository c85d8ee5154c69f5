/*
 * Checks the choices for a run one by one and returns the first refusal, with the control
 * concerned and its message, or an empty refusal when all pass.
 */
#include "tools/fiscalfiles/fiscalexport/core/parametros_integracao.h"

namespace tools::fiscalexport {

TRecusaIntegracao ValidarParametros(const TParametrosIntegracao& p) {
    const QString prefixo = QStringLiteral("Ocorreu o seguinte erro.\r");
    if (!p.DataInicial.isValid()) {
        return {TControleParametro::DataInicial,
                prefixo + QString::fromUtf8("Data Inicial não informada.")};
    }
    if (!p.DataFinal.isValid()) {
        return {TControleParametro::DataFinal,
                prefixo + QString::fromUtf8("Data Final não informada.")};
    }
    // Both dates are valid here, so they can be compared; equal dates pass, as for a run of one
    // day.
    if (p.DataInicial > p.DataFinal) {
        return {TControleParametro::DataInicial,
                prefixo + QString::fromUtf8(
                              "Data Final deve ser maior ou igual a Data Inicial informada.")};
    }
    // A name made only of blanks counts as missing.
    if (p.Arquivo.trimmed().isEmpty()) {
        return {TControleParametro::Arquivo,
                prefixo + QString::fromUtf8("Nome do arquivo não informado.")};
    }
    if (!p.Entradas && !p.Saidas && !p.ECF && !p.CTe) {
        return {TControleParametro::Entradas,
                prefixo + QString::fromUtf8("Ao menos uma opção de geração deve ser informada.")};
    }
    return {};
}

}  // namespace tools::fiscalexport
