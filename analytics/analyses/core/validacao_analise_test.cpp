// The checks of definitions, filters, views and panel blocks, the stored-text reading, and the
// filter value parsers.
#include "analytics/analyses/core/validacao_analise.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <limits>

#include "analytics/analyses/core/definicao_json.h"
#include "analytics/analyses/core/erros_analise.h"

namespace analytics {
namespace {

using O = TOperadorFiltroAnalise;

// Decodes the literal as UTF-8, because the expected messages carry accents. Read as Latin-1, each
// accented letter would become two characters and the comparisons would fail.
QString U(const char* t) {
    return QString::fromUtf8(t);
}

// A valid sales view: products by value, the previous month.
TDefinicaoAnalise Vendas() {
    // Rows and measures are set here; limit, period and ordering come from the dataset's defaults.
    // The default ordering depends on the measure: a case that clears Medidas gets the ordering
    // message as well as the missing measure one.
    TDefinicaoAnalise d = DefinicaoPadraoAnalise(QStringLiteral("VENDAS"));
    d.Linhas = {QStringLiteral("PRODUTO")};
    d.Medidas = {QStringLiteral("VALOR")};
    return d;
}

// Both blocks point at positive view numbers, since 0 and negative ones are refused. The two
// referenced views are never loaded by these checks, so the numbers need not exist anywhere.
TDefinicaoAnalise Painel() {
    TDefinicaoAnalise d = DefinicaoPadraoAnalise(QStringLiteral("PAINEL"));
    d.Blocos = {{1, true}, {2, false}};
    return d;
}

// Builds a filter in one expression. The field code goes through Latin-1, which is enough for the
// plain ASCII codes used here, and perguntar marks a filter whose value is asked later and may be
// empty in a saved definition.
TFiltroAnalise F(const char* campo, O operador, const QString& valor, bool perguntar = false) {
    return {QString::fromLatin1(campo), operador, valor, perguntar};
}

// One edit of the valid sales definition and the complete list of messages it must give. An empty
// list means the edited definition is still valid.
struct CasoDefinicao {
    const char* nome;
    std::function<void(TDefinicaoAnalise&)> mudar;
    QStringList mensagens;
};

// The expected lists fix both the wording and the order of the messages, so moving a rule within
// the validation breaks cases here even when the same problems are still found.
TEST(ValidarDefinicaoAnaliseTest, RulesInTheirOrder) {
    // A correct formula that adds no message by itself. The lambdas capture it by value, so each
    // stored function owns its copy.
    const TFormulaAnalise f1{QStringLiteral("F_1"), QStringLiteral("Um"),
                             QStringLiteral("[VALOR] * 2"), false};
    const CasoDefinicao casos[] = {
        {"valid", [](TDefinicaoAnalise&) {}, {}},
        {"header stops the rest",
         [](TDefinicaoAnalise& d) {
             // Three faults but one message: a wrong format ends the validation before the dataset
             // and the measures are looked at.
             d.Formato = 2;
             d.Conjunto = QStringLiteral("XPTO");
             d.Medidas.clear();
         },
         {U("Formato de visão incompatível. Revise a definição.")}},
        {"catalogue and no dataset",
         [](TDefinicaoAnalise& d) {
             // A wrong catalogue does not end the validation, so the missing dataset is reported
             // after it. Nothing follows, because rows and measures cannot be looked up without a
             // dataset.
             d.Catalogo = 0;
             d.Conjunto.clear();
         },
         {U("Catálogo incompatível. Revise os campos e as medidas."),
          U("Informe o conjunto de dados.")}},
        {"unknown dataset",
         [](TDefinicaoAnalise& d) {
             // Dataset codes are case-sensitive, so the lower-case form is unknown. The zero limit
             // goes unreported because an unknown dataset ends the validation.
             d.Conjunto = QStringLiteral("vendas");
             d.Limite = 0;
         },
         {U("Conjunto desconhecido: vendas.")}},
        {"no measure",
         [](TDefinicaoAnalise& d) { d.Medidas.clear(); },
         {U("Selecione ao menos uma medida."), U("Selecione um campo exibido para a ordenação.")}},
        {"three grouping fields",
         [](TDefinicaoAnalise& d) {
             // The limit of three counts rows and columns together: 2 + 2 = 4 here, although
             // neither list alone is too long.
             d.Linhas = {QStringLiteral("VENDEDOR"), QStringLiteral("MES")};
             d.Colunas = {QStringLiteral("DIA"), QStringLiteral("ORIGEM")};
         },
         {U("Use até três campos de agrupamento.")}},
        {"limit",
         [](TDefinicaoAnalise& d) { d.Limite = 5001; },
         {U("O limite deve ficar entre 1 e 5000 grupos.")}},
        {"repeated in rows and columns",
         [](TDefinicaoAnalise& d) { d.Colunas = {QStringLiteral("PRODUTO")}; },
         {U("Campo repetido: PRODUTO.")}},
        {"measure grouped",
         [](TDefinicaoAnalise& d) {
             // VALOR is still in Medidas, so one wrong row gives two messages: a measure cannot
             // group, and the search for repeats covers the measures along with the rows and
             // columns.
             d.Linhas = {QStringLiteral("PRODUTO"), "VALOR"};
         },
         {U("Uso incompatível do campo: VALOR."), U("Campo repetido: VALOR.")}},
        {"group field as a measure",
         [](TDefinicaoAnalise& d) { d.Medidas << QStringLiteral("MES"); },
         {U("Uso incompatível do campo: MES.")}},
        {"formula code in rows",
         [f1](TDefinicaoAnalise& d) {
             // A formula can be shown as a measure but not used for grouping. In the rows its code
             // gets the same message as a code that does not exist.
             d.Formulas = {f1};
             d.Linhas = {QStringLiteral("PRODUTO"), QStringLiteral("F_1")};
         },
         {U("Campo indisponível: F_1.")}},
        {"formula code as a measure",
         [f1](TDefinicaoAnalise& d) {
             // The counterpart of the case above: among the measures the formula's code is
             // accepted, and being shown there makes it a valid ordering field too.
             d.Formulas = {f1};
             d.Medidas << QStringLiteral("F_1");
             d.OrdenarPor = QStringLiteral("F_1");
         },
         {}},
        {"unknown measure",
         [](TDefinicaoAnalise& d) { d.Medidas << QStringLiteral("F_9") << "TITULOS"; },
         {U("Campo indisponível: F_9."), U("Campo indisponível: TITULOS.")}},
        {"order by a field not shown",
         [](TDefinicaoAnalise& d) { d.OrdenarPor = QStringLiteral("DESCONTO"); },
         {U("Selecione um campo exibido para a ordenação.")}},
        {"order by a group field",
         [](TDefinicaoAnalise& d) { d.OrdenarPor = QStringLiteral("PRODUTO"); },
         {}},
        {"fixed period without dates",
         [](TDefinicaoAnalise& d) { d.ModoPeriodo = TModoPeriodoAnalise::mpFixo; },
         {U("Informe as datas inicial e final.")}},
        {"sales quantity by seller",
         [](TDefinicaoAnalise& d) {
             // Products may be counted in different units, so a total per seller would mix them.
             // The next case keeps PRODUTO in the rows and the same measure passes.
             d.Linhas = {QStringLiteral("VENDEDOR")};
             d.Medidas << QStringLiteral("QUANTIDADE");
         },
         {U("Agrupe a quantidade por produto para não somar unidades incompatíveis.")}},
        {"sales quantity by product",
         [](TDefinicaoAnalise& d) { d.Medidas << QStringLiteral("QUANTIDADE"); },
         {}},
        {"everything at once, in order",
         [f1](TDefinicaoAnalise& d) {
             // Breaks one rule of each later group to pin their order: limit, ordering, period,
             // filters, quantity grouping, formulas. MES fails as ordering because the rows now
             // hold only VENDEDOR.
             d.Limite = 0;
             d.Linhas = {QStringLiteral("VENDEDOR")};
             d.Medidas = {QStringLiteral("QUANTIDADE"), QStringLiteral("F_2")};
             d.OrdenarPor = QStringLiteral("MES");
             d.ModoPeriodo = TModoPeriodoAnalise::mpFixo;
             d.Filtros = {F("MES", O::ofIgual, QString())};
             // The formula message starts with the formula's name, Dois. DESCONTO is accepted
             // although it is not among the measures shown, so only F_3 is reported; the correct
             // formula F_1 adds nothing.
             d.Formulas = {f1,
                           {QStringLiteral("F_2"), QStringLiteral("Dois"),
                            QStringLiteral("[DESCONTO] + [F_3]"), false}};
         },
         {U("O limite deve ficar entre 1 e 5000 grupos."),
          U("Selecione um campo exibido para a ordenação."), U("Informe as datas inicial e final."),
          U("Informe o valor do filtro Mês."),
          U("Agrupe a quantidade por produto para não somar unidades incompatíveis."),
          U("Dois: Medida desconhecida na fórmula: F_3.")}},
    };
    for (const auto& c : casos) {
        // A fresh definition for each case keeps the edits of one from reaching the next.
        TDefinicaoAnalise d = Vendas();
        c.mudar(d);
        EXPECT_EQ(ValidarDefinicaoAnalise(d), c.mensagens) << c.nome;
    }
}

TEST(ValidarDefinicaoAnaliseTest, StockAndFinanceRules) {
    // The stock defaults must be valid as they come. UNIDADE then passes as the grouping because
    // each group holds a single unit, while MARCA alone fails since one brand may cover several.
    TDefinicaoAnalise estoque = DefinicaoPadraoAnalise(QStringLiteral("ESTOQUE"));
    estoque.ModoPeriodo = TModoPeriodoAnalise::mpFixo;  // stock does not filter by period
    EXPECT_TRUE(ValidarDefinicaoAnalise(estoque).isEmpty());
    estoque.Linhas = {QStringLiteral("UNIDADE")};
    EXPECT_TRUE(ValidarDefinicaoAnalise(estoque).isEmpty());
    estoque.Linhas = {QStringLiteral("MARCA")};
    EXPECT_EQ(ValidarDefinicaoAnalise(estoque),
              QStringList{U("Agrupe o estoque por produto ou unidade para não somar unidades "
                            "incompatíveis.")});
    estoque.Linhas = {QStringLiteral("MARCA")};
    // Still grouped by MARCA, but with no quantity among the measures the unit rule no longer
    // applies. The one message left is for DESCONTO, which the stock dataset does not offer.
    estoque.Medidas = {QStringLiteral("VALOR"), QStringLiteral("DESCONTO")};
    EXPECT_EQ(ValidarDefinicaoAnalise(estoque), QStringList{U("Campo indisponível: DESCONTO.")});

    TDefinicaoAnalise financeiro = DefinicaoPadraoAnalise(QStringLiteral("FINANCEIRO"));
    EXPECT_TRUE(ValidarDefinicaoAnalise(financeiro).isEmpty());
    financeiro.ModoPeriodo = TModoPeriodoAnalise::mpFixo;
    // The dates are day numbers, so the end falls one day before the start. By the message, equal
    // dates would be accepted.
    financeiro.Periodo = {46000, 45999};
    EXPECT_EQ(ValidarDefinicaoAnalise(financeiro),
              QStringList{U("A data final deve ser igual ou posterior à inicial.")});
}

TEST(ValidarFiltrosAnaliseTest, FilterRulesPerField) {
    const TConjuntoAnalise vendas = ConjuntoAnalise(QStringLiteral("VENDAS"));
    // 256 digits: one character over the limit of 255, and far beyond 32 bits. The length message
    // does not stop the code check, so this value gives two messages.
    const QString longo(256, u'1');
    // An unknown field, a measure or a bad operator ends the checks of that filter: the case with
    // operator 4 also has an empty value, yet gets one message. A name search on a date skips the
    // date parsing, so 2026-02-30 is not reported there, but an empty value still is.
    struct Caso {
        const char* nome;
        TFiltroAnalise filtro;
        bool obrigatorios;
        QStringList mensagens;
    } casos[] = {
        {"code", F("VENDEDOR", O::ofIgual, QStringLiteral(" 12 ")), false, {}},
        {"code with a letter",
         F("VENDEDOR", O::ofIgual, QStringLiteral("12a")),
         false,
         {U("Informe um código inteiro entre -2147483648 e 2147483647 no filtro Vendedor.")}},
        {"name search takes any text",
         F("VENDEDOR", O::ofContem, QStringLiteral("12a")),
         false,
         {}},
        {"date", F("DIA", O::ofMaiorIgual, QStringLiteral("2026-02-28")), false, {}},
        {"impossible date",
         F("DIA", O::ofIgual, QStringLiteral("2026-02-30")),
         false,
         {U("Informe uma data válida no formato aaaa-mm-dd no filtro Dia.")}},
        {"date searched by name",
         F("DIA", O::ofContem, QStringLiteral("2026-02-30")),
         false,
         {U("Use Igual, Maior ou igual ou Menor ou igual no filtro de data Dia.")}},
        {"unknown field",
         F("XPTO", O::ofIgual, QStringLiteral("1")),
         false,
         {U("Filtro desconhecido: XPTO.")}},
        {"lower-case field",
         F("vendedor", O::ofIgual, QStringLiteral("1")),
         false,
         {U("Filtro desconhecido: vendedor.")}},
        {"measure",
         F("VALOR", O::ofMaiorIgual, QStringLiteral("1")),
         false,
         {U("Campo não disponível para filtro: Valor vendido.")}},
        {"operator out of range",
         F("MES", static_cast<O>(4), QStringLiteral("")),
         false,
         {U("Operador inválido no filtro Mês.")}},
        {"too long and not a code",
         F("PRODUTO", O::ofIgual, longo),
         false,
         {U("Use até 255 caracteres no filtro Produto."),
          U("Informe um código inteiro entre -2147483648 e 2147483647 no filtro Produto.")}},
        {"empty value",
         F("MES", O::ofIgual, QStringLiteral("  ")),
         false,
         {U("Informe o valor do filtro Mês.")}},
        {"asked with no value", F("MES", O::ofIgual, QString(), true), false, {}},
        {"asked with no value, values required",
         F("MES", O::ofIgual, QString(), true),
         true,
         {U("Informe o valor do filtro Mês.")}},
        {"empty date searched by name",
         F("DIA", O::ofContem, QString()),
         false,
         {U("Use Igual, Maior ou igual ou Menor ou igual no filtro de data Dia."),
          U("Informe o valor do filtro Dia.")}},
    };
    for (const auto& c : casos) {
        // Each case goes in as a list of one filter. The flag matters for an asked filter without
        // a value: accepted when false, reported when true. An empty value that is not asked is
        // reported even when the flag is false.
        EXPECT_EQ(ValidarFiltrosAnalise(vendas, {c.filtro}, c.obrigatorios), c.mensagens) << c.nome;
    }
    // The filters of one list, in order.
    EXPECT_EQ(ValidarFiltrosAnalise(vendas,
                                    {F("XPTO", O::ofIgual, "1"), F("MES", O::ofIgual, "2026-01"),
                                     F("CLIENTE", O::ofIgual, "-")},
                                    false),
              (QStringList{U("Filtro desconhecido: XPTO."),
                           U("Informe um código inteiro entre -2147483648 e 2147483647 no "
                             "filtro Cliente.")}));
    // Finance filters its due date by date.
    EXPECT_EQ(ValidarFiltrosAnalise(ConjuntoAnalise(QStringLiteral("FINANCEIRO")),
                                    {F("VENCIMENTO", O::ofMenorIgual, "31/12/2026")}, false),
              QStringList{U("Informe uma data válida no formato aaaa-mm-dd no filtro "
                            "Vencimento.")});
}

// Panels go through the same ValidarDefinicaoAnalise but follow other rules: the blocks, the
// global filters and the period count, while the rows, measures, limit and ordering are ignored.
TEST(PainelAnaliseTest, PanelRules) {
    struct Caso {
        const char* nome;
        std::function<void(TDefinicaoAnalise&)> mudar;
        QStringList mensagens;
    } casos[] = {
        {"valid", [](TDefinicaoAnalise&) {}, {}},
        {"no block",
         [](TDefinicaoAnalise& d) { d.Blocos.clear(); },
         {U("O painel deve conter de uma a oito visões.")}},
        {"nine blocks",
         [](TDefinicaoAnalise& d) {
             // Nine blocks is one over the maximum of eight. The numbers 1 to 9 are all valid, so
             // the count alone causes the message.
             d.Blocos.clear();
             for (int i = 1; i <= 9; ++i) {
                 d.Blocos << TBlocoPainelAnalise{i, false};
             }
         },
         {U("O painel deve conter de uma a oito visões.")}},
        {"blocks without a view",
         [](TDefinicaoAnalise& d) {
             // Added to the two valid blocks, these bring the count to four, which is allowed. The
             // message comes once for each bad block, so the same text appears twice.
             d.Blocos << TBlocoPainelAnalise{0, false} << TBlocoPainelAnalise{-3, true};
         },
         {U("Selecione uma visão válida para cada bloco."),
          U("Selecione uma visão válida para cada bloco.")}},
        {"global filters",
         [](TDefinicaoAnalise& d) {
             // Global filters have no single dataset behind them. VALOR is therefore unknown here,
             // whereas a sales view reports it as a field that cannot be filtered. The asked
             // PRODUTO passes without a value, because a saved panel may leave it open.
             d.Filtros = {F("VALOR", O::ofIgual, "1"), F("PRODUTO", O::ofIgual, "", true),
                          F("VENCIMENTO", O::ofContem, "x")};
         },
         {U("Filtro desconhecido: VALOR."),
          U("Use Igual, Maior ou igual ou Menor ou igual no filtro de data Vencimento.")}},
        {"fixed period",
         [](TDefinicaoAnalise& d) { d.ModoPeriodo = TModoPeriodoAnalise::mpFixo; },
         {U("Informe as datas inicial e final.")}},
        {"rows and measures are not checked",
         [](TDefinicaoAnalise& d) {
             // Each of these values would fail in a data view: repeated and unknown rows, a limit
             // below 1 and an ordering field that is not shown.
             d.Linhas = {QStringLiteral("VALOR"), "VALOR", "X", "Y"};
             d.Limite = 0;
             d.OrdenarPor = QStringLiteral("NADA");
         },
         {}},
    };
    for (const auto& c : casos) {
        TDefinicaoAnalise d = Painel();
        c.mudar(d);
        EXPECT_EQ(ValidarDefinicaoAnalise(d), c.mensagens) << c.nome;
    }
}

TEST(PainelAnaliseTest, GlobalFiltersReachCompatibleBlocks) {
    // The field must be one the block's dataset can filter, so the measure VALOR gives false even
    // for sales. Field codes are case-sensitive, and a panel, an empty code or an unknown dataset
    // gives false instead of raising.
    struct Caso {
        const char* conjunto;
        const char* campo;
        bool aplica;
    } casos[] = {
        {"VENDAS", "PRODUTO", true},
        {"ESTOQUE", "PRODUTO", true},
        {"CLIENTES", "PRODUTO", true},
        {"FINANCEIRO", "PRODUTO", false},
        {"FINANCEIRO", "VENCIMENTO", true},
        {"VENDAS", "VENCIMENTO", false},
        {"ESTOQUE", "VENCIMENTO", false},
        {"ESTOQUE", "UNIDADE", true},
        {"VENDAS", "UNIDADE", false},
        {"VENDAS", "DIA", true},
        {"VENDAS", "VALOR", false},
        {"PAINEL", "PRODUTO", false},
        {"", "PRODUTO", false},
        {"XPTO", "PRODUTO", false},
        {"VENDAS", "produto", false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(
            FiltroGlobalAplicavel(QString::fromLatin1(c.conjunto), QString::fromLatin1(c.campo)),
            c.aplica)
            << c.conjunto << ' ' << c.campo;
    }

    TDefinicaoAnalise painel = Painel();
    // One filter for each kind of reach: PRODUTO fits sales and stock, VENCIMENTO fits finance
    // alone among the blocks below, and MES fits sales alone.
    painel.Filtros = {F("PRODUTO", O::ofIgual, "15"),
                      F("VENCIMENTO", O::ofMenorIgual, "2026-12-31"),
                      F("MES", O::ofIgual, "2026-03")};
    TDefinicaoAnalise vendas = Vendas();
    vendas.Filtros = {F("VENDEDOR", O::ofIgual, "3")};
    // An unusual period, so that the comparison with esperado also shows that the block keeps its
    // own period instead of taking the panel's.
    vendas.Periodo = {1, 2};
    const TDefinicaoAnalise blocoVendas = PrepararBlocoPainel(painel, vendas);
    TDefinicaoAnalise esperado = vendas;
    // The block's own VENDEDOR filter stays first, then come the panel's filters in the panel's
    // order. VENCIMENTO, at index 1, is dropped without an error because sales has no such field.
    esperado.Filtros << painel.Filtros[0] << painel.Filtros[2];
    EXPECT_EQ(blocoVendas, esperado);

    const TDefinicaoAnalise estoque = DefinicaoPadraoAnalise(QStringLiteral("ESTOQUE"));
    // The stock defaults bring no filter of their own, so the result holds just the PRODUTO filter
    // taken from the panel.
    EXPECT_EQ(PrepararBlocoPainel(painel, estoque).Filtros,
              QVector<TFiltroAnalise>{painel.Filtros[0]});
    const TDefinicaoAnalise financeiro = DefinicaoPadraoAnalise(QStringLiteral("FINANCEIRO"));
    EXPECT_EQ(PrepararBlocoPainel(painel, financeiro).Filtros,
              QVector<TFiltroAnalise>{painel.Filtros[1]});
}

TEST(PainelAnaliseTest, BlockPreparationRefusals) {
    // Gives the message of the refusal, or an empty string when nothing is raised, so a missing
    // refusal shows up as a failed comparison. An exception of another type is not caught and
    // fails the test.
    const auto recusa = [](const TDefinicaoAnalise& p, const TDefinicaoAnalise& b) {
        try {
            PrepararBlocoPainel(p, b);
        } catch (const EArgumentoAnalise& e) {
            return e.Mensagem();
        }
        return QString();
    };
    // The same text serves both wrong calls: a panel given as the block, and a data view given as
    // the panel.
    const QString aninhado =
        U("O painel deve referenciar visões de dados, sem painéis dentro de painéis.");
    EXPECT_EQ(recusa(Painel(), Painel()), aninhado);
    EXPECT_EQ(recusa(Vendas(), Vendas()), aninhado);
    // An asked filter is valid in the saved panel but must have its value by now.
    TDefinicaoAnalise painel = Painel();
    // Saved, this panel has one problem: x is not a client code. Preparing a block requires the
    // values as well, so the empty PRODUTO filter becomes a second problem, placed first because
    // the messages follow the order of the filters.
    painel.Filtros = {F("PRODUTO", O::ofIgual, "", true), F("CLIENTE", O::ofIgual, "x")};
    EXPECT_TRUE(ValidarDefinicaoAnalise(painel).size() == 1);
    EXPECT_EQ(recusa(painel, Vendas()),
              U("Informe o valor do filtro Produto.\r\nInforme um código inteiro entre "
                "-2147483648 e 2147483647 no filtro Cliente."));
}

TEST(ValidarVisaoAnaliseTest, ViewFieldsAroundTheDefinition) {
    // Company and owner stay at their defaults, which count as missing, and a name made only of
    // spaces counts as empty.
    TVisaoAnalise v;
    v.Nome = QStringLiteral("   ");
    v.Definicao = Vendas();
    v.Definicao.Limite = 0;
    // 21 filters, one over the 20 that a saved view may hold. Each is valid and repeating the same
    // filter is no fault, so the count alone is reported, before the definition's own message
    // about the limit.
    for (int i = 0; i < 21; ++i) {
        v.Definicao.Filtros << F("MES", O::ofIgual, "2026-01");
    }
    EXPECT_EQ(
        ValidarVisaoAnalise(v),
        (QStringList{U("Informe o nome da visão."), U("Informe a empresa da visão."),
                     U("Informe o proprietário da visão."), U("Use até 20 filtros na visão salva."),
                     U("O limite deve ficar entre 1 e 5000 grupos.")}));
    // Each text is one character over its maximum: 91 for 90, 61 for 60 and 1001 for 1000. The
    // next block uses the exact maximums, which must pass.
    v.Nome = QString(91, u'n');
    v.Empresa = 1;
    v.Proprietario = 5;
    v.Pasta = QString(61, u'p');
    v.Descricao = QString(1001, u'd');
    v.Definicao = Vendas();
    EXPECT_EQ(ValidarVisaoAnalise(v),
              (QStringList{U("O nome da visão deve ter até 90 caracteres."),
                           U("A pasta deve ter até 60 caracteres."),
                           U("A descrição deve ter até 1000 caracteres.")}));
    v.Nome = QString(90, u'n');
    v.Pasta = QString(60, u'p');
    v.Descricao = QString(1000, u'd');
    EXPECT_TRUE(ValidarVisaoAnalise(v).isEmpty());
}

TEST(LerDefinicaoAnaliseTest, StoredTextsReadWithoutRaising) {
    TDefinicaoAnalise d;
    QString problema;
    const TDefinicaoAnalise vendas = Vendas();
    // A valid definition must survive being written and read back unchanged, and success must
    // leave the problem text empty.
    EXPECT_TRUE(LerDefinicaoAnalise(SerializarDefinicaoAnalise(vendas), d, problema));
    EXPECT_EQ(d, vendas);
    EXPECT_TRUE(problema.isEmpty());

    // The failures come from different stages: the size of the text, the JSON syntax, the
    // conversion of a date, and last the rules. The date case edits a correct text, so the JSON
    // still parses and the failure comes from the date itself.
    struct Caso {
        const char* nome;
        QString texto;
        QString problema;
    } casos[] = {
        {"not JSON", QStringLiteral("nada"), U("Definição JSON inválida.")},
        {"empty", QString(), U("Definição vazia ou acima de 64 mil caracteres.")},
        {"bad date",
         SerializarDefinicaoAnalise(vendas).replace(QRegularExpression("\"fim\":\"[^\"]*\""),
                                                    "\"fim\":\"ontem\""),
         U("\"ontem\" não é uma data e hora ISO 8601 válida.")},
        {"invalid definition",
         [] {
             // Well-formed JSON that reads without trouble and then breaks two rules. The messages
             // are joined by CR LF into one problem text.
             TDefinicaoAnalise x = Vendas();
             x.Medidas.clear();
             return SerializarDefinicaoAnalise(x);
         }(),
         U("Selecione ao menos uma medida.\r\nSelecione um campo exibido para a ordenação.")},
    };
    for (const auto& c : casos) {
        // Both outputs start with leftover content, so the checks below prove that a failure
        // clears the definition and replaces the earlier problem text.
        d = vendas;
        problema = QStringLiteral("anterior");
        EXPECT_FALSE(LerDefinicaoAnalise(c.texto, d, problema)) << c.nome;
        EXPECT_EQ(problema, c.problema) << c.nome;
        EXPECT_EQ(d, TDefinicaoAnalise()) << c.nome;
    }

    // A long list of problems is cut to 2048 characters.
    TDefinicaoAnalise muitos = Vendas();
    // Twenty unknown fields of 200 letters each, from A to T. A message takes 21 + 200 + 1 = 222
    // characters, so with the separators the whole is 20 * 222 + 19 * 2 = 4478, well past the cut
    // at 2048.
    for (int i = 0; i < 20; ++i) {
        muitos.Filtros << F(QString(200, QChar(u'A' + i)).toLatin1().constData(), O::ofIgual, "1");
    }
    EXPECT_FALSE(LerDefinicaoAnalise(SerializarDefinicaoAnalise(muitos), d, problema));
    EXPECT_EQ(problema.size(), 2048);
    EXPECT_TRUE(problema.startsWith(U("Filtro desconhecido: AAAA")));
}

TEST(ValorFiltroAnaliseTest, CodeAndDateParsers) {
    // The bounds are checked on both sides: 2147483647 passes and 2147483648 does not, and the
    // twenty-digit value would not fit in 64 bits either. Spaces at the ends and leading zeros are
    // accepted; a plus sign, a lone minus and inner spaces are not.
    struct CasoCodigo {
        const char* texto;
        bool ok;
        qint32 valor;
    } codigos[] = {
        {"0", true, 0},
        {" 42 ", true, 42},
        {"-7", true, -7},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<qint32>::min()},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"+5", false, 0},
        {"-", false, 0},
        {"", false, 0},
        {"1 2", false, 0},
        {"1-2", false, 0},
        {"12a", false, 0},
        {"1.0", false, 0},
    };
    for (const auto& c : codigos) {
        // On failure only the return value is checked, so the test promises nothing about what the
        // output then holds.
        qint32 v = -99;
        EXPECT_EQ(TentarLerCodigoFiltro(QString::fromLatin1(c.texto), v), c.ok) << c.texto;
        if (c.ok) {
            EXPECT_EQ(v, c.valor) << c.texto;
        }
    }
    // The shape is strict, with four, two and two digits and dashes between them: 2026-3-15 fails
    // for its missing zero, and +026-03-15 fails although it has the right length. The calendar
    // counts too: 29 February passes in 2024 but not in 2025, and year 0 is refused.
    struct CasoData {
        const char* texto;
        QDate data;
    } datas[] = {
        {"2026-03-15", QDate(2026, 3, 15)},
        {" 2024-02-29 ", QDate(2024, 2, 29)},
        {"0001-01-01", QDate(1, 1, 1)},
        {"9999-12-31", QDate(9999, 12, 31)},
        {"2026-02-30", QDate()},
        {"2025-02-29", QDate()},
        {"0000-01-01", QDate()},
        {"2026-13-01", QDate()},
        {"2026-3-15", QDate()},
        {"2026/03/15", QDate()},
        {"15-03-2026", QDate()},
        {"2026-03-1a", QDate()},
        {"2026-03-15T00", QDate()},
        {"+026-03-15", QDate()},
    };
    for (const auto& c : datas) {
        QDate v;
        // A default QDate is invalid, so the expected date also tells whether the parser must
        // accept the text.
        EXPECT_EQ(TentarLerDataFiltro(QString::fromLatin1(c.texto), v), c.data.isValid())
            << c.texto;
        if (c.data.isValid()) {
            EXPECT_EQ(v, c.data) << c.texto;
        }
    }
}

}  // namespace
}  // namespace analytics
