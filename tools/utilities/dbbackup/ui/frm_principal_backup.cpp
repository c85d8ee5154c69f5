/*
 * Builds the fixed-size backup dialog and runs one backup for each click on its button. The click
 * handler asks EscolherArquivo for a target, hands three paths and four callbacks to
 * TExecucaoBackup, records the date and then puts the window back in order on success, cancel or
 * failure alike. The file choice and the date are replaceable functions, so a run can be driven
 * without a user. The run is a plain synchronous call, so the window repaints meanwhile only
 * through the Repintar callback. Closing hangs on one flag, FFecharOK, which reject and closeEvent
 * both consult.
 */
#include "tools/utilities/dbbackup/ui/frm_principal_backup.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/ui/dialogo_arquivo.h"
#include "tools/utilities/core/mensagem_erro.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tools::dbbackup {

namespace {

// An EErro carries its message as a QString; any other exception offers only the bytes of what(),
// read here in the system's 8-bit encoding.
QString TextoErro(const std::exception& e) {
    if (const auto* erro = dynamic_cast<const platform::base::EErro*>(&e)) {
        return erro->Mensagem();
    }
    return QString::fromLocal8Bit(e.what());
}

}  // namespace

// Keeps a reference to `bd`, which must therefore outlive the window; the configuration and the
// folders become the window's own.
TfrmPrincipal::TfrmPrincipal(TBancoBackup& bd, TConfigBackup config, QString pastaPrograma,
                             QString pastaTemporaria, QWidget* parent)
    : QDialog(parent),
      FBD(bd),
      FConfig(std::move(config)),
      FPastaPrograma(std::move(pastaPrograma)),
      FPastaTemporaria(std::move(pastaTemporaria)) {
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(QStringLiteral("Backup v2.00"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    lblCabecalho = new QLabel(QStringLiteral(" Backup do Banco de Dados"), this);
    QFont fonte = lblCabecalho->font();
    fonte.setBold(true);
    fonte.setPointSize(fonte.pointSize() + 4);
    lblCabecalho->setFont(fonte);

    pgcPrincipal = new QTabWidget(this);
    auto* pagina = new QWidget(pgcPrincipal);
    Memo1 = new QPlainTextEdit(pagina);
    Memo1->setReadOnly(true);
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    ProgressBar = new QProgressBar(pagina);
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    auto* corpoPagina = new QVBoxLayout(pagina);
    corpoPagina->addWidget(Memo1, 1);
    corpoPagina->addWidget(ProgressBar);
    pgcPrincipal->addTab(pagina, QString::fromUtf8("&Informações"));

    btnBackup = new QPushButton(QStringLiteral("&Backup"), this);
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    // QDialog makes its push buttons auto-default, so Enter could press one of them; switched off,
    // a backup needs a click or the shortcut.
    btnBackup->setAutoDefault(false);
    btnFechar->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnBackup);
    botoes->addWidget(btnFechar);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    pnlStatus0 = new QLabel(StatusBar1);
    pnlStatus0->setFixedWidth(350);
    pnlStatus1 = new QLabel(StatusBar1);
    StatusBar1->addWidget(pnlStatus0);
    StatusBar1->addWidget(pnlStatus1, 1);

    auto* corpo = new QVBoxLayout(this);
    corpo->addWidget(lblCabecalho);
    corpo->addWidget(pgcPrincipal, 1);
    corpo->addLayout(botoes);
    corpo->addWidget(StatusBar1);
    resize(560, 420);
    // Takes the larger of the layout's hint and 560 x 420 on each axis: a hint of 600 x 400 fixes
    // the window at 600 x 420.
    setFixedSize(sizeHint().expandedTo(QSize(560, 420)));

    EscolherArquivo = [this](const QString& nomeProposto) {
        QFileDialog dialogo(this, QStringLiteral("Criar novo arquivo de backup"));
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setNameFilter(QStringLiteral("Arquivos de backup (*.zip)"));
        // A name typed without an extension gains this one: MRL_20251231 becomes MRL_20251231.zip.
        dialogo.setDefaultSuffix(QStringLiteral("zip"));
        dialogo.setOption(QFileDialog::ReadOnly, false);
        dialogo.selectFile(nomeProposto);
        platform::ui::PrepararDialogoArquivo(dialogo);
        return dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty()
                   ? dialogo.selectedFiles().first()
                   : QString();
    };
    Hoje = [] { return QDate::currentDate(); };

    connect(btnBackup, &QPushButton::clicked, this, &TfrmPrincipal::btnBackupClick);
    connect(btnFechar, &QPushButton::clicked, this, &TfrmPrincipal::btnFecharClick);

    pnlStatus0->setText(StringConexao());
    // The label is 350 pixels wide and can cut a long connection string; the tool tip carries it
    // whole.
    StatusBar1->setToolTip(StringConexao());
}

QString TfrmPrincipal::PathArquivoBackup() const {
    // The qualification is needed: inside the class the bare name finds this member, which takes
    // no argument, and hides the free function.
    return tools::dbbackup::PathArquivoBackup(FPastaPrograma);
}

void TfrmPrincipal::showEvent(QShowEvent* evento) {
    Memo1->clear();
    FPathArquivoZip.clear();
    QDialog::showEvent(evento);
}

void TfrmPrincipal::btnBackupClick() {
    Memo1->clear();
    FPathArquivoZip.clear();
    pnlStatus1->clear();
    btnBackup->setEnabled(false);
    btnFechar->setEnabled(false);
    QString erro;
    try {
        // Read once, so that the proposed name, the temporary archive and the recorded date agree
        // even when the run passes midnight.
        const QDate hoje = Hoje();
        const QString escolhido = EscolherArquivo(NomeArquivoProposto(hoje));
        // An empty path means the choice was cancelled: nothing runs and control falls through to
        // the clean-up below.
        if (!escolhido.isEmpty()) {
            FPathArquivoZip = escolhido;
            FPathArquivoZipTMP = tools::dbbackup::PathArquivoZipTMP(FPastaTemporaria, hoje);
            TExecucaoBackup execucao;
            execucao.AoLog = [this](const QString& linha) { Memo1->appendPlainText(linha); };
            execucao.AoStatus = [this](const QString& texto) { pnlStatus1->setText(texto); };
            execucao.AoProgresso = [this](int percentual) {
                // A negative percentage is a signal, not a value: it clears the status text and
                // returns the bar to zero.
                if (percentual < 0) {
                    pnlStatus1->clear();
                    ProgressBar->setValue(0);
                } else {
                    ProgressBar->setValue(percentual);
                }
            };
            // The window repaints at most every 50 ms: the service gives thousands of lines.
            QElapsedTimer desdeRepintura;
            desdeRepintura.start();
            execucao.Repintar = [&desdeRepintura] {
                if (desdeRepintura.elapsed() >= 50) {
                    // User input stays queued while the window paints, so a click or key cannot
                    // start something in the middle of the run.
                    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                    desdeRepintura.restart();
                }
            };
            ProgressBar->setRange(0, 100);
            ProgressBar->setValue(0);
            execucao.Executar(FBD.Params(),
                              {FPathArquivoZip, PathArquivoBackup(), FPathArquivoZipTMP});
            // Reached only when Executar returns without throwing, so a failed run leaves the
            // recorded date as it was.
            AtualizarDataBackup(FBD.Conexao(), hoje);
            framework::TMensagemControl::ShowInformacao(QStringLiteral("Backup"), kMensagemSucesso);
        }
    } catch (const std::exception& e) {
        erro = TextoErro(e);
    }
    // Common exit of the three outcomes. The error box comes last, so the buttons are already
    // enabled and the log empty when it appears.
    Memo1->clear();
    pnlStatus1->clear();
    btnBackup->setEnabled(true);
    btnFechar->setEnabled(true);
    if (!erro.isEmpty()) {
        tools::utilities::MostrarErro(
            QStringLiteral("Erro"),
            QStringLiteral("Ocorreu o seguinte erro ao efetuar o backup:\n") + erro);
    }
}

void TfrmPrincipal::btnFecharClick() {
    // Must precede close(), whose close event is ignored while the flag is false.
    FFecharOK = true;
    close();
}

void TfrmPrincipal::reject() {
    // Esc and the close box: only "&Fechar" closes the window.
    if (FFecharOK) {
        QDialog::reject();
    }
}

// QDialog::closeEvent itself calls reject() on a visible dialog, so both overrides must let the
// same flag through; if either refused, "&Fechar" would leave the window open.
void TfrmPrincipal::closeEvent(QCloseEvent* evento) {
    if (!FFecharOK) {
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

}  // namespace tools::dbbackup
