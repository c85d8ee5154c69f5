#include "nfse/telas/ui/frm_nfse_enviar_email.h"

#include "framework/testing/servico_teste.h"
#include "testsupport/janela_modal.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

namespace nfse {
namespace {

// Records what the dialog hands to the data module's e-mail operation; refuses a blank
// recipient with the data module's own message, as the real operation does first.
class EnvioGravado : public IEnvioEmailNFSe {
public:
    void EnviarPorEmail(const QString& AXML, const QString& AEmailDestinatario, bool AAnexarPDF,
                        bool AConfirmarLeitura) override {
        if (AEmailDestinatario.trimmed().isEmpty())
            throw std::invalid_argument("Informe o e-mail do destinatario.");
        ++envios;
        xml = AXML;
        destinatario = AEmailDestinatario;
        anexarPDF = AAnexarPDF;
        confirmarLeitura = AConfirmarLeitura;
    }
    int envios = 0;
    QString xml, destinatario;
    bool anexarPDF = false, confirmarLeitura = false;
};

class FrmNFSeEnviarEmailTest : public framework::ServicoMensagensTest {
protected:
    EnvioGravado envio_;
};

TEST_F(FrmNFSeEnviarEmailTest, OpensWithTheTakersAddressFocusedAndThePdfChecked) {
    TfrmNFSeEnviarEmail d(nullptr, envio_);
    d.FEmailDestinatario = QStringLiteral("tomador@example.com");
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Enviar NFS-e por e-mail"));
    EXPECT_EQ(d.edEmailDestinatario->text(), QStringLiteral("tomador@example.com"));
    EXPECT_EQ(d.focusWidget(), d.edEmailDestinatario);
    EXPECT_TRUE(d.ckAnexarPDF->isChecked());
    EXPECT_FALSE(d.ckConfirmarLeitura->isChecked());
    EXPECT_LE(d.frameGeometry().width(), 1366);
    EXPECT_LE(d.frameGeometry().height(), 768);
}

// A taker without e-mail: the data module's message inside the dialog's own error text, and
// the dialog still open for the address to be typed.
TEST_F(FrmNFSeEnviarEmailTest, ATakerWithoutAddressGetsTheModulesMessageAndTheDialogStaysOpen) {
    TfrmNFSeEnviarEmail d(nullptr, envio_);
    d.FXML = QStringLiteral("<NFSe/>");
    d.show();
    EXPECT_TRUE(d.edEmailDestinatario->text().isEmpty());
    QTest::keyClick(&d, Qt::Key_F12);
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem,
              QStringLiteral("Nao foi possivel enviar a NFS-e por e-mail:\r\n"
                             "Informe o e-mail do destinatario."));
    EXPECT_EQ(envio_.envios, 0);
}

// Typed in capitals, sent in lower case; the two boxes reach the operation; success says so
// and closes with OK.
TEST_F(FrmNFSeEnviarEmailTest, SendsWhatWasTypedInLowerCaseWithTheChosenOptions) {
    testsupport::QuandoModal<TfrmNFSeEnviarEmail>([](TfrmNFSeEnviarEmail& d) {
        QTest::keyClicks(d.edEmailDestinatario, QStringLiteral("Fiscal@Cliente.COM.BR"));
        EXPECT_EQ(d.edEmailDestinatario->text(), QStringLiteral("fiscal@cliente.com.br"));
        d.ckAnexarPDF->setChecked(false);
        d.ckConfirmarLeitura->setChecked(true);
        QTest::keyClick(&d, Qt::Key_F12);
    });
    TfrmNFSeEnviarEmail d(nullptr, envio_);
    d.FXML = QStringLiteral("<NFSe>autorizada</NFSe>");
    ASSERT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_EQ(envio_.envios, 1);
    EXPECT_EQ(envio_.destinatario, QStringLiteral("fiscal@cliente.com.br"));
    EXPECT_EQ(envio_.xml, QStringLiteral("<NFSe>autorizada</NFSe>"));
    EXPECT_FALSE(envio_.anexarPDF);
    EXPECT_TRUE(envio_.confirmarLeitura);
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, QString::fromUtf8("Informação"));
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem, QStringLiteral("E-mail enviado com sucesso."));
}

}  // namespace
}  // namespace nfse
