/*
 * Builds and drives the modal login window, a fixed-size frameless dialog with a painted band on
 * the left and the entry fields on the right. The constructor creates the widgets, starts the
 * controller and fills the database list from it, so the controller must outlive the window.
 * Confirming sends the user name, the password and the list position to the controller; its answer
 * decides whether the window closes, which field gets the focus and which message appears. The
 * combo box and the controller are linked by position alone, so both must keep the same order.
 */
#include "framework/login/ui/frm_entrar_sistema.h"

#include "framework/forms/ui/campo_senha.h"
#include "framework/login/core/lista_bancos.h"
#include "framework/login/store/entrada_sistema.h"
#include "framework/login/ui/frm_entrar_sistema_cadastro.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/app_info.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/core/inicializacao_programa.h"
#include "platform/ui/estilo_botao.h"
#include "platform/ui/fontes.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace framework {

namespace {

// The hourglass cursor for the lifetime of the object; the previous one comes back.
class TCursorEspera {
public:
    // Qt keeps override cursors on a stack, so this push needs exactly one restore, which the
    // destructor makes even when an exception leaves the scope.
    TCursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursorEspera() { QApplication::restoreOverrideCursor(); }
    // A copy would restore twice for a single push and take away a cursor that another caller had
    // set.
    TCursorEspera(const TCursorEspera&) = delete;
    TCursorEspera& operator=(const TCursorEspera&) = delete;
};

// The parent owns the label. Its background is transparent because the side panel's labels lie
// over the gradient that paintEvent draws.
QLabel* Rotulo(const QString& texto, QWidget* pai, int pixels, bool negrito,
               const char* cor = "#123754") {
    auto* l = new QLabel(texto, pai);
    l->setFont(platform::ui::FontePixels(QStringLiteral("Segoe UI"), pixels, negrito));
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(cor));
    return l;
}

// The gear of the connection-list button.
QIcon IconeEngrenagem() {
    QPixmap p(20, 20);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // With the origin in the middle of the 20 by 20 pixmap, each rotation below turns around the
    // centre of the gear.
    g.translate(10, 10);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0x12, 0x37, 0x54));
    // Eight teeth 45 degrees apart make a full turn. A tooth reaches from 9 to 5 units off the
    // centre, so the disc of radius 6.2 drawn next covers its inner end and leaves no gap.
    for (int i = 0; i < 8; ++i) {
        g.drawRect(QRectF(-1.6, -9, 3.2, 4));
        g.rotate(45);
    }
    g.drawEllipse(QPointF(0, 0), 6.2, 6.2);
    g.setBrush(Qt::white);
    g.drawEllipse(QPointF(0, 0), 2.6, 2.6);
    return QIcon(p);
}

}  // namespace

// config is read here for the support labels and not kept, while the controller is held by
// reference for later logins.
TfrmEntrarSistema::TfrmEntrarSistema(TControleEntradaSistema& controle, TConfigINI& config,
                                     const QString& arquivoEmpresas, QWidget* parent)
    : TfrmBasico(parent), FControle(controle), FArquivoEmpresas(arquivoEmpresas) {
    setObjectName(QStringLiteral("frmEntrarSistema"));
    setWindowTitle(kTituloAplicacao);
    // Without a system frame the window has no border of its own; paintEvent draws one.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(820, 500);

    auto* raiz = new QHBoxLayout(this);
    // Zero margins and spacing put the side panel exactly over the 330 pixel band that paintEvent
    // fills; a margin would shift its texts against the background.
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    raiz->addWidget(CriarPainelLateral());

    auto* corpo = new QWidget(this);
    corpo->setObjectName(QStringLiteral("pnEntrada"));
    auto* col = new QVBoxLayout(corpo);
    col->setContentsMargins(48, 40, 48, 20);
    col->setSpacing(6);
    col->addWidget(Rotulo(QStringLiteral("Bem-vindo"), corpo, 28, true));
    col->addWidget(Rotulo(QStringLiteral("Selecione a empresa e informe seus dados para acessar"),
                          corpo, 13, false, "#586575"));
    col->addSpacing(18);

    const QString estiloCampo = QStringLiteral(
        "QLineEdit, QComboBox { border: 1px solid #C9D3DE; border-radius: 4px; padding: 5px; "
        "background: white; color: #123754; min-height: 22px; }"
        "QLineEdit:focus, QComboBox:focus { border: 1px solid #0066AE; }");
    col->addWidget(Rotulo(QStringLiteral("Banco de dados"), corpo, 12, true));
    auto* linhaBanco = new QHBoxLayout;
    edtEmpresa = new QComboBox(corpo);
    edtEmpresa->setObjectName(QStringLiteral("edtEmpresa"));
    edtEmpresa->setStyleSheet(estiloCampo);
    linhaBanco->addWidget(edtEmpresa, 1);
    btnConfigurar = new QToolButton(corpo);
    btnConfigurar->setObjectName(QStringLiteral("btnConfigurar"));
    btnConfigurar->setIcon(IconeEngrenagem());
    btnConfigurar->setToolTip(QString::fromUtf8(
        "Configurar conexões\nAbre as configurações de conexão com o banco de dados."));
    btnConfigurar->setAutoRaise(true);
    // Clicking the gear leaves the focus in the field being typed in, and Tab passes it by.
    btnConfigurar->setFocusPolicy(Qt::NoFocus);
    linhaBanco->addWidget(btnConfigurar);
    col->addLayout(linhaBanco);
    col->addSpacing(8);

    col->addWidget(Rotulo(QString::fromUtf8("Usuário"), corpo, 12, true));
    edtUsuario = new QLineEdit(corpo);
    edtUsuario->setObjectName(QStringLiteral("edtUsuario"));
    edtUsuario->setStyleSheet(estiloCampo);
    col->addWidget(edtUsuario);
    col->addSpacing(8);
    col->addWidget(Rotulo(QStringLiteral("Senha"), corpo, 12, true));
    edtSenha = new TCampoSenha(corpo);
    edtSenha->setObjectName(QStringLiteral("edtSenha"));
    // A second setStyleSheet call would replace the first, so the rule for the masking character
    // is appended to the shared field style.
    edtSenha->setStyleSheet(estiloCampo +
                            QStringLiteral("QLineEdit { lineedit-password-character: 9679; }"));
    col->addWidget(edtSenha);
    col->addSpacing(22);

    auto* botoes = new QHBoxLayout;
    btCancela = new QPushButton(QStringLiteral("Cancelar"), corpo);
    btCancela->setObjectName(QStringLiteral("btCancela"));
    btConfirma = new QPushButton(QStringLiteral("Confirmar"), corpo);
    btConfirma->setObjectName(QStringLiteral("btConfirma"));
    // Inside a dialog, Enter would click an auto-default button; here FormKeyDown decides when
    // Enter confirms.
    for (QPushButton* b : {btCancela, btConfirma}) {
        b->setAutoDefault(false);
        b->setFixedHeight(36);
        b->setFont(platform::ui::FontePixels(QStringLiteral("Segoe UI"), 13, true));
    }
    platform::ui::AplicarBotaoPlano(
        btConfirma, {QColor(0x00, 0x5B, 0x9F), QColor(0x06, 0x4D, 0x83), QColor(0x08, 0x3C, 0x64),
                     QColor(0xE5, 0xE9, 0xEE)});
    platform::ui::AplicarBotaoPlano(
        btCancela, {QColor(0xAB, 0x28, 0x36), QColor(0x8D, 0x21, 0x30), QColor(0x75, 0x19, 0x25),
                    QColor(0xE5, 0xE9, 0xEE)});
    botoes->addWidget(btCancela, 1);
    botoes->addWidget(btConfirma, 1);
    col->addLayout(botoes);
    col->addStretch(1);

    auto* rodape = new QHBoxLayout;
    lblVersao = Rotulo(QStringLiteral("v") + VersaoAplicativo(), corpo, 11, false, "#586575");
    lblVersao->setObjectName(QStringLiteral("lblVersao"));
    lblWebsite = Rotulo(config.ReadString(QStringLiteral("SUPORTE"), QStringLiteral("Site"), {}),
                        corpo, 11, false, "#0066AE");
    lblWebsite->setObjectName(QStringLiteral("lblWebsite"));
    lblEmail = Rotulo(config.ReadString(QStringLiteral("SUPORTE"), QStringLiteral("Email"), {}),
                      corpo, 11, false, "#0066AE");
    lblEmail->setObjectName(QStringLiteral("lblEmail"));
    rodape->addWidget(lblVersao);
    rodape->addStretch(1);
    rodape->addWidget(lblWebsite);
    rodape->addSpacing(12);
    rodape->addWidget(lblEmail);
    col->addLayout(rodape);
    raiz->addWidget(corpo, 1);

    // The chain is set by hand because Cancel is created first and stands on the left, yet Tab
    // should reach Confirm before it.
    setTabOrder(edtEmpresa, edtUsuario);
    setTabOrder(edtUsuario, edtSenha);
    setTabOrder(edtSenha, btConfirma);
    setTabOrder(btConfirma, btCancela);

    connect(btConfirma, &QPushButton::clicked, this, &TfrmEntrarSistema::btConfirmaClick);
    connect(btCancela, &QPushButton::clicked, this, &TfrmEntrarSistema::btCancelaClick);
    connect(btnConfigurar, &QToolButton::clicked, this, &TfrmEntrarSistema::btnConfigurarClick);
    DefinirBotaoCancelar(btCancela);

    edtUsuario->clear();
    edtSenha->clear();
    // The controller has to be started before its list, initial user and initial position are read
    // below.
    FControle.Iniciar(FArquivoEmpresas);
    PreencherLista();
    edtUsuario->setText(FControle.UsuarioInicial());
    // This must follow PreencherLista, which always selects the first entry and would undo the
    // controller's choice.
    edtEmpresa->setCurrentIndex(FControle.PosicaoInicial());
}

// The panel holds labels only and paints nothing itself. Being transparent for the mouse, it lets
// clicks through to the window beneath.
QWidget* TfrmEntrarSistema::CriarPainelLateral() {
    auto* painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("pnLateral"));
    // The same 330 is used for the gradient in paintEvent; change both together.
    painel->setFixedWidth(330);
    painel->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* col = new QVBoxLayout(painel);
    col->setContentsMargins(36, 40, 28, 32);
    col->setSpacing(10);
    col->addWidget(Rotulo(QStringLiteral("MORLAN"), painel, 14, true, "#B8E1FF"));
    col->addStretch(1);
    auto* chamada = Rotulo(QString::fromUtf8("O futuro da\r\ngestão empresarial\r\ncomeça aqui.")
                               .replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                           painel, 26, true, "#FFFFFF");
    col->addWidget(chamada);
    auto* frase = Rotulo(QStringLiteral("Zidedurev inteligente e controle para o seu negócio."),
                         painel, 14, false, "#E5F3FF");
    // The margins leave 330 - 36 - 28 = 266 pixels for the text, so a sentence of this length has
    // to wrap.
    frase->setWordWrap(true);
    col->addWidget(frase);
    col->addStretch(2);
    col->addWidget(Rotulo(QStringLiteral("DAVUDEZOZ OVODIVIRE"), painel, 12, true, "#B8E1FF"));
    return painel;
}

// The layers are painted from back to front: white ground, blue band, red accent and last the
// border, which would otherwise be covered.
void TfrmEntrarSistema::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    QLinearGradient fundo(0, 0, 330, height());
    fundo.setColorAt(0, QColor(0x00, 0x66, 0xAE));
    fundo.setColorAt(1, QColor(0x00, 0x48, 0x87));
    p.fillRect(QRect(0, 0, 330, height()), fundo);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFA, 0x35, 0x3E));
    // A slanted stripe 22 pixels wide that runs from x 268 to 290 at the top edge to x 228 to 250
    // at y 64, inside the band.
    const QPoint acento[] = {{268, 0}, {290, 0}, {250, 64}, {228, 64}};
    p.drawPolygon(acento, 4);
    // Without clearing the brush, drawRect would fill the whole window with the accent colour.
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(0xDF, 0xED, 0xFA));
    // A one pixel pen draws the right and bottom lines at x + width and y + height. At 820 by 500
    // the reduced rectangle puts them at 819 and 499, the last visible pixels.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Entry i of the combo box is item i of the controller, the position that btConfirmaClick hands
// back; sorting or filtering here would log in to the wrong database.
void TfrmEntrarSistema::PreencherLista() {
    edtEmpresa->clear();
    for (const TItemBanco& item : FControle.Itens()) {
        edtEmpresa->addItem(item.Texto);
    }
    // An index of -1 means that nothing is selected, which is what an empty list sends to the
    // controller.
    edtEmpresa->setCurrentIndex(FControle.Itens().isEmpty() ? -1 : 0);
}

// The selection returns to the first entry, whatever was chosen before; the user name and password
// already typed stay.
void TfrmEntrarSistema::CarregarListaBancos() {
    FControle.CarregarListaBancos();
    PreencherLista();
}

// Centring, initial focus and the AoExibir call belong to the first show; later shows keep
// position and focus as they are.
void TfrmEntrarSistema::showEvent(QShowEvent* evento) {
    if (!FExibida) {
        if (QScreen* tela = screen()) {
            // On an available area of 1920 by 1040 at the origin the centres are (959, 519) and
            // (409, 249), so the window moves to (550, 270).
            move(tela->availableGeometry().center() - rect().center());
        }
    }
    TfrmBasico::showEvent(evento);
    if (!FExibida) {
        FExibida = true;
        // The remembered user name leaves the password to type; without one (a first login)
        // the user name is typed first, not the database chosen again.
        if (!edtUsuario->text().isEmpty()) {
            edtSenha->setFocus();
        } else {
            edtUsuario->setFocus();
        }
        if (AoExibir) {
            // The zero timer postpones the callback until the event loop runs again, after the
            // show event is finished. With this window as context, the call is dropped if the
            // window is destroyed first. AoExibir is read when the timer fires, so it must still
            // be set then.
            QTimer::singleShot(0, this, [this] { AoExibir(*this); });
        }
    }
}

bool TfrmEntrarSistema::FormKeyDown(QKeyEvent& tecla) {
    // The base class sees the key first; what it handles never reaches the test below.
    if (TfrmBasico::FormKeyDown(tecla)) {
        return true;
    }
    const bool enter = tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
    if (enter && tecla.modifiers() == Qt::NoModifier && edtSenha->hasFocus()) {
        // Going through click() takes the same path as the mouse, and a disabled button would
        // ignore it.
        btConfirma->click();
        return true;
    }
    return false;
}

// An accepted login closes at once. Otherwise the fields are prepared first and the message is
// shown after that, so the focus is already in the right field when the box closes.
void TfrmEntrarSistema::btConfirmaClick() {
    TRespostaEntradaSistema r;
    {
        // The inner scope ends the wait cursor before any message box opens.
        TCursorEspera cursor;
        r = FControle.Confirmar(edtUsuario->text(), edtSenha->text(), edtEmpresa->currentIndex());
    }
    if (r.Situacao == TSituacaoEntrada::Confirmada) {
        FecharCom(QDialog::Accepted);
        return;
    }
    if (r.LimparSenha) {
        edtSenha->clear();
    }
    switch (r.Foco) {
        case TCampoEntrada::Usuario:
            edtUsuario->setFocus();
            break;
        case TCampoEntrada::Senha:
            edtSenha->setFocus();
            break;
        case TCampoEntrada::Empresa:
            edtEmpresa->setFocus();
            break;
        // The focus stays where it is.
        case TCampoEntrada::Nenhum:
            break;
    }
    if (r.Situacao == TSituacaoEntrada::Erro) {
        TMensagemControl::ShowErro(r.Mensagem);
        return;
    }
    TMensagemControl::ShowCaixa(r.Mensagem, TControleEntradaSistema::kTituloFalha, MB_ICONERROR);
    // The window closes after the box, so the last refusal can still be read; other refusals leave
    // it open for another try.
    if (r.Situacao == TSituacaoEntrada::TentativasEsgotadas) {
        FecharCom(QDialog::Rejected);
    }
}

void TfrmEntrarSistema::btCancelaClick() {
    FecharCom(QDialog::Rejected);
}

// The inner scope destroys the connection window before the list is reloaded. That window writes
// its file when it closes, so the reload must come afterwards; the result of exec() does not
// matter.
void TfrmEntrarSistema::btnConfigurarClick() {
    {
        TfrmEntrarSistemaCadastro cadastro(FArquivoEmpresas, this);
        cadastro.exec();
    }
    CarregarListaBancos();
}

// The call blocks until the window closes, so the references passed in need to last only for its
// duration. Closing by Cancel and running out of attempts both return false.
bool TfrmEntrarSistema::LogarSistema(TControleEntradaSistema& controle, TConfigINI& config,
                                     const QString& arquivoEmpresas) {
    TfrmEntrarSistema janela(controle, config, arquivoEmpresas);
    return janela.exec() == QDialog::Accepted;
}

}  // namespace framework
