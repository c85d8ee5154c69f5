/*
 * Builds the tabs that print product reports: changed prices, kits, expiry, product list, movement
 * and contribution margin. A tab's constructor fills its filter panel; its CriarRelatorio later
 * reads the filters, runs the query held in FConsulta and hands the rows to FRelatorio.Carregar.
 * Carregar copies the rows into named datasets, joins them to a layout and returns the report with
 * the company data added. Layouts refer to datasets and fields by text alone, so those names have
 * to agree with the ones Carregar declares. Row values, in contrast, are matched by position and
 * must follow the declared field order.
 */
#include "products/reports/ui/frm_rel_produtos.h"

#include "framework/shell/ui/registro_comandos.h"
#include "platform/ui/editor_data.h"
#include "products/reports/ui/frm_rel_curva_abc.h"
#include "products/reports/ui/frm_rel_estoque_produto.h"
#include "products/reports/ui/layout_relatorios_produto.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace products {

using platform::report::AggregateKind;
using platform::report::HAlign;
using relatorios::Escolhido;
using relatorios::kTodasMarcas;
using relatorios::kTodasSecoes;
using relatorios::kTodosDepartamentos;
using relatorios::kTodosProdutos;
using relatorios::PreencherOpcoes;
using relatorios::Rotulo;

namespace {

// The display formats of the list columns.
const QString kCodigo = QStringLiteral("000000");
const QString kValor = QStringLiteral(",0.00");
const QString kQuantidade = QStringLiteral(",0.000");
const QString kMovimento = QStringLiteral(",0.0000");
// In the layout formats mm is the month and nn the minutes, as the changed-price column shows.
// Qt's own toString, used by Data below, needs MM for the month, so the two patterns cannot be
// swapped.
const QString kData = QStringLiteral("dd/mm/yyyy");

// Used for dates inside titles. An invalid date gives an empty string, so the title keeps its
// words and only loses the day.
QString Data(const QDate& d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// The company dataset from the report data's company fields, then the lines.
template <class TDados>
framework::TRelatorioPtr ComEmpresa(framework::TRelatorioPtr r, const TDados& d,
                                    platform::report::DatasetPtr linhas) {
    // Works with whatever data type has RazaoSocial, Endereco, Numero and Complemento. The kits
    // data names its company fields differently and has two row datasets, so
    // TdmRelatoriosKits::Carregar does this step by itself.
    r->Dados.Add(relatorios::DatasetEmpresa(d.RazaoSocial, d.Endereco, d.Numero, d.Complemento))
        .Add(std::move(linhas));
    return r;
}

// Names the tab and gives its filter panel the column the filters stack in.
QVBoxLayout* Filtros(QWidget* aba, QWidget* campos, const QString& nome, const QString& titulo) {
    aba->setObjectName(nome);
    // Opcoes uses this title as the caption of its warning, so a constructor has to call Filtros
    // before it queries any options.
    aba->setWindowTitle(titulo);
    // Constructing the layout on campos installs it there and gives campos its ownership. A widget
    // takes one layout, so this runs once for a panel.
    auto* l = new QVBoxLayout(campos);
    l->setContentsMargins(0, 0, 0, 0);
    return l;
}

// What a filter's options query answers; on a failure the tab warns and offers no options.
template <class FConsultar>
auto Opcoes(const QWidget* aba, FConsultar consultar) -> decltype(consultar()) {
    // Starts as an empty result of whatever type the query returns. If the query throws, the
    // assignment below never happens and this empty value goes back, so the constructor carries on
    // and the tab still opens. Only std::exception and its descendants are caught.
    decltype(consultar()) opcoes;
    try {
        // The query comes in as a callable so that it runs here, inside the try. Passing its
        // result instead would let the exception escape in the caller.
        opcoes = consultar();
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowAviso(aba->windowTitle(), QString::fromUtf8(e.what()));
    }
    return opcoes;
}

// The brand, department and section combos, filled from the options, each under its caption.
template <class TOpcoes>
void MarcaDepartamentoSecao(QWidget* campos, QVBoxLayout* l, QComboBox*& marca,
                            QComboBox*& departamento, QComboBox*& secao, const TOpcoes& opcoes,
                            bool comCodigo) {
    // The combo parameters are references to the tab's own pointers, so these assignments set its
    // members. Code that reads the members, such as Criterios or Titulo, depends on this having
    // run. The options type only needs Marcas, Departamentos and Secoes, which lets the product
    // list and movement tabs share the function.
    marca = new QComboBox(campos);
    departamento = new QComboBox(campos);
    secao = new QComboBox(campos);
    PreencherOpcoes(marca, kTodasMarcas, opcoes.Marcas, comCodigo);
    PreencherOpcoes(departamento, kTodosDepartamentos, opcoes.Departamentos, comCodigo);
    PreencherOpcoes(secao, kTodasSecoes, opcoes.Secoes, comCodigo);
    Rotulo(campos, l, QStringLiteral("Marca"), marca);
    Rotulo(campos, l, QStringLiteral("Departamento"), departamento);
    Rotulo(campos, l, QString::fromUtf8("Seção"), secao);
}

// The two date editors of a period, set to the given days, each under its caption.
void DatasPeriodo(QWidget* campos, QVBoxLayout* l, platform::ui::TEditorData*& inicial,
                  platform::ui::TEditorData*& final, const QDate& inicio, const QDate& fim) {
    // As with the combos, the references hand the new editors back to the tab's members, which
    // CriarRelatorio reads later.
    inicial = new platform::ui::TEditorData(campos);
    final = new platform::ui::TEditorData(campos);
    inicial->DefinirData(inicio);
    final->DefinirData(fim);
    Rotulo(campos, l, QStringLiteral("Data inicial"), inicial);
    Rotulo(campos, l, QStringLiteral("Data final"), final);
}

}  // namespace

// ---- changed prices ----

platform::report::ReportDefinition TdmRelPrecoAlterado::Relatorio() {
    // A column gives its left edge, width, caption, field expression, format and alignment. The
    // columns tile the line without gaps: 0+16=16, 16+72=88, 88+30=118, 118+22=140, 140+22=162 and
    // 162+28=190. Widening one means moving those after it and keeping the end at 190.
    return relatorios::RelatorioLista(
        QStringLiteral("relPrecos"), QString(), QStringLiteral("DBPrecoAlterado"),
        {{0, 16, QString::fromUtf8("Código"), QStringLiteral("[PROD_IDPRODUTO]"), kCodigo},
         {16, 72, QString::fromUtf8("Descrição do Produto"), QStringLiteral("[PROD_DESCRICAO]")},
         {88, 30, QStringLiteral("Código Barra"), QStringLiteral("[EAN_CODEAN]")},
         {118, 22, QStringLiteral("Valor Anterior"), QStringLiteral("[PROD_VLUNITARIO_ANT]"),
          kValor, HAlign::Right},
         {140, 22, QStringLiteral("VALOR VENDA"), QStringLiteral("[PROD_VLRUNITARIO]"), kValor,
          HAlign::Right, true},
         {162, 28, QStringLiteral("Alterado em"), QStringLiteral("[PROD_DTALTERAVENDA]"),
          QStringLiteral("dd/mm/yyyy hh:nn"), HAlign::Right}});
}

framework::TRelatorioPtr TdmRelPrecoAlterado::Carregar(const TDadosPrecoAlterado& d,
                                                       const TPeriodoPrecoAlterado& p) const {
    // The field order here is free with respect to the printed columns, because the layout finds
    // fields by name. It does fix the order of the values added below.
    auto itens = relatorios::DatasetLinhas(
        QStringLiteral("DBPrecoAlterado"),
        {"PROD_IDPRODUTO", "EAN_CODEAN", "PROD_DESCRICAO", "PROD_VLRUNITARIO",
         "PROD_VLUNITARIO_ANT", "PROD_DTALTERAVENDA"});
    // The sale price goes in fourth and the previous price fifth, while the layout prints the
    // previous price first. Swapping the two values would exchange the prices without any error,
    // as both have the same kind of content.
    for (const TItemPrecoAlterado& i : d.Itens)
        relatorios::AdicionarLinha(*itens,
                                   {i.Codigo, i.EAN, i.Descricao, QVariant::fromValue(i.ValorVenda),
                                    QVariant::fromValue(i.ValorAnterior), i.AlteradoEm});
    auto r = relatorios::NovoRelatorio(
        Relatorio(),
        QString::fromUtf8("Produtos com preço de venda alterado entre %1 e %2")
            .arg(Data(p.Inicio), Data(p.Fim)),
        QStringLiteral("RelProdutoPrecoAlterado"));
    return ComEmpresa(std::move(r), d, itens);
}

TfrmRelProdutoPrecoAlterado::TfrmRelProdutoPrecoAlterado(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    auto* l = Filtros(this, CamposFiltros, QStringLiteral("frmRelProdutoPrecoAlterado"),
                      QString::fromUtf8("Produtos com Preço Alterado"));
    // Both editors start on today, so the untouched filter covers a single day.
    DatasPeriodo(CamposFiltros, l, edDataInicial, edDataFinal, QDate::currentDate(),
                 QDate::currentDate());
}

framework::TRelatorioPtr TfrmRelProdutoPrecoAlterado::CriarRelatorio() {
    // The period is read once and used for both the query and the title, so the printed dates are
    // those that were queried.
    const TPeriodoPrecoAlterado p{edDataInicial->Data(), edDataFinal->Data()};
    return FRelatorio.Carregar(FConsulta.Consultar(p), p);
}

// ---- kits ----

namespace {

// One column table serves the header and the kit lines of both kit layouts, so captions and values
// stay aligned when a width changes. It is built on the first call and the same object is returned
// afterwards.
const relatorios::ColunasLista& ColunasKits() {
    static const relatorios::ColunasLista colunas{
        {0, 16, QString::fromUtf8("Código"), QStringLiteral("[PROD_IDPRODUTO]"), kCodigo},
        {16, 78, QString::fromUtf8("Descrição"), QStringLiteral("[PROD_DESCRICAO]")},
        {94, 24, QStringLiteral("Valor p/Venda"), QStringLiteral("[PROD_VLRUNITARIO]"), kValor,
         HAlign::Right},
        {118, 20, QStringLiteral("Quant.Itens"), QStringLiteral("[TOTAL_REGISTROS]"), QString(),
         HAlign::Right},
        {138, 26, QStringLiteral("Totas Itens KIT*"), QStringLiteral("[TOTAL_VENDA]"), kValor,
         HAlign::Right},
        {164, 26, QStringLiteral("Dif.Venda x Kit"), QStringLiteral("[DIFERENCA]"), kValor,
         HAlign::Right}};
    return colunas;
}

}  // namespace

platform::report::ReportDefinition TdmRelatoriosKits::RelSintetico() {
    auto r = relatorios::RelatorioBase(QStringLiteral("relSintetico"),
                                       QString::fromUtf8("RELAÇÃO DE KIT DE PRODUTOS - SINTÉTICO"));
    relatorios::CabecalhoColunas(r, ColunasKits());
    // The summary has a single band of kits without details. Carregar still supplies
    // DBKitComponentes, which this layout does not refer to.
    r.masters.push_back(relatorios::LinhasColunas(QStringLiteral("DBKits"), ColunasKits()));
    return r;
}

platform::report::ReportDefinition TdmRelatoriosKits::RelAnalitico() {
    auto r = relatorios::RelatorioBase(QStringLiteral("relAnalitico"),
                                       QString::fromUtf8("RELAÇÃO DE KIT DE PRODUTOS - ANALÍTICO"));
    relatorios::CabecalhoColunas(r, ColunasKits());
    // The kit band is held in a local variable first because the component band has to be attached
    // to it before it goes into the report.
    platform::report::DataBand kits =
        relatorios::LinhasColunas(QStringLiteral("DBKits"), ColunasKits(), true, false);
    // Component lines start at 6 instead of 0, which indents them under their kit. From there the
    // widths lead back to the kit columns: 6+14=20, 20+74=94, 94+12=106 and 106+32=138. Cost and
    // sale totals then sit in the kit columns at 138 and 164. The captions are blank because the
    // header describes the kit columns only.
    platform::report::DataBand componentes = relatorios::LinhasColunas(
        QStringLiteral("DBKitComponentes"),
        {{6, 14, QString(), QStringLiteral("[ID_PRODUTO_KIT]"), kCodigo},
         {20, 74, QString(), QStringLiteral("[PROD_DESCRICAO]")},
         {94, 12, QString(), QStringLiteral("[PROD_IDUNIDADE]")},
         {106, 32, QString(), QStringLiteral("[QUANTIDADE]"), kQuantidade, HAlign::Right},
         {138, 26, QString(), QStringLiteral("[TT_CUSTO]"), kValor, HAlign::Right},
         {164, 26, QString(), QStringLiteral("[TT_VENDA]"), kValor, HAlign::Right}});
    // A component line prints under the kit whose PROD_IDPRODUTO equals its ID_PRODUTO. Despite
    // the names, ID_PRODUTO holds the kit's code and ID_PRODUTO_KIT the component's. For kit 50
    // with component 7, the row holds 50 and 7, links through 50 and prints 000007.
    componentes.masterField = QStringLiteral("PROD_IDPRODUTO");
    componentes.detailField = QStringLiteral("ID_PRODUTO");
    // The order of these two moves matters: the components go into the kit band first, then the
    // complete band goes into the report. After the second move the local kits must not be used
    // again.
    kits.details.push_back(std::move(componentes));
    r.masters.push_back(std::move(kits));
    return r;
}

framework::TRelatorioPtr TdmRelatoriosKits::Carregar(const TDadosRelatorioKits& d,
                                                     bool Analitico) const {
    auto kits = relatorios::DatasetLinhas(QStringLiteral("DBKits"),
                                          {"PROD_IDPRODUTO", "PROD_DESCRICAO", "PROD_VLRUNITARIO",
                                           "TOTAL_REGISTROS", "TOTAL_VENDA", "DIFERENCA"});
    // One flat dataset holds the components of all kits. Only ID_PRODUTO tells which kit a row
    // belongs to, so it has to be filled on every row.
    auto componentes =
        relatorios::DatasetLinhas(QStringLiteral("DBKitComponentes"),
                                  {"ID_PRODUTO", "ID_PRODUTO_KIT", "PROD_DESCRICAO",
                                   "PROD_IDUNIDADE", "QUANTIDADE", "TT_CUSTO", "TT_VENDA"});
    for (const TProdutoRelatorioKit& k : d.Kits) {
        relatorios::AdicionarLinha(
            *kits, {k.Codigo, k.Descricao, QVariant::fromValue(k.Preco), k.TotalRegistros,
                    QVariant::fromValue(k.TotalVenda), QVariant::fromValue(k.Diferenca)});
        // The kit's own code is repeated as the first value of each component row, since the
        // master and detail link compares it. A kit without components adds its line above and
        // nothing here.
        for (const TComponenteRelatorioKit& c : k.Componentes)
            relatorios::AdicionarLinha(
                *componentes, {k.Codigo, c.Codigo, c.Descricao, c.Unidade, c.Quantidade,
                               QVariant::fromValue(c.Custo), QVariant::fromValue(c.Venda)});
    }
    // The same flag picks the layout and its subtitle, so the two cannot disagree.
    auto r = relatorios::NovoRelatorio(
        Analitico ? RelAnalitico() : RelSintetico(),
        Analitico ? QString::fromUtf8("Analítico") : QString::fromUtf8("Sintético"),
        QStringLiteral("Kits de produtos"));
    // Both datasets are added whichever layout was picked, so switching between summary and detail
    // changes only the definition.
    r->Dados
        .Add(relatorios::DatasetEmpresa(d.EmpresaNome, d.EmpresaEndereco, d.EmpresaNumero,
                                        d.EmpresaComplemento))
        .Add(kits)
        .Add(componentes);
    return r;
}

TfrmRelProdutoKits::TfrmRelProdutoKits(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    auto* l = Filtros(this, CamposFiltros, QStringLiteral("frmRelProdutoKits"),
                      QStringLiteral("Kits de produtos"));
    // The box starts unchecked, so the summary is what prints by default.
    ckDetalhar = new QCheckBox(QStringLiteral("Detalhar componentes"), CamposFiltros);
    l->addWidget(ckDetalhar);
}

framework::TRelatorioPtr TfrmRelProdutoKits::CriarRelatorio() {
    // Read once, because the query and the layout have to work with the same level of detail.
    const bool analitico = ckDetalhar->isChecked();
    return FRelatorio.Carregar(FConsulta.Consultar(analitico), analitico);
}

// ---- expiry ----

platform::report::ReportDefinition TdmRelVencimento::Relatorio() {
    // The edges again run without gaps to 190: 0+16=16, 16+94=110, 110+24=134, 134+28=162 and
    // 162+28=190. The days column has no number format and prints DIAS as Carregar stored it.
    return relatorios::RelatorioLista(
        QStringLiteral("relVencimentos"),
        QString::fromUtf8("RELATÓRIO - PRODUTOS VENCIDOS E A VENCER"),
        QStringLiteral("DBVencimento"),
        {{0, 16, QString::fromUtf8("Código"), QStringLiteral("[NFEI_IDPRODUTO]"), kCodigo},
         {16, 94, QString::fromUtf8("Descrição"), QStringLiteral("[PROD_DESCRICAO]")},
         {110, 24, QStringLiteral("Vencimento"), QStringLiteral("[NFEI_DTVENCIMENTO]"), kData,
          HAlign::Right},
         {134, 28, QStringLiteral("Dias para Vencer"), QStringLiteral("[DIAS]"), QString(),
          HAlign::Right},
         {162, 28, QStringLiteral("Data Entrada"), QStringLiteral("[NFE_DTENTRADA]"), kData,
          HAlign::Right}});
}

framework::TRelatorioPtr TdmRelVencimento::Carregar(const TDadosVencimento& d,
                                                    const TPeriodoVencimento& p) const {
    auto itens = relatorios::DatasetLinhas(QStringLiteral("DBVencimento"),
                                           {"NFEI_IDPRODUTO", "PROD_DESCRICAO", "NFE_DTENTRADA",
                                            "NFEI_DTVENCIMENTO", "DIAS", "PROD_ESTOQUE"});
    // An invalid entry date is stored as an empty QVariant, so the field has no value at all. The
    // expiry date goes in without such a test.
    for (const TItemVencimento& i : d.Itens)
        relatorios::AdicionarLinha(
            *itens, {i.Codigo, i.Descricao, i.Entrada.isValid() ? QVariant(i.Entrada) : QVariant(),
                     i.Vencimento, i.Dias, QVariant::fromValue(i.Estoque)});
    auto r = relatorios::NovoRelatorio(
        Relatorio(), QString::fromUtf8("Período de %1 a %2").arg(Data(p.Inicio), Data(p.Fim)),
        QStringLiteral("RelProdutosVencidos"));
    return ComEmpresa(std::move(r), d, itens);
}

TfrmRelProdutoVencimento::TfrmRelProdutoVencimento(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    auto* l = Filtros(this, CamposFiltros, QStringLiteral("frmRelProdutoVencimento"),
                      QStringLiteral("Produtos Vencidos e a Vencer"));
    const QDate hoje = QDate::currentDate();
    // Qt numbers the days from Monday as 1 to Sunday as 7, so this steps back to the Monday of the
    // current week. On a Wednesday it adds 1-3=-2 days, on a Sunday 1-7=-6, and on a Monday 0. The
    // period then ends six days later, on Sunday.
    const QDate segunda = hoje.addDays(1 - hoje.dayOfWeek());
    DatasPeriodo(CamposFiltros, l, edDataInicial, edDataFinal, segunda, segunda.addDays(6));
}

framework::TRelatorioPtr TfrmRelProdutoVencimento::CriarRelatorio() {
    const TPeriodoVencimento p{edDataInicial->Data(), edDataFinal->Data()};
    return FRelatorio.Carregar(FConsulta.Consultar(p), p);
}

// ---- product list ----

platform::report::ReportDefinition TdmRelatoriosListagemProduto::RelatorioProdutos() {
    // The columns are contiguous up to 156+16=172. The brand starts at 173, which leaves one unit
    // between the right-aligned sale price and the brand text, and ends at 173+17=190.
    auto r = relatorios::RelatorioLista(
        QStringLiteral("RelatorioProdutos"), QString::fromUtf8("RELATÓRIO DE PRODUTOS"),
        QStringLiteral("DBProdutos"),
        {{0, 12, QString::fromUtf8("Código"), QStringLiteral("[PROD_IDPRODUTO]"), kCodigo},
         {12, 52, QString::fromUtf8("Descrição"), QStringLiteral("[PROD_DESCRICAO]")},
         {64, 24, QStringLiteral("Cód.Barras"), QStringLiteral("[EAN_CODEAN]")},
         {88, 8, QStringLiteral("At."), QStringLiteral("[PROD_ATIVO]")},
         {96, 16, QStringLiteral("Estoque"), QStringLiteral("[PROD_ESTOQUE]"), kQuantidade,
          HAlign::Right},
         {112, 14, QString::fromUtf8("Mín."), QStringLiteral("[PROD_ESTMINIMO]"), kQuantidade,
          HAlign::Right},
         {126, 14, QString::fromUtf8("Máx."), QStringLiteral("[PROD_ESTMAXIMO]"), kQuantidade,
          HAlign::Right},
         {140, 16, QStringLiteral("Vlr.Compra"), QStringLiteral("[PROD_VLRCOMPRA]"), kValor,
          HAlign::Right},
         {156, 16, QStringLiteral("Vlr.Venda"), QStringLiteral("[PROD_VLRUNITARIO]"), kValor,
          HAlign::Right},
         {173, 17, QStringLiteral("Marca"), QStringLiteral("[MAR_DESCRICAO]")}});
    // The totals refer to these sums by name in brackets, so renaming one here means changing its
    // expression below too. The prices are summed as they stand in each row and are not multiplied
    // by the stock.
    r.aggregates = {
        {QStringLiteral("SomaEstoque"), AggregateKind::Sum, QStringLiteral("PROD_ESTOQUE"), {}},
        {QStringLiteral("SomaCompra"), AggregateKind::Sum, QStringLiteral("PROD_VLRCOMPRA"), {}},
        {QStringLiteral("SomaVenda"), AggregateKind::Sum, QStringLiteral("PROD_VLRUNITARIO"), {}}};
    // Each total ends on the right edge of the column it sums: 94+18=112 for stock, 138+18=156 for
    // purchase and 154+18=172 for sale. If those columns move, these positions have to follow.
    relatorios::TotaisLista(r, 64, 30,
                            {{94, 18, QStringLiteral("[SomaEstoque]"), kQuantidade},
                             {138, 18, QStringLiteral("[SomaCompra]"), kValor},
                             {154, 18, QStringLiteral("[SomaVenda]"), kValor}});
    return r;
}

platform::report::ReportDefinition TdmRelatoriosListagemProduto::RelatorioPisCofins() {
    // Reads the same DBProdutos dataset as the full list, with fewer columns and no totals. The
    // two-unit gaps before 162 and 176 separate the PIS and COFINS marks from what precedes them.
    return relatorios::RelatorioLista(
        QStringLiteral("RelatorioPisCofins"),
        QString::fromUtf8("Relatório de Produtos para Exclusão de Pis/Cofins"),
        QStringLiteral("DBProdutos"),
        {{0, 16, QString::fromUtf8("Código"), QStringLiteral("[PROD_IDPRODUTO]"), kCodigo},
         {16, 96, QString::fromUtf8("Descrição do Produto"), QStringLiteral("[PROD_DESCRICAO]")},
         {112, 24, QStringLiteral("Vlr.Compra"), QStringLiteral("[PROD_VLRCOMPRA]"), kValor,
          HAlign::Right},
         {136, 24, QStringLiteral("Vlr.Venda"), QStringLiteral("[PROD_VLRUNITARIO]"), kValor,
          HAlign::Right},
         {162, 12, QStringLiteral("PIS"), QStringLiteral("[PROD_INCIDEPIS]"), QString(),
          HAlign::Center},
         {176, 14, QStringLiteral("COFINS"), QStringLiteral("[PROD_INCIDECOFINS]"), QString(),
          HAlign::Center}});
}

framework::TRelatorioPtr TdmRelatoriosListagemProduto::Carregar(const TDadosListagemProduto& d,
                                                                bool PisCofins,
                                                                const QString& Titulo) const {
    // The fields are the union of what both layouts print, so one loading loop serves either.
    // PROD_INCIDEPIS and PROD_INCIDECOFINS matter to the PIS/COFINS layout only, and stock,
    // limits, barcode, brand and active mark to the full list only.
    auto linhas = relatorios::DatasetLinhas(
        QStringLiteral("DBProdutos"),
        {"PROD_IDPRODUTO", "PROD_DESCRICAO", "PROD_ATIVO", "EAN_CODEAN", "MAR_DESCRICAO",
         "PROD_INCIDEPIS", "PROD_INCIDECOFINS", "PROD_ESTOQUE", "PROD_ESTMINIMO", "PROD_ESTMAXIMO",
         "PROD_VLRCOMPRA", "PROD_VLRUNITARIO"});
    for (const TLinhaListagemProduto& l : d.Linhas)
        relatorios::AdicionarLinha(
            *linhas, {l.Codigo, l.Descricao, l.Ativo, l.EAN, l.Marca, l.IncidePis, l.IncideCofins,
                      QVariant::fromValue(l.Estoque), QVariant::fromValue(l.Minimo),
                      QVariant::fromValue(l.Maximo), QVariant::fromValue(l.Compra),
                      QVariant::fromValue(l.Venda)});
    // The flag has to be the one the query ran with, which CriarRelatorio ensures by passing it
    // from the same criteria object.
    auto r = relatorios::NovoRelatorio(
        PisCofins ? RelatorioPisCofins() : RelatorioProdutos(), Titulo,
        PisCofins ? QStringLiteral("ProdutosExclusaoPISCOFINS") : QStringLiteral("RelProduto"));
    return ComEmpresa(std::move(r), d, linhas);
}

TfrmRelProduto::TfrmRelProduto(QWidget* parent) : framework::TfrmBasicaRelatorioAba(parent) {
    auto* l = Filtros(this, CamposFiltros, QStringLiteral("frmRelProduto"),
                      QString::fromUtf8("Relatório de Produtos"));
    cbOrdem = new QComboBox(CamposFiltros);
    // The position in this list is the value sent to the query as Ordem: 0 for code, 1 for
    // description, 2 for sale value. Inserting or reordering entries changes what those numbers
    // mean to the query.
    cbOrdem->addItems({QString::fromUtf8("Código"), QString::fromUtf8("Descrição"),
                       QStringLiteral("Valor de venda")});
    cbOrdem->setCurrentIndex(1);
    Rotulo(CamposFiltros, l, QStringLiteral("Ordenar por"), cbOrdem);
    ckPisCofins =
        relatorios::CaixaMarcacao(CamposFiltros, l, QStringLiteral("Exclusão de PIS/COFINS"));
    ckAtivos =
        relatorios::CaixaMarcacao(CamposFiltros, l, QStringLiteral("Somente produtos ativos"));
    ckAtivos->setChecked(true);
    ckBalanca =
        relatorios::CaixaMarcacao(CamposFiltros, l, QStringLiteral("Somente produtos pesados"));
    ckEstoque =
        relatorios::CaixaMarcacao(CamposFiltros, l, QStringLiteral("Somente produtos com estoque"));
    // If the options query fails, the three combos are still created and filled from empty lists,
    // so later reads of these pointers remain valid.
    MarcaDepartamentoSecao(CamposFiltros, l, cbMarca, cbDepartamento, cbSecao,
                           Opcoes(this, [this] { return FConsulta.ConsultarOpcoes(); }), false);
    edDescricao = new QLineEdit(CamposFiltros);
    Rotulo(CamposFiltros, l, QString::fromUtf8("Descrição iniciada por"), edDescricao);
    // Connected only once all the filters exist, because the handler dereferences each of them.
    // The direct call that follows sets the initial state, as toggled is emitted only on a change.
    connect(ckPisCofins, &QCheckBox::toggled, this, [this] { AlterarPisCofins(); });
    AlterarPisCofins();
}

// The PIS/COFINS list ignores these six filters, so they are disabled while it is selected.
// Ordering and the active-only box still apply to it and stay enabled. Disabling keeps the values,
// so they return when the box is cleared.
void TfrmRelProduto::AlterarPisCofins() {
    const bool livre = !ckPisCofins->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{ckBalanca, ckEstoque, cbMarca, cbDepartamento,
                                                      cbSecao, edDescricao})
        w->setEnabled(livre);
}

TCriteriosListagemProduto TfrmRelProduto::Criterios() const {
    TCriteriosListagemProduto c;
    c.Ordem = cbOrdem->currentIndex();
    c.PisCofins = ckPisCofins->isChecked();
    c.SomenteAtivos = ckAtivos->isChecked();
    // A disabled filter keeps its old choice, so the criteria must not read it. With a brand
    // chosen and PIS/COFINS then ticked, Marca keeps its default in the criteria and the brand
    // does not narrow the list. This condition has to cover the same filters as AlterarPisCofins.
    if (!c.PisCofins) {
        c.SomenteBalanca = ckBalanca->isChecked();
        c.ComEstoque = ckEstoque->isChecked();
        c.Marca = Escolhido(cbMarca);
        c.Departamento = Escolhido(cbDepartamento);
        c.Secao = Escolhido(cbSecao);
        c.Descricao = edDescricao->text().trimmed();
    }
    return c;
}

// Follows the same rule as Criterios: with PIS/COFINS ticked the other filters do not count, so
// none is named. Otherwise it lists the filters in use.
QString TfrmRelProduto::Titulo() const {
    if (ckPisCofins->isChecked())
        return QString();
    QStringList partes;
    // A value above zero means a specific entry was picked. With brand X and section Y chosen the
    // result is "Marca: X, Seção: Y"; with nothing chosen it is empty. The stock, weighed and
    // active boxes are not mentioned.
    if (Escolhido(cbMarca) > 0)
        partes << QStringLiteral("Marca: ") + cbMarca->currentText();
    if (Escolhido(cbDepartamento) > 0)
        partes << QStringLiteral("Departamento: ") + cbDepartamento->currentText();
    if (Escolhido(cbSecao) > 0)
        partes << QString::fromUtf8("Seção: ") + cbSecao->currentText();
    if (!edDescricao->text().trimmed().isEmpty())
        partes << QString::fromUtf8("Descrição iniciada por: ") + edDescricao->text().trimmed();
    return partes.join(QStringLiteral(", "));
}

framework::TRelatorioPtr TfrmRelProduto::CriarRelatorio() {
    // One snapshot of the criteria supplies both the query and the layout flag.
    const TCriteriosListagemProduto c = Criterios();
    return FRelatorio.Carregar(FConsulta.Consultar(c), c.PisCofins, Titulo());
}

// ---- movement ----

platform::report::ReportDefinition TdmRelMovimento::Relatorio() {
    // Quantities use four decimals here, one more than the stock columns of the product list. The
    // columns end at 16+114=130, 130+30=160 and 160+30=190.
    auto r = relatorios::RelatorioLista(
        QStringLiteral("relMovimento"), QStringLiteral("PRODUTOS - MOVIMENTO"),
        QStringLiteral("DBMovimento"),
        {{0, 16, QString::fromUtf8("Código"), QStringLiteral("[PROD_IDPRODUTO]"), kCodigo},
         {16, 114, QString::fromUtf8("Descrição do Produto"), QStringLiteral("[PROD_DESCRICAO]")},
         {130, 30, QStringLiteral("Entradas"), QStringLiteral("[ENTRADAS]"), kMovimento,
          HAlign::Right},
         {160, 30, QStringLiteral("Saidas"), QStringLiteral("[SAIDAS]"), kMovimento,
          HAlign::Right}});
    r.aggregates = {
        {QStringLiteral("SomaEntradas"), AggregateKind::Sum, QStringLiteral("ENTRADAS"), {}},
        {QStringLiteral("SomaSaidas"), AggregateKind::Sum, QStringLiteral("SAIDAS"), {}}};
    // The totals repeat the left edge and width of the columns they sum, 130 and 160 with width
    // 30, and also their format, so the figures line up.
    relatorios::TotaisLista(r, 16, 60,
                            {{130, 30, QStringLiteral("[SomaEntradas]"), kMovimento},
                             {160, 30, QStringLiteral("[SomaSaidas]"), kMovimento}});
    return r;
}

framework::TRelatorioPtr TdmRelMovimento::Carregar(const TDadosMovimento& d,
                                                   const QString& Titulo) const {
    auto itens = relatorios::DatasetLinhas(
        QStringLiteral("DBMovimento"), {"PROD_IDPRODUTO", "PROD_DESCRICAO", "ENTRADAS", "SAIDAS"});
    for (const TItemMovimento& i : d.Itens)
        relatorios::AdicionarLinha(*itens, {i.Codigo, i.Descricao, QVariant::fromValue(i.Entradas),
                                            QVariant::fromValue(i.Saidas)});
    auto r = relatorios::NovoRelatorio(Relatorio(), Titulo, QStringLiteral("RelProdutoMovimento"));
    return ComEmpresa(std::move(r), d, itens);
}

TfrmRelProdutoMovimento::TfrmRelProdutoMovimento(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent), FConsulta(framework::kDefinicaoConexao) {
    auto* l = Filtros(this, CamposFiltros, QStringLiteral("frmRelProdutoMovimento"),
                      QString::fromUtf8("Movimentação de Produtos"));
    const QDate hoje = QDate::currentDate();
    // The default period is the whole current month. The last day comes from daysInMonth, so a
    // 30-day month runs from the 1st to the 30th and leap years need no special case.
    DatasPeriodo(CamposFiltros, l, edDataInicial, edDataFinal, QDate(hoje.year(), hoje.month(), 1),
                 QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    cbProduto = new QComboBox(CamposFiltros);
    // Kept in a variable because it fills the product combo here and the other three below.
    // Calling the query twice would double the work and, on failure, the warnings.
    const TOpcoesMovimento opcoes = Opcoes(this, [this] { return FConsulta.ConsultarOpcoes(); });
    PreencherOpcoes(cbProduto, kTodosProdutos, opcoes.Produtos, true);
    // Limits how many entries the open list shows at once; the rest are reached by scrolling.
    cbProduto->setMaxVisibleItems(20);
    Rotulo(CamposFiltros, l, QStringLiteral("Produto"), cbProduto);
    MarcaDepartamentoSecao(CamposFiltros, l, cbMarca, cbDepartamento, cbSecao, opcoes, true);
    cbOrdem = new QComboBox(CamposFiltros);
    // As in the product list, the position is what goes to the query: 0 for code, 1 for
    // description.
    cbOrdem->addItems({QString::fromUtf8("Código"), QString::fromUtf8("Descrição")});
    cbOrdem->setCurrentIndex(1);
    Rotulo(CamposFiltros, l, QStringLiteral("Ordenar por"), cbOrdem);
}

TPeriodoMovimento TfrmRelProdutoMovimento::Periodo() const {
    TPeriodoMovimento p;
    // An invalid date leaves the bound as TPeriodoMovimento constructs it, instead of building a
    // date and time from an invalid day. Both bounds carry the time 00:00, so Fim identifies the
    // last day and not its final moment.
    if (edDataInicial->Data().isValid())
        p.Inicio = QDateTime(edDataInicial->Data(), QTime(0, 0));
    if (edDataFinal->Data().isValid())
        p.Fim = QDateTime(edDataFinal->Data(), QTime(0, 0));
    p.Produto = Escolhido(cbProduto);
    p.Marca = Escolhido(cbMarca);
    p.Departamento = Escolhido(cbDepartamento);
    p.Secao = Escolhido(cbSecao);
    p.Ordem = cbOrdem->currentIndex();
    return p;
}

QString TfrmRelProdutoMovimento::Titulo() const {
    QString t = QString::fromUtf8("Período de %1 a %2")
                    .arg(Data(edDataInicial->Data()), Data(edDataFinal->Data()));
    // Pairs each combo with its label, so that a new filter needs one more entry and no further
    // code. The labels are plain UTF-8 bytes and go through fromUtf8, which the accents in the
    // section label need.
    const struct {
        const QComboBox* combo;
        const char* rotulo;
    } filtros[] = {{cbProduto, "; Produto: "},
                   {cbMarca, "; Marca: "},
                   {cbDepartamento, "; Departamento: "},
                   {cbSecao, "; Seção: "}};
    // Only filters with a specific choice are appended. With product P and section S the title
    // reads "Período de ... a ...; Produto: P; Seção: S".
    for (const auto& f : filtros)
        if (Escolhido(f.combo) > 0)
            t += QString::fromUtf8(f.rotulo) + f.combo->currentText();
    return t;
}

framework::TRelatorioPtr TfrmRelProdutoMovimento::CriarRelatorio() {
    TDadosMovimento d;
    ConsultarMovimentoValidado(FConsulta, Periodo(), d);
    // An empty result ends in an exception, so no report object is built and the caller gets a
    // message to show in place of a page without lines.
    if (d.Itens.isEmpty())
        throw framework::ERelatorio(
            QString::fromUtf8("Nenhuma movimentação encontrada para os filtros informados."));
    return FRelatorio.Carregar(d, Titulo());
}

// ---- contribution margin ----

platform::report::ReportDefinition TdmRelatorioMargemContribuicao::Relatorio() {
    // The margin expression mixes a field with literal text, so the value is printed followed by a
    // percent sign. The columns end at 14, 90, 114, 138, 165 and 190.
    auto r = relatorios::RelatorioLista(
        QStringLiteral("relMargemContribuicao"),
        QString::fromUtf8("Relatório de Margem de Contribuição das Mercadorias Cadastradas"),
        QStringLiteral("DBMargem"),
        {{0, 14, QString::fromUtf8("Código"), QStringLiteral("[ID_PRODUTO]"), kCodigo},
         {14, 76, QString::fromUtf8("Descrição da mercadoria"), QStringLiteral("[DESCRICAO]")},
         {90, 24, QStringLiteral("Valor de venda"), QStringLiteral("[VL_UNITARIO]"), kValor,
          HAlign::Right},
         {114, 24, QStringLiteral("Valor de compra"), QStringLiteral("[VL_COMPRA]"), kValor,
          HAlign::Right},
         {138, 27, QString::fromUtf8("Custo de reposição"), QStringLiteral("[VL_CUSTOREPOSICAO]"),
          kValor, HAlign::Right},
         {165, 25, QStringLiteral("Margem de contrib."), QStringLiteral("[VL_MGCONTRIBUICAO] %"),
          kValor, HAlign::Right}});
    // The margin prints only where the product has one.
    r.masters.back().detail.elements.back().printWhen = [](const platform::report::BandContext& c) {
        // The condition is attached to the last element of the detail band, which relies on the
        // margin being the last column. A column added after it would receive the condition
        // instead. Without the test, a product lacking a margin could still print the literal
        // percent sign.
        return !c.Field(QStringLiteral("VL_MGCONTRIBUICAO")).isNull();
    };
    return r;
}

framework::TRelatorioPtr TdmRelatorioMargemContribuicao::Carregar(
    const TDadosMargemContribuicao& d, const QString& Departamento) const {
    auto itens = relatorios::DatasetLinhas(QStringLiteral("DBMargem"),
                                           {"ID_PRODUTO", "DESCRICAO", "VL_COMPRA", "VL_UNITARIO",
                                            "VL_CUSTOREPOSICAO", "VL_MGCONTRIBUICAO"});
    // The purchase price comes before the sale price here, the reverse of the printed order. A
    // missing margin has to arrive as a null value, since the layout's condition tests exactly
    // that; a zero would print.
    for (const TItemMargemContribuicao& i : d.Itens)
        relatorios::AdicionarLinha(
            *itens, {i.Codigo, i.Descricao, i.Compra, i.Unitario, i.Reposicao, i.Margem});
    auto r = relatorios::NovoRelatorio(
        Relatorio(),
        Departamento.isEmpty() ? QString() : QStringLiteral("Departamento: ") + Departamento,
        QStringLiteral("ProdutoMargemContribuicao"));
    return ComEmpresa(std::move(r), d, itens);
}

TfrmRelProdutoMargemContribuicao::TfrmRelProdutoMargemContribuicao(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    auto* l = Filtros(this, CamposFiltros, QStringLiteral("frmRelProdutoMargemContribuicao"),
                      QString::fromUtf8("Margem de Contribuição"));
    cbDepartamento = new QComboBox(CamposFiltros);
    // The departments are copied into the option type that the other combos use, so
    // PreencherOpcoes can fill this one as well. If the query fails the loop runs over an empty
    // list.
    QVector<TOpcaoListagemProduto> departamentos;
    for (const TDepartamentoMargemContribuicao& dp :
         Opcoes(this, [this] { return FConsulta.ListarDepartamentos(); }))
        departamentos.append({dp.Codigo, dp.Descricao});
    // An empty choice stands for every department.
    PreencherOpcoes(cbDepartamento, QString(), departamentos, false);
    Rotulo(CamposFiltros, l, QStringLiteral("Departamento"), cbDepartamento);
}

framework::TRelatorioPtr TfrmRelProdutoMargemContribuicao::CriarRelatorio() {
    const int departamento = Escolhido(cbDepartamento);
    // The department name reaches the title only for a specific choice. Otherwise Carregar
    // receives an empty string and leaves the "Departamento: " prefix out.
    return FRelatorio.Carregar(FConsulta.Consultar(departamento),
                               departamento > 0 ? cbDepartamento->currentText() : QString());
}

// Registers each tab under a text key equal to its class name. The key is a separate literal, so
// renaming a class does not change it, and a new tab needs its own entry here.
void RegistrarTelasRelatoriosProduto(framework::TRegistroComandos& Comandos) {
    Comandos.RegistrarTelaRelatorio<TfrmRelCurvaABC>(QStringLiteral("TfrmRelCurvaABC"));
    Comandos.RegistrarTelaRelatorio<TfrmRelProdutoPrecoAlterado>(
        QStringLiteral("TfrmRelProdutoPrecoAlterado"));
    Comandos.RegistrarTelaRelatorio<TfrmRelProdutoKits>(QStringLiteral("TfrmRelProdutoKits"));
    Comandos.RegistrarTelaRelatorio<TfrmRelProdutoVencimento>(
        QStringLiteral("TfrmRelProdutoVencimento"));
    Comandos.RegistrarTelaRelatorio<TfrmRelProduto>(QStringLiteral("TfrmRelProduto"));
    Comandos.RegistrarTelaRelatorio<TfrmRelProdutoMargemContribuicao>(
        QStringLiteral("TfrmRelProdutoMargemContribuicao"));
    Comandos.RegistrarTelaRelatorio<TfrmRelEstoqueProduto>(QStringLiteral("TfrmRelEstoqueProduto"));
    Comandos.RegistrarTelaRelatorio<TfrmRelProdutoMovimento>(
        QStringLiteral("TfrmRelProdutoMovimento"));
}

}  // namespace products
