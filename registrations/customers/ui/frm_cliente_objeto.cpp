/*
 * Runs the customer's objects on screen: a list with an edit tab, a selector that other forms
 * embed, and a printed report. In the edit tab, Abrir spreads a record over the widgets and Ler
 * builds it back. The selector starts a new object by leaving the host's customer in the list's
 * FClienteInicial, and the next record opened uses it up. The report tab turns its filters into
 * criteria, queries the rows and binds them to a layout by dataset and field name.
 */
#include "registrations/customers/ui/frm_cliente_objeto.h"

#include "framework/cadastro/store/controle_gravacao_cadastro.h"
#include "framework/cadastro/store/repositorio_identificacao_cadastro.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/report/report_dataset.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/customers/ui/frm_cliente_busca.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace registrations {

using framework::IEditorCadastro;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::ReportDataset;
using namespace relatorio_do_cliente;

// The inherited helpers run before the rows are added, because addRow takes the widgets they leave
// in edCodigo, fraCliente and edObservacao.
TfrmClienteObjetoCadastroAba::TfrmClienteObjetoCadastroAba(QWidget* parent)
    : TfrmCadastroDoClienteAba(parent) {
    setObjectName(QStringLiteral("frmClienteObjetoCadastroAba"));
    auto* campos = new QFormLayout(tbsDados);
    CriarCodigo();
    edDescricao = new QLineEdit(tbsDados);
    edDescricao->setMaxLength(kLimiteDescricaoObjeto);
    CriarSeletorCliente();
    edModelo = new QLineEdit(tbsDados);
    edSerie = new QLineEdit(tbsDados);
    edIdentificador = new QLineEdit(tbsDados);
    for (QLineEdit* e : {edModelo, edSerie, edIdentificador})
        e->setMaxLength(50);
    CriarObservacao(1000);
    auto* ativo = new QWidget(tbsDados);
    auto* layAtivo = new QHBoxLayout(ativo);
    layAtivo->setContentsMargins(0, 0, 0, 0);
    // Qt makes radio buttons with the same parent exclude each other, so the pair gets a widget of
    // its own. Neither starts checked; Abrir sets them from the record.
    rbAtivoSim = new QRadioButton(QStringLiteral("Sim"), ativo);
    rbAtivoNao = new QRadioButton(QStringLiteral("Não"), ativo);
    layAtivo->addWidget(rbAtivoSim);
    layAtivo->addWidget(rbAtivoNao);
    layAtivo->addStretch(1);
    campos->addRow(QStringLiteral("Código"), edCodigo);
    campos->addRow(QStringLiteral("Descrição *"), edDescricao);
    campos->addRow(QStringLiteral("Cliente"), fraCliente);
    campos->addRow(QStringLiteral("Modelo"), edModelo);
    campos->addRow(QStringLiteral("Série"), edSerie);
    campos->addRow(QStringLiteral("Identificador"), edIdentificador);
    campos->addRow(QStringLiteral("Observação"), edObservacao);
    campos->addRow(QStringLiteral("Ativo"), ativo);
}

// Abrir and Ler are a pair: a field added to one has to be added to the other, or editing a record
// would drop its value.
void TfrmClienteObjetoCadastroAba::Abrir(const TRegistroClienteObjeto& Registro,
                                         platform::db::MemoryTable* Clientes,
                                         std::function<void()> RecarregarClientes) {
    const TDadosObjetoCliente& d = Registro.ObjetoCliente;
    ExibirCodigoECliente(Registro.Codigo, d.CodigoCliente, Clientes, std::move(RecarregarClientes));
    // The date has no widget on the tab, so it is held here and Ler returns it unchanged.
    FDataCadastro = d.DataCadastro;
    edDescricao->setText(Registro.Descricao);
    edModelo->setText(d.Modelo);
    edSerie->setText(d.Serie);
    edIdentificador->setText(d.Identificador);
    edObservacao->setPlainText(Registro.Observacao);
    rbAtivoSim->setChecked(d.Situacao == QLatin1String("S"));
    rbAtivoNao->setChecked(d.Situacao == QLatin1String("N"));
}

// Builds a fresh record without validating it; the list is given ValidarRegistroObjeto for that.
// Only the code is trimmed, the other texts go out as typed.
TRegistroClienteObjeto TfrmClienteObjetoCadastroAba::Ler() const {
    TRegistroClienteObjeto r;
    r.Codigo = edCodigo->text().trimmed();
    r.Descricao = edDescricao->text();
    r.Observacao = edObservacao->toPlainText();
    TDadosObjetoCliente& d = r.ObjetoCliente;
    d.CodigoCliente = ClienteEscolhido();
    d.DataCadastro = FDataCadastro;
    d.Situacao = rbAtivoSim->isChecked()   ? QStringLiteral("S")
                 : rbAtivoNao->isChecked() ? QStringLiteral("N")
                                           : QString();
    d.Modelo = edModelo->text();
    d.Serie = edSerie->text();
    d.Identificador = edIdentificador->text();
    return r;
}

TfrmClienteObjetoManutencaoAba::TfrmClienteObjetoManutencaoAba(QWidget* parent)
    : TfrmListaDoClienteAba(parent, QStringLiteral("frmClienteObjetoManutencaoAba"),
                            QStringLiteral("Objetos de Cliente"),
                            QStringLiteral("Relatório de objetos"),
                            QStringLiteral("Abre o relatório de objetos dos clientes.")) {
    gridDados->DefinirColunas({ColunaCodigo(70),
                               {"DESCRICAO", QStringLiteral("Descrição"), 250},
                               ColunaCliente(220),
                               ColunaAtivo(60),
                               {"DT_CADASTRO", QStringLiteral("Cadastro"), 90},
                               {"MODELO", QStringLiteral("Modelo"), 120},
                               {"NU_SERIE", QStringLiteral("Série"), 120},
                               {"IDENTIFICADOR", QStringLiteral("Identificador"), 120}});
}

void TfrmClienteObjetoManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                           bool PodeExportar) {
    // A new object from a customer's screen starts on that customer, once.
    AbrirLista<TRegistroClienteObjeto, TfrmClienteObjetoCadastroAba,
               TRepositorioClienteObjetoRegistro>(
        Permissoes, PodeExportar, [] { return NovoObjetoCliente(); }, ValidarRegistroObjeto,
        IdentificarObjetoCliente, DescreverObjetoCliente,
        [this](const TRegistroClienteObjeto& Registro) {
            TRegistroClienteObjeto r = Registro;
            // An empty code marks a record not yet saved. With FClienteInicial at 12 a new object
            // opens with customer 12, while an existing object keeps its own customer.
            if (r.Codigo.isEmpty() && FClienteInicial > 0)
                r.ObjetoCliente.CodigoCliente = FClienteInicial;
            // Cleared whichever record was opened, so a later new object does not inherit a
            // customer meant for an earlier one.
            FClienteInicial = 0;
            return r;
        });
}

TfrmClienteObjetoManutencaoAba* TfrmClienteObjetoManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmClienteObjetoManutencaoAba>(
        AOwner, kMenuObjetos);
}

TfrmClienteObjetoManutencaoAba* TfrmClienteObjetoManutencaoAba::IncluirParaCliente(QWidget* Janela,
                                                                                   int Cliente) {
    // The empty QVariant stands for a new record. The callback has to store the customer before
    // that record opens, since the function given in Abrir reads it at that moment.
    return framework::TfrmBasicaManutencao::AbrirRegistroPeloMenu<TfrmClienteObjetoManutencaoAba>(
        Janela, kMenuObjetos, QVariant(), [Cliente](TfrmClienteObjetoManutencaoAba* lista) {
            // With New disabled no record would open to use the customer up, and the value would
            // wait and land on a later, unrelated object.
            if (lista->cad_Novo->isEnabled())
                lista->FClienteInicial = Cliente;
        });
}

void TfrmClienteObjetoManutencaoAba::AbrirRelatorio() {
    AbrirRelatorioDoMenu<TfrmClienteObjetoRelatorio>(kMenuObjetos);
}

TfraSeletorObjetoCliente::TfraSeletorObjetoCliente(QWidget* parent)
    : framework::TfraSeletorCadastro(parent) {
    setObjectName(QStringLiteral("fraSeletorObjetoCliente"));
    DefinirCamposLista(QStringLiteral("ID_CLIENTE_OBJETO"), QStringLiteral("DESCRICAO"));
    btBuscar->setToolTip(QStringLiteral("Buscar objeto"));
    btBuscar->setStatusTip(QStringLiteral("Abre a pesquisa de objeto para preencher este campo."));
    btEditar->setToolTip(QStringLiteral("Editar objeto"));
    btEditar->setStatusTip(QStringLiteral("Abre a ficha de objeto vinculada a este campo."));
    btAdicionar->setToolTip(QStringLiteral("Adicionar objeto"));
    btAdicionar->setStatusTip(QStringLiteral("Abre um novo cadastro de objeto para este campo."));
}

// Returns 0 because nothing has been picked yet when the list drops down. Focus goes to the combo
// first, so the keyboard works in the open list.
int TfraSeletorObjetoCliente::BuscarRegistro() {
    Combo->setFocus();
    Combo->showPopup();
    return 0;
}

// Three cases: code 7 opens object 7; code 0 with FClienteInicial 12 opens a new object for
// customer 12; code 0 with no customer set opens a plain new object.
void TfraSeletorObjetoCliente::AbrirCadastro(QWidget* Janela, int Codigo) {
    if (Codigo != 0 || FClienteInicial < 1)
        framework::TfrmBasicaManutencao::AbrirRegistroPeloMenu<TfrmClienteObjetoManutencaoAba>(
            Janela, kMenuObjetos, Codigo != 0 ? QVariant(Codigo) : QVariant());
    else
        TfrmClienteObjetoManutencaoAba::IncluirParaCliente(Janela, FClienteInicial);
}

// Describes the layout only; Carregar supplies the data. A dataset or field renamed here must be
// renamed there too.
platform::report::ReportDefinition TdmRelatorioObjetosCliente::Modelo() {
    platform::report::ReportDefinition r = ModeloComEmpresa();
    auto& t = r.title;
    t.Add(Element::Text(150, 0, 40, 5, QStringLiteral("[Date] [Time]"), Estilo(8))
              .Align(HAlign::Right));
    // Each column starts where the one before ends: 0 + 12 = 12, 12 + 50 = 62, up to 140 + 50 =
    // 190. Widening one means moving those after it.
    ListarColunas(r, QStringLiteral("RELATÓRIO DE OBJETOS"), QStringLiteral("DBClienteObjeto"),
                  {
                      {0, 12, "ID", "[ID_CLIENTE_OBJETO]"},
                      {12, 50, "Descrição do Objeto", "[DESCRICAO]"},
                      {62, 25, "Modelo", "[MODELO]"},
                      {87, 25, "Série", "[NU_SERIE]"},
                      {112, 18, "Cadastro", "[DT_CADASTRO]", "dd/mm/yyyy"},
                      {130, 10, "Ativo", "[SITUACAO_DESCR]"},
                      {140, 50, "Cliente/Razão Social", "[CLI_RAZAOSOCIAL]"},
                  });
    RodapeArquivoEPaginas(r.pageFooter);
    return r;
}

framework::TRelatorioPtr TdmRelatorioObjetosCliente::Carregar(
    const TDadosRelatorioObjetosCliente& D, const QString& Titulo) {
    auto empresa = DadosEmpresa(D.RazaoSocial, D.Endereco, D.Numero, D.Complemento);
    auto dados = std::make_shared<ReportDataset>(
        QStringLiteral("DBClienteObjeto"),
        QStringList{"ID_CLIENTE_OBJETO", "SITUACAO_DESCR", "DESCRICAO", "MODELO", "NU_SERIE",
                    "DT_CADASTRO", "CLI_RAZAOSOCIAL"});
    // Values are matched by position, so their order must follow the field list above: Situacao is
    // second, before Descricao.
    for (const TLinhaRelatorioObjetosCliente& l : D.Linhas)
        dados->AppendRow(
            {l.Codigo, l.Situacao, l.Descricao, l.Modelo, l.Serie, l.Cadastro, l.Cliente});
    return MontarRelatorio(Modelo(), empresa, dados, Titulo, QStringLiteral("RelObjetos"));
}

TfrmClienteObjetoRelatorio::TfrmClienteObjetoRelatorio(QWidget* parent)
    : TfrmRelatorioDoClienteAba(parent, QStringLiteral("frmClienteObjetoRelatorio"),
                                QStringLiteral("Objetos de Cliente")) {
    CriarPeriodo();
    cbSituacao = new QComboBox(CamposFiltros);
    cbSituacao->addItems(
        {QStringLiteral("Todos"), QStringLiteral("Ativos"), QStringLiteral("Desativados")});
    Rotular(QStringLiteral("Situação"), cbSituacao);
    cbOrdem = new QComboBox(CamposFiltros);
    // Also read by index, from 0 for Código to 3 for Cadastro.
    cbOrdem->addItems({QStringLiteral("Código"), QStringLiteral("Descrição"),
                       QStringLiteral("Cliente"), QStringLiteral("Cadastro")});
    Rotular(QStringLiteral("Ordenar por"), cbOrdem);
    CriarClientes(FConsulta->ConsultarClientes());
}

// The dates are filled in even with the period box unchecked; FiltrarPeriodo tells the query
// whether that box was on.
TCriteriosObjetosCliente TfrmClienteObjetoRelatorio::Criterios() const {
    TCriteriosObjetosCliente k;
    k.Inicio = edInicio->Data();
    k.Fim = edFim->Data();
    k.Cliente = cbCliente->currentData().toInt();
    k.Situacao = cbSituacao->currentIndex();
    k.Ordem = cbOrdem->currentIndex();
    k.FiltrarPeriodo = chkPeriodo->isChecked();
    return k;
}

QString TfrmClienteObjetoRelatorio::Titulo() const {
    return TituloSituacaoEPeriodo(cbSituacao->currentText(), QStringLiteral("cadastro"));
}

// Criteria and title are read from the same widgets in one go, so the printed heading matches the
// filters used.
framework::TRelatorioPtr TfrmClienteObjetoRelatorio::CriarRelatorio() {
    return FRelatorios.Carregar(ConsultarRelatorioObjetos(*FConsulta, Criterios()), Titulo());
}

}  // namespace registrations
