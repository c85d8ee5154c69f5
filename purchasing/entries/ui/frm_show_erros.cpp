/*
 * Shows the errors of a closing as read-only text and prints that same text. ShowErros is the
 * short way in: it builds the window, where the constructor formats origin and lines once, and
 * blocks until it is closed. The button asks for a printer and passes it to ImprimirEm, which can
 * also be called directly with a printer already set up.
 */
#include "purchasing/entries/ui/frm_show_erros.h"

#include "purchasing/entries/core/fechamento_nfentrada.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace purchasing {

TfrmShowErros::TfrmShowErros(QWidget* AOwner, const QString& AOrigem, const QStringList& ALista)
    : TfrmBasicaBranco(AOwner), FOrigem(AOrigem), FLista(ALista) {
    setObjectName(QStringLiteral("frmShowErros"));
    setWindowTitle(QStringLiteral("Relatório de Erros"));
    lbDescTela->setText(QStringLiteral("Relatório de Erros"));
    auto* corpo = new QVBoxLayout(pnCorpo);
    grpRelatorio = new QGroupBox(QStringLiteral("Relatórios de Erros"), pnCorpo);
    auto* grupo = new QVBoxLayout(grpRelatorio);
    memRelatorio = new QTextEdit(grpRelatorio);
    memRelatorio->setObjectName(QStringLiteral("memRelatorio"));
    memRelatorio->setReadOnly(true);
    // Each error stays on one line on screen; long ones scroll sideways.
    memRelatorio->setLineWrapMode(QTextEdit::NoWrap);
    // The moment is fixed here, so a later print shows when the window was opened.
    memRelatorio->setPlainText(TextoRelatorioErros(FOrigem, FLista, QDateTime::currentDateTime()));
    grupo->addWidget(memRelatorio);
    corpo->addWidget(grpRelatorio);
    btImprimir = new QPushButton(QStringLiteral("Imprimir"), pnBotoes);
    btImprimir->setObjectName(QStringLiteral("btImprimir"));
    btImprimir->setMinimumSize(110, 32);
    // Position 0 puts the button ahead of those already in the base window's row.
    if (auto* botoes = qobject_cast<QHBoxLayout*>(pnBotoes->layout()))
        botoes->insertWidget(0, btImprimir);
    connect(btImprimir, &QPushButton::clicked, this, [this] { btImprimirClick(); });
    // Only closing: nothing to confirm.
    btConfirma->hide();
    btCancela->setText(QStringLiteral("&Fechar"));
    resize(640, 480);
}

void TfrmShowErros::ShowErros(const QString& AOrigem, const QStringList& ALista, QWidget* AOwner) {
    TfrmShowErros janela(AOwner, AOrigem, ALista);
    janela.exec();
}

QString TfrmShowErros::TituloDocumento() const {
    return QStringLiteral("Relatório de Erros - ") + FOrigem;
}

void TfrmShowErros::ImprimirEm(QPrinter& Impressora) {
    // Set before printing starts, since the print job takes its name then.
    Impressora.setDocName(TituloDocumento());
    memRelatorio->print(&Impressora);
}

void TfrmShowErros::btImprimirClick() {
    QPrinter impressora;
    QPrintDialog dialogo(&impressora, this);
    // The dialog writes the user's choice into impressora; cancelling prints nothing.
    if (dialogo.exec() == QDialog::Accepted)
        ImprimirEm(impressora);
}

}  // namespace purchasing
