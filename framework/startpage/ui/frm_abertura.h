#pragma once

#include "framework/forms/ui/frm_basico.h"

#include <QByteArray>
#include <QString>

class QFrame;
class QLabel;

namespace framework {

// The base start page: a tab window "Bem-vindo" with the company logo and a panel that opens
// the online-support chat. It frees itself when closed.
class TFrmAbertura : public TfrmBasico {
    Q_OBJECT
public:
    explicit TFrmAbertura(QWidget* parent = nullptr);
    ~TFrmAbertura() override;

    QLabel* imgLogomarca = nullptr;
    QFrame* PnlChatSuporte = nullptr;
    QLabel* ImgChatSuporte = nullptr;
    QLabel* lblChatSuporte = nullptr;

    // Shows the picture of the bytes (PNG, JPEG, BMP ...); false when they hold none.
    bool DefinirLogomarca(const QByteArray& imagem);

    // Opens the chat page of the setting [SUPORTE] Chat of config.ini with the desktop's
    // opener; a missing or refused address is reported through the message service.
    void ImgChatSuporteClick();

    // The address the chat image and the start page's support button open.
    static QString EnderecoChatSuporte();

protected:
    // The logo stored with the company, else the logomarca file beside the program.
    void FormCreate();
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

}  // namespace framework
