/*
 * Prepares reports from definitions and datasets built in memory and checks the page items that
 * come out: their text, their page and their position in millimetres. The tests fill a definition
 * and a data object, call PrepareReport and read the result through Page, PageText, ItemText or
 * Find, without painting anything. Some use the shared customer fixture; others assemble a small
 * layout whose heights make the page breaks computable by hand. Positions count from the corner of
 * the sheet, not from the margin, so a band at a 10 mm top margin has top 10.
 */
#include "platform/report/report_engine.h"

#include <gtest/gtest.h>

#include "platform/report/testing/customer_fixture.h"
#include "platform/report/testing/test_app.h"

namespace platform::report {
namespace {

using platform::base::Currency;
using testing::CustomerData;
using testing::CustomerReport;

// Gives the tests the application object that font metrics need, plus two static helpers that look
// items up by their final text. The helpers compare the full text, so asking for CLIENTE 1 does
// not return CLIENTE 10.
class ReportEngine : public ::testing::Test {
protected:
    // Runs before each test, so EnsureApplication has to bear being called again in the same
    // process.
    void SetUp() override { testing::EnsureApplication(); }

    // Items of a page whose text equals the given one.
    static std::vector<const PreparedItem*> ItemsWithText(const PreparedReport& r, int page,
                                                          const QString& text) {
        // The pointers refer to items owned by r, so r must outlive the returned vector; do not
        // pass a temporary report and keep the result.
        std::vector<const PreparedItem*> out;
        for (const PreparedItem& item : r.Page(page).items) {
            // The kind is tested first, so pictures, lines and barcodes are passed over without
            // asking for their text.
            if (item.element->kind == ElementKind::Text && r.ItemText(item) == text) {
                out.push_back(&item);
            }
        }
        return out;
    }
    static double TopOf(const PreparedReport& r, int page, const QString& text) {
        const auto items = ItemsWithText(r, page, text);
        // Takes the first match in item order. A text that is not on the page gives -1, which
        // equals none of the exact positions expected in these tests.
        return items.empty() ? -1 : items.front()->rect.top();
    }
};

TEST_F(ReportEngine, PrintsBandsInOrderAndRepeatsPageBandsOnEveryPage) {
    // 120 customers in groups of 25: five groups, more than two pages.
    const PreparedReport r = PrepareReport(CustomerReport(), CustomerData(120, 25));
    // 120 rows of 5 mm need 600 mm, and a page has at most 297 - 20 - 6 = 271 mm between margins
    // and footer, so two pages cannot hold them.
    ASSERT_GE(r.PageCount(), 3);
    const int n = r.PageCount();
    // Page 1: title, page header, group header, details, in that order from the top.
    const double title = TopOf(r, 0, "MERCADO EXEMPLO LTDA");
    const double header = TopOf(r, 0, "Nome do Cliente");
    const double group = TopOf(r, 0, "Grupo: GRUPO 01");
    const double first = TopOf(r, 0, "CLIENTE 1");
    const double second = TopOf(r, 0, "CLIENTE 2");
    EXPECT_DOUBLE_EQ(title, 10);
    EXPECT_LT(title, header);
    EXPECT_LT(header, group);
    EXPECT_LT(group, first);
    // Detail rows follow without a gap, so neighbouring tops differ by the row height of 5 mm.
    EXPECT_DOUBLE_EQ(second - first, 5);
    EXPECT_EQ(TopOf(r, 0, "27/12/26"), title);
    EXPECT_EQ(ItemsWithText(r, 0, "14:05").size(), 1u);
    for (int p = 0; p < n; ++p) {
        // The page header on every page, the title only on the first.
        EXPECT_EQ(ItemsWithText(r, p, "Nome do Cliente").size(), 1u) << p;
        EXPECT_EQ(ItemsWithText(r, p, "MERCADO EXEMPLO LTDA").size(), p == 0 ? 1u : 0u) << p;
        // "Página X de Y" at the bottom margin of every page, in the second pass.
        const auto footer = ItemsWithText(r, p, QString("Página %1 de %2").arg(p + 1).arg(n));
        ASSERT_EQ(footer.size(), 1u) << p;
        // 297 page height - 10 margin - 6 footer band = 281 for the top of the band; the text lies
        // 1 mm inside it, hence 282.
        EXPECT_DOUBLE_EQ(footer.front()->rect.top(), 297 - 10 - 6 + 1);
        // Nothing of the data area runs into the page footer.
        for (const PreparedItem& item : r.Page(p).items) {
            // Items that start above 281 belong to the headers or the data area and must also end
            // by 281. The 1e-6 absorbs rounding from adding up heights.
            if (item.rect.top() < footer.front()->rect.top() - 1) {
                EXPECT_LE(item.rect.bottom(), 297 - 10 - 6 + 1e-6) << r.ItemText(item);
            }
        }
    }
    // Every customer printed once, in order, across the pages.
    int expected = 1;
    for (int p = 0; p < n; ++p) {
        for (const PreparedItem& item : r.Page(p).items) {
            // The counter moves on when the next customer in sequence turns up, so a missing or
            // misplaced name leaves it stuck and the final value stays below 121.
            if (r.ItemText(item) == QString("CLIENTE %1").arg(expected)) {
                ++expected;
            }
        }
    }
    EXPECT_EQ(expected, 121);
}

TEST_F(ReportEngine, WritesGroupFootersWithTheirTotalsAndTheSummary) {
    const PreparedReport r = PrepareReport(CustomerReport(), CustomerData(7, 3));
    ASSERT_EQ(r.PageCount(), 1);
    // PageText joins the item texts with line breaks in print order, so finding a label, a break
    // and an amount together also proves that the two are neighbours.
    const QString text = r.PageText(0);
    // Groups: 1..3, 4..6, 7 with limits i * 1000,50.
    EXPECT_TRUE(text.contains("Clientes no grupo: 3\n6.003,00")) << qPrintable(text);
    // Customers 4, 5 and 6 give 15 x 1000,50 = 15.007,50. The first group gives 6.003,00, so a
    // total that was not restarted between groups would read 21.010,50 here.
    EXPECT_TRUE(text.contains("Clientes no grupo: 3\n15.007,50")) << qPrintable(text);
    EXPECT_TRUE(text.contains("Clientes no grupo: 1\n7.003,50")) << qPrintable(text);
    // 1 + 2 + ... + 7 = 28 and 28 x 1000,50 = 28.014,00: the report total runs on across the
    // groups while the group totals restart.
    EXPECT_TRUE(text.contains("Total geral: 7 clientes\n28.014,00")) << qPrintable(text);
    // Footer of a group right after its last row, before the next group's header.
    EXPECT_LT(TopOf(r, 0, "CLIENTE 3"), TopOf(r, 0, "6.003,00"));
    EXPECT_LT(TopOf(r, 0, "6.003,00"), TopOf(r, 0, "Grupo: GRUPO 02"));
    EXPECT_LT(TopOf(r, 0, "Grupo: GRUPO 02"), TopOf(r, 0, "CLIENTE 4"));
    // Masks of the detail: code, phone, date and money.
    EXPECT_TRUE(text.contains("00007\nCLIENTE 7\n(11) 3333.4407\n08/12/2026\n7.003,50"))
        << qPrintable(text);
}

TEST_F(ReportEngine, HidesTheGroupHeaderWhenItsConditionSaysSo) {
    ReportData data = CustomerData(7, 3);
    // The header's print condition depends on this variable; the value N switches the header off.
    data.variables["MostrarGrupo"] = "N";
    const PreparedReport r = PrepareReport(CustomerReport(), data);
    EXPECT_FALSE(r.PageText(0).contains("Grupo: "));
    // The footer total of the first group must survive: hiding a header neither removes the group
    // nor stops its aggregate.
    EXPECT_TRUE(r.PageText(0).contains("6.003,00"));
}

TEST_F(ReportEngine, PrintsUserTextLiterally) {
    ReportData data = CustomerData(3, 3);
    // The value looks like page references, an expression and an escaped bracket, so a second
    // round of substitution over inserted values would change it.
    const QString typed = QString::fromUtf8("Clientes [Page#] de [TotalPages#] {SUM(1)} [[x]");
    data.variables["Titulo"] = typed;
    // This value spells a reference to the other variable; it must be printed as these eight
    // characters and not as the title.
    data.variables["NomeArquivo"] = "[Titulo]";
    const PreparedReport r = PrepareReport(CustomerReport(), data);
    EXPECT_EQ(ItemsWithText(r, 0, typed).size(), 1u);
    EXPECT_EQ(ItemsWithText(r, 0, "[Titulo]").size(), 1u);
    // A text field holding brackets is not read as a reference either.
    auto ds = std::make_shared<ReportDataset>(*data.datasets.value("DBCLIENTE"));
    // The row goes into a copy, leaving the dataset already in data as it was. Cells follow the
    // dataset's field order, and GRUPO 01 at the end puts the row in the same group as the three
    // customers before it.
    ds->AppendRow(
        {99, QString("[TotalGeral] [Page#]"), QString(), QDate(), QVariant(), QString("GRUPO 01")});
    // The copy keeps the name DBCLIENTE, so the second report reads the longer dataset, as the
    // check on r2 shows.
    data.Add(ds);
    const PreparedReport r2 = PrepareReport(CustomerReport(), data);
    EXPECT_EQ(ItemsWithText(r2, 0, "[TotalGeral] [Page#]").size(), 1u);
}

TEST_F(ReportEngine, BreaksBeforeADetailThatDoesNotFit) {
    ReportDefinition def;
    def.page.height = 100;  // 10 mm margins, header 10, footer 10: 60 mm for data
    def.pageHeader.height = 10;
    def.pageHeader.Add(Element::Text(0, 0, 50, 5, "Cabeçalho"));
    def.pageFooter.height = 10;
    def.pageFooter.Add(Element::Text(0, 0, 50, 5, "Página [Page#] de [TotalPages#]"));
    def.pageFooter.Add(Element::Text(60, 0, 50, 5, "Nesta página: [SomaPagina]"));
    // Adds N over the rows of one page. The footer that shows it can be settled only once the last
    // row of that page is known.
    def.pageAggregates = {{"SomaPagina", AggregateKind::Sum, "N", {}}};
    DataBand band;
    band.dataset = "Linhas";
    band.detail.height = 7;  // 8 rows fill 56 mm; the ninth does not fit
    band.detail.Add(Element::Text(0, 0, 50, 7, "Linha [N] ([Line#])"));
    def.masters.push_back(band);
    ReportData data;
    auto rows = std::make_shared<ReportDataset>("Linhas", QStringList{"N"});
    for (int i = 1; i <= 20; ++i) {
        rows->AppendRow({i});
    }
    data.Add(rows);
    const PreparedReport r = PrepareReport(def, data);
    // 20 rows at 8 to a page give pages of 8, 8 and 4 rows.
    ASSERT_EQ(r.PageCount(), 3);
    // 10 margin + 10 header = 20 for the first row, and seven rows of 7 mm come before the eighth,
    // giving 69. It ends at 76; another 7 mm would pass the limit of 80.
    EXPECT_DOUBLE_EQ(TopOf(r, 0, "Linha 8 (8)"), 20 + 7 * 7);
    // The number in parentheses is [Line#], which goes on across the page break instead of
    // starting again at 1.
    EXPECT_DOUBLE_EQ(TopOf(r, 1, "Linha 9 (9)"), 20);
    EXPECT_DOUBLE_EQ(TopOf(r, 1, "Cabeçalho"), 10);
    EXPECT_DOUBLE_EQ(TopOf(r, 2, "Linha 17 (17)"), 20);
    EXPECT_EQ(ItemsWithText(r, 2, "Página 3 de 3").size(), 1u);
    EXPECT_EQ(ItemsWithText(r, 1, "Página 2 de 3").size(), 1u);
    // Page totals start again on every page: 1..8, 9..16, 17..20.
    EXPECT_EQ(ItemsWithText(r, 0, "Nesta página: 36").size(), 1u);
    // 9 + 10 + ... + 16 = 100. Row 9 caused the break, so it has to count on the page where it
    // lands; adding it before the break would make the first page read 45.
    EXPECT_EQ(ItemsWithText(r, 1, "Nesta página: 100").size(), 1u);
    EXPECT_EQ(ItemsWithText(r, 2, "Nesta página: 74").size(), 1u);
}

TEST_F(ReportEngine, PrintsDetailRowsUnderTheirMasterWithTotals) {
    ReportDefinition def;
    DataBand pedidos;
    pedidos.dataset = "Pedidos";
    pedidos.detail.height = 6;
    pedidos.detail.Add(Element::Text(0, 0, 60, 5, "Pedido [ID]"));
    DataBand itens;
    itens.dataset = "Itens";
    // Links the two bands: under the current Pedidos row come the Itens rows whose PEDIDO equals
    // its ID.
    itens.masterField = "ID";
    itens.detailField = "PEDIDO";
    itens.header.height = 5;
    // The prefix reaches the master's current row from inside the linked band; Itens itself has no
    // field called ID.
    itens.header.Add(Element::Text(5, 0, 60, 5, "Itens do pedido [Pedidos.ID]"));
    itens.detail.height = 5;
    itens.detail.Add(Element::Text(5, 0, 60, 5, "[PRODUTO]"));
    itens.detail.Add(Element::Text(70, 0, 30, 5, "[VALOR]").Format(",#0.00"));
    itens.footer.height = 5;
    itens.footer.Add(Element::Text(70, 0, 30, 5, "[TotalPedido]").Format(",#0.00"));
    // Held by the linked band, so it restarts for each order: 24.99 + 1.0001 prints 25,99 for
    // order 1, and order 3 shows its own 10,50.
    itens.aggregates = {{"TotalPedido", AggregateKind::Sum, "VALOR", {}}};
    // push_back stores a copy, so a change made to itens after this line would not reach the
    // report. The inner band must be finished before the outer one is pushed.
    pedidos.details.push_back(itens);
    def.masters.push_back(pedidos);
    def.summary.height = 5;
    def.summary.Add(Element::Text(70, 0, 30, 5, "[TotalItens]").Format(",#0.00"));
    // Held by the report and tied to Itens by its last field, so it adds the lines of all orders:
    // 25.9901 + 10.50 = 36.4901, printed as 36,49.
    def.aggregates = {{"TotalItens", AggregateKind::Sum, "VALOR", "Itens"}};

    ReportData data;
    auto p = std::make_shared<ReportDataset>("Pedidos", QStringList{"ID"});
    p->AppendRow({1});
    p->AppendRow({2});
    p->AppendRow({3});
    auto i = std::make_shared<ReportDataset>("Itens", QStringList{"PEDIDO", "PRODUTO", "VALOR"});
    // Raw amounts count ten-thousandths: 105000 is 10.50 and 10001 is 1.0001. The line of order 3
    // comes first, which shows that lines are picked by key and not by their place in the dataset.
    i->AppendRow({3, QString("CAFÉ"), QVariant::fromValue(Currency::FromRaw(105000))});
    i->AppendRow({1, QString("ARROZ"), QVariant::fromValue(Currency::FromRaw(249900))});
    i->AppendRow({1, QString("FEIJÃO"), QVariant::fromValue(Currency::FromRaw(10001))});
    data.Add(p).Add(i);
    const PreparedReport r = PrepareReport(def, data);
    // Order 2 has no lines, so neither the header nor the footer of its linked band appears.
    // Comparing the whole page also catches extra or misplaced text.
    EXPECT_EQ(r.PageText(0).toStdString(),
              "Pedido 1\nItens do pedido 1\nARROZ\n24,99\nFEIJÃO\n1,00\n25,99\n"
              "Pedido 2\n"
              "Pedido 3\nItens do pedido 3\nCAFÉ\n10,50\n10,50\n"
              "36,49");
}

TEST_F(ReportEngine, KeepsAGroupTogetherAndRepeatsItsHeader) {
    ReportDefinition def;
    def.page.height = 100;  // 80 mm of data area
    DataBand band;
    band.dataset = "Linhas";
    Group g;
    g.field = "G";
    g.header.height = 10;
    g.header.Add(Element::Text(0, 0, 50, 5, "Grupo [G]"));
    // Moves the group to a new page when it does not fit in the rest of this one but would fit on
    // an empty page.
    g.keepTogether = true;
    g.repeatHeader = true;
    band.groups.push_back(g);
    band.detail.height = 10;
    band.detail.Add(Element::Text(0, 0, 50, 5, "Linha [N]"));
    def.masters.push_back(band);
    ReportData data;
    auto rows = std::make_shared<ReportDataset>("Linhas", QStringList{"G", "N"});
    // A: header and 3 rows, 40 mm; B: header and 4 rows, 50 mm; C: header and 9 rows,
    // 100 mm, more than a page.
    int n = 0;
    // ++n numbers the rows through the groups: A gets 1 to 3, B gets 4 to 7 and C gets 8 to 16,
    // which tells which group a line number below belongs to.
    for (int k = 0; k < 3; ++k)
        rows->AppendRow({QString("A"), ++n});
    for (int k = 0; k < 4; ++k)
        rows->AppendRow({QString("B"), ++n});
    for (int k = 0; k < 9; ++k)
        rows->AppendRow({QString("C"), ++n});
    data.Add(rows);
    const PreparedReport r = PrepareReport(def, data);
    // B needs 50 mm where 40 remain: a new page. C cannot fit any page, so it starts right
    // after B and goes on on the next page, under its header again.
    EXPECT_DOUBLE_EQ(TopOf(r, 0, "Grupo A"), 10);
    // 10 margin + 10 header + two rows of 10 = 40. The group ends at 50, leaving 40 mm before the
    // limit of 90.
    EXPECT_DOUBLE_EQ(TopOf(r, 0, "Linha 3"), 40);
    EXPECT_DOUBLE_EQ(TopOf(r, 1, "Grupo B"), 10);
    EXPECT_DOUBLE_EQ(TopOf(r, 1, "Grupo C"), 60);
    // The header of C at 60, row 8 at 70 and row 9 at 80 fill the page up to 90, so row 10 opens
    // the next page at 20, below the repeated header.
    EXPECT_DOUBLE_EQ(TopOf(r, 1, "Linha 9"), 80);
    EXPECT_DOUBLE_EQ(TopOf(r, 2, "Grupo C"), 10);
    EXPECT_DOUBLE_EQ(TopOf(r, 2, "Linha 10"), 20);
}

TEST_F(ReportEngine, AGroupTallerThanAPagePrintsAsIfNotKeptTogether) {
    // Orders grouped by situation (kept together, a count and a sum in the footer) with their
    // lines in a linked detail band grouped by type; the second situation fills more than two
    // pages, so keeping it together cannot move it.
    auto definition = [](bool keep) {
        // Builds a fresh definition per call in which keepTogether alone depends on the argument,
        // so a difference between the two reports can come from nothing else.
        ReportDefinition def;
        def.page.height = 100;
        def.pageFooter.height = 5;
        def.pageFooter.Add(Element::Text(0, 0, 50, 5, "[Page#]/[TotalPages#]"));
        DataBand orders;
        orders.dataset = "Ordens";
        Group g;
        g.field = "SIT";
        g.keepTogether = keep;
        g.repeatHeader = true;
        g.header.height = 5;
        g.header.Add(Element::Text(0, 0, 50, 5, "Situacao [SIT]"));
        g.aggregates = {{"Qtd", AggregateKind::Count, "ID", {}},
                        {"Soma", AggregateKind::Sum, "VALOR", {}}};
        g.footer.height = 5;
        g.footer.Add(Element::Text(0, 0, 90, 5, "[Qtd] ordens, [Soma] ate a linha [Line#]"));
        orders.groups.push_back(g);
        orders.detail.height = 5;
        orders.detail.Add(Element::Text(0, 0, 50, 5, "Ordem [ID] linha [Line#]"));
        DataBand lines;
        lines.dataset = "Linhas";
        lines.masterField = "ID";
        lines.detailField = "ID";
        Group tipo;
        tipo.field = "TIPO";
        tipo.header.height = 5;
        tipo.header.Add(Element::Text(5, 0, 50, 5, "Tipo [TIPO]"));
        lines.groups.push_back(tipo);
        lines.detail.height = 5;
        lines.detail.Add(Element::Text(10, 0, 50, 5, "[DESCR] [Line#]"));
        orders.details.push_back(lines);
        def.masters.push_back(orders);
        return def;
    };
    ReportData data;
    auto ordens = std::make_shared<ReportDataset>("Ordens", QStringList{"ID", "SIT", "VALOR"});
    auto linhas = std::make_shared<ReportDataset>("Linhas", QStringList{"ID", "TIPO", "DESCR"});
    // The data area is 100 - 20 - 5 = 75 mm. The first situation needs 65 mm and fits; the second
    // needs 220 mm: 9 order rows, 18 lines, 15 type headers and its own header and footer, 5 mm
    // apiece.
    const int perSituation[] = {2, 9};
    int id = 0;
    for (int s = 0; s < 2; ++s) {
        for (int k = 0; k < perSituation[s]; ++k) {
            ++id;
            ordens->AppendRow(
                {id, QString(QChar('A' + s)), QVariant::fromValue(Currency::FromInt(id))});
            // Orders get one to three lines: id 3 has one, id 4 two, id 5 three. The first is of
            // type 800 and the rest of type 801, so an order with more than one line prints two
            // type headers.
            for (int l = 0; l < 1 + id % 3; ++l)
                linhas->AppendRow({id, QString(l < 1 ? "800" : "801"), QString("P%1").arg(l)});
        }
    }
    data.Add(ordens);
    data.Add(linhas);
    const PreparedReport kept = PrepareReport(definition(true), data);
    const PreparedReport plain = PrepareReport(definition(false), data);
    ASSERT_GE(plain.PageCount(), 3);
    // Page and item counts are asserted, not just expected, because the loops index both reports
    // with the same subscripts.
    ASSERT_EQ(kept.PageCount(), plain.PageCount());
    for (int p = 0; p < plain.PageCount(); ++p) {
        // The texts carry line numbers, counts and sums, so a counter thrown off by keepTogether
        // shows up here even if the bands stay in place.
        EXPECT_EQ(kept.PageText(p), plain.PageText(p)) << "page " << p;
        ASSERT_EQ(kept.Page(p).items.size(), plain.Page(p).items.size());
        for (size_t i = 0; i < plain.Page(p).items.size(); ++i)
            EXPECT_EQ(kept.Page(p).items[i].rect, plain.Page(p).items[i].rect);
    }
    // VALOR equals the id, and ids 3 to 11 form the second situation, so the sum is 3 + 4 + ... +
    // 11 = 63. The footer must cover the whole group although page breaks split it.
    EXPECT_NE(plain.PageText(plain.PageCount() - 1).indexOf("9 ordens, 63 "), -1);
}

TEST_F(ReportEngine, StretchesABandForLongText) {
    ReportDefinition def;
    DataBand band;
    band.dataset = "Obs";
    band.detail.height = 5;
    // With Stretch the 5 mm are a starting height: the text wraps within 40 mm and the band grows
    // with it.
    band.detail.Add(Element::Text(0, 0, 40, 5, "[TEXTO]").Stretch());
    def.masters.push_back(band);
    ReportData data;
    auto rows = std::make_shared<ReportDataset>("Obs", QStringList{"TEXTO"});
    rows->AppendRow({QString("palavra ").repeated(40)});
    rows->AppendRow({QString("curta")});
    data.Add(rows);
    const PreparedReport r = PrepareReport(def, data);
    const PreparedItem& longText = r.Page(0).items.at(0);
    const PreparedItem& shortText = r.Page(0).items.at(1);
    EXPECT_GT(longText.rect.height(), 15);
    // The element fills its band, so the next row has to start at the grown bottom and not at 10 +
    // 5 = 15.
    EXPECT_DOUBLE_EQ(shortText.rect.top(), longText.rect.bottom());
}

TEST_F(ReportEngine, RefusesUnknownReferencesAndStopsWhenCancelled) {
    ReportDefinition def = CustomerReport();
    // The unknown name sits in the summary, the last band of the data, and must still end in
    // ReportError.
    def.summary.Add(Element::Text(0, 0, 10, 5, "[NAO_EXISTE]"));
    EXPECT_THROW(PrepareReport(def, CustomerData(3, 3)), ReportError);
    int asked = 0;
    PrepareOptions options;
    // Answers false twice and true the third time, so the generation has to ask at least three
    // times; 2000 rows give it room for that.
    options.cancelled = [&] { return ++asked > 2; };
    // ReportCancelled derives from ReportError, so naming the derived type is what tells a
    // cancelled run from a failed one.
    EXPECT_THROW(PrepareReport(CustomerReport(), CustomerData(2000, 50), options), ReportCancelled);
    ReportData missing;
    EXPECT_THROW(PrepareReport(CustomerReport(), missing), ReportError);
}

TEST_F(ReportEngine, SearchFindsTextAcrossPages) {
    const PreparedReport r = PrepareReport(CustomerReport(), CustomerData(120, 25));
    // The printed text is CLIENTE 99, so this hit shows that the search ignores case.
    const TextHit first = r.Find("cliente 99");
    ASSERT_TRUE(first.Found());
    EXPECT_EQ(r.ItemText(r.Page(first.page).items[static_cast<size_t>(first.item)]), "CLIENTE 99");
    // Passing the earlier hit makes the search go on from there. The word is just part of the
    // footer text, so a partial match is enough.
    const TextHit second = r.Find("Página", first);
    ASSERT_TRUE(second.Found());
    EXPECT_TRUE(r.Find("inexistente").page < 0);
}

TEST_F(ReportEngine, SideStripOnTheFirstPageAndBandsThatTakeItsRoomLater) {
    // Rows that fill three pages beside a 20 mm strip on page 1; a header repeated to the end,
    // the summary on a page of its own.
    for (bool right : {false, true}) {
        // Both strip sides go through the same body. On a 297 mm wide sheet with 10 mm margins,
        // the 20 mm strip starts at 10 on the left or at 297 - 10 - 20 = 267 on the right.
        ReportDefinition d;
        d.page = PageSetup{297, 210, 10, 10, 10, 10};
        d.sideStrip.width = 20;
        d.sideStrip.right = right;
        d.sideStrip.band.Add(Element::Text(2, 5, 10, 5, "CANHOTO"));
        d.pageHeader.height = 10;
        d.pageHeader.Add(Element::Text(0, 0, 100, 5, "CABEÇALHO"));
        // On pages without the strip the box shifts by 10 and widens by 20; the page header prints
        // on both kinds of page, so both cases can be compared.
        d.pageHeader.Add(Element::Rect(50, 0, 100, 5).WithoutStrip(10, 20).Named("caixa"));
        DataBand linhas;
        linhas.dataset = "Linhas";
        linhas.header.height = 6;
        linhas.header.Add(Element::Text(0, 0, 50, 5, "TÍTULOS"));
        linhas.repeatHeader = true;
        // Keeps the titles coming on pages that follow the last row, which is what puts them on
        // the summary's page.
        linhas.repeatHeaderToEnd = true;
        linhas.detail.height = 5;
        linhas.detail.Add(Element::Text(0, 0, 30, 5, "[N]").Stretch());
        linhas.detail.Add(Element::Line(40, 0, 40, 5).ToBandBottom().Named("divisor"));
        d.masters.push_back(linhas);
        d.summary.startNewPage = true;
        d.summary.height = 5;
        d.summary.Add(Element::Text(0, 0, 50, 5, "RESUMO"));
        ReportData data;
        auto rows = std::make_shared<ReportDataset>("Linhas", QStringList{"N"});
        for (int i = 1; i <= 60; ++i) {
            // Row 2 has to wrap in its 30 mm column, so its band grows while its neighbours stay
            // at 5 mm.
            rows->AppendRow({i == 2 ? QString("LINHA LONGA QUE OCUPA VÁRIAS LINHAS DA CÉLULA")
                                    : QString("L%1").arg(i)});
        }
        data.Add(rows);
        const PreparedReport r = PrepareReport(d, data);
        // 210 - 20 margins - 10 header - 6 titles leaves 174 mm a page. The rows need at least 300
        // mm, so two pages or more, and the summary adds its own.
        ASSERT_GE(r.PageCount(), 3) << right;
        // A strip on the left pushes the bands to 10 + 20 = 30; one on the right leaves them at
        // the margin.
        const double bandLeft = right ? 10 : 30;
        // Page 1: the strip at its side, the bands beside it.
        const auto strip = ItemsWithText(r, 0, "CANHOTO");
        ASSERT_EQ(strip.size(), 1u);
        EXPECT_DOUBLE_EQ(strip.front()->rect.left(), (right ? 297 - 10 - 20 : 10) + 2);
        EXPECT_DOUBLE_EQ(strip.front()->rect.top(), 15);
        EXPECT_DOUBLE_EQ(ItemsWithText(r, 0, "CABEÇALHO").front()->rect.left(), bandLeft);
        for (int p = 1; p < r.PageCount(); ++p) {
            EXPECT_TRUE(ItemsWithText(r, p, "CANHOTO").empty()) << p;
            EXPECT_DOUBLE_EQ(ItemsWithText(r, p, "CABEÇALHO").front()->rect.left(), 10) << p;
            // The titles head every page, the summary's own page too.
            EXPECT_EQ(ItemsWithText(r, p, "TÍTULOS").size(), 1u) << p;
        }
        EXPECT_EQ(ItemsWithText(r, r.PageCount() - 1, "RESUMO").size(), 1u);
        EXPECT_TRUE(ItemsWithText(r, r.PageCount() - 1, "L60").empty());
        // The marked box moves and widens where the strip is absent.
        for (int p = 0; p < 2; ++p) {
            for (const PreparedItem& i : r.Page(p).items) {
                if (i.element->name == "caixa") {
                    // On page 1 the box lies 50 from the left edge of the band. Later that edge is
                    // 10 and the shift gives 10 + 50 + 10 = 70, with a width of 100 + 20 = 120.
                    EXPECT_DOUBLE_EQ(i.rect.left(), p == 0 ? bandLeft + 50 : 10 + 50 + 10);
                    EXPECT_DOUBLE_EQ(i.rect.width(), p == 0 ? 100 : 120);
                }
            }
        }
        // Dividers reach the bottom of their row, the grown one too.
        std::vector<double> heights;
        for (const PreparedItem& i : r.Page(0).items) {
            if (i.element->name == "divisor") {
                heights.push_back(i.rect.height());
            }
        }
        // Items come in row order, so index 1 is the long row. The assertion guards the three
        // subscripts below.
        ASSERT_GE(heights.size(), 3u);
        EXPECT_DOUBLE_EQ(heights[0], 5);
        EXPECT_GT(heights[1], 5);
        EXPECT_DOUBLE_EQ(heights[2], 5);
    }
}

}  // namespace
}  // namespace platform::report
