/*
 * Types phone numbers into editors of the empresa and contador windows and checks what they keep
 * and display. Each parameter supplies a function that opens a window, the name of an editor and a
 * mobile number, and the fixture gives each case its own session database and config.ini. The
 * window belongs to the test body, so it is destroyed before the fixture takes that environment
 * down.
 */
#include "framework/company/ui/frm_contador_cadastro.h"
#include "framework/company/ui/frm_empresa_cadastro.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/servico_teste.h"
#include "testsupport/qt/telefone_janela.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <functional>
#include <memory>

namespace framework {
namespace {

// A phone field of the company's windows: the window opened as the user opens it and the
// editor's name.
struct CasoTelefone {
    testsupport::TCasoTelefoneJanela caso;
    std::function<std::unique_ptr<QWidget>()> abrir;
    // Object name looked up with findChild, not a caption; a name the window lacks ends the test
    // at the ASSERT.
    const char* campo;
};

// GoogleTest calls this to print the parameter, so a failure reads "contador FAX" instead of raw
// bytes.
void PrintTo(const CasoTelefone& c, std::ostream* os) {
    *os << c.caso.janela << ' ' << c.campo;
}

class TelefonesCadastroTest : public ServicoMensagensTest,
                              public ::testing::WithParamInterface<CasoTelefone> {
protected:
    void SetUp() override {
        ServicoMensagensTest::SetUp();
        banco_ = std::make_unique<teste::BancoSessao>();
        configAnterior_ = ConfigINI().FileName();
        UsarArquivoConfigINI(banco_->Pasta() + "/config.ini");
    }
    void TearDown() override {
        // Widgets waiting after deleteLater are destroyed here, while the session database still
        // exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The earlier path comes back before banco_ is released, because the file in use lies in
        // its folder.
        UsarArquivoConfigINI(configAnterior_);
        banco_.reset();
        ServicoMensagensTest::TearDown();
    }

    std::unique_ptr<teste::BancoSessao> banco_;
    QString configAnterior_;
};

// Every phone editor keeps a mobile's nine digits after the area code, shown five and four,
// and a landline's eight as before.
TEST_P(TelefonesCadastroTest, APhoneFieldKeepsANineDigitMobile) {
    const CasoTelefone& c = GetParam();
    std::unique_ptr<QWidget> janela = c.abrir();
    janela->resize(1366, 768);
    janela->show();
    auto* campo = janela->findChild<QLineEdit*>(QString::fromLatin1(c.campo));
    ASSERT_NE(campo, nullptr) << c.campo;
    const QString numero = QString::fromLatin1(c.caso.numero);
    EXPECT_EQ(testsupport::DigitarTelefone(*campo, numero), numero);
    // 11987654321 is area code 11 plus 987654321, so the display must end in 98765.4321.
    EXPECT_TRUE(campo->displayText().endsWith(QStringLiteral("98765.4321")))
        << qPrintable(campo->displayText());
    // The same editor then takes ten digits, 31 plus 33334444, and nothing of the longer number
    // may remain.
    EXPECT_EQ(testsupport::DigitarTelefone(*campo, QStringLiteral("3133334444")),
              QStringLiteral("3133334444"));
}

std::unique_ptr<QWidget> Empresa() {
    auto f = std::make_unique<TfrmEmpresaCadastro>();
    f->Abrir(true);
    return f;
}
std::unique_ptr<QWidget> Contador() {
    return std::make_unique<TfrmContadorCadastro>();
}

INSTANTIATE_TEST_SUITE_P(
    Janelas, TelefonesCadastroTest,
    ::testing::Values(CasoTelefone{{"empresa", "11987654321"}, Empresa, "EMP_FONE"},
                      CasoTelefone{{"contador", "31987654321"}, Contador, "FONE"},
                      CasoTelefone{{"contador", "31987654321"}, Contador, "FAX"}));

}  // namespace
}  // namespace framework
