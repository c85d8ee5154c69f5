#include "nfse/telas/ui/frm_nfse_manutencao_aba.h"

#include "framework/common/core/basico.h"
#include "framework/forms/ui/barra_comandos_lista.h"
#include "framework/forms/ui/fra_filtro_cliente_periodo.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/app_info.h"
#include "framework/startup/core/app_log.h"
#include "nfse/editor/store/sessao_rps.h"
#include "nfse/editor/ui/frm_nfse_cadastro_aba.h"
#include "nfse/telas/core/emissao_lista_nfse.h"
#include "nfse/telas/store/emissao_lista_nfse_fx.h"
#include "nfse/telas/store/manutencao_rps.h"
#include "nfse/telas/ui/frm_nfse_cancelamento.h"
#include "nfse/telas/ui/frm_nfse_enviar_email.h"
#include "nfse/telas/ui/frm_rel_fechamento_nfse.h"
#include "platform/base/date_time.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/customers/ui/procura_cliente.h"
#include "registrations/registries/ui/editores_registro.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace nfse {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;
using platform::base::TDateTime;
namespace t = textos_lista_nfse;

namespace {

const QColor kCorEmitida(23, 100, 71);
const QColor kCorCancelada(171, 40, 54);
const QString kTituloAlertas = QStringLiteral("Alertas da NFS-e");

TDateTime ParaTDateTime(const QDate& d) {
    return d.isValid() ? platform::base::DateTimeToTDateTime(QDateTime(d, QTime(0, 0))) : 0;
}

// The error of a refused command: shown as a database error.
[[noreturn]] void Recusar(const QString& texto) {
    throw platform::db::DbError(texto);
}

// The end of a fiscal action, whatever its outcome: the wait window closed and, when given, the
// component's document list cleared.
struct TFimAcaoFiscal {
    IEmissaoListaNFSe* Documentos;
    ~TFimAcaoFiscal() {
        if (Documentos) {
            try {
                Documentos->Limpar();
            } catch (...) {
                // The action's own outcome is what the user is told.
            }
        }
        TMensagemControl::FecharAguardar();
    }
};

}  // namespace

TfrmNFSeManutencaoAba::TServicos& TfrmNFSeManutencaoAba::Servicos() {
    static TServicos s;
    return s;
}

void TfrmNFSeManutencaoAba::DefinirServicos(TServicos s) {
    Servicos() = std::move(s);
}

TfrmNFSeManutencaoAba::TfrmNFSeManutencaoAba(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaManutencao(parent), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmNFSeManutencaoAba"));
    setWindowTitle(QString::fromUtf8("Manutenção de Nota Fiscal de Serviço"));
    gridDados->DefinirColunas({{"ID_RPS", QStringLiteral("Nu. RPS"), 70},
                               {"ID_NFSE", QStringLiteral("#NFS-e"), 70},
                               {"DTHR_CADASTRO", QStringLiteral("Dt. Hr. Cadastro"), 120},
                               {"DTHR_EMISSAO", QString::fromUtf8("Dt. Hr. Emissão"), 120},
                               {"VLR_LIQUIDO", QStringLiteral("Total"), 90},
                               {"ID_CLIENTE", QStringLiteral("Cliente"), 200},
                               {"CLI_RAZAOSOCIAL", QString::fromUtf8("Razão Social"), 220},
                               {"CLI_CNPJCPF", QStringLiteral("CNPJ / CPF"), 130},
                               {"DTHR_CANCELAMENTO", QStringLiteral("Cancelamento"), 120}});
    DefinirSelecaoMultipla(true);
    gridDados->Modelo()->DefinirTextoCampo([this](int, int Campo, const QVariant& v) -> QString {
        const QString nome = Lista.FieldDef(Campo).name;
        if (nome.startsWith(QLatin1String("DTHR_")))
            return v.isNull() ? QStringLiteral(" ")
                              : v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
        if (nome == QLatin1String("CLI_CNPJCPF"))
            return v.toString().trimmed().isEmpty()
                       ? QStringLiteral(" ")
                       : framework::FormatarDocumentoCadastro(v.toString());
        if (nome == QLatin1String("ID_CLIENTE")) {
            if (v.isNull() || !FSessaoLeitura)
                return QStringLiteral(" ");
            const auto& clientes = FSessaoLeitura->Catalogo(TCatalogoRPS::crTomadores);
            const int codigo = clientes.FieldIndex(QStringLiteral("CLI_IDCLIENTE"));
            const int nomeCliente = clientes.FieldIndex(QStringLiteral("CLI_RAZAOSOCIAL"));
            for (int n = 0; codigo >= 0 && nomeCliente >= 0 && n < clientes.RecordCount(); ++n)
                if (clientes.ValueAt(n, codigo).toInt() == v.toInt())
                    return clientes.ValueAt(n, nomeCliente).toString().trimmed();
            return QStringLiteral(" ");
        }
        return QString();
    });
    gridDados->Modelo()->DefinirCorRegistro([this](int Posicao) {
        const int cancelamento = Lista.FieldIndex(QStringLiteral("DTHR_CANCELAMENTO"));
        const int nfse = Lista.FieldIndex(QStringLiteral("ID_NFSE"));
        if (cancelamento >= 0 && !Lista.ValueAt(Posicao, cancelamento).isNull())
            return kCorCancelada;
        if (nfse >= 0 && !Lista.ValueAt(Posicao, nfse).isNull())
            return kCorEmitida;
        return QColor();
    });
    ConstruirFiltros();
    ConstruirComandos();
    AdotarControleCadastro(
        std::make_unique<framework::TControleDaJanela<TfrmNFSeManutencaoAba>>(*this));
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarAcoes(); });
    connect(gridDados, &platform::ui::TGradeDados::selecaoAlterada, this,
            [this] { AtualizarAcoes(); });
}

TfrmNFSeManutencaoAba::~TfrmNFSeManutencaoAba() {
    FDestruindo = true;
}

void TfrmNFSeManutencaoAba::ConstruirFiltros() {
    framework::TOpcoesFiltroClientePeriodo opcoes;
    opcoes.Nome = QStringLiteral("pnFiltroNFSe");
    opcoes.RotuloPeriodo = QStringLiteral("De");
    opcoes.DicaProcuraCliente = QStringLiteral("Abre a pesquisa para selecionar cliente.");
    opcoes.NomeProcuraCliente = QStringLiteral("Buscar cliente");
    opcoes.FocarClienteAposProcura = true;
    opcoes.CriarCliente = [](QWidget* pai) { return new registrations::TLookupCodigo(pai); };
    opcoes.ProcurarCliente = registrations::ProcuraCliente(Servicos().ProcurarCliente);
    fraFiltro = new framework::TfraFiltroClientePeriodo(*this, std::move(opcoes));
    cbxCliente = static_cast<registrations::TLookupCodigo*>(fraFiltro->cbxCliente);
}

void TfrmNFSeManutencaoAba::ConstruirComandos() {
    const auto acao = [this](const char* nome, const QString& texto, const QString& dica) {
        auto* a = new QAction(texto, this);
        a->setObjectName(QString::fromLatin1(nome));
        a->setToolTip(texto);
        a->setStatusTip(dica);
        a->setEnabled(false);
        return a;
    };
    cad_Clonar = acao("cad_Clonar", QStringLiteral("Clonar NFS-e"),
                      QStringLiteral("Inicia uma nota de serviço com dados da nota selecionada."));
    btnEnviarNFSe = acao("btnEnviarNFSe", QStringLiteral("Enviar NFS-e"),
                         QString::fromUtf8("Inicia a transmissão da nota de serviço selecionada."));
    btnRecuperarAutorizacao =
        acao("btnRecuperarAutorizacao", QString::fromUtf8("Recuperar autorização"),
             QStringLiteral("Consulta a DPS na SEFIN e recupera a NFS-e autorizada."));
    btnCancelarNFSe =
        acao("btnCancelarNFSe", QStringLiteral("Cancelar NFS-e"),
             QString::fromUtf8("Inicia o cancelamento da nota de serviço selecionada."));
    btnVisualizarNFSe = acao("btnVisualizarNFSe", QStringLiteral("Visualizar NFS-e"),
                             QString::fromUtf8("Exibe a nota fiscal de serviço selecionada."));
    btnSalvarXML = acao("btnSalvarXML", QStringLiteral("Salvar XML"),
                        QStringLiteral("Grava o XML autorizado da NFS-e selecionada em arquivo."));
    btnEnviarEmail =
        acao("btnEnviarEmail", QStringLiteral("Enviar por e-mail"),
             QString::fromUtf8("Abre o envio da nota de serviço selecionada por e-mail."));
    btnFechamento =
        acao("btnFechamento", QStringLiteral("Fechamento"),
             QString::fromUtf8("Abre o relatório de fechamento das notas por data de emissão."));
    btnVerificarStatus = acao("btnVerificarStatus", QStringLiteral("Verificar status"),
                              QStringLiteral("Consulta a disponibilidade do serviço de NFS-e."));
    btnVerificarStatus->setText(QStringLiteral("Verificar Status"));

    // The command bar: after the base's record commands the copy, "Marcar Tudo" last; on the
    // bar's second row (one row of text buttons does not hold them all at 1366 pixels) the
    // fiscal commands, the XML and e-mail, the closing report.
    BarraFerramenta->insertAction(cad_MarcarTudo, cad_Clonar);
    BarraFerramenta->insertSeparator(cad_MarcarTudo);
    QToolBar* fiscal = framework::SegundaBarraFerramenta(*this);
    for (QAction* a : {btnEnviarNFSe, btnRecuperarAutorizacao, btnCancelarNFSe, btnVisualizarNFSe})
        fiscal->addAction(a);
    fiscal->addSeparator();
    for (QAction* a : {btnSalvarXML, btnEnviarEmail})
        fiscal->addAction(a);
    fiscal->addSeparator();
    fiscal->addAction(btnFechamento);
    const QList<QAction*> exportacoes = men_Utilitario->actions();
    QAction* primeiraExportacao = exportacoes.isEmpty() ? nullptr : exportacoes.first();
    men_Utilitario->insertAction(primeiraExportacao, btnVerificarStatus);
    men_Utilitario->insertSeparator(primeiraExportacao);

    // Every command's failure reaches the message service; the wait window never stays open.
    const auto ligar = [this](QAction* a, void (TfrmNFSeManutencaoAba::*f)()) {
        LigarComando(a, [this, f] { (this->*f)(); });
    };
    ligar(cad_Clonar, &TfrmNFSeManutencaoAba::ClonarClick);
    ligar(btnEnviarNFSe, &TfrmNFSeManutencaoAba::EnviarClick);
    ligar(btnRecuperarAutorizacao, &TfrmNFSeManutencaoAba::RecuperarClick);
    ligar(btnCancelarNFSe, &TfrmNFSeManutencaoAba::CancelarClick);
    ligar(btnVisualizarNFSe, &TfrmNFSeManutencaoAba::VisualizarClick);
    ligar(btnSalvarXML, &TfrmNFSeManutencaoAba::SalvarXMLClick);
    ligar(btnEnviarEmail, &TfrmNFSeManutencaoAba::EnviarEmailClick);
    ligar(btnFechamento, &TfrmNFSeManutencaoAba::FechamentoClick);
    ligar(btnVerificarStatus, &TfrmNFSeManutencaoAba::VerificarStatusClick);
}

void TfrmNFSeManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                  bool PodeExportar) {
    AbrirParaUsuario(Permissoes, PodeExportar, framework::UsuarioSessao().Codigo());
}

void TfrmNFSeManutencaoAba::AbrirParaUsuario(framework::TPermissoesCadastroSimples Permissoes,
                                             bool PodeExportar, int Usuario) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    FUsuarioCodigo = Usuario;
    FPersistencia = CriarManutencaoRPS(FDefinicao);
    FSessaoLeitura = CriarSessaoRPS(FDefinicao);
    CarregarClientes();
    ConfigurarExportacao(QStringLiteral("NFS-e"), PodeExportar);
    ConfigurarBusca(QStringLiteral("Número da NFS-e"), {});
    edBusca->setToolTip(
        QString::fromUtf8("O número da NFS-e tem precedência sobre cliente e período."));
    // The search box (the NFS-e number) and "Filtros" stay in view although the base declares
    // no search field here, which would hide the whole search bar.
    pnBusca->setVisible(true);
    btFiltros->setVisible(true);
    const QDate hoje = QDate::currentDate();
    RecarregarLista(0, 0, 0, hoje.addDays(-29), hoje);
}

void TfrmNFSeManutencaoAba::CarregarClientes() {
    const auto& origem = FSessaoLeitura->Catalogo(TCatalogoRPS::crTomadores, true);
    platform::db::MemoryTable opcoes;
    platform::db::MemoryField f;
    f.name = QStringLiteral("CODIGO");
    opcoes.AddField(f);
    f.name = QStringLiteral("DESCRICAO");
    opcoes.AddField(f);
    opcoes.Open();
    const int codigo = origem.FieldIndex(QStringLiteral("CLI_IDCLIENTE"));
    const int nome = origem.FieldIndex(QStringLiteral("CLI_RAZAOSOCIAL"));
    for (int n = 0; codigo >= 0 && nome >= 0 && n < origem.RecordCount(); ++n)
        opcoes.Append({origem.ValueAt(n, codigo), origem.ValueAt(n, nome).toString().trimmed()});
    cbxCliente->Carregar(opcoes);
}

QVariant TfrmNFSeManutencaoAba::Valor(const char* Campo) const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0 ||
        Lista.FieldIndex(QLatin1String(Campo)) < 0)
        return {};
    return Lista.Value(QLatin1String(Campo));
}

int TfrmNFSeManutencaoAba::CodigoSelecionado() const {
    return Valor("ID_RPS").toInt();
}

void TfrmNFSeManutencaoAba::RecarregarLista(int Codigo, int Numero, int Cliente,
                                            const QDate& Inicio, const QDate& Fim) {
    FPersistencia->CarregarLista(Lista, Numero, Cliente, ParaTDateTime(Inicio), ParaTDateTime(Fim));
    FNumeroAplicado = Numero;
    FClienteAplicado = Cliente;
    FInicioAplicado = Inicio;
    FFimAplicado = Fim;
    if (Numero < 1)
        IndicarPeriodoAplicado(Inicio, Fim);
    else
        IndicarPeriodoAplicado({}, {});
    if (Lista.FieldIndex(QStringLiteral("VLR_LIQUIDO")) >= 0)
        Lista.FieldDefRef(QStringLiteral("VLR_LIQUIDO")).displayFormat = QStringLiteral(",#0.00");
    gridDados->Recarregar();
    // The highest NFS-e first.
    const int coluna = 1;
    gridDados->Ordenar(coluna, Qt::DescendingOrder);
    if (Codigo > 0)
        Lista.Locate({QStringLiteral("ID_RPS")}, {Codigo});
    gridDados->Recarregar();
    AtualizarAcoes();
}

void TfrmNFSeManutencaoAba::RecarregarComFiltrosAplicados(int Codigo) {
    RecarregarLista(Codigo, FNumeroAplicado, FClienteAplicado, FInicioAplicado, FFimAplicado);
}

void TfrmNFSeManutencaoAba::AtualizarLinha(int Codigo) {
    FPersistencia->AtualizarRegistro(Lista, FNumeroAplicado, FClienteAplicado,
                                     ParaTDateTime(FInicioAplicado), ParaTDateTime(FFimAplicado),
                                     Codigo);
    gridDados->Recarregar();
    AtualizarAcoes();
}

bool TfrmNFSeManutencaoAba::ConsultarFiltros(int Cliente, const QDate& Inicio, const QDate& Fim) {
    const TConferenciaFiltroNFSe conferido =
        ConferirFiltrosNFSe(edBusca->text(), Cliente, Inicio, Fim);
    if (!conferido.Filtro) {
        TMensagemControl::ShowAviso(t::kTitulo, conferido.Aviso);
        return false;
    }
    const TFiltroListaNFSe& f = *conferido.Filtro;
    try {
        RecarregarLista(CodigoSelecionado(), f.Numero, f.Cliente, f.Inicio, f.Fim);
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(QStringLiteral("Busca de NFS-e"), platform::db::ErrorText(e));
        return false;
    }
    return true;
}

void TfrmNFSeManutencaoAba::ReaplicarBusca() {
    ConsultarFiltros(FClienteAplicado, FInicioAplicado, FFimAplicado);
}

void TfrmNFSeManutencaoAba::AtualizarClick() {
    ReaplicarBusca();
}

void TfrmNFSeManutencaoAba::ExibirPeriodoAplicado() {
    fraFiltro->Exibir({FClienteAplicado, FInicioAplicado, FFimAplicado});
}

void TfrmNFSeManutencaoAba::AlternarFiltrosClick() {
    if (pnFiltros->isVisible()) {
        CancelarFiltrosClick();
        return;
    }
    ExibirPeriodoAplicado();
    MostrarPainelFiltros(cbxCliente);
}

void TfrmNFSeManutencaoAba::LimparFiltrosClick() {
    fraFiltro->Limpar();
}

void TfrmNFSeManutencaoAba::AplicarFiltrosClick() {
    const framework::TFiltroClientePeriodo painel = fraFiltro->Valores();
    if (ConsultarFiltros(painel.Cliente, painel.Inicio, painel.Fim))
        CancelarFiltrosClick();
}

TEstadoListaNFSe TfrmNFSeManutencaoAba::EstadoAtual() const {
    TEstadoListaNFSe e;
    e.Livre = !FAcaoFiscalEmCurso && !CadastroExibido();
    e.Selecionado = Lista.Active() && CodigoSelecionado() > 0;
    e.Emitida = e.Selecionado && !Valor("ID_NFSE").isNull();
    e.Cancelada = e.Selecionado && !Valor("DTHR_CANCELAMENTO").isNull();
    e.TemXML = e.Selecionado && Valor("TEM_XML").toInt() != 0;
    e.DireitoIncluir = PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir);
    e.DireitoEditar = PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar);
    e.DireitoExcluir = PermiteAcaoCadastro(TAcaoCadastroSimples::csExcluir);
    e.AlteracaoIndeterminada = FAlteracaoIndeterminada;
    return e;
}

void TfrmNFSeManutencaoAba::AtualizarAcoes() {
    if (FDestruindo)
        return;
    const TEstadoListaNFSe e = EstadoAtual();
    AtualizarAcoesCadastro(ComandoNFSeHabilitado(TComandoNFSe::Novo, e),
                           ComandoNFSeHabilitado(TComandoNFSe::Editar, e),
                           ComandoNFSeHabilitado(TComandoNFSe::Excluir, e));
    const std::pair<QAction*, TComandoNFSe> comandos[] = {
        {cad_Clonar, TComandoNFSe::Clonar},
        {btnEnviarNFSe, TComandoNFSe::Enviar},
        {btnRecuperarAutorizacao, TComandoNFSe::Recuperar},
        {btnCancelarNFSe, TComandoNFSe::Cancelar},
        {btnVisualizarNFSe, TComandoNFSe::Visualizar},
        {btnSalvarXML, TComandoNFSe::SalvarXML},
        {btnEnviarEmail, TComandoNFSe::EnviarEmail},
        {btnFechamento, TComandoNFSe::Fechamento},
        {btnVerificarStatus, TComandoNFSe::VerificarStatus},
    };
    for (const auto& [acao, comando] : comandos)
        acao->setEnabled(ComandoNFSeHabilitado(comando, e));
}

bool TfrmNFSeManutencaoAba::Permitido(TComandoNFSe Comando) const {
    // The button's state is no right: the state and the right are checked here again.
    return ComandoNFSeHabilitado(Comando, EstadoAtual());
}

void TfrmNFSeManutencaoAba::NovoClick() {
    AbrirEdicao(0);
}

void TfrmNFSeManutencaoAba::EditarClick() {
    const int codigo = CodigoSelecionado();
    if (codigo > 0)
        AbrirEdicao(codigo);
}

void TfrmNFSeManutencaoAba::AbrirEdicao(int Codigo) {
    if (FEditor || CadastroExibido() || FAcaoFiscalEmCurso)
        return;
    // The right is checked here again, whatever the button's state.
    if (!PermiteAcaoCadastro(Codigo == 0 ? TAcaoCadastroSimples::csIncluir
                                         : TAcaoCadastroSimples::csEditar))
        return;
    FEditor = new TfrmNFSeCadastroAba(this);
    try {
        FEditor->Abrir(Codigo, FUsuarioCodigo, CriarSessaoRPS(FDefinicao), true);
        MostrarCadastro(
            FEditor, [this] { SalvarEdicao(); }, [this] { EncerrarEdicao(); });
    } catch (...) {
        delete FEditor.data();
        FEditor = nullptr;
        AtualizarAcoes();
        throw;
    }
    AtualizarAcoes();
}

void TfrmNFSeManutencaoAba::EncerrarEdicao() {
    EncerrarCadastro();
    FEditor = nullptr;
    AtualizarAcoes();
}

void TfrmNFSeManutencaoAba::SalvarEdicao() {
    if (!FEditor)
        return;
    FEditor->Salvar();
    if (!FEditor || !FEditor->ResultadoOK())
        return;
    const int codigo = FEditor->CodigoRetorno();
    EncerrarEdicao();
    try {
        AtualizarLinha(codigo);
    } catch (const std::exception& e) {
        ExibirEstado(t::kGravadoAtualize + platform::db::ErrorText(e));
    }
}

bool TfrmNFSeManutencaoAba::PodeFechar() const {
    if (FAcaoFiscalEmCurso)
        return false;
    return framework::TfrmBasicaManutencao::PodeFechar();
}

QString TfrmNFSeManutencaoAba::OrientacaoFechamento() const {
    if (FAcaoFiscalEmCurso)
        return t::kAguardeTermino;
    return framework::TfrmBasicaManutencao::OrientacaoFechamento();
}

void TfrmNFSeManutencaoAba::ConferirSelecao(int Codigo, bool Emitida) {
    std::optional<TLinhaConferidaNFSe> linha;
    if (Codigo > 0) {
        RecarregarComFiltrosAplicados(Codigo);
        if (CodigoSelecionado() == Codigo)
            linha = TLinhaConferidaNFSe{!Valor("ID_NFSE").isNull(),
                                        !Valor("DTHR_CANCELAMENTO").isNull()};
    }
    try {
        ConferirSelecaoNFSe(Codigo, Emitida, linha);
    } catch (const ESelecaoNFSe& e) {
        Recusar(QString::fromUtf8(e.what()));
    }
}

void TfrmNFSeManutencaoAba::MudancaDeEstado(const TStatusComponenteNFSe& Estado) {
    if (!Estado.EmEspera) {
        TMensagemControl::FecharAguardar();
    } else {
        framework::RegistrarLogInfo(QStringLiteral("TNFEletronica.FxNFeStatusChange: %1 - %2")
                                        .arg(Estado.Ambiente, Estado.Mensagem));
        TMensagemControl::ShowAguardar(Estado.Ambiente + QStringLiteral("   - ") + Estado.Mensagem,
                                       0, 0);
    }
    QApplication::processEvents();
}

void TfrmNFSeManutencaoAba::ExecutarAcaoFiscal(
    const std::function<void(IEmissaoListaNFSe&)>& Acao) {
    if (CadastroExibido() || OperacaoFiscalNFSeEmCurso()) {
        TMensagemControl::ShowAviso(t::kTitulo, t::kOperacaoEmAndamento);
        return;
    }
    IEmissaoListaNFSe* emissao =
        Servicos().Emissao ? Servicos().Emissao() : EmissaoListaNFSeDaSessao();
    if (!emissao)
        Recusar(QString::fromUtf8("O módulo de emissão de NFS-e não está disponível."));
    TReservaOperacaoFiscalNFSe reserva;
    FAcaoFiscalEmCurso = true;
    gridDados->setEnabled(false);
    pnBusca->setEnabled(false);
    emissao->DefinirEventos([this](const TStatusComponenteNFSe& e) { MudancaDeEstado(e); },
                            [](const QString& linha) { framework::RegistrarLogInfo(linha); });
    AtualizarAcoes();
    // Restores the tab in every case, also when the action raises.
    struct Restaurar {
        TfrmNFSeManutencaoAba& aba;
        IEmissaoListaNFSe& emissao;
        ~Restaurar() {
            emissao.DefinirEventos({}, {});
            aba.FAcaoFiscalEmCurso = false;
            aba.gridDados->setEnabled(true);
            aba.pnBusca->setEnabled(true);
            aba.AtualizarAcoes();
        }
    } restaurar{*this, *emissao};
    Acao(*emissao);
}

void TfrmNFSeManutencaoAba::Visualizar(IEmissaoListaNFSe& Emissao, int Codigo, bool Cancelada) {
    const QString xml = FPersistencia->ObterXML(Codigo, QString());
    Emissao.Visualizar(xml, Cancelada);
}

void TfrmNFSeManutencaoAba::EnviarClick() {
    if (!Permitido(TComandoNFSe::Enviar))
        return;
    const int codigo = CodigoSelecionado();
    ExecutarAcaoFiscal([this, codigo](IEmissaoListaNFSe& emissao) {
        ConferirSelecao(codigo, false);
        const TFimAcaoFiscal fim{nullptr};
        bool autorizada = false;
        bool gravada = false;
        try {
            emissao.Configurar();
            TResultadoEmissaoNFSe r;
            try {
                r = emissao.Emitir(codigo);
                autorizada = gravada = AutorizacaoConfirmada(r);
            } catch (const EAutorizacaoNFSeNaoGravada&) {
                autorizada = true;
                gravada = false;
                throw;
            }
            if (!r.MensagensErros.isEmpty())
                throw platform::db::DbError(r.MensagensErros);
            if (!r.MensagensAlertas.isEmpty() && !autorizada)
                TMensagemControl::ShowAviso(kTituloAlertas, r.MensagensAlertas);
            if (r.Sucesso && autorizada) {
                const QString divergencias = emissao.ConferirRTC(codigo, r.XMLNFSe);
                RecarregarComFiltrosAplicados(codigo);
                if (!r.MensagensAlertas.isEmpty()) {
                    try {
                        TMensagemControl::ShowAviso(kTituloAlertas, r.MensagensAlertas);
                    } catch (const std::exception& e) {
                        TMensagemControl::ShowAviso(kTituloAlertas,
                                                    QStringLiteral("NFS-e autorizada e gravada. ") +
                                                        platform::db::ErrorText(e));
                    }
                }
                if (!divergencias.isEmpty())
                    TMensagemControl::ShowAviso(QStringLiteral("Conferencia RTC"),
                                                MensagemConferenciaRTC(divergencias));
                Visualizar(emissao, codigo, false);
            }
        } catch (const framework::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            throw platform::db::DbError(
                MensagemFalhaEnvioNFSe(autorizada, gravada, platform::db::ErrorText(e)));
        }
        emissao.Limpar();
        RecarregarComFiltrosAplicados(codigo);
    });
}

void TfrmNFSeManutencaoAba::RecuperarClick() {
    if (!Permitido(TComandoNFSe::Recuperar))
        return;
    const int codigo = CodigoSelecionado();
    ExecutarAcaoFiscal([this, codigo](IEmissaoListaNFSe& emissao) {
        const TFimAcaoFiscal fim{&emissao};
        ConferirSelecao(codigo, false);
        emissao.Configurar();
        emissao.RecuperarAutorizacao(codigo);
        RecarregarComFiltrosAplicados(codigo);
        TMensagemControl::ShowInformacao(
            t::kTitulo, QStringLiteral("Autorizacao recuperada da SEFIN e gravada no RPS."));
    });
}

void TfrmNFSeManutencaoAba::CancelarClick() {
    if (!Permitido(TComandoNFSe::Cancelar))
        return;
    const int codigo = CodigoSelecionado();
    const QString numero = Valor("ID_NFSE").toString();
    ExecutarAcaoFiscal([this, codigo, numero](IEmissaoListaNFSe& emissao) {
        const TFimAcaoFiscal fim{nullptr};
        ConferirSelecao(codigo, true);
        emissao.Configurar();
        // A request sent before whose answer was never recorded: its outcome is asked first.
        if (FPersistencia->CancelamentoPendente(codigo) > 0) {
            const QString xml = FPersistencia->ObterXML(codigo, QString());
            if (FPersistencia->ResolverCancelamentoPendente(codigo,
                                                            emissao.ConsultarCancelamento(xml)) ==
                TDesfechoCancelamentoPendente::Gravado) {
                RecarregarComFiltrosAplicados(codigo);
                TMensagemControl::ShowInformacao(
                    QStringLiteral("Aviso!"),
                    QStringLiteral("Cancelamento confirmado pela SEFIN e gravado no RPS."));
                return;
            }
        }
        TNFSeCancelamentoRetorno retorno;
        if (!TfrmNFSEcancelamento::CancelarNFSe(this, numero, retorno))
            return;
        ConferirSelecao(codigo, true);
        const QString xml = FPersistencia->ObterXML(codigo, QString());
        const QString versao = framework::VersaoAplicativo();
        FPersistencia->ReservarCancelamento(codigo);
        const TResultadoCancelamentoNFSe r =
            emissao.Cancelar(xml, versao, retorno.Motivo, retorno.Justificativa);
        // Without an answer the service may have registered it: the marker stays, and the next
        // "Cancelar NFS-e" asks the service before anything is sent again.
        if (!r.Sucesso && r.SemResposta)
            throw platform::db::DbError(
                r.Erros + QStringLiteral("\r\n  A SEFIN nao respondeu ao pedido de cancelamento."
                                         "\r\n  Use Cancelar NFS-e novamente para consulta-lo."));
        if (!r.Sucesso)
            FPersistencia->LiberarCancelamento(codigo);
        if (!r.Erros.isEmpty())
            throw platform::db::DbError(r.Erros);
        if (!r.Alertas.isEmpty())
            TMensagemControl::ShowAviso(kTituloAlertas, r.Alertas);
        if (!r.Sucesso) {
            TMensagemControl::ShowInformacao(
                QStringLiteral("Aviso!"), QString::fromUtf8("Cancelamento não pode ser efetuado!"));
            return;
        }
        try {
            FPersistencia->GravarCancelamento(codigo, r);
        } catch (const std::exception& e) {
            // The marker stays: the next "Cancelar NFS-e" asks the service and records it.
            throw platform::db::DbError(
                QStringLiteral("  A SEFIN confirmou o cancelamento, mas nao foi possivel grava-lo."
                               "\r\n  Use Cancelar NFS-e novamente para grava-lo:\r\n  ") +
                platform::db::ErrorText(e));
        }
        RecarregarComFiltrosAplicados(codigo);
        TMensagemControl::ShowInformacao(QStringLiteral("Aviso!"),
                                         QStringLiteral("NFS-e cancelada com sucesso!"));
    });
}

void TfrmNFSeManutencaoAba::VisualizarClick() {
    if (!Permitido(TComandoNFSe::Visualizar))
        return;
    const int codigo = CodigoSelecionado();
    const bool cancelada = !Valor("DTHR_CANCELAMENTO").isNull();
    ExecutarAcaoFiscal([this, codigo, cancelada](IEmissaoListaNFSe& emissao) {
        const TFimAcaoFiscal fim{nullptr};
        emissao.Configurar();
        Visualizar(emissao, codigo, cancelada);
    });
}

void TfrmNFSeManutencaoAba::EnviarEmailClick() {
    if (!Permitido(TComandoNFSe::EnviarEmail))
        return;
    if (gridDados->QuantidadeSelecionada() > 1)
        Recusar(QStringLiteral("Selecione apenas uma NFS-e para enviar por e-mail."));
    const int codigo = CodigoSelecionado();
    const QString email = Valor("CLI_EMAIL").toString().trimmed();
    ExecutarAcaoFiscal([this, codigo, email](IEmissaoListaNFSe& emissao) {
        const TFimAcaoFiscal fim{&emissao};
        emissao.Configurar();
        TfrmNFSeEnviarEmail dialogo(this, emissao);
        dialogo.FXML = FPersistencia->ObterXML(codigo, QString());
        dialogo.FEmailDestinatario = email;
        dialogo.exec();
    });
}

void TfrmNFSeManutencaoAba::VerificarStatusClick() {
    if (!Permitido(TComandoNFSe::VerificarStatus))
        return;
    ExecutarAcaoFiscal([](IEmissaoListaNFSe& emissao) {
        const TFimAcaoFiscal fim{nullptr};
        emissao.Configurar();
        const TResultadoVerificacaoNFSe r = emissao.VerificarStatus();
        if (!r.Erros.isEmpty())
            throw platform::db::DbError(r.Erros);
        if (!r.Alertas.isEmpty())
            TMensagemControl::ShowAviso(kTituloAlertas, r.Alertas);
        TMensagemControl::ShowInformacao(
            QStringLiteral("Aviso"),
            r.Sucesso ? QString::fromUtf8("Webservice em operação!")
                      : QString::fromUtf8(
                            "Webservice indisponível ou retorno em branco, tente novamente!"));
    });
}

void TfrmNFSeManutencaoAba::SalvarXMLClick() {
    const int codigo = CodigoSelecionado();
    if (!ComandoNFSeHabilitado(TComandoNFSe::SalvarXML, EstadoAtual()) || codigo <= 0)
        Recusar(QString::fromUtf8("A NFS-e selecionada não possui XML autorizado."));
    const QString proposto = QStringLiteral("NFSe-%1.xml").arg(Valor("ID_NFSE").toString());
    QString arquivo;
    if (Servicos().SalvarArquivoXML) {
        arquivo = Servicos().SalvarArquivoXML(proposto);
    } else {
        QFileDialog dialogo(this, QStringLiteral("Salvar XML da NFS-e"), proposto,
                            QStringLiteral("Arquivo XML (*.xml)"));
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setDefaultSuffix(QStringLiteral("xml"));
        if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
            arquivo = dialogo.selectedFiles().constFirst();
    }
    if (arquivo.isEmpty())
        return;
    FPersistencia->ObterXML(codigo, arquivo);
    TMensagemControl::ShowInformacao(QStringLiteral("Aviso"),
                                     QStringLiteral("XML salvo em \"%1\".").arg(arquivo));
}

void TfrmNFSeManutencaoAba::FechamentoClick() {
    if (!Permitido(TComandoNFSe::Fechamento))
        return;
    if (Servicos().AbrirFechamento) {
        Servicos().AbrirFechamento(window(), kMenuNFSe);
        return;
    }
    // The NFS-e menu item's right governs the report too.
    framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmRelFechamentoNFSe>(
        window(), framework::UsuarioSessao(), kMenuNFSe);
}

void TfrmNFSeManutencaoAba::ExcluirClick() {
    const int codigo = CodigoSelecionado();
    if (!ComandoNFSeHabilitado(TComandoNFSe::Excluir, EstadoAtual()) || codigo <= 0)
        return;
    if (TMensagemControl::ShowCaixa(QStringLiteral("Excluir o RPS selecionado e seus itens?"),
                                    t::kTitulo,
                                    framework::MB_PERGUNTA_NAO_PADRAO) != framework::mrYes)
        return;
    const TResultadoGravacaoRPS r = FPersistencia->Excluir(codigo);
    if (r.Estado == TEstadoGravacaoRPS::rpsConfirmado) {
        if (!r.Mensagem.isEmpty())
            TMensagemControl::ShowAviso(t::kTitulo,
                                        QString::fromUtf8("Exclusão confirmada. ") + r.Mensagem);
        try {
            AtualizarLinha(codigo);
        } catch (const std::exception& e) {
            TMensagemControl::ShowAviso(
                t::kTitulo,
                QString::fromUtf8("RPS excluído. Atualize a lista. ") + platform::db::ErrorText(e));
        }
        return;
    }
    FAlteracaoIndeterminada =
        FAlteracaoIndeterminada || r.Estado == TEstadoGravacaoRPS::rpsIndeterminado;
    AtualizarAcoes();
    TMensagemControl::ShowAviso(t::kTitulo, r.Mensagem);
}

void TfrmNFSeManutencaoAba::ClonarClick() {
    const int codigo = CodigoSelecionado();
    if (!ComandoNFSeHabilitado(TComandoNFSe::Clonar, EstadoAtual()) || codigo <= 0 ||
        gridDados->QuantidadeSelecionada() > 1)
        Recusar(QStringLiteral("Selecione apenas uma NFS-e para clonar."));
    if (TMensagemControl::ShowCaixa(
            QString::fromUtf8("Deseja criar uma cópia da NFS-e selecionada?"),
            QString::fromUtf8("Confirmação"),
            framework::MB_PERGUNTA_NAO_PADRAO) != framework::mrYes)
        return;
    const TResultadoGravacaoRPS r = FPersistencia->Clonar(codigo, FUsuarioCodigo);
    if (r.Estado == TEstadoGravacaoRPS::rpsConfirmado) {
        if (!r.Mensagem.isEmpty())
            TMensagemControl::ShowAviso(t::kTitulo,
                                        QStringLiteral("Clonagem confirmada. ") + r.Mensagem);
        try {
            AtualizarLinha(r.Codigo);
        } catch (const std::exception& e) {
            TMensagemControl::ShowAviso(t::kTitulo,
                                        QStringLiteral("RPS %1 criado. Atualize a lista. %2")
                                            .arg(r.Codigo)
                                            .arg(platform::db::ErrorText(e)));
            return;
        }
        if (!Lista.Locate({QStringLiteral("ID_RPS")}, {r.Codigo}))
            TMensagemControl::ShowInformacao(
                QStringLiteral("Aviso"),
                QStringLiteral("RPS %1 criado. Consulte pela data de cadastro para localizar a "
                               "cópia.")
                    .arg(r.Codigo));
        gridDados->Recarregar();
        AtualizarAcoes();
        return;
    }
    FAlteracaoIndeterminada =
        FAlteracaoIndeterminada || r.Estado == TEstadoGravacaoRPS::rpsIndeterminado;
    AtualizarAcoes();
    TMensagemControl::ShowAviso(t::kTitulo, r.Mensagem);
}

}  // namespace nfse
