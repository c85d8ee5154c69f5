/*
 * Tests the prepared file dialog against a real temporary folder. The fixture writes one small
 * file with a fixed modification time and makes Brazilian Portuguese the default locale. Tests of
 * cell texts show the dialog without exec, so they keep control, wait in Celula until the file is
 * listed, and then ask the view's own delegate for the texts.
 */
#include "platform/ui/dialogo_arquivo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QTemporaryDir>
#include <QTreeView>

namespace {

// A file with a known modification time in a folder of its own.
class DialogoArquivoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta_.isValid());
        QFile f(pasta_.filePath(QStringLiteral("notas.csv")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Three characters and a line feed, which the date test expects to see as "4 bytes".
        f.write("1;2\n");
        f.close();
        // The time is set on the closed-and-reopened file, as closing a written file
        // would stamp it again.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2026, 12, 28), QTime(14, 5)),
                                  QFileDevice::FileModificationTime));
        f.close();
        anterior_ = QLocale();
        // The default locale is shared by the whole process, so TearDown has to put the former one
        // back.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }
    void TearDown() override { QLocale::setDefault(anterior_); }

    // The detail view's index of the file's row in a column, once the folder loaded.
    static QModelIndex Celula(QFileDialog& d, int coluna) {
        auto* arvore = d.findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!arvore) {
            return {};
        }
        QElapsedTimer relogio;
        relogio.start();
        // The file model gathers its rows in the background and delivers them through events, so
        // the loop must process events for them to appear. After 10 seconds it gives up, and
        // callers have to check for an invalid index.
        while (relogio.elapsed() < 10000) {
            QApplication::processEvents(QEventLoop::AllEvents, 50);
            const QAbstractItemModel* m = arvore->model();
            const QModelIndex raiz = arvore->rootIndex();
            for (int i = 0; i < m->rowCount(raiz); ++i) {
                // The name is matched in column 0, whichever column the caller asked for.
                if (m->index(i, 0, raiz).data().toString() == QLatin1String("notas.csv")) {
                    return m->index(i, coluna, raiz);
                }
            }
        }
        return {};
    }

    // Removes the folder and its contents when the fixture is destroyed.
    QTemporaryDir pasta_;
    // Holds the default locale from construction on, so TearDown restores the right one even when
    // an assertion ends SetUp early.
    QLocale anterior_;
};

TEST_F(DialogoArquivoTest, UsesQtsOwnDialogInDetailViewWithColumnsSizedToContents) {
    QFileDialog d(nullptr, QStringLiteral("Exportar"), pasta_.path());
    platform::ui::PrepararDialogoArquivo(d);
    EXPECT_TRUE(d.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(d.viewMode(), QFileDialog::Detail);
    auto* arvore = d.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(arvore, nullptr);
    EXPECT_EQ(arvore->header()->sectionResizeMode(0), QHeaderView::Stretch);
    for (int c = 1; c < arvore->header()->count(); ++c) {
        EXPECT_EQ(arvore->header()->sectionResizeMode(c), QHeaderView::ResizeToContents) << c;
    }
    // Below the preferred 900, because the dialog is held to nine tenths of the screen; an
    // available width of 667 pixels is enough for 600.
    EXPECT_GE(d.width(), 600);
}

TEST_F(DialogoArquivoTest, TheDateColumnIsInTheProgramsLocaleWhateverTheSystemOne) {
    QFileDialog d(nullptr, QStringLiteral("Abrir"), pasta_.path());
    platform::ui::PrepararDialogoArquivo(d);
    d.show();
    const QModelIndex data = Celula(d, 3);
    ASSERT_TRUE(data.isValid()) << "the file is not listed";
    // Taken from the tree and not built here, which also shows that the delegate set on the dialog
    // reached the detail view.
    auto* delegado = qobject_cast<platform::ui::TDelegateDataArquivo*>(
        d.findChild<QTreeView*>(QStringLiteral("treeView"))->itemDelegateForIndex(data));
    ASSERT_NE(delegado, nullptr);
    EXPECT_EQ(delegado->Texto(data).toStdString(), "28/12/2026 14:05");
    // The name keeps the model's text; the size and the kind are in Portuguese.
    EXPECT_EQ(delegado->Texto(data.siblingAtColumn(0)).toStdString(), "notas.csv");
    EXPECT_EQ(delegado->Texto(data.siblingAtColumn(1)).toStdString(), "4 bytes");
    EXPECT_EQ(delegado->Texto(data.siblingAtColumn(2)).toStdString(), "Arquivo csv");
    d.reject();
}

TEST_F(DialogoArquivoTest, AFolderIsAPastaWithoutSize) {
    // Created before the dialog opens, and named like the file without its suffix, so only the
    // exact comparison below tells the two rows apart.
    ASSERT_TRUE(QDir(pasta_.path()).mkdir(QStringLiteral("notas")));
    QFileDialog d(nullptr, QStringLiteral("Abrir"), pasta_.path());
    platform::ui::PrepararDialogoArquivo(d);
    d.show();
    const QModelIndex arquivo = Celula(d, 2);
    ASSERT_TRUE(arquivo.isValid());
    // The file's parent is the index of the listed folder, under which the row of "notas" is a
    // sibling.
    const QModelIndex raiz = arquivo.parent();
    QModelIndex pasta;
    for (int i = 0; i < arquivo.model()->rowCount(raiz); ++i) {
        if (arquivo.model()->index(i, 0, raiz).data().toString() == QLatin1String("notas")) {
            // Column 2 holds the kind; the size is reached from it as a sibling.
            pasta = arquivo.model()->index(i, 2, raiz);
        }
    }
    ASSERT_TRUE(pasta.isValid());
    auto* delegado = qobject_cast<platform::ui::TDelegateDataArquivo*>(
        d.findChild<QTreeView*>(QStringLiteral("treeView"))->itemDelegateForIndex(pasta));
    ASSERT_NE(delegado, nullptr);
    EXPECT_EQ(delegado->Texto(pasta).toStdString(), "Pasta");
    EXPECT_TRUE(delegado->Texto(pasta.siblingAtColumn(1)).isEmpty());
    d.reject();
}

}  // namespace
