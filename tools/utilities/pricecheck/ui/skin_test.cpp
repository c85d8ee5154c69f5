// The skin applied to the whole application, and removed when skins are off.
#include "tools/utilities/pricecheck/ui/skin.h"

#include "bo_caminhos.h"

#include "tools/utilities/pricecheck/core/pacote_skin.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace tools::pricecheck {
namespace {

TEST(Skin, AplicaOuRetiraEFalhaSemMexerNaAparencia) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString arquivo = pasta.filePath(QStringLiteral("skin.skinres"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Two skins whose rules differ only in colour, so the resulting sheet tells which one was
    // applied.
    f.write("[Azul]\nQDialog=background-color: blue\n[Verde]\nQDialog=background-color: green\n");
    f.close();
    // The style sheet belongs to the shared application object, so it is kept here and put back at
    // the end for later tests.
    const QString anterior = qApp->styleSheet();

    // VERDE finds [Verde], so case does not matter, and the entry becomes one rule in braces
    // ending in a line feed.
    CarregarSkin(arquivo, QStringLiteral("VERDE"), true);
    EXPECT_EQ(qApp->styleSheet(), QStringLiteral("QDialog { background-color: green }\n"));
    CarregarSkin(arquivo, QStringLiteral("Roxo"), true);
    EXPECT_EQ(qApp->styleSheet(), QStringLiteral("QDialog { background-color: blue }\n"));
    EXPECT_THROW(
        CarregarSkin(pasta.filePath(QStringLiteral("nao-ha")), QStringLiteral("Verde"), true),
        ESkinCarregamento);
    // The throw comes before setStyleSheet, so the blue of the previous call remains.
    EXPECT_EQ(qApp->styleSheet(), QStringLiteral("QDialog { background-color: blue }\n"));
    CarregarSkin(arquivo, QStringLiteral("Verde"), false);
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    qApp->setStyleSheet(anterior);
}

// The shipped file holds "Azul", the skin an unknown name falls back to.
TEST(Skin, ArquivoDistribuidoTemAzul) {
    const TPacoteSkin pacote(bo_caminhos::PRICECHECK_SKINS());
    EXPECT_TRUE(pacote.Nomes().contains(TPacoteSkin::SkinPadrao()));
    // An unknown name must still give rules here, which only the fallback can supply.
    EXPECT_FALSE(pacote.FolhaDeEstilo(QStringLiteral("nao-ha")).isEmpty());
}

}  // namespace
}  // namespace tools::pricecheck
