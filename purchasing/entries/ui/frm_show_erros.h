#pragma once

#include "framework/forms/ui/frm_basico.h"

#include <QDateTime>
#include <QStringList>

class QGroupBox;
class QPrinter;
class QPushButton;
class QTextEdit;

namespace purchasing {

// "Relatório de Erros": the lines that kept a purchase entry from closing, under the heading
// of their origin and the moment, with "Imprimir" (printer chosen by the user) and
// "&Fechar".
class TfrmShowErros : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    TfrmShowErros(QWidget* AOwner, const QString& AOrigem, const QStringList& ALista);

    // Creates the window, shows it modally and frees it.
    static void ShowErros(const QString& AOrigem, const QStringList& ALista,
                          QWidget* AOwner = nullptr);

    // The memo on the printer, with the report's title as the document name.
    void ImprimirEm(QPrinter& Impressora);
    QString TituloDocumento() const;

    QGroupBox* grpRelatorio = nullptr;
    QTextEdit* memRelatorio = nullptr;
    QPushButton* btImprimir = nullptr;

private:
    void btImprimirClick();

    QString FOrigem;
    QStringList FLista;
};

}  // namespace purchasing
