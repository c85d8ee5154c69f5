// The reversal dialog offscreen: its captions, the required fields, the question with "no"
// first, a reversal written, and the confirmation disabled after an unknown outcome.
#include "finance/payables/ui/frm_conta_p_estorno.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "registrations/registries/ui/editores_registro.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace finance {
namespace {

using platform::base::Currency;

// Writer that notes each request in the test's list instead of touching the database, and can then
// fail as if the answer had been lost. The request is appended before the throw, so attempts with
// an unknown outcome are counted too.
class EstornoAnotado : public IEstornoTituloPagar {
public:
    EstornoAnotado(QList<TEstornoTituloPagar>& pedidos, bool perder)
        : pedidos_(pedidos), perder_(perder) {}
    void Estornar(const TEstornoTituloPagar& e) override {
        pedidos_.append(e);
        if (perder_)
            throw EEstornoIndeterminado(kMsgEstornoIndeterminado + "link lost");
    }

private:
    // A reference, because each confirmation creates and drops its own writer while the list has
    // to outlive them all. The flag beside it is a copy, fixed when the writer is created.
    QList<TEstornoTituloPagar>& pedidos_;
    bool perder_;
};

TEST(ContaPEstornoTest, CaptionsQuestionAndAnUnknownOutcome) {
    // Widgets cannot be created without a QApplication, so the test is skipped where the runner
    // has none.
    if (!QApplication::instance())
        GTEST_SKIP() << "needs the QApplication of the window tests";
    framework::teste::BancoSessao banco;
    auto exibidor = std::make_shared<framework::TExibidorTeste>();
    // Dialogs are recorded by the test display, which also gives the answers queued with
    // ResponderDialogo.
    framework::TMensagemControl::DefinirExibidor(exibidor);
    qputenv("BACKOFFICE_CHAVE_SENHAS", framework::teste::kChaveTeste.toUtf8());
    QTemporaryDir pasta;
    const int usuario = banco.InserirUsuario("CAIXA", "x", "U");
    framework::CriarUsuarioSessao();
    framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
    // The session must be running before Confirmar is called, as the request takes its user code
    // and full name from it.
    framework::IniciarUsuarioSessao(usuario);
    QList<TEstornoTituloPagar> pedidos;
    bool perder = false;
    // Both variables are captured by reference, so changing perder later affects the next writer
    // created.
    TfrmContaPEstorno::DefinirEstorno(
        [&] { return std::make_unique<EstornoAnotado>(pedidos, perder); });

    TfrmContaPEstorno aba;
    aba.NumeroLancamento = 42;
    aba.ValorEstornado = *Currency::Parse("1234.5");
    aba.Quitacao = QDateTime(QDate(2027, 1, 5), QTime(10, 0));
    int confirmados = 0;
    aba.FAoConfirmar = [&confirmados](TfrmContaPEstorno*) { ++confirmados; };
    // Called after the fields are set, as the captions checked below come from them: 42 gives
    // 00000042, and 1234.5 gives 1.234,50 with two decimals.
    aba.Exibir();
    EXPECT_EQ(aba.lbDescTela->text(), QString::fromUtf8("Estornar lançamento"));
    EXPECT_EQ(aba.lblNumero->text(), QString::fromUtf8("Número: 00000042"));
    EXPECT_EQ(aba.lblValor->text(), "Valor: 1.234,50");
    // Stops the test here if the list is too short, because index 1 is selected further down.
    ASSERT_GT(aba.edtNaturezaLancamento->count(), 1);

    // Nothing chosen: the required fields.
    aba.Confirmar();
    // Validation ends Confirmar before the question, so no answer had to be queued for this call.
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, "Estornar pagamento");
    EXPECT_TRUE(
        exibidor->Dialogos.last().Mensagem.contains(QString::fromUtf8("• Natureza do lançamento")));
    // "No" to the question: nothing sent.
    aba.edtNaturezaLancamento->setCurrentIndex(1);
    aba.edtHistorico->setText("PAGO EM DOBRO");
    exibidor->ResponderDialogo(framework::mrNo);
    aba.Confirmar();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, kMsgConfirmarEstornoPagar);
    EXPECT_TRUE(pedidos.isEmpty());
    // "Yes": the request as the dialog holds it.
    exibidor->ResponderDialogo(framework::mrYes);
    aba.Confirmar();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].Titulo, 42);
    EXPECT_EQ(pedidos[0].Historico, "PAGO EM DOBRO");
    EXPECT_EQ(pedidos[0].Usuario, framework::UsuarioSessao().NomeCompleto());
    EXPECT_EQ(confirmados, 1);
    // An unknown outcome: disabled for good.
    perder = true;
    // Each question needs its own queued answer; the earlier "yes" was used by the previous
    // confirmation.
    exibidor->ResponderDialogo(framework::mrYes);
    aba.Confirmar();
    EXPECT_TRUE(aba.FEstornoIndeterminado);
    EXPECT_FALSE(aba.btConfirma->isEnabled());
    EXPECT_TRUE(exibidor->Dialogos.last().Mensagem.startsWith(kMsgEstornoIndeterminado));
    // The flag makes this call return at once. The two requests are the successful one and the
    // lost one, and only the first of them raised confirmados.
    aba.Confirmar();
    EXPECT_EQ(pedidos.size(), 2);
    EXPECT_EQ(confirmados, 1);

    // The factory and the display are static and the key is an environment variable, so all would
    // outlast this test. The factory also refers to local variables that are about to go.
    TfrmContaPEstorno::DefinirEstorno({});
    framework::EncerrarUsuarioSessao();
    framework::TMensagemControl::DefinirExibidor(nullptr);
    qunsetenv("BACKOFFICE_CHAVE_SENHAS");
}

}  // namespace
}  // namespace finance
