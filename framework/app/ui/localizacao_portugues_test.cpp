/*
 * Checks the translator activation against the real Qt catalogue: the first activation and its
 * reuse, the refused owners and a folder without the catalogue. The default locale and the
 * installed translators belong to the whole process, so each test has to leave them as it found
 * them.
 */
#include "framework/app/ui/localizacao_portugues.h"

#include "framework/messages/core/tipos_mensagem.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>

namespace framework {
namespace {

class LocalizacaoPortuguesTest : public ::testing::Test {
protected:
    // Activation changes the process-wide default locale, which would otherwise leak into later
    // tests.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    QObject dono_;
};

TEST_F(LocalizacaoPortuguesTest, InstallsQtTextsInBrazilianPortugueseAndReusesTheTranslator) {
    auto* l = AtivarLocalizacaoPortugues(&dono_);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->parent(), &dono_);
    EXPECT_EQ(l->objectName(), "LocalizadorDevExpress");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancelar");
    EXPECT_EQ(QLocale().name(), "pt_BR");
    EXPECT_EQ(AtivarLocalizacaoPortugues(&dono_), l);
    // Destroying a QTranslator also removes it from the application, so the lookup below falls
    // back to the source text.
    delete l;
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

TEST_F(LocalizacaoPortuguesTest, RefusesAMissingOwnerAndANameTakenByAnotherObject) {
    try {
        AtivarLocalizacaoPortugues(nullptr);
        FAIL();
    } catch (const EArgumentException& e) {
        EXPECT_STREQ(e.what(), "Informe o proprietário da localização.");
    }
    // A plain QObject with the reserved name makes the cast to the translator type fail.
    auto* outro = new QObject(&dono_);
    outro->setObjectName("LocalizadorDevExpress");
    try {
        AtivarLocalizacaoPortugues(&dono_);
        FAIL();
    } catch (const EInvalidOpException& e) {
        EXPECT_STREQ(e.what(), "O nome da localização está sendo usado por outro componente.");
    }
}

TEST_F(LocalizacaoPortuguesTest, AFolderWithoutTheCatalogueFailsAndLeavesNoTranslator) {
    QTemporaryDir vazia;
    try {
        AtivarLocalizacaoPortugues(&dono_, vazia.path());
        FAIL();
    } catch (const EInvalidOpException& e) {
        EXPECT_STREQ(e.what(), "O catálogo não contém o português brasileiro esperado.");
    }
    // The new translator was never parented, so the owner has no child of that name.
    EXPECT_EQ(dono_.findChild<QObject*>("LocalizadorDevExpress"), nullptr);
}

}  // namespace
}  // namespace framework
