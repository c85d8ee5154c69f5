/*
 * Checks the validation dialog's titles, texts, opening page and way of closing. The first tests
 * build the dialog on the stack and use show, which returns at once, so they can inspect the
 * widgets directly. The last one goes through MostrarMensagem, whose exec blocks, and therefore
 * hands its checks to QuandoModal beforehand. The dialogs are ended with btCancela, since a plain
 * close is refused.
 */
#include "framework/dfevalidacao/ui/frm_nfeletronica_validacao.h"

#include "framework/testing/servico_teste.h"
#include "testsupport/janela_modal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace framework {
namespace {

const QString kErro = QString::fromUtf8("Rejeição: campo vNF inválido");
// One long line, so that the memo must scroll sideways.
const QString kCompleto = QStringLiteral("Element '{http://www.portalfiscal.inf.br/nfe}vNF': ") +
                          QString(400, QChar('x')) + QStringLiteral("\nlinha 2");

class FrmNFEletronicaValidacaoTest : public ServicoMensagensTest {};

// titulo holds UTF-8 bytes, which the test decodes with fromUtf8 before comparing.
struct CasoTipo {
    TMsgValidacaoDFeTipo tipo;
    const char* titulo;
};
class TituloPorTipoTest : public FrmNFEletronicaValidacaoTest,
                          public ::testing::WithParamInterface<CasoTipo> {};

TEST_P(TituloPorTipoTest, ShowsBothTextsOnTheirPagesUnderTheKindsTitle) {
    TfrmNFEletronicaValidacao f;
    // Before the first show the label still holds the constructor's text, with "da"; show replaces
    // it with the kind's "de" title.
    EXPECT_EQ(f.lbDescTela->text(), QString::fromUtf8("Validação da NF-e"));
    EXPECT_EQ(f.size(), QSize(650, 300));
    f.DefinirMensagem(kErro, kCompleto, GetParam().tipo);
    f.show();
    EXPECT_EQ(f.lbDescTela->text(), QString::fromUtf8(GetParam().titulo));
    // The constructor set the caption to the component name; by now it must have taken the label's
    // text.
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8(GetParam().titulo));

    ASSERT_EQ(f.cxPageControl1->count(), 2);
    EXPECT_EQ(f.cxPageControl1->currentIndex(), 0);
    EXPECT_EQ(f.cxPageControl1->tabText(0), QStringLiteral("Erro"));
    EXPECT_EQ(f.cxPageControl1->tabText(1), QStringLiteral("Erro completo"));
    EXPECT_EQ(f.cxPageControl1->widget(0), f.cxTabSheet1);
    EXPECT_EQ(f.cxPageControl1->widget(1), f.cxTabSheet2);
    EXPECT_TRUE(f.cxTabSheet1->isAncestorOf(f.memErroNormal));
    EXPECT_TRUE(f.cxTabSheet2->isAncestorOf(f.memErroCompleto));
    EXPECT_EQ(f.cxPageControl1->focusPolicy(), Qt::NoFocus);

    EXPECT_EQ(f.memErroNormal->toPlainText(), kErro);
    EXPECT_EQ(f.memErroCompleto->toPlainText(), kCompleto);
    for (QPlainTextEdit* memo : {f.memErroNormal, f.memErroCompleto}) {
        EXPECT_TRUE(memo->isReadOnly());
        EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    }
    // Typing changes nothing.
    f.cxPageControl1->setCurrentIndex(1);
    // The page was brought to the front first, so the keys go to a visible memo and it is the
    // read-only mode that rejects them.
    QTest::keyClicks(f.memErroCompleto, QStringLiteral("abc"));
    EXPECT_EQ(f.memErroCompleto->toPlainText(), kCompleto);
    // A maximum above 0 means that the 400 x's run past the viewport instead of being wrapped.
    EXPECT_GT(f.memErroCompleto->horizontalScrollBar()->maximum(), 0);
    f.btCancela->click();
}

INSTANTIATE_TEST_SUITE_P(
    Tipos, TituloPorTipoTest,
    ::testing::Values(CasoTipo{TMsgValidacaoDFeTipo::tpCTe, "Validação de CT-e"},
                      CasoTipo{TMsgValidacaoDFeTipo::tpNFe, "Validação de NF-e"}));

// The dialog opens on the page that holds the message.
TEST_F(FrmNFEletronicaValidacaoTest, OpensOnThePageThatHoldsTheMessage) {
    const QString certificado = QString::fromUtf8("Certificado Série: \"0A1B\", não encontrado!");
    // Short text, complete text and expected page: a short text made of spaces and a line break
    // counts as blank, and a missing complete text does not move the dialog off page 0.
    const struct {
        QString erro, completo;
        int pagina;
    } casos[] = {
        {kErro, kCompleto, 0},
        {QString(), certificado, 1},
        {QStringLiteral("  \r\n"), certificado, 1},
        {kErro, QString(), 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.completo.toStdString());
        TfrmNFEletronicaValidacao f;
        f.DefinirMensagem(c.erro, c.completo, TMsgValidacaoDFeTipo::tpNFe);
        f.show();
        EXPECT_EQ(f.cxPageControl1->currentIndex(), c.pagina);
        // Reads the memo of the page actually open, so the user is shown to land on the text and
        // not on an empty page.
        EXPECT_EQ(f.cxPageControl1->currentIndex() == 0 ? f.memErroNormal->toPlainText()
                                                        : f.memErroCompleto->toPlainText(),
                  c.pagina == 0 ? c.erro : c.completo);
        f.btCancela->click();
    }
}

TEST_F(FrmNFEletronicaValidacaoTest, OnlyCancelarClosesTheModalDialog) {
    bool verificado = false;
    // Registered before MostrarMensagem is called, because that call returns only after the dialog
    // ends.
    testsupport::QuandoModal<TfrmNFEletronicaValidacao>([&](TfrmNFEletronicaValidacao& j) {
        auto* f = &j;
        EXPECT_EQ(TfrmNFEletronicaValidacao::Atual(), f);
        EXPECT_TRUE(f->isModal());
        EXPECT_EQ(f->parentWidget(), nullptr);
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Validação de CT-e"));
        EXPECT_EQ(f->memErroNormal->toPlainText(), kErro);
        EXPECT_FALSE(f->btConfirma->isVisible());
        // Neither F12 nor close may end the dialog: it has to be visible still after both.
        QTest::keyClick(f, Qt::Key_F12);
        f->close();
        EXPECT_TRUE(f->isVisible());
        verificado = true;
        // Ends exec, so that MostrarMensagem can return to the test.
        f->btCancela->click();
    });
    TfrmNFEletronicaValidacao::MostrarMensagem(kErro, kCompleto, TMsgValidacaoDFeTipo::tpCTe);
    // Proves that the callback ran as far as its last check.
    EXPECT_TRUE(verificado);
    // MostrarMensagem has destroyed the dialog by now, and the destructor reset the pointer.
    EXPECT_EQ(TfrmNFEletronicaValidacao::Atual(), nullptr);
}

}  // namespace
}  // namespace framework
