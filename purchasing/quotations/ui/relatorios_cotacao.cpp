/*
 * Builds the printed layouts of a quotation and of the purchase suggestion, and writes a
 * quotation's items to a spreadsheet. Each rel method returns a layout whose bands name datasets
 * and fields by text, and the matching Carregar method adds datasets under the same names, so both
 * sides must change together. The quotation prints start in Novo, which supplies the company and
 * header rows, and all the printed layouts share the page frame of Moldura. Nothing here reads the
 * database: the caller passes structures already filled. The CALC fields are composed while the
 * rows are appended, not in the layout.
 */
#include "purchasing/quotations/ui/relatorios_cotacao.h"

#include "platform/report/report_engine.h"
#include "platform/report/xlsx_export.h"
#include "purchasing/quotations/core/propostas_cotacao.h"

#include <QFile>
#include <QLocale>
#include <QSet>

namespace purchasing {

using platform::base::Currency;
using platform::report::Aggregate;
using platform::report::Band;
using platform::report::DataBand;
using platform::report::Element;
using platform::report::Group;
using platform::report::HAlign;
using platform::report::ReportDataset;
using platform::report::ReportDefinition;
using platform::report::TextStyle;

namespace {

// The full width of the layouts: full-width lines end here and the columns add up to it, as 110 +
// 40 + 40 in relCotacao.
constexpr double kLargura = 190;
// Thousands separator and two fixed decimals, written with the regional signs: 7 prints as 7,00.
const QString kDinheiro = QStringLiteral(",0.00");
// The supplier's phone: the area code and four and four digits, or five and four for a mobile.
const QString kMascaraFone = QStringLiteral("\\(99\\) 9999\\.9999;0;0|\\(99\\) 99999\\.9999;0;0");

// Shorthand for a text element: position, size, text, and an optional point size and weight. It
// returns the element by value, so the layouts can chain Format, Align, Mask or Stretch before
// adding it to a band.
Element T(double x, double y, double w, double h, const QString& texto, double pontos = 8,
          bool negrito = false) {
    TextStyle s;
    s.pointSize = pontos;
    s.bold = negrito;
    return Element::Text(x, y, w, h, texto, s);
}

// Takes the literals of this source, which hold accented Portuguese; the explicit UTF-8 conversion
// keeps them right.
Element T(double x, double y, double w, double h, const char* texto, double pontos = 8,
          bool negrito = false) {
    return T(x, y, w, h, QString::fromUtf8(texto), pontos, negrito);
}

// Keeps the amount as a Currency inside the variant, so that the datasets carry a number to format
// and add up rather than a text.
QVariant V(Currency c) {
    return QVariant::fromValue(c);
}

// Pads with zeros to six digits, 7 giving 000007. A longer code is not cut.
QString Codigo6(int codigo) {
    return QStringLiteral("%1").arg(codigo, 6, 10, QLatin1Char('0'));
}

// The company and print moment at the top of every page, the page count and the file name at
// the bottom.
void Moldura(ReportDefinition& r) {
    // Puts the page header above the title on the first page, so the company comes before the name
    // of the print.
    r.titleBeforeHeader = false;
    r.pageHeader.height = 13;
    // The frame reads its fields from DBEmpresa, so each report that uses it must add a dataset
    // with that name and these columns.
    r.pageHeader.Add(T(0, 0, 150, 5, "[DBEmpresa.EMP_RAZAOSOCIAL]", 10, true));
    r.pageHeader.Add(
        T(150, 0, 40, 4, "[Date]").Format(QStringLiteral("dd/mm/yy")).Align(HAlign::Right));
    r.pageHeader.Add(T(0, 5, 150, 4,
                       "[DBEmpresa.EMP_ENDERECO], [DBEmpresa.EMP_NUMERO] "
                       "[DBEmpresa.EMP_COMPLEMENTO]",
                       8));
    // In this format the minutes are nn, since mm means the month: 14:05.
    r.pageHeader.Add(
        T(150, 5, 40, 4, "[Time]").Format(QStringLiteral("hh:nn")).Align(HAlign::Right));
    r.pageHeader.Add(Element::Line(0, 11, kLargura, 11, 0.3));
    r.pageFooter.height = 6;
    r.pageFooter.Add(Element::Line(0, 0.5, kLargura, 0.5, 0.2));
    // NomeArquivo is a report variable, not a field; each loading method must set it, directly or
    // through Novo.
    r.pageFooter.Add(T(0, 1.5, 100, 4, "[NomeArquivo]", 7));
    r.pageFooter.Add(T(100, 1.5, 90, 4, "Página [Page#] de [TotalPages#]", 7).Align(HAlign::Right));
}

// One row with the company of the quotation. The values go in by position, so their order must
// follow the list of names.
std::shared_ptr<ReportDataset> Empresa(const TDadosImpressaoCotacao& c) {
    auto d = std::make_shared<ReportDataset>(
        QStringLiteral("DBEmpresa"),
        QStringList{"EMP_RAZAOSOCIAL", "EMP_ENDERECO", "EMP_NUMERO", "EMP_COMPLEMENTO"});
    d->AppendRow({c.EmpresaNome, c.EmpresaEndereco, c.EmpresaNumero, c.EmpresaComplemento});
    return d;
}

// The one-row header of the quotation. CODIGO_TEXTO is a ready text because the titles print the
// code and the date in a single element, which has only one format, the date's.
std::shared_ptr<ReportDataset> Cabecalho(const TDadosImpressaoCotacao& c) {
    auto d = std::make_shared<ReportDataset>(
        QStringLiteral("qryCotacao"),
        QStringList{"ID_COTACAO", "DT_CADASTRO", "DESCRICAO", "OBSERVACAO", "CODIGO_TEXTO"});
    d->AppendRow({c.Codigo, c.Cadastro, c.Descricao, c.Observacao, Codigo6(c.Codigo)});
    return d;
}

// The common start of the three quotation prints: takes over the layout, adds the company and
// header datasets and names the print. The caller then adds the datasets of its own bands.
framework::TRelatorioPtr Novo(ReportDefinition definicao, const TDadosImpressaoCotacao& c,
                              const QString& nomeArquivo) {
    auto r = std::make_shared<framework::TRelatorio>();
    r->Definicao = std::move(definicao);
    r->Dados.Add(Empresa(c));
    r->Dados.Add(Cabecalho(c));
    r->Dados.variables.insert(QStringLiteral("NomeArquivo"), nomeArquivo);
    return r;
}

// A section title of the price map, printed even when its list is empty.
void Secao(DataBand& b, const char* titulo, bool novaPagina, double altura = 7) {
    b.printIfEmpty = true;
    // The page break belongs to the section's header, so a section with an empty list still takes
    // its page.
    b.header.startNewPage = novaPagina;
    // The default height fits the title alone; the sections with column captions at 7 below it
    // pass 12.
    b.header.height = altura;
    b.header.Add(T(0, 0, kLargura, 5, titulo, 10, true));
}

// The supplier block shared by the evaluation and by the winners section of the map: name and
// terms above, total below. Nothing here sorts the rows, so the items of one supplier must come
// together in the data to get one header and one total.
Group GrupoFornecedor(const char* rotuloTotal) {
    Group g;
    g.field = QStringLiteral("ID_FORNECEDOR");
    g.keepTogether = true;
    // Room for the name and the terms only. Both callers raise it to 20 and add their column
    // captions from 11 down.
    g.header.height = 15;
    g.header.Add(T(0, 1, kLargura, 5, "[FORNECEDOR_RAZAOSOCIAL]", 9, true));
    g.header.Add(T(0, 6, 95, 4, "Prazo de entrega: [FORNECEDOR_PRAZOENTREGA]"));
    g.header.Add(T(95, 6, 95, 4, "Prazo de pagamento: [FORNECEDOR_PRAZOPAGAMENTO]"));
    // Adds up VL_TOTAL within the supplier's group under the name the footer prints. In a group
    // with rows of 17.50 and 62.97 it would show 80,47.
    g.aggregates.push_back({QStringLiteral("TOTAL_FORNECEDOR"),
                            platform::report::AggregateKind::Sum,
                            QStringLiteral("VL_TOTAL"),
                            {}});
    g.footer.height = 7;
    g.footer.Add(Element::Line(120, 0.5, kLargura, 0.5, 0.2));
    // The label is aligned to the right and ends at 160, where the amount's box begins, so the two
    // read as one phrase.
    g.footer.Add(T(100, 1.5, 60, 4, rotuloTotal, 8, true).Align(HAlign::Right));
    g.footer.Add(
        T(160, 1.5, 30, 4, "[TOTAL_FORNECEDOR]", 8, true).Format(kDinheiro).Align(HAlign::Right));
    return g;
}

// The column names of qryApuracao. Apuracao appends its values by position in this same order, so
// a new field has to enter both lists at the same place.
QStringList CamposApuracao() {
    return {"ID_FORNECEDOR",
            "FORNECEDOR_RAZAOSOCIAL",
            "FORNECEDOR_PRAZOENTREGA",
            "FORNECEDOR_PRAZOPAGAMENTO",
            "ID_PRODUTO",
            "PRODUTO_REFERENCIA",
            "PRODUTO_DESCRICAO",
            "QT_PEDIDA",
            "ID_UNIDADE",
            "QT_EMBALAGEM",
            "VL_COTADO_DIGITADO",
            "VL_TOTAL",
            "CALC_PRODUTO",
            "CALC_PEDIDO"};
}

// Turns the winning items into the dataset used by both the evaluation and the map, one row per
// item in the order received. CALC_PRODUTO joins code, description and reference, as in "000010 -
// ARROZ 5KG ARZ-5"; without a reference the blank before it goes too, as in "000011 - FEIJAO 1KG".
// CALC_PEDIDO is the order text, such as "2,5 CX 12".
std::shared_ptr<ReportDataset> Apuracao(const TDadosApuracaoCotacao& a) {
    auto d = std::make_shared<ReportDataset>(QStringLiteral("qryApuracao"), CamposApuracao());
    for (const TItemApuracaoCotacao& i : a.Itens)
        d->AppendRow({i.Fornecedor, i.RazaoSocial, i.PrazoEntrega, i.PrazoPagamento, i.Produto,
                      i.Referencia, i.Descricao, i.Quantidade, i.Unidade, i.Embalagem,
                      V(i.ValorCotado), V(i.Total),
                      Codigo6(i.Produto) + QStringLiteral(" - ") + i.Descricao +
                          (i.Referencia.isEmpty() ? QString() : QStringLiteral(" ") + i.Referencia),
                      TextoPedidoCotacao(i.Quantidade, i.Unidade, i.Embalagem)});
    return d;
}

}  // namespace

// The request as the suppliers see it: products, order quantities and remarks, with no price. Its
// fields come from the qryCotacaoItem that Carregar builds, whose columns differ from those of the
// dataset with the same name in the price map.
ReportDefinition TdmImpressaoCotacao::relCotacao() {
    ReportDefinition r;
    r.name = QStringLiteral("relCotacao");
    Moldura(r);
    r.title.height = 14;
    // The format applies to the whole element, so only the date may need it; the code arrives
    // already padded.
    r.title.Add(T(0, 0, kLargura, 6,
                  "Cotação de Preços N. [qryCotacao.CODIGO_TEXTO] iniciada em "
                  "[qryCotacao.DT_CADASTRO]",
                  12, true)
                    .Format(QStringLiteral("dd/mm/yyyy")));
    r.title.Add(T(0, 7, kLargura, 5, "[qryCotacao.DESCRICAO]", 9));
    DataBand itens;
    itens.dataset = QStringLiteral("qryCotacaoItem");
    // Prints the column captions again on each page the items run onto.
    itens.repeatHeader = true;
    itens.header.height = 6;
    itens.header.Add(T(0, 0, 110, 5, "Produto", 9, true));
    itens.header.Add(T(110, 0, 40, 5, "Pedido", 9, true));
    itens.header.Add(T(150, 0, 40, 5, "Reservado", 9, true));
    itens.header.Add(Element::Line(0, 5.5, kLargura, 5.5, 0.3));
    itens.detail.height = 6;
    itens.detail.Add(T(0, 0.5, 110, 5, "[ID_PRODUTO] [PRODUTO_REFERENCIA] [PRODUTO_DESCRICAO]", 8));
    itens.detail.Add(T(110, 0.5, 40, 5, "[CALC_PEDIDO]", 8));
    // Only a rule under the Reservado caption: the column has no field and stays blank to be
    // filled in.
    itens.detail.Add(Element::Line(150, 5.5, kLargura, 5.5, 0.2));
    // The item's remark for the suppliers, below it when there is one.
    Element obs = T(5, 6, 145, 4, "[OBSERVACAO]", 7).Stretch();
    itens.detail.Add(obs);
    // Replaces the 6 set above: the remark begins at 6 and is 4 high, so the band needs 10. Moving
    // one of them means changing the other.
    itens.detail.height = 10;
    r.masters.push_back(std::move(itens));
    // The summary comes once, after the last item. Its caption is fixed text, so it does not
    // depend on the quotation having a remark.
    r.summary.height = 14;
    r.summary.Add(T(0, 2, kLargura, 5, "Observações:", 9, true));
    // Stretch lets a long remark grow beyond the one line reserved for it.
    r.summary.Add(T(0, 7, kLargura, 5, "[qryCotacao.OBSERVACAO]", 8).Stretch());
    return r;
}

// The winners grouped by supplier, one row per product won, with the total of each supplier. It is
// the same block as the winners section of relMapa, with other captions and as a print of its own.
ReportDefinition TdmImpressaoCotacao::relApuracao() {
    ReportDefinition r;
    r.name = QStringLiteral("relApuracao");
    Moldura(r);
    r.title.height = 9;
    r.title.Add(T(0, 0, kLargura, 6,
                  "APURAÇÃO POR FORNECEDOR - Cotação N. [qryCotacao.CODIGO_TEXTO] de "
                  "[qryCotacao.DT_CADASTRO]",
                  11, true)
                    .Format(QStringLiteral("dd/mm/yyyy")));
    DataBand b;
    b.dataset = QStringLiteral("qryApuracao");
    Group g = GrupoFornecedor("Valor Total apurado :");
    // The captions go into the group's header and not the band's, so each supplier gets its own
    // set.
    g.header.height = 20;
    g.header.Add(T(0, 11, 100, 4, "Produto", 8, true));
    g.header.Add(T(100, 11, 40, 4, "Quantidade", 8, true));
    g.header.Add(T(140, 11, 25, 4, "Valor Cotado", 8, true).Align(HAlign::Right));
    g.header.Add(T(165, 11, 25, 4, "Valor Total", 8, true).Align(HAlign::Right));
    g.header.Add(Element::Line(0, 15.5, kLargura, 15.5, 0.2));
    // The group is moved into the band, so changes to it must come before this line.
    b.groups.push_back(std::move(g));
    // The boxes repeat the positions of the captions above (0, 100, 140 and 165); a column is
    // moved in both places.
    b.detail.height = 5;
    b.detail.Add(T(0, 0.5, 100, 4, "[CALC_PRODUTO]"));
    b.detail.Add(T(100, 0.5, 40, 4, "[CALC_PEDIDO]"));
    b.detail.Add(T(140, 0.5, 25, 4, "[VL_COTADO_DIGITADO]").Format(kDinheiro).Align(HAlign::Right));
    b.detail.Add(T(165, 0.5, 25, 4, "[VL_TOTAL]").Format(kDinheiro).Align(HAlign::Right));
    r.masters.push_back(std::move(b));
    return r;
}

// The price map has five master bands, printed in the order they are added: offered products,
// winners, ties, products not quoted and suppliers not quoted. All but the first ask for a new
// page, so the map takes at least five pages, even when empty.
ReportDefinition TdmImpressaoCotacao::relMapa() {
    ReportDefinition r;
    r.name = QStringLiteral("relMapa");
    Moldura(r);
    r.title.height = 9;
    r.title.Add(T(0, 0, kLargura, 6,
                  "MAPA DE PREÇOS - Cotação N. [qryCotacao.CODIGO_TEXTO] de "
                  "[qryCotacao.DT_CADASTRO]",
                  11, true)
                    .Format(QStringLiteral("dd/mm/yyyy")));

    // Every offered product with its last purchases and its offers, cheapest first.
    DataBand mercadorias;
    // One row per product with at least one offer. The two bands nested in it print below each
    // product.
    mercadorias.dataset = QStringLiteral("qryMercadoriaCotada");
    Secao(mercadorias, "MERCADORIAS COTADAS", false);
    mercadorias.detail.height = 11;
    mercadorias.detail.Add(Element::Line(0, 0.5, kLargura, 0.5, 0.2));
    mercadorias.detail.Add(T(0, 1.5, 130, 4.5, "[ID_PRODUTO] [PRODUTO_DESCRICAO]", 9, true));
    mercadorias.detail.Add(T(130, 1.5, 60, 4.5, "Referência : [PRODUTO_REFERENCIA]", 8));
    mercadorias.detail.Add(T(0, 6, 130, 4.5, "Pedido: [CALC_PEDIDO]", 8));
    DataBand compras;
    // Linked to the product above: of all the purchases in the dataset, only those whose
    // ID_PRODUTO equals that of the current row print under it. Unlike the sections, this band
    // does not ask to print when empty.
    compras.dataset = QStringLiteral("qryUltimasCompras");
    compras.masterField = QStringLiteral("ID_PRODUTO");
    compras.detailField = QStringLiteral("ID_PRODUTO");
    compras.header.height = 9;
    // The 3 is only part of the caption. The band prints all the rows it receives, so the limit
    // has to be met in the data.
    compras.header.Add(T(5, 0, 60, 4, "Últimas 3 compras", 8, true));
    compras.header.Add(T(5, 4.5, 25, 4, "Data", 7, true));
    compras.header.Add(T(30, 4.5, 25, 4, "Valor", 7, true).Align(HAlign::Right));
    compras.header.Add(T(60, 4.5, 80, 4, "Fornecedor", 7, true));
    compras.header.Add(T(140, 4.5, 50, 4, "Quantidade", 7, true));
    compras.detail.height = 4;
    compras.detail.Add(T(5, 0, 25, 4, "[DT_ENTRADA]", 7).Format(QStringLiteral("dd/mm/yyyy")));
    compras.detail.Add(T(30, 0, 25, 4, "[VL_DIGITADO]", 7).Format(kDinheiro).Align(HAlign::Right));
    compras.detail.Add(T(60, 0, 80, 4, "[RAZAO_SOCIAL]", 7));
    compras.detail.Add(T(140, 0, 50, 4, "[CALC_PEDIDO]", 7));
    // Details print in the order they are added, the purchases before the offers.
    mercadorias.details.push_back(std::move(compras));
    DataBand ofertas;
    // Here qryCotacaoItem means the offers, one row per product and supplier. The rows are not
    // sorted in the layout: cheapest first is the order in which CarregarMapa receives them.
    ofertas.dataset = QStringLiteral("qryCotacaoItem");
    ofertas.masterField = QStringLiteral("ID_PRODUTO");
    ofertas.detailField = QStringLiteral("ID_PRODUTO");
    ofertas.header.height = 5;
    ofertas.header.Add(T(5, 0.5, 70, 4, "Fornecedor", 7, true));
    ofertas.header.Add(T(75, 0.5, 25, 4, "Valor digitado", 7, true).Align(HAlign::Right));
    ofertas.header.Add(T(103, 0.5, 30, 4, "Prazo entrega", 7, true));
    ofertas.header.Add(T(133, 0.5, 30, 4, "Prazo pagamento", 7, true));
    ofertas.header.Add(T(163, 0.5, 27, 4, "Telefone", 7, true));
    ofertas.detail.height = 4.5;
    ofertas.detail.Add(T(5, 0, 70, 4, "[CALC_FORNECEDOR]", 8));
    ofertas.detail.Add(
        T(75, 0, 25, 4, "[VL_COTADO_DIGITADO]", 8).Format(kDinheiro).Align(HAlign::Right));
    ofertas.detail.Add(T(103, 0, 30, 4, "[FORNECEDOR_PRAZOENTREGA]", 8));
    ofertas.detail.Add(T(133, 0, 30, 4, "[FORNECEDOR_PRAZOPAGAMENTO]", 8));
    // The mask's two alternatives follow the number of digits: 3132221100 prints as (31) 3222.1100
    // and 31987654321 as (31) 98765.4321.
    ofertas.detail.Add(T(163, 0, 27, 4, "[FORNECEDOR_FONE]", 8).Mask(kMascaraFone));
    mercadorias.details.push_back(std::move(ofertas));
    r.masters.push_back(std::move(mercadorias));

    // The winners again, from the same dataset and group as relApuracao, so both prints give the
    // same totals.
    DataBand ganhadores;
    ganhadores.dataset = QStringLiteral("qryApuracao");
    Secao(ganhadores, "APURAÇÃO DE GANHADORES DA COTAÇÃO", true);
    Group g = GrupoFornecedor("Valor Total");
    g.header.height = 20;
    g.header.Add(T(0, 11, 100, 4, "Produto", 8, true));
    g.header.Add(T(100, 11, 40, 4, "Quantidade", 8, true));
    g.header.Add(T(140, 11, 25, 4, "Valor Unitário", 8, true).Align(HAlign::Right));
    g.header.Add(T(165, 11, 25, 4, "Valor Total", 8, true).Align(HAlign::Right));
    ganhadores.groups.push_back(std::move(g));
    ganhadores.detail.height = 5;
    ganhadores.detail.Add(T(0, 0.5, 100, 4, "[CALC_PRODUTO]"));
    ganhadores.detail.Add(T(100, 0.5, 40, 4, "[CALC_PEDIDO]"));
    ganhadores.detail.Add(
        T(140, 0.5, 25, 4, "[VL_COTADO_DIGITADO]").Format(kDinheiro).Align(HAlign::Right));
    ganhadores.detail.Add(T(165, 0.5, 25, 4, "[VL_TOTAL]").Format(kDinheiro).Align(HAlign::Right));
    r.masters.push_back(std::move(ganhadores));

    // The tied products, grouped by product: the suppliers that share the price are the detail
    // rows.
    DataBand empates;
    empates.dataset = QStringLiteral("qryProdutosEmpatados");
    Secao(empates, "PRODUTOS COM VALORES DIGITADOS EMPATADOS", true);
    Group p;
    // As with the suppliers, the rows of one product must come together in the data for it to have
    // a single header.
    p.field = QStringLiteral("ID_PRODUTO");
    p.keepTogether = true;
    p.header.height = 11;
    p.header.Add(T(0, 1, 140, 4.5, "[ID_PRODUTO] [PRODUTO_DESCRICAO]", 9, true));
    // The price stands in the group's header, since it is the same for all the suppliers of a tie.
    p.header.Add(
        T(140, 1, 50, 4.5, "[VL_COTADO_DIGITADO]", 9, true).Format(kDinheiro).Align(HAlign::Right));
    p.header.Add(T(5, 6, 90, 4, "Fornecedor", 7, true));
    // Payment comes before delivery here, the reverse of the offers above; the detail boxes below
    // follow this order.
    p.header.Add(T(95, 6, 50, 4, "Prazo de pagamento", 7, true));
    p.header.Add(T(145, 6, 45, 4, "Prazo entrega", 7, true));
    empates.groups.push_back(std::move(p));
    empates.detail.height = 4.5;
    empates.detail.Add(T(5, 0, 90, 4, "[FORNECEDOR_RAZAOSOCIAL]"));
    empates.detail.Add(T(95, 0, 50, 4, "[FORNECEDOR_PRAZOPAGAMENTO]"));
    empates.detail.Add(T(145, 0, 45, 4, "[FORNECEDOR_PRAZOENTREGA]"));
    r.masters.push_back(std::move(empates));

    DataBand produtos;
    produtos.dataset = QStringLiteral("qryProdutoNaoCotou");
    // Height 12 leaves room for the column captions that follow, placed at 7 with a height of 4.
    Secao(produtos, "PRODUTOS ADICIONADOS E NÃO COTADOS", true, 12);
    produtos.header.Add(T(0, 7, 120, 4, "Produto", 8, true));
    produtos.header.Add(T(120, 7, 70, 4, "Referência", 8, true));
    produtos.detail.height = 4.5;
    produtos.detail.Add(T(0, 0, 120, 4, "[ID_PRODUTO] [PRODUTO_DESCRICAO]"));
    produtos.detail.Add(T(120, 0, 70, 4, "[PRODUTO_REFERENCIA]"));
    r.masters.push_back(std::move(produtos));

    // The suppliers invited that gave no price. Their code prints without padding ("3 - CEREAIS
    // LESTE"), while the offers show it with five digits.
    DataBand fornecedores;
    fornecedores.dataset = QStringLiteral("qryFornecedorNaoCotou");
    Secao(fornecedores, "FORNECEDORES ADICIONADOS E NÃO COTADOS", true, 12);
    fornecedores.header.Add(T(0, 7, 120, 4, "Fornecedor", 8, true));
    fornecedores.detail.height = 4.5;
    fornecedores.detail.Add(T(0, 0, 120, 4, "[ID_FORNECEDOR] - [RAZAO_SOCIAL]"));
    r.masters.push_back(std::move(fornecedores));
    return r;
}

// Builds the request from the data already read: layout and common rows through Novo, then one row
// per item. A quotation without items still gets its empty dataset.
framework::TRelatorioPtr TdmImpressaoCotacao::Carregar(const TDadosImpressaoCotacao& Dados) {
    auto r = Novo(relCotacao(), Dados, QString::fromUtf8("Cotação %1").arg(Dados.Codigo));
    auto itens = std::make_shared<ReportDataset>(
        QStringLiteral("qryCotacaoItem"),
        QStringList{"ID_PRODUTO", "PRODUTO_REFERENCIA", "PRODUTO_DESCRICAO", "QT_PEDIDA",
                    "ID_UNIDADE", "QT_EMBALAGEM", "OBSERVACAO", "CALC_PEDIDO"});
    // The order text leaves out a package of 1: quantity 3, UN, 1 gives "3 UN", while 2.5, CX, 12
    // gives "2,5 CX 12".
    for (const TItemImpressaoCotacao& i : Dados.Itens)
        itens->AppendRow({i.Produto, i.Referencia, i.Descricao, i.Quantidade, i.Unidade,
                          i.Embalagem, i.Observacao,
                          TextoPedidoCotacao(i.Quantidade, i.Unidade, i.Embalagem)});
    r->Dados.Add(itens);
    return r;
}

// The evaluation carries the quotation's header inside its own data; that part feeds the company
// and header rows, and the items fill qryApuracao.
framework::TRelatorioPtr TdmImpressaoCotacao::CarregarApuracao(const TDadosApuracaoCotacao& Dados) {
    auto r = Novo(relApuracao(), Dados.Cotacao,
                  QString::fromUtf8("Apuração da cotação %1").arg(Dados.Cotacao.Codigo));
    r->Dados.Add(Apuracao(Dados));
    return r;
}

// Splits the map's data into the datasets of the five sections. The offers arrive as one flat list
// that repeats the product's data on each row, and the layout needs them as products with offers
// linked by ID_PRODUTO.
framework::TRelatorioPtr TdmImpressaoCotacao::CarregarMapa(const TDadosMapaCotacao& Dados) {
    auto r = Novo(relMapa(), Dados.Apuracao.Cotacao,
                  QString::fromUtf8("Mapa de preços %1").arg(Dados.Apuracao.Cotacao.Codigo));
    r->Dados.Add(Apuracao(Dados.Apuracao));
    auto mercadorias = std::make_shared<ReportDataset>(
        QStringLiteral("qryMercadoriaCotada"),
        QStringList{"ID_PRODUTO", "PRODUTO_DESCRICAO", "PRODUTO_REFERENCIA", "CALC_PEDIDO"});
    auto ofertas = std::make_shared<ReportDataset>(
        QStringLiteral("qryCotacaoItem"),
        QStringList{"ID_PRODUTO", "ID_FORNECEDOR", "CALC_FORNECEDOR", "FORNECEDOR_FONE",
                    "FORNECEDOR_PRAZOENTREGA", "FORNECEDOR_PRAZOPAGAMENTO", "VL_COTADO_DIGITADO"});
    // A product's row is added at its first offer only. A second row for it would print its
    // purchases and all its offers again. With offers 10/2, 10/1, 11/1 and 11/2 (product/supplier)
    // the result is two products, 10 and 11, and four offers, in the order received.
    QSet<int> vistos;
    for (const TOfertaMapaCotacao& o : Dados.Ofertas) {
        if (!vistos.contains(o.Produto)) {
            vistos.insert(o.Produto);
            mercadorias->AppendRow({o.Produto, o.Descricao, o.Referencia,
                                    TextoPedidoCotacao(o.Quantidade, o.Unidade, o.Embalagem)});
        }
        // Every offer gets a row, in the order received, with the supplier as "00002 -
        // DISTRIBUIDORA SUL".
        ofertas->AppendRow({o.Produto, o.Fornecedor,
                            QStringLiteral("%1").arg(o.Fornecedor, 5, 10, QLatin1Char('0')) +
                                QStringLiteral(" - ") + o.RazaoSocial,
                            o.Telefone, o.PrazoEntrega, o.PrazoPagamento, V(o.ValorCotado)});
    }
    auto compras = std::make_shared<ReportDataset>(
        QStringLiteral("qryUltimasCompras"),
        QStringList{"ID_PRODUTO", "DT_ENTRADA", "RAZAO_SOCIAL", "VL_DIGITADO", "CALC_PEDIDO"});
    // Fornecedor goes into the RAZAO_SOCIAL column, as it is what the layout prints for the
    // supplier. The product's code links the purchase to its row in the first section.
    for (const TCompraAnteriorCotacao& c : Dados.ComprasAnteriores)
        compras->AppendRow({c.Produto, c.Entrada, c.Fornecedor, V(c.Valor),
                            TextoPedidoCotacao(c.Quantidade, c.Unidade, c.Embalagem)});
    auto empates = std::make_shared<ReportDataset>(
        QStringLiteral("qryProdutosEmpatados"),
        QStringList{"ID_PRODUTO", "PRODUTO_DESCRICAO", "FORNECEDOR_RAZAOSOCIAL",
                    "FORNECEDOR_PRAZOENTREGA", "FORNECEDOR_PRAZOPAGAMENTO", "VL_COTADO_DIGITADO"});
    // One row per tied supplier, so the product's description and price repeat on each; the layout
    // shows them once, in the group's header.
    for (const TOfertaMapaCotacao& e : Dados.Empates)
        empates->AppendRow({e.Produto, e.Descricao, e.RazaoSocial, e.PrazoEntrega, e.PrazoPagamento,
                            V(e.ValorCotado)});
    auto produtos = std::make_shared<ReportDataset>(
        QStringLiteral("qryProdutoNaoCotou"),
        QStringList{"ID_PRODUTO", "PRODUTO_DESCRICAO", "PRODUTO_REFERENCIA"});
    for (const TProdutoSemCotacao& p : Dados.ProdutosSemCotacao)
        produtos->AppendRow({p.Codigo, p.Descricao, p.Referencia});
    auto fornecedores = std::make_shared<ReportDataset>(
        QStringLiteral("qryFornecedorNaoCotou"), QStringList{"ID_FORNECEDOR", "RAZAO_SOCIAL"});
    for (const TFornecedorSemCotacao& f : Dados.FornecedoresSemCotacao)
        fornecedores->AppendRow({f.Codigo, f.RazaoSocial});
    // All the datasets go in, even those without rows, because each band looks for its own by
    // name. Their order here does not matter to the print; that of the bands in relMapa does.
    r->Dados.Add(mercadorias);
    r->Dados.Add(ofertas);
    r->Dados.Add(compras);
    r->Dados.Add(empates);
    r->Dados.Add(produtos);
    r->Dados.Add(fornecedores);
    return r;
}

// The purchase suggestion: one line per product with its stock figures and, according to the two
// flags, its last purchases, its last sales, both or neither.
ReportDefinition TdmRelatorioSugestaoCompra::relSugestao(bool MostrarCompras, bool MostrarVendas) {
    ReportDefinition r;
    r.name = QStringLiteral("relSugestao");
    Moldura(r);
    r.title.height = 8;
    // Titulo is a variable set by Carregar and holds the months analysed.
    r.title.Add(T(0, 0, kLargura, 6, "Sugestão de Compra - [Titulo]", 11, true));
    DataBand m;
    m.dataset = QStringLiteral("Mercadorias");
    m.repeatHeader = true;
    m.header.height = 6;
    m.header.Add(T(0, 0, 100, 5, "Descrição da mercadoria", 8, true));
    m.header.Add(T(100, 0, 20, 5, "Estoque", 8, true).Align(HAlign::Right));
    m.header.Add(T(120, 0, 20, 5, "Mínimo", 8, true).Align(HAlign::Right));
    m.header.Add(T(140, 0, 20, 5, "Máximo", 8, true).Align(HAlign::Right));
    m.header.Add(T(165, 0, 25, 5, "Ult.Compra", 8, true));
    m.header.Add(Element::Line(0, 5.5, kLargura, 5.5, 0.3));
    m.detail.height = 5;
    m.detail.Add(T(0, 0.5, 100, 4, "[CALC_CODIGO] [DESCRICAO]"));
    // Up to three decimals, without trailing zeros: 2.5 prints as 2,5 and 3 as 3.
    m.detail.Add(
        T(100, 0.5, 20, 4, "[QT_ESTOQUE]").Format(QStringLiteral(",0.###")).Align(HAlign::Right));
    m.detail.Add(
        T(120, 0.5, 20, 4, "[QT_MINIMO]").Format(QStringLiteral(",0.###")).Align(HAlign::Right));
    m.detail.Add(
        T(140, 0.5, 20, 4, "[QT_MAXIMO]").Format(QStringLiteral(",0.###")).Align(HAlign::Right));
    m.detail.Add(T(165, 0.5, 25, 4, "[DT_ULTIMA_COMPRA]").Format(QStringLiteral("dd/mm/yyyy")));
    // A history that is not wanted gets no band at all, so not even its caption prints. Its rows
    // may still be in the data, where nothing reads them.
    if (MostrarCompras) {
        DataBand c;
        c.dataset = QStringLiteral("Ultimas3Compras");
        c.masterField = QStringLiteral("ID_PRODUTO");
        c.detailField = QStringLiteral("ID_PRODUTO");
        c.header.height = 9;
        c.header.Add(T(10, 0, 60, 4, "3 últimas compras", 7, true));
        c.header.Add(T(10, 4.5, 25, 4, "Dt.Compra", 7, true));
        c.header.Add(T(35, 4.5, 90, 4, "Fornecedor", 7, true));
        c.header.Add(T(125, 4.5, 40, 4, "Quantidade", 7, true));
        c.header.Add(T(165, 4.5, 25, 4, "Valor", 7, true).Align(HAlign::Right));
        c.detail.height = 4;
        c.detail.Add(T(10, 0, 25, 4, "[DT_ENTRADA]", 7).Format(QStringLiteral("dd/mm/yyyy")));
        c.detail.Add(T(35, 0, 90, 4, "[CALC_FORNECEDOR]", 7));
        c.detail.Add(T(125, 0, 40, 4, "[CALC_QUANTIDADE]", 7));
        c.detail.Add(T(165, 0, 25, 4, "[VL_DIGITADO]", 7).Format(kDinheiro).Align(HAlign::Right));
        m.details.push_back(std::move(c));
    }
    // Added after the purchases, which makes it the last band whenever it is present; the closing
    // line below depends on that.
    if (MostrarVendas) {
        DataBand v;
        v.dataset = QStringLiteral("Ultimas3Vendas");
        v.masterField = QStringLiteral("ID_PRODUTO");
        v.detailField = QStringLiteral("ID_PRODUTO");
        v.header.height = 9;
        v.header.Add(T(10, 0, 60, 4, "3 Últimas vendas", 7, true));
        v.header.Add(T(10, 4.5, 25, 4, "Data", 7, true));
        v.header.Add(T(35, 4.5, 40, 4, "Quantidade", 7, true).Align(HAlign::Right));
        v.header.Add(T(75, 4.5, 30, 4, "Valor", 7, true).Align(HAlign::Right));
        v.detail.height = 4;
        v.detail.Add(T(10, 0, 25, 4, "[DT_EMISSAO]", 7).Format(QStringLiteral("dd/mm/yyyy")));
        v.detail.Add(T(35, 0, 40, 4, "[QT_VENDIDA]", 7)
                         .Format(QStringLiteral(",0.###"))
                         .Align(HAlign::Right));
        v.detail.Add(T(75, 0, 30, 4, "[VL_UNITARIO]", 7).Format(kDinheiro).Align(HAlign::Right));
        m.details.push_back(std::move(v));
    }
    // The line that closes each product's histories.
    if (MostrarCompras || MostrarVendas) {
        // The last band is the sales when they are shown, otherwise the purchases. The test above
        // matters, because with neither there is no last band to take. The reference is used
        // before the product band is moved away.
        DataBand& ultimo = m.details.back();
        ultimo.footer.height = 2;
        ultimo.footer.Add(Element::Line(10, 1, kLargura, 1, 0.2));
        // Without this, a product with purchases but no sales would go without its closing line,
        // as the line sits in the footer of an empty band.
        ultimo.printIfEmpty = true;
    }
    r.masters.push_back(std::move(m));
    return r;
}

// Builds the suggestion without Novo, since its data is not a quotation: there is no header
// dataset and the company comes from the suggestion itself. The filter chooses the histories of
// the layout and gives the months of the title.
framework::TRelatorioPtr TdmRelatorioSugestaoCompra::Carregar(const TDadosSugestaoCompra& Dados,
                                                              const TFiltroSugestaoCompra& Filtro) {
    auto r = std::make_shared<framework::TRelatorio>();
    r->Definicao = relSugestao(Filtro.MostrarCompras, Filtro.MostrarVendas);
    auto empresa = std::make_shared<ReportDataset>(
        QStringLiteral("DBEmpresa"),
        QStringList{"EMP_RAZAOSOCIAL", "EMP_ENDERECO", "EMP_NUMERO", "EMP_COMPLEMENTO"});
    empresa->AppendRow(
        {Dados.EmpresaNome, Dados.EmpresaEndereco, Dados.EmpresaNumero, Dados.EmpresaComplemento});
    auto produtos = std::make_shared<ReportDataset>(
        QStringLiteral("Mercadorias"),
        QStringList{"ID_PRODUTO", "DESCRICAO", "QT_ESTOQUE", "QT_MINIMO", "QT_MAXIMO",
                    "DT_ULTIMA_COMPRA", "CALC_CODIGO"});
    auto compras = std::make_shared<ReportDataset>(
        QStringLiteral("Ultimas3Compras"),
        QStringList{"ID_PRODUTO", "DT_ENTRADA", "ID_FORNECEDOR", "RAZAO_SOCIAL", "ID_UNIDADE",
                    "QT_DIGITADA", "QT_EMBALAGEM", "VL_DIGITADO", "CALC_FORNECEDOR",
                    "CALC_QUANTIDADE"});
    auto vendas = std::make_shared<ReportDataset>(
        QStringLiteral("Ultimas3Vendas"),
        QStringList{"ID_PRODUTO", "DT_EMISSAO", "QT_VENDIDA", "VL_UNITARIO"});
    // Flattens each product and its two nested lists into three datasets. The product's code is
    // repeated as ID_PRODUTO on every purchase and sale, which is how the detail bands find their
    // rows.
    for (const TProdutoSugestao& p : Dados.Produtos) {
        // A product with no last purchase gives an empty variant instead of an invalid date. The
        // code is padded to eight digits, 10 giving 00000010.
        produtos->AppendRow({p.Codigo, p.Descricao, p.Estoque, p.Minimo, p.Maximo,
                             p.UltimaCompra.isValid() ? QVariant(p.UltimaCompra) : QVariant(),
                             QStringLiteral("%1").arg(p.Codigo, 8, 10, QLatin1Char('0'))});
        // The quantity text has the package even when it is 1, such as "2 UN 1", unlike the order
        // text of the quotation prints. The supplier's name is filled in last, so a % inside it is
        // not taken for a place marker.
        for (const TCompraSugestao& c : p.Compras)
            compras->AppendRow({p.Codigo, c.Entrada, c.FornecedorCodigo, c.FornecedorNome,
                                c.Unidade, c.Quantidade, c.Embalagem, V(c.Valor),
                                QStringLiteral("%1 %2")
                                    .arg(c.FornecedorCodigo, 6, 10, QLatin1Char('0'))
                                    .arg(c.FornecedorNome),
                                FormatarQuantidadeCotacao(c.Quantidade) + QLatin1Char(' ') +
                                    c.Unidade.trimmed() + QLatin1Char(' ') +
                                    FormatarQuantidadeCotacao(c.Embalagem)});
        for (const TVendaSugestao& v : p.Vendas)
            vendas->AppendRow({p.Codigo, v.Emissao, v.Quantidade, V(v.ValorUnitario)});
    }
    // The two histories are added whatever the filter says; the layout alone decides whether they
    // print.
    r->Dados.Add(empresa);
    r->Dados.Add(produtos);
    r->Dados.Add(compras);
    r->Dados.Add(vendas);
    // With 3 months the title reads "Sugestão de Compra - Período de análise: 3 mês(es)".
    r->Dados.variables.insert(
        QStringLiteral("Titulo"),
        QString::fromUtf8("Período de análise: %1 mês(es)").arg(Filtro.Meses));
    r->Dados.variables.insert(QStringLiteral("NomeArquivo"),
                              QString::fromUtf8("Sugestão de compra"));
    return r;
}

// Writes the items through the report engine, as a plain five-column layout exported to xlsx, with
// no page frame or title: one row of captions and then one row per item.
void GravarPlanilhaCotacao(const TDadosImpressaoCotacao& Dados, const QString& Arquivo) {
    ReportDefinition r;
    r.name = QStringLiteral("Planilha");
    // A page without end has no breaks, so the captions come only once, however many items there
    // are.
    r.page.endless = true;
    // Three lists in step: caption, field and width of each column. A new column must enter all
    // three, the count of the loop, and the names and values of the dataset below.
    const char* cabecalhos[] = {"COD_PRODUTO", "DESCRICAO", "PEDIDO", "EMBALAGEM", "VL_CUSTO"};
    const char* campos[] = {"[COD_PRODUTO]", "[DESCRICAO]", "[PEDIDO]", "[EMBALAGEM]",
                            "[VL_CUSTO]"};
    const double larguras[] = {25, 85, 25, 30, 25};
    r.columnHeader.height = 5;
    DataBand b;
    b.dataset = QStringLiteral("Itens");
    b.detail.height = 5;
    // The left edge runs 0, 25, 110, 135 and 165. Caption and field share the same edge and width,
    // which keeps them in the same column of the sheet.
    double x = 0;
    for (int n = 0; n < 5; ++n) {
        r.columnHeader.Add(T(x, 0, larguras[n], 5, cabecalhos[n]));
        b.detail.Add(T(x, 0, larguras[n], 5, campos[n]));
        x += larguras[n];
    }
    r.masters.push_back(std::move(b));
    platform::report::ReportData dados;
    auto itens = std::make_shared<ReportDataset>(
        QStringLiteral("Itens"),
        QStringList{"COD_PRODUTO", "DESCRICAO", "PEDIDO", "EMBALAGEM", "VL_CUSTO"});
    // The quantity as the system's default number format writes it; everything as text so
    // that the supplier's sheet keeps what was asked.
    const QLocale local;
    // Quantities use up to 15 significant digits and no padding, so with Brazilian settings 2.5
    // becomes "2,5" and 3 stays "3". The unit always carries its package, as in "UN 1". The cost
    // is the fixed text "0,00" on every row, whatever the locale.
    for (const TItemImpressaoCotacao& i : Dados.Itens)
        itens->AppendRow(
            {QString::number(i.Produto), i.Descricao, local.toString(i.Quantidade, 'g', 15),
             i.Unidade.trimmed() + QLatin1Char(' ') + local.toString(i.Embalagem, 'g', 15),
             QStringLiteral("0,00")});
    dados.Add(itens);
    // Preparing the report is inside the try as well, so a failure at either step removes the
    // file. Removing a file that does not exist only returns false, so the original exception
    // still reaches the caller.
    try {
        platform::report::ExportXlsx(platform::report::PrepareReport(r, dados), Arquivo,
                                     QStringLiteral("Cotação"));
    } catch (...) {
        QFile::remove(Arquivo);
        throw;
    }
}

}  // namespace purchasing
