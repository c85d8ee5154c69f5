#pragma once

#include "framework/forms/ui/frm_basico.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace framework {

class TCampoSenha;
class TConfigINI;
class TControleEntradaSistema;

// The login window: the database to work on, the user name and the password, with three
// attempts. It shows what the login controller answers; the controller points the program
// at the database, checks the user and starts the session.
class TfrmEntrarSistema : public TfrmBasico {
    Q_OBJECT
public:
    // The list of further databases defaults to empresas.xml in the program's folder; the
    // support addresses come from [SUPORTE] Site and Email of config.ini.
    TfrmEntrarSistema(TControleEntradaSistema& controle, TConfigINI& config,
                      const QString& arquivoEmpresas = {}, QWidget* parent = nullptr);

    // Shows the window modally; true when the login succeeded.
    static bool LogarSistema(TControleEntradaSistema& controle, TConfigINI& config,
                             const QString& arquivoEmpresas = {});

    QLineEdit* edtUsuario = nullptr;
    TCampoSenha* edtSenha = nullptr;
    QComboBox* edtEmpresa = nullptr;
    QPushButton* btConfirma = nullptr;
    QPushButton* btCancela = nullptr;
    QToolButton* btnConfigurar = nullptr;
    QLabel* lblVersao = nullptr;
    QLabel* lblWebsite = nullptr;
    QLabel* lblEmail = nullptr;

    // Called when the window has shown (tests and screenshots).
    std::function<void(TfrmEntrarSistema&)> AoExibir;

    void btConfirmaClick();
    void btCancelaClick();
    void btnConfigurarClick();
    // Refills the list from the controller (after the connection list window closed).
    void CarregarListaBancos();

protected:
    void showEvent(QShowEvent* evento) override;
    // Enter in the password field confirms.
    bool FormKeyDown(QKeyEvent& tecla) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    void PreencherLista();
    QWidget* CriarPainelLateral();

    TControleEntradaSistema& FControle;
    QString FArquivoEmpresas;
    bool FExibida = false;
};

}  // namespace framework
