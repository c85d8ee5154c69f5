/*
 * Builds the listing of workshop orders in two landscape layouts, a synthetic one with a line per
 * order and an analytic one with the items below each order. Carregar picks the layout by whether
 * item types were chosen, then copies the query's data into named datasets. Layout and data meet
 * only through text: dataset names, field names in square brackets and the variables Titulo and
 * NomeArquivo must be spelled alike on both sides. The small functions at the top draw the parts
 * that both layouts share. The totals are taken from the order rows, so the number of items does
 * not change them.
 */
#include "serviceorders/reports/ui/relatorios_listagem_os_mecanica.h"

namespace serviceorders {

using platform::base::Currency;
using platform::report::AggregateKind;
using platform::report::Band;
using platform::report::DataBand;
using platform::report::Element;
using platform::report::Group;
using platform::report::HAlign;
using platform::report::ReportDefinition;
using platform::report::TextStyle;

namespace {

// The names stand in column order. Carregar fills a row by position, so a change here needs the
// same change there.
const QStringList kCamposEmpresa{"EMP_RAZAOSOCIAL", "EMP_ENDERECO", "EMP_NUMERO",
                                 "EMP_COMPLEMENTO"};
// Sixteen columns, matched by position with the long AppendRow in Carregar. A swap of two values
// of the same type would print under the wrong caption without any error.
const QStringList kCamposOrdem{
    "ID_ORDEMSERVICO",   "FL_SITUACAO",   "SITUACAO_DESCR",       "DT_ENTRADA",
    "DT_ENTREGA",        "DT_FECHAMENTO", "ID_CLIENTE",           "RAZAO_SOCIAL",
    "CNPJ_CPF",          "ID_MECANICO",   "MECANICO_NOME",        "VL_TTITEM",
    "VL_TTITEMTERCEIRO", "VL_TTSERVICO",  "VL_TTSERVICOTERCEIRO", "VL_TOTALOS"};
// The order number is repeated in each item row, since relAnalitico joins the items to their order
// by it.
const QStringList kCamposItem{"ID_ORDEMSERVICO", "TIPO",    "TIPO_NOME", "PRODUTO_DESCRICAO",
                              "QUANTIDADE",      "UNIDADE", "VL_TOTAL"};
const QString kDinheiro = QStringLiteral("#,##0.00");
const QString kData = QStringLiteral("dd/mm/yyyy");
// The order of the five value columns from left to right. Legendas keeps its captions in the same
// order, and Totais and Rodape form the names of the sums from these fields.
const char* const kValores[] = {"VL_TTITEM", "VL_TTITEMTERCEIRO", "VL_TTSERVICO",
                                "VL_TTSERVICOTERCEIRO", "VL_TOTALOS"};
// The usable width in millimetres, 20 less than the 297 of the page. The value columns take the
// last 130, so they start at 277 - 130 = 147, and what stands to their left has to end there.
constexpr double kLargura = 277;
constexpr double kLinha = 4.5;
// The x of the five value columns, each 26 mm wide.
constexpr double kValoresX = kLargura - 5 * 26;

Element Texto(double x, double y, double w, const QString& t, bool negrito = false,
              double pontos = 8) {
    TextStyle s;
    s.pointSize = pontos;
    s.bold = negrito;
    return Element::Text(x, y, w, kLinha, t, s);
}

// Fills the page header and footer of either layout. [Titulo] and [NomeArquivo] are variables that
// Carregar sets, so the same heading reads "Sintético" or "Analítico".
void Cabecalho(ReportDefinition& r) {
    Band& b = r.pageHeader;
    b.Add(Texto(0, 0, 200, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"), true, 10));
    b.Add(Texto(0, 5, 200,
                QStringLiteral("[DBEmpresa.EMP_ENDERECO] [DBEmpresa.EMP_NUMERO] "
                               "[DBEmpresa.EMP_COMPLEMENTO]")));
    // The date and the time share the right end of the first row: the date covers 237 to 259 and
    // the time 259 to 277, clear of the company name that stops at 200.
    b.Add(Texto(kLargura - 40, 0, 22, QStringLiteral("[Date]"))
              .Format(QStringLiteral("dd/mm/yy"))
              .Align(HAlign::Right));
    b.Add(Texto(kLargura - 18, 0, 18, QStringLiteral("[Time]"))
              .Format(QStringLiteral("hh:nn"))
              .Align(HAlign::Right));
    b.Add(Texto(0, 10, kLargura, QString::fromUtf8("Relatório de Ordens de Serviço [Titulo]"), true,
                11)
              .Align(HAlign::Center));
    b.Add(Element::Line(0, 16, kLargura, 16, 0.3));
    // Just below the rule at 16, so the first band of the page does not touch it.
    b.height = 17;
    r.pageFooter.height = kLinha + 1;
    r.pageFooter.Add(Element::Line(0, 0, kLargura, 0, 0.2));
    r.pageFooter.Add(
        Texto(0, 0.5, 80, QString::fromUtf8("Página [Page#] de [TotalPages#]"), false, 7));
    r.pageFooter.Add(Texto(80, 0.5, kLargura - 80, QStringLiteral("[NomeArquivo]"), false, 7)
                         .Align(HAlign::Right));
}

// The three dates, the customer and the five values of an order.
void LinhaOrdem(Band& b, bool negrito) {
    // The dates stand at 0, 20 and 40, the customer's code at 60, the name from 72 to 147 and the
    // values after it. Legendas uses the same positions, so a column has to be moved in both.
    b.height = kLinha;
    const char* datas[] = {"[DT_ENTRADA]", "[DT_ENTREGA]", "[DT_FECHAMENTO]"};
    for (int n = 0; n < 3; ++n)
        b.Add(Texto(n * 20, 0, 20, QString::fromLatin1(datas[n]), negrito).Format(kData));
    // Pads the code to six digits: customer 5 prints as 000005. The dash before the name is part
    // of the next text, because the format applies to this element alone.
    b.Add(
        Texto(60, 0, 12, QStringLiteral("[ID_CLIENTE]"), negrito).Format(QStringLiteral("000000")));
    b.Add(Texto(72, 0, kValoresX - 72, QStringLiteral(" - [RAZAO_SOCIAL]"), negrito));
    for (int n = 0; n < 5; ++n)
        b.Add(Texto(kValoresX + n * 26, 0, 26,
                    QStringLiteral("[%1]").arg(QLatin1String(kValores[n])), negrito)
                  .Format(kDinheiro)
                  .Align(HAlign::Right));
}

// The captions for the columns of LinhaOrdem. The y lets them sit in the second row of the
// mechanic's header.
void Legendas(Band& b, double y) {
    const char* colunas[] = {"Entrada", "Entrega", "Fecham."};
    for (int n = 0; n < 3; ++n)
        b.Add(Texto(n * 20, y, 20, QString::fromUtf8(colunas[n]), true));
    b.Add(Texto(60, y, kValoresX - 60, QStringLiteral("Cliente"), true));
    const char* valores[] = {"Vl.Merc.", "Vl.Merc.Terc.", "Vl.Serv.", "Vl.Serv.Terc.", "Vl.Total"};
    for (int n = 0; n < 5; ++n)
        b.Add(Texto(kValoresX + n * 26, y, 26, QString::fromUtf8(valores[n]), true)
                  .Align(HAlign::Right));
}

// A count and the five sums of a scope, named by the prefix.
std::vector<platform::report::Aggregate> Totais(const QString& Prefixo) {
    // The prefix keeps the sums of the scopes apart: "Sit" gives SitQtd and SitVL_TOTALOS, "Mec"
    // and "Ger" the same for the mechanic and the whole report. Rodape has to be called with the
    // same prefix to find them.
    std::vector<platform::report::Aggregate> a;
    a.push_back({Prefixo + QStringLiteral("Qtd"),
                 AggregateKind::Count,
                 QStringLiteral("ID_ORDEMSERVICO"),
                 {}});
    for (const char* v : kValores)
        a.push_back(
            {Prefixo + QString::fromLatin1(v), AggregateKind::Sum, QString::fromLatin1(v), {}});
    return a;
}

// "<n> ordens de serviço", the caption and the five sums.
void Rodape(Band& b, const QString& Prefixo, const QString& Legenda) {
    b.height = kLinha + 2;
    b.Add(Element::Line(0, 0.5, kLargura, 0.5, 0.2));
    // The prefix goes in first, so "Sit" yields "[SitQtd] ordens de serviço", and the report
    // engine then replaces the bracket with the count.
    b.Add(Texto(0, 1, 50, QStringLiteral("[%1Qtd] ordens de serviço").arg(Prefixo), true));
    b.Add(Texto(50, 1, kValoresX - 50, Legenda, true));
    for (int n = 0; n < 5; ++n)
        b.Add(Texto(kValoresX + n * 26, 1, 26,
                    QStringLiteral("[%1%2]").arg(Prefixo, QLatin1String(kValores[n])), true)
                  .Format(kDinheiro)
                  .Align(HAlign::Right));
}

// The order band of both layouts, grouped by situation and, inside it, by mechanic. Nothing here
// sorts, so the orders of a group have to arrive together from the query. Analitico decides where
// pages break and whether the order line is bold.
DataBand Ordens(const QString& Dataset, bool Analitico) {
    DataBand d;
    d.dataset = Dataset;
    Group situacao;
    situacao.field = QStringLiteral("FL_SITUACAO");
    situacao.header.height = kLinha + 1;
    situacao.header.Add(
        Texto(0, 0.5, kLargura, QString::fromUtf8("Situação: [SITUACAO_DESCR]"), true, 10));
    // The synthetic layout starts a page with each situation, the analytic one with each mechanic
    // (see the mechanic's header below). Setting both in one layout would ask for two breaks where
    // a situation begins.
    situacao.header.startNewPage = !Analitico;
    situacao.repeatHeader = true;
    situacao.keepTogether = Analitico;
    situacao.aggregates = Totais(QStringLiteral("Sit"));
    Rodape(situacao.footer, QStringLiteral("Sit"), QStringLiteral("TOTAIS PARA: [SITUACAO_DESCR]"));
    Group mecanico;
    // Groups by code and not by name, so two mechanics who are both called ANA get separate
    // headers and sums.
    mecanico.field = QStringLiteral("ID_MECANICO");
    // Two rows and a gap: 2 x 4.5 + 1 = 10 mm. The mechanic takes the first row and the captions
    // run from 5 to 9.5.
    mecanico.header.height = 2 * kLinha + 1;
    mecanico.header.Add(Texto(0, 0, 28, QString::fromUtf8("Mecânico: "), true));
    mecanico.header.Add(
        Texto(20, 0, 10, QStringLiteral("[ID_MECANICO]"), true).Format(QStringLiteral("000")));
    mecanico.header.Add(Texto(30, 0, 150, QStringLiteral(" - [MECANICO_NOME]"), true));
    Legendas(mecanico.header, kLinha + 0.5);
    mecanico.header.startNewPage = Analitico;
    mecanico.repeatHeader = true;
    mecanico.keepTogether = Analitico;
    mecanico.aggregates = Totais(QStringLiteral("Mec"));
    // The caption is left empty because it needs the code with three digits. A format covers a
    // whole element, so label, code and name are added as separate texts, which together read
    // "TOTAIS PARA: 001 ANA".
    Rodape(mecanico.footer, QStringLiteral("Mec"), QString());
    mecanico.footer.Add(Texto(50, 1, 20, QStringLiteral("TOTAIS PARA: "), true));
    mecanico.footer.Add(
        Texto(72, 1, 8, QStringLiteral("[ID_MECANICO]"), true).Format(QStringLiteral("000")));
    mecanico.footer.Add(Texto(80, 1, kValoresX - 80, QStringLiteral(" [MECANICO_NOME]"), true));
    // The outer group comes first. The groups are copied here, so they must be complete by now;
    // later changes to the local variables would be lost.
    d.groups = {situacao, mecanico};
    // Bold in the analytic layout, where the order heads its items and has to stand out from them.
    LinhaOrdem(d.detail, Analitico);
    return d;
}

// A date of zero means that there is none. It becomes a null value, so the cell stays blank
// instead of showing the day from which such dates are counted, 30/12/1899.
QVariant Data(platform::base::TDateTime t) {
    return t > 0 ? QVariant(platform::base::TDateTimeToDateTime(t)) : QVariant();
}

// Wraps the amount with its own type, so it enters the row as a Currency and not as a
// floating-point number.
QVariant V(Currency c) {
    return QVariant::fromValue(c);
}

}  // namespace

ReportDefinition TdmRelatoriosListagemOSMecanica::relSintetico() {
    ReportDefinition r;
    r.name = QStringLiteral("relSintetico");
    r.page.width = 297;
    r.page.height = 210;
    Cabecalho(r);
    r.masters.push_back(Ordens(QStringLiteral("DBRelOSMecanicaSintetico"), false));
    // The sums of the whole report belong to no group, so the loop below has to name the dataset
    // they run over. It is the name given to Ordens above and to the dataset that Carregar
    // creates.
    r.aggregates = Totais(QStringLiteral("Ger"));
    for (auto& a : r.aggregates)
        a.dataset = QStringLiteral("DBRelOSMecanicaSintetico");
    Rodape(r.summary, QStringLiteral("Ger"), QString::fromUtf8("TOTAL GERAL DO RELATÓRIO:"));
    return r;
}

// Adds the items below each order and leaves out the grand total. An order's values still come
// from its own row, not from adding up the items printed.
ReportDefinition TdmRelatoriosListagemOSMecanica::relAnalitico() {
    ReportDefinition r;
    r.name = QStringLiteral("relAnalitico");
    r.page.width = 297;
    r.page.height = 210;
    Cabecalho(r);
    DataBand ordens = Ordens(QStringLiteral("DBRelOSMecanicaAnalitico"), true);
    DataBand itens;
    itens.dataset = QStringLiteral("DBRelOSMecanicaItem");
    // The two fields tie the bands together: under an order stand the item rows with the same
    // number.
    itens.masterField = QStringLiteral("ID_ORDEMSERVICO");
    itens.detailField = QStringLiteral("ID_ORDEMSERVICO");
    Group tipo;
    // A heading such as "MERCADORIAS" opens each run of one type, so the items of an order have to
    // arrive sorted by type. The heading is indented by 10 mm and the items by 20, to show the
    // levels.
    tipo.field = QStringLiteral("TIPO");
    tipo.keepTogether = true;
    tipo.header.height = kLinha;
    tipo.header.Add(Texto(10, 0, 150, QStringLiteral("[TIPO_NOME]"), true));
    itens.groups = {tipo};
    itens.detail.height = kLinha;
    itens.detail.Add(Texto(20, 0, 140, QStringLiteral("[PRODUTO_DESCRICAO]")));
    itens.detail.Add(Texto(160, 0, 25, QStringLiteral("[QUANTIDADE]"))
                         .Format(QStringLiteral("#,##0.00"))
                         .Align(HAlign::Right));
    itens.detail.Add(Texto(187, 0, 12, QStringLiteral("[UNIDADE]")));
    itens.detail.Add(
        Texto(200, 0, 26, QStringLiteral("[VL_TOTAL]")).Format(kDinheiro).Align(HAlign::Right));
    // The items go into the order band before that band is copied into the report; the other way
    // round they would be missing from the printout.
    ordens.details.push_back(itens);
    r.masters.push_back(ordens);
    return r;
}

// Turns the result of the query into a report ready to be prepared: a definition, its datasets and
// two variables. Rows keep the order of d.Ordens, on which the groups depend.
framework::TRelatorioPtr TdmRelatoriosListagemOSMecanica::Carregar(
    const TDadosListagemOSMecanica& d, const TTiposItemOSMecanica& TiposItem) {
    // An empty set of types does not mean "all types" here: it selects the synthetic layout,
    // without items.
    const bool analitico = !TiposItem.isEmpty();
    auto relatorio = std::make_shared<framework::TRelatorio>();
    relatorio->Definicao = analitico ? relAnalitico() : relSintetico();
    auto empresa = std::make_shared<platform::report::ReportDataset>(QStringLiteral("DBEmpresa"),
                                                                     kCamposEmpresa);
    // A single row, from which the page header takes the company's name and address.
    empresa->AppendRow({d.EmpresaNome, d.EmpresaEndereco, d.EmpresaNumero, d.EmpresaComplemento});
    auto ordens = std::make_shared<platform::report::ReportDataset>(
        analitico ? QStringLiteral("DBRelOSMecanicaAnalitico")
                  : QStringLiteral("DBRelOSMecanicaSintetico"),
        kCamposOrdem);
    auto itens = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("DBRelOSMecanicaItem"), kCamposItem);
    for (const TOrdemListagemOSMecanica& o : d.Ordens) {
        // The values follow kCamposOrdem one by one. Missing dates pass through Data and become
        // blank cells.
        ordens->AppendRow({o.Codigo, o.Situacao, o.SituacaoDescricao, Data(o.Entrada),
                           Data(o.Entrega), Data(o.Fechamento), o.ClienteCodigo, o.ClienteNome,
                           o.ClienteDocumento, o.MecanicoCodigo, o.MecanicoNome,
                           V(o.TotalMercadorias), V(o.TotalMercadoriasTerceiros),
                           V(o.TotalServicos), V(o.TotalServicosTerceiros), V(o.TotalOrdem)});
        for (const TItemListagemOSMecanica& i : o.Itens)
            itens->AppendRow({o.Codigo, i.Tipo, NomeTipoItemOSMecanica(i.Tipo), i.Descricao,
                              i.Quantidade, i.Unidade, V(i.Total)});
    }
    relatorio->Dados.Add(empresa);
    relatorio->Dados.Add(ordens);
    // Only relAnalitico has a band that reads the items, so the synthetic report goes without this
    // dataset.
    if (analitico)
        relatorio->Dados.Add(itens);
    relatorio->Dados.variables.insert(
        QStringLiteral("Titulo"),
        analitico ? QString::fromUtf8("Analítico") : QString::fromUtf8("Sintético"));
    // Printed at the right of the page footer, and also kept with the report's data under this
    // name.
    relatorio->Dados.variables.insert(QStringLiteral("NomeArquivo"),
                                      QString::fromUtf8("Listagem de OS mecânicas"));
    return relatorio;
}

}  // namespace serviceorders
