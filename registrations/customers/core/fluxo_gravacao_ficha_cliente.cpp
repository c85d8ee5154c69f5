/*
 * Supplies the customer card's identification and field check to the generic save flow, which
 * receives the repository and permissions. The completeness flag is fixed at construction, so a
 * later change of the setting does not reach a flow already built.
 */
#include "registrations/customers/core/fluxo_gravacao_ficha_cliente.h"

namespace registrations {

TFluxoGravacaoFichaCliente::TFluxoGravacaoFichaCliente(
    std::shared_ptr<framework::IRepositorioGravacaoCadastro<TRascunhoFichaCliente>> Repositorio,
    framework::TPermissoesCadastroSimples Permissoes, bool CadastroCompleto)
    : TFluxoGravacaoCadastro(std::move(Repositorio), Permissoes),
      FCadastroCompleto(CadastroCompleto) {}

bool TFluxoGravacaoFichaCliente::Identificar(const TRascunhoFichaCliente& Dados) {
    return Dados.Ficha.Codigo > 0;
}

QString TFluxoGravacaoFichaCliente::Preparar(framework::TAcaoCadastroSimples Acao,
                                             const TRascunhoFichaCliente&,
                                             TRascunhoFichaCliente& Dados) {
    // A card with missing fields can still be excluded, since ValidarRascunhoFicha is not called.
    if (Acao == framework::TAcaoCadastroSimples::csExcluir)
        return {};
    return ValidarRascunhoFicha(Dados, FCadastroCompleto);
}

}  // namespace registrations
