/*
 * Checks that saving an inventory reports missing fields in a fixed order and never reaches the
 * repository when something is refused. Each case starts from a valid two-item draft, changes it
 * and compares either the returned code or the exact message; a counting fake takes the place of
 * storage.
 */
#include "products/inventory/core/inventario.h"

#include "framework/messages/core/tipos_mensagem.h"

#include <gtest/gtest.h>

namespace products {
namespace {

using namespace mensagens_inventario;

// Answers 77 for a new draft and the draft's own code otherwise, and counts the calls so a test
// can prove that nothing was written.
class RepositorioRegistrado : public IRepositorioInventario {
public:
    int Gravar(const TRascunhoInventario&, const TRascunhoInventario& r) override {
        ++chamadas;
        return r.Codigo == 0 ? 77 : r.Codigo;
    }
    int chamadas = 0;
};

TItemInventario ItemValido() {
    TItemInventario i;
    i.Produto = 10;
    i.Unidade = QStringLiteral("UN");
    i.Tributacao = QStringLiteral("T");
    i.Quantidade = 0;  // zero and negative quantities pass
    return i;
}

TEST(InventarioTest, TheChecksListHeaderAndItemFieldsInOrderBeforeAnyWrite) {
    struct Caso {
        const char* nome;
        // Changes the valid draft in place; both items exist by then, so indexes 0 and 1 may be
        // used.
        std::function<void(TRascunhoInventario&)> mudar;
        QString esperado;  // empty: saved
    };
    const std::vector<Caso> casos = {
        {"valid", [](TRascunhoInventario&) {}, QString()},
        {"no description, second item without product",
         [](TRascunhoInventario& r) {
             r.Descricao = QStringLiteral("  ");
             r.Itens[1].Produto = 0;
         },
         kPreencha + QStringLiteral("\r\nDescrição\r\nItem 2\r\nProduto")},
        {"everything missing",
         [](TRascunhoInventario& r) {
             r.Descricao.clear();
             r.DataInventario = QDate();
             // Unlike the null date above, this date is valid for Qt but still counts as not
             // filled in.
             r.DataImpressao = QDate(1899, 12, 30);
             r.Itens[0] = TItemInventario();
             // A default item lacks product, unit and tax situation, but its quantity counts as
             // given until this flag is set.
             r.Itens[0].SemQuantidade = true;
             r.Itens[1].Unidade = QStringLiteral(" ");
         },
         kPreencha + QStringLiteral("\r\nDescrição\r\nData do inventário\r\nData de impressão"
                                    "\r\nItem 1\r\nProduto\r\nUnidade\r\nSituação tributária"
                                    "\r\nQuantidade\r\nItem 2\r\nUnidade")},
        {"a negative quantity", [](TRascunhoInventario& r) { r.Itens[0].Quantidade = -3; },
         QString()},
    };
    for (const Caso& c : casos) {
        TRascunhoInventario r;
        r.Descricao = QStringLiteral("BALANCO");
        r.DataInventario = QDate(2025, 12, 31);
        r.DataImpressao = QDate(2025, 12, 31);
        r.Itens = {ItemValido(), ItemValido()};
        c.mudar(r);
        RepositorioRegistrado repositorio;
        try {
            EXPECT_EQ(GravarInventarioValidado(repositorio, {}, r, true), 77) << c.nome;
            // Reached only when the save did not throw, so it fails for a case that expected a
            // message.
            EXPECT_TRUE(c.esperado.isEmpty()) << c.nome;
        } catch (const framework::EArgumentException& e) {
            EXPECT_EQ(e.Mensagem(), c.esperado) << c.nome;
            EXPECT_EQ(repositorio.chamadas, 0) << c.nome;
        }
    }
    RepositorioRegistrado repositorio;
    try {
        // The draft is empty as well, yet only the permission text is expected, which shows that
        // permission is checked before the fields.
        GravarInventarioValidado(repositorio, {}, {}, false);
        ADD_FAILURE() << "saved without permission";
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(), kSemPermissao);
    }
    EXPECT_EQ(repositorio.chamadas, 0);
    EXPECT_EQ(DescricaoImportacaoInventario(QDate(2025, 3, 7)),
              QStringLiteral("IMP. ESTOQUE ATE O DIA: 07/03/2025"));
}

}  // namespace
}  // namespace products
