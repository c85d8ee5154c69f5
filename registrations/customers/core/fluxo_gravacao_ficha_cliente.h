#pragma once

#include "framework/cadastro/core/fluxo_gravacao_cadastro.h"
#include "registrations/customers/core/ficha_cliente.h"

namespace registrations {

// The save flow of the customer card: a card is identified by a code above 0; a block needs
// no field, any other save the required fields of the card and of its phones.
class TFluxoGravacaoFichaCliente : public framework::TFluxoGravacaoCadastro<TRascunhoFichaCliente> {
public:
    // CadastroCompleto: the [CLIENTES] ValidarCadastro setting, read when the card opens.
    TFluxoGravacaoFichaCliente(
        std::shared_ptr<framework::IRepositorioGravacaoCadastro<TRascunhoFichaCliente>> Repositorio,
        framework::TPermissoesCadastroSimples Permissoes, bool CadastroCompleto);

    bool Identificar(const TRascunhoFichaCliente& Dados) override;
    QString Preparar(framework::TAcaoCadastroSimples Acao, const TRascunhoFichaCliente& Original,
                     TRascunhoFichaCliente& Dados) override;

private:
    bool FCadastroCompleto;
};

}  // namespace registrations
