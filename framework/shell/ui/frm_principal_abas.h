#pragma once

#include "framework/shell/core/abas_trabalho.h"

#include <QList>
#include <QMainWindow>

class QMdiArea;
class QMdiSubWindow;

namespace framework {

// The main window as a host of work tabs: every tab is a child window shown as a page of
// the tab bar. It counts the work tabs (at most kLimiteAbas) and numbers each window the
// first time it shows ("Clientes · 2"). The navigation bar, the commands and the start
// page come with the full main window, which builds on this one.
class TfrmPrincipalAbas : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmPrincipalAbas(QWidget* parent = nullptr);
    ~TfrmPrincipalAbas() override;

    QMdiArea* mdiAbas = nullptr;

    // The windows of the open tabs, in tab order.
    QList<QWidget*> Abas() const;
    // Their class names without namespace ("TfrmClientes").
    QStringList ClassesAbas() const;
    int QuantidadeAbasTrabalho() const;

    // Opens the window as a new tab owned by the main window (no limit check here: callers
    // go through VerificarLimiteAbas), numbered and shown. The tab frees the window when it
    // closes.
    QMdiSubWindow* AdicionarAba(QWidget* janela);
    // The status bar's session line: the user and the database.
    virtual void ExibirSessao(const QString& usuario, const QString& banco);
    // Brings the tab of the window to the front.
    void AtivarAba(QWidget* janela);

    // The class name of a window without its namespace.
    static QString NomeClasse(const QObject* janela);

protected:
    // Runs after a window was added as a tab and shown.
    virtual void AoAdicionarAba(QMdiSubWindow* aba, QWidget* janela);

private:
    TNumeracaoAbas FNumeracao;
};

// The program's main window when it is a tab host (the first one open); null otherwise.
TfrmPrincipalAbas* JanelaPrincipal();

}  // namespace framework
