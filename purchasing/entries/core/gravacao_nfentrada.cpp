/*
 * Runs a repository save behind flags that block a repeat once it has succeeded or its outcome is
 * unknown.
 */
#include "purchasing/entries/core/gravacao_nfentrada.h"

#include "purchasing/entries/core/cabecalho_nfentrada.h"

namespace purchasing {

int TGravacaoNFEntrada::Gravar() {
    if (FGravando || FIndeterminada || FCodigoConfirmado > 0)
        throw EOperacaoNFEntrada(mensagens_nfentrada::kRepetirGravacao);
    FGravando = true;
    try {
        const int codigo = FRepositorio.Gravar();
        FCodigoConfirmado = codigo;
        FGravando = false;
        return codigo;
    } catch (const EGravacaoNFEntradaIndeterminada&) {
        FIndeterminada = true;
        FGravando = false;
        throw;
    } catch (...) {
        // Any other failure clears only the running flag, so the user can correct the data and
        // save again.
        FGravando = false;
        throw;
    }
}

}  // namespace purchasing
