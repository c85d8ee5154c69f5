#pragma once

#include <QApplication>
#include <QPointer>
#include <QRect>
#include <array>

#include "framework/messages/core/exibidor_mensagens.h"
#include "framework/messages/ui/frm_mensagem.h"
#include "framework/messages/ui/frm_notificacao.h"

namespace framework {

// The message service's windows on Qt Widgets.
class TExibidorQt : public IExibidorMensagens {
public:
    TExibidorQt() = default;
    ~TExibidorQt() override;

    TModalResult ExibirDialogo(const TPedidoDialogo& pedido) override;
    TRespostaEntrada ExibirEntrada(const TPedidoEntrada& pedido) override;
    void ExibirEspera(const TEstadoEspera& estado) override;
    void DestruirEspera() override;
    void Notificar(const TPedidoNotificacao& pedido) override;
    void FecharNotificacoes() override;
    void CopiarTexto(const QString& texto) override;
    QObject* FormularioDono() override { return Dono(); }
    QString RotinaAtiva() override;

    // The active window, or the popup parent of a message window or background.
    static QWidget* Dono();
    // The screen area in which a dialog is centred (client area of the owner, or the work
    // area when that is too small).
    static QRect CalcularArea(QWidget* dono);
    static QRect AreaTrabalho(QWidget* dono);

    // Windows currently on screen (for tests and the demo).
    TfrmMensagemVCL* JanelaEspera() const { return janelaEspera_; }
    TfrmMensagemFundoVCL* FundoEspera() const { return fundoEspera_; }
    TfrmNotificacaoVCL* Notificacao(int slot) const { return notificacoes_[slot]; }

private:
    QPointer<TfrmMensagemVCL> janelaEspera_;
    QPointer<TfrmMensagemFundoVCL> fundoEspera_;
    std::array<QPointer<TfrmNotificacaoVCL>, 4> notificacoes_;
    int proximoSlot_ = 0;
    bool processando_ = false;
};

// The application object of the programs: exceptions never cross Qt's event loop; one that
// reaches it goes to TMensagemControl::TratarExcecao. Quitting marks the message service as
// terminating, which releases threads waiting for the main thread.
class TAplicacaoMensagens : public QApplication {
    Q_OBJECT
public:
    TAplicacaoMensagens(int& argc, char** argv);
    ~TAplicacaoMensagens() override;  // frees the service's windows while Qt still runs
    bool notify(QObject* receptor, QEvent* evento) override;
};

// Installs the Qt windows as the service's windows.
void InstalarJanelasMensagens();

}  // namespace framework
