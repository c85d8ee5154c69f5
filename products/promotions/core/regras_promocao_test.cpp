/*
 * Checks the promotion rules without a database. Tables of cases start from one valid promotion,
 * change a single aspect and compare the validation text or the result of the equality. Saving and
 * deleting run against a recording store, which shows whether a refused operation got as far as a
 * write.
 */
#include "products/promotions/core/regras_promocao.h"

#include <gtest/gtest.h>

namespace products {
namespace {

using platform::base::Currency;
using namespace mensagens_promocao;

// Passes validation as it stands, including a second line whose price is 0 but typed. Codigo stays
// 0, so it counts as not saved yet. Cases rely on the line order 10, 11.
TPromocao Valida() {
    TPromocao p = NovaPromocao(7, QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
    p.Descricao = QStringLiteral("PASCOA");
    p.Validade = QDate(2026, 4, 5);
    p.Produtos = {{10, Currency::FromInt(5), true}, {11, Currency(), true}};
    return p;
}

TEST(RegrasPromocaoTest,
     ValidationListsTheMissingFieldsInOrderAndTheRepetitionOnlyWhenNothingIsMissing) {
    struct Caso {
        const char* nome;
        std::function<void(TPromocao&)> mudar;
        QString esperado;
    };
    const QString cabeca = QStringLiteral("Preencha os campos obrigatórios:");
    const std::vector<Caso> casos = {
        {"valid, with a price of 0", [](TPromocao&) {}, QString()},
        {"everything missing",
         [](TPromocao& p) {
             // Starts from an empty promotion, then adds what only looks filled in: a description
             // of blanks, which is trimmed away, and a line with neither product nor price. The
             // second line is complete and must add nothing to the list.
             p = TPromocao();
             p.Descricao = QStringLiteral("   ");
             p.Produtos = {{0, Currency(), false}, {5, Currency(), true}};
         },
         cabeca + QStringLiteral("\r\n• Descrição da promoção\r\n• Data de validade\r\n• Usuário"
                                 "\r\n• Data de cadastro\r\n• Produto da linha 1\r\n• Valor "
                                 "promocional da linha 1")},
        {"a line without price", [](TPromocao& p) { p.Produtos[1].TemPreco = false; },
         cabeca + QStringLiteral("\r\n• Valor promocional da linha 2")},
        {"repeated and a field missing: only the field",
         [](TPromocao& p) {
             // Product 10 now appears twice, but the missing date alone is reported, since
             // repetition is looked for only when no field is missing.
             p.Produtos.append({10, Currency::FromInt(1), true});
             p.Validade = QDate();
         },
         cabeca + QStringLiteral("\r\n• Data de validade")},
        {"repeated product",
         [](TPromocao& p) {
             // The codes become 10, 11, 11, 10: the message must name 11, the first to be met
             // again, not 10, the first in the list.
             p.Produtos.append({11, Currency::FromInt(1), true});
             p.Produtos.append({10, Currency::FromInt(1), true});
         },
         QStringLiteral("O produto 11 está repetido na promoção.")},
        {"a validity in the past and a price above the normal one",
         [](TPromocao& p) {
             // Neither is a matter for validation: it only asks that the date is valid and that a
             // price was typed.
             p.Validade = QDate(2000, 1, 1);
             p.Produtos[0].Preco = Currency::FromInt(99999);
         },
         QString()},
    };
    for (const Caso& c : casos) {
        // A fresh promotion for each case, so that no change leaks into the next one.
        TPromocao p = Valida();
        c.mudar(p);
        EXPECT_EQ(ValidarPromocao(p), c.esperado) << c.nome;
    }
}

// Confirms each write and records its code and whether it was a deletion, so the tests can tell a
// refusal by the rules from one by the store.
class PersistenciaRegistrada : public IPersistenciaPromocao {
public:
    TResultadoGravacaoPromocao Gravar(const TPromocao& p, bool excluir) override {
        chamadas.append({p.Codigo, excluir});
        TResultadoGravacaoPromocao r;
        r.Estado = TEstadoGravacaoPromocao::gpConfirmada;
        r.Codigo = p.Codigo;
        return r;
    }
    QVector<QPair<int, bool>> chamadas;
};

TEST(RegrasPromocaoTest, SaveAndDeleteCheckPermissionAndValidationBeforeWriting) {
    PersistenciaRegistrada gravador;
    auto r = SalvarPromocao(gravador, Valida(), false);
    EXPECT_EQ(r.Estado, TEstadoGravacaoPromocao::gpRejeitada);
    EXPECT_EQ(r.Mensagem, kSemPermissao);
    TPromocao invalida = Valida();
    invalida.Descricao.clear();
    r = SalvarPromocao(gravador, invalida, true);
    EXPECT_EQ(r.Estado, TEstadoGravacaoPromocao::gpRejeitada);
    EXPECT_TRUE(r.Mensagem.contains(QStringLiteral("Descrição da promoção")));
    // Neither the missing permission nor the missing description may reach the store.
    EXPECT_TRUE(gravador.chamadas.isEmpty());
    r = SalvarPromocao(gravador, Valida(), true);
    EXPECT_EQ(r.Estado, TEstadoGravacaoPromocao::gpConfirmada);

    // One condition fails at a time: no saved code with permission, then a saved code without it.
    // Both give the same message.
    for (auto [codigo, permitido] : {std::pair{0, true}, std::pair{3, false}}) {
        r = ExcluirPromocao(gravador, codigo, permitido);
        EXPECT_EQ(r.Estado, TEstadoGravacaoPromocao::gpRejeitada);
        EXPECT_EQ(r.Mensagem, kExclusaoIndisponivel);
    }
    r = ExcluirPromocao(gravador, 3, true);
    EXPECT_EQ(r.Estado, TEstadoGravacaoPromocao::gpConfirmada);
    // Only the two accepted calls are on record: the save of an unsaved promotion as (0, false)
    // and the deletion of code 3 as (3, true).
    ASSERT_EQ(gravador.chamadas.size(), 2);
    EXPECT_EQ(gravador.chamadas[0], qMakePair(0, false));
    EXPECT_EQ(gravador.chamadas[1], qMakePair(3, true));
}

TEST(RegrasPromocaoTest, EqualityAllowsOneMillisecondOnTheCreationAndIgnoresWhetherAPriceWasTyped) {
    const TPromocao a = Valida();
    struct Caso {
        const char* nome;
        std::function<void(TPromocao&)> mudar;
        bool igual;
    };
    // Swapped lines and a differing price flag still count as equal, while a differing price,
    // user, date or line count does not.
    const std::vector<Caso> casos = {
        {"same", [](TPromocao&) {}, true},
        {"creation 1 ms later", [](TPromocao& p) { p.Cadastro = p.Cadastro.addMSecs(1); }, true},
        {"creation 2 ms earlier", [](TPromocao& p) { p.Cadastro = p.Cadastro.addMSecs(-2); },
         false},
        {"lines in another order", [](TPromocao& p) { std::swap(p.Produtos[0], p.Produtos[1]); },
         true},
        {"price flag only", [](TPromocao& p) { p.Produtos[1].TemPreco = false; }, true},
        {"another price", [](TPromocao& p) { p.Produtos[0].Preco = Currency::FromInt(6); }, false},
        {"a line less", [](TPromocao& p) { p.Produtos.removeLast(); }, false},
        {"another user", [](TPromocao& p) { p.Usuario = 8; }, false},
        {"another validity", [](TPromocao& p) { p.Validade = p.Validade.addDays(1); }, false},
        {"another description", [](TPromocao& p) { p.Descricao += 'X'; }, false},
    };
    for (const Caso& c : casos) {
        // Changes a copy, so a remains the reference for every case.
        TPromocao b = a;
        c.mudar(b);
        EXPECT_EQ(MesmaPromocao(a, b), c.igual) << c.nome;
    }
}

}  // namespace
}  // namespace products
