#pragma once

#include "framework/cadastro/core/fluxo_gravacao_cadastro.h"

namespace products {

inline const QString kProdutoDiverge =
    QString::fromUtf8("O produto em edição diverge do produto selecionado.");
inline const QString kAberturaNaoAutorizada =
    QString::fromUtf8("A abertura da ficha de Produto não foi autorizada.");

// The save flow of the product tab, identified by the product code: an existing product is
// identified by a code above 0, and a save of an edited product is refused when the session's
// code is not the one the flow started with.
class TFluxoGravacaoProduto : public framework::TFluxoGravacaoCadastro<int> {
public:
    using framework::TFluxoGravacaoCadastro<int>::TFluxoGravacaoCadastro;

    bool Identificar(const int& Dados) override { return Dados > 0; }
    QString Preparar(framework::TAcaoCadastroSimples Acao, const int& Original,
                     int& Dados) override {
        if (Acao != framework::TAcaoCadastroSimples::csIncluir && Dados != Original)
            return kProdutoDiverge;
        return {};
    }
};

}  // namespace products
