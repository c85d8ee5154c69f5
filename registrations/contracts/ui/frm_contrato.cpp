#include "registrations/contracts/ui/frm_contrato.h"

#include "framework/cadastro/store/controle_gravacao_cadastro.h"
#include "framework/cadastro/store/repositorio_identificacao_cadastro.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/connection.h"
#include "platform/report/display_format.h"
#include "platform/report/report_dataset.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/contracts/store/repositorio_contrato.h"
#include "registrations/customers/ui/frm_cliente_busca.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace registrations {

using framework::IEditorCadastro;
using framework::TCampoBusca;
using framework::TModoBusca;
using platform::base::Currency;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::ReportDataset;
using platform::report::TextStyle;

namespace {

constexpr int kLimiteObservacaoContrato = 1000;

QString TextoMoeda(const Currency& v) {
    return platform::report::FormatFloat(QStringLiteral(",#0.00##"), v,
                                         platform::base::TFormatSettings::Brazilian());
}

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

TfrmContratoCadastroAba::TfrmContratoCadastroAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmContratoCadastroAba"));
    SetTudoMaisculo(false);
    auto* campos = new QFormLayout(tbsDados);
    edCodigo = new QLineEdit(tbsDados);
    edCodigo->setEnabled(false);
    edCodigo->setFixedWidth(80);
    fraCliente = new TfraSeletorCliente(tbsDados);
    edInicio = new platform::ui::TEditorData(tbsDados);
    edFim = new platform::ui::TEditorData(tbsDados);
    edValor = new QLineEdit(tbsDados);
    edValor->setAlignment(Qt::AlignRight);
    edValor->setFixedWidth(140);
    chkAtivo = new QCheckBox(QStringLiteral("Ativo"), tbsDados);
    edObservacao = new QPlainTextEdit(tbsDados);
    edObservacao->setTabChangesFocus(true);
    edObservacao->setFixedHeight(100);
    connect(edObservacao, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = edObservacao->toPlainText();
        if (t.size() > kLimiteObservacaoContrato) {
            const QSignalBlocker b(edObservacao);
            edObservacao->setPlainText(t.left(kLimiteObservacaoContrato));
            edObservacao->moveCursor(QTextCursor::End);
        }
    });
    connect(edValor, &QLineEdit::editingFinished, this, [this] {
        if (const auto v = platform::base::LerValorDigitado(edValor->text()))
            edValor->setText(TextoMoeda(*v));
    });
    campos->addRow(QStringLiteral("Código"), edCodigo);
    campos->addRow(QStringLiteral("Cliente *"), fraCliente);
    campos->addRow(QStringLiteral("Data inicial *"), edInicio);
    campos->addRow(QStringLiteral("Data final"), edFim);
    campos->addRow(QStringLiteral("Valor do contrato"), edValor);
    campos->addRow(QString(), chkAtivo);
    campos->addRow(QStringLiteral("Observação"), edObservacao);

    platform::db::MemoryField f;
    f.name = QStringLiteral("ID_CLIENTE");
    f.type = platform::db::FieldType::Integer;
    DadosCliente.AddField(f);
    DadosCliente.Open();
    DadosCliente.Append({QVariant()});
}

void TfrmContratoCadastroAba::Abrir(const TRegistroContrato& Registro,
                                    platform::db::MemoryTable* Clientes,
                                    std::function<void()> RecarregarClientes) {
    FCadastro = Registro.Contrato.Cadastro;
    FRecarregarClientes = std::move(RecarregarClientes);
    DadosCliente.SetValue(QStringLiteral("ID_CLIENTE"), Registro.Contrato.Cliente > 0
                                                            ? QVariant(Registro.Contrato.Cliente)
                                                            : QVariant());
    fraCliente->DefinirCamposLista(QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"));
    fraCliente->ConfigurarCatalogo(&DadosCliente, QStringLiteral("ID_CLIENTE"), Clientes,
                                   [this](QObject*) {
                                       if (FRecarregarClientes)
                                           FRecarregarClientes();
                                   },
                                   {});
    edCodigo->setText(Registro.Codigo);
    lbCodigo->setText(Registro.Codigo);
    edInicio->DefinirData(Registro.Contrato.Inicio.isValid() ? Registro.Contrato.Inicio.date()
                                                             : QDate());
    edFim->DefinirData(Registro.Contrato.Fim.isValid() ? Registro.Contrato.Fim.date() : QDate());
    edValor->setText(TextoMoeda(Registro.Valor));
    edObservacao->setPlainText(Registro.Observacao);
    chkAtivo->setChecked(Registro.Descricao == QLatin1String("S"));
}

void TfrmContratoCadastroAba::AtualizarAoAtivarAba() {
    framework::TfrmBasicaCadastroAba::AtualizarAoAtivarAba();
    fraCliente->AtualizarLista();
}

TRegistroContrato TfrmContratoCadastroAba::Ler() const {
    TRegistroContrato r;
    r.Codigo = edCodigo->text().trimmed();
    r.Contrato.Cliente = DadosCliente.Value(QStringLiteral("ID_CLIENTE")).toInt();
    r.Contrato.Cadastro = FCadastro;
    if (!edInicio->Vazio())
        r.Contrato.Inicio = QDateTime(edInicio->Data(), QTime(0, 0));
    if (!edFim->Vazio())
        r.Contrato.Fim = QDateTime(edFim->Data(), QTime(0, 0));
    r.Valor = platform::base::LerValorDigitado(edValor->text()).value_or(Currency());
    r.Observacao = edObservacao->toPlainText();
    r.Descricao = chkAtivo->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    return r;
}

TfrmContratoManutencaoAba::TfrmContratoManutencaoAba(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmContratoManutencaoAba"));
    setWindowTitle(QStringLiteral("Contratos"));
    gridDados->DefinirColunas({{"CODIGO", QStringLiteral("Código"), 90},
                               {"CLIENTE_NOME", QStringLiteral("Cliente"), 255},
                               {"ATIVO_DESCR", QStringLiteral("Ativo"), 65},
                               {"DT_INICIO", QStringLiteral("Início"), 110},
                               {"DT_FINAL", QStringLiteral("Fim"), 110},
                               {"VALOR", QStringLiteral("Valor"), 110}});
    men_Utilitario->addSeparator();
    actRelatorio = men_Utilitario->addAction(QStringLiteral("Relatório"));
    actRelatorio->setToolTip(QStringLiteral("Relatório de contratos"));
    actRelatorio->setStatusTip(QStringLiteral("Abre o relatório dos contratos cadastrados."));
    connect(actRelatorio, &QAction::triggered, this, [this] { AbrirRelatorio(); });
}

TfrmContratoManutencaoAba::~TfrmContratoManutencaoAba() {
    AdotarControleCadastro(nullptr);
}

void TfrmContratoManutencaoAba::CarregarClientesContrato() {
    platform::db::Connection conexao(framework::kDefinicaoConexao);
    framework::CarregarIdentificacoesCadastro(conexao, DefinicaoCatalogoClientes(), Clientes);
}

QString TfrmContratoManutencaoAba::Descrever(const TRegistroContrato& Registro) const {
    QString nome;
    const int i = Clientes.Find({QStringLiteral("CODIGO")}, {Registro.Contrato.Cliente});
    if (i >= 0)
        nome = Clientes.ValueAt(i, Clientes.FieldIndex(QStringLiteral("DESCRICAO")))
                   .toString()
                   .trimmed();
    return DescreverContrato(Registro, nome);
}

void TfrmContratoManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                      bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    Conexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    CarregarClientesContrato();
    auto repositorio = std::make_shared<TRepositorioContratoRegistro>(*Conexao);
    auto controle = std::make_unique<framework::TControleCadastroTipado<TRegistroContrato>>(
        *this, Lista, repositorio, PodeExportar, false,
        [this](const TRegistroContrato& registro) -> IEditorCadastro* {
            auto* aba = new TfrmContratoCadastroAba(this);
            try {
                aba->Abrir(registro, &Clientes, [this] { CarregarClientesContrato(); });
            } catch (...) {
                delete aba;
                throw;
            }
            return aba;
        },
        [](IEditorCadastro& editor) {
            return dynamic_cast<TfrmContratoCadastroAba&>(editor).Ler();
        },
        [] { return NovoContrato(); }, PrepararContrato, ContratoIdentificado,
        [this](const TRegistroContrato& r) { return Descrever(r); });
    auto* c = controle.get();
    ConfigurarComportamentoCadastro([c] { return c->PodeFecharAba(); },
                                    [c] { return c->OrientacaoFechamento(); });
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [c] { c->AtualizarAcoes(); });
    AdotarControleCadastro(std::move(controle));
    c->Iniciar();
    // The registry's own search fields replace the framework's code and description.
    ConfigurarBusca(QStringLiteral("Buscar por código ou cliente"),
                    {TCampoBusca::Criar(QStringLiteral("CODIGO"), QStringLiteral("Código"),
                                        TModoBusca::bmInteiroExato, QStringLiteral("0000"), true),
                     TCampoBusca::Criar(QStringLiteral("CLIENTE_NOME"), QStringLiteral("Cliente"),
                                        TModoBusca::bmContem, QString(), true)},
                    true, true, {});
}

TfrmContratoManutencaoAba* TfrmContratoManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmContratoManutencaoAba>(
        AOwner, kMenuContratos);
}

void TfrmContratoManutencaoAba::AbrirRelatorio() {
    if (!PodeFechar())
        return;
    QWidget* principal = framework::JanelaPrincipal();
    TfrmRelContrato::AbrirPeloMenu<TfrmRelContrato>(principal ? principal : window(),
                                                    framework::UsuarioSessao(), kMenuContratos);
}

platform::report::ReportDefinition TdmRelatorioContratos::Modelo() {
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
    t.Add(Element::Text(150, 0, 40, 5, QStringLiteral("[Date]"), Estilo(8))
              .Format(QStringLiteral("dd/mm/yy"))
              .Align(HAlign::Right));
    t.Add(Element::Text(150, 5, 40, 5, QStringLiteral("[Time]"), Estilo(8))
              .Format(QStringLiteral("hh:mm"))
              .Align(HAlign::Right));
    struct Coluna {
        double x, w;
        const char* titulo;
        const char* campo;
        const char* formato;
    };
    const Coluna colunas[] = {
        {0, 10, "ID", "[ID_CONTRATO]", ""},
        {10, 50, "Cliente/Razão Social", "[CLI_RAZAOSOCIAL]", ""},
        {60, 17, "Cadastro", "[DT_CADASTRO]", "dd/mm/yyyy"},
        {77, 17, "Início", "[DT_INICIO]", "dd/mm/yyyy"},
        {94, 17, "Termino", "[DT_FINAL]", "dd/mm/yyyy"},
        {111, 11, "Ativo", "[ATIVO_DESCR]", ""},
        {122, 17, "Vlr Contrato", "[VALOR_CONTRATO]", ",0.00"},
        {139, 17, "Produtos", "[VL_TTITEM]", ",0.00"},
        {156, 17, "Serviços", "[VL_TTSERVICO]", ",0.00"},
        {173, 17, "Saldo", "[calc_Saldo]", ",0.00"},
    };
    auto& h = r.pageHeader;
    h.height = 18;
    h.Add(Element::Text(0, 0, 190, 6, QStringLiteral("RELAÇÃO DE CONTRATOS"), Estilo(11, true))
              .Align(HAlign::Center));
    h.Add(Element::Text(0, 6, 190, 5, QStringLiteral("[Titulo]"), Estilo(8)).Align(HAlign::Center));
    platform::report::DataBand d;
    d.dataset = QStringLiteral("DBContrato");
    d.detail.height = 5;
    for (const Coluna& c : colunas) {
        const bool valor = QByteArray(c.formato).startsWith(',');
        Element titulo =
            Element::Text(c.x, 12, c.w, 5, QString::fromUtf8(c.titulo), Estilo(7, true));
        Element campo = Element::Text(c.x, 0, c.w, 5, QString::fromLatin1(c.campo), Estilo(7));
        if (*c.formato)
            campo.Format(QString::fromLatin1(c.formato));
        if (valor) {
            titulo.Align(HAlign::Right);
            campo.Align(HAlign::Right);
        }
        h.Add(titulo);
        d.detail.Add(campo);
    }
    h.Add(Element::Line(0, 17.5, 190, 17.5, 0.2));
    r.masters.push_back(std::move(d));
    for (const auto& [nome, campo] :
         {std::pair{"TotalContratos", "VALOR_CONTRATO"}, std::pair{"TotalProdutos", "VL_TTITEM"},
          std::pair{"TotalServicos", "VL_TTSERVICO"}, std::pair{"SaldoFinal", "calc_SaldoFinal"}}) {
        platform::report::Aggregate a;
        a.name = QString::fromLatin1(nome);
        a.field = QString::fromLatin1(campo);
        a.dataset = QStringLiteral("DBContrato");
        r.aggregates.push_back(a);
    }
    auto& s = r.summary;
    s.height = 28;
    s.Add(Element::Line(0, 1, 190, 1, 0.3));
    s.Add(Element::Text(0, 2, 80, 5, QStringLiteral("RESUMO"), Estilo(9, true)));
    double y = 8;
    for (const auto& [rotulo, total] : {std::pair{"Total dos Contratos......:", "[TotalContratos]"},
                                        std::pair{"Venda de mercadorias.....:", "[TotalProdutos]"},
                                        std::pair{"Serviços prestados.......:", "[TotalServicos]"},
                                        std::pair{"SALDO FINAL..............:", "[SaldoFinal]"}}) {
        s.Add(Element::Text(0, y, 60, 5, QString::fromUtf8(rotulo), Estilo(8, true)));
        s.Add(Element::Text(60, y, 35, 5, QString::fromLatin1(total), Estilo(8))
                  .Format(QStringLiteral(",0.00"))
                  .Align(HAlign::Right));
        y += 5;
    }
    r.pageFooter.height = 6;
    r.pageFooter.Add(Element::Text(0, 1, 100, 5, QStringLiteral("[NomeArquivo]"), Estilo(7)));
    r.pageFooter.Add(
        Element::Text(100, 1, 90, 5, QStringLiteral("Página [Page#] de [TotalPages#]"), Estilo(7))
            .Align(HAlign::Right));
    return r;
}

framework::TRelatorioPtr TdmRelatorioContratos::Carregar(const TDadosRelatorioContratos& D,
                                                         const QString& Titulo) {
    auto empresa = std::make_shared<ReportDataset>(
        QStringLiteral("DBEmpresa"),
        QStringList{"EMP_RAZAOSOCIAL", "EMP_ENDERECO", "EMP_NUMERO", "EMP_COMPLEMENTO"});
    empresa->AppendRow({D.RazaoSocial.left(255), D.Endereco.left(255), D.Numero.left(255),
                        D.Complemento.left(255)});
    auto dados = std::make_shared<ReportDataset>(
        QStringLiteral("DBContrato"),
        QStringList{"ID_CONTRATO", "CLI_RAZAOSOCIAL", "DT_CADASTRO", "DT_INICIO", "DT_FINAL",
                    "ATIVO_DESCR", "VL_TTITEM", "VL_TTSERVICO", "VALOR_CONTRATO", "calc_Saldo",
                    "calc_SaldoFinal"});
    for (const TLinhaRelatorioContratos& l : D.Linhas)
        dados->AppendRow({l.Codigo, l.Cliente.left(255), l.Cadastro, l.Inicio, l.Fim,
                          l.Situacao.left(255), QVariant::fromValue(l.Produtos),
                          QVariant::fromValue(l.Servicos), QVariant::fromValue(l.ValorContrato),
                          QVariant::fromValue(l.ValorContrato - l.Servicos),
                          QVariant::fromValue(l.ValorContrato - l.Produtos - l.Servicos)});
    auto r = std::make_shared<framework::TRelatorio>();
    r->Definicao = Modelo();
    r->Dados.Add(empresa).Add(dados);
    r->Dados.variables.insert(QStringLiteral("Titulo"), Titulo);
    r->Dados.variables.insert(QStringLiteral("NomeArquivo"), QStringLiteral("RelContratos"));
    return r;
}

TfrmRelContrato::TfrmRelContrato(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent),
      FConsulta(
          std::make_unique<TConsultaRelatorioContratosFireDAC>(framework::kDefinicaoConexao)) {
    setObjectName(QStringLiteral("frmRelContrato"));
    setWindowTitle(QStringLiteral("Contratos"));
    auto* l = new QVBoxLayout(CamposFiltros);
    l->setContentsMargins(0, 0, 0, 0);
    const auto rotulo = [&](const QString& texto, QWidget* editor) {
        auto* r = new QLabel(texto, CamposFiltros);
        r->setBuddy(editor);
        l->addWidget(r);
        l->addWidget(editor);
    };
    cbCliente = new QComboBox(CamposFiltros);
    cbCliente->addItem(QStringLiteral("Todos os clientes"), 0);
    for (const TClienteRelatorioContratos& c : FConsulta->ConsultarClientes())
        cbCliente->addItem(QStringLiteral("%1 - %2").arg(c.Codigo).arg(c.Nome), c.Codigo);
    cbCliente->setCurrentIndex(0);
    rotulo(QStringLiteral("Cliente"), cbCliente);
    cbSituacao = new QComboBox(CamposFiltros);
    cbSituacao->addItems({QStringLiteral("Todos"), QStringLiteral("Vencidos"),
                          QStringLiteral("Ativos"), QStringLiteral("Desativados")});
    rotulo(QStringLiteral("Situação"), cbSituacao);
    cbPeriodo = new QComboBox(CamposFiltros);
    cbPeriodo->addItems({QStringLiteral("Cadastro"), QStringLiteral("Início"),
                         QStringLiteral("Término"), QStringLiteral("Entrada da OS")});
    rotulo(QStringLiteral("Período de"), cbPeriodo);
    cbOrdem = new QComboBox(CamposFiltros);
    cbOrdem->addItems({QStringLiteral("Código"), QStringLiteral("Cliente")});
    cbOrdem->setCurrentIndex(1);
    rotulo(QStringLiteral("Ordenar por"), cbOrdem);
    chkPeriodo = new QCheckBox(QStringLiteral("Filtrar por período"), CamposFiltros);
    l->addWidget(chkPeriodo);
    edInicio = new platform::ui::TEditorData(CamposFiltros);
    edFim = new platform::ui::TEditorData(CamposFiltros);
    edInicio->DefinirData(QDate::currentDate());
    edFim->DefinirData(QDate::currentDate());
    rotulo(QStringLiteral("Data inicial"), edInicio);
    rotulo(QStringLiteral("Data final"), edFim);
}

TCriteriosContratos TfrmRelContrato::Criterios() const {
    TCriteriosContratos k;
    k.Cliente = cbCliente->currentData().toInt();
    if (!edInicio->Vazio())
        k.Inicio = QDateTime(edInicio->Data(), QTime(0, 0));
    if (!edFim->Vazio())
        k.Fim = QDateTime(edFim->Data(), QTime(0, 0));
    k.Situacao = cbSituacao->currentIndex();
    k.TipoPeriodo = cbPeriodo->currentIndex();
    k.Ordem = cbOrdem->currentIndex();
    k.FiltrarPeriodo = chkPeriodo->isChecked();
    return k;
}

QString TfrmRelContrato::Titulo() const {
    QString t = QStringLiteral("Situação: ") + cbSituacao->currentText();
    if (chkPeriodo->isChecked())
        t += QStringLiteral(", %1 entre %2 e %3")
                 .arg(cbPeriodo->currentText(),
                      edInicio->Data().toString(QStringLiteral("dd/MM/yyyy")),
                      edFim->Data().toString(QStringLiteral("dd/MM/yyyy")));
    return t;
}

framework::TRelatorioPtr TfrmRelContrato::CriarRelatorio() {
    const TDadosRelatorioContratos d = ConsultarRelatorioContratos(*FConsulta, Criterios());
    if (d.Linhas.isEmpty())
        throw framework::ERelatorio(kNenhumContrato);
    return FRelatorio.Carregar(d, Titulo());
}

}  // namespace registrations
