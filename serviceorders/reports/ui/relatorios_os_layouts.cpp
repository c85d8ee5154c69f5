/*
 * Builds four service-order reports: for each, a static method lays out the page as a
 * ReportDefinition, and Carregar turns the loaded rows into a ReportDataset. The two halves meet
 * by name alone: the band's dataset name must equal the ReportDataset's, and a bracketed field in
 * the band must be one of its columns. Carregar then hands both to Relatorio, which adds the
 * company dataset and returns the finished report. The helpers keep no state, so each call builds
 * its report anew. Coordinates fill a width of 190 or, in the reports that pass true to
 * RelatorioPadrao, 277.
 */
#include "serviceorders/reports/ui/relatorios_os_layouts.h"

#include "framework/forms/ui/relatorio_padrao.h"

namespace serviceorders {

using platform::base::Currency;
using platform::report::DataBand;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::ReportDataset;
using platform::report::ReportDefinition;

namespace {

// The summary sums use this mask, while the column tables repeat it as a literal because Coluna
// holds plain char pointers; a change of number format has to reach both.
const QString kMoeda = QStringLiteral(",0.00");
const QString kData = QStringLiteral("dd/mm/yyyy");

// Returns the element by value, so a caller can chain Align, Format or Stretch before adding it to
// a band.
Element Texto(double x, double y, double w, double h, const QString& t, double pontos = 7,
              bool negrito = false) {
    platform::report::TextStyle s;
    s.pointSize = pontos;
    s.bold = negrito;
    return Element::Text(x, y, w, h, t, s);
}

// One column of a report: x is its left edge and w its width, so a neighbour that touches it
// starts at x + w. The caption is read as UTF-8 for its accents, the field and format as Latin-1.
// An empty format prints the value unformatted; the pointer itself must not be null, since its
// first character is tested.
struct Coluna {
    double x, w;
    const char* titulo;
    const char* campo;
    const char* formato;
    HAlign alinhamento;
};

// Column captions in the page header under the frame's title, one line per row.
DataBand Colunas(ReportDefinition& r, const QString& dataset, std::initializer_list<Coluna> cs) {
    // The captions start at 0.5 and are 5 high, so they end at 5.5, inside this height.
    r.pageHeader.height = 6;
    DataBand d;
    d.dataset = dataset;
    d.detail.height = 4.5;
    for (const Coluna& c : cs) {
        // Captions go straight into the report while the fields gather in the band, so the caller
        // still has to push the returned band into the masters for rows to print.
        r.pageHeader.Add(
            Texto(c.x, 0.5, c.w, 5, QString::fromUtf8(c.titulo), 7, true).Align(c.alinhamento));
        Element e = Texto(c.x, 0, c.w, 4.5, QString::fromLatin1(c.campo));
        // Caption and value share one alignment, which keeps right-aligned figures under their
        // heading.
        e.Align(c.alinhamento);
        if (*c.formato)
            e.Format(QString::fromLatin1(c.formato));
        d.detail.Add(e);
    }
    return d;
}

// The name is what a summary text puts in brackets, the field is the dataset column to add up,
// written without brackets. Everything else in the aggregate keeps its default.
platform::report::Aggregate Soma(const char* nome, const char* campo) {
    platform::report::Aggregate a;
    a.name = QString::fromLatin1(nome);
    a.field = QString::fromLatin1(campo);
    return a;
}

// Common last step of each Carregar: takes the definition by value and moves it into the new
// report, which is why callers pass a freshly built one.
framework::TRelatorioPtr Relatorio(ReportDefinition d, const TEmpresaRelatorioOS& e,
                                   const QString& Titulo, const char* arquivo,
                                   platform::report::DatasetPtr dados) {
    framework::TRelatorioPtr r =
        framework::NovoRelatorio(std::move(d), Titulo, QString::fromLatin1(arquivo));
    // The company dataset joins the report's own rows here, so the layouts need not supply it.
    r->Dados.Add(framework::DatasetEmpresa(e.RazaoSocial, e.Endereco, e.Numero, e.Complemento));
    r->Dados.Add(std::move(dados));
    return r;
}

// Wraps an amount as a Currency inside the variant, so it is not turned into a floating-point
// number on its way to the dataset.
QVariant M(Currency c) {
    return QVariant::fromValue(c);
}

}  // namespace

// The nine columns touch each other and fill the page width exactly: the last starts at 172 and is
// 18 wide, ending at 190. Widening one means narrowing another and shifting those between.
ReportDefinition TdmRelatorioListagemOS::relItens() {
    ReportDefinition r = framework::RelatorioPadrao(
        QStringLiteral("relItens"), QString::fromUtf8("RELATÓRIO DE ORDEM DE SERVIÇO"));
    DataBand d = Colunas(r, QStringLiteral("DBOSGeral"),
                         {{0, 10, "ID", "[ID_OSGERAL]", "", HAlign::Left},
                          {10, 16, "Situação", "[SITUACAO_DESCR]", "", HAlign::Left},
                          {26, 44, "Cliente/Razão Social", "[CLI_RAZAOSOCIAL]", "", HAlign::Left},
                          {70, 17, "Cadastro", "[DT_CADASTRO]", "dd/mm/yyyy", HAlign::Left},
                          {87, 17, "Entrada", "[DT_ENTRADA]", "dd/mm/yyyy", HAlign::Left},
                          {104, 18, "Fechamento", "[DT_FECHAMENTO]", "dd/mm/yyyy", HAlign::Left},
                          {122, 25, "Atendente", "[USUARIONOME]", "", HAlign::Left},
                          {147, 25, "Técnico", "[TECNICONOME]", "", HAlign::Left},
                          {172, 18, "Valor Total", "[VL_TOTAL]", ",0.00", HAlign::Right}});
    r.masters.push_back(std::move(d));
    // Must carry the same name as the bracketed text in the summary below.
    r.aggregates.push_back(Soma("SOMA_TOTAL", "VL_TOTAL"));
    r.summary.height = 7;
    r.summary.Add(Element::Line(0, 0.5, 190, 0.5, 0.2));
    // The label ends at 130 + 40 = 170, where the sum begins; the sum ends at 190, flush with the
    // right edge of the Valor Total column.
    r.summary.Add(
        Texto(130, 1.5, 40, 5, QStringLiteral("Valor Total :"), 8, true).Align(HAlign::Right));
    r.summary.Add(Texto(170, 1.5, 20, 5, QStringLiteral("[SOMA_TOTAL]"), 8, true)
                      .Format(kMoeda)
                      .Align(HAlign::Right));
    return r;
}

// Fills the rows for relItens. With no items the dataset still goes into the report, with its
// columns and no rows.
framework::TRelatorioPtr TdmRelatorioListagemOS::Carregar(const TDadosListagemOS& D,
                                                          const QString& Titulo) {
    auto itens = std::make_shared<ReportDataset>(
        QStringLiteral("DBOSGeral"),
        QStringList{"ID_OSGERAL", "CLI_RAZAOSOCIAL", "SITUACAO_DESCR", "USUARIONOME", "TECNICONOME",
                    "DT_ENTRADA", "DT_CADASTRO", "DT_FECHAMENTO", "VL_TTITEM", "VL_TTSERVICO",
                    "VL_TOTAL"});
    // Values are matched to columns by position, so this order must follow the name list above,
    // where entry comes before registration although the page prints them the other way round. The
    // total is computed here: products of 100.00 and services of 50.00 give a VL_TOTAL of 150.00,
    // which SOMA_TOTAL then adds up.
    for (const TItemListagemOS& i : D.Itens)
        itens->AppendRow({i.Ordem, i.Cliente, i.Situacao, i.Atendente, i.Tecnico, i.Entrada,
                          i.Cadastro, i.Fechamento, M(i.ValorProdutos), M(i.ValorServicos),
                          M(i.ValorProdutos + i.ValorServicos)});
    return Relatorio(relItens(), D.Empresa, Titulo, "RelOSGeral", itens);
}

ReportDefinition TdmRelatorioItensOS::relItens() {
    ReportDefinition r = framework::RelatorioPadrao(
        QStringLiteral("relItens"), QString::fromUtf8("RELATÓRIO DE ITENS E SERVIÇOS DA O.S."),
        true);
    // The columns touch except after Total R$, which ends at 137 + 22 = 159 while Cliente starts
    // at 161: the gap keeps a right-aligned amount from running into the left-aligned number
    // beside it. The last column ends at 277.
    DataBand d =
        Colunas(r, QStringLiteral("DBOSGeralItens"),
                {{0, 15, "Código", "[ID_PRODUTO]", "", HAlign::Left},
                 {15, 70, "Descrição do Produto/Serviço", "[PROD_DESCRICAO]", "", HAlign::Left},
                 {85, 12, "Unid.", "[ID_UNIDADE]", "", HAlign::Left},
                 {97, 18, "Quant.", "[QUANTIDADE]", ",0.00", HAlign::Right},
                 {115, 22, "VL Unit. R$", "[VL_UNITARIO]", ",0.00", HAlign::Right},
                 {137, 22, "Total R$", "[VL_TOTAL]", ",0.00", HAlign::Right},
                 {161, 14, "Cliente", "[ID_CLIENTE]", "", HAlign::Left},
                 {175, 55, "Razao Social", "[CLI_RAZAOSOCIAL]", "", HAlign::Left},
                 {230, 12, "ID OS", "[ID_OSGERAL]", "", HAlign::Left},
                 {242, 18, "Status", "[SITUACAO_DESCR]", "", HAlign::Left},
                 {260, 17, "Pagto", "[STATUS_DESCR]", "", HAlign::Left}});
    r.masters.push_back(std::move(d));
    r.aggregates.push_back(Soma("SOMA_QUANTIDADE", "QUANTIDADE"));
    r.aggregates.push_back(Soma("SOMA_TOTAL", "VL_TOTAL"));
    r.summary.height = 7;
    r.summary.Add(Element::Line(0, 0.5, 277, 0.5, 0.2));
    // Each sum repeats the x and width of its column, 97 and 18 for the quantity, 137 and 22 for
    // the total, so it lines up under the figures. Moving a column means moving its sum too.
    r.summary.Add(Texto(97, 1.5, 18, 5, QStringLiteral("[SOMA_QUANTIDADE]"), 8, true)
                      .Format(kMoeda)
                      .Align(HAlign::Right));
    r.summary.Add(Texto(137, 1.5, 22, 5, QStringLiteral("[SOMA_TOTAL]"), 8, true)
                      .Format(kMoeda)
                      .Align(HAlign::Right));
    return r;
}

framework::TRelatorioPtr TdmRelatorioItensOS::Carregar(const TDadosItensOS& D,
                                                       const QString& Titulo) {
    auto itens = std::make_shared<ReportDataset>(
        QStringLiteral("DBOSGeralItens"),
        QStringList{"ID_PRODUTO", "PROD_DESCRICAO", "ID_UNIDADE", "QUANTIDADE", "VL_UNITARIO",
                    "VL_TOTAL", "ID_CLIENTE", "CLI_RAZAOSOCIAL", "ID_OSGERAL", "SITUACAO_DESCR",
                    "STATUS_DESCR"});
    // Eleven values in the order of the eleven names above. Unlike the order listing, the line
    // total is taken as loaded and not worked out from quantity and unit price.
    for (const TItemItensOS& i : D.Itens)
        itens->AppendRow({i.Produto, i.Descricao, i.Unidade, i.Quantidade, i.ValorUnitario,
                          i.ValorTotal, i.Cliente, i.RazaoSocial, i.Ordem, i.Situacao,
                          i.Pagamento});
    return Relatorio(relItens(), D.Empresa, Titulo, "RelOSGeralItens", itens);
}

// Each object is a block with its own captions, so the layout fills the detail band directly
// instead of calling Colunas, which would put the captions in the page header.
ReportDefinition TdmRelatorioObjetosOS::relObjetos() {
    ReportDefinition r = framework::RelatorioPadrao(
        QStringLiteral("relObjetos"), QString::fromUtf8("RELATÓRIO DE OBJETOS DA O.S."), true);
    DataBand d;
    d.dataset = QStringLiteral("DBOSGeralRelObjetos");
    d.detail.height = 25;
    const Coluna cs[] = {{0, 15, "Código", "[ID_CLIENTE_OBJETO]", "", HAlign::Left},
                         {15, 80, "Descrição do Objeto", "[DESCRICAO]", "", HAlign::Left},
                         {95, 35, "Nu. Série", "[NU_SERIE]", "", HAlign::Left},
                         {130, 35, "Modelo", "[MODELO]", "", HAlign::Left},
                         {165, 40, "Identificador", "[IDENTIFICADOR]", "", HAlign::Left},
                         {205, 25, "Data de Entrada", "[DT_CADASTRO]", "dd/mm/yyyy", HAlign::Left},
                         {230, 25, "Data de Entrega", "[DT_ENTREGA]", "dd/mm/yyyy", HAlign::Left},
                         {255, 22, "ID O.S.", "[ID_OSGERAL]", "", HAlign::Left}};
    // Caption at the top of the block, value 4.5 lower, so the two lines touch without
    // overlapping.
    for (const Coluna& c : cs) {
        d.detail.Add(Texto(c.x, 0, c.w, 4.5, QString::fromUtf8(c.titulo), 7, true));
        Element e = Texto(c.x, 4.5, c.w, 4.5, QString::fromLatin1(c.campo));
        if (*c.formato)
            e.Format(QString::fromLatin1(c.formato));
        d.detail.Add(e);
    }
    d.detail.Add(Texto(0, 10, 135, 4.5, QString::fromUtf8("Histórico de Entrada"), 7, true));
    // The two histories stand side by side, 0 to 135 and 140 to 277, with 5 between them. Both are
    // free text of unknown length, hence Stretch on the values but not on the captions.
    d.detail.Add(Texto(0, 14.5, 135, 4.5, QStringLiteral("[PROBLEMA]")).Stretch());
    d.detail.Add(Texto(140, 10, 137, 4.5, QString::fromUtf8("Histórico de Entrega"), 7, true));
    d.detail.Add(Texto(140, 14.5, 137, 4.5, QStringLiteral("[OBSERVACAO_ENTREGA]")).Stretch());
    // The rule sits just inside the band's height of 25 and separates one object from the next.
    d.detail.Add(Element::Line(0, 24.5, 277, 24.5, 0.1));
    r.masters.push_back(std::move(d));
    return r;
}

framework::TRelatorioPtr TdmRelatorioObjetosOS::Carregar(const TDadosObjetosOS& D,
                                                         const QString& Titulo) {
    auto itens = std::make_shared<ReportDataset>(
        QStringLiteral("DBOSGeralRelObjetos"),
        QStringList{"ID_CLIENTE_OBJETO", "ID_OSGERAL", "DESCRICAO", "NU_SERIE", "MODELO",
                    "IDENTIFICADOR", "DT_CADASTRO", "DT_ENTREGA", "PROBLEMA",
                    "OBSERVACAO_ENTREGA"});
    // An object not yet delivered gets an empty variant rather than one wrapping an invalid date.
    // A delivery that is present loses its time of day, keeping the date alone.
    for (const TItemObjetosOS& o : D.Itens)
        itens->AppendRow({o.Codigo, o.Ordem, o.Descricao, o.Serie, o.Modelo, o.Identificador,
                          o.Cadastro,
                          o.Entrega.isNull() ? QVariant() : QVariant(o.Entrega.toDateTime().date()),
                          o.Problema, o.ObservacaoEntrega});
    return Relatorio(relObjetos(), D.Empresa, Titulo, "RelOSGeralObjetos", itens);
}

// Each trip is a block of three lines: the client at 0, the captions at 5 and the values at 9.5,
// which end at 14, above the rule at 15.
ReportDefinition TdmRelatorioDeslocamentos::relDeslocamentos() {
    ReportDefinition r = framework::RelatorioPadrao(
        QStringLiteral("relDeslocamentos"),
        QString::fromUtf8("RELATÓRIO DE DESLOCAMENTO DE VÉICULOS"), true);
    DataBand d;
    d.dataset = QStringLiteral("dbOSGeralDeslocamento");
    d.detail.height = 16;
    d.detail.Add(Texto(0, 0, 30, 4.5, QStringLiteral("Código do Cliente:"), 7, true));
    d.detail.Add(Texto(30, 0, 20, 4.5, QStringLiteral("[ID_CLIENTE]")));
    d.detail.Add(Texto(55, 0, 30, 4.5, QStringLiteral("Nome do Cliente:"), 7, true));
    d.detail.Add(Texto(85, 0, 190, 4.5, QStringLiteral("[CLI_RAZAOSOCIAL]")));
    // In the time masks nn stands for minutes, because mm is already the month. Each right-aligned
    // column is followed by a gap of 5 where another column comes next: Km Inicial ends at 145 and
    // the next starts at 150.
    const Coluna cs[] = {
        {0, 25, "Placa Carro", "[CAR_PLACA]", "", HAlign::Left},
        {25, 60, "Técnico", "[TECNICO]", "", HAlign::Left},
        {85, 35, "Data/hora Inicio", "[DT_ENTRADA]", "dd/mm/yyyy hh:nn", HAlign::Left},
        {120, 25, "Km Inicial", "[KM_INICIO]", "", HAlign::Right},
        {150, 35, "Data e Hora Final", "[DT_FIM]", "dd/mm/yyyy hh:nn", HAlign::Left},
        {185, 25, "km Final", "[KM_FIM]", "", HAlign::Right},
        {215, 30, "Km Percorrida", "[PERCORRIDA]", "", HAlign::Right},
        {250, 27, "Qtde Horas", "[TEMPO_OS]", "", HAlign::Right}};
    for (const Coluna& c : cs) {
        d.detail.Add(
            Texto(c.x, 5, c.w, 4.5, QString::fromUtf8(c.titulo), 7, true).Align(c.alinhamento));
        Element e = Texto(c.x, 9.5, c.w, 4.5, QString::fromLatin1(c.campo));
        e.Align(c.alinhamento);
        if (*c.formato)
            e.Format(QString::fromLatin1(c.formato));
        d.detail.Add(e);
    }
    d.detail.Add(Element::Line(0, 15, 277, 15, 0.1));
    r.masters.push_back(std::move(d));
    return r;
}

framework::TRelatorioPtr TdmRelatorioDeslocamentos::Carregar(const TDadosDeslocamentos& D,
                                                             const QString& Titulo) {
    auto itens = std::make_shared<ReportDataset>(
        QStringLiteral("dbOSGeralDeslocamento"),
        QStringList{"ID_CLIENTE", "CLI_RAZAOSOCIAL", "CAR_PLACA", "TECNICO", "DT_ENTRADA", "DT_FIM",
                    "KM_INICIO", "KM_FIM", "TEMPO_OS", "PERCORRIDA"});
    // Distance and hours come ready from the loaded trip; nothing is calculated here. The order
    // again follows the name list, with hours before distance.
    for (const TDeslocamentoRelatorio& l : D.Itens)
        itens->AppendRow({l.Cliente, l.RazaoSocial, l.Placa, l.Tecnico, l.Entrada, l.Fim,
                          l.KmInicial, l.KmFinal, l.Horas, l.Distancia});
    // These data hold the company fields loose, so they are gathered into the structure Relatorio
    // expects. The initialisation is by position and depends on that structure's field order.
    TEmpresaRelatorioOS e{D.Empresa, D.Endereco, D.Numero, D.Complemento};
    return Relatorio(relDeslocamentos(), e, Titulo, "RelOSGeraldesloca", itens);
}

}  // namespace serviceorders
