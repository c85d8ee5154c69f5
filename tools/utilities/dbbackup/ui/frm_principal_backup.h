#pragma once

#include "tools/utilities/dbbackup/core/config_backup.h"
#include "tools/utilities/dbbackup/store/backup_banco.h"

#include <QDate>
#include <QDialog>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTabWidget;

namespace tools::dbbackup {

// dbbackup's window: "&Backup" backs the database up, compresses it into the archive the
// user chooses and records the date; only "&Fechar" closes it.
class TfrmPrincipal : public QDialog {
    Q_OBJECT
public:
    // `pastaPrograma` holds backup.fbk during a run; `pastaTemporaria` the temporary archive.
    TfrmPrincipal(TBancoBackup& bd, TConfigBackup config, QString pastaPrograma,
                  QString pastaTemporaria, QWidget* parent = nullptr);

    QLabel* lblCabecalho = nullptr;
    QTabWidget* pgcPrincipal = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* pnlStatus0 = nullptr;
    QLabel* pnlStatus1 = nullptr;
    QPushButton* btnBackup = nullptr;
    QPushButton* btnFechar = nullptr;

    // The save dialog: the chosen path, empty when cancelled.
    std::function<QString(const QString& nomeProposto)> EscolherArquivo;
    // Today's date (the system's by default).
    std::function<QDate()> Hoje;

    QString StringConexao() const { return FConfig.StringConexao(); }
    QString PathArquivoBackup() const;
    QString PathArquivoZip() const { return FPathArquivoZip; }
    QString PathArquivoZipTMP() const { return FPathArquivoZipTMP; }

    void btnBackupClick();
    void btnFecharClick();

    void reject() override;

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    TBancoBackup& FBD;
    TConfigBackup FConfig;
    QString FPastaPrograma;
    QString FPastaTemporaria;
    QString FPathArquivoZip;
    QString FPathArquivoZipTMP;
    bool FFecharOK = false;
};

}  // namespace tools::dbbackup
