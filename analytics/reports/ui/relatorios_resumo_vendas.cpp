/*
 * Builds the printed sales summary, in which each sale shows its heading, its items, its payments
 * and a footer with subtotal, discount and total. RelResumoVendas describes the bands and Carregar
 * pairs that layout with freshly filled datasets; the two meet only through dataset and field
 * names, so a name changed on one side must change on the other. Items and payments hang from
 * their sale through a computed text key that Carregar writes into the three sales datasets. Items
 * are read before sales, because each sale's total needs the sum of its items.
 */
#include "analytics/reports/ui/relatorios_resumo_vendas.h"

#include "analytics/reports/ui/elementos_relatorio.h"
#include "framework/forms/ui/relatorio_padrao.h"

#include <QHash>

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

// These names are used twice, by the bands and aggregates of the layout and by the datasets that
// Carregar creates, and must agree in both.
const QString kVendas = QStringLiteral("DBResumoVenda");
const QString kItens = QStringLiteral("DBResumoVendaItem");
const QString kFinalizadoras = QStringLiteral("DBResumoVendaFinalizadora");
// The engine links a detail to its master by one field: the document (TIPO and IDVENDA)
// in one text.
const QString kDocumento = QStringLiteral("calc_DOCUMENTO");
// The document's subtotal less its discount ("Totais :"), which the engine cannot work out.
const QString kTotal = QStringLiteral("calc_TOTAL");
const QString kMoeda = QStringLiteral(",0.00");

// Joins type and number so that equal numbers under different types stay apart: type "A" with 12
// gives "A:12", type "B" with 12 gives "B:12". The sale, item and payment rows all take their key
// from here, so a change of format reaches both ends of the link together.
QString Documento(const QString& Tipo, qint64 Codigo) {
    return Tipo + QLatin1Char(':') + QString::number(Codigo);
}

}  // namespace

// The months need the capital MM, since in a Qt pattern mm stands for minutes. Both dates go in
// with a single arg call; a period from 5 March to 9 March 2024 reads "05/03/2024" até
// "09/03/2024".
QString TituloResumoVendas(const TPeriodoFormaPagamento& Filtro) {
    return QString::fromUtf8("Vendas no período de \"%1\" até \"%2\"")
        .arg(Filtro.Inicio.toString(QStringLiteral("dd/MM/yyyy")),
             Filtro.Fim.toString(QStringLiteral("dd/MM/yyyy")));
}

platform::report::ReportDefinition TdmRelatoriosResumoVendas::RelResumoVendas() {
    auto r = framework::RelatorioPadrao(QStringLiteral("relResumoVendas"), QString());

    DataBand vendas;
    vendas.dataset = kVendas;
    // One group per document: on TIPO, then IDVENDA, kept together on a page.
    platform::report::Group tipo;
    // This outer group gets no header, footer or aggregate here; what prints at the end of a sale
    // belongs to the inner group on IDVENDA.
    tipo.field = QStringLiteral("TIPO");
    platform::report::Group documento;
    documento.field = QStringLiteral("IDVENDA");
    documento.keepTogether = true;
    // Both aggregates run over the items dataset, not over the sales that the band itself walks.
    // The footer picks them up by name, as [QtdItens] and [SubTotal].
    documento.aggregates = {
        Aggregate{QStringLiteral("QtdItens"), AggregateKind::Count, QString(), kItens},
        Aggregate{QStringLiteral("SubTotal"), AggregateKind::Sum, QStringLiteral("PROD_VLRTOTAL"),
                  kItens}};
    // A reference into documento, so the footer has to be complete before documento is copied into
    // vendas.groups below.
    auto& rodape = documento.footer;
    rodape.height = 7;
    rodape.Add(Element::Line(0, 0.5, 190, 0.5, 0.2));
    rodape.Add(Texto(0, 1, 40, QStringLiteral("[QtdItens] Iten(s)"), true));
    rodape.Add(Legenda(62, 1, 18, QStringLiteral("SubTotal :")).Align(HAlign::Right));
    rodape.Add(
        Texto(80, 1, 24, QStringLiteral("[SubTotal]"), true).Format(kMoeda).Align(HAlign::Right));
    rodape.Add(Legenda(106, 1, 18, QStringLiteral("Desconto :")).Align(HAlign::Right));
    // The discount is a field of the sale itself, not a sum of the items' PROD_VLRDESCONTO.
    rodape.Add(Texto(124, 1, 22, QStringLiteral("[VLRDESCONTO]"), true)
                   .Format(kMoeda)
                   .Align(HAlign::Right));
    rodape.Add(Legenda(148, 1, 16, QStringLiteral("Totais :")).Align(HAlign::Right));
    // This is a field of the sale row, computed in Carregar, and not an aggregate. Items of 60.00
    // and 40.00 with a sale discount of 10.00 show a SubTotal of 100.00 and a total of 90.00.
    rodape.Add(Texto(164, 1, 26, QStringLiteral("[calc_TOTAL]"), true)
                   .Format(kMoeda)
                   .Align(HAlign::Right));
    // The list copies both groups, and its order is the nesting: type outside, document inside.
    // Later changes to tipo or documento would not reach the report.
    vendas.groups = {tipo, documento};

    // The sale's heading takes two text rows, at 0.8 and 5.3, within a height of 10.
    auto& doc = vendas.detail;
    doc.height = 10;
    doc.Add(Element::Line(0, 0.3, 190, 0.3, 0.3));
    doc.Add(Legenda(0, 0.8, 9, QStringLiteral("ECF:")));
    doc.Add(Texto(9, 0.8, 12, QStringLiteral("[ECF]")).Format(QStringLiteral("000")));
    doc.Add(Legenda(22, 0.8, 14, QStringLiteral("CUPOM:")));
    doc.Add(Texto(36, 0.8, 18, QStringLiteral("[COOCUPOM]")).Format(QStringLiteral("000000")));
    doc.Add(Legenda(56, 0.8, 11, QStringLiteral("DATA:")));
    // In the report's own patterns the month is mm and the minutes are nn, unlike the Qt pattern
    // used for the title.
    doc.Add(
        Texto(67, 0.8, 36, QStringLiteral("[DATA]")).Format(QStringLiteral("dd/mm/yyyy hh:nn:ss")));
    doc.Add(Legenda(104, 0.8, 19, QStringLiteral("OPERADOR:")));
    doc.Add(Texto(123, 0.8, 67, QStringLiteral("[USU_APELIDO]")));
    doc.Add(Legenda(0, 5.3, 9, QStringLiteral("CLI:")));
    doc.Add(Texto(9, 5.3, 181, QStringLiteral("[RAZAO_SOCIAL]")));

    DataBand itens;
    itens.dataset = kItens;
    // The key has the same field name in master and detail. Linking on IDVENDA alone would mix the
    // items of two sales that share a number under different types.
    itens.masterField = kDocumento;
    itens.detailField = kDocumento;
    itens.printIfEmpty = true;
    // Header and detail cells repeat the same left edges and widths, which fill the 190 of the
    // page without gaps: 0, 16, 100, 120, 142 and 164, the last one 26 wide. A column moved in one
    // must be moved in the other.
    itens.header.height = 4.5;
    itens.header.Add(Legenda(0, 0, 16, QString::fromUtf8("Código")));
    itens.header.Add(Legenda(16, 0, 84, QString::fromUtf8("Descrição da Mercadoria")));
    itens.header.Add(Legenda(100, 0, 20, QStringLiteral("Quant.")).Align(HAlign::Right));
    itens.header.Add(Legenda(120, 0, 22, QString::fromUtf8("Preço")).Align(HAlign::Right));
    itens.header.Add(Legenda(142, 0, 22, QStringLiteral("Desc.")).Align(HAlign::Right));
    itens.header.Add(Legenda(164, 0, 26, QStringLiteral("Total")).Align(HAlign::Right));
    itens.detail.height = 4.5;
    itens.detail.Add(
        Texto(0, 0, 16, QStringLiteral("[IDPRODUTO]")).Format(QStringLiteral("000000")));
    itens.detail.Add(Texto(16, 0, 84, QStringLiteral("[PROD_DESCRICAO]")));
    itens.detail.Add(Texto(100, 0, 20, QStringLiteral("[PROD_QUANTIDADE]"))
                         .Format(QStringLiteral("0.###"))
                         .Align(HAlign::Right));
    itens.detail.Add(Texto(120, 0, 22, QStringLiteral("[PROD_VLRUNITARIO]"))
                         .Format(kMoeda)
                         .Align(HAlign::Right));
    itens.detail.Add(Texto(142, 0, 22, QStringLiteral("[PROD_VLRDESCONTO]"))
                         .Format(kMoeda)
                         .Align(HAlign::Right));
    itens.detail.Add(
        Texto(164, 0, 26, QStringLiteral("[PROD_VLRTOTAL]")).Format(kMoeda).Align(HAlign::Right));

    DataBand finalizadoras;
    // Payments use the same link as the items but only the right half of the page, from 100 to
    // 190, so their amounts end at the same edge as the item totals.
    finalizadoras.dataset = kFinalizadoras;
    finalizadoras.masterField = kDocumento;
    finalizadoras.detailField = kDocumento;
    finalizadoras.printIfEmpty = true;
    finalizadoras.header.height = 5;
    finalizadoras.header.Add(Legenda(100, 0.5, 60, QStringLiteral("Finalizadora")));
    finalizadoras.header.Add(
        Legenda(160, 0.5, 30, QStringLiteral("Valor R$")).Align(HAlign::Right));
    finalizadoras.detail.height = 4.5;
    finalizadoras.detail.Add(Texto(100, 0, 60, QStringLiteral("[DESCRICAO]")));
    finalizadoras.detail.Add(
        Texto(160, 0, 30, QStringLiteral("[VALOR]")).Format(kMoeda).Align(HAlign::Right));

    // The items come first and the payments after them. Both bands are copied here, and vendas is
    // copied in turn into the report, so each must be complete by then.
    vendas.details = {itens, finalizadoras};
    r.masters.push_back(vendas);
    return r;
}

framework::TRelatorioPtr TdmRelatoriosResumoVendas::Carregar(
    const TDadosResumoVendas& Dados, const TPeriodoFormaPagamento& Filtro) const {
    auto r = framework::NovoRelatorio(RelResumoVendas(), TituloResumoVendas(Filtro),
                                      QStringLiteral("RelResumoVenda"));
    r->Dados.Add(framework::DatasetEmpresa(Dados.RazaoSocial, Dados.Endereco, Dados.Numero,
                                           Dados.Complemento));

    // Sum of the item totals by document key, filled by the items loop and read by the sales loop;
    // the two loops cannot change places.
    QHash<QString, Currency> subtotais;
    // AppendRow takes its values by position, so each row below must follow the order of this
    // column list, with the key last.
    auto itens = std::make_shared<platform::report::ReportDataset>(
        kItens, QStringList{"IDVENDA", "TIPO", "IDPRODUTO", "PROD_DESCRICAO", "PROD_QUANTIDADE",
                            "PROD_VLRDESCONTO", "PROD_VLRTOTAL", "PROD_VLRUNITARIO", kDocumento});
    for (const TItemVendaResumo& i : Dados.Itens) {
        const QString documento = Documento(i.Tipo, i.Venda);
        // The first item of a document creates its entry, and the following ones add to it.
        subtotais[documento] += i.Total;
        itens->AppendRow({i.Venda, i.Tipo, i.Produto, i.Descricao, i.Quantidade,
                          QVariant::fromValue(i.Desconto), QVariant::fromValue(i.Total),
                          QVariant::fromValue(i.Unitario), documento});
    }

    auto vendas = std::make_shared<platform::report::ReportDataset>(
        kVendas, QStringList{"IDVENDA", "TIPO", "COOCUPOM", "DATA", "ECF", "RAZAO_SOCIAL",
                             "USU_APELIDO", "VLRDESCONTO", "SITUACAO", kDocumento, kTotal});
    for (const TVendaResumo& v : Dados.Vendas) {
        const QString documento = Documento(v.Tipo, v.Codigo);
        // A sale without items has no entry in the hash; value() then gives a default Currency
        // without inserting one, and the discount is taken from that.
        vendas->AppendRow({v.Codigo, v.Tipo, v.Cupom, v.Emissao, v.ECF, v.Cliente, v.Operador,
                           QVariant::fromValue(v.Desconto), v.Situacao, documento,
                           QVariant::fromValue(subtotais.value(documento) - v.Desconto)});
    }

    auto finalizadoras = std::make_shared<platform::report::ReportDataset>(
        kFinalizadoras, QStringList{"IDVENDA", "TIPO", "DESCRICAO", "VALOR", kDocumento});
    // The key is rebuilt from the payment's own type and sale number, so the payments can arrive
    // in any order relative to the sales list.
    for (const TFinalizadoraVendaResumo& f : Dados.Finalizadoras)
        finalizadoras->AppendRow({f.Venda, f.Tipo, f.Descricao, QVariant::fromValue(f.Valor),
                                  Documento(f.Tipo, f.Venda)});

    r->Dados.Add(vendas).Add(itens).Add(finalizadoras);
    return r;
}

}  // namespace analytics
