/*
 * Guards the saving of a draft: permission is checked first, then the draft rules, and storage is
 * reached only when both pass.
 */
#include "transport/ciot/operacao/core/gravacao_ciot.h"

#include "platform/base/excecoes.h"
#include "transport/ciot/operacao/core/regras_rascunho_ciot.h"

namespace transport {

TRascunhoCIOTGravado GravarRascunhoCIOT(IGravacaoRascunhoCIOT& gravacao, const TRascunhoCIOT& dados,
                                        int usuario, bool podeGravar) {
    if (!podeGravar || usuario < 1) {
        throw platform::base::EArgumentException(
            QStringLiteral("Sem permissão para gravar a operação de transporte."));
    }
    // All broken rules are gathered before raising, so the user sees them together; the storage is
    // not called.
    const QStringList mensagens = ValidarRascunhoCIOT(dados);
    if (!mensagens.isEmpty())
        throw platform::base::EArgumentException(mensagens.join(QStringLiteral("\r\n")));
    return gravacao.Gravar(dados, usuario);
}

}  // namespace transport
