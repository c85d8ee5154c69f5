/*
 * Builds four sales reports: totals by payment form, receipts per day and form, card sales with
 * their fees, and sales share per seller. Each pairs a static layout, which names fields and sums
 * in square brackets, with a Carregar that creates the report and adds rows under the matching
 * data set name. Three of the layouts are fixed. The receipts layout depends on the data: the
 * table of days and forms is worked out first, and its list of forms then decides both the printed
 * columns and the fields of the data set.
 */
#include "analytics/reports/ui/relatorios_formas_pagamento.h"

#include "analytics/reports/core/tabela_recebimentos.h"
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

// Amounts here print without a currency sign; the seller report puts R$ in its caption instead.
const QString kMoeda = QStringLiteral(",0.00");
// Each name is used by one layout and by its Carregar, and the rows reach the band through it.
const QString kFormas = QStringLiteral("DBResumoVendaFormaPagamento");
const QString kRecebimentos = QStringLiteral("FormaRecebCupom");
const QString kCartao = QStringLiteral("DBVendaCartao");
const QString kMargem = QStringLiteral("DBVendasMargemVendedor");

Element Valor(double x, double y, double w, const QString& texto, bool negrito = false) {
    return elementos::Valor(x, y, w, texto, kMoeda, negrito);
}

const auto Direita = elementos::LegendaDireita;

// Fields of the receipts table are named by position, F0, F1 and so on, so they do not depend on
// how a payment form is called. Layout and loader both use this function and must count the forms
// in the same order.
QString Campo(int i) {
    return QStringLiteral("F%1").arg(i);
}

// The five amounts of the card report and where they print.
const char* const kValoresCartao[] = {"CTC_VALOR", "CTC_CARVLRTXADMINISTRATIVA",
                                      "CTC_CARVLRTXMENSAL", "CTC_CARVLRTXOUTRAS", "CTC_VLRLIQUIDO"};
// Five columns of 28 starting at 50 end at 50 + 140 = 190, the length of the report's rules. The
// first 50 are left for the labels.
constexpr double kXValorCartao = 50;
constexpr double kLarguraValorCartao = 28;

// Prints the five sums of one scope in the amount columns of a band. The names it builds, such as
// Dia_CTC_VALOR, exist only if AgregadosCartao was called with the same scope for that group or
// report.
void SomasCartao(platform::report::Band& b, const QString& escopo, double y) {
    for (int i = 0; i < 5; ++i)
        b.Add(Valor(kXValorCartao + i * kLarguraValorCartao, y, kLarguraValorCartao,
                    QStringLiteral("[%1_%2]").arg(escopo, QString::fromLatin1(kValoresCartao[i])),
                    true));
}

// Declares one sum per amount column, prefixed with the scope so that card, day and report totals
// of the same field stay distinct.
std::vector<Aggregate> AgregadosCartao(const QString& escopo) {
    std::vector<Aggregate> r;
    for (const char* v : kValoresCartao)
        r.push_back(Aggregate{QStringLiteral("%1_%2").arg(escopo, QString::fromLatin1(v)),
                              AggregateKind::Sum, QString::fromLatin1(v), kCartao});
    return r;
}

}  // namespace

// The columns 0 to 20, 20 to 140 and 140 to 190 are repeated by header, detail and footer, so a
// change of width concerns all three bands.
platform::report::ReportDefinition TdmResumoVendaFormaPagamento::RelFormaPagamento() {
    auto r = framework::RelatorioPadrao(QStringLiteral("relFormaPagamento"), QString());
    DataBand b;
    b.dataset = kFormas;
    b.repeatHeader = true;
    b.header.height = 6;
    b.header.Add(Legenda(0, 0.5, 20, QString::fromUtf8("Código")));
    b.header.Add(Legenda(20, 0.5, 120, QString::fromUtf8("Descrição ")));
    b.header.Add(Direita(140, 0.5, 50, QStringLiteral("Total")));
    b.header.Add(Element::Line(0, 5.5, 190, 5.5, 0.3));
    b.detail.height = 4.5;
    // The code is padded with zeros to three digits: 7 prints as 007.
    b.detail.Add(
        Texto(0, 0, 20, QStringLiteral("[ID_FINALIZADORA]")).Format(QStringLiteral("000")));
    b.detail.Add(Texto(20, 0, 120, QStringLiteral("[DESCRICAO]")));
    b.detail.Add(Valor(140, 0, 50, QStringLiteral("[VALOR_TOTAL]")));
    // The sum belongs to the band and prints in the band's own footer, right after the last line,
    // rather than in a report summary.
    b.aggregates = {Aggregate{QStringLiteral("SomaTotal"), AggregateKind::Sum,
                              QStringLiteral("VALOR_TOTAL"), kFormas}};
    b.footer.height = 6;
    b.footer.Add(Element::Line(0, 0.5, 190, 0.5, 0.3));
    b.footer.Add(Legenda(20, 1, 120, QStringLiteral("Total")));
    b.footer.Add(Valor(140, 1, 50, QStringLiteral("[SomaTotal]"), true));
    r.masters.push_back(b);
    return r;
}

framework::TRelatorioPtr TdmResumoVendaFormaPagamento::Carregar(
    const TDadosFormaPagamento& Dados, const TPeriodoFormaPagamento& Filtro) const {
    auto r = framework::NovoRelatorio(RelFormaPagamento(), TituloFormaPagamento(Filtro),
                                      QStringLiteral("RelResumoVendaFormaPagamento"));
    r->Dados.Add(framework::DatasetEmpresa(Dados.RazaoSocial, Dados.Endereco, Dados.Numero,
                                           Dados.Complemento));
    // Row values are matched to these fields by position, so the order here and in the loop must
    // agree.
    auto d = std::make_shared<platform::report::ReportDataset>(
        kFormas, QStringList{"ID_FINALIZADORA", "DESCRICAO", "VALOR_TOTAL"});
    for (const TItemFormaPagamento& i : Dados.Itens)
        d->AppendRow({i.Codigo, i.Descricao, i.Total});
    r->Dados.Add(d);
    return r;
}

// Splits a table of variable width into blocks of at most kColunasPorBloco columns, each a band of
// its own over the same data set. The blocks thus print one after the other, and each goes through
// all days again. Without any form there is still one block, holding just the total.
platform::report::ReportDefinition TdmRelatorioRecebimentoCupom::RelRecebimentoCupom(
    const QStringList& Formas) {
    auto r = framework::RelatorioPadrao(QStringLiteral("relRecebimentoCupom"), QString(), true);
    constexpr double data = 25, coluna = 28;
    // The "Total" column is one more column after the forms.
    const int colunas = static_cast<int>(Formas.size()) + 1;
    // Were a block 4 columns wide, six forms would make seven columns with the total, printed as
    // columns 0 to 3 and then 4 to 6.
    for (int inicio = 0; inicio < colunas; inicio += kColunasPorBloco) {
        const int fim = std::min(colunas, inicio + kColunasPorBloco);
        DataBand b;
        b.dataset = kRecebimentos;
        b.repeatHeader = true;
        b.header.height = 10;
        // The heading spans the columns this block really has, so it is shorter over a last block
        // that is not full.
        b.header.Add(
            Legenda(data, 0.5, (fim - inicio) * coluna, QStringLiteral("Forma de Recebimento")));
        b.header.Add(Legenda(0, 5, data, QStringLiteral("Data")));
        b.detail.height = 4.5;
        // No date format here, because the loader delivers this field as text.
        b.detail.Add(Texto(0, 0, data, QStringLiteral("[DATA]"), false));
        for (int c = inicio; c < fim; ++c) {
            // Positions restart in each block: the first column of any block is at 25, the next at
            // 53.
            const double x = data + (c - inicio) * coluna;
            // The last column has no entry in Formas, so the test must come before Formas[c] is
            // read; indexing with it would run past the end.
            const bool total = c == colunas - 1;
            b.header.Add(Direita(x, 5, coluna, total ? QStringLiteral("Total") : Formas[c]));
            b.detail.Add(
                Valor(x, 0, coluna,
                      QStringLiteral("[%1]").arg(total ? QStringLiteral("TOTAL") : Campo(c))));
        }
        b.header.Add(Element::Line(0, 9.7, data + (fim - inicio) * coluna, 9.7, 0.3));
        // The footer has no elements; its height leaves a gap before the next block.
        b.footer.height = 4;
        r.masters.push_back(b);
    }
    return r;
}

// Returns null when there are no receipts, so callers must check before using the report.
framework::TRelatorioPtr TdmRelatorioRecebimentoCupom::Carregar(
    const TDadosRecebimentoCupom& Dados, const TPeriodoFormaPagamento& Filtro) const {
    if (Dados.Recebimentos.isEmpty())
        return nullptr;
    // Layout and field list are both derived from this one table, which keeps F0 onward pointing
    // at the same forms on both sides.
    const TTabelaRecebimentos t = MontarTabelaRecebimentos(Dados.Recebimentos);
    auto r = framework::NovoRelatorio(RelRecebimentoCupom(t.Formas), TituloRecebimentoCupom(Filtro),
                                      QStringLiteral("RelFormaRecebimentoCupom"));
    r->Dados.Add(framework::DatasetEmpresa(Dados.RazaoSocial, Dados.Endereco, Dados.Numero,
                                           Dados.Complemento));
    // Two forms give the fields DATA, F0, F1, TOTAL.
    QStringList campos{QStringLiteral("DATA")};
    for (int i = 0; i < t.Formas.size(); ++i)
        campos << Campo(i);
    campos << QStringLiteral("TOTAL");
    auto d = std::make_shared<platform::report::ReportDataset>(kRecebimentos, campos);
    for (int dia = 0; dia < t.Dias.size(); ++dia) {
        // A row has to follow the field order exactly: date, one cell per form, then the day's
        // total. The date becomes text because the closing row puts a word in the same column.
        QVariantList linha{t.Dias[dia].toString(QStringLiteral("dd/MM/yyyy"))};
        linha += t.Celulas[dia];
        linha << QVariant::fromValue(t.TotalDia[dia]);
        d->AppendRow(linha);
    }
    // The grand totals are an ordinary last row of the data set, so each block prints them under
    // its own columns without any aggregate. It must be appended after the days.
    QVariantList total{QStringLiteral("TOTAL")};
    for (const Currency& c : t.TotalForma)
        total << QVariant::fromValue(c);
    total << QVariant::fromValue(t.Total);
    d->AppendRow(total);
    r->Dados.Add(d);
    return r;
}

// Groups card sales by card and then by transaction day, with the same five sums at day, card and
// report level. Every line of amounts takes its positions from the shared constants, so captions,
// details and totals stay in line.
platform::report::ReportDefinition TdmRelVendaCartao::RelVendaCartao() {
    auto r = framework::RelatorioPadrao(QStringLiteral("relVendaCartao"), QString());
    // The company lines and the caption head every page.
    r.title = {};
    // Since the title band was just emptied, the page header has to provide the company lines,
    // date, time and caption itself, down to the rule at 16.
    r.pageHeader.height = 17;
    r.pageHeader.Add(
        Texto(0, 0, 150, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"), true).Size(12));
    // back() is the company name added just before, so this must stay directly after that Add. The
    // height of 6 reaches down to the address line, which starts at 6.
    r.pageHeader.elements.back().rect.setHeight(6);
    r.pageHeader.Add(Texto(0, 6, 150,
                           QStringLiteral("[DBEmpresa.EMP_ENDERECO] [DBEmpresa.EMP_NUMERO] "
                                          "[DBEmpresa.EMP_COMPLEMENTO]")));
    r.pageHeader.Add(Texto(150, 0, 40, QStringLiteral("[Date]"))
                         .Format(QStringLiteral("dd/mm/yy"))
                         .Align(HAlign::Right));
    // Minutes are nn in report formats, because mm already means the month.
    r.pageHeader.Add(Texto(150, 4.5, 40, QStringLiteral("[Time]"))
                         .Format(QStringLiteral("hh:nn"))
                         .Align(HAlign::Right));
    r.pageHeader.Add(
        Texto(0, 11, 190, QString::fromUtf8("VENDAS EFETUADAS EM CARTÃO PARA [Titulo]"), true)
            .Align(HAlign::Center));
    r.pageHeader.Add(Element::Line(0, 16, 190, 16, 0.3));

    DataBand b;
    b.dataset = kCartao;
    platform::report::Group cartao;
    cartao.field = QStringLiteral("CTC_CARTAO");
    // Asks for the card's heading again when the group continues on another page.
    cartao.repeatHeader = true;
    cartao.header.height = 6;
    cartao.header.Add(Texto(0, 1, 190, QStringLiteral("[CTC_CARTAO] / [CTC_FINANCEIRA]"), true));
    // The scope passed here must be the one given to SomasCartao for the footer, or the footer
    // would name sums that do not exist.
    cartao.aggregates = AgregadosCartao(QStringLiteral("Cartao"));
    cartao.footer.height = 7;
    cartao.footer.Add(Element::Line(0, 0.5, 190, 0.5, 0.3));
    cartao.footer.Add(
        Texto(0, 1, 50, QString::fromUtf8("Totais para o cartão [CTC_CARTAO]:"), true));
    SomasCartao(cartao.footer, QStringLiteral("Cartao"), 1);

    platform::report::Group dia;
    dia.field = QStringLiteral("CTC_DTTRANSACAO");
    dia.header.height = 10;
    dia.header.Add(Texto(0, 0.5, 50, QStringLiteral("[CTC_DTTRANSACAO]"), true)
                       .Format(QStringLiteral("dd/mm/yyyy")));
    // Captions in the order of kValoresCartao; the two arrays are matched by index alone.
    const char* const legendas[] = {"Valor venda", "Taxa admin.", "Taxa mensal", "Outras taxas",
                                    "Valor Líquido"};
    dia.header.Add(Legenda(0, 5, 50, QString::fromUtf8("Transação")));
    for (int i = 0; i < 5; ++i)
        dia.header.Add(Direita(kXValorCartao + i * kLarguraValorCartao, 5, kLarguraValorCartao,
                               QString::fromUtf8(legendas[i])));
    dia.aggregates = AgregadosCartao(QStringLiteral("Dia"));
    dia.footer.height = 6;
    // The date format applies to the field inside the label, while the surrounding words print as
    // they are.
    dia.footer.Add(Texto(0, 0.5, 50, QStringLiteral("Totais para o dia [CTC_DTTRANSACAO] :"), true)
                       .Format(QStringLiteral("dd/mm/yyyy")));
    SomasCartao(dia.footer, QStringLiteral("Dia"), 0.5);
    // Card outside, day inside: a day's total covers one card, and the same date under another
    // card gets its own total. Both groups are copied here, so they must be finished first.
    b.groups = {cartao, dia};

    b.detail.height = 4.5;
    b.detail.Add(Texto(0, 0, 50, QStringLiteral("[CTC_CARTIPO]")));
    for (int i = 0; i < 5; ++i)
        b.detail.Add(Valor(kXValorCartao + i * kLarguraValorCartao, 0, kLarguraValorCartao,
                           QStringLiteral("[%1]").arg(QString::fromLatin1(kValoresCartao[i]))));
    r.masters.push_back(b);
    // Third set of the same sums, held by the report so that it spans all cards.
    r.aggregates = AgregadosCartao(QStringLiteral("Geral"));
    r.summary.height = 7;
    r.summary.Add(Element::Line(0, 0.5, 190, 0.5, 0.3));
    r.summary.Add(Legenda(0, 1, 50, QString::fromUtf8("TOTAL GERAL DO RELATÓRIO :")));
    SomasCartao(r.summary, QStringLiteral("Geral"), 1);
    return r;
}

// An empty list still yields a report, unlike in the receipts report, which returns null.
framework::TRelatorioPtr TdmRelVendaCartao::Carregar(const TDadosVendaCartao& Dados,
                                                     const TPeriodoVendaCartao& Filtro) const {
    auto r = framework::NovoRelatorio(RelVendaCartao(), TituloVendaCartao(Filtro),
                                      QStringLiteral("VendaCartao"));
    r->Dados.Add(framework::DatasetEmpresa(Dados.RazaoSocial, Dados.Endereco, Dados.Numero,
                                           Dados.Complemento));
    // These names include every field and sum source used by the layout. Card and financing
    // company come first, and the loop below supplies the values in the same order.
    auto d = std::make_shared<platform::report::ReportDataset>(
        kCartao, QStringList{"CTC_CARTAO", "CTC_FINANCEIRA", "CTC_CARTIPO", "CTC_DTTRANSACAO",
                             "CTC_VALOR", "CTC_CARVLRTXADMINISTRATIVA", "CTC_CARVLRTXMENSAL",
                             "CTC_CARVLRTXOUTRAS", "CTC_VLRLIQUIDO"});
    // Rows are copied as they come, without sorting. A card or day whose rows are not adjacent
    // would be split into several groups with partial totals.
    for (const TItemVendaCartao& i : Dados.Itens)
        d->AppendRow({i.Bandeira, i.Financeira, i.Tipo, i.Transacao, QVariant::fromValue(i.Valor),
                      QVariant::fromValue(i.TaxaAdministrativa), QVariant::fromValue(i.TaxaMensal),
                      QVariant::fromValue(i.OutrasTaxas), QVariant::fromValue(i.Liquido)});
    r->Dados.Add(d);
    return r;
}

// One line per seller with the amount sold and the share in percent. The columns end at 120, 155
// and 190, and the summary reuses the same positions for its sums.
platform::report::ReportDefinition TdmRelatorioMargemVendedor::RelMargemVendedor() {
    auto r =
        framework::RelatorioPadrao(QStringLiteral("relMargemVendedor"),
                                   QString::fromUtf8("RELATÓRIO MARGEM DE VENDAS POR VENDEDOR"));
    DataBand b;
    b.dataset = kMargem;
    b.repeatHeader = true;
    b.header.height = 6;
    b.header.Add(Legenda(0, 0.5, 20, QString::fromUtf8("Código")));
    b.header.Add(Legenda(20, 0.5, 100, QStringLiteral("Vendedor")));
    b.header.Add(Direita(120, 0.5, 35, QStringLiteral("Total R$")));
    b.header.Add(Direita(155, 0.5, 35, QStringLiteral("Porcentagem %")));
    b.header.Add(Element::Line(0, 5.5, 190, 5.5, 0.3));
    b.detail.height = 4.5;
    b.detail.Add(Texto(0, 0, 20, QStringLiteral("[VENDEDOR]")));
    b.detail.Add(Texto(20, 0, 100, QStringLiteral("[VENDEDOR_NOME]")));
    b.detail.Add(Valor(120, 0, 35, QStringLiteral("[VALOR_VENDA]")));
    // The share is a plain number with two decimals, since the percent sign is already in the
    // caption.
    b.detail.Add(Texto(155, 0, 35, QStringLiteral("[VALOR_PERCENTAGEM]"))
                     .Format(QStringLiteral("0.00"))
                     .Align(HAlign::Right));
    r.masters.push_back(b);
    // The percentage total adds up the shares as delivered instead of recomputing them, so any
    // rounding in them shows here: three shares of 33.33 print as 99.99.
    r.aggregates = {Aggregate{QStringLiteral("SomaValor"), AggregateKind::Sum,
                              QStringLiteral("VALOR_VENDA"), kMargem},
                    Aggregate{QStringLiteral("SomaPercentagem"), AggregateKind::Sum,
                              QStringLiteral("VALOR_PERCENTAGEM"), kMargem}};
    r.summary.height = 6;
    r.summary.Add(Element::Line(0, 0.5, 190, 0.5, 0.3));
    r.summary.Add(Legenda(20, 1, 100, QStringLiteral("Total:")));
    r.summary.Add(Valor(120, 1, 35, QStringLiteral("[SomaValor]"), true));
    r.summary.Add(Texto(155, 1, 35, QStringLiteral("[SomaPercentagem]"), true)
                      .Format(QStringLiteral("0.00"))
                      .Align(HAlign::Right));
    return r;
}

framework::TRelatorioPtr TdmRelatorioMargemVendedor::Carregar(const TDadosMargemVendedor& Dados,
                                                              const QString& Titulo) const {
    auto r = framework::NovoRelatorio(RelMargemVendedor(), Titulo,
                                      QStringLiteral("RelProdutoMargemVendaVendedor"));
    r->Dados.Add(framework::DatasetEmpresa(Dados.RazaoSocial, Dados.Endereco, Dados.Numero,
                                           Dados.Complemento));
    // Participacao is filled in by whoever prepares the data; here it is just copied into
    // VALOR_PERCENTAGEM, the fourth field, so the row order must follow this list.
    auto d = std::make_shared<platform::report::ReportDataset>(
        kMargem, QStringList{"VENDEDOR", "VENDEDOR_NOME", "VALOR_VENDA", "VALOR_PERCENTAGEM"});
    for (const TItemMargemVendedor& i : Dados.Itens)
        d->AppendRow({i.Codigo, i.Nome, i.ValorVenda, i.Participacao});
    r->Dados.Add(d);
    return r;
}

}  // namespace analytics
