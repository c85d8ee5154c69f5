// The catalogue row by row, the panel pseudo-dataset and the exact lookups.
#include "analytics/analyses/core/catalogo_analise.h"

#include <gtest/gtest.h>

#include "analytics/analyses/core/erros_analise.h"

namespace analytics {
namespace {

using T = TTipoCampoAnalise;

// An expected field. Unlike the rows of the catalogue it also spells out the key type, so the rule
// that derives it is checked against written values and not against itself.
struct Campo {
    const char* codigo;
    const char* nome;
    const char* descricao;
    T tipo;
    T chave;
    bool medida;
    bool aditiva;
};

// The expected texts are written out again instead of being shared with the catalogue, so a
// changed word there has to be changed here as well. The table serves both "VENDAS" and
// "CLIENTES".
const Campo kVendas[] = {
    {"VENDEDOR", "Vendedor", "Responsável pela venda; ausentes em grupo próprio.", T::tcTexto,
     T::tcInteiro, false, false},
    {"DEPARTAMENTO", "Departamento", "Departamento cadastral atual do produto.", T::tcTexto,
     T::tcInteiro, false, false},
    {"MARCA", "Marca", "Marca cadastral atual do produto.", T::tcTexto, T::tcInteiro, false, false},
    {"PRODUTO", "Produto", "Produto por código; descrição apenas para apresentação.", T::tcTexto,
     T::tcInteiro, false, false},
    {"CLIENTE", "Cliente", "Cliente por código; anônimos em grupo próprio.", T::tcTexto,
     T::tcInteiro, false, false},
    {"MES", "Mês", "Ano e mês da emissão comercial.", T::tcTexto, T::tcTexto, false, false},
    {"DIA", "Dia", "Data da emissão comercial.", T::tcData, T::tcData, false, false},
    {"ORIGEM", "Origem", "Retaguarda, cupom ou nota comercial independente.", T::tcTexto,
     T::tcTexto, false, false},
    {"VALOR", "Valor vendido", "Soma dos itens válidos do recorte.", T::tcMoeda, T::tcMoeda, true,
     true},
    {"QUANTIDADE", "Quantidade", "Não somar produtos com unidades incompatíveis.", T::tcDecimal,
     T::tcDecimal, true, true},
    {"OPERACOES", "Operações", "Chaves distintas por origem, série e documento.", T::tcInteiro,
     T::tcInteiro, true, false},
    {"TICKET", "Ticket médio", "Valor vendido dividido pelas operações distintas.", T::tcMoeda,
     T::tcMoeda, true, false},
    {"DESCONTO", "Desconto registrado", "Desconto registrado nos itens, sem reaplicação.",
     T::tcMoeda, T::tcMoeda, true, true},
    {"PARTICIPACAO", "Participação", "Valor da linha sobre o total filtrado antes do ranking.",
     T::tcPercentual, T::tcPercentual, true, false},
};
// The first three fields have integer keys behind their texts; UNIDADE is a plain text and keeps
// tcTexto as its key.
const Campo kEstoque[] = {
    {"PRODUTO", "Produto", "Produto cadastrado.", T::tcTexto, T::tcInteiro, false, false},
    {"DEPARTAMENTO", "Departamento", "Departamento atual.", T::tcTexto, T::tcInteiro, false, false},
    {"MARCA", "Marca", "Marca atual.", T::tcTexto, T::tcInteiro, false, false},
    {"UNIDADE", "Unidade", "Unidade cadastral do produto.", T::tcTexto, T::tcTexto, false, false},
    {"QUANTIDADE", "Estoque atual", "Entradas menos saídas.", T::tcDecimal, T::tcDecimal, true,
     true},
    {"VALOR", "Valor a custo atual", "Estoque multiplicado pelo custo cadastral atual.", T::tcMoeda,
     T::tcMoeda, true, true},
    {"PRODUTOS", "Produtos", "Quantidade de produtos distintos.", T::tcInteiro, T::tcInteiro, true,
     false},
};
// No field here has a key type that differs from its display type, PESSOA included.
const Campo kFinanceiro[] = {
    {"TIPO", "A receber / a pagar", "Origem do título.", T::tcTexto, T::tcTexto, false, false},
    {"PESSOA", "Pessoa", "Pessoa identificada pela chave e tipo de origem.", T::tcTexto, T::tcTexto,
     false, false},
    {"FAIXA", "Faixa de atraso", "Dias de atraso na data atual.", T::tcTexto, T::tcTexto, false,
     false},
    {"VENCIMENTO", "Vencimento", "Data de vencimento do título.", T::tcData, T::tcData, false,
     false},
    {"VALOR", "Principal em aberto", "Saldo principal segundo a regra operacional.", T::tcMoeda,
     T::tcMoeda, true, true},
    {"TITULOS", "Títulos", "Quantidade de títulos distintos.", T::tcInteiro, T::tcInteiro, true,
     false},
};

// Compares a dataset with an expected table position by position, so the order of the fields is
// part of what is checked. The table's length comes from its type.
template <std::size_t N>
void ConferirCampos(const TConjuntoAnalise& c, const Campo (&esperado)[N]) {
    // Stops this helper on a wrong count, which keeps the loop from reading past the shorter list.
    // The calling test goes on with its next dataset.
    ASSERT_EQ(c.Campos.size(), static_cast<qsizetype>(N)) << c.Codigo.toStdString();
    for (std::size_t i = 0; i < N; ++i) {
        const TCampoAnalise& f = c.Campos.at(static_cast<qsizetype>(i));
        const Campo& e = esperado[i];
        // Adds the dataset and field codes to a failure message, which otherwise would point to
        // the same lines for every field.
        SCOPED_TRACE(c.Codigo.toStdString() + " " + e.codigo);
        EXPECT_EQ(f.Codigo, QString::fromUtf8(e.codigo));
        EXPECT_EQ(f.Nome, QString::fromUtf8(e.nome));
        EXPECT_EQ(f.Descricao, QString::fromUtf8(e.descricao));
        EXPECT_EQ(f.Tipo, e.tipo);
        EXPECT_EQ(f.TipoChave, e.chave);
        EXPECT_EQ(f.Medida, e.medida);
        // The two flags have no expected column of their own: both must be the opposite of Medida.
        EXPECT_EQ(f.Agrupavel, !e.medida);
        EXPECT_EQ(f.Filtravel, !e.medida);
        EXPECT_EQ(f.Aditiva, e.aditiva);
    }
}

// Checks the heading of each dataset first and then its fields, all by position, so moving a
// dataset in the catalogue fails here.
TEST(CatalogoAnaliseTest, FourDatasetsWithTheirFieldsInOrder) {
    const QVector<TConjuntoAnalise> cat = CatalogoAnalise();
    // Must stop the test on a wrong count, because the code below indexes 0 to 3 directly.
    ASSERT_EQ(cat.size(), 4);
    struct Cabecalho {
        const char* codigo;
        const char* nome;
        const char* granularidade;
        const char* referencia;
        const char* observacao;
        bool historico, filtraPeriodo;
    } cabecalhos[] = {
        {"VENDAS", "Vendas comerciais",
         "Item comercial válido, com documentos vinculados sem duplicação.",
         "Emissão comercial no período selecionado.",
         "Devoluções separadas. Departamento e marca são cadastrais atuais. Operações são "
         "documentos distintos no recorte.",
         true, true},
        {"ESTOQUE", "Estoque atual", "Produto cadastrado.",
         "Posição atual; não reconstrói estoque passado.",
         "Estoque negativo é preservado. Custo é cadastral atual. Quantidades exigem unidade "
         "compatível.",
         false, false},
        {"CLIENTES", "Compras por cliente", "Item comercial de compra identificada.",
         "Compras identificadas por emissão comercial no período selecionado.",
         "Vendas anônimas excluídas. Cadastros duplicados não são consolidados por nome.", true,
         true},
        {"FINANCEIRO", "Títulos em aberto", "Título e sua origem financeira.",
         "Saldo atual; período filtra vencimento e não representa posição histórica.",
         "Principal em aberto, sem disponibilidade futura de caixa presumida.", false, true},
    };
    for (int i = 0; i < 4; ++i) {
        const auto& h = cabecalhos[i];
        EXPECT_EQ(cat[i].Codigo, QString::fromUtf8(h.codigo));
        EXPECT_EQ(cat[i].Nome, QString::fromUtf8(h.nome));
        EXPECT_EQ(cat[i].Granularidade, QString::fromUtf8(h.granularidade));
        EXPECT_EQ(cat[i].Referencia, QString::fromUtf8(h.referencia));
        EXPECT_EQ(cat[i].Observacao, QString::fromUtf8(h.observacao));
        EXPECT_EQ(cat[i].Historico, h.historico);
        EXPECT_EQ(cat[i].FiltraPeriodo, h.filtraPeriodo);
        // Compares whole values, fields included, through the defaulted operator==, so a lookup by
        // code has to give the same dataset as the list.
        EXPECT_EQ(ConjuntoAnalise(cat[i].Codigo), cat[i]);
    }
    ConferirCampos(cat[0], kVendas);
    ConferirCampos(cat[1], kEstoque);
    // "CLIENTES" is held to the sales table: its headings differ, its fields do not.
    ConferirCampos(cat[2], kVendas);
    ConferirCampos(cat[3], kFinanceiro);
}

// The panel's fields are collected from the four datasets, so this test also guards their order
// and the rule for repeated codes.
TEST(CatalogoAnaliseTest, PanelPseudoDatasetHasThirteenFilterFieldsAndNoMeasure) {
    const TConjuntoAnalise p = ConjuntoAnalise(QStringLiteral("PAINEL"));
    EXPECT_EQ(p.Nome, QString::fromUtf8("Painel de visões"));
    EXPECT_EQ(p.Referencia,
              QString::fromUtf8("Filtros globais restringem os blocos com campos compatíveis; os "
                                "demais são identificados em cada bloco."));
    // These two texts have no value for a panel and are left at their defaults.
    EXPECT_TRUE(p.Granularidade.isEmpty() && p.Observacao.isEmpty());
    EXPECT_FALSE(p.Historico);
    EXPECT_TRUE(p.FiltraPeriodo);
    QStringList codigos;
    for (const auto& c : p.Campos) {
        codigos << c.Codigo;
        EXPECT_FALSE(c.Medida);
    }
    // Eight codes from sales come first, then UNIDADE as the only new one from stock, then four
    // from the open titles. "CLIENTES" adds none, because its codes are already there.
    EXPECT_EQ(codigos,
              (QStringList{"VENDEDOR", "DEPARTAMENTO", "MARCA", "PRODUTO", "CLIENTE", "MES", "DIA",
                           "ORIGEM", "UNIDADE", "TIPO", "PESSOA", "FAIXA", "VENCIMENTO"}));
    // The first occurrence wins: the product comes from sales.
    EXPECT_EQ(CampoDoConjunto(p, QStringLiteral("PRODUTO")).Descricao,
              QString::fromUtf8("Produto por código; descrição apenas para apresentação."));
    EXPECT_TRUE(MedidasDoConjunto(p).isEmpty());
    // The pseudo-dataset can be looked up by code but must not appear in the list, which holds
    // real datasets only.
    for (const auto& c : CatalogoAnalise()) {
        EXPECT_FALSE(c.Codigo == QLatin1String("PAINEL"));
    }
}

// Covers the refusals with their exact messages, the order of the measures, the independence of
// each returned list, and the rules of CampoAnalise when it is called on its own.
TEST(CatalogoAnaliseTest, LookupsCompareCodesExactly) {
    // Returns the message of the refusal, or an empty string when f does not throw. A missing
    // exception then shows up as a failed comparison with the expected text. An exception of an
    // unrelated type is not caught and fails the test by itself.
    const auto recusa = [](auto f) {
        try {
            f();
        } catch (const EArgumentoAnalise& e) {
            return e.Mensagem();
        }
        return QString();
    };
    // A code differing only in case is unknown, and the message repeats it as it was given.
    EXPECT_EQ(recusa([] { ConjuntoAnalise(QStringLiteral("vendas")); }),
              QStringLiteral("Conjunto desconhecido: vendas."));
    // The special case for the panel is just as exact: lower case does not reach it.
    EXPECT_EQ(recusa([] { ConjuntoAnalise(QStringLiteral("painel")); }),
              QStringLiteral("Conjunto desconhecido: painel."));
    const TConjuntoAnalise estoque = ConjuntoAnalise(QStringLiteral("ESTOQUE"));
    // DESCONTO is a field of sales, so this shows that the search stays inside the dataset passed
    // in.
    EXPECT_EQ(recusa([&] { CampoDoConjunto(estoque, QStringLiteral("DESCONTO")); }),
              QStringLiteral("Campo desconhecido no conjunto ESTOQUE: DESCONTO."));
    EXPECT_FALSE(ConjuntoPossuiCampo(estoque, QStringLiteral("produto")));
    EXPECT_TRUE(ConjuntoPossuiCampo(estoque, QStringLiteral("PRODUTO")));
    // The order of the catalogue rows, not an alphabetical one.
    EXPECT_EQ(MedidasDoConjunto(estoque), (QStringList{"QUANTIDADE", "VALOR", "PRODUTOS"}));
    // A fresh array on every call: a caller's change does not reach the next.
    QVector<TConjuntoAnalise> cat = CatalogoAnalise();
    cat[0].Campos.clear();
    EXPECT_EQ(CatalogoAnalise()[0].Campos.size(), 14);
    // One field by the rules: the key type follows the code.
    const TCampoAnalise marca = CampoAnalise(QStringLiteral("MARCA"), QStringLiteral("M"),
                                             QString(), T::tcTexto, false, false);
    // Declared as text, yet the code MARCA alone makes the key an integer, with no dataset
    // involved.
    EXPECT_EQ(marca.TipoChave, T::tcInteiro);
    // The same code declared as a measure: the flag Medida, not the code, decides that it can
    // neither group nor filter.
    const TCampoAnalise medida = CampoAnalise(QStringLiteral("MARCA"), QStringLiteral("M"),
                                              QString(), T::tcMoeda, true, true);
    EXPECT_FALSE(medida.Agrupavel || medida.Filtravel);
}

}  // namespace
}  // namespace analytics
