#include "finance/telas/ui/registrar_telas_financeiro.h"

#include "finance/banks/ui/frm_banco_movimentos.h"
#include "finance/banks/ui/frm_bancos.h"
#include "finance/telas/ui/financeiro_recebimento.h"
#include "framework/shell/ui/registro_comandos.h"

namespace finance {

void RegistrarTelasFinanceiro(framework::TRegistroComandos& Comandos) {
    Comandos.RegistrarTelaLista<TfrmBancoManutencaoAba>(QStringLiteral("TfrmBancoManutencaoAba"));
    Comandos.RegistrarTelaLista<TfrmBancoContaManutencaoAba>(
        QStringLiteral("TfrmBancoContaManutencaoAba"));
    Comandos.RegistrarTelaLista<TfrmBancoContaMovManutencao>(
        QStringLiteral("TfrmBancoContaMovManutencao"));
    // The receivable title the customer receipt opens for correction.
    registrations::RegistrarFinanceiroRecebimento(std::make_shared<TFinanceiroRecebimento>());
}

}  // namespace finance
