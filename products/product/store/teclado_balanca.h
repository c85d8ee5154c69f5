#pragma once

#include "framework/startup/store/dtm_conn.h"

#include <QString>

namespace products {

inline const QString kProdutoForaDaBalanca =
    QStringLiteral("O produto selecionado não está disponível para o teclado da balança.");
inline constexpr int kTeclasBalanca = 64;

// The scale products (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_TECLABALANCA) by description, on a
// connection of their own; an error leaves nothing open.
framework::TConsultaComConexao ConsultarProdutosBalanca(
    const QString& Definicao = framework::kDefinicaoConexao);

// In one transaction: frees the key from whichever product holds it and, for a product > 0,
// gives it to that scale product ("O produto selecionado não está disponível para o teclado
// da balança." when it is not one; the key then stays where it was).
void DefinirTeclaBalanca(int Tecla, int Produto,
                         const QString& Definicao = framework::kDefinicaoConexao);

// Every scale product without key.
void LimparTeclasBalanca(const QString& Definicao = framework::kDefinicaoConexao);

// In one transaction: keys 1 to 64 to the first 64 scale products by description, none to the
// others.
void NumerarTeclasBalanca(const QString& Definicao = framework::kDefinicaoConexao);

}  // namespace products
