/*
 * Checks the certificate window together with the facade that opens it, using freshly generated
 * certificates. The fixture writes a current and an expired one to a folder and points the facade
 * at it. Each test then installs its own SeletorCertificado, which operates the window directly
 * instead of calling exec, so nothing waits for a user.
 */
#include "dfe/security/ui/frm_selecionar_certificado.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QPushButton>
#include <QTableWidget>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/security/core/dados_certificado.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/testing/certificados_teste.h"

namespace dfe {
namespace {

using testing::CertificadoGerado;
using testing::FabricaCertificados;

// One application object under the offscreen platform for the window tests of this suite.
class SelecaoCertificado : public ::testing::Test {
protected:
    // Widgets need an application object, and Qt allows one per process. If another suite already
    // made it, app_ stays null and the teardown deletes nothing.
    static void SetUpTestSuite() {
        if (QApplication::instance())
            return;
        // A platform already set in the environment is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps referring to argc and argv after construction, so they must live as
        // long as it does.
        static int argc = 1;
        static char nome[] = "dfe_tests";
        static char* argv[] = {nome, nullptr};
        app_ = new QApplication(argc, argv);
    }
    static void TearDownTestSuite() {
        delete app_;
        app_ = nullptr;
    }
    void SetUp() override {
        // The pair -1, 365 yields the certificate the first test expects as "Válido", and -400,
        // -10 the one it expects as "Vencido".
        valido_ = fabrica_.Gerar({"EMPRESA A:11222333000181", "", "", -1, 365}, "senha");
        vencido_ = fabrica_.Gerar({"EMPRESA B:11444777000161", "", "", -400, -10}, "senha");
        fabrica_.GravarNaPasta(valido_, "a", true);
        fabrica_.GravarNaPasta(vencido_, "b", false);
        ssl_.SetSSLCryptLib(TSSLCryptLib::cryWinCrypt);
        ssl_.PastaCertificados = fabrica_.Pasta();
        ssl_.SetSenha("senha");
    }
    // Rows are looked up by serial, as the sortable table promises no order; -1 means not listed.
    static int LinhaDe(const QTableWidget& g, const QString& serie) {
        for (int i = 0; i < g.rowCount(); ++i)
            if (g.item(i, 0)->data(Qt::UserRole).toString() == serie)
                return i;
        return -1;
    }
    static inline QApplication* app_ = nullptr;
    FabricaCertificados fabrica_;
    CertificadoGerado valido_, vencido_;
    TDFeSSL ssl_;
};

TEST_F(SelecaoCertificado, ListsEveryCertificateMarksTheExpiredAndLoadsTheChosenOne) {
    ssl_.SeletorCertificado = [&](const TListaCertificados& lista) {
        TfrmSelecionarCertificado janela(lista);
        QTableWidget& g = *janela.Grade();
        EXPECT_EQ(g.rowCount(), 2);
        const int vencida = LinhaDe(g, vencido_.numeroSerie);
        const int valida = LinhaDe(g, valido_.numeroSerie);
        EXPECT_GE(vencida, 0);
        EXPECT_GE(valida, 0);
        // EXPECT_GE does not stop the test, and item() gives null for row -1, so the lambda has to
        // leave before using it. An ASSERT would not compile in a lambda that returns a value.
        if (vencida < 0 || valida < 0)
            return QString();
        EXPECT_EQ(g.item(vencida, 6)->text(), "Vencido");
        EXPECT_EQ(g.item(vencida, 0)->foreground().color(), QColor(Qt::red));
        EXPECT_EQ(g.item(valida, 6)->text(), "Válido");
        EXPECT_EQ(g.item(valida, 0)->text(), "EMPRESA A");
        EXPECT_EQ(g.item(valida, 1)->text(), "AC TESTE");
        EXPECT_EQ(g.item(valida, 2)->text(), "11222333000181");
        EXPECT_EQ(g.item(valida, 5)->text(), "A1: a.pfx");
        EXPECT_FALSE(g.item(valida, 4)->text().isEmpty());
        // Nothing chosen yet: the button waits for a line.
        EXPECT_FALSE(janela.BotaoSelecionar()->isEnabled());
        g.selectRow(valida);
        EXPECT_TRUE(janela.BotaoSelecionar()->isEnabled());
        // The click runs Escolher synchronously, so the result and serial can be read at once.
        janela.BotaoSelecionar()->click();
        EXPECT_EQ(janela.result(), QDialog::Accepted);
        return janela.NumeroSerieEscolhido();
    };
    // The serial returned by the lambda must come back from the facade and also be the certificate
    // it has loaded.
    EXPECT_EQ(ssl_.SelecionarCertificado(), valido_.numeroSerie);
    EXPECT_EQ(ssl_.NumeroSerie(), valido_.numeroSerie);
    EXPECT_TRUE(ssl_.CertificadoLido());
    EXPECT_EQ(ssl_.CertCNPJ(), "11222333000181");
}

TEST_F(SelecaoCertificado, GivingUpChoosesNothingAndWithoutAWindowTheCallSaysSo) {
    ssl_.SeletorCertificado = [](const TListaCertificados& lista) {
        TfrmSelecionarCertificado janela(lista);
        // Closed before any selection, the window leaves its serial empty, and the facade must
        // then load nothing.
        janela.reject();
        return janela.NumeroSerieEscolhido();
    };
    EXPECT_EQ(ssl_.SelecionarCertificado(), "");
    EXPECT_EQ(ssl_.NumeroSerie(), "");
    EXPECT_FALSE(ssl_.CertificadoLido());

    // Having no selector is an error, unlike giving up, which returns an empty serial.
    ssl_.SeletorCertificado = nullptr;
    EXPECT_THROW(ssl_.SelecionarCertificado(), EFxDFeException);
}

}  // namespace
}  // namespace dfe
