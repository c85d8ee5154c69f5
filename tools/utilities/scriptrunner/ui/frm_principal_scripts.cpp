/*
 * Builds the window that runs SQL files against a chosen database and drives it from widget
 * signals. Choosing a database tries a connection and fills the status label; changing the folder
 * text refills the file list. The run button hands the folder, the selected names and the database
 * to a TExecutorScripts, whose callbacks write the output and move the progress bar. FBancos and
 * the combo box hold the same entries in the same order, so one index serves both.
 */
#include "tools/utilities/scriptrunner/ui/frm_principal_scripts.h"

#include "framework/login/core/empresas_entrada.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/config_ini.h"
#include "platform/base/erro.h"
#include "tools/utilities/scriptrunner/store/executor_scripts.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace tools::scriptrunner {

using framework::TMensagemControl;
using platform::db::ScriptMessageKind;

namespace {

QString TextoErro(const std::exception& e) {
    if (const auto* erro = dynamic_cast<const platform::base::EErro*>(&e)) {
        return erro->Mensagem();
    }
    return QString::fromLocal8Bit(e.what());
}

}  // namespace

// Creates the widgets, connects the signals, then loads the databases and makes the first
// selection. The folder is set last, with its textChanged already connected so that the list
// fills, and only if that selection succeeded; after a failed start the field and the list are
// empty until a folder is chosen.
TfrmPrincipal::TfrmPrincipal(const framework::TConfigINI& config, const QString& pastaPrograma,
                             const QString& arquivoLog, framework::LoginBanco login,
                             QWidget* parent)
    : QWidget(parent),
      FPastaPrograma(pastaPrograma),
      FArquivoLog(arquivoLog),
      FLogin(std::move(login)) {
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(QStringLiteral("Executor de scripts"));
    resize(640, 600);

    grpOpcoes = new QGroupBox(QString::fromUtf8("Opções"), this);
    cbxEmpresas = new QComboBox(grpOpcoes);
    edtPastaScripts = new QLineEdit(grpOpcoes);
    edtPastaScripts->setReadOnly(true);
    btnProcurarPasta = new QPushButton(QStringLiteral("Procurar"), grpOpcoes);
    auto* opcoes = new QGridLayout(grpOpcoes);
    auto* lblBanco = new QLabel(QStringLiteral("Banco de dados"), grpOpcoes);
    lblBanco->setBuddy(cbxEmpresas);
    auto* lblPasta = new QLabel(QStringLiteral("Pasta de scripts"), grpOpcoes);
    lblPasta->setBuddy(edtPastaScripts);
    opcoes->addWidget(lblBanco, 0, 0);
    opcoes->addWidget(cbxEmpresas, 0, 1, 1, 2);
    opcoes->addWidget(lblPasta, 1, 0);
    opcoes->addWidget(edtPastaScripts, 1, 1);
    opcoes->addWidget(btnProcurarPasta, 1, 2);
    opcoes->setColumnStretch(1, 1);

    grpScripts = new QGroupBox(QStringLiteral("Scripts"), this);
    lstScripts = new QListWidget(grpScripts);
    lstScripts->setSelectionMode(QAbstractItemView::ExtendedSelection);
    btnScriptExecutar = new QPushButton(QStringLiteral("Executar Scripts"), grpScripts);
    auto* scripts = new QVBoxLayout(grpScripts);
    scripts->addWidget(lstScripts);
    scripts->addWidget(btnScriptExecutar, 0, Qt::AlignRight);

    grpStatus = new QGroupBox(QStringLiteral("Status"), this);
    lblStringConexaoBD = new QLabel(grpStatus);
    memRetorno = new QPlainTextEdit(grpStatus);
    memRetorno->setReadOnly(true);
    memRetorno->setLineWrapMode(QPlainTextEdit::NoWrap);
    memRetorno->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memRetorno->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ProgressBar1 = new QProgressBar(grpStatus);
    auto* status = new QVBoxLayout(grpStatus);
    status->addWidget(lblStringConexaoBD);
    status->addWidget(memRetorno, 1);
    status->addWidget(ProgressBar1);

    auto* corpo = new QVBoxLayout(this);
    corpo->addWidget(grpOpcoes);
    corpo->addWidget(grpScripts, 1);
    corpo->addWidget(grpStatus, 1);

    // Both actions can be replaced from outside. EscolherPasta is called without a check and must
    // hold a callable; an empty AbrirArquivo makes a double click do nothing.
    EscolherPasta = [this](const QString& titulo) {
        return QFileDialog::getExistingDirectory(this, titulo);
    };
    AbrirArquivo = [](const QString& arquivo) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
    };

    connect(btnProcurarPasta, &QPushButton::clicked, this, &TfrmPrincipal::btnProcurarPastaClick);
    connect(btnScriptExecutar, &QPushButton::clicked, this, &TfrmPrincipal::btnScriptExecutarClick);
    connect(edtPastaScripts, &QLineEdit::textChanged, this, &TfrmPrincipal::ListarScripts);
    connect(lstScripts, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (item != nullptr && AbrirArquivo) {
            AbrirArquivo(QDir(edtPastaScripts->text()).filePath(item->text()));
        }
    });

    // The list: the default entry, then empresas.xml (created empty when missing).
    try {
        FBancos =
            ListaBancos(config, QDir(FPastaPrograma).filePath(QStringLiteral("empresas.xml")));
    } catch (const std::exception& e) {
        FBancos.clear();
        const auto& acesso = config.AcessoBanco();
        FBancos.append({kEntradaPadrao, {acesso.Servidor(), acesso.Porta(), acesso.Caminho()}});
        TMensagemControl::ShowErro(TextoErro(e));
    }
    for (const TEntradaBanco& entrada : FBancos) {
        cbxEmpresas->addItem(entrada.Descricao);
    }
    cbxEmpresas->setCurrentIndex(0);
    // Called directly before the signal is connected, so the first connection is tried once and
    // its result can decide the steps below.
    const bool conectou = cbxEmpresasChange();
    connect(cbxEmpresas, &QComboBox::currentIndexChanged, this, [this] { cbxEmpresasChange(); });
    if (conectou) {
        memRetorno->clear();
        ProgressBar1->hide();
        edtPastaScripts->setText(FPastaPrograma);
    }
}

TfrmPrincipal::~TfrmPrincipal() = default;

bool TfrmPrincipal::cbxEmpresasChange() {
    const int indice = cbxEmpresas->currentIndex();
    // With no valid entry selected nothing is tried, and true is returned because nothing failed.
    if (indice < 0 || indice >= FBancos.size()) {
        return true;
    }
    QString rotulo;
    try {
        // rotulo is filled by reference and reaches the label on failure too, so an address that
        // cannot be reached is still shown.
        SelecionarBanco(FBancos[indice].Config, FLogin, rotulo);
        lblStringConexaoBD->setText(rotulo);
        return true;
    } catch (const std::exception& e) {
        lblStringConexaoBD->setText(rotulo);
        TMensagemControl::ShowErro(TextoErro(e));
        return false;
    }
}

void TfrmPrincipal::ListarScripts() {
    lstScripts->clear();
    const QString pasta = edtPastaScripts->text();
    // An empty path would make QDir read the program's working directory, so it stops here with
    // the list cleared.
    if (pasta.isEmpty()) {
        return;
    }
    QFileIconProvider icones;
    // Name filters ignore letter case unless QDir::CaseSensitive is given, so A.sql is listed
    // along with B.SQL.
    const QFileInfoList arquivos =
        QDir(pasta).entryInfoList({QStringLiteral("*.SQL")}, QDir::Files, QDir::Name);
    for (const QFileInfo& arquivo : arquivos) {
        lstScripts->addItem(new QListWidgetItem(icones.icon(arquivo), arquivo.fileName()));
    }
}

void TfrmPrincipal::btnProcurarPastaClick() {
    // textChanged fires only when the text differs: clearing first makes choosing the same folder
    // again reread it from disk, and a cancelled dialog leaves the field and the list empty.
    edtPastaScripts->clear();
    const QString pasta = EscolherPasta(QString::fromUtf8(
        "Selecione o diretório onde se encontram os scripts que deseja executar:"));
    edtPastaScripts->setText(pasta);
}

// Shows echo, error and command messages and drops other kinds. tipo is the integer value of a
// ScriptMessageKind; errors and commands get a blank line after them, echoes do not.
void TfrmPrincipal::ScriptConsolePut(const QString& mensagem, int tipo) {
    const auto kind = static_cast<ScriptMessageKind>(tipo);
    if (kind != ScriptMessageKind::Echo && kind != ScriptMessageKind::Error &&
        kind != ScriptMessageKind::Command) {
        return;
    }
    memRetorno->appendPlainText(mensagem.trimmed());
    if (kind != ScriptMessageKind::Echo) {
        memRetorno->appendPlainText(QString());
    }
}

void TfrmPrincipal::btnScriptExecutarClick() {
    memRetorno->clear();
    const int indice = cbxEmpresas->currentIndex();
    // Points into FBancos, which is filled only in the constructor, so the address stays valid
    // during the run; nullptr means no entry is selected.
    const TConfigBD* banco =
        indice >= 0 && indice < FBancos.size() ? &FBancos[indice].Config : nullptr;
    // The selected files in the list's order.
    QList<int> linhas;
    for (const QListWidgetItem* item : lstScripts->selectedItems()) {
        linhas.append(lstScripts->row(item));
    }
    // selectedItems() promises no order, so the rows are sorted: selecting row 2 and then row 0
    // still gives 0, 2.
    std::sort(linhas.begin(), linhas.end());
    QStringList arquivos;
    for (int linha : linhas) {
        arquivos.append(lstScripts->item(linha)->text());
    }

    TExecutorScripts executor(FLogin);
    executor.AoSaida = [this](const QString& mensagem, ScriptMessageKind tipo) {
        ScriptConsolePut(mensagem, static_cast<int>(tipo));
    };
    executor.AoProgresso = [this](qint64 feito, qint64 total) {
        ProgressBar1->show();
        // The maximum goes first because QProgressBar ignores a value outside its range. The limit
        // keeps 64-bit amounts within int: a total of 3000000000 becomes 2147483647.
        ProgressBar1->setMaximum(static_cast<int>(std::min<qint64>(total, INT_MAX)));
        ProgressBar1->setValue(static_cast<int>(std::min<qint64>(feito, INT_MAX)));
        // The run occupies the interface thread, so repaints are handled here; clicks and keys are
        // held back so that they start nothing halfway through.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    btnScriptExecutar->setEnabled(false);
    executor.Executar(edtPastaScripts->text(), banco, arquivos, FArquivoLog);
    // After a run that connected, the database is selected again, which refreshes the label and
    // its version.
    if (executor.Conectou()) {
        ProgressBar1->hide();
        btnScriptExecutar->setEnabled(true);
        cbxEmpresasChange();
    }
    btnScriptExecutar->setEnabled(true);
}

}  // namespace tools::scriptrunner
