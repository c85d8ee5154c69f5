// The delivery list tab's filters (this month, the customer cleared by Esc, every customer when
// empty) and the preview's layout and printer taken from its origin's settings.
#include "sales/deliveries/ui/frm_previa_ordem_entrega.h"

#include "framework/startup/core/config_ini.h"
#include "sales/orders/testing/banco_pedidos_teste.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QTemporaryDir>
#include <QTest>

namespace sales {
namespace {

// Uses a fixed date in February, so the expected last day, 28, does not depend on when the test
// runs.
TEST(RelacaoEntregasTest, FiltersOfTheMonthAndTheCustomer) {
    teste::BancoPedidos banco(testsupport::BancoTeste::Modo::Embarcado, "RelacaoEntregasTela");
    banco.Cliente(7, "CLIENTE SETE");
    TfrmRelacaoEntregas aba(nullptr, banco.Definicao(), QDate(2026, 2, 17));
    // The tab is a local object, so a close must not delete it.
    aba.setAttribute(Qt::WA_DeleteOnClose, false);
    aba.DefinirOrigem(TOrigemEntrega::oeCondicional);
    EXPECT_EQ(aba.windowTitle(), "Entregas de Condicionais");
    EXPECT_EQ(aba.edInicio->date(), QDate(2026, 2, 1));
    EXPECT_EQ(aba.edFim->date(), QDate(2026, 2, 28));
    EXPECT_EQ(aba.Filtro().Cliente, -1);
    // Selecting by text and expecting 7 proves that the entry carries the customer's code and not
    // its position in the list.
    aba.cbCliente->setCurrentIndex(aba.cbCliente->findText("CLIENTE SETE"));
    TFiltroRelacaoEntregas f = aba.Filtro();
    EXPECT_EQ(f.Cliente, 7);
    EXPECT_EQ(f.Origem, TOrigemEntrega::oeCondicional);
    // The tab is shown and the combo focused so that the key press takes the same path as a
    // user's, through the event filter.
    aba.show();
    aba.cbCliente->setFocus();
    QTest::keyClick(aba.cbCliente, Qt::Key_Escape);
    EXPECT_EQ(aba.Filtro().Cliente, -1);
    aba.DefinirOrigem(TOrigemEntrega::oePedido);
    EXPECT_EQ(aba.windowTitle(), "Entregas de Pedidos");
}

// Each origin gets different settings, so a preview reading the other section would fail the
// checks.
TEST(PreviaOrdemEntregaTest, TheSettingsOfItsOriginChooseLayoutAndPrinter) {
    QTemporaryDir pasta;
    framework::UsarArquivoConfigINI(pasta.path() + "/config.ini");
    framework::ConfigINI().Condicional().SetEmitirOrdemDeEntregaEmBobina(true);
    framework::ConfigINI().Condicional().SetOrdemDeEntregaImpressoraParaBobina("TERMICA");
    framework::ConfigINI().Pedido().SetOrdemDeEntregaImpressoraParaA4("LASER");
    TfrmPreviaOrdemEntregaCondicional condicional;
    // Configurar reads only the settings, so order 3 does not have to exist: no report is
    // generated here.
    condicional.Configurar(3);
    EXPECT_TRUE(condicional.Bobina());
    EXPECT_EQ(condicional.Impressora(), "TERMICA");
    TfrmPreviaOrdemEntregaPedido pedido;
    pedido.Configurar(3);
    // The roll flag of sales orders was not set in this new settings file, so it is false and the
    // A4 printer is the one taken.
    EXPECT_FALSE(pedido.Bobina());
    EXPECT_EQ(pedido.Impressora(), "LASER");
}

}  // namespace
}  // namespace sales
