/*
 * Lays out two butcher reports, fills them with queried data and offers them in a preview tab.
 * CriarRelatorio picks the report from the checkbox, runs the matching query through FConsulta and
 * passes the result to a Carregar method, which joins a layout with its datasets and variables.
 * Layout and data meet by text alone: a bracketed token such as [QUANT_TOTAL] has to match a
 * column, aggregate or variable name, and a band's dataset has to match the name of a dataset
 * added to Dados. Renaming one side means renaming the other.
 */
#include "products/butcher/ui/relatorios_rotina_acougue.h"

#include "platform/ui/editor_data.h"
#include "products/documents/ui/elementos_impressao.h"
#include "products/documents/ui/previa_documento.h"
#include "products/reports/ui/layout_relatorios_produto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QVBoxLayout>

namespace products {

using platform::report::AggregateKind;
using platform::report::Element;
using platform::report::HAlign;

namespace {

const TElementosImpressao kElementos(7, 4);
const QString kNumero = TElementosImpressao::kNumero;
// Weights print with three decimals, so 100 comes out as 100,000 in Brazilian notation, while
// money and percentages use kNumero.
const QString kPeso = QStringLiteral(",0.000");

Element Texto(double x, double y, double w, const QString& t, bool negrito = false) {
    return kElementos.Texto(x, y, w, t, negrito);
}

Element Numero(double x, double y, double w, const QString& t, const QString& formato = kNumero,
               bool negrito = false) {
    return kElementos.Numero(x, y, w, t, formato, negrito);
}

// Turns an amount into finished Brazilian text, so 1600 becomes 1.600,00. It serves the values
// that reach the report as variables instead of dataset columns, and adds no currency symbol,
// which lets it format a percentage too.
QString Moeda(platform::base::Currency v) {
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.ToDouble(), 'f', 2);
}

}  // namespace

// Builds the layout with no data in it. The routine's band is pushed first and the band of its
// cuts second, and the summary closes with totals and revenue. Columns sit edge to edge across a
// width of 190, so widening one means moving those to its right and, for the cuts, the matching
// totals in the summary.
platform::report::ReportDefinition TdmRelatoriosRotinaAcougue::RelatorioAnalitico() {
    auto r =
        relatorios::RelatorioBase(QStringLiteral("relAnalitico"),
                                  QString::fromUtf8("ROTINA DE AÇOUGUE - RELATORIO ANALÍTICO"));
    platform::report::DataBand rotina;
    rotina.dataset = QStringLiteral("DBRotinaAcougue");
    auto& b = rotina.detail;
    // The height has to hold three rows placed by hand: the caption at 0.5, the headings at 5 and
    // the values at 9.5.
    b.height = 15;
    b.Add(Texto(0, 0.5, 100, QStringLiteral("Produto a ser desmembrado"), true));
    kElementos.Titulos(b, 5,
                       {{"Código", 0, 16, false},
                        {"Descrição do Produto", 16, 70, false},
                        {"PESO KG", 86, 20, true},
                        {"CUSTO UNIT. R$", 106, 22, true},
                        {"CUSTO TOTAL R$", 128, 22, true},
                        {"DT.PROCESS.", 150, 20, true},
                        {"DT.EXECUÇÃO", 170, 20, true}});
    b.Add(Texto(0, 9.5, 16, QStringLiteral("[ID_PRODUTO]")));
    b.Add(Texto(16, 9.5, 70, QStringLiteral("[PROD_DESCRICAO]")));
    b.Add(Numero(86, 9.5, 20, QStringLiteral("[QUANT_TOTAL]"), kPeso));
    b.Add(Numero(106, 9.5, 22, QStringLiteral("[CUSTO_UNIT]")));
    b.Add(Numero(128, 9.5, 22, QStringLiteral("[CUSTO_TOTAL]")));
    // Numero serves for dates too because it takes a format, in which lower-case mm is the month.
    // The column headed DT.PROCESS. shows DT_FECHAMENTO, and the one headed DT.EXECUÇÃO shows
    // DT_FABRICACAO.
    b.Add(Numero(150, 9.5, 20, QStringLiteral("[DT_FECHAMENTO]"), QStringLiteral("dd/mm/yyyy")));
    b.Add(Numero(170, 9.5, 20, QStringLiteral("[DT_FABRICACAO]"), QStringLiteral("dd/mm/yyyy")));
    // b refers into rotina, so nothing more may be added through it once the band has been moved
    // into the report.
    r.masters.push_back(std::move(rotina));

    platform::report::DataBand itens;
    itens.dataset = QStringLiteral("DBRotinaAcougueItens");
    // Asks for the band to print even when the routine has no cuts.
    itens.printIfEmpty = true;
    itens.header.height = 10;
    itens.header.Add(Texto(0, 0.5, 100, QStringLiteral("Produtos resultantes"), true));
    kElementos.Titulos(itens.header, 5,
                       {{"Código", 0, 14, false},
                        {"Descrição", 14, 50, false},
                        {"QUANT.", 64, 16, true},
                        {"CUSTO CALC.", 80, 18, true},
                        {"TOT.CUSTO", 98, 18, true},
                        {"PC VENDA", 116, 18, true},
                        {"TOT.VENDA", 134, 20, true},
                        {"FATOR % R$", 154, 18, true},
                        {"FATOR % KG", 172, 18, true}});
    itens.header.Add(Element::Line(0, 9.5, 190, 9.5, 0.2));
    auto& d = itens.detail;
    d.height = 4;
    // The background covers the whole row, 190 wide and as high as the band, so it has to follow
    // any change of d.height.
    d.Add(relatorios::FundoLinhaPar(190, 4));
    // ID_PRODUTO is a column of both datasets; the band's own dataset decides that this one is the
    // cut and not the piece.
    d.Add(Texto(0, 0, 14, QStringLiteral("[ID_PRODUTO]")));
    d.Add(Texto(14, 0, 50, QStringLiteral("[DESCRICAO]")));
    d.Add(Numero(64, 0, 16, QStringLiteral("[QUANTIDADE]"), kPeso));
    d.Add(Numero(80, 0, 18, QStringLiteral("[VLR_CUSTO_UNITARIO]")));
    d.Add(Numero(98, 0, 18, QStringLiteral("[VLR_CUSTO_TOTAL]")));
    d.Add(Numero(116, 0, 18, QStringLiteral("[VLR_VENDA_UNITARIO]")));
    d.Add(Numero(134, 0, 20, QStringLiteral("[VLR_VENDA_TOTAL]")));
    // The percent sign is plain text after the token. The dataset must therefore hold 46.15, not
    // 0.4615, to print 46,15 %.
    d.Add(Numero(154, 0, 18, QStringLiteral("[MARGEM_VALOR] %")));
    d.Add(Numero(172, 0, 18, QStringLiteral("[MARGEM_KG] %")));
    r.masters.push_back(std::move(itens));

    const QString ds = QStringLiteral("DBRotinaAcougueItens");
    // The sums name their dataset because the report has two master bands and the totals must run
    // over the cuts. The first text of an entry is the token that the summary prints, such as
    // [SomaCusto].
    r.aggregates = {
        {QStringLiteral("SomaQuantidade"), AggregateKind::Sum, QStringLiteral("QUANTIDADE"), ds},
        {QStringLiteral("SomaCusto"), AggregateKind::Sum, QStringLiteral("VLR_CUSTO_TOTAL"), ds},
        {QStringLiteral("SomaVenda"), AggregateKind::Sum, QStringLiteral("VLR_VENDA_TOTAL"), ds},
        {QStringLiteral("SomaFatorValor"), AggregateKind::Sum, QStringLiteral("MARGEM_VALOR"), ds},
        {QStringLiteral("SomaFatorKg"), AggregateKind::Sum, QStringLiteral("MARGEM_KG"), ds}};
    auto& s = r.summary;
    s.height = 30;
    s.Add(Element::Line(0, 0.5, 190, 0.5, 0.3));
    // The totals repeat the x and width of their detail columns, for example 64 and 16 for the
    // quantity, so that they line up below them. Unit cost and unit price get no total, since
    // adding unit values would mean nothing.
    s.Add(Numero(64, 1, 16, QStringLiteral("[SomaQuantidade]"), kPeso, true));
    s.Add(Numero(98, 1, 18, QStringLiteral("[SomaCusto]"), kNumero, true));
    s.Add(Numero(134, 1, 20, QStringLiteral("[SomaVenda]"), kNumero, true));
    s.Add(Numero(154, 1, 18, QStringLiteral("[SomaFatorValor] %"), kNumero, true));
    s.Add(Numero(172, 1, 18, QStringLiteral("[SomaFatorKg] %"), kNumero, true));
    s.Add(Texto(0, 8, 60, QStringLiteral("RESUMO"), true));
    s.Add(Texto(0, 12.5, 50, QStringLiteral("Custo de compra........:")));
    // The dataset prefix is needed to reach the routine's row from the summary, which belongs to
    // neither master band.
    s.Add(Numero(50, 12.5, 30, QStringLiteral("[DBRotinaAcougue.CUSTO_TOTAL]")));
    s.Add(Texto(0, 17, 50, QStringLiteral("Total para venda.......:")));
    s.Add(Numero(50, 17, 30, QStringLiteral("[SomaVenda]")));
    s.Add(Texto(0, 21.5, 50, QStringLiteral("Receita calculada......:")));
    // Receita and ReceitaPercent are variables that CarregarAnalitico has already formatted as
    // text. They go through Texto with right alignment, because there is no number left for Numero
    // to format.
    s.Add(Texto(50, 21.5, 30, QStringLiteral("[Receita]")).Align(HAlign::Right));
    s.Add(Texto(0, 26, 50, QStringLiteral("Receita %..............:")));
    s.Add(Texto(50, 26, 30, QStringLiteral("[ReceitaPercent] %")).Align(HAlign::Right));
    return r;
}

// Builds the layout of the period report, again without data. It has a single master band with one
// line per item, and its columns also fill a width of 190.
platform::report::ReportDefinition TdmRelatoriosRotinaAcougue::RelatorioSintetico() {
    auto r =
        relatorios::RelatorioBase(QStringLiteral("relSintetico"),
                                  QString::fromUtf8("ROTINA DE AÇOUGUE - RELATÓRIO SINTÉTICO"));
    // The headings sit in the page header and not in the band, so they return at the top of the
    // following pages when the list is long.
    r.pageHeader.height = 10;
    r.pageHeader.Add(Texto(0, 0.5, 100, QStringLiteral("Produto a ser desmembrado"), true));
    kElementos.Titulos(r.pageHeader, 5,
                       {{"Código", 0, 16, false},
                        {"Descrição do Produto", 16, 96, false},
                        {"Quantidade", 112, 26, true},
                        {"Perda", 138, 26, true},
                        {"Perda %", 164, 26, true}});
    r.pageHeader.Add(Element::Line(0, 9.5, 190, 9.5, 0.2));
    platform::report::DataBand linhas;
    linhas.dataset = QStringLiteral("DBRotinaAcougueSintetico");
    auto& d = linhas.detail;
    d.height = 4;
    d.Add(relatorios::FundoLinhaPar(190, 4));
    d.Add(Texto(0, 0, 16, QStringLiteral("[ID_PRODUTO]")));
    d.Add(Texto(16, 0, 96, QStringLiteral("[PROD_DESCRICAO]")));
    d.Add(Numero(112, 0, 26, QStringLiteral("[QUANTIDADE]"), kPeso));
    d.Add(Numero(138, 0, 26, QStringLiteral("[PERCA]"), kPeso));
    // This column is worked out in CarregarSintetico and is a percentage, so it takes the default
    // number format and not kPeso.
    d.Add(Numero(164, 0, 26, QStringLiteral("[calc_PERDA_PERCENTUAL]")));
    r.masters.push_back(std::move(linhas));
    // The dataset is left empty here, where a single master band supplies the rows.
    r.aggregates = {
        {QStringLiteral("SomaQuantidade"), AggregateKind::Sum, QStringLiteral("QUANTIDADE"), {}},
        {QStringLiteral("SomaPerda"), AggregateKind::Sum, QStringLiteral("PERCA"), {}},
        {QStringLiteral("SomaPercentual"),
         AggregateKind::Sum,
         QStringLiteral("calc_PERDA_PERCENTUAL"),
         {}}};
    r.summary.height = 6;
    r.summary.Add(Element::Line(0, 0.5, 190, 0.5, 0.3));
    r.summary.Add(Numero(112, 1, 26, QStringLiteral("[SomaQuantidade]"), kPeso, true));
    r.summary.Add(Numero(138, 1, 26, QStringLiteral("[SomaPerda]"), kPeso, true));
    r.summary.Add(Numero(164, 1, 26, QStringLiteral("[SomaPercentual]"), kNumero, true));
    return r;
}

// Fills the analytic layout: one row for the routine, one for each cut, and two variables for the
// revenue. It does no arithmetic of its own; costs, shares and revenue arrive ready in d.
framework::TRelatorioPtr TdmRelatoriosRotinaAcougue::CarregarAnalitico(
    const TDadosRotinaAnalitica& d) const {
    // Values are matched to columns by position, so the order here and in the AppendRow below must
    // change together.
    auto rotina = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("DBRotinaAcougue"),
        QStringList{"DT_FABRICACAO", "DT_FECHAMENTO", "ID_PRODUTO", "PROD_DESCRICAO", "QUANT_TOTAL",
                    "CUSTO_TOTAL", "CUSTO_UNIT"});
    rotina->AppendRow({DataOuNula(d.Fabricacao), DataOuNula(d.Fechamento), d.Produto, d.Descricao,
                       d.Quantidade, QVariant::fromValue(d.CustoTotal),
                       QVariant::fromValue(d.CustoUnitario)});
    // MARGEM_KG comes before MARGEM_VALOR here, the reverse of the printed order. The rows below
    // follow this list, and swapping just one side would exchange the two factors without any
    // error.
    auto itens = relatorios::DatasetLinhas(
        QStringLiteral("DBRotinaAcougueItens"),
        {"ID_PRODUTO", "DESCRICAO", "QUANTIDADE", "VLR_CUSTO_UNITARIO", "VLR_CUSTO_TOTAL",
         "VLR_VENDA_UNITARIO", "VLR_VENDA_TOTAL", "MARGEM_KG", "MARGEM_VALOR"});
    for (const TItemRotinaAnalitica& i : d.Itens)
        relatorios::AdicionarLinha(
            *itens, {i.Produto, i.Descricao, i.Quantidade, QVariant::fromValue(i.CustoUnitario),
                     QVariant::fromValue(i.CustoTotal), QVariant::fromValue(i.VendaUnitario),
                     QVariant::fromValue(i.VendaTotal), QVariant::fromValue(i.MargemKg),
                     QVariant::fromValue(i.MargemValor)});
    // The second argument becomes the variable Titulo and the third NomeArquivo, the name for the
    // file.
    auto r =
        relatorios::NovoRelatorio(RelatorioAnalitico(), QStringLiteral("Rotina: %1").arg(d.Codigo),
                                  QString::fromUtf8("Rotina de açougue %1").arg(d.Codigo));
    r->Dados.variables.insert(QStringLiteral("Receita"), Moeda(d.Receita.Receita));
    r->Dados.variables.insert(QStringLiteral("ReceitaPercent"), Moeda(d.Receita.Percentual));
    r->Dados
        .Add(relatorios::DatasetEmpresa(d.Empresa.Nome, d.Empresa.Endereco, d.Empresa.Numero,
                                        d.Empresa.Complemento))
        .Add(rotina)
        .Add(itens);
    return r;
}

// Fills the synthetic layout with one row per item and derives the loss percentage and the row
// shading on the way. The dates serve the title alone; the items must already be those of the
// period.
framework::TRelatorioPtr TdmRelatoriosRotinaAcougue::CarregarSintetico(
    const TDadosRotinaSintetica& d, const QDate& Inicio, const QDate& Fim) const {
    auto linhas = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("DBRotinaAcougueSintetico"),
        QStringList{"ID_PRODUTO", "PROD_DESCRICAO", "QUANTIDADE", "PERCA", "calc_PERDA_PERCENTUAL",
                    relatorios::kLinhaPar});
    // The loss is a share of the quantity: 7 lost out of 120 gives 5.83. A quantity of zero yields
    // 0.0 instead of a division by zero. RowCount is read before the row is added, so the first
    // row sees 0 and gets "N", the second sees 1 and gets "S", and so on in turn.
    for (const TItemRotinaSintetica& i : d.Itens)
        linhas->AppendRow(
            {i.Produto, i.Descricao, i.Quantidade, i.Perda,
             i.Quantidade != 0 ? 100 * i.Perda / i.Quantidade : 0.0,
             linhas->RowCount() % 2 == 1 ? QStringLiteral("S") : QStringLiteral("N")});
    // These dates are formatted by Qt, where MM is the month and mm the minutes, unlike the format
    // used in the report layout.
    auto r = relatorios::NovoRelatorio(RelatorioSintetico(),
                                       QString::fromUtf8("Período de %1 a %2")
                                           .arg(Inicio.toString(QStringLiteral("dd/MM/yyyy")),
                                                Fim.toString(QStringLiteral("dd/MM/yyyy"))),
                                       QString::fromUtf8("Rotina de açougue - sintético"));
    r->Dados
        .Add(relatorios::DatasetEmpresa(d.Empresa.Nome, d.Empresa.Endereco, d.Empresa.Numero,
                                        d.Empresa.Complemento))
        .Add(linhas);
    return r;
}

// Builds the filters and starts with the default query object, which DefinirConsulta can replace.
// The tab opens on the analytic report, as the box starts unticked.
TfrmPreviaRotinaAcougue::TfrmPreviaRotinaAcougue(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent),
      FConsulta(std::make_shared<TConsultaRelatoriosRotinaAcougueFireDAC>()) {
    setObjectName(QStringLiteral("frmPreviaRotinaAcougue"));
    setWindowTitle(QString::fromUtf8("Rotina de açougue"));
    auto* l = new QVBoxLayout(CamposFiltros);
    l->setContentsMargins(0, 0, 0, 0);
    ckSintetico =
        relatorios::CaixaMarcacao(CamposFiltros, l, QString::fromUtf8("Sintético por período"));
    cbTipoData = new QComboBox(CamposFiltros);
    // The order of these items is fixed by TDataRelatorioRotinaAcougue, because Periodo casts the
    // chosen index straight to that enum.
    cbTipoData->addItems({QStringLiteral("Cadastro"), QString::fromUtf8("Fabricação"),
                          QStringLiteral("Fechamento")});
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Tipo de data"), cbTipoData);
    edDataInicial = new platform::ui::TEditorData(CamposFiltros);
    edDataFinal = new platform::ui::TEditorData(CamposFiltros);
    // The period starts as the whole current month: on any day of June 2025 it runs from the 1st
    // to the 30th. Reading the date once keeps both ends in the same month.
    const QDate hoje = QDate::currentDate();
    edDataInicial->DefinirData(QDate(hoje.year(), hoje.month(), 1));
    edDataFinal->DefinirData(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Data inicial"), edDataInicial);
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Data final"), edDataFinal);
    connect(ckSintetico, &QCheckBox::toggled, this, [this] { AlterarSintetico(); });
    // The signal fires only on a change, so the initial unticked state has to be applied by hand.
    AlterarSintetico();
}

TfrmPreviaRotinaAcougue* TfrmPreviaRotinaAcougue::Exibir(int Codigo) {
    return ExibirPreviaDocumento<TfrmPreviaRotinaAcougue>(QStringLiteral("btnRotinaAcougue"),
                                                          Codigo);
}

// Stores the number without checking it. CriarRelatorio reads it later, and while it is still 0
// the analytic query refuses it with an exception.
void TfrmPreviaRotinaAcougue::DefinirCodigo(int Codigo) {
    FCodigo = Codigo;
    setWindowTitle(QString::fromUtf8("Rotina de açougue %1").arg(Codigo));
}

// The object must not be null, because CriarRelatorio dereferences it. It affects the reports
// created after this call.
void TfrmPreviaRotinaAcougue::DefinirConsulta(
    std::shared_ptr<IConsultaRelatoriosRotinaAcougue> Consulta) {
    FConsulta = std::move(Consulta);
}

void TfrmPreviaRotinaAcougue::AlterarSintetico() {
    const bool sintetico = ckSintetico->isChecked();
    // The list type is spelled out because the editors have different pointer types, from which a
    // common one can't be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{cbTipoData, edDataInicial, edDataFinal})
        w->setEnabled(sintetico);
}

TPeriodoRotinaAcougue TfrmPreviaRotinaAcougue::Periodo() const {
    TPeriodoRotinaAcougue p;
    p.Inicio = edDataInicial->Data();
    p.Fim = edDataFinal->Data();
    // A combo box without a selection reports index -1. The bound turns that into 0, the first
    // date type, and keeps the cast within the three items.
    p.TipoData = static_cast<TDataRelatorioRotinaAcougue>(qBound(0, cbTipoData->currentIndex(), 2));
    return p;
}

// Queries afresh on every call. The ticked box uses the period and ignores FCodigo; the unticked
// one does the opposite. Exceptions raised by the checks in the queries, such as an empty period,
// pass through to the caller.
framework::TRelatorioPtr TfrmPreviaRotinaAcougue::CriarRelatorio() {
    if (ckSintetico->isChecked()) {
        // The filters are read once, so the dates in the title are the ones that were queried.
        const TPeriodoRotinaAcougue p = Periodo();
        return FRelatorio.CarregarSintetico(ConsultarRotinasSinteticas(*FConsulta, p), p.Inicio,
                                            p.Fim);
    }
    return FRelatorio.CarregarAnalitico(ConsultarRotinaAnalitica(*FConsulta, FCodigo));
}

}  // namespace products
