/*
 * Builds the filter tabs of two product reports, one on sales and one on purchases against sales.
 * Each constructor creates its fields in CamposFiltros, loads the option boxes through FConsulta
 * and then ties the section box to the department box. For a report, CriarRelatorio takes the
 * screen values from Filtro(), has ExecutarConsulta run the query with them, and hands the
 * resulting data to FRelatorios with a title made from the filter and the visible texts. Both
 * forms share the helpers in the unnamed namespace.
 */
#include "analytics/reports/ui/frm_rel_produto_vendas.h"

#include "analytics/reports/core/filtro_vendas_produto.h"
#include "analytics/reports/ui/caixa_opcoes.h"
#include "analytics/reports/ui/filtros_relatorio_vendas.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/ui/editor_data.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace analytics {

using relatorios::TCaixaOpcoes;
using Tipo = TTipoFiltroVendasProduto;

namespace {

// The new editor gets pai as its Qt parent, which deletes it, so the forms keep plain pointers and
// must not free them.
platform::ui::TEditorData* Data(QWidget* pai, const char* nome, const QDate& valor) {
    auto* e = new platform::ui::TEditorData(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->DefinirData(valor);
    return e;
}

TCaixaOpcoes* Caixa(QWidget* pai, const char* nome) {
    auto* c = new TCaixaOpcoes(pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

QDate PrimeiroDiaDoMes() {
    const QDate hoje = QDate::currentDate();
    return QDate(hoje.year(), hoje.month(), 1);
}

// daysInMonth() takes care of month lengths and leap years: on 10 February 2024 the result is
// 29/02/2024.
QDate UltimoDiaDoMes() {
    const QDate hoje = QDate::currentDate();
    return QDate(hoje.year(), hoje.month(), hoje.daysInMonth());
}

// Gives the date as report titles show it, so 5 March 2024 becomes 05/03/2024. MM must stay in
// capitals, since mm means minutes in Qt formats.
QString TextoData(const platform::ui::TEditorData* e) {
    return e->Data().toString(QStringLiteral("dd/MM/yyyy"));
}

// The sections of the department chosen (none without one), the box enabled only then.
template <class Consulta>
void Secoes(Consulta& c, TCaixaOpcoes& Departamento, TCaixaOpcoes& Secao) {
    // A negative code means that no department is chosen; 0 counts as a department.
    const int d = Departamento.Codigo();
    // Without a department an empty list goes in and the query is not called, which also drops the
    // sections of the department chosen before.
    Secao.Preencher(d >= 0 ? c.ListarOpcoes(Tipo::fvpSecao, d)
                           : QVector<TOpcaoFiltroVendasProduto>());
    // Depends on the department alone, so the box is enabled even if that department has no
    // sections.
    Secao.setEnabled(d >= 0);
}

}  // namespace

TfrmRelProdutoVendas::TfrmRelProdutoVendas(QWidget* parent,
                                           std::shared_ptr<IConsultaVendasProduto> Consulta)
    : framework::TfrmBasicaRelatorioAba(parent), FConsulta(std::move(Consulta)) {
    setObjectName(QStringLiteral("frmRelProdutoVendas"));
    setWindowTitle(QStringLiteral("Vendas por Produto"));
    // A caller may pass its own query object; otherwise one is made on the program's connection
    // definition. From here on FConsulta is set, which the option loading below and CriarRelatorio
    // rely on when they dereference it.
    if (!FConsulta)
        FConsulta = std::make_shared<TConsultaVendasProdutoFireDAC>(framework::kDefinicaoConexao);
    auto* l = new QVBoxLayout(CamposFiltros);
    l->setContentsMargins(0, 0, 0, 0);
    // Fifteen filters: tight, so that "Gerar prévia" stays in view at 1366x768.
    l->setSpacing(2);
    // Qt's default Tab order follows the order of creation, so keep it the same as the order of
    // the rows laid out further down.
    edInicio = Data(CamposFiltros, "edInicio", PrimeiroDiaDoMes());
    edFim = Data(CamposFiltros, "edFim", UltimoDiaDoMes());
    cbDepartamento = Caixa(CamposFiltros, "cbDepartamento");
    cbSecao = Caixa(CamposFiltros, "cbSecao");
    cbMarca = Caixa(CamposFiltros, "cbMarca");
    cbFinalizadora = Caixa(CamposFiltros, "cbFinalizadora");
    cbCliente = Caixa(CamposFiltros, "cbCliente");
    cbProduto = Caixa(CamposFiltros, "cbProduto");
    cbVendedor = Caixa(CamposFiltros, "cbVendedor");
    edDocInicio = new QSpinBox(CamposFiltros);
    edDocInicio->setObjectName(QStringLiteral("edDocInicio"));
    edDocFim = new QSpinBox(CamposFiltros);
    edDocFim->setObjectName(QStringLiteral("edDocFim"));
    // A QSpinBox stops at 99 by default, so without this a document number such as 1500 could not
    // be entered.
    for (auto* s : {edDocInicio, edDocFim})
        s->setRange(0, std::numeric_limits<int>::max());
    cbOrdem = new QComboBox(CamposFiltros);
    cbOrdem->setObjectName(QStringLiteral("cbOrdem"));
    // Filtro() uses the position in this list as the order code, so the items must stay in step
    // with the ovp constants from ovpCodigo to ovpDocumento.
    cbOrdem->addItems({QString::fromUtf8("Código do produto"),
                       QString::fromUtf8("Descrição do produto"), QStringLiteral("Quantidade"),
                       QStringLiteral("Documento")});
    cbOrdem->setCurrentIndex(ovpDescricao);
    ckAnalitico = new QCheckBox(QString::fromUtf8("Relatório analítico"), CamposFiltros);
    ckAnalitico->setObjectName(QStringLiteral("ckAnalitico"));
    ckIncluirNFe = new QCheckBox(QStringLiteral("Incluir NF-e"), CamposFiltros);
    ckIncluirNFe->setObjectName(QStringLiteral("ckIncluirNFe"));
    ckIncluirNFe->setChecked(true);
    ckIncluirVendas = new QCheckBox(QStringLiteral("Incluir vendas"), CamposFiltros);
    ckIncluirVendas->setObjectName(QStringLiteral("ckIncluirVendas"));
    ckIncluirVendas->setChecked(true);

    // The second argument carries the department when sections are listed; these lists depend on
    // none and pass -1. The section box is left out here because AtualizarSecoes() fills it.
    cbDepartamento->Preencher(FConsulta->ListarOpcoes(Tipo::fvpDepartamento, -1));
    cbMarca->Preencher(FConsulta->ListarOpcoes(Tipo::fvpMarca, -1));
    cbFinalizadora->Preencher(FConsulta->ListarOpcoes(Tipo::fvpFinalizadora, -1));
    cbCliente->Preencher(FConsulta->ListarOpcoes(Tipo::fvpCliente, -1));
    cbProduto->Preencher(FConsulta->ListarOpcoes(Tipo::fvpProduto, -1));
    cbVendedor->Preencher(FConsulta->ListarOpcoes(Tipo::fvpVendedor, -1), true);
    // Starts the form on every seller, the choice that -1 stands for in this box.
    cbVendedor->Escolher(-1);

    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Data inicial"), edInicio);
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Data final"), edFim);
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Departamento"), cbDepartamento);
    relatorios::Rotulo(CamposFiltros, l, QString::fromUtf8("Seção"), cbSecao);
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Marca"), cbMarca);
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Finalizadora"), cbFinalizadora);
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Cliente"), cbCliente);
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Produto"), cbProduto);
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Vendedor"), cbVendedor);
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Documento inicial"), edDocInicio);
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Documento final"), edDocFim);
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Ordenar por"), cbOrdem);
    // Check boxes carry their own text, so they go into the layout without a separate label.
    for (auto* c : {ckAnalitico, ckIncluirNFe, ckIncluirVendas})
        l->addWidget(c);
    l->addStretch();
    // Connected only after the boxes are filled, so that loading the departments does not set off
    // section queries. With this as context, Qt drops the connection when the form is destroyed.
    connect(cbDepartamento, &QComboBox::currentIndexChanged, this, [this] { AtualizarSecoes(); });
    // No signal has reached the form yet, so this call brings the section box into line with the
    // initial department.
    AtualizarSecoes();
}

void TfrmRelProdutoVendas::AtualizarSecoes() {
    if (FConsulta)
        Secoes(*FConsulta, *cbDepartamento, *cbSecao);
}

TFiltroVendasProduto TfrmRelProdutoVendas::Filtro() const {
    TFiltroVendasProduto f;
    f.Periodo = {edInicio->Data(), edFim->Data()};
    f.IncluirNFe = ckIncluirNFe->isChecked();
    f.IncluirVendas = ckIncluirVendas->isChecked();
    f.Analitico = ckAnalitico->isChecked();
    const int ordem = cbOrdem->currentIndex();
    // The index is accepted only within the known order codes; anything else, such as an index
    // past the last one, falls back to ordering by description, the same order the form starts
    // with.
    f.Ordem = ordem >= ovpCodigo && ordem <= ovpDocumento ? ordem : ovpDescricao;
    f.DocumentoInicial = edDocInicio->value();
    f.DocumentoFinal = edDocFim->value();
    f.Produto = cbProduto->Codigo();
    f.Finalizadora = cbFinalizadora->Codigo();
    f.Departamento = cbDepartamento->Codigo();
    f.Secao = cbSecao->Codigo();
    f.Marca = cbMarca->Codigo();
    f.Cliente = cbCliente->Codigo();
    f.Vendedor = cbVendedor->Codigo();
    return f;
}

bool TfrmRelProdutoVendas::FocarCampos() {
    edInicio->setFocus(Qt::OtherFocusReason);
    return true;
}

framework::TRelatorioPtr TfrmRelProdutoVendas::CriarRelatorio() {
    // Read once, so that the query, the choice of layout and the title all work from the same
    // values.
    const TFiltroVendasProduto f = Filtro();
    TDadosVendasProduto dados;
    ExecutarConsulta(*FConsulta, f, dados);
    // Filled by position: the texts must follow the order in which the structure declares its
    // members. As they are all strings, two swapped entries would still compile and put the wrong
    // text in the title.
    const TTextosFiltroVendasProduto textos{
        TextoData(edInicio),           TextoData(edFim),
        cbProduto->currentText(),      cbFinalizadora->currentText(),
        cbDepartamento->currentText(), cbSecao->currentText(),
        cbMarca->currentText(),        cbCliente->currentText(),
        cbVendedor->currentText()};
    // f.Analitico goes along with the data because the same query result can be asked for item by
    // item or per product.
    return FRelatorios.Carregar(dados, f.Analitico, TituloVendasProduto(f, textos));
}

TfrmRelProdutosComprasVendas::TfrmRelProdutosComprasVendas(
    QWidget* parent, std::shared_ptr<IConsultaComprasVendasProduto> Consulta)
    : framework::TfrmBasicaRelatorioAba(parent), FConsulta(std::move(Consulta)) {
    setObjectName(QStringLiteral("frmRelProdutosComprasVendas"));
    setWindowTitle(QStringLiteral("Compras e Vendas por Produto"));
    // Same rule as in the sales form: a query given by the caller wins, and FConsulta is set
    // before its first use below.
    if (!FConsulta)
        FConsulta =
            std::make_shared<TConsultaComprasVendasProdutoFireDAC>(framework::kDefinicaoConexao);
    auto* l = new QVBoxLayout(CamposFiltros);
    l->setContentsMargins(0, 0, 0, 0);
    edInicio = Data(CamposFiltros, "edInicio", PrimeiroDiaDoMes());
    edFim = Data(CamposFiltros, "edFim", UltimoDiaDoMes());
    cbDepartamento = Caixa(CamposFiltros, "cbDepartamento");
    cbSecao = Caixa(CamposFiltros, "cbSecao");
    cbMarca = Caixa(CamposFiltros, "cbMarca");
    cbProduto = Caixa(CamposFiltros, "cbProduto");
    cbDepartamento->Preencher(FConsulta->ListarOpcoes(Tipo::fvpDepartamento, -1));
    cbMarca->Preencher(FConsulta->ListarOpcoes(Tipo::fvpMarca, -1));
    cbProduto->Preencher(FConsulta->ListarOpcoes(Tipo::fvpProduto, -1));
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Data inicial"), edInicio);
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Data final"), edFim);
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Departamento"), cbDepartamento);
    relatorios::Rotulo(CamposFiltros, l, QString::fromUtf8("Seção"), cbSecao);
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Marca"), cbMarca);
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Produto"), cbProduto);
    l->addStretch();
    // As in the sales form, the connection comes after the filling, and the direct call below then
    // sets the initial state of the sections.
    connect(cbDepartamento, &QComboBox::currentIndexChanged, this, [this] { AtualizarSecoes(); });
    AtualizarSecoes();
}

void TfrmRelProdutosComprasVendas::AtualizarSecoes() {
    if (FConsulta)
        Secoes(*FConsulta, *cbDepartamento, *cbSecao);
}

TFiltroComprasVendasProduto TfrmRelProdutosComprasVendas::Filtro() const {
    TFiltroComprasVendasProduto f;
    f.Periodo = {edInicio->Data(), edFim->Data()};
    f.Departamento = cbDepartamento->Codigo();
    f.Marca = cbMarca->Codigo();
    f.Produto = cbProduto->Codigo();
    // With nothing selected in the section box the filter carries 0, whatever Codigo() would
    // return; the sales form passes Codigo() on directly.
    f.Secao = cbSecao->currentIndex() < 0 ? 0 : cbSecao->Codigo();
    return f;
}

bool TfrmRelProdutosComprasVendas::FocarCampos() {
    edInicio->setFocus(Qt::OtherFocusReason);
    return true;
}

framework::TRelatorioPtr TfrmRelProdutosComprasVendas::CriarRelatorio() {
    const TFiltroComprasVendasProduto f = Filtro();
    TDadosComprasVendasProduto dados;
    ExecutarConsulta(*FConsulta, f, dados);
    // Set by name, not by position, because this form has no boxes for cbFinalizadora, cbCliente
    // or cbVendedor; the texts belonging to those keep their defaults.
    TTextosFiltroVendasProduto textos;
    textos.Inicio = TextoData(edInicio);
    textos.Fim = TextoData(edFim);
    textos.Produto = cbProduto->currentText();
    textos.Departamento = cbDepartamento->currentText();
    textos.Secao = cbSecao->currentText();
    textos.Marca = cbMarca->currentText();
    return FRelatorios.Carregar(dados, TituloComprasVendasProduto(f, textos));
}

}  // namespace analytics
