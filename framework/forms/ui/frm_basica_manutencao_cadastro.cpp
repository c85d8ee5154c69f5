/*
 * Drives the command state of a list window, the record editor embedded over its list, and the
 * decision to close. Rights, availability flags, the export permission and the grid's modes are
 * kept as state, and AplicarEstadoAcoes derives the enabled commands from them, so code that
 * changes one of these calls it afterwards. FCadastroExibido is the pivot: MostrarCadastro sets it
 * and disables the list, MostrarLista clears it and gives the list back. While it is set
 * PodeFechar refuses, which makes closeEvent reject the close after a warning. Showing or
 * reactivating the window with an editor embedded lets that editor refresh its own data.
 */
#include "framework/forms/ui/frm_basica_manutencao.h"

// The list window's actions and the record editor shown over its list, and the closing of the
// window.

#include "framework/forms/ui/barra_comandos_lista.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/janelas.h"
#include "platform/db/errors.h"
#include "platform/ui/dialogo_arquivo.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/exportacao_grade.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/teclas_formulario.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace framework {

// The rights step already refreshes the actions, but with the earlier export permission, so a
// second refresh follows once FExportacaoPermitida is stored.
void TfrmBasicaManutencao::Abrir(TPermissoesCadastroSimples Permissoes, bool PodeExportar) {
    ConfigurarPermissoesCadastro(Permissoes);
    FExportacaoPermitida = PodeExportar;
    AplicarEstadoAcoes();
}

void TfrmBasicaManutencao::Exibir() {
    if (auto* principal = JanelaPrincipal()) {
        principal->AdicionarAba(this);
    } else {
        // Without a main window to hold the tab, Qt destroys the window itself when a close is
        // accepted.
        setAttribute(Qt::WA_DeleteOnClose);
        show();
    }
}

// Replaces and destroys any controller held before. It connects nothing; VincularControleCadastro
// adds the closing callbacks and the row signal.
void TfrmBasicaManutencao::AdotarControleCadastro(std::unique_ptr<IControleCadastro> Controle) {
    FControleCadastro = std::move(Controle);
}

void TfrmBasicaManutencao::VincularControleCadastro(std::unique_ptr<IControleCadastro> Controle) {
    // The raw pointer is taken before the move, which leaves Controle empty. Moving the unique_ptr
    // does not move the object, so the lambdas keep pointing at the controller the window now
    // owns.
    IControleCadastro* c = Controle.get();
    ConfigurarComportamentoCadastro([c] { return c->PodeFecharAba(); },
                                    [c] { return c->OrientacaoFechamento(); });
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [c] { c->AtualizarAcoes(); });
    AdotarControleCadastro(std::move(Controle));
}

void TfrmBasicaManutencao::ConfigurarComportamentoCadastro(std::function<bool()> Consulta,
                                                           std::function<QString()> Orientacao) {
    FConsultaFechamento = std::move(Consulta);
    FOrientacaoFechamento = std::move(Orientacao);
}

void TfrmBasicaManutencao::ConfigurarPermissoesCadastro(TPermissoesCadastroSimples Permissoes) {
    FPermissoesCadastro = Permissoes;
    // New rights also reset the availability flags to true, discarding what an earlier
    // AtualizarAcoesCadastro call had set.
    AtualizarAcoesCadastro(true, true, true);
}

bool TfrmBasicaManutencao::PermiteAcaoCadastro(TAcaoCadastroSimples Acao) const {
    return FPermissoesCadastro.Contem(Acao);
}

// These flags can only narrow the rights: with PodeEditar true but no csEditar right, cad_Editar
// stays disabled.
void TfrmBasicaManutencao::AtualizarAcoesCadastro(bool PodeIncluir, bool PodeEditar,
                                                  bool PodeExcluir) {
    FPodeIncluir = PodeIncluir;
    FPodeEditar = PodeEditar;
    FPodeExcluir = PodeExcluir;
    AplicarEstadoAcoes();
}

void TfrmBasicaManutencao::AplicarEstadoAcoes() {
    // While a register tab is embedded every command of the list is off.
    const bool lista = !FCadastroExibido;
    cad_Novo->setEnabled(lista && FPodeIncluir &&
                         FPermissoesCadastro.Contem(TAcaoCadastroSimples::csIncluir));
    cad_Editar->setEnabled(lista && FPodeEditar &&
                           FPermissoesCadastro.Contem(TAcaoCadastroSimples::csEditar));
    cad_Excluir->setEnabled(lista && FPodeExcluir &&
                            FPermissoesCadastro.Contem(TAcaoCadastroSimples::csExcluir));
    cad_Atualizar->setEnabled(lista);
    FecharTela->setEnabled(lista);
    cad_ExpExcel->setEnabled(lista && FExportacaoPermitida);
    cad_ExpCSV->setEnabled(lista && FExportacaoPermitida);
    cad_ExpHTML->setEnabled(lista && FExportacaoPermitida);
    cad_ExpXML->setEnabled(lista && FExportacaoPermitida);
    men_Exportar->menuAction()->setEnabled(lista && FExportacaoPermitida);
    men_Manutencao->setEnabled(lista);
    men_Utilitario->setEnabled(lista);
    // The grid is asked each time instead of caching its modes, so a change of selection mode or
    // group panel takes effect at the next call.
    const bool multipla = gridDados->SelecaoMultipla();
    cad_MarcarTudo->setEnabled(lista && multipla);
    cad_Grupo->setEnabled(lista);
    const bool painel = gridDados->PainelAgrupamentoVisivel();
    cad_GrupoContrair->setEnabled(lista && painel);
    cad_GrupoExpandir->setEnabled(lista && painel);
}

TfrmBasicaCadastroAba* TfrmBasicaManutencao::CadastroExibido() const {
    return FCadastroExibido.data();
}

void TfrmBasicaManutencao::showEvent(QShowEvent* evento) {
    TfrmBasico::showEvent(evento);
    // The selection setup runs on the first show only; later changes of mode go through
    // DefinirSelecaoMultipla, which repeats it.
    if (!FInicializada) {
        FInicializada = true;
        InicializarManutencao();
    } else if (!evento->spontaneous() && FCadastroExibido) {
        // Back on this tab of the main window (its other tabs are shown in its place, and the
        // main window itself stays active): the embedded register tab reads its lists again,
        // so that what was registered meanwhile in another tab is offered.
        FCadastroExibido->AtualizarAoAtivarAba();
    }
}

void TfrmBasicaManutencao::InicializarManutencao() {
    // Without multiple selection "Marcar Tudo" is hidden, off and without its shortcut.
    const bool multipla = gridDados->SelecaoMultipla();
    pnSelecao->setVisible(multipla);
    cad_MarcarTudo->setVisible(multipla);
    cad_MarcarTudo->setShortcut(multipla ? QKeySequence(Qt::CTRL | Qt::Key_A) : QKeySequence());
    AplicarEstadoAcoes();
}

void TfrmBasicaManutencao::DefinirSelecaoMultipla(bool Multipla) {
    gridDados->DefinirSelecaoMultipla(Multipla);
    InicializarManutencao();
}

void TfrmBasicaManutencao::btMarcarTudoClick() {
    if (!gridDados->SelecaoMultipla() || !cad_MarcarTudo->isEnabled() ||
        !cad_MarcarTudo->isVisible())
        return;
    // Every row means every row of the list, not only the batches loaded so far.
    if (CarregarRecorteCompleto())
        gridDados->MarcarTudo();
}

void TfrmBasicaManutencao::cad_PainelExecute() {
    gridDados->ExibirPainelAgrupamento(!gridDados->PainelAgrupamentoVisivel());
    // The check mark is read back from the grid after the switch, so it shows the state the grid
    // really took.
    cad_Grupo->setChecked(gridDados->PainelAgrupamentoVisivel());
    AplicarEstadoAcoes();
}

void TfrmBasicaManutencao::cad_GrupoContrairClick() {
    gridDados->ContrairGrupos();
}

void TfrmBasicaManutencao::cad_GrupoExpandirClick() {
    gridDados->ExpandirGrupos();
}

void TfrmBasicaManutencao::DefinirTituloJanela(const QString& Titulo) {
    setWindowTitle(Titulo);
}

// Overwrites the export permission received by Abrir; the last of the two calls prevails.
void TfrmBasicaManutencao::ConfigurarExportacao(const QString& Titulo, bool Permitida) {
    FTituloExportacao = Titulo;
    FExportacaoPermitida = Permitida;
    AplicarEstadoAcoes();
}

void TfrmBasicaManutencao::ExibirEstado(const QString& Mensagem) {
    lbStatusMensagem->setText(Mensagem);
}

void TfrmBasicaManutencao::MostrarCadastro(IEditorCadastro* Editor, std::function<void()> Salvar,
                                           std::function<void()> Cancelar) {
    auto* aba = dynamic_cast<TfrmBasicaCadastroAba*>(Editor);
    // A null Editor ends here too, since the cast of null gives null. The throw comes before the
    // try, so the list is still untouched.
    if (!aba)
        throw std::logic_error("register tab of an unknown kind");
    try {
        aba->ConfigurarAcoes(std::move(Salvar), std::move(Cancelar));
        // Set before AplicarEstadoAcoes, which reads it to switch the list's commands off.
        FCadastroExibido = aba;
        // The focus is remembered before the grid and search bar are disabled, because disabling a
        // focused widget takes its focus away.
        FFocoLista = focusWidget();
        pnFiltros->hide();
        gridDados->setEnabled(false);
        pnBusca->setEnabled(false);
        HabilitarBarraFerramenta(*this, false);
        MainMenu->setEnabled(false);
        AplicarEstadoAcoes();
        aba->setParent(nullptr);
        // Clears any top-level window flags so that the tab can live inside the scroll area, which
        // takes ownership of it in setWidget.
        aba->setWindowFlags(Qt::Widget);
        pnCadastro->setWidget(aba);
        PosicionarCadastro();
        pnFundoCadastro->show();
        pnFundoCadastro->raise();
        aba->show();
        // Positioned again because showing the tab can settle its layout and change its size hint;
        // the first pass avoids it appearing in the wrong place.
        PosicionarCadastro();
        aba->FocarCampos();
    } catch (...) {
        // Gives the list back before the error goes on. The tab is not removed from pnCadastro
        // here; DescartarCadastro does that.
        MostrarLista();
        throw;
    }
}

// Centres the tab over the list, limited to the window, with a side margin of 16 but none above or
// below. In a 1000 x 700 window, a 600 x 400 tab with a frame of 1 gets 602 x 402 at (199, 149).
// In a window 500 wide the width is cut to 468 and the left edge falls at 16. The qMax calls keep
// the size positive in a tiny window.
void TfrmBasicaManutencao::PosicionarCadastro() {
    if (!FCadastroExibido)
        return;
    pnFundoCadastro->setGeometry(rect());
    const int margem = 16;
    const int largura = qMax(1, width() - 2 * margem);
    const int altura = qMax(1, height());
    const QSize preferido = FCadastroExibido->EditorAtivo()->sizeHint().expandedTo(
        FCadastroExibido->EditorAtivo()->size());
    // The tab's own size counts (a user may have widened it), plus the frame around it only:
    // a fixed margin would make the tab grow a little at every layout.
    const int borda = 2 * pnCadastro->frameWidth();
    const int w = qMin(preferido.width() + borda, largura);
    const int h = qMin(preferido.height() + borda, altura);
    pnCadastro->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
}

void TfrmBasicaManutencao::MostrarLista() {
    // Cleared first, or AplicarEstadoAcoes would keep the commands off. The widgets are enabled
    // before the focus returns, since a disabled one cannot take it.
    FCadastroExibido = nullptr;
    pnFundoCadastro->hide();
    gridDados->setEnabled(true);
    pnBusca->setEnabled(true);
    HabilitarBarraFerramenta(*this, true);
    MainMenu->setEnabled(true);
    AplicarEstadoAcoes();
    // The remembered widget may have been destroyed, which nulls the QPointer, or be disabled; the
    // grid's view then gets the focus.
    if (FFocoLista && FFocoLista->isEnabled())
        FFocoLista->setFocus();
    else
        gridDados->Visao()->setFocus();
    FFocoLista = nullptr;
}

void TfrmBasicaManutencao::EncerrarCadastro() {
    // takeWidget passes ownership back to this method, hence the deletion below. It is deferred to
    // the event loop, so a handler of the tab that led here can still finish. With an empty area
    // only the list is restored.
    QWidget* aba = pnCadastro->takeWidget();
    MostrarLista();
    if (aba) {
        aba->hide();
        aba->deleteLater();
    }
}

// Disposes of an editor without restoring the list, which is left to MostrarLista. An editor that
// is not the embedded one is deleted without disturbing the one in pnCadastro; null is ignored.
void TfrmBasicaManutencao::DescartarCadastro(IEditorCadastro* Editor) {
    if (auto* aba = dynamic_cast<QWidget*>(Editor)) {
        if (pnCadastro->widget() == aba)
            pnCadastro->takeWidget();
        aba->hide();
        aba->deleteLater();
    }
}

bool TfrmBasicaManutencao::PodeFechar() const {
    // An embedded tab blocks closing before the callback is consulted; with neither tab nor
    // callback the window may close.
    if (FCadastroExibido)
        return false;
    return !FConsultaFechamento || FConsultaFechamento();
}

QString TfrmBasicaManutencao::OrientacaoFechamento() const {
    if (FOrientacaoFechamento) {
        const QString texto = FOrientacaoFechamento();
        if (!texto.isEmpty())
            return texto;
    }
    return kOrientacaoFechamentoPadrao;
}

bool TfrmBasicaManutencao::VerificarFechamento() {
    if (PodeFechar())
        return true;
    if (auto* principal = JanelaPrincipal())
        principal->AtivarAba(this);
    const QString orientacao = OrientacaoFechamento();
    ExibirEstado(orientacao);
    // Both values go into one arg call, which substitutes them in a single pass: a title
    // containing "%2" is shown as it is instead of receiving the guidance text.
    TMensagemControl::ShowAviso(QStringLiteral("Fechamento bloqueado"),
                                QString::fromUtf8("A aba \"%1\" tem uma operação em andamento. %2")
                                    .arg(windowTitle(), orientacao));
    return false;
}

void TfrmBasicaManutencao::closeEvent(QCloseEvent* evento) {
    if (!VerificarFechamento()) {
        evento->ignore();
        return;
    }
    FFecharOK = true;
    TfrmBasico::closeEvent(evento);
}

void TfrmBasicaManutencao::resizeEvent(QResizeEvent* evento) {
    TfrmBasico::resizeEvent(evento);
    PosicionarCadastro();
}

void TfrmBasicaManutencao::changeEvent(QEvent* evento) {
    TfrmBasico::changeEvent(evento);
    // Covers a return from another window, where no show event need arrive; showEvent covers a
    // switch between tabs. ActivationChange also arrives on deactivation, which isActiveWindow
    // filters out.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && FCadastroExibido)
        FCadastroExibido->AtualizarAoAtivarAba();
}

}  // namespace framework
