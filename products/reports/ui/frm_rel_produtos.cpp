#include "products/reports/ui/frm_rel_produtos.h"

#include "framework/shell/ui/registro_comandos.h"
#include "platform/ui/editor_data.h"
#include "products/reports/ui/frm_rel_curva_abc.h"
#include "products/reports/ui/layout_relatorios_produto.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace products {

using platform::report::AggregateKind;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::TextStyle;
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

void RegistrarTelasRelatoriosProduto(framework::TRegistroComandos& Comandos) {
    Comandos.RegistrarTelaRelatorio<TfrmRelCurvaABC>(QStringLiteral("TfrmRelCurvaABC"));
    Comandos.RegistrarTelaRelatorio<TfrmRelProdutoPrecoAlterado>(
        QStringLiteral("TfrmRelProdutoPrecoAlterado"));
    Comandos.RegistrarTelaRelatorio<TfrmRelProdutoKits>(QStringLiteral("TfrmRelProdutoKits"));
}

}  // namespace products
