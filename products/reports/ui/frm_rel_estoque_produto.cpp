/*
 * Builds the printed stock report and the tab that asks for it. The tab turns its combos and check
 * boxes into one filter, runs the query it owns with it, and hands the rows, the layout chosen
 * from that filter and a title to the report class. That class assembles the layout from a column
 * table, whose widths place headings, cells and totals, and then loads the rows into a dataset.
 * Layout and data meet by field name, and a row's values meet the field list by position, so a new
 * column needs its field in the table, the list and the row.
 */
#include "products/reports/ui/frm_rel_estoque_produto.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "products/reports/store/consulta_estoque_produto.h"
#include "products/reports/ui/layout_relatorios_produto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QVBoxLayout>

namespace products {

using platform::report::AggregateKind;
using platform::report::BandContext;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::TextStyle;

namespace {

// The layout's row band and the loaded dataset both take their name from this constant, which is
// what ties the rows to the band.
const QString kDataset = QStringLiteral("DBEstoque");
const QString kTresDecimais = QStringLiteral("PROD_UTILIZA3DECIMAIS");

// The report's common text style of 7 points. Headings, captions and totals pass true for bold,
// and the row cells use the default.
TextStyle Estilo(bool negrito = false) {
    TextStyle s;
    s.pointSize = 7;
    s.bold = negrito;
    return s;
}

// The kind of a column settles two things in two places: AdicionarCelula picks the number or date
// format and the cell's alignment, and NovoModelo aligns the heading. A new kind must be handled
// in both, or a heading and its cells can end up on opposite sides.
enum class TTipoColuna { Texto, Codigo, Quantidade, Valor, Data };

// One printed column. The title is UTF-8 text, while the field is plain ASCII and must be spelled
// as in Campos(), because it becomes the "[FIELD]" expression of the cell. The width also moves
// every column to its right.
struct TColuna {
    const char* titulo;
    const char* campo;
    double largura;
    TTipoColuna tipo;
};

// A column's printed value. Quantities show three decimals for products that use them, two
// otherwise.
void AdicionarCelula(platform::report::Band& b, double x, const TColuna& c, const QString& texto,
                     const TextStyle& estilo) {
    const double h = 4;
    switch (c.tipo) {
        case TTipoColuna::Texto:
            b.Add(Element::Text(x, 0, c.largura, h, texto, estilo));
            return;
        case TTipoColuna::Codigo:
            // The mask pads the code with zeros to six digits, so 42 prints as 000042.
            b.Add(
                Element::Text(x, 0, c.largura, h, texto, estilo).Format(QStringLiteral("000000")));
            return;
        case TTipoColuna::Valor:
            b.Add(Element::Text(x, 0, c.largura, h, texto, estilo)
                      .Format(QStringLiteral(",0.00"))
                      .Align(HAlign::Right));
            return;
        case TTipoColuna::Data:
            b.Add(Element::Text(x, 0, c.largura, h, texto, estilo)
                      .Format(QStringLiteral("dd/mm/yyyy"))
                      .Align(HAlign::Right));
            return;
        case TTipoColuna::Quantidade:
            // The format belongs to the element and cannot change from row to row, so two elements
            // share the same place, one with two decimals and one with three, and each row shows
            // one of them.
            for (const bool tres : {false, true}) {
                Element e = Element::Text(x, 0, c.largura, h, texto, estilo)
                                .Format(tres ? QStringLiteral(",0.000") : QStringLiteral(",0.00"))
                                .Align(HAlign::Right);
                // The flag is captured by value because the condition runs when the report is
                // prepared, long after the loop variable is gone. The two conditions are
                // opposites, so exactly one holds: "S" prints 7.5 as 7,500, and any other value,
                // an empty one included, prints 7,50.
                e.printWhen = [tres](const BandContext& ctx) {
                    return (ctx.Field(kTresDecimais).toString() == QLatin1String("S")) == tres;
                };
                b.Add(std::move(e));
            }
            return;
    }
}

// The sum of the widths serves as the right edge of the table: it decides the orientation and
// sizes the heading line, the row shading and the group captions.
double Largura(const QVector<TColuna>& colunas) {
    double w = 0;
    for (const TColuna& c : colunas)
        w += c.largura;
    return w;
}

// A model on the common title: the column headings, one line per row and the highlighting.
platform::report::ReportDefinition NovoModelo(const QString& nome, const QString& cabecalho,
                                              const QVector<TColuna>& colunas) {
    // The analytic columns add up to 277 and turn the page to landscape. The other four tables add
    // up to exactly 190 and stay in portrait, with the half unit keeping the comparison clear of
    // rounding in the sum.
    const bool paisagem = Largura(colunas) > 190.5;
    auto r = relatorios::RelatorioBase(nome, cabecalho, paisagem);
    const double w = Largura(colunas);
    // Room for the headings, which end at 0.5 + 4.5 = 5, and for the line drawn below them at 5.3.
    r.pageHeader.height = 5.5;
    platform::report::DataBand linhas;
    linhas.dataset = kDataset;
    linhas.detail.height = 4;
    // The shading goes in ahead of the cells that share its area. Its height repeats the band's
    // height of 4, and the two must change together.
    linhas.detail.Add(relatorios::FundoLinhaPar(w, 4));
    double x = 0;
    for (const TColuna& c : colunas) {
        // Must name the same kinds that AdicionarCelula aligns to the right, so that a heading
        // stands over its figures.
        const bool direita = c.tipo == TTipoColuna::Quantidade || c.tipo == TTipoColuna::Valor ||
                             c.tipo == TTipoColuna::Data;
        r.pageHeader.Add(
            Element::Text(x, 0.5, c.largura, 4.5, QString::fromUtf8(c.titulo), Estilo(true))
                .Align(direita ? HAlign::Right : HAlign::Left));
        // The field name in brackets is an expression resolved for each row. The x then advances
        // by the column's width, so columns touch without a gap and the order of the table is the
        // order on paper.
        AdicionarCelula(linhas.detail, x, c, QStringLiteral("[%1]").arg(QLatin1String(c.campo)),
                        Estilo());
        x += c.largura;
    }
    r.pageHeader.Add(Element::Line(0, 5.3, w, 5.3, 0.3));
    r.masters.push_back(std::move(linhas));
    return r;
}

// The x of a column by its field.
double PosicaoDe(const QVector<TColuna>& colunas, const char* campo, double* largura) {
    // Adds up the widths of the columns before the one sought. For SALDO in the synthetic table
    // that is 16 + 96 + 34 + 12 = 158, with 32 returned through the pointer.
    double x = 0;
    for (const TColuna& c : colunas) {
        if (qstrcmp(c.campo, campo) == 0) {
            *largura = c.largura;
            return x;
        }
        x += c.largura;
    }
    *largura = 0;
    // A field that is not in the table gives 0 for both the position and the width, so callers
    // must pass a field that the table has.
    return 0;
}

// A sum of the report printed under its column, with a caption at the left.
void Total(platform::report::ReportDefinition& r, const QVector<TColuna>& colunas,
           const char* campo, const QString& rotulo, double y, const QString& formato) {
    // The name joins the field and ten times the y, such as SomaSALDO15 for SALDO at 1.5, so sums
    // of different fields, or of one field on different lines, keep separate names. The text
    // element below refers to the sum by this same name.
    const QString nome = QStringLiteral("Soma%1%2").arg(QLatin1String(campo)).arg(int(y * 10));
    r.aggregates.push_back({nome, AggregateKind::Sum, QLatin1String(campo), {}});
    double w = 0;
    const double x = PosicaoDe(colunas, campo, &w);
    r.summary.Add(Element::Text(0, y, 110, 4.5, rotulo, Estilo(true)));
    // The box is 40 wide and ends at the column's right edge, which leaves a large total more room
    // than the column has. For the synthetic stock it runs from 158 + 32 - 40 = 150 to 190, clear
    // of the caption that ends at 110.
    r.summary.Add(
        Element::Text(x + w - 40, y, 40, 4.5, QStringLiteral("[%1]").arg(nome), Estilo(true))
            .Format(formato)
            .Align(HAlign::Right));
}

// The department and section groups: a caption above each.
void Agrupar(platform::report::DataBand& linhas, double w) {
    // The department is set at 8 points against the 7 of the rest, and the section below it is
    // indented by 4 with its width cut by the same 4, so both captions end at the table's edge.
    platform::report::Group departamento;
    departamento.field = QStringLiteral("PROD_DEPARTAMENTO");
    departamento.header.height = 5.5;
    departamento.header.Add(Element::Text(0, 1, w, 4.5,
                                          QStringLiteral("Departamento: [PROD_DEPARTAMENTO]"),
                                          Estilo(true))
                                .Size(8));
    platform::report::Group secao;
    secao.field = QStringLiteral("PROD_SECAO");
    secao.header.height = 5;
    secao.header.Add(
        Element::Text(4, 0.5, w - 4, 4.5, QString::fromUtf8("Seção: [PROD_SECAO]"), Estilo(true)));
    // The department goes in first, as the outer group with the sections inside it. The grouped
    // analytic layout also counts on this order when it takes the first group to add the
    // department's totals.
    linhas.groups.push_back(std::move(departamento));
    linhas.groups.push_back(std::move(secao));
}

// The table is built on the first call and then shared, so callers get a reference to the same
// list each time. The widths must keep adding up to 190, because the summary line of this layout
// is drawn at that fixed length.
const QVector<TColuna>& ColunasSinteticas() {
    static const QVector<TColuna> c{{"Código", "PROD_IDPRODUTO", 16, TTipoColuna::Codigo},
                                    {"Descrição", "PROD_DESCRICAO", 96, TTipoColuna::Texto},
                                    {"Referência", "PROD_REFERENCIA", 34, TTipoColuna::Texto},
                                    {"Unid.", "PROD_IDUNIDADE", 12, TTipoColuna::Texto},
                                    {"Estoque", "SALDO", 32, TTipoColuna::Quantidade}};
    return c;
}

// Thirteen columns that add up to 277, the one table wide enough for landscape. The stock values
// TOTAL_COMPRA and TOTAL_VENDA have no column here and appear in the totals alone.
const QVector<TColuna>& ColunasAnaliticas() {
    static const QVector<TColuna> c{{"Código", "PROD_IDPRODUTO", 13, TTipoColuna::Codigo},
                                    {"Descrição", "PROD_DESCRICAO", 60, TTipoColuna::Texto},
                                    {"Referência", "PROD_REFERENCIA", 24, TTipoColuna::Texto},
                                    {"Unid.", "PROD_IDUNIDADE", 9, TTipoColuna::Texto},
                                    {"Entradas", "PROD_QTENTRADAS", 19, TTipoColuna::Quantidade},
                                    {"Saídas", "PROD_QTSAIDAS", 19, TTipoColuna::Quantidade},
                                    {"Estoque", "SALDO", 19, TTipoColuna::Quantidade},
                                    {"Mínimo", "PROD_ESTMINIMO", 17, TTipoColuna::Quantidade},
                                    {"Máximo", "PROD_ESTMAXIMO", 17, TTipoColuna::Quantidade},
                                    {"Vlr.Compra", "PROD_VLRCOMPRA", 20, TTipoColuna::Valor},
                                    {"Vlr.Venda", "PROD_VLRUNITARIO", 20, TTipoColuna::Valor},
                                    {"Últ.Compra", "PROD_ULTIMACOMPRA", 20, TTipoColuna::Data},
                                    {"Últ.Venda", "PROD_ULTIMAVENDA", 20, TTipoColuna::Data}};
    return c;
}

// Each row is one colour and size of a product, so a product with three variations takes three
// lines. The widths add up to 190, like the line above the total.
const QVector<TColuna>& ColunasGrade() {
    static const QVector<TColuna> c{{"Código", "PROD_IDPRODUTO", 16, TTipoColuna::Codigo},
                                    {"Descrição", "PROD_DESCRICAO", 64, TTipoColuna::Texto},
                                    {"Unid.", "PROD_IDUNIDADE", 10, TTipoColuna::Texto},
                                    {"Cor", "COR", 26, TTipoColuna::Texto},
                                    {"Tamanho", "TAMANHO", 20, TTipoColuna::Texto},
                                    {"Mínimo", "PROD_ESTMINIMO", 18, TTipoColuna::Quantidade},
                                    {"Máximo", "PROD_ESTMAXIMO", 18, TTipoColuna::Quantidade},
                                    {"Estoque", "SALDO", 18, TTipoColuna::Quantidade}};
    return c;
}

// The stock stands beside its two limits so that they can be compared along the row. This table is
// used without a total.
const QVector<TColuna>& ColunasMinimo() {
    static const QVector<TColuna> c{{"Código", "PROD_IDPRODUTO", 16, TTipoColuna::Codigo},
                                    {"Descrição", "PROD_DESCRICAO", 78, TTipoColuna::Texto},
                                    {"Referência", "PROD_REFERENCIA", 30, TTipoColuna::Texto},
                                    {"Unid.", "PROD_IDUNIDADE", 12, TTipoColuna::Texto},
                                    {"Estoque", "SALDO", 18, TTipoColuna::Quantidade},
                                    {"Mínimo", "PROD_ESTMINIMO", 18, TTipoColuna::Quantidade},
                                    {"Máximo", "PROD_ESTMAXIMO", 18, TTipoColuna::Quantidade}};
    return c;
}

// The projected stock comes ready in the row and is not worked out by the layout. It is the stock
// less the three quantities before it, as in 10 - 2 - 3 - 1.5 = 3.5.
const QVector<TColuna>& ColunasPreVenda() {
    static const QVector<TColuna> c{
        {"Código", "PROD_IDPRODUTO", 16, TTipoColuna::Codigo},
        {"Descrição", "PROD_DESCRICAO", 69, TTipoColuna::Texto},
        {"Estoque", "SALDO", 21, TTipoColuna::Quantidade},
        {"Pedidos", "PROD_QUANT_PEDIDOS", 21, TTipoColuna::Quantidade},
        {"Condicionais", "PROD_QUANT_CONDICIONAL", 21, TTipoColuna::Quantidade},
        {"Orçamentos", "PROD_QUANT_ORCAMENTO", 21, TTipoColuna::Quantidade},
        {"Projetado", "PRD_QUANT_CALCULADA", 21, TTipoColuna::Quantidade}};
    return c;
}

// The fields of the dataset, shared by all the layouts even though no layout prints every one.
// Their order is a contract with Carregar, which gives a row's values by position: inserting a
// name here without its value at the same place there would shift every later field. The last one
// is not printed and steers the decimals of the quantities.
const QStringList& Campos() {
    static const QStringList c{"PROD_IDPRODUTO",
                               "PROD_DESCRICAO",
                               "PROD_REFERENCIA",
                               "PROD_IDUNIDADE",
                               "PROD_DEPARTAMENTO",
                               "PROD_SECAO",
                               "COR",
                               "TAMANHO",
                               "PROD_QTENTRADAS",
                               "PROD_QTSAIDAS",
                               "SALDO",
                               "PROD_ESTMINIMO",
                               "PROD_ESTMAXIMO",
                               "PROD_QUANT_PEDIDOS",
                               "PROD_QUANT_CONDICIONAL",
                               "PROD_QUANT_ORCAMENTO",
                               "PRD_QUANT_CALCULADA",
                               "PROD_VLRCOMPRA",
                               "PROD_VLRUNITARIO",
                               "TOTAL_COMPRA",
                               "TOTAL_VENDA",
                               "PROD_ULTIMACOMPRA",
                               "PROD_ULTIMAVENDA",
                               "PROD_UTILIZA3DECIMAIS"};
    return c;
}

// Totals of quantities are given three decimals whatever the products use, since one sum can mix
// products with two and with three.
const QString kQuantidade = QStringLiteral(",0.000");
const QString kMoeda = QStringLiteral(",0.00");

}  // namespace

// Builds the layout alone, with no data, so it can be called without an object or a query. The
// plain and grouped variants of a format share a case and differ in the groups added to the
// finished model.
platform::report::ReportDefinition TdmRelatoriosEstoqueProduto::Relatorio(TModeloEstoque Modelo) {
    ValidarModeloEstoque(Modelo);
    const QString estoqueTotal = QStringLiteral("TOTAL EM ESTOQUE :");
    switch (Modelo) {
        case TModeloEstoque::Sintetico:
        case TModeloEstoque::SinteticoAgrupado: {
            const bool agrupado = Modelo == TModeloEstoque::SinteticoAgrupado;
            auto r = NovoModelo(
                agrupado ? QStringLiteral("SinteticoAgrupado") : QStringLiteral("Sintetico"),
                QString::fromUtf8("ESTOQUE DE PRODUTOS - SINTÉTICO"), ColunasSinteticas());
            // Grouping is added to the band that NovoModelo has already pushed, which is the front
            // of the masters. The columns and the total stay the same as in the plain variant.
            if (agrupado)
                Agrupar(r.masters.front(), Largura(ColunasSinteticas()));
            r.summary.height = 7;
            r.summary.Add(Element::Line(0, 0.5, 190, 0.5, 0.3));
            Total(r, ColunasSinteticas(), "SALDO", estoqueTotal, 1.5, kQuantidade);
            return r;
        }
        case TModeloEstoque::Analitico:
        case TModeloEstoque::AnaliticoAgrupado: {
            const bool agrupado = Modelo == TModeloEstoque::AnaliticoAgrupado;
            const double w = Largura(ColunasAnaliticas());
            auto r = NovoModelo(
                agrupado ? QStringLiteral("AnaliticoAgrupado") : QStringLiteral("Analitico"),
                QString::fromUtf8("ESTOQUE DE PRODUTOS - ANALÍTICO"), ColunasAnaliticas());
            if (agrupado) {
                // Taken by reference, because the groups and the department's footer must end up
                // in the report itself and not in a copy of the band.
                auto& linhas = r.masters.front();
                Agrupar(linhas, w);
                // Each department's stock at purchase and at sale value.
                auto& departamento = linhas.groups.front();
                // These sums belong to the group, so they cover one department at a time, while
                // the report's own sums further down run over every row. They add fields that have
                // no column in this layout.
                departamento.aggregates = {{QStringLiteral("DepCompra"),
                                            AggregateKind::Sum,
                                            QStringLiteral("TOTAL_COMPRA"),
                                            {}},
                                           {QStringLiteral("DepVenda"),
                                            AggregateKind::Sum,
                                            QStringLiteral("TOTAL_VENDA"),
                                            {}}};
                auto& f = departamento.footer;
                // Two lines of 4.5 starting at 1 and 5.5 end at 10, inside the height of 11. A
                // third line would need a taller footer.
                f.height = 11;
                f.Add(Element::Line(0, 0.5, w, 0.5, 0.2));
                f.Add(Element::Text(0, 1, 80, 4.5,
                                    QStringLiteral("TOTAL EM ESTOQUE DO DEPARTAMENTO :"),
                                    Estilo(true)));
                f.Add(Element::Text(80, 1, 40, 4.5, QStringLiteral("Sobre o valor de compra :"),
                                    Estilo(true)));
                f.Add(Element::Text(120, 1, 30, 4.5, QStringLiteral("[DepCompra]"), Estilo(true))
                          .Format(kMoeda)
                          .Align(HAlign::Right));
                f.Add(Element::Text(80, 5.5, 40, 4.5, QStringLiteral("Sobre o valor de venda :"),
                                    Estilo(true)));
                f.Add(Element::Text(120, 5.5, 30, 4.5, QStringLiteral("[DepVenda]"), Estilo(true))
                          .Format(kMoeda)
                          .Align(HAlign::Right));
            }
            // Set for the plain and the grouped variant alike. The names differ from the
            // department's DepCompra and DepVenda, so each bracketed name points to a single sum.
            r.aggregates = {{QStringLiteral("TotalVenda"),
                             AggregateKind::Sum,
                             QStringLiteral("TOTAL_VENDA"),
                             {}},
                            {QStringLiteral("TotalCompra"),
                             AggregateKind::Sum,
                             QStringLiteral("TOTAL_COMPRA"),
                             {}}};
            r.summary.height = 11;
            r.summary.Add(Element::Line(0, 0.5, w, 0.5, 0.3));
            r.summary.Add(Element::Text(0, 1, 90, 4.5,
                                        QStringLiteral("VALOR TOTAL (ESTOQUE X VALOR VENDA) :"),
                                        Estilo(true)));
            r.summary.Add(
                Element::Text(90, 1, 36, 4.5, QStringLiteral("[TotalVenda]"), Estilo(true))
                    .Format(kMoeda)
                    .Align(HAlign::Right));
            r.summary.Add(Element::Text(0, 5.5, 90, 4.5,
                                        QStringLiteral("VALOR TOTAL (ESTOQUE X VALOR UNITARIO) :"),
                                        Estilo(true)));
            // The second line prints the sum of TOTAL_COMPRA, the stock at purchase value, under a
            // caption that speaks of the unit value.
            r.summary.Add(
                Element::Text(90, 5.5, 36, 4.5, QStringLiteral("[TotalCompra]"), Estilo(true))
                    .Format(kMoeda)
                    .Align(HAlign::Right));
            return r;
        }
        case TModeloEstoque::Grade: {
            auto r = NovoModelo(QStringLiteral("Grade"),
                                QStringLiteral("ESTOQUE DE PRODUTOS - GRADE"), ColunasGrade());
            r.summary.height = 7;
            r.summary.Add(Element::Line(0, 0.5, 190, 0.5, 0.3));
            Total(r, ColunasGrade(), "SALDO", estoqueTotal, 1.5, kQuantidade);
            return r;
        }
        case TModeloEstoque::EstoqueMinimo:
            return NovoModelo(QStringLiteral("EstoqueMinimo"),
                              QString::fromUtf8("ESTOQUE DE PRODUTOS - ESTOQUE MÍNIMO"),
                              ColunasMinimo());
        case TModeloEstoque::PreVenda: {
            auto r =
                NovoModelo(QStringLiteral("PreVenda"),
                           QString::fromUtf8("ESTOQUE DE PRODUTOS - PRÉ-VENDA"), ColunasPreVenda());
            r.summary.height = 7;
            r.summary.Add(Element::Line(0, 0.5, 190, 0.5, 0.3));
            // The total follows the projected column and not the stock. Products sold beyond their
            // stock count as negative, so 3.5 and -3 give a total of 0.5.
            Total(r, ColunasPreVenda(), "PRD_QUANT_CALCULADA",
                  QStringLiteral("TOTAL DO ESTOQUE PROJETADO :"), 1.5, kQuantidade);
            return r;
        }
    }
    // Reached by a value that matches no case, so the method never ends without returning a
    // layout.
    throw framework::EInvalidOpException(mensagens_estoque::kModeloInvalido);
}

framework::TRelatorioPtr TdmRelatoriosEstoqueProduto::Carregar(const TDadosEstoqueProduto& d,
                                                               TModeloEstoque Modelo,
                                                               const QString& Titulo) const {
    // The layout is made before the rows are loaded, so an invalid model raises its error before
    // any other work is done.
    auto definicao = Relatorio(Modelo);
    auto linhas = relatorios::DatasetLinhas(kDataset, Campos());
    // A date that was never set becomes a null value instead of a variant holding an invalid date,
    // so the field counts as empty.
    const auto data = [](const QDateTime& t) { return t.isValid() ? QVariant(t) : QVariant(); };
    for (const TLinhaEstoqueProduto& l : d.Linhas)
        relatorios::AdicionarLinha(*linhas,
                                   {l.Codigo,
                                    l.Descricao,
                                    l.Referencia,
                                    l.Unidade,
                                    l.Departamento,
                                    l.Secao,
                                    l.Cor,
                                    l.Tamanho,
                                    l.Entradas,
                                    l.Saidas,
                                    l.Saldo,
                                    l.EstoqueMinimo,
                                    l.EstoqueMaximo,
                                    l.QuantidadePedidos,
                                    l.QuantidadeCondicionais,
                                    l.QuantidadeOrcamentos,
                                    l.EstoqueProjetado,
                                    QVariant::fromValue(l.ValorCompra),
                                    QVariant::fromValue(l.ValorVenda),
                                    QVariant::fromValue(l.TotalCompra),
                                    QVariant::fromValue(l.TotalVenda),
                                    data(l.UltimaCompra),
                                    data(l.UltimaVenda),
                                    l.UsaTresDecimais ? QStringLiteral("S") : QStringLiteral("N")});
    // The layout is moved into the report and must not be used after this line. The title varies
    // with the filters, while the last text is a fixed name that ends up in the report's
    // NomeArquivo variable.
    auto r = relatorios::NovoRelatorio(std::move(definicao), Titulo,
                                       QStringLiteral("Estoque de produtos"));
    // The company's data goes in as a dataset of its own beside the rows.
    r->Dados.Add(relatorios::DatasetEmpresa(d.Empresa, d.Endereco, d.Numero, d.Complemento))
        .Add(linhas);
    return r;
}

// Sets up the real query at once, so the tab works without a call to DefinirConsulta. The window
// title is set early because the warning about the option lists uses it.
TfrmRelEstoqueProduto::TfrmRelEstoqueProduto(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent),
      FConsulta(std::make_unique<TConsultaRelatorioEstoqueProdutoFireDAC>()) {
    setObjectName(QStringLiteral("frmRelEstoqueProduto"));
    setWindowTitle(QStringLiteral("Estoque de Produtos"));
    auto* l = new QVBoxLayout(CamposFiltros);
    l->setContentsMargins(0, 0, 0, 0);
    cbFormato = new QComboBox(CamposFiltros);
    // The order of these texts is part of the logic: Filtros converts the index straight into the
    // enumeration, so an item moved or inserted here changes the meaning of the choice. The same
    // goes for the situation and the order below.
    cbFormato->addItems(
        {QString::fromUtf8("Sintético"), QString::fromUtf8("Analítico"), QStringLiteral("Grade")});
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Formato"), cbFormato);
    cbSituacao = new QComboBox(CamposFiltros);
    cbSituacao->addItems({QStringLiteral("Todos os produtos"), QStringLiteral("Estoque negativo"),
                          QStringLiteral("Estoque positivo"), QStringLiteral("Sem estoque"),
                          QString::fromUtf8("Estoque mínimo"), QString::fromUtf8("Estoque máximo"),
                          QString::fromUtf8("Estoque com pré-venda")});
    relatorios::Rotulo(CamposFiltros, l, QString::fromUtf8("Situação"), cbSituacao);
    cbOrdem = new QComboBox(CamposFiltros);
    cbOrdem->addItems({QString::fromUtf8("Código"), QString::fromUtf8("Descrição"),
                       QStringLiteral("Valor de venda")});
    // Index 1 is the description, the order the tab opens with.
    cbOrdem->setCurrentIndex(1);
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Ordenar por"), cbOrdem);
    cbMarca = new QComboBox(CamposFiltros);
    cbDepartamento = new QComboBox(CamposFiltros);
    cbSecao = new QComboBox(CamposFiltros);
    TOpcoesListagemProduto opcoes;
    // A failure to read the options shows a warning and leaves the lists empty, so the tab still
    // opens and its other filters remain usable.
    try {
        // The lists come from a query object made for this call and not from FConsulta. A query
        // given later through DefinirConsulta therefore changes the rows of the report but not the
        // brands, departments and sections on offer.
        opcoes = TConsultaRelatorioEstoqueProdutoFireDAC().ConsultarOpcoes();
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowAviso(windowTitle(), QString::fromUtf8(e.what()));
    }
    relatorios::PreencherOpcoes(cbMarca, relatorios::kTodasMarcas, opcoes.Marcas, false);
    relatorios::PreencherOpcoes(cbDepartamento, relatorios::kTodosDepartamentos,
                                opcoes.Departamentos, false);
    relatorios::PreencherOpcoes(cbSecao, relatorios::kTodasSecoes, opcoes.Secoes, false);
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Marca"), cbMarca);
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Departamento"), cbDepartamento);
    relatorios::Rotulo(CamposFiltros, l, QString::fromUtf8("Seção"), cbSecao);
    ckAtivos =
        relatorios::CaixaMarcacao(CamposFiltros, l, QStringLiteral("Somente produtos ativos"));
    ckAtivos->setChecked(true);
    ckAgrupar = relatorios::CaixaMarcacao(CamposFiltros, l,
                                          QString::fromUtf8("Agrupar por departamento e seção"));
    ckAgrupar->setChecked(true);
}

TfrmRelEstoqueProduto::~TfrmRelEstoqueProduto() = default;

// Takes ownership and destroys the query held before. A null pointer is accepted here and is
// reported when a report is generated.
void TfrmRelEstoqueProduto::DefinirConsulta(
    std::unique_ptr<IConsultaRelatorioEstoqueProduto> Consulta) {
    FConsulta = std::move(Consulta);
}

TFiltrosEstoqueProduto TfrmRelEstoqueProduto::Filtros() const {
    TFiltrosEstoqueProduto f;
    // A combo without a selection has index -1, which the bound turns into 0, the first choice.
    // The upper bounds 2, 6 and 2 are the last indexes of the three lists and must grow with them.
    f.Formato = static_cast<TFormatoEstoque>(qBound(0, cbFormato->currentIndex(), 2));
    f.Situacao = static_cast<TSituacaoEstoque>(qBound(0, cbSituacao->currentIndex(), 6));
    f.Ordem = static_cast<TOrdemEstoque>(qBound(0, cbOrdem->currentIndex(), 2));
    f.Agrupar = ckAgrupar->isChecked();
    f.SomenteAtivos = ckAtivos->isChecked();
    // The chosen record's number, or 0 when the entry for all of them is selected.
    f.Marca = relatorios::Escolhido(cbMarca);
    f.Departamento = relatorios::Escolhido(cbDepartamento);
    f.Secao = relatorios::Escolhido(cbSecao);
    return f;
}

QString TfrmRelEstoqueProduto::Titulo() const {
    QString t = cbSituacao->currentText();
    const struct {
        const QComboBox* combo;
        const char* rotulo;
    } filtros[] = {
        {cbMarca, " | Marca "}, {cbDepartamento, " | Departamento "}, {cbSecao, " | Seção "}};
    // Adds a filter when its number is above 0, so the entries for all brands, departments or
    // sections leave no trace in the title. The format, the order and the check boxes do not
    // appear in it either.
    for (const auto& f : filtros)
        if (relatorios::Escolhido(f.combo) > 0)
            t += QString::fromUtf8(f.rotulo) + f.combo->currentText();
    return t;
}

framework::TRelatorioPtr TfrmRelEstoqueProduto::CriarRelatorio() {
    if (!FConsulta)
        throw framework::EArgumentNilException(mensagens_estoque::kInformeConsulta);
    // The filter is read once and used for both the query and the layout, so the rows and the
    // model come from the same choices. An error from the query, such as no product found, passes
    // on to the caller.
    const TFiltrosEstoqueProduto f = Filtros();
    return FRelatorio.Carregar(FConsulta->Consultar(f), ModeloEstoque(f), Titulo());
}

}  // namespace products
