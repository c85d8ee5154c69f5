/*
 * Refuses a return request without a positive entry number and otherwise passes on the
 * repository's answer, exceptions included.
 */
#include "purchasing/entries/core/retorno_nfentrada.h"

#include "purchasing/entries/core/cabecalho_nfentrada.h"

namespace purchasing {

bool RetornarNFEntrada(IRepositorioRetornoNFEntrada& Repositorio,
                       const TDadosRetornoNFEntrada& Dados) {
    if (Dados.Nota <= 0)
        throw EArgumentoNFEntrada(mensagens_retorno::kSelecione);
    return Repositorio.Retornar(Dados);
}

}  // namespace purchasing
