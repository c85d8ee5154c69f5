#pragma once

#include "framework/forms/core/parametros_selecao.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>
#include <QVariant>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace platform::ui {
class TFiltroTeclasFormulario;
}

class QScrollArea;

namespace framework {

// The base of every window: Enter moves to the next control (Ctrl+Enter does not),
// typed letters become upper case while FTudoMaisculo is set, the apostrophe and the
// semicolon are refused, Alt+F9 names the window, the first editable control takes the
// focus when the window shows, and the window closes only once FFecharOK was set.
class TfrmBasico : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBasico(QWidget* parent = nullptr);
    ~TfrmBasico() override;

    bool TudoMaisculo() const { return FTudoMaisculo; }
    void SetTudoMaisculo(bool valor);
    bool FecharOK() const { return FFecharOK; }
    TParametrosSelecao& ParamSelecao() { return FParamSelecao; }

    // Puts the focus on the first editable control; false when there is none.
    virtual bool FocarCampos();

    // Esc clicks this button when it is visible and enabled.
    void DefinirBotaoCancelar(QAbstractButton* botao) { FBotaoCancelar = botao; }

    void done(int resultado) override;
    void reject() override;

protected:
    // Runs before a key reaches any control of the window; true consumes it.
    virtual bool FormKeyDown(QKeyEvent& tecla);
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    // Closes with the result once closing is allowed.
    void FecharCom(int resultado);

    bool FFecharOK = false;

private:
    TParametrosSelecao FParamSelecao;
    bool FTudoMaisculo = true;
    platform::ui::TFiltroTeclasFormulario* FFiltro = nullptr;
    QPointer<QAbstractButton> FBotaoCancelar;
};

// Closes the window, and with it its tab when the window is a tab's content: closing the
// content alone left an empty tab open.
void FecharJanelaOuAba(QWidget* janela);

// The base of every modal dialog: a title panel, a body and a bottom bar with "Confirmar"
// (F12) and "Cancelar" (Esc); both buttons close the dialog.
class TfrmBasicaBranco : public TfrmBasico {
    Q_OBJECT
public:
    explicit TfrmBasicaBranco(QWidget* parent = nullptr);

    QFrame* pnTop = nullptr;
    QLabel* lbDescTela = nullptr;
    QWidget* pnCorpo = nullptr;  // the descendants' controls go here
    QFrame* pnBotton = nullptr;
    QWidget* pnBotoes = nullptr;
    QPushButton* btConfirma = nullptr;
    QPushButton* btCancela = nullptr;

    QVariant Retorno() const { return FRetorno; }
    // Widens "Confirmar" and "Cancelar" where their texts need more than the standard width,
    // so that a caption such as "Confirmar [F12]" is never cut. Done when the dialog is shown;
    // called again after a caption changes while it is open.
    void AjustarBotoesAoTexto();
    // The scroll area the body moved into because the dialog would not fit the screen;
    // null while it fits.
    QScrollArea* RolagemCorpo() const { return FRolagemCorpo; }

protected:
    bool focusNextPrevChild(bool next) override;
    bool FormKeyDown(QKeyEvent& tecla) override;
    void showEvent(QShowEvent* evento) override;
    // Makes the dialog fit the screen's free area: a body taller or wider than the room
    // scrolls, the title and the buttons stay in view, and the window stays on the screen.
    void CaberNaTela();
    // The buttons: by default they allow closing and close with OK / Cancel.
    virtual void btConfirmaClick();
    virtual void btCancelaClick();

    QVariant FRetorno;

private:
    QScrollArea* FRolagemCorpo = nullptr;
};

}  // namespace framework
