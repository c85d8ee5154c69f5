#pragma once
// The delivery-order print settings of sales orders (a dialog) and of consignments (a tab).

#include "framework/forms/ui/frm_basica_cadastro_aba.h"

class QCheckBox;
class QComboBox;

namespace sales {

// "Ordem de Entrega do Pedido - Config": the printers of the roll and of the A4 layout
// (installed printers) and "Imprimir bobina"; each change writes its [PEDIDO] key at once.
class TfrmPedidoOrdemEntregaConfig : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    explicit TfrmPedidoOrdemEntregaConfig(QWidget* parent = nullptr,
                                          const QStringList& Impressoras = {});
    // Shows the dialog modally.
    static void ShowConfig(QWidget* parent = nullptr);

    QComboBox* cbBobina = nullptr;
    QComboBox* cbA4 = nullptr;
    QCheckBox* ckBobina = nullptr;
};

// "Configuração da Ordem de Entrega" ("Ordem de Entrega da Condicional - Config"): the same
// controls over [CONDICIONAL], written by Salvar.
class TfrmCondicionalOrdemEntregaConfig : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmCondicionalOrdemEntregaConfig(QWidget* parent = nullptr,
                                               const QStringList& Impressoras = {});
    void Salvar();

    QComboBox* cbBobina = nullptr;
    QComboBox* cbA4 = nullptr;
    QCheckBox* ckBobina = nullptr;
};

// The installed printers' names.
QStringList ImpressorasInstaladas();

}  // namespace sales
