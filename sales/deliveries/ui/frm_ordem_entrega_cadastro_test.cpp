// The delivery-order tabs offscreen over a real database: a new one for a consignment with the
// screen's defaults, stored with its document; typed observations in upper case; the
// "Entregue" box; a refusal warned with the tab left open and the rows unlocked.
#include "sales/deliveries/ui/frm_ordem_entrega_cadastro.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/testing/exibidor_teste.h"
#include "sales/orders/testing/banco_pedidos_teste.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace sales {
namespace {

// Each test gets its own database fixture and a message displayer that records dialogs, so a
// warning can be checked without a window waiting for an answer.
class OrdemEntregaCadastroTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco.Cliente(7, "CLIENTE SETE");
        banco.Cliente(8, "BLOQUEADO", "B");
        // The user row is stored under the session's code, which Carregar passes on as the
        // operator. With no positive code in the session, row 1 is used.
        banco.Usuario(
            framework::UsuarioSessao().Codigo() > 0 ? framework::UsuarioSessao().Codigo() : 1,
            "OPERADOR");
        banco.Usuario(90, "ENTREGADOR");
        framework::TMensagemControl::DefinirExibidor(exibidor);
    }
    // The displayer is set for the whole process, so it is taken out again to keep later tests
    // from writing into this one's record.
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }
    teste::BancoPedidos banco{testsupport::BancoTeste::Modo::Embarcado, "EntregaTelaTeste"};
    std::shared_ptr<framework::TExibidorTeste> exibidor =
        std::make_shared<framework::TExibidorTeste>();
};

TEST_F(OrdemEntregaCadastroTest, ANewDeliveryOrderForAConsignmentIsStoredFromTheScreen) {
    TfrmOrdemEntregaCondicionalCadastro aba(nullptr, banco.Definicao());
    // The tab is a local variable, so Qt must not delete it on close.
    aba.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(aba.windowTitle(), "Ordem de Entrega para Condicional");
    // The second of slack covers a default time cut to whole seconds: 10:00:05.000 would otherwise
    // compare as earlier than 10:00:05.900.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    aba.Carregar(7, 42, 0);
    EXPECT_TRUE(aba.Nova());
    EXPECT_EQ(aba.cbCliente->currentText(), "CLIENTE SETE");
    EXPECT_EQ(aba.cbCliente->findText("BLOQUEADO"), -1) << "only active customers";
    EXPECT_GE(aba.edEntrega->dateTime(), antes);
    ASSERT_EQ(aba.grdDocumentos->rowCount(), 1);
    EXPECT_EQ(aba.grdDocumentos->item(0, 0)->text(), "42");
    EXPECT_FALSE(aba.grdDocumentos->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(aba.grdDocumentos->item(0, 1)->checkState(), Qt::Unchecked);

    aba.show();
    // Real key presses are needed, since setText would not emit textEdited and the text would stay
    // in lower case.
    QTest::keyClicks(aba.edObsEntrega, "portaria");
    EXPECT_EQ(aba.edObsEntrega->text(), "PORTARIA");
    EXPECT_EQ(aba.edObsEntrega->maxLength(), 250);
    // Changing the item outside Exibir takes the same path as a user's click, through itemChanged
    // to the edit object.
    aba.grdDocumentos->item(0, 1)->setCheckState(Qt::Checked);
    aba.cbEntregador->setCurrentIndex(aba.cbEntregador->findText("ENTREGADOR"));
    ASSERT_TRUE(aba.Salvar());
    EXPECT_FALSE(aba.Nova());
    // Reads order and document in one string: status A and type A, customer 7, deliverer 90, the
    // observation, then document 42 with "S" from the ticked box. The join also proves that the
    // document row points to its order.
    EXPECT_EQ(banco
                  .Scalar("select O.ID_STATUS || O.ID_TIPO || ':' || O.ID_CLIENTE || ':' || "
                          "O.USER_ENTREGA || ':' || O.OBS_ENTREGA || ':' || D.ID_CONDICIONAL || "
                          "D.ENTREGUE from TB_ORDEMENTREGA O join TB_ORDEMENTREGA_CONDICIONAL D "
                          "on D.ID_TB_ORDEMENTREGA = O.ID_TB_ORDEMENTREGA")
                  .toString(),
              "AA:7:90:PORTARIA:42S");
}

// The order is loaded while open and then cancelled directly in the database, so the tab saves
// from an outdated state.
TEST_F(OrdemEntregaCadastroTest, ARefusedSaveIsWarnedAndTheTabStaysOpen) {
    banco.Exec(
        "insert into TB_ORDEMENTREGA (ID_TB_ORDEMENTREGA, ID_CLIENTE, ID_STATUS, DTHR_EMISSAO, "
        "DTHR_ENTREGA) values (5, 7, 'A', '2026-05-04 10:00', '2026-05-04 12:00')");
    banco.Exec(
        "insert into TB_ORDEMENTREGA_PEDIDO (ID_TB_ORDEMENTREGA_PEDIDO, ID_TB_ORDEMENTREGA, "
        "ID_PEDIDO) values (50, 5, 3)");
    TfrmOrdemEntregaPedidoCadastro aba(nullptr, banco.Definicao());
    aba.setAttribute(Qt::WA_DeleteOnClose, false);
    // For a stored order the code alone is enough; customer and document are passed as 0.
    aba.Carregar(0, 0, 5);
    EXPECT_FALSE(aba.Nova());
    EXPECT_EQ(aba.grdDocumentos->item(0, 0)->text(), "3");
    // Another user cancels it meanwhile.
    banco.Exec("update TB_ORDEMENTREGA set ID_STATUS = 'C' where ID_TB_ORDEMENTREGA = 5");
    aba.edObsEntrega->setText("OUTRA");
    EXPECT_FALSE(aba.Salvar());
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_TRUE(exibidor->Dialogos.at(0).Mensagem.contains("Erro ao confirmar os dados;"))
        << exibidor->Dialogos.at(0).Mensagem.toStdString();
    // A refusal is a known outcome, so saving stays enabled, unlike after an undetermined one.
    EXPECT_TRUE(aba.SalvarHabilitado());
    // The "-" stands in for null and shows that "OUTRA" never reached the table.
    EXPECT_EQ(banco.Scalar("select coalesce(OBS_ENTREGA, '-') from TB_ORDEMENTREGA").toString(),
              "-");
}

}  // namespace
}  // namespace sales
