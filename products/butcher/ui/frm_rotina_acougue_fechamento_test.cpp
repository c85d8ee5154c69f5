/*
 * Drives the closing dialog with prepared answers and a recording function in place of the real
 * closing, so no database is involved. One test walks through refusal, success and failure in that
 * order, and its later checks count on the calls recorded earlier.
 */
#include "products/butcher/ui/frm_rotina_acougue_fechamento.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/errors.h"
#include "platform/report/testing/test_app.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

namespace products {
namespace {

using namespace mensagens_fechamento_rotina;

// Replaces the message display for the length of a test, so that questions are answered from a
// queue and recorded instead of waiting for a user.
class FechamentoRotinaTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::report::testing::EnsureApplication();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
    }
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }
    // The recorded messages in the order they were shown.
    QStringList Perguntas() const {
        QStringList r;
        for (const auto& d : exibidor->Dialogos)
            r << d.Mensagem;
        return r;
    }
    std::shared_ptr<framework::TExibidorTeste> exibidor;
};

TEST_F(FechamentoRotinaTest, TwoQuestionsThenTheClosingOrItsErrorText) {
    QList<QPair<int, bool>> chamadas;
    bool falhar = false;
    // Captures by reference, so setting falhar later makes the same function fail. The call is
    // recorded before the throw, so failed calls count as well.
    const auto processar = [&](int numero, bool custo) {
        chamadas.append({numero, custo});
        if (falhar)
            throw platform::db::DbError(
                QString::fromUtf8("A rotina precisa estar aberta para o fechamento."));
    };
    TfrmRotinaAcougueFechamento janela(42, QStringLiteral("TRASEIRO"), 1234.5, processar);
    EXPECT_EQ(janela.windowTitle(), kTitulo);
    EXPECT_EQ(janela.lbRotina->text(), "Rotina: 000042");
    EXPECT_EQ(janela.lbDescricao->text(), "TRASEIRO");
    EXPECT_EQ(janela.lbQuantidade->text(), "Quantidade: 1.234,50");

    // No to processing: nothing runs and the dialog stays open.
    exibidor->ResponderDialogo(framework::mrYes);
    exibidor->ResponderDialogo(framework::mrNo);
    janela.show();
    janela.btConfirma->click();
    EXPECT_EQ(Perguntas(), (QStringList{kAtualizarCusto, kProcessar}));
    EXPECT_TRUE(chamadas.isEmpty());
    EXPECT_TRUE(janela.isVisible());
    for (const auto& d : exibidor->Dialogos) {
        EXPECT_EQ(d.Titulo, QString::fromUtf8("Confirmação"));
        EXPECT_EQ(d.BotaoDefault, framework::MB_DEFBUTTON2);  // "No" by default
    }

    // Yes to both: the closing with the cost update, the dialog accepted.
    exibidor->ResponderDialogo(framework::mrYes);
    exibidor->ResponderDialogo(framework::mrYes);
    janela.btConfirma->click();
    // Exactly one call in total also proves that the first click, answered with "No", ran nothing.
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0], qMakePair(42, true));
    EXPECT_EQ(janela.result(), QDialog::Accepted);

    // A failure is shown with the guidance and the dialog closes with Cancel.
    TfrmRotinaAcougueFechamento outra(43, QStringLiteral("DIANTEIRO"), 10, processar);
    falhar = true;
    // Emptied so that the positions start afresh: 0 is the cost question, 1 the processing
    // question, 2 the error message.
    exibidor->Dialogos.clear();
    // Declining the cost update does not stop the closing; it reaches the function as false.
    exibidor->ResponderDialogo(framework::mrNo);
    exibidor->ResponderDialogo(framework::mrYes);
    outra.show();
    outra.btConfirma->click();
    ASSERT_EQ(chamadas.size(), 2);
    EXPECT_EQ(chamadas[1], qMakePair(43, false));
    ASSERT_EQ(exibidor->Dialogos.size(), 3);
    EXPECT_EQ(exibidor->Dialogos[2].Mensagem,
              kErro + "\n" + QString::fromUtf8("A rotina precisa estar aberta para o fechamento."));
    EXPECT_EQ(outra.result(), QDialog::Rejected);
    EXPECT_FALSE(outra.isVisible());
}

}  // namespace
}  // namespace products
