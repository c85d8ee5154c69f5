#pragma once
// The real-estate operation of the issuing tests (test support).

#include "nfse/rps/core/operacao_imobiliaria.h"
#include "nfse/rps/core/testing/valores_rps_teste.h"

namespace nfse::teste {

// Half of a property of 200 000.00 in São Paulo (unconditional discount 10 000.00) with the
// one unit given.
inline TOperacaoImobiliariaNFSe OperacaoMeioImovel(const TUnidadeImobiliariaNFSe& AUnidade) {
    TOperacaoImobiliariaNFSe o;
    o.Municipio = 3550308;
    o.Copropriedade = M("50");
    o.ValorTotal = M("200000");
    o.DescontoIncondicionadoTotal = M("10000");
    o.Unidades = {AUnidade};
    return o;
}

}  // namespace nfse::teste
