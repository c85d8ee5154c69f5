#pragma once

#include <QString>
#include <QStyledItemDelegate>

class QFileDialog;
class QWidget;

namespace platform::ui {

// The file model writes its date column in the system's locale; this delegate shows it in
// the default one (the program's), like every other date of the program.
class TDelegateDataArquivo : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The text of a cell of a file model: the size in the default locale (none for a folder),
    // the kind in Portuguese ("Pasta", "Arquivo csv") and the modification date in the default
    // locale's short format; the name, and any other model's cells, as the model gives them.
    QString Texto(const QModelIndex& indice) const;

protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override;
};

// The program's file dialogs: Qt's own dialog (the same on every desktop, in the language of
// the installed translations), in detail view, with the modification date in the default
// locale's short format ("28/12/2026 14:05" in Brazilian Portuguese) and columns as wide as
// their contents. An empty text when the user cancels.
QString EscolherArquivoParaAbrir(QWidget* dono, const QString& titulo, const QString& pasta,
                                 const QString& filtro);
QString EscolherArquivoParaSalvar(QWidget* dono, const QString& titulo, const QString& sugestao,
                                  const QString& filtro);

// Prepares a dialog the same way (for a caller that runs the dialog itself).
void PrepararDialogoArquivo(QFileDialog& dialogo);

}  // namespace platform::ui
