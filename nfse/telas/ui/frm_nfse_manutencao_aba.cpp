// "Manutenção de Nota Fiscal de Serviço": the list of the RPS by its filters, the state of its
// commands and the embedded edit tab.
#include "nfse/telas/ui/frm_nfse_manutencao_aba.h"

#include "framework/forms/ui/barra_comandos_lista.h"
#include "framework/forms/ui/fra_filtro_cliente_periodo.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "nfse/editor/store/sessao_rps.h"
#include "nfse/editor/ui/frm_nfse_cadastro_aba.h"
#include "nfse/telas/store/manutencao_rps.h"
#include "platform/base/date_time.h"
#include "platform/db/errors.h"
#include "platform/ui/grade_dados.h"
#include "registrations/registries/ui/editores_registro.h"

#include <QLineEdit>
#include <QPushButton>

namespace nfse {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;
using platform::base::TDateTime;
namespace t = textos_lista_nfse;

namespace {

// A valid date becomes its midnight and an invalid one 0, so the end of a period is passed on as
// the start of its last day.
TDateTime ParaTDateTime(const QDate& d) {
    return d.isValid() ? platform::base::DateTimeToTDateTime(QDateTime(d, QTime(0, 0))) : 0;
}

}  // namespace

// One set for the whole program, created at the first call and returned by reference, so a
// replacement is seen by tabs already open.
TfrmNFSeManutencaoAba::TServicos& TfrmNFSeManutencaoAba::Servicos() {
    static TServicos s;
    return s;
}

void TfrmNFSeManutencaoAba::DefinirServicos(TServicos s) {
    // The whole set is replaced: a function left empty in s does not keep its earlier value.
    Servicos() = std::move(s);
}

// Only the window is built here. FPersistencia and FSessaoLeitura stay null until
// AbrirParaUsuario, so the list cannot be loaded before that call.
TfrmNFSeManutencaoAba::TfrmNFSeManutencaoAba(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaManutencao(parent), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmNFSeManutencaoAba"));
    setWindowTitle(QString::fromUtf8("Manutenção de Nota Fiscal de Serviço"));
    ConstruirGrade();
    ConstruirFiltros();
    ConstruirComandos();
    AdotarControleCadastro(
        std::make_unique<framework::TControleDaJanela<TfrmNFSeManutencaoAba>>(*this));
    // The state of the commands depends on the current row, so a change of focus or of selection
    // computes it again.
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarAcoes(); });
    connect(gridDados, &platform::ui::TGradeDados::selecaoAlterada, this,
            [this] { AtualizarAcoes(); });
}

TfrmNFSeManutencaoAba::~TfrmNFSeManutencaoAba() {
    // Set before the members and child widgets are torn down, so that a grid signal in that phase
    // finds AtualizarAcoes returning at once instead of reading the list.
    FDestruindo = true;
}

void TfrmNFSeManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                  bool PodeExportar) {
    AbrirParaUsuario(Permissoes, PodeExportar, framework::UsuarioSessao().Codigo());
}

void TfrmNFSeManutencaoAba::AbrirParaUsuario(framework::TPermissoesCadastroSimples Permissoes,
                                             bool PodeExportar, int Usuario) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    FUsuarioCodigo = Usuario;
    // Both are created before the calls below: CarregarClientes reads through FSessaoLeitura and
    // RecarregarLista through FPersistencia.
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
    // Today and the 29 days before it make 30 days, both ends counted: opened on the 30th, the
    // list starts on the 1st of that month. The zeros stand for no row to find, no NFS-e number
    // and no customer.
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
    // A missing column has a negative index; the condition then skips the loop and leaves the
    // options empty.
    for (int n = 0; codigo >= 0 && nome >= 0 && n < origem.RecordCount(); ++n)
        opcoes.Append({origem.ValueAt(n, codigo), origem.ValueAt(n, nome).toString().trimmed()});
    cbxCliente->Carregar(opcoes);
}

// Reads from the current row. A closed or empty list, no current row or an unknown column gives an
// invalid QVariant, which toInt() turns into 0 and isNull() reports as null, so callers need no
// check of their own.
QVariant TfrmNFSeManutencaoAba::Valor(const char* Campo) const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0 ||
        Lista.FieldIndex(QLatin1String(Campo)) < 0)
        return {};
    return Lista.Value(QLatin1String(Campo));
}

// 0 means that no row is selected, which is why callers test for a code above 0.
int TfrmNFSeManutencaoAba::CodigoSelecionado() const {
    return Valor("ID_RPS").toInt();
}

void TfrmNFSeManutencaoAba::RecarregarLista(int Codigo, int Numero, int Cliente,
                                            const QDate& Inicio, const QDate& Fim) {
    // Loaded before the filters are stored: if this throws, the applied fields still hold the
    // previous filters.
    FPersistencia->CarregarLista(Lista, Numero, Cliente, ParaTDateTime(Inicio), ParaTDateTime(Fim));
    FNumeroAplicado = Numero;
    FClienteAplicado = Cliente;
    FInicioAplicado = Inicio;
    FFimAplicado = Fim;
    // A number of 1 or more takes precedence over the period, so the period indication is then
    // blanked.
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
    // Done after the sort, and followed by a second reload so that the grid takes up the list's
    // new position. A Codigo that is not in the result is simply not found, and no error is raised
    // here.
    if (Codigo > 0)
        Lista.Locate({QStringLiteral("ID_RPS")}, {Codigo});
    gridDados->Recarregar();
    AtualizarAcoes();
}

// Uses the stored filters and not the contents of the panel or search box, so edits not yet
// applied have no effect.
void TfrmNFSeManutencaoAba::RecarregarComFiltrosAplicados(int Codigo) {
    RecarregarLista(Codigo, FNumeroAplicado, FClienteAplicado, FInicioAplicado, FFimAplicado);
}

// Brings a single record up to date without loading the list again, so the applied filters stay as
// they are.
void TfrmNFSeManutencaoAba::AtualizarLinha(int Codigo) {
    FPersistencia->AtualizarRegistro(Lista, FNumeroAplicado, FClienteAplicado,
                                     ParaTDateTime(FInicioAplicado), ParaTDateTime(FFimAplicado),
                                     Codigo);
    gridDados->Recarregar();
    AtualizarAcoes();
}

// The search box and the given filters are checked together. A refusal shows its notice and leaves
// the list alone; true means that the list was loaded, which AplicarFiltrosClick relies on.
bool TfrmNFSeManutencaoAba::ConsultarFiltros(int Cliente, const QDate& Inicio, const QDate& Fim) {
    const TConferenciaFiltroNFSe conferido =
        ConferirFiltrosNFSe(edBusca->text(), Cliente, Inicio, Fim);
    if (!conferido.Filtro) {
        TMensagemControl::ShowAviso(t::kTitulo, conferido.Aviso);
        return false;
    }
    const TFiltroListaNFSe& f = *conferido.Filtro;
    try {
        // The row selected before the search becomes current again if it is still in the new
        // result.
        RecarregarLista(CodigoSelecionado(), f.Numero, f.Cliente, f.Inicio, f.Fim);
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(QStringLiteral("Busca de NFS-e"), platform::db::ErrorText(e));
        return false;
    }
    return true;
}

void TfrmNFSeManutencaoAba::ReaplicarBusca() {
    // Customer and period come from the applied filters but the number from the search box as it
    // stands, so a number just typed counts while panel edits not applied do not.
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
    // The panel opens with the filters in force, dropping values typed earlier but never applied.
    ExibirPeriodoAplicado();
    MostrarPainelFiltros(cbxCliente);
}

void TfrmNFSeManutencaoAba::LimparFiltrosClick() {
    // Only the panel is cleared; the list and its applied filters stay until they are applied.
    fraFiltro->Limpar();
}

void TfrmNFSeManutencaoAba::AplicarFiltrosClick() {
    const framework::TFiltroClientePeriodo painel = fraFiltro->Valores();
    // After a refusal or a loading error the panel stays open, with its values there to be
    // corrected.
    if (ConsultarFiltros(painel.Cliente, painel.Inicio, painel.Fim))
        CancelarFiltrosClick();
}

// Gathers the lock, the selected row and the rights that ComandoNFSeHabilitado judges by. The
// facts about the row require Selecionado, so without a row they are all false. A row with ID_NFSE
// filled and DTHR_CANCELAMENTO null is Emitida but not Cancelada.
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
    // Taken once, so that all the commands are judged on the same state.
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
    // Without a selection the code is 0, which AbrirEdicao would take as a request for a new RPS.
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
        // The editor gets a session of its own, apart from FSessaoLeitura, which serves this tab's
        // customer list.
        FEditor->Abrir(Codigo, FUsuarioCodigo, CriarSessaoRPS(FDefinicao), true);
        MostrarCadastro(
            FEditor, [this] { SalvarEdicao(); }, [this] { EncerrarEdicao(); });
    } catch (...) {
        // An editor that failed to open must not remain, or the first check of this method would
        // refuse later openings. The error still goes on to the caller.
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
    // Last, because the commands depend on CadastroExibido(), which belongs to the edit just
    // ended.
    AtualizarAcoes();
}

void TfrmNFSeManutencaoAba::SalvarEdicao() {
    if (!FEditor)
        return;
    FEditor->Salvar();
    // FEditor is tested again because it is a QPointer and becomes null if the tab was destroyed
    // during Salvar(). Without an OK result the edit stays open.
    if (!FEditor || !FEditor->ResultadoOK())
        return;
    // Read before EncerrarEdicao, which sets FEditor to null.
    const int codigo = FEditor->CodigoRetorno();
    EncerrarEdicao();
    // The RPS is already saved by now, so a failure to refresh its row is shown as a state text
    // and not as a failed save.
    try {
        AtualizarLinha(codigo);
    } catch (const std::exception& e) {
        ExibirEstado(t::kGravadoAtualize + platform::db::ErrorText(e));
    }
}

bool TfrmNFSeManutencaoAba::PodeFechar() const {
    // A running fiscal action refuses the closing before the base is asked. OrientacaoFechamento
    // tests the same flag first, so the guidance matches the refusal.
    if (FAcaoFiscalEmCurso)
        return false;
    return framework::TfrmBasicaManutencao::PodeFechar();
}

QString TfrmNFSeManutencaoAba::OrientacaoFechamento() const {
    if (FAcaoFiscalEmCurso)
        return t::kAguardeTermino;
    return framework::TfrmBasicaManutencao::OrientacaoFechamento();
}

}  // namespace nfse
