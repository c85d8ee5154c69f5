#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "purchasing/distribution/core/fluxo_consulta_dfe.h"

namespace dfe::nfe {
class TFxNFe;
}

// The refresh of one received NF-e: the page of its NSU asked on the configured component, the
// key's full document checked and merged into its row.

namespace purchasing {

// False when the page holds no full document of the key (a status other than 137/138
// refuses). A document whose XML cannot be trusted is stored as a summary with its reason,
// then refused with "O XML da NF-e <key> não pôde ser conferido: <reason>".
bool AtualizarDocumentoPorNSU(dfe::nfe::TFxNFe& NFe, const TEmpresaDistribuicaoDFe& Empresa,
                              const QString& Chave, const QString& NSU,
                              const QString& Definicao = framework::kDefinicaoConexao);

namespace mensagens_distribuicao {
inline const QString kXMLRefreshNaoConferido =
    QStringLiteral("O XML da NF-e %1 não pôde ser conferido: %2");
}  // namespace mensagens_distribuicao

}  // namespace purchasing
