/*
 * Builds the printed production order and shows it in a preview tab. Relatorio describes the
 * layout: a band for the order, a band with one row for each component, and a summary. Carregar
 * fills it with data, and the names in brackets in the layout must match the columns, totals and
 * variable that the two methods define. The preview tab fetches the order through a replaceable
 * query and passes the result to Carregar whenever a report is created.
 */
#include "products/production/ui/impressao_producao.h"

#include "products/documents/ui/elementos_impressao.h"
#include "products/documents/ui/previa_documento.h"
#include "products/reports/ui/layout_relatorios_produto.h"

namespace products {

using platform::base::Currency;
using platform::report::AggregateKind;
using platform::report::Element;
using platform::report::HAlign;

namespace {

const TElementosImpressao kElementos(8, 4.5);
const QString kNumero = TElementosImpressao::kNumero;

// These two helpers tie the texts and numbers to the same kElementos, so a band states only
// position, width and content. Numero also fixes the number format.
Element Texto(double x, double y, double w, const QString& t, bool negrito = false) {
    return kElementos.Texto(x, y, w, t, negrito);
}

Element Numero(double x, double y, double w, const QString& t, bool negrito = false) {
    return kElementos.Numero(x, y, w, t, kNumero, negrito);
}

}  // namespace

// Positions count from the left edge of a band whose rules run to 190; elements on the right end
// exactly there, such as 156 + 34.
platform::report::ReportDefinition TdmImpressaoProducao::Relatorio() {
    auto r = relatorios::RelatorioBase(QStringLiteral("relProducao"),
                                       QString::fromUtf8("ORDEM DE PRODUÇÃO"));
    // The order.
    platform::report::DataBand ordem;
    ordem.dataset = QStringLiteral("DBProducao");
    auto& b = ordem.detail;
    // The labels stand at 10, the values at 14.5 and the closing rule at 20, so the height of 21
    // holds them all. Another line of fields needs both the rule and the height moved.
    b.height = 21;
    b.Add(Texto(0, 0.5, 16, QString::fromUtf8("Número:"), true));
    b.Add(Texto(16, 0.5, 20, QStringLiteral("[ID_PRODUCAO]"), true));
    b.Add(Texto(40, 0.5, 60, QString::fromUtf8("Descrição do Produto"), true));
    // One element can mix fixed text with several fields; the brackets mark the columns of
    // DBProducao.
    b.Add(Texto(40, 5, 150, QStringLiteral("[ID_PRODUTO] - [PROD_DESCRICAO]")));
    b.Add(Texto(0, 10, 28, QStringLiteral("Quantidade"), true).Align(HAlign::Right));
    b.Add(Texto(32, 10, 24, QStringLiteral("Cadastro"), true));
    b.Add(Texto(58, 10, 24, QStringLiteral("Fechamento"), true));
    b.Add(Texto(84, 10, 24, QString::fromUtf8("Fabricação"), true));
    b.Add(Texto(120, 10, 32, QStringLiteral("Vlr Venda"), true).Align(HAlign::Right));
    b.Add(Texto(156, 10, 34, QStringLiteral("Total Venda"), true).Align(HAlign::Right));
    // Each value repeats the x and width of its label above, and the labels of numbers are aligned
    // right to match. Move both together.
    b.Add(Numero(0, 14.5, 28, QStringLiteral("[QUANT_PRODUZIDA]")));
    b.Add(kElementos.Data(32, 14.5, 24, QStringLiteral("[DT_CADASTRO]")));
    b.Add(kElementos.Data(58, 14.5, 24, QStringLiteral("[DT_FECHAMENTO]")));
    b.Add(kElementos.Data(84, 14.5, 24, QStringLiteral("[DT_FABRICACAO]")));
    b.Add(Numero(120, 14.5, 32, QStringLiteral("[PROD_VLRUNITARIO]")));
    b.Add(Numero(156, 14.5, 34, QStringLiteral("[TOTAL_VENDA]")));
    b.Add(Element::Line(0, 20, 190, 20, 0.3));
    r.masters.push_back(std::move(ordem));

    // The components.
    platform::report::DataBand itens;
    itens.dataset = QStringLiteral("DBProducaoItens");
    itens.header.height = 11;
    itens.header.Add(Texto(0, 0.5, 60, QStringLiteral("Insumos"), true));
    // Each entry gives caption, x, width and a flag that is true for the numeric columns. The
    // columns touch without gaps: 16 + 62 = 78, 78 + 14 = 92, 92 + 18 = 110, then four of 20 up to
    // 190. The detail fields below repeat these positions, so a changed width must be changed
    // there too.
    kElementos.Titulos(itens.header, 5.5,
                       {{"Código", 0, 16, false},
                        {"Descrição", 16, 62, false},
                        {"Unidade", 78, 14, false},
                        {"Quantidade", 92, 18, true},
                        {"Vlr Custo", 110, 20, true},
                        {"Total Custo", 130, 20, true},
                        {"Vlr Venda", 150, 20, true},
                        {"Total Venda", 170, 20, true}});
    itens.header.Add(Element::Line(0, 10.5, 190, 10.5, 0.2));
    itens.detail.height = 4.5;
    // Covers the whole row, so its 190 by 4.5 must follow the band's width and height.
    itens.detail.Add(relatorios::FundoLinhaPar(190, 4.5));
    itens.detail.Add(Texto(0, 0, 16, QStringLiteral("[ID_PRODUTO]")));
    itens.detail.Add(Texto(16, 0, 62, QStringLiteral("[PROD_DESCRICAO]")));
    itens.detail.Add(Texto(78, 0, 14, QStringLiteral("[PROD_IDUNIDADE]")));
    itens.detail.Add(Numero(92, 0, 18, QStringLiteral("[QUANTIDADE]")));
    itens.detail.Add(Numero(110, 0, 20, QStringLiteral("[PROD_VLRCOMPRA]")));
    itens.detail.Add(Numero(130, 0, 20, QStringLiteral("[TT_COMPRA]")));
    itens.detail.Add(Numero(150, 0, 20, QStringLiteral("[PROD_VLRUNITARIO]")));
    itens.detail.Add(Numero(170, 0, 20, QStringLiteral("[TT_VENDA]")));
    // Keeps the band, with its captions, for an order that has no components.
    itens.printIfEmpty = true;
    r.masters.push_back(std::move(itens));

    // itens has just been moved from, so its own dataset field can no longer supply the name.
    const QString dsItens = QStringLiteral("DBProducaoItens");
    // Sums over the component rows, known to the summary by these names. SomaCusto adds the
    // PROD_VLRCOMPRA column and the other two add row totals.
    r.aggregates = {{QStringLiteral("SomaCusto"), AggregateKind::Sum,
                     QStringLiteral("PROD_VLRCOMPRA"), dsItens},
                    {QStringLiteral("SomaTotalCusto"), AggregateKind::Sum,
                     QStringLiteral("TT_COMPRA"), dsItens},
                    {QStringLiteral("SomaTotalVenda"), AggregateKind::Sum,
                     QStringLiteral("TT_VENDA"), dsItens}};
    auto& s = r.summary;
    s.height = 33;
    s.Add(Element::Line(0, 0.5, 190, 0.5, 0.3));
    // Each sum uses the x and width of its column in the component band, which puts it right under
    // the figures it adds up.
    s.Add(Numero(110, 1, 20, QStringLiteral("[SomaCusto]"), true));
    s.Add(Numero(130, 1, 20, QStringLiteral("[SomaTotalCusto]"), true));
    s.Add(Numero(170, 1, 20, QStringLiteral("[SomaTotalVenda]"), true));
    s.Add(Texto(0, 8, 60, QStringLiteral("RESUMO"), true));
    s.Add(Texto(0, 13, 50, QString::fromUtf8("Custo da produção......:")));
    s.Add(Numero(50, 13, 30, QStringLiteral("[SomaTotalVenda]")));
    s.Add(Texto(0, 17.5, 50, QStringLiteral("Total para venda.......:")));
    // In the summary the order's fields carry the data set's name, unlike inside the order's own
    // band.
    s.Add(Numero(50, 17.5, 30, QStringLiteral("[DBProducao.TOTAL_VENDA]")));
    s.Add(Texto(0, 22, 50, QStringLiteral("Receita bruta..........:")));
    s.Add(Numero(50, 22, 30, QStringLiteral("[DBProducao.RECEITA_BRUTA]")));
    s.Add(Texto(0, 26.5, 50, QStringLiteral("Receita bruta % .......:")));
    // The variable arrives as text already formatted by Carregar, so it is placed as text and
    // aligned right by hand to line up with the numbers above.
    s.Add(Texto(50, 26.5, 30, QStringLiteral("[PercentualVenda] %")).Align(HAlign::Right));
    return r;
}

// The share of the order's sale total that remains after subtracting the components' sale totals.
// With a total of 200 and components of 50 and 30, it is 120 * 100 / 200 = 60. It turns negative
// when the components add up to more than the order.
double TdmImpressaoProducao::PercentualVenda(const TDadosImpressaoProducao& d) {
    // A zero total would be the divisor below, so it gives 0 instead.
    if (d.TotalVenda == Currency())
        return 0;
    Currency itens;
    for (const TItemImpressaoProducao& i : d.Itens)
        itens += i.TotalVenda;
    return (d.TotalVenda - itens).ToDouble() * 100 / d.TotalVenda.ToDouble();
}

framework::TRelatorioPtr TdmImpressaoProducao::Carregar(const TDadosImpressaoProducao& d) const {
    // The same sum as in PercentualVenda, so the gross revenue and its percentage start from the
    // same difference. A change to one must be made in the other.
    Currency itens;
    for (const TItemImpressaoProducao& i : d.Itens)
        itens += i.TotalVenda;
    auto ordem = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("DBProducao"),
        QStringList{"ID_PRODUCAO", "DT_CADASTRO", "DT_FABRICACAO", "DT_FECHAMENTO", "ID_PRODUTO",
                    "PROD_DESCRICAO", "QUANT_PRODUZIDA", "PROD_VLRUNITARIO", "TOTAL_VENDA",
                    "RECEITA_BRUTA"});
    // The single row of the order; its values go by position and must keep the order of the column
    // names above.
    ordem->AppendRow({d.Codigo, DataOuNula(d.Cadastro), DataOuNula(d.Fabricacao),
                      DataOuNula(d.Fechamento), d.Produto, d.Descricao, d.Quantidade,
                      QVariant::fromValue(d.ValorVenda), QVariant::fromValue(d.TotalVenda),
                      QVariant::fromValue(d.TotalVenda - itens)});
    // Here too the values added in the loop must follow this column order. It differs from the
    // printed one, with the quantity before the unit, which does no harm because the layout finds
    // fields by name.
    auto linhas =
        relatorios::DatasetLinhas(QStringLiteral("DBProducaoItens"),
                                  {"ID_PRODUTO", "PROD_DESCRICAO", "QUANTIDADE", "PROD_IDUNIDADE",
                                   "PROD_VLRCOMPRA", "TT_COMPRA", "PROD_VLRUNITARIO", "TT_VENDA"});
    for (const TItemImpressaoProducao& i : d.Itens)
        relatorios::AdicionarLinha(
            *linhas, {i.Produto, i.Descricao, i.Quantidade, i.Unidade,
                      QVariant::fromValue(i.ValorCompra), QVariant::fromValue(i.TotalCompra),
                      QVariant::fromValue(i.ValorVenda), QVariant::fromValue(i.TotalVenda)});
    // The description is filled in last, so a "%1" inside it is printed as it is and not replaced
    // by the code.
    auto r = relatorios::NovoRelatorio(Relatorio(),
                                       QStringLiteral("[ %1 ] - %2").arg(d.Codigo).arg(d.Descricao),
                                       QString::fromUtf8("Produção %1").arg(d.Codigo));
    // Formatted for Brazil whatever the machine's locale, so 60 becomes "60,00". The name must
    // match the one in brackets in the summary.
    r->Dados.variables.insert(
        QStringLiteral("PercentualVenda"),
        QLocale(QLocale::Portuguese, QLocale::Brazil).toString(PercentualVenda(d), 'f', 2));
    r->Dados
        .Add(relatorios::DatasetEmpresa(d.EmpresaNome, d.EmpresaEndereco, d.EmpresaNumero,
                                        d.EmpresaComplemento))
        .Add(ordem)
        .Add(linhas);
    return r;
}

// Starts with the database query, so the tab works without a call to DefinirConsulta.
TfrmPreviaImpressaoProducao::TfrmPreviaImpressaoProducao(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent),
      FConsulta(std::make_shared<TConsultaImpressaoProducaoFireDAC>()) {
    setObjectName(QStringLiteral("frmPreviaImpressaoProducao"));
    setWindowTitle(QString::fromUtf8("Ordem de Produção"));
}

TfrmPreviaImpressaoProducao* TfrmPreviaImpressaoProducao::Exibir(int Codigo) {
    return ExibirPreviaDocumento<TfrmPreviaImpressaoProducao>(QStringLiteral("btnProducao"),
                                                              Codigo);
}

// Takes effect from the next report created. The query must not be null, because CriarRelatorio
// dereferences it without a check.
void TfrmPreviaImpressaoProducao::DefinirConsulta(
    std::shared_ptr<IConsultaImpressaoProducao> Consulta) {
    FConsulta = std::move(Consulta);
}

// The order is queried again on each call, so a new report shows the data as stored at that
// moment.
framework::TRelatorioPtr TfrmPreviaImpressaoProducao::CriarRelatorio() {
    return FRelatorio.Carregar(ConsultarImpressaoProducao(*FConsulta, FCodigo));
}

}  // namespace products
