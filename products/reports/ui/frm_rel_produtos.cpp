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
using platform::report::Element;
using platform::report::HAlign;
using platform::report::TextStyle;
using relatorios::Escolhido;
using relatorios::kTodasMarcas;
using relatorios::kTodasSecoes;
using relatorios::kTodosDepartamentos;
using relatorios::kTodosProdutos;
using relatorios::PreencherOpcoes;
using relatorios::Rotulo;

namespace {

TextStyle Normal() {
    TextStyle s;
    s.pointSize = 8;
    return s;
}

TextStyle Negrito() {
    TextStyle s = Normal();
    s.bold = true;
    return s;
}

QString Data(const QDate& d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// A column heading of the page header.
void Coluna(platform::report::Band& b, double x, double w, const QString& texto,
            HAlign alinhamento = HAlign::Left) {
    b.Add(Element::Text(x, 0.5, w, 5, texto, Negrito()).Align(alinhamento));
}

Element Valor(double x, double w, const QString& campo, const QString& formato,
              const TextStyle& estilo = Normal()) {
    return Element::Text(x, 0, w, 4.5, campo, estilo).Format(formato).Align(HAlign::Right);
}

}  // namespace

// ---- changed prices ----

platform::report::ReportDefinition TdmRelPrecoAlterado::Relatorio() {
    auto r = relatorios::RelatorioBase(QStringLiteral("relPrecos"), QString());
    r.pageHeader.height = 6;
    Coluna(r.pageHeader, 0, 16, QString::fromUtf8("Código"));
    Coluna(r.pageHeader, 16, 72, QString::fromUtf8("Descrição do Produto"));
    Coluna(r.pageHeader, 88, 30, QStringLiteral("Código Barra"));
    Coluna(r.pageHeader, 118, 22, QStringLiteral("Valor Anterior"), HAlign::Right);
    Coluna(r.pageHeader, 140, 22, QStringLiteral("VALOR VENDA"), HAlign::Right);
    Coluna(r.pageHeader, 162, 28, QStringLiteral("Alterado em"), HAlign::Right);
    r.pageHeader.Add(Element::Line(0, 5.8, 190, 5.8, 0.3));
    platform::report::DataBand linhas;
    linhas.dataset = QStringLiteral("DBPrecoAlterado");
    auto& b = linhas.detail;
    b.height = 4.5;
    b.Add(relatorios::FundoLinhaPar(190, 4.5));
    b.Add(Element::Text(0, 0, 16, 4.5, QStringLiteral("[PROD_IDPRODUTO]"), Normal())
              .Format(QStringLiteral("000000")));
    b.Add(Element::Text(16, 0, 72, 4.5, QStringLiteral("[PROD_DESCRICAO]"), Normal()));
    b.Add(Element::Text(88, 0, 30, 4.5, QStringLiteral("[EAN_CODEAN]"), Normal()));
    b.Add(Element::Text(118, 0, 22, 4.5, QStringLiteral("[PROD_VLUNITARIO_ANT]"), Normal())
              .Format(QStringLiteral(",0.00"))
              .Align(HAlign::Right));
    b.Add(Element::Text(140, 0, 22, 4.5, QStringLiteral("[PROD_VLRUNITARIO]"), Negrito())
              .Format(QStringLiteral(",0.00"))
              .Align(HAlign::Right));
    b.Add(Element::Text(162, 0, 28, 4.5, QStringLiteral("[PROD_DTALTERAVENDA]"), Normal())
              .Format(QStringLiteral("dd/mm/yyyy hh:nn"))
              .Align(HAlign::Right));
    r.masters.push_back(std::move(linhas));
    return r;
}

framework::TRelatorioPtr TdmRelPrecoAlterado::Carregar(const TDadosPrecoAlterado& d,
                                                       const TPeriodoPrecoAlterado& p) const {
    auto itens = relatorios::DatasetLinhas(
        QStringLiteral("DBPrecoAlterado"),
        {"PROD_IDPRODUTO", "EAN_CODEAN", "PROD_DESCRICAO", "PROD_VLRUNITARIO",
         "PROD_VLUNITARIO_ANT", "PROD_DTALTERAVENDA"});
    for (const TItemPrecoAlterado& i : d.Itens)
        relatorios::AdicionarLinha(*itens,
                                   {i.Codigo, i.EAN, i.Descricao, QVariant::fromValue(i.ValorVenda),
                                    QVariant::fromValue(i.ValorAnterior), i.AlteradoEm});
    auto r = relatorios::NovoRelatorio(
        Relatorio(),
        QString::fromUtf8("Produtos com preço de venda alterado entre %1 e %2")
            .arg(Data(p.Inicio), Data(p.Fim)),
        QStringLiteral("RelProdutoPrecoAlterado"));
    r->Dados.Add(relatorios::DatasetEmpresa(d.RazaoSocial, d.Endereco, d.Numero, d.Complemento))
        .Add(itens);
    return r;
}

TfrmRelProdutoPrecoAlterado::TfrmRelProdutoPrecoAlterado(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmRelProdutoPrecoAlterado"));
    setWindowTitle(QString::fromUtf8("Produtos com Preço Alterado"));
    auto* l = new QVBoxLayout(CamposFiltros);
    l->setContentsMargins(0, 0, 0, 0);
    edDataInicial = new platform::ui::TEditorData(CamposFiltros);
    edDataFinal = new platform::ui::TEditorData(CamposFiltros);
    for (auto* e : {edDataInicial, edDataFinal})
        e->DefinirData(QDate::currentDate());
    Rotulo(CamposFiltros, l, QStringLiteral("Data inicial"), edDataInicial);
    Rotulo(CamposFiltros, l, QStringLiteral("Data final"), edDataFinal);
}

framework::TRelatorioPtr TfrmRelProdutoPrecoAlterado::CriarRelatorio() {
    const TPeriodoPrecoAlterado p{edDataInicial->Data(), edDataFinal->Data()};
    return FRelatorio.Carregar(FConsulta.Consultar(p), p);
}

// ---- kits ----

namespace {

void CabecalhoKits(platform::report::ReportDefinition& r) {
    r.pageHeader.height = 6;
    Coluna(r.pageHeader, 0, 16, QString::fromUtf8("Código"));
    Coluna(r.pageHeader, 16, 78, QString::fromUtf8("Descrição"));
    Coluna(r.pageHeader, 94, 24, QStringLiteral("Valor p/Venda"), HAlign::Right);
    Coluna(r.pageHeader, 118, 20, QStringLiteral("Quant.Itens"), HAlign::Right);
    Coluna(r.pageHeader, 138, 26, QStringLiteral("Totas Itens KIT*"), HAlign::Right);
    Coluna(r.pageHeader, 164, 26, QStringLiteral("Dif.Venda x Kit"), HAlign::Right);
    r.pageHeader.Add(Element::Line(0, 5.8, 190, 5.8, 0.3));
}

platform::report::DataBand LinhasKits(const TextStyle& estilo, bool destacar) {
    platform::report::DataBand linhas;
    linhas.dataset = QStringLiteral("DBKits");
    auto& b = linhas.detail;
    b.height = 4.5;
    if (destacar)
        b.Add(relatorios::FundoLinhaPar(190, 4.5));
    b.Add(Element::Text(0, 0, 16, 4.5, QStringLiteral("[PROD_IDPRODUTO]"), estilo)
              .Format(QStringLiteral("000000")));
    b.Add(Element::Text(16, 0, 78, 4.5, QStringLiteral("[PROD_DESCRICAO]"), estilo));
    b.Add(Element::Text(94, 0, 24, 4.5, QStringLiteral("[PROD_VLRUNITARIO]"), estilo)
              .Format(QStringLiteral(",0.00"))
              .Align(HAlign::Right));
    b.Add(Element::Text(118, 0, 20, 4.5, QStringLiteral("[TOTAL_REGISTROS]"), estilo)
              .Align(HAlign::Right));
    b.Add(Element::Text(138, 0, 26, 4.5, QStringLiteral("[TOTAL_VENDA]"), estilo)
              .Format(QStringLiteral(",0.00"))
              .Align(HAlign::Right));
    b.Add(Element::Text(164, 0, 26, 4.5, QStringLiteral("[DIFERENCA]"), estilo)
              .Format(QStringLiteral(",0.00"))
              .Align(HAlign::Right));
    return linhas;
}

}  // namespace

platform::report::ReportDefinition TdmRelatoriosKits::RelSintetico() {
    auto r = relatorios::RelatorioBase(QStringLiteral("relSintetico"),
                                       QString::fromUtf8("RELAÇÃO DE KIT DE PRODUTOS - SINTÉTICO"));
    CabecalhoKits(r);
    r.masters.push_back(LinhasKits(Normal(), true));
    return r;
}

platform::report::ReportDefinition TdmRelatoriosKits::RelAnalitico() {
    auto r = relatorios::RelatorioBase(QStringLiteral("relAnalitico"),
                                       QString::fromUtf8("RELAÇÃO DE KIT DE PRODUTOS - ANALÍTICO"));
    CabecalhoKits(r);
    platform::report::DataBand kits = LinhasKits(Negrito(), false);
    platform::report::DataBand componentes;
    componentes.dataset = QStringLiteral("DBKitComponentes");
    componentes.masterField = QStringLiteral("PROD_IDPRODUTO");
    componentes.detailField = QStringLiteral("ID_PRODUTO");
    auto& b = componentes.detail;
    b.height = 4.5;
    b.Add(relatorios::FundoLinhaPar(190, 4.5));
    b.Add(Element::Text(6, 0, 14, 4.5, QStringLiteral("[ID_PRODUTO_KIT]"), Normal())
              .Format(QStringLiteral("000000")));
    b.Add(Element::Text(20, 0, 74, 4.5, QStringLiteral("[PROD_DESCRICAO]"), Normal()));
    b.Add(Element::Text(94, 0, 12, 4.5, QStringLiteral("[PROD_IDUNIDADE]"), Normal()));
    b.Add(Element::Text(106, 0, 32, 4.5, QStringLiteral("[QUANTIDADE]"), Normal())
              .Format(QStringLiteral(",0.000"))
              .Align(HAlign::Right));
    b.Add(Element::Text(138, 0, 26, 4.5, QStringLiteral("[TT_CUSTO]"), Normal())
              .Format(QStringLiteral(",0.00"))
              .Align(HAlign::Right));
    b.Add(Element::Text(164, 0, 26, 4.5, QStringLiteral("[TT_VENDA]"), Normal())
              .Format(QStringLiteral(",0.00"))
              .Align(HAlign::Right));
    kits.details.push_back(std::move(componentes));
    r.masters.push_back(std::move(kits));
    return r;
}

framework::TRelatorioPtr TdmRelatoriosKits::Carregar(const TDadosRelatorioKits& d,
                                                     bool Analitico) const {
    auto kits = relatorios::DatasetLinhas(QStringLiteral("DBKits"),
                                          {"PROD_IDPRODUTO", "PROD_DESCRICAO", "PROD_VLRUNITARIO",
                                           "TOTAL_REGISTROS", "TOTAL_VENDA", "DIFERENCA"});
    auto componentes =
        relatorios::DatasetLinhas(QStringLiteral("DBKitComponentes"),
                                  {"ID_PRODUTO", "ID_PRODUTO_KIT", "PROD_DESCRICAO",
                                   "PROD_IDUNIDADE", "QUANTIDADE", "TT_CUSTO", "TT_VENDA"});
    for (const TProdutoRelatorioKit& k : d.Kits) {
        relatorios::AdicionarLinha(
            *kits, {k.Codigo, k.Descricao, QVariant::fromValue(k.Preco), k.TotalRegistros,
                    QVariant::fromValue(k.TotalVenda), QVariant::fromValue(k.Diferenca)});
        for (const TComponenteRelatorioKit& c : k.Componentes)
            relatorios::AdicionarLinha(
                *componentes, {k.Codigo, c.Codigo, c.Descricao, c.Unidade, c.Quantidade,
                               QVariant::fromValue(c.Custo), QVariant::fromValue(c.Venda)});
    }
    auto r = relatorios::NovoRelatorio(
        Analitico ? RelAnalitico() : RelSintetico(),
        Analitico ? QString::fromUtf8("Analítico") : QString::fromUtf8("Sintético"),
        QStringLiteral("Kits de produtos"));
    r->Dados
        .Add(relatorios::DatasetEmpresa(d.EmpresaNome, d.EmpresaEndereco, d.EmpresaNumero,
                                        d.EmpresaComplemento))
        .Add(kits)
        .Add(componentes);
    return r;
}

TfrmRelProdutoKits::TfrmRelProdutoKits(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmRelProdutoKits"));
    setWindowTitle(QStringLiteral("Kits de produtos"));
    auto* l = new QVBoxLayout(CamposFiltros);
    l->setContentsMargins(0, 0, 0, 0);
    ckDetalhar = new QCheckBox(QStringLiteral("Detalhar componentes"), CamposFiltros);
    l->addWidget(ckDetalhar);
}

framework::TRelatorioPtr TfrmRelProdutoKits::CriarRelatorio() {
    const bool analitico = ckDetalhar->isChecked();
    return FRelatorio.Carregar(FConsulta.Consultar(analitico), analitico);
}

// ---- expiry ----

platform::report::ReportDefinition TdmRelVencimento::Relatorio() {
    auto r =
        relatorios::RelatorioBase(QStringLiteral("relVencimentos"),
                                  QString::fromUtf8("RELATÓRIO - PRODUTOS VENCIDOS E A VENCER"));
    r.pageHeader.height = 6;
    Coluna(r.pageHeader, 0, 16, QString::fromUtf8("Código"));
    Coluna(r.pageHeader, 16, 94, QString::fromUtf8("Descrição"));
    Coluna(r.pageHeader, 110, 24, QStringLiteral("Vencimento"), HAlign::Right);
    Coluna(r.pageHeader, 134, 28, QStringLiteral("Dias para Vencer"), HAlign::Right);
    Coluna(r.pageHeader, 162, 28, QStringLiteral("Data Entrada"), HAlign::Right);
    r.pageHeader.Add(Element::Line(0, 5.8, 190, 5.8, 0.3));
    platform::report::DataBand linhas;
    linhas.dataset = QStringLiteral("DBVencimento");
    auto& b = linhas.detail;
    b.height = 4.5;
    b.Add(relatorios::FundoLinhaPar(190, 4.5));
    b.Add(Element::Text(0, 0, 16, 4.5, QStringLiteral("[NFEI_IDPRODUTO]"), Normal())
              .Format(QStringLiteral("000000")));
    b.Add(Element::Text(16, 0, 94, 4.5, QStringLiteral("[PROD_DESCRICAO]"), Normal()));
    b.Add(Valor(110, 24, QStringLiteral("[NFEI_DTVENCIMENTO]"), QStringLiteral("dd/mm/yyyy")));
    b.Add(Valor(134, 28, QStringLiteral("[DIAS]"), QString()));
    b.Add(Valor(162, 28, QStringLiteral("[NFE_DTENTRADA]"), QStringLiteral("dd/mm/yyyy")));
    r.masters.push_back(std::move(linhas));
    return r;
}

framework::TRelatorioPtr TdmRelVencimento::Carregar(const TDadosVencimento& d,
                                                    const TPeriodoVencimento& p) const {
    auto itens = relatorios::DatasetLinhas(QStringLiteral("DBVencimento"),
                                           {"NFEI_IDPRODUTO", "PROD_DESCRICAO", "NFE_DTENTRADA",
                                            "NFEI_DTVENCIMENTO", "DIAS", "PROD_ESTOQUE"});
    for (const TItemVencimento& i : d.Itens)
        relatorios::AdicionarLinha(
            *itens, {i.Codigo, i.Descricao, i.Entrada.isValid() ? QVariant(i.Entrada) : QVariant(),
                     i.Vencimento, i.Dias, QVariant::fromValue(i.Estoque)});
    auto r = relatorios::NovoRelatorio(
        Relatorio(), QString::fromUtf8("Período de %1 a %2").arg(Data(p.Inicio), Data(p.Fim)),
        QStringLiteral("RelProdutosVencidos"));
    r->Dados.Add(relatorios::DatasetEmpresa(d.RazaoSocial, d.Endereco, d.Numero, d.Complemento))
        .Add(itens);
    return r;
}

TfrmRelProdutoVencimento::TfrmRelProdutoVencimento(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmRelProdutoVencimento"));
    setWindowTitle(QStringLiteral("Produtos Vencidos e a Vencer"));
    auto* l = new QVBoxLayout(CamposFiltros);
    l->setContentsMargins(0, 0, 0, 0);
    edDataInicial = new platform::ui::TEditorData(CamposFiltros);
    edDataFinal = new platform::ui::TEditorData(CamposFiltros);
    const QDate hoje = QDate::currentDate();
    const QDate segunda = hoje.addDays(1 - hoje.dayOfWeek());
    edDataInicial->DefinirData(segunda);
    edDataFinal->DefinirData(segunda.addDays(6));
    Rotulo(CamposFiltros, l, QStringLiteral("Data inicial"), edDataInicial);
    Rotulo(CamposFiltros, l, QStringLiteral("Data final"), edDataFinal);
}

framework::TRelatorioPtr TfrmRelProdutoVencimento::CriarRelatorio() {
    const TPeriodoVencimento p{edDataInicial->Data(), edDataFinal->Data()};
    return FRelatorio.Carregar(FConsulta.Consultar(p), p);
}

// ---- product list ----

platform::report::ReportDefinition TdmRelatoriosListagemProduto::RelatorioProdutos() {
    auto r = relatorios::RelatorioBase(QStringLiteral("RelatorioProdutos"),
                                       QString::fromUtf8("RELATÓRIO DE PRODUTOS"));
    r.pageHeader.height = 6;
    Coluna(r.pageHeader, 0, 12, QString::fromUtf8("Código"));
    Coluna(r.pageHeader, 12, 52, QString::fromUtf8("Descrição"));
    Coluna(r.pageHeader, 64, 24, QStringLiteral("Cód.Barras"));
    Coluna(r.pageHeader, 88, 8, QStringLiteral("At."));
    Coluna(r.pageHeader, 96, 16, QStringLiteral("Estoque"), HAlign::Right);
    Coluna(r.pageHeader, 112, 14, QString::fromUtf8("Mín."), HAlign::Right);
    Coluna(r.pageHeader, 126, 14, QString::fromUtf8("Máx."), HAlign::Right);
    Coluna(r.pageHeader, 140, 16, QStringLiteral("Vlr.Compra"), HAlign::Right);
    Coluna(r.pageHeader, 156, 16, QStringLiteral("Vlr.Venda"), HAlign::Right);
    Coluna(r.pageHeader, 173, 17, QStringLiteral("Marca"));
    r.pageHeader.Add(Element::Line(0, 5.8, 190, 5.8, 0.3));
    platform::report::DataBand linhas;
    linhas.dataset = QStringLiteral("DBProdutos");
    auto& b = linhas.detail;
    b.height = 4.5;
    b.Add(relatorios::FundoLinhaPar(190, 4.5));
    b.Add(Element::Text(0, 0, 12, 4.5, QStringLiteral("[PROD_IDPRODUTO]"), Normal())
              .Format(QStringLiteral("000000")));
    b.Add(Element::Text(12, 0, 52, 4.5, QStringLiteral("[PROD_DESCRICAO]"), Normal()));
    b.Add(Element::Text(64, 0, 24, 4.5, QStringLiteral("[EAN_CODEAN]"), Normal()));
    b.Add(Element::Text(88, 0, 8, 4.5, QStringLiteral("[PROD_ATIVO]"), Normal()));
    b.Add(Valor(96, 16, QStringLiteral("[PROD_ESTOQUE]"), QStringLiteral(",0.000")));
    b.Add(Valor(112, 14, QStringLiteral("[PROD_ESTMINIMO]"), QStringLiteral(",0.000")));
    b.Add(Valor(126, 14, QStringLiteral("[PROD_ESTMAXIMO]"), QStringLiteral(",0.000")));
    b.Add(Valor(140, 16, QStringLiteral("[PROD_VLRCOMPRA]"), QStringLiteral(",0.00")));
    b.Add(Valor(156, 16, QStringLiteral("[PROD_VLRUNITARIO]"), QStringLiteral(",0.00")));
    b.Add(Element::Text(173, 0, 17, 4.5, QStringLiteral("[MAR_DESCRICAO]"), Normal()));
    r.masters.push_back(std::move(linhas));
    r.aggregates = {
        {QStringLiteral("SomaEstoque"), AggregateKind::Sum, QStringLiteral("PROD_ESTOQUE"), {}},
        {QStringLiteral("SomaCompra"), AggregateKind::Sum, QStringLiteral("PROD_VLRCOMPRA"), {}},
        {QStringLiteral("SomaVenda"), AggregateKind::Sum, QStringLiteral("PROD_VLRUNITARIO"), {}}};
    r.summary.height = 7;
    r.summary.Add(Element::Line(0, 0.5, 190, 0.5, 0.3));
    r.summary.Add(Element::Text(64, 1, 30, 4.5, QStringLiteral("TOTAIS :"), Negrito()));
    r.summary.Add(Element::Text(94, 1, 18, 4.5, QStringLiteral("[SomaEstoque]"), Negrito())
                      .Format(QStringLiteral(",0.000"))
                      .Align(HAlign::Right));
    r.summary.Add(Element::Text(138, 1, 18, 4.5, QStringLiteral("[SomaCompra]"), Negrito())
                      .Format(QStringLiteral(",0.00"))
                      .Align(HAlign::Right));
    r.summary.Add(Element::Text(154, 1, 18, 4.5, QStringLiteral("[SomaVenda]"), Negrito())
                      .Format(QStringLiteral(",0.00"))
                      .Align(HAlign::Right));
    return r;
}

platform::report::ReportDefinition TdmRelatoriosListagemProduto::RelatorioPisCofins() {
    auto r = relatorios::RelatorioBase(
        QStringLiteral("RelatorioPisCofins"),
        QString::fromUtf8("Relatório de Produtos para Exclusão de Pis/Cofins"));
    r.pageHeader.height = 6;
    Coluna(r.pageHeader, 0, 16, QString::fromUtf8("Código"));
    Coluna(r.pageHeader, 16, 96, QString::fromUtf8("Descrição do Produto"));
    Coluna(r.pageHeader, 112, 24, QStringLiteral("Vlr.Compra"), HAlign::Right);
    Coluna(r.pageHeader, 136, 24, QStringLiteral("Vlr.Venda"), HAlign::Right);
    Coluna(r.pageHeader, 162, 12, QStringLiteral("PIS"), HAlign::Center);
    Coluna(r.pageHeader, 176, 14, QStringLiteral("COFINS"), HAlign::Center);
    r.pageHeader.Add(Element::Line(0, 5.8, 190, 5.8, 0.3));
    platform::report::DataBand linhas;
    linhas.dataset = QStringLiteral("DBProdutos");
    auto& b = linhas.detail;
    b.height = 4.5;
    b.Add(relatorios::FundoLinhaPar(190, 4.5));
    b.Add(Element::Text(0, 0, 16, 4.5, QStringLiteral("[PROD_IDPRODUTO]"), Normal())
              .Format(QStringLiteral("000000")));
    b.Add(Element::Text(16, 0, 96, 4.5, QStringLiteral("[PROD_DESCRICAO]"), Normal()));
    b.Add(Valor(112, 24, QStringLiteral("[PROD_VLRCOMPRA]"), QStringLiteral(",0.00")));
    b.Add(Valor(136, 24, QStringLiteral("[PROD_VLRUNITARIO]"), QStringLiteral(",0.00")));
    b.Add(Element::Text(162, 0, 12, 4.5, QStringLiteral("[PROD_INCIDEPIS]"), Normal())
              .Align(HAlign::Center));
    b.Add(Element::Text(176, 0, 14, 4.5, QStringLiteral("[PROD_INCIDECOFINS]"), Normal())
              .Align(HAlign::Center));
    r.masters.push_back(std::move(linhas));
    return r;
}

framework::TRelatorioPtr TdmRelatoriosListagemProduto::Carregar(const TDadosListagemProduto& d,
                                                                bool PisCofins,
                                                                const QString& Titulo) const {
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
    auto r = relatorios::NovoRelatorio(
        PisCofins ? RelatorioPisCofins() : RelatorioProdutos(), Titulo,
        PisCofins ? QStringLiteral("ProdutosExclusaoPISCOFINS") : QStringLiteral("RelProduto"));
    r->Dados.Add(relatorios::DatasetEmpresa(d.RazaoSocial, d.Endereco, d.Numero, d.Complemento))
        .Add(linhas);
    return r;
}

TfrmRelProduto::TfrmRelProduto(QWidget* parent) : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmRelProduto"));
    setWindowTitle(QString::fromUtf8("Relatório de Produtos"));
    auto* l = new QVBoxLayout(CamposFiltros);
    l->setContentsMargins(0, 0, 0, 0);
    cbOrdem = new QComboBox(CamposFiltros);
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
    cbMarca = new QComboBox(CamposFiltros);
    cbDepartamento = new QComboBox(CamposFiltros);
    cbSecao = new QComboBox(CamposFiltros);
    TOpcoesListagemProduto opcoes;
    try {
        opcoes = FConsulta.ConsultarOpcoes();
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowAviso(windowTitle(), QString::fromUtf8(e.what()));
    }
    PreencherOpcoes(cbMarca, kTodasMarcas, opcoes.Marcas, false);
    PreencherOpcoes(cbDepartamento, kTodosDepartamentos, opcoes.Departamentos, false);
    PreencherOpcoes(cbSecao, kTodasSecoes, opcoes.Secoes, false);
    Rotulo(CamposFiltros, l, QStringLiteral("Marca"), cbMarca);
    Rotulo(CamposFiltros, l, QStringLiteral("Departamento"), cbDepartamento);
    Rotulo(CamposFiltros, l, QString::fromUtf8("Seção"), cbSecao);
    edDescricao = new QLineEdit(CamposFiltros);
    Rotulo(CamposFiltros, l, QString::fromUtf8("Descrição iniciada por"), edDescricao);
    connect(ckPisCofins, &QCheckBox::toggled, this, [this] { AlterarPisCofins(); });
    AlterarPisCofins();
}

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

QString TfrmRelProduto::Titulo() const {
    if (ckPisCofins->isChecked())
        return QString();
    QStringList partes;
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
    const TCriteriosListagemProduto c = Criterios();
    return FRelatorio.Carregar(FConsulta.Consultar(c), c.PisCofins, Titulo());
}

// ---- movement ----

platform::report::ReportDefinition TdmRelMovimento::Relatorio() {
    auto r = relatorios::RelatorioBase(QStringLiteral("relMovimento"),
                                       QStringLiteral("PRODUTOS - MOVIMENTO"));
    r.pageHeader.height = 6;
    Coluna(r.pageHeader, 0, 16, QString::fromUtf8("Código"));
    Coluna(r.pageHeader, 16, 114, QString::fromUtf8("Descrição do Produto"));
    Coluna(r.pageHeader, 130, 30, QStringLiteral("Entradas"), HAlign::Right);
    Coluna(r.pageHeader, 160, 30, QStringLiteral("Saidas"), HAlign::Right);
    r.pageHeader.Add(Element::Line(0, 5.8, 190, 5.8, 0.3));
    platform::report::DataBand linhas;
    linhas.dataset = QStringLiteral("DBMovimento");
    auto& b = linhas.detail;
    b.height = 4.5;
    b.Add(relatorios::FundoLinhaPar(190, 4.5));
    b.Add(Element::Text(0, 0, 16, 4.5, QStringLiteral("[PROD_IDPRODUTO]"), Normal())
              .Format(QStringLiteral("000000")));
    b.Add(Element::Text(16, 0, 114, 4.5, QStringLiteral("[PROD_DESCRICAO]"), Normal()));
    b.Add(Valor(130, 30, QStringLiteral("[ENTRADAS]"), QStringLiteral(",0.0000")));
    b.Add(Valor(160, 30, QStringLiteral("[SAIDAS]"), QStringLiteral(",0.0000")));
    r.masters.push_back(std::move(linhas));
    r.aggregates = {
        {QStringLiteral("SomaEntradas"), AggregateKind::Sum, QStringLiteral("ENTRADAS"), {}},
        {QStringLiteral("SomaSaidas"), AggregateKind::Sum, QStringLiteral("SAIDAS"), {}}};
    r.summary.height = 7;
    r.summary.Add(Element::Line(0, 0.5, 190, 0.5, 0.3));
    r.summary.Add(Element::Text(16, 1, 60, 4.5, QStringLiteral("TOTAIS :"), Negrito()));
    r.summary.Add(Element::Text(130, 1, 30, 4.5, QStringLiteral("[SomaEntradas]"), Negrito())
                      .Format(QStringLiteral(",0.0000"))
                      .Align(HAlign::Right));
    r.summary.Add(Element::Text(160, 1, 30, 4.5, QStringLiteral("[SomaSaidas]"), Negrito())
                      .Format(QStringLiteral(",0.0000"))
                      .Align(HAlign::Right));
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
    r->Dados.Add(relatorios::DatasetEmpresa(d.RazaoSocial, d.Endereco, d.Numero, d.Complemento))
        .Add(itens);
    return r;
}

TfrmRelProdutoMovimento::TfrmRelProdutoMovimento(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent), FConsulta(framework::kDefinicaoConexao) {
    setObjectName(QStringLiteral("frmRelProdutoMovimento"));
    setWindowTitle(QString::fromUtf8("Movimentação de Produtos"));
    auto* l = new QVBoxLayout(CamposFiltros);
    l->setContentsMargins(0, 0, 0, 0);
    edDataInicial = new platform::ui::TEditorData(CamposFiltros);
    edDataFinal = new platform::ui::TEditorData(CamposFiltros);
    const QDate hoje = QDate::currentDate();
    edDataInicial->DefinirData(QDate(hoje.year(), hoje.month(), 1));
    edDataFinal->DefinirData(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    Rotulo(CamposFiltros, l, QStringLiteral("Data inicial"), edDataInicial);
    Rotulo(CamposFiltros, l, QStringLiteral("Data final"), edDataFinal);
    cbProduto = new QComboBox(CamposFiltros);
    cbMarca = new QComboBox(CamposFiltros);
    cbDepartamento = new QComboBox(CamposFiltros);
    cbSecao = new QComboBox(CamposFiltros);
    TOpcoesMovimento opcoes;
    try {
        opcoes = FConsulta.ConsultarOpcoes();
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowAviso(windowTitle(), QString::fromUtf8(e.what()));
    }
    PreencherOpcoes(cbProduto, kTodosProdutos, opcoes.Produtos, true);
    PreencherOpcoes(cbMarca, kTodasMarcas, opcoes.Marcas, true);
    PreencherOpcoes(cbDepartamento, kTodosDepartamentos, opcoes.Departamentos, true);
    PreencherOpcoes(cbSecao, kTodasSecoes, opcoes.Secoes, true);
    cbProduto->setMaxVisibleItems(20);
    Rotulo(CamposFiltros, l, QStringLiteral("Produto"), cbProduto);
    Rotulo(CamposFiltros, l, QStringLiteral("Marca"), cbMarca);
    Rotulo(CamposFiltros, l, QStringLiteral("Departamento"), cbDepartamento);
    Rotulo(CamposFiltros, l, QString::fromUtf8("Seção"), cbSecao);
    cbOrdem = new QComboBox(CamposFiltros);
    cbOrdem->addItems({QString::fromUtf8("Código"), QString::fromUtf8("Descrição")});
    cbOrdem->setCurrentIndex(1);
    Rotulo(CamposFiltros, l, QStringLiteral("Ordenar por"), cbOrdem);
}

TPeriodoMovimento TfrmRelProdutoMovimento::Periodo() const {
    TPeriodoMovimento p;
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
    const struct {
        const QComboBox* combo;
        const char* rotulo;
    } filtros[] = {{cbProduto, "; Produto: "},
                   {cbMarca, "; Marca: "},
                   {cbDepartamento, "; Departamento: "},
                   {cbSecao, "; Seção: "}};
    for (const auto& f : filtros)
        if (Escolhido(f.combo) > 0)
            t += QString::fromUtf8(f.rotulo) + f.combo->currentText();
    return t;
}

framework::TRelatorioPtr TfrmRelProdutoMovimento::CriarRelatorio() {
    TDadosMovimento d;
    ConsultarMovimentoValidado(FConsulta, Periodo(), d);
    if (d.Itens.isEmpty())
        throw framework::ERelatorio(
            QString::fromUtf8("Nenhuma movimentação encontrada para os filtros informados."));
    return FRelatorio.Carregar(d, Titulo());
}

// ---- contribution margin ----

platform::report::ReportDefinition TdmRelatorioMargemContribuicao::Relatorio() {
    auto r = relatorios::RelatorioBase(
        QStringLiteral("relMargemContribuicao"),
        QString::fromUtf8("Relatório de Margem de Contribuição das Mercadorias Cadastradas"));
    r.pageHeader.height = 6;
    Coluna(r.pageHeader, 0, 14, QString::fromUtf8("Código"));
    Coluna(r.pageHeader, 14, 76, QString::fromUtf8("Descrição da mercadoria"));
    Coluna(r.pageHeader, 90, 24, QStringLiteral("Valor de venda"), HAlign::Right);
    Coluna(r.pageHeader, 114, 24, QStringLiteral("Valor de compra"), HAlign::Right);
    Coluna(r.pageHeader, 138, 27, QString::fromUtf8("Custo de reposição"), HAlign::Right);
    Coluna(r.pageHeader, 165, 25, QStringLiteral("Margem de contrib."), HAlign::Right);
    r.pageHeader.Add(Element::Line(0, 5.8, 190, 5.8, 0.3));
    platform::report::DataBand linhas;
    linhas.dataset = QStringLiteral("DBMargem");
    auto& b = linhas.detail;
    b.height = 4.5;
    b.Add(relatorios::FundoLinhaPar(190, 4.5));
    b.Add(Element::Text(0, 0, 14, 4.5, QStringLiteral("[ID_PRODUTO]"), Normal())
              .Format(QStringLiteral("000000")));
    b.Add(Element::Text(14, 0, 76, 4.5, QStringLiteral("[DESCRICAO]"), Normal()));
    b.Add(Valor(90, 24, QStringLiteral("[VL_UNITARIO]"), QStringLiteral(",0.00")));
    b.Add(Valor(114, 24, QStringLiteral("[VL_COMPRA]"), QStringLiteral(",0.00")));
    b.Add(Valor(138, 27, QStringLiteral("[VL_CUSTOREPOSICAO]"), QStringLiteral(",0.00")));
    Element margem =
        Valor(165, 25, QStringLiteral("[VL_MGCONTRIBUICAO] %"), QStringLiteral(",0.00"));
    margem.printWhen = [](const platform::report::BandContext& c) {
        return !c.Field(QStringLiteral("VL_MGCONTRIBUICAO")).isNull();
    };
    b.Add(std::move(margem));
    r.masters.push_back(std::move(linhas));
    return r;
}

framework::TRelatorioPtr TdmRelatorioMargemContribuicao::Carregar(
    const TDadosMargemContribuicao& d, const QString& Departamento) const {
    auto itens = relatorios::DatasetLinhas(QStringLiteral("DBMargem"),
                                           {"ID_PRODUTO", "DESCRICAO", "VL_COMPRA", "VL_UNITARIO",
                                            "VL_CUSTOREPOSICAO", "VL_MGCONTRIBUICAO"});
    for (const TItemMargemContribuicao& i : d.Itens)
        relatorios::AdicionarLinha(
            *itens, {i.Codigo, i.Descricao, i.Compra, i.Unitario, i.Reposicao, i.Margem});
    auto r = relatorios::NovoRelatorio(
        Relatorio(),
        Departamento.isEmpty() ? QString() : QStringLiteral("Departamento: ") + Departamento,
        QStringLiteral("ProdutoMargemContribuicao"));
    r->Dados.Add(relatorios::DatasetEmpresa(d.RazaoSocial, d.Endereco, d.Numero, d.Complemento))
        .Add(itens);
    return r;
}

TfrmRelProdutoMargemContribuicao::TfrmRelProdutoMargemContribuicao(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmRelProdutoMargemContribuicao"));
    setWindowTitle(QString::fromUtf8("Margem de Contribuição"));
    auto* l = new QVBoxLayout(CamposFiltros);
    l->setContentsMargins(0, 0, 0, 0);
    cbDepartamento = new QComboBox(CamposFiltros);
    QVector<TOpcaoListagemProduto> departamentos;
    try {
        for (const TDepartamentoMargemContribuicao& dp : FConsulta.ListarDepartamentos())
            departamentos.append({dp.Codigo, dp.Descricao});
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowAviso(windowTitle(), QString::fromUtf8(e.what()));
    }
    // An empty choice stands for every department.
    PreencherOpcoes(cbDepartamento, QString(), departamentos, false);
    Rotulo(CamposFiltros, l, QStringLiteral("Departamento"), cbDepartamento);
}

framework::TRelatorioPtr TfrmRelProdutoMargemContribuicao::CriarRelatorio() {
    const int departamento = Escolhido(cbDepartamento);
    return FRelatorio.Carregar(FConsulta.Consultar(departamento),
                               departamento > 0 ? cbDepartamento->currentText() : QString());
}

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
