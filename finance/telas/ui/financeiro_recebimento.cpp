#include "finance/telas/ui/financeiro_recebimento.h"

#include "finance/receivables/ui/frm_conta_r_cadastro_aba.h"
#include "framework/messages/core/mensagem_control.h"

namespace finance {

framework::TfrmBasicaCadastroAba* TFinanceiroRecebimento::CriarBaixa(
    QWidget*, const registrations::TBaixaRecebimento&) {
    framework::TMensagemControl::ShowAviso(QStringLiteral("Recebimento"), kMsgBaixaIndisponivel);
    return nullptr;
}

void TFinanceiroRecebimento::ConfirmarBaixa(framework::TfrmBasicaCadastroAba*) {}

framework::TfrmBasicaCadastroAba* TFinanceiroRecebimento::AbrirTitulo(QWidget* Dono,
                                                                      std::int64_t Codigo) {
    auto* aba = new TfrmContaRCadastroAba(Dono);
    try {
        aba->AbrirEdicao(Codigo);
    } catch (...) {
        delete aba;
        throw;
    }
    return aba;
}

framework::TfrmBasicaCadastroAba* TFinanceiroRecebimento::AbrirCheque(QWidget*, std::int64_t) {
    framework::TMensagemControl::ShowAviso(QStringLiteral("Recebimento"), kMsgChequeIndisponivel);
    return nullptr;
}

bool TFinanceiroRecebimento::SalvarEdicao(framework::TfrmBasicaCadastroAba* Edicao) {
    auto* aba = dynamic_cast<TfrmContaRCadastroAba*>(Edicao);
    return aba && aba->SalvarEdicao();
}

}  // namespace finance
