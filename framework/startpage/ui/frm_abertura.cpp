/*
 * Builds the basic welcome page: a centred company logo above a panel that leads to the online
 * support chat. The constructor creates the widgets and then loads the logo, falling back to an
 * empty label when that fails. A left click on the chat picture arrives through the event filter,
 * which reads the configured address and hands it to the desktop, telling the user when there is
 * none or it cannot be opened.
 */
#include "framework/startpage/ui/frm_abertura.h"

#include "framework/common/store/empresa.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/app_log.h"
#include "framework/startup/core/config_ini.h"
#include "platform/os/launcher.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QVBoxLayout>

#include <exception>

namespace framework {

TFrmAbertura::TFrmAbertura(QWidget* parent) : TfrmBasico(parent) {
    setObjectName(QStringLiteral("FrmAbertura"));
    setWindowTitle(QStringLiteral("Bem-vindo"));
    setAttribute(Qt::WA_DeleteOnClose);
    FFecharOK = true;

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    imgLogomarca = new QLabel(this);
    imgLogomarca->setObjectName(QStringLiteral("imgLogomarca"));
    imgLogomarca->setAlignment(Qt::AlignCenter);
    raiz->addWidget(imgLogomarca, 1);

    PnlChatSuporte = new QFrame(this);
    PnlChatSuporte->setObjectName(QStringLiteral("PnlChatSuporte"));
    PnlChatSuporte->setCursor(Qt::PointingHandCursor);
    auto* chat = new QHBoxLayout(PnlChatSuporte);
    ImgChatSuporte = new QLabel(PnlChatSuporte);
    ImgChatSuporte->setObjectName(QStringLiteral("ImgChatSuporte"));
    ImgChatSuporte->setCursor(Qt::PointingHandCursor);
    lblChatSuporte = new QLabel(
        QStringLiteral("Clique aqui para falar com um de nossos atendentes"), PnlChatSuporte);
    lblChatSuporte->setObjectName(QStringLiteral("lblChatSuporte"));
    chat->addWidget(ImgChatSuporte);
    chat->addWidget(lblChatSuporte, 1);
    raiz->addWidget(PnlChatSuporte);
    // A QLabel has no clicked signal, so the mouse release is caught in eventFilter.
    ImgChatSuporte->installEventFilter(this);

    // Comes last because it writes into imgLogomarca, which must exist by then.
    FormCreate();
}

TFrmAbertura::~TFrmAbertura() = default;

void TFrmAbertura::FormCreate() {
    QByteArray logo;
    try {
        CarregarLogomarcaEmpresa(logo);
    } catch (const std::exception& e) {
        // The page opens without a logo; the reason stays in the log.
        RegistrarLogAviso(QStringLiteral("Não foi possível carregar a logomarca: ") +
                          QString::fromUtf8(e.what()));
        // The loader fills the array by reference; whatever it left before throwing is discarded,
        // so the label ends up empty.
        logo.clear();
    }
    DefinirLogomarca(logo);
}

bool TFrmAbertura::DefinirLogomarca(const QByteArray& imagem) {
    QPixmap figura;
    // On failure the label is cleared, so an earlier logo does not remain after a call that
    // returned false.
    if (imagem.isEmpty() || !figura.loadFromData(imagem)) {
        imgLogomarca->clear();
        return false;
    }
    imgLogomarca->setPixmap(figura);
    return true;
}

QString TFrmAbertura::EnderecoChatSuporte() {
    // Trimming makes a setting of blanks count as not configured.
    return ConfigINI().ReadString(QStringLiteral("SUPORTE"), QStringLiteral("Chat"), {}).trimmed();
}

void TFrmAbertura::ImgChatSuporteClick() {
    const QString endereco = EnderecoChatSuporte();
    if (endereco.isEmpty()) {
        TMensagemControl::ShowAviso(
            QStringLiteral("Atendimento online"),
            QStringLiteral("O endereço do atendimento online não está configurado."));
        return;
    }
    try {
        // Failure comes in two forms: a false result gets a fixed text, while a LaunchError brings
        // its own message.
        if (!platform::os::OpenAddress(endereco)) {
            TMensagemControl::ShowAviso(
                QStringLiteral("Atendimento online"),
                QStringLiteral("Não foi possível abrir o atendimento online."));
        }
    } catch (const platform::os::LaunchError& e) {
        TMensagemControl::ShowAviso(QStringLiteral("Atendimento online"), e.Mensagem());
    }
}

bool TFrmAbertura::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == ImgChatSuporte && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        ImgChatSuporteClick();
        // Consumes the release, so the label does not handle it as well.
        return true;
    }
    return TfrmBasico::eventFilter(objeto, evento);
}

}  // namespace framework
