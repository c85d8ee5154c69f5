/*
 * Drives the margin and price dialogs as a user would, through their boxes and the Apply button,
 * and checks the messages shown and the values stored. Answers to the confirmation question are
 * prepared before each click, because the question comes up during the click. The last test needs
 * a real server: it cuts the connection at the commit to check that neither dialog can apply a
 * second time.
 */
#include "products/product/ui/frm_produto_atualizacao_comercial.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "products/product/store/atualizacao_comercial.h"
#include "products/product/testing/banco_produto_teste.h"
#include "products/product/testing/janelas_produto_teste.h"
#include "testsupport/relay_tcp.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace products {
namespace {

using namespace mensagens_atualizacao_comercial;

// Adds two shorthands to the product window fixture: choosing a box entry by its code, and writing
// a Currency from text, which must be valid because the parse result is used unchecked.
class AtualizacaoComercialJanelaTest : public teste::JanelasProdutoTest {
protected:
    static void Escolher(QComboBox* c, int codigo) { c->setCurrentIndex(c->findData(codigo)); }
    static Currency Q(const char* t) { return *Currency::Parse(t); }
};

TEST_F(AtualizacaoComercialJanelaTest, MarginApplyNeedsDepartmentSectionAndAPositivePercentage) {
    const int p = Produto("MARGEM");
    TfrmProdutoAtualizaMargem d;
    EXPECT_EQ(d.windowTitle(), kTituloMargem);
    EXPECT_EQ(d.btConfirma->text(), "Aplicar");
    EXPECT_FALSE(d.btConfirma->isEnabled());
    // Choosing the department loads its sections at once, which the count of the section box
    // confirms.
    Escolher(d.cbxDepartamento, 1);
    EXPECT_EQ(d.cbxSecao->count(), 2) << "the empty choice and the department's section";
    EXPECT_FALSE(d.btConfirma->isEnabled()) << "no section";
    Escolher(d.cbxSecao, 1);
    EXPECT_FALSE(d.btConfirma->isEnabled()) << "a percentage of 0";
    d.edtPercentual->setValue(12.5);
    EXPECT_TRUE(d.btConfirma->isEnabled());
    // Delete clears the department, its sections with it.
    QKeyEvent apagar(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // sendEvent passes through the event filters installed on the box, so the key is handled
    // without the window being shown or focused.
    QCoreApplication::sendEvent(d.cbxDepartamento, &apagar);
    EXPECT_EQ(d.Departamento(), 0);
    EXPECT_EQ(d.cbxSecao->count(), 1);
    EXPECT_FALSE(d.btConfirma->isEnabled());
    // Chosen again in this order because a change of department empties the section. The
    // percentage of 12.5 is still there, so Apply is enabled once more.
    Escolher(d.cbxDepartamento, 1);
    Escolher(d.cbxSecao, 1);

    exibidor->ResponderDialogo(framework::mrNo);
    d.btConfirma->click();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, kPerguntaMargem);
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, kTituloPergunta);
    EXPECT_NE(Coluna(p, "PROD_VLRMARGEM").value<Currency>(), Q("12.5")) << "No writes nothing";
    exibidor->ResponderDialogo(framework::mrYes);
    d.btConfirma->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(Coluna(p, "PROD_VLRMARGEM").value<Currency>(), Q("12.5"));
}

TEST_F(AtualizacaoComercialJanelaTest, PriceChecksInOrderAndANegativePercentagePassesThrough) {
    const int p = Produto("PRECO");
    TfrmProdutoAtualizaPreco d;
    EXPECT_EQ(d.windowTitle(), kTituloPreco);
    EXPECT_FALSE(d.edtAcrescimo->isChecked());
    EXPECT_FALSE(d.edtdecrescimo->isChecked());
    // Clicks Apply and returns the newest message only if a dialog appeared during the click.
    // Otherwise it returns an empty text, so an old message cannot satisfy a check.
    const auto aplicar = [&] {
        const int antes = int(exibidor->Dialogos.size());
        d.btConfirma->click();
        return int(exibidor->Dialogos.size()) > antes ? Mensagens().last() : QString();
    };
    EXPECT_EQ(aplicar(), kInformeDepartamento);
    Escolher(d.cbxDepartamento, 1);
    EXPECT_EQ(aplicar(), kInformeSecao);
    Escolher(d.cbxSecao, 1);
    EXPECT_EQ(aplicar(), kInformePercentual);
    d.edtPercentual->setValue(-10);
    EXPECT_EQ(aplicar(), kInformeOperacao);
    // With the decrease chosen, -10 works as an increase: a price of 20 becomes 20 x 1.10 = 22,
    // the value expected at the end.
    d.edtdecrescimo->setChecked(true);
    exibidor->ResponderDialogo(framework::mrYes);
    // The question being the newest message also shows that no error was reported after it.
    EXPECT_EQ(aplicar(), kPerguntaPreco);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Lowering by -10 % raises by 10 %.
    EXPECT_EQ(Coluna(p, "PROD_VLRUNITARIO").value<Currency>(), Q("22"));
}

TEST_F(AtualizacaoComercialJanelaTest, AnUnconfirmedCommitDisablesApplyForGood) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoProduto servidor(testsupport::BancoTeste::Modo::Servidor, "JanelaComercial");
    // Case 0 is the margin dialog and case 1 the price dialog; both must react to the lost commit
    // in the same way.
    for (int caso = 0; caso < 2; ++caso) {
        EXPECT_TRUE(testsupport::GravacaoForcada(servidor.Params()));
        // The update reaches the server through this relay, so the test can break the link at a
        // chosen moment. It is declared before the dialog and so outlives it, which matters as the
        // dialog's hook refers to it.
        testsupport::RelayTcp relay(servidor.Params().port);
        platform::db::ConnectionParams viaRelay = servidor.Params();
        viaRelay.port = relay.Porta();
        teste::RegistrarDefinicao("JanelaComercialRelay", viaRelay);
        std::unique_ptr<TfrmProdutoAtualizacaoLote> d;
        if (caso == 0) {
            d = std::make_unique<TfrmProdutoAtualizaMargem>();
        } else {
            auto preco = std::make_unique<TfrmProdutoAtualizaPreco>();
            // Set while the pointer still has the concrete type, since the base class has no
            // operation buttons. Without it the price dialog would stop at its own check.
            preco->edtAcrescimo->setChecked(true);
            d = std::move(preco);
        }
        // The lists were already loaded in the constructor over the default connection, so only
        // the update goes through the relay.
        d->Definicao = QStringLiteral("JanelaComercialRelay");
        // The relay is armed in the step just before the commit, so the link is up for the earlier
        // work and is lost when the outcome can no longer be known.
        d->AntesDeConfirmar = [&] { relay.Armar(); };
        Escolher(d->cbxDepartamento, 1);
        Escolher(d->cbxSecao, 1);
        d->edtPercentual->setValue(5);
        exibidor->ResponderDialogo(framework::mrYes);
        d->btConfirma->click();
        EXPECT_TRUE(relay.Cortou()) << caso;
        EXPECT_EQ(Mensagens().last(), kAtualizacaoNaoConfirmada) << caso;
        EXPECT_TRUE(d->GravacaoIndeterminada());
        EXPECT_FALSE(d->btConfirma->isEnabled()) << caso;
        EXPECT_NE(d->result(), QDialog::Accepted);
        const int mensagens = int(exibidor->Dialogos.size());
        // An edit normally makes the margin dialog work out its button state again; with all
        // fields valid, only FGravacaoIndeterminada keeps the button disabled.
        d->edtPercentual->setValue(6);
        QMetaObject::invokeMethod(d.get(), "reject");
        EXPECT_EQ(int(exibidor->Dialogos.size()), mensagens) << "nothing asked again";
        EXPECT_FALSE(d->btConfirma->isEnabled()) << "still disabled";
    }
}

}  // namespace
}  // namespace products
