/*
 * Drives the cancellation dialog through its own widgets, either shown directly and inspected in
 * place, or opened by CancelarNFSe while a callback acts on the modal window. The cases follow one
 * path: the opening state, the refusal without a reason, the length limits of the justification,
 * and what reaches the caller's record after confirming or cancelling. Messages are read back from
 * janelas_->Dialogos of the fixture, which keeps them until it is cleared.
 */
#include "nfse/telas/ui/frm_nfse_cancelamento.h"

#include "framework/testing/servico_teste.h"
#include "testsupport/janela_modal.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace nfse {
namespace {

using testsupport::QuandoModal;

class FrmNFSeCancelamentoTest : public framework::ServicoMensagensTest {
protected:
    // The error the program's handler showed, in whatever part of the box it went.
    QString UltimoErro() const {
        // With no dialog recorded the result is empty, so a contains() check fails plainly instead
        // of last() being called on an empty list.
        if (janelas_->Dialogos.isEmpty())
            return {};
        const auto& d = janelas_->Dialogos.last();
        return d.Mensagem + QLatin1Char('\n') +
               (d.Estruturada ? d.Estruturada->Detalhes : QString());
    }
};

TEST_F(FrmNFSeCancelamentoTest, ShowsTheNumberReadOnlyAndStartsOnTheReason) {
    TfrmNFSEcancelamento d(nullptr);
    d.EdtNumero->setText(QStringLiteral("123"));
    d.show();
    // Focus and frame size are checked on a window that is really on screen, so the case ends here
    // if it is never exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("NFCE - Cancelamento"));
    EXPECT_FALSE(d.EdtNumero->isEnabled());
    EXPECT_TRUE(d.EdtNumero->alignment() & Qt::AlignRight);
    EXPECT_EQ(d.focusWidget(), d.EdtMotivo);
    // ASSERT, because the checks below read items 0 to 2 and mean nothing with fewer.
    ASSERT_EQ(d.EdtMotivo->count(), 3);
    EXPECT_EQ(d.EdtMotivo->itemText(0), QString::fromUtf8("1 - Erro na emissão"));
    EXPECT_EQ(d.EdtMotivo->itemText(1), QString::fromUtf8("2 - Serviço não prestado"));
    EXPECT_EQ(d.EdtMotivo->itemText(2), QStringLiteral("3 - Duplicidade"));
    // On a 1366x768 screen the whole dialog, its buttons included, is in view.
    EXPECT_LE(d.frameGeometry().width(), 1366);
    EXPECT_LE(d.frameGeometry().height(), 768);
    EXPECT_EQ(d.RolagemCorpo(), nullptr);
    EXPECT_TRUE(d.btConfirma->isVisible());
    EXPECT_TRUE(d.btCancela->isVisible());
}

TEST_F(FrmNFSeCancelamentoTest, RefusesConfirmingWithoutAReasonAndStaysOpen) {
    TfrmNFSEcancelamento d(nullptr);
    d.show();
    // 30 characters, within 15 to 255, so the missing reason is the one thing left to refuse.
    d.MemJustificativa->setPlainText(QStringLiteral("Servico cobrado em duplicidade"));
    d.btConfirma->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(UltimoErro().contains(kMotivoNaoInformado)) << UltimoErro().toStdString();
    // 0 is the record's default and no valid reason: the refused click stored none.
    EXPECT_EQ(d.RetornoCancelamento().Motivo, 0);
}

// The justification is counted as it will be sent: trimmed, each line break one ";".
TEST_F(FrmNFSeCancelamentoTest, TakesOnlyAJustificationTheServiceAccepts) {
    // Both limits are tried from each side. The two lines give 8 + 1 + 8 = 17, the CR LF text 7 +
    // 1 + 7 = 15, just enough, and the padded text has 20 characters as typed but 12 once trimmed.
    const struct {
        const char* nome;
        QString texto;
        bool aceito;
    } casos[] = {
        {"14 characters", QString(14, QLatin1Char('a')), false},
        {"15 characters", QString(15, QLatin1Char('a')), true},
        {"255 characters", QString(255, QLatin1Char('a')), true},
        {"256 characters", QString(256, QLatin1Char('a')), false},
        {"two lines of 8 count as 17", QStringLiteral("aaaaaaaa\nbbbbbbbb"), true},
        {"CR LF is one separator", QStringLiteral("aaaaaaa\r\nbbbbbbb"), true},
        {"blanks around a short text", QStringLiteral("    aaaaaaaaaaaa    "), false},
        {"accented letters count once", QString::fromUtf8("ééééééééééééééé"), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The fixture lasts for the whole loop, so the error of a refused text would otherwise
        // still be the last one when the next text is accepted.
        janelas_->Dialogos.clear();
        // A new dialog for each text, so that result() starts as Rejected and not as the previous
        // text left it.
        TfrmNFSEcancelamento d(nullptr);
        d.show();
        d.EdtMotivo->setCurrentIndex(0);
        d.MemJustificativa->setPlainText(c.texto);
        d.btConfirma->click();
        EXPECT_EQ(d.result() == QDialog::Accepted, c.aceito);
        EXPECT_EQ(UltimoErro().contains(kJustificativaForaDoTamanho), !c.aceito);
        if (c.aceito) {
            // The record keeps the editor's line breaks; the form with ";" serves the count, not
            // the returned text.
            EXPECT_EQ(d.RetornoCancelamento().Justificativa, d.MemJustificativa->toPlainText());
        }
    }
    EXPECT_EQ(TamanhoJustificativaEnviada(QStringLiteral("aaaaaaaa\nbbbbbbbb")), 17);
    // The editor turns CR LF into LF, so the CR LF form reaches the count only by a direct call
    // like this one.
    EXPECT_EQ(TamanhoJustificativaEnviada(QStringLiteral("aaaaaaaa\r\nbbbbbbbb")), 17);
}

// Through the class function, as the list tab calls it: keys only.
TEST_F(FrmNFSeCancelamentoTest, F12ConfirmsAndReturnsTheChosenReasonAndTheWholeText) {
    // Set up before CancelarNFSe is called, since that call does not return until the dialog is
    // closed.
    QuandoModal<TfrmNFSEcancelamento>([](TfrmNFSEcancelamento& d) {
        EXPECT_EQ(d.EdtNumero->text(), QStringLiteral("000045"));
        // No reason is chosen at first, so three presses of Down go through 1 and 2 to 3.
        QTest::keyClick(d.EdtMotivo, Qt::Key_Down);
        QTest::keyClick(d.EdtMotivo, Qt::Key_Down);
        QTest::keyClick(d.EdtMotivo, Qt::Key_Down);
        d.MemJustificativa->setFocus();
        QTest::keyClicks(d.MemJustificativa, QStringLiteral("Nota emitida duas"));
        QTest::keyClick(d.MemJustificativa, Qt::Key_Return);
        QTest::keyClicks(d.MemJustificativa, QStringLiteral("vezes"));
        QTest::keyClick(&d, Qt::Key_F12);
    });
    TNFSeCancelamentoRetorno retorno;
    ASSERT_TRUE(TfrmNFSEcancelamento::CancelarNFSe(nullptr, QStringLiteral("000045"), retorno));
    EXPECT_EQ(retorno.Motivo, 3);
    // Typed in mixed case, the text comes back in capitals, with the Return key as one LF.
    EXPECT_EQ(retorno.Justificativa, QStringLiteral("NOTA EMITIDA DUAS\nVEZES"));
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
}

TEST_F(FrmNFSeCancelamentoTest, CancelReturnsFalseAndLeavesTheCallersRecord) {
    QuandoModal<TfrmNFSEcancelamento>([](TfrmNFSEcancelamento& d) {
        d.EdtMotivo->setCurrentIndex(1);
        d.MemJustificativa->setPlainText(QStringLiteral("Servico nao foi prestado ao cliente"));
        d.btCancela->click();
    });
    // Values this dialog would not give for the input above, so a write to the record shows, even
    // one that only resets it to 0.
    TNFSeCancelamentoRetorno retorno{7, QStringLiteral("anterior")};
    EXPECT_FALSE(TfrmNFSEcancelamento::CancelarNFSe(nullptr, QStringLiteral("1"), retorno));
    EXPECT_EQ(retorno.Motivo, 7);
    EXPECT_EQ(retorno.Justificativa, QStringLiteral("anterior"));
}

}  // namespace
}  // namespace nfse
