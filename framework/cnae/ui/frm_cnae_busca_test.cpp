#include "framework/cnae/ui/frm_cnae_busca.h"

#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/banco_suite_teste.h"
#include "framework/testing/servico_teste.h"
#include "testsupport/janela_modal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace framework {
namespace {

QTreeWidgetItem* Procurar(QTreeWidget* arvore, int codigo) {
    for (QTreeWidgetItemIterator it(arvore); *it; ++it) {
        if ((*it)->data(0, TfrmCNAEBusca::kPapelCodigo).toInt() == codigo) {
            return *it;
        }
    }
    return nullptr;
}

void DuploClique(QTreeWidget* arvore, QTreeWidgetItem* item) {
    arvore->scrollToItem(item);
    const QRect r = arvore->visualItemRect(item);
    QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(arvore->viewport(), Qt::LeftButton, {}, r.center());
}

// The search on a real database seeded with the CNAE 2.3 divisions and subclasses.
class FrmCNAEBuscaTest : public teste::TesteComBanco<teste::BancoSessao, ServicoMensagensTest> {};

TEST_F(FrmCNAEBuscaTest, OpensWithTheWholeTreeOfDivisionsAndSubclasses) {
    TfrmCNAEBusca f;
    f.show();
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Classificação Nacional de Atividade Econômica"));
    EXPECT_TRUE(f.trvCNAE->isHeaderHidden());
    EXPECT_EQ(f.trvCNAE->topLevelItemCount(), 87);
    QTreeWidgetItem* divisao = Procurar(f.trvCNAE, 47);
    ASSERT_NE(divisao, nullptr);
    EXPECT_EQ(divisao->parent(), nullptr);
    EXPECT_EQ(divisao->text(0), QStringLiteral("47"));
    QTreeWidgetItem* varejo = Procurar(f.trvCNAE, 4711302);
    ASSERT_NE(varejo, nullptr);
    EXPECT_EQ(varejo->parent(), divisao);
    EXPECT_EQ(varejo->text(0), QStringLiteral("47.11-3/02"));
    EXPECT_TRUE(varejo->text(1).endsWith(QStringLiteral("SUPERMERCADOS")));
    EXPECT_EQ(Procurar(f.trvCNAE, 5)->text(0), QStringLiteral("05"));
    // Groups in blue, leaves in navy.
    EXPECT_EQ(divisao->foreground(1).color(), QColor(0, 0, 255));
    EXPECT_EQ(varejo->foreground(1).color(), QColor(0, 0, 128));
    // The first row (a division) is current: nothing to confirm.
    EXPECT_EQ(f.trvCNAE->currentItem(), f.trvCNAE->topLevelItem(0));
    EXPECT_FALSE(f.btConfirma->isEnabled());
    f.btCancela->click();
}

TEST_F(FrmCNAEBuscaTest, FilterListsOnlySubclassesWhoseDescriptionContainsTheText) {
    TfrmCNAEBusca f;
    f.show();
    QTest::keyClicks(f.edtDescricao, QStringLiteral("supermercados"));
    // The form types upper case, so the filter matches the stored descriptions.
    EXPECT_EQ(f.edtDescricao->text(), QStringLiteral("SUPERMERCADOS"));
    ASSERT_GT(f.trvCNAE->topLevelItemCount(), 0);
    for (QTreeWidgetItemIterator it(f.trvCNAE); *it; ++it) {
        EXPECT_EQ((*it)->parent(), nullptr);
        EXPECT_GT((*it)->data(0, TfrmCNAEBusca::kPapelCodigo).toInt(), 99);
        EXPECT_TRUE((*it)->text(1).contains(QStringLiteral("SUPERMERCADOS")));
    }
    EXPECT_NE(Procurar(f.trvCNAE, 4711302), nullptr);
    EXPECT_TRUE(f.btConfirma->isEnabled());  // the first row is a subclass

    // A code is not a description: nothing is listed and nothing can be confirmed.
    f.edtDescricao->setText(QStringLiteral("4711302"));
    EXPECT_EQ(f.trvCNAE->topLevelItemCount(), 0);
    EXPECT_FALSE(f.btConfirma->isEnabled());

    // Blanks around the text are ignored; an empty filter brings the whole tree back.
    f.edtDescricao->setText(QString::fromUtf8("  GÁS; PROC "));
    ASSERT_EQ(f.trvCNAE->topLevelItemCount(), 1);
    EXPECT_EQ(f.trvCNAE->topLevelItem(0)->text(0), QStringLiteral("35.20-4/01"));
    f.edtDescricao->clear();
    EXPECT_EQ(f.trvCNAE->topLevelItemCount(), 87);
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
    f.btCancela->click();
}

TEST_F(FrmCNAEBuscaTest, AFailingQueryEmptiesTheTreeAndShowsTheError) {
    TfrmCNAEBusca f;
    f.show();
    // A character the database's character set cannot hold.
    f.edtDescricao->setText(QString::fromUtf8("€"));
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_FALSE(janelas_->Dialogos[0].Mensagem.isEmpty());
    EXPECT_EQ(f.trvCNAE->topLevelItemCount(), 0);
    EXPECT_FALSE(f.btConfirma->isEnabled());
    f.edtDescricao->setText(QStringLiteral("SUPERMERCADOS"));
    EXPECT_GT(f.trvCNAE->topLevelItemCount(), 0);
    f.btCancela->click();
}

TEST_F(FrmCNAEBuscaTest, AGroupCannotBeConfirmedByButtonNorDoubleClick) {
    TfrmCNAEBusca f;
    f.show();
    QTreeWidgetItem* divisao = Procurar(f.trvCNAE, 47);
    f.trvCNAE->setCurrentItem(divisao);
    EXPECT_FALSE(f.btConfirma->isEnabled());
    DuploClique(f.trvCNAE, divisao);
    QTest::keyClick(f.trvCNAE, Qt::Key_F12);
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.Retorno().isValid());
    f.btCancela->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.Retorno().isValid());
}

// Runs the search modally; the action drives the open dialog.
qint64 Pesquisar(const std::function<void(TfrmCNAEBusca&)>& acao) {
    testsupport::QuandoModal<TfrmCNAEBusca>([acao](TfrmCNAEBusca& f) {
        acao(f);
        if (f.isVisible()) {
            f.btCancela->click();
        }
    });
    return PesquisarCNAE(nullptr);
}

TEST_F(FrmCNAEBuscaTest, ReturnsTheConfirmedSubclassOrZero) {
    // Double click on a leaf.
    EXPECT_EQ(Pesquisar([](TfrmCNAEBusca& f) {
                  f.edtDescricao->setText(QStringLiteral("SUPERMERCADOS"));
                  DuploClique(f.trvCNAE, Procurar(f.trvCNAE, 4711302));
              }),
              4711302);
    // The button, in the whole tree.
    EXPECT_EQ(Pesquisar([](TfrmCNAEBusca& f) {
                  f.trvCNAE->setCurrentItem(Procurar(f.trvCNAE, 111301));
                  f.btConfirma->click();
              }),
              111301);
    // F12.
    EXPECT_EQ(Pesquisar([](TfrmCNAEBusca& f) {
                  f.trvCNAE->setCurrentItem(Procurar(f.trvCNAE, 4711302));
                  QTest::keyClick(f.trvCNAE, Qt::Key_F12);
              }),
              4711302);
    // Cancelled after choosing a leaf, and by Esc.
    EXPECT_EQ(Pesquisar([](TfrmCNAEBusca& f) {
                  f.trvCNAE->setCurrentItem(Procurar(f.trvCNAE, 4711302));
                  f.btCancela->click();
              }),
              0);
    EXPECT_EQ(Pesquisar([](TfrmCNAEBusca& f) { QTest::keyClick(f.trvCNAE, Qt::Key_Escape); }), 0);
}

}  // namespace
}  // namespace framework
