/*
 * Checks a production order's pending-items text and its save path without a database. Orders go
 * through GravarOrdemProducao into a repository that merely counts, so a counter still at zero
 * after the refusals proves that they came before the repository was called.
 */
#include "products/production/core/ordem_producao.h"

#include "framework/messages/core/tipos_mensagem.h"

#include <gtest/gtest.h>

namespace products {
namespace {

using platform::base::Currency;
using namespace mensagens_producao;

// Counts the saves that reached it.
class TRepositorioContado : public IRepositorioProducao {
public:
    int Gravar(const TOrdemProducao&, const TOrdemProducao&) override { return ++gravacoes; }
    void Processar(int, bool, const QString&, const QString&) override {}
    void Excluir(int) override {}
    int gravacoes = 0;
};

TEST(OrdemProducaoTest, TheMissingItemsComeInOrderAndTheRightBeforeThem) {
    TOrdemProducao vazia;
    EXPECT_EQ(PendenciasOrdemProducao(vazia),
              "\nProduto\nData de cadastro\nQuantidade produzida\nInsumos");
    TOrdemProducao o;
    o.Produto = 5;
    o.Cadastro = QDateTime(QDate(2025, 3, 1), QTime(0, 0));
    o.Quantidade = 2;
    // The second component lacks a product and the third a quantity, so the text names positions 2
    // and 3, counted from 1. The fourth passes with 0,5, since fractions are not judged at this
    // stage.
    o.Insumos = {{7, Currency::FromInt(1)},
                 {0, Currency::FromInt(1)},
                 {8, Currency()},
                 {9, *Currency::Parse("0,5")}};
    EXPECT_EQ(PendenciasOrdemProducao(o),
              "\nProduto e quantidade do insumo 2\nProduto e quantidade do insumo 3");
    TRepositorioContado repositorio;
    const auto falha = [&](const TOrdemProducao& ordem, bool direito) {
        try {
            GravarOrdemProducao(repositorio, {}, ordem, direito);
        } catch (const framework::EArgumentException& e) {
            return e.Mensagem();
        }
        return QString();
    };
    // The empty order fails on both counts, yet the expected text is the missing right, which
    // fixes the order of the two checks.
    EXPECT_EQ(falha(vazia, false), kSemPermissao);
    EXPECT_EQ(falha(o, true), kPreencha + PendenciasOrdemProducao(o));
    EXPECT_EQ(repositorio.gravacoes, 0);
    o.Insumos = {{7, Currency::FromInt(1)}};
    EXPECT_TRUE(PendenciasOrdemProducao(o).isEmpty());  // no manufacturing date needed
    EXPECT_EQ(falha(o, true), QString());
    EXPECT_EQ(repositorio.gravacoes, 1);
}

}  // namespace
}  // namespace products
