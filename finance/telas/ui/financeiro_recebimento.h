#pragma once

#include "registrations/customers/ui/frm_cliente_recebimento.h"

namespace finance {

// The finance side of the customer receipt: the settlement window of the chosen titles and
// cheques, and a receivable title or a received cheque opened for correction and saved on its
// own.
class TFinanceiroRecebimento : public registrations::IFinanceiroRecebimento {
public:
    framework::TfrmBasicaCadastroAba* CriarBaixa(
        QWidget* Dono, const registrations::TBaixaRecebimento& Baixa) override;
    void ConfirmarBaixa(framework::TfrmBasicaCadastroAba* Baixa) override;
    framework::TfrmBasicaCadastroAba* AbrirTitulo(QWidget* Dono, std::int64_t Codigo) override;
    framework::TfrmBasicaCadastroAba* AbrirCheque(QWidget* Dono, std::int64_t Codigo) override;
    bool SalvarEdicao(framework::TfrmBasicaCadastroAba* Edicao) override;
};

}  // namespace finance
