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
using platform::report::TextStyle;

namespace {

framework::TConfiguracaoGravacaoFireDAC DefinicaoCatalogoClientes() {
    framework::TConfiguracaoGravacaoFireDAC d;
    d.Titulo = QStringLiteral("Clientes");
    d.Tabela = QStringLiteral("TBCLIENTE");
    d.Chave = QStringLiteral("CLI_IDCLIENTE");
    d.Descricao = QStringLiteral("CLI_RAZAOSOCIAL");
    return d;
}

TextStyle Estilo(double pontos, bool negrito = false) {
    TextStyle s;
    s.pointSize = pontos;
    s.bold = negrito;
    return s;
}

}  // namespace

TfrmClienteObjetoCadastroAba::TfrmClienteObjetoCadastroAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmClienteObjetoCadastroAba"));
    SetTudoMaisculo(false);
    auto* campos = new QFormLayout(tbsDados);
    edCodigo = new QLineEdit(tbsDados);
    edCodigo->setEnabled(false);
    edCodigo->setFixedWidth(80);
    edDescricao = new QLineEdit(tbsDados);
    edDescricao->setMaxLength(kLimiteDescricaoObjeto);
    fraCliente = new TfraSeletorCliente(tbsDados);
    edModelo = new QLineEdit(tbsDados);
    edSerie = new QLineEdit(tbsDados);
    edIdentificador = new QLineEdit(tbsDados);
    for (QLineEdit* e : {edModelo, edSerie, edIdentificador})
        e->setMaxLength(50);
    edObservacao = new QPlainTextEdit(tbsDados);
    edObservacao->setTabChangesFocus(true);
    edObservacao->setFixedHeight(100);
    connect(edObservacao, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = edObservacao->toPlainText();
        if (t.size() > 1000) {
            const QSignalBlocker b(edObservacao);
            edObservacao->setPlainText(t.left(1000));
            edObservacao->moveCursor(QTextCursor::End);
        }
    });
    auto* ativo = new QWidget(tbsDados);
    auto* layAtivo = new QHBoxLayout(ativo);
    layAtivo->setContentsMargins(0, 0, 0, 0);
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
    platform::db::MemoryField f;
    f.name = QStringLiteral("ID_CLIENTE");
    f.type = platform::db::FieldType::Integer;
    DadosCliente.AddField(f);
    DadosCliente.Open();
    DadosCliente.Append({QVariant()});
}

void TfrmClienteObjetoCadastroAba::Abrir(const TRegistroClienteObjeto& Registro,
                                         platform::db::MemoryTable* Clientes,
                                         std::function<void()> RecarregarClientes) {
    FRecarregarClientes = std::move(RecarregarClientes);
    const TDadosObjetoCliente& d = Registro.ObjetoCliente;
    DadosCliente.SetValue(QStringLiteral("ID_CLIENTE"),
                          d.CodigoCliente > 0 ? QVariant(d.CodigoCliente) : QVariant());
    fraCliente->DefinirCamposLista(QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"));
    fraCliente->ConfigurarCatalogo(&DadosCliente, QStringLiteral("ID_CLIENTE"), Clientes,
                                   [this](QObject*) {
                                       if (FRecarregarClientes)
                                           FRecarregarClientes();
                                   },
                                   {});
    FDataCadastro = d.DataCadastro;
    edCodigo->setText(Registro.Codigo);
    lbCodigo->setText(Registro.Codigo);
    edDescricao->setText(Registro.Descricao);
    edModelo->setText(d.Modelo);
    edSerie->setText(d.Serie);
    edIdentificador->setText(d.Identificador);
    edObservacao->setPlainText(Registro.Observacao);
    rbAtivoSim->setChecked(d.Situacao == QLatin1String("S"));
    rbAtivoNao->setChecked(d.Situacao == QLatin1String("N"));
}

void TfrmClienteObjetoCadastroAba::AtualizarAoAtivarAba() {
    framework::TfrmBasicaCadastroAba::AtualizarAoAtivarAba();
    fraCliente->AtualizarLista();
}

TRegistroClienteObjeto TfrmClienteObjetoCadastroAba::Ler() const {
    TRegistroClienteObjeto r;
    r.Codigo = edCodigo->text().trimmed();
    r.Descricao = edDescricao->text();
    r.Observacao = edObservacao->toPlainText();
    TDadosObjetoCliente& d = r.ObjetoCliente;
    d.CodigoCliente = DadosCliente.Value(QStringLiteral("ID_CLIENTE")).toInt();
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
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmClienteObjetoManutencaoAba"));
    setWindowTitle(QStringLiteral("Objetos de Cliente"));
    gridDados->DefinirColunas({{"CODIGO", QStringLiteral("Código"), 70},
                               {"DESCRICAO", QStringLiteral("Descrição"), 250},
                               {"CLIENTE_NOME", QStringLiteral("Cliente"), 220},
                               {"ATIVO_DESCR", QStringLiteral("Ativo"), 60},
                               {"DT_CADASTRO", QStringLiteral("Cadastro"), 90},
                               {"MODELO", QStringLiteral("Modelo"), 120},
                               {"NU_SERIE", QStringLiteral("Série"), 120},
                               {"IDENTIFICADOR", QStringLiteral("Identificador"), 120}});
    men_Utilitario->addSeparator();
    actRelatorio = men_Utilitario->addAction(QStringLiteral("Relatório"));
    actRelatorio->setToolTip(QStringLiteral("Relatório de objetos"));
    actRelatorio->setStatusTip(QStringLiteral("Abre o relatório de objetos dos clientes."));
    connect(actRelatorio, &QAction::triggered, this, [this] { AbrirRelatorio(); });
}

TfrmClienteObjetoManutencaoAba::~TfrmClienteObjetoManutencaoAba() {
    AdotarControleCadastro(nullptr);
}

void TfrmClienteObjetoManutencaoAba::CarregarClientesObjetos() {
    platform::db::Connection conexao(framework::kDefinicaoConexao);
    framework::CarregarIdentificacoesCadastro(conexao, DefinicaoCatalogoClientes(), Clientes);
}

void TfrmClienteObjetoManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                           bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    Conexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    CarregarClientesObjetos();
    auto repositorio = std::make_shared<TRepositorioClienteObjetoRegistro>(*Conexao);
    auto controle = std::make_unique<framework::TControleCadastroTipado<TRegistroClienteObjeto>>(
        *this, Lista, repositorio, PodeExportar, false,
        [this](const TRegistroClienteObjeto& registro) -> IEditorCadastro* {
            TRegistroClienteObjeto r = registro;
            if (r.Codigo.isEmpty() && FClienteInicial > 0)
                r.ObjetoCliente.CodigoCliente = FClienteInicial;
            FClienteInicial = 0;
            auto* aba = new TfrmClienteObjetoCadastroAba(this);
            try {
                aba->Abrir(r, &Clientes, [this] { CarregarClientesObjetos(); });
            } catch (...) {
                delete aba;
                throw;
            }
            return aba;
        },
        [](IEditorCadastro& editor) {
            return dynamic_cast<TfrmClienteObjetoCadastroAba&>(editor).Ler();
        },
        [] { return NovoObjetoCliente(); }, ValidarRegistroObjeto, IdentificarObjetoCliente,
        DescreverObjetoCliente);
    auto* c = controle.get();
    ConfigurarComportamentoCadastro([c] { return c->PodeFecharAba(); },
                                    [c] { return c->OrientacaoFechamento(); });
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [c] { c->AtualizarAcoes(); });
    AdotarControleCadastro(std::move(controle));
    c->Iniciar();
}

TfrmClienteObjetoManutencaoAba* TfrmClienteObjetoManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmClienteObjetoManutencaoAba>(
        AOwner, kMenuObjetos);
}

TfrmClienteObjetoManutencaoAba* TfrmClienteObjetoManutencaoAba::IncluirParaCliente(QWidget* Janela,
                                                                                   int Cliente) {
    return framework::TfrmBasicaManutencao::AbrirRegistroPeloMenu<TfrmClienteObjetoManutencaoAba>(
        Janela, kMenuObjetos, QVariant(), [Cliente](TfrmClienteObjetoManutencaoAba* lista) {
            if (lista->cad_Novo->isEnabled())
                lista->FClienteInicial = Cliente;
        });
}

void TfrmClienteObjetoManutencaoAba::AbrirRelatorio() {
    if (!PodeFechar())
        return;
    QWidget* principal = framework::JanelaPrincipal();
    TfrmClienteObjetoRelatorio::AbrirPeloMenu<TfrmClienteObjetoRelatorio>(
        principal ? principal : window(), framework::UsuarioSessao(), kMenuObjetos);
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

int TfraSeletorObjetoCliente::BuscarRegistro() {
    Combo->setFocus();
    Combo->showPopup();
    return 0;
}

void TfraSeletorObjetoCliente::AbrirCadastro(QWidget* Janela, int Codigo) {
    if (Codigo != 0 || FClienteInicial < 1)
        framework::TfrmBasicaManutencao::AbrirRegistroPeloMenu<TfrmClienteObjetoManutencaoAba>(
            Janela, kMenuObjetos, Codigo != 0 ? QVariant(Codigo) : QVariant());
    else
        TfrmClienteObjetoManutencaoAba::IncluirParaCliente(Janela, FClienteInicial);
}

platform::report::ReportDefinition TdmRelatorioObjetosCliente::Modelo() {
    platform::report::ReportDefinition r;
    r.name = QStringLiteral("Modelo");
    auto& t = r.title;
    t.height = 12;
    t.Add(Element::Text(0, 0, 150, 6, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"),
                        Estilo(11, true)));
    t.Add(Element::Text(0, 6, 150, 5,
                        QStringLiteral("[DBEmpresa.EMP_ENDERECO] [DBEmpresa.EMP_NUMERO] "
                                       "[DBEmpresa.EMP_COMPLEMENTO]"),
                        Estilo(8)));
    t.Add(Element::Text(150, 0, 40, 5, QStringLiteral("[Date] [Time]"), Estilo(8))
              .Align(HAlign::Right));
    struct Coluna {
        double x, w;
        const char* titulo;
        const char* campo;
        const char* formato;
    };
    const Coluna colunas[] = {
        {0, 12, "ID", "[ID_CLIENTE_OBJETO]", ""},
        {12, 50, "Descrição do Objeto", "[DESCRICAO]", ""},
        {62, 25, "Modelo", "[MODELO]", ""},
        {87, 25, "Série", "[NU_SERIE]", ""},
        {112, 18, "Cadastro", "[DT_CADASTRO]", "dd/mm/yyyy"},
        {130, 10, "Ativo", "[SITUACAO_DESCR]", ""},
        {140, 50, "Cliente/Razão Social", "[CLI_RAZAOSOCIAL]", ""},
    };
    auto& h = r.pageHeader;
    h.height = 18;
    h.Add(Element::Text(0, 0, 190, 6, QStringLiteral("RELATÓRIO DE OBJETOS"), Estilo(11, true))
              .Align(HAlign::Center));
    h.Add(Element::Text(0, 6, 190, 5, QStringLiteral("[Titulo]"), Estilo(8)).Align(HAlign::Center));
    platform::report::DataBand d;
    d.dataset = QStringLiteral("DBClienteObjeto");
    d.detail.height = 5;
    for (const Coluna& c : colunas) {
        h.Add(Element::Text(c.x, 12, c.w, 5, QString::fromUtf8(c.titulo), Estilo(7, true)));
        Element e = Element::Text(c.x, 0, c.w, 5, QString::fromLatin1(c.campo), Estilo(7));
        if (*c.formato)
            e.Format(QString::fromLatin1(c.formato));
        d.detail.Add(e);
    }
    h.Add(Element::Line(0, 17.5, 190, 17.5, 0.2));
    r.masters.push_back(std::move(d));
    r.pageFooter.height = 6;
    r.pageFooter.Add(Element::Text(0, 1, 100, 5, QStringLiteral("[NomeArquivo]"), Estilo(7)));
    r.pageFooter.Add(
        Element::Text(100, 1, 90, 5, QStringLiteral("Página [Page#] de [TotalPages#]"), Estilo(7))
            .Align(HAlign::Right));
    return r;
}

framework::TRelatorioPtr TdmRelatorioObjetosCliente::Carregar(
    const TDadosRelatorioObjetosCliente& D, const QString& Titulo) {
    auto empresa = std::make_shared<ReportDataset>(
        QStringLiteral("DBEmpresa"),
        QStringList{"EMP_RAZAOSOCIAL", "EMP_ENDERECO", "EMP_NUMERO", "EMP_COMPLEMENTO"});
    empresa->AppendRow({D.RazaoSocial, D.Endereco, D.Numero, D.Complemento});
    auto dados = std::make_shared<ReportDataset>(
        QStringLiteral("DBClienteObjeto"),
        QStringList{"ID_CLIENTE_OBJETO", "SITUACAO_DESCR", "DESCRICAO", "MODELO", "NU_SERIE",
                    "DT_CADASTRO", "CLI_RAZAOSOCIAL"});
    for (const TLinhaRelatorioObjetosCliente& l : D.Linhas)
        dados->AppendRow(
            {l.Codigo, l.Situacao, l.Descricao, l.Modelo, l.Serie, l.Cadastro, l.Cliente});
    auto r = std::make_shared<framework::TRelatorio>();
    r->Definicao = Modelo();
    r->Dados.Add(empresa).Add(dados);
    r->Dados.variables.insert(QStringLiteral("Titulo"), Titulo);
    r->Dados.variables.insert(QStringLiteral("NomeArquivo"), QStringLiteral("RelObjetos"));
    return r;
}

TfrmClienteObjetoRelatorio::TfrmClienteObjetoRelatorio(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent),
      FConsulta(
          std::make_unique<TConsultaRelatorioObjetosClienteFireDAC>(framework::kDefinicaoConexao)) {
    setObjectName(QStringLiteral("frmClienteObjetoRelatorio"));
    setWindowTitle(QStringLiteral("Objetos de Cliente"));
    auto* l = new QVBoxLayout(CamposFiltros);
    l->setContentsMargins(0, 0, 0, 0);
    const auto rotulo = [&](const QString& texto, QWidget* editor) {
        auto* r = new QLabel(texto, CamposFiltros);
        r->setBuddy(editor);
        l->addWidget(r);
        l->addWidget(editor);
    };
    chkPeriodo = new QCheckBox(QStringLiteral("Filtrar por período"), CamposFiltros);
    l->addWidget(chkPeriodo);
    edInicio = new platform::ui::TEditorData(CamposFiltros);
    edFim = new platform::ui::TEditorData(CamposFiltros);
    edInicio->DefinirData(QDate::currentDate());
    edFim->DefinirData(QDate::currentDate());
    rotulo(QStringLiteral("Data inicial"), edInicio);
    rotulo(QStringLiteral("Data final"), edFim);
    cbSituacao = new QComboBox(CamposFiltros);
    cbSituacao->addItems(
        {QStringLiteral("Todos"), QStringLiteral("Ativos"), QStringLiteral("Desativados")});
    rotulo(QStringLiteral("Situação"), cbSituacao);
    cbOrdem = new QComboBox(CamposFiltros);
    cbOrdem->addItems({QStringLiteral("Código"), QStringLiteral("Descrição"),
                       QStringLiteral("Cliente"), QStringLiteral("Cadastro")});
    rotulo(QStringLiteral("Ordenar por"), cbOrdem);
    cbCliente = new QComboBox(CamposFiltros);
    cbCliente->addItem(QStringLiteral("Todos os clientes"), 0);
    for (const TClienteRelatorioObjetosCliente& c : FConsulta->ConsultarClientes())
        cbCliente->addItem(QStringLiteral("%1 - %2").arg(c.Codigo).arg(c.Nome), c.Codigo);
    rotulo(QStringLiteral("Cliente"), cbCliente);
}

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
    QString t = QStringLiteral("Situação: ") + cbSituacao->currentText();
    if (chkPeriodo->isChecked())
        t += QStringLiteral(", cadastro entre %1 e %2")
                 .arg(edInicio->Data().toString(QStringLiteral("dd/MM/yyyy")),
                      edFim->Data().toString(QStringLiteral("dd/MM/yyyy")));
    return t;
}

framework::TRelatorioPtr TfrmClienteObjetoRelatorio::CriarRelatorio() {
    return FRelatorios.Carregar(ConsultarRelatorioObjetos(*FConsulta, Criterios()), Titulo());
}

}  // namespace registrations
