/*
 * Drives the main window through its real controls, found by type and object name, and checks its
 * defaults, closing rule, linked options, Tab order and folder choice. The fixture puts the log,
 * the settings file and the connection's config.ini in a temporary folder before it builds the
 * window. The database named there does not exist, so a press of "Processar" runs the real road as
 * far as the failed connection. Message boxes are counted through the base fixture, and what the
 * window logged is read back from the log file.
 */
#include "tools/xmlexport/ui/ui/frm_principal.h"

#include "framework/testing/servico_teste.h"
#include "tools/xmlexport/base/core/config_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

using namespace tools::xmlexport;

// Passes that only run what a test gives them; the database is never reached here.
struct PassosJanela : IPassosRoteiro {
    std::function<void()> aoRemoverProtecao;
    void RemoverProtecaoLegada(platform::db::Connection&) override {
        if (aoRemoverProtecao) {
            aoRemoverProtecao();
        }
    }
    void BuscarXMLemPDVs(TContextoRoteiro&) override {}
    void BuscarXMLemArquivos(TContextoRoteiro&) override {}
    int VerificarProtocolos(TContextoRoteiro&) override { return 0; }
    int CorrigirDuplicidades(TContextoRoteiro&) override { return 0; }
    int VerificarValores(TContextoRoteiro&) override { return 0; }
    void GerarArquivos(TContextoRoteiro&) override {}
};

class FrmPrincipal : public framework::ServicoMensagensTest {
protected:
    void SetUp() override {
        ServicoMensagensTest::SetUp();
        // The window writes to the log while it is being created, so the log folder and the
        // settings file are put in place before the window is built.
        qputenv("MRL_EXPORTADOR_LOG", pasta_.filePath(QStringLiteral("log")).toUtf8());
        UsarArquivoConfigINI(pasta_.filePath(QStringLiteral("xmlexport.ini")));
        // Only the folder of nao-existe.fdb exists; no test creates the file. Opening the window
        // must not depend on it, and a run has to fail there.
        QFile f(pasta_.filePath(QStringLiteral("config.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Config]\r\nBancoCaminho=" +
                pasta_.filePath(QStringLiteral("nao-existe.fdb")).toUtf8() + "\r\n");
        f.close();
        janela_ = std::make_unique<TfrmPrincipal>(passos_, pasta_.filePath("config.ini"));
    }
    void TearDown() override {
        // The window goes first, while the log and the environment it was created with are still
        // in place. The variable is then removed so that it does not reach later tests of the same
        // process.
        janela_.reset();
        FecharLog();
        qunsetenv("MRL_EXPORTADOR_LOG");
        ServicoMensagensTest::TearDown();
    }
    template <class T>
    T* Controle(const char* nome) {
        // The search covers nested children too. A wrong name or type records a failure but still
        // returns null, since the ASSERT macros cannot be used in a function that returns a value.
        T* c = janela_->findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }

    // Members are destroyed in reverse order: the folder and the passes come before the window
    // because it holds a reference to the passes and must go before them.
    QTemporaryDir pasta_;
    PassosJanela passos_;
    std::unique_ptr<TfrmPrincipal> janela_;
};

TEST_F(FrmPrincipal, OpensFixedWithTheDefaultsAndNoDatabase) {
    janela_->show();
    // The log line "Tela principal exibida" checked below belongs to showing the window, so the
    // test waits until it is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela_.get()));
    EXPECT_EQ(janela_->windowTitle(), QStringLiteral("Mrl Exportador de Arquivos XML"));
    EXPECT_EQ(janela_->size(), QSize(960, 655));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(janela_->minimumSize(), janela_->maximumSize());
    // frameGeometry includes the title bar and borders, so the whole window has to fit a 1366 x
    // 768 screen.
    EXPECT_LE(janela_->frameGeometry().width(), 1366);
    EXPECT_LE(janela_->frameGeometry().height(), 768);
    EXPECT_EQ(Controle<QLabel>("stbPainel0")->text(),
              QStringLiteral("Pronto. O banco sera preparado ao clicar em Processar."));
    auto* paginas = Controle<QTabWidget>("pgcPaginas");
    EXPECT_EQ(paginas->currentIndex(), 0);
    EXPECT_EQ(paginas->tabText(0), QStringLiteral("Log"));
    EXPECT_FALSE(paginas->isTabVisible(1));
    const QDate hoje = QDate::currentDate();
    // The default period is the whole previous month. On 15 March 2026 the first of March less one
    // day gives 28 February as the end and 1 February as the start; in January it falls back to
    // December of the year before.
    const QDate fim = QDate(hoje.year(), hoje.month(), 1).addDays(-1);
    EXPECT_EQ(Controle<QDateEdit>("edtDataFinal")->date(), fim);
    EXPECT_EQ(Controle<QDateEdit>("edtDataInicial")->date(), QDate(fim.year(), fim.month(), 1));
    struct Caixa {
        const char* nome;
        bool marcada, habilitada;
    };
    // ckNFCeConsist is the one box both marked and disabled: the user sees it on but cannot change
    // it. The name is printed with a failure, as all rows share the same two checks.
    for (const Caixa& c :
         {Caixa{"ckNFe", true, true}, Caixa{"ckNFCe", true, true}, Caixa{"ckNFEntrada", true, true},
          Caixa{"ckConsultarSemProtocolo", false, true}, Caixa{"ckConectarPDV", false, true},
          Caixa{"ckNFCeBuscaArquivos", false, true}, Caixa{"ckValidarValorTotal", true, true},
          Caixa{"ckConsiderarZerados", true, true}, Caixa{"ckNFCeConsist", true, false}}) {
        auto* caixa = Controle<QCheckBox>(c.nome);
        EXPECT_EQ(caixa->isChecked(), c.marcada) << c.nome;
        EXPECT_EQ(caixa->isEnabled(), c.habilitada) << c.nome;
    }
    EXPECT_TRUE(Controle<QLabel>("lbChave")->text().isEmpty());
    // The log file shows what happened before the test could look: both startup lines are there,
    // and the absence of "Conectando" shows that no connection was tried.
    QFile log(ArquivoLog());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(texto.contains(
        QStringLiteral("[INICIALIZACAO] Formulario criado; nenhuma conexao ao banco iniciada.")));
    EXPECT_TRUE(texto.contains(QStringLiteral("[INICIALIZACAO] Tela principal exibida.")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Conectando")));
}

TEST_F(FrmPrincipal, OnlyFecharClosesAndNotWhileARoadRuns) {
    janela_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela_.get()));
    // close() takes the same path as the title bar's button; the window turns it down and stays
    // open.
    janela_->close();
    EXPECT_TRUE(janela_->isVisible());

    // The first repaint of the road runs what was queued: "Processar" and "Fechar" pressed
    // while the road runs.
    auto* processar = Controle<QPushButton>("btnProcessar");
    auto* fechar = Controle<QPushButton>("btnFechar");
    bool rodando = false, desabilitado = false, visivel = false;
    // click() runs the road before it returns, so this block can run in time only if the road
    // itself processes events. It then acts as a user pressing both buttons in the middle of a
    // run.
    QTimer::singleShot(0, janela_.get(), [&] {
        rodando = janela_->Roteiro().Processando();
        desabilitado = !processar->isEnabled();
        processar->click();
        fechar->click();
        visivel = janela_->isVisible();
    });
    processar->click();
    // The three flags start as false, so these checks also fail if the queued block did not run
    // before click() returned.
    EXPECT_TRUE(rodando);
    EXPECT_TRUE(desabilitado);
    EXPECT_TRUE(visivel);
    // The road ended at the missing database and gave the button back.
    EXPECT_TRUE(processar->isEnabled());
    EXPECT_TRUE(janela_->isVisible());
    // One dialog stands for one failed connection; a second run started by the nested press would
    // have met the same missing database.
    EXPECT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(Controle<QLabel>("stbPainel0")->text(),
              QStringLiteral("Falha ao preparar banco. Verifique a mensagem e tente novamente."));

    // With no road running, the same button that was refused above now closes the window.
    fechar->click();
    EXPECT_FALSE(janela_->isVisible());
    QFile log(ArquivoLog());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll())
                    .contains(QStringLiteral("[APLICATIVO] Fechamento da janela.")));
}

TEST_F(FrmPrincipal, ValidarTotalFollowsTheSearchesOnAClick) {
    janela_->show();
    auto* validar = Controle<QCheckBox>("ckValidarValorTotal");
    auto* pdv = Controle<QCheckBox>("ckConectarPDV");
    auto* arquivos = Controle<QCheckBox>("ckNFCeBuscaArquivos");
    // The box is enabled while at least one of ckConsiderarZerados, ckConectarPDV and
    // ckNFCeBuscaArquivos is marked. At the start only the first is, so unmarking it disables the
    // box. Marking ckConectarPDV enables it again, ckNFCeBuscaArquivos keeps it enabled alone, and
    // unmarking that last one disables it.
    Controle<QCheckBox>("ckConsiderarZerados")->click();
    EXPECT_FALSE(validar->isEnabled());
    pdv->click();
    EXPECT_TRUE(validar->isEnabled());
    arquivos->click();
    pdv->click();
    EXPECT_TRUE(validar->isEnabled());
    arquivos->click();
    EXPECT_FALSE(validar->isEnabled());
}

TEST_F(FrmPrincipal, TheKeyboardWalksThePeriodAndTheOptionsInOrder) {
    janela_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela_.get()));
    janela_->activateWindow();
    Controle<QDateEdit>("edtDataInicial")->setFocus();
    // The disabled ckNFCeConsist is not a stop, and neither is edtDiretorioProcura: Tab goes from
    // the file search option straight to "Procurar...".
    const char* ordem[] = {"edtDataFinal",
                           "ckNFe",
                           "ckNFCe",
                           "ckNFEntrada",
                           "ckConsultarSemProtocolo",
                           "ckConectarPDV",
                           "ckNFCeBuscaArquivos",
                           "btnProcurar",
                           "ckValidarValorTotal",
                           "ckConsiderarZerados",
                           "btnProcessar",
                           "btnFechar"};
    // The Tab chain of the controls (a date editor's own Tab walks its day, month and year).
    QWidget* w = Controle<QDateEdit>("edtDataInicial");
    for (const char* nome : ordem) {
        // The chain also holds labels, containers and Qt's own inner editors, which are stepped
        // over. The walk goes on from the last control found, so an extra stop between two
        // expected ones shows up as a wrong name.
        do {
            w = w->nextInFocusChain();
        } while (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) ||
                 !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisible());
        EXPECT_EQ(w->objectName().toStdString(), nome);
    }
}

TEST_F(FrmPrincipal, TheFolderButtonSavesTheChoiceWithItsSeparator) {
    janela_->show();
    const QString escolhida = pasta_.filePath(QStringLiteral("xml"));
    QString inicial;
    // Replaces the system's folder dialog, which would block the test, and keeps the folder it was
    // asked to open at.
    janela_->EscolherPasta = [&](const QString& de) {
        inicial = de;
        return escolhida;
    };
    Controle<QPushButton>("btnProcurar")->click();
    // SetUp writes no xmlexport.ini, so the dialog opens at the default folder.
    EXPECT_EQ(inicial, QStringLiteral("./"));
    // The dialog's answer has no final separator; the window adds it, and the field, the settings
    // file and the options must all hold that same text.
    EXPECT_EQ(Controle<QLineEdit>("edtDiretorioProcura")->text(), escolhida + QLatin1Char('/'));
    EXPECT_EQ(TConfigINI(pasta_.filePath(QStringLiteral("xmlexport.ini"))).DiretorioProcura(),
              escolhida + QLatin1Char('/'));
    EXPECT_EQ(janela_->Opcoes().DiretorioProcura, escolhida + QLatin1Char('/'));
    // Cancelling changes nothing.
    janela_->EscolherPasta = [](const QString&) { return QString(); };
    Controle<QPushButton>("btnProcurar")->click();
    EXPECT_EQ(Controle<QLineEdit>("edtDiretorioProcura")->text(), escolhida + QLatin1Char('/'));
}

}  // namespace
