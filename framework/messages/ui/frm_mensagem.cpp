/*
 * The base message window: it fills labels, up to three main buttons and a details memo, and turns
 * clicks, keys and a countdown into a dialog result. Configurar prepares it from a type and a
 * plain text; ConfigurarMensagem may follow with a structured message, whose button list then
 * governs keys and results. UsarBotao decides what a button does, and done is the gate that
 * translates or refuses a result before the dialog closes. In wait mode the window refuses to
 * close through done and is driven by the progress, step and cancellation methods. Changes that
 * affect size end in AjustarLayout.
 */
#include "framework/messages/ui/frm_mensagem.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/ui/frm_mensagem_interno.h"
#include "platform/ui/fontes.h"

namespace framework {

using namespace mensagem_ui;

namespace {

// Shared by the whole process and read during Configurar, so a change reaches a window when it is
// next configured.
bool gAltoContrasteForcado = false;

// Qt takes a single & in a button caption as a mnemonic marker; doubling it shows the character
// itself, so "A & B" becomes "A && B".
QString Escapar(const QString& legenda) {
    QString t = legenda;
    return t.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The Windows virtual-key code of a Qt key (letters, digits, function keys and a few
// named keys); 0 when there is none.
std::uint16_t CodigoVirtual(int tecla) {
    if ((tecla >= Qt::Key_A && tecla <= Qt::Key_Z) || (tecla >= Qt::Key_0 && tecla <= Qt::Key_9)) {
        // For A to Z and 0 to 9 the Qt code and the virtual-key code are the same number, for
        // example 0x53 for S.
        return static_cast<std::uint16_t>(tecla);
    }
    if (tecla >= Qt::Key_F1 && tecla <= Qt::Key_F24) {
        // Function keys are consecutive in both numberings: F12 gives 0x70 + 11 = 0x7B.
        return static_cast<std::uint16_t>(0x70 + (tecla - Qt::Key_F1));
    }
    switch (tecla) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 0x0D;
        case Qt::Key_Escape:
            return 0x1B;
        case Qt::Key_Space:
            return 0x20;
        case Qt::Key_Insert:
            return 0x2D;
        case Qt::Key_Delete:
            return 0x2E;
        case Qt::Key_Backspace:
            return 0x08;
        case Qt::Key_Tab:
            return 0x09;
        default:
            return 0;
    }
}

}  // namespace

TfrmMensagemVCL::~TfrmMensagemVCL() = default;

void TfrmMensagemVCL::ForcarAltoContraste(bool ativo) {
    gAltoContrasteForcado = ativo;
}

bool TfrmMensagemVCL::AltoContrasteAtivo() const {
    return AltoContrasteDaTela();
}

bool TfrmMensagemVCL::AltoContrasteDaTela() {
    return gAltoContrasteForcado;
}

// --- results -------------------------------------------------------------------------

void TfrmMensagemVCL::DefinirResultado(QPushButton* botao, TModalResult resultado) {
    // A result of 0 means that the button does not close the window by itself.
    FResultados[botao] = resultado;
}

TModalResult TfrmMensagemVCL::ResultadoBotao(const QPushButton* botao) const {
    return FResultados.value(botao, 0);
}

void TfrmMensagemVCL::DefinirPadrao(QPushButton* botao) {
    // The old default is cleared first so that two buttons are not marked at once. Passing nullptr
    // leaves the window without a default.
    if (FPadrao) {
        FPadrao->setDefault(false);
    }
    FPadrao = botao;
    if (botao) {
        botao->setDefault(true);
    }
}

void TfrmMensagemVCL::DefinirCancelar(QPushButton* botao) {
    FCancelar = botao;
}

QPushButton* TfrmMensagemVCL::BotaoPadrao() const {
    return FPadrao;
}

QPushButton* TfrmMensagemVCL::BotaoCancelar() const {
    return FCancelar;
}

void TfrmMensagemVCL::DefinirClique(QPushButton* botao, std::function<void()> clique) {
    // An empty function removes the handler, and the button falls back to its action or result.
    if (clique) {
        FCliques[botao] = std::move(clique);
    } else {
        FCliques.remove(botao);
    }
}

// Order matters: a custom handler comes first, then the action button, and last the plain result.
// The first two may belong to buttons whose result is 0. Null or disabled buttons are ignored.
void TfrmMensagemVCL::UsarBotao(QPushButton* botao) {
    if (botao == nullptr || !botao->isEnabled()) {
        return;
    }
    const auto clique = FCliques.constFind(botao);
    if (clique != FCliques.constEnd()) {
        // Runs a copy, so the callable stays alive even if the handler replaces or removes its own
        // entry in FCliques.
        const std::function<void()> f = clique.value();
        f();
        return;
    }
    if (botao == FBotaoAcao) {
        ExecutarAcao();
        return;
    }
    const TModalResult r = ResultadoBotao(botao);
    if (r != 0) {
        done(r);
    }
}

// The order is a contract: button i here shows entry i of the structured message's button list.
QList<QPushButton*> TfrmMensagemVCL::BotoesPrincipais() const {
    return {btnPrimario, btnSecundario, btnTerciario};
}

// Returns a pointer into FConfiguracao, so do not keep it across another ConfigurarMensagem. It is
// null for plain messages and for buttons without an entry.
const TBotaoMensagem* TfrmMensagemVCL::ConfiguracaoDoBotao(const QPushButton* botao) const {
    if (!FEstruturada) {
        return nullptr;
    }
    const QList<QPushButton*> botoes = BotoesPrincipais();
    for (int i = 0; i < botoes.size() && i < FConfiguracao.Botoes.size(); ++i) {
        if (botoes[i] == botao) {
            return &FConfiguracao.Botoes[i];
        }
    }
    return nullptr;
}

void TfrmMensagemVCL::done(int resultado) {
    if (FTipo == TTipoMensagem::tmAguardar) {
        return;  // the wait window is never closed by the user
    }
    if (FEstruturada) {
        // In a structured message mrCancel also stands for closing the window, so it is translated
        // into the result of the first button marked Cancelar. If that button carries mrNo, the
        // dialog ends with mrNo. When there are buttons but none is marked, the close is refused.
        if (resultado == mrCancel) {
            const TBotaoMensagem* cancelar = nullptr;
            for (const TBotaoMensagem& b : FConfiguracao.Botoes) {
                if (b.Cancelar) {
                    cancelar = &b;
                    break;
                }
            }
            if (cancelar) {
                resultado = cancelar->Resultado;
            } else if (!FConfiguracao.Botoes.isEmpty()) {
                return;
            }
        }
        // Tested after the translation above, so the preference is reported only for a final mrOk
        // and only while the check box is offered.
        if (resultado == mrOk && !ckNaoMostrar->isHidden() && FAoPreferencia) {
            FAoPreferencia(ckNaoMostrar->isChecked());
        }
    } else if (FTipo == TTipoMensagem::tmConfirmar) {
        // A plain confirmation ends with one of its two answers. Another value becomes the
        // negative one: closing a Yes/No window sends mrCancel, which turns into mrNo.
        if (FOkCancelar && resultado != mrOk && resultado != mrCancel) {
            resultado = mrCancel;
        } else if (!FOkCancelar && resultado != mrYes && resultado != mrNo) {
            resultado = mrNo;
        }
    }
    // Stopped before closing so that a later tick cannot call done on a finished dialog.
    timerContagem->stop();
    QDialog::done(resultado);
}

void TfrmMensagemVCL::closeEvent(QCloseEvent* evento) {
    // Qt's own close is refused and replaced by done(mrCancel), so the title bar follows the same
    // rules as the buttons. Wait windows and non-modal windows stay open.
    evento->ignore();
    if (FTipo != TTipoMensagem::tmAguardar && isModal()) {
        done(mrCancel);
    }
}

// --- configuration -------------------------------------------------------------------

void TfrmMensagemVCL::Configurar(TTipoMensagem tipo, const QString& titulo, const QString& texto,
                                 const QString& contexto, const QRect& area, int botaoDefault) {
    FTipo = tipo;
    FArea = area;
    FDetalhesAbertos = false;
    FOkCancelar = false;
    setWindowTitle(titulo);
    lblTitulo->setText(titulo);
    lblContexto->setText(contexto);
    DefinirTexto(texto);
    btnDetalhes->setToolTip(QStringLiteral("Atalho: Alt+D"));

    // The type used to pick the artwork can differ from the real one: success borrows the
    // information strip and waiting borrows the confirmation strip, while both keep their own
    // branch for the rest.
    TTipoMensagem visual = tipo;
    switch (tipo) {
        case TTipoMensagem::tmAviso:
            FCorFundo = Rgb(255, 244, 220);
            FCorTinta = Rgb(172, 114, 16);
            break;
        case TTipoMensagem::tmErro:
            FCorFundo = Rgb(251, 235, 238);
            FCorTinta = Rgb(167, 46, 68);
            break;
        case TTipoMensagem::tmSucesso:
            visual = TTipoMensagem::tmInformacao;
            FCorFundo = Rgb(229, 244, 229);
            FCorTinta = Rgb(39, 109, 39);
            break;
        case TTipoMensagem::tmConfirmar:
        case TTipoMensagem::tmAguardar:
            visual = TTipoMensagem::tmConfirmar;
            FCorFundo = Rgb(232, 242, 248);
            FCorTinta = Rgb(32, 87, 117);
            break;
        default:
            FCorFundo = Rgb(229, 243, 237);
            FCorTinta = Rgb(23, 107, 82);
            break;
    }
    FIcone.Definir(
        ImagemIcone(tipo == TTipoMensagem::tmAguardar ? TTipoMensagem::tmAguardar : visual));
    FFaixa.Definir(ImagemFaixa(visual));
    DefinirCorTexto(lblOrientacaoTitulo, FCorTinta);
    DefinirCorTexto(lblOrientacaoTexto, FCorTinta);

    // Comes after the type colours because it overrides them. FAltoContraste then makes
    // AplicarTema ignore themes.
    if (AltoContrasteAtivo()) {
        FAltoContraste = true;
        const QColor janela = Cor(clWindow);
        // Hides the parameter of the same name inside this block; the message text was already
        // consumed by DefinirTexto.
        const QColor texto = Cor(clWindowText);
        for (QWidget* w : std::initializer_list<QWidget*>{
                 this, pnlCabecalho, corpo, sbCorpo->viewport(), pnlProgresso, memoDetalhes}) {
            DefinirFundo(w, janela);
        }
        FCorRodape = janela;
        FCorFundo = janela;
        FCorTinta = texto;
        for (QWidget* w : std::initializer_list<QWidget*>{
                 lblContexto, lblTitulo, lblDescricao, lblOrientacaoTitulo, lblOrientacaoTexto,
                 static_cast<QWidget*>(btnDetalhes), memoDetalhes, lblProgresso, lblPercentual,
                 lblEtapa, lblAguarde, lblContagem}) {
            DefinirCorTexto(w, texto);
        }
    }
    pnlOrientacao->update();

    imgIcone->setVisible(tipo != TTipoMensagem::tmSucesso);
    pbSucesso->setVisible(tipo == TTipoMensagem::tmSucesso);
    btnSecundario->setVisible(tipo == TTipoMensagem::tmConfirmar);
    btnPrimario->setVisible(tipo != TTipoMensagem::tmAguardar);
    lblAguarde->setVisible(tipo == TTipoMensagem::tmAguardar);
    pnlProgresso->hide();

    if (tipo == TTipoMensagem::tmConfirmar) {
        btnPrimario->setText(QStringLiteral("Sim"));
        DefinirResultado(btnPrimario, mrYes);
        btnPrimario->setToolTip(QStringLiteral("Atalho: S"));
        btnSecundario->setText(QString::fromUtf8("Não"));
        btnSecundario->setToolTip(QStringLiteral("Atalho: N ou Esc"));
        DefinirResultado(btnSecundario, mrNo);
        // The mask isolates the default-button bits, so other MB_ flags in botaoDefault do not
        // matter. MB_DEFBUTTON2 puts default and focus on the negative answer.
        DefinirPadrao((botaoDefault & MB_DEFMASK) == MB_DEFBUTTON2 ? btnSecundario : btnPrimario);
        DefinirCancelar(btnSecundario);
        FPadrao->setFocus();
    } else if (tipo != TTipoMensagem::tmAguardar) {
        btnPrimario->setText(QStringLiteral("Entendido"));
        btnPrimario->setToolTip(QStringLiteral("Atalho: Enter"));
        DefinirResultado(btnPrimario, mrOk);
        DefinirPadrao(btnPrimario);
        DefinirCancelar(btnPrimario);
        btnPrimario->setFocus();
    } else {
        // A waiting window has no default and no cancel button, so Enter and Esc have nothing to
        // trigger.
        DefinirPadrao(nullptr);
        DefinirCancelar(nullptr);
    }
    AjustarLayout();
}

// Splits one text into description, guidance and details. "Falha.<br><br>Tente de
// novo<br>Verifique a rede<br>Detalhes: 5" gives the description "Falha.", the guidance title
// "Tente de novo", the guidance text "Verifique a rede" and the details "Detalhes: 5".
void TfrmMensagemVCL::DefinirTexto(const QString& texto) {
    // The raw text is kept because AtualizarEspera compares new texts with it to detect a change.
    FTextoAtual = texto;
    // "Detalhes:" counts only at the start of the text or right after a line break or br tag, and
    // its case must match. The same word in the middle of a line stays in the body.
    static const QRegularExpression detalhes(
        QStringLiteral("(?:^|\\r\\n|\\r|\\n|(?i:<br(?:/| /)?>))(Detalhes:)"));
    QString corpoTexto = texto;
    FTextoDetalhes.clear();
    const QRegularExpressionMatch m = detalhes.match(texto);
    if (m.hasMatch()) {
        FTextoDetalhes = texto.mid(m.capturedStart(1));
        corpoTexto = texto.left(m.capturedStart(0));
        while (!corpoTexto.isEmpty() && corpoTexto.back().isSpace()) {
            corpoTexto.chop(1);
        }
    }
    static const QRegularExpression quebra(QStringLiteral("(?i)<br(?:/| /)?>"));
    static const QRegularExpression h3(QStringLiteral("(?i)</?h3>"));
    corpoTexto.replace(quebra, QStringLiteral("\r\n"));
    corpoTexto.remove(h3);
    // CRLF pairs go before lone CRs. The other way round, each pair would become two line feeds
    // and look like the blank line that separates description from guidance.
    corpoTexto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    corpoTexto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString descricao = corpoTexto;
    QString orientacao;
    const qsizetype vazia = corpoTexto.indexOf(QStringLiteral("\n\n"));
    // Without a blank line the whole body is the description and the guidance panel is hidden
    // below.
    if (vazia >= 0) {
        descricao = corpoTexto.left(vazia);
        orientacao = corpoTexto.mid(vazia + 2);
    }
    lblDescricao->setText(descricao);
    const qsizetype fimLinha = orientacao.indexOf(QLatin1Char('\n'));
    if (fimLinha >= 0) {
        lblOrientacaoTitulo->setText(orientacao.left(fimLinha));
        lblOrientacaoTexto->setText(orientacao.mid(fimLinha + 1));
    } else {
        lblOrientacaoTitulo->setText(orientacao);
        lblOrientacaoTexto->clear();
    }
    pnlOrientacao->setVisible(!orientacao.isEmpty());
    btnDetalhes->setText(QStringLiteral(">  Ver detalhes"));
    btnDetalhes->setVisible(!FTextoDetalhes.isEmpty());
    memoDetalhes->setPlainText(FTextoDetalhes);
    // New text closes the details, and the flag is reset with the memo so that the next toggle
    // opens them.
    memoDetalhes->hide();
    FDetalhesAbertos = false;
}

// Meant to run after Configurar, whose captions, results and split text it replaces with the
// fields of the message.
void TfrmMensagemVCL::ConfigurarMensagem(const TMensagem& mensagem) {
    mensagem.Validar();
    // Undoes an earlier ConfigurarAcao: the button gets back the result taken from it before the
    // pointer is cleared.
    if (FBotaoAcao) {
        DefinirResultado(FBotaoAcao, FResultadoAcao);
    }
    FBotaoAcao = nullptr;
    FAcao = {};
    FResultadoAcao = 0;
    FEstruturada = true;
    // This copy is what done, the shortcuts and the countdown consult later.
    FConfiguracao = mensagem;
    ckNaoMostrar->setVisible(!mensagem.ChavePreferencia.isEmpty());
    if (mensagem.SegundosLimite > 0) {
        lblContagem->show();
        // The limit is stored as an absolute time, so late timer ticks do not stretch it. A limit
        // of 30 adds 30000 ms, and the cast makes the product 64-bit.
        FFimContagem = TMensagemControl::AgoraMs() +
                       static_cast<std::uint64_t>(mensagem.SegundosLimite) * 1000u;
        timerContagem->start();
        AtualizarContagem();
    } else {
        lblContagem->hide();
        timerContagem->stop();
    }
    if (mensagem.Tema.Ativo) {
        AplicarTema(mensagem.Tema);
    }
    lblDescricao->setText(mensagem.Descricao);
    // The guidance is not split into title and text here; it goes whole into the title label and
    // the other one is emptied.
    lblOrientacaoTitulo->setText(mensagem.Orientacao);
    lblOrientacaoTexto->clear();
    pnlOrientacao->setVisible(!mensagem.Orientacao.isEmpty());
    FTextoDetalhes = mensagem.Detalhes;
    memoDetalhes->setPlainText(mensagem.Detalhes);
    btnDetalhes->setVisible(!mensagem.Detalhes.isEmpty());
    btnCopiar->setVisible(mensagem.PermitirCopiar);
    btnCopiar->setText(QStringLiteral("Copiar para suporte"));

    DefinirPadrao(nullptr);
    DefinirCancelar(nullptr);
    const QList<QPushButton*> botoes = BotoesPrincipais();
    QPushButton* foco = nullptr;
    for (int i = 0; i < botoes.size(); ++i) {
        QPushButton* w = botoes[i];
        // Entries are matched by position: buttons without an entry are hidden, and entries beyond
        // the third get no button.
        if (i < mensagem.Botoes.size()) {
            const TBotaoMensagem& b = mensagem.Botoes[i];
            w->setText(Escapar(b.Texto));
            DefinirResultado(w, b.Resultado);
            w->setEnabled(b.Habilitado);
            w->show();
            if (b.Padrao) {
                DefinirPadrao(w);
                foco = w;
            }
            if (b.Cancelar) {
                DefinirCancelar(w);
            }
        } else {
            w->hide();
        }
    }
    // Without configured buttons the primary one serves as both default and cancel, so Enter and
    // Esc both end with mrOk.
    if (mensagem.Botoes.isEmpty()) {
        btnPrimario->show();
        btnPrimario->setEnabled(true);
        DefinirResultado(btnPrimario, mrOk);
        DefinirPadrao(btnPrimario);
        DefinirCancelar(btnPrimario);
        foco = btnPrimario;
    }
    // If no default was marked, or it is disabled, focus goes to the first main button that can be
    // used.
    if (foco == nullptr || !foco->isEnabled()) {
        for (QPushButton* w : botoes) {
            if (!w->isHidden() && w->isEnabled()) {
                foco = w;
                break;
            }
        }
    }
    if (foco) {
        foco->setFocus();
    }
    AjustarLayout();
}

void TfrmMensagemVCL::ConfigurarOkCancelar() {
    // Must run after Configurar, which resets this flag. It switches off the S and N keys and
    // makes done fall back to mrCancel instead of mrNo.
    FOkCancelar = true;
    btnPrimario->setText(QStringLiteral("OK"));
    btnPrimario->setToolTip(QString());
    DefinirResultado(btnPrimario, mrOk);
    btnSecundario->setText(QStringLiteral("Cancelar"));
    btnSecundario->setToolTip(QStringLiteral("Atalho: Esc"));
    DefinirResultado(btnSecundario, mrCancel);
    AjustarLayout();
}

// Binds acao to the first usable main button that carries the given result. That result is set to
// 0 so the click runs the action without closing, and it is remembered for a later restore. Throws
// when no button matches, so the buttons have to be configured first.
void TfrmMensagemVCL::ConfigurarAcao(TModalResult resultado, std::function<void()> acao) {
    for (QPushButton* w : BotoesPrincipais()) {
        if (!w->isHidden() && w->isEnabled() && ResultadoBotao(w) == resultado) {
            FBotaoAcao = w;
            FResultadoAcao = resultado;
            FAcao = std::move(acao);
            DefinirResultado(w, 0);
            return;
        }
    }
    throw EArgumentException(QString::fromUtf8("Botão de ação não disponível."));
}

void TfrmMensagemVCL::ExecutarAcao() {
    // Ignores a second trigger while an action runs, which can happen if the action processes
    // events itself.
    if (FExecutandoAcao || !FAcao) {
        return;
    }
    FExecutandoAcao = true;
    // Read before the button is disabled, because disabling a focused widget moves the focus. The
    // QPointer becomes null if the widget is destroyed meanwhile.
    QPointer<QWidget> focado = focusWidget();
    QPushButton* botao = FBotaoAcao;
    botao->setEnabled(false);
    // The destructor restores the state on each way out, after the catch blocks have finished and
    // so after an error message. The button is enabled first because it is often the widget that
    // had the focus, and a disabled one would fail the check.
    struct TRestaurar {
        TfrmMensagemVCL* Janela;
        QPushButton* Botao;
        QPointer<QWidget> Focado;
        ~TRestaurar() {
            Botao->setEnabled(true);
            Janela->FExecutandoAcao = false;
            if (Focado && Focado->isEnabled() && Focado->isVisible()) {
                Focado->setFocus();
            }
        }
    } restaurar{this, botao, focado};
    try {
        FAcao();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(QString::fromUtf8(e.what()), false);
    }
}

void TfrmMensagemVCL::AplicarTema(const TTemaMensagem& tema) {
    // An inactive theme changes nothing, and high contrast keeps its system colours.
    if (!tema.Ativo || FAltoContraste) {
        return;
    }
    FTema = tema;
    const QColor fundo = Cor(tema.Fundo);
    const QColor texto = Cor(tema.Texto);
    DefinirFundo(this, fundo);
    DefinirCorTexto(this, texto);
    DefinirCorTexto(ckNaoMostrar, texto);
    for (QWidget* w : {pnlCabecalho, corpo, sbCorpo->viewport(), pnlProgresso,
                       static_cast<QWidget*>(memoDetalhes)}) {
        DefinirFundo(w, fundo);
    }
    FCorRodape = fundo;
    FCorFundo = fundo;
    FCorTinta = texto;
    for (QWidget* w : std::initializer_list<QWidget*>{
             lblContexto, lblTitulo, lblDescricao, lblOrientacaoTitulo, lblOrientacaoTexto,
             lblProgresso, lblPercentual, lblEtapa, lblAguarde, lblContagem,
             static_cast<QWidget*>(memoDetalhes), static_cast<QWidget*>(btnCopiar),
             static_cast<QWidget*>(btnDetalhes)}) {
        DefinirCorTexto(w, texto);
    }
    if (!tema.Fonte.isEmpty()) {
        for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(lblDescricao),
                           static_cast<QWidget*>(memoDetalhes)}) {
            // Starting from the current font changes only the family and keeps the size and
            // weight.
            QFont f = w->font();
            f.setFamily(platform::ui::FamiliaInstalada(tema.Fonte));
            w->setFont(f);
        }
    }
    update();
}

void TfrmMensagemVCL::AtualizarArea(const QRect& area) {
    FArea = area;
    AjustarLayout();
}

// --- details, keys, countdown --------------------------------------------------------

void TfrmMensagemVCL::AlternarDetalhes(bool tituloNosDetalhes, bool focar) {
    // The memo serves two views, the details and the window title. Asking for the open view closes
    // it, while asking for the other switches over: Alt+D then Alt+T shows the title, and a second
    // Alt+T closes it.
    const bool fechar = FDetalhesAbertos && FTituloNosDetalhes == tituloNosDetalhes;
    // Read before the memo is hidden, since hiding it takes the focus away.
    const bool memoFocado = (focusWidget() == memoDetalhes);
    FDetalhesAbertos = !fechar;
    FTituloNosDetalhes = tituloNosDetalhes;
    memoDetalhes->setPlainText(tituloNosDetalhes ? windowTitle() : FTextoDetalhes);
    btnDetalhes->setText(FDetalhesAbertos && !tituloNosDetalhes
                             ? QStringLiteral("v  Ocultar detalhes")
                             : QStringLiteral(">  Ver detalhes"));
    if (!FDetalhesAbertos && memoFocado) {
        if (!btnSecundario->isHidden() && FPadrao == btnSecundario) {
            btnSecundario->setFocus();
        } else {
            btnPrimario->setFocus();
        }
    }
    memoDetalhes->setVisible(FDetalhesAbertos);
    AjustarLayout();
    if (focar && FDetalhesAbertos) {
        memoDetalhes->setFocus();
        memoDetalhes->moveCursor(QTextCursor::Start);
    }
}

void TfrmMensagemVCL::AtualizarContagem() {
    const std::uint64_t agora = TMensagemControl::AgoraMs();
    if (agora >= FFimContagem) {
        timerContagem->stop();
        done(FConfiguracao.ResultadoLimite);
        return;
    }
    // Rounds up, so 2001 ms left shows 3 and 1 ms shows 1. The check above guarantees that the
    // unsigned subtraction does not wrap.
    const std::uint64_t restante = (FFimContagem - agora + 999) / 1000;
    const QString texto = QStringLiteral("Resposta automatica em %1s.").arg(restante);
    // The layout is redone only when the displayed second changes, not at each tick.
    if (lblContagem->text() != texto) {
        lblContagem->setText(texto);
        AjustarLayout();
    }
}

bool TfrmMensagemVCL::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // The filter sees a key before the watched widget does, so shortcuts work wherever the
        // focus is. Returning true consumes the key; otherwise the widget handles it normally.
        if (ProcessarTecla(tecla)) {
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TfrmMensagemVCL::keyPressEvent(QKeyEvent* evento) {
    // QDialog's own handler is not called, so its built-in Enter and Esc behaviour cannot bypass
    // ProcessarTecla.
    if (!ProcessarTecla(evento)) {
        evento->ignore();
    }
}

bool TfrmMensagemVCL::ProcessarTecla(QKeyEvent* evento) {
    const int tecla = evento->key();
    // The keypad flag is dropped so that keypad keys match the same shortcuts as the main ones.
    const Qt::KeyboardModifiers mod = evento->modifiers() & ~Qt::KeypadModifier;
    if (FTipo == TTipoMensagem::tmAguardar) {
        // While waiting, Esc and F12 are swallowed and other keys pass on without triggering a
        // button.
        return tecla == Qt::Key_Escape || tecla == Qt::Key_F12;
    }
    if (mod == Qt::AltModifier && tecla == Qt::Key_D && !btnDetalhes->isHidden()) {
        AlternarDetalhes(false, true);
        return true;
    }
    if (mod == Qt::AltModifier && tecla == Qt::Key_T) {
        AlternarDetalhes(true, true);
        return true;
    }
    const bool memoFocado = (focusWidget() == memoDetalhes);
    if (FEstruturada) {
        // Copies the message for support unless the details memo has the focus and a selection;
        // then the memo copies its own text.
        if (mod == Qt::ControlModifier && tecla == Qt::Key_C && !btnCopiar->isHidden() &&
            !(memoFocado && memoDetalhes->textCursor().hasSelection())) {
            btnCopiar->click();
            return true;
        }
        const QList<QPushButton*> botoes = BotoesPrincipais();
        const std::uint16_t vk = CodigoVirtual(tecla);
        // Disabled and hidden buttons are skipped. A letter shortcut needs no modifier and no
        // focus in the memo: an Atalho of 0x53 fires on S. Esc works from the memo too.
        for (int i = 0; i < botoes.size() && i < FConfiguracao.Botoes.size(); ++i) {
            const TBotaoMensagem& b = FConfiguracao.Botoes[i];
            if (!botoes[i]->isEnabled() || botoes[i]->isHidden()) {
                continue;
            }
            const bool esc = tecla == Qt::Key_Escape && b.Cancelar;
            const bool atalho =
                mod == Qt::NoModifier && b.Atalho != 0 && b.Atalho == vk && !memoFocado;
            if (esc || atalho) {
                UsarBotao(botoes[i]);
                return true;
            }
        }
    } else if (FTipo == TTipoMensagem::tmConfirmar) {
        // Shift is allowed so that a capital S or N still answers. Both letters are off in
        // OK/Cancel mode, where they may be typed into an input.
        if ((mod & ~Qt::ShiftModifier) == Qt::NoModifier) {
            if (tecla == Qt::Key_Escape || (tecla == Qt::Key_N && !FOkCancelar && !memoFocado)) {
                btnSecundario->click();
                return true;
            }
            if (tecla == Qt::Key_S && !FOkCancelar && !memoFocado) {
                btnPrimario->click();
                return true;
            }
            // Swallowed, so the key that acknowledges a plain message cannot answer a question.
            if (tecla == Qt::Key_F12) {
                return true;
            }
        }
    } else if (tecla == Qt::Key_F12) {
        btnPrimario->click();
        return true;
    }
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && mod == Qt::NoModifier) {
        // A focused button takes precedence over the default one. Enter is consumed even when
        // there is nothing to click.
        auto* focado = qobject_cast<QPushButton*>(focusWidget());
        if (focado && focado->isEnabled() && focado->isVisible()) {
            focado->click();
        } else if (FPadrao) {
            FPadrao->click();
        }
        return true;
    }
    if (tecla == Qt::Key_Escape) {
        if (FCancelar) {
            FCancelar->click();
        }
        return true;
    }
    return false;
}

// --- wait mode -----------------------------------------------------------------------

void TfrmMensagemVCL::AtualizarEspera(const QString& texto, int progresso, int total,
                                      std::uint32_t intervaloMs) {
    const std::uint64_t agora = TMensagemControl::AgoraMs();
    // Limits repaints: a call is held back only if text and total are unchanged, the bar shows,
    // the value is neither start nor end, and the interval has not passed. With 200 ms and the
    // last update at 1000, a call at 1080 is just stored. Later calls overwrite the stored pair
    // without restarting the timer.
    if (intervaloMs > 0 && texto == FTextoAtual && !pnlProgresso->isHidden() &&
        total == barraProgresso->maximum() && progresso > 0 && progresso < total &&
        agora - FUltimoProgresso < intervaloMs) {
        FProgressoPendente = progresso;
        FTotalPendente = total;
        if (!timerProgresso->isActive()) {
            timerProgresso->setInterval(static_cast<int>(intervaloMs));
            timerProgresso->start();
        }
        return;
    }
    // A direct update supersedes the stored one, which could otherwise be drawn later over a newer
    // value.
    timerProgresso->stop();
    FUltimoProgresso = agora;
    const bool textoMudou = texto != FTextoAtual;
    if (textoMudou) {
        DefinirTexto(texto);
    }
    const bool eraVisivel = !pnlProgresso->isHidden();
    pnlProgresso->setVisible(total >= 1);
    if (total >= 1) {
        barraProgresso->setMaximum(total);
        // Values outside the range are clamped, so the percentage stays between 0 and 100. 7 of 9
        // shows 78%, and 12 of 10 shows 100%.
        const int posicao = std::clamp(progresso, 0, total);
        barraProgresso->setValue(posicao);
        lblPercentual->setText(QStringLiteral("%1%").arg(std::lround(100.0 * posicao / total)));
    }
    // Moving the bar does not change the layout; new text or a change in the bar's visibility
    // does.
    if (textoMudou || eraVisivel != (total >= 1)) {
        AjustarLayout();
    }
}

void TfrmMensagemVCL::ConfigurarEtapa(int progresso, int total) {
    const bool eraVisivel = !barraEtapa->isHidden();
    // A total below 1 means there are no steps, and both bar and label disappear.
    if (total < 1) {
        barraEtapa->hide();
        lblEtapa->hide();
    } else {
        barraEtapa->show();
        lblEtapa->show();
        barraEtapa->setMaximum(total);
        const int posicao = std::clamp(progresso, 0, total);
        barraEtapa->setValue(posicao);
        lblEtapa->setText(QStringLiteral("Etapa: %1 de %2").arg(posicao).arg(total));
    }
    if (eraVisivel != (total >= 1)) {
        AjustarLayout();
    }
}

void TfrmMensagemVCL::ConfigurarCancelamento(bool permitir, bool solicitado, const QString& estado,
                                             std::function<void()> acao) {
    FAoCancelar = std::move(acao);
    btnCancelarEspera->setVisible(permitir);
    // Once cancellation has been requested the button stays visible but disabled, so the request
    // cannot be repeated. An empty estado keeps the current waiting text.
    btnCancelarEspera->setEnabled(permitir && !solicitado);
    btnCancelarEspera->setText(solicitado ? QStringLiteral("Cancelando...")
                                          : QStringLiteral("Cancelar"));
    if (!estado.isEmpty()) {
        lblAguarde->setText(estado);
    }
    AjustarLayout();
}

void TfrmMensagemVCL::BloquearJanelas() {
    // Application modality takes input away from every other window while the wait shows
    // (Qt's way of the task-window disabling); it ends with the window.
    if (FBloqueou) {
        // Repeated calls do nothing, which avoids hiding and showing the window again.
        return;
    }
    FBloqueou = true;
    // Qt applies a modality change only when the window is shown again, hence the hide and show.
    // The visibility is saved first because hide changes it, and a window not yet shown stays
    // hidden.
    const bool visivel = isVisible();
    if (visivel) {
        hide();
    }
    setWindowModality(Qt::ApplicationModal);
    if (visivel) {
        show();
    }
}

}  // namespace framework
