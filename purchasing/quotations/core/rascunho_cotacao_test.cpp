// The quotation record's checks and the order text the screens and prints show.
#include "purchasing/quotations/core/rascunho_cotacao.h"
#include "purchasing/quotations/core/propostas_cotacao.h"

#include "framework/messages/core/tipos_mensagem.h"

#include <gtest/gtest.h>

#include <functional>

namespace purchasing {
namespace {

using platform::base::Currency;

// The defaults make a complete item, so a test needs to spell out only the product.
TItemRascunhoCotacao Item(int produto, int quantidade = 2, int embalagem = 1,
                          const char* unidade = "UN") {
    TItemRascunhoCotacao i;
    i.Produto = produto;
    i.Quantidade = Currency::FromInt(quantidade);
    i.Embalagem = Currency::FromInt(embalagem);
    i.Unidade = QString::fromLatin1(unidade);
    return i;
}

// The draft passes every check as it stands. The cases below rely on its three items and on
// product 10 being the first, so a change here can alter their expected texts.
TRascunhoCotacao Valida() {
    TRascunhoCotacao r;
    r.Cadastro = QDate(2027, 3, 10);
    r.Descricao = QStringLiteral("REPOSICAO DE MARCO");
    r.Itens = {Item(10), Item(11), Item(12)};
    return r;
}

// mudar edits a fresh copy of the valid draft, and problemas is the whole text expected
// afterwards, with CR LF before each line and empty when nothing is wrong.
struct CasoValidacao {
    const char* nome;
    std::function<void(TRascunhoCotacao&)> mudar;
    const char* problemas;
};

class ValidacaoCotacaoTest : public ::testing::TestWithParam<CasoValidacao> {};

// The whole text is compared, so a case also fails on an extra line or on problems listed in
// another order.
TEST_P(ValidacaoCotacaoTest, ListsEachProblemOnItsOwnLine) {
    TRascunhoCotacao r = Valida();
    GetParam().mudar(r);
    EXPECT_EQ(ValidarRascunhoCotacao(r), QString::fromUtf8(GetParam().problemas));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ValidacaoCotacaoTest,
    ::testing::Values(
        CasoValidacao{"Valida", [](TRascunhoCotacao&) {}, ""},
        CasoValidacao{"SemData", [](TRascunhoCotacao& r) { r.Cadastro = {}; },
                      "\r\nData de cadastro"},
        CasoValidacao{"DescricaoEmBranco",
                      [](TRascunhoCotacao& r) { r.Descricao = QStringLiteral("   "); },
                      "\r\nDescrição"},
        CasoValidacao{"SemItens",
                      [](TRascunhoCotacao& r) {
                          // Both are cleared to show the order of the lines, description before
                          // items. With no items the loop over them adds nothing.
                          r.Itens.clear();
                          r.Descricao.clear();
                      },
                      "\r\nDescrição\r\nItens da cotação"},
        CasoValidacao{"TerceiroItemSemQuantidade",
                      [](TRascunhoCotacao& r) { r.Itens[2].Quantidade = Currency(); },
                      "\r\nItem 3: confira produto, unidade, quantidade e embalagem."},
        CasoValidacao{"EmbalagemNegativaEUnidadeEmBranco",
                      [](TRascunhoCotacao& r) {
                          // A negative package is refused just as zero is, and a unit made of
                          // blanks counts as empty. The two faults sit in different items, so two
                          // numbered lines are expected.
                          r.Itens[0].Embalagem = Currency::FromInt(-1);
                          r.Itens[1].Unidade = QStringLiteral(" ");
                      },
                      "\r\nItem 1: confira produto, unidade, quantidade e embalagem.\r\nItem 2: "
                      "confira produto, unidade, quantidade e embalagem."},
        CasoValidacao{"SegundoRepeteOPrimeiro",
                      [](TRascunhoCotacao& r) { r.Itens[1].Produto = 10; },
                      "\r\nItem 2: produto repetido."},
        CasoValidacao{"SemProduto", [](TRascunhoCotacao& r) { r.Itens[0].Produto = 0; },
                      "\r\nItem 1: confira produto, unidade, quantidade e embalagem."}),
    [](const auto& info) { return std::string(info.param.nome); });

// Counts the calls and answers a fixed code, so the test can tell a refused draft from one that
// was passed on.
class RepositorioQueNaoDeveGravar : public IRepositorioCotacao {
public:
    int Gravar(const TRascunhoCotacao&, const TRascunhoCotacao&) override {
        ++chamadas;
        return 7;
    }
    int chamadas = 0;
};

TEST(GravarCotacaoTest, RefusesAnInvalidRecordBeforeTheRepository) {
    RepositorioQueNaoDeveGravar repositorio;
    TRascunhoCotacao r = Valida();
    // Repeats the product of the first item, which gives exactly one problem, on item 2.
    r.Itens[1].Produto = 10;
    try {
        GravarCotacao(repositorio, {}, r);
        // ADD_FAILURE records the failure without leaving the test, so the call count below is
        // still checked.
        ADD_FAILURE() << "accepted";
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(),
                  QString::fromUtf8("Confira os dados da cotação:\r\nItem 2: produto repetido."));
    }
    EXPECT_EQ(repositorio.chamadas, 0);
    // The same repository accepts a valid draft, and its answer of 7 must come back unchanged.
    EXPECT_EQ(GravarCotacao(repositorio, {}, Valida()), 7);
}

// unidade and texto are read as Latin-1, so plain ASCII is enough for these cases.
struct CasoPedido {
    double quantidade;
    const char* unidade;
    double embalagem;
    const char* texto;
};

class TextoPedidoTest : public ::testing::TestWithParam<CasoPedido> {};

TEST_P(TextoPedidoTest, ShowsThePackageOnlyAboveOne) {
    const CasoPedido& c = GetParam();
    EXPECT_EQ(TextoPedidoCotacao(c.quantidade, QString::fromLatin1(c.unidade), c.embalagem),
              QString::fromLatin1(c.texto));
}

// The expected texts use a comma for decimals and dots for thousands. A package of 1 or less is
// left out, as with 0.5. The blank after "CX " stays when a package follows, which gives two
// blanks, while the one after "KG " is dropped at the end of the text.
INSTANTIATE_TEST_SUITE_P(Casos, TextoPedidoTest,
                         ::testing::Values(CasoPedido{5, "UN", 1, "5 UN"},
                                           CasoPedido{5, "CX ", 12, "5 CX  12"},
                                           CasoPedido{2.5, "KG ", 1, "2,5 KG"},
                                           CasoPedido{1234.125, "UN", 0.5, "1.234,125 UN"},
                                           CasoPedido{1500000, "UN", 1000, "1.500.000 UN 1.000"},
                                           CasoPedido{3, "CX", 6.25, "3 CX 6,25"}));

}  // namespace
}  // namespace purchasing
