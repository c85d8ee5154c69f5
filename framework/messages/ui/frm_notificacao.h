#pragma once

#include <QLabel>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>

#include "framework/messages/core/tipos_mensagem.h"

namespace framework {

// A toast in the lower right corner: never takes the focus, disappears after its duration
// (paused while the mouse rests on it, once the mouse has moved since the toast appeared: a
// pointer that happened to rest where the toast came up does not keep it forever), can be
// closed by hand.
class TfrmNotificacaoVCL : public QWidget {
    Q_OBJECT
public:
    explicit TfrmNotificacaoVCL(QWidget* parent = nullptr);

    void Apresentar(TTipoMensagem tipo, const QString& chave, const QString& titulo,
                    const QString& texto, std::uint32_t duracao, const QRect& area, int ppi,
                    int posicao, bool repetir);
    void Encerrar();
    // One tick of the lifetime timer (every 50 ms).
    void Tique();
    virtual bool CursorSobre() const;

    bool Ativa() const { return FAtiva; }
    QString Chave() const { return FChave; }
    int Repeticoes() const { return FRepeticoes; }
    int Percentual() const { return FPercentual; }
    QColor CorTipo() const { return FCorTipo; }

    QWidget* pbFaixa;
    QWidget* pbIcone;
    QLabel* lblTitulo;
    QLabel* lblTexto;
    QPushButton* btnFechar;
    QWidget* barraTempo;
    QTimer* timerVida;

protected:
    void mousePressEvent(QMouseEvent* evento) override;

private:
    TTipoMensagem FTipo = TTipoMensagem::tmInformacao;
    QColor FCorTipo;
    bool FAltoContraste = false;
    int FPercentual = 0;
    std::uint64_t FRestante = 0;
    std::uint64_t FDuracao = 0;
    std::uint64_t FUltimoTick = 0;
    QString FChave;
    int FRepeticoes = 0;
    QString FTitulo;
    bool FAtiva = false;
    QPoint FCursorAoApresentar;
    mutable bool FCursorMoveu = false;
};

// The state of a slot for the choice of the next one.
struct TSlotNotificacao {
    bool Existe = false;
    bool Ativa = false;
    QString Chave;
};

// Number of slots a work area of that height holds at that density (1..4).
int NumeroSlotsNotificacao(int alturaArea, int ppi);
// The slot of a new notification: the active slot with the same (non-empty) key, else the
// first empty or inactive one, else the counter's; repeticao tells a key match. The counter
// becomes (slot + 1) mod n.
int EscolherSlotNotificacao(const std::array<TSlotNotificacao, 4>& vagas, int n,
                            const QString& chave, int& contador, bool& repeticao);

}  // namespace framework
