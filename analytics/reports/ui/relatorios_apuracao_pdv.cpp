/*
 * Builds two sales reports, each from a fixed layout plus the data sets that feed it. The static
 * methods describe bands whose texts name fields and sums in square brackets; Carregar wraps that
 * layout in a report object and adds rows under the same data set names. The two halves are
 * therefore tied together by the name constants below and by the spelling of each field. The first
 * report groups item lines by kind of sale and then by day, with a sum at each level. The second
 * lists profit per product and takes its closing figures from a one-row data set computed while
 * the rows are copied.
 */
#include "analytics/reports/ui/relatorios_apuracao_pdv.h"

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

// Bands, aggregates and loaders refer to a data set by these names, so layout and Carregar must go
// on sharing the same constant.
const QString kPdv = QStringLiteral("DBQryApuracaoPdvExtra");
const QString kLucro = QStringLiteral("dbApuraLucro");
const QString kLucroTotais = QStringLiteral("dbApuraLucroTotais");
const QString kReais = QStringLiteral("R$ ,0.00");

// Binds the R$ format to elementos::Valor. Quantities carry no currency sign, so they go through
// Texto with their own format instead.
Element Valor(double x, double y, double w, const QString& texto, bool negrito = false) {
    return elementos::Valor(x, y, w, texto, kReais, negrito);
}

// Captions that stand above or beside right-aligned amounts use this, with position, width and
// text as arguments.
const auto Direita = elementos::LegendaDireita;

}  // namespace

// The eight detail columns meet edge to edge, from 0 up to 251 + 26 = 277, which is also where the
// rule of the summary ends. Their captions sit in the day header with the same positions and
// widths, so a column has to be moved in both places.
platform::report::ReportDefinition TdmRelatorioApuracaoPDV::RelApuracaoPDV() {
    auto r = framework::RelatorioPadrao(QStringLiteral("relApuracaoPDV"),
                                        QString::fromUtf8("APURAÇÃO VENDAS PDV"), true);
    DataBand b;
    b.dataset = kPdv;
    platform::report::Group tipo;
    tipo.field = QStringLiteral("TIPO");
    tipo.header.height = 6;
    tipo.header.Add(Legenda(0, 1, 30, QStringLiteral("Tipo da venda:")));
    tipo.header.Add(Texto(30, 1, 100, QStringLiteral("[TIPO]"), true));
    // The footer prints this sum by name, so TotalTipo and [TotalTipo] must stay identical. Two
    // items of 10.00 and 15.50 in one group give 25.50.
    tipo.aggregates = {Aggregate{QStringLiteral("TotalTipo"), AggregateKind::Sum,
                                 QStringLiteral("CFI_VLRTOTAL"), kPdv}};
    tipo.footer.height = 6;
    // The label ends at 150 + 90 = 240, exactly where the amount starts. The day footer and the
    // summary repeat these numbers, which keeps the three totals in one column.
    tipo.footer.Add(Direita(150, 1, 90, QStringLiteral("Valor Total por tipo de venda:")));
    tipo.footer.Add(Valor(240, 1, 37, QStringLiteral("[TotalTipo]"), true));

    platform::report::Group dia;
    dia.field = QStringLiteral("CUF_DTEMISSAO");
    // Height 10 holds two rows: the date at 0.5 and the column captions at 5. The captions thus
    // come with each day rather than once for the report.
    dia.header.height = 10;
    dia.header.Add(Legenda(0, 0.5, 30, QString::fromUtf8("Data de Emissão")));
    // In report formats mm is the month, unlike in QDate::toString, where the month is MM.
    dia.header.Add(Texto(30, 0.5, 40, QStringLiteral("[CUF_DTEMISSAO]"), true)
                       .Format(QStringLiteral("dd/mm/yyyy")));
    dia.header.Add(Legenda(0, 5, 22, QStringLiteral("Numero DFE")));
    dia.header.Add(Legenda(22, 5, 12, QString::fromUtf8("Série")));
    dia.header.Add(Legenda(34, 5, 78, QStringLiteral("Chave")));
    dia.header.Add(Legenda(112, 5, 70, QStringLiteral("Produto")));
    dia.header.Add(Direita(182, 5, 22, QStringLiteral("Quantidade")));
    dia.header.Add(Direita(204, 5, 25, QString::fromUtf8("Valor Unitário")));
    dia.header.Add(Direita(229, 5, 22, QStringLiteral("Desconto")));
    dia.header.Add(Direita(251, 5, 26, QStringLiteral("ValorTotal")));
    dia.aggregates = {Aggregate{QStringLiteral("TotalDia"), AggregateKind::Sum,
                                QStringLiteral("CFI_VLRTOTAL"), kPdv}};
    dia.footer.height = 6;
    dia.footer.Add(Direita(150, 1, 90, QString::fromUtf8("Valor Total por data de Emissão:")));
    dia.footer.Add(Valor(240, 1, 37, QStringLiteral("[TotalDia]"), true));
    // The kind of sale is the outer level and the day the inner one, so a day's total covers that
    // day within one kind. The groups are copied here and must be complete by now.
    b.groups = {tipo, dia};

    b.detail.height = 4.5;
    b.detail.Add(Texto(0, 0, 22, QStringLiteral("[DFE_NUMERO]")));
    b.detail.Add(Texto(22, 0, 12, QStringLiteral("[DFE_SERIE]")));
    b.detail.Add(Texto(34, 0, 78, QStringLiteral("[DFE_CHAVE]")).Size(7));
    b.detail.Add(Texto(112, 0, 70, QStringLiteral("[PROD_DESCRICAO]")));
    b.detail.Add(Texto(182, 0, 22, QStringLiteral("[CFI_QUANTIDADE]"))
                     .Format(QStringLiteral(",0.00"))
                     .Align(HAlign::Right));
    b.detail.Add(Valor(204, 0, 25, QStringLiteral("[CFI_VLRUNITARIO]")));
    b.detail.Add(Valor(229, 0, 22, QStringLiteral("[CFI_VLRDESCONTO]")));
    b.detail.Add(Valor(251, 0, 26, QStringLiteral("[CFI_VLRTOTAL]")));
    // The band is stored as a copy; anything added to b after this point would not reach the
    // report.
    r.masters.push_back(b);
    // Same field as the two group sums, but held by the report itself, so it runs over the whole
    // data set and prints in the summary.
    r.aggregates = {Aggregate{QStringLiteral("SomaTotal"), AggregateKind::Sum,
                              QStringLiteral("CFI_VLRTOTAL"), kPdv}};
    r.summary.height = 7;
    r.summary.Add(Element::Line(0, 0.5, 277, 0.5, 0.3));
    r.summary.Add(Direita(150, 1, 90, QStringLiteral("Soma Total:")));
    r.summary.Add(Valor(240, 1, 37, QStringLiteral("[SomaTotal]"), true));
    return r;
}

// An empty item list is not refused here: the report is still returned, with a data set that has
// no rows.
framework::TRelatorioPtr TdmRelatorioApuracaoPDV::Carregar(const TDadosApuracaoPDV& Dados,
                                                           const QString& Titulo) const {
    auto r = framework::NovoRelatorio(RelApuracaoPDV(), Titulo, QStringLiteral("RelApuracaoPdv"));
    r->Dados.Add(framework::DatasetEmpresa(Dados.RazaoSocial, Dados.Endereco, Dados.Numero,
                                           Dados.Complemento));
    // Values are matched to these names by position, so the list and the row built in the loop
    // must change together.
    auto d = std::make_shared<platform::report::ReportDataset>(
        kPdv, QStringList{"TIPO", "CUF_DTEMISSAO", "DFE_NUMERO", "DFE_SERIE", "DFE_CHAVE",
                          "PROD_DESCRICAO", "CFI_QUANTIDADE", "CFI_VLRUNITARIO", "CFI_VLRDESCONTO",
                          "CFI_VLRTOTAL"});
    // Rows keep the order of Dados.Itens. Nothing is sorted here, so items of one kind and day
    // have to arrive next to each other for the groups to hold together.
    for (const TItemApuracaoPDV& i : Dados.Itens)
        d->AppendRow({i.Origem, i.Emissao, i.Numero, i.Serie, i.Chave, i.Produto,
                      QVariant::fromValue(i.Quantidade), QVariant::fromValue(i.Unitario),
                      QVariant::fromValue(i.Desconto), QVariant::fromValue(i.Total)});
    r->Dados.Add(d);
    return r;
}

// Captions are placed inside the title band instead of a band header. The title's original height
// is read first, because it is the position of the caption row and the band is made taller further
// down.
platform::report::ReportDefinition TdmRelatorioApuracaoLucro::RelApuracaoLucro() {
    auto r = framework::RelatorioPadrao(QStringLiteral("relApuracaoLucro"),
                                        QString::fromUtf8("Apuração de lucros"), true);
    // The column captions under the title, and only the page number at the foot.
    const double y = r.title.height;
    // One entry drives both the caption and the detail cell. The field name must match a name in
    // the data set built by Carregar, letter for letter, and moeda chooses between the R$ format
    // and a plain number.
    struct Coluna {
        const char* legenda;
        const char* campo;
        double x, w;
        bool moeda;
    };
    // Each x is the previous x plus its width: 107 + 30 = 137, 137 + 35 = 172, and so on to 242 +
    // 35 = 277.
    const Coluna colunas[] = {{"Produto", "PRODUTO", 0, 107, false},
                              {"Qtde Vendida", "QUANTIDADE", 107, 30, false},
                              {"Valor compra", "VLRCOMNPRA", 137, 35, true},
                              {"Valor Venda", "VLRVENDA", 172, 35, true},
                              {"Lucro por unidade", "LUCRO", 207, 35, true},
                              {"Lucro de Vendas", "LUCRO_GERAL", 242, 35, true}};
    DataBand b;
    b.dataset = kLucro;
    b.detail.height = 4.5;
    for (const Coluna& c : colunas) {
        Element h = Legenda(c.x, y, c.w, QString::fromUtf8(c.legenda));
        Element d = Texto(c.x, 0, c.w, QStringLiteral("[%1]").arg(QString::fromLatin1(c.campo)));
        // The product is the one column at 0 and stays left-aligned text; the others are numbers.
        // A second text column would need a different test.
        if (c.x > 0) {
            h.Align(HAlign::Right);
            d.Align(HAlign::Right).Format(c.moeda ? kReais : QStringLiteral(",0.00"));
        }
        r.title.Add(h);
        b.detail.Add(d);
    }
    // With a standard title of height 20, the captions start at 20, the rule falls at 25 and the
    // band grows to 26.
    r.title.Add(Element::Line(0, y + 5, 277, y + 5, 0.3));
    r.title.height = y + 6;
    r.masters.push_back(b);
    r.summary.height = 16;
    r.summary.Add(Element::Line(0, 0.5, 277, 0.5, 0.3));
    const char* const rotulos[] = {
        "Total Vendido:", "Total Valor de Custo:", "Total de lucro no período"};
    const char* const campos[] = {"TOTAL_VENDIDO", "TOTAL_CUSTO", "LUCRO_PERIODO"};
    // The three lines start at 1, 6 and 11, which is why the summary is 16 high. Both arrays are
    // read by the same index and must keep the same order.
    for (int i = 0; i < 3; ++i) {
        r.summary.Add(Direita(160, 1 + i * 5, 80, QString::fromUtf8(rotulos[i])));
        // The totals live in another data set than the band, so the field is qualified, as in
        // [dbApuraLucroTotais.TOTAL_VENDIDO].
        r.summary.Add(Valor(
            240, 1 + i * 5, 37,
            QStringLiteral("[%1.%2]").arg(kLucroTotais, QString::fromLatin1(campos[i])), true));
    }
    // Clears whatever footer the standard layout brought; it has to come before the height and the
    // elements are set.
    r.pageFooter = {};
    r.pageFooter.height = 6;
    r.pageFooter.Add(Element::Line(0, 0.5, 277, 0.5, 0.3));
    r.pageFooter.Add(Texto(197, 1, 80, QString::fromUtf8("Página: [Page#]")).Align(HAlign::Right));
    return r;
}

// Callers must test the result for null before using it.
framework::TRelatorioPtr TdmRelatorioApuracaoLucro::Carregar(
    const TDadosApuracaoLucro& Dados, const TPeriodoFormaPagamento& Filtro) const {
    if (Dados.Itens.isEmpty())
        return nullptr;
    auto r = framework::NovoRelatorio(RelApuracaoLucro(),
                                      QString::fromUtf8("Entre %1 até %2")
                                          .arg(Filtro.Inicio.toString(QStringLiteral("dd/MM/yyyy")),
                                               Filtro.Fim.toString(QStringLiteral("dd/MM/yyyy"))),
                                      QStringLiteral("RelApuracaoLucros"));
    r->Dados.Add(framework::DatasetEmpresa(Dados.RazaoSocial, Dados.Endereco, Dados.Numero,
                                           Dados.Complemento));
    // VALOR_TOTAL and COMPRA_TOTAL have no column in the layout; the rows carry them all the same.
    auto d = std::make_shared<platform::report::ReportDataset>(
        kLucro, QStringList{"PRODUTO", "QUANTIDADE", "VALOR_TOTAL", "VLRCOMNPRA", "VLRVENDA",
                            "LUCRO", "LUCRO_GERAL", "COMPRA_TOTAL"});
    Currency vendido, custo;
    for (const TItemApuracaoLucro& i : Dados.Itens) {
        d->AppendRow({i.Produto, QVariant::fromValue(i.Quantidade),
                      QVariant::fromValue(i.ValorTotal), QVariant::fromValue(i.CustoUnitario),
                      QVariant::fromValue(i.PrecoUnitario), QVariant::fromValue(i.LucroUnitario),
                      QVariant::fromValue(i.LucroTotal), QVariant::fromValue(i.CustoTotal)});
        // Sums are taken from the line totals, not from unit prices times quantity, so they add up
        // exactly what the items state.
        vendido += i.ValorTotal;
        custo += i.CustoTotal;
    }
    // A single row holds the closing figures. Products sold for 100.00 and 50.00 that cost 60.00
    // and 30.00 give 150.00, 90.00 and a profit of 60.00.
    auto totais = std::make_shared<platform::report::ReportDataset>(
        kLucroTotais, QStringList{"TOTAL_VENDIDO", "TOTAL_CUSTO", "LUCRO_PERIODO"});
    totais->AppendRow({QVariant::fromValue(vendido), QVariant::fromValue(custo),
                       QVariant::fromValue(vendido - custo)});
    r->Dados.Add(d).Add(totais);
    return r;
}

}  // namespace analytics
