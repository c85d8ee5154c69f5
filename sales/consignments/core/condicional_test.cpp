// The consignment's rules: the new record, the totals with returned items, and the validated
// save's missing-data list and date order.
#include "sales/consignments/core/condicional.h"

#include "framework/messages/core/tipos_mensagem.h"

#include <gtest/gtest.h>

namespace sales {
namespace {

using platform::base::Currency;
namespace msg = mensagens_condicional;

// The parse result is dereferenced unchecked, so the literal must be a valid number.
Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// Stands in for the database: it counts the saves and keeps the last user, so a test can tell
// whether a draft got through validation.
class RepositorioContado : public IRepositorioCondicional {
public:
    int Gravar(const TRascunhoCondicional&, const TRascunhoCondicional&, int Usuario) override {
        ++chamadas;
        usuario = Usuario;
        // An arbitrary number, used to check that the repository's answer is returned unchanged.
        return 42;
    }
    int chamadas = 0;
    int usuario = 0;
};

TEST(CondicionalTest, NewRecordsAndTotalsLeaveReturnedItemsOut) {
    const QDateTime agora(QDate(2026, 3, 10), QTime(15, 30, 5));
    // The time of day must survive the seven days: 10 March 15:30:05 becomes 17 March 15:30:05.
    const TRascunhoCondicional novo = NovoCondicional(4, agora);
    EXPECT_EQ(novo.Vendedor, 4);
    EXPECT_EQ(novo.Cadastro, agora);
    EXPECT_EQ(novo.Validade, QDateTime(QDate(2026, 3, 17), QTime(15, 30, 5)));
    const TItemCondicional item = NovoItemCondicional();
    EXPECT_EQ(item.Unidade, "UN");
    EXPECT_EQ(item.Quantidade, M("1"));
    EXPECT_EQ(item.TipoDesconto, "V");

    TRascunhoCondicional r = novo;
    TItemCondicional a = item, b = item, c = item;
    a.Quantidade = M("3");
    a.Preco = M("10");
    a.Desconto = M("5");
    // 10 x 3 = 30, less the discount of 5.
    EXPECT_EQ(TotalItemCondicional(a), M("25"));
    // 0.5 x 10.0001 = 5.00005: rounded once to four decimals, the tie to the even digit.
    b.Quantidade = M("0.5");
    b.Preco = M("10.0001");
    EXPECT_EQ(TotalItemCondicional(b), M("5"));
    // Large on purpose: if the returned item were counted, the total would be 1030 and not 30.
    c.Preco = M("1000");
    c.Devolvido = true;
    r.Itens = {a, b, c};
    EXPECT_EQ(TotalCondicional(r), M("30"));
}

TEST(CondicionalTest, TheValidatedSaveListsMissingDataAndChecksTheDates) {
    RepositorioContado repositorio;
    const QDateTime cadastro(QDate(2026, 3, 10), QTime(10, 0));
    struct Caso {
        const char* nome;
        std::function<void(TRascunhoCondicional&)> mudar;
        QString erro;
    };
    const QString nl = QStringLiteral("\r\n");
    // Each case changes a valid draft and names the exact message expected; an empty one means the
    // save must succeed. The order of the labels is checked too.
    const Caso casos[] = {
        {"complete", [](TRascunhoCondicional&) {}, ""},
        {"no customer and no items",
         [](TRascunhoCondicional& r) {
             r.Cliente = 0;
             r.Itens.clear();
         },
         msg::kPreencha + nl + "Cliente" + nl + "Itens da Condicional"},
        {"nothing", [](TRascunhoCondicional& r) { r = TRascunhoCondicional(); },
         msg::kPreencha + nl + "Cliente" + nl + "Vendedor" + nl + "Data de cadastro" + nl +
             "Validade" + nl + "Itens da Condicional"},
        {"return-by before entry",
         [&](TRascunhoCondicional& r) { r.Validade = cadastro.addSecs(-1); }, msg::kDatas},
        {"equal date-times", [&](TRascunhoCondicional& r) { r.Validade = cadastro; }, ""},
    };
    for (const Caso& c : casos) {
        // Seller 2, customer 5 and one default item pass every check, so any error comes from the
        // case's own change. The draft is rebuilt each time, so changes do not pile up.
        TRascunhoCondicional r = NovoCondicional(2, cadastro);
        r.Cliente = 5;
        r.Itens = {NovoItemCondicional()};
        c.mudar(r);
        // The repository is shared by all cases, so calls are measured as a difference.
        const int antes = repositorio.chamadas;
        // Stays empty when nothing is thrown, so a case that expects a message also fails if the
        // save goes through.
        QString erro;
        try {
            EXPECT_EQ(GravarCondicional(repositorio, {}, r, 9), 42) << c.nome;
            EXPECT_EQ(repositorio.usuario, 9);
        } catch (const framework::EArgumentException& e) {
            erro = e.Mensagem();
        }
        EXPECT_EQ(erro, c.erro) << c.nome;
        // A refused draft must make no call at all, and an accepted one exactly one.
        EXPECT_EQ(repositorio.chamadas - antes, c.erro.isEmpty() ? 1 : 0) << c.nome;
    }
}

}  // namespace
}  // namespace sales
