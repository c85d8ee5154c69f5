/*
 * Lets the customer receipt use finance windows without knowing their classes. A settlement
 * request is copied into a settlement tab, or a title or cheque is opened for editing, and the tab
 * goes back as the common base class. Confirming and saving later receive that tab again and find
 * its real class by dynamic_cast. A tab whose filling or opening throws is deleted before the
 * exception goes on.
 */
#include "finance/telas/ui/financeiro_recebimento.h"

#include "finance/cheques/ui/frm_chq_recebido_cadastro.h"
#include "finance/receivables/ui/frm_conta_r_cadastro_aba.h"
#include "finance/settlement/ui/frm_titulo_baixa.h"
#include "framework/messages/core/mensagem_control.h"

namespace finance {

framework::TfrmBasicaCadastroAba* TFinanceiroRecebimento::CriarBaixa(
    QWidget* Dono, const registrations::TBaixaRecebimento& Baixa) {
    auto* aba = new TfrmTituloBaixa(Dono);
    try {
        aba->FTipo = Baixa.Tipo;
        aba->FRegistros = Baixa.Registros;
        aba->FCheques = Baixa.Cheques;
        aba->FIdCLiente = Baixa.Cliente;
        aba->FQtdeRegistros = Baixa.QtdeRegistros;
        aba->FIDNatLancamento = Baixa.IDNatLancamento;
        aba->FValorPrincipal = Baixa.ValorPrincipal;
        aba->FValorDescontos = Baixa.ValorDescontos;
        aba->FValorJuros = Baixa.ValorJuros;
        aba->FValorTotal = Baixa.ValorTotal;
        aba->FImprComprovante = Baixa.ImprComprovante;
        aba->FMenuComprovante = Baixa.MenuComprovante;
        // The callback is copied because the tab may outlive the request; it may also be empty,
        // which is tested when it runs.
        const std::function<void()> aoConfirmar = Baixa.AoConfirmar;
        aba->FAoConfirmar = [aoConfirmar](TfrmTituloBaixa*) {
            if (aoConfirmar)
                aoConfirmar();
        };
        aba->Exibir();
    } catch (...) {
        delete aba;
        throw;
    }
    return aba;
}

void TFinanceiroRecebimento::ConfirmarBaixa(framework::TfrmBasicaCadastroAba* Baixa) {
    // A null pointer or a tab of another class is ignored.
    if (auto* aba = dynamic_cast<TfrmTituloBaixa*>(Baixa))
        aba->Confirmar();
}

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

framework::TfrmBasicaCadastroAba* TFinanceiroRecebimento::AbrirCheque(QWidget* Dono,
                                                                      std::int64_t Codigo) {
    auto* aba = new TfrmChqRecebidoCadastro(Dono);
    try {
        aba->Abrir(Codigo);
    } catch (...) {
        delete aba;
        throw;
    }
    return aba;
}

bool TFinanceiroRecebimento::SalvarEdicao(framework::TfrmBasicaCadastroAba* Edicao) {
    if (auto* cheque = dynamic_cast<TfrmChqRecebidoCadastro*>(Edicao))
        return cheque->SalvarRascunho();
    // Not a cheque, so it must be a title; null or any other class gives false, the same answer as
    // a save that did not succeed.
    auto* aba = dynamic_cast<TfrmContaRCadastroAba*>(Edicao);
    return aba && aba->SalvarEdicao();
}

}  // namespace finance
