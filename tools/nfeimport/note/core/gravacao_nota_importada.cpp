/*
 * Runs the writer's steps so that a failed write is always followed by Cancelar, and an EErro from
 * the rollback or the commit becomes EImportacaoNotaIndeterminada.
 */
#include "tools/nfeimport/note/core/gravacao_nota_importada.h"

namespace tools::nfeimport {

void ImportarNota(IGravacaoNotaImportada& gravacao, const TNotaImportada& nota) {
    // Outside the try: a failed start is passed on without Cancelar.
    gravacao.Iniciar();
    try {
        gravacao.Persistir(nota);
    } catch (...) {
        try {
            gravacao.Cancelar();
        } catch (const platform::base::EErro& e) {
            throw EImportacaoNotaIndeterminada(
                mensagens_gravacao_nota::kCancelamentoIndeterminado.arg(e.Mensagem()));
        }
        throw;
    }
    try {
        gravacao.Confirmar();
    } catch (const platform::base::EErro& e) {
        throw EImportacaoNotaIndeterminada(
            mensagens_gravacao_nota::kGravacaoIndeterminada.arg(e.Mensagem()));
    }
}

}  // namespace tools::nfeimport
