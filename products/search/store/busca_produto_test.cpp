/*
 * Tests the product search at three levels: the SQL text and parameters built from criteria, the
 * rows those statements bring back from a test database, and the turning of typed search values
 * and money amounts into conditions and text. The paged loads pass a mark by reference from call
 * to call and add their rows to one in-memory list, so a paging loop has to keep both alive. The
 * fixture tests can see rows left by one another, so they use separate product codes and either
 * filter the codes they read or compare with a count taken from the table.
 */
#include "products/search/store/busca_produto.h"

#include "framework/cadastro/core/busca_cadastro.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "products/product/testing/banco_produto_teste.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

namespace products {
namespace {

using O = TOperadorListaProduto;

// The code list is cut into groups of 1,000, so 2,500 codes give lists of 1,000, 1,000 and 500
// joined by two "or" lines. Parameter numbering runs on across the groups, from ID_PRODUTO_0 to
// ID_PRODUTO_2499.
TEST(MontarBuscaProdutoTest, ACodeListOf2500BecomesThreeInListsJoinedByOr) {
    TCriteriosBuscaProduto c;
    for (int i = 1; i <= 2500; ++i)
        c.Codigos.append(i);
    const TComandoBusca b = MontarBuscaProduto(c);
    EXPECT_EQ(b.SQL.count("PROD_IDPRODUTO in ("), 3);
    EXPECT_EQ(b.SQL.count("\r\nor\r\n"), 2);
    ASSERT_EQ(b.Parametros.size(), 2500);
    EXPECT_EQ(b.Parametros[0].first, "ID_PRODUTO_0");
    EXPECT_EQ(b.Parametros[2499].first, "ID_PRODUTO_2499");
    // Parameter names count from 0 while the codes here start at 1, so the last name, 2499,
    // carries code 2500. This also shows that the order of the list is kept.
    EXPECT_EQ(b.Parametros[2499].second.toInt(), 2500);
    const QStringList linhas = b.SQL.split("\r\n");
    // Each list sits on a line of its own with an "or" line between two lists, hence the steps of
    // 2 below. Counting colons counts parameters, as nothing else on those lines has one.
    const int primeira = linhas.indexOf(QRegularExpression("^PROD_IDPRODUTO in .*"));
    ASSERT_GE(primeira, 0);
    EXPECT_EQ(linhas[primeira].count(':'), 1000);
    EXPECT_EQ(linhas[primeira + 2].count(':'), 1000);
    EXPECT_EQ(linhas[primeira + 4].count(':'), 500);
    EXPECT_TRUE(b.SQL.endsWith("order by PROD_IDPRODUTO"));
}

TEST(MontarBuscaProdutoTest, CriteriaToLinesAndParameters) {
    // One criterion per case, set on fresh criteria by a lambda without captures, which is what
    // lets it convert to a plain function pointer. A null linha means that only the parameters and
    // the fixed where clause are checked.
    const struct {
        const char* nome;
        void (*preparar)(TCriteriosBuscaProduto&);
        const char* linha;
        QStringList parametros;
    } casos[] = {
        {"Tipo",
         [](TCriteriosBuscaProduto& c) { c.Tipo = TTipoProdutoBusca::tpbServicoProprio; },
         "and VWPRODUTO.PROD_TERCEIROS = 'N' and VWPRODUTO.PROD_IDSITTRIBUTARIA = 'S'",
         {}},
        {"Ativos",
         [](TCriteriosBuscaProduto& c) { c.SomenteAtivos = true; },
         "and PROD_ATIVO = 'S'",
         {}},
        {"MarcaZeroNaoFiltra", [](TCriteriosBuscaProduto& c) { c.Marca = 0; }, nullptr, {}},
        {"Secao",
         [](TCriteriosBuscaProduto& c) { c.Secao = 4; },
         "and PROD_IDSECAO = :SECAO",
         {"SECAO"}},
        {"CodigoOuBarras",
         [](TCriteriosBuscaProduto& c) { c.CodigoOuBarras = "789"; },
         nullptr,
         {"CODIGO", "BARRAS"}},
        {"TextoRapido",
         [](TCriteriosBuscaProduto& c) { c.TextoRapido = "ARROZ"; },
         nullptr,
         {"CODIGO_RAPIDO", "BARRAS_RAPIDAS", "REFERENCIA_RAPIDA", "DESCRICAO_RAPIDA"}},
    };
    for (const auto& c : casos) {
        TCriteriosBuscaProduto cr;
        c.preparar(cr);
        const TComandoBusca b = MontarBuscaProduto(cr);
        // The statement is split at CRLF and the expected text must equal a whole line, so an
        // extra condition added to that line fails the case.
        if (c.linha != nullptr) {
            EXPECT_TRUE(b.SQL.split("\r\n").contains(QString::fromUtf8(c.linha))) << c.nome;
        }
        // The names are compared as an ordered list, so a missing, added or moved parameter fails.
        // For brand 0 the empty list is the proof that zero means no filter.
        QStringList nomes;
        for (const auto& p : b.Parametros)
            nomes << p.first;
        EXPECT_EQ(nomes, c.parametros) << c.nome;
        // The where clause starts with this fixed condition whatever the criteria, which is why
        // the optional lines can all begin with "and".
        EXPECT_TRUE(b.SQL.contains("where PROD_DESMEMBRAVEL <> 'D'")) << c.nome;
    }
    // The code parameter is there even for text that is not a number, because the statement names
    // it in either case. It is bound as -1, so the other three quick comparisons decide the
    // result.
    TCriteriosBuscaProduto cr;
    cr.TextoRapido = "ABC";
    EXPECT_EQ(MontarBuscaProduto(cr).Parametros[0].second.toInt(), -1)
        << "a quick text that is not a number matches no code";
}

TEST(MontarListaProdutosTest, ConditionsToSqlAndParameters) {
    TCriteriosListaProduto c;
    // The four filters cover contains, whole number, an exact text one character over the limit of
    // 1,024, and a barcode kept in another table. The third becomes "1 = 0" and uses no number, so
    // the barcode gets BUSCA2 rather than BUSCA3.
    c.Filtros = {{"PROD_DESCRICAO", O::olpContem, "ARROZ"},
                 {"PROD_IDPRODUTO", O::olpInteiroExato, "42"},
                 {"PROD_CODNCM", O::olpTextoExato, QString(1025, 'X')},
                 {"EAN_BUSCA", O::olpTextoExato, "7891000315507"}};
    // Numbering goes on from the filters: the description takes BUSCA3 and the reference BUSCA4,
    // though both carry the same text.
    c.BuscaRapida = {{"PROD_DESCRICAO", O::olpContem, "FEIJ"},
                     {"REFERENCIA_BUSCA", O::olpContem, "FEIJ"}};
    const TComandoBusca b = MontarListaProdutos(c, {}, 0);
    EXPECT_TRUE(
        b.SQL.contains("where P.PROD_IDPRODUTO is not null and P.PROD_DESCRICAO containing "
                       "cast(:BUSCA0 as varchar(1024)) and "
                       "P.PROD_IDPRODUTO = cast(:BUSCA1 as bigint) and 1 = 0 and exists "
                       "(select 1 from TBEAN E where E.EAN_IDPRODUTO = P.PROD_IDPRODUTO and "
                       "upper(trim(E.EAN_CODEAN)) = upper(trim(cast(:BUSCA2 as "
                       "varchar(1024)))))\r\norder by"))
        << b.SQL.toStdString();
    // The quick search: the references by their own table, the description by one pass over
    // the view with the same filters (no page size here: unbounded).
    EXPECT_TRUE(
        b.SQL.contains("select R.ID_PRODUTO as ID from TB_PRODUTO_REFERENCIA R where "
                       "R.REFERENCIA containing cast(:BUSCA4 as varchar(1024))"))
        << b.SQL.toStdString();
    // The description pass repeats the filters under their existing names, here BUSCA2, so one
    // bound value serves both places and the parameter list does not grow.
    EXPECT_TRUE(
        b.SQL.contains("1 = 0 and exists (select 1 from TBEAN E where E.EAN_IDPRODUTO = "
                       "P.PROD_IDPRODUTO and upper(trim(E.EAN_CODEAN)) = "
                       "upper(trim(cast(:BUSCA2 as varchar(1024))))) and "
                       "(P.PROD_DESCRICAO containing cast(:BUSCA3 as varchar(1024))))"))
        << b.SQL.toStdString();
    // The trailing space matters: the order by clause has "nulls first," with a comma, which this
    // search does not match. A limit of 0 must leave the row limit out.
    EXPECT_FALSE(b.SQL.contains("first ")) << b.SQL.toStdString();
    ASSERT_EQ(b.Parametros.size(), 5) << "the text over 1,024 characters takes no parameter";
    // The filter came in as the text "42" and is bound as a 64-bit integer, in line with the cast
    // to bigint in the SQL.
    EXPECT_EQ(b.Parametros[1].second, QVariant(qlonglong(42)));
    EXPECT_TRUE(b.SQL.endsWith("order by P.PROD_DESCRICAO nulls first, P.PROD_IDPRODUTO"));
    // An empty mark means the start of the list, so no paging condition or MARCO parameter may
    // appear.
    EXPECT_FALSE(b.SQL.contains("MARCO"));

    // A mark on product 7 with a null description. Nulls sort first, so what follows is every
    // described product plus the null ones with a higher code: a null product 8 comes next, a null
    // product 5 is already past. A plain "greater than" on the description would not work, since
    // comparing with null is never true in SQL.
    const TComandoBusca nulo = MontarListaProdutos({}, {7, QVariant()}, 100);
    EXPECT_TRUE(
        nulo.SQL.contains("where (P.PROD_DESCRICAO is not null or (P.PROD_DESCRICAO is "
                          "null and P.PROD_IDPRODUTO > :MARCO_ID))"));
    EXPECT_TRUE(nulo.SQL.endsWith("\r\nrows 100"));

    // Column names and operators become SQL text and cannot be bound as parameters, so both must
    // be known ones. The first case has an unmapped column, the second a mapped column with an
    // operator value outside those used here; both end in the same exception naming the field.
    for (const TCondicaoListaProduto& ruim :
         {TCondicaoListaProduto{"PROD_X; delete from TBPRODUTO", O::olpContem, "A"},
          TCondicaoListaProduto{"PROD_DESCRICAO", static_cast<O>(7), "A"}}) {
        TCriteriosListaProduto cr;
        cr.Filtros = {ruim};
        try {
            MontarListaProdutos(cr, {}, 0);
            // Reached only when nothing was thrown, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << ruim.Campo.toStdString();
        } catch (const framework::EArgumentException& e) {
            EXPECT_EQ(
                e.Mensagem(),
                QStringLiteral("Campo de busca de produto sem mapeamento: %1").arg(ruim.Campo));
        }
    }
}

// Tests on this fixture see each other's rows, so a new test needs product codes of its own. Those
// taken are 123 to 500 in hundreds plus 777, 2001 to 2015, 5001 to 5012, and 100001 to 159801 in
// steps of 200.
class BuscaProdutoBancoTest : public framework::teste::TesteComBanco<teste::BancoProduto> {
protected:
    void Inserir(int codigo, const QVariant& descricao, const QString& ativo = "S") {
        banco_->Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_ATIVO) values "
            "(:C, :D, :A)",
            {codigo, descricao, ativo});
    }
};

// Products 300 and 400 contain "123" in their descriptions as well as in a barcode or reference,
// yet they must come back once and among the exact matches. Product 200 matches by description
// alone and comes last, though "CAIXA" sorts before the others.
TEST_F(BuscaProdutoBancoTest, QuickText123PutsExactMatchesFirst) {
    Inserir(123, "PRODUTO CENTO E VINTE E TRES");
    Inserir(200, "CAIXA 123 UNIDADES");
    Inserir(300, "COM CODIGO DE BARRAS 123");
    Inserir(400, "COM REFERENCIA 123");
    Inserir(500, "NADA A VER");
    banco_->Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('123', 300)");
    banco_->Exec("insert into TB_PRODUTO_REFERENCIA (ID_PRODUTO, REFERENCIA) values (400, '123')");
    TConsultaBuscaProdutoFireDAC consulta(teste::BancoProduto::kDefinicao);
    TCriteriosBuscaProduto c;
    c.TextoRapido = "123";
    QVector<int> codigos;
    for (const auto& p : consulta.Buscar(c))
        codigos << p.Codigo;
    EXPECT_EQ(codigos, (QVector<int>{123, 300, 400, 200}))
        << "code, barcode and reference first, then the description";
    // The criteria object is used again, so the quick text has to be cleared or it would still
    // narrow the result.
    c.TextoRapido.clear();
    c.Codigos = {500, 123};
    c.SomenteAtivos = true;
    // Both codes are asked for, but 500 is made inactive first, so only 123 is left. The component
    // search at the end of this test relies on this update too.
    banco_->Exec("update TBPRODUTO set PROD_ATIVO = 'N' where PROD_IDPRODUTO = 500");
    codigos.clear();
    for (const auto& p : consulta.Buscar(c))
        codigos << p.Codigo;
    EXPECT_EQ(codigos, QVector<int>{123});

    QString referencia;
    // Three outcomes: a code with a stored reference gives that reference, text that is not a
    // number comes back as it is, and a code without a reference gives the code itself. The same
    // variable is passed each time, and as the expected values differ, a leftover from the call
    // before would show.
    CodigoReferenciaProduto("400", referencia, teste::BancoProduto::kDefinicao);
    EXPECT_EQ(referencia, "123");
    CodigoReferenciaProduto("ABC", referencia, teste::BancoProduto::kDefinicao);
    EXPECT_EQ(referencia, "ABC");
    CodigoReferenciaProduto("500", referencia, teste::BancoProduto::kDefinicao);
    EXPECT_EQ(referencia, "500");

    // Blank text finds nothing instead of listing the whole table.
    EXPECT_TRUE(BuscarComponentesProduto(teste::BancoProduto::kDefinicao, "  ", false).isEmpty());
    // Three other products have "123" in their descriptions, yet a text equal to a product code
    // returns that product alone.
    const auto um = BuscarComponentesProduto(teste::BancoProduto::kDefinicao, "123", false);
    ASSERT_EQ(um.size(), 1);
    EXPECT_EQ(um[0].Codigo, 123);
    // "COM" is no code, so it is looked for in the descriptions, where 300 and 400 have it.
    EXPECT_EQ(BuscarComponentesProduto(teste::BancoProduto::kDefinicao, "COM", false).size(), 2);
    EXPECT_TRUE(BuscarComponentesProduto(teste::BancoProduto::kDefinicao, "500", false).isEmpty())
        << "inactive";
}

TEST_F(BuscaProdutoBancoTest, KeysetPagingSkipsAndDoublesNothing) {
    // Equal and null descriptions, in pages of 3, with rows inserted between the pages.
    const QVariant nulo;
    int codigo = 2000;
    // These become codes 2001 to 2011. Runs of three nulls and four "AAA" against pages of 3 make
    // page ends fall inside equal descriptions, where only the code can tell which row is next.
    QVector<QVariant> descricoes{nulo,  nulo,  nulo,  "AAA", "AAA", "AAA",
                                 "AAA", "BBB", "CCC", "CCC", "DDD"};
    for (const QVariant& d : descricoes)
        Inserir(++codigo, d);
    platform::db::Connection conexao(banco_->Params());
    platform::db::MemoryTable lista;
    const TCriteriosListaProduto criterios;
    TMarcoListaProduto marco;
    int paginas = 0;
    // With no other products stored, page one is 2001 to 2003. Null 2012 and "AAA" 2013 are then
    // added, so page two is 2012, 2004, 2005; after 2014 and 2015 are added, page three is 2006,
    // 2007, 2013. An offset in place of the mark would shift with such inserts.
    while (CarregarPaginaListaProdutos(conexao, lista, criterios, 3, marco)) {
        ++paginas;
        // The connection must be closed again after each page, so nothing stays open while the
        // user looks at the list.
        EXPECT_FALSE(conexao.IsOpen());
        // Rows inserted meanwhile, after the mark: a null description of higher code, the
        // mark's own description with a higher code, and one at the end.
        if (paginas == 1) {
            Inserir(++codigo, nulo);
            Inserir(++codigo, "AAA");
        } else if (paginas == 2) {
            Inserir(++codigo, "AAA");
            Inserir(++codigo, "ZZZ");
        }
        // Ends the test if the mark stops moving forward, which would otherwise loop for ever.
        ASSERT_LT(paginas, 20);
    }
    QSet<int> vistos;
    QVector<int> ordem;
    for (int i = 0; i < lista.RecordCount(); ++i) {
        lista.MoveTo(i);
        const int c = lista.Value("PROD_IDPRODUTO").toInt();
        EXPECT_FALSE(vistos.contains(c)) << "doubled " << c;
        vistos.insert(c);
        ordem << c;
    }
    // Everything stored after the first page's mark is there; the row inserted before the
    // mark (a null description of higher code than the null rows read... ) is shown or not by
    // its place: only rows after the mark are read.
    // (The list has no criteria: the rows of other tests in this database are in it too.)
    const int total = banco_->Scalar("select count(*) from TBPRODUTO").toInt();
    EXPECT_GE(vistos.size(), total - 1);
    for (int c = 2001; c <= 2011; ++c)
        EXPECT_TRUE(vistos.contains(c)) << "skipped " << c;
    EXPECT_TRUE(vistos.contains(2014)) << "AAA inserted after the second page";
    EXPECT_TRUE(vistos.contains(2015)) << "ZZZ inserted after the second page";

    // A full load and a page over it: rows already in the list are not appended again.
    CarregarListaProdutos(conexao, lista, criterios);
    EXPECT_EQ(lista.RecordCount(), total);
    // A mark made by hand on the null product 2001: the page reads the rows just after it,
    // starting with 2002, which the full load already brought in, so the count must not change.
    TMarcoListaProduto inicio{2001, QVariant()};
    CarregarPaginaListaProdutos(conexao, lista, criterios, 5, inicio);
    EXPECT_EQ(lista.RecordCount(), total);
}

TEST_F(BuscaProdutoBancoTest, QuickSearchFindsEveryKindInListOrderAcrossPages) {
    // Matches by code, description, original code, own reference, barcode, supplier code and
    // extra reference; inactive products and non-matches stay out; equal descriptions page by
    // code.
    Inserir(5001, "MATCH ZETA");
    Inserir(5002, "ALFA 777 BETA");
    Inserir(5003, "GAMA");
    Inserir(5004, "DELTA");
    Inserir(5005, "EPSILON");
    Inserir(5006, "ETA");
    Inserir(5007, "TETA");
    Inserir(5008, "IOTA 777");
    Inserir(5009, "IOTA 777");
    Inserir(5010, "IOTA 777", "N");
    Inserir(5011, "KAPPA");
    Inserir(777, "LAMBDA");
    Inserir(5012, QVariant());
    // The leading space checks that an exact comparison ignores blanks around the stored text; the
    // barcode "777 " below does the same for a trailing one.
    banco_->Exec("update TBPRODUTO set PROD_CODORIGINAL = ' 777' where PROD_IDPRODUTO = 5003");
    banco_->Exec("update TBPRODUTO set PROD_REFERENCIA = 'R777X' where PROD_IDPRODUTO = 5004");
    banco_->Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('777 ', 5005)");
    // A near miss: barcodes match whole, so "7770" must keep 5011 out, while the references
    // "R777X" and "X-777-Y" match because they are searched by contains.
    banco_->Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7770', 5011)");
    // Product 5010 matches by description and by barcode but is inactive, so it may appear only
    // where the active filter is left empty.
    banco_->Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values (' 777', 5010)");
    banco_->Exec(
        "insert into TBCODFORNECEDOR (PRCF_IDPRODUTO, PRCF_IDFORNECEDOR, PRCF_CODIGO) values "
        "(5006, 1, '777')");
    banco_->Exec(
        "insert into TB_PRODUTO_REFERENCIA (ID_PRODUTO, REFERENCIA) values (5007, 'X-777-Y')");
    // Joins a match found through another table with a null description, which must head the list.
    banco_->Exec("insert into TB_PRODUTO_REFERENCIA (ID_PRODUTO, REFERENCIA) values (5012, '777')");
    const framework::TBuscaDataset busca({
        framework::TCampoBusca::Criar("PROD_IDPRODUTO", "Código",
                                      framework::TModoBusca::bmInteiroExato, "000000", true),
        framework::TCampoBusca::Criar("PROD_DESCRICAO", "Descrição",
                                      framework::TModoBusca::bmContem, {}, true),
        framework::TCampoBusca::Criar("PROD_CODORIGINAL", "Código original",
                                      framework::TModoBusca::bmTextoExato, {}, true),
        framework::TCampoBusca::Criar("PROD_REFERENCIA", "Referência",
                                      framework::TModoBusca::bmContem, {}, true),
        framework::TCampoBusca::Criar("EAN_BUSCA", "Código de barras",
                                      framework::TModoBusca::bmElementoExato, {}, true),
        framework::TCampoBusca::Criar("FORNECEDOR_BUSCA", "Código no fornecedor",
                                      framework::TModoBusca::bmElementoExato, {}, true),
        framework::TCampoBusca::Criar("REFERENCIA_BUSCA", "Referências da ficha",
                                      framework::TModoBusca::bmContem, {}, true),
        framework::TCampoBusca::SimNao("PROD_ATIVO", "Ativo", framework::TSituacaoFiltro::sfSim),
    });
    // In the list's order: null description first, then by description and code.
    const QVector<int> todos{5012, 5002, 5004, 5005, 5006, 5003, 5008, 5009, 777, 5007};
    // The same list with inactive 5010 in its place: third of the equal "IOTA 777" rows by code,
    // before "LAMBDA".
    const QVector<int> semFiltro{5012, 5002, 5004, 5005, 5006, 5003, 5008, 5009, 5010, 777, 5007};
    // The same search runs in full (limit 0) and in pages of 3 and of 1, and must give the same
    // order. Lower-case "match" finds "MATCH ZETA", so case does not count.
    const struct {
        const char* rapido;
        const char* ativo;
        int limite;
        QVector<int> esperado;
    } casos[] = {
        {"777", "S", 0, todos},    {"777", "S", 3, todos},    {"777", "S", 1, todos},
        {"777", "", 4, semFiltro}, {"match", "S", 2, {5001}}, {"5001", "S", 0, {5001}},
        {"nada", "S", 2, {}},
    };
    platform::db::Connection conexao(banco_->Params());
    for (const auto& c : casos) {
        TCriteriosListaProduto criterios;
        // Values are matched to the search fields by position: seven empty ones, then the yes/no
        // field. An empty value there sets no filter, even though the field was created with
        // sfSim.
        MontarCriteriosListaProduto(busca, QString::fromUtf8(c.rapido),
                                    {"", "", "", "", "", "", "", QString::fromUtf8(c.ativo)},
                                    criterios);
        platform::db::MemoryTable lista;
        TMarcoListaProduto marco;
        int paginas = 0;
        if (c.limite == 0) {
            CarregarListaProdutos(conexao, lista, criterios);
        } else {
            while (CarregarPaginaListaProdutos(conexao, lista, criterios, c.limite, marco))
                ASSERT_LT(++paginas, 30) << c.rapido;
        }
        QVector<int> codigos;
        for (int i = 0; i < lista.RecordCount(); ++i) {
            lista.MoveTo(i);
            const int codigo = lista.Value("PROD_IDPRODUTO").toInt();
            // Leaves out rows of other tests that may match too, such as product 500, "NADA A
            // VER", for the text "nada". Rows from 100001 up pass this check, but none of them
            // matches the texts used here.
            if (codigo == 777 || codigo > 5000)
                codigos << codigo;
        }
        EXPECT_EQ(codigos, c.esperado) << c.rapido << " limit " << c.limite;
    }
}

// Two stored values alike: the same type and value (both null, or equal).
bool MesmoValor(const QVariant& a, const QVariant& b) {
    // Nulls are settled before the types, so two nulls are alike even when their variants have
    // different types.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    // QVariant can call an int and a double equal after converting them; checking the type first
    // makes such a difference in a column count.
    if (a.typeId() != b.typeId())
        return false;
    // Currency is not a Qt type, so both values are taken out and compared with its own operator.
    if (a.typeId() == qMetaTypeId<Currency>())
        return a.value<Currency>() == b.value<Currency>();
    return a == b;
}

TEST_F(BuscaProdutoBancoTest, CompleteListHasTheViewStatementsRowsColumnsAndOrder) {
    // Products with codes spread widely (so the complete list reads several stretches at
    // once), equal, null, accented and differently cased descriptions across the stretches,
    // lookups present, absent and missing, grades and barcodes. (The rows of the other tests
    // in this database are in the lists too.)
    auto& banco = *banco_;
    // "update or insert" gives the lookup rows these values whether or not they were there before,
    // so the setup does not depend on what the database already holds.
    banco.Exec("update or insert into TBMARCA (MAR_IDMARCA, MAR_DESCRICAO) values (1, 'MARCA UM')");
    banco.Exec(
        "update or insert into TBMARCA (MAR_IDMARCA, MAR_DESCRICAO) values (2, 'Marca Dois')");
    banco.Exec(
        "update or insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) values (1, "
        "'D1')");
    banco.Exec(
        "update or insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) values (2, "
        "'D2')");
    // Section 1 exists in both departments with different descriptions, so a lookup by section
    // number alone would give the wrong text. Section 2 is written for department 2 only.
    banco.Exec(
        "update or insert into TBSECAO (SEC_IDDEPARTAMENTO, SEC_IDSECAO, SEC_DESCRICAO) values (1, "
        "1, "
        "'S11')");
    banco.Exec(
        "update or insert into TBSECAO (SEC_IDDEPARTAMENTO, SEC_IDSECAO, SEC_DESCRICAO) values (2, "
        "1, "
        "'S21')");
    banco.Exec(
        "update or insert into TBSECAO (SEC_IDDEPARTAMENTO, SEC_IDSECAO, SEC_DESCRICAO) values (2, "
        "2, "
        "'S22')");
    banco.Exec(
        "update or insert into TBSITTRIBUTARIA (SIT_IDSITTRIBUTARIA, SIT_DESCRICAO) values ('T', "
        "'TRIBUTADA') matching (SIT_IDSITTRIBUTARIA)");
    // A lookup row that exists but has no description, next to code "Q" further down, for which
    // this test writes no row.
    banco.Exec(
        "update or insert into TBSITTRIBUTARIA (SIT_IDSITTRIBUTARIA, SIT_DESCRICAO) values ('F', "
        "null) matching (SIT_IDSITTRIBUTARIA)");
    banco.Exec(
        "update or insert into TB_NATUREZA_RECEITA_PIS_COFINS (ID_NATUREZA, CODIGO) values (7, "
        "'101')");
    banco.Exec(
        "update or insert into TB_CONFIG_PIS (ID, DESCRICAO, CST, ID_NATUREZA) values (2, 'PIS 2', "
        "'06', "
        "7)");
    banco.Exec("update TB_CONFIG_COFINS set ID_NATUREZA = 7 where ID = 2");
    const QVariant nulo;
    // The 14 descriptions repeat over 300 products, so "IGUAL" comes back all along the code range
    // (100201, 101001, 101801 and so on). Rows read in separate stretches must therefore be merged
    // by description and then by code.
    const QVector<QVariant> descricoes{nulo,   "IGUAL", QString::fromUtf8("Água"),    "AGUA",
                                       "agua", "IGUAL", QString::fromUtf8("Ábaco"),   "ABACO ",
                                       "Zeta", "IGUAL", QString::fromUtf8("Çedilha"), "cedilha",
                                       nulo,   "IGUAL"};
    const QVector<QVariant> situacoes{"T", "F", "Q", nulo};
    const QVector<QVariant> cstb{"00", "10", nulo};
    {
        // One connection, one transaction and one statement run 300 times. The block closes them
        // before the lists are read, and without the commit other connections would not see the
        // rows.
        platform::db::Connection c(banco.Params());
        c.StartTransaction();
        platform::db::Query q(c);
        q.SetSQL(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_ATIVO, PROD_IDMARCA, "
            "PROD_IDDEPARTAMENTO, PROD_IDSECAO, PROD_IDSITTRIBUTARIA, PROD_CFG_PIS, "
            "PROD_CFG_COFINS, PROD_IDCSTA, PROD_IDCSTB, PROD_QTENTRADAS, PROD_QTSAIDAS, "
            "PROD_VLRCOMPRA, PROD_ULTIMACOMPRA, PROD_REFERENCIA) values (:C, :D, :A, :M, :DEP, "
            ":SEC, :SIT, :PIS, :COFINS, :CSTA, :CSTB, :E, :S, :V, :U, :R)");
        for (int i = 0; i < 300; ++i) {
            // Gives null on each n-th product and the value otherwise; different n for different
            // columns mix present and absent lookups. For i = 4 the brand is null, the department
            // 1 and the section 2, a pair not written above.
            const auto cada = [i](int n, const QVariant& v) { return i % n == 0 ? QVariant() : v; };
            // The order must follow the parameters from :C to :R. Codes go up by 200, from 100001
            // to 159801 for i = 299.
            q.SetParamValues({100001 + i * 200, descricoes[i % descricoes.size()],
                              i % 3 == 0 ? "N" : "S", cada(4, 1 + i % 3), cada(5, 1 + i % 2),
                              cada(7, 1 + i % 3), situacoes[i % situacoes.size()],
                              cada(6, 1 + i % 3), cada(5, 1 + i % 2), i % 3, cstb[i % cstb.size()],
                              i * 1.5, i * 0.25, i % 11 * 1.01,
                              cada(2, QDate(2024, 1, 1).addDays(i)), cada(3, QString::number(i))});
            q.ExecSQL();
        }
        c.Commit();
    }
    for (int i = 0; i < 300; i += 6)
        banco.Exec(
            "update or insert into TB_PRODUTO_GRADE (ID_GRADE, ID_PRODUTO, COR, TAMANHO) values "
            "(:G, :P, 'AZUL', 'P')",
            {100000 + i, 100001 + i * 200});
    // Product 104001 is the row with i = 20. It gets two barcodes, and the barcode case below
    // searches for the second.
    banco.Exec(
        "update or insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7890001', 104001)");
    banco.Exec(
        "update or insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7890002', 104001)");

    const auto filtro = [](const char* campo, O operador, const QVariant& valor) {
        TCriteriosListaProduto c;
        c.Filtros.append({QString::fromLatin1(campo), operador, valor});
        return c;
    };
    TCriteriosListaProduto rapida;
    rapida.BuscaRapida.append({"PROD_DESCRICAO", O::olpContem, "IGUAL"});
    // Lower-case "s" must still find products stored with "S". Together with brand 2 this leaves
    // rows such as i = 1, active and of brand 1 + 1 % 3 = 2.
    TCriteriosListaProduto dois = filtro("PROD_ATIVO", O::olpTextoExato, "s");
    dois.Filtros.append({"PROD_IDMARCA", O::olpInteiroExato, 2});
    const struct {
        const char* nome;
        TCriteriosListaProduto criterios;
        bool vazia;
    } casos[] = {
        {"no criteria", {}, false},
        {"active", filtro("PROD_ATIVO", O::olpTextoExato, "S"), false},
        {"active of brand 2", dois, false},
        {"description contains", filtro("PROD_DESCRICAO", O::olpContem, "gua"), false},
        {"barcode", filtro("EAN_BUSCA", O::olpTextoExato, "7890002"), false},
        {"a column of the view only", filtro("PROD_MARCA", O::olpContem, "dois"), false},
        {"quick search", rapida, false},
        {"nothing", filtro("PROD_DESCRICAO", O::olpContem, "nenhum"), true},
    };
    platform::db::Connection conexao(banco.Params());
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        platform::db::MemoryTable visao, lista;
        TMarcoListaProduto marco;
        // Limit 0 with a fresh mark runs the view's statement without a page size; its result is
        // the yardstick for the complete list.
        CarregarPaginaListaProdutos(conexao, visao, caso.criterios, 0, marco);
        // Loaded over rows shown before (the list keeps its fields from the first batch).
        CarregarPaginaListaProdutos(conexao, lista, caso.criterios, 3, marco);
        CarregarListaProdutos(conexao, lista, caso.criterios);
        EXPECT_FALSE(conexao.IsOpen());
        // These two counts, fields here and rows below, are asserted rather than expected because
        // the loops index both tables by the sizes of the first.
        ASSERT_EQ(lista.FieldCount(), visao.FieldCount());
        for (int f = 0; f < visao.FieldCount(); ++f) {
            EXPECT_EQ(lista.FieldDef(f).name, visao.FieldDef(f).name);
            EXPECT_EQ(lista.FieldDef(f).type, visao.FieldDef(f).type)
                << visao.FieldDef(f).name.toStdString();
        }
        // Without this check, a case whose criteria matched nothing would compare two empty tables
        // and pass.
        EXPECT_EQ(visao.RecordCount() == 0, caso.vazia) << visao.RecordCount();
        ASSERT_EQ(lista.RecordCount(), visao.RecordCount());
        // Rows are compared by position, so a difference in order fails just as a difference in
        // values does.
        for (int r = 0; r < visao.RecordCount(); ++r)
            for (int f = 0; f < visao.FieldCount(); ++f)
                ASSERT_TRUE(MesmoValor(lista.ValueAt(r, f), visao.ValueAt(r, f)))
                    << "row " << r << " " << visao.FieldDef(f).name.toStdString() << ": "
                    << lista.ValueAt(r, f).toString().toStdString() << " / "
                    << visao.ValueAt(r, f).toString().toStdString();
    }
}

}  // namespace
}  // namespace products

namespace products {
namespace {

TEST(CriteriosListaProdutoTest, FieldsAndQuickTextToConditions) {
    using framework::TCampoBusca;
    using framework::TModoBusca;
    const framework::TBuscaDataset busca({
        TCampoBusca::Criar("PROD_IDPRODUTO", "Código", TModoBusca::bmInteiroExato, "000000", true),
        TCampoBusca::Criar("PROD_DESCRICAO", "Descrição", TModoBusca::bmContem, {}, true),
        TCampoBusca::Criar("EAN_BUSCA", "Código de barras", TModoBusca::bmElementoExato, {}, true),
        TCampoBusca::Criar("PROD_CODORIGINAL", "Código original", TModoBusca::bmTextoExato, {},
                           true),
        TCampoBusca::SimNao("PROD_ATIVO", "Ativo", framework::TSituacaoFiltro::sfSim),
    });
    // Conditions are written as field:operator:value, where the operator is the enum's number: 0
    // contains, 1 exact text, 2 exact whole number. Values lose their outer blanks, and the yes/no
    // field takes no part in the quick search.
    const struct {
        const char* rapido;
        QStringList valores;
        QStringList filtros;  // campo:operador:valor
        QStringList rapidas;
    } casos[] = {
        {"", {"", "", "", "", ""}, {}, {}},
        {"",
         {" 1234 ", "  arroz ", "", "", "S"},
         {"PROD_IDPRODUTO:2:1234", "PROD_DESCRICAO:0:arroz", "PROD_ATIVO:1:S"},
         {}},
        // A value the field refuses never becomes a condition.
        {"", {"12a", "", "", "", "X"}, {}, {}},
        // A quick text that is not an integer leaves the code out.
        {" feijao ",
         {},
         {},
         {"PROD_DESCRICAO:0:feijao", "EAN_BUSCA:1:feijao", "PROD_CODORIGINAL:1:feijao"}},
        {"123",
         {},
         {},
         {"PROD_IDPRODUTO:2:123", "PROD_DESCRICAO:0:123", "EAN_BUSCA:1:123",
          "PROD_CODORIGINAL:1:123"}},
    };
    const auto texto = [](const QVector<TCondicaoListaProduto>& cs) {
        QStringList r;
        for (const auto& c : cs)
            r << QStringLiteral("%1:%2:%3")
                     .arg(c.Campo)
                     .arg(int(c.Operador))
                     .arg(c.Valor.toString());
        return r;
    };
    for (const auto& c : casos) {
        TCriteriosListaProduto criterios;
        criterios.Filtros.append(TCondicaoListaProduto{});  // replaced, not appended to
        // The quick cases pass an empty value list although there are five fields, which must
        // simply give no filters.
        MontarCriteriosListaProduto(busca, QString::fromUtf8(c.rapido), c.valores, criterios);
        EXPECT_EQ(texto(criterios.Filtros), c.filtros)
            << c.rapido << c.valores.join('|').toStdString();
        EXPECT_EQ(texto(criterios.BuscaRapida), c.rapidas) << c.rapido;
    }
    QVector<TCondicaoListaProduto> v;
    // Leading zeros vanish because the code is turned into a 64-bit number: "001500" becomes 1500,
    // not a text that would have to match digit by digit.
    AdicionarCondicaoListaProduto(v, busca.Campo(0), "001500");
    ASSERT_EQ(v.size(), 1);
    EXPECT_EQ(v[0].Valor.toLongLong(), 1500);
    EXPECT_EQ(v[0].Valor.typeId(), QMetaType::LongLong);
}

TEST(TextoValorProdutoTest, TwoOrThreeDecimalsWithThousands) {
    // A point separates thousands and a comma the decimals, with rounding to the places asked for:
    // 1234.5675 to three gives 1.234,568. In 999.999 the rounding carries into a fourth whole
    // digit, so the separator has to be placed after rounding.
    const struct {
        const char* valor;
        bool tres;
        const char* texto;
    } casos[] = {{"0", false, "0,00"},
                 {"1234567.891", false, "1.234.567,89"},
                 {"1234.5675", true, "1.234,568"},
                 {"-1234.5", false, "-1.234,50"},
                 {"999.999", false, "1.000,00"},
                 {"12.3", true, "12,300"}};
    for (const auto& c : casos)
        EXPECT_EQ(TextoValorProduto(*Currency::Parse(c.valor), c.tres), c.texto) << c.valor;
}

}  // namespace
}  // namespace products

namespace products {
namespace {

TEST(VwProdutoReferenciaTest, ListsEveryReferenceInUseOnce) {
    // The test has its own database object instead of the fixture, because the exact count of 2
    // holds only if no other references are stored.
    teste::BancoProduto banco;
    const int a = banco.InserirProduto("A");
    const int b = banco.InserirProduto("B");
    banco.Exec("update TBPRODUTO set PROD_REFERENCIA = 'R-1' where PROD_IDPRODUTO = :C", {a});
    // A reference of blanks counts as none, so it must not add a row to the view.
    banco.Exec("update TBPRODUTO set PROD_REFERENCIA = ' ' where PROD_IDPRODUTO = :C", {b});
    // The same "R-1" that product A holds in its own column, now in the extra table for product B:
    // the view has to merge both sources and list it once.
    banco.Exec("insert into TB_PRODUTO_REFERENCIA (ID_PRODUTO, REFERENCIA) values (:C, 'R-1')",
               {b});
    banco.Exec("insert into TB_PRODUTO_REFERENCIA (ID_PRODUTO, REFERENCIA) values (:C, 'R-2')",
               {b});
    platform::db::Connection c(banco.Params());
    platform::db::MemoryTable t;
    platform::db::Query q(c);
    q.Open("select REFERENCIA from VW_PRODUTO_REFERENCIA order by 1");
    t.CopyFrom(q);
    ASSERT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.ValueAt(0, 0).toString().trimmed(), "R-1");
    EXPECT_EQ(t.ValueAt(1, 0).toString().trimmed(), "R-2");
}

}  // namespace
}  // namespace products
