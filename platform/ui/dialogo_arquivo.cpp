/*
 * Runs Qt's file dialog for opening or saving and rewrites the size, kind and date columns of its
 * detail view. Both choosers build a dialog on the stack, set its mode, pass it through
 * PrepararDialogoArquivo and run it with Executar, which returns one path. While the view draws,
 * the delegate's initStyleOption replaces the cell text with the result of Texto, leaving the
 * model's data as they are.
 */
#include "platform/ui/dialogo_arquivo.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QScreen>
#include <QTreeView>

namespace platform::ui {
namespace {

// Blocks until the dialog closes. An acceptance without any file gives the same empty text as a
// cancel.
QString Executar(QFileDialog& dialogo) {
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
        return {};
    }
    return dialogo.selectedFiles().constFirst();
}

}  // namespace

QString TDelegateDataArquivo::Texto(const QModelIndex& indice) const {
    const auto* modelo = qobject_cast<const QFileSystemModel*>(indice.model());
    // An invalid index, whose model is null, fails the cast just as another model class does.
    if (!modelo) {
        return indice.data().toString();
    }
    switch (indice.column()) {
        case 1:
            // The size in the default locale, in the units a user reads ("1,2 kB"); a folder has
            // none.
            return modelo->isDir(indice)
                       ? QString()
                       : QLocale().formattedDataSize(modelo->size(indice), 1,
                                                     QLocale::DataSizeTraditionalFormat);
        case 2: {
            // The kind in Portuguese whether or not Qt's translations are installed.
            if (modelo->isDir(indice)) {
                return QStringLiteral("Pasta");
            }
            // Only what follows the last dot counts: "dados.tar.GZ" becomes "Arquivo gz".
            const QString extensao = modelo->fileInfo(indice).suffix();
            return extensao.isEmpty() ? QStringLiteral("Arquivo")
                                      : QStringLiteral("Arquivo ") + extensao.toLower();
        }
        case 3:
            return QLocale().toString(modelo->lastModified(indice), QLocale::ShortFormat);
        default:
            return indice.data().toString();
    }
}

void TDelegateDataArquivo::initStyleOption(QStyleOptionViewItem* opcao,
                                           const QModelIndex& indice) const {
    // The base call goes first because it fills the text from the model and would overwrite one
    // set earlier.
    QStyledItemDelegate::initStyleOption(opcao, indice);
    if (indice.column() >= 1 && indice.column() <= 3) {
        opcao->text = Texto(indice);
    }
}

void PrepararDialogoArquivo(QFileDialog& dialogo) {
    // Set before the tree view is looked up below, since that view belongs to Qt's own dialog and
    // not to a native one.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setViewMode(QFileDialog::Detail);
    // The view does not take ownership of a delegate; the dialog, as its parent, deletes it.
    dialogo.setItemDelegate(new TDelegateDataArquivo(&dialogo));
    // Found by the object name Qt gives the detail view. If there is none, only the column setup
    // is skipped.
    if (auto* arvore = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* cabecalho = arvore->header();
        // Otherwise the last column would take the spare width that is meant for the name in
        // column 0.
        cabecalho->setStretchLastSection(false);
        cabecalho->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int coluna = 1; coluna < cabecalho->count(); ++coluna) {
            cabecalho->setSectionResizeMode(coluna, QHeaderView::ResizeToContents);
        }
    }
    // Room for the four columns, within the screen.
    const QScreen* tela = dialogo.screen() ? dialogo.screen() : QGuiApplication::primaryScreen();
    QSize tamanho(900, 520);
    if (tela) {
        // At most nine tenths of the free area in each direction: 800 x 600 allows 720 x 540, so
        // the dialog becomes 720 x 520.
        tamanho = tamanho.boundedTo(tela->availableGeometry().size() * 9 / 10);
    }
    dialogo.resize(tamanho);
}

QString EscolherArquivoParaAbrir(QWidget* dono, const QString& titulo, const QString& pasta,
                                 const QString& filtro) {
    QFileDialog dialogo(dono, titulo, pasta, filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    PrepararDialogoArquivo(dialogo);
    return Executar(dialogo);
}

QString EscolherArquivoParaSalvar(QWidget* dono, const QString& titulo, const QString& sugestao,
                                  const QString& filtro) {
    QFileDialog dialogo(dono, titulo, QString(), filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // Accepts a name that does not exist yet, unlike the ExistingFile mode used for opening.
    dialogo.setFileMode(QFileDialog::AnyFile);
    PrepararDialogoArquivo(dialogo);
    if (!sugestao.isEmpty()) {
        dialogo.selectFile(sugestao);
    }
    return Executar(dialogo);
}

}  // namespace platform::ui
