/*
 * Types phone numbers into the registration windows and checks what their editors keep. Each case
 * pairs a window name and a number with a function that opens the list, presses "Novo" and returns
 * the phone editor. The list stays owned by the fixture, because the editor returned lives under
 * it and must outlast the opening function.
 */
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "registrations/carriers/ui/frm_transportadora_manutencao.h"
#include "registrations/customers/ui/frm_cliente_cadastro.h"
#include "registrations/customers/ui/frm_cliente_manutencao.h"
#include "registrations/suppliers/testing/janelas_fornecedores_teste.h"
#include "testsupport/qt/telefone_janela.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <functional>
#include <memory>

namespace registrations {
namespace {

// A phone field of the registration windows: the window opened from its list with "Novo" as
// the user opens it, and its phone editor.
struct CasoTelefone {
    testsupport::TCasoTelefoneJanela caso;
    std::function<QLineEdit*(std::unique_ptr<QWidget>& lista)> abrir;
};

// Lets a failing case be reported by its window name; otherwise GoogleTest would have no readable
// form for the struct.
void PrintTo(const CasoTelefone& c, std::ostream* os) {
    *os << c.caso.janela;
}

class TelefonesCadastroTest : public teste::JanelasFornecedoresTest,
                              public ::testing::WithParamInterface<CasoTelefone> {
protected:
    void TearDown() override {
        // The list window is destroyed before the base fixture is taken down, not later with the
        // members.
        lista.reset();
        teste::JanelasFornecedoresTest::TearDown();
    }
    std::unique_ptr<QWidget> lista;
};

// Every phone editor keeps a mobile's nine digits after the area code, shown five and four,
// and a landline's eight as before.
TEST_P(TelefonesCadastroTest, APhoneFieldKeepsANineDigitMobile) {
    const CasoTelefone& c = GetParam();
    QLineEdit* campo = c.abrir(lista);
    // A null editor means that the window did not open or has no such field; the messages
    // collected so far are printed to tell why.
    ASSERT_NE(campo, nullptr) << qPrintable(Mensagens().join(" | "));
    QWidget* janela = campo->window();
    janela->resize(1366, 768);
    janela->show();
    const QString numero = QString::fromLatin1(c.caso.numero);
    testsupport::EsperarCelularDigitado(*campo, numero);
    // The ten-digit landline is typed into the same editor right after the eleven-digit mobile, so
    // the field has to cope with both lengths in turn.
    EXPECT_EQ(testsupport::DigitarTelefone(*campo, QStringLiteral("3133334444")),
              QStringLiteral("3133334444"));
}

template <class TLista>
TLista& AbrirLista(std::unique_ptr<QWidget>& lista) {
    auto* j = framework::TfrmBasicaManutencao::AbrirJanela<TLista>(
        nullptr, framework::TPermissoesCadastroSimples::Todas(), true);
    // The unique_ptr owns the window, so Qt must not also delete it on close, which would free it
    // twice.
    j->setAttribute(Qt::WA_DeleteOnClose, false);
    lista.reset(j);
    j->NovoClick();
    return *j;
}

QLineEdit* Transportadora(std::unique_ptr<QWidget>& lista) {
    auto& j = AbrirLista<TfrmTransportadoraManutencao>(lista);
    return j.Editor() ? j.Editor()->edtFone : nullptr;
}
QLineEdit* TrabalhoCliente(std::unique_ptr<QWidget>& lista) {
    auto& j = AbrirLista<TfrmClienteManutencao>(lista);
    // The control is looked up by its field name; qobject_cast gives null if it is not a
    // QLineEdit, and the test then stops at its null check.
    return j.Editor() ? qobject_cast<QLineEdit*>(j.Editor()->Editor("CLI_EMPFONE")) : nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    Janelas, TelefonesCadastroTest,
    ::testing::Values(CasoTelefone{{"transportadora", "31987654321"}, Transportadora},
                      CasoTelefone{{"trabalho do cliente", "31987654321"}, TrabalhoCliente}));

}  // namespace
}  // namespace registrations
