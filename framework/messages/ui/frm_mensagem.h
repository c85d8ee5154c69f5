#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QList>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRect>
#include <QScrollArea>
#include <QTimer>
#include <functional>

#include "framework/messages/core/mensagem.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/ui/botao_pintado.h"
#include "platform/ui/png_suavizado.h"

namespace framework {

class TPainelPintado;

// The one window of every modal message: plain messages, structured messages with up to
// three buttons, guidance, details, support copy, "do not show again", an automatic answer
// after a time limit, and (kind tmAguardar) the wait window with its progress bars and
// cancel button. Base of the input and report dialogs. Sizes are those of the design at
// 96 pixels per inch; Qt scales logical pixels on dense screens itself.
class TfrmMensagemVCL : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMensagemVCL(QWidget* popupParent = nullptr);
    ~TfrmMensagemVCL() override;

    void Configurar(TTipoMensagem tipo, const QString& titulo, const QString& texto,
                    const QString& contexto, const QRect& area, int botaoDefault);
    void ConfigurarMensagem(const TMensagem& mensagem);
    void ConfigurarOkCancelar();
    void ConfigurarAcao(TModalResult resultado, std::function<void()> acao);
    virtual void AplicarTema(const TTemaMensagem& tema);
    void AtualizarArea(const QRect& area);

    void SetAoCopiar(std::function<void()> acao) { FAoCopiar = std::move(acao); }
    void SetAoPreferencia(std::function<void(bool)> acao) { FAoPreferencia = std::move(acao); }

    // Wait mode.
    void AtualizarEspera(const QString& texto, int progresso, int total, std::uint32_t intervaloMs);
    void ConfigurarEtapa(int progresso, int total);
    void ConfigurarCancelamento(bool permitir, bool solicitado, const QString& estado,
                                std::function<void()> acao);
    void BloquearJanelas();

    // True when the desktop's high-contrast mode is on; Qt cannot ask the desktop, so the
    // window answers false unless forced (tests).
    virtual bool AltoContrasteAtivo() const;
    static void ForcarAltoContraste(bool ativo);
    static bool AltoContrasteDaTela();

    TTipoMensagem Tipo() const { return FTipo; }
    bool Estruturada() const { return FEstruturada; }
    QRect Area() const { return FArea; }
    // The result a button gives when used (0 = it does not close the window).
    TModalResult ResultadoBotao(const QPushButton* botao) const;
    QPushButton* BotaoPadrao() const;
    QPushButton* BotaoCancelar() const;
    bool DetalhesAbertos() const { return FDetalhesAbertos; }
    QString TextoAtual() const { return FTextoAtual; }

    // Closes with a result, through the same rules as a button or Esc.
    void done(int resultado) override;
    // One tick of the countdown (every 100 ms while a time limit runs).
    void AtualizarContagem();

protected:
    // Places controls of descendants under the main text; returns the next free top.
    virtual int PosicionarConteudo(int topo, int largura);
    virtual void AjustarLayout();
    void DisporBotoes();
    int S(int n) const { return n; }

    virtual bool ProcessarTecla(QKeyEvent* evento);
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

    void DefinirResultado(QPushButton* botao, TModalResult resultado);
    void DefinirPadrao(QPushButton* botao);
    void DefinirCancelar(QPushButton* botao);
    // Replaces what a button does when used (instead of closing with its result).
    void DefinirClique(QPushButton* botao, std::function<void()> clique);
    void UsarBotao(QPushButton* botao);
    void InstalarFiltroTeclas();
    void AlternarDetalhes(bool tituloNosDetalhes, bool focar);
    void AplicarRegiao();
    int MedirAltura(const QWidget* controle, const QString& texto, int largura) const;
    QList<QPushButton*> BotoesPrincipais() const;
    const TBotaoMensagem* ConfiguracaoDoBotao(const QPushButton* botao) const;
    void PintarBotao(QPainter& painter, platform::ui::TBotaoPintado& botao);
    void DefinirTexto(const QString& texto);
    void ExecutarAcao();

public:
    // Components (named as in the design; objectName is the same).
    QWidget* imgFaixa;
    QWidget* pnlCabecalho;
    QWidget* pbSucesso;
    QWidget* imgIcone;
    QLabel* lblContexto;
    QLabel* lblTitulo;
    QScrollArea* sbCorpo;
    QWidget* corpo;
    QLabel* lblDescricao;
    TPainelPintado* pnlOrientacao;
    QLabel* lblOrientacaoTitulo;
    QLabel* lblOrientacaoTexto;
    QPushButton* btnDetalhes;
    QCheckBox* ckNaoMostrar;
    QPushButton* btnCopiar;
    QPlainTextEdit* memoDetalhes;
    QWidget* pnlProgresso;
    QProgressBar* barraProgresso;
    QProgressBar* barraEtapa;
    QLabel* lblProgresso;
    QLabel* lblPercentual;
    QLabel* lblEtapa;
    QWidget* pnlRodape;
    QLabel* lblContagem;
    platform::ui::TBotaoPintado* btnPrimario;
    platform::ui::TBotaoPintado* btnSecundario;
    platform::ui::TBotaoPintado* btnTerciario;
    platform::ui::TBotaoPintado* btnCancelarEspera;
    QLabel* lblAguarde;
    QTimer* timerProgresso;
    QTimer* timerContagem;

protected:
    QRect FArea;
    TTipoMensagem FTipo = TTipoMensagem::tmInformacao;
    bool FEstruturada = false;
    TMensagem FConfiguracao;
    bool FOkCancelar = false;
    bool FDetalhesAbertos = false;
    bool FTituloNosDetalhes = false;
    bool FLayout = false;
    bool FAltoContraste = false;
    TTemaMensagem FTema;
    QColor FCorFundo;
    QColor FCorTinta;
    QColor FCorRodape;
    QString FTextoAtual;
    QString FTextoDetalhes;
    std::function<void()> FAcao;
    TModalResult FResultadoAcao = 0;
    QPushButton* FBotaoAcao = nullptr;
    bool FExecutandoAcao = false;
    std::function<void()> FAoCopiar;
    std::function<void()> FAoCancelar;
    std::function<void(bool)> FAoPreferencia;
    std::uint64_t FFimContagem = 0;
    std::uint64_t FUltimoProgresso = 0;
    int FProgressoPendente = 0;
    int FTotalPendente = 0;
    bool FBloqueou = false;
    platform::ui::TPngSuavizado FIcone;
    platform::ui::TPngSuavizado FFaixa;
    QMap<const QPushButton*, TModalResult> FResultados;
    QMap<const QPushButton*, std::function<void()>> FCliques;
    QPushButton* FPadrao = nullptr;
    QPushButton* FCancelar = nullptr;
    bool FFechando = false;
};

// The translucent window that dims the area behind a modal message or a blocking wait.
// It never takes the focus (the nearest Qt offers to a no-activate tool window).
class TfrmMensagemFundoVCL : public QWidget {
    Q_OBJECT
public:
    // With an owner, the dimming is a child of the owner's window painted in a translucent
    // colour: it needs no compositor (a translucent top-level window without one would hide
    // the whole window). Without an owner it is a faint top-level window.
    explicit TfrmMensagemFundoVCL(QWidget* popupParent = nullptr);
    void ExibirSemAtivar();
    // Covers the given area (screen coordinates).
    void Cobrir(const QRect& areaGlobal);
    static QColor Cor();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
};

// A widget that paints itself through a function (guidance box, icons, bands).
class TPainelPintado : public QWidget {
    Q_OBJECT
public:
    explicit TPainelPintado(QWidget* parent = nullptr) : QWidget(parent) {}
    std::function<void(QPainter&, QWidget&)> Pintar;

protected:
    void paintEvent(QPaintEvent* evento) override;
};

// Pictures of the message windows (icons 46 x 46 and bands 256 x 5 per kind).
QImage ImagemIcone(TTipoMensagem tipo);
QImage ImagemFaixa(TTipoMensagem tipo);

}  // namespace framework
