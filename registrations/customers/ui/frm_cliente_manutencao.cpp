/*
 * Runs the customer list tab and the commands started from it. The selected row supplies the
 * customer code; new, edit and clone open a single card, held in FEditor, whose save is confirmed
 * here and followed by a reload of the list. Blocking runs the same save flow without showing a
 * card. Saves have three outcomes: rejected, confirmed, or undetermined, and an undetermined block
 * locks the list's editing commands until the list is refreshed. Abrir has to come before the
 * other commands, as it creates the connection that the list and the monthly purchases are read
 * through.
 */
#include "registrations/customers/ui/frm_cliente_manutencao.h"

#include "framework/cadastro/core/versao_lista_cadastro.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/grade_dados.h"
#include "registrations/customers/core/fluxo_gravacao_ficha_cliente.h"
#include "registrations/customers/store/persistencia_ficha_cliente.h"
#include "registrations/customers/ui/frm_cliente_cadastro.h"
#include "registrations/customers/ui/frm_previa_relatorio_armas_cliente.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace registrations {

using framework::TAcaoCadastroSimples;
using framework::TConfirmacaoCadastro;
using framework::TMensagemControl;

namespace {

// The key of the list's version counter. Reading and incrementing must use the same one, or a save
// would go unnoticed by whoever compares versions.
const QString kRegistroClientes = QStringLiteral("Clientes");
// The spaces at both ends separate it from the message it is appended to and from the error text
// that follows.
const QString kNaoAtualizouLista = QStringLiteral(" Não foi possível atualizar a lista. ");

// Holds the opener of the firearms list for the whole program, created on first use. While it is
// empty, RelacaoArmasClick shows the built-in preview.
std::function<void(QWidget*, int)>& RelacaoArmas() {
    static std::function<void(QWidget*, int)> abrir;
    return abrir;
}

// Same pattern for the persistence factory; while it is empty, NovaPersistencia builds the regular
// one.
TfrmClienteManutencao::TFabricaPersistencia& FabricaPersistencia() {
    static TfrmClienteManutencao::TFabricaPersistencia fabrica;
    return fabrica;
}

// An exception must not cross Qt's signal delivery: it is shown here.
void ExecutarComando(const std::function<void()>& Comando) {
    // EAbort ends the command with no message, since its handler is empty and comes first. Other
    // standard exceptions are shown as an error and the window carries on.
    try {
        Comando();
    } catch (const framework::EAbort&) {
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

// Only an explicit yes counts; whatever else the box returns is taken as a refusal.
bool Perguntar(const QString& Pergunta) {
    return TMensagemControl::ShowCaixa(Pergunta, kTituloClientes,
                                       framework::MB_PERGUNTA_NAO_PADRAO) == framework::mrYes;
}

// Forwards the framework's commands to the list window. It keeps a plain reference, so it must not
// outlive the window; the window's destructor drops it for that reason.
class TControleClientes : public framework::IControleCadastro {
public:
    explicit TControleClientes(TfrmClienteManutencao& Janela) : FJanela(Janela) {}
    void NovoClick() override { FJanela.NovoClick(); }
    void EditarClick() override { FJanela.EditarClick(); }
    void ExcluirClick() override { FJanela.ExcluirClick(); }
    void AtualizarClick() override { FJanela.AtualizarClick(); }
    void AtualizarAcoes() override { FJanela.AtualizarAcoes(); }
    // The tab may close only while no card is open, so an edit in progress is not lost with it.
    bool PodeFecharAba() const override { return !FJanela.Editor(); }
    QString OrientacaoFechamento() const override { return framework::kOrientacaoFechamentoPadrao; }

private:
    TfrmClienteManutencao& FJanela;
};

}  // namespace

// Reading side of the counter that ConfirmarFicha advances after a confirmed save; comparing two
// readings tells whether the list has changed in between.
std::uint64_t VersaoListaClientes() {
    return framework::VersaoListaCadastro(kRegistroClientes);
}

std::uint64_t IncrementarVersaoListaClientes() {
    return framework::IncrementarVersaoListaCadastro(kRegistroClientes);
}

// Replaces the opener for all customer list windows, including those already open, as it is looked
// up at each click. An empty function brings back the built-in preview.
void TfrmClienteManutencao::DefinirRelacaoArmas(std::function<void(QWidget*, int)> Abrir) {
    RelacaoArmas() = std::move(Abrir);
}

// Takes effect from the next persistence created; those already handed out are not affected. An
// empty factory restores the default.
void TfrmClienteManutencao::DefinirFabricaPersistencia(TFabricaPersistencia Fabrica) {
    FabricaPersistencia() = std::move(Fabrica);
}

// Builds the window only; no data is read until Abrir.
TfrmClienteManutencao::TfrmClienteManutencao(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmClienteManutencao"));
    setWindowTitle(QStringLiteral("Clientes"));
    gridDados->DefinirColunas({{"CLI_IDCLIENTE", QStringLiteral("Código"), 80},
                               {"CLI_RAZAOSOCIAL", QStringLiteral("Nome ou razão social"), 285},
                               {"CLI_NOMEFANTASIA", QStringLiteral("Nome fantasia"), 180},
                               {"CLI_CNPJCPF", QStringLiteral("CPF/CNPJ"), 130},
                               {"CLI_SITUACAO", QStringLiteral("Situação"), 70}});

    // The list on the first page, a customer's purchases of a month on "&2 Detalhes".
    pgPaginas = new QTabWidget(this);
    pgPaginas->setObjectName(QStringLiteral("pgPaginas"));
    // replaceWidget returns the layout item that held the grid, and the caller owns it. Only that
    // item is deleted: the grid itself lives on and becomes the first page.
    delete layout()->replaceWidget(gridDados, pgPaginas);
    pgPaginas->addTab(gridDados, QStringLiteral("&1 Lista"));
    tbsDetalhes = new QWidget(pgPaginas);
    auto* detalhes = new QVBoxLayout(tbsDetalhes);
    auto* mes = new QHBoxLayout;
    mes->addWidget(new QLabel(QStringLiteral("Mês :"), tbsDetalhes));
    cbMes = new QComboBox(tbsDetalhes);
    cbMes->setObjectName(QStringLiteral("cbMes"));
    // The order matters: the index is the month minus one, so Janeiro is 0 and Dezembro is 11.
    for (const char* nome : {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho",
                             "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"})
        cbMes->addItem(QString::fromUtf8(nome));
    // Adding the first item selected Janeiro, so the selection is cleared. This comes before the
    // signal is connected and triggers no query; the month is chosen when the details page is
    // first shown.
    cbMes->setCurrentIndex(-1);
    mes->addWidget(cbMes);
    mes->addStretch(1);
    detalhes->addLayout(mes);
    grdCompras = new platform::ui::TGradeDados(Compras, tbsDetalhes);
    grdCompras->setObjectName(QStringLiteral("grdCompras"));
    grdCompras->DefinirColunas({{"VEN_SITUACAO", QStringLiteral("Situação"), 80},
                                {"VEN_USUNOME", QStringLiteral("Vendedor"), 200},
                                {"VEN_DATA", QStringLiteral("Data"), 120},
                                {"VEN_VLRCOMPRA", QStringLiteral("Valor R$"), 100}});
    detalhes->addWidget(grdCompras, 1);
    pgPaginas->addTab(tbsDetalhes, QStringLiteral("&2 Detalhes"));
    // Purchases are read only when the details page comes to the front, so moving through the list
    // costs no query.
    connect(pgPaginas, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (pgPaginas->widget(pagina) == tbsDetalhes)
            ExecutarComando([this] { ExibirCompras(); });
    });
    connect(cbMes, &QComboBox::currentIndexChanged, this,
            [this] { ExecutarComando([this] { AtualizarCompras(); }); });

    // Builds a menu action from a hint of the form "short text|long text": the part before the bar
    // becomes the tooltip, the rest the status tip. An empty hint, as in cad_Sincronizar, sets
    // neither.
    auto acao = [this](const QString& texto, const QString& dica, const char* nome) {
        auto* a = new QAction(texto, this);
        a->setObjectName(QString::fromLatin1(nome));
        if (!dica.isEmpty()) {
            a->setToolTip(dica.section(QLatin1Char('|'), 0, 0));
            a->setStatusTip(dica.section(QLatin1Char('|'), 1));
        }
        return a;
    };
    cad_Clonar = acao(QStringLiteral("Clonar cliente"),
                      QStringLiteral("Clonar cliente|Inicia um novo cadastro com dados do cliente "
                                     "selecionado."),
                      "cad_Clonar");
    cad_Sincronizar =
        acao(QStringLiteral("Marcar para sincronização"), QString(), "cad_Sincronizar");
    cad_RelacaoArmas = acao(QStringLiteral("Relação de armamentos"),
                            QStringLiteral("Relação de armamentos|Abre a relação vinculada ao "
                                           "cliente selecionado."),
                            "cad_RelacaoArmas");
    men_Utilitario->addSeparator();
    men_Utilitario->addAction(cad_Clonar);
    men_Utilitario->addAction(cad_Sincronizar);
    men_Utilitario->addAction(cad_RelacaoArmas);
    connect(cad_Clonar, &QAction::triggered, this,
            [this] { ExecutarComando([this] { ClonarClick(); }); });
    connect(cad_Sincronizar, &QAction::triggered, this,
            [this] { ExecutarComando([this] { SincronizarClick(); }); });
    connect(cad_RelacaoArmas, &QAction::triggered, this,
            [this] { ExecutarComando([this] { RelacaoArmasClick(); }); });
    // The inherited delete action stands for blocking here. Only its texts change; the click still
    // arrives at ExcluirClick.
    cad_Excluir->setText(QStringLiteral("Bloquear cliente"));
    cad_Excluir->setToolTip(QStringLiteral("Bloquear cliente"));
    cad_Excluir->setStatusTip(QStringLiteral("Inicia o bloqueio do cliente selecionado."));
    // The commands depend on the selected row, so they are re-evaluated whenever another row gets
    // the focus.
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarAcoes(); });
}

TfrmClienteManutencao::~TfrmClienteManutencao() {
    // The base destructor takes the list's grid out of its page.
    disconnect(pgPaginas, nullptr, this, nullptr);
    // A month change signalled during teardown would otherwise run AtualizarCompras on members
    // that are already destroyed.
    disconnect(cbMes, nullptr, this, nullptr);
    // Drops the control while the object it refers to is still whole.
    AdotarControleCadastro(nullptr);
}

void TfrmClienteManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                  bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    // RecarregarLista and AtualizarCompras use this connection for as long as the window exists.
    FConexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    // Read once per opening. It hides the firearms action here and is handed to each card as its
    // ExibirArmas argument.
    FExibirArmas = EmpresaComercializaArmas(*FConexao);
    cad_RelacaoArmas->setVisible(FExibirArmas);
    ConfigurarExportacao(QStringLiteral("Clientes"), PodeExportar);
    using framework::TCampoBusca;
    using framework::TModoBusca;
    // Code and birthday month are matched as exact integers, the other fields by containing the
    // text. TELEFONES and MESANIVERSARIO can be searched although the grid shows no column for
    // them.
    ConfigurarBusca(
        QStringLiteral("Buscar por código, nome ou CPF/CNPJ"),
        {TCampoBusca::Criar(QStringLiteral("CLI_IDCLIENTE"), QStringLiteral("Código"),
                            TModoBusca::bmInteiroExato, QString(), true)
             .EmDestaque(),
         TCampoBusca::Criar(QStringLiteral("CLI_RAZAOSOCIAL"),
                            QStringLiteral("Nome ou razão social"), TModoBusca::bmContem, QString(),
                            true)
             .EmDestaque(),
         TCampoBusca::Criar(QStringLiteral("CLI_NOMEFANTASIA"), QStringLiteral("Nome fantasia"),
                            TModoBusca::bmContem, QString(), true),
         TCampoBusca::Criar(QStringLiteral("CLI_CNPJCPF"), QStringLiteral("CPF/CNPJ"),
                            TModoBusca::bmContem, QString(), true),
         TCampoBusca::Criar(QStringLiteral("TELEFONES"), QStringLiteral("Telefones"),
                            TModoBusca::bmContem, QString(), true),
         TCampoBusca::Criar(QStringLiteral("MESANIVERSARIO"), QStringLiteral("Mês de aniversário"),
                            TModoBusca::bmInteiroExato, QString(), false)},
        true, true, {});
    AdotarControleCadastro(std::make_unique<TControleClientes>(*this));
    // The same condition as in TControleClientes: closing waits until the card is gone.
    ConfigurarComportamentoCadastro([this] { return !FEditor; },
                                    [] { return framework::kOrientacaoFechamentoPadrao; });
    // Comes last because the reload needs the connection, reapplies the search configured above
    // and updates the actions by the permissions.
    AtualizarClick();
}

TfrmClienteManutencao* TfrmClienteManutencao::AbrirPeloMenu(QWidget* AOwner) {
    return framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmClienteManutencao>(AOwner,
                                                                                 kMenuClientes);
}

// Opens the list from another window and goes straight to a card: Codigo 0 starts a new customer,
// another value edits that one. Returns null when the user lacks the permission or no list can be
// used.
TfrmClienteManutencao* TfrmClienteManutencao::AbrirPeloSeletor(QWidget* Janela, int Codigo) {
    framework::TPermissoesCadastroSimples permissoes;
    bool podeExportar = false;
    if (!framework::PermissoesMenuUsuario(kMenuClientes, permissoes, podeExportar))
        return nullptr;
    // AbrirFicha does not check permissions itself, so the right one is tested here: with Codigo 0
    // it is csIncluir, otherwise csEditar.
    if (!permissoes.Contem(Codigo == 0 ? TAcaoCadastroSimples::csIncluir
                                       : TAcaoCadastroSimples::csEditar))
        return nullptr;
    QWidget* aberta = nullptr;
    // An open list qualifies only without a card and without an unconfirmed block, the two states
    // in which AbrirFicha returns without doing anything.
    const bool nova = framework::PodeAbrirNovaAba(staticMetaObject, aberta, [](QWidget* w) {
        auto* lista = qobject_cast<TfrmClienteManutencao*>(w);
        return lista && !lista->Editor() && !lista->ExclusaoIndeterminada();
    });
    if (nova) {
        auto* janela = new TfrmClienteManutencao(Janela);
        // If loading the list or opening the card throws, the new window is destroyed before the
        // exception goes on, so no half-opened tab stays behind.
        try {
            janela->Abrir(permissoes, podeExportar);
            janela->Exibir();
            janela->AbrirFicha(Codigo);
        } catch (...) {
            delete janela;
            throw;
        }
        return janela;
    }
    // Null when no usable list came back, and the caller then gets null too.
    auto* lista = qobject_cast<TfrmClienteManutencao*>(aberta);
    if (!lista)
        return nullptr;
    // The tab is brought forward first, so that the card opens in view.
    if (auto* principal = framework::JanelaPrincipal())
        principal->AtivarAba(lista);
    lista->show();
    lista->AbrirFicha(Codigo);
    return lista;
}

// Gives each operation a persistence of its own. It is shared because the caller and the save
// flow, or the card, hold it at the same time.
std::shared_ptr<TPersistenciaFichaCliente> TfrmClienteManutencao::NovaPersistencia(
    int Usuario) const {
    if (FabricaPersistencia())
        return FabricaPersistencia()(Usuario);
    return std::make_shared<TPersistenciaFichaCliente>(framework::kDefinicaoConexao, Usuario);
}

// The card and the blocking flow both take this value, so the two work under the same setting.
bool TfrmClienteManutencao::CadastroCompleto() const {
    return framework::ConfigINI().Clientes().ValidarCadastro();
}

QString TfrmClienteManutencao::Estado() const {
    return lbStatusMensagem->text();
}

// Returns 0 when the list is closed, empty or not on a row, so callers test for a code above 0
// instead of checking the list themselves.
int TfrmClienteManutencao::CodigoSelecionado() const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
        return 0;
    return Lista.Value(QStringLiteral("CLI_IDCLIENTE")).toInt();
}

// Reloads the list and goes back to the given customer. The search is reapplied before the row is
// located, because it decides which rows there are; with Codigo 0 the list stays on its first row.
// The grid is refreshed after the table is in position, and the actions last, as they depend on
// the row.
void TfrmClienteManutencao::RecarregarLista(int Codigo) {
    CarregarClientesManutencao(*FConexao, Lista);
    ReaplicarBusca();
    Lista.First();
    if (Codigo > 0)
        Lista.Locate({QStringLiteral("CLI_IDCLIENTE")}, {Codigo});
    gridDados->Recarregar();
    AtualizarAcoes();
}

// Creating needs a free window; editing and blocking also need a selected row. Free means no card
// open and no block left unconfirmed.
void TfrmClienteManutencao::AtualizarAcoes() {
    const bool livre = !FEditor && !FExclusaoIndeterminada;
    const bool linha = CodigoSelecionado() > 0;
    AtualizarAcoesCadastro(livre, livre && linha, livre && linha);
    cad_Clonar->setEnabled(livre && linha && PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir));
    // Marking covers all customers, so no row is required, and it has its own flag: an unconfirmed
    // block does not disable it.
    cad_Sincronizar->setEnabled(!FEditor && !FSincronizacaoIndeterminada &&
                                PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar));
    // The firearms list stays available while a block is unconfirmed; only an open card or the
    // lack of a row disables it.
    cad_RelacaoArmas->setEnabled(FExibirArmas && !FEditor && linha);
}

void TfrmClienteManutencao::AtualizarClick() {
    // The selected code is read before the reload replaces the rows, so the same customer is
    // selected afterwards.
    RecarregarLista(CodigoSelecionado());
    if (FExclusaoIndeterminada)
        ExibirEstado(QStringLiteral(
            "Lista atualizada. Confira o cliente antes de tentar bloquear novamente."));
    // Cleared only after the reload has succeeded: if it throws, the lock stays and the user has
    // still not seen the real state.
    FExclusaoIndeterminada = false;
    // RecarregarLista updated the actions while the flag was still set, so they are evaluated
    // again to release them.
    AtualizarAcoes();
}

void TfrmClienteManutencao::NovoClick() {
    if (PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir))
        AbrirFicha(0);
}

void TfrmClienteManutencao::EditarClick() {
    const int codigo = CodigoSelecionado();
    if (PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar) && codigo > 0)
        AbrirFicha(codigo);
}

// A clone is a new record, so it needs the permission to include, not the one to edit.
void TfrmClienteManutencao::ClonarClick() {
    const int codigo = CodigoSelecionado();
    if (!PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir) || codigo <= 0 || FEditor)
        return;
    if (!Perguntar(QStringLiteral("Criar uma ficha a partir do cliente selecionado?")))
        return;
    // Code 0 makes it a new card; the second argument names the customer it is filled from.
    AbrirFicha(0, codigo);
}

// Allows one card at a time and none while a block is unconfirmed; in both cases the call returns
// silently. Permissions are the caller's task.
void TfrmClienteManutencao::AbrirFicha(int Codigo, int CodigoOrigem) {
    if (FEditor || FExclusaoIndeterminada)
        return;
    auto* editor = new TfrmClienteCadastro(this);
    try {
        // Without a session the card is opened with user 0.
        const int usuario = framework::SessaoIniciada() ? framework::UsuarioSessao().Codigo() : 0;
        editor->Abrir(Codigo, PermissoesCadastro(), CadastroCompleto(), NovaPersistencia(usuario),
                      FExibirArmas, CodigoOrigem);
        // The lookup is built on a reference to the service. Moving the unique_ptr does not move
        // the service itself, so the reference remains valid, and the card takes both so that the
        // service lasts as long as the lookup.
        auto servico = CriarServicoCEP();
        auto consulta = std::make_unique<TConsultaCEPFichaClienteFx>(*servico);
        editor->ConfigurarConsultaCEP(std::move(consulta), std::move(servico));
    } catch (...) {
        // FEditor is not set yet at this point, so after a failure the list is free to open
        // another card.
        delete editor;
        throw;
    }
    FEditor = editor;
    // The framework calls back here: the first function confirms the card, the second closes it
    // without saving.
    MostrarCadastro(
        editor, [this] { ConfirmarFicha(); }, [this] { FecharFicha(); });
    AtualizarAcoes();
}

// Saves the open card and acts on the outcome. Only a confirmed save closes it: a rejected one
// leaves it open to be corrected, and an undetermined one leaves it open but marked, because the
// data may or may not have been stored.
void TfrmClienteManutencao::ConfirmarFicha() {
    if (!FEditor)
        return;
    int codigo = 0;
    QString mensagem;
    switch (FEditor->Salvar(codigo, mensagem)) {
        case TConfirmacaoCadastro::ccRejeitada:
            FEditor->AvisarValidacao(mensagem);
            return;
        case TConfirmacaoCadastro::ccIndeterminada:
            FEditor->MarcarIndeterminado(
                QStringLiteral("Gravação sem confirmação. Confira os dados antes de repetir. ") +
                mensagem);
            return;
        case TConfirmacaoCadastro::ccConfirmada:
            break;
    }
    // Advanced before the reload, so the save is announced even if refreshing this list fails.
    IncrementarVersaoListaClientes();
    // Closed before the reload, so that the actions are updated with no card open.
    FecharFicha();
    try {
        // Salvar filled in the code, so the saved customer ends up selected, a new one included. A
        // failed reload is only added to the message, as the save itself is already confirmed.
        RecarregarLista(codigo);
    } catch (const std::exception& e) {
        mensagem += kNaoAtualizouLista + platform::db::ErrorText(e);
    }
    // With an empty message the text would end in a space, which the trim removes.
    ExibirEstado((QStringLiteral("Gravação confirmada. ") + mensagem).trimmed());
}

// Ends the card in the framework first, then forgets the pointer, and only then updates the
// actions, which look at FEditor.
void TfrmClienteManutencao::FecharFicha() {
    EncerrarCadastro();
    FEditor = nullptr;
    AtualizarAcoes();
}

// Blocks the selected customer through the card's save flow with csExcluir. The guards repeat
// those of the action, as the command can also arrive through TControleClientes.
void TfrmClienteManutencao::ExcluirClick() {
    const int codigo = CodigoSelecionado();
    if (FEditor || FExclusaoIndeterminada ||
        !PermiteAcaoCadastro(TAcaoCadastroSimples::csExcluir) || codigo <= 0)
        return;
    if (!Perguntar(QStringLiteral("Bloquear o cliente selecionado?")))
        return;
    auto persistencia = NovaPersistencia(0);
    // The record is read afresh and its draft handed back to the flow, so the block does not work
    // from the row in the list, which may be out of date.
    persistencia->Abrir(codigo, QDateTime::currentDateTime());
    TRascunhoFichaCliente dados = persistencia->Rascunho();
    TFluxoGravacaoFichaCliente fluxo(persistencia, PermissoesCadastro(), CadastroCompleto());
    QString mensagem;
    TConfirmacaoCadastro r = TConfirmacaoCadastro::ccRejeitada;
    // A refused start leaves r at ccRejeitada, so it is reported below like a rejected save.
    if (!fluxo.Iniciar(TAcaoCadastroSimples::csExcluir, dados))
        mensagem = framework::kOperacaoIndisponivel;
    else
        r = fluxo.Salvar(dados, mensagem);
    switch (r) {
        case TConfirmacaoCadastro::ccRejeitada:
            TMensagemControl::ShowAviso(kTituloClientes, mensagem);
            break;
        case TConfirmacaoCadastro::ccConfirmada:
            try {
                RecarregarLista(codigo);
            } catch (const std::exception& e) {
                mensagem += kNaoAtualizouLista + platform::db::ErrorText(e);
            }
            ExibirEstado((QStringLiteral("Bloqueio confirmado. ") + mensagem).trimmed());
            break;
        case TConfirmacaoCadastro::ccIndeterminada:
            // It is unknown whether the block went through. The flag stops further blocks and
            // cards until AtualizarClick has reloaded the list.
            FExclusaoIndeterminada = true;
            AtualizarAcoes();
            ExibirEstado(
                (QStringLiteral("Bloqueio sem confirmação. Atualize a lista para conferir. ") +
                 mensagem)
                    .trimmed());
            break;
    }
}

void TfrmClienteManutencao::SincronizarClick() {
    // The action's enabled state also covers FSincronizacaoIndeterminada, so a run without
    // confirmation is not repeated from here.
    if (!PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar) || FEditor ||
        !cad_Sincronizar->isEnabled())
        return;
    if (!Perguntar(QStringLiteral("Marcar todos os clientes para sincronização com o PDV?")))
        return;
    auto persistencia = NovaPersistencia(0);
    QString mensagem;
    switch (persistencia->MarcarClientesParaSincronizar(mensagem)) {
        case TConfirmacaoCadastro::ccRejeitada:
            TMensagemControl::ShowAviso(kTituloClientes, mensagem);
            break;
        case TConfirmacaoCadastro::ccConfirmada:
            TMensagemControl::ShowInformacao(
                kTituloClientes,
                (QStringLiteral("Clientes marcados para sincronização. ") + mensagem).trimmed());
            break;
        case TConfirmacaoCadastro::ccIndeterminada:
            // Disables the action through AtualizarAcoes, as the marks may already have been
            // stored.
            FSincronizacaoIndeterminada = true;
            AtualizarAcoes();
            TMensagemControl::ShowAviso(
                kTituloClientes,
                QStringLiteral(
                    "Sincronização sem confirmação. Confira os dados antes de repetir. ") +
                    mensagem);
            break;
    }
}

void TfrmClienteManutencao::RelacaoArmasClick() {
    const int codigo = CodigoSelecionado();
    if (!FExibirArmas || codigo <= 0 || FEditor)
        return;
    // An installed opener takes precedence over the preview.
    if (RelacaoArmas())
        RelacaoArmas()(this, codigo);
    else
        TfrmPreviaRelatorioArmasCliente::Exibir(codigo);
}

// Each visit to the details page starts at the current month. In March the index is 2: if the box
// is already there, setting it again would emit no signal, so the purchases are loaded directly;
// otherwise changing the index triggers the load.
void TfrmClienteManutencao::ExibirCompras() {
    const int atual = QDate::currentDate().month() - 1;
    if (cbMes->currentIndex() == atual)
        AtualizarCompras();
    else
        cbMes->setCurrentIndex(atual);
}

void TfrmClienteManutencao::AtualizarCompras() {
    const int codigo = CodigoSelecionado();
    const int mes = cbMes->currentIndex();
    // Without a customer, a month or a connection the table is closed, so the previous customer's
    // purchases do not stay on screen.
    if (codigo <= 0 || mes < 0 || !FConexao) {
        Compras.Close();
    } else {
        // The month is taken in the current year and passed as its first day: index 2 gives 1
        // March of this year.
        CarregarComprasMes(*FConexao, Compras, codigo,
                           QDate(QDate::currentDate().year(), mes + 1, 1));
    }
    // Needed in both cases: the grid has to be told that the table was filled or closed.
    grdCompras->Recarregar();
}

}  // namespace registrations
