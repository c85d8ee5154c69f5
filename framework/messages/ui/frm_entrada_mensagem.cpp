/*
 * Two dialogs built on TfrmMensagemVCL: one collects a single value, the other shows a long text
 * that can be copied or printed. The input dialog keeps a line edit, a memo and a combo box in the
 * same slot and shows the one that fits the kind of entry; confirming reads that one and validates
 * it against the stored configuration. The report dialog lets the base class lay itself out, then
 * applies its own size and positions once ConfigurarRelatorio has run. Both give buttons result 0
 * plus a click handler, so that a click runs code instead of closing the window.
 */
#include "framework/messages/ui/frm_entrada_mensagem.h"

#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTextDocument>

#include "platform/ui/cores.h"
#include "platform/ui/fontes.h"

namespace framework {

namespace {

// Background and text go through the widget's palette. An invalid fundo, as in QColor(), leaves
// the background as it is. Text and WindowText are both set because editors draw with the first
// and labels with the second.
void Cores(QWidget* w, const QColor& fundo, const QColor& texto) {
    QPalette p = w->palette();
    if (fundo.isValid()) {
        p.setColor(QPalette::Base, fundo);
    }
    p.setColor(QPalette::Text, texto);
    p.setColor(QPalette::WindowText, texto);
    w->setPalette(p);
}

// One print handler is shared by the report windows. It is returned by reference so that
// DefinirImpressao can replace it, and it is created on the first call.
TfrmRelatorioMensagemVCL::TImpressao& Impressao() {
    static TfrmRelatorioMensagemVCL::TImpressao impressao = [](QWidget* dono, const QString& titulo,
                                                               const QString& texto) {
        QPrinter impressora;
        impressora.setDocName(titulo);
        QPrintDialog dialogo(&impressora, dono);
        if (dialogo.exec() == QDialog::Accepted) {
            QTextDocument documento;
            // Same fixed-pitch font as memTexto, so columns aligned on screen stay aligned on
            // paper.
            documento.setDefaultFont(platform::ui::FontePixels(QStringLiteral("Courier New"), 13));
            documento.setPlainText(texto);
            documento.print(&impressora);
        }
    };
    return impressao;
}

}  // namespace

// --- input ---------------------------------------------------------------------------

TfrmEntradaMensagemVCL::TfrmEntradaMensagemVCL(QWidget* popupParent)
    : TfrmMensagemVCL(popupParent) {
    setObjectName(QStringLiteral("frmEntradaMensagem"));
    setWindowTitle(QStringLiteral("Informar dados"));
    edtValor = new QLineEdit(corpo);
    edtValor->setObjectName(QStringLiteral("edtValor"));
    edtValor->setGeometry(20, 80, 440, 28);
    memoValor = new QPlainTextEdit(corpo);
    memoValor->setObjectName(QStringLiteral("memoValor"));
    memoValor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoValor->resize(440, 112);
    // Memo and combo start hidden, which makes edtValor the active input until Configurar chooses.
    memoValor->hide();
    cbOpcoes = new QComboBox(corpo);
    cbOpcoes->setObjectName(QStringLiteral("cbOpcoes"));
    cbOpcoes->setEditable(false);
    cbOpcoes->resize(440, 28);
    cbOpcoes->hide();
    lblErro = new QLabel(corpo);
    lblErro->setObjectName(QStringLiteral("lblErro"));
    lblErro->setGeometry(20, 200, 440, 42);
    lblErro->setWordWrap(true);
    lblErro->setTextFormat(Qt::PlainText);
    lblErro->setFont(platform::ui::FontePixels(QStringLiteral("Segoe UI"), 12));
    Cores(lblErro, QColor(), QColor(128, 0, 0));
    connect(memoValor, &QPlainTextEdit::textChanged, this, [this] {
        // The memo has no input limit of its own: cut what passes the maximum.
        if (FEntrada.TamanhoMaximo > 0 &&
            memoValor->toPlainText().size() > FEntrada.TamanhoMaximo) {
            // setPlainText emits textChanged again, but the second pass finds the text within the
            // limit and stops. With a limit of 10, a paste that makes 13 characters is cut to 10.
            // The cursor is moved to the end because replacing the text puts it back at the start.
            QTextCursor c = memoValor->textCursor();
            memoValor->setPlainText(memoValor->toPlainText().left(FEntrada.TamanhoMaximo));
            c.movePosition(QTextCursor::End);
            memoValor->setTextCursor(c);
        }
    });
    InstalarFiltroTeclas();
}

void TfrmEntradaMensagemVCL::Configurar(const TEntradaMensagem& configuracao, const QRect& area,
                                        const QString& contexto) {
    // Checked before FEntrada or a widget changes, so a configuration that makes this throw leaves
    // the previous state in place.
    configuracao.ValidarConfiguracao();
    FEntrada = configuracao;
    lblErro->clear();
    TfrmMensagemVCL::Configurar(TTipoMensagem::tmConfirmar, configuracao.Titulo,
                                configuracao.Instrucao, contexto, area, 0);
    // Must follow the base Configurar, which resets FOkCancelar, and precede the caption and
    // result below, which it would overwrite.
    ConfigurarOkCancelar();
    btnPrimario->setText(QStringLiteral("Confirmar"));
    // With result 0 and a handler, confirming cannot close the window by itself; it has to pass
    // through btnConfirmarClick.
    DefinirResultado(btnPrimario, 0);
    DefinirClique(btnPrimario, [this] { btnConfirmarClick(); });
    edtValor->setText(configuracao.ValorInicial);
    edtValor->setMaxLength(configuracao.TamanhoMaximo);
    memoValor->setPlainText(configuracao.ValorInicial);
    cbOpcoes->clear();
    cbOpcoes->addItems(configuracao.Opcoes);
    // The index is set after the items, since it can only select an entry that already exists.
    cbOpcoes->setCurrentIndex(configuracao.IndiceInicial);
    const bool justificativa = configuracao.Tipo == TTipoEntrada::teJustificativa;
    const bool selecao = configuracao.Tipo == TTipoEntrada::teSelecao;
    memoValor->setVisible(justificativa);
    cbOpcoes->setVisible(selecao);
    edtValor->setVisible(!justificativa && !selecao);
    if (justificativa) {
        memoValor->setFocus();
    } else if (selecao) {
        cbOpcoes->setFocus();
    } else {
        edtValor->setFocus();
    }
    // The base Configurar laid the window out with the old visibility; the height depends on
    // whether the memo shows, so it is done again here.
    AjustarLayout();
}

// Returns the first free y below the error label, whose space is reserved even when it is empty.
// With S leaving values unchanged, topo 80 and the memo showing, the label starts at 80 + 112 + 8
// = 200, its bottom() is 241 and the result is 246.
int TfrmEntradaMensagemVCL::PosicionarConteudo(int topo, int largura) {
    const int altura = memoValor->isHidden() ? S(28) : S(112);
    for (QWidget* w : {static_cast<QWidget*>(edtValor), static_cast<QWidget*>(memoValor),
                       static_cast<QWidget*>(cbOpcoes)}) {
        w->setGeometry(S(22), topo, largura, altura);
    }
    lblErro->setGeometry(S(22), topo + altura + S(8), largura, S(42));
    return lblErro->geometry().bottom() + 1 + S(4);
}

QString TfrmEntradaMensagemVCL::Valor() const {
    // isHidden tells which input was chosen even while the dialog itself is not on screen;
    // isVisible would be false for all three then.
    if (!memoValor->isHidden()) {
        return memoValor->toPlainText();
    }
    if (!cbOpcoes->isHidden()) {
        return cbOpcoes->currentText();
    }
    return edtValor->text();
}

int TfrmEntradaMensagemVCL::Indice() const {
    return cbOpcoes->currentIndex();
}

void TfrmEntradaMensagemVCL::btnConfirmarClick() {
    QString erro;
    bool valido = false;
    try {
        valido = FEntrada.ValidarValor(Valor(), Indice(), erro);
    } catch (const std::exception& e) {
        // An exception from the validation counts as an invalid value: its message goes under the
        // input and the window stays open.
        erro = QString::fromUtf8(e.what());
    }
    if (valido) {
        lblErro->clear();
        done(mrOk);
    } else {
        lblErro->setText(erro);
    }
}

void TfrmEntradaMensagemVCL::AplicarTema(const TTemaMensagem& tema) {
    TfrmMensagemVCL::AplicarTema(tema);
    // High contrast wins over the theme. The base method returns early in that case, so the inputs
    // get their system colours here.
    if (FAltoContraste) {
        for (QWidget* w : {static_cast<QWidget*>(edtValor), static_cast<QWidget*>(memoValor),
                           static_cast<QWidget*>(cbOpcoes)}) {
            Cores(w, platform::ui::CorWindows(clWindow), platform::ui::CorWindows(clWindowText));
        }
        Cores(lblErro, QColor(), platform::ui::CorWindows(clWindowText));
    } else if (tema.Ativo) {
        for (QWidget* w : {static_cast<QWidget*>(edtValor), static_cast<QWidget*>(memoValor),
                           static_cast<QWidget*>(cbOpcoes)}) {
            Cores(w, platform::ui::CorWindows(tema.Fundo), platform::ui::CorWindows(tema.Texto));
        }
        Cores(lblErro, QColor(), platform::ui::CorWindows(tema.Destrutivo));
    }
}

bool TfrmEntradaMensagemVCL::ProcessarTecla(QKeyEvent* evento) {
    // Enter in the justification starts a new line.
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) &&
        focusWidget() == memoValor) {
        // Returning false hands the key to the memo; the base method would click a button instead.
        return false;
    }
    return TfrmMensagemVCL::ProcessarTecla(evento);
}

// --- report --------------------------------------------------------------------------

TfrmRelatorioMensagemVCL::TfrmRelatorioMensagemVCL(QWidget* popupParent)
    : TfrmMensagemVCL(popupParent) {
    setObjectName(QStringLiteral("frmRelatorioMensagem"));
    // Child of the window, not of the scrolled body, so it stays visible while sbCorpo is hidden.
    memTexto = new QPlainTextEdit(this);
    memTexto->setObjectName(QStringLiteral("memTexto"));
    memTexto->setReadOnly(true);
    memTexto->setLineWrapMode(QPlainTextEdit::NoWrap);
    memTexto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memTexto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memTexto->setFont(platform::ui::FontePixels(QStringLiteral("Courier New"), 13));
    Cores(memTexto, platform::ui::CorWindows(clWindow), platform::ui::CorWindows(clWindowText));
    memTexto->hide();
    InstalarFiltroTeclas();
}

void TfrmRelatorioMensagemVCL::DefinirImpressao(TImpressao impressao) {
    Impressao() = std::move(impressao);
}

// Call it after the base configuration, which would otherwise show the hidden widgets again and
// overwrite the button results.
void TfrmRelatorioMensagemVCL::ConfigurarRelatorio(const QString& texto) {
    memTexto->setPlainText(texto);
    sbCorpo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lblDescricao->hide();
    btnDetalhes->hide();
    btnCopiar->hide();
    DefinirResultado(btnTerciario, 0);
    DefinirClique(btnTerciario, [this] { CopiarRelatorioClick(); });
    DefinirResultado(btnSecundario, 0);
    DefinirClique(btnSecundario, [this] { ImprimirRelatorio(); });
    // Set before AjustarLayout, which skips the report geometry while this is false.
    FRelatorioConfigurado = true;
    memTexto->show();
    AjustarLayout();
}

void TfrmRelatorioMensagemVCL::AjustarLayout() {
    TfrmMensagemVCL::AjustarLayout();
    if (!FRelatorioConfigurado || FLayout || FArea.width() <= 0) {
        return;
    }
    // Keeps a nested call from running this part again while the geometry is being written.
    FLayout = true;
    // The size is capped both by the area and by a maximum. With S leaving values unchanged, an
    // area of 1000 x 600 gives 693 x 437, and one of 600 x 400 gives 576 x 376.
    const int cw = std::min(FArea.width() - S(24), S(693));
    const int ch = std::min(FArea.height() - S(24), S(437));
    resize(cw, ch);
    DisporBotoes();
    const int larguraTitulo = std::max(1, cw - lblTitulo->x() - S(22));
    lblTitulo->resize(larguraTitulo, lblTitulo->height());
    lblContexto->resize(larguraTitulo, lblContexto->height());
    imgFaixa->setGeometry(0, 0, cw, S(5));
    pnlCabecalho->setGeometry(0, S(5), cw, S(86));
    const int alturaRodape = pnlRodape->height();
    pnlRodape->setGeometry(0, ch - alturaRodape, cw, alturaRodape);
    const int topo = imgFaixa->height() + pnlCabecalho->height();
    sbCorpo->setGeometry(0, topo, cw, std::max(0, ch - topo - alturaRodape));
    memTexto->setGeometry(S(22), topo + S(4), cw - S(44),
                          std::max(0, ch - topo - alturaRodape - S(4) - S(8)));
    // The viewer and the scrolled body take turns: opening the details hides the report, closing
    // them brings it back.
    memTexto->setVisible(memoDetalhes->isHidden());
    sbCorpo->setVisible(!memoDetalhes->isHidden());
    memTexto->raise();
    move(FArea.left() + (FArea.width() - width()) / 2,
         FArea.top() + (FArea.height() - height()) / 2);
    AplicarRegiao();
    FLayout = false;
}

void TfrmRelatorioMensagemVCL::CopiarRelatorioClick() {
    if (FAoCopiar) {
        FAoCopiar();
    }
    btnTerciario->setText(QStringLiteral("Copiado"));
}

void TfrmRelatorioMensagemVCL::ImprimirRelatorio() {
    // An empty handler set through DefinirImpressao turns printing into a no-op.
    if (Impressao()) {
        Impressao()(this, windowTitle(), memTexto->toPlainText());
    }
}

bool TfrmRelatorioMensagemVCL::ProcessarTecla(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_F12) {
        btnSecundario->click();
        return true;
    }
    if (evento->key() == Qt::Key_C && evento->modifiers() == Qt::ControlModifier) {
        const bool selecaoDetalhes =
            !memoDetalhes->isHidden() && memoDetalhes->textCursor().hasSelection();
        const bool selecaoTexto =
            focusWidget() == memTexto && memTexto->textCursor().hasSelection();
        // With a selection the key goes on to the editor, which copies just that part; without one
        // the whole report is copied.
        if (selecaoDetalhes || selecaoTexto) {
            return false;
        }
        CopiarRelatorioClick();
        return true;
    }
    return TfrmMensagemVCL::ProcessarTecla(evento);
}

}  // namespace framework
