#pragma once

#include "framework/startup/core/login_banco.h"
#include "tools/utilities/scriptrunner/core/config_bd.h"

#include <QVector>
#include <QWidget>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace framework {
class TConfigINI;
}

namespace tools::scriptrunner {

// scriptrunner's window: the database list ("<< Padrão >>" and empresas.xml), the scripts
// folder and its *.SQL files, the run of the selected files as one chain in one transaction,
// its output and progress. It closes as any window does (it has no button of its own to
// allow it).
class TfrmPrincipal : public QWidget {
    Q_OBJECT
public:
    // `pastaPrograma` holds empresas.xml; `arquivoLog` is the run's log.
    TfrmPrincipal(const framework::TConfigINI& config, const QString& pastaPrograma,
                  const QString& arquivoLog, framework::LoginBanco login,
                  QWidget* parent = nullptr);
    ~TfrmPrincipal() override;

    QGroupBox* grpOpcoes = nullptr;
    QComboBox* cbxEmpresas = nullptr;
    QLineEdit* edtPastaScripts = nullptr;
    QPushButton* btnProcurarPasta = nullptr;
    QGroupBox* grpScripts = nullptr;
    QListWidget* lstScripts = nullptr;
    QPushButton* btnScriptExecutar = nullptr;
    QGroupBox* grpStatus = nullptr;
    QLabel* lblStringConexaoBD = nullptr;
    QPlainTextEdit* memRetorno = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    // The system's folder browser: the chosen folder, empty when cancelled.
    std::function<QString(const QString& titulo)> EscolherPasta;
    // Opens a file with the desktop's default application (never through a shell).
    std::function<void(const QString& arquivo)> AbrirArquivo;

    const QVector<TEntradaBanco>& Bancos() const { return FBancos; }

    void btnProcurarPastaClick();
    void btnScriptExecutarClick();
    // The selection handler; false when the connection or the version failed.
    bool cbxEmpresasChange();

private:
    void ListarScripts();
    void ScriptConsolePut(const QString& mensagem, int tipo);

    QVector<TEntradaBanco> FBancos;
    QString FPastaPrograma;
    QString FArquivoLog;
    framework::LoginBanco FLogin;
};

}  // namespace tools::scriptrunner
