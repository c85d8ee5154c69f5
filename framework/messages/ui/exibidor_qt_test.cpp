/*
 * Checks the Qt windows through the message service with real widgets: dialogs, inputs, reports,
 * waits, toasts and exceptions from the event loop. Modal windows block the test, so each one is
 * driven by an action queued with QuandoModal beforehand, which notes what it sees in local
 * variables that are compared after the call returns. Toast timing depends on a clock that the
 * tests replace with a counter of their own. The service is static and shared, which is why the
 * fixture resets it before and after each of its tests. The slot choice and the toast's timing are
 * also tested without the fixture.
 */
#include "framework/messages/ui/exibidor_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "framework/messages/core/execucao_principal.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/ui/frm_entrada_mensagem.h"

namespace framework {
namespace {

using S = TMensagemControl;

// The service on its Qt windows; modal windows are driven from a zero-interval timer that
// fires inside their event loop.
class ExibidorQtTest : public ::testing::Test {
protected:
    // Ends whatever an earlier test left in the service, then clears the terminating flag before
    // new windows are installed.
    void SetUp() override {
        S::Encerrar();
        DefinirAplicacaoTerminando(false);
        janelas_ = std::make_shared<TExibidorQt>();
        S::DefinirExibidor(janelas_);
        S::ConfigurarHistorico(200);
    }
    void TearDown() override {
        S::Encerrar();
        S::DefinirExibidor(nullptr);
        // The print handler may hold references to a test's local variables, so it must not
        // outlive the test.
        TfrmRelatorioMensagemVCL::DefinirImpressao({});
    }
    // Runs acao on the next modal window once it is on screen.
    static void QuandoModal(std::function<void(QWidget*)> acao) {
        // Queue the action before the blocking call. It may capture locals by reference, because
        // that call keeps the test's frame alive until the window is answered. If no modal window
        // opens, the timer keeps running and the action never happens.
        auto* timer = new QTimer;
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, [timer, acao] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                // Stopped before acao runs, since key presses and clicks in it may process further
                // events.
                timer->stop();
                timer->deleteLater();
                acao(w);
            }
        });
        timer->start();
    }
    std::shared_ptr<TExibidorQt> janelas_;
};

TEST_F(ExibidorQtTest, DialogIsCentredOverADimmedAreaAndAnswersByKey) {
    QRect geometria;
    bool fundo = false;
    QuandoModal([&](QWidget* w) {
        auto* j = qobject_cast<TfrmMensagemVCL*>(w);
        ASSERT_NE(j, nullptr);
        geometria = j->geometry();
        // The background exists only while the dialog is open, so it has to be looked for here and
        // not after the call. It must cover exactly the area the dialog was centred in.
        for (QWidget* t : QApplication::topLevelWidgets()) {
            fundo = fundo || (qobject_cast<TfrmMensagemFundoVCL*>(t) && t->isVisible() &&
                              t->geometry() == j->Area());
        }
        // 256 is MB_DEFBUTTON2, which makes the second button the default; Return then answers
        // mrNo.
        EXPECT_EQ(j->BotaoPadrao(), j->btnSecundario);
        QTest::keyClick(j, Qt::Key_Return);
    });
    EXPECT_EQ(S::ShowConfirmacao("Excluir o registro?", 256), mrNo);
    EXPECT_EQ(geometria.width(), 548);
    EXPECT_TRUE(fundo);
    const QRect area = TExibidorQt::CalcularArea(nullptr);
    // For an area starting at 0 and 800 wide, the left edge is (800 - 548) / 2 = 126.
    EXPECT_EQ(geometria.left(), area.left() + (area.width() - 548) / 2);
    EXPECT_EQ(S::Historico().size(), 1);
}

// Over an owner window the dimming is a translucent child of that window: the window stays
// visible through it, with or without a compositor.
TEST_F(ExibidorQtTest, TheDimmingOverAWindowIsTranslucentPaint) {
    QMainWindow dono;
    auto* centro = new QWidget(&dono);
    centro->setAutoFillBackground(true);
    QPalette branco = centro->palette();
    branco.setColor(QPalette::Window, Qt::white);
    centro->setPalette(branco);
    dono.setCentralWidget(centro);
    dono.setGeometry(QRect(QPoint(20, 20), QSize(600, 400)));
    dono.show();
    // Makes dono the window that TExibidorQt::Dono returns. Its client area is above the 344 x 224
    // minimum, so the dimming is laid over it and not over the whole work area.
    QApplication::setActiveWindow(&dono);
    bool conferido = false;
    QuandoModal([&](QWidget* w) {
        auto* fundo = dono.findChild<TfrmMensagemFundoVCL*>();
        ASSERT_NE(fundo, nullptr);
        EXPECT_FALSE(fundo->isWindow());
        EXPECT_TRUE(fundo->isVisible());
        EXPECT_TRUE(fundo->geometry().contains(centro->geometry()))
            << fundo->geometry().x() << "," << fundo->geometry().y() << " "
            << fundo->geometry().width() << "x" << fundo->geometry().height() << " "
            << dono.pos().x() << "," << dono.pos().y();
        // grab() paints dono with its child widgets only. The dialog is a window of its own and
        // does not cover the middle pixel.
        const QImage imagem = dono.grab().toImage();
        const QColor meio = imagem.pixelColor(dono.width() / 2, dono.height() / 2);
        // White seen through the dimming, not the dimming colour itself.
        EXPECT_GT(meio.red(), 180) << meio.name().toStdString();
        EXPECT_LT(meio.red(), 255) << meio.name().toStdString();
        conferido = true;
        QTest::keyClick(w, Qt::Key_Escape);
    });
    S::ShowConfirmacao("Excluir o registro?", 256);
    // A failed ASSERT leaves only the lambda, so this flag shows that the action ran to its end.
    EXPECT_TRUE(conferido);
    EXPECT_EQ(dono.findChild<TfrmMensagemFundoVCL*>(), nullptr);
}

TEST_F(ExibidorQtTest, InputRefusesUntilValidAndReturnsTheChoice) {
    QStringList erros;
    QuandoModal([&](QWidget* w) {
        auto* j = qobject_cast<TfrmEntradaMensagemVCL*>(w);
        ASSERT_NE(j, nullptr);
        EXPECT_FALSE(j->cbOpcoes->isHidden());
        EXPECT_EQ(j->btnPrimario->text(), "Confirmar");
        // Nothing is chosen yet: the click must leave the window open with a message in the error
        // line.
        j->btnPrimario->click();
        erros << j->lblErro->text();
        EXPECT_TRUE(j->isVisible());
        // Indices count from 0, so 2 is "PIX", and the same number has to come back in indice.
        j->cbOpcoes->setCurrentIndex(2);
        QTest::keyClick(j, Qt::Key_Return);
    });
    int indice = -1;
    EXPECT_TRUE(S::SelecionarOpcao("Forma", "Escolha", {"Dinheiro", "Cartao", "PIX"}, indice));
    EXPECT_EQ(indice, 2);
    EXPECT_EQ(erros, QStringList({"Selecione uma opcao."}));
}

TEST_F(ExibidorQtTest, JustificationTakesEnterAsANewLine) {
    QuandoModal([&](QWidget* w) {
        auto* j = qobject_cast<TfrmEntradaMensagemVCL*>(w);
        ASSERT_NE(j, nullptr);
        EXPECT_FALSE(j->memoValor->isHidden());
        EXPECT_EQ(j->memoValor->height(), 112);
        j->memoValor->setFocus();
        QTest::keyClicks(j->memoValor, "motivo um");
        // Return goes to the memo and must add a line instead of confirming. The window is
        // therefore still open for the second word, and only the click on the button accepts the
        // text.
        QTest::keyClick(j->memoValor, Qt::Key_Return);
        QTest::keyClicks(j->memoValor, "dois");
        EXPECT_TRUE(j->isVisible());
        j->btnPrimario->click();
    });
    QString texto;
    EXPECT_TRUE(S::SolicitarJustificativa("Cancelamento", "Informe", texto, 10));
    EXPECT_EQ(texto, "motivo um\ndois");
}

TEST_F(ExibidorQtTest, ValidationExceptionStaysInTheErrorLine) {
    TEntradaMensagem e = TEntradaMensagem::Criar(TTipoEntrada::teTexto, "T", "I");
    // Stands for a check that fails by itself instead of refusing the value. Its message must
    // appear in the window, which stays open until Escape; the call then returns false.
    e.ValidarTexto = [](const QString&) -> QString { throw std::runtime_error("servico fora"); };
    QString erro;
    QuandoModal([&](QWidget* w) {
        auto* j = qobject_cast<TfrmEntradaMensagemVCL*>(w);
        j->edtValor->setText("abc");
        j->btnPrimario->click();
        erro = j->lblErro->text();
        QTest::keyClick(j, Qt::Key_Escape);
    });
    QString valor;
    int indice = -1;
    EXPECT_FALSE(S::SolicitarEntrada(e, valor, indice));
    EXPECT_EQ(erro, "servico fora");
}

TEST_F(ExibidorQtTest, ReportWindowPrintsAndCopiesWithoutClosing) {
    QStringList linhas;
    // 10000 lines of more than 120 characters each: neither their number nor their length may push
    // the window beyond 693 x 437.
    for (int i = 0; i < 10000; ++i) {
        linhas << QString("linha %1 ").arg(i) + QString(120, QLatin1Char('x'));
    }
    int impressoes = 0;
    QString documento;
    // Replaces real printing by a counter and notes the title passed to it.
    TfrmRelatorioMensagemVCL::DefinirImpressao(
        [&](QWidget*, const QString& titulo, const QString&) {
            ++impressoes;
            documento = titulo;
        });
    QSize tamanho;
    QString legendaCopia;
    QuandoModal([&](QWidget* w) {
        auto* j = qobject_cast<TfrmRelatorioMensagemVCL*>(w);
        ASSERT_NE(j, nullptr);
        tamanho = j->size();
        EXPECT_FALSE(j->memTexto->isHidden());
        EXPECT_EQ(j->btnSecundario->text(), "Imprimir");
        // The button and F12 each print once, which gives the 2 expected below. Neither they nor
        // the copy button may close the window.
        j->btnSecundario->click();
        QTest::keyClick(j, Qt::Key_F12);
        j->btnTerciario->click();
        legendaCopia = j->btnTerciario->text();
        EXPECT_TRUE(j->isVisible());
        QTest::keyClick(j, Qt::Key_Escape);
    });
    S::ShowRelatorioTexto("Log de importacao", linhas.join('\n'));
    EXPECT_LE(tamanho.width(), 693);
    EXPECT_LE(tamanho.height(), 437);
    EXPECT_EQ(impressoes, 2);
    EXPECT_EQ(documento, "Log de importacao");
    EXPECT_EQ(legendaCopia, "Copiado");
    // Leaving a report with Escape is recorded as mrOk, not as a cancel.
    EXPECT_EQ(S::Historico().last().Resposta, mrOk);
}

TEST_F(ExibidorQtTest, NestedWaitsAndAModalWarningInBetween) {
    // The last argument decides whether the wait blocks: false here, so there is no background,
    // and true for the inner wait, which brings one.
    const TIdEspera a = S::IniciarEspera("Lendo notas", 1, 4, false);
    ASSERT_NE(janelas_->JanelaEspera(), nullptr);
    EXPECT_EQ(janelas_->JanelaEspera()->TextoAtual(), "Lendo notas");
    EXPECT_EQ(janelas_->FundoEspera(), nullptr);
    const TIdEspera b = S::IniciarEsperaCancelavel("Enviando lote", 0, 10, true);
    EXPECT_NE(janelas_->FundoEspera(), nullptr);
    EXPECT_EQ(janelas_->JanelaEspera()->TextoAtual(), "Enviando lote");
    EXPECT_FALSE(janelas_->JanelaEspera()->btnCancelarEspera->isHidden());
    // The click only records the request and changes the caption. The wait stays open until the
    // working code concludes it.
    janelas_->JanelaEspera()->btnCancelarEspera->click();
    EXPECT_TRUE(S::CancelamentoSolicitado(b));
    EXPECT_EQ(janelas_->JanelaEspera()->btnCancelarEspera->text(), "Cancelando...");

    // Starts as true, so the test also fails if the warning never appeared.
    bool esperaDuranteAviso = true;
    QuandoModal([&](QWidget* w) {
        esperaDuranteAviso = janelas_->JanelaEspera() != nullptr;
        QTest::keyClick(w, Qt::Key_Return);
    });
    // The wait window is taken down while the warning is open and comes back afterwards with the
    // text of the inner wait.
    S::ShowAviso("Atencao", "Certificado vence em 5 dias");
    EXPECT_FALSE(esperaDuranteAviso);
    ASSERT_NE(janelas_->JanelaEspera(), nullptr);
    EXPECT_EQ(janelas_->JanelaEspera()->TextoAtual(), "Enviando lote");

    // Concluding the inner wait brings the outer one back, again without a background.
    S::ConcluirEspera(b);
    ASSERT_NE(janelas_->JanelaEspera(), nullptr);
    EXPECT_EQ(janelas_->JanelaEspera()->TextoAtual(), "Lendo notas");
    EXPECT_EQ(janelas_->FundoEspera(), nullptr);
    S::ConcluirEspera(a);
    EXPECT_EQ(janelas_->JanelaEspera(), nullptr);
}

TEST_F(ExibidorQtTest, NotificationsStackAndRepeat) {
    // The same key twice uses one slot: the title gets "(2x)" and slot 1 stays empty.
    S::Notificar(TTipoMensagem::tmSucesso, "IBPT", "Tabela atualizada", 5000, "ibpt.atualizacao");
    S::Notificar(TTipoMensagem::tmSucesso, "IBPT", "Tabela atualizada", 5000, "ibpt.atualizacao");
    TfrmNotificacaoVCL* n0 = janelas_->Notificacao(0);
    ASSERT_NE(n0, nullptr);
    EXPECT_EQ(n0->lblTitulo->text(), "IBPT (2x)");
    EXPECT_EQ(janelas_->Notificacao(1), nullptr);
    EXPECT_EQ(n0->size(), QSize(416, 160));
    const QRect area = TExibidorQt::AreaTrabalho(nullptr);
    EXPECT_EQ(n0->geometry().right(), area.right() - 12);
    // A duration of 0 gives a toast without a time bar.
    S::Notificar(TTipoMensagem::tmAviso, "Backup", "Sem copia ha 15 dias", 0);
    TfrmNotificacaoVCL* n1 = janelas_->Notificacao(1);
    ASSERT_NE(n1, nullptr);
    EXPECT_TRUE(n1->barraTempo->isHidden());
    // Slot 1 stands above slot 0, each taking 160 + 12 pixels. In an area 800 high starting at 0
    // its top is 800 - 344 = 456.
    EXPECT_EQ(n1->y(), area.top() + area.height() - 2 * (160 + 12));
    EXPECT_THROW(S::Notificar(TTipoMensagem::tmConfirmar, "x", "y", 0), EArgumentException);
    // Both showings of the repeated toast are recorded and so is the backup one; the refused
    // tmConfirmar leaves no entry.
    EXPECT_EQ(S::Historico().size(), 3);
    S::FecharNotificacoes();
    EXPECT_FALSE(n0->isVisible());
    EXPECT_FALSE(n1->Ativa());
}

// A toast leaves after its time even when it came up under a resting mouse pointer (the user
// had just clicked a button there); the pointer moving onto it pauses it. With a main window
// open, toasts stand above its status bar.
TEST_F(ExibidorQtTest, ToastsLeaveByThemselvesAndKeepTheStatusBarFree) {
    std::uint64_t agora = 1000;
    // The service keeps a function that refers to agora, so it is reset at the end, before agora
    // goes out of scope.
    S::SetRelogio([&agora] { return agora; });
    QMainWindow principal;
    principal.statusBar()->showMessage(QStringLiteral("28/12/2026 10:00"));
    principal.setGeometry(TExibidorQt::AreaTrabalho(nullptr));
    principal.show();
    QApplication::setActiveWindow(&principal);
    const QRect area = TExibidorQt::AreaTrabalho(nullptr);
    // The pointer rests where the toast will appear.
    QCursor::setPos(area.right() - 100, area.bottom() - 60);
    S::Notificar(TTipoMensagem::tmSucesso, "Arquivo gerado", "/tmp/lista.xlsx", 8000);
    TfrmNotificacaoVCL* n = janelas_->Notificacao(0);
    ASSERT_NE(n, nullptr);
    const int topoBarra = principal.statusBar()->mapToGlobal(QPoint(0, 0)).y();
    EXPECT_LT(n->frameGeometry().bottom(), topoBarra);
    // Some platforms do not let a program place the pointer, in which case this part is skipped.
    if (n->frameGeometry().contains(QCursor::pos())) {
        // Four ticks of 2500 ms make 10000, beyond the 8000 the toast is given.
        for (int i = 0; i < 4; ++i) {
            agora += 2500;
            n->Tique();
        }
        EXPECT_FALSE(n->Ativa()) << "a pointer resting since before the toast kept it open";
    }
    // Moved onto the toast, the pointer pauses it; moved away, the time runs again.
    S::Notificar(TTipoMensagem::tmSucesso, "Arquivo gerado", "/tmp/lista.xlsx", 8000);
    n = janelas_->Notificacao(0) ? janelas_->Notificacao(0) : janelas_->Notificacao(1);
    ASSERT_TRUE(n && n->Ativa());
    QCursor::setPos(n->frameGeometry().center());
    if (QCursor::pos() == n->frameGeometry().center()) {
        // 9000 ms exceed the whole duration, so the toast survives only if time under the pointer
        // is not counted.
        agora += 9000;
        n->Tique();
        EXPECT_TRUE(n->Ativa());
        QCursor::setPos(area.topLeft());
        n->Tique();
        agora += 9000;
        n->Tique();
        EXPECT_FALSE(n->Ativa());
    }
    S::FecharNotificacoes();
    S::SetRelogio({});
}

// An object whose event handler fails, as a window's slot may.
class TObjetoQueFalha : public QObject {
public:
    // Only QEvent::User fails; other events are handled as usual, so the object can be created and
    // destroyed normally.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) {
            throw std::runtime_error("falha no evento");
        }
        return QObject::event(e);
    }
};

TEST_F(ExibidorQtTest, ExceptionsInTheEventLoopReachTratarExcecao) {
    QString codigo;
    QString detalhes;
    QuandoModal([&](QWidget* w) {
        auto* j = qobject_cast<TfrmMensagemVCL*>(w);
        detalhes = j->memoDetalhes->toPlainText();
        codigo = j->windowTitle();
        QTest::keyClick(j, Qt::Key_Return);
    });
    TObjetoQueFalha objeto;
    // Qt takes ownership of the posted event, which must be on the heap. sendPostedEvents delivers
    // it through TAplicacaoMensagens::notify, where the exception is caught and the error window
    // opened, so the action above has to be queued already.
    QCoreApplication::postEvent(&objeto, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&objeto, QEvent::User);
    EXPECT_EQ(detalhes, "falha no evento");
    EXPECT_EQ(codigo, QString::fromUtf8("Não foi possível concluir"));
    ASSERT_EQ(S::Historico().size(), 1);
    EXPECT_TRUE(S::Historico()[0].Texto.contains("SISTEMA.EXCECAO"));
}

// Free slots are filled in order without moving the counter, so it is still 0 when all four are
// taken. From then on slots 0 and 1 are replaced in turn. A known key goes back to its own slot,
// 2, and an inactive slot, 3, is preferred to replacing an active one.
TEST(NotificacaoSlots, ChoiceFollowsKeysFreeSlotsAndTheCounter) {
    std::array<TSlotNotificacao, 4> vagas;
    int contador = 0;
    bool repeticao = false;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(EscolherSlotNotificacao(vagas, 4, "", contador, repeticao), i);
        vagas[i] = {true, true, QString()};
    }
    EXPECT_EQ(contador, 0);
    EXPECT_EQ(EscolherSlotNotificacao(vagas, 4, "", contador, repeticao), 0);
    EXPECT_EQ(EscolherSlotNotificacao(vagas, 4, "", contador, repeticao), 1);
    vagas[2].Chave = "k";
    EXPECT_EQ(EscolherSlotNotificacao(vagas, 4, "k", contador, repeticao), 2);
    EXPECT_TRUE(repeticao);
    vagas[3].Ativa = false;
    EXPECT_EQ(EscolherSlotNotificacao(vagas, 4, "outra", contador, repeticao), 3);
    EXPECT_FALSE(repeticao);
    // 296 pixels is the first height with room for two toasts at 96 ppi, and 2000 pixels still
    // give no more than 4.
    EXPECT_EQ(NumeroSlotsNotificacao(295, 96), 1);
    EXPECT_EQ(NumeroSlotsNotificacao(296, 96), 2);
    EXPECT_EQ(NumeroSlotsNotificacao(2000, 96), 4);
    int um = 0;
    // With one slot the counter has to wrap to 0 each time, never pointing at a slot that does not
    // fit.
    EXPECT_EQ(EscolherSlotNotificacao(vagas, 1, "", um, repeticao), 0);
    EXPECT_EQ(EscolherSlotNotificacao(vagas, 1, "", um, repeticao), 0);
}

// A notification whose cursor test the test decides.
class TNotificacaoTeste : public TfrmNotificacaoVCL {
public:
    // Lets a test place the "pointer" on the toast without moving the real one, which some
    // platforms do not allow.
    bool Sobre = false;
    bool CursorSobre() const override { return Sobre; }
};

TEST(Notificacao, TimePausesUnderTheCursorAndEnds) {
    std::uint64_t agora = 5000;
    S::SetRelogio([&] { return agora; });
    // Percentual counts thousandths of the time left. Of 1000 ms, 250 pass and 750 remain; the
    // 5000 under the cursor change nothing; 500 more leave 250, and the last 250 end the toast.
    TNotificacaoTeste n;
    n.Apresentar(TTipoMensagem::tmErro, "", "Falha", "Texto", 1000, QRect(0, 0, 1280, 800), 96, 0,
                 false);
    EXPECT_EQ(n.CorTipo(), QColor(167, 46, 68));
    agora += 250;
    n.Tique();
    EXPECT_EQ(n.Percentual(), 750);
    n.Sobre = true;
    agora += 5000;
    n.Tique();
    EXPECT_EQ(n.Percentual(), 750);
    n.Sobre = false;
    agora += 500;
    n.Tique();
    EXPECT_EQ(n.Percentual(), 250);
    agora += 250;
    n.Tique();
    EXPECT_FALSE(n.Ativa());
    EXPECT_FALSE(n.isVisible());
    S::SetRelogio({});
}

}  // namespace
}  // namespace framework
