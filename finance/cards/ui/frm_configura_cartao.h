#pragma once

#include "finance/cards/store/opcoes_baixa_cartao.h"
#include "framework/forms/ui/frm_basico.h"

class QCheckBox;
class QComboBox;

namespace finance {

// Fills the nature and account lists of a card liquidation (each item carrying its code) and
// selects the preselected ones of [FECHACARTAO].
void PrepararNaturezasContas(TNaturezasContasCartao& Dados, QComboBox& Natureza, QComboBox& Conta);

// "Opções de Baixa do Cartão": which nature and account the liquidation tabs preselect (kept
// as list positions in [FECHACARTAO]) and "Gerar Parcelamento Cartão".
class TfrmConfiguraCartao : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    explicit TfrmConfiguraCartao(QWidget* parent = nullptr);
    QComboBox* cbxNatureza = nullptr;
    QComboBox* lcbBanco = nullptr;
    QCheckBox* ckbParcelamento = nullptr;
    // The lists and the stored choices (run when the dialog is shown).
    void FormShow();

protected:
    void showEvent(QShowEvent* evento) override;
    void btConfirmaClick() override;

private:
    TNaturezasContasCartao FDados;
    bool FPreparado = false;
};

}  // namespace finance
