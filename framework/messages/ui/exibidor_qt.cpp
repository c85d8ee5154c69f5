/*
 * Turns the message service's requests into Qt windows and sends exceptions that reach the event
 * loop back to the service. A request first finds its owner window with Dono and its screen area
 * with CalcularArea or AreaTrabalho, then builds and configures a window. Dialogs and inputs run
 * their own event loop and are destroyed on return, while the wait window, its background and the
 * four toast slots stay in QPointer members between calls. Those members turn null when Qt deletes
 * a window together with its parent, so they are tested before use. The application object must
 * exist before any window is created, and its destructor releases the windows before Qt shuts
 * down.
 */
#include "framework/messages/ui/exibidor_qt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStatusBar>
#include <QThread>
#include <memory>

#include "framework/messages/core/execucao_principal.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/ui/frm_entrada_mensagem.h"
#include "platform/db/unclean_stop.h"
#include "platform/ui/cores.h"
#include "platform/ui/fontes.h"

namespace framework {

namespace {

// The dimming background counts too, and so do classes derived from TfrmMensagemVCL, since
// qobject_cast accepts them.
bool EhJanelaDeMensagem(const QWidget* w) {
    return qobject_cast<const TfrmMensagemVCL*>(w) != nullptr ||
           qobject_cast<const TfrmMensagemFundoVCL*>(w) != nullptr;
}

// "framework::TfrmMensagemVCL" becomes "TfrmMensagemVCL": the last "::" is at 9 and the name
// starts at 11. A name without "::" is returned whole.
QString NomeClasse(const QObject* o) {
    QString nome = QString::fromLatin1(o->metaObject()->className());
    const qsizetype p = nome.lastIndexOf(QStringLiteral("::"));
    return p >= 0 ? nome.mid(p + 2) : nome;
}

}  // namespace

// A window already deleted by its parent reads as null here, and deleting null does nothing.
TExibidorQt::~TExibidorQt() {
    delete janelaEspera_.data();
    delete fundoEspera_.data();
    for (auto& n : notificacoes_) {
        delete n.data();
    }
}

QWidget* TExibidorQt::Dono() {
    QWidget* ativa = QApplication::activeWindow();
    // A message window is not returned as owner; the window it was opened over is taken instead.
    // Without a parent the result is null, which leads to the search below.
    if (ativa && EhJanelaDeMensagem(ativa)) {
        ativa = ativa->parentWidget() ? ativa->parentWidget()->window() : nullptr;
    }
    // With no usable active window, the first visible main window is taken. Without one the result
    // is null, and the area functions then use the primary screen.
    if (ativa == nullptr) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMainWindow*>(w) && w->isVisible()) {
                return w;
            }
        }
    }
    return ativa;
}

QRect TExibidorQt::AreaTrabalho(QWidget* dono) {
    QScreen* tela = dono ? dono->screen() : QGuiApplication::primaryScreen();
    return tela ? tela->availableGeometry() : QRect(0, 0, 1024, 768);
}

QRect TExibidorQt::CalcularArea(QWidget* dono) {
    const QRect trabalho = AreaTrabalho(dono);
    QRect candidato = trabalho;
    if (dono && dono->isVisible()) {
        // size() excludes the frame and mapToGlobal starts at the client corner, so the title bar
        // is not part of the area.
        candidato = QRect(dono->mapToGlobal(QPoint(0, 0)), dono->size());
    }
    const QRect area = candidato.intersected(trabalho);
    // Only the part of the owner that is on screen counts. A window 600 pixels wide with 300 of
    // them visible fails the 344 limit, and the whole work area is used.
    if (area.width() >= 344 && area.height() >= 224) {
        return area;
    }
    return trabalho;
}

QString TExibidorQt::RotinaAtiva() {
    QWidget* ativa = QApplication::activeWindow();
    if (ativa == nullptr) {
        return {};
    }
    // Unlike in Dono, a message window without a parent is kept, and its own class name is the
    // result.
    if (ativa->parentWidget() && EhJanelaDeMensagem(ativa)) {
        ativa = ativa->parentWidget()->window();
    }
    if (auto* principal = qobject_cast<QMainWindow*>(ativa)) {
        // In an MDI main window the routine is the form inside the active child, not the main
        // window. Without an active child the name of the main window's class is returned.
        if (auto* mdi = principal->findChild<QMdiArea*>()) {
            if (QMdiSubWindow* filha = mdi->activeSubWindow(); filha && filha->widget()) {
                return NomeClasse(filha->widget());
            }
        }
    }
    return NomeClasse(ativa);
}

TModalResult TExibidorQt::ExibirDialogo(const TPedidoDialogo& pedido) {
    QWidget* dono = Dono();
    const QRect area = CalcularArea(dono);
    // Declared before janela, so the dialog is destroyed first and the dimming after it, on return
    // as well as on an exception. It is also shown first, without taking the activation from the
    // owner.
    std::unique_ptr<TfrmMensagemFundoVCL> fundo(new TfrmMensagemFundoVCL(dono));
    fundo->Cobrir(area);
    fundo->ExibirSemAtivar();
    std::unique_ptr<TfrmMensagemVCL> janela;
    TfrmRelatorioMensagemVCL* relatorio = nullptr;
    if (pedido.Classe == TClasseJanela::Relatorio) {
        // janela owns the report window; relatorio is only a typed view of it for
        // ConfigurarRelatorio below.
        relatorio = new TfrmRelatorioMensagemVCL(dono);
        janela.reset(relatorio);
    } else {
        janela = std::make_unique<TfrmMensagemVCL>(dono);
    }
    janela->Configurar(pedido.Tipo, pedido.Titulo, pedido.Mensagem, pedido.Contexto, area,
                       pedido.BotaoDefault);
    janela->AplicarTema(pedido.Tema);
    if (pedido.OkCancelar) {
        janela->ConfigurarOkCancelar();
    }
    if (pedido.Estruturada) {
        janela->ConfigurarMensagem(*pedido.Estruturada);
        janela->SetAoCopiar(pedido.AoCopiar);
        janela->SetAoPreferencia(pedido.AoPreferencia);
    }
    if (pedido.Acao) {
        janela->ConfigurarAcao(pedido.ResultadoAcao, pedido.Acao);
    }
    if (relatorio) {
        relatorio->ConfigurarRelatorio(pedido.Relatorio);
    }
    janela->setModal(true);
    return janela->exec();
}

TRespostaEntrada TExibidorQt::ExibirEntrada(const TPedidoEntrada& pedido) {
    QWidget* dono = Dono();
    QRect area = CalcularArea(dono);
    auto janela = std::make_unique<TfrmEntradaMensagemVCL>(dono);
    // The input needs room for its whole window, not just the minimum that CalcularArea accepts,
    // so a smaller owner is replaced by the work area.
    if (area.width() < janela->width() || area.height() < janela->height()) {
        area = AreaTrabalho(dono);
    }
    janela->Configurar(pedido.Configuracao, area, pedido.Contexto);
    janela->AplicarTema(pedido.Tema);
    janela->setModal(true);
    TRespostaEntrada resposta;
    // The value and the index are read while the window still exists, and whatever the result was.
    // Callers have to look at Resultado before using them.
    resposta.Resultado = janela->exec();
    resposta.Valor = janela->Valor();
    resposta.Indice = janela->Indice();
    return resposta;
}

// Called for the first display of a wait and again for each update. The existing window is reused
// where possible, and rebuilt only when its blocking mode or owner no longer fits.
void TExibidorQt::ExibirEspera(const TEstadoEspera& estado) {
    QWidget* dono = qobject_cast<QWidget*>(estado.Dono.data());
    if (dono == nullptr) {
        dono = Dono();
        // An unidentified wait stays with the owner its window already has, even if another window
        // has become active since.
        if (janelaEspera_ && !estado.Identificada) {
            dono = janelaEspera_->parentWidget();
        }
    }
    const QRect area = CalcularArea(dono);
    // The presence of the background tells in which mode the window was built. When a blocking
    // wait follows a non-blocking one, false differs from true and both are rebuilt; going back
    // removes the dimming the same way.
    if (janelaEspera_ && ((fundoEspera_ != nullptr) != estado.Bloquear ||
                          (estado.Identificada && janelaEspera_->parentWidget() != dono))) {
        DestruirEspera();
    }
    // A failure halfway could leave the dimming lying over the program with no usable wait window,
    // so both are removed before the exception goes on.
    try {
        if (janelaEspera_) {
            if (janelaEspera_->Area() != area) {
                if (fundoEspera_) {
                    fundoEspera_->Cobrir(area);
                }
                janelaEspera_->AtualizarArea(area);
            }
        } else {
            if (estado.Bloquear) {
                fundoEspera_ = new TfrmMensagemFundoVCL(dono);
                fundoEspera_->Cobrir(area);
                fundoEspera_->ExibirSemAtivar();
            }
            janelaEspera_ = new TfrmMensagemVCL(dono);
            janelaEspera_->Configurar(TTipoMensagem::tmAguardar,
                                      QStringLiteral("Aguarde um momento"), estado.Mensagem,
                                      estado.Contexto, area, 0);
            // Opened with show() and not exec(), because the caller has to go on with the work
            // being waited for.
            if (estado.Bloquear) {
                janelaEspera_->BloquearJanelas();
                janelaEspera_->show();
            } else {
                // QRect::bottom() is the last row inside, hence the + 1. With an area from 0 to
                // 767 and a window 200 high, the top is 768 - 200 - 64 = 504. The max keeps the
                // top edge inside a low area.
                janelaEspera_->move(
                    janelaEspera_->x(),
                    std::max(area.top(), area.bottom() + 1 - janelaEspera_->height() - 64));
                janelaEspera_->show();
            }
        }
        janelaEspera_->AtualizarEspera(estado.Mensagem, estado.Progresso, estado.Total,
                                       estado.IntervaloMs);
        // An unidentified wait resets the step and the cancel button explicitly, since the window
        // may have served an identified wait before.
        janelaEspera_->ConfigurarEtapa(estado.Identificada ? estado.ProgressoEtapa : 0,
                                       estado.Identificada ? estado.TotalEtapa : 0);
        if (estado.Identificada) {
            janelaEspera_->ConfigurarCancelamento(estado.Cancelavel, estado.Cancelamento,
                                                  estado.Estado, estado.AoCancelar);
        } else {
            janelaEspera_->ConfigurarCancelamento(false, false, QString(), {});
        }
        // Placed again because the position depends on the window's height after the configuration
        // above.
        if (!estado.Bloquear) {
            janelaEspera_->move(
                janelaEspera_->x(),
                std::max(area.top(), area.bottom() + 1 - janelaEspera_->height() - 64));
        }
        // Painted at once: the caller usually keeps this thread busy, and a merely scheduled
        // update would wait for the event loop.
        janelaEspera_->repaint();
    } catch (...) {
        DestruirEspera();
        throw;
    }
    // A handler run by processEvents may call ExibirEspera again; the flag keeps that call from
    // processing events in turn. User input stays queued. No window is touched afterwards, as a
    // handler may have destroyed it.
    if (estado.Bloquear && !processando_) {
        processando_ = true;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        processando_ = false;
    }
}

// The members are cleared first, so code that runs during the destructors finds no wait window.
// With no wait on screen this does nothing.
void TExibidorQt::DestruirEspera() {
    TfrmMensagemFundoVCL* fundo = fundoEspera_;
    TfrmMensagemVCL* janela = janelaEspera_;
    fundoEspera_ = nullptr;
    janelaEspera_ = nullptr;
    delete janela;
    delete fundo;
}

void TExibidorQt::Notificar(const TPedidoNotificacao& pedido) {
    QWidget* dono = Dono();
    QRect area = AreaTrabalho(dono);
    // Toasts stack above the main window's status bar (its clock and panels stay readable).
    if (auto* principal = qobject_cast<QMainWindow*>(dono ? dono->window() : nullptr);
        principal && principal->isVisible() && principal->statusBar()->isVisible()) {
        const int topoBarra = principal->statusBar()->mapToGlobal(QPoint(0, 0)).y();
        // The area is cut only when the bar lies inside it: a bar starting at y = 700 makes 699
        // the last usable row. On another screen or below the work area it changes nothing.
        if (topoBarra > area.top() && topoBarra <= area.bottom()) {
            area.setBottom(topoBarra - 1);
        }
    }
    const int ppi = 96;
    const int n = NumeroSlotsNotificacao(area.height(), ppi);
    // Slots that no longer fit the height are closed. With n = 2 these are slots 2 and 3.
    for (int i = n; i < 4; ++i) {
        if (notificacoes_[i]) {
            notificacoes_[i]->Encerrar();
        }
    }
    std::array<TSlotNotificacao, 4> estados;
    // A slot without a window keeps the default state. The choice below sees only this copy, never
    // the windows.
    for (int i = 0; i < 4; ++i) {
        if (notificacoes_[i]) {
            estados[i] = {true, notificacoes_[i]->Ativa(), notificacoes_[i]->Chave()};
        }
    }
    bool repeticao = false;
    // Also sets repeticao when the key is already on display, and may advance proximoSlot_, which
    // is kept between calls so that full slots are replaced in turn.
    const int slot = EscolherSlotNotificacao(estados, n, pedido.Chave, proximoSlot_, repeticao);
    // A slot's window is created on first use and reused while it exists. It has no parent, so the
    // destructor above is what frees it.
    if (!notificacoes_[slot]) {
        notificacoes_[slot] = new TfrmNotificacaoVCL();
    }
    TfrmNotificacaoVCL* janela = notificacoes_[slot];
    // In high contrast the theme's colours and font are skipped, leaving the window with the
    // colours it already has.
    if (!TfrmMensagemVCL::AltoContrasteDaTela() && pedido.Tema.Ativo) {
        QPalette p = janela->palette();
        p.setColor(QPalette::Window, platform::ui::CorWindows(pedido.Tema.Fundo));
        p.setColor(QPalette::WindowText, platform::ui::CorWindows(pedido.Tema.Texto));
        janela->setPalette(p);
        janela->lblTitulo->setPalette(p);
        janela->lblTexto->setPalette(p);
        if (!pedido.Tema.Fonte.isEmpty()) {
            const QString familia = platform::ui::FamiliaInstalada(pedido.Tema.Fonte);
            for (QWidget* w :
                 {static_cast<QWidget*>(janela), static_cast<QWidget*>(janela->lblTitulo),
                  static_cast<QWidget*>(janela->lblTexto)}) {
                QFont f = w->font();
                f.setFamily(familia);
                w->setFont(f);
            }
        }
    }
    janela->Apresentar(pedido.Tipo, pedido.Chave, pedido.Titulo, pedido.Texto, pedido.DuracaoMs,
                       area, ppi, slot, repeticao);
}

void TExibidorQt::FecharNotificacoes() {
    for (auto& n : notificacoes_) {
        if (n) {
            n->Encerrar();
        }
    }
}

void TExibidorQt::CopiarTexto(const QString& texto) {
    if (QClipboard* area = QGuiApplication::clipboard()) {
        area->setText(texto);
    }
}

TAplicacaoMensagens::TAplicacaoMensagens(int& argc, char** argv) : QApplication(argc, argv) {
    // The flag lives outside this object, so a value left by an earlier application object in the
    // same process is cleared.
    DefinirAplicacaoTerminando(false);
    connect(this, &QCoreApplication::aboutToQuit, this, [] { DefinirAplicacaoTerminando(true); });
}

TAplicacaoMensagens::~TAplicacaoMensagens() {
    // Set here as well, because aboutToQuit comes from leaving the main event loop, which a
    // program may never have entered.
    DefinirAplicacaoTerminando(true);
    // An exibidor of another class is left installed. This runs before the base destructor, while
    // widgets can still be destroyed.
    if (std::dynamic_pointer_cast<TExibidorQt>(TMensagemControl::Exibidor())) {
        TMensagemControl::DefinirExibidor(nullptr);
    }
}

bool TAplicacaoMensagens::notify(QObject* receptor, QEvent* evento) {
    try {
        return QApplication::notify(receptor, evento);
    } catch (...) {
        try {
            // May open a dialog whose event loop comes through notify again, one level deeper. The
            // failed event is then reported as not handled.
            TMensagemControl::TratarExcecao(receptor, std::current_exception());
        } catch (...) {
            // The handler itself failed (EAbort of a nested dialog, ...): nothing more to show.
        }
        return false;
    }
}

void InstalarJanelasMensagens() {
    TMensagemControl::DefinirExibidor(std::make_shared<TExibidorQt>());
    // What the check of a database left open by a killed program repaired, before any window
    // of this program reads it.
    platform::db::SetRecoveryReceiver([](const platform::db::RecoveryReport& relatorio) {
        // The text is copied into the lambda, because a queued call runs after relatorio may be
        // gone. Off the main thread the caller does not wait for the window; with no application
        // object the call is made directly.
        const QString texto = relatorio.notice;
        auto mostrar = [texto] {
            TMensagemControl::ShowAviso(QStringLiteral("Banco de dados reparado"), texto);
        };
        // A reader thread may be the first to attach: the window opens on the main thread.
        if (qApp != nullptr && QThread::currentThread() != qApp->thread())
            QMetaObject::invokeMethod(qApp, mostrar, Qt::QueuedConnection);
        else
            mostrar();
    });
}

}  // namespace framework
