/*
 * Hosts the configuration editors in one window. Showing a section creates its editor through the
 * registry when first needed and lifts the editor's body into a scroll area. The per-editor arrays
 * (window, interface, baseline, marks) run parallel, indexed by Pos(editor). Signatures or cached
 * updates tell which editors hold edits, and a timer polls them to enable the buttons. Saving runs
 * the pending sections in order and then frees the saved ones, so that they reload when next
 * shown. Configurar must run before a section can appear, and FProcessando blocks showing,
 * discarding and closing during a save.
 */
#include "framework/settings/ui/frm_central_configuracoes.h"

#include "framework/forms/ui/campo_senha.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/settings/core/gravacao_configuracao.h"
#include "framework/settings/store/gravacao_correspondencias.h"
#include "framework/settings/ui/editor_configuracao.h"
#include "framework/settings/ui/registro_editores_configuracao.h"
#include "framework/shell/ui/janelas.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace framework {

namespace {

using namespace textos_central;

// A check box field: "S"/"N", "T"/"F", numbers or booleans, as the field holds them.
bool ValorMarcado(const QVariant& valor) {
    // Text needs its own test because QVariant::toBool takes a string as true unless it is empty,
    // "0" or "false", so "N" and "F" would read as checked. Here " s " becomes "S" and is checked,
    // while "N", "F", "0" and an empty text are not.
    if (valor.typeId() == QMetaType::QString) {
        const QString t = valor.toString().trimmed().toUpper();
        return t == QLatin1String("S") || t == QLatin1String("T") || t == QLatin1String("1");
    }
    return valor.toBool();
}

// The order must match the lists of line edits in VincularDadosSmtp and PassarDadosSmtp, which
// pair field and control by position. SMTP_SENHA_SEGURA is left out because it is a check box and
// is handled apart.
const QStringList& CamposTextoSmtp() {
    static const QStringList campos{QStringLiteral("SMTP_SERVIDOR"), QStringLiteral("SMTP_PORTA"),
                                    QStringLiteral("SMTP_USUARIO"), QStringLiteral("SMTP_SENHA"),
                                    QStringLiteral("EMAIL")};
    return campos;
}

}  // namespace

// A null registry selects the shared one. The pointer is kept and used whenever an editor is
// created, so a registry passed in must outlive the window. The timer starts after MontarTela,
// since its tick touches the buttons.
TfrmCentralConfiguracoes::TfrmCentralConfiguracoes(QWidget* parent,
                                                   const TRegistroEditoresConfiguracao* registro)
    : TfrmBasico(parent), FRegistro(registro ? registro : &RegistroEditoresConfiguracao()) {
    setObjectName(QStringLiteral("frmCentralConfiguracoes"));
    setWindowTitle(QString::fromUtf8("Central de Configurações"));
    // Closing always frees the window and, with it, the editors it owns.
    setAttribute(Qt::WA_DeleteOnClose);
    QFont fonte(QStringLiteral("Segoe UI"));
    fonte.setPixelSize(12);
    setFont(fonte);
    MontarTela();
    resize(760, 540);

    VerificarAlteracoes = new QTimer(this);
    VerificarAlteracoes->setObjectName(QStringLiteral("VerificarAlteracoes"));
    VerificarAlteracoes->setInterval(300);
    connect(VerificarAlteracoes, &QTimer::timeout, this, [this] {
        // Only refreshes the buttons; a failing editor must not raise a box every 300 ms.
        try {
            AtualizarBotoes();
        } catch (const std::exception&) {
        }
    });
    VerificarAlteracoes->start();
}

TfrmCentralConfiguracoes::~TfrmCentralConfiguracoes() {
    // Stopped first, so that no tick asks an editor for its state while the editors are being
    // freed.
    VerificarAlteracoes->stop();
    // The centre may go with its parents (the main window closing with the tab open): moving
    // a body back into its editor then would walk a focus chain being torn down, so each
    // body is freed where it stands, before its editor.
    for (TEditor e : TodosEditores()) {
        LiberarEditor(e, true);
    }
}

QScrollArea* TfrmCentralConfiguracoes::NovaRolagem(QWidget* pagina, const QString& nome,
                                                   bool ajustar) {
    auto* l = new QVBoxLayout(pagina);
    l->setContentsMargins(0, 0, 0, 0);
    auto* r = new QScrollArea(pagina);
    r->setObjectName(nome);
    r->setFrameShape(QFrame::NoFrame);
    r->setWidgetResizable(true);
    l->addWidget(r);
    // With the filter installed, a resize of the area reaches AjustarRolagemEditor through
    // eventFilter; other areas simply stretch their content.
    if (ajustar) {
        r->installEventFilter(this);
    }
    return r;
}

// Runs an action and turns a std::exception into an error box. EAbort has to be caught before it
// and ends the action without a box; anything else passes on.
void TfrmCentralConfiguracoes::Proteger(const std::function<void()>& acao) {
    try {
        acao();
    } catch (const EAbort&) {
    } catch (const std::exception& erro) {
        TMensagemControl::ShowErro(QString::fromUtf8(erro.what()));
    }
}

void TfrmCentralConfiguracoes::Configurar(std::function<void()> atualizarEmpresa,
                                          TPermissaoConfiguracao permissao) {
    FAtualizarEmpresa = std::move(atualizarEmpresa);
    FPermissao = std::move(permissao);
    SetTudoMaisculo(false);
    AbasFiscais->setFocusPolicy(Qt::TabFocus);
    AbasFiscais->tabBar()->setFocusPolicy(Qt::TabFocus);
    // Tabs and the CIOT section are hidden by permission here, but PrepararEditor tests the
    // permission again before it creates an editor.
    AbasFiscais->setTabVisible(abPisCofins, Permitido(InfoEditor(TEditor::edPisCofins).Menu));
    AbasFiscais->setTabVisible(abCfop, Permitido(InfoEditor(TEditor::edCfop).Menu));
    AbasFiscais->setTabVisible(abSituacoesFiscais,
                               Permitido(InfoEditor(TEditor::edSituacoesFiscais).Menu));
    Secoes->item(pgCIOT)->setHidden(!Permitido(QStringLiteral("navi_configNFe")));
    // Until this is set ExibirSecaoAtiva returns at once, so the tab changes made above cannot
    // create an editor before the permissions are in place.
    FConfigurado = true;
    Secoes->setCurrentRow(0);
    Paginas->setCurrentIndex(pgEmpresa);
    ExibirSecaoAtiva();
}

bool TfrmCentralConfiguracoes::Permitido(const QString& menu) const {
    // Without an access test nothing is granted.
    return FPermissao && FPermissao(menu);
}

// Null while the editor has not been created or after it was freed; EditorDoIndice raises for an
// index outside the enumeration.
QWidget* TfrmCentralConfiguracoes::Editor(int indice) const {
    return FEditores.at(Pos(EditorDoIndice(indice))).data();
}

IEditorConfiguracao* TfrmCentralConfiguracoes::Interface(TEditor editor) const {
    const std::size_t i = Pos(EditorDoIndice(static_cast<int>(editor)));
    // The window is held by a QPointer, which turns null when the window is destroyed, whereas the
    // interface is a plain pointer and would dangle. The window is therefore tested before the
    // interface is handed out.
    return FEditores[i] ? FInterfaces[i] : nullptr;
}

void TfrmCentralConfiguracoes::SelecionarSecao(int pagina) {
    for (int i = 0; i < Secoes->count(); ++i) {
        QListWidgetItem* item = Secoes->item(i);
        // Matches the page number stored in the item and not the row; a page that no item carries
        // changes nothing.
        if (item->data(Qt::UserRole).toInt() == pagina) {
            Secoes->setCurrentItem(item);
            SecaoClick(item);
            return;
        }
    }
}

void TfrmCentralConfiguracoes::SecaoClick(QListWidgetItem* item) {
    if (!item) {
        return;
    }
    Paginas->setCurrentIndex(item->data(Qt::UserRole).toInt());
    ExibirSecaoAtiva();
}

void TfrmCentralConfiguracoes::AbaFiscalChange(int) {
    // A tab change while another page is on top must not create a fiscal editor in the background.
    if (Paginas->currentIndex() == pgCorrespondencias) {
        ExibirSecaoAtiva();
    }
}

// Brings up the editor behind the current page, creating it if needed. It does nothing during a
// save, because the sections being saved must not be created or moved then; SalvarTudoClick calls
// it again at the end.
void TfrmCentralConfiguracoes::ExibirSecaoAtiva() {
    if (!FConfigurado || FProcessando) {
        return;
    }
    lbEmailIndisponivel->setVisible(false);
    switch (Paginas->currentIndex()) {
        case pgEmpresa:
            PrepararEditor(TEditor::edEmpresa, RolagemEmpresa);
            break;
        case pgContador:
            PrepararEditor(TEditor::edContador, RolagemContador);
            break;
        case pgNFe:
            PrepararEditor(TEditor::edNFe, RolagemNFe);
            break;
        case pgEmail:
            // The e-mail page has no editor of its own: it edits fields of the NF-e record. The
            // NF-e editor is therefore prepared in its usual scroll area, and creating it fills
            // the e-mail controls.
            PrepararEditor(TEditor::edNFe, RolagemNFe);
            // The notice is for a user who has access but for whom no NF-e editor could be
            // created; without access the status line already says so.
            lbEmailIndisponivel->setVisible(Permitido(InfoEditor(TEditor::edNFe).Menu) &&
                                            !FEditores[Pos(TEditor::edNFe)]);
            break;
        case pgBoleto:
            PrepararEditor(TEditor::edBoleto, RolagemBoleto);
            break;
        case pgCorrespondencias:
            switch (AbasFiscais->currentIndex()) {
                case abPisCofins:
                    PrepararEditor(TEditor::edPisCofins, RolagemPisCofins);
                    break;
                case abCfop:
                    PrepararEditor(TEditor::edCfop, RolagemCfop);
                    break;
                case abSituacoesFiscais:
                    PrepararEditor(TEditor::edSituacoesFiscais, RolagemSituacoesFiscais);
                    break;
                default:
                    break;
            }
            break;
        case pgCIOT:
            PrepararEditor(TEditor::edCIOT, RolagemCIOT);
            break;
        default:
            break;
    }
}

void TfrmCentralConfiguracoes::MostrarIndisponivel(QScrollArea* rolagem) {
    // A label in the area means that the notice is already there, so repeated visits do not build
    // another one.
    if (qobject_cast<QLabel*>(rolagem->widget())) {
        return;
    }
    auto* aviso = new QLabel(kIndisponivel);
    aviso->setObjectName(QStringLiteral("lbIndisponivel"));
    aviso->setAlignment(Qt::AlignCenter);
    aviso->setWordWrap(true);
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(aviso);
}

void TfrmCentralConfiguracoes::PrepararEditor(TEditor editor, QScrollArea* rolagem) {
    if (!Permitido(InfoEditor(editor).Menu)) {
        Estado->setText(kSemAcesso);
        return;
    }
    // The first visit creates the editor; later visits keep it with its edits and only make sure
    // that its body sits in the requested area.
    if (!FEditores[Pos(editor)]) {
        CriarEditor(editor, rolagem);
        return;
    }
    QWidget* corpo = FInterfaces[Pos(editor)]->CorpoEditor();
    if (corpo && rolagem->widget() != corpo) {
        for (QScrollArea* outra : findChildren<QScrollArea*>()) {
            if (outra->widget() == corpo) {
                // takeWidget gives the body up without deleting it, so it leaves its former area
                // alive before the new one takes it over.
                outra->takeWidget();
            }
        }
        rolagem->setWidget(corpo);
        AjustarRolagemEditor(rolagem);
    }
}

void TfrmCentralConfiguracoes::CriarEditor(TEditor editor, QScrollArea* rolagem) {
    // The unique_ptr owns the window until it is stored in FEditores, so the exception below for a
    // widget without the interface frees it.
    std::unique_ptr<QWidget> criado = FRegistro->Criar(editor, this);
    if (!criado) {
        MostrarIndisponivel(rolagem);
        return;
    }
    auto* interface = dynamic_cast<IEditorConfiguracao*>(criado.get());
    if (!interface) {
        throw EInvalidOpException(kEditorInvalido);
    }
    if (criado->parentWidget() != this) {
        // The window flags are passed again because setParent without them resets them. As a child
        // of the centre, the editor window belongs to it.
        criado->setParent(this, criado->windowFlags());
    }
    criado->hide();
    const std::size_t i = Pos(editor);
    FEditores[i] = criado.release();
    FInterfaces[i] = interface;
    // The embedded editor never closes itself, not even when its confirm button runs.
    FEditores[i]->installEventFilter(this);
    // From here on the editor is registered, so a failure must go through LiberarEditor, which
    // empties the slots and frees the window. The next visit then starts again from nothing.
    try {
        interface->PrepararNaCentral();
        QWidget* corpo = interface->CorpoEditor();
        if (corpo) {
            // Measured before setWidget, since the scroll area may resize the body. WA_Resized
            // tells that the body was given an explicit size; otherwise its size hint serves as
            // the designed size.
            FMedidasEditores[i] =
                corpo->testAttribute(Qt::WA_Resized) ? corpo->size() : corpo->sizeHint();
            if (qobject_cast<QLabel*>(rolagem->widget())) {
                delete rolagem->takeWidget();
            }
            rolagem->setWidget(corpo);
            // A widget put into a scroll area that is already visible stays hidden until it is
            // shown explicitly.
            corpo->show();
            if (InfoEditor(editor).Rastreamento == TRastreamentoEditor::Cache &&
                editor != TEditor::edCIOT) {
                rolagem->setWidgetResizable(true);
            } else {
                AjustarRolagemEditor(rolagem);
            }
        }
        if (InfoEditor(editor).Rastreamento == TRastreamentoEditor::Assinatura) {
            // The baseline is taken after PrepararNaCentral has loaded the data; taken earlier,
            // the loaded values would themselves count as a pending change.
            FOriginais[i] = interface->AssinaturaDados();
        }
        if (editor == TEditor::edNFe) {
            // A second baseline, without the e-mail fields, lets GravarEditor tell whether
            // anything but the e-mail data changed.
            FOriginalEmissao = interface->AssinaturaSemEmail();
            interface->OcultarEnvioEmail();
            VincularDadosSmtp(interface);
        }
    } catch (...) {
        LiberarEditor(editor);
        throw;
    }
}

void TfrmCentralConfiguracoes::AjustarRolagemEditor(QScrollArea* rolagem) {
    // Changing the size or the scroll mode can send another resize event through eventFilter back
    // to this method; the flag ends that recursion.
    if (FAjustandoRolagem || !rolagem) {
        return;
    }
    FAjustandoRolagem = true;
    for (TEditor e : TodosEditores()) {
        IEditorConfiguracao* interface = Interface(e);
        QWidget* corpo = interface ? interface->CorpoEditor() : nullptr;
        if (!corpo || rolagem->widget() != corpo) {
            continue;
        }
        const QSize medida = FMedidasEditores[Pos(e)];
        // The contents rectangle still includes the space that scroll bars take, so a bar that
        // appears does not alter the comparison. For a designed size of 700 x 500, a box of 640 x
        // 520 is too narrow and scrolls, while 700 x 500 fits and stretches the body.
        const QSize caixa = rolagem->contentsRect().size();
        if (caixa.width() < medida.width() || caixa.height() < medida.height()) {
            // Smaller than the designed size: the box scrolls over the editor.
            rolagem->setWidgetResizable(false);
            corpo->resize(medida);
        } else {
            rolagem->horizontalScrollBar()->setValue(0);
            rolagem->verticalScrollBar()->setValue(0);
            rolagem->setWidgetResizable(true);
        }
        break;
    }
    FAjustandoRolagem = false;
}

bool TfrmCentralConfiguracoes::eventFilter(QObject* objeto, QEvent* evento) {
    // The event is ignored as well as filtered, so that the editor's close counts as refused and
    // its window stays alive while its body is in use here.
    if (evento->type() == QEvent::Close) {
        for (const auto& editor : FEditores) {
            if (editor && editor.data() == objeto) {
                evento->ignore();
                return true;
            }
        }
    }
    if (evento->type() == QEvent::Resize) {
        if (auto* rolagem = qobject_cast<QScrollArea*>(objeto)) {
            AjustarRolagemEditor(rolagem);
        }
    }
    return TfrmBasico::eventFilter(objeto, evento);
}

// An editor that does not exist has no changes. With a signature, a field changed from "AB" to
// "ABC" turns "2:AB" into "3:ABC" and differs from the baseline; typing "AB" back makes it equal
// again. Other editors answer from their cached updates.
bool TfrmCentralConfiguracoes::EditorAlterado(TEditor editor) const {
    IEditorConfiguracao* interface = Interface(editor);
    if (!interface) {
        return false;
    }
    if (InfoEditor(editor).Rastreamento == TRastreamentoEditor::Assinatura) {
        return interface->AssinaturaDados() != FOriginais[Pos(editor)];
    }
    return interface->AlteracoesEmCache();
}

bool TfrmCentralConfiguracoes::ConferirGravacao(TEditor editor) const {
    return FConferirGravacao.at(Pos(EditorDoIndice(static_cast<int>(editor))));
}

QSize TfrmCentralConfiguracoes::MedidaEditor(TEditor editor) const {
    return FMedidasEditores.at(Pos(EditorDoIndice(static_cast<int>(editor))));
}

bool TfrmCentralConfiguracoes::ExistemPendencias() const {
    for (TEditor e : TodosEditores()) {
        // A section marked for checking is pending even without an edit, so it can be discarded
        // and closing asks first.
        if (FConferirGravacao[Pos(e)] || EditorAlterado(e)) {
            return true;
        }
    }
    return false;
}

// Tells whether the focused control holds typed text that may not have reached the record yet,
// which neither signatures nor cached updates would show. Focus outside this window and read-only
// controls do not count.
bool TfrmCentralConfiguracoes::EdicaoNaoPassada() const {
    QWidget* foco = QApplication::focusWidget();
    if (!foco || !isAncestorOf(foco)) {
        return false;
    }
    QLineEdit* linha = qobject_cast<QLineEdit*>(foco);
    if (auto* combo = qobject_cast<QComboBox*>(foco)) {
        // A combo box that is not editable has no line edit, so linha becomes null and the method
        // ends with false.
        linha = combo->lineEdit();
    } else if (qobject_cast<QAbstractSpinBox*>(foco)) {
        linha = foco->findChild<QLineEdit*>();
    }
    if (linha) {
        // QLineEdit sets this flag when the user edits and clears it on setText, so values loaded
        // by code are not taken for typing.
        return !linha->isReadOnly() && linha->isModified();
    }
    if (auto* texto = qobject_cast<QPlainTextEdit*>(foco)) {
        return !texto->isReadOnly() && texto->document()->isModified();
    }
    if (auto* texto = qobject_cast<QTextEdit*>(foco)) {
        return !texto->isReadOnly() && texto->document()->isModified();
    }
    return false;
}

void TfrmCentralConfiguracoes::AtualizarBotoes() {
    CancelarAlteracoes->setEnabled(!FProcessando && (ExistemPendencias() || EdicaoNaoPassada()));
    SalvarTudo->setEnabled(CancelarAlteracoes->isEnabled());
}

// --- DadosSmtp -------------------------------------------------------------------------

void TfrmCentralConfiguracoes::VincularDadosSmtp(IEditorConfiguracao* editor) {
    // Keeps the NF-e editor as the source of the e-mail page and copies its values into the
    // controls. The cleared modified flags matter later: PassarDadosSmtp writes back the line
    // edits the user has changed since.
    FDadosSmtp = editor;
    const QList<QLineEdit*> campos{SMTP_SERVIDOR, SMTP_PORTA, SMTP_USUARIO, SMTP_SENHA, EMAIL};
    for (int i = 0; i < campos.size(); ++i) {
        campos[i]->setText(editor->ValorCampo(CamposTextoSmtp().at(i)).toString());
        campos[i]->setModified(false);
        campos[i]->setEnabled(true);
    }
    SMTP_SENHA_SEGURA->setChecked(
        ValorMarcado(editor->ValorCampo(QStringLiteral("SMTP_SENHA_SEGURA"))));
    SMTP_SENHA_SEGURA->setEnabled(true);
}

void TfrmCentralConfiguracoes::DesvincularDadosSmtp() {
    // The link is dropped first, so PassarDadosSmtp has no editor to write to. The controls are
    // then emptied and disabled until an NF-e editor is linked again.
    FDadosSmtp = nullptr;
    for (QLineEdit* campo :
         {SMTP_SERVIDOR, SMTP_PORTA, SMTP_USUARIO, static_cast<QLineEdit*>(SMTP_SENHA), EMAIL}) {
        campo->clear();
        campo->setModified(false);
        campo->setEnabled(false);
    }
    SMTP_SENHA->MostrarSenha(false);
    SMTP_SENHA_SEGURA->setChecked(false);
    SMTP_SENHA_SEGURA->setEnabled(false);
}

void TfrmCentralConfiguracoes::PassarDadosSmtp() {
    if (!FDadosSmtp) {
        return;
    }
    const QList<QLineEdit*> campos{SMTP_SERVIDOR, SMTP_PORTA, SMTP_USUARIO, SMTP_SENHA, EMAIL};
    for (int i = 0; i < campos.size(); ++i) {
        // Untouched fields are skipped, so they are not rewritten in the record; clearing the flag
        // keeps a second call from passing the same text again.
        if (campos[i]->isModified()) {
            FDadosSmtp->DefinirValorCampo(CamposTextoSmtp().at(i), campos[i]->text());
            campos[i]->setModified(false);
        }
    }
}

// --- saving and discarding -----------------------------------------------------------------

bool TfrmCentralConfiguracoes::GravarEditor(TEditor editor) {
    const std::size_t i = Pos(editor);
    IEditorConfiguracao* interface = Interface(editor);
    // A section refused as it stands is saved again only once corrected.
    if (FConferirGravacao[i] && FRecusadas[i] && interface &&
        interface->AssinaturaDados() != *FRecusadas[i]) {
        FConferirGravacao[i] = false;
        FRecusadas[i].reset();
    }
    // Returning false stops the run at this section without an error text. A marked section
    // therefore also holds back those after it until it is corrected or discarded.
    if (!Permitido(InfoEditor(editor).Menu) || FConferirGravacao[i]) {
        return false;
    }
    if (!interface) {
        return false;
    }
    switch (editor) {
        case TEditor::edPisCofins:
        case TEditor::edCfop: {
            const auto dados = interface->CorrespondenciasCache();
            // With both the connection and the cached rows at hand the centre writes the
            // transaction itself; if either is null the editor saves on its own.
            if (dados.Conexao && dados.Tabela) {
                // An edit still open in the data set is not in the cached rows yet and would be
                // missing from the write.
                interface->ConfirmarEdicaoPendente();
                GravarCorrespondenciasCache(*dados.Conexao, *dados.Tabela, [this, i](bool marcar) {
                    // A failed commit leaves this mark true. No refused signature is stored with
                    // it, so editing the section does not lift the mark; discarding does.
                    FConferirGravacao[i] = marcar;
                });
            } else {
                interface->GravarNaCentral(false);
            }
            return true;
        }
        case TEditor::edSituacoesFiscais:
            interface->GravarNaCentral(false);
            return true;
        case TEditor::edNFe:
            // A change of the e-mail fields alone does not validate the emission settings.
            interface->GravarNaCentral(interface->AssinaturaSemEmail() != FOriginalEmissao);
            return true;
        case TEditor::edCIOT:
            // Any failure marks the section for review. A refusal that stored nothing keeps
            // the section's edits to be corrected and saved again; a save that may have been
            // stored after all holds it until discarded.
            try {
                interface->GravarNaCentral(false);
            } catch (const std::exception& e) {
                FConferirGravacao[i] = true;
                if (!interface->FalhaDeixaGravacaoEmDuvida(e))
                    FRecusadas[i] = interface->AssinaturaDados();
                throw;
            } catch (...) {
                FConferirGravacao[i] = true;
                throw;
            }
            return true;
        case TEditor::edEmpresa:
        case TEditor::edContador:
        case TEditor::edBoleto: {
            const bool confirmada = interface->GravarConfiguracao();
            // The main window's company data is refreshed only once the company section was
            // confirmed.
            if (confirmada && editor == TEditor::edEmpresa && FAtualizarEmpresa) {
                FAtualizarEmpresa();
            }
            return confirmada;
        }
    }
    return false;
}

void TfrmCentralConfiguracoes::SalvarTudoClick() {
    if (FProcessando) {
        return;
    }
    // E-mail texts go into the NF-e record before the changes are collected; otherwise a change
    // made on that page alone would not show in the signature.
    PassarDadosSmtp();
    QList<TAlteracaoConfiguracao> alteracoes;
    QList<TEditor> editores;
    for (TEditor e : TodosEditores()) {
        if (EditorAlterado(e) || FConferirGravacao[Pos(e)]) {
            // Both lists grow together, so position n names the same section in each; the release
            // after the run relies on it.
            alteracoes.append({InfoEditor(e).Titulo, [this, e] { return GravarEditor(e); }});
            editores.append(e);
        }
    }
    // Saving can open message boxes that keep processing events, so this flag turns away a second
    // save, a discard or a close until the run ends.
    FProcessando = true;
    AtualizarBotoes();
    auto concluir = [this] {
        // The flag must fall first, because ExibirSecaoAtiva returns at once while it is set. This
        // runs after a normal end and after an exception alike.
        FProcessando = false;
        ExibirSecaoAtiva();
        AtualizarBotoes();
    };
    try {
        const TResultadoGravacaoConfiguracoes resultado = GravarAlteracoesConfiguracao(alteracoes);
        // Saved sections reload from the database, with fresh baselines, when next shown.
        for (int n = 0; n < resultado.Confirmadas && n < editores.size(); ++n) {
            LiberarEditor(editores[n]);
        }
        Estado->setText(TextoEstadoGravacao(resultado));
        // A refusal or a silent abort brings no text and shows in the status line alone.
        if (!resultado.SecaoPendente.isEmpty() && !resultado.Mensagem.isEmpty()) {
            TMensagemControl::ShowErro(resultado.Mensagem);
        }
    } catch (...) {
        concluir();
        throw;
    }
    concluir();
}

void TfrmCentralConfiguracoes::LiberarEditor(TEditor editor, bool destruindo) {
    const std::size_t i = Pos(editor);
    // The slots are emptied before anything is deleted, so code that runs during the deletion
    // finds no editor here. The local QPointer keeps track of whether the window still exists.
    QPointer<QWidget> janela = FEditores[i];
    IEditorConfiguracao* interface = FInterfaces[i];
    FEditores[i] = nullptr;
    FInterfaces[i] = nullptr;
    FOriginais[i].clear();
    if (editor == TEditor::edNFe) {
        FOriginalEmissao.clear();
        if (FDadosSmtp == interface) {
            DesvincularDadosSmtp();
        }
    }
    // With the window already gone the interface points to freed memory, so it must not be called
    // below.
    if (!janela) {
        return;
    }
    // The body has to leave its scroll area first. Normally it goes back under the editor window
    // and is deleted with it; when the centre itself is being destroyed it is deleted directly.
    if (QWidget* corpo = interface->CorpoEditor()) {
        for (QScrollArea* rolagem : findChildren<QScrollArea*>()) {
            if (rolagem->widget() == corpo) {
                rolagem->takeWidget();
            }
        }
        if (destruindo) {
            delete corpo;
        } else if (corpo->parentWidget() != janela) {
            corpo->hide();
            corpo->setParent(janela);
        }
    }
    janela->removeEventFilter(this);
    delete janela.data();
}

void TfrmCentralConfiguracoes::DescartarEditores() {
    for (TEditor e : TodosEditores()) {
        LiberarEditor(e);
        // Discarding lifts the mark and forgets the refused data, so the section can be saved
        // again from the stored values.
        FConferirGravacao[Pos(e)] = false;
        FRecusadas[Pos(e)].reset();
    }
}

void TfrmCentralConfiguracoes::CancelarAlteracoesClick() {
    if (FProcessando) {
        return;
    }
    if (TMensagemControl::ShowConfirmacao(kConfirmarDescarte, MB_DEFBUTTON2) != mrYes) {
        return;
    }
    DesvincularDadosSmtp();
    DescartarEditores();
    // The visible section is created again from the stored data. The status text comes last,
    // because preparing a section may write its own message there.
    ExibirSecaoAtiva();
    AtualizarBotoes();
    Estado->setText(kAlteracoesDescartadas);
}

// Closing is refused outright during a save; otherwise the user is asked only when something would
// be lost.
bool TfrmCentralConfiguracoes::CloseQuery() {
    if (FProcessando) {
        return false;
    }
    if (ExistemPendencias() || EdicaoNaoPassada()) {
        return TMensagemControl::ShowConfirmacao(kConfirmarFechamento, MB_DEFBUTTON2) == mrYes;
    }
    return true;
}

void TfrmCentralConfiguracoes::closeEvent(QCloseEvent* evento) {
    // Starts as false, so an error while looking for pending changes keeps the window open instead
    // of losing edits.
    bool fechar = false;
    try {
        fechar = CloseQuery();
    } catch (const std::exception& erro) {
        TMensagemControl::ShowErro(QString::fromUtf8(erro.what()));
    }
    if (!fechar) {
        evento->ignore();
        return;
    }
    FFecharOK = true;
    TfrmBasico::closeEvent(evento);
}

// --- the main window's entry ---------------------------------------------------------------

TfrmCentralConfiguracoes* AbrirCentralConfiguracoes(std::function<void()> atualizarEmpresa,
                                                    TPermissaoConfiguracao permissao) {
    // One centre at a time: an open one is brought forward and keeps the callbacks it was
    // configured with, so the arguments of this call are not used.
    if (auto* aberta = LocalizarJanelaAberta<TfrmCentralConfiguracoes>()) {
        if (TfrmPrincipalAbas* principal = JanelaPrincipal()) {
            principal->AtivarAba(aberta);
        }
        aberta->show();
        return aberta;
    }
    // Checked before the window is built, so nothing has to be undone; the caller must expect a
    // null result.
    if (LimiteAbasAtingido()) {
        AvisarLimiteAbas();
        return nullptr;
    }
    TfrmPrincipalAbas* principal = JanelaPrincipal();
    // Configurar already creates the first editor and may throw, so the unique_ptr holds the
    // window until that has succeeded. After release, the window is freed by its parent or on
    // closing.
    auto central = std::make_unique<TfrmCentralConfiguracoes>(principal);
    central->Configurar(std::move(atualizarEmpresa), std::move(permissao));
    TfrmCentralConfiguracoes* janela = central.release();
    if (principal) {
        principal->AdicionarAba(janela);
    } else {
        janela->show();
    }
    return janela;
}

}  // namespace framework
