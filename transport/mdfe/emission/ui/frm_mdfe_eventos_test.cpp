// The cancellation and closing tabs offscreen at 1366x768 with steps handed in: captions and
// buttons in view, the cancellation checks in order with the focus on the justification, the
// questions with "No" as default, the success texts and the confirm button after each outcome.
#include "transport/mdfe/emission/ui/frm_mdfe_eventos.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/report/testing/test_app.h"
#include "transport/mdfe/emission/core/autorizacao_mdfe.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"
#include "transport/mdfe/manifesto/testing/tela_mdfe_teste.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace transport {
namespace {

namespace msg = mensagens_autorizacao_mdfe;
// The key's own number part reads 000000001, so the "000000012" expected in edNumero can only come
// from FIDMDFe.
const QString kChave = QStringLiteral("35270111222333000181580010000000011123456780");

class EventosMDFeTelaTest : public teste::MensagensMDFeTest {
protected:
    // Opens a tab as the list tab would, then replaces its two steps, so that no event leaves the
    // test and no database is written.
    template <class T>
    void Preparar(T& t) {
        // The tabs live on the test's stack, so a close that deleted them would destroy them
        // twice.
        t.setAttribute(Qt::WA_DeleteOnClose, false);
        t.FIDMDFe = 12;
        t.FSerie = 1;
        t.FChaveMDFe = kChave;
        t.FProtocolo = "935270000000001";
        t.FXML = "<mdfeProc/>";
        // Comes after the assignments above, as the read-only fields are filled from them.
        t.PrepararCampos();
        // The request is recorded before the failure is raised, so even a failing send leaves its
        // request in pedidos. Both falhaEnvio and status are read at the moment of the call, which
        // lets a test change them after Preparar.
        t.Enviar = [this](const TPedidoEventoMDFe& p) {
            pedidos.append(p);
            if (falhaEnvio)
                falhaEnvio();
            TRetornoEventoMDFe r;
            r.Status = status;
            r.Motivo = "Evento registrado e vinculado a MDF-e";
            r.Protocolo = "935270000000055";
            return r;
        };
        t.Gravar = [this](int, int, TTipoEventoMDFe, const TRetornoEventoMDFe&) { ++gravados; };
        t.resize(1366, 768);
        t.show();
        // Lets the show and layout events run, so that the positions and visibility read by
        // EmVista are the final ones.
        QApplication::processEvents();
    }
    // isVisible alone stays true for a widget cut off by the edge, so its rectangle, moved to the
    // tab's coordinates, must also lie wholly inside. In a tab 1366 wide, a button 100 wide
    // starting at x 1300 fails.
    static bool EmVista(QWidget& tela, QWidget* w) {
        const QRect r(w->mapTo(&tela, QPoint(0, 0)), w->size());
        return w->isVisible() && QRect(QPoint(0, 0), tela.size()).contains(r);
    }

    QList<TPedidoEventoMDFe> pedidos;
    int gravados = 0;
    // 135 counts as accepted in these tests, and 573 as a rejection.
    int status = 135;
    // Empty by default, which lets the send go through; a test sets one that throws.
    std::function<void()> falhaEnvio;
};

// One tab goes through all the outcomes, so the order matters: pedidos must stay empty until the
// first "Yes", and the accepted event comes last because it disables the button.
TEST_F(EventosMDFeTelaTest, TheCancellationChecksItsFieldsInOrderAndAsksBeforeSending) {
    TfrmMDFeCancelamento t;
    Preparar(t);
    EXPECT_EQ(t.lbDescTela->text(), "Cancelamento do MDF-e");
    EXPECT_EQ(t.gbManifesto->title(), QString::fromUtf8("Manifesto Eletrônico"));
    EXPECT_EQ(t.gbJustificativa->title(), "Justificativa");
    // 12 is padded with zeros to nine digits, and the series 1 to three.
    EXPECT_EQ(t.edNumero->text(), "000000012");
    EXPECT_EQ(t.edSerie->text(), "001");
    EXPECT_EQ(t.edChave->text(), kChave);
    EXPECT_TRUE(t.edChave->isReadOnly());
    EXPECT_EQ(t.btConfirma->text(), "Cancelar MDF-e");
    EXPECT_EQ(t.btConfirma->toolTip(), "Cancelar MDF-e (F12)");
    EXPECT_EQ(t.btCancela->text(), "Voltar");
    EXPECT_EQ(t.btCancela->toolTip(), "Voltar ao manifesto (Esc)");
    for (QWidget* w :
         std::initializer_list<QWidget*>{t.btConfirma, t.btCancela, t.edChave, t.edJustificativa})
        EXPECT_TRUE(EmVista(t, w)) << w->objectName().toStdString();

    // Typed in lower case, kept in upper case and within 250 characters.
    t.edJustificativa->setFocus();
    QTest::keyClicks(t.edJustificativa, "erro");
    EXPECT_EQ(t.edJustificativa->toPlainText(), "ERRO");
    // Text set by code goes through the same rule as typed keys: of 300 letters the first 250
    // stay, in upper case.
    t.edJustificativa->setPlainText(QString(300, 'a'));
    EXPECT_EQ(t.edJustificativa->toPlainText(), QString(250, 'A'));

    struct Caso {
        const char* nome;
        QString justificativa;
        QString protocolo;
        QString mensagem;
    };
    // Two blanks are also shorter than 15 characters, so the first row shows that the empty check
    // comes before the length check. The protocols of 14 and 16 digits sit on either side of the
    // accepted 15, with a justification long enough not to fail itself.
    const Caso casos[] = {
        {"vazia", "  ", "935270000000001", msg::kInformeJustificativa},
        {"protocolo de 14", "CARGA DEVOLVIDA AO REMETENTE", "93527000000000",
         msg::kProtocoloInvalido},
        {"protocolo de 16", "CARGA DEVOLVIDA AO REMETENTE", "9352700000000011",
         msg::kProtocoloInvalido},
        {"14 caracteres", "12345678901234", "935270000000001", msg::kJustificativaCurta},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        t.edJustificativa->setPlainText(c.justificativa);
        t.FProtocolo = c.protocolo;
        // Moves the focus away first, so that finding it on the justification afterwards is the
        // work of the failed check.
        t.btCancela->setFocus();
        const int antes = exibidor->Dialogos.size();
        t.btConfirma->click();
        // Just one more dialog: the notice came up and the question was not asked.
        ASSERT_EQ(exibidor->Dialogos.size(), antes + 1);
        EXPECT_TRUE(exibidor->Dialogos.last().Mensagem.contains(c.mensagem) ||
                    UltimoAviso().contains(c.mensagem))
            << UltimoAviso().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), t.edJustificativa);
        EXPECT_TRUE(pedidos.isEmpty());
    }

    // 15 characters go; "No" is the default and answers no.
    t.FProtocolo = "935270000000001";
    t.edJustificativa->setPlainText("123456789012345");
    // The answer is handed in beforehand, because Confirmar opens the question and returns only
    // after it is answered.
    exibidor->ResponderDialogo(framework::mrNo);
    EXPECT_FALSE(t.Confirmar());
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, "Deseja realmente cancelar o MDF-e escolhido?");
    EXPECT_EQ(exibidor->Dialogos.last().BotaoDefault, framework::MB_DEFBUTTON2);
    EXPECT_TRUE(pedidos.isEmpty());

    // A rejection: shown, the button stays for another try.
    status = 573;
    exibidor->ResponderDialogo(framework::mrYes);
    EXPECT_FALSE(t.Confirmar());
    EXPECT_TRUE(UltimoAviso().startsWith("O evento do MDF-e foi rejeitado."));
    EXPECT_TRUE(t.btConfirma->isEnabled());
    // Gravar runs only for an accepted event, so the rejection leaves nothing recorded.
    EXPECT_EQ(gravados, 0);

    // Accepted and recorded.
    status = 135;
    exibidor->ResponderDialogo(framework::mrYes);
    EXPECT_TRUE(t.Confirmar());
    EXPECT_EQ(gravados, 1);
    // The rejected try is in the list too, so the accepted request is the last of two.
    EXPECT_EQ(pedidos.last().Justificativa, "123456789012345");
    EXPECT_EQ(pedidos.last().Tipo, TTipoEventoMDFe::emCancelamento);
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, "Cancelamento");
    EXPECT_EQ(UltimoAviso(), "Cancelamento efetuado com sucesso!");
    EXPECT_FALSE(t.btConfirma->isEnabled());
}

// A block has its own tab because the button's state outlasts a confirmation. The fixture's fields
// carry over between blocks, so falhaEnvio is set in the last one, where it can't spoil another
// send.
TEST_F(EventosMDFeTelaTest, TheClosingAndItsUnknownOutcomes) {
    {
        TfrmMDFeEncerramento t;
        Preparar(t);
        EXPECT_EQ(t.lbDescTela->text(), "Encerramento do MDF-e");
        EXPECT_EQ(t.btConfirma->text(), "Encerrar MDF-e");
        EXPECT_EQ(t.btConfirma->toolTip(), "Encerrar MDF-e (F12)");
        EXPECT_TRUE(EmVista(t, t.btConfirma));
        EXPECT_TRUE(EmVista(t, t.edProtocolo));
        exibidor->ResponderDialogo(framework::mrYes);
        EXPECT_TRUE(t.Confirmar());
        // The success notice is the last dialog, which puts the question one before it.
        EXPECT_EQ(exibidor->Dialogos.at(exibidor->Dialogos.size() - 2).Mensagem,
                  "Deseja realmente encerrar o MDF-e escolhido?");
        EXPECT_EQ(exibidor->Dialogos.last().Titulo, "Encerramento");
        EXPECT_EQ(UltimoAviso(), "Encerramento efetuado com sucesso!");
        EXPECT_TRUE(pedidos.last().Justificativa.isEmpty());
        EXPECT_FALSE(t.btConfirma->isEnabled());
    }
    // Accepted but not recorded: the button is disabled.
    {
        TfrmMDFeEncerramento t;
        Preparar(t);
        // Set after Preparar, which would otherwise put the counting step back.
        t.Gravar = [](int, int, TTipoEventoMDFe, const TRetornoEventoMDFe&) {
            throw platform::base::EErro(msg::kNaoAutorizadoLocal);
        };
        exibidor->ResponderDialogo(framework::mrYes);
        EXPECT_FALSE(t.Confirmar());
        // Confirmar turns the recording failure into a notice and returns false; the notice gives
        // the event's protocol along with the error.
        EXPECT_EQ(UltimoAviso(),
                  msg::kEventoAceitoSemGravar.arg("935270000000055", msg::kNaoAutorizadoLocal));
        // The authority has already accepted the event, so confirming again would send it a second
        // time.
        EXPECT_FALSE(t.btConfirma->isEnabled());
    }
    // A component error while sending passes on with the button enabled.
    {
        TfrmMDFeEncerramento t;
        Preparar(t);
        falhaEnvio = [] { throw std::runtime_error("Tempo de espera esgotado"); };
        exibidor->ResponderDialogo(framework::mrYes);
        // Unlike a failure in Gravar, one in Enviar reaches the caller as it was thrown.
        EXPECT_THROW(t.Confirmar(), std::runtime_error);
        EXPECT_TRUE(t.btConfirma->isEnabled());
    }
}

}  // namespace
}  // namespace transport
