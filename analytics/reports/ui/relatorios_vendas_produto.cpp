/*
 * Builds three product reports: sales line by line, sales summed by product, and purchases set
 * against sales. Each layout is a single band whose columns come from a table of positions,
 * followed by a summary of totals; the two sales reports share the block with gross subtotal,
 * discounts and net total. The Carregar methods join a layout to datasets filled from data already
 * read, and layout and data meet only through dataset and field names. Figures the summaries need
 * are either aggregates declared in the layout or fields computed while the rows are filled.
 */
#include "analytics/reports/ui/relatorios_vendas_produto.h"

#include "analytics/reports/ui/elementos_relatorio.h"
#include "framework/forms/ui/relatorio_padrao.h"

namespace analytics {

using elementos::Legenda;
using elementos::Texto;
using platform::base::Currency;
using platform::report::Aggregate;
using platform::report::AggregateKind;
using platform::report::DataBand;
using platform::report::Element;
using platform::report::HAlign;

namespace {

// Each name ties a band and its aggregates to the dataset that a Carregar fills, so both sides use
// the constant.
const QString kAnalitico = QStringLiteral("DBProdutosVendasAnalitico");
const QString kSintetico = QStringLiteral("DBProdutosVendasSintetico");
const QString kDesconto = QStringLiteral("DBProdutosVendasDesconto");
const QString kComprasVendas = QStringLiteral("DBProdutosComprasVendas");
const QString kMoeda = QStringLiteral(",0.00");
// Quantity times the current purchase price ("Total Custo"), which the engine cannot work out.
const QString kTotalCusto = QStringLiteral("calc_TOTAL_CUSTO");

// One column of a report, serving both the heading cell and the cell of each line. The texts are
// pointers to UTF-8 literals and are not owned.
struct TColuna {
    const char* legenda;
    const char* texto;  // the line's template
    // Left edge and width, in the same units as the page width given to Colunas.
    double x, w;
    // Aligns heading and value to the right and also gives the value the money format. A number
    // that must not have that format is marked false and aligned afterwards by the caller.
    bool numero;
};

// Fills an empty band from the table, one heading cell and one line cell per column. Because cells
// are added in table order, the callers can reach a column later by its index in both
// header.elements and detail.elements.
void Colunas(DataBand& b, const std::vector<TColuna>& colunas, double largura) {
    b.repeatHeader = true;
    b.header.height = 6;
    b.detail.height = 4.5;
    for (const TColuna& c : colunas) {
        Element h = Legenda(c.x, 0.5, c.w, QString::fromUtf8(c.legenda));
        Element d = Texto(c.x, 0, c.w, QString::fromUtf8(c.texto));
        // Align and Format change the element itself, so they come before the element is added to
        // the band.
        if (c.numero) {
            h.Align(HAlign::Right);
            d.Format(kMoeda).Align(HAlign::Right);
        }
        b.header.Add(h);
        b.detail.Add(d);
    }
    // The rule goes in after all the headings, so that it does not shift their indexes.
    b.header.Add(Element::Line(0, 5.5, largura, 5.5, 0.3));
}

// A bold money total. The name must be that of an aggregate declared by the report, so
// "TotalCusto" becomes the template [TotalCusto].
Element Soma(double x, double w, const QString& nome, double y = 1) {
    return Texto(x, y, w, QStringLiteral("[%1]").arg(nome), true)
        .Format(kMoeda)
        .Align(HAlign::Right);
}

// "Subtotal bruto", "Descontos concedidos" and "Total de vendas" under each other, right.
void Totais(platform::report::Band& b, double x, double w, double y) {
    // The labels take the 40 to the left of x, so x must be at least 40. With x at 250 they run
    // from 210 to 250 and the values start at 250.
    const double rotulo = 40;
    b.Add(Legenda(x - rotulo, y, rotulo, QStringLiteral("Subtotal bruto")).Align(HAlign::Right));
    // Any report that calls this must declare aggregates named SubtotalBruto and TotalVendas,
    // whatever its own fields are called.
    b.Add(Soma(x, w, QStringLiteral("SubtotalBruto"), y));
    b.Add(Legenda(x - rotulo, y + 4.5, rotulo, QStringLiteral("Descontos concedidos"))
              .Align(HAlign::Right));
    // The template names the dataset because the discount lives in one of its own, apart from the
    // product lines. The three figures come from separate sources; none is worked out here from
    // the other two.
    b.Add(Texto(x, y + 4.5, w, QStringLiteral("[%1.VL_DESCONTO]").arg(kDesconto), true)
              .Format(kMoeda)
              .Align(HAlign::Right));
    b.Add(
        Legenda(x - rotulo, y + 9, rotulo, QStringLiteral("Total de vendas")).Align(HAlign::Right));
    b.Add(Soma(x, w, QStringLiteral("TotalVendas"), y + 9));
}

// One row with the discount of the whole period, so that the summary can read it as a field in
// either report.
platform::report::DatasetPtr Desconto(const TDadosVendasProduto& Dados) {
    auto d =
        std::make_shared<platform::report::ReportDataset>(kDesconto, QStringList{"VL_DESCONTO"});
    d->AppendRow({QVariant::fromValue(Dados.DescontoPeriodo)});
    return d;
}

}  // namespace

platform::report::ReportDefinition TdmRelatoriosVendasProduto::RelAnalitico() {
    auto r = framework::RelatorioPadrao(
        QStringLiteral("relAnalitico"),
        QString::fromUtf8("RELATÓRIO ANALITICO DE VENDAS POR PERIODO"), true);
    DataBand b;
    b.dataset = kAnalitico;
    // The columns adjoin from 0 to 277, the last one being 258 plus 19. Widening one means moving
    // those to its right and the totals placed under them in the summary.
    Colunas(b,
            {{"Código", "[PRODUTO]", 0, 14, false},
             {"Descrição do Produto", "[PRODUTO_DESCRICAO]", 14, 70, false},
             {"Documento", "[TIPO] [DOCUMENTO]", 84, 24, false},
             {"Cliente", "[CLIENTE] - [CLIENTE_NOME]", 108, 55, false},
             {"Data", "[DATA_EMISSAO]", 163, 20, false},
             {"Quantidade", "[QUANTIDADE]", 183, 20, true},
             {"Custo", "[VALOR_COMPRA]", 203, 18, true},
             {"Total Custo", "[calc_TOTAL_CUSTO]", 221, 20, true},
             {"Venda", "[VALOR_VENDA]", 241, 17, true},
             {"Total Venda", "[VL_TOTAL_ITEM]", 258, 19, true}},
            277);
    // Index 4 is the "Data" column of the table above; a column inserted before it would move the
    // date format to the wrong cell.
    b.detail.elements[4].Format(QStringLiteral("dd/mm/yyyy"));
    r.masters.push_back(b);
    // TotalCusto adds up the cost already multiplied on each line. Lines of 3 at 2.50 and 2 at
    // 4.00 give 7.50 + 8.00 = 15.50, which a sum of VALOR_COMPRA could not show.
    r.aggregates = {
        Aggregate{QStringLiteral("TotalQuantidade"), AggregateKind::Sum,
                  QStringLiteral("QUANTIDADE"), kAnalitico},
        Aggregate{QStringLiteral("TotalCusto"), AggregateKind::Sum, kTotalCusto, kAnalitico},
        Aggregate{QStringLiteral("SubtotalBruto"), AggregateKind::Sum, QStringLiteral("VL_PRODUTO"),
                  kAnalitico},
        Aggregate{QStringLiteral("TotalVendas"), AggregateKind::Sum,
                  QStringLiteral("VL_TOTAL_ITEM"), kAnalitico}};
    r.summary.height = 20;
    r.summary.Add(Element::Line(0, 0.5, 277, 0.5, 0.3));
    // These two totals repeat the position and width of the "Quantidade" and "Total Custo"
    // columns, to stand right under them.
    r.summary.Add(Soma(183, 20, QStringLiteral("TotalQuantidade")));
    r.summary.Add(Soma(221, 20, QStringLiteral("TotalCusto")));
    // Starting at 6, the three rows fall at 6, 10.5 and 15, below the column totals at 1 and
    // inside the summary height of 20. The values end at 250 + 27 = 277, the right edge.
    Totais(r.summary, 250, 27, 6);
    return r;
}

platform::report::ReportDefinition TdmRelatoriosVendasProduto::RelSintetico() {
    auto r =
        framework::RelatorioPadrao(QStringLiteral("relSintetico"),
                                   QString::fromUtf8("RELATÓRIO SINTETICO DE VENDAS POR PERIODO"));
    DataBand b;
    b.dataset = kSintetico;
    Colunas(b,
            {{"Código", "[PRODUTO]", 0, 16, false},
             {"Descrição do Produto", "[DESCRICAO]", 16, 104, false},
             {"Quantidade", "[QUANTIDADE]", 120, 30, true},
             {"Total R$", "[VLR_TOTAL_ITEM]", 150, 40, true}},
            190);
    r.masters.push_back(b);
    // The fields here begin with VLR_ where the detailed report has VL_, but the aggregates keep
    // the same names, which is what lets Totais serve both.
    r.aggregates = {Aggregate{QStringLiteral("TotalQuantidade"), AggregateKind::Sum,
                              QStringLiteral("QUANTIDADE"), kSintetico},
                    Aggregate{QStringLiteral("SubtotalBruto"), AggregateKind::Sum,
                              QStringLiteral("VLR_PRODUTO"), kSintetico},
                    Aggregate{QStringLiteral("TotalVendas"), AggregateKind::Sum,
                              QStringLiteral("VLR_TOTAL_ITEM"), kSintetico}};
    r.summary.height = 20;
    r.summary.Add(Element::Line(0, 0.5, 190, 0.5, 0.3));
    r.summary.Add(Soma(120, 30, QStringLiteral("TotalQuantidade")));
    Totais(r.summary, 150, 40, 6);
    return r;
}

// Analitico selects the layout and also which item list is read. The two must go together, since
// each layout's band looks for its own dataset.
framework::TRelatorioPtr TdmRelatoriosVendasProduto::Carregar(const TDadosVendasProduto& Dados,
                                                              bool Analitico,
                                                              const QString& Titulo) const {
    auto r = framework::NovoRelatorio(Analitico ? RelAnalitico() : RelSintetico(), Titulo,
                                      Analitico ? QStringLiteral("RelProdutoVendaAnalitico")
                                                : QStringLiteral("RelProdutoVendaSintetico"));
    r->Dados.Add(framework::DatasetEmpresa(Dados.RazaoSocial, Dados.Endereco, Dados.Numero,
                                           Dados.Complemento));
    // Added before the choice below because both layouts print the period's discount.
    r->Dados.Add(Desconto(Dados));
    if (Analitico) {
        auto a = std::make_shared<platform::report::ReportDataset>(
            kAnalitico, QStringList{"TIPO", "DATA_EMISSAO", "DOCUMENTO", "CLIENTE", "CLIENTE_NOME",
                                    "PRODUTO", "PRODUTO_DESCRICAO", "QUANTIDADE", "VALOR_COMPRA",
                                    "VALOR_VENDA", "VL_PRODUTO", "VL_TOTAL_ITEM", kTotalCusto});
        // Values follow the column list by position. The last one is the line's cost, quantity
        // times purchase price, under the name that the layout's column and total both use.
        for (const TItemVendasProdutoAnalitico& i : Dados.Analiticos)
            a->AppendRow({i.Tipo, i.Emissao, i.Documento, i.Cliente, i.NomeCliente, i.CodigoProduto,
                          i.DescricaoProduto, QVariant::fromValue(i.Quantidade),
                          QVariant::fromValue(i.ValorCompra), QVariant::fromValue(i.ValorVenda),
                          QVariant::fromValue(i.ValorProduto), QVariant::fromValue(i.TotalItem),
                          QVariant::fromValue(i.Quantidade * i.ValorCompra)});
        r->Dados.Add(a);
        return r;
    }
    auto s = std::make_shared<platform::report::ReportDataset>(
        kSintetico,
        QStringList{"PRODUTO", "DESCRICAO", "QUANTIDADE", "VLR_PRODUTO", "VLR_TOTAL_ITEM"});
    // The rows arrive already summed by product; nothing is grouped or added up here.
    for (const TItemVendasProdutoSintetico& i : Dados.Sinteticos)
        s->AppendRow({i.CodigoProduto, i.DescricaoProduto, QVariant::fromValue(i.Quantidade),
                      QVariant::fromValue(i.ValorProduto), QVariant::fromValue(i.TotalItem)});
    r->Dados.Add(s);
    return r;
}

platform::report::ReportDefinition TdmRelatorioComprasVendasProduto::RelComprasVendasProduto() {
    auto r = framework::RelatorioPadrao(QStringLiteral("relComprasVendasProduto"),
                                        QString::fromUtf8("RELATÓRIO DE COMPRAS X VENDAS"), true);
    // The company, print moment, caption and title head every page, with the columns.
    r.pageHeader = r.title;
    // The title is emptied only after being copied to the page header; left in place, the same
    // elements would belong to both bands.
    r.title = {};
    DataBand b;
    b.dataset = kComprasVendas;
    // The three quantities are marked false to keep them out of the money format that the flag
    // brings with it.
    Colunas(b,
            {{"Código", "[ID_PRODUTO]", 0, 18, false},
             {"Descrição do Produto", "[DESCRICAO]", 18, 100, false},
             {"Qtd. Compra", "[QUANT_COMPRA]", 118, 25, false},
             {"Qtd. Venda", "[QUANT_VENDA]", 143, 25, false},
             {"Qtd. Atual", "[EST_ATUAL]", 168, 25, false},
             {"Total Compra R$", "[VALOR_CUSTO]", 193, 42, true},
             {"Total Venda R$", "[VALOR_VENDA]", 235, 42, true}},
            277);
    // Columns 2 to 4 are the quantities, and are aligned right here in both heading and line. The
    // range depends on the order of the table above.
    for (int i = 2; i <= 4; ++i) {
        b.header.elements[static_cast<size_t>(i)].Align(HAlign::Right);
        b.detail.elements[static_cast<size_t>(i)].Align(HAlign::Right);
    }
    r.masters.push_back(b);
    // The three arrays run in parallel, one entry per summed column, and repeat the edges and
    // widths of columns 2 to 6 in the table. A change there has to be made here too.
    const char* const somas[] = {"QUANT_COMPRA", "QUANT_VENDA", "EST_ATUAL", "VALOR_CUSTO",
                                 "VALOR_VENDA"};
    const double xs[] = {118, 143, 168, 193, 235};
    const double ws[] = {25, 25, 25, 42, 42};
    r.summary.height = 7;
    r.summary.Add(Element::Line(0, 0.5, 277, 0.5, 0.3));
    for (int i = 0; i < 5; ++i) {
        // The prefix keeps the total's name apart from the field it sums: Soma_QUANT_COMPRA adds
        // up QUANT_COMPRA.
        const QString nome = QStringLiteral("Soma_") + QString::fromLatin1(somas[i]);
        r.aggregates.push_back(
            Aggregate{nome, AggregateKind::Sum, QString::fromLatin1(somas[i]), kComprasVendas});
        Element e =
            Texto(xs[i], 1, ws[i], QStringLiteral("[%1]").arg(nome), true).Align(HAlign::Right);
        // Only the last two entries, cost and sales value, are money; the quantities stay without
        // a format, as in their lines.
        if (i >= 3)
            e.Format(kMoeda);
        r.summary.Add(e);
    }
    return r;
}

framework::TRelatorioPtr TdmRelatorioComprasVendasProduto::Carregar(
    const TDadosComprasVendasProduto& Dados, const QString& Titulo) const {
    auto r = framework::NovoRelatorio(RelComprasVendasProduto(), Titulo,
                                      QStringLiteral("RelProdutosCompraVendas"));
    r->Dados.Add(framework::DatasetEmpresa(Dados.RazaoSocial, Dados.Endereco, Dados.Numero,
                                           Dados.Complemento));
    // EST_ATUAL comes last here although it prints before the values: the layout finds fields by
    // name, while the rows below must follow this order.
    auto d = std::make_shared<platform::report::ReportDataset>(
        kComprasVendas, QStringList{"ID_PRODUTO", "DESCRICAO", "QUANT_COMPRA", "QUANT_VENDA",
                                    "VALOR_CUSTO", "VALOR_VENDA", "EST_ATUAL"});
    for (const TItemComprasVendasProduto& i : Dados.Itens)
        d->AppendRow({i.Codigo, i.Descricao, QVariant::fromValue(i.QuantidadeCompra),
                      QVariant::fromValue(i.QuantidadeVenda), QVariant::fromValue(i.Custo),
                      QVariant::fromValue(i.Venda), QVariant::fromValue(i.Estoque)});
    r->Dados.Add(d);
    return r;
}

}  // namespace analytics
