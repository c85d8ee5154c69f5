#include "framework/messages/ui/frm_mensagem.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "framework/testing/servico_teste.h"
#include "platform/ui/cores.h"

namespace framework {
namespace {

const QRect kTela(0, 0, 1280, 800);

class FrmMensagemTest : public ServicoMensagensTest {
protected:
    void TearDown() override {
        TfrmMensagemVCL::ForcarAltoContraste(false);
        ServicoMensagensTest::TearDown();
    }
    // The design's height of a window whose body ends at y.
    static int Altura(int y, int rodape = 70) { return std::max(85, y + 8) + 86 + 5 + rodape; }
};

TEST_F(FrmMensagemTest, PlainWarningHasTheDesignLayout) {
    TfrmMensagemVCL j;
    j.Configurar(TTipoMensagem::tmAviso, "Estoque", "Produto sem saldo.", "Operador ANA", kTela, 0);
    EXPECT_EQ(j.width(), 548);
    EXPECT_EQ(j.lblTitulo->text(), "Estoque");
    EXPECT_EQ(j.lblContexto->text(), "Operador ANA");
    EXPECT_EQ(j.lblDescricao->text(), "Produto sem saldo.");
    EXPECT_EQ(j.btnPrimario->text(), "Entendido");
    EXPECT_EQ(j.btnPrimario->toolTip(), "Atalho: Enter");
    EXPECT_EQ(j.btnPrimario->geometry(), QRect(388, 13, 138, 44));
    EXPECT_TRUE(j.btnSecundario->isHidden());
    EXPECT_EQ(j.BotaoPadrao(), j.btnPrimario);
    EXPECT_EQ(j.BotaoCancelar(), j.btnPrimario);
    EXPECT_EQ(j.ResultadoBotao(j.btnPrimario), mrOk);
    EXPECT_EQ(j.pnlCabecalho->geometry(), QRect(0, 5, 548, 86));
    EXPECT_EQ(j.pnlRodape->height(), 70);
    const int y = 2 + 13 + j.lblDescricao->height();
    EXPECT_EQ(j.height(), Altura(y));
    EXPECT_EQ(j.geometry().center().x(), kTela.center().x());
    EXPECT_TRUE(j.pnlOrientacao->isHidden());
    EXPECT_TRUE(j.btnDetalhes->isHidden());
}

TEST_F(FrmMensagemTest, TextSplitsIntoDescriptionGuidanceAndDetails) {
    TfrmMensagemVCL j;
    j.Configurar(TTipoMensagem::tmErro, "Falha",
                 "Primeiro paragrafo.\r\n\r\nConfira o cadastro\r\nsegunda linha<br>"
                 "Detalhes: rejeicao 539",
                 "", kTela, 0);
    EXPECT_EQ(j.lblDescricao->text(), "Primeiro paragrafo.");
    EXPECT_EQ(j.lblOrientacaoTitulo->text(), "Confira o cadastro");
    EXPECT_EQ(j.lblOrientacaoTexto->text(), "segunda linha");
    EXPECT_FALSE(j.pnlOrientacao->isHidden());
    EXPECT_FALSE(j.btnDetalhes->isHidden());
    EXPECT_EQ(j.btnDetalhes->text(), ">  Ver detalhes");
    EXPECT_EQ(j.memoDetalhes->toPlainText(), "Detalhes: rejeicao 539");
    EXPECT_TRUE(j.memoDetalhes->isHidden());
    const int alturaFechada = j.height();
    j.btnDetalhes->click();
    EXPECT_TRUE(j.DetalhesAbertos());
    EXPECT_EQ(j.btnDetalhes->text(), "v  Ocultar detalhes");
    EXPECT_EQ(j.memoDetalhes->size(), QSize(504, 136));
    EXPECT_EQ(j.height(), alturaFechada + 148);
}

TEST_F(FrmMensagemTest, ConfirmationDefaultButtonAndKeys) {
    struct TCaso {
        int BotaoDefault;
        bool OkCancelar;
        int Tecla;
        TModalResult Resultado;  // 0 = stays open
    };
    const TCaso casos[] = {
        {0, false, Qt::Key_N, mrNo},
        {0, false, Qt::Key_S, mrYes},
        {256, false, Qt::Key_Return, mrNo},
        {0, false, Qt::Key_Return, mrYes},
        {0, false, Qt::Key_Escape, mrNo},
        {0, true, Qt::Key_N, 0},
        {0, true, Qt::Key_S, 0},
        {0, true, Qt::Key_Escape, mrCancel},
        {256, true, Qt::Key_Return, mrCancel},
        {0, false, Qt::Key_F12, 0},
    };
    for (const TCaso& c : casos) {
        TfrmMensagemVCL j;
        j.Configurar(TTipoMensagem::tmConfirmar, QString::fromUtf8("Confirmação"), "Excluir?", "",
                     kTela, c.BotaoDefault);
        if (c.OkCancelar) {
            j.ConfigurarOkCancelar();
        }
        j.show();
        QApplication::setActiveWindow(&j);
        if (c.OkCancelar) {
            EXPECT_EQ(j.btnPrimario->text(), "OK");
            EXPECT_EQ(j.btnSecundario->text(), "Cancelar");
        } else {
            EXPECT_EQ(j.btnPrimario->text(), "Sim");
            EXPECT_EQ(j.btnSecundario->text(), QString::fromUtf8("Não"));
        }
        EXPECT_EQ(j.BotaoPadrao(), c.BotaoDefault == 256 ? j.btnSecundario : j.btnPrimario);
        EXPECT_EQ(j.btnSecundario->geometry(), QRect(240, 13, 138, 44));
        QTest::keyClick(&j, static_cast<Qt::Key>(c.Tecla));
        EXPECT_EQ(j.isVisible(), c.Resultado == 0) << c.Tecla;
        if (c.Resultado != 0) {
            EXPECT_EQ(j.result(), c.Resultado) << c.Tecla;
        }
    }
}

TEST_F(FrmMensagemTest, StructuredButtonsAreLaidOutRightToLeft) {
    TMensagem m = TMensagem::Criar(TTipoMensagem::tmConfirmar, "Abrir aba", "Texto");
    m.AdicionarBotao(TBotaoMensagem::Criar("Usar aba aberta", 6, true, false));
    m.AdicionarBotao(TBotaoMensagem::Criar("Abrir nova aba", 7, false, false));
    m.AdicionarBotao(TBotaoMensagem::Criar("Cancelar", 2, false, true));
    {
        TfrmMensagemVCL j;
        j.Configurar(m.Tipo, m.Titulo, m.Descricao, "", kTela, 0);
        j.ConfigurarMensagem(m);
        const int b = (504 - 20) / 3;
        EXPECT_EQ(j.btnPrimario->geometry(), QRect(548 - 22 - b, 13, b, 44));
        EXPECT_EQ(j.btnSecundario->geometry(), QRect(548 - 22 - b - (10 + b), 13, b, 44));
        EXPECT_EQ(j.btnTerciario->geometry(), QRect(548 - 22 - b - 2 * (10 + b), 13, b, 44));
        EXPECT_EQ(j.pnlRodape->height(), 70);
        EXPECT_EQ(j.BotaoPadrao(), j.btnPrimario);
        EXPECT_EQ(j.btnTerciario->toolTip(), "Cancelar");
    }
    {
        // Narrow area: the third button gets a second row across the width.
        const QRect estreita(0, 0, 400, 700);
        TfrmMensagemVCL j;
        j.Configurar(m.Tipo, m.Titulo, m.Descricao, "", estreita, 0);
        j.ConfigurarMensagem(m);
        EXPECT_EQ(j.width(), 376);
        const int w = 376 - 44;
        const int b = (w - 10) / 2;
        EXPECT_EQ(j.btnTerciario->geometry(), QRect(22, 70, w, 44));
        EXPECT_EQ(j.btnPrimario->geometry(), QRect(376 - 22 - b, 13, b, 44));
        EXPECT_EQ(j.pnlRodape->height(), 128);
    }
    {
        TMensagem um = TMensagem::Criar(TTipoMensagem::tmAviso, "T", "D");
        um.AdicionarBotao(TBotaoMensagem::Criar("Fechar", 1, true, true));
        TfrmMensagemVCL j;
        j.Configurar(um.Tipo, um.Titulo, um.Descricao, "", kTela, 0);
        j.ConfigurarMensagem(um);
        EXPECT_EQ(j.btnPrimario->geometry(), QRect(548 - 22 - 180, 13, 180, 44));
        EXPECT_TRUE(j.btnSecundario->isHidden());
    }
}

TEST_F(FrmMensagemTest, EscapeFollowsTheCancelButton) {
    TMensagem semCancelar = TMensagem::Criar(TTipoMensagem::tmAviso, "T", "D");
    semCancelar.AdicionarBotao(TBotaoMensagem::Criar("Continuar", 4, true, false));
    TfrmMensagemVCL a;
    a.Configurar(semCancelar.Tipo, "T", "D", "", kTela, 0);
    a.ConfigurarMensagem(semCancelar);
    a.show();
    QTest::keyClick(&a, Qt::Key_Escape);
    EXPECT_TRUE(a.isVisible());
    a.done(mrCancel);  // closing the window without a button is refused too
    EXPECT_TRUE(a.isVisible());

    const TMensagem semBotoes = TMensagem::Criar(TTipoMensagem::tmInformacao, "T", "D");
    TfrmMensagemVCL b;
    b.Configurar(semBotoes.Tipo, "T", "D", "", kTela, 0);
    b.ConfigurarMensagem(semBotoes);
    b.show();
    QTest::keyClick(&b, Qt::Key_Escape);
    EXPECT_FALSE(b.isVisible());
    EXPECT_EQ(b.result(), mrOk);
}

TEST_F(FrmMensagemTest, ShortcutsPreferenceAndCopy) {
    TMensagem m = TMensagem::Criar(TTipoMensagem::tmInformacao, "Dica", "Texto");
    m.ChavePreferencia = "dica";
    m.AdicionarBotao(TBotaoMensagem::Criar("Entendido", 1, true, true));
    m.Botoes[0].Atalho = 'E';
    TfrmMensagemVCL j;
    j.Configurar(m.Tipo, m.Titulo, m.Descricao, "", kTela, 0);
    j.ConfigurarMensagem(m);
    bool estado = false;
    int copias = 0;
    j.SetAoPreferencia([&](bool v) { estado = v; });
    j.SetAoCopiar([&] { ++copias; });
    EXPECT_FALSE(j.ckNaoMostrar->isHidden());
    EXPECT_EQ(j.ckNaoMostrar->geometry().size(), QSize(504, 28));
    EXPECT_EQ(j.btnCopiar->geometry().size(), QSize(180, 28));
    j.show();
    QTest::keyClick(&j, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copias, 1);
    EXPECT_EQ(j.btnCopiar->text(), "Copiado");
    j.ckNaoMostrar->setChecked(true);
    QTest::keyClick(&j, Qt::Key_E);
    EXPECT_FALSE(j.isVisible());
    EXPECT_EQ(j.result(), mrOk);
    EXPECT_TRUE(estado);
}

TEST_F(FrmMensagemTest, CountdownAnswersWithTheLimitResult) {
    TMensagem m = TMensagem::Criar(TTipoMensagem::tmAviso, "Aviso", "Fecha sozinho");
    m.SegundosLimite = 5;
    m.ResultadoLimite = 1;
    m.AdicionarBotao(TBotaoMensagem::Criar("Fechar", 1, true, true));
    TfrmMensagemVCL j;
    j.Configurar(m.Tipo, m.Titulo, m.Descricao, "", kTela, 0);
    j.ConfigurarMensagem(m);
    j.show();
    EXPECT_EQ(j.lblContagem->text(), "Resposta automatica em 5s.");
    EXPECT_TRUE(j.timerContagem->isActive());
    agora_ += 1001;
    j.AtualizarContagem();
    EXPECT_EQ(j.lblContagem->text(), "Resposta automatica em 4s.");
    agora_ += 4000;
    j.AtualizarContagem();
    EXPECT_FALSE(j.isVisible());
    EXPECT_EQ(j.result(), mrOk);
}

TEST_F(FrmMensagemTest, LongTitleIsCutAndAltTShowsItWhole) {
    const QString titulo = QString("Titulo muito longo ").repeated(12).trimmed();
    TfrmMensagemVCL j;
    j.Configurar(TTipoMensagem::tmInformacao, titulo, "x", "", kTela, 0);
    EXPECT_TRUE(j.lblTitulo->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(j.lblTitulo->toolTip(), titulo);
    j.show();
    QTest::keyClick(&j, Qt::Key_T, Qt::AltModifier);
    EXPECT_FALSE(j.memoDetalhes->isHidden());
    EXPECT_EQ(j.memoDetalhes->toPlainText(), titulo);
}

TEST_F(FrmMensagemTest, HighContrastIgnoresTheTheme) {
    TfrmMensagemVCL::ForcarAltoContraste(true);
    TfrmMensagemVCL j;
    j.Configurar(TTipoMensagem::tmAviso, "T", "D", "", kTela, 0);
    j.AplicarTema(TTemaMensagem::Escuro());
    const QColor janela = platform::ui::CorWindows(clWindow);
    EXPECT_EQ(j.palette().color(QPalette::Window), janela);
    EXPECT_EQ(j.pnlCabecalho->palette().color(QPalette::Window), janela);
    EXPECT_EQ(j.lblTitulo->palette().color(QPalette::WindowText),
              platform::ui::CorWindows(clWindowText));
    TfrmMensagemVCL::ForcarAltoContraste(false);
    TfrmMensagemVCL k;
    k.Configurar(TTipoMensagem::tmAviso, "T", "D", "", kTela, 0);
    k.AplicarTema(TTemaMensagem::Escuro());
    EXPECT_EQ(k.palette().color(QPalette::Window), QColor(40, 40, 40));
}

TEST_F(FrmMensagemTest, ActionRunsWithoutClosingAndErrorsAreShown) {
    TMensagem m = TMensagem::Criar(TTipoMensagem::tmAviso, "T", "D");
    m.AdicionarBotao(TBotaoMensagem::Criar("Fechar", 1, true, true));
    m.AdicionarBotao(TBotaoMensagem::Criar("Abrir log", 4, false, false));
    TfrmMensagemVCL j;
    j.Configurar(m.Tipo, "T", "D", "", kTela, 0);
    j.ConfigurarMensagem(m);
    int vezes = 0;
    j.ConfigurarAcao(4, [&] {
        ++vezes;
        EXPECT_FALSE(j.btnSecundario->isEnabled());
        throw std::runtime_error("arquivo ausente");
    });
    EXPECT_THROW(j.ConfigurarAcao(5, [] {}), EArgumentException);
    j.show();
    j.btnSecundario->click();
    EXPECT_EQ(vezes, 1);
    EXPECT_TRUE(j.isVisible());
    EXPECT_TRUE(j.btnSecundario->isEnabled());
    ASSERT_EQ(janelas_->Dialogos.size(), 1);  // shown through the service
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem, "arquivo ausente");
}

TEST_F(FrmMensagemTest, WaitModeProgressStepsAndCancel) {
    TfrmMensagemVCL j;
    j.Configurar(TTipoMensagem::tmAguardar, "Aguarde um momento", "Enviando", "", kTela, 0);
    EXPECT_TRUE(j.btnPrimario->isHidden());
    EXPECT_FALSE(j.lblAguarde->isHidden());
    j.AtualizarEspera("Enviando", 25, 100, 0);
    EXPECT_FALSE(j.pnlProgresso->isHidden());
    EXPECT_EQ(j.lblPercentual->text(), "25%");
    EXPECT_EQ(j.pnlProgresso->height(), 48);
    j.ConfigurarEtapa(2, 5);
    EXPECT_EQ(j.lblEtapa->text(), "Etapa: 2 de 5");
    EXPECT_EQ(j.pnlProgresso->height(), 100);
    // Within the interval a mere progress change waits for the timer.
    j.AtualizarEspera("Enviando", 30, 100, 50);
    EXPECT_EQ(j.lblPercentual->text(), "25%");
    EXPECT_TRUE(j.timerProgresso->isActive());
    int cancelou = 0;
    j.ConfigurarCancelamento(true, false, "Decorrido 3s", [&] { ++cancelou; });
    EXPECT_EQ(j.lblAguarde->text(), "Decorrido 3s");
    EXPECT_EQ(j.lblAguarde->x(), 170);
    j.show();
    QTest::keyClick(&j, Qt::Key_Escape);
    EXPECT_TRUE(j.isVisible());
    j.btnCancelarEspera->click();
    EXPECT_EQ(cancelou, 1);
    j.ConfigurarCancelamento(true, true, "Decorrido 4s", {});
    EXPECT_EQ(j.btnCancelarEspera->text(), "Cancelando...");
    EXPECT_FALSE(j.btnCancelarEspera->isEnabled());
    j.done(mrOk);
    EXPECT_TRUE(j.isVisible());
}

}  // namespace
}  // namespace framework
