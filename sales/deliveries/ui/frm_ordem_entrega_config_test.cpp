// The delivery-order print settings: the sales orders' dialog writes each change at once, the
// consignments' tab only when saved; a stored printer that is not installed stays shown.
#include "sales/deliveries/ui/frm_ordem_entrega_config.h"

#include "framework/startup/core/config_ini.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>

namespace sales {
namespace {

// Both forms run against one temporary settings file, so the test can also show that the two
// sections do not overwrite each other.
TEST(OrdemEntregaConfigTest, OrdersWriteAtOnceConsignmentsWhenSaved) {
    QTemporaryDir pasta;
    framework::UsarArquivoConfigINI(pasta.path() + "/config.ini");
    framework::TConfigINI& ini = framework::ConfigINI();
    // Stored before the dialog is built, because the constructor reads the settings once; ANTIGA
    // is left out of the list below on purpose, to reach the branch that appends it.
    ini.Pedido().SetOrdemDeEntregaImpressoraParaA4("ANTIGA");
    const QStringList impressoras{"LASER", "TERMICA"};

    TfrmPedidoOrdemEntregaConfig pedido(nullptr, impressoras);
    EXPECT_EQ(pedido.windowTitle(), "Ordem de Entrega do Pedido - Config");
    EXPECT_EQ(pedido.cbA4->currentText(), "ANTIGA");
    pedido.cbBobina->setCurrentText("TERMICA");
    EXPECT_EQ(ini.Pedido().OrdemDeEntregaImpressoraParaBobina(), "TERMICA");
    pedido.cbA4->setCurrentText("LASER");
    EXPECT_EQ(ini.Pedido().OrdemDeEntregaImpressoraParaA4(), "LASER");
    pedido.ckBobina->setChecked(true);
    EXPECT_TRUE(ini.Pedido().EmitirOrdemDeEntregaEmBobina());
    // The dialog has just set its own roll flag, and the consignments' flag must not follow it.
    EXPECT_FALSE(ini.Condicional().EmitirOrdemDeEntregaEmBobina());

    TfrmCondicionalOrdemEntregaConfig condicional(nullptr, impressoras);
    // The tab lives on the stack, so closing it must not delete it.
    condicional.setAttribute(Qt::WA_DeleteOnClose, false);
    condicional.cbBobina->setCurrentText("TERMICA");
    condicional.ckBobina->setChecked(true);
    // The controls have changed but Salvar has not run, so the settings still hold their initial
    // values.
    EXPECT_EQ(ini.Condicional().OrdemDeEntregaImpressoraParaBobina(), "");
    EXPECT_FALSE(ini.Condicional().EmitirOrdemDeEntregaEmBobina());
    condicional.Salvar();
    EXPECT_EQ(ini.Condicional().OrdemDeEntregaImpressoraParaBobina(), "TERMICA");
    EXPECT_TRUE(ini.Condicional().EmitirOrdemDeEntregaEmBobina());
    EXPECT_EQ(ini.Pedido().OrdemDeEntregaImpressoraParaBobina(), "TERMICA");
}

}  // namespace
}  // namespace sales
