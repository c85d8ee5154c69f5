/*
 * Keeps the document list from which delivery orders are created, edited and printed, with the
 * parts that differ per document left to FDocumento and to methods such as LerLote and
 * AbrirDocumento. Rows arrive in batches in Lista, and the focused row decides everything else:
 * its code leads to FOrdemEntrega, and both decide which commands are enabled. Whatever changes
 * the row, the list or the open tab therefore has to end in AtualizarAcoes, after LerOrdemEntrega
 * if the delivery order may have changed. FAtualizando silences the focus handler while the list
 * is being rebuilt. The filter is built in steps that must finish before its editors and radio
 * buttons are used.
 */
#include "sales/deliveries/ui/frm_documento_venda_manutencao.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/registries/ui/editores_registro.h"
#include "sales/deliveries/store/ordem_entrega_firedac.h"
#include "sales/deliveries/ui/frm_ordem_entrega_cadastro.h"
#include "sales/deliveries/ui/frm_previa_ordem_entrega.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace sales {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;

TfrmDocumentoVendaManutencao::TfrmDocumentoVendaManutencao(QWidget* parent,
                                                           const QString& Definicao,
                                                           TDocumento Documento)
    : framework::TfrmBasicaManutencao(parent),
      FDefinicao(Definicao),
      FDocumento(std::move(Documento)) {
    setWindowTitle(FDocumento.Titulo);
    DefinirSelecaoMultipla(true);
    // Commands that depend on the focused row are created disabled and wait for AtualizarAcoes.
    // The delivery list by date and the configuration need no row, so they start enabled and are
    // not touched there.
    Cad_OrdemEntrega_Inserir = CriarAcao("Cad_OrdemEntrega_Inserir", QStringLiteral("Inserir"));
    Cad_OrdemEntrega_Alterar = CriarAcao("Cad_OrdemEntrega_Alterar", QStringLiteral("Alterar"));
    Cad_OrdemEntrega_Finalizar =
        CriarAcao("Cad_OrdemEntrega_Finalizar", QStringLiteral("Confirmar Entrega"));
    Cad_OrdemEntrega_Cancelar =
        CriarAcao("Cad_OrdemEntrega_Cancelar", QStringLiteral("Cancelar Entrega"));
    Cad_OrdemEntrega_Imprimir = CriarAcao("Cad_OrdemEntrega_Imprimir", QStringLiteral("Imprimir"));
    Cad_OrdemEntrega_ImprimirRelacao =
        CriarAcao("Cad_OrdemEntrega_ImprimirRelacao",
                  QString::fromUtf8("Imprimir relação de entregas por data"), {}, true);
    Cad_ConfigOrdem = CriarAcao("Cad_ConfigOrdem", QString::fromUtf8("Configuração"), {}, true);

    Ligar(cad_Novo, &TfrmDocumentoVendaManutencao::NovoDocumentoClick);
    Ligar(cad_Editar, &TfrmDocumentoVendaManutencao::EditarDocumentoClick);
    Ligar(Cad_OrdemEntrega_Inserir, &TfrmDocumentoVendaManutencao::Cad_OrdemEntrega_InserirClick);
    Ligar(Cad_OrdemEntrega_Alterar, &TfrmDocumentoVendaManutencao::Cad_OrdemEntrega_AlterarClick);
    Ligar(Cad_OrdemEntrega_Imprimir, &TfrmDocumentoVendaManutencao::Cad_OrdemEntrega_ImprimirClick);
    Ligar(Cad_OrdemEntrega_ImprimirRelacao,
          &TfrmDocumentoVendaManutencao::Cad_OrdemEntrega_ImprimirRelacaoClick);
    Ligar(cad_Excluir, &TfrmDocumentoVendaManutencao::cad_ExcluirExecute);
    Ligar(Cad_OrdemEntrega_Cancelar, &TfrmDocumentoVendaManutencao::Cad_OrdemEntrega_CancelarClick);
    Ligar(Cad_OrdemEntrega_Finalizar,
          &TfrmDocumentoVendaManutencao::Cad_OrdemEntrega_FinalizarClick);
    Ligar(Cad_ConfigOrdem, &TfrmDocumentoVendaManutencao::Cad_ConfigOrdemClick);
    // This handler has its own try block because it is not connected through LigarAcao, and an
    // exception must not escape into Qt's event loop.
    connect(cad_Atualizar, &QAction::triggered, this, [this] {
        try {
            if (TMensagemControl::ShowConfirmacao(QStringLiteral("Deseja atualizar os dados?")) ==
                framework::mrYes)
                AtualizarLista();
        } catch (const std::exception& e) {
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    });
    // A double click goes through the action and not straight to the method, so it obeys the same
    // enabled state as the button.
    connect(gridDados, &platform::ui::TGradeDados::duploClique, this, [this] {
        if (cad_Editar->isEnabled())
            cad_Editar->trigger();
    });
}

TfrmDocumentoVendaManutencao::~TfrmDocumentoVendaManutencao() = default;

// Connects the focus handler before the base class opens the window, then sets up the export and
// ends with FormCreate.
void TfrmDocumentoVendaManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                         bool PodeExportar) {
    // The focused row drives the commands from here on: the window's own commands exist only
    // once its constructor has run.
    if (!FFocoLigado) {
        FFocoLigado = true;
        connect(gridDados, &platform::ui::TGradeDados::registroFocado, this, [this] {
            // During a reload the focus can move over several rows. AtualizarLista reads the
            // delivery order once at the end instead of once per move.
            if (!FAtualizando) {
                LerOrdemEntrega();
                AtualizarAcoes();
            }
        });
    }
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    ConfigurarExportacao(FDocumento.Titulo, PodeExportar);
    FormCreate();
}

// First step of the filter: creates its widget and fills row 0, columns 0 to 3. The widget joins
// the layout of pnFiltros in ConcluirFiltro, so that must be called last, with the returned grid.
QGridLayout* TfrmDocumentoVendaManutencao::MontarFiltroPeriodo(const QString& Nome) {
    auto* filtro = new QWidget(pnFiltros);
    filtro->setObjectName(Nome);
    auto* grade = new QGridLayout(filtro);
    grade->setContentsMargins(0, 0, 0, 0);
    edInicio = new platform::ui::TEditorData(filtro);
    edInicio->setObjectName(QStringLiteral("edInicio"));
    edFim = new platform::ui::TEditorData(filtro);
    edFim->setObjectName(QStringLiteral("edFim"));
    grade->addWidget(new QLabel(QStringLiteral("Data Entrada :"), filtro), 0, 0);
    grade->addWidget(edInicio, 0, 1);
    grade->addWidget(new QLabel(QString::fromUtf8("até"), filtro), 0, 2);
    grade->addWidget(edFim, 0, 3);
    return grade;
}

registrations::TLookupCodigo* TfrmDocumentoVendaManutencao::MontarFiltroCliente(
    QGridLayout* Grade, int Linha, const QString& Nome) {
    // For a layout, parentWidget() is the widget it is installed on, here the one created in
    // MontarFiltroPeriodo. Passing the grid around is therefore enough.
    QWidget* filtro = Grade->parentWidget();
    auto* cliente = new registrations::TLookupCodigo(filtro);
    cliente->setObjectName(Nome);
    cliente->setMinimumWidth(320);
    Grade->addWidget(new QLabel(QStringLiteral("Selecione o Cliente :"), filtro), Linha, 0);
    // The lookup spans columns 1 to 3, so it lines up with the two date editors above.
    Grade->addWidget(cliente, Linha, 1, 1, 3);
    return cliente;
}

// Last step of the filter. It creates the four radio buttons that SituacaoEscolhida and
// ExibirPeriodoESituacao use, so neither may be called before it.
void TfrmDocumentoVendaManutencao::ConcluirFiltro(QGridLayout* Grade, int LinhaSituacoes) {
    QWidget* filtro = Grade->parentWidget();
    auto* situacoes = new QWidget(filtro);
    auto* hs = new QHBoxLayout(situacoes);
    hs->setContentsMargins(0, 0, 0, 0);
    auto* grupo = new QButtonGroup(this);
    const auto radio = [&](const char* nome, const QString& texto) {
        auto* r = new QRadioButton(texto, situacoes);
        r->setObjectName(QString::fromLatin1(nome));
        hs->addWidget(r);
        grupo->addButton(r);
        return r;
    };
    rbTodos = radio("rbTodos", QStringLiteral("Todos"));
    rbAbertos = radio("rbAbertos", QStringLiteral("Abertos"));
    rbFechados = radio("rbFechados", QStringLiteral("Fechados"));
    rbCancelados = radio("rbCancelados", QStringLiteral("Cancelados"));
    // Open documents are the default, so the first load asks for situation 1.
    rbAbertos->setChecked(true);
    Grade->addWidget(situacoes, LinhaSituacoes, 1, 1, 3);
    // Position 0 puts the filter above whatever the panel already holds. If the panel's layout is
    // not a QVBoxLayout, the filter is not inserted.
    if (auto* layout = qobject_cast<QVBoxLayout*>(pnFiltros->layout()))
        layout->insertWidget(0, filtro);
}

QAction* TfrmDocumentoVendaManutencao::CriarAcao(const char* Nome, const QString& Texto,
                                                 const QString& Dica, bool Ativa) {
    auto* a = new QAction(Texto, this);
    a->setObjectName(QString::fromLatin1(Nome));
    a->setToolTip(Texto);
    a->setStatusTip(Dica);
    a->setEnabled(Ativa);
    return a;
}

// Adds a toolbar button that opens a menu of existing actions. The menu doesn't own them, so
// enabling or disabling an action elsewhere shows in the menu too.
QAction* TfrmDocumentoVendaManutencao::AcrescentarMenu(const char* Nome, const QString& Texto,
                                                       const QString& Dica,
                                                       const QList<QAction*>& Itens) {
    auto* m = new QMenu(this);
    m->addActions(Itens);
    QAction* botao = CriarAcao(Nome, Texto, Dica, true);
    botao->setMenu(m);
    BarraFerramenta->addAction(botao);
    // InstantPopup opens the menu at the first click, as the button has no command of its own. The
    // cast covers a toolbar widget that is not a QToolButton.
    if (auto* b = qobject_cast<QToolButton*>(BarraFerramenta->widgetForAction(botao)))
        b->setPopupMode(QToolButton::InstantPopup);
    return botao;
}

// Common wrapper for commands: any std::exception thrown by Executar ends here as an error
// message. Command methods can therefore throw freely and need no try block for reporting.
void TfrmDocumentoVendaManutencao::LigarAcao(QAction* Acao, std::function<void()> Executar) {
    connect(Acao, &QAction::triggered, this, [Executar = std::move(Executar)] {
        try {
            Executar();
        } catch (const std::exception& e) {
            // The waiting message is closed first, because a command that failed halfway didn't
            // get to close it itself.
            TMensagemControl::FecharAguardar();
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    });
}

// Stores the commands that AtualizarAcoes switches as a group. Those in Edicao need an open
// document and the edit permission, while those in Linha need just a focused row.
void TfrmDocumentoVendaManutencao::DefinirComandosDaLinha(QList<QAction*> Edicao,
                                                          QList<QAction*> Linha) {
    FComandosEdicao = std::move(Edicao);
    FComandosLinha = std::move(Linha);
}

// Needs the date editors to exist, because it ends by filling in the default period.
// MontarFiltroPeriodo has to run before it.
void TfrmDocumentoVendaManutencao::ConfigurarListaDocumentos() {
    ConfigurarBusca(
        QStringLiteral("Buscar pelo código ou pelo cliente"),
        {framework::TCampoBusca::Criar(FDocumento.ColunaCodigo, QString::fromUtf8("Código"),
                                       framework::TModoBusca::bmInteiroExato, QString(), true),
         framework::TCampoBusca::Criar(QStringLiteral("CLIENTE_RAZAOSOCIAL"),
                                       QStringLiteral("Cliente"), framework::TModoBusca::bmContem,
                                       QString(), true)},
        true, true, {});
    // The first callback reads the next batch and reports whether more rows remain. The second
    // reads the whole list again from the start.
    ConfigurarCarregamentoPorLotes(
        FDocumento.ColunaCodigo, [this] { return CarregarLote(false, false); },
        [this] { CarregarLote(false, true); });
    DefinirPeriodoPadrao();
}

void TfrmDocumentoVendaManutencao::DefinirPeriodoPadrao() {
    const QDate hoje = QDate::currentDate();
    edFim->DefinirData(hoje);
    // Both ends count, so 29 days back gives a period of 30 days: with 30 June as today it starts
    // on 1 June.
    edInicio->DefinirData(hoje.addDays(-29));
}

platform::db::MemoryTable TfrmDocumentoVendaManutencao::TabelaOpcoes() {
    platform::db::MemoryTable t;
    platform::db::MemoryField f;
    f.name = QStringLiteral("CODIGO");
    t.AddField(f);
    f.name = QStringLiteral("DESCRICAO");
    t.AddField(f);
    t.Open();
    return t;
}

// Builds the choices for the customer lookup, keeping the code as the value and joining the other
// fields into one text to search and show.
platform::db::MemoryTable TfrmDocumentoVendaManutencao::OpcoesClientes(
    const platform::db::MemoryTable& Clientes) {
    auto opcoes = TabelaOpcoes();
    const auto c = [&Clientes](int n, const char* campo) {
        return Clientes.ValueAt(n, Clientes.FieldIndex(QLatin1String(campo)));
    };
    // The code is padded to six digits, so 42 becomes 000042. The four texts are filled in by a
    // single arg() call, so a "%" followed by a digit inside a name is not taken for a
    // placeholder.
    for (int n = 0; n < Clientes.RecordCount(); ++n)
        opcoes.Append({c(n, "CLI_IDCLIENTE"),
                       QStringLiteral("%1 - %2 (%3) %4 %5")
                           .arg(c(n, "CLI_IDCLIENTE").toInt(), 6, 10, QLatin1Char('0'))
                           .arg(c(n, "CLI_RAZAOSOCIAL").toString(), c(n, "CLI_SITUACAO").toString(),
                                c(n, "CLI_CNPJCPF").toString(), c(n, "CLI_ENDERECO").toString())});
    return opcoes;
}

// Both limits are at midnight, so Fim is the start of the last day and not its end. Whoever uses
// it for a whole-day period must allow for that. An empty date gives an invalid QDateTime.
void TfrmDocumentoVendaManutencao::LerPeriodo(QDateTime& Inicio, QDateTime& Fim) const {
    Inicio = edInicio->Data().isValid() ? QDateTime(edInicio->Data(), QTime(0, 0)) : QDateTime();
    Fim = edFim->Data().isValid() ? QDateTime(edFim->Data(), QTime(0, 0)) : QDateTime();
}

// The numbers are 0 for all, 1 for open, 2 for closed and 3 for cancelled. ExibirPeriodoESituacao
// indexes its buttons in the same order, so the two must change together.
int TfrmDocumentoVendaManutencao::SituacaoEscolhida() const {
    return rbAbertos->isChecked()      ? 1
           : rbFechados->isChecked()   ? 2
           : rbCancelados->isChecked() ? 3
                                       : 0;
}

void TfrmDocumentoVendaManutencao::ExibirPeriodoESituacao(const QDateTime& Inicio,
                                                          const QDateTime& Fim, int Situacao) {
    edInicio->DefinirData(Inicio.date());
    edFim->DefinirData(Fim.date());
    QRadioButton* const escolhas[] = {rbTodos, rbAbertos, rbFechados, rbCancelados};
    escolhas[Situacao >= 0 && Situacao < 4 ? Situacao : 0]->setChecked(true);
}

// The period is marked as applied after the reload, so if AtualizarLista throws, the window
// doesn't claim a period whose rows were not read. With a missing limit nothing is marked.
void TfrmDocumentoVendaManutencao::RecarregarNoPeriodo(const QDateTime& Inicio,
                                                       const QDateTime& Fim) {
    AtualizarLista();
    if (Inicio.isValid() && Fim.isValid())
        IndicarPeriodoAplicado(Inicio.date(), Fim.date());
}

bool TfrmDocumentoVendaManutencao::RegistroNoPeriodo(const platform::db::MemoryRow&) const {
    // The rows are read for the filters already.
    return true;
}

void TfrmDocumentoVendaManutencao::showEvent(QShowEvent* Evento) {
    framework::TfrmBasicaManutencao::showEvent(Evento);
    AtualizarAcoes();
}

// The colour function looks up the field and the row in Lista at each call, so it keeps working
// when CarregarLote replaces the table. Without a SITUACAO field it returns an invalid colour,
// meaning none.
void TfrmDocumentoVendaManutencao::ColorirPorSituacao(
    std::function<QColor(const QString& Situacao)> Cor) {
    gridDados->Modelo()->DefinirCorRegistro([this, Cor = std::move(Cor)](int Posicao) {
        const int campo = Lista.FieldIndex(QStringLiteral("SITUACAO"));
        if (campo < 0)
            return QColor();
        return Cor(Lista.ValueAt(Posicao, campo).toString().trimmed());
    });
}

// Returns 0 when there is no current row. The other methods rely on that and treat any code below
// 1 as "nothing focused".
int TfrmDocumentoVendaManutencao::CodigoAtual() const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
        return 0;
    return Lista.Value(FDocumento.ColunaCodigo).toInt();
}

// The value is trimmed, so padding in the stored text doesn't break comparisons such as the one
// with "A" in AtualizarAcoes.
QString TfrmDocumentoVendaManutencao::Valor(const char* Campo) const {
    if (CodigoAtual() < 1)
        return {};
    return Lista.Value(QLatin1String(Campo)).toString().trimmed();
}

// Selected positions of the grid are used directly as row numbers of Lista, so the grid must be in
// step with the table when this is called.
QVector<int> TfrmDocumentoVendaManutencao::CodigosSelecionados() const {
    QVector<int> r;
    const int campo = Lista.FieldIndex(FDocumento.ColunaCodigo);
    for (int p : gridDados->PosicoesSelecionadas())
        r << Lista.ValueAt(p, campo).toInt();
    return r;
}

void TfrmDocumentoVendaManutencao::AtualizarLista(int Foco) {
    // The code has to be read before the load, because CarregarLote replaces Lista and with it the
    // current row. A positive Foco, such as a document just saved, takes priority.
    const int atual = Foco > 0 ? Foco : CodigoAtual();
    FAtualizando = true;
    try {
        // Cleared first, so a failed load doesn't leave the delivery order of an old row behind
        // for the commands.
        FOrdemEntrega = {};
        CarregarLote(true, false);
        // The filter row, groups and another sort order need every row at once.
        if (GradeExigeRecorteCompleto())
            CarregarRecorteCompleto();
        ReaplicarBusca();
        // The wanted document may lie beyond the first batch. If it isn't found and more rows
        // exist, the whole list is read and searched once more; if there are no more rows, the
        // second search is skipped.
        if (atual > 0 && !Lista.Locate({FDocumento.ColunaCodigo}, {atual}) && TemMaisRegistros() &&
            CarregarRecorteCompleto())
            Lista.Locate({FDocumento.ColunaCodigo}, {atual});
        gridDados->Recarregar();
        LerOrdemEntrega();
    } catch (...) {
        // Without this reset a failed load would leave the focus handler switched off, and the
        // commands would stop following the row.
        FAtualizando = false;
        throw;
    }
    FAtualizando = false;
    AtualizarAcoes();
    // Started after the commands are up to date, so the first batch can be used while the
    // remaining rows arrive.
    CarregarRestanteEmSegundoPlano();
}

// Reads one batch and returns whether more rows remain. Primeiro starts the list again with a
// single batch, Inteira starts it again without a limit, and with both false the next batch is
// added.
bool TfrmDocumentoVendaManutencao::CarregarLote(bool Primeiro, bool Inteira) {
    // Both modes read from the beginning, so the marker left by the previous batch must not be
    // used.
    if (Primeiro || Inteira)
        FMarco = 0;
    platform::db::MemoryTable lote;
    const bool mais = LerLote(lote, Inteira ? 0 : FDocumento.Lote, FMarco);
    // A table without fields has never been loaded, so even a "next" batch replaces it. The
    // display format is set here because the replaced table brings new field definitions.
    if (Primeiro || Inteira || Lista.FieldCount() == 0) {
        Lista = lote;
        if (Lista.FieldIndex(FDocumento.ColunaValor) >= 0)
            Lista.FieldDefRef(FDocumento.ColunaValor).displayFormat = QStringLiteral("#,##0.00");
    } else {
        AcrescentarLote(lote);
    }
    DefinirSituacaoRecorte(!mais, mais);
    return mais;
}

// With no focused row the stored delivery order is emptied, so the commands can't act on the order
// of a row that was left.
void TfrmDocumentoVendaManutencao::LerOrdemEntrega() {
    const int codigo = CodigoAtual();
    FOrdemEntrega = codigo > 0
                        ? ConsultarOrdemEntregaDocumento(FDocumento.Origem, codigo, FDefinicao)
                        : TOrdemEntregaDocumento{};
}

// Recalculates the enabled state from the focused row, its situation, the permissions and the
// stored delivery order. It doesn't query the delivery order, so LerOrdemEntrega must run first
// when that may have changed.
void TfrmDocumentoVendaManutencao::AtualizarAcoes() {
    const bool linha = CodigoAtual() > 0;
    const bool aberto = linha && Valor("SITUACAO") == QLatin1String("A");
    AtualizarAcoesCadastro(true, aberto, aberto);
    // While a record tab is open the list commands are switched off, so the row behind the tab
    // can't be acted on.
    const bool lista = !CadastroExibido();
    const TEstadoComandos comandos{
        lista, linha, lista && aberto && PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar)};
    for (QAction* a : FComandosEdicao)
        a->setEnabled(comandos.Editar);
    for (QAction* a : FComandosLinha)
        a->setEnabled(comandos.Lista && comandos.Linha);
    AtualizarComandos(comandos);
    const TEstadoMenuOrdemEntrega e = EstadoMenuOrdemEntrega(linha, FOrdemEntrega);
    Cad_OrdemEntrega_Inserir->setEnabled(lista && e.Inserir);
    Cad_OrdemEntrega_Alterar->setEnabled(lista && e.Alterar);
    Cad_OrdemEntrega_Finalizar->setEnabled(lista && e.Confirmar);
    Cad_OrdemEntrega_Cancelar->setEnabled(lista && e.Cancelar);
    Cad_OrdemEntrega_Imprimir->setEnabled(lista && e.Imprimir);
}

// Code 0 means the record is new, so saving it needs the permission to insert; any other code
// needs the permission to edit.
bool TfrmDocumentoVendaManutencao::PodeGravarFicha() const {
    return PermiteAcaoCadastro(FCodigoFicha == 0 ? TAcaoCadastroSimples::csIncluir
                                                 : TAcaoCadastroSimples::csEditar);
}

// Follows a successful save. The record pointer is dropped and the tab closed before the list is
// reloaded with the saved document in focus. AposGravar comes last, so it sees the new row and its
// delivery order.
void TfrmDocumentoVendaManutencao::ConcluirFicha(int Codigo,
                                                 const std::function<void(int)>& AposGravar) {
    FFicha = nullptr;
    EncerrarCadastro();
    AtualizarLista(Codigo);
    gridDados->Recarregar();
    LerOrdemEntrega();
    AtualizarAcoes();
    AposGravar(Codigo);
}

// Nothing was stored, so the list is not read again; the commands just need to come back once the
// tab is closed.
void TfrmDocumentoVendaManutencao::CancelarFicha() {
    FFicha = nullptr;
    EncerrarCadastro();
    AtualizarAcoes();
}

void TfrmDocumentoVendaManutencao::NovoDocumentoClick() {
    if (!cad_Novo->isEnabled() || !PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir))
        return;
    AbrirDocumento(0);
}

void TfrmDocumentoVendaManutencao::EditarDocumentoClick() {
    // Editing applies to a single document, so it does nothing when several rows are selected.
    if (!cad_Editar->isEnabled() || CodigoAtual() < 1 || gridDados->QuantidadeSelecionada() > 1)
        return;
    AbrirDocumento(CodigoAtual());
}

void TfrmDocumentoVendaManutencao::AbrirOrdemEntrega(bool Nova) {
    if (CadastroExibido() || CodigoAtual() < 1)
        return;
    // The two forms are different derived types, so one branch needs the cast for the conditional
    // to have a common type.
    TfrmOrdemEntregaCadastro* aba = FDocumento.Origem == TOrigemEntrega::oePedido
                                        ? static_cast<TfrmOrdemEntregaCadastro*>(
                                              new TfrmOrdemEntregaPedidoCadastro(this, FDefinicao))
                                        : new TfrmOrdemEntregaCondicionalCadastro(this, FDefinicao);
    try {
        // Loaded before it is shown, so a failure opens no tab. The form is deleted in that case
        // and the error goes on to the caller. Code 0 asks for a new order.
        aba->Carregar(Valor("ID_CLIENTE").toInt(), CodigoAtual(), Nova ? 0 : FOrdemEntrega.Codigo);
    } catch (...) {
        delete aba;
        throw;
    }
    // The callbacks run later, when the form may already be gone. QPointer then becomes null,
    // where a plain pointer would dangle.
    QPointer<TfrmOrdemEntregaCadastro> p(aba);
    MostrarCadastro(
        aba,
        [this, p] {
            if (!p || !p->Salvar())
                return;
            // Read before the tab is closed, since p is not used after EncerrarCadastro. A refused
            // save returned above and keeps the tab open.
            const bool nova = p->Nova();
            EncerrarCadastro();
            LerOrdemEntrega();
            AtualizarAcoes();
            // The printing uses the code in FOrdemEntrega, which is why LerOrdemEntrega has to run
            // first.
            if (nova && FOrdemEntrega.Existe())
                Cad_OrdemEntrega_ImprimirClick();
        },
        [this] {
            EncerrarCadastro();
            AtualizarAcoes();
        });
    AtualizarAcoes();
}

void TfrmDocumentoVendaManutencao::Cad_OrdemEntrega_InserirClick() {
    if (Cad_OrdemEntrega_Inserir->isEnabled())
        AbrirOrdemEntrega(true);
}

void TfrmDocumentoVendaManutencao::Cad_OrdemEntrega_AlterarClick() {
    if (Cad_OrdemEntrega_Alterar->isEnabled())
        AbrirOrdemEntrega(false);
}

// Does nothing if the focused document has no delivery order. An opening registered in
// AberturasEntrega takes priority over the preview for the document's origin.
void TfrmDocumentoVendaManutencao::Cad_OrdemEntrega_ImprimirClick() {
    if (!FOrdemEntrega.Existe())
        return;
    const qint64 codigo = FOrdemEntrega.Codigo;
    if (const auto abrir = AberturasEntrega().OrdemEntrega)
        abrir(codigo);
    else if (FDocumento.Origem == TOrigemEntrega::oePedido)
        TfrmPreviaOrdemEntregaPedido::Exibir(codigo);
    else
        TfrmPreviaOrdemEntregaCondicional::Exibir(codigo);
}

// Works without a focused row, because the list depends on the origin alone. Here too a registered
// opening replaces the default form.
void TfrmDocumentoVendaManutencao::Cad_OrdemEntrega_ImprimirRelacaoClick() {
    if (const auto abrir = AberturasEntrega().RelacaoEntregas)
        abrir();
    else
        TfrmRelacaoEntregas::AbrirPeloMenu(window(), FDocumento.Origem);
}

}  // namespace sales
