/*
 * Guards the print query of a promotion: a code below 1 is refused before the store is asked, and
 * an answer with a different code counts as not found.
 */
#include "products/promotions/core/impressao_promocao.h"

#include "framework/messages/core/tipos_mensagem.h"

namespace products {

TDadosImpressaoPromocao ConsultarImpressaoPromocao(IConsultaImpressaoPromocao& Consulta,
                                                   int Codigo) {
    if (Codigo < 1)
        throw framework::EArgumentException(kSelecionePromocaoGravada);
    TDadosImpressaoPromocao d = Consulta.Consultar(Codigo);
    if (d.Codigo != Codigo)
        throw framework::EInvalidOpException(kPromocaoNaoEncontrada);
    return d;
}

}  // namespace products
