/*
 * Builds four report tabs on service orders (general listing, items, objects and travel) and the
 * functions that open them under one menu right. The first three share TfrmRelatorioOSGeralBase,
 * which creates the common filter fields and reads them back in Filtro; the travel tab builds its
 * own. In each tab CriarRelatorio reads the filter, runs a query into a data structure and passes
 * that to the layout with a title made from the same widgets. Option positions go into the filters
 * as numbers or enum values, so the order of the captions matters.
 */
#include "serviceorders/reports/ui/frm_os_geral_relatorios.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "platform/ui/editor_data.h"
#include "serviceorders/reports/store/consulta_deslocamentos_firedac.h"
#include "serviceorders/reports/store/consulta_relatorios_os_firedac.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace serviceorders {

namespace m = mensagens_relatorios_os;

namespace {

// The four opening functions at the end share this menu name, so one right governs all four tabs.
const QString kMenu = QStringLiteral("btnOrdemServicos");

// Callers read the choice by position, so the order of itens carries meaning. Qt selects the first
// entry as soon as it is added.
QComboBox* Opcoes(QWidget* pai, const char* nome, const QStringList& itens) {
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(itens);
    return c;
}

// Refills the list from scratch, starting with a blank row of code 0 that means nobody chosen. The
// code is kept as row data, so readers use currentData and not the position. With SoTecnicos,
// people whose Tecnico flag is off are skipped.
void PreencherPessoas(QComboBox* c, const QList<TPessoaDeslocamento>& pessoas, bool SoTecnicos) {
    c->clear();
    c->addItem(QString(), 0);
    for (const TPessoaDeslocamento& p : pessoas)
        if (!SoTecnicos || p.Tecnico)
            c->addItem(p.Nome, p.Codigo);
    c->setCurrentIndex(0);
}

QDate PrimeiroDoMes() {
    const QDate h = QDate::currentDate();
    return QDate(h.year(), h.month(), 1);
}

}  // namespace

// Periodos comes from the derived class because the choice of dates differs between the reports.
// The derived constructors run after this one and can rely on the fields and the layout being
// there.
TfrmRelatorioOSGeralBase::TfrmRelatorioOSGeralBase(QWidget* parent, const QStringList& Periodos,
                                                   const QString& Definicao)
    : framework::TfrmBasicaRelatorioAba(parent), FDefinicao(Definicao) {
    auto* l = new QVBoxLayout(CamposFiltros);
    l->setContentsMargins(0, 0, 0, 0);
    edDataIni = new platform::ui::TEditorData(CamposFiltros);
    edDataIni->setObjectName(QStringLiteral("edDataIni"));
    edDataFim = new platform::ui::TEditorData(CamposFiltros);
    edDataFim->setObjectName(QStringLiteral("edDataFim"));
    edDataIni->DefinirData(PrimeiroDoMes());
    // The last day of the month is the first of the next one minus a day: from 1 February 2024,
    // adding a month gives 1 March, and a day less gives 29 February.
    edDataFim->DefinirData(PrimeiroDoMes().addMonths(1).addDays(-1));
    Rotulo(QStringLiteral("Data inicial"), edDataIni);
    Rotulo(QStringLiteral("Data final"), edDataFim);
    edtPeriodo = Opcoes(CamposFiltros, "edtPeriodo", Periodos);
    Rotulo(QString::fromUtf8("Tipo de período"), edtPeriodo);
    edtSituacao = Opcoes(CamposFiltros, "edtSituacao",
                         {QStringLiteral("Todas"), QStringLiteral("Abertas"),
                          QStringLiteral("Fechadas"), QStringLiteral("Canceladas")});
    Rotulo(QString::fromUtf8("Situação"), edtSituacao);
    edtPagamento = Opcoes(
        CamposFiltros, "edtPagamento",
        {QStringLiteral("Todos"), QString::fromUtf8("À vista"), QString::fromUtf8("À prazo")});
    Rotulo(QStringLiteral("Pagamento"), edtPagamento);
    cbCliente = new QComboBox(CamposFiltros);
    cbCliente->setObjectName(QStringLiteral("cbCliente"));
    TConsultaDeslocamentosFireDAC consulta(FDefinicao);
    PreencherPessoas(cbCliente, consulta.ListarClientes(), false);
    Rotulo(QStringLiteral("Cliente"), cbCliente);
    // Kept in a field so that AlterarResponsavel can refill the person list without querying
    // again.
    FUsuarios = consulta.ListarTecnicos();
    edtResponsavel = Opcoes(
        CamposFiltros, "edtResponsavel",
        {QStringLiteral("Todos"), QStringLiteral("Atendente"), QString::fromUtf8("Técnico")});
    Rotulo(QString::fromUtf8("Responsável"), edtResponsavel);
    cbTecnico = new QComboBox(CamposFiltros);
    cbTecnico->setObjectName(QStringLiteral("cbTecnico"));
    Rotulo(QStringLiteral("Pessoa"), cbTecnico);
    // The stretch has to be the last item: it pushes the fields to the top, and
    // TfrmOSGeralRelatorioItens finds its insertion point by counting back over it.
    l->addStretch();
    // Connected only once cbTecnico exists, because the handler fills it.
    connect(edtResponsavel, &QComboBox::currentIndexChanged, this,
            [this] { AlterarResponsavel(); });
    // Sets the starting state by hand: the combo was already at position 0 before the connection,
    // so no signal has arrived. The person list begins disabled, with just its blank row.
    AlterarResponsavel();
}

// Appends a label and its editor to the end of the filter panel. The panel must already have its
// QVBoxLayout, and calls have to come before the final stretch.
void TfrmRelatorioOSGeralBase::Rotulo(const QString& Texto, QWidget* Editor) {
    auto* l = static_cast<QVBoxLayout*>(CamposFiltros->layout());
    auto* r = new QLabel(Texto, CamposFiltros);
    r->setBuddy(Editor);
    l->addWidget(r);
    l->addWidget(Editor);
}

void TfrmRelatorioOSGeralBase::AlterarResponsavel() {
    const int r = edtResponsavel->currentIndex();
    cbTecnico->setEnabled(r > 0);
    PreencherPessoas(cbTecnico, r > 0 ? FUsuarios : QList<TPessoaDeslocamento>(), r == 2);
}

// Turns the widgets into the query's filter and throws EArgumentException when a role is chosen
// without a person, so callers must be ready for it. An invalid date becomes 0, and so does the
// customer when the blank row is current.
TFiltroListagemOS TfrmRelatorioOSGeralBase::Filtro() const {
    TFiltroListagemOS f;
    f.Inicio = edDataIni->Data().isValid() ? platform::base::DateToTDateTime(edDataIni->Data()) : 0;
    f.Fim = edDataFim->Data().isValid() ? platform::base::DateToTDateTime(edDataFim->Data()) : 0;
    // currentIndex is -1 when a combo has no selection; max makes that the first option.
    f.Periodo = std::max(0, edtPeriodo->currentIndex());
    f.Situacao = static_cast<TSituacaoListagemOS>(std::max(0, edtSituacao->currentIndex()));
    f.Pagamento = static_cast<TPagamentoListagemOS>(std::max(0, edtPagamento->currentIndex()));
    f.Cliente = cbCliente->currentData().toInt();
    const int r = edtResponsavel->currentIndex();
    // A role needs a person: code 0 comes from the blank row and is refused. Otherwise the code
    // goes into just one field, Atendente for position 1 and Tecnico for position 2, and the other
    // keeps its default.
    if (r > 0) {
        const int pessoa = cbTecnico->currentData().toInt();
        if (pessoa <= 0)
            throw framework::EArgumentException(m::kResponsavel);
        (r == 1 ? f.Atendente : f.Tecnico) = pessoa;
    }
    return f;
}

QString TfrmRelatorioOSGeralBase::TextoSituacaoPagamento() const {
    return QString::fromUtf8("Situação %1, pagamento %2")
        .arg(edtSituacao->currentText(), edtPagamento->currentText());
}

// Takes the text of the date editors as displayed, not the dates put into the filter.
QString TfrmRelatorioOSGeralBase::TextoPeriodo() const {
    return QString::fromUtf8("Período de %1 a %2.").arg(edDataIni->text(), edDataFim->text());
}

// The period's position goes into the filter as a plain number: 0 is entry, 1 registration and 2
// closing.
TfrmOSGeralRelatorio::TfrmOSGeralRelatorio(QWidget* parent, const QString& Definicao)
    : TfrmRelatorioOSGeralBase(
          parent,
          {QStringLiteral("Entrada"), QStringLiteral("Cadastro"), QStringLiteral("Fechamento")},
          Definicao) {
    setObjectName(QStringLiteral("frmOSGeralRelatorio"));
    setWindowTitle(QStringLiteral("Listagem Geral de OS"));
}

QString TfrmOSGeralRelatorio::Titulo() const {
    return TextoSituacaoPagamento() + QStringLiteral(". ") + TextoPeriodo();
}

// The filter is read first, so a missing person raises its exception before the query object is
// created.
framework::TRelatorioPtr TfrmOSGeralRelatorio::CriarRelatorio() {
    const TFiltroListagemOS f = Filtro();
    TConsultaListagemOSFireDAC consulta(FDefinicao);
    TDadosListagemOS dados;
    ExecutarConsulta(consulta, f, dados);
    return FRelatorio.Carregar(dados, Titulo());
}

// Adds the item type and product fields to the panel that the base constructor has already
// completed.
TfrmOSGeralRelatorioItens::TfrmOSGeralRelatorioItens(QWidget* parent, const QString& Definicao)
    : TfrmRelatorioOSGeralBase(
          parent,
          {QStringLiteral("Entrada"), QStringLiteral("Cadastro"), QStringLiteral("Fechamento")},
          Definicao) {
    setObjectName(QStringLiteral("frmOSGeralRelatorioItens"));
    setWindowTitle(QStringLiteral("Itens de OS Geral"));
    edtTipo = Opcoes(
        CamposFiltros, "edtTipo",
        {QStringLiteral("Todos"), QStringLiteral("Produtos"), QString::fromUtf8("Serviços")});
    auto* l = static_cast<QVBoxLayout*>(CamposFiltros->layout());
    // The stretch counts as a layout item. The base adds eight label and editor pairs plus the
    // stretch, 17 items, so fim is 16; the four inserts take 16 to 19 and move the stretch to 20.
    const int fim = l->count() - 1;  // before the stretch
    auto* rt = new QLabel(QStringLiteral("Tipo de item"), CamposFiltros);
    l->insertWidget(fim, rt);
    l->insertWidget(fim + 1, edtTipo);
    cbProduto = new QComboBox(CamposFiltros);
    cbProduto->setObjectName(QStringLiteral("cbProduto"));
    // The blank row with code 0 means no particular product.
    cbProduto->addItem(QString(), 0);
    for (const TProdutoFiltroItensOS& p : TConsultaItensOSFireDAC(FDefinicao).ListarProdutos())
        cbProduto->addItem(p.Descricao, p.Codigo);
    l->insertWidget(fim + 2, new QLabel(QStringLiteral("Produto"), CamposFiltros));
    l->insertWidget(fim + 3, cbProduto);
    // The combo starts at position 0, where the situation is already "Todas" and enabled, so the
    // handler needn't be called here.
    connect(edtPeriodo, &QComboBox::currentIndexChanged, this, [this] { AlterarPeriodo(); });
}

// Filtering by closing date makes sense only for closed orders, so position 2 sets the situation
// to "Fechadas" and locks it. Changing to another period unlocks it and returns it to "Todas",
// also when moving between "Entrada" and "Cadastro". A disabled combo still gives its index, so
// Filtro sends the locked value.
void TfrmOSGeralRelatorioItens::AlterarPeriodo() {
    const bool fechamento = edtPeriodo->currentIndex() == 2;
    edtSituacao->setCurrentIndex(fechamento ? 2 : 0);
    edtSituacao->setEnabled(!fechamento);
}

TFiltroItensOS TfrmOSGeralRelatorioItens::FiltroItens() const {
    TFiltroItensOS f;
    // Assigns only the inherited part of the filter from the common fields; the item type and
    // product are filled in afterwards. The exception for a missing person passes through here
    // too.
    static_cast<TFiltroListagemOS&>(f) = Filtro();
    f.Tipo = static_cast<TTipoItensOS>(std::max(0, edtTipo->currentIndex()));
    f.Produto = cbProduto->currentData().toInt();
    return f;
}

QString TfrmOSGeralRelatorioItens::Titulo() const {
    return TextoSituacaoPagamento() + QStringLiteral(", tipo ") + edtTipo->currentText() +
           QStringLiteral(". ") + TextoPeriodo();
}

framework::TRelatorioPtr TfrmOSGeralRelatorioItens::CriarRelatorio() {
    const TFiltroItensOS f = FiltroItens();
    TConsultaItensOSFireDAC consulta(FDefinicao);
    TDadosItensOS dados;
    ExecutarConsulta(consulta, f, dados);
    return FRelatorio.Carregar(dados, Titulo());
}

// The period list differs from the other two reports: position 1 is closing here but registration
// there, and position 2 is delivery. The number in the filter has a meaning only together with
// this report's query.
TfrmOSGeralRelatorioObjetos::TfrmOSGeralRelatorioObjetos(QWidget* parent, const QString& Definicao)
    : TfrmRelatorioOSGeralBase(
          parent,
          {QStringLiteral("Cadastro"), QStringLiteral("Fechamento"), QStringLiteral("Entrega")},
          Definicao) {
    setObjectName(QStringLiteral("frmOSGeralRelatorioObjetos"));
    setWindowTitle(QStringLiteral("Objetos de OS Geral"));
}

QString TfrmOSGeralRelatorioObjetos::Titulo() const {
    return TextoSituacaoPagamento() + QStringLiteral(". ") + TextoPeriodo();
}

framework::TRelatorioPtr TfrmOSGeralRelatorioObjetos::CriarRelatorio() {
    // The common filter is all this report needs, so no fields are added to those of the base.
    const TFiltroObjetosOS f = Filtro();
    TConsultaObjetosOSFireDAC consulta(FDefinicao);
    TDadosObjetosOS dados;
    ExecutarConsulta(consulta, f, dados);
    return FRelatorio.Carregar(dados, Titulo());
}

// Derives directly from the framework's report tab, because its filter has a vehicle and an
// ordering instead of situation, payment and role. Unlike the shared base, it doesn't set any
// starting dates here.
TfrmOsGeralRelatorioDesloca::TfrmOsGeralRelatorioDesloca(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaRelatorioAba(parent), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmOsGeralRelatorioDesloca"));
    setWindowTitle(QStringLiteral("Deslocamentos de OS"));
    auto* l = new QVBoxLayout(CamposFiltros);
    l->setContentsMargins(0, 0, 0, 0);
    // Does the same work as Rotulo in the shared base, which this class doesn't inherit. It
    // captures l by reference and is used only within the constructor.
    const auto rotulo = [&](const QString& texto, QWidget* editor) {
        auto* r = new QLabel(texto, CamposFiltros);
        r->setBuddy(editor);
        l->addWidget(r);
        l->addWidget(editor);
    };
    edDataIni = new platform::ui::TEditorData(CamposFiltros);
    edDataIni->setObjectName(QStringLiteral("edDataIni"));
    edDataFim = new platform::ui::TEditorData(CamposFiltros);
    edDataFim->setObjectName(QStringLiteral("edDataFim"));
    rotulo(QStringLiteral("Data inicial"), edDataIni);
    rotulo(QStringLiteral("Data final"), edDataFim);
    edtPeriodo = Opcoes(
        CamposFiltros, "edtPeriodo",
        {QStringLiteral("Cadastro"), QStringLiteral("Fechamento"), QStringLiteral("Entrega")});
    rotulo(QString::fromUtf8("Tipo de período"), edtPeriodo);
    // The position becomes TOrdenacaoDeslocamentos in Filtro: 0 orders by customer, 1 by vehicle
    // and 2 by technician.
    edtOrdenacao = Opcoes(
        CamposFiltros, "edtOrdenacao",
        {QStringLiteral("Cliente"), QString::fromUtf8("Veículo"), QString::fromUtf8("Técnico")});
    rotulo(QString::fromUtf8("Ordenação"), edtOrdenacao);
    // One query object supplies the customers, vehicles and technicians below.
    TConsultaDeslocamentosFireDAC consulta(FDefinicao);
    cbCliente = new QComboBox(CamposFiltros);
    cbCliente->setObjectName(QStringLiteral("cbCliente"));
    PreencherPessoas(cbCliente, consulta.ListarClientes(), false);
    rotulo(QStringLiteral("Cliente"), cbCliente);
    cbVeiculo = new QComboBox(CamposFiltros);
    cbVeiculo->setObjectName(QStringLiteral("cbVeiculo"));
    // Vehicles are identified by plate, so the row data here is text, not a number as in the
    // people lists. The blank row means no particular vehicle.
    cbVeiculo->addItem(QString(), QString());
    for (const TVeiculoDeslocamento& v : consulta.ListarVeiculos())
        cbVeiculo->addItem(v.Descricao, v.Placa);
    rotulo(QString::fromUtf8("Veículo"), cbVeiculo);
    cbTecnico = new QComboBox(CamposFiltros);
    cbTecnico->setObjectName(QStringLiteral("cbTecnico"));
    // Passes false, so everyone returned by ListarTecnicos is offered whatever their Tecnico flag.
    PreencherPessoas(cbTecnico, consulta.ListarTecnicos(), false);
    rotulo(QString::fromUtf8("Técnico"), cbTecnico);
    l->addStretch();
}

// Unlike the shared base's Filtro, it makes no demand on the person: a blank technician simply
// gives 0. Invalid dates also give 0.
TFiltroDeslocamentos TfrmOsGeralRelatorioDesloca::Filtro() const {
    TFiltroDeslocamentos f;
    f.Inicio = edDataIni->Data().isValid() ? platform::base::DateToTDateTime(edDataIni->Data()) : 0;
    f.Fim = edDataFim->Data().isValid() ? platform::base::DateToTDateTime(edDataFim->Data()) : 0;
    f.Periodo = static_cast<TPeriodoDeslocamentos>(std::max(0, edtPeriodo->currentIndex()));
    f.Ordenacao = static_cast<TOrdenacaoDeslocamentos>(std::max(0, edtOrdenacao->currentIndex()));
    f.Cliente = cbCliente->currentData().toInt();
    f.Placa = cbVeiculo->currentData().toString();
    f.Tecnico = cbTecnico->currentData().toInt();
    return f;
}

// The title is empty when the start date isn't valid; otherwise it quotes both editors' texts.
QString TfrmOsGeralRelatorioDesloca::Titulo() const {
    if (!edDataIni->Data().isValid())
        return QString();
    return QString::fromUtf8("Período de %1 a %2.").arg(edDataIni->text(), edDataFim->text());
}

framework::TRelatorioPtr TfrmOsGeralRelatorioDesloca::CriarRelatorio() {
    const TFiltroDeslocamentos f = Filtro();
    TConsultaDeslocamentosFireDAC consulta(FDefinicao);
    TDadosDeslocamentos dados;
    ExecutarConsulta(consulta, f, dados);
    return FRelatorio.Carregar(dados, Titulo());
}

// This and the three functions below differ only in the tab class given to AbrirPeloMenu. They
// pass the session user and the shared menu name, so the session must exist before a call.
framework::TfrmBasicaRelatorioAba* AbrirRelatorioOSGeral(QWidget* Dono) {
    return framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmOSGeralRelatorio>(
        Dono, framework::UsuarioSessao(), kMenu);
}
framework::TfrmBasicaRelatorioAba* AbrirRelatorioItensOSGeral(QWidget* Dono) {
    return framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmOSGeralRelatorioItens>(
        Dono, framework::UsuarioSessao(), kMenu);
}
framework::TfrmBasicaRelatorioAba* AbrirRelatorioObjetosOSGeral(QWidget* Dono) {
    return framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmOSGeralRelatorioObjetos>(
        Dono, framework::UsuarioSessao(), kMenu);
}
framework::TfrmBasicaRelatorioAba* AbrirRelatorioDeslocamentosOSGeral(QWidget* Dono) {
    return framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmOsGeralRelatorioDesloca>(
        Dono, framework::UsuarioSessao(), kMenu);
}

}  // namespace serviceorders
