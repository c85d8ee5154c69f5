/*
 * Exports a workshop order through the routine shared with general orders, giving it the
 * workshop's table and column names, its note procedure, and a callback that turns a lost commit
 * answer into the workshop's own exception.
 */
#include "serviceorders/workshop/store/exportacao_os_mecanica_firedac.h"

#include "serviceorders/general/store/exportacao_os_firedac.h"

namespace serviceorders {

void ExportarOSMecanica(const QString& Definicao, int Numero) {
    ExportarOrdemServico({QStringLiteral("TB_ORDEMSERVICO"), QStringLiteral("ID_ORDEMSERVICO"),
                          QStringLiteral("FL_SITUACAO"), QStringLiteral("TB_OSITEM"),
                          QStringLiteral("PR_NFSAIDA_IMPORTAR_OS_OFICINA"), QString()},
                         Definicao, Numero,
                         [](const QString& m) { throw EExportacaoOSIndeterminada(m); });
}

}  // namespace serviceorders
